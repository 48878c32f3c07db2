/*	VallornDiscretiser: generates the construction grid of a project file from the command line.

	The program reads a project, joins neighbouring grid lines inside the selected range that
	hold the same assignments (undoing an earlier refinement), discretises the range again
	(automatically, with variable steps from chosen sides or, without side flags, towards the
	material boundaries and interfaces, or equidistantly; no element wider than the maximum
	width, which defaults to the project's MaxElementWidth or 10 mm; a layer of an AIR material
	stays one element unless splitAir is given), reports element counts and sizes per layer
	(with a warning where a refined layer does not reach the minimum width) and writes the project back in the compact form, to the same file or to the
	output file. The file is replaced only after the new content has been written completely
	beside it, so a failed run never damages the project.

	Exit codes: 0 after success or help/man page/version; 1 for a missing or unreadable project,
	an invalid mode, width or range and every other error; 2 for a refused command line (an
	unknown option, a value without '=', a second file name); 1, 2, 3, 4 for a badly formed selection;
	5, 6, 7 for an invalid stretch factor x, y, z; 8 for a project with an empty step vector;
	10 for an invalid level of detail. Before it ends, the program waits for one key press unless
	"close-on-exit" is given; it never waits when standard input is not a terminal.
*/

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <KOR_ArgParser.h>
#include <KOR_ProgramDescription.h>

#include <VALLORN_ProjectVersion.h>

#include <KOR_Console.h>
#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include <MM_Material.h>
#include <MM_MaterialIdentification.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_Project.h>
#include <KOR_ProcessSetup.h>

#include "CMD_Keywords.h"

