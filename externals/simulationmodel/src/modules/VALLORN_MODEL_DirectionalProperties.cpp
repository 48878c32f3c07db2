/*
 * Evaluates a material property for the directions U, V and W and returns its component along one
 * simulation axis. Each property function collects u, v and w and passes them to pick(), which has
 * rotateMaterialDirections() arrange and rotate them. The mode tests in front of the V and W reads
 * must agree with the switch there: a section is read only in a mode that uses its value. Nothing
 * is kept between calls.
 */
#include "VALLORN_MODEL_DirectionalProperties.h"

#include <KORMK_Matrix3x3.h>

#include <MM_Material.h>

#include "VALLORN_MODEL_ElementData.h"

namespace VALLORN_MODEL {

void rotateMaterialDirections(int directionMode, const ElementData & elem, double u, double v, double w,
							  double out[3])
{
	// The zeros are what an unknown mode passes on to the multiplication, so its result is zero in
	// all three directions.
	double matDir[3] = { 0, 0, 0 };
	switch (directionMode) {
		case 0 :
		case 3 : matDir[0] = u; matDir[1] = u; matDir[2] = u; break;
		// For example, u = 2 and v = 5 give (2, 5, 2); a direction matrix that swaps the first two
		// axes turns this into (5, 2, 2).
		case 1 : matDir[0] = u; matDir[1] = v; matDir[2] = u; break;
		case 2 : matDir[0] = u; matDir[1] = v; matDir[2] = w; break;
		default : break;
	}
	KORMK::Matrix3x3::multiply(elem.directionMatrix, matDir, out);
}


namespace {

/*! Index of the function section for material direction d (0 U, 1 V, 2 W): sections the material
	does not have fall back to U.
*/
inline unsigned int section(const MM::Material & mat, unsigned int d) {
	// Mode 1 has no W section, so d = 2 falls back to U here. In mode 2 d is returned unchecked
	// and must be 0, 1 or 2.
	if (mat.m_directions == 1)
		return d == 1 ? 1 : 0;
	if (mat.m_directions == 2)
		return d;
	return 0;
}

inline double pick(const MM::Material & mat, const ElementData & elem, int direction, double u, double v, double w) {
	double out[3];
	rotateMaterialDirections(mat.m_directions, elem, u, v, w, out);
	// direction indexes the array without a check, so callers must pass 0, 1 or 2.
	return out[direction];
}

} // namespace


double directionalThermalConductivity(const MM::Material & mat, const ElementData & elem, int direction,
									  double thetaL, double T, double thetaIce)
{
	const double u = mat.m_thermalTransport[0].lambdaTabulated(thetaL, T, thetaIce);
	// In the modes without a V section the value of U is reused, which saves a second evaluation
	// and avoids indexing a section the material may lack. The W line below does the same, but for
	// every mode except 2.
	const double v = (mat.m_directions == 1 || mat.m_directions == 2) ? mat.m_thermalTransport[1].lambdaTabulated(thetaL, T, thetaIce) : u;
	const double w = (mat.m_directions == 2) ? mat.m_thermalTransport[2].lambdaTabulated(thetaL, T, thetaIce) : u;
	return pick(mat, elem, direction, u, v, w);
}


double directionalThermalExpansionCoefficient(const MM::Material & mat, const ElementData & elem, int direction) {
	const KOR::Parameter & pu = mat.m_paraMechanical[MM::Material::MP_ALPHA];
	const KOR::Parameter & pv = mat.m_paraMechanical[MM::Material::MP_ALPHA_V];
	const KOR::Parameter & pw = mat.m_paraMechanical[MM::Material::MP_ALPHA_W];
	// An empty name marks a coefficient that is not given. It counts as 0 here and does not take
	// over the value of U, unlike the missing sections of the transport properties.
	const double u = pu.m_name.empty() ? 0.0 : pu.valueInIOUnit();
	const double v = pv.m_name.empty() ? 0.0 : pv.valueInIOUnit();
	const double w = pw.m_name.empty() ? 0.0 : pw.valueInIOUnit();
	// The mean covers all three coefficients whatever the mode. With only u = 6e-6 given it is
	// 2e-6, so the test lets it pass and an isotropic material goes on with (u, u, u); with u =
	// 2.4e-10 it is 0.8e-10 and the result is 0.
	const double mean = (u + v + w) / 3.0;
	if (mean >= -1e-10 && mean <= 1e-10)
		return 0.0;
	return pick(mat, elem, direction, u, v, w);
}


double directionalKirchhoffPotential(const MM::Material & mat, const ElementData & elem, int direction,
									 double thetaL)
{
	const double u = mat.m_moistureTransport[section(mat, 0)].kirchhoffPotentialTabulated(thetaL);
	// section() is asked for V and W only in modes that have them, so it yields 1 and 2 here, the
	// same indices the other transport properties use directly.
	const double v = (mat.m_directions == 1 || mat.m_directions == 2) ? mat.m_moistureTransport[section(mat, 1)].kirchhoffPotentialTabulated(thetaL) : u;
	const double w = (mat.m_directions == 2) ? mat.m_moistureTransport[section(mat, 2)].kirchhoffPotentialTabulated(thetaL) : u;
	return pick(mat, elem, direction, u, v, w);
}


double directionalLiquidConductivity(const MM::Material & mat, const ElementData & elem, int direction,
									 double thetaL)
{
	const double u = mat.m_moistureTransport[0].KlTabulated(thetaL);
	const double v = (mat.m_directions == 1 || mat.m_directions == 2) ? mat.m_moistureTransport[1].KlTabulated(thetaL) : u;
	const double w = (mat.m_directions == 2) ? mat.m_moistureTransport[2].KlTabulated(thetaL) : u;
	return pick(mat, elem, direction, u, v, w);
}


double directionalVaporPermeability(const MM::Material & mat, const ElementData & elem, int direction,
									double thetaL, double RH)
{
	const double u = mat.m_moistureTransport[0].KvTabulated(thetaL, RH);
	const double v = (mat.m_directions == 1 || mat.m_directions == 2) ? mat.m_moistureTransport[1].KvTabulated(thetaL, RH) : u;
	const double w = (mat.m_directions == 2) ? mat.m_moistureTransport[2].KvTabulated(thetaL, RH) : u;
	return pick(mat, elem, direction, u, v, w);
}


double directionalAirPermeability(const MM::Material & mat, const ElementData & elem, int direction,
								  double thetaL)
{
	// Kg() is called directly, whereas the other transport properties above read their Tabulated
	// variants.
	const double u = mat.m_airTransport[0].Kg(thetaL);
	const double v = (mat.m_directions == 1 || mat.m_directions == 2) ? mat.m_airTransport[1].Kg(thetaL) : u;
	const double w = (mat.m_directions == 2) ? mat.m_airTransport[2].Kg(thetaL) : u;
	return pick(mat, elem, direction, u, v, w);
}

} // namespace VALLORN_MODEL
