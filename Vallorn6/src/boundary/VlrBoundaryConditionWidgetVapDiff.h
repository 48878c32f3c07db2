/*	Parameter page of vapour diffusion boundary conditions: exchange with still and moving
	air and an optional surface coating, given as sd-value or as a foil contact condition.
*/
#ifndef VlrBoundaryConditionWidgetVapDiffH
#define VlrBoundaryConditionWidgetVapDiffH

#include "VlrBoundaryConditionAbstractWidget.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

/*! Vapour diffusion page (kinds Exchange and ExchangeVelocity). */
class VlrBoundaryConditionWidgetVapDiff : public VlrBoundaryConditionAbstractWidget {
	Q_OBJECT
public:
	explicit VlrBoundaryConditionWidgetVapDiff(QWidget * parent = nullptr);

	void kindChanged(int kind) override;
	void updateInput(const VALLORN::BoundaryCond & bc) override;
	bool checkInput() override;
	void storeInput(VALLORN::BoundaryCond & bc) override;

public slots:
	void on_checkBoxVapPress_toggled(bool checked);
	void on_radioButtonSdValue_toggled(bool checked);

private:
	QCheckBox *						m_checkBoxVapPress = nullptr;
	QRadioButton *					m_radioButtonSdValue = nullptr;
	QRadioButton *					m_radioButtonContactCondition = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditExchange = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditExchangeSlope = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditExchangeExp = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditSdValue = nullptr;
	QLabel *						m_labelContactCondition = nullptr;
	QComboBox *						m_comboBoxContactCondition = nullptr;
};

#endif // VlrBoundaryConditionWidgetVapDiffH
