/*	Description of one physical output quantity.

	Outputs, the modules' exchange of computed values and the user interface refer
	to quantities by type and identification name ("STATE Temperature"). A Quantity
	also carries a description, a default unit and a display colour; it is read from
	one line of the quantity list text, for example

		STATE Temperature [C] {#C04000} 'Temperature'
*/
#ifndef KOR_QuantityH
#define KOR_QuantityH

#include <string>

#include "KOR_Color.h"
#include "KOR_Unit.h"

namespace KOR {

class QuantityManager;

/*! One quantity definition. Ordered by name (byte-wise), then type. Plain value type. */
class Quantity {
public:
	/*! Quantity types; the keywords are those of type2string(). */
	enum type_t {
		QT_STATE		= 0,	///< "STATE": element state value
		QT_FLUX			= 1,	///< "FLUX": flux between elements
		QT_BCFLUX		= 2,	///< "BCFLUX": boundary flux
		QT_SOURCE		= 3,	///< "SOURCE": element source
		QT_INTERFACE	= 4,	///< "INTERFACE": interface value
		QT_LOAD			= 5,	///< "LOAD": load value
		NUM_QT			= 6		///< no valid type (a quantity before it is read)
	};

	/*! No valid type, empty texts, unit id 0, default colour. */
	Quantity() = default;
	/*! Search key: type and name only (empty description, unit id 0, default colour). */
	Quantity(type_t type, const std::string & name) : m_name(name), m_type(type) {}
	/*! A full definition. */
	Quantity(type_t type, const std::string & name, const std::string & description,
			 const Unit & unit, const Color & color = Color()) :
		m_name(name), m_type(type), m_description(description), m_unit(unit), m_color(color)
	{}
	/*! A full definition with the unit given by name (throws "Unit '%1' not found." for unknown names). */
	Quantity(type_t type, const std::string & name, const std::string & description,
			 const std::string & unitName, const Color & color = Color()) :
		Quantity(type, name, description, Unit(unitName), color)
	{}

	/*! The keyword of a type ("STATE" ... "LOAD").
		Throws "Invalid quantity type index %1." ("[Quantity::type2string]") outside 0 to 5.
	*/
	static const char * type2string(int type);
	/*! The type of a keyword (exact, case-sensitive).
		Throws "Cannot convert quantity string '%1' to type." ("[Quantity::string2type]").
	*/
	static type_t string2type(const std::string & keyword);

	/*! Same as QuantityManager::firstQuantityWithName() on the given list. */
	static const Quantity & firstQuantityWithName(const QuantityManager & quantities, const std::string & name);

	/*! Orders by name (byte-wise), then by type. */
	bool operator<(const Quantity & other) const {
		if (m_name != other.m_name)
			return m_name < other.m_name;
		return m_type < other.m_type;
	}

	/*! Identification name. */
	std::string		m_name;
	/*! Quantity type. */
	type_t			m_type = NUM_QT;
	/*! Description, may be empty. */
	std::string		m_description;
	/*! Default unit; id 0 when none. */
	Unit			m_unit;
	/*! Display colour. */
	Color			m_color;
};


/*! Reading a quantity from its text line. */
namespace QuantityData {

/*! Fills q from one line: type keyword, name, default unit in square brackets, optionally a
	colour "{#rrggbb}" and a description in single quotes. All failures carry the function id
	"[QuantityData::read]"; fields read before a failure stay set.
*/
void read(Quantity & q, const std::string & line);

} // namespace QuantityData

} // namespace KOR

#endif // KOR_QuantityH
