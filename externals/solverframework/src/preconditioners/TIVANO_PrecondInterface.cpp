/*	Default implementations of the optional preconditioner operations. */
#include "TIVANO_PrecondInterface.h"

namespace TIVANO {

PrecondInterface::~PrecondInterface() {
}

void PrecondInterface::writeStatisticsHeader(const KOR::Path & /*logDirectory*/, bool /*doRestart*/) {
}

void PrecondInterface::writeStatistics(double /*t*/) {
}

std::size_t PrecondInterface::serializationSize() const {
	return 0;
}

void PrecondInterface::serialize(void ** /*dataPtr*/) const {
}

void PrecondInterface::deserialize(void ** /*dataPtr*/) {
}

} // namespace TIVANO
