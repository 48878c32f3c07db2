// Heat conduction flux modules: fluxes against hand-computed values, contact conditions,
// conservation through the shared balance right-hand side.

#include <cmath>

#include <omp.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_ContactCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_AbstractModuleBE.h"
#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;

namespace {

/*! Balance module with one equation that only provides the shared updateYdot. */
class OneEquationBE : public AbstractModuleBE {
public:
	const char * identifier() const override { return "TestBE"; }
	void quantityDescriptions(QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	int numberOfBalanceEquations() const override { return 1; }
	// Only ids[0] may be written, as numberOfBalanceEquations() announces a single entry.
	void balanceEquationIds(unsigned int * ids) const override { ids[0] = BEID_HEAT; }
	void setInitialConditions(unsigned int, double *) override {}
	int updateStates(unsigned int, const double *) override { return 0; }
};

// Fixture for the heat conduction fluxes. SetUp declares the quantities and materials, then a test
// builds the row, sets temperatures and conductivities and attaches a contact condition to a side
// if it needs one. resolveQuantityIndices has to run before updateFlux, which computes the flux of
// one side from the two elements next to it.
class HeatConductionTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_FLUX, {"FluxHeatConduction", "FluxAirConvection"});
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "ThermalConductivity", "ThermalConductivity_Y",
												"ThermalConductivity_Z", "GasPressure"});
		// The pointers are kept while further materials are added, so addMaterial must not move
		// earlier ones.
		mat = &model.addMaterial();
		mat2 = &model.addMaterial();
		air = &model.addMaterial(MM::MaterialIdentification::AIR);
	}
	/*! Two elements 0.1 m and 0.2 m wide: w_l = 1/3, w_r = 2/3, d = 0.15 m. */
	void twoElements(const MM::Material * left, const MM::Material * right, int dir = 0) {
		// The distance between the centres is 0.05 + 0.1 = 0.15 m, and each weight is the half
		// width over that distance. The sides exist only after this call, so contact conditions
		// are assigned later.
		model.buildRow({0.1, 0.2}, {left, right}, dir);
		// The 10 K drop over 0.25 m2K/W gives 40 W/m2, positive from left to right, which is the
		// base value for several tests.
		model.state(0, "Temperature") = 300;
		model.state(1, "Temperature") = 290;
		model.state(0, "ThermalConductivity") = 1.0;
		model.state(1, "ThermalConductivity") = 0.5;
	}
	ModuleTestModel model;
	MM::Material * mat = nullptr;
	MM::Material * mat2 = nullptr;
	MM::Material * air = nullptr;
};

} // namespace


TEST_F(HeatConductionTest, SeriesResistanceOfTwoHalfElements) {
	twoElements(mat, mat2);
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// R = d (w_r/lambda_r + w_l/lambda_l) = 0.15 (2/3/0.5 + 1/3/1) = 0.25 m2K/W
	EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), 10.0/0.25, 1e-12);

	// Without a temperature difference the flux has to be exactly 0, hence no tolerance.
	model.state(1, "Temperature") = 300;
	m.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxHeatConduction"), 0.0);
}


TEST_F(HeatConductionTest, FluxLeavingOneElementEntersItsNeighbour) {
	model.buildRow({0.1, 0.2, 0.05}, {mat, mat2, mat});
	const double T[3] = {300, 290, 280};
	const double lambda[3] = {1.0, 0.5, 2.0};
	for (unsigned int i = 0; i < 3; ++i) {
		model.state(i, "Temperature") = T[i];
		model.state(i, "ThermalConductivity") = lambda[i];
	}
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	// Side i lies between elements i and i + 1, so three elements have two sides.
	m.updateFlux(0);
	m.updateFlux(1);
	const double q0 = model.flux(0, "FluxHeatConduction");
	const double q1 = model.flux(1, "FluxHeatConduction");
	EXPECT_NEAR(q0, 10.0/0.25, 1e-12);
	// side 1: d = 0.125, w_l = 0.8, w_r = 0.2: R = 0.125 (0.2/2 + 0.8/0.5) = 0.2125
	EXPECT_NEAR(q1, 10.0/0.2125, 1e-12);

	OneEquationBE be;
	EXPECT_STREQ(be.description(), "TestBE");	// the base description is the identifier
	double ydot[3];
	for (unsigned int i = 0; i < 3; ++i)
		be.updateYdot(i, &ydot[i], 3);
	// ydot is a rate per volume; times V it is the net heat flow of the element. With q0 = 40 and
	// q1 about 47.06, the middle element loses about 7.06.
	EXPECT_NEAR(ydot[0]*model.elements[0].V, -q0, 1e-12);
	EXPECT_NEAR(ydot[1]*model.elements[1].V, q0 - q1, 1e-12);
	EXPECT_NEAR(ydot[2]*model.elements[2].V, q1, 1e-12);
	// Each side flux enters the sum once with a plus and once with a minus: -q0 + (q0 - q1) + q1 =
	// 0. The ends of the row add nothing.
	double total = 0;
	for (unsigned int i = 0; i < 3; ++i)
		total += ydot[i]*model.elements[i].V;
	EXPECT_NEAR(total, 0.0, 1e-12);

	// direction 1 counts no x side: only the summed sources remain
	model.elementSourceSums[1][0] = 7.5;
	// ydot[1] still holds the nonzero rate from the loop above. Getting exactly 7.5 shows that
	// updateYdot overwrites its target instead of adding to it.
	be.updateYdot(1, &ydot[1], 1);
	EXPECT_EQ(ydot[1], 7.5);
}


TEST_F(HeatConductionTest, ContactConditions) {
	VALLORN::ContactCond cc;
	twoElements(mat, mat2);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();

	// alphaOrR is an exchange coefficient in W/m2K for the air-material boundary and a resistance
	// in m2K/W for the other types.
	struct Case { const char * name; VALLORN::ContactCond::condition_t type; double alphaOrR; double expected; };
	const Case cases[] = {
		// additional resistance in series: 10/(0.25 + 0.1)
		{"AdditionalResistance", VALLORN::ContactCond::C_AdditionalResistance, 0.1, 10.0/0.35},
		// blocking resistance
		{"AdditionalResistance blocking", VALLORN::ContactCond::C_AdditionalResistance, 1e20, 0.0},
		// air-material boundary between two non-air materials: 1/alpha in series
		{"AirMaterialBoundary", VALLORN::ContactCond::C_AirMaterialBoundary, 8.0, 10.0/(0.25 + 1.0/8.0)},
		// foil: no change
		{"Foil", VALLORN::ContactCond::C_Foil, 5.0, 40.0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Assigning a fresh object clears what the previous case set, while the address stored in
		// the side stays valid.
		cc = VALLORN::ContactCond();
		cc.m_type = c.type;
		cc.m_kind = VALLORN::ContactCond::K_Exchange;
		if (c.type == VALLORN::ContactCond::C_AirMaterialBoundary)
			cc.m_para[VALLORN::ContactCond::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", c.alphaOrR);
		else
			cc.m_resistances[VALLORN::ContactCond::R_HeatConduction] = c.alphaOrR;
		// The condition is read anew on each call, so the indices need not be resolved again. The
		// foil case also carries a resistance of 5, which must be ignored, leaving 40 W/m2.
		m.updateFlux(0);
		EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), c.expected, 1e-10);
	}
}


TEST_F(HeatConductionTest, AirBoundaryReplacesConductionResistance) {
	VALLORN::ContactCond cc;
	cc.m_type = VALLORN::ContactCond::C_AirMaterialBoundary;
	cc.m_kind = VALLORN::ContactCond::K_Exchange;
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", 8.0);
	twoElements(mat, air);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// Only the exchange counts here: 8*10 = 80. With the conduction resistance still in series it
	// would be 10/(0.25 + 0.125), about 26.7.
	EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), 80.0, 1e-12);

	// a constant exchange coefficient of 0 blocks the flux
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", 0.0);
	m.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxHeatConduction"), 0.0);
}


TEST_F(HeatConductionTest, VelocityDependentExchangeWithZeroBaseCoefficientStillConducts) {
	VALLORN::ContactCond cc;
	cc.m_type = VALLORN::ContactCond::C_AirMaterialBoundary;
	cc.m_kind = VALLORN::ContactCond::K_ExchangeVelocityDependent;
	// The coefficient is base + slope*v^exponent. A base of 0 must not block the side by itself,
	// unlike the constant coefficient in the test above.
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", 0.0);
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeSlope].set("HeatExchangeSlope", 4.0);
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeExponent].set("HeatExchangeExponent", 1.0);
	model.m_contactConditionFlags = ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT;
	// This has to be set before the row is built, because the y faces below store their air fluxes
	// at the side indices 1 and 2.
	model.extraSides = 2;
	twoElements(mat, air);
	model.sides[0].assignedContactCond = &cc;
	// the air element's two y faces carry an air flux of 0.012 kg/m2s
	VALLORN_MODEL::SideData ySides[2];
	// Index 0 is the x side of the row, so numbering goes on at 1, and the y faces take slots 2
	// and 3 of the element. The element only points to ySides, which must therefore outlive the
	// updateFlux calls.
	for (int i = 0; i < 2; ++i) {
		ySides[i].n = 1 + i;
		ySides[i].orientation = 1;
		ySides[i].area = 1;
		model.elements[1].sides[2 + i] = &ySides[i];
		model.flux(1 + i, "FluxAirConvection") = 0.012;
	}
	// Gas pressure and temperature of the air element give the density that turns the mass flux
	// into a velocity. The new temperatures keep the difference at 10 K.
	model.state(1, "GasPressure") = 101325;
	model.state(1, "Temperature") = 293.15;
	model.state(0, "Temperature") = 303.15;

	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// About 1.204 kg/m3, so v is about 0.00997 m/s, alpha about 0.0399 W/m2K and the flux about
	// 0.399 W/m2.
	const double rho = 101325/(287.1*293.15);
	const double v = 0.012/rho;
	EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), 4.0*v*10.0, 1e-12);

	// exponent 0: alpha = base + slope
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeExponent].set("HeatExchangeExponent", 0.0);
	// Any positive velocity to the power 0 is 1, so alpha = 0 + 4 and the flux is 4*10 = 40.
	m.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), 40.0, 1e-12);

	// only a vanishing coefficient as a whole blocks
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeSlope].set("HeatExchangeSlope", 0.0);
	m.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxHeatConduction"), 0.0);
}


