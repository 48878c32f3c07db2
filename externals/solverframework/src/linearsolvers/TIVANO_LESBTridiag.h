/*	Block-tridiagonal direct linear equation solver.

	For models whose elements form one chain, with m unknowns per element, the
	Jacobian is block-tridiagonal plus one extra block in the first and last
	block rows (one-sided stencils reaching two elements into the interior).
	With the implicit Euler integrator the solver generates the blocks by
	difference quotients in three colour groups (3 m model evaluations), forms
	M = I - gamma J, factorises it block-wise and solves with the factors.
*/
#ifndef TIVANO_LESBTridiagH
#define TIVANO_LESBTridiagH

#include <vector>

#include <KORMK_BlockTridiagMatrix.h>
#include <KORMK_DenseMatrix.h>

#include "TIVANO_DifferenceQuotients.h"
#include "TIVANO_LESInterfaceDirect.h"

namespace TIVANO {

/*! Block-tridiagonal direct solver with N blocks of size m (N m unknowns). */
class LESBTridiag : public LESInterfaceDirect {
public:
	/*! \param blockCount Number of blocks N. \param blockSize Block size m. */
	LESBTridiag(unsigned int blockCount, unsigned int blockSize);

	/*! Binds the solver; a preconditioner is ignored with a warning. Only the implicit
		Euler integrator is served; any other integrator, and a model whose number of
		unknowns is not N m, throw ("[LESBTridiag::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Builds and factorises M = I - gamma J at y.
		Fewer than 4 block rows are factorised as a dense copy with pivoting.
		\return 0 on success, else the 1-based block (dense copy: column) of the failing pivot.
	*/
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Replaces b by the solution of M x = b. */
	void solve(double * b) override;

	/*! Number of blocks. */
	unsigned int				m_blockCount;
	/*! Block size. */
	unsigned int				m_blockSize;
	/*! The iteration matrix (factors after setup()). */
	KORMK::BlockTridiagMatrix	m_A;

private:
	unsigned int			m_n = 0;
	bool					m_ownMatrix = false;
	/*! Dense copy and factors for fewer than 4 block rows. */
	KORMK::DenseMatrix		m_dense;
	DifferenceQuotients		m_dq;
};

} // namespace TIVANO

#endif // TIVANO_LESBTridiagH
