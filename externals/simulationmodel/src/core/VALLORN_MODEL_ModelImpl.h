/*	The simulation model.

	ModelImpl turns one project into a discretised system of ordinary
	differential equations and serves it to the solver framework. Programs hold
	it through the facade VALLORN_MODEL::Model. The computation modules reach the
	model (elements, sides, storage arrays, project, time) through the
	process-wide pointer VALLORN_MODEL::currentModel, so the model's tables are
	public members. The model is also the modules' ModuleModelInterface; each
	module set-up step makes it current for both (makeCurrent()).

	The set-up runs once (init(), then setupCalculation()) in a fixed order;
	each step is a member function. The steps are implemented in several source
	files, one per concern:
	- VALLORN_MODEL_ModelImpl.cpp: construction, init(), setupCalculation(),
	  version listing;
	- VALLORN_MODEL_ModelImplDefinitions.cpp: definitions and their links;
	- VALLORN_MODEL_ModelImplMaterials.cpp: materials;
	- VALLORN_MODEL_ModelImplDiscretization.cpp: element and side tables;
	- VALLORN_MODEL_ModelImplAssignments.cpp: assignment of conditions,
	  interfaces and contact conditions to cells and faces;
	- VALLORN_MODEL_ModelImplFieldConditions.cpp: element sets and geometric
	  data of the field conditions;
	- VALLORN_MODEL_ModelImplModules.cpp: balance-equation module and module
	  selection;
	- VALLORN_MODEL_ModelImplQuantities.cpp: quantity registry, slot lists,
	  storage arrays, summation and auxiliary model data;
	- VALLORN_MODEL_ModelImplSolver.cpp: solver parameters and solver components;
	- VALLORN_MODEL_ModelImplClimate.cpp: climate data set-up and climate values;
	- VALLORN_MODEL_ModelImplOutputs.cpp: output selection, result and geometry
	  files, output evaluation and writing, layer list;
	- VALLORN_MODEL_ModelImplODE.cpp: the model as ODE system (time and state
	  setters, right-hand side, step completion, state serialisation);
	- VALLORN_MODEL_ModelImplSalt.cpp: salt and pollutant set-up.
*/
#ifndef VALLORN_MODEL_ModelImplH
#define VALLORN_MODEL_ModelImplH

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Math.h>
#include <KOR_Path.h>
#include <KOR_QuantityManager.h>

#include <MM_Material.h>

#include <POM_PollutantModule.h>

#include <VALLORN_FieldCond.h>
#include <VALLORN_Project.h>

#include <ZELM_SolarRadiationModel.h>

#include <TIVANO_IntegratorErrorControlled.h>
#include <TIVANO_IntegratorInterface.h>
#include <TIVANO_JacobianInterface.h>
#include <TIVANO_LESInterface.h>
#include <TIVANO_ModelInterfaceADI.h>
#include <TIVANO_PrecondInterface.h>
#include <TIVANO_OutputScheduler.h>
#include <TIVANO_SolverFeedback.h>

#include "VALLORN_MODEL_Directories.h"
#include "VALLORN_MODEL_ElementData.h"
#include "VALLORN_MODEL_OutputData.h"
#include "VALLORN_MODEL_StagedFiles.h"
#include "VALLORN_MODEL_Salts.h"
#include "VALLORN_MODEL_AbstractModuleBE.h"
#include "VALLORN_MODEL_ModuleModelInterface.h"
#include "VALLORN_MODEL_QuantityDescription.h"

namespace KOR {
	class SolverArgsParser;
}

namespace MORVA {
	class GeoFile;
	class Morva;
}

namespace TIVANO {
	class JacobianSparseCSR;
}

namespace VALLORN_MODEL {

class ModelImpl;
class PipeJacobianCouplings;

/*! The model that the computation modules work on (not owned). Set by the constructor of
	ModelImpl and not reset by its destructor; a program that holds several models points it
	at the model it is about to call.
*/
extern ModelImpl * currentModel;


/*! One material layer of a one-dimensional construction: consecutive grid columns (or rows)
	with the same material reference name, first and last grid index inclusive.
*/
struct LayerInfo {
	/*! Reference name of the material (empty when no material assignment covers the columns). */
	std::string		name;
	/*! First grid index of the layer. */
	unsigned int	firstIndex = 0;
	/*! Last grid index of the layer. */
	unsigned int	lastIndex = 0;
};


/*! The simulation model (see file comment).

	Lifecycle: constructed (empty; becomes the current model) -> directories set
	(Model::setupDirectories) -> init() (project read, set-up done, initial state composed)
	-> integrated by the solver framework -> destroyed. init() runs once; after a failed
	init() the model may only be destroyed. Not copyable.
*/
class ModelImpl : public TIVANO::OutputScheduler, public TIVANO::ModelInterfaceADI, public ModuleModelInterface {
public:
	/*! Balance equation bits of balanceEquationFlags. */
	enum BalanceEquationBits : unsigned int {
		BE_HEAT			= 0x80000000u,	///< Energy balance.
		BE_MOISTURE		= 0x40000000u,	///< Moisture balance.
		BE_POLLUTANT	= 0x20000000u,	///< Pollutant balance (gas phase; +1 adsorbed phase).
		BE_AIR			= 0x10000000u,	///< Air balance solved alongside.
		BE_SALT			= 0x08000000u	///< Salt balance k has the id BE_SALT + k.
	};

	/*! What a monitoring program needs to draw the profiles of a one-dimensional construction
		while the model runs (filled by setupProfiles()).
	*/
	struct ProfileSetup {
		/*! Geometry codes. */
		enum GeometryType {
			GT_1D_X		= 0,	///< one-dimensional along x
			GT_1D_Y		= 1,	///< one-dimensional along y
			GT_2D		= 2,	///< two-dimensional
			GT_3D		= 3		///< three-dimensional
		};

		/*! One profile: a contiguous run of non-void cells of a one-dimensional construction. */
		struct ProfileDefinition {
			/*! Element centre coordinates along the construction, m, one per point. */
			std::vector<double>			coordinates;
			/*! Per element index (of the whole element table): the width of the element along the
				construction, m, so that the sum of moisture mass density times weight over the
				points is the moisture mass in kg of a 1 m x 1 m section; 0 for elements of other
				profiles.
			*/
			std::vector<double>			weights;
			/*! Element index of every point, in coordinate order. */
			std::vector<unsigned int>	elementIndices;
		};

