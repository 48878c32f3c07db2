#include "Plv_AbstractColorGridSeriesModel.h"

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


AbstractColorGridSeriesModel::AbstractColorGridSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_minimumZ(NaN),
	m_maximumZ(NaN),
	m_contourInterval(NaN)
{
}


AbstractColorGridSeriesModel::~AbstractColorGridSeriesModel() = default;


QVariant AbstractColorGridSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case ColorGridColorMap:				return QVariant::fromValue(m_colorMap);
		case ColorGridAutoScale:			return m_autoScale;
		case ColorGridMinimumZ:				return m_minimumZ;
		case ColorGridMaximumZ:				return m_maximumZ;
		case ColorGridInterpolationMode:	return m_interpolationMode;
		case ColorGridDisplayMode:			return m_displayMode;
		case ColorGridColorBarVisible:		return m_colorBarVisible;
		case ColorGridContourIntervalColor:	return m_contourIntervalColor;
		case ColorGridContourPen:			return m_contourPen;
		case ColorGridContourLabelPlacement: return m_contourLabelPlacement;
		case ColorGridDataMinimum:
		case ColorGridDataMaximum: {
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
				if (!found || (role == ColorGridDataMinimum ? v < extreme : v > extreme))
					extreme = v;
				found = true;
			}
			if (!found)
				return 0;
			return role == ColorGridDataMinimum ? std::floor(extreme) : std::ceil(extreme);
		}
		case ColorGridValueRange: {
			const double dataMin = seriesData(seriesIndex, ColorGridDataMinimum).toDouble();
			const double dataMax = seriesData(seriesIndex, ColorGridDataMaximum).toDouble();
			return QVariant::fromValue(valueRange(m_autoScale, m_minimumZ, m_maximumZ, dataMin, dataMax));
		}
		case ColorGridContourInterval: {
			if (!std::isnan(m_contourInterval))
				return m_contourInterval;
			const Range r = seriesData(seriesIndex, ColorGridValueRange).value<Range>();
			if (std::isnan(r.first) || std::isnan(r.second))
				return 1;
			if (m_colorMap.m_type == ColorMap::AlphaMap)
				return (r.second - r.first) * 0.1;
			const int n = m_colorMap.m_linearColorStops.size();
			if (n - 1 > 0)
				return (r.second - r.first) / (n - 1);
			return 1;
		}
		default:
			return QVariant();
	}
}


bool AbstractColorGridSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	const char * const FUNC_ID = "[AbstractColorGridSeriesModel::setSeriesData]";
	if (seriesIndex != 0 && seriesIndex != 1) {
		KOR::message(KOR::FormatText("Invalid series index #%1.").arg(seriesIndex), KOR::MSG_ERROR, FUNC_ID, 1);
		return false;
	}
	int signalRole = role;
	switch (role) {
		case ColorGridColorMap:
			if (!value.canConvert<ColorMap>())
				return false;
			m_colorMap = value.value<ColorMap>();
			break;
		case ColorGridContourPen:
			if (!value.canConvert<QPen>())
				return false;
			m_contourPen = value.value<QPen>();
			break;
		case ColorGridAutoScale:			m_autoScale = value.toBool(); signalRole = ColorGridValueRange; break;
		case ColorGridMinimumZ:				m_minimumZ = value.toDouble(); signalRole = ColorGridValueRange; break;
		case ColorGridMaximumZ:				m_maximumZ = value.toDouble(); signalRole = ColorGridValueRange; break;
		case ColorGridColorBarVisible:
			m_colorBarVisible = value.toBool();
			emit axisChanged(Y2Axis, AxisEnabled);
			break;
		case ColorGridContourIntervalColor:	m_contourIntervalColor = value.toBool(); break;
		case ColorGridContourInterval:		m_contourInterval = value.toDouble(); break;
		case ColorGridInterpolationMode:	m_interpolationMode = value.toInt(); break;
		case ColorGridDisplayMode:			m_displayMode = value.toInt(); break;
		case ColorGridContourLabelPlacement: m_contourLabelPlacement = value.toUInt(); break;
		default:
			KOR::message(KOR::FormatText("Invalid data role #%1 for setSeriesData().").arg(role), KOR::MSG_ERROR, FUNC_ID, 1);
			return false;
	}
	if (seriesCount() > 0)
		emit seriesViewChanged(0, 0, signalRole);
	return true;
}


void AbstractColorGridSeriesModel::readProperties(const TiXmlElement * element) {
	using namespace XMLUtils;
	if (const TiXmlElement * props = element->FirstChildElement("ColorGridProperties")) {
		try {
			for (const TiXmlElement * c = props->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				const std::string name = c->ValueStr();
				// the flag is written as "ColorBarVisible"; older files name it "ColorBar"
				if (name == "ColorBar" || name == "ColorBarVisible")	m_colorBarVisible = toBool(c);
				else if (name == "AutoScale")				m_autoScale = toBool(c);
				else if (name == "MinimumZ")				m_minimumZ = toDoubleOrNaN(c);
				else if (name == "MaximumZ")				m_maximumZ = toDoubleOrNaN(c);
				else if (name == "InterpolationMode")		m_interpolationMode = toInt(c);
				else if (name == "DisplayMode")				m_displayMode = toInt(c);
				else if (name == "ContourInterval")			m_contourInterval = toDoubleOrNaN(c);
				else if (name == "ContourPenWidth")			m_contourPen.setWidth(toInt(c));
				else if (name == "ContourPenStyle")			m_contourPen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
				else if (name == "ContourPenColor")			m_contourPen.setColor(toColor(c));
				else if (name == "ContourIntervalColor")	m_contourIntervalColor = toBool(c);
				else if (name == "ContourLabelPlacement")	m_contourLabelPlacement = toUInt(c);
			}
			m_colorMap.readXML(props);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading chart settings.", "[AbstractColorGridSeriesModel::readXML]");
		}
	}
	AbstractCartesianChartModel::readProperties(element);
}


void AbstractColorGridSeriesModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	const QPen defPen;
	TiXmlElement * props = new TiXmlElement("ColorGridProperties");
	element->LinkEndChild(props);
	if (all || !m_colorBarVisible)				appendBool(props, "ColorBarVisible", m_colorBarVisible);
	if (all || !m_autoScale)					appendBool(props, "AutoScale", m_autoScale);
	appendDoubleOrNaN(props, "MinimumZ", m_minimumZ, all);
	appendDoubleOrNaN(props, "MaximumZ", m_maximumZ, all);
	if (all || m_interpolationMode != 1)		appendInt(props, "InterpolationMode", m_interpolationMode);
	if (all || m_displayMode != 1)				appendInt(props, "DisplayMode", m_displayMode);
	appendDoubleOrNaN(props, "ContourInterval", m_contourInterval, all);
	if (all || m_contourPen.width() != defPen.width())	appendInt(props, "ContourPenWidth", m_contourPen.width());
	if (all || m_contourPen.style() != defPen.style())	appendInt(props, "ContourPenStyle", static_cast<int>(m_contourPen.style()));
	if (all || m_contourPen.color().name() != defPen.color().name())	appendText(props, "ContourPenColor", m_contourPen.color().name());
	if (all || m_contourIntervalColor)			appendBool(props, "ContourIntervalColor", m_contourIntervalColor);
	if (all || m_contourLabelPlacement != 16)	appendInt(props, "ContourLabelPlacement", static_cast<int>(m_contourLabelPlacement));
	m_colorMap.writeXML(props);
	AbstractCartesianChartModel::writeXML(element);
}

} // namespace PLV
