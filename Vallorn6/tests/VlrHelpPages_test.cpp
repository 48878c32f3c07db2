/*	The local help pages as the build made them: every help topic opens a file that exists
	(in English and, where no German page is written, for German too), the PDF pages hold
	their pictures, every link and picture of the HTML pages (the index, the project check
	pages and the sources of the PDF pages) resolves, and the help buttons of the dialogs open
	the local page of their topic.
*/
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QUrl>

#include <Wendle_Directories.h>

#include <VallornGuiTestSupport.h>

#include <VALLORN_FieldCond.h>

#include "VlrClimateConditionEditDialog.h"
#include "VlrFieldConditionEditDialog.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrOutputGridListWidget.h"
#include "VlrOutputQuantitySelectionDialog.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

const char * const ORG = "KOR";
const char * const APP = "Vallorn 6.1 help test";

/*! Settings with an empty store; the directories of the program run from its build tree. */
class HelpPagesTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_appname = Wendle::Directories::appname;
		m_devdir = Wendle::Directories::devdir;
		Wendle::Directories::appname = "Vallorn6";
		Wendle::Directories::devdir = "Vallorn6/src";
		QSettings(ORG, APP).clear();
		m_settings.reset(new VlrSettings(ORG, APP));
		m_settings->setDefaults();
		m_settings->read();
		m_settings->m_urlOpener = [this](const QUrl & u) { m_opened.append(u); return true; };
	}
	void TearDown() override {
		m_settings.reset();
		QSettings(ORG, APP).clear();
		Wendle::Directories::appname = m_appname;
		Wendle::Directories::devdir = m_devdir;
	}

	std::unique_ptr<VlrSettings>	m_settings;
	QList<QUrl>						m_opened;
	QString							m_appname;
	QString							m_devdir;
};

/*! A help topic and the file its page has. */
struct TopicCase {
	const char * name;
	VlrSettings::URLType type;
	const char * file;		///< below the help folder
	bool pdf;
};

void PrintTo(const TopicCase & c, std::ostream * os) { *os << c.name; }

const TopicCase TOPICS[] = {
	{ "tutorialIndex", VlrSettings::UT_TutorialSite, "help_index_en.html", false },
	{ "leakageSource", VlrSettings::UT_HelpLeakageSource, "pdf/WTALeakageSource_en.pdf", true },
	{ "climate", VlrSettings::UT_HelpClimate, "pdf/ClimateData_en.pdf", true },
	{ "materialDatabase", VlrSettings::UT_HelpMaterialDBDialog, "pdf/MaterialDBDialog_en.pdf", true },
	{ "materialEditor", VlrSettings::UT_HelpMaterialEdit, "pdf/MaterialEditor_en.pdf", true },
	{ "outputs", VlrSettings::UT_HelpOutputs, "pdf/Outputs_en.pdf", true },
	{ "projectChecks", VlrSettings::UT_HelpProjectChecks, "ProjectChecks/ProjectChecks_en.html", false },
};

class HelpTopicTest : public HelpPagesTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicTest, opensALocalPageThatExists) {
	const TopicCase & c = GetParam();
	const QString expected = QUrl::fromLocalFile(VlrSettings::helpDirectory() + "/" + c.file).toString();
	const QString local = VlrSettings::localHelpFileUrl(c.type, "en");
	ASSERT_EQ(local, expected) << "help folder " << VlrSettings::helpDirectory().toStdString();
	const QString path = QUrl(local).toLocalFile();
	QFile page(path);
	ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << path.toStdString();
	const QByteArray content = page.readAll();
	if (c.pdf) {
		EXPECT_TRUE(content.startsWith("%PDF-")) << path.toStdString();
		// the screenshot of the dialog is printed into the page
		EXPECT_TRUE(content.contains("/Subtype /Image")) << path.toStdString();
	}
	else {
		EXPECT_TRUE(content.contains("<h1>")) << path.toStdString();
	}

	// with no online address the help button opens the local page; the anchor goes along
	m_settings->openHelpPage(c.type, "part2");
	ASSERT_EQ(m_opened.size(), 1);
	EXPECT_EQ(m_opened.front().toString(QUrl::RemoveFragment), expected);
	EXPECT_EQ(m_opened.front().fragment(), "part2");
	// without a web address the tutorial entry (and any caller of url()) gets the local page
	EXPECT_EQ(m_settings->url(c.type), expected);

	// German: the German page where there is one, else the English one
	const QString german = VlrSettings::localHelpFileUrl(c.type, "de");
	ASSERT_FALSE(german.isEmpty());
	EXPECT_TRUE(QFileInfo(QUrl(german).toLocalFile()).isFile());
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicTest, ::testing::ValuesIn(TOPICS),
						 [](const ::testing::TestParamInfo<TopicCase> & info) { return std::string(info.param.name); });


TEST_F(HelpPagesTest, webEntriesWithoutAnyLocalFile) {
	for (VlrSettings::URLType t : { VlrSettings::UT_UpdateInfo, VlrSettings::UT_NewsFile, VlrSettings::UT_Forum }) {
		EXPECT_TRUE(VlrSettings::localHelpFileUrl(t, "en").isEmpty()) << t;
		EXPECT_TRUE(m_settings->url(t).isEmpty()) << t;
	}
}


/*! The links and pictures of an HTML page as the program's text views read it. */
struct PageReferences {
	QStringList links;
	QStringList images;
};

PageReferences references(const QString & file) {
	QFile f(file);
	PageReferences refs;
	if (!f.open(QIODevice::ReadOnly))
		return refs;
	QTextDocument doc;
	doc.setHtml(QString::fromUtf8(f.readAll()));
	for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
		for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
			const QTextCharFormat format = it.fragment().charFormat();
			if (format.isImageFormat())
				refs.images.append(format.toImageFormat().name());
			else if (format.isAnchor() && !format.anchorHref().isEmpty() && !refs.links.contains(format.anchorHref()))
				refs.links.append(format.anchorHref());
		}
	return refs;
}

/*! True when the HTML file has an element with the id (or an anchor with the name). */
bool hasTarget(const QString & file, const QString & id) {
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly))
		return false;
	const QString html = QString::fromUtf8(f.readAll());
	const QRegularExpression target(QString("(id|name)=\"%1\"").arg(QRegularExpression::escape(id)));
	return html.contains(target);
}

/*! The HTML pages of the help: those of the help folder and the sources of the PDF pages. */
QStringList helpHtmlPages() {
	QStringList pages;
	for (const QString & dir : { VlrSettings::helpDirectory(), QString(VALLORN_HELP_SOURCES) }) {
		QDirIterator it(dir, { "*.html" }, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext())
			pages.append(it.next());
	}
	pages.sort();
	return pages;
}

TEST_F(HelpPagesTest, everyLinkAndPictureOfTheHelpPagesResolves) {
	const QStringList pages = helpHtmlPages();
	// the index, the two project check pages and five PDF sources at least
	ASSERT_GE(pages.size(), 8) << pages.join("\n").toStdString();
	int links = 0, images = 0;
	for (const QString & page : pages) {
		const QDir dir = QFileInfo(page).absoluteDir();
		const PageReferences refs = references(page);
		for (const QString & link : refs.links) {
			const QUrl url(link);
			// offline pages: no address of the web
			EXPECT_TRUE(url.scheme().isEmpty()) << page.toStdString() << ": " << link.toStdString();
			const QString target = url.path().isEmpty() ? page : dir.absoluteFilePath(url.path());
			EXPECT_TRUE(QFileInfo(target).isFile()) << page.toStdString() << ": " << link.toStdString();
			if (url.hasFragment()) {
				EXPECT_TRUE(hasTarget(target, url.fragment())) << page.toStdString() << ": " << link.toStdString();
			}
			++links;
		}
		for (const QString & image : refs.images) {
			const QString file = dir.absoluteFilePath(image);
			EXPECT_FALSE(QImage(file).isNull()) << page.toStdString() << ": " << image.toStdString();
			++images;
		}
	}
	EXPECT_GE(links, 6);
	EXPECT_GE(images, 6);	// a screenshot per topic page
}


TEST_F(HelpPagesTest, theIndexListsEveryTopicPage) {
	const QString index = QUrl(VlrSettings::localHelpFileUrl(VlrSettings::UT_TutorialSite, "en")).toLocalFile();
	ASSERT_FALSE(index.isEmpty());
	QStringList linked;
	for (const QString & link : references(index).links)
		linked.append(QFileInfo(QFileInfo(index).absoluteDir().absoluteFilePath(QUrl(link).path())).canonicalFilePath());
	for (const TopicCase & c : TOPICS) {
		if (c.type == VlrSettings::UT_TutorialSite)
			continue;
		const QString page = QFileInfo(QUrl(VlrSettings::localHelpFileUrl(c.type, "en")).toLocalFile()).canonicalFilePath();
		EXPECT_TRUE(linked.contains(page)) << c.name;
	}
}


TEST_F(HelpPagesTest, unreachableOnlineHelpFallsBackToTheLocalPage) {
	// a port on the loopback interface where nothing listens: the check fails at once
	m_settings->m_urls[VlrSettings::UT_HelpClimate].m_en = "http://127.0.0.1:9/climate.html";
	m_settings->openHelpPage(VlrSettings::UT_HelpClimate);
	ASSERT_TRUE(VallornGuiTest::waitFor([this]() { return !m_opened.isEmpty(); }, 10000));
	EXPECT_EQ(m_opened.front().toString(), VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpClimate, "en"));
	EXPECT_TRUE(m_opened.front().isLocalFile());
}



/*! A dialog with a help button and the topic that button opens. */
struct HelpButtonCase {
	const char * name;
	std::function<QWidget *()> make;
	/*! The help button of the widget (the user clicks it). */
	std::function<QAbstractButton *(QWidget *)> button;
	VlrSettings::URLType topic;
};

void PrintTo(const HelpButtonCase & c, std::ostream * os) { *os << c.name; }

