/*	Sparse direct linear equation solver (KLU through CVODE). */
#include "TIVANO_LESKLU.h"

#include <cstdint>

#include <KOR_Exception.h>
#include <KORMK_BinaryBuffer.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_JacobianSparseCSR.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Connects the sparse KLU module of CVODE with a compressed-row Jacobian and leaves the numerical
// work to that module. init() checks the partners and attaches the module; after that CVODE drives
// set-up and solution itself, so setup() and solve() have nothing to do. What remains here is
// bookkeeping: counters are gathered for the reports and saved or restored as two integers.
static const char * const MSG_MISSING_MODEL		= "Missing model.";
static const char * const MSG_PRECOND_IGNORED	= "LESKLU linear solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_MISSING_JACOBIAN	= "Error initializing LESKLU linear solver: missing Jacobian.";
static const char * const MSG_WRONG_JACOBIAN	= "Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing KLU linear solver: solver is only defined for CVODE integrator";


LESKLU::LESKLU() {
}


void LESKLU::init(ModelInterface * model, IntegratorInterface * integrator,
				  PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESKLU::init]";
	// Has to come first: it sets m_integrator, on which updateStatistics() depends, and rejects a
	// missing model.
	bindDirect(model, integrator, precond, MSG_MISSING_MODEL, MSG_PRECOND_IGNORED, FUNC_ID);
	// Tested apart from the cast below, since dynamic_cast gives nullptr for both a missing and an
	// unsuitable Jacobian and the two cases have different messages.
	if (jacobian == nullptr)
		throw KOR::Exception(MSG_MISSING_JACOBIAN, FUNC_ID);
	m_jacobian = dynamic_cast<JacobianSparseCSR*>(jacobian);
	if (m_jacobian == nullptr)
		throw KOR::Exception(MSG_WRONG_JACOBIAN, FUNC_ID);
	// the sparse direct module exists only for the CVODE integrator
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator);
	if (cvode == nullptr)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);
	// the Jacobian's rows go into the module unchanged (compressed rows)
	checkCVodeAttach(attachCVodeKLU(cvode, this, m_jacobian, CVODE_SPARSE_CSR), "CVKLU", FUNC_ID);
}


int LESKLU::setup(const double * /*y*/, const double * /*ydot*/, const double * /*residual*/, double /*gamma*/) {
	// Reports success without work; init() accepts no integrator other than CVODE, whose module
	// does the set-up.
	return 0;
}


void LESKLU::solve(double * /*b*/) {
}


void LESKLU::updateStatistics() {
	// CVODE integrator: Jacobian evaluations of its sparse module, model evaluations of the Jacobian
	if (const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator)) {
		m_nJacEvals = cvode->numJacEvals();
		// The evaluations are taken from the Jacobian object, unlike in the base class, because
		// that object generates the matrix and counts its own model calls.
		if (m_jacobian != nullptr)
			m_nRHSEvals = m_jacobian->nRHSEvals();
	}
}


std::size_t LESKLU::serializationSize() const {
	// Has to equal the bytes written by serialize(): two values of 4 bytes, 8 in total.
	return 2*sizeof(std::uint32_t);
}


void LESKLU::serialize(void ** dataPtr) const {
	// The fixed 32-bit type keeps the layout independent of the width of unsigned int. Each write
	// advances the pointer, so the order here defines the format.
	KORMK::BinaryBuffer::write<std::uint32_t>(dataPtr, m_nJacEvals);
	KORMK::BinaryBuffer::write<std::uint32_t>(dataPtr, m_nRHSEvals);
}


void LESKLU::deserialize(void ** dataPtr) {
	m_nJacEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
	m_nRHSEvals = KORMK::BinaryBuffer::read<std::uint32_t>(dataPtr);
}

} // namespace TIVANO
