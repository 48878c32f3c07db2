/*	Facade of the simulation model.

	Programs (console solver, graphical solver, co-simulation library) never
	create the model directly: they hold one Model, which owns exactly one
	ModelImpl, set up its directories, initialise it and hand its ODE interface
	to the solver framework.
*/
#ifndef VALLORN_MODEL_ModelH
#define VALLORN_MODEL_ModelH

#include <memory>

#include <KOR_Path.h>

#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_OutputFolderLock.h"

namespace KOR {
	class SolverArgsParser;
}

namespace TIVANO {
	class ModelInterface;
}

namespace VALLORN_MODEL {

class Directories;

/*! Owns one simulation model (see file comment). Not copyable. */
class Model {
public:
	/*! Creates the model, which becomes VALLORN_MODEL::currentModel. */
	Model();
	/*! Deletes the model (closing its files). */
	~Model();

	Model(const Model &) = delete;
	Model & operator=(const Model &) = delete;

	/*! Checks the project file, stores the project directory and file name in the model,
		creates the output directories and, unless lockFolder is false, takes the lock of the
		output root (OutputFolderLock) before any file there is touched; the model holds it
		until it is destroyed.
		\param args Parsed command line; the option "output-dir" gives the output root.
		\param executablePath Path of the program (not used here; kept for the programs' symmetry).
		\param projectFile Project file as given on the command line.
		\param lockFolder False only for programs that merely read the folder (listing the
			restart file's times).
		Throws KOR::Exception ("[Model::setupDirectories]"): "Project file '%1' does not exist (or
		access denied).", "Empty output path specified with -o option.", and a directory failure
		or a folder in use by another solver under "Initialization of Vallorn Model for project
		'%1' failed.".
	*/
	void setupDirectories(const KOR::SolverArgsParser & args, const KOR::Path & executablePath,
						  const KOR::Path & projectFile, bool lockFolder = true);

	/*! The model's output directories. */
	const Directories & directories() const;

	/*! Runs the whole model set-up and creates the solver components; hands the thread count of
		the command line to the integrator. Throws KOR::Exception.
	*/
	void init(const KOR::SolverArgsParser & args);

	/*! The model as solver framework interface (not owned), nullptr without model. */
	TIVANO::ModelInterface * modelInterface();

	/*! The profiles of the construction for monitoring programs (filled by init()). */
	const ModelImpl::ProfileSetup & profileSetup() const;

	/*! The model itself (not owned), nullptr without model. */
	ModelImpl * impl() { return m_impl.get(); }

private:
	/*! Lock of the output root; declared before the model, so that it is released only
		after the model has closed its files.
	*/
	OutputFolderLock			m_folderLock;
	/*! The owned model. */
	std::unique_ptr<ModelImpl>	m_impl;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModelH
