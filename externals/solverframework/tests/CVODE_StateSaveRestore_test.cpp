/*	Tests of the saved states of the CVODE integrator (co-simulation state
	handling): continuing after restoring a state gives exactly the results of
	continuing after taking it, with every linear solver path, in the same or
	in another integrator instance; the counters continue; foreign data is
	refused without changing anything.
*/
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESGMRES.h>
#include <TIVANO_LESKLU.h>
#include <TIVANO_PrecondILU.h>

#include <VallornTestSupport.h>

#include "CVODETestModels.h"

using namespace CVODETest;
using namespace TIVANO;

namespace {

/*! Components of one linear solver path. */
struct Setup {
	std::unique_ptr<LESInterface>		m_les;
	std::unique_ptr<PrecondInterface>	m_precond;
	std::unique_ptr<JacobianSparseCSR>	m_jacobian;
};

std::unique_ptr<JacobianSparseCSR> csrJacobian(const CVTestModel & model) {
	std::vector<unsigned int> ia, ja;
	jacobianPattern(model, ia, ja);
	return std::unique_ptr<JacobianSparseCSR>(
				new JacobianSparseCSR(model.unknownCount(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
}

struct PathCase {
	const char * m_name;
	std::function<void(Setup &, CVTestModel &)> m_make;
};

const PathCase PATHS[] = {
	{"Dense", [](Setup & s, CVTestModel &) { s.m_les.reset(new LESDense); }},
	{"Band", [](Setup & s, CVTestModel &) { s.m_les.reset(new LESBand(2, 2)); }},
	{"BTridiag", [](Setup & s, CVTestModel &) { s.m_les.reset(new LESBTridiag(20, 2)); }},
	{"KLU", [](Setup & s, CVTestModel & m) { s.m_les.reset(new LESKLU); s.m_jacobian = csrJacobian(m); }},
	{"GMRES", [](Setup & s, CVTestModel &) { s.m_les.reset(new LESGMRES); }},
	{"GMRESILU", [](Setup & s, CVTestModel & m) {
		s.m_les.reset(new LESGMRES);
		s.m_precond.reset(new PrecondILU(PrecondInterface::PS_LEFT));
		s.m_jacobian = csrJacobian(m);
	}},
};

/*! One integrator with its model and components. */
struct StateRun {
	explicit StateRun(const PathCase & path) : m_model(20, 2, 30.0, 0.4) {
		m_model.m_tEnd = 1;
		path.m_make(m_setup, m_model);
		m_integrator.relTol = 1e-6;
		m_integrator.absTol = 1e-9;
		m_integrator.init(&m_model, 0, m_model.initialStates(), m_setup.m_les.get(), m_setup.m_precond.get(),
						  m_setup.m_jacobian.get());
	}
	/*! k steps; returns times and states after each. */
	std::vector<std::vector<double> > steps(int k) {
		std::vector<std::vector<double> > out;
		for (int i=0; i<k; ++i) {
			EXPECT_EQ(m_integrator.step(), 1);
			const double * y = m_integrator.y_out(m_integrator.t());
			std::vector<double> row(1, m_integrator.t());
			row.insert(row.end(), y, y + m_model.unknownCount());
			out.push_back(row);
		}
		return out;
	}
	std::vector<char> save() {
		std::vector<char> buffer(m_integrator.serializationSize());
		void * p = buffer.data();
		m_integrator.serialize(&p);
		EXPECT_EQ(static_cast<char*>(p) - buffer.data(), static_cast<long>(buffer.size()));
		return buffer;
	}
	void restore(std::vector<char> & buffer) {
		void * p = buffer.data();
		m_integrator.deserialize(&p);
		EXPECT_EQ(static_cast<char*>(p) - buffer.data(), static_cast<long>(buffer.size()));
	}
	CVHeatModel1D				m_model;
	Setup						m_setup;
	IntegratorSundialsCVODE		m_integrator;
};

std::ostream & operator<<(std::ostream & os, const PathCase & p) { return os << p.m_name; }

class CVODEStatePath : public ::testing::TestWithParam<PathCase> {};

} // namespace


TEST_P(CVODEStatePath, RestoreContinuesExactlyAsAfterTakingTheState) {
	VallornTest::CapturingMessageHandler messages;
	StateRun run(GetParam());
	run.steps(25);
	const unsigned int stepsAtSave = run.m_integrator.numSteps();
	const unsigned int rhsAtSave = run.m_integrator.numRhsEvals();
	const double tAtSave = run.m_integrator.t();
	std::vector<char> state = run.save();
	// taking the state changes nothing that is reported
	EXPECT_EQ(run.m_integrator.numSteps(), stepsAtSave);
	EXPECT_EQ(run.m_integrator.t(), tAtSave);
	std::vector<std::vector<double> > afterSave = run.steps(30);

	run.restore(state);
	EXPECT_EQ(run.m_integrator.t(), tAtSave);
	EXPECT_EQ(run.m_integrator.numSteps(), stepsAtSave);
	EXPECT_EQ(run.m_integrator.numRhsEvals(), rhsAtSave);
	std::vector<std::vector<double> > afterRestore = run.steps(30);
	ASSERT_EQ(afterRestore.size(), afterSave.size());
	for (std::size_t k=0; k<afterSave.size(); ++k)
		EXPECT_EQ(afterRestore[k], afterSave[k]) << "step " << k;
	EXPECT_EQ(run.m_integrator.numSteps(), stepsAtSave + 30);

	// another instance restored from the same bytes continues the same way
	StateRun other(GetParam());
	other.steps(3);
	other.restore(state);
	std::vector<std::vector<double> > inOther = other.steps(30);
	for (std::size_t k=0; k<afterSave.size(); ++k)
		EXPECT_EQ(inOther[k], afterSave[k]) << "step " << k;

	// the solution stays right across all of this
	const double t = run.m_integrator.t();
	const double * y = run.m_integrator.y_out(t);
	for (unsigned int i=0; i<run.m_model.unknownCount(); ++i)
		EXPECT_NEAR(y[i], run.m_model.exact(i, t), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Paths, CVODEStatePath, ::testing::ValuesIn(PATHS),
						 [](const ::testing::TestParamInfo<PathCase> & info) { return std::string(info.param.m_name); });


TEST(CVODEState, LayoutSizeAndForeignData) {
	StateRun run(PATHS[0]);
	EXPECT_EQ(run.m_integrator.serializationSize(), 8u + 8u + 8u*40 + 16u + 14u*8 + 8u + 8u);
	run.steps(5);
	std::vector<char> state = run.save();
	// the states follow the header and the count
	std::uint64_t n = 0;
	std::memcpy(&n, state.data() + 8, 8);
	EXPECT_EQ(n, 40u);
	double y0 = 0;
	std::memcpy(&y0, state.data() + 16, 8);
	EXPECT_EQ(y0, run.m_integrator.y_out(run.m_integrator.t())[0]);

	run.steps(5);
	const double t = run.m_integrator.t();
	std::vector<char> wrong = state;
	wrong[0] ^= 0x5a;
	void * p = wrong.data();
	VallornTest::expectKORException([&]() { run.m_integrator.deserialize(&p); },
									"Invalid CVODE integrator state data.", "[IntegratorSundialsCVODE::deserialize]");
	EXPECT_EQ(p, static_cast<void*>(wrong.data()));
	EXPECT_EQ(run.m_integrator.t(), t);

	// a state of another problem size
	CVDecayModel small({1.0, 2.0});
	LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&small, 0, small.initialStates(), &les, nullptr, nullptr);
	p = state.data();
	VallornTest::expectKORException([&]() { integrator.deserialize(&p); },
		"Mismatching number of unknowns in CVODE integrator state data (stored 40, expected 2).",
		"[IntegratorSundialsCVODE::deserialize]");

	// nothing to save before init
	IntegratorSundialsCVODE fresh;
	EXPECT_EQ(fresh.serializationSize(), 0u);
}


TEST(CVODEState, LinearSolversWithCVODESaveThroughTheIntegrator) {
	VallornTest::CapturingMessageHandler messages;
	StateRun dense(PATHS[0]);
	EXPECT_EQ(dense.m_setup.m_les->serializationSize(), 0u);
	StateRun gmres(PATHS[4]);
	EXPECT_EQ(gmres.m_setup.m_les->serializationSize(), 0u);
	StateRun klu(PATHS[3]);
	EXPECT_EQ(klu.m_setup.m_les->serializationSize(), 8u);
	// the statistics continue from the restored counters
	dense.steps(10);
	std::vector<char> state = dense.save();
	dense.m_setup.m_les->updateStatistics();
	const unsigned int jacEvals = static_cast<LESInterfaceDirect*>(dense.m_setup.m_les.get())->m_nJacEvals;
	dense.steps(20);
	dense.restore(state);
	dense.m_setup.m_les->updateStatistics();
	EXPECT_EQ(static_cast<LESInterfaceDirect*>(dense.m_setup.m_les.get())->m_nJacEvals, jacEvals);
	dense.steps(1);
	dense.m_setup.m_les->updateStatistics();
	// the first step after a restore evaluates a new Jacobian
	EXPECT_GT(static_cast<LESInterfaceDirect*>(dense.m_setup.m_les.get())->m_nJacEvals, jacEvals);
}


// The counter query by type: totals over the re-initialisation that taking a state causes, the
// linear solver counters of the module in use, 0 for types it does not know and before init().
TEST(CVODEState, CountersByTypeAreTotalsOverReinitialisation) {
	VallornTest::CapturingMessageHandler messages;
	IntegratorSundialsCVODE fresh;
	for (int type = -1; type <= 13; ++type)
		EXPECT_EQ(fresh.counter(type), 0) << "type " << type;

	StateRun dense(PATHS[0]);
	dense.steps(10);
	dense.save();				// re-initialises CVODE at the current state
	dense.steps(7);
	EXPECT_EQ(dense.m_integrator.counter(0), 17);
	EXPECT_GE(dense.m_integrator.counter(1), 17);		// at least one Newton iteration a step
	EXPECT_GE(dense.m_integrator.counter(4), dense.m_integrator.counter(1));
	EXPECT_GT(dense.m_integrator.counter(5), 0);		// Jacobians of the direct module
	EXPECT_GT(dense.m_integrator.counter(6), 0);		// its difference quotients evaluate the model
	for (int type = 7; type <= 12; ++type)
		EXPECT_EQ(dense.m_integrator.counter(type), 0) << "Krylov counter " << type << " of a direct solver";
	EXPECT_EQ(dense.m_integrator.counter(13), 0);
	EXPECT_EQ(dense.m_integrator.counter(-1), 0);

	StateRun gmres(PATHS[4]);
	gmres.steps(12);
	EXPECT_EQ(gmres.m_integrator.counter(0), 12);
	EXPECT_EQ(gmres.m_integrator.counter(5), 0);
	EXPECT_GT(gmres.m_integrator.counter(7), 0);		// linear iterations
	EXPECT_GT(gmres.m_integrator.counter(12), 0);		// Jacobian-times-vector products
	EXPECT_GT(gmres.m_integrator.counter(11), 0);		// their difference quotients evaluate the model
}
