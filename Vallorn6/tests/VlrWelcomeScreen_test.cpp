/*	The start page: its three lists built over temporary trees, the links as a user clicks
	them, news from a loopback server, the update notice, and hostile news and comments.
*/
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <quazip.h>
#include <quazipfile.h>

#include <Wendle_Directories.h>
#include <Wendle_LanguageHandler.h>

#include <VallornGuiTestSupport.h>

#include "VlrHtmlSanitizer.h"
#include "VlrLocalHttpServer.h"
#include "VlrScreenFit.h"
#include "VlrTestFixture.h"
#include "VlrWelcomeScreen.h"

namespace {

/*! A project file with the given project information (texts written as XML-escaped). */
void writeProject(const QString & path, const QString & comment, const QString & created = QString(),
				  const QString & lastEdited = QString())
{
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	// A date left empty is omitted as an attribute, not written as an empty one; the page then
	// shows "---" for it.
	QString attrs;
	if (!created.isEmpty())
		attrs += QString(" created=\"%1\"").arg(created);
	if (!lastEdited.isEmpty())
		attrs += QString(" lastEdited=\"%1\"").arg(lastEdited);
	// Escaping keeps the XML well-formed when the comment holds markup: "<b>" is stored as
	// "&lt;b&gt;" and the XML reader gets "<b>" back. Both texts go through a single arg() call,
	// so a "%1" inside a comment would not be replaced.
	f.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VallornProject fileVersion=\"6.1.0\">\n"
					"<ProjectInfo%1><Comment>%2</Comment></ProjectInfo>\n</VallornProject>\n")
				.arg(attrs, comment.toHtmlEscaped()).toUtf8());
}

/*! A file that no project reader accepts. */
void writeGarbage(const QString & path) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	// The elements are never closed, so an XML parser fails at the end of the text. The same
	// content serves as a broken package, since it is no zip archive either.
	f.write("<VallornProject fileVersion=\"6.1.0\"><ProjectInfo><Comment>never closed");
}

/*! A thumbnail image of the width. */
void writeImage(const QString & path, int width) {
	// The height is fixed because the tests look at the width alone, which shows up in the width
	// of the table cell around the picture.
	QImage image(width, 80, QImage::Format_RGB32);
	image.fill(Qt::darkCyan);
	// QImage::save creates no folders; the target folder must exist, so callers make it first or
	// write a project into it beforehand.
	ASSERT_TRUE(image.save(path, "PNG"));
}

/*! A project package holding one project file. */
void writePackage(const QString & path, const QString & comment) {
	// Holds the loose project file only until it is packed; the directory goes away when the
	// function returns.
	QTemporaryDir dir;
	writeProject(dir.filePath("wall.v6p"), comment);
	QFile project(dir.filePath("wall.v6p"));
	ASSERT_TRUE(project.open(QIODevice::ReadOnly));
	QDir().mkpath(QFileInfo(path).absolutePath());
	QuaZip zip(path);
	ASSERT_TRUE(zip.open(QuaZip::mdCreate));
	QuaZipFile entry(&zip);
	// The project lies in a subfolder of the archive, not at its root, so a reader has to look for
	// it there.
	ASSERT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo("wall/wall.v6p")));
	entry.write(project.readAll());
	// The entry is closed before the archive. Closing the archive writes the zip directory at its
	// end, without which the package could not be opened.
	entry.close();
	zip.close();
}

// Fixture for tests that need a real, visible page. The page is built on first use, so a test can
// prepare recent projects, files and news addresses beforehand. Thumbnails and templates live in
// the user data directory, which outlasts a single test and is therefore emptied before and after
// each one.
class WelcomeScreenTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// Set before the first call of userDataDir() and cleared in TearDown after the last, so
		// that set-up, test and clean-up work under the same application name.
		Wendle::Directories::appname = "Vallorn6";
		ASSERT_TRUE(m_tmp.isValid());
		m_settings->m_recentProjects.clear();
		QDir(Wendle::Directories::userDataDir()).removeRecursively();
	}
	void TearDown() override {
		// The page goes first, while the settings and the files it was built from are still there;
		// the base class cleans up last.
		m_page.reset();
		QDir(Wendle::Directories::userDataDir()).removeRecursively();
		Wendle::Directories::appname.clear();
		VlrProgramFixture::TearDown();
	}
	/*! The page, shown, its examples read from the temporary tree. */
	VlrWelcomeScreen & page() {
		// Settings the page reads while it is built must be in place before the first call,
		// because updateWelcomePage() runs here. The examples directory is set ahead of that call
		// for the same reason. Later calls return the same page without a rebuild, so a test that
		// changes settings afterwards has to call updateWelcomePage() itself.
		if (!m_page) {
			m_page.reset(new VlrWelcomeScreen);
			m_page->m_examplesDirectory = m_tmp.filePath("examples");
			m_page->resize(1100, 700);
			m_page->show();
			m_page->updateWelcomePage();
		}
		return *m_page;
	}
	/*! The text the user sees in the page. */
	QString shownText() { return page().textBrowser()->toPlainText(); }
	/*! Clicks the link whose text is shown; false when the text is not on the page. */
	bool clickLinkText(const QString & text, bool wholeWord = false) {
		QTextBrowser * browser = page().textBrowser();
		// Takes the first match from the start of the document. Whole words matter for short
		// texts: a plain search for "open" would stop at "opened" in the heading "Recently opened
		// projects".
		QTextCursor c = browser->document()->find(text, 0, wholeWord ? QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords
																	: QTextDocument::FindCaseSensitively);
		if (c.isNull())
			return false;
		// Moves one character into the match and drops the selection, so the click lands inside
		// the link and not on its left edge.
		c.setPosition(c.selectionStart() + 1);
		browser->ensureCursorVisible();
		browser->setTextCursor(c);
		// Scrolls to the cursor just set. This has to come before cursorRect(), which gives
		// viewport coordinates: taken earlier, the rectangle would be out of date after scrolling
		// and the click would miss.
		browser->ensureCursorVisible();
		const QRect r = browser->cursorRect(c);
		QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		// Runs what the click has queued before the caller looks at signals or at the rebuilt
		// page.
		QApplication::processEvents();
		// True says that the text was found and clicked, not that it was a link. Tests use this to
		// click texts whose address was taken away and then check that nothing happened.
		return true;
	}
	/*! Clicks the first picture of the page; false when there is none. */
	bool clickImage() {
		QTextBrowser * browser = page().textBrowser();
		// A picture is a character with an image format in the document, so the search walks the
		// fragments of each block until it meets one.
		for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
			for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
				if (!it.fragment().charFormat().isImageFormat())
					continue;
				QTextCursor c(browser->document());
				c.setPosition(it.fragment().position());
				const QRect r = browser->cursorRect(c);
				// The cursor stands at the left edge of the picture, hence the 20 pixels to the
				// right. Nothing is scrolled here, so the picture has to be in the visible part of
				// the page.
				QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.x() + 20, r.center().y()));
				QApplication::processEvents();
				return true;
			}
		return false;
	}
	// Wrapped in a void function because ASSERT_TRUE can only be used in one. On a missing link it
	// ends this function alone, and the test goes on with the failure recorded.
	void showList(const char * linkText) { ASSERT_TRUE(clickLinkText(linkText)); }

	QTemporaryDir						m_tmp;
	std::unique_ptr<VlrWelcomeScreen>	m_page;
};


TEST_F(WelcomeScreenTest, buttonsEmitTheirSignals) {
	QSignalSpy newSpy(&page(), &VlrWelcomeScreen::newProjectClicked);
	QSignalSpy openSpy(&page(), &VlrWelcomeScreen::openProjectClicked);
	QSignalSpy importSpy(&page(), &VlrWelcomeScreen::importV5ProjectClicked);
	EXPECT_EQ(page().toolButtonNewProject->text(), "Create project...");
	EXPECT_EQ(page().toolButtonImportProject->text(), "Import Vallorn 5 project...");
	EXPECT_FALSE(page().toolButtonOpenProject->icon().isNull());
	// Real mouse events instead of calls of click(), so that the button has to be able to receive
	// them.
	QTest::mouseClick(page().toolButtonNewProject, Qt::LeftButton);
	QTest::mouseClick(page().toolButtonOpenProject, Qt::LeftButton);
	QTest::mouseClick(page().toolButtonImportProject, Qt::LeftButton);
	EXPECT_EQ(newSpy.count(), 1);
	EXPECT_EQ(openSpy.count(), 1);
	EXPECT_EQ(importSpy.count(), 1);
}


TEST_F(WelcomeScreenTest, recentListShowsInformationMissingAndUnreadableProjects) {
	const QString good = m_tmp.filePath("projects/good wall.v6p");
	const QString bad = m_tmp.filePath("projects/broken.v6p");
	const QString gone = m_tmp.filePath("projects/gone.v6p");
	const QString plain = m_tmp.filePath("projects/plain.v6p");
	writeProject(good, "Wall with <b>insulation</b> & plaster", "2026-01-02 10:00", "2026-02-03 11:00");
	writeGarbage(bad);
	writeProject(plain, "no dates");
	// One entry for each state: readable with dates, unreadable, missing, and readable without
	// dates. The list is set before the first page() call, which then builds the page from it.
	m_settings->m_recentProjects = QStringList{ good, bad, gone, plain };

	const QString text = shownText();
	EXPECT_TRUE(text.contains("Recently opened projects"));
	EXPECT_TRUE(text.contains("Created: 2026-01-02 10:00, Last modified: 2026-02-03 11:00"));
	// The plain text of the view has lost the bold tags, while the ampersand is back to a single
	// character.
	EXPECT_TRUE(text.contains("Wall with insulation & plaster")) << text.toStdString();
	EXPECT_TRUE(text.contains("Project not readable Remove broken.v6p"));
	EXPECT_TRUE(text.contains("Project not accessible Remove gone.v6p"));
	// the entry after the unreadable one is there too
	EXPECT_TRUE(text.contains("Created: ---, Last modified: ---"));
	EXPECT_TRUE(text.contains(plain));
	// no thumbnails: cells of the thumbnail size plus 8
	EXPECT_EQ(page().pageHtml().count("<th width=\"158\" rowspan=\"3\">&nbsp;</th>"), 4);
}


