/*	Block-tridiagonal factorisation and solution kernels. */
#include "KORMK_BlockTridiagKernels.h"

#include "KORMK_DenseKernels.h"

namespace KORMK {

// Eliminates from the top block row down. Afterwards D(i) holds the factors of the reduced
// diagonal block, U(0) ... U(n-2) and L0 are multiplied by the inverse of their diagonal block,
// and L(1) ... L(n-1) and U(n-1) are the multipliers for the forward pass of btridiagSolve(). A
// failure returns with earlier rows already overwritten, so the matrix must be filled again before
// another attempt.
int btridiagFactor(unsigned int n, unsigned int m, double * const * blocks) {
	// The steps below rely on L0 lying left of the last block column; with n = 3, eliminating
	// block column 0 from the last row would also fill into D(n-1).
	if (n < 4)
		return -1;
	double * const * L = blocks;
	double * const * D = blocks + n;
	double * const * U = blocks + 2*n;

	// row 0, with the extra block L0 at block column 2
	if (denseFactor(m, D[0]) != 0)
		return 1;
	denseSolveBlock(m, D[0], U[0]);
	denseSolveBlock(m, D[0], L[0]);
	// row 1; L1 L0 is the fill-in at block column 2
	denseSubtractProduct(m, L[1], U[0], D[1]);
	if (denseFactor(m, D[1]) != 0)
		return 2;
	// U(1) must take up this fill-in before it is multiplied by the inverse of D(1), so that solve
	// waits for the first pass of the loop.
	denseSubtractProduct(m, L[1], L[0], U[1]);
	// interior rows
	for (unsigned int i = 2; i + 1 < n; ++i) {
		denseSolveBlock(m, D[i-1], U[i-1]);
		denseSubtractProduct(m, L[i], U[i-1], D[i]);
		if (denseFactor(m, D[i]) != 0)
			return static_cast<int>(i + 1);
	}
	denseSolveBlock(m, D[n-2], U[n-2]);
	// last row, with the extra block U(n-1) at block column n-3
	denseSubtractProduct(m, U[n-1], U[n-3], L[n-1]);
	// Needs L(n-1) with the fill-in from U(n-1) U(n-3) already subtracted; the updated block is
	// also the multiplier in the solution.
	denseSubtractProduct(m, L[n-1], U[n-2], D[n-1]);
	if (denseFactor(m, D[n-1]) != 0)
		return static_cast<int>(n);
	return 0;
}


// Same elimination as btridiagFactor(), but each solve with D(i) also needs the pivots of that
// block, at offset i*m: for m = 3, block row 2 uses entries 6 to 8.
int btridiagFactorPivot(unsigned int n, unsigned int m, double * const * blocks, unsigned int * pivots) {
	if (n < 4)
		return -1;
	double * const * L = blocks;
	double * const * D = blocks + n;
	double * const * U = blocks + 2*n;

	if (denseFactorPivot(m, D[0], pivots) != 0)
		return 1;
	denseSolveBlockPivot(m, D[0], pivots, U[0]);
	denseSolveBlockPivot(m, D[0], pivots, L[0]);
	denseSubtractProduct(m, L[1], U[0], D[1]);
	if (denseFactorPivot(m, D[1], pivots + m) != 0)
		return 2;
	denseSubtractProduct(m, L[1], L[0], U[1]);
	for (unsigned int i = 2; i + 1 < n; ++i) {
		denseSolveBlockPivot(m, D[i-1], pivots + (i-1)*m, U[i-1]);
		denseSubtractProduct(m, L[i], U[i-1], D[i]);
		if (denseFactorPivot(m, D[i], pivots + i*m) != 0)
			return static_cast<int>(i + 1);
	}
	denseSolveBlockPivot(m, D[n-2], pivots + (n-2)*m, U[n-2]);
	denseSubtractProduct(m, U[n-1], U[n-3], L[n-1]);
	denseSubtractProduct(m, L[n-1], U[n-2], D[n-1]);
	if (denseFactorPivot(m, D[n-1], pivots + (n-1)*m) != 0)
		return static_cast<int>(n);
	return 0;
}


void btridiagSolve(unsigned int n, unsigned int m, const double * const * blocks, double * b) {
	if (n < 4)
		return;
	const double * const * L = blocks;
	const double * const * D = blocks + n;
	const double * const * U = blocks + 2*n;

	// forward
	denseSolve(m, D[0], b);
	for (unsigned int i = 1; i + 1 < n; ++i) {
		double * bi = b + i*m;
		denseSubtractMatVec(m, L[i], bi - m, bi);
		denseSolve(m, D[i], bi);
	}
	double * bl = b + (n-1)*m;
	denseSubtractMatVec(m, L[n-1], bl - m, bl);
	// U(n-1) couples the last row to a block that is already forward-solved, so it belongs to the
	// forward pass, and the backward pass starts at row n-2.
	denseSubtractMatVec(m, U[n-1], bl - 2*m, bl);
	denseSolve(m, D[n-1], bl);
	// backward
	for (unsigned int i = n - 2; i >= 1; --i) {
		double * bi = b + i*m;
		denseSubtractMatVec(m, U[i], bi + m, bi);
	}
	denseSubtractMatVec(m, U[0], b + m, b);
	denseSubtractMatVec(m, L[0], b + 2*m, b);
}


void btridiagSolvePivot(unsigned int n, unsigned int m, const double * const * blocks,
						const unsigned int * pivots, double * b)
{
	if (n < 4)
		return;
	const double * const * L = blocks;
	const double * const * D = blocks + n;
	const double * const * U = blocks + 2*n;

	denseSolvePivot(m, D[0], pivots, b);
	for (unsigned int i = 1; i + 1 < n; ++i) {
		double * bi = b + i*m;
		denseSubtractMatVec(m, L[i], bi - m, bi);
		denseSolvePivot(m, D[i], pivots + i*m, bi);
	}
	double * bl = b + (n-1)*m;
	denseSubtractMatVec(m, L[n-1], bl - m, bl);
	denseSubtractMatVec(m, U[n-1], bl - 2*m, bl);
	denseSolvePivot(m, D[n-1], pivots + (n-1)*m, bl);
	for (unsigned int i = n - 2; i >= 1; --i) {
		double * bi = b + i*m;
		denseSubtractMatVec(m, U[i], bi + m, bi);
	}
	denseSubtractMatVec(m, U[0], b + m, b);
	denseSubtractMatVec(m, L[0], b + 2*m, b);
}


int tridiagFactor(unsigned int n, double * L, double * D, double * U) {
	if (n < 4)
		return -1;
	if (D[0] == 0.0)
		return 1;
	U[0] /= D[0];
	L[0] /= D[0];
	D[1] -= U[0]*L[1];
	if (D[1] == 0.0)
		return 2;
	// Fill-in and scaling in one step. With D0 = 2, U0 = 4, L0 = 2, L1 = 1, D1 = 5 and U1 = 7, U0
	// becomes 2, L0 becomes 1, D1 becomes 3 and U1 becomes (7 - 1*1)/3 = 2.
	U[1] = (U[1] - L[0]*L[1])/D[1];
	for (unsigned int i = 2; i + 1 < n; ++i) {
		D[i] -= L[i]*U[i-1];
		if (D[i] == 0.0)
			return static_cast<int>(i + 1);
		U[i] /= D[i];
	}
	L[n-1] -= U[n-3]*U[n-1];
	D[n-1] -= L[n-1]*U[n-2];
	if (D[n-1] == 0.0)
		return static_cast<int>(n);
	return 0;
}


void tridiagSolve(unsigned int n, const double * L, const double * D, const double * U, double * b) {
	if (n < 4)
		return;
	b[0] /= D[0];
	for (unsigned int i = 1; i + 1 < n; ++i)
		b[i] = (b[i] - L[i]*b[i-1])/D[i];
	b[n-1] = (b[n-1] - L[n-1]*b[n-2] - U[n-1]*b[n-3])/D[n-1];
	for (unsigned int i = n - 2; i >= 1; --i)
		b[i] -= U[i]*b[i+1];
	// Row 0 comes last because it needs the final values of both b[1] and b[2].
	b[0] = b[0] - U[0]*b[1] - L[0]*b[2];
}


void tridiagMultiply(unsigned int n, const double * L, const double * D, const double * U,
					 const double * x, double * y)
{
	if (n == 0)
		return;
	// A single row has no right neighbour; the general first row would read x[1] beyond the end.
	if (n == 1) {
		y[0] = D[0]*x[0];
		return;
	}
	y[0] = D[0]*x[0] + U[0]*x[1];
	for (unsigned int i = 1; i + 1 < n; ++i)
		y[i] = L[i]*x[i-1] + D[i]*x[i] + U[i]*x[i+1];
	y[n-1] = L[n-1]*x[n-2] + D[n-1]*x[n-1];
}

} // namespace KORMK
