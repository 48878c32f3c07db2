/*	The Jacobian sparsity pattern against the Jacobian itself: for small projects with the modules
	that couple elements beyond the grid stencil (a pipe chain, a heat exchanger, the convective
	moisture source, long-wave exchange across a cavity), the whole model is set up and its
	Jacobian is taken by difference quotients at the initial states; every entry that is not zero
	there must be an entry of the CSR and of the EID pattern. A missing entry leaves the Newton
	iteration with a wrong matrix: coloured difference quotients add the missing column's
	derivative to a column of the same colour, band difference quotients to the band column of
	the same group. A strongly coupled heat exchanger shows what that costs: without its
	couplings the Newton iteration fails in most steps.
*/
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_LESInterfaceIterative.h>
#include <TIVANO_PrecondILU.h>
#include <TIVANO_PrecondILUT.h>

#include <VALLORN_MODEL_PipeJacobianCouplings.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

std::string fieldCondition(const std::string & name, const std::string & type, const std::string & children) {
	return "<FieldCondition name=\"" + name + "\" type=\"" + type + "\">" + children + "</FieldCondition>";
}

std::string ccRef(const std::string & type, const std::string & name) {
	return "<CCReference type=\"" + type + "\">" + name + "</CCReference>";
}

/*! Material file text of air for a cavity (flag AIR). */
std::string airMaterial() {
	return materialText("Air", "AIR", "[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1.2 kg/m3\n"
		"  CE                       = 1000 J/kgK\n"
		"  THETA_POR                = 0.999 m3/m3\n"
		"  THETA_EFF                = 0.999 m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.025 W/mK\n"
		"  MEW                      = 1 -\n"
		"  KG                       = 1e-9 s\n");
}

/*! A heat-only project of one hour, started at 20 C. */
Project heatProject(const std::vector<double> & xSteps, const std::vector<double> & ySteps = { 1 }) {
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 3600, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	p.xSteps = xSteps;
	p.ySteps = ySteps;
	return p;
}

/*! The same, with the heat and moisture balances, started at 20 C and 80 %. */
Project heatMoistureProject(const std::vector<double> & xSteps, const std::vector<double> & ySteps) {
	Project p = heatProject(xSteps, ySteps);
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 3600, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">80</DefaultInitialCondition>";
	return p;
}

/*! XML of a pipe condition with a given supply and flow; feedingInterface names the pipe that
	feeds it (empty: the supply temperature enters).
*/
std::string pipeBC(const std::string & name, const std::string & feedingInterface) {
	std::string s = "<BoundaryCondition name=\"" + name + "\" type=\"HeatConduction\" kind=\"PipeCollectorModel\">" +
		param("PipeCollectorDiameter", 0.016, "m") + param("PipeCollectorThickness", 0.002, "m") +
		param("PipeCollectorLength", 20, "m") + param("PipeCollectorThermalConductivity", 0.35, "W/mK") +
		param("PipeCollectorFluidHeatCapacity", 4180, "J/kgK") + param("PipeCollectorModelFraction", 100, "%") +
		ccRef("Temperature", "T supply") + ccRef("MassFlowRate", "Flow") + ccRef("HeatTransferCoefficient", "Alpha");
	if (!feedingInterface.empty())
		s += "<OtherInterfaceReference>" + feedingInterface + "</OtherInterfaceReference>";
	return s + "</BoundaryCondition>";
}

/*! Interface assignments of the four faces around the hole (i, j) of a pipe. */
std::string pipeFaces(const std::string & pipe, int i, int j) {
	return assignment("Interface", "Right", pipe, i - 1, j, i - 1, j) + assignment("Interface", "Left", pipe, i + 1, j, i + 1, j) +
		   assignment("Interface", "Top", pipe, i, j - 1, i, j - 1) + assignment("Interface", "Bottom", pipe, i, j + 1, i, j + 1);
}

