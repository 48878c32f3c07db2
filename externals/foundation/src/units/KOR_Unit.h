/*	The light-weight unit handle.

	A Unit is one 32-bit index into the process-wide unit list (KOR_UnitList.h).
	Every parameter, vector, quantity and chart axis carries one; it is copied
	freely. Id 0 is the unit "undefined", which a cleared parameter or vector holds.
	Two units are equal when their ids are equal.
*/
#ifndef KOR_UnitH
#define KOR_UnitH

#include <string>

namespace KOR {

/*! A unit of the process-wide unit list, held as its id (position in the list). */
class Unit {
public:
	/*! How a unit derives from its base unit, and how a value is combined with the
		factor returned by relationTo() and UnitList::relate_units().
		A value v in the base unit reads in a derived unit as: v (OP_NONE), v + factor (OP_ADD),
		v - factor (OP_SUBTRACT), v * factor (OP_MULTIPLY), v / factor (OP_DIVIDE);
		OP_SPECIAL marks the square-root and logarithmic units that need UnitList::convert_special().
		Relations only ever return OP_NONE, OP_ADD, OP_MULTIPLY or OP_SPECIAL.
	*/
	enum operation_t {
		OP_NONE		= 0,
		OP_ADD		= 1,
		OP_SUBTRACT	= 2,
		OP_MULTIPLY	= 3,
		OP_DIVIDE	= 4,
		OP_SPECIAL	= 5
	};

	/*! The unit "undefined" (id 0). */
	Unit() = default;
	/*! The unit of that name (exact, case-sensitive; aliases such as "l/m2s" are resolved).
		Throws KOR::Exception "Unit '%1' not found." ("[Unit::Unit]").
	*/
	explicit Unit(const std::string & name);
	/*! The unit with that id.
		Throws KOR::Exception "Unit index %1 out of range 0..%2." ("[Unit::Unit]") when the id
		is not below the list size.
	*/
	explicit Unit(unsigned int id);

	/*! Sets the unit by name; on failure throws "Unit '%1' not found." ("[Unit::set]")
		and the unit stays unchanged.
	*/
	void set(const std::string & name);
	/*! Sets the unit by id; on failure throws "Unit index %1 out of range 0..%2." ("[Unit::set]")
		and the unit stays unchanged.
	*/
	void set(unsigned int id);

	/*! The id (position in the unit list). */
	unsigned int id() const { return m_id; }
	/*! The unit's name (reference into the unit list, valid for the process lifetime). */
	const std::string & name() const;
	/*! Id of the base unit; the base unit itself is Unit(baseUnitIndex()).
		Units with equal base unit index are convertible into each other.
	*/
	unsigned int baseUnitIndex() const;

	/*! Relation from this unit to the target unit: a value in this unit, combined with fact
		by op (OP_ADD or OP_MULTIPLY; OP_SPECIAL means UnitList::convert_special() is needed;
		OP_NONE means unchanged), gives the value in the target unit.
		Equal ids give factor 1 and OP_MULTIPLY without consulting the list.
		Throws the relation errors of UnitList::relate_units() (different base units etc.).
	*/
	void relationTo(const Unit & target, double & fact, unsigned int & op) const;
	/*! Same as above with the target given by id (range-checked as Unit(unsigned int)). */
	void relationTo(unsigned int targetId, double & fact, unsigned int & op) const;

	bool operator==(const Unit & other) const { return m_id == other.m_id; }
	bool operator!=(const Unit & other) const { return m_id != other.m_id; }
	/*! Orders by id, so units can be keys of ordered containers. */
	bool operator<(const Unit & other) const { return m_id < other.m_id; }

private:
	/*! Position in the process-wide unit list. */
	unsigned int	m_id = 0;
};

} // namespace KOR

#endif // KOR_UnitH
