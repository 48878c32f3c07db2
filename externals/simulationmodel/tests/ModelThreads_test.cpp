/*	Tests of how the evaluation shares a model out among the threads of its team: each thread
	takes one contiguous range of elements and the sides these elements own, through states,
	fluxes, sources and derivatives.

	The ranges must cover every element once, in whole state blocks (the balance module
	computes the states of a block together, so a block split between two threads would be
	computed twice, by both at once); and a 2D model evaluated on any team must give the bits
	of the serial evaluation, with no side or element left out (a left-out side keeps the flux
	of an earlier state, or the NaN written into it here before the evaluation).
*/
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include <VALLORN_MODEL_ModelImpl.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;
using VALLORN_MODEL::ModelImpl;

namespace {

struct ChunkCase {
	unsigned int	elements;
	unsigned int	stateBlock;
	int				team;
	/*! The ranges start at whole cache lines of the derivatives (8 elements). */
	bool			lineAligned;
};

class EvaluationChunks : public ::testing::TestWithParam<ChunkCase> {};

} // namespace


TEST_P(EvaluationChunks, CoverTheElementsInWholeStateBlocks) {
	const ChunkCase & c = GetParam();
	unsigned int expectedFirst = 0;
	unsigned int smallest = c.elements, largest = 0;
	for (int t = 0; t < c.team; ++t) {
		SCOPED_TRACE(t);
		unsigned int first = 99999, last = 99999;
		ModelImpl::evaluationChunk(c.elements, c.stateBlock, c.team, t, first, last);
		// one after the other, without gap or overlap
		EXPECT_EQ(first, expectedFirst);
		ASSERT_LE(first, last);
		expectedFirst = last;
		EXPECT_EQ(first % c.stateBlock, 0u);
		if (last < c.elements) {
			EXPECT_EQ(last % c.stateBlock, 0u);
		}
		if (c.lineAligned) {
			EXPECT_EQ(first % 8, 0u);
		}
		smallest = std::min(smallest, last - first);
		largest = std::max(largest, last - first);
	}
	EXPECT_EQ(expectedFirst, c.elements);
	// balanced to a run of blocks (the last range may be short by the rest of a block)
	const unsigned int run = c.lineAligned ? std::lcm(8u, c.stateBlock) : c.stateBlock;
	EXPECT_LE(largest - smallest, 2*run) << smallest << " to " << largest;
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluationChunks, ::testing::Values(
	ChunkCase{ 10000, 16, 8, true },		// the 100 x 100 section with the heat and moisture balance
	ChunkCase{ 1073, 16, 5, true },			// no multiple of the block
	ChunkCase{ 4687, 1, 3, true },			// element by element: runs of cache lines
	ChunkCase{ 1000, 3, 7, true },			// a block that is no divisor of a line
	ChunkCase{ 50, 16, 3, false },			// too few blocks for lines: whole blocks
	ChunkCase{ 40, 16, 8, false },			// fewer blocks than threads: some threads without work
	ChunkCase{ 3, 1, 4, false },			// fewer elements than threads
	ChunkCase{ 0, 16, 4, false },
	ChunkCase{ 5000, 64, 1, true }			// the calling thread alone
), [](const ::testing::TestParamInfo<ChunkCase> & info) {
	return std::to_string(info.param.elements) + "Elements" + std::to_string(info.param.stateBlock) + "PerBlock"
		+ std::to_string(info.param.team) + "Threads";
});


