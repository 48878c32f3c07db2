/*	Failure paths of the checked functions, matrix index errors, the mean of two angles and
	SuperFastHash.
*/
#include "KOR_Math.h"

#include <cmath>
#include <cstdint>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace KOR {

// Message texts
static const char * const MSG_LOG_ARGUMENT		= "Negative or zero value in log function, x = %1";
static const char * const MSG_POW_BASE			= "Negative base in power function, base = %1";
static const char * const MSG_POW_EXPONENT		= "Exponent too large in power function, exponent = %1";
static const char * const MSG_SQRT_ARGUMENT		= "Negative value in sqrt function, x = %1";
static const char * const MSG_MATRIX_INDEX		= "Matrix index [%1,%2,%3] out of range! Matrix dimensions are [%4,%5,%6].";

namespace detail {

// These helpers end in a throw, so the inline callers need no return after a failed check; funcId
// becomes the exception's second argument.
void throwLogError(double x, const char * funcId) {
	throw Exception(FormatText(MSG_LOG_ARGUMENT).arg(x), funcId);
}

void throwPowBaseError(double base, const char * funcId) {
	throw Exception(FormatText(MSG_POW_BASE).arg(base), funcId);
}

void throwPowExponentError(double exponent, const char * funcId) {
	throw Exception(FormatText(MSG_POW_EXPONENT).arg(exponent), funcId);
}

void throwSqrtError(double x, const char * funcId) {
	throw Exception(FormatText(MSG_SQRT_ARGUMENT).arg(x), funcId);
}

void throwMatrix3DIndexError(unsigned int x, unsigned int y, unsigned int z,
							 unsigned int nx, unsigned int ny, unsigned int nz, const char * funcId)
{
	throw Exception(FormatText(MSG_MATRIX_INDEX).arg(x).arg(y).arg(z).arg(nx).arg(ny).arg(nz), funcId);
}

} // namespace detail


/*! Two bytes as a little-endian 16-bit number, independent of the machine's byte order and alignment. */
static inline std::uint32_t get16bits(const unsigned char * d) {
	return (static_cast<std::uint32_t>(d[1]) << 8) + static_cast<std::uint32_t>(d[0]);
}

/*! A byte taken as a signed value, widened with sign to 32 bits (as the published algorithm does). */
static inline std::uint32_t signedByte(unsigned char c) {
	// Going through signed char turns 0xFF into 0xFFFFFFFF, while 0x7F stays 0x0000007F.
	return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
}


int SuperFastHash(const char * data, int len) {
	if (len <= 0 || data == nullptr)
		return 0;
	const unsigned char * d = reinterpret_cast<const unsigned char *>(data);
	// The mixing below relies on unsigned arithmetic, which wraps on overflow; signed overflow
	// would be undefined.
	std::uint32_t hash = static_cast<std::uint32_t>(len);
	// Bytes left after the four-byte blocks: len 11 gives two blocks and rem 3, so the switch
	// reads bytes 8 to 10.
	const int rem = len & 3;
	for (int blocks = len >> 2; blocks > 0; --blocks) {
		hash += get16bits(d);
		const std::uint32_t tmp = (get16bits(d + 2) << 11) ^ hash;
		hash = (hash << 16) ^ tmp;
		d += 4;
		hash += hash >> 11;
	}
	switch (rem) {
		case 3:
			hash += get16bits(d);
			hash ^= hash << 16;
			hash ^= signedByte(d[2]) << 18;
			hash += hash >> 11;
			break;
		case 2:
			hash += get16bits(d);
			hash ^= hash << 11;
			hash += hash >> 17;
			break;
		case 1:
			hash += signedByte(d[0]);
			hash ^= hash << 10;
			hash += hash >> 1;
			break;
		default:
			break;
	}
	// final avalanche of the last bits
	hash ^= hash << 3;
	hash += hash >> 5;
	hash ^= hash << 4;
	hash += hash >> 17;
	hash ^= hash << 25;
	hash += hash >> 6;
	// Keeps the 32 bits but reads them as signed, so hashes from 0x80000000 upwards come out
	// negative.
	return static_cast<int>(hash);
}


double meanAngle(double angle1Deg, double angle2Deg) {
	const double PI = 3.14159265358979323846;
	const double DEG = PI / 180;
	// Averages the unit vectors, not the degrees: 350 and 10 give s near 0 and c about 0.985,
	// hence north instead of 180.
	const double s = (std::sin(angle1Deg * DEG) + std::sin(angle2Deg * DEG)) / 2;
	const double c = (std::cos(angle1Deg * DEG) + std::cos(angle2Deg * DEG)) / 2;
	double angle = 0;
	// atan covers only -90 to 90 degrees, so a negative c shifts the result by half a turn: 180
	// and 270 give s = c = -0.5, atan gives 45, minus 180 is -135, and the wrap below makes it
	// 225. Testing c first also avoids dividing by zero.
	if (c > 0)
		angle = std::atan(s / c);
	else if (c < 0)
		angle = std::atan(s / c) + (s >= 0 ? PI : -PI);
	else if (s > 0)
		angle = PI / 2;
	else if (s < 0)
		angle = -PI / 2;
	angle /= DEG;
	if (angle < 0)
		angle += 360;
	return angle;
}


int SuperFastHash(const std::string & text) {
	// Passes the stored size, so embedded zero bytes are hashed too.
	return SuperFastHash(text.data(), static_cast<int>(text.size()));
}

} // namespace KOR
