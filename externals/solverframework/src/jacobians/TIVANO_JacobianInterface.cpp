/*	Default implementations of the optional Jacobian operations. */
#include "TIVANO_JacobianInterface.h"

namespace TIVANO {

JacobianInterface::~JacobianInterface() {
}

std::size_t JacobianInterface::serializationSize() const {
	return 0;
}

void JacobianInterface::serialize(void ** /*dataPtr*/) const {
}

void JacobianInterface::deserialize(void ** /*dataPtr*/) {
}

} // namespace TIVANO
