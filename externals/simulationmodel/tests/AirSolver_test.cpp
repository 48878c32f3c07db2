/*	Air pressure field: the Newton solver of the dry-air balance and the air balance module
	that writes its results, on small hand-made rows of elements.

	- Darcy chains (x, y and z rows, one or more elements, different widths and permeabilities)
	  against the series-resistance flux dp/(1/c0 + 1/cL + sum dx_i/K_i), with the air mass
	  balance of every element;
	- the edge cases of the pressure system: reference pressure everywhere, a single element,
	  no exchange condition (singular matrix), an air-tight element, an inactive schedule,
	  buoyancy in a vertical column, directional permeabilities, no convergence;
	- the quantities the air balance writes (pressures, offsets, velocity, side fluxes).
*/
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <VallornTestSupport.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Schedule.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_AirSolver.h"
#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleBEAir.h"

using VALLORN_MODEL::AirSolver;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

const double P0 = 101325.0;

/*! A row of elements along one direction with a boundary side (and interface) at each end. */
class AirRow : public VallornTest::ModuleTestModel {
public:
	AirRow() {
		VALLORN_MODEL::setModuleModelTime(0);
		declare(KOR::Quantity::QT_STATE, { "Temperature", "AirPermeability", "AirPermeability_Y", "AirPermeability_Z",
			"GasPressure", "GasPressureOffset", "AirVelocityMagnitude" });
		declare(KOR::Quantity::QT_FLUX, { "FluxAirConvection" });
		m_lowerBC.m_name = "lower air";
		m_upperBC.m_name = "upper air";
	}

	/*! Builds the row (element i of width widths[i] and air permeability K[i] in every direction,
		temperature 293.15 K) with boundary sides at both ends.
	*/
	void build(const std::vector<double> & widths, const std::vector<double> & K, int dir = 0,
			   const std::vector<const MM::Material *> & mats = {})
	{
		const unsigned int n = static_cast<unsigned int>(widths.size());
		std::vector<const MM::Material *> m = mats;
		if (m.empty()) {
			const MM::Material & plain = addMaterial();
			m.assign(n, &plain);
		}
		if (n == 1) {
			// buildRow needs a side; a single element has only the two boundary sides
			elements.assign(1, VALLORN_MODEL::ElementData());
			VALLORN_MODEL::ElementData & e = elements[0];
			e.n = 0; e.mat = m[0]; e.dx = e.dy = e.dz = 1;
			(dir == 0 ? e.dx : (dir == 1 ? e.dy : e.dz)) = widths[0];
			e.V = e.dx*e.dy*e.dz;
			sides.clear();
		}
		else
			buildRow(widths, m, dir);
		VALLORN_MODEL::SideData lower, upper;
		lower.orientation = upper.orientation = dir;
		lower.n = static_cast<int>(sides.size());
		lower.elementRight = &elements[0];
		lower.distance = widths.front();
		lower.area = 1;
		lower.extrapolationElement = 0;
		lower.assignedInterface = &m_lowerInterface;
		upper.n = lower.n + 1;
		upper.elementLeft = &elements[n - 1];
		upper.distance = widths.back();
		upper.area = 1;
		upper.extrapolationElement = static_cast<int>(n - 1);
		upper.assignedInterface = &m_upperInterface;
		sides.push_back(lower);
		sides.push_back(upper);
		// the side vector may have moved: link every element to its sides anew
		for (unsigned int s = 0; s + 1 < n; ++s) {
			elements[s].sides[2*dir + 1] = &sides[s];
			elements[s + 1].sides[2*dir] = &sides[s];
		}
		elements[0].sides[2*dir] = &sides[n - 1];
		elements[n - 1].sides[2*dir + 1] = &sides[n];
		allocate();
		for (unsigned int i = 0; i < n; ++i) {
			state(i, "Temperature") = 293.15;
			state(i, "AirPermeability") = state(i, "AirPermeability_Y") = state(i, "AirPermeability_Z") = K[i];
		}
	}

	/*! Gives the lower (or upper) interface an AirConvection exchange condition. */
	void exchange(bool lower, double c, double pext) {
		BC & bc = lower ? m_lowerBC : m_upperBC;
		CC & cc = lower ? m_lowerPressure : m_upperPressure;
		bc.m_type = BC::C_AirConvection;
		bc.m_kind = BC::K_Exchange;
		bc.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", c);
		cc.m_currentValue = pext;
		bc.m_climateConds[CC::C_GasPressure] = &cc;
		(lower ? m_lowerInterface : m_upperInterface).m_boundaryConditions[BC::C_AirConvection].push_back(&bc);
	}

