/*	Linear spline: cleaning, slopes, evaluation, text and binary forms. */
#include "KOR_LinearSpline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <istream>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Message texts
static const char * const MSG_SIZE_MISMATCH			= "X and Y vector size mismatch.";
static const char * const MSG_EMPTY_INPUT			= "Input vectors are empty.";
static const char * const MSG_SPLINE_ERROR			= "Error generating spline for linear interpolation: %1";
static const char * const MSG_INVALID_DIMENSIONS	= "Invalid vector dimensions.";
static const char * const MSG_NOT_MONOTONIC			= "X values are not strictly monotonic increasing (at position/index %1).";
static const char * const MSG_MISSING_DATA			= "Missing data to read!";
static const char * const MSG_DUPLICATE_X			= "Duplicate x-value %1 found (and skipped).";
static const char * const MSG_DUPLICATE_END			= "Duplicate x-value found at the end. End y value %1 copied to the new spline (old y value: %2.";
static const char * const MSG_SKIPPED_TOTAL			= "Skipped a total of %1 values because of duplicate x-values.";
static const char * const MSG_NOT_INITIALIZED		= "Linear spline not properly initialized!";
static const char * const MSG_BINARY_INCOMPLETE		= "Binary spline data incomplete, unexpected end of stream.";

/*! Verbosity level of the duplicate warnings. */
static const int DUPLICATE_WARNING_LEVEL = 3;

/*! Largest table with an interval index (its entries are 32-bit). */
static const std::size_t MAX_INDEXED_POINTS = 0xffffffffu;
// the grid index is refined until a cell holds at most this many points ...
static const std::size_t MAX_POINTS_PER_CELL = 4;
// ... but has no more than this many cells per interval of the table, and no more in all
static const std::size_t MAX_CELL_REFINEMENT = 64;
static const std::size_t MAX_INDEX_CELLS = 1u << 16;

/*! Width of one number column in the text form. */
static const int TEXT_COLUMN_WIDTH = 15;

void LinearSpline::throwNotInitialized(const char * funcId) {
	throw Exception(MSG_NOT_INITIALIZED, funcId);
}


LinearSpline::LinearSpline() :
	m_extrapolationMethod(EM_CONSTANT),
	m_xStep(0),
	m_xOffset(0),
	m_valid(false)
{
}


void LinearSpline::clear() {
	m_extrapolationMethod = EM_CONSTANT;
	m_xStep = 0;
	m_xOffset = 0;
	m_x.clear();
	m_y.clear();
	m_slope.clear();
	m_cellStart.clear();
	m_cellScale = 0;
	m_valid = false;
}


void LinearSpline::setValues(const std::vector<double> & x, const std::vector<double> & y) {
	const char * const FUNC_ID = "[LinearSpline::setValues]";
	if (x.size() != y.size())
		throw Exception(MSG_SIZE_MISMATCH, FUNC_ID);
	if (x.empty())
		throw Exception(MSG_EMPTY_INPUT, FUNC_ID);

	// clean into locals first: x and y may be our own arrays, which clear() empties
	std::vector<double> cleanX, cleanY;
	eliminateConsecutive(x, y, cleanX, cleanY);
	if (cleanX.empty())
		throw Exception(MSG_EMPTY_INPUT, FUNC_ID);

	clear();
	m_x.swap(cleanX);
	m_y.swap(cleanY);

	std::string errmsg;
	if (!computeSlopes(errmsg) || !errmsg.empty())
		throw Exception(FormatText(MSG_SPLINE_ERROR).arg(errmsg), FUNC_ID);
}


bool LinearSpline::readValues(const std::string & xdata, const std::string & ydata, std::string & errmsg) {
	std::vector<double> xv, yv;
	string2valueVector(xdata, xv);
	string2valueVector(ydata, yv);
	if (xv.empty()) {
		errmsg = MSG_MISSING_DATA;
		m_valid = false;
		return false;
	}
	if (xv.size() != yv.size()) {
		errmsg = "Number of x [" + val2string(static_cast<unsigned int>(xv.size())) + "] and y ["
				+ val2string(static_cast<unsigned int>(yv.size())) + "] values differs!";
		m_valid = false;
		return false;
	}
	eliminateConsecutive(xv, yv, m_x, m_y);
	return computeSlopes(errmsg);
}


