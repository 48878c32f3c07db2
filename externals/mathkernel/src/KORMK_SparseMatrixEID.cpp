/*	Sparse matrix with a fixed number of stored entries per row. */
#include "KORMK_SparseMatrixEID.h"

#include <cstdint>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include "KORMK_BinaryBuffer.h"
#include "KORMK_ILUSolveScheduleEID.h"
#include "KORMK_SparseKernels.h"

namespace KORMK {

// Stores a square sparse matrix as two parallel arrays, m_index and m_data, in which row i
// occupies the slots i*m_elementsPerRow up to the next row's start. resize() or recreate() sets
// the shape, element access fills the values, ilu() replaces them with factors in place, and
// backsolveILU() then solves with those factors. The numerical work is passed to the EID kernels.
// A thread schedule derived from m_index is kept beside the arrays, so code that replaces the
// index array must also drop the schedule.
static const char * const MSG_INVALID_N_OR_EPR		= "Invalid input in n or elementsPerRow.";
static const char * const MSG_INDEX_MINUS_ONE		= "Invalid index array, use of -1 is not allowed (anylonger).";
static const char * const MSG_INDEX_NOT_MONOTONIC	= "Invalid index array, column indices must increase monotonically within each matrix row.";
static const char * const MSG_INDEX_BAD_PADDING		= "Invalid index array, once an invalid (double) column matrix has found, all following column indices must be the same.";
static const char * const MSG_NO_ELEMENT			= "Index out of range. No element at (%1,%2) in sparsity pattern.";
static const char * const MSG_INVALID_DIMENSIONS	= "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
static const char * const MSG_INCONSISTENT			= "Inconsistent binary matrix data.";

static const char * const FUNC_RESIZE		= "[SparseMatrixEID::resize]";
static const char * const FUNC_SET_VALUE	= "[SparseMatrixEID::setValue]";
static const char * const FUNC_DESERIALIZE	= "[SparseMatrixEID::deserialize]";
static const char * const FUNC_RECREATE		= "[SparseMatrixEID::recreate]";

/*! The forbidden index value (all bits set). */
static const unsigned int INVALID_INDEX = 0xFFFFFFFFu;

namespace {

/*! Faults of an EID index array. */
enum IndexFault {
	IF_None,
	IF_MinusOne,
	IF_NotMonotonic,
	IF_BadPadding,
	IF_OutOfRange
};

/*! Checks every row of an index array of n rows with e entries each.
	With checkRange, columns must also lie below n.
*/
IndexFault validateIndexArray(unsigned int n, unsigned int e, const unsigned int * indices, bool checkRange) {
	// With e = 4 the row 2 5 5 5 passes. The row 2 5 5 7 gives IF_BadPadding: the second 5 sets
	// padding, and the larger 7 then follows it. The row 2 5 3 3 gives IF_NotMonotonic at the 3.
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * row = indices + static_cast<std::size_t>(i)*e;
		bool padding = false;
		for (unsigned int p = 0; p < e; ++p) {
			// Tested ahead of the range check, which would otherwise report this value as
			// IF_OutOfRange.
			if (row[p] == INVALID_INDEX)
				return IF_MinusOne;
			if (checkRange && row[p] >= n)
				return IF_OutOfRange;
			if (p == 0)
				continue;
			if (row[p] < row[p-1])
				return IF_NotMonotonic;
			if (row[p] == row[p-1])
				padding = true;
			else if (padding)
				return IF_BadPadding;
		}
	}
	return IF_None;
}

} // namespace


void SparseMatrixEID::resize(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices) {
	if (n == 0 || elementsPerRow == 0)
		throw KOR::Exception(MSG_INVALID_N_OR_EPR, FUNC_RESIZE);
	// Validation comes before the first member is assigned, so a rejected index array leaves the
	// old matrix intact.
	if (indices != nullptr) {
		switch (validateIndexArray(n, elementsPerRow, indices, false)) {
			case IF_MinusOne		: throw KOR::Exception(MSG_INDEX_MINUS_ONE, FUNC_RESIZE);
			case IF_NotMonotonic	: throw KOR::Exception(MSG_INDEX_NOT_MONOTONIC, FUNC_RESIZE);
			case IF_BadPadding		: throw KOR::Exception(MSG_INDEX_BAD_PADDING, FUNC_RESIZE);
			// Reached for IF_None only, since IF_OutOfRange needs checkRange, which is false here.
			default : ;
		}
	}
	const std::size_t size = static_cast<std::size_t>(n)*elementsPerRow;
	m_n = n;
	m_elementsPerRow = elementsPerRow;
	// The schedule was built from the old index array and must not be used with the new one.
	m_iluSchedule.m_schedule.reset();
	m_data.assign(size, 0.0);
	if (indices != nullptr)
		m_index.assign(indices, indices + size);
	else
		m_index.assign(size, 0);
}


