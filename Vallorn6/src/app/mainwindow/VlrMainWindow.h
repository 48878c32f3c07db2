/*	The main window of Vallorn6: menus, navigation bar, the three project views, the eleven
	dock windows with the log, the undo stack and the worker-thread queue.
*/
#ifndef VlrMainWindowH
#define VlrMainWindowH

#include <map>

#include <QList>
#include <QMainWindow>

#include <Wendle_ProcessLauncher.h>

#include "VlrProjectHandler.h"
#include "VlrProjectCheckFinding.h"
#include "VlrWorkerQueue.h"

namespace VALLORN {
	class Project;
}

class QAction;
class QDockWidget;
class QMenu;
class QProgressDialog;

namespace Wendle {
	class AutoUpdater;
}

class VlrButtonBar;
class VlrPreferencesDialog;
class VlrCCBCListWidget;
class VlrConditionListWidget;
class VlrConstructionWidget;
class VlrInterfaceListWidget;
class VlrMaterialDBWidget;
class VlrLogWidget;
class VlrMaterialListWidget;
class VlrOutputGridListWidget;
class VlrOutputListWidget;
class VlrProjectPropertiesView;
class VlrScheduleListWidget;
class VlrSimulationView;
class VlrWelcomeScreen;

/*! The one main window. */
class VlrMainWindow : public QMainWindow {
	Q_OBJECT
public:
	VlrMainWindow();
	~VlrMainWindow() override;

	/*! The one window; throws while none exists. */
	static VlrMainWindow & instance();

	/*! "Vallorn 6.1.8 - <file name>[*]", "unnamed.v6p" without file name. */
	void updateWindowTitle();

	/*! The material database dialog (VlrMaterialDBWidget::shared()). */
	VlrMaterialDBWidget * materialDBWidget();

	/*! The thumbnail image of the project file (thumbs/<file name>.png below the user data
		directory), rendered anew when missing or older than the project file.
	*/
	QString thumbnailPath();

	/*! Saves the project (asking for a name when it has none) and refreshes the thumbnail.
		\return true when afterwards the project is saved and has a file name.
	*/
	bool saveProject();

	/*! Builds the content of a project package in the directory (see VlrProjectPackage). */
	bool createProjectPackage(const QString & directory, const VALLORN::Project & project);
	/*! Writes the open, saved project as package file (see VlrProjectPackage). */
	bool exportProjectPackage(const QString & packageFile, bool withSubFolder);
	/*! A ".v6pp" file name is extracted after asking where to, and replaced by the extracted
		project file; other names pass unchanged (see VlrProjectPackage).
	*/
	bool extractProjectPackage(QWidget * parent, QString & fileName, bool askForProjectFile);

	/*! Adds a language to the language menus, when its translation is there ("en" needs none). */
	void addLanguageAction(const QString & langId, const QString & label);

	/*! The action of an object name (for tests and later views); null when unknown. */
	QAction * action(const QString & objectName) const;

	/*! The findings of the last project check of the open project. */
	const VlrProjectCheckFindings & projectCheckResults() const { return m_projectCheckResults; }
	/*! Highest severity among the stored findings, 0 for none. */
	int worstCheckSeverity() const { return m_worstCheckSeverity; }
	/*! True while the stored findings may not describe the project as it is. */
	bool isProjectCheckPending() const { return m_projectCheckPending; }

	VlrProjectHandler	m_projectHandler;

public slots:
	void onUpdateActions();
	/*! Enables the web entries of the Help menu that have an address; the others say in
		their tool tip that none is configured.
	*/
	void updateWebEntries();
	void onUpdateRecentProjects();
	void onNavigationBarViewChanged(int view);
	void onProjectModified(int modificationType, void * data);
	/*! A worker of the queue ended: the project check and the deprecated materials again. */
	void onWorkerThreadFinished();

