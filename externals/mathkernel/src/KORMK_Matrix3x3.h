/*	3 x 3 matrix for anisotropy tensors (rotation of material directions U, V, W
	onto the grid directions x, y, z).
*/
#ifndef KORMK_Matrix3x3H
#define KORMK_Matrix3x3H

namespace KORMK {

/*! 3 x 3 matrix stored column by column: entry (row k, column c) at m_data[k + 3c].
	Default-constructed with all entries 0.
*/
class Matrix3x3 {
public:
	/*! out = A v for a column-major 3 x 3 matrix A (9 values) and a 3-vector v:
		out[k] = A[k]*v[0] + A[3+k]*v[1] + A[6+k]*v[2]. out may be the same array as v.
	*/
	static void multiply(const double * A, const double * v, double * out);
	/*! out = A v, see above. */
	static void multiply(const Matrix3x3 & A, const double * v, double * out) { multiply(A.m_data, v, out); }

	/*! Entry (row k, column c). */
	double & operator()(unsigned int k, unsigned int c) { return m_data[k + 3*c]; }
	/*! Entry (row k, column c). */
	double operator()(unsigned int k, unsigned int c) const { return m_data[k + 3*c]; }

	/*! The nine entries, column by column. */
	double m_data[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace KORMK

#endif // KORMK_Matrix3x3H