		/*! One of GeometryType. */
		std::int32_t					geometryType = GT_1D_X;
		/*! Profile definitions (only for one-dimensional constructions), in coordinate order. */
		std::vector<ProfileDefinition>	profiles;
		/*! End time of the simulation, s since its start. */
		double							endTime = 0;
		/*! Per element the values by STATE slot (the model's table, not owned). */
		const ValueTable *						elementStates = nullptr;
		/*! STATE slots of the quantities (-1 when the model does not resolve them): temperature (K),
			relative humidity (fraction), moisture mass density (kg/m3), vapour pressure (Pa) and
			overhygroscopic water mass density (kg/m3).
		*/
		std::int32_t					temperatureIndex = -1;
		std::int32_t					relativeHumidityIndex = -1;
		std::int32_t					moistureMassDensityIndex = -1;
		std::int32_t					vaporPressureIndex = -1;
		std::int32_t					overhygroscopicWaterIndex = -1;
	};

	/*! Empty model: empty tables, ADI direction 3, surface indices -1; becomes currentModel. */
	ModelImpl();
	/*! Releases the model's own objects (progress stream, later also solver components, output
		files and modules) before the remaining members. currentModel keeps its value.
	*/
	~ModelImpl() override;

	ModelImpl(const ModelImpl &) = delete;
	ModelImpl & operator=(const ModelImpl &) = delete;

	/*! Prints the version listing (compiler line, then one line per library) as progress
		messages ("[ModelImpl::printVersionStrings]", level 1).
	*/
	static void printVersionStrings();

	/*! Names of the output quantities a project offers: a temporary model of the project runs
		the set-up of the salt model (with a salt balance), balance equations, modules and quantities and yields the names of its
		quantities and the summation flux of every balance equation (sorted, no duplicates).
		The current model (currentModel and the modules' current model) is the one it was
		before on return, also when the set-up throws; its exceptions pass unchanged.
		Must not run while another model of the process is being evaluated.
	*/
	static std::set<std::string> availableOutputQuantities(const VALLORN::Project & project);

	// *** Set-up sequence ***

	/*! Paths and placeholders, the project, the quantity definitions, then setupCalculation().
		Needs the directories (Model::setupDirectories). Throws KOR::Exception.
	*/
	void init(const KOR::SolverArgsParser & args);

	/*! The set-up steps in their fixed order and the initial state. Throws KOR::Exception with
		"Error during model setup." ("[ModelImpl::setupCalculation]") on top of the cause.
	*/
	void setupCalculation(const KOR::SolverArgsParser & args);

	/*! Writes the command-line choices of integrator, linear equation solver and preconditioner
		into the solver settings, checks the numerical parameters and fills in the automatic
		convergence coefficients. Throws KOR::Exception ("[ModelImpl::setupSolverParameter]").
	*/
	void setupSolverParameter(const KOR::SolverArgsParser & args);
	/*! Loads the built-in quantity definitions into the quantity manager. */
	void loadBuiltInQuantities();
	/*! Adds a boundary flux quantity (QT_BCFLUX) for every internal flux quantity of the
		quantity manager: every internal flux may also cross a boundary.
	*/
	void addBoundaryFluxQuantities();
	/*! Salt model set-up: nothing when the balance-equation module identifier lacks "Salt"
		(case ignored). Otherwise prepares salts (Salts::init, KOR::Exception "[Salts::init]"
		under "Salt module initialization failed."), adds the quantity definitions of the
		salt species and, when an output grid exists, the salt outputs over the whole
		construction to the project.
	*/
	void setupSaltModel();
	/*! Creates and checks the balance-equation module; sets balanceEquationCount, the ids, their
		index and balanceEquationFlags. Throws KOR::Exception ("[ModelImpl::setupEquations]").
	*/
	void setupEquations();
	/*! First pass over the definitions: range check of the assignments, clean-up, default
		initial conditions, salt solutions, assessment outputs, detailed interfaces, parameter
		checks, contact conditions. Throws KOR::Exception ("[ModelImpl::setupDefinitions]").
	*/
	void setupDefinitions();
	/*! Reads, checks and prepares the material of every material reference.
		Throws KOR::Exception ("[ModelImpl::setupMaterials]").
	*/
	void setupMaterials();
	/*! Pollutant model set-up (balance equation modules with "Pollutant"), after the materials.
		Checks the VOC database path and VOC ID, reads the VOC database, maps every
		material reference through the VOC settings' material mapping (unmapped materials are
		VOC-tight, with a warning), prepares pollutantModule for the VOC and the mapped database
		materials and fills m_vocMaterialIndex for every mapped material. Rejects mapped porous
		materials without open porosity THETA_POR > 0. Throws KOR::Exception ("[Pollutants::init]").
	*/
	void setupPollutants();
	/*! Location climate data, location-generated climate conditions, radiation surfaces,
		tabulated climate data and the climate completion of the interface models.
		Throws KOR::Exception ("[ModelImpl::setupClimateData]").
	*/
	void setupClimateData();
	/*! Current values of every climate condition (and the radiation model's state) at the
		model time m_t plus the START of the simulation interval. Called by the time setter.
		Throws the climate conditions' and the radiation model's exceptions.
	*/
	void updateClimateConditions();
	/*! Links conditions to climate conditions, boundary conditions and schedules, and checks
		long-wave and driving-rain conditions against the location data.
		Throws KOR::Exception ("[ModelImpl::setupConnections]").
	*/
	void setupConnections();
	/*! Selects, creates, checks and orders the flux and source modules.
		Throws KOR::Exception ("[ModelImpl::setupModules]").
	*/
	void setupModules();
	/*! Auxiliary model data of the interfaces from the boundary flux modules, and the foils of the
		vapour diffusion conditions. Throws KOR::Exception ("[ModelImpl::setupQuantities]").
	*/
	void setupAuxiliaryModelData();
	/*! Quantity registry, slot lists with summation slots, and the slot resolution of every
		module. Throws KOR::Exception ("[ModelImpl::setupQuantities]").
	*/
	void setupQuantities();
	/*! Element and side tables, numbering, geometry summary and interface sides.
		Throws KOR::Exception ("[ModelImpl::setupDiscretization]").
	*/
	/*! Refuses a grid of nx x ny x nz cells whose elements cannot be numbered (more than
		the largest int) or whose element tables alone need more memory than the computer
		has, with a message naming the counts. Throws KOR::Exception.
	*/
	void checkGridSize(std::size_t nx, std::size_t ny, std::size_t nz);
	void setupDiscretization();
	/*! Sizes the ODE vectors and the state, flux and source arrays by the slot counts. */
	void setupDataStorage();
	/*! Output grids, one OutputData record and result file per output definition (created, or on
		a restart reopened after checks), the geometry file, the time-reduction buffers and the
		pipe-model outputs of the interfaces. On a restart the last block of "restart.bin" is
		read and checked completely before any file is touched; the result files are then cut
		back to the rows at or before its time. When that time is the end time, nothing is
		touched and continuationFinished() gives true. Throws KOR::Exception
		("[ModelImpl::setupOutputs]", "[ModelImpl::createMorvaFiles]", "[ModelImpl::createGeometryFile]").
	*/
	void setupOutputs(bool restart);
	/*! True after a set-up for a restart whose restart file ends at the end time: the run is
		complete, there is nothing to continue and no file was changed.
	*/
	bool continuationFinished() const { return m_continuationFinished; }
	/*! Progress feedback: "progress.tsv" header and wall-clock timer. */
	void setupSolverFeedback();
	/*! Initial state vector, element by element, from the balance-equation module.
		Throws the module's KOR::Exception for a missing or invalid initial condition.
	*/
	void composeInitialConditions();
	/*! prepareCalculations of the balance-equation module and the source modules on every
		element, of the boundary-flux modules on every boundary side and of the internal flux
		modules on every internal side. Throws the modules' KOR::Exception.
	*/
	void checkModulesForRuntimeExceptions();

