/*	Text forms of grid cell ranges. */
#include "VALLORN_Range.h"

#include <algorithm>
#include <istream>
#include <sstream>
#include <utility>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {
const char * const MSG_READ_RANGE = "Error reading range '%1'.";
const char * const MSG_RANGE_FORMAT = "Invalid or unsupported range format '%1'";
}

void Range::set(unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2) {
	m_left = x1;
	m_bottom = y1;
	m_back = z1;
	m_right = x2;
	m_top = y2;
	m_front = z2;
}


// Parsing is left to operator>>, which stops after the numbers it can use. Text behind them is not
// checked: "1 2 3 4 abc" gives the plane range 1 2 3 4.
Range Range::fromString(const std::string & text) {
	const char * const FUNC_ID = "[Range::fromString]";
	std::stringstream strm(text);
	Range r;
	if (!(strm >> r))
		throw KOR::Exception(KOR::FormatText(MSG_RANGE_FORMAT).arg(text), FUNC_ID);
	return r;
}


bool Range::operator<(const Range & other) const {
	const unsigned int a[6] = {m_left, m_bottom, m_back, m_right, m_top, m_front};
	const unsigned int b[6] = {other.m_left, other.m_bottom, other.m_back, other.m_right, other.m_top, other.m_front};
	return std::lexicographical_compare(a, a + 6, b, b + 6);
}


bool Range::contains(const Range & other) const {
	return m_left <= other.m_left && other.m_right <= m_right &&
		   m_bottom <= other.m_bottom && other.m_top <= m_top &&
		   m_back <= other.m_back && other.m_front <= m_front;
}


std::string Range::toString() const {
	std::stringstream strm;
	strm << "[" << m_left << ", " << m_bottom << ", " << m_back << "] - ["
		 << m_right << ", " << m_top << ", " << m_front << "]";
	return strm.str();
}


std::string Range::encodedString() const {
	std::stringstream strm;
	// The short form is lossless because operator>> fills both z indices with 0 when it finds four
	// numbers. An unset range has z indices other than 0 and so is written with six numbers.
	if (m_back != 0 || m_front != 0)
		strm << m_left << " " << m_bottom << " " << m_back << " " << m_right << " " << m_top << " " << m_front;
	else
		strm << m_left << " " << m_bottom << " " << m_right << " " << m_top;
	return strm.str();
}


void Range::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Range::readXML]";
	const std::string text = xmlElementText(element);
	std::stringstream strm(text);
	Range r = *this;
	if (!(strm >> r))
		throw KOR::Exception(KOR::FormatText(MSG_READ_RANGE).arg(text), FUNC_ID);
	*this = r;
}


std::istream & operator>>(std::istream & in, Range & r) {
	unsigned int a, b, c, d;
	if (!(in >> a >> b >> c >> d))
		return in; // stream failed, range untouched
	unsigned int e, f;
	Range res;
	if (in >> e >> f) {
		res.set(a, b, c, d, e, f);
	}
	else {
		// four-number form: the failure of the missing numbers is no error
		res.set(a, b, 0, c, d, 0);
		// Without this the stream would stay failed and callers that test it, such as fromString()
		// and readXML(), would reject every four-number range.
		in.clear();
	}
	// Ordering works on the local result, in each direction by itself: "5 0 2 3" is read as x 5 to
	// 2 and y 0 to 3, and becomes x 2 to 5, y 0 to 3.
	if (res.m_left > res.m_right)
		std::swap(res.m_left, res.m_right);
	if (res.m_bottom > res.m_top)
		std::swap(res.m_bottom, res.m_top);
	if (res.m_back > res.m_front)
		std::swap(res.m_back, res.m_front);
	// The caller's range is written here and nowhere else, after at least four numbers were read,
	// which is what keeps it unchanged on failure.
	r = res;
	return in;
}

} // namespace VALLORN
