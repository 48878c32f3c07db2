/*	Dense direct linear equation solver. */
#include "TIVANO_LESDense.h"

#include <algorithm>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Solves (I - gamma J) x = b with a full matrix, making no assumption about which unknowns are
// coupled. With CVODE, init() attaches that integrator's dense module and leaves setup() and
// solve() without work. Otherwise setup() overwrites m_A with new factors, which solve() applies
// until the next setup().
static const char * const MSG_PRECOND_IGNORED	= "LESDense solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator";
static const char * const MSG_NO_SERIALIZATION	=
		"Currently, when generating FMUs with rollback capabilities, LESDense linear equation system solver can only be used together with CVODE.";


LESDense::LESDense() {
}


void LESDense::init(ModelInterface * model, IntegratorInterface * integrator,
					PrecondInterface * precond, JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESDense::init]";
	bindDirect(model, integrator, precond, nullptr, MSG_PRECOND_IGNORED, FUNC_ID);
	// CVODE integrator: its dense module generates the Jacobian and factorises
	if (IntegratorSundialsCVODE * cvode = cvodeOrOwnMatrix(m_ownMatrix, MSG_WRONG_INTEGRATOR, FUNC_ID)) {
		checkCVodeAttach(attachCVodeDense(cvode, model->unknownCount()), "CVDense", FUNC_ID);
		return;
	}
	m_n = model->unknownCount();
	m_A.resize(m_n);
	m_dq.resize(m_n);
}


int LESDense::setup(const double * y, const double * ydot, const double * /*residual*/, double gamma) {
	if (!m_ownMatrix)
		return 0;
	const unsigned int n = m_n;
	double * A = m_A.data();
	std::fill(A, A + static_cast<std::size_t>(n)*n, 0.0);
	m_dq.start(y);
	for (unsigned int j=0; j<n; ++j) {
		m_dq.perturb(j, y, m_epsRel, m_epsAbs);
		m_dq.evaluate(*m_model);
		++m_nRHSEvals;
		// Column j is a contiguous run of n values. The index is widened before multiplying
		// because n*n exceeds 32 bits for large models: 70000 unknowns give 4.9e9 entries.
		double * col = A + static_cast<std::size_t>(j)*n;
		for (unsigned int r=0; r<n; ++r)
			col[r] = m_dq.difference(r, ydot)/m_dq.increment(j);
		m_dq.restore(j, y);
	}
	const std::size_t nn = static_cast<std::size_t>(n)*n;
	// Turns J into -gamma J in place; the identity is added afterwards so that its ones stay
	// unscaled. An entry J(i, i) = -50 with gamma = 0.1 becomes 5, then 6.
	for (std::size_t k=0; k<nn; ++k)
		A[k] *= -gamma;
	for (unsigned int i=0; i<n; ++i)
		m_A(i, i) += 1;
	int result = m_A.lu();
	++m_nJacEvals;
	return result;
}


void LESDense::solve(double * b) {
	if (m_ownMatrix)
		m_A.backsolve(b);
}


std::size_t LESDense::serializationSize() const {
	return cvodeOnlySerializationSize(MSG_NO_SERIALIZATION, "[LESDense::serializationSize]");
}

} // namespace TIVANO
