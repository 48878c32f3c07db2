/*	Element lookup of a structured grid: sweep orderings of the
	alternating-direction preconditioner and the index pattern of the sparse
	Jacobian (fixed entries per row) for 3-, 5- and 7-point stencils.
*/
#ifndef KORMK_StructuredGridPatternH
#define KORMK_StructuredGridPatternH

#include <vector>

namespace KORMK {

/*! Maps the elements of a structured grid to their grid positions.

	Grid types: 1 one-dimensional (3-point stencil: a single row or column),
	2 two-dimensional (5-point stencil), 3 three-dimensional (7-point stencil).
	The simulation model uses type 2 for one- and two-dimensional grids and
	type 3 for three-dimensional ones.
*/
class StructuredGridPattern {
public:
	/*! One element: grid indices i (column), j (row), k (stack) and element index n. */
	struct ElementRecord {
		unsigned int i;
		unsigned int j;
		unsigned int k;
		unsigned int n;
	};

	/*! Clears the pattern, copies the element list and builds the lookup
		(types 1 and 2: rows x columns by (j, i); type 3: stacks x rows x columns
		by (k, j, i)). Element indices are expected to be 0 ... count-1.
	*/
	void setup(const std::vector<ElementRecord> & elements, int gridType);

	/*! The two sweep orderings, each resized to the element count: the first
		lists the element indices row by row with the columns inner (x direction
		contiguous), the second column by column with the rows inner (y direction
		contiguous). For type 3 the stacks are the outermost loop of both.
	*/
	void directionOrderings(std::vector<unsigned int> & order0, std::vector<unsigned int> & order1) const;

	/*! Index pattern of the sparse Jacobian in fixed-entries-per-row storage for
		n equations per element: e = 3n, 5n or 7n entries per row (types 1, 2, 3;
		0 otherwise), n rows per element (rows n*p ... n*p + n - 1 of element p),
		each listing the columns of the element's own unknowns and of its face
		neighbours, ascending, padded with repeats of the largest column.
		\param index Receives count * n * e column indices.
		\param entriesPerRow Receives e.
		\return e.
	*/
	unsigned int generateSparsityPattern(std::vector<unsigned int> & index, unsigned int & entriesPerRow,
										 unsigned int n) const;

	/*! Number of elements. */
	unsigned int elementCount() const { return static_cast<unsigned int>(m_elements.size()); }
	/*! Grid type of the last setup(). */
	int gridType() const { return m_gridType; }

private:
	/*! Element at column i, row j, stack k, or nullptr (no range check of i, j, k). */
	const ElementRecord * elementAt(unsigned int i, unsigned int j, unsigned int k) const;
	/*! Calls f(element) for all elements in lookup order (stacks, rows, columns). */
	template <typename F>
	void forEachInLookupOrder(F f) const;

	std::vector<ElementRecord>							m_elements;
	/*! Rows x columns lookup (types 1, 2). */
	std::vector<std::vector<const ElementRecord*> >		m_lookup2D;
	/*! Stacks x rows x columns lookup (type 3), position (k*rows + j)*columns + i. */
	std::vector<const ElementRecord*>					m_lookup3D;
	unsigned int										m_columns = 0;
	unsigned int										m_rows = 0;
	unsigned int										m_stacks = 0;
	int													m_gridType = 0;
};

} // namespace KORMK

#endif // KORMK_StructuredGridPatternH
