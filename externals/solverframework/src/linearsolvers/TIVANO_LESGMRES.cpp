/*	GMRES linear equation solver. */
#include "TIVANO_LESGMRES.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorImplicitEuler.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_PrecondInterface.h"

namespace TIVANO {

// Approximates the solution of (I - gamma J) x = b in a Krylov subspace, needing only products of
// the matrix with vectors. With CVODE, init() attaches that integrator's module and the other
// steps are idle. With implicit Euler, init() allocates the storage and fixes the tolerance,
// setup() freezes the state, weights and gamma, and each solve() then builds one Krylov basis from
// these frozen values. setup() must therefore precede solve() and be repeated when the state or
// gamma changes.
static const char * const MSG_NO_PRECOND		= "No Preconditioner is set for LESGMRES linear equation solver.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or 'IntegratorSundialsCVODE' are suitable integrators.";
static const char * const MSG_CONV_COEFF		= "Setting LinIterConvCoeff to %1.\n";
static const char * const MSG_NO_SERIALIZATION	=
		"Currently, when generating FMUs with rollback capabilities, LESGMRES linear equation system solver can only be used together with CVODE.";

/*! Default linear convergence coefficient of the own GMRES. */
static const double DEFAULT_LIN_ITER_CONV_COEFF = 0.1;
/*! Threshold of the negligibility tests of the orthogonalisation. */
static const double NEGLIGIBLE = 1e-23;

static double dot(unsigned int n, const double * a, const double * b) {
	double s = 0;
	for (unsigned int i=0; i<n; ++i)
		s += a[i]*b[i];
	return s;
}

static double norm2(unsigned int n, const double * a) {
	return std::sqrt(dot(n, a, a));
}


LESGMRES::LESGMRES() {
}


void LESGMRES::init(ModelInterface * model, IntegratorInterface * integrator,
					PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESGMRES::init]";
	bindIterative(model, integrator, precond, jacobian, MSG_NO_PRECOND, FUNC_ID);

	// CVODE integrator: its GMRES module iterates on its own
	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator)) {
		m_ownIteration = false;
		attachCVodeKrylov(cvode, *this, true, "LESGMRES", FUNC_ID);
		return;
	}
	IntegratorImplicitEuler * implicitEuler = dynamic_cast<IntegratorImplicitEuler*>(integrator);
	m_ownIteration = implicitEuler != nullptr;
	if (!m_ownIteration)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);

	m_n = model->unknownCount();
	m_K = maxKrylovDim;
	// Columns of a Hessenberg matrix reach one row below the diagonal, hence lower bandwidth 1.
	// Step K - 1 writes row K, which is why K + 1 rows and K + 1 basis vectors are needed.
	m_H.resize(m_K + 1, m_K, 1, m_K + 1);
	m_H.setZero();
	m_V.assign(m_K + 1, std::vector<double>(m_n, 0.0));
	m_givens.assign(2*(m_K + 1), 0);
	m_g.assign(m_K + 1, 0);
	for (std::vector<double> * v : { &m_yCopy, &m_ydotCopy, &m_weights, &m_x, &m_xCorr, &m_w, &m_z, &m_bCopy,
									 &m_yPert, &m_fPert })
		v->assign(m_n, 0);

	if (linIterConvCoeff == 0)
		linIterConvCoeff = DEFAULT_LIN_ITER_CONV_COEFF;
	KOR::message(KOR::FormatText(MSG_CONV_COEFF).arg(linIterConvCoeff), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// solve() compares plain Euclidean norms, so the factor sqrt(n) turns a limit on the root mean
	// square into one on the sum. For 100 unknowns and both coefficients 0.1, delta is 10*0.1*0.1
	// = 0.1. Later changes to the coefficients take effect only after another init().
	m_delta = std::sqrt(static_cast<double>(m_n))*implicitEuler->nonlinConvCoef*linIterConvCoeff;
}


int LESGMRES::setup(const double * y, const double * ydot, const double * residual, double gamma) {
	if (!m_ownIteration)
		return 0;
	std::copy(y, y + m_n, m_yCopy.begin());
	m_gamma = gamma;

	// The cast needs no check because m_ownIteration is set only when init() has found an implicit
	// Euler integrator.
	IntegratorImplicitEuler * integrator = static_cast<IntegratorImplicitEuler*>(m_integrator);
	if (m_model->hasErrorWeightsFunction()) {
		m_model->calculateErrorWeights(m_yCopy.data(), m_weights.data());
	}
	else {
		const bool useVector = !integrator->absTolVec.empty();
		for (unsigned int i=0; i<m_n; ++i) {
			double atol = useVector ? integrator->absTolVec[i] : integrator->absTol;
			// Weights make errors of different unknowns comparable: an error as large as its
			// tolerance counts as 1. For y = 300, relTol = 1e-5 and absTol = 1e-6 the weight is
			// 1/0.003001, about 333.
			m_weights[i] = 1/(std::fabs(m_yCopy[i])*integrator->relTol + atol);
		}
	}
	std::copy(ydot, ydot + m_n, m_ydotCopy.begin());
	double t = integrator->t();

	int result = 0;
	if (m_jacobian != nullptr)
		result = m_jacobian->setup(t, y, ydot, residual, gamma);
	if (m_precond != nullptr) {
		bool jacobianUpdated = false;
		result = m_precond->setupODE(t, y, ydot, residual, false, jacobianUpdated, gamma);
		++m_precSetups;
	}
	return result;
}


