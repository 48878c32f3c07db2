/*
 * Reads a project file with a pull parser into a VlrWirtanaProject. readWirtanaProject() checks
 * the root element and hands each section to a helper, which passes nested elements on to further
 * helpers. A helper starts on the start tag of its element and, unless there is an XML error,
 * returns after the matching end tag, so that the caller's loop goes on with the next sibling;
 * elements it does not know are skipped. The helpers return false only for XML errors, while
 * values that cannot be read become 0. The reader class adds the version test in front.
 */
#include "VlrWirtanaProjectReader.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// Expects a decimal point whatever the system's locale: "0.24" gives 0.24, "0,24" gives 0. A layer
// thickness that became 0 this way is refused later by importWirtanaConstruction().
double number(const QString & text) {
	bool ok = false;
	const double v = text.trimmed().toDouble(&ok);
	return ok ? v : 0;
}

// Missing, negative or non-numeric text gives 0, which for a window means "none".
std::uint32_t id(const QString & text) {
	bool ok = false;
	const uint v = text.trimmed().toUInt(&ok, 10);
	return ok ? std::uint32_t(v) : 0u;
}

/*! Moisture contents are given in g/m3; 0 or less stays 0. */
double moistureContent(const QString & text) {
	// For example 4500 g/m3 becomes 4.5 kg/m3.
	const double v = number(text);
	return v > 0 ? v / 1000 : 0;
}

bool readWirtanaProjectInformation(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	// Pairs each element name with the member it fills, so a further text element needs only a new
	// line here.
	const std::pair<const char *, QString VlrWirtanaProject::*> members[] = {
		{ "ProjectName", &VlrWirtanaProject::m_projectName }, { "ConstructionID", &VlrWirtanaProject::m_constructionId },
		{ "UserName", &VlrWirtanaProject::m_userName }, { "Company", &VlrWirtanaProject::m_company },
		{ "Location", &VlrWirtanaProject::m_location }, { "Description", &VlrWirtanaProject::m_description },
		{ "DisclaimerText", &VlrWirtanaProject::m_disclaimerText }
	};
	while (xml.readNextStartElement()) {
		bool known = false;
		for (const auto & m : members)
			if (xml.name() == QLatin1String(m.first)) {
				// Nested elements are skipped instead of raising an error. The call also consumes
				// the end tag, so only unknown elements need skipCurrentElement().
				p.*(m.second) = xml.readElementText(QXmlStreamReader::SkipChildElements);
				known = true;
				break;
			}
		if (!known)
			xml.skipCurrentElement();
	}
	return !xml.hasError();
}

bool readWirtanaRoomConstruction(QXmlStreamReader & xml, VlrWirtanaRoomConstruction & rc) {
	while (xml.readNextStartElement()) {
		// Copied before the text is read, because reading moves the parser on and name() would no
		// longer give this element.
		const QString name = xml.name().toString();
		const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
		// A missing element keeps the default of the struct, so without "inclination" the surface
		// is vertical (90); one that is present but unreadable gives 0.
		if (name == "constructionId")
			rc.m_constructionTypeId = id(text);
		else if (name == "windowId")
			rc.m_windowId = id(text);
		else if (name == "type")
			rc.m_side = text.trimmed() == "Inside" ? 1 : (text.trimmed() == "FixedTemperature" ? 2 : 0);
		else if (name == "orientation")
			rc.m_orientation = number(text);
		else if (name == "inclination")
			rc.m_inclination = number(text);
		else if (name == "AW")
			rc.m_opaqueArea = number(text);
		else if (name == "AF")
			rc.m_windowArea = number(text);
	}
	return !xml.hasError();
}

bool readWirtanaGeometry(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	// The outer loop looks for "Constructions", the inner one runs through its children and stops
	// at its end tag. Several such elements add to the same list.
	while (xml.readNextStartElement()) {
		if (xml.name() != QLatin1String("Constructions")) {
			xml.skipCurrentElement();
			continue;
		}
		while (xml.readNextStartElement()) {
			if (xml.name() != QLatin1String("RoomConstruction")) {
				xml.skipCurrentElement();
				continue;
			}
			VlrWirtanaRoomConstruction rc;
			if (!readWirtanaRoomConstruction(xml, rc))
				return false;
			// The order in the file becomes the position by which the dialog and the import
			// address a construction.
			p.m_roomConstructions.push_back(rc);
		}
	}
	return !xml.hasError();
}

