/*	Block-tridiagonal factorisation and solution kernels.

	The matrix has n block rows of m x m column-major blocks, addressed through
	a table of 3n block pointers: blocks[0 .. n-1] the lower blocks L0 ... L(n-1),
	blocks[n .. 2n-1] the diagonal blocks D0 ... D(n-1), blocks[2n .. 3n-1] the
	upper blocks U0 ... U(n-1). Block row i holds L(i) at block column i-1, D(i)
	at i and U(i) at i+1, except in the first and last rows: L0 is the block of
	row 0 at block column 2 and U(n-1) the block of row n-1 at block column n-3.
	Both extra blocks take part in factorisation and solution; they carry
	one-sided boundary stencils that reach two blocks into the interior.

	The factorisations need n >= 4 block rows; for fewer they return -1 and
	touch nothing (the solutions then do nothing). Nothing allocates.
*/
#ifndef KORMK_BlockTridiagKernelsH
#define KORMK_BlockTridiagKernelsH

namespace KORMK {

/*! Block LU without pivoting in place (block size m >= 2, see tridiagFactor() for m = 1).
	\return 0, or the 1-based block row whose diagonal block turned singular, or -1 for n < 4.
*/
int btridiagFactor(unsigned int n, unsigned int m, double * const * blocks);

/*! Block LU with partial pivoting inside the diagonal blocks; block row i keeps
	its pivots in pivots[i*m ... i*m + m - 1]. Result as btridiagFactor().
*/
int btridiagFactorPivot(unsigned int n, unsigned int m, double * const * blocks, unsigned int * pivots);

/*! Solves A x = b in place on b (n*m values) with the factors of btridiagFactor(). */
void btridiagSolve(unsigned int n, unsigned int m, const double * const * blocks, double * b);

/*! Solves A x = b in place with the factors and pivots of btridiagFactorPivot(). */
void btridiagSolvePivot(unsigned int n, unsigned int m, const double * const * blocks,
						const unsigned int * pivots, double * b);

/*! Scalar form (block size 1) of btridiagFactor() on the arrays L, D, U of n values each.
	\return 0, the 1-based row of a zero diagonal, or -1 for n < 4.
*/
int tridiagFactor(unsigned int n, double * L, double * D, double * U);

/*! Scalar form of btridiagSolve(), in place on b (n values). */
void tridiagSolve(unsigned int n, const double * L, const double * D, const double * U, double * b);

/*! y = A x for the scalar tridiagonal matrix; the extra entries L[0] and U[n-1]
	do not enter the product.
*/
void tridiagMultiply(unsigned int n, const double * L, const double * D, const double * U,
					 const double * x, double * y);

} // namespace KORMK

#endif // KORMK_BlockTridiagKernelsH
