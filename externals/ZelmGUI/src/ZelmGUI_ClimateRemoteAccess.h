/*	Client of the climate station server: one HTTPS GET at a time. */
#ifndef ZelmGUI_ClimateRemoteAccessH
#define ZelmGUI_ClimateRemoteAccessH

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace ZELMGUI {

/*! Sends GET requests below the server's base address (always https, on the configured
	host) and reports the body or an error text. A request that has not ended after the
	time-out, or whose body grows beyond the size limit, is aborted and fails. TLS errors
	are never ignored.
*/
class ClimateRemoteAccess : public QObject {
	Q_OBJECT
public:
	/*! Makes the network manager of a new client (child of the given parent). */
	typedef std::function<QNetworkAccessManager *(QObject * parent)> NetworkManagerFactory;

	/*! Default time-out of a request in milliseconds. */
	static const int DEFAULT_TIMEOUT_MS = 60000;
	/*! Default limit of a body in bytes (64 MiB). */
	static const qint64 DEFAULT_MAXIMUM_SIZE = 64ll * 1024 * 1024;

	explicit ClimateRemoteAccess(QObject * parent = nullptr);
	~ClimateRemoteAccess() override;

	/*! Replaces the process-wide factory of the network managers of clients built from now
		on; an empty function restores the plain QNetworkAccessManager.
	*/
	static void setNetworkManagerFactory(NetworkManagerFactory factory);

	/*! Sets the base address; an invalid address or one without host means no server.
		Every scheme is replaced by https.
	*/
	void setBaseURL(const QString & address);
	/*! The base address in fully encoded form, empty when no server is configured. */
	const QString & baseURL() const { return m_baseURL; }

	void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
	void setMaximumSize(qint64 bytes) { m_maximumSize = bytes; }

	/*! Starts a GET of path below the base address; a running request is dropped without
		signal. The path is appended to the base address's path as decoded text, so that
		characters such as '?', '#' or '@' stay in the path.
	*/
	void get(const QString & path);

	/*! True while a request runs. */
	bool isRunning() const { return m_reply != nullptr; }

signals:
	/*! The body of a successful answer. */
	void finished(QByteArray data);
	/*! The request could not be made or failed. */
	void failed(QString errorMessage);

private slots:
	void onReplyFinished();
	void onReadyRead();
	void onTimeout();

private:
	/*! Takes the running reply out, disconnects, aborts and releases it. */
	void dropReply();
	/*! Drops the reply and reports the message. */
	void fail(const QString & message);

	QNetworkAccessManager *	m_networkManager;
	QNetworkReply *			m_reply = nullptr;
	QString					m_baseURL;
	QTimer *				m_timer;
	QByteArray				m_body;
	int						m_timeoutMs = DEFAULT_TIMEOUT_MS;
	qint64					m_maximumSize = DEFAULT_MAXIMUM_SIZE;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateRemoteAccessH
