/*	Range, format and empty-text rules shared by the number input fields. */
#ifndef Wendle_ValidatingInputBaseH
#define Wendle_ValidatingInputBaseH

#include <QString>

namespace Wendle {

/*! What a number field accepts and how it writes numbers.

	A text is accepted when it is a number (in the program's number format, Wendle::Locale,
	or with a decimal point), finite, within the range with the chosen bound rules, and a
	whole number when m_acceptOnlyInteger is set. An empty text is accepted only after
	setEmptyAllowed(true). Without setup() every finite number is accepted.
*/
class ValidatingInputBase {
public:
	ValidatingInputBase();
	virtual ~ValidatingInputBase();

	/*! Sets the accepted range and the text that tells the user what is accepted (shown as
		tool tip). minValueAllowed / maxValueAllowed: whether the bound itself is accepted.
	*/
	void setup(double minVal, double maxVal, const QString & toolTip, bool minValueAllowed = true, bool maxValueAllowed = true);

	/*! Number format of shown values: 'f', 'e' or 'g' with precision as in QLocale::toString;
		a negative precision gives the shortest text that reads back to the same number.
	*/
	void setFormat(char format, int precision);

	/*! Empty input is accepted (and shows the placeholder text) when allowed. */
	void setEmptyAllowed(bool allowed, const QString & placeholderText = QString());

	/*! True when the text is accepted; the number (undefined for an empty text) in value. */
	bool checkText(const QString & text, double & value) const;
	/*! True when the number is within the range (and whole, if required). */
	bool isValidNumber(double value) const;
	/*! The value in the field's number format. */
	QString formatValue(double value) const;

	/*! Reads a number in the program's format or with a decimal point; false for anything else
		(also for infinite values and trailing text).
	*/
	static bool parseNumber(const QString & text, double & value);

	double minimum() const { return m_minVal; }
	double maximum() const { return m_maxVal; }
	const QString & validationText() const { return m_toolTip; }
	bool emptyAllowed() const { return m_emptyAllowed; }

	/*! Whole numbers only (count fields). */
	bool	m_acceptOnlyInteger = false;

protected:
	/*! Called after the rules changed; fields re-check their text. */
	virtual void rulesChanged() {}

	double	m_minVal;
	double	m_maxVal;
	bool	m_minValueAllowed = true;
	bool	m_maxValueAllowed = true;
	QString	m_toolTip;
	char	m_format = 'g';
	int		m_precision = -1;
	bool	m_emptyAllowed = false;
	QString	m_emptyText;
};

} // namespace Wendle

#endif // Wendle_ValidatingInputBaseH
