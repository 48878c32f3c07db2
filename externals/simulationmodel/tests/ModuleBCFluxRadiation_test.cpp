// Long-wave and short-wave radiation boundary fluxes: the kinds against hand-computed values (view
// factors by inclination, surface emission, imposed and modelled solar radiation at solar noon),
// direction signs at lower and upper boundaries, set-up errors and the declared quantities.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <ZELM_SolarRadiationModel.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_ModuleBCFluxLongWaveRadiation.h"
#include "VALLORN_MODEL_ModuleBCFluxShortWaveRadiation.h"
#include "VALLORN_MODEL_ModuleRegistry.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
typedef ZELM::ClimateDataLoader CDL;

namespace {

// Where the set-up errors are expected to come from. Each prepareThrows() helper passes its own
// identifier along with the message, so an equal text raised elsewhere would not do.
const char * const LW_PREPARE_ID = "[ModuleBCFluxLongWaveRadiation::prepareCalculations]";
const char * const SW_PREPARE_ID = "[ModuleBCFluxShortWaveRadiation::prepareCalculations]";

// Stefan-Boltzmann constant in W/m2K4. The digits matter: 5.670374e-8 would shift the emission at
// 293.15 K by about 0.025 W/m2, far beyond the tolerance of 1e-9.
const double SIGMA = 5.67e-8;
const double PI = 3.14159265358979323846;
const double DEG = PI / 180;

/*! Surface emission epsilon sigma T^4. */
double emission(double epsilon, double T) { return epsilon * SIGMA * T*T*T*T; }

/*! Row of three elements with both boundary sides; the lower one's surface element is at 293.15 K,
	the upper one's at 263.15 K.
*/
class RadiationTestBase : public ::testing::Test {
protected:
	// SetUp() of both fixtures calls this first, because resolveQuantityIndices() throws for
	// quantities that have not been declared.
	void build() {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature"});
		model.declare(KOR::Quantity::QT_BCFLUX, {"FluxLongWaveRadiation", "FluxShortWaveRadiationDirect",
			"FluxShortWaveRadiationDiffuse", "FluxShortWaveRadiationGlobal"});
		mat = &model.addMaterial();
		model.buildWithBoundaries({0.1, 0.2, 0.05}, {mat, mat, mat});
		// Three different temperatures, so that a flux computed from the wrong element gives a
		// visibly wrong number.
		model.state(0, "Temperature") = 293.15;
		model.state(1, "Temperature") = 280.15;
		model.state(2, "Temperature") = 263.15;
		// Both boundaries start as a vertical wall facing south: orientation runs clockwise from
		// north (PI is south), inclination is measured from the horizontal. The name turns up in
		// the expected error texts.
		for (VALLORN::Interface * iface : {&model.lowerInterface, &model.upperInterface}) {
			iface->m_name = "Facade";
			iface->m_para[VALLORN::Interface::P_Orientation].set("Orientation", PI);
			iface->m_para[VALLORN::Interface::P_Inclination].set("Inclination", PI / 2);
		}
	}
	// Can be called between two updates without a new prepareCalculations(), since the tests
	// expect the next updateFlux() to follow the new angle.
	void setInclination(double b) {
		model.lowerInterface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", b);
		model.upperInterface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", b);
	}
	double bcflux(unsigned int s, const char * name) { return model.bcflux(s, name); }

