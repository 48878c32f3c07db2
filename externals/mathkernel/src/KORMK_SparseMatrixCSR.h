/*	Sparse matrix in compressed row storage (CSR).

	Any number of entries per row. Optionally the same pattern is held column
	by column (iaT/jaT), which lets ILU(0) work on patterns that are not
	structurally symmetric.
*/
#ifndef KORMK_SparseMatrixCSRH
#define KORMK_SparseMatrixCSRH

#include "KORMK_SparseMatrix.h"

namespace KORMK {

/*! Square sparse matrix in compressed row storage.

	Row i holds the entries ia[i] ... ia[i+1]-1, their columns in ja, ascending.
	Every row taking part in ilu() or backsolveILU() must hold its diagonal.
	The optional column-wise pattern lists for column j in jaT[iaT[j]] ...
	jaT[iaT[j+1]-1] the rows holding an entry in column j.
*/
class SparseMatrixCSR : public SparseMatrix {
public:
	/*! Empty matrix (n = 0), to be shaped by resize() or resizeFromEID(). */
	SparseMatrixCSR() = default;
	/*! Shapes the matrix, see resize(). */
	SparseMatrixCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
					const unsigned int * iaT = nullptr, const unsigned int * jaT = nullptr);

	/*! Shapes the matrix; all values become 0.
		\param n Dimension, > 0.
		\param nnz Number of stored entries, > 0.
		\param ia Row pointers, n + 1 entries (copied).
		\param ja Column indices, nnz entries (copied), ascending within each row.
		\param iaT, jaT Optional column-wise pattern (n + 1 and nnz entries); used
			only when both are given, then copied and the transposed flag is set.
		Throws KOR::Exception "Invalid input in n or nnz." for n = 0 or nnz = 0.
	*/
	void resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
				const unsigned int * iaT = nullptr, const unsigned int * jaT = nullptr);

	/*! Shapes the matrix from a pattern with a fixed number of entries per row
		(see SparseMatrixEID), dropping the padding entries; values become 0 and
		the column-wise pattern is cleared.
		\param indices n * elementsPerRow column indices (not kept).
	*/
	void resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices);

	/*! Copies the values of a fixed-entries-per-row matrix into this matrix,
		which must have been shaped by resizeFromEID() with the same pattern;
		padding entries are skipped.
	*/
	void parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices,
					  const double * values);

	/*! Number of stored entries. */
	unsigned int nnz() const { return m_nnz; }
	/*! Row pointers (n + 1 entries). */
	const std::vector<unsigned int> & ia() const { return m_ia; }
	/*! Column indices (nnz entries). */
	const std::vector<unsigned int> & ja() const { return m_ja; }
	/*! Column pointers of the column-wise pattern (empty when not present). */
	const std::vector<unsigned int> & iaT() const { return m_iaT; }
	/*! Row indices of the column-wise pattern (empty when not present). */
	const std::vector<unsigned int> & jaT() const { return m_jaT; }
	/*! True when the column-wise pattern is present. */
	bool hasTransposedPattern() const { return m_transposed; }

	void addIdentity() override;
	/*! Throws "Index out of range. No element at (i,j) in sparsity pattern." ("[SparseMatrixCSR::operator()]"). */
	double & operator()(unsigned int i, unsigned int j) override;
	double value(unsigned int i, unsigned int j) const override;
	/*! Position of (i, j); nnz when not in the pattern. */
	unsigned int storageIndex(unsigned int i, unsigned int j) const override;
	/*! res = A b (serial). */
	void multiply(const double * b, double * res) const override;
	/*! ILU(0); uses the column-wise pattern when present, otherwise assumes a
		structurally symmetric pattern. Result 0 or the 1-based failing row.
	*/
	int ilu() override;
	void backsolveILU(double * b) const override;

	/*! 29 + 8 |values| + 4 (|ia| + |ja| + |iaT| + |jaT|) bytes. */
	std::size_t serializationSize() const override;
	/*! Type code 5, n, nnz, then values, ia, ja, iaT, jaT as counted vectors. */
	void serialize(void ** dataPtr) const override;
	/*! Requires type code 5, equal n and nnz and equal sizes of all five arrays;
		the pattern read must be a valid pattern of dimension n.
	*/
	void deserialize(void ** dataPtr) override;
	/*! Rebuilds the matrix from the buffer; counts are checked against the stored
		n and nnz before anything is read.
	*/
	void recreate(void ** dataPtr) override;

protected:
	/*! Number of stored entries. */
	unsigned int				m_nnz = 0;
	/*! Row pointers, n + 1 entries. */
	std::vector<unsigned int>	m_ia;
	/*! Column index of each stored entry. */
	std::vector<unsigned int>	m_ja;
	/*! Column pointers of the column-wise pattern. */
	std::vector<unsigned int>	m_iaT;
	/*! Row indices of the column-wise pattern. */
	std::vector<unsigned int>	m_jaT;
	/*! True when iaT and jaT were supplied. */
	bool						m_transposed = false;
};

} // namespace KORMK

#endif // KORMK_SparseMatrixCSRH