TEST_F(WelcomeScreenTest, recentThumbnailIsTheProjectLink) {
	const QString file = m_tmp.filePath("wall.v6p");
	writeProject(file, "with picture");
	QDir().mkpath(Wendle::Directories::userDataDir() + "/thumbs");
	// The thumbnail of a recent project is found by the file name of the project plus ".png", here
	// "wall.v6p.png", in the "thumbs" folder.
	writeImage(Wendle::Directories::userDataDir() + "/thumbs/wall.v6p.png", 150);
	m_settings->m_recentProjects = QStringList{ file };
	const QString html = page().pageHtml();
	// The comparison stops at the "#" that follows the path; what the page appends there is left
	// open.
	EXPECT_TRUE(html.contains("<th width=\"158\" rowspan=\"3\"><a href=\"v6project:" + file + "#")) << html.toStdString();
	EXPECT_TRUE(html.contains("\"><img src=\"" + Wendle::Directories::userDataDir() + "/thumbs/wall.v6p.png\"></a>&nbsp;</th>"));
	// a click on the picture opens the project like its text link
	QSignalSpy spy(&page(), &VlrWelcomeScreen::openProject);
	ASSERT_TRUE(clickImage());
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().front().toString(), file);
}


TEST_F(WelcomeScreenTest, clickingAProjectLinkOpensItsFile) {
	// blanks, "#", "&" and "%" in a path must arrive as they are
	const QString file = m_tmp.filePath("my projects/wall #2 & 100%.v6p");
	writeProject(file, "comment");
	m_settings->m_recentProjects = QStringList{ file };
	QSignalSpy spy(&page(), &VlrWelcomeScreen::openProject);
	// The link text is the full path, so the path serves both to find the link and to check what
	// arrives.
	ASSERT_TRUE(clickLinkText(file));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().front().toString(), file);
}


TEST_F(WelcomeScreenTest, removeLinkTakesTheEntryOffTheList) {
	const QString a = m_tmp.filePath("a.v6p");
	const QString b = m_tmp.filePath("b.v6p");
	// Neither file is written, so both entries are shown as not accessible and carry a Remove
	// link.
	m_settings->m_recentProjects = QStringList{ a, b };
	QSignalSpy spy(&page(), &VlrWelcomeScreen::updateRecentList);
	ASSERT_TRUE(clickLinkText("Remove b.v6p"));
	EXPECT_EQ(m_settings->m_recentProjects, QStringList{ a });
	EXPECT_EQ(spy.count(), 1);
	EXPECT_FALSE(shownText().contains("b.v6p"));

	// a link built for an index that is gone by now removes nothing, but rebuilds and tells
	m_settings->m_recentProjects = QStringList{ a, b };
	page().updateWelcomePage();
	// Shortens the list without a rebuild: the page still shows the link for the second entry
	// while the list has only one left.
	m_settings->m_recentProjects = QStringList{ a };
	ASSERT_TRUE(clickLinkText("Remove b.v6p"));
	EXPECT_EQ(m_settings->m_recentProjects, QStringList{ a });
	// The spy counts over the whole test: one signal from the first click and one from the
	// outdated link.
	EXPECT_EQ(spy.count(), 2);
	EXPECT_FALSE(shownText().contains("b.v6p"));
}


TEST_F(WelcomeScreenTest, examplesListWithThumbnailWidths) {
	const QString withImage = m_tmp.filePath("examples/Wall1D/Wall1D.v6p");
	const QString without = m_tmp.filePath("examples/Roof/Roof.v6p");
	writeProject(withImage, "Insulated brick wall");
	// The picture of an example lies beside its project file, as "Wall1D.v6p.png", unlike those of
	// recent projects in the user data directory.
	writeImage(withImage + ".png", 120);
	writeProject(without, "Flat roof");
	writeProject(m_tmp.filePath("examples/Roof/Roof.V6P"), "capital suffix: not listed");
	writeGarbage(m_tmp.filePath("examples/Zed/broken.v6p"));
	showList("Examples/Validation cases");
	EXPECT_EQ(page().currentList(), VlrWelcomeScreen::LK_Examples);

	const QString text = shownText();
	// The title is made of the folder name and the file name.
	EXPECT_TRUE(text.contains("Wall1D - Wall1D.v6p"));
	EXPECT_TRUE(text.contains("Roof - Roof.v6p"));
	EXPECT_TRUE(text.contains("Insulated brick wall"));
	EXPECT_FALSE(text.contains("capital suffix"));
	EXPECT_TRUE(text.contains("Zed - broken.v6p"));
	EXPECT_TRUE(text.contains("Project not readable"));
	// scan order: depth-first, names in order
	EXPECT_LT(text.indexOf("Roof - Roof.v6p"), text.indexOf("Wall1D - Wall1D.v6p"));
	EXPECT_LT(text.indexOf("Wall1D - Wall1D.v6p"), text.indexOf("Zed - broken.v6p"));

	const QString html = page().pageHtml();
	// The cell follows the width of the picture: 120 pixels give 130. The example without a
	// picture keeps the 158 of an empty cell.
	EXPECT_TRUE(html.contains("<th width=\"130\" rowspan=\"3\"><a href=\"v6example:" + withImage + "#"));
	EXPECT_TRUE(html.contains("<th width=\"158\" rowspan=\"3\">&nbsp;</th>"));
	EXPECT_TRUE(html.contains("<a href=\"v6example:" + without + "#"));

	QSignalSpy spy(&page(), &VlrWelcomeScreen::openExample);
	ASSERT_TRUE(clickLinkText(without));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().front().toString(), without);
}