	BCFluxTestModel model;
	MM::Material * mat = nullptr;
};


// Both boundaries share one condition, so a change to bc acts on both sides. Sky (280), ground
// (360) and imposed flux (310) differ, which lets a result tell which source was used. The imposed
// flux is linked from the start although the default kind does not need it, so a test only has to
// switch m_kind.
class LongWaveRadiationTest : public RadiationTestBase {
protected:
	void SetUp() override {
		build();
		bc.m_name = "Outside LW";
		bc.m_type = BC::C_LongWaveRadiation;
		bc.m_kind = BC::K_LongWaveComponents;
		bc.m_para[BC::P_SurfaceEmissionCoefficient].set("SurfaceEmissionCoefficient", 0.9);
		BCFluxTestModel::link(bc, sky, CC::C_LWRadiationSkyEmission, 280);
		BCFluxTestModel::link(bc, ground, CC::C_LWRadiationGroundEmission, 360);
		BCFluxTestModel::link(bc, imposed, CC::C_LWRadiationFlux, 310);
		model.lowerInterface.m_boundaryConditions[BC::C_LongWaveRadiation] = {&bc};
		model.upperInterface.m_boundaryConditions[BC::C_LongWaveRadiation] = {&bc};
		module.resolveQuantityIndices();
	}
	void update() {
		module.updateFlux(model.lowerSide);
		module.updateFlux(model.upperSide);
	}
	// Fluxes count positive in +x: at the lower boundary a positive value heats the construction,
	// at the upper boundary a positive value cools it.
	double lower() { return bcflux(model.lowerSide, "FluxLongWaveRadiation"); }
	double upper() { return bcflux(model.upperSide, "FluxLongWaveRadiation"); }
	// Checks the lower side only, so an error case has to be set up at the lower interface or in a
	// condition it lists.
	void prepareThrows(const char * msg) {
		VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); }, msg, LW_PREPARE_ID);
	}

	// The interfaces hold the address of bc, and bc those of the climate conditions. They are
	// fixture members so that they outlive SetUp().
	BC bc;
	CC sky, ground, imposed;
	ModuleBCFluxLongWaveRadiation module;
};


// Starts with the imposed flux, which works without a solar radiation model. Tests of
// K_StandardRadiationModel switch the kind, put their own model into m_solarRadiationModel and set
// the surface ids of the interfaces.
class ShortWaveRadiationTest : public RadiationTestBase {
protected:
	void SetUp() override {
		build();
		bc.m_name = "Outside SW";
		bc.m_type = BC::C_ShortWaveRadiation;
		bc.m_kind = BC::K_ImposedFlux;
		bc.m_para[BC::P_SurfaceAbsorptionCoefficient].set("SurfaceAbsorptionCoefficient", 0.6);
		BCFluxTestModel::link(bc, imposed, CC::C_SWRadiationImposed, 450);
		model.lowerInterface.m_boundaryConditions[BC::C_ShortWaveRadiation] = {&bc};
		model.upperInterface.m_boundaryConditions[BC::C_ShortWaveRadiation] = {&bc};
		module.resolveQuantityIndices();
	}
	void update() {
		module.updateFlux(model.lowerSide);
		module.updateFlux(model.upperSide);
	}
	struct Values { double direct, diffuse, global; };
	Values values(unsigned int s) {
		return Values{bcflux(s, "FluxShortWaveRadiationDirect"), bcflux(s, "FluxShortWaveRadiationDiffuse"),
					  bcflux(s, "FluxShortWaveRadiationGlobal")};
	}
	// Also ties the global flux to the sum of the two parts. A tolerance of 0 demands exact zeros.
	void expectValues(unsigned int s, double direct, double diffuse, double tol = 1e-9) {
		const Values v = values(s);
		EXPECT_NEAR(v.direct, direct, tol);
		EXPECT_NEAR(v.diffuse, diffuse, tol);
		EXPECT_NEAR(v.global, direct + diffuse, tol);
	}
	/*! Location data of constant values for the whole year: direct normal I, diffuse horizontal D
		(both W/m2), the other seven quantities plausible constants.
	*/
	static void fillLocation(CDL & loader, double I, double D) {
		const double values[CDL::NUM_CQ] = {10, 60, I, D, 180, 3, 300, 101325, 0.5};
		for (unsigned int q = 0; q < CDL::NUM_CQ; ++q)
			loader.m_data[q].assign(CDL::HOURS_PER_YEAR, values[q]);
		// The series were written directly into m_data, so the flags that tell whether a quantity
		// holds data have to be brought up to date by hand.
		loader.updateQuantityFlags();
	}
	void prepareThrows(const char * msg) {
		VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); }, msg, SW_PREPARE_ID);
	}

	BC bc;
	CC imposed;
	ModuleBCFluxShortWaveRadiation module;
};

} // namespace


// *** Long-wave radiation ***

