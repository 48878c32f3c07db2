/*
 * Builds the settings page for the physical model, the time frame and the outputs, and keeps it in
 * step with the open project. A user's edit reaches a slot that copies the stored values, changes
 * the copy and pushes it as an undo command; the slots do not write to the project directly. The
 * way back is onProjectModified(), which refills the widgets with their signals blocked, so that a
 * refresh is not taken for another edit. The constructor shows no project values, they come with a
 * modification signal. The slots test projectOpen() before project() is used, and the update
 * helpers rely on that.
 */
#include "VlrSimulationModelOptions.h"

#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "DateTimeValidator.h"
#include "VlrInputUtils.h"
#include "VlrProjectHandler.h"
#include "VlrSaltModelOptionsDialog.h"
#include "VlrSettings.h"
#include "VlrSimulationSolverOptions.h"
#include "VlrUndoInit.h"
#include "VlrUndoOutputs.h"
#include "VlrUndoStack.h"
#include "VlrVOCModelOptionsDialog.h"

namespace {

// onProjectModified() compares these with the type sent by the project handler, so they must match
// the handler's values. A type not listed here leaves the page as it is.
const int MODIFIED_INIT = 13;
const int MODIFIED_OUTPUTS = 14;
const int MODIFIED_WHOLE_PROJECT = 0xff0001;
// Category under which KeywordList looks up the keyword and the description of an Init flag; the
// index passed with it is the F_ constant.
const char * const FLAG_CATEGORY = "Init::flag_t";

/*! Names of the balance equations in the order the module name is written. */
const char * const BE_HEAT = "Heat";
// The names are joined without a separator and found again by substring search in
// updateInitOptions(). No name may therefore occur inside another one, or the search would tick
// the wrong box.
const char * const BE_AIR = "Air";
const char * const BE_MOISTURE = "Moisture";
const char * const BE_POLLUTANT = "Pollutant";
const char * const BE_SALT = "Salt";
const char * const BE_ANISOTROPIC = "Anisotropic";

// Has no test of its own, so call it only after projectOpen() returned true. The reference leads
// to the live project: changes belong in a copy that goes through the undo stack.
VALLORN::Project & project() { return VlrProjectHandler::instance().project(); }

/*! False while the window closes (the handler goes before the pages, whose edits still
	report the focus they lose) or without a project. */
bool projectOpen() { return VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid(); }

/*! Runs the salt or VOC dialog (created on first use, kept by the page) on a copy of the Init
	block and pushes the copy when the dialog was accepted. */
template <typename Dialog, typename Settings>
void editModelSettings(QWidget * page, Dialog *& dialog, Settings VALLORN::Init::* settings, const char * undoText,
					   const QString & title)
{
	if (!projectOpen())
		return;
	// The pointer is taken by reference, so the new dialog is stored in the page's member and
	// found there on the next click. As a child of the page it is deleted by Qt together with the
	// page.
	if (dialog == nullptr)
		dialog = new Dialog(page);
	// The dialog writes into this copy through the member pointer. If it is cancelled, the copy is
	// dropped and the project stays as it was.
	VALLORN::Init init = project().init;
	try {
		if (dialog->edit(init.*settings) == QDialog::Accepted)
			VlrUndoInit::createAndPush(undoText, init);
	}
	catch (KOR::Exception & ex) {
		// a database reference with a placeholder the project cannot resolve
		QMessageBox::critical(page, title, QString::fromStdString(ex.what()));
	}
}

// The tolerance is relative to b, for which the callers pass the stored value: with 86400 s
// stored, a difference up to 0.000864 s counts as equal. With b = 0 only an exact match does. Name
// and unit must agree too, so an unset parameter differs from a set one, and the same duration in
// another unit counts as a change.
bool sameParameter(const KOR::Parameter & a, const KOR::Parameter & b) {
	return a.m_name == b.m_name && a.m_ioUnit == b.m_ioUnit && std::fabs(a.m_value - b.m_value) <= 1e-8 * std::fabs(b.m_value);
}

// The command carries the complete set of output values, not just the changed one. A slot passes
// its new value and hands on the stored ones for the rest; a value left out here would be lost for
// undo and redo.
void pushOutputs(const QString & text, const KOR::Flag & binary, const KOR::Unit & unit, const KOR::Parameter & rh, int precision) {
	VlrUndoStack::instance().push(new VlrUndoOutputs(text, binary, unit, rh, precision));
}

// Without a loaded translation Qt returns the source text, so the tool tip then shows the
// description as KeywordList gives it.
QString flagDescription(int index) {
	return QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description(FLAG_CATEGORY, index));
}

/*! The project's start time: start year plus the interval's start (0 when unset). */
KOR::Time projectStartTime() {
	const VALLORN::Init & init = project().init;
	const KOR::Parameter & start = init.interval.m_para[VALLORN::Interval::P_Start];
	// The start is an offset in seconds from the beginning of the start year. With year 2021 and a
	// start of 2678400 s (31 days) this gives 1 February 2021, 00:00.
	return KOR::Time(init.intPara[VALLORN::Init::IP_StartYear].m_value, start.m_name.empty() ? 0.0 : start.m_value);
}

// A checkable QGroupBox greys out its contents while it is unchecked, so the options inside can be
// reached only with their equation switched on. Qt checks such a group initially; the project's
// state is set later by updateInitOptions(). The caller adds the group to a layout.
QGroupBox * checkableGroup(QWidget * parent, const char * name, const QString & title, const QString & toolTip) {
	QGroupBox * g = new QGroupBox(title, parent);
	g->setObjectName(name);
	g->setCheckable(true);
	g->setToolTip(toolTip);
	return g;
}

// The box is returned so that the caller can file it in m_flagBoxes, whose index decides which
// flag the box edits.
QCheckBox * checkBox(QWidget * parent, QLayout * layout, const char * name, const QString & text) {
	QCheckBox * c = new QCheckBox(text, parent);
	c->setObjectName(name);
	layout->addWidget(c);
	return c;
}

} // namespace


