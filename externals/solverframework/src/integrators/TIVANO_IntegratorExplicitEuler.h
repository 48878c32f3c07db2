/*	Explicit Euler integrator with a fixed step size.

	y(n+1) = y(n) + dt f(t(n) + dt, y(n)): the model time is moved to the end of
	the step before the derivatives of the old state are evaluated. No error
	control, no linear equation solver.
*/
#ifndef TIVANO_IntegratorExplicitEulerH
#define TIVANO_IntegratorExplicitEulerH

#include <fstream>
#include <memory>
#include <vector>

#include "TIVANO_ExplicitIntegratorReport.h"
#include "TIVANO_IntegratorInterface.h"

namespace TIVANO {

/*! Forward Euler with the model's initial time step as fixed step size. */
class IntegratorExplicitEuler : public IntegratorInterface {
public:
	/*! Step size 0: init() takes the model's initial time step. */
	IntegratorExplicitEuler();
	/*! Closes the statistics stream. */
	~IntegratorExplicitEuler() override;

	/*! "Explicit Euler". */
	const char * identifier() const override { return "Explicit Euler"; }
	/*! Prepares the integration (linear solver, preconditioner and Jacobian are not used).
		Throws KOR::Exception ("[IntegratorExplicitEuler::init]") when the model refuses
		the start time, the initial states or the initial derivatives.
	*/
	void init(ModelInterface * model, double t0, const double * y0,
			  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One step of size dt. \return 1; -2 when a model call returned 1, -1 for any other non-zero result. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! y at t(), otherwise the linear interpolation within the last step. */
	const double * y_out(double t) override;

	/*! "integrator_ExplicitEuler_stats.tsv" in the log directory. */
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;

	/*! Fixed step size [s]; 0 until init() takes the model's initial time step. */
	double					m_dt = 0;
	/*! Accepted steps. */
	unsigned int			m_steps = 0;
	/*! setY() calls. */
	unsigned int			m_functionEvals = 0;

private:
	/*! The counters for the statistics table and the metrics. */
	ExplicitIntegratorCounts reportCounts() const;
	ModelInterface *		m_model = nullptr;
	unsigned int			m_n = 0;
	double					m_t = 0;
	std::vector<double>		m_y;
	std::vector<double>		m_yPrev;
	std::vector<double>		m_ydot;
	std::vector<double>		m_yOut;
	std::unique_ptr<std::ofstream>	m_statsFile;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorExplicitEulerH
