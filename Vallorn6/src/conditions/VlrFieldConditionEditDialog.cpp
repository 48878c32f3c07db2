/*
 * Edits one field condition in a modal dialog that has one stacked page per condition type. edit()
 * fills the widgets from the caller's condition, runs the dialog and, once accept() has passed the
 * input, has storeInput() build a fresh condition that replaces the old one. The index of the type
 * combo box is at the same time the enum value and the page number, and setAlternative(),
 * checkPage() and storeInput() all switch on it. A parameter with an empty name counts as not
 * given, both when reading and when writing.
 */
#include "VlrFieldConditionEditDialog.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <KOR_Unit.h>

#include <VALLORN_FieldCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrCCSelectorWidget.h"
#include "VlrFieldConditionEditForm.h"
#include "VlrOpenHelp.h"
#include "VlrProjectHandler.h"
#include "VlrScheduleChooser.h"
#include "VlrSettings.h"
#include "VlrKeywordText.h"

using VALLORN::ClimateCond;
using VALLORN::FieldCond;
using VALLORN::KeywordList;

namespace {

const char * const TYPE_CATEGORY = "FieldCond::condition_t";
const char * const PARA_CATEGORY = "FieldCond::para_t";
const char * const FLAG_CATEGORY = "FieldCond::flag_t";
const char * const INTPARA_CATEGORY = "FieldCond::intpara_t";
// Upper bound for the number fields that have no practical limit; its negative serves as the lower
// bound of the limit temperature.
const double MAX = std::numeric_limits<double>::max();

const VALLORN::Project & project() {
	return VlrProjectHandler::instance().project();
}

/*! The stored value in the display unit, else the default (also for a unit that does not convert). */
double storedOr(const FieldCond & c, FieldCond::para_t p, const char * unit, double defaultValue) {
	// An empty name marks a parameter that was never given, so its numeric value must not be
	// shown.
	if (c.m_para[p].m_name.empty())
		return defaultValue;
	try {
		return c.m_para[p].get_value(KOR::Unit(unit));
	}
	catch (...) {
		return defaultValue;
	}
}

// Leaves the field blank when the parameter is not given, unlike storedOr(), which offers a
// default. A stored value whose unit does not convert appears as 0, not as blank.
void showOrClear(Wendle::ValidatingLineEdit * e, const FieldCond & c, FieldCond::para_t p, const char * unit) {
	if (c.m_para[p].m_name.empty())
		e->setText(QString());
	else
		e->setValue(storedOr(c, p, unit, 0));
}

// The keyword becomes the name of the parameter, and that non-empty name is what later makes
// storedOr() and showOrClear() treat it as given. The unit has to agree with the one used for
// reading the same parameter, because the number comes straight from the input field.
void writePara(FieldCond & c, FieldCond::para_t p, double value, const char * unit) {
	c.m_para[p] = KOR::Parameter(KeywordList::Keyword(PARA_CATEGORY, p), value, KOR::Unit(unit));
}

void writeFlag(FieldCond & c, FieldCond::flag_t f, bool state) {
	c.m_flag[f].set(KeywordList::Keyword(FLAG_CATEGORY, f), state);
}

void writeFlowDirection(FieldCond & c, int value) {
	c.m_intPara[FieldCond::IP_FlowDirection].set(KeywordList::Keyword(INTPARA_CATEGORY, FieldCond::IP_FlowDirection), value);
}

/*! The stored flow direction, -1 when none is stored. */
int storedFlowDirection(const FieldCond & c) {
	const KOR::IntegerParameter & p = c.m_intPara[FieldCond::IP_FlowDirection];
	return p.m_name.empty() ? -1 : p.m_value;
}

/*! Radio-button directions: 0 or 1 (or none) X, 2 or 3 Y, every other value Z. */
void checkDirection(int direction, QRadioButton * x, QRadioButton * y, QRadioButton * z) {
	// The six directions form three pairs, one per axis. A stored 3 checks Y and a stored 5 checks
	// Z; -1, meaning none stored, falls into the first branch and checks X.
	if (direction < 2)
		x->setChecked(true);
	else if (direction < 4)
		y->setChecked(true);
	else
		z->setChecked(true);
}

// Counterpart of checkDirection(): gives the even value of each pair, 0 for X, 2 for Y and 4 for
// Z. X needs no argument because it is what remains when neither of the others is checked. The
// buttons hold only the axis, so a stored 3 comes back as 2.
int directionOf(const QRadioButton * y, const QRadioButton * z) {
	return z->isChecked() ? 4 : y->isChecked() ? 2 : 0;
}

void selectFlowDirection(QComboBox * combo, int direction) {
	// Clamps to the six directions the combo boxes offer: -1 (none stored) gives 0 and 7 would
	// give 5. The item is looked up by its data, not by its position, so the range here must match
	// the data values added in the constructor.
	const int d = std::min(5, std::max(0, direction < 0 ? 0 : direction));
	combo->setCurrentIndex(combo->findData(d));
}

// Tells whether an interface can supply rain to a rain source. An engineering outdoor interface
// does so through its standard rain flag; a detailed one needs at least one referenced boundary
// condition of the wind driven rain type. Other interface types are turned down. References are
// resolved by name, and a name without a match in the project simply contributes nothing.
bool isRainInterface(const VALLORN::Interface & i) {
	if (i.m_type == VALLORN::Interface::IT_EngineeringOutdoor)
		return i.m_flag[VALLORN::Interface::F_UseStandardRain].isEnabled();
	if (i.m_type != VALLORN::Interface::IT_Detailed)
		return false;
	for (const std::string & ref : i.m_bcReferences)
		for (const VALLORN::BoundaryCond & bc : project().conditions.boundaryConditions)
			if (bc.m_name == ref && bc.m_type == VALLORN::BoundaryCond::C_WindDrivenRain)
				return true;
	return false;
}

} // namespace


