/*
 * Builds and runs a page that consists of climate rows only, without parameter fields. The
 * protected constructor does all the work and takes further rows, which lets a derived page reuse
 * the rest unchanged. Loading, testing and storing walk over the same row list, so a row in it
 * takes part in all three.
 */
#include "VlrBoundaryConditionWidgetWaterContact.h"

#include <VALLORN_ClimateCond.h>

#include "VlrBoundaryConditionPageForm.h"
#include "VlrCCSelectorWidget.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;


VlrBoundaryConditionWidgetWaterContact::VlrBoundaryConditionWidgetWaterContact(QWidget * parent) :
	VlrBoundaryConditionWidgetWaterContact(parent, "VlrBoundaryConditionWidgetWaterContact", {})
{
}


VlrBoundaryConditionWidgetWaterContact::VlrBoundaryConditionWidgetWaterContact(QWidget * parent, const char * objectName,
																			   const std::vector<int> & moreRows) :
	VlrBoundaryConditionAbstractWidget(parent)
{
	const VlrBoundaryConditionPageForm form = setupBoundaryConditionPageForm(this, objectName, 811, 400, false);
	setClimateSelector(form.selector);
	for (int type : { ClimateCond::C_Temperature, ClimateCond::C_PressureHead, ClimateCond::C_WaterFlux })
		m_widgetCCSelect->addClimateCondition(type);
	// Differs from the order on screen: water flux comes before pressure head here. Further rows
	// follow at the end of both orders.
	m_order = { ClimateCond::C_Temperature, ClimateCond::C_WaterFlux, ClimateCond::C_PressureHead };
	for (int type : moreRows) {
		m_widgetCCSelect->addClimateCondition(type);
		m_order.push_back(type);
	}
}


// Pressure head and water flux exclude each other; kinds other than the three tested switch both
// off. Temperature and further rows are not touched.
void VlrBoundaryConditionWidgetWaterContact::kindChanged(int kind) {
	const bool head = kind == BoundaryCond::K_SurfaceValue || kind == BoundaryCond::K_HydrostaticProfile;
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_PressureHead, head);
	m_widgetCCSelect->setClimateConditionInputEnabled(ClimateCond::C_WaterFlux, kind == BoundaryCond::K_ImposedFlux);
}


void VlrBoundaryConditionWidgetWaterContact::updateInput(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (int type : m_order)
		m_widgetCCSelect->setClimateConditionName(type, bc.m_ccReferences[type]);
}


bool VlrBoundaryConditionWidgetWaterContact::checkInput() {
	for (int type : m_order)
		if (!m_widgetCCSelect->checkClimateConditionInput(type))
			return false;
	return true;
}


void VlrBoundaryConditionWidgetWaterContact::storeInput(BoundaryCond & bc) {
	for (int type : m_order)
		m_widgetCCSelect->climateConditionName(type, bc.m_ccReferences[type]);
}
