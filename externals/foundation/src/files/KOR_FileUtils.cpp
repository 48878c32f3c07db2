/*	Binary vector and text encodings, buffer serialisation and file streams. */
#include "KOR_FileUtils.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Path.h"

namespace KOR {

static const char * const MSG_STREAM_READ_ERROR		= "Error reading from input stream!";
static const char * const MSG_VECTOR_TOO_LONG		= "Vector length exceeds given maximum!";
static const char * const MSG_STRING_TOO_LONG		= "String length exceeds given maximum!";
static const char * const MSG_STRING_LENGTH_ZERO	= "Invalid string length, must be > 0!";
static const char * const MSG_STRING_UNTERMINATED	= "Invalid string format, missing termination character!";
static const char * const MSG_VECTOR_SIZE_MISMATCH	= "Invalid vector size %1, expected %2.";


// *** Length-prefixed vectors and texts ***

namespace detail {

// This count check is shared by every instantiation of the template read_vector_binary. It runs
// before the template resizes its vector, so a rejected count claims no memory.
std::uint32_t readVectorCount(std::istream & in, std::uint32_t maxSize) {
	std::uint32_t n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	// The stream is tested before n is compared, because a short read can leave n only partly
	// filled.
	if (!in)
		throw Exception(MSG_STREAM_READ_ERROR, "[read_vector_binary]");
	// A count equal to maxSize is still accepted.
	if (n > maxSize)
		throw Exception(MSG_VECTOR_TOO_LONG, "[read_vector_binary]");
	return n;
}

} // namespace detail

// A stream already at its end leaves n at 0 and gives an empty text without an exception. Callers
// must look at the stream state to tell this from a stored empty text, and also to notice bytes
// missing behind the count.
void read_string_binary(std::istream & in, std::string & str, std::uint32_t maxLength) {
	std::uint32_t n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	// The limit must be tested before the resize below, which allocates as many bytes as the count
	// asks for.
	if (n > maxLength)
		throw Exception(MSG_STRING_TOO_LONG, "[read_string_binary]");
	if (n == 0) {
		str.clear();
		return;
	}
	str.resize(n);
	in.read(&str[0], static_cast<std::streamsize>(n));
}

void read_string_binary_with_termination_character(std::istream & in, std::string & str, std::uint32_t maxCount) {
	const char * const FUNC_ID = "[read_string_binary_with_termination_character]";
	std::uint32_t n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	if (n > maxCount)
		throw Exception(MSG_STRING_TOO_LONG, FUNC_ID);
	if (n == 0)
		throw Exception(MSG_STRING_LENGTH_ZERO, FUNC_ID);
	// The count includes the zero byte, which is read separately and not kept in str: "abc" is
	// stored with count 4, so str gets 3 bytes. With count 1 the text is empty and just the
	// terminator is read.
	str.resize(n - 1);
	if (n > 1)
		in.read(&str[0], static_cast<std::streamsize>(n - 1));
	char terminator = 1; // stays non-zero when the stream has ended
	in.read(&terminator, 1);
	if (terminator != 0)
		throw Exception(MSG_STRING_UNTERMINATED, FUNC_ID);
}

void write_binary_string(std::ostream & out, const std::string & str) {
	std::uint32_t n = static_cast<std::uint32_t>(str.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n != 0)
		out.write(str.data(), static_cast<std::streamsize>(n));
}


// *** Buffer forms ***

/*! Writes count and raw elements at the position and advances it. */
template <typename T>
static void serializeRaw(void *& dataPtr, const std::vector<T> & vec) {
	// The work is done on a local char pointer, since a void pointer has no arithmetic. The
	// caller's position moves once, at the end. Three unsigned integers advance it by 4 + 12 = 16
	// bytes.
	char * p = static_cast<char *>(dataPtr);
	std::uint32_t n = static_cast<std::uint32_t>(vec.size());
	// memcpy puts no alignment demand on the position, which may be odd after other data in the
	// buffer.
	std::memcpy(p, &n, sizeof(n));
	p += sizeof(n);
	// An empty vector may return a null data(), which must not be passed to memcpy even for zero
	// bytes.
	if (n != 0) {
		std::memcpy(p, vec.data(), sizeof(T) * n);
		p += sizeof(T) * n;
	}
	dataPtr = p;
}

/*! Reads count and raw elements into a vector of that exact size and advances. */
template <typename T>
static void deserializeRaw(void *& dataPtr, std::vector<T> & vec, const char * funcId) {
	char * p = static_cast<char *>(dataPtr);
	std::uint32_t n = 0;
	std::memcpy(&n, p, sizeof(n));
	// The check comes before dataPtr is assigned and before vec is written, so both are unchanged
	// when it throws. In the message the stored count comes first and the size of the caller's
	// vector second.
	if (n != vec.size())
		throw Exception(FormatText(MSG_VECTOR_SIZE_MISMATCH).arg(static_cast<unsigned int>(n)).arg(vec.size()), funcId);
	p += sizeof(n);
	if (n != 0) {
		std::memcpy(vec.data(), p, sizeof(T) * n);
		p += sizeof(T) * n;
	}
	dataPtr = p;
}

/*! Reads count and raw elements, resizing the vector, and advances. */
template <typename T>
static void recreateRaw(void *& dataPtr, std::vector<T> & vec) {
	// Unlike deserializeRaw, the vector's previous size plays no part here: the stored count
	// decides, and 0 empties the vector.
	char * p = static_cast<char *>(dataPtr);
	std::uint32_t n = 0;
	std::memcpy(&n, p, sizeof(n));
	p += sizeof(n);
	if (n == 0)
		vec.clear();
	else {
		vec.resize(n);
		std::memcpy(vec.data(), p, sizeof(T) * n);
		p += sizeof(T) * n;
	}
	dataPtr = p;
}

// The raw copies take their length from sizeof(T), so a type of another size would silently change
// the layout. These checks turn that into a compile error.
static_assert(sizeof(unsigned int) == 4, "the buffer form stores unsigned integers in 4 bytes");
static_assert(sizeof(double) == 8, "the buffer form stores doubles in 8 bytes");

void serializeVector(void *& dataPtr, const std::vector<unsigned int> & vec) {
	serializeRaw(dataPtr, vec);
}

void serializeVector(void *& dataPtr, const std::vector<double> & vec) {
	serializeRaw(dataPtr, vec);
}

void deserializeVector(void *& dataPtr, std::vector<unsigned int> & vec) {
	deserializeRaw(dataPtr, vec, "KOR::deserializeVector(unsigned int)");
}

void deserializeVector(void *& dataPtr, std::vector<double> & vec) {
	deserializeRaw(dataPtr, vec, "KOR::deserializeVector(double)");
}

void recreateVector(void *& dataPtr, std::vector<unsigned int> & vec) {
	recreateRaw(dataPtr, vec);
}

void recreateVector(void *& dataPtr, std::vector<double> & vec) {
	recreateRaw(dataPtr, vec);
}

// Dereferencing gives the caller's own pointer as an lvalue, which binds to the reference
// parameter of serializeRaw. The caller's position therefore advances just as in the reference
// form.
void serializeVector(void ** dataPtr, const std::vector<unsigned int> & vec) {
	serializeRaw(*dataPtr, vec);
}

void serializeVector(void ** dataPtr, const std::vector<double> & vec) {
	serializeRaw(*dataPtr, vec);
}

void deserializeVector(void ** dataPtr, std::vector<unsigned int> & vec) {
	deserializeRaw(*dataPtr, vec, "KOR::deserializeVector(unsigned int)");
}

void deserializeVector(void ** dataPtr, std::vector<double> & vec) {
	deserializeRaw(*dataPtr, vec, "KOR::deserializeVector(double)");
}

void recreateVector(void ** dataPtr, std::vector<unsigned int> & vec) {
	recreateRaw(*dataPtr, vec);
}

void recreateVector(void ** dataPtr, std::vector<double> & vec) {
	recreateRaw(*dataPtr, vec);
}


// *** File streams ***

std::ofstream * createOutputFile(const Path & p, std::ios_base::openmode mode) {
	std::ofstream * out = new std::ofstream;
	out->open(p.str(), mode | std::ios_base::out);
	if (!out->is_open())
		out->setstate(std::ios_base::failbit);
	return out;
}

std::ofstream * createOutputFile(const Path & p, bool append) {
	// Append keeps the present content and writes behind it; truncate empties an existing file on
	// opening.
	return createOutputFile(p, append ? std::ios_base::app : std::ios_base::trunc);
}

// The stream must not have a file open already: the buffer's open() then returns nullptr and the
// stream ends up in the fail state.
bool openInputFile(std::ifstream & in, const Path & p, std::ios_base::openmode mode) {
	// Opening through the buffer leaves the stream's state flags alone, so they are set by hand.
	// Without clear(), an end-of-file or fail flag from earlier use would make a successful open
	// look like a failure.
	if (in.rdbuf()->open(p.str(), mode | std::ios_base::in) != nullptr)
		in.clear();
	else
		in.setstate(std::ios_base::failbit);
	return in.good();
}

// Works like openInputFile(), including the need for a closed stream. With the default mode of the
// declaration, an existing file is emptied.
bool openOutputFile(std::ofstream & out, const Path & p, std::ios_base::openmode mode) {
	if (out.rdbuf()->open(p.str(), mode | std::ios_base::out) != nullptr)
		out.clear();
	else
		out.setstate(std::ios_base::failbit);
	return out.good();
}

} // namespace KOR
