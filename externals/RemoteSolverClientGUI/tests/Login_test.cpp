/*	The login widget against a fake server on the loopback interface: settings defaults and
	history, the login message with the password's digest, no password in the settings, and
	nothing connecting before Login. The logged-in widget is saved as "remote-solver-login.png"
	under scripts/gui-screenshots.sh.
*/
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientBase.h>
#include <RSC_RemoteSolverClientCommands.h>

namespace {

// Drives a login widget and its client against a QTcpServer in the same process, with the test
// reading the client's bytes and writing the server's replies by hand. Settings are cleared before
// each test; fill() types the data, a key or click starts the login, and accept() hands over the
// server's end of the socket. The test and its server share one thread, so messages move only
// while a qWaitFor runs the event loop.
const char * const ORG = "KOR";
const char * const APP = "Remote solver login test";

// The members are destroyed in reverse order: the widget goes before the client it was given, and
// the client before the server it connects to.
class Login : public ::testing::Test {
protected:
	void SetUp() override {
		// Cleared before readSettings(), so that entries left by an aborted run cannot replace the
		// defaults or lengthen the address history.
		QSettings(ORG, APP).clear();
		ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
		m_client.setShowMessageBoxes(false);
		m_widget.setClientBase(&m_client);
		m_widget.readSettings(ORG, APP);
	}
	void TearDown() override { QSettings(ORG, APP).clear(); }
	void fill(const QString & address) {
		m_widget.m_comboBoxServerIP->setCurrentText(address);
		m_widget.m_lineEditServerPort->setText(QString::number(m_server.serverPort()));
		m_widget.m_lineEditUser->setText("anna");
		m_widget.m_lineEditPassword->setText("abc");
	}
	// Gives nullptr when no client connects within five seconds, so callers assert on it before
	// use. The socket belongs to m_server, which deletes it.
	QTcpSocket * accept() {
		if (!QTest::qWaitFor([this]() { return m_server.hasPendingConnections(); }, 5000))
			return nullptr;
		return m_server.nextPendingConnection();
	}

	QTcpServer				m_server;
	RSC::RemoteSolverClientBase	m_client;
	RSC::LoginWidget		m_widget;
};

TEST_F(Login, firstStartShowsDefaultsAndConnectsNothing) {
	EXPECT_EQ(m_widget.m_comboBoxServerIP->currentText(), "localhost");
	EXPECT_EQ(m_widget.m_lineEditServerPort->text(), "10000");
	EXPECT_TRUE(m_widget.m_lineEditUser->text().isEmpty());
	EXPECT_EQ(m_widget.m_lineEditPassword->echoMode(), QLineEdit::Password);
	EXPECT_TRUE(m_widget.m_labelSecurity->text().contains("not encrypted"));
	// no connection was asked for: the socket neither looks up a host nor connects
	EXPECT_FALSE(m_server.hasPendingConnections());
	// This check covers any address: the port shown is 10000, while m_server listens on one the
	// system chose, so its empty queue alone would say little.
	EXPECT_EQ(m_client.m_tcpSocket->state(), QAbstractSocket::UnconnectedState);
}

TEST_F(Login, returnInThePasswordLogsInWithTheDigestAndStoresNoPassword) {
	// The blanks around the address are there to be trimmed: the settings below must hold it
	// without them, newest first, with the default behind it.
	fill("  127.0.0.1 ");
	QTest::keyClick(m_widget.m_lineEditPassword, Qt::Key_Return);
	QTcpSocket * peer = accept();
	ASSERT_NE(peer, nullptr);
	// 53 bytes are the 16-byte header, "anna" with its line feed (5) and the 32 hexadecimal digits
	// of the digest. The wait is for the whole message, as TCP may deliver it in pieces.
	ASSERT_TRUE(QTest::qWaitFor([&]() { return peer->bytesAvailable() >= 53; }, 5000));
	// MD5 of "abc" (RFC 1321)
	EXPECT_EQ(peer->readAll().mid(16), QByteArray("anna\n900150983cd24fb0d6963f7d28e17f72"));

	QSettings s(ORG, APP);
	s.beginGroup("RemoteSolverServerLoginData");
	EXPECT_EQ(s.value("IPAddresses").toStringList(), QStringList({ "127.0.0.1", "localhost" }));
	EXPECT_EQ(s.value("Port").toUInt(), m_server.serverPort());
	EXPECT_EQ(s.value("UserName").toString(), "anna");
	for (const QString & key : s.allKeys())
		EXPECT_FALSE(s.value(key).toString().contains("abc")) << key.toStdString();
	// The address list, the port and the user name are the three; any further key, such as one for
	// the password, fails here.
	EXPECT_EQ(s.allKeys().size(), 3);

	// a second login while connected sends nothing
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { m_widget.m_pushButtonLogin->click(); }, QMessageBox::Ok);
	EXPECT_EQ(text, "Already connected, logout first.");
	// the address is not stored twice
	QSettings again(ORG, APP);
	EXPECT_EQ(again.value("RemoteSolverServerLoginData/IPAddresses").toStringList(), QStringList({ "127.0.0.1", "localhost" }));
}

