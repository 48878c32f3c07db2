/*	Band preconditioner.

	P = I - gamma J_band, where J_band is the band of the model's Jacobian
	(lower bandwidth ml, upper bandwidth mu), factorised by band LU with
	partial pivoting. With ml = mu and a Jacobian the band is copied from the
	Jacobian's entries (sparse Jacobians); otherwise, with the CVODE integrator,
	CVODE's own band preconditioner module generates the band by difference
	quotients and replaces the integrator's preconditioner callbacks.
*/
#ifndef TIVANO_PrecondBandH
#define TIVANO_PrecondBandH

#include <KORMK_BandMatrix.h>

#include "TIVANO_PrecondInterface.h"

namespace TIVANO {

/*! Band preconditioner. */
class PrecondBand : public PrecondInterface {
public:
	/*! \param ml Lower bandwidth. \param mu Upper bandwidth. \param side Preconditioning side (1, 2 or 3). */
	PrecondBand(unsigned int ml, unsigned int mu, int side);

	/*! The side given to the constructor. */
	int precondSide() const override { return m_side; }
	/*! Own band matrices when ml = mu and a Jacobian is given (message at verbosity 2),
		else CVODE's band preconditioner module; any other integrator then throws
		"No band preconditioner implementation available for ml != mu or missig Jacobian
		interface." and a failing module "Error initializing band pre-conditioner."
		("[PrecondBand::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) override;
	/*! With jok the saved band is refactorised with the new gamma (jacobianUpdated false);
		otherwise the band is taken from the Jacobian (a JacobianSparse; any other kind
		throws, "[PrecondBand::setupODE]") and saved (jacobianUpdated true).
		\return the band LU result: 0, k + 1 for a zero pivot in column k, 2n for the last one.
	*/
	int setupODE(double t, const double * y, const double * ydot, const double * residual,
				 bool jok, bool & jacobianUpdated, double gamma) override;
	/*! z = P^-1 r (the side is not consulted). \return 0. */
	int solve(double t, const double * y, const double * ydot, const double * residual,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	/*! 0: no model evaluations of its own. */
	unsigned int nRHSEvals() const override { return 0; }

	/*! Both band matrices (0 when CVODE's module is used: it rebuilds itself after a restore). */
	std::size_t serializationSize() const override;
	/*! The working matrix, then the saved Jacobian, in the band matrix layout. */
	void serialize(void ** dataPtr) const override;
	/*! Reads both matrices written by serialize(). */
	void deserialize(void ** dataPtr) override;

	/*! Lower bandwidth. */
	unsigned int	m_ml;
	/*! Upper bandwidth. */
	unsigned int	m_mu;
	/*! Preconditioning side. */
	int				m_side;
	/*! Number of unknowns. */
	unsigned int	m_n = 0;
	/*! True when the own matrices are used (else CVODE's band preconditioner module). */
	bool			m_ownMatrices = false;
	/*! The Jacobian (not owned). */
	JacobianInterface *	m_jacobian = nullptr;
	/*! Working matrix: I - gamma J, factors after setupODE(). */
	BandMatrix		m_M;
	/*! The band of the last Jacobian. */
	BandMatrix		m_savedJ;
};

} // namespace TIVANO

#endif // TIVANO_PrecondBandH
