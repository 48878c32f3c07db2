/*	Simulation model: the parts that this build does not contain yet.

	The set-up sequence calls every step in its fixed order. The steps below
	(progress feedback and the ODE evaluation) are
	not part of this build. Each one refuses to run with an
	error that names it, so a run stops during the set-up with "Error during
	model setup." instead of integrating with missing parts. Where a step has
	nothing to do for a project (no output assignments), it
	returns, exactly as the complete step would.

	When a step is implemented, its definition moves from here into the source
	file of its concern.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN_MODEL {

static const char * const MSG_NOT_AVAILABLE = "The model operation '%1' is not available in this version of the solver.";

/*! Throws the error for an operation that this build does not contain. */
[[noreturn]] static void throwNotAvailable(const char * operation, const char * funcId) {
	throw KOR::Exception(KOR::FormatText(MSG_NOT_AVAILABLE).arg(operation), funcId);
}


// *** Set-up steps ***

void ModelImpl::setupSolverFeedback() {
	throwNotAvailable("SolverFeedback::setup", "[ModelImpl::setupCalculation]");
}

void ModelImpl::composeInitialConditions() {
	throwNotAvailable("setInitialConditions", "[ModelImpl::setupCalculation]");
}

void ModelImpl::checkModulesForRuntimeExceptions() {
	throwNotAvailable("prepareCalculations", "[ModelImpl::setupCalculation]");
}


// *** ODE model interface ***

unsigned int ModelImpl::unknownCount() const {
	return systemSize;
}

const double * ModelImpl::initialStates() const {
	return m_y0.data();
}

double ModelImpl::currentTime() const {
	return m_t;
}

void ModelImpl::setDirection(int direction) {
	m_adiDirection = direction;
}

int ModelImpl::direction() const {
	return m_adiDirection;
}

unsigned int ModelImpl::elementCount() const {
	return m_elementCount;
}

unsigned int ModelImpl::equationsPerElement() const {
	return balanceEquationCount;
}

} // namespace VALLORN_MODEL
