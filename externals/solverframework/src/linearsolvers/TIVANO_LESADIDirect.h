/*	Direct linear equation solver of the ADI integrator.

	For the flux direction currently selected in the model it generates the
	Jacobian by coloured difference quotients along the grid lines of that
	direction, forms the block-tridiagonal iteration matrix I - gamma J in line
	order, factorises and solves with it. One matrix is kept per direction, so
	the factors of the other direction survive until its next set-up.
*/
#ifndef TIVANO_LESADIDirectH
#define TIVANO_LESADIDirectH

#include <vector>

#include <KORMK_BlockTridiagMatrix.h>

#include "TIVANO_LESInterfaceDirect.h"

namespace TIVANO {

class ModelInterfaceADI;

/*! Direct solver for the half steps of the ADI integrator. */
class LESADIDirect : public LESInterfaceDirect {
public:
	/*! Empty solver; init() sizes it. */
	LESADIDirect();

	/*! Binds the solver to a ModelInterfaceADI and the ADI integrator (a preconditioner
		is ignored with a warning; the Jacobian is not used) and creates both matrices.
		Throws ("[LESADIDirect::init]") for another model or integrator kind.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Builds and factorises the matrix of the model's current direction at y (ydot and
		residual are not used; 3 E + 1 model evaluations). Allocates nothing.
		\return 0 on success, -1 for fewer than 4 elements, else the 1-based singular block row.
	*/
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Replaces b by the solution of (I - gamma J) x = b for the model's current direction. */
	void solve(double * b) override;

	/*! Number of elements N. */
	unsigned int				m_elementCount = 0;
	/*! Equations per element E. */
	unsigned int				m_equationsPerElement = 0;
	/*! Iteration matrices of directions 0 and 1 (N blocks of E x E values, line order). */
	KORMK::BlockTridiagMatrix	m_matrix[2];

private:
	ModelInterfaceADI *		m_modelADI = nullptr;
	unsigned int			m_n = 0;
	std::vector<double>		m_f0[2];
	std::vector<double>		m_yPert;
	std::vector<double>		m_fPert;
	std::vector<double>		m_incr;
	std::vector<double>		m_work;
	std::vector<double>		m_line[2];
};

} // namespace TIVANO

#endif // TIVANO_LESADIDirectH
