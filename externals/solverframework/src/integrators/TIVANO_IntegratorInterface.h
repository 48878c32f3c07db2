/*	The time integrator as the run loop drives it: one accepted step at a time.

	Concrete integrators derive from this interface directly (explicit Euler)
	or through IntegratorErrorControlled (the integrators with error control).
*/
#ifndef TIVANO_IntegratorInterfaceH
#define TIVANO_IntegratorInterfaceH

#include <cstddef>
#include <iosfwd>

namespace KOR {
	class Path;
}

namespace TIVANO {

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;

/*! Abstract time integrator.

	Contract: after init() t() is the start time and dt() the first step size
	that will be tried. A successful step() (result 1) leaves t() at the new
	time, dt() at the size of the step just taken and the states at t()
	available through y_out(). y_out(t()) returns the integrator's own solution
	vector, valid and unchanged until the next step(); y_out() at an earlier time
	of the last step returns an interpolation buffer that the next y_out() call
	may overwrite.
*/
class IntegratorInterface {
public:
	/*! Result of a successful step(). */
	static const int StepSuccess = 1;

	/*! Virtual destructor. */
	virtual ~IntegratorInterface();

	/*! Short name of the integrator. */
	virtual const char * identifier() const = 0;

	/*! Prepares the integration from t0 with a copy of the states y0.
		\param model The model (not owned).
		\param t0 Start time [s].
		\param y0 model->unknownCount() start states (copied).
		\param lesSolver Linear equation solver (not owned), may be nullptr.
		\param precond Preconditioner (not owned), may be nullptr.
		\param jacobian Jacobian (not owned), may be nullptr.
		Throws KOR::Exception on failure. May be called again to start over.
	*/
	virtual void init(ModelInterface * model, double t0, const double * y0,
					  LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian) = 0;

	/*! Advances by one accepted step. \return StepSuccess (1), anything else is a failure. */
	virtual int step() = 0;
	/*! Current time [s]. */
	virtual double t() const = 0;
	/*! Current step size [s]: before the first step the initial step, then the last step taken. */
	virtual double dt() const = 0;
	/*! The n states at time t within the last step [t() - dt(), t()] (see class comment). */
	virtual const double * y_out(double t) = 0;

	/*! Opens the integrator's statistics table in the log directory: appending when
		doRestart is true, otherwise truncating it and writing the column header.
		An empty directory means no table. Default: does nothing.
	*/
	virtual void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart);
	/*! Appends one row of the statistics table for the current step. Default: does nothing. */
	virtual void writeStatistics();
	/*! Writes the integrator's part of the final report as progress messages and,
		when metricsFile is given, as key=value lines.
		\param totalSeconds Wall-clock seconds of the run.
		\param metricsFile The open "summary.txt", or nullptr.
		Default: does nothing.
	*/
	virtual void writeMetrics(double totalSeconds, std::ostream * metricsFile);

	/*! Bytes of the serialised integrator state; 0 means serialisation is not supported. */
	virtual std::size_t serializationSize() const;
	/*! Writes serializationSize() bytes at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void serialize(void ** dataPtr) const;
	/*! Reads the layout of serialize() at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void deserialize(void ** dataPtr);

	/*! Number of parallel threads that the model was set up with; 1 after construction. */
	int		numParThreads = 1;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorInterfaceH
