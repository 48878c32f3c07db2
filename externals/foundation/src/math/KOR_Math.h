/*	Mathematical helpers of the foundation library.

	Checked versions of logarithm, power and square root that throw a
	KOR::Exception naming the argument instead of returning NaN or infinity,
	cubic smooth steps, a tolerance comparison, small containers (the
	three-dimensional array of the construction grid, a row-wise matrix and a
	rectangle of indices) and the 32-bit SuperFastHash.

	The checked functions and smooth steps are called per grid element and time
	step: they are inline and allocate nothing except on the failure path.
	A NaN argument passes every check and gives NaN.
*/
#ifndef KOR_MathH
#define KOR_MathH

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace KOR {

/*! Pi. */
constexpr double PI = 3.141592653589793;

/*! Largest exponent that f_pow and f_pow10 accept (10^50 is far beyond any physical value). */
constexpr double MAX_POWER_EXPONENT = 50;

/*! Failure paths of the checked functions, kept out of line. */
namespace detail {
	[[noreturn]] void throwLogError(double x, const char * funcId);
	[[noreturn]] void throwPowBaseError(double base, const char * funcId);
	[[noreturn]] void throwPowExponentError(double exponent, const char * funcId);
	[[noreturn]] void throwSqrtError(double x, const char * funcId);
	[[noreturn]] void throwMatrix3DIndexError(unsigned int x, unsigned int y, unsigned int z,
											  unsigned int nx, unsigned int ny, unsigned int nz, const char * funcId);
}

/*! Natural logarithm. Throws "Negative or zero value in log function, x = %1" ("[KOR::f_log]") for x <= 0. */
inline double f_log(double x) {
	if (x <= 0)
		detail::throwLogError(x, "[KOR::f_log]");
	return std::log(x);
}

/*! Decimal logarithm. Throws "Negative or zero value in log function, x = %1" ("[KOR::f_log10]") for x <= 0. */
inline double f_log10(double x) {
	if (x <= 0)
		detail::throwLogError(x, "[KOR::f_log10]");
	return std::log10(x);
}

/*! base^exponent. Throws ("[KOR::f_pow]") "Negative base in power function, base = %1" for
	base < 0 (checked first) and "Exponent too large in power function, exponent = %1" for
	exponent > 50 (for any base).
*/
inline double f_pow(double base, double exponent) {
	if (base < 0)
		detail::throwPowBaseError(base, "[KOR::f_pow]");
	if (exponent > MAX_POWER_EXPONENT)
		detail::throwPowExponentError(exponent, "[KOR::f_pow]");
	return std::pow(base, exponent);
}

/*! 10^exponent. Throws "Exponent too large in power function, exponent = %1" ("[KOR::f_pow10]") for exponent > 50. */
inline double f_pow10(double exponent) {
	if (exponent > MAX_POWER_EXPONENT)
		detail::throwPowExponentError(exponent, "[KOR::f_pow10]");
	return std::pow(10.0, exponent);
}

/*! Square root. Throws "Negative value in sqrt function, x = %1" ("[KOR::f_sqrt]") for x < 0. */
inline double f_sqrt(double x) {
	if (x < 0)
		detail::throwSqrtError(x, "[KOR::f_sqrt]");
	return std::sqrt(x);
}

/*! Cubic smooth step from 0 (x <= 0) to 1 (x >= width): 3s^2 - 2s^3 with s = x / width,
	computed as 1 + t^2 (2t - 3) with t = 1 - x / width. Precondition: width > 0.
*/
inline double smoothStep(double x, double width) {
	if (x <= 0)
		return 0;
	if (x >= width)
		return 1;
	const double t = 1 - x / width;
	return 1 + t * t * (2 * t - 3);
}

/*! Cubic 3x^2 - 2x^3 without clamping, computed as 1 + (1 - x)^2 (2(1 - x) - 3). */
inline double smoothStep01(double x) {
	const double t = 1 - x;
	return 1 + t * t * (2 * t - 3);
}

/*! True when a and b differ by at most 1e-10 (absolute). */
inline bool equalWithinTolerance(double a, double b) {
	const double TOL = 1e-10;
	return b <= a + TOL && a <= b + TOL;
}


/*! Mean direction of two angles in degrees (the direction of the sum of their unit vectors),
	in [0, 360]: the mean of 30 and 60 is 45, the mean of 350 and 10 points north (0, or 360
	through rounding). Two opposite angles have no mean direction and give 0.
*/
double meanAngle(double angle1Deg, double angle2Deg);


/*! Three-dimensional array of nx * ny * nz elements addressed (x, y, z), stored as nz
	arrays of ny arrays of nx elements (z outermost). Used for the construction grid
	during the model set-up.
*/
template <typename T>
class matrix_3d {
public:
	/*! An empty array. */
	matrix_3d() = default;
	/*! An array of nx * ny * nz value-initialised elements (zero for numbers, null for pointers). */
	matrix_3d(unsigned int nx, unsigned int ny, unsigned int nz) { resize(nx, ny, nz); }

	/*! Discards all elements and makes nx * ny * nz value-initialised ones. */
	void resize(unsigned int nx, unsigned int ny, unsigned int nz) {
		m_data.assign(nz, std::vector<std::vector<T> >(ny, std::vector<T>(nx, T())));
		m_ny = ny;
		m_nx = nx;
		m_nz = nz;
	}

	/*! The element at (x, y, z). Throws "Matrix index [x,y,z] out of range! Matrix dimensions
		are [nx,ny,nz]." ("[KOR::matrix_3d::at()]") for an index at or beyond its extent.
	*/
	T & at(unsigned int x, unsigned int y, unsigned int z) {
		if (x >= m_nx || y >= m_ny || z >= m_nz)
			detail::throwMatrix3DIndexError(x, y, z, m_nx, m_ny, m_nz, "[KOR::matrix_3d::at()]");
		return m_data[z][y][x];
	}
	/*! Read-only form of at() (function id "[KOR::matrix_3d::at() const]"). */
	const T & at(unsigned int x, unsigned int y, unsigned int z) const {
		if (x >= m_nx || y >= m_ny || z >= m_nz)
			detail::throwMatrix3DIndexError(x, y, z, m_nx, m_ny, m_nz, "[KOR::matrix_3d::at() const]");
		return m_data[z][y][x];
	}

	/*! Extent in x direction. */
	unsigned int nx() const { return m_nx; }
	/*! Extent in y direction. */
	unsigned int ny() const { return m_ny; }
	/*! Extent in z direction. */
	unsigned int nz() const { return m_nz; }

private:
	std::vector<std::vector<std::vector<T> > >	m_data;
	unsigned int								m_ny = 0;
	unsigned int								m_nx = 0;
	unsigned int								m_nz = 0;
};


/*! Two-dimensional matrix of rows x columns, stored row-wise, addressed (row, column). */
template <typename T>
class matrix {
public:
	/*! An empty matrix. */
	matrix() = default;
	/*! A matrix of rows x columns value-initialised elements. Note the argument order: columns first. */
	matrix(unsigned int columns, unsigned int rows) { resize(columns, rows); }

	/*! Discards all elements and makes rows x columns value-initialised ones (columns first). */
	void resize(unsigned int columns, unsigned int rows) {
		m_data.assign(static_cast<std::size_t>(columns) * rows, T());
		m_cols = columns;
		m_rows = rows;
	}

	/*! Number of rows. */
	unsigned int rows() const { return m_rows; }
	/*! Number of columns. */
	unsigned int cols() const { return m_cols; }

	/*! Element at (row, column); no range check. */
	T & operator()(unsigned int row, unsigned int column) { return m_data[static_cast<std::size_t>(row) * m_cols + column]; }
	/*! Element at (row, column); no range check. */
	const T & operator()(unsigned int row, unsigned int column) const { return m_data[static_cast<std::size_t>(row) * m_cols + column]; }
	/*! Element at (row, column); no range check. */
	const T & value(unsigned int row, unsigned int column) const { return (*this)(row, column); }

private:
	std::vector<T>	m_data;
	unsigned int	m_cols = 0;
	unsigned int	m_rows = 0;
};


/*! Rectangle of four values left, top, right, bottom (in this order), copied by value. */
template <typename T>
struct rectangle {
	rectangle() = default;
	rectangle(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
	/*! Assigns all four values. */
	void set(T l, T t, T r, T b) { left = l; top = t; right = r; bottom = b; }

	T left = T();
	T top = T();
	T right = T();
	T bottom = T();
};

/*! Writes left, top, right and bottom separated by single blanks. */
template <typename T>
std::ostream & operator<<(std::ostream & out, const rectangle<T> & r) {
	return out << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
}


/*! The published 32-bit SuperFastHash (Paul Hsieh) of len bytes, seeded with the length.
	Returns the 32 bits as a signed integer (geometry file names show it that way);
	len <= 0 or no data gives 0.
*/
int SuperFastHash(const char * data, int len);

/*! SuperFastHash of the bytes of a text (an empty text gives 0). */
int SuperFastHash(const std::string & text);

} // namespace KOR

#endif // KOR_MathH
