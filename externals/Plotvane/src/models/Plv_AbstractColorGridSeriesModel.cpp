/*
 * Answers and stores the appearance of a colour grid and derives the data extremes and the
 * automatic contour interval on request. seriesData() fetches the grid counts, values and value
 * range by calling itself through the virtual role interface, so a derived model takes part just
 * by answering its roles; roles not handled here go on to the colour scale base class. The
 * protected methods set, read and write only the appearance fields declared in this class and emit
 * no signals themselves.
 */
#include "Plv_AbstractColorGridSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_StringUtils.h>

#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

// Marks the contour interval as automatic. NaN compares unequal even to itself, so it has to be
// tested with std::isnan().
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace


// The setup tells the base class which role numbers, XML element name and message texts this chart
// type uses. It is filled by position, so the entries must keep the order of the members of
// ColorScaleSetup.
AbstractColorGridSeriesModel::AbstractColorGridSeriesModel(QObject * parent) :
	AbstractColorScaleSeriesModel(parent, ColorScaleSetup{ ColorGridColorMap, ColorGridAutoScale, ColorGridMinimumZ,
		ColorGridMaximumZ, ColorGridColorBarVisible, ColorGridValueRange, ColorGridDataMinimum, ColorGridDataMaximum,
		"ColorGridProperties", "[AbstractColorGridSeriesModel::setSeriesData]", "Invalid data role #%1 for setSeriesData().",
		"[AbstractColorGridSeriesModel::readXML]" }),
	m_contourInterval(NaN)
{
}


AbstractColorGridSeriesModel::~AbstractColorGridSeriesModel() = default;


QVariant AbstractColorGridSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case ColorGridInterpolationMode:	return m_interpolationMode;
		case ColorGridDisplayMode:			return m_displayMode;
		case ColorGridContourIntervalColor:	return m_contourIntervalColor;
		case ColorGridContourPen:			return m_contourPen;
		case ColorGridContourLabelPlacement: return m_contourLabelPlacement;
		case ColorGridDataMinimum:
		case ColorGridDataMaximum: {
			// Asks through the virtual method, so the answers come from the derived model. Nothing
			// is cached: each query scans all nx * ny values, and asking for both extremes scans
			// them twice.
			const unsigned int nx = seriesData(seriesIndex, ColorGridXValueCount).toUInt();
			const unsigned int ny = seriesData(seriesIndex, ColorGridYValueCount).toUInt();
			const double * values = seriesData(seriesIndex, ColorGridValues).value<const double *>();
			if (nx == 0 || ny == 0 || values == nullptr)
				return 0;
			bool found = false;
			double extreme = 0;
			for (unsigned int i = 0; i < nx * ny; ++i) {
				const double v = values[i];
				if (std::isnan(v))
					continue;
				// The first number found is taken unconditionally. Without the flag, the starting
				// 0 would win as the minimum of 5 and 7. NaN values are skipped before this point
				// and never become the extreme.
				if (!found || (role == ColorGridDataMinimum ? v < extreme : v > extreme))
					extreme = v;
				found = true;
			}
			if (!found)
				return 0;
			// Rounds outwards to whole numbers so that the two limits enclose the data: values
			// from 0.3 to 2.4 give 0 and 3.
			return role == ColorGridDataMinimum ? std::floor(extreme) : std::ceil(extreme);
		}
		case ColorGridContourInterval: {
			// A fixed interval is returned unchanged; the rest derives one from the value range
			// and the colour map.
			if (!std::isnan(m_contourInterval))
				return m_contourInterval;
			const Range r = seriesData(seriesIndex, ColorGridValueRange).value<Range>();
			if (std::isnan(r.first) || std::isnan(r.second))
				return 1;
			// An alpha map gets ten steps over the range, for example an interval of 5 for 0 to
			// 50.
			if (m_colorMap.m_type == ColorMap::AlphaMap)
				return (r.second - r.first) * 0.1;
			// n stops bound n - 1 sections, so a range of 0 to 10 with 6 stops gives an interval
			// of 2. With fewer than two stops there is no section to divide by, and 1 is returned.
			const int n = m_colorMap.m_linearColorStops.size();
			if (n - 1 > 0)
				return (r.second - r.first) / (n - 1);
			return 1;
		}
		default:
			return AbstractColorScaleSeriesModel::seriesData(seriesIndex, role);
	}
}