	// *** Parts of the definition and connection set-up ***

	/*! Indoor and outdoor surface index of a one-dimensional construction (-1 when not found):
		the ends with an engineering indoor or outdoor interface, or with a detailed interface
		marked as indoor or outdoor side.
	*/
	std::pair<int, int> collectSurfaceIndices() const;
	/*! Links every boundary and field condition that names a schedule to that schedule.
		Throws "Invalid schedule reference '%1'. There is no schedule with this ID."
		("[ModelImpl::assignSchedule]").
	*/
	void assignSchedule();
	/*! Salt solutions of the initial conditions. Nothing to do without salt balance; with a salt
		balance the reference of every SolutionMass and SolutionContent initial condition is read
		as the molality of the dissolved salt. Throws KOR::Exception ("[Salts::initSolutions]").
	*/
	void initSaltSolutions();
	/*! Material layers of a one-dimensional construction along x or y (empty otherwise): runs of
		columns (rows) with the reference name of the last material assignment covering them.
	*/
	std::vector<LayerInfo> collectLayerList() const;
	/*! Fills profileSetup from the element table, the state slots and the simulation interval
		(after the discretisation; state slots are -1 before the quantity set-up). Never throws.
	*/
	void setupProfiles();
	/*! Profiles of the construction for monitoring programs (see ProfileSetup). */
	ProfileSetup					profileSetup;

	// *** Parts of the discretisation ***

	/*! Fills the element matrix (extents nx, ny, nz) from the step vectors of disc.
		Throws KOR::Exception ("[ModelImpl::initElementMatrix3D]").
	*/
	void initElementMatrix3D(KOR::matrix_3d<ElementData> & elementMatrix, const VALLORN::Disc & disc);
	/*! Numbers the used cells of the element matrix (Cuthill-McKee per connected domain).
		\param usedCount Receives the number of used cells.
		\return The element-based half bandwidth.
		Throws KOR::Exception ("[ModelImpl::gridNumberingCuthillMcKee]") for fewer than two used cells.
	*/
	int gridNumberingCuthillMcKee(KOR::matrix_3d<ElementData> & elementMatrix, unsigned int & usedCount);
	/*! Dimension code of the used grid: 0 one-, 1 two-, 2 three-dimensional. */
	int gridDimension() const;
	/*! The divisor that turns a volume integral in the unit computed into the unit requested:
		the cross-section in m2 of a one-dimensional grid for computed per m2, the depth in m
		of a two-dimensional grid for computed per m (grids by stepGridDimension()); 0 for any other pair or grid (also
		rotation symmetry, whose integral is the whole body's).
	*/
	double integralCrossSection(const KOR::Unit & computed, const KOR::Unit & requested) const;
	/*! Dimension code of the project's grid by its numbers of steps (known before the
		discretisation): 0 one row or column, 1 a two-dimensional section, 2 more z steps than one.
	*/
	int stepGridDimension() const;
	/*! Sets mat and directionMatrix of the cells from the material assignments.
		Throws KOR::Exception ("[ModelImpl::assignMaterials]").
	*/
	void assignMaterials(KOR::matrix_3d<ElementData> & elementMatrix);
	/*! Appends the initial conditions of the assignments to the cells' lists.
		Throws the range error of KOR::matrix_3d for a range outside the grid.
	*/
	void assignInitialConditions(KOR::matrix_3d<ElementData> & elementMatrix);
	/*! Appends the field conditions of the assignments to the cells' lists.
		Throws the range error of KOR::matrix_3d for a range outside the grid.
	*/
	void assignFieldConditions(KOR::matrix_3d<ElementData> & elementMatrix);
	/*! Assigns interfaces (type VALLORN::Assignment::AT_Interface) to boundary faces or contact
		conditions (AT_ContactCondition) to internal faces of one orientation.
		\param type Assignment type, 1 or 4.
		\param direction Face orientation 0 x, 1 y, 2 z.
		\param sideMatrix The faces of that orientation.
		Throws KOR::Exception ("[ModelImpl::assignInterfacesOrContactConditions]").
	*/
	void assignInterfacesOrContactConditions(int type, int direction, KOR::matrix_3d<SideData> & sideMatrix);
	/*! Adds the element or side numbers that the output assignments select in the side
		direction (0 vertical, 1 horizontal, 2 frontal sides) to the output definitions.
		Throws KOR::Exception ("[ModelImpl::assignOutputFiles]") and the matrix range error.
	*/
	void assignOutputFiles(KOR::matrix_3d<ElementData> & elementMatrix, int direction,
						   KOR::matrix_3d<SideData> & sideMatrix);
	/*! Element sets, volumes and the per-type geometric data of the field conditions.
		Throws KOR::Exception ("[ModelImpl::collectFieldConditionElementIndexes]").
	*/
	void collectFieldConditionElementIndexes(KOR::matrix_3d<ElementData> & elementMatrix);

	// *** TIVANO::ModelInterface ***

