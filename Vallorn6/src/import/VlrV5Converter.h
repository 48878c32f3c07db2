/*	Conversion of a former-generation (Vallorn 5) project file into a current project.

	The converter holds the conversion context (the lines and sections of the old file,
	the HTML log, the directories and the project being built) and the section
	converters. It has no window: VlrProjectImportDialog drives it and shows its log.
	Every text taken from the old file is HTML-escaped before it enters the log.

	Writing never leaves a half-written project: the project file is composed in a
	temporary directory and replaces the target in one step only when it is complete;
	embedded materials are written into a temporary directory and moved into the
	sub-directory "materials" just before that step. A material file of the same name
	with other content is never replaced: the material takes the next free ID.
*/
#ifndef VlrV5ConverterH
#define VlrV5ConverterH

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <KOR_Path.h>

#include <VALLORN_Project.h>

class QTemporaryDir;

class VlrV5Converter {
public:
	/*! Indexes of the eight top-level sections. */
	enum Section {
		S_ProjectInfo, S_Directories, S_Init, S_Materials, S_Conditions, S_Discretisation, S_Outputs,
		S_Assignments, NUM_S
	};

	/*! Result of the version test. */
	enum VersionResult {
		VR_Missing,		///< no FILE_VERSION line: converted without re-coding, with a warning
		VR_TooOld,		///< unreadable or below 5.8: not converted
		VR_Recoded,		///< older than 5.9.3: lines were re-coded from ISO 8859-15
		VR_Current		///< 5.9.3 or newer
	};

	/*! Key of the boundary locations: location, then the six range indices. */
	typedef std::vector<unsigned int> LocationKey;

	VlrV5Converter();
	~VlrV5Converter();

	VlrV5Converter(const VlrV5Converter &) = delete;
	VlrV5Converter & operator=(const VlrV5Converter &) = delete;

	/*! Starts a fresh context: empty lines and sections, log "<html><body><p>", default project. */
	void reset();

	/*! Reads all lines of the file. False (nothing read) when the file cannot be read. */
	bool readFile(const QString & v5File);

	/*! Sets the directories of a conversion of the read file into targetFile. */
	void setTarget(const QString & v5File, const QString & targetFile);

	/*! Evaluates FILE_VERSION and re-codes the lines of files older than 5.9.3. For VR_TooOld
		the message text is stored in versionError().
	*/
	VersionResult checkVersion();
	/*! Message of a refused version. */
	const QString & versionError() const { return m_versionError; }

	/*! Splits the lines into the eight sections. Throws KOR::Exception. */
	void splitSections();

	/*! Runs the converters that are built, in their order. Throws KOR::Exception. */
	void convertSections();

	/*! Drops assignments whose definitions were not converted (logged in red). */
	void removeUnresolvedAssignments();

	/*! Writes the project: project text into a temporary file, embedded materials moved into
		"materials", then the project file renamed over the target. On failure nothing of the
		conversion stays: no material files, the target as it was. Throws KOR::Exception
		"Error writing new project file '%1'." on top of the cause.
	*/
	void writeProject(const QString & targetFile, bool writeCompleteForm);

	/*! The whole conversion after reading: version test, sections, converters, clean-up and writing.
		Exceptions are logged in red and give false; also false for a refused version.
	*/
	bool convertAndWrite(const QString & targetFile, bool writeCompleteForm);
	/*! convertAndWrite() after the version test was passed. */
	bool convertCheckedAndWrite(const QString & targetFile, bool writeCompleteForm);
	/*! Sections and converters after the version test; exceptions logged in red give false. */
	bool convertChecked();
	/*! Climate choice, clean-up and writing; exceptions logged in red give false. */
	bool finishAndWrite(const std::vector<bool> & selection, const QString & chosenFile, const QString & targetFile,
						bool writeCompleteForm);
	/*! The chosen weather file becomes the project's climate data file; boundary and field
		conditions referencing a checked climate condition (selection by climate condition index)
		take the location climate's reference instead, when a file was chosen and it holds the
		quantity. Otherwise the reference stays and a warning names the condition.
	*/
	void applyClimateSelection(const std::vector<bool> & selection, const QString & chosenFile);

	/*! Logs the two red lines of a failed conversion with the message stack of ex. */
	void logException(const KOR::Exception & ex);