bool readWirtanaSimulationParameters(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	while (xml.readNextStartElement()) {
		// Only the word "true" in any case switches it on; "1" counts as off.
		if (xml.name() == QLatin1String("MoistureBalanceEnabled"))
			p.m_moistureBalanceEnabled =
				xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toLower() == "true";
		else
			xml.skipCurrentElement();
	}
	return !xml.hasError();
}

// May run for several rooms on the same project: their constructions collect in one list, while a
// later project information overwrites the texts of an earlier one.
bool readWirtanaRoom(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	while (xml.readNextStartElement()) {
		bool ok = true;
		if (xml.name() == QLatin1String("ProjectInformation"))
			ok = readWirtanaProjectInformation(xml, p);
		else if (xml.name() == QLatin1String("Geometry"))
			ok = readWirtanaGeometry(xml, p);
		else if (xml.name() == QLatin1String("SimulationParameters"))
			ok = readWirtanaSimulationParameters(xml, p);
		else
			xml.skipCurrentElement();
		if (!ok)
			return false;
	}
	return !xml.hasError();
}

bool readWirtanaMaterial(QXmlStreamReader & xml, VlrWirtanaMaterial & m) {
	// Taken before skipCurrentElement() below moves the parser away from the start tag that
	// carries them.
	const QXmlStreamAttributes a = xml.attributes();
	m.m_id = id(a.value("id").toString());
	m.m_name = pickEnglishText(a.value("name").toString());
	m.m_comment = pickEnglishText(a.value("comment").toString());
	m.m_source = pickEnglishText(a.value("source").toString());
	m.m_producer = pickEnglishText(a.value("producer").toString());
	m.m_productId = pickEnglishText(a.value("productID").toString());
	m.m_lambda = number(a.value("lambda").toString());
	m.m_rho = number(a.value("rho").toString());
	m.m_cT = number(a.value("cT").toString());
	m.m_mu = number(a.value("mu").toString());
	m.m_w80 = moistureContent(a.value("w80").toString());
	m.m_wsat = moistureContent(a.value("wsat").toString());
	xml.skipCurrentElement();
	return !xml.hasError();
}

bool readWirtanaMaterials(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	while (xml.readNextStartElement()) {
		if (xml.name() != QLatin1String("Material")) {
			xml.skipCurrentElement();
			continue;
		}
		VlrWirtanaMaterial m;
		if (!readWirtanaMaterial(xml, m))
			return false;
		p.m_materials[m.m_id] = m;		// a later one of the same id replaces it
	}
	return !xml.hasError();
}

bool readWirtanaConstructionType(QXmlStreamReader & xml, VlrWirtanaConstructionType & t) {
	t.m_id = id(xml.attributes().value("id").toString());
	t.m_name = pickEnglishText(xml.attributes().value("name").toString());
	while (xml.readNextStartElement()) {
		if (xml.name() != QLatin1String("Layers")) {
			xml.skipCurrentElement();
			continue;
		}
		while (xml.readNextStartElement()) {
			if (xml.name() == QLatin1String("Layer")) {
				// Both lists grow together even when an attribute is missing (it then counts as
				// 0), which keeps them at equal length for the import.
				t.m_materialIds.push_back(id(xml.attributes().value("materialId").toString()));
				t.m_thicknesses.push_back(number(xml.attributes().value("d").toString()));
			}
			// Needed for a "Layer" too: reading attributes does not consume the element, and
			// without this the loop would go down into its children.
			xml.skipCurrentElement();
		}
	}
	return !xml.hasError();
}

bool readWirtanaConstructionTypes(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	while (xml.readNextStartElement()) {
		if (xml.name() != QLatin1String("ConstructionType")) {
			xml.skipCurrentElement();
			continue;
		}
		VlrWirtanaConstructionType t;
		if (!readWirtanaConstructionType(xml, t))
			return false;
		p.m_constructionTypes[t.m_id] = t;
	}
	return !xml.hasError();
}

// The two sections may come in either order, since a construction type keeps only material IDs and
// these are looked up at import.
bool readWirtanaEmbeddedDataBase(QXmlStreamReader & xml, VlrWirtanaProject & p) {
	while (xml.readNextStartElement()) {
		bool ok = true;
		if (xml.name() == QLatin1String("Materials"))
			ok = readWirtanaMaterials(xml, p);
		else if (xml.name() == QLatin1String("ConstructionTypes"))
			ok = readWirtanaConstructionTypes(xml, p);
		else
			xml.skipCurrentElement();
		if (!ok)
			return false;
	}
	return !xml.hasError();
}

} // namespace