TEST_F(LongWaveRadiationTest, ImposedFluxAgainstHandValues) {
	bc.m_kind = BC::K_ImposedFlux;
	update();
	// absorbed part of the imposed flux minus the surface emission; the inclination plays no part
	EXPECT_NEAR(lower(), 0.9*310 - emission(0.9, 293.15), 1e-9);
	// The colder upper element gains heat: 279 W/m2 absorbed minus about 244.7 emitted leaves 34.3
	// into the construction, which is against +x and therefore stored as -34.3. The lower side
	// loses 97.9 net, as 279 - 376.9.
	EXPECT_NEAR(upper(), -(0.9*310 - emission(0.9, 263.15)), 1e-9);
	setInclination(0.3);
	update();
	EXPECT_NEAR(lower(), 0.9*310 - emission(0.9, 293.15), 1e-9);

	// without incoming radiation the surface only loses its emission
	imposed.m_currentValue = 0;
	update();
	EXPECT_NEAR(lower(), -emission(0.9, 293.15), 1e-9);
	// The fourth power is written out as a number here, so that a mistake in the helper emission()
	// could not cancel out of the comparison.
	EXPECT_NEAR(lower(), -0.9*5.67e-8*7385154648.771, 1e-6);	// 293.15^4 K^4: about -376.9 W/m2
	EXPECT_NEAR(upper(), emission(0.9, 263.15), 1e-9);		// heat leaves the upper element in +x
}


// Sky and ground are balanced separately: each weight applies to the absorbed radiation and to the
// surface emission alike. Leaving out the ground therefore drops its share of the emission too,
// not just its incoming radiation.
TEST_F(LongWaveRadiationTest, SkyAndGroundWeightedByInclination) {
	// the sky view factor of a surface tilted by b is cos^2(b/2), the ground's sin^2(b/2)
	struct Case { double b; bool ground; double skyWeight; double groundWeight; };
	// At inclination 0 the flag must make no difference, because the ground has no weight there.
	// At PI/2 and PI/3 it does.
	const Case cases[] = {
		{0,			true,	1.0,	0.0},	// horizontal roof: sky only
		{0,			false,	1.0,	0.0},
		{PI/2,		true,	0.5,	0.5},	// vertical wall: half and half
		{PI/2,		false,	0.5,	0.0},	// ...and without ground only half the emission counts
		{PI/3,		true,	0.75,	0.25},	// 60 degrees: cos^2(30) = 3/4
		{PI/3,		false,	0.75,	0.0},
		{PI,		true,	0.0,	1.0},	// facing down: ground only
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "inclination " << c.b << " ground " << c.ground);
		setInclination(c.b);
		// Set in each pass, also when false, because bc keeps the value of the previous case.
		bc.m_flag[BC::F_IncludeGround].set("IncludeGround", c.ground);
		update();
		// For 60 degrees with ground: 0.75*(252 - 376.9) + 0.25*(324 - 376.9) is about -106.9 W/m2
		// at the lower side.
		const double qLower = c.skyWeight*(0.9*280 - emission(0.9, 293.15))
							+ c.groundWeight*(0.9*360 - emission(0.9, 293.15));
		const double qUpper = c.skyWeight*(0.9*280 - emission(0.9, 263.15))
							+ c.groundWeight*(0.9*360 - emission(0.9, 263.15));
		EXPECT_NEAR(lower(), qLower, 1e-9);
		EXPECT_NEAR(upper(), -qUpper, 1e-9);
	}
}


// The flag is given here, but with the value false. It has to count by its value and not by its
// mere presence.
TEST_F(LongWaveRadiationTest, IncludeGroundFlagGivenFalseIsOff) {
	setInclination(PI/2);
	bc.m_flag[BC::F_IncludeGround].set("IncludeGround", false);
	update();
	// Half of 252 - 376.9, about -62.4 W/m2.
	EXPECT_NEAR(lower(), 0.5*(0.9*280 - emission(0.9, 293.15)), 1e-9);
	// a ground reference without the flag neither needs to exist nor is it read
	bc.m_climateConds[CC::C_LWRadiationGroundEmission] = nullptr;
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	update();
	EXPECT_NEAR(lower(), 0.5*(0.9*280 - emission(0.9, 293.15)), 1e-9);
}


TEST_F(LongWaveRadiationTest, ZeroEmissionAndNothingInForceGiveZero) {
	// Filled with 7 beforehand, so that the zeros expected below must be written by updateFlux()
	// and cannot be left over from the allocation.
	model.sideFluxes[model.lowerSide].assign(model.sideFluxes[model.lowerSide].size(), 7.0);
	model.sideFluxes[model.upperSide].assign(model.sideFluxes[model.upperSide].size(), 7.0);
	// The coefficient scales absorption and emission alike, so with 0 the incoming radiation has
	// no effect either.
	bc.m_para[BC::P_SurfaceEmissionCoefficient].set("SurfaceEmissionCoefficient", 0);
	for (BC::kind_t kind : {BC::K_ImposedFlux, BC::K_LongWaveComponents}) {
		bc.m_kind = kind;
		update();
		EXPECT_EQ(lower(), 0.0);
		EXPECT_EQ(upper(), 0.0);
	}

	bc.m_para[BC::P_SurfaceEmissionCoefficient].set("SurfaceEmissionCoefficient", 0.9);
	update();
	// Makes sure that there is a flux again; otherwise the zeros after switching off could simply
	// be the earlier ones.
	EXPECT_NE(lower(), 0.0);
	VALLORN::Schedule off;
	// A disabled schedule takes the condition out of force while it stays in the list of the
	// interface.
	off.m_enabled = false;
	bc.schedule = &off;
	update();
	EXPECT_EQ(lower(), 0.0);
	EXPECT_EQ(upper(), 0.0);
	// internal sides have no interface
	model.sideFluxes[0].assign(model.sideFluxes[0].size(), 7.0);
	module.updateFlux(0);
	EXPECT_EQ(bcflux(0, "FluxLongWaveRadiation"), 0.0);
}


TEST_F(LongWaveRadiationTest, LastConditionInForceApplies) {
	// The copy takes over the links to the same climate conditions, so the imposed flux of 310 is
	// available to it without another link.
	BC later = bc;
	later.m_name = "Night";
	later.m_kind = BC::K_ImposedFlux;
	later.m_para[BC::P_SurfaceEmissionCoefficient].set("SurfaceEmissionCoefficient", 0.5);
	// The order in the list decides and fluxes are not added up: with both in force only the later
	// one counts, 155 - 209.4 = -54.4 W/m2. Once it is switched off, the earlier one gives 252 -
	// 376.9 = -124.9.
	model.lowerInterface.m_boundaryConditions[BC::C_LongWaveRadiation] = {&bc, &later};
	setInclination(0);
	update();
	EXPECT_NEAR(lower(), 0.5*310 - emission(0.5, 293.15), 1e-9);
	VALLORN::Schedule off;
	off.m_enabled = false;
	later.schedule = &off;
	update();
	EXPECT_NEAR(lower(), 0.9*280 - emission(0.9, 293.15), 1e-9);
}


