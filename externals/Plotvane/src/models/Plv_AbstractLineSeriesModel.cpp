/*
 * Keeps one appearance record per line series in m_lineInformation, whose size is the series count
 * and whose order is the series order. Roles read and change single fields of a record, and a
 * changed field is signalled for that series; moving a series to the other y axis also adjusts the
 * axes. Inserting and removing series call the base class before the list is altered, so the base
 * class sees the old count at that moment. Writing and reading both measure against a
 * default-constructed record, so fields left out of the XML come back as defaults.
 */
#include "Plv_AbstractLineSeriesModel.h"

#include <stdexcept>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "Plv_SeriesPalette.h"
#include "Plv_Utilities.h"
#include "Plv_XMLUtils.h"

namespace PLV {

// These values and the member initialisers in the header are also the file defaults: writeXML()
// leaves out fields equal to them and readProperties() starts each record from them. Changing one
// alters how existing files without that element are read.
AbstractLineSeriesModel::LineInformation::LineInformation() :
	m_pen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
	m_markerColor(Qt::blue),
	m_brush(Qt::blue, Qt::NoBrush)
{
}


AbstractLineSeriesModel::AbstractLineSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
}


AbstractLineSeriesModel::~AbstractLineSeriesModel() = default;


QColor AbstractLineSeriesModel::colorFromIndex(unsigned int index) {
	return seriesPaletteColor(index);
}


// For callers that cannot report a refusal by return value; the role functions test validIndex()
// themselves and do not throw.
void AbstractLineSeriesModel::checkIndex(int seriesIndex) const {
	if (!validIndex(seriesIndex))
		throw std::out_of_range("series index out of range");
}


QVariant AbstractLineSeriesModel::seriesData(int seriesIndex, int role) const {
	if (!validIndex(seriesIndex))
		return QVariant();
	const LineInformation & l = m_lineInformation[seriesIndex];
	switch (role) {
		case SeriesTitle:
		// Both title roles give the stored title; setSeriesData() accepts just SeriesTitle, and
		// the display role ends in its default case.
		case SeriesDisplayTitleText:	return l.m_title;
		case SeriesPen:					return l.m_pen;
		case SeriesLineWidth:			return l.m_pen.width();
		case SeriesColor:				return l.m_pen.color();
		case SeriesLeftAxis:			return l.m_leftAxis;
		case SeriesLineStyle:			return l.m_lineStyle;
		case SeriesMarkerStyle:			return l.m_markerStyle;
		case SeriesInverted:			return l.m_inverted;
		case SeriesFitted:				return l.m_fitted;
		case SeriesInLegend:			return l.m_inLegend;
		case SeriesMarkerSize:			return l.m_markerSize;
		case SeriesMarkerFilled:		return l.m_markerFilled;
		case SeriesMarkerColor:			return l.m_markerColor;
		case SeriesBrush:				return l.m_brush;
		default:						return QVariant();
	}
}


