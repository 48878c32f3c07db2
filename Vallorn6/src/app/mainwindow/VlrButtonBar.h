/*	The navigation bar on the left edge of the main window: file actions, undo and redo,
	the three views, external analysis, language and quit.
*/
#ifndef VlrButtonBarH
#define VlrButtonBarH

#include <QWidget>

class QMenu;
class QToolButton;

/*! Vertical bar of tool buttons; the main window gives each its action. */
class VlrButtonBar : public QWidget {
	Q_OBJECT
public:
	explicit VlrButtonBar(QWidget * parent = nullptr);

	/*! Makes a view current (0 project information, 1 construction, 2 simulation): the other
		two view actions are unchecked, currentViewChanged() is emitted.
	*/
	void setCurrentView(int view);
	/*! The current view. */
	int currentView() const { return m_currentView; }

	QToolButton * toolButtonAbout;
	QToolButton * toolButtonNew;
	QToolButton * toolButtonSave;
	QToolButton * toolButtonOpen;
	QToolButton * toolButtonViewProjectInformation;
	QToolButton * toolButtonViewConstruction;
	QToolButton * toolButtonViewSimulation;
	QToolButton * toolButtonExternalAnalysis;
	QToolButton * toolButtonUndo;
	QToolButton * toolButtonRedo;
	QToolButton * toolButtonSwitchLanguage;
	QToolButton * toolButtonQuit;
	/*! The language menu, filled by the main window. */
	QMenu * m_languageMenu;

signals:
	void currentViewChanged(int view);

public slots:
	void onToolButtonSwitchLanguageClicked();

private:
	int m_currentView = 1;
};

#endif // VlrButtonBarH
