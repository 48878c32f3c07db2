/*	The model as the solver framework sees it.

	A model describes an ordinary differential equation system dy/dt = f(t, y)
	with n unknowns. The run loop, the restart file, the statistics report, the
	integrators, the linear equation solvers, the preconditioners and the
	Jacobians reach the model only through this interface. A model may also
	bring its own solver components; the framework supplies defaults for those
	it does not give.
*/
#ifndef TIVANO_ModelInterfaceH
#define TIVANO_ModelInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "TIVANO_RestartFile.h"

namespace TIVANO {

class LESInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! Abstract ODE model dy/dt = f(t, y).

	Evaluation protocol: setTime(t), then setY(y), then ydot(target). The three
	return a status code (see CalculationResult). All other operations report
	problems by throwing KOR::Exception.

	All operations are called from the one thread that runs the framework; a
	model may parallelise inside an operation but must send messages only from
	the master thread.
*/
class ModelInterface {
public:
	/*! Status codes of setTime(), setY() and ydot(). */
	enum CalculationResult {
		CalculationSuccess			= 0,	///< Evaluation succeeded.
		CalculationRecoverableError	= 1,	///< The integrator may retry, usually with a smaller step.
		CalculationAbort			= 2		///< Unrecoverable: the model asks to abort the run.
	};

	/*! Virtual destructor; the model owns the solver components it created. */
	virtual ~ModelInterface();

	/*! Number n of unknowns, constant for the life of the model. */
	virtual unsigned int unknownCount() const = 0;
	/*! The n initial values; valid as long as the model lives. */
	virtual const double * initialStates() const = 0;
	/*! Start time of the integration [s]; a run starting at another time is a continued run. */
	virtual double startTime() const = 0;
	/*! First step size that an integrator tries [s]. */
	virtual double initialTimeStep() const = 0;
	/*! End time of the integration [s]. */
	virtual double endTime() const = 0;

	/*! Sets the time t [s] for the next evaluation. \return a CalculationResult. */
	virtual int setTime(double t) = 0;
	/*! The time last given to setTime() [s]. */
	virtual double currentTime() const = 0;
	/*! Copies the n states y; the pointer need not stay valid afterwards. \return a CalculationResult. */
	virtual int setY(const double * y) = 0;
	/*! Evaluates the model at the time and states set last and writes the n
		derivatives into ydot. With ydot == nullptr only the model's derived values
		are brought up to date and nothing is written.
		\return a CalculationResult.
	*/
	virtual int ydot(double * ydot) = 0;

	/*! Writes the outputs for time t [s] and the n states y; called by the run loop
		for every output time in increasing order. Default: does nothing.
	*/
	virtual void writeOutputs(double t, const double * y);
	/*! Writes the current outputs into separate failure files. Default: does nothing. */
	virtual void writeFailureOutputs();
	/*! Lets the model keep the rows of its output files in memory (a bounded amount per
		file) and write them in blocks. The run loop asks for it at its start and then calls
		flushOutputs() before each restart block reaches the disk and when it ends, so that
		the files hold every row up to the time of the restart file. Default: does nothing.
	*/
	virtual void setOutputRowBlocks(bool on);
	/*! Writes the output rows kept in memory to their files. Throws KOR::Exception naming
		the file when writing fails. Default: does nothing.
	*/
	virtual void flushOutputs();
	/*! Called by the run loop at each restart checkpoint, before the restart block
		is written. The default calls periodicRestartHook().
		\param restartWriteIntervalMs The framework's checkpoint interval [ms].
	*/
	virtual void restartCheckpoint(double restartWriteIntervalMs);
	/*! Hook without arguments reached through the default restartCheckpoint(). Default: does nothing. */
	virtual void periodicRestartHook();
	/*! Calendar text of a simulation time t [s]. The default gives the short date
		and time text of a KOR::Time of year 0 with t seconds.
	*/
	virtual std::string simTimeToDateText(double t) const;
	/*! Called after every accepted step with the integrator's time and states, and
		once when the run loop starts. Default: does nothing.
	*/
	virtual void stepCompleted(double t, const double * y);
	/*! Called by the run loop when its last step ended after the end time t [s], once the outputs
		of t are written and before the final restart block is taken at t with the states y of t:
		the model brings its own state (serialize()) back to t, as if the step had ended there.
		A continuation to a later end then counts the part of the step after t once, not twice.
		Default: does nothing.
	*/
	virtual void ownStateBackTo(double t, const double * y);

	/*! The model's linear equation solver (owned by the model), or nullptr for the framework's default. */
	virtual LESInterface * lesInterface();
	/*! The model's integrator (owned by the model), or nullptr for the framework's default. */
	virtual IntegratorInterface * integratorInterface();
	/*! The model's preconditioner (owned by the model), or nullptr for none. */
	virtual PrecondInterface * preconditionerInterface();
	/*! The model's Jacobian (owned by the model), or nullptr for none. */
	virtual JacobianInterface * jacobianInterface();
	/*! The model's output scheduler (not owned by the caller), or nullptr for hourly outputs. */
	virtual OutputScheduler * outputScheduler();

	/*! Computes one error weight per unknown from the n states y into weights.
		Used only when hasErrorWeightsFunction() is true; the result is not used.
		Default: writes nothing and returns 2.
	*/
	virtual int calculateErrorWeights(const double * y, double * weights);
	/*! True when the integrators take their error weights from calculateErrorWeights(). Default: false. */
	virtual bool hasErrorWeightsFunction() const;

	/*! Size in bytes of the model's own state that the solution vector does not
		hold; a whole number of 8-byte words. Default: 0.
	*/
	virtual std::size_t serializationSize() const;
	/*! Writes exactly serializationSize() bytes starting at *dataPtr. Default: does nothing. */
	virtual void serialize(void ** dataPtr) const;
	/*! Reads serializationSize() bytes starting at *dataPtr. Default: does nothing. */
	virtual void deserialize(void ** dataPtr);
	/*! The inputs that define the model's state (project, material and climate data), with
		an identity of each; the restart file stores them, and a continuation under other
		inputs is refused. Quantities that only end or record a run (end time, outputs)
		do not belong to them, so that a finished run can be continued to a later end.
		Called at the start of each run and when a restart file is read. Default: none.
	*/
	virtual std::vector<RestartInput> restartInputs() const;

	/*! Writes the model's lines of the final statistics report.
		\param totalSeconds Wall-clock seconds of the run.
		\param metricsFile The open "summary.txt", or nullptr.
		Default: does nothing.
	*/
	virtual void writeMetrics(double totalSeconds, std::ostream * metricsFile);
	/*! Logs the ranges of the model's main state quantities. Default: does nothing. */
	virtual void writeStateDiagnostics(std::ostream & out) const;
	/*! Whether the model allows an automatic re-initialisation heuristic of the
		integrator. No solver component asks. Default: true.
	*/
	virtual bool autoIntegratorReinitHeuristicEnabled() const;
};

} // namespace TIVANO

#endif // TIVANO_ModelInterfaceH
