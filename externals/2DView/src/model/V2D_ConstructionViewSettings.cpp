/*
 * Keeps the options of a 2D sketch and converts them to and from a Sketch2DOptions XML element.
 * Reading works on a copy that replaces the object only when the whole element was accepted, and
 * fills gaps from the values already set. The remaining methods hand subsets of the options to the
 * sketch and to the measurement chains, and take them back. A new option has to be added to
 * writing, reading and the comparison alike.
 */
#include "V2D_ConstructionViewSettings.h"

#include <stdexcept>

#include <QStringList>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>
#include <VALLORN_XMLElements.h>

#include "V2D_Messages.h"

namespace V2D {

// Also supplies the replacement for a visibility value that is out of range when the options are
// read, so the order of the entries must follow the group indices.
ObjectVisibilities defaultObjectVisibilities() {
	return ObjectVisibilities{{Visible, Visible, Visible, Hidden, Hidden, Hidden}};
}


ObjectVisibilities allVisible() {
	return ObjectVisibilities{{Visible, Visible, Visible, Visible, Visible, Visible}};
}

} // namespace V2D


namespace {

const char * const FUNC_ID = "[ConstructionViewSettings::readXML]";

// The map is sorted by name, so equal styles give the same XML each time. QColor::name() leaves
// out the alpha channel; the opacity is stored in its own attribute.
void writeStyles(TiXmlElement * parent, const char * listName, const char * entryName, const V2D::AreaStyleMap & styles) {
	TiXmlElement * list = new TiXmlElement(listName);
	parent->LinkEndChild(list);
	for (const auto & s : styles) {
		TiXmlElement * e = new TiXmlElement(entryName);
		list->LinkEndChild(e);
		e->SetAttribute("Name", s.first.toStdString());
		e->SetAttribute("Color", s.second.m_color.name().toStdString());
		e->SetAttribute("Alpha", s.second.m_alpha);
		e->SetAttribute("Brush", s.second.m_brush);
		e->SetAttribute("Visible", s.second.m_visible ? "true" : "false");
	}
}


/*! Leading decimal integer of an attribute, or the fallback when missing or not numeric. */
int leadingInt(const char * text, int fallback) {
	if (text == nullptr)
		return fallback;
	try {
		return KOR::string2val<int>(text);
	}
	catch (KOR::Exception &) {
		// A damaged number costs only this one attribute; the other options are still read.
		return fallback;
	}
}


// Replaces the whole map, so an empty list leaves no styles. Entries without a name are skipped,
// and of two entries with the same name the later one wins. The tag of the entries is not checked.
void readStyles(const TiXmlElement * list, V2D::AreaStyleMap & styles) {
	styles.clear();
	for (const TiXmlElement * e = list->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
		const char * name = e->Attribute("Name");
		if (name == nullptr)
			continue;
		V2D::AreaStyle style;
		if (const char * c = e->Attribute("Color"))
			style.m_color = QColor(QString::fromUtf8(c));
		style.m_alpha = leadingInt(e->Attribute("Alpha"), 120);
		// 12 is Qt::BDiagPattern, and 120 above is the default opacity, so a missing attribute
		// gives the same look as a new AreaStyle.
		style.m_brush = leadingInt(e->Attribute("Brush"), 12);
		if (const char * v = e->Attribute("Visible"))
			style.m_visible = std::string(v) == "true";
		styles[QString::fromUtf8(name)] = style;
	}
}


std::string text(const TiXmlElement * e) {
	return VALLORN::xmlElementText(e);
}


double scaleFactor(const std::string & t) {
	double v = KOR::string2val<double>(t);
	return (v > 0.1) ? v : 0.1; // also NaN
}

} // namespace


// The element names written here are the ones readOptionsElement() compares with; renaming one on
// one side only makes the option silently fall back to its previous value, since unknown elements
// are ignored.
void ConstructionViewSettings::writeXML(TiXmlNode * parent) const {
	KOR::appendComment(parent, "Options for one 2D sketch used in 2D report");
	TiXmlElement * e = new TiXmlElement("Sketch2DOptions");
	parent->LinkEndChild(e);
	KOR::appendSingleAttributeElement(e, "BackGroundColor", nullptr, std::string(), m_backgroundColor.name().toStdString());
	KOR::appendSingleAttributeElement(e, "GridColor", nullptr, std::string(), m_gridColor.name().toStdString());
	KOR::appendSingleAttributeElement(e, "GridVisible", nullptr, std::string(), m_gridVisible ? "true" : "false");
	QStringList vis;
	// The position in the list is the group index, so the groups must not be reordered without
	// regard to files already saved.
	for (V2D::ObjectsVisibility v : m_objectVisibilities)
		vis << QString::number(v);
	KOR::appendSingleAttributeElement(e, "ObjectsVisibility", nullptr, std::string(), vis.join(' ').toStdString());
	KOR::appendParameterElement(e, "LabelFontSize", std::string(), m_labelFontSize, true);
	KOR::appendParameterElement(e, "LineWidth", std::string(), m_lineWidth, true);
	KOR::appendSingleAttributeElement(e, "LabelUnit", nullptr, std::string(), m_labelUnit.toStdString());
	KOR::appendParameterElement(e, "MeasurementChainSpacing", std::string(), m_chainSpacing, true);
	// the value helper always writes a "unit" attribute; these are plain numbers
	KOR::appendSingleAttributeElement(e, "ReportScaleFactor", nullptr, std::string(),
									  QString::number(m_reportScaleFactor, 'g', 10).toStdString());
	KOR::appendSingleAttributeElement(e, "ReportLabelScaleFactor", nullptr, std::string(),
									  QString::number(m_reportLabelScaleFactor, 'g', 10).toStdString());
	writeStyles(e, "InitialStyles", "InitialStyle", m_initialStyles);
	writeStyles(e, "SourceStyles", "SourceStyle", m_sourceStyles);
	writeStyles(e, "OutputStyles", "OutputStyle", m_outputStyles);
	TiXmlElement * chains = new TiXmlElement("MeasurementChains");
	e->LinkEndChild(chains);
	for (const MeasurementChainInfo & c : m_measurementChains)
		c.writeXML(chains);
	KOR::appendSeparatorComment(parent);
}


// Only the first child element of the parent is looked at. If it is not the options element, the
// measurement chains are dropped and all other settings stay as they are.
void ConstructionViewSettings::readXML(const TiXmlElement * parent) {
	const TiXmlElement * element = parent->FirstChildElement();
	if (element == nullptr || std::string(element->Value()) != "Sketch2DOptions") {
		m_measurementChains.clear();
		return;
	}
	// An exception while reading leaves this object unchanged, because only the copy has been
	// modified by then. The chains are cleared first since the reader appends to them.
	ConstructionViewSettings copy(*this);
	copy.m_measurementChains.clear();
	copy.readOptionsElement(element);
	*this = copy;
}


// Takes the child elements in any order. The two flags record what was present, because the rule
// after the loop depends on the combination and can't be decided while elements are still to come.
void ConstructionViewSettings::readOptionsElement(const TiXmlElement * element) {
	bool visibilityRead = false;
	bool styleListRead = false;
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string name = c->Value();
		try {
			if (name == "BackGroundColor")
				m_backgroundColor = QColor(QString::fromStdString(text(c)));
			else if (name == "GridColor")
				m_gridColor = QColor(QString::fromStdString(text(c)));
			else if (name == "GridVisible")
				m_gridVisible = text(c) == "true";
			else if (name == "LabelFontSize")
				m_labelFontSize = KOR::string2val<int>(text(c));
			else if (name == "LineWidth")
				m_lineWidth = KOR::string2val<int>(text(c));
			else if (name == "MeasurementChainSpacing")
				m_chainSpacing = KOR::string2val<int>(text(c));
			else if (name == "LabelUnit")
				m_labelUnit = QString::fromStdString(text(c));
			else if (name == "ReportScaleFactor")
				m_reportScaleFactor = scaleFactor(text(c));
			else if (name == "ReportLabelScaleFactor")
				m_reportLabelScaleFactor = scaleFactor(text(c));
			else if (name == "ObjectsVisibility") {
				// split() keeps empty parts, so an empty text or two blanks in a row end in the
				// format error below.
				const QStringList parts = QString::fromStdString(text(c)).split(' ');
				std::vector<int> values;
				for (const QString & p : parts) {
					bool ok = false;
					int v = p.toInt(&ok, 10);
					if (!ok)
						throw KOR::Exception(KOR::FormatText(V2D::MSG_OPTIONS_VISIBILITY_FORMAT).arg(name), FUNC_ID);
					values.push_back(v);
				}
				std::vector<int> groups;
				// A list of five values has no entry for the initial conditions, so index 3 is
				// left out and that group is hidden. "0 1 2 1 0" sets groups 0, 1 and 2 to 0, 1
				// and 2, group 4 to 1 and group 5 to 0.
				if (values.size() == 5) {
					groups = {0, 1, 2, 4, 5};
					m_objectVisibilities[V2D::OG_InitialConditions] = V2D::Hidden;
				}
				else
					groups = {0, 1, 2, 3, 4, 5};
				const ObjectVisibilities defaults = V2D::defaultObjectVisibilities();
				// Surplus values are ignored, and groups without a value keep their present
				// setting.
				for (std::size_t i = 0; i < values.size() && i < groups.size(); ++i) {
					int g = groups[i];
					// A number outside 0..2 is no valid enum value. Unlike a text that is not a
					// number, it only gives a warning and the default of its group: a 7 in first
					// place becomes Visible.
					if (values[i] < 0 || values[i] > 2) {
						KOR::message(KOR::FormatText(V2D::MSG_OPTIONS_VISIBILITY_RANGE).arg(values[i]).arg(g)
									 .arg((int)defaults[g]), KOR::MSG_WARNING, FUNC_ID, -1);
						m_objectVisibilities[g] = defaults[g];
					}
					else
						m_objectVisibilities[g] = (V2D::ObjectsVisibility)values[i];
				}
				visibilityRead = true;
			}
			else if (name == "InitialStyles") {
				readStyles(c, m_initialStyles);
				// The presence of the list counts, not its contents: an empty one also keeps the
				// visibilities as read.
				styleListRead = true;
			}
			else if (name == "SourceStyles") {
				readStyles(c, m_sourceStyles);
				styleListRead = true;
			}
			else if (name == "OutputStyles") {
				readStyles(c, m_outputStyles);
				styleListRead = true;
			}
			else if (name == "MeasurementChains") {
				for (const TiXmlElement * m = c->FirstChildElement("MeasurementChainInfo"); m != nullptr;
					 m = m->NextSiblingElement("MeasurementChainInfo"))
				{
					MeasurementChainInfo info;
					info.readXML(m);
					m_measurementChains.push_back(info);
				}
			}
		}
		catch (KOR::Exception & ex) {
			// Adds the name of the failing element to the original error, so the message tells
			// which option could not be read.
			throw KOR::Exception(ex, KOR::FormatText(V2D::MSG_OPTIONS_FORMAT).arg(name), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatText(V2D::MSG_OPTIONS_FORMAT_STD).arg(ex.what()).arg(name), FUNC_ID);
		}
	}
	// When visibilities are given without any style list, these three groups are hidden whatever
	// the values said. This must run after the loop, or a later ObjectsVisibility element would
	// undo it.
	if (visibilityRead && !styleListRead) {
		m_objectVisibilities[V2D::OG_InitialConditions] = V2D::Hidden;
		m_objectVisibilities[V2D::OG_FieldConditions] = V2D::Hidden;
		m_objectVisibilities[V2D::OG_Outputs] = V2D::Hidden;
	}
}


// Styles, chains, label settings and report scale factors are not part of this subset.
// setDisplaySettings() is the counterpart and must cover the same fields, or a value is lost on
// the way through.
V2D::SketchDisplaySettings ConstructionViewSettings::displaySettings() const {
	V2D::SketchDisplaySettings s;
	s.m_objectVisibilities = m_objectVisibilities;
	s.m_backgroundColor = m_backgroundColor;
	s.m_gridColor = m_gridColor;
	s.m_gridVisible = m_gridVisible;
	return s;
}


V2D::MeasurementChainProperties ConstructionViewSettings::measurementChainProperties() const {
	V2D::MeasurementChainProperties p;
	p.m_labelFontSize = m_labelFontSize;
	p.m_labelUnit = m_labelUnit;
	p.m_lineWidth = m_lineWidth;
	p.m_chainSpacing = m_chainSpacing;
	return p;
}


void ConstructionViewSettings::setDisplaySettings(const V2D::SketchDisplaySettings & s) {
	m_objectVisibilities = s.m_objectVisibilities;
	m_backgroundColor = s.m_backgroundColor;
	m_gridColor = s.m_gridColor;
	m_gridVisible = s.m_gridVisible;
}


// Leaves the list of chains itself alone; only their common look changes.
void ConstructionViewSettings::setMeasurementChainProperties(const V2D::MeasurementChainProperties & p) {
	m_labelFontSize = p.m_labelFontSize;
	m_labelUnit = p.m_labelUnit;
	m_lineWidth = p.m_lineWidth;
	m_chainSpacing = p.m_chainSpacing;
}


// The label and line fields are compared through measurementChainProperties(), so a field added
// there counts here as soon as the comparison of that type includes it. The scale factors are
// compared exactly, without a tolerance.
bool ConstructionViewSettings::operator==(const ConstructionViewSettings & o) const {
	return m_objectVisibilities == o.m_objectVisibilities && m_backgroundColor == o.m_backgroundColor &&
		   m_gridColor == o.m_gridColor && m_gridVisible == o.m_gridVisible &&
		   measurementChainProperties() == o.measurementChainProperties() &&
		   m_measurementChains == o.m_measurementChains && m_sourceStyles == o.m_sourceStyles &&
		   m_outputStyles == o.m_outputStyles && m_initialStyles == o.m_initialStyles &&
		   m_reportScaleFactor == o.m_reportScaleFactor && m_reportLabelScaleFactor == o.m_reportLabelScaleFactor;
}