// The order matters: widgets are created first, then given their limits and units, and connected
// last, so that filling them here does not call the page's slots.
VlrSimulationModelOptions::VlrSimulationModelOptions(QWidget * parent) :
	QWidget(parent)
{
	typedef VALLORN::Init I;
	// Not every flag has a check box on this page. The loops over this array recognise the gaps by
	// nullptr, so it has to be cleared before the boxes are entered.
	for (QCheckBox *& c : m_flagBoxes)
		c = nullptr;
	QVBoxLayout * mainLayout = VlrSimulationSolverOptions::createPageLayout(this, tr("The settings on this page control basic properties of the physical model."));

	// Stands for "no upper limit" in the fields that are bounded only from below.
	const double big = std::numeric_limits<double>::max();
	const QString rhMessage = tr("Default initial relative humidity must be between 0 and 100 %.");

	// energy
	m_groupBoxBalanceEnergy = checkableGroup(this, "groupBoxBalanceEnergy", tr("Energy Balance Equation"),
											 tr("Enables energy balance equation."));
	QGridLayout * energy = new QGridLayout(m_groupBoxBalanceEnergy);
	energy->addWidget(new QLabel(tr("Default initial temperature:"), m_groupBoxBalanceEnergy), 0, 0);
	m_lineEditInitialTemperature = new Wendle::ValidatingLineEdit(m_groupBoxBalanceEnergy);
	m_lineEditInitialTemperature->setObjectName("lineEditInitialTemperature");
	energy->addWidget(m_lineEditInitialTemperature, 0, 1);
	QLabel * temperatureUnit = new QLabel(Wendle::displayUnit("C"), m_groupBoxBalanceEnergy);	// stored in "C"
	temperatureUnit->setObjectName("labelInitialTemperatureUnit");
	energy->addWidget(temperatureUnit, 0, 2);
	// the one default humidity: shown here for heat-only runs, in the moisture group otherwise
	m_labelInitialRelativeHumidityT = new QLabel(tr("Default initial relative humidity:"), m_groupBoxBalanceEnergy);
	energy->addWidget(m_labelInitialRelativeHumidityT, 1, 0);
	m_lineEditInitialRelativeHumidityT = new Wendle::ValidatingLineEdit(m_groupBoxBalanceEnergy);
	m_lineEditInitialRelativeHumidityT->setObjectName("lineEditInitialRelativeHumidityT");
	energy->addWidget(m_lineEditInitialRelativeHumidityT, 1, 1);
	m_labelInitialRelativeHumidityTUnit = new QLabel("%", m_groupBoxBalanceEnergy);
	energy->addWidget(m_labelInitialRelativeHumidityTUnit, 1, 2);
	// Qt makes radio buttons with the same parent exclusive, so the three conductivity choices
	// need this common widget. It also lets updateHeatOnlyOptions() enable or disable them in one
	// call.
	m_widgetLambdaOptions = new QWidget(m_groupBoxBalanceEnergy);
	m_widgetLambdaOptions->setObjectName("widgetLambdaOptions");
	QVBoxLayout * lambda = new QVBoxLayout(m_widgetLambdaOptions);
	lambda->setContentsMargins(0, 0, 0, 0);
	m_radioButtonLambdaDry = new QRadioButton(tr("Use thermal conductivity of dry material (LAMBDA)"), m_widgetLambdaOptions);
	m_radioButtonLambdaDry->setObjectName("radioButtonLambdaDry");
	m_radioButtonLambdaDesign = new QRadioButton(tr("Use design value of thermal conductivity (LAMBDA_DESIGN)"), m_widgetLambdaOptions);
	m_radioButtonLambdaDesign->setObjectName("radioButtonLambdaDesign");
	m_radioButtonMoistureDependent = new QRadioButton(tr("Consider moisture content of materials"), m_widgetLambdaOptions);
	m_radioButtonMoistureDependent->setObjectName("radioButtonMoistureDependent");
	m_radioButtonMoistureDependent->setToolTip(tr("Considers the effect of moisture in materials on thermal conductivity and "
		"thermal storage capacity. Moisture content is constant and can be defined via initial conditions."));
	// Preselection until a project is shown; updateInitOptions() then sets the button from
	// lambdaSelection.
	m_radioButtonMoistureDependent->setChecked(true);
	lambda->addWidget(m_radioButtonLambdaDry);
	lambda->addWidget(m_radioButtonLambdaDesign);
	lambda->addWidget(m_radioButtonMoistureDependent);
	energy->addWidget(m_widgetLambdaOptions, 2, 0, 1, 3);
	energy->setColumnStretch(1, 1);
	mainLayout->addWidget(m_groupBoxBalanceEnergy);

	// moisture
	m_groupBoxBalanceMoisture = checkableGroup(this, "groupBoxBalanceMoisture", tr("Moisture Balance Equation"),
											   tr("Enables moisture balance equation."));
	QGridLayout * moisture = new QGridLayout(m_groupBoxBalanceMoisture);
	QVBoxLayout * moistureBoxes = new QVBoxLayout;
	moistureBoxes->setContentsMargins(0, 0, 0, 0);
	// The index ties a box to its flag: the constructor connects it, onFlagClicked() finds the
	// flag by it and updateInitOptions() refreshes it. A further flag needs no more wiring than an
	// entry like this one.
	m_flagBoxes[I::F_UseKirchhoffPotential] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes, "checkBoxUseKirchoffPotential",
		tr("Use Kirchhoff potential for liquid flux calculation"));
	m_flagBoxes[I::F_UseBouyancyLiquid] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes, "checkBoxMoistureFlowUseGravity", tr("Use gravity"));
	m_flagBoxes[I::F_UseIce] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes, "checkBoxMoistureFlowUseIce", tr("Use equilibrium ice model"));
	m_flagBoxes[I::F_PreventOverfilling] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes, "checkBoxPreventOverfilling", tr("Prevent overfilling"));
	m_flagBoxes[I::F_UseStrictMaterialChecks] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes,
		"checkBoxMoistureUseStrictMaterialChecks", tr("Use strict material function checks"));
	m_flagBoxes[I::F_UseUpperTemperatureLimit] = checkBox(m_groupBoxBalanceMoisture, moistureBoxes,
		"checkBoxUpperTemperatureRange", tr("Use upper temperature limit"));
	moisture->addLayout(moistureBoxes, 0, 0, 1, 3);
	moisture->addWidget(new QLabel(tr("Default initial relative humidity:"), m_groupBoxBalanceMoisture), 1, 0);
	m_lineEditInitialRelativeHumidity = new Wendle::ValidatingLineEdit(m_groupBoxBalanceMoisture);
	m_lineEditInitialRelativeHumidity->setObjectName("lineEditInitialRelativeHumidity");
	moisture->addWidget(m_lineEditInitialRelativeHumidity, 1, 1);
	moisture->addWidget(new QLabel("%", m_groupBoxBalanceMoisture), 1, 2);
	moisture->setColumnStretch(1, 1);
	mainLayout->addWidget(m_groupBoxBalanceMoisture);

	// air, salt, pollutants
	m_groupBoxBalanceAir = checkableGroup(this, "groupBoxBalanceAir", tr("Air Mass Balance Equation"),
										  tr("Enables air mass balance equation/pressure field computation."));
	QVBoxLayout * air = new QVBoxLayout(m_groupBoxBalanceAir);
	// Gravity for the gas phase is a flag separate from the one for liquid in the moisture group,
	// although both boxes carry the same label.
	m_flagBoxes[I::F_UseBouyancyGas] = checkBox(m_groupBoxBalanceAir, air, "checkBoxAirFlowUseGravity", tr("Use gravity"));
	mainLayout->addWidget(m_groupBoxBalanceAir);
	m_groupBoxBalanceSalt = checkableGroup(this, "groupBoxBalanceSalt", tr("Salt Balance Equations"),
										   tr("Enables salt mass balance equation(s)."));
	QHBoxLayout * salt = new QHBoxLayout(m_groupBoxBalanceSalt);
	m_pushButtonSaltOptions = new QPushButton(tr("Salt Simulation Options..."), m_groupBoxBalanceSalt);
	m_pushButtonSaltOptions->setObjectName("pushButtonSaltOptions");
	salt->addWidget(m_pushButtonSaltOptions);
	salt->addStretch(1);
	mainLayout->addWidget(m_groupBoxBalanceSalt);
	m_groupBoxBalanceVOC = checkableGroup(this, "groupBoxBalanceVOC", tr("Pollutant Balance Equations"),
										  tr("Enables VOC/pollutant mass balance equation(s)."));
	QHBoxLayout * vocLayout = new QHBoxLayout(m_groupBoxBalanceVOC);
	m_pushButtonVOCOptions = new QPushButton(tr("VOC Simulation Options..."), m_groupBoxBalanceVOC);
	m_pushButtonVOCOptions->setObjectName("pushButtonVOCOptions");
	vocLayout->addWidget(m_pushButtonVOCOptions);
	vocLayout->addStretch(1);
	mainLayout->addWidget(m_groupBoxBalanceVOC);

	QGroupBox * additional = new QGroupBox(tr("Additional Modeling Options"), this);
	QVBoxLayout * additionalLayout = new QVBoxLayout(additional);
	// Anisotropy is part of the module name and not an Init flag, so this box stays out of
	// m_flagBoxes and is connected to onBalanceEquationsChanged().
	m_checkBoxUseAnisotropy = checkBox(additional, additionalLayout, "checkBoxUseAnisotropy", tr("Use anisotropic material transport model"));
	m_checkBoxUseAnisotropy->setToolTip(tr("If turned on anisotropic transport model calculations are enabled."));
	mainLayout->addWidget(additional);

	// time frame
	QGroupBox * timeFrame = new QGroupBox(tr("Simulation Time Frame"), this);
	QGridLayout * time = new QGridLayout(timeFrame);
	time->addWidget(new QLabel(tr("Start date:"), timeFrame), 0, 0);
	m_lineEditStartDate = new QLineEdit(timeFrame);
	m_lineEditStartDate->setObjectName("lineEditStartDate");
	m_lineEditStartDate->setPlaceholderText(tr("dd.mm.yyyy hh:mm:ss"));
	time->addWidget(m_lineEditStartDate, 0, 1, 1, 2);
	time->addWidget(new QLabel(tr("End date:"), timeFrame), 1, 0);
	m_lineEditEndDate = new QLineEdit(timeFrame);
	m_lineEditEndDate->setObjectName("lineEditEndDate");
	m_lineEditEndDate->setPlaceholderText(tr("dd.mm.yyyy hh:mm:ss"));
	time->addWidget(m_lineEditEndDate, 1, 1, 1, 2);
	time->addWidget(new QLabel(tr("Duration:"), timeFrame), 2, 0);
	m_lineEditDuration = new Wendle::ParameterEdit(timeFrame);
	m_lineEditDuration->setObjectName("lineEditDuration");
	m_lineEditDuration->setToolTip(tr("Duration of the simulation."));
	m_comboBoxUnitDuration = new QComboBox(timeFrame);
	m_comboBoxUnitDuration->setObjectName("comboBoxUnitDuration");
	time->addWidget(m_lineEditDuration, 2, 1);
	time->addWidget(m_comboBoxUnitDuration, 2, 2);
	time->setColumnStretch(1, 1);
	mainLayout->addWidget(timeFrame);

	// outputs
	QGroupBox * outputs = new QGroupBox(tr("Output options"), this);
	QGridLayout * out = new QGridLayout(outputs);
	m_checkBoxBinaryOutputs = new QCheckBox(tr("Write binary output files"), outputs);
	m_checkBoxBinaryOutputs->setObjectName("checkBoxBinaryOutputs");
	out->addWidget(m_checkBoxBinaryOutputs, 0, 0, 1, 3);
	out->addWidget(new QLabel(tr("Output time unit:"), outputs), 1, 0);
	m_comboBoxOutputTimeUnit = new QComboBox(outputs);
	m_comboBoxOutputTimeUnit->setObjectName("comboBoxOutputTimeUnit");
	out->addWidget(m_comboBoxOutputTimeUnit, 1, 1, 1, 2);
	out->addWidget(new QLabel(tr("Condensate above:"), outputs), 2, 0);
	m_lineEditOverHygRH = new Wendle::ValidatingLineEdit(outputs);
	m_lineEditOverHygRH->setObjectName("lineEditOverHygRH");
	out->addWidget(m_lineEditOverHygRH, 2, 1);
	out->addWidget(new QLabel("%", outputs), 2, 2);
	m_labelOutputASCIIPrecision = new QLabel(tr("Precision in ASCII files:"), outputs);
	m_labelOutputASCIIPrecision->setObjectName("labelOutputASCIIPrecision");
	out->addWidget(m_labelOutputASCIIPrecision, 3, 0);
	m_spinBoxOutputASCIIPrecision = new QSpinBox(outputs);
	m_spinBoxOutputASCIIPrecision->setObjectName("spinBoxOutputASCIIPrecision");
	m_spinBoxOutputASCIIPrecision->setRange(-1, 15);
	m_spinBoxOutputASCIIPrecision->setToolTip(tr("Use -1 for  default number precision."));
	out->addWidget(m_spinBoxOutputASCIIPrecision, 3, 1, 1, 2);
	out->setColumnStretch(1, 1);
	mainLayout->addWidget(outputs);
	// Takes up the spare height, so that the groups stay together at the top of the page.
	mainLayout->addStretch(1);

	// tool tips from the keyword descriptions
	m_flagBoxes[I::F_UseBouyancyGas]->setToolTip(flagDescription(I::F_UseBouyancyGas));
	m_flagBoxes[I::F_UseBouyancyLiquid]->setToolTip(flagDescription(I::F_UseBouyancyLiquid));
	m_flagBoxes[I::F_PreventOverfilling]->setToolTip(flagDescription(I::F_PreventOverfilling));
	m_flagBoxes[I::F_UseKirchhoffPotential]->setToolTip(flagDescription(I::F_UseKirchhoffPotential));

	m_lineEditInitialTemperature->setup(-100, big, tr("Default initial temperature must be > -100 C."), false, false);
	m_lineEditInitialRelativeHumidityT->setup(0, 100, rhMessage, false, true);
	m_lineEditInitialRelativeHumidity->setup(0, 100, rhMessage, false, true);
	m_lineEditOverHygRH->setup(0, 100, tr("Relative humidity must be between 0 and 100 %."), false, true);
	// Connects the field with its unit box, with seconds as the base unit. This has to come before
	// a duration is shown, because onEndDateEdited() reads the selected unit from the box.
	m_lineEditDuration->setup(m_comboBoxUnitDuration, KOR::Unit("s"), 0, big, tr("Duration of the simulation."), false, false);
	new DateTimeValidator(m_lineEditStartDate);
	new DateTimeValidator(m_lineEditEndDate);

	std::vector<KOR::Unit> timeUnits;
	// Collects the units that convert to seconds. The unit's ID goes along as item data, and the
	// other methods look units up by this ID, so the order in the list has no meaning.
	KOR::UnitList::convertibleUnits(timeUnits, KOR::Unit("s"), false);
	m_comboBoxOutputTimeUnit->blockSignals(true);
	for (const KOR::Unit & u : timeUnits)
		m_comboBoxOutputTimeUnit->addItem(QString::fromStdString(u.name()), u.id());
	m_comboBoxOutputTimeUnit->blockSignals(false);

	// clicked() is emitted for user actions and not for setChecked(), so loading a project does
	// not look like a new choice of equations.
	for (QGroupBox * g : { m_groupBoxBalanceAir, m_groupBoxBalanceSalt, m_groupBoxBalanceVOC })
		connect(g, &QGroupBox::clicked, this, &VlrSimulationModelOptions::onBalanceEquationsChanged);
	// These two groups have a slot of their own because they also decide whether the options for
	// runs without moisture apply.
	for (QGroupBox * g : { m_groupBoxBalanceEnergy, m_groupBoxBalanceMoisture })
		connect(g, &QGroupBox::clicked, this, &VlrSimulationModelOptions::onLambdaGroupsChanged);
	connect(m_pushButtonSaltOptions, &QPushButton::clicked, this, &VlrSimulationModelOptions::onSaltOptionsClicked);
	connect(m_pushButtonVOCOptions, &QPushButton::clicked, this, &VlrSimulationModelOptions::onVOCOptionsClicked);
	connect(m_checkBoxUseAnisotropy, &QCheckBox::clicked, this, &VlrSimulationModelOptions::onBalanceEquationsChanged);
	for (QCheckBox * c : m_flagBoxes)
		if (c != nullptr)
			connect(c, &QCheckBox::clicked, this, &VlrSimulationModelOptions::onFlagClicked);
	for (QRadioButton * r : { m_radioButtonLambdaDry, m_radioButtonLambdaDesign, m_radioButtonMoistureDependent })
		connect(r, &QRadioButton::clicked, this, &VlrSimulationModelOptions::onRadioButtonLambdaSwitched);
	connect(m_lineEditInitialTemperature, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &VlrSimulationModelOptions::onInitialTemperatureEdited);
	// Both fields edit the same stored humidity; the slot tells them apart by sender().
	for (Wendle::ValidatingLineEdit * e : { m_lineEditInitialRelativeHumidityT, m_lineEditInitialRelativeHumidity })
		connect(e, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this, &VlrSimulationModelOptions::onInitialRelativeHumidityEdited);
	connect(m_lineEditStartDate, &QLineEdit::editingFinished, this, &VlrSimulationModelOptions::onStartDateEdited);
	connect(m_lineEditEndDate, &QLineEdit::editingFinished, this, &VlrSimulationModelOptions::onEndDateEdited);
	connect(m_lineEditDuration, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this, &VlrSimulationModelOptions::onDurationEdited);
	// Unlike clicked(), toggled() is also emitted when the code changes the box. updateOutputs()
	// must therefore block it, or a refresh would push an undo step.
	connect(m_checkBoxBinaryOutputs, &QCheckBox::toggled, this, &VlrSimulationModelOptions::onBinaryOutputsToggled);
	// The text form of connect() picks the int version of an overloaded signal. The names are
	// resolved at run time, so renaming the slot gives no compile error here, just a connection
	// that fails.
	connect(m_comboBoxOutputTimeUnit, SIGNAL(currentIndexChanged(int)), this, SLOT(onOutputTimeUnitChanged(int)));
	connect(m_lineEditOverHygRH, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this, &VlrSimulationModelOptions::onOverHygRHEdited);
	connect(m_spinBoxOutputASCIIPrecision, SIGNAL(valueChanged(int)), this, SLOT(onAsciiPrecisionChanged()));
	// Leaving the field calls the same slot as a change of value. The second call finds the stored
	// precision equal to the shown one and pushes nothing.
	connect(m_spinBoxOutputASCIIPrecision, &QSpinBox::editingFinished, this, &VlrSimulationModelOptions::onAsciiPrecisionChanged);
	// The handler is used here without the hasInstance() test, so it must exist before the page is
	// created.
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrSimulationModelOptions::onProjectModified);
}


