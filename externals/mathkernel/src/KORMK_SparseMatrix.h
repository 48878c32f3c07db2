/*	Abstract base of the sparse matrices of the math kernel.

	The Jacobians and preconditioner matrices of large simulations are held in
	two square sparse storage schemes that share this base: compressed rows
	(KORMK::SparseMatrixCSR) and a fixed number of entries per row
	(KORMK::SparseMatrixEID). Besides element access both offer the numeric
	services the solvers need on the same storage: a matrix-vector product, an
	in-place ILU(0) factorisation with its substitution, and a binary
	serialisation for restart and co-simulation states.

	Binary data begins with a one-byte type code (2 band, 4 fixed entries per
	row, 5 compressed rows) followed by 32-bit sizes and counted vectors.
*/
#ifndef KORMK_SparseMatrixH
#define KORMK_SparseMatrixH

#include <cstddef>
#include <vector>

namespace KORMK {

/*! Abstract square sparse matrix: dimension and value array in storage order.
	The pattern (which entries are stored) is defined by the derived classes.
	A matrix is not to be used from two threads at once.
*/
class SparseMatrix {
public:
	/*! Type codes of the binary matrix data. */
	enum MatrixTypeCode {
		MT_BAND		= 2,	///< BandMatrix
		MT_EID		= 4,	///< SparseMatrixEID
		MT_CSR		= 5		///< SparseMatrixCSR
	};

	/*! Empty matrix (n = 0). */
	SparseMatrix() = default;
	/*! Frees the value array. */
	virtual ~SparseMatrix();

	/*! Dimension n (number of rows and of columns). */
	virtual unsigned int dimension() const { return m_n; }
	/*! Writable access to all stored values, in storage order. */
	virtual double * data() { return m_data.data(); }
	/*! Read access to all stored values, in storage order. */
	virtual const double * data() const { return m_data.data(); }
	/*! Number of stored values. */
	virtual unsigned int dataSize() const { return static_cast<unsigned int>(m_data.size()); }

	/*! Adds 1 to every diagonal entry present in the pattern. */
	virtual void addIdentity() = 0;
	/*! Reference to the value of entry (i, j); throws KOR::Exception when (i, j) is not in the pattern. */
	virtual double & operator()(unsigned int i, unsigned int j) = 0;
	/*! Value of entry (i, j); 0 when (i, j) is not in the pattern. */
	virtual double value(unsigned int i, unsigned int j) const = 0;
	/*! Position of entry (i, j) in the value array; dataSize() when not in the pattern. */
	virtual unsigned int storageIndex(unsigned int i, unsigned int j) const = 0;
	/*! res = A b; both arrays hold n values, res is overwritten. */
	virtual void multiply(const double * b, double * res) const = 0;
	/*! In-place ILU(0) factorisation of the values (no fill-in).
		\return 0 on success; otherwise the 1-based row whose pivot is zero, not
			finite or missing. The factors are then incomplete and must not be used.
	*/
	virtual int ilu() = 0;
	/*! Solves L U x = b in place on b (n values) with the factors of a successful ilu(). */
	virtual void backsolveILU(double * b) const = 0;
	/*! Number of bytes that serialize() writes. */
	virtual std::size_t serializationSize() const = 0;
	/*! Writes the matrix at the buffer position and advances the position. */
	virtual void serialize(void ** dataPtr) const = 0;
	/*! Reads the values (and pattern arrays) of a matrix of identical shape and
		advances the position. Throws KOR::Exception on a mismatch; then the
		matrix and the position are left unchanged.
	*/
	virtual void deserialize(void ** dataPtr) = 0;
	/*! Rebuilds shape and values from the buffer and advances the position.
		Throws KOR::Exception on inconsistent data; then the matrix and the
		position are left unchanged.
	*/
	virtual void recreate(void ** dataPtr) = 0;

protected:
	/*! Dimension n. */
	unsigned int			m_n = 0;
	/*! Stored values, one per stored entry, in storage order. */
	std::vector<double>		m_data;
};

} // namespace KORMK

#endif // KORMK_SparseMatrixH
