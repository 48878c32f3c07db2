/*	Simulation model: construction, set-up sequence and version listing. */
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_PipeJacobianCouplings.h"

#include <algorithm>
#include <new>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>
#include <KOR_Version.h>

namespace VALLORN_MODEL {

// Set by the ModelImpl constructor to the object being built; with several models it names the one
// created last.
ModelImpl * currentModel = nullptr;

// Messages of init()
static const char * const MSG_EXECUTABLE_PATH		= "Executable path:    '%1'\n";
static const char * const MSG_INSTALL_DIRECTORY		= "Install directory   '%1'\n";
static const char * const MSG_PROJECT_FILE			= "Project file:       '%1'\n";
static const char * const MSG_PROJECT_DIRECTORY		= "Project directory:  '%1'\n";
static const char * const MSG_OUTPUT_ROOT			= "Output root dir:    '%1'\n";
static const char * const MSG_OUTPUT_DIRECTORIES	= "Project specific output directories:\n";
static const char * const MSG_LOG_DIRECTORY			= "log directory:      '%1'\n";
static const char * const MSG_VAR_DIRECTORY			= "var/data directory: '%1'\n";
static const char * const MSG_RESULTS_DIRECTORY		= "results directory:  '%1'\n";
static const char * const MSG_READING_PROJECT		= "Reading project file  : %1\n";
static const char * const MSG_PROJECT_NOT_READ		= "Error in project file '%1':";
static const char * const MSG_PROJECT_READ			= "Project read successfully.\n";
static const char * const MSG_PATH_PLACEHOLDERS		= "Path Placeholders\n";
static const char * const MSG_PLACEHOLDER			= "%1 -> %2\n";

// Messages of setupCalculation()
static const char * const MSG_INITIALIZING_MODEL	= "Initializing model\n";
static const char * const MSG_SETUP_ERROR			= "Error during model setup.";
static const char * const MSG_SETUP_OF_PROJECT		= "Project file '%1' cannot be set up for calculation.";
static const char * const MSG_OUT_OF_MEMORY_GRID	= "Not enough memory for the model: grid of %1 x %2 x %3 = %4 elements.";
// Used once the elements are counted: %5 and %6 are filled only in that case, see the bad_alloc
// handler in setupCalculation().
static const char * const MSG_OUT_OF_MEMORY_SYSTEM	= "Not enough memory for the model: grid of %1 x %2 x %3 = %4 elements, %5 of them used, %6 unknowns.";
static const char * const MSG_CANNOT_CREATE_PROGRESS = "Cannot create progress file '%1'.";
static const char * const MSG_COMPOSING_INITIAL		= "Composing initial condition vector\n";
static const char * const MSG_INPUT_CHECKS			= "Input value checks\n";
static const char * const MSG_CHECK_MODULES			= "Checking modules for runtime exceptions before starting calculation.\n";
static const char * const MSG_CHECK_SOURCES			= "Checking sources for runtime exceptions before starting calculation.\n";
static const char * const MSG_CHECK_FLUXES			= "Checking flux modules for runtime exceptions before starting calculation.\n";

// Placeholders entered before the project file is read.
static const char * const PLACEHOLDER_PROJECT_DIR	= "Project Directory";
static const char * const PLACEHOLDER_INSTALL_DIR	= "Install Directory";
// Width of the name column of the placeholder listing.
static const int PLACEHOLDER_NAME_WIDTH				= 25;

// Optional user quantity list in the project directory.
static const char * const USER_QUANTITY_FILE		= "quantities.txt";
// Progress file in the log directory.
static const char * const PROGRESS_FILE				= "progress.tsv";

// Version listing: label column width and the library versions.
static const unsigned int VERSION_LABEL_WIDTH		= 49;
// Each row is label and version. The longest label has 46 characters, so a column of 49 leaves at
// least three blanks before the version.
static const char * const VERSION_TABLE[][2] = {
	{ "Vallorn model and file format library version",	"6.1.8" },
	{ "Material model and file format library version",	"6.2.0" },
	{ "KOR library version",							"5.0.0" },
	{ "MORVA library version",							"7.1.5" },
	{ "ZELM library version",							"1.2.0" },
	{ "Osmid library version",							"1.3.1" },
	{ "Fenra library version",							"1.6.0" },
	{ "Salt library version",							"1.0.0" },
	{ "Pollutant library version",						"1.3.0" }
};


// Registers the object in two places, the global pointer and the module interface, so that modules
// created later find this model through either.
ModelImpl::ModelImpl() {
	// last step: the new model becomes the one the modules work on
	currentModel = this;
	ModuleModelInterface::setCurrent(this);
}


ModelImpl::~ModelImpl() {
	// Solver components, output files and modules are released here, before the progress
	// stream, once the model creates them.
	m_progressStream.reset();
}


// Prints the compiler version, then one line per table row with the versions aligned in a column.
void ModelImpl::printVersionStrings() {
	const char * const FUNC_ID = "[ModelImpl::printVersionStrings]";
	KOR::Version::printCompilerVersion();
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const auto & row : VERSION_TABLE) {
		std::string label(row[0]);
		// Pads only and never cuts: "KOR library version" has 19 characters and gets 30 blanks,
		// while a label of 49 or more would stay whole.
		if (label.size() < VERSION_LABEL_WIDTH)
			label.resize(VERSION_LABEL_WIDTH, ' ');
		KOR::message(label + row[1] + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
}


// Runs the set-up in a fixed order: report the paths, enter the placeholders, read the project,
// load the quantities, then set up calculation and profiles. The directories must have been
// created before, since the paths are taken from the members.
void ModelImpl::init(const KOR::SolverArgsParser & args) {
	const char * const FUNC_ID = "[ModelImpl::init]";

	// The install directory is the folder of the executable; without a valid executable path it
	// stays an empty path, which is then also the value of its placeholder.
	const KOR::Path installDir = args.m_executablePath.isValid() ? args.m_executablePath.parentPath() : KOR::Path();

	KOR::message(KOR::FormatText(MSG_EXECUTABLE_PATH).arg(args.m_executablePath), KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::message(KOR::FormatText(MSG_INSTALL_DIRECTORY).arg(installDir), KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::message(KOR::FormatText(MSG_PROJECT_FILE).arg(args.m_projectFile), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_PROJECT_DIRECTORY).arg(projectDirectory), KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::message(KOR::FormatText(MSG_OUTPUT_ROOT).arg(directories.m_rootDir), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_OUTPUT_DIRECTORIES, KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::IndentationGuard indent;
		KOR::message(KOR::FormatText(MSG_LOG_DIRECTORY).arg(directories.m_logDir), KOR::MSG_PROGRESS, FUNC_ID, 2);
		KOR::message(KOR::FormatText(MSG_VAR_DIRECTORY).arg(directories.m_varDir), KOR::MSG_PROGRESS, FUNC_ID, 2);
		KOR::message(KOR::FormatText(MSG_RESULTS_DIRECTORY).arg(directories.m_resultsDir), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// Entered ahead of readXML(), so that both directories are already known while the project
	// file is being read.
	project.placeholders[PLACEHOLDER_PROJECT_DIR] = directories.m_baseDir;
	project.placeholders[PLACEHOLDER_INSTALL_DIR] = installDir;

	KOR::message(KOR::FormatText(MSG_READING_PROJECT).arg(projectFileName), KOR::MSG_PROGRESS, FUNC_ID, 1);
	try {
		project.readXML((projectDirectory / projectFileName).str(), false);
	}
	catch (KOR::Exception &) {
		// the readers name element, line and parameter, the file is named here; the reader's
		// exception passes on unchanged
		KOR::message(KOR::FormatText(MSG_PROJECT_NOT_READ).arg((projectDirectory / projectFileName).str()),
					 KOR::MSG_ERROR, FUNC_ID, 0);
		// Rethrows the same exception object, so the reader's details about element and line are
		// kept; the message above only adds the file name.
		throw;
	}
	KOR::message(MSG_PROJECT_READ, KOR::MSG_PROGRESS, FUNC_ID, 1);

	KOR::message(MSG_PATH_PLACEHOLDERS, KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::IndentationGuard indent;
		// Listed after reading, so the output shows the table as it stands once the project is
		// loaded.
		for (const auto & entry : project.placeholders)
			KOR::message(KOR::FormatText(MSG_PLACEHOLDER).arg(entry.first, PLACEHOLDER_NAME_WIDTH, true).arg(entry.second),
						 KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// Built-in quantities come first, then those of the optional user file. The boundary flux
	// quantities are derived last, because only then are the flux quantities from both sources
	// present.
	loadBuiltInQuantities();
	const KOR::Path userQuantities = directories.m_baseDir / USER_QUANTITY_FILE;
	// The user list is optional: if the file is missing, the run goes on with the built-in
	// quantities.
	if (userQuantities.isFile())
		quantityManager.readFromFile(userQuantities);

	// every internal flux quantity also exists as boundary flux quantity
	addBoundaryFluxQuantities();

	setupCalculation(args);
	// Also reached when setupCalculation() returned early for a finished continuation, so it must
	// not count on the steps skipped there, such as the progress file or the initial conditions.
	setupProfiles();
}


// Turns the project data into a model ready to compute. The steps share the members of this object
// and build on each other, so their order matters. A KOR::Exception from any step leaves wrapped
// twice: first with the project file name, then with the general set-up error.
void ModelImpl::setupCalculation(const KOR::SolverArgsParser & args) {
	const char * const FUNC_ID = "[ModelImpl::setupCalculation]";
	try {
		KOR::message(MSG_INITIALIZING_MODEL, KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Lives inside the try block, so the indentation is undone during unwinding, before a
		// handler builds its message.
		KOR::IndentationGuard indent;

		// a flag of the solver programs' own parsers; other callers do not define it
		m_ignoreInputChanges = false;
		// An undefined flag makes the query throw; the empty handler then leaves the value at
		// false, so callers without this option get the strict behaviour.
		try {
			m_ignoreInputChanges = args.flagEnabled(RESTART_IGNORE_CHANGES_OPTION);
		}
		catch (KOR::Exception &) {
		}
		// a continuation changes no file before it is accepted (setupOutputs()): what the set-up
		// writes before is written aside until then
		m_stagedFiles.setActive(args.m_restart);
		setupSolverParameter(args);
		setupSaltModel();
		setupEquations();
		setupDefinitions();
		setupMaterials();
		// The module name only has to contain the word, in upper or lower case, so "HeatPollutant"
		// and "heatpollutant" would both take this branch; other models skip the pollutant set-up.
		if (KOR::nocaseFind(project.init.balanceEquationModule, "Pollutant") != std::string::npos)
			setupPollutants();
		setupClimateData();
		setupConnections();
		setupModules();
		setupAuxiliaryModelData();
		setupQuantities();
		setupDiscretization();
		setupDataStorage();
		setupOutputs(args.m_restart);
		// Leaves before the progress file is opened, since opening would truncate the file of the
		// finished run. The files written aside are dropped, so those of the earlier run stay in
		// place.
		if (m_continuationFinished) {
			m_stagedFiles.discard();
			return;	// a finished run: nothing to compute, no file to touch
		}
		// The continuation is accepted from here on, so the files held back during the set-up now
		// take their final place.
		m_stagedFiles.install();
		setupPostStepEvaluation();

		// progress file, truncated also on a restart
		const KOR::Path progressFile = directories.m_logDir / PROGRESS_FILE;
		// The stream is a member, not a local, because the solver feedback keeps writing to it
		// after this method has returned.
		m_progressStream.reset(new std::ofstream);
		if (!KOR::openOutputFile(*m_progressStream, progressFile))
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE_PROGRESS).arg(progressFile), FUNC_ID);
		// Must follow the opening of the progress file, as the feedback receives the raw pointer
		// to that stream.
		setupSolverFeedback();

		composeInitialConditions();
		{
			KOR::message(MSG_INPUT_CHECKS, KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::IndentationGuard checksIndent;
			checkModulesForRuntimeExceptions();
		}

		// Copied only after composeInitialConditions() has filled the initial vector; earlier it
		// would take over values that are not yet the initial states.
		m_yLast = m_y0;
		m_t = -1;
		m_timeChanged = false;
		m_statesChanged = false;
	}
	catch (std::bad_alloc &) {
		// name what was too big: the grid and the system it gives
		const VALLORN::Disc & disc = project.discretization;
		// The grid size is read from the project's step lists, not from the element table, because
		// the allocation may have failed before that table was complete.
		const std::size_t nx = disc.m_xSteps.m_values.size();
		const std::size_t ny = disc.m_ySteps.m_values.size();
		const std::size_t nz = disc.m_zSteps.m_values.size();
		// A count of 0 means that memory ran out before the elements were counted; used elements
		// and unknowns are then not known, and the shorter text without them is chosen.
		KOR::FormatText text(m_elementCount == 0 ? MSG_OUT_OF_MEMORY_GRID : MSG_OUT_OF_MEMORY_SYSTEM);
		// The product is formed in floating point: 2000 x 2000 x 2000 cells give 8000000000, more
		// than a 32-bit integer can hold.
		text.arg(static_cast<unsigned int>(nx)).arg(static_cast<unsigned int>(ny)).arg(static_cast<unsigned int>(nz))
			.arg(static_cast<double>(nx) * static_cast<double>(ny) * static_cast<double>(nz));
		// The two extra arguments belong to %5 and %6, which only the longer text has, so this
		// condition must match the choice of the text above.
		if (m_elementCount != 0)
			text.arg(m_elementCount).arg(systemSize);
		// An exception thrown in this handler does not enter the KOR::Exception handler below it,
		// so the same two layers of context are added here: memory text, project file, set-up
		// error.
		const KOR::Exception cause(text, FUNC_ID);
		const KOR::Exception inProject(cause, KOR::FormatText(MSG_SETUP_OF_PROJECT)
									   .arg((projectDirectory / projectFileName).str()), FUNC_ID);
		throw KOR::Exception(inProject, MSG_SETUP_ERROR, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		// Drops what was written aside, so a continuation refused before install() does not change
		// the files of the previous run.
		m_stagedFiles.discard();
		// the checks name parameter and object, material errors their file; the project
		// file is named here
		const KOR::Exception inProject(ex, KOR::FormatText(MSG_SETUP_OF_PROJECT)
									   .arg((projectDirectory / projectFileName).str()), FUNC_ID);
		throw KOR::Exception(inProject, MSG_SETUP_ERROR, FUNC_ID);
	}
}


// Hands over the stream and this model as plain pointers; both stay owned by the model side and
// have to outlive their use by the feedback. The progress stream must already be open.
void ModelImpl::setupSolverFeedback() {
	m_feedback.setup(m_progressStream.get(), startTime(), endTime(), projectFileName.str(), this);
}


// Lets the balance equation module write the start values of each element into its own block of
// the initial vector. The vector must already have room for element count times equations per
// element.
void ModelImpl::composeInitialConditions() {
	const char * const FUNC_ID = "[ModelImpl::setupCalculation]";
	KOR::message(MSG_COMPOSING_INITIAL, KOR::MSG_PROGRESS, FUNC_ID, 1);
	const unsigned int n = balanceEquationCount;
	// Blocks lie one after another: with 2 equations per element, element 3 starts at index 6 and
	// owns entries 6 and 7. The product is formed as size_t so that it does not wrap at 32 bits
	// for large grids.
	for (unsigned int e = 0; e < m_elementCount; ++e)
		balanceEquationModule->setInitialConditions(e, m_y0.data() + static_cast<std::size_t>(e) * n);
}


// Calls the preparation step of the modules once for the whole grid, so that bad input shows up as
// an exception during set-up and not in the middle of the run. The exception passes to
// setupCalculation(), which adds the project file name.
void ModelImpl::checkModulesForRuntimeExceptions() {
	const char * const FUNC_ID = "[ModelImpl::setupCalculation]";
	// Another model may have been created since this one and become current; the modules must work
	// on this one during the checks.
	makeCurrent();
	KOR::message(MSG_CHECK_MODULES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (unsigned int e = 0; e < m_elementCount; ++e)
		balanceEquationModule->prepareCalculations(e);

	KOR::message(MSG_CHECK_SOURCES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Each source module is run over all elements; a model without source modules passes through
	// without a call.
	for (std::unique_ptr<AbstractModuleSource> & src : sourceModules)
		for (unsigned int e = 0; e < m_elementCount; ++e)
			src->prepareCalculations(e);

	KOR::message(MSG_CHECK_FLUXES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Flux modules work on sides, not elements, and a module is called only for sides of its own
	// kind: boundary modules for sides with an interface, the others for sides without one.
	for (std::unique_ptr<AbstractModuleFlux> & f : fluxModules) {
		const bool boundaryModule = f->isBoundaryFlux();
		for (unsigned int s = 0; s < sides.size(); ++s) {
			const bool boundarySide = sides[s].assignedInterface != nullptr;
			// Equal flags mean that module and side match. In a row of 3 cells with an interface
			// at both ends, the 4 sides split into 2 for a boundary module and 2 for an internal
			// one.
			if (boundaryModule == boundarySide)
				f->prepareCalculations(s);
		}
	}
}

} // namespace VALLORN_MODEL
