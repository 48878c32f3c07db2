/*	Sparse Jacobian in CSR storage with coloured difference-quotient generation. */
#include "TIVANO_JacobianSparseCSR.h"

#include <algorithm>
#include <cstdint>

#include <KOR_Exception.h>
#include <KORMK_BinaryBuffer.h>

#include "TIVANO_JacobianCouplings.h"

namespace TIVANO {

// Fills a CSR matrix with difference quotients, spending one model evaluation per colour instead
// of one per column. init() or setCouplings() derives the colour lists from the pattern, setup()
// runs through them at the given states, and jacTimesVec() multiplies with the stored values. With
// couplings set, a held pattern inside the matrix pattern decides the colours and the rows
// visited, and the couplings add their entries afterwards. A pattern change in recreate()
// therefore has to renew colours and work vectors.
static const char * const MSG_DIMENSION_MISMATCH	= "Mismatching dimensions in JacobianSparseCSR and model.";
static const char * const MSG_DESERIALIZATION		= "Error in Sparse Jacobian CSR deserialization.";
static const char * const MSG_RECREATION			= "Error in Sparse Jacobian CSR recreation.";
static const char * const MSG_HELD_PATTERN			= "Pattern of the coupled Jacobian generation is no part of the Jacobian's pattern.";


JacobianCouplings::~JacobianCouplings() {
}


JacobianSparseCSR::JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
									 const unsigned int * iaT, const unsigned int * jaT) :
	KORMK::SparseMatrixCSR(n, nnz, ia, ja, iaT, jaT)
{
}


// Without transposed index lists, row c is read in place of column c. This gives the right rows
// only for a structurally symmetric pattern; generateGroups() skips the positions that have no
// storage.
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


void JacobianSparseCSR::coloredRowsOfColumn(unsigned int c, const unsigned int *& begin,
											const unsigned int *& end) const
{
	if (m_couplings == nullptr) {
		rowsOfColumn(c, begin, end);
		return;
	}
	begin = m_heldJaT.data() + m_heldIaT[c];
	end = m_heldJaT.data() + m_heldIaT[c+1];
}


void JacobianSparseCSR::computeColors() {
	const char * const FUNC_ID = "[JacobianSparseCSR::init]";
	m_colorArrays.clear();
	auto rows = [this](unsigned int c, const unsigned int *& begin, const unsigned int *& end) {
		coloredRowsOfColumn(c, begin, end);
	};
	// The same choice as in coloredRowsOfColumn(), so that the colouring walks rows and columns of
	// one and the same pattern.
	const bool held = m_couplings != nullptr;
	auto columns = [this, held](unsigned int r, const unsigned int *& begin, const unsigned int *& end) {
		const std::vector<unsigned int> & ia = held ? m_heldIa : m_ia;
		const std::vector<unsigned int> & ja = held ? m_heldJa : m_ja;
		begin = ja.data() + ia[r];
		end = ja.data() + ia[r+1];
	};
	computeColorArrays(m_n, rows, columns, FUNC_ID);
}


void JacobianSparseCSR::setCouplings(JacobianCouplings * couplings, const unsigned int * ia, const unsigned int * ja,
									 const unsigned int * iaT, const unsigned int * jaT)
{
	const char * const FUNC_ID = "[JacobianSparseCSR::setCouplings]";
	if (couplings == nullptr) {
		m_couplings = nullptr;
		m_heldIa.clear();
		m_heldJa.clear();
		m_heldIaT.clear();
		m_heldJaT.clear();
	}
	else {
		// storageIndex() reports a position without storage by the length of the value array. The
		// whole pattern is checked before anything is assigned, so a rejected one leaves the
		// previous couplings and colours in force.
		const unsigned int outside = static_cast<unsigned int>(m_data.size());
		for (unsigned int r=0; r<m_n; ++r)
			for (unsigned int k=ia[r]; k<ia[r+1]; ++k)
				if (ja[k] >= m_n || storageIndex(r, ja[k]) == outside)
					throw KOR::Exception(MSG_HELD_PATTERN, FUNC_ID);
		m_heldIa.assign(ia, ia + m_n + 1);
		m_heldJa.assign(ja, ja + ia[m_n]);
		m_heldIaT.assign(iaT, iaT + m_n + 1);
		m_heldJaT.assign(jaT, jaT + iaT[m_n]);
		m_couplings = couplings;
	}
	// Before init() no model is bound, and the colouring is left to init().
	if (m_model != nullptr)
		computeColors();
}


void JacobianSparseCSR::init(ModelInterface * model) {
	const char * const FUNC_ID = "[JacobianSparseCSR::init]";
	bindModel(model, m_n, MSG_DIMENSION_MISMATCH, FUNC_ID);
	computeColors();
}


void JacobianSparseCSR::generateGroups(const double * y, const double * ydot) {
	const unsigned int outside = static_cast<unsigned int>(m_data.size());
	double * values = m_data.data();
	// Each group restores its columns at the end, so this one copy serves the whole loop.
	std::copy(y, y + m_n, m_yPert.begin());
	for (const std::vector<unsigned int> & group : m_colorArrays) {
		for (unsigned int j : group)
			perturbColumn(j, y);
		evaluatePerturbed();
		// Called while m_incr still holds the increments of the group. They are set back to 0
		// column by column below, so that during the next group the columns of this one count as
		// not perturbed.
		if (m_couplings != nullptr)
			m_couplings->groupEvaluated(group, m_incr.data());
		for (unsigned int j : group) {
			const unsigned int * rBegin;
			const unsigned int * rEnd;
			coloredRowsOfColumn(j, rBegin, rEnd);
			for (const unsigned int * r = rBegin; r != rEnd; ++r) {
				unsigned int pos = storageIndex(*r, j);
				if (pos == outside)
					continue; // transposed position missing from a non-symmetric pattern
				// Columns of one group share no row of the colouring pattern, so the change in row
				// *r can be put down to column j alone.
				values[pos] = quotient(*r, j, ydot);
			}
			restoreColumn(j, y);
			m_incr[j] = 0;
		}
	}
}


int JacobianSparseCSR::setup(double /*t*/, const double * y, const double * ydot, const double * /*residual*/,
							 double /*gamma*/)
{
	if (m_couplings == nullptr) {
		generateGroups(y, ydot);
		return 0;
	}
	// entries beyond the held pattern receive only what the couplings add
	std::fill(m_data.begin(), m_data.end(), 0.0);
	// A local object, so that release() also runs when hold(), a model call or addEntries()
	// throws.
	struct Release {
		JacobianCouplings * c;
		~Release() { c->release(); }
	} release = { m_couplings };
	m_nRHSEvals += m_couplings->hold(y);
	generateGroups(y, ydot);
	// Has to follow generateGroups(), which assigns its entries and would overwrite amounts added
	// before. The group evaluations are already counted in evaluatePerturbed(); only those spent
	// by the couplings are added here.
	m_nRHSEvals += m_couplings->addEntries(y, *this);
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
	// The counter stands behind the matrix part, in the order in which serialize() writes them.
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
}


void JacobianSparseCSR::recreate(void ** dataPtr) {
	// Copies, because reading the matrix part may replace the very lists they are compared with
	// below.
	std::vector<unsigned int> previousIa = m_ia;
	std::vector<unsigned int> previousJa = m_ja;
	std::vector<unsigned int> previousJaT = m_jaT;
	readMatrixPart([&]() { KORMK::SparseMatrixCSR::recreate(dataPtr); }, MSG_RECREATION,
				   "[JacobianSparseCSR::recreate]");
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
	// a changed pattern of a bound Jacobian invalidates colours and work vector sizes
	const bool changed = previousIa != m_ia || previousJa != m_ja || previousJaT != m_jaT;
	// the held pattern was a part of the previous pattern: the couplings no longer fit (their
	// removal takes the colours anew for a bound Jacobian)
	if (changed && m_couplings != nullptr)
		setCouplings(nullptr, nullptr, nullptr, nullptr, nullptr);
	else if (changed && m_model != nullptr)
		computeColors();
	// Neither branch above touches the work vectors, whose length has to follow a new m_n.
	if (changed && m_model != nullptr)
		resizeWorkVectors(m_n);
}


std::unique_ptr<KORMK::SparseMatrix> JacobianSparseCSR::createPatternCopy() const {
	return std::unique_ptr<KORMK::SparseMatrix>(
				new KORMK::SparseMatrixCSR(m_n, m_nnz, m_ia.data(), m_ja.data()));
}

} // namespace TIVANO
