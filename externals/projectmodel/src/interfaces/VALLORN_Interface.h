/*	Interfaces: the surface definitions of the construction.

	An interface is a named set of boundary conditions acting on the grid sides assigned
	to it. A detailed interface names its boundary conditions itself; a standard interface
	(indoor, outdoor or ground climate after DIN 4108-3, WTA 6-2, ASHRAE 160 or user
	values) gets them, and the climate conditions they refer to, from its interface
	climate model (InterfaceModelBase), which every read interface holds under shared
	ownership. Before a run the simulation model replaces each standard interface by its
	detailed form (generateDetailedInterface()), links the boundary conditions
	(assignBoundaryCond()), fills the element data and, for pipe collectors, derives the
	pipe angle fractions of the faces (updatePipeParameters()).
*/
#ifndef VALLORN_InterfaceH
#define VALLORN_InterfaceH

#include <memory>
#include <string>
#include <vector>

#include "KOR_Flag.h"
#include "KOR_Parameter.h"

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"

class TiXmlElement;

namespace VALLORN {

class InterfaceDataBase;
class InterfaceModelBase;

/*! One surface definition (see file comment).
	Copies share the interface model; model data attached by the transport modules is not
	copied (a copy starts without model data), so every model data object is destroyed once.
*/
class Interface {
public:
	/*! Per-interface model data of the transport modules, attached after the simulation
		model's set-up and owned (destroyed) by the interface.
	*/
	class ModelData {
	public:
		/*! Destroyed by the owning interface through this destructor. */
		virtual ~ModelData();
		/*! Current value of a boundary-condition output (index in BoundaryCond::output_t) in
			base units; the base version knows no outputs and returns a quiet NaN.
		*/
		virtual double boundaryConditionOutput(int outputType) const;
	};

	/*! Interface types, keyword category "Interface::type_t". */
	enum type_t {
		IT_EngineeringIndoor,
		IT_EngineeringOutdoor,
		IT_Detailed,
		IT_GroundContact,
		IT_External,
		NUM_IT					///< No type (5).
	};

	/*! Indoor climates, keyword category "Interface::climateTypeIndoor_t". */
	enum climateTypeIndoor_t {
		CTI_IndoorDIN4108_2001Downwards,
		CTI_IndoorDIN4108_2001Horizontal,
		CTI_IndoorDIN4108_2014,
		CTI_IndoorWTA,
		CTI_IndoorWTA2025,
		CTI_IndoorASHRAE160Simplified,
		CTI_IndoorASHRAE160Intermediate,
		CTI_IndoorUserData,
		NUM_CTI					///< None (8).
	};

	/*! WTA load types (also the WTA 2025 moisture load classes), keyword category
		"Interface::indoorWTAType_t".
	*/
	enum indoorWTAType_t {
		WTA_IndoorWTALowLoad,
		WTA_IndoorWTANormalLoad,
		WTA_IndoorWTANormalp5Load,
		WTA_IndoorWTAHighLoad,
		WTA_IndoorWTAUserData,
		NUM_WTA					///< None (5).
	};

	/*! ASHRAE 160 occupancy, keyword category "Interface::indoorASHRAE160Occupancy_t". */
	enum indoorASHRAE160Occupancy_t {
		AO_ASHRAE160Residential,
		AO_ASHRAE160UserDefinedMoisture,
		NUM_AO					///< None (2).
	};

	/*! ASHRAE 160 ventilation, keyword category "Interface::indoorASHRAE160Ventilation_t". */
	enum indoorASHRAE160Ventilation_t {
		AV_ASHRAE160VentDefaultStandard,
		AV_ASHRAE160VentDefaultAirtight,
		AV_ASHRAE160VentUserDefined,
		NUM_AV					///< None (3).
	};

	/*! Outdoor climates, keyword category "Interface::climateTypeOutdoor_t". */
	enum climateTypeOutdoor_t {
		CTO_OutdoorDIN4108,
		CTO_OutdoorUserData,
		CTO_OutdoorASHRAE160,
		NUM_CTO					///< None (3).
	};

	/*! Ground climates, keyword category "Interface::climateTypeGround_t". */
	enum climateTypeGround_t {
		CTG_GroundDIN4108_B2_G1M,
		CTG_GroundDIN4108_3_L1M,
		CTG_GroundDIN4108_3_Critical,
		CTG_GroundWTA_6_2_2025,
		NUM_CTG					///< None (4).
	};

	/*! FMU interface types, keyword category "Interface::fmuInterface_t". */
	enum fmuInterface_t {
		FMU_FMUThermal,
		FMU_FMUHygrothermal,
		NUM_FMU
	};

	/*! What lies on the other side, keyword category "Interface::otherSideType_t". */
	enum otherSideType_t {
		OS_SideIndoor,
		OS_SideOutdoor,
		OS_SideGround,
		OS_SideWater,
		OS_SideOther,
		NUM_OS					///< None (5).
	};

