/*	The clipped-text check of the GUI tests: measures each text with the widget's own font
	and the style's margins, as the widget's size hint does, but without the style's minimum
	sizes (a push button is at least 80 px wide whatever its text).
*/
#include "VallornGuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace VallornGuiTest {

/*! Width of a content large enough that no style minimum applies: the style's margins are
	its size from contents less this width.
*/
static const int WIDE_CONTENT = 1000;

/*! The text as drawn: without the mnemonic marks. */
static QString shownText(const QString & text) {
	QString s = text;
	// A doubled "&&" is a literal ampersand, so it is parked as character 0x1 while the single
	// marks are removed: "Save && &Quit" becomes "Save & Quit". Removing the marks first would
	// lose the literal one.
	s.replace(QLatin1String("&&"), QString(QChar(0x1)));
	s.remove(QLatin1Char('&'));
	s.replace(QChar(0x1), QLatin1Char('&'));
	return s;
}

/*! Width of the widest line of text. */
static int textWidth(const QFontMetrics & fm, const QString & text) {
	int w = 0;
	for (const QString & line : text.split(QLatin1Char('\n')))
		w = std::max(w, fm.horizontalAdvance(line));
	return w;
}

/*! The widget and its ancestors up to top are shown and the widget has an area. */
static bool shownWithArea(QWidget * w) {
	// Pages of a tab widget that are not current are hidden and fail this test, which is why the
	// window checks below step through the tabs.
	return w->isVisible() && w->width() > 0 && w->height() > 0;
}

// Records one finding under the widget's own object and class name. It compares nothing: the
// caller has already found that size falls short of needed.
static void add(QList<ClippedText> & out, QWidget * w, const QString & text, const QSize & size, const QSize & needed) {
	ClippedText c;
	c.objectName = w->objectName();
	c.className = QString::fromLatin1(w->metaObject()->className());
	c.text = text;
	c.size = size;
	c.needed = needed;
	out.append(c);
}


// Relies on the label's own size hints instead of font metrics, so margins and the text format are
// counted as the label itself counts them.
static void checkLabel(QList<ClippedText> & out, QLabel * l) {
	if (l->text().isEmpty()) // pictures and pixmaps have no text
		return;
	const QSize msh = l->minimumSizeHint(); // wrapping: longest word, else the whole text
	if (!l->wordWrap()) {
		if (l->width() < msh.width() || l->height() < msh.height())
			add(out, l, l->text(), l->size(), msh);
		return;
	}
	// The height a wrapped text needs depends on the width the label got, so it is asked for at
	// the present width. The width itself is checked against the minimum hint.
	const int h = l->heightForWidth(l->width());
	if (l->width() < msh.width() || l->height() < h)
		add(out, l, l->text(), l->size(), QSize(msh.width(), h));
}


// Needs the text's size plus the style's horizontal margins. The height is checked against the
// text lines or the icon alone, without the style's vertical margins.
static void checkButton(QList<ClippedText> & out, QAbstractButton * b) {
	if (b->text().isEmpty())
		return;
	QStyle::ContentsType type;
	if (qobject_cast<QPushButton *>(b) != nullptr)
		type = QStyle::CT_PushButton;
	else if (qobject_cast<QCheckBox *>(b) != nullptr)
		type = QStyle::CT_CheckBox;
	else if (qobject_cast<QRadioButton *>(b) != nullptr)
		type = QStyle::CT_RadioButton;
	else
		return; // tool buttons show an icon or elide by design
	QStyleOptionButton opt;
	opt.initFrom(b);
	opt.text = b->text();
	opt.icon = b->icon();
	opt.iconSize = b->iconSize();
	QPushButton * pb = qobject_cast<QPushButton *>(b);
	if (pb != nullptr && pb->menu() != nullptr)
		opt.features |= QStyleOptionButton::HasMenu;
	const QFontMetrics fm = b->fontMetrics();
	const QString text = shownText(b->text());
	int contentW = textWidth(fm, text);
	// One line more than there are line feeds: a text with one line feed in a font 15 px high
	// needs 30 px.
	int contentH = fm.height() * (text.count(QLatin1Char('\n')) + 1);
	// The icon stands beside the text, so it adds to the width, but the height is the larger of
	// the two.
	if (!b->icon().isNull()) {
		contentW += b->iconSize().width() + 4;
		contentH = std::max(contentH, b->iconSize().height());
	}
	// The style is asked for the size around a 1000 px wide content and the excess is taken as
	// margin. If it answers 1024, the margin is 24, and a text 60 px wide needs 84.
	const QSize wide = b->style()->sizeFromContents(type, &opt, QSize(WIDE_CONTENT, contentH), b);
	const QSize needed(contentW + wide.width() - WIDE_CONTENT, contentH);
	if (b->width() < needed.width() || b->height() < needed.height())
		add(out, b, b->text(), b->size(), needed);
}


