/*
 * Computes a refined grid for the open project from the dialog's fields and keeps it as a proposal
 * in m_disc, m_assignments and m_range. edit() stores mode, direction and range, fills the fields
 * and runs the first computation; after that the input slots keep paired fields in step and call
 * discretize(). That method starts again from the project's grid, so proposals do not build on one
 * another, and then refreshes statistics and preview. A failed run ends in fallBack(), which
 * clears m_proposalValid; accept() and onDiscretizationApplied() consult that flag through
 * proposalUsable().
 */
#include "VlrDiscDialog.h"
#include "ui_VlrDiscDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <Wendle_ParameterEdit.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrScreenFit.h"

namespace {

// Serves as "no upper limit" for the size and stretch fields and as the start value of the search
// in minMax().
const double LARGEST = std::numeric_limits<double>::max();

const VALLORN::Project & theProject() {
	return VlrProjectHandler::instance().project();
}

// Takes the steps and assignments from the arguments but the material references from the open
// project. The result fits the step counts of that moment, so it has to be built again once the
// steps change.
void buildGrid(const VALLORN::Disc & d, const std::vector<VALLORN::Assignment> & assignments,
			   VALLORN::Disc::AssignmentGrid & grid) {
	VALLORN::Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(d.m_xSteps.size()),
											static_cast<unsigned int>(d.m_ySteps.size()),
											static_cast<unsigned int>(d.m_zSteps.size()), assignments,
											theProject().materials.m_materialReferences, grid);
}

/*! Smallest and largest step of first ... last (the largest double and 0 for an empty span). */
void minMax(const std::vector<double> & steps, unsigned int first, unsigned int last, double & lo, double & hi) {
	lo = LARGEST;
	hi = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i) {
		lo = std::min(lo, steps[i]);
		hi = std::max(hi, steps[i]);
	}
}

/*! Shows a size (m) in the edit's current unit, to 12 significant digits (d / n without its
	rounding noise).
*/
void showSize(Wendle::ParameterEdit * edit, double metres) {
	const KOR::Unit u = edit->currentUnit();
	const double v = QString::number(KOR::Parameter("StepSize", metres, KOR::Unit("m")).get_value(u), 'g', 12).toDouble();
	edit->setFromParameter(KOR::Parameter("StepSize", v, u), u);
}

} // namespace


// setupUi() also connects the on_... slots by name, so values set further down can already start
// them.
VlrDiscDialog::VlrDiscDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
						Qt::WindowCloseButtonHint),
	m_ui(new Ui::VlrDiscDialog)
{
	m_ui->setupUi(this);
	// UNSET goes into left, bottom and back, 0 into right, top and front. checkInput() refuses
	// such an inverted range, which keeps discretize() from computing until edit() has stored a
	// real one.
	m_selectedRange = VALLORN::Range(VALLORN::Range::UNSET, VALLORN::Range::UNSET, VALLORN::Range::UNSET, 0, 0, 0);
	m_range = VALLORN::Range(0, 0, 0, 0, 0, 0);

	const KOR::Unit m("m");
	m_ui->lineEditMinWidth->setup(m_ui->comboBoxMinWidthUnit, m, 0, LARGEST,
								  tr("Minimum grid dimension must be larger than 0."), false, false);
	m_ui->lineEditMinWidth->setFromParameter(KOR::Parameter("MinStepSize", 1, "mm"), KOR::Unit("mm"));
	m_ui->lineEditMaxWidth->setup(m_ui->comboBoxMaxWidthUnit, m, 0, LARGEST,
								  tr("Maximum grid dimension must be larger than 0."), false, false);
	m_ui->lineEditMaxWidth->setFromParameter(KOR::Parameter("MaxStepSize", 5, "cm"), KOR::Unit("mm"));
	m_ui->lineEditEquiElementSize->setup(m_ui->comboBoxEquiUnit, m, 0, LARGEST,
		tr("Size to be used for elements must be > 0 and smaller than 1/3 of selected range."), false, false);
	m_ui->lineEditEquiElementSize->setFromParameter(KOR::Parameter("StepSize", 0.001, "m"), KOR::Unit("mm"));
	m_ui->lineEditDetail->setup(1, LARGEST, tr("Stretch factor must be larger than 1."), false, false);
	m_ui->lineEditDetail->setValue(1.3);
	// Brings the slider in line with the 1.3 just set: (1.3 - 1) / 3 puts it at a tenth of its
	// maximum.
	on_lineEditDetail_editingFinished();

	m_ui->widgetDiscPreview->setDiscDialog(this);
	m_ui->checkBoxAnalyticalStretchFunction->hide();
	// Called directly so that the enabled states are right even if the radio button is already
	// checked in the form and emits no toggled().
	on_radioButtonVariable_toggled(true);
	m_ui->labelErrorText->clear();

	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &VlrDiscDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrDiscDialog::reject);
	// The button box emits neither accepted() nor rejected() for Apply, so the click is connected
	// by itself.
	connect(m_ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
			&VlrDiscDialog::onDiscretizationApplied);
}


// Frees only the Ui object with its pointers; the widgets are children of the dialog and go with
// it.
VlrDiscDialog::~VlrDiscDialog() {
	delete m_ui;
}


// The three members are stored first because slots started by the field changes below read them,
// as does discretize(). exec() blocks until the dialog closes; the proposal stays readable in the
// members afterwards.
int VlrDiscDialog::edit(bool automatic, int direction, const VALLORN::Range & range) {
	m_autoDisc = automatic;
	m_direction = direction;
	m_selectedRange = range;
	const VALLORN::Disc & d = theProject().discretization;
	if (automatic) {
		m_ui->stackedWidget->setCurrentIndex(1);
		m_ui->checkBoxXDir->setChecked(d.m_xSteps.size() != 1);
		m_ui->checkBoxYDir->setChecked(d.m_ySteps.size() != 1);
		const bool solid = d.geometryType() == VALLORN::Disc::G_3D;
		m_ui->checkBoxZDir->setEnabled(solid);
		m_ui->checkBoxZDir->setChecked(solid);
		// A grid of one column and one row that is not 3D leaves all three boxes unchecked; x is
		// then switched on so that there is a direction to refine.
		if (directions() == 0) {
			m_ui->checkBoxXDir->setChecked(true);
			QCoreApplication::processEvents();
		}
		m_ui->lineEditGridDistance->clear();
		m_ui->groupBoxVariableGridOptions->setEnabled(true);
	}
	else {
		m_ui->stackedWidget->setCurrentIndex(0);
		m_ui->checkBoxLeft->setText(direction == 1 ? tr("Left") : tr("Top"));
		m_ui->checkBoxRight->setText(direction == 1 ? tr("Right") : tr("Bottom"));
		m_ui->groupBoxVariableGridOptions->setEnabled(m_ui->radioButtonVariable->isChecked());
		// A changed count starts the valueChanged slot, which derives the element size from
		// selectedDistance() and so needs the direction and range of this call.
		m_ui->spinBoxEquiElementCount->setValue(3);
		m_ui->lineEditGridDistance->setText(QString("%L1 m").arg(selectedDistance(), 0, 'g'));
	}
	if (QScreen * screen = VlrScreenFit::screenOfWidget(this)) {
		const QRect avail = screen->availableGeometry();
		const QSize hint = minimumSizeHint();
		// With 1920 x 1080 available pixels this gives 1280 x 720, unless the layout needs more.
		resize(std::max(avail.width() * 2 / 3, hint.width()), std::max(avail.height() * 2 / 3, hint.height()));
		move(avail.center() - rect().center());
	}
	discretize();
	return exec();
}


// The result is a bit mask: x and z checked give 1 + 4 = 5. Only automatic mode can yield 0, and
// edit() and the check box slots then switch a direction back on.
int VlrDiscDialog::directions() const {
	if (!m_autoDisc)
		return m_direction == 1 ? 1 : 2;
	return (m_ui->checkBoxXDir->isChecked() ? 1 : 0) + (m_ui->checkBoxYDir->isChecked() ? 2 : 0) +
		   (m_ui->checkBoxZDir->isChecked() ? 4 : 0);
}


