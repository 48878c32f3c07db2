/*
 * Turns a missing climate reference into an exception during set-up, before a source evaluation
 * could read it as 0.
 */
#include "VALLORN_MODEL_SourceRoutines.h"

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

void requireFieldCondClimateReference(const char * funcId, const VALLORN::FieldCond & fc, int climateType) {
	if (!hasFieldCondClimateReference(fc, climateType))
		throwMissingFieldCondClimateReference(funcId, climateType, fc);
}

} // namespace VALLORN_MODEL
