/*	The modified Newton iteration of the implicit fixed-order integrators (implicit
	Euler, and each half step of the ADI integrator).

	The iteration solves the nonlinear system of a step with an iteration matrix
	that may stem from an earlier step of another size: each correction is scaled
	by dtJac/dt, the convergence rate is estimated from the correction norms, and
	the iteration gives up when the corrections grow too large, when both residual
	and correction grow after the third iteration, or after the allowed number of
	iterations. The integrators keep their matrix decisions and error control; the
	iteration itself and its warnings are the same for all of them.
*/
#ifndef TIVANO_ModifiedNewtonIterationH
#define TIVANO_ModifiedNewtonIterationH

#include <algorithm>

#include "TIVANO_SolverUtils.h"

namespace TIVANO {

/*! The state of one iteration matrix, kept from step to step. */
struct NewtonMatrixState {
	/*! Step size of the last set-up [s]. */
	double			m_dtJac = 0;
	/*! Estimated convergence rate of the iteration with this matrix. */
	double			m_convRate = 1;
	/*! True when the next attempt must set up the matrix. */
	bool			m_forceJacobian = false;
	/*! True when the matrix was set up for the current attempt. */
	bool			m_matrixCurrent = false;
	/*! Converged solves since the last set-up. */
	unsigned int	m_stepsSinceJac = 0;

	/*! Records a set-up of the matrix for step size dt [s] (it is current then). */
	void setUp(double dt) {
		m_forceJacobian = false;
		m_dtJac = dt;
		m_convRate = 1.0;
		m_stepsSinceJac = 0;
		m_matrixCurrent = true;
	}
};

/*! The system of one Newton run, the integrator's settings and its counters. The
	vectors hold n values each; the residual and its norm are refreshed by the
	integrator's evaluation.
*/
struct NewtonSystem {
	unsigned int	n;
	/*! Iterate, corrected in place. */
	double *		y;
	/*! Work vector of the corrections. */
	double *		delta;
	const double *	residual;
	const double *	weights;
	const double *	residualNorm;
	/*! Step size of the attempt [s]. */
	double			dt;
	/*! Most iterations per attempt (negative counts as 0). */
	int				maxIters;
	/*! Newton convergence coefficient. */
	double			convCoef;
	/*! Linear solves in total. */
	unsigned int *	newtonIters;
	/*! Iterations of the current attempt; reset when they run out. */
	unsigned int *	itersThisAttempt;
	/*! Runs that reached maxIters. */
	unsigned int *	convFails;
	/*! Diverged runs. */
	unsigned int *	divergedFails;
	/*! Function id and verbosity level of the warnings. */
	const char *	funcId;
	int				warningLevel;
};

/*! Kinds of warning of the Newton iteration. */
enum NewtonWarning {
	NW_DIVERGING_LARGE,
	NW_TOO_MANY_ITERATIONS,
	NW_TOO_MANY_RETRY,
	NW_DIVERGING
};

/*! Sends a warning of the Newton iteration when it would be shown; those with a
	ratio name dt/dtJac.
*/
void warnNewtonIteration(NewtonWarning warning, double dt, double dtJac, const char * funcId, int warningLevel);

/*! Largest correction norm before the iteration counts as diverged. */
const double NEWTON_MAX_DELTA_NORM = 10000;

/*! Runs the modified Newton iteration from the residual at s.y.
	\param solveLinear solveLinear(delta): delta = M^-1 delta with the iteration matrix.
	\param evaluateResidual evaluateResidual(): refreshes residual and norm at s.y.
	\param iterationDone iterationDone(resRate, deltaNorm, deltaRate): after each
		iteration (resRate 0 for the converged one), for an iteration table.
	\return 0 converged, 1 retry with a new matrix (m.m_forceJacobian may be set),
		2 diverged or 3 out of iterations with a current matrix (reduce the step).
*/
template <typename SolveLinear, typename EvaluateResidual, typename IterationDone>
int modifiedNewtonIteration(const NewtonSystem & s, NewtonMatrixState & m, SolveLinear solveLinear,
							EvaluateResidual evaluateResidual, IterationDone iterationDone)
{
	const unsigned int n = s.n;
	double prevDeltaNorm = 1;
	double prevResNorm = *s.residualNorm;
	for (;;) {
		for (unsigned int i=0; i<n; ++i)
			s.delta[i] = -s.residual[i];
		solveLinear(s.delta);
		++*s.newtonIters;
		++*s.itersThisAttempt;

		if (s.dt != m.m_dtJac) {
			double scale = m.m_dtJac/s.dt;
			for (unsigned int i=0; i<n; ++i)
				s.delta[i] *= scale;
		}

		double deltaNorm = weightedRMSNorm(n, s.delta, s.weights);
		if (deltaNorm > NEWTON_MAX_DELTA_NORM) {
			++*s.divergedFails;
			warnNewtonIteration(NW_DIVERGING_LARGE, s.dt, m.m_dtJac, s.funcId, s.warningLevel);
			return m.m_matrixCurrent ? 2 : 1;
		}

		for (unsigned int i=0; i<n; ++i)
			s.y[i] += s.delta[i];
		double deltaRate = deltaNorm/prevDeltaNorm;
		if (*s.itersThisAttempt > 1)
			m.m_convRate = std::max(deltaRate, 0.3*m.m_convRate);

		if (std::min(m.m_convRate, 1.0)*deltaNorm/s.convCoef*0.5 <= 1) {
			iterationDone(0, deltaNorm, deltaRate);
			++m.m_stepsSinceJac;
			return 0;
		}

		if (*s.itersThisAttempt >= static_cast<unsigned int>(std::max(s.maxIters, 0))) {
			++*s.convFails;
			*s.itersThisAttempt = 0;
			if (m.m_matrixCurrent) {
				warnNewtonIteration(NW_TOO_MANY_ITERATIONS, s.dt, m.m_dtJac, s.funcId, s.warningLevel);
				return 3;
			}
			m.m_forceJacobian = true;
			warnNewtonIteration(NW_TOO_MANY_RETRY, s.dt, m.m_dtJac, s.funcId, s.warningLevel);
			return 1;
		}

		evaluateResidual();
		double resRate = *s.residualNorm/prevResNorm;
		iterationDone(resRate, deltaNorm, deltaRate);

		if (*s.itersThisAttempt > 3 && resRate > 1 && deltaRate > 1) {
			warnNewtonIteration(NW_DIVERGING, s.dt, m.m_dtJac, s.funcId, s.warningLevel);
			++*s.divergedFails;
			return m.m_matrixCurrent ? 2 : 1;
		}
		prevDeltaNorm = deltaNorm;
		prevResNorm = *s.residualNorm;
	}
}

} // namespace TIVANO

#endif // TIVANO_ModifiedNewtonIterationH
