/*	Incomplete-LU preconditioner with threshold and fill limit, ILUT.

	P = L U, the dual-threshold incomplete factors (at most lfil entries per
	row of L and of U, drop tolerance 0.001) of I - gamma J, J the model's
	sparse Jacobian in compressed rows (copied from a CSR Jacobian or converted
	from an EID Jacobian).
*/
#ifndef TIVANO_PrecondILUTH
#define TIVANO_PrecondILUTH

#include <memory>

#include <KORMK_ILUT.h>
#include <KORMK_SparseMatrixCSR.h>

#include "TIVANO_PrecondInterface.h"

namespace TIVANO {

class JacobianSparse;
class JacobianSparseEID;

/*! ILUT preconditioner. */
class PrecondILUT : public PrecondInterface {
public:
	/*! \param side Preconditioning side (1, 2 or 3). \param lfil Fill limit per row (>= 0). */
	PrecondILUT(int side, int lfil);
	~PrecondILUT() override;

	/*! The side given to the constructor. */
	int precondSide() const override { return m_side; }
	/*! Shapes the working CSR matrix from a JacobianSparseCSR or JacobianSparseEID; any
		other Jacobian throws "PrecondILUT requires a sparse Jacobian (JacobianSparseEID or
		JacobianSparseCSR)." ("[PrecondILUT::init]").
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) override;
	/*! Working matrix = I - gamma J, then ILUT (its failure texts go to standard output).
		jacobianUpdated is left unchanged.
		\return 0; 1 (recoverable) for a zero row or zero diagonal met during the
			factorisation, -1 (unrecoverable) for an illegal lfil.
	*/
	int setupODE(double t, const double * y, const double * ydot, const double * residual,
				 bool jok, bool & jacobianUpdated, double gamma) override;
	/*! z = (L U)^-1 r with the factors of the last successful set-up. \return 0. */
	int solve(double t, const double * y, const double * ydot, const double * residual,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	/*! 0: no model evaluations of its own. */
	unsigned int nRHSEvals() const override { return 0; }

	/*! 8 bytes per value of the working matrix (the factors are not saved: a restored
		preconditioner needs a new set-up).
	*/
	std::size_t serializationSize() const override;
	/*! The raw values of the working matrix, without a count. */
	void serialize(void ** dataPtr) const override;
	/*! Reads the raw values into the working matrix. */
	void deserialize(void ** dataPtr) override;

	/*! Preconditioning side. */
	int							m_side;
	/*! Fill limit per row. */
	int							m_lfil;
	/*! Drop tolerance of new fill-in. */
	double						m_dropTolerance = 0.001;
	/*! The Jacobian (not owned). */
	JacobianSparse *			m_jacobian = nullptr;
	/*! The Jacobian as EID matrix, when it is one (not owned). */
	JacobianSparseEID *			m_jacobianEID = nullptr;
	/*! Working matrix in compressed rows. */
	KORMK::SparseMatrixCSR		m_M;
	/*! Row view on the working matrix. */
	KORMK::SparseRows			m_rows;
	/*! Factors of the last set-up. */
	KORMK::ILUFactors			m_factors;
	/*! True when the factors belong to a successful set-up. */
	bool						m_factorsValid = false;
};

} // namespace TIVANO

#endif // TIVANO_PrecondILUTH