namespace {

const char * const FUNC_ID = "[main]";
const char * const OPTIONS_CATEGORY = "Keywords::options_t";
const char * const FLAGS_CATEGORY = "Keywords::flags_t";

const char * const PROGRAM_VERSION = "2.1";


// The exit codes as the help page and the man page list them.
const char * const EXIT_STATUS_TEXT =
	"0   the grid was written, or an informational option was answered\n"
	"1   a missing or unreadable project, an invalid mode, width or range, a selection without two\n"
	"    coordinates, every other error\n"
	"2   the command line was refused (an unknown option, a value without '=', a second file\n"
	"    name), or the selection's first coordinate lacks its three numbers\n"
	"3   the selection's second coordinate lacks its three numbers\n"
	"4   a selection coordinate that is no whole number\n"
	"5   an invalid stretch factor in x (6: in y, 7: in z)\n"
	"8   a project with an empty step vector\n"
	"10  an invalid level of detail\n";

const char * const MSG_BANNER				= "VALLORN 6 Project Discretiser/Grid Generator, Version 2.1\n";
const char * const MSG_MISSING_PROJECT		= "Missing project file specification.";
const char * const MSG_EXTRA_ARGUMENT		= "Argument '%1' is one too many; to write another file use --output-file=%1";
const char * const MSG_NO_PROJECT_FILE		= "Project file '%1' does not exist or is not accessible.";
const char * const MSG_READ_FAILED			= "Failed to read project file '%1' from given file path.";
const char * const MSG_AUTO_MODE			= "Using automatic discretization.\n";
const char * const MSG_INVALID_LOD			= "Invalid value for all stretch factos submitted to parser.";
const char * const MSG_LOD_BELOW_ONE		= "Invalid level of detail %1: the stretch factor of the automatic discretisation must be at least 1.";
const char * const MSG_NXYZ_PATTERN			= "Element counts not specified correctly in parameter nXYZ. Please use pattern (<nxValue>,<nyValue>,<nzValue>).";
const char * const MSG_NXYZEACH_PATTERN		= "Element counts not specified correctly in parameter nXYZEach. Please use pattern (<nxValue>,<nyValue>,<nzValue>).";
const char * const MSG_DXYZ_PATTERN			= "Element counts not specified correctly in parameter t. Please use pattern (<dxValue>,<dyValue>,<dzValue>).";
const char * const MSG_INVALID_COUNT		= "Invalid  argument for %1. Please check command line syntax.";
const char * const MSG_INVALID_WIDTH		= "Invalid argument for %1. Please check command line syntax.";
const char * const MSG_EQUI_NEEDS_ONE		= "Equi-distant mode requires one of the options %1, %2 or %3.";
const char * const MSG_EQUI_ONLY_ONE		= "Cannot have options %1, %2 and %3 at the same time, please use only one!";
const char * const MSG_INVALID_MODE			= "Invalid discretisation mode set.";
const char * const MSG_SEL_TWO_COORDS		= "Invalid selection given on commandline! Please add two coordinates separated by semi-colon.";
const char * const MSG_SEL_FIRST_COORD		= "Invalid selection given on commandline! Please add a valid first coordinate using pattern: (x,y,z).";
const char * const MSG_SEL_SECOND_COORD		= "Invalid selection given on commandline! Please add a valid second coordinate using pattern: (x,y,z).";
const char * const MSG_SEL_NUMBERS			= "Invalid selection given on commandline! Please check selection string.";
const char * const MSG_SEL_OUTSIDE			= "Invalid selection given on commandline! The range %1 lies outside the grid of %2 x %3 x %4 elements.";
const char * const MSG_RANGE				= "Discretizing range: %1\n";
const char * const MSG_INVALID_STRETCH		= "Invalid value for stretch %1 factor submitted to parser.";
const char * const MSG_STRETCH_BELOW_ONE	= "Invalid stretch %1 factor %2: the automatic discretisation needs a factor of at least 1.";
const char * const MSG_STRETCH_STEEPNESS	= "Invalid stretch %1 factor %2: the variable discretisation needs a factor above -3.2.";
const char * const MSG_STRETCH_FACTORS		= "Using stretch factors: %1/%2/%3\n";
const char * const MSG_EMPTY_STEPS			= "Invalid discretisation for x, y, z in project file found. Please check project file.";
const char * const MSG_ALL_DIRECTIONS		= "Discretising in all directions\n";
const char * const MSG_INVALID_ARGUMENT		= "Invalid format/value for argument '%1'";
const char * const MSG_DIRECTION			= "Discretising in direction: %1\n";
const char * const MSG_INVALID_MAXIMUM		= "Invalid  argument for maximum %1 option. Please check command line syntax.";
const char * const MSG_INVALID_MINIMUM		= "Invalid  argument for minimum %1 option. Please check command line syntax.";
const char * const MSG_MINIMUM_NOT_POSITIVE	= "Invalid minimum %1 value %2: the minimum element width must be a number larger than 0.";
const char * const MSG_MIN_WIDTHS			= "Using minimum element widths: %1/%2/%3\n";
const char * const MSG_MAX_WIDTHS			= "Using maximum element widths: %1/%2/%3\n";
const char * const MSG_UPDATING_GRID		= "Updating assignment grid...\n";
const char * const MSG_RANGE_AFTER_MERGE	= "Discretization range after removal of existing grid: %1\n";
const char * const MSG_PREPARE_FAILED		= "Error while trying to update grid before actual discretisation takes place.";
const char * const MSG_DISCRETISING			= "Discretising now...\n";
const char * const MSG_AUTO_RUNNING			= "Running in auto-discretization mode\n";
const char * const MSG_SKIPPING				= "Skipping discretization in %1-direction: range is invalid\n";
const char * const MSG_DISC_DIRECTION		= "Discretising in %1-direction\n";
const char * const MSG_RANGE_AFTER_STEP		= "Discretization range after discretization step: %1\n";
const char * const MSG_AUTO_FAILED			= "Error during auto-discretization.";
const char * const MSG_VARI_FAILED			= "Error during variable discretization.";
const char * const MSG_EQUI_FAILED			= "Error during equidistant discretization.";
const char * const MSG_COUNTING				= "Grid successfully discretised, updating assignment grid and counting elements...\n";
const char * const MSG_ELEMENTS				= "  Elements (all/used): %1/%2\n";
const char * const MSG_DIMS_RANGE			= "Min/Max element dimensions in discretisation range:\n";
const char * const MSG_DIMS_GRID			= "Min/Max element dimensions in entire grid:\n";
const char * const MSG_DIMS_MIN				= "  min: %1/%2/%3\n";
const char * const MSG_DIMS_MAX				= "  max: %1/%2/%3\n";
const char * const MSG_WRITING				= "Writing project to '%1'\n";
const char * const MSG_TEMP_FILE			= "Cannot create a temporary file beside '%1': %2";
const char * const MSG_REPLACE_FILE			= "Cannot replace '%1' by the written project: %2";
const char * const MSG_AIR_MATERIAL		= "Material '%1' is flagged AIR: its layers stay one element.\n";
const char * const MSG_MATERIAL_UNREAD		= "Cannot read the file '%1' of material '%2': its layers are discretised as those of a solid material.";
const char * const MSG_LAYERS				= "Elements per layer in %1-direction:\n";
const char * const MSG_LAYER				= "  layer %1 (%2 m%3): %4 element(s), %5 m to %6 m\n";
const char * const MSG_MINIMUM_NOT_REACHED	= "Layer %1 in %2-direction (%3 m): its smallest element is %4 m, the minimum element width %5 m is not reached. A larger stretch factor or a smaller maximum element width gives finer elements at its sides.";
const char * const MSG_CRITICAL_ERROR		= "Critical error, discretisation aborted.";

const char * const MODE_AUTO = "auto";
const char * const MODE_VARI = "vari";
const char * const MODE_EQUI = "equi";

// values used when an option is absent
const double DEFAULT_STRETCH		= 1.25;
const double DEFAULT_MINIMUM		= 0.001;
const double UNLIMITED				= std::numeric_limits<double>::max();
const double DEFAULT_EQUI_WIDTH		= 0.001;
// largest element width when neither the command line nor the project sets one
const double DEFAULT_MAXIMUM		= 0.01;
// the stretch function's steepness 0.5 * stretch + 1.6 must stay positive
const double LOWEST_ANALYTIC_STRETCH = -3.2;

const char * const DIR_LETTERS[3] = {"X", "Y", "Z"};
const char * const DIR_NAMES[3] = {"x", "y", "z"};


void progress(const std::string & msg, int level = 1) {
	KOR::message(msg, KOR::MSG_PROGRESS, FUNC_ID, level);
}
void progress(const KOR::FormatText & msg, int level = 1) {
	KOR::message(msg, KOR::MSG_PROGRESS, FUNC_ID, level);
}
void warning(const KOR::FormatText & msg) {
	KOR::message(msg, KOR::MSG_WARNING, FUNC_ID, 1);
}
void error(const std::string & msg) {
	KOR::message(msg, KOR::MSG_ERROR, FUNC_ID, -1);
}
void error(const KOR::FormatText & msg) {
	KOR::message(msg, KOR::MSG_ERROR, FUNC_ID, -1);
}


std::string optionName(CMD::Keywords::options_t o) {
	return CMD::KeywordList::Keyword(OPTIONS_CATEGORY, o);
}
std::string flagName(CMD::Keywords::flags_t f) {
	return CMD::KeywordList::Keyword(FLAGS_CATEGORY, f);
}


/*! Registers every option and flag of the table. */
void registerOptions(KOR::ArgParser & args) {
	for (int i = 0; i < CMD::Keywords::NUM_O; ++i)
		args.addOption(CMD::KeywordList::Unit(OPTIONS_CATEGORY, i)[0], CMD::KeywordList::Keyword(OPTIONS_CATEGORY, i),
					   CMD::KeywordList::Description(OPTIONS_CATEGORY, i),
					   CMD::KeywordList::DescriptionValue(OPTIONS_CATEGORY, i),
					   CMD::KeywordList::DefaultValue(OPTIONS_CATEGORY, i));
	for (int i = 0; i < CMD::Keywords::NUM_F; ++i)
		args.addOption(CMD::KeywordList::Unit(FLAGS_CATEGORY, i)[0], CMD::KeywordList::Keyword(FLAGS_CATEGORY, i),
					   CMD::KeywordList::Description(FLAGS_CATEGORY, i),
					   CMD::KeywordList::DescriptionValue(FLAGS_CATEGORY, i),
					   CMD::KeywordList::DefaultValue(FLAGS_CATEGORY, i));
	KOR::ProgramDescription d;
	d.name = "VallornDiscretiser";
	d.version = PROGRAM_VERSION;
	d.versionText = std::string("VallornDiscretiser ") + PROGRAM_VERSION + " (Vallorn " + VALLORN_PROJECT_VERSION + ")\n" +
					KOR::trimmedCopy(MSG_BANNER, "\n");
	d.syntaxArguments = "[flags] [options] <project file>";
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "Generates the construction grid of a Vallorn project file.";
	d.longDescription =
		"Reads the project file, joins neighbouring grid lines of the selected range that hold the same "
		"assignments, discretises the range again (automatically, with variable steps from the chosen sides or "
		"equidistantly) and writes the project back, to the project file itself or to the output file.";
	KOR::describeProgram(args, d);
	// one project file: the project is written elsewhere only with the output file option, a
	// second file name would be ignored and the project file itself overwritten
	args.m_maxArguments = 1;
	args.m_extraArgumentText = MSG_EXTRA_ARGUMENT;
}


/*! Splits at a separator, keeping empty parts ("1,,2" gives three parts). */
std::vector<std::string> splitKeepingEmpty(const std::string & text, char separator) {
	std::vector<std::string> parts;
	std::string::size_type start = 0;
	for (;;) {
		const std::string::size_type pos = text.find(separator, start);
		parts.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
		if (pos == std::string::npos)
			return parts;
		start = pos + 1;
	}
}


/*! Removes every occurrence of the characters. */
std::string withoutCharacters(std::string text, const char * characters) {
	text.erase(std::remove_if(text.begin(), text.end(),
							  [characters](char c) { return std::strchr(characters, c) != nullptr; }), text.end());
	return text;
}


/*! A text converted to a number that must use the whole text (blanks around it aside).
	Throws KOR::Exception "Could not convert '%1' into value." otherwise.
*/
template <typename T>
T strictValue(const std::string & text) {
	const std::string t = KOR::trimmedCopy(text, KOR::TRIM_CHARACTERS);
	const T v = KOR::string2val<T>(t);
	std::stringstream strm(t);
	T check;
	strm >> check;
	std::string rest;
	if (strm.fail() || (strm >> rest))
		throw KOR::Exception(KOR::FormatText("Could not convert '%1' into value.").arg(text), FUNC_ID);
	return v;
}


/*! The three values of "(a,b,c)"; the brackets are removed from the outer parts. */
template <typename T>
void threeValues(const std::string & text, const char * patternMsg, const char * valueMsg, const char * const names[3],
				 T values[3])
{
	std::vector<std::string> parts = splitKeepingEmpty(text, ',');
	if (parts.size() != 3)
		throw KOR::Exception(patternMsg, FUNC_ID);
	parts[0] = withoutCharacters(parts[0], "(");
	parts[2] = withoutCharacters(parts[2], ")");
	for (int i = 0; i < 3; ++i) {
		try {
			values[i] = strictValue<T>(parts[i]);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(valueMsg).arg(names[i]), FUNC_ID);
		}
	}
}


