/*	The pictures of the shipped examples in the start page's examples list: each example has
	beside its project file the picture of its construction (<name>.v6p.png) as the program
	draws the thumbnail of a project, and the list shows it with the entry.

	The pictures are made by the program itself: with VALLORN_WRITE_EXAMPLE_THUMBNAILS set to
	the examples folder (data/examples of the source tree),
		VALLORN_WRITE_EXAMPLE_THUMBNAILS=$PWD/data/examples ctest --test-dir build -R ExampleThumbnails
	the test writes them there from the main window's construction view.
*/
#include <cmath>
#include <cstdlib>
#include <memory>

#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <VallornGuiTestSupport.h>

#include "VlrExampleTestSupport.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrSettings.h"
#include "VlrWelcomeScreen.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

QString pictureOf(const fs::path & examples, const std::string & name) {
	return QString::fromStdString((examples / name / (name + ".v6p.png")).string());
}

/*! Mean difference of the colour channels (0..255) of two pictures of the same size. */
double meanDifference(const QImage & a, const QImage & b) {
	const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
	double sum = 0;
	for (int j = 0; j < x.height(); ++j)
		for (int i = 0; i < x.width(); ++i) {
			const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
			sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
		}
	return sum / (3.0 * x.width() * x.height());
}

/*! Share of the pixels that are not white: a picture with a construction in it. */
double drawnShare(const QImage & image) {
	const QImage x = image.convertToFormat(QImage::Format_RGB32);
	int drawn = 0;
	for (int j = 0; j < x.height(); ++j)
		for (int i = 0; i < x.width(); ++i)
			drawn += x.pixel(i, j) != qRgb(255, 255, 255);
	return double(drawn) / (x.width() * x.height());
}

} // namespace


/*	Every shipped example has its picture: the construction drawn, of the thumbnail size of the
	program, and alike to what the program draws for it now (written anew on request).
*/
class ExampleThumbnails : public MainWindowFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(ExampleThumbnails, isThePictureOfItsConstruction) {
	const std::string name = GetParam();
	const QString file = copyExampleWithSharedClimate(m_tmp.m_path, name);
	m_window->onOpenProjectByFilename(file);
	ASSERT_TRUE(m_window->m_projectHandler.isValid()) << name;
	ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 10000));
	const QImage drawn(m_window->thumbnailPath());
	ASSERT_FALSE(drawn.isNull()) << name;
	const int size = VlrSettings::instance().m_thumbNailSize;
	EXPECT_EQ(drawn.size(), QSize(size, size));
	EXPECT_GT(drawnShare(drawn), 0.2) << name << ": the construction fills the picture";

	const char * target = std::getenv("VALLORN_WRITE_EXAMPLE_THUMBNAILS");
	if (target != nullptr && *target != '\0') {
		ASSERT_TRUE(drawn.save(pictureOf(fs::path(target), name))) << target;
	}
	const QImage shipped(pictureOf(examplesDir(), name));
	ASSERT_FALSE(shipped.isNull()) << pictureOf(examplesDir(), name).toStdString();
	ASSERT_EQ(shipped.size(), drawn.size());
	// the same drawing (anti-aliasing may differ between machines)
	EXPECT_LT(meanDifference(shipped, drawn), 8.0) << name << ": the shipped picture is out of date";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleThumbnails, ::testing::ValuesIn(SHIPPED_EXAMPLES),
	[](const ::testing::TestParamInfo<const char *> & i) { return VallornTest::testName(i.param); });


/*	The start page's examples list, read from the shipped folder, shows each entry with its
	picture, which links to the example like its name.
*/
TEST_F(HandlerFixture, examplesListShowsEachExampleWithItsPicture) {
	VlrWelcomeScreen page;
	page.m_examplesDirectory = QString::fromStdString(examplesDir().string());
	page.resize(1100, 700);
	page.show();
	page.updateWelcomePage();
	// the user clicks the list's link in the page
	QTextBrowser * browser = page.textBrowser();
	QTextCursor c = browser->document()->find("Examples/Validation cases");
	ASSERT_FALSE(c.isNull());
	c.setPosition(c.selectionStart() + 1);
	browser->setTextCursor(c);
	browser->ensureCursorVisible();
	QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->cursorRect(c).center());
	QTRY_COMPARE(page.currentList(), VlrWelcomeScreen::LK_Examples);
	const QString html = page.pageHtml();
	for (const char * name : SHIPPED_EXAMPLES) {
		const QString project = QString::fromStdString((examplesDir() / name / (std::string(name) + ".v6p")).string());
		const QString picture = QFileInfo(pictureOf(examplesDir(), name)).absoluteFilePath();
		EXPECT_TRUE(html.contains("<a href=\"v6example:" + project.toHtmlEscaped() + "#")) << name;
		EXPECT_TRUE(html.contains("<img src=\"" + picture.toHtmlEscaped() + "\">")) << name << "\n" << html.toStdString();
	}
	VallornGuiTest::screenshot(&page, "start_page_examples_with_pictures");
}