// Starts from a valid set-up and breaks one needed item at a time. Each is put back before the
// next step, as a leftover error could be reported in place of the one under test.
TEST_F(LongWaveRadiationTest, PrepareChecksInterfaceParametersAndReferences) {
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	EXPECT_NO_THROW(module.prepareCalculations(0));	// internal side without interface

	// without long-wave conditions the interface needs no inclination
	model.lowerInterface.m_para[VALLORN::Interface::P_Inclination].m_name.clear();
	model.lowerInterface.m_boundaryConditions[BC::C_LongWaveRadiation].clear();
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	model.lowerInterface.m_boundaryConditions[BC::C_LongWaveRadiation] = {&bc};
	prepareThrows("Missing parameter 'Inclination of the building element' [Inclination of the building element] in interface definition 'Facade'.");
	setInclination(PI/2);

	bc.m_para[BC::P_SurfaceEmissionCoefficient].m_name.clear();
	prepareThrows("Missing parameter 'Emission coefficient of the building surface for long wave radiation' "
		"[Emission coefficient of the building surface for long wave radiation] in boundary condition 'Outside LW'.");
	bc.m_para[BC::P_SurfaceEmissionCoefficient].set("SurfaceEmissionCoefficient", 0.9);

	bc.m_climateConds[CC::C_LWRadiationSkyEmission] = nullptr;
	prepareThrows("Invalid reference in boundary condition 'Outside LW' with type 'Long wave radiation'.\n"
		"A climate condition of type 'Atmospheric counter radiation' needs to be specified.");
	bc.m_climateConds[CC::C_LWRadiationSkyEmission] = &sky;

	// From here on the ground reference is required, in contrast to the case with the flag off.
	bc.m_flag[BC::F_IncludeGround].set("IncludeGround", true);
	bc.m_climateConds[CC::C_LWRadiationGroundEmission] = nullptr;
	prepareThrows("Invalid reference in boundary condition 'Outside LW' with type 'Long wave radiation'.\n"
		"A climate condition of type 'Heat emission/counter radiation from surrounding ground' needs to be specified.");
	bc.m_climateConds[CC::C_LWRadiationGroundEmission] = &ground;
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));

	bc.m_kind = BC::K_ImposedFlux;
	bc.m_climateConds[CC::C_LWRadiationSkyEmission] = nullptr;	// not needed by an imposed flux
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	bc.m_climateConds[CC::C_LWRadiationFlux] = nullptr;
	prepareThrows("Invalid reference in boundary condition 'Outside LW' with type 'Long wave radiation'.\n"
		"A climate condition of type 'Long wave radiation imposed flux density' needs to be specified.");

	// Both are kinds of other uses and invalid for long-wave radiation. The sky and flux
	// references are still null at this point, yet the message has to name the kind.
	for (BC::kind_t kind : {BC::K_Exchange, BC::K_StandardRadiationModel}) {
		bc.m_kind = kind;
		prepareThrows("Invalid kind type of the boundary condition 'Outside LW' with type 'Long wave radiation'.");
	}

	// every condition of the list is checked, not only the one in force
	bc.m_kind = BC::K_LongWaveComponents;
	bc.m_climateConds[CC::C_LWRadiationSkyEmission] = &sky;
	BC second = bc;
	second.m_name = "Second";
	second.m_para[BC::P_SurfaceEmissionCoefficient].m_name.clear();
	// The incomplete condition stands first, so bc is the one in force and the error can only come
	// from checking the whole list.
	model.lowerInterface.m_boundaryConditions[BC::C_LongWaveRadiation] = {&second, &bc};
	prepareThrows("Missing parameter 'Emission coefficient of the building surface for long wave radiation' "
		"[Emission coefficient of the building surface for long wave radiation] in boundary condition 'Second'.");
}


// *** Short-wave radiation ***

TEST_F(ShortWaveRadiationTest, ImposedFluxIsStoredAsDirect) {
	// The imposed value refers to the wall already, so it is only multiplied by the absorption
	// coefficient: 0.6*450 = 270 W/m2, with nothing in the diffuse part.
	update();
	expectValues(model.lowerSide, 0.6*450, 0);
	// the upper boundary stores all three against the absorbed radiation
	expectValues(model.upperSide, -0.6*450, 0);
	EXPECT_LT(values(model.upperSide).global, 0);
	// the imposed flux needs no radiation model
	EXPECT_EQ(model.m_solarRadiationModel, nullptr);
	// Passes with a null radiation model, which only K_StandardRadiationModel asks for.
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
}


TEST_F(ShortWaveRadiationTest, ZeroAbsorptionAndNothingInForceGiveZeros) {
	for (unsigned int s : {model.lowerSide, model.upperSide})
		model.sideFluxes[s].assign(model.sideFluxes[s].size(), 7.0);
	bc.m_para[BC::P_SurfaceAbsorptionCoefficient].set("SurfaceAbsorptionCoefficient", 0);
	update();
	expectValues(model.lowerSide, 0, 0, 0);
	expectValues(model.upperSide, 0, 0, 0);

	bc.m_para[BC::P_SurfaceAbsorptionCoefficient].set("SurfaceAbsorptionCoefficient", 0.6);
	// Brings non-zero fluxes back, so that the zeros checked next are due to the schedule.
	update();
	VALLORN::Schedule off;
	off.m_enabled = false;
	bc.schedule = &off;
	update();
	expectValues(model.lowerSide, 0, 0, 0);
	expectValues(model.upperSide, 0, 0, 0);
}


// Solar noon is chosen because the position of the sun then has a simple closed form. The expected
// loads are built from it with plain vector geometry, independent of the angles the model
// computes.
TEST_F(ShortWaveRadiationTest, RadiationModelAtSolarNoon) {
	// location on the Greenwich meridian in time zone 0: clock time is local mean time
	ZELM::SolarRadiationModel srm;
	srm.m_latitude = 51.0 * DEG;
	srm.m_longitude = 0;
	srm.m_albedo = 0.2;
	srm.m_climateDataLoader.m_timeZone = 0;
	const double I = 800, D = 120;	// direct normal and diffuse horizontal radiation, W/m2
	fillLocation(srm.m_climateDataLoader, I, D);
	// The view keeps only the address of this local object, so srm has to live through all the
	// updates below.
	model.m_solarRadiationModel = &srm;

	struct Surface { const char * name; double orientation; double inclination; };
	const Surface surfaces[] = {
		{"horizontal", 0, 0}, {"south wall", PI, PI/2}, {"east wall", PI/2, PI/2}, {"north wall", 0, PI/2},
		{"south roof 30 Deg", PI, 30*DEG}
	};
	// addSurface() hands out the ids by which updateFlux() later finds the load of a surface;
	// ids[i] belongs to surfaces[i].
	std::vector<int> ids;
	for (const Surface & f : surfaces)
		ids.push_back(static_cast<int>(srm.addSurface(f.orientation, f.inclination)));

	bc.m_kind = BC::K_StandardRadiationModel;
	bc.m_climateConds[CC::C_SWRadiationImposed] = nullptr;	// not needed by the radiation model
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));

	// Days near the two solstices, for the highest and the lowest noon sun.
	for (int day : {171, 355}) {
		// apparent solar time 12:00 of the day: solve clock time + equation of time = noon
		const double noon = day*86400.0 + 43200;
		// Fixed-point iteration: equationOfTime() is used as returning the apparent solar time
		// itself, and each pass moves t by what is still missing to noon. It settles quickly
		// because the gap between solar and clock time, at most about a quarter of an hour, hardly
		// changes within that span.
		double t = noon;
		for (int k = 0; k < 20; ++k)
			t -= srm.equationOfTime(srm.localMeanTime(t)) - noon;
		srm.setTime(2007, t);

		// at solar noon the sun stands due south at elevation 90 Deg - (latitude - declination)
		const double declination = 23.45*DEG * std::sin(2*PI*(284 + noon/86400)/365);
		// With a declination of about +23.45 degrees on day 171 and -23.45 on day 355 the
		// elevation is about 62.4 and 15.6 degrees.
		const double h = PI/2 - (srm.m_latitude - declination);
		// Stops the test here if the sun stands elsewhere, as every load below is computed from h.
		ASSERT_NEAR(srm.m_elevationAngle, h, 1e-9);
		ASSERT_NEAR(srm.m_azimuth, PI, 1e-6);

		// cos(incidence) = sun direction . surface normal
		const double sunDir[3] = {0, -std::cos(h), std::sin(h)};	// x east, y north, z up
		for (unsigned int i = 0; i < sizeof(surfaces)/sizeof(surfaces[0]); ++i) {
			const Surface & f = surfaces[i];
			SCOPED_TRACE(testing::Message() << "day " << day << ", " << f.name);
			// Outward normal in the same axes as sunDir. The south wall gives (0, -1, 0) and hence
			// cosTheta = cos(h), about 370 W/m2 direct on day 171 and 771 on day 355.
			const double normal[3] = {std::sin(f.inclination)*std::sin(f.orientation),
									  std::sin(f.inclination)*std::cos(f.orientation), std::cos(f.inclination)};
			const double cosTheta = sunDir[0]*normal[0] + sunDir[1]*normal[1] + sunDir[2]*normal[2];
			// The north wall has a negative cosine, as the sun is behind it. Without the limit its
			// direct radiation would become negative.
			const double direct = I * std::max(0.0, cosTheta);
			// isotropic sky seen with cos^2(b/2), the ground reflecting the global horizontal radiation
			const double v = std::pow(std::cos(f.inclination/2), 2);
			// South wall on day 171: 0.5*120 + 0.5*0.2*(120 + 709) is about 143 W/m2, of which 0.6
			// is absorbed.
			const double diffuse = v*D + (1 - v)*0.2*(D + I*std::sin(h));
			// Only the id changes. The orientation and inclination parameters of the interfaces
			// stay those of the south wall, so the flux has to follow the registered surface.
			model.lowerInterface.solarSurfaceId = ids[i];
			model.upperInterface.solarSurfaceId = ids[i];
			update();
			expectValues(model.lowerSide, 0.6*direct, 0.6*diffuse, 1e-6);
			expectValues(model.upperSide, -0.6*direct, -0.6*diffuse, 1e-6);
		}
	}
}