/*! Writes the project to a temporary file beside the target and then moves it over the target,
	so that the target is either the old or the complete new project. The new file gets the
	permissions of the file it replaces.
	Throws KOR::Exception when the temporary file cannot be created, written or moved.
*/
void writeProjectSafely(const VALLORN::Project & project, const std::string & target) {
	const std::filesystem::path targetPath(target);
	std::filesystem::path dir = targetPath.parent_path();
	if (dir.empty())
		dir = ".";
	const std::string tmpl = (dir / ("." + targetPath.filename().string() + ".XXXXXX")).string();
	std::vector<char> name(tmpl.begin(), tmpl.end());
	name.push_back('\0');
	const int fd = ::mkstemp(name.data());
	if (fd < 0)
		throw KOR::Exception(KOR::FormatText(MSG_TEMP_FILE).arg(target).arg(std::strerror(errno)), FUNC_ID);
	struct stat st;
	if (::stat(target.c_str(), &st) == 0)
		::fchmod(fd, st.st_mode & 07777);
	else {
		const mode_t mask = ::umask(0);
		::umask(mask);
		::fchmod(fd, 0666 & ~mask);
	}
	::close(fd);
	const std::string tmpName(name.data());
	try {
		project.writeXML(tmpName, false);
	}
	catch (...) {
		std::remove(tmpName.c_str());
		throw;
	}
	if (std::rename(tmpName.c_str(), target.c_str()) != 0) {
		const std::string reason = std::strerror(errno);
		std::remove(tmpName.c_str());
		throw KOR::Exception(KOR::FormatText(MSG_REPLACE_FILE).arg(target).arg(reason), FUNC_ID);
	}
}


