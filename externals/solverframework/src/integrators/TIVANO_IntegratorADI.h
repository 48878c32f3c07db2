/*	Alternating-direction implicit integrator (Peaceman-Rachford kind).

	Each step of size dt is split into a half step implicit in the first grid
	direction and explicit in the second, and a half step explicit in the first
	and implicit in the second. Each half step is a nonlinear system solved by a
	modified Newton iteration with per-direction iteration matrices of its own
	direct solver (LESADIDirect). The step size is controlled by an error
	estimate from the trapezoidal rule and the change of the splitting term.
*/
#ifndef TIVANO_IntegratorADIH
#define TIVANO_IntegratorADIH

#include <fstream>
#include <memory>
#include <vector>

#include "TIVANO_IntegratorErrorControlled.h"
#include "TIVANO_ModifiedNewtonIteration.h"

namespace TIVANO {

class ModelInterfaceADI;
class LESADIDirect;

/*! ADI integrator for models implementing ModelInterfaceADI. Errors (model abort,
	step too small) are thrown as KOR::Exception; step() returns only on success. With a
	stop time, no step passes it: the step that reaches it is shortened to end there.
*/
class IntegratorADI : public IntegratorErrorControlled {
public:
	/*! Creates the own direct solver. */
	IntegratorADI();
	/*! Deletes the direct solver, closes the statistics stream. */
	~IntegratorADI() override;

	/*! "ADI". */
	const char * identifier() const override { return "ADI"; }
	/*! Prepares the integration (the linear solver argument is not used: the integrator
		always uses its own direct solver); initialises the direct solver, the Jacobian and
		the preconditioner. Throws KOR::Exception ("[IntegratorADI::init]").
	*/
	void init(ModelInterface * model, double t0, const double * y0,
			  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step. \return 1; failures throw KOR::Exception. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! y at t(), otherwise the linear interpolation between y(n) and y(n+1) (y for later times). */
	const double * y_out(double t) override;

	/*! "integrator_ADI_stats.tsv" in the log directory. */
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	void writeStatistics() override;

	/*! Step size of the last matrix set-up of direction 0 [s]. */
	double jacobianTimeStepX() const { return m_matrix[0].m_dtJac; }
	/*! Step size of the last matrix set-up of direction 1 [s]. */
	double jacobianTimeStepY() const { return m_matrix[1].m_dtJac; }

	/*! Maximum Newton iterations per half step. */
	int				maxNonLinIters = 10;
	/*! Newton convergence coefficient. */
	double			nonlinConvCoef = 0.1;
	/*! Upper limit of the proposed step size [s]. */
	double			maxTimeStep = 3600;

	/*! The integrator's own direct solver (owned); the framework uses it as the run's linear solver. */
	LESADIDirect *	m_lesADIDirect = nullptr;

	// counters, zero at construction; the arrays count per direction
	/*! Accepted steps. */
	unsigned int	m_steps = 0;
	/*! Model derivative evaluations. */
	unsigned int	m_functionEvals = 0;
	/*! Failed error tests. */
	unsigned int	m_errTestFails = 0;
	/*! Newton iterations (linear solves) per direction. */
	unsigned int	m_newtonIters[2] = {0, 0};
	/*! Half steps that reached maxNonLinIters, per direction. */
	unsigned int	m_convFails[2] = {0, 0};
	/*! Diverged Newton iterations per direction. */
	unsigned int	m_divergedFails[2] = {0, 0};
	/*! Iteration matrix set-ups per direction. */
	unsigned int	m_jacSetups[2] = {0, 0};

	/*! Step size of the next attempt [s]. */
	double			m_dtProposed = 0;
	/*! Total error norm of the last error test. */
	double			m_errNorm = 0;
	/*! Norm of the splitting error of the last error test (divided by 6). */
	double			m_errSplitNorm = 0;
	/*! Norm of the trapezoidal error of the last error test. */
	double			m_errTrapNorm = 0;

private:
	void handleErrors(int result) const;
	void computeWeights();
	/*! setY(y), ydot() in the model's current direction, for a single direction the
		residual of its half step, weights and residual norm (timed as right-hand side
		evaluation); for all directions only the derivatives are refreshed.
	*/
	void evaluateResidual();
	void decreaseTimeStepNonLinearFailure();
	int solveNonLinearSystem();
	int newtonIteration();
	bool errorTest();

	ModelInterfaceADI *		m_model = nullptr;
	PrecondInterface *		m_precond = nullptr;
	unsigned int			m_n = 0;
	double					m_t = 0;
	double					m_dt = 0;
	double					m_dtPrev = 0;
	bool					m_stepEndsAtStopTime = false;
	double					m_growthLimit = 10;
	double					m_residualNorm = 0;
	unsigned int			m_itersThisStage = 0;

	/*! The iteration matrices of the two directions: step size, convergence rate and reuse state. */
	NewtonMatrixState		m_matrix[2];

	std::vector<double>		m_y;
	std::vector<double>		m_yStar;
	std::vector<double>		m_yPrev;
	std::vector<double>		m_f;
	std::vector<double>		m_fx;
	std::vector<double>		m_fy;
	std::vector<double>		m_fPrev;
	std::vector<double>		m_fxStar;
	std::vector<double>		m_fyPrev;
	std::vector<double>		m_weights;
	std::vector<double>		m_residual;
	std::vector<double>		m_delta;
	std::vector<double>		m_errTrap;
	std::vector<double>		m_errSplit;
	std::vector<double>		m_errSplitPrev;
	std::vector<double>		m_errComb;
	std::vector<double>		m_yOut;

	std::unique_ptr<std::ofstream>	m_statsFile;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorADIH
