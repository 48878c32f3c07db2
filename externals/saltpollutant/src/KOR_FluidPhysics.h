/*	Water and water-glycol heat carriers.
	A heat carrier that flows through pipes embedded in a construction is plain
	water or a mixture of water with ethylene or propylene glycol. Its density,
	viscosity, conductivity and heat capacity are tabulated over temperature for
	the glycol fractions 0, 0.1, ..., 0.6; a lookup interpolates in temperature
	within a row and linearly in the fraction between two rows.
	A fluid is built once while a module is prepared and copied by value into it;
	the lookups only read the constant tables, allocate nothing and may run from
	several threads on the same fluid. No operation throws after construction.
*/
#ifndef KOR_FluidPhysicsH
#define KOR_FluidPhysicsH

#include <vector>

#include <KOR_LinearSpline.h>

namespace KOR {

/*! One property of one glycol kind: a spline over temperature (°C) per tabulated
	glycol fraction. Each spline interpolates linearly and continues with its end
	values beyond its points.
*/
class FluidPropertyTable {
public:
	/*! Replaces the fractions and appends one spline per (temperatures, values) pair,
		built with KOR::LinearSpline::setValues (whose KOR::Exception passes for bad data).
		\param concentrations Tabulated glycol fractions, ascending.
		\param curves One pair of temperature list (°C) and value list per fraction.
	*/
	void set(const std::vector<double> & concentrations,
			 const std::vector<std::pair<std::vector<double>, std::vector<double> > > & curves);

	/*! The property at glycol fraction c and temperature T (°C).
		A fraction within 1e-10 of a tabulated one uses that row; below the first row
		(or without rows) the first row, above the last row the last row; between two
		rows the linear interpolation of the two row values at T. Allocates nothing.
		Precondition: at least one row was set.
	*/
	double value(double c, double T) const;

	/*! Tabulated glycol fractions, ascending. */
	std::vector<double>				concentrations;
	/*! One spline per fraction: property over temperature in °C. */
	std::vector<KOR::LinearSpline>	splines;
};


/*! Temperature-dependent properties of water or a water-glycol mixture.
	A value type: copies are complete and independent.
*/
class FluidPhysics {
public:
	/*! Table sets (values of glycolKind). */
	enum GlycolKind {
		GK_ETHYLENE_GLYCOL	= 0,	///< Water and ethylene glycol.
		GK_PROPYLENE_GLYCOL	= 1		///< Water and propylene glycol.
	};

	/*! Builds the two freezing curves and the ten property tables and keeps the
		fluid's glycol fraction and table set.
		\param concentration Glycol fraction (0 = water, tabulated up to 0.6; fractions
			outside [0, 0.6] behave like the nearest end row).
		\param glycolKind GK_ETHYLENE_GLYCOL or GK_PROPYLENE_GLYCOL.
		Throws KOR::Exception "Invalid glycol kind %1 (must be 0 or 1)."
		("[FluidPhysics::FluidPhysics]") for any other kind, so that a wrong mapping
		of a project's kind cannot silently pick a table set.
	*/
	FluidPhysics(double concentration, int glycolKind);

	/*! Density in kg/m3 at the temperature T in °C. */
	double density(double T) const;
	/*! Specific heat capacity in J/(kg K) at T in °C. */
	double heatCapacity(double T) const;
	/*! Kinematic viscosity in m2/s at T in °C. */
	double kinematicViscosity(double T) const;
	/*! Dynamic viscosity in Pa s at T in °C. */
	double dynamicViscosity(double T) const;
	/*! Thermal conductivity in W/(m K) at T in °C. */
	double thermalConductivity(double T) const;
	/*! Prandtl number: dynamic viscosity * heat capacity / conductivity, all at T in °C. */
	double prandtlNumber(double T) const;

	/*! Glycol fraction of the mixture (0 = water). */
	double				concentration;
	/*! Table set: GK_ETHYLENE_GLYCOL or GK_PROPYLENE_GLYCOL. */
	int					glycolKind;
	/*! Freezing temperature (°C) over glycol fraction, one per table set (kept, not evaluated). */
	KOR::LinearSpline	freezingCurves[2];
	/*! Density in kg/m3, one table per table set. */
	FluidPropertyTable	densityTables[2];
	/*! Dynamic viscosity in Pa s. */
	FluidPropertyTable	dynamicViscosityTables[2];
	/*! Kinematic viscosity in m2/s. */
	FluidPropertyTable	kinematicViscosityTables[2];
	/*! Thermal conductivity in W/(m K). */
	FluidPropertyTable	thermalConductivityTables[2];
	/*! Specific heat capacity in J/(kg K). */
	FluidPropertyTable	heatCapacityTables[2];
};

/*! The heat carrier of the boundary-flux and source modules that carry fluids. */
typedef FluidPhysics HeatCarrierFluid;

} // namespace KOR

#endif // KOR_FluidPhysicsH
