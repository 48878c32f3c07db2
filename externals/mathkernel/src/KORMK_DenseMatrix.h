/*	Full square matrix with LU factorisation and partial pivoting,
	the matrix of the dense linear solver.
*/
#ifndef KORMK_DenseMatrixH
#define KORMK_DenseMatrixH

#include <vector>

namespace KORMK {

/*! Dense n x n matrix stored column by column (element (i, j) at i + j*n) with
	its pivot array. lu() turns the values into factors; backsolve() is valid
	only on factors. No operation allocates except resize().
*/
class DenseMatrix {
public:
	/*! Empty matrix (n = 0). */
	DenseMatrix() = default;
	/*! Matrix of dimension n, all values 0. */
	explicit DenseMatrix(unsigned int n) { resize(n); }

	/*! Sizes the matrix to n*n values (all 0) and n pivots. */
	void resize(unsigned int n);

	/*! Dimension n. */
	unsigned int n() const { return m_n; }
	/*! Element (i, j) (no range check). */
	double & operator()(unsigned int i, unsigned int j) { return m_data[i + j*m_n]; }
	/*! Element (i, j) (no range check). */
	double operator()(unsigned int i, unsigned int j) const { return m_data[i + j*m_n]; }
	/*! All n*n values, column by column. */
	double * data() { return m_data.data(); }
	/*! All n*n values, column by column. */
	const double * data() const { return m_data.data(); }

	/*! LU factorisation with partial pivoting in place (denseFactorPivot()).
		\return 0, or the 1-based column of the first zero pivot.
	*/
	int lu();
	/*! Solves A x = b in place on b (n values) with the factors of lu(). */
	void backsolve(double * b) const;

	/*! Dimension. */
	unsigned int				m_n = 0;
	/*! n*n values, column by column. */
	std::vector<double>			m_data;
	/*! Pivots of lu(), n entries. */
	std::vector<unsigned int>	m_pivots;
};

} // namespace KORMK

#endif // KORMK_DenseMatrixH
