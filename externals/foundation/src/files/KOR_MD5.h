/*	The MD5 message digest of RFC 1321, and the digest of a text in hexadecimal form.

	MD5 is no protection for secrets: it serves where a peer expects it (the remote solver
	service's login), not for storing passwords.
*/
#ifndef KOR_MD5H
#define KOR_MD5H

#include <cstdint>
#include <string>
#include <vector>

namespace KOR {

/*! One digest computation: feed bytes with update(), then call finalize() once. */
class MD5 {
public:
	MD5();

	/*! Feeds bytes; may be called any number of times. */
	void update(const std::vector<unsigned char> & input);

	/*! Pads the message, appends its length and returns the digest as 32 lower-case
		hexadecimal digits. Called once, after the last update().
	*/
	std::string finalize();

private:
	/*! Compresses one 64-byte block into the state. */
	void transform(const unsigned char * block);
	void update(const unsigned char * input, std::uint32_t length);

	/*! Bytes of the current, not yet complete block. */
	std::vector<unsigned char>	m_buffer;
	/*! Number of message bits modulo 2^64, low word first. */
	std::vector<std::uint32_t>	m_count;
	/*! Chaining values A, B, C, D. */
	std::vector<std::uint32_t>	m_state;
};

/*! The digest of the text's bytes (no character conversion) as 32 lower-case hexadecimal digits. */
std::string md5String(const std::string & text);

} // namespace KOR

#endif // KOR_MD5H
