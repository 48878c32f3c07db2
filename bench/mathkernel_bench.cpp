/*	Benchmarks of the math kernel's factorisations and solutions at solver sizes.

	1D: 200 elements with 2 equations, block-tridiagonal (ADI lines, direct solver).
	2D: 100 x 100 elements with 2 equations (20000 unknowns), 5-point stencil:
	ILU(0) on both sparse storage schemes (the EID substitution at 1 to 8 threads), ILUT, and the band LU with the
	half bandwidth 201 of the natural numbering.

	Only the operation is timed (manual timing): a factorisation first restores
	the matrix values outside the timed region. Every problem has a known
	solution x (b = A x); the counter "error" reports the largest deviation of
	the last solve from it (exact for the direct factorisations; for the
	incomplete ones it shows the preconditioner's quality instead).
*/
#include <benchmark/benchmark.h>

#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include <KORMK_BandMatrix.h>
#include <KORMK_BlockTridiagMatrix.h>
#include <KORMK_BlockILUEID.h>
#include <KORMK_ILUT.h>
#include <KORMK_SparseMatrixCSR.h>
#include <KORMK_SparseMatrixEID.h>
#include <KORMK_VectorOperations.h>

namespace {

const unsigned int NEQ = 2;			///< Equations per element.
const unsigned int LINE = 200;		///< Elements of the 1D problem.
const unsigned int GRID = 100;		///< Elements per direction of the 2D problem.

typedef std::chrono::high_resolution_clock Clock;

double seconds(Clock::time_point a, Clock::time_point b) {
	return std::chrono::duration<double>(b - a).count();
}

double maxError(const std::vector<double> & a, const std::vector<double> & b) {
	double e = 0;
	for (std::size_t i = 0; i < a.size(); ++i)
		e = std::max(e, std::fabs(a[i] - b[i]));
	return e;
}

/*! Times factorisations: restore() (untimed) puts the unfactorised values back before
	every timed factor() call, whose result is kept from being optimised away.
*/
template <typename Restore, typename Factor>
void timeFactorisations(benchmark::State & state, Restore restore, Factor factor) {
	for (auto _ : state) {
		restore();
		Clock::time_point t0 = Clock::now();
		int res = factor();
		Clock::time_point t1 = Clock::now();
		benchmark::DoNotOptimize(res);
		state.SetIterationTime(seconds(t0, t1));
	}
}

/*! Times solutions: prepare() (untimed) sets up the right-hand side before every timed solve(). */
template <typename Prepare, typename Solve>
void timeSolutions(benchmark::State & state, Prepare prepare, Solve solve) {
	for (auto _ : state) {
		prepare();
		Clock::time_point t0 = Clock::now();
		solve();
		Clock::time_point t1 = Clock::now();
		benchmark::ClobberMemory();
		state.SetIterationTime(seconds(t0, t1));
	}
}

/*! As above with y reset to the right-hand side b before every solve. */
template <typename Solve>
void timeSolutions(benchmark::State & state, const std::vector<double> & b, std::vector<double> & y, Solve solve) {
	timeSolutions(state, [&]() { std::copy(b.begin(), b.end(), y.begin()); }, solve);
}

/*! The 2D problem: EID pattern of the 5-point stencil with NEQ equations, values of a
	diffusion-like operator (diagonally dominant, coupled equations), solution x, b = A x.
*/
struct Problem2D {
	/*! diagonal: elements numbered by diagonals (i + j, then i), the levels that the solver's
		bandwidth-reducing numbering gives on a rectangle; else naturally (i fastest).
	*/
	explicit Problem2D(bool diagonal = false) {
		const unsigned int N = GRID*GRID;
		n = N*NEQ;
		epr = 5*NEQ;
		std::vector<unsigned int> number(N);
		{
			std::vector<unsigned int> order(N);
			for (unsigned int c = 0; c < N; ++c)
				order[c] = c;
			if (diagonal)
				std::stable_sort(order.begin(), order.end(), [](unsigned int a, unsigned int b) {
					return a % GRID + a/GRID < b % GRID + b/GRID;
				});
			for (unsigned int k = 0; k < N; ++k)
				number[order[k]] = k;
		}
		std::vector<unsigned int> cellOf(N);
		for (unsigned int c = 0; c < N; ++c)
			cellOf[number[c]] = c;
		std::vector<unsigned int> idx;
		idx.reserve(static_cast<std::size_t>(n)*epr);
		gridRowOf.resize(n);
		for (unsigned int k = 0; k < N; ++k) {
			const unsigned int i = cellOf[k] % GRID, j = cellOf[k]/GRID;
			for (unsigned int q = 0; q < NEQ; ++q)
				gridRowOf[k*NEQ + q] = j;
				for (unsigned int q = 0; q < NEQ; ++q) {
					std::vector<unsigned int> elems = {number[i + GRID*j]};
					if (j > 0) elems.push_back(number[i + GRID*(j - 1)]);
					if (i > 0) elems.push_back(number[i - 1 + GRID*j]);
					if (i + 1 < GRID) elems.push_back(number[i + 1 + GRID*j]);
					if (j + 1 < GRID) elems.push_back(number[i + GRID*(j + 1)]);
					std::vector<unsigned int> cols;
					for (unsigned int e : elems)
						for (unsigned int v = 0; v < NEQ; ++v)
							cols.push_back(e*NEQ + v);
					std::sort(cols.begin(), cols.end());
					cols.resize(epr, cols.back());
					idx.insert(idx.end(), cols.begin(), cols.end());
				}
		}
		A.resize(n, epr, idx.data());
		std::mt19937 gen(42);
		std::uniform_real_distribution<double> u(0.5, 1.0);
		for (unsigned int r = 0; r < n; ++r) {
			double offSum = 0;
			unsigned int diagPos = 0;
			for (unsigned int p = 0; p < epr; ++p) {
				const unsigned int pos = r*epr + p;
				if (p > 0 && idx[pos] == idx[pos - 1])
					continue;
				if (idx[pos] == r) {
					diagPos = pos;
					continue;
				}
				const double v = -u(gen);
				A.data()[pos] = v;
				offSum += std::fabs(v);
			}
			A.data()[diagPos] = offSum + 0.1;
		}
		x.resize(n);
		for (unsigned int i = 0; i < n; ++i)
			x[i] = std::sin(0.01*i) + 2.0;
		b.resize(n);
		A.multiply(x.data(), b.data());
		values.assign(A.data(), A.data() + A.dataSize());
	}

