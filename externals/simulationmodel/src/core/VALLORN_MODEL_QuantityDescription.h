/*	Announcement record of a quantity that a computation module provides.

	Every module tells the simulation model which quantities it computes and
	stores, and into which balance equation a flux or source value is summed.
	The records are collected in an ordered set (by name, then by type); the
	balance-equation id takes no part in the order, so a second record with the
	same name and type counts as already present.
*/
#ifndef VALLORN_MODEL_QuantityDescriptionH
#define VALLORN_MODEL_QuantityDescriptionH

#include <set>
#include <string>

namespace VALLORN_MODEL {

/*! Balance-equation ids (high bits name the physics, low bits count equations of the same physics). */
enum BalanceEquationId : unsigned int {
	BEID_HEAT			= 0x80000000u,	///< Energy density.
	BEID_MOISTURE		= 0x40000000u,	///< Moisture mass density.
	BEID_VOC_GAS		= 0x20000000u,	///< VOC in the gas phase.
	BEID_VOC_ADSORBED	= 0x20000001u,	///< VOC adsorbed.
	BEID_AIR			= 0x10000000u,	///< Air balance (a bit of the enabled-bits word only).
	BEID_SALT			= 0x08000000u,	///< Salt species k has BEID_SALT + k.
	BEID_NONE			= 0x01000000u	///< State quantities: summed into nothing.
};

/*! One quantity a module provides. */
struct QuantityDescription {
	/*! Quantity type as KOR::Quantity::type_t: 0 STATE, 1 FLUX, 2 BCFLUX, 3 SOURCE. */
	int				type = 0;
	/*! ID name of the quantity, e.g. "Temperature". */
	std::string		name;
	/*! Balance equation the value is summed into (BEID_NONE for state quantities). */
	unsigned int	balanceEquationId = BEID_NONE;

	QuantityDescription() = default;
	/*! Record of (type, name, balance-equation id). */
	QuantityDescription(int t, const std::string & n, unsigned int beId) :
		type(t), name(n), balanceEquationId(beId)
	{}

	/*! Order: by name (byte-wise), then by type. */
	bool operator<(const QuantityDescription & other) const {
		int c = name.compare(other.name);
		if (c != 0)
			return c < 0;
		return type < other.type;
	}
};

/*! The ordered set the modules insert their records into. */
typedef std::set<QuantityDescription> QuantityDescriptionSet;

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_QuantityDescriptionH
