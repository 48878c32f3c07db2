#include "Plv_AbstractVectorFieldSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "Plv_Utilities.h"
#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace


AbstractVectorFieldSeriesModel::AbstractVectorFieldSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_minimumZ(NaN),
	m_maximumZ(NaN)
{
	m_chartInformation.m_legendVisible = false;
}


AbstractVectorFieldSeriesModel::~AbstractVectorFieldSeriesModel() = default;


QVariant AbstractVectorFieldSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case VectorFieldColorMap:				return QVariant::fromValue(m_colorMap);
		case VectorFieldAutoScale:				return m_autoScale;
		case VectorFieldMinimumZ:				return m_minimumZ;
		case VectorFieldMaximumZ:				return m_maximumZ;
		case VectorFieldColorBarVisible:		return m_colorBarVisible;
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
			const unsigned int n = seriesData(seriesIndex, VectorFieldPointCount).toUInt();
			const double * u = seriesData(seriesIndex, VectorFieldUValues).value<const double *>();
			const double * v = seriesData(seriesIndex, VectorFieldVValues).value<const double *>();
			if (n == 0 || u == nullptr || v == nullptr)
				return 0;
			const bool minimum = role == VectorFieldMagnitudeMinimum;
			double extreme = NaN;
			for (unsigned int i = 0; i < n; ++i) {
				const double m2 = u[i] * u[i] + v[i] * v[i];
				if (std::isnan(m2))
					continue;
				if (std::isnan(extreme) || (minimum ? m2 < extreme : m2 > extreme))
					extreme = m2;
			}
			if (std::isnan(extreme))
				return NaN;
			return minimum ? std::floor(std::sqrt(extreme)) : std::ceil(std::sqrt(extreme));
		}
		case VectorFieldValueRange: {
			const double magMin = seriesData(seriesIndex, VectorFieldMagnitudeMinimum).toDouble();
			const double magMax = seriesData(seriesIndex, VectorFieldMagnitudeMaximum).toDouble();
			return QVariant::fromValue(valueRange(m_autoScale, m_minimumZ, m_maximumZ, magMin, magMax));
		}
		default:
			return QVariant();
	}
}


bool AbstractVectorFieldSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	const char * const FUNC_ID = "[AbstractVectorPlotSeriesModel::setSeriesData]";
	if (seriesIndex != 0 && seriesIndex != 1) {
		KOR::message(KOR::FormatText("Invalid series index #%1.").arg(seriesIndex), KOR::MSG_ERROR, FUNC_ID, 1);
		return false;
	}
	int signalRole = role;
	switch (role) {
		case VectorFieldColorMap:
			// a value of another type is refused, as in the colour-grid model
			if (!value.canConvert<ColorMap>())
				return false;
			m_colorMap = value.value<ColorMap>();
			break;
		case VectorFieldUniformArrowColor:
			if (!value.canConvert<QColor>())
				return false;
			m_uniformArrowColor = value.value<QColor>();
			break;
		case VectorFieldAutoScale:			m_autoScale = value.toBool(); signalRole = VectorFieldValueRange; break;
		case VectorFieldMinimumZ:			m_minimumZ = value.toDouble(); signalRole = VectorFieldValueRange; break;
		case VectorFieldMaximumZ:			m_maximumZ = value.toDouble(); signalRole = VectorFieldValueRange; break;
		case VectorFieldColorBarVisible:
			m_colorBarVisible = value.toBool();
			emit axisChanged(Y2Axis, AxisEnabled);
			break;
		case VectorFieldColoredArrowsEnabled:
			m_coloredArrowsEnabled = value.toBool();
			emit axisChanged(Y2Axis, AxisEnabled);
			break;
		case VectorFieldRasterEnabled:		m_rasterEnabled = value.toBool(); break;
		case VectorFieldThinArrow:			m_thinArrow = value.toBool(); break;
		case VectorFieldRasterSize:			m_rasterSize = static_cast<int>(value.toDouble()); break;
		case VectorFieldIndicatorOrigin:	m_indicatorOrigin = value.toInt(); break;
		case VectorFieldMaximumArrowLength:	m_maximumArrowLength = value.toDouble(); break;
		case VectorFieldMinimumArrowLength:	m_minimumArrowLength = value.toDouble(); break;
		case VectorFieldArrowScaleFactor:	m_arrowScaleFactor = value.toDouble(); break;
		default:
			KOR::message(KOR::FormatText("Invalid data role #%1.").arg(role), KOR::MSG_ERROR, FUNC_ID, 1);
			return false;
	}
	if (seriesCount() > 0)
		emit seriesViewChanged(0, 0, signalRole);
	return true;
}


bool AbstractVectorFieldSeriesModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	const bool result = AbstractCartesianChartModel::setAxisData(value, position, role);
	if (result && role == AxisUnit && seriesCount() > 0)
		emit seriesViewChanged(0, 0, VectorFieldRasterSize);
	return result;
}


void AbstractVectorFieldSeriesModel::readProperties(const TiXmlElement * element) {
	using namespace XMLUtils;
	if (const TiXmlElement * props = element->FirstChildElement("VectorPlotProperties")) {
		try {
			for (const TiXmlElement * c = props->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				const std::string name = c->ValueStr();
				// the flag is written as "ColorBarVisible"; older files name it "ColorBar"
				if (name == "ColorBar" || name == "ColorBarVisible")	m_colorBarVisible = toBool(c);
				else if (name == "AutoScale")				m_autoScale = toBool(c);
				else if (name == "MinimumZ")				m_minimumZ = toDoubleOrNaN(c);
				else if (name == "MaximumZ")				m_maximumZ = toDoubleOrNaN(c);
				else if (name == "RasterEnabled")			m_rasterEnabled = toBool(c);
				else if (name == "RasterSize")				m_rasterSize = toInt(c);
				else if (name == "ColoredArrowsEnabled")	m_coloredArrowsEnabled = toBool(c);
				else if (name == "UniformArrowColor")		m_uniformArrowColor = toColor(c);
				else if (name == "IndicatorOrigin")			m_indicatorOrigin = toInt(c);
				else if (name == "ThinArrow")				m_thinArrow = toBool(c);
				else if (name == "MaximumArrowLength")		m_maximumArrowLength = toDouble(c);
				else if (name == "MinimumArrowLength")		m_minimumArrowLength = toDouble(c);
				else if (name == "ArrowScaleFactor")		m_arrowScaleFactor = toDouble(c);
			}
			m_colorMap.readXML(props);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading chart settings.", "[AbstractVectorPlotSeriesModel::readXML]");
		}
	}
	AbstractCartesianChartModel::readProperties(element);
}


void AbstractVectorFieldSeriesModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	TiXmlElement * props = new TiXmlElement("VectorPlotProperties");
	element->LinkEndChild(props);
	if (all || !m_colorBarVisible)				appendBool(props, "ColorBarVisible", m_colorBarVisible);
	if (all || !m_autoScale)					appendBool(props, "AutoScale", m_autoScale);
	appendDoubleOrNaN(props, "MinimumZ", m_minimumZ, all);
	appendDoubleOrNaN(props, "MaximumZ", m_maximumZ, all);
	if (all || !m_rasterEnabled)				appendBool(props, "RasterEnabled", m_rasterEnabled);
	appendInt(props, "RasterSize", m_rasterSize);
	if (all || !m_coloredArrowsEnabled)			appendBool(props, "ColoredArrowsEnabled", m_coloredArrowsEnabled);
	if (all || m_uniformArrowColor.name() != QColor(Qt::black).name())	appendText(props, "UniformArrowColor", m_uniformArrowColor.name());
	if (all || m_indicatorOrigin != 2)			appendInt(props, "IndicatorOrigin", m_indicatorOrigin);
	if (all || !m_thinArrow)					appendBool(props, "ThinArrow", m_thinArrow);
	if (all || m_maximumArrowLength != 50)		appendDouble(props, "MaximumArrowLength", m_maximumArrowLength);
	if (all || m_minimumArrowLength != 0)		appendDouble(props, "MinimumArrowLength", m_minimumArrowLength);
	if (all || m_arrowScaleFactor != 1)			appendDouble(props, "ArrowScaleFactor", m_arrowScaleFactor);
	m_colorMap.writeXML(props);
	AbstractCartesianChartModel::writeXML(element);
}

} // namespace PLV