bool AbstractLineSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	// an index outside the series list is refused
	if (!validIndex(seriesIndex))
		return false;
	LineInformation & l = m_lineInformation[seriesIndex];
	bool changed = false;
	// Each case either leaves with false before storing anything or records in changed whether a
	// signal is due. A valid value equal to the stored one still gives true, but no signal.
	switch (role) {
		case SeriesTitle:
			l.m_title = value.toString();
			changed = true;
			break;
		case SeriesPen:
			if (!value.canConvert<QPen>())
				return false;
			changed = storeIfChanged(l.m_pen, value.value<QPen>());
			break;
		case SeriesLineWidth: {
			// ok separates a real 0 from text that is no number: "0" sets width 0, while "abc" is
			// refused.
			bool ok = false;
			int w = value.toInt(&ok);
			if (!ok)
				return false;
			if (w != l.m_pen.width()) {
				l.m_pen.setWidth(w);
				changed = true;
			}
		} break;
		case SeriesColor: {
			if (!value.canConvert<QColor>())
				return false;
			const QColor c = value.value<QColor>();
			if (c != l.m_pen.color()) {
				l.m_pen.setColor(c);
				changed = true;
			}
		} break;
		case SeriesLeftAxis:
			// The new side is stored before the scan below, so this series already counts by its
			// new side. With series 0 on the left and series 1 alone on the right, moving series 1
			// left finds no right-hand series and disables Y2; with a third series on the right,
			// Y2 stays enabled.
			changed = storeIfChanged(l.m_leftAxis, value.toBool());
			if (changed) {
				if (l.m_leftAxis) {
					bool anyRight = false;
					for (const LineInformation & o : m_lineInformation)
						anyRight = anyRight || !o.m_leftAxis;
					if (!anyRight)
						setAxisData(false, Y2Axis, AxisEnabled);
					// Unit 0 is treated as no unit yet: the axis receiving the series then takes
					// over the unit of the axis it leaves. A unit already set is kept.
					if (axisData(YAxis, AxisUnit).toUInt() == 0)
						setAxisData(axisData(Y2Axis, AxisUnit), YAxis, AxisUnit);
				}
				else {
					// No scan is needed in this direction, as the series just moved is itself on
					// the right axis.
					setAxisData(true, Y2Axis, AxisEnabled);
					if (axisData(Y2Axis, AxisUnit).toUInt() == 0)
						setAxisData(axisData(YAxis, AxisUnit), Y2Axis, AxisUnit);
				}
			}
			break;
		case SeriesLineStyle:		changed = storeIfChanged(l.m_lineStyle, value.toInt()); break;
		case SeriesMarkerStyle:		changed = storeIfChanged(l.m_markerStyle, value.toInt()); break;
		case SeriesInverted:		changed = storeIfChanged(l.m_inverted, value.toBool()); break;
		case SeriesFitted:			changed = storeIfChanged(l.m_fitted, value.toBool()); break;
		case SeriesInLegend:		changed = storeIfChanged(l.m_inLegend, value.toBool()); break;
		case SeriesMarkerSize:		changed = storeIfChanged(l.m_markerSize, value.toUInt()); break;
		case SeriesMarkerFilled:	changed = storeIfChanged(l.m_markerFilled, value.toBool()); break;
		case SeriesMarkerColor:
			if (!value.canConvert<QColor>())
				return false;
			changed = storeIfChanged(l.m_markerColor, value.value<QColor>());
			break;
		case SeriesBrush:
			if (!value.canConvert<QBrush>())
				return false;
			changed = storeIfChanged(l.m_brush, value.value<QBrush>());
			break;
		default:
			return false;
	}
	// The signal goes out after the record and the axes are up to date, so a listener that reads
	// back sees the new state.
	if (changed)
		emit seriesViewChanged(seriesIndex, seriesIndex, role);
	return true;
}


void AbstractLineSeriesModel::setSeriesData(int seriesIndex, const LineInformation & info) {
	checkIndex(seriesIndex);
	// The record is stored without comparison, so even an identical one is signalled.
	m_lineInformation[seriesIndex] = info;
	emit seriesChanged(seriesIndex, seriesIndex);
}


void AbstractLineSeriesModel::swapSeriesData(int first, int second) {
	// Both indexes are checked before the exchange, so a bad second index leaves the list
	// untouched.
	checkIndex(first);
	checkIndex(second);
	m_lineInformation.swapItemsAt(first, second);
}


void AbstractLineSeriesModel::beginInsertSeries(int first, int last) {
	// first may equal the size, which appends: with 2 records, first 2 and last 3 give 4. The test
	// stands before the base call so that a refused insertion has not been started there.
	if (first < 0 || first > m_lineInformation.size())
		throw std::out_of_range("series insertion outside the list");
	AbstractCartesianChartModel::beginInsertSeries(first, last);
	// Ascending order keeps i within the list, as each insertion makes room for the next index.
	for (int i = first; i <= last; ++i)
		m_lineInformation.insert(i, LineInformation());
}


void AbstractLineSeriesModel::beginRemoveSeries(int first, int last) {
	AbstractCartesianChartModel::beginRemoveSeries(first, last);
	// Removal runs from the back because each one shifts the later records down. Removing 1 to 2
	// from A, B, C, D takes C and then B, leaving A and D; going forwards would take B and then D.
	// Indexes past the end are skipped.
	for (int i = last; i >= first; --i)
		if (i < m_lineInformation.size())
			m_lineInformation.removeAt(i);
}


