/*	Band direct linear equation solver.

	With the implicit Euler integrator it builds the iteration matrix
	M = I - gamma J of a band Jacobian with grouped difference quotients
	(columns further apart than the band width share one model evaluation),
	factorises it with partial pivoting and solves with the factors.
*/
#ifndef TIVANO_LESBandH
#define TIVANO_LESBandH

#include <KORMK_BandMatrix.h>

#include "TIVANO_DifferenceQuotients.h"
#include "TIVANO_LESInterfaceDirect.h"

namespace TIVANO {

/*! Band direct solver with upper bandwidth mu and lower bandwidth ml. */
class LESBand : public LESInterfaceDirect {
public:
	/*! \param mu Upper bandwidth. \param ml Lower bandwidth.
		\param blockSize Unknowns per element when the band is made of whole elements
			(mu = ml = (h + 1) blockSize - 1 for elements coupled h apart): the CVODE
			module's difference quotients then need fewer model evaluations.
	*/
	LESBand(unsigned int mu, unsigned int ml, unsigned int blockSize = 1);

	/*! Binds the solver; preconditioner and Jacobian are ignored with warnings. Only the
		implicit Euler integrator is served; a missing model or any other integrator
		throws ("[LESBand::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Builds and factorises M = I - gamma J at y (min(mu + ml + 1, n) model evaluations).
		\return 0 on success, non-zero for a singular matrix.
	*/
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Replaces b by the solution of M x = b. */
	void solve(double * b) override;

	/*! Throws: the solver state can only be saved together with the CVODE integrator. */
	std::size_t serializationSize() const override;

	/*! Upper bandwidth. */
	unsigned int			m_mu;
	/*! Lower bandwidth. */
	unsigned int			m_ml;
	/*! Unknowns per element of a band of whole elements, else 1. */
	unsigned int			m_blockSize;
	/*! The iteration matrix (factors after setup()). */
	BandMatrix				m_A;

private:
	unsigned int			m_n = 0;
	bool					m_ownMatrix = false;
	DifferenceQuotients		m_dq;
};

} // namespace TIVANO

#endif // TIVANO_LESBandH
