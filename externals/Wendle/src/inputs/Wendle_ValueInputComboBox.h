/*	An editable combo box of preset numbers that also takes a typed number. */
#ifndef Wendle_ValueInputComboBoxH
#define Wendle_ValueInputComboBoxH

#include <QComboBox>

#include "Wendle_ValidatingInputBase.h"

namespace KOR {
	class Parameter;
}

namespace Wendle {

/*! Presets are items with a text and their number as item data (addItem(text, double)).
	value() is the number of the chosen preset or of the typed text. The range of setup() is
	checked while the user types (error background); check() tests the current value against
	a range given then.
*/
class ValueInputComboBox : public QComboBox, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValueInputComboBox(QWidget * parent = nullptr);

	/*! The current number: the data of the preset whose text is shown, else the typed number,
		else the last accepted number.
	*/
	double value() const;
	/*! True when the shown text is a preset or an accepted number. */
	bool isValid() const;
	/*! Shows the preset with this number, or the number as typed text. */
	void setValue(double value);
	/*! Shows the parameter's value in the named unit; an unset parameter shows the default. */
	void setFromParameter(const KOR::Parameter & p, const std::string & unitName, double defaultValue);
	/*! True when value() lies in the range (bounds accepted as the flags say). Otherwise the
		field gets the error look with the message as tool tip, and false.
	*/
	bool check(double minVal, double maxVal, bool minValueAllowed, bool maxValueAllowed, const QString & message);

signals:
	/*! Editing ended (preset chosen or text confirmed) with an accepted value. */
	void editingFinishedSuccessfully();

protected:
	void rulesChanged() override;

private slots:
	void onTextChanged(const QString & text);
	void onEditingFinished();

private:
	/*! The preset index whose text is exactly the text, -1 when none. */
	int presetIndex(const QString & text) const;
	/*! Number of a text (preset or typed); false when none. */
	bool numberOf(const QString & text, double & value) const;
	void updateLook(bool valid, const QString & toolTip);

	double	m_value = 0;
};

} // namespace Wendle

#endif // Wendle_ValueInputComboBoxH
