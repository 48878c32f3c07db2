/*
 * Converts the text of a former-generation project file into a VALLORN::Project and writes it
 * together with its material files. The calls build on each other: readFile(), setTarget() and
 * checkVersion() prepare lines, directories and encoding, convertChecked() splits the lines into
 * sections and fills m_project and m_pending, and finishAndWrite() applies the climate choice,
 * drops assignments without a definition and writes. Definitions with unknown keywords are mostly
 * logged and skipped, whereas structural errors travel as KOR::Exception to these two methods,
 * which log them and return false.
 */
#include "VlrV5Converter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include <KOR_Color.h>
#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FormatText.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_SafeFile.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include <MM_Material.h>

#include <VALLORN_KeywordList.h>

namespace {

// Contains the carriage return, so lines from files with Windows line ends compare equal to the
// keywords.
const char * const TRIM = " \t\r";

QString tr(const char * text) {
	return QCoreApplication::translate("VlrProjectImportDialog", text);
}

// The order must follow the section enumeration, since splitSections() uses the position of a
// title as the section index.
const char * const SECTION_TITLES[VlrV5Converter::NUM_S] = {
	"PROJECT_INFO", "DIRECTORIES", "INIT", "MATERIALS", "CONDITIONS", "DISCRETISATION", "OUTPUTS", "ASSIGNMENTS"
};

/*! The header text of a line: trimmed, one '[' and one ']' stripped, then one '=' at its end. */
std::string headerText(const std::string & line) {
	// "[MATERIALS]" and "MATERIALS =" both give "MATERIALS". Data lines pass through here as well
	// and are told apart only by not equalling a title.
	std::string t = KOR::trimmedCopy(line, TRIM);
	if (!t.empty() && t.front() == '[')
		t.erase(0, 1);
	if (!t.empty() && t.back() == ']')
		t.pop_back();
	if (!t.empty() && t.back() == '=')
		t.pop_back();
	return KOR::trimmedCopy(t, TRIM);
}

bool isBlank(const std::string & line) {
	return line.find_first_not_of(TRIM) == std::string::npos;
}

bool isComment(const std::string & line) {
	const std::size_t pos = line.find_first_not_of(TRIM);
	// A blank line has no first character and is not a comment.
	return pos != std::string::npos && (line[pos] == '#' || line[pos] == ';');
}

/*! The file name of an embedded material: blanks become '_', tabs blanks, reserved characters '_'. */
std::string materialFileName(const std::string & name, int id) {
	// The ID in the name keeps materials of equal name apart: "Brick 2/3" with ID 100000 gives
	// "Brick_2_3_100000.m6".
	std::string f = name + "_" + std::to_string(id) + ".m6";
	for (char & c : f) {
		if (c == ' ')
			c = '_';
		else if (c == '\t')
			c = ' ';
		else if (std::string("<>?\":|\\/*").find(c) != std::string::npos)
			c = '_';
	}
	return f;
}

// Reads in binary mode, so that the comparison of material files is byte for byte. ok is false
// when the file cannot be opened, which distinguishes that case from an empty file.
std::string fileContent(const std::string & path, bool & ok) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	ok = bool(in) || in.eof();
	return s.str();
}

/*! The name of an embedded material: English, else the first language (by id), else the language-independent text. */
std::string embeddedMaterialName(const MM::Material & m) {
	const KOR::MultiLanguageString & n = m.m_identification.m_name;
	// The flag false asks for no fallback; the language-independent text is used only at the very
	// end.
	std::string name = n.string("en", false);
	if (!name.empty())
		return name;
	// encoded "ID: text |ID: text", without the language-independent entry
	const std::string encoded = n.encodedString();
	if (!encoded.empty()) {
		// From "de: Ziegel |fr: Brique" the first entry is "de: Ziegel" and the part after the
		// colon, trimmed, is "Ziegel". With a single entry there is no " |" and the whole text is
		// taken.
		std::string first = encoded.substr(0, encoded.find(" |"));
		return KOR::trimmedCopy(first.substr(first.find(':') + 1));
	}
	return n.string("en", true);
}

} // namespace


VlrV5Converter::VlrV5Converter() {
	reset();
}


VlrV5Converter::~VlrV5Converter() = default;


// Clears everything one conversion leaves behind. The placeholders and the two project directories
// are not touched; setTarget() sets the directories anew.
void VlrV5Converter::reset() {
	m_lines.clear();
	m_sections.assign(NUM_S, std::vector<std::string>());
	// The log is HTML from the start; each log method appends one line ending in a break.
	m_log = "<html><body><p>";
	m_project = VALLORN::Project();
	m_boundaryLocations.clear();
	m_bcWallNames.clear();
	m_versionError.clear();
	m_pending.clear();
	// Destroying the QTemporaryDir also deletes the material files in it, which is why m_pending
	// is emptied along with it.
	m_tmpMaterials.reset();
	m_materialsDirName = KOR::Path("materials");
}


// Loads the lines without interpreting them. They are read into a local vector and swapped in only
// on success, so a failed read leaves m_lines empty.
bool VlrV5Converter::readFile(const QString & v5File) {
	m_lines.clear();
	logMessage(tr("Reading '%1'").arg(v5File.trimmed().toHtmlEscaped()));
	try {
		std::vector<std::string> lines;
		KOR::FileReader::readAllLines(KOR::Path(v5File.toStdString()), lines);
		m_lines.swap(lines);
		return true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return false;
	}
}


// Call this after m_placeholders is filled and before the conversion: it starts a new project and
// copies the placeholders into it, and the importers need both directories to rewrite paths.
void VlrV5Converter::setTarget(const QString & v5File, const QString & targetFile) {
	m_v5ProjectDir = KOR::Path(QFileInfo(v5File).absolutePath().toStdString());
	m_targetProjectDir = KOR::Path(QFileInfo(targetFile.trimmed()).absolutePath().toStdString());
	m_materialsDirName = KOR::Path("materials");
	m_project = VALLORN::Project();
	// Empty placeholder paths are left out of the project.
	for (const auto & p : m_placeholders)
		if (!p.second.str().empty())
			m_project.placeholders[p.first] = p.second;
}


// Versions that cannot be decoded or lie below 5.8 are too old and fill m_versionError. 5.8.x and
// 5.9.0 to 5.9.2 are recoded, 5.9.3 and later are taken as they are. A missing version only gives
// a warning, and the lines then stay unrecoded.
VlrV5Converter::VersionResult VlrV5Converter::checkVersion() {
	const std::string line = findKeywordLine(m_lines, "FILE_VERSION");
	if (line.empty()) {
		logWarning(tr("Missing file version number, conversion may fail for too old projects."));
		return VR_Missing;
	}
	unsigned int major = 0, minor = 0, patch = 0;
	if (!KOR::decodeVersionNumber(keywordValue(line), major, minor, patch) || major < 5 || (major == 5 && minor < 8)) {
		m_versionError = tr("Minimum supported project version number is 5.8.x (current %1).\n").arg(QString::fromStdString(line))
						 + tr("Please use VALLORN 5 to upgrade older projects to at least version 5.8\nbefore importing them to VALLORN 6!");
		return VR_TooOld;
	}
	if (major == 5 && (minor < 9 || (minor == 9 && patch < 3))) {
		// Changes m_lines in place from ISO-8859-15 to UTF-8. A second call would find the same
		// version and encode the text twice, so the check must run only once per readFile().
		QTextCodec * codec = QTextCodec::codecForName("ISO-8859-15");
		for (std::string & l : m_lines)
			l = codec->toUnicode(l.data(), int(l.size())).toStdString();
		return VR_Recoded;
	}
	return VR_Current;
}


