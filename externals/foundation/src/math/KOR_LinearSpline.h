/*	Linear spline: a table of x and y values with strictly increasing x.

	Tabulated material functions, climate series, schedules and boundary-condition
	curves are all held as a LinearSpline and evaluated by linear interpolation,
	with constant or linear extrapolation beyond the table. The spline keeps one
	precomputed slope per interval and an index of the intervals over a uniform
	grid of the x range (one grid cell per interval), so that evaluation finds
	the interval of x in one step in place of a binary search over the whole
	table: the same interval as that search, and so the same value. Evaluation
	allocates nothing and is safe to call from several threads on the same
	(const) spline.

	Life cycle: a spline is invalid until computeSlopes() succeeds (through
	setValues() or readValues()/read()). setValues() and clear() reset the
	extrapolation method to constant, so set the method after filling the spline.
*/
#ifndef KOR_LinearSplineH
#define KOR_LinearSplineH

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {

/*! A linear spline y(x) over strictly increasing x values.

	The data members are public so that readers, writers and editors can read the
	tables directly. Whoever changes m_x or m_y directly must call computeSlopes()
	before the next evaluation.
*/
class LinearSpline {
public:
	/*! Values of m_extrapolationMethod. */
	enum ExtrapolationMethod {
		EM_CONSTANT	= 0,	///< The end values continue beyond the table.
		EM_LINEAR	= 1		///< The end slopes continue beyond the table.
	};

	/*! Largest number of values per array that readBinary() accepts. */
	static constexpr unsigned int MAX_BINARY_VALUES = 10000;

	/*! An empty, invalid spline with constant extrapolation. */
	LinearSpline();

	/*! Constant extrapolation, no equidistant evaluation, all arrays empty, not valid. */
	void clear();

	/*! Replaces the table: repeated x values are removed (eliminateConsecutive(), with
		warnings), the spline is cleared (so the extrapolation method is constant again)
		and takes the cleaned values, then the slopes are computed.
		x and y may be the spline's own m_x and m_y.
		Throws KOR::Exception ("[LinearSpline::setValues]"):
		"X and Y vector size mismatch.", "Input vectors are empty." or
		"Error generating spline for linear interpolation: <reason>" (x not strictly increasing).
	*/
	void setValues(const std::vector<double> & x, const std::vector<double> & y);

	/*! Reads x and y from two texts of whitespace-separated numbers, removes repeated
		x values and computes the slopes. The extrapolation method stays as it is.
		\param errmsg Receives the reason on failure ("Missing data to read!",
			"Number of x [n] and y [m] values differs!" or the text of computeSlopes()).
		\return true when the spline is valid afterwards; on false the valid flag is cleared.
		A word that is not a number makes KOR::string2valueVector throw; that exception passes.
	*/
	bool readValues(const std::string & xdata, const std::string & ydata, std::string & errmsg);
	/*! Same as above, without the error text. */
	bool readValues(const std::string & xdata, const std::string & ydata);

	/*! Same as readValues(), but a failure is thrown as KOR::Exception with the error
		text and the function id "[LinearSpline::read]".
	*/
	void read(const std::string & xdata, const std::string & ydata);

	/*! Computes one slope per interval and marks the spline valid.
		\param errmsg Set to "Invalid vector dimensions." (x empty or sizes differ) or
			"X values are not strictly monotonic increasing (at position/index i)." on
			failure; left unchanged on success.
		\return true on success; on failure the spline is invalid and has no slopes.
	*/
	bool computeSlopes(std::string & errmsg);

	/*! Copies x and y into newX and newY without repeated x values: of a run of equal
		neighbouring x values the first point is kept; when the last input point was a
		repeat with another y value, its y replaces the kept one. Each skipped run, the
		replaced end value and the total count are reported as warnings (level 3,
		"[LinearSpline::eliminateConsecutive]"). Only equal neighbours are merged.
		Precondition: x and y have equal length (empty input gives empty output).
		The outputs may be the same vectors as the inputs.
	*/
	static void eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
									 std::vector<double> & newX, std::vector<double> & newY);

	/*! Interpolated value at x; beyond the table the end values (EM_CONSTANT) or the
		end slopes (EM_LINEAR) continue. Allocates nothing.
		Throws "Linear spline not properly initialized!" ("[LinearSpline::value]") when
		the spline is not valid.
	*/
	double value(double x) const;

	/*! Value without interpolation: the y value of the interval's start, y[k] when x
		equals x[k]; the first y below and the last y above the table (no extrapolation).
		Throws "Linear spline not properly initialized!" ("[LinearSpline::stepValue]")
		when the spline is not valid.
	*/
	double stepValue(double x) const;

	/*! Slope dy/dx of the interval holding x (x[k-1] < x <= x[k]); the first interval's
		slope at and below the first x, the last interval's slope above the last x;
		0 for a one-point spline.
		Throws "Linear spline not properly initialized!" ("[LinearSpline::value]") when
		the spline is not valid.
	*/
	double slope(double x) const;

	/*! Number of points (y values). */
	unsigned int size() const { return static_cast<unsigned int>(m_y.size()); }
	/*! True when the spline has no points. */
	bool empty() const { return m_x.empty(); }
	/*! True after a successful slope computation. */
	bool valid() const { return m_valid; }
	/*! The x values. */
	const std::vector<double> & x() const { return m_x; }
	/*! The y values. */
	const std::vector<double> & y() const { return m_y; }
	/*! The interval slopes (one less than points once valid). */
	const std::vector<double> & slopes() const { return m_slope; }

	/*! Exchanges all fields with the other spline (no allocation). */
	void swap(LinearSpline & other) noexcept;

	/*! Writes two lines: indent blanks and every x value left-aligned in 15 characters
		followed by two blanks; then the same for y. Numbers use the stream's precision
		and floating-point format (six significant digits on a fresh stream); the
		stream's format flags are restored afterwards.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! Writes x, then y, each as an unsigned 32-bit count followed by the raw 8-byte doubles. */
	void writeBinary(std::ostream & out) const;

	/*! Reads x and y in the form of writeBinary() (at most MAX_BINARY_VALUES values each).
		The spline then holds the new points without slopes and is not valid:
		call computeSlopes() (or setValues()) before evaluating it.
		Throws KOR::Exception: the messages of KOR::read_vector_binary for a bad count, and
		"Binary spline data incomplete, unexpected end of stream." ("[LinearSpline::readBinary]")
		when the stream ends inside the data. On any failure the spline is unchanged.
	*/
	void readBinary(std::istream & in);

	/*! EM_CONSTANT or EM_LINEAR. */
	unsigned int			m_extrapolationMethod;
	/*! Step of the equidistant evaluation; 0 switches it off (the default). */
	double					m_xStep;
	/*! First x of the equidistant grid. */
	double					m_xOffset;
	/*! x values, strictly increasing once the spline is valid. */
	std::vector<double>		m_x;
	/*! y values, as many as x values. */
	std::vector<double>		m_y;
	/*! Slopes (y[i+1] - y[i]) / (x[i+1] - x[i]), one per interval. */
	std::vector<double>		m_slope;
	/*! True after a successful slope computation. */
	bool					m_valid;

private:
	/*! Throws "Linear spline not properly initialized!" with the function id. */
	[[noreturn]] static void throwNotInitialized(const char * funcId);
	/*! Index of the first x value not below x (std::lower_bound() over m_x), found through the
		uniform grid index when x lies inside the table.
	*/
	std::size_t lowerIndex(double x) const;
	/*! Builds the grid index of the intervals (by computeSlopes()). */
	void buildIntervalIndex();

	/*! Per cell b of the uniform grid over [x front, x back], and its end: the index of the
		first x value not below the cell's start; empty without intervals. One cell per interval,
		or finer where the points crowd, so that a cell holds only a few points.
	*/
	std::vector<std::uint32_t>	m_cellStart;
	/*! Number of grid cells divided by the width of the x range. */
	double					m_cellScale = 0;
};


