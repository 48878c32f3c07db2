/*	Explicit Runge-Kutta integrator of orders 5 and 4 with step-size control.

	The embedded pair of Dormand and Prince with the first-same-as-last
	property and a proportional-integral step-size controller; the fifth-order
	solution is advanced. For non-stiff problems; needs no linear solver.
*/
#ifndef TIVANO_IntegratorRungeKutta45H
#define TIVANO_IntegratorRungeKutta45H

#include <fstream>
#include <memory>
#include <vector>

#include "TIVANO_ExplicitIntegratorReport.h"
#include "TIVANO_IntegratorErrorControlled.h"

namespace TIVANO {

/*! Dormand-Prince 5(4) integrator. Uses relTol, absTol and absTolVec of the base;
	stopTime does not limit its steps.
*/
class IntegratorRungeKutta45 : public IntegratorErrorControlled {
public:
	/*! \param initialStepSize Initial step [s]; 0 takes the model's initial time step at init(). */
	explicit IntegratorRungeKutta45(double initialStepSize = 0);
	/*! Closes the statistics stream. */
	~IntegratorRungeKutta45() override;

	/*! "Runge-Kutta (RK45)". */
	const char * identifier() const override { return "Runge-Kutta (RK45)"; }
	/*! Prepares the integration (linear solver, preconditioner and Jacobian are not used).
		Throws KOR::Exception ("[IntegratorRungeKutta45::init]") when the model refuses
		the start time, the initial states or the initial derivatives.
	*/
	void init(ModelInterface * model, double t0, const double * y0,
			  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step. \return 1; -2 when a model call returned 1, -1 for any other non-zero result. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! y at t(), otherwise the linear interpolation within the last step. */
	const double * y_out(double t) override;

	/*! "integrator_RK45_stats.tsv" in the log directory. */
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;

	/*! Upper limit of the step size [s]. */
	double					maxTimeStep = 3600;

	/*! Accepted steps. */
	unsigned int			m_steps = 0;
	/*! Stage evaluations (and setY() calls that re-set the state). */
	unsigned int			m_functionEvals = 0;
	/*! Rejected trials. */
	unsigned int			m_errTestFails = 0;
	/*! Step size of the next trial [s]. */
	double					m_dtProposed = 0;

private:
	/*! The counters for the statistics table and the metrics. */
	ExplicitIntegratorCounts reportCounts() const;
	/*! Evaluates the stages 2 to 7 with step size h into m_k, m_yNew and m_errVec.
		\return 0, or the first non-zero model result.
	*/
	int computeStages(double h);
	/*! One stage: setTime(t), setY(yArg), ydot(k), timed and counted. */
	int evaluateStage(double t, const double * yArg, double * k);
	/*! Controller for the error norm err; returns true when the trial is accepted. */
	bool adjustStepSize(double err);

	ModelInterface *		m_model = nullptr;
	unsigned int			m_n = 0;
	double					m_t = 0;
	double					m_dt = 0;
	double					m_errPrev = 1e-20;
	std::vector<double>		m_y;
	std::vector<double>		m_yPrev;
	std::vector<double>		m_yNew;
	std::vector<double>		m_yOut;
	std::vector<double>		m_k[7];
	std::vector<double>		m_errVec;
	std::unique_ptr<std::ofstream>	m_statsFile;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorRungeKutta45H