// Distributes the lines over the main sections, without blank lines, comments and headers. The
// importers rely on this: explodeBlocks() does not filter comments itself.
void VlrV5Converter::splitSections() {
	const char * const FUNC_ID = "[KOR::explode_sections]";
	m_sections.assign(NUM_S, std::vector<std::string>());
	int current = -1;
	for (const std::string & line : m_lines) {
		if (isBlank(line) || isComment(line))
			continue;
		const std::string header = headerText(line);
		const auto it = std::find(SECTION_TITLES, SECTION_TITLES + NUM_S, header);
		if (it != SECTION_TITLES + NUM_S) {
			current = int(it - SECTION_TITLES);
			continue;
		}
		// A data line before any known header belongs to no section and ends the conversion.
		if (current < 0)
			throw KOR::Exception(KOR::FormatText("Expected section header in first non-empty line:\n'%1'").arg(line), FUNC_ID);
		// Titles of subsections are not main titles and stay among the lines, where the importers
		// split once more. A main title that occurs twice appends to the same section.
		m_sections[std::size_t(current)].push_back(line);
	}
}


// The order matters for one pair: importDisc() must come before importConditions(), because it
// collects the boundary locations from which the interfaces are generated.
void VlrV5Converter::convertSections() {
	importMaterials();
	importDisc();
	importInit();
	importConditions();
	importOutputs();
}


// The text is inserted as HTML. Callers pass names from the project through esc() first, as
// otherwise a '<' in a name would be read as markup. The same applies to the warnings and errors
// below.
void VlrV5Converter::logMessage(const QString & text) {
	m_log += text + "<br>";
}


void VlrV5Converter::logWarning(const QString & text) {
	m_log += "<span style=\"color:#FFA500\">" + text + "</span><br>";
}


void VlrV5Converter::logError(const QString & text) {
	m_log += "<span style=\"color:#D00000\">" + text + "</span><br>";
}


QString VlrV5Converter::esc(const std::string & text) {
	return QString::fromStdString(text).toHtmlEscaped();
}


// Compares only the beginning of the trimmed line, and the first match wins: "NAME" finds "NAME =
// Wall", but also a line starting with "NAME_X" if that comes first. An empty result means not
// found.
std::string VlrV5Converter::findKeywordLine(const std::vector<std::string> & lines, const std::string & keyword) {
	for (const std::string & line : lines) {
		const std::string t = KOR::trimmedCopy(line, TRIM);
		if (t.compare(0, keyword.size(), keyword) == 0)
			return t;
	}
	return std::string();
}


// Splits at the first '=' only, so "NAME = a=b" gives "a=b". A line without '=' is returned as a
// whole.
std::string VlrV5Converter::keywordValue(const std::string & line) {
	const std::size_t pos = line.find('=');
	if (pos == std::string::npos)
		return KOR::trimmedCopy(line, TRIM);
	return KOR::trimmedCopy(line.substr(pos + 1), TRIM);
}


// An empty string stands both for a missing keyword and for one without a value; the importers
// treat the two alike.
std::string VlrV5Converter::valueOfKeyword(const std::vector<std::string> & lines, const std::string & keyword) {
	const std::string line = findKeywordLine(lines, keyword);
	return line.empty() ? std::string() : keywordValue(line);
}


// Splits a section into blocks, each starting after a line that is just the title, for example
// "[MATERIAL]". The title line itself is not kept. No lines at all give no blocks.
void VlrV5Converter::explodeBlocks(const std::vector<std::string> & lines, const std::string & title,
								   std::vector<std::vector<std::string> > & blocks) {
	blocks.clear();
	for (const std::string & line : lines) {
		if (isBlank(line))
			continue;
		if (headerText(line) == title) {
			blocks.emplace_back();
			continue;
		}
		// Content in front of the first title cannot be attributed to a block and ends the
		// conversion.
		if (blocks.empty())
			throw KOR::Exception(KOR::FormatText("Expected section header in first non-empty line:\n'%1'").arg(line),
								 "[KOR::explode_section]");
		blocks.back().push_back(line);
	}
}


// Expresses a path of the old project relative to the new one. With the old project in "/p/old"
// and the target in "/p/new", "$(PROJECT_DIR)/mat/x.m6" becomes "/p/old/mat/x.m6" and then
// "${Project Directory}/../old/mat/x.m6". Where no relative path exists the absolute one is kept.
std::string VlrV5Converter::fromOldProjectDirectory(const std::string & path) const {
	const KOR::Path abs(KOR::replaceText(path, "$(PROJECT_DIR)", m_v5ProjectDir.str(), KOR::RM_REPLACE_ALL));
	const KOR::Path rel = abs.relativePath(m_targetProjectDir);
	return rel.str().empty() ? abs.str() : "${Project Directory}/" + rel.str();
}


