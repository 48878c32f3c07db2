/*	Small dense kernels on column-major blocks.

	An n x n block occupies n*n consecutive doubles, element (i, j) at position
	i + j*n. Factors are the in-place LU factors: unit lower L below the
	diagonal, U on and above it. The kernels serve the dense matrix and the
	block-tridiagonal factorisations; blocks of 2, 3 and 4 unknowns (one to four
	balance equations per element) use fully unrolled forms.

	None of the kernels allocates memory; all of them run on the calling thread.
*/
#ifndef KORMK_DenseKernelsH
#define KORMK_DenseKernelsH

namespace KORMK {

/*! LU factorisation without pivoting in place.
	\return 0, or -2 as soon as a diagonal element (pivot) is 0.
*/
int denseFactor(unsigned int n, double * A);

/*! LU factorisation with partial pivoting in place (largest magnitude in the
	column, the first one on ties; whole rows are exchanged). piv[k] receives
	the row exchanged with row k.
	\return 0, or k + 1 for a zero pivot in column k.
*/
int denseFactorPivot(unsigned int n, double * A, unsigned int * piv);

/*! b <- F^-1 b with the factors of denseFactor(): forward with unit L, backward with U. */
void denseSolve(unsigned int n, const double * F, double * b);

/*! Applies the row exchanges of denseFactorPivot() to b in increasing order, then as denseSolve(). */
void denseSolvePivot(unsigned int n, const double * F, const unsigned int * piv, double * b);

/*! B <- F^-1 B, column by column of the n x n block B. */
void denseSolveBlock(unsigned int n, const double * F, double * B);

/*! B <- F^-1 B with the factors and pivots of denseFactorPivot(). */
void denseSolveBlockPivot(unsigned int n, const double * F, const unsigned int * piv, double * B);

/*! C <- C - A B for n x n blocks. C must not overlap A or B. */
void denseSubtractProduct(unsigned int n, const double * A, const double * B, double * C);

/*! y <- y - A x. */
void denseSubtractMatVec(unsigned int n, const double * A, const double * x, double * y);

/*! y <- A x (y must not overlap x). */
void denseMatVec(unsigned int n, const double * A, const double * x, double * y);

/*! y <- y + A x. */
void denseAddMatVec(unsigned int n, const double * A, const double * x, double * y);

} // namespace KORMK

#endif // KORMK_DenseKernelsH