	unsigned int unknownCount() const override;
	const double * initialStates() const override;
	double startTime() const override;
	double initialTimeStep() const override;
	double endTime() const override;
	int setTime(double t) override;
	double currentTime() const override;
	int setY(const double * y) override;
	int ydot(double * ydot) override;
	/*! Error weights with the element volume factors: weight i is
		errorWeightFactors[i] / (RelTol |y_i| + absolute tolerance of unknown i). Allocates nothing.
		\return 0.
	*/
	int calculateErrorWeights(const double * y, double * weights) override;
	/*! True when the solver settings give a volume exponent above 0 (the factors are set up). */
	bool hasErrorWeightsFunction() const override;
	/*! After an accepted step at t (model time, s) with states y: when outputs are time-reduced
		or a module asks for it, brings the model to (t, y), updates the modules' output
		quantities, runs the modules' post-step work and integrates the time-reduced outputs.
		When a module asks for post-step work, or the time-reduced outputs cannot be evaluated
		locally (postStepEvaluationLocal), the whole model is evaluated (ydot()); otherwise only
		the states of postStepElements, the primary states of postStepPrimaryElements and the
		fluxes of postStepSides are updated, with the same functions and so with the same values,
		and the next ydot() updates every element.
		Throws the exceptions of ydot() and of the modules.
	*/
	void stepCompleted(double t, const double * y) override;
	/*! When the last step ended after t (model time, s): brings the time reduction of every
		output back to t with the states y of t (see ModelInterface). The running minima and
		maxima keep the values of the whole step, which the outputs of t have reset already
		where t is an output time. Throws the exceptions of ydot() and of the modules.
	*/
	void ownStateBackTo(double t, const double * y) override;
	/*! Chooses how stepCompleted() evaluates the time-reduced outputs: fills postStepElements and
		postStepSides and sets postStepEvaluationLocal. Call after the outputs are resolved.
	*/
	void setupPostStepEvaluation();
	/*! Writes the counts of the model evaluations outside the integrator (console and summary). */
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;
	/*! Date and time text of model time t (s): the interval's StartYear and START + t. */
	std::string simTimeToDateText(double t) const override;
	/*! Bytes of the model's own state: per output record with a time reduction of n values,
		3n + 1 words of 8 bytes (see serialize()), then one word per word of the modules' own
		states (moduleStateWordCount()).
	*/
	std::size_t serializationSize() const override;
	/*! Copies the time reduction of all output records, record after record, to *dataPtr (not
		moved): per record the n running integrals (reset values for Min and Max), the n values of
		the last step (running extremes for Min and Max), the n integrals at the last output and
		the time of the last output (model time, s); then the modules' own states (balance, flux,
		source modules in their order).
	*/
	void serialize(void ** dataPtr) const override;
	/*! Reads the time reduction and the module states back from *dataPtr (not moved); the buffer
		must come from serialize() of a model with the same outputs and modules.
	*/
	void deserialize(void ** dataPtr) override;
	/*! Words of own state of all modules (a controller's switch state). */
	std::size_t moduleStateWordCount() const;
	/*! True when the solver flag EnableAutoIntegratorReinitHeuristic is given and on. */
	bool autoIntegratorReinitHeuristicEnabled() const override;
	/*! The inputs that define the state (collected by setupOutputs()): each section of the
		project file apart from its description, directory placeholders and outputs (and the
		end time of the simulation interval), and the contents of every material file and
		climate data file.
	*/
	std::vector<TIVANO::RestartInput> restartInputs() const override;
	/*! Name of the command-line flag that continues a run over changed inputs. */
	static const char * const RESTART_IGNORE_CHANGES_OPTION;
	/*! Writes the time and, for temperature, relative humidity, liquid content and liquid
		pressure potential, the smallest and largest finite value with their elements. Never throws
		for a quantity the model does not compute ("quantity not available" line).
	*/
	void writeStateDiagnostics(std::ostream & out) const override;

	// *** TIVANO::ModelInterfaceADI ***

	void setDirection(int direction) override;
	int direction() const override;
	const unsigned int * elementOrderX() override;
	const unsigned int * elementOrderY() override;
	unsigned int elementCount() const override;
	unsigned int equationsPerElement() const override;

	// *** Counts ***

	/*! Number of used elements (read through elementCount()). */
	unsigned int					m_elementCount = 0;
	/*! Number of kept sides. */
	unsigned int					sideCount = 0;
	/*! Number of kept sides without interface. */
	unsigned int					internalSideCount = 0;
	/*! Number of kept sides with interface. */
	unsigned int					boundarySideCount = 0;
	/*! Element-based half bandwidth of the numbering. */
	int								halfBandwidth = 0;
	/*! Columns, rows and layers spanned by the used elements. */
	int								usedExtentX = 0;
	int								usedExtentY = 0;
	int								usedExtentZ = 0;
	/*! Number of balance equations per element. */
	unsigned int					balanceEquationCount = 0;
	/*! Number of unknowns: balanceEquationCount * element count. */
	unsigned int					systemSize = 0;

	// *** Project location ***

	/*! File name of the project file (last path component). */
	KOR::Path						projectFileName;
	/*! Directory of the project file ("./" for a file in the working directory). */
	KOR::Path						projectDirectory;

	/*! Every quantity definition the model knows. */
	KOR::QuantityManager			quantityManager;
	/*! Output directories of the run. */
	Directories						directories;
	/*! The model's own copy of the project; set-up steps change it, nothing writes it back. */
	VALLORN::Project				project;
	/*! Sun position and radiation, with the location climate data loader. */
	ZELM::SolarRadiationModel		solarRadiationModel;

	// *** Materials, elements, sides ***

	/*! One material per material reference of the project, in reference order; filled once. */
	std::vector<MM::Material>		materials;
	/*! The VOC data of the pollutant balance, prepared by setupPollutants(); empty otherwise. */
	POM::PollutantModule			pollutantModule;
	/*! The salt sub-model of the salt balance, prepared by setupSaltModel(); empty otherwise. */
	Salts							salts;
	/*! Element table: entry n holds element n; never resized after the discretisation. */
	std::vector<ElementData>		elements;
	/*! Side table: entry n holds side n; never resized after the discretisation. */
	std::vector<SideData>			sides;

	// *** Balance equations ***

	/*! Or of the ids of the solved balance equations, plus BE_AIR with the air balance. */
	unsigned int					balanceEquationFlags = 0;
	/*! Bit 0: some contact condition has the kind ExchangeVelocityDependent. */
	unsigned int					contactConditionFlags = 0;

	// *** ODE vectors and flags ***