void SparseMatrixEID::addIdentity() {
	const unsigned int e = m_elementsPerRow;
	for (unsigned int i = 0; i < m_n; ++i) {
		const std::size_t offset = static_cast<std::size_t>(i)*e;
		for (unsigned int p = 0; p < e; ++p) {
			// Only the first match may be raised, because padding repeats the column and its
			// values must stay 0. For row 1 with columns 0 1 1, just the middle entry gains 1. A
			// row without a diagonal entry is left as it is.
			if (m_index[offset + p] == i) {
				m_data[offset + p] += 1.0;
				break;
			}
		}
	}
}


double & SparseMatrixEID::operator()(unsigned int i, unsigned int j) {
	// A row beyond the matrix skips the scan and ends in the same exception as a column missing
	// from the pattern.
	if (i < m_n) {
		const std::size_t offset = static_cast<std::size_t>(i)*m_elementsPerRow;
		const unsigned int * row = m_index.data() + offset;
		for (unsigned int p = 0; p < m_elementsPerRow; ++p) {
			if (p > 0 && row[p] == row[p-1])
				break; // padding reached
			if (row[p] == j)
				return m_data[offset + p];
		}
	}
	throw KOR::Exception(KOR::FormatText(MSG_NO_ELEMENT).arg(i).arg(j), FUNC_SET_VALUE);
}


// Same scan as operator(), but a position outside the matrix or the pattern reads as 0 instead of
// throwing.
double SparseMatrixEID::value(unsigned int i, unsigned int j) const {
	if (i >= m_n)
		return 0.0;
	const std::size_t offset = static_cast<std::size_t>(i)*m_elementsPerRow;
	const unsigned int * row = m_index.data() + offset;
	for (unsigned int p = 0; p < m_elementsPerRow; ++p) {
		if (p > 0 && row[p] == row[p-1])
			break;
		if (row[p] == j)
			return m_data[offset + p];
	}
	return 0.0;
}


unsigned int SparseMatrixEID::storageIndex(unsigned int i, unsigned int j) const {
	const unsigned int size = static_cast<unsigned int>(m_index.size());
	if (i >= m_n)
		return size;
	const unsigned int offset = i*m_elementsPerRow;
	// No padding test is needed, because the first match comes before its repeats. With n = 3, e =
	// 4 and row 1 holding 0 1 2 2, the position of (1,2) is 4 + 2 = 6, while an absent column
	// gives 12.
	for (unsigned int p = 0; p < m_elementsPerRow; ++p)
		if (m_index[offset + p] == j)
			return offset + p;
	return size;
}


void SparseMatrixEID::multiply(const double * b, double * res) const {
	multiplyEID(m_n, m_elementsPerRow, m_index.data(), m_data.data(), b, res);
}


SparseMatrixEID::ScheduleHolder::ScheduleHolder() = default;
// Copies nothing, so a copied matrix substitutes serially until its own ilu() builds a schedule.
SparseMatrixEID::ScheduleHolder::ScheduleHolder(const ScheduleHolder &) {}
SparseMatrixEID::ScheduleHolder & SparseMatrixEID::ScheduleHolder::operator=(const ScheduleHolder &) {
	// The assigned matrix receives another index array, which the schedule held so far does not
	// describe.
	m_schedule.reset();
	return *this;
}
// Defined here because the header only forward-declares ILUSolveScheduleEID, and unique_ptr needs
// the complete type to delete it.
SparseMatrixEID::ScheduleHolder::~ScheduleHolder() = default;


int SparseMatrixEID::ilu() {
	// the schedule follows the thread count of the calling thread
	const int threads = omp_in_parallel() ? 1 : omp_get_max_threads();
	// Small matrices, a single available thread and calls from inside a parallel region do without
	// a schedule, and backsolveILU() then takes the serial path.
	if (m_n < ILUSolveScheduleEID::MIN_ROWS || threads < 2)
		m_iluSchedule.m_schedule.reset();
	else {
		const ILUSolveScheduleEID * s = m_iluSchedule.m_schedule.get();
		// The schedule depends on the pattern and thread count, not on the values, so repeated
		// factorisations with both unchanged reuse it.
		if (s == nullptr || s->requestedThreads() != threads)
			m_iluSchedule.m_schedule.reset(new ILUSolveScheduleEID(m_n, m_elementsPerRow, m_index.data(), threads));
	}
	// Overwrites m_data with the factors; the original values must be set again before another
	// factorisation.
	return iluEID(m_n, m_elementsPerRow, m_index.data(), m_data.data());
}


