/*
 * Converts guide positions to XML text and back and moves that text to and from disk. write()
 * builds the text with documentText(), and read() hands the file's bytes to parse(), so the format
 * can also be used without a file. Failures are reported by a false result plus a translated
 * message; single bad positions only raise a counter.
 */
#include "VlrInput2DConstructionGuidesFile.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace VlrInput2DConstructionGuidesFile {

namespace {

// These are free functions without a tr() of their own, so the messages are looked up in the
// translation context of VlrInput2DConstructionDialog.
QString tr(const char * text) {
	return QCoreApplication::translate("VlrInput2DConstructionDialog", text);
}

void appendSection(QDomDocument & doc, QDomElement & root, const char * name, const std::vector<double> & positions) {
	QDomElement section = doc.createElement(name);
	for (double p : positions) {
		QDomElement line = doc.createElement("line");
		line.setAttribute("pos", QString::number(p, 'g', 16));
		section.appendChild(line);
	}
	root.appendChild(section);
}

// A missing section gives an empty list and is no error. The skipped counter is added to, not
// reset, so one counter can run through both sections.
std::vector<double> readSection(const QDomElement & root, const char * name, unsigned int & skipped) {
	std::vector<double> positions;
	QDomElement section = root.firstChildElement(name);
	if (section.isNull())
		return positions;
	for (QDomElement line = section.firstChildElement("line"); !line.isNull(); line = line.nextSiblingElement("line")) {
		bool ok = false;
		double p = line.attribute("pos").toDouble(&ok);
		if (!ok || !std::isfinite(p) || std::fabs(p) > MAX_POSITION) {
			++skipped;
			continue;
		}
		positions.push_back(p);
	}
	std::sort(positions.begin(), positions.end());
	return positions;
}

} // namespace


QString withExtension(const QString & fileName) {
	if (fileName.endsWith(".hlml", Qt::CaseInsensitive))
		return fileName;
	return fileName + ".hlml";
}


QByteArray documentText(const Guides & guides) {
	QDomDocument doc("helper_lines");
	QDomElement root = doc.createElement("helperLines");
	root.setAttribute("version", "1");
	doc.appendChild(root);
	appendSection(doc, root, "horizontal", guides.horizontal);
	appendSection(doc, root, "vertical", guides.vertical);
	return doc.toByteArray(2);
}


bool write(const QString & fileName, const Guides & guides, QString & errorText) {
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly)) {
		errorText = tr("Cannot open file for writing:\n%1").arg(fileName);
		return false;
	}
	const QByteArray text = documentText(guides);
	// commit() runs only when the whole text was written; it is the step that replaces the target
	// file.
	if (file.write(text) != text.size() || !file.commit()) {
		file.cancelWriting();
		errorText = tr("Cannot write file:\n%1").arg(fileName);
		return false;
	}
	return true;
}


bool parse(const QByteArray & text, Guides & guides, unsigned int & skipped, QString & errorText) {
	QDomDocument doc;
	QString message;
	int line = 0, column = 0;
	if (!doc.setContent(text, false, &message, &line, &column)) {
		errorText = tr("Invalid file format at line %1, column %2:\n%3").arg(line).arg(column).arg(message);
		return false;
	}
	QDomElement root = doc.documentElement();
	if (root.tagName() != "helperLines") {
		errorText = tr("Invalid root element. Expected 'helperLines'.");
		return false;
	}
	// Results are gathered in locals and handed over only here, after the checks that can fail, so
	// the caller's values survive an error.
	unsigned int count = 0;
	Guides read;
	read.horizontal = readSection(root, "horizontal", count);
	read.vertical = readSection(root, "vertical", count);
	guides = read;
	skipped = count;
	return true;
}


bool read(const QString & fileName, Guides & guides, unsigned int & skipped, QString & errorText) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) {
		errorText = tr("Cannot open file:\n%1").arg(fileName);
		return false;
	}
	return parse(file.readAll(), guides, skipped, errorText);
}


QString skippedText(unsigned int skipped) {
	if (skipped == 0)
		return QString();
	// Calls translate() directly because the count must be passed for %n and the plural form.
	return QCoreApplication::translate("VlrInput2DConstructionDialog",
									   "%n guide position(s) skipped: not a number or beyond 1000000 m.", nullptr,
									   static_cast<int>(skipped));
}

} // namespace VlrInput2DConstructionGuidesFile
