/*
 * Keeps all items in one horizontal layout, divided by the stretch that the constructor adds
 * first. Tool buttons and spaces are inserted before the stretch, push buttons are appended after
 * it and copy the state of their actions.
 */
#include "VlrToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

VlrToolBar::VlrToolBar(QWidget * parent) :
	QWidget(parent)
{
	m_layout = new QHBoxLayout(this);
	m_layout->setSpacing(0);
	m_layout->setContentsMargins(0, 0, 0, 0);
	m_layout->addStretch(0);
	setAutoFillBackground(true);
	setFixedHeight(32);
}


// The 16-pixel spaces are spacer items too but expand in no direction, which tells them from the
// stretch. With two tool buttons and one space the index is 3.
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
}


void VlrToolBar::addSeparatorSpace() {
	m_layout->insertSpacing(stretchIndex(), 16);
}


void VlrToolBar::addActionButton(QAction * action, int minimumWidth) {
	QPushButton * button = new QPushButton(this);
	button->setIconSize(QSize(24, 24));
	button->setMinimumWidth(minimumWidth);
	updateButton(button, action);
	m_layout->addWidget(button);
	connect(button, &QPushButton::clicked, action, &QAction::trigger);
	// With the button as context object, Qt drops the connection when the button is deleted, so
	// the lambda does not use a dead pointer.
	connect(action, &QAction::changed, button, [button, action]() { updateButton(button, action); });
	m_actionButtons[action] = button;
}


void VlrToolBar::setButtonStyleSheet(QAction * action, const QString & styleSheet) {
	// operator[] would insert a null button for an unknown action.
	const auto it = m_actionButtons.find(action);
	if (it != m_actionButtons.end())
		it->second->setStyleSheet(styleSheet);
}


void VlrToolBar::updateButton(QPushButton * button, const QAction * action) {
	button->setText(action->text());
	button->setIcon(action->icon());
	button->setToolTip(action->toolTip());
	button->setEnabled(action->isEnabled());
}
