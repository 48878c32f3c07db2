/*	Shared helpers of the math kernel tests: dense reference arithmetic,
	deterministic random numbers and stencil patterns built independently of the
	library. Exception checks and message capture come from VallornTestSupport.h.
*/
#ifndef MathKernelTestHelpersH
#define MathKernelTestHelpersH

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace MKTest {

/*! Dense row-major reference matrix: A[i*n + j]. */
struct Dense {
	explicit Dense(unsigned int n_) : n(n_), a(static_cast<std::size_t>(n_)*n_, 0.0) {}
	double & operator()(unsigned int i, unsigned int j) { return a[static_cast<std::size_t>(i)*n + j]; }
	double operator()(unsigned int i, unsigned int j) const { return a[static_cast<std::size_t>(i)*n + j]; }

	std::vector<double> times(const std::vector<double> & x) const {
		std::vector<double> y(n, 0.0);
		for (unsigned int i = 0; i < n; ++i) {
			long double s = 0;
			for (unsigned int j = 0; j < n; ++j)
				s += static_cast<long double>((*this)(i, j))*x[j];
			y[i] = static_cast<double>(s);
		}
		return y;
	}

	unsigned int n;
	std::vector<double> a;
};

/*! Deterministic uniform numbers in [lo, hi). */
class Random {
public:
	explicit Random(unsigned int seed = 12345) : m_gen(seed) {}
	double operator()(double lo = -1.0, double hi = 1.0) {
		return std::uniform_real_distribution<double>(lo, hi)(m_gen);
	}
	std::vector<double> vector(std::size_t n, double lo = -1.0, double hi = 1.0) {
		std::vector<double> v(n);
		for (double & d : v)
			d = (*this)(lo, hi);
		return v;
	}
private:
	std::mt19937 m_gen;
};

/*! Largest |a_i - b_i| relative to max(1, |b_i|). */
inline double maxRelDiff(const std::vector<double> & a, const std::vector<double> & b) {
	double d = 0;
	for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
		d = std::max(d, std::fabs(a[i] - b[i])/std::max(1.0, std::fabs(b[i])));
	return d;
}

/*! EID index pattern (ascending, padded) of a 5-point stencil on an I x J grid with
	natural numbering p = i + I*j and neq equations per element; every equation of an
	element couples with all equations of itself and of its face neighbours.
	Written independently of StructuredGridPattern.
*/
inline std::vector<unsigned int> stencilPatternEID(unsigned int I, unsigned int J, unsigned int neq, unsigned int & epr) {
	epr = 5*neq;
	std::vector<unsigned int> idx;
	for (unsigned int j = 0; j < J; ++j)
		for (unsigned int i = 0; i < I; ++i)
			for (unsigned int q = 0; q < neq; ++q) {
				std::vector<unsigned int> elems;
				elems.push_back(i + I*j);
				if (i > 0) elems.push_back(i - 1 + I*j);
				if (i + 1 < I) elems.push_back(i + 1 + I*j);
				if (j > 0) elems.push_back(i + I*(j - 1));
				if (j + 1 < J) elems.push_back(i + I*(j + 1));
				std::vector<unsigned int> cols;
				for (unsigned int e : elems)
					for (unsigned int v = 0; v < neq; ++v)
						cols.push_back(e*neq + v);
				std::sort(cols.begin(), cols.end());
				while (cols.size() < epr)
					cols.push_back(cols.back());
				idx.insert(idx.end(), cols.begin(), cols.end());
			}
	return idx;
}

/*! Values on an EID pattern of n rows with epr entries each: the diagonal entries get
	diagonal, the other real entries random numbers in [-1, 1); padding entries are left alone.
*/
inline void fillPatternValuesEID(unsigned int n, unsigned int epr, const std::vector<unsigned int> & idx,
								 double * values, Random & rnd, double diagonal = 10.0)
{
	for (unsigned int r = 0; r < n; ++r)
		for (unsigned int p = 0; p < epr; ++p)
			if (p == 0 || idx[r*epr + p] != idx[r*epr + p - 1])
				values[r*epr + p] = (idx[r*epr + p] == r) ? diagonal : rnd();
}

} // namespace MKTest

#endif // MathKernelTestHelpersH