// Prepares what does not depend on a particular condition: the type list, the climate rows of the
// selector widgets, the direction lists, number ranges and defaults. Lists that depend on the
// project, such as sensors, rain interfaces and schedules, are filled anew in each edit() call,
// since the project can change between two calls.
VlrFieldConditionEditDialog::VlrFieldConditionEditDialog(QWidget * parent) :
	VlrBasicEditDialog(parent),
	m_ui(new VlrFieldConditionEditForm)
{
	m_ui->setupUi(this);
	m_ui->stackedWidget->setContentsMargins(0, 0, 0, 0);
	for (int i = 0; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->comboBoxType->blockSignals(true);
	// Items are added in enum order because the position is later cast back to
	// FieldCond::condition_t and also selects the page. Sorting or skipping an entry would break
	// both.
	for (int i = 0; i < FieldCond::NUM_C; ++i)
		VlrKeywordText::addItem(m_ui->comboBoxType, TYPE_CATEGORY, i);
	m_ui->comboBoxType->blockSignals(false);

	VlrFieldConditionEditForm & u = *m_ui;
	u.widgetCCSelectEnergySource->addClimateCondition(ClimateCond::C_EnergySource);
	u.widgetCCSelectEnergySource->addClimateCondition(ClimateCond::C_Power);
	u.widgetCCSelectMoistureSource->addClimateCondition(ClimateCond::C_WaterSource);
	u.widgetCCSelectMoistureSource->addClimateCondition(ClimateCond::C_MassFlowRate);
	for (int cc : { ClimateCond::C_FluidChangeRate, ClimateCond::C_FluidFlowRate, ClimateCond::C_Temperature,
					ClimateCond::C_RelativeHumidity, ClimateCond::C_VOCDensity })
		u.widgetCCSelectAirChange->addClimateCondition(cc);
	u.widgetCCSelectWTAConvection->addClimateCondition(ClimateCond::C_Temperature, tr("Indoor air temperature"));
	u.widgetCCSelectWTAConvection->addClimateCondition(ClimateCond::C_RelativeHumidity, tr("Indoor relative humidity"));
	u.widgetCCSelectWTAConvection->addAdditionalClimateCondition(FieldCond::AC_AmbientTemperature, tr("Outdoor air temperature"));
	u.widgetCCSelectGroundWaterFlow->addClimateCondition(ClimateCond::C_Temperature, tr("Inlet temperature"));
	u.widgetCCSelectGroundWaterFlow->addClimateCondition(ClimateCond::C_Velocity, tr("Fluid velocity w.r.t. porous media"));
	u.widgetCCSelectVOCSource->addClimateCondition(ClimateCond::C_VOCSource);
	u.widgetCCSelectHeatExchangerTemperature->addClimateCondition(ClimateCond::C_Temperature);
	u.widgetCCSelectVolumeAbsorptionShortwaveRadiation->addClimateCondition(ClimateCond::C_SWRadiationImposed);
	// Where two rows are alternatives, one starts enabled and the other disabled, in line with the
	// density and rate choices; edit() sets the states again from the condition.
	u.widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_EnergySource, true);
	u.widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_Power, false);
	u.widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_WaterSource, true);
	u.widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_MassFlowRate, false);
	u.widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidChangeRate, true);
	u.widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidFlowRate, false);
	u.widgetCCSelectVolumeAbsorptionShortwaveRadiation->setClimateConditionEnabled(ClimateCond::C_SWRadiationImposed, true);

	// QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up. The
	// position in this array is the stored flow direction, so the order must stay as it is: "Top
	// to bottom" is 2, for instance, in the Y pair that checkDirection() expects.
	const char * const DIRECTIONS[] = { QT_TR_NOOP("Right to left"), QT_TR_NOOP("Left to right"), QT_TR_NOOP("Top to bottom"),
										QT_TR_NOOP("Bottom to top"), QT_TR_NOOP("Front to back"), QT_TR_NOOP("Back to front") };
	for (int d = 0; d < 6; ++d) {
		u.comboBoxGroundWaterFlowDirections->addItem(tr(DIRECTIONS[d]), d);
		u.comboBoxVolumeAbsorptionFlowDirections->addItem(tr(DIRECTIONS[d]), d);
	}
	u.radioButton_RainSourceXDirection->setChecked(true);

	// One slot serves all eight selectors and finds out through sender() which of them reported
	// the change.
	for (VlrCCSelectorWidget * s : { u.widgetCCSelectEnergySource, u.widgetCCSelectMoistureSource, u.widgetCCSelectAirChange,
									 u.widgetCCSelectWTAConvection, u.widgetCCSelectGroundWaterFlow, u.widgetCCSelectVOCSource,
									 u.widgetCCSelectHeatExchangerTemperature, u.widgetCCSelectVolumeAbsorptionShortwaveRadiation })
		connect(s, &VlrCCSelectorWidget::climateConditionEdited, this, &VlrFieldConditionEditDialog::onClimateConditionEdited);
	connect(u.widgetCCSelectWTAConvection, &VlrCCSelectorWidget::additionalClimateConditionEdited,
			this, &VlrFieldConditionEditDialog::onAdditionalClimateConditionEdited);

	const QString between01 = tr("Value must be between 0 and 1.");
	const QString positive = tr("A positive numeric value is required.");
	u.lineEditEnergySourceLimitT->setup(-MAX, MAX, tr("A valid number must be given."), false, false);
	u.lineEditEnergySourceLimitDeltaT->setup(0, MAX, tr("A valid positive number must be given."), true, false);
	u.lineEditMoistureSourceDefaultMinimum->setup(0, 1, between01, false, true);
	u.lineEditMoistureSourceDefaultMaximum->setup(0, 1, between01, false, true);
	for (Wendle::ValidatingLineEdit * e : { u.lineEdit_LeftEmissionCoefficient, u.lineEdit_RightEmissionCoefficient,
											u.lineEdit_BottomEmissionCoefficient, u.lineEdit_TopEmissionCoefficient,
											u.lineEdit_BackEmissionCoefficient, u.lineEdit_FrontEmissionCoefficient })
		e->setup(0, 1, between01, true, true);
	for (Wendle::ValidatingLineEdit * e : { u.lineEdit_WTAConvectionBuildingHeight, u.lineEdit_WTAConvectionMechPressure,
											u.lineEdit_WTAConvectionKCL })
		e->setup(0, MAX, positive, true, false);
	u.lineEditRainSourceFraction->setup(0, 1, between01, true, true);
	// The defaults set from here on are repeated as fallbacks in edit() and, for the most part of
	// the pages, in on_comboBoxType_currentIndexChanged(). A changed default has to be changed in
	// all of these places, or the page would show another value after the type is switched.
	u.lineEditRainSourceFraction->setValue(0.01);
	u.lineEditHeatExchangerTransferCoefficient->setup(0, 1e30, tr("Value must be higher than 0"), true, true);
	u.lineEditHeatExchangerTransferCoefficient->setValue(200);
	u.lineEditWaterConvectionDampingFactor->setup(0, 1, between01, true, true);
	u.lineEditWaterConvectionDampingFactor->setValue(0.02);
	u.lineEditWaterConvectionPhysicalHeight->setup(0, MAX, positive, true, false);
	u.lineEditWaterConvectionPhysicalHeight->setValue(0.05);
	u.lineEditVolumeAbsorptionSurfaceReflection->setup(0, 1, between01, true, true);
	u.lineEditVolumeAbsorptionSurfaceReflection->setValue(0.06);
	u.lineEditVolumeAbsorptionExtinction->setup(0, MAX, positive, true, false);
	u.lineEditVolumeAbsorptionExtinction->setValue(1);
	u.lineEditVolumeAbsorptionExtinction2->setup(0, MAX, positive, true, false);
	u.lineEditVolumeAbsorptionExtinction2->setValue(1);
	u.lineEditVolumeAbsorptionExtinction2Weight->setup(0, 1, between01, true, true);
	u.lineEditVolumeAbsorptionExtinction2Weight->setValue(0);
	m_scheduleChooser = new VlrScheduleChooser(m_ui->comboBoxSchedule, m_ui->pushButtonEditSchedule, this);
	// Connects the on_<object>_<signal> slots by the object names of the child widgets, so it has
	// to run after setupUi() has created them. Renaming a widget or such a slot breaks its
	// connection without a compile error.
	QMetaObject::connectSlotsByName(this);
}


VlrFieldConditionEditDialog::~VlrFieldConditionEditDialog() {
	delete m_ui;
}


