/*	Instance of the co-simulation library: logging, initialisation, communication steps and
	the FMU state blocks.
*/
#include "VALLORN_FMI_InstanceData.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include <TIVANO_IntegratorErrorControlled.h>
#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_MODEL_Directories.h>
#include <VALLORN_MODEL_ModelImpl.h>
#include <VALLORN_MODEL_OutputFolderLock.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_KeywordList.h>

#include "VALLORN_FMI_FileURI.h"
#include "VALLORN_FMI_Variables.h"

namespace {

const char * const INIT_FUNC_ID				= "[InstanceData::init]";
const char * const HANDLER_FUNC_ID			= "[InstanceDataCommon::setupMessageHandler]";
const char * const INTEGRATE_FUNC_ID		= "[InstanceData::integrateTo]";
const char * const STATE_SIZE_FUNC_ID		= "[InstanceData::computeFMUStateSize]";

const char * const PROJECT_FILE				= "Project.v6p";
const char * const LOG_FILE					= "screenlog.txt";
const char * const FALLBACK_ROOT			= "Vallorn6";
const char * const RUN_DIRECTORY_SEPARATOR	= "_";
/*! Most folders of one instance name: the first and its numbered siblings. */
const unsigned int MAX_RUN_DIRECTORIES		= 100;
/*! The subfolders of a run (VALLORN_MODEL::Directories). */
const char * const RUN_SUBDIRECTORIES[]		= { "log", "var", "results" };
/*! The file by which the unit knows a subfolder that it made itself, and may clear. */
const char * const CREATED_MARKER			= ".created-by-VallornSolverFMI";
const char * const CREATED_MARKER_TEXT		=
	"This folder was made by a Vallorn co-simulation unit for an instance of this name.\n"
	"The unit empties it whenever an instance of that name is initialised again.\n";
const char * const DEFAULT_RUN_NAME			= "instance";
// Counts the characters taken from the instance name. The prefix put before an empty or dotted
// name comes on top, so a name can reach 64 + 8 = 72 characters before a sibling number is added.
const std::size_t MAX_RUN_NAME_LENGTH		= 64;

const char * const CATEGORY_PROGRESS		= "progress";
const char * const CATEGORY_ERROR			= "error";

const char * const BANNER =
	"VALLORN 6 FMI Interface - Parallel Version\n"
	"Co-simulation unit of the Vallorn simulation of coupled heat, air, moisture, salt and\n"
	"pollutant transport in porous building constructions.\n"
	"Developed and maintained by the Vallorn development team.\n"
	"\n";

const char * const MSG_STARTING			= "Starting initialization.";
const char * const MSG_COMPLETE			= "Initialization complete.";
const char * const MSG_RUN_DIRECTORY	= "Results and log files of this instance are written to '%1'.";
const char * const MSG_FINISHED			= "Model initialization finished.\n";
const char * const MSG_NO_HOME			= "No output directory is specified inside string parameter 'resultRootDir' and home directory could not be determined.";
const char * const MSG_INVALID_PARENT	= "Invalid results parent directory '%1'.";
const char * const MSG_CANNOT_CREATE	= "Cannot create output directory '%1'.";
const char * const MSG_ALL_RUN_DIRECTORIES_HELD	= "The folder '%1' and its %2 numbered siblings are all held by other instances.";
const char * const MSG_CANNOT_CLEAR		= "Cannot clear '%1', which an earlier instance of this name wrote: %2";
const char * const MSG_CANNOT_MARK		= "Cannot write '%1'.";
const char * const MSG_DIRECTORIES		= "Error creating project/ output directories.";
const char * const MSG_MODEL_INIT		= "Model initialization error.";
const char * const MSG_INTEGRATOR_INIT	= "Initialization of Integrator failed.";
const char * const MSG_INITIAL_STATES	= "Calculation of initial states failed.";
const char * const MSG_PENDING_INPUTS	= "Error applying the values set before initialization.";
const char * const MSG_EXCEPTION		= "Exception caught.";
const char * const MSG_EXCEPTION_TEXT	= "Exception caught: %1";
const char * const MSG_START_TIME		= "Settings simulation start time to t=%1 s (= %2)\n";
const char * const MSG_VARREFS			= "Initializing variable references\n";
const char * const MSG_VARREF_INPUT		= "VarRef[%1] -> Input: '%2' [%3]\n";
const char * const MSG_VARREF_OUTPUT	= "VarRef[%1] -> Output: '%2' [%3]\n";
const char * const MSG_HANDLER_TWICE	= "Message handler must not be created/initialized twice.";
const char * const MSG_LOG_DIRECTORY	= "Error creating log directory '%1'.";
const char * const MSG_LOG_FILE			= "Error opening logfile '%1': %2";
const char * const MSG_BACKWARDS		= "Error performing integration step: reset from integrator time point %1 to the new communication interval end %2 is not supported, yet!";
const char * const MSG_STEP_FAILED		= "Integrator step failed!";
const char * const MSG_OUTPUT_SCHEDULE	= "Output scheduler returned output time %1, which is <= last output time %2.";
const char * const MSG_NO_SERIALIZATION	= "Integrator does not support serialization.";

// Settings of the instance's message handler.
const int CONSOLE_VERBOSITY				= 0;
const int LOGFILE_VERBOSITY				= 1;
const int FUNCTION_ID_COLUMN_WIDTH		= 48;

// Size of the header of an FMU state block: the block size as unsigned 64-bit little-endian number.
const std::size_t STATE_HEADER_SIZE		= 8;

/*! The home directory of the user, empty when unknown. */
std::string homeDirectory() {
	// An empty HOME counts as unset; the user database is asked next.
	const char * home = std::getenv("HOME");
	if (home != nullptr && home[0] != '\0')
		return home;
	std::vector<char> buffer(16384);
	passwd pw;
	passwd * result = nullptr;
	// A return value of 0 is not enough: getpwuid_r also returns 0, with a null result, when the
	// user has no entry. The strings of pw lie in buffer, so the directory is copied into the
	// returned string before buffer goes.
	if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
		result->pw_dir != nullptr)
	{
		return result->pw_dir;
	}
	return std::string();
}

/*! The instance name reduced to characters that are safe in a directory name. */
std::string runDirectoryName(const std::string & instanceName) {
	std::string name;
	// Works byte by byte: "Wall 1/a" gives "Wall_1_a", and a letter of two UTF-8 bytes gives two
	// underscores. Different instance names can therefore end in the same folder name; the folder
	// lock tested in init then sends the later one to a numbered sibling.
	for (char c : instanceName) {
		if (name.size() >= MAX_RUN_NAME_LENGTH)
			break;
		const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
						  c == '-' || c == '_' || c == '.';
		name += safe ? c : '_';
	}
	// A leading dot would hide the folder, and "." or ".." would name the result root or its
	// parent instead of a folder inside it. ".." becomes "instance..".
	if (name.empty() || name[0] == '.')
		name.insert(0, DEFAULT_RUN_NAME);
	return name;
}

/*! Empties the run's subfolders that an earlier initialisation made (they hold the marker),
	marks those made now, and leaves every other one as it is: what a user keeps there stays.
	Called while the instance holds the folder's lock.
*/
void prepareRunSubdirectories(const KOR::Path & runDirectory, const std::vector<KOR::Path> & createdNow) {
	namespace fs = std::filesystem;
	for (const char * sub : RUN_SUBDIRECTORIES) {
		const fs::path dir((runDirectory / sub).str());
		// The list was taken before the directories were set up. Asking the disk at this point
		// would find new and old subfolders alike.
		const bool madeNow = std::find(createdNow.begin(), createdNow.end(), runDirectory / sub) != createdNow.end();
		std::error_code ec;
		if (!madeNow) {
			// Without the marker the subfolder is not the unit's to empty. The marker itself is
			// spared by the loop below, so the next initialisation recognises the folder again.
			if (!fs::is_regular_file(dir / CREATED_MARKER, ec))
				continue;
			// remove_all takes a link away, never what it points to
			for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
				if (it->path().filename() != CREATED_MARKER)
					fs::remove_all(it->path(), ec);
			if (ec)
				throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CLEAR).arg(dir.string()).arg(ec.message()), INIT_FUNC_ID);
			continue;
		}
		std::ofstream marker(dir / CREATED_MARKER, std::ios::binary);
		marker << CREATED_MARKER_TEXT;
		// The text is buffered until the flush, so this one test covers a failed open as well as a
		// failed write.
		if (!marker.flush())
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_MARK).arg((dir / CREATED_MARKER).string()), INIT_FUNC_ID);
	}
}

