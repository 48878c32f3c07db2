/*	Tests of the ODE model interface: time setter, state setter and the evaluation of
	the time derivatives on the one-dimensional test wall with the heat balance only.

	Element states are set by hand (volumetric heat capacity, thermal conductivity) so
	that the conduction fluxes and derivatives can be computed independently here.
*/
#include <atomic>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_Time.h>

#include <VALLORN_ContactCond.h>

#include "ModelModuleTestHelpers.h"
#include "VALLORN_MODEL_ModuleBEHeat.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

/*! Flux module that fails on one internal side, with a KOR or a standard exception. */
class FailingFlux : public VALLORN_MODEL::AbstractModuleFlux {
public:
	FailingFlux(unsigned int side, bool korException) : m_side(side), m_kor(korException) {}
	const char * identifier() const override { return "FailingFlux"; }
	void quantityDescriptions(VALLORN_MODEL::QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int side) override {
		if (side != m_side)
			return;
		if (m_kor)
			throw KOR::Exception("Flux failed.", "[FailingFlux::updateFlux]");
		throw std::runtime_error("bad value");
	}
	unsigned int	m_side;
	bool			m_kor;
};

/*! Balance-equation module that delegates to the real one but reports given error bits
	for chosen elements.
*/
class BitsBE : public VALLORN_MODEL::AbstractModuleBE {
public:
	BitsBE(std::unique_ptr<VALLORN_MODEL::AbstractModuleBE> inner, std::vector<int> bits)
		: m_inner(std::move(inner)), m_bits(std::move(bits)) {}
	const char * identifier() const override { return m_inner->identifier(); }
	void quantityDescriptions(VALLORN_MODEL::QuantityDescriptionSet & d) const override { m_inner->quantityDescriptions(d); }
	void resolveQuantityIndices() override { m_inner->resolveQuantityIndices(); }
	int numberOfBalanceEquations() const override { return m_inner->numberOfBalanceEquations(); }
	void balanceEquationIds(unsigned int * ids) const override { m_inner->balanceEquationIds(ids); }
	void setInitialConditions(unsigned int e, double * y) override { m_inner->setInitialConditions(e, y); }
	int updateStates(unsigned int e, const double * y) override {
		m_inner->updateStates(e, y);
		return m_bits[e];
	}
	void updateYdot(unsigned int e, double * ydot, int direction) override { m_inner->updateYdot(e, ydot, direction); }
	std::unique_ptr<VALLORN_MODEL::AbstractModuleBE>	m_inner;
	std::vector<int>									m_bits;
};

/*! The heat balance with derivatives of its own: those of the base plus a source of 1 W/m3
	per element, as a module deriving from a balance module and adding a term would have them.
*/
class HeatWithSourceBE : public VALLORN_MODEL::ModuleBEHeat {
public:
	void updateYdot(unsigned int e, double * ydot, int direction) override {
		ModuleBEHeat::updateYdot(e, ydot, direction);
		ydot[0] += 1.0;
	}
};

/*! Heat-only test wall (x widths 0.01, 0.02, 0.04 m) with hand-set heat capacities and
	conductivities per grid column and the energy densities of given temperatures.
*/
class HeatWall : public ::testing::Test {
protected:
	void SetUp() override {
		m_model.reset(new ModuleSetupModel("BEHeat"));
		m_model->setupUpToStorage();
		ModelImpl & m = **m_model;
		// three elements: let every element have its own thread, so that the parallel path runs
		m.minElementsPerThread = 1;
		ASSERT_EQ(m.m_elementCount, 3u);
		ASSERT_EQ(m.balanceEquationCount, 1u);
		m_slotT = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
		const unsigned int slotLambda = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "ThermalConductivity"));
		m_y.resize(3);
		for (unsigned int e = 0; e < 3; ++e) {
			VALLORN_MODEL::ElementData & el = m.elements[e];
			const int i = el.i;
			m_elementOfColumn[i] = e;
			el.volumetricHeatCapacity = C[i];
			m.elementStates[e][slotLambda] = LAMBDA[i];
			m_y[e] = C[i] * T[i];
		}
	}

	void TearDown() override { omp_set_num_threads(m_threads); }

	/*! Evaluates the model at time t with the states y using the given thread count. */
	std::vector<double> evaluate(int threads, double t, const std::vector<double> & y) {
		omp_set_num_threads(threads);
		ModelImpl & m = **m_model;
		std::vector<double> out(3, -1.0);
		EXPECT_EQ(m.setTime(t), 0);
		EXPECT_EQ(m.setY(y.data()), 0);
		EXPECT_EQ(m.ydot(out.data()), 0);
		return out;
	}

	const double C[3] = { 1.6e6, 1.8e6, 0.05e6 };		// J/m3K
	const double LAMBDA[3] = { 0.6, 0.9, 0.04 };		// W/mK
	const double T[3] = { 275.0, 290.0, 300.0 };		// K
	const double DX[3] = { 0.01, 0.02, 0.04 };			// m

	int										m_threads = omp_get_max_threads();
	std::unique_ptr<ModuleSetupModel>		m_model;
	unsigned int							m_slotT = 0;
	unsigned int							m_elementOfColumn[3] = { 0, 0, 0 };
	std::vector<double>						m_y;
};

/*! Flux module that notes the largest team it was evaluated in. */
class TeamSizeFlux : public VALLORN_MODEL::AbstractModuleFlux {
public:
	const char * identifier() const override { return "TeamSizeFlux"; }
	void quantityDescriptions(VALLORN_MODEL::QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int) override {
		int n = omp_get_num_threads();
		int seen = m_largestTeam.load();
		while (n > seen && !m_largestTeam.compare_exchange_weak(seen, n)) {}
	}
	std::atomic<int>	m_largestTeam{0};
};

} // namespace


TEST_F(HeatWall, TeamSizeFollowsElementsPerThread) {
	ModelImpl & m = **m_model;
	TeamSizeFlux * probe = new TeamSizeFlux;
	m.fluxModules.emplace_back(probe);
	struct Case { unsigned int minElementsPerThread; int expectedTeam; };
	// three elements and four threads: one per element, or all in the calling thread
	for (const Case & c : { Case{ 1, 3 }, Case{ 2, 1 }, Case{ 200, 1 } }) {
		SCOPED_TRACE(c.minElementsPerThread);
		m.minElementsPerThread = c.minElementsPerThread;
		probe->m_largestTeam = 0;
		const std::vector<double> d = evaluate(4, 10.0 * c.minElementsPerThread, m_y);
		EXPECT_EQ(probe->m_largestTeam.load(), c.expectedTeam);
		EXPECT_EQ(d, evaluate(1, 10.0 * c.minElementsPerThread + 1, m_y));
	}
}


TEST_F(HeatWall, TimesAndSetters) {
	ModelImpl & m = **m_model;
	EXPECT_EQ(m.startTime(), 0);
	EXPECT_EQ(m.currentTime(), -1);
	EXPECT_EQ(m.lastStepTime, -1);
	EXPECT_EQ(m.setTime(3600), 0);
	EXPECT_EQ(m.currentTime(), 3600);
	EXPECT_EQ(m.lastStepTime, 3600);
	EXPECT_TRUE(m.m_timeChanged);
	EXPECT_EQ(m.setY(m_y.data()), 0);
	EXPECT_TRUE(m.m_statesChanged);
	EXPECT_EQ(m.m_y, m_y);
	EXPECT_EQ(m.ydot(nullptr), 0);
	EXPECT_FALSE(m.m_timeChanged);
	EXPECT_FALSE(m.m_statesChanged);
	// the states of the evaluation were swapped into the last-evaluation vector
	EXPECT_EQ(m.m_yLast, m_y);
	// a later time does not move the time of the last step
	EXPECT_EQ(m.setTime(7200), 0);
	EXPECT_EQ(m.lastStepTime, 3600);

	// END given: END - START, DURATION ignored
	VALLORN::Interval & iv = m.project.init.interval;
	iv.m_para[VALLORN::Interval::P_Start].set("Start", 1000);
	iv.m_para[VALLORN::Interval::P_Duration].set("Duration", 5);
	iv.m_para[VALLORN::Interval::P_End].set("End", 11000);
	EXPECT_EQ(m.endTime(), 10000);
	iv.m_para[VALLORN::Interval::P_End] = KOR::Parameter();
	EXPECT_EQ(m.endTime(), 5);
}