// Measures the widest of all items, not just the current one, so a combo box is also reported when
// the text would be cut only after another choice.
static void checkCombo(QList<ClippedText> & out, QComboBox * c) {
	const QFontMetrics fm = c->fontMetrics();
	int widest = 0;
	QString widestText;
	bool withIcon = false;
	for (int i = 0; i < c->count(); ++i) {
		const int w = fm.horizontalAdvance(c->itemText(i));
		if (w > widest) {
			widest = w;
			widestText = c->itemText(i);
		}
		withIcon = withIcon || !c->itemIcon(i).isNull();
	}
	// The text typed into an editable combo box need not be one of its items, so it is measured
	// separately.
	if (c->isEditable() && fm.horizontalAdvance(c->currentText()) > widest) {
		widest = fm.horizontalAdvance(c->currentText());
		widestText = c->currentText();
	}
	// Without items, or with empty texts only, there is nothing to cut.
	if (widest == 0)
		return;
	QStyleOptionComboBox opt;
	opt.initFrom(c);
	opt.editable = c->isEditable();
	opt.frame = c->hasFrame();
	opt.currentText = widestText;
	opt.iconSize = c->iconSize();
	opt.subControls = QStyle::SC_All;
	opt.rect = c->rect();
	int contentW = widest;
	// One item with an icon is enough to add the icon's width to the widest text, even if that
	// text belongs to another item.
	if (withIcon)
		contentW += c->iconSize().width() + 4;
	// the field left of the arrow shows the text
	const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
	// The part of the box outside the edit field stays as it is, and the field grows to the
	// content. A box 120 px wide with a field of 90 and a content of 110 needs 120 + 110 - 90 =
	// 140. The height is not checked, so the present one is passed on.
	const QSize needed(c->width() + contentW - field.width(), c->height());
	if (field.width() < contentW)
		add(out, c, widestText, c->size(), needed);
}


// Checks the width that the title needs; the height is reported unchanged.
static void checkGroupBox(QList<ClippedText> & out, QGroupBox * g) {
	if (g->title().isEmpty())
		return;
	const QFontMetrics fm = g->fontMetrics();
	int w = fm.horizontalAdvance(shownText(g->title()) + QLatin1Char(' '));
	if (g->isCheckable()) {
		// The check box of a checkable group stands in the title line and takes its width and
		// spacing from the title.
		w += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g)
		   + g->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
	}
	QStyleOptionGroupBox opt;
	opt.initFrom(g);
	opt.text = g->title();
	opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
	if (g->isCheckable())
		opt.subControls |= QStyle::SC_GroupBoxCheckBox;
	const QSize needed = g->style()->sizeFromContents(QStyle::CT_GroupBox, &opt, QSize(w, fm.height()), g);
	if (g->width() < needed.width())
		add(out, g, g->title(), g->size(), QSize(needed.width(), g->height()));
}