/*! Writes v as unsigned 64-bit little-endian number. */
void writeLittleEndian64(unsigned char * p, std::uint64_t v) {
	// The shifts make the byte order independent of the machine: 300 is stored as 2C 01 followed
	// by six zero bytes.
	for (int i = 0; i < 8; ++i)
		p[i] = static_cast<unsigned char>((v >> (8*i)) & 0xff);
}

/*! Time-reduction state of the outputs that the model's own state (its restart words) does not
	hold: the time of the last step. Size in bytes, and the copies into and out of a block.
*/
std::size_t outputReductionStateSize(const VALLORN_MODEL::ModelImpl & /*model*/) {
	// Must equal the number of bytes that the two functions below copy, because the written values
	// are placed directly after them in the block.
	return sizeof(double);
}

void serializeOutputReductionState(const VALLORN_MODEL::ModelImpl & model, unsigned char * p) {
	// Copied bytewise because the parts before it can have any length, so p need not be aligned
	// for a double.
	std::memcpy(p, &model.lastStepTime, sizeof(double));
}

void deserializeOutputReductionState(VALLORN_MODEL::ModelImpl & model, const unsigned char * p) {
	std::memcpy(&model.lastStepTime, p, sizeof(double));
}

} // namespace


// *** InstanceDataCommon ***

InstanceDataCommon::InstanceDataCommon() :
	m_messageHandler(new KOR::MessageHandler(false))
{
	// The handler is only configured here. It becomes the process-wide one in setupMessageHandler,
	// once its log file is open.
	m_messageHandler->setConsoleVerbosityLevel(CONSOLE_VERBOSITY);
	m_messageHandler->setLogfileVerbosityLevel(LOGFILE_VERBOSITY);
	m_messageHandler->m_functionIdColumnWidth = FUNCTION_ID_COLUMN_WIDTH;
}


InstanceDataCommon::~InstanceDataCommon() {
}


void InstanceDataCommon::logger(fmi2Status status, const char * category, const std::string & message) const {
	// A message that cannot be delivered is dropped without an error. init and integrateTo
	// therefore throw in addition to logging.
	if (!m_loggingOn || m_callbacks == nullptr || m_callbacks->logger == nullptr)
		return;
	// the importer formats the message printf-style: every '%' must stand for itself
	std::string text;
	text.reserve(message.size() + 8);
	for (char c : message) {
		// "50% done" is handed over as "50%% done", which the importer's formatting turns back
		// into "50% done".
		text += c;
		if (c == '%')
			text += '%';
	}
	m_callbacks->logger(m_callbacks->componentEnvironment, m_instanceName.c_str(), status, category, text.c_str());
}


void InstanceDataCommon::logger(fmi2Status status, const char * category, const KOR::FormatText & message) const {
	// Tested here too, so that the text is not put together when logging is off.
	if (!m_loggingOn)
		return;
	logger(status, category, message.str());
}


void InstanceDataCommon::setupMessageHandler(const KOR::Path & logfile) {
	// One log file per initialisation: reset closes it and clears the flag, after which this
	// method may run again.
	if (m_logFileOpen)
		throw KOR::Exception(MSG_HANDLER_TWICE, HANDLER_FUNC_ID);
	std::string errmsg;
	const KOR::Path logDir = logfile.parentPath();
	if (!logDir.exists() && !logDir.makePath())
		throw KOR::Exception(KOR::FormatText(MSG_LOG_DIRECTORY).arg(logDir), HANDLER_FUNC_ID);
	if (!m_messageHandler->openLogFile(logfile.str(), false, errmsg))
		throw KOR::Exception(KOR::FormatText(MSG_LOG_FILE).arg(logfile).arg(errmsg), HANDLER_FUNC_ID);
	// Set only after the file has been opened, so a failed attempt does not block the next one.
	m_logFileOpen = true;
	// The store gets a plain pointer while this object keeps ownership. That is why reset and the
	// destructor of InstanceData check whether the handler is still installed.
	KOR::MessageHandlerStore::instance().setMessageHandler(m_messageHandler.get());
}