	/*! Parameters, keyword category "Interface::para_t". */
	enum para_t {
		P_Orientation,
		P_Inclination,
		P_Area,
		P_CustomIndoorTemperature,
		P_CustomIndoorRelativeHumidity,
		P_CustomIndoorHeatTransferCoefficient,
		P_CustomIndoorVaporTransferCoefficient,
		P_OutdoorHeatTransferCoefficient,
		P_OutdoorConvectiveHeatTransferCoefficient,
		P_OutdoorRadiantHeatTransferCoefficient,
		P_OutdoorVaporTransferCoefficient,
		P_OutdoorSdValue,
		P_OutdoorAdsorptionCoefficient,
		P_OutdoorEmissionCoefficient,
		P_OutdoorRainShelteringCoefficient,
		P_ASHRAE160RainExposureFactor,
		P_ASHRAE160RainDepositionFactor,
		P_WTALowTemperature,
		P_WTAHighTemperature,
		P_WTALowRelativeHumidity,
		P_WTAHighRelativeHumidity,
		P_ASHRAE160Bedrooms,
		P_ASHRAE160MoistureGenerationRate,
		P_ASHRAE160BuildingVolume,
		P_ASHRAE160AirChangeRate,
		P_ASHRAE160VentilationRate,
		P_ASHRAE160HumiditySetpoint,
		P_GroundDepth,
		P_GroundMaterialDiffusivity,
		P_GroundPhaseShiftSurface,
		P_GroundRelativeHumidity,
		P_GroundCapillaryPressure,
		NUM_P					///< 32 parameters.
	};

	/*! Flags, keyword category "Interface::flag_t". */
	enum flag_t {
		F_UseHeatCond,
		F_UseVapDiff,
		F_UseShortWaveRadiation,
		F_UseLongWaveRadiation,
		F_UseStandardRain,
		F_UseIndoorCooling,
		F_ASHRAE160JettedTub,
		F_ASHRAE160Dehumidify,
		F_UseGroundLiquidTransport,
		NUM_F					///< 9 flags.
	};

	/*! Extent of a grid element as the pipe calculation needs it. */
	struct GridElement {
		/*! Width along x, m. */
		double	width = 0;
		/*! Height along y, m. */
		double	height = 0;
	};

	/*! One face on the boundary of the construction as the pipe calculation reads and
		writes it; the simulation model keeps one per element index.
	*/
	struct BoundaryElement {
		/*! Direction of the face normal: 0 along x, 1 along y, other values along z. */
		int					direction = 0;
		/*! First neighbouring grid element (not owned; nullptr when there is none). */
		const GridElement *	firstNeighbour = nullptr;
		/*! Second neighbouring grid element (not owned; nullptr when there is none). */
		const GridElement *	secondNeighbour = nullptr;
		/*! Coordinates of the face centre, m. */
		double				x = 0;
		double				y = 0;
		/*! Face area, m2. */
		double				area = 0;
		/*! Part of the full circle around the pipe centre that the face spans (written by
			updatePipeParameters()).
		*/
		double				pipeAngleFraction = 0;
	};

	/*! No name, no type (NUM_IT), Orientation 0 Deg and Inclination 90 Deg, nothing else
		given, all climate type fields at their none values, FMU type FMU_FMUThermal, no
		references, no model.
	*/
	Interface();
	/*! Copies all fields except the model data (the copy has none); the model is shared. */
	Interface(const Interface & other);
	/*! Move; the model data moves with it. */
	Interface(Interface && other) noexcept;
	/*! Copy assignment as the copy constructor (own model data is destroyed). */
	Interface & operator=(const Interface & other);
	/*! Move assignment. */
	Interface & operator=(Interface && other) noexcept;
	/*! Destroys the model data and releases the interface model. */
	~Interface();

	/*! Appends an "Interface" element: attributes "name" and "type", the given parameters (not
		Orientation 0 Deg and Inclination 90 Deg), the given flags, one "BCReference" per
		boundary condition name and the defined climate type and model choices.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Reads an "Interface" element (attributes "name" and "type" required; children
		"BCReference", "KOR:Parameter", "KOR:Flag" and the climate type elements), creates the
		interface model for the interface's key and lets it generate its conditions.
		Throws KOR::Exception ("[Interface::readXML]"): attribute errors unwrapped, child errors
		wrapped in "Error reading element '%1' in 'Interface' element.", and "Cannot create model
		for interface '%1'." when no model can be created or its generation fails.
	*/
	void readXML(const TiXmlElement * element);

	/*! Range checks: Orientation 0..360 Deg, Inclination 0..180 Deg, and for external
		interfaces Area > 0 m2. Throws KOR::Exception ("[Interface::checkParameters]") on top of
		"Error in Interface definition '%1'.".
	*/
	void checkParameters() const;