	unsigned int n;
	unsigned int epr;
	KORMK::SparseMatrixEID A;
	std::vector<double> values;	///< unfactorised values of A
	std::vector<unsigned int> gridRowOf;	///< grid row (j) of every unknown
	std::vector<double> x, b;
};

const Problem2D & problem2D() {
	static const Problem2D p;
	return p;
}

/*! The 2D problem numbered by diagonals. */
const Problem2D & problem2DDiagonal() {
	static const Problem2D p(true);
	return p;
}

/*! Sizes A to the pattern of the 2D problem and fills in its unfactorised values. */
void fillCSR(const Problem2D & p, KORMK::SparseMatrixCSR & A) {
	A.resizeFromEID(p.n, p.epr, p.A.index().data());
	A.parseFromEID(p.n, p.epr, p.A.index().data(), p.values.data());
}

/*! The 1D problem: block-tridiagonal with the extra blocks of one-sided boundary stencils. */
struct Problem1D {
	explicit Problem1D(bool pivoting) {
		M.resize(LINE, NEQ, pivoting);
		std::mt19937 gen(7);
		std::uniform_real_distribution<double> u(-1.0, 1.0);
		for (double & v : M.m_data)
			v = u(gen);
		for (unsigned int i = 0; i < LINE; ++i)
			for (unsigned int p = 0; p < NEQ; ++p)
				M.D(i)[p + p*NEQ] += 6.0;
		const unsigned int n = LINE*NEQ;
		x.resize(n);
		for (unsigned int i = 0; i < n; ++i)
			x[i] = std::cos(0.05*i);
		// b = A x including the extra blocks L0 (row 0, column 2) and U(n-1) (row n-1, column n-3)
		b.resize(n);
		M.multiply(x.data(), b.data());
		for (unsigned int p = 0; p < NEQ; ++p)
			for (unsigned int q = 0; q < NEQ; ++q) {
				b[p] += M.L(0)[p + q*NEQ]*x[2*NEQ + q];
				b[(LINE - 1)*NEQ + p] += M.U(LINE - 1)[p + q*NEQ]*x[(LINE - 3)*NEQ + q];
			}
		values = M.m_data;
	}
	KORMK::BlockTridiagMatrix M;
	std::vector<double> values;
	std::vector<double> x, b;
};


void BM_BlockTridiagFactor(benchmark::State & state) {
	Problem1D p(state.range(0) != 0);
	timeFactorisations(state, [&]() { std::copy(p.values.begin(), p.values.end(), p.M.m_data.begin()); },
					   [&]() { return p.M.lu(); });
	std::vector<double> y = p.b;
	p.M.backsolve(y.data());
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_BlockTridiagFactor)->Arg(0)->Arg(1)->ArgName("pivoting")->UseManualTime();


void BM_BlockTridiagSolve(benchmark::State & state) {
	Problem1D p(state.range(0) != 0);
	p.M.lu();
	std::vector<double> y(p.b.size());
	timeSolutions(state, p.b, y, [&]() { p.M.backsolve(y.data()); });
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_BlockTridiagSolve)->Arg(0)->Arg(1)->ArgName("pivoting")->UseManualTime();


void BM_ILU0FactorEID(benchmark::State & state) {
	const Problem2D & p = problem2D();
	KORMK::SparseMatrixEID A(p.A);
	timeFactorisations(state, [&]() { std::copy(p.values.begin(), p.values.end(), A.data()); },
					   [&]() { return A.ilu(); });
}
BENCHMARK(BM_ILU0FactorEID)->UseManualTime();


void BM_ILU0SolveEID(benchmark::State & state) {
	const Problem2D & p = problem2D();
	const int savedThreads = omp_get_max_threads();
	omp_set_num_threads(static_cast<int>(state.range(0)));
	KORMK::SparseMatrixEID A(p.A);
	A.ilu();
	std::vector<double> y(p.n);
	timeSolutions(state, p.b, y, [&]() { A.backsolveILU(y.data()); });
	state.counters["error"] = maxError(y, p.x);
	omp_set_num_threads(savedThreads);
}
BENCHMARK(BM_ILU0SolveEID)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("threads")->UseManualTime();


/*! The substitutions on the diagonal numbering of the solver's 2D models: 199 levels of
	1 to 100 elements.
*/
void BM_ILU0SolveEIDDiagonal(benchmark::State & state) {
	const Problem2D & p = problem2DDiagonal();
	const int savedThreads = omp_get_max_threads();
	omp_set_num_threads(static_cast<int>(state.range(0)));
	KORMK::SparseMatrixEID A(p.A);
	A.ilu();
	std::vector<double> y(p.n);
	timeSolutions(state, p.b, y, [&]() { A.backsolveILU(y.data()); });
	state.counters["error"] = maxError(y, p.x);
	omp_set_num_threads(savedThreads);
}
BENCHMARK(BM_ILU0SolveEIDDiagonal)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("threads")->UseManualTime();


/*! The ILU(0) of the diagonally numbered 2D problem in the block order of 8 blocks of grid rows
	with separating rows (the order of the ILU preconditioner for large 2D models).
*/
void BM_BlockILU0SolveEIDDiagonal(benchmark::State & state) {
	const Problem2D & p = problem2DDiagonal();
	const int savedThreads = omp_get_max_threads();
	omp_set_num_threads(static_cast<int>(state.range(0)));
	KORMK::BlockILUEID A(p.n, p.epr, p.A.index().data(), p.gridRowOf.data(), 8, 256);
	A.assignIdentityMinus(-1.0, p.values.data()); // I + A: the test matrix, diagonal raised by 1
	A.factorize();
	std::vector<double> y(p.n);
	timeSolutions(state, p.b, y, [&]() { A.backsolve(y.data()); });
	state.counters["blocks"] = A.blockCount();
	omp_set_num_threads(savedThreads);
}
BENCHMARK(BM_BlockILU0SolveEIDDiagonal)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("threads")->UseManualTime();


void BM_ILU0FactorCSR(benchmark::State & state) {
	const Problem2D & p = problem2D();
	KORMK::SparseMatrixCSR A;
	A.resizeFromEID(p.n, p.epr, p.A.index().data());
	timeFactorisations(state, [&]() { A.parseFromEID(p.n, p.epr, p.A.index().data(), p.values.data()); },
					   [&]() { return A.ilu(); });
}
BENCHMARK(BM_ILU0FactorCSR)->UseManualTime();


void BM_ILU0SolveCSR(benchmark::State & state) {
	const Problem2D & p = problem2D();
	KORMK::SparseMatrixCSR A;
	fillCSR(p, A);
	A.ilu();
	std::vector<double> y(p.n);
	timeSolutions(state, p.b, y, [&]() { A.backsolveILU(y.data()); });
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_ILU0SolveCSR)->UseManualTime();


/*! The 2D problem in CSR form with the row view and the factors of ILUT. */
struct ILUTProblem {
	explicit ILUTProblem(const Problem2D & p) {
		fillCSR(p, A);
		view.setView(A);
	}
	ILUTProblem(const ILUTProblem &) = delete;
	ILUTProblem & operator=(const ILUTProblem &) = delete;

