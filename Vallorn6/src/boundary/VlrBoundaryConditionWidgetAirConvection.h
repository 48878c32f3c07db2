/*	Parameter page of air convection boundary conditions (the complete gas phase). */
#ifndef VlrBoundaryConditionWidgetAirConvectionH
#define VlrBoundaryConditionWidgetAirConvectionH

#include "VlrBoundaryConditionAbstractWidget.h"

/*! Air convection page; it has no kind-dependent inputs. */
class VlrBoundaryConditionWidgetAirConvection : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetAirConvection(QWidget * parent = nullptr);

	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	Wendle::ValidatingLineEdit *	m_lineEditExchange = nullptr;
};

#endif // VlrBoundaryConditionWidgetAirConvectionH
