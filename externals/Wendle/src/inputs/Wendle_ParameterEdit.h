/*	A number field bound to a combo box of units. */
#ifndef Wendle_ParameterEditH
#define Wendle_ParameterEditH

#include <QPointer>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "Wendle_UnitRange.h"
#include "Wendle_ValidatingLineEdit.h"

class QComboBox;

namespace Wendle {

/*! A ValidatingLineEdit whose unit is chosen in a combo box (the caller's, placed where the
	caller likes). The combo lists the units that convert to the setup unit, each with its
	unit index as item data. Choosing another unit keeps the physical value.
*/
class ParameterEdit : public ValidatingLineEdit {
	Q_OBJECT
public:
	explicit ParameterEdit(QWidget * parent = nullptr);

	/*! Fills the combo (populateUnitCombo()), selects the unit and sets the range given in it. */
	void setup(QComboBox * unitCombo, const KOR::Unit & unit, double minVal, double maxVal, const QString & toolTip,
			   bool minValueAllowed = true, bool maxValueAllowed = true);

	/*! Shows the parameter in the unit (selected in the combo); with unit id 0 in the parameter's
		own unit when the combo lists it, else in the combo's current unit.
	*/
	void setFromParameter(const KOR::Parameter & p, const KOR::Unit & unit = KOR::Unit());
	/*! The value as parameter of that name: its unit the combo's, its value held in the base unit. */
	KOR::Parameter toParameter(const std::string & name) const;
	/*! The combo's current unit (id 0 without a combo). */
	KOR::Unit currentUnit() const;

	/*! Fills the combo with every unit that converts to the unit (the unit itself included,
		in the order of the unit list) as display texts ("°C" for "C"), the unit index as item
		data, and selects the unit.
	*/
	static void populateUnitCombo(QComboBox * combo, const KOR::Unit & unit);

private slots:
	void onUnitChanged(int index);

private:
	QPointer<QComboBox>	m_unitCombo;
	KOR::Unit			m_shownUnit;
	UnitRange			m_range;
};

} // namespace Wendle

#endif // Wendle_ParameterEditH
