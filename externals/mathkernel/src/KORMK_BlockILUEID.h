/*	ILU(0) of an EID matrix in a block order with separators, for threads.

	The ILU(0) substitutions are recursions along the whole numbering: on the
	matrices of 2D and 3D grids they leave threads little to share (a pipeline
	through the levels of the numbering waits at every level). Here the rows are
	eliminated in another order. The caller gives every row a line of the grid
	(grid rows, say), numbered across the grid, each line coupled only to itself
	and to the lines next to it. The lines are cut into blocks of consecutive
	lines, one line between two blocks being kept back as their separator. The
	rows of the blocks come first (each block in the original order of its
	rows), then the rows of the separators. As a block couples only to itself
	and to the separators beside it, and a separator only to itself and to the
	two blocks beside it, the factorisation and both substitutions run block by
	block and separator by separator, side by side:
	- factorisation: all blocks, then all separators (row by row with finished
	  rows, iluEIDRowsByRow());
	- forward substitution: all blocks, then all separators, whose backward
	  substitution follows at once (it only needs the separator's own rows);
	- backward substitution of all blocks.
	Unlike a block-diagonal (block Jacobi) preconditioner, no coupling of the
	pattern is dropped: the factors are the ILU(0) of the matrix with its rows
	and columns in that order; only the fill-in they leave out differs from the
	ILU(0) in the original order. With lines along the strong couplings the
	separators are weakly coupled to the blocks, and the factors stay nearly as
	good a preconditioner (separatorCoupling() measures it).

	The blocks depend on the pattern and the lines only (at most the maximum
	given, never on the thread count), and every row is computed by the serial
	row loops, so the results are the same bits at any number of threads.
	Whether the parts run on the team or on the calling thread is decided by
	the measured time (FasterOfTwo), as both give the same bits. On the team
	the solve runs in one parallel region on the right-hand side gathered
	into the new order; on one thread in place, in the original order.

	Lines that do not separate the pattern (a line coupled to one beyond its
	neighbours, couplings beyond the grid stencil), or too few or too short
	lines, give blockCount() below 2; the owner then uses the plain ILU(0).
*/
#ifndef KORMK_BlockILUEIDH
#define KORMK_BlockILUEIDH

#include <vector>

#include "KORMK_FasterOfTwo.h"

namespace KORMK {

class BlockILUEID {
public:
	/*! Builds the block order of an EID pattern (n rows of elementsPerRow entries in
		index, structurally symmetric) whose rows lie on the lines lineOfRow[i] (numbered
		0 ... L-1 across the grid, a line coupled only to itself and its neighbour lines),
		with at most maxBlocks blocks of at least minBlockRows rows each. Allocates all it
		needs; the other functions allocate nothing.
	*/
	BlockILUEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
				const unsigned int * lineOfRow, unsigned int maxBlocks, unsigned int minBlockRows);

	/*! How strongly the separators are coupled to the blocks: the sum over the separator rows
		of |a(i,c)| / |a(i,i)| over the columns c in blocks of the same unknown (row number
		modulo unknownsPerElement), with the values of A on the original pattern. The smaller,
		the closer the factors come to the ILU(0) in the original order.
	*/
	double separatorCoupling(const double * originalValues, unsigned int unknownsPerElement) const;

	/*! Number of blocks; below 2 means: no usable block order. */
	unsigned int blockCount() const { return m_blocks; }
	/*! Rows in the new order: the original row of every position. */
	const std::vector<unsigned int> & order() const { return m_order; }
	/*! First position of every block, then of every separator, then n: positions
		partStarts()[q] ... partStarts()[q+1]-1 form block q (q < blockCount()) or
		separator q - blockCount().
	*/
	const std::vector<unsigned int> & partStarts() const { return m_partStart; }
	/*! The pattern in the new order (rows and columns are positions in the new order). */
	const std::vector<unsigned int> & index() const { return m_index; }
	/*! Values on the pattern in the new order (factors after factorize()). */
	std::vector<double> & values() { return m_values; }
	const std::vector<double> & values() const { return m_values; }
	/*! Dimension. */
	unsigned int dimension() const { return m_n; }

	/*! values = I - gamma A in the new order, A given by its values on the original pattern. */
	void assignIdentityMinus(double gamma, const double * originalValues);
	/*! ILU(0) in the new order. \return 0, or the 1-based original row of the first
		failing pivot (blocks before separators, each in its order).
	*/
	int factorize();
	/*! Solves L U x = b (original order, n values) in place with the factors of factorize(). */
	void backsolve(double * b);
	/*! z = (L U)^-1 r (original order, n values each; z may be r). */
	void solve(const double * r, double * z);

private:
	/*! Runs f(part) for the parts first ... last-1, on the team or on the calling thread. */
	template <typename F>
	void forParts(FasterOfTwo & choice, unsigned int first, unsigned int last, F f);
	/*! The substitutions of positions first ... last-1 on b in the original order (one thread:
		no gathering; the same operations as on the gathered vector).
	*/
	void forwardInPlace(unsigned int first, unsigned int last, double * b) const;
	void backwardInPlace(unsigned int first, unsigned int last, double * b) const;
	/*! The solve on the calling thread, on the vector in the original order. */
	void solveInPlace(const double * r, double * z) const;
	/*! The solve on the team: the parts side by side, on the vector gathered into the new order. */
	void solveOnTeam(const double * r, double * z);

	unsigned int				m_n = 0;
	unsigned int				m_elementsPerRow = 0;
	unsigned int				m_blocks = 1;
	std::vector<unsigned int>	m_order;
	/*! Per original row: its position in the new order. */
	std::vector<unsigned int>	m_position;
	std::vector<unsigned int>	m_partStart;
	std::vector<unsigned int>	m_index;
	/*! The columns of m_index in the original numbering. */
	std::vector<unsigned int>	m_originalIndex;
	/*! Per entry of the new pattern: its position in the original pattern, or NO_SOURCE
		for padding.
	*/
	std::vector<unsigned int>	m_source;
	/*! Per position: where its diagonal entry lies in the new pattern. */
	std::vector<unsigned int>	m_diagonal;
	std::vector<double>			m_values;
	/*! The right-hand side in the new order. */
	std::vector<double>			m_work;
	/*! Per part: result of its factorisation (position + 1 of the failed row, or 0). */
	std::vector<int>			m_partResult;
	FasterOfTwo					m_factorChoice;
	FasterOfTwo					m_solveChoice;
	/*! Slices of the original order in which the solution is written. */
	static constexpr unsigned int SCATTER_SLICES = 16;
};

} // namespace KORMK

#endif // KORMK_BlockILUEIDH