namespace {

/*! Flux module (none of the side-local ones: every side is then evaluated by itself) that
	counts the evaluations of each side.
*/
class CountingFlux : public VALLORN_MODEL::AbstractModuleFlux {
public:
	explicit CountingFlux(std::size_t sides) : m_calls(sides) {}
	const char * identifier() const override { return "CountingFlux"; }
	void quantityDescriptions(VALLORN_MODEL::QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int side) override { ++m_calls[side]; }
	void reset() {
		for (std::atomic<int> & c : m_calls)
			c = 0;
	}
	std::vector<std::atomic<int> >	m_calls;
};

/*! The values of an evaluation: derivatives, element states and side fluxes. */
struct Evaluation {
	std::vector<double>					ydot;
	std::vector<std::vector<double> >	states;
	std::vector<std::vector<double> >	fluxes;
};

/*! Evaluates the model on a team of the given size at the states y: after a time change (every
	element updated) with full, else only the changed elements updated. The side fluxes and the
	derivatives are NaN before.
*/
Evaluation evaluate(ModelImpl & m, int threads, const std::vector<double> & y, bool full) {
	omp_set_num_threads(threads);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	Evaluation r;
	r.ydot.assign(y.size(), nan);
	for (std::size_t s = 0; s < m.sideFluxes.size(); ++s)
		m.sideFluxes[s].assign(m.sideFluxes[s].size(), nan);
	EXPECT_EQ(m.setY(y.data()), 0);
	if (full)
		m.m_timeChanged = true;
	EXPECT_EQ(m.ydot(r.ydot.data()), 0);
	for (std::size_t e = 0; e < m.elementStates.size(); ++e)
		r.states.push_back(m.elementStates[e].toVector());
	for (std::size_t s = 0; s < m.sideFluxes.size(); ++s)
		r.fluxes.push_back(m.sideFluxes[s].toVector());
	return r;
}

/*! Equal to the last bit (NaN is unequal to everything). */
void expectSameBits(const Evaluation & a, const Evaluation & b) {
	EXPECT_TRUE(a.ydot == b.ydot);
	ASSERT_EQ(a.states.size(), b.states.size());
	for (std::size_t e = 0; e < a.states.size(); ++e)
		ASSERT_TRUE(a.states[e] == b.states[e]) << "states of element " << e;
	ASSERT_EQ(a.fluxes.size(), b.fluxes.size());
	for (std::size_t s = 0; s < a.fluxes.size(); ++s)
		ASSERT_TRUE(a.fluxes[s] == b.fluxes[s]) << "fluxes of side " << s;
}

/*! A 37 x 29 section of masonry with a column of contact resistance inside (sides evaluated by
	themselves) and exchange with two climates at the left and right edges (boundary sides).
*/
Project sectionProject(ModelRun & run) {
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 60, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">70</DefaultInitialCondition>";
	p.materials = run.material("Masonry", "Masonry.m6", wetMaterial());
	p.xSteps = geometricSteps(0.002, 1.1, 37);
	p.ySteps = std::vector<double>(29, 0.01);
	const unsigned int nx = static_cast<unsigned int>(p.xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(p.ySteps.size());
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", -5, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") +
						   vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") +
						   vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
	p.contactConditions = "<ContactCondition name=\"Joint\" type=\"AdditionalResistance\">" +
						  param("HeatConductionResistance", 0.05, "m2K/W") + "</ContactCondition>";
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, nx - 1, ny - 1) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, ny - 1) +
					assignment("Interface", "Right", "Inside", nx - 1, 0, nx - 1, ny - 1) +
					assignment("ContactCondition", "Left", "Joint", 20, 0, 20, ny - 1);
	return p;
}

} // namespace


TEST(ThreadShares, EveryTeamGivesTheSerialBitsOfA2DSection) {
	ModelRun run;
	const int savedThreads = omp_get_max_threads();
	bool checked = false;
	ASSERT_TRUE(run.run(sectionProject(run), nullptr, [&](ModelImpl & m) {
		// teams of any size, down to one element per thread
		m.minElementsPerThread = 1;
		ASSERT_EQ(m.m_elementCount, 37u*29u);
		const unsigned int n = m.unknownCount();
		const unsigned int perElement = m.equationsPerElement();
		// states of two evaluations: moister and warmer towards the top right, and then a change
		// in every third element only (a partial update)
		std::vector<double> yA(m.initialStates(), m.initialStates() + n);
		for (unsigned int e = 0; e < m.m_elementCount; ++e)
			for (unsigned int k = 0; k < perElement; ++k)
				yA[e*perElement + k] *= 1 + 0.02*(e + 1)/m.m_elementCount/(k + 1);
		std::vector<double> yB = yA;
		for (unsigned int e = 0; e < m.m_elementCount; e += 3)
			yB[e*perElement] *= 1.001;
		m.setTime(10);
		evaluate(m, 1, yA, true);
		// both kinds of side: in blocks module by module, and by themselves (the edges, the joint)
		ASSERT_FALSE(m.plainFluxSides.empty());
		ASSERT_EQ(m.generalFluxSides.size(), 2u*29u + 29u);
		for (int threads : { 2, 3, 5, 8 }) {
			SCOPED_TRACE(::testing::Message() << threads << " threads");
			const Evaluation serialA = evaluate(m, 1, yA, true);
			const Evaluation serialB = evaluate(m, 1, yB, false);
			// the team starts from the states of yB: an element it left out would keep them
			expectSameBits(evaluate(m, threads, yA, true), serialA);
			expectSameBits(evaluate(m, threads, yB, false), serialB);
		}
		// with a module that needs every side by itself: each side exactly once per evaluation
		CountingFlux * counter = new CountingFlux(m.sides.size());
		m.fluxModules.emplace_back(counter);
		for (int threads : { 1, 3, 8 }) {
			SCOPED_TRACE(::testing::Message() << threads << " threads, side by side");
			counter->reset();
			evaluate(m, threads, yA, true);
			for (std::size_t s = 0; s < m.sides.size(); ++s) {
				const bool boundary = m.sides[s].assignedInterface != nullptr;
				// the counting module is an internal flux module: it sees the internal sides
				ASSERT_EQ(counter->m_calls[s].load(), boundary ? 0 : 1) << "side " << s;
			}
		}
		m.fluxModules.pop_back();
		omp_set_num_threads(1);
		checked = true;
	}));
	omp_set_num_threads(savedThreads);
	EXPECT_TRUE(checked);
}


/*	The time-reduced outputs of the boundary fluxes and of two element columns (one of a primary
	state, one of a state that needs the whole element update) are evaluated after every step on
	the evaluation's team: the result files of four threads are those of one. States that cannot
	be computed name the first such element, whatever thread met it.
*/
TEST(ThreadShares, PostStepOutputsOfATeamAreThoseOfOneThread) {
	std::vector<std::vector<double> > results[2];
	const char * const NAMES[] = { "q out", "gv in", "T mean", "RH mean" };
	for (unsigned int k = 0; k < 2; ++k) {
		SCOPED_TRACE(k == 0 ? "1 thread" : "4 threads");
		ModelRun run;
		run.m_threads = k == 0 ? 1 : 4;
		Project p = sectionProject(run);
		p.outputGrids = outputGrid("often", 20);
		p.outputFiles = outputFile(NAMES[0], "FluxHeatConduction", "W", "Integral", "Mean", "often") +
						outputFile(NAMES[1], "FluxVaporDiffusion", "kg/s", "Integral", "Mean", "often") +
						outputFile(NAMES[2], "Temperature", "C", "Single", "Mean", "often") +
						outputFile(NAMES[3], "RelativeHumidity", "%", "Single", "Mean", "often");
		p.assignments += assignment("Output", "Left", NAMES[0], 0, 0, 0, 28) +
						 assignment("Output", "Right", NAMES[1], 36, 0, 36, 28) +
						 assignment("Output", "Element", NAMES[2], 10, 0, 10, 28) +
						 assignment("Output", "Element", NAMES[3], 30, 0, 30, 28);
		bool checked = false;
		ASSERT_TRUE(run.run(p, nullptr, [&](ModelImpl & m) {
			m.minElementsPerThread = 1;
			ASSERT_TRUE(m.postStepEvaluationLocal);
			ASSERT_FALSE(m.postStepElements.empty());
			ASSERT_FALSE(m.postStepPrimaryElements.empty());
			// moisture that no material holds, in two elements of the whole update and one of the
			// primary states: the first of the whole update is named (they come first)
			const std::vector<double> saved = m.m_y;
			const unsigned int n = m.equationsPerElement();
			m.m_y.assign(m.initialStates(), m.initialStates() + m.unknownCount());
			const unsigned int bad[] = { m.postStepElements[m.postStepElements.size()/2], m.postStepElements.back(),
										 m.postStepPrimaryElements.front() };
			for (unsigned int e : bad)
				m.m_y[e*n + 1] = 1e4;
			VallornTest::expectKORException([&]() { m.updatePostStepOutputs(5.0); },
				"Invalid states of element #" + std::to_string(bad[0]) + " after the accepted step at t=5 s.",
				"[ModelImpl::stepCompleted]]");
			m.m_y = saved;
			m.m_timeChanged = true;
			checked = true;
		}));
		EXPECT_TRUE(checked);
		for (const char * name : NAMES) {
			std::unique_ptr<MORVA::Morva> f = run.result(name);
			for (double t : { 20.0, 40.0, 60.0 })
				results[k].push_back(run.valuesAt(*f, t));
		}
	}
	ASSERT_EQ(results[0].size(), results[1].size());
	for (std::size_t i = 0; i < results[0].size(); ++i)
		EXPECT_TRUE(results[0][i] == results[1][i]) << NAMES[i/3] << ", row " << i % 3;
}