/*	Two pipes in an 11 x 5 section, each a cell without material whose four faces form its
	interface: "Pipe 1" at (2, 2), "Pipe 2" (fed by it) at (8, 2). Each pipe's heat follows from
	the mean temperature of its four elements, and the second pipe's inlet is the first one's
	return temperature.
*/
Project pipeChain(ModelRun & run, Project p, const std::string & material) {
	p.materials = run.material("Screed", "Screed.m6", material);
	p.interfaces = interfaceXML("Pipe 1", { "Pipe 1 heat" }) + interfaceXML("Pipe 2", { "Pipe 2 heat" });
	p.climateConditions = constantClimate("T supply", "Temperature", 35, "C") +
						  constantClimate("Flow", "MassFlowRate", 0.01, "kg/s") +
						  constantClimate("Alpha", "HeatTransferCoefficient", 500, "W/m2K");
	p.boundaryConditions = pipeBC("Pipe 1 heat", "") + pipeBC("Pipe 2 heat", "Pipe 1");
	p.assignments = assignment("Material", "Element", "Screed", 0, 0, 10, 1) +
					assignment("Material", "Element", "Screed", 0, 3, 10, 4) +
					assignment("Material", "Element", "Screed", 0, 2, 1, 2) +
					assignment("Material", "Element", "Screed", 3, 2, 7, 2) +
					assignment("Material", "Element", "Screed", 9, 2, 10, 2) +
					pipeFaces("Pipe 1", 2, 2) + pipeFaces("Pipe 2", 8, 2);
	return p;
}

Project pipeChain(ModelRun & run) {
	return pipeChain(run, heatProject(std::vector<double>(11, 0.02), std::vector<double>(5, 0.02)),
					 heatMaterial("Screed", 2000, 1000, 1.4));
}

/*! The pipe chain with the heat and moisture balances: an element's temperature follows from both
	of its unknowns.
*/
Project wetPipeChain(ModelRun & run) {
	return pipeChain(run, heatMoistureProject(std::vector<double>(11, 0.02), std::vector<double>(5, 0.02)),
					 wetMaterial());
}