// Leads from the project back to the widgets, for edits made on this page as well as for undo,
// redo and a newly loaded project, as far as the handler reports them with one of these types. The
// second argument is not used.
void VlrSimulationModelOptions::onProjectModified(int modificationType, void *) {
	if (!projectOpen())
		return;
	if (modificationType == MODIFIED_INIT || modificationType == MODIFIED_WHOLE_PROJECT) {
		updateInitOptions();
		updateOutputs();
	}
	else if (modificationType == MODIFIED_OUTPUTS) {
		updateOutputs();
	}
}


void VlrSimulationModelOptions::onBalanceEquationsChanged() {
	if (!projectOpen())
		return;
	updateBalanceEquationModule();
}


void VlrSimulationModelOptions::onLambdaGroupsChanged() {
	if (!projectOpen())
		return;
	// This reads just the two group boxes, so the page shows the right options before the new
	// module name is pushed.
	updateHeatOnlyOptions();
	updateBalanceEquationModule();
}


void VlrSimulationModelOptions::updateHeatOnlyOptions() {
	const bool moisture = m_groupBoxBalanceMoisture->isChecked();
	// The choice of conductivity matters for heat without moisture: with energy on and moisture
	// off the buttons are active, with both on they are greyed. The humidity field of this group
	// is hidden as soon as moisture is on, since the moisture group then shows the same value.
	m_widgetLambdaOptions->setEnabled(m_groupBoxBalanceEnergy->isChecked() && !moisture);
	for (QWidget * w : std::initializer_list<QWidget *>{ m_labelInitialRelativeHumidityT, m_lineEditInitialRelativeHumidityT,
														 m_labelInitialRelativeHumidityTUnit })
		w->setVisible(!moisture);
}


