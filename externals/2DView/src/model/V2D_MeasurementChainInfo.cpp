/*
 * Reads and writes measurement chains in two XML forms: TinyXML elements inside a larger document,
 * and a file of their own through Qt's stream classes. The TinyXML readers run each child through
 * a wrapper that names the child when reading fails. The file reader keeps state between tokens:
 * start tags collect the attributes and range of an assignment, and its end tag checks them and
 * adds an element to the last chain. Both forms fill the same structs, so direction and type
 * numbers must mean the same in both.
 */
#include "V2D_MeasurementChainInfo.h"

#include <stdexcept>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>
#include <VALLORN_XMLElements.h>

#include "V2D_Messages.h"

namespace {

/*! Runs read for one child and turns a failure into the section's error on top of it. */
template <typename F>
void readChild(const TiXmlElement * child, const char * funcId, F read) {
	try {
		read();
	}
	catch (KOR::Exception & ex) {
		// The caught exception is passed on beneath the new one. The calls nest: a bad "xEnd" is
		// reported first with its own name, then again with that of the enclosing
		// "MeasurementChainElementInfo".
		throw KOR::Exception(ex, KOR::FormatText(V2D::MSG_CHAIN_ELEMENT_FORMAT).arg(child->Value()), funcId);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatText(V2D::MSG_CHAIN_ELEMENT_FORMAT_STD).arg(ex.what()).arg(child->Value()),
							 funcId);
	}
}


// Keeps the element's text and drops the attribute that the helper also reads.
std::string childText(const TiXmlElement * child) {
	std::string attrib, text;
	VALLORN::readSingleAttributeElement(child, nullptr, attrib, text);
	return text;
}

} // namespace


// A child that is absent leaves its member untouched, so only a fresh object is sure to end up
// with the defaults.
void MeasurementChainElementInfo::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MeasurementChainElementInfo::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string name = c->Value();
		readChild(c, FUNC_ID, [&]() {
			// The comparison is exact: any other text, such as "True" or "1", gives false and
			// raises no error.
			if (name == "IsMaterial")
				m_isMaterial = childText(c) == "true";
			else if (name == "xStart")
				m_xStart = KOR::string2val<int>(childText(c));
			else if (name == "xEnd")
				m_xEnd = KOR::string2val<int>(childText(c));
			else if (name == "yStart")
				m_yStart = KOR::string2val<int>(childText(c));
			else if (name == "yEnd")
				m_yEnd = KOR::string2val<int>(childText(c));
			else if (name == "EdgeDirection")
				m_edgeDirection = KOR::string2val<int>(childText(c));
			else if (name == "EdgeType")
				m_edgeType = KOR::string2val<int>(childText(c));
		});
	}
}


void MeasurementChainElementInfo::writeXML(TiXmlNode * parent) const {
	KOR::appendComment(parent, "Parameter for an element in a measurement chain");
	TiXmlElement * e = new TiXmlElement("MeasurementChainElementInfo");
	// Linking hands the element over to the parent, which deletes it; it must not be deleted here.
	parent->LinkEndChild(e);
	KOR::appendSingleAttributeElement(e, "IsMaterial", nullptr, std::string(), m_isMaterial ? "true" : "false");
	KOR::appendParameterElement(e, "xStart", std::string(), m_xStart, true);
	KOR::appendParameterElement(e, "xEnd", std::string(), m_xEnd, true);
	KOR::appendParameterElement(e, "yStart", std::string(), m_yStart, true);
	KOR::appendParameterElement(e, "yEnd", std::string(), m_yEnd, true);
	KOR::appendParameterElement(e, "EdgeDirection", std::string(), m_edgeDirection, true);
	KOR::appendParameterElement(e, "EdgeType", std::string(), m_edgeType, true);
}


bool MeasurementChainElementInfo::operator==(const MeasurementChainElementInfo & other) const {
	return m_isMaterial == other.m_isMaterial && m_xStart == other.m_xStart && m_yStart == other.m_yStart &&
		   m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd && m_edgeDirection == other.m_edgeDirection &&
		   m_edgeType == other.m_edgeType;
}


void MeasurementChainInfo::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MeasurementChainInfo::readXML]";
	// Without this, reading into a used object would add to its old elements. The orientation is
	// not reset and keeps its value when its child is missing.
	m_elements.clear();
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string name = c->Value();
		readChild(c, FUNC_ID, [&]() {
			if (name == "Orientation")
				m_orientation = KOR::string2val<int>(childText(c));
			else if (name == "MeasurementChainElementInfo") {
				// Read into a local first, so that an element that throws is not added to the
				// chain; those read before it stay.
				MeasurementChainElementInfo info;
				info.readXML(c);
				m_elements.push_back(info);
			}
		});
	}
}


