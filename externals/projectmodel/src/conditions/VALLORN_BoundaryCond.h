/*	Boundary conditions: one flux across the outer surface of the construction.

	A boundary condition has a physical type (heat conduction, vapour diffusion, driving
	rain, radiation, ...), a model kind that computes the flux, model parameters and, for
	every climate quantity the model needs, a reference to a climate condition. Interfaces
	name the boundary conditions that act on a surface.

	Before the run the simulation model links the climate references with
	assignClimateCond(): a reference is either the ID name of a climate condition (a
	location reference such as "[current location]::Temperature" included) or a constant
	written as a number and a unit ("20 C"), for which the boundary condition generates and
	owns a constant climate condition.
*/
#ifndef VALLORN_BoundaryCondH
#define VALLORN_BoundaryCondH

#include <string>
#include <vector>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"

#include "VALLORN_ClimateCond.h"

class TiXmlElement;

namespace VALLORN {

class ContactCond;
class Schedule;

/*! One boundary flux definition. Copying re-points links to generated climate conditions
	to the copy's own generated list; links into the caller's list are copied as they are.
*/
class BoundaryCond {
public:
	/*! Physical types, keyword category "BoundaryCond::condition_t". */
	enum condition_t {
		C_HeatConduction,
		C_VaporDiffusion,
		C_WindDrivenRain,
		C_ShortWaveRadiation,
		C_LongWaveRadiation,
		C_WaterContact,
		C_AirConvection,
		C_VOCDiffusion,
		C_SolutionContact,
		NUM_C					///< No type (9).
	};

	/*! Model kinds, keyword category "BoundaryCond::kind_t". */
	enum kind_t {
		K_SurfaceValue,
		K_ImposedFlux,
		K_Exchange,
		K_ExchangeVelocity,
		K_PipeCollectorModel,
		K_StandardRainModel,
		K_ASHRAE160RainModel,
		K_StandardRadiationModel,
		K_LongWaveComponents,
		K_HydrostaticProfile,
		K_FlowCoefficientModel,
		NUM_K					///< No kind (11).
	};

	/*! Parameters, keyword category "BoundaryCond::para_t". */
	enum para_t {
		P_ExchangeCoefficient,
		P_ExchangeSlope,
		P_ExchangeExponent,
		P_ExposureCoefficient,
		P_RainExposureFactor,
		P_RainDepositionFactor,
		P_MinRainTemperature,
		P_SurfaceAbsorptionCoefficient,
		P_SurfaceEmissionCoefficient,
		P_SDValue,
		P_PipeCollectorDiameter,
		P_PipeCollectorThickness,
		P_PipeCollectorLength,
		P_PipeCollectorThermalConductivity,
		P_PipeCollectorFluidHeatCapacity,
		P_PipeCollectorModelFraction,
		P_PipeCollectorGlycolContent,
		P_FlowCoefficient,
		P_SurfaceLiquidFraction,
		NUM_P
	};

	/*! Integer parameters, keyword category "BoundaryCond::intpara_t". */
	enum intpara_t {
		IP_HeatingCooling,
		IP_HP_GlycolKind,
		NUM_IP
	};

	/*! Flags, keyword category "BoundaryCond::flag_t". */
	enum flag_t {
		F_UseVaporPressure,
		F_IncludeRHandClouds,
		F_IncludeGround,
		F_FluidSettingsHeatPipe,
		NUM_F
	};

	/*! Output switches, keyword category "BoundaryCond::output_t". */
	enum output_t {
		O_PipeCollectorTr,
		O_PipeCollectorQdot,
		O_PipeCollectorT0,
		O_PipeCollectorHP,
		NUM_O
	};

	/*! No type, no kind, nothing given, nothing linked. */
	BoundaryCond();
	/*! Copy; links to the other's generated climate conditions point to this copy's own. */
	BoundaryCond(const BoundaryCond & other);
	/*! Move; the generated list moves with its elements, so all links stay valid. */
	BoundaryCond(BoundaryCond && other) = default;
	/*! Copy assignment with the same re-pointing as the copy constructor. */
	BoundaryCond & operator=(const BoundaryCond & other);
	/*! Move assignment. */
	BoundaryCond & operator=(BoundaryCond && other) = default;