// Builds the name from the boxes in a fixed order, so a combination gives the same name whatever
// the order of the clicks. Energy and moisture give "BEHeatMoisture", energy, moisture and salt
// give "BEHeatMoistureSalt", and with nothing checked "BE" is left.
void VlrSimulationModelOptions::updateBalanceEquationModule() {
	QString module = "BE";
	if (m_groupBoxBalanceEnergy->isChecked())	module += BE_HEAT;
	if (m_groupBoxBalanceAir->isChecked())		module += BE_AIR;
	if (m_groupBoxBalanceMoisture->isChecked())	module += BE_MOISTURE;
	if (m_groupBoxBalanceVOC->isChecked())		module += BE_POLLUTANT;
	if (m_groupBoxBalanceSalt->isChecked())		module += BE_SALT;
	if (m_checkBoxUseAnisotropy->isChecked())	module += BE_ANISOTROPIC;
	VALLORN::Init init = project().init;
	init.balanceEquationModule = module.toStdString();
	// the salt balance takes the liquid flux from the liquid pressure and refuses the Kirchhoff
	// potential: choosing it switches the potential off, in the same (undoable) change
	KOR::Flag & kirchhoff = init.flags[VALLORN::Init::F_UseKirchhoffPotential];
	// A flag that is already off or unset is left untouched. An enabled one is written as an
	// explicit "off" under its keyword, and undoing the step brings back both the old module and
	// the potential.
	if (m_groupBoxBalanceSalt->isChecked() && kirchhoff.isEnabled())
		kirchhoff.set(VALLORN::KeywordList::Keyword(FLAG_CATEGORY, VALLORN::Init::F_UseKirchhoffPotential), false);
	VlrUndoInit::createAndPush(tr("Balance equation combination changed"), init);
}


