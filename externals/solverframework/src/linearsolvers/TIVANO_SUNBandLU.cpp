/*	Band LU linear solver and band matrix kernels. */
#include "TIVANO_SUNBandLU.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <new>
#include <utility>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_band.h>

#include "TIVANO_SUNLinSolCustom.h"

namespace TIVANO {

namespace {

// *** factorisation ***
//
// Step k exchanges row k and the pivot row in the columns k ... k + smu, stores
// the negated multipliers below the diagonal and updates the columns right of k.
// Both forms share the pivot step (pivotStep()); for the common bandwidths the loops
// over the band have fixed lengths (templates). The pivot search selects without
// branches: which row wins changes from column to column and would be mispredicted.
// Both forms do the same operations in the same order on every value.

/*! The pivot of step k: in column k (colK from the diagonal down, row k + i at colK[i], rows
	entries below the diagonal) the largest magnitude, the upper row on ties, selected without
	branches; records its row, exchanges it with the diagonal and stores the reciprocal in inv
	(when given). Rows is the row count's type: a std::integral_constant for the fixed
	bandwidths (the search gets a fixed length), an index otherwise.
	\param mult Receives the factor of the negated multipliers, -1/pivot.
	\return the pivot's row offset p (row k + p), or -1 for a zero pivot.
*/
template <typename Rows>
inline sunindextype pivotStep(realtype * const colK, const Rows rows, sunindextype k, sunindextype * pivots,
							  realtype * inv, realtype & mult)
{
	sunindextype p = 0;
	realtype maxAbs = std::fabs(colK[0]);
	for (sunindextype i=1; i<=rows; ++i) {
		const realtype v = std::fabs(colK[i]);
		const bool larger = v > maxAbs;
		maxAbs = larger ? v : maxAbs;
		p = larger ? i : p;
	}
	pivots[k] = k + p;
	const realtype pivot = colK[p];
	if (pivot == 0)
		return -1;
	colK[p] = colK[0];
	colK[0] = pivot;
	mult = -1/pivot;
	if (inv != nullptr)
		inv[k] = -mult;
	return p;
}

/*! Factorisation step k for lower bandwidth ML and stored upper bandwidth SMU,
	away from the last max(ML, SMU) columns; inv, when given, receives the reciprocal of
	the pivot. \return false for a zero pivot.
*/
template <int ML, int SMU>
inline bool factorColumnFixed(realtype * const * cols, sunindextype k, sunindextype * pivots, realtype * inv) {
	realtype * const colK = cols[k] + SMU;
	realtype mult;
	const sunindextype p = pivotStep(colK, std::integral_constant<sunindextype, ML>(), k, pivots, inv, mult);
	if (p < 0)
		return false;
	// the negated multipliers, held apart from the columns they update
	realtype l[ML + 1];
	for (int i=1; i<=ML; ++i)
		l[i] = (colK[i] *= mult);
	// exchange and update the columns right of k; a zero a_kj adds zeros
	for (int j=1; j<=SMU; ++j) {
		// row k + i of column k + j at colJ[i]
		realtype * const colJ = cols[k + j] + SMU - j;
		const realtype akj = colJ[p];
		colJ[p] = colJ[0];
		colJ[0] = akj;
		for (int i=1; i<=ML; ++i)
			colJ[i] += akj*l[i];
	}
	return true;
}

/*! Factorisation step k for any bandwidths and position; inv as for factorColumnFixed().
	\return false for a zero pivot. */
inline bool factorColumnPlain(realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
							  sunindextype k, sunindextype * pivots, realtype * inv)
{
	realtype * const colK = cols[k] + smu;
	const sunindextype rows = std::min(n - 1, k + ml) - k;
	realtype mult;
	const sunindextype p = pivotStep(colK, rows, k, pivots, inv, mult);
	if (p < 0)
		return false;
	// the negated multipliers
	for (sunindextype i=1; i<=rows; ++i)
		colK[i] *= mult;
	const sunindextype lastCol = std::min(k + smu, n - 1);
	for (sunindextype j=k+1; j<=lastCol; ++j) {
		realtype * const colJ = cols[j] + smu + k - j;
		const realtype akj = colJ[p];
		colJ[p] = colJ[0];
		colJ[0] = akj;
		if (akj != 0) {
			for (sunindextype i=1; i<=rows; ++i)
				colJ[i] += akj*colK[i];
		}
	}
	return true;
}

/*! Steps 0 ... n - 2 from column k0 on in plain loops. \return 0, or the 1-based column of a zero pivot. */
sunindextype factorPlain(realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
						 sunindextype * pivots, sunindextype k0, realtype * inv)
{
	for (sunindextype k=k0; k+1<n; ++k) {
		if (!factorColumnPlain(cols, n, ml, smu, k, pivots, inv))
			return k + 1;
	}
	return 0;
}

/*! Steps 0 ... n - 2 for lower bandwidth ML and stored upper bandwidth SMU. */
template <int ML, int SMU>
sunindextype factorFixed(realtype * const * cols, sunindextype n, sunindextype * pivots, realtype * inv) {
	sunindextype k = 0;
	for (; k + std::max(ML, SMU) < n; ++k) {
		if (!factorColumnFixed<ML, SMU>(cols, k, pivots, inv))
			return k + 1;
	}
	return factorPlain(cols, n, ML, SMU, pivots, k, inv);
}

/*! Clears the rows that take the fill-in of the row exchanges. */
void clearFillRows(realtype * const * cols, sunindextype n, sunindextype mu, sunindextype smu) {
	if (smu > mu) {
		for (sunindextype j=0; j<n; ++j)
			std::fill(cols[j], cols[j] + (smu - mu), 0.0);
	}
}

/*! The last diagonal element after steps 0 ... n - 2: its pivot and reciprocal.
	\return 0, or n when it is zero.
*/
sunindextype factorLast(realtype * const * cols, sunindextype n, sunindextype smu, sunindextype * pivots,
						realtype * inv)
{
	pivots[n - 1] = n - 1;
	const realtype last = cols[n - 1][smu];
	if (last == 0)
		return n;
	if (inv != nullptr)
		inv[n - 1] = 1/last;
	return 0;
}

} // namespace


sunindextype bandLUFactor(realtype * const * cols, sunindextype n, sunindextype mu, sunindextype ml,
						  sunindextype smu, sunindextype * pivots, realtype * inv)
{
	if (n <= 0)
		return 0;
	clearFillRows(cols, n, mu, smu);
	sunindextype failed = 0;
	// equal bandwidths, as the model's band solver asks for: smu = 2 ml
	switch ((smu == 2*ml) ? ml : 0) {
		case 1 : failed = factorFixed<1, 2>(cols, n, pivots, inv); break;
		case 2 : failed = factorFixed<2, 4>(cols, n, pivots, inv); break;
		case 3 : failed = factorFixed<3, 6>(cols, n, pivots, inv); break;
		case 4 : failed = factorFixed<4, 8>(cols, n, pivots, inv); break;
		case 5 : failed = factorFixed<5, 10>(cols, n, pivots, inv); break;
		case 6 : failed = factorFixed<6, 12>(cols, n, pivots, inv); break;
		case 7 : failed = factorFixed<7, 14>(cols, n, pivots, inv); break;
		case 8 : failed = factorFixed<8, 16>(cols, n, pivots, inv); break;
		default : failed = factorPlain(cols, n, ml, smu, pivots, 0, inv);
	}
	if (failed != 0)
		return failed;
	return factorLast(cols, n, smu, pivots, inv);
}


sunindextype bandLUFactorPlain(realtype * const * cols, sunindextype n, sunindextype mu, sunindextype ml,
							   sunindextype smu, sunindextype * pivots)
{
	if (n <= 0)
		return 0;
	clearFillRows(cols, n, mu, smu);
	const sunindextype failed = factorPlain(cols, n, ml, smu, pivots, 0, nullptr);
	if (failed != 0)
		return failed;
	return factorLast(cols, n, smu, pivots, nullptr);
}


namespace {

// *** solve with the factors ***
//
// Forward and backward substitution column by column, in the order of the
// factorisation. For the common small bandwidths the values that a column
// updates are kept in a window of registers (templates on the bandwidth); the
// operations and their order on every value are the same as in the plain
// loops, so both give the same results.

/*! Forward substitution (row exchanges and L) from column k0 on. */
void forwardPlain(const realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
				  const sunindextype * pivots, realtype * b, sunindextype k0)
{
	for (sunindextype k=k0; k+1<n; ++k) {
		const sunindextype l = pivots[k];
		const realtype bk = b[l];
		b[l] = b[k];
		b[k] = bk;
		const realtype * const colK = cols[k] + smu;
		const sunindextype rows = std::min(n - 1, k + ml) - k;
		realtype * const bb = b + k;
		for (sunindextype i=1; i<=rows; ++i)
			bb[i] += bk*colK[i];
	}
}

/*! Forward substitution for lower bandwidth ML: v[i] holds b[k + i]. */
template <int ML>
void forwardWindow(const realtype * const * cols, sunindextype n, sunindextype smu,
				   const sunindextype * pivots, realtype * b)
{
	if (n <= ML + 1) {
		forwardPlain(cols, n, ML, smu, pivots, b, 0);
		return;
	}
	realtype v[ML + 1];
	for (int i=0; i<=ML; ++i)
		v[i] = b[i];
	sunindextype k = 0;
	for (; k+ML+1<n; ++k) {
		// the row exchange by selection, without branches
		const sunindextype p = pivots[k] - k;
		const realtype v0 = v[0];
		realtype bk = v0;
		for (int i=1; i<=ML; ++i) {
			const bool exchanged = (p == i);
			bk = exchanged ? v[i] : bk;
			v[i] = exchanged ? v0 : v[i];
		}
		b[k] = bk;
		const realtype * const colK = cols[k] + smu;
		for (int i=1; i<=ML; ++i)
			v[i] += bk*colK[i];
		for (int i=0; i<ML; ++i)
			v[i] = v[i + 1];
		// rows below the window are untouched so far
		v[ML] = b[k + ML + 1];
	}
	for (int i=0; i<=ML; ++i)
		b[k + i] = v[i];
	forwardPlain(cols, n, ML, smu, pivots, b, k);
}

/*! Backward substitution with U from column k0 down to 0; with inv (the reciprocals of the
	pivots) a multiplication takes the place of each division.
*/
void backwardPlain(const realtype * const * cols, sunindextype smu, realtype * b, sunindextype k0,
				   const realtype * inv = nullptr)
{
	for (sunindextype k=k0; k>=0; --k) {
		const realtype * const colK = cols[k] + smu;
		if (inv != nullptr)
			b[k] *= inv[k];
		else
			b[k] /= colK[0];
		const realtype bk = -b[k];
		const sunindextype first = std::max<sunindextype>(k - smu, 0);
		for (sunindextype i=first; i<k; ++i)
			b[i] += bk*colK[i - k];
	}
}

/*! Backward substitution for stored upper bandwidth SMU: cur holds b[k], w[i] holds b[k - 1 - i].
	With INV the reciprocals of the pivots in inv replace the divisions.
*/
template <int SMU, bool INV>
void backwardWindow(const realtype * const * cols, sunindextype n, realtype * b, const realtype * inv) {
	if (n <= SMU + 1) {
		backwardPlain(cols, SMU, b, n - 1, INV ? inv : nullptr);
		return;
	}
	sunindextype k = n - 1;
	realtype cur = b[k];
	realtype w[SMU];
	for (int i=0; i<SMU; ++i)
		w[i] = b[k - 1 - i];
	for (; k>=SMU; --k) {
		const realtype * const colK = cols[k] + SMU;
		const realtype xk = INV ? cur*inv[k] : cur/colK[0];
		b[k] = xk;
		const realtype m = -xk;
		for (int i=0; i<SMU; ++i)
			w[i] += m*colK[-1 - i];
		cur = w[0];
		for (int i=0; i+1<SMU; ++i)
			w[i] = w[i + 1];
		// the last load is a dummy that is never written back
		w[SMU - 1] = b[(k - 1 - SMU >= 0) ? k - 1 - SMU : 0];
	}
	b[k] = cur;
	for (sunindextype i=0; i<k; ++i)
		b[k - 1 - i] = w[i];
	backwardPlain(cols, SMU, b, k, INV ? inv : nullptr);
}

template <int SMU>
void backwardWindow(const realtype * const * cols, sunindextype n, realtype * b, const realtype * inv) {
	if (inv != nullptr)
		backwardWindow<SMU, true>(cols, n, b, inv);
	else
		backwardWindow<SMU, false>(cols, n, b, nullptr);
}

} // namespace


void bandLUInversePivots(const realtype * const * cols, sunindextype n, sunindextype smu, realtype * inv) {
	for (sunindextype k=0; k<n; ++k)
		inv[k] = 1.0/cols[k][smu];
}


void bandLUSolve(const realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
				 const sunindextype * pivots, realtype * b, const realtype * inv)
{
	if (n <= 0)
		return;
	switch (ml) {
		case 1 : forwardWindow<1>(cols, n, smu, pivots, b); break;
		case 2 : forwardWindow<2>(cols, n, smu, pivots, b); break;
		case 3 : forwardWindow<3>(cols, n, smu, pivots, b); break;
		case 4 : forwardWindow<4>(cols, n, smu, pivots, b); break;
		case 5 : forwardWindow<5>(cols, n, smu, pivots, b); break;
		case 6 : forwardWindow<6>(cols, n, smu, pivots, b); break;
		case 7 : forwardWindow<7>(cols, n, smu, pivots, b); break;
		case 8 : forwardWindow<8>(cols, n, smu, pivots, b); break;
		default : forwardPlain(cols, n, ml, smu, pivots, b, 0);
	}
	switch (smu) {
		case 1 : backwardWindow<1>(cols, n, b, inv); break;
		case 2 : backwardWindow<2>(cols, n, b, inv); break;
		case 3 : backwardWindow<3>(cols, n, b, inv); break;
		case 4 : backwardWindow<4>(cols, n, b, inv); break;
		case 5 : backwardWindow<5>(cols, n, b, inv); break;
		case 6 : backwardWindow<6>(cols, n, b, inv); break;
		case 7 : backwardWindow<7>(cols, n, b, inv); break;
		case 8 : backwardWindow<8>(cols, n, b, inv); break;
		case 9 : backwardWindow<9>(cols, n, b, inv); break;
		case 10 : backwardWindow<10>(cols, n, b, inv); break;
		case 11 : backwardWindow<11>(cols, n, b, inv); break;
		case 12 : backwardWindow<12>(cols, n, b, inv); break;
		case 13 : backwardWindow<13>(cols, n, b, inv); break;
		case 14 : backwardWindow<14>(cols, n, b, inv); break;
		case 15 : backwardWindow<15>(cols, n, b, inv); break;
		case 16 : backwardWindow<16>(cols, n, b, inv); break;
		default : backwardPlain(cols, smu, b, n - 1, inv);
	}
}


/*! The plain loops of bandLUSolve(), for comparisons in tests. */
void bandLUSolvePlain(const realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
					  const sunindextype * pivots, realtype * b)
{
	if (n <= 0)
		return;
	forwardPlain(cols, n, ml, smu, pivots, b, 0);
	backwardPlain(cols, smu, b, n - 1);
}


namespace {

// *** matrix kernels ***

inline SUNMatrixContent_Band bandContent(SUNMatrix A) {
	return SM_CONTENT_B(A);
}

inline bool isBand(SUNMatrix A) {
	return A != nullptr && A->ops != nullptr && A->ops->getid != nullptr && A->content != nullptr
			&& SUNMatGetID(A) == SUNMATRIX_BAND;
}

inline bool sameShape(SUNMatrix A, SUNMatrix B) {
	const SUNMatrixContent_Band a = bandContent(A);
	const SUNMatrixContent_Band b = bandContent(B);
	return a->M == b->M && a->N == b->N && a->mu == b->mu && a->ml == b->ml && a->s_mu == b->s_mu
			&& a->ldim == b->ldim && a->ldata == b->ldata;
}

SUNMatrix matClone(SUNMatrix A) {
	const SUNMatrixContent_Band a = bandContent(A);
	SUNMatrix B = SUNBandMatrixStorage(a->N, a->mu, a->ml, a->s_mu, A->sunctx);
	if (B == nullptr)
		return nullptr;
	std::fill(SM_DATA_B(B), SM_DATA_B(B) + SM_LDATA_B(B), 0.0);
	installFastBandMatrixOps(B);
	return B;
}

int matZero(SUNMatrix A) {
	std::fill(SM_DATA_B(A), SM_DATA_B(A) + SM_LDATA_B(A), 0.0);
	return SUNMAT_SUCCESS;
}

/*! B = A */
int matCopy(SUNMatrix A, SUNMatrix B) {
	if (!isBand(B) || !sameShape(A, B))
		return SUNMatCopy_Band(A, B);
	std::memcpy(SM_DATA_B(B), SM_DATA_B(A), static_cast<std::size_t>(SM_LDATA_B(A))*sizeof(realtype));
	return SUNMAT_SUCCESS;
}

/*! A = c A + B */
int matScaleAdd(realtype c, SUNMatrix A, SUNMatrix B) {
	if (!isBand(B) || !sameShape(A, B))
		return SUNMatScaleAdd_Band(c, A, B);
	realtype * a = SM_DATA_B(A);
	const realtype * b = SM_DATA_B(B);
	const sunindextype len = SM_LDATA_B(A);
	for (sunindextype i=0; i<len; ++i)
		a[i] = c*a[i] + b[i];
	return SUNMAT_SUCCESS;
}

/*! A = c A + I */
int matScaleAddI(realtype c, SUNMatrix A) {
	const SUNMatrixContent_Band a = bandContent(A);
	realtype * d = a->data;
	const sunindextype len = a->ldata;
	for (sunindextype i=0; i<len; ++i)
		d[i] *= c;
	const sunindextype diagCount = std::min(a->M, a->N);
	for (sunindextype j=0; j<diagCount; ++j)
		a->cols[j][a->s_mu] += 1;
	return SUNMAT_SUCCESS;
}


// *** linear solver ***

/*! Content of the band LU solver. */
struct BandLUContent {
	/*! Dimension of the matrices it solves. */
	sunindextype				m_n = 0;
	/*! Row exchanges of the last factorisation. */
	std::vector<sunindextype>	m_pivots;
	/*! Reciprocals of the pivots of the last factorisation: the backward substitution
		multiplies by them (a division on every row would bound the solve's speed).
	*/
	std::vector<realtype>		m_inversePivots;
	/*! Result of the last call: 0, an error code or the failing column. */
	sunindextype				m_lastFlag = 0;
};

inline BandLUContent & lsContent(SUNLinearSolver S) {
	return customLinSolContent<BandLUContent>(S);
}

/*! True when A is a square band matrix of size n with enough stored upper bandwidth. */
bool fitsSolver(SUNMatrix A, sunindextype n) {
	if (!isBand(A))
		return false;
	const SUNMatrixContent_Band a = bandContent(A);
	return a->M == n && a->N == n && a->s_mu >= std::min(n - 1, a->mu + a->ml);
}

int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	BandLUContent & c = lsContent(S);
	if (!fitsSolver(A, c.m_n))
		return directLinSolResult(c, SUNLS_ILL_INPUT);
	const SUNMatrixContent_Band a = bandContent(A);
	return directLinSolFactorResult(c, bandLUFactor(a->cols, a->N, a->mu, a->ml, a->s_mu, c.m_pivots.data(),
													c.m_inversePivots.data()));
}

int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype /*tol*/) {
	BandLUContent & c = lsContent(S);
	if (x == nullptr || b == nullptr || !fitsSolver(A, c.m_n))
		return directLinSolResult(c, SUNLS_ILL_INPUT);
	realtype * xd = N_VGetArrayPointer(x);
	const realtype * bd = N_VGetArrayPointer(b);
	if (xd == nullptr || bd == nullptr)
		return directLinSolResult(c, SUNLS_MEM_NULL);
	if (xd != bd)
		std::memcpy(xd, bd, static_cast<std::size_t>(c.m_n)*sizeof(realtype));
	const SUNMatrixContent_Band a = bandContent(A);
	bandLUSolve(a->cols, a->N, a->ml, a->s_mu, c.m_pivots.data(), xd, c.m_inversePivots.data());
	return directLinSolResult(c, SUNLS_SUCCESS);
}

