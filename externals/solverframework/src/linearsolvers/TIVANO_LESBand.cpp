/*	Band direct linear equation solver. */
#include "TIVANO_LESBand.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorImplicitEuler.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

static const char * const MSG_MISSING_MODEL		= "Missing model.";
static const char * const MSG_PRECOND_IGNORED	= "LESBand linear solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_JACOBIAN_IGNORED	= "LESBand linear solver is chosen: Jacobian will be ignored.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator";
static const char * const MSG_NO_SERIALIZATION	=
		"Currently, when generating FMUs with rollback capabilities, LESBand linear equation system solver can only be used together with CVODE.";


LESBand::LESBand(unsigned int mu, unsigned int ml) :
	m_mu(mu), m_ml(ml)
{
}


void LESBand::init(ModelInterface * model, IntegratorInterface * integrator,
				   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBand::init]";
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw KOR::Exception(MSG_MISSING_MODEL, FUNC_ID);
	if (precond != nullptr)
		KOR::message(MSG_PRECOND_IGNORED, KOR::MSG_WARNING, FUNC_ID, -1);
	if (jacobian != nullptr)
		KOR::message(MSG_JACOBIAN_IGNORED, KOR::MSG_WARNING, FUNC_ID, -1);
	// CVODE integrator: its band module generates the Jacobian and factorises
	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator)) {
		m_ownMatrix = false;
		checkCVodeAttach(attachCVodeBand(cvode, model->unknownCount(), m_mu, m_ml), "CVBand", FUNC_ID);
		return;
	}
	m_ownMatrix = dynamic_cast<IntegratorImplicitEuler*>(integrator) != nullptr;
	if (!m_ownMatrix)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);
	m_n = model->unknownCount();
	m_A.resize(m_n, m_mu, m_ml, std::min(m_mu + m_ml, m_n - 1));
	m_yPert.assign(m_n, 0);
	m_fPert.assign(m_n, 0);
	m_incr.assign(m_n, 0);
}


int LESBand::setup(const double * y, const double * ydot, const double * /*residual*/, double gamma) {
	if (!m_ownMatrix)
		return 0;
	const unsigned int n = m_n;
	m_A.setZero();
	std::copy(y, y + n, m_yPert.begin());
	for (unsigned int j=0; j<n; ++j)
		m_incr[j] = std::fabs(y[j])*m_epsRel + m_epsAbs;

	const unsigned int w = std::min(m_mu + m_ml + 1, n);
	for (unsigned int g=0; g<w; ++g) {
		for (unsigned int j=g; j<n; j+=w)
			m_yPert[j] = y[j] + m_incr[j];
		// results of the evaluation are not examined
		m_model->setY(m_yPert.data());
		m_model->ydot(m_fPert.data());
		++m_nRHSEvals;
		for (unsigned int j=g; j<n; j+=w) {
			unsigned int rFirst = (j > m_mu) ? j - m_mu : 0;
			unsigned int rLast = std::min(n - 1, j + m_ml);
			for (unsigned int r=rFirst; r<=rLast; ++r)
				m_A(r, j) = (m_fPert[r] - ydot[r])/m_incr[j];
			m_yPert[j] = y[j];
		}
	}
	for (double & v : m_A.m_data)
		v *= -gamma;
	for (unsigned int i=0; i<n; ++i)
		m_A(i, i) += 1;
	int result = m_A.lu();
	++m_nJacEvals;
	return result;
}


void LESBand::solve(double * b) {
	if (m_ownMatrix)
		m_A.backsolve(b);
}


std::size_t LESBand::serializationSize() const {
	// CVODE integrator: the module's counters are part of the integrator's saved state
	if (dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator) != nullptr)
		return 0;
	throw KOR::Exception(MSG_NO_SERIALIZATION, "[LESBand::serializationSize]");
}

} // namespace TIVANO
