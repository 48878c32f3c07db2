/*	Binary building blocks of the package's data files and file streams on UTF-8 paths.

	- Length-prefixed vectors: an unsigned 32-bit element count, then the elements as
	  raw bytes (8 per double, 4 per unsigned 32-bit integer).
	- Length-prefixed texts: an unsigned 32-bit byte count, then the bytes without
	  terminator; terminated texts: a count that includes a final zero byte.
	- Buffer forms of vectors (restart blocks, saved solver states): the same count and
	  raw elements, written into a byte buffer at a moving byte position.
	- Output and input file streams opened on a KOR::Path.

	All multi-byte values are in the byte order of the machine (little-endian on the
	supported platforms). Vectors move as one block of raw bytes, never per element.
*/
#ifndef KOR_FileUtilsH
#define KOR_FileUtilsH

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

namespace KOR {

class Path;

namespace detail {
/*! Reads the element count of a length-prefixed vector; throws "Error reading from
	input stream!" or "Vector length exceeds given maximum!" ("[read_vector_binary]").
*/
std::uint32_t readVectorCount(std::istream & in, std::uint32_t maxSize);
} // namespace detail

/*! Reads one length-prefixed vector of raw values (doubles, unsigned 32-bit integers
	or fixed-size records).
	\param in Binary input stream.
	\param vec Resized to the stored count (emptied for 0) and filled; left partly
		filled when the stream ends early (the stream state tells).
	\param maxSize Largest accepted count: bounds the memory a damaged count can claim.
	Throws "Error reading from input stream!" when the count cannot be read and
	"Vector length exceeds given maximum!" ("[read_vector_binary]").
*/
template <typename T>
void read_vector_binary(std::istream & in, std::vector<T> & vec, std::uint32_t maxSize) {
	static_assert(std::is_trivially_copyable<T>::value, "read_vector_binary needs raw values");
	std::uint32_t n = detail::readVectorCount(in, maxSize);
	if (n == 0) {
		vec.clear();
		return;
	}
	vec.resize(n);
	in.read(reinterpret_cast<char *>(vec.data()), static_cast<std::streamsize>(sizeof(T) * n));
}

/*! Writes one length-prefixed vector of raw values (the form read_vector_binary reads). */
template <typename T>
void write_vector_binary(std::ostream & out, const std::vector<T> & vec) {
	static_assert(std::is_trivially_copyable<T>::value, "write_vector_binary needs raw values");
	std::uint32_t n = static_cast<std::uint32_t>(vec.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n != 0)
		out.write(reinterpret_cast<const char *>(vec.data()), static_cast<std::streamsize>(sizeof(T) * n));
}

/*! Reads one length-prefixed text (count 0: empty text).
	Throws "String length exceeds given maximum!" ("[read_string_binary]").
*/
void read_string_binary(std::istream & in, std::string & str, std::uint32_t maxLength);

/*! Reads one terminated text: a count n >= 1 including the terminator, n - 1 bytes,
	one zero byte. Throws ("[read_string_binary_with_termination_character]")
	"String length exceeds given maximum!", "Invalid string length, must be > 0!",
	"Invalid string format, missing termination character!".
*/
void read_string_binary_with_termination_character(std::istream & in, std::string & str, std::uint32_t maxCount);

/*! Writes one length-prefixed text: the low 32 bits of its length, then its bytes. */
void write_binary_string(std::ostream & out, const std::string & str);

/*! Writes the buffer form (count, raw elements) at dataPtr and advances dataPtr by
	4 + 4 n bytes. The caller has sized the buffer.
*/
void serializeVector(void *& dataPtr, const std::vector<unsigned int> & vec);
/*! Writes the buffer form at dataPtr and advances dataPtr by 4 + 8 n bytes. */
void serializeVector(void *& dataPtr, const std::vector<double> & vec);

/*! Reads the buffer form into a vector whose size must equal the stored count.
	Throws "Invalid vector size %1, expected %2." ("KOR::deserializeVector(unsigned int)")
	with dataPtr unchanged; otherwise advances dataPtr past count and elements.
*/
void deserializeVector(void *& dataPtr, std::vector<unsigned int> & vec);
/*! Same for doubles; function id "KOR::deserializeVector(double)". */
void deserializeVector(void *& dataPtr, std::vector<double> & vec);

/*! Reads the buffer form, resizing the vector to the stored count; advances dataPtr. */
void recreateVector(void *& dataPtr, std::vector<unsigned int> & vec);
/*! Reads the buffer form, resizing the vector to the stored count; advances dataPtr. */
void recreateVector(void *& dataPtr, std::vector<double> & vec);

/*! Pointer forms of the buffer operations above, for callers that pass the address
	of their byte position ("pointer to a byte pointer"); *dataPtr advances the same way.
*/
void serializeVector(void ** dataPtr, const std::vector<unsigned int> & vec);
void serializeVector(void ** dataPtr, const std::vector<double> & vec);
void deserializeVector(void ** dataPtr, std::vector<unsigned int> & vec);
void deserializeVector(void ** dataPtr, std::vector<double> & vec);
void recreateVector(void ** dataPtr, std::vector<unsigned int> & vec);
void recreateVector(void ** dataPtr, std::vector<double> & vec);

/*! Creates an output file stream on the path with the mode plus the output flag.
	\param mode Standard open flags (append, truncate, binary).
	\return A new stream that the caller owns and deletes; a file that cannot be
		opened leaves it in the fail state (it then ignores writes). Never nullptr.
*/
std::ofstream * createOutputFile(const Path & p, std::ios_base::openmode mode);
/*! Same as createOutputFile(p, append ? app : trunc). */
std::ofstream * createOutputFile(const Path & p, bool append);

/*! Opens the stream on the path with the mode plus the input flag; clears the stream's
	state on success, sets its fail state on failure.
	\return true when the stream is good.
*/
bool openInputFile(std::ifstream & in, const Path & p, std::ios_base::openmode mode = std::ios_base::in);

/*! Opens the stream on the path with the mode plus the output flag; clears the stream's
	state on success, sets its fail state on failure.
	\return true when the stream is good.
*/
bool openOutputFile(std::ofstream & out, const Path & p, std::ios_base::openmode mode = std::ios_base::trunc);

} // namespace KOR

#endif // KOR_FileUtilsH
