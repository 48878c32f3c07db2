/*	BiCGStab linear equation solver (CVODE's Krylov module). */
#include "TIVANO_LESBiCGStab.h"

#include <KOR_Exception.h>

#include "TIVANO_CVodeLinearSolvers.h"
#include "TIVANO_IntegratorSundialsCVODE.h"

namespace TIVANO {

// Leaves the whole BiCGStab iteration to CVODE: init() binds the settings and attaches the Krylov
// module, after which the integrator drives it without going through setup() or solve() here.
// Those two exist to satisfy the solver interface.
static const char * const MSG_NO_PRECOND		= "No Preconditioner is set for LESBiCGStab linear equation solver.";
static const char * const MSG_WRONG_INTEGRATOR	=
		"Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is currently supported.";
static const char * const MSG_NO_SERIALIZATION	=
		"Currently, when generating FMUs with rollback capabilities, LESBiCGStab linear equation system solver cannot be used.";


LESBiCGStab::LESBiCGStab() {
}


void LESBiCGStab::init(ModelInterface * model, IntegratorInterface * integrator,
					   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBiCGStab::init]";
	bindIterative(model, integrator, precond, jacobian, MSG_NO_PRECOND, FUNC_ID);
	// the Krylov module exists only for the CVODE integrator
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(integrator);
	if (cvode == nullptr)
		throw KOR::Exception(MSG_WRONG_INTEGRATOR, FUNC_ID);
	// LESGMRES calls the same helper with true; the flag and the name are what set the two solvers
	// apart here.
	attachCVodeKrylov(cvode, *this, false, "LESBiCGStab", FUNC_ID);
}


int LESBiCGStab::setup(const double * /*y*/, const double * /*ydot*/, const double * /*residual*/,
					   double /*gamma*/)
{
	return 0;
}


// Leaves b untouched, so a caller must not take it for a solution.
void LESBiCGStab::solve(double * /*b*/) {
}


// Throws even with CVODE attached, whereas LESGMRES returns 0 in that case.
std::size_t LESBiCGStab::serializationSize() const {
	throw KOR::Exception(MSG_NO_SERIALIZATION, "[LESBiCGStab::serializationSize]");
}

} // namespace TIVANO
