/*	The page of an indoor surface: one of the eight standard indoor climates and, below it, the
	page that edits the chosen climate (constant climates, WTA 6-2 2014 and 2025, ASHRAE 160
	simplified and intermediate). It stores only the choice and lets the sub-page store the rest.
*/
#ifndef VlrInterfaceEditWidgetIndoorH
#define VlrInterfaceEditWidgetIndoorH

#include <functional>
#include <map>

#include "VlrInterfaceEditWidgetBase.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class VlrInterfaceEditWidgetConstTemperRH;

/*! Indoor climate choice. */
class VlrInterfaceEditWidgetIndoor : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetIndoor(QWidget * parent);

	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

public slots:
	void on_comboBoxIndoorPresets_currentIndexChanged(int index);

private:
	/*! The sub-page of an indoor climate type; nullptr for the constant page. */
	VlrInterfaceEditWidgetBase * subPage(int indoorType) const;

	QComboBox *								m_comboBoxIndoorPresets = nullptr;
	QLabel *								m_labelIndoorTypeDescription = nullptr;
	QStackedWidget *						m_stackedWidget = nullptr;
	VlrInterfaceEditWidgetConstTemperRH *	m_widgetConstConditions = nullptr;
	/*! The adaptive model pages by indoor climate type (3 to 6), and what resets each to its
		model's defaults.
	*/
	std::map<int, VlrInterfaceEditWidgetBase *>		m_modelPages;
	std::map<int, std::function<void()>>			m_applyDefaults;
	const VALLORN::Interface *				m_interface = nullptr;
	bool									m_filling = false;
};

#endif // VlrInterfaceEditWidgetIndoorH
