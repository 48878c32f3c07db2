/*	Implicit (backward) Euler integrator with modified Newton iteration and
	step-size control.

	y(n+1) = y(n) + dt f(t(n+1), y(n+1)); the nonlinear system of each step is
	solved by a modified Newton iteration whose linear systems go through the
	model's linear equation solver. The local error is estimated from the
	difference between corrector and predictor.
*/
#ifndef TIVANO_IntegratorImplicitEulerH
#define TIVANO_IntegratorImplicitEulerH

#include <fstream>
#include <memory>
#include <vector>

#include "TIVANO_IntegratorErrorControlled.h"
#include "TIVANO_ModifiedNewtonIteration.h"

namespace TIVANO {

/*! Backward Euler with error control. Errors (model abort, step too small) are thrown
	as KOR::Exception; step() returns only on success. With a stop time, no step passes
	it: the step that reaches it is shortened to end there.
*/
class IntegratorImplicitEuler : public IntegratorErrorControlled {
public:
	/*! Defaults of the settings; counters zero. */
	IntegratorImplicitEuler();
	/*! Closes the statistics stream. */
	~IntegratorImplicitEuler() override;

	/*! "Implicit Euler (ODE)". */
	const char * identifier() const override { return "Implicit Euler (ODE)"; }
	/*! Prepares the integration; the linear equation solver is required. Initialises
		the linear solver, the Jacobian and the preconditioner (in this order) and
		resets the profiling timers. Throws KOR::Exception ("[IntegratorImplicitEuler::init]").
	*/
	void init(ModelInterface * model, double t0, const double * y0,
			  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step. \return 1; failures throw KOR::Exception. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! y at t(), otherwise the linear interpolation between y(n) and y(n+1) (y for later times). */
	const double * y_out(double t) override;

	/*! "integrator_ImplicitEuler_stats.tsv" in the log directory. */
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;

	/*! Step size for which the iteration matrix was last set up [s]. */
	double jacobianTimeStep() const { return m_matrix.m_dtJac; }

	/*! Maximum Newton iterations per attempt. */
	int				maxNonLinIters = 3;
	/*! Newton convergence coefficient. */
	double			nonlinConvCoef = 0.1;
	/*! Upper limit of the proposed step size [s]. */
	double			maxTimeStep = 3600;

	// counters, zero at construction and never reset
	/*! Accepted steps. */
	unsigned int	m_steps = 0;
	/*! Model derivative evaluations. */
	unsigned int	m_functionEvals = 0;
	/*! Newton iterations (linear solves). */
	unsigned int	m_newtonIters = 0;
	/*! Attempts that reached maxNonLinIters. */
	unsigned int	m_convFails = 0;
	/*! Failed error tests. */
	unsigned int	m_errTestFails = 0;
	/*! Diverged Newton iterations. */
	unsigned int	m_divergedFails = 0;
	/*! Iteration matrix set-ups. */
	unsigned int	m_jacSetups = 0;

	/*! Step size of the next attempt [s]. */
	double			m_dtProposed = 0;
	/*! Error norm of the last error test. */
	double			m_errNorm = 0;

private:
	/*! Throws for a model result of 2 (abort); other results are accepted. */
	void handleErrors(int result) const;
	/*! Recomputes the error weights from m_y. */
	void computeWeights();
	/*! setY(y), ydot(), residual = y - yPrev - dt ydot, weights and residual norm
		(timed as right-hand side evaluation).
	*/
	void evaluateResidual();
	/*! Halves the step after a nonlinear failure; throws when the step no longer changes t. */
	void decreaseTimeStepNonLinearFailure();
	/*! Sets up the iteration matrix when needed and runs the Newton iteration.
		\return 0 converged, 1 retry with a new matrix, 2 or 3 halve the step.
	*/
	int solveNonLinearSystem();
	/*! The modified Newton iteration, see solveNonLinearSystem(). */
	int newtonIteration();
	/*! Local error test; false when it failed (m_dtProposed is then set). */
	bool errorTest();
	/*! One row of the iteration table (verbosity 3). */
	void writeIterationStats(double resRate, double deltaNorm, double deltaRate);

	ModelInterface *		m_model = nullptr;
	LESInterface *			m_lesSolver = nullptr;
	PrecondInterface *		m_precond = nullptr;

	unsigned int			m_n = 0;
	double					m_t = 0;
	double					m_dt = 0;
	/*! True when the current step ends exactly at the stop time. */
	bool					m_stepEndsAtStopTime = false;
	double					m_growthLimit = 10;
	double					m_residualNorm = 0;
	/*! The iteration matrix: its step size, convergence rate and reuse state. */
	NewtonMatrixState		m_matrix;
	unsigned int			m_itersThisAttempt = 0;
	unsigned int			m_itersSinceJac = 0;

	std::vector<double>		m_y;
	std::vector<double>		m_ydot;
	std::vector<double>		m_yPrev;
	std::vector<double>		m_ydotPrev;
	std::vector<double>		m_yPred;
	std::vector<double>		m_residual;
	std::vector<double>		m_delta;
	std::vector<double>		m_weights;
	std::vector<double>		m_errVec;
	std::vector<double>		m_yOut;

	std::unique_ptr<std::ofstream>	m_statsFile;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorImplicitEulerH
