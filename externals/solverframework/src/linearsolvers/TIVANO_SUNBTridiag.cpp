/*	Block-tridiagonal SUNMatrix and SUNLinearSolver. */
#include "TIVANO_SUNBTridiag.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include <nvector/nvector_serial.h>

#include <KORMK_BlockTridiagMatrix.h>
#include <KORMK_DenseMatrix.h>

#include "TIVANO_BTridiagSmallSystem.h"
#include "TIVANO_SUNLinSolCustom.h"

namespace TIVANO {

/*! Fewest block rows of the block factorisation; smaller matrices go dense. */
static const unsigned int MIN_BLOCK_ROWS = BTRIDIAG_MIN_BLOCK_ROWS;

namespace {

// *** matrix ***

inline KORMK::BlockTridiagMatrix & content(SUNMatrix A) {
	// The cast is unchecked, so callers taking a matrix from outside should first test it with
	// SUNBTridiagMatrix_Is().
	return *static_cast<KORMK::BlockTridiagMatrix*>(A->content);
}

// Equal block count and block size also give equally long m_data arrays, which lets matCopy() and
// matScaleAdd() work element by element without further checks.
inline bool sameShape(SUNMatrix A, SUNMatrix B) {
	return SUNBTridiagMatrix_Is(A) && SUNBTridiagMatrix_Is(B)
			&& content(A).m_n == content(B).m_n && content(A).m_m == content(B).m_m;
}

SUNMatrix_ID matGetID(SUNMatrix /*A*/) {
	return SUNMATRIX_CUSTOM;
}

SUNMatrix matClone(SUNMatrix A) {
	// Creates a matrix of the same shape and context but does not copy the values; matCopy() does
	// that.
	return SUNBTridiagMatrix(content(A).m_n, content(A).m_m, A->sunctx);
}

void matDestroy(SUNMatrix A) {
	if (A == nullptr)
		return;
	// The content has to be deleted here, because SUNMatFreeEmpty() releases only the matrix shell
	// and its operations table.
	delete static_cast<KORMK::BlockTridiagMatrix*>(A->content);
	A->content = nullptr;
	SUNMatFreeEmpty(A);
}

int matZero(SUNMatrix A) {
	std::fill(content(A).m_data.begin(), content(A).m_data.end(), 0.0);
	return SUNMAT_SUCCESS;
}

int matCopy(SUNMatrix A, SUNMatrix B) {
	if (!sameShape(A, B))
		return SUNMAT_ILL_INPUT;
	std::copy(content(A).m_data.begin(), content(A).m_data.end(), content(B).m_data.begin());
	return SUNMAT_SUCCESS;
}

/*! A = c A + B */
int matScaleAdd(realtype c, SUNMatrix A, SUNMatrix B) {
	if (!sameShape(A, B))
		return SUNMAT_ILL_INPUT;
	std::vector<double> & a = content(A).m_data;
	const std::vector<double> & b = content(B).m_data;
	for (std::size_t i=0; i<a.size(); ++i)
		a[i] = c*a[i] + b[i];
	return SUNMAT_SUCCESS;
}

/*! A = c A + I */
int matScaleAddI(realtype c, SUNMatrix A) {
	KORMK::BlockTridiagMatrix & M = content(A);
	// Scales all stored values first and adds the identity afterwards, so the ones are not scaled.
	// With c = -0.1, a diagonal entry 4 becomes 0.6 and an off-diagonal entry 2 becomes -0.2,
	// which is the form I - gamma J.
	for (double & v : M.m_data)
		v *= c;
	for (unsigned int i=0; i<M.m_n; ++i) {
		double * D = M.D(i);
		// Stepping by m_m + 1 values visits the diagonal of the block.
		for (unsigned int p=0; p<M.m_m; ++p)
			D[p + p*M.m_m] += 1;
	}
	return SUNMAT_SUCCESS;
}

/*! y += B x for one m x m column-major block. */
inline void addBlockProduct(unsigned int m, const double * B, const double * x, double * y) {
	// Goes column by column to follow the storage order. For m = 2, B = {1, 2, 3, 4} and x = {1,
	// 1}, it adds 4 to y[0] and 6 to y[1].
	for (unsigned int q=0; q<m; ++q) {
		const double xq = x[q];
		const double * col = B + q*m;
		for (unsigned int p=0; p<m; ++p)
			y[p] += col[p]*xq;
	}
}

/*! y = A x over all blocks, the extra blocks of the first and last rows included. */
int matMatvec(SUNMatrix A, N_Vector x, N_Vector y) {
	const KORMK::BlockTridiagMatrix & M = content(A);
	const unsigned int nb = M.m_n;
	const unsigned int m = M.m_m;
	const double * xd = N_VGetArrayPointer(x);
	double * yd = N_VGetArrayPointer(y);
	// x and y must not share storage, since y is cleared before x is read.
	if (xd == nullptr || yd == nullptr || xd == yd)
		return SUNMAT_ILL_INPUT;
	std::fill(yd, yd + static_cast<std::size_t>(nb)*m, 0.0);
	for (unsigned int i=0; i<nb; ++i) {
		double * yi = yd + i*m;
		addBlockProduct(m, M.D(i), xd + i*m, yi);
		if (i > 0)
			addBlockProduct(m, M.L(i), xd + (i - 1)*m, yi);
		if (i + 1 < nb)
			addBlockProduct(m, M.U(i), xd + (i + 1)*m, yi);
	}
	// L(0) and U(nb - 1) have no neighbour outside the matrix and instead hold couplings two block
	// rows inwards. With nb = 4 and m = 2, L(0) multiplies x[4..5] into y[0..1], and U(3)
	// multiplies x[2..3] into y[6..7]. Below three block rows there is no such partner, so they
	// are skipped.
	if (nb >= 3) {
		addBlockProduct(m, M.L(0), xd + 2*m, yd);
		addBlockProduct(m, M.U(nb - 1), xd + (nb - 3)*m, yd + (nb - 1)*m);
	}
	return SUNMAT_SUCCESS;
}

int matSpace(SUNMatrix A, long int * lenrw, long int * leniw) {
	*lenrw = static_cast<long int>(content(A).m_data.size());
	*leniw = static_cast<long int>(content(A).m_blocks.size());
	return SUNMAT_SUCCESS;
}


// *** linear solver ***

/*! Content of the block-tridiagonal linear solver. */
struct BTridiagSolverContent {
	unsigned int			m_blockCount;
	unsigned int			m_blockSize;
	/*! Factors of the dense copy for fewer than MIN_BLOCK_ROWS block rows. */
	KORMK::DenseMatrix		m_dense;
	/*! Result of the last set-up: 0 or the failing block row (dense: column). */
	sunindextype			m_lastFlag = 0;
};

inline BTridiagSolverContent & lsContent(SUNLinearSolver S) {
	return customLinSolContent<BTridiagSolverContent>(S);
}

int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	BTridiagSolverContent & c = lsContent(S);
	if (!SUNBTridiagMatrix_Is(A))
		return directLinSolResult(c, SUNLS_ILL_INPUT);
	KORMK::BlockTridiagMatrix & M = content(A);
	// The dense work matrix was sized at construction, so a matrix of another shape is refused.
	if (M.m_n != c.m_blockCount || M.m_m != c.m_blockSize)
		return directLinSolResult(c, SUNLS_ILL_INPUT);
	int result;
	// From MIN_BLOCK_ROWS on, the factors replace the values in the matrix itself, so A has to be
	// refilled before the next set-up. Smaller matrices are copied and factorised in m_dense,
	// leaving A unchanged.
	if (M.m_n >= MIN_BLOCK_ROWS)
		result = M.lu();
	else {
		copyBlockTridiagToDense(M, c.m_dense);
		result = c.m_dense.lu();
	}
	return directLinSolFactorResult(c, result);
}

int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype /*tol*/) {
	BTridiagSolverContent & c = lsContent(S);
	double * xd = N_VGetArrayPointer(x);
	const double * bd = N_VGetArrayPointer(b);
	if (xd == nullptr || bd == nullptr || !SUNBTridiagMatrix_Is(A))
		return directLinSolResult(c, SUNLS_ILL_INPUT);
	const KORMK::BlockTridiagMatrix & M = content(A);
	const std::size_t n = static_cast<std::size_t>(M.m_n)*M.m_m;
	// The back substitution works in place on x, so b is copied first unless both vectors share
	// the same storage.
	if (xd != bd)
		std::copy(bd, bd + n, xd);
	// Has to choose the same branch as lsSetup(), because it decides whether the factors are in A
	// or in m_dense.
	if (M.m_n >= MIN_BLOCK_ROWS)
		M.backsolve(xd);
	else
		c.m_dense.backsolve(xd);
	return directLinSolResult(c, SUNLS_SUCCESS);
}

