/*
 * Keeps the report options in two stores: switches and assessment values in the program's
 * QSettings, and the options of the 2D sketches in an XML file of the project. readSettings and
 * writeSettings mirror each other key by key, each letting the base class handle its part first.
 * The sketch setters go through sketchEntry and then mark the project modified, so that an edit
 * reaches the XML file at the next save. readSketch2D fills a local map and swaps it in at the
 * end, while writeSketch2D builds the whole text in memory before it touches the file.
 */
#include "VlrReportSettings.h"

#include <ostream>
#include <stdexcept>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_SafeFile.h>
#include <KOR_XMLDocument.h>

#include "VlrProjectHandler.h"
#include "VlrReportFrameId.h"

namespace {

// Prefix of the keys in the store. With another name the stored values are no longer found and
// readSettings falls back to its defaults.
const char * const GROUP							= "VlrReportSettings";
// Written by writeSketch2D and demanded by readSketch2D. The messages below spell the name out
// again, so a change here has to be repeated there.
const char * const ROOT_NAME						= "VallornProjectReportSketchSettings";
const char * const SKETCH_ELEMENT					= "SketchSetting";
/*! The XML namespace of the program's files. */
const char * const FILE_NAMESPACE					= "urn:vallorn:project:6";
const char * const FILE_VERSION						= "6.1";

const char * const MSG_FILE_MISSING					=
		"File '%1' does not exist or permissions are missing for accessing the file.";
const char * const MSG_PARSE_ERROR					= "Error in line %1 of report sketch file:\n%2";
const char * const MSG_WRONG_ROOT					= "Expected VallornProjectReportSketchSettings as root node in XML file.";
const char * const MSG_INVALID_ELEMENT				=
		"Invalid format of xml element '%1' in section 'VallornProjectReportSketchSettings'";
// For exceptions that carry plain text: %1 takes that text and %2 the element name, so the order
// of the arg calls matters.
const char * const MSG_INVALID_ELEMENT_STD			=
		"%1\nInvalid format of xml element '%2' in section 'VallornProjectReportSketchSettings'";
const char * const MSG_NO_BACKUP					=
		"Cannot create backup file '%1' (path does not exists or missing permissions).";
const char * const MSG_CANNOT_WRITE					=
		"Cannot create/write file '%1' (path does not exists or missing permissions).";
const char * const MSG_SAVE_FAILED					= "Cannot write report sketch file '%1':\n%2";

} // namespace


// Gives a usable object before anything is read. The widths are copies of the base class members
// and do not follow them later, which is why readSettings copies them again.
VlrReportSettings::VlrReportSettings() {
	// a first preview prints every frame; the stored selection replaces this one
	for (int id = RF_ProjectInformation; id <= RF_Outputs; ++id)
		m_frames.insert(id);
	m_tablePrepare.m_outerFrameWidth = m_outerFrameWidth;
	m_tablePrepare.m_innerFrameWidth = m_innerFrameWidth;
	m_tablePrepare.m_backgroundColor = QColor(Qt::white);
	m_headerFrameWidth = m_outerFrameWidth;
}


void VlrReportSettings::readSettings(QSettings & settings) {
	Wendle::ReportSettingsBase::readSettings(settings);
	// Copied after the base class has read its part, so the table template and the header lines
	// take the widths as they stand then.
	m_tablePrepare.m_outerFrameWidth = m_outerFrameWidth;
	m_tablePrepare.m_innerFrameWidth = m_innerFrameWidth;
	m_headerFrameWidth = m_outerFrameWidth;
	// The group has to be closed again before returning, because VlrSettings::read goes on reading
	// its own top-level keys from the same QSettings object.
	settings.beginGroup(GROUP);
	// The fallbacks are fixed values, equal to the member initialisers in the header. A missing
	// key therefore resets its member instead of keeping the present value.
	m_wtaClimateCharts = settings.value("WTAClimateCharts", false).toBool();
	m_outdoorClimateCharts = settings.value("OutdoorClimateCharts", false).toBool();
	m_sourceClimateCharts = settings.value("SourceClimateCharts", false).toBool();
	m_moistAccumulationFromTotal = settings.value("MoistAccumulationFromTotal", true).toBool();
	m_singleMoistAccumulationOutput = settings.value("SingleMoistAccumulationOutput", false).toBool();
	m_moistureAccumulationCheckPercentage = settings.value("MoistureAccumulationCheckPercentage", 1.0).toDouble();
	m_mouldCheckConstruction = settings.value("MouldCheckConstruction", false).toBool();
	m_mouldCheckIsopleths = settings.value("MouldCheckIsopleths", false).toBool();
	m_mouldCheckVTT = settings.value("MouldCheckVTT", false).toBool();
	m_mouldCheckVTTMaterial = settings.value("MouldCheckVTTMaterial", 1).toInt();
	m_mouldCheckVTTSurface = settings.value("MouldCheckVTTSurface", 1).toInt();
	m_mouldCheckVTTDecline = settings.value("MouldCheckVTTDecline", 4).toInt();
	settings.endGroup();
}


void VlrReportSettings::writeSettings(QSettings & settings) const {
	Wendle::ReportSettingsBase::writeSettings(settings);
	// Key names and group must match those in readSettings exactly; a key that differs is stored
	// but not found again.
	settings.beginGroup(GROUP);
	settings.setValue("WTAClimateCharts", m_wtaClimateCharts);
	settings.setValue("OutdoorClimateCharts", m_outdoorClimateCharts);
	settings.setValue("SourceClimateCharts", m_sourceClimateCharts);
	settings.setValue("MoistAccumulationFromTotal", m_moistAccumulationFromTotal);
	settings.setValue("SingleMoistAccumulationOutput", m_singleMoistAccumulationOutput);
	settings.setValue("MoistureAccumulationCheckPercentage", m_moistureAccumulationCheckPercentage);
	settings.setValue("MouldCheckConstruction", m_mouldCheckConstruction);
	settings.setValue("MouldCheckIsopleths", m_mouldCheckIsopleths);
	settings.setValue("MouldCheckVTT", m_mouldCheckVTT);
	settings.setValue("MouldCheckVTTMaterial", m_mouldCheckVTTMaterial);
	settings.setValue("MouldCheckVTTSurface", m_mouldCheckVTTSurface);
	settings.setValue("MouldCheckVTTDecline", m_mouldCheckVTTDecline);
	settings.endGroup();
}


bool VlrReportSettings::hasSketchSetting(int frameType, int numberInFrame) const {
	return m_sketchSettings.count(SketchKey(frameType, numberInFrame)) != 0;
}


ConstructionViewSettings VlrReportSettings::sketchSetting(int frameType, int numberInFrame) const {
	// Uses find and not the index operator: a mere query must not insert a default entry, which
	// writeSketch2D would then save.
	auto it = m_sketchSettings.find(SketchKey(frameType, numberInFrame));
	if (it == m_sketchSettings.end())
		return ConstructionViewSettings();
	return it->second;
}


ConstructionViewSettings & VlrReportSettings::sketchEntry(int frameType, int numberInFrame) {
	// The index operator creates a default entry for a new key, so a setter that changes one
	// aspect of a sketch leaves its other aspects at their defaults. An existing entry keeps what
	// the setter does not touch.
	return m_sketchSettings[SketchKey(frameType, numberInFrame)];
}


void VlrReportSettings::markProjectModified() {
	// The settings can be changed while no project is open. hasInstance is tested first so that
	// instance() is not called without a handler.
	if (VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid())
		VlrProjectHandler::instance().setModified(VlrProjectHandler::MT_SKETCH_SETTINGS);
}


void VlrReportSettings::setSketchSetting(int frameType, int numberInFrame, const ConstructionViewSettings & settings) {
	// Replaces the whole entry, whereas the three setters below each exchange one part of it.
	sketchEntry(frameType, numberInFrame) = settings;
	markProjectModified();
}


void VlrReportSettings::setSketchLabelSettings(int frameType, int numberInFrame,
											   const V2D::MeasurementChainProperties & properties)
{
	sketchEntry(frameType, numberInFrame).setMeasurementChainProperties(properties);
	markProjectModified();
}


void VlrReportSettings::setSketchViewSettings(int frameType, int numberInFrame, const V2D::SketchDisplaySettings & display) {
	sketchEntry(frameType, numberInFrame).setDisplaySettings(display);
	markProjectModified();
}


void VlrReportSettings::setSketchMeasurementChains(int frameType, int numberInFrame,
												   const std::vector<MeasurementChainInfo> & chains)
{
	sketchEntry(frameType, numberInFrame).m_measurementChains = chains;
	markProjectModified();
}


