/*	Slots of the thermal and total expansion outputs of the heat and moisture balances.

	Both variants of the coupled heat and moisture balance (isotropic and anisotropic) write
	the same eight expansion outputs: the thermal expansion, mean and per direction, from
	their own expansion coefficients, and the total expansion as the sum of the hygric and
	the thermal one. The slots and the sum live here once.
*/
#ifndef VALLORN_MODEL_ThermalExpansionSlotsH
#define VALLORN_MODEL_ThermalExpansionSlotsH

#include "VALLORN_MODEL_QuantityDescription.h"
#include "VALLORN_MODEL_ValueTable.h"

namespace VALLORN_MODEL {

/*! Element state slots of TotalExpansion, ThermalExpansion and their _X, _Y, _Z variants. */
struct ThermalExpansionSlots {
	/*! Inserts the eight STATE records (no balance equation). */
	static void describe(QuantityDescriptionSet & descriptions);
	/*! Resolves the eight slots by ID name. Throws KOR::Exception as AbstractModule::quantityIndex. */
	void resolve();

	/*! Sets the thermal expansions (mean, X, Y, Z) of the element's states to 0. */
	void clearThermal(ValueRow st) const {
		st[thermal] = st[thermalX] = st[thermalY] = st[thermalZ] = 0;
	}
	/*! Total expansion = hygric + thermal, mean and per direction; hygric.. are the slots of
		the hygric expansions. Allocates nothing.
	*/
	void addTotals(ValueRow st, unsigned int hygric, unsigned int hygricX, unsigned int hygricY,
				   unsigned int hygricZ) const
	{
		st[total] = st[hygric] + st[thermal];
		st[totalX] = st[hygricX] + st[thermalX];
		st[totalY] = st[hygricY] + st[thermalY];
		st[totalZ] = st[hygricZ] + st[thermalZ];
	}

	unsigned int total = 0;
	unsigned int thermal = 0;
	unsigned int totalX = 0;
	unsigned int thermalX = 0;
	unsigned int totalY = 0;
	unsigned int thermalY = 0;
	unsigned int totalZ = 0;
	unsigned int thermalZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ThermalExpansionSlotsH
