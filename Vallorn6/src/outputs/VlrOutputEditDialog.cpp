/*
 * Fills a form from an output definition, keeps its combo boxes consistent while the user changes
 * the quantity, and hands the form back once it passes the checks. The dependencies run one way:
 * the quantity decides which reductions are on offer, and the reductions together with the
 * quantity's unit decide which output units are listed. So edit() sets the quantity first, then
 * the reductions, then the unit. The keyword that counts is in m_quantity, because the line edit
 * shows a description. accept() is the gate: edit() copies nothing back unless it let the dialog
 * close.
 */
#include "VlrOutputEditDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_UnitList.h>

#include <VALLORN_EditorChecks.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_OutputFile.h>
#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>

#include "VlrOpenHelp.h"
#include "VlrOutputQuantitySelectionDialog.h"
#include "VlrProjectHandler.h"
#include "VlrScheduleEditDialog.h"
#include "VlrSettings.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyOutputGrid.h"
#include "VlrUndoStack.h"
#include "VlrUniqueName.h"
#include "VlrKeywordText.h"

using VALLORN::OutputFile;

namespace {

const int INTEGRAL = 2;		// position and value of "Integral" in both reductions

// Turns the exception of the lookup into a null pointer, so that callers can treat an unknown
// keyword as an ordinary case. The result points at the quantity itself, not at a copy, and must
// not be deleted.
const KOR::Quantity * findQuantity(const QString & name) {
	try {
		return &KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager, name.toStdString());
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
}

// Asks for the integral unit merely to learn whether the lookup throws; the unit itself is
// dropped.
bool integralExists(const KOR::Unit & u, bool space, bool time) {
	try {
		KOR::UnitList::integralQuantity(u, space, time);
		return true;
	}
	catch (KOR::Exception &) {
		return false;
	}
}

// Adds the codes 0 to 4 in rising order. The combo box must be empty beforehand, so that position
// and code agree right after the call; removing the integral entry by position counts on that.
void fillReductions(QComboBox * combo, const char * category) {
	for (int i = 0; i < 5; ++i)
		VlrKeywordText::addItem(combo, category, i, i);
}

// Hands out the project's own vector. A reference into it must not be used after an undo command
// has added or removed grids.
std::vector<VALLORN::OutputGrid> & projectGrids() {
	return VlrProjectHandler::instance().project().outputs.grids;
}

} // namespace


VlrOutputEditDialog::VlrOutputEditDialog(QWidget * parent) :
	QDialog(parent)
{
	setupForm();
	// Has to follow setupForm(): slots are matched to children by object name, for example
	// on_comboBoxGrid_editTextChanged to "comboBoxGrid". A child that is missing or named
	// differently at this point stays unconnected, and the compiler does not notice.
	QMetaObject::connectSlotsByName(this);
}


// Serves as display text and as the marker for "no grid chosen". The button caption, the grid
// lookup and accept() compare the combo box text with it, so they must all take it from here.
QString VlrOutputEditDialog::gridPlaceholder() {
	return tr("<select or create new...>");
}


