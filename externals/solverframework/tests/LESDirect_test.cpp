/*	Direct linear equation solvers (dense, band, block-tridiagonal, sparse direct)
	with the implicit Euler integrator: one conformance suite over all of them,
	plus the properties of each.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KORMK_BinaryBuffer.h>

#include <TIVANO_IntegratorExplicitEuler.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESKLU.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using namespace TIVANO;

namespace {

// The sizes feed the expected counts further down: 6 blocks of 2 give 12 unknowns, hence 12
// evaluations for a dense set-up and 3*2 = 6 for a block-tridiagonal one. The pinned hashes depend
// on them as well.
const unsigned int BLOCKS = 6;
const unsigned int BLOCK_SIZE = 2;
const unsigned int N_UNKNOWNS = BLOCKS*BLOCK_SIZE;

/*! A linear model whose matrix is block-tridiagonal with the two extra blocks
	(block row 0 to block column 2, block row N-1 to block column N-3).
*/
void fillBlockModel(LinearModel & model) {
	// Assigns a whole block, so anything written there before is lost. Entry (p, q) of block(1, 0,
	// 0.7) with p = 1, q = 0 becomes 0.7*(1 + 1 + 0 + 0.1) = 1.47; the bi term makes equal
	// positions differ between block rows, so a mixed-up row shows.
	auto block = [&](unsigned int bi, unsigned int bj, double scale) {
		for (unsigned int p=0; p<BLOCK_SIZE; ++p)
			for (unsigned int q=0; q<BLOCK_SIZE; ++q)
				model.A(bi*BLOCK_SIZE + p, bj*BLOCK_SIZE + q) = scale*(1 + p + 2*q + 0.1*bi);
	};
	for (unsigned int k=0; k<BLOCKS; ++k) {
		block(k, k, -0.5);
		// Has to follow the block(k, k) call, which would overwrite the shift. In block row 0 the
		// diagonal becomes -0.5 - 8 = -8.5 and -2 - 8 = -10, which outweighs the other entries of
		// these rows.
		for (unsigned int p=0; p<BLOCK_SIZE; ++p)
			model.A(k*BLOCK_SIZE + p, k*BLOCK_SIZE + p) -= 8 + k;
		if (k > 0)
			block(k, k-1, 0.7);
		if (k + 1 < BLOCKS)
			block(k, k+1, 0.4);
	}
	// These two blocks set the bandwidth: row 0 reaches column 5 and row 11 reaches back to column
	// 6, five off the diagonal each way. A band solver for this model therefore needs 5 upper and
	// 5 lower diagonals.
	block(0, 2, 0.3);
	block(BLOCKS-1, BLOCKS-3, -0.2);
	for (unsigned int i=0; i<N_UNKNOWNS; ++i)
		model.m_y0[i] = 1 + 0.1*i;
}

// One parameter set of the conformance suite. It holds a factory instead of a solver, so each test
// starts with a new object whose counters are zero.
struct SolverCase {
	const char *									m_name;
	std::function<std::unique_ptr<LESInterfaceDirect>()>	m_create;
	// Model evaluations that one set-up spends on the difference-quotient Jacobian; this depends
	// on how many columns the matrix layout lets the solver perturb together.
	unsigned int									m_evaluationsPerSetup;
};

class DirectSolverConformance : public ::testing::TestWithParam<SolverCase> {
};

/*! Binds the solver to the implicit Euler integrator; returns the model's derivatives at its initial states. */
std::vector<double> initAndEvaluate(LESInterfaceDirect & les, TestModelBase & model, IntegratorImplicitEuler & integrator) {
	les.init(&model, &integrator, nullptr, nullptr);
	std::vector<double> f(model.unknownCount());
	// ydot takes no state argument, so the states must be set first. The result is the unperturbed
	// base value that set-up needs for its difference quotients.
	model.setY(model.initialStates());
	model.ydot(f.data());
	return f;
}

} // namespace


