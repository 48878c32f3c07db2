/*
 * Builds the main window and switches it between the start page and an open project with its three
 * views and dock windows. The constructor creates actions and menus from tables, then the pages,
 * docks and saved layout, and at last loads a project named at the start. After that the project
 * handler's signals drive the window: onUpdateActions() sets what is enabled and visible, and
 * onNavigationBarViewChanged() shows the page and docks of the current view. The wanted dock
 * visibility is kept in m_dockVisible, apart from what is on screen. closeEvent() deals with the
 * simulation queue, the project, the workers and the settings, in that order.
 */
#include "VlrMainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextStream>
#include <QToolButton>
#include <QUndoStack>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Color.h>
#include <KOR_Quantity.h>

#include <MM_Utils.h>

#include <Wendle_Directories.h>
#include <Wendle_SimulationQueueWidget.h>

#include "VlrButtonBar.h"
#include "VlrCCBCListWidget.h"
#include "VlrInterfaceListWidget.h"
#include "VlrConstants.h"
#include "VlrLogFileDialog.h"
#include "VlrLogWidget.h"
#include "VlrMessageHandler.h"
#include "VlrProjectInformationDialog.h"
#include "VlrProjectPackage.h"
#include "VlrProjectPropertiesView.h"
#include "VlrSettings.h"
#include "VlrThreadMaterialDBUpdater.h"
#include "VlrUndoStack.h"

#include "VlrConditionListWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionWidget.h"
#include "VlrMaterialDBWidget.h"
#include "VlrInterfaceListWidget.h"
#include "VlrMaterialListWidget.h"
#include "VlrOutputGridListWidget.h"
#include "VlrOutputListWidget.h"
#include "VlrScheduleListWidget.h"
#include "VlrSimulationView.h"
#include "VlrSimulationStartWidget.h"
#include "VlrPostProcessingStart.h"
#include "VlrWelcomeScreen.h"

// Set at the start of the constructor and cleared at the end of the destructor; instance() throws
// while it is null.
VlrMainWindow * VlrMainWindow::m_self = nullptr;