TEST_F(Login, successEnablesLogoutAndLogoutFreesTheNextLogin) {
	fill("127.0.0.1");
	m_widget.m_pushButtonLogin->click();
	QTcpSocket * peer = accept();
	ASSERT_NE(peer, nullptr);
	ASSERT_TRUE(QTest::qWaitFor([&]() { return peer->bytesAvailable() >= 53; }, 5000));
	// Empties the buffer, so that the wait for 16 bytes below counts the solver list request and
	// not the login. The request is read off in the same way before the logout.
	peer->readAll();
	QByteArray ok;
	RSC::RemoteSolverClientCommands::createCommandMessage(RSC::MT_LoginSuccessful, ok);
	peer->write(ok);
	// the solver list is requested at once, then the client is ready
	ASSERT_TRUE(QTest::qWaitFor([&]() { return m_widget.m_plainTextEditStatus->toPlainText().contains("Login successful"); }, 5000));
	ASSERT_TRUE(QTest::qWaitFor([&]() { return peer->bytesAvailable() >= 16; }, 5000));
	peer->read(16);
	QByteArray list;
	// 24 is the size of the whole message: 16 bytes of header and a 64-bit entry count, whose
	// eight zero bytes mean an empty list.
	RSC::RemoteSolverClientCommands::createMessageHeader(24, RSC::MT_SolverList, list);
	list.append(QByteArray(8, '\0'));
	peer->write(list);
	ASSERT_TRUE(QTest::qWaitFor([&]() { return m_widget.m_pushButtonLogout->isEnabled(); }, 5000));
	EXPECT_FALSE(m_widget.m_pushButtonLogin->isEnabled());

	// logged in, as the picture shows it: the server and user typed, the password hidden, the
	// status lines of the login, the note on the unencrypted connection, no text cut
	m_widget.resize(600, 320);
	m_widget.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_widget));
	EXPECT_EQ(m_widget.m_comboBoxServerIP->currentText(), "127.0.0.1");
	EXPECT_EQ(m_widget.m_lineEditServerPort->text(), QString::number(m_server.serverPort()));
	EXPECT_EQ(m_widget.m_lineEditUser->text(), "anna");
	EXPECT_EQ(m_widget.m_lineEditPassword->echoMode(), QLineEdit::Password);
	EXPECT_EQ(m_widget.m_lineEditPassword->displayText().size(), 3);
	EXPECT_NE(m_widget.m_lineEditPassword->displayText(), "abc");
	const QStringList status = m_widget.m_plainTextEditStatus->toPlainText().split('\n');
	EXPECT_TRUE(status.contains("Login successful")) << status.join('|').toStdString();
	EXPECT_TRUE(status.contains("Requesting solver list...")) << status.join('|').toStdString();
	// indexOf() gives -1 for a missing line, which would pass as smaller; the two checks above
	// rule that out.
	EXPECT_LT(status.indexOf("Login successful"), status.indexOf("Requesting solver list..."));
	EXPECT_TRUE(m_widget.m_labelSecurity->isVisible());
	for (QWidget * w : std::initializer_list<QWidget *>{ m_widget.m_comboBoxServerIP, m_widget.m_lineEditServerPort, m_widget.m_lineEditUser,
														 m_widget.m_lineEditPassword, m_widget.m_pushButtonLogin, m_widget.m_pushButtonLogout,
														 m_widget.m_plainTextEditStatus })
		EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&m_widget);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	VallornGuiTest::screenshot(&m_widget, "remote-solver-login");

	// Logout takes a round trip: the client sends a 16-byte command and the test answers with
	// MT_LoggedOut. The test does not close its end, so the client must drop the connection
	// itself.
	m_widget.m_pushButtonLogout->click();
	ASSERT_TRUE(QTest::qWaitFor([&]() { return peer->bytesAvailable() >= 16; }, 5000));
	QByteArray out;
	RSC::RemoteSolverClientCommands::createCommandMessage(RSC::MT_LoggedOut, out);
	peer->write(out);
	EXPECT_TRUE(QTest::qWaitFor([&]() { return m_client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
	EXPECT_TRUE(m_widget.m_pushButtonLogin->isEnabled());
}

TEST_F(Login, statusShowsTheLastTenNonBlankLines) {
	for (int i = 1; i <= 14; ++i)
		m_widget.onAddStatusMessage(i == 12 ? QString("   ") : QString("line %1").arg(i));
	const QStringList lines = m_widget.m_plainTextEditStatus->toPlainText().split('\n');
	EXPECT_EQ(lines, QStringList({ "line 4", "line 5", "line 6", "line 7", "line 8", "line 9", "line 10", "line 11", "line 13", "line 14" }));
}

} // namespace
