/*	Default implementations of the optional model operations. */
#include "TIVANO_ModelInterface.h"

#include <KOR_Time.h>

namespace TIVANO {

// Supplies the fallback behaviour for a model that overrides only part of the interface.
// Notifications and output calls do nothing, component getters return null so that the caller has
// to choose its own, and queries return neutral values. Only restartCheckpoint() passes control
// on, to periodicRestartHook().
ModelInterface::~ModelInterface() {
}

void ModelInterface::writeOutputs(double /*t*/, const double * /*y*/) {
}

void ModelInterface::writeFailureOutputs() {
}

void ModelInterface::setOutputRowBlocks(bool /*on*/) {
}

void ModelInterface::flushOutputs() {
}

// A model that overrides this no longer gets periodicRestartHook() called unless its override
// calls it; the interval is dropped here.
void ModelInterface::restartCheckpoint(double /*restartWriteIntervalMs*/) {
	periodicRestartHook();
}

void ModelInterface::periodicRestartHook() {
}

std::string ModelInterface::simTimeToDateText(double t) const {
	return KOR::Time(0, t).shortDateTimeText();
}

void ModelInterface::stepCompleted(double /*t*/, const double * /*y*/) {
}

void ModelInterface::ownStateBackTo(double /*t*/, const double * /*y*/) {
}

LESInterface * ModelInterface::lesInterface() {
	return nullptr;
}

IntegratorInterface * ModelInterface::integratorInterface() {
	return nullptr;
}

PrecondInterface * ModelInterface::preconditionerInterface() {
	return nullptr;
}

JacobianInterface * ModelInterface::jacobianInterface() {
	return nullptr;
}

OutputScheduler * ModelInterface::outputScheduler() {
	return nullptr;
}

// Leaves weights unwritten, so an override must come together with one of
// hasErrorWeightsFunction().
int ModelInterface::calculateErrorWeights(const double * /*y*/, double * /*weights*/) {
	return 2;
}

bool ModelInterface::hasErrorWeightsFunction() const {
	return false;
}

// Zero matches the empty serialize() and deserialize(); a model with its own state must override
// all three consistently.
std::size_t ModelInterface::serializationSize() const {
	return 0;
}

void ModelInterface::serialize(void ** /*dataPtr*/) const {
}

void ModelInterface::deserialize(void ** /*dataPtr*/) {
}

void ModelInterface::writeMetrics(double /*totalSeconds*/, std::ostream * /*metricsFile*/) {
}

void ModelInterface::writeStateDiagnostics(std::ostream & /*out*/) const {
}

bool ModelInterface::autoIntegratorReinitHeuristicEnabled() const {
	return true;
}

std::vector<RestartInput> ModelInterface::restartInputs() const {
	return std::vector<RestartInput>();
}

} // namespace TIVANO