TEST_F(HeatWall, ConductionDerivativesByHand) {
	const std::vector<double> d = evaluate(1, 0, m_y);
	ModelImpl & m = **m_model;
	for (int i = 0; i < 3; ++i)
		ASSERT_DOUBLE_EQ(m.elementStates[m_elementOfColumn[i]][m_slotT], T[i]);

	// series resistance of the two half cells
	const double q01 = (T[0] - T[1]) / (DX[0]/2/LAMBDA[0] + DX[1]/2/LAMBDA[1]);
	const double q12 = (T[1] - T[2]) / (DX[1]/2/LAMBDA[1] + DX[2]/2/LAMBDA[2]);
	// no boundary-flux module: the outer faces carry no flux
	const double expected[3] = { (0 - q01) / DX[0], (q01 - q12) / DX[1], (q12 - 0) / DX[2] };
	for (int i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(d[m_elementOfColumn[i]], expected[i], 1e-9 * std::fabs(expected[i]));
		EXPECT_EQ(m.m_ydot[m_elementOfColumn[i]], d[m_elementOfColumn[i]]);
	}

	// a second call without setter recomputes the same derivatives from the stored fluxes
	std::vector<double> again(3, 0.0);
	EXPECT_EQ(m.ydot(again.data()), 0);
	EXPECT_EQ(again, d);

	// partial update: one changed element gives the same result as a full evaluation
	std::vector<double> y2 = m_y;
	y2[m_elementOfColumn[2]] = C[2] * 310.0;
	EXPECT_EQ(m.setY(y2.data()), 0);
	std::vector<double> partial(3, 0.0);
	EXPECT_EQ(m.ydot(partial.data()), 0);
	EXPECT_DOUBLE_EQ(m.elementStates[m_elementOfColumn[2]][m_slotT], 310.0);
	const std::vector<double> full = evaluate(1, 10, y2);
	EXPECT_EQ(partial, full);
}


TEST_F(HeatWall, OneAndFourThreadsGiveIdenticalDerivatives) {
	const std::vector<double> d1 = evaluate(1, 0, m_y);
	const std::vector<double> d4 = evaluate(4, 60, m_y);
	EXPECT_EQ(d1, d4);
	// partial update with four threads
	std::vector<double> y2 = m_y;
	y2[m_elementOfColumn[1]] = C[1] * 285.0;
	const std::vector<double> p4 = evaluate(4, 60, y2);
	const std::vector<double> f1 = evaluate(1, 120, y2);
	EXPECT_EQ(p4, f1);
}


TEST_F(HeatWall, DerivedModuleKeepsItsOwnDerivatives) {
	// the derivative loop runs over blocks of elements, without a call per element for the
	// balance modules themselves: a module derived from one must still get its own updateYdot()
	const std::vector<double> plain = evaluate(1, 0, m_y);
	ModelImpl & m = **m_model;
	std::unique_ptr<VALLORN_MODEL::AbstractModuleBE> derived(new HeatWithSourceBE);
	derived->resolveQuantityIndices();
	m.balanceEquationModule = std::move(derived);
	for (int threads : { 1, 4 }) {
		SCOPED_TRACE(threads);
		const std::vector<double> d = evaluate(threads, 10*threads, m_y);
		for (int i = 0; i < 3; ++i)
			EXPECT_DOUBLE_EQ(d[i], plain[i] + 1.0);
	}
}


