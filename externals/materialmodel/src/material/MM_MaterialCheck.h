/*	Plausibility check of a material data set.

	Before a material is used or stored, the editing programs check whether the
	base parameters the enabled physics needs are present and in range, whether
	the material functions start and end where the base parameters say, whether
	they are monotonic, and whether the flags contradict given data. The check
	reads the material only and returns an ordered list of findings; data errors
	are findings, never exceptions.
*/
#ifndef MM_MaterialCheckH
#define MM_MaterialCheckH

#include <string>
#include <vector>

namespace MM {

class Material;
class MoistureStorage;

/*! What a finding is about. */
enum MaterialCheckSubject {
	MCS_LambdaThetaL,				///< function lambda(Theta_l)
	MCS_LambdaThetaIce,				///< function lambda(Theta_ice)
	MCS_LambdaT,					///< function lambda(T)
	MCS_UT,							///< function u(T)
	MCS_MoistureStorageFunction,	///< the moisture storage function as source of derived functions
	MCS_ThetaLpC,					///< function Theta_l(pC)
	MCS_pCThetaL,					///< function pC(Theta_l)
	MCS_RHThetaL,					///< reverse function RH(Theta_l)
	MCS_ThetaLRH,					///< function Theta_l(RH)
	MCS_MwuT,						///< function mwu(T)
	MCS_KlThetaL,					///< function lgKl(Theta_l)
	MCS_DlThetaL,					///< function lgDl(Theta_l)
	MCS_LiquidTransport,			///< liquid transport as a whole
	MCS_KvThetaL,					///< function lgKv(Theta_l)
	MCS_VaporTransport,				///< vapour transport as a whole
	MCS_KgThetaL,					///< function Kg(Theta_l)
	MCS_ThetaEff,					///< parameter THETA_EFF
	MCS_ThetaPor,					///< parameter THETA_POR
	MCS_Lambda,						///< parameter LAMBDA
	MCS_KlEff,						///< parameter KLEFF
	MCS_DlEff,						///< parameter DLEFF
	MCS_Aw,							///< parameter AW
	MCS_Mew,						///< parameter MEW
	MCS_Ce,							///< parameter CE
	MCS_Rho,						///< parameter RHO
	MCS_Kg,							///< parameter KG
	MCS_FreezingPoint,				///< the freezing temperature 273.15 K (related subject only)
	MCS_ModelGauss					= 28,	///< moisture storage model GAUSS
	MCS_ModelVanGenuchten			= 29,	///< moisture storage model VAN_GENUCHTEN
	MCS_MoistureStorageModel		= 30,	///< the moisture storage models as a whole
	MCS_MoistureStorageSection		= 31,	///< the moisture storage section
	MCS_FlagAir						= 32,	///< flag AIR
	MCS_FlagVaporTight				= 33,	///< flag VAPOR_TIGHT
	MCS_FlagWaterTight				= 34,	///< flag WATER_TIGHT
	MCS_FlagAirTight				= 35,	///< flag AIR_TIGHT
	MCS_FlagsWaterAndVaporTight		= 36,	///< flags WATER_TIGHT and VAPOR_TIGHT together
	MCS_None						= 37	///< no subject
};

/*! What was found. */
enum MaterialCheckProblem {
	MCP_FirstValue				= 0,	///< first function value does not match a base parameter
	MCP_FirstX					= 1,	///< first x value is not 0
	MCP_LastValue				= 2,	///< last function value is wrong
	MCP_LastX					= 3,	///< last x value does not match a base parameter or limit
	MCP_ValueAtReference		= 4,	///< a value at a reference point is wrong, or a value is negative
	MCP_ContradictsData			= 5,	///< a function exists although a flag or missing parameter contradicts it
	MCP_NotMonotonic			= 6,	///< the function is not monotonic as required
	MCP_HighMoistureTransition	= 7,	///< steep high-moisture end of the storage function
	MCP_InvalidFunction			= 9,	///< the function has data but is not a valid spline
	MCP_ModelNotSupported		= 11,	///< model given but not supported
	MCP_MoreThanOneModel		= 12,	///< more than one model given
	MCP_UnknownModel			= 13,	///< unknown model given
	MCP_CreatedFromModel		= 14,	///< the function is created from a model
	MCP_SmallerThanRelated		= 16,	///< the value is smaller than the related parameter
	MCP_Missing					= 17,	///< the item is not given
	MCP_NotAllowed				= 18,	///< given although the flags exclude it, or too small
	MCP_NoLiquidTransport		= 19,	///< no liquid transport function
	MCP_NoAirTransport			= 21,	///< neither air permeability nor its function
	MCP_NoMoistureStorage		= 22,	///< neither storage function nor model
	MCP_Conflict				= 23,	///< two functions conflict, or one needs a missing one
	MCP_Valid					= 24	///< the item exists and is valid
};

/*! Model option under which a potential error is an error. */
enum MaterialCheckCondition {
	MCC_IceForming				= 0,	///< error when ice forming is switched on
	MCC_StrictMonotonicCheck	= 1,	///< error when the strict monotonic check is switched on
	MCC_AirTransport			= 2,	///< error when air transport is switched on (set by no rule)
	MCC_KirchhoffOff			= 3,	///< error when the Kirchhoff-potential calculation is off
	MCC_None					= 4		///< no condition
};

/*! One finding. Severity: no flag valid, warning only a warning, error only an error,
	both a potential error (an error when the condition holds in the model).
*/
struct MaterialCheckResult {
	MaterialCheckResult(bool error, bool warning, int problem) :
		m_error(error), m_warning(warning), m_problem(problem)
	{}

