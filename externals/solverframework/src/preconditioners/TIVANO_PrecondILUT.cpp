/*	ILUT preconditioner. */
#include "TIVANO_PrecondILUT.h"

#include <algorithm>
#include <iostream>

#include <KOR_Exception.h>
#include <KORMK_BinaryBuffer.h>
#include <KORMK_VectorOperations.h>

#include "TIVANO_JacobianSparseCSR.h"
#include "TIVANO_JacobianSparseEID.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

static const char * const MSG_NO_SPARSE_JACOBIAN =
		"PrecondILUT requires a sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).";

/*! Result of ilut() for an illegal fill limit. */
static const int ILUT_ILLEGAL_LFIL = -1;


PrecondILUT::PrecondILUT(int side, int lfil) :
	m_side(side), m_lfil(lfil)
{
}


PrecondILUT::~PrecondILUT() {
	KORMK::freeILUFactors(m_factors);
}


void PrecondILUT::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) {
	m_model = model;
	m_integrator = integrator;
	if (JacobianSparseCSR * csr = dynamic_cast<JacobianSparseCSR*>(jacobian)) {
		m_jacobian = csr;
		m_jacobianEID = nullptr;
		m_M.resize(csr->dimension(), csr->nnz(), csr->ia().data(), csr->ja().data());
	}
	else if (JacobianSparseEID * eid = dynamic_cast<JacobianSparseEID*>(jacobian)) {
		m_jacobian = eid;
		m_jacobianEID = eid;
		m_M.resizeFromEID(eid->dimension(), eid->elementsPerRow(), eid->index().data());
	}
	else
		throw KOR::Exception(MSG_NO_SPARSE_JACOBIAN, "[PrecondILUT::init]");
	m_rows.setView(m_M);
	KORMK::freeILUFactors(m_factors);
	m_factorsValid = false;
}


int PrecondILUT::setupODE(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
						  bool /*jok*/, bool & /*jacobianUpdated*/, double gamma)
{
	if (m_jacobianEID != nullptr)
		m_M.parseFromEID(m_jacobianEID->dimension(), m_jacobianEID->elementsPerRow(), m_jacobianEID->index().data(),
						 m_jacobianEID->data());
	else
		KORMK::copyVector(m_M.dataSize(), m_jacobian->sparseMatrix()->data(), m_M.data());
	KORMK::scaleVector(m_M.dataSize(), -gamma, m_M.data());
	m_M.addIdentity();
	// the factors are replaced in the storage of the last ones: nothing is allocated once it
	// has grown to their size
	int result = KORMK::ilut(m_rows, m_factors, m_lfil, m_dropTolerance, std::cout);
	m_factorsValid = (result == 0);
	if (result == 0)
		return 0;
	// a zero row or diagonal may vanish with a smaller step (another gamma); an
	// illegal fill limit never does
	return (result == ILUT_ILLEGAL_LFIL) ? -1 : 1;
}


int PrecondILUT::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					   const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	const unsigned int n = m_M.dimension();
	if (!m_factorsValid) {
		// no usable factors: pass the vector unchanged rather than read incomplete rows
		std::copy(r, r + n, z);
		return 0;
	}
	KORMK::copyVector(n, r, z);
	KORMK::iluSolve(z, z, m_factors);
	return 0;
}


std::size_t PrecondILUT::serializationSize() const {
	return sizeof(double)*m_M.dataSize();
}


void PrecondILUT::serialize(void ** dataPtr) const {
	KORMK::BinaryBuffer::writeArray<double>(dataPtr, m_M.data(), m_M.dataSize());
}


void PrecondILUT::deserialize(void ** dataPtr) {
	KORMK::BinaryBuffer::readArray<double>(dataPtr, m_M.data(), m_M.dataSize());
	// the factors belong to the values before the restore
	KORMK::freeILUFactors(m_factors);
	m_factorsValid = false;
}

} // namespace TIVANO
