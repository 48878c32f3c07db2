/*
 * Moves colour maps between ColorMap and XML text with a KelvaneColorMap root and one ColorMap
 * child, and resamples a map into a new copy. Two readers differ in how they fail:
 * readColorMapFile() throws with the caller's funcId, while colorMapFromText() hides errors in the
 * map's content and returns what it has, which suits a scan over many files.
 */
#include "Plv_ColorMapFile.h"

#include <QFile>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_XMLDocument.h>

#include "Plv_ExportFile.h"

namespace PLV {

// Returns false only when the text parses without error but has no root element.
bool readColorMapFile(const QString & fileName, ColorMap & map, const char * funcId) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		throw KOR::Exception(KOR::FormatText("Cannot read file '%1'.").arg(fileName.toStdString()), funcId);
	const QByteArray text = file.readAll();
	TiXmlDocument doc;
	KOR::parseXMLText(doc, std::string(text.constData(), static_cast<std::size_t>(text.size())), TIXML_ENCODING_UTF8);
	if (doc.Error()) {
		throw KOR::Exception(KOR::FormatText("Error in line %1 of file '%2':\n%3")
								 .arg(doc.ErrorRow()).arg(fileName.toStdString()).arg(doc.ErrorDesc()), funcId);
	}
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr)
		return false;
	if (std::string(root->Value()) != "KelvaneColorMap")
		throw KOR::Exception("Expected KelvaneColorMap as root node in XML file.", funcId);
	const TiXmlElement * element = root->FirstChildElement("ColorMap");
	if (element == nullptr)
		throw KOR::Exception("Expected top-level 'ColorMap' element.", funcId);
	// Read into a local map first, so the caller's map stays unchanged if readXML() throws.
	ColorMap read;
	read.readXML(element);
	map = read;
	return true;
}


// Text that does not parse or has other elements gives the default red-to-blue map, not an empty
// one.
ColorMap colorMapFromText(const QByteArray & text) {
	ColorMap map;
	TiXmlDocument doc;
	KOR::parseXMLText(doc, std::string(text.constData(), static_cast<std::size_t>(text.size())), TIXML_ENCODING_UTF8);
	if (doc.Error())
		return map;
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr || std::string(root->Value()) != "KelvaneColorMap")
		return map;
	const TiXmlElement * element = root->FirstChildElement("ColorMap");
	if (element == nullptr)
		return map;
	try {
		map.readXML(element);
	}
	catch (...) {
		// silent by design: the map stays as far as it was read
	}
	return map;
}


bool writeColorMapFile(const QString & fileName, const ColorMap & map) {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	auto * root = new TiXmlElement("KelvaneColorMap");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	auto * element = new TiXmlElement("ColorMap");
	root->LinkEndChild(element);
	map.writeXML(element);
	TiXmlPrinter printer;
	doc.Accept(&printer);
	const QByteArray bytes(printer.CStr(), static_cast<int>(printer.Size()));
	// A short write counts as failure: all bytes must be accepted.
	return writeExportFile(fileName, [&](QIODevice & file) { return file.write(bytes) == bytes.size(); });
}


// Original stops are resampled in RGB; without two of them, the linear end colours are joined in
// HSV, where 0 steps throws. A map with neither comes back as a plain copy.
ColorMap resampledColorMap(const ColorMap & map, unsigned int steps) {
	ColorMap result = map;
	if (map.m_originalColorStops.size() >= 2)
		result.interpolateColorMap(steps);
	else if (!map.m_linearColorStops.isEmpty())
		result.setLinearMap(map.m_linearColorStops.front().m_color, map.m_linearColorStops.back().m_color, steps);
	return result;
}

} // namespace PLV
