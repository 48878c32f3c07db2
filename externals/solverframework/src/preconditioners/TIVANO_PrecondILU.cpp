/*	ILU(0) preconditioner. */
#include "TIVANO_PrecondILU.h"

#include <KOR_Exception.h>
#include <KORMK_BinaryBuffer.h>
#include <KORMK_BlockILUEID.h>
#include <KORMK_ILUSolveScheduleEID.h>
#include <KORMK_SparseMatrix.h>
#include <KORMK_SparseMatrixEID.h>
#include <KORMK_VectorOperations.h>

#include "TIVANO_JacobianSparse.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Preconditions with incomplete LU factors of I - gamma J, either on a copy of the whole Jacobian
// pattern or in a block order along grid lines. init() decides which: a non-null m_order means
// block orders, otherwise m_M is used, and the later methods branch on that pointer. setupODE()
// rebuilds and factorises from the Jacobian's current values on each call, and solve() must use
// the order chosen there, which is why the serialised data names it.
static const char * const MSG_NO_SPARSE_JACOBIAN =
		"PrecondILU requires a sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).";


PrecondILU::PrecondILU(int side) :
	m_side(side)
{
}


// Defined here, where the matrix classes are complete types: the header only forward-declares
// them, and unique_ptr needs the full type to delete its object.
PrecondILU::~PrecondILU() {
}


// Has an effect only on a later init(), which reads these lists to build the block orders.
void PrecondILU::setGridLines(unsigned int unknownsPerElement, const std::vector<unsigned int> & rowOf,
							  const std::vector<unsigned int> & columnOf)
{
	m_unknownsPerElement = unknownsPerElement;
	m_rowOf = rowOf;
	m_columnOf = columnOf;
}


void PrecondILU::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) {
	m_model = model;
	m_integrator = integrator;
	m_jacobian = dynamic_cast<JacobianSparse*>(jacobian);
	if (m_jacobian == nullptr)
		throw KOR::Exception(MSG_NO_SPARSE_JACOBIAN, "[PrecondILU::init]");
	// m_order points to an object owned by m_orders, so it is cleared together with them and a
	// repeated init() starts without an old choice.
	m_orders[0].reset();
	m_orders[1].reset();
	m_order = nullptr;
	m_M.reset();
	const KORMK::SparseMatrixEID * eid = dynamic_cast<const KORMK::SparseMatrixEID *>(m_jacobian->sparseMatrix());
	const unsigned int n = m_jacobian->sparseMatrix()->dimension();
	const unsigned int u = m_unknownsPerElement;
	if (eid != nullptr && n >= KORMK::ILUSolveScheduleEID::MIN_ROWS && u > 0 && n % u == 0
		&& m_rowOf.size() == n/u && m_columnOf.size() == n/u)
	{
		std::vector<unsigned int> lineOfRow(n);
		for (int d = 0; d < 2; ++d) {
			const std::vector<unsigned int> & lineOf = d == 0 ? m_rowOf : m_columnOf;
			// Unknowns of one element share its line: with u = 2, rows 4 and 5 both belong to
			// element 2.
			for (unsigned int r = 0; r < n; ++r)
				lineOfRow[r] = lineOf[r/u];
			m_orders[d].reset(new KORMK::BlockILUEID(n, eid->elementsPerRow(), eid->index().data(), lineOfRow.data(),
													 BLOCKS, MIN_BLOCK_ROWS));
			// With a single block there is nothing to divide among threads, so the order is
			// discarded. If both orders go, the whole-pattern copy at the end is used.
			if (m_orders[d]->blockCount() < 2)
				m_orders[d].reset();
		}
		if (m_orders[0] || m_orders[1]) {
			m_order = m_orders[0] ? m_orders[0].get() : m_orders[1].get();
			return;
		}
	}
	m_M = m_jacobian->createPatternCopy();
}


int PrecondILU::setupODE(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
						 bool /*jok*/, bool & /*jacobianUpdated*/, double gamma)
{
	const KORMK::SparseMatrix * J = m_jacobian->sparseMatrix();
	if (m_order != nullptr) {
		// the order whose separators lose the least
		if (m_orders[0] && m_orders[1]) {
			// Compared again at each setup, as the coupling strengths change with the Jacobian
			// values. Equal couplings select m_orders[0].
			const double byRows = m_orders[0]->separatorCoupling(J->data(), m_unknownsPerElement);
			const double byColumns = m_orders[1]->separatorCoupling(J->data(), m_unknownsPerElement);
			m_order = byColumns < byRows ? m_orders[1].get() : m_orders[0].get();
		}
		m_order->assignIdentityMinus(gamma, J->data());
		return m_order->factorize();
	}
	const unsigned int size = m_M->dataSize();
	// Works on a copy, so the Jacobian itself stays unscaled. Copying the raw array relies on m_M
	// having the Jacobian's pattern from init().
	KORMK::copyVector(size, J->data(), m_M->data());
	KORMK::scaleVector(size, -gamma, m_M->data());
	m_M->addIdentity();
	return m_M->ilu();
}


int PrecondILU::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	if (m_order != nullptr) {
		m_order->solve(r, z);
		return 0;
	}
	KORMK::copyVector(m_M->dimension(), r, z);
	m_M->backsolveILU(z);
	return 0;
}


std::size_t PrecondILU::serializationSize() const {
	// The additional double is the marker for the order, which serialize() writes first.
	if (m_order != nullptr)
		return sizeof(double)*(m_order->values().size() + 1);
	return m_M ? sizeof(double)*m_M->dataSize() : 0;
}


void PrecondILU::serialize(void ** dataPtr) const {
	if (m_order != nullptr) {
		// which of the two orders the factors belong to, then the factors
		KORMK::BinaryBuffer::write<double>(dataPtr, m_order == m_orders[1].get() ? 1.0 : 0.0);
		KORMK::BinaryBuffer::writeArray<double>(dataPtr, m_order->values().data(), m_order->values().size());
	}
	else if (m_M)
		KORMK::BinaryBuffer::writeArray<double>(dataPtr, m_M->data(), m_M->dataSize());
}


void PrecondILU::deserialize(void ** dataPtr) {
	if (m_order != nullptr) {
		// The order is selected before the values are read, because the factors belong to its
		// elimination sequence and the number of values is taken from it.
		const double which = KORMK::BinaryBuffer::read<double>(dataPtr);
		if (which != 0 && m_orders[1])
			m_order = m_orders[1].get();
		else if (m_orders[0])
			m_order = m_orders[0].get();
		KORMK::BinaryBuffer::readArray<double>(dataPtr, m_order->values().data(), m_order->values().size());
	}
	else if (m_M)
		KORMK::BinaryBuffer::readArray<double>(dataPtr, m_M->data(), m_M->dataSize());
}

} // namespace TIVANO