// A missing file is reported and answered with false, while unreadable content raises an
// exception. In both cases the sketch options held so far stay as they are.
bool VlrReportSettings::readSketch2D(const QString & fileName) {
	const char * const FUNC_ID = "[VlrReportSettings::readSketch2D]";
	if (!QFileInfo(fileName).isFile()) {
		KOR::message(KOR::FormatText(MSG_FILE_MISSING).arg(fileName.toStdString()), KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	TiXmlDocument doc;
	if (!KOR::loadXMLFile(doc, KOR::Path(fileName.toStdString()), TIXML_ENCODING_UTF8))
		throw KOR::Exception(KOR::FormatText(MSG_PARSE_ERROR).arg(doc.ErrorRow()).arg(std::string(doc.ErrorDesc())), FUNC_ID);
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr)
		return false;
	if (std::string(root->Value()) != ROOT_NAME)
		throw KOR::Exception(MSG_WRONG_ROOT, FUNC_ID);

	// Collected apart from m_sketchSettings, so an exception at the fifth element does not leave
	// four new entries mixed with old ones.
	std::map<SketchKey, ConstructionViewSettings> sketches;
	for (const TiXmlElement * e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
		const std::string name = e->Value();
		// Elements of other names are passed over without a message.
		if (name != SKETCH_ELEMENT)
			continue;
		try {
			int frameType = 0, number = 0;
			// Both attributes form the map key, so neither may be missing. The exception thrown
			// here is caught just below and gets the element name added.
			if (e->QueryIntAttribute("FrameType", &frameType) != TIXML_SUCCESS ||
				e->QueryIntAttribute("NumberInFrame", &number) != TIXML_SUCCESS)
				throw KOR::Exception("Attributes 'FrameType' and 'NumberInFrame' must be integers.", FUNC_ID);
			// Two elements with the same key are read into the same entry, one after the other.
			sketches[SketchKey(frameType, number)].readXML(e);
		}
		catch (KOR::Exception & ex) {
			// Passes the caught exception on inside the new one, so its messages are kept. The
			// handler for std::exception has only a text to hand on.
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_ELEMENT).arg(name), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_ELEMENT_STD).arg(std::string(ex.what())).arg(name), FUNC_ID);
		}
	}
	// Reached after the last element has been read; the former options go away with the local map.
	m_sketchSettings.swap(sketches);
	return true;
}


bool VlrReportSettings::writeSketch2D(const QString & fileName) const {
	const char * const FUNC_ID = "[VlrReportSettings::writeSketch2D]";
	// With nothing stored, no file is created and one that exists is left alone. This counts as
	// success.
	if (m_sketchSettings.empty())
		return true;

	if (QFileInfo::exists(fileName)) {
		const QString backup = fileName + ".bak";
		// QFile::copy does not overwrite, so an older backup has to be removed before the present
		// file can be copied.
		const bool removed = !QFileInfo::exists(backup) || QFile::remove(backup);
		if (removed && !QFile::copy(fileName, backup)) {
			KOR::message(KOR::FormatText(MSG_NO_BACKUP).arg(backup.toStdString()), KOR::MSG_ERROR, FUNC_ID, -1);
			return false;
		}
	}

	TiXmlDocument doc;
	// LinkEndChild passes ownership of a node to its parent, so nothing made with new here is
	// deleted by hand.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement(ROOT_NAME);
	doc.LinkEndChild(root);
	root->SetAttribute("xmlns", FILE_NAMESPACE);
	root->SetAttribute("fileVersion", FILE_VERSION);
	// The map is ordered by frame type, then by number: (2,1), (2,2), (10,1). The same options
	// thus give the same order of elements in the file.
	for (const auto & s : m_sketchSettings) {
		TiXmlElement * e = new TiXmlElement(SKETCH_ELEMENT);
		root->LinkEndChild(e);
		e->SetAttribute("FrameType", s.first.first);
		e->SetAttribute("NumberInFrame", s.first.second);
		s.second.writeXML(e);
	}
	TiXmlPrinter printer;
	printer.SetIndent("\t");
	doc.Accept(&printer);
	// The text is complete before the file is opened, so the callback below merely copies bytes.
	const std::string text = printer.CStr();

	// the new content takes the old file's place whole: a failure leaves the file as it was
	try {
		KOR::replaceFileSafely(KOR::Path(fileName.toStdString()), [&text](std::ostream & out) {
			out.write(text.data(), static_cast<std::streamsize>(text.size()));
		});
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		// The check of the directory picks the message: if it exists, the cause reported by the
		// exception is shown, otherwise the text about a missing path or permissions.
		const std::string what = QFileInfo(fileName).absoluteDir().exists()
								 ? KOR::FormatText(MSG_SAVE_FAILED).arg(fileName.toStdString()).arg(std::string(ex.what())).str()
								 : KOR::FormatText(MSG_CANNOT_WRITE).arg(fileName.toStdString()).str();
		KOR::message(what, KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	return true;
}