namespace {

/*! One action of the window: object name, text, shortcut, tool tip, icon, checkable. */
struct ActionDef {
	const char * name;
	const char * text;
	const char * shortcut;
	const char * toolTip;
	const char * icon;
	bool checkable;
};

// The object names tie three things together: the entries in MENUS, the lookups through action()
// and the slots that connectSlotsByName() finds. The name "actionFileNew", for example, leads to
// on_actionFileNew_triggered(). Renaming an entry here means renaming it in those places too.
const ActionDef ACTIONS[] = {
	{ "actionFileNew", QT_TRANSLATE_NOOP("VlrMainWindow", "&New..."), "Ctrl+N", "", ":/gfx/actions/32x32/filenew_32x32.png", false },
	{ "actionFileOpen", QT_TRANSLATE_NOOP("VlrMainWindow", "&Open..."), "Ctrl+O", "", ":/gfx/actions/32x32/fileopen_32x32.png", false },
	{ "actionFileSave", QT_TRANSLATE_NOOP("VlrMainWindow", "&Save"), "Ctrl+S", "", ":/gfx/actions/32x32/filesave_32x32.png", false },
	{ "actionFileSaveAs", QT_TRANSLATE_NOOP("VlrMainWindow", "Save &as..."), "Ctrl+Shift+S", "", "", false },
	{ "actionFileExport", QT_TRANSLATE_NOOP("VlrMainWindow", "&Export project package..."), "Ctrl+E", "", "", false },
	{ "actionFileClose", QT_TRANSLATE_NOOP("VlrMainWindow", "C&lose"), "", "", "", false },
	{ "actionFileQuit", QT_TRANSLATE_NOOP("VlrMainWindow", "&Quit"), "Ctrl+Q", "", ":/gfx/actions/32x32/exit_32x32.png", false },
	{ "actionFileRecentProjects", QT_TRANSLATE_NOOP("VlrMainWindow", "Recent &projects"), "", "", "", false },
	{ "actionEditTextEditProject", QT_TRANSLATE_NOOP("VlrMainWindow", "&Open project in text editor"), "F2", "", ":/gfx/actions/32x32/edit_32x32.png", false },
	{ "actionHelpAboutQt", QT_TRANSLATE_NOOP("VlrMainWindow", "About &Qt..."), "", "", "", false },
	{ "actionHelpAboutVallorn", QT_TRANSLATE_NOOP("VlrMainWindow", "&About Vallorn..."), "", "", ":/gfx/actions/32x32/info_32x32.png", false },
	{ "actionHelp2DInputDialogTest", QT_TRANSLATE_NOOP("VlrMainWindow", "2D Construction Dialog..."), "", "", "", false },
	{ "actionFileImportV5Project", QT_TRANSLATE_NOOP("VlrMainWindow", "&Import Vallorn 5 project..."), "", "", "", false },
	{ "actionFileImportMurvProject", QT_TRANSLATE_NOOP("VlrMainWindow", "Import &MURV project..."), "", "", "", false },
	{ "actionFileImportWirtanaProject", QT_TRANSLATE_NOOP("VlrMainWindow", "Import &Wirtana project..."), "", "", "", false },
	{ "actionViewShowSimulationView", QT_TRANSLATE_NOOP("VlrMainWindow", "&Simulation view"), "F7", "", ":/gfx/actions/64x64/sim_start.png", true },
	{ "actionEditPreferences", QT_TRANSLATE_NOOP("VlrMainWindow", "&Preferences..."), "", "", "", false },
	{ "actionFileReload", QT_TRANSLATE_NOOP("VlrMainWindow", "&Reload project"), "", "", ":/gfx/actions/24x24/reload.png", false },
	{ "actionWindowToggleVisibilityAssignmentWindows", QT_TRANSLATE_NOOP("VlrMainWindow", "&Toggle visibility of all assignment windows"), "", "", "", false },
	{ "actionEditCleanProject", QT_TRANSLATE_NOOP("VlrMainWindow", "&Clean project"), "Ctrl+Shift+C", "", "", false },
	{ "actionFileCreateVariant", QT_TRANSLATE_NOOP("VlrMainWindow", "&Create variant..."), "", "", ":/gfx/actions/24x24/filesave.png", false },
	{ "actionViewConstants", QT_TRANSLATE_NOOP("VlrMainWindow", "&View constants and built-in definitions..."), "", "", "", false },
	{ "actionViewShowPreview3DWidget", QT_TRANSLATE_NOOP("VlrMainWindow", "3D &preview..."), "", "", "", false },
	{ "actionViewShowProjectInformation", QT_TRANSLATE_NOOP("VlrMainWindow", "&Location and project description"), "F5", "", ":/gfx/views/64x64/Location_Climate_32x32.png", true },
	{ "actionViewShowConstruction", QT_TRANSLATE_NOOP("VlrMainWindow", "&Construction editor"), "F6", "", ":/gfx/views/64x64/constructionView.png", true },
	{ "actionViewExternalPostProcessing", QT_TRANSLATE_NOOP("VlrMainWindow", "External post-processing..."), "", "", ":/gfx/actions/32x32/Kelvane_32x32.png", false },
	{ "actionHelpCheckForUpdates", QT_TRANSLATE_NOOP("VlrMainWindow", "Check for updates..."), "", "", "", false },
	{ "actionRunSimulation", QT_TRANSLATE_NOOP("VlrMainWindow", "Run simulation..."), "F9", QT_TRANSLATE_NOOP("VlrMainWindow", "Starts the simulation..."), "", false },
	{ "actionViewMaterialDatabase", QT_TRANSLATE_NOOP("VlrMainWindow", "&View material database"), "", "", "", false },
	{ "actionHelpVisitDiscussionForum", QT_TRANSLATE_NOOP("VlrMainWindow", "Visit discussion forum..."), "", "", "", false },
	{ "actionFileExportFMU", QT_TRANSLATE_NOOP("VlrMainWindow", "Export Functional Mock-up Unit..."), "", "", "", false },
	{ "actionFileSaveAsTemplate", QT_TRANSLATE_NOOP("VlrMainWindow", "Save as &template..."), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Saves the current project as template for new projects."), "", false },
	{ "actionViewZelmeditor", QT_TRANSLATE_NOOP("VlrMainWindow", "External Climate Editor..."), "", QT_TRANSLATE_NOOP("VlrMainWindow", "External climate editor (ZelmEditor)"), ":/gfx/actions/32x32/ZelmEditor_32.png", false },
	{ "actionMaterialStudy", QT_TRANSLATE_NOOP("VlrMainWindow", "Material study"), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Write a PyVallorn material replacement study configuration."), "", false },
	{ "actionFileOpenProjectDir", QT_TRANSLATE_NOOP("VlrMainWindow", "Go to project directory..."), "F8", QT_TRANSLATE_NOOP("VlrMainWindow", "Opens file manager with path to project file."), "", false },
	{ "actionReportsProjectInformation", QT_TRANSLATE_NOOP("VlrMainWindow", "Project Information"), "", "", "", false },
	{ "actionReportsOutputData", QT_TRANSLATE_NOOP("VlrMainWindow", "Assessment Report"), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Show the report with the assessments currently available."), "", false },
	{ "actionAssessment_settings", QT_TRANSLATE_NOOP("VlrMainWindow", "Assessment settings"), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Settings for standard (not assignable) assessments"), "", false },
	{ "actionVisit_tutorial_site", QT_TRANSLATE_NOOP("VlrMainWindow", "Visit tutorial site"), "", "", "", false },
	{ "actionExport_X3D", QT_TRANSLATE_NOOP("VlrMainWindow", "Export 3D"), "", "", "", false },
	{ "actionReportsInputData", QT_TRANSLATE_NOOP("VlrMainWindow", "Input Data"), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Input Data for 1D and 2D"), "", false },
	{ "actionShow_logfile", QT_TRANSLATE_NOOP("VlrMainWindow", "Show logfile"), "", QT_TRANSLATE_NOOP("VlrMainWindow", "Shows the current logfile"), "", false }
};

/*! One menu: object name, title, entries (action object names, "-" a rule, "menuLanguage" the sub-menu). */
struct MenuDef {
	const char * name;
	const char * title;
	QStringList entries;
};

// The order here is the order in the menu bar and in the menus. Undo and redo are not listed under
// Edit because the undo stack makes them and the constructor puts them in; the entries for the
// dock windows are appended to the Window menu by addDock().
const MenuDef MENUS[] = {
	{ "menu_File", QT_TRANSLATE_NOOP("VlrMainWindow", "&File"), {
		"actionFileNew", "actionFileOpen", "actionFileReload", "actionFileRecentProjects", "actionFileSave", "actionFileSaveAs",
		"actionFileSaveAsTemplate", "actionFileCreateVariant", "actionFileClose", "-", "actionFileOpenProjectDir",
		"actionFileImportV5Project", "actionFileImportMurvProject", "actionFileImportWirtanaProject", "actionFileExport",
		"actionFileExportFMU", "actionExport_X3D", "-", "actionFileQuit" } },
	{ "menu_Edit", QT_TRANSLATE_NOOP("VlrMainWindow", "Edi&t"), {
		"actionEditTextEditProject", "actionEditCleanProject", "actionRunSimulation", "-", "-", "actionEditPreferences", "menuLanguage" } },
	{ "menu_View", QT_TRANSLATE_NOOP("VlrMainWindow", "&View"), {
		"actionViewShowProjectInformation", "actionViewShowConstruction", "actionViewShowSimulationView",
		"actionViewShowPreview3DWidget", "-", "actionViewConstants", "actionViewMaterialDatabase" } },
	{ "menu_Window", QT_TRANSLATE_NOOP("VlrMainWindow", "W&indow"), { "actionWindowToggleVisibilityAssignmentWindows", "-" } },
	{ "menu_Tools", QT_TRANSLATE_NOOP("VlrMainWindow", "&Tools"), { "actionViewExternalPostProcessing", "actionViewZelmeditor", "-", "actionMaterialStudy" } },
	{ "menu_Reports", QT_TRANSLATE_NOOP("VlrMainWindow", "Reports"), {
		"actionReportsProjectInformation", "actionAssessment_settings", "actionReportsInputData", "actionReportsOutputData" } },
	{ "menu_Help", QT_TRANSLATE_NOOP("VlrMainWindow", "&Help"), {
		"actionHelpCheckForUpdates", "actionHelpVisitDiscussionForum", "actionVisit_tutorial_site", "actionShow_logfile", "-",
		"actionHelpAboutVallorn", "actionHelpAboutQt", "actionHelp2DInputDialogTest" } }
};

} // namespace


// The order of the steps matters: actions and menus come before the docks, whose toggle actions go
// into the Window menu; the button bar comes before the language actions, which are added to its
// menu; the docks exist before the saved state is restored; and a project is loaded last, when the
// widgets that show it are there.
VlrMainWindow::VlrMainWindow() {
	const char * const FUNC_ID = "[VlrMainWindow::VlrMainWindow]";
	m_self = this;
	VlrProjectHandler::setLoadErrorViewer(&VlrLogFileDialog::showLoadErrorLog);
	// Lets the project handler save through the window, so that a project without a file goes
	// through saveWithNewName(). The lambda holds this window, which is why the destructor takes
	// the handler away again.
	m_projectHandler.setSaveRequestHandler([this]() { return saveProject(); });
	m_workerQueue.setWaitHandler([this]() { return showWorkerWaitDialog(); });
	connect(&m_workerQueue, &VlrWorkerQueue::workerFinished, this, &VlrMainWindow::onWorkerThreadFinished);

	setObjectName("VlrMainWindow");
	resize(FIRST_START_SIZE);
	setWindowIcon(QIcon(":/gfx/vallorn_icon_black_24x24.png"));
	setCentralWidget(new QWidget(this));
	centralWidget()->setObjectName("centralWidget");
	createActionsAndMenus();

	// The log widget is created and connected this early so that messages from the rest of the
	// constructor reach it; createDocks() puts it into its dock later. With another kind of
	// message handler the cast gives null and no connection is made.
	m_logWidget = new VlrLogWidget(this);
	if (VlrMessageHandler * handler = dynamic_cast<VlrMessageHandler *>(KOR::MessageHandlerStore::instance().messageHandler()))
		connect(handler, &VlrMessageHandler::msgReceived, m_logWidget, &VlrLogWidget::onMsgReceived);

	QHBoxLayout * lay = new QHBoxLayout(centralWidget());
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	m_welcomeScreen = new VlrWelcomeScreen(this);
	lay->addWidget(m_welcomeScreen);
	m_welcomeScreen->updateWelcomePage();

	connect(&m_projectHandler, &VlrProjectHandler::updateActions, this, &VlrMainWindow::onUpdateActions);
	connect(&m_projectHandler, &VlrProjectHandler::modified, this, &VlrMainWindow::onProjectModified);
	connect(&m_projectHandler, &VlrProjectHandler::updateRecentProjects, this, &VlrMainWindow::onUpdateRecentProjects);
	connect(m_welcomeScreen, &VlrWelcomeScreen::updateRecentList, this, &VlrMainWindow::onUpdateRecentProjects);
	connect(&m_projectHandler, &VlrProjectHandler::fixProjectAfterRead, this, &VlrMainWindow::onFixProjectAfterRead);
	connect(&m_projectHandler, &VlrProjectHandler::projectLoaded, this, &VlrMainWindow::onProjectLoaded);
	connect(m_welcomeScreen, &VlrWelcomeScreen::newProjectClicked, this, &VlrMainWindow::on_actionFileNew_triggered);
	connect(m_welcomeScreen, &VlrWelcomeScreen::openProjectClicked, this, &VlrMainWindow::on_actionFileOpen_triggered);
	connect(m_welcomeScreen, &VlrWelcomeScreen::openProject, this, &VlrMainWindow::onOpenProjectByFilename);
	connect(m_welcomeScreen, &VlrWelcomeScreen::openExample, this, &VlrMainWindow::onOpenExampleByFilename);
	connect(m_welcomeScreen, &VlrWelcomeScreen::openTemplate, this, &VlrMainWindow::onOpenTemplateByFilename);
	connect(m_welcomeScreen, &VlrWelcomeScreen::importV5ProjectClicked, this, &VlrMainWindow::on_actionFileImportV5Project_triggered);
	connect(m_welcomeScreen, &VlrWelcomeScreen::softwareUpdateRequested, this, &VlrMainWindow::on_actionHelpCheckForUpdates_triggered);

	m_recentProjectsMenu = new QMenu(this);
	action("actionFileRecentProjects")->setMenu(m_recentProjectsMenu);
	onUpdateRecentProjects();

	// the quantity list, known alike to program and solver
	QFile quantities(":/quantities.txt");
	if (quantities.open(QIODevice::ReadOnly | QIODevice::Text)) {
		try {
			VlrSettings::instance().m_quantityManager.read(QString::fromUtf8(quantities.readAll()).toStdString());
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
		}
	}
	else
		KOR::message("Error reading quantities.txt.", KOR::MSG_ERROR, FUNC_ID, -1);
	// A try block of its own, so that these two quantities are added even when reading the list
	// above has failed.
	try {
		KOR::QuantityManager & qm = VlrSettings::instance().m_quantityManager;
		qm.addQuantity(KOR::Quantity(KOR::Quantity::QT_FLUX, "TotalFluxHeat",
									 tr("Summation flux for energy balance equation").toStdString(), "W/m2", KOR::Color::fromHtml("#FF0000")));
		qm.addQuantity(KOR::Quantity(KOR::Quantity::QT_FLUX, "TotalFluxMoisture",
									 tr("Summation flux for moisture balance equation").toStdString(), "kg/m2s", KOR::Color::fromHtml("#0000FF")));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}

	// In the layout the bar comes after the start page and before the three views. As
	// onUpdateActions() shows either the start page or the bar, the bar is the leftmost widget
	// while a project is open.
	m_buttonBar = new VlrButtonBar(this);
	lay->addWidget(m_buttonBar);
	m_buttonBar->toolButtonAbout->setDefaultAction(action("actionHelpAboutVallorn"));
	m_buttonBar->toolButtonNew->setDefaultAction(action("actionFileNew"));
	m_buttonBar->toolButtonOpen->setDefaultAction(action("actionFileOpen"));
	m_buttonBar->toolButtonSave->setDefaultAction(action("actionFileSave"));
	m_buttonBar->toolButtonViewProjectInformation->setDefaultAction(action("actionViewShowProjectInformation"));
	m_buttonBar->toolButtonViewConstruction->setDefaultAction(action("actionViewShowConstruction"));
	m_buttonBar->toolButtonViewSimulation->setDefaultAction(action("actionViewShowSimulationView"));
	m_buttonBar->toolButtonExternalAnalysis->setDefaultAction(action("actionViewExternalPostProcessing"));
	m_buttonBar->toolButtonQuit->setDefaultAction(action("actionFileQuit"));
	// Matches the start value 1 of the bar's current view. setChecked() does not send triggered(),
	// so no view change results from it.
	action("actionViewShowConstruction")->setChecked(true);
	connect(m_buttonBar, &VlrButtonBar::currentViewChanged, this, &VlrMainWindow::onNavigationBarViewChanged);

	m_projectPropertiesView = new VlrProjectPropertiesView(this);
	m_projectPropertiesView->setObjectName("projectPropertiesView");
	lay->addWidget(m_projectPropertiesView);
	m_constructionWidget = new VlrConstructionWidget(this);
	m_constructionWidget->setObjectName("constructionWidget");
	lay->addWidget(m_constructionWidget);
	connect(m_constructionWidget, &VlrConstructionWidget::projectCheckRequested, this, &VlrMainWindow::onProjectCheckRequested);
	m_simulationView = new VlrSimulationView(this);
	m_simulationView->setObjectName("simulationView");
	// the check's window shown before a start edits like the one of the check button
	connect(m_simulationView->startWidget(), &VlrSimulationStartWidget::editProjectObjectRequested,
			this, &VlrMainWindow::onProjectCheckObjectEditRequested);
	connect(m_simulationView->startWidget(), &VlrSimulationStartWidget::replaceDeprecatedMaterialRequested,
			this, &VlrMainWindow::onProjectCheckReplaceDeprecatedMaterialRequested);
	lay->addWidget(m_simulationView);
	// The four pages have the same stretch and the bar has none. Just one page is visible at a
	// time, so it gets the whole width beside the bar.
	lay->setStretchFactor(m_welcomeScreen, 1);
	lay->setStretchFactor(m_projectPropertiesView, 1);
	lay->setStretchFactor(m_constructionWidget, 1);
	lay->setStretchFactor(m_simulationView, 1);

	// undo and redo lead the Edit menu
	VlrUndoStack & undoStack = m_projectHandler.undoStack();
	connect(&undoStack, &QUndoStack::indexChanged, this, &VlrMainWindow::updateWindowTitle);
	// The actions made by the stack enable and disable themselves with what can be undone or
	// redone, and their text names the command. They therefore need no line in onUpdateActions().
	QAction * undo = undoStack.createUndoAction(this, tr("Undo"));
	undo->setObjectName("actionUndo");
	undo->setIcon(QIcon(":/gfx/actions/24x24/undo.png"));
	undo->setShortcut(QKeySequence("Ctrl+Z"));
	QAction * redo = undoStack.createRedoAction(this, tr("Redo"));
	redo->setObjectName("actionRedo");
	redo->setShortcut(QKeySequence("Ctrl+Shift+Z"));
	redo->setIcon(QIcon(":/gfx/actions/24x24/redo.png"));
	// Both are inserted before the same entry, first undo and then redo, which gives the order
	// undo, redo, former first entry. In an empty menu value(0) would give null, and
	// insertAction() would append.
	QAction * firstEditEntry = m_menuEdit->actions().value(0);
	m_menuEdit->insertAction(firstEditEntry, undo);
	m_menuEdit->insertAction(firstEditEntry, redo);

	// onUpdateActions() turns the menu on again with a project, along with the entries that suit
	// its dimension. An entry added to this menu stays disabled until it is enabled there too.
	for (QAction * a : m_menuReports->actions())
		a->setEnabled(false);
	m_menuReports->setEnabled(false);

	m_buttonBar->toolButtonUndo->setDefaultAction(undo);
	m_buttonBar->toolButtonRedo->setDefaultAction(redo);

	createDocks();

	QByteArray geometry, state;
	// restoreState() finds the docks by their object names, so createDocks() has to come first.
	// When nothing is stored, both arrays are empty and the layout stays as built.
	VlrSettings::instance().readMainWindowSettings(geometry, state);
	if (!state.isEmpty())
		restoreState(state);
	if (!geometry.isEmpty())
		restoreGeometry(geometry);

	// No project is open yet, so this hides the bar, the views and the docks and shows the start
	// page. m_dockVisible is filled just below; it is not needed before a project opens.
	onUpdateActions();
	// while the docks were added side by side, before being tabbed, the window grew with
	// each of them to over twice the screen width; hidden now, they let it take its first size
	m_firstSizePending = geometry.isEmpty();

	for (const auto & d : m_docks)
		m_dockVisible[d.first] = VlrSettings::instance().m_visibleDockWidgets.contains(d.second);

	addLanguageAction("en", "English");
	addLanguageAction("de", "Deutsch");
	addLanguageAction("fr", "Français");
	addLanguageAction("cz", "Czech");
	addLanguageAction("es", "Español");
	addLanguageAction("it", "Italiano");

	QFile styleSheet(":/style/V6.qss");
	if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text))
		setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

	VlrSettings::instance().readWeatherStationDatabase();

	// a liquid conductivity with a falling stretch warns here instead of failing
	MM::setStrictMaterialChecks(false);
	// the material databases are read in the background from here on
	startMaterialDBUpdate(new VlrThreadMaterialDBUpdater);

	// a project named on the command line (a package is extracted first)
	// (relative to the working directory the program was started in, which the user may leave)
	QString startProject = VlrProjectHandler::absoluteProjectPath(VlrSettings::instance().m_initialProjectFile);
	// The path goes in by reference, so the call can replace a package file by the project file
	// extracted from it, and loadProject() then gets the new path. With false as the result the
	// window stays on the start page.
	if (!startProject.isEmpty() && extractProjectPackage(this, startProject, false)) {
		m_projectHandler.loadProject(this, startProject, false);
		if (m_projectHandler.isValid())
			thumbnailPath();
	}
}


VlrMainWindow::~VlrMainWindow() {
	VlrMaterialDBWidget::deleteShared();
	// a worker still queued (the window closed without closeEvent) is stopped and awaited:
	// destroying a running QThread ends the process
	disconnect(&m_workerQueue, nullptr, this, nullptr);
	m_workerQueue.stopAll();
	// The stored lambdas hold a pointer to this window; taking them out keeps the queue and the
	// project handler from calling into a window that is half destroyed.
	m_workerQueue.setWaitHandler(nullptr);
	// the edits go before the window: the stack tells no one of its clearing
	disconnect(&m_projectHandler.undoStack(), nullptr, this, nullptr);
	m_projectHandler.undoStack().clear();
	m_projectHandler.setSaveRequestHandler(nullptr);
	m_self = nullptr;
}


VlrMainWindow & VlrMainWindow::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("You must not access VlrMainWindow::instance() when there is no VlrMainWindow instance (anylonger).",
							 "[VlrMainWindow::instance]");
	return *m_self;
}


void VlrMainWindow::updateWindowTitle() {
	QString name = m_projectHandler.projectFile().isEmpty() ? tr("unnamed.v6p") : QFileInfo(m_projectHandler.projectFile()).fileName();
	if (m_projectHandler.isModified())
		name += "*";
	// An edited project wall.v6p is shown as "wall.v6p*" after the program name and version.
	// Passing both values to one arg() call fills the places in a single pass, so a "%1" inside a
	// file name stays as it is.
	setWindowTitle(QString("Vallorn %1 - %2").arg(VERSION, name));
}


// Looks among the direct children of the window, so the toggle actions, which belong to their
// docks, are not found. An unknown name gives null, and the callers here use the result without a
// test, so the name has to exist.
QAction * VlrMainWindow::action(const QString & objectName) const {
	return findChild<QAction *>(objectName, Qt::FindDirectChildrenOnly);
}


void VlrMainWindow::createActionsAndMenus() {
	for (const ActionDef & d : ACTIONS) {
		QAction * a = new QAction(this);
		a->setObjectName(d.name);
		a->setText(tr(d.text));
		if (*d.shortcut != 0)
			a->setShortcut(QKeySequence(d.shortcut));
		if (*d.toolTip != 0)
			a->setToolTip(tr(d.toolTip));
		if (*d.icon != 0)
			a->setIcon(QIcon(d.icon));
		a->setCheckable(d.checkable);
	}
	// On macOS the roles move these entries into the application menu; elsewhere they stay where
	// MENUS puts them.
	action("actionFileQuit")->setMenuRole(QAction::QuitRole);
	action("actionHelpAboutQt")->setMenuRole(QAction::AboutQtRole);
	action("actionHelpAboutVallorn")->setMenuRole(QAction::AboutRole);
	action("actionEditPreferences")->setMenuRole(QAction::PreferencesRole);
	// Quitting closes the window, so it passes through the questions and the saving in
	// closeEvent().
	connect(action("actionFileQuit"), &QAction::triggered, this, &VlrMainWindow::close);

	QMenuBar * bar = menuBar();
	bar->setObjectName("menuBar");
	for (const MenuDef & m : MENUS) {
		QMenu * menu = bar->addMenu(tr(m.title));
		menu->setObjectName(m.name);
		for (const QString & entry : m.entries) {
			if (entry == "-")
				menu->addSeparator();
			else if (entry == "menuLanguage") {
				m_menuLanguage = menu->addMenu(tr("&Application language"));
				m_menuLanguage->setObjectName("menuLanguage");
			}
			else
				menu->addAction(action(entry));
		}
	}
	m_menuEdit = bar->findChild<QMenu *>("menu_Edit");
	m_menuWindow = bar->findChild<QMenu *>("menu_Window");
	m_menuReports = bar->findChild<QMenu *>("menu_Reports");
	// a web entry without an address says so in its tool tip
	bar->findChild<QMenu *>("menu_Help")->setToolTipsVisible(true);
	// Connects children to slots by the pattern on_name_signal, so it has to run after the actions
	// have their object names. Objects created later, such as the undo and redo actions, are not
	// covered by this call.
	QMetaObject::connectSlotsByName(this);
	updateWebEntries();
}


// Enables the web entries by whether an address is configured. It runs again with each
// onUpdateActions(), so that a changed address is taken up without a restart.
void VlrMainWindow::updateWebEntries() {
	const struct { const char * action; VlrSettings::URLType type; const char * noAddress; } ENTRIES[] = {
		{ "actionHelpCheckForUpdates", VlrSettings::UT_UpdateInfo,
		  QT_TR_NOOP("No web address for program updates is configured.") },
		{ "actionHelpVisitDiscussionForum", VlrSettings::UT_Forum,
		  QT_TR_NOOP("No web address for the discussion forum is configured.") }
	};
	for (const auto & e : ENTRIES) {
		QAction * a = action(e.action);
		const bool configured = !VlrSettings::instance().url(e.type).isEmpty();
		a->setEnabled(configured);
		// An empty tool tip makes Qt show the action's text instead, which removes an earlier
		// message about the missing address.
		a->setToolTip(configured ? QString() : tr(e.noAddress));
	}
	// without an online documentation the tutorial entry opens the local help index
	VlrSettings & s = VlrSettings::instance();
	// Two separate questions: whether an address of an online site is set, and whether url() gives
	// a target at all. Without the first but with the second the entry stays enabled, and its tool
	// tip names the installed help pages.
	const bool online = !s.m_urls[VlrSettings::UT_TutorialSite].m_en.isEmpty();
	const bool reachable = !s.url(VlrSettings::UT_TutorialSite).isEmpty();
	QAction * tutorial = action("actionVisit_tutorial_site");
	tutorial->setEnabled(reachable);
	if (!reachable)
		tutorial->setToolTip(tr("No web address for the tutorial is configured and the help pages are not installed."));
	else
		tutorial->setToolTip(online ? QString() : tr("Opens the help pages installed with the program."));
}


// Makes a dock for a widget and adds its toggle action to the Window menu. The object name must be
// unique and stay the same, because saveState() and restoreState() identify docks by it.
QDockWidget * VlrMainWindow::addDock(QWidget * content, const char * objectName, const QString & title, Qt::DockWidgetArea area) {
	QDockWidget * dock = new QDockWidget(title, this);
	dock->setObjectName(objectName);
	dock->setContentsMargins(0, 0, 0, 0);
	dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
	dock->setAllowedAreas(area == Qt::BottomDockWidgetArea ? Qt::BottomDockWidgetArea
														   : Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
	dock->setWidget(content);
	addDockWidget(area, dock);
	m_menuWindow->addAction(dock->toggleViewAction());
	return dock;
}


void VlrMainWindow::createDocks() {
	VlrConstructionGraphicsView * view = m_constructionWidget->graphicsView();
	m_materialListWidget = new VlrMaterialListWidget(view, this);
	connect(m_materialListWidget, &VlrMaterialListWidget::materialCheckRequested, this, &VlrMainWindow::onMaterialCheckRequested);
	m_interfaceListWidget = new VlrInterfaceListWidget(this, view);
	m_ccListWidget = new VlrCCBCListWidget(this, true);
	m_bcListWidget = new VlrCCBCListWidget(this, false);
	m_icListWidget = new VlrConditionListWidget(2, view, this);
	m_kcListWidget = new VlrConditionListWidget(4, view, this);
	m_fcListWidget = new VlrConditionListWidget(3, view, this);
	m_scheduleListWidget = new VlrScheduleListWidget(this);
	m_outputListWidget = new VlrOutputListWidget(view, this);
	m_outputGridListWidget = new VlrOutputGridListWidget(this);

	const Qt::DockWidgetArea R = Qt::RightDockWidgetArea;
	QDockWidget * materials = addDock(m_materialListWidget, "MaterialsDockWidget", tr("Materials"), R);
	QDockWidget * interfaces = addDock(m_interfaceListWidget, "InterfaceDockWidget", tr("Surfaces/Boundaries"), R);
	QDockWidget * cc = addDock(m_ccListWidget, "CCDockWidget", tr("Climate Conditions"), R);
	QDockWidget * bc = addDock(m_bcListWidget, "BCDockWidget", tr("Boundary Conditions"), R);
	QDockWidget * ic = addDock(m_icListWidget, "ICDockWidget", tr("Initial Conditions"), R);
	QDockWidget * kc = addDock(m_kcListWidget, "KCDockWidget", tr("Resistances/Contact Conditions"), R);
	QDockWidget * fc = addDock(m_fcListWidget, "FCDockWidget", tr("Sources/Sinks"), R);
	QDockWidget * schedules = addDock(m_scheduleListWidget, "ScheduleDockWidget", tr("Schedules"), R);
	QDockWidget * outputs = addDock(m_outputListWidget, "OutputDockWidget", tr("Output Files"), R);
	QDockWidget * grids = addDock(m_outputGridListWidget, "OutputGridsDockWidget", tr("Output Grids"), R);
	QDockWidget * log = addDock(m_logWidget, "LogDockWidget", tr("Application Log"), Qt::BottomDockWidgetArea);

	// the lists on the right take the full height, the log only the width beside them: on a
	// laptop screen the three list groups and the log above one another would not fit
	setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
	// Each call puts the second dock as a tab onto the first, so a chain makes one group:
	// materials, outputs and grids; then surfaces, climate and boundary conditions; then initial
	// conditions, contact conditions, sources and schedules.
	tabifyDockWidget(materials, outputs);
	tabifyDockWidget(outputs, grids);
	tabifyDockWidget(interfaces, cc);
	tabifyDockWidget(cc, bc);
	tabifyDockWidget(ic, kc);
	tabifyDockWidget(kc, fc);
	tabifyDockWidget(fc, schedules);
	materials->raise();
	interfaces->raise();
	ic->raise();

	setAssignmentWindowsVisible(false);
	m_materialListWidget->resize(250, 300);

	// The second value is the key under which the visibility of a dock is stored in the settings.
	// Changing a key loses the stored choice, and a new dock needs its key in the list in
	// closeEvent() too.
	m_docks = {
		{ materials, "Materials" }, { interfaces, "Interface" }, { outputs, "Output" }, { grids, "OutputGrids" },
		{ cc, "CC" }, { bc, "BC" }, { ic, "IC" }, { kc, "KC" }, { fc, "FC" }, { schedules, "Schedule" }, { log, "Log" }
	};
}


void VlrMainWindow::setAssignmentWindowsVisible(bool visible) {
	m_materialListWidget->setDetailsPanelVisible(visible);
	m_interfaceListWidget->setDetailsPanelVisible(visible);
	m_outputListWidget->showAssignmentWindow(visible);
	m_icListWidget->showAssignmentWindow(visible);
	m_kcListWidget->showAssignmentWindow(visible);
	m_fcListWidget->showAssignmentWindow(visible);
}


void VlrMainWindow::addLanguageAction(const QString & langId, const QString & label) {
	const QString file = Wendle::Directories::translationsFilePath(langId);
	// English is the language of the texts in the code and needs no translation file. For another
	// language without a file the choice could not take effect, so a warning is written and the
	// entry is left out.
	if (langId != "en" && !QFileInfo(file).isFile()) {
		KOR::message(QString("Language file '%1' missing.").arg(file).toStdString(), KOR::MSG_WARNING,
					 "[VlrMainWindow::addLanguageAction]", -1);
		return;
	}
	QAction * a = new QAction(label, this);
	a->setData(langId);
	a->setIcon(QIcon(QString(":/gfx/languages/%1.png").arg(langId)));
	a->setIconVisibleInMenu(true);
	connect(a, &QAction::triggered, this, &VlrMainWindow::onActionSwitchLanguage);
	m_menuLanguage->addAction(a);
	m_buttonBar->m_languageMenu->addAction(a);
}


// The central switch between the states with and without a project, run from the constructor and
// at the project handler's updateActions signal. It sets the whole state afresh, so it can be
// called repeatedly.
void VlrMainWindow::onUpdateActions() {
	const bool open = m_projectHandler.isValid();
	updateWebEntries();
	static const char * const WITH_PROJECT[] = {
		"actionFileSave", "actionFileSaveAs", "actionFileCreateVariant", "actionFileExport", "actionFileReload",
		"actionFileClose", "actionFileExportFMU", "actionFileOpenProjectDir", "actionFileSaveAsTemplate",
		"actionEditTextEditProject", "actionEditCleanProject", "actionRunSimulation", "actionViewShowProjectInformation",
		"actionViewShowConstruction", "actionViewShowSimulationView", "actionWindowToggleVisibilityAssignmentWindows",
		"actionMaterialStudy", "actionReportsProjectInformation", "actionAssessment_settings"
	};
	for (const char * name : WITH_PROJECT)
		action(name)->setEnabled(open);
	// The dimension is asked for without a project too, but counts just together with open. For a
	// 3D project the 3D export and preview are on and the input and output reports off; for 1D or
	// 2D it is the other way round.
	const bool is3D = projectDimension() == 3;
	action("actionExport_X3D")->setEnabled(open && is3D);
	action("actionViewShowPreview3DWidget")->setEnabled(open && is3D);
	m_menuReports->setEnabled(open);
	if (open) {
		action("actionReportsInputData")->setEnabled(!is3D);
		action("actionReportsOutputData")->setEnabled(!is3D);
	}
	else
		m_projectHandler.undoStack().clear();
	m_welcomeScreen->setVisible(!open);
	m_buttonBar->setVisible(open);
	if (!open) {
		m_projectPropertiesView->hide();
		m_constructionWidget->hide();
		m_simulationView->hide();
		// The docks are hidden without changing m_dockVisible, so the wanted ones come back when
		// the next project opens. Their toggle actions are disabled, since a dock could otherwise
		// be opened beside the start page.
		for (const auto & d : m_docks) {
			d.first->hide();
			d.first->toggleViewAction()->setEnabled(false);
		}
		setWindowTitle(QString("Vallorn %1").arg(VERSION));
		m_welcomeScreen->updateWelcomePage();
	}
	else {
		// The view is shown afresh without setCurrentView(), because the number of the view stays
		// the same; just the page and its docks have to appear.
		onNavigationBarViewChanged(m_buttonBar->currentView());
		updateWindowTitle();
	}
	// a project opened or closed, or results that edits made old: the check follows
	if (!open || m_projectCheckPending)
		updateProjectCheck();
}


void VlrMainWindow::onUpdateRecentProjects() {
	const VlrSettings & s = VlrSettings::instance();
	const int maxCount = int(s.m_maxRecentProjects);
	// The actions are rebuilt when the maximum has changed; otherwise they are reused and get new
	// texts. Deleting an action removes it from the menu as well. With a maximum of 10 and 3
	// recent projects, 3 actions are visible and 7 hidden.
	if (m_recentProjectActions.size() != maxCount) {
		qDeleteAll(m_recentProjectActions);
		m_recentProjectActions.clear();
		for (int i = 0; i < maxCount; ++i) {
			QAction * a = new QAction(this);
			connect(a, &QAction::triggered, this, &VlrMainWindow::onActionOpenRecentFile);
			m_recentProjectsMenu->addAction(a);
			m_recentProjectActions.append(a);
		}
	}
	const QStringList & recent = s.m_recentProjects;
	action("actionFileRecentProjects")->setEnabled(!recent.isEmpty());
	if (recent.isEmpty())
		return;
	// a list longer than the maximum (lowered meanwhile) shows its first entries
	for (int i = 0; i < maxCount; ++i) {
		QAction * a = m_recentProjectActions[i];
		const bool used = i < recent.size();
		a->setText(used ? recent[i] : QString());
		a->setData(used ? recent[i] : QString());
		a->setVisible(used);
	}
}


void VlrMainWindow::onNavigationBarViewChanged(int view) {
	// docks that go away first, those that come after the page: a page shown beside docks of
	// the former page, or docks shown beside a page that has not its size yet, would widen
	// the window beyond the screen
	for (const auto & d : m_docks) {
		// The docks belong to the construction view, number 1. In the other views they cannot be
		// toggled, and a dock not wanted in m_dockVisible stays hidden in view 1 too.
		d.first->toggleViewAction()->setEnabled(view == 1);
		if (view != 1 || !m_dockVisible[d.first])
			d.first->setVisible(false);
	}
	m_projectPropertiesView->hide();
	m_constructionWidget->hide();
	m_simulationView->hide();
	switch (view) {
		case 0: m_projectPropertiesView->show(); break;
		case 1: m_constructionWidget->show(); break;
		case 2: m_simulationView->show(); break;
		default: break;
	}
	for (const auto & d : m_docks)
		if (view == 1 && m_dockVisible[d.first])
			d.first->setVisible(true);
}


// A click on a checkable action has already toggled it when triggered() arrives. Clicking the
// current view again would thus leave its action unchecked, so it is checked again and nothing
// else happens. For another view the click has checked the new action, and setCurrentView()
// unchecks the other two and sends the signal.
void VlrMainWindow::switchView(int view, QAction * viewAction) {
	if (m_buttonBar->currentView() == view)
		viewAction->setChecked(true);
	else
		m_buttonBar->setCurrentView(view);
}


void VlrMainWindow::on_actionViewShowProjectInformation_triggered() {
	switchView(0, action("actionViewShowProjectInformation"));
}


void VlrMainWindow::on_actionViewShowConstruction_triggered() {
	switchView(1, action("actionViewShowConstruction"));
}


void VlrMainWindow::on_actionViewShowSimulationView_triggered() {
	switchView(2, action("actionViewShowSimulationView"));
}


void VlrMainWindow::on_actionRunSimulation_triggered() {
	m_simulationView->startWidget()->on_pushButtonStart_clicked();
}


void VlrMainWindow::onActionSwitchLanguage() {
	QAction * a = qobject_cast<QAction *>(sender());
	if (a == nullptr)
		return;
	// Just the setting is changed; the running window keeps its texts, as they were translated
	// while the widgets were built.
	VlrSettings::instance().m_langId = a->data().toString();
	QMessageBox::information(this, tr("Languange changed"), tr("Please restart the software to activate the new language!"));
}


void VlrMainWindow::onActionOpenRecentFile() {
	if (QAction * a = qobject_cast<QAction *>(sender()))
		onOpenProjectByFilename(a->data().toString());
}


void VlrMainWindow::onWorkerThreadFinished() {
	// Ends the exec() in showWorkerWaitDialog() with Accepted, which tells the waiting side that
	// the worker has finished. The dialog is kept after use, so its existence alone says nothing;
	// isVisible() tells whether someone is waiting.
	if (m_materialDBWaitDialog != nullptr && m_materialDBWaitDialog->isVisible())
		m_materialDBWaitDialog->accept();
	// the replacements are looked up in the databases just read
	m_projectCheckPending = true;
	if (m_projectHandler.isValid())
		updateProjectCheck();
	checkDeprecatedMaterials();
}


VlrMaterialDBWidget * VlrMainWindow::materialDBWidget() {
	return VlrMaterialDBWidget::shared();
}


// The dialog is created at first use and shown again later. With 0 as both ends of its range it
// shows a busy bar without progress. exec() runs its own event loop until onWorkerThreadFinished()
// accepts the dialog, giving true, or the user aborts, giving false.
bool VlrMainWindow::showWorkerWaitDialog() {
	if (m_materialDBWaitDialog == nullptr) {
		m_materialDBWaitDialog = new QProgressDialog(tr("Please wait while material database is being read."), tr("Abort"), 0, 0, this);
		m_materialDBWaitDialog->setAutoReset(false);
		m_materialDBWaitDialog->setAutoClose(false);
	}
	return m_materialDBWaitDialog->exec() == QDialog::Accepted;
}


void VlrMainWindow::on_actionReportsProjectInformation_triggered() {
	// Moves the focus to the window itself. An input field still being edited loses it, and a line
	// edit then reports editingFinished(), so that a value typed last can reach the project before
	// it is used.
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	VlrProjectInformationDialog dlg(this);
	dlg.exec();
}


// Returns true just when the project has a file and no unsaved changes afterwards. A save that was
// broken off or failed leaves one of these unmet and gives false, which is also what the save
// request handler passes on.
bool VlrMainWindow::saveProject() {
	setFocus();
	if (!m_projectHandler.isValid())
		return false;
	if (m_projectHandler.projectFile().isEmpty())
		m_projectHandler.saveWithNewName(this);
	else
		m_projectHandler.saveProject(this, m_projectHandler.projectFile(), true);
	if (m_projectHandler.isValid() && !m_projectHandler.projectFile().isEmpty())
		thumbnailPath();
	return !m_projectHandler.isModified() && !m_projectHandler.projectFile().isEmpty();
}


bool VlrMainWindow::createProjectPackage(const QString & directory, const VALLORN::Project & project) {
	return VlrProjectPackage::createProjectPackage(this, directory, project);
}


bool VlrMainWindow::exportProjectPackage(const QString & packageFile, bool withSubFolder) {
	return VlrProjectPackage::exportProjectPackage(this, packageFile, withSubFolder);
}


bool VlrMainWindow::extractProjectPackage(QWidget * parent, QString & fileName, bool askForProjectFile) {
	return VlrProjectPackage::extractPackageFile(parent, fileName, askForProjectFile);
}


// For a project file wall.v6p the picture is thumbs/wall.v6p.png in the user data directory. It is
// drawn anew when it is missing or older than the project file; otherwise the call just returns
// the path. Some callers want the drawing alone and drop the result.
QString VlrMainWindow::thumbnailPath() {
	const QFileInfo project(m_projectHandler.projectFile());
	const QString path = Wendle::Directories::userDataDir() + "/thumbs/" + project.fileName() + ".png";
	const QFileInfo thumbnail(path);
	if (!thumbnail.exists() || thumbnail.lastModified() < project.lastModified())
		m_constructionWidget->graphicsView()->saveConstructionImage(path, VlrSettings::instance().m_thumbNailSize);
	return path;
}


void VlrMainWindow::changeEvent(QEvent * event) {
	const char * const FUNC_ID = "[VlrMainWindow::changeEvent]";
	// The file time is compared when the window becomes active, as when the user comes back from
	// another program. A project that has not been saved yet has no file to compare.
	if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_projectHandler.isValid()
		&& !m_projectHandler.projectFile().isEmpty())
	{
		const QDateTime fileTime = QFileInfo(m_projectHandler.projectFile()).lastModified();
		if (fileTime > m_projectHandler.lastReadTime()) {
			KOR::message(QString("Last read time '%1', last modified '%2', asking for update.\n")
							 .arg(m_projectHandler.lastReadTime().toString(Qt::TextDate), fileTime.toString(Qt::TextDate))
							 .trimmed().toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 4);
			// the same change is not asked for again
			m_projectHandler.updateLastReadTime();
			// The message box takes the activation away and gives it back on closing, which leads
			// into this method again; the read time renewed before keeps the question from coming
			// a second time.
			if (QMessageBox::question(this, tr("Reload project file"),
									  tr("The project file has been modified by an external application. When reloading this "
										 "project file all unsaved changes will be lost. Reload modified project file?"),
									  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
			{
				m_projectHandler.reloadProject(this);
				KOR::message(QString("New last read time '%1'.\n").arg(m_projectHandler.lastReadTime().toString(Qt::TextDate))
								 .toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 4);
				if (m_projectHandler.isValid())
					thumbnailPath();
			}
		}
	}
	QMainWindow::changeEvent(event);
}


// The tab bars of tabbed docks are created by Qt itself, and the window holds no pointer to them.
// Catching them as they are polished also covers those made later, when the user tabs docks anew.
bool VlrMainWindow::event(QEvent * event) {
	// a dock tab row elides its titles ("Initial Conditi...") when the dock area is narrower
	// than its tabs: unelided and without scroll buttons, its minimum width is that of all its
	// titles, and the dock area keeps at least that width
	if (event->type() == QEvent::ChildPolished)
		if (QTabBar * bar = qobject_cast<QTabBar *>(static_cast<QChildEvent *>(event)->child())) {
			bar->setElideMode(Qt::ElideNone);
			bar->setUsesScrollButtons(false);
		}
	return QMainWindow::event(event);
}


void VlrMainWindow::showEvent(QShowEvent * event) {
	QMainWindow::showEvent(event);
	// A show event also comes when the window is shown again later, so the mark is cleared at once
	// and a size chosen by the user is kept.
	if (m_firstSizePending) {
		m_firstSizePending = false;
		resize(FIRST_START_SIZE);
	}
}


// Closing can be refused at two points, the running queue and the open project. Both come before
// the workers are stopped and the settings are written, so a refused close does neither.
void VlrMainWindow::closeEvent(QCloseEvent * event) {
	setFocus();
	// runs started from the simulation page are independent of the program and go on; the
	// queue belongs to the program (it starts the next project) and ends with it
	Wendle::SimulationQueueWidget * queue =
		m_simulationView != nullptr ? m_simulationView->startWidget()->simulationQueue() : nullptr;
	if (queue != nullptr && queue->isRunning()) {
		if (m_closeAfterQueueStop) {
			// still waiting for the queue's solver to end after its stop
			event->ignore();
			return;
		}
		QMessageBox box(QMessageBox::Question, tr("Simulation queue running"),
						tr("The simulation queue is running '%1'.\nClosing the program stops the queue: the solver "
						   "stops after its current step and writes a restart file, from which the run can be "
						   "continued later with Start simulation and Continue.")
							.arg(QFileInfo(queue->runningProject()).fileName()),
						QMessageBox::NoButton, this);
		QPushButton * stop = box.addButton(tr("Stop the queue"), QMessageBox::AcceptRole);
		stop->setObjectName("pushButtonStopQueue");
		box.addButton(QMessageBox::Cancel);
		box.setDefaultButton(QMessageBox::Cancel);
		box.exec();
		if (box.clickedButton() != stop) {
			event->ignore();
			return;
		}
		// the window closes when the solver has ended (SIGTERM, the kill only after the grace)
		m_closeAfterQueueStop = true;
		// Connected before stop(), so that an end reported during that call is not missed. The
		// queued connection lets close() run from the event loop, after the queue widget has
		// returned from its signal. The mark limits the effect to this wait: a later normal end of
		// the queue does not close the window.
		connect(queue, &Wendle::SimulationQueueWidget::queueFinished, this, [this]() {
			if (m_closeAfterQueueStop) {
				m_closeAfterQueueStop = false;
				close();
			}
		}, Qt::QueuedConnection);
		statusBar()->showMessage(tr("Waiting for the solver of the simulation queue to stop..."));
		queue->stop();
		event->ignore();
		return;
	}
	VlrSettings & settings = VlrSettings::instance();
	if (m_projectHandler.isValid()) {
		// Read before the project is closed, and stored just after the close has gone through, so
		// the handler need not be asked for the file of a closed project.
		const QString projectFile = m_projectHandler.projectFile();
		if (!m_projectHandler.closeProject(this)) {
			event->ignore();
			return;
		}
		settings.m_lastProjectFile = projectFile;
	}
	else
		settings.m_lastProjectFile.clear();

	if (m_workerQueue.hasQueuedWorkers()) {
		KOR::message("Waiting for worker thread to finish.\n", KOR::MSG_PROGRESS, "[VlrMainWindow::closeEvent]", 1);
		// From here on messages go to the default handler and no longer through VlrMessageHandler
		// to the log widget, as the window is being shut down.
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
		// a running QThread must not be destroyed: the queue waits until it has ended; its
		// results are not taken over
		m_workerQueue.stopAll();
	}

	QStringList visible;
	// Gives the stored keys a fixed order. A dock whose key is not in this list is left out of the
	// settings and would stay hidden after the next start.
	const char * const ORDER[] = { "Materials", "Interface", "Output", "OutputGrids", "CC", "BC", "IC", "KC", "FC", "Schedule", "Log" };
	for (const char * key : ORDER)
		for (const auto & d : m_docks)
			if (d.second == key && m_dockVisible[d.first])
				visible.append(key);
	// The list comes from m_dockVisible and not from the widgets, because the docks are hidden on
	// the other views and without a project, whatever the user has chosen.
	settings.m_visibleDockWidgets = visible;
	m_constructionWidget->storeConstructionViewOptions();
	settings.write(saveGeometry(), saveState());
	event->accept();
}
