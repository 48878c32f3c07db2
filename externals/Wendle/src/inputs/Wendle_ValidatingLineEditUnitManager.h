/*	Switches the unit of many unit fields at once (the program's length unit). */
#ifndef Wendle_ValidatingLineEditUnitManagerH
#define Wendle_ValidatingLineEditUnitManagerH

#include <QList>
#include <QPointer>

#include <KOR_Unit.h>

namespace Wendle {

class ValidatingLineEditUnit;

/*! Keeps the registered fields (not owned; a deleted field drops out by itself) and switches
	every one whose unit converts to a new unit.
*/
class ValidatingLineEditUnitManager {
public:
	/*! Registers a field; it takes the manager's unit at once when that converts. */
	void registerEdit(ValidatingLineEditUnit * edit);
	/*! Switches every registered field whose unit converts to the unit. */
	void changeUnit(const KOR::Unit & unit);
	/*! The last unit set, id 0 before changeUnit(). */
	const KOR::Unit & unit() const { return m_unit; }
	/*! Number of registered fields that still exist. */
	int count() const;

private:
	QList<QPointer<ValidatingLineEditUnit> >	m_edits;
	KOR::Unit									m_unit;
};

} // namespace Wendle

#endif // Wendle_ValidatingLineEditUnitManagerH
