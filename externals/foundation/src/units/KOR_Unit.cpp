/*	Unit handle: lookup by name and id, and the unit argument of formatted texts. */
#include "KOR_Unit.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_UnitList.h"

namespace KOR {

static const char * const MSG_UNIT_NOT_FOUND	= "Unit '%1' not found.";
static const char * const MSG_INDEX_OUT_OF_RANGE	= "Unit index %1 out of range 0..%2.";

/*! Id of the named unit; throws the not-found message with the given function id. */
static unsigned int idFromName(const std::string & name, const char * funcId) {
	const UnitData * u = UnitList::instance().find(name);
	if (u == nullptr)
		throw Exception(FormatText(MSG_UNIT_NOT_FOUND).arg(name), funcId);
	return u->m_id;
}

/*! The id after a range check against the list size; throws with the given function id. */
static unsigned int checkedId(unsigned int id, const char * funcId) {
	const std::size_t n = UnitList::instance().size();
	if (id >= n)
		throw Exception(FormatText(MSG_INDEX_OUT_OF_RANGE).arg(id).arg(static_cast<int>(n) - 1), funcId);
	return id;
}


Unit::Unit(const std::string & name) :
	m_id(idFromName(name, "[Unit::Unit]"))
{
}


Unit::Unit(unsigned int id) :
	m_id(checkedId(id, "[Unit::Unit]"))
{
}


void Unit::set(const std::string & name) {
	m_id = idFromName(name, "[Unit::set]");
}


void Unit::set(unsigned int id) {
	m_id = checkedId(id, "[Unit::set]");
}


const std::string & Unit::name() const {
	return UnitList::instance().retrieve(m_id)->m_name;
}


unsigned int Unit::baseUnitIndex() const {
	return UnitList::instance().retrieve(m_id)->m_baseUnit;
}


void Unit::relationTo(const Unit & target, double & fact, unsigned int & op) const {
	if (m_id == target.m_id) {
		fact = 1;
		op = OP_MULTIPLY;
		return;
	}
	const UnitList & list = UnitList::instance();
	list.relate_units(list.retrieve(m_id), list.retrieve(target.m_id), fact, op);
}


void Unit::relationTo(unsigned int targetId, double & fact, unsigned int & op) const {
	relationTo(Unit(targetId), fact, op);
}


FormatText & FormatText::arg(const Unit & u, int fieldWidth, bool alignLeft) {
	return arg(u.name(), fieldWidth, alignLeft);
}

} // namespace KOR
