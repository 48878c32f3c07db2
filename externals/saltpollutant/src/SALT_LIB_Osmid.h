/*	Osmid: the second salt library object of a SaltLibrary. It holds the ions
	and ion pairs of the equilibrium calculation selected by an init string.
	The simulation sets it up with every SaltLibrary and does not evaluate it.
*/
#ifndef SALT_LIB_OsmidH
#define SALT_LIB_OsmidH

#include <cstdint>
#include <string>
#include <vector>

#include "SALT_LIB_PitzerRecords.h"

namespace SALT_LIB {

/*! Ion selection of the equilibrium calculation. */
class Osmid {
public:
	/*! An ion with its equilibrium coefficients. */
	struct Ion {
		std::int32_t	kind = PitzerIon::UNDEFINED;
		std::string		name;
		std::int32_t	charge = 0;
		double			molarMass = 0;	///< g/mol.
		double			coefficients[PitzerIon::NUM_COEFFICIENTS] = {};
	};
	/*! An ion pair with its equilibrium coefficients. */
	struct IonPair {
		std::string		name1;
		std::string		name2;
		std::int32_t	index1 = -1;	///< Position of the first ion in the ion list.
		std::int32_t	index2 = -1;	///< Position of the second ion in the ion list.
		double			coefficients[PitzerIonPair::NUM_OSMID_COEFFICIENTS] = {};
	};

	/*! Copies both lists in and selects the ions of the init string (selectIons). */
	bool init(const std::string & initString, std::string & errmsg,
			  const std::vector<Ion> & ions, const std::vector<IonPair> & pairs);
	/*! Keeps the ions named in the init string (in its order; a name given twice selects its
		ion twice) and the pairs whose two ions are kept. An unknown name sets errmsg to
		"Couldn't find ion definition for '<name>'!" and returns false, leaving both lists full.
	*/
	bool selectIons(const std::string & initString, std::string & errmsg);

	std::vector<Ion>		m_ions;
	std::vector<IonPair>	m_ionPairs;
	/*! Selected ions of kind CATION. */
	std::int32_t			m_cationCount = 0;
	/*! Selected ions of any other kind. */
	std::int32_t			m_anionCount = 0;
};

} // namespace SALT_LIB

#endif // SALT_LIB_OsmidH
