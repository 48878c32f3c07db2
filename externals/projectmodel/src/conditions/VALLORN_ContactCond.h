/*	Contact conditions: what happens at the face between two neighbouring grid elements.

	An air-to-material boundary with exchange coefficients, a foil with a fixed or a
	humidity-dependent diffusion-equivalent air layer thickness (sd value), additional
	resistances per transported quantity, or a pollutant mass transfer. The simulation
	model completes the resistances once (setupFoilResistances()); the flux modules then
	ask blocksFlux() whether a face lets a flux through.
*/
#ifndef VALLORN_ContactCondH
#define VALLORN_ContactCondH

#include <string>

#include "KOR_Flag.h"
#include "KOR_LinearSpline.h"
#include "KOR_Parameter.h"

class TiXmlElement;

namespace VALLORN {

/*! One contact condition between grid elements. Plain value type. */
class ContactCond {
public:
	/*! Types, keyword category "ContactCond::condition_t". */
	enum condition_t {
		C_AirMaterialBoundary,
		C_Foil,
		C_FoilAdaptive,
		C_AdditionalResistance,
		C_VOCMassTransfer,
		NUM_C					///< No type (5).
	};

	/*! Kinds, keyword category "ContactCond::kind_t". */
	enum kind_t {
		K_Exchange,
		K_ExchangeVelocityDependent,
		K_DirectionDependent,
		K_DirectionIndependent,
		NUM_K					///< No kind (4).
	};

	/*! Parameters, keyword category "ContactCond::para_t". */
	enum para_t {
		P_HeatConductionResistance,
		P_VaporDiffusionResistance,
		P_VaporDiffusionSD,
		P_WaterConductionResistance,
		P_AirConvectionResistance,
		P_SaltDiffusionResistance,
		P_VOCMassTransferCoefficient,
		P_HeatExchangeCoefficient,
		P_HeatExchangeSlope,
		P_HeatExchangeExponent,
		P_VaporExchangeCoefficient,
		P_VaporExchangeSlope,
		P_VaporExchangeExponent,
		P_WEIGHT_FACTOR_POS,
		P_WEIGHT_FACTOR_NEG,
		P_SCALING_A_POS,
		P_SCALING_B_POS,
		P_SCALING_C_POS,
		P_SCALING_A_NEG,
		P_SCALING_B_NEG,
		P_SCALING_C_NEG,
		NUM_P
	};

	/*! Flags, keyword category "ContactCond::flag_t". */
	enum flag_t {
		F_SDPositiveDirection,
		F_AirBoundaryLiquid,
		F_AirBoundaryHarmonicVapor,
		NUM_F
	};

	/*! Functions sd (m) over relative humidity (0..1), keyword category "ContactCond::function_t". */
	enum function_t {
		FUN_SDPlus,		///< "sd+(rh)": both directions, or the positive one.
		FUN_SDMinus,	///< "sd-(rh)": the negative direction.
		NUM_FUN
	};

	/*! Positions in m_resistances. */
	enum resistance_t {
		R_HeatConduction,
		R_VaporDiffusion,
		R_AirConvection,
		R_WaterConduction,
		R_SaltDiffusion,
		NUM_R
	};

	/*! Flux kinds of blocksFlux(). */
	enum fluxKind_t {
		FK_Heat,
		FK_Vapor,
		FK_LiquidWater,
		FK_Air,
		FK_Salt
	};

	/*! No type, no kind, nothing given, empty functions, resistances 0. */
	ContactCond() = default;

	/*! Reads a "ContactCondition" element: attributes name and type (required) and kind
		(required unless the type is Foil or AdditionalResistance); children "KOR:Parameter",
		"KOR:Flag", "KOR:LinearSpline" (x in "---", y in "m") and "FoilName".
		Throws KOR::Exception ("[ContactCond::readXML]"); the attribute errors are not wrapped,
		child errors are wrapped in "Error reading ContactCondition element."; the element
		readers' own errors arrive as standard exceptions.
	*/
	void readXML(const TiXmlElement * element);

	/*! Checks the parameters and functions for type and kind; throws KOR::Exception
		("[ContactCond::checkParameters]") at the first fault, wrapped in
		"Error in contact condition '%1'!".
	*/
	void checkParameters() const;

	/*! Completes the resistance parameters of foils and additional resistances (vapour
		resistance from the sd value, blocking resistances of foils) and fills m_resistances.
		Run once before the first blocksFlux(). Throws nothing.
	*/
	void setupFoilResistances();

	/*! True when the contact lets no flux of that kind through (fluxKind_t). Allocates nothing. */
	bool blocksFlux(int fluxKind) const;

	/*! Appends an empty comment and a "ContactCondition" element: attributes "name", "type" and
		"kind" (when defined), every given parameter and flag, the non-empty functions as linear
		splines ("---" over "m") and "FoilName" when given.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! True for every type except AirMaterialBoundary (the no-type value included). */
	bool isNotAirMaterialBoundary() const { return m_type != C_AirMaterialBoundary; }
	/*! Same as isNotAirMaterialBoundary() (the name the flux modules use). */
	bool hasConditionType() const { return isNotAirMaterialBoundary(); }

	/*! True when the flag is given and on. */
	bool isFlagOn(flag_t f) const { return m_flag[f].isEnabled(); }

	/*! ID name. */
	std::string			m_name;
	/*! Type; NUM_C = no type. */
	condition_t			m_type = NUM_C;
	/*! Kind; NUM_K = no kind. */
	kind_t				m_kind = NUM_K;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter		m_para[NUM_P];
	/*! Name of the foil (Foil, FoilAdaptive). */
	std::string			m_foilName;
	/*! Flags, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! sd value in m over relative humidity 0..1, indexed by function_t. */
	KOR::LinearSpline	m_functions[NUM_FUN];
	/*! Prepared resistances in base units, indexed by resistance_t (setupFoilResistances()). */
	double				m_resistances[NUM_R] = {0, 0, 0, 0, 0};
};

} // namespace VALLORN

#endif // VALLORN_ContactCondH
