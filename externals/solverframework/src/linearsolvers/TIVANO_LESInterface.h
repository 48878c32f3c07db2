/*	The linear equation solver as the integrators see it.

	Inside their Newton iterations the implicit integrators solve systems with
	the iteration matrix M = I - gamma J, J the Jacobian of the model's
	derivatives. Direct solvers derive through LESInterfaceDirect, Krylov
	solvers through LESInterfaceIterative.
*/
#ifndef TIVANO_LESInterfaceH
#define TIVANO_LESInterfaceH

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <memory>

namespace KOR {
	class Path;
}

namespace TIVANO {

class ModelInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;

/*! Abstract linear equation solver for M x = b with M = I - gamma J.

	Calling order: init() once per run (by the integrator's init), then, for
	integrators that drive the solver themselves, setup() whenever a new
	iteration matrix is wanted and solve() once per Newton iteration; the
	statistics operations come from the framework.
*/
class LESInterface {
public:
	/*! Virtual destructor; closes the statistics stream. */
	virtual ~LESInterface();

	/*! Binds model, integrator, preconditioner and Jacobian (none owned; the last
		two may be nullptr). Throws KOR::Exception when the solver cannot serve the
		integrator.
	*/
	virtual void init(ModelInterface * model, IntegratorInterface * integrator,
					  PrecondInterface * precond, JacobianInterface * jacobian) = 0;
	/*! Builds the iteration matrix at the n states y with derivatives ydot.
		\param residual May be nullptr.
		\param gamma Step-size factor of M = I - gamma J.
		\return 0 on success.
	*/
	virtual int setup(const double * y, const double * ydot, const double * residual, double gamma) = 0;
	/*! Replaces the n values b by the solution x of M x = b. */
	virtual void solve(double * b) = 0;

	/*! Opens the solver's statistics table (appending on restart, else with a header). Default: does nothing. */
	virtual void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart);
	/*! Appends one row for time t [s]. Default: does nothing. */
	virtual void writeStatistics(double t);
	/*! Writes the solver's part of the final report (messages and key=value lines). Default: does nothing. */
	virtual void writeMetrics(double totalSeconds, std::ostream * metricsFile);
	/*! Brings the counters up to date before they are reported. */
	virtual void updateStatistics() = 0;

	/*! Bytes of the serialised solver state. Default: 0. */
	virtual std::size_t serializationSize() const;
	/*! Writes the state at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void serialize(void ** dataPtr) const;
	/*! Reads the state at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void deserialize(void ** dataPtr);

	/*! Model derivative evaluations spent by the solver (direct solvers: Jacobian
		generation; iterative solvers: inside the linear solves).
	*/
	unsigned int					m_nRHSEvals = 0;
	/*! The integrator served, set by init() (not owned). */
	IntegratorInterface *			m_integrator = nullptr;
	/*! The model, set by init() (not owned). */
	ModelInterface *				m_model = nullptr;
	/*! Statistics table, owned; nullptr until writeStatisticsHeader(). */
	std::unique_ptr<std::ofstream>	m_statsFile;
	/*! Relative part of the difference-quotient increment |y_i| epsRel + epsAbs. */
	double							m_epsRel = 1e-7;
	/*! Absolute part of the difference-quotient increment. */
	double							m_epsAbs = 1e-8;
};

} // namespace TIVANO

#endif // TIVANO_LESInterfaceH
