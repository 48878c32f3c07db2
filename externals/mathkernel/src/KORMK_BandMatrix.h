/*	Band matrix with LU factorisation and partial pivoting.

	Used by the band preconditioner, the band linear solver, the Hessenberg
	matrix of GMRES and the air pressure-field solver.

	Storage is column by column: each column holds ldim = smu + ml + 1 values;
	element (i, j) of the band, j - smu <= i <= j + ml, lies at position
	i - j + smu of column j, so the diagonal of every column sits at offset smu.
	The stored upper bandwidth smu >= mu leaves room for the fill-in of the
	row exchanges (smu = min(mu + ml, n - 1) suffices).
*/
#ifndef KORMK_BandMatrixH
#define KORMK_BandMatrixH

#include <cstddef>
#include <vector>

/*! Band matrix of dimension n with upper bandwidth mu, lower bandwidth ml and
	stored upper bandwidth smu.

	A matrix holds plain values until lu(), then factors and pivots until it is
	refilled; backsolve() is valid only on factors. Neither lu() nor backsolve()
	allocates memory. Not to be shared between threads during an operation.
*/
class BandMatrix {
public:
	/*! Empty matrix (n = 0). */
	BandMatrix() = default;
	/*! Sized matrix, see resize(). */
	BandMatrix(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu);
	/*! Copy with its own column pointers. */
	BandMatrix(const BandMatrix & other);
	/*! Copy with its own column pointers. */
	BandMatrix & operator=(const BandMatrix & other);

	/*! Stores the four sizes, sets ldim = smu + ml + 1, sizes the value array to
		n*ldim (values are kept where the array does not shrink, new values are 0),
		points column j at j*ldim and sizes the pivot array to n.
	*/
	void resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu);

	/*! Element (i, j); must lie within j - smu <= i <= j + ml (not checked). */
	double & operator()(unsigned int i, unsigned int j) { return m_data[static_cast<std::size_t>(j)*m_ldim + m_smu + i - j]; }
	/*! Element (i, j); must lie within j - smu <= i <= j + ml (not checked). */
	double operator()(unsigned int i, unsigned int j) const { return m_data[static_cast<std::size_t>(j)*m_ldim + m_smu + i - j]; }
	/*! Element (i, j), 0 outside the stored band. */
	double value(unsigned int i, unsigned int j) const;

	/*! Sets all stored values to 0. */
	void setZero();

	/*! LU factorisation with partial pivoting in place.
		\return 0 on success; k + 1 when the pivot of column k (k < n - 1) is zero;
			2n (not n) when only the last diagonal element is zero.
		Throws KOR::Exception "Matrix is empty." for n = 0 and "Mismatching sizes
		of matrix (n = %1) and pivots vector (size = %2)." ("[BandMatrix::lu]").
	*/
	int lu();

	/*! Solves A x = b in place on b (n values) with the factors and pivots of lu(). */
	void backsolve(double * b) const;

	/*! 17 + 8 n ldim + 4 n bytes. */
	std::size_t serializationSize() const;
	/*! Type code 2, n, mu, ml, smu (int32 each), the n*ldim values and the n pivots, raw. */
	void serialize(void ** dataPtr) const;
	/*! Reads values and pivots into a matrix of the same four sizes.
		Throws KOR::Exception ("[BandMatrix::deserialize]") "Invalid matrix type in
		binary data storage." or "Invalid matrix dimensions in binary data storage
		(target matrix not properly resized?)."; pivots outside the matrix give
		"Inconsistent binary matrix data.". On an error nothing is changed.
	*/
	void deserialize(void ** dataPtr);

	/*! Dimension. */
	unsigned int			m_n = 0;
	/*! Upper bandwidth. */
	unsigned int			m_mu = 0;
	/*! Lower bandwidth. */
	unsigned int			m_ml = 0;
	/*! Stored upper bandwidth (>= mu). */
	unsigned int			m_smu = 0;
	/*! Column length smu + ml + 1. */
	unsigned int			m_ldim = 0;
	/*! Start of column j in m_data, n entries. */
	std::vector<double*>	m_colPtr;
	/*! n*ldim values, column by column. */
	std::vector<double>		m_data;
	/*! Pivots of lu(), n entries. */
	std::vector<unsigned int> m_pivots;

private:
	void updateColumnPointers();
};

namespace KORMK {
	using ::BandMatrix;
}

#endif // KORMK_BandMatrixH