	/*! Initial states (systemSize values). */
	std::vector<double>				m_y0;
	/*! States last given with setY(). */
	std::vector<double>				m_y;
	/*! States of the last evaluation. */
	std::vector<double>				m_yLast;
	/*! Derivatives of the last evaluation. */
	std::vector<double>				m_ydot;
	/*! Current time, s since the start of the simulation interval; -1 until the first setTime(). */
	double							m_t = -1;
	/*! Set when the states changed since the last evaluation. */
	bool							m_statesChanged = false;
	/*! Set when the time changed since the last evaluation. */
	bool							m_timeChanged = false;
	/*! ADI flux direction: 0 x, 1 y, 2 z, 3 all. */
	int								m_adiDirection = 3;
	/*! Fewest elements per thread of the evaluation's parallel regions: a model with fewer
		elements than twice this number evaluates in the calling thread.
	*/
	unsigned int					minElementsPerThread = 200;
	/*! The contiguous element range [first, last) that thread thread of a team of team threads
		evaluates (the model's elements and balance module in evaluationChunk() below): the
		thread's states, derivatives and (with sideOwnerElement()) side fluxes then lie in one
		part of memory, apart from the other threads' parts. Only who computes depends on the
		team, never a value.
	*/
	void evaluationChunk(int team, int thread, unsigned int & first, unsigned int & last) const;
	/*! The range of evaluationChunk() for elementCount elements in state blocks of stateBlock
		elements: every thread the same number of whole state blocks, give or take one (the
		blocks must lie at fixed positions), in runs of 8 elements or more (whole cache lines
		of the derivatives) where each thread has enough of them.
	*/
	static void evaluationChunk(unsigned int elementCount, unsigned int stateBlock, int team, int thread,
								unsigned int & first, unsigned int & last);

	// *** Progress ***

	/*! The "progress.tsv" stream (owned). */
	std::unique_ptr<std::ofstream>	m_progressStream;
	/*! Console and "progress.tsv" progress lines of the run. */
	TIVANO::SolverFeedback			m_feedback;

	// *** One-dimensional construction data ***

	/*! Material layers of a one-dimensional construction. */
	std::vector<LayerInfo>			layerList;
	/*! Grid index of the indoor surface element of a one-dimensional construction; -1 = none. */
	int								innerSurfaceIndex = -1;
	/*! Grid index of the outdoor surface element of a one-dimensional construction; -1 = none. */
	int								outerSurfaceIndex = -1;

	// *** Balance equations, modules and quantity slots ***
	// (set by setupEquations, setupModules, setupQuantities and setupDataStorage)

	/*! Makes this model the current one, both VALLORN_MODEL::currentModel and the modules'
		ModuleModelInterface::current(), and points the module view at the model's tables.
	*/
	void makeCurrent();
	/*! Slot of the quantity (type and ID name only) in the list of its type. Callable once
		setupQuantities() has built the lists. Throws KOR::Exception ("[ModelImpl::resolveQuantityIndex]").
	*/
	unsigned int resolveQuantityIndex(const KOR::Quantity & q) const override;
	/*! The first value of output definition number definition (updateOutputDataForWriting()
		without commit); false when it has none or the number is out of range.
	*/
	bool currentOutputValue(unsigned int definition, double & value) override;
	/*! Sums the sources of one element per balance equation: writes elementSourceSums[element]
		and the summation source slots 0 .. n-1 of elementSources[element]. Allocates nothing.
	*/
	void sumElementSources(unsigned int element);
	/*! Sums the fluxes of one side per balance equation into the summation slots 0 .. n-1 of
		sideFluxes[side] (boundary sides by the boundary-flux counts). Allocates nothing.
	*/
	void sumSideFluxes(unsigned int side);
	/*! sumSideFluxes() of count internal sides. */
	void sumPlainSideFluxes(const PlainSide * list, unsigned int count);

	/*! The balance-equation module (owned). */
	std::unique_ptr<AbstractModuleBE>					balanceEquationModule;
	/*! Internal and boundary flux modules in evaluation order (owned). */
	std::vector<std::unique_ptr<AbstractModuleFlux> >	fluxModules;
	/*! Source modules in evaluation order (owned). */
	std::vector<std::unique_ptr<AbstractModuleSource> >	sourceModules;
	/*! The internal and the boundary flux modules of fluxModules, each in evaluation order
		(not owned): the flux loop of ydot() walks the list of a side's kind, sorted anew by
		updateFluxModuleLists() when fluxModules no longer holds the modules of sortedFluxModules.
	*/
	std::vector<AbstractModuleFlux *>					internalFluxModules;
	std::vector<AbstractModuleFlux *>					boundaryFluxModules;
	/*! The modules of fluxModules when the two lists above were sorted (not owned). */
	std::vector<const AbstractModuleFlux *>				sortedFluxModules;
	/*! Balance-equation ids in the order of the unknowns of an element. */
	std::vector<unsigned int>				balanceEquationIds;
	/*! Position of each id in balanceEquationIds. */
	std::map<unsigned int, unsigned int>	balanceEquationIndex;
	/*! Every quantity the modules declared (ordered by name, then type). */
	QuantityDescriptionSet					quantityRegistry;
	/*! Slot lists; the position in a list is the slot index. */
	std::vector<QuantityDescription>		stateQuantities;
	std::vector<QuantityDescription>		fluxQuantities;
	std::vector<QuantityDescription>		boundaryFluxQuantities;
	std::vector<QuantityDescription>		sourceQuantities;
	/*! Sizes of the slot lists (summation slots included). */
	unsigned int							stateCount = 0;
	unsigned int							fluxCount = 0;
	unsigned int							boundaryFluxCount = 0;
	unsigned int							sourceCount = 0;
	/*! Per balance equation: number of flux, boundary-flux and source slots summed into it. */
	std::vector<unsigned int>				fluxesPerBalanceEquation;
	std::vector<unsigned int>				boundaryFluxesPerBalanceEquation;
	std::vector<unsigned int>				sourcesPerBalanceEquation;
	/*! Values of one output evaluation: max(element count, side count) entries. */
	std::vector<double>						outputValueBuffer;

	// *** Solver components ***
	// (created on the first request from the solver settings, owned, handed out unchanged later)

