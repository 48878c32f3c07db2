/*
 * Builds and runs the page for rain on a surface: climate rows for rain, wind and air, and three
 * fields with start values. The kind decides only which rain and wind rows take input; the fields
 * are enabled once by the constructor. updateInput() loads a boundary condition, checkInput()
 * tests the page and storeInput() writes it back, all three in one common row order.
 */
#include "VlrBoundaryConditionWidgetWindDrivenRain.h"

#include <limits>

#include <QGridLayout>
#include <QLabel>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {
// Order in which the constructor adds the rows. The list below must hold the same six types: a row
// missing there would be shown but never loaded, tested or stored.
const int CC_ROWS[] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_RainFluxNormal,
						ClimateCond::C_RainFluxHorizontal, ClimateCond::C_WindDirection, ClimateCond::C_WindVelocity };
// the order in which rows are filled, checked and stored
const int CC_ORDER[] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_RainFluxHorizontal,
						 ClimateCond::C_RainFluxNormal, ClimateCond::C_WindVelocity, ClimateCond::C_WindDirection };
} // namespace


VlrBoundaryConditionWidgetWindDrivenRain::VlrBoundaryConditionWidgetWindDrivenRain(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form =
		setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetWindDrivenRain", 811, 560);
	setClimateSelector(form.selector);
	for (int type : CC_ROWS)
		m_widgetCCSelect->addClimateCondition(type);
	QLabel * labelExposure = nullptr;
	QLabel * labelMinT = nullptr;
	QLabel * labelLiquid = nullptr;
	m_lineEditExposureCoefficient = addPageLineEdit(form.grid, 0, "labelExposureCoefficient", "lineEditExposureCoefficient",
													&labelExposure);
	m_lineEditMinRainTemp = addPageLineEdit(form.grid, 1, "labelMinRainTemp", "lineEditMinRainTemp", &labelMinT);
	m_lineEditSurfaceLiquidFraction = addPageLineEdit(form.grid, 2, "labelDecreaseLiquidTransport",
													  "lineEditSurfaceLiquidFraction", &labelLiquid);
	addPageSpacer(form.grid, 3);
	// Makes the tab key follow the rows from top to bottom.
	setTabOrder(m_lineEditExposureCoefficient, m_lineEditMinRainTemp);
	setTabOrder(m_lineEditMinRainTemp, m_lineEditSurfaceLiquidFraction);

	const double maxD = std::numeric_limits<double>::max();
	m_lineEditExposureCoefficient->setup(0, maxD, tr("A positive numeric value is required."), false, false);
	// Negative temperatures are valid, as the start value of -2 shows.
	m_lineEditMinRainTemp->setup(-maxD, maxD, tr("A numeric value is required."), false, false);
	// Here the lower limit counts as valid, and the start value 1 lies exactly on it.
	m_lineEditSurfaceLiquidFraction->setup(1, maxD, tr("A positive numeric value >= 1.0 is required."), true, false);
	// The same start values 1, -2 and 1 are passed on in updateInput(). Change them in both
	// places, or a new page and a loaded condition without these parameters would differ.
	m_lineEditExposureCoefficient->setValue(1);
	m_lineEditMinRainTemp->setValue(-2);
	m_lineEditSurfaceLiquidFraction->setValue(1);
	m_lineEditLabelMap[m_lineEditExposureCoefficient] = labelExposure;
	m_lineEditLabelMap[m_lineEditMinRainTemp] = labelMinT;
	m_lineEditLabelMap[m_lineEditSurfaceLiquidFraction] = labelLiquid;
	setParaLabel(labelExposure, BoundaryCond::P_ExposureCoefficient, "-");
	setParaLabel(labelMinT, BoundaryCond::P_MinRainTemperature, "C");
	setParaLabel(labelLiquid, BoundaryCond::P_SurfaceLiquidFraction, "-");
	// Done once here, since kindChanged() touches neither the temperature row nor the fields.
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
	for (auto it = m_lineEditLabelMap.begin(); it != m_lineEditLabelMap.end(); ++it)
		setLineEditEnabled(it.key(), true);
}


// Clears the four rain and wind rows before enabling those of the kind, so that a change from one
// model to the other leaves no row of the old one on. An imposed flux takes the rain normal to the
// surface directly; the standard model takes horizontal rain, wind direction and wind velocity
// instead. Any other kind leaves all four off.
void VlrBoundaryConditionWidgetWindDrivenRain::kindChanged(int kind) {
	for (int type : { ClimateCond::C_RainFluxNormal, ClimateCond::C_RainFluxHorizontal, ClimateCond::C_WindDirection,
					  ClimateCond::C_WindVelocity })
		m_widgetCCSelect->setClimateConditionInputEnabled(type, false);
	if (kind == BoundaryCond::K_ImposedFlux)
		m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_RainFluxNormal, true);
	else if (kind == BoundaryCond::K_StandardRainModel)
		for (int type : { ClimateCond::C_RainFluxHorizontal, ClimateCond::C_WindDirection, ClimateCond::C_WindVelocity })
			m_widgetCCSelect->setClimateConditionInputEnabled(type, true);
}


void VlrBoundaryConditionWidgetWindDrivenRain::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : CC_ORDER)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	// The units here, in the labels and in storeInput() must be the same, as the fields show bare
	// numbers: -2 is meant in C.
	setFromParameterOrStartValue(m_lineEditExposureCoefficient, bc, BoundaryCond::P_ExposureCoefficient, "-", 1);
	setFromParameterOrStartValue(m_lineEditMinRainTemp, bc, BoundaryCond::P_MinRainTemperature, "C", -2);
	setFromParameterOrStartValue(m_lineEditSurfaceLiquidFraction, bc, BoundaryCond::P_SurfaceLiquidFraction, "-", 1);
}


// Ends at the first failure, with the climate rows tested before the fields.
bool VlrBoundaryConditionWidgetWindDrivenRain::checkInput() {
	for (int type : CC_ORDER)
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return checkLineEdit(m_lineEditExposureCoefficient) && checkLineEdit(m_lineEditMinRainTemp)
		&& checkLineEdit(m_lineEditSurfaceLiquidFraction);
}


void VlrBoundaryConditionWidgetWindDrivenRain::storeInput(BoundaryCond & bc) {
	for (int type : CC_ORDER)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditExposureCoefficient, BoundaryCond::P_ExposureCoefficient, "-", bc);
	storeParameterFromLineEdit(m_lineEditMinRainTemp, BoundaryCond::P_MinRainTemperature, "C", bc);
	storeParameterFromLineEdit(m_lineEditSurfaceLiquidFraction, BoundaryCond::P_SurfaceLiquidFraction, "-", bc);
}
