/*	GMRES linear equation solver.

	With the implicit Euler integrator it runs its own restart-free GMRES cycle
	on the weighted iteration matrix I - gamma J, with optional left, right or
	two-sided preconditioning and the matrix-vector product either from a
	Jacobian or from a difference quotient of the model. All storage is
	allocated at init(); a solve allocates nothing.
*/
#ifndef TIVANO_LESGMRESH
#define TIVANO_LESGMRESH

#include <vector>

#include <KORMK_BandMatrix.h>

#include "TIVANO_LESInterfaceIterative.h"

namespace TIVANO {

/*! GMRES solver (own implementation for the implicit Euler integrator). */
class LESGMRES : public LESInterfaceIterative {
public:
	/*! Defaults of LESInterfaceIterative; gamma and delta 0.1. */
	LESGMRES();

	/*! Binds the solver and, for the implicit Euler integrator, sizes the Krylov storage
		and computes the convergence tolerance. Any other integrator throws ("[LESGMRES::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Freezes state, derivatives, error weights and gamma for the following solves and
		sets up the Jacobian and the preconditioner when given.
		\return the result of the last set-up made (0 without any).
	*/
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Replaces b by the GMRES approximation of the solution of (I - gamma J) x = b. */
	void solve(double * b) override;

	/*! Throws: the solver state can only be saved together with the CVODE integrator. */
	std::size_t serializationSize() const override;

	/*! gamma of the last setup(). */
	double						m_gamma = 0.1;
	/*! Convergence tolerance of the weighted residual norm, computed by init(). */
	double						m_delta = 0.1;

private:
	/*! z = (I - gamma J) v at the state of the last setup(). */
	void multiplyIterationMatrix(const double * v, double * z);
	/*! z = P^-1 r with the preconditioner applied from the given side. */
	void applyPreconditioner(const double * r, double * z, int side);

	/*! True when serving the implicit Euler integrator. */
	bool						m_ownIteration = false;
	unsigned int				m_n = 0;
	/*! Krylov subspace dimension K. */
	unsigned int				m_K = 0;
	/*! Krylov basis, K + 1 vectors. */
	std::vector<std::vector<double> >	m_V;
	/*! Hessenberg matrix, dimension K + 1. */
	BandMatrix					m_H;
	/*! Givens rotations: cosine of rotation k at 2k, sine at 2k + 1. */
	std::vector<double>			m_givens;
	/*! Right-hand side of the least-squares problem, K + 1 values. */
	std::vector<double>			m_g;
	std::vector<double>			m_yCopy;
	std::vector<double>			m_ydotCopy;
	std::vector<double>			m_weights;
	std::vector<double>			m_x;
	std::vector<double>			m_xCorr;
	std::vector<double>			m_w;
	std::vector<double>			m_z;
	std::vector<double>			m_bCopy;
	std::vector<double>			m_yPert;
	std::vector<double>			m_fPert;
};

} // namespace TIVANO

#endif // TIVANO_LESGMRESH