// Albedo and latitude are not set here: the expected value rests on a default albedo of 0.2, and
// the assertion on the elevation confirms that it is night.
TEST_F(ShortWaveRadiationTest, RadiationModelAtNightAndUnknownSurface) {
	ZELM::SolarRadiationModel srm;
	srm.m_longitude = 0;
	srm.m_climateDataLoader.m_timeZone = 0;
	fillLocation(srm.m_climateDataLoader, 800, 120);
	model.m_solarRadiationModel = &srm;
	srm.addSurface(0, 0);
	const int south = static_cast<int>(srm.addSurface(PI, PI/2));
	bc.m_kind = BC::K_StandardRadiationModel;
	model.lowerInterface.solarSurfaceId = south;
	model.upperInterface.solarSurfaceId = south;

	// midnight: no direct radiation; the wall sees half the sky and half the ground (albedo 0.2)
	srm.setTime(2007, 100*86400.0);
	ASSERT_LT(srm.m_elevationAngle, 0);
	update();
	// The location data hold 800 W/m2 direct radiation even at midnight, so the zero must come
	// from the sun being below the horizon. The ground reflects the diffuse part alone: 0.6*(60 +
	// 12) = 43.2 W/m2.
	expectValues(model.lowerSide, 0, 0.6*(0.5*120 + 0.5*0.2*120));

	// Ids count from 0, so two registered surfaces make 2 the first unknown one. The error appears
	// at the update and comes from the radiation model itself.
	model.lowerInterface.solarSurfaceId = 2;	// never registered
	VallornTest::expectKORException([&]() { module.updateFlux(model.lowerSide); },
		"Invalid surface ID 2.", "[SolarRadiationModel::radiationLoad]");
}


TEST_F(ShortWaveRadiationTest, PrepareChecksParametersReferencesAndData) {
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	EXPECT_NO_THROW(module.prepareCalculations(0));	// internal side without interface

	bc.m_para[BC::P_SurfaceAbsorptionCoefficient].m_name.clear();
	prepareThrows("Missing parameter 'Absorption coefficient of the building surface for short wave radiation' "
		"[Absorption coefficient of the building surface for short wave radiation] in boundary condition 'Outside SW'.");
	bc.m_para[BC::P_SurfaceAbsorptionCoefficient].set("SurfaceAbsorptionCoefficient", 0.6);

	bc.m_climateConds[CC::C_SWRadiationImposed] = nullptr;
	prepareThrows("Invalid reference in boundary condition 'Outside SW' with type 'Short wave radiation'.\n"
		"A climate condition of type 'Short wave radiation (global, oriented to wall)' needs to be specified.");

	// the interface and the missing quantities in plain words
	const char * const NO_DATA = "Short-wave radiation in interface 'Facade' (boundary condition 'Outside SW') set but the "
		"location climate data hold no direct or no diffuse solar radiation (missing or zero throughout).";
	bc.m_kind = BC::K_StandardRadiationModel;
	// m_solarRadiationModel is still null here. The imposed reference stays null as well, but this
	// kind does not ask for it.
	prepareThrows("Short-wave radiation in interface 'Facade' (boundary condition 'Outside SW') set but the project has no "
		"location climate data with direct and diffuse solar radiation.");	// a view without radiation model

	ZELM::SolarRadiationModel srm;
	model.m_solarRadiationModel = &srm;
	// A model is present now but its series are empty, which is reported with a different text
	// from a missing model.
	prepareThrows(NO_DATA);	// no location data read
	fillLocation(srm.m_climateDataLoader, 800, 120);
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	// a series that is all zero holds no radiation, for the direct and the diffuse part alike
	fillLocation(srm.m_climateDataLoader, 0, 120);
	prepareThrows(NO_DATA);
	fillLocation(srm.m_climateDataLoader, 800, 0);
	prepareThrows(NO_DATA);
	// single missing values are replaced by the loader and do not count as missing data
	fillLocation(srm.m_climateDataLoader, 800, 120);
	// One gap in an otherwise filled series must leave the quantity flag set; the flags are
	// recomputed so that the check sees the changed data.
	srm.m_climateDataLoader.m_data[CDL::CQ_DIRECT_RADIATION][5] = CDL::MISSING_VALUE;
	srm.m_climateDataLoader.updateQuantityFlags();
	ASSERT_NE(srm.m_climateDataLoader.m_quantityFlags[CDL::CQ_DIRECT_RADIATION], 0);
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));

	// Parameters and location data are valid again at this point, so only the kind can be at
	// fault.
	for (BC::kind_t kind : {BC::K_LongWaveComponents, BC::K_Exchange}) {
		bc.m_kind = kind;
		prepareThrows("Invalid kind type of the boundary condition 'Outside SW' with type 'Short wave radiation'.");
	}
}