// Reports the dense work storage only, which is empty from MIN_BLOCK_ROWS on; the 3 stands for the
// integer members of the content.
int lsSpace(SUNLinearSolver S, long int * lenrw, long int * leniw) {
	*lenrw = static_cast<long int>(lsContent(S).m_dense.m_data.size());
	*leniw = static_cast<long int>(lsContent(S).m_dense.m_pivots.size()) + 3;
	return SUNLS_SUCCESS;
}

} // namespace


SUNMatrix SUNBTridiagMatrix(unsigned int blockCount, unsigned int blockSize, SUNContext ctx) {
	if (blockCount == 0 || blockSize == 0)
		return nullptr;
	std::unique_ptr<KORMK::BlockTridiagMatrix> M(new (std::nothrow) KORMK::BlockTridiagMatrix);
	if (!M)
		return nullptr;
	try {
		// no pivot array: the block factorisation without pivoting
		M->resize(blockCount, blockSize, false);
	}
	catch (std::bad_alloc &) {
		return nullptr;
	}
	SUNMatrix A = SUNMatNewEmpty(ctx);
	if (A == nullptr)
		return nullptr;
	// Ownership passes to the SUNMatrix only once the shell exists; on the earlier returns the
	// unique_ptr still frees the content.
	A->content = M.release();
	A->ops->getid		= matGetID;
	A->ops->clone		= matClone;
	A->ops->destroy		= matDestroy;
	A->ops->zero		= matZero;
	A->ops->copy		= matCopy;
	A->ops->scaleadd	= matScaleAdd;
	A->ops->scaleaddi	= matScaleAddI;
	A->ops->matvec		= matMatvec;
	A->ops->space		= matSpace;
	return A;
}


