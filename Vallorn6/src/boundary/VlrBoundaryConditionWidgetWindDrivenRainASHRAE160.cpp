/*
 * Builds and runs a rain page on which exposure and deposition are factors chosen from presets or
 * entered as values. Its climate rows and fields are enabled by the constructor, independent of a
 * kind. A boundary condition passes through updateInput() into the widgets, is tested by
 * checkInput() and goes back through storeInput(). The two preset lists are filled once during
 * construction, before the start values are set.
 */
#include "VlrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"

#include <limits>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include <VALLORN_ClimateCond.h>

#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// The order of adding; it differs from the list below only in the last two entries, where wind
// direction and wind velocity are swapped. Both lists need the same types.
const int CC_ROWS[] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_RainFluxHorizontal,
						ClimateCond::C_WindDirection, ClimateCond::C_WindVelocity };
// the order in which rows are filled, checked and stored
const int CC_ORDER[] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_RainFluxHorizontal,
						 ClimateCond::C_WindVelocity, ClimateCond::C_WindDirection };
} // namespace


VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::VlrBoundaryConditionWidgetWindDrivenRainASHRAE160(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form =
		setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetWindDrivenRainASHRAE160", 811, 560);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);
	QLabel * labelFE = nullptr;
	QLabel * labelFD = nullptr;
	QLabel * labelMinT = nullptr;
	QLabel * labelLiquid = nullptr;
	// The row numbers run on from 0 to 3 and the spacer takes row 4. An inserted row shifts all
	// that follow, and the tab order below needs it as well.
	m_comboBoxRainExposureFactor = addPageValueComboBox(form.grid, 0, "labelRainExposureFactor",
														"comboBoxRainExposureFactor", &labelFE);
	m_comboBoxRainDepositionFactor = addPageValueComboBox(form.grid, 1, "labelRainDepositionFactor",
														  "comboBoxRainDepositionFactor", &labelFD);
	m_lineEditMinRainTemp = addPageLineEdit(form.grid, 2, "labelMinRainTemp", "lineEditMinRainTemp", &labelMinT);
	m_lineEditSurfaceLiquidFraction = addPageLineEdit(form.grid, 3, "labelDecreaseLiquidTransport",
													  "lineEditSurfaceLiquidFraction", &labelLiquid);
	addPageSpacer(form.grid, 4);
	setTabOrder(m_comboBoxRainExposureFactor, m_comboBoxRainDepositionFactor);
	setTabOrder(m_comboBoxRainDepositionFactor, m_lineEditMinRainTemp);
	setTabOrder(m_lineEditMinRainTemp, m_lineEditSurfaceLiquidFraction);

	const double maxD = std::numeric_limits<double>::max();
	// The lists are filled before setValue() below; both start values, 1 and 0.5, are then among
	// the presets.
	fillRainExposureFactorComboBox();
	fillRainDepositionFactorComboBox();
	// Zero is valid for both factors, and there is no upper limit below the largest double, so
	// values beyond the presets, such as 2, are within the range.
	m_comboBoxRainExposureFactor->setup(0, maxD, tr("A positive numeric value is required."), true, false);
	m_comboBoxRainDepositionFactor->setup(0, maxD, tr("A positive numeric value is required."), true, false);
	// updateInput() passes the same numbers for the two factors, and likewise -2 and 1 for the two
	// fields. Keep both places in step.
	m_comboBoxRainExposureFactor->setValue(1);
	m_comboBoxRainDepositionFactor->setValue(0.5);
	m_lineEditMinRainTemp->setup(-maxD, maxD, tr("A numeric value is required."), false, false);
	m_lineEditSurfaceLiquidFraction->setup(1, maxD, tr("A positive numeric value >= 1.0 is required."), true, false);
	m_lineEditMinRainTemp->setValue(-2);
	m_lineEditSurfaceLiquidFraction->setValue(1);
	// Only the two line edits are entered in the map; the combo boxes get their labels through
	// setParaLabel() alone.
	m_lineEditLabelMap[m_lineEditMinRainTemp] = labelMinT;
	m_lineEditLabelMap[m_lineEditSurfaceLiquidFraction] = labelLiquid;
	setParaLabel(labelFE, BoundaryCond::P_RainExposureFactor, "-");
	setParaLabel(labelFD, BoundaryCond::P_RainDepositionFactor, "-");
	setParaLabel(labelMinT, BoundaryCond::P_MinRainTemperature, "C");
	setParaLabel(labelLiquid, BoundaryCond::P_SurfaceLiquidFraction, "-");
	// All five rows are needed together, so they are switched on in one go and not one by one by
	// kind.
	for (int type : CC_ROWS)
		m_widgetCCSelect->setClimateConditionInputEnabled(type, true);
	setLineEditEnabled(m_lineEditMinRainTemp, true);
	setLineEditEnabled(m_lineEditSurfaceLiquidFraction, true);
}