// Checks each visible tab with a text by itself. The findings are filled in here and not through
// add(), because the size is the tab's and the name may be the tab widget's.
static void checkTabBar(QList<ClippedText> & out, QTabBar * t) {
	const QFontMetrics fm = t->fontMetrics();
	// On a bar at the left or right side the text runs along the tab's height, so the length
	// needed is compared with the height there.
	const bool vertical = t->shape() == QTabBar::RoundedWest || t->shape() == QTabBar::RoundedEast
					   || t->shape() == QTabBar::TriangularWest || t->shape() == QTabBar::TriangularEast;
	for (int i = 0; i < t->count(); ++i) {
		if (!t->isTabVisible(i))
			continue;
		const QString text = t->tabText(i);
		if (text.isEmpty())
			continue;
		const QRect r = t->tabRect(i);
		int need = textWidth(fm, shownText(text)) + t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
		if (!t->tabIcon(i).isNull())
			need += t->iconSize().width() + 4;
		// Widgets placed in the tab, such as a close button, share its length with the text.
		for (QTabBar::ButtonPosition pos : {QTabBar::LeftSide, QTabBar::RightSide})
			if (QWidget * b = t->tabButton(i, pos))
				need += b->sizeHint().width() + 4;
		const int has = vertical ? r.height() : r.width();
		// a tab that the bar shows only in part (scroll buttons) is clipped as well
		if (has < need || !t->rect().contains(r)) {
			ClippedText c;
			// a tab widget's bar has Qt's name: the tab widget's tells which it is
			const bool qtName = t->objectName().isEmpty() || t->objectName().startsWith(QLatin1String("qt_"));
			c.objectName = qtName && t->parentWidget() != nullptr ? t->parentWidget()->objectName() : t->objectName();
			c.className = QStringLiteral("QTabBar");
			c.text = text;
			// Only the part of the tab inside the bar counts as its size. For a tab cut off by the
			// bar this can be less than needed although the tab itself is long enough.
			c.size = r.intersected(t->rect()).size();
			c.needed = vertical ? QSize(r.width(), need) : QSize(need, r.height());
			out.append(c);
		}
	}
}


// Compares each shown section that has a text with the size the style wants for it, in both
// directions.
static void checkHeader(QList<ClippedText> & out, QHeaderView * h) {
	QAbstractItemModel * model = h->model();
	if (model == nullptr)
		return;
	const Qt::Orientation o = h->orientation();
	// The sections of a horizontal header are the model's columns, those of a vertical one its
	// rows, both counted below the header's root index.
	const int n = o == Qt::Horizontal ? model->columnCount(h->rootIndex()) : model->rowCount(h->rootIndex());
	for (int i = 0; i < n; ++i) {
		if (h->isSectionHidden(i))
			continue;
		const QString text = model->headerData(i, o, Qt::DisplayRole).toString();
		if (text.isEmpty())
			continue;
		// measured as the view measures a section: bold, as it shows it for a selected row
		QStyleOptionHeader opt;
		opt.initFrom(h);
		opt.orientation = o;
		opt.section = i;
		QFont font = h->font();
		// A font that the model gives for this section replaces the header's own; bold is set
		// afterwards so that it holds for either.
		const QVariant fv = model->headerData(i, o, Qt::FontRole);
		if (fv.isValid() && fv.canConvert<QFont>())
			font = qvariant_cast<QFont>(fv);
		font.setBold(true);
		// initFrom() has filled in the metrics of the header's normal font, so the bold ones must
		// be set after it.
		opt.fontMetrics = QFontMetrics(font);
		opt.text = text;
		const QVariant iv = model->headerData(i, o, Qt::DecorationRole);
		opt.icon = qvariant_cast<QIcon>(iv);
		// A model may give the decoration as a pixmap instead of an icon; then the icon is made
		// from the pixmap.
		if (opt.icon.isNull())
			opt.icon = qvariant_cast<QPixmap>(iv);
		// Room for the sort arrow is asked for in each section, whichever one is sorted at the
		// moment.
		if (h->isSortIndicatorShown())
			opt.sortIndicator = QStyleOptionHeader::SortDown;
		const QSize need = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h);
		// The section size runs along the header; the other dimension is that of the header
		// itself.
		const QSize has = o == Qt::Horizontal ? QSize(h->sectionSize(i), h->height()) : QSize(h->width(), h->sectionSize(i));
		if (has.width() < need.width() || has.height() < need.height()) {
			ClippedText c;
			QWidget * view = h->parentWidget();
			// A header without a name is reported under the name of the view it belongs to.
			c.objectName = h->objectName().isEmpty() && view != nullptr ? view->objectName() : h->objectName();
			c.className = QStringLiteral("QHeaderView");
			c.text = text;
			c.size = has;
			c.needed = need;
			out.append(c);
		}
	}
}


