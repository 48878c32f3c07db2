/*	ILU(0) preconditioner. */
#include "TIVANO_PrecondILU.h"

#include <KOR_Exception.h>
#include <KORMK_BinaryBuffer.h>
#include <KORMK_SparseMatrix.h>
#include <KORMK_VectorOperations.h>

#include "TIVANO_JacobianSparse.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

static const char * const MSG_NO_SPARSE_JACOBIAN =
		"PrecondILU requires a sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).";


PrecondILU::PrecondILU(int side) :
	m_side(side)
{
}


PrecondILU::~PrecondILU() {
}


void PrecondILU::init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) {
	m_model = model;
	m_integrator = integrator;
	m_jacobian = dynamic_cast<JacobianSparse*>(jacobian);
	if (m_jacobian == nullptr)
		throw KOR::Exception(MSG_NO_SPARSE_JACOBIAN, "[PrecondILU::init]");
	m_M = m_jacobian->createPatternCopy();
}


int PrecondILU::setupODE(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
						 bool /*jok*/, bool & /*jacobianUpdated*/, double gamma)
{
	const KORMK::SparseMatrix * J = m_jacobian->sparseMatrix();
	const unsigned int size = m_M->dataSize();
	KORMK::copyVector(size, J->data(), m_M->data());
	KORMK::scaleVector(size, -gamma, m_M->data());
	m_M->addIdentity();
	return m_M->ilu();
}


int PrecondILU::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	KORMK::copyVector(m_M->dimension(), r, z);
	m_M->backsolveILU(z);
	return 0;
}


std::size_t PrecondILU::serializationSize() const {
	return m_M ? sizeof(double)*m_M->dataSize() : 0;
}


void PrecondILU::serialize(void ** dataPtr) const {
	if (m_M)
		KORMK::BinaryBuffer::writeArray<double>(dataPtr, m_M->data(), m_M->dataSize());
}


void PrecondILU::deserialize(void ** dataPtr) {
	if (m_M)
		KORMK::BinaryBuffer::readArray<double>(dataPtr, m_M->data(), m_M->dataSize());
}

} // namespace TIVANO
