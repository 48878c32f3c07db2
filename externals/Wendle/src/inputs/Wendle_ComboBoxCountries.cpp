/*	A combo box of the countries of the world. */
#include "Wendle_ComboBoxCountries.h"

#include <memory>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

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
	ClickThroughPopup(QWidget * popup, QWidget * owner) : QObject(popup), m_popup(popup), m_owner(owner) {}

	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched != m_popup || event->type() != QEvent::MouseButtonPress)
			return false;
		QMouseEvent * me = static_cast<QMouseEvent *>(event);
		if (m_popup->rect().contains(me->pos()))
			return false;	// a click into the list chooses an entry
		const QPoint global = me->globalPos();
		QWidget * owner = m_owner;
		QWidget * target = nullptr;
		if (owner != nullptr)
			target = owner->window()->childAt(owner->window()->mapFromGlobal(global));
		if (target == nullptr)
			target = QApplication::widgetAt(global);
		m_popup->hide();
		if (target == nullptr || target == m_popup || m_popup->isAncestorOf(target))
			return true;
		if (target->focusPolicy() & Qt::ClickFocus) {
			target->setFocus(Qt::MouseFocusReason);
			// the window system may give the focus back to the completed field when the list's
			// window has gone (after this event): the clicked field takes it once more then
			if (owner != nullptr)
				keepFocusOn(target, owner);
		}
		QMouseEvent press(QEvent::MouseButtonPress, target->mapFromGlobal(global), global, me->button(), me->buttons(),
						  me->modifiers());
		QApplication::sendEvent(target, &press);
		return true;
	}

private:
	/*! Moves the focus to target whenever it goes back to owner (or a widget inside it) while
		the window system settles its windows: until the focus goes to a third widget, or
		FOCUS_SETTLE_MS have passed.
	*/
	static void keepFocusOn(QWidget * target, QWidget * owner) {
		QPointer<QWidget> t(target), o(owner);
		std::shared_ptr<QMetaObject::Connection> connection = std::make_shared<QMetaObject::Connection>();
		*connection = QObject::connect(qApp, &QApplication::focusChanged, target,
									   [t, o, connection](QWidget *, QWidget * now) {
			if (now == nullptr || now == t)
				return;		// the window lost its activation for a moment, or the focus is right
			const bool toOwner = !o.isNull() && (now == o || o->isAncestorOf(now));
			if (t.isNull() || !toOwner) {
				QObject::disconnect(*connection);	// the user went on elsewhere
				return;
			}
			t->setFocus(Qt::MouseFocusReason);
		});
		QTimer::singleShot(FOCUS_SETTLE_MS, target, [connection]() { QObject::disconnect(*connection); });
	}

	/*! Time within which the window system hands the focus back after a popup closed, ms. */
	static const int FOCUS_SETTLE_MS = 2000;

	QWidget *	m_popup;
	QWidget *	m_owner;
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
	popup->installEventFilter(new ClickThroughPopup(popup, this));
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
