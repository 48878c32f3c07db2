/*	The simulation model.

	ModelImpl turns one project into a discretised system of ordinary
	differential equations and serves it to the solver framework. Programs hold
	it through the facade VALLORN_MODEL::Model. The computation modules reach the
	model (elements, sides, storage arrays, project, time) through the
	process-wide pointer VALLORN_MODEL::currentModel, so the model's tables are
	public members.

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
	- VALLORN_MODEL_ModelImplPending.cpp: the steps that are not available in
	  this build yet (solver parameters, balance equations and modules,
	  quantities and storage, climate values, salt and pollutant models, outputs,
	  and the ODE evaluation). Each of them refuses to run with a clear error, so
	  a run stops during the set-up instead of computing with missing parts.
*/
#ifndef VALLORN_MODEL_ModelImplH
#define VALLORN_MODEL_ModelImplH

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Math.h>
#include <KOR_Path.h>
#include <KOR_QuantityManager.h>

#include <MM_Material.h>

#include <VALLORN_FieldCond.h>
#include <VALLORN_Project.h>

#include <ZELM_SolarRadiationModel.h>

#include <TIVANO_ModelInterfaceADI.h>
#include <TIVANO_OutputScheduler.h>

#include "VALLORN_MODEL_Directories.h"
#include "VALLORN_MODEL_ElementData.h"

namespace KOR {
	class SolverArgsParser;
}

namespace VALLORN_MODEL {

class ModelImpl;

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
class ModelImpl : public TIVANO::OutputScheduler, public TIVANO::ModelInterfaceADI {
public:
	/*! Balance equation bits of balanceEquationFlags. */
	enum BalanceEquationBits : unsigned int {
		BE_HEAT			= 0x80000000u,	///< Energy balance.
		BE_MOISTURE		= 0x40000000u,	///< Moisture balance.
		BE_POLLUTANT	= 0x20000000u,	///< Pollutant balance (gas phase; +1 adsorbed phase).
		BE_AIR			= 0x10000000u,	///< Air balance solved alongside.
		BE_SALT			= 0x08000000u	///< Salt balance k has the id BE_SALT + k.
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

	// *** Set-up sequence ***

	/*! Paths and placeholders, the project, the quantity definitions, then setupCalculation().
		Needs the directories (Model::setupDirectories). Throws KOR::Exception.
	*/
	void init(const KOR::SolverArgsParser & args);

	/*! The set-up steps in their fixed order and the initial state. Throws KOR::Exception with
		"Error during model setup." ("[ModelImpl::setupCalculation]") on top of the cause.
	*/
	void setupCalculation(const KOR::SolverArgsParser & args);

	/*! Integrator, linear equation solver and preconditioner choices and parameters. Not available yet. */
	void setupSolverParameter(const KOR::SolverArgsParser & args);
	/*! Loads the built-in quantity definitions into the quantity manager. */
	void loadBuiltInQuantities();
	/*! Salt model set-up. Not available yet. */
	void setupSaltModel();
	/*! Balance equations and balanceEquationFlags. Not available yet. */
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
	/*! Pollutant model set-up (balance equation modules with "Pollutant"). Not available yet. */
	void setupPollutants();
	/*! Location climate data and climate conditions. Not available yet. */
	void setupClimateData();
	/*! Links conditions to climate conditions, boundary conditions and schedules, and checks
		long-wave and driving-rain conditions against the location data.
		Throws KOR::Exception ("[ModelImpl::setupConnections]").
	*/
	void setupConnections();
	/*! Module selection and creation. Not available yet. */
	void setupModules();
	/*! Auxiliary model data of the interfaces. Not available yet. */
	void setupAuxiliaryModelData();
	/*! Quantity registry and slot lists. Not available yet. */
	void setupQuantities();
	/*! Element and side tables, numbering, geometry summary and interface sides.
		Throws KOR::Exception ("[ModelImpl::setupDiscretization]").
	*/
	void setupDiscretization();
	/*! Storage arrays of the states, fluxes and sources. Not available yet. */
	void setupDataStorage();
	/*! Output files. Not available yet. */
	void setupOutputs(bool restart);
	/*! Progress feedback ("progress.tsv" header). Not available yet. */
	void setupSolverFeedback();
	/*! Initial state vector from the balance-equation module. Not available yet. */
	void composeInitialConditions();
	/*! prepareCalculations of every module on its elements or sides. Not available yet. */
	void checkModulesForRuntimeExceptions();

	// *** Parts of the definition and connection set-up ***

	/*! Indoor and outdoor surface index of a one-dimensional construction (-1 when not found). */
	std::pair<int, int> collectSurfaceIndices() const;
	/*! Links every boundary and field condition that names a schedule to that schedule.
		Throws "Invalid schedule reference '%1'. There is no schedule with this ID."
		("[ModelImpl::assignSchedule]").
	*/
	void assignSchedule();
	/*! Salt solutions of the initial conditions. Nothing to do without salt balance; with a salt
		balance not available yet.
	*/
	void initSaltSolutions();
	/*! Material layers of a one-dimensional construction. Not available yet. */
	std::vector<LayerInfo> collectLayerList() const;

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
	/*! Output element and side sets of one orientation. Nothing to do without output assignments;
		with output assignments not available yet.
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

	// *** Progress ***

	/*! The "progress.tsv" stream (owned). */
	std::unique_ptr<std::ofstream>	m_progressStream;

	// *** One-dimensional construction data ***

	/*! Material layers of a one-dimensional construction. */
	std::vector<LayerInfo>			layerList;
	/*! Grid index of the indoor surface element of a one-dimensional construction; -1 = none. */
	int								innerSurfaceIndex = -1;
	/*! Grid index of the outdoor surface element of a one-dimensional construction; -1 = none. */
	int								outerSurfaceIndex = -1;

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

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModelImplH
