/*	Routines shared by the boundary-flux and source modules.

	- Error routines for the set-up checks of the modules: a condition lacks a
	  climate-condition reference or a parameter. They always throw
	  KOR::Exception with the caller's function id.
	- The search for the boundary or field condition in force at the model's
	  current time (a later list entry takes precedence over an earlier one; a
	  scheduled entry counts only while its schedule is active).
	- The rain flux density normal to an interface surface.
	- The exchange of the model time: the modules' view of the model carries
	  no time, so the model publishes its current time here whenever it sets it
	  (setModuleModelTime(), master thread, outside the parallel loops).
	- The overfilling limit of moisture fluxes into a boundary element.

	Everything but setModuleModelTime() only reads shared data, keeps no state
	and allocates nothing, so it may run in the model's parallel loops.
	Directional material properties are in VALLORN_MODEL_DirectionalProperties.h.
*/
#ifndef VALLORN_MODEL_BCFluxRoutinesH
#define VALLORN_MODEL_BCFluxRoutinesH

#include <string>
#include <vector>

#include <VALLORN_BoundaryCond.h>

namespace MM {
	class Material;
}

namespace VALLORN {
	class FieldCond;
	class Interface;
}

namespace VALLORN_MODEL {

class ElementData;
class SideData;

/*! Publishes the model's current time t in s (called by the model when it sets its time). */
void setModuleModelTime(double t);
/*! The model's current time in s as last published (0 before the first publication). */
double moduleModelTime();

/*! Throws "Invalid reference in boundary condition '%1' with type '%2'.\nA climate condition of type
	'%3' needs to be specified." with the caller's function id.
	\param climateType Index in ClimateCond::condition_t.
*/
[[noreturn]] void throwInvalidBoundaryCondClimateReference(const char * funcId, int climateType,
														   const VALLORN::BoundaryCond & bc);
/*! Throws "Missing reference in field condition '%1' with type '%2'.\nA climate condition of type
	'%3' needs to be specified." with the caller's function id.
*/
[[noreturn]] void throwMissingFieldCondClimateReference(const char * funcId, int climateType,
														const VALLORN::FieldCond & fc);
/*! Throws "Missing reference in field condition '%1' with type '%2'.\nAn additional climate condition
	of type '%3' needs to be specified." (%3 description in FieldCond::additionalClimate_t).
*/
[[noreturn]] void throwMissingAdditionalClimateCondReference(const char * funcId, int additionalClimateType,
															 const VALLORN::FieldCond & fc);
/*! Throws "Missing parameter '%1' [%2] in interface definition '%3'." (%1 and %2 both the description
	of the parameter in Interface::para_t).
*/
[[noreturn]] void throwMissingInterfaceParameter(const char * funcId, const VALLORN::Interface & iface,
												 int parameter);
/*! Returns when the parameter (index in BoundaryCond::para_t) is given; otherwise throws
	"Missing parameter '%1' [%2] in boundary condition '%3'." with the caller's function id.
*/
void requireBoundaryCondParameter(const std::string & funcId, const VALLORN::BoundaryCond & bc, int parameter);

/*! Throws the invalid-reference error unless the condition links a climate condition of the type. */
void requireBoundaryCondClimateReference(const char * funcId, const VALLORN::BoundaryCond & bc, int climateType);

/*! The references of a liquid contact (water or solution contact) by its kind: PressureHead for
	SurfaceValue and HydrostaticProfile, WaterFlux for ImposedFlux; any other kind throws the
	invalid-kind error. Throws KOR::Exception with the caller's id.
*/
void requireLiquidContactReferences(const char * funcId, const VALLORN::BoundaryCond & bc);

/*! Throws "Invalid kind type of the boundary condition '%1' with type '%2'." with the caller's id. */
[[noreturn]] void throwInvalidBoundaryCondKind(const char * funcId, const VALLORN::BoundaryCond & bc);

/*! The boundary condition of the type (BoundaryCond::condition_t) in force at the interface at the
	model's current time, or nullptr.
*/
const VALLORN::BoundaryCond * activeInterfaceBoundaryCond(const VALLORN::Interface & iface, int type);
/*! As activeInterfaceBoundaryCond() for the side's assigned interface; nullptr without interface. */
const VALLORN::BoundaryCond * activeBoundaryCond(const SideData & side, int type);
/*! The field condition of the type (FieldCond::condition_t) in force among the element's field
	conditions at the model's current time, or nullptr.
*/
const VALLORN::FieldCond * activeFieldCond(const ElementData & elem, int type);

/*! Inclination (rad) up to which the standard rain model gives a surface the horizontal rain
	(45 degrees); steeper surfaces take wind-driven rain.
*/
constexpr double STANDARD_RAIN_MODEL_HORIZONTAL_INCLINATION = 3.141592653589793 * 45 / 180;

/*! Rain flux density normal to the interface surface in kg/m2s for a rain boundary condition of kind
	ImposedFlux, StandardRainModel or ASHRAE160RainModel (current climate values, interface orientation
	and inclination in rad). Throws "Unsupported rain model kind '%1'." ("[rainLoadNormal]") for
	other kinds.
*/
double rainLoadNormal(const VALLORN::Interface & iface, const VALLORN::BoundaryCond & bc);
/*! As rainLoadNormal(iface, bc) with the side's assigned interface (which must exist). */
double rainLoadNormal(const SideData & side, const VALLORN::BoundaryCond & bc);

/*! Overfilling limit of a moisture flux g (kg/m2s, positive into the construction) across a boundary
	side: with the project flag PreventOverfilling and g > 0 the flux is scaled by
	KOR::smoothStep(THETA_EFF - thetaL, 1e-4) of the side's element; when the factor is below 1 and the
	console verbosity is at least 4 the master thread warns with msg (%1 thetaL, %2 THETA_EFF) and
	funcId. Returns g unchanged otherwise. Allocates nothing unless it warns.
*/
double boundaryOverfillingLimit(double g, const SideData & side, unsigned int liquidContentSlot,
								const char * msg, const char * funcId);

/*! Anisotropic evaluators: component i (grid direction 0 x, 1 y, 2 z) of the element's direction
	matrix applied to the material function's values along U, V, W (by the material's direction kind:
	0 and 3 the U function for all, 1 U and V with U for W, 2 all three, other kinds zeros).
	Errors of the material functions pass through. Allocate nothing.
*/
/*! Liquid conductivity Kl in s at liquid content thetaL (m3/m3). */
double anisotropicKl(const MM::Material & mat, const ElementData & elem, int i, double thetaL);
/*! Vapour permeability Kv in s at liquid content thetaL and relative humidity rh (0..1). */
double anisotropicKv(const MM::Material & mat, const ElementData & elem, int i, double thetaL, double rh);
/*! Kirchhoff potential of the liquid flux in kg/ms at liquid content thetaL. */
double anisotropicKirchhoffPotential(const MM::Material & mat, const ElementData & elem, int i, double thetaL);
/*! Thermal conductivity in W/mK at liquid content thetaL, temperature T (K) and ice content thetaIce. */
double anisotropicLambda(const MM::Material & mat, const ElementData & elem, int i, double thetaL, double T,
						 double thetaIce);
/*! Air permeability Kg in s at liquid content thetaL. */
double anisotropicKg(const MM::Material & mat, const ElementData & elem, int i, double thetaL);
/*! Thermal expansion coefficient from ALPHA, ALPHA_V, ALPHA_W, each in its own input/output unit and
	0 when absent, arranged by the direction kind; 0 when the mean of the arranged vector lies within
	[-1e-10, 1e-10]. A failing unit conversion throws as KOR::Parameter::get_value.
*/
double anisotropicAlpha(const MM::Material & mat, const ElementData & elem, int i);

/*! The material of the side's element: that of elementLeft, else of elementRight (nullptr when none). */
const MM::Material * sideMaterial(const SideData & side);

/*! True when the material exists and has the flag (MM::MaterialIdentification::Flags). */
bool materialHasFlag(const MM::Material * mat, int flag);

/*! Stores a flux g that is positive into the construction as a value positive in the positive
	coordinate direction: -g when the side has an elementLeft, else g.
*/
double directionSignedFlux(const SideData & side, double g);

/*! The side's boundary element: elementLeft, else elementRight (nullptr when neither exists). */
const ElementData * boundaryElement(const SideData & side);

/*! True when a direction-signed flux x (positive in the positive coordinate direction) enters the
	construction: x < 0 at a side with elementLeft (upper boundary), x > 0 without (lower boundary).
*/
bool entersConstruction(const SideData & side, double x);

/*! The boundary conditions of the type (BoundaryCond::condition_t) at the side's interface, in list
	order; an empty list for a side without interface.
*/
const std::vector<const VALLORN::BoundaryCond *> & sideBoundaryConds(const SideData & side, int type);

/*! Current value (base unit) of the condition's climate reference of the type (ClimateCond::condition_t);
	0 when the condition has no such reference (set-up requires the references a module reads).
	Inline: the boundary modules read a few values per side and evaluation.
*/
inline double currentClimateValue(const VALLORN::BoundaryCond & bc, int climateType) {
	const VALLORN::ClimateCond * c = bc.m_climateConds[climateType];
	return c == nullptr ? 0.0 : c->m_currentValue;
}

/*! Requires the climate references of the ambient vapour state: VaporPressure with the flag
	UseVaporPressure, else Temperature and then RelativeHumidity. Throws the invalid-reference error.
*/
void requireVaporClimateReferences(const char * funcId, const VALLORN::BoundaryCond & bc);

/*! Ambient vapour pressure in Pa: the VaporPressure reference with UseVaporPressure, else the
	saturation pressure of the Temperature reference times the RelativeHumidity reference (fraction).
*/
double ambientVaporPressure(const VALLORN::BoundaryCond & bc);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_BCFluxRoutinesH
