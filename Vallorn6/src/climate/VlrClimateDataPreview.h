/*	The curve that a climate condition delivers, as its preview draws it: a constant over one
	day, one longest period of a sine or double sine wave, or the prepared data of its data file.
	No widgets: the preview widget shows the curve or the message.
*/
#ifndef VlrClimateDataPreviewH
#define VlrClimateDataPreviewH

#include <QString>

#include <KOR_UnitVector.h>

namespace VALLORN {
	class ClimateCond;
}

namespace VlrClimateDataPreview {

/*! Points of the curve in their display units, or the message shown instead. */
struct Curve {
	/*! Empty when the curve can be drawn. */
	QString				m_message;
	KOR::UnitVector		m_timePoints;
	KOR::UnitVector		m_values;
	/*! "Time [%1]" with the display unit of the time points. */
	QString				m_xTitle;
	/*! Description of the condition type and its unit. */
	QString				m_yTitle;
};

/*! Number of points of a sine wave preview. */
const unsigned int SINE_POINTS = 3001;

/*! Attaches the data file's data (data-file conditions), prepares cc for calculation and
	samples it. Nothing is thrown: errors become the message.
	\param cc The condition to preview; left prepared (with data) when the curve was built.
	\param startYear Calendar year at which the time axis of a data file begins.
*/
Curve curveOf(VALLORN::ClimateCond & cc, int startYear);

/*! Reads the data file of a data-file condition (reference with optional "?N" column suffix,
	placeholders resolved) and attaches its data to cc. Without interpolation the points become
	a step curve, each riser 1e-5 s before the next time point.
	Throws KOR::Exception; other standard exceptions pass through.
	\param errorMessage Set for reader errors that carry their own message (then false is returned).
*/
bool attachFileData(VALLORN::ClimateCond & cc, int startYear, QString & errorMessage);

} // namespace VlrClimateDataPreview

#endif // VlrClimateDataPreviewH