TEST_F(WelcomeScreenTest, templatesListReadsTheCommentInsideThePackage) {
	const QString dir = Wendle::Directories::userDataDir() + "/DB_templates";
	// Two dots in the name, to check what is used as the title: "wall.template.v6pp" is to appear
	// as "wall".
	writePackage(dir + "/wall.template.v6pp", "Template of an insulated wall");
	writeGarbage(dir + "/broken.v6pp");
	showList("Project templates");
	const QString text = shownText();
	EXPECT_TRUE(text.contains("Project templates"));
	EXPECT_TRUE(text.contains("Template of an insulated wall")) << text.toStdString();
	// The title has to be followed by a line end or a blank. A plain search for "broken" would
	// already be met by "broken.v6pp" in the path.
	EXPECT_TRUE(text.contains("broken\n") || text.contains("broken "));
	EXPECT_TRUE(text.contains("Project not readable"));
	// the base name up to the first dot
	EXPECT_TRUE(page().pageHtml().contains("<th align=\"left\">wall</th>"));

	QSignalSpy spy(&page(), &VlrWelcomeScreen::openTemplate);
	ASSERT_TRUE(clickLinkText(dir + "/wall.template.v6pp")) << text.toStdString();
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().front().toString(), dir + "/wall.template.v6pp");

	// Goes back by way of the page's own link, so switching is checked in both directions.
	showList("Recently opened projects");
	EXPECT_EQ(page().currentList(), VlrWelcomeScreen::LK_RecentProjects);
}


TEST_F(WelcomeScreenTest, linksThePageDidNotBuildDoNothing) {
	const QString a = m_tmp.filePath("a.v6p");
	m_settings->m_recentProjects = QStringList{ a };
	QList<QUrl> opened;
	// Replaces the opener with one that records the address, so no browser starts during the test.
	// It is installed before any link is clicked.
	m_settings->m_urlOpener = [&opened](const QUrl & u) { opened.append(u); return true; };
	QSignalSpy projects(&page(), &VlrWelcomeScreen::openProject);
	QSignalSpy updates(&page(), &VlrWelcomeScreen::softwareUpdateRequested);
	QSignalSpy recent(&page(), &VlrWelcomeScreen::updateRecentList);
	// Calls the slot directly, since none of these links is on the page. The project and example
	// links that the page writes itself continue with "#" and more after the path, as other tests
	// show; the ones here do not.
	for (const char * link : { "v6project:/etc/passwd", "v6example:/tmp/x.v6p", "v6remove:0", "update:", "page:demoFiles",
							   "file:///etc/passwd", "javascript:alert(1)" })
		page().onAnchorClicked(QUrl(link));
	EXPECT_EQ(projects.count(), 0);
	EXPECT_EQ(updates.count(), 0);
	EXPECT_EQ(recent.count(), 0);
	EXPECT_EQ(m_settings->m_recentProjects, QStringList{ a });
	EXPECT_EQ(page().currentList(), VlrWelcomeScreen::LK_RecentProjects);
	// The file and javascript addresses must not be handed on to the opener either.
	EXPECT_TRUE(opened.isEmpty());

	// A web address needs no link built by the page: it goes to the opener unchanged.
	page().onAnchorClicked(QUrl("https://vallorn.invalid/news"));
	ASSERT_EQ(opened.size(), 1);
	EXPECT_EQ(opened.front().toString(), "https://vallorn.invalid/news");
}


TEST_F(WelcomeScreenTest, hostileCommentIsShownAsHarmlessText) {
	const QString a = m_tmp.filePath("a.v6p");
	// The comment mixes four things: a link in the page's own scheme, a script, a text in the form
	// of a page placeholder, and harmless formatting, which is the only markup expected to
	// survive.
	writeProject(a, "Look <a href=\"v6remove:0\">here</a><script>steal()</script> ${SIDE_BAR} <i>fine</i>");
	m_settings->m_recentProjects = QStringList{ a };
	const QString html = page().pageHtml();
	EXPECT_FALSE(html.contains("<script"));
	EXPECT_FALSE(html.contains("steal()"));
	EXPECT_TRUE(html.contains("<i>fine</i>"));
	// the comment's placeholder text is not filled in
	EXPECT_TRUE(shownText().contains("${SIDE_BAR}"));
	QSignalSpy recent(&page(), &VlrWelcomeScreen::updateRecentList);
	// The word stays on the page as text, so the click itself succeeds; the checks below show that
	// it has no effect.
	ASSERT_TRUE(clickLinkText("here"));
	EXPECT_EQ(recent.count(), 0);
	EXPECT_EQ(m_settings->m_recentProjects, QStringList{ a });
}


TEST_F(WelcomeScreenTest, newsOfTheLanguageFromTheServer) {
	// The section is built for the language the program runs in, so the test does not depend on a
	// fixed one.
	const QString lang = Wendle::LanguageHandler::langId();
	// The foreign section comes first, so a page that simply took the first section would fail
	// here.
	const QByteArray body = "[lang:xx]<p>Other language</p>[lang:" + lang.toUtf8() + "]<p>News: <b>release</b> "
							"<a href=\"https://vallorn.invalid/release\">notes</a></p>";
	VlrLocalHttpServer server(200, body);
	// Both addresses lead to the same server, so the request arrives there whether the English or
	// the German one is used.
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_de = server.url();
	EXPECT_TRUE(shownText().contains("Retrieving news content from 127.0.0.1"));
	page().updateWelcomePage();		// while the answer is under way: no second request
	// The answer comes in through the event loop, so the page text is checked repeatedly, for up
	// to 30 seconds. Bold tags are gone in the plain text, which makes it "News: release".
	ASSERT_TRUE(waitUntil([&]() { return shownText().contains("News: release"); }, 30000)) << shownText().toStdString();
	EXPECT_FALSE(shownText().contains("Other language"));
	EXPECT_EQ(server.requests(), 1);
	// the news are there: a new page asks for nothing
	page().updateWelcomePage();
	// Once the news have arrived, a rebuild starts no request; the count on the server stays at
	// one.
	EXPECT_FALSE(page().isNewsRequestPending());
	EXPECT_EQ(server.requests(), 1);

	QList<QUrl> opened;
	m_settings->m_urlOpener = [&opened](const QUrl & u) { opened.append(u); return true; };
	ASSERT_TRUE(clickLinkText("notes"));
	ASSERT_EQ(opened.size(), 1);
	EXPECT_EQ(opened.front().toString(), "https://vallorn.invalid/release");
}


TEST_F(WelcomeScreenTest, hostileNewsCannotActOnThePage) {
	const QString a = m_tmp.filePath("a.v6p");
	m_settings->m_recentProjects = QStringList{ a };
	// Without a [lang:...] mark the content is taken as a whole. The third link writes the colon
	// of its scheme as "&#58;", so it is only recognised if entities are decoded before the scheme
	// is looked at.
	VlrLocalHttpServer server(200, "<p>Hello</p><a href=\"v6remove:0\">remove</a> <a href=\"v6project:/etc/passwd\">open</a> "
								   "<a href=\"v6project&#58;/etc/passwd\">sneaky</a> <script>alert(1)</script>"
								   "<img src=\"file:///etc/passwd\"> <a href=\"page:demoFiles\">examples</a>");
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_de = server.url();
	// Called for its effect alone: the first call builds the page and thereby sends the news
	// request, so the addresses have to be set above.
	page();
	ASSERT_TRUE(waitUntil([&]() { return shownText().contains("Hello"); }, 30000));
	const QString html = page().pageHtml();
	// Searched with both quotes, so that only the address as written in the news matches. The
	// Remove link of the page for the missing project may begin with the same characters.
	EXPECT_FALSE(html.contains("\"v6remove:0\""));
	EXPECT_FALSE(html.contains("/etc/passwd"));
	EXPECT_FALSE(html.contains("alert"));

	QSignalSpy projects(&page(), &VlrWelcomeScreen::openProject);
	QSignalSpy recent(&page(), &VlrWelcomeScreen::updateRecentList);
	// Whole words and matching case are needed here: "open" must not hit "opened", and "remove"
	// and "examples" must not hit the page's own links "Remove a.v6p" and "Examples/Validation
	// cases", which do work.
	for (const char * text : { "remove", "open", "sneaky", "examples" })
		EXPECT_TRUE(clickLinkText(text, true)) << text;
	EXPECT_EQ(projects.count(), 0);
	EXPECT_EQ(recent.count(), 0);
	EXPECT_EQ(m_settings->m_recentProjects, QStringList{ a });
	EXPECT_EQ(page().currentList(), VlrWelcomeScreen::LK_RecentProjects);
}


TEST_F(WelcomeScreenTest, failedNewsDownloadIsToldAndNotRepeated) {
	VlrLocalHttpServer server(404);
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_de = server.url();
	page();
	// The failure is told in the place of the news, with the host but not the full address.
	ASSERT_TRUE(waitUntil([&]() { return shownText().contains("unable to download news content from 127.0.0.1"); }, 30000));
	// the download failed: no further request while the program runs
	page().updateWelcomePage();
	EXPECT_FALSE(page().isNewsRequestPending());
	// Still one: a failed download is remembered just as a successful one is.
	EXPECT_EQ(server.requests(), 1);
}


TEST_F(WelcomeScreenTest, silentNewsServerCountsAsFailed) {
	VlrLocalHttpServer server(0);
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_de = server.url();
	// Built by hand, because page() would send the request before the shorter timeout could be
	// set. As m_page is filled now, the later shownText() calls use this page.
	m_page.reset(new VlrWelcomeScreen);
	m_page->m_newsTimeoutMs = 300;
	m_page->updateWelcomePage();
	EXPECT_TRUE(shownText().contains("Retrieving news content from 127.0.0.1"));
	// The timeout of 300 ms ends the request; the 30 seconds are only the upper limit for waiting.
	EXPECT_TRUE(waitUntil([&]() { return shownText().contains("unable to download news content from 127.0.0.1"); }, 30000));
}


TEST_F(WelcomeScreenTest, emptyListsSaySoAndNoNewsRequestWithoutAddress) {
	// Precondition of the test: the fixture leaves the news address empty, and the tests that need
	// news set one themselves.
	EXPECT_TRUE(m_settings->url(VlrSettings::UT_NewsFile).isEmpty());
	EXPECT_FALSE(shownText().contains("Retrieving news"));
	EXPECT_TRUE(shownText().contains("No project has been opened yet."));
	showList("Examples/Validation cases");
	EXPECT_TRUE(shownText().contains("No examples found."));
	showList("Project templates");
	EXPECT_TRUE(shownText().contains("No project templates saved yet."));
}