// Builds a right-hand side from a known solution with the exact matrix and solves it with the
// solver's own difference-quotient matrix, so Jacobian generation, factorisation and solve are
// tested together.
TEST_P(DirectSolverConformance, SolvesIterationMatrixSystem) {
	const SolverCase & c = GetParam();
	LinearModel model(N_UNKNOWNS);
	fillBlockModel(model);
	IntegratorImplicitEuler integrator;
	std::unique_ptr<LESInterfaceDirect> les = c.m_create();
	std::vector<double> f = initAndEvaluate(*les, model, integrator);
	const double gamma = 0.1;
	// The model has already been evaluated in initAndEvaluate; the difference to this value leaves
	// just the evaluations made by the set-up.
	unsigned int callsBefore = model.m_ydotCalls;
	ASSERT_EQ(les->setup(model.initialStates(), f.data(), nullptr, gamma), 0);
	EXPECT_EQ(model.m_ydotCalls - callsBefore, c.m_evaluationsPerSetup);
	// The solver's own counter has to agree with what the model saw.
	EXPECT_EQ(les->m_nRHSEvals, c.m_evaluationsPerSetup);
	EXPECT_EQ(les->m_nJacEvals, 1u);

	// b = (I - gamma A) x for a known x; the solve must give x back
	std::vector<double> x(N_UNKNOWNS), b(N_UNKNOWNS);
	for (unsigned int i=0; i<N_UNKNOWNS; ++i)
		x[i] = std::sin(1.0 + i);
	for (unsigned int i=0; i<N_UNKNOWNS; ++i) {
		// Starting from x[i] accounts for the identity in I - gamma A; the loop then subtracts the
		// gamma A part.
		double s = x[i];
		for (unsigned int j=0; j<N_UNKNOWNS; ++j)
			s -= gamma*model.A(i, j)*x[j];
		b[i] = s;
	}
	// The solve works in place: b goes in as the right-hand side and comes out as the solution,
	// which is why it is compared with x below.
	les->solve(b.data());
	for (unsigned int i=0; i<N_UNKNOWNS; ++i)
		EXPECT_NEAR(b[i], x[i], 1e-6) << i;
}


// The check belongs to init, so an unsuitable integrator is reported before any matrix is set up.
TEST_P(DirectSolverConformance, RefusesOtherIntegrators) {
	LinearModel model(N_UNKNOWNS);
	IntegratorExplicitEuler explicitEuler;
	std::unique_ptr<LESInterfaceDirect> les = GetParam().m_create();
	EXPECT_THROW(les->init(&model, &explicitEuler, nullptr, nullptr), KOR::Exception);
}


TEST_P(DirectSolverConformance, StatisticsTable) {
	TempDir dir;
	LinearModel model(N_UNKNOWNS);
	fillBlockModel(model);
	IntegratorImplicitEuler integrator;
	std::unique_ptr<LESInterfaceDirect> les = GetParam().m_create();
	les->init(&model, &integrator, nullptr, nullptr);
	// Zeros serve instead of real derivatives because just the counters are compared here, not the
	// quality of the matrix.
	std::vector<double> f(N_UNKNOWNS, 0);
	les->setup(model.initialStates(), f.data(), nullptr, 0.1);
	// The flag selects between a new file with a header (false) and continuing an existing one
	// (true).
	les->writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	les->writeStatistics(1.5);
	les.reset(); // closes the file
	// This solver is never initialised, so its row shows zero counters: statistics start again
	// with the new object instead of being carried over from the file.
	std::unique_ptr<LESInterfaceDirect> continued = GetParam().m_create();
	continued->writeStatisticsHeader(KOR::Path(dir.m_path.string()), true);
	continued->writeStatistics(2);
	continued.reset();

	std::vector<std::string> lines = readLines(dir.path("LES_direct_stats.tsv"));
	// One header and two rows: continuing the file must neither truncate it nor write the header a
	// second time.
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], std::string(20, ' ') + "Time\t   NJacEvals\t    NRhsEvals");
	char expected[200];
	std::snprintf(expected, sizeof(expected), "%25.10f\t%13u%13u", 1.5, 1u, GetParam().m_evaluationsPerSetup);
	EXPECT_EQ(lines[1], expected);
	std::snprintf(expected, sizeof(expected), "%25.10f\t%13u%13u", 2.0, 0u, 0u);
	EXPECT_EQ(lines[2], expected);
}


