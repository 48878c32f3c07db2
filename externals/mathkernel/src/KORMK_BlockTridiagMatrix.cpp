/*	Block-tridiagonal matrix with extra blocks in its first and last rows. */
#include "KORMK_BlockTridiagMatrix.h"

#include <algorithm>

#include "KORMK_BlockTridiagKernels.h"
#include "KORMK_DenseKernels.h"

namespace KORMK {

// The pointer table is not copied, since the other matrix's pointers lead into its own values; it
// is built afresh for the new storage.
BlockTridiagMatrix::BlockTridiagMatrix(const BlockTridiagMatrix & other) :
	m_n(other.m_n), m_m(other.m_m), m_m2(other.m_m2), m_data(other.m_data), m_pivots(other.m_pivots)
{
	updateBlockPointers();
}


BlockTridiagMatrix & BlockTridiagMatrix::operator=(const BlockTridiagMatrix & other) {
	if (this == &other)
		return *this;
	// Equal sizes keep the storage of m_data, so the block pointers stay valid; the other branch
	// may move the storage and must rebuild them.
	if (m_n == other.m_n && m_m == other.m_m && m_pivots.size() == other.m_pivots.size()) {
		std::copy(other.m_data.begin(), other.m_data.end(), m_data.begin());
		std::copy(other.m_pivots.begin(), other.m_pivots.end(), m_pivots.begin());
	}
	else {
		m_n = other.m_n;
		m_m = other.m_m;
		m_m2 = other.m_m2;
		m_data = other.m_data;
		m_pivots = other.m_pivots;
		updateBlockPointers();
	}
	return *this;
}


void BlockTridiagMatrix::resize(unsigned int n, unsigned int m, bool withPivoting) {
	m_n = n;
	m_m = m;
	m_m2 = m*m;
	m_data.assign(3*static_cast<std::size_t>(n)*m_m2, 0.0);
	if (withPivoting)
		m_pivots.assign(static_cast<std::size_t>(n)*m, 0);
	else
		m_pivots.clear();
	updateBlockPointers();
}


// Must run whenever the storage of m_data may have moved. Blocks lie m*m values apart: for n = 5
// and m = 2, D(1) is table entry 6 and starts at value 24.
void BlockTridiagMatrix::updateBlockPointers() {
	m_blocks.resize(3*static_cast<std::size_t>(m_n));
	for (std::size_t b = 0; b < m_blocks.size(); ++b)
		m_blocks[b] = m_data.data() + b*m_m2;
}


int BlockTridiagMatrix::lu() {
	if (m_n < 4)
		return -1;
	// With m = 1 each block is one value, so the first pointer of each group serves as a plain
	// array of n values.
	if (m_m == 1)
		return tridiagFactor(m_n, m_blocks[0], m_blocks[m_n], m_blocks[2*m_n]);
	if (m_pivots.empty())
		return btridiagFactor(m_n, m_m, m_blocks.data());
	return btridiagFactorPivot(m_n, m_m, m_blocks.data(), m_pivots.data());
}


// Chooses by the same tests as lu(), so the pivot array must not be emptied or filled between the
// two calls.
void BlockTridiagMatrix::backsolve(double * b) const {
	if (m_n < 4)
		return;
	if (m_m == 1)
		tridiagSolve(m_n, m_blocks[0], m_blocks[m_n], m_blocks[2*m_n], b);
	else if (m_pivots.empty())
		btridiagSolve(m_n, m_m, m_blocks.data(), b);
	else
		btridiagSolvePivot(m_n, m_m, m_blocks.data(), m_pivots.data(), b);
}


// Works on the matrix values themselves, so it must run before lu() overwrites them with factors;
// n below 4 is allowed here.
void BlockTridiagMatrix::multiply(const double * x, double * y) const {
	const unsigned int n = m_n;
	const unsigned int m = m_m;
	if (n == 0)
		return;
	if (m == 1) {
		tridiagMultiply(n, m_blocks[0], m_blocks[n], m_blocks[2*n], x, y);
		return;
	}
	denseMatVec(m, D(0), x, y);
	if (n == 1)
		return;
	denseAddMatVec(m, U(0), x + m, y);
	for (unsigned int i = 1; i + 1 < n; ++i) {
		double * yi = y + i*m;
		denseMatVec(m, L(i), x + (i-1)*m, yi);
		denseAddMatVec(m, D(i), x + i*m, yi);
		denseAddMatVec(m, U(i), x + (i+1)*m, yi);
	}
	double * yl = y + (n-1)*m;
	denseMatVec(m, L(n-1), x + (n-2)*m, yl);
	denseAddMatVec(m, D(n-1), x + (n-1)*m, yl);
}

} // namespace KORMK
