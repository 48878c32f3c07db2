/*	Element lookup of a structured grid, sweep orderings and Jacobian pattern. */
#include "KORMK_StructuredGridPattern.h"

#include <algorithm>

namespace KORMK {

/*! Unused slot of the index pattern before padding (all bits set). */
static const unsigned int UNUSED_SLOT = 0xFFFFFFFFu;

// The lookups hold pointers into m_elements, so they are filled from the member copy rather than
// the caller's list, and m_elements must not change afterwards without a rebuild. Positions
// without an element stay nullptr. If two elements share a position, the later one is found.
void StructuredGridPattern::setup(const std::vector<ElementRecord> & elements, int gridType) {
	m_elements = elements;
	m_lookup2D.clear();
	m_lookup3D.clear();
	m_columns = m_rows = m_stacks = 0;
	m_gridType = gridType;
	if (m_elements.empty())
		return;
	unsigned int maxI = 0, maxJ = 0, maxK = 0;
	for (const ElementRecord & e : m_elements) {
		maxI = std::max(maxI, e.i);
		maxJ = std::max(maxJ, e.j);
		maxK = std::max(maxK, e.k);
	}
	m_columns = maxI + 1;
	m_rows = maxJ + 1;
	if (gridType == 1 || gridType == 2) {
		m_stacks = 1;
		m_lookup2D.assign(m_rows, std::vector<const ElementRecord*>(m_columns, nullptr));
		for (const ElementRecord & e : m_elements)
			m_lookup2D[e.j][e.i] = &e;
	}
	else if (gridType == 3) {
		m_stacks = maxK + 1;
		// With 4 columns and 3 rows, the element at i = 1, j = 2, k = 1 lands at (1*3 + 2)*4 + 1 =
		// 21.
		m_lookup3D.assign(static_cast<std::size_t>(m_stacks)*m_rows*m_columns, nullptr);
		for (const ElementRecord & e : m_elements)
			m_lookup3D[(static_cast<std::size_t>(e.k)*m_rows + e.j)*m_columns + e.i] = &e;
	}
	else {
		// With all three extents 0, elementAt() finds nothing for an unknown grid type.
		m_columns = m_rows = 0;
	}
}


const StructuredGridPattern::ElementRecord * StructuredGridPattern::elementAt(unsigned int i, unsigned int j, unsigned int k) const {
	// A position beyond the grid gives nullptr just like a hole inside it, so
	// generateSparsityPattern() can ask for the next column, row or stack at the edge.
	if (i >= m_columns || j >= m_rows || k >= m_stacks)
		return nullptr;
	if (m_gridType == 3)
		return m_lookup3D[(static_cast<std::size_t>(k)*m_rows + j)*m_columns + i];
	return m_lookup2D[j][i];
}


template <typename F>
void StructuredGridPattern::forEachInLookupOrder(F f) const {
	for (unsigned int k = 0; k < m_stacks; ++k)
		for (unsigned int j = 0; j < m_rows; ++j)
			for (unsigned int i = 0; i < m_columns; ++i) {
				const ElementRecord * e = elementAt(i, j, k);
				if (e != nullptr)
					f(*e);
			}
}


// On a full 2 x 2 grid numbered row by row, order0 becomes 0 1 2 3 and order1 becomes 0 2 1 3.
// Holes are skipped, and pos cannot pass the element count because each element occupies one
// lookup position.
void StructuredGridPattern::directionOrderings(std::vector<unsigned int> & order0, std::vector<unsigned int> & order1) const {
	order0.assign(m_elements.size(), 0);
	order1.assign(m_elements.size(), 0);
	std::size_t pos = 0;
	forEachInLookupOrder([&](const ElementRecord & e) { order0[pos++] = e.n; });
	pos = 0;
	for (unsigned int k = 0; k < m_stacks; ++k)
		for (unsigned int i = 0; i < m_columns; ++i)
			for (unsigned int j = 0; j < m_rows; ++j) {
				const ElementRecord * e = elementAt(i, j, k);
				if (e != nullptr)
					order1[pos++] = e->n;
			}
}


unsigned int StructuredGridPattern::generateSparsityPattern(std::vector<unsigned int> & index,
															unsigned int & entriesPerRow, unsigned int n) const
{
	unsigned int blocks = 0;
	switch (m_gridType) {
		case 1 : blocks = 3; break;
		case 2 : blocks = 5; break;
		case 3 : blocks = 7; break;
		default: blocks = 0;
	}
	// Type 2 with n = 2 gives 10 entries per row; 3 elements then need 3*2*10 = 60 column indices.
	const unsigned int e = blocks*n;
	entriesPerRow = e;
	const std::size_t count = m_elements.size();
	index.assign(count*n*e, UNUSED_SLOT);
	if (e == 0)
		return e;

	forEachInLookupOrder([&](const ElementRecord & elem) {
		const unsigned int p = elem.n;
		if (p >= count)
			return; // element index outside 0 ... count-1: no rows for it
		// own unknowns first, then the face neighbours in the order
		// column - 1, column + 1, row - 1, row + 1, stack - 1, stack + 1
		const ElementRecord * coupled[7];
		unsigned int nCoupled = 0;
		// Placed first so that the limit on the number of blocks can never push out the element's
		// own unknowns.
		coupled[nCoupled++] = &elem;
		const ElementRecord * neighbors[6] = {
			elem.i > 0 ? elementAt(elem.i - 1, elem.j, elem.k) : nullptr,
			elementAt(elem.i + 1, elem.j, elem.k),
			elem.j > 0 ? elementAt(elem.i, elem.j - 1, elem.k) : nullptr,
			elementAt(elem.i, elem.j + 1, elem.k),
			(m_gridType == 3 && elem.k > 0) ? elementAt(elem.i, elem.j, elem.k - 1) : nullptr,
			m_gridType == 3 ? elementAt(elem.i, elem.j, elem.k + 1) : nullptr
		};
		for (const ElementRecord * q : neighbors) {
			// a row holds at most 'blocks' blocks (type 1 serves a single row or column only)
			if (q != nullptr && nCoupled < blocks)
				coupled[nCoupled++] = q;
		}
		for (unsigned int eq = 0; eq < n; ++eq) {
			// Rows are placed by element index, not by visiting order. For p = 1, n = 2, eq = 1
			// and e = 10 the row starts at (1*2 + 1)*10 = 30.
			unsigned int * row = index.data() + (static_cast<std::size_t>(p)*n + eq)*e;
			for (unsigned int b = 0; b < nCoupled; ++b)
				for (unsigned int v = 0; v < n; ++v)
					row[b*n + v] = coupled[b]->n*n + v;
		}
	});

	// rows ascending; unused slots (now at the end) repeat the largest column
	const std::size_t rows = count*n;
	for (std::size_t r = 0; r < rows; ++r) {
		unsigned int * row = index.data() + r*e;
		// UNUSED_SLOT is the largest unsigned value, so sorting moves it behind the real columns.
		// For n = 1, element 4 with neighbours 3, 5 and 1 goes from 4 3 5 1 and one unused slot to
		// 1 3 4 5 5.
		std::sort(row, row + e);
		// Runs left to right so that the last real column is handed on through all unused slots. A
		// row to which no element was assigned keeps UNUSED_SLOT throughout, which
		// SparseMatrixEID::resize() rejects.
		for (unsigned int s = 1; s < e; ++s)
			if (row[s] == UNUSED_SLOT)
				row[s] = row[s-1];
	}
	return e;
}

} // namespace KORMK
