/*	Sparse matrix in compressed row storage. */
#include "KORMK_SparseMatrixCSR.h"

#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include "KORMK_BinaryBuffer.h"
#include "KORMK_SparseKernels.h"

namespace KORMK {

// Keeps a square sparse matrix as compressed rows, with one value per stored entry, and passes its
// arrays to the free kernels for products, factorisation and substitution. A shape comes from
// resize(), resizeFromEID() or recreate(), and values are then filled through parseFromEID(),
// operator() or data(). ilu() overwrites these values with the factors, so backsolveILU() has to
// follow it, and multiply() gives A b only while the original values are in place. Element access
// goes through storageIndex(), where a result of m_nnz means "not stored". Both binary readers
// build and check a temporary record before they swap it into the members.
static const char * const MSG_INVALID_N_OR_NNZ		= "Invalid input in n or nnz.";
static const char * const MSG_INVALID_N				= "Invalid input in n.";
static const char * const MSG_INVALID_EPR			= "Invalid input in elementsPerRow.";
static const char * const MSG_INVALID_INDICES		= "Invalid input in indices.";
static const char * const MSG_INVALID_DATA			= "Invalid input in data.";
static const char * const MSG_WRONG_SIZE			= "Wrong matrix size! Call 'resizeFromEID' before parsing!";
// %1 and %2 receive the 0-based row and column in operator().
static const char * const MSG_NO_ELEMENT			= "Index out of range. No element at (%1,%2) in sparsity pattern.";
static const char * const MSG_INVALID_DIMENSIONS	= "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
static const char * const MSG_INCONSISTENT			= "Inconsistent binary matrix data.";

static const char * const FUNC_RESIZE			= "[SparseMatrixCSR::resize]";
static const char * const FUNC_RESIZE_FROM_EID	= "[SparseMatrixCSR::resizeFromEID]";
static const char * const FUNC_PARSE_FROM_EID	= "[SparseMatrixCSR::parseFromEID]";
static const char * const FUNC_OPERATOR			= "[SparseMatrixCSR::operator()]";
static const char * const FUNC_DESERIALIZE		= "[SparseMatrixCSR::deserialize]";
static const char * const FUNC_RECREATE			= "[SparseMatrixCSR::recreate]";

namespace {

/*! True when ptr/idx form a compressed pattern of n lines and nnz entries whose
	indices all lie below n; guarantees that the kernels stay inside the arrays.
*/
bool validCompressedPattern(unsigned int n, unsigned int nnz,
							const std::vector<unsigned int> & ptr, const std::vector<unsigned int> & idx)
{
	// Sizes are compared first because ptr[n] below may only be read when ptr holds n + 1 entries.
	if (ptr.size() != static_cast<std::size_t>(n) + 1 || idx.size() != nnz)
		return false;
	if (ptr[0] != 0 || ptr[n] != nnz)
		return false;
	// Correct end pointers are not enough: with n = 2 and nnz = 2, ptr = {0, 3, 2} passes the test
	// above, yet row 0 would run past the last entry. The order of the indices within a line is
	// not tested here.
	for (unsigned int i = 0; i < n; ++i)
		if (ptr[i+1] < ptr[i])
			return false;
	for (unsigned int c : idx)
		if (c >= n)
			return false;
	return true;
}

/*! The five counted arrays of a binary record, read in stored order (counts validated before). */
struct RecordArrays {
	// The order of the reads must match serialize(). Each read advances the caller's position, so
	// it ends just behind jaT.
	explicit RecordArrays(void ** p) {
		BinaryBuffer::readCountedVector(p, values);
		BinaryBuffer::readCountedVector(p, ia);
		BinaryBuffer::readCountedVector(p, ja);
		BinaryBuffer::readCountedVector(p, iaT);
		BinaryBuffer::readCountedVector(p, jaT);
	}
	std::vector<double>			values;
	std::vector<unsigned int>	ia, ja, iaT, jaT;
};

} // namespace


SparseMatrixCSR::SparseMatrixCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
								 const unsigned int * iaT, const unsigned int * jaT)
{
	resize(n, nnz, ia, ja, iaT, jaT);
}


