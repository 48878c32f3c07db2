/*
 * Builds and runs the page for VOC exchange with the air: two climate rows, VOC density and
 * temperature, and one mass transfer coefficient. updateInput() loads a boundary condition into
 * the widgets, checkInput() tests them and storeInput() writes them back. All inputs depend on a
 * single kind, which kindChanged() tests.
 */
#include "VlrBoundaryConditionWidgetVOCDiffusion.h"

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


VlrBoundaryConditionWidgetVOCDiffusion::VlrBoundaryConditionWidgetVOCDiffusion(QWidget * parent) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form = setupBoundaryConditionPageForm(this, "VlrBoundaryConditionWidgetVOCDiffusion", 811, 400);
	setClimateSelector(form.selector);
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_VOCDensity);
	m_widgetCCSelect->addClimateCondition(ClimateCond::C_Temperature);
	QLabel * label = nullptr;
	m_lineEditExchange = addPageLineEdit(form.grid, 0, "labelExchange", "lineEditExchange", &label);
	addPageSpacer(form.grid, 1);
	// The lower limit 0 itself is not valid, only values above it.
	m_lineEditExchange->setup(0, std::numeric_limits<double>::max(), tr("A positive numeric value is required."), false, false);
	m_lineEditLabelMap[m_lineEditExchange] = label;
	// a fixed text in every language, without tool tip
	label->setText(QStringLiteral("Mass transfer coefficient [m/s]:"));
}


// One flag drives all three inputs, so every kind other than Exchange switches the whole page off.
void VlrBoundaryConditionWidgetVOCDiffusion::kindChanged(int kind) {
	const bool on = kind == BoundaryCond::K_Exchange;
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_VOCDensity, on);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_Temperature, on);
	setLineEditEnabled(m_lineEditExchange, on);
}


void VlrBoundaryConditionWidgetVOCDiffusion::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : { ClimateCond::C_VOCDensity, ClimateCond::C_Temperature })
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
	// The unit must agree with the fixed label text and with storeInput(). The vapour diffusion
	// page uses the same parameter in s/m, so the unit cannot be taken from the parameter alone.
	// No start value follows here for an empty field.
	m_lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_ExchangeCoefficient], KOR::Unit("m/s"));
}


bool VlrBoundaryConditionWidgetVOCDiffusion::checkInput() {
	// the temperature row is not checked: what the selector reads is stored as it stands
	return m_widgetCCSelect->checkClimateConditionInput(ClimateCond::C_VOCDensity) && checkLineEdit(m_lineEditExchange);
}


void VlrBoundaryConditionWidgetVOCDiffusion::storeInput(BoundaryCond & bc) {
	for (int type : { ClimateCond::C_VOCDensity, ClimateCond::C_Temperature })
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
	storeParameterFromLineEdit(m_lineEditExchange, BoundaryCond::P_ExchangeCoefficient, "m/s", bc);
}