// *** Both modules ***

TEST(RadiationModulesTest, RegistryDescriptionsAndQuantities) {
	struct Case { const char * id; const char * description; std::vector<std::pair<const char *, unsigned int> > q; };
	// Only the global flux goes into the heat balance. It already is the sum of direct and
	// diffuse, so giving those two BEID_HEAT as well would count the same radiation twice; they
	// carry 0.
	const Case cases[] = {
		{"BCFluxLongWaveRadiation", "Boundary Condition: Long Wave Radiation Flux (KOR)",
			{{"FluxLongWaveRadiation", BEID_HEAT}}},
		{"BCFluxShortWaveRadiation", "Boundary Condition: Short Wave Radiation Flux (KOR)",
			{{"FluxShortWaveRadiationDirect", 0u}, {"FluxShortWaveRadiationDiffuse", 0u},
			 {"FluxShortWaveRadiationGlobal", BEID_HEAT}}}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.id);
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(c.id));
		EXPECT_STREQ(m->identifier(), c.id);
		EXPECT_STREQ(m->description(), c.description);
		EXPECT_TRUE(m->isBoundaryFlux());
		EXPECT_EQ(m->evaluationPriority(), 1.0);
		QuantityDescriptionSet q;
		m->quantityDescriptions(q);
		// The equal count makes an additional, unlisted quantity fail too, which the lookups below
		// would not notice.
		ASSERT_EQ(q.size(), c.q.size());
		for (const auto & e : c.q) {
			auto it = q.find(QuantityDescription(KOR::Quantity::QT_BCFLUX, e.first, 0));
			// Has to be an assertion that ends the test, since the iterator is dereferenced right
			// after it.
			ASSERT_NE(it, q.end()) << e.first;
			EXPECT_EQ(it->balanceEquationId, e.second) << e.first;
		}
	}
}


TEST(RadiationModulesTest, ResolveNamesTheMissingQuantity) {
	BCFluxTestModel model;
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxLongWaveRadiation"});
	ModuleBCFluxLongWaveRadiation lw;
	EXPECT_THROW(lw.resolveQuantityIndices(), KOR::Exception);	// no Temperature state
	model.declare(KOR::Quantity::QT_STATE, {"Temperature"});
	// The same module object resolves after its first attempt has failed, so an exception there
	// does not make it unusable.
	EXPECT_NO_THROW(lw.resolveQuantityIndices());
	ModuleBCFluxShortWaveRadiation sw;
	// Leaves out just the diffuse flux, so that the message has to name the one that is missing
	// rather than the first one looked up.
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxShortWaveRadiationDirect", "FluxShortWaveRadiationGlobal"});
	VallornTest::expectKORException([&]() { sw.resolveQuantityIndices(); },
		"Quantity with ID name 'FluxShortWaveRadiationDiffuse' is not defined or not being calculated "
		"with the currently selected set of calculation modules.", "[ModelImpl::resolveQuantityIndex]");
}


// The modules are constructed without a model and reach it through
// ModuleModelInterface::current(), so a model has to be made current before they can use it.
TEST(RadiationModulesTest, ModelHandsItsRadiationModelToTheModules) {
	ModelImpl m;
	m.makeCurrent();
	EXPECT_EQ(ModuleModelInterface::current(), &m);
	// The pointer that the short-wave tests set by hand leads to the model's own member here, so
	// it is valid only as long as m exists.
	EXPECT_EQ(m.m_solarRadiationModel, &m.solarRadiationModel);
}