	/*! A solver on the row; slots per direction x, y, z as given (default all AirPermeability). */
	std::unique_ptr<AirSolver> solver(bool buoyancy = false, double absTol = 1e-6, double relTol = 1e-5,
									  std::vector<std::string> kNames = { "AirPermeability", "AirPermeability",
																		  "AirPermeability" })
	{
		unsigned int slots[3];
		for (int d = 0; d < 3; ++d)
			slots[d] = resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, kNames[d]));
		std::unique_ptr<AirSolver> s(new AirSolver(elementStates, elements, sides,
			resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature")), slots, 1, absTol, relTol,
			buoyancy));
		s->init();
		return s;
	}

	/*! Air mass balance of element i (out minus in, kg/s) from the solver's side fluxes. */
	double balance(const AirSolver & s, unsigned int i) const {
		double F = 0;
		for (int pos = 0; pos < 6; ++pos) {
			const VALLORN_MODEL::SideData * sd = elements[i].sides[pos];
			if (sd != nullptr)
				F += (pos % 2 ? 1 : -1)*s.sideFluxes()[sd->n]*sd->area;
		}
		return F;
	}

	VALLORN::Interface	m_lowerInterface, m_upperInterface;
	BC					m_lowerBC, m_upperBC;
	CC					m_lowerPressure, m_upperPressure;
};


struct DarcyCase {
	const char *		name;
	int					direction;
	std::vector<double>	widths;
	std::vector<double>	K;
	double				c0, cL, dp;
};

std::ostream & operator<<(std::ostream & os, const DarcyCase & c) { return os << c.name; }

class AirSolverDarcy : public ::testing::TestWithParam<DarcyCase> {};

} // namespace


/*	Steady air flow through a chain of elements between two exchange conditions: the pressure
	difference drives the flux through the series of the two exchange resistances 1/c (from the
	outside to the centre of the boundary element) and the half-element resistances dx/(2K) on
	both sides of every internal side. Every side carries that flux and every
	element balances; the direction of the row does not matter (z sides take part as well).
*/
TEST_P(AirSolverDarcy, SeriesResistanceAndMassBalance) {
	const DarcyCase & c = GetParam();
	AirRow row;
	row.build(c.widths, c.K, c.direction);
	row.exchange(true, c.c0, P0 + c.dp);
	row.exchange(false, c.cL, P0);
	std::unique_ptr<AirSolver> s = row.solver();
	s->updateAirFlowField(10);

	// the boundary elements count from their centre: the exchange coefficient spans the half cell
	double R = 1/c.c0 + 1/c.cL;
	for (unsigned int i = 0; i + 1 < c.widths.size(); ++i)
		R += c.widths[i]/(2*c.K[i]) + c.widths[i + 1]/(2*c.K[i + 1]);
	const double m = c.dp/R;
	if (std::string(c.name) == "UniformX") {
		EXPECT_NEAR(m, 1e-5*10/0.04, 1e-15);
	}
	// absolute pressures near 1e5 Pa carry round-off of some 1e-11 Pa, which a large exchange
	// coefficient turns into flux differences of some 1e-8 of the flux
	const double tol = 1e-7*std::fabs(m);
	for (unsigned int j = 0; j < row.sides.size(); ++j)
		EXPECT_NEAR(s->sideFluxes()[j], m, tol) << "side " << j;
	for (unsigned int i = 0; i < c.widths.size(); ++i)
		EXPECT_NEAR(row.balance(*s, i), 0, tol) << "element " << i;
	EXPECT_NEAR(s->pressures().front(), P0 + c.dp - m/c.c0, 1e-7);
	EXPECT_NEAR(s->pressures().back(), P0 + m/c.cL, 1e-7);
	EXPECT_EQ(s->time(), 10);
}