void SparseMatrixEID::backsolveILU(double * b) const {
	// a schedule made for more threads than the caller now has (the team shrank on a busy
	// machine) is left alone until the next factorisation makes one for the new count
	ILUSolveScheduleEID * s = m_iluSchedule.m_schedule.get();
	// A schedule requested for 4 threads is still used when 8 are available, but one requested for
	// 8 is passed over when only 4 are, and the serial kernel gives the same result.
	if (s != nullptr && s->threads() > 1 && !omp_in_parallel() && s->requestedThreads() <= omp_get_max_threads())
		s->backsolve(m_index.data(), m_data.data(), b);
	else
		backsolveILUEID(m_n, m_elementsPerRow, m_index.data(), m_data.data(), b);
}


std::size_t SparseMatrixEID::serializationSize() const {
	// The 17 bytes are 1 for the type code, 8 for the two dimensions and 8 for the two vector
	// counts. With n = 3 and e = 4 the total is 17 + 96 + 48 = 161.
	return 17 + 8*m_data.size() + 4*m_index.size();
}


// The order of the fields is the format that deserialize() and recreate() read back. Factors left
// by ilu() are stored as the values, but the schedule is not.
void SparseMatrixEID::serialize(void ** dataPtr) const {
	BinaryBuffer::write<uint8_t>(dataPtr, MT_EID);
	BinaryBuffer::write<uint32_t>(dataPtr, m_n);
	BinaryBuffer::write<uint32_t>(dataPtr, m_elementsPerRow);
	BinaryBuffer::serializeVector(dataPtr, m_data);
	BinaryBuffer::serializeVector(dataPtr, m_index);
}


void SparseMatrixEID::deserialize(void ** dataPtr) {
	// checked on a copy of the position; the matrix changes only when all is valid
	void * p = *dataPtr;
	BinaryBuffer::readMatrixTypeCode(&p, MT_EID, FUNC_DESERIALIZE);
	uint32_t n = BinaryBuffer::read<uint32_t>(&p);
	uint32_t e = BinaryBuffer::read<uint32_t>(&p);
	// The target must already have the stored shape; recreate() is the one that takes its shape
	// from the buffer.
	if (n != m_n || e != m_elementsPerRow)
		throw KOR::Exception(MSG_INVALID_DIMENSIONS, FUNC_DESERIALIZE);
	// q looks ahead to check both counts while p stays at the first vector, from where the actual
	// reading starts.
	const void * q = p;
	BinaryBuffer::checkVectorCount(q, m_data.size(), true);
	q = BinaryBuffer::skipCountedVector(q, sizeof(double));
	BinaryBuffer::checkVectorCount(q, m_index.size(), false);

	std::vector<double> values;
	std::vector<unsigned int> index;
	BinaryBuffer::readCountedVector(&p, values);
	BinaryBuffer::readCountedVector(&p, index);
	if (validateIndexArray(n, e, index.data(), true) != IF_None)
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_DESERIALIZE);
	// From here on nothing can throw, so the matrix and the caller's position change together or
	// not at all.
	m_data.swap(values);
	m_index.swap(index);
	// Equal dimensions do not imply an equal pattern, so the schedule goes even though the shape
	// is the same.
	m_iluSchedule.m_schedule.reset();
	*dataPtr = p;
}


void SparseMatrixEID::recreate(void ** dataPtr) {
	void * p = *dataPtr;
	BinaryBuffer::readMatrixTypeCode(&p, MT_EID, FUNC_RECREATE);
	uint32_t n = BinaryBuffer::read<uint32_t>(&p);
	uint32_t e = BinaryBuffer::read<uint32_t>(&p);
	// both arrays must hold n * elementsPerRow entries; checked before reading
	const uint64_t size = static_cast<uint64_t>(n)*e;
	const void * q = p;
	// The expected size is a 64-bit product: 65536 rows of 65536 entries would wrap to 0 in 32
	// bits and match an empty vector.
	bool consistent = (BinaryBuffer::peekCount(q) == size);
	if (consistent) {
		// The second count is looked up only after the first has proved right, because its
		// position depends on the length of the first vector.
		q = BinaryBuffer::skipCountedVector(q, sizeof(double));
		consistent = (BinaryBuffer::peekCount(q) == size);
	}
	if (!consistent)
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_RECREATE);

	std::vector<double> values;
	std::vector<unsigned int> index;
	BinaryBuffer::readCountedVector(&p, values);
	BinaryBuffer::readCountedVector(&p, index);
	if (validateIndexArray(n, e, index.data(), true) != IF_None)
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_RECREATE);
	m_n = n;
	m_elementsPerRow = e;
	m_data.swap(values);
	m_index.swap(index);
	m_iluSchedule.m_schedule.reset();
	*dataPtr = p;
}

} // namespace KORMK