// Keeps a pointer to the caller's condition while the dialog is open, so the reference must stay
// valid until the call returns. The slots read stored values through it when the user switches the
// type, and nothing in this class writes to it before the dialog is accepted. The fields of nearly
// all pages are filled, not just those of the current type, so that a switch finds them prepared.
bool VlrFieldConditionEditDialog::edit(FieldCond & condition, int index) {
	VlrFieldConditionEditForm & u = *m_ui;
	m_fieldCond = &condition;
	// Remembered apart from the name field, which the user may change; onClimateConditionEdited()
	// needs the name under which the condition is listed in the project.
	m_filledName = condition.m_name;
	m_index = index;
	u.lineEditName->setText(QString::fromStdString(condition.m_name));
	// A type outside the enum, as in a condition that has none yet, starts on the first page.
	const int type = condition.m_type >= FieldCond::NUM_C ? 0 : int(condition.m_type);
	// The combo box emits nothing when the index equals that of the previous edit() call, yet the
	// page must be filled for the new condition. So the signal is suppressed and the slot called
	// by hand, which runs it exactly once in either case. The index must be set first, because
	// setAlternative() reads it from the combo box.
	u.comboBoxType->blockSignals(true);
	u.comboBoxType->setCurrentIndex(type);
	u.comboBoxType->blockSignals(false);
	on_comboBoxType_currentIndexChanged(type);

	m_scheduleChooser->fill(condition.m_scheduleName);

	// energy source
	const bool power = condition.isFlagOn(FieldCond::F_UseSource);
	// The same flag, F_UseSource, selects power over density for an energy source and mass flow
	// over density for a moisture source, which is why power is used again for the moisture rows
	// below.
	u.radioButtonEnergySourcePower->setChecked(power);
	u.radioButtonEnergySourceDensity->setChecked(!power);
	u.widgetCCSelectEnergySource->setClimateConditionName(ClimateCond::C_EnergySource, condition.m_ccReferences[ClimateCond::C_EnergySource]);
	u.widgetCCSelectEnergySource->setClimateConditionName(ClimateCond::C_Power, condition.m_ccReferences[ClimateCond::C_Power]);
	u.widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_EnergySource, !power);
	u.widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_Power, power);
	// Clearing and refilling moves the current index several times. The slot takes any index other
	// than 0 as a chosen sensor, including the -1 of an emptied list, so it is kept out until the
	// final index is known.
	u.comboBoxEneSourceSensorTemperature->blockSignals(true);
	u.comboBoxEneSourceSensorTemperature->clear();
	// This entry must stay at index 0: the slot, checkPage() and storeInput() all recognise "no
	// limit" by that index.
	u.comboBoxEneSourceSensorTemperature->addItem(tr("No limit on energy source"));
	int sensor = 0;
	for (const VALLORN::OutputFile & o : project().outputs.files)
		if (o.m_quantity == "Temperature") {
			// Only temperature outputs are offered, so the index in the combo box differs from
			// that in the project. With the outputs T1 (temperature), RH (another quantity) and T2
			// (temperature) the list is: no limit, T1, T2. A reference to T2 gives sensor = 2; a
			// reference that is not found leaves it at 0, no limit.
			u.comboBoxEneSourceSensorTemperature->addItem(QString::fromStdString(o.m_name));
			if (o.m_name == condition.m_sensorOutputReference)
				sensor = u.comboBoxEneSourceSensorTemperature->count() - 1;
		}
	u.comboBoxEneSourceSensorTemperature->setCurrentIndex(sensor);
	u.comboBoxEneSourceSensorTemperature->blockSignals(false);
	on_comboBoxEneSourceSensorTemperature_currentIndexChanged(sensor);
	// Blank rather than a default when not given, so that a user who picks a sensor has to enter
	// the limits.
	showOrClear(u.lineEditEnergySourceLimitT, condition, FieldCond::P_LimitT, "C");
	showOrClear(u.lineEditEnergySourceLimitDeltaT, condition, FieldCond::P_LimitDeltaT, "K");

	// moisture source
	updateMoistureSourceInputs();
	u.widgetCCSelectMoistureSource->setClimateConditionName(ClimateCond::C_WaterSource, condition.m_ccReferences[ClimateCond::C_WaterSource]);
	u.widgetCCSelectMoistureSource->setClimateConditionName(ClimateCond::C_MassFlowRate, condition.m_ccReferences[ClimateCond::C_MassFlowRate]);
	u.widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_WaterSource, !power);
	u.widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_MassFlowRate, power);

	// air change
	const bool flowRate = condition.isFlagOn(FieldCond::F_UseFlowRate);
	u.radioButtonAirVolumeFlow->setChecked(flowRate);
	u.radioButtonAirChangeRate->setChecked(!flowRate);
	// The references are indexed by climate type, not by page. The temperature reference therefore
	// also appears on the leakage, ground water and heat exchanger pages, and stays in view when
	// the user switches between these types.
	for (int cc : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_VOCDensity,
					ClimateCond::C_FluidChangeRate, ClimateCond::C_FluidFlowRate })
		u.widgetCCSelectAirChange->setClimateConditionName(cc, condition.m_ccReferences[cc]);
	u.widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidChangeRate, !flowRate);
	u.widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidFlowRate, flowRate);

	// leakage convection, ground water, VOC
	for (int cc : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity })
		u.widgetCCSelectWTAConvection->setClimateConditionName(cc, condition.m_ccReferences[cc]);
	u.widgetCCSelectWTAConvection->setAdditionalClimateConditionName(
		FieldCond::AC_AmbientTemperature, condition.m_additionalCCReferences[FieldCond::AC_AmbientTemperature]);
	for (int cc : { ClimateCond::C_Temperature, ClimateCond::C_Velocity })
		u.widgetCCSelectGroundWaterFlow->setClimateConditionName(cc, condition.m_ccReferences[cc]);
	u.widgetCCSelectVOCSource->setClimateConditionName(ClimateCond::C_VOCSource, condition.m_ccReferences[ClimateCond::C_VOCSource]);

	// rain
	u.lineEditRainSourceFraction->setValue(storedOr(condition, FieldCond::P_RainFraction, "---", 0.01));
	// Rebuilt from the project's interfaces for each call, with signals blocked as for the
	// sensors. When the stored reference matches none of the listed interfaces, the first one is
	// preselected.
	u.comboBoxRainSourceInterface->blockSignals(true);
	u.comboBoxRainSourceInterface->clear();
	const std::vector<VALLORN::Interface> & interfaces = project().conditions.interfaces;
	int rain = 0;
	for (unsigned int i = 0; i < interfaces.size(); ++i)
		if (isRainInterface(interfaces[i])) {
			u.comboBoxRainSourceInterface->addItem(QString::fromStdString(interfaces[i].m_name), int(i));
			if (interfaces[i].m_name == condition.m_otherInterfaceReference)
				rain = u.comboBoxRainSourceInterface->count() - 1;
		}
	// Without a suitable interface the list stays empty and so does its current text, which is
	// what checkPage() tests before it accepts a rain source.
	if (u.comboBoxRainSourceInterface->count() > 0)
		u.comboBoxRainSourceInterface->setCurrentIndex(rain);
	u.comboBoxRainSourceInterface->blockSignals(false);

	// heat exchanger, water convection, volume absorption
	u.widgetCCSelectHeatExchangerTemperature->setClimateConditionName(ClimateCond::C_Temperature,
																	   condition.m_ccReferences[ClimateCond::C_Temperature]);
	u.lineEditHeatExchangerTransferCoefficient->setValue(storedOr(condition, FieldCond::P_HeatTransferCoefficient, "W/K", 200));
	u.lineEditWaterConvectionDampingFactor->setValue(storedOr(condition, FieldCond::P_Damping, "---", 0.02));
	u.lineEditWaterConvectionPhysicalHeight->setValue(storedOr(condition, FieldCond::P_PhysicalHeight, "m", 0.05));
	u.widgetCCSelectVolumeAbsorptionShortwaveRadiation->setClimateConditionName(
		ClimateCond::C_SWRadiationImposed, condition.m_ccReferences[ClimateCond::C_SWRadiationImposed]);
	u.lineEditVolumeAbsorptionSurfaceReflection->setValue(storedOr(condition, FieldCond::P_Reflection, "---", 0.06));
	u.lineEditVolumeAbsorptionExtinction->setValue(storedOr(condition, FieldCond::P_Extinction, "1/m", 1));
	u.lineEditVolumeAbsorptionExtinction2->setValue(storedOr(condition, FieldCond::P_Extinction2, "1/m", 1));
	u.lineEditVolumeAbsorptionExtinction2Weight->setValue(storedOr(condition, FieldCond::P_Extinction2Weight, "---", 0));

	u.lineEditName->setFocus();
	// Returns only when the dialog closes. Accepted is reached through accept(), so the input has
	// passed checkPage() by then.
	if (exec() != QDialog::Accepted)
		return false;
	// Starting from an empty condition drops whatever belonged to the former type. If an energy
	// source becomes a VOC source, its limits and sensor reference are gone, because storeInput()
	// writes just the data of the chosen type.
	FieldCond result;
	storeInput(result);
	condition = result;
	return true;
}