// Columns that reach no common row can share one evaluation. With 5 + 5 + 1 = 11 diagonals,
// columns 0 and 11 can share, giving 11 evaluations instead of 12; block columns three apart can
// share too, giving 3*2 = 6. The last argument turns m_name into the test name, so names must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(DirectSolvers, DirectSolverConformance, ::testing::Values(
	SolverCase{ "Dense", [] { return std::unique_ptr<LESInterfaceDirect>(new LESDense); }, N_UNKNOWNS },
	SolverCase{ "Band", [] { return std::unique_ptr<LESInterfaceDirect>(new LESBand(5, 5)); }, 11 },
	SolverCase{ "BTridiag", [] { return std::unique_ptr<LESInterfaceDirect>(new LESBTridiag(BLOCKS, BLOCK_SIZE)); }, 3*BLOCK_SIZE }
), [](const ::testing::TestParamInfo<SolverCase> & info) { return std::string(info.param.m_name); });


// The two extremes of the band layout: the narrowest possible band, and one wider than the matrix
// itself.
TEST(LESBand, DiagonalAndWideBands) {
	const unsigned int n = 5;
	IntegratorImplicitEuler integrator;
	LinearModel model(n);
	for (unsigned int i=0; i<n; ++i)
		model.A(i, i) = -1.0 - i;
	std::vector<double> f(n, 0);
	model.setY(model.initialStates());
	model.ydot(f.data());

	// mu = ml = 0: every column perturbed in one evaluation, a diagonal matrix
	LESBand diag(0, 0);
	diag.init(&model, &integrator, nullptr, nullptr);
	ASSERT_EQ(diag.setup(model.initialStates(), f.data(), nullptr, 0.5), 0);
	EXPECT_EQ(diag.m_nRHSEvals, 1u);
	std::vector<double> b(n, 1.0);
	diag.solve(b.data());
	// The matrix is diagonal, so each unknown is the reciprocal of its entry 1 + 0.5*(1 + i):
	// 1/1.5 for i = 0 and 1/3.5 for i = 4.
	for (unsigned int i=0; i<n; ++i)
		EXPECT_NEAR(b[i], 1/(1 + 0.5*(1.0 + i)), 1e-7);

	// mu + ml + 1 > n: n groups of one column each
	LESBand wide(4, 3);
	wide.init(&model, &integrator, nullptr, nullptr);
	wide.setup(model.initialStates(), f.data(), nullptr, 0.5);
	// The diagonal count 4 + 3 + 1 = 8 would ask for more groups than there are columns, so the
	// number has to be capped at 5.
	EXPECT_EQ(wide.m_nRHSEvals, n);
}


TEST(LESBTridiag, FewerThanFourBlocksAndWrongSize) {
	IntegratorImplicitEuler integrator;
	// Serves the size check at the end: 6 unknowns do not match 4 blocks of 2.
	LinearModel model(6);
	for (unsigned int i=0; i<6; ++i)
		model.A(i, i) = -1;
	std::vector<double> f(6, 0);

	// one to three block rows (too few for the block factorisation) are factorised
	// as a dense copy: the solve gives x back from b = (I - gamma A) x
	for (unsigned int blocks = 1; blocks <= 3; ++blocks) {
		SCOPED_TRACE(blocks);
		const unsigned int n = 2*blocks;
		LinearModel small(n);
		// The conditions keep the indices inside the matrix. With one block just 0.7 and 0.4
		// remain beside the diagonal; from two blocks on, i + 2 falls into the next block, since
		// blocks have size 2, so the entry stays within the tridiagonal layout.
		for (unsigned int i=0; i<n; ++i) {
			small.A(i, i) = -2.0 - 0.1*i;
			if (i + 1 < n) small.A(i, i + 1) = 0.7;
			if (i > 0) small.A(i, i - 1) = 0.4;
			if (i + 2 < n) small.A(i, i + 2) = 0.2; // coupling into the next block
		}
		std::vector<double> fs(n, 0);
		small.setY(small.initialStates());
		small.ydot(fs.data());
		LESBTridiag les(blocks, 2);
		les.init(&small, &integrator, nullptr, nullptr);
		const double gamma = 0.3;
		ASSERT_EQ(les.setup(small.initialStates(), fs.data(), nullptr, gamma), 0);
		std::vector<double> x(n), b(n);
		for (unsigned int i=0; i<n; ++i)
			x[i] = std::cos(0.5 + i);
		for (unsigned int i=0; i<n; ++i) {
			// The same construction as in the conformance test: identity part first, then minus
			// gamma A x.
			b[i] = x[i];
			for (unsigned int j=0; j<n; ++j)
				b[i] -= gamma*small.A(i, j)*x[j];
		}
		les.solve(b.data());
		for (unsigned int i=0; i<n; ++i)
			EXPECT_NEAR(b[i], x[i], 1e-6) << i;
	}

	// The constructor cannot notice the mismatch, as it knows no model; init compares 4*2 = 8 with
	// the model's 6 unknowns.
	LESBTridiag mismatch(4, 2);
	try {
		mismatch.init(&model, &integrator, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing BlockTridiag linear solver: the model has 6 unknowns, expected 4 blocks of size 2.");
		// The last entry of the message stack must name the method that threw.
		EXPECT_EQ(ex.messageStack().back().m_where, "[LESBTridiag::init]");
	}
}


// Pins the exact error texts, then checks that the same solver objects can still be initialised
// after their failed attempts.
TEST(LESDirect, InitMessagesAndErrors) {
	LinearModel model(N_UNKNOWNS);
	fillBlockModel(model);
	IntegratorImplicitEuler implicitEuler;
	IntegratorExplicitEuler explicitEuler;
	DiagonalPrecond precond(model, 2);

	struct ErrorCase {
		std::function<void()>	m_call;
		const char *			m_message;
		const char *			m_funcId;
	};
	LESDense dense;
	LESBand band(1, 1);
	LESBTridiag btridiag(BLOCKS, BLOCK_SIZE);
	LESKLU klu;
	// A purely diagonal pattern in CSR form: ia = 0, 1, ..., 12 gives each row one entry, and ja
	// holds its column. The EID Jacobian reuses ja as a table with one column per row; it exists
	// to be refused by LESKLU because of its type.
	std::vector<unsigned int> ia(N_UNKNOWNS + 1), ja(N_UNKNOWNS);
	for (unsigned int i=0; i<=N_UNKNOWNS; ++i) ia[i] = i;
	for (unsigned int i=0; i<N_UNKNOWNS; ++i) ja[i] = i;
	JacobianSparseCSR csr(N_UNKNOWNS, N_UNKNOWNS, ia.data(), ja.data());
	JacobianSparseEID eid(N_UNKNOWNS, 1, ja.data(), true);

	// Texts are compared character by character, including their differing spellings and the
	// double blank. The LESKLU cases also fix the order of its checks: the EID case has an
	// unsuitable integrator too, yet the Jacobian type must be reported. Dense and band have seen
	// just failed init calls when their serialization size is requested.
	const ErrorCase cases[] = {
		{ [&] { dense.init(&model, &explicitEuler, nullptr, nullptr); },
		  "Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator",
		  "[LESDense::init]" },
		{ [&] { band.init(nullptr, &implicitEuler, nullptr, nullptr); }, "Missing model.", "[LESBand::init]" },
		{ [&] { band.init(&model, &explicitEuler, nullptr, nullptr); },
		  "Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator",
		  "[LESBand::init]" },
		{ [&] { btridiag.init(&model, &explicitEuler, nullptr, nullptr); },
		  "Error initializing BlockTridiag linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator.",
		  "[LESBTridiag::init]" },
		{ [&] { klu.init(nullptr, &implicitEuler, nullptr, &csr); }, "Missing model.", "[LESKLU::init]" },
		{ [&] { klu.init(&model, &implicitEuler, nullptr, nullptr); },
		  "Error initializing LESKLU linear solver: missing Jacobian.", "[LESKLU::init]" },
		{ [&] { klu.init(&model, &implicitEuler, nullptr, &eid); },
		  "Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.", "[LESKLU::init]" },
		{ [&] { klu.init(&model, &implicitEuler, nullptr, &csr); },
		  "Error initializing KLU linear solver: solver is only defined for CVODE integrator", "[LESKLU::init]" },
		{ [&] { dense.serializationSize(); },
		  "Currently, when generating FMUs with rollback capabilities, LESDense linear equation system solver can only be used together with CVODE.",
		  "[LESDense::serializationSize]" },
		{ [&] { band.serializationSize(); },
		  "Currently, when generating FMUs with rollback capabilities, LESBand linear equation system solver can only be used together with CVODE.",
		  "[LESBand::serializationSize]" }
	};
	for (const ErrorCase & c : cases) {
		SCOPED_TRACE(c.m_message);
		try {
			c.m_call();
			// Not FAIL(), which would leave the test function and skip the remaining cases.
			ADD_FAILURE() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), c.m_message);
			EXPECT_EQ(ex.messageStack().back().m_where, c.m_funcId);
		}
	}

	// preconditioners and Jacobians given to direct solvers are ignored with warnings at any verbosity
	MessageCollector messages;
	// The collector above must exist before these calls, because the warnings are issued during
	// init.
	dense.init(&model, &implicitEuler, &precond, nullptr);
	band.init(&model, &implicitEuler, &precond, &csr);
	btridiag.init(&model, &implicitEuler, &precond, nullptr);
	const char * const warnings[] = {
		"LESDense solver is chosen: Preconditioner will be ignored.",
		"LESBand linear solver is chosen: Preconditioner will be ignored.",
		"LESBand linear solver is chosen: Jacobian will be ignored.",
		"LESBTridiag solver is chosen: Preconditioner will be ignored."
	};
	for (const char * w : warnings) {
		const MessageCollector::Entry * e = messages.find(w);
		// Stops on a missing warning, since e is dereferenced next.
		ASSERT_NE(e, nullptr) << w;
		EXPECT_EQ(e->type, KOR::MSG_WARNING);
		EXPECT_EQ(e->level, -1);
	}
	// Ignored means not even initialised.
	EXPECT_EQ(precond.m_initCalls, 0u);
	// Unlike the dense and band solvers, this one reports a size of zero instead of throwing.
	EXPECT_EQ(btridiag.serializationSize(), 0u);
}


