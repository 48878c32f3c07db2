/*
 * Holds the connection to the solver service and acts on its replies. A request is announced with
 * expectReply(), expectLoginReply() or expectDownload(), which clear the receiver and arm the
 * fitting timer; onReadyRead() then feeds the receiver and dispatch() handles each complete
 * message. Three single-shot timers limit connecting, waiting for a reply and silence during a
 * download. Failures end in status messages, optional message boxes and a
 * connectionStateChanged(false) where the connection is given up.
 */
#include "RSC_RemoteSolverClientBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTimer>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

RemoteSolverClientBase::RemoteSolverClientBase(QWidget * parent) :
	QWidget(parent),
	m_tcpSocket(new QTcpSocket(this)),
	m_serverReplyTimer(new QTimer(this)),
	m_connectTimer(new QTimer(this)),
	m_downloadTimer(new QTimer(this))
{
	for (QTimer * t : { m_serverReplyTimer, m_connectTimer, m_downloadTimer })
		t->setSingleShot(true);
	connect(m_tcpSocket, &QAbstractSocket::errorOccurred, this, &RemoteSolverClientBase::onSocketError);
	connect(m_tcpSocket, &QTcpSocket::readyRead, this, &RemoteSolverClientBase::onReadyRead);
	connect(m_tcpSocket, &QTcpSocket::connected, this, &RemoteSolverClientBase::onSocketConnected);
	connect(m_serverReplyTimer, &QTimer::timeout, this, &RemoteSolverClientBase::onServerReplyTimeout);
	connect(m_connectTimer, &QTimer::timeout, this, &RemoteSolverClientBase::onSocketTimeout);
	connect(m_downloadTimer, &QTimer::timeout, this, &RemoteSolverClientBase::onDownloadTimeout);
}


// Returns at once; onSocketConnected(), onSocketError() or a timer reports the outcome. Both
// timers run during the attempt, so the shorter timeout acts first.
void RemoteSolverClientBase::connectToServer(const QString & host, quint16 port) {
	m_connectTimer->start(CONNECT_TIMEOUT_MS);
	m_tcpSocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
	resetReceiver();
	emit connectionStateChanged(false);
	m_serverReplyTimer->stop();
	m_serverReplyTimer->start(REPLY_TIMEOUT_MS);
}


// Drops unread messages and any download state, so a reply is matched to the latest request only.
// noTimeout leaves the reply timer off, for downloads that have their own.
void RemoteSolverClientBase::expectReply(bool noTimeout) {
	resetReceiver();
	emit connectionStateChanged(false);
	m_serverReplyTimer->stop();
	if (!noTimeout)
		m_serverReplyTimer->start(REPLY_TIMEOUT_MS);
}


// The flag is set last because expectReply() clears it through resetReceiver().
void RemoteSolverClientBase::expectLoginReply() {
	expectReply(false);
	m_loginPending = true;
}


// Device and flag follow expectReply(), whose reset would undo them. The file has to stay open
// until the job results are complete or downloadFailed() is emitted, as the receiver writes into
// it directly.
void RemoteSolverClientBase::expectDownload(QFile * file) {
	expectReply(true);
	m_receiver.setDownloadDevice(file);
	m_downloading = true;
	m_downloadTimer->start(m_downloadIdleMs);
}


void RemoteSolverClientBase::cancelDownload() {
	if (m_downloading)
		failDownload(RemoteSolverClientCommands::tr("Download cancelled."));
}


void RemoteSolverClientBase::resetReceiver() {
	m_receiver.reset();
	m_receiver.setDownloadDevice(nullptr);
	m_downloading = false;
	m_loginPending = false;
	m_downloadTimer->stop();
}


void RemoteSolverClientBase::onReadyRead() {
	const QByteArray bytes = m_tcpSocket->readAll();
	// Each arrival restarts the timer, so it limits the silence between arrivals and not the
	// length of the download.
	if (m_downloading)
		m_downloadTimer->start(m_downloadIdleMs);
	QString error;
	if (!m_receiver.receive(bytes, error)) {
		// a hostile or broken reply: nothing of it is used
		const bool downloading = m_downloading;
		// The download flag was copied above because resetReceiver() clears it, and
		// downloadFailed() must still be emitted afterwards.
		m_serverReplyTimer->stop();
		m_tcpSocket->abort();
		resetReceiver();
		showError(RemoteSolverClientCommands::tr("Receiving message"), error);
		if (downloading)
			emit downloadFailed(error);
		emit connectionStateChanged(false);
		return;
	}
	// Reached only while a message is incomplete, and then on each arrival; a message that comes
	// in one piece causes no progress here.
	if (m_receiver.inMessage()) {
		emit newMessageReceived(m_receiver.currentType(), m_receiver.currentSize());
		emit progress(m_receiver.currentReceived(), true);
	}
	// The queue is asked again each round, since dispatch() can reset the receiver and empty it.
	while (m_receiver.hasMessage())
		dispatch(m_receiver.takeMessage());
}


