/*	The client base against a scripted fake server on the loopback interface: login and its
	refusal, logout, the framing of replies that arrive split, joined or hostile, and downloads
	that complete, stall or are cancelled.
*/
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <RSC_RemoteSolverClientBase.h>
#include <RSC_RemoteSolverClientCommands.h>

#include "RSCTestMessages.h"

namespace {

using namespace RSC;

using RSCTest::header;

QByteArray reply(int type, const QByteArray & payload = QByteArray()) { return RSCTest::message(type, payload); }

// Gives each test a client already connected to a server that the test plays by hand through
// m_peer. Both ends live in the test's thread, so nothing arrives unless a wait runs the event
// loop. The client's status texts and dispatched message types are collected from the start of the
// test.
class Connection : public ::testing::Test {
protected:
	void SetUp() override {
		// Without a port the system picks a free one, so that test runs side by side do not clash.
		ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
		// A modal message box would wait for a click and hang the test.
		m_client.setShowMessageBoxes(false);
		QObject::connect(&m_client, &RemoteSolverClientBase::addStatusMessage, [this](const QString & s) { m_status << s; });
		QObject::connect(&m_client, &RemoteSolverClientBase::msgReceived, [this](int t) { m_received << t; });
		m_client.connectToServer("127.0.0.1", m_server.serverPort());
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.hasPendingConnections(); }, 5000));
		m_peer = m_server.nextPendingConnection();
		// The server may see the connection before the client's socket has processed its own
		// change of state, so both ends are waited for.
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::ConnectedState; }, 5000));
	}
	/*! What the server received, once n bytes are there. */
	QByteArray serverReads(int n) {
		// Bytes beyond n stay in the socket for the next call, so a test can read message after
		// message. After a timeout the check fails and whatever did arrive is returned.
		EXPECT_TRUE(QTest::qWaitFor([&]() { return m_peer->bytesAvailable() >= n; }, 5000));
		return m_peer->read(n);
	}
	void send(const QByteArray & bytes) {
		// The write only fills Qt's buffer; the flush hands the bytes to the system without
		// waiting for the event loop.
		m_peer->write(bytes);
		m_peer->flush();
	}
	/*! Sends the bytes and waits until the client has read them: its own slot on the socket's
		readyRead was connected first, so it has run when the spy sees the signal.
	*/
	void sendAndWaitUntilRead(const QByteArray & bytes) {
		QSignalSpy read(m_client.m_tcpSocket, &QTcpSocket::readyRead);
		send(bytes);
		EXPECT_TRUE(read.wait(5000)) << "the client did not get the bytes";
	}
	bool waitForMessages(int n) {
		// The count runs from the start of the test, so waiting for a second message takes 2, not
		// 1.
		return QTest::qWaitFor([&]() { return m_received.size() >= n; }, 5000);
	}

	QTcpServer				m_server;
	// Belongs to the server, which deletes the sockets of its connections.
	QTcpSocket *			m_peer = nullptr;
	RemoteSolverClientBase	m_client;
	QStringList				m_status;
	QList<int>				m_received;
};

TEST_F(Connection, loginSuccessRequestsTheSolverListAndLogoutClosesTheSocket) {
	ASSERT_TRUE(RemoteSolverClientCommands::sendLogin(m_client.m_tcpSocket, "anna", "d41d8cd98f00b204e9800998ecf8427e"));
	// The reply is sent by the test itself further down, so the client knows what it is waiting
	// for before any answer can come.
	m_client.expectLoginReply();
	// 53 bytes are the header and 37 bytes of text; mid(16) drops the header.
	EXPECT_EQ(serverReads(53).mid(16), QByteArray("anna\nd41d8cd98f00b204e9800998ecf8427e"));
	send(reply(MT_LoginSuccessful));
	ASSERT_TRUE(waitForMessages(1));
	// Nobody asked for this message in the test: the client sends the request itself once the
	// login has succeeded.
	EXPECT_EQ(serverReads(16), header(16, MT_SolverListRequest));
	EXPECT_TRUE(m_status.contains("Login successful"));
	send(reply(MT_LoggedOut));
	ASSERT_TRUE(waitForMessages(2));
	// closed by the client: a new login can connect
	EXPECT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
}

