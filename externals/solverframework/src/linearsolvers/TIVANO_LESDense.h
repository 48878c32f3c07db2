/*	Dense direct linear equation solver.

	The framework's default solver when the model offers none. With the
	implicit Euler integrator it builds the iteration matrix M = I - gamma J
	from column-by-column difference quotients of the model, factorises it with
	partial pivoting and solves with the factors.
*/
#ifndef TIVANO_LESDenseH
#define TIVANO_LESDenseH

#include <KORMK_DenseMatrix.h>

#include "TIVANO_DifferenceQuotients.h"
#include "TIVANO_LESInterfaceDirect.h"

namespace TIVANO {

/*! Dense direct solver. */
class LESDense : public LESInterfaceDirect {
public:
	/*! Empty solver; init() sizes it. */
	LESDense();

	/*! Binds the solver; a preconditioner is ignored with a warning. Only the implicit
		Euler integrator is served; any other integrator throws ("[LESDense::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Builds and factorises M = I - gamma J at y (n model evaluations).
		\return 0, or the 1-based column of a zero pivot.
	*/
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Replaces b by the solution of M x = b. */
	void solve(double * b) override;

	/*! Throws: the solver state can only be saved together with the CVODE integrator. */
	std::size_t serializationSize() const override;

	/*! The iteration matrix (factors after setup()). */
	KORMK::DenseMatrix		m_A;

private:
	unsigned int			m_n = 0;
	/*! True when serving the implicit Euler integrator. */
	bool					m_ownMatrix = false;
	DifferenceQuotients		m_dq;
};

} // namespace TIVANO

#endif // TIVANO_LESDenseH