// Sums the project's steps and not the proposal's, because m_selectedRange holds indices of the
// project's grid. Columns of 0.1, 0.2 and 0.3 m with a range of 1 to 2 give 0.5. Indices past the
// last step are ignored.
double VlrDiscDialog::selectedDistance() const {
	if (!VlrProjectHandler::instance().isValid())
		return 0;
	const VALLORN::Disc & d = theProject().discretization;
	const std::vector<double> & steps = m_direction == 1 ? d.m_xSteps.m_values : d.m_ySteps.m_values;
	const unsigned int first = m_direction == 1 ? m_selectedRange.m_left : m_selectedRange.m_bottom;
	const unsigned int last = m_direction == 1 ? m_selectedRange.m_right : m_selectedRange.m_top;
	double s = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i)
		s += steps[i];
	return s;
}


// m_range goes back together with the grid, since merging and refining may have moved its bounds
// and the statistics and the preview use it to index m_disc. The text is also kept in
// m_failureText because checkInput() clears the label.
void VlrDiscDialog::fallBack(const QString & errorText) {
	m_disc = theProject().discretization;
	m_assignments = theProject().assignments.m_assignments;
	m_range = m_selectedRange;
	m_proposalValid = false;
	m_failureText = errorText;
	m_ui->labelErrorText->setText(errorText);
}


// The order is fixed: copy the project's data, merge equal neighbours, rebuild the assignment
// grid, generate the steps, check the element count, show the result. Input that fails the quiet
// check returns before the copies are touched.
void VlrDiscDialog::discretize() {
	if (!VlrProjectHandler::instance().isValid() || !checkInput(true))
		return;
	const QString tooFine = tr("The resulting grid would be too fine (memory consumption too large). "
							   "Discretization is not possible with the current settings.");
	const QString failed = tr("The discretization algorithms failed for the selected input values, most likely "
							  "because the minimum grid size was selected too large. Please adjust the parameters!");
	m_disc = theProject().discretization;
	m_assignments = theProject().assignments.m_assignments;
	m_range = m_selectedRange;
	m_proposalValid = true;
	const int flags = directions();
	const bool geometric = !m_ui->checkBoxAnalyticalStretchFunction->isChecked();
	const double sMin = m_ui->lineEditMinWidth->toParameter("MinStepSize").get_value(KOR::Unit("m"));
	const double sMax = m_ui->lineEditMaxWidth->toParameter("MaxStepSize").get_value(KOR::Unit("m"));
	const double stretch = m_ui->lineEditDetail->value();
	try {
		// start from the grid without an earlier subdivision of the range
		VALLORN::Disc::AssignmentGrid grid;
		buildGrid(m_disc, m_assignments, grid);
		VALLORN::Disc::mergeEqualNeighbours(grid, m_disc.m_xSteps, m_disc.m_ySteps, m_disc.m_zSteps, m_assignments,
											flags, m_range);
		// The merge may have changed step counts and index ranges, so the grid built before it no
		// longer fits the vectors.
		buildGrid(m_disc, m_assignments, grid);
		if (m_autoDisc) {
			VALLORN::Disc::autoDisc(grid, m_disc.m_xSteps, m_disc.m_ySteps, m_disc.m_zSteps, m_assignments, flags,
									m_range, sMin, sMax, stretch, geometric, MAX_ELEMENTS);
			// A range that is still one column by one row was subdivided nowhere, so there is
			// nothing to propose.
			if (m_range.m_left == m_range.m_right && m_range.m_bottom == m_range.m_top) {
				fallBack(tr("Either material assignments are missing or no definitions/interfaces are assigned. "
							"Consequently, the grid will not be clustered anywhere. Auto-discretization is not "
							"possible."));
			}
		}
		else if (m_ui->radioButtonVariable->isChecked()) {
			// 1 refines towards the lower indices, 2 towards the higher ones, 3 towards both.
			// Columns count from the left but rows from the bottom, so for rows 3 - mode swaps 1
			// and 2; 3 needs no swap.
			int mode = 2;
			if (m_ui->checkBoxLeft->isChecked() && m_ui->checkBoxRight->isChecked())
				mode = 3;
			else if (m_ui->checkBoxLeft->isChecked())
				mode = 1;
			if (m_direction == 2 && mode != 3)
				mode = 3 - mode;	// "Top" refines towards the highest row
			VALLORN::Disc::discretizeDirection(m_disc.m_xSteps, m_disc.m_ySteps, m_disc.m_zSteps, m_assignments, flags,
											   m_range, false, mode, sMin, sMax, stretch, geometric, MAX_ELEMENTS);
		}
		else {
			const double s = m_ui->lineEditEquiElementSize->toParameter("EquiStepSize").get_value(KOR::Unit("m"));
			// the count is known before the steps are made
			const std::vector<double> & steps = m_direction == 1 ? m_disc.m_xSteps.m_values : m_disc.m_ySteps.m_values;
			// After the merge the width to divide is read from the step at the lower bound of the
			// range.
			const unsigned int first = m_direction == 1 ? m_range.m_left : m_range.m_bottom;
			const double w = first < steps.size() ? steps[first] : 0;
			// Rounds to the nearest count: 0.1 m at 0.03 m gives 3.33 + 0.5, cut to 3. A size that
			// is not below the width gives one element.
			const double n = w > s ? std::floor(w / s + 0.5) : 1;
			const double other = static_cast<double>(m_direction == 1 ? m_disc.m_ySteps.size() : m_disc.m_xSteps.size());
			// One step gives way to n new ones: 10 columns, n = 3 and 50 rows make (10 - 1 + 3) *
			// 50 = 600 elements. The product is formed in double, so a huge n cannot overflow an
			// integer.
			if ((static_cast<double>(steps.size()) - 1 + n) * other > MAX_ELEMENTS) {
				fallBack(tooFine);
			}
			else {
				VALLORN::Disc::discretizeDirection(m_disc.m_xSteps, m_disc.m_ySteps, m_disc.m_zSteps, m_assignments,
												   flags, m_range, true, 0, s, 0, 0, false);
			}
		}
	}
	catch (KOR::Exception & ex) {
		// Reaching the element limit is an expected outcome and only gets its own text; other
		// exceptions are also passed to the message handler.
		if (VALLORN::Disc::exceedsStepLimit(ex)) {
			fallBack(tooFine);
		}
		else {
			KOR::message(ex.msgStack(), KOR::MSG_ERROR, "[VlrDiscDialog::discretize]", 2);
			fallBack(failed);
		}
	}
	// Counts the whole x-y plane, including columns and rows outside the range. After an earlier
	// fallback the check is skipped, which keeps that error text.
	if (m_proposalValid && static_cast<double>(m_disc.m_xSteps.size()) * static_cast<double>(m_disc.m_ySteps.size()) >
							   MAX_ELEMENTS)
		fallBack(tooFine);
	updateStatistics();
	m_ui->widgetDiscPreview->update();
}