bool LinearSpline::readValues(const std::string & xdata, const std::string & ydata) {
	std::string errmsg;
	return readValues(xdata, ydata, errmsg);
}


void LinearSpline::read(const std::string & xdata, const std::string & ydata) {
	std::string errmsg;
	if (!readValues(xdata, ydata, errmsg))
		throw Exception(errmsg, "[LinearSpline::read]");
}


bool LinearSpline::computeSlopes(std::string & errmsg) {
	m_valid = false;
	m_slope.clear();
	m_cellStart.clear();
	m_cellScale = 0;
	const std::size_t n = m_x.size();
	if (n == 0 || n != m_y.size()) {
		errmsg = MSG_INVALID_DIMENSIONS;
		return false;
	}
	if (n == 1) {
		m_valid = true;
		return true;
	}
	for (std::size_t i = 0; i + 1 < n; ++i) {
		// written as "not smaller" so that a NaN is refused, too
		if (!(m_x[i] < m_x[i+1])) {
			errmsg = FormatText(MSG_NOT_MONOTONIC).arg(i).str();
			return false;
		}
	}
	m_slope.resize(n - 1);
	for (std::size_t i = 0; i + 1 < n; ++i)
		m_slope[i] = (m_y[i+1] - m_y[i]) / (m_x[i+1] - m_x[i]);
	buildIntervalIndex();
	m_valid = true;
	return true;
}


void LinearSpline::buildIntervalIndex() {
	const std::size_t n = m_x.size();
	m_cellStart.clear();
	m_cellScale = 0;
	if (n < 2 || n > MAX_INDEXED_POINTS)
		return;
	const double width = m_x.back() - m_x.front();
	if (!(width > 0))
		return;
	// One cell per interval to begin with. Tables whose points crowd in a part of their range
	// (storage and conductivity functions over the moisture content often do) get finer cells
	// until no cell holds more than a few points, so that the search inside a cell stays short.
	const std::size_t maxCells = std::min<std::size_t>((n - 1) * MAX_CELL_REFINEMENT, MAX_INDEX_CELLS);
	for (std::size_t cells = n - 1; ; cells *= 2) {
		const double scale = static_cast<double>(cells) / width;
		if (!std::isfinite(scale))
			break;
		m_cellStart.resize(cells + 1);
		std::size_t fullest = 0;
		// the first point not below each cell's start; the starts grow with b, so the point is
		// found by stepping on from that of the cell before (the same index as a binary search
		// over all points, at a fraction of its cost for the 8760 points of an hourly year)
		std::size_t k = 0;
		for (std::size_t b = 0; b < cells; ++b) {
			const double start = m_x.front() + static_cast<double>(b) / scale;
			while (k < n && m_x[k] < start)
				++k;
			m_cellStart[b] = static_cast<std::uint32_t>(k);
			if (b > 0)
				fullest = std::max<std::size_t>(fullest, m_cellStart[b] - m_cellStart[b-1]);
		}
		m_cellStart[cells] = static_cast<std::uint32_t>(n - 1);
		fullest = std::max<std::size_t>(fullest, m_cellStart[cells] - m_cellStart[cells-1]);
		m_cellScale = scale;
		if (fullest <= MAX_POINTS_PER_CELL || cells*2 > maxCells)
			return;
	}
	if (m_cellScale == 0)
		m_cellStart.clear();
}


