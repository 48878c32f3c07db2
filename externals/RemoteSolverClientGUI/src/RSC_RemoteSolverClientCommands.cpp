/*
 * Builds the client's messages, writes them to a socket and parses the server's list replies. A
 * message starts with a provisional header; once the payload is appended, the size field is
 * overwritten with the real length, so its first 8 bytes must always be that field. Senders return
 * false and leave the reason in the shared lastErrorMessage, which a successful send does not
 * clear. Readers work on one complete message and carry the count of unread bytes from field to
 * field.
 */
#include "RSC_RemoteSolverClientCommands.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

namespace RSC {
namespace RemoteSolverClientCommands {

QString lastErrorMessage;

namespace {

// Fixed for writing and reading alike, so that the encoding does not follow the Qt version the
// client is built with.
const QDataStream::Version STREAM_VERSION = QDataStream::Qt_4_0;


// The count is in UTF-8 bytes, not characters: a single "ä" is written as count 2 and takes 10
// bytes in all. writeRawData() adds no length of its own, whereas streaming the QByteArray would
// put a second, 32-bit count in front.
void writeText(QDataStream & out, const QString & text) {
	const QByteArray bytes = text.toUtf8();
	out << static_cast<qint64>(bytes.size());
	out.writeRawData(bytes.constData(), bytes.size());
}

/*! Overwrites the size field with the message's length. */
void patchSize(QByteArray & message) {
	QByteArray size;
	QDataStream out(&size, QIODevice::WriteOnly);
	out.setVersion(STREAM_VERSION);
	out << static_cast<qint64>(message.size());
	// Eight bytes replace eight bytes, so the payload does not move.
	message.replace(0, 8, size);
}

bool write(QTcpSocket * socket, const QByteArray & message) {
	if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) {
		lastErrorMessage = tr("Socket not connected.");
		return false;
	}
	if (socket->write(message) != message.size()) {
		lastErrorMessage = tr("Error writing data to socket.");
		return false;
	}
	return true;
}

/*! Reads a text field, checking its count against the bytes left. */
bool readText(QDataStream & in, qint64 bytesLeft, QString & text, qint64 & used) {
	qint64 n = 0;
	if (bytesLeft < 8)
		return false;
	in >> n;
	// Tested before the count is cast to int or used to allocate. With 20 bytes left, 12 is the
	// largest count accepted.
	if (in.status() != QDataStream::Ok || n < 0 || n > bytesLeft - 8)
		return false;
	QByteArray bytes(static_cast<int>(n), Qt::Uninitialized);
	if (in.readRawData(bytes.data(), static_cast<int>(n)) != n)
		return false;
	text = QString::fromUtf8(bytes);
	// The caller subtracts this from its bytes left before it reads the next field.
	used = 8 + n;
	return true;
}

/*! Opens a read stream on a list reply and reads its header and entry count. */
bool openList(const QByteArray & message, QDataStream & in, qint64 & count, qint64 & bytesLeft) {
	in.setVersion(STREAM_VERSION);
	if (message.size() < HEADER_SIZE + 8)
		return false;
	qint64 size = 0, type = 0;
	in >> size >> type;
	// The announced size may be smaller than the buffer, never larger; what follows it is not
	// counted as payload. A size of 40 leaves 16 bytes for entries, hence at most 2 of them.
	if (size < HEADER_SIZE + 8 || size > message.size())
		return false;
	in >> count;
	bytesLeft = size - HEADER_SIZE - 8;
	// every entry takes at least its 8-byte count
	return in.status() == QDataStream::Ok && count >= 0 && count <= bytesLeft / 8;
}

} // namespace


QString tr(const char * text) {
	return QCoreApplication::translate("RemoteSolverClientCommands", text);
}


void createMessageHeader(qint64 size, int type, QByteArray & message) {
	message.clear();
	QDataStream out(&message, QIODevice::WriteOnly);
	out.setVersion(STREAM_VERSION);
	// The cast matters: an int would be streamed as 4 bytes and make the header 12 bytes long.
	out << size << static_cast<qint64>(type);
}


void createCommandMessage(int type, QByteArray & message) {
	createMessageHeader(HEADER_SIZE, type, message);
}


// The payload carries no count, so only the patched size tells where the digest ends: user "ab"
// and digest "cd" give 16 + 5 = 21.
void createLoginMessage(const QString & user, const QString & passwordDigest, QByteArray & message) {
	createMessageHeader(0, MT_Login, message);
	message.append((user + "\n" + passwordDigest).toUtf8());
	patchSize(message);
}


void createStringCommandMessage(const QString & text, int type, QByteArray & message) {
	createMessageHeader(0, type, message);
	// Append starts the stream behind the header; plain WriteOnly would start at byte 0 and
	// overwrite it.
	QDataStream out(&message, QIODevice::Append);
	out.setVersion(STREAM_VERSION);
	writeText(out, text);
	patchSize(message);
}


void JobSubmission::createMessage(QByteArray & message) const {
	createMessageHeader(0, MT_SubmitJob, message);
	QDataStream out(&message, QIODevice::Append);
	out.setVersion(STREAM_VERSION);
	// The order of the lines is the wire format. The size stays 0 because the length of the
	// package is not known here.
	writeText(out, QStringList({ packageFileName, solverId, projectFileName, solverArguments, QString::number(slowQueue) }).join('\n'));
}


bool sendCommand(QTcpSocket * socket, int type) {
	QByteArray message;
	createCommandMessage(type, message);
	return write(socket, message);
}


bool sendLogin(QTcpSocket * socket, const QString & user, const QString & passwordDigest) {
	QByteArray message;
	createLoginMessage(user, passwordDigest, message);
	return write(socket, message);
}


bool sendStringCommand(QTcpSocket * socket, int type, const QString & text) {
	QByteArray message;
	createStringCommandMessage(text, type, message);
	return write(socket, message);
}


bool sendJob(QTcpSocket * socket, const QString & packageFile, int slowQueue, const QString & projectFileName,
			 const QString & solverArguments, const QString & solverId, bool * aborted, ProgressNotification * notification)
{
	if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) {
		lastErrorMessage = tr("Socket not connected.");
		return false;
	}
	const QFileInfo info(packageFile);
	if (!info.isFile()) {
		lastErrorMessage = tr("File '%1' not found or cannot be accessed.").arg(packageFile);
		return false;
	}
	// Taken once, as both the announced length and the end of the loop. A file that shrinks
	// meanwhile fails at the short read; bytes added later are not sent.
	const qint64 fileSize = info.size();
	JobSubmission job;
	job.solverId = solverId;
	job.projectFileName = projectFileName;
	job.packageFileName = info.fileName();
	job.solverArguments = solverArguments;
	job.slowQueue = slowQueue;
	QByteArray message;
	job.createMessage(message);
	// the header announces header, text and file content together
	QByteArray size;
	QDataStream sizeOut(&size, QIODevice::WriteOnly);
	sizeOut.setVersion(STREAM_VERSION);
	// A message of 100 bytes and a file of 150000 announce 150100.
	sizeOut << static_cast<qint64>(message.size() + fileSize);
	message.replace(0, 8, size);

	// Opened before the first write, so that an unreadable file leaves the connection untouched.
	QFile file(packageFile);
	if (!file.open(QIODevice::ReadOnly)) {
		lastErrorMessage = tr("Cannot open/access file '%1'.").arg(packageFile);
		return false;
	}
	if (socket->write(message) != message.size()) {
		lastErrorMessage = tr("Error writing data to socket.");
		return false;
	}
	// Cleared before the first notify(), so that a leftover flag cannot end this sending, while
	// one set during that call still counts after the first chunk.
	if (aborted != nullptr)
		*aborted = false;
	if (notification != nullptr)
		notification->notify(0, fileSize);
	QByteArray chunk(static_cast<int>(SEND_CHUNK_SIZE), Qt::Uninitialized);
	qint64 sent = 0;
	// 150000 bytes go out as 64000, 64000 and 22000. An empty file skips the loop and counts as
	// sent.
	while (sent < fileSize) {
		const qint64 n = qMin(SEND_CHUNK_SIZE, fileSize - sent);
		if (file.read(chunk.data(), n) != n) {
			lastErrorMessage = tr("Error reading file while sending content.");
			return false;
		}
		if (socket->write(chunk.constData(), n) != n) {
			lastErrorMessage = tr("Error writing data to socket.");
			return false;
		}
		// Counts bytes the socket has taken over, which can be ahead of those on the wire.
		sent += n;
		if (notification != nullptr)
			notification->notify(sent, fileSize);
		// Tested after notify(), so a flag set there acts at once, even after the last chunk. The
		// connection has to end because the announced size is no longer met: the server would take
		// the next command for file content.
		if (aborted != nullptr && *aborted) {
			socket->disconnectFromHost();
			lastErrorMessage = tr("User aborted sending.");
			return false;
		}
	}
	return true;
}


bool readSolverList(const QByteArray & message, QStringList & solvers) {
	QDataStream in(message);
	qint64 count = 0, left = 0;
	if (!openList(message, in, count, left))
		return false;
	// Collected apart, so that a bad entry halfway leaves the caller's list as it was.
	QStringList read;
	for (qint64 i = 0; i < count; ++i) {
		QString text;
		qint64 used = 0;
		if (!readText(in, left, text, used))
			return false;
		left -= used;
		read << text;
	}
	solvers = read;
	return true;
}


bool readJobList(const QByteArray & message, QList<JobInfo> & jobs) {
	QDataStream in(message);
	qint64 count = 0, left = 0;
	if (!openList(message, in, count, left))
		return false;
	// Cleared only once the list header has proved valid; a bad header leaves the old jobs in
	// place.
	jobs.clear();
	for (qint64 i = 0; i < count; ++i) {
		QString text;
		qint64 used = 0;
		if (!readText(in, left, text, used))
			return false;
		left -= used;
		// Empty parts are kept, so a job with an empty field still has its full number of parts.
		const QStringList parts = text.split('\n');
		JobInfo job;
		if (parts.size() == 6) {
			job.userId = parts[0];
			job.solverId = parts[1];
			job.path = parts[2];
			job.status = parts[3];
			job.progressMessages = parts[4];
			job.belongsToUser = parts[5] == "yes";
		}
		else if (parts.size() == 4) {
			// The short form has no user and no ownership flag; its jobs count as the user's own,
			// and userId stays empty.
			job.solverId = parts[0];
			job.path = parts[1];
			job.status = parts[2];
			job.progressMessages = parts[3];
			job.belongsToUser = true;
		}
		else {
			return false;
		}
		jobs << job;
	}
	return true;
}

} // namespace RemoteSolverClientCommands
} // namespace RSC
