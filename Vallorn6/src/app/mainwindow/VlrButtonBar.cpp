/*
 * Stacks the tool buttons into a vertical bar and keeps the number of the current view. The
 * buttons come without actions, and just the language button gets its icon, tool tip and click
 * handler here. A view change runs through setCurrentView(), which stores the number, unchecks the
 * other view actions and then emits currentViewChanged().
 */
#include "VlrButtonBar.h"

#include <QAction>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton * makeButton(QWidget * parent) {
	QToolButton * b = new QToolButton(parent);
	b->setIconSize(QSize(32, 32));
	b->setAutoRaise(true);
	return b;
}

/*! A gap between button groups that gives way on a low screen (the buttons never do). */
void addSpacing(QVBoxLayout * lay, int height) {
	lay->addItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

} // namespace


VlrButtonBar::VlrButtonBar(QWidget * parent) :
	QWidget(parent)
{
	toolButtonAbout = makeButton(this);
	toolButtonNew = makeButton(this);
	toolButtonSave = makeButton(this);
	toolButtonOpen = makeButton(this);
	toolButtonViewProjectInformation = makeButton(this);
	toolButtonViewConstruction = makeButton(this);
	toolButtonViewSimulation = makeButton(this);
	toolButtonExternalAnalysis = makeButton(this);
	toolButtonUndo = makeButton(this);
	toolButtonRedo = makeButton(this);
	toolButtonSwitchLanguage = makeButton(this);
	toolButtonQuit = makeButton(this);
	m_languageMenu = new QMenu(this);

	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(4, 4, 4, 4);
	lay->addWidget(toolButtonAbout);
	lay->addWidget(toolButtonNew);
	lay->addWidget(toolButtonOpen);
	lay->addWidget(toolButtonSave);
	addSpacing(lay, 20);
	lay->addWidget(toolButtonUndo);
	lay->addWidget(toolButtonRedo);
	addSpacing(lay, 20);
	lay->addWidget(toolButtonViewProjectInformation);
	addSpacing(lay, 40);
	lay->addWidget(toolButtonViewConstruction);
	lay->addWidget(toolButtonViewSimulation);
	addSpacing(lay, 60);
	lay->addWidget(toolButtonExternalAnalysis);
	// The stretch takes the height left over, which keeps the language and quit buttons at the
	// bottom edge.
	lay->addStretch(1);
	lay->addWidget(toolButtonSwitchLanguage);
	lay->addWidget(toolButtonQuit);

	toolButtonSwitchLanguage->setIcon(QIcon(":/gfx/actions/32x32/switch_language_32x32.png"));
	toolButtonSwitchLanguage->setToolTip(tr("Change currently used language."));
	connect(toolButtonSwitchLanguage, &QToolButton::clicked, this, &VlrButtonBar::onToolButtonSwitchLanguageClicked);
}


void VlrButtonBar::setCurrentView(int view) {
	Q_ASSERT(view >= 0 && view <= 2);
	QToolButton * viewButtons[3] = { toolButtonViewProjectInformation, toolButtonViewConstruction, toolButtonViewSimulation };
	// Stored before the signal goes out, so that a slot asking currentView() gets the new number.
	m_currentView = view;
	// For view 2 the actions of 0 and 1 are unchecked; the action of 2 itself is left as it is.
	// Buttons without an action are passed over.
	for (int i = 0; i < 3; ++i)
		if (i != view && viewButtons[i]->defaultAction() != nullptr)
			viewButtons[i]->defaultAction()->setChecked(false);
	emit currentViewChanged(view);
}


void VlrButtonBar::onToolButtonSwitchLanguageClicked() {
	// popup() returns at once; the menu opens over the button.
	m_languageMenu->popup(toolButtonSwitchLanguage->mapToGlobal(QPoint(0, 0)));
}