// Works on solvers without init: the serialized state consists of the two counters, 4 bytes each,
// 8 in total.
TEST(LESKLU, CountersRoundTrip) {
	LESKLU klu;
	klu.m_nJacEvals = 17;
	klu.m_nRHSEvals = 4711;
	ASSERT_EQ(klu.serializationSize(), 8u);
	std::vector<char> buffer(8);
	void * ptr = buffer.data();
	// The pointer is passed by address and moved past the written bytes, so several objects can
	// write into one buffer in turn.
	klu.serialize(&ptr);
	EXPECT_EQ(static_cast<char*>(ptr) - buffer.data(), 8);
	std::uint32_t first;
	std::memcpy(&first, buffer.data(), 4);
	EXPECT_EQ(first, 17u) << "Jacobian evaluations come first";
	LESKLU other;
	void * in = buffer.data();
	other.deserialize(&in);
	EXPECT_EQ(other.m_nJacEvals, 17u);
	EXPECT_EQ(other.m_nRHSEvals, 4711u);
	// Reading must advance exactly as far as writing did, otherwise whatever follows in the buffer
	// would be read from the wrong place.
	EXPECT_EQ(in, ptr);
}


TEST(LESDirect, Metrics) {
	LinearModel model(N_UNKNOWNS);
	fillBlockModel(model);
	IntegratorImplicitEuler integrator;
	LESDense dense;
	dense.init(&model, &integrator, nullptr, nullptr);
	std::vector<double> f(N_UNKNOWNS, 0);
	dense.setup(model.initialStates(), f.data(), nullptr, 0.1);
	// Created after set-up, so it collects just the output of writeMetrics.
	MessageCollector messages;
	std::ostringstream summary;
	dense.writeMetrics(100, &summary);
	EXPECT_TRUE(messages.contains("LES: Jacobian matrix evaluations           =                                 1\n"));
	const MessageCollector::Entry * e = messages.find("LES: Function evaluation (Jacobian gen.)   = ");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->id, "[LESInterfaceDirect::writeMetrics]");
	// Compares the last nine characters, which is the right-aligned number with its line break:
	// six blanks, "12" and the newline.
	EXPECT_EQ(e->text.substr(e->text.size() - 9), "      12\n");
	const MessageCollector::Entry * fact = messages.find("LES: Matrix factorization                  = ");
	ASSERT_NE(fact, nullptr);
	EXPECT_EQ(fact->text.substr(fact->text.size() - 9), "       0\n") << "no set-up counter without CVODE";
	std::string s = summary.str();
	// rfind with position 0 is a prefix test. The expected text ends at the first time value,
	// because measured times differ from run to run.
	EXPECT_EQ(s.rfind("LESSetups=0\nLESJacEvals=1\nLESTimeJacEvals=", 0), 0u) << s;
	EXPECT_NE(s.find("\nLESRHSEvals=12\nLESTimeRHSEvals="), std::string::npos) << s;
}