void LinearSpline::eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
										std::vector<double> & newX, std::vector<double> & newY)
{
	const char * const FUNC_ID = "[LinearSpline::eliminateConsecutive]";
	const std::size_t n = std::min(x.size(), y.size());
	// build into locals: the outputs may be the inputs
	std::vector<double> keptX, keptY;
	if (n > 0) {
		keptX.reserve(n);
		keptY.reserve(n);
		keptX.push_back(x[0]);
		keptY.push_back(y[0]);
		unsigned int skipped = 0;
		bool warned = false;
		double lastWarnedX = 0;
		for (std::size_t i = 1; i < n; ++i) {
			if (x[i] != keptX.back()) {
				keptX.push_back(x[i]);
				keptY.push_back(y[i]);
				continue;
			}
			++skipped;
			if (!warned || x[i] != lastWarnedX) {
				message(FormatText(MSG_DUPLICATE_X).arg(x[i]), MSG_WARNING, FUNC_ID, DUPLICATE_WARNING_LEVEL);
				lastWarnedX = x[i];
				warned = true;
			}
		}
		// a repeated last point carries the end value the caller meant
		if (x[n-1] == keptX.back() && y[n-1] != keptY.back()) {
			message(FormatText(MSG_DUPLICATE_END).arg(y[n-1]).arg(keptY.back()), MSG_WARNING, FUNC_ID, DUPLICATE_WARNING_LEVEL);
			keptY.back() = y[n-1];
		}
		if (skipped > 0)
			message(FormatText(MSG_SKIPPED_TOTAL).arg(skipped), MSG_WARNING, FUNC_ID, DUPLICATE_WARNING_LEVEL);
	}
	newX.swap(keptX);
	newY.swap(keptY);
}


double LinearSpline::stepValue(double x) const {
	if (!m_valid)
		throwNotInitialized("[LinearSpline::stepValue]");
	const std::size_t n = m_y.size();
	if (n == 1)
		return m_y[0];
	if (x > m_x.back())
		return m_y.back();
	const std::size_t k = lowerIndex(x);
	if (k == 0)
		return m_y[0];
	if (x == m_x[k])
		return m_y[k];
	return m_y[k-1];
}


double LinearSpline::slope(double x) const {
	if (!m_valid)
		throwNotInitialized("[LinearSpline::value]");
	const std::size_t n = m_y.size();
	if (n == 1)
		return 0;
	const std::size_t k = lowerIndex(x);
	if (k <= 1)
		return m_slope.front();
	if (k < n - 1)
		return m_slope[k-1];
	return m_slope.back();
}


void LinearSpline::swap(LinearSpline & other) noexcept {
	std::swap(m_extrapolationMethod, other.m_extrapolationMethod);
	std::swap(m_xStep, other.m_xStep);
	std::swap(m_xOffset, other.m_xOffset);
	m_x.swap(other.m_x);
	m_y.swap(other.m_y);
	m_slope.swap(other.m_slope);
	m_cellStart.swap(other.m_cellStart);
	std::swap(m_cellScale, other.m_cellScale);
	std::swap(m_valid, other.m_valid);
}


void LinearSpline::write(std::ostream & out, unsigned int indent) const {
	const std::ios_base::fmtflags oldFlags = out.flags();
	const std::string indentation(indent, ' ');
	out << std::left;
	out << indentation;
	for (double v : m_x)
		out << std::setw(TEXT_COLUMN_WIDTH) << v << "  ";
	out << '\n';
	out << indentation;
	for (double v : m_y)
		out << std::setw(TEXT_COLUMN_WIDTH) << v << "  ";
	out << '\n';
	out.flags(oldFlags);
}


void LinearSpline::writeBinary(std::ostream & out) const {
	write_vector_binary(out, m_x);
	write_vector_binary(out, m_y);
}


void LinearSpline::readBinary(std::istream & in) {
	std::vector<double> xv, yv;
	read_vector_binary(in, xv, MAX_BINARY_VALUES);
	read_vector_binary(in, yv, MAX_BINARY_VALUES);
	// the vector reader does not test the stream after the values themselves
	if (in.fail())
		throw Exception(MSG_BINARY_INCOMPLETE, "[LinearSpline::readBinary]");
	m_x.swap(xv);
	m_y.swap(yv);
	// old slopes do not belong to the new points
	m_slope.clear();
	m_valid = false;
}

} // namespace KOR
