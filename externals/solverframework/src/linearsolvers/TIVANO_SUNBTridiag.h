/*	Block-tridiagonal matrix and direct linear solver as SUNDIALS objects.

	For models whose elements form one chain the Newton matrix M = I - gamma J
	is block-tridiagonal with one block row per element, plus one extra block
	in the first row (at block column 2) and in the last row (at block column
	nb - 3) for one-sided boundary stencils. This file gives CVODE a custom
	SUNMatrix holding such a matrix (a KORMK::BlockTridiagMatrix) and a custom
	SUNLinearSolver that factorises it in place without pivoting and solves
	with the factors. CVODE's linear solver interface does the rest: it decides
	when the Jacobian is re-evaluated, keeps the saved Jacobian (a clone of the
	matrix) and scales the solution after a change of gamma.

	The block factorisation needs at least four block rows. With fewer, the
	matrix is a full (nb m) x (nb m) matrix in disguise: the solver copies it
	into a dense matrix and factorises that with partial pivoting, so every
	size is factorised (or reported singular).
*/
#ifndef TIVANO_SUNBTridiagH
#define TIVANO_SUNBTridiagH

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>

namespace KORMK {
	class BlockTridiagMatrix;
}

namespace TIVANO {

/*! New block-tridiagonal SUNMatrix of blockCount block rows of size blockSize,
	all values 0 (SUNMATRIX_CUSTOM). Supports clone, destroy, zero, copy,
	scale-add, scale-add-identity, matrix-vector product (all blocks, the two
	extra blocks included) and space.
	\return nullptr for a block count or block size of 0 or when out of memory.
*/
SUNMatrix SUNBTridiagMatrix(unsigned int blockCount, unsigned int blockSize, SUNContext ctx);

/*! True when A was created by SUNBTridiagMatrix(). */
bool SUNBTridiagMatrix_Is(SUNMatrix A);

/*! The math-kernel matrix inside A (A must be a SUNBTridiagMatrix). The block
	layout is that of KORMK::BlockTridiagMatrix; it has no pivot array.
*/
KORMK::BlockTridiagMatrix & SUNBTridiagMatrix_Content(SUNMatrix A);

/*! New direct linear solver for SUNBTridiagMatrix matrices of these sizes.
	Set-up factorises the matrix (in place for four or more block rows, else a
	dense copy with pivoting); it returns SUNLS_LUFACT_FAIL (recoverable) for a
	singular matrix, with the 1-based failing block row (or dense column) as
	last flag. Solve: x = M^-1 b.
	\return nullptr for a block count or block size of 0 or when out of memory.
*/
SUNLinearSolver SUNLinSol_BTridiag(unsigned int blockCount, unsigned int blockSize, SUNContext ctx);

} // namespace TIVANO

#endif // TIVANO_SUNBTridiagH
