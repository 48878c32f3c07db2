/*	Default implementations of the optional integrator operations. */
#include "TIVANO_IntegratorInterface.h"

namespace TIVANO {

IntegratorInterface::~IntegratorInterface() {
}

void IntegratorInterface::writeStatisticsHeader(const KOR::Path & /*logDirectory*/, bool /*doRestart*/) {
}

void IntegratorInterface::writeStatistics() {
}

void IntegratorInterface::writeMetrics(double /*totalSeconds*/, std::ostream * /*metricsFile*/) {
}

std::size_t IntegratorInterface::serializationSize() const {
	return 0;
}

void IntegratorInterface::serialize(void ** /*dataPtr*/) const {
}

void IntegratorInterface::deserialize(void ** /*dataPtr*/) {
}

} // namespace TIVANO