void VlrSimulationModelOptions::onSaltOptionsClicked() {
	// The member pointer tells the template which block of the Init copy the dialog edits; the
	// rest of the copy is pushed unchanged.
	editModelSettings(this, m_saltDialog, &VALLORN::Init::modelSettingsSalt, "Salt parameter changed", tr("Salt model options"));
}


void VlrSimulationModelOptions::onVOCOptionsClicked() {
	editModelSettings(this, m_vocDialog, &VALLORN::Init::modelSettingsVOC, "VOC parameter changed", tr("Pollutant/VOC model options"));
}


void VlrSimulationModelOptions::onFlagClicked() {
	if (!projectOpen())
		return;
	// sender() is valid only while a signal is being delivered, so do not call this slot directly.
	// It would then be null and match the empty entries of m_flagBoxes.
	QCheckBox * box = qobject_cast<QCheckBox *>(sender());
	for (int i = 0; i < VALLORN::Init::NUM_F; ++i) {
		if (m_flagBoxes[i] != box)
			continue;
		// The message informs and does not prevent: the flag is stored afterwards in either case.
		// It appears when the potential is switched on, not when it is switched off.
		if (i == VALLORN::Init::F_UseKirchhoffPotential && box->isChecked())
			VlrSettings::instance().showDoNotShowAgainMessage(this, "NoShowInfo_KirchhoffPotentialWarning", tr("Model warning"),
				tr("Do not use the Kirchhoff-potential when ice or salt model is enabled!"));
		updateInitFlag(i, box->isChecked());
	}
}


