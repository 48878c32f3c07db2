/*	Alternating-direction (ADI) preconditioner on block-tridiagonal matrices.

	The model's right-hand side is split into the fluxes of its two grid
	directions (ModelInterfaceADI). Along the element ordering of each direction
	the direction Jacobian is block-tridiagonal; the preconditioner keeps
	Mx = I - theta gamma Jx and My = I - theta gamma Jy factorised and applies
	P^-1 = theta My^-1 Mx^-1. The object is also the integrator's Jacobian:
	its Jacobian set-up builds and factorises both matrices, and its
	Jacobian-times-vector product is (Jx + Jy) v.
*/
#ifndef TIVANO_PrecondADIH
#define TIVANO_PrecondADIH

#include <string>
#include <vector>

#include <KORMK_BlockTridiagMatrix.h>

#include "TIVANO_JacobianInterface.h"
#include "TIVANO_PrecondInterface.h"

namespace TIVANO {

class ModelInterfaceADI;

/*! Statistics file name of the ADI preconditioners: "precond_adi" + "left", "right"
	or "both" (side 1, 2, otherwise) + "_stats.tsv".
*/
std::string adiStatisticsFileName(int side);

/*! ADI preconditioner and Jacobian with ne elements of m unknowns each. */
class PrecondADI : public PrecondInterface, public JacobianInterface {
public:
	/*! \param ne Number of elements. \param m Unknowns per element. \param side Preconditioning side (1, 2 or 3). */
	PrecondADI(unsigned int ne, unsigned int m, int side);

	/*! The side given to the constructor. */
	int precondSide() const override { return m_side; }
	/*! As preconditioner: keeps the integrator; the model must be a ModelInterfaceADI
		("Error initializing ADI linear solver: solver is only defined for model types
		derivated from ModelInterfaceADI", "[PrecondADI::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) override;
	/*! As Jacobian: the same model check, then the four block matrices (with pivoting)
		and the work vectors. A model with another number of unknowns than ne m throws.
	*/
	void init(ModelInterface * model) override;
	/*! Builds both direction Jacobians by grouped difference quotients (3 m model
		evaluations per direction), saves them and factorises Mx and My.
		\return 0, or the first non-zero factorisation result (block row of a singular block).
	*/
	int setup(double t, const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Jv = (Jx + Jy) v with the saved direction Jacobians. \return 0. */
	int jacTimesVec(const double * v, double * Jv) const override;
	/*! Does nothing: the matrices are formed by the Jacobian set-up. \return 0. */
	int setupODE(double t, const double * y, const double * ydot, const double * residual,
				 bool jok, bool & jacobianUpdated, double gamma) override;
	/*! z = P^-1 r: both factors (theta My^-1 Mx^-1) for side left or right; for side
		both only Mx^-1 with lr = 1 and theta My^-1 with lr = 2. \return 0.
	*/
	int solve(double t, const double * y, const double * ydot, const double * residual,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	/*! Model evaluations of the Jacobian set-ups. */
	unsigned int nRHSEvals() const override { return m_rhsEvals; }

	/*! Opens "precond_adi<side>_stats.tsv" (side "left", "right" or "both"), appending on restart. */
	void writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) override;
	/*! One row: t, direction-Jacobian generations, model evaluations, theta. */
	void writeStatistics(double t) override;

	/*! Number of elements. */
	unsigned int				m_ne;
	/*! Unknowns per element. */
	unsigned int				m_m;
	/*! Preconditioning side. */
	int							m_side;
	/*! ADI parameter. */
	double						m_theta = 0.5;
	/*! Relative part of the difference-quotient increment. */
	double						m_epsRel = 1e-7;
	/*! Absolute part of the difference-quotient increment. */
	double						m_epsAbs = 1e-8;
	/*! Direction-Jacobian generations. */
	unsigned int				m_jacobianGenerations = 0;
	/*! Model evaluations. */
	unsigned int				m_rhsEvals = 0;
	/*! Iteration matrices of the two directions (factors after setup()). */
	KORMK::BlockTridiagMatrix	m_Mx;
	KORMK::BlockTridiagMatrix	m_My;
	/*! Saved direction Jacobians. */
	KORMK::BlockTridiagMatrix	m_Jx;
	KORMK::BlockTridiagMatrix	m_Jy;

private:
	/*! Checks the model and returns it as ModelInterfaceADI. */
	ModelInterfaceADI * adiModel(ModelInterface * model, const char * funcId) const;
	/*! Fills J with the direction Jacobian along the ordering o. */
	void directionJacobian(int direction, const unsigned int * o, const double * y, KORMK::BlockTridiagMatrix & J);
	/*! w = M^-1 w with the vector gathered into the ordering o. */
	void applyInverse(const KORMK::BlockTridiagMatrix & M, const unsigned int * o, double * w);

	ModelInterfaceADI *			m_adiModel = nullptr;
	unsigned int				m_n = 0;
	std::vector<double>			m_yPert;
	std::vector<double>			m_f0;
	std::vector<double>			m_f1;
	std::vector<double>			m_incr;
	std::vector<double>			m_work;
	mutable std::vector<double>	m_gathered;
	mutable std::vector<double>	m_product;
};

} // namespace TIVANO

#endif // TIVANO_PrecondADIH
