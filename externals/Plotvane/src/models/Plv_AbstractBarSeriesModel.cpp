/*
 * Keeps the look of a single bar series in m_barChartInformation, serves it by role or by bar
 * position, and stores it as XML. Setters change the stored value first and then emit, so a
 * receiver that reads back sees the new state. Changes to one role or bar look emit
 * seriesViewChanged, while replacing the whole look emits seriesChanged. Writing leaves out
 * default values unless m_writeAll is set, and reading leaves fields without an element untouched,
 * so the two depend on the same defaults.
 */
#include "Plv_AbstractBarSeriesModel.h"

#include <cmath>
#include <stdexcept>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <tinyxml.h>

#include <KOR_Exception.h>

#include "Plv_XMLUtils.h"

namespace PLV {

namespace {

// the palette as the bytes QDataStream version 12 writes, carried as base64 text
// (the raw bytes hold NULs and non-UTF-8 bytes, which XML text cannot carry)
std::string paletteText(const QPalette & palette) {
	QByteArray bytes;
	QDataStream out(&bytes, QIODevice::WriteOnly);
	// The version is pinned so that the byte layout does not follow the Qt in use. paletteFromText
	// must name the same one, or stored palettes could not be read back.
	out.setVersion(12);
	out << palette;
	return bytes.toBase64().toStdString();
}

QPalette paletteFromText(const std::string & text) {
	const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(text));
	QDataStream in(bytes);
	in.setVersion(12);
	QPalette palette;
	in >> palette;
	return palette;
}

} // namespace


AbstractBarSeriesModel::AbstractBarSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
}


AbstractBarSeriesModel::~AbstractBarSeriesModel() = default;


// SeriesValueCount and BarSymbols end in the default branch and give an invalid QVariant here; the
// value count is left to the content model.
QVariant AbstractBarSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	const BarChartInformation & b = m_barChartInformation;
	switch (role) {
		case SeriesTitle:
		case SeriesDisplayTitleText:	return b.m_title;
		case BarLayoutPolicy:			return b.m_layoutPolicy;
		case BarLayoutHint:				return b.m_layoutHint;
		case BarSpacing:				return b.m_spacing;
		case BarMargin:					return b.m_margin;
		case BarBaseline:				return b.m_baseline;
		case BarChartStyle:				return b.m_barChartStyle;
		case BarOrientation:			return b.m_orientation;
		default:						return QVariant();
	}
}


// The result tells whether the value was accepted, not whether it changed. Setting BarSpacing to
// 10 on a fresh model returns true without a signal, 12 returns true with one, and a text such as
// "abc" returns false and stores nothing.
bool AbstractBarSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (seriesIndex != 0)
		return false;
	BarChartInformation & b = m_barChartInformation;
	bool changed = false;
	bool ok = false;
	switch (role) {
		case SeriesTitle:
			b.m_title = value.toString();
			changed = true;
			break;
		case BarLayoutPolicy:
		case BarChartStyle:
		case BarOrientation: {
			// The reference selects the field by role, so the three integer roles share one
			// compare and store.
			int & target = role == BarLayoutPolicy ? b.m_layoutPolicy : (role == BarChartStyle ? b.m_barChartStyle : b.m_orientation);
			const int v = value.toInt();
			changed = v != target;
			target = v;
		} break;
		case BarSpacing:
		case BarMargin: {
			const int v = value.toInt(&ok);
			if (!ok)
				return false;
			int & target = role == BarSpacing ? b.m_spacing : b.m_margin;
			changed = v != target;
			target = v;
		} break;
		case BarLayoutHint:
		case BarBaseline: {
			const double v = value.toDouble(&ok);
			if (!ok)
				return false;
			double & target = role == BarLayoutHint ? b.m_layoutHint : b.m_baseline;
			// NaN compares unequal even to itself, so storing NaN over NaN still signals a change.
			changed = v != target || std::isnan(v) || std::isnan(target);
			target = v;
		} break;
		default:
			return false;
	}
	if (changed)
		emit seriesViewChanged(0, 0, role);
	return true;
}


// Replaces the list of bar looks as well, so info must bring one entry for each bar position that
// will be asked for. Nothing is compared; the signal is sent even for an identical look.
void AbstractBarSeriesModel::setSeriesData(const BarChartInformation & info) {
	m_barChartInformation = info;
	emit seriesChanged(0, 0);
}


// at() throws std::out_of_range for a position without an entry. The per-bar setters go through
// here and never grow the list, so a bad index throws before anything is stored or signalled.
AbstractBarSeriesModel::BarSymbolInformation & AbstractBarSeriesModel::symbol(unsigned int index) {
	return m_barChartInformation.m_barSymbolInformations.at(index);
}


const AbstractBarSeriesModel::BarSymbolInformation & AbstractBarSeriesModel::symbol(unsigned int index) const {
	return m_barChartInformation.m_barSymbolInformations.at(index);
}


QColor AbstractBarSeriesModel::valueColor(unsigned int index) const {
	return symbol(index).m_palette.color(QPalette::Window);
}


void AbstractBarSeriesModel::setValueColor(unsigned int index, const QColor & color) {
	// Without a colour group, setColor sets the colour for the active, inactive and disabled
	// groups alike, so valueColor reads it back whichever group is current.
	symbol(index).m_palette.setColor(QPalette::Window, color);
	emit seriesViewChanged(0, 0, BarSymbols);
}


QPalette AbstractBarSeriesModel::valuePalette(unsigned int index) const {
	return symbol(index).m_palette;
}


void AbstractBarSeriesModel::setValuePalette(unsigned int index, const QPalette & palette) {
	symbol(index).m_palette = palette;
	// The signal does not carry the bar position, so a receiver has to refresh the looks of all
	// bars.
	emit seriesViewChanged(0, 0, BarSymbols);
}


