/*	Tests of the water and water-glycol heat carriers: tabulated points of
	published property tables, interpolation in temperature and fraction, the
	constant continuation beyond the tables and the Prandtl number.
*/
#include <gtest/gtest.h>

#include <string>

#include <KOR_FluidPhysics.h>

#include <VallornTestSupport.h>

namespace {

enum Property { DENSITY, HEAT_CAPACITY, KINEMATIC_VISCOSITY, CONDUCTIVITY, PRANDTL };

double property(const KOR::FluidPhysics & f, Property p, double T) {
	switch (p) {
		case DENSITY				: return f.density(T);
		case HEAT_CAPACITY			: return f.heatCapacity(T);
		case KINEMATIC_VISCOSITY	: return f.kinematicViscosity(T);
		case CONDUCTIVITY			: return f.thermalConductivity(T);
		case PRANDTL				: return f.prandtlNumber(T);
	}
	return 0;
}

struct FluidCase {
	const char *	name;
	double			fraction;
	int				kind;
	Property		property;
	double			T;			// °C
	double			expected;
	double			relTol;
};

std::ostream & operator<<(std::ostream & out, const FluidCase & c) { return out << c.name; }

class FluidPropertyValues : public ::testing::TestWithParam<FluidCase> {};

TEST_P(FluidPropertyValues, MatchesPublishedValue) {
	const FluidCase & c = GetParam();
	KOR::FluidPhysics fluid(c.fraction, c.kind);
	EXPECT_NEAR(property(fluid, c.property, c.T), c.expected, c.relTol * c.expected);
}

// Independent values: water after the IAPWS-based steam tables (density 998.21 kg/m3,
// kinematic viscosity 1.003e-6 m2/s and conductivity 0.598 W/(m K) at 20 °C; density
// maximum 1000 kg/m3 at 4 °C), and the glycol-mixture tables of the manufacturers;
// interpolated cases computed by hand from the neighbouring table points.
const FluidCase FLUID_CASES[] = {
	{ "WaterDensityAt4C",				0.0, 0, DENSITY,				4,		1000,		1e-12 },
	{ "WaterDensityAt20C",				0.0, 0, DENSITY,				20,		998.21,		1e-12 },
	{ "WaterDensityBetweenPoints",		0.0, 0, DENSITY,				21,		(998.21 + 997.77) / 2, 1e-12 },
	{ "WaterHeatCapacityAt4C",			0.0, 0, HEAT_CAPACITY,			4,		4207,		1e-12 },
	{ "WaterHeatCapacityPropyleneSet",	0.0, 1, HEAT_CAPACITY,			4,		4207,		1e-12 },
	{ "WaterViscosityAt20C",			0.0, 0, KINEMATIC_VISCOSITY,	20,		1.003e-6,	1e-12 },
	{ "WaterConductivityAt20C",			0.0, 0, CONDUCTIVITY,			20,		0.59801,	1e-12 },
	{ "WaterConductivityAt60C",			0.0, 0, CONDUCTIVITY,			60,		0.65102,	1e-12 },
	{ "WaterPrandtlAt20C",				0.0, 0, PRANDTL,				20,		0.0010016 * 4185 / 0.59801, 1e-12 },
	{ "WaterBelowTableIsConstant",		0.0, 0, DENSITY,				-5,		999.84,		1e-12 },
	{ "WaterAboveTableIsConstant",		0.0, 0, DENSITY,				120,	961.89,		1e-12 },
	{ "Ethylene30At4C",					0.3, 0, DENSITY,				4,		1051,		1e-12 },
	{ "Ethylene30At40CIsLastPoint",		0.3, 0, DENSITY,				40,		1044,		1e-12 },
	{ "Ethylene25HalfwayBetweenRows",	0.25, 0, DENSITY,				0,		(1036 + (1054 + (1051 - 1054) * 1.0 / 5)) / 2, 1e-12 },
	{ "Ethylene55HalfwayBetweenRows",	0.55, 0, HEAT_CAPACITY,			0,		(3280 + 3080) / 2.0, 1e-12 },
	{ "Ethylene70IsRow60",				0.7, 0, HEAT_CAPACITY,			0,		3080,		1e-12 },
	{ "NegativeFractionIsWater",		-0.1, 0, DENSITY,				4,		1000,		1e-12 },
	{ "FractionWithinToleranceUsesRow",	0.1 + 5e-11, 0, DENSITY,		-3,		1019,		1e-12 },
	{ "Propylene40ConductivityAt0C",	0.4, 1, CONDUCTIVITY,			0,		0.415,		1e-12 },
	{ "Propylene20ViscosityAtMinus6C",	0.2, 1, KINEMATIC_VISCOSITY,	-6,		6.37e-6,	1e-12 },
	{ "Propylene60PrandtlAt20C",		0.6, 1, PRANDTL,				20,		0.00881 * 3380 / 0.344, 1e-12 },
	{ "Ethylene10ConductivityAt0C",		0.1, 0, CONDUCTIVITY,			0,		(0.557 + 0.559) / 2, 1e-12 },
};

INSTANTIATE_TEST_SUITE_P(Fluids, FluidPropertyValues, ::testing::ValuesIn(FLUID_CASES),
	[](const ::testing::TestParamInfo<FluidCase> & info) { return std::string(info.param.name); });


TEST(FluidPhysics, GlycolKindsDifferAndCopiesAreIndependent) {
	KOR::FluidPhysics eg(0.4, KOR::FluidPhysics::GK_ETHYLENE_GLYCOL);
	KOR::FluidPhysics pg(0.4, KOR::FluidPhysics::GK_PROPYLENE_GLYCOL);
	EXPECT_DOUBLE_EQ(eg.density(0), 1070);
	EXPECT_DOUBLE_EQ(pg.density(0), 1049);
	KOR::FluidPhysics copy = eg;
	eg.densityTables[0].splines.clear();
	eg.densityTables[0].concentrations.clear();
	EXPECT_DOUBLE_EQ(copy.density(0), 1070);
	// every table and both freezing curves exist whatever kind was chosen
	EXPECT_EQ(pg.heatCapacityTables[0].splines.size(), 7u);
	EXPECT_DOUBLE_EQ(pg.freezingCurves[0].value(0.3), -16);
	EXPECT_DOUBLE_EQ(pg.freezingCurves[1].value(0.3), -12);
}


TEST(FluidPhysics, UnknownGlycolKindIsRefused) {
	VallornTest::expectKORException([]() { KOR::FluidPhysics f(0.2, 2); },
		"Invalid glycol kind 2 (must be 0 or 1).", "[FluidPhysics::FluidPhysics]");
	VallornTest::expectKORException([]() { KOR::FluidPhysics f(0.0, -1); },
		"Invalid glycol kind -1 (must be 0 or 1).", "[FluidPhysics::FluidPhysics]");
}

} // namespace
