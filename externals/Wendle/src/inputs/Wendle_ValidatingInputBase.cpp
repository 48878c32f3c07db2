/*	Range, format and empty-text rules shared by the number input fields. */
#include "Wendle_ValidatingInputBase.h"

#include <cmath>
#include <limits>

#include "Wendle_Locale.h"

namespace Wendle {

// Holds the rules of a number field and applies them to text. checkText() settles the empty text
// itself, then has parseNumber() read a finite number and isValidNumber() test it against the
// whole-number and bound rules. The setters end in rulesChanged(), through which a derived field
// can check its text again. The bounds start as the largest finite doubles, which shut out no
// finite number.
ValidatingInputBase::ValidatingInputBase() :
	m_minVal(-std::numeric_limits<double>::max()),
	m_maxVal(std::numeric_limits<double>::max())
{
}


ValidatingInputBase::~ValidatingInputBase() = default;


void ValidatingInputBase::setup(double minVal, double maxVal, const QString & toolTip, bool minValueAllowed, bool maxValueAllowed) {
	m_minVal = minVal;
	m_maxVal = maxVal;
	m_toolTip = toolTip;
	m_minValueAllowed = minValueAllowed;
	m_maxValueAllowed = maxValueAllowed;
	rulesChanged();
}


void ValidatingInputBase::setFormat(char format, int precision) {
	m_format = format;
	m_precision = precision;
	rulesChanged();
}


void ValidatingInputBase::setEmptyAllowed(bool allowed, const QString & placeholderText) {
	m_emptyAllowed = allowed;
	m_emptyText = placeholderText;
	rulesChanged();
}


bool ValidatingInputBase::parseNumber(const QString & text, double & value) {
	const QString t = text.trimmed();
	if (t.isEmpty())
		return false;
	bool ok = false;
	double v = Locale().toDouble(t, &ok);
	if (!ok) {
		// a decimal point is understood in every language; group separators never are
		QLocale c = QLocale::c();
		// By default the C locale takes a comma as group separator and would read "1,500" as 1500;
		// with this option such a text fails.
		c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
		v = c.toDouble(t, &ok);
	}
	if (!ok || !std::isfinite(v))
		return false;
	value = v;
	return true;
}


bool ValidatingInputBase::isValidNumber(double value) const {
	if (!std::isfinite(value))
		return false;
	if (m_acceptOnlyInteger && value != std::floor(value))
		return false;
	// With a minimum of 0, the number 0 passes when the bound is allowed and fails when it is not.
	if (m_minValueAllowed ? value < m_minVal : value <= m_minVal)
		return false;
	if (m_maxValueAllowed ? value > m_maxVal : value >= m_maxVal)
		return false;
	return true;
}


bool ValidatingInputBase::checkText(const QString & text, double & value) const {
	// An empty text leaves value untouched even when accepted, so callers must test for it before
	// they use the number.
	if (text.trimmed().isEmpty())
		return m_emptyAllowed;
	double v;
	if (!parseNumber(text, v) || !isValidNumber(v))
		return false;
	value = v;
	return true;
}


QString ValidatingInputBase::formatValue(double value) const {
	// Below 1e15 a double holds whole numbers exactly and they fit a qlonglong; 1200000 is written
	// in digits, where format 'g' could give an exponent.
	if (m_acceptOnlyInteger && std::fabs(value) < 1e15)
		return Locale().toString(static_cast<qlonglong>(std::llround(value)));
	const int precision = m_precision < 0 ? QLocale::FloatingPointShortest : m_precision;
	return Locale().toString(value, m_format, precision);
}

} // namespace Wendle
