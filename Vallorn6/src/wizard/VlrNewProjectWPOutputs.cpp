/*
 * Offers check boxes for common outputs and two step sizes, and turns them into output grids,
 * files and assignments of a project. initializePage() fits the boxes to the geometry and
 * calculation type, which it reads as wizard fields. createOutputs() adds the two grids and then
 * calls createFieldOutput() for each wanted output; that appends one file and one assignment,
 * which the caller may adjust through back() before the next call. The project's discretization
 * must be filled in beforehand, because the assigned ranges are computed from its step counts.
 */
#include "VlrNewProjectWPOutputs.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <QVariant>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_QuantityManager.h>

#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>

#include "VlrGroupBoxTitleStyle.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWizardWatermark.h"
#include "VlrSettings.h"

namespace {

// Boxes start checked, so a page left untouched yields the full set; initializePage() clears the
// moisture boxes again for a thermal calculation.
QCheckBox * checkBox(const QString & text, const char * name, QWidget * parent, QLayout * layout) {
	QCheckBox * c = new QCheckBox(text, parent);
	c->setObjectName(name);
	c->setChecked(true);
	layout->addWidget(c);
	return c;
}

/*! The name of an output grid: the step in its unit, shortest form ("Fields/Profiles (1.5 d)"). */
QString gridName(const QString & format, const KOR::Parameter & step) {
	// The value is read in the step's own display unit so that number and unit belong together.
	// QString::number() ignores the locale, so the name has a decimal point everywhere, as in 1.5,
	// and a step of 1 is written without decimals.
	const double value = step.get_value(step.m_ioUnit);
	return format.arg(QString::number(value, 'g', QLocale::FloatingPointShortest))
				 .arg(QString::fromStdString(step.m_ioUnit.name())).trimmed();
}

} // namespace


VlrNewProjectWPOutputs::VlrNewProjectWPOutputs(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPOutputs");
	setWindowTitle("WizardPage");
	resize(672, 516);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	checkBoxSkip = new QCheckBox(tr("Skip generation of predefined outputs"), this);
	checkBoxSkip->setObjectName("checkBoxSkip");
	lay->addWidget(checkBoxSkip);

	groupBox = new QGroupBox(tr("Predefined outputs (assigned to entire construction)"), this);
	groupBox->setObjectName("groupBox");
	QVBoxLayout * whole = new QVBoxLayout(groupBox);
	checkBoxOPTemperatureProfile = checkBox(tr("Temperature profile"), "checkBoxOPTemperatureProfile", groupBox, whole);
	checkBoxOPRelativeHumidityProfile = checkBox(tr("Relative humidity profile"), "checkBoxOPRelativeHumidityProfile", groupBox, whole);
	checkBoxOPMoistureContentProfile = checkBox(tr("Moisture content profile"), "checkBoxOPMoistureContentProfile", groupBox, whole);
	checkBoxOPMoistureMassIntegral = checkBox(tr("Integral moisture mass"), "checkBoxOPMoistureMassIntegral", groupBox, whole);
	lay->addWidget(groupBox);

	groupBox1DOutputs = new QGroupBox(tr("Predefined outputs for 1D constructions (assigned to boundaries)"), this);
	groupBox1DOutputs->setObjectName("groupBox1DOutputs");
	QVBoxLayout * surfaces = new QVBoxLayout(groupBox1DOutputs);
	checkBoxOPSurfaceTemperature = checkBox(tr("Surface temperature"), "checkBoxOPSurfaceTemperature", groupBox1DOutputs, surfaces);
	checkBoxOPSurfaceRelativeHumidity = checkBox(tr("Surface relative humidity"), "checkBoxOPSurfaceRelativeHumidity",
												 groupBox1DOutputs, surfaces);
	checkBoxOPSurfaceHeatFlux = checkBox(tr("Surface heat flux (total heat flux)"), "checkBoxOPSurfaceHeatFlux", groupBox1DOutputs, surfaces);
	lay->addWidget(groupBox1DOutputs);

	groupBox_2 = new QGroupBox(tr("Output grids"), this);
	groupBox_2->setObjectName("groupBox_2");
	QGridLayout * grids = new QGridLayout(groupBox_2);
	QLabel * label4 = new QLabel(tr("Define output frequency for"), groupBox_2);
	label4->setObjectName("label_4");
	grids->addWidget(label4, 0, 0, 1, 3);
	QLabel * fieldsLabel = new QLabel(tr("Fields/profiles:"), groupBox_2);
	fieldsLabel->setObjectName("labelFieldsGrid");
	lineEditFieldsGrid = new Wendle::ParameterEdit(groupBox_2);
	lineEditFieldsGrid->setObjectName("lineEditFieldsGrid");
	comboBoxFieldsGrid = new QComboBox(groupBox_2);
	comboBoxFieldsGrid->setObjectName("comboBoxFieldsGrid");
	QLabel * singleLabel = new QLabel(tr("Single values:"), groupBox_2);
	singleLabel->setObjectName("labelSingleGrid");
	lineEditSingleGrid = new Wendle::ParameterEdit(groupBox_2);
	lineEditSingleGrid->setObjectName("lineEditSingleGrid");
	comboBoxSingleGrid = new QComboBox(groupBox_2);
	comboBoxSingleGrid->setObjectName("comboBoxSingleGrid");
	grids->addWidget(fieldsLabel, 1, 0);
	grids->addWidget(lineEditFieldsGrid, 1, 1);
	grids->addWidget(comboBoxFieldsGrid, 1, 2);
	grids->addWidget(singleLabel, 2, 0);
	grids->addWidget(lineEditSingleGrid, 2, 1);
	grids->addWidget(comboBoxSingleGrid, 2, 2);
	grids->setColumnStretch(1, 1);
	lay->addWidget(groupBox_2);
	lay->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
	// the long titles end in a parenthesis that the plain style's title rectangle cuts off
	VlrGroupBoxTitleStyle::apply({groupBox, groupBox1DOutputs, groupBox_2});

	setNewProjectWizardWatermark(this);
	setTitle(tr("Set up predefined outputs"));
	setSubTitle(tr("Select the outputs you want to create and the associated output grids. The profile outputs will "
				   "be already assigned to span the initial geometry."));

	const QString positive = tr("A positive numeric value is required.");
	const double noLimit = std::numeric_limits<double>::max();
	lineEditFieldsGrid->setup(comboBoxFieldsGrid, KOR::Unit("d"), 0, noLimit, positive, false, true);
	// Profiles hold a value per element and so get the coarser default. Over a year of 365 days,
	// 1.5 d means about 243 steps, while 1 h for the single values means 8760.
	lineEditFieldsGrid->setFromParameter(KOR::Parameter("fields", 1.5, KOR::Unit("d")), KOR::Unit("d"));
	lineEditSingleGrid->setup(comboBoxSingleGrid, KOR::Unit("h"), 0, noLimit, positive, false, true);
	lineEditSingleGrid->setFromParameter(KOR::Parameter("singles", 1, KOR::Unit("h")), KOR::Unit("h"));

	connect(checkBoxSkip, &QCheckBox::toggled, this, &VlrNewProjectWPOutputs::on_checkBoxSkip_toggled);
	// textEdited reports typing only, not text set by code such as the defaults above.
	connect(lineEditFieldsGrid, &QLineEdit::textEdited, this, &VlrNewProjectWPOutputs::onLineEditEdited);
	connect(lineEditSingleGrid, &QLineEdit::textEdited, this, &VlrNewProjectWPOutputs::onLineEditEdited);
}


void VlrNewProjectWPOutputs::initializePage() {
	// The comparison relies on the 1D geometry types standing before GT_2D in the enumeration. The
	// skip box is included because its slot does not run when the page is entered.
	groupBox1DOutputs->setEnabled(field("geometryType").toInt() < VlrNewProjectWPGeometry::GT_2D && !checkBoxSkip->isChecked());
	const bool moisture = !field("thermalCalculation").toBool();
	for (QCheckBox * c : { checkBoxOPMoistureContentProfile, checkBoxOPMoistureMassIntegral, checkBoxOPRelativeHumidityProfile,
						   checkBoxOPSurfaceRelativeHumidity }) {
		// Sets the state afresh each time the page is initialized, so a moisture box the user had
		// cleared comes back checked unless the calculation is thermal. The other boxes keep their
		// state.
		c->setChecked(moisture);
		c->setEnabled(moisture);
	}
}


bool VlrNewProjectWPOutputs::isComplete() const {
	return lineEditFieldsGrid->isValid() && lineEditSingleGrid->isValid();
}


void VlrNewProjectWPOutputs::on_checkBoxSkip_toggled(bool checked) {
	groupBox->setEnabled(!checked);
	groupBox_2->setEnabled(!checked);
	// The geometry is tested here as well, otherwise clearing the skip box would enable the
	// surface outputs for a 2D construction.
	groupBox1DOutputs->setEnabled(!checked && field("geometryType").toInt() < VlrNewProjectWPGeometry::GT_2D);
	emit completeChanged();
}


void VlrNewProjectWPOutputs::onLineEditEdited(const QString &) {
	emit completeChanged();
}


void VlrNewProjectWPOutputs::createFieldOutput(VALLORN::Project & project, const std::string & name, const std::string & quantity,
											   const std::string & gridName) const
{
	VALLORN::OutputFile file;
	file.m_name = name;
	file.m_quantity = quantity;
	file.m_gridName = gridName;
	// Defaults for a profile: one value per element and no treatment over time. Callers wanting an
	// integral or a mean change the space type afterwards.
	file.m_spaceType = VALLORN::OutputFile::OST_Single;
	file.m_timeType = VALLORN::OutputFile::OTT_None;
	// The lookup comes before anything is appended, so an unknown quantity throws without leaving
	// a file or an assignment behind for it.
	const std::set<KOR::Quantity> known = VlrSettings::instance().m_quantityManager.quantitiesWithName(quantity);
	if (known.empty())
		throw KOR::Exception(KOR::FormatText("Invalid/unrecognized quantity '%1'.").arg(quantity),
							 "[VlrNewProjectWPOutputs::createFieldOutput]");
	// If several quantities share the name, the first in the set's order supplies the unit.
	file.m_unit = known.begin()->m_unit.name();
	project.outputs.files.push_back(file);
	const VALLORN::Disc & disc = project.discretization;
	VALLORN::Assignment a(VALLORN::Assignment::AT_Output);
	a.m_location = VALLORN::Assignment::AL_Element;
	// Covers the whole construction, with indexes from 0 to the step count minus one. 40 x steps,
	// 1 y step and no z steps give 0 to 39, 0 to 0 and 0 to 0. The max() turns an empty z list
	// into one layer, since 0 - 1 would wrap round to the largest unsigned value. The x and y
	// lists have no such guard and must not be empty.
	a.m_range = VALLORN::Range(0, 0, 0, static_cast<unsigned int>(disc.m_xSteps.size()) - 1,
							   static_cast<unsigned int>(disc.m_ySteps.size()) - 1,
							   static_cast<unsigned int>(std::max<std::size_t>(1, disc.m_zSteps.size())) - 1);
	// The link is made by name, as it is between file and grid, so the strings must agree exactly
	// and each output needs a name of its own.
	a.m_reference = name;
	project.assignments.m_assignments.push_back(a);
}


void VlrNewProjectWPOutputs::createOutputs(VALLORN::Project & project) const {
	// Nothing has been added at this point, so skipping leaves the project as it was, without
	// grids.
	if (checkBoxSkip->isChecked())
		return;
	const bool leftIsOutside = field("leftIsOutside").toBool();
	const bool thermal = field("thermalCalculation").toBool();

	const KOR::Parameter fieldsStep = lineEditFieldsGrid->toParameter("StepSize");
	const KOR::Parameter singleStep = lineEditSingleGrid->toParameter("StepSize");
	VALLORN::OutputGrid fields, singles;
	fields.m_name = gridName(tr("Fields/Profiles (%1 %2)"), fieldsStep).toUtf8().toStdString();
	singles.m_name = gridName(tr("Single values (%1 %2)"), singleStep).toUtf8().toStdString();
	// Both grids get a single interval starting at 0; they differ only in name and step size.
	for (std::pair<VALLORN::OutputGrid *, const KOR::Parameter *> g : { std::make_pair(&fields, &fieldsStep),
																		std::make_pair(&singles, &singleStep) }) {
		VALLORN::Interval interval;
		interval.m_para[VALLORN::Interval::P_Start] = KOR::Parameter("Start", 0, "d");
		interval.m_para[VALLORN::Interval::P_Duration] = KOR::Parameter("Duration", 0, "a");
		interval.m_para[VALLORN::Interval::P_StepSize] = *g.second;
		g.first->m_intervals.push_back(interval);
	}
	// push_back() stores copies, so the intervals have to be complete by now. The local grids
	// still serve below for their names.
	project.outputs.grids.push_back(fields);
	project.outputs.grids.push_back(singles);

	auto text = [](const QString & s) { return s.trimmed().toUtf8().toStdString(); };
	if (checkBoxOPTemperatureProfile->isChecked())
		createFieldOutput(project, text(tr("Temperature profile")), "Temperature", fields.m_name);
	// Checked again although initializePage() clears these boxes, so a thermal project gets no
	// moisture output whatever state the boxes are in.
	if (!thermal) {
		if (checkBoxOPRelativeHumidityProfile->isChecked())
			createFieldOutput(project, text(tr("Relative humidity profile")), "RelativeHumidity", fields.m_name);
		if (checkBoxOPMoistureContentProfile->isChecked())
			createFieldOutput(project, text(tr("Moisture content profile")), "MoistureMassDensity", fields.m_name);
		if (checkBoxOPMoistureMassIntegral->isChecked()) {
			createFieldOutput(project, text(tr("Moisture content integral")), "MoistureMassDensity", singles.m_name);
			// Same quantity as the profile, but integrated over the construction: a density summed
			// over volume is a mass, so the unit found by createFieldOutput() is replaced by kg.
			project.outputs.files.back().m_spaceType = VALLORN::OutputFile::OST_Integral;
			project.outputs.files.back().m_unit = "kg";
		}
	}
	// Uses the enabled state as the answer to whether the construction is 1D, so initializePage()
	// must have run. Qt also reports a widget as disabled when its parent is, which would suppress
	// these outputs too.
	if (!groupBox1DOutputs->isEnabled())
		return;

	// the two sides: column 0 and the last column of a wall, row 0 and the last row of a
	// horizontal construction; the outer one is where the interfaces page puts "Outside"
	const bool horizontal = field("geometryType").toInt() == VlrNewProjectWPGeometry::GT_1DHorizontal;
	// For a wall with the outside on the left, side 0 is the left column and is the outer one. In
	// a horizontal construction the same flag puts the outside at the top, so side 0, the bottom
	// row, is the inner one.
	const bool firstIsOuter = horizontal ? !leftIsOutside : leftIsOutside;
	const QString outer = tr("outer surface");
	const QString inner = tr("inner surface");
	// Index 0 means left or bottom and index 1 right or top, here, in the locations and in the
	// loop over the sides; the three must keep the same order.
	const QString sideNames[2] = { firstIsOuter ? outer : inner, firstIsOuter ? inner : outer };
	const VALLORN::Assignment::location_t locations[2] = {
		horizontal ? VALLORN::Assignment::AL_Bottom : VALLORN::Assignment::AL_Left,
		horizontal ? VALLORN::Assignment::AL_Top : VALLORN::Assignment::AL_Right
	};
	// One kind of surface output. An entry with moisture set is left out of a thermal calculation,
	// and withLocation moves the assignment from the element to the side itself.
	struct Surface {
		QCheckBox *	box;
		bool		moisture;
		QString		format;
		const char *quantity;
		bool		withLocation;
	};
	const Surface SURFACES[3] = {
		{ checkBoxOPSurfaceTemperature, false, tr("Surface temperature - %1"), "Temperature", false },
		{ checkBoxOPSurfaceRelativeHumidity, true, tr("Surface relative humidity - %1"), "RelativeHumidity", false },
		{ checkBoxOPSurfaceHeatFlux, false, tr("Surface heat flux - %1"), "TotalFluxHeat", true }
	};
	// With all boxes checked this makes six outputs, three kinds for two sides, or four in a
	// thermal calculation.
	for (const Surface & s : SURFACES) {
		if (!s.box->isChecked() || (s.moisture && thermal))
			continue;
		for (int side = 0; side < 2; ++side) {
			createFieldOutput(project, text(s.format.arg(sideNames[side])), s.quantity, singles.m_name);
			project.outputs.files.back().m_spaceType = VALLORN::OutputFile::OST_Mean;
			// Refers to the assignment just appended and must not be kept beyond this pass, since
			// the next createFieldOutput() may move the vector's elements.
			VALLORN::Assignment & a = project.assignments.m_assignments.back();
			// the side's column (row) only
			if (horizontal) {
				// Shrinks the full range to one row: of rows 0 to 9, side 0 keeps 0 to 0 and side
				// 1 keeps 9 to 9. The column range stays whole.
				if (side == 0)
					a.m_range.m_top = a.m_range.m_bottom;
				else
					a.m_range.m_bottom = a.m_range.m_top;
			}
			else {
				// The same for columns: of 0 to 39, side 0 keeps column 0 and side 1 column 39,
				// over all rows.
				if (side == 0)
					a.m_range.m_right = a.m_range.m_left;
				else
					a.m_range.m_left = a.m_range.m_right;
			}
			// Of the three kinds only the heat flux is tied to a side; temperature and humidity
			// keep the element location and so describe the outermost elements.
			if (s.withLocation)
				a.m_location = locations[side];
		}
	}
}