// The general failure message counts as a refused login because a login reply is expected. The
// client then closes the connection and reports no successful login.
TEST_F(Connection, refusedLoginDisconnects) {
	ASSERT_TRUE(RemoteSolverClientCommands::sendLogin(m_client.m_tcpSocket, "anna", "wrong"));
	m_client.expectLoginReply();
	send(reply(MT_CommandFailed));
	EXPECT_TRUE(QTest::qWaitFor([this]() { return m_status.contains("Login failed."); }, 5000));
	EXPECT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
	EXPECT_FALSE(m_received.contains(MT_LoginSuccessful));
}

TEST_F(Connection, repliesSplitOrJoinedAreEachDispatchedWhole) {
	m_client.expectReply(false);
	// The list is 34 bytes long: header, a count of 1, a length of 2 and "VS". Its first ten bytes
	// hold the whole size field but only two bytes of the type.
	const QByteArray list = reply(MT_SolverList, QByteArray::fromHex("0000000000000001" "0000000000000002") + "VS");
	// a header over two writes, then a reply and the next one in one write
	sendAndWaitUntilRead(list.left(10));
	// Part of a header is no error: the client keeps the bytes, dispatches nothing and stays
	// connected.
	EXPECT_TRUE(m_received.isEmpty());
	EXPECT_EQ(m_client.m_tcpSocket->state(), QAbstractSocket::ConnectedState);
	// 24 remaining bytes of the list and the 16 of the next message go out together, so the client
	// must go on reading after the first message is complete.
	send(list.mid(10) + reply(MT_JobListChanged));
	ASSERT_TRUE(waitForMessages(2));
	EXPECT_EQ(m_received, QList<int>({ MT_SolverList, MT_JobListChanged }));
	QStringList solvers;
	// the last message is kept; the list before it was read when it came
	EXPECT_EQ(m_client.m_message.type, MT_JobListChanged);
	EXPECT_TRUE(RemoteSolverClientCommands::readSolverList(list, solvers));
	EXPECT_EQ(solvers, QStringList({ "VS" }));
}

/*! Announced sizes that end the connection before anything is allocated. */
class HostileSizes : public Connection, public ::testing::WithParamInterface<qint64> {};

// 0 and 15 are smaller than the header that the size includes, -1 is negative, and the others lie
// above the limit, the first by just one byte. The client has to drop the connection and name the
// size in its status text, without dispatching a message.
TEST_P(HostileSizes, endTheConnectionUndispatched) {
	m_client.expectReply(false);
	send(header(GetParam(), MT_JobList) + QByteArray(64, 'x'));
	EXPECT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
	EXPECT_TRUE(m_received.isEmpty());
	EXPECT_TRUE(m_status.join("\n").contains("Invalid message size")) << m_status.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Connection, HostileSizes, ::testing::Values(0, 15, -1, MAX_MESSAGE_SIZE + 1, 1ll << 62),
	[](const ::testing::TestParamInfo<qint64> & i) {
		// Test names may hold only letters, digits and underscores, so the minus sign of -1 has to
		// be replaced.
		return i.param < 0 ? std::string("negativeSize") : "size" + std::to_string(i.param) + "Bytes";
	});

// Adds an open file for the client to write into. The test keeps the ownership of the file and
// closes it itself.
class Download : public Connection {
protected:
	void SetUp() override {
		Connection::SetUp();
		ASSERT_TRUE(m_dir.isValid());
		m_file.setFileName(m_dir.filePath("results.7z"));
		ASSERT_TRUE(m_file.open(QIODevice::WriteOnly));
		QObject::connect(&m_client, &RemoteSolverClientBase::downloadFailed, [this](const QString & r) { m_failure = r; });
	}
	// Declared before the file, so it is destroyed after it: the file is closed by the time the
	// directory is removed.
	QTemporaryDir	m_dir;
	QFile			m_file;
	QString			m_failure;
};