// Shows total and used cells, where used means that a material is assigned: 600/480 stands for 600
// cells, 480 of them with material. The size limits below cover only m_range.
void VlrDiscDialog::updateStatistics() {
	unsigned int used = 0;
	try {
		VALLORN::Disc::AssignmentGrid grid;
		buildGrid(m_disc, m_assignments, grid);
		for (const auto & layer : grid.m_cells)
			for (const auto & row : layer)
				for (const VALLORN::Disc::CellAssignments & c : row)
					if (c.m_material != nullptr)
						++used;
	}
	catch (KOR::Exception & ex) {
		// the project's own grid does not fit its assignments: counted as unused
		KOR::message(ex.msgStack(), KOR::MSG_ERROR, "[VlrDiscDialog::discretize]", 2);
	}
	const std::size_t total = m_disc.m_xSteps.size() * m_disc.m_ySteps.size() * m_disc.m_zSteps.size();
	m_ui->lineEditGridCount->setText(QString("%1/%2").arg(total).arg(used));
	double lo[3], hi[3];
	minMax(m_disc.m_xSteps.m_values, m_range.m_left, m_range.m_right, lo[0], hi[0]);
	minMax(m_disc.m_ySteps.m_values, m_range.m_bottom, m_range.m_top, lo[1], hi[1]);
	minMax(m_disc.m_zSteps.m_values, m_range.m_back, m_range.m_front, lo[2], hi[2]);
	m_ui->lineEditGridMinDim->setText(QString("%L1/%L2/%L3").arg(lo[0], 0, 'g').arg(lo[1], 0, 'g').arg(lo[2], 0, 'g'));
	m_ui->lineEditGridMaxDim->setText(QString("%L1/%L2/%L3").arg(hi[0], 0, 'g').arg(hi[1], 0, 'g').arg(hi[2], 0, 'g'));
}