namespace {

/*! A stiff nonlinear chain: ydot_i = -k_i y_i^3 + d (y_{i-1} - 2 y_i + y_{i+1}),
	rate constants spread over four decades. Tridiagonal, so it fits the dense,
	the band and the block-tridiagonal layouts.
*/
class StiffChainModel : public TestModelBase {
public:
	explicit StiffChainModel(unsigned int n) : TestModelBase(n) {
		for (unsigned int i=0; i<n; ++i)
			m_y0[i] = 0.5 + 0.07*i;
	}
	// Gives 1, 10, 100, 1000 and then starts again at 1 for i = 4, so stiff and slow rows are
	// mixed along the chain.
	double rate(unsigned int i) const { return std::pow(10.0, static_cast<double>(i % 4)); }
	void evaluate(double * ydot) override {
		const unsigned int n = unknownCount();
		for (unsigned int i=0; i<n; ++i) {
			// Neighbours beyond the two ends count as zero; the -2 y_i term stays complete there,
			// so the Jacobian diagonal needs no special case for the ends.
			double l = (i > 0) ? m_y[i-1] : 0;
			double r = (i + 1 < n) ? m_y[i+1] : 0;
			ydot[i] = -rate(i)*m_y[i]*m_y[i]*m_y[i] + m_D*(l - 2*m_y[i] + r);
		}
	}
	/*! The exact Jacobian entry (i, j). */
	double jacobian(unsigned int i, unsigned int j) const {
		// Taken at m_y0, so it is comparable with a solver's matrix just for set-ups at the
		// initial states. For i = 0 it gives -3*1*0.25 - 8 = -8.75.
		if (i == j)
			return -3*rate(i)*m_y0[i]*m_y0[i] - 2*m_D;
		// Written with additions because i - 1 would wrap around for an unsigned zero.
		return (i + 1 == j || j + 1 == i) ? m_D : 0;
	}
	double m_D = 4;
};

/*! FNV-1a over the bit patterns of the values. */
std::uint64_t bitHash(const std::vector<double> & values) {
	std::uint64_t h = 1469598103934665603ull;
	for (double v : values) {
		std::uint64_t bits;
		std::memcpy(&bits, &v, sizeof(bits));
		for (int b=0; b<8; ++b) {
			// Takes the bytes by shifting, lowest first, so the result does not depend on the byte
			// order of the machine. A change in the last bit of one value, or a different order of
			// values, gives another hash.
			h ^= (bits >> (8*b)) & 0xff;
			h *= 1099511628211ull;
		}
	}
	return h;
}

struct PinCase {
	const char *									m_name;
	std::function<std::unique_ptr<LESInterfaceDirect>()>	m_create;
	unsigned int									m_evaluationsPerSetup;
	std::uint64_t									m_hash;
};

} // namespace