	// project check (VlrMainWindowProjectCheck.cpp)
	/*! Runs the project check on the open project and hands its results to the check button
		of the construction view and to the "Materials" dock; without a project both are
		cleared.
	*/
	void updateProjectCheck();
	/*! The material list asks for a new check (a material file was edited). */
	void onMaterialCheckRequested();
	/*! The check button: the results dialog on the current findings, modal. */
	void onProjectCheckRequested();
	/*! The results dialog asks to edit the object of a finding. */
	void onProjectCheckObjectEditRequested(int category, QString objectName, int assignmentIndex);
	/*! The results dialog asks to replace a deprecated material by its successor. */
	void onProjectCheckReplaceDeprecatedMaterialRequested(QString objectName);
	/*! After loading: asks for the check of deprecated materials once the loading is done. */
	void onProjectLoaded();
	/*! Lists the deprecated materials of a project just loaded and offers to replace all that
		have a successor; waits until the material databases have been read.
	*/
	void checkDeprecatedMaterials();
	void onActionSwitchLanguage();
	void onActionOpenRecentFile();
	void on_actionViewShowProjectInformation_triggered();
	void on_actionViewShowConstruction_triggered();
	void on_actionViewShowSimulationView_triggered();
	/*! Starts a run as the start page's start button does. */
	void on_actionRunSimulation_triggered();
	/*! Opens the project's results in the post-processing program. */
	void on_actionViewExternalPostProcessing_triggered();
	/*! The project information dialog, modal. */
	void on_actionReportsProjectInformation_triggered();
	/*! Writes the construction as X3D or glTF (VlrMainWindow3D.cpp). */
	void on_actionExport_X3D_triggered();
	/*! Shows the construction in the 3D preview (VlrMainWindow3D.cpp). */
	void on_actionViewShowPreview3DWidget_triggered();

	// file actions (VlrMainWindowFileActions.cpp)
	void on_actionFileNew_triggered();
	void on_actionFileOpen_triggered();
	void onOpenProjectByFilename(const QString & fileName);
	void onOpenExampleByFilename(const QString & fileName);
	void onOpenTemplateByFilename(const QString & fileName);
	void on_actionFileSave_triggered();
	void on_actionFileSaveAs_triggered();
	void on_actionFileReload_triggered();
	void on_actionFileClose_triggered();
	void on_actionFileOpenProjectDir_triggered();
	void on_actionEditTextEditProject_triggered();
	/*! Offers to turn outputs of one element into outputs at the element's centre; only
		outputs of states and sources, which a coordinate output can write.
	*/
	void onFixProjectAfterRead();

	// view, tool and help actions (VlrMainWindowToolActions.cpp)
	void on_actionEditPreferences_triggered();
	void on_actionViewConstants_triggered();
	void on_actionHelpAboutVallorn_triggered();
	void on_actionHelpAboutQt_triggered();
	void on_actionShow_logfile_triggered();
	void on_actionHelpVisitDiscussionForum_triggered();
	void on_actionVisit_tutorial_site_triggered();
	void on_actionHelpCheckForUpdates_triggered();
	void on_actionViewZelmeditor_triggered();
	void on_actionWindowToggleVisibilityAssignmentWindows_triggered();
	void on_actionReportsInputData_triggered();
	void on_actionReportsOutputData_triggered();
	void on_actionViewMaterialDatabase_triggered();
	void on_actionMaterialStudy_triggered();
	void on_actionAssessment_settings_triggered();
	void on_actionHelp2DInputDialogTest_triggered();
	void on_actionFileExportFMU_triggered();

	// export, import and variant actions (VlrMainWindowExportActions.cpp)
	void on_actionFileSaveAsTemplate_triggered();
	void on_actionFileCreateVariant_triggered();
	void on_actionFileExport_triggered();
	void on_actionEditCleanProject_triggered();
	void on_actionFileImportV5Project_triggered();
	void on_actionFileImportMurvProject_triggered();
	void on_actionFileImportWirtanaProject_triggered();

protected:
	/*! On activation: asks to reload a project file that another program changed. */
	void changeEvent(QEvent * event) override;
	void closeEvent(QCloseEvent * event) override;
	/*! Without a stored geometry, the first show gives the window its first-start size: the
		docks, added side by side before being tabbed, widen the window beyond the screen
		until they are hidden, and only a shown window's layout forgets them. */
	void showEvent(QShowEvent * event) override;
	/*! Keeps the titles of tabbed docks whole in the tab rows the window makes as docks are
		tabbed (also by the user, later). */
	bool event(QEvent * event) override;

private:
	void createActionsAndMenus();
	void createDocks();
	QDockWidget * addDock(QWidget * content, const char * objectName, const QString & title, Qt::DockWidgetArea area);
	/*! Shows or collapses the assignment panels of all definition lists (material, interface,
		output, initial, contact and field condition lists). */
	void setAssignmentWindowsVisible(bool visible);
	/*! Switches the button bar to a view, or keeps the action checked when it is current. */
	void switchView(int view, QAction * viewAction);
	/*! The wait dialog of the worker queue: true when the worker ended, false on "Abort". */
	bool showWorkerWaitDialog();

	/*! The window's size on a first start, without stored geometry. */
	static constexpr QSize				FIRST_START_SIZE{1087, 689};
	/*! True until the first show when no geometry was restored. */
	bool								m_firstSizePending = false;
	/*! The user chose to stop the simulation queue and close: the window closes once the
		queue's solver has ended.
	*/
	bool								m_closeAfterQueueStop = false;
	QMenu *								m_recentProjectsMenu = nullptr;
	QList<QAction *>					m_recentProjectActions;
	/*! The program's worker queue. */
	VlrWorkerQueue						m_workerQueue;
	VlrWelcomeScreen *					m_welcomeScreen = nullptr;
	VlrButtonBar *						m_buttonBar = nullptr;
	VlrProjectPropertiesView *			m_projectPropertiesView = nullptr;
	VlrConstructionWidget *				m_constructionWidget = nullptr;
	VlrSimulationView *					m_simulationView = nullptr;
	/*! The post-processing program started last. */
	Wendle::ProcessHandle				m_postProcessingProcess;
	QProgressDialog *					m_materialDBWaitDialog = nullptr;
	VlrLogWidget *						m_logWidget = nullptr;

	VlrMaterialListWidget *				m_materialListWidget = nullptr;
	VlrInterfaceListWidget *			m_interfaceListWidget = nullptr;
	VlrCCBCListWidget *					m_ccListWidget = nullptr;
	VlrCCBCListWidget *					m_bcListWidget = nullptr;
	VlrConditionListWidget *			m_icListWidget = nullptr;
	VlrConditionListWidget *			m_kcListWidget = nullptr;
	VlrConditionListWidget *			m_fcListWidget = nullptr;
	VlrScheduleListWidget *				m_scheduleListWidget = nullptr;
	VlrOutputListWidget *				m_outputListWidget = nullptr;
	VlrOutputGridListWidget *			m_outputGridListWidget = nullptr;

	/*! The docks in switching order, each with its key of "VisibleDockWidgets". */
	QList<QPair<QDockWidget *, QString>>	m_docks;
	/*! Whether a dock is shown while the construction view is current. */
	std::map<QDockWidget *, bool>		m_dockVisible;

	/*! The findings of the last check, their worst severity and whether they are out of date. */
	VlrProjectCheckFindings				m_projectCheckResults;
	int									m_worstCheckSeverity = 0;
	bool								m_projectCheckPending = true;
	/*! Set after loading until checkDeprecatedMaterials() ran with the databases read. */
	bool								m_checkDeprecatedMaterialsPending = false;

	/*! Kept from first use: the preferences dialog, the program updater. */
	VlrPreferencesDialog *				m_preferencesDialog = nullptr;
	Wendle::AutoUpdater *				m_autoUpdater = nullptr;

	/*! Shows the preferences on a page; true when accepted. */
	bool editPreferences(int page);
	/*! Project dimension from the cell counts: 1, 2, 3, or 0 for none of them. */
	int projectDimension() const;
	/*! Loads a file after closing the open project; thumbnail when one is open then. */
	bool closeAndLoad(const QString & fileName);
	/*! Imports a MURV project (true) or a Wirtana construction (false). */
	void importForeignProject(bool murv);

	QMenu *								m_menuEdit = nullptr;
	QMenu *								m_menuWindow = nullptr;
	QMenu *								m_menuReports = nullptr;
	QMenu *								m_menuLanguage = nullptr;

	static VlrMainWindow *				m_self;
};

#endif // VlrMainWindowH
