/*	Parameter page of wind-driven rain boundary conditions by the ASHRAE 160 rain model:
	exposure and deposition factors chosen from presets or typed.
*/
#ifndef VlrBoundaryConditionWidgetWindDrivenRainASHRAE160H
#define VlrBoundaryConditionWidgetWindDrivenRainASHRAE160H

#include "VlrBoundaryConditionAbstractWidget.h"

/*! ASHRAE 160 rain page (kind ASHRAE160RainModel only). */
class VlrBoundaryConditionWidgetWindDrivenRainASHRAE160 : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetWindDrivenRainASHRAE160(QWidget * parent = nullptr);

	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	void fillRainExposureFactorComboBox();
	void fillRainDepositionFactorComboBox();

	Wendle::ValueInputComboBox *	m_comboBoxRainExposureFactor = nullptr;
	Wendle::ValueInputComboBox *	m_comboBoxRainDepositionFactor = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditMinRainTemp = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditSurfaceLiquidFraction = nullptr;
};

#endif // VlrBoundaryConditionWidgetWindDrivenRainASHRAE160H