// Gives each MATERIAL block one material reference in the project. External materials only get
// their path rewritten to the new placeholders; embedded ones are written out as files of their
// own. Nothing is created in the target directory yet, so that a conversion that fails later
// leaves no files there.
void VlrV5Converter::importMaterials() {
	const char * const FUNC_ID = "[VlrProjectImportDialog::importMaterials]";
	logMessage(tr("Importing MATERIALS section..."));
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(m_sections[S_Materials], "MATERIAL", blocks);
	const KOR::Path materialsDir = m_targetProjectDir / m_materialsDirName;
	// Counts on across all blocks, so no two embedded materials of one conversion get the same ID.
	int nextId = 100000;
	for (const std::vector<std::string> & block : blocks) {
		if (!findKeywordLine(block, "EXTERNAL").empty()) {
			const KOR::Path oldPath(valueOfKeyword(block, "EXTERNAL"));
			// Stays unchanged when the path has no placeholder or one that is not handled here.
			std::string newPath = oldPath.str();
			const std::string placeholder = oldPath.placeholderName();
			if (placeholder == "MATERIALS_DIR")
				newPath = KOR::replaceText(newPath, "$(MATERIALS_DIR)", "${Material Database}", KOR::RM_REPLACE_ALL);
			else if (placeholder == "USER_MATERIALS_DIR")
				newPath = KOR::replaceText(newPath, "$(USER_MATERIALS_DIR)", "${User Material Database}", KOR::RM_REPLACE_ALL);
			else if (placeholder == "PROJECT_DIR")
				newPath = fromOldProjectDirectory(newPath);
			logMessage(tr("Material reference: '%1'").arg(esc(oldPath.str())));
			logMessage(tr("--> %1").arg(esc(newPath)));
			VALLORN::MaterialReference ref;
			ref.m_filePath = KOR::Path(newPath);
			const std::string colour = valueOfKeyword(block, "COLOUR");
			if (!colour.empty())
				ref.m_color = KOR::Color::fromHtml(colour);
			const KOR::MultiLanguageString name(valueOfKeyword(block, "NAME"));
			ref.m_name = name.string("en", true);
			m_project.materials.m_materialReferences.push_back(ref);
			continue;
		}

		// embedded material: written into the temporary directory now, moved after the project file
		std::string text;
		// The lines of the block, joined again, are the text of the material file that was
		// embedded.
		for (const std::string & l : block)
			text += l + "\n";
		MM::Material m;
		m.readFromString(text, true);
		m.prepareCalculation(false);
		const std::string name = embeddedMaterialName(m);
		if (!m_tmpMaterials) {
			// Created only for the first embedded material, and kept as a member because the files
			// must survive until writeProject() copies them.
			m_tmpMaterials.reset(new QTemporaryDir);
			if (!m_tmpMaterials->isValid())
				throw KOR::Exception("Cannot create temporary directory for the materials.", FUNC_ID);
		}
		// the first ID from nextId whose file in "materials" is free, identical, and not taken by this conversion
		for (;;) {
			// The counter advances on each attempt, including rejected ones, which is what ends
			// the loop. Example: if "Brick_100000.m6" exists with other content, the next round
			// tries "Brick_100001.m6", and the following material starts at 100002.
			const int id = nextId++;
			const std::string fileName = materialFileName(name, id);
			const std::string target = (materialsDir / fileName).str();
			const bool taken = std::any_of(m_pending.begin(), m_pending.end(),
										   [&](const PendingMaterial & p) { return p.m_target == target; });
			if (taken)
				continue;
			const std::string tmpFile = m_tmpMaterials->filePath(QString::fromStdString(fileName)).toStdString();
			// The ID must be set before the file is written, since the file is then compared with
			// an existing one of the same name.
			m.m_id = id;
			m.writeFile(KOR::Path(tmpFile));
			bool reuse = false;
			if (QFileInfo::exists(QString::fromStdString(target))) {
				bool okOld = false, okNew = false;
				const std::string oldText = fileContent(target, okOld);
				const std::string newText = fileContent(tmpFile, okNew);
				// A file that cannot be read counts as different, so existing material files are
				// never overwritten. Equal content allows the same project to be converted again
				// without piling up copies.
				if (!okOld || !okNew || oldText != newText) {
					QFile::remove(QString::fromStdString(tmpFile));
					logWarning(tr("Material file '%1' exists with other content, the material takes the next free ID.")
							   .arg(esc(target)));
					continue;
				}
				reuse = true;
			}
			// Uses the placeholder instead of the absolute target, so that the project can be
			// moved together with its materials. The directory name here must agree with
			// m_materialsDirName.
			const std::string refPath = "${Project Directory}/materials/" + fileName;
			logMessage(tr("Material reference: '%1'").arg(esc(target)));
			logMessage(tr("--> %1").arg(esc(refPath)));
			if (reuse)
				logMessage(tr("Identical material file '%1' exists already and is used.").arg(esc(target)));
			// Records the copy to be made later; a reused file is listed too, but writeProject()
			// passes over it.
			m_pending.push_back(PendingMaterial{tmpFile, target, reuse});
			VALLORN::MaterialReference ref;
			ref.m_name = name;
			ref.m_filePath = KOR::Path(refPath);
			ref.m_color = m.m_identification.m_color;
			m_project.materials.m_materialReferences.push_back(ref);
			break;
		}
	}
}


// Takes over the grid and the assignments. The row order in y is turned round, so the step list
// and the row numbers of each range must be converted with the same ny. Boundary conditions are
// not assigned directly any more: they are collected per place for generateInterfaces().
void VlrV5Converter::importDisc() {
	const char * const FUNC_ID = "[VlrProjectImportDialog::importDisc]";
	const std::vector<std::string> & disc = m_sections[S_Discretisation];
	const std::string thetaZ = valueOfKeyword(disc, "THETA_Z");
	VALLORN::Disc & d = m_project.discretization;
	d.m_xSteps.read(valueOfKeyword(disc, "X_STEPS"), true);
	d.m_ySteps.read(valueOfKeyword(disc, "Y_STEPS"), true);
	d.m_zSteps.read(valueOfKeyword(disc, "Z_STEPS"), true);
	logMessage(tr("Grid: %1/%2/%3").arg(d.m_xSteps.m_values.size()).arg(d.m_ySteps.m_values.size()).arg(d.m_zSteps.m_values.size()));
	if (!thetaZ.empty())
		d.m_thetaZ.set("ThetaZ", KOR::string2val<double>(thetaZ), "Deg");
	// Reversed after reading, so that the first row of the old grid becomes the last of the new
	// one.
	std::reverse(d.m_ySteps.m_values.begin(), d.m_ySteps.m_values.end());
	// At least 1, so that the subtraction below does not wrap around when there are no y steps.
	const unsigned int ny = std::max<unsigned int>(1, (unsigned int)d.m_ySteps.m_values.size());

	logMessage(tr("Assignments:"));
	static const std::map<std::string, VALLORN::Assignment::type_t> TYPES = {
		{"MATERIAL", VALLORN::Assignment::AT_Material}, {"INITIALCOND", VALLORN::Assignment::AT_InitialCondition},
		{"FIELDCOND", VALLORN::Assignment::AT_FieldCondition}, {"CONTACTCOND", VALLORN::Assignment::AT_ContactCondition},
		{"FIELDOUTPUT", VALLORN::Assignment::AT_Output}, {"FLUXOUTPUT", VALLORN::Assignment::AT_Output},
		{"OUTPUT", VALLORN::Assignment::AT_Output}
	};
	static const std::map<std::string, VALLORN::Assignment::location_t> LOCATIONS = {
		{"ELEMENT", VALLORN::Assignment::AL_Element}, {"LEFT", VALLORN::Assignment::AL_Left},
		{"RIGHT", VALLORN::Assignment::AL_Right}, {"BOTTOM", VALLORN::Assignment::AL_Bottom},
		{"TOP", VALLORN::Assignment::AL_Top}
	};
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(m_sections[S_Assignments], "SELECTION", blocks);
	for (const std::vector<std::string> & block : blocks) {
		VALLORN::Assignment a;
		a.m_reference = valueOfKeyword(block, "NAME");
		a.m_range = VALLORN::Range::fromString(valueOfKeyword(block, "RANGE"));
		const std::string type = valueOfKeyword(block, "TYPE");
		// Handled apart because the type is not in the table: its names go to m_boundaryLocations.
		const bool boundary = (type == "BOUNDARYCOND");
		if (!boundary) {
			const auto t = TYPES.find(type);
			if (t == TYPES.end()) {
				// An unknown type costs only this assignment, in contrast to an unknown location,
				// which ends the conversion.
				logWarning(tr("Unknown assignment type '%1'.").arg(esc(type)));
				continue;
			}
			a.m_type = t->second;
		}
		// Mirrors the rows. With ny = 5, the rows 0 to 1 give y1 = 4 and y2 = 3; minimum and
		// maximum restore the order, so the range becomes 3 to 4.
		const unsigned int y1 = ny - 1 - a.m_range.m_bottom;
		const unsigned int y2 = ny - 1 - a.m_range.m_top;
		a.m_range.m_bottom = std::min(y1, y2);
		a.m_range.m_top = std::max(y1, y2);
		// Outputs lose everything from the first '.', exactly as importOutputs() shortens the file
		// names. Without this the two would not match and removeUnresolvedAssignments() would drop
		// the assignment.
		if (!boundary && a.m_type == VALLORN::Assignment::AT_Output)
			a.m_reference = a.m_reference.substr(0, a.m_reference.find('.'));
		// One block may name several locations: "LEFT RIGHT" gives two assignments with the same
		// range.
		std::vector<std::string> tokens = KOR::splitToVector(valueOfKeyword(block, "LOCATION"), ' ');
		// The empty token makes a missing LOCATION run into the error below instead of losing the
		// assignment silently.
		if (tokens.empty())
			tokens.push_back(std::string());
		for (const std::string & token : tokens) {
			const auto l = LOCATIONS.find(token);
			if (l == LOCATIONS.end())
				throw KOR::Exception(KOR::FormatText("Unknown location type '%1'").arg(token), FUNC_ID);
			if (boundary) {
				const VALLORN::Range & r = a.m_range;
				// Conditions with the same location and range meet under one key and later form
				// one interface. The order of the seven numbers is the one generateInterfaces()
				// reads.
				const LocationKey key = { (unsigned int)l->second, r.m_left, r.m_bottom, r.m_back, r.m_right, r.m_top, r.m_front };
				m_boundaryLocations[key].push_back(a.m_reference);
				continue;
			}
			a.m_location = l->second;
			m_project.assignments.m_assignments.push_back(a);
			logMessage(tr("&nbsp;&nbsp;%1 : %2 : %3").arg(esc(a.m_reference), esc(a.m_range.toString()),
				QString::fromLatin1(VALLORN::KeywordList::Keyword("Assignment::location_t", int(l->second)))));
		}
	}
}


