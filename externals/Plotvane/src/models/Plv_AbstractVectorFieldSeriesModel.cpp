/*
 * Holds the arrow appearance of vector-field charts and computes the smallest and largest arrow
 * magnitude from the components a derived model supplies. The constructor tells the colour-scale
 * base class which roles, element name and message texts to use; from then on that class handles
 * the shared properties and calls back here for the rest. A request for the value range therefore
 * goes down to the base class and returns to seriesData() here for the two magnitudes. The
 * magnitudes are not cached: each request walks through all points.
 */
#include "Plv_AbstractVectorFieldSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_StringUtils.h>

#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace


// The initialiser list fills ColorScaleSetup by position, so its order must follow the struct.
// Most entries are plain int roles, and two swapped ones would compile without complaint.
AbstractVectorFieldSeriesModel::AbstractVectorFieldSeriesModel(QObject * parent) :
	AbstractColorScaleSeriesModel(parent, ColorScaleSetup{ VectorFieldColorMap, VectorFieldAutoScale, VectorFieldMinimumZ,
		VectorFieldMaximumZ, VectorFieldColorBarVisible, VectorFieldValueRange, VectorFieldMagnitudeMinimum,
		VectorFieldMagnitudeMaximum, "VectorPlotProperties", "[AbstractVectorPlotSeriesModel::setSeriesData]",
		"Invalid data role #%1.", "[AbstractVectorPlotSeriesModel::readXML]" })
{
	m_chartInformation.m_legendVisible = false;
}


AbstractVectorFieldSeriesModel::~AbstractVectorFieldSeriesModel() = default;


QVariant AbstractVectorFieldSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case VectorFieldRasterEnabled:			return m_rasterEnabled;
		case VectorFieldRasterSize:				return m_rasterSize;
		case VectorFieldColoredArrowsEnabled:	return m_coloredArrowsEnabled;
		case VectorFieldUniformArrowColor:		return m_uniformArrowColor;
		case VectorFieldIndicatorOrigin:		return m_indicatorOrigin;
		case VectorFieldThinArrow:				return m_thinArrow;
		case VectorFieldMaximumArrowLength:		return m_maximumArrowLength;
		case VectorFieldMinimumArrowLength:		return m_minimumArrowLength;
		case VectorFieldArrowScaleFactor:		return m_arrowScaleFactor;
		case VectorFieldMagnitudeMinimum:
		case VectorFieldMagnitudeMaximum: {
			// The components are asked for through the virtual roles, so the derived model must
			// answer them before it falls back to this class. Both arrays need at least n values.
			const unsigned int n = seriesData(seriesIndex, VectorFieldPointCount).toUInt();
			const double * u = seriesData(seriesIndex, VectorFieldUValues).value<const double *>();
			const double * v = seriesData(seriesIndex, VectorFieldVValues).value<const double *>();
			// No data gives 0, unlike data without a usable point, which gives NaN below.
			if (n == 0 || u == nullptr || v == nullptr)
				return 0;
			const bool minimum = role == VectorFieldMagnitudeMinimum;
			// NaN means that no usable point has been found yet; the first one is then taken
			// without comparison.
			double extreme = NaN;
			for (unsigned int i = 0; i < n; ++i) {
				// Squares are compared because they order like the magnitudes, which leaves one
				// square root for the end.
				const double m2 = u[i] * u[i] + v[i] * v[i];
				// A NaN component makes m2 NaN, and the point is skipped; kept as the extreme, it
				// would count as not found yet.
				if (std::isnan(m2))
					continue;
				if (std::isnan(extreme) || (minimum ? m2 < extreme : m2 > extreme))
					extreme = m2;
			}
			if (std::isnan(extreme))
				return NaN;
			// Rounding outwards makes whole-number ends that enclose the data. Points (1, 1) and
			// (1, 2) have squares 2 and 5, magnitudes about 1.41 and 2.24, and so give minimum 1
			// and maximum 3.
			return minimum ? std::floor(std::sqrt(extreme)) : std::ceil(std::sqrt(extreme));
		}
		default:
			return AbstractColorScaleSeriesModel::seriesData(seriesIndex, role);
	}
}


AbstractColorScaleSeriesModel::AppearanceResult AbstractVectorFieldSeriesModel::setAppearanceData(const QVariant & value, int role) {
	switch (role) {
		case VectorFieldUniformArrowColor:
			if (!value.canConvert<QColor>())
				return AR_Refused;
			m_uniformArrowColor = value.value<QColor>();
			return AR_Set;
		case VectorFieldColoredArrowsEnabled:
			m_coloredArrowsEnabled = value.toBool();
			// Colouring the arrows, like the colour bar flag in the base class, is announced as a
			// change of the right axis. The base class sends the series signal after this function
			// returns.
			emit axisChanged(Y2Axis, AxisEnabled);
			return AR_Set;
		case VectorFieldRasterEnabled:		m_rasterEnabled = value.toBool(); return AR_Set;
		case VectorFieldThinArrow:			m_thinArrow = value.toBool(); return AR_Set;
		// Going through double lets fractional input pass, with the fraction cut off: 15.9 becomes
		// 15.
		case VectorFieldRasterSize:			m_rasterSize = static_cast<int>(value.toDouble()); return AR_Set;
		case VectorFieldIndicatorOrigin:	m_indicatorOrigin = value.toInt(); return AR_Set;
		case VectorFieldMaximumArrowLength:	m_maximumArrowLength = value.toDouble(); return AR_Set;
		case VectorFieldMinimumArrowLength:	m_minimumArrowLength = value.toDouble(); return AR_Set;
		case VectorFieldArrowScaleFactor:	m_arrowScaleFactor = value.toDouble(); return AR_Set;
		default:							return AR_UnknownRole;
	}
}


bool AbstractVectorFieldSeriesModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	const bool result = AbstractCartesianChartModel::setAxisData(value, position, role);
	// The base class has already applied the change here, so listeners see the new unit; a refused
	// change sends nothing.
	if (result && role == AxisUnit && seriesCount() > 0)
		emit seriesViewChanged(0, 0, VectorFieldRasterSize);
	return result;
}


void AbstractVectorFieldSeriesModel::readAppearanceElement(const std::string & name, const TiXmlElement * c) {
	using namespace XMLUtils;
	// Names that match nothing are passed over without an error, so additional elements do not
	// stop the reading.
	if (name == "RasterEnabled")				m_rasterEnabled = toBool(c);
	else if (name == "RasterSize")				m_rasterSize = toInt(c);
	else if (name == "ColoredArrowsEnabled")	m_coloredArrowsEnabled = toBool(c);
	else if (name == "UniformArrowColor")		m_uniformArrowColor = toColor(c);
	else if (name == "IndicatorOrigin")			m_indicatorOrigin = toInt(c);
	else if (name == "ThinArrow")				m_thinArrow = toBool(c);
	else if (name == "MaximumArrowLength")		m_maximumArrowLength = toDouble(c);
	else if (name == "MinimumArrowLength")		m_minimumArrowLength = toDouble(c);
	else if (name == "ArrowScaleFactor")		m_arrowScaleFactor = toDouble(c);
}


void AbstractVectorFieldSeriesModel::writeAppearanceElements(TiXmlElement * props) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	if (all || !m_rasterEnabled)				appendBool(props, "RasterEnabled", m_rasterEnabled);
	// Written whether or not it is the default, so a file states its raster size even if the
	// initial value in the header changes.
	appendInt(props, "RasterSize", m_rasterSize);
	if (all || !m_coloredArrowsEnabled)			appendBool(props, "ColoredArrowsEnabled", m_coloredArrowsEnabled);
	if (all || m_uniformArrowColor.name() != QColor(Qt::black).name())	appendText(props, "UniformArrowColor", m_uniformArrowColor.name());
	// The numbers compared here and below repeat the member initialisers in the header and must
	// change with them. If the initial maximum length became 60 while 50 stayed here, a chart set
	// to 50 would be written without the element and read back as 60.
	if (all || m_indicatorOrigin != 2)			appendInt(props, "IndicatorOrigin", m_indicatorOrigin);
	if (all || !m_thinArrow)					appendBool(props, "ThinArrow", m_thinArrow);
	if (all || m_maximumArrowLength != 50)		appendDouble(props, "MaximumArrowLength", m_maximumArrowLength);
	if (all || m_minimumArrowLength != 0)		appendDouble(props, "MinimumArrowLength", m_minimumArrowLength);
	if (all || m_arrowScaleFactor != 1)			appendDouble(props, "ArrowScaleFactor", m_arrowScaleFactor);
}

} // namespace PLV
