/*	A line edit for one number with a range check. */
#ifndef Wendle_ValidatingLineEditH
#define Wendle_ValidatingLineEditH

#include <QLineEdit>

#include "Wendle_ValidatingInputBase.h"

class QTimer;

namespace KOR {
	class Parameter;
	class Unit;
}

namespace Wendle {

/*! Checks its text while the user types: a text that is not accepted gets the error
	background (Style::ErrorEditFieldBackground); the validation text of setup() is the tool
	tip. value() is the last accepted number: a rejected text leaves it unchanged.

	Signals: editingFinishedSuccessfully() when editing ends (return, focus leaves) with an
	accepted, changed text; with setDelayedUpdateEnabled(true), delayedEditingFinishedSuccessfully()
	once the user has paused for the delay interval after typing an accepted text, once per pause.
*/
class ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEdit(QWidget * parent = nullptr);

	/*! True when the current text is accepted. */
	bool isValid() const;
	/*! The number of the current text when it is accepted; otherwise the number accepted last
		(set by the program or at the end of an editing with an accepted text).
	*/
	double value() const { return m_value; }

	/*! Shows the value in the field's format (accepted or not: an out-of-range value shows the
		error look and does not change value()).
	*/
	void setValue(double value);
	/*! Sets the text and checks it; an accepted text becomes value(). */
	void setText(const QString & text);
	/*! Read-only fields show the read-only background and are never shown as errors. */
	void setReadOnly(bool readOnly);
	/*! Enables or disables the field. */
	void setEnabled(bool enabled);

	/*! Shows the parameter's value in the unit. */
	void setFromParameter(const KOR::Parameter & p, const KOR::Unit & unit);
	/*! As setFromParameter(); an unset parameter (empty name) empties the field. */
	void setFromParameterOrClear(const KOR::Parameter & p, const KOR::Unit & unit);
	/*! As setFromParameter() in the parameter's own unit; an unset parameter shows the default
		in the default's unit.
	*/
	void setFromParameterOrDefault(const KOR::Parameter & p, const KOR::Parameter & defaultParameter);

	/*! Enables the delayed signal. */
	void setDelayedUpdateEnabled(bool enabled) { m_delayedUpdate = enabled; }
	/*! Pause in milliseconds before the delayed signal (default 500). */
	void setDelayedUpdateInterval(int ms);
	/*! True while a delayed signal waits for the end of the pause. */
	bool isDelayedUpdatePending() const;

signals:
	/*! Editing ended with an accepted text. */
	void editingFinishedSuccessfully();
	/*! The user paused after typing an accepted text (with the delayed signal enabled). */
	void delayedEditingFinishedSuccessfully();

protected:
	void rulesChanged() override;

private slots:
	void onTextEdited(const QString & text);
	void onEditingFinished();

private:
	/*! Checks the text, takes an accepted number and updates the look. */
	bool check(const QString & text);
	void updateLook(bool valid);

	/*! The number of the current text, or m_committedValue while the text is rejected. */
	double		m_value = 0;
	/*! The number set by the program or accepted at the end of an editing. */
	double		m_committedValue = 0;
	bool		m_delayedUpdate = false;
	QTimer *	m_delayTimer = nullptr;
};

} // namespace Wendle

#endif // Wendle_ValidatingLineEditH
