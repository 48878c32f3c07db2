/*	Dense direct linear equation solver. */
#include "TIVANO_LESDense.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorImplicitEuler.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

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
	m_integrator = integrator;
	m_model = model;
	if (precond != nullptr)
		KOR::message(MSG_PRECOND_IGNORED, KOR::MSG_WARNING, FUNC_ID, -1);
	// CVODE integrator: its dense module generates the Jacobian and factorises
	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator)) {
		m_ownMatrix = false;
		checkCVodeAttach(attachCVodeDense(cvode, model->unknownCount()), "CVDense", FUNC_ID);
		return;
	}
	m_ownMatrix = dynamic_cast<IntegratorImplicitEuler*>(integrator) != nullptr;
	if (!m_ownMatrix)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);
	m_n = model->unknownCount();
	m_A.resize(m_n);
	m_yPert.assign(m_n, 0);
	m_fPert.assign(m_n, 0);
	m_incr.assign(m_n, 0);
}


int LESDense::setup(const double * y, const double * ydot, const double * /*residual*/, double gamma) {
	if (!m_ownMatrix)
		return 0;
	const unsigned int n = m_n;
	double * A = m_A.data();
	std::fill(A, A + static_cast<std::size_t>(n)*n, 0.0);
	std::copy(y, y + n, m_yPert.begin());
	for (unsigned int j=0; j<n; ++j) {
		m_incr[j] = std::fabs(y[j])*m_epsRel + m_epsAbs;
		m_yPert[j] = y[j] + m_incr[j];
		// results of the evaluation are not examined
		m_model->setY(m_yPert.data());
		m_model->ydot(m_fPert.data());
		++m_nRHSEvals;
		double * col = A + static_cast<std::size_t>(j)*n;
		for (unsigned int r=0; r<n; ++r)
			col[r] = (m_fPert[r] - ydot[r])/m_incr[j];
		m_yPert[j] = y[j];
		m_incr[j] = 0;
	}
	const std::size_t nn = static_cast<std::size_t>(n)*n;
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
	// CVODE integrator: the module's counters are part of the integrator's saved state
	if (dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator) != nullptr)
		return 0;
	throw KOR::Exception(MSG_NO_SERIALIZATION, "[LESDense::serializationSize]");
}

} // namespace TIVANO