void VlrSimulationModelOptions::updateInitFlag(int flag, bool checked) {
	KOR::Flag f;
	if (checked)
		f.set(VALLORN::KeywordList::Keyword(FLAG_CATEGORY, flag), true);	// unchecked: an unset flag
	const KOR::Flag & old = project().init.flags[flag];
	// Name and state are both compared, because a flag can be unset or explicitly off. Both show
	// as an unchecked box but are different contents of the project.
	if (old.m_name == f.m_name && old.isEnabled() == f.isEnabled())
		return;
	VALLORN::Init init = project().init;
	init.flags[flag] = f;
	VlrUndoInit::createAndPush(tr("Model parameter changed"), init);
}


void VlrSimulationModelOptions::onRadioButtonLambdaSwitched() {
	if (!projectOpen())
		return;
	// Starts from the stored block, so the selection stays as it was if none of the buttons is
	// checked.
	VALLORN::Init init = project().init;
	if (m_radioButtonLambdaDry->isChecked())			init.lambdaSelection = VALLORN::Init::LS_LambdaDry;
	if (m_radioButtonLambdaDesign->isChecked())			init.lambdaSelection = VALLORN::Init::LS_LambdaDesign;
	if (m_radioButtonMoistureDependent->isChecked())	init.lambdaSelection = VALLORN::Init::LS_LambdaMoistureDependent;
	VlrUndoInit::createAndPush(tr("Thermal transport setting changed"), init);
}


void VlrSimulationModelOptions::onInitialTemperatureEdited() {
	if (!projectOpen())
		return;
	// The field reports only successful edits, so the value has passed the limits given to
	// setup(). It goes into the copy in "C", the unit shown beside the field.
	VALLORN::Init init = project().init;
	VlrInputUtils::setParameterFromLineEdit(m_lineEditInitialTemperature, "Init::defaultInitialCondition_t",
		VALLORN::Init::DIC_DefaultTemperature, init.defaultInitialConditions, "C");
	VlrUndoInit::createAndPush(tr("Initial temperature changed"), init);
}


void VlrSimulationModelOptions::onInitialRelativeHumidityEdited() {
	if (!projectOpen())
		return;
	// The value must come from the field the user edited, as the other one still shows the old
	// humidity. That one is brought up to date by the next updateInitOptions().
	const Wendle::ValidatingLineEdit * edit = qobject_cast<Wendle::ValidatingLineEdit *>(sender());
	VALLORN::Init init = project().init;
	VlrInputUtils::setParameterFromLineEdit(edit, "Init::defaultInitialCondition_t",
		VALLORN::Init::DIC_DefaultRelativeHumidity, init.defaultInitialConditions, "%");
	VlrUndoInit::createAndPush(tr("Initial relative humidity changed"), init);
}


void VlrSimulationModelOptions::onStartDateEdited() {
	if (!projectOpen())
		return;
	// Splits the date into the start year and the seconds since the beginning of that year, which
	// the project stores separately: 01.02.2021 00:00:00 becomes 2021 and 2678400 s. Text that is
	// not a date is ignored and the stored start remains.
	const KOR::Time t = KOR::Time::fromDateTimeFormat(m_lineEditStartDate->text().toStdString());
	if (!t.isValid())
		return;
	VALLORN::Init init = project().init;
	bool changed = false;
	KOR::IntegerParameter & year = init.intPara[VALLORN::Init::IP_StartYear];
	// An empty name means that the year was not set, so it is written even if its value happens to
	// agree.
	if (year.m_value != t.m_year || year.m_name.empty()) {
		year.set(VALLORN::KeywordList::Keyword("Init::intpara_t", VALLORN::Init::IP_StartYear), t.m_year);
		changed = true;
	}
	KOR::Parameter start;
	start.set(VALLORN::KeywordList::Keyword("Interval::para_t", VALLORN::Interval::P_Start), t.m_seconds, "s");
	if (!sameParameter(start, init.interval.m_para[VALLORN::Interval::P_Start])) {
		init.interval.m_para[VALLORN::Interval::P_Start] = start;
		changed = true;
	}
	// Year and seconds go into one undo step. Leaving the field without a change pushes nothing. A
	// stored duration is kept, so a later start also moves the end date shown.
	if (changed)
		VlrUndoInit::createAndPush(tr("Simulation start time changed"), init);
}


// The end date is not stored as such. It is turned into a duration from the project's start, which
// then takes the same way as a duration typed in.
void VlrSimulationModelOptions::onEndDateEdited() {
	if (!projectOpen())
		return;
	KOR::Time end = KOR::Time::fromDateTimeFormat(m_lineEditEndDate->text().toStdString());
	const KOR::Time start = projectStartTime();
	const double seconds = end.isValid() ? start.secondsUntil(end) : -1;
	// Written as a negation so that NaN is caught as well. An unreadable date (-1), an end equal
	// to the start and an end before it show a duration of 0, while the project keeps its old time
	// frame.
	if (!(seconds > 0)) {
		m_lineEditDuration->setValue(0);
		return;
	}
	double val = seconds;
	const unsigned int unitId = m_comboBoxUnitDuration->currentData().toUInt();
	// Converts in place from seconds to the unit selected beside the duration field: an end two
	// hours after the start is 7200 s and becomes 2 with "h" selected.
	KOR::UnitList::instance().convert(KOR::Unit("s").id(), unitId, val);
	m_lineEditDuration->setValue(val);
	if (m_lineEditDuration->isValid())
		storeDuration();
}


