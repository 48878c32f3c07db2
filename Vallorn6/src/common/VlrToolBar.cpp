/*
 * Lays out tool buttons in rows from the left and push buttons from the right edge, and sets its
 * own height to fit the rows. The add methods record their buttons in m_items and m_buttons, whose
 * order is the order on screen. Adding a button, a change of a push button's action, a resize and
 * a show all end in arrangeForWidth, which lets arrange count the rows and place the buttons.
 * rowsForWidth uses arrange too, so counting and placing follow one rule.
 */
#include "VlrToolBar.h"

#include <algorithm>

#include <QAction>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {

/*! Width of the space between groups of tool buttons. */
const int SEPARATOR_SPACE = 16;
/*! Height of a row of tool buttons. */
const int ROW_HEIGHT = 32;
/*! Room above and below the rows. */
const int MARGIN = 2;

} // namespace


VlrToolBar::VlrToolBar(QWidget * parent) :
	QWidget(parent)
{
	setAutoFillBackground(true);
	setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	setFixedHeight(ROW_HEIGHT + 2 * MARGIN);
}


void VlrToolBar::addToolButton(QAction * action) {
	QToolButton * button = new QToolButton(this);
	button->setIconSize(QSize(32, 32));
	button->setDefaultAction(action);
	button->setAutoRaise(true);
	// A child created after its parent is shown stays hidden until it is shown itself.
	button->show();
	m_items.push_back({button});
	updateGeometry();
	arrangeForWidth();
}


void VlrToolBar::addSeparatorSpace() {
	m_items.push_back({nullptr});
}


void VlrToolBar::addActionButton(QAction * action, int minimumWidth) {
	QPushButton * button = new QPushButton(this);
	button->setIconSize(QSize(24, 24));
	button->setMinimumWidth(minimumWidth);
	updateButton(button, action);
	button->show();
	connect(button, &QPushButton::clicked, action, &QAction::trigger);
	// With the button as context object the connection ends when the button is destroyed. A new
	// text can change the button's width and so the room left for the tools, hence the new
	// arrangement.
	connect(action, &QAction::changed, button, [this, button, action]() {
		updateButton(button, action);
		arrangeForWidth();
	});
	m_actionButtons[action] = button;
	m_buttons.push_back(button);
	updateGeometry();
	arrangeForWidth();
}


void VlrToolBar::setButtonStyleSheet(QAction * action, const QString & styleSheet) {
	const auto it = m_actionButtons.find(action);
	if (it != m_actionButtons.end())
		it->second->setStyleSheet(styleSheet);
}


int VlrToolBar::actionButtonsWidth() const {
	int w = 0;
	for (const QPushButton * b : m_buttons)
		w += std::max(b->minimumWidth(), b->sizeHint().width());
	return w;
}


QSize VlrToolBar::sizeHint() const {
	int w = actionButtonsWidth();
	for (const Item & i : m_items)
		w += i.button != nullptr ? i.button->sizeHint().width() : SEPARATOR_SPACE;
	return QSize(w, ROW_HEIGHT + 2 * MARGIN);
}


QSize VlrToolBar::minimumSizeHint() const {
	int widest = 0;
	for (const Item & i : m_items)
		if (i.button != nullptr)
			widest = std::max(widest, i.button->sizeHint().width());
	return QSize(actionButtonsWidth() + widest, height());
}


int VlrToolBar::rowsForWidth(int width) const {
	return arrange(width, false);
}


int VlrToolBar::arrange(int width, bool place) const {
	// At least 1, even where the push buttons take the whole width; each tool then gets a row of
	// its own.
	const int room = std::max(1, width - actionButtonsWidth());
	int x = 0;
	int row = 0;
	bool any = false;
	for (std::size_t k = 0; k < m_items.size(); ++k) {
		const Item & item = m_items[k];
		if (item.button == nullptr) {
			if (x > 0)
				x += SEPARATOR_SPACE;
			continue;
		}
		// a group goes to the next row whole where it fits into a row, else the row is filled
		int group = 0;
		std::size_t end = k;
		if (k == 0 || m_items[k - 1].button == nullptr)
			for (; end < m_items.size() && m_items[end].button != nullptr; ++end)
				group += m_items[end].button->sizeHint().width();
		const int w = item.button->sizeHint().width();
		// With room 100 and x at 56, a group of two 40-pixel tools starts a new row, since 56 + 80
		// > 100 and 80 <= 100. A group of 120 fits no row, so its buttons wrap one by one.
		const bool groupBreaks = group > 0 && x + group > room && group <= room;
		if (x > 0 && (groupBreaks || x + w > room)) {
			++row;
			x = 0;
		}
		if (place)
			item.button->setGeometry(x, MARGIN + row * ROW_HEIGHT, w, ROW_HEIGHT);
		x += w;
		any = true;
	}
	if (place) {
		int bx = width;
		// Backwards from the right edge: at width 500, buttons added with widths 80 and 100 land
		// at 320 and 400.
		for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
			const int w = std::max((*it)->minimumWidth(), (*it)->sizeHint().width());
			bx -= w;
			(*it)->setGeometry(bx, MARGIN, w, ROW_HEIGHT);
		}
	}
	return any ? row + 1 : 1;
}


void VlrToolBar::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	arrangeForWidth();
}


void VlrToolBar::arrangeForWidth() {
	// not laid out yet (hidden, or narrower than its minimum): one row, so that a bar that has
	// not its width yet does not ask its window for the height of many rows
	const bool laidOut = isVisible() && width() >= minimumSizeHint().width();
	const int rows = arrange(width(), laidOut);
	const int h = (laidOut ? rows : 1) * ROW_HEIGHT + 2 * MARGIN;
	// setFixedHeight brings on another resizeEvent and so another call of this method; the
	// comparison ends that recursion.
	if (h != height())
		setFixedHeight(h);
}


void VlrToolBar::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// isVisible() is true by now, so buttons left unplaced while the bar was hidden can get their
	// places.
	arrangeForWidth();
}


void VlrToolBar::updateButton(QPushButton * button, const QAction * action) {
	button->setText(action->text());
	button->setIcon(action->icon());
	button->setToolTip(action->toolTip());
	button->setEnabled(action->isEnabled());
}
