/*	An accepted range given in one unit and applied to a field that shows another. */
#ifndef Wendle_UnitRangeH
#define Wendle_UnitRangeH

#include <QString>

#include <KOR_Unit.h>

namespace Wendle {

class ValidatingInputBase;
class ValidatingLineEdit;

/*! The range of a unit field as its owner gave it (in m_unit). */
struct UnitRange {
	/*! Takes the range as the owner gives it. */
	void set(const KOR::Unit & unit, double minVal, double maxVal, const QString & text, bool minAllowed, bool maxAllowed) {
		m_unit = unit;
		m_min = minVal;
		m_max = maxVal;
		m_text = text;
		m_minAllowed = minAllowed;
		m_maxAllowed = maxAllowed;
	}

	/*! Converts the value from one unit into another; false when they do not convert. */
	static bool convert(double & value, const KOR::Unit & from, const KOR::Unit & to);

	/*! Sets the field's range in the display unit: the bounds converted (a unit that reverses
		the order swaps them), widened by a relative 1e-12 where the bound is accepted, so that a
		value typed at the bound in another unit is not lost to rounding.
	*/
	void applyTo(ValidatingInputBase & field, const KOR::Unit & displayUnit) const;

	/*! Shows the field in another unit: the range as applyTo(), the kept number converted;
		a rejected or empty text stays for the user to mend.
	*/
	void switchUnit(ValidatingLineEdit & field, const KOR::Unit & from, const KOR::Unit & to) const;

	KOR::Unit	m_unit;
	double		m_min = 0;
	double		m_max = 0;
	QString		m_text;
	bool		m_minAllowed = true;
	bool		m_maxAllowed = true;
};

} // namespace Wendle

#endif // Wendle_UnitRangeH