namespace {

/*! Sets p from a "value unit" text; throws when the text is none. */
void setParameter(KOR::Parameter & p, const std::string & name, const std::string & text, const char * funcId) {
	// For values without which the project makes no sense; elsewhere the importers call set()
	// directly and go on after a failure.
	std::string err;
	if (!p.set(name, text, &err))
		throw KOR::Exception(err, funcId);
}

} // namespace


// Takes over the balance equations, the simulated period and the salt settings. Missing keywords
// leave the values of the new project as they are.
void VlrV5Converter::importInit() {
	const char * const FUNC_ID = "[VlrProjectImportDialog::importInit]";
	const std::vector<std::string> & init = m_sections[S_Init];
	VALLORN::Init & in = m_project.init;

	const std::vector<std::string> words = KOR::splitToVector(valueOfKeyword(init, "BALANCE_EQUATIONS"), ' ');
	auto has = [&](const char * w) { return std::find(words.begin(), words.end(), w) != words.end(); };
	// The name is composed in a fixed order, whatever the order of the words: "MOISTURE ENERGY"
	// gives "BEHeatMoisture". SALT replaces the composed name altogether.
	std::string module = "BE";
	if (has("ENERGY"))
		module += "Heat";
	if (has("AIR"))
		module += "Air";
	if (has("MOISTURE"))
		module += "Moisture";
	if (has("SALT"))
		module = "BEHeatMoistureSalt";
	in.balanceEquationModule = module;
	logMessage(tr("Balance equation module: %1").arg(esc(module)));

	try {
		// Read as a plain number without a unit, unlike DURATION, which is a value with unit.
		const std::string start = valueOfKeyword(init, "START_TIME");
		if (!start.empty())
			in.interval.m_para[VALLORN::Interval::P_Start].m_value = KOR::string2val<double>(start);
		const std::string year = valueOfKeyword(init, "START_YEAR");
		if (!year.empty())
			in.intPara[VALLORN::Init::IP_StartYear].set(VALLORN::KeywordList::Keyword("Init::intpara_t", VALLORN::Init::IP_StartYear),
														KOR::string2val<int>(year));
		const std::string duration = valueOfKeyword(init, "DURATION");
		if (!duration.empty())
			setParameter(in.interval.m_para[VALLORN::Interval::P_Duration],
						 VALLORN::KeywordList::Keyword("Interval::para_t", VALLORN::Interval::P_Duration), duration, FUNC_ID);
		const KOR::Parameter & d = in.interval.m_para[VALLORN::Interval::P_Duration];
		logMessage(tr("Simulation time: start in year %1, at %2 s, duration %3")
				   .arg(in.intPara[VALLORN::Init::IP_StartYear].m_value)
				   .arg(in.interval.m_para[VALLORN::Interval::P_Start].m_value)
				   .arg(d.m_name.empty() ? QString("-")
						: QString::fromStdString(KOR::trimmedCopy(KOR::formatTimeInUnit(d.m_value, d.m_ioUnit.name()))).toHtmlEscaped()));
	}
	catch (KOR::Exception & ex) {
		// Wraps the error so that the log names the step as well as the cause.
		throw KOR::Exception(ex, "Error converting simulation interval.", FUNC_ID);
	}
	in.modelSettingsSalt.m_saltDatabase = KOR::Path(valueOfKeyword(init, "SALT_DATABASE"));
	in.modelSettingsSalt.m_saltSpeciesIDs = valueOfKeyword(init, "SALT_SPECIES_IDS");
}


