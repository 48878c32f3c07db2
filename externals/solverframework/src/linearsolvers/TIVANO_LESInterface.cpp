/*	Default implementations of the optional linear solver operations. */
#include "TIVANO_LESInterface.h"

namespace TIVANO {

LESInterface::~LESInterface() {
}

void LESInterface::writeStatisticsHeader(const KOR::Path & /*logDirectory*/, bool /*doRestart*/) {
}

void LESInterface::writeStatistics(double /*t*/) {
}

void LESInterface::writeMetrics(double /*totalSeconds*/, std::ostream * /*metricsFile*/) {
}

std::size_t LESInterface::serializationSize() const {
	return 0;
}

void LESInterface::serialize(void ** /*dataPtr*/) const {
}

void LESInterface::deserialize(void ** /*dataPtr*/) {
}

} // namespace TIVANO