unsigned char * InstanceDataCommon::registeredState(const void * address) const {
	// The address is only compared with the keys of the map and not read through, so a pointer
	// that did not come from newState, or was already released, gives null instead of an invalid
	// access.
	if (address == nullptr)
		return nullptr;
	std::map<const void *, std::unique_ptr<unsigned char[]> >::const_iterator it = m_fmuStates.find(address);
	return it == m_fmuStates.end() ? nullptr : it->second.get();
}


unsigned char * InstanceDataCommon::newState() {
	// computeFMUStateSize must have run before: reset leaves the size at 0, and the header alone
	// needs 8 bytes. Everything after the header is uninitialised until serializeFMUState fills
	// it.
	std::unique_ptr<unsigned char[]> block(new unsigned char[m_fmuStateSize]);
	writeLittleEndian64(block.get(), m_fmuStateSize);
	// Taken before the move, which leaves block empty. The address serves both as key and as the
	// handle given out; the map owns the memory.
	unsigned char * p = block.get();
	m_fmuStates[p] = std::move(block);
	return p;
}


void InstanceDataCommon::releaseState(const void * address) {
	// Erasing the entry frees the block. An unknown address or null matches no key and changes
	// nothing.
	m_fmuStates.erase(address);
}


// *** InstanceData ***

InstanceData::InstanceData() :
	m_model(new VALLORN_MODEL::VallornModelFMU)
{
	// A second, non-owning pointer to the same model. It has to be set again whenever m_model is
	// replaced, as in reset.
	m_modelInterface = m_model.get();
}


// The handler belongs to the base class and is destroyed after this body, so it can still be
// compared and uninstalled here. Another instance may have installed its own handler in the
// meantime; that one is left in place.
InstanceData::~InstanceData() {
	makeModelCurrent();
	m_model.reset();
	// the handler must not stay installed once it is gone
	if (KOR::MessageHandlerStore::instance().messageHandler() == m_messageHandler.get())
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
}


void InstanceData::makeModelCurrent() {
	// Called at the start of each operation that works on the model, since several instances can
	// live in one process and another one may have been current last.
	if (m_model != nullptr)
		m_model->makeCurrent();
}


// Returns the instance to the state before init with a fresh model. The message handler object is
// kept and only its log file closed. Instance name, resource location and callbacks are not
// touched, so init can run again with them.
void InstanceData::reset() {
	m_model.reset();
	m_model.reset(new VALLORN_MODEL::VallornModelFMU);
	m_modelInterface = m_model.get();
	if (KOR::MessageHandlerStore::instance().messageHandler() == m_messageHandler.get())
		KOR::MessageHandlerStore::instance().setMessageHandler(nullptr);
	m_messageHandler->closeLogFile();
	m_logFileOpen = false;
	// Saved states belong to the discarded model. Their addresses become unknown to
	// registeredState, and the size must be computed anew.
	m_fmuStates.clear();
	m_fmuStateSize = 0;
	m_startTime = 0;
	m_resultRootDir.clear();
	m_runDirectory = KOR::Path();
	m_pendingReals.clear();
	m_variablesReady = false;
	m_tInput = 0;
	m_state = Instantiated;
}


void InstanceData::setReal(unsigned int vr, double value) {
	// Before init there are no variables to assign to, so the values are queued. init applies them
	// in the order of the calls, so of two values for the same reference the later one is applied
	// last.
	if (!m_variablesReady) {
		m_pendingReals.push_back(std::make_pair(vr, value));
		return;
	}
	m_model->setRealParameter(vr, value);
}