/*! Columns of the page's outer table as the text view lays it out: 1 for the lists alone, 3
	with the spacer and the side bar.
*/
int pageColumns(QTextBrowser * browser) {
	// Only direct children of the root frame are looked at. Tables nested in a cell belong to the
	// outer table, so the first table found is the outer one; 0 tells that there is none.
	for (QTextFrame * f : browser->document()->rootFrame()->childFrames())
		if (QTextTable * t = qobject_cast<QTextTable *>(f))
			return t->columns();
	return 0;
}


// One combination of the two things that bring up the side bar. The case with both at once is
// covered by screenshotWithProjectsNewsAndUpdate, which expects three columns as well.
struct SideBarCase {
	const char * name;
	bool newsAddress;
	bool updateNotice;
	int columns;
	const char * sideBarText;	///< shown beside the lists (empty: nothing expected)
};

// Found by GoogleTest through the namespace of the type; failure messages then give the case name
// instead of the raw bytes of the struct.
void PrintTo(const SideBarCase & c, std::ostream * os) { *os << c.name; }

// The fixture is a test class already, so only the parameter interface is added. TestWithParam
// would bring in a second test base.
class SideBarTest : public WelcomeScreenTest, public ::testing::WithParamInterface<SideBarCase> {};

TEST_P(SideBarTest, sideBarOnlyWithNewsAddressOrUpdateNotice) {
	const SideBarCase & c = GetParam();
	VlrLocalHttpServer server(0);		// never answers: the news stay under way
	if (c.newsAddress)
		m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	if (c.updateNotice)
		page().onUpdateInfoRetrieved(0, "6.2.0");
	// For a page built just now this is a second update in a row; the columns must come out the
	// same.
	page().updateWelcomePage();
	EXPECT_EQ(pageColumns(page().textBrowser()), c.columns) << page().pageHtml().toStdString();
	if (*c.sideBarText != 0) {
		EXPECT_TRUE(shownText().contains(c.sideBarText)) << shownText().toStdString();
	}
	// the lists are there in every case
	EXPECT_TRUE(shownText().contains("No project has been opened yet."));
}

// The name of each case becomes part of the test name, so it may hold letters, digits and
// underscores only, and no two may be equal.
INSTANTIATE_TEST_SUITE_P(Cases, SideBarTest, ::testing::Values(
	SideBarCase{ "noAddressNoNotice", false, false, 1, "" },
	SideBarCase{ "newsAddress", true, false, 3, "Retrieving news content from 127.0.0.1" },
	SideBarCase{ "updateNoticeOnly", false, true, 3, "An update is available!" }
), [](const ::testing::TestParamInfo<SideBarCase> & info) { return std::string(info.param.name); });


struct UpdateCase {
	const char * name;
	// Anything but 0 reports a failed query. The version is then ignored, even one as high as the
	// 9.9.9 of the last case.
	int error;
	const char * version;
	bool notice;
};

void PrintTo(const UpdateCase & c, std::ostream * os) { *os << c.name; }

class UpdateNoticeTest : public WelcomeScreenTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateNoticeTest, onlyANewerVersionGivesTheNotice) {
	const UpdateCase & c = GetParam();
	page().onUpdateInfoRetrieved(c.error, c.version);
	// The page exists by now and shownText() does not rebuild it, so the notice can only appear if
	// the slot updates the page itself.
	const QString text = shownText();
	EXPECT_EQ(text.contains("An update is available!"), c.notice) << text.toStdString();
	// The remaining checks concern the content of the notice and its link, which cases without a
	// notice do not have.
	if (!c.notice)
		return;
	EXPECT_TRUE(text.contains("Current version: 6.1.8"));
	EXPECT_TRUE(text.contains(QString("New Version: ") + c.version));
	QSignalSpy spy(&page(), &VlrWelcomeScreen::softwareUpdateRequested);
	ASSERT_TRUE(clickLinkText("Download update"));
	EXPECT_EQ(spy.count(), 1);
}

// The versions are chosen around the program version 6.1.8: 6.1.9 is newer by its last part, "6.2"
// by its second although the third is left out. An equal or older version and a text that is no
// version give no notice. When the program version moves, these numbers have to move with it.
INSTANTIATE_TEST_SUITE_P(Versions, UpdateNoticeTest, ::testing::Values(
	UpdateCase{ "newerPatch", 0, "6.1.9", true },
	UpdateCase{ "newerMinorOfTwoParts", 0, "6.2", true },
	UpdateCase{ "newerMajor", 0, "7.0.0", true },
	UpdateCase{ "same", 0, "6.1.8", false },
	UpdateCase{ "older", 0, "6.1.7", false },
	UpdateCase{ "badVersionIgnored", 0, "six", false },
	UpdateCase{ "errorCode", 1, "9.9.9", false }
), [](const ::testing::TestParamInfo<UpdateCase> & i) { return std::string(i.param.name); });


struct NewsCase {
	const char * name;
	const char * content;
	const char * langId;
	const char * expected;
};

void PrintTo(const NewsCase & c, std::ostream * os) { *os << c.name; }

// Needs neither page nor settings, because newsSection() is static and works on its two arguments
// alone.
class NewsSectionTest : public ::testing::TestWithParam<NewsCase> {};

TEST_P(NewsSectionTest, sectionOfTheLanguage) {
	const NewsCase & c = GetParam();
	EXPECT_EQ(VlrWelcomeScreen::newsSection(c.content, c.langId), QString(c.expected));
}

