/*	Parameter page of heat conduction boundary conditions (surface value, imposed flux,
	exchange, exchange with wind velocity).
*/
#ifndef VlrBoundaryConditionWidgetHeatCondH
#define VlrBoundaryConditionWidgetHeatCondH

#include "VlrBoundaryConditionAbstractWidget.h"

class QComboBox;
class QGroupBox;

/*! Heat conduction page; the pipe collector kind has a page of its own. */
class VlrBoundaryConditionWidgetHeatCond : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetHeatCond(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

private:
	Wendle::ValidatingLineEdit *	m_lineEditExchange = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditExchangeSlope = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditExchangeExp = nullptr;
	QLabel *						m_labelFlowMode = nullptr;
	QComboBox *						m_comboBoxHeatFlowMode = nullptr;
};

#endif // VlrBoundaryConditionWidgetHeatCondH
