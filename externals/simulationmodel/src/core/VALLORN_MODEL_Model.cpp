/*	Facade of the simulation model: directories, initialisation, interface. */
#include "VALLORN_MODEL_Model.h"

#include <exception>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>

#include <TIVANO_IntegratorInterface.h>

#include "VALLORN_MODEL_ModelImpl.h"

namespace VALLORN_MODEL {

static const char * const MSG_PROJECT_FILE_MISSING	= "Project file '%1' does not exist (or access denied).";
static const char * const MSG_EMPTY_OUTPUT_PATH		= "Empty output path specified with -o option.";
static const char * const MSG_SETUP_FAILED			= "Initialization of Vallorn Model for project '%1' failed.";
static const char * const MSG_SETUP_FAILED_STD		= "Initialization of Vallorn Model for project '%1' failed with error message:\n%2";
static const char * const MSG_INIT_MODEL_INTERFACE	= "Initialization Model Interface\n";

// Characters trimmed from both ends of the output-dir value.
static const char * const OUTPUT_DIR_TRIM_CHARACTERS = " \t\r";


// Creating the ModelImpl also makes it the current model for the modules, so of several Model
// objects the one constructed last is current.
Model::Model() :
	m_impl(new ModelImpl)
{
}


Model::~Model() {
}


// Has to run before init(): ModelImpl::init() builds the project file path and the placeholders
// from the directory, file name and output paths stored here. The checks throw inside the try
// block, so their messages also arrive wrapped in the "Initialization ... failed" exception.
void Model::setupDirectories(const KOR::SolverArgsParser & args, const KOR::Path & /*executablePath*/,
							 const KOR::Path & projectFile, bool lockFolder)
{
	const char * const FUNC_ID = "[Model::setupDirectories]";
	try {
		if (!projectFile.isValid() || !projectFile.isFile())
			throw KOR::Exception(KOR::FormatText(MSG_PROJECT_FILE_MISSING).arg(projectFile.str()), FUNC_ID);

		KOR::Path projectDir = projectFile.parentPath();
		if (!projectDir.isValid()) {
			// "/project.v6p" has the root as its directory; every other empty parent is the working directory
			projectDir = projectFile.isAbsolute() ? KOR::Path("/") : KOR::Path("./");
		}
		// Directory and file name are stored separately; ModelImpl::init() joins them again to
		// open the project file.
		m_impl->projectDirectory = projectDir;
		m_impl->projectFileName = projectFile.filename();

		// Without the option, "wall.v6p" gives the root "wall", which create() places below the
		// project directory, so the log goes to "wall/log" there.
		std::string root;
		if (args.hasOption(KOR::SolverArgsParser::OPT_OUTPUT_DIR)) {
			root = args.option(KOR::SolverArgsParser::OPT_OUTPUT_DIR);
			KOR::trimInPlace(root, OUTPUT_DIR_TRIM_CHARACTERS);
			// Tested after trimming, so that a value of blanks only is rejected as well instead of
			// becoming a directory name.
			if (root.empty())
				throw KOR::Exception(MSG_EMPTY_OUTPUT_PATH, FUNC_ID);
		}
		else
			root = m_impl->projectFileName.withoutExtension().str();

		// The root directory must exist before the lock on it can be taken, hence create() first.
		m_impl->directories.create(m_impl->projectDirectory, root);
		if (lockFolder)
			m_folderLock.acquire(m_impl->directories.m_rootDir);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_SETUP_FAILED).arg(projectFile.str()), FUNC_ID);
	}
	catch (std::exception & ex) {
		// Other standard exceptions, such as a failed allocation, carry only a text, which is put
		// into the message as %2.
		throw KOR::Exception(KOR::FormatText(MSG_SETUP_FAILED_STD).arg(projectFile.str()).arg(ex.what()), FUNC_ID);
	}
}


const Directories & Model::directories() const {
	return m_impl->directories;
}


// Expects setupDirectories() to have succeeded. The solver components are requested only after the
// model set-up, and a failure in that set-up leaves through the exception before any of them is
// asked for.
void Model::init(const KOR::SolverArgsParser & args) {
	const char * const FUNC_ID = "[Model::init]";
	m_impl->init(args);
	KOR::message(MSG_INIT_MODEL_INTERFACE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	// the linear equation solver first: it also creates preconditioner and Jacobian
	m_impl->lesInterface();
	TIVANO::IntegratorInterface * integrator = m_impl->integratorInterface();
	// The model may supply no integrator of its own; the thread count is then not handed on here.
	if (integrator != nullptr)
		integrator->numParThreads = args.m_numParallelThreads;
}


TIVANO::ModelInterface * Model::modelInterface() {
	// The model itself implements the framework interface, so the pointer is valid only as long as
	// this object lives.
	return m_impl.get();
}


const ModelImpl::ProfileSetup & Model::profileSetup() const {
	return m_impl->profileSetup;
}

} // namespace VALLORN_MODEL
