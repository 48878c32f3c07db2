/*	Binary buffer helpers of the math kernel: counted vectors. */
#include "KORMK_BinaryBuffer.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace KORMK {
namespace BinaryBuffer {

static const char * const MSG_INVALID_VECTOR_SIZE = "Invalid vector size %1, expected %2.";
static const char * const MSG_INVALID_TYPE = "Invalid matrix type in binary data storage.";
static const char * const FUNC_ID_DOUBLE = "KOR::deserializeVector(double)";
static const char * const FUNC_ID_UINT   = "KOR::deserializeVector(unsigned int)";


// The element count must fit into 32 bits. The buffer needs countedVectorSize() bytes, for example
// 4 + 3*8 = 28 for three doubles.
void serializeVector(void ** dataPtr, const std::vector<double> & vec) {
	write<uint32_t>(dataPtr, static_cast<uint32_t>(vec.size()));
	writeArray(dataPtr, vec.data(), vec.size());
}


void serializeVector(void ** dataPtr, const std::vector<unsigned int> & vec) {
	write<uint32_t>(dataPtr, static_cast<uint32_t>(vec.size()));
	writeArray(dataPtr, vec.data(), vec.size());
}


// The position has already moved past the code when this throws, so a caller that must keep its
// position passes a copy, as BandMatrix::deserialize() does.
void readMatrixTypeCode(void ** dataPtr, uint8_t expected, const char * funcId) {
	if (read<uint8_t>(dataPtr) != expected)
		throw KOR::Exception(MSG_INVALID_TYPE, funcId);
}


void checkVectorCount(const void * dataPtr, std::size_t expectedCount, bool doubleVector) {
	// Peeking keeps the position on the count, so a failed check leaves the caller's state
	// untouched.
	uint32_t count = peekCount(dataPtr);
	if (count != expectedCount)
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_VECTOR_SIZE).arg(static_cast<unsigned int>(count))
							 .arg(expectedCount), doubleVector ? FUNC_ID_DOUBLE : FUNC_ID_UINT);
}


// The current size of vec is the expected count, so the caller has to size it beforehand.
void deserializeVector(void ** dataPtr, std::vector<double> & vec) {
	checkVectorCount(*dataPtr, vec.size(), true);
	// The count is already verified; this read only steps over it.
	read<uint32_t>(dataPtr);
	readArray(dataPtr, vec.data(), vec.size());
}


void deserializeVector(void ** dataPtr, std::vector<unsigned int> & vec) {
	checkVectorCount(*dataPtr, vec.size(), false);
	read<uint32_t>(dataPtr);
	readArray(dataPtr, vec.data(), vec.size());
}

} // namespace BinaryBuffer
} // namespace KORMK