/*	A heat exchanger over elements 2 to 6 of a wall of 8: each element's source follows from the
	mean temperature of all five.
*/
Project heatExchanger(ModelRun & run) {
	Project p = heatProject(std::vector<double>(8, 0.02));
	p.materials = run.material("Masonry", "Masonry.m6", heatMaterial("Masonry", 1800, 1000, 0.8));
	p.interfaces = interfaceXML("Outside", { "Outside heat" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") +
						  constantClimate("Coil water", "Temperature", 2, "C");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out");
	p.fieldConditions = fieldCondition("Coil", "HeatExchanger", param("HeatTransferCoefficient", 2, "W/K") +
									   ccRef("Temperature", "Coil water"));
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 7, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("FieldCondition", "Element", "Coil", 2, 0, 6, 0);
	return p;
}

/*	The convective moisture source over elements 0 to 4 of a cold wall of 8: the moisture load of
	each follows from the coldest of the five temperatures.
*/
Project convectiveSource(ModelRun & run) {
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 3600, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">0</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">60</DefaultInitialCondition>";
	p.materials = run.material("Masonry", "Masonry.m6", wetMaterial());
	p.xSteps = std::vector<double>(8, 0.02);
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", -10, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out");
	p.fieldConditions = fieldCondition("Leak", "ConvectiveSource", "<FlowDirection>1</FlowDirection>" +
		param("ConvectiveSourcekCL", 0.2, "m3/m2hPa") + param("ConvectiveSourceHeight", 5, "m") +
		param("ConvectiveSourcePressure", 1, "Pa") + ccRef("Temperature", "T in") + ccRef("RelativeHumidity", "RH in") +
		ccRef("AmbientTemperature", "T out"));
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 7, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("FieldCondition", "Element", "Leak", 0, 0, 4, 0);
	return p;
}

/*	A wall with an air cavity of three cells (elements 3 to 5): the faces of elements 2 and 6
	exchange long-wave radiation across it.
*/
Project cavityRadiation(ModelRun & run) {
	Project p = heatProject({ 0.02, 0.02, 0.02, 0.01, 0.01, 0.01, 0.02, 0.02, 0.02 });
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 3600, "s") + "</Interval>";
	p.materials = run.material("Solid", "Solid.m6", heatMaterial("Solid", 1000, 1000, 1.0)) +
				  run.material("Air", "Air.m6", airMaterial());
	p.interfaces = interfaceXML("Outside", { "Outside heat" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out");
	p.fieldConditions = fieldCondition("Cavity", "LongWaveRadiation", flag("LongWaveRadiationX", true) +
		param("RightEmissionCoefficient", 0.9, "---") + param("LeftEmissionCoefficient", 0.8, "---"));
	// a temperature step across the cavity, so that the radiation exchange is not zero
	p.initialConditions = initialCondition("Cold", "Temperature", 0, "C") + initialCondition("Warm", "Temperature", 20, "C");
	p.assignments = assignment("Material", "Element", "Solid", 0, 0, 2, 0) +
					assignment("Material", "Element", "Air", 3, 0, 5, 0) +
					assignment("Material", "Element", "Solid", 6, 0, 8, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("FieldCondition", "Element", "Cavity", 2, 0, 6, 0) +
					assignment("InitialCondition", "Element", "Cold", 0, 0, 4, 0) +
					assignment("InitialCondition", "Element", "Warm", 5, 0, 8, 0);
	return p;
}

/*! Entries (row, column) of the difference-quotient Jacobian at the initial states that are not
	zero: the derivative, by perturbations of either sign (a minimum or a switch may react to one
	sign only), above 1e-10 of the largest derivative of the row.
*/
std::set<std::pair<unsigned int, unsigned int> > jacobianEntries(VALLORN_MODEL::ModelImpl & m) {
	const unsigned int n = m.systemSize;
	std::vector<double> y(m.m_y0.begin(), m.m_y0.end()), f0(n), f(n);
	std::vector<std::vector<double> > d(n, std::vector<double>(n, 0.0));
	m.setTime(m.startTime());
	m.setY(y.data());
	m.ydot(f0.data());
	for (unsigned int j = 0; j < n; ++j) {
		const double h = 1e-6 * std::max(1.0, std::fabs(y[j]));
		for (double sign : { 1.0, -1.0 }) {
			y[j] = m.m_y0[j] + sign * h;
			m.setY(y.data());
			m.ydot(f.data());
			for (unsigned int i = 0; i < n; ++i)
				d[i][j] = std::max(d[i][j], std::fabs(f[i] - f0[i]) / h);
		}
		y[j] = m.m_y0[j];
	}
	m.setY(y.data());
	std::set<std::pair<unsigned int, unsigned int> > entries;
	for (unsigned int i = 0; i < n; ++i) {
		const double rowMax = *std::max_element(d[i].begin(), d[i].end());
		for (unsigned int j = 0; j < n; ++j)
			if (d[i][j] > 1e-10 * rowMax)
				entries.insert(std::make_pair(i, j));
	}
	return entries;
}

/*! An element by its grid indices and one of its unknowns (0: energy, 1: moisture). */
struct Unknown {
	int				i, j;
	unsigned int	equation;
};

struct PatternCase {
	const char *	name;
	Project			(*project)(ModelRun &);
	/*! An entry beyond the stencil that the Jacobian must show, as a check that the case couples
		what it is meant to.
	*/
	Unknown			row, column;
};

/*! The unknown's index in the model's numbering. */
unsigned int unknownIndex(const VALLORN_MODEL::ModelImpl & m, const Unknown & u) {
	for (const VALLORN_MODEL::ElementData & e : m.elements)
		if (e.i == u.i && e.j == u.j)
			return static_cast<unsigned int>(e.n) * m.balanceEquationCount + u.equation;
	ADD_FAILURE() << "no element (" << u.i << "," << u.j << ")";
	return 0;
}

} // namespace


TEST(JacobianPattern, HoldsEveryEntryOfTheDifferenceQuotientJacobian) {
	const PatternCase cases[] = {
		// an element of the second pipe takes the temperature of one of the first
		{ "pipe chain", pipeChain, { 9, 2, 0 }, { 1, 2, 0 } },
		{ "heat exchanger", heatExchanger, { 2, 0, 0 }, { 6, 0, 0 } },
		// moisture of the last element of the source, energy of the first
		{ "convective moisture source", convectiveSource, { 4, 0, 1 }, { 0, 0, 0 } },
		{ "long-wave exchange across a cavity", cavityRadiation, { 2, 0, 0 }, { 6, 0, 0 } },
	};
	for (const PatternCase & c : cases) {
		SCOPED_TRACE(c.name);
		ModelRun run;
		std::set<std::pair<unsigned int, unsigned int> > entries;
		std::set<std::pair<unsigned int, unsigned int> > csr, eid;
		unsigned int row = 0, column = 0;
		ASSERT_TRUE(run.run(c.project(run), nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
			row = unknownIndex(m, c.row);
			column = unknownIndex(m, c.column);
			entries = jacobianEntries(m);
			m.setupSparsityPattern();
			for (unsigned int r = 0; r < m.systemSize; ++r) {
				for (unsigned int k = m.csrRowStart[r]; k < m.csrRowStart[r + 1]; ++k)
					csr.insert(std::make_pair(r, m.csrColumns[k]));
				for (unsigned int k = 0; k < m.eidEntriesPerRow; ++k)
					eid.insert(std::make_pair(r, m.eidIndices[static_cast<std::size_t>(r) * m.eidEntriesPerRow + k]));
			}
		}));
		EXPECT_EQ(entries.count(std::make_pair(row, column)), 1u) << "the case does not couple " << row << " and " << column;
		std::ostringstream missingCSR, missingEID;
		for (const auto & e : entries) {
			if (csr.count(e) == 0)
				missingCSR << " (" << e.first << "," << e.second << ")";
			if (eid.count(e) == 0)
				missingEID << " (" << e.first << "," << e.second << ")";
		}
		EXPECT_EQ(missingCSR.str(), "") << "Jacobian entries missing in the CSR pattern";
		EXPECT_EQ(missingEID.str(), "") << "Jacobian entries missing in the EID pattern";
	}
}


/*	A wall of 60 cells of 5 mm (0 C outside, 20 C inside) with a heat exchanger of 5000 W/K at
	2 C over cells 20 to 45, ten days with steps of up to 6 h: the exchanger ties the temperatures
	of its 26 cells to their mean, far beyond the band of the grid. With the couplings in the
	band the run takes some 130 steps; without them the Newton matrix lacks most of the exchange
	and the integrator needs some 12600 steps, ever shorter ones to let the iteration converge.
*/
TEST(JacobianPattern, StrongHeatExchangerNeedsNoShortSteps) {
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 10, "d") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 6, "h");
	p.materials = run.material("Masonry", "Masonry.m6", heatMaterial("Masonry", 1800, 1000, 0.8));
	p.xSteps = std::vector<double>(60, 0.005);
	p.interfaces = interfaceXML("Outside", { "Outside heat" }) + interfaceXML("Inside", { "Inside heat" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") + constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("Coil water", "Temperature", 2, "C");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + heatExchangeBC("Inside heat", 8, "T in");
	p.fieldConditions = fieldCondition("Coil", "HeatExchanger", param("HeatTransferCoefficient", 5000, "W/K") +
									   ccRef("Temperature", "Coil water"));
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 59, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Inside", 59, 0, 59, 0) +
					assignment("FieldCondition", "Element", "Coil", 20, 0, 45, 0);
	ASSERT_TRUE(run.run(p));

	const TIVANO::IntegratorSundialsCVODE * cvode =
		dynamic_cast<const TIVANO::IntegratorSundialsCVODE *>(run.model().integratorInterface());
	ASSERT_NE(cvode, nullptr);
	const double steps = cvode->numSteps();
	std::printf("[ newton   ] strong heat exchanger: %g steps, %u convergence failures\n", steps,
				cvode->numNonlinConvFails());
	ASSERT_GT(steps, 0);
	EXPECT_LT(steps, 1000);

	// and the exchanger holds its cells near the water temperature: the mean within 1 K
	VALLORN_MODEL::ModelImpl & m = run.model();
	const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
	double VT = 0, V = 0;
	for (const VALLORN_MODEL::ElementData & e : m.elements)
		if (e.i >= 20 && e.i <= 45) {
			VT += e.V * m.elementStates[e.n][T];
			V += e.V;
		}
	EXPECT_NEAR(VT / V, 275.15, 1.0);
}


namespace {

struct PipeCase {
	const char *	name;
	Project			(*project)(ModelRun &);
};

/*! The CSR Jacobian of the model's pattern (pattern and transpose from setupSparsityPattern()). */
std::unique_ptr<TIVANO::JacobianSparseCSR> wholePatternJacobian(const VALLORN_MODEL::ModelImpl & m) {
	return std::unique_ptr<TIVANO::JacobianSparseCSR>(new TIVANO::JacobianSparseCSR(m.systemSize,
		static_cast<unsigned int>(m.csrColumns.size()), m.csrRowStart.data(), m.csrColumns.data(),
		m.csrTransposedRowStart.data(), m.csrTransposedColumns.data()));
}

class PipeCouplingsApart : public ::testing::TestWithParam<PipeCase> {};

} // namespace


/*	The pipe couplings generated apart from the stencil colours: while the pipes hold their
	surrounding temperatures the pattern without the pipe couplings is coloured, and one
	evaluation per pipe adds the couplings through them. Every entry must be that of the coloured
	difference quotients of the whole pattern (which perturb each coupled column on its own),
	within the truncation of the quotients, and with the colours of the pattern without the pipes.
*/
TEST_P(PipeCouplingsApart, GiveTheEntriesOfTheWholePatternWithTheStencilColours) {
	ModelRun run;
	ASSERT_TRUE(run.run(GetParam().project(run), nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
		const unsigned int n = m.systemSize;
		m.setupSparsityPattern();
		ASSERT_FALSE(m.heldColumns.empty()) << "no pipe couplings in the pattern";
		ASSERT_LT(m.heldColumns.size(), m.csrColumns.size());

		// states away from the uniform start, so that the pipes release heat and every coupling
		// carries a derivative
		std::vector<double> y(m.m_y0.begin(), m.m_y0.end()), f(n), again(n);
		for (unsigned int i = 0; i < n; ++i)
			y[i] *= 1 + 0.002 * std::sin(0.7 * i);
		m.setTime(m.startTime());
		m.setY(y.data());
		m.ydot(f.data());

		std::unique_ptr<TIVANO::JacobianSparseCSR> whole = wholePatternJacobian(m);
		whole->init(&m);
		whole->setup(m.startTime(), y.data(), f.data(), nullptr, 0);

		std::unique_ptr<TIVANO::JacobianSparseCSR> apart = wholePatternJacobian(m);
		VALLORN_MODEL::PipeJacobianCouplings pipes(m);
		EXPECT_EQ(pipes.pipeCount(), 2u);
		apart->setCouplings(&pipes, m.heldRowStart.data(), m.heldColumns.data(), m.heldTransposedRowStart.data(),
							m.heldTransposedColumns.data());
		apart->init(&m);
		apart->setup(m.startTime(), y.data(), f.data(), nullptr, 0);

		// the colours of the pattern without the pipes; one evaluation for the held states and
		// one per pipe beside them
		TIVANO::JacobianSparseCSR stencil(n, static_cast<unsigned int>(m.heldColumns.size()), m.heldRowStart.data(),
			m.heldColumns.data(), m.heldTransposedRowStart.data(), m.heldTransposedColumns.data());
		stencil.init(&m);
		EXPECT_EQ(apart->colorArrays().size(), stencil.colorArrays().size());
		EXPECT_LT(apart->colorArrays().size(), whole->colorArrays().size());
		EXPECT_EQ(apart->nRHSEvals(), apart->colorArrays().size() + 1 + pipes.pipeCount());

		// entry by entry
		unsigned int coupled = 0;
		std::ostringstream differing;
		for (unsigned int r = 0; r < n; ++r) {
			double rowMax = 0;
			for (unsigned int k = m.csrRowStart[r]; k < m.csrRowStart[r + 1]; ++k)
				rowMax = std::max(rowMax, std::fabs(whole->data()[k]));
			for (unsigned int k = m.csrRowStart[r]; k < m.csrRowStart[r + 1]; ++k) {
				const unsigned int c = m.csrColumns[k];
				const bool held = std::binary_search(m.heldColumns.begin() + m.heldRowStart[r],
													 m.heldColumns.begin() + m.heldRowStart[r + 1], c);
				if (!held && whole->data()[k] != 0)
					++coupled;
				if (std::fabs(apart->data()[k] - whole->data()[k]) > 1e-6 * rowMax)
					differing << " (" << r << "," << c << "): " << apart->data()[k] << " instead of " << whole->data()[k];
			}
		}
		EXPECT_GT(coupled, 0u) << "the pipes couple nothing beyond the stencil";
		EXPECT_EQ(differing.str(), "");

		// the pipes follow the states again, and a second set-up gives the same bits
		m.setY(y.data());
		m.ydot(again.data());
		EXPECT_EQ(again, f);
		std::vector<double> first(apart->data(), apart->data() + apart->dataSize());
		apart->setup(m.startTime(), y.data(), f.data(), nullptr, 0);
		EXPECT_TRUE(std::equal(first.begin(), first.end(), apart->data()));
	}));
}

INSTANTIATE_TEST_SUITE_P(Chains, PipeCouplingsApart, ::testing::Values(
	PipeCase{ "HeatOnly", pipeChain },
	PipeCase{ "HeatAndMoisture", wetPipeChain }),
	[](const ::testing::TestParamInfo<PipeCase> & info) { return std::string(info.param.name); });


/*	A heat-only model with pipe couplings takes ILUT with fill 8, set up anew after at most 50
	steps, when it chooses the preconditioner itself; a preconditioner the user names keeps its
	settings, and with the moisture balance the choice stays ILU(0). Every choice solves the same
	chain: at a tight tolerance the temperatures after six hours agree (they differ by some
	6e-5 K).
*/
TEST(JacobianPattern, PipeChainPreconditionerChoice) {
	struct Case {
		const char * name; Project (*project)(ModelRun &); std::string solver; int fill; unsigned int setupFrequency;
	};
	const Case cases[] = {
		{ "automatic",		pipeChain,		"<LESSolver>GMRES</LESSolver>",									8, 50 },
		{ "ILU(0)",			pipeChain,		"<LESSolver>GMRES</LESSolver><Preconditioner>ILU</Preconditioner>",	0, 0 },
		{ "ILUT(3)",		pipeChain,		"<LESSolver>GMRES</LESSolver><Preconditioner>ILU</Preconditioner>" +
											param("PreILUWidth", 3, "---"),									3, 0 },
		{ "with moisture",	wetPipeChain,	"<LESSolver>GMRES</LESSolver>",									0, 0 }
	};
	std::vector<std::vector<double> > temperatures;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ModelRun run;
		Project p = c.project(run);
		const std::string oneHour = param("Duration", 3600, "s");
		const std::size_t duration = p.simulationParameter.find(oneHour);
		ASSERT_NE(duration, std::string::npos);
		p.simulationParameter.replace(duration, oneHour.size(), param("Duration", 6, "h"));
		p.solverParameter = c.solver + param("RelTol", 1e-7, "---");
		// the rows of elements below and above the pipes
		p.outputGrids = outputGrid("hourly", 3600);
		p.outputFiles = outputFile("T", "Temperature", "C", "Single", "None", "hourly");
		p.assignments += assignment("Output", "Element", "T", 0, 0, 10, 1) + assignment("Output", "Element", "T", 0, 3, 10, 4);
		ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
			const TIVANO::LESInterfaceIterative * krylov = dynamic_cast<TIVANO::LESInterfaceIterative *>(m.lesInterface());
			ASSERT_NE(krylov, nullptr);
			EXPECT_EQ(krylov->setupFrequency, c.setupFrequency);
			if (c.fill == 0)
				EXPECT_NE(dynamic_cast<TIVANO::PrecondILU *>(m.preconditionerInterface()), nullptr);
			else {
				const TIVANO::PrecondILUT * ilut = dynamic_cast<TIVANO::PrecondILUT *>(m.preconditionerInterface());
				ASSERT_NE(ilut, nullptr);
				EXPECT_EQ(ilut->m_lfil, c.fill);
			}
		}));
		std::unique_ptr<MORVA::Morva> result = run.result("T");
		const std::vector<double> t = run.valuesAt(*result, 6 * 3600);
		EXPECT_EQ(t.size(), 44u);
		if (c.project != wetPipeChain)
			temperatures.push_back(t);
	}
	ASSERT_EQ(temperatures.size(), 3u);
	for (std::size_t k = 1; k < temperatures.size(); ++k) {
		ASSERT_EQ(temperatures[k].size(), temperatures[0].size());
		for (std::size_t i = 0; i < temperatures[0].size(); ++i)
			EXPECT_NEAR(temperatures[k][i], temperatures[0][i], 5e-4) << cases[k].name << " output " << i;
	}
}