QwtColumnSymbol::FrameStyle AbstractBarSeriesModel::frameStyle(unsigned int index) const {
	return static_cast<QwtColumnSymbol::FrameStyle>(symbol(index).m_frameStyle);
}


void AbstractBarSeriesModel::setValueFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style) {
	symbol(index).m_frameStyle = static_cast<int>(style);
	emit seriesViewChanged(0, 0, BarSymbols);
}


int AbstractBarSeriesModel::frameLineWidth(unsigned int index) const {
	return symbol(index).m_lineWidth;
}


void AbstractBarSeriesModel::setValueFrameLineWidth(unsigned int index, int width) {
	symbol(index).m_lineWidth = width;
	emit seriesViewChanged(0, 0, BarSymbols);
}


// Also empties the list of bar looks: until new ones are set or read, asking for any position
// throws.
void AbstractBarSeriesModel::clearCachedData() {
	m_barChartInformation = BarChartInformation();
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractBarSeriesModel::writeXML(TiXmlElement * element) const {
	using namespace XMLUtils;
	const bool all = m_writeAll;
	const BarChartInformation def;
	const BarChartInformation & b = m_barChartInformation;
	TiXmlElement * props = new TiXmlElement("BarSeriesProperties");
	// The parent element takes ownership of the linked child, so nothing is deleted here.
	element->LinkEndChild(props);
	// With the default spacing of 10 and a margin of 8, only "Margin" is written, unless
	// everything is asked for.
	if (all || !b.m_title.isEmpty())					appendText(props, "TitleText", b.m_title);
	if (all || b.m_layoutPolicy != def.m_layoutPolicy)	appendInt(props, "LayoutPolicy", b.m_layoutPolicy);
	if (all || !(b.m_layoutHint == def.m_layoutHint))	appendDouble(props, "LayoutHint", b.m_layoutHint);
	if (all || b.m_spacing != def.m_spacing)			appendInt(props, "Spacing", b.m_spacing);
	if (all || b.m_margin != def.m_margin)				appendInt(props, "Margin", b.m_margin);
	if (all || !(b.m_baseline == def.m_baseline))		appendDouble(props, "BaseLine", b.m_baseline);
	if (all || b.m_barChartStyle != def.m_barChartStyle) appendInt(props, "BarChartStyle", b.m_barChartStyle);
	if (all || b.m_orientation != def.m_orientation)	appendInt(props, "Orientation", b.m_orientation);
	const BarSymbolInformation defSymbol;
	// An element is written for each bar even when its look is all default, since a look is tied
	// to its bar only by order. Three default bars give three empty elements; skipping one would
	// shift the later looks.
	for (const BarSymbolInformation & s : b.m_barSymbolInformations) {
		TiXmlElement * e = new TiXmlElement("SectionProperty");
		props->LinkEndChild(e);
		if (all || s.m_frameStyle != defSymbol.m_frameStyle)	appendInt(e, "FrameStyle", s.m_frameStyle);
		if (all || s.m_lineWidth != defSymbol.m_lineWidth)		appendInt(e, "LineWidth", s.m_lineWidth);
		if (all || s.m_palette != defSymbol.m_palette)			appendText(e, "Palette", paletteText(s.m_palette));
	}
	AbstractCartesianChartModel::writeXML(element);
}


void AbstractBarSeriesModel::readProperties(const TiXmlElement * element) {
	using namespace XMLUtils;
	if (const TiXmlElement * props = element->FirstChildElement("BarSeriesProperties")) {
		BarChartInformation & b = m_barChartInformation;
		try {
			// Names that match no branch are passed over, among them "SectionProperty", which the
			// second loop handles.
			for (const TiXmlElement * c = props->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				const std::string name = c->ValueStr();
				if (name == "TitleText")			b.m_title = qtext(c);
				else if (name == "LayoutPolicy")	b.m_layoutPolicy = toInt(c);
				else if (name == "LayoutHint")		b.m_layoutHint = toDouble(c);
				else if (name == "Spacing")			b.m_spacing = toInt(c);
				else if (name == "Margin")			b.m_margin = toInt(c);
				else if (name == "BaseLine")		b.m_baseline = toDouble(c);
				else if (name == "BarChartStyle")	b.m_barChartStyle = toInt(c);
				else if (name == "Orientation")		b.m_orientation = toInt(c);
			}
			// Cleared first so that the looks read replace the existing ones instead of being
			// appended after them.
			b.m_barSymbolInformations.clear();
			for (const TiXmlElement * e = props->FirstChildElement("SectionProperty"); e != nullptr;
				 e = e->NextSiblingElement("SectionProperty"))
			{
				// Starts from the defaults, so children left out by writeXML come back as frame
				// style 1, line width 1 and the default palette.
				BarSymbolInformation s;
				if (const TiXmlElement * c = e->FirstChildElement("FrameStyle"))	s.m_frameStyle = toInt(c);
				if (const TiXmlElement * c = e->FirstChildElement("LineWidth"))		s.m_lineWidth = toInt(c);
				if (const TiXmlElement * c = e->FirstChildElement("Palette"))		s.m_palette = paletteFromText(text(c));
				b.m_barSymbolInformations.push_back(s);
			}
		}
		catch (KOR::Exception & ex) {
			// Wraps the conversion error to add which part of the chart was being read.
			throw KOR::Exception(ex, "Error reading chart series.", "[AbstractBarSeriesModel::readXML]");
		}
	}
	// Runs even without a "BarSeriesProperties" element, so the base class properties are read in
	// either case.
	AbstractCartesianChartModel::readProperties(element);
}

} // namespace PLV
