/*	The preconditioner as the Krylov solvers and the integrators see it.

	A preconditioner P approximates the iteration matrix M = I - gamma J; the
	Krylov solvers apply P^-1 from the left, the right or both sides.
*/
#ifndef TIVANO_PrecondInterfaceH
#define TIVANO_PrecondInterfaceH

#include <cstddef>
#include <fstream>
#include <memory>

namespace KOR {
	class Path;
}

namespace TIVANO {

class ModelInterface;
class IntegratorInterface;
class JacobianInterface;

/*! Abstract preconditioner. */
class PrecondInterface {
public:
	/*! Preconditioning sides as precondSide() reports them. */
	enum PrecondSide {
		PS_NONE		= 0,	///< No preconditioning.
		PS_LEFT		= 1,	///< Applied from the left.
		PS_RIGHT	= 2,	///< Applied from the right.
		PS_BOTH		= 3		///< Applied from both sides.
	};

	/*! Virtual destructor; closes the statistics stream. */
	virtual ~PrecondInterface();

	/*! The preconditioning side (see PrecondSide). */
	virtual int precondSide() const = 0;
	/*! Prepares the preconditioner for the model, the integrator and the Jacobian
		(none owned; the Jacobian may be nullptr). Throws KOR::Exception on failure.
	*/
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) = 0;
	/*! Sets up the preconditioner for the Newton matrix I - gamma J at time t and
		the n states y with derivatives ydot.
		\param residual May be nullptr.
		\param jok True when the Jacobian data of the last set-up may be reused.
		\param jacobianUpdated Set to true when the Jacobian data were recomputed.
		\return 0 on success, positive for a recoverable, negative for an unrecoverable failure.
	*/
	virtual int setupODE(double t, const double * y, const double * ydot, const double * residual,
						 bool jok, bool & jacobianUpdated, double gamma) = 0;
	/*! Solves P z = r (n values each).
		\param lr Side to apply: 1 left, 2 right.
		\return as setupODE().
	*/
	virtual int solve(double t, const double * y, const double * ydot, const double * residual,
					  const double * r, double * z, double gamma, double delta, int lr) = 0;

	/*! Opens the statistics table (appending on restart, else with a header). Default: does nothing. */
	virtual void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart);
	/*! Appends one row for time t [s]. Default: does nothing. */
	virtual void writeStatistics(double t);
	/*! Number of model evaluations spent on set-ups (0 where none are made). */
	virtual unsigned int nRHSEvals() const = 0;

	/*! Bytes of the serialised state. Default: 0. */
	virtual std::size_t serializationSize() const;
	/*! Writes the state at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void serialize(void ** dataPtr) const;
	/*! Reads the state at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void deserialize(void ** dataPtr);

	/*! Statistics table, owned. */
	std::unique_ptr<std::ofstream>	m_statsFile;
	/*! The integrator, set by init() (not owned). */
	IntegratorInterface *			m_integrator = nullptr;
	/*! The model, set by init() (not owned). */
	ModelInterface *				m_model = nullptr;
};

} // namespace TIVANO

#endif // TIVANO_PrecondInterfaceH
