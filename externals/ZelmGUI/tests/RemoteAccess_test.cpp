/*	The climate station server client, against a fake network manager and a loopback
	server that does not speak TLS. No test uses an outside address.
*/
#include <QApplication>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_ClimateRemoteAccess.h"

using namespace ZELMGUI;
using ZelmGUITest::FakeServer;

namespace {

// Checks which URLs ClimateRemoteAccess sends out and whether a request ends in finished or in
// failed. A Client joins the object under test to a spy on each of the two signals, while
// FakeServer holds canned answers by URL path and records requests and replies. A test sets up the
// answers, calls get and lets events run until a signal has come. The last test works with a real
// network manager instead, installed through a static factory that has to be taken back
// afterwards.
const char * const BASE = "https://climate.invalid/base";

// The order of the members matters: access is constructed before the spies that connect to it and
// destroyed after them. The spies are in place before a test can call get, so a signal sent from
// inside get is counted too.
struct Client {
	explicit Client(const QString & base = BASE) : finished(&access, &ClimateRemoteAccess::finished),
		failed(&access, &ClimateRemoteAccess::failed) { access.setBaseURL(base); }
	/*! Waits until one of the signals came (or the time is over). */
	void wait(int ms = 30000) {
		// The counts run from the construction of the Client, so this waits for the first signal
		// only. After one has come the condition stays true, and a test with a second request has
		// to wait on a count of its own.
		EXPECT_TRUE(VallornGuiTest::waitFor([this]() { return finished.count() + failed.count() > 0; }, ms));
	}
	ClimateRemoteAccess	access;
	QSignalSpy			finished;
	QSignalSpy			failed;
};

TEST(RemoteAccess, noServerConfiguredSendsNothing) {
	FakeServer server;
	for (const char * address : {"", "not a url at all", "https://", "/relative/path"}) {
		Client c(address);
		EXPECT_EQ(c.access.baseURL(), "") << address;
		c.access.get("/complete_climate.json");
		// No events are processed between get and this check, so this failure is reported from
		// within get itself.
		ASSERT_EQ(c.failed.count(), 1) << address;
		EXPECT_EQ(c.failed.at(0).at(0).toString(), "No climate data server is configured.");
	}
	EXPECT_TRUE(server.m_requested.isEmpty());
}

TEST(RemoteAccess, everyRequestUsesHttpsOnTheConfiguredHost) {
	FakeServer server;
	// The base differs from the expected URLs in two ways: its scheme is http, which must become
	// https while port 8443 is kept, and its trailing slash must not be doubled when a path is
	// appended.
	Client c("http://climate.invalid:8443/base/");
	c.access.get("complete_climate.json");
	c.access.get("/complete_climate.json");
	// hostile file names stay in the path
	c.access.get("/climate/x?y=1#z");
	c.access.get("/climate/@evil.invalid/x.c6b");
	c.access.get("/climate/../../etc/passwd");
	// An assertion that ends the test, because the checks below index into the list.
	ASSERT_EQ(server.m_requested.size(), 5);
	for (const QUrl & url : server.m_requested) {
		EXPECT_EQ(url.scheme(), "https");
		EXPECT_EQ(url.host(), "climate.invalid");
		EXPECT_EQ(url.port(), 8443);
		EXPECT_TRUE(url.query().isEmpty());
		EXPECT_TRUE(url.fragment().isEmpty());
	}
	EXPECT_EQ(server.m_requested[0], server.m_requested[1]);
	EXPECT_EQ(server.m_requested[0].path(), "/base/complete_climate.json");
	// Were '?' and '#' taken as delimiters, the path would end at "x", with "y=1" as query and "z"
	// as fragment. Decoding the path shows that they were kept as characters of the file name.
	EXPECT_EQ(server.m_requested[2].path(QUrl::FullyDecoded), "/base/climate/x?y=1#z");
	EXPECT_EQ(server.m_requested[3].path(QUrl::FullyDecoded), "/base/climate/@evil.invalid/x.c6b");
}

TEST(RemoteAccess, bodyOfAnAnswer) {
	FakeServer server;
	server.answer("/base/complete_climate.json", "[{\"name\":\"a\"}]");
	Client c;
	c.access.get("/complete_climate.json");
	EXPECT_TRUE(c.finished.isEmpty()); // never inside get
	c.wait();
	ASSERT_EQ(c.finished.count(), 1);
	EXPECT_EQ(c.finished.at(0).at(0).toByteArray(), QByteArray("[{\"name\":\"a\"}]"));
	EXPECT_TRUE(c.failed.isEmpty());
	EXPECT_FALSE(c.access.isRunning());
}

struct FailureCase {
	// GoogleTest finds this function by argument-dependent lookup and prints the case by its name
	// instead of dumping the bytes of the struct.
	friend void PrintTo(const FailureCase & c, std::ostream * os) { *os << c.name; }
	const char *				name;
	int							status;
	QNetworkReply::NetworkError	error;
	const char *				errorText;
	const char *				expected;
};

class RemoteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RemoteFailure, endsInFailed) {
	FakeServer server;
	ZelmGUITest::CannedAnswer a;
	// A body comes with the failure so that the test can tell that it is not handed out through
	// finished.
	a.m_body = "partial";
	a.m_status = GetParam().status;
	a.m_error = GetParam().error;
	a.m_errorText = GetParam().errorText;
	server.m_answers["/base/x"] = a;
	Client c;
	c.access.get("x");
	c.wait();
	EXPECT_TRUE(c.finished.isEmpty());
	ASSERT_EQ(c.failed.count(), 1);
	EXPECT_EQ(c.failed.at(0).at(0).toString(), GetParam().expected);
}

