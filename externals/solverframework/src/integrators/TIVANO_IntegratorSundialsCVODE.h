/*	Time integrator on the CVODE solver of SUNDIALS.

	Variable-order, variable-step BDF with Newton iteration, driven one
	internal step at a time; the framework's default integrator. The model is
	evaluated through a right-hand-side callback; the Newton systems are left
	to the linear equation solver given to init(), which attaches one of the
	CVODE linear solver modules (see TIVANO_CVodeLinearSolvers.h). With a
	Krylov solver the model's preconditioner and Jacobian are connected through
	CVODE's preconditioner and Jacobian-times-vector callbacks.

	Every instance has its own SUNDIALS context, so two integrators (as in a
	co-simulation) can live in one process. SUNDIALS types do not appear in
	this header: the SUNDIALS objects live in the private record CVodeData.
*/
#ifndef TIVANO_IntegratorSundialsCVODEH
#define TIVANO_IntegratorSundialsCVODEH

#include <fstream>
#include <memory>

#include "TIVANO_IntegratorErrorControlled.h"

namespace TIVANO {

struct CVodeData;

/*! The CVODE integrator.

	Settings are public members, set by the simulation model after construction
	and before init(). Statistics table: "integrator_cvode_stats.tsv".

	Counters reported by the numXXX() functions are totals since init(); they
	are kept across the re-initialisations that saving and restoring states
	cause (see serialize()).
*/
class IntegratorSundialsCVODE : public IntegratorErrorControlled {
public:
	/*! Integrator with the default settings. */
	IntegratorSundialsCVODE();
	/*! Releases CVODE and everything attached to it. */
	~IntegratorSundialsCVODE() override;

	IntegratorSundialsCVODE(const IntegratorSundialsCVODE &) = delete;
	IntegratorSundialsCVODE & operator=(const IntegratorSundialsCVODE &) = delete;

	/*! "CVODE". */
	const char * identifier() const override;

	/*! Prepares the integration from t0 (see the class comment of IntegratorInterface).
		A linear solver is required; it attaches its CVODE module here. With an
		iterative linear solver the preconditioner and Jacobian callbacks are
		registered and the preconditioner is initialised. An earlier set-up is
		released first. Resets the totals of all profiling timers.
		Throws KOR::Exception ("[IntegratorSundialsCVODE::init]").
	*/
	void init(ModelInterface * model, double t0, const double * y0,
			  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) override;

	/*! One internal CVODE step towards the model's end time (not past stopTime when
		it is not 0). \return 1 on success, -1 on failure (reported as error message).
	*/
	int step() override;
	/*! Current time [s] (valid after init()). */
	double t() const override;
	/*! Initial step before the first step, then the last step taken [s]. */
	double dt() const override;
	/*! The states at time t: the solution vector at exactly t(), otherwise the
		interpolation of the last step into a buffer that the next call may overwrite.
		Throws "Cannot interpolate values." ("[IntegratorSundialsCVODE::y_out]")
		outside the last step; after a state was taken or restored (serialize(),
		deserialize()) only t() itself is available until the next step.
	*/
	const double * y_out(double t) override;

	/*! Opens "integrator_cvode_stats.tsv" in the log directory: appending on restart,
		otherwise truncating and writing the header.
	*/
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	/*! Appends one row for the current step; nothing before the first step. */
	void writeStatistics() override;
	/*! The "Integrator:" report lines and the summary keys. */
	void writeMetrics(double totalSeconds, std::ostream * metricsFile) override;

	/*! Bytes of the saved state: header, n and the n states, t, dt, the counters,
		last order and last step. 0 before init().
	*/
	std::size_t serializationSize() const override;
	/*! Saves the state taken on request (co-simulation): time, states, last step
		size and all counters, then re-initialises the running integrator at this
		state with the last step size as initial step. Continuing afterwards is
		therefore exactly what continuing after deserialize() of this state does.
		Advances the pointer by serializationSize() bytes.
	*/
	void serialize(void ** dataPtr) const override;
	/*! Restores a state written by serialize() of an integrator of the same size and
		re-initialises CVODE there (init() must have run). Throws KOR::Exception
		("[IntegratorSundialsCVODE::deserialize]") for data of another layout or size;
		then nothing is changed and the pointer is not moved.
	*/
	void deserialize(void ** dataPtr) override;

	/*! The CVODE memory, nullptr before init(). */
	void * cvodeMem() const;
	/*! The private record (nullptr before init()); for the CVODE linear solver
		modules and preconditioners of this library.
	*/
	CVodeData * cvodeData() const { return m_data.get(); }

	/*! Linear solver set-ups. */
	unsigned int numLinSolvSetups() const;
	/*! Jacobian evaluations of the direct linear solver module. */
	unsigned int numJacEvals() const;
	/*! Model evaluations of the difference-quotient Jacobians of the direct modules. */
	unsigned int numJacRhsEvals() const;
	/*! Linear (Krylov) iterations. */
	unsigned int numLinIters() const;
	/*! Linear convergence failures. */
	unsigned int numLinConvFails() const;
	/*! Preconditioner set-ups. */
	unsigned int numPrecEvals() const;
	/*! Preconditioner solves. */
	unsigned int numPrecSolves() const;
	/*! Jacobian-times-vector products. */
	unsigned int numJtimesEvals() const;
	/*! Model evaluations of the difference-quotient Jacobian-times-vector products. */
	unsigned int numJtimesRhsEvals() const;
	/*! Steps since init(). */
	unsigned int numSteps() const;
	/*! Right-hand-side evaluations of CVODE's step and Newton iteration since init(). */
	unsigned int numRhsEvals() const;
	/*! Nonlinear iterations since init(). */
	unsigned int numNonlinIters() const;
	/*! Nonlinear convergence failures since init(). */
	unsigned int numNonlinConvFails() const;
	/*! Error test failures since init(). */
	unsigned int numErrTestFails() const;

	/*! One counter by its type, for monitoring programs: 0 steps, 1 nonlinear iterations,
		2 nonlinear convergence failures, 3 error test failures, 4 right-hand-side evaluations,
		5 Jacobian evaluations and 6 their difference-quotient model evaluations (direct
		modules), 7 linear iterations, 8 linear convergence failures, 9 preconditioner set-ups,
		10 preconditioner solves, 11 model evaluations of the Jacobian-times-vector products,
		12 Jacobian-times-vector products; 0 for any other type and before init().
		Every counter is a total since init(), over the re-initialisations that saving and
		restoring states cause (as the numXXX() functions it reads).
	*/
	int counter(int type) const;

	/*! Maximum BDF order. */
	int		maxOrder = 5;
	/*! CVODE's limit of internal steps per call. */
	int		maxSteps = 100000000;
	/*! Maximum nonlinear iterations; 0 leaves CVODE's default. */
	int		maxNonLinIters = 0;
	/*! Maximum step size [s]. */
	double	maxStep = 3600;
	/*! Minimum step size [s]. */
	double	minStep = 0;
	/*! Nonlinear convergence coefficient; 0 leaves CVODE's default. */
	double	nonlinConvCoef = 0;
	/*! Stability limit detection. */
	bool	stabLimDet = false;

private:
	/*! Re-initialises CVODE at the record's t and y with the last step size as
		initial step, keeping the counter totals.
	*/
	void reinitAtCurrentState() const;

	/*! The record, created by init(). */
	std::unique_ptr<CVodeData>		m_data;
	/*! The statistics table, owned; nullptr until writeStatisticsHeader(). */
	std::unique_ptr<std::ofstream>	m_statsFile;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorSundialsCVODEH
