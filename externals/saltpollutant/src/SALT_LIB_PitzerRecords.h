/*	Pitzer ion-interaction records of the salt database: ions, cation-anion
	pairs, same-kind ion pairs, ion triples and the equilibrium data of salts.
	Each record starts from clear() (texts empty, kinds undefined, numbers at
	UNSET_VALUE) and is filled by its reader, which appends its reason to an
	error text on failure and never throws.
*/
#ifndef SALT_LIB_PitzerRecordsH
#define SALT_LIB_PitzerRecordsH

#include <cstdint>
#include <string>

namespace SALT_LIB {

/*! A Pitzer ion (table "PITZER_ION_DATA"). */
class PitzerIon {
public:
	/*! Ion kinds. */
	enum kind_t {
		CATION		= 0,
		ANION		= 1,
		UNDEFINED	= 2		///< Start value.
	};
	/*! Number of coefficients handed to the equilibrium library. */
	static constexpr unsigned int NUM_COEFFICIENTS = 6;

	/*! Reads an entry of three lines: "ENTITY", name and kind; charge and molar mass;
		six coefficients. Lines after the third are ignored.
	*/
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();

	std::string		m_name;
	kind_t			m_kind = UNDEFINED;
	/*! Charge number with sign. */
	std::int32_t	m_charge = 0;
	/*! Molar mass in g/mol. */
	double			m_molarMass = 0;
	/*! Coefficients of the equilibrium library. */
	double			m_coefficients[NUM_COEFFICIENTS] = {};
};


/*! A cation-anion pair (table "PITZER_IONPAIR_DATA"). */
class PitzerIonPair {
public:
	/*! Number of coefficients: 30 for beta0 to beta3 and C (six each), 3 exponents
		alpha1 to alpha3, 26 for the equilibrium library.
	*/
	static constexpr unsigned int NUM_COEFFICIENTS = 59;
	/*! Position of the first coefficient of the equilibrium library. */
	static constexpr unsigned int FIRST_OSMID_COEFFICIENT = 33;
	/*! Number of coefficients of the equilibrium library. */
	static constexpr unsigned int NUM_OSMID_COEFFICIENTS = 26;

	/*! Reads an entry as one word sequence: "ENTITY", two ion names, 59 numbers. */
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();

	std::string		m_name1;
	std::string		m_name2;
	double			m_coefficients[NUM_COEFFICIENTS] = {};
};


/*! A pair of ions of equal sign (table "PITZER_IONPAIRSAMEKIND_DATA"). */
class PitzerIonPairSameKind {
public:
	/*! Reads an entry as one word sequence: "ENTITY", two ion names, six numbers (theta). */
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();

	/*! Kind of the two ions (not set by reading). */
	std::int32_t	m_kind = PitzerIon::UNDEFINED;
	std::string		m_name1;
	std::string		m_name2;
	/*! Temperature function theta. */
	double			m_coefficients[6] = {};
};


/*! An ion triple (table "PITZER_IONTRIPLE_DATA"). */
class PitzerIonTriple {
public:
	/*! Reads an entry as one word sequence: "ENTITY", three ion names, six numbers (psi). */
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();

	/*! Kind (not set by reading). */
	std::int32_t	m_kind = PitzerIon::UNDEFINED;
	std::string		m_name1;
	std::string		m_name2;
	std::string		m_name3;
	/*! Temperature function psi. */
	double			m_coefficients[6] = {};
};


/*! Equilibrium data of a salt (table "PITZER_SALT_DATA", one line per salt). */
class PitzerSalt {
public:
	/*! Reads one line: an ignored first word, the name, six numbers (ln K). */
	bool read(const std::string & line, std::string & errmsg);
	/*! Start values. */
	void clear();

	std::string		m_name;
	/*! 1 to 6: temperature function ln K; 7 and 8 are never set. */
	double			m_coefficients[8] = {};
};

} // namespace SALT_LIB

#endif // SALT_LIB_PitzerRecordsH
