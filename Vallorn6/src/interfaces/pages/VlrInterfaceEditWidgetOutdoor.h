/*	The page of an outdoor surface: one of the three outdoor presets and the page that edits it
	(constant DIN 4108 climate, exchange with the location climate, ASHRAE 160 outdoor).
*/
#ifndef VlrInterfaceEditWidgetOutdoorH
#define VlrInterfaceEditWidgetOutdoorH

#include "VlrInterfaceEditWidgetBase.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class VlrInterfaceEditWidgetConstTemperRH;
class VlrInterfaceEditWidgetOutdoorASHRAE160;
class VlrInterfaceEditWidgetOutdoorUserData;

/*! Outdoor climate choice. */
class VlrInterfaceEditWidgetOutdoor : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetOutdoor(QWidget * parent);

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

public slots:
	void on_comboBoxOutdoorPresets_currentIndexChanged(int index);

private:
	void showPreset(int preset);
	VlrInterfaceEditWidgetBase * presetPage(int preset) const;

	QComboBox *								m_comboBoxOutdoorPresets = nullptr;
	QLabel *								m_labelOutdoorDescription = nullptr;
	QStackedWidget *						m_stackedWidget = nullptr;
	VlrInterfaceEditWidgetConstTemperRH *	m_widgetOutdoorConst = nullptr;
	VlrInterfaceEditWidgetOutdoorUserData *	m_widgetOutdoorUserData = nullptr;
	VlrInterfaceEditWidgetOutdoorASHRAE160 *	m_widgetOutdoorASHRAE160 = nullptr;
	const VALLORN::Interface *				m_interface = nullptr;
};

#endif // VlrInterfaceEditWidgetOutdoorH