TEST_F(HeatConductionTest, AnisotropicModuleUsesConductivityOfSideDirection) {
	twoElements(mat, mat2, 1);
	model.state(0, "ThermalConductivity") = 100;	// x values must not be used on a y side
	model.state(1, "ThermalConductivity") = 100;
	model.state(0, "ThermalConductivity_Y") = 1.0;
	model.state(1, "ThermalConductivity_Y") = 0.5;
	ModuleFluxHeatConductionAnisotropic m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// The x values of 100 would give R = 0.0015 and a flux near 6667, so a wrong choice of
	// direction shows clearly.
	EXPECT_NEAR(model.flux(0, "FluxHeatConduction"), 40.0, 1e-12);
}


TEST_F(HeatConductionTest, UnknownQuantityThrows) {
	ModuleTestModel bare;	// becomes current; declares nothing
	ModuleFluxHeatConduction m;
	try {
		m.resolveQuantityIndices();
		// FAIL returns from the test and throws nothing, so the handler below does not see it.
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		// Conductivity is undeclared as well, but the message has to name the temperature. Only
		// that part of the text is compared.
		EXPECT_NE(std::string(ex.what()).find("'Temperature'"), std::string::npos);
	}
}


TEST_F(HeatConductionTest, ExchangeExponentIsCheckedAtSetUp) {
	VALLORN::ContactCond cc;
	cc.m_type = VALLORN::ContactCond::C_AirMaterialBoundary;
	cc.m_kind = VALLORN::ContactCond::K_ExchangeVelocityDependent;
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeExponent].set("HeatExchangeExponent", 60.0);
	twoElements(mat, air);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	// The exponent is rejected during set-up because updateFlux may run inside an OpenMP loop, as
	// in the next test, and an exception must not leave such a loop.
	VallornTest::expectKORException([&]() { m.prepareCalculations(0); },
		"Exponent too large in power function, exponent = 60", "[KOR::f_pow]");
	cc.m_para[VALLORN::ContactCond::P_HeatExchangeExponent].set("HeatExchangeExponent", 0.8);
	EXPECT_NO_THROW(m.prepareCalculations(0));
}


TEST_F(HeatConductionTest, ParallelEvaluationEqualsSerial) {
	const unsigned int n = 2000;
	std::vector<double> widths(n);
	std::vector<const MM::Material *> mats(n);
	// The periods 7, 3, 5 and 4 make neighbouring sides differ in width, material, temperature and
	// conductivity, so a mixed-up side index changes the result.
	for (unsigned int i = 0; i < n; ++i) {
		widths[i] = 0.01 + 0.001*(i % 7);
		mats[i] = (i % 3 == 0) ? mat : mat2;
	}
	model.buildRow(widths, mats);
	for (unsigned int i = 0; i < n; ++i) {
		model.state(i, "Temperature") = 280 + 0.013*i*(i % 5);
		model.state(i, "ThermalConductivity") = 0.5 + 0.1*(i % 4);
	}
	ModuleFluxHeatConduction m;
	m.resolveQuantityIndices();
	std::vector<double> serial(n - 1);
	for (unsigned int s = 0; s + 1 < n; ++s) {
		m.updateFlux(s);
		serial[s] = model.flux(s, "FluxHeatConduction");
		// The stored flux is overwritten, so that a side left out by the parallel loop would not
		// pass with its serial value.
		model.flux(s, "FluxHeatConduction") = -1;
	}
	#pragma omp parallel for schedule(static) num_threads(4)
	// The loop counts in int, which every OpenMP version accepts, and is cast back for the call.
	// Each iteration only writes the flux of its own side.
	for (int s = 0; s < static_cast<int>(n - 1); ++s)
		m.updateFlux(static_cast<unsigned int>(s));
	// Exact equality is justified because no sum is split over threads, so each side does the same
	// arithmetic in both runs. ASSERT stops at the first difference instead of reporting up to
	// 1999.
	for (unsigned int s = 0; s + 1 < n; ++s)
		ASSERT_EQ(model.flux(s, "FluxHeatConduction"), serial[s]) << "side " << s;
}