void AbstractLineSeriesModel::clearCachedData() {
	m_lineInformation.clear();
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractLineSeriesModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	// The yardstick for all comparisons below; m_writeAll overrides them and writes each field.
	const LineInformation def;
	TiXmlElement * props = new TiXmlElement("SeriesProperties");
	element->LinkEndChild(props);
	for (const LineInformation & l : m_lineInformation) {
		// A record gets its element even when all its fields are defaults, because
		// readProperties() recovers the number and order of the series from these elements.
		TiXmlElement * e = new TiXmlElement("Series");
		props->LinkEndChild(e);
		if (all || l.m_leftAxis != def.m_leftAxis)	e->SetAttribute("leftAxis", boolText(l.m_leftAxis));
		if (all || l.m_inverted != def.m_inverted)	e->SetAttribute("inverted", boolText(l.m_inverted));
		if (all || l.m_fitted != def.m_fitted)		e->SetAttribute("fitted", boolText(l.m_fitted));
		if (all || l.m_inLegend != def.m_inLegend)	e->SetAttribute("inLegend", boolText(l.m_inLegend));
		if (all || !l.m_title.isEmpty())			appendText(e, "TitleText", l.m_title);
		if (all || l.m_lineStyle != def.m_lineStyle)		appendInt(e, "LineStyle", l.m_lineStyle);
		if (all || l.m_markerStyle != def.m_markerStyle)	appendInt(e, "MarkerStyle", l.m_markerStyle);
		if (all || l.m_pen.width() != def.m_pen.width())	appendInt(e, "PenWidth", l.m_pen.width());
		if (all || l.m_pen.style() != def.m_pen.style())	appendInt(e, "PenStyle", static_cast<int>(l.m_pen.style()));
		// Colours are compared by the same name text that is written, so the test and the file
		// agree on what differs.
		if (all || l.m_pen.color().name() != def.m_pen.color().name())	appendText(e, "PenColor", l.m_pen.color().name());
		if (all || l.m_markerColor.name() != def.m_markerColor.name())	appendText(e, "MarkerColor", l.m_markerColor.name());
		if (all || l.m_markerSize != def.m_markerSize)		appendInt(e, "MarkerSize", static_cast<int>(l.m_markerSize));
		if (all || l.m_markerFilled != def.m_markerFilled)	appendBool(e, "MarkerFilled", l.m_markerFilled);
		if (all || l.m_brush.style() != def.m_brush.style())	appendInt(e, "BrushStyle", static_cast<int>(l.m_brush.style()));
		if (all || l.m_brush.color().name() != def.m_brush.color().name())	appendText(e, "BrushColor", l.m_brush.color().name());
	}
	AbstractCartesianChartModel::writeXML(element);
}


void AbstractLineSeriesModel::readProperties(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractLineSeriesModel::readXML]";
	using namespace XMLUtils;
	if (const TiXmlElement * props = element->FirstChildElement("SeriesProperties")) {
		try {
			for (const TiXmlElement * e = props->FirstChildElement("Series"); e != nullptr; e = e->NextSiblingElement("Series")) {
				// A fresh record per element keeps values from leaking from one series to the
				// next; absent attributes and children keep its defaults.
				LineInformation l;
				boolAttribute(e, "leftAxis", l.m_leftAxis);
				boolAttribute(e, "inverted", l.m_inverted);
				boolAttribute(e, "fitted", l.m_fitted);
				boolAttribute(e, "inLegend", l.m_inLegend);
				for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
					const std::string name = c->ValueStr();
					if (name == "TitleText")			l.m_title = qtext(c);
					else if (name == "LineStyle")		l.m_lineStyle = toInt(c);
					else if (name == "MarkerStyle")		l.m_markerStyle = toInt(c);
					else if (name == "PenWidth")		l.m_pen.setWidth(toInt(c));
					else if (name == "PenStyle")		l.m_pen.setStyle(static_cast<Qt::PenStyle>(toInt(c)));
					else if (name == "PenColor")		l.m_pen.setColor(toColor(c));
					else if (name == "MarkerColor")		l.m_markerColor = toColor(c);
					else if (name == "MarkerFilled")	l.m_markerFilled = toBool(c);
					else if (name == "MarkerSize") {
						// An unreadable marker size does not end the reading, unlike other bad
						// values, which reach the outer handler. It becomes 6, whereas a missing
						// element leaves the default 4.
						try {
							l.m_markerSize = toUInt(c);
						}
						catch (KOR::Exception &) {
							l.m_markerSize = 6;
						}
					}
					else if (name == "BrushStyle")		l.m_brush.setStyle(static_cast<Qt::BrushStyle>(toInt(c)));
					else if (name == "BrushColor")		l.m_brush.setColor(toColor(c));
				}
				// Appended once the element is read completely, so a failing series is not added
				// while the ones before it stay. Records already in the list are kept in front,
				// and no signal is sent here.
				m_lineInformation.append(l);
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading chart series.", FUNC_ID);
		}
	}
	AbstractCartesianChartModel::readProperties(element);
}

} // namespace PLV