/*! Smallest and largest step of the indices first ... last (clamped to the vector; an inverted
	pair is taken the other way round).
*/
void minMax(const std::vector<double> & steps, unsigned int first, unsigned int last, double & mn, double & mx) {
	if (first > last)
		std::swap(first, last);
	mn = UNLIMITED;
	mx = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i) {
		mn = std::min(mn, steps[i]);
		mx = std::max(mx, steps[i]);
	}
}


/*! The selection as entered, in the bracket form of VALLORN::Range::toString() (also with negative numbers). */
std::string selectionText(const int v[6]) {
	std::stringstream strm;
	strm << "[" << v[0] << ", " << v[1] << ", " << v[2] << "] - [" << v[3] << ", " << v[4] << ", " << v[5] << "]";
	return strm.str();
}


unsigned int & firstOf(int d, VALLORN::Range & r) { return d == 0 ? r.m_left : (d == 1 ? r.m_bottom : r.m_back); }
unsigned int & lastOf(int d, VALLORN::Range & r) { return d == 0 ? r.m_right : (d == 1 ? r.m_top : r.m_front); }


/*! Names of the project's materials whose files carry the flag AIR; a file that cannot be read
	gives a warning and counts as a solid material.
*/
std::set<std::string> airMaterials(const VALLORN::Project & project, const std::string & projectFile) {
	std::map<std::string, KOR::Path> placeholders = project.placeholders;
	std::filesystem::path dir = std::filesystem::absolute(std::filesystem::path(projectFile)).parent_path();
	placeholders["Project Directory"] = KOR::Path(dir.string());
	std::set<std::string> air;
	for (const VALLORN::MaterialReference & m : project.materials.m_materialReferences) {
		try {
			MM::Material mat;
			mat.read(m.m_filePath.withReplacedPlaceholders(placeholders));
			if (mat.m_identification.m_flags & MM::MaterialIdentification::AIR) {
				air.insert(m.m_name);
				progress(KOR::FormatText(MSG_AIR_MATERIAL).arg(m.m_name));
			}
		}
		catch (std::exception &) {
			warning(KOR::FormatText(MSG_MATERIAL_UNREAD).arg(m.m_filePath.str()).arg(m.m_name));
		}
	}
	return air;
}


/*! Calls f with the material of every material cell of line i of direction d (0 x, 1 y, 2 z). */
template <typename F>
void forMaterialsOfLine(const VALLORN::Disc::AssignmentGrid & grid, int d, unsigned int i, F f) {
	for (unsigned int z = 0; z < grid.m_nz; ++z)
		for (unsigned int y = 0; y < grid.m_ny; ++y)
			for (unsigned int x = 0; x < grid.m_nx; ++x) {
				if ((d == 0 && x != i) || (d == 1 && y != i) || (d == 2 && z != i))
					continue;
				if (grid.cell(x, y, z).m_material != nullptr)
					f(grid.cell(x, y, z).m_material->m_name);
			}
}


/*! True when line i of direction d has material cells and all of them hold one of the materials. */
bool lineOnlyOf(const VALLORN::Disc::AssignmentGrid & grid, int d, unsigned int i, const std::set<std::string> & materials) {
	bool any = false, other = false;
	forMaterialsOfLine(grid, d, i, [&](const std::string & name) {
		any = true;
		if (materials.count(name) == 0)
			other = true;
	});
	return any && !other;
}


/*! The material of line i of direction d when all its material cells hold the same one, else empty. */
std::string lineMaterial(const VALLORN::Disc::AssignmentGrid & grid, int d, unsigned int i) {
	std::string material;
	bool mixed = false;
	forMaterialsOfLine(grid, d, i, [&](const std::string & name) {
		if (!material.empty() && material != name)
			mixed = true;
		material = name;
	});
	return mixed ? std::string() : material;
}


/*! Splits each cell of the working range in direction d (0 x, 1 y, 2 z) once: splitCell gets the
	range narrowed to that cell, whose index is moved past the cells inserted before it, and the
	cell's number within the range at entry, and changes the step vectors; the range's last index
	of d then covers all new cells.
*/
template <typename SplitCell>
void splitEachCell(const KOR::UnitVector (&steps)[3], int d, VALLORN::Range & range, SplitCell splitCell) {
	const unsigned int first = firstOf(d, range);
	const unsigned int cells = lastOf(d, range) - first + 1;
	unsigned int inserted = 0;
	for (unsigned int c = 0; c < cells; ++c) {
		VALLORN::Range cell = range;
		firstOf(d, cell) = lastOf(d, cell) = first + inserted;
		const std::size_t before = steps[d].size();
		splitCell(cell, c);
		inserted += static_cast<unsigned int>(steps[d].size() - before + 1);
	}
	lastOf(d, range) = first + inserted - 1;
}