TEST_F(HeatWall, ExceptionInParallelRegionIsRethrownWrapped) {
	ModelImpl & m = **m_model;
	// the internal side between the first two columns
	const unsigned int side = m.elements[m_elementOfColumn[0]].sides[1]->n;
	for (int threads : { 1, 4 }) {
		SCOPED_TRACE(threads);
		omp_set_num_threads(threads);
		m.fluxModules.emplace_back(new FailingFlux(side, true));
		m.setTime(threads);
		m.setY(m_y.data());
		KOR::Exception ex = VallornTest::expectKORException([&]() { m.ydot(nullptr); },
			"Error updating variables.", "[ModelImpl::updateVariables]");
		EXPECT_TRUE(VallornTest::stackHas(ex, "Flux failed."));
		// the flags were cleared: the model is usable again once the module is gone
		EXPECT_FALSE(m.m_timeChanged);

		// swapped for a module that fails with a standard exception: the model sorts its
		// flux modules anew although their number stayed the same (it used to call the
		// deleted module)
		m.fluxModules.pop_back();
		m.fluxModules.emplace_back(new FailingFlux(side, false));
		m.setTime(threads + 100);
		VallornTest::expectKORException([&]() { m.ydot(nullptr); },
			"Found some issues in math code or physics code, set breakpoint here for debugging!\nbad value",
			"[ModelImpl::updateVariables]");
		m.fluxModules.pop_back();
		std::vector<double> d(3, 0.0);
		m.setTime(threads + 200);
		EXPECT_EQ(m.ydot(d.data()), 0);
	}
}


TEST_F(HeatWall, StateErrorBitsGiveFailureCode) {
	ModelImpl & m = **m_model;
	struct Case { std::vector<int> bits; int expected; };
	const Case cases[] = {
		{ { 0, 0, 0 }, 0 },
		{ { 1, 0, 0 }, 1 },
		{ { 0, 0, 2 }, 2 },
		{ { 1, 0, 2 }, 2 },		// 1 on one thread, 2 on another: unrecoverable wins
		{ { 3, 1, 0 }, 2 },
	};
	double t = 0;
	for (int threads : { 1, 4 }) {
		for (const Case & c : cases) {
			SCOPED_TRACE(threads);
			SCOPED_TRACE(c.expected);
			omp_set_num_threads(threads);
			std::unique_ptr<VALLORN_MODEL::AbstractModuleBE> inner = std::move(m.balanceEquationModule);
			m.balanceEquationModule.reset(new BitsBE(std::move(inner), c.bits));
			std::vector<double> d(3, -7.0);
			m.m_ydot.assign(3, -5.0);
			m.setTime(t += 1);
			m.setY(m_y.data());
			EXPECT_EQ(m.ydot(d.data()), c.expected);
			if (c.expected != 0) {
				// no derivatives computed, target untouched
				EXPECT_EQ(d, std::vector<double>(3, -7.0));
				EXPECT_EQ(m.m_ydot, std::vector<double>(3, -5.0));
			}
			BitsBE * wrapper = static_cast<BitsBE *>(m.balanceEquationModule.get());
			std::unique_ptr<VALLORN_MODEL::AbstractModuleBE> restored = std::move(wrapper->m_inner);
			m.balanceEquationModule = std::move(restored);
		}
	}
}


namespace {

/*! Flux module that asks for the post-step update and counts the calls it gets. */
class PostStepFlux : public VALLORN_MODEL::AbstractModuleFlux {
public:
	const char * identifier() const override { return "PostStepFlux"; }
	void quantityDescriptions(VALLORN_MODEL::QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int) override { ++m_fluxCalls; }
	bool needsPostStepUpdate(double) override { return true; }
	void postStepUpdate(double t) override { m_postStepTimes.push_back(t); }
	void updateOutputQuantities(unsigned int) override { ++m_outputCalls; }
	std::atomic<int>	m_fluxCalls{0};		// updateFlux runs on the worker threads
	int					m_outputCalls = 0;
	std::vector<double>	m_postStepTimes;
};

} // namespace