	bool		m_error;
	bool		m_warning;
	int			m_problem;
	int			m_subject = MCS_None;
	int			m_relatedSubject = MCS_None;
	int			m_condition = MCC_None;
	std::string	m_text;
};

/*! Checks a material; the findings in the order of the rules.
	\param thermalOnly Stop after the thermal rules.
	Throws nothing of its own; exceptions of the material model's evaluations pass.
*/
std::vector<MaterialCheckResult> checkMaterial(const Material & mat, bool thermalOnly);

/*! Subject groups used by the material editor's report sections. */
bool isThermalTransportSubject(int subject);
bool isThermalStorageSubject(int subject);
bool isMoistureStorageSubject(int subject);
bool isMoistureTransportSubject(int subject);
bool isAirTransportSubject(int subject);

/*! True when no finding that is an error (without warning flag) has a subject of the
	thermal transport, thermal storage, moisture storage or moisture transport group.
*/
bool noHygrothermalErrors(const std::vector<MaterialCheckResult> & results);
/*! Same as noHygrothermalErrors() for the thermal transport and thermal storage groups. */
bool noThermalErrors(const std::vector<MaterialCheckResult> & results);

/*! Severity of a finding: 0 valid (no flag), 1 warning, 2 potential error (both flags), 3 error. */
int checkSeverity(const MaterialCheckResult & r);
/*! The largest severity of the findings, 0 for an empty list. */
int maxCheckSeverity(const std::vector<MaterialCheckResult> & results);
/*! True for a finding about the liquid transport function the solver uses: lgKl(Theta_l) when
	the material has Kl(Theta_l) data, lgDl(Theta_l) when it has none.
*/
bool isRelevantLiquidTransportFinding(const MaterialCheckResult & r, const Material & mat);

/*! Tests whether the high-moisture end of the storage function (first segment of
	Theta_l(pC), else last segment of Theta_l(RH)) holds at least half of thetaEff and is
	steep enough (slope ratio against 1e-4 per Pa of at least 100) to force very small
	solver steps.
	\param slopeRatio Set to the ratio (0 when nothing was found).
	\param share Set to the segment's share of thetaEff (0 when not computed).
*/
bool hasSteepHighMoistureTransition(const MoistureStorage & storage, double thetaEff,
									double & slopeRatio, double & share);

/*! True when an unfrozen-water function mwu(T) can be derived: for air, for water and
	vapour tight materials, when mwu(T) is given, and when the moisture content in
	equilibrium with ice does not fall with rising temperature between -60 C and 0 C.
*/
bool canCreateUnfrozenWaterFunction(const Material & mat);

} // namespace MM

#endif // MM_MaterialCheckH