	/*! Fills the assigned boundary conditions from the references, one list per
		BoundaryCond::condition_t (a reference given twice is assigned twice).
		\param bcList All boundary conditions; must outlive the links and stay unresized.
		Throws KOR::Exception ("[Interface::assignBoundaryCond]") "Boundary condition '%1'
		referenced from interface '%2' not defined." on top of "Error assigning boundary
		conditions to interface."; the lists are then partly filled.
	*/
	void assignBoundaryCond(const std::vector<BoundaryCond> & bcList);

	/*! For an interface with a heat conduction boundary condition of kind PipeCollectorModel:
		sorts and de-duplicates the element indices, sets the element area, and writes the
		pipe angle fraction of every element of the interface: the part of the full circle the
		face spans seen from the pipe centre. The sides present tell full (four sides), half
		(three) or quarter pipes (two); the centre of a cut pipe lies on the cut.
		\param elements Boundary elements of the simulation model, indexed by element index;
			every element index of the interface must be a valid position.
		Throws KOR::Exception ("[Interface::updatePipeParameters]") when the assigned sides do
		not fit the pipe fraction. Without pipe collector nothing changes.
	*/
	void updatePipeParameters(std::vector<BoundaryElement> & elements);

	/*! Makes target the detailed form of source: a Detailed interface with source's name,
		parameters and flags, a new model of source's key, and the references of the generated
		boundary conditions; appends copies of the generated boundary and climate conditions
		(each in ascending order of its type) to bcList and ccList. When the generation fails,
		target stays a detailed interface without references and nothing is appended.
		Errors of the record (unit conversions) pass through.
	*/
	static void generateDetailedInterface(const Interface & source, Interface & target,
										  std::vector<BoundaryCond> & bcList, std::vector<ClimateCond> & ccList);

	/*! Creates the interface's model for its key (releasing the previous one) and sets it up:
		the model takes over the interface's data, generates its conditions and appends the
		names of the generated boundary conditions to the references. An External interface
		gets its model but keeps the references it has.
		Throws KOR::Exception "Cannot create model for interface '%1'."
		("[Interface::setInterfaceModel]") when the key has no model; errors of the parameter
		record pass unchanged.
	*/
	void setInterfaceModel();

	/*! The interface model (not owned; nullptr when there is none). */
	InterfaceModelBase * interfaceModel() const { return m_interfaceModel.get(); }

	/*! Builds the parameter record of the interface's standard climate from its parameters and
		flags; nullptr for types without record. The caller owns the record.
		Throws the unit conversion error "Error converting unit in parameter '%1'." of a given
		parameter whose unit does not convert into the unit it is read in.
	*/
	std::unique_ptr<InterfaceDataBase> createInterfaceData() const;

	/*! ID name. */
	std::string							m_name;
	/*! Interface type; NUM_IT = none. */
	type_t								m_type = NUM_IT;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter						m_para[NUM_P];
	/*! Flags, indexed by flag_t. */
	KOR::Flag							m_flag[NUM_F];
	/*! Indoor climate type; NUM_CTI = none. */
	climateTypeIndoor_t					m_climateTypeIndoor = NUM_CTI;
	/*! WTA load type; NUM_WTA = none. */
	indoorWTAType_t						m_indoorWTAType = NUM_WTA;
	/*! ASHRAE 160 occupancy type; NUM_AO = none. */
	indoorASHRAE160Occupancy_t			m_ashrae160Occupancy = NUM_AO;
	/*! ASHRAE 160 ventilation type; NUM_AV = none. */
	indoorASHRAE160Ventilation_t		m_ashrae160Ventilation = NUM_AV;
	/*! Outdoor climate type; NUM_CTO = none. */
	climateTypeOutdoor_t				m_climateTypeOutdoor = NUM_CTO;
	/*! Ground climate type; NUM_CTG = none. */
	climateTypeGround_t					m_climateTypeGround = NUM_CTG;
	/*! FMU interface type. */
	fmuInterface_t						m_fmuInterfaceType = FMU_FMUThermal;
	/*! ID names of the boundary conditions, in reading order. */
	std::vector<std::string>			m_bcReferences;
	/*! Assigned boundary conditions per BoundaryCond::condition_t (not owned; point into the
		list given to assignBoundaryCond()).
	*/
	std::vector<const BoundaryCond *>	m_boundaryConditions[BoundaryCond::NUM_C];
	/*! What lies on the other side; NUM_OS = none. */
	otherSideType_t						m_otherSideType = NUM_OS;
	/*! Surface number under which the simulation model registered orientation and
		inclination with its solar radiation model.
	*/
	int									solarSurfaceId = 0;
	/*! Indices of the interface's boundary elements, filled by the simulation model. */
	std::vector<unsigned int>			m_elementIndices;
	/*! Sum of the areas of the interface's boundary elements, m2 (0 until set). */
	double								m_elementArea = 0;
	/*! Model data of the transport modules (owned; none at first). */
	std::unique_ptr<ModelData>			m_modelData;
	/*! The interface climate model (shared by all copies of the interface). */
	std::shared_ptr<InterfaceModelBase>	m_interfaceModel;
};

} // namespace VALLORN

#endif // VALLORN_InterfaceH