// A mark such as [lang:de] starts a section that runs to the next mark or to the end. With "fr"
// and sections for en and de, the first one is returned. Text ahead of the first mark is not
// joined to the section after it: "intro" is missing from the German result.
INSTANTIATE_TEST_SUITE_P(Sections, NewsSectionTest, ::testing::Values(
	NewsCase{ "noSectionsWhole", "<p>all</p>", "de", "<p>all</p>" },
	NewsCase{ "ownLanguage", "[lang:en]<p>english</p>[lang:de]<p>deutsch</p>", "de", "<p>deutsch</p>" },
	NewsCase{ "firstWhenNoneMatches", "[lang:en]<p>english</p>[lang:de]<p>deutsch</p>", "fr", "<p>english</p>" },
	NewsCase{ "textBeforeFirstSectionIsAPart", "intro[lang:de]<p>deutsch</p>", "de", "<p>deutsch</p>" }
), [](const ::testing::TestParamInfo<NewsCase> & i) { return std::string(i.param.name); });


// Pairs the input with the exact output. Since whole strings are compared, a change in the way
// tags or attributes are written shows up as well as a change in what is let through.
struct SanitizeCase {
	const char * name;
	const char * html;
	const char * expected;
};

void PrintTo(const SanitizeCase & c, std::ostream * os) { *os << c.name; }

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTest, keepsFormattingAndWebLinksOnly) {
	const SanitizeCase & c = GetParam();
	EXPECT_EQ(sanitizeHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.expected));
}

// Kept tags are written anew: "<I>" becomes "<i>", "<br/>" becomes "<br>", and single quotes turn
// into double ones. A link loses its address, not its text, when the scheme is rejected. Entities
// are decoded first, so "&#58;" counts as a colon, and one that cannot be decoded rejects the
// address. Scripts and styles go with their content, other unwanted tags without it. A comment
// that is never closed swallows the rest. Lone "<", ">" and "&" are escaped, while entities such
// as "&#169;" stay as they are.
INSTANTIATE_TEST_SUITE_P(Html, SanitizeTest, ::testing::Values(
	SanitizeCase{ "formattingKept", "<h2>Title</h2><p>a <b>b</b> <I>c</I><br/>d</p><ul><li>e</li></ul>",
				  "<h2>Title</h2><p>a <b>b</b> <i>c</i><br>d</p><ul><li>e</li></ul>" },
	SanitizeCase{ "webLinksKept", "<a href=\"https://x.invalid/?a=1&amp;b=2\" onclick=\"evil()\">w</a> <a href='mailto:a@b.invalid'>m</a>",
				  "<a href=\"https://x.invalid/?a=1&amp;b=2\">w</a> <a href=\"mailto:a@b.invalid\">m</a>" },
	SanitizeCase{ "customSchemesLoseTheirAddress", "<a href=\"v6remove:0\">r</a><a href=v6project:/x>p</a>", "<a>r</a><a>p</a>" },
	SanitizeCase{ "encodedSchemeLosesItsAddress", "<a href=\"v6project&#58;/x\">p</a><a href=\"&#x6A;avascript:x\">j</a>", "<a>p</a><a>j</a>" },
	SanitizeCase{ "unknownEntityInAddressRejected", "<a href=\"http&colon;//x\">p</a>", "<a>p</a>" },
	SanitizeCase{ "scriptAndStyleDroppedWithContent", "a<script>alert('<b>')</script>b<style>p{}</style>c<SCRIPT src=x></SCRIPT>d", "abcd" },
	SanitizeCase{ "otherTagsDroppedTextKept", "<img src=\"file:///etc/passwd\"><div onmouseover=\"x\">t</div><form><input></form>",
				  "<div>t</div>" },
	SanitizeCase{ "fontColourOnlyPlain", "<font color=\"#800000\" face=\"x\">r</font><font color=\"red;x:y\">s</font>",
				  "<font color=\"#800000\">r</font><font>s</font>" },
	SanitizeCase{ "strayCharactersEscaped", "a < b && c > d &amp; &#169; <", "a &lt; b &amp;&amp; c &gt; d &amp; &#169; &lt;" },
	SanitizeCase{ "commentsDropped", "a<!-- <a href=\"v6remove:0\">x</a> -->b<!-- open", "ab" },
	SanitizeCase{ "quotedGreaterThanInAttribute", "<a href=\"https://x.invalid/\" title=\"a>b\">t</a>",
				  "<a href=\"https://x.invalid/\">t</a>" },
	SanitizeCase{ "projectTagAsText", "&lt;VallornProject&gt;", "&lt;VallornProject&gt;" }
), [](const ::testing::TestParamInfo<SanitizeCase> & i) { return std::string(i.param.name); });


TEST(ScreenOfWidgetTest, windowScreenElsePrimary) {
	EXPECT_EQ(VlrScreenFit::screenOfWidget(nullptr), QGuiApplication::primaryScreen());
	QWidget w;
	QWidget child(&w);
	w.show();
	// The window has to be on screen before its handle is asked for the screen below.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	// The child has no window of its own, so the screen has to come from the window it lies in.
	EXPECT_EQ(VlrScreenFit::screenOfWidget(&child), w.windowHandle()->screen());
	QWidget hidden;
	// A widget never shown has no window handle yet. Which screen is returned is left open; it
	// just must not be null.
	EXPECT_NE(VlrScreenFit::screenOfWidget(&hidden), nullptr);
}

} // namespace

