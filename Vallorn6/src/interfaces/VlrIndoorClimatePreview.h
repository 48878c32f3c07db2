/*	The one-year preview of an adaptive indoor climate: the data model's interface model
	generates the climate from the project's location climate file, exactly as a simulation
	would; the preview only reads the generated series.
*/
#ifndef VlrIndoorClimatePreviewH
#define VlrIndoorClimatePreviewH

#include <vector>

#include <QString>

namespace VALLORN {
	class Interface;
}

/*! The generated indoor climate of one interface. */
struct VlrIndoorClimatePreview {
	/*! Time points, d. */
	std::vector<double>	m_days;
	/*! Indoor temperature, C. */
	std::vector<double>	m_temperature;
	/*! Indoor relative humidity, %. */
	std::vector<double>	m_relativeHumidity;
	/*! Indoor and outdoor vapour pressure, Pa (one value per value of the location climate). */
	std::vector<double>	m_indoorVaporPressure;
	std::vector<double>	m_outdoorVaporPressure;

	/*! Generates the climate of the interface (a standard indoor interface) from the location
		climate file of the open project. On failure returns false with the reason in message
		(the message of the exception that stopped it, also written to the log).
	*/
	bool compute(const VALLORN::Interface & iface, QString & message);
};

#endif // VlrIndoorClimatePreviewH
