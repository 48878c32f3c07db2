/*
 * Holds a colour scale as lists of stops with positions from 0 to 1, builds those lists, moves
 * them to and from XML and turns them into a Qwt colour map. The linear stops are what gets drawn;
 * the original stops, when present, are the source that interpolateColorMap() resamples into them.
 * ColorMapCreator reads just the type, the alpha colour and the linear stops, so a change to the
 * original stops shows only after resampling.
 */
#include "Plv_ColorMap.h"

#include <algorithm>

#include <tinyxml.h>

#include <qwt_color_map.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

// Appends the stops in document order. The "index" attribute must be present, but its value is not
// used, and positions are neither sorted nor checked here. A missing list leaves the stops as they
// are.
void readStops(const TiXmlElement * parent, const char * name, QList<ColorMap::ColorStop> & stops) {
	const TiXmlElement * list = parent->FirstChildElement(name);
	if (list == nullptr)
		return;
	for (const TiXmlElement * e = list->FirstChildElement("ColorStop"); e != nullptr; e = e->NextSiblingElement("ColorStop")) {
		if (e->Attribute("index") == nullptr)
			throw KOR::Exception("Expected 'index' attribute in Series.", "[ColorMap::readXML]");
		const char * pos = e->Attribute("position");
		if (pos == nullptr)
			throw KOR::Exception("Expected 'position' attribute in Series.", "[ColorMap::readXML]");
		const char * color = e->Attribute("color");
		if (color == nullptr)
			throw KOR::Exception("Expected 'color' attribute in Series.", "[ColorMap::readXML]");
		stops.append(ColorMap::ColorStop(KOR::string2val<double>(pos), QColor(QString::fromUtf8(color))));
	}
}

// LinkEndChild() hands each new element to its parent, which deletes it later. QColor::name()
// gives "#rrggbb", so the opacity of a stop is not stored.
void writeStops(TiXmlElement * parent, const char * name, const QList<ColorMap::ColorStop> & stops) {
	TiXmlElement * list = new TiXmlElement(name);
	parent->LinkEndChild(list);
	for (int i = 0; i < stops.size(); ++i) {
		TiXmlElement * e = new TiXmlElement("ColorStop");
		list->LinkEndChild(e);
		e->SetAttribute("index", i);
		// the shortest text that reads back to the same position
		e->SetAttribute("position", KOR::val2stringExact(stops[i].m_pos));
		e->SetAttribute("color", stops[i].m_color.name().toStdString());
	}
}

} // namespace


ColorMap::ColorMap() {
	setLinearMap(Qt::red, Qt::blue, 10);
}


// Mixes hue, saturation and value separately. Red (hue 0) to blue (hue 2/3) in 2 steps gives stops
// at 0, 0.5 and 1, the middle one green (hue 1/3).
void ColorMap::setLinearMap(const QColor & first, const QColor & last, unsigned int steps) {
	m_type = LinearMap;
	if (steps == 0)
		throw KOR::Exception("Invalid number of steps, must be > 1.", "[\"ColorMap::setLinearMap\"]");
	double hue1 = first.hueF();
	double hue2 = last.hueF();
	// A grey has no hue and hueF() returns -1 for it. It borrows the other colour's hue, so blue
	// to white stays blue and only fades, instead of running through other hues.
	if (hue2 == -1)
		hue2 = hue1;
	else if (hue1 == -1)
		hue1 = hue2;
	const double sat1 = first.saturationF(), sat2 = last.saturationF();
	const double val1 = first.valueF(), val2 = last.valueF();
	m_linearColorStops.clear();
	m_linearColorStops.append(ColorStop(0, first));
	for (unsigned int i = 1; i < steps; ++i) {
		const double t = double(i) / steps;
		m_linearColorStops.append(ColorStop(t, QColor::fromHsvF((1 - t) * hue1 + t * hue2,
																(1 - t) * sat1 + t * sat2, (1 - t) * val1 + t * val2, 1)));
	}
	m_linearColorStops.append(ColorStop(1, last));
	m_originalColorStops.clear();
}


void ColorMap::setAlphaMap(const QColor & color) {
	m_type = AlphaMap;
	m_alphaColor = color;
	m_linearColorStops.clear();
	m_originalColorStops.clear();
}


// The original stops must be sorted by position, as the search below is binary. They are left
// untouched, so repeated resampling loses no detail.
void ColorMap::interpolateColorMap(unsigned int steps) {
	if (m_originalColorStops.size() < 2)
		throw KOR::Exception("Invalid complete color map!", "[ColorMap::interpolateColorMap]");
	const QList<ColorStop> & o = m_originalColorStops;
	QList<ColorStop> stops;
	stops.append(ColorStop(0, o.front().m_color));
	for (unsigned int i = 1; i < steps; ++i) {
		const double t = double(i) / steps;
		// Finds the first stop at or after t, so lo.m_pos < t <= hi.m_pos and the division below
		// never meets a zero gap. Stops at 0.2 and 0.6 with t = 0.3 give w = 0.25, a quarter of
		// the way to the upper colour.
		auto it = std::lower_bound(o.begin(), o.end(), t, [](const ColorStop & s, double v) { return s.m_pos < v; });
		QColor c;
		if (it == o.begin())
			c = o.front().m_color;
		else if (it == o.end())
			c = o.back().m_color;
		else {
			const ColorStop & hi = *it;
			const ColorStop & lo = *(it - 1);
			const double w = (t - lo.m_pos) / (hi.m_pos - lo.m_pos);
			c = QColor::fromRgbF(lo.m_color.redF() * (1 - w) + hi.m_color.redF() * w,
								 lo.m_color.greenF() * (1 - w) + hi.m_color.greenF() * w,
								 lo.m_color.blueF() * (1 - w) + hi.m_color.blueF() * w, 1);
		}
		stops.append(ColorStop(t, c));
	}
	stops.append(ColorStop(1, o.back().m_color));
	m_linearColorStops = stops;
}


void ColorMap::readXML(const TiXmlElement * element) {
	try {
		if (const TiXmlElement * t = element->FirstChildElement("Type")) {
			const std::string type = XMLUtils::text(t);
			if (type == "LinearMap")
				m_type = LinearMap;
			else if (type == "AlphaMap")
				m_type = AlphaMap;
		}
		m_linearColorStops.clear();
		readStops(element, "ColorStops", m_linearColorStops);
		m_originalColorStops.clear();
		readStops(element, "OriginalColorStops", m_originalColorStops);
		// A map stored with original stops alone uses them directly as its linear stops until it
		// is resampled.
		if (element->FirstChildElement("OriginalColorStops") != nullptr && m_linearColorStops.isEmpty())
			m_linearColorStops = m_originalColorStops;
		if (const TiXmlElement * a = element->FirstChildElement("AlphaColor"))
			m_alphaColor = XMLUtils::toColor(a);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading ColorMap.", "[\"ColorMap::readXML\"]");
	}
}


void ColorMap::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	if (m_type == LinearMap)
		appendText(element, "Type", std::string("LinearMap"));
	else if (m_type == AlphaMap)
		appendText(element, "Type", std::string("AlphaMap"));
	writeStops(element, "ColorStops", m_linearColorStops);
	if (!m_originalColorStops.isEmpty())
		writeStops(element, "OriginalColorStops", m_originalColorStops);
	appendText(element, "AlphaColor", m_alphaColor.name());
}


QwtColorMap * ColorMapCreator::createColorMap(const ColorMap & map, bool fixedColors) {
	const char * const FUNC_ID = "[ColorMapCreator::createColorMap]";
	if (map.m_type == ColorMap::AlphaMap)
		return new QwtAlphaColorMap(map.m_alphaColor);
	if (map.m_type != ColorMap::LinearMap)
		return nullptr;
	QwtLinearColorMap * qmap = new QwtLinearColorMap(QwtColorMap::RGB);
	qmap->setMode(fixedColors ? QwtLinearColorMap::FixedColors : QwtLinearColorMap::ScaledColors);
	const QList<ColorMap::ColorStop> & stops = map.m_linearColorStops;
	if (stops.size() < 2) {
		KOR::message("Not enough color stops in color map.", KOR::MSG_ERROR, FUNC_ID, 1);
		return qmap;
	}
	if (stops.front().m_pos != 0 || stops.back().m_pos != 1) {
		KOR::message(KOR::FormatText("Invalid color map, first position must be 0 (got %1), last position must be 1 (got %2).")
					 .arg(stops.front().m_pos).arg(stops.back().m_pos), KOR::MSG_ERROR, FUNC_ID, 1);
		return qmap;
	}
	// Sets the colours at 0 and 1 and drops earlier stops, so it must come before the inner stops
	// are added. This is why the ends were checked above and the loop skips them.
	qmap->setColorInterval(stops.front().m_color, stops.back().m_color);
	for (int i = 1; i < stops.size() - 1; ++i)
		qmap->addColorStop(stops[i].m_pos, stops[i].m_color);
	return qmap;
}

} // namespace PLV