// Stores the value and reports the outcome to the caller without comparing it with the old one.
// Grid, value and colour scale roles have no case here and come back as AR_UnknownRole.
AbstractColorScaleSeriesModel::AppearanceResult AbstractColorGridSeriesModel::setAppearanceData(const QVariant & value, int role) {
	switch (role) {
		case ColorGridContourPen:
			if (!value.canConvert<QPen>())
				return AR_Refused;
			m_contourPen = value.value<QPen>();
			return AR_Set;
		case ColorGridContourIntervalColor:	m_contourIntervalColor = value.toBool(); return AR_Set;
		// Setting NaN returns the interval to automatic.
		case ColorGridContourInterval:		m_contourInterval = value.toDouble(); return AR_Set;
		case ColorGridInterpolationMode:	m_interpolationMode = value.toInt(); return AR_Set;
		case ColorGridDisplayMode:			m_displayMode = value.toInt(); return AR_Set;
		case ColorGridContourLabelPlacement: m_contourLabelPlacement = value.toUInt(); return AR_Set;
		default:							return AR_UnknownRole;
	}
}


void AbstractColorGridSeriesModel::readAppearanceElement(const std::string & name, const TiXmlElement * c) {
	using namespace XMLUtils;
	// Handles one element per call and ignores names it does not know. The pen is built up from
	// three separate elements, each of which leaves the other parts as they are.
	if (name == "InterpolationMode")			m_interpolationMode = toInt(c);
	else if (name == "DisplayMode")				m_displayMode = toInt(c);
	else if (name == "ContourInterval")			m_contourInterval = toDoubleOrNaN(c);
	else if (name == "ContourPenWidth")			m_contourPen.setWidth(toInt(c));
	else if (name == "ContourPenStyle")			m_contourPen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
	else if (name == "ContourPenColor")			m_contourPen.setColor(toColor(c));
	else if (name == "ContourIntervalColor")	m_contourIntervalColor = toBool(c);
	else if (name == "ContourLabelPlacement")	m_contourLabelPlacement = toUInt(c);
}


void AbstractColorGridSeriesModel::writeAppearanceElements(TiXmlElement * props) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	// m_contourPen also starts as a default-constructed pen, so this one serves as its default for
	// the comparison.
	const QPen defPen;
	// The literals 1, 1 and 16 in this method repeat the member initialisers in the header and
	// must change with them. If the display mode started as 3 there, a chosen 1 would still be
	// omitted here and come back as 3.
	if (all || m_interpolationMode != 1)		appendInt(props, "InterpolationMode", m_interpolationMode);
	if (all || m_displayMode != 1)				appendInt(props, "DisplayMode", m_displayMode);
	appendDoubleOrNaN(props, "ContourInterval", m_contourInterval, all);
	if (all || m_contourPen.width() != defPen.width())	appendInt(props, "ContourPenWidth", m_contourPen.width());
	if (all || m_contourPen.style() != defPen.style())	appendInt(props, "ContourPenStyle", static_cast<int>(m_contourPen.style()));
	if (all || m_contourPen.color().name() != defPen.color().name())	appendText(props, "ContourPenColor", m_contourPen.color().name());
	if (all || m_contourIntervalColor)			appendBool(props, "ContourIntervalColor", m_contourIntervalColor);
	if (all || m_contourLabelPlacement != 16)	appendInt(props, "ContourLabelPlacement", static_cast<int>(m_contourLabelPlacement));
}

} // namespace PLV