void LESGMRES::multiplyIterationMatrix(const double * v, double * z) {
	const unsigned int n = m_n;
	if (m_jacobian != nullptr) {
		// v is read again after z has been written, so the two must be different arrays.
		m_jacobian->jacTimesVec(v, z);
		for (unsigned int i=0; i<n; ++i)
			z[i] = v[i] - m_gamma*z[i];
	}
	else {
		// The step follows the size of the state, and m_epsAbs keeps it above zero when the state
		// is zero. Four unknowns of value 10 have norm 20, so epsilons 1e-7 and 1e-8 give 5*1e-7 +
		// 1e-8 = 5.1e-7. The quotient is taken against m_ydotCopy, which must hold the derivatives
		// at m_yCopy.
		double sigma = norm2(n, m_yCopy.data())/n*m_epsRel + m_epsAbs;
		for (unsigned int i=0; i<n; ++i)
			m_yPert[i] = m_yCopy[i] + sigma*v[i];
		// results of the evaluation are not examined
		m_model->setY(m_yPert.data());
		m_model->ydot(m_fPert.data());
		++m_nRHSEvals;
		for (unsigned int i=0; i<n; ++i)
			z[i] = v[i] - m_gamma*(m_fPert[i] - m_ydotCopy[i])/sigma;
	}
	++m_jacTimesVecs;
}


void LESGMRES::applyPreconditioner(const double * r, double * z, int side) {
	// the preconditioner's result is not examined
	m_precond->solve(0, m_yCopy.data(), m_ydotCopy.data(), nullptr, r, z, m_gamma, 0, side);
	++m_precSolves;
}


