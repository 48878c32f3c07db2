/*
 * Lays out buttons, controls and gaps from left to right in a row of fixed height. The constructor
 * adds a stretch, and later entries are inserted at count() - 1, just before it: the first goes to
 * index 0, the second to 1, and the stretch stays last and keeps them left-aligned.
 */
#include "V2D_ToolBar.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace V2D {

const int TOOL_BAR_HEIGHT = 32;

ToolBar::ToolBar(QWidget * parent) : QWidget(parent) {
	m_layout = new QHBoxLayout(this);
	m_layout->setSpacing(0);
	m_layout->setContentsMargins(0, 0, 0, 0);
	m_layout->addStretch(1);
	setPalette(QPalette());
	setAutoFillBackground(true);
	setMinimumHeight(TOOL_BAR_HEIGHT);
	setMaximumHeight(TOOL_BAR_HEIGHT);
}


QToolButton * ToolBar::addToolButton(QAction * action) {
	QToolButton * b = new QToolButton(this);
	b->setIconSize(QSize(TOOL_BAR_HEIGHT, TOOL_BAR_HEIGHT));
	b->setDefaultAction(action);
	b->setAutoRaise(true);
	m_layout->insertWidget(m_layout->count() - 1, b);
	return b;
}


void ToolBar::addWidget(QWidget * widget, int width) {
	widget->setGeometry(0, 0, width, TOOL_BAR_HEIGHT);
	widget->setFixedWidth(width);
	m_layout->insertWidget(m_layout->count() - 1, widget);
}


void ToolBar::addSeparatorSpace() {
	m_layout->insertSpacing(m_layout->count() - 1, 16);
}

} // namespace V2D
