/*	Directory layout of one simulation run.

	A run writes below its output root: "log" (screen log, progress, geometry
	summary), "var" (restart file) and "results" (output files). The root is the
	project file path without extension, or the directory given on the command
	line; a relative root is taken relative to the project file's directory, not
	to the working directory.
*/
#ifndef VALLORN_MODEL_DirectoriesH
#define VALLORN_MODEL_DirectoriesH

#include <KOR_Path.h>

namespace VALLORN_MODEL {

/*! The five directories of a run. Plain value type. */
class Directories {
public:
	/*! Sets the base directory and the output root and creates the root and its
		subdirectories "log", "var" and "results" (with missing parents).
		\param baseDir Base directory (the project file's directory).
		\param root Output root; relative to baseDir unless it begins with '/' or has ':' as its
			second character (then used as it is).
		Afterwards the four output paths are set only when all four directories exist.
		Throws KOR::Exception ("[Directories::create]") when a directory cannot be created:
		"Cannot create directory '<dir>': '<path>' exists and is not a folder." when a file
		stands where the directory or one of its parents should be, otherwise
		"Cannot create directory '<dir>'. Perhaps missing privileges?".
	*/
	void create(const KOR::Path & baseDir, const std::string & root);

	/*! Base directory: the project file's directory. */
	KOR::Path	m_baseDir;
	/*! Output root. */
	KOR::Path	m_rootDir;
	/*! Log directory (root + "/log"). */
	KOR::Path	m_logDir;
	/*! Var (restart data) directory (root + "/var"). */
	KOR::Path	m_varDir;
	/*! Results directory (root + "/results"). */
	KOR::Path	m_resultsDir;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_DirectoriesH
