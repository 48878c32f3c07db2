/*	Full square matrix with LU factorisation and partial pivoting. */
#include "KORMK_DenseMatrix.h"

#include "KORMK_DenseKernels.h"

namespace KORMK {

void DenseMatrix::resize(unsigned int n) {
	m_n = n;
	m_data.assign(static_cast<std::size_t>(n)*n, 0.0);
	m_pivots.assign(n, 0);
}


int DenseMatrix::lu() {
	return denseFactorPivot(m_n, m_data.data(), m_pivots.data());
}


void DenseMatrix::backsolve(double * b) const {
	denseSolvePivot(m_n, m_data.data(), m_pivots.data(), b);
}

} // namespace KORMK
