/*	The list of known output quantities.

	The simulation model fills a manager from the default quantity list text and then
	from an optional "quantities.txt", whose lines replace same-named definitions of
	the same type; afterwards the list is only read. Quantities are looked up by
	(type, name); a name may occur once per type.
*/
#ifndef KOR_QuantityManagerH
#define KOR_QuantityManagerH

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KOR_Quantity.h"

namespace KOR {

class Path;

/*! Quantities in insertion order with an index by (type, name). Copyable. */
class QuantityManager {
public:
	/*! Result of index() for a pair that is not in the list (all bits set). */
	static constexpr unsigned int NOT_FOUND = static_cast<unsigned int>(-1);

	/*! Appends the quantity and indexes it.
		Throws "Quantity with ID name '%1' already exists in list." ("[QuantityManager::addQuantity]")
		when its (type, name) is already held.
	*/
	void addQuantity(const Quantity & q);

	/*! Position of the quantity with the type and name of q, or NOT_FOUND (-1). */
	unsigned int index(const Quantity & q) const { return index(q.m_type, q.m_name); }
	/*! Position of the quantity with that type and name, or NOT_FOUND (-1). */
	unsigned int index(Quantity::type_t type, const std::string & name) const;

	/*! The stored quantity of that type and name. Callers ask only for pairs they know to exist;
		a missing pair throws "Unknown quantity '%1::%2'." ("[QuantityManager::quantity]").
	*/
	const Quantity & quantity(Quantity::type_t type, const std::string & name) const;

	/*! Copies of all quantities of that name, of any type, ordered by type. */
	std::set<Quantity> quantitiesWithName(const std::string & name) const;

	/*! The first quantity of that name in list order, of any type.
		Throws "Unknown or undefined quantity '%1' (check/regenerate quantity list)."
		("[Quantity::firstQuantityWithName]").
	*/
	const Quantity & firstQuantityWithName(const std::string & name) const;

	/*! Reads quantity lines (one per line; lines trimmed, empty lines and lines starting with '#'
		skipped). A line with a known (type, name) replaces that entry in place (with a progress
		message). Throws "Cannot read quantity definition from line '%1'." ("[QuantityManager::read]")
		on top of the line's error; quantities read before stay.
	*/
	void read(const std::string & text);

	/*! Reads a quantity list file with read().
		Throws ("[QuantityManager::readFromFile]") "Cannot open quantity file '%1'." and
		"Error reading quantity file '%1'." on top of the errors of read().
	*/
	void readFromFile(const Path & fname);

	/*! All quantities in insertion order. */
	const std::vector<Quantity> & quantities() const { return m_quantities; }
	/*! Number of quantities. */
	std::size_t size() const { return m_quantities.size(); }
	/*! Quantity at position i (no range check). */
	const Quantity & operator[](std::size_t i) const { return m_quantities[i]; }
	/*! Removes all quantities. */
	void clear();

private:
	/*! Key of the index: type and name. */
	typedef std::pair<int, std::string> Key;

	/*! The quantities in insertion order. */
	std::vector<Quantity>		m_quantities;
	/*! Position in m_quantities by (type, name). */
	std::map<Key, unsigned int>	m_index;
};

} // namespace KOR

#endif // KOR_QuantityManagerH
