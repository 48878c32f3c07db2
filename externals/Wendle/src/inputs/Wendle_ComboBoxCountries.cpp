/*	A combo box of the countries of the world. */
#include "Wendle_ComboBoxCountries.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMouseEvent>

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


namespace {

/*! Passes a click outside an open completion list on to the widget under it. The completer
	closes its list on such a click and swallows it, so the field clicked into got neither the
	click nor the focus, and the next text typed went into the country box.
*/
class ClickThroughPopup : public QObject {
public:
	explicit ClickThroughPopup(QWidget * popup) : QObject(popup), m_popup(popup) {}

	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched != m_popup || event->type() != QEvent::MouseButtonPress)
			return false;
		QMouseEvent * me = static_cast<QMouseEvent *>(event);
		if (m_popup->rect().contains(me->pos()))
			return false;	// a click into the list chooses an entry
		const QPoint global = me->globalPos();
		m_popup->hide();
		QWidget * target = nullptr;
		if (QWidget * top = m_popup->parentWidget() != nullptr ? m_popup->parentWidget()->window() : nullptr)
			target = top->childAt(top->mapFromGlobal(global));
		if (target == nullptr)
			target = QApplication::widgetAt(global);
		if (target == nullptr || target == m_popup || m_popup->isAncestorOf(target))
			return true;
		if (target->focusPolicy() & Qt::ClickFocus)
			target->setFocus(Qt::MouseFocusReason);
		QMouseEvent press(QEvent::MouseButtonPress, target->mapFromGlobal(global), global, me->button(), me->buttons(),
						  me->modifiers());
		QApplication::sendEvent(target, &press);
		return true;
	}

private:
	QWidget *	m_popup;
};

} // namespace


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
	// installed after the completer's own filter, so it sees the click first
	QAbstractItemView * popup = completer()->popup();
	popup->installEventFilter(new ClickThroughPopup(popup));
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