// Selects the second (true) or first (false) of the two input variants of the current page.
// setChecked() does not emit clicked(), so the matching slot is called by hand to enable the right
// climate row. Both buttons are set, as an exclusive button does not give up its check mark by
// setChecked(false) alone; the other one has to be checked.
void VlrFieldConditionEditDialog::setAlternative(bool second) {
	VlrFieldConditionEditForm & u = *m_ui;
	switch (u.comboBoxType->currentIndex()) {
		case FieldCond::C_EnergySource:
			u.radioButtonEnergySourcePower->setChecked(second);
			u.radioButtonEnergySourceDensity->setChecked(!second);
			on_radioButtonEnergySourcePower_clicked(second);
			break;
		case FieldCond::C_WaterSource:
			u.radioButtonMoistureMassFlow->setChecked(second);
			u.radioButtonMoistureSourceDensity->setChecked(!second);
			on_radioButtonMoistureMassFlow_clicked(second);
			break;
		case FieldCond::C_AirChange:
			u.radioButtonAirVolumeFlow->setChecked(second);
			u.radioButtonAirChangeRate->setChecked(!second);
			on_radioButtonAirVolumeFlow_clicked(second);
			break;
		default:
			break;
	}
}


// Shows the page of the type and refills it from the stored condition. Since edit() leaves that
// condition alone until the dialog is accepted, numbers typed on most pages go back to the stored
// or default values when the user leaves the type and returns to it. Does nothing while no
// condition has been handed over, or for the index -1 of an empty list.
void VlrFieldConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0 || m_fieldCond == nullptr)
		return;
	VlrFieldConditionEditForm & u = *m_ui;
	const FieldCond & c = *m_fieldCond;
	u.stackedWidget->setCurrentIndex(index);
	// The leakage page is the one with a help page of its own; on_buttonBox_clicked() makes the
	// same test.
	u.buttonBox->button(QDialogButtonBox::Help)->setEnabled(index == FieldCond::C_ConvectiveSource);
	switch (index) {
		case FieldCond::C_EnergySource:
		case FieldCond::C_WaterSource:
			if (index == FieldCond::C_WaterSource)
				updateMoistureSourceInputs();
			setAlternative(c.isFlagOn(FieldCond::F_UseSource));
			break;
		case FieldCond::C_LongWaveRadiation:
			updateLongWaveRadiationInputs();
			break;
		case FieldCond::C_AirChange:
			setAlternative(c.isFlagOn(FieldCond::F_UseFlowRate));
			break;
		case FieldCond::C_ConvectiveSource:
			// These three numbers and the axis are filled here and not in edit(), so the page
			// depends on this slot having run for the type. Their fallbacks are 3 m, 0 Pa and
			// 0.007.
			u.lineEdit_WTAConvectionBuildingHeight->setValue(storedOr(c, FieldCond::P_ConvectiveSourceHeight, "m", 3));
			u.lineEdit_WTAConvectionMechPressure->setValue(storedOr(c, FieldCond::P_ConvectiveSourcePressure, "Pa", 0));
			u.lineEdit_WTAConvectionKCL->setValue(storedOr(c, FieldCond::P_ConvectiveSourcekCL, "m3/m2hPa", 0.007));
			checkDirection(storedFlowDirection(c), u.radioButton_WTAConvXDirection, u.radioButton_WTAConvYDirection,
						   u.radioButton_WTAConvZDirection);
			break;
		case FieldCond::C_GroundWaterFlow:
			// As on the leakage page, the direction is set here alone; edit() gets it by calling
			// this slot.
			selectFlowDirection(u.comboBoxGroundWaterFlowDirections, storedFlowDirection(c));
			break;
		case FieldCond::C_VolumeAbsorption:
			selectFlowDirection(u.comboBoxVolumeAbsorptionFlowDirections, storedFlowDirection(c));
			u.lineEditVolumeAbsorptionSurfaceReflection->setValue(storedOr(c, FieldCond::P_Reflection, "---", 0.06));
			u.lineEditVolumeAbsorptionExtinction->setValue(storedOr(c, FieldCond::P_Extinction, "1/m", 1));
			u.lineEditVolumeAbsorptionExtinction2->setValue(storedOr(c, FieldCond::P_Extinction2, "1/m", 1));
			u.lineEditVolumeAbsorptionExtinction2Weight->setValue(storedOr(c, FieldCond::P_Extinction2Weight, "---", 0));
			break;
		case FieldCond::C_RainSource:
			checkDirection(storedFlowDirection(c), u.radioButton_RainSourceXDirection, u.radioButton_RainSourceYDirection,
						   u.radioButton_RainSourceZDirection);
			u.lineEditRainSourceFraction->setValue(storedOr(c, FieldCond::P_RainFraction, "---", 0.01));
			break;
		case FieldCond::C_HeatExchanger:
			u.lineEditHeatExchangerTransferCoefficient->setValue(storedOr(c, FieldCond::P_HeatTransferCoefficient, "W/K", 200));
			break;
		case FieldCond::C_WaterConvection:
			u.lineEditWaterConvectionDampingFactor->setValue(storedOr(c, FieldCond::P_Damping, "---", 0.02));
			u.lineEditWaterConvectionPhysicalHeight->setValue(storedOr(c, FieldCond::P_PhysicalHeight, "m", 0.05));
			break;
		default:
			break;
	}
}


