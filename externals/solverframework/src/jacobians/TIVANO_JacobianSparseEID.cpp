/*	Sparse Jacobian in EID storage with difference-quotient generation. */
#include "TIVANO_JacobianSparseEID.h"

#include <algorithm>
#include <cstdint>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KORMK_BinaryBuffer.h>

namespace TIVANO {

// Fills a matrix with a fixed number of entries per row with difference quotients, perturbing
// columns singly, at a fixed distance or by colour. setColoringType() derives the grouping from
// the pattern alone, so it may run before or after init(), which binds the model and sizes the
// work vectors. setup() needs both: it picks the groups and hands each to generateGroup(), which
// perturbs, evaluates once, stores through storeColumn() and restores.
static const char * const MSG_DIMENSION_MISMATCH	= "Mismatching dimensions in JacobianSparseEID and model.";
static const char * const MSG_BANDWIDTH				= "SparseMatrix: %1 bandwidth\n";
static const char * const MSG_DESERIALIZATION		= "Error in Sparse Jacobian EID deserialization.";
static const char * const MSG_RECREATION			= "Error in Sparse Jacobian EID recreation.";


JacobianSparseEID::JacobianSparseEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices,
									 bool patternFlag) :
	m_patternFlag(patternFlag)
{
	resize(n, elementsPerRow, indices);
}


// A row shorter than m_elementsPerRow is filled up by repeating its last column index, so the
// first repetition ends it. With five places, {0, 1, 4, 4, 4} has length 3. The count starts at 1,
// so a row has at least one entry.
unsigned int JacobianSparseEID::rowLength(unsigned int r) const {
	const unsigned int * row = m_index.data() + static_cast<std::size_t>(r)*m_elementsPerRow;
	unsigned int len = 1;
	while (len < m_elementsPerRow && row[len] != row[len-1])
		++len;
	return len;
}


void JacobianSparseEID::setColoringType(int type) {
	m_coloringType = type;
	// Results of the previous type are dropped first; a type that matches neither branch leaves
	// bandwidth 0 and no colours.
	m_bandwidth = 0;
	m_colorArrays.clear();
	if (type == CT_BANDWIDTH)
		computeBandwidth();
	else if (type == CT_COLORS)
		computeColors();
}


void JacobianSparseEID::computeColors() {
	const char * const FUNC_ID = "[JacobianSparseEID::setColoringType]";
	// both the rows of a column and the columns of a row are read from the row's own list
	auto rowList = [this](unsigned int r, const unsigned int *& begin, const unsigned int *& end) {
		begin = m_index.data() + static_cast<std::size_t>(r)*m_elementsPerRow;
		end = begin + rowLength(r);
	};
	computeColorArrays(m_n, rowList, rowList, FUNC_ID);
}


// Finds the distance at which columns can be perturbed together. If rows reach at most 3 columns
// to the left and 3 to the right, the result is 3 + 3 + 1 = 7: row i then has entries only in
// columns i-3 to i+3, and of two columns 7 apart at most one lies there.
void JacobianSparseEID::computeBandwidth() {
	const char * const FUNC_ID = "[JacobianSparseEID::setColoringType]";
	unsigned int lower = 0;
	unsigned int upper = 0;
	for (unsigned int i=0; i<m_n; ++i) {
		const unsigned int * row = m_index.data() + static_cast<std::size_t>(i)*m_elementsPerRow;
		unsigned int len = rowLength(i);
		// The comparison keeps the unsigned difference from wrapping. The reach to the left is
		// taken from the first index alone, which relies on the smallest column of the row
		// standing there.
		if (i > row[0])
			lower = std::max(lower, i - row[0]);
		for (unsigned int k=1; k<len; ++k) {
			if (row[k] >= i)
				upper = std::max(upper, row[k] - i);
		}
	}
	m_bandwidth = upper + lower + 1;
	KOR::message(KOR::FormatText(MSG_BANDWIDTH).arg(m_bandwidth), KOR::MSG_PROGRESS, FUNC_ID, 1);
}


void JacobianSparseEID::init(ModelInterface * model) {
	const char * const FUNC_ID = "[JacobianSparseEID::init]";
	bindModel(model, m_n, MSG_DIMENSION_MISMATCH, FUNC_ID);
}


// With symmetricRows the columns listed in row j are taken as the rows of column j, which requires
// a structurally symmetric pattern. Otherwise each of the m_n rows is tested for a position in
// column j, which finds the entries of any pattern at the price of m_n lookups per column.
void JacobianSparseEID::storeColumn(unsigned int j, const double * ydot, bool symmetricRows) {
	const unsigned int outside = static_cast<unsigned int>(m_data.size());
	double * values = m_data.data();
	if (symmetricRows) {
		const unsigned int * row = m_index.data() + static_cast<std::size_t>(j)*m_elementsPerRow;
		unsigned int len = rowLength(j);
		for (unsigned int k=0; k<len; ++k) {
			unsigned int r = row[k];
			unsigned int pos = storageIndex(r, j);
			if (pos == outside)
				continue;
			values[pos] = quotient(r, j, ydot);
		}
	}
	else {
		for (unsigned int r=0; r<m_n; ++r) {
			unsigned int pos = storageIndex(r, j);
			if (pos == outside)
				continue;
			values[pos] = quotient(r, j, ydot);
		}
	}
}


// The group is either the list columns, with first and stride ignored, or, for a null list, every
// stride-th column from first on: first 2 and stride 7 give columns 2, 9 and 16 for 20 unknowns.
void JacobianSparseEID::generateGroup(const double * y, const double * ydot, const unsigned int * columns,
									  unsigned int columnCount, unsigned int first, unsigned int stride,
									  bool symmetricRows)
{
	// perturb all columns of the group
	if (columns != nullptr) {
		for (unsigned int c=0; c<columnCount; ++c)
			perturbColumn(columns[c], y);
	}
	else {
		for (unsigned int j=first; j<m_n; j+=stride)
			perturbColumn(j, y);
	}

	// All columns of the group must be perturbed by now, and none restored. Afterwards storing and
	// restoring may alternate, since the quotients use the derivatives already computed.
	evaluatePerturbed();

	// quotients and restore
	if (columns != nullptr) {
		for (unsigned int c=0; c<columnCount; ++c) {
			unsigned int j = columns[c];
			storeColumn(j, ydot, symmetricRows);
			restoreColumn(j, y);
		}
	}
	else {
		for (unsigned int j=first; j<m_n; j+=stride) {
			storeColumn(j, ydot, symmetricRows);
			restoreColumn(j, y);
		}
	}
}


int JacobianSparseEID::setup(double /*t*/, const double * y, const double * ydot, const double * /*residual*/,
							 double /*gamma*/)
{
	std::copy(y, y + m_n, m_yPert.begin());
	switch (m_coloringType) {
		case CT_NONE :
			// A stride of m_n leaves only column j in the group, which costs one model evaluation
			// per unknown.
			for (unsigned int j=0; j<m_n; ++j)
				generateGroup(y, ydot, nullptr, 0, j, m_n, m_patternFlag);
			break;

		case CT_BANDWIDTH :
			for (unsigned int g=0; g<m_bandwidth; ++g)
				generateGroup(y, ydot, nullptr, 0, g, m_bandwidth, m_patternFlag);
			break;

		case CT_COLORS :
			// The rows are read symmetrically whatever m_patternFlag says, because the colours
			// themselves were found with the row lists standing in for the columns.
			for (const std::vector<unsigned int> & group : m_colorArrays)
				generateGroup(y, ydot, group.data(), static_cast<unsigned int>(group.size()), 0, 1, true);
			break;

		default : ; // unknown grouping: the matrix keeps its values
	}
	return 0;
}


int JacobianSparseEID::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


std::size_t JacobianSparseEID::serializationSize() const {
	return KORMK::SparseMatrixEID::serializationSize() + sizeof(std::uint32_t);
}


void JacobianSparseEID::serialize(void ** dataPtr) const {
	KORMK::SparseMatrixEID::serialize(dataPtr);
	KORMK::BinaryBuffer::write<std::uint32_t>(dataPtr, m_nRHSEvals);
}


void JacobianSparseEID::deserialize(void ** dataPtr) {
	readMatrixPart([&]() { KORMK::SparseMatrixEID::deserialize(dataPtr); }, MSG_DESERIALIZATION,
				   "[JacobianSparseEID::deserialize]");
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
}


void JacobianSparseEID::recreate(void ** dataPtr) {
	// Kept for the comparison below, as reading the matrix part may replace m_index.
	std::vector<unsigned int> previousIndex = m_index;
	readMatrixPart([&]() { KORMK::SparseMatrixEID::recreate(dataPtr); }, MSG_RECREATION,
				   "[JacobianSparseEID::recreate]");
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
	// a changed pattern invalidates the grouping and the sizes of the work vectors
	if (previousIndex != m_index) {
		setColoringType(m_coloringType);
		// Empty work vectors mean that init() has not sized them yet; it will do so for the new
		// dimension.
		if (!m_yPert.empty())
			resizeWorkVectors(m_n);
	}
}


std::unique_ptr<KORMK::SparseMatrix> JacobianSparseEID::createPatternCopy() const {
	std::unique_ptr<KORMK::SparseMatrixEID> mat(new KORMK::SparseMatrixEID);
	// Only dimension and index lists are handed on; model, grouping and counter stay with this
	// object.
	mat->resize(m_n, m_elementsPerRow, m_index.data());
	return std::unique_ptr<KORMK::SparseMatrix>(mat.release());
}

} // namespace TIVANO
