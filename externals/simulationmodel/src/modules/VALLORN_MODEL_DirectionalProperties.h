/*	Direction-dependent material properties of an element.

	Anisotropic materials give their transport properties in the material
	directions U, V and W. How many are given is the material's direction mode:
	0 and 3 isotropic (U for all), 1 U and V (V stands for the second direction
	only, U for the others), 2 U, V and W; any other mode gives zeros. The three
	values are turned into the simulation directions x, y, z by the element's
	direction matrix, and the component of the requested direction is returned.

	All functions are pure, allocate nothing and may run in parallel threads;
	errors of the material functions pass through.
*/
#ifndef VALLORN_MODEL_DirectionalPropertiesH
#define VALLORN_MODEL_DirectionalPropertiesH

namespace MM {
	class Material;
}

namespace VALLORN_MODEL {

class ElementData;

/*! Arranges (u, v, w) by the direction mode: modes 0 and 3 (u, u, u), 1 (u, v, u), 2 (u, v, w),
	other modes zeros; then rotates them with the element's direction matrix into out (x, y, z).
*/
void rotateMaterialDirections(int directionMode, const ElementData & elem, double u, double v, double w,
							  double out[3]);

/*! Thermal conductivity in W/mK of the element in simulation direction 0/1/2 from the U, V, W
	thermal transport functions at liquid content thetaL (m3/m3), temperature T (K), ice content.
*/
double directionalThermalConductivity(const MM::Material & mat, const ElementData & elem, int direction,
									  double thetaL, double T, double thetaIce);

/*! Thermal expansion coefficient (ALPHA, ALPHA_V, ALPHA_W, each in its own unit, 0 when not given)
	in simulation direction 0/1/2; 0 when the mean of the three lies within +-1e-10.
*/
double directionalThermalExpansionCoefficient(const MM::Material & mat, const ElementData & elem, int direction);

/*! Kirchhoff potential of the liquid flux in direction 0/1/2 at liquid content thetaL (the U section's
	function stands in where the material has fewer sections).
*/
double directionalKirchhoffPotential(const MM::Material & mat, const ElementData & elem, int direction,
									 double thetaL);

/*! Liquid conductivity Kl in s in direction 0/1/2 at liquid content thetaL. */
double directionalLiquidConductivity(const MM::Material & mat, const ElementData & elem, int direction,
									 double thetaL);

/*! Vapour permeability Kv in s in direction 0/1/2 at liquid content thetaL and relative humidity RH. */
double directionalVaporPermeability(const MM::Material & mat, const ElementData & elem, int direction,
									double thetaL, double RH);

/*! Air permeability Kg in s in direction 0/1/2 at liquid content thetaL. */
double directionalAirPermeability(const MM::Material & mat, const ElementData & elem, int direction,
								  double thetaL);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_DirectionalPropertiesH
