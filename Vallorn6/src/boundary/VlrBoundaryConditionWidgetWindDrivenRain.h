/*	Parameter page of wind-driven rain boundary conditions by an imposed flux or the
	standard rain model (rain on the horizontal, wind direction and velocity).
*/
#ifndef VlrBoundaryConditionWidgetWindDrivenRainH
#define VlrBoundaryConditionWidgetWindDrivenRainH

#include "VlrBoundaryConditionAbstractWidget.h"

/*! Wind-driven rain page (kinds ImposedFlux and StandardRainModel). */
class VlrBoundaryConditionWidgetWindDrivenRain : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetWindDrivenRain(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	Wendle::ValidatingLineEdit *	m_lineEditExposureCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditMinRainTemp = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditSurfaceLiquidFraction = nullptr;
};

#endif // VlrBoundaryConditionWidgetWindDrivenRainH
