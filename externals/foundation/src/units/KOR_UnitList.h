/*	The process-wide unit list.

	Every physical value of the package is stored in a base (SI-like) unit and
	converted to and from the units that users, files and messages use. The unit
	list is built once per process from the default unit table compiled into the
	library; it relates every unit to its base unit and converts values between
	units of the same base unit. A unit's id is its position in the list.

	The list is created on first use (thread-safe one-time initialisation) and only
	read afterwards, so lookups and conversions may run concurrently without locks.
	Conversions by id index the list directly and allocate nothing (only their error
	paths build message texts).

	Also here: UnitData (one unit record) and ptr_list (the owning pointer list the
	unit list is built on).
*/
#ifndef KOR_UnitListH
#define KOR_UnitListH

#include <algorithm>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_Unit.h"

namespace KOR {

/*! An owning list of pointers in insertion order. The list deletes its elements when
	they are erased and when it is destroyed; it cannot be copied.
*/
template <typename T>
class ptr_list {
public:
	typedef typename std::vector<T*>::iterator			iterator;
	typedef typename std::vector<T*>::const_iterator	const_iterator;

	ptr_list() = default;
	ptr_list(const ptr_list &) = delete;
	ptr_list & operator=(const ptr_list &) = delete;
	/*! Deletes all elements. */
	virtual ~ptr_list() { clear(); }

	/*! Appends a pointer and takes ownership of it.
		Throws "Pointer already exists in the list." ("[ptr_list<T>::add]") when the same
		non-null pointer is already held (the list keeps it once, the caller still owns nothing new).
	*/
	void add(T * p) {
		if (p != nullptr && std::find(m_data.begin(), m_data.end(), p) != m_data.end())
			throw Exception("Pointer already exists in the list.", "[ptr_list<T>::add]");
		m_data.push_back(p);
	}

	/*! Deletes the elements of [first, last) and removes them; returns the position after them. */
	iterator erase(iterator first, iterator last) {
		for (iterator it = first; it != last; ++it)
			delete *it;
		return m_data.erase(first, last);
	}

	/*! Deletes and removes all elements. */
	void clear() { erase(m_data.begin(), m_data.end()); }

	/*! Number of elements. */
	std::size_t size() const { return m_data.size(); }
	/*! True when the list holds no element. */
	bool empty() const { return m_data.empty(); }

	/*! Element at position i (no range check). */
	T * operator[](std::size_t i) const { return m_data[i]; }

	iterator begin() { return m_data.begin(); }
	iterator end() { return m_data.end(); }
	const_iterator begin() const { return m_data.begin(); }
	const_iterator end() const { return m_data.end(); }

private:
	std::vector<T*>		m_data;
};


/*! One unit of the unit list (owned by the list). */
class UnitData {
public:
	/*! Kinds of the units whose conversion is not a linear relation (see UnitList::convert_special). */
	enum special_t {
		SPECIAL_NONE,
		SPECIAL_SQRT_S,			///< "sqrt(s)", base "s"
		SPECIAL_SQRT_H,			///< "sqrt(h)", base "s"
		SPECIAL_LOG_KG_M3,		///< "log(kg/m3)", base "kg/m3"
		SPECIAL_LOG_G_M3,		///< "log(g/m3)", base "kg/m3"
		SPECIAL_LOG_MG_M3,		///< "log(mg/m3)", base "kg/m3"
		SPECIAL_LOG_UG_M3		///< "log(µg/m3)", base "kg/m3"
	};

	/*! A unit record; the special kind is derived from the exact name. */
	UnitData(unsigned int id, const std::string & name, unsigned int baseUnit, double factor, unsigned int operation);

	/*! Position of the unit in the list (0 is "undefined"). */
	unsigned int	m_id;
	/*! The unit's name, unique in the list (UTF-8, case-sensitive). */
	std::string		m_name;
	/*! Id of the base unit of its table line; a base unit holds its own id. */
	unsigned int	m_baseUnit;
	/*! Conversion factor or offset to the base unit; 1 for a base unit. */
	double			m_factor;
	/*! How the unit derives from its base unit (Unit::operation_t, 0 to 5). */
	unsigned int	m_operation;
	/*! Special kind, recognised by the exact name when the record is made. */
	special_t		m_special;
};


/*! The process-wide list of units, in id order (a unit's id equals its position). */
class UnitList : public ptr_list<UnitData> {
public:
	/*! The one process-wide list, built from the default table on first use
		(safe when several threads reach it first at once), destroyed at process end.
	*/
	static UnitList & instance();