int lsSpace(SUNLinearSolver S, long int * lenrw, long int * leniw) {
	*lenrw = 0;
	*leniw = 2 + static_cast<long int>(lsContent(S).m_n);
	return SUNLS_SUCCESS;
}

} // namespace


bool installFastBandMatrixOps(SUNMatrix A) {
	if (!isBand(A))
		return false;
	A->ops->clone		= matClone;
	A->ops->zero		= matZero;
	A->ops->copy		= matCopy;
	A->ops->scaleadd	= matScaleAdd;
	A->ops->scaleaddi	= matScaleAddI;
	return true;
}


bool hasFastBandMatrixOps(SUNMatrix A) {
	return A != nullptr && A->ops != nullptr && A->ops->scaleaddi == matScaleAddI;
}


SUNLinearSolver SUNLinSol_BandLU(SUNMatrix A, SUNContext ctx) {
	if (!isBand(A) || SM_ROWS_B(A) != SM_COLUMNS_B(A) || !fitsSolver(A, SM_COLUMNS_B(A)))
		return nullptr;
	std::unique_ptr<BandLUContent> c(new (std::nothrow) BandLUContent);
	if (!c)
		return nullptr;
	c->m_n = SM_COLUMNS_B(A);
	try {
		c->m_pivots.assign(static_cast<std::size_t>(c->m_n), 0);
		c->m_inversePivots.assign(static_cast<std::size_t>(c->m_n), 0.0);
	}
	catch (std::bad_alloc &) {
		return nullptr;
	}
	return newCustomLinearSolver(ctx, std::move(c), directLinSolOps<BandLUContent>(lsSetup, lsSolve, lsSpace));
}

} // namespace TIVANO