// Splits the conditions into subsections and hands each to its importer. Interfaces come directly
// after the boundary conditions, because these fill m_bcWallNames. The map is emptied first, so no
// wall of an earlier run is found.
void VlrV5Converter::importConditions() {
	const char * const FUNC_ID = "[VlrProjectImportDialog::importConditions]";
	m_bcWallNames.clear();
	static const char * const SUB_TITLES[] = { "WALLS", "CLIMATE_CONDITIONS", "BOUNDARY_CONDITIONS", "INITIAL_CONDITIONS",
											   "CONTACT_CONDITIONS", "DEFAULT_CONDITIONS", "FIELD_CONDITIONS" };
	const std::vector<std::string> & cond = m_sections[S_Conditions];
	std::vector<std::vector<std::string> > parts;
	// The parts come back in the order of SUB_TITLES; the fixed indices below depend on it, for
	// example parts[2] for the boundary conditions.
	KOR::explode_sections(cond, std::vector<std::string>(SUB_TITLES, SUB_TITLES + 7), parts, "#;");
	logMessage(tr("Importing CLIMATE_CONDITIONS section..."));
	importClimateConditions(parts[1]);
	logMessage(tr("Importing BOUNDARY_CONDITIONS section..."));
	importBoundaryConditions(parts[2]);
	logMessage(tr("Generating INTERFACES..."));
	generateInterfaces(parts[0], parts[2]);
	logMessage(tr("Importing FIELD_CONDITIONS section..."));
	importFieldConditions(parts[6]);
	logMessage(tr("Importing CONTACT_CONDITIONS section..."));
	importContactConditions(parts[4]);
	logMessage(tr("Importing INITIAL_CONDITIONS section..."));
	importInitialConditions(parts[3]);
	logMessage(tr("Importing DEFAULT_CONDITIONS section..."));
	try {
		static const char * const KEYS[VALLORN::Init::NUM_DIC] = { "DEFAULT_TEMPERATURE", "DEFAULT_RELHUM" };
		for (int i = 0; i < VALLORN::Init::NUM_DIC; ++i) {
			// Searched in the whole section, not only in the part for the default conditions.
			const std::string value = valueOfKeyword(cond, KEYS[i]);
			if (!value.empty())
				setParameter(m_project.init.defaultInitialConditions[i],
							 VALLORN::KeywordList::Keyword("Init::defaultInitialCondition_t", i), value, FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error converting default initial conditions.", FUNC_ID);
	}
}


// Translates an old keyword into its number. In the message, '%1' is the name of the definition
// and '%2' the unknown text. index is changed only on success; the caller skips the definition on
// false.
bool VlrV5Converter::lookUp(const std::map<std::string, int> & table, const std::string & text, const std::string & name,
							const char * message, int & index) {
	const auto it = table.find(text);
	if (it == table.end()) {
		logError(tr(message).arg(esc(name), esc(text)));
		return false;
	}
	index = it->second;
	return true;
}


// Turns each CLIMATE_COND block into a climate condition. The order of the resulting list matters
// later: the selection made in the climate dialog refers to it by position.
void VlrV5Converter::importClimateConditions(const std::vector<std::string> & lines) {
	typedef VALLORN::ClimateCond C;
	// Some old types fall together: WATFLUXDENS and MASSFLUXDENS both become 18, AIRFLOWRATE and
	// VOLFLUIDFLUX both 24.
	static const std::map<std::string, int> TYPES = {
		{"TEMPER", 0}, {"RELHUM", 1}, {"VAPPRESS", 2}, {"NORRAIN", 4}, {"HORRAIN", 5}, {"WINDDIR", 6}, {"WINDVEL", 7},
		{"SHWRAD", 8}, {"DIRRAD", 9}, {"DIFRAD", 10}, {"LOWRAD", 11}, {"SKYEMISS", 14}, {"SKYTEMP", 13}, {"CLOUDCOV", 12},
		{"GRNDEMISS", 15}, {"PREHEAD", 16}, {"WATFLUXDENS", 18}, {"HEATFLUXDENS", 19}, {"MASSFLUXDENS", 18},
		{"GASPRESS", 3}, {"VOCDENSG", 20}, {"WATSOURCE", 21}, {"ENESOURCE", 22}, {"VOCSOURCE", 23},
		{"AIRFLOWRATE", 24}, {"AIRCHANGERATE", 26}, {"VOLFLUIDFLUX", 24}, {"PERCENTAGE", 27}
	};
	static const std::map<std::string, int> KINDS = { {"CONSTANT", 0}, {"SINUS", 1}, {"2SINUS", 2}, {"DATLINEAR", 3} };
	// The position is the parameter number in the new program, so "CONSTVALUE" must stay first and
	// new entries cannot be inserted freely.
	static const char * const PARAS[] = {
		"CONSTVALUE", "MEANVALUE", "AMPLITUDE1", "OSCPERIOD1", "PHASESHIFT1", "AMPLITUDE2", "OSCPERIOD2", "PHASESHIFT2",
		"SHIFTVALUE"
	};
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(lines, "CLIMATE_COND", blocks);
	for (const std::vector<std::string> & block : blocks) {
		C cc;
		cc.m_name = valueOfKeyword(block, "NAME");
		const char * const message = "Invalid or unrecognized type '%2' in climate condition definition '%1', skipped";
		int type = 0, kind = 0;
		if (!lookUp(TYPES, valueOfKeyword(block, "TYPE"), cc.m_name, message, type) ||
			!lookUp(KINDS, valueOfKeyword(block, "KIND"), cc.m_name, message, kind))
			continue;
		cc.m_type = C::condition_t(type);
		cc.m_kind = C::kind_t(kind);
		for (int i = 0; i < int(sizeof(PARAS) / sizeof(PARAS[0])); ++i) {
			const std::string value = valueOfKeyword(block, PARAS[i]);
			if (!value.empty())
				cc.m_para[i].set(VALLORN::KeywordList::Keyword("ClimateCond::para_t", i), value);
		}
		const std::string file = valueOfKeyword(block, "FILENAME");
		if (!file.empty()) {
			KOR::Path path(file);
			// Paths without a placeholder, and those with one not named here, are taken over
			// literally.
			if (path.hasPlaceholder()) {
				const std::string name = path.placeholderName();
				if (name == "CLIMATE_DIR")
					path = KOR::Path(KOR::replaceText(path.str(), "$(CLIMATE_DIR)", "${Climate Database}", KOR::RM_REPLACE_ALL));
				else if (name == "USER_CLIMATE_DIR")
					path = KOR::Path(KOR::replaceText(path.str(), "$(USER_CLIMATE_DIR)", "${User Climate Database}", KOR::RM_REPLACE_ALL));
				else if (name == "PROJECT_DIR")
					// relative to the old project's directory, as seen from the new one
					path = KOR::Path(fromOldProjectDirectory(path.str()));
			}
			cc.m_filename = path;
		}
		// Only the listed value sets a flag; with a missing keyword or another text the flag stays
		// unset.
		if (valueOfKeyword(block, "CYCLIC_DATA") == "no")
			cc.m_flag[C::F_Cyclic].set(VALLORN::KeywordList::Keyword("ClimateCond::flag_t", C::F_Cyclic), false);
		if (valueOfKeyword(block, "USE_INTERPOLATION") == "no")
			cc.m_flag[C::F_UseInterpolation].set(VALLORN::KeywordList::Keyword("ClimateCond::flag_t", C::F_UseInterpolation), false);
		if (valueOfKeyword(block, "EXTEND_DATA") == "yes")
			cc.m_flag[C::F_ExtendData].set(VALLORN::KeywordList::Keyword("ClimateCond::flag_t", C::F_ExtendData), true);
		m_project.conditions.climateConditions.push_back(cc);
	}
}


// Turns each CONTACT_COND block into a contact condition, including its tabulated functions. Only
// an unknown type skips the block.
void VlrV5Converter::importContactConditions(const std::vector<std::string> & lines) {
	typedef VALLORN::ContactCond C;
	static const std::map<std::string, int> TYPES = {
		{"AIR_MAT_HEATCOND", 0}, {"AIR_MAT_VAPDIFF", 0}, {"FOIL", 1}, {"FOIL_ADAPTIVE", 2}, {"ADDITIONAL_RESISTANCE", 3}
	};
	static const std::map<std::string, int> KINDS = {
		{"EXCHANGE", 0}, {"EXCHANGE_VEL", 1}, {"DIRECTION_DEPENDENT", 2}, {"DIRECTION_INDEPENDENT", 3}
	};
	static const std::pair<const char *, int> PARAS[] = {
		{"HEATCONDRES", 0}, {"VAPDIFFRES", 2}, {"WATCONDRES", 3}, {"AIRCONVRES", 4}, {"SALDIFFRES", 5}, {"EXCOEFF", 7},
		{"EXCH_SLOPE", 8}, {"EXCH_EXP", 9}, {"WEIGHT_FACTOR_POS", 13}, {"WEIGHT_FACTOR_NEG", 14}, {"SCALING_A_POS", 15},
		{"SCALING_B_POS", 16}, {"SCALING_C_POS", 17}, {"SCALING_A_NEG", 18}, {"SCALING_B_NEG", 19}, {"SCALING_C_NEG", 20}
	};
	static const std::map<std::string, int> FUNCTIONS = { {"sd+(rh)", 0}, {"sd-(rh)", 1} };
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(lines, "CONTACT_COND", blocks);
	for (const std::vector<std::string> & block : blocks) {
		C cc;
		cc.m_name = valueOfKeyword(block, "NAME");
		int type = 0;
		if (!lookUp(TYPES, valueOfKeyword(block, "TYPE"), cc.m_name,
					"Invalid or unrecognized type '%2' in contact condition definition '%1', skipped", type))
			continue;
		cc.m_type = C::condition_t(type);
		// Here an unknown or missing kind is no error; the condition keeps its default kind.
		const auto k = KINDS.find(valueOfKeyword(block, "KIND"));
		if (k != KINDS.end())
			cc.m_kind = C::kind_t(k->second);
		for (const auto & p : PARAS) {
			const std::string value = valueOfKeyword(block, p.first);
			if (!value.empty())
				cc.m_para[p.second].set(VALLORN::KeywordList::Keyword("ContactCond::para_t", p.second), value);
		}
		cc.m_foilName = valueOfKeyword(block, "FOIL_NAME");
		if (KOR::nocaseEqual(valueOfKeyword(block, "SD_POSITIVE_DIRECTION"), "yes"))
			cc.m_flag[0].set(VALLORN::KeywordList::Keyword("ContactCond::flag_t", 0), true);
		// A function takes three lines: the FUNCTION line with its name, the x values and the y
		// values. They are walked by index because the two data lines have no keyword.
		for (std::size_t i = 0; i < block.size(); ++i) {
			const std::string line = KOR::trimmedCopy(block[i], TRIM);
			if (line.size() < 8 || line.compare(0, 8, "FUNCTION") != 0)
				continue;
			const std::string name = keywordValue(line);
			// a function line among the last two of its block has no data: the block ends here
			if (i + 2 >= block.size()) {
				logError(tr("Error parsing function '%2' in contact condition definition '%1', skipped")
						 .arg(esc(cc.m_name), esc(name)));
				break;
			}
			const std::string & x = block[i + 1];
			const std::string & y = block[i + 2];
			// Together with the loop's increment this moves three lines on: a function at index 4
			// has its data at 5 and 6, and the search continues at 7. It is done before the name
			// is checked, so the data of an unknown function is skipped too.
			i += 2;
			const auto f = FUNCTIONS.find(name);
			if (f == FUNCTIONS.end()) {
				logError(tr("Invalid or unrecognized function '%2' in contact condition definition '%1', skipped")
						 .arg(esc(cc.m_name), esc(name)));
				continue;
			}
			KOR::LinearSpline spline;
			bool ok = false;
			try {
				// A spline that cannot be read, by result or by exception, costs only this
				// function; the condition is still added.
				ok = spline.readValues(x, y);
			}
			catch (KOR::Exception &) {
				ok = false;
			}
			if (!ok)
				logError(tr("Error parsing function '%2' in contact condition definition '%1', skipped")
						 .arg(esc(cc.m_name), esc(name)));
			else
				cc.m_functions[f->second] = spline;
		}
		m_project.conditions.contactConditions.push_back(cc);
	}
}


// Turns each INIT_COND block into an initial condition; unknown types are logged and skipped.
void VlrV5Converter::importInitialConditions(const std::vector<std::string> & lines) {
	static const char * const TYPES[VALLORN::InitialCond::NUM_C] = {
		"TEMPER", "MSTCONT", "MSTMASS", "MSTMASSBYMASS", "RELHUM", "CAPPRESS", "VOCMASS", "SOLMASS", "SOLCONT", "SALTMASS"
	};
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(lines, "INIT_COND", blocks);
	for (const std::vector<std::string> & block : blocks) {
		VALLORN::InitialCond ic;
		ic.m_name = valueOfKeyword(block, "NAME");
		const std::string type = valueOfKeyword(block, "TYPE");
		// The position in the table is the new type number, for example 4 for "RELHUM". The table
		// must therefore have the order of the enumeration.
		const auto t = std::find(TYPES, TYPES + VALLORN::InitialCond::NUM_C, type);
		if (type.empty() || t == TYPES + VALLORN::InitialCond::NUM_C) {
			logError(tr("Invalid or unrecognized type '%2' in initial condition definition '%1', skipped")
					 .arg(esc(ic.m_name), esc(type)));
			continue;
		}
		ic.m_type = VALLORN::InitialCond::condition_t(t - TYPES);
		const std::string value = valueOfKeyword(block, "VALUE");
		if (!value.empty())
			ic.m_value.set("Value", value);
		ic.m_reference = valueOfKeyword(block, "REFERENCED_NAME");
		m_project.conditions.initialConditions.push_back(ic);
	}
}


// Takes over output grids and files. The old files point to separate format blocks for quantity,
// averaging and unit; these are dissolved here, so that each new output file carries its own
// settings. Time unit and binary flag exist only once in the new project.
void VlrV5Converter::importOutputs() {
	const char * const FUNC_ID = "[VlrProjectImportDialog::importOutputs]";
	static const char * const SUB_TITLES[] = { "GENERAL", "GRIDS", "FORMATS", "FILES" };
	std::vector<std::vector<std::string> > parts;
	KOR::explode_sections(m_sections[S_Outputs], std::vector<std::string>(SUB_TITLES, SUB_TITLES + 4), parts, "#;");
	VALLORN::Outputs & out = m_project.outputs;
	const std::string duration = VALLORN::KeywordList::Keyword("Interval::para_t", VALLORN::Interval::P_Duration);
	const std::string stepSize = VALLORN::KeywordList::Keyword("Interval::para_t", VALLORN::Interval::P_StepSize);

	logMessage(tr("Importing GRIDS section..."));
	std::vector<std::vector<std::string> > blocks;
	explodeBlocks(parts[1], "OUTPUT_GRID", blocks);
	for (const std::vector<std::string> & block : blocks) {
		VALLORN::OutputGrid grid;
		grid.m_name = valueOfKeyword(block, "NAME");
		bool valid = true;
		for (std::size_t i = 1; i < block.size() && valid; ++i) {
			const std::string & line = block[i];
			if (line.size() <= 7 || line.find("INTERVAL") == std::string::npos)
				continue;
			std::vector<std::string> tokens;
			KOR::splitAnyOf(keywordValue(line), tokens, " ", KOR::SF_TRIM_TOKENS);
			// Duration and step size each consist of number and unit: "INTERVAL = 30 d 1 h" means
			// 30 d in steps of 1 h. Any other number of words rejects the whole grid, not just the
			// interval.
			if (tokens.size() != 4) {
				logError(tr("Invalid grid definition '%1', skipped").arg(esc(grid.m_name)));
				valid = false;
				break;
			}
			VALLORN::Interval iv;
			iv.m_para[VALLORN::Interval::P_Start] = KOR::Parameter();
			setParameter(iv.m_para[VALLORN::Interval::P_Duration], duration, tokens[0] + " " + tokens[1], FUNC_ID);
			setParameter(iv.m_para[VALLORN::Interval::P_StepSize], stepSize, tokens[2] + " " + tokens[3], FUNC_ID);
			grid.m_intervals.push_back(iv);
		}
		if (valid)
			out.grids.push_back(grid);
	}

	logMessage(tr("Importing FILES section..."));
	static const std::map<std::string, std::string> FIELDS = {
		{"TEMPER", "Temperature"}, {"ENERGY", "EnergyDensity"}, {"MOISTURE", "MoistureMassDensity"},
		{"WATERMASS", "LiquidMassDensity"}, {"VAPORMASS", "VaporMassDensity"}, {"THETAL", "LiquidContent"},
		{"ULIQU", "MoistureMassByMass"}, {"OVHWATMASS", "OverhygroscopicWaterMassDensity"}, {"RHO_ICE", "IceMassDensity"},
		{"RELHUM", "RelativeHumidity"}, {"GASPRESS", "GasPressure"}, {"GASPRESS_DIFF", "GasPressureOffset"},
		{"LIQUIDPRESS", "LiquidPressure"}, {"CAPILLARYPRESS", "CapillaryPressure"}, {"VAPPRESS", "VaporPressure"},
		{"SALTMOLAL", "Molality"}, {"SOLUTION", "SolutionMassDensity"}, {"HEATSOURCE", "SourceThermalLoad"},
		{"CONVECTIVE_MOISTURE_SOURCE", "MoistureLoadWTAConvection"}, {"SATDEGREE", "LiquidVolumeRatio"},
		{"ICE_VOLUME_RATIO", "IceVolumeRatio"}
	};
	static const std::map<std::string, std::string> FLUXES = {
		{"HEATFLUX", "FluxHeatConduction"}, {"MOISTFLUX", "TotalFluxMoisture"}, {"SHWRAD", "FluxShortWaveRadiationGlobal"},
		{"LWRAD", "FluxLongWaveRadiation"}, {"WATFLUX", "FluxLiquidConvection"}, {"VAPDIFF", "FluxVaporDiffusion"},
		{"VAPCONV", "FluxVaporConvection"}, {"AIRFLUX", "FluxAirConvection"}, {"NORMRAIN", "FluxRain"}
	};
	static const std::map<std::string, VALLORN::OutputFile::space_type_t> SPACE = {
		{"SINGLE", VALLORN::OutputFile::OST_Single}, {"MEAN", VALLORN::OutputFile::OST_Mean},
		{"INTEGRAL", VALLORN::OutputFile::OST_Integral}
	};
	static const std::map<std::string, VALLORN::OutputFile::time_type_t> TIME = {
		{"NONE", VALLORN::OutputFile::OTT_None}, {"MEAN", VALLORN::OutputFile::OTT_Mean},
		{"INTEGRAL", VALLORN::OutputFile::OTT_Integral}
	};
	std::vector<std::vector<std::string> > formats, files;
	explodeBlocks(parts[2], "OUTPUT_FORMAT", formats);
	explodeBlocks(parts[3], "OUTPUT_FILE", files);
	std::string timeUnit;
	bool binary = false;
	for (const std::vector<std::string> & block : files) {
		VALLORN::OutputFile f;
		const std::string name = valueOfKeyword(block, "NAME");
		// Cuts the name at the first '.', so "Temp.out" becomes "Temp", matching the shortened
		// references of importDisc().
		f.m_name = name.substr(0, name.find('.'));
		f.m_gridName = valueOfKeyword(block, "OUTPUT_GRID");
		const std::string format = valueOfKeyword(block, "OUTPUT_FORMAT");
		const auto fmt = std::find_if(formats.begin(), formats.end(),
			[&](const std::vector<std::string> & b) { return valueOfKeyword(b, "NAME") == format; });
		if (fmt == formats.end()) {
			logError(tr("Invalid format reference from output file definition '%1', skipped").arg(esc(f.m_name)));
			continue;
		}
		// Every type other than FIELD is looked up as a flux. The same keyword can mean different
		// things in the two tables: "VAPDIFF" exists only among the fluxes.
		const bool field = valueOfKeyword(*fmt, "TYPE") == "FIELD";
		const std::map<std::string, std::string> & quantities = field ? FIELDS : FLUXES;
		const std::string type = valueOfKeyword(*fmt, field ? "FIELD_TYPE" : "FLUX_TYPE");
		const auto q = quantities.find(type);
		if (q == quantities.end()) {
			logError((field ? tr("Invalid or unrecognized field type '%2' in output file definition '%1', skipped")
							: tr("Invalid or unrecognized flux type '%2' in output file definition '%1', skipped"))
					 .arg(esc(f.m_name), esc(type)));
			continue;
		}
		f.m_quantity = q->second;
		// a project file needs both types: without a valid one the file could not be opened; where
		// the format gives none or an unknown one, the fallback with the warning
		auto requiredType = [&](const auto & types, const char * keyword, auto fallback, const QString & warning) {
			// The warning text arrives translated with both placeholders open and is completed
			// here with the file name and the rejected text.
			const std::string text = valueOfKeyword(*fmt, keyword);
			const auto t = types.find(text);
			if (t != types.end())
				return t->second;
			logWarning(warning.arg(esc(f.m_name), esc(text)));
			return fallback;
		};
		f.m_spaceType = requiredType(SPACE, "SPACE_TYPE", VALLORN::OutputFile::OST_Single,
			tr("Invalid or missing SPACE_TYPE '%2' in output file definition '%1', 'SINGLE' is used."));
		f.m_timeType = requiredType(TIME, "TIME_TYPE", VALLORN::OutputFile::OTT_None,
			tr("Invalid or missing TIME_TYPE '%2' in output file definition '%1', 'NONE' is used."));
		const std::string unit = valueOfKeyword(*fmt, "TIME_UNIT");
		// The first unit found among the converted files applies to all of them; units that differ
		// later are not used.
		if (timeUnit.empty())
			timeUnit = unit;
		if (valueOfKeyword(*fmt, "BINARY") == "yes")
			binary = true;
		out.files.push_back(f);
	}
	if (binary)
		logWarning(tr("Some output file formats had binary output format selected. This has been changed to ASCII output format."));
	if (!timeUnit.empty())
		out.timeUnit = KOR::Unit(timeUnit);
	out.binaryFormat = KOR::Flag("BinaryFormat", false);
}


// Removes assignments whose definition was skipped by an importer, since a reference to nothing
// would remain otherwise. It has to run after all sections are converted. The kept ones retain
// their order.
void VlrV5Converter::removeUnresolvedAssignments() {
	typedef VALLORN::Assignment A;
	const VALLORN::Project & p = m_project;
	auto has = [](const auto & list, const std::string & name) {
		return std::any_of(list.begin(), list.end(), [&](const auto & d) { return d.m_name == name; });
	};
	std::vector<A> kept;
	for (const A & a : m_project.assignments.m_assignments) {
		const char * message = nullptr;
		switch (a.m_type) {
			case A::AT_Material:
				// "VOID" is a reserved name without a material reference, so its assignments are
				// kept.
				if (a.m_reference != "VOID" && !has(p.materials.m_materialReferences, a.m_reference))
					message = "Material definition '%1' not converted, removing assignment to it.";
				break;
			case A::AT_InitialCondition:
				if (!has(p.conditions.initialConditions, a.m_reference))
					message = "Initial condition definition '%1' not converted, removing assignment to it.";
				break;
			case A::AT_FieldCondition:
				if (!has(p.conditions.fieldConditions, a.m_reference))
					message = "Field condition definition '%1' not converted, removing assignment to it.";
				break;
			case A::AT_ContactCondition:
				if (!has(p.conditions.contactConditions, a.m_reference))
					message = "Contact condition definition '%1' not converted, removing assignment to it.";
				break;
			case A::AT_Output:
				if (!has(p.outputs.files, a.m_reference))
					message = "Output definition '%1' not converted, removing assignment to it.";
				break;
			// Interface assignments need no check: generateInterfaces() creates each one with the
			// name of an interface in the list.
			default:
				break;
		}
		if (message)
			logError(tr(message).arg(esc(a.m_reference)));
		else
			kept.push_back(a);
	}
	m_project.assignments.m_assignments.swap(kept);
}


// Writes in the order of increasing effect: project text into a temporary directory, then the
// material files, then the project file. An error before the last step thus leaves an existing
// project file as it was, and the catch block takes back the materials. Afterwards m_pending is
// empty in either case, so another attempt needs a new conversion.
void VlrV5Converter::writeProject(const QString & targetFile, bool writeCompleteForm) {
	const char * const FUNC_ID = "[VlrProjectImportDialog::convert]";
	const std::string target = targetFile.trimmed().toStdString();
	std::vector<std::string> moved;
	KOR::Path createdDir;
	try {
		// the whole text first, in a private directory
		QTemporaryDir tmp;
		if (!tmp.isValid())
			throw KOR::Exception("Cannot create temporary directory for the project file.", FUNC_ID);
		const std::string tmpFile = (tmp.path() + "/project.v6p").toStdString();
		// Errors in producing the XML show up here, before anything in the target directory has
		// changed.
		m_project.writeXML(tmpFile, writeCompleteForm);
		bool ok = false;
		const std::string content = fileContent(tmpFile, ok);
		if (!ok)
			throw KOR::Exception("Cannot read back the written project text.", FUNC_ID);

		// then the materials; a failure takes back those moved already
		if (!m_pending.empty()) {
			const KOR::Path materialsDir = m_targetProjectDir / m_materialsDirName;
			if (!materialsDir.exists()) {
				// Only the "materials" directory is created; a missing project directory is an
				// error.
				if (!m_targetProjectDir.exists() || !materialsDir.makePath())
					throw KOR::Exception(KOR::FormatText("Cannot create directory '%1'.").arg(materialsDir.str()), FUNC_ID);
				// Remembered only when it was created here, so that a directory that existed
				// before is not removed on failure.
				createdDir = materialsDir;
			}
			for (const PendingMaterial & pm : m_pending) {
				if (pm.m_reuse)
					continue;
				// The name was free when importMaterials() chose it. A file created since then,
				// for instance while the climate dialog was open, must not be overwritten.
				if (QFileInfo::exists(QString::fromStdString(pm.m_target)))
					throw KOR::Exception(KOR::FormatText("Material file '%1' appeared during the conversion.").arg(pm.m_target), FUNC_ID);
				std::error_code ec;
				std::filesystem::copy_file(pm.m_tmpFile, pm.m_target, ec);
				if (ec) {
					std::filesystem::remove(pm.m_target, ec);
					throw KOR::Exception(KOR::FormatText("Cannot write material file '%1'.").arg(pm.m_target), FUNC_ID);
				}
				// Listed after the successful copy, so the cleanup touches only files written by
				// this call.
				moved.push_back(pm.m_target);
			}
		}

		// last, the project file in one step
		KOR::replaceFileSafely(KOR::Path(target), [&](std::ostream & out) {
			out.write(content.data(), std::streamsize(content.size()));
		});
		m_pending.clear();
		m_tmpMaterials.reset();
	}
	catch (KOR::Exception & ex) {
		for (const std::string & f : moved)
			QFile::remove(QString::fromStdString(f));
		// Comes after the files are removed, since rmdir() deletes only an empty directory.
		if (!createdDir.str().empty())
			QDir().rmdir(QString::fromStdString(createdDir.str()));
		m_pending.clear();
		m_tmpMaterials.reset();
		throw KOR::Exception(ex, KOR::FormatText("Error writing new project file '%1'.").arg(target), FUNC_ID);
	}
}


void VlrV5Converter::logException(const KOR::Exception & ex) {
	logError(tr("Error during project conversion. Detailed error message:"));
	// Escaping comes first; the other way round the inserted breaks would be escaped as well and
	// appear as text.
	logError(esc(ex.msgStack()).replace("\n", "<br>"));
}


// The way without dialogs: version check, conversion and writing in one call, with the version
// error going into the log instead of a message box.
bool VlrV5Converter::convertAndWrite(const QString & targetFile, bool writeCompleteForm) {
	if (checkVersion() == VR_TooOld) {
		logError(m_versionError.toHtmlEscaped().replace("\n", "<br>"));
		return false;
	}
	return convertCheckedAndWrite(targetFile, writeCompleteForm);
}


// For callers that have run checkVersion() themselves, since repeating it could recode the lines
// twice. The empty selection leaves all climate references unchanged.
bool VlrV5Converter::convertCheckedAndWrite(const QString & targetFile, bool writeCompleteForm) {
	return convertChecked() && finishAndWrite(std::vector<bool>(), QString(), targetFile, writeCompleteForm);
}


// First half of the conversion, split off so that the user can choose among the converted climate
// conditions before writing. On failure the temporary materials are discarded and the log holds
// the reason.
bool VlrV5Converter::convertChecked() {
	try {
		splitSections();
		convertSections();
		return true;
	}
	catch (KOR::Exception & ex) {
		m_pending.clear();
		m_tmpMaterials.reset();
		logException(ex);
		return false;
	}
}


// Second half; expects a successful convertChecked(). The climate choice and the cleaning of
// assignments change m_project and must therefore come before the writing.
bool VlrV5Converter::finishAndWrite(const std::vector<bool> & selection, const QString & chosenFile,
									const QString & targetFile, bool writeCompleteForm) {
	try {
		applyClimateSelection(selection, chosenFile);
		removeUnresolvedAssignments();
		writeProject(targetFile, writeCompleteForm);
		return true;
	}
	catch (KOR::Exception & ex) {
		// Also needed for errors in front of writeProject(), which cleans up only after itself.
		m_pending.clear();
		m_tmpMaterials.reset();
		logException(ex);
		return false;
	}
}


// Points boundary and field conditions to the chosen weather file instead of the selected climate
// conditions. selection runs parallel to the list of climate conditions. The climate conditions
// themselves stay in the project, and the file path is set even when nothing is selected.
void VlrV5Converter::applyClimateSelection(const std::vector<bool> & selection, const QString & chosenFile) {
	const QString file = chosenFile.trimmed();
	m_project.init.climateDataFilePath = KOR::Path(file.toStdString());
	const std::vector<VALLORN::ClimateCond> & ccs = m_project.conditions.climateConditions;
	auto rereference = [&](std::string (&refs)[VALLORN::ClimateCond::NUM_C], const std::string & owner, const char * kind) {
		for (std::string & ref : refs) {
			if (ref.empty())
				continue;
			const auto it = std::find_if(ccs.begin(), ccs.end(), [&](const VALLORN::ClimateCond & c) { return c.m_name == ref; });
			// An unknown name gives the end of the list, and a selection shorter than the list
			// counts as not selected for the rest. With three conditions and the selection {true},
			// only references to the first are replaced.
			const std::size_t idx = std::size_t(it - ccs.begin());
			if (it == ccs.end() || idx >= selection.size() || !selection[idx])
				continue;
			// The reference depends on the quantity of the climate condition; an empty result
			// means that the weather file has no such quantity.
			const std::string location = VALLORN::ClimateCond::locationClimateReference(it->m_type);
			// without a weather file, or for a quantity it does not hold, the condition keeps its reference
			if (file.isEmpty() || location.empty()) {
				logWarning((file.isEmpty()
					? tr("Climate condition '%1' stays referenced from %2 condition '%3': no weather data file was chosen.")
					: tr("Climate condition '%1' stays referenced from %2 condition '%3': the weather data file does not hold its quantity."))
					.arg(esc(ref), kind, esc(owner)));
				continue;
			}
			ref = location;
			logMessage(QString(kind == std::string("boundary") ? tr("Referencing climate condition '%1' from boundary condition '%2'")
															   : tr("Referencing climate condition '%1' from field condition '%2'"))
					   .arg(esc(ref), esc(owner)));
		}
	};
	// Both kinds of condition hold the same array of references, so one function serves both; the
	// last argument only selects the wording of the messages.
	for (VALLORN::BoundaryCond & bc : m_project.conditions.boundaryConditions)
		rereference(bc.m_ccReferences, bc.m_name, "boundary");
	for (VALLORN::FieldCond & fc : m_project.conditions.fieldConditions)
		rereference(fc.m_ccReferences, fc.m_name, "field");
}