// Stores the message before emitting anything, so m_message is already current when the slots run.
// The login flag is consumed by the first message, whatever its type.
void RemoteSolverClientBase::dispatch(const Message & message) {
	m_message = message;
	const bool loginPending = m_loginPending;
	m_loginPending = false;
	// The download state is cleared ahead of the signals, so a later loss of connection is not
	// reported as a failed download.
	if (message.type == MT_JobResults) {
		m_downloading = false;
		m_downloadTimer->stop();
		m_receiver.setDownloadDevice(nullptr);
	}
	emit progress(0, false);
	// Set for each message; the logged-out and refused-login cases below turn it back to false.
	emit connectionStateChanged(true);
	m_serverReplyTimer->stop();
	switch (message.type) {
		case MT_LoginSuccessful:
			emit addStatusMessage(RemoteSolverClientCommands::tr("Login successful"));
			emit msgReceived(MT_LoginSuccessful);
			emit addStatusMessage(RemoteSolverClientCommands::tr("Requesting solver list..."));
			QCoreApplication::processEvents();
			m_solverList.clear();
			// A successful login leads straight to the solver list request, and the reply timer is
			// armed only when the request was sent.
			if (RemoteSolverClientCommands::sendCommand(m_tcpSocket, MT_SolverListRequest))
				expectReply(false);
			break;
		case MT_LoggedOut:
			emit addStatusMessage(RemoteSolverClientCommands::tr("Logged out"));
			emit msgReceived(MT_LoggedOut);
			// closed here, so that the next login can connect again
			m_tcpSocket->disconnectFromHost();
			emit connectionStateChanged(false);
			break;
		case MT_CommandFailed:
		case MT_CommandFailed2:
			if (loginPending) {
				// a refused login must not look logged in
				emit addStatusMessage(RemoteSolverClientCommands::tr("Login failed."));
				m_tcpSocket->disconnectFromHost();
				emit connectionStateChanged(false);
				showError(RemoteSolverClientCommands::tr("Login"), RemoteSolverClientCommands::tr("Login failed."));
			}
			else {
				// Any other failed command leaves the connection open.
				showError(RemoteSolverClientCommands::tr("Command failed"),
						  RemoteSolverClientCommands::tr("Error processing command, see server log."));
			}
			break;
		default:
			// Relies on the numeric order of the message types; a type outside the range is
			// dropped without msgReceived().
			if (message.type >= MT_JobList && message.type <= MT_SolverList)
				emit msgReceived(message.type);
			break;
	}
}


void RemoteSolverClientBase::onSocketConnected() {
	m_connectTimer->stop();
	m_serverReplyTimer->stop();
	emit connectionEstablished();
}


// abort() drops the attempt at once, where disconnectFromHost() would first try to send waiting
// data.
void RemoteSolverClientBase::onSocketTimeout() {
	m_tcpSocket->abort();
	m_connectTimer->stop();
	m_serverReplyTimer->stop();
	showError(RemoteSolverClientCommands::tr("Connection time out"), RemoteSolverClientCommands::tr("Timeout on server connection."));
	emit connectionStateChanged(false);
}


void RemoteSolverClientBase::onSocketError(QAbstractSocket::SocketError socketError) {
	m_connectTimer->stop();
	m_serverReplyTimer->stop();
	QString text;
	switch (socketError) {
		case QAbstractSocket::ConnectionRefusedError:
			text = RemoteSolverClientCommands::tr("The connection was refused by the peer. Make sure the server is running.");
			break;
		case QAbstractSocket::RemoteHostClosedError:
			text = RemoteSolverClientCommands::tr("Remote host closed the connection.");
			break;
		case QAbstractSocket::HostNotFoundError:
			text = RemoteSolverClientCommands::tr("The host was not found.");
			break;
		default:
			text = RemoteSolverClientCommands::tr("The following error occurred: %1.").arg(m_tcpSocket->errorString());
			break;
	}
	// The text is already composed, as the abort in failDownload() may change the socket's error.
	// Listeners hear of the failure before the modal box blocks.
	if (m_downloading)
		failDownload(text);
	if (m_showMessageBoxes)
		QMessageBox::information(this, RemoteSolverClientCommands::tr("Client"), text);
	emit addStatusMessage(RemoteSolverClientCommands::tr("Not connected"));
	emit connectionStateChanged(false);
}


// Reached when the connection or a complete message did not come in time; dispatch() and
// onSocketConnected() stop the timer.
void RemoteSolverClientBase::onServerReplyTimeout() {
	showError(RemoteSolverClientCommands::tr("Server timeout"), RemoteSolverClientCommands::tr("Server timed out."));
	emit addStatusMessage(RemoteSolverClientCommands::tr("Server timeout"));
	m_tcpSocket->disconnectFromHost();
	emit connectionStateChanged(false);
}


void RemoteSolverClientBase::onDownloadTimeout() {
	// Divided as a floating-point number, so 2500 ms is shown as 2.5 s.
	if (m_downloading)
		failDownload(RemoteSolverClientCommands::tr("No data received for %1 s, the download was given up.")
						 .arg(m_downloadIdleMs / 1000.0));
}


// The reset comes first, so a socket error raised during the abort finds no download and the
// failure is reported once. The connection is dropped because the rest of the payload would
// otherwise be read as a new header.
void RemoteSolverClientBase::failDownload(const QString & reason) {
	resetReceiver();
	m_tcpSocket->abort();
	emit addStatusMessage(reason);
	emit downloadFailed(reason);
	emit connectionStateChanged(false);
}


// The status line comes first because the box blocks until it is closed; with boxes switched off
// it is the only notice.
void RemoteSolverClientBase::showError(const QString & title, const QString & text) {
	emit addStatusMessage(text);
	if (m_showMessageBoxes)
		QMessageBox::critical(this, title, text);
}

} // namespace RSC
