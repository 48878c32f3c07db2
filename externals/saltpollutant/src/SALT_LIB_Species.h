/*	A species of the salt database: an ion, a solid salt, a dissolved salt or
	another species, with its links to the records that describe it.
	The links are non-owning pointers into the tables of the SaltLibrary; they are
	made by SaltLibrary::updateReferences and stay valid as long as those tables
	are not refilled.
*/
#ifndef SALT_LIB_SpeciesH
#define SALT_LIB_SpeciesH

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace SALT_LIB {

class SaltSolution;
class SaltBaseData;
class PitzerSalt;
class PitzerIon;

/*! One row of the species table. */
class Species {
public:
	/*! Species types; the numbers are those of the database. */
	enum type_t {
		ION			= 0,	///< An ion of a solution.
		SALT		= 1,	///< A solid salt.
		SOLUTION	= 2,	///< A dissolved salt (single-salt model).
		OTHER		= 3,	///< Any other species; ignored by the calculations.
		UNDEFINED	= 4		///< Start value.
	};

	/*! Reads one species line: ID, type keyword ("ION", "SALT", "SOLUTION", "OTHER") and
		the description (rest of the line, trimmed). On failure appends
		"[Species::read]  Undefined or invalid species entry: \n  <line>\n" to errmsg.
	*/
	bool read(const std::string & line, std::string & errmsg);

	/*! Reads one type keyword; another word gives UNDEFINED and sets the stream's fail state. */
	static std::istream & readType(std::istream & in, type_t & type);

	/*! The linked Pitzer ion. Throws std::runtime_error
		"[Species::pitzerIon]  Missing cross reference or data for species '<ID>'!" when not linked.
	*/
	const PitzerIon * pitzerIon() const;
	/*! The linked salt base data (std::runtime_error "[Species::saltBaseData]  ..." when not linked). */
	SaltBaseData * saltBaseData() const;
	/*! The linked salt solution (std::runtime_error "[Species::solutionData]  ..." when not linked). */
	const SaltSolution * solutionData() const;

	/*! Clears the four links. */
	void clearLinks();

	/*! Position in the species table, counted from 0. */
	std::uint32_t		m_index = 0;
	/*! Name by which every other table and the project refer to the species. */
	std::string			m_ID;
	/*! Type of the species. */
	type_t				m_type = UNDEFINED;
	/*! Rest of the species line; not interpreted. */
	std::string			m_description;
	/*! SOLUTION species: the salt solution entry of the same name (not owned). */
	SaltSolution *		m_solutionData = nullptr;
	/*! SALT species: its base data; SOLUTION species: the base data of its first solid (not owned). */
	SaltBaseData *		m_saltBaseData = nullptr;
	/*! SALT species: the Pitzer salt of the same name (not owned). */
	const PitzerSalt *	m_pitzerSalt = nullptr;
	/*! ION species: the Pitzer ion of the same name (not owned). */
	const PitzerIon *	m_pitzerIon = nullptr;
};


/*! One pair of a dissociation string, resolved to its species. */
struct DissociationEntry {
	/*! The species (not owned; points into the species table). */
	const Species *	m_species = nullptr;
	/*! The species' position in the species table. */
	int				m_speciesIndex = -1;
	/*! Stoichiometric coefficient. */
	int				m_coefficient = 0;
};

class SaltLibrary;

/*! Resolves a dissociation string (pairs of a whole-number coefficient and a species ID, read
	until a pair cannot be read) into entries of the library's species table.
	\param waterCount Receives the coefficient of an "H2O" pair (a later one replaces an earlier
		one); nullptr: "H2O" is looked up like any species.
	\param ionsOnly Every species must be of type ION.
	\param funcId Prefix of the messages, e.g. "[SaltSolution::updateReferences]".
	\param recordName Name of the record in the message for fewer than two entries.
	\return false with the reason appended to errmsg.
*/
bool resolveDissociation(const SaltLibrary & lib, const std::string & dissociation, double * waterCount,
						 bool ionsOnly, const char * funcId, const std::string & recordName,
						 std::vector<DissociationEntry> & entries, std::string & errmsg);

} // namespace SALT_LIB

#endif // SALT_LIB_SpeciesH
