/*	The start page that the main window shows while no project is open: buttons for a new,
	an opened and an imported project above a page with the recently opened projects, the
	examples and the project templates, a side bar with the update notice and the news.
	The page opens nothing itself: its links become signals that the main window handles.
*/
#ifndef VlrWelcomeScreenH
#define VlrWelcomeScreenH

#include <QHash>
#include <QString>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;
class QScreen;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace Wendle {
	class AutoUpdater;
}

/*! The start page. */
class VlrWelcomeScreen : public QWidget {
	Q_OBJECT
public:
	/*! The three lists of the page. */
	enum ListKind {
		LK_RecentProjects,
		LK_Examples,
		LK_Templates
	};

	explicit VlrWelcomeScreen(QWidget * parent = nullptr);
	~VlrWelcomeScreen() override;

	/*! Rebuilds the whole page; asks for the news while none has arrived. */
	void updateWelcomePage();

	/*! The news text for a language: with sections "[lang:xx]" the one of the language, else
		the first; without sections the whole text.
	*/
	static QString newsSection(const QString & content, const QString & langId);

	/*! True while a news request is under way. */
	bool isNewsRequestPending() const { return m_newsRequested; }
	/*! The list shown. */
	ListKind currentList() const { return m_currentList; }
	/*! The page as last built. */
	const QString & pageHtml() const { return m_pageHtml; }
	/*! The text view of the page. */
	QTextBrowser * textBrowser() const { return m_textBrowser; }

	/*! Time after which a news request without answer counts as failed, in milliseconds. */
	int				m_newsTimeoutMs = 10000;
	/*! Where the examples list looks: "examples" in the databases directory. */
	QString			m_examplesDirectory;

	QToolButton *	toolButtonNewProject = nullptr;
	QToolButton *	toolButtonOpenProject = nullptr;
	QToolButton *	toolButtonImportProject = nullptr;

signals:
	void newProjectClicked();
	void openProjectClicked();
	void openProject(QString projectFile);
	void openExample(QString projectFile);
	void openTemplate(QString projectFile);
	void importV5ProjectClicked();
	void updateRecentList();
	void softwareUpdateRequested();

public slots:
	void on_toolButtonNewProject_clicked();
	void on_toolButtonOpenProject_clicked();
	void on_toolButtonImportProject_clicked();
	/*! Acts on a clicked link: the page's own schemes only for links this page built. */
	void onAnchorClicked(const QUrl & link);
	void downloadFinished(QNetworkReply * reply);
	void onUpdateInfoRetrieved(int error, QString newestVersion);

private:
	/*! What a link of the page does. */
	struct PageLink {
		QString	m_scheme;		///< "v6project", "v6example", "v6template", "v6remove", "update" or "page"
		QString	m_argument;		///< the file, the list index or the list name
	};

	/*! The list part of the page for the current list kind. */
	QString buildList();
	/*! One entry of a list; the link of the entry is registered. */
	QString entryHtml(const QString & scheme, const QString & fileName, const QString & fullPath,
					  const QString & imageFile, int cellWidth, const QString & description);
	/*! A link of the page: registered and returned as href text (escaped). */
	QString pageLink(const QString & scheme, const QString & argument);
	/*! The description of a project file from its information; throws when unreadable. */
	static QString projectDescription(const QString & projectFile, bool withDates);
	/*! Host name of the news address for the side-bar messages. */
	QString newsHost() const;

	QTextBrowser *				m_textBrowser = nullptr;
	QNetworkAccessManager *		m_networkManager = nullptr;
	Wendle::AutoUpdater *		m_autoUpdater = nullptr;
	QString						m_updateInfoNewsContent;
	QString						m_newsContent;
	/*! True once the news download failed: no further request while the program runs. */
	bool						m_newsFailed = false;
	/*! True while a news request is under way. */
	bool						m_newsRequested = false;
	ListKind					m_currentList = LK_RecentProjects;
	QString						m_pageHtml;
	/*! Fragment of the page's own links, new at every build. */
	QString						m_linkToken;
	/*! The links of the page as built last, by their text as the browser reports it. */
	QHash<QString, PageLink>	m_pageLinks;
};

#endif // VlrWelcomeScreenH