	/*! The time integrator chosen by the solver settings ("Creating Integrator").
		Throws KOR::Exception ("[ModelInterfaceODE::integratorInterface]").
	*/
	TIVANO::IntegratorInterface * integratorInterface() override;
	/*! The linear equation solver (nullptr for the explicit integrators); also creates the
		preconditioner and the Jacobian. Throws KOR::Exception.
	*/
	TIVANO::LESInterface * lesInterface() override;
	/*! Calls lesInterface(), then returns the preconditioner (may be nullptr). */
	TIVANO::PrecondInterface * preconditionerInterface() override;
	/*! The Jacobian: the preconditioner when it implements the Jacobian interface, else the
		model's own (may be nullptr).
	*/
	TIVANO::JacobianInterface * jacobianInterface() override;
	/*! Fills the integrator's absolute tolerance vector, one entry per unknown, by the kind of
		each balance equation. Throws KOR::Exception ("[ModelInterfaceODE::createAbsTolErrorVector]").
	*/
	void createAbsTolErrorVector(TIVANO::IntegratorErrorControlled & integrator) const;
	/*! Sets up the error weight factors of the solver parameter ErrorWeightVolumeExponent p:
		(V_e / V_mean)^p for every unknown of element e, V_mean the mean element volume, with the
		relative and absolute tolerances of the integrator; without an exponent above 0 the
		factors stay empty and the integrators use their own tolerances.
	*/
	void setupErrorWeightFactors(const TIVANO::IntegratorErrorControlled & integrator);

	/*! Error weight factor per unknown (empty: no volume factors). */
	std::vector<double>								errorWeightFactors;
	/*! Absolute tolerance per unknown and relative tolerance of the error weights. */
	std::vector<double>								errorWeightAbsTol;
	double											errorWeightRelTol = 0;

	std::unique_ptr<TIVANO::IntegratorInterface>	m_integrator;
	std::unique_ptr<TIVANO::LESInterface>			m_lesSolver;
	std::unique_ptr<TIVANO::PrecondInterface>		m_preconditioner;
	std::unique_ptr<TIVANO::JacobianInterface>		m_jacobian;

	// *** Jacobian sparsity pattern and ADI orderings (built on demand after the discretisation) ***

	/*! Builds the Jacobian sparsity pattern: the grid stencil plus the couplings beyond it
		(collectCouplingsBeyondStencil()), as EID (fixed entries per row) and as CSR
		with its transpose. Needs the element table.
	*/
	void setupSparsityPattern();
	/*! Per element number the elements whose states its balance equations depend on beyond the grid
		stencil: the water columns of water convection, all elements of a heat exchanger or convective
		source field condition, the facing element of a long-wave exchange across a cavity, and for
		the elements around a pipe those around the pipe and around every pipe that feeds it
		(withPipes false: without the pipes). coupled holds one (empty) set per element on entry.
	*/
	void collectCouplingsBeyondStencil(std::vector<std::set<unsigned int> > & coupled, bool withPipes = true) const;
	/*! The largest distance of element numbers of two elements coupled beyond the stencil (0: none). */
	int couplingHalfBandwidth() const;
	/*! Builds the x-major and y-major element orderings of the ADI components. */
	void setupADIOrderings();

	/*! EID pattern: systemSize * eidEntriesPerRow column indices, row after row. */
	std::vector<unsigned int>				eidIndices;
	/*! Entries per row of the EID pattern; 0 until built. */
	unsigned int							eidEntriesPerRow = 0;
	/*! True when the pattern holds couplings beyond the stencil (the EID rows are then widened). */
	bool									patternHasCouplings = false;
	/*! CSR pattern: row starts (systemSize + 1) and column indices, ascending per row. */
	std::vector<unsigned int>				csrRowStart;
	std::vector<unsigned int>				csrColumns;
	/*! Transposed CSR pattern. */
	std::vector<unsigned int>				csrTransposedRowStart;
	std::vector<unsigned int>				csrTransposedColumns;
	/*! CSR pattern while the pipes hold their surrounding temperatures (the pattern without the
		pipe couplings) and its transpose; empty without pipe couplings.
	*/
	std::vector<unsigned int>				heldRowStart;
	std::vector<unsigned int>				heldColumns;
	std::vector<unsigned int>				heldTransposedRowStart;
	std::vector<unsigned int>				heldTransposedColumns;
	/*! The pipe couplings of a CSR Jacobian, generated apart from the stencil colours. */
	std::unique_ptr<PipeJacobianCouplings>	m_pipeCouplings;
	/*! Gives a CSR Jacobian the pipe couplings when the pattern has them. */
	void attachPipeCouplings(TIVANO::JacobianSparseCSR & jacobian);
	/*! Element numbers in x-major and in y-major order. */
	std::vector<unsigned int>				adiOrderX;
	std::vector<unsigned int>				adiOrderY;

	// *** Outputs ***
	// (set by setupOutputs; see VALLORN_MODEL_ModelImplOutputs.cpp)

	/*! Composes the geometry file of the results directory (written by writeGeometryFile()).
		\param geo Receives the geometry tables and the file name.
		\param geoFileName Receives the file name without directory.
		\param geoFileHash Receives the hash of the geometry data.
	*/
	void createGeometryFile(MORVA::GeoFile & geo, std::string & geoFileName, unsigned int & geoFileHash);
	/*! Writes the geometry file. Throws "Error writing geometry file '%1'." ("[ModelImpl::createGeometryFile]"). */
	void writeGeometryFile(const MORVA::GeoFile & geo);
	/*! Resolves the quantities of the output definitions; on a restart reads the header of every
		existing file and checks it against its definition. Changes no file.
		\param existingFiles Receives per definition the header of the existing file (restart), or nullptr.
		Throws KOR::Exception ("[ModelImpl::createMorvaFiles]").
	*/
	void resolveMorvaFiles(const std::string & geoFileName, unsigned int geoFileHash, bool restart,
						   std::vector<std::unique_ptr<MORVA::Morva> > & existingFiles);
	/*! Creates the files of the output definitions, or (restart) cuts the existing ones back to
		the kept sizes and reopens them; called by setupOutputs() after resolveMorvaFiles().
		Throws KOR::Exception ("[ModelImpl::createMorvaFiles]").
	*/
	void createMorvaFiles(std::vector<std::unique_ptr<MORVA::Morva> > & existingFiles,
						  const std::vector<std::uint64_t> & keptSizes);
	/*! Reads the last complete block of "restart.bin" in the var directory and checks what can be
		checked before the outputs are known: a complete block, its time finite and inside the
		simulation interval, every value finite and of a possible size. Sets the continuation
		time. Throws KOR::Exception ("[ModelImpl::createMorvaFiles]") naming the file and the reason.
	*/
	void readContinuationBlock();
	/*! The time (absolute, s) of the last row that a grid (nullptr: every output time of the
		model) schedules after the start and at or before the continuation time; minus infinity
		when there is none.
	*/
	double lastScheduledRow(const VALLORN::OutputGrid * grid);
	/*! Refuses a continuation when a result file does not hold its rows up to the
		continuation time: rowTimes (absolute, s) are the times of its rows kept, grid its
		output schedule (nullptr: every output time). The rows must go forward without a
		repeat, skip no row of the grid they were written with, and reach the last row due.
		Throws KOR::Exception ("[ModelImpl::createMorvaFiles]") naming the file and the row.
	*/
	void checkRowsUpToContinuation(const KOR::Path & file, const std::vector<double> & rowTimes,
								   const VALLORN::OutputGrid * grid);
	/*! The checks of a continuation for the pipe-model output files of the interfaces:
		each must exist, have a readable header and hold its rows up to the continuation time.
	*/
	void checkInterfaceOutputFiles();
	/*! Collects the identities of the inputs that define the state (restartInputs()). */
	void collectRestartInputs();
	/*! Checks the block's size against the model (states and time-integrated outputs), once
		the outputs are resolved. Throws like readContinuationBlock().
	*/
	void checkContinuationBlockSize() const;
	/*! Checks the block's time against the output times its time-averaged outputs record:
		a block is written after the outputs of its time, before the next ones are due, so
		each recorded last output lies at or before the block's time and the next output of
		its grid after it. Call after checkContinuationBlockSize(). Throws like
		readContinuationBlock().
	*/
	void checkContinuationBlockTime();
	/*! Rows of existing result files with a time (absolute, s) at or below this value are kept
		on a restart: the continuation time plus half the distance to the first output time of
		the continued run, so that times rounded in the files are still assigned correctly.
	*/
	double continuationCutTime();
	/*! Space reduction of a STATE or SOURCE output into outputValueBuffer. Allocates nothing. */
	void evaluateElementOutput(OutputData & od, unsigned int definition);
	/*! Space reduction of a FLUX or BCFLUX output into outputValueBuffer. Allocates nothing. */
	void evaluateFluxOutput(OutputData & od, unsigned int definition);
	/*! Flux value of a side for an output: internal sides their FLUX slot, boundary sides their
		BCFLUX slot (0 without one), negated on upper boundaries under the boundary sign convention.
	*/
	double sideFluxValue(const OutputData & od, unsigned int side) const;
	/*! Integral from the start to output time t into outputValueBuffer: the integral to the end of
		the last step plus (or, for t before that end, minus) the trapezoid between that end and t.
		The model must have been evaluated at t (the output quantities of the modules updated);
		definition is the output's index.
	*/
	void timeIntegralOutput(OutputData & od, unsigned int definition, double t);
	/*! Cuts every open result file back to its rows up to model time t (s) and reopens it for
		appending: rows of a later time are removed, and at the start time also the rows of the
		start. For a run that goes back in time (a co-simulation state restored), so that the
		repeated output times replace their rows instead of being appended a second time.
		Throws KOR::Exception ("[ModelImpl::cutOutputFilesBack]") naming the file.
	*/
	void cutOutputFilesBack(double t);
	/*! Time reduction after an accepted step ending at t (model time, s); sets lastStepTime = t. */
	void integrateTimeReducedOutputs(double t);
	/*! Values of one output at the current time into outputValueBuffer (base unit).
		\param commit When true the time-reduction state moves on (written output).
		\return true when the buffer holds values.
		Throws "Unknown or unsupported quantity type." ("[ModelImpl::updateOutputDataForWriting]").
	*/
	bool updateOutputDataForWriting(OutputData & od, unsigned int definition, bool commit);
	/*! The row of an output definition when it is due at the time x (always with force), in
		the record's row and in the file's unit; the time-reduction state stays (see
		commitOutputRow()). Allocates nothing.
		\return the number of values, 0 when the output is not due or has none.
	*/
	std::size_t dueOutputRowInFileUnit(unsigned int definition, double x, bool force);
	/*! Moves the time-reduction state of an output on past its row at the current time, as
		updateOutputDataForWriting() with commit does, from the values dueOutputRowInFileUnit()
		kept: the integrals of a mean, the reset of a minimum or maximum.
	*/
	void commitOutputRow(OutputData & od);
	/*! The output quantities of every module at the current evaluation: the balance equation's
		of every element (updateElementOutputQuantities()), the flux modules' of every side and
		the source modules' of every element.
	*/
	void updateModuleOutputQuantities();
	/*! The balance-equation module's output quantities of every element, in the element
		blocks and team of ydot()'s state update. Throws what the module throws.
	*/
	void updateElementOutputQuantities();
	/*! Appends the values of every output whose grid is active (all with force) at the current
		time, converted into the file's unit, and the pipe-model outputs. Throws KOR::Exception
		("[ModelImpl::writeOutputData]") naming the output and the time, before any file is
		written, when a value is no finite number.
	*/
	void writeOutputData(bool force);
	/*! Throws the error of writeOutputData() when one of the n values of output name is no
		finite number.
	*/
	void checkOutputValuesFinite(const std::string & name, const double * values, std::size_t n) const;

	/*! At output time t (model time, s) with states y: sets time and states, evaluates the model
		once, writes one progress line and appends the values of the outputs whose grid is active.
	*/
	void writeOutputs(double t, const double * y) override;
	double nextOutputTime(double t) override;
	TIVANO::OutputScheduler * outputScheduler() override;
	/*! Moves every output file to its ".failure." name with a fresh header and writes the current
		values once.
	*/
	void writeFailureOutputs() override;
	/*! With on, every result file keeps its rows in memory up to OUTPUT_ROW_BLOCK_BYTES and
		writes them in one go; without, each row is written at once. Files opened later (a
		cut back, the failure files) keep the setting.
	*/
	void setOutputRowBlocks(bool on) override;
	/*! Writes the rows that the result files keep in memory. Throws KOR::Exception naming
		the file that cannot be written.
	*/
	void flushOutputs() override;

	/*! Files that the set-up of a continuation writes before the continuation is accepted
		(the generated climate series, the geometry summary): kept aside until then.
	*/
	StagedFiles							m_stagedFiles;

	/*! Row blocks of the result files (setOutputRowBlocks()). */
	bool								m_outputRowBlocks = false;
	/*! Wall-clock time of the last flushOutputs() while row blocks are on. */
	std::chrono::steady_clock::time_point	m_lastRowFlush;

