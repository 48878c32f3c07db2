/*	Sparse Jacobian in CSR storage with coloured difference-quotient generation. */
#include "TIVANO_JacobianSparseCSR.h"

#include <algorithm>
#include <cstdint>

#include <KORMK_BinaryBuffer.h>

namespace TIVANO {

static const char * const MSG_DIMENSION_MISMATCH	= "Mismatching dimensions in JacobianSparseCSR and model.";
static const char * const MSG_DESERIALIZATION		= "Error in Sparse Jacobian CSR deserialization.";
static const char * const MSG_RECREATION			= "Error in Sparse Jacobian CSR recreation.";


JacobianSparseCSR::JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
									 const unsigned int * iaT, const unsigned int * jaT) :
	KORMK::SparseMatrixCSR(n, nnz, ia, ja, iaT, jaT)
{
}


void JacobianSparseCSR::rowsOfColumn(unsigned int c, const unsigned int *& begin, const unsigned int *& end) const {
	if (m_transposed) {
		begin = m_jaT.data() + m_iaT[c];
		end = m_jaT.data() + m_iaT[c+1];
	}
	else {
		begin = m_ja.data() + m_ia[c];
		end = m_ja.data() + m_ia[c+1];
	}
}


void JacobianSparseCSR::computeColors() {
	const char * const FUNC_ID = "[JacobianSparseCSR::init]";
	m_colorArrays.clear();
	auto rows = [this](unsigned int c, const unsigned int *& begin, const unsigned int *& end) {
		rowsOfColumn(c, begin, end);
	};
	auto columns = [this](unsigned int r, const unsigned int *& begin, const unsigned int *& end) {
		begin = m_ja.data() + m_ia[r];
		end = m_ja.data() + m_ia[r+1];
	};
	computeColorArrays(m_n, rows, columns, FUNC_ID);
}


void JacobianSparseCSR::init(ModelInterface * model) {
	const char * const FUNC_ID = "[JacobianSparseCSR::init]";
	bindModel(model, m_n, MSG_DIMENSION_MISMATCH, FUNC_ID);
	computeColors();
}


int JacobianSparseCSR::setup(double /*t*/, const double * y, const double * ydot, const double * /*residual*/,
							 double /*gamma*/)
{
	const unsigned int outside = static_cast<unsigned int>(m_data.size());
	double * values = m_data.data();
	std::copy(y, y + m_n, m_yPert.begin());
	for (const std::vector<unsigned int> & group : m_colorArrays) {
		for (unsigned int j : group)
			perturbColumn(j, y);
		evaluatePerturbed();
		for (unsigned int j : group) {
			const unsigned int * rBegin;
			const unsigned int * rEnd;
			rowsOfColumn(j, rBegin, rEnd);
			for (const unsigned int * r = rBegin; r != rEnd; ++r) {
				unsigned int pos = storageIndex(*r, j);
				if (pos == outside)
					continue; // transposed position missing from a non-symmetric pattern
				values[pos] = quotient(*r, j, ydot);
			}
			restoreColumn(j, y);
			m_incr[j] = 0;
		}
	}
	return 0;
}


int JacobianSparseCSR::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


std::size_t JacobianSparseCSR::serializationSize() const {
	return KORMK::SparseMatrixCSR::serializationSize() + sizeof(std::uint32_t);
}


void JacobianSparseCSR::serialize(void ** dataPtr) const {
	KORMK::SparseMatrixCSR::serialize(dataPtr);
	KORMK::BinaryBuffer::write<std::uint32_t>(dataPtr, m_nRHSEvals);
}


void JacobianSparseCSR::deserialize(void ** dataPtr) {
	readMatrixPart([&]() { KORMK::SparseMatrixCSR::deserialize(dataPtr); }, MSG_DESERIALIZATION,
				   "[JacobianSparseCSR::deserialize]");
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
}


void JacobianSparseCSR::recreate(void ** dataPtr) {
	std::vector<unsigned int> previousIa = m_ia;
	std::vector<unsigned int> previousJa = m_ja;
	std::vector<unsigned int> previousJaT = m_jaT;
	readMatrixPart([&]() { KORMK::SparseMatrixCSR::recreate(dataPtr); }, MSG_RECREATION,
				   "[JacobianSparseCSR::recreate]");
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
	// a changed pattern of a bound Jacobian invalidates colours and work vector sizes
	if (m_model != nullptr && (previousIa != m_ia || previousJa != m_ja || previousJaT != m_jaT)) {
		resizeWorkVectors(m_n);
		computeColors();
	}
}


std::unique_ptr<KORMK::SparseMatrix> JacobianSparseCSR::createPatternCopy() const {
	return std::unique_ptr<KORMK::SparseMatrix>(
				new KORMK::SparseMatrixCSR(m_n, m_nnz, m_ia.data(), m_ja.data()));
}

} // namespace TIVANO
