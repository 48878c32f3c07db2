// Shared routines of the boundary flux modules: error texts, the condition in force, rain load.

#include <cmath>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Unit.h>

#include <MM_Material.h>
#include <VALLORN_FieldCond.h>

#include "BCFluxTestModel.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
// Checks which condition the lookups pick at the published model time, the exact texts of the
// exceptions, the rain load for each rain model, and the expansion coefficient along the grid
// axes. The tests on the fixture share one interface with two heat conduction conditions. They
// change schedules, parameters and current values between calls, so each expectation depends on
// the steps before it.
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

using VallornTest::scheduleFor;

class BCFluxRoutinesTest : public ::testing::Test {
protected:
	void SetUp() override {
		first.m_name = "First";
		second.m_name = "Second";
		first.m_type = second.m_type = BC::C_HeatConduction;
		iface.m_name = "Wall";
		// The order matters: the lookup takes the last entry in force, so swapping the two
		// pointers would turn the expected results round.
		iface.m_boundaryConditions[BC::C_HeatConduction] = {&first, &second};
	}
	// The model time lives outside the fixture, so a test that ends at 120 would otherwise pass
	// that time on to the next one.
	void TearDown() override { setModuleModelTime(0); }
	VALLORN::Interface iface;
	BC first;
	BC second;
};

} // namespace


TEST_F(BCFluxRoutinesTest, LaterConditionInForceWins) {
	EXPECT_EQ(activeInterfaceBoundaryCond(iface, BC::C_HeatConduction), &second);
	EXPECT_EQ(activeInterfaceBoundaryCond(iface, BC::C_VaporDiffusion), nullptr);

	// In force from 100 for 50, both ends included: 150 still gives second, 151 falls back to
	// first, which has no schedule and so is in force at each of these times.
	VALLORN::Schedule later = scheduleFor(100, 50);
	second.schedule = &later;
	struct Case { double t; const BC * expected; };
	for (const Case & c : {Case{0, &first}, Case{100, &second}, Case{150, &second}, Case{151, &first}}) {
		SCOPED_TRACE(c.t);
		setModuleModelTime(c.t);
		EXPECT_EQ(activeInterfaceBoundaryCond(iface, BC::C_HeatConduction), c.expected);
	}
	VALLORN::Schedule earlier = scheduleFor(1000, 10);
	first.schedule = &earlier;
	// At 0 neither schedule has begun (100 and 1000), so the result is nullptr although the
	// interface lists two conditions of this type.
	setModuleModelTime(0);
	EXPECT_EQ(activeInterfaceBoundaryCond(iface, BC::C_HeatConduction), nullptr);

	// the side lookup goes through the side's interface; no interface, nothing in force
	SideData s;
	EXPECT_EQ(activeBoundaryCond(s, BC::C_HeatConduction), nullptr);
	s.assignedInterface = &iface;
	setModuleModelTime(120);
	EXPECT_EQ(activeBoundaryCond(s, BC::C_HeatConduction), &second);
}


TEST_F(BCFluxRoutinesTest, FieldConditionOfOtherTypeIsNotFound) {
	VALLORN::FieldCond energy, water1, water2;
	energy.m_type = VALLORN::FieldCond::C_EnergySource;
	water1.m_type = water2.m_type = VALLORN::FieldCond::C_WaterSource;
	// water2 comes last in the list and would win, but at time 0 its schedule, which starts at
	// 500, rules it out.
	VALLORN::Schedule off = scheduleFor(500, 10);
	water2.schedule = &off;
	ElementData e;
	e.fieldConditions = {&water1, &energy, &water2};
	EXPECT_EQ(activeFieldCond(e, VALLORN::FieldCond::C_WaterSource), &water1);
	EXPECT_EQ(activeFieldCond(e, VALLORN::FieldCond::C_EnergySource), &energy);
	EXPECT_EQ(activeFieldCond(e, VALLORN::FieldCond::C_HeatExchanger), nullptr);
}


TEST_F(BCFluxRoutinesTest, ErrorTexts) {
	const char * const FUNC_ID = "[ModuleBCFluxRain::prepareCalculations]";
	VallornTest::expectKORException([&]() { throwInvalidBoundaryCondClimateReference(FUNC_ID, CC::C_Temperature, first); },
		"Invalid reference in boundary condition 'First' with type 'Heat conduction'.\n"
		"A climate condition of type 'Temperature' needs to be specified.", FUNC_ID);
	VallornTest::expectKORException([&]() { throwMissingInterfaceParameter(FUNC_ID, iface, VALLORN::Interface::P_Inclination); },
		"Missing parameter 'Inclination of the building element' [Inclination of the building element] "
		"in interface definition 'Wall'.", FUNC_ID);
	VallornTest::expectKORException([&]() { requireBoundaryCondParameter(FUNC_ID, first, BC::P_ExchangeCoefficient); },
		"Missing parameter 'Exchange coefficient for still air' [Exchange coefficient for still air] "
		"in boundary condition 'First'.", FUNC_ID);
	// The same call threw just before; setting the parameter is all that makes it pass.
	first.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 8);
	EXPECT_NO_THROW(requireBoundaryCondParameter(FUNC_ID, first, BC::P_ExchangeCoefficient));
	VallornTest::expectKORException([&]() { throwInvalidBoundaryCondKind(FUNC_ID, first); },
		"Invalid kind type of the boundary condition 'First' with type 'Heat conduction'.", FUNC_ID);
}