QAbstractButton * buttonBoxHelp(QWidget * w) {
	QDialogButtonBox * box = w->findChild<QDialogButtonBox *>();
	return box == nullptr ? nullptr : box->button(QDialogButtonBox::Help);
}

/*! The tool button that shows the widget's help action. */
QAbstractButton * helpToolButton(QWidget * w) {
	for (QToolButton * b : w->findChildren<QToolButton *>())
		if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == "actionHelp")
			return b;
	return nullptr;
}

/*! The dialogs as the program has them: with a project handler (and no project). */
class HelpButtonTest : public HelpPagesTest, public ::testing::WithParamInterface<HelpButtonCase> {
protected:
	void SetUp() override {
		HelpPagesTest::SetUp();
		m_handler.reset(new VlrProjectHandler);
	}
	void TearDown() override {
		m_handler.reset();
		HelpPagesTest::TearDown();
	}
	std::unique_ptr<VlrProjectHandler> m_handler;
};

TEST_P(HelpButtonTest, opensTheLocalPageOfItsTopic) {
	const HelpButtonCase & c = GetParam();
	std::unique_ptr<QWidget> w(c.make());
	w->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
	QAbstractButton * help = c.button(w.get());
	ASSERT_NE(help, nullptr);
	ASSERT_TRUE(help->isEnabled());
	QTest::mouseClick(help, Qt::LeftButton);
	ASSERT_EQ(m_opened.size(), 1);
	const QString expected = VlrSettings::localHelpFileUrl(c.topic, "en");
	ASSERT_FALSE(expected.isEmpty());
	EXPECT_EQ(m_opened.front().toString(QUrl::RemoveFragment), expected);
	EXPECT_TRUE(QFileInfo(m_opened.front().toLocalFile()).isFile());
}

/*! A desktop without a program for the page: the Help button says so in a message box that
	names the file, whose "Copy path" button puts the path on the clipboard.
*/
TEST_P(HelpButtonTest, withoutViewerTheMessageNamesTheFile) {
	const HelpButtonCase & c = GetParam();
	m_settings->m_urlOpener = [this](const QUrl & u) { m_opened.append(u); return false; };
	QApplication::clipboard()->clear();
	std::unique_ptr<QWidget> w(c.make());
	w->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
	QAbstractButton * help = c.button(w.get());
	ASSERT_NE(help, nullptr);
	const QString file = QUrl(VlrSettings::localHelpFileUrl(c.topic, "en")).toLocalFile();
	ASSERT_FALSE(file.isEmpty());
	QString title, text;
	const bool shown = VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(help, Qt::LeftButton); },
		[&](QDialog * d) {
			QMessageBox * box = qobject_cast<QMessageBox *>(d);
			ASSERT_NE(box, nullptr);
			title = box->windowTitle();
			text = box->text();
			QPushButton * copy = box->findChild<QPushButton *>("pushButtonCopyPath");
			ASSERT_NE(copy, nullptr);
			EXPECT_EQ(copy->text(), "Copy path");
			QTest::mouseClick(copy, Qt::LeftButton);
		}, false);
	ASSERT_TRUE(shown);
	EXPECT_EQ(m_opened.size(), 1);
	EXPECT_EQ(title, "Cannot open help");
	EXPECT_TRUE(text.contains(file)) << text.toStdString();
	EXPECT_EQ(QApplication::clipboard()->text(), file);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpButtonTest, ::testing::Values(
	HelpButtonCase{ "materialDatabase", []() -> QWidget * { return new VlrMaterialDBWidget; },
		[](QWidget * w) -> QAbstractButton * { return w->findChild<QPushButton *>("pushButtonHelp"); },
		VlrSettings::UT_HelpMaterialDBDialog },
	HelpButtonCase{ "materialEditor", []() -> QWidget * { return new VlrMaterialEditDialog; }, buttonBoxHelp,
		VlrSettings::UT_HelpMaterialEdit },
	HelpButtonCase{ "quantitySelection", []() -> QWidget * { return new VlrOutputQuantitySelectionDialog(nullptr); },
		buttonBoxHelp, VlrSettings::UT_HelpOutputs },
	HelpButtonCase{ "outputGridList", []() -> QWidget * { return new VlrOutputGridListWidget(nullptr); }, helpToolButton,
		VlrSettings::UT_HelpOutputs },
	HelpButtonCase{ "climateCondition", []() -> QWidget * { return new VlrClimateConditionEditDialog(nullptr); },
		buttonBoxHelp, VlrSettings::UT_HelpClimate },
	HelpButtonCase{ "leakageSource", []() -> QWidget * {
			VlrFieldConditionEditDialog * d = new VlrFieldConditionEditDialog(nullptr);
			d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(VALLORN::FieldCond::C_ConvectiveSource);
			return d;
		}, buttonBoxHelp, VlrSettings::UT_HelpLeakageSource }
), [](const ::testing::TestParamInfo<HelpButtonCase> & info) { return std::string(info.param.name); });

} // namespace