// Requires m_fieldCond to be set: edit() assigns it before its calls, and the type slot returns
// early without it. Shows the stored variant of the source and the two optional moisture limits.
void VlrFieldConditionEditDialog::updateMoistureSourceInputs() {
	VlrFieldConditionEditForm & u = *m_ui;
	const FieldCond & c = *m_fieldCond;
	const bool massFlow = c.isFlagOn(FieldCond::F_UseSource);
	u.radioButtonMoistureMassFlow->setChecked(massFlow);
	u.radioButtonMoistureSourceDensity->setChecked(!massFlow);
	on_radioButtonMoistureMassFlow_clicked(massFlow);
	// Ties each limit to the widgets that show it, so that both limits go through the same steps.
	struct Limit { FieldCond::para_t para; QCheckBox * box; Wendle::ValidatingLineEdit * edit; QLabel * label; };
	for (const Limit & l : { Limit{ FieldCond::P_MinWaterContent, u.checkBoxMoistureSourceDefaultMinimum,
									u.lineEditMoistureSourceDefaultMinimum, u.labelUserDefinedMinimum },
							 Limit{ FieldCond::P_MaxWaterContent, u.checkBoxMoistureSourceDefaultMaximum,
									u.lineEditMoistureSourceDefaultMaximum, u.labelUserDefinedMaximum } }) {
		// The box means "use the default", so it is checked exactly when no limit is stored. With
		// a stored minimum of 0.1 the box is cleared and the field enabled and set to 0.1.
		const bool given = !c.m_para[l.para].m_name.empty();
		l.box->setChecked(!given);
		l.edit->setEnabled(given);
		l.label->setEnabled(given);
		// Without a stored limit the field keeps its former text. This has no effect on the
		// result, as storeInput() skips the field while the box is checked.
		if (given)
			l.edit->setValue(storedOr(c, l.para, "m3/m3", 0));
	}
}


// Shows for each axis whether radiation is on and, if so, the emission coefficients of its two
// faces. Like the moisture variant it requires m_fieldCond to be set.
void VlrFieldConditionEditDialog::updateLongWaveRadiationInputs() {
	VlrFieldConditionEditForm & u = *m_ui;
	const FieldCond & c = *m_fieldCond;
	struct Direction {
		FieldCond::flag_t flag; QCheckBox * box; QLabel * l1; Wendle::ValidatingLineEdit * e1; FieldCond::para_t p1;
		QLabel * l2; Wendle::ValidatingLineEdit * e2; FieldCond::para_t p2;
	};
	// X goes with left and right, Y with bottom and top, Z with back and front. storeInput() has
	// its own table with the same pairing; the two must agree, or a coefficient would return on
	// another face.
	const Direction directions[] = {
		{ FieldCond::F_LongWaveRadiationX, u.checkBox_XDirection, u.labelCaptionLeftEmission, u.lineEdit_LeftEmissionCoefficient,
		  FieldCond::P_LeftEmissionCoefficient, u.labelCaptionRightEmission, u.lineEdit_RightEmissionCoefficient,
		  FieldCond::P_RightEmissionCoefficient },
		{ FieldCond::F_LongWaveRadiationY, u.checkBox_YDirection, u.labelCaptionBottomEmission, u.lineEdit_BottomEmissionCoefficient,
		  FieldCond::P_BottomEmissionCoefficient, u.labelCaptionTopEmission, u.lineEdit_TopEmissionCoefficient,
		  FieldCond::P_TopEmissionCoefficient },
		{ FieldCond::F_LongWaveRadiationZ, u.checkBox_ZDirection, u.labelCaptionBackEmission, u.lineEdit_BackEmissionCoefficient,
		  FieldCond::P_BackEmissionCoefficient, u.labelCaptionFrontEmission, u.lineEdit_FrontEmissionCoefficient,
		  FieldCond::P_FrontEmissionCoefficient },
	};
	for (const Direction & d : directions) {
		// setChecked() does not trigger the clicked() slots of the boxes, so labels and fields are
		// enabled here by hand.
		const bool on = c.isFlagOn(d.flag);
		d.box->setChecked(on);
		for (QWidget * w : std::initializer_list<QWidget *>{ d.l1, d.l2 })
			w->setEnabled(on);
		d.e1->setEnabled(on);
		d.e2->setEnabled(on);
		// For an axis that is off the fields are left as they are; they are disabled, and neither
		// checked nor stored.
		if (on) {
			showOrClear(d.e1, c, d.p1, "-");
			showOrClear(d.e2, c, d.p2, "-");
		}
	}
}


// Exactly one of the two rows is enabled at a time. The slot of the power button calls this one
// with the opposite value, so the pairing is kept in one place.
void VlrFieldConditionEditDialog::on_radioButtonEnergySourceDensity_clicked(bool checked) {
	m_ui->widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_EnergySource, checked);
	m_ui->widgetCCSelectEnergySource->setClimateConditionEnabled(ClimateCond::C_Power, !checked);
}


void VlrFieldConditionEditDialog::on_radioButtonEnergySourcePower_clicked(bool checked) {
	on_radioButtonEnergySourceDensity_clicked(!checked);
}


// Same scheme as for the energy source: true enables the density row and disables the mass flow
// row, false does the reverse.
void VlrFieldConditionEditDialog::on_radioButtonMoistureSourceDensity_clicked(bool checked) {
	m_ui->widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_WaterSource, checked);
	m_ui->widgetCCSelectMoistureSource->setClimateConditionEnabled(ClimateCond::C_MassFlowRate, !checked);
}


void VlrFieldConditionEditDialog::on_radioButtonMoistureMassFlow_clicked(bool checked) {
	on_radioButtonMoistureSourceDensity_clicked(!checked);
}


// True enables the change rate and disables the flow rate. Temperature, humidity and VOC density
// are needed with either variant and are not touched.
void VlrFieldConditionEditDialog::on_radioButtonAirChangeRate_clicked(bool checked) {
	m_ui->widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidChangeRate, checked);
	m_ui->widgetCCSelectAirChange->setClimateConditionEnabled(ClimateCond::C_FluidFlowRate, !checked);
}


void VlrFieldConditionEditDialog::on_radioButtonAirVolumeFlow_clicked(bool checked) {
	on_radioButtonAirChangeRate_clicked(!checked);
}


void VlrFieldConditionEditDialog::on_checkBox_XDirection_clicked(bool checked) {
	// The list type is spelled out because labels and line edits have different pointer types,
	// from which a plain braced list could not deduce a common one.
	for (QWidget * w : std::initializer_list<QWidget *>{ m_ui->labelCaptionLeftEmission, m_ui->lineEdit_LeftEmissionCoefficient,
														 m_ui->labelCaptionRightEmission, m_ui->lineEdit_RightEmissionCoefficient })
		w->setEnabled(checked);
}


void VlrFieldConditionEditDialog::on_checkBox_YDirection_clicked(bool checked) {
	for (QWidget * w : std::initializer_list<QWidget *>{ m_ui->labelCaptionBottomEmission, m_ui->lineEdit_BottomEmissionCoefficient,
														 m_ui->labelCaptionTopEmission, m_ui->lineEdit_TopEmissionCoefficient })
		w->setEnabled(checked);
}


void VlrFieldConditionEditDialog::on_checkBox_ZDirection_clicked(bool checked) {
	for (QWidget * w : std::initializer_list<QWidget *>{ m_ui->labelCaptionBackEmission, m_ui->lineEdit_BackEmissionCoefficient,
														 m_ui->labelCaptionFrontEmission, m_ui->lineEdit_FrontEmissionCoefficient })
		w->setEnabled(checked);
}