TEST_F(HeatWall, StepCompletedWithoutWorkDoesNothing) {
	ModelImpl & m = **m_model;
	m.stepCompleted(50, m_y.data());
	// no evaluation, not even the time was set
	EXPECT_EQ(m.currentTime(), -1);
	EXPECT_EQ(m.lastStepTime, -1);
	EXPECT_FALSE(m.m_statesChanged);
}


TEST_F(HeatWall, StepCompletedEvaluatesAcceptedStateForModules) {
	ModelImpl & m = **m_model;
	PostStepFlux * f = new PostStepFlux;
	m.fluxModules.emplace_back(f);
	m.setTime(0);
	VallornTest::CapturingMessageHandler log;
	log.setConsoleVerbosityLevel(4);
	m.stepCompleted(30, m_y.data());
	ASSERT_EQ(log.countText("Post-Step Algorithm (output integration/air flow update) evaluated at t=30 [" +
							KOR::Time(2000, 30).toTOYFormat(0) + "]\n"), 1u);
	log.setConsoleVerbosityLevel(3);
	m.stepCompleted(40, m_y.data());
	EXPECT_EQ(log.count(KOR::MSG_PROGRESS), 1u);
	m.stepCompleted(30, m_y.data());
	EXPECT_EQ(m.currentTime(), 30);
	EXPECT_EQ(m.m_yLast, m_y);
	EXPECT_FALSE(m.m_timeChanged);
	EXPECT_EQ(f->m_fluxCalls, 6);				// the two internal sides, once per call
	EXPECT_EQ(f->m_outputCalls, 12);			// every side, once per call
	EXPECT_EQ(f->m_postStepTimes, (std::vector<double>{ 30, 40, 30 }));
	EXPECT_EQ(m.lastStepTime, 30);
	// the derivatives of the accepted state are stored
	const std::vector<double> d = m.m_ydot;
	m.fluxModules.pop_back();
	EXPECT_EQ(evaluate(1, 60, m_y), d);
}


/*! Sets the time-reduction record of an output: integrals, last step values, integrals at the last
	output, last output time.
*/
void setReduction(VALLORN_MODEL::OutputData & od, const std::vector<double> & integrals,
				  const std::vector<double> & lastValues, const std::vector<double> & atOutput, double outputTime)
{
	od.integrals = integrals;
	od.lastValues = lastValues;
	od.lastOutputIntegrals = atOutput;
	od.lastOutputTime = outputTime;
}