/*! Prints per direction of the mask, for every line of the merged grid inside the range, the
	number of elements it became and their smallest and largest width; warns about each line that
	was split but whose smallest element is wider than the minimum (when minimum is given).
	The new elements of a line are those whose middles lie inside it.
*/
void reportLayers(const KOR::UnitVector (&merged)[3], const VALLORN::Range & mergedRange,
				  const VALLORN::Disc::AssignmentGrid & mergedGrid, const KOR::UnitVector (&steps)[3], int dirMask,
				  const double * minimum)
{
	for (int d = 0; d < 3; ++d) {
		VALLORN::Range r = mergedRange;
		if ((dirMask & (1 << d)) == 0 || firstOf(d, r) > lastOf(d, r))
			continue;
		progress(KOR::FormatText(MSG_LAYERS).arg(DIR_LETTERS[d]));
		const std::vector<double> & old = merged[d].m_values;
		const std::vector<double> & now = steps[d].m_values;
		double lower = 0;
		for (unsigned int i = 0; i < firstOf(d, r); ++i)
			lower += old[i];
		// position of the new element's lower face
		std::size_t k = 0;
		double pos = 0;
		for (unsigned int i = firstOf(d, r); i <= lastOf(d, r) && i < old.size(); ++i) {
			const double upper = lower + old[i];
			while (k < now.size() && pos + 0.5 * now[k] < lower) {
				pos += now[k];
				++k;
			}
			unsigned int count = 0;
			double mn = UNLIMITED, mx = 0;
			while (k < now.size() && pos + 0.5 * now[k] < upper) {
				mn = std::min(mn, now[k]);
				mx = std::max(mx, now[k]);
				++count;
				pos += now[k];
				++k;
			}
			const std::string material = lineMaterial(mergedGrid, d, i);
			progress(KOR::FormatText(MSG_LAYER).arg(i - firstOf(d, r)).arg(old[i])
					 .arg(material.empty() ? std::string() : ", " + material).arg(count).arg(mn).arg(mx));
			if (minimum != nullptr && count > 1 && mn > minimum[d] * (1 + 1e-6))
				warning(KOR::FormatText(MSG_MINIMUM_NOT_REACHED).arg(i - firstOf(d, r)).arg(DIR_LETTERS[d])
						.arg(old[i]).arg(mn).arg(minimum[d]));
			lower = upper;
		}
	}
}


