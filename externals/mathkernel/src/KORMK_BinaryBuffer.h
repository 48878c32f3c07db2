/*	Binary buffer helpers of the math kernel.

	Matrices write their restart and co-simulation state into a byte buffer
	that the caller has sized with serializationSize(); every writer and reader
	takes a pointer to the moving byte position and advances it past what it
	wrote or read. All integers are little-endian (the byte order of the
	supported platforms), nothing is aligned.

	A counted vector is a uint32 element count followed by the elements
	(8 bytes per double, 4 bytes per uint32).

	The readers come in two flavours: peek functions look at the data without
	moving the position, so that callers can check a whole record before they
	change any of their own data.
*/
#ifndef KORMK_BinaryBufferH
#define KORMK_BinaryBufferH

#include <cstdint>
#include <cstring>
#include <vector>

namespace KORMK {
namespace BinaryBuffer {

/*! Writes the raw bytes of a trivially copyable value and advances the position. */
template <typename T>
inline void write(void ** dataPtr, const T & val) {
	std::memcpy(*dataPtr, &val, sizeof(T));
	*dataPtr = static_cast<char*>(*dataPtr) + sizeof(T);
}

/*! Reads a trivially copyable value and advances the position. */
template <typename T>
inline T read(void ** dataPtr) {
	T val;
	std::memcpy(&val, *dataPtr, sizeof(T));
	*dataPtr = static_cast<char*>(*dataPtr) + sizeof(T);
	return val;
}

/*! Writes count values as raw bytes (no count) and advances the position. */
template <typename T>
inline void writeArray(void ** dataPtr, const T * values, std::size_t count) {
	if (count > 0)
		std::memcpy(*dataPtr, values, count*sizeof(T));
	*dataPtr = static_cast<char*>(*dataPtr) + count*sizeof(T);
}

/*! Reads count raw values (no count) into the target and advances the position. */
template <typename T>
inline void readArray(void ** dataPtr, T * values, std::size_t count) {
	if (count > 0)
		std::memcpy(values, *dataPtr, count*sizeof(T));
	*dataPtr = static_cast<char*>(*dataPtr) + count*sizeof(T);
}

/*! Bytes of a counted vector with the given element count and element size. */
inline std::size_t countedVectorSize(std::size_t count, std::size_t elementSize) {
	return sizeof(uint32_t) + count*elementSize;
}

/*! Writes a counted vector of doubles and advances the position. */
void serializeVector(void ** dataPtr, const std::vector<double> & vec);
/*! Writes a counted vector of uint32 and advances the position. */
void serializeVector(void ** dataPtr, const std::vector<unsigned int> & vec);

/*! Reads a counted vector into a vector whose size must equal the stored count.
	Throws KOR::Exception "Invalid vector size %1, expected %2." (stored count,
	current size) with the function id "KOR::deserializeVector(double)" and leaves
	vector and position unchanged on a mismatch.
*/
void deserializeVector(void ** dataPtr, std::vector<double> & vec);
/*! As above for uint32 vectors, function id "KOR::deserializeVector(unsigned int)". */
void deserializeVector(void ** dataPtr, std::vector<unsigned int> & vec);

/*! Throws the mismatch exception of deserializeVector() when the counted vector
	at the position does not hold expectedCount elements; moves nothing.
*/
void checkVectorCount(const void * dataPtr, std::size_t expectedCount, bool doubleVector);

/*! Reads the element count of the counted vector at the position (position unchanged). */
inline uint32_t peekCount(const void * dataPtr) {
	uint32_t count;
	std::memcpy(&count, dataPtr, sizeof(uint32_t));
	return count;
}

/*! Position just past the counted vector at dataPtr, for elements of the given size. */
inline const void * skipCountedVector(const void * dataPtr, std::size_t elementSize) {
	return static_cast<const char*>(dataPtr) + countedVectorSize(peekCount(dataPtr), elementSize);
}

/*! Reads a counted vector into vec (resized to the stored count) and advances the position.
	The count is not checked: callers validate it first (peekCount(), checkVectorCount()).
*/
template <typename T>
inline void readCountedVector(void ** dataPtr, std::vector<T> & vec) {
	const uint32_t count = read<uint32_t>(dataPtr);
	vec.resize(count);
	readArray(dataPtr, vec.data(), count);
}

/*! Reads the one-byte matrix type code of a binary matrix record and advances the position.
	Throws KOR::Exception "Invalid matrix type in binary data storage." (function id funcId)
	when it differs from the expected code.
*/
void readMatrixTypeCode(void ** dataPtr, uint8_t expected, const char * funcId);

} // namespace BinaryBuffer
} // namespace KORMK

#endif // KORMK_BinaryBufferH