void VlrOutputEditDialog::setupForm() {
	setObjectName("VlrOutputEditDialog");
	setWindowTitle(tr("Output"));
	resize(760, 560);
	QVBoxLayout * layout = new QVBoxLayout(this);

	QGroupBox * spec = new QGroupBox(tr("Specification"), this);
	QFormLayout * specForm = new QFormLayout(spec);
	m_lineEditFilename = new QLineEdit(spec);
	m_lineEditFilename->setObjectName("lineEditFilename");
	specForm->addRow(tr("Filename (without path):"), m_lineEditFilename);
	layout->addWidget(spec);

	QGroupBox * quantity = new QGroupBox(tr("Quantity selection"), this);
	QHBoxLayout * q = new QHBoxLayout(quantity);
	q->addWidget(new QLabel(tr("Quantity:"), quantity));
	m_lineEditQuantity = new QLineEdit(quantity);
	m_lineEditQuantity->setObjectName("lineEditQuantity");
	// The text is usually a description, from which no keyword could be read back, so the quantity
	// is changed through the browse button.
	m_lineEditQuantity->setReadOnly(true);
	q->addWidget(m_lineEditQuantity, 1);
	m_toolButtonBrowseQuantity = new QToolButton(quantity);
	m_toolButtonBrowseQuantity->setObjectName("toolButtonBrowseQuantity");
	m_toolButtonBrowseQuantity->setText("...");
	q->addWidget(m_toolButtonBrowseQuantity);
	layout->addWidget(quantity);

	QGroupBox * options = new QGroupBox(tr("Conversion/calculation options"), this);
	QVBoxLayout * o = new QVBoxLayout(options);
	QLabel * spaceLabel = new QLabel(tr("Average or integrate values of several selected elements/sides or store each "
										"individual value?"), options);
	spaceLabel->setWordWrap(true);
	o->addWidget(spaceLabel);
	m_comboBoxSpaceType = new QComboBox(options);
	m_comboBoxSpaceType->setObjectName("comboBoxSpaceType");
	o->addWidget(m_comboBoxSpaceType);
	o->addWidget(new QLabel(tr("Integration/averaging in time?"), options));
	m_comboBoxTimeType = new QComboBox(options);
	m_comboBoxTimeType->setObjectName("comboBoxTimeType");
	o->addWidget(m_comboBoxTimeType);
	QHBoxLayout * unit = new QHBoxLayout;
	unit->addWidget(new QLabel(tr("Output value unit:"), options));
	m_comboBoxUnit = new QComboBox(options);
	m_comboBoxUnit->setObjectName("comboBoxUnit");
	m_comboBoxUnit->setMinimumWidth(120);
	unit->addWidget(m_comboBoxUnit);
	unit->addStretch(1);
	o->addLayout(unit);
	layout->addWidget(options);

	QGroupBox * frequency = new QGroupBox(tr("Output frequency"), this);
	QHBoxLayout * f = new QHBoxLayout(frequency);
	f->addWidget(new QLabel(tr("Output grid:"), frequency));
	m_comboBoxGrid = new QComboBox(frequency);
	m_comboBoxGrid->setObjectName("comboBoxGrid");
	// Editable, so that a typed name can become the name of a new grid. NoInsert keeps the Enter
	// key from adding that text to the list as if the project had such a grid.
	m_comboBoxGrid->setEditable(true);
	m_comboBoxGrid->setInsertPolicy(QComboBox::NoInsert);
	f->addWidget(m_comboBoxGrid, 1);
	m_pushButtonCreateGrid = new QPushButton(tr("Edit..."), frequency);
	m_pushButtonCreateGrid->setObjectName("pushButtonCreateGrid");
	// Push buttons in a dialog are auto-default; without this, Enter could open the grid editor
	// instead of pressing OK.
	m_pushButtonCreateGrid->setAutoDefault(false);
	f->addWidget(m_pushButtonCreateGrid);
	layout->addWidget(frequency);
	layout->addStretch(1);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
	m_buttonBox->setObjectName("buttonBox");
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrOutputEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VlrOutputEditDialog::reject);
	layout->addWidget(m_buttonBox);

	setTabOrder(m_lineEditFilename, m_lineEditQuantity);
	setTabOrder(m_lineEditQuantity, m_toolButtonBrowseQuantity);
	setTabOrder(m_toolButtonBrowseQuantity, m_comboBoxSpaceType);
	setTabOrder(m_comboBoxSpaceType, m_comboBoxTimeType);
	setTabOrder(m_comboBoxTimeType, m_comboBoxUnit);
	setTabOrder(m_comboBoxUnit, m_comboBoxGrid);
	setTabOrder(m_comboBoxGrid, m_pushButtonCreateGrid);
}


// Searches by item data because positions shift once the integral entry is gone. A code that is
// not in the list falls back to the first entry, and an empty list ends up without a selection.
void VlrOutputEditDialog::selectData(QComboBox * combo, int data) {
	const int i = combo->findData(data);
	combo->setCurrentIndex(i < 0 ? (combo->count() > 0 ? 0 : -1) : i);
}


// While exec() runs, the changes live in the widgets and in m_quantity. The definition is written
// only after acceptance, so cancelling leaves it as it came, while grids stored in the meantime
// stay in the project.
bool VlrOutputEditDialog::edit(OutputFile & output, int index) {
	m_output = &output;
	// Lets accept() skip the edited output in its search for duplicate names. No position equals
	// -1, so a new output is compared with every existing one.
	m_index = index;
	m_lineEditFilename->setText(QString::fromStdString(output.m_name));
	fillGridCombo(QString::fromStdString(output.m_gridName));
	// Fills both reduction lists, so it must come before the selectData() calls. A definition
	// without a quantity starts with Temperature.
	setQuantity(output.m_quantity.empty() ? QString("Temperature") : QString::fromStdString(output.m_quantity));
	// With signals on, the first selection would rebuild the units from one new and one old
	// reduction. The direct slot call below does it once for the final pair.
	m_comboBoxSpaceType->blockSignals(true);
	m_comboBoxTimeType->blockSignals(true);
	selectData(m_comboBoxSpaceType, int(output.m_spaceType));
	selectData(m_comboBoxTimeType, int(output.m_timeType));
	m_comboBoxSpaceType->blockSignals(false);
	m_comboBoxTimeType->blockSignals(false);
	on_comboBoxTimeType_currentIndexChanged(m_comboBoxTimeType->currentIndex());
	if (findQuantity(m_quantity) != nullptr) {
		int unitIndex = -1;
		try {
			// An empty stored unit stands for the quantity's own unit. A name that KOR::Unit
			// rejects gives -1. If the list has no matching entry, for instance because an
			// integral changed the kind of unit, the first entry is taken.
			unitIndex = int((output.m_unit.empty() ? m_quantityUnit : KOR::Unit(output.m_unit)).id());
		}
		catch (KOR::Exception &) {
			unitIndex = -1;
		}
		const int item = m_comboBoxUnit->findData(unitIndex);
		if (m_comboBoxUnit->count() > 0)
			m_comboBoxUnit->setCurrentIndex(item < 0 ? 0 : item);
	}
	m_lineEditFilename->setFocus();
	if (exec() != QDialog::Accepted)
		return false;
	output.m_name = m_lineEditFilename->text().toStdString();
	output.m_quantity = m_quantity.toStdString();
	output.m_spaceType = OutputFile::space_type_t(m_comboBoxSpaceType->currentData().toInt());
	output.m_timeType = OutputFile::time_type_t(m_comboBoxTimeType->currentData().toInt());
	output.m_gridName = m_comboBoxGrid->currentText().toStdString();
	// the unit's name as files hold it ("C"), not its display text ("°C")
	output.m_unit = m_comboBoxUnit->currentIndex() < 0 ? std::string() :
					KOR::Unit(m_comboBoxUnit->currentData().toUInt()).name();
	return true;
}


// Common path for edit() and the browse button. setText() does not emit editingFinished, so the
// slot that rebuilds the dependent lists is called directly at the end.
void VlrOutputEditDialog::setQuantity(const QString & name) {
	m_quantity = name.trimmed();
	// the reader sees the description; the keyword written to the file is in the tool tip
	const KOR::Quantity * q = findQuantity(m_quantity);
	const QString description = q == nullptr ? QString() : QString::fromStdString(q->m_description);
	m_lineEditQuantity->blockSignals(true);
	m_lineEditQuantity->setText(description.isEmpty() ? m_quantity : description);
	// Shows a long description from its beginning; setText() leaves the cursor at the end.
	m_lineEditQuantity->setCursorPosition(0);
	m_lineEditQuantity->blockSignals(false);
	m_lineEditQuantity->setToolTip(tr("Quantity keyword: %1").arg(m_quantity));
	on_lineEditQuantity_editingFinished();
}


// Works from m_quantity and not from the text of the line. Calling it again for the same quantity
// therefore rebuilds the lists with the same reductions chosen.
void VlrOutputEditDialog::on_lineEditQuantity_editingFinished() {
	const KOR::Quantity * q = findQuantity(m_quantity);
	if (q == nullptr) {
		// Signals stay on here: emptying a filled list changes its current index, and the slot
		// that follows also resets m_filledUnit.
		m_comboBoxSpaceType->clear();
		m_comboBoxTimeType->clear();
		m_comboBoxUnit->clear();
		return;
	}
	m_quantityUnit = q->m_unit;
	const bool spaceIntegral = integralExists(m_quantityUnit, true, false);
	const bool timeIntegral = integralExists(m_quantityUnit, false, true);
	m_comboBoxSpaceType->blockSignals(true);
	m_comboBoxTimeType->blockSignals(true);
	// Read before the lists are cleared, so that a choice survives a change of quantity as long as
	// the new list still offers it. An empty list gives an invalid value, which becomes -1 below
	// and so selects the first entry.
	const QVariant space = m_comboBoxSpaceType->currentData();
	const QVariant time = m_comboBoxTimeType->currentData();
	m_comboBoxSpaceType->clear();
	m_comboBoxTimeType->clear();
	fillReductions(m_comboBoxSpaceType, "OutputFile::space_type_t");
	fillReductions(m_comboBoxTimeType, "OutputFile::time_type_t");
	// Removal goes by position and needs the freshly filled list. Afterwards code 3 sits at
	// position 2 and code 4 at position 3, so later code must read the item data.
	if (!spaceIntegral)
		m_comboBoxSpaceType->removeItem(INTEGRAL);
	if (!timeIntegral)
		m_comboBoxTimeType->removeItem(INTEGRAL);
	selectData(m_comboBoxSpaceType, space.isValid() ? space.toInt() : -1);
	selectData(m_comboBoxTimeType, time.isValid() ? time.toInt() : -1);
	// The selections above were made with signals blocked, so the units have to be refreshed by
	// hand.
	on_comboBoxTimeType_currentIndexChanged(m_comboBoxTimeType->currentIndex());
	m_comboBoxSpaceType->blockSignals(false);
	m_comboBoxTimeType->blockSignals(false);
}


void VlrOutputEditDialog::on_toolButtonBrowseQuantity_clicked() {
	if (m_quantityDialog == nullptr)
		m_quantityDialog = new VlrOutputQuantitySelectionDialog(this);
	// The dialog is kept between clicks, so the current quantity must be set again at each
	// opening.
	m_quantityDialog->selectQuantity(m_quantity);
	if (m_quantityDialog->exec() != QDialog::Accepted)
		return;
	setQuantity(m_quantityDialog->selectedQuantity());
}


// The unit depends on both reductions together, so a change in space runs the same update as a
// change in time.
void VlrOutputEditDialog::on_comboBoxSpaceType_currentIndexChanged(int /*index*/) {
	on_comboBoxTimeType_currentIndexChanged(m_comboBoxTimeType->currentIndex());
}


// Derives the output unit from the quantity's unit and the two reductions, and refills the unit
// list if needed. It also runs as a plain call after selections made with blocked signals.
void VlrOutputEditDialog::on_comboBoxTimeType_currentIndexChanged(int /*index*/) {
	m_comboBoxUnit->blockSignals(true);
	if (m_comboBoxSpaceType->count() == 0 || m_comboBoxTimeType->count() == 0) {
		// unknown quantity: no reduction, no unit
		m_comboBoxUnit->clear();
		m_filledUnit = KOR::Unit();
		m_comboBoxUnit->blockSignals(false);
		return;
	}
	try {
		const bool space = m_comboBoxSpaceType->currentData().toInt() == INTEGRAL && m_comboBoxSpaceType->currentIndex() >= 0;
		const bool time = m_comboBoxTimeType->currentData().toInt() == INTEGRAL && m_comboBoxTimeType->currentIndex() >= 0;
		// Each integral may exist alone while the two together have no unit. The lookup then
		// throws, the unit list is left empty, and accept() refuses the combination.
		const KOR::Unit out = (space || time) ? KOR::UnitList::integralQuantity(m_quantityUnit, space, time) : m_quantityUnit;
		// The list is kept while the base unit stays the same, so switching between reductions
		// that are not integrals, say from code 0 to 1, does not discard the unit the user picked.
		// The count covers a list that is empty although the base units agree.
		if (out.baseUnitIndex() != m_filledUnit.baseUnitIndex() || m_comboBoxUnit->count() == 0) {
			m_comboBoxUnit->clear();
			Wendle::ParameterEdit::populateUnitCombo(m_comboBoxUnit, out);
			m_comboBoxUnit->setCurrentIndex(m_comboBoxUnit->count() > 0 ? 0 : -1);
			m_filledUnit = out;
		}
	}
	catch (KOR::Exception &) {
		// no integral unit for this combination
		m_comboBoxUnit->clear();
		m_filledUnit = KOR::Unit();
	}
	m_comboBoxUnit->blockSignals(false);
}


// Rebuilds the list from the project, also after a grid was created or renamed. A name without a
// match selects the placeholder, so that the user has to choose a grid before accept() lets the
// dialog close.
void VlrOutputEditDialog::fillGridCombo(const QString & selected) {
	m_comboBoxGrid->blockSignals(true);
	m_comboBoxGrid->clear();
	m_comboBoxGrid->addItem(gridPlaceholder());
	for (const VALLORN::OutputGrid & g : projectGrids())
		m_comboBoxGrid->addItem(QString::fromStdString(g.m_name));
	const int i = m_comboBoxGrid->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
	m_comboBoxGrid->setCurrentIndex(i < 0 ? 0 : i);
	// Signals are blocked, so the button caption would otherwise keep the state of the previous
	// selection.
	on_comboBoxGrid_editTextChanged(m_comboBoxGrid->currentText());
	m_comboBoxGrid->blockSignals(false);
}


void VlrOutputEditDialog::on_comboBoxGrid_editTextChanged(const QString & text) {
	m_pushButtonCreateGrid->setText(text.trimmed() == gridPlaceholder() ? tr("Create new...") : tr("Edit..."));
}


// Edits the grid named in the combo box, or creates one if no grid has that name. The result goes
// to the project through an undo command of its own, independent of how this dialog ends.
void VlrOutputEditDialog::on_pushButtonCreateGrid_clicked() {
	if (m_gridEditDialog == nullptr)
		m_gridEditDialog = new VlrScheduleEditDialog(this);
	const QString text = m_comboBoxGrid->currentText().trimmed();
	const std::vector<VALLORN::OutputGrid> & grids = projectGrids();
	int k = -1;
	if (text != gridPlaceholder())
		for (unsigned int i = 0; i < grids.size() && k < 0; ++i)
			if (grids[i].m_name == text.toStdString())
				k = int(i);
	if (k < 0) {
		VALLORN::OutputGrid grid;
		// A typed name is taken over as the new grid's name; the placeholder is replaced by a
		// generated unique one.
		grid.m_name = text == gridPlaceholder() ? uniqueName(tr("New output grid").toStdString(), grids) : text.toStdString();
		if (!m_gridEditDialog->editOutputGrid(grid, -1))
			return;
		VlrUndoStack::instance().push(new VlrUndoAddListItem(tr("Created output grid '%1'").arg(QString::fromStdString(grid.m_name)), grid));
		fillGridCombo(QString::fromStdString(grid.m_name));
	}
	else {
		// The editor works on a copy, so the project changes only through the undo command and a
		// cancelled edit leaves no trace.
		VALLORN::OutputGrid copy = grids[unsigned(k)];
		if (!m_gridEditDialog->editOutputGrid(copy, k))
			return;
		VlrUndoModifyOutputGrid::createAndPush(k, copy);
		fillGridCombo(QString::fromStdString(copy.m_name));
	}
}


// The checks run in order and the first failure reports itself and returns, which keeps the dialog
// open with the input intact. Only the last line closes it as accepted.
void VlrOutputEditDialog::accept() {
	const std::string reason = VALLORN::isValidFileName(m_lineEditFilename->text().toStdString());
	if (!reason.empty()) {
		QMessageBox::critical(this, tr("Input error"), tr("The output file name is invalid: %1.").arg(QString::fromStdString(reason)));
		return;
	}
	const std::string name = m_lineEditFilename->text().toStdString();
	const std::vector<OutputFile> & files = VlrProjectHandler::instance().project().outputs.files;
	for (unsigned int i = 0; i < files.size(); ++i)
		if (int(i) != m_index && files[i].m_name == name) {
			QMessageBox::critical(this, tr("Input error"), tr("The ID name '%1' exists already. Please select a different ID name!")
								  .arg(m_lineEditFilename->text().trimmed()));
			return;
		}
	if (m_comboBoxGrid->currentText().trimmed() == gridPlaceholder()) {
		QMessageBox::critical(this, tr("Missing input"), tr("Please select an output grid!"));
		m_comboBoxGrid->setFocus();
		return;
	}
	// An empty unit list is how an unknown quantity or a combination without an integral unit
	// shows up here.
	if (m_comboBoxUnit->currentIndex() < 0) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("This combination of space and time integration method is not valid for this quantity."));
		m_comboBoxUnit->setFocus();
		return;
	}
	QDialog::accept();
}


void VlrOutputEditDialog::on_buttonBox_helpRequested() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpOutputs);
}