TEST(ModelODESerialization, TimeReductionRoundTrip) {
	ModuleSetupModel model("BEHeat");
	ModelImpl & m = *model;
	EXPECT_EQ(m.serializationSize(), 0u);
	m.outputData.resize(3);
	setReduction(m.outputData[0], { 1.5, -2.25 }, { 3, 4 }, { 0.5, -1 }, 7200);
	setReduction(m.outputData[2], { 1e300 }, { -7 }, { 2e299 }, 3600);
	// 3n + 1 words per record with a time reduction, none for the record without
	ASSERT_EQ(m.serializationSize(), (7u + 4u) * 8u);
	std::vector<unsigned char> buffer(m.serializationSize(), 0);
	void * p = buffer.data();
	m.serialize(&p);
	EXPECT_EQ(p, static_cast<void *>(buffer.data()));
	// little-endian IEEE doubles, no header: 1.5 = 0x3FF8000000000000
	const unsigned char first[8] = { 0, 0, 0, 0, 0, 0, 0xF8, 0x3F };
	for (int i = 0; i < 8; ++i)
		EXPECT_EQ(buffer[i], first[i]);
	setReduction(m.outputData[0], { 0, 0 }, { 0, 0 }, { 0, 0 }, -1);
	setReduction(m.outputData[2], { 0 }, { 0 }, { 0 }, -1);
	m.deserialize(&p);
	EXPECT_EQ(p, static_cast<void *>(buffer.data()));
	const VALLORN_MODEL::OutputData & a = m.outputData[0];
	EXPECT_EQ(a.integrals, (std::vector<double>{ 1.5, -2.25 }));
	EXPECT_EQ(a.lastValues, (std::vector<double>{ 3, 4 }));
	EXPECT_EQ(a.lastOutputIntegrals, (std::vector<double>{ 0.5, -1 }));
	EXPECT_EQ(a.lastOutputTime, 7200);
	EXPECT_TRUE(m.outputData[1].integrals.empty());
	const VALLORN_MODEL::OutputData & c = m.outputData[2];
	EXPECT_EQ(c.integrals, std::vector<double>{ 1e300 });
	EXPECT_EQ(c.lastValues, std::vector<double>{ -7 });
	EXPECT_EQ(c.lastOutputIntegrals, std::vector<double>{ 2e299 });
	EXPECT_EQ(c.lastOutputTime, 3600);
}


TEST(ModelODESerialization, MeanAfterAStopBetweenOutputsCoversTheWholeInterval) {
	// hourly means of a value that is 4 up to 3.5 h and 1 after; the run stops at 3.5 h, between
	// the output times 3 h and 4 h, and continues from there
	ModuleSetupModel model("BEHeat");
	ModelImpl & m = *model;
	m.outputData.resize(1);
	m.outputValueBuffer.assign(1, 0);
	VALLORN_MODEL::OutputData & od = m.outputData[0];
	od.timeType = VALLORN::OutputFile::OTT_Mean;
	od.quantityType = KOR::Quantity::QT_STATE;
	const double h = 3600;
	setReduction(od, { 3.5*h*4 }, { 4 }, { 3*h*4 }, 3*h);
	std::vector<unsigned char> buffer(m.serializationSize(), 0);
	void * p = buffer.data();
	m.serialize(&p);

	// the continued run: a fresh record, the block, its first time point, the rest of the hour
	setReduction(od, { 0 }, { 0 }, { 0 }, -1);
	m.deserialize(&p);
	m.setTime(3.5*h);
	od.integrals[0] += 0.5*h * 1;
	od.lastValues[0] = 1;
	m.lastStepTime = 4*h;
	m.m_t = 4*h;
	ASSERT_TRUE(m.updateOutputDataForWriting(od, 0, true));
	// the mean of the whole hour since the output at 3 h, as without the stop; counting from
	// the block's time would give 1
	EXPECT_DOUBLE_EQ(m.outputValueBuffer[0], 2.5);
	EXPECT_EQ(od.lastOutputTime, 4*h);
	EXPECT_DOUBLE_EQ(od.lastOutputIntegrals[0], 3.5*h*4 + 0.5*h);
}


TEST(ModelODESettings, SolverSettingsAndDateText) {
	ModuleSetupModel model("BEHeat");
	ModelImpl & m = *model;
	VALLORN::SolverSettings & s = m.project.init.solverSettings;
	s.m_para[VALLORN::SolverSettings::P_InitialTimeStep].set("InitialTimeStep", 0.25);
	EXPECT_EQ(m.initialTimeStep(), 0.25);
	s.m_flag[VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic].clear();
	EXPECT_FALSE(m.autoIntegratorReinitHeuristicEnabled());
	s.m_flag[VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic].set("EnableAutoIntegratorReinitHeuristic", false);
	EXPECT_FALSE(m.autoIntegratorReinitHeuristicEnabled());
	s.m_flag[VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic].set("EnableAutoIntegratorReinitHeuristic", true);
	EXPECT_TRUE(m.autoIntegratorReinitHeuristicEnabled());

	// START 1 day + t 2 h 3 min 4 s in the year 2001
	m.project.init.intPara[VALLORN::Init::IP_StartYear].m_value = 2001;
	m.project.init.interval.m_para[VALLORN::Interval::P_Start].set("Start", 86400);
	EXPECT_EQ(m.simTimeToDateText(2*3600 + 3*60 + 4), KOR::Time(2001, 86400 + 7384).shortDateTimeText());
	EXPECT_EQ(m.simTimeToDateText(0), "02.01.01  0:00:00");
}


