/*	Numeric kernels of the sparse matrices: products, ILU(0), substitution. */
#include "KORMK_SparseKernels.h"

#include <algorithm>
#include <cmath>

namespace KORMK {

namespace {

/*! A pivot can be used when it is non-zero and finite and so is its inverse
	(a denormal pivot would give an infinite inverse).
*/
inline bool usablePivot(double pivot) {
	return pivot != 0.0 && std::isfinite(pivot) && std::isfinite(1.0/pivot);
}

/*! Number of real (non-padding) entries of an EID row of e entries. */
inline unsigned int eidRowLength(const unsigned int * row, unsigned int e) {
	unsigned int len = 1;
	while (len < e && row[len] != row[len-1])
		++len;
	return len;
}

/*! Position of column col in the sorted index range [first, last), or last. */
inline unsigned int findColumn(const unsigned int * ja, unsigned int first, unsigned int last, unsigned int col) {
	while (first < last && ja[first] < col)
		++first;
	return (first < last && ja[first] == col) ? first : last;
}

/*! Elimination of row k by pivot row i on shared index storage:
	a(k,c) -= m * a(i,c) for every column c > i present in both rows (no fill-in).
	Row i's upper part is [pi, piEnd), row k's remainder right of column i is [pk, pkEnd).
*/
inline void eliminateRow(const unsigned int * idx, double * a, double m,
						 unsigned int pi, unsigned int piEnd, unsigned int pk, unsigned int pkEnd)
{
	while (pi < piEnd && pk < pkEnd) {
		const unsigned int c = idx[pi];
		const unsigned int ck = idx[pk];
		if (ck < c)
			++pk;
		else if (ck > c)
			++pi;
		else {
			a[pk] -= m*a[pi];
			++pk;
			++pi;
		}
	}
}

/*! Fewest rows for which the EID product runs on the whole thread team. Below this the
	region runs on one thread: starting a team costs more than the product of a small
	matrix (a 120-row GMRES run took hundreds of times longer on 15 threads than on one).
	Each row is summed by one thread in either case, so the result does not change.
*/
static const long long EID_PARALLEL_MIN_ROWS = 2048;

/*! Row sum of an EID row with a compile-time width, in entry order. */
template <unsigned int E>
inline double eidRowSum(const unsigned int * col, const double * v, const double * b) {
	double s = v[0]*b[col[0]];
#pragma GCC unroll 16
	for (unsigned int p = 1; p < E; ++p)
		s += v[p]*b[col[p]];
	return s;
}

template <unsigned int E>
void multiplyEIDFixed(unsigned int n, const unsigned int * index, const double * values, const double * b, double * res) {
	const long long rows = static_cast<long long>(n);
#pragma omp parallel for schedule(static) if(rows >= EID_PARALLEL_MIN_ROWS)
	for (long long i = 0; i < rows; ++i) {
		const std::size_t offset = static_cast<std::size_t>(i)*E;
		res[i] = eidRowSum<E>(index + offset, values + offset, b);
	}
}

void multiplyEIDGeneric(unsigned int n, unsigned int e, const unsigned int * index, const double * values, const double * b, double * res) {
	const long long rows = static_cast<long long>(n);
#pragma omp parallel for schedule(static) if(rows >= EID_PARALLEL_MIN_ROWS)
	for (long long i = 0; i < rows; ++i) {
		const std::size_t offset = static_cast<std::size_t>(i)*e;
		const unsigned int * col = index + offset;
		const double * v = values + offset;
		double s = 0.0;
		for (unsigned int p = 0; p < e; ++p)
			s += v[p]*b[col[p]];
		res[i] = s;
	}
}

/*! ILU(0) in place on a CSR matrix with sorted rows, the two variants differing only in
	how the rows below the pivot row are found: forEachRowBelow(i, pd, rowEnd, eliminate)
	calls eliminate(k) for every row k > i with an entry in column i (pd: position of the
	diagonal of row i, rowEnd: end of row i). Returns 0, or the 1-based row of the first
	unusable or missing pivot. Resolved at compile time (no indirect calls).
*/
template <typename ForEachRowBelow>
int iluCSRRows(unsigned int n, const unsigned int * ia, const unsigned int * ja, double * values,
			   ForEachRowBelow forEachRowBelow)
{
	if (n == 0)
		return 0;
	for (unsigned int i = 0; i + 1 < n; ++i) {
		const unsigned int rowEnd = ia[i+1];
		const unsigned int pd = findColumn(ja, ia[i], rowEnd, i);
		if (pd == rowEnd || !usablePivot(values[pd]))
			return static_cast<int>(i + 1);
		const double r = 1.0/values[pd];
		for (unsigned int p = pd + 1; p < rowEnd; ++p)
			values[p] *= r;
		forEachRowBelow(i, pd, rowEnd, [&](unsigned int k) {
			const unsigned int kEnd = ia[k+1];
			const unsigned int q = findColumn(ja, ia[k], kEnd, i);
			if (q == kEnd)
				return; // structural zero a(k,i): nothing to eliminate
			eliminateRow(ja, values, values[q], pd + 1, rowEnd, q + 1, kEnd);
		});
	}
	const unsigned int last = n - 1;
	const unsigned int pd = findColumn(ja, ia[last], ia[n], last);
	if (pd == ia[n] || !usablePivot(values[pd]))
		return static_cast<int>(n);
	return 0;
}

} // namespace


void multiplyCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja,
				 const double * values, const double * b, double * res)
{
	for (unsigned int i = 0; i < n; ++i) {
		unsigned int p = ia[i];
		const unsigned int end = ia[i+1];
		double s = 0.0;
		// unrolled by four; the sum is still formed in entry order
		for (; p + 4 <= end; p += 4) {
			s += values[p  ]*b[ja[p  ]];
			s += values[p+1]*b[ja[p+1]];
			s += values[p+2]*b[ja[p+2]];
			s += values[p+3]*b[ja[p+3]];
		}
		for (; p < end; ++p)
			s += values[p]*b[ja[p]];
		res[i] = s;
	}
}


int iluCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja, double * values) {
	// rows k > i with an entry in column i are the columns k > i of row i (symmetric pattern)
	return iluCSRRows(n, ia, ja, values,
		[ja](unsigned int /*i*/, unsigned int pd, unsigned int rowEnd, auto && eliminate) {
			for (unsigned int p = pd + 1; p < rowEnd; ++p)
				eliminate(ja[p]);
		});
}


int iluCSRTransposed(unsigned int n, const unsigned int * ia, const unsigned int * ja,
					 const unsigned int * iaT, const unsigned int * jaT, double * values)
{
	// rows k > i with an entry in column i, from the column-wise pattern
	return iluCSRRows(n, ia, ja, values,
		[iaT, jaT](unsigned int i, unsigned int /*pd*/, unsigned int /*rowEnd*/, auto && eliminate) {
			for (unsigned int t = iaT[i]; t < iaT[i+1]; ++t) {
				const unsigned int k = jaT[t];
				if (k > i)
					eliminate(k);
			}
		});
}


void backsolveILUCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja,
					 const double * values, double * b)
{
	if (n == 0)
		return;
	// forward: L y = b, L with its diagonal
	b[0] /= values[ia[0]];
	for (unsigned int i = 1; i < n; ++i) {
		unsigned int p = ia[i];
		const unsigned int end = ia[i+1];
		double s = b[i];
		for (; p + 4 <= end && ja[p+3] < i; p += 4) {
			s -= values[p  ]*b[ja[p  ]];
			s -= values[p+1]*b[ja[p+1]];
			s -= values[p+2]*b[ja[p+2]];
			s -= values[p+3]*b[ja[p+3]];
		}
		for (; p < end && ja[p] < i; ++p)
			s -= values[p]*b[ja[p]];
		b[i] = (p < end) ? s/values[p] : s; // p is the diagonal (present after a successful iluCSR)
	}
	// backward: unit upper U x = y
	for (unsigned int i = n - 1; i-- > 0; ) {
		unsigned int p = ia[i];
		const unsigned int end = ia[i+1];
		while (p < end && ja[p] <= i)
			++p;
		double s = b[i];
		for (; p + 4 <= end; p += 4) {
			s -= values[p  ]*b[ja[p  ]];
			s -= values[p+1]*b[ja[p+1]];
			s -= values[p+2]*b[ja[p+2]];
			s -= values[p+3]*b[ja[p+3]];
		}
		for (; p < end; ++p)
			s -= values[p]*b[ja[p]];
		b[i] = s;
	}
}


void multiplyEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
				 const double * values, const double * b, double * res)
{
	switch (elementsPerRow) {
		case 5  : multiplyEIDFixed<5 >(n, index, values, b, res); break;
		case 7  : multiplyEIDFixed<7 >(n, index, values, b, res); break;
		case 10 : multiplyEIDFixed<10>(n, index, values, b, res); break;
		case 14 : multiplyEIDFixed<14>(n, index, values, b, res); break;
		case 15 : multiplyEIDFixed<15>(n, index, values, b, res); break;
		default : multiplyEIDGeneric(n, elementsPerRow, index, values, b, res);
	}
}


int iluEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index, double * values) {
	if (n == 0 || elementsPerRow == 0)
		return n == 0 ? 0 : 1;
	const unsigned int e = elementsPerRow;
	for (unsigned int i = 0; i + 1 < n; ++i) {
		const unsigned int rowBegin = i*e;
		const unsigned int rowEnd = rowBegin + eidRowLength(index + rowBegin, e);
		const unsigned int pd = findColumn(index, rowBegin, rowEnd, i);
		if (pd == rowEnd || !usablePivot(values[pd]))
			return static_cast<int>(i + 1);
		const double r = 1.0/values[pd];
		for (unsigned int p = pd + 1; p < rowEnd; ++p)
			values[p] *= r;
		for (unsigned int p = pd + 1; p < rowEnd; ++p) {
			const unsigned int k = index[p];
			const unsigned int kBegin = k*e;
			const unsigned int kEnd = kBegin + eidRowLength(index + kBegin, e);
			const unsigned int q = findColumn(index, kBegin, kEnd, i);
			if (q == kEnd)
				continue;
			eliminateRow(index, values, values[q], pd + 1, rowEnd, q + 1, kEnd);
		}
	}
	const unsigned int last = n - 1;
	const unsigned int rowBegin = last*e;
	const unsigned int rowEnd = rowBegin + eidRowLength(index + rowBegin, e);
	const unsigned int pd = findColumn(index, rowBegin, rowEnd, last);
	if (pd == rowEnd || !usablePivot(values[pd]))
		return static_cast<int>(n);
	return 0;
}


int iluEIDRowsByRow(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
					double * values)
{
	const unsigned int e = elementsPerRow;
	for (unsigned int k = first; k < last; ++k) {
		const unsigned int kBegin = k*e;
		const unsigned int kEnd = kBegin + eidRowLength(index + kBegin, e);
		// eliminate with the finished rows j < k in ascending order: a(k,j) is final when its turn
		// comes, and every a(k,c) gets its updates in the order of the pivots, as in iluEID()
		unsigned int p = kBegin;
		for (; p < kEnd && index[p] < k; ++p) {
			const unsigned int j = index[p];
			const unsigned int jBegin = j*e;
			const unsigned int jEnd = jBegin + eidRowLength(index + jBegin, e);
			const unsigned int pj = findColumn(index, jBegin, jEnd, j);
			if (pj == jEnd)
				continue; // row j failed before; k is never reached then
			eliminateRow(index, values, values[p], pj + 1, jEnd, p + 1, kEnd);
		}
		if (p == kEnd || index[p] != k || !usablePivot(values[p]))
			return static_cast<int>(k + 1);
		const double r = 1.0/values[p];
		for (unsigned int q = p + 1; q < kEnd; ++q)
			values[q] *= r;
	}
	return 0;
}


void forwardILUEIDRows(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
					   const double * values, double * b)
{
	// L y = b, stopping at the diagonal of each row
	const unsigned int e = elementsPerRow;
	for (unsigned int i = first; i < last; ++i) {
		const unsigned int * col = index + static_cast<std::size_t>(i)*e;
		const double * v = values + static_cast<std::size_t>(i)*e;
		double s = b[i];
		unsigned int p = 0;
		for (; p < e && col[p] < i; ++p)
			s -= v[p]*b[col[p]];
		b[i] = (p < e) ? s/v[p] : s; // p is the diagonal (present after a successful iluEID)
	}
}


void backwardILUEIDRows(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
						const double * values, double * b)
{
	// unit upper U x = y over all entries right of the diagonal (padding values are 0)
	const unsigned int e = elementsPerRow;
	for (unsigned int i = last; i-- > first; ) {
		const unsigned int * col = index + static_cast<std::size_t>(i)*e;
		const double * v = values + static_cast<std::size_t>(i)*e;
		double s = b[i];
		for (unsigned int p = 0; p < e; ++p)
			if (col[p] > i)
				s -= v[p]*b[col[p]];
		b[i] = s;
	}
}


void backsolveILUEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
					 const double * values, double * b)
{
	if (n == 0)
		return;
	forwardILUEIDRows(0, n, elementsPerRow, index, values, b);
	// the last row has no upper entries
	backwardILUEIDRows(0, n - 1, elementsPerRow, index, values, b);
}


bool structurallySymmetricEID(unsigned int n, unsigned int e, const unsigned int * index) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * col = index + static_cast<std::size_t>(i)*e;
		for (unsigned int p = 0; p < e; ++p) {
			const unsigned int j = col[p];
			if (j >= n)
				return false;
			const unsigned int * other = index + static_cast<std::size_t>(j)*e;
			if (std::find(other, other + e, i) == other + e)
				return false;
		}
	}
	return true;
}

} // namespace KORMK
