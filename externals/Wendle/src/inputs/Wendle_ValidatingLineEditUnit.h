/*	A number field with a unit that its owner (or a unit manager) can switch. */
#ifndef Wendle_ValidatingLineEditUnitH
#define Wendle_ValidatingLineEditUnitH

#include <QWidget>

#include <KOR_Unit.h>

#include "Wendle_UnitRange.h"

class QLabel;

namespace KOR {
	class Parameter;
}

namespace Wendle {

class ValidatingLineEdit;

/*! A ValidatingLineEdit with the unit shown beside it. The range is given once in the unit
	of setup(); the field shows and accepts numbers in its current unit, which changeUnit()
	switches without changing the physical value ("1.5" m becomes "1500" mm).
*/
class ValidatingLineEditUnit : public QWidget {
	Q_OBJECT
public:
	explicit ValidatingLineEditUnit(QWidget * parent = nullptr);

	/*! Unit in which the field shows its value and in which the range is given; range and text
		as ValidatingInputBase::setup().
	*/
	void setup(const KOR::Unit & unit, double minVal, double maxVal, const QString & toolTip,
			   bool minValueAllowed = true, bool maxValueAllowed = true);

	/*! The inner line edit. */
	ValidatingLineEdit * edit() const { return m_edit; }
	/*! The unit shown. */
	const KOR::Unit & unit() const { return m_unit; }

	/*! Shows another unit (which must convert to the setup unit; others are ignored); the
		physical value stays.
	*/
	void changeUnit(const KOR::Unit & unit);

	/*! The last accepted number converted into the unit (the value itself for a unit that
		does not convert).
	*/
	double value(const KOR::Unit & unit) const;
	/*! Shows a value given in the unit. */
	void setValue(double value, const KOR::Unit & unit);
	/*! True when the text is accepted. */
	bool isValid() const;
	/*! Sets the text (in the shown unit). */
	void setText(const QString & text);
	void setReadOnly(bool readOnly);

	/*! Shows the parameter's value in the shown unit. */
	void setFromParameter(const KOR::Parameter & p);
	/*! The value as parameter of that name, with the shown unit as its unit. */
	KOR::Parameter toParameter(const std::string & name) const;

signals:
	/*! Editing ended with an accepted text. */
	void editingFinishedSuccessfully();

private:
	ValidatingLineEdit *	m_edit;
	QLabel *				m_unitLabel;
	KOR::Unit				m_unit;
	UnitRange				m_range;
};

} // namespace Wendle

#endif // Wendle_ValidatingLineEditUnitH