void LESGMRES::solve(double * b) {
	if (!m_ownIteration)
		return;
	const unsigned int n = m_n;
	const int side = (m_precond != nullptr) ? m_precond->precondSide() : PrecondInterface::PS_NONE;
	const bool left = (side == PrecondInterface::PS_LEFT || side == PrecondInterface::PS_BOTH);
	const bool right = (side == PrecondInterface::PS_RIGHT || side == PrecondInterface::PS_BOTH);
	const double * weights = m_weights.data();

	std::fill(m_x.begin(), m_x.end(), 0.0);
	std::copy(b, b + n, m_bCopy.begin());
	for (std::vector<double> & v : m_V)
		std::fill(v.begin(), v.end(), 0.0);

	double * V0 = m_V[0].data();
	if (left)
		applyPreconditioner(m_bCopy.data(), V0, PrecondInterface::PS_LEFT);
	else
		std::copy(b, b + n, V0);
	for (unsigned int i=0; i<n; ++i)
		V0[i] *= weights[i];
	double beta = norm2(n, V0);
	// The iteration starts from x = 0, so beta is the weighted norm of the initial residual. With
	// a positive delta a zero b also leaves here, before the division by beta.
	if (m_delta > beta) {
		std::fill(b, b + n, 0.0); // the zero vector solves within the tolerance
		return;
	}
	for (unsigned int i=0; i<n; ++i)
		V0[i] /= beta;
	m_H.setZero();
	double rho = 1;
	unsigned int l = 0;
	bool converged = false;

	double * w = m_w.data();
	double * z = m_z.data();
	while (l < m_K) {
		const double * Vl = m_V[l].data();
		// The basis lives in weighted space: weights are removed before the right preconditioner
		// and the matrix act, and put back after the left preconditioner.
		for (unsigned int i=0; i<n; ++i)
			w[i] = Vl[i]/weights[i];
		if (right)
			applyPreconditioner(w, z, PrecondInterface::PS_RIGHT);
		else
			std::copy(w, w + n, z);
		multiplyIterationMatrix(z, w);
		if (left)
			applyPreconditioner(w, z, PrecondInterface::PS_LEFT);
		else
			std::copy(w, w + n, z);
		for (unsigned int i=0; i<n; ++i)
			z[i] *= weights[i];

		// classical Gram-Schmidt of z against V0 ... Vl into V(l+1)
		double a = norm2(n, z);
		double * Vnext = m_V[l + 1].data();
		std::copy(z, z + n, Vnext);
		for (unsigned int j=0; j<=l; ++j) {
			const double * Vj = m_V[j].data();
			double hjl = dot(n, z, Vj);
			m_H(j, l) = hjl;
			for (unsigned int i=0; i<n; ++i)
				Vnext[i] -= hjl*Vj[i];
		}
		double c = norm2(n, Vnext);
		// Tests whether c vanishes in rounding beside 1000 a, so the expression must not be
		// simplified to c. With a = 1, doubles near 1000 are about 1.1e-13 apart: c = 1e-14 is
		// lost and triggers the second pass, c = 1e-10 is not.
		if (std::fabs((1000*a + c) - 1000*a) < NEGLIGIBLE) {
			// the new vector is negligible against z: a second pass
			double s = 0;
			for (unsigned int j=0; j<=l; ++j) {
				const double * Vj = m_V[j].data();
				double h = dot(n, Vnext, Vj);
				if (std::fabs((1000*m_H(j, l) + h) - 1000*m_H(j, l)) < NEGLIGIBLE)
					continue;
				m_H(j, l) += h;
				for (unsigned int i=0; i<n; ++i)
					Vnext[i] -= h*Vj[i];
				s += h*h;
			}
			// Removing components with squared sum s shortens the vector by Pythagoras: c = 5 and
			// s = 9 leave 4. Rounding can make the difference negative, which is taken as 0.
			if (s > NEGLIGIBLE)
				c = (c*c - s > 0) ? std::sqrt(c*c - s) : 0;
		}
		m_H(l + 1, l) = c;
		// A zero c means the subspace cannot grow. The rotation below then has sine 0, rho becomes
		// 0 and the loop ends as converged, so the unnormalised vector is not used.
		if (c != 0) {
			for (unsigned int i=0; i<n; ++i)
				Vnext[i] /= c;
		}

		// Givens rotations of column l
		for (unsigned int k=0; k<l; ++k) {
			double ck = m_givens[2*k], sk = m_givens[2*k + 1];
			double t1 = m_H(k, l), t2 = m_H(k + 1, l);
			m_H(k, l) = ck*t1 - sk*t2;
			m_H(k + 1, l) = sk*t1 + ck*t2;
		}
		double p = m_H(l, l), q = m_H(l + 1, l);
		double cs, sn;
		if (q == 0) {
			cs = 1;
			sn = 0;
		}
		else if (std::fabs(q) >= std::fabs(p)) {
			// Dividing by the larger entry keeps |t| at most 1. For p = 3 and q = 4, t = 0.75, sn
			// = -0.8 and cs = 0.6, so the diagonal becomes 5 and the entry below it cancels. That
			// entry is not cleared in m_H, as nothing reads it again.
			double t = p/q;
			sn = -1/std::sqrt(1 + t*t);
			cs = -sn*t;
		}
		else {
			double t = q/p;
			cs = 1/std::sqrt(1 + t*t);
			sn = -cs*t;
		}
		m_H(l, l) = cs*p - sn*q;
		m_givens[2*l] = cs;
		m_givens[2*l + 1] = sn;

		++m_linIters;
		// The product of the sines times beta gives the residual norm without forming x: beta = 10
		// and a first sine of -0.8 leave 8. The sign may alternate, hence fabs below.
		rho *= sn;
		++l;
		if (m_delta >= std::fabs(rho)*beta) {
			converged = true;
			break;
		}
		// n orthogonal directions already span the whole space, so a further step could add
		// nothing.
		if (l == n)
			break;
	}

	// least-squares solution: rotate (beta, 0, ...), back substitution
	std::fill(m_g.begin(), m_g.begin() + l + 1, 0.0);
	m_g[0] = beta;
	for (unsigned int k=0; k<l; ++k) {
		double ck = m_givens[2*k], sk = m_givens[2*k + 1];
		double t1 = m_g[k], t2 = m_g[k + 1];
		m_g[k] = ck*t1 - sk*t2;
		m_g[k + 1] = sk*t1 + ck*t2;
	}
	// The unsigned counter is tested before it is decremented, so k runs from l - 1 down to 0
	// inside the body.
	for (unsigned int k=l; k-- > 0; ) {
		if (m_H(k, k) == 0)
			break; // the coefficients computed so far are used
		m_g[k] /= m_H(k, k);
		for (unsigned int j=0; j<k; ++j)
			m_g[j] -= m_H(j, k)*m_g[k];
	}

	double * xCorr = m_xCorr.data();
	std::fill(xCorr, xCorr + n, 0.0);
	for (unsigned int j=0; j<l; ++j) {
		const double * Vj = m_V[j].data();
		for (unsigned int i=0; i<n; ++i)
			xCorr[i] += m_g[j]*Vj[i];
	}
	// Maps the correction back to the original unknowns in the order used for each basis vector:
	// weights first, then the right preconditioner.
	for (unsigned int i=0; i<n; ++i)
		xCorr[i] /= weights[i];
	if (right) {
		// Copied to w so that the preconditioner gets separate input and output arrays.
		std::copy(xCorr, xCorr + n, w);
		applyPreconditioner(w, xCorr, PrecondInterface::PS_RIGHT);
	}
	for (unsigned int i=0; i<n; ++i)
		m_x[i] += xCorr[i];
	// b receives the best approximation found even without convergence; only m_linConvFails
	// records that the tolerance was missed.
	std::copy(m_x.begin(), m_x.end(), b);
	if (!converged)
		++m_linConvFails;
}


std::size_t LESGMRES::serializationSize() const {
	// CVODE integrator: the module's counters are part of the integrator's saved state
	if (dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator) != nullptr)
		return 0;
	throw KOR::Exception(MSG_NO_SERIALIZATION, "[LESGMRES::serializationSize]");
}

} // namespace TIVANO