TEST_F(BCFluxRoutinesTest, RainLoadNormal) {
	BC rain;
	rain.m_type = BC::C_WindDrivenRain;
	CC rn, rh, dir, vel;
	// The imposed flux comes back as it is, sign included; orientation, wind and the factors play
	// no part.
	BCFluxTestModel::link(rain, rn, CC::C_RainFluxNormal, -2e-4);
	BCFluxTestModel::link(rain, rh, CC::C_RainFluxHorizontal, 1.0/3600);	// 1 mm/h
	BCFluxTestModel::link(rain, dir, CC::C_WindDirection, 0.5);
	BCFluxTestModel::link(rain, vel, CC::C_WindVelocity, 4);
	rain.m_para[BC::P_ExposureCoefficient].set("ExposureCoefficient", 0.8);
	rain.m_para[BC::P_RainExposureFactor].set("RainExposureFactor", 1.1);
	rain.m_para[BC::P_RainDepositionFactor].set("RainDepositionFactor", 0.35);
	// With the wind from 0.5 this leaves an angle of 0.3 rad between wind and surface normal, the
	// cos(0.3) of both rain models.
	iface.m_para[VALLORN::Interface::P_Orientation].set("Orientation", 0.2);
	iface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", M_PI/2);

	rain.m_kind = BC::K_ImposedFlux;
	EXPECT_EQ(rainLoadNormal(iface, rain), -2e-4);

	// In numbers: 0.8889 * 0.9553 * 0.32224 * 0.8 = 0.2189 mm/h, about 6.08e-5 kg/m2s.
	rain.m_kind = BC::K_StandardRainModel;
	// 1 mm/h: (2/9 v) * 1^(8/9) * cos(0.3) * 0.32224 * 0.8 mm/h
	EXPECT_NEAR(rainLoadNormal(iface, rain), 2.0/9*4*std::cos(0.3)*0.32224*0.8/3600, 1e-18);
	iface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", M_PI*45/180);
	EXPECT_DOUBLE_EQ(rainLoadNormal(iface, rain), 1.0/3600);	// flat surface takes the horizontal rain
	// Back to vertical first: at 45 Deg the surface counts as flat and would take the horizontal
	// rain whatever the wind direction.
	iface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", M_PI/2);
	// The angle is now pi and its cosine -1; the load stops at 0 instead of turning negative.
	dir.m_currentValue = 0.2 + M_PI;	// wind from behind
	EXPECT_EQ(rainLoadNormal(iface, rain), 0.0);

	rain.m_kind = BC::K_ASHRAE160RainModel;
	// The wind must face the wall again, or the second model would be tested with no load.
	dir.m_currentValue = 0.5;
	EXPECT_NEAR(rainLoadNormal(iface, rain), 0.35*1.1*0.2*4*std::cos(0.3)/3600, 1e-18);
	rh.m_currentValue = 0;
	EXPECT_EQ(rainLoadNormal(iface, rain), 0.0);

	// The text holds the number of the enumerator, so renumbering the kinds breaks this
	// expectation.
	rain.m_kind = BC::K_Exchange;
	VallornTest::expectKORException([&]() { rainLoadNormal(iface, rain); }, "Unsupported rain model kind '2'.",
		"[rainLoadNormal]");
}


TEST(BCFluxAnisotropic, AlphaFollowsDirectionKindAndMatrix) {
	MM::Material mat;
	mat.m_paraMechanical[MM::Material::MP_ALPHA].set("ALPHA", 0.012, "mm/mK");
	mat.m_paraMechanical[MM::Material::MP_ALPHA_V].set("ALPHA_V", 0.004, "mm/mK");
	mat.m_paraMechanical[MM::Material::MP_ALPHA_W].set("ALPHA_W", 0.5, "mm/mK");
	ElementData e;
	// U onto y, V onto x, W onto z (entry 3a+b: material direction a, grid direction b)
	e.directionMatrix[1] = e.directionMatrix[3] = e.directionMatrix[8] = 1;

	struct Case { int kind; double x, y, z; };
	// Entry 3 = 3*1 + 0 puts V on x, hence 0.004 there for kinds 1 and 2; entry 1 puts U on y and
	// entry 8 puts W on z. Kinds 0 and 3 give the U value on each axis, kind 4 gives 0.
	const Case cases[] = {
		{0, 0.012, 0.012, 0.012},
		{1, 0.004, 0.012, 0.012},	// W takes the U value; ALPHA_W is not read
		{2, 0.004, 0.012, 0.5},
		{3, 0.012, 0.012, 0.012},
		{4, 0, 0, 0}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		mat.m_directions = c.kind;
		EXPECT_NEAR(anisotropicAlpha(mat, e, 0), c.x, 1e-15);
		EXPECT_NEAR(anisotropicAlpha(mat, e, 1), c.y, 1e-15);
		EXPECT_NEAR(anisotropicAlpha(mat, e, 2), c.z, 1e-15);
	}
	// values that cancel, and absent parameters, give 0
	mat.m_directions = 2;
	// The matrix is unchanged, so y takes U alone, 1e-11; the exact 0 expected below means that a
	// result this small is returned as 0.
	mat.m_paraMechanical[MM::Material::MP_ALPHA].set("ALPHA", 1e-11, "mm/mK");
	mat.m_paraMechanical[MM::Material::MP_ALPHA_V].set("ALPHA_V", -1e-11, "mm/mK");
	mat.m_paraMechanical[MM::Material::MP_ALPHA_W].set("ALPHA_W", 0, "mm/mK");
	EXPECT_EQ(anisotropicAlpha(mat, e, 1), 0.0);
	MM::Material none;
	none.m_directions = 0;
	EXPECT_EQ(anisotropicAlpha(none, e, 0), 0.0);
}