void MeasurementChainInfo::writeXML(TiXmlNode * parent) const {
	KOR::appendComment(parent, "Parameter for a complete measurement chain");
	TiXmlElement * e = new TiXmlElement("MeasurementChainInfo");
	parent->LinkEndChild(e);
	for (const MeasurementChainElementInfo & info : m_elements)
		info.writeXML(e);
	KOR::appendParameterElement(e, "Orientation", std::string(), m_orientation, true);
}


namespace V2D {

const char * const CHAIN_FILE_NAMESPACE = "urn:vallorn:project:6";

namespace {

// The position of a word is its edge type number, so the order must not change. The spelling is
// matched exactly on reading and is thus part of the file format.
const char * const EDGE_TYPE_WORDS[] = {"Boundary", "Contact", "AssignmentInterface", "OpenInterface", "Unknow"};

QString edgeTypeWord(int type) {
	// Types 3 and 4, and numbers outside the table, share one word, so a type 4 written to a file
	// comes back as 3.
	if (type >= 0 && type <= 2)
		return EDGE_TYPE_WORDS[type];
	return "OpenInterface";
}


// The default covers 4 and any unexpected number, so that the word written is one the reader
// accepts.
QString edgeDirectionWord(int direction) {
	switch (direction) {
		case 1: return "Top";
		case 2: return "Left";
		case 8: return "Bottom";
		default: return "Right";
	}
}


// Callers rely on this not returning: the code after a failed check goes on as if the check had
// passed.
[[noreturn]] void formatError(const QXmlStreamReader & reader, const QString & what) {
	throw std::runtime_error(QString(MSG_CHAIN_FILE_FORMAT).arg(reader.lineNumber()).arg(what).toStdString());
}

} // namespace


// Elements are recognised by their local names; the root element and the namespace are not
// compared, and unknown elements are passed over.
std::vector<MeasurementChainInfo> readMeasurementChainFile(const QString & path, QString * damageMessage) {
	// Emptied before the first possible throw, so that no text from an earlier call remains.
	if (damageMessage != nullptr)
		damageMessage->clear();
	if (!QFileInfo::exists(path))
		throw std::runtime_error(MSG_CHAIN_FILE_NOT_FOUND + path.toStdString());
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
		throw std::runtime_error(MSG_CHAIN_FILE_CANNOT_OPEN + path.toStdString());

	std::vector<MeasurementChainInfo> chains;
	QXmlStreamReader reader(&file);
	// Declared outside the loop because they are filled at start tags and used later, at the end
	// tag of the assignment.
	QString rangeText, type, edgeDirection, edgeType;
	bool inChain = false;
	qint64 lastGoodLine = 0;
	while (!reader.atEnd()) {
		QXmlStreamReader::TokenType token = reader.readNext();
		if (reader.hasError())
			break;
		// Updated only after a token was read without error, so it names the last good line; it
		// stays 0 when the very first token fails.
		lastGoodLine = reader.lineNumber();
		if (token == QXmlStreamReader::StartElement) {
			const QStringRef name = reader.name();
			if (name == QLatin1String("MeasurementChain")) {
				QStringRef o = reader.attributes().value("orientation");
				MeasurementChainInfo chain;
				if (o == QLatin1String("Horizontal"))
					chain.m_orientation = 1;
				else if (o == QLatin1String("Vertical"))
					chain.m_orientation = 2;
				else
					formatError(reader, MSG_CHAIN_WITHOUT_ORIENTATION);
				// Added at the start tag, so a chain cut off midway is still returned with its
				// finished elements and counted in the damage message.
				chains.push_back(chain);
				inChain = true;
			}
			else if (name == QLatin1String("Range")) {
				// This also consumes the closing tag of the range, which the loop therefore does
				// not see.
				rangeText = reader.readElementText();
			}
			else if (name == QLatin1String("Assignment")) {
				// Guards the back() call at the end tag, which needs a chain to exist, and keeps
				// an assignment from joining a chain already closed.
				if (!inChain)
					formatError(reader, MSG_CHAIN_ASSIGNMENT_OUTSIDE);
				const QXmlStreamAttributes a = reader.attributes();
				type = a.value("type").toString();
				if (type == QLatin1String("Edge")) {
					edgeDirection = a.value("edgeDirection").toString();
					edgeType = a.value("edgeType").toString();
				}
			}
		}
		else if (token == QXmlStreamReader::EndElement) {
			if (reader.name() == QLatin1String("MeasurementChain"))
				inChain = false;
			else if (reader.name() == QLatin1String("Assignment")) {
				std::vector<int> numbers;
				// Parts that are no integer are skipped, among them the empty ones between double
				// spaces: "0  0 2 3" gives four numbers, while "1 x 2 3" gives three and is
				// rejected. Numbers after the fourth are ignored.
				for (const QString & part : rangeText.split(' ')) {
					bool ok = false;
					int v = part.toInt(&ok, 10);
					if (ok)
						numbers.push_back(v);
				}
				if (numbers.size() < 4)
					formatError(reader, QString(MSG_CHAIN_RANGE_TOO_SHORT).arg(rangeText));
				MeasurementChainElementInfo info;
				info.m_xStart = numbers[0];
				info.m_yStart = numbers[1];
				info.m_xEnd = numbers[2];
				info.m_yEnd = numbers[3];
				if (type == QLatin1String("Material")) {
					info.m_isMaterial = true;
					// The struct's own defaults, set so that a material read from a file equals
					// one taken from a scene chain.
					info.m_edgeDirection = 2;
					info.m_edgeType = 4;
				}
				else if (type == QLatin1String("Edge")) {
					info.m_isMaterial = false;
					if (edgeDirection == "Top") info.m_edgeDirection = 1;
					else if (edgeDirection == "Bottom") info.m_edgeDirection = 8;
					else if (edgeDirection == "Left") info.m_edgeDirection = 2;
					else if (edgeDirection == "Right") info.m_edgeDirection = 4;
					else formatError(reader, MSG_INTERFACE_WITHOUT_DIRECTION);
					// The -1 marks "no word matched" and is turned into an error after the loop;
					// "Contact" gives 1.
					info.m_edgeType = -1;
					for (int t = 0; t < 5; ++t)
						if (edgeType == EDGE_TYPE_WORDS[t])
							info.m_edgeType = t;
					if (info.m_edgeType < 0)
						formatError(reader, MSG_INTERFACE_WITHOUT_DIRECTION);
				}
				else
					formatError(reader, MSG_INTERFACE_WITHOUT_DIRECTION);
				// Reached only when all checks have passed, so a chain holds complete elements.
				chains.back().m_elements.push_back(info);
			}
		}
	}
	// Only XML errors arrive here, since wrong content has already thrown.
	if (reader.hasError() && damageMessage != nullptr)
		*damageMessage = QString(MSG_CHAIN_FILE_DAMAGED).arg(lastGoodLine).arg(chains.size());
	return chains;
}


QString writeMeasurementChainFile(const std::vector<MeasurementChainInfo> & chains) {
	QString text;
	QXmlStreamWriter w(&text);
	w.setAutoFormatting(true);
	w.writeStartDocument();
	w.writeStartElement("VallornProject");
	w.writeAttribute("xmlns", CHAIN_FILE_NAMESPACE);
	for (const MeasurementChainInfo & chain : chains) {
		w.writeStartElement("MeasurementChain");
		// Any orientation other than 1 is written as "Vertical".
		w.writeAttribute("orientation", chain.m_orientation == 1 ? "Horizontal" : "Vertical");
		for (const MeasurementChainElementInfo & e : chain.m_elements) {
			w.writeStartElement("Assignment");
			if (e.m_isMaterial)
				w.writeAttribute("type", "Material");
			else {
				// Edge words are written for edges only; for a material the reader fills in fixed
				// values.
				w.writeAttribute("type", "Edge");
				w.writeAttribute("edgeType", edgeTypeWord(e.m_edgeType));
				w.writeAttribute("edgeDirection", edgeDirectionWord(e.m_edgeDirection));
			}
			// The order x, y, x, y must match the order in which the reader assigns the numbers.
			w.writeTextElement("Range", QString("%1 %2 %3 %4").arg(e.m_xStart).arg(e.m_yStart).arg(e.m_xEnd).arg(e.m_yEnd));
			w.writeEndElement();
		}
		w.writeEndElement();
	}
	w.writeEndElement();
	w.writeEndDocument();
	return text;
}

} // namespace V2D
