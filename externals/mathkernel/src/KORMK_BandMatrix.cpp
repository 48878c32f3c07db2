/*	Band matrix with LU factorisation and partial pivoting. */
#include "KORMK_BandMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include "KORMK_BinaryBuffer.h"

static const char * const MSG_EMPTY				= "Matrix is empty.";
static const char * const MSG_PIVOT_SIZE		= "Mismatching sizes of matrix (n = %1) and pivots vector (size = %2).";
static const char * const MSG_INVALID_DIMENSIONS = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
static const char * const MSG_INCONSISTENT		= "Inconsistent binary matrix data.";

static const char * const FUNC_LU			= "[BandMatrix::lu]";
static const char * const FUNC_DESERIALIZE	= "[BandMatrix::deserialize]";

/*! Type code of band matrix data. */
static const uint8_t BAND_TYPE_CODE = 2;

using namespace KORMK;

BandMatrix::BandMatrix(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu) {
	resize(n, mu, ml, smu);
}


// The column pointers are deliberately absent from the initialiser list. Copied as they are, they
// would still point into the storage of the other matrix.
BandMatrix::BandMatrix(const BandMatrix & other) :
	m_n(other.m_n), m_mu(other.m_mu), m_ml(other.m_ml), m_smu(other.m_smu), m_ldim(other.m_ldim),
	m_data(other.m_data), m_pivots(other.m_pivots)
{
	updateColumnPointers();
}


BandMatrix & BandMatrix::operator=(const BandMatrix & other) {
	if (this != &other) {
		m_n = other.m_n;
		m_mu = other.m_mu;
		m_ml = other.m_ml;
		m_smu = other.m_smu;
		m_ldim = other.m_ldim;
		m_data = other.m_data;
		m_pivots = other.m_pivots;
		updateColumnPointers();
	}
	return *this;
}


void BandMatrix::resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu) {
	m_n = n;
	m_mu = mu;
	m_ml = ml;
	m_smu = smu;
	m_ldim = smu + ml + 1;
	// Kept values stay at their linear position, not at their element. When ldim grows from 3 to
	// 4, the value at position 4 moves from offset 1 to offset 0 of column 1, so refill the matrix
	// after a change of shape.
	m_data.resize(static_cast<std::size_t>(n)*m_ldim, 0.0);
	m_pivots.resize(n, 0);
	// Has to follow the resize of m_data, which may move the storage.
	updateColumnPointers();
}


void BandMatrix::updateColumnPointers() {
	m_colPtr.resize(m_n);
	for (unsigned int j = 0; j < m_n; ++j)
		m_colPtr[j] = m_data.data() + static_cast<std::size_t>(j)*m_ldim;
}


double BandMatrix::value(unsigned int i, unsigned int j) const {
	if (i >= m_n || j >= m_n)
		return 0.0;
	// Written as sums because the unsigned difference j - smu would wrap around for small j.
	if (i + m_smu < j || i > j + m_ml)
		return 0.0;
	return (*this)(i, j);
}


void BandMatrix::setZero() {
	std::fill(m_data.begin(), m_data.end(), 0.0);
}


// Eliminates column by column and overwrites the matrix with U and the negated multipliers of L. A
// zero pivot ends the work at once, which leaves the matrix partly factored and the later pivots
// unset; refill it before another attempt.
int BandMatrix::lu() {
	if (m_n == 0)
		throw KOR::Exception(MSG_EMPTY, FUNC_LU);
	if (m_pivots.size() != m_n)
		throw KOR::Exception(KOR::FormatText(MSG_PIVOT_SIZE).arg(m_n).arg(m_pivots.size()), FUNC_LU);

	const unsigned int n = m_n;
	const unsigned int smu = m_smu;
	const unsigned int ml = m_ml;
	double * const a = m_data.data();
	const std::size_t ldim = m_ldim;

	// clear the rows that take the fill-in of the row exchanges
	if (smu > m_mu) {
		// With mu = 1, ml = 1 and smu = 2 this is one row, holding the elements (j-2, j). Values
		// left there by an earlier factorisation would otherwise be taken for matrix entries.
		const unsigned int fillRows = smu - m_mu;
		for (unsigned int j = 0; j < n; ++j)
			std::fill(a + j*ldim, a + j*ldim + fillRows, 0.0);
	}

	for (unsigned int k = 0; k + 1 < n; ++k) {
		// column k: diagonal at colK[0], row i at colK[i - k]
		double * colK = a + k*ldim + smu;
		const unsigned int r = std::min(n - 1, k + ml);
		const unsigned int rows = r - k; // entries below the diagonal

		// pivot: largest magnitude, the upper row on ties
		unsigned int l = k;
		double maxAbs = std::fabs(colK[0]);
		for (unsigned int i = 1; i <= rows; ++i) {
			const double v = std::fabs(colK[i]);
			if (v > maxAbs) {
				maxAbs = v;
				l = k + i;
			}
		}
		m_pivots[k] = l;
		const unsigned int lo = l - k;
		// Checked before the division below. The column number returned counts from 1, because 0
		// means success.
		if (colK[lo] == 0.0)
			return static_cast<int>(k + 1);
		if (lo != 0)
			std::swap(colK[lo], colK[0]);

		// multipliers
		const double mult = -1.0/colK[0];
		// Multipliers are stored with a negative sign, so the updates here and in backsolve() add:
		// a pivot of 2 above an entry of 1 stores -0.5.
		for (unsigned int i = 1; i <= rows; ++i)
			if (colK[i] != 0.0)
				colK[i] *= mult;

		// update the columns right of k within the stored upper band
		const unsigned int lastCol = std::min(k + smu, n - 1);
		// An exchange can pull up row k + ml, whose entries reach column k + ml + mu. Therefore
		// smu must cover mu + ml, or the matrix edge, for no fill-in to be lost.
		for (unsigned int j = k + 1; j <= lastCol; ++j) {
			// row k of column j, row i at colJ[i - k]
			double * colJ = a + j*ldim + smu + k - j;
			// Only columns right of k are exchanged; the multipliers stored further left keep
			// their rows. backsolve() relies on this when it applies each exchange just before the
			// matching elimination step.
			if (lo != 0)
				std::swap(colJ[lo], colJ[0]);
			const double akj = colJ[0];
			if (akj != 0.0 && rows > 0) {
				for (unsigned int i = 1; i <= rows; ++i)
					colJ[i] += akj*colK[i];
			}
		}
	}
	m_pivots[n - 1] = n - 1;
	// The last column has no rows below it to choose from. Its code 2n cannot be confused with the
	// others, which end at n - 1: for n = 3 the failures are 1, 2 and 6.
	if (a[(n - 1)*ldim + smu] == 0.0)
		return static_cast<int>(2*n);
	return 0;
}


void BandMatrix::backsolve(double * b) const {
	const unsigned int n = m_n;
	if (n == 0)
		return;
	const unsigned int smu = m_smu;
	const unsigned int ml = m_ml;
	const double * const a = m_data.data();
	const std::size_t ldim = m_ldim;

	// forward: row exchanges and multipliers of L
	for (unsigned int k = 0; k + 1 < n; ++k) {
		// Exchange and elimination must alternate step by step as in lu(); applying all exchanges
		// first would pair the multipliers with the wrong rows.
		const unsigned int l = m_pivots[k];
		if (l != k)
			std::swap(b[k], b[l]);
		const double bk = b[k];
		if (bk == 0.0)
			continue;
		const double * colK = a + k*ldim + smu;
		const unsigned int rows = std::min(n - 1, k + ml) - k;
		for (unsigned int i = 1; i <= rows; ++i)
			b[k + i] += bk*colK[i];
	}
	// backward with U
	for (unsigned int k = n; k-- > 0; ) {
		const double * colK = a + k*ldim + smu; // row i at colK[i - k]
		// Divides by the diagonal of U, so lu() must have returned 0 before.
		b[k] /= colK[0];
		const double bk = b[k];
		const unsigned int first = (k > smu) ? k - smu : 0;
		// The offset is negative for rows above the diagonal, hence the signed arithmetic.
		for (unsigned int i = first; i < k; ++i)
			b[i] -= bk*colK[static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(k)];
	}
}


std::size_t BandMatrix::serializationSize() const {
	// 17 is the type byte plus four int32 sizes. For n = 3 and ldim = 4 the total is 17 + 96 + 12
	// = 125 bytes.
	return 17 + 8*static_cast<std::size_t>(m_n)*m_ldim + 4*static_cast<std::size_t>(m_n);
}


void BandMatrix::serialize(void ** dataPtr) const {
	BinaryBuffer::write<uint8_t>(dataPtr, BAND_TYPE_CODE);
	BinaryBuffer::write<int32_t>(dataPtr, static_cast<int32_t>(m_n));
	BinaryBuffer::write<int32_t>(dataPtr, static_cast<int32_t>(m_mu));
	BinaryBuffer::write<int32_t>(dataPtr, static_cast<int32_t>(m_ml));
	BinaryBuffer::write<int32_t>(dataPtr, static_cast<int32_t>(m_smu));
	BinaryBuffer::writeArray(dataPtr, m_data.data(), static_cast<std::size_t>(m_n)*m_ldim);
	BinaryBuffer::writeArray(dataPtr, m_pivots.data(), m_n);
}


void BandMatrix::deserialize(void ** dataPtr) {
	// Works on a copy of the position, which is handed back only after everything has been read.
	void * p = *dataPtr;
	BinaryBuffer::readMatrixTypeCode(&p, BAND_TYPE_CODE, FUNC_DESERIALIZE);
	const int32_t n = BinaryBuffer::read<int32_t>(&p);
	const int32_t mu = BinaryBuffer::read<int32_t>(&p);
	const int32_t ml = BinaryBuffer::read<int32_t>(&p);
	const int32_t smu = BinaryBuffer::read<int32_t>(&p);
	if (n != static_cast<int32_t>(m_n) || mu != static_cast<int32_t>(m_mu) ||
		ml != static_cast<int32_t>(m_ml) || smu != static_cast<int32_t>(m_smu))
	{
		throw KOR::Exception(MSG_INVALID_DIMENSIONS, FUNC_DESERIALIZE);
	}
	// pivots index the right-hand side in backsolve(): each must lie below n
	const std::size_t valueCount = static_cast<std::size_t>(m_n)*m_ldim;
	// Looks ahead past the values to check the pivots before anything is copied. memcpy is used
	// because the buffer is not aligned.
	const char * pivotData = static_cast<const char*>(p) + valueCount*sizeof(double);
	for (unsigned int k = 0; k < m_n; ++k) {
		uint32_t piv;
		std::memcpy(&piv, pivotData + k*sizeof(uint32_t), sizeof(uint32_t));
		if (piv >= m_n)
			throw KOR::Exception(MSG_INCONSISTENT, FUNC_DESERIALIZE);
	}
	BinaryBuffer::readArray(&p, m_data.data(), valueCount);
	BinaryBuffer::readArray(&p, m_pivots.data(), m_n);
	*dataPtr = p;
}