// Checks the widget and its descendants at all depths in their present state: nothing is shown,
// resized or switched here. Each widget goes to the first check whose type fits, and other types
// are passed over.
QList<ClippedText> clippedTexts(QWidget * top) {
	QList<ClippedText> out;
	QList<QWidget *> widgets = top->findChildren<QWidget *>();
	// findChildren() does not return top itself.
	widgets.prepend(top);
	for (QWidget * w : widgets) {
		if (!shownWithArea(w))
			continue;
		// the parts of a combo box, spin box and the like are measured with their owner
		if (QLabel * l = qobject_cast<QLabel *>(w))
			checkLabel(out, l);
		else if (QAbstractButton * b = qobject_cast<QAbstractButton *>(w))
			checkButton(out, b);
		else if (QComboBox * c = qobject_cast<QComboBox *>(w))
			checkCombo(out, c);
		else if (QGroupBox * g = qobject_cast<QGroupBox *>(w))
			checkGroupBox(out, g);
		else if (QTabBar * t = qobject_cast<QTabBar *>(w))
			checkTabBar(out, t);
		else if (QHeaderView * h = qobject_cast<QHeaderView *>(w))
			checkHeader(out, h);
		else if (QScrollArea * s = qobject_cast<QScrollArea *>(w)) {
			// A resizable scroll area fits its content to the viewport, so a horizontal scroll bar
			// means that the content cannot become narrow enough. With a content of fixed size the
			// bar is normal and is not reported.
			if (s->widgetResizable() && s->widget() != nullptr && s->horizontalScrollBar()->isVisible())
				add(out, s, QStringLiteral("(horizontal scroll bar)"), s->viewport()->size(),
					QSize(s->widget()->width(), s->viewport()->height()));
		}
	}
	return out;
}


// One line for each finding, such as: okButton (QPushButton) "Save": 60x20, needs 84x15. An empty
// list gives an empty text.
QString describe(const QList<ClippedText> & clipped) {
	QStringList lines;
	for (const ClippedText & c : clipped)
		lines << QStringLiteral("%1 (%2) \"%3\": %4x%5, needs %6x%7")
				 .arg(c.objectName.isEmpty() ? QStringLiteral("<unnamed>") : c.objectName, c.className, c.text)
				 .arg(c.size.width()).arg(c.size.height()).arg(c.needed.width()).arg(c.needed.height());
	return lines.join(QLatin1Char('\n'));
}


/*! Adds the findings not known, once the window's layouts have settled: the layouts asked for
	are made first, and a finding of a layout still on its way (a size the window manager has
	not answered yet, a page whose new size has not reached its scroll area) goes away; one
	that stays is added after LAYOUT_SETTLE_TIMEOUT_MS.
*/
static void addUnknown(QStringList & lines, QWidget * window, const QString & where, const QStringList & known) {
	QApplication::sendPostedEvents();
	QApplication::processEvents();
	QStringList found;
	waitFor([&]() {
		// Each attempt starts afresh, so what remains at the end is the result of the last one and
		// not a collection of passing states.
		found.clear();
		for (const ClippedText & c : clippedTexts(window))
			if (!known.contains(c.objectName + QLatin1Char('|') + c.text) && !known.contains(c.objectName + QStringLiteral("|*")))
				found << where + QStringLiteral(": ") + describe({c});
		return found.isEmpty();
	}, LAYOUT_SETTLE_TIMEOUT_MS);
	lines << found;
}


// Two screen sizes, each with two font sizes. clippedOnScreens() runs through them all.
const ScreenCase SCREEN_CASES[4] = {
	{"Laptop9pt", QSize(1366, 768), 9},
	{"Laptop12pt", QSize(1366, 768), 12},
	{"Desktop9pt", QSize(1920, 1080), 9},
	{"Desktop12pt", QSize(1920, 1080), 12},
};


// Keeps the application font found here and changes only its point size. Nested objects must end
// in reverse order, since each one puts back the font it found.
ScreenFont::ScreenFont(const ScreenCase & c) : m_font(QApplication::font()) {
	QFont f = m_font;
	f.setPointSize(c.points);
	QApplication::setFont(f);
}


ScreenFont::~ScreenFont() {
	QApplication::setFont(m_font);
	// Lets the widgets that still exist take up the restored font before the test goes on.
	QApplication::processEvents();
}


