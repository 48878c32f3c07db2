/*	How an outdoor surface exchanges heat, vapour, radiation and rain with the location climate:
	five paths, each switched on by a check box; a path that is off is not written. The two
	outdoor presets that use the location climate differ only in the rain group.
*/
#ifndef VlrInterfaceEditWidgetOutdoorExchangeH
#define VlrInterfaceEditWidgetOutdoorExchangeH

#include "VlrInterfaceEditWidgetBase.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace Wendle {
	class ValidatingLineEdit;
	class ValueInputComboBox;
}

/*! The shared page; ashrae160 selects the rain group after ASHRAE 160. */
class VlrInterfaceEditWidgetOutdoorExchange : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	VlrInterfaceEditWidgetOutdoorExchange(QWidget * parent, bool ashrae160);

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

	/*! Effective coefficient = h_c (+ h_r while long-wave radiation is off) and enabled states. */
	void updateHeatConductionControls();

public slots:
	void on_checkBoxOutdoorHeatConduction_toggled(bool checked);
	void on_checkBoxOutdoorVaporDiffusion_toggled(bool checked);
	void on_checkBoxOutdoorShortWaveRadiation_toggled(bool checked);
	void on_checkBoxOutdoorLongWaveRadiation_toggled(bool checked);
	void on_checkBoxOutdoorWindDrivenRain_toggled(bool checked);
	void on_pushButtonApplyLewis_clicked();
	void on_comboBoxOutdoorHc_currentTextChanged(const QString & text);
	void on_lineEditOutdoorHr_editingFinishedSuccessfully();

private:
	void setupForm();
	void updateEnabledStates();
	Wendle::ValueInputComboBox * addCombo(QGridLayout * grid, int row, const char * labelName, const QString & text,
										  const char * comboName, QLabel ** label);

	bool							m_ashrae160;
	const char *					m_functionId;
	QCheckBox *						m_checkBoxHeat = nullptr;
	QLabel *						m_labelHc = nullptr;
	Wendle::ValueInputComboBox *	m_comboHc = nullptr;
	QLabel *						m_labelHr = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHr = nullptr;
	QLabel *						m_labelAlpha = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditAlpha = nullptr;
	QCheckBox *						m_checkBoxVapor = nullptr;
	QLabel *						m_labelBeta = nullptr;
	Wendle::ValueInputComboBox *	m_comboBeta = nullptr;
	QPushButton *					m_pushButtonLewis = nullptr;
	QLabel *						m_labelSd = nullptr;
	Wendle::ValueInputComboBox *	m_comboSd = nullptr;
	QCheckBox *						m_checkBoxShortWave = nullptr;
	QLabel *						m_labelAbsorption = nullptr;
	Wendle::ValueInputComboBox *	m_comboAbsorption = nullptr;
	QCheckBox *						m_checkBoxLongWave = nullptr;
	QLabel *						m_labelEmissivity = nullptr;
	Wendle::ValueInputComboBox *	m_comboEmissivity = nullptr;
	QCheckBox *						m_checkBoxRain = nullptr;
	/*! ASHRAE 160: exposure and deposition factors; location climate: reduction/splash coefficient. */
	QLabel *						m_labelRain1 = nullptr;
	Wendle::ValueInputComboBox *	m_comboRain1 = nullptr;
	QLabel *						m_labelRain2 = nullptr;
	Wendle::ValueInputComboBox *	m_comboRain2 = nullptr;
	QLabel *						m_labelRainModelNote = nullptr;
};


/*! Outdoor surface exchanging with the location climate, rain after DIN EN ISO 15927-3. */
class VlrInterfaceEditWidgetOutdoorUserData : public VlrInterfaceEditWidgetOutdoorExchange {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetOutdoorUserData(QWidget * parent) : VlrInterfaceEditWidgetOutdoorExchange(parent, false) {}
};


/*! Outdoor surface after ASHRAE 160, with its wall rain deposition. */
class VlrInterfaceEditWidgetOutdoorASHRAE160 : public VlrInterfaceEditWidgetOutdoorExchange {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetOutdoorASHRAE160(QWidget * parent) : VlrInterfaceEditWidgetOutdoorExchange(parent, true) {}
};

#endif // VlrInterfaceEditWidgetOutdoorExchangeH