	/*! One record per output definition, in definition order (each owns its file). */
	std::vector<OutputData>				outputData;
	/*! Per output definition: 1 when writeOutputData() found its row due at the current time. */
	std::vector<unsigned char>			outputDue;
	/*! One record per enabled pipe-model output of an interface (each owns its file). */
	std::vector<InterfaceOutputData>	interfaceOutputs;
	/*! Number of output definitions. */
	unsigned int						outputDefinitionCount = 0;
	/*! True when some output has a time type other than None. */
	bool								timeReductionActive = false;
	/*! Model time of the last completed step, s; -1 until the first time is set. */
	double								lastStepTime = -1;
	/*! Restart: model time of the last block of the restart file, s; -1 for a fresh start.
		The means of the first outputs after it count from this time.
	*/
	double								m_continuationTime = -1;
	/*! Restart: number of values of that block. */
	std::size_t							m_continuationWords = 0;
	/*! Words of the block a continuation starts from (states, then the model's own state). */
	std::vector<double>					m_continuationBlock;
	/*! Row times of the result file that a continuation checks, reused from file to file. */
	std::vector<double>					m_continuationRowTimes;
	/*! The inputs that define the state, collected at the output set-up. */
	std::vector<TIVANO::RestartInput>	m_restartInputs;
	/*! Continue from a restart file written for other inputs (command-line flag). */
	bool								m_ignoreInputChanges = false;
	/*! Restart: the block lies at the end time, there is nothing to continue. */
	bool								m_continuationFinished = false;
	/*! All side numbers in the order of their owner elements (sideOwnerElement(); side order
		for the same owner): the order of the flux loop of ydot() and of the side flux rows in
		memory, set by setupDataStorage(). The thread that evaluates a range of elements finds
		their sides' fluxes together, in a part of memory no other thread writes.
	*/
	std::vector<unsigned int>			sideEvaluationOrder;
	/*! The flux loop's split of sideEvaluationOrder (same order within each part), set by ydot()
		with the module lists: the internal sides without contact condition, evaluated in blocks
		module by module (AbstractModuleFlux::updatePlainFluxes()), when every internal flux
		module reads only its side's own elements and lower-priority fluxes; and all other sides,
		evaluated side by side. Without such modules every side is in generalFluxSides.
	*/
	std::vector<PlainSide>				plainFluxSides;
	std::vector<unsigned int>			generalFluxSides;
	/*! The owner element (sideOwnerElement()) of each entry of generalFluxSides. */
	std::vector<unsigned int>			generalFluxOwners;
	/*! The value arrays of elementStates and sideFluxes when the lists were built. */
	const double *						plainListStates = nullptr;
	const double *						plainListFluxes = nullptr;
	/*! Builds plainFluxSides and generalFluxSides from the side table and the module lists. */
	void setupFluxSideLists();
	/*! True when the time-reduced outputs depend only on the states of postStepElements and the
		fluxes of postStepSides: no source modules, no air balance, and only flux modules whose
		fluxes follow from the states of a side's own elements.
	*/
	bool								postStepEvaluationLocal = false;
	/*! The states of postStepElements and postStepPrimaryElements, the fluxes of postStepSides
		and the output quantities of postStepElements at the accepted states m_y of time t.
		Throws KOR::Exception naming the first element whose states cannot be computed.
	*/
	void updatePostStepOutputs(double t);
	/*! Sorts the flux modules into internalFluxModules and boundaryFluxModules (when the lists are not
		those of fluxModules any more); new lists clear the side lists that depend on them. */
	void updateFluxModuleLists();
	/*! Elements whose states the time-reduced outputs read (directly or through their sides), ascending. */
	std::vector<unsigned int>			postStepElements;
	/*! Elements, not in postStepElements, of which the time-reduced outputs read primary states
		alone (AbstractModuleBE::isPrimaryState()), ascending.
	*/
	std::vector<unsigned int>			postStepPrimaryElements;
	/*! The slot of the one primary state that the time-reduced outputs read of
		postStepPrimaryElements, or -1 when they read several.
	*/
	int									postStepPrimarySlot = -1;
	/*! The unknowns of postStepElements in m_y, filled after each step (m_y and m_yLast swap). */
	std::vector<const double *>			postStepElementRows;
	/*! Sides whose fluxes the time-reduced outputs read, ascending. */
	std::vector<unsigned int>			postStepSides;
	/*! Complete model evaluations outside the integrator (at output times, after steps). */
	std::size_t							outsideRhsEvaluations = 0;
	/*! Evaluations of the time-reduced outputs' elements and sides alone, after steps. */
	std::size_t							postStepLocalEvaluations = 0;

private:
	/*! Walks all faces of one orientation: fills the side matrix, assigns interfaces, contact
		conditions and outputs and appends the kept faces to the side table.
		\return The number of faces of the side matrix.
	*/
	unsigned int setupSides(KOR::matrix_3d<ElementData> & elementMatrix, int orientation);
	/*! Fills the element sets of the output files generated by assessments. */
	void assignAssessmentOutputs(const KOR::matrix_3d<ElementData> & elementMatrix);
	/*! Element <-> side links and the extrapolation weights of the boundary sides. */
	void linkElementsAndSides();
	/*! Writes "GeometryInfo.txt" and the volume summary messages. */
	void writeGeometryInfo();
	/*! Fills the side lists and areas of the interfaces and updates their pipe parameters. */
	void completeInterfaces();
	/*! Water columns of one water convection field condition. */
	void setupWaterColumns(const KOR::matrix_3d<ElementData> & elementMatrix, VALLORN::FieldCond & fc) const;
	/*! Water column records of the cells j1 ... j2 of one run of the column (x, z); h the column height, m. */
	void fillWaterColumnRun(const KOR::matrix_3d<ElementData> & elementMatrix, VALLORN::FieldCond & fc,
							unsigned int x, unsigned int z, unsigned int j1, unsigned int j2, double h) const;
	/*! The two cells of the column (x, z) whose y centres bracket the height p (m), walking from row j
		towards row jEnd (upwards or downwards).
	*/
	VALLORN::FieldCond::WaterColumnPoint bracketingElements(const KOR::matrix_3d<ElementData> & elementMatrix,
		unsigned int x, unsigned int z, unsigned int j, unsigned int jEnd, double p, bool upwards) const;
};


/*! Summation flux of a balance equation ("TotalFlux" + suffix of the id) with the given type
	(KOR::Quantity::QT_FLUX or QT_BCFLUX); unit W/m2 for heat, else kg/m2s; no colour.
*/
KOR::Quantity summationFluxDescription(unsigned int balanceEquationId, int type);
/*! Summation source of a balance equation ("TotalSource" + suffix of the id) with the given type
	(KOR::Quantity::QT_SOURCE); unit W/m3 for heat, else kg/m3s; no colour.
*/
KOR::Quantity summationSourceDescription(unsigned int balanceEquationId, int type);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModelImplH
