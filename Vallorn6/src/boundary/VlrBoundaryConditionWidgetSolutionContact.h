/*	Parameter page of solution contact boundary conditions: as water contact, with the salt
	concentration of the solution.
*/
#ifndef VlrBoundaryConditionWidgetSolutionContactH
#define VlrBoundaryConditionWidgetSolutionContactH

#include "VlrBoundaryConditionWidgetWaterContact.h"

/*! Solution contact page (kinds ImposedFlux, SurfaceValue and HydrostaticProfile). */
class VlrBoundaryConditionWidgetSolutionContact : public VlrBoundaryConditionWidgetWaterContact {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetSolutionContact(QWidget * parent = nullptr);
};

#endif // VlrBoundaryConditionWidgetSolutionContactH