void SparseMatrixCSR::resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
							 const unsigned int * iaT, const unsigned int * jaT)
{
	// Tested before any member changes, so a rejected call leaves the old matrix intact. The
	// contents of the arrays are not examined: the caller guarantees that ia ends with nnz and
	// that columns are ascending and below n.
	if (n == 0 || nnz == 0)
		throw KOR::Exception(MSG_INVALID_N_OR_NNZ, FUNC_RESIZE);
	m_n = n;
	m_nnz = nnz;
	m_data.assign(nnz, 0.0);
	m_ia.assign(ia, ia + n + 1);
	m_ja.assign(ja, ja + nnz);
	if (iaT != nullptr && jaT != nullptr) {
		m_iaT.assign(iaT, iaT + n + 1);
		m_jaT.assign(jaT, jaT + nnz);
		m_transposed = true;
	}
	else {
		m_iaT.clear();
		m_jaT.clear();
		m_transposed = false;
	}
}


// Padding is recognised by a column equal to its predecessor. With n = 2, elementsPerRow = 3 and
// indices {0,1,1, 1,1,1}, row 0 keeps columns 0 and 1 and row 1 keeps column 1, which gives ja =
// {0,1,1}, ia = {0,2,3} and nnz = 3.
void SparseMatrixCSR::resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices) {
	if (n == 0)
		throw KOR::Exception(MSG_INVALID_N, FUNC_RESIZE_FROM_EID);
	if (elementsPerRow == 0)
		throw KOR::Exception(MSG_INVALID_EPR, FUNC_RESIZE_FROM_EID);
	if (indices == nullptr)
		throw KOR::Exception(MSG_INVALID_INDICES, FUNC_RESIZE_FROM_EID);
	m_n = n;
	m_ia.assign(static_cast<std::size_t>(n) + 1, 0);
	m_ja.clear();
	m_iaT.clear();
	m_jaT.clear();
	m_transposed = false;
	for (unsigned int i = 0; i < n; ++i) {
		// Widened before multiplying so that the offset does not wrap at 32 bits for large
		// matrices.
		const unsigned int * row = indices + static_cast<std::size_t>(i)*elementsPerRow;
		// The first entry has no predecessor to compare with and is always kept, so every row has
		// at least one entry.
		m_ja.push_back(row[0]);
		for (unsigned int p = 1; p < elementsPerRow; ++p)
			if (row[p] != row[p-1])
				m_ja.push_back(row[p]);
		m_ia[i+1] = static_cast<unsigned int>(m_ja.size());
	}
	m_nnz = static_cast<unsigned int>(m_ja.size());
	m_data.assign(m_nnz, 0.0);
}


// Walks the rows with the same padding rule as resizeFromEID(), so the n-th kept value lands at
// the n-th stored position. For indices {0,1,1, 1,1,1}, values {4,5,0, 6,0,0} become {4,5,6}. Only
// the number of entries is compared with the shape; equal columns are the caller's duty.
void SparseMatrixCSR::parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices,
								   const double * values)
{
	// The product is formed in 64 bits. Fewer source entries than m_nnz can never fill the matrix,
	// so this is refused before anything is written.
	if (n != m_n || static_cast<uint64_t>(n)*elementsPerRow < m_nnz)
		throw KOR::Exception(MSG_WRONG_SIZE, FUNC_PARSE_FROM_EID);
	if (elementsPerRow == 0)
		throw KOR::Exception(MSG_INVALID_EPR, FUNC_PARSE_FROM_EID);
	if (indices == nullptr)
		throw KOR::Exception(MSG_INVALID_INDICES, FUNC_PARSE_FROM_EID);
	if (values == nullptr)
		throw KOR::Exception(MSG_INVALID_DATA, FUNC_PARSE_FROM_EID);
	unsigned int pos = 0;
	double * target = m_data.data();
	for (unsigned int i = 0; i < n; ++i) {
		const std::size_t offset = static_cast<std::size_t>(i)*elementsPerRow;
		const unsigned int * row = indices + offset;
		const double * v = values + offset;
		for (unsigned int p = 0; p < elementsPerRow; ++p) {
			if (p > 0 && row[p] == row[p-1])
				continue; // padding
			// Keeps the write inside m_data when the source has more real entries than the shape.
			// Values copied up to this point stay overwritten.
			if (pos >= m_nnz)
				throw KOR::Exception(MSG_WRONG_SIZE, FUNC_PARSE_FROM_EID);
			target[pos++] = v[p];
		}
	}
	if (pos != m_nnz)
		throw KOR::Exception(MSG_WRONG_SIZE, FUNC_PARSE_FROM_EID);
}


void SparseMatrixCSR::addIdentity() {
	for (unsigned int i = 0; i < m_n; ++i) {
		for (unsigned int p = m_ia[i]; p < m_ia[i+1]; ++p) {
			if (m_ja[p] == i) {
				m_data[p] += 1.0;
				// A column occurs once per row, so the scan can stop; a row without a diagonal
				// entry is left as it is.
				break;
			}
		}
	}
}


double & SparseMatrixCSR::operator()(unsigned int i, unsigned int j) {
	unsigned int pos = storageIndex(i, j);
	if (pos == m_nnz)
		throw KOR::Exception(KOR::FormatText(MSG_NO_ELEMENT).arg(i).arg(j), FUNC_OPERATOR);
	return m_data[pos];
}


double SparseMatrixCSR::value(unsigned int i, unsigned int j) const {
	unsigned int pos = storageIndex(i, j);
	return pos == m_nnz ? 0.0 : m_data[pos];
}


// Scans the row linearly, so the cost grows with its length. A column outside the matrix is simply
// not found and gives m_nnz, like a row outside it.
unsigned int SparseMatrixCSR::storageIndex(unsigned int i, unsigned int j) const {
	if (i >= m_n)
		return m_nnz;
	for (unsigned int p = m_ia[i]; p < m_ia[i+1]; ++p)
		if (m_ja[p] == j)
			return p;
	return m_nnz;
}


void SparseMatrixCSR::multiply(const double * b, double * res) const {
	multiplyCSR(m_n, m_ia.data(), m_ja.data(), m_data.data(), b, res);
}


int SparseMatrixCSR::ilu() {
	// iluCSR() relies on a structurally symmetric pattern; the column-wise lists remove that need.
	if (m_transposed)
		return iluCSRTransposed(m_n, m_ia.data(), m_ja.data(), m_iaT.data(), m_jaT.data(), m_data.data());
	return iluCSR(m_n, m_ia.data(), m_ja.data(), m_data.data());
}


void SparseMatrixCSR::backsolveILU(double * b) const {
	backsolveILUCSR(m_n, m_ia.data(), m_ja.data(), m_data.data(), b);
}


std::size_t SparseMatrixCSR::serializationSize() const {
	// The 29 fixed bytes are the type code (1), n and nnz (4 each) and the counts of the five
	// vectors (4 each).
	return 29 + 8*m_data.size() + 4*(m_ia.size() + m_ja.size() + m_iaT.size() + m_jaT.size());
}


// The buffer must have room for serializationSize() bytes. Empty iaT and jaT are still written, as
// zero counts, so the record always holds five vectors.
void SparseMatrixCSR::serialize(void ** dataPtr) const {
	BinaryBuffer::write<uint8_t>(dataPtr, MT_CSR);
	BinaryBuffer::write<uint32_t>(dataPtr, m_n);
	BinaryBuffer::write<uint32_t>(dataPtr, m_nnz);
	BinaryBuffer::serializeVector(dataPtr, m_data);
	BinaryBuffer::serializeVector(dataPtr, m_ia);
	BinaryBuffer::serializeVector(dataPtr, m_ja);
	BinaryBuffer::serializeVector(dataPtr, m_iaT);
	BinaryBuffer::serializeVector(dataPtr, m_jaT);
}


void SparseMatrixCSR::deserialize(void ** dataPtr) {
	// Everything is checked on a copy of the position; the matrix changes only
	// once the whole record has been found valid.
	void * p = *dataPtr;
	BinaryBuffer::readMatrixTypeCode(&p, MT_CSR, FUNC_DESERIALIZE);
	uint32_t n = BinaryBuffer::read<uint32_t>(&p);
	uint32_t nnz = BinaryBuffer::read<uint32_t>(&p);
	if (n != m_n || nnz != m_nnz)
		throw KOR::Exception(MSG_INVALID_DIMENSIONS, FUNC_DESERIALIZE);

	// counts must equal the current sizes (same check as KOR::deserializeVector)
	const void * q = p;
	BinaryBuffer::checkVectorCount(q, m_data.size(), true);
	q = BinaryBuffer::skipCountedVector(q, sizeof(double));
	const std::vector<unsigned int> * patternArrays[4] = { &m_ia, &m_ja, &m_iaT, &m_jaT };
	for (const std::vector<unsigned int> * vec : patternArrays) {
		BinaryBuffer::checkVectorCount(q, vec->size(), false);
		q = BinaryBuffer::skipCountedVector(q, sizeof(unsigned int));
	}

	RecordArrays r(&p);
	// Without a column-wise pattern iaT is empty and would fail the n + 1 size test, hence the
	// m_transposed condition.
	if (!validCompressedPattern(n, nnz, r.ia, r.ja) ||
		(m_transposed && !validCompressedPattern(n, nnz, r.iaT, r.jaT)))
	{
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_DESERIALIZE);
	}
	// Swapping hands the old arrays to r, which frees them on return; m_n, m_nnz and m_transposed
	// already agree with the record.
	m_data.swap(r.values);
	m_ia.swap(r.ia);
	m_ja.swap(r.ja);
	m_iaT.swap(r.iaT);
	m_jaT.swap(r.jaT);
	*dataPtr = p;
}


void SparseMatrixCSR::recreate(void ** dataPtr) {
	void * p = *dataPtr;
	BinaryBuffer::readMatrixTypeCode(&p, MT_CSR, FUNC_RECREATE);
	uint32_t n = BinaryBuffer::read<uint32_t>(&p);
	uint32_t nnz = BinaryBuffer::read<uint32_t>(&p);

	// Check every count against n and nnz before reading (or allocating) anything:
	// values nnz, ia n + 1, ja nnz, iaT and jaT both empty or n + 1 and nnz.
	// A count is only used to find the next one after it has been found right.
	const uint64_t rowPtrCount = static_cast<uint64_t>(n) + 1;
	const void * q = p;
	bool consistent = (BinaryBuffer::peekCount(q) == nnz);
	if (consistent) {
		q = BinaryBuffer::skipCountedVector(q, sizeof(double));
		consistent = (BinaryBuffer::peekCount(q) == rowPtrCount);
	}
	if (consistent) {
		q = BinaryBuffer::skipCountedVector(q, sizeof(unsigned int));
		consistent = (BinaryBuffer::peekCount(q) == nnz);
	}
	uint32_t cIaT = 0;
	if (consistent) {
		q = BinaryBuffer::skipCountedVector(q, sizeof(unsigned int));
		cIaT = BinaryBuffer::peekCount(q);
		// The column-wise pattern is either complete or absent, and the count of jaT must follow
		// the same choice below.
		consistent = (cIaT == 0 || cIaT == rowPtrCount);
	}
	if (consistent) {
		q = BinaryBuffer::skipCountedVector(q, sizeof(unsigned int));
		const uint32_t cJaT = BinaryBuffer::peekCount(q);
		consistent = (cIaT == 0) ? (cJaT == 0) : (cJaT == nnz);
	}
	if (!consistent)
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_RECREATE);

	RecordArrays r(&p);
	// The record has no flag for the column-wise pattern, so it is derived from the arrays.
	const bool transposed = !r.iaT.empty() && !r.jaT.empty();
	if (!validCompressedPattern(n, nnz, r.ia, r.ja) ||
		(transposed && !validCompressedPattern(n, nnz, r.iaT, r.jaT)))
	{
		throw KOR::Exception(MSG_INCONSISTENT, FUNC_RECREATE);
	}
	m_n = n;
	m_nnz = nnz;
	m_data.swap(r.values);
	m_ia.swap(r.ia);
	m_ja.swap(r.ja);
	m_iaT.swap(r.iaT);
	m_jaT.swap(r.jaT);
	m_transposed = transposed;
	*dataPtr = p;
}

} // namespace KORMK
