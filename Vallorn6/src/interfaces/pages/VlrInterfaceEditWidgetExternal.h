/*	The page of a co-simulation interface: which values the surface exchanges with the external
	model, thermal only or hygrothermal.
*/
#ifndef VlrInterfaceEditWidgetExternalH
#define VlrInterfaceEditWidgetExternalH

#include "VlrInterfaceEditWidgetBase.h"

class QLabel;
class QRadioButton;

/*! Kind of the co-simulation exchange. */
class VlrInterfaceEditWidgetExternal : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetExternal(QWidget * parent);

	void populateUi(const VALLORN::Interface & iface) override;
	/*! Writes only the exchange kind. */
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override { return true; }

public slots:
	void on_radioButtonFMIThermal_toggled(bool checked);

private:
	QRadioButton *	m_radioButtonFMIThermal = nullptr;
	QRadioButton *	m_radioButtonFMIHygrothermal = nullptr;
	QLabel *		m_labelFMITypeDescription = nullptr;
};

#endif // VlrInterfaceEditWidgetExternalH