INSTANTIATE_TEST_SUITE_P(Chains, AirSolverDarcy, ::testing::Values(
	// c = 2K/dx at both ends: the flux of a layer of thickness L, K dp/L
	DarcyCase{ "UniformX", 0, { 0.01, 0.01, 0.01, 0.01 }, { 1e-5, 1e-5, 1e-5, 1e-5 }, 2e-3, 2e-3, 10 },
	DarcyCase{ "LayersAndWidthsX", 0, { 0.02, 0.005, 0.01 }, { 1e-4, 2e-7, 3e-5 }, 0.5, 1e-3, 4 },
	DarcyCase{ "ReverseFlowY", 1, { 0.01, 0.03 }, { 1e-6, 5e-6 }, 1e-2, 1e-2, -20 },
	DarcyCase{ "AlongZ", 2, { 0.05, 0.05, 0.02 }, { 2e-5, 1e-5, 4e-5 }, 1, 1, 3 },
	DarcyCase{ "SingleElement", 0, { 0.1 }, { 1e-5 }, 1e-3, 5e-3, 7 }),
	[](const ::testing::TestParamInfo<DarcyCase> & info) { return std::string(info.param.name); });


TEST(AirSolver, ReferencePressureEverywhereGivesNoFlow) {
	VallornTest::CapturingMessageHandler capture;
	AirRow row;
	row.build({ 0.01, 0.02, 0.01 }, { 1e-5, 1e-6, 1e-5 });
	row.exchange(true, 1e-3, P0);
	std::unique_ptr<AirSolver> s = row.solver();
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);
	s->updateAirFlowField(1);
	for (double p : s->pressures())
		EXPECT_DOUBLE_EQ(p, P0);
	for (double m : s->sideFluxes())
		EXPECT_EQ(m, 0);
}


TEST(AirSolver, SingleElementTakesOutsidePressure) {
	AirRow row;
	row.build({ 0.05 }, { 1e-5 });
	row.exchange(true, 1e-3, 101400);
	std::unique_ptr<AirSolver> s = row.solver();
	s->updateAirFlowField(1);
	EXPECT_NEAR(s->pressures()[0], 101400, 1e-9);
	EXPECT_NEAR(s->sideFluxes()[0], 0, 1e-15);
	EXPECT_EQ(s->sideFluxes()[1], 0);
}


/*	A construction part without any exchange condition has no pressure level: the set-up warns,
	naming its size, an element and the material, and the first update fails with the zero pivot
	of the last column. Parts of a single element (or with an exchange condition) are no concern.
*/
TEST(AirSolver, WithoutExchangeConditionThePressureLevelIsUndefined) {
	VallornTest::CapturingMessageHandler capture;
	AirRow row;
	row.build({ 0.01, 0.01, 0.01 }, { 1e-5, 1e-5, 1e-5 });
	row.materials[0].m_identification.m_name.setString("Open board", "en");
	std::unique_ptr<AirSolver> s = row.solver();
	ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(capture.entries.back().text, "The air pressure of the 3 connected air-permeable elements around element #0 "
		"(material 'Open board') has no reference level: none of their boundary sides carries an AirConvection "
		"condition of kind Exchange. The pressure field cannot be solved.");
	EXPECT_EQ(capture.entries.back().id, "[AirSolver::init]");
	try {
		s->updateAirFlowField(1);
		FAIL() << "singular pressure system accepted";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(ex.msgStack().find("Zero element found in diagonal (last element)!"), std::string::npos) << ex.msgStack();
		EXPECT_EQ(ex.messageStack().back().m_where, "[AirSolver::setupJacobian]");
	}
	for (double p : s->pressures())
		EXPECT_EQ(p, P0);
}


/*	An air-tight middle element cuts the row: no side carries air, its own row of the matrix is
	the identity (pressure kept), and each outer element takes the pressure of its own side.
*/
TEST(AirSolver, AirTightElementCutsTheFlow) {
	AirRow row;
	const MM::Material & open = row.addMaterial();
	const MM::Material & tight = row.addMaterial(MM::MaterialIdentification::AIR_TIGHT);
	row.build({ 0.01, 0.01, 0.01 }, { 1e-5, 1e-5, 1e-5 }, 0, { &open, &tight, &open });
	row.exchange(true, 1e-3, P0 + 50);
	row.exchange(false, 1e-3, P0 - 20);
	std::unique_ptr<AirSolver> s = row.solver();
	s->updateAirFlowField(1);
	for (double m : s->sideFluxes())
		EXPECT_NEAR(m, 0, 1e-15);
	EXPECT_NEAR(s->pressures()[0], P0 + 50, 1e-8);
	EXPECT_EQ(s->pressures()[1], P0);
	EXPECT_NEAR(s->pressures()[2], P0 - 20, 1e-8);
}


