// Heat balance modules: initial energy density, temperature, conductivity by lambda selection,
// directional conductivities (also when they follow the temperature), thermal expansion, errors;
// the heat balance with air flow (air permeability, initial pressure, errors naming the element).

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_InitialCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleBEHeat.h"
#include "VALLORN_MODEL_ModuleBEHeatAir.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;

namespace {

// Fixture for a row of two elements, 0.1 and 0.2 wide, that share one material. Changing the
// material through mat therefore affects both elements, while initial conditions and direction
// matrices are set per element.
class HeatBalanceTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "EnergyDensity", "ThermalConductivity",
			"ThermalConductivity_Y", "ThermalConductivity_Z", "ThermalExpansion", "ThermalExpansion_X",
			"ThermalExpansion_Y", "ThermalExpansion_Z"});
		mat = &model.addMaterial();
		mat->m_paraStorage[MM::Material::MP_RHO].set("RHO", 1800);
		mat->m_paraStorage[MM::Material::MP_CE].set("CE", 850);
		mat->m_paraTransport[MM::Material::MP_LAMBDA].set("LAMBDA", 0.8);
		model.buildRow({0.1, 0.2}, {mat, mat});
		tInit.m_type = VALLORN::InitialCond::C_Temperature;
		tInit.m_name = "T0";
		tInit.m_value.set("Value", 283.15);
		// The elements store the address of tInit, not a copy, so a condition must live as long as
		// the elements are evaluated. Tests append further conditions to this list or clear it.
		for (ElementData & e : model.elements)
			e.initialConditions.push_back(&tInit);
	}
	ModuleTestModel model;
	MM::Material * mat = nullptr;
	VALLORN::InitialCond tInit;
};

} // namespace


// Checks the round trip between temperature and energy density with a constant heat capacity of
// 1800*850 = 1.53e6 J/m3K. 283.15 K gives 433219500 J/m3, and 4.59e8 J/m3 gives back 300 K.
TEST_F(HeatBalanceTest, EnergyDensityAndTemperatureWithoutStorageFunction) {
	ModuleBEHeat m;
	m.resolveQuantityIndices();
	double y0 = 0;
	m.setInitialConditions(0, &y0);
	EXPECT_DOUBLE_EQ(y0, 1800*850*283.15);
	// The conductivity state is already filled by setInitialConditions, before updateStates has
	// run for the first time.
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity"), 0.8);
	const double u = 1800*850*300.0;
	EXPECT_EQ(m.updateStates(0, &u), 0);
	EXPECT_DOUBLE_EQ(model.state(0, "Temperature"), 300.0);
	EXPECT_DOUBLE_EQ(model.state(0, "EnergyDensity"), u);
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity"), 0.8);
}


// With lambdaSelection 2 the conductivity comes from the thermal transport model and depends on
// the initial moisture. A content of 0.1 m3/m3 is 100 kg/m3 of water, which adds 100*4180 = 418000
// to the 1530000 J/m3K of the dry material; the conductivity rises from 0.8 to 0.856.
TEST_F(HeatBalanceTest, MoistureDependentConductivityAddsWaterHeatCapacity) {
	VALLORN::InitialCond moist;
	moist.m_type = VALLORN::InitialCond::C_MoistureContent;
	moist.m_value.set("Value", 0.1);
	model.elements[0].initialConditions.push_back(&moist);
	mat->m_thermalTransport[0].m_model = MM::ThermalTransport::MODEL_LINEAR;
	mat->m_thermalTransport[0].m_lambdaDry = 0.8;
	mat->m_thermalTransport[0].m_noMoisture = false;
	model.m_settings.lambdaSelection = 2;
	ModuleBEHeat m;
	m.resolveQuantityIndices();
	double y0 = 0;
	m.setInitialConditions(0, &y0);
	EXPECT_DOUBLE_EQ(model.elements[0].volumetricHeatCapacity, 1800*850 + 100*4180.0);
	EXPECT_DOUBLE_EQ(y0, (1800*850 + 100*4180.0)*283.15);
	EXPECT_NEAR(model.state(0, "ThermalConductivity"), 0.8 + 0.56*0.1, 1e-12);
}


// Selection 1 requires LAMBDA_DESIGN, which the fixture does not set, and a selection without a
// model behind it is rejected with its own message. Both errors arise in setInitialConditions, not
// when the indices are resolved.
TEST_F(HeatBalanceTest, LambdaSelectionErrors) {
	ModuleBEHeat m;
	m.resolveQuantityIndices();
	double y0;
	mat->m_filename = KOR::Path("/materials/brick.m6");
	model.m_settings.lambdaSelection = 1;
	VallornTest::expectKORException([&]() { m.setInitialConditions(0, &y0); },
		"Missing LAMBDA_DESIGN parameter in material '' [/materials/brick.m6].", "[ModuleBEHeat::setInitialConditions]");
	model.m_settings.lambdaSelection = 7;
	VallornTest::expectKORException([&]() { m.setInitialConditions(0, &y0); },
		"Invalid lambda model selection.", "[ModuleBEHeat::setInitialConditions]");

	// the anisotropic module refuses LAMBDA_DESIGN even when it is given
	mat->m_paraTransport[MM::Material::MP_LAMBDA_DESIGN].set("LAMBDA_DESIGN", 0.9);
	// The selection still holds the invalid 7 from the step before, so it has to go back to 1 to
	// reach the anisotropic refusal.
	model.m_settings.lambdaSelection = 1;
	ModuleBEHeatAnisotropic a;
	a.resolveQuantityIndices();
	VallornTest::expectKORException([&]() { a.setInitialConditions(0, &y0); },
		"Anistropic calculation with LAMBDA_DESIGN is not meaningful (LAMBDA_DESIGN is meant to be an isotropic "
		"parameter). Please deselect anistropic calculation or select a different lambda initialization!",
		"[ModuleBEHeat::setInitialConditions]");

	// a missing temperature initial condition
	model.elements[1].initialConditions.clear();
	// LAMBDA_DESIGN is present by now, so selection 1 is acceptable to the isotropic module and
	// the missing temperature is what remains to be reported.
	VallornTest::expectKORException([&]() { m.setInitialConditions(1, &y0); },
		"Missing initial condition of type 'Temperature' for element 1 (grid cell 1,0).",
		"[AbstractModuleBE::findInitialCond]");
}


// Rows of the direction matrix are the material directions U, V, W and columns are the axes x, y,
// z. Element 0 keeps the matrix it was built with and gets 0.8, 2, 3 along x, y, z; element 1
// swaps U and V and gets 2, 0.8, 3.
TEST_F(HeatBalanceTest, AnisotropicDryConductivitiesAreRotated) {
	mat->m_directions = 2;
	mat->m_paraTransport[MM::Material::MP_LAMBDA_V].set("LAMBDA_V", 2.0);
	mat->m_paraTransport[MM::Material::MP_LAMBDA_W].set("LAMBDA_W", 3.0);
	// element 1: material U along y, V along x
	double * dm = model.elements[1].directionMatrix;
	// All nine entries are cleared first, since an entry left over from the previous matrix would
	// mix a second material direction into an axis.
	for (int i = 0; i < 9; ++i) dm[i] = 0;
	dm[3*0 + 1] = 1;	// U -> y
	dm[3*1 + 0] = 1;	// V -> x
	dm[3*2 + 2] = 1;	// W -> z
	ModuleBEHeatAnisotropic m;
	m.resolveQuantityIndices();
	double y0;
	m.setInitialConditions(0, &y0);
	m.setInitialConditions(1, &y0);
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity"), 0.8);
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity_Y"), 2.0);
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity_Z"), 3.0);
	EXPECT_DOUBLE_EQ(model.state(1, "ThermalConductivity"), 2.0);
	EXPECT_DOUBLE_EQ(model.state(1, "ThermalConductivity_Y"), 0.8);
	EXPECT_DOUBLE_EQ(model.state(1, "ThermalConductivity_Z"), 3.0);
}


TEST_F(HeatBalanceTest, AnisotropicTemperatureDependentConductivityKeepsDirections) {
	// lambda(T) per material direction, over temperature in C: U 1 + 0.01 t, V 2 + 0.02 t, W 3
	mat->m_directions = 2;
	const double slopes[3] = {0.01, 0.02, 0.0};
	for (int d = 0; d < 3; ++d) {
		mat->m_thermalTransport[d].m_model = MM::ThermalTransport::MODEL_T;
		// Two points at -50 and 100 C define each line: U runs from 0.5 to 2, V from 1 to 4, and W
		// stays at 3. At the initial 283.15 K, which is 10 C, this gives 1.1, 2.2 and 3.
		mat->m_thermalTransport[d].m_functions[MM::ThermalTransport::F_lambda_T].setValues({-50, 100},
			{(d + 1) - 50*slopes[d], (d + 1) + 100*slopes[d]});
	}
	VALLORN::InitialCond moist;
	moist.m_type = VALLORN::InitialCond::C_MoistureContent;
	moist.m_value.set("Value", 0.0);
	model.elements[0].initialConditions.push_back(&moist);
	model.m_settings.lambdaSelection = 2;
	ModuleBEHeatAnisotropic m;
	m.resolveQuantityIndices();
	double y0;
	m.setInitialConditions(0, &y0);
	EXPECT_NEAR(model.state(0, "ThermalConductivity"), 1 + 0.01*10, 1e-12);
	EXPECT_NEAR(model.state(0, "ThermalConductivity_Y"), 2 + 0.02*10, 1e-12);
	EXPECT_NEAR(model.state(0, "ThermalConductivity_Z"), 3.0, 1e-12);

	// element 1: material U along y, V along x
	model.elements[1].initialConditions.push_back(&moist);
	double * dm = model.elements[1].directionMatrix;
	for (int i = 0; i < 9; ++i) dm[i] = 0;
	dm[3*0 + 1] = 1;
	dm[3*1 + 0] = 1;
	dm[3*2 + 2] = 1;
	m.setInitialConditions(1, &y0);

	// The moisture content is 0, so no water adds to the heat capacity and this energy density
	// corresponds to exactly 313.15 K, or 40 C.
	const double u = 1800*850*(273.15 + 40);
	// Both elements are updated before anything is checked. The rotation must be applied again at
	// each update and with the element's own matrix: at 40 C element 1 has V = 2.8 along x and U =
	// 1.4 along y, element 0 the reverse.
	m.updateStates(0, &u);
	m.updateStates(1, &u);
	EXPECT_NEAR(model.state(1, "ThermalConductivity"), 2 + 0.02*40, 1e-9);
	EXPECT_NEAR(model.state(1, "ThermalConductivity_Y"), 1 + 0.01*40, 1e-9);
	EXPECT_NEAR(model.state(0, "Temperature"), 313.15, 1e-9);
	EXPECT_NEAR(model.state(0, "ThermalConductivity"), 1 + 0.01*40, 1e-9);
	EXPECT_NEAR(model.state(0, "ThermalConductivity_Y"), 2 + 0.02*40, 1e-9);
	EXPECT_NEAR(model.state(0, "ThermalConductivity_Z"), 3.0, 1e-9);
}


TEST_F(HeatBalanceTest, ThermalExpansion) {
	ModuleBEHeat m;
	m.resolveQuantityIndices();
	// The temperature state is written directly, because updateOutputQuantities works from the
	// stored state and needs no preceding updateStates.
	model.state(1, "Temperature") = 303.15;
	m.updateOutputQuantities(1);	// no ALPHA: zeros
	EXPECT_EQ(model.state(1, "ThermalExpansion_X"), 0.0);
	mat->m_paraMechanical[MM::Material::MP_ALPHA].set("ALPHA", 1e-5);
	m.updateOutputQuantities(1);
	// element 1: dx 0.2, dy = dz = 1; s = 10 K * 1e-5
	EXPECT_NEAR(model.state(1, "ThermalExpansion_X"), 1e-4*0.2, 1e-15);
	EXPECT_NEAR(model.state(1, "ThermalExpansion_Y"), 1e-4, 1e-15);
	// The directional values are length changes, strain times element size, and the total is their
	// mean: 1e-4*(0.2 + 1 + 1)/3, about 7.33e-5.
	EXPECT_NEAR(model.state(1, "ThermalExpansion"), 1e-4*2.2/3, 1e-15);
	// 293.15 K is the reference temperature of the expansion, so the result returns to zero here.
	model.state(1, "Temperature") = 293.15;
	m.updateOutputQuantities(1);
	EXPECT_EQ(model.state(1, "ThermalExpansion"), 0.0);
}


