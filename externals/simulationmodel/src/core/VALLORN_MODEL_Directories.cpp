/*	Directory layout of a run: composition and creation. */
#include "VALLORN_MODEL_Directories.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN_MODEL {

static const char * const MSG_CANNOT_CREATE_DIRECTORY = "Cannot create directory '%1'. Perhaps missing privileges?";
static const char * const MSG_NOT_A_FOLDER = "Cannot create directory '%1': '%2' exists and is not a folder.";

// Names of the subdirectories below the output root, in creation order.
static const char * const LOG_SUBDIR		= "log";
static const char * const VAR_SUBDIR		= "var";
static const char * const RESULTS_SUBDIR	= "results";


/*! Creates a directory with its missing parents unless it exists already; throws on failure. */
static void createDirectory(const KOR::Path & dir) {
	if (dir.isDirectory())
		return;
	if (dir.makePath())
		return;
	// a plain file where the folder or one of its parents should be is the usual cause, and
	// no missing privilege: name it
	KOR::Path blocking;
	try {
		for (KOR::Path p = dir; p.isValid() && !p.str().empty(); ) {
			if (p.exists()) {
				if (!p.isDirectory())
					blocking = p;
				break;
			}
			const KOR::Path parent = p.parentPath();
			if (parent.str() == p.str())
				break;
			p = parent;
		}
	}
	catch (KOR::Exception &) {
		// a bare drive has no parent: nothing above it to name
	}
	if (blocking.isValid())
		throw KOR::Exception(KOR::FormatText(MSG_NOT_A_FOLDER).arg(dir.str()).arg(blocking.str()), "[Directories::create]");
	throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE_DIRECTORY).arg(dir.str()), "[Directories::create]");
}


void Directories::create(const KOR::Path & baseDir, const std::string & root) {
	m_rootDir = KOR::Path();
	m_logDir = KOR::Path();
	m_varDir = KOR::Path();
	m_resultsDir = KOR::Path();
	m_baseDir = baseDir;

	// an absolute root (leading '/' or a drive letter) is used as it is
	KOR::Path rootDir;
	if (!root.empty() && (root[0] == '/' || (root.size() > 1 && root[1] == ':')))
		rootDir = KOR::Path(root);
	else
		rootDir = baseDir / KOR::Path(root);

	const KOR::Path logDir = rootDir / LOG_SUBDIR;
	const KOR::Path varDir = rootDir / VAR_SUBDIR;
	const KOR::Path resultsDir = rootDir / RESULTS_SUBDIR;

	createDirectory(rootDir);
	createDirectory(logDir);
	createDirectory(varDir);
	createDirectory(resultsDir);

	m_rootDir = rootDir;
	m_logDir = logDir;
	m_varDir = varDir;
	m_resultsDir = resultsDir;
}

} // namespace VALLORN_MODEL