// The texts are marked for translation under the context "QObject" and looked up under the same
// one below. If the two differ, translate() finds no entry and the English text is shown.
void VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::fillRainExposureFactorComboBox() {
	// Values are not unique: 1.4 and 1.0 each occur twice. Only the number is stored by
	// storeInput(), so the chosen description cannot be told from it after loading: 1.0 may be
	// medium exposure below 10 m or sheltered exposure from 10 m to 20 m.
	const std::pair<const char *, double> presets[] = {
		{ QT_TRANSLATE_NOOP("QObject", "1.4 - severe exposure, building height < 10 m"), 1.4 },
		{ QT_TRANSLATE_NOOP("QObject", "1.4 - severe exposure, building height 10 m to 20 m"), 1.4 },
		{ QT_TRANSLATE_NOOP("QObject", "1.0 - medium exposure, building height < 10 m"), 1.0 },
		{ QT_TRANSLATE_NOOP("QObject", "1.2 - medium exposure, building height 10 m to 20 m"), 1.2 },
		{ QT_TRANSLATE_NOOP("QObject", "0.7 - sheltered exposure, building height < 10 m"), 0.7 },
		{ QT_TRANSLATE_NOOP("QObject", "1.0 - sheltered exposure, building height 10 m to 20 m"), 1.0 },
		{ QT_TRANSLATE_NOOP("QObject", "1.5 - building height > 20 m, all exposure types"), 1.5 } };
	// Makes a repeated call replace the list instead of doubling it.
	m_comboBoxRainExposureFactor->clear();
	for (const auto & p : presets)
		m_comboBoxRainExposureFactor->addItem(QCoreApplication::translate("QObject", p.first), p.second);
}


// Works like the exposure list, but the three values differ, so here a number belongs to one
// description only. The middle one, 0.5, is the start value of the page.
void VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::fillRainDepositionFactorComboBox() {
	const std::pair<const char *, double> presets[] = {
		{ QT_TRANSLATE_NOOP("QObject", "0.35 - below steep-slope roof"), 0.35 },
		{ QT_TRANSLATE_NOOP("QObject", "0.50 - below low-slope roof"), 0.5 },
		{ QT_TRANSLATE_NOOP("QObject", "1.00 - subject to runoff"), 1.0 } };
	m_comboBoxRainDepositionFactor->clear();
	for (const auto & p : presets)
		m_comboBoxRainDepositionFactor->addItem(QCoreApplication::translate("QObject", p.first), p.second);
}


void VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : CC_ORDER)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	// The last argument repeats the start value of the constructor: 1 for exposure, 0.5 for
	// deposition.
	m_comboBoxRainExposureFactor->setFromParameter(shownIn(bc.m_para[BoundaryCond::P_RainExposureFactor], "-"), "-", 1);
	m_comboBoxRainDepositionFactor->setFromParameter(shownIn(bc.m_para[BoundaryCond::P_RainDepositionFactor], "-"), "-", 0.5);
	setFromParameterOrStartValue(m_lineEditMinRainTemp, bc, BoundaryCond::P_MinRainTemperature, "C", -2);
	setFromParameterOrStartValue(m_lineEditSurfaceLiquidFraction, bc, BoundaryCond::P_SurfaceLiquidFraction, "-", 1);
}


// Tests the climate rows first, then the factors and fields from top to bottom, and ends at the
// first failure.
bool VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::checkInput() {
	for (int type : CC_ORDER)
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return checkComboBox(m_comboBoxRainExposureFactor) && checkComboBox(m_comboBoxRainDepositionFactor)
		&& checkLineEdit(m_lineEditMinRainTemp) && checkLineEdit(m_lineEditSurfaceLiquidFraction);
}


void VlrBoundaryConditionWidgetWindDrivenRainASHRAE160::storeInput(BoundaryCond & bc) {
	for (int type : CC_ORDER)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	// Both factors are stored with the unit "-" in which updateInput() reads them. The numbers go
	// into the boundary condition, not the preset texts, so a change of wording or language does
	// not affect stored data.
	storeParameterFromComboBox(m_comboBoxRainExposureFactor, BoundaryCond::P_RainExposureFactor, "-", bc);
	storeParameterFromComboBox(m_comboBoxRainDepositionFactor, BoundaryCond::P_RainDepositionFactor, "-", bc);
	storeParameterFromLineEdit(m_lineEditMinRainTemp, BoundaryCond::P_MinRainTemperature, "C", bc);
	storeParameterFromLineEdit(m_lineEditSurfaceLiquidFraction, BoundaryCond::P_SurfaceLiquidFraction, "-", bc);
}