// A checked box stands for the default, so the field is enabled with the opposite state. The text
// stays in place and is available again when the box is cleared.
void VlrFieldConditionEditDialog::on_checkBoxMoistureSourceDefaultMinimum_clicked(bool checked) {
	m_ui->lineEditMoistureSourceDefaultMinimum->setEnabled(!checked);
	m_ui->labelUserDefinedMinimum->setEnabled(!checked);
}


void VlrFieldConditionEditDialog::on_checkBoxMoistureSourceDefaultMaximum_clicked(bool checked) {
	m_ui->lineEditMoistureSourceDefaultMaximum->setEnabled(!checked);
	m_ui->labelUserDefinedMaximum->setEnabled(!checked);
}


// Index 0 is the "no limit" entry; both limits make sense only with a sensor to watch. edit() also
// calls this by hand after filling the list.
void VlrFieldConditionEditDialog::on_comboBoxEneSourceSensorTemperature_currentIndexChanged(int index) {
	const bool on = index != 0;
	m_ui->lineEditEnergySourceLimitT->setEnabled(on);
	m_ui->lineEditEnergySourceLimitDeltaT->setEnabled(on);
	m_ui->labelEditEnergySourceLimitT->setEnabled(on);
	m_ui->labelEditEnergySourceLimitDeltaT->setEnabled(on);
}


void VlrFieldConditionEditDialog::on_buttonBox_clicked(QAbstractButton * button) {
	// The signal arrives for every button of the box, so the Help button has to be singled out.
	if (button == m_ui->buttonBox->button(QDialogButtonBox::Help) && m_ui->comboBoxType->currentIndex() == FieldCond::C_ConvectiveSource)
		VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpLeakageSource, QString());
}


// Refreshes the rows of the selector that sent the signal after one of its climate conditions was
// edited. The edited row takes the new name; the other rows are set again from the condition's
// references or, when the condition is not yet in the project, from the names shown in the
// selector. An example: after an edit of the temperature on the heat exchanger page, its single
// row just gets the trimmed new name.
void VlrFieldConditionEditDialog::onClimateConditionEdited(int ccType, QString newName) {
	// sender() is valid only while the slot runs through a signal; with a direct call it gives
	// null and the function returns.
	VlrCCSelectorWidget * selector = qobject_cast<VlrCCSelectorWidget *>(sender());
	if (selector == nullptr || m_fieldCond == nullptr)
		return;
	// Goes by the name the condition had when edit() began, not by the text now in the name field,
	// which may have been changed in the meantime.
	bool inProject = false;
	for (const FieldCond & f : project().conditions.fieldConditions)
		inProject = inProject || f.m_name == m_filledName;
	// A copy of the reference is changed, never the condition itself, so Cancel still leaves the
	// condition as it was.
	for (int type : selector->climateConditionTypes()) {
		std::string reference = m_fieldCond->m_ccReferences[type];
		if (type == ccType)
			reference = newName.trimmed().toStdString();
		else if (!inProject)
			selector->climateConditionName(type, reference);
		selector->setClimateConditionName(type, reference);
	}
}


void VlrFieldConditionEditDialog::onAdditionalClimateConditionEdited(int accType, QString newName) {
	VlrCCSelectorWidget * selector = qobject_cast<VlrCCSelectorWidget *>(sender());
	// The type serves as an index into the additional conditions, hence the range test before it
	// is passed on.
	if (selector == nullptr || m_fieldCond == nullptr || accType < 0 || accType >= FieldCond::NUM_AC)
		return;
	// the leakage page has the one additional-climate row
	selector->setAdditionalClimateConditionName(accType, newName.trimmed().toStdString());
}


// Reports a climate row without usable input. The callers mark the text with QT_TR_NOOP and it is
// translated here, so a plain literal passed in would not be picked up for translation.
bool VlrFieldConditionEditDialog::checkRow(VlrCCSelectorWidget * selector, int ccType, const char * what) {
	if (selector->checkClimateConditionInput(ccType))
		return true;
	QMessageBox::critical(this, tr("Input error"), tr("Climate data for %1 is missing or invalid.").arg(tr(what)), QMessageBox::Ok);
	return false;
}


// Besides the message, puts the cursor into the faulty field with its text selected, so that the
// user can type over it at once. The message follows the same QT_TR_NOOP rule as in checkRow().
bool VlrFieldConditionEditDialog::checkEdit(Wendle::ValidatingLineEdit * edit, const char * message) {
	if (edit->isValid())
		return true;
	QMessageBox::critical(this, tr("Input error"), tr(message), QMessageBox::Ok);
	edit->selectAll();
	edit->setFocus();
	return false;
}


// Closes the dialog only after name, schedule and page input have passed, in this order. Each
// failure shows one message and returns with the dialog still open, so edit() goes on waiting and
// no input is lost.
void VlrFieldConditionEditDialog::accept() {
	const QString name = m_ui->lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"), QMessageBox::Ok);
		return;
	}
	const std::vector<FieldCond> & list = project().conditions.fieldConditions;
	for (unsigned int i = 0; i < list.size(); ++i)
		if (int(i) != m_index && list[i].m_name == name.toStdString()) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()),
								  QMessageBox::Ok);
			return;
		}
	if (!m_scheduleChooser->isKnown()) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("There is no schedule with the ID name '%1' defined.").arg(m_scheduleChooser->text()),
							  QMessageBox::Ok);
		m_ui->comboBoxSchedule->setFocus();
		return;
	}
	// The base class call ends exec() in edit() with Accepted, after which storeInput() reads the
	// widgets without further tests.
	if (checkPage())
		QDialog::accept();
}