// The order matters: the run folder is claimed first, then its old contents are cleared, then the
// log file is opened, and only then is the model built. The integrator is initialised after the
// queued inputs have been applied, and the first evaluation comes last. Each stage wraps its
// exception with its own message, and the outer handlers log the chain and throw again.
void InstanceData::init() {
	try {
		logger(fmi2OK, CATEGORY_PROGRESS, MSG_STARTING);
		makeModelCurrent();

		const KOR::Path projectFile = VALLORN_FMI::pathFromFileURI(m_resourceLocation) / PROJECT_FILE;
		VALLORN::ArgParser args;
		args.m_projectFile = projectFile;
		args.m_numParallelThreads = omp_get_max_threads();

		// result root: the importer's, or <home>/Vallorn6
		KOR::Path root(m_resultRootDir);
		if (!root.isValid()) {
			const std::string home = homeDirectory();
			if (home.empty())
				throw KOR::Exception(MSG_NO_HOME, INIT_FUNC_ID);
			root = KOR::Path(home) / FALLBACK_ROOT;
			// The root chosen here is stored, so a later look at m_resultRootDir shows where the
			// results went.
			m_resultRootDir = root.str();
		}
		root = root.absolutePath();
		if (!root.exists()) {
			const KOR::Path parent = root.parentPath();
			// Only the last level of the root may be missing: "/data/runs" is created if "/data"
			// exists. A mistyped path thus gives an error rather than a new directory tree.
			if (!parent.isDirectory())
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_PARENT).arg(parent), INIT_FUNC_ID);
			if (!root.makePath())
				throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE).arg(root), INIT_FUNC_ID);
		}
		// Catches a root that exists but is a file.
		if (!root.isDirectory())
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE).arg(root), INIT_FUNC_ID);

		// the instance's folder <root>/<name>, where an importer looks for it; a numbered sibling
		// only while another live instance holds it (the solver's output-folder lock)
		const std::string name = runDirectoryName(m_instanceName);
		// An invalid path means that no folder has been claimed yet; it is both the loop condition
		// and the test for failure after the loop.
		m_runDirectory = KOR::Path();
		// Tries "wall", then "wall_2" up to "wall_100", and stops at the first folder it can
		// claim.
		for (unsigned int n = 1; n <= MAX_RUN_DIRECTORIES && !m_runDirectory.isValid(); ++n) {
			const KOR::Path dir = root / (n == 1 ? name : name + RUN_DIRECTORY_SEPARATOR + std::to_string(n));
			long holder = 0;
			// A plain file of that name is passed over like a locked folder, so it is not
			// overwritten.
			if ((dir.exists() && !dir.isDirectory()) || VALLORN_MODEL::OutputFolderLock::isLocked(dir, holder))
				continue;
			// which of the run's subfolders this unit makes now: those it may clear later
			std::vector<KOR::Path> created;
			for (const char * sub : RUN_SUBDIRECTORIES)
				if (!(dir / sub).exists())
					created.push_back(dir / sub);
			// Set again in each round, so that the model sets up the candidate now being tried.
			args.setOption(args.keyword(KOR::SolverArgsParser::OPT_OUTPUT_DIR), dir.str());
			try {
				m_model->setupDirectories(args, KOR::Path(), projectFile);
			}
			catch (KOR::Exception & ex) {
				// another process took the folder between the question and the lock
				if (VALLORN_MODEL::OutputFolderLock::isLocked(dir, holder))
					continue;
				throw KOR::Exception(ex, MSG_DIRECTORIES, INIT_FUNC_ID);
			}
			// Recorded only after the directories were set up without an exception. This ends the
			// loop.
			m_runDirectory = dir;
			// Has to come before the log file is opened, since clearing the log subfolder would
			// otherwise delete the file in use.
			prepareRunSubdirectories(dir, created);
		}
		// The first folder is named in the message itself, so the siblings number 100 - 1 = 99.
		if (!m_runDirectory.isValid())
			throw KOR::Exception(KOR::FormatText(MSG_ALL_RUN_DIRECTORIES_HELD).arg(root / name).arg(MAX_RUN_DIRECTORIES - 1),
								 INIT_FUNC_ID);

		try {
			setupMessageHandler(m_model->directories().m_logDir / LOG_FILE);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_DIRECTORIES, INIT_FUNC_ID);
		}

		KOR::message(BANNER, KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);
		VALLORN_MODEL::ModelImpl::printVersionStrings();
		TIVANO::SolverControlFramework::printVersionInfo();
		KOR::message("\n", KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);

		VALLORN_MODEL::ModelImpl & model = *m_model->impl();
		std::vector<VALLORN_FMI::Variable> variables;
		try {
			m_model->init(args);
			// A start time of 0 leaves the start given in the project file. Any other value
			// overwrites it, which has to happen after init has loaded the project and before
			// startTime() is used below.
			if (m_startTime != 0) {
				KOR::message(KOR::FormatText(MSG_START_TIME).arg(m_startTime).arg(KOR::Time::durationText(m_startTime)),
							 KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);
				model.project.init.interval.m_para[VALLORN::Interval::P_Start].m_value = m_startTime;
			}
			KOR::message(MSG_VARREFS, KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);
			KOR::MessageHandlerStore::instance().messageHandler()->increaseIndentation();
			variables = VALLORN_FMI::realVariables(model);
			for (const VALLORN_FMI::Variable & v : variables) {
				std::string unit = v.unit;
				if (v.kind == VALLORN_FMI::Variable::Input) {
					// For an input, v.index selects the climate condition, and the unit shown in
					// the log is that of the condition's type instead of v.unit.
					const VALLORN::ClimateCond & cc = model.project.conditions.climateConditions[v.index];
					unit = VALLORN::KeywordList::Unit("ClimateCond::condition_t", cc.m_type);
				}
				KOR::message(KOR::FormatText(v.kind == VALLORN_FMI::Variable::Input ? MSG_VARREF_INPUT : MSG_VARREF_OUTPUT)
							 .arg(v.valueReference).arg(v.name).arg(unit), KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);
			}
			KOR::MessageHandlerStore::instance().messageHandler()->decreaseIndentation();
			m_model->setVariables(variables);
			// From here on setReal writes straight to the model, which now knows the value
			// references.
			m_variablesReady = true;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_MODEL_INIT, INIT_FUNC_ID);
		}

		// the values the importer set after instantiation take effect before the first evaluation
		try {
			for (const std::pair<unsigned int, double> & p : m_pendingReals)
				m_model->setRealParameter(p.first, p.second);
			// Reached only when every queued value was accepted.
			m_pendingReals.clear();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_PENDING_INPUTS, INIT_FUNC_ID);
		}

		try {
			TIVANO::ModelInterface * mi = m_model->modelInterface();
			// The linear solver, preconditioner and Jacobian parts may be null; the state
			// functions below test for that.
			mi->integratorInterface()->init(mi, mi->startTime(), mi->initialStates(), mi->lesInterface(),
											mi->preconditionerInterface(), mi->jacobianInterface());
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_INTEGRATOR_INIT, INIT_FUNC_ID);
		}

		try {
			TIVANO::ModelInterface * mi = m_model->modelInterface();
			// Time and states are set before the evaluation, so that ydot works on the initial
			// condition. Values read before the first step then belong to the start time.
			mi->setTime(mi->startTime());
			mi->setY(mi->initialStates());
			mi->ydot(nullptr);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_INITIAL_STATES, INIT_FUNC_ID);
		}

		logger(fmi2OK, CATEGORY_PROGRESS, MSG_COMPLETE);
		logger(fmi2OK, CATEGORY_PROGRESS, KOR::FormatText(MSG_RUN_DIRECTORY).arg(m_runDirectory));
		KOR::message(MSG_FINISHED, KOR::MSG_PROGRESS, INIT_FUNC_ID, 1);
	}
	catch (KOR::Exception & ex) {
		// the whole chain, innermost cause first: the importer sees no log file
		logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.msgStack()));
		// Thrown again after logging, so the caller learns of the failure even when logging is
		// off.
		throw KOR::Exception(ex, MSG_EXCEPTION, INIT_FUNC_ID);
	}
	catch (std::exception & ex) {
		logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.what()));
		// Converted to KOR::Exception, so callers have the same type to catch for library errors
		// and standard exceptions.
		throw KOR::Exception(KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.what()), INIT_FUNC_ID);
	}
}


