/*	Block-tridiagonal systems with fewer block rows than the block factorisation needs.

	The block LU of the math kernel works on four or more block rows (the corner blocks
	of the periodic form need them). Smaller systems are copied into a dense matrix and
	factorised with pivoting, so that every size is factorised or reported singular.
	Used by the block-tridiagonal solver of the implicit Euler integrator and by the
	block-tridiagonal CVODE module.
*/
#ifndef TIVANO_BTridiagSmallSystemH
#define TIVANO_BTridiagSmallSystemH

#include <algorithm>

#include <KORMK_BlockTridiagMatrix.h>
#include <KORMK_DenseMatrix.h>

namespace TIVANO {

/*! Fewest block rows of the block factorisation; smaller matrices go dense. */
static const unsigned int BTRIDIAG_MIN_BLOCK_ROWS = 4;

/*! Copies the block-tridiagonal matrix M (fewer than BTRIDIAG_MIN_BLOCK_ROWS block rows)
	into the dense matrix D, which must be sized to M.m_n*M.m_m. Blocks are column-major.
	With three block rows the corner blocks L(0) (row 0, column 2) and U(2) (row 2, column 0)
	are included. Allocates nothing.
*/
inline void copyBlockTridiagToDense(const KORMK::BlockTridiagMatrix & M, KORMK::DenseMatrix & D) {
	const unsigned int nb = M.m_n;
	const unsigned int m = M.m_m;
	auto copyBlock = [&](const double * B, unsigned int bi, unsigned int bj) {
		for (unsigned int q=0; q<m; ++q)
			for (unsigned int p=0; p<m; ++p)
				D(bi*m + p, bj*m + q) = B[p + q*m];
	};
	std::fill(D.m_data.begin(), D.m_data.end(), 0.0);
	for (unsigned int i=0; i<nb; ++i) {
		copyBlock(M.D(i), i, i);
		if (i > 0)
			copyBlock(M.L(i), i, i - 1);
		if (i + 1 < nb)
			copyBlock(M.U(i), i, i + 1);
	}
	if (nb == 3) {
		copyBlock(M.L(0), 0, 2);
		copyBlock(M.U(2), 2, 0);
	}
}

} // namespace TIVANO

#endif // TIVANO_BTridiagSmallSystemH
