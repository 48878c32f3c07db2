/*	The update check reads its information from a file: address and reports the newest
	version; a missing file is an error; an empty address sends nothing. A downloaded
	installer is never started.
*/
#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <Wendle_AutoUpdater.h>

#include <VallornTestSupport.h>

namespace {

/*! Writes the text into a file of the directory; its file: address. */
QString writeInfo(const QTemporaryDir & dir, const QString & name, const QByteArray & text) {
	QFile f(dir.filePath(name));
	EXPECT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(text);
	return QUrl::fromLocalFile(f.fileName()).toString();
}

TEST(AutoUpdater, ReadsTheNewestVersionFromAFileAddress) {
	QTemporaryDir dir;
	const QString url = writeInfo(dir, QStringLiteral("changelog.txt"),
		"Change log\n\nVersion 6.2.1 (2027-01-10)\n- faster\n\nVersion 6.1.8\n- first\n");
	Wendle::AutoUpdater updater;
	QSignalSpy spy(&updater, &Wendle::AutoUpdater::updateInfoRetrieved);
	updater.checkForUpdateInfo(url, QStringLiteral("6.1.8"), false, QString());
	ASSERT_TRUE(spy.wait(5000));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.at(0).at(0).toInt(), Wendle::AutoUpdater::E_NoError);
	EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("6.2.1"));
	EXPECT_TRUE(updater.changeLogText().contains(QStringLiteral("faster")));
}

TEST(AutoUpdater, MissingFileTextWithoutVersionAndEmptyAddress) {
	QTemporaryDir dir;
	Wendle::AutoUpdater updater;
	QSignalSpy spy(&updater, &Wendle::AutoUpdater::updateInfoRetrieved);
	VallornTest::CapturingMessageHandler handler;
	updater.checkForUpdateInfo(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.txt"))).toString(),
							   QStringLiteral("6.1.8"), false, QString());
	ASSERT_TRUE(spy.wait(5000));
	EXPECT_EQ(spy.at(0).at(0).toInt(), Wendle::AutoUpdater::E_DownloadFailed);
	EXPECT_TRUE(spy.at(0).at(1).toString().isEmpty());
	EXPECT_EQ(handler.entries.size(), 1u);

	updater.checkForUpdateInfo(writeInfo(dir, QStringLiteral("news.txt"), "No news."), QStringLiteral("6.1.8"), false, QString());
	ASSERT_TRUE(spy.wait(5000));
	EXPECT_EQ(spy.at(1).at(0).toInt(), Wendle::AutoUpdater::E_NoVersion);

	// an empty address: no request, no answer
	updater.checkForUpdateInfo(QString(), QStringLiteral("6.1.8"), false, QString());
	EXPECT_FALSE(spy.wait(300));
	EXPECT_EQ(spy.count(), 2);
}

TEST(AutoUpdater, VersionComparison) {
	struct Case { const char * a; const char * b; bool newer; };
	const Case cases[] = {
		{ "6.2.0",	"6.1.8",	true },
		{ "6.1.10",	"6.1.9",	true },		// numbers, not texts
		{ "6.1.8",	"6.1.8",	false },
		{ "6.1",	"6.1.0",	false },	// missing parts count as 0
		{ "6.1.1",	"6.1",		true },
		{ "5.9.9",	"6.0.0",	false },
		{ "abc",	"6.0.0",	false },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Wendle::AutoUpdater::isNewerVersion(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.newer)
			<< c.a << " vs " << c.b;
	EXPECT_EQ(Wendle::AutoUpdater::newestVersionIn(QStringLiteral("Release 6.2 of 2027")), QStringLiteral("6.2"));
	EXPECT_TRUE(Wendle::AutoUpdater::newestVersionIn(QStringLiteral("none")).isEmpty());
}

TEST(AutoUpdater, ADownloadedInstallerIsNeverStarted) {
	QTemporaryDir dir;
	// an "installer" that would leave a mark if it ran
	const QString mark = dir.filePath(QStringLiteral("ran"));
	QFile f(dir.filePath(QStringLiteral("update")));
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
	f.close();
	f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	VallornTest::CapturingMessageHandler handler;
	EXPECT_FALSE(Wendle::AutoUpdater::installUpdateWhenAvailable(f.fileName(), QString()));
	EXPECT_FALSE(QFile::exists(mark));
	ASSERT_EQ(handler.entries.size(), 1u); // the user is told where it lies
	EXPECT_NE(handler.entries[0].text.find(f.fileName().toStdString()), std::string::npos);
	EXPECT_FALSE(Wendle::AutoUpdater::installUpdateWhenAvailable(dir.filePath(QStringLiteral("none")), QString()));
	EXPECT_EQ(handler.entries.size(), 1u);
}

} // namespace
