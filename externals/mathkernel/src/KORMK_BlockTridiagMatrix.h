/*	Block-tridiagonal matrix whose first and last block rows carry one extra block.

	Used by the ADI integrator, its direct solver and the ADI preconditioner.
	Layout and algorithms: see KORMK_BlockTridiagKernels.h.
*/
#ifndef KORMK_BlockTridiagMatrixH
#define KORMK_BlockTridiagMatrixH

#include <vector>

namespace KORMK {

/*! Block-tridiagonal matrix of n block rows with m x m column-major blocks.

	The value array holds 3*n*m*m doubles: first the n lower blocks L0 ... L(n-1),
	then the n diagonal blocks D0 ... D(n-1), then the n upper blocks U0 ... U(n-1).
	L0 is the block of row 0 at block column 2 and U(n-1) the block of row n-1 at
	block column n-3. The block pointer table (3n entries, same order) points
	into the matrix's own value array.

	A non-empty pivot array (n*m entries, the default) selects the factorisation
	with partial pivoting inside the diagonal blocks; clear it (m_pivots.clear())
	or pass withPivoting = false to resize() for the factorisation without pivoting.
	Block size 1 always uses the scalar algorithm without pivoting.
*/
class BlockTridiagMatrix {
public:
	/*! Empty matrix. */
	BlockTridiagMatrix() = default;
	/*! Matrix of n block rows of size m, all values 0, with pivoting. */
	BlockTridiagMatrix(unsigned int n, unsigned int m) { resize(n, m); }
	/*! Copy with block pointers into its own values. */
	BlockTridiagMatrix(const BlockTridiagMatrix & other);
	/*! With equal n, m and pivot array size, values and pivots are copied in place;
		otherwise all arrays and sizes are taken over and the block pointers rebuilt.
	*/
	BlockTridiagMatrix & operator=(const BlockTridiagMatrix & other);

	/*! Stores n, m and m*m, sizes the values to 3*n*m*m (all 0) and the pivot array to
		n*m (or empties it without pivoting), and rebuilds the block pointers.
	*/
	void resize(unsigned int n, unsigned int m, bool withPivoting = true);

	/*! Lower block of row i (L0 is the extra block of row 0 at block column 2). */
	double * L(unsigned int i) { return m_blocks[i]; }
	/*! Diagonal block of row i. */
	double * D(unsigned int i) { return m_blocks[m_n + i]; }
	/*! Upper block of row i (U(n-1) is the extra block of row n-1 at block column n-3). */
	double * U(unsigned int i) { return m_blocks[2*m_n + i]; }
	const double * L(unsigned int i) const { return m_blocks[i]; }
	const double * D(unsigned int i) const { return m_blocks[m_n + i]; }
	const double * U(unsigned int i) const { return m_blocks[2*m_n + i]; }

	/*! Factorisation in place.
		\return -1 (without touching the values) for fewer than 4 block rows; else 0
			or the 1-based block row whose diagonal block turned singular.
	*/
	int lu();
	/*! Same as lu(). */
	int factorize() { return lu(); }
	/*! Solves A x = b in place on b (n*m values) with the factors of a successful lu(). */
	void backsolve(double * b) const;
	/*! y = A x over the three block diagonals (n*m values each, not overlapping);
		the extra blocks L0 and U(n-1) do not enter the product.
	*/
	void multiply(const double * x, double * y) const;

	/*! Number of block rows. */
	unsigned int				m_n = 0;
	/*! Block size. */
	unsigned int				m_m = 0;
	/*! m*m, the block stride. */
	unsigned int				m_m2 = 0;
	/*! 3*n*m*m values: lower, diagonal, upper blocks. */
	std::vector<double>			m_data;
	/*! 3n block pointers into m_data, same order. */
	std::vector<double*>		m_blocks;
	/*! Pivots, n*m entries (block i uses i*m ... i*m + m - 1); empty: no pivoting. */
	std::vector<unsigned int>	m_pivots;

private:
	void updateBlockPointers();
};

} // namespace KORMK

#endif // KORMK_BlockTridiagMatrixH
