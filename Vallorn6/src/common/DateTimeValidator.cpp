#include "DateTimeValidator.h"

#include <QLineEdit>
#include <QPalette>

#include <KOR_Time.h>

#include <Wendle_Style.h>

DateTimeValidator::DateTimeValidator(QLineEdit * parent) : QValidator(parent) {
}


QValidator::State DateTimeValidator::validate(QString & input, int & pos) const {
	(void)pos;
	const bool valid = KOR::Time::fromDateTimeFormat(input.toStdString()).isValid();
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(parent())) {
		QPalette palette;
		if (!valid)
			palette.setColor(QPalette::Base, QColor(Wendle::Style::ErrorEditFieldBackground));
		edit->setPalette(palette);
	}
	return valid ? Acceptable : Intermediate;
}