	KORMK::SparseMatrixCSR	A;
	KORMK::SparseRows		view;	///< rows of A (refers to A)
	KORMK::ILUFactors		F;
	std::ostringstream		out;	///< ILUT's messages
};


void BM_ILUTFactor(benchmark::State & state) {
	// allocates its factor rows per factorisation by design
	const Problem2D & p = problem2D();
	ILUTProblem t(p);
	timeFactorisations(state, [&]() { KORMK::freeILUFactors(t.F); },
					   [&]() { return KORMK::ilut(t.view, t.F, static_cast<int>(state.range(0)), 0.001, t.out); });
	std::vector<double> y(p.n);
	KORMK::iluSolve(p.b.data(), y.data(), t.F);
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_ILUTFactor)->Arg(5)->Arg(20)->ArgName("lfil")->UseManualTime();


void BM_ILUTSolve(benchmark::State & state) {
	const Problem2D & p = problem2D();
	ILUTProblem t(p);
	KORMK::ilut(t.view, t.F, static_cast<int>(state.range(0)), 0.001, t.out);
	std::vector<double> y(p.n);
	timeSolutions(state, [&]() { }, [&]() { KORMK::iluSolve(p.b.data(), y.data(), t.F); });
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_ILUTSolve)->Arg(5)->Arg(20)->ArgName("lfil")->UseManualTime();


/*! Band form of the 2D problem: half bandwidth NEQ * GRID + NEQ - 1 = 201. */
struct Band2D {
	Band2D() {
		const Problem2D & p = problem2D();
		const unsigned int hbw = NEQ*GRID + NEQ - 1;
		M.resize(p.n, hbw, hbw, std::min(2*hbw, p.n - 1));
		for (unsigned int r = 0; r < p.n; ++r)
			for (unsigned int k = 0; k < p.epr; ++k) {
				const unsigned int pos = r*p.epr + k;
				if (k > 0 && p.A.index()[pos] == p.A.index()[pos - 1])
					continue;
				M(r, p.A.index()[pos]) = p.values[pos];
			}
		values = M.m_data;
	}
	BandMatrix M;
	std::vector<double> values;
};


void BM_BandFactor(benchmark::State & state) {
	const Problem2D & p = problem2D();
	Band2D band;
	timeFactorisations(state, [&]() { std::copy(band.values.begin(), band.values.end(), band.M.m_data.begin()); },
					   [&]() { return band.M.lu(); });
	std::vector<double> y = p.b;
	band.M.backsolve(y.data());
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_BandFactor)->UseManualTime()->Unit(benchmark::kMillisecond);


void BM_BandSolve(benchmark::State & state) {
	const Problem2D & p = problem2D();
	Band2D band;
	band.M.lu();
	std::vector<double> y(p.n);
	timeSolutions(state, p.b, y, [&]() { band.M.backsolve(y.data()); });
	state.counters["error"] = maxError(y, p.x);
}
BENCHMARK(BM_BandSolve)->UseManualTime()->Unit(benchmark::kMicrosecond);


void BM_MultiplyEID(benchmark::State & state) {
	const Problem2D & p = problem2D();
	std::vector<double> y(p.n);
	for (auto _ : state) {
		p.A.multiply(p.x.data(), y.data());
		benchmark::ClobberMemory();
	}
	state.counters["error"] = maxError(y, p.b);
}
BENCHMARK(BM_MultiplyEID);


void BM_AddScaledVector(benchmark::State & state) {
	const unsigned int n = problem2D().n;
	std::vector<double> x(n, 1.0), y(n, 2.0);
	for (auto _ : state) {
		KORMK::addScaledVector(n, 0.5, x.data(), y.data());
		benchmark::ClobberMemory();
	}
}
BENCHMARK(BM_AddScaledVector);

} // namespace

BENCHMARK_MAIN();