// the evaluation is inline: the material functions call it for every element and evaluation

inline std::size_t LinearSpline::lowerIndex(double x) const {
	const std::size_t n = m_x.size();
	const std::size_t cells = m_cellStart.empty() ? 0 : m_cellStart.size() - 1;
	// written so that a NaN takes the binary search
	if (cells > 0 && x >= m_x.front() && x <= m_x.back()) {
		std::size_t b = static_cast<std::size_t>((x - m_x.front()) * m_cellScale);
		if (b >= cells)
			b = cells - 1;
		const std::size_t lo = m_cellStart[b];
		const std::size_t hi = m_cellStart[b + 1];
		if (lo <= hi && hi < n) {
			const std::size_t k = static_cast<std::size_t>(
				std::lower_bound(m_x.begin() + static_cast<std::ptrdiff_t>(lo),
								 m_x.begin() + static_cast<std::ptrdiff_t>(hi) + 1, x) - m_x.begin());
			// x may sit a rounding error outside its cell: then the search below decides
			if (k < n && x <= m_x[k] && (k == 0 || m_x[k-1] < x))
				return k;
		}
	}
	return static_cast<std::size_t>(std::lower_bound(m_x.begin(), m_x.end(), x) - m_x.begin());
}


inline double LinearSpline::value(double x) const {
	if (!m_valid)
		throwNotInitialized("[LinearSpline::value]");
	const std::size_t n = m_y.size();

	if (m_xStep != 0) {
		// direct index into an equidistant table
		const double d = (x - m_xOffset) / m_xStep;
		if (d < 0)
			return m_y.front();
		if (d < static_cast<double>(m_slope.size())) {
			const std::uint32_t i = static_cast<std::uint32_t>(d);
			return m_y[i] + m_slope[i] * (x - m_xOffset - i * m_xStep);
		}
		return m_y.back();
	}

	if (n == 1)
		return m_y[0];

	if (x > m_x.back()) {
		if (m_extrapolationMethod == EM_LINEAR)
			return m_y.back() + (x - m_x.back()) * m_slope.back();
		return m_y.back();
	}

	const std::size_t k = lowerIndex(x);
	if (k == 0) {
		if (m_extrapolationMethod == EM_LINEAR)
			return m_y[0] + (x - m_x[0]) * m_slope[0];
		return m_y[0];
	}
	const double t = (x - m_x[k-1]) / (m_x[k] - m_x[k-1]);
	return (1 - t) * m_y[k-1] + t * m_y[k];
}

} // namespace KOR

#endif // KOR_LinearSplineH
