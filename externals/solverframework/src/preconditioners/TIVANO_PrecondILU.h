/*	Incomplete-LU preconditioner without fill-in, ILU(0).

	P = L U, the incomplete factors of I - gamma J on the pattern of the
	model's sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).
*/
#ifndef TIVANO_PrecondILUH
#define TIVANO_PrecondILUH

#include <memory>

#include "TIVANO_PrecondInterface.h"

namespace KORMK {
	class SparseMatrix;
}

namespace TIVANO {

class JacobianSparse;

/*! ILU(0) preconditioner on the Jacobian's sparsity pattern. */
class PrecondILU : public PrecondInterface {
public:
	/*! \param side Preconditioning side (1, 2 or 3). */
	explicit PrecondILU(int side);
	~PrecondILU() override;

	/*! The side given to the constructor. */
	int precondSide() const override { return m_side; }
	/*! The Jacobian must be a JacobianSparse (else "PrecondILU requires a sparse Jacobian
		(JacobianSparseEID or JacobianSparseCSR)." with "[PrecondILU::init]"); the working
		matrix gets its pattern.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) override;
	/*! Working matrix = I - gamma J from the Jacobian's current values, then ILU(0).
		jok is not consulted and jacobianUpdated is left unchanged; allocates nothing.
		\return 0, or the 1-based row whose pivot failed (a recoverable failure).
	*/
	int setupODE(double t, const double * y, const double * ydot, const double * residual,
				 bool jok, bool & jacobianUpdated, double gamma) override;
	/*! z = (L U)^-1 r. \return 0. */
	int solve(double t, const double * y, const double * ydot, const double * residual,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	/*! 0: no model evaluations of its own. */
	unsigned int nRHSEvals() const override { return 0; }

	/*! 8 bytes per value of the working matrix. */
	std::size_t serializationSize() const override;
	/*! The raw values of the working matrix (factors included), without a count. */
	void serialize(void ** dataPtr) const override;
	/*! Reads the raw values into the working matrix. */
	void deserialize(void ** dataPtr) override;

	/*! Preconditioning side. */
	int								m_side;
	/*! The Jacobian (not owned). */
	JacobianSparse *				m_jacobian = nullptr;
	/*! Working matrix with the Jacobian's pattern, owned. */
	std::unique_ptr<KORMK::SparseMatrix>	m_M;
};

} // namespace TIVANO

#endif // TIVANO_PrecondILUH
