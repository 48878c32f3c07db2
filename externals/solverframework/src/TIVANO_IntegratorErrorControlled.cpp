/*	Base of the error-controlled integrators. */
#include "TIVANO_IntegratorErrorControlled.h"

namespace TIVANO {

IntegratorErrorControlled::IntegratorErrorControlled() {
}

IntegratorErrorControlled::~IntegratorErrorControlled() {
}

} // namespace TIVANO