// The first two cases carry NoError, so the HTTP status alone has to lead to failed; the third has
// status 0 and fails by its network error. The last argument names the tests after the cases, as
// in Table/RemoteFailure.endsInFailed/NotFound, so the names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RemoteFailure, ::testing::Values(
	FailureCase{"NotFound", 404, QNetworkReply::NoError, "Not Found", "Not Found"},
	FailureCase{"ServerError", 500, QNetworkReply::NoError, "Internal Server Error", "Internal Server Error"},
	FailureCase{"NetworkError", 0, QNetworkReply::HostNotFoundError, "Host climate.invalid not found",
				"Host climate.invalid not found"}),
	[](const ::testing::TestParamInfo<FailureCase> & info) { return std::string(info.param.name); });

TEST(RemoteAccess, secondGetDropsTheFirstSilently) {
	FakeServer server;
	server.answer("/base/a", "first");
	server.answer("/base/b", "second");
	Client c;
	c.access.get("a");
	c.access.get("b");
	c.wait();
	// whatever the dropped request still had queued is delivered now, and must not count
	QApplication::processEvents();
	EXPECT_FALSE(c.access.isRunning());
	ASSERT_EQ(c.finished.count(), 1);
	EXPECT_EQ(c.finished.at(0).at(0).toByteArray(), QByteArray("second"));
	EXPECT_TRUE(c.failed.isEmpty());
	ASSERT_EQ(server.m_replies.size(), 2);
	// The first reply may already be deleted, which leaves a null entry; the null test has to come
	// first because m_aborted can only be read from a living reply.
	ASSERT_TRUE(server.m_replies[0].isNull() || server.m_replies[0]->m_aborted);
}

TEST(RemoteAccess, silentServerTimesOut) {
	FakeServer server;
	ZelmGUITest::CannedAnswer silent;
	silent.m_silent = true;
	server.m_answers["/base/slow"] = silent;
	Client c;
	// Far below the 30000 ms that wait allows by default, so the client's own timeout ends the
	// request and not that of the test.
	c.access.setTimeout(200);
	c.access.get("slow");
	QApplication::processEvents();
	// under way, not failed before its time
	EXPECT_TRUE(c.access.isRunning());
	EXPECT_TRUE(c.failed.isEmpty());
	c.wait();
	ASSERT_EQ(c.failed.count(), 1);
	EXPECT_TRUE(c.failed.at(0).at(0).toString().contains("did not answer")) << c.failed.at(0).at(0).toString().toStdString();
	EXPECT_TRUE(c.finished.isEmpty());
	EXPECT_FALSE(c.access.isRunning());
}

TEST(RemoteAccess, bodyAboveTheSizeLimitIsRefused) {
	FakeServer server;
	server.answer("/base/big", QByteArray(2048, 'x'));
	// Exactly as long as the limit set below: 2048 bytes are refused, 1024 are still accepted.
	server.answer("/base/small", QByteArray(1024, 'y'));
	Client c;
	c.access.setMaximumSize(1024);
	c.access.get("big");
	c.wait();
	ASSERT_EQ(c.failed.count(), 1);
	EXPECT_TRUE(c.failed.at(0).at(0).toString().contains("exceeds the limit"));
	EXPECT_TRUE(c.finished.isEmpty());
	c.access.get("small");
	// Client::wait would not do here, as the failure of the first request already satisfies its
	// condition. The second request also shows that the client can be used again after a refusal.
	ASSERT_TRUE(VallornGuiTest::waitFor([&c]() { return c.finished.count() == 1; }));
	EXPECT_EQ(c.finished.at(0).at(0).toByteArray().size(), 1024);
}

TEST(RemoteAccess, plainTextServerFailsTheTlsHandshake) {
	if (!QSslSocket::supportsSsl())
		GTEST_SKIP() << "no TLS support";
	QTcpServer plain;
	// Without a port argument the system picks a free one, which serverPort gives below.
	ASSERT_TRUE(plain.listen(QHostAddress("127.0.0.1")));
	// Any bytes that arrive, here the start of the TLS handshake, are answered with a complete
	// plain HTTP response. A client that accepted it would report "body" through finished.
	QObject::connect(&plain, &QTcpServer::newConnection, [&plain]() {
		QTcpSocket * s = plain.nextPendingConnection();
		QObject::connect(s, &QTcpSocket::readyRead, s, [s]() {
			s->readAll();
			s->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody");
			s->flush();
		});
	});
	ClimateRemoteAccess::setNetworkManagerFactory([](QObject * parent) {
		QNetworkAccessManager * m = new QNetworkAccessManager(parent);
		// A proxy configured on the machine must not come between the client and the loopback
		// server.
		m->setProxy(QNetworkProxy::NoProxy);
		return m;
	});
	{
		Client c(QString("https://127.0.0.1:%1").arg(plain.serverPort()));
		// Shorter than the 8000 ms of the wait below, so even a stalled handshake would end in
		// failed before the test gives up.
		c.access.setTimeout(5000);
		c.access.get("/complete_climate.json");
		c.wait(8000);
		EXPECT_TRUE(c.finished.isEmpty());
		ASSERT_EQ(c.failed.count(), 1);
		EXPECT_FALSE(c.failed.at(0).at(0).toString().isEmpty());
	}
	// The factory is static and outlives this test; left in place, it would go on supplying real
	// network managers to later clients.
	ClimateRemoteAccess::setNetworkManagerFactory(nullptr);
}

} // namespace
