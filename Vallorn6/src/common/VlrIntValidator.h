/*	An integer validator that also accepts an empty input. */
#ifndef VlrIntValidatorH
#define VlrIntValidatorH

#include <QIntValidator>

/*! Integer validator; blanks only count as acceptable while m_allowEmpty is set. */
class VlrIntValidator : public QIntValidator {
	Q_OBJECT
public:
	explicit VlrIntValidator(QObject * parent = nullptr) : QIntValidator(parent) {}

	State validate(QString & input, int & pos) const override {
		if (m_allowEmpty && input.trimmed().isEmpty())
			return Acceptable;
		return QIntValidator::validate(input, pos);
	}

	bool	m_allowEmpty = true;
};

#endif // VlrIntValidatorH
