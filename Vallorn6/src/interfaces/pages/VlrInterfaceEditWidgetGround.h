/*	The page of a surface in contact with the ground: one of the four standard ground climates
	and the page that edits it (constant DIN 4108 climates, DIN 4108-3 critical ground, WTA 6-2
	2025 ground).
*/
#ifndef VlrInterfaceEditWidgetGroundH
#define VlrInterfaceEditWidgetGroundH

#include "VlrInterfaceEditWidgetBase.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class VlrInterfaceEditWidgetConstTemperRH;
class VlrInterfaceEditWidgetGroundDIN4108Critical;
class VlrInterfaceEditWidgetGroundWTA2025;

/*! Ground climate choice. */
class VlrInterfaceEditWidgetGround : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetGround(QWidget * parent);

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

public slots:
	void on_comboBoxGroundPresets_currentIndexChanged(int index);

private:
	void showGroundType(int groundType);

	QComboBox *								m_comboBoxGroundPresets = nullptr;
	QLabel *								m_labelGroundDescription = nullptr;
	QStackedWidget *						m_stackedWidget = nullptr;
	VlrInterfaceEditWidgetConstTemperRH *	m_widgetGroundConst = nullptr;
	VlrInterfaceEditWidgetGroundWTA2025 *	m_widgetGroundWTA2025 = nullptr;
	VlrInterfaceEditWidgetGroundDIN4108Critical *	m_widgetGroundDIN4108Critical = nullptr;
	const VALLORN::Interface *				m_interface = nullptr;
};

#endif // VlrInterfaceEditWidgetGroundH
