/*	The factorisations, solutions, products and vector kernels must not
	allocate memory once the matrices are set up: they run in every step of the
	integrator. This test program replaces the global allocation functions to
	count the allocations made while a hot-path call runs.
*/
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

#include <omp.h>

#include <KORMK_BandMatrix.h>
#include <KORMK_BlockILUEID.h>
#include <KORMK_BlockTridiagMatrix.h>
#include <KORMK_DenseMatrix.h>
#include <KORMK_ILUT.h>
#include <KORMK_SparseMatrixCSR.h>
#include <KORMK_SparseMatrixEID.h>
#include <KORMK_VectorOperations.h>

#include "MathKernelTestHelpers.h"

namespace {
std::atomic<bool> g_counting(false);
std::atomic<long> g_allocations(0);
}

// The replacements stay out of line: inlined, the compiler pairs the library's new with our free.

__attribute__((noinline)) void * operator new(std::size_t size) {
	if (g_counting)
		++g_allocations;
	void * p = std::malloc(size == 0 ? 1 : size);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}

__attribute__((noinline)) void * operator new[](std::size_t size) {
	return operator new(size);
}

__attribute__((noinline)) void operator delete(void * p) noexcept {
	std::free(p);
}

__attribute__((noinline)) void operator delete[](void * p) noexcept {
	std::free(p);
}

__attribute__((noinline)) void operator delete(void * p, std::size_t) noexcept {
	std::free(p);
}

__attribute__((noinline)) void operator delete[](void * p, std::size_t) noexcept {
	std::free(p);
}

namespace {

/*! Number of allocations made by f. */
template <typename F>
long allocationsOf(F f) {
	g_allocations = 0;
	g_counting = true;
	f();
	g_counting = false;
	return g_allocations;
}

} // namespace


TEST(NoAllocation, HotPathsAllocateNothing) {
	using namespace KORMK;
	MKTest::Random rnd;
	const unsigned int I = 6, J = 5, neq = 2, n = I*J*neq;
	unsigned int epr = 0;
	const std::vector<unsigned int> idx = MKTest::stencilPatternEID(I, J, neq, epr);

	SparseMatrixEID eid;
	eid.resize(n, epr, idx.data());
	MKTest::fillPatternValuesEID(n, epr, idx, eid.data(), rnd);
	const std::vector<double> eidValues(eid.data(), eid.data() + eid.dataSize());
	SparseMatrixCSR csr;
	csr.resizeFromEID(n, epr, idx.data());
	// the block order with the grid rows as lines: two blocks and a separating row
	std::vector<unsigned int> gridRow(n);
	for (unsigned int r = 0; r < n; ++r)
		gridRow[r] = r/neq/I;
	BlockILUEID blocks(n, epr, idx.data(), gridRow.data(), 2, 4);
	ASSERT_EQ(2u, blocks.blockCount());

	BandMatrix band(n, 2*I, 2*I, 4*I);
	for (unsigned int j = 0; j < n; ++j)
		for (unsigned int i = (j > 2*I ? j - 2*I : 0); i < std::min(n, j + 2*I + 1); ++i)
			band(i, j) = (i == j) ? 0.5 : rnd();
	DenseMatrix dense(20);
	for (double & v : dense.m_data)
		v = rnd();
	BlockTridiagMatrix bt(30, 2), btNoPiv;
	btNoPiv.resize(30, 3, false);
	for (BlockTridiagMatrix * m : {&bt, &btNoPiv}) {
		for (double & v : m->m_data)
			v = rnd();
		for (unsigned int i = 0; i < m->m_n; ++i)
			for (unsigned int p = 0; p < m->m_m; ++p)
				m->D(i)[p + p*m->m_m] += 10.0;
	}

	std::vector<double> x = rnd.vector(n), y(n), z(n), w(90, 1.0);
	SparseRows view;
	view.setView(csr);
	ILUFactors factors;
	std::ostringstream out;

	EXPECT_EQ(0, allocationsOf([&]() { csr.parseFromEID(n, epr, idx.data(), eid.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { csr.multiply(x.data(), y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { eid.addIdentity(); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, eid.ilu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { eid.backsolveILU(y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { blocks.assignIdentityMinus(-1.0, eidValues.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, blocks.factorize()); }));
	EXPECT_EQ(0, allocationsOf([&]() { blocks.solve(x.data(), y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, csr.ilu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { csr.backsolveILU(y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, band.lu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { band.backsolve(y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, dense.lu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { dense.backsolve(y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { bt.multiply(x.data(), y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, bt.lu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { bt.backsolve(y.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, btNoPiv.lu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { btNoPiv.backsolve(w.data()); }));
	EXPECT_EQ(0, allocationsOf([&]() {
		copyVector(n, x.data(), y.data());
		addScaledVector(n, 0.5, x.data(), y.data());
		linearCombination(n, 1.0, x.data(), 2.0, y.data(), z.data());
		scaleVectorInto(n, 3.0, x.data(), y.data());
		scaleVector(n, 0.5, y.data());
		subtractVector(n, x.data(), y.data());
	}));
	// ILUT allocates its factor rows per factorisation by design; the solve allocates nothing
	ASSERT_EQ(0, ilut(view, factors, 4, 0.001, out));
	EXPECT_EQ(0, allocationsOf([&]() { iluSolve(x.data(), y.data(), factors); }));
}


TEST(NoAllocation, ThreadedILUSubstitutionAllocatesNothing) {
	using namespace KORMK;
	// a section large enough for the threaded substitution
	MKTest::Random rnd;
	const unsigned int I = 100, J = 50, neq = 2, n = I*J*neq;
	unsigned int epr = 0;
	const std::vector<unsigned int> idx = MKTest::stencilPatternEID(I, J, neq, epr);
	SparseMatrixEID eid;
	eid.resize(n, epr, idx.data());
	MKTest::fillPatternValuesEID(n, epr, idx, eid.data(), rnd);
	const std::vector<double> values(eid.data(), eid.data() + eid.dataSize());
	std::vector<double> y = rnd.vector(n);

	const int savedThreads = omp_get_max_threads();
	omp_set_num_threads(4);
	// the first factorisation builds the thread schedule, the first solve starts the team
	ASSERT_EQ(0, eid.ilu());
	eid.backsolveILU(y.data());
	std::copy(values.begin(), values.end(), eid.data());
	EXPECT_EQ(0, allocationsOf([&]() { EXPECT_EQ(0, eid.ilu()); }));
	EXPECT_EQ(0, allocationsOf([&]() { eid.backsolveILU(y.data()); }));
	omp_set_num_threads(savedThreads);
}