// Reports the first problem found, and only for fields that the current mode uses: an equidistant
// grid ignores minimum, maximum and stretch factor.
bool VlrDiscDialog::checkInput(bool quiet) {
	m_ui->labelErrorText->clear();
	const VALLORN::Range & r = m_selectedRange;
	// An inverted range is no input the user could correct in a field, so it is refused without a
	// text.
	if (r.m_right < r.m_left || r.m_top < r.m_bottom || r.m_front < r.m_back)
		return false;
	QString text;
	QWidget * field = nullptr;
	if (!m_autoDisc && m_ui->radioButtonEquidistant->isChecked()) {
		if (!m_ui->lineEditEquiElementSize->isValid()) {
			text = tr("Invalid input for equidistant element size.");
			field = m_ui->lineEditEquiElementSize;
		}
	}
	else if (!m_ui->lineEditMinWidth->isValid()) {
		text = tr("Invalid input for minimum grid dimension.");
		field = m_ui->lineEditMinWidth;
	}
	else if (!m_ui->lineEditMaxWidth->isValid()) {
		text = tr("Invalid input for maximum grid dimension.");
		field = m_ui->lineEditMaxWidth;
	}
	else if (!(m_ui->lineEditMinWidth->toParameter("MinGrid").get_value(KOR::Unit("m")) <
			   m_ui->lineEditMaxWidth->toParameter("MaxGrid").get_value(KOR::Unit("m")))) {
		// Equal sizes end here too, for example 5 mm and 5 mm; the negated comparison also catches
		// NaN.
		text = tr("Maximum grid dimension must be larger than minimum grid dimension.");
		field = m_ui->lineEditMaxWidth;
	}
	else if (!m_ui->lineEditDetail->isValid()) {
		text = tr("Invalid input for stretch factor.");
		field = m_ui->lineEditDetail;
	}
	else if (m_ui->lineEditDetail->value() < 1) {
		text = tr("Stretch factor must be larger than 1.");
		field = m_ui->lineEditDetail;
	}
	if (field == nullptr)
		return true;
	if (quiet) {
		m_ui->labelErrorText->setText(text);
	}
	else {
		QMessageBox::critical(this, tr("Invalid input"), text, QMessageBox::Ok);
		if (QLineEdit * e = qobject_cast<QLineEdit *>(field))
			e->selectAll();
		field->setFocus();
	}
	return false;
}


// The input check comes first because it clears the label; the failure text is then written back
// from m_failureText.
bool VlrDiscDialog::proposalUsable() {
	if (!checkInput(false))
		return false;
	if (m_proposalValid)
		return true;
	// a failed computation would hand back the unchanged grid as a step
	m_ui->labelErrorText->setText(m_failureText);
	QMessageBox::critical(this, windowTitle(), m_failureText);
	return false;
}


// As long as the base method is not reached, exec() in edit() keeps running and the dialog stays
// open.
void VlrDiscDialog::accept() {
	if (proposalUsable())
		QDialog::accept();
}


void VlrDiscDialog::onDiscretizationApplied() {
	if (!proposalUsable())
		return;
	// Directly connected handlers run inside the emit, and a discretize() there would overwrite
	// m_range, hence the copy.
	const VALLORN::Range applied = m_range;
	emit discretizationApplied();
	// The selection follows the applied grid: if column 2 became three columns, the range is now 2
	// to 4, and the next computation merges and divides these.
	m_selectedRange = applied;
}


// *** inputs ***

void VlrDiscDialog::on_checkBoxXDir_clicked() {
	// Unchecking the last direction switches y on instead. setChecked() emits no clicked(), so the
	// other slot does not run and the computation starts once.
	if (directions() == 0) {
		m_ui->checkBoxYDir->setChecked(true);
		QCoreApplication::processEvents();
	}
	discretize();
}


void VlrDiscDialog::on_checkBoxYDir_clicked() {
	if (directions() == 0) {
		m_ui->checkBoxXDir->setChecked(true);
		QCoreApplication::processEvents();
	}
	discretize();
}


// Shares the rule of the y box: if z was the last checked direction, x takes over.
void VlrDiscDialog::on_checkBoxZDir_clicked() {
	on_checkBoxYDir_clicked();
}


void VlrDiscDialog::on_horizontalSliderDetail_valueChanged(int value) {
	// Maps the slider linearly to factors from 1 to 4; the middle position gives 2.5.
	const double factor = 1 + 3.0 * value / m_ui->horizontalSliderDetail->maximum();
	m_ui->lineEditDetail->setText(QString("%L1").arg(factor, 0, 'f', 3));
	discretize();
}


