/*
 * Lays out tool buttons on the left and push buttons on the right of a stretch, and moves tools
 * that do not fit into a menu. The stretch divides the layout: tools and spaces are inserted
 * before it, push buttons are appended after it. Adding a button or resizing the bar leads to
 * arrangeForWidth(), which sets the visibility of each tool, and the menu later reads that
 * visibility back when it opens.
 */
#include "VlrToolBar.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {

/*! Width of the space between groups of tool buttons. */
const int SEPARATOR_SPACE = 16;

} // namespace


VlrToolBar::VlrToolBar(QWidget * parent) :
	QWidget(parent)
{
	m_layout = new QHBoxLayout(this);
	// Zero spacing and margins are needed by arrangeForWidth(), which adds up plain widths to find
	// where the last shown tool ends.
	m_layout->setSpacing(0);
	m_layout->setContentsMargins(0, 0, 0, 0);
	m_layout->addStretch(0);
	setAutoFillBackground(true);
	setFixedHeight(32);

	m_overflow = new QToolButton(this);
	m_overflow->setObjectName("toolButtonOverflow");
	m_overflow->setAutoRaise(true);
	m_overflow->setArrowType(Qt::NoArrow);
	m_overflow->setText(QString::fromUtf8("\xC2\xBB"));	// a right-pointing double angle
	m_overflow->setToolTip(tr("More tools"));
	m_overflow->setPopupMode(QToolButton::InstantPopup);
	m_overflow->setMenu(new QMenu(m_overflow));
	// The menu is filled each time it opens, so it matches the tools hidden at that moment.
	connect(m_overflow->menu(), &QMenu::aboutToShow, this, &VlrToolBar::fillOverflowMenu);
	m_overflow->hide();
}


// Spaces and the stretch are both spacer items; the stretch is the one that expands. Spaces must
// therefore keep a fixed horizontal policy.
int VlrToolBar::stretchIndex() const {
	for (int i = 0; i < m_layout->count(); ++i)
		if (m_layout->itemAt(i)->spacerItem() != nullptr && m_layout->itemAt(i)->expandingDirections() != 0)
			return i;
	return m_layout->count();
}


void VlrToolBar::addToolButton(QAction * action) {
	QToolButton * button = new QToolButton(this);
	button->setIconSize(QSize(32, 32));
	button->setDefaultAction(action);
	button->setAutoRaise(true);
	m_layout->insertWidget(stretchIndex(), button);
	arrangeForWidth();
}


void VlrToolBar::addSeparatorSpace() {
	m_layout->insertSpacing(stretchIndex(), SEPARATOR_SPACE);
}


// Call it once per action: the map holds one button for each, and the width sums count what the
// map holds.
void VlrToolBar::addActionButton(QAction * action, int minimumWidth) {
	QPushButton * button = new QPushButton(this);
	button->setIconSize(QSize(24, 24));
	button->setMinimumWidth(minimumWidth);
	updateButton(button, action);
	m_layout->addWidget(button);
	connect(button, &QPushButton::clicked, action, &QAction::trigger);
	// The button as context object ends this connection when the button is destroyed.
	connect(action, &QAction::changed, button, [button, action]() { updateButton(button, action); });
	m_actionButtons[action] = button;
	updateGeometry();
	arrangeForWidth();
}


void VlrToolBar::setButtonStyleSheet(QAction * action, const QString & styleSheet) {
	const auto it = m_actionButtons.find(action);
	if (it != m_actionButtons.end())
		it->second->setStyleSheet(styleSheet);
}


// With an overflow button of 20 and push buttons needing 120 and 95, the minimum width is 235.
// Tools are left out since they can move to the menu.
QSize VlrToolBar::minimumSizeHint() const {
	int w = m_overflow->sizeHint().width();
	for (const auto & b : m_actionButtons)
		w += std::max(b.second->minimumWidth(), b.second->sizeHint().width());
	return QSize(w, height());
}


QList<QAction *> VlrToolBar::overflowActions() const {
	QList<QAction *> actions;
	const int end = stretchIndex();
	// isHidden() tells what arrangeForWidth() has set; isVisible() would also be false for fitting
	// tools while the bar itself is not shown.
	for (int i = 0; i < end; ++i)
		if (QToolButton * b = qobject_cast<QToolButton *>(m_layout->itemAt(i)->widget()))
			if (b->isHidden() && b->defaultAction() != nullptr)
				actions.append(b->defaultAction());
	return actions;
}


void VlrToolBar::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	arrangeForWidth();
}


// Example: a width of 300, push buttons of 120 and five tools of 40 need 320, so there is
// overflow. With an overflow button of 20 the room is 160: four tools fit and the button sits at x
// = 160.
void VlrToolBar::arrangeForWidth() {
	const int end = stretchIndex();
	int buttons = 0;
	for (const auto & b : m_actionButtons)
		buttons += std::max(b.second->minimumWidth(), b.second->sizeHint().width());
	int tools = 0;
	for (int i = 0; i < end; ++i) {
		QLayoutItem * item = m_layout->itemAt(i);
		// The widget is asked directly because a layout item reports an empty size for a hidden
		// widget, and a hidden tool would then count as 0.
		tools += item->widget() != nullptr ? item->widget()->sizeHint().width() : SEPARATOR_SPACE;
	}
	const bool overflow = tools + buttons > width();
	const int room = width() - buttons - (overflow ? m_overflow->sizeHint().width() : 0);
	int x = 0;
	bool full = false;
	for (int i = 0; i < end; ++i) {
		QLayoutItem * item = m_layout->itemAt(i);
		const int w = item->widget() != nullptr ? item->widget()->sizeHint().width() : SEPARATOR_SPACE;
		// Once set, full stays set, so a narrow tool behind one that did not fit is hidden too and
		// the menu continues the visible order.
		full = full || (overflow && x + w > room);
		if (QWidget * tool = item->widget())
			tool->setVisible(!full);
		else if (QSpacerItem * space = item->spacerItem())
			space->changeSize(full ? 0 : SEPARATOR_SPACE, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
		if (!full)
			x += w;
	}
	// The layout does not notice changeSize() on a spacer by itself and must be told to
	// recalculate.
	m_layout->invalidate();
	m_overflow->setVisible(overflow);
	if (overflow) {
		m_overflow->setGeometry(x, 0, m_overflow->sizeHint().width(), height());
		m_overflow->raise();
	}
}


void VlrToolBar::fillOverflowMenu() {
	QMenu * menu = m_overflow->menu();
	// Adding an action to a menu does not hand over ownership, so clear() removes the tools'
	// actions without deleting them.
	menu->clear();
	for (QAction * a : overflowActions())
		menu->addAction(a);
}


void VlrToolBar::updateButton(QPushButton * button, const QAction * action) {
	button->setText(action->text());
	button->setIcon(action->icon());
	button->setToolTip(action->toolTip());
	button->setEnabled(action->isEnabled());
}
