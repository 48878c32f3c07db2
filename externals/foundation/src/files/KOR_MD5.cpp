/*
 * Computes MD5 digests of bytes that may arrive in pieces of differing length. update() counts the
 * message bits, collects bytes in a 64-byte buffer and passes each full block to transform(),
 * which mixes it into the four state words. finalize() feeds the padding and the bit count through
 * the same update() and then prints the state as hexadecimal text. The bit count also gives the
 * fill level of the buffer, so both must change together.
 */
#include "KOR_MD5.h"

namespace KOR {

namespace {

/*! Shift amounts of the four rounds. */
const unsigned int SHIFTS[64] = {
	7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
	5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20,
	4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
	6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21
};

/*! The integer part of 2^32 * |sin(i + 1)|. */
const std::uint32_t SINES[64] = {
	0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
	0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
	0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
	0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
	0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
	0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
	0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
	0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391
};

// n must lie between 1 and 31, as a shift by 32 is undefined; the amounts in SHIFTS run from 4 to
// 23.
inline std::uint32_t rotateLeft(std::uint32_t x, unsigned int n) {
	return (x << n) | (x >> (32 - n));
}

// Writes the low byte first, whatever the byte order of the machine: 0x67452301 becomes 01 23 45
// 67.
void encode(std::uint32_t word, unsigned char * out) {
	for (int i = 0; i < 4; ++i)
		out[i] = static_cast<unsigned char>((word >> (8 * i)) & 0xff);
}

} // namespace


MD5::MD5() :
	m_buffer(64, 0),
	m_count(2, 0),
	m_state{ 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476 }
{
}


void MD5::update(const std::vector<unsigned char> & input) {
	update(input.data(), static_cast<std::uint32_t>(input.size()));
}


void MD5::update(const unsigned char * input, std::uint32_t length) {
	// Bits divided by 8, modulo 64, give the bytes waiting in the buffer: 640 bits are 80 bytes,
	// so index is 16.
	std::uint32_t index = (m_count[0] >> 3) & 0x3f;
	const std::uint32_t low = m_count[0] + (length << 3);
	// An unsigned sum smaller than one of its operands has wrapped around, which means a carry
	// into the high word.
	if (low < m_count[0])
		++m_count[1];
	m_count[0] = low;
	// Adds the three top bits of length that the shift by 3 pushed out of the low word.
	m_count[1] += length >> 29;

	const std::uint32_t space = 64 - index;
	std::uint32_t i = 0;
	// With 16 bytes waiting and 100 new ones, 48 complete the buffer and the other 52 start the
	// next block at index 0. Full blocks in between are compressed straight from the input.
	if (length >= space) {
		for (std::uint32_t k = 0; k < space; ++k)
			m_buffer[index + k] = input[k];
		transform(m_buffer.data());
		for (i = space; i + 63 < length; i += 64)
			transform(input + i);
		index = 0;
	}
	for (std::uint32_t k = 0; i + k < length; ++k)
		m_buffer[index + k] = input[i + k];
}


std::string MD5::finalize() {
	unsigned char bits[8];
	// The bit count must be saved before padding, because update() counts the padding too.
	encode(m_count[0], bits);
	encode(m_count[1], bits + 4);
	const std::uint32_t index = (m_count[0] >> 3) & 0x3f;
	// Fills up to 56 bytes modulo 64, leaving 8 for the bit count. Index 3 needs 53 bytes; index
	// 56 needs 64 and so a further block. The length is at least 1, which leaves room for the 0x80
	// byte.
	const std::uint32_t padLength = index < 56 ? 56 - index : 120 - index;
	std::vector<unsigned char> padding(padLength, 0);
	padding[0] = 0x80;
	update(padding.data(), padLength);
	update(bits, 8);

	static const char * const HEX = "0123456789abcdef";
	std::string text;
	for (std::uint32_t w : m_state) {
		unsigned char bytes[4];
		encode(w, bytes);
		for (unsigned char b : bytes) {
			text += HEX[b >> 4];
			text += HEX[b & 0x0f];
		}
	}
	return text;
}


void MD5::transform(const unsigned char * block) {
	std::uint32_t x[16];
	for (int i = 0; i < 16; ++i)
		x[i] = static_cast<std::uint32_t>(block[4 * i]) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 8) |
			   (static_cast<std::uint32_t>(block[4 * i + 2]) << 16) | (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
	std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
	for (unsigned int i = 0; i < 64; ++i) {
		std::uint32_t f;
		unsigned int g;
		if (i < 16) {
			f = (b & c) | (~b & d);
			g = i;
		}
		else if (i < 32) {
			f = (b & d) | (c & ~d);
			g = (5 * i + 1) % 16;
		}
		else if (i < 48) {
			f = b ^ c ^ d;
			g = (3 * i + 5) % 16;
		}
		else {
			f = c ^ (b | ~d);
			g = (7 * i) % 16;
		}
		// The old d is kept because the next lines overwrite it. c must take the old b before b
		// receives its new value.
		const std::uint32_t t = d;
		d = c;
		c = b;
		b = b + rotateLeft(a + f + SINES[i] + x[g], SHIFTS[i]);
		a = t;
	}
	// The block's result is added to the earlier state, so the digest depends on all blocks and
	// their order.
	m_state[0] += a;
	m_state[1] += b;
	m_state[2] += c;
	m_state[3] += d;
}


std::string md5String(const std::string & text) {
	const std::vector<unsigned char> bytes(text.begin(), text.end());
	MD5 md5;
	md5.update(bytes);
	return md5.finalize();
}

} // namespace KOR