// Checks the window as the caller has opened it. The case supplies only the name for the messages
// and the room to fit in: its font must already be set, for instance by a ScreenFont, and the
// window must be shown, as hidden widgets are skipped.
QStringList clippedInWindow(QWidget * window, const ScreenCase & c, const QString & where, const QStringList & known) {
	QStringList lines;
	const QString at = QStringLiteral("%1 %2").arg(QString::fromLatin1(c.name), where);
	addUnknown(lines, window, at, known);
	for (QTabWidget * tabs : window->findChildren<QTabWidget *>()) {
		if (!tabs->isVisible())
			continue;
		const int before = tabs->currentIndex();
		for (int i = 0; i < tabs->count(); ++i) {
			if (!tabs->isTabEnabled(i))
				continue;
			tabs->setCurrentIndex(i);
			addUnknown(lines, window, at + QLatin1Char('/') + tabs->tabText(i), known);
		}
		// The first page goes back in front, so that the remaining tab widgets and the size checks
		// below meet the window as it was opened.
		tabs->setCurrentIndex(before);
	}
	// This entry also skips the comparison with the real screen below.
	if (known.contains(QStringLiteral("window|size")))
		return lines;
	const QSize room = c.room();
	// The opened size alone would not do: a window may open small enough and still have a minimum
	// size hint beyond the room.
	for (const QSize & s : {window->minimumSizeHint(), window->size()})
		if (s.width() > room.width() || s.height() > room.height())
			lines << QStringLiteral("%1: window %2x%3 (%4) does not fit %5x%6").arg(at).arg(s.width()).arg(s.height())
					 .arg(s == window->size() ? QStringLiteral("opened") : QStringLiteral("minimum"))
					 .arg(room.width()).arg(room.height());
	// (with its frame, on the screen it is on: where it goes is the window manager's choice)
	if (window->screen() != nullptr) {
		const QRect screen = window->screen()->availableGeometry();
		const QSize framed = window->frameGeometry().size();
		// On a screen smaller than the case's room, even a window that fits the case could be too
		// large, so the comparison is left out there.
		if (screen.width() >= room.width() && screen.height() >= room.height()
			&& (framed.width() > screen.width() || framed.height() > screen.height()))
			lines << QStringLiteral("%1: window %2x%3 larger than the screen %4x%5").arg(at).arg(framed.width())
					 .arg(framed.height()).arg(screen.width()).arg(screen.height());
	}
	return lines;
}


// Unlike clippedInWindow(), this sets the font, sizes the window to the room of each case and
// shows it. The window stays visible afterwards with the size of the last case.
QStringList clippedOnScreens(QWidget * window, const QStringList & known) {
	const QFont appFont = QApplication::font();
	QStringList lines;
	for (const ScreenCase & c : SCREEN_CASES) {
		// Starts from the saved font in each case, not from the one set for the case before.
		QFont f = appFont;
		f.setPointSize(c.points);
		QApplication::setFont(f);
		const QSize room = c.room();
		window->resize(room);
		window->show();
		// When the window is not reported as exposed in time, the check goes on after a short
		// pause instead of failing.
		if (!QTest::qWaitForWindowExposed(window))
			QTest::qWait(50);
		const QString where = QStringLiteral("%1x%2 %3 pt").arg(c.screen.width()).arg(c.screen.height()).arg(c.points);
		addUnknown(lines, window, where, known);
		for (QTabWidget * tabs : window->findChildren<QTabWidget *>()) {
			if (!tabs->isVisible())
				continue;
			const int before = tabs->currentIndex();
			for (int i = 0; i < tabs->count(); ++i) {
				if (!tabs->isTabEnabled(i))
					continue;
				tabs->setCurrentIndex(i);
				addUnknown(lines, window, where + QLatin1Char('/') + tabs->tabText(i), known);
			}
			tabs->setCurrentIndex(before);
		}
		// Takes the larger value in each direction: a size of 1300x700 with a minimum hint of
		// 1200x760 gives 1300x760. A window that could not shrink to the room is found this way
		// too.
		const QSize needs = window->size().expandedTo(window->minimumSizeHint());
		if ((needs.width() > room.width() || needs.height() > room.height()) && !known.contains(QStringLiteral("window|size")))
			lines << QStringLiteral("%1: window %2x%3 does not fit %4x%5").arg(where).arg(needs.width()).arg(needs.height())
					 .arg(room.width()).arg(room.height());
	}
	QApplication::setFont(appFont);
	QApplication::processEvents();
	return lines;
}

} // namespace VallornGuiTest