// Picks from texts such as "de:Beton|en:Concrete", which gives "Concrete". Without an English
// piece the first usable one is taken, so "de:Beton|fr:Béton" gives "Beton"; a text without
// language code is returned trimmed.
QString pickEnglishText(const QString & text) {
	if (text.isEmpty())
		return QString();
	QString fallback;
	for (const QString & piece : text.split('|', Qt::SkipEmptyParts)) {
		const int colon = piece.indexOf(':');
		if (colon >= 0) {
			const QString code = piece.left(colon).trimmed().toLower();
			const QString value = piece.mid(colon + 1).trimmed();
			// Ends the search at once, even when the English text is empty.
			if (code == "en")
				return value;
			if (fallback.isEmpty())
				fallback = value;
		}
		else if (fallback.isEmpty())
			fallback = piece.trimmed();
	}
	// When no piece gave any text, as in "de:", the input itself is returned rather than nothing.
	return fallback.isEmpty() ? text.trimmed() : fallback;
}


bool readWirtanaProject(const QString & file, VlrWirtanaProject & project, VlrImportLog & log, QString & error) {
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
		error = QObject::tr("Cannot open source file '%1' for reading.").arg(file);
		return false;
	}
	// Drops what an earlier read left behind, as the helpers append to the lists. A file that
	// cannot be opened leaves the caller's project unchanged; a later failure may leave it partly
	// filled.
	project = VlrWirtanaProject();
	QXmlStreamReader xml(&f);
	if (!xml.readNextStartElement() || xml.name() != QLatin1String("RoomModelProject")) {
		// Tells broken XML, which includes an empty file, from a well-formed file with another
		// root element.
		if (xml.hasError())
			return reportImportXmlError(xml, file, log, error);
		error = QObject::tr("File '%1' is not a supported Wirtana project file.").arg(file);
		return false;
	}
	while (xml.readNextStartElement()) {
		bool ok = true;
		if (xml.name() == QLatin1String("Room"))
			ok = readWirtanaRoom(xml, project);
		else if (xml.name() == QLatin1String("EmbeddedDataBase"))
			ok = readWirtanaEmbeddedDataBase(xml, project);
		else
			xml.skipCurrentElement();
		if (!ok)
			return reportImportXmlError(xml, file, log, error);
	}
	// the rest of the document, so that a malformed end is noticed
	while (!xml.atEnd())
		xml.readNext();
	if (xml.hasError())
		return reportImportXmlError(xml, file, log, error);
	// Without a construction there is nothing to select or import, so a well-formed file is
	// refused as well.
	if (project.m_roomConstructions.empty()) {
		error = QObject::tr("Wirtana project does not contain any room constructions.");
		return false;
	}
	log.addInfo(QObject::tr("Read Wirtana project '%1' with %2 room constructions, %3 construction types and %4 materials.")
				.arg(QFileInfo(file).fileName()).arg(project.m_roomConstructions.size())
				.arg(project.m_constructionTypes.size()).arg(project.m_materials.size()));
	return true;
}


QString VlrWirtanaProjectReader_v3_4_3_5::name() const {
	return QObject::tr("Wirtana reader v3.4-3.5");
}


// Both limits are included, and missing parts count as 0: 3.4.7 is accepted, 3.5.1 is not. A
// version text without digits is refused.
bool VlrWirtanaProjectReader_v3_4_3_5::canRead(const VlrImportFormatInfo & info) const {
	return info.m_format == VlrImportFormatInfo::F_Wirtana &&
		   info.m_version.isInRange(VlrVersionNumber::fromString("3.4"), VlrVersionNumber::fromString("3.5"));
}


QString VlrWirtanaProjectReader_v3_4_3_5::supportMessage(const VlrImportFormatInfo & info) const {
	if (info.m_format != VlrImportFormatInfo::F_Wirtana)
		return QObject::tr("File is not recognized as a Wirtana project.");
	return QObject::tr("This Vallorn build supports Wirtana project versions 3.4 to 3.5. Detected project version is '%1'.")
		   .arg(info.m_versionText);
}


// Does not test the version itself; canRead() has to be asked beforehand.
bool VlrWirtanaProjectReader_v3_4_3_5::readProject(const QString & file, VlrWirtanaProject & project, VlrImportLog & log,
												   QString & error)
{
	log.addInfo(QObject::tr("Using %1.").arg(name()));
	return readWirtanaProject(file, project, log, error);
}
