/*	The colour scale of colour-grid and vector-field charts: a linear map through colour
	stops (interpolated in HSV between two colours, or resampled in RGB from a list of
	original stops), or an alpha map of one colour. A plain value type that travels in a
	QVariant; ColorMapCreator turns it into a Qwt colour map.
*/
#ifndef Plv_ColorMapH
#define Plv_ColorMapH

#include <QColor>
#include <QList>
#include <QMetaType>

#include "Plv_Export.h"

class QwtColorMap;
class TiXmlElement;

namespace PLV {

/*! A colour scale. */
struct PLV_EXPORT ColorMap {
	/*! Kind of map. */
	enum ColorMapType {
		LinearMap,	///< colours interpolated through the linear stops
		AlphaMap	///< one colour whose opacity follows the value
	};

	/*! One colour stop. */
	struct ColorStop {
		ColorStop() = default;
		ColorStop(double pos, const QColor & color) : m_pos(pos), m_color(color) {}
		double	m_pos = 0;
		QColor	m_color;
	};

	/*! A linear HSV map of ten steps from red to blue. */
	ColorMap();

	/*! A linear HSV map of steps + 1 stops from first to last; clears the original stops.
		Throws for 0 steps (the type is a linear map already then).
	*/
	void setLinearMap(const QColor & first, const QColor & last, unsigned int steps);
	/*! An alpha map of the colour; both stop lists are cleared. */
	void setAlphaMap(const QColor & color);
	/*! Resamples the original stops into steps + 1 evenly spaced linear stops (RGB). Throws
		with fewer than two original stops.
	*/
	void interpolateColorMap(unsigned int steps);

	/*! Reads "Type", "ColorStops", "OriginalColorStops" and "AlphaColor" children of the element. */
	void readXML(const TiXmlElement * element);
	/*! Appends "Type", "ColorStops", "OriginalColorStops" (when there are any) and "AlphaColor". */
	void writeXML(TiXmlElement * element) const;

	ColorMapType		m_type = LinearMap;
	QColor				m_alphaColor = Qt::black;
	QList<ColorStop>	m_originalColorStops;
	QList<ColorStop>	m_linearColorStops;
};

/*! Builds Qwt colour maps. */
struct PLV_EXPORT ColorMapCreator {
	/*! A new Qwt colour map of the map (owned by the caller); fixed colour bands when
		fixedColors is true. An unusable linear map gives a map with Qwt's default colours
		and one error message; never throws.
	*/
	static QwtColorMap * createColorMap(const ColorMap & map, bool fixedColors);
};

} // namespace PLV

Q_DECLARE_METATYPE(PLV::ColorMap)

#endif // Plv_ColorMapH