/*! The run after the command line was parsed; returns the exit code. Throws for the errors
	that end in "Critical error, discretisation aborted.".
*/
int runDiscretiser(KOR::ArgParser & args) {
	using CMD::Keywords;

	if (args.hasOption(optionName(Keywords::O_VerbosityLevel)))
		KOR::MessageHandlerStore::instance().messageHandler()->setConsoleVerbosityLevel(
			KOR::string2val<int>(args.option(optionName(Keywords::O_VerbosityLevel))));

	progress(MSG_BANNER);

	if (args.m_args.size() < 2) {
		error(MSG_MISSING_PROJECT);
		return 1;
	}

	// the command line comes as UTF-8 on this platform: no code page conversion
	const std::string projectFile = args.m_args[1];
	std::string outputFile = projectFile;
	if (args.hasOption(optionName(Keywords::O_OutputFile)))
		outputFile = args.option(optionName(Keywords::O_OutputFile));
	if (!KOR::Path(projectFile).exists()) {
		error(KOR::FormatText(MSG_NO_PROJECT_FILE).arg(projectFile));
		return 1;
	}

	VALLORN::Project project;
	try {
		project.readXML(projectFile, false);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		error(KOR::FormatText(MSG_READ_FAILED).arg(projectFile));
		return 1;
	}
	catch (std::exception &) {
		error(KOR::FormatText(MSG_READ_FAILED).arg(projectFile));
		return 1;
	}

	// *** mode ***
	double stretch[3] = {DEFAULT_STRETCH, DEFAULT_STRETCH, DEFAULT_STRETCH};
	const std::string mode = args.hasOption(optionName(Keywords::O_Mode)) ? args.option(optionName(Keywords::O_Mode))
																		   : std::string(MODE_AUTO);
	unsigned int elementCount = 1;
	bool countPerCell = false;
	bool countOverall = false;
	double equiWidth = DEFAULT_EQUI_WIDTH;
	if (mode == MODE_AUTO) {
		progress(MSG_AUTO_MODE);
		if (args.hasOption(optionName(Keywords::O_LevelOfDetail))) {
			double d;
			try {
				d = strictValue<double>(args.option(optionName(Keywords::O_LevelOfDetail)));
			}
			catch (KOR::Exception &) {
				error(MSG_INVALID_LOD);
				return 10;
			}
			if (d > 0 && d < 1) {
				error(KOR::FormatText(MSG_LOD_BELOW_ONE).arg(d));
				return 10;
			}
			if (d > 0 && std::isfinite(d))
				stretch[0] = stretch[1] = stretch[2] = d;
		}
	}
	else if (mode == MODE_VARI) {
		// the side flags and widths are read below
	}
	else if (mode == MODE_EQUI) {
		const std::string names[3] = {optionName(Keywords::O_NXYZ), optionName(Keywords::O_NXYZEach),
									  optionName(Keywords::O_DXYZ)};
		const int given = int(args.hasOption(names[0])) + int(args.hasOption(names[1])) + int(args.hasOption(names[2]));
		if (given == 0)
			throw KOR::Exception(KOR::FormatText(MSG_EQUI_NEEDS_ONE).arg(names[0]).arg(names[1]).arg(names[2]), FUNC_ID);
		if (given > 1)
			throw KOR::Exception(KOR::FormatText(MSG_EQUI_ONLY_ONE).arg(names[0]).arg(names[1]).arg(names[2]), FUNC_ID);
		if (args.hasOption(names[0]) || args.hasOption(names[1])) {
			const bool each = args.hasOption(names[1]);
			const char * const countNames[3] = {"nx", "ny", "nz"};
			unsigned int counts[3];
			threeValues<unsigned int>(args.option(names[each ? 1 : 0]), each ? MSG_NXYZEACH_PATTERN : MSG_NXYZ_PATTERN,
									  MSG_INVALID_COUNT, countNames, counts);
			elementCount = std::max(1u, counts[0]);
			countPerCell = each;
			countOverall = !each;
		}
		else {
			const char * const widthNames[3] = {"dx", "dy", "dz"};
			double widths[3];
			threeValues<double>(args.option(names[2]), MSG_DXYZ_PATTERN, MSG_INVALID_WIDTH, widthNames, widths);
			equiWidth = (widths[0] > 0 && std::isfinite(widths[0])) ? widths[0] : DEFAULT_EQUI_WIDTH;
		}
	}
	else {
		error(MSG_INVALID_MODE);
		return 1;
	}

	// *** selection ***
	const VALLORN::Disc & disc = project.discretization;
	const unsigned int n[3] = {static_cast<unsigned int>(disc.m_xSteps.size()),
							   static_cast<unsigned int>(disc.m_ySteps.size()),
							   static_cast<unsigned int>(disc.m_zSteps.size())};
	VALLORN::Range selection(0, 0, 0, n[0] - 1, n[1] - 1, n[2] - 1);
	const bool selectionGiven = args.hasOption(optionName(Keywords::O_Selection));
	int v[6] = {0, 0, 0, 0, 0, 0};	// the selection as entered
	if (selectionGiven) {
		const std::vector<std::string> coords = splitKeepingEmpty(args.option(optionName(Keywords::O_Selection)), ';');
		if (coords.size() != 2) {
			error(MSG_SEL_TWO_COORDS);
			return 1;
		}
		std::vector<std::string> first = splitKeepingEmpty(coords[0], ',');
		if (first.size() != 3) {
			error(MSG_SEL_FIRST_COORD);
			return 2;
		}
		std::vector<std::string> second = splitKeepingEmpty(coords[1], ',');
		if (second.size() != 3) {
			error(MSG_SEL_SECOND_COORD);
			return 3;
		}
		// brackets around each coordinate and around the pair
		for (std::vector<std::string> * c : {&first, &second}) {
			(*c)[0] = withoutCharacters((*c)[0], "[()]");
			(*c)[2] = withoutCharacters((*c)[2], "[()]");
		}
		try {
			for (int i = 0; i < 3; ++i) {
				v[i] = strictValue<int>(first[i]);
				v[3 + i] = strictValue<int>(second[i]);
			}
		}
		catch (KOR::Exception &) {
			error(MSG_SEL_NUMBERS);
			return 4;
		}
		// the coordinates as entered: first > last makes that direction invalid (checked against the grid below)
		selection.set(static_cast<unsigned int>(v[0]), static_cast<unsigned int>(v[1]), static_cast<unsigned int>(v[2]),
					  static_cast<unsigned int>(v[3]), static_cast<unsigned int>(v[4]), static_cast<unsigned int>(v[5]));
	}
	if (selectionGiven)
		progress(KOR::FormatText(MSG_RANGE).arg(selectionText(v)));
	else if (n[0] > 0 && n[1] > 0 && n[2] > 0)
		progress(KOR::FormatText(MSG_RANGE).arg(selection.toString()));

	// *** stretch factors ***
	const Keywords::options_t stretchOptions[3] = {Keywords::O_StretchX, Keywords::O_StretchY, Keywords::O_StretchZ};
	bool stretchGiven[3] = {false, false, false};
	for (int d = 0; d < 3; ++d) {
		if (!args.hasOption(optionName(stretchOptions[d])))
			continue;
		try {
			stretch[d] = strictValue<double>(args.option(optionName(stretchOptions[d])));
			stretchGiven[d] = true;
		}
		catch (KOR::Exception &) {
			error(KOR::FormatText(MSG_INVALID_STRETCH).arg(DIR_NAMES[d]));
			return 5 + d;
		}
	}
	if (mode != MODE_EQUI)
		progress(KOR::FormatText(MSG_STRETCH_FACTORS).arg(stretch[0]).arg(stretch[1]).arg(stretch[2]));

	if (n[0] == 0 || n[1] == 0 || n[2] == 0) {
		error(MSG_EMPTY_STEPS);
		return 8;
	}
	if (selectionGiven) {
		for (int i = 0; i < 6; ++i) {
			if (v[i] < 0 || static_cast<unsigned int>(v[i]) >= n[i % 3]) {
				error(KOR::FormatText(MSG_SEL_OUTSIDE).arg(selectionText(v)).arg(n[0]).arg(n[1]).arg(n[2]));
				return 1;
			}
		}
	}

	// *** direction ***
	int dirMask = 7;
	if (!args.hasOption(optionName(Keywords::O_Direction)))
		progress(MSG_ALL_DIRECTIONS);
	else {
		const std::string value = args.option(optionName(Keywords::O_Direction));
		std::string rest = value;
		dirMask = 0;
		for (int d = 0; d < 3; ++d) {
			if (rest.find(DIR_LETTERS[d]) != std::string::npos) {
				dirMask |= 1 << d;
				rest = withoutCharacters(rest, DIR_LETTERS[d]);
			}
		}
		if (!KOR::trimmedCopy(rest, KOR::TRIM_CHARACTERS).empty())
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_ARGUMENT).arg(optionName(Keywords::O_Direction)), FUNC_ID);
		progress(KOR::FormatText(MSG_DIRECTION).arg(value));
	}

	// *** widths ***
	const Keywords::options_t minOptions[3] = {Keywords::O_MinimumX, Keywords::O_MinimumY, Keywords::O_MinimumZ};
	const Keywords::options_t maxOptions[3] = {Keywords::O_MaximumX, Keywords::O_MaximumY, Keywords::O_MaximumZ};
	double minimum[3] = {DEFAULT_MINIMUM, DEFAULT_MINIMUM, DEFAULT_MINIMUM};
	double maximum[3] = {UNLIMITED, UNLIMITED, UNLIMITED};
	// without an option the project's maximum element width applies, or else the default one
	const double defaultMaximum = disc.m_maxElementWidth.m_value > 0 ? disc.m_maxElementWidth.m_value : DEFAULT_MAXIMUM;
	for (int d = 0; d < 3; ++d) {
		if ((dirMask & (1 << d)) == 0)
			continue;
		if (args.hasOption(optionName(minOptions[d]))) {
			try {
				minimum[d] = strictValue<double>(args.option(optionName(minOptions[d])));
			}
			catch (KOR::Exception &) {
				error(KOR::FormatText(MSG_INVALID_MINIMUM).arg(DIR_NAMES[d]));
				return 1;
			}
			// a minimum of 0 (or below) would split a width into ever more steps
			if (!(minimum[d] > 0) || !std::isfinite(minimum[d])) {
				error(KOR::FormatText(MSG_MINIMUM_NOT_POSITIVE).arg(DIR_NAMES[d]).arg(minimum[d]));
				return 1;
			}
		}
		if (args.hasOption(optionName(maxOptions[d]))) {
			double mx;
			try {
				mx = strictValue<double>(args.option(optionName(maxOptions[d])));
			}
			catch (KOR::Exception &) {
				error(KOR::FormatText(MSG_INVALID_MAXIMUM).arg(DIR_NAMES[d]));
				return 1;
			}
			if (mx > minimum[d])
				maximum[d] = mx;
		}
		else if (mode != MODE_EQUI && defaultMaximum > minimum[d])
			maximum[d] = defaultMaximum;
		// a factor below 1 makes the geometric series shrink and never end
		if (mode == MODE_AUTO && (!(stretch[d] >= 1) || !std::isfinite(stretch[d]))) {
			error(KOR::FormatText(MSG_STRETCH_BELOW_ONE).arg(DIR_NAMES[d]).arg(stretch[d]));
			return stretchGiven[d] ? 5 + d : 10;
		}
		if (mode == MODE_VARI && (!(stretch[d] > LOWEST_ANALYTIC_STRETCH) || !std::isfinite(stretch[d]))) {
			error(KOR::FormatText(MSG_STRETCH_STEEPNESS).arg(DIR_NAMES[d]).arg(stretch[d]));
			return 5 + d;
		}
	}
	progress(KOR::FormatText(MSG_MIN_WIDTHS).arg(minimum[0]).arg(minimum[1]).arg(minimum[2]));
	progress(KOR::FormatText(MSG_MAX_WIDTHS).arg(maximum[0]).arg(maximum[1]).arg(maximum[2]));

	// *** removal of an earlier refinement ***
	KOR::UnitVector steps[3] = {disc.m_xSteps, disc.m_ySteps, disc.m_zSteps};
	std::vector<VALLORN::Assignment> assignments = project.assignments.m_assignments;
	const std::vector<VALLORN::MaterialReference> & materials = project.materials.m_materialReferences;
	VALLORN::Range range = selection;
	VALLORN::Disc::AssignmentGrid grid;
	auto rebuildGrid = [&]() {
		VALLORN::Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(steps[0].size()),
												static_cast<unsigned int>(steps[1].size()),
												static_cast<unsigned int>(steps[2].size()), assignments, materials, grid);
	};
	try {
		progress(MSG_UPDATING_GRID);
		rebuildGrid();
		VALLORN::Disc::mergeEqualNeighbours(grid, steps[0], steps[1], steps[2], assignments, dirMask, range);
		progress(KOR::FormatText(MSG_RANGE_AFTER_MERGE).arg(range.toString()), 2);
		rebuildGrid();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		error(MSG_PREPARE_FAILED);
		return 1;
	}

	// layers of AIR materials are well-mixed volumes: one element each unless asked otherwise
	std::set<std::string> air;
	if (mode != MODE_EQUI && !args.flagEnabled(flagName(Keywords::F_SplitAir)))
		air = airMaterials(project, projectFile);
	// the merged grid, to which the element counts per layer refer
	const KOR::UnitVector merged[3] = {steps[0], steps[1], steps[2]};
	const VALLORN::Range mergedRange = range;
	const VALLORN::Disc::AssignmentGrid mergedGrid = grid;

	// *** discretisation ***
	progress(MSG_DISCRETISING);
	if (mode == MODE_AUTO) {
		try {
			progress(MSG_AUTO_RUNNING, 2);
			KOR::IndentationGuard indent;
			for (int d = 0; d < 3; ++d) {
				if ((dirMask & (1 << d)) == 0)
					continue;
				if (firstOf(d, range) > lastOf(d, range)) {
					progress(KOR::FormatText(MSG_SKIPPING).arg(DIR_LETTERS[d]), 2);
					continue;
				}
				progress(KOR::FormatText(MSG_DISC_DIRECTION).arg(DIR_LETTERS[d]), 2);
				KOR::IndentationGuard indentDir;
				VALLORN::Disc::autoDisc(grid, steps[0], steps[1], steps[2], assignments, 1 << d, range,
										minimum[d], maximum[d], stretch[d], true, 0, air);
				progress(KOR::FormatText(MSG_RANGE_AFTER_STEP).arg(range.toString()), 2);
				progress(MSG_UPDATING_GRID);
				rebuildGrid();
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_AUTO_FAILED, FUNC_ID);
		}
	}
	else if (mode == MODE_VARI) {
		try {
			const Keywords::flags_t lower[3] = {Keywords::F_Left, Keywords::F_Bottom, Keywords::F_Back};
			const Keywords::flags_t upper[3] = {Keywords::F_Right, Keywords::F_Top, Keywords::F_Front};
			for (int d = 0; d < 3; ++d) {
				if ((dirMask & (1 << d)) == 0)
					continue;
				if (firstOf(d, range) > lastOf(d, range)) {
					progress(KOR::FormatText(MSG_SKIPPING).arg(DIR_LETTERS[d]), 2);
					continue;
				}
				const int flagMode = (args.flagEnabled(flagName(lower[d])) ? 1 : 0) |
									 (args.flagEnabled(flagName(upper[d])) ? 2 : 0);
				// the disc mode of each cell from the grid before this direction is split: the side
				// flags, or without them the sides at material boundaries and interfaces
				VALLORN::Disc::BoundaryIDGrid bid;
				VALLORN::Disc::updateBoundaryIDGrid(grid.m_nx, grid.m_ny, grid.m_nz, assignments, bid);
				std::vector<int> modes;
				for (unsigned int i = firstOf(d, range); i <= lastOf(d, range); ++i) {
					if (lineOnlyOf(grid, d, i, air))
						modes.push_back(0);
					else if (flagMode != 0)
						modes.push_back(flagMode);
					else
						modes.push_back(VALLORN::Disc::discModeOfLine(grid, bid, 1 << d, i, air));
				}
				progress(KOR::FormatText(MSG_DISC_DIRECTION).arg(DIR_LETTERS[d]), 2);
				splitEachCell(steps, d, range, [&](VALLORN::Range & cell, unsigned int c) {
					VALLORN::Disc::discretizeDirection(steps[0], steps[1], steps[2], assignments, 1 << d, cell, false,
													   modes[c], minimum[d], maximum[d], stretch[d], false);
				});
				rebuildGrid();
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_VARI_FAILED, FUNC_ID);
		}
	}
	else if (dirMask & 1) { // equidistant, x only
		try {
			if (range.m_left > range.m_right)
				progress(KOR::FormatText(MSG_SKIPPING).arg("X"), 2);
			else {
				progress(KOR::FormatText(MSG_DISC_DIRECTION).arg("X"), 2);
				KOR::IndentationGuard indent;
				double total = 0;
				for (unsigned int i = range.m_left; i <= range.m_right; ++i)
					total += steps[0].m_values[i];
				splitEachCell(steps, 0, range, [&](VALLORN::Range & cell, unsigned int) {
					const double w = steps[0].m_values[cell.m_left];
					double target;
					if (countPerCell)
						target = w / elementCount;
					else if (countOverall)
						target = total / elementCount;
					else
						target = w / std::max(1.0, std::floor(w / equiWidth + 0.5));
					VALLORN::Disc::discretizeDirection(steps[0], steps[1], steps[2], assignments, 1, cell, true, 0,
													   target, UNLIMITED, stretch[0], false);
				});
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_EQUI_FAILED, FUNC_ID);
		}
	}

	// *** statistics ***
	rebuildGrid();
	progress(MSG_COUNTING);
	reportLayers(merged, mergedRange, mergedGrid, steps, dirMask, mode == MODE_EQUI ? nullptr : minimum);
	unsigned int used = 0;
	for (unsigned int z = 0; z < grid.m_nz; ++z)
		for (unsigned int y = 0; y < grid.m_ny; ++y)
			for (unsigned int x = 0; x < grid.m_nx; ++x)
				if (grid.cell(x, y, z).m_material != nullptr)
					++used;
	progress(KOR::FormatText(MSG_ELEMENTS).arg(std::size_t(grid.m_nx) * grid.m_ny * grid.m_nz).arg(used));
	double mn[3], mx[3];
	for (int d = 0; d < 3; ++d)
		minMax(steps[d].m_values, firstOf(d, range), lastOf(d, range), mn[d], mx[d]);
	progress(MSG_DIMS_RANGE);
	progress(KOR::FormatText(MSG_DIMS_MIN).arg(mn[0]).arg(mn[1]).arg(mn[2]));
	progress(KOR::FormatText(MSG_DIMS_MAX).arg(mx[0]).arg(mx[1]).arg(mx[2]));
	for (int d = 0; d < 3; ++d)
		minMax(steps[d].m_values, 0, static_cast<unsigned int>(steps[d].size() - 1), mn[d], mx[d]);
	progress(MSG_DIMS_GRID);
	progress(KOR::FormatText(MSG_DIMS_MIN).arg(mn[0]).arg(mn[1]).arg(mn[2]));
	progress(KOR::FormatText(MSG_DIMS_MAX).arg(mx[0]).arg(mx[1]).arg(mx[2]));

	// *** writing ***
	project.discretization.m_xSteps = steps[0];
	project.discretization.m_ySteps = steps[1];
	project.discretization.m_zSteps = steps[2];
	project.assignments.m_assignments = assignments;
	progress(KOR::FormatText(MSG_WRITING).arg(outputFile));
	writeProjectSafely(project, outputFile);
	return 0;
}

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	bool pauseOnExit = true;
	int exitCode = 1;
	try {
		KOR::ArgParser args;
		registerOptions(args);
		args.parse(argc, argv);
		pauseOnExit = !args.flagEnabled(flagName(CMD::Keywords::F_CloseOnExit));
		// a misspelt option would discretise another way than the one asked for
		exitCode = args.answerInformationalOptions(std::cout, std::cerr);
		if (exitCode < 0)
			exitCode = runDiscretiser(args);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, nullptr, -1);
		exitCode = 1;
	}
	catch (std::exception & ex) {
		error(ex.what());
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, nullptr, -1);
		exitCode = 1;
	}
	if (pauseOnExit)
		KOR::waitForKeyPress();
	return exitCode;
}