void VlrSimulationModelOptions::onDurationEdited() {
	storeDuration();
}


// Reads the duration back from the field, for a typed value as well as for one derived from the
// end date. An empty or non-positive value is ignored. No new undo step is made when value and
// unit agree with the stored ones.
void VlrSimulationModelOptions::storeDuration() {
	if (!projectOpen())
		return;
	const KOR::Parameter d = m_lineEditDuration->toParameter(VALLORN::KeywordList::Keyword("Interval::para_t", VALLORN::Interval::P_Duration));
	if (d.m_name.empty() || !(d.m_value > 0))
		return;
	VALLORN::Init init = project().init;
	if (sameParameter(d, init.interval.m_para[VALLORN::Interval::P_Duration]))
		return;
	// The interval is to be described by its duration alone. An end left in place would contradict
	// the new duration, so both change in the same undo step.
	init.interval.m_para[VALLORN::Interval::P_End].clear();
	init.interval.m_para[VALLORN::Interval::P_Duration] = d;
	VlrUndoInit::createAndPush(tr("Simulation time frame changed"), init);
}


void VlrSimulationModelOptions::onBinaryOutputsToggled(bool checked) {
	if (!projectOpen())
		return;
	const VALLORN::Outputs & o = project().outputs;
	KOR::Flag f;
	// No comparison with the stored flag is needed here, because toggled() comes only when the
	// state has really changed.
	f.set("BinaryFormat", checked);
	pushOutputs(tr("Output format (binary/ASCII) changed."), f, o.timeUnit, o.para[VALLORN::Outputs::P_MaximumHygricRH],
				o.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value);
}


void VlrSimulationModelOptions::onOutputTimeUnitChanged(int index) {
	if (!projectOpen())
		return;
	const VALLORN::Outputs & o = project().outputs;
	// The item data holds the unit's ID. Comparing units instead of positions keeps a selection of
	// the stored unit from making an undo step.
	const KOR::Unit u(m_comboBoxOutputTimeUnit->itemData(index).toUInt());
	if (u == o.timeUnit)
		return;
	pushOutputs(tr("Output time unit changed."), o.binaryFormat, u, o.para[VALLORN::Outputs::P_MaximumHygricRH],
				o.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value);
}


void VlrSimulationModelOptions::onOverHygRHEdited() {
	if (!projectOpen())
		return;
	const VALLORN::Outputs & o = project().outputs;
	KOR::Parameter rh;
	rh.set(VALLORN::KeywordList::Keyword("Outputs::para_t", VALLORN::Outputs::P_MaximumHygricRH), m_lineEditOverHygRH->value(), "%");
	// An unset limit has no name and thus differs from the field's value, even if that is the
	// default shown by updateOutputs(). Finishing the edit then stores the default in the project.
	if (sameParameter(rh, o.para[VALLORN::Outputs::P_MaximumHygricRH]))
		return;
	pushOutputs(tr("Hygroscopic moisture content limit changed."), o.binaryFormat, o.timeUnit, rh,
				o.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value);
}


void VlrSimulationModelOptions::onAsciiPrecisionChanged() {
	if (!projectOpen())
		return;
	const VALLORN::Outputs & o = project().outputs;
	const int p = m_spinBoxOutputASCIIPrecision->value();
	if (p == o.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value)
		return;
	pushOutputs(tr("Number precision of ASCII outputs changed."), o.binaryFormat, o.timeUnit,
				o.para[VALLORN::Outputs::P_MaximumHygricRH], p);
}