TEST_F(HeatWall, StateDiagnosticsOfHeatOnlyModel) {
	ModelImpl & m = **m_model;
	evaluate(1, 0, m_y);
	std::ostringstream out;
	m.writeStateDiagnostics(out);
	const std::string text = out.str();
	const VALLORN_MODEL::ElementData & cold = m.elements[m_elementOfColumn[0]];
	const VALLORN_MODEL::ElementData & warm = m.elements[m_elementOfColumn[2]];
	std::ostringstream expected;
	expected << "Model state diagnostics at t=0 s (" << m.simTimeToDateText(0) << ")\n"
			 << "  Temperature min=275 K at #" << cold.n << " grid=(0,0,0) center=(" << cold.x << "," << cold.y << ","
			 << cold.z << ") material='" << cold.mat->nameEnglish() << "'\n"
			 << "  Temperature max=300 K at #" << warm.n << " grid=(2,0,0) center=(" << warm.x << "," << warm.y << ","
			 << warm.z << ") material='" << warm.mat->nameEnglish() << "'\n"
			 << "  RelativeHumidity: quantity not available\n"
			 << "  LiquidContent: quantity not available\n"
			 << "  TotalLiquidPressurePotential: quantity not available\n";
	EXPECT_EQ(text, expected.str());
}


TEST_F(HeatWall, SidesWithoutContactConditionGoToTheModuleLoops) {
	ModelImpl & m = **m_model;
	const std::vector<double> plain = evaluate(1, 0, m_y);
	const auto isPlain = [&m](unsigned int s) {
		for (const VALLORN_MODEL::PlainSide & p : m.plainFluxSides)
			if (p.side == s)
				return true;
		return false;
	};
	unsigned int internal = 0;
	for (const VALLORN_MODEL::SideData & s : m.sides) {
		const bool expected = s.assignedInterface == nullptr && s.elementLeft != nullptr && s.elementRight != nullptr;
		internal += expected ? 1 : 0;
		EXPECT_EQ(isPlain(static_cast<unsigned int>(s.n)), expected) << "side " << s.n;
	}
	EXPECT_EQ(internal, 2u);
	EXPECT_EQ(m.plainFluxSides.size() + m.generalFluxSides.size(), m.sides.size());

	// a contact condition without resistance: the side is evaluated by itself, to the same flux
	VALLORN::ContactCond cc;
	cc.m_type = VALLORN::ContactCond::C_AdditionalResistance;
	VALLORN_MODEL::SideData & side = *m.elements[m_elementOfColumn[0]].sides[1];
	side.assignedContactCond = &cc;
	m.plainFluxSides.clear();
	m.generalFluxSides.clear();
	const std::vector<double> withContact = evaluate(4, 10, m_y);
	EXPECT_FALSE(isPlain(static_cast<unsigned int>(side.n)));
	EXPECT_EQ(m.plainFluxSides.size(), 1u);
	EXPECT_EQ(withContact, plain);
	side.assignedContactCond = nullptr;

	// a module that may read more than its own side: every side by itself
	m.fluxModules.emplace_back(new TeamSizeFlux);
	const std::vector<double> sideBySide = evaluate(4, 20, m_y);
	EXPECT_TRUE(m.plainFluxSides.empty());
	EXPECT_EQ(m.generalFluxSides.size(), m.sides.size());
	EXPECT_EQ(sideBySide, plain);
}