	/*! Reads a "BoundaryCondition" element (attributes name, type, kind; children "KOR:Parameter",
		"KOR:Flag", "Output", "CCReference", "Schedule", "OtherInterfaceReference",
		"ContactConditionName" and the integer parameters "HeatingCooling", "HP_GlycolKind").
		Throws KOR::Exception ("[BoundaryCond::readXML]"); the attribute errors are not wrapped,
		child errors are wrapped in "Error reading BoundaryCondition element."; the element
		readers' own errors arrive as standard exceptions.
	*/
	void readXML(const TiXmlElement * element);

	/*! Checks the parameters of a HeatConduction pipe collector model (other combinations pass).
		Throws KOR::Exception ("[BoundaryCond::checkParameters]") wrapped in
		"Error in boundary condition '%1' with type '%2'.".
	*/
	void checkParameters() const;

	/*! Links every non-empty climate reference: by exact ID name to the first climate condition
		of the list (which must be of the referencing quantity), else as a constant "value unit"
		for which a constant climate condition is generated, prepared and owned.
		\param ccList The caller's climate conditions; must outlive the links and stay unresized.
		Throws KOR::Exception ("[BoundaryCond::assignClimateCond]") wrapped in
		"Error linking climate conditions to boundary condtions!".
	*/
	void assignClimateCond(const std::vector<ClimateCond> & ccList);

	/*! Appends an empty comment and a "BoundaryCondition" element: attributes "name", "type",
		"kind", then "Schedule", every given parameter, flag, output and integer parameter, one
		"CCReference" per climate reference and the other-interface and contact condition names.
		Both project file forms are the same (the flag is not used).
	*/
	void writeXML(TiXmlElement * parent, bool writeCompleteForm) const;

	/*! True when the flag is given and on. */
	bool isFlagOn(flag_t f) const { return m_flag[f].isEnabled(); }

	/*! Physical type; NUM_C = no type. */
	condition_t				m_type = NUM_C;
	/*! Model kind; NUM_K = no kind. */
	kind_t					m_kind = NUM_K;
	/*! ID name. */
	std::string				m_name;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter			m_para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntegerParameter	m_intPara[NUM_IP];
	/*! Flags, indexed by flag_t. */
	KOR::Flag				m_flag[NUM_F];
	/*! Output switches, indexed by output_t. */
	KOR::Flag				m_outputs[NUM_O];
	/*! Name of the schedule, empty when none. */
	std::string				m_scheduleName;
	/*! Climate reference per climate quantity (ClimateCond::condition_t); empty when unused. */
	std::string				m_ccReferences[ClimateCond::NUM_C];
	/*! Interface whose pipe feeds this pipe; may be empty. */
	std::string				m_otherInterfaceReference;
	/*! Name of the contact condition (foil) used by this condition; may be empty. */
	std::string				m_contactConditionName;

	/*! Linked climate condition per climate quantity (not owned; nullptr when not referenced):
		either an entry of the list given to assignClimateCond() or of m_generatedClimateConds.
	*/
	const ClimateCond *		m_climateConds[ClimateCond::NUM_C];
	/*! Constant climate conditions generated for constant references; ClimateCond::NUM_C
		entries after assignClimateCond(), entry i for quantity i.
	*/
	std::vector<ClimateCond> m_generatedClimateConds;

	/*! The schedule named by m_scheduleName, set by the simulation model (not owned; nullptr = none). */
	const Schedule *		schedule = nullptr;
	/*! The foil contact condition of a VaporDiffusion condition, set by the simulation model
		(not owned; nullptr = none).
	*/
	const ContactCond *		m_contactCond = nullptr;

private:
	/*! Re-points links that point into other's generated list to the same entries of ours. */
	void relinkGenerated(const BoundaryCond & other);
};

} // namespace VALLORN

#endif // VALLORN_BoundaryCondH