// Refills the page from the Init block. The group boxes have to be set before
// updateHeatOnlyOptions() and the Kirchhoff box are dealt with, because both read the state of the
// groups and not the project.
void VlrSimulationModelOptions::updateInitOptions() {
	const VALLORN::Init & init = project().init;
	QList<QWidget *> blocked = { m_groupBoxBalanceEnergy, m_groupBoxBalanceMoisture, m_groupBoxBalanceAir, m_groupBoxBalanceSalt,
								 m_groupBoxBalanceVOC, m_checkBoxUseAnisotropy, m_radioButtonLambdaDry, m_radioButtonLambdaDesign,
								 m_radioButtonMoistureDependent, m_lineEditInitialTemperature, m_lineEditInitialRelativeHumidityT,
								 m_lineEditInitialRelativeHumidity };
	for (QCheckBox * c : m_flagBoxes)
		if (c != nullptr)
			blocked << c;
	// Blocking stops the signals, not the change itself: a group box still enables or greys its
	// contents. blockSignals(false) does not restore an earlier state, so the widgets that
	// updateTimeFrame() blocks for itself must stay out of this list.
	for (QWidget * w : blocked)
		w->blockSignals(true);
	const QString module = QString::fromStdString(init.balanceEquationModule);
	// The search is by substring, so the order in the stored name does not matter:
	// "BEHeatMoisture" checks energy and moisture and clears the others.
	m_groupBoxBalanceEnergy->setChecked(module.contains(BE_HEAT));
	m_groupBoxBalanceMoisture->setChecked(module.contains(BE_MOISTURE));
	m_groupBoxBalanceAir->setChecked(module.contains(BE_AIR));
	m_groupBoxBalanceSalt->setChecked(module.contains(BE_SALT));
	m_groupBoxBalanceVOC->setChecked(module.contains(BE_POLLUTANT));
	m_checkBoxUseAnisotropy->setChecked(module.contains(BE_ANISOTROPIC));
	for (int i = 0; i < VALLORN::Init::NUM_F; ++i)
		if (m_flagBoxes[i] != nullptr)
			m_flagBoxes[i]->setChecked(init.flags[i].isEnabled());
	m_lineEditInitialTemperature->setFromParameterOrClear(init.defaultInitialConditions[VALLORN::Init::DIC_DefaultTemperature], KOR::Unit("C"));
	m_lineEditInitialRelativeHumidityT->setFromParameterOrClear(init.defaultInitialConditions[VALLORN::Init::DIC_DefaultRelativeHumidity], KOR::Unit("%"));
	m_lineEditInitialRelativeHumidity->setFromParameterOrClear(init.defaultInitialConditions[VALLORN::Init::DIC_DefaultRelativeHumidity], KOR::Unit("%"));
	if (init.lambdaSelection == VALLORN::Init::LS_LambdaDesign)
		m_radioButtonLambdaDesign->setChecked(true);
	else if (init.lambdaSelection == VALLORN::Init::LS_LambdaMoistureDependent)
		m_radioButtonMoistureDependent->setChecked(true);
	else
		m_radioButtonLambdaDry->setChecked(true);
	updateHeatOnlyOptions();
	// with the salt balance the potential can be switched off (an older project may have it on),
	// not on
	QCheckBox * kirchhoff = m_flagBoxes[VALLORN::Init::F_UseKirchhoffPotential];
	const bool salt = m_groupBoxBalanceSalt->isChecked();
	// With salt on and the potential still on, the box stays active so that the user can switch it
	// off. Once a refresh finds it off, it is greyed and cannot be switched on again until salt is
	// off.
	kirchhoff->setEnabled(!salt || kirchhoff->isChecked());
	kirchhoff->setToolTip(salt ? tr("The salt balance takes the liquid flux from the liquid pressure: "
									"the Kirchhoff potential cannot be used with it.")
							   : flagDescription(VALLORN::Init::F_UseKirchhoffPotential));
	updateTimeFrame();
	for (QWidget * w : blocked)
		w->blockSignals(false);
}


void VlrSimulationModelOptions::updateTimeFrame() {
	const VALLORN::Interval & iv = project().init.interval;
	for (QWidget * w : std::initializer_list<QWidget *>{ m_lineEditStartDate, m_lineEditEndDate, m_lineEditDuration, m_comboBoxUnitDuration })
		w->blockSignals(true);
	const KOR::Time start = projectStartTime();
	m_lineEditStartDate->setText(QString::fromStdString(start.toDateTimeFormat('.')));
	const KOR::Parameter & d = iv.m_para[VALLORN::Interval::P_Duration];
	// A stored duration takes precedence; otherwise the interval works it out from its other
	// values. The end date shown is the start plus this number of seconds, so 7200 gives an end
	// two hours after the start.
	const double duration = d.m_name.empty() ? iv.duration() : d.m_value;
	KOR::Time end = start;
	end += duration;
	m_lineEditEndDate->setText(QString::fromStdString(end.toDateTimeFormat('.')));
	if (!d.m_name.empty()) {
		// A stored duration keeps the unit it was entered in. A computed one has no such unit, so
		// the branch below picks one that suits its size. The parameter made there is for display
		// and is not written to the project.
		m_lineEditDuration->setFromParameter(d);
	}
	else {
		KOR::Parameter shown;
		shown.set("Duration", duration, "s");
		m_lineEditDuration->setFromParameter(shown, KOR::Unit(KOR::Time::fittingTimeUnit(duration)));
	}
	for (QWidget * w : std::initializer_list<QWidget *>{ m_lineEditStartDate, m_lineEditEndDate, m_lineEditDuration, m_comboBoxUnitDuration })
		w->blockSignals(false);
}


void VlrSimulationModelOptions::updateOutputs() {
	const VALLORN::Outputs & o = project().outputs;
	for (QWidget * w : std::initializer_list<QWidget *>{ m_checkBoxBinaryOutputs, m_comboBoxOutputTimeUnit, m_lineEditOverHygRH, m_spinBoxOutputASCIIPrecision })
		w->blockSignals(true);
	const bool binary = o.binaryFormat.isEnabled();
	m_checkBoxBinaryOutputs->setChecked(binary);
	// The precision applies to ASCII files, so it cannot be edited while binary output is
	// selected. Its value is still shown and kept.
	m_spinBoxOutputASCIIPrecision->setEnabled(!binary);
	m_labelOutputASCIIPrecision->setEnabled(!binary);
	int idx = m_comboBoxOutputTimeUnit->findData(o.timeUnit.id());
	// A unit that is not in the list is reported and shown as "h". The signals are blocked, so the
	// project keeps its own unit until the user selects another one.
	if (idx == -1) {
		KOR::message("Invalid unit '" + o.timeUnit.name() + "' set as time unit for outputs, defaulting to 'h'.",
					 KOR::MSG_ERROR, "[VlrSimulationModelOptions::onProjectModified]", -1);
		idx = m_comboBoxOutputTimeUnit->findText("h");
	}
	m_comboBoxOutputTimeUnit->setCurrentIndex(idx);
	KOR::Parameter rhDefault;
	// Shown when the project sets no limit. It is not stored by showing it, only by an edit of the
	// field.
	rhDefault.set("MaximumHygricRH", 95, "%");
	m_lineEditOverHygRH->setFromParameterOrDefault(o.para[VALLORN::Outputs::P_MaximumHygricRH], rhDefault);
	// The spin box limits the number to its range of -1 to 15, so a stored 20 would show as 15.
	// With the signals blocked the stored number does not change.
	m_spinBoxOutputASCIIPrecision->setValue(o.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value);
	for (QWidget * w : std::initializer_list<QWidget *>{ m_checkBoxBinaryOutputs, m_comboBoxOutputTimeUnit, m_lineEditOverHygRH, m_spinBoxOutputASCIIPrecision })
		w->blockSignals(false);
}
