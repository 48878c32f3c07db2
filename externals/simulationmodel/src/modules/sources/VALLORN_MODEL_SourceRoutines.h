/*	Routines shared by the source modules.

	- Current values of a field condition's climate references.
	- The set-up walk over every field condition of one type at an element.
	  The source modules check all of them, scheduled or not, so that a
	  condition that only comes into force later in the run has been checked
	  as well: an evaluation never meets a missing reference.

	Everything here only reads shared data and allocates nothing, so it may run
	in the model's parallel loops.
*/
#ifndef VALLORN_MODEL_SourceRoutinesH
#define VALLORN_MODEL_SourceRoutinesH

#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_ElementData.h"

namespace VALLORN_MODEL {

/*! True when the field condition links a climate condition of the type (ClimateCond::condition_t). */
inline bool hasFieldCondClimateReference(const VALLORN::FieldCond & fc, int climateType) {
	return fc.m_climateConds[climateType] != nullptr;
}

/*! Current value (base unit) of the field condition's climate reference of the type; 0 without one. */
inline double currentClimateValue(const VALLORN::FieldCond & fc, int climateType) {
	const VALLORN::ClimateCond * c = fc.m_climateConds[climateType];
	return c == nullptr ? 0.0 : c->m_currentValue;
}

/*! Current value of the additional climate reference (FieldCond::additionalClimate_t); 0 without one. */
inline double currentAdditionalClimateValue(const VALLORN::FieldCond & fc, int additionalType) {
	const VALLORN::ClimateCond * c = fc.m_climateConds[VALLORN::ClimateCond::NUM_C + additionalType];
	return c == nullptr ? 0.0 : c->m_currentValue;
}

/*! True when the parameter (FieldCond::para_t) is given. */
inline bool fieldCondParameterGiven(const VALLORN::FieldCond & fc, int parameter) {
	return !fc.m_para[parameter].m_name.empty();
}

/*! Throws the missing-reference error of the field condition unless it links a climate condition
	of the type.
*/
void requireFieldCondClimateReference(const char * funcId, const VALLORN::FieldCond & fc, int climateType);

/*! Calls check(fc) for every field condition of the type (FieldCond::condition_t) in the element's
	list, in list order, whatever its schedule.
*/
template <typename Check>
void forEachFieldCondOfType(const ElementData & elem, int type, Check check) {
	for (VALLORN::FieldCond * fc : elem.fieldConditions)
		if (fc != nullptr && static_cast<int>(fc->m_type) == type)
			check(*fc);
}

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_SourceRoutinesH
