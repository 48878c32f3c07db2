/*	The connection to the remote solver service: one TCP socket, the timers that guard every
	wait, and the dispatch of each complete server message.

	The connection is plain TCP: the service knows no encryption, so the login widget says so.
	A wait for a reply ends after 10 s; a download has no overall limit but ends after 60 s
	without a byte (or on cancelDownload()). A refused login disconnects with "Login failed.",
	and the socket is closed after a logout, so that a new login can connect again.
*/
#ifndef RSC_RemoteSolverClientBaseH
#define RSC_RemoteSolverClientBaseH

#include <QAbstractSocket>
#include <QStringList>
#include <QWidget>

#include "RSC_MessageReceiver.h"

class QFile;
class QTcpSocket;
class QTimer;

namespace RSC {

/*! Owner of the connection; the login, status and submit widgets work through it. */
class RemoteSolverClientBase : public QWidget {
	Q_OBJECT
public:
	/*! Milliseconds of the waits. */
	static const int CONNECT_TIMEOUT_MS = 5000;
	static const int REPLY_TIMEOUT_MS = 10000;
	static const int DOWNLOAD_IDLE_TIMEOUT_MS = 60000;

	explicit RemoteSolverClientBase(QWidget * parent = nullptr);

	/*! Connects to the service (nothing connects before this is called). */
	void connectToServer(const QString & host, quint16 port);
	/*! After a command was written: waits for its reply (10 s unless noTimeout). */
	void expectReply(bool noTimeout);
	/*! After a login was written: a refusal (204, 205) then ends the connection. */
	void expectLoginReply();
	/*! After a download command was written: the results go into the file (created or
		emptied; not owned, kept open by the caller); the wait ends after the idle time. */
	void expectDownload(QFile * file);
	/*! Ends a download under way: the connection is closed. */
	void cancelDownload();

	/*! The idle time that ends a download (tests shorten it). */
	void setDownloadIdleTimeout(int ms) { m_downloadIdleMs = ms; }

	/*! False switches the message boxes off (the texts still go to addStatusMessage). */
	void setShowMessageBoxes(bool show) { m_showMessageBoxes = show; }

	QTcpSocket *		m_tcpSocket;
	/*! Solver identifiers offered by the server. */
	QStringList			m_solverList;
	QTimer *			m_serverReplyTimer;
	QTimer *			m_connectTimer;
	/*! Restarted by every byte of a download. */
	QTimer *			m_downloadTimer;
	/*! The last complete message (header included). */
	Message				m_message;

signals:
	void connectionStateChanged(bool connected);
	void newMessageReceived(int msgType, qint64 totalSize);
	void progress(qint64 bytesSoFar, bool enabled);
	void addStatusMessage(QString msg);
	void connectionEstablished();
	void msgReceived(int msgType);
	/*! A download ended without results (idle time-out, cancel, lost connection). */
	void downloadFailed(QString reason);

public slots:
	void onReadyRead();
	void onSocketConnected();
	void onSocketTimeout();
	void onSocketError(QAbstractSocket::SocketError socketError);
	void onServerReplyTimeout();
	void onDownloadTimeout();

private:
	void dispatch(const Message & message);
	void showError(const QString & title, const QString & text);
	/*! Ends a download under way with the reason. */
	void failDownload(const QString & reason);
	void resetReceiver();

	MessageReceiver		m_receiver;
	bool				m_loginPending = false;
	bool				m_downloading = false;
	bool				m_showMessageBoxes = true;
	int					m_downloadIdleMs = DOWNLOAD_IDLE_TIMEOUT_MS;
};

} // namespace RSC

#endif // RSC_RemoteSolverClientBaseH
