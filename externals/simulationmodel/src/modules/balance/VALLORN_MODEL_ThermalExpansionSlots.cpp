/*	Slots of the thermal and total expansion outputs: their ID names and their lookup. */
#include "VALLORN_MODEL_ThermalExpansionSlots.h"

#include <KOR_Quantity.h>

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

namespace {
// describe() and resolve() share these constants, so the described name and the looked-up name
// cannot drift apart.
const char * const TOTAL		= "TotalExpansion";
const char * const THERMAL		= "ThermalExpansion";
const char * const TOTAL_X		= "TotalExpansion_X";
const char * const THERMAL_X	= "ThermalExpansion_X";
const char * const TOTAL_Y		= "TotalExpansion_Y";
const char * const THERMAL_Y	= "ThermalExpansion_Y";
const char * const TOTAL_Z		= "TotalExpansion_Z";
const char * const THERMAL_Z	= "ThermalExpansion_Z";
} // namespace


// The entries are states with BEID_NONE, so they belong to no balance equation, unlike sources
// that carry the id of theirs.
void ThermalExpansionSlots::describe(QuantityDescriptionSet & d) {
	for (const char * n : { TOTAL, THERMAL, TOTAL_X, THERMAL_X, TOTAL_Y, THERMAL_Y, TOTAL_Z, THERMAL_Z })
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
}


// Each lookup uses the kind and name that describe() inserts; an expansion output added to one
// method needs its counterpart in the other, and a member of its own to hold the slot.
void ThermalExpansionSlots::resolve() {
	const int S = KOR::Quantity::QT_STATE;
	total = AbstractModule::quantityIndex(S, TOTAL);
	thermal = AbstractModule::quantityIndex(S, THERMAL);
	totalX = AbstractModule::quantityIndex(S, TOTAL_X);
	thermalX = AbstractModule::quantityIndex(S, THERMAL_X);
	totalY = AbstractModule::quantityIndex(S, TOTAL_Y);
	thermalY = AbstractModule::quantityIndex(S, THERMAL_Y);
	totalZ = AbstractModule::quantityIndex(S, TOTAL_Z);
	thermalZ = AbstractModule::quantityIndex(S, THERMAL_Z);
}

} // namespace VALLORN_MODEL