// The iteration matrix of each direct solver on a stiff nonlinear system: the
// columns of its inverse (solves of the unit vectors) against the exact
// Jacobian, their bit patterns pinned, and the counters of two set-ups.
TEST(LESDirect, DifferenceQuotientColumnsPinned) {
	// Dense and band share one hash, so they must agree to the last bit, even though LESBand(1, 2)
	// carries one more diagonal than the chain needs and so takes 1 + 2 + 1 = 4 evaluations. The
	// block solver is pinned to a hash of its own.
	const PinCase cases[] = {
		{ "Dense", [] { return std::unique_ptr<LESInterfaceDirect>(new LESDense); }, N_UNKNOWNS, 0x6d641f72815c5205ull },
		{ "Band", [] { return std::unique_ptr<LESInterfaceDirect>(new LESBand(1, 2)); }, 4, 0x6d641f72815c5205ull },
		{ "BTridiag", [] { return std::unique_ptr<LESInterfaceDirect>(new LESBTridiag(BLOCKS, BLOCK_SIZE)); }, 3*BLOCK_SIZE, 0xd0ddb3651476d830ull }
	};
	const double gamma = 0.03;
	for (const PinCase & c : cases) {
		SCOPED_TRACE(c.m_name);
		StiffChainModel model(N_UNKNOWNS);
		IntegratorImplicitEuler integrator;
		std::unique_ptr<LESInterfaceDirect> les = c.m_create();
		std::vector<double> f = initAndEvaluate(*les, model, integrator);
		ASSERT_EQ(les->setup(model.initialStates(), f.data(), nullptr, gamma), 0);
		// A second set-up at the same state shows that the counters add up, for instance 24
		// evaluations for the dense solver.
		ASSERT_EQ(les->setup(model.initialStates(), f.data(), nullptr, gamma), 0);
		EXPECT_EQ(les->m_nJacEvals, 2u);
		EXPECT_EQ(les->m_nRHSEvals, 2*c.m_evaluationsPerSetup);

		// column j of M^-1; M times it must give e_j with the exact Jacobian
		std::vector<double> all;
		for (unsigned int j=0; j<N_UNKNOWNS; ++j) {
			std::vector<double> x(N_UNKNOWNS, 0.0);
			x[j] = 1;
			les->solve(x.data());
			for (unsigned int i=0; i<N_UNKNOWNS; ++i) {
				// Starts at minus the unit vector's entry, so that after adding row i of M times
				// x, s is the residual and should vanish.
				double s = (i == j) ? -1.0 : 0.0;
				for (unsigned int k=0; k<N_UNKNOWNS; ++k)
					s += ((i == k) ? 1.0 : 0.0)*x[k] - gamma*model.jacobian(i, k)*x[k];
				EXPECT_NEAR(s, 0, 1e-6) << i << ", " << j;
			}
			// Appends column after column, 144 values in the end; the hash depends on this order.
			all.insert(all.end(), x.begin(), x.end());
		}
		// If this fails while the residuals above pass, the rounding has changed, not the
		// accuracy.
		EXPECT_EQ(bitHash(all), c.m_hash);
	}
}
