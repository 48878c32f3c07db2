/*	Check for a newer program version.

	The update information is a text file (a change log) at an address given by the
	program; its first version number of the form N.N or N.N.N is the newest version.
	The check only reads and tells: no downloaded file is ever started (there is no
	signed package to check a download against), the user installs updates by hand.
*/
#ifndef Wendle_AutoUpdaterH
#define Wendle_AutoUpdaterH

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace Wendle {

/*! Reads the update information and reports the newest version. */
class AutoUpdater : public QObject {
	Q_OBJECT
public:
	/*! Error codes of updateInfoRetrieved(). */
	enum Error {
		E_NoError = 0,			///< information read; the newest version is given
		E_DownloadFailed = 1,	///< the address could not be read
		E_NoVersion = 2			///< the text names no version
	};

	explicit AutoUpdater(QObject * parent = nullptr);
	~AutoUpdater() override;

	/*! Starts reading the update information (http, https or file address); the answer comes
		through updateInfoRetrieved(). An empty address sends no request and no signal.
		\param url Address of the update information.
		\param currentVersion The running program's version ("6.1.8").
		\param interactive When true, the result is also shown to the user in a message box
			(a newer version, none, or the error); otherwise only a newer version is shown.
		\param newestRejectedVersion A version the user chose to skip: it is not shown
			unless interactive.
	*/
	void checkForUpdateInfo(const QString & url, const QString & currentVersion, bool interactive,
							const QString & newestRejectedVersion);

	/*! The text of the last update information read. */
	const QString & changeLogText() const { return m_changeLogText; }

	/*! True when the version text a is newer than b (numeric comparison part by part,
		missing parts count as 0). Texts that are no version are never newer.
	*/
	static bool isNewerVersion(const QString & a, const QString & b);
	/*! The first version number (N.N or N.N.N) in the text, empty when there is none. */
	static QString newestVersionIn(const QString & text);

	/*! Started at program start: an update installer is never run (no check of a download is
		possible). When a downloaded file waits at updateFilePath, a message says so and where
		it is. Always false: the program goes on.
	*/
	static bool installUpdateWhenAvailable(const QString & updateFilePath, const QString & text);

	/*! Parent of the message boxes of interactive checks (may be null). */
	QWidget *	m_parentWidget = nullptr;

signals:
	/*! The check has ended: an Error code and the newest version (empty on error). */
	void updateInfoRetrieved(int error, QString newestVersion);

private slots:
	void onDownloadFinished(QNetworkReply * reply);

private:
	QNetworkAccessManager *	m_networkManager = nullptr;
	QString					m_currentVersion;
	QString					m_newestRejectedVersion;
	bool					m_interactive = false;
	QString					m_changeLogText;
};

} // namespace Wendle

#endif // Wendle_AutoUpdaterH
