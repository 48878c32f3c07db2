/*	Band direct linear equation solver. */
#include "TIVANO_LESBand.h"

#include <algorithm>

#include <KOR_MessageHandler.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ModelInterface.h"

namespace TIVANO {

// Solves (I - gamma J) x = b for a Jacobian whose entries lie within mu diagonals above and ml
// below the main one. With CVODE, init() attaches that integrator's band module and the other
// steps do nothing. Otherwise setup() fills and factorises m_A in place, and solve() reuses these
// factors until the next setup().
static const char * const MSG_MISSING_MODEL		= "Missing model.";
static const char * const MSG_PRECOND_IGNORED	= "LESBand linear solver is chosen: Preconditioner will be ignored.";
static const char * const MSG_JACOBIAN_IGNORED	= "LESBand linear solver is chosen: Jacobian will be ignored.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator";
static const char * const MSG_NO_SERIALIZATION	=
		"Currently, when generating FMUs with rollback capabilities, LESBand linear equation system solver can only be used together with CVODE.";


LESBand::LESBand(unsigned int mu, unsigned int ml, unsigned int blockSize) :
	m_mu(mu), m_ml(ml), m_blockSize(blockSize)
{
}


void LESBand::init(ModelInterface * model, IntegratorInterface * integrator,
				   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBand::init]";
	bindDirect(model, integrator, precond, MSG_MISSING_MODEL, MSG_PRECOND_IGNORED, FUNC_ID);
	if (jacobian != nullptr)
		KOR::message(MSG_JACOBIAN_IGNORED, KOR::MSG_WARNING, FUNC_ID, -1);
	// CVODE integrator: its band module generates the Jacobian and factorises
	if (IntegratorSundialsCVODE * cvode = cvodeOrOwnMatrix(m_ownMatrix, MSG_WRONG_INTEGRATOR, FUNC_ID)) {
		checkCVodeAttach(attachCVodeBand(cvode, model->unknownCount(), m_mu, m_ml, m_blockSize), "CVBand", FUNC_ID);
		return;
	}
	m_n = model->unknownCount();
	// Row exchanges during pivoting can widen the upper band to mu + ml, so that much room is
	// reserved, capped at the n - 1 upper diagonals that exist.
	m_A.resize(m_n, m_mu, m_ml, std::min(m_mu + m_ml, m_n - 1));
	m_dq.resize(m_n);
}


int LESBand::setup(const double * y, const double * ydot, const double * /*residual*/, double gamma) {
	if (!m_ownMatrix)
		return 0;
	const unsigned int n = m_n;
	m_A.setZero();
	m_dq.start(y);
	// Columns w apart touch disjoint rows and can share an evaluation. With mu = ml = 1, w is 3:
	// columns 0, 3 and 6 reach rows 0 to 1, 2 to 4 and 5 to 7.
	const unsigned int w = std::min(m_mu + m_ml + 1, n);
	for (unsigned int g=0; g<w; ++g) {
		for (unsigned int j=g; j<n; j+=w)
			m_dq.perturb(j, y, m_epsRel, m_epsAbs);
		m_dq.evaluate(*m_model);
		++m_nRHSEvals;
		for (unsigned int j=g; j<n; j+=w) {
			// The comparison comes before the subtraction because unsigned j - m_mu would wrap
			// around for the first columns.
			unsigned int rFirst = (j > m_mu) ? j - m_mu : 0;
			unsigned int rLast = std::min(n - 1, j + m_ml);
			for (unsigned int r=rFirst; r<=rLast; ++r)
				m_A(r, j) = m_dq.difference(r, ydot)/m_dq.increment(j);
			m_dq.restore(j, y);
		}
	}
	// Scaling has to precede the addition of the identity, otherwise the ones would be multiplied
	// by -gamma too.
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
	return cvodeOnlySerializationSize(MSG_NO_SERIALIZATION, "[LESBand::serializationSize]");
}

} // namespace TIVANO
