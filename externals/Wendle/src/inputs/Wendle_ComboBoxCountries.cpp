/*	A combo box of the countries of the world. */
#include "Wendle_ComboBoxCountries.h"

#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
#include <QMap>

namespace Wendle {

/*! Name to two-letter code of every country that Qt's locale data has a locale for;
	regions ("World", "Europe", "Latin America") have no two-letter code and stay out.
*/
static QMap<QString, QString> countryTable() {
	QMap<QString, QString> table;
	const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
	for (const QLocale & l : locales) {
		if (l.country() == QLocale::AnyCountry)
			continue;
		const QString code = l.name().section(QLatin1Char('_'), 1, 1);
		if (code.size() != 2 || !code[0].isLetter())
			continue;
		table.insert(QLocale::countryToString(l.country()), code);
	}
	return table;
}


ComboBoxCountries::ComboBoxCountries(QWidget * parent) :
	QComboBox(parent)
{
	setEditable(true);
	setInsertPolicy(QComboBox::NoInsert);
	static const QMap<QString, QString> table = countryTable();
	addItem(QString(), QString());
	for (QMap<QString, QString>::const_iterator it = table.constBegin(); it != table.constEnd(); ++it)
		addItem(it.key(), it.value());
	completer()->setCompletionMode(QCompleter::PopupCompletion);
	completer()->setCaseSensitivity(Qt::CaseInsensitive);
	completer()->setFilterMode(Qt::MatchContains);
	setCurrentIndex(0);
	connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) { emit editingFinished(); });
	connect(lineEdit(), &QLineEdit::editingFinished, this, &ComboBoxCountries::editingFinished);
}


QString ComboBoxCountries::countryName() const {
	const int idx = findText(currentText().trimmed(), Qt::MatchFixedString);
	return idx > 0 ? itemText(idx) : QString();
}


QString ComboBoxCountries::countryCode() const {
	const int idx = findText(currentText().trimmed(), Qt::MatchFixedString);
	return idx > 0 ? itemData(idx).toString() : QString();
}


bool ComboBoxCountries::setCountry(const QString & nameOrCode) {
	int idx = findText(nameOrCode.trimmed(), Qt::MatchFixedString);
	if (idx <= 0)
		idx = findData(nameOrCode.trimmed().toUpper());
	if (idx <= 0) {
		setCurrentIndex(0);
		setEditText(QString());
		return false;
	}
	setCurrentIndex(idx);
	return true;
}

} // namespace Wendle