TEST(AirSolver, InactiveScheduleContributesNothing) {
	AirRow row;
	row.build({ 0.01, 0.01 }, { 1e-5, 1e-5 });
	row.exchange(true, 1e-3, P0 + 30);
	row.exchange(false, 1e-3, P0 - 30);
	VALLORN::Schedule off;
	off.m_enabled = false;
	row.m_upperBC.schedule = &off;
	std::unique_ptr<AirSolver> s = row.solver();
	s->updateAirFlowField(1);
	for (double p : s->pressures())
		EXPECT_NEAR(p, P0 + 30, 1e-8);
	for (double m : s->sideFluxes())
		EXPECT_NEAR(m, 0, 1e-15);
}


/*	A vertical column at equal temperatures with buoyancy and one exchange condition at its
	foot: at rest the pressure falls upwards by g rho d between element centres,
	rho = 101325/(287.1 T).
*/
TEST(AirSolver, BuoyancyColumnAtRestHasHydrostaticPressure) {
	AirRow row;
	row.build({ 0.5, 0.5, 1.0, 0.5 }, { 1e-5, 1e-5, 1e-5, 1e-5 }, 1);
	row.exchange(true, 1e-3, P0);
	std::unique_ptr<AirSolver> s = row.solver(true);
	s->updateAirFlowField(1);
	const double rho = 101325/(287.1*293.15);
	for (unsigned int j = 0; j < row.sides.size(); ++j)
		EXPECT_NEAR(s->sideFluxes()[j], 0, 1e-15) << "side " << j;
	for (unsigned int j = 0; j + 1 < row.elements.size(); ++j)
		EXPECT_NEAR(s->pressures()[j] - s->pressures()[j + 1], 9.807*rho*row.sides[j].distance, 1e-8) << "side " << j;
}


/*	A column along y whose permeability in y differs from that in x: the flux follows the
	y permeability (the slot of the side's own direction).
*/
TEST(AirSolver, SidesUseThePermeabilityOfTheirDirection) {
	AirRow row;
	row.build({ 0.02, 0.02 }, { 1e-3, 1e-3 }, 1);
	for (unsigned int i = 0; i < 2; ++i)
		row.state(i, "AirPermeability_Y") = 2e-6;
	row.exchange(true, 1, P0 + 10);
	row.exchange(false, 1, P0);
	std::unique_ptr<AirSolver> s = row.solver(false, 1e-6, 1e-5,
		{ "AirPermeability", "AirPermeability_Y", "AirPermeability_Z" });
	s->updateAirFlowField(1);
	const double m = 10/(2.0 + 0.02/2e-6);
	EXPECT_NEAR(s->sideFluxes()[0], m, 1e-7*m);
}


/*	Tolerances that no update can meet: the run stops after three iterations with the pressures
	of the start of the update.
*/
TEST(AirSolver, NoConvergenceRestoresThePressures) {
	AirRow row;
	row.build({ 0.01, 0.01 }, { 1e-5, 1e-5 });
	row.exchange(true, 1e-3, P0 + 5);
	std::unique_ptr<AirSolver> s = row.solver(false, 0, 0);
	try {
		s->updateAirFlowField(1);
		FAIL() << "no error";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(ex.msgStack().find("Newton iteration did not converge after 3 iterations!"), std::string::npos)
			<< ex.msgStack();
	}
	for (double p : s->pressures())
		EXPECT_EQ(p, P0);
}


/*	Conditions the balance cannot use are named when the solver is set up, not found missing at
	some later time of the run (or ignored, which would silently carry no air).
*/
TEST(AirSolver, UnusableConditionsAreNamedAtInit) {
	struct Case { const char * name; const char * message; const char * funcId; };
	const Case cases[] = {
		{ "no outside pressure", "Invalid reference in boundary condition 'lower air'", "[AirSolver::buildAirMatrix]" },
		{ "no coefficient", "Missing parameter 'Exchange coefficient for still air'", "[AirSolver::init]" },
		{ "other kind", "Invalid kind type of the boundary condition 'lower air'", "[AirSolver::init]" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		AirRow row;
		row.build({ 0.01, 0.01 }, { 1e-5, 1e-5 });
		row.exchange(true, 1e-3, P0);
		if (c.name == cases[0].name)
			row.m_lowerBC.m_climateConds[CC::C_GasPressure] = nullptr;
		else if (c.name == cases[1].name)
			row.m_lowerBC.m_para[BC::P_ExchangeCoefficient] = KOR::Parameter();
		else
			row.m_lowerBC.m_kind = BC::K_ImposedFlux;
		try {
			row.solver();
			ADD_FAILURE() << "no error";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find(c.message), std::string::npos) << ex.msgStack();
			EXPECT_EQ(ex.messageStack().back().m_where, c.funcId);
		}
	}
	// an air-tight boundary element needs nothing
	AirRow row;
	const MM::Material & tight = row.addMaterial(MM::MaterialIdentification::AIR_TIGHT);
	row.build({ 0.01, 0.01 }, { 1e-5, 1e-5 }, 0, { &tight, &tight });
	row.exchange(true, 1e-3, P0);
	row.m_lowerBC.m_climateConds[CC::C_GasPressure] = nullptr;
	EXPECT_NO_THROW(row.solver());
}


/*	The air balance module solves at the published model time and writes gas pressure, offset,
	velocity magnitude and the side fluxes into the model's vectors.
*/
TEST(ModuleBEAir, UpdateAirFlowWritesTheAirQuantities) {
	AirRow row;
	row.build({ 0.01, 0.01, 0.01 }, { 1e-5, 1e-5, 1e-5 });
	row.exchange(true, 1e-2, P0 + 6);
	row.exchange(false, 1e-2, P0);
	row.m_settings.absTolAir = 1e-6;
	VALLORN_MODEL::ModuleBEAir air;
	air.resolveQuantityIndices();
	for (unsigned int i = 0; i < 3; ++i)
		air.setInitialConditions(i, nullptr);
	EXPECT_EQ(row.state(1, "GasPressure"), P0);
	EXPECT_EQ(air.airSolver(), nullptr);
	VALLORN_MODEL::setModuleModelTime(3600);
	air.updateAirFlow();
	ASSERT_NE(air.airSolver(), nullptr);
	EXPECT_EQ(air.airSolver()->time(), 3600);

	const double m = 6/(2/1e-2 + 0.02/1e-5);
	for (unsigned int j = 0; j < row.sides.size(); ++j)
		EXPECT_NEAR(row.flux(j, "FluxAirConvection"), m, 1e-7*m);
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_DOUBLE_EQ(row.state(i, "GasPressure"), air.airSolver()->pressures()[i]);
		EXPECT_DOUBLE_EQ(row.state(i, "GasPressureOffset"), air.airSolver()->pressures()[i] - P0);
		// mean of |m| over the two faces of every direction, as a velocity of air at 1.205 kg/m3
		EXPECT_NEAR(row.state(i, "AirVelocityMagnitude"), m/1.205, 1e-7*m);
	}
	EXPECT_GT(row.state(0, "GasPressureOffset"), row.state(2, "GasPressureOffset"));
}


/*	The anisotropic air balance hands the solver the permeability of every direction: a column
	along y with a much smaller permeability in y than in x carries the y value's flux.
*/
TEST(ModuleBEAir, AnisotropicBalanceUsesTheDirectionalPermeabilities) {
	for (int dir : { 0, 1, 2 }) {
		SCOPED_TRACE(dir);
		AirRow row;
		row.build({ 0.02, 0.02 }, { 1e-3, 1e-3 }, dir);
		for (unsigned int i = 0; i < 2; ++i) {
			row.state(i, "AirPermeability_Y") = 2e-6;
			row.state(i, "AirPermeability_Z") = 5e-7;
		}
		row.exchange(true, 1, P0 + 10);
		row.exchange(false, 1, P0);
		VALLORN_MODEL::ModuleBEAirAnisotropic air;
		air.resolveQuantityIndices();
		air.updateAirFlow();
		const double K[3] = { 1e-3, 2e-6, 5e-7 };
		const double m = 10/(2.0 + 0.02/K[dir]);
		EXPECT_NEAR(row.flux(0, "FluxAirConvection"), m, 1e-7*m);
	}
}