void VlrDiscDialog::on_lineEditMinWidth_editingFinished() {
	discretize();
}


void VlrDiscDialog::on_lineEditMaxWidth_editingFinished() {
	discretize();
}


// The reverse of the slider slot: a factor of 2.5 sets the slider to half its maximum. Factors
// above 4 leave it at its end while the field keeps the larger value.
void VlrDiscDialog::on_lineEditDetail_editingFinished() {
	if (!m_ui->lineEditDetail->isValid()) {
		checkInput(true);
		return;
	}
	const double factor = m_ui->lineEditDetail->value();
	if (factor >= 1) {
		// Without the blocker the slider's slot would write its own factor, rounded to the slider
		// position, over the number just entered.
		const QSignalBlocker block(m_ui->horizontalSliderDetail);
		const double v = m_ui->horizontalSliderDetail->maximum() * (factor - 1) / 3;
		// The cap keeps the cast within the range of int for very large factors.
		m_ui->horizontalSliderDetail->setValue(static_cast<int>(std::min(v, 1e9)));
	}
	discretize();
}


// Variable and equidistant fields are enabled in opposition, so only the inputs that discretize()
// reads in the chosen mode can be edited.
void VlrDiscDialog::on_radioButtonVariable_toggled(bool checked) {
	m_ui->groupBoxVariableGridOptions->setEnabled(checked);
	m_ui->checkBoxLeft->setEnabled(checked);
	m_ui->checkBoxRight->setEnabled(checked);
	for (QWidget * w : {static_cast<QWidget *>(m_ui->labelEquiElementCount),
						static_cast<QWidget *>(m_ui->spinBoxEquiElementCount),
						static_cast<QWidget *>(m_ui->labelEquiElementSize),
						static_cast<QWidget *>(m_ui->comboBoxEquiUnit)})
		w->setEnabled(!checked);
	m_ui->lineEditEquiElementSize->setEnabled(!checked);
	discretize();
}


// At least one side stays checked: switching off the last one turns the opposite one on.
void VlrDiscDialog::on_checkBoxLeft_clicked() {
	if (!m_ui->checkBoxRight->isChecked()) {
		m_ui->checkBoxRight->setChecked(true);
		QCoreApplication::processEvents();
	}
	discretize();
}


void VlrDiscDialog::on_checkBoxRight_clicked() {
	if (!m_ui->checkBoxLeft->isChecked()) {
		m_ui->checkBoxLeft->setChecked(true);
		QCoreApplication::processEvents();
	}
	discretize();
}


// A selection of 0.3 m and a count of 3 give 0.1 m. The lower bound of 1 prevents a division by
// zero.
void VlrDiscDialog::on_spinBoxEquiElementCount_valueChanged(int count) {
	const double d = selectedDistance();
	showSize(m_ui->lineEditEquiElementSize, d / std::max(count, 1));
	discretize();
}


// Adjusts the entered size so that a whole number of elements fills the selection: 0.03 m in 0.1 m
// gives a count of 3 and a shown size of 0.0333333333333 m.
void VlrDiscDialog::on_lineEditEquiElementSize_editingFinished() {
	if (!m_ui->lineEditEquiElementSize->isValid()) {
		checkInput(true);
		return;
	}
	const double s = m_ui->lineEditEquiElementSize->toParameter("StepSize").get_value(KOR::Unit("m"));
	const double d = selectedDistance();
	if (!(s > 0 && s < d))
		return;
	// The cap of 100000 is applied before the cast, so a tiny size cannot exceed the range of int.
	const int n = static_cast<int>(std::max(1.0, std::min(std::floor(d / s + 0.5), 100000.0)));
	{
		// The spin box limits values to its own maximum; unblocked, its slot would derive the size
		// from that limited count and compute a second time.
		const QSignalBlocker block(m_ui->spinBoxEquiElementCount);
		m_ui->spinBoxEquiElementCount->setValue(n);
	}
	showSize(m_ui->lineEditEquiElementSize, d / n);
	discretize();
}


void VlrDiscDialog::on_checkBoxAnalyticalStretchFunction_clicked() {
	discretize();
}
