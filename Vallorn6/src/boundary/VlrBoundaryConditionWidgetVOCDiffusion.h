/*	Parameter page of VOC diffusion boundary conditions: pollutant exchange with the air
	through a mass transfer coefficient.
*/
#ifndef VlrBoundaryConditionWidgetVOCDiffusionH
#define VlrBoundaryConditionWidgetVOCDiffusionH

#include "VlrBoundaryConditionAbstractWidget.h"

/*! VOC diffusion page (kind Exchange). */
class VlrBoundaryConditionWidgetVOCDiffusion : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetVOCDiffusion(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	Wendle::ValidatingLineEdit *	m_lineEditExchange = nullptr;
};

#endif // VlrBoundaryConditionWidgetVOCDiffusionH