bool SUNBTridiagMatrix_Is(SUNMatrix A) {
	// The address of matClone serves as type tag, since the ID SUNMATRIX_CUSTOM is shared by all
	// user-defined matrices.
	return A != nullptr && A->ops != nullptr && A->ops->clone == matClone;
}


KORMK::BlockTridiagMatrix & SUNBTridiagMatrix_Content(SUNMatrix A) {
	return content(A);
}


SUNLinearSolver SUNLinSol_BTridiag(unsigned int blockCount, unsigned int blockSize, SUNContext ctx) {
	if (blockCount == 0 || blockSize == 0)
		return nullptr;
	std::unique_ptr<BTridiagSolverContent> c(new (std::nothrow) BTridiagSolverContent);
	if (!c)
		return nullptr;
	c->m_blockCount = blockCount;
	c->m_blockSize = blockSize;
	try {
		// The dense matrix is allocated only for the small case and stays empty otherwise.
		if (blockCount < MIN_BLOCK_ROWS)
			c->m_dense.resize(blockCount*blockSize);
	}
	catch (std::bad_alloc &) {
		return nullptr;
	}
	return newCustomLinearSolver(ctx, std::move(c), directLinSolOps<BTridiagSolverContent>(lsSetup, lsSolve, lsSpace));
}

} // namespace TIVANO
