/*
 * Builds the water contact page with one further climate row, the solution concentration;
 * everything else is inherited.
 */
#include "VlrBoundaryConditionWidgetSolutionContact.h"

#include <VALLORN_ClimateCond.h>

VlrBoundaryConditionWidgetSolutionContact::VlrBoundaryConditionWidgetSolutionContact(QWidget * parent) :
	VlrBoundaryConditionWidgetWaterContact(parent, "VlrBoundaryConditionWidgetSolutionContact",
										   { VALLORN::ClimateCond::C_SolutionConcentration })
{
}