// Steps the integrator until it reaches tEnd and writes the outputs that fall due on the way. With
// tEnd equal to the integrator time no step is made and the model is only brought up to date.
void InstanceData::integrateTo(double tEnd) {
	try {
		makeModelCurrent();
		TIVANO::ModelInterface * mi = m_model->modelInterface();
		TIVANO::IntegratorInterface * integrator = mi->integratorInterface();
		double t = integrator->t();
		// The integrator cannot step back. To repeat an interval, an earlier state has to be
		// restored with deserializeFMUState first, which sets the integrator time back.
		if (tEnd < t)
			throw KOR::Exception(KOR::FormatText(MSG_BACKWARDS).arg(t).arg(tEnd), INTEGRATE_FUNC_ID);
		// Only this kind of integrator is given a stop time. With another kind the last step may
		// end beyond tEnd, because the loop below only asks whether tEnd has been reached.
		TIVANO::IntegratorErrorControlled * controlled = dynamic_cast<TIVANO::IntegratorErrorControlled *>(integrator);
		if (controlled != nullptr)
			controlled->stopTime = tEnd;

		// The exact comparison holds as long as the integrator has not left the start time. The
		// loop below writes only times after t, so the initial outputs are written here.
		if (t == mi->startTime()) {
			mi->setTime(mi->startTime());
			mi->setY(mi->initialStates());
			mi->ydot(nullptr);
			m_model->writeOutputs(mi->startTime(), mi->initialStates());
		}
		else
			makeModelCurrent();
		m_model->setTime(t, false);

		TIVANO::OutputScheduler * scheduler = mi->outputScheduler();
		// The first output time after t. It is looked up anew in each call, so nothing about the
		// schedule has to be kept between communication steps.
		double tOut = scheduler->nextOutputTime(t);
		while (tEnd > t) {
			if (integrator->step() != 1)
				throw KOR::Exception(MSG_STEP_FAILED, INTEGRATE_FUNC_ID);
			t = integrator->t();
			// The step is reported before its outputs are written, and with the states at its end.
			mi->stepCompleted(t, integrator->y_out(t));
			// One step can pass several output times. With outputs every 600 s, a step from 500 to
			// 1900 writes 600, 1200 and 1800, and stops at 2400. The states for each come from the
			// integrator's y_out at that time, not from the end of the step.
			while (t >= tOut) {
				const double * yOut = integrator->y_out(tOut);
				mi->setTime(tOut);
				mi->setY(yOut);
				mi->ydot(nullptr);
				m_model->writeOutputs(tOut, yOut);
				const double tNext = scheduler->nextOutputTime(tOut);
				// A time that does not advance would keep this loop running forever.
				if (tOut >= tNext)
					throw KOR::Exception(KOR::FormatText(MSG_OUTPUT_SCHEDULE).arg(tNext).arg(tOut), INTEGRATE_FUNC_ID);
				tOut = tNext;
			}
		}
		// The output loop may have left the model at an output time before t, for example at 1800
		// with the integrator at 1900. This brings it to the integrator's state, so that values
		// read between steps belong to the end of the step.
		m_model->updateToIntegratorState();
	}
	catch (KOR::Exception & ex) {
		// the whole chain, innermost cause first: the importer sees no log file
		logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.msgStack()));
		throw KOR::Exception(ex, MSG_EXCEPTION, INTEGRATE_FUNC_ID);
	}
	catch (std::exception & ex) {
		logger(fmi2Error, CATEGORY_ERROR, KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.what()));
		throw KOR::Exception(KOR::FormatText(MSG_EXCEPTION_TEXT).arg(ex.what()), INTEGRATE_FUNC_ID);
	}
}


