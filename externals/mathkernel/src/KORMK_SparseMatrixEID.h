/*	Sparse matrix with a fixed number of stored entries per row (EID).

	This is the form in which the simulation model describes its element
	stencils: every row stores the same number of entries. A row with fewer
	real entries repeats its last real column (padding); a padding entry is
	recognised by being equal to its predecessor in the same row, and its value
	stays 0.
*/
#ifndef KORMK_SparseMatrixEIDH
#define KORMK_SparseMatrixEIDH

#include <memory>

#include "KORMK_SparseMatrix.h"

namespace KORMK {

class ILUSolveScheduleEID;

/*! Square sparse matrix with elementsPerRow stored entries in every row.
	index and values hold n * elementsPerRow entries, row after row; within a
	row the columns ascend strictly up to the padding.
*/
class SparseMatrixEID : public SparseMatrix {
public:
	/*! Empty matrix, to be shaped by resize(). */
	SparseMatrixEID() = default;

	/*! Shapes the matrix; all values become 0.
		\param n Dimension, > 0.
		\param elementsPerRow Stored entries per row, > 0.
		\param indices n * elementsPerRow column indices (copied), or nullptr for
			an index array of zeros.
		Every row of a given index array is validated; errors (KOR::Exception,
		"[SparseMatrixEID::resize]"): "Invalid input in n or elementsPerRow.",
		"Invalid index array, use of -1 is not allowed (anylonger).",
		"Invalid index array, column indices must increase monotonically within each matrix row.",
		"Invalid index array, once an invalid (double) column matrix has found, all following column indices must be the same."
		On an error the matrix is left unchanged.
	*/
	void resize(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices = nullptr);

	/*! Stored entries per row. */
	unsigned int elementsPerRow() const { return m_elementsPerRow; }
	/*! Column index of every stored entry, row after row. */
	const std::vector<unsigned int> & index() const { return m_index; }

	/*! Adds 1 to the first entry of each row whose column equals the row. */
	void addIdentity() override;
	/*! Scan of row i up to its first padding entry; throws "Index out of range. No
		element at (i,j) in sparsity pattern." ("[SparseMatrixEID::setValue]").
	*/
	double & operator()(unsigned int i, unsigned int j) override;
	double value(unsigned int i, unsigned int j) const override;
	/*! First position of (i, j) among the row's entries; n * elementsPerRow when absent. */
	unsigned int storageIndex(unsigned int i, unsigned int j) const override;
	/*! res = A b, rows shared among the threads of a parallel region of its own. */
	void multiply(const double * b, double * res) const override;
	/*! ILU(0) on a structurally symmetric pattern. Result 0 or the 1-based failing row.
		From ILUSolveScheduleEID::MIN_ROWS rows on, with more than one OpenMP thread
		available, the first call also builds the thread schedule of the substitutions.
	*/
	int ilu() override;
	/*! Substitutions with the factors of ilu(); on the threads of ilu()'s schedule when it
		has one (results bit-identical with the serial substitution).
	*/
	void backsolveILU(double * b) const override;

	/*! 17 + 8 |values| + 4 |index| bytes. */
	std::size_t serializationSize() const override;
	/*! Type code 4, n, elementsPerRow, then values and index as counted vectors. */
	void serialize(void ** dataPtr) const override;
	/*! Requires type code 4, equal n and elementsPerRow and equal array sizes;
		the index array read must be a valid pattern of dimension n.
	*/
	void deserialize(void ** dataPtr) override;
	/*! Rebuilds the matrix from the buffer; counts are checked against the stored
		n and elementsPerRow before anything is read.
	*/
	void recreate(void ** dataPtr) override;

protected:
	/*! Stored entries per row. */
	unsigned int				m_elementsPerRow = 0;
	/*! Column index of every stored entry. */
	std::vector<unsigned int>	m_index;

private:
	/*! Owner of the substitution schedule; a copied matrix builds its own in its first ilu(). */
	struct ScheduleHolder {
		ScheduleHolder();
		ScheduleHolder(const ScheduleHolder &);
		ScheduleHolder & operator=(const ScheduleHolder &);
		~ScheduleHolder();
		std::unique_ptr<ILUSolveScheduleEID> m_schedule;
	};
	/*! Thread schedule of the substitutions (built by ilu(), dropped with the pattern). */
	ScheduleHolder				m_iluSchedule;
};

} // namespace KORMK

#endif // KORMK_SparseMatrixEIDH