// Checks the input that storeInput() will write for the current type, and of two variants just the
// chosen one. A new stored field needs its test here as well. The tests are chained so that the
// first failure ends them and the user sees one message at a time.
bool VlrFieldConditionEditDialog::checkPage() {
	VlrFieldConditionEditForm & u = *m_ui;
	switch (u.comboBoxType->currentIndex()) {
		case FieldCond::C_EnergySource:
			if (u.radioButtonEnergySourcePower->isChecked()) {
				if (!checkRow(u.widgetCCSelectEnergySource, ClimateCond::C_Power, QT_TR_NOOP("heating power")))
					return false;
			}
			else if (!checkRow(u.widgetCCSelectEnergySource, ClimateCond::C_EnergySource, QT_TR_NOOP("energy source density")))
				return false;
			// Without a sensor the limits are not stored, so blank limit fields are no obstacle
			// then.
			if (u.comboBoxEneSourceSensorTemperature->currentIndex() != 0) {
				if (!validateLineEdit(this, u.lineEditEnergySourceLimitT)) {
					QMessageBox::critical(this, tr("Input error"), tr("Temperature limit value is invalid."), QMessageBox::Ok);
					return false;
				}
				if (!validateLineEdit(this, u.lineEditEnergySourceLimitDeltaT)) {
					QMessageBox::critical(this, tr("Input error"), tr("Delta T is invalid."), QMessageBox::Ok);
					return false;
				}
			}
			return true;
		case FieldCond::C_WaterSource:
			if (u.radioButtonMoistureMassFlow->isChecked()) {
				if (!checkRow(u.widgetCCSelectMoistureSource, ClimateCond::C_MassFlowRate, QT_TR_NOOP("mass flow rate")))
					return false;
			}
			else if (!checkRow(u.widgetCCSelectMoistureSource, ClimateCond::C_WaterSource, QT_TR_NOOP("moisture source")))
				return false;
			// A limit is tested only when its default box is cleared, the same condition under
			// which storeInput() writes it.
			if (!u.checkBoxMoistureSourceDefaultMinimum->isChecked()
				&& !checkEdit(u.lineEditMoistureSourceDefaultMinimum, QT_TR_NOOP("Invalid minimum moisture content.")))
				return false;
			return u.checkBoxMoistureSourceDefaultMaximum->isChecked()
				   || checkEdit(u.lineEditMoistureSourceDefaultMaximum, QT_TR_NOOP("Invalid maximum moisture content."));
		case FieldCond::C_LongWaveRadiation:
			// The coefficients of an axis count only while its box is checked, and then both faces
			// must be valid.
			if (u.checkBox_XDirection->isChecked()
				&& (!checkEdit(u.lineEdit_LeftEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient left."))
					|| !checkEdit(u.lineEdit_RightEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient right."))))
				return false;
			if (u.checkBox_YDirection->isChecked()
				&& (!checkEdit(u.lineEdit_BottomEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient bottom."))
					|| !checkEdit(u.lineEdit_TopEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient top."))))
				return false;
			return !u.checkBox_ZDirection->isChecked()
				   || (checkEdit(u.lineEdit_BackEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient back."))
					   && checkEdit(u.lineEdit_FrontEmissionCoefficient, QT_TR_NOOP("Invalid emission coefficient front.")));
		case FieldCond::C_AirChange:
			// The VOC density of the air is stored as well but not tested, so this row may stay
			// empty.
			if (!checkRow(u.widgetCCSelectAirChange, ClimateCond::C_Temperature, QT_TR_NOOP("temperature"))
				|| !checkRow(u.widgetCCSelectAirChange, ClimateCond::C_RelativeHumidity, QT_TR_NOOP("relative humidity")))
				return false;
			if (u.radioButtonAirChangeRate->isChecked())
				return checkRow(u.widgetCCSelectAirChange, ClimateCond::C_FluidChangeRate, QT_TR_NOOP("air change"));
			return checkRow(u.widgetCCSelectAirChange, ClimateCond::C_FluidFlowRate, QT_TR_NOOP("air flow rate"));
		case FieldCond::C_ConvectiveSource:
			if (!checkRow(u.widgetCCSelectWTAConvection, ClimateCond::C_Temperature, QT_TR_NOOP("inside temperature"))
				|| !checkRow(u.widgetCCSelectWTAConvection, ClimateCond::C_RelativeHumidity, QT_TR_NOOP("inside relative humidity")))
				return false;
			// The outdoor temperature is an additional climate condition with a check function of
			// its own, so checkRow() cannot be used and its message is repeated here.
			if (!u.widgetCCSelectWTAConvection->checkAdditionalClimateConditionInput(FieldCond::AC_AmbientTemperature)) {
				QMessageBox::critical(this, tr("Input error"), tr("Climate data for %1 is missing or invalid.").arg(tr("ambient temperature")),
									  QMessageBox::Ok);
				return false;
			}
			return checkEdit(u.lineEdit_WTAConvectionBuildingHeight, QT_TR_NOOP("Invalid value for building height."))
				   && checkEdit(u.lineEdit_WTAConvectionMechPressure, QT_TR_NOOP("Invalid value for additional pressure."))
				   && checkEdit(u.lineEdit_WTAConvectionKCL, QT_TR_NOOP("Invalid value for permeability."));
		case FieldCond::C_GroundWaterFlow:
			return checkRow(u.widgetCCSelectGroundWaterFlow, ClimateCond::C_Temperature, QT_TR_NOOP("temperature"))
				   && checkRow(u.widgetCCSelectGroundWaterFlow, ClimateCond::C_Velocity, QT_TR_NOOP("flow speed"));
		case FieldCond::C_VOCSource:
			return checkRow(u.widgetCCSelectVOCSource, ClimateCond::C_VOCSource, QT_TR_NOOP("VOC source density"));
		case FieldCond::C_RainSource:
			// The text is empty when the project has no interface that passes isRainInterface().
			if (u.comboBoxRainSourceInterface->currentText().isEmpty()) {
				QMessageBox::critical(this, tr("Input error"), tr("Interface for rain is missing or invalid."), QMessageBox::Ok);
				return false;
			}
			return checkEdit(u.lineEditRainSourceFraction, QT_TR_NOOP("Invalid value for fraction."));
		case FieldCond::C_HeatExchanger:
			return checkRow(u.widgetCCSelectHeatExchangerTemperature, ClimateCond::C_Temperature, QT_TR_NOOP("temperature"))
				   && checkEdit(u.lineEditHeatExchangerTransferCoefficient, QT_TR_NOOP("Invalid value for transfer coefficient."));
		case FieldCond::C_WaterConvection:
			return checkEdit(u.lineEditWaterConvectionDampingFactor, QT_TR_NOOP("Invalid value for damping factor."))
				   && checkEdit(u.lineEditWaterConvectionPhysicalHeight, QT_TR_NOOP("Invalid value for physical height."));
		case FieldCond::C_VolumeAbsorption:
			return checkRow(u.widgetCCSelectVolumeAbsorptionShortwaveRadiation, ClimateCond::C_SWRadiationImposed,
							QT_TR_NOOP("shortwave radiation"))
				   && checkEdit(u.lineEditVolumeAbsorptionSurfaceReflection, QT_TR_NOOP("Invalid value for reflection coefficient."))
				   && checkEdit(u.lineEditVolumeAbsorptionExtinction, QT_TR_NOOP("Invalid value for extinction."))
				   && checkEdit(u.lineEditVolumeAbsorptionExtinction2, QT_TR_NOOP("Invalid value for second extinction."))
				   && checkEdit(u.lineEditVolumeAbsorptionExtinction2Weight, QT_TR_NOOP("Invalid value for second band weight."));
		default:
			return true;
	}
}


// Writes the input of the chosen type into c and relies on two things: c is freshly constructed,
// since nothing is reset here, and accept() has checked the fields. Whatever is left unwritten
// keeps its empty name or reference and reads as not given when the condition is edited next.
void VlrFieldConditionEditDialog::storeInput(FieldCond & c) const {
	const VlrFieldConditionEditForm & u = *m_ui;
	c.m_name = u.lineEditName->text().toStdString();
	const int type = u.comboBoxType->currentIndex();
	c.m_type = FieldCond::condition_t(type);
	c.m_scheduleName = m_scheduleChooser->scheduleName();
	// The selector writes the name of the given climate row straight into the condition's
	// reference of that type.
	auto reference = [&c](const VlrCCSelectorWidget * s, int cc) { s->climateConditionName(cc, c.m_ccReferences[cc]); };
	switch (type) {
		case FieldCond::C_EnergySource: {
			const bool power = u.radioButtonEnergySourcePower->isChecked();
			writeFlag(c, FieldCond::F_UseSource, power);
			// Just the chosen variant is stored; the name shown in the disabled row is dropped.
			reference(u.widgetCCSelectEnergySource, power ? ClimateCond::C_Power : ClimateCond::C_EnergySource);
			// With "no limit" neither sensor nor limits are written, and the empty reference leads
			// edit() back to index 0.
			if (u.comboBoxEneSourceSensorTemperature->currentIndex() != 0) {
				c.m_sensorOutputReference = u.comboBoxEneSourceSensorTemperature->currentText().toStdString();
				writePara(c, FieldCond::P_LimitT, u.lineEditEnergySourceLimitT->value(), "C");
				writePara(c, FieldCond::P_LimitDeltaT, u.lineEditEnergySourceLimitDeltaT->value(), "K");
			}
		} break;
		case FieldCond::C_WaterSource: {
			const bool massFlow = u.radioButtonMoistureMassFlow->isChecked();
			writeFlag(c, FieldCond::F_UseSource, massFlow);
			reference(u.widgetCCSelectMoistureSource, massFlow ? ClimateCond::C_MassFlowRate : ClimateCond::C_WaterSource);
			// The missing parameter is how "use the default" is stored;
			// updateMoistureSourceInputs() checks the box again when it finds none.
			if (!u.checkBoxMoistureSourceDefaultMinimum->isChecked())
				writePara(c, FieldCond::P_MinWaterContent, u.lineEditMoistureSourceDefaultMinimum->value(), "m3/m3");
			if (!u.checkBoxMoistureSourceDefaultMaximum->isChecked())
				writePara(c, FieldCond::P_MaxWaterContent, u.lineEditMoistureSourceDefaultMaximum->value(), "m3/m3");
		} break;
		case FieldCond::C_LongWaveRadiation: {
			struct Direction { FieldCond::flag_t flag; const QCheckBox * box; FieldCond::para_t p1; const Wendle::ValidatingLineEdit * e1;
							   FieldCond::para_t p2; const Wendle::ValidatingLineEdit * e2; };
			// The pairing of axes and faces must match the table in
			// updateLongWaveRadiationInputs().
			const Direction directions[] = {
				{ FieldCond::F_LongWaveRadiationX, u.checkBox_XDirection, FieldCond::P_LeftEmissionCoefficient,
				  u.lineEdit_LeftEmissionCoefficient, FieldCond::P_RightEmissionCoefficient, u.lineEdit_RightEmissionCoefficient },
				{ FieldCond::F_LongWaveRadiationY, u.checkBox_YDirection, FieldCond::P_BottomEmissionCoefficient,
				  u.lineEdit_BottomEmissionCoefficient, FieldCond::P_TopEmissionCoefficient, u.lineEdit_TopEmissionCoefficient },
				{ FieldCond::F_LongWaveRadiationZ, u.checkBox_ZDirection, FieldCond::P_BackEmissionCoefficient,
				  u.lineEdit_BackEmissionCoefficient, FieldCond::P_FrontEmissionCoefficient, u.lineEdit_FrontEmissionCoefficient },
			};
			for (const Direction & d : directions) {
				// The flag is written for an axis that is off, too, so the state is explicit; the
				// coefficients follow only when it is on.
				writeFlag(c, d.flag, d.box->isChecked());
				if (d.box->isChecked()) {
					writePara(c, d.p1, d.e1->value(), "-");
					writePara(c, d.p2, d.e2->value(), "-");
				}
			}
		} break;
		case FieldCond::C_AirChange:
			// These three references apply to both variants, whereas of the two rates only the one
			// belonging to the checked button is stored.
			for (int cc : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_VOCDensity })
				reference(u.widgetCCSelectAirChange, cc);
			writeFlag(c, FieldCond::F_UseFlowRate, u.radioButtonAirVolumeFlow->isChecked());
			reference(u.widgetCCSelectAirChange, u.radioButtonAirChangeRate->isChecked() ? ClimateCond::C_FluidChangeRate
																						   : ClimateCond::C_FluidFlowRate);
			break;
		case FieldCond::C_ConvectiveSource:
			reference(u.widgetCCSelectWTAConvection, ClimateCond::C_Temperature);
			reference(u.widgetCCSelectWTAConvection, ClimateCond::C_RelativeHumidity);
			// The outdoor temperature lives in the separate list of additional references, so the
			// helper above does not cover it.
			u.widgetCCSelectWTAConvection->additionalClimateConditionName(
				FieldCond::AC_AmbientTemperature, c.m_additionalCCReferences[FieldCond::AC_AmbientTemperature]);
			writePara(c, FieldCond::P_ConvectiveSourceHeight, u.lineEdit_WTAConvectionBuildingHeight->value(), "m");
			writePara(c, FieldCond::P_ConvectiveSourcePressure, u.lineEdit_WTAConvectionMechPressure->value(), "Pa");
			writePara(c, FieldCond::P_ConvectiveSourcekCL, u.lineEdit_WTAConvectionKCL->value(), "m3/m2hPa");
			// The radio buttons yield 0, 2 or 4, which checkDirection() maps back to the same
			// axis.
			writeFlowDirection(c, directionOf(u.radioButton_WTAConvYDirection, u.radioButton_WTAConvZDirection));
			break;
		case FieldCond::C_GroundWaterFlow:
			reference(u.widgetCCSelectGroundWaterFlow, ClimateCond::C_Temperature);
			reference(u.widgetCCSelectGroundWaterFlow, ClimateCond::C_Velocity);
			// Takes the item's data, one of 0 to 5, so all six directions survive being stored and
			// edited again, unlike with the axis buttons.
			writeFlowDirection(c, u.comboBoxGroundWaterFlowDirections->currentData().toInt());
			break;
		case FieldCond::C_VOCSource:
			reference(u.widgetCCSelectVOCSource, ClimateCond::C_VOCSource);
			break;
		case FieldCond::C_RainSource:
			// The interface is stored by name and not by the index kept as item data; edit() finds
			// it again by comparing names.
			c.m_otherInterfaceReference = u.comboBoxRainSourceInterface->currentText().toStdString();
			writePara(c, FieldCond::P_RainFraction, u.lineEditRainSourceFraction->value(), "---");
			writeFlowDirection(c, directionOf(u.radioButton_RainSourceYDirection, u.radioButton_RainSourceZDirection));
			break;
		case FieldCond::C_HeatExchanger:
			reference(u.widgetCCSelectHeatExchangerTemperature, ClimateCond::C_Temperature);
			writePara(c, FieldCond::P_HeatTransferCoefficient, u.lineEditHeatExchangerTransferCoefficient->value(), "W/K");
			break;
		case FieldCond::C_WaterConvection:
			writePara(c, FieldCond::P_Damping, u.lineEditWaterConvectionDampingFactor->value(), "---");
			writePara(c, FieldCond::P_PhysicalHeight, u.lineEditWaterConvectionPhysicalHeight->value(), "m");
			break;
		case FieldCond::C_VolumeAbsorption:
			reference(u.widgetCCSelectVolumeAbsorptionShortwaveRadiation, ClimateCond::C_SWRadiationImposed);
			writePara(c, FieldCond::P_Reflection, u.lineEditVolumeAbsorptionSurfaceReflection->value(), "---");
			// The units here, as for the other parameters, are the same as those passed to
			// storedOr(), so that an entered 1 per metre is shown as 1 again.
			writePara(c, FieldCond::P_Extinction, u.lineEditVolumeAbsorptionExtinction->value(), "1/m");
			writePara(c, FieldCond::P_Extinction2, u.lineEditVolumeAbsorptionExtinction2->value(), "1/m");
			writePara(c, FieldCond::P_Extinction2Weight, u.lineEditVolumeAbsorptionExtinction2Weight->value(), "---");
			writeFlowDirection(c, u.comboBoxVolumeAbsorptionFlowDirections->currentData().toInt());
			break;
		default:
			break;
	}
}
