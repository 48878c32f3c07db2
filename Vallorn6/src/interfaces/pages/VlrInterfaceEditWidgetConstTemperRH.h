/*	One side of an interface as a constant climate: temperature, relative humidity, the surface
	heat and vapour transfer coefficients and, for ground contact, the capillary pressure of the
	ground with an optional liquid transport to it. The indoor, outdoor and ground pages embed
	it for their constant presets and fill it through setData().
*/
#ifndef VlrInterfaceEditWidgetConstTemperRHH
#define VlrInterfaceEditWidgetConstTemperRHH

#include "VlrInterfaceEditWidgetBase.h"

class QCheckBox;
class QLabel;

namespace Wendle {
	class ValidatingLineEdit;
}

namespace VALLORN {
	class InterfaceModelKey;
}

/*! Constant climate of one interface side. */
class VlrInterfaceEditWidgetConstTemperRH : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetConstTemperRH(QWidget * parent);

	/*! Shows the constant climate of the key's preset; the interface is read for the user
		indoor climate and the ground climates only.
	*/
	void setData(const VALLORN::Interface & iface, const VALLORN::InterfaceModelKey & key);

	/*! Does nothing: the host fills the page through setData(). */
	void populateUi(const VALLORN::Interface & iface) override;
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override;

public slots:
	void updateGroundLiquidControls();
	void updateGroundMoistureFieldsFromRelativeHumidity();
	void updateGroundMoistureFieldsFromCapillaryPressure();

private:
	void setupForm();
	void showIndoor(const VALLORN::Interface & iface, int indoorType);
	void showGround(const VALLORN::Interface & iface, int groundType);

	QLabel *						m_labelTemperature = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditTemperature = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditRelativeHumidity = nullptr;
	QCheckBox *						m_checkBoxGroundLiquidTransport = nullptr;
	QLabel *						m_labelGroundCapillaryPressure = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditGroundCapillaryPressure = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditHeatConductionCoefficient = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditVaporDiffusionCoefficient = nullptr;
	/*! True while one moisture field is recomputed from the other. */
	bool							m_updating = false;
	/*! Temperature of the ground preset shown, K: the Kelvin law of its humidity and capillary pressure. */
	double							m_groundTemperature = 283.15;
};

#endif // VlrInterfaceEditWidgetConstTemperRHH
