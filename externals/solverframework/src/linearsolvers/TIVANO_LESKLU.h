/*	Sparse direct linear equation solver through KLU.

	Serves the CVODE integrator only: the sparse direct module of CVODE gets its
	Jacobian from a JacobianSparseCSR through a sparse Jacobian function and
	factorises with KLU. The module is attached with the CVODE integrator.
*/
#ifndef TIVANO_LESKLUH
#define TIVANO_LESKLUH

#include "TIVANO_LESInterfaceDirect.h"

namespace TIVANO {

class JacobianSparseCSR;

/*! Sparse direct solver for the CVODE integrator. */
class LESKLU : public LESInterfaceDirect {
public:
	/*! Empty solver. */
	LESKLU();

	/*! Binds the solver. Requires a model and a JacobianSparseCSR; a preconditioner is
		ignored with a warning. Throws ("[LESKLU::init]") for a missing model, a missing
		or unsuitable Jacobian, and for any integrator other than CVODE.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! The module sets up on its own. \return 0. */
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! The module solves on its own. */
	void solve(double * b) override;
	/*! Keeps the counters (the module's counters are read with the CVODE integrator). */
	void updateStatistics() override;

	/*! 8: the two counters. */
	std::size_t serializationSize() const override;
	/*! Writes the Jacobian evaluation and right-hand-side counters as 4-byte unsigned integers. */
	void serialize(void ** dataPtr) const override;
	/*! Reads the two counters in the order of serialize(). */
	void deserialize(void ** dataPtr) override;

	/*! The Jacobian given to init() (not owned). */
	JacobianSparseCSR *		m_jacobian = nullptr;
};

} // namespace TIVANO

#endif // TIVANO_LESKLUH
