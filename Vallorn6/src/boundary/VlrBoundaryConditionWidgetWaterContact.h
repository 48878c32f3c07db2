/*	Parameter page of water contact boundary conditions: liquid water at the surface as a
	pressure head (also a hydrostatic profile) or an imposed water flux.
*/
#ifndef VlrBoundaryConditionWidgetWaterContactH
#define VlrBoundaryConditionWidgetWaterContactH

#include <vector>

#include "VlrBoundaryConditionAbstractWidget.h"

/*! Water contact page (kinds ImposedFlux, SurfaceValue and HydrostaticProfile). */
class VlrBoundaryConditionWidgetWaterContact : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetWaterContact(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

protected:
	/*! A page of this pattern with the further rows (after temperature, pressure head and water flux). */
	VlrBoundaryConditionWidgetWaterContact(QWidget * parent, const char * objectName, const std::vector<int> & moreRows);

private:
	/*! Rows in the order they are filled, checked and stored. */
	std::vector<int>		m_order;
};

#endif // VlrBoundaryConditionWidgetWaterContactH
