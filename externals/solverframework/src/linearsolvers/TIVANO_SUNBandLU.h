/*	Compiled band LU solver and band matrix kernels for CVODE's band module.

	The SUNDIALS libraries of the distribution are built without optimisation;
	with the band module their band factorisation and, above all, the solve
	with the factors (once per Newton iteration) and the matrix copies and
	shifts of every linear solver set-up cost a large share of a run. This file
	gives CVODE a direct linear solver that factorises the library's band
	matrix (SUNBandMatrix) in its own storage with LU and partial pivoting and
	solves with the factors, and our kernels for the matrix operations that the
	linear solver interface calls in each set-up.

	The factorisation works column by column like a banded LU with row
	exchanges: the pivot of column k is the largest magnitude in rows k ...
	k + ml (the upper row on ties), the rows are exchanged in the columns k ...
	k + smu, the multipliers are stored negated below the diagonal and the
	columns right of k are updated. The row exchanges move values up to mu + ml
	above the diagonal, so the matrix must be stored with an upper bandwidth
	smu >= min(n - 1, mu + ml), as SUNBandMatrix() does; the rows above mu are
	cleared before each factorisation.
*/
#ifndef TIVANO_SUNBandLUH
#define TIVANO_SUNBandLUH

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>

namespace TIVANO {

/*! Replaces zero, copy, scale-add, scale-add-identity and clone in the
	operations table of the band matrix A by our kernels; clones get them
	too. Shapes that differ in copy and scale-add are left to the library.
	\return false (nothing changed) when A is null or no band matrix.
*/
bool installFastBandMatrixOps(SUNMatrix A);

/*! True when A carries the kernels of installFastBandMatrixOps(). */
bool hasFastBandMatrixOps(SUNMatrix A);

/*! New direct linear solver for square band matrices of A's dimension.
	Set-up factorises the matrix in place (LU with partial pivoting, the
	pivots kept in the solver); it returns SUNLS_LUFACT_FAIL (recoverable)
	for a zero pivot, with the 1-based column as last flag, and
	SUNLS_ILL_INPUT for another kind or size of matrix. Solve: x = M^-1 b
	(x may be b).
	\return nullptr when A is no square band matrix, its stored upper
		bandwidth is below min(n - 1, mu + ml), or when out of memory.
*/
SUNLinearSolver SUNLinSol_BandLU(SUNMatrix A, SUNContext ctx);

/*! LU factorisation with partial pivoting of the n x n band matrix in cols
	(cols[j] is the start of column j, element (i, j) at cols[j][i - j + smu]),
	in place; pivots receives the n row indices and inv, when given, the
	reciprocals of the n pivots (the factorisation has them at hand).
	\return 0, or the 1-based column of the first zero pivot.
*/
sunindextype bandLUFactor(realtype * const * cols, sunindextype n, sunindextype mu, sunindextype ml,
						  sunindextype smu, sunindextype * pivots, realtype * inv = nullptr);

/*! The same factorisation in plain loops over the bandwidths (bandLUFactor() has
	fixed-length loops for equal small bandwidths); for comparisons.
*/
sunindextype bandLUFactorPlain(realtype * const * cols, sunindextype n, sunindextype mu, sunindextype ml,
							   sunindextype smu, sunindextype * pivots);

/*! The reciprocals of the n pivots of a factorisation of bandLUFactor() into inv. */
void bandLUInversePivots(const realtype * const * cols, sunindextype n, sunindextype smu, realtype * inv);

/*! Solves with the factors and pivots of bandLUFactor(), in place on b. With inv (from
	bandLUFactor() or bandLUInversePivots()) the backward substitution multiplies by the reciprocals of the pivots
	instead of dividing by them: faster, the results differ in the last bits.
*/
void bandLUSolve(const realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
				 const sunindextype * pivots, realtype * b, const realtype * inv = nullptr);

/*! The same solve in plain loops over the bandwidths (bandLUSolve() keeps the
	values of small bandwidths in registers); for comparisons.
*/
void bandLUSolvePlain(const realtype * const * cols, sunindextype n, sunindextype ml, sunindextype smu,
					  const sunindextype * pivots, realtype * b);

} // namespace TIVANO

#endif // TIVANO_SUNBandLUH