	// --- log ---
	void logMessage(const QString & text);
	void logWarning(const QString & text);
	void logError(const QString & text);
	/*! A text of the old file, HTML-escaped for the log. */
	static QString esc(const std::string & text);
	/*! The log closed with "</p></body></html>". */
	QString logHtml() const { return m_log + "</p></body></html>"; }

	// --- keyword helpers ---
	static std::string findKeywordLine(const std::vector<std::string> & lines, const std::string & keyword);
	static std::string keywordValue(const std::string & line);
	static std::string valueOfKeyword(const std::vector<std::string> & lines, const std::string & keyword);
	/*! Splits lines at header lines of title into blocks (blank lines dropped). Throws KOR::Exception
		"Expected section header in first non-empty line:\n'%1'" for a line before the first header.
	*/
	static void explodeBlocks(const std::vector<std::string> & lines, const std::string & title,
							  std::vector<std::vector<std::string> > & blocks);

	// --- converters ---
	void importMaterials();
	void importDisc();
	void importInit();
	/*! The sub-sections of CONDITIONS, in order, and the default initial conditions. */
	void importConditions();
	void importOutputs();
	void importInitialConditions(const std::vector<std::string> & lines);
	void importClimateConditions(const std::vector<std::string> & lines);
	void importContactConditions(const std::vector<std::string> & lines);
	/*! Boundary conditions of the sub-section BOUNDARY_CONDITIONS; fills m_bcWallNames. */
	void importBoundaryConditions(const std::vector<std::string> & lines);
	/*! One interface assignment per boundary location and one interface per distinct list of
		boundary conditions (with the wall's orientation and inclination and the absorption
		coefficient of short-wave conditions), from the sub-sections WALLS and BOUNDARY_CONDITIONS.
	*/
	void generateInterfaces(const std::vector<std::string> & wallLines, const std::vector<std::string> & bcLines);
	void importFieldConditions(const std::vector<std::string> & lines);
	/*! The name of a schedule of the project that is on from start to end: an existing one of
		exactly this one interval, else a new one "On-off <start>-<end>" (logged).
	*/
	std::string scheduleForInterval(const KOR::Parameter & start, const KOR::Parameter & end);
	/*! The schedule of the period START_TIME to END_TIME of a condition block: empty without
		both values, empty and logged (condition name) when either cannot be read.
	*/
	std::string periodSchedule(const std::vector<std::string> & block, const std::string & name);
	/*! A path beginning with "$(PROJECT_DIR)" resolved against the old project's directory and
		written relative to the new one ("${Project Directory}/..."), or absolute when there is no
		relative path. Throws KOR::Exception when the two lie on different drives.
	*/
	std::string fromOldProjectDirectory(const std::string & path) const;

	/*! All lines of the old file (after re-coding). */
	std::vector<std::string>							m_lines;
	/*! The eight top-level sections. */
	std::vector<std::vector<std::string> >				m_sections;
	/*! HTML text of the log. */
	QString												m_log;
	/*! Directory of the old file. */
	KOR::Path											m_v5ProjectDir;
	/*! Directory of the new project file. */
	KOR::Path											m_targetProjectDir;
	/*! Sub-directory of converted materials. */
	KOR::Path											m_materialsDirName;
	/*! The project being built. */
	VALLORN::Project									m_project;
	/*! Boundary condition names by location and range. */
	std::map<LocationKey, std::vector<std::string> >	m_boundaryLocations;
	/*! Wall names by boundary condition name. */
	std::map<std::string, std::string>					m_bcWallNames;
	/*! Placeholder directories given to the new project (name to directory). */
	std::map<std::string, KOR::Path>					m_placeholders;

private:
	/*! The table's index of text; false with the red message (name, text) when it has none. */
	bool lookUp(const std::map<std::string, int> & table, const std::string & text, const std::string & name,
				const char * message, int & index);

	/*! An embedded material waiting to be moved into "materials". */
	struct PendingMaterial {
		std::string	m_tmpFile;		///< file in the temporary directory
		std::string	m_target;		///< final file in "materials"
		bool		m_reuse;		///< an identical file is there already
	};

	QString									m_versionError;
	std::unique_ptr<QTemporaryDir>			m_tmpMaterials;
	std::vector<PendingMaterial>			m_pending;
};

#endif // VlrV5ConverterH