// Adds up the parts in the order in which serializeFMUState writes them. A part added to one of
// the three state functions must be added to the others, or the block is too small or is read at
// wrong offsets.
void InstanceData::computeFMUStateSize() {
	makeModelCurrent();
	TIVANO::ModelInterface * mi = m_model->modelInterface();
	std::uint64_t size = STATE_HEADER_SIZE;
	const std::size_t integratorSize = mi->integratorInterface()->serializationSize();
	// A size of 0 is how an integrator says that it cannot be saved. Since m_fmuStateSize is
	// assigned only at the end, it keeps its earlier value in that case.
	if (integratorSize == 0)
		throw KOR::Exception(MSG_NO_SERIALIZATION, STATE_SIZE_FUNC_ID);
	size += integratorSize;
	if (mi->lesInterface() != nullptr)
		size += mi->lesInterface()->serializationSize();
	if (mi->preconditionerInterface() != nullptr)
		size += mi->preconditionerInterface()->serializationSize();
	if (mi->jacobianInterface() != nullptr)
		size += mi->jacobianInterface()->serializationSize();
	size += mi->serializationSize();
	size += outputReductionStateSize(*m_model->impl());
	// Needs the variables to be set, so the size is to be computed after init.
	size += m_model->writtenValuesSize();
	m_fmuStateSize = size;
}


// The block must come from newState with the current size: its header is already written, and no
// bounds are checked here.
void InstanceData::serializeFMUState(unsigned char * block) {
	makeModelCurrent();
	TIVANO::ModelInterface * mi = m_model->modelInterface();
	void * pos = block + STATE_HEADER_SIZE;
	// Each call moves pos to the end of the part it wrote, where the next part begins.
	mi->integratorInterface()->serialize(&pos);
	if (mi->lesInterface() != nullptr)
		mi->lesInterface()->serialize(&pos);
	if (mi->preconditionerInterface() != nullptr)
		mi->preconditionerInterface()->serialize(&pos);
	if (mi->jacobianInterface() != nullptr)
		mi->jacobianInterface()->serialize(&pos);
	unsigned char * modelPart = static_cast<unsigned char *>(pos);
	mi->serialize(&pos);
	// The place is computed from the model's size rather than taken from pos. With a header of 8
	// bytes, an integrator part of 100 and a model part of 40, and no other solver parts, the
	// model begins at 108, this part at 148 and the written values at 156.
	unsigned char * ownPart = modelPart + mi->serializationSize();
	serializeOutputReductionState(*m_model->impl(), ownPart);
	m_model->serializeWrittenValues(ownPart + outputReductionStateSize(*m_model->impl()));
}


// Reads the parts in the order of serializeFMUState, into a model with the same solver parts and
// sizes. The size in the header is not compared here, so the caller has to make sure that the
// block fits.
void InstanceData::deserializeFMUState(const unsigned char * block) {
	makeModelCurrent();
	TIVANO::ModelInterface * mi = m_model->modelInterface();
	// The cast is needed because the deserialize calls take the same kind of movable pointer as
	// serialize.
	void * pos = const_cast<unsigned char *>(block) + STATE_HEADER_SIZE;
	mi->integratorInterface()->deserialize(&pos);
	if (mi->lesInterface() != nullptr)
		mi->lesInterface()->deserialize(&pos);
	if (mi->preconditionerInterface() != nullptr)
		mi->preconditionerInterface()->deserialize(&pos);
	if (mi->jacobianInterface() != nullptr)
		mi->jacobianInterface()->deserialize(&pos);
	const unsigned char * modelPart = static_cast<const unsigned char *>(pos);
	mi->deserialize(&pos);
	// Found in the same way as when writing, so both directions agree on the offsets.
	const unsigned char * ownPart = modelPart + mi->serializationSize();
	deserializeOutputReductionState(*m_model->impl(), ownPart);
	m_model->deserializeWrittenValues(ownPart + outputReductionStateSize(*m_model->impl()));
	// the steps repeated from here write their output times again: their rows replace the ones
	// written before, instead of following them a second time
	m_model->impl()->cutOutputFilesBack(mi->integratorInterface()->t());
	// values read now belong to the restored state
	m_model->updateToIntegratorState();
}
