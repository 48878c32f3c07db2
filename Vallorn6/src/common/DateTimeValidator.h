/*	Checks a date-time text "dd.mm.yyyy hh:mm:ss" of the line edit it belongs to; an
	invalid text gets the error background.
*/
#ifndef DateTimeValidatorH
#define DateTimeValidatorH

#include <QValidator>

class QLineEdit;

/*! Validator of date-time texts; its parent is the line edit it validates. */
class DateTimeValidator : public QValidator {
	Q_OBJECT
public:
	explicit DateTimeValidator(QLineEdit * parent);

	/*! Acceptable for a valid date and time (the line edit shows its usual colours),
		Intermediate otherwise (error background).
	*/
	State validate(QString & input, int & pos) const override;
};

#endif // DateTimeValidatorH
