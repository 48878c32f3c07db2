/*	Column colouring of a sparsity pattern for the difference-quotient Jacobians.

	Columns of one colour never hold entries in a common row, so they can be
	perturbed together. The greedy colouring visits the columns in increasing
	order and gives each the smallest colour not used by an earlier column that
	shares a row with it.
*/
#ifndef TIVANO_JacobianColoringH
#define TIVANO_JacobianColoringH

#include <vector>

namespace TIVANO {

/*! Builds the colour lists of the columns 0 ... n-1.

	\param n Dimension.
	\param rowsOfColumn rowsOfColumn(c, begin, end): sets the range [begin, end) of
		the rows holding entries of column c.
	\param columnsOfRow columnsOfRow(r, begin, end): sets the range [begin, end) of
		the columns of row r, in increasing order.
	\param colorArrays Receives one list of columns per colour, in colour order.

	For each column c the colours of the columns k of its rows are flagged, each
	row walked in increasing order up to the first k >= c (columns from c on have
	no colour yet); c gets the smallest colour from 1 upward, below n, whose flag
	is clear, or n when all are set.
*/
template <typename RowsOfColumn, typename ColumnsOfRow>
void computeColumnColors(unsigned int n, RowsOfColumn rowsOfColumn, ColumnsOfRow columnsOfRow,
						 std::vector<std::vector<unsigned int> > & colorArrays)
{
	colorArrays.clear();
	std::vector<unsigned int> color(n, 0);
	std::vector<char> flags(n + 1, 0);
	for (unsigned int c=0; c<n; ++c) {
		std::fill(flags.begin(), flags.end(), 0);
		const unsigned int * rBegin;
		const unsigned int * rEnd;
		rowsOfColumn(c, rBegin, rEnd);
		for (const unsigned int * r = rBegin; r != rEnd; ++r) {
			const unsigned int * kBegin;
			const unsigned int * kEnd;
			columnsOfRow(*r, kBegin, kEnd);
			for (const unsigned int * k = kBegin; k != kEnd; ++k) {
				flags[color[*k]] = 1;
				if (*k >= c)
					break;
			}
		}
		unsigned int j = 1;
		while (j < n && flags[j])
			++j;
		color[c] = j;
		if (colorArrays.size() < j)
			colorArrays.resize(j);
		colorArrays[j-1].push_back(c);
	}
}

} // namespace TIVANO

#endif // TIVANO_JacobianColoringH
