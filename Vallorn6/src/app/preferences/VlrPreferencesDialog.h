/*	The preferences dialog: five pages (appearance, project, directories, external tools,
	addresses), each filling its controls from the settings and storing them back, with the
	right to refuse. Changes the settings in memory only.
*/
#ifndef VlrPreferencesDialogH
#define VlrPreferencesDialogH

#include <QDialog>

class QDialogButtonBox;
class QTabWidget;
class VlrPreferencesPageAppearance;
class VlrPreferencesPageProject;
class VlrPreferencesPageDirectories;
class VlrPreferencesPageTools;
class VlrPreferencesPageURLs;

/*! Tabbed dialog of the program settings. */
class VlrPreferencesDialog : public QDialog {
	Q_OBJECT
public:
	/*! Tab indexes. */
	enum Page { P_Appearance, P_Project, P_Directories, P_Tools, P_URLs };

	explicit VlrPreferencesDialog(QWidget * parent = nullptr);

	/*! Refreshes all pages from the settings, shows the page and runs the dialog.
		\return true when accepted.
	*/
	bool edit(int initialPage);

	QTabWidget *					tabWidget = nullptr;
	QDialogButtonBox *				buttonBox = nullptr;
	VlrPreferencesPageAppearance *	m_pageAppearance = nullptr;
	VlrPreferencesPageProject *		m_pageProject = nullptr;
	VlrPreferencesPageDirectories *	m_pageDirectories = nullptr;
	VlrPreferencesPageTools *		m_pageTools = nullptr;
	VlrPreferencesPageURLs *		m_pageURLs = nullptr;

public slots:
	/*! Closes only when every page stored its controls. */
	void accept() override;

private:
	/*! Stores the pages; at the first refusal that page becomes current and false is returned.
		A changed style or font size is announced as taking effect after a restart.
	*/
	bool storeConfig();
	/*! Makes the tab of the page (inside its scroll area) the current one. */
	void showPage(QWidget * page);
};

#endif // VlrPreferencesDialogH