namespace {

TEST_F(WelcomeScreenTest, screenshotWithProjectsNewsAndUpdate) {
	const QString good = m_tmp.filePath("projects/Insulated wall.v6p");
	writeProject(good, "Brick wall with <b>interior insulation</b>, one year of outdoor climate.", "2026-11-02 09:14",
				 "2026-12-20 16:40");
	// The folder has to exist before writeImage(), which does not create it.
	QDir().mkpath(Wendle::Directories::userDataDir() + "/thumbs");
	writeImage(Wendle::Directories::userDataDir() + "/thumbs/Insulated wall.v6p.png", 150);
	const QString broken = m_tmp.filePath("projects/broken.v6p");
	writeGarbage(broken);
	// The third project is never written, so readable, unreadable and missing entries stand in one
	// picture.
	m_settings->m_recentProjects = QStringList{ good, broken, m_tmp.filePath("projects/moved away.v6p") };
	VlrLocalHttpServer server(200, "<h2>News</h2><p>Version 6.2 brings <b>salt transport</b>.</p>"
								   "<p><a href=\"https://vallorn.invalid/release\">Release notes</a></p>");
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_en = server.url();
	m_settings->m_urls[VlrSettings::UT_NewsFile].m_de = server.url();
	// page() builds the page and sends the news request before the notice is passed in, so news
	// and notice both have to survive the other's update.
	page().onUpdateInfoRetrieved(0, "6.2.0");
	// The picture is taken only after the news are in; before that the side bar would show the
	// text about retrieving them.
	ASSERT_TRUE(waitUntil([&]() { return shownText().contains("salt transport"); }, 30000));
	VallornGuiTest::screenshot(&page(), "welcome-screen");

	// the three buttons, each usable
	const std::pair<QToolButton *, const char *> buttons[] = {
		{ page().toolButtonNewProject, "Create project..." }, { page().toolButtonOpenProject, "Open project..." },
		{ page().toolButtonImportProject, "Import Vallorn 5 project..." } };
	for (const auto & b : buttons) {
		EXPECT_TRUE(b.first->isVisible() && b.first->isEnabled()) << b.second;
		EXPECT_EQ(b.first->text(), QString(b.second));
		EXPECT_FALSE(b.first->icon().isNull()) << b.second;
	}
	// the recent list: the readable project with its picture, dates and comment, then the
	// unreadable and the missing one, each with its remove link, in the order of the list
	const QString text = shownText();
	EXPECT_TRUE(text.contains("Recently opened projects"));
	// The file name stands on one line and the full path on the next, so each text fits a single
	// entry only.
	const QStringList entries = { "Insulated wall.v6p\n" + good, "broken.v6p\n" + broken,
								  "moved away.v6p\n" + m_tmp.filePath("projects/moved away.v6p") };
	// Starts below the first possible position. Each entry must lie behind the one before, and a
	// missing one gives -1, which is never greater than the last position.
	int at = -1;
	for (const QString & e : entries) {
		const int next = text.indexOf(e);
		EXPECT_GT(next, at) << e.toStdString() << "\n" << text.toStdString();
		at = next;
	}
	EXPECT_TRUE(text.contains("Created: 2026-11-02 09:14, Last modified: 2026-12-20 16:40\n"
							  "Brick wall with interior insulation, one year of outdoor climate.")) << text.toStdString();
	// The plain text above cannot show formatting, so the bold part of the comment is looked up in
	// the HTML.
	EXPECT_TRUE(page().pageHtml().contains("<b>interior insulation</b>"));
	EXPECT_TRUE(page().pageHtml().contains("<img src=\"" + Wendle::Directories::userDataDir() + "/thumbs/Insulated wall.v6p.png\">"));
	EXPECT_TRUE(text.contains("Project not readable Remove broken.v6p"));
	EXPECT_TRUE(text.contains("Project not accessible Remove moved away.v6p"));
	// beside the lists: the update notice above the news
	EXPECT_EQ(pageColumns(page().textBrowser()), 3);
	const int notice = text.indexOf("An update is available!");
	EXPECT_GE(notice, 0);
	EXPECT_TRUE(text.contains("Current version: 6.1.8"));
	EXPECT_TRUE(text.contains("New Version: 6.2.0"));
	EXPECT_TRUE(text.contains("Download update"));
	// The position of the notice is known not to be negative, so missing news, found at -1, fail
	// here too.
	EXPECT_GT(text.indexOf("News\nVersion 6.2 brings salt transport."), notice) << text.toStdString();
	EXPECT_TRUE(text.contains("Release notes"));
	EXPECT_FALSE(text.contains("Retrieving news"));
	// Collects texts that do not fit into their widgets; on failure the message describes them.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&page());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace

namespace {

TEST_F(WelcomeScreenTest, screenshotOfTheShippedExamples) {
	// The page is already built with the temporary directory. The change still takes effect,
	// because the click below builds the examples list afresh.
	page().m_examplesDirectory = QString(VALLORN_SOURCE_DIR) + "/data/examples";
	showList("Examples/Validation cases");
	// Shows that the directory was really read: with an empty list the next check would pass
	// without testing anything.
	EXPECT_TRUE(shownText().contains("Wall1D - Wall1D.v6p"));
	EXPECT_FALSE(shownText().contains("Project not readable"));
	VallornGuiTest::screenshot(&page(), "welcome-screen-examples");
}

} // namespace
