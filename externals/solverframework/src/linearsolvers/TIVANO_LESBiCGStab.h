/*	BiCGStab linear equation solver.

	Serves the CVODE integrator only, whose Krylov module iterates on its own;
	the module is attached with the CVODE integrator.
*/
#ifndef TIVANO_LESBiCGStabH
#define TIVANO_LESBiCGStabH

#include "TIVANO_LESInterfaceIterative.h"

namespace TIVANO {

/*! BiCGStab solver for the CVODE integrator. */
class LESBiCGStab : public LESInterfaceIterative {
public:
	/*! Defaults of LESInterfaceIterative (Krylov dimension 50, epsilons 1e-7 and 1e-8). */
	LESBiCGStab();

	/*! Binds the solver; every integrator other than CVODE throws ("[LESBiCGStab::init]"). */
	void init(ModelInterface * model, IntegratorInterface * integrator,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Does nothing. \return 0. */
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override;
	/*! Does nothing. */
	void solve(double * b) override;
	/*! Always throws: the solver state cannot be saved. */
	std::size_t serializationSize() const override;
};

} // namespace TIVANO

#endif // TIVANO_LESBiCGStabH