TEST_F(Download, resultsStreamIntoTheFile) {
	m_client.expectDownload(&m_file);
	QByteArray content;
	// Multiples of 7 run through all 256 byte values before they repeat, so zeros and line breaks
	// occur in the data, and a lost or doubled byte shifts the pattern.
	for (int i = 0; i < 100000; ++i)
		content.append(static_cast<char>(i * 7));
	const QByteArray message = reply(MT_JobResults, content);
	// Seven bytes end inside the size field, so the client cannot even know the length yet.
	sendAndWaitUntilRead(message.left(7));
	send(message.mid(7));
	ASSERT_TRUE(waitForMessages(1));
	// Closing writes out what the file object still buffers; the second file object would miss it
	// otherwise.
	m_file.close();
	QFile f(m_file.fileName());
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), content);
	// only the header is held in memory
	EXPECT_EQ(m_client.m_message.data.size(), 16);
	EXPECT_TRUE(m_failure.isEmpty());
}

TEST_F(Download, silenceEndsTheDownload) {
	m_client.setDownloadIdleTimeout(300);
	m_client.expectDownload(&m_file);
	// 1016 bytes are announced but only 10 of the content follow. The connection stays open and
	// silent, so only the idle timeout of 300 ms can end the download.
	send(header(16 + 1000, MT_JobResults) + QByteArray(10, 'x'));
	EXPECT_TRUE(QTest::qWaitFor([this]() { return !m_failure.isEmpty(); }, 5000));
	EXPECT_TRUE(m_failure.startsWith("No data received")) << m_failure.toStdString();
	EXPECT_EQ(m_client.m_tcpSocket->state(), QAbstractSocket::UnconnectedState);
	// A download that was cut off must not be dispatched as a message.
	EXPECT_TRUE(m_received.isEmpty());
}

TEST_F(Download, cancelEndsTheDownload) {
	m_client.expectDownload(&m_file);
	// The download has to be under way, with its header read, before it is cancelled.
	sendAndWaitUntilRead(header(16 + 1000, MT_JobResults) + QByteArray(10, 'x'));
	m_client.cancelDownload();
	// Checked without a wait: the cancellation reports the failure and drops the connection before
	// it returns.
	EXPECT_EQ(m_failure, "Download cancelled.");
	EXPECT_EQ(m_client.m_tcpSocket->state(), QAbstractSocket::UnconnectedState);
}

// Results without a preceding expectDownload have no file to go to. The client closes the
// connection instead of dispatching them.
TEST_F(Connection, unexpectedResultsAreRefused) {
	m_client.expectReply(false);
	send(reply(MT_JobResults, "data"));
	EXPECT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
	EXPECT_TRUE(m_received.isEmpty());
}

} // namespace

namespace {

/*! Records the notifications; sets the abort flag at a chosen one. */
struct Recorder : public RSC::RemoteSolverClientCommands::ProgressNotification {
	void notify(qint64 sent, qint64 total) override {
		calls.push_back({ sent, total });
		// The current call is already counted, so abortAt = 2 sets the flag during the second
		// notification; -1 never does.
		if (abortAt >= 0 && static_cast<int>(calls.size()) == abortAt && abort != nullptr)
			*abort = true;
	}
	std::vector<std::pair<qint64, qint64> >	calls;
	int		abortAt = -1;
	bool *	abort = nullptr;
};

class SendJob : public Connection, public ::testing::WithParamInterface<int> {};

// The sizes are an empty package, exactly one chunk, and one byte more than a chunk.
TEST_P(SendJob, packageGoesOutInChunksAfterTheAnnouncingHeader) {
	const int size = GetParam();
	QTemporaryDir dir;
	const QString package = dir.filePath(".Wall.v6pp");
	QFile f(package);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	QByteArray content;
	// 251 does not divide the chunk size of 64000, so chunks that are swapped or sent twice change
	// the content.
	for (int i = 0; i < size; ++i)
		content.append(static_cast<char>(i % 251));
	f.write(content);
	f.close();
	Recorder rec;
	// Starts as true, as if left over from a cancelled submission: the sender has to clear it
	// before the first chunk.
	bool aborted = true;
	ASSERT_TRUE(RSC::RemoteSolverClientCommands::sendJob(m_client.m_tcpSocket, package, 0, "Wall.v6p", "-x", "VS", &aborted, &rec));
	EXPECT_FALSE(aborted);
	const QByteArray text = ".Wall.v6pp\nVS\nWall.v6p\n-x\n0";
	// Header, length field and the 27 bytes of text come before the package, so a package of 64001
	// bytes makes 64052. The size in the header covers the package as well.
	const int total = 16 + 8 + text.size() + size;
	const QByteArray got = serverReads(total);
	ASSERT_EQ(got.size(), total);
	EXPECT_EQ(got.left(16), header(total, RSC::MT_SubmitJob));
	EXPECT_EQ(got.mid(24, text.size()), text);
	EXPECT_EQ(got.mid(24 + text.size()), content);
	// the notifications: 0 first, then one per chunk of 64000 bytes
	std::vector<std::pair<qint64, qint64> > expected = { { 0, size } };
	// For 64001 bytes this expects 0, 64000 and 64001; an empty package gets the first
	// notification only.
	for (qint64 sent = 0; sent < size;) {
		sent = std::min<qint64>(sent + 64000, size);
		expected.push_back({ sent, size });
	}
	EXPECT_EQ(rec.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Connection, SendJob, ::testing::Values(0, 64000, 64001),
	[](const ::testing::TestParamInfo<int> & i) { return "package" + std::to_string(i.param) + "Bytes"; });

TEST_F(Connection, abortedSendingDisconnects) {
	QTemporaryDir dir;
	const QString package = dir.filePath("p.v6pp");
	QFile f(package);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(QByteArray(200000, 'p'));
	f.close();
	bool aborted = false;
	Recorder rec;
	rec.abort = &aborted;
	// The first notification reports 0 bytes and the second 64000, so the flag is set after one of
	// the four chunks. Exactly two notifications then show that no further chunk went out.
	rec.abortAt = 2;
	EXPECT_FALSE(RSC::RemoteSolverClientCommands::sendJob(m_client.m_tcpSocket, package, 1, "p.v6p", "", "VS", &aborted, &rec));
	EXPECT_EQ(RSC::RemoteSolverClientCommands::lastErrorMessage, "User aborted sending.");
	EXPECT_EQ(rec.calls.size(), 2u);
	// The header announced the whole package, so the connection cannot be used for another message
	// after a part of it. The socket may still be closing here, hence the check for "not
	// connected".
	EXPECT_NE(m_client.m_tcpSocket->state(), QAbstractSocket::ConnectedState);
	EXPECT_FALSE(RSC::RemoteSolverClientCommands::sendJob(m_client.m_tcpSocket, dir.filePath("none"), 1, "p.v6p", "", "VS", nullptr, nullptr));
}

// The socket is connected here, so the failure can only come from the file, and the message has to
// give its path.
TEST_F(Connection, missingPackageIsNamed) {
	EXPECT_FALSE(RSC::RemoteSolverClientCommands::sendJob(m_client.m_tcpSocket, "/nowhere/p.v6pp", 0, "p.v6p", "", "VS", nullptr, nullptr));
	EXPECT_EQ(RSC::RemoteSolverClientCommands::lastErrorMessage, "File '/nowhere/p.v6pp' not found or cannot be accessed.");
}

} // namespace