// The fixture's 283.15 K stays in the list and the 300 K condition is appended behind it. The
// later entry decides, giving 1530000*300 = 4.59e8 J/m3.
TEST_F(HeatBalanceTest, LastAssignedInitialConditionWins) {
	VALLORN::InitialCond later;
	later.m_type = VALLORN::InitialCond::C_Temperature;
	later.m_value.set("Value", 300.0);
	model.elements[0].initialConditions.push_back(&later);
	ModuleBEHeat m;
	m.resolveQuantityIndices();
	double y0 = 0;
	m.setInitialConditions(0, &y0);
	EXPECT_DOUBLE_EQ(y0, 1800*850*300.0);
	EXPECT_STREQ(m.description(), "Energy Balance Equation (KOR)");
}


// *** Heat balance with air flow ***

namespace {

// Extends the heat fixture by the states and the flux of the air flow, keeping its row, material
// and initial temperature.
class HeatAirBalanceTest : public HeatBalanceTest {
protected:
	void SetUp() override {
		HeatBalanceTest::SetUp();
		model.declare(KOR::Quantity::QT_STATE, {"GasPressure", "GasPressureOffset", "AirPermeability",
			"AirVelocityMagnitude"});
		model.declare(KOR::Quantity::QT_FLUX, {"FluxAirConvection"});
		// The air quantities are declared after the base SetUp has built the row, so storage is
		// allocated once they are known.
		model.allocate();
		mat->m_airTransport[0].m_kgDry = 3e-5;
	}
};

} // namespace


/*	The air permeability is the dry value Kg(0) of the material, 0 for AIR_TIGHT material; the
	heat part is that of ModuleBEHeat and the gas pressure starts at 101325 Pa.
*/
TEST_F(HeatAirBalanceTest, PermeabilityAndInitialPressure) {
	ModuleBEHeatAir m;
	// Air flow adds no balance equation of its own; energy density stays the single unknown, which
	// is why one double is enough for y0 and u.
	EXPECT_EQ(m.numberOfBalanceEquations(), 1);
	QuantityDescriptionSet d;
	m.quantityDescriptions(d);
	EXPECT_EQ(d.count(QuantityDescription(KOR::Quantity::QT_STATE, "AirPermeability", BEID_NONE)), 1u);
	EXPECT_EQ(d.count(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxAirConvection", BEID_AIR)), 1u);
	m.resolveQuantityIndices();
	double y0 = 0;
	m.setInitialConditions(0, &y0);
	EXPECT_DOUBLE_EQ(y0, 1800*850*283.15);
	EXPECT_EQ(model.state(0, "GasPressure"), 101325.0);
	const double u = 1800*850*290.0;
	EXPECT_EQ(m.updateStates(0, &u), 0);
	EXPECT_DOUBLE_EQ(model.state(0, "Temperature"), 290.0);
	EXPECT_EQ(model.state(0, "AirPermeability"), 3e-5);

	// The flag is set after the module has already updated this element. The same energy density
	// now gives permeability 0, so the flag must be read at each update and not remembered from an
	// earlier one.
	mat->m_identification.m_flags |= MM::MaterialIdentification::AIR_TIGHT;
	EXPECT_EQ(m.updateStates(0, &u), 0);
	EXPECT_EQ(model.state(0, "AirPermeability"), 0.0);
}


TEST_F(HeatAirBalanceTest, InitialConditionErrorNamesTheElement) {
	model.elements[1].initialConditions.clear();
	ModuleBEHeatAir m;
	m.resolveQuantityIndices();
	double y0 = 0;
	try {
		m.setInitialConditions(1, &y0);
		FAIL() << "no error";
	}
	catch (KOR::Exception & ex) {
		// The module adds its message on top of the original error, so the element number is in
		// the last entry and the cause stays below it, hence at least two entries.
		EXPECT_EQ(ex.messageStack().back().m_what, "Error computing initial conditions in element #1.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[ModuleBEHeatAir::setInitialConditions]");
		EXPECT_GE(ex.messageStack().size(), 2u);
	}
}
