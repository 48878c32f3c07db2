/*	ILU(0) of an EID matrix in a block order with separators. */
#include "KORMK_BlockILUEID.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <omp.h>

#include "KORMK_SparseKernels.h"

namespace KORMK {

namespace {

const unsigned int NO_SOURCE = std::numeric_limits<unsigned int>::max();

} // namespace


BlockILUEID::BlockILUEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
						 const unsigned int * lineOfRow, unsigned int maxBlocks, unsigned int minBlockRows) :
	m_n(n),
	m_elementsPerRow(elementsPerRow)
{
	const unsigned int e = elementsPerRow;
	if (n == 0 || e == 0 || maxBlocks < 2 || n < 2*std::max(1u, minBlockRows) || !structurallySymmetricEID(n, e, index))
		return;
	// rows per line; the lines must be numbered 0 ... L-1
	const unsigned int L = *std::max_element(lineOfRow, lineOfRow + n) + 1;
	if (L > n)
		return;
	std::vector<unsigned int> rowsBefore(L + 1, 0); // rows on the lines before line l
	for (unsigned int i = 0; i < n; ++i)
		++rowsBefore[lineOfRow[i] + 1];
	for (unsigned int l = 0; l < L; ++l)
		rowsBefore[l+1] += rowsBefore[l];

	// separator k: the line whose rows begin nearest to k n / maxBlocks, each block between two
	// separators at least minBlockRows rows
	std::vector<unsigned int> separators;
	unsigned int blockBegin = 0;
	for (unsigned int k = 1; k < maxBlocks; ++k) {
		const unsigned long long target = static_cast<unsigned long long>(n)*k/maxBlocks;
		unsigned int l = static_cast<unsigned int>(std::lower_bound(rowsBefore.begin(), rowsBefore.begin() + L, target)
												   - rowsBefore.begin());
		if (l == L || (l > 0 && target - rowsBefore[l-1] < rowsBefore[l] - target))
			--l;
		if (rowsBefore[l] < blockBegin + minBlockRows || rowsBefore[l+1] + minBlockRows > n)
			continue;
		if (rowsBefore[l+1] == rowsBefore[l] || (!separators.empty() && l <= separators.back() + 1))
			continue;
		separators.push_back(l);
		blockBegin = rowsBefore[l+1];
	}
	if (separators.empty())
		return;
	const unsigned int B = static_cast<unsigned int>(separators.size()) + 1;

	// part of every line and row: blocks 0 ... B-1, separators B ... 2B-2
	std::vector<unsigned int> partOfLine(L);
	for (unsigned int l = 0, k = 0; l < L; ++l) {
		if (k + 1 < B && l == separators[k]) {
			partOfLine[l] = B + k;
			++k;
		}
		else
			partOfLine[l] = k;
	}
	std::vector<unsigned int> part(n);
	for (unsigned int i = 0; i < n; ++i)
		part[i] = partOfLine[lineOfRow[i]];
	// every coupling must stay within a part or join a block to a separator next to it
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int p = 0; p < e; ++p) {
			const unsigned int pi = part[i];
			const unsigned int pc = part[index[static_cast<std::size_t>(i)*e + p]];
			if (pi == pc)
				continue;
			const unsigned int block = pi < B ? pi : pc;
			const unsigned int sep = pi < B ? pc : pi;
			if (block >= B || sep < B || (sep - B != block && sep - B + 1 != block))
				return; // the lines do not separate the blocks: no usable order
		}

	// the new order: the blocks, then the separators, each in its original order
	m_partStart.assign(2*B, 0);
	std::vector<unsigned int> count(2*B - 1, 0);
	for (unsigned int i = 0; i < n; ++i)
		++count[part[i]];
	for (unsigned int q = 0; q + 1 < 2*B; ++q)
		m_partStart[q+1] = m_partStart[q] + count[q];
	m_order.resize(n);
	m_position.resize(n);
	std::vector<unsigned int> & position = m_position;
	{
		std::vector<unsigned int> next(m_partStart.begin(), m_partStart.end() - 1);
		for (unsigned int i = 0; i < n; ++i) {
			position[i] = next[part[i]]++;
			m_order[position[i]] = i;
		}
	}

	// the pattern in the new order, columns ascending, padded by repeating the last
	const std::size_t size = static_cast<std::size_t>(n)*e;
	m_index.resize(size);
	m_source.assign(size, NO_SOURCE);
	m_diagonal.assign(n, NO_SOURCE);
	std::vector<std::pair<unsigned int, unsigned int> > row;
	row.reserve(e);
	for (unsigned int r = 0; r < n; ++r) {
		const unsigned int i = m_order[r];
		const std::size_t src = static_cast<std::size_t>(i)*e;
		row.clear();
		for (unsigned int p = 0; p < e; ++p) {
			if (p > 0 && index[src + p] == index[src + p - 1])
				break; // padding
			row.emplace_back(position[index[src + p]], static_cast<unsigned int>(src + p));
		}
		std::sort(row.begin(), row.end());
		const std::size_t dst = static_cast<std::size_t>(r)*e;
		for (unsigned int p = 0; p < row.size(); ++p) {
			m_index[dst + p] = row[p].first;
			m_source[dst + p] = row[p].second;
			if (row[p].first == r)
				m_diagonal[r] = static_cast<unsigned int>(dst + p);
		}
		for (unsigned int p = static_cast<unsigned int>(row.size()); p < e; ++p)
			m_index[dst + p] = m_index[dst + p - 1];
	}
	m_originalIndex.resize(size);
	for (std::size_t p = 0; p < size; ++p)
		m_originalIndex[p] = m_order[m_index[p]];
	m_values.assign(size, 0.0);
	m_work.assign(n, 0.0);
	m_partResult.assign(2*B - 1, 0);
	m_blocks = B;
}


template <typename F>
void BlockILUEID::forParts(FasterOfTwo & choice, unsigned int first, unsigned int last, F f) {
	const int a = static_cast<int>(first);
	const int b = static_cast<int>(last);
	if (omp_get_max_threads() < 2 || omp_in_parallel()) {
		for (int q = a; q < b; ++q)
			f(static_cast<unsigned int>(q));
		return;
	}
	// both ways give the same bits; the measured times decide
	const int way = choice.choose();
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	#pragma omp parallel for schedule(static) if(way == 1)
	for (int q = a; q < b; ++q)
		f(static_cast<unsigned int>(q));
	choice.record(way, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}


double BlockILUEID::separatorCoupling(const double * originalValues, unsigned int unknownsPerElement) const {
	const unsigned int e = m_elementsPerRow;
	const unsigned int u = std::max(1u, unknownsPerElement);
	const unsigned int firstSeparatorRow = m_partStart[m_blocks];
	double sum = 0;
	for (unsigned int r = firstSeparatorRow; r < m_n; ++r) {
		if (m_diagonal[r] == NO_SOURCE)
			continue;
		const double d = std::fabs(originalValues[m_source[m_diagonal[r]]]);
		if (!(d > 0))
			continue;
		const unsigned int unknown = m_order[r] % u;
		const std::size_t row = static_cast<std::size_t>(r)*e;
		double off = 0;
		for (unsigned int p = 0; p < e; ++p) {
			const unsigned int c = m_index[row + p];
			if (m_source[row + p] != NO_SOURCE && c < firstSeparatorRow && m_order[c] % u == unknown)
				off += std::fabs(originalValues[m_source[row + p]]);
		}
		sum += off/d;
	}
	return sum;
}


void BlockILUEID::assignIdentityMinus(double gamma, const double * originalValues) {
	const std::size_t size = m_values.size();
	const double minusGamma = -gamma;
	for (std::size_t p = 0; p < size; ++p) {
		const unsigned int s = m_source[p];
		m_values[p] = s == NO_SOURCE ? 0.0 : minusGamma*originalValues[s];
	}
	for (unsigned int r = 0; r < m_n; ++r)
		if (m_diagonal[r] != NO_SOURCE)
			m_values[m_diagonal[r]] += 1.0;
}


int BlockILUEID::factorize() {
	const unsigned int B = m_blocks;
	auto factorizePart = [this](unsigned int q) {
		m_partResult[q] = iluEIDRowsByRow(m_partStart[q], m_partStart[q+1], m_elementsPerRow, m_index.data(),
										  m_values.data());
	};
	forParts(m_factorChoice, 0, B, factorizePart);
	for (unsigned int q = 0; q < B; ++q)
		if (m_partResult[q] != 0)
			return static_cast<int>(m_order[m_partResult[q] - 1]) + 1;
	// the separators need the finished blocks on both sides
	forParts(m_factorChoice, B, 2*B - 1, factorizePart);
	for (unsigned int q = B; q < 2*B - 1; ++q)
		if (m_partResult[q] != 0)
			return static_cast<int>(m_order[m_partResult[q] - 1]) + 1;
	return 0;
}


void BlockILUEID::forwardInPlace(unsigned int first, unsigned int last, double * b) const {
	// forwardILUEIDRows() on the new order, with b in the original order
	const unsigned int e = m_elementsPerRow;
	for (unsigned int k = first; k < last; ++k) {
		const std::size_t row = static_cast<std::size_t>(k)*e;
		const unsigned int * col = m_index.data() + row;
		const unsigned int * original = m_originalIndex.data() + row;
		const double * v = m_values.data() + row;
		const unsigned int i = m_order[k];
		double s = b[i];
		unsigned int p = 0;
		for (; p < e && col[p] < k; ++p)
			s -= v[p]*b[original[p]];
		b[i] = (p < e) ? s/v[p] : s;
	}
}


void BlockILUEID::backwardInPlace(unsigned int first, unsigned int last, double * b) const {
	// backwardILUEIDRows() on the new order, with b in the original order
	const unsigned int e = m_elementsPerRow;
	for (unsigned int k = last; k-- > first; ) {
		const std::size_t row = static_cast<std::size_t>(k)*e;
		const unsigned int * col = m_index.data() + row;
		const unsigned int * original = m_originalIndex.data() + row;
		const double * v = m_values.data() + row;
		const unsigned int i = m_order[k];
		double s = b[i];
		for (unsigned int p = 0; p < e; ++p)
			if (col[p] > k)
				s -= v[p]*b[original[p]];
		b[i] = s;
	}
}


void BlockILUEID::backsolve(double * b) {
	solve(b, b);
}


void BlockILUEID::solve(const double * r, double * z) {
	if (omp_get_max_threads() < 2 || omp_in_parallel()) {
		solveInPlace(r, z);
		return;
	}
	// both ways give the same bits; the measured times decide
	const int way = m_solveChoice.choose();
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	if (way == 1)
		solveOnTeam(r, z);
	else
		solveInPlace(r, z);
	m_solveChoice.record(way, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}


void BlockILUEID::solveInPlace(const double * r, double * z) const {
	// on the vector in the original order, without gathering and scattering
	const unsigned int B = m_blocks;
	if (z != r)
		std::copy(r, r + m_n, z);
	for (unsigned int q = 0; q < B; ++q)
		forwardInPlace(m_partStart[q], m_partStart[q+1], z);
	for (unsigned int q = B; q < 2*B - 1; ++q) {
		forwardInPlace(m_partStart[q], m_partStart[q+1], z);
		backwardInPlace(m_partStart[q], m_partStart[q+1], z);
	}
	for (unsigned int q = 0; q < B; ++q)
		backwardInPlace(m_partStart[q], m_partStart[q+1], z);
}


void BlockILUEID::solveOnTeam(const double * r, double * z) {
	const int B = static_cast<int>(m_blocks);
	const unsigned int e = m_elementsPerRow;
	const unsigned int * index = m_index.data();
	const double * values = m_values.data();
	const unsigned int * partStart = m_partStart.data();
	const unsigned int * order = m_order.data();
	const unsigned int * position = m_position.data();
	const unsigned int n = m_n;
	double * w = m_work.data();
	// one parallel region, its phases parted by the barriers of the loops: the parts gather
	// their rows of r into the work vector (in the new order) before their forward
	// substitution; z is written at the end in slices of the original order, so that no two
	// threads write into one cache line
	#pragma omp parallel
	{
		#pragma omp for schedule(static)
		for (int q = 0; q < B; ++q) {
			for (unsigned int k = partStart[q]; k < partStart[q+1]; ++k)
				w[k] = r[order[k]];
			forwardILUEIDRows(partStart[q], partStart[q+1], e, index, values, w);
		}
		// a separator's backward substitution only needs its own rows
		#pragma omp for schedule(static)
		for (int q = B; q < 2*B - 1; ++q) {
			for (unsigned int k = partStart[q]; k < partStart[q+1]; ++k)
				w[k] = r[order[k]];
			forwardILUEIDRows(partStart[q], partStart[q+1], e, index, values, w);
			backwardILUEIDRows(partStart[q], partStart[q+1], e, index, values, w);
		}
		#pragma omp for schedule(static)
		for (int q = 0; q < B; ++q)
			backwardILUEIDRows(partStart[q], partStart[q+1], e, index, values, w);
		#pragma omp for schedule(static)
		for (int q = 0; q < static_cast<int>(SCATTER_SLICES); ++q) {
			const unsigned int first = static_cast<unsigned int>(static_cast<unsigned long long>(n)*q/SCATTER_SLICES);
			const unsigned int last = static_cast<unsigned int>(static_cast<unsigned long long>(n)*(q + 1)/SCATTER_SLICES);
			for (unsigned int i = first; i < last; ++i)
				z[i] = w[position[i]];
		}
	}
}

} // namespace KORMK
