/*	The ground moisture controls that the ground climate pages share: the relative humidity
	and the capillary pressure of the ground, kept consistent with each other, and the switch
	for the liquid exchange with the surrounding ground, which makes the capillary pressure
	editable. The pages create and label the controls; this class keeps them in step, fills
	them from an interface and writes them back.
*/
#ifndef VlrGroundMoistureControlsH
#define VlrGroundMoistureControlsH

class QCheckBox;
class QLabel;

namespace VALLORN {
	class Interface;
}
namespace Wendle {
	class ValidatingLineEdit;
}

/*! Relative humidity, capillary pressure and liquid transport switch of a ground climate page. */
class VlrGroundMoistureControls {
public:
	/*! Takes the page's controls (owned by the page) and sets the number formats of the fields.
		\param groundTemperature Temperature of the page's ground climate in K, at which the
			humidity and the capillary pressure are in equilibrium (Kelvin law).
	*/
	void attach(Wendle::ValidatingLineEdit * relativeHumidity, QCheckBox * liquidTransport, QLabel * capillaryPressureLabel,
				Wendle::ValidatingLineEdit * capillaryPressure, double groundTemperature);

	Wendle::ValidatingLineEdit * relativeHumidityEdit() const { return m_lineEditRH; }
	Wendle::ValidatingLineEdit * capillaryPressureEdit() const { return m_lineEditCapillaryPressure; }

	/*! Shows the ground moisture as capillary pressure [Pa] and the liquid transport switch. */
	void showValues(double capillaryPressure, bool liquidTransport);
	/*! Writes the capillary pressure (a stored humidity goes) and the liquid transport flag. */
	void storeInput(VALLORN::Interface & iface) const;

	/*! The humidity was edited: the capillary pressure follows. */
	void relativeHumidityEdited();
	/*! The capillary pressure was edited: the humidity follows. */
	void capillaryPressureEdited();
	/*! Without liquid transport the ground moisture is given through the relative humidity:
		the capillary pressure is then read-only.
	*/
	void updateLiquidControls();

private:
	Wendle::ValidatingLineEdit *	m_lineEditRH = nullptr;
	QCheckBox *						m_checkBoxLiquidTransport = nullptr;
	QLabel *						m_labelCapillaryPressure = nullptr;
	Wendle::ValidatingLineEdit *	m_lineEditCapillaryPressure = nullptr;
	/*! Temperature of the ground climate in K (Kelvin law of the two fields). */
	double							m_groundTemperature = 283.15;
	/*! Set while one field is updated from the other. */
	bool							m_coupling = false;
};

#endif // VlrGroundMoistureControlsH