	/*! Reads unit lines: a base unit name, then triples of operation character
		(+ - * / %, any other character reads as "base"), factor and derived unit name.
		Without overwrite a non-empty list stays as it is (result true). With overwrite all
		units are replaced, which changes the meaning of all ids: never do this after start-up.
		A malformed triple ends its line silently.
		\return false when the stream had failed at the start or the list ends up empty.
		Throws "Duplicate unit '%1' defined." ("[UnitList::read]"); units read before stay.
	*/
	bool read(std::istream & in, bool overwrite);

	/*! Reads the compiled-in default unit table with overwriting. */
	bool readDefaultUnits();

	/*! The unit of that name (after alias replacement, e.g. "l/m2s" -> "L/m2s"), or nullptr.
		Names are compared exactly (byte-wise, case-sensitive).
	*/
	const UnitData * find(const std::string & name) const;

	/*! The unit with that id.
		Throws "[UnitList::retrieve]  Unit index %1 out of range 0..%2!" ("[UnitList::retrieve]").
	*/
	const UnitData * retrieve(unsigned int id) const {
		if (id >= size())
			throwRetrieveError(id);
		return (*this)[id];
	}

	/*! Relation from unit `from` to unit `to`: the value in `to` is the value in `from`
		combined with fact by op (Unit::OP_ADD or OP_MULTIPLY; OP_SPECIAL: see convert_special;
		OP_NONE: unchanged).
		Throws ("[UnitList::relate_units]") "Can't relate unit [a] to [b]!" for different base units,
		the "Div by zero!" message for a zero factor, and the messages about mixing additive
		and multiplicative units.
	*/
	void relate_units(const UnitData * from, const UnitData * to, double & fact, unsigned int & op) const;

	/*! Converts val in place from unit `from` into unit `to` (throws as relate_units and
		convert_special). Allocates nothing on success.
	*/
	void convert(const UnitData * from, const UnitData * to, double & val) const;
	/*! Same as above with the units given by id (range-checked as retrieve()). */
	void convert(unsigned int fromId, unsigned int toId, double & val) const {
		convert(retrieve(fromId), retrieve(toId), val);
	}
	/*! Same as above with unit handles. */
	void convert(const Unit & from, const Unit & to, double & val) const {
		convert(retrieve(from.id()), retrieve(to.id()), val);
	}

	/*! Conversion when one of the units is special ("sqrt(s)", "sqrt(h)", "log(kg/m3)",
		"log(g/m3)", "log(mg/m3)", "log(µg/m3)"): the value is brought into the base unit of
		`from` and then into `to`. Base units are not checked here (convert() has done so).
		Throws ("[UnitList::convert_special]") "Trying to take square root of negative number!"
		and "Trying to take logarithm of zero or negative number!"; a logarithmic exponent above 50
		fails in KOR::f_pow10. The value is unchanged on failure.
	*/
	void convert_special(const UnitData * from, const UnitData * to, double & val) const;

	/*! The unit of the space and/or time integral of a quantity in unit u, derived from the
		name of u's base unit ("kg/m3s" gives "kg/s" in space, "kg/m3" in time, "kg" in both).
		Neither flag gives u itself.
		Throws "Cannot obtain integral unit for base unit %1." ("[UnitList::integralQuantity]").
	*/
	static Unit integralQuantity(const Unit & u, bool spaceIntegral, bool timeIntegral);

	/*! Fills units (cleared first) with every unit of the process-wide list whose base unit
		is that of u, in list order; with excludeUnit u itself is left out.
		\return true when the resulting list is not empty.
	*/
	static bool convertibleUnits(std::vector<Unit> & units, const Unit & u, bool excludeUnit);
	/*! Same as above with the arguments in the order (unit, list, flag). */
	static bool convertibleUnits(const Unit & u, std::vector<Unit> & units, bool excludeUnit) {
		return convertibleUnits(units, u, excludeUnit);
	}

protected:
	/*! Reads the default table and fills the alias table. Protected: the process uses
		instance(); derived classes (tests, tools) may build private lists.
	*/
	UnitList();

private:
	/*! Error path of retrieve(), kept out of line. */
	[[noreturn]] void throwRetrieveError(unsigned int id) const;

	/*! Alternative spellings mapped to unit names (e.g. "l/m2s" to "L/m2s"). */
	std::map<std::string, std::string>	m_aliases;
};

} // namespace KOR

#endif // KOR_UnitListH
