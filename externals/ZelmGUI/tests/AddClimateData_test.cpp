/*	The add-climate-data dialog and its file page, on a temporary user database, with a
	fake climate station server. After each test nothing exists outside the temporary
	directories.
*/
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "Wendle_BrowseFilenameWidget.h"
#include "ZelmGUI_AddClimateDataDialog.h"
#include "ZelmGUI_AddClimateFileWidget.h"
#include "ZelmGUI_ClimateRemoteAccess.h"
#include "ZelmGUI_ClimateTreeModelRemote.h"
#include "ZelmGUI_UserDatabasePath.h"

using namespace ZELMGUI;
using VallornGuiTest::answerNextMessageBox;
using VallornGuiTest::watchNextMessageBox;

namespace {

// Replaces the text as a user would: selectAll() makes the first key overwrite the old content. An
// empty text needs the Delete key, because keyClicks() with an empty string sends no key at all
// and the old text would stay. The Return key at the end finishes the edit, so handlers of a
// finished edit run and not just those of a text change.
void typeInto(QLineEdit * edit, const QString & text) {
	edit->setFocus();
	edit->selectAll();
	if (text.isEmpty())
		QTest::keyClick(edit, Qt::Key_Delete);
	else
		QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

/*! Runs opener and answers the message boxes that appear one after the other with the
	buttons in order; their texts.
*/
QStringList answerBoxes(const std::function<void()> & opener, QList<QMessageBox::StandardButton> buttons) {
	QStringList texts;
	// A message box opened with exec() blocks opener() in a nested event loop. The timer still
	// fires in that loop, so the boxes can be answered from here.
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		for (QWidget * w : QApplication::topLevelWidgets()) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			// The timer keeps running after the last answer, so an empty button list has to be
			// ruled out before takeFirst() is called on it.
			if (box == nullptr || !box->isVisible() || buttons.isEmpty())
				continue;
			texts << box->text();
			QAbstractButton * b = box->button(buttons.takeFirst());
			// A box without the wanted button is rejected instead. Otherwise its modal loop would
			// never end and the test would hang.
			if (b)
				b->click();
			else
				box->reject();
			// One box per tick. The click can close this box and open the next one, so the widget
			// list fetched above is out of date afterwards.
			return;
		}
	});
	timer.start();
	opener();
	QElapsedTimer clock;
	clock.start();
	// opener() may return before a box appears, for example when the box waits for a server reply.
	// The loop keeps events running until the answers are used up or the time limit is reached.
	while (!buttons.isEmpty() && clock.elapsed() < VallornGuiTest::DEFAULT_MODAL_TIMEOUT_MS)
		QTest::qWait(20);
	EXPECT_TRUE(buttons.isEmpty()) << "fewer message boxes than expected";
	return texts;
}

/*! Every file below a directory, relative to it. */
QStringList filesBelow(const QString & dir) {
	QStringList files;
	// Hidden files are listed too, directories are not: an empty directory left behind does not
	// show up in the result.
	QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << QDir(dir).relativeFilePath(it.next());
	// QDirIterator gives no fixed order; sorting lets tests compare the result with a literal
	// list.
	files.sort();
	return files;
}

// Station A carries the climate values that the labels show, B leaves them out. The fake server is
// asked for "/climate/" plus the filename entry, so the paths given to m_server.answer() must
// match these names.
const char * const CATALOGUE = R"([
	{"name":"A","country":"DEU","province":"BY","city":"Munich","filename":"Europe/A.c6b",
	 "average_temperature":9.5,"annual_precipitation":800,"contains_temperature":true},
	{"name":"B","country":"DEU","province":"BY","city":"Munich","filename":"Europe/B.c6b"}
])";

/*! root/inner/user is the user database; "../../" from inside it stays below root. */
class AddClimateData : public ::testing::Test {
protected:
	// Builds a new dialog on an empty user database for each test. The directory and the server
	// address are put into m_settings before the dialog is constructed with them. A failed ASSERT
	// in here makes Google Test skip the test body, so the tests can use the widget pointers
	// without checking them again.
	void SetUp() override {
		ASSERT_TRUE(m_root.isValid());
		m_userDir = m_root.path() + "/inner/user";
		QDir().mkpath(m_userDir);
		m_settings.m_userClimateDatabaseDir = m_userDir;
		m_settings.m_serverURL = "https://climate.invalid";
		m_dialog.reset(new AddClimateDataDialog(m_settings, nullptr));
		m_dialog->show();
		m_spy.reset(new QSignalSpy(m_dialog.get(), &AddClimateDataDialog::addStation));
		// The widgets are looked up by object name. Renaming one in the dialog compiles without
		// complaint and shows up as a null pointer in the ASSERT below.
		m_filePage = m_dialog->findChild<AddClimateFileWidget *>("widgetAddFromFile");
		m_add = m_dialog->findChild<QPushButton *>("pushButtonAdd");
		m_tabs = m_dialog->findChild<QTabWidget *>("tabWidget");
		m_tree = m_dialog->findChild<QTreeView *>("treeViewRemote");
		ASSERT_TRUE(m_filePage && m_add && m_tabs && m_tree);
	}
	// Takes down the spy and the dialog first, so that the scan also sees files written while the
	// dialog is destroyed. A file at root/x or root/inner/x has neither of the two accepted
	// prefixes and fails the test that produced it. Tests that need input files of their own
	// therefore put them below source/.
	void TearDown() override {
		m_spy.reset();
		m_dialog.reset();
		// nothing outside the user database but what the test made itself
		for (const QString & f : filesBelow(m_root.path()))
			EXPECT_TRUE(f.startsWith("inner/user/") || f.startsWith("source/")) << f.toStdString();
	}
	QLineEdit * edit(const char * name) { return m_filePage->findChild<QLineEdit *>(name); }
	// Categories count from 1, as in the object names. lineEdit() is null for a combo box that is
	// not editable, so the helper depends on editable boxes.
	QLineEdit * category(int i) {
		return m_filePage->findChild<QComboBox *>(QString("comboBoxCategory%1").arg(i))->lineEdit();
	}
	// The Return key sent by typeInto() completes the path; the page then loads the file. A file
	// that cannot be read opens a message box during this call, so such a call must run inside a
	// message box helper.
	void chooseFile(const QString & file) {
		typeInto(m_filePage->findChild<Wendle::BrowseFilenameWidget *>("editClimatePath")->lineEdit(), file);
	}
	/*! Clicks the station leaf of that name in the "Remote" tree. */
	void clickStation(const QString & name) {
		// Collapsed items have an empty visualRect(), so the tree must be open before a position
		// to click can be worked out.
		m_tree->expandAll();
		// match() searches the column of its start index, here column 0, through all levels.
		QModelIndexList hits = m_tree->model()->match(m_tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
													  Qt::MatchExactly | Qt::MatchRecursive);
		if (hits.isEmpty()) {
			// names stand in column 1: search there
			std::function<QModelIndex(const QModelIndex &)> find = [&](const QModelIndex & p) -> QModelIndex {
				for (int r = 0; r < m_tree->model()->rowCount(p); ++r) {
					QModelIndex n = m_tree->model()->index(r, 1, p);
					if (n.isValid() && n.data().toString() == name)
						return n;
					// Child rows hang below the column 0 item of their parent, so the descent goes
					// through column 0 although the names are compared in column 1.
					QModelIndex below = find(m_tree->model()->index(r, 0, p));
					if (below.isValid())
						return below;
				}
				return QModelIndex();
			};
			// Without a hit this appends an invalid index. The list is then not empty, first() is
			// allowed, and the ASSERT below reports the missing name.
			hits << find(QModelIndex());
		}
		ASSERT_TRUE(hits.first().isValid()) << name.toStdString();
		// The click goes to a viewport position, so the item has to be scrolled into view first.
		m_tree->scrollTo(hits.first());
		QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, m_tree->visualRect(hits.first()).center());
	}
	// Loads the catalogue before switching to the remote tab (index 0), as the dialog starts on
	// the file tab (index 1).
	void openRemote(const QString & catalogue = CATALOGUE) {
		m_dialog->setJsonConfig(catalogue, m_dialog.get());
		m_tabs->setCurrentIndex(0);
	}

	QTemporaryDir							m_root;
	QString									m_userDir;
	Settings								m_settings;
	// Declared ahead of the dialog, so it exists before the dialog is made and is destroyed after
	// it.
	ZelmGUITest::FakeServer					m_server;
	std::unique_ptr<AddClimateDataDialog>	m_dialog;
	std::unique_ptr<QSignalSpy>				m_spy;
	AddClimateFileWidget *					m_filePage = nullptr;
	QPushButton *							m_add = nullptr;
	QTabWidget *							m_tabs = nullptr;
	QTreeView *								m_tree = nullptr;
};

// *** file tab ***

TEST_F(AddClimateData, fileTabConvertsTheExampleUnderNameAndCategories) {
	EXPECT_EQ(m_tabs->currentIndex(), 1);
	EXPECT_FALSE(m_add->isEnabled());
	EXPECT_FALSE(m_filePage->findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());
	chooseFile(ZelmGUITest::exampleClimateFile());
	EXPECT_TRUE(m_filePage->findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());
	// The proposed name is the complete source file name. Its extension stays, and .c6b is added
	// behind it, which gives Vallornheim.epw.c6b.
	EXPECT_EQ(edit("lineEditFileName")->text(), "Vallornheim.epw");
	EXPECT_EQ(QString::fromStdString(m_filePage->userClimateFile().str()), m_userDir + "/Vallornheim.epw.c6b");
	EXPECT_EQ(m_dialog->findChild<QLineEdit *>("lineEditSelectedFile")->text(), "Vallornheim.epw");
	EXPECT_TRUE(m_add->isEnabled());
	ZELM::ClimateDataLoader example = ZelmGUITest::exampleLoader();
	EXPECT_EQ(edit("lineEditCity")->text().toStdString(), example.m_city);

	typeInto(edit("lineEditFileName"), "Berlin");
	typeInto(category(1), "Germany");
	// Category 2 stays blank on purpose: the gap must not produce an empty directory level, so the
	// path goes straight from Germany to Test.
	typeInto(category(3), "Test");
	EXPECT_EQ(QString::fromStdString(m_filePage->userClimateFile().str()), m_userDir + "/Germany/Test/Berlin.c6b");
	VallornGuiTest::screenshot(m_dialog.get(), "AddClimateDataDialog_File");
	QString shown = answerNextMessageBox([&]() { QTest::mouseClick(m_add, Qt::LeftButton); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Climate data written to user database");
	EXPECT_EQ(filesBelow(m_userDir), QStringList() << "Germany/Test/Berlin.c6b");
	// ASSERT rather than EXPECT, because at(0) on an empty spy would crash the test program.
	ASSERT_EQ(m_spy->count(), 1);
	StationInformation reported = m_spy->at(0).at(0).value<StationInformation>();
	EXPECT_EQ(reported.m_categories, QStringList() << "Germany" << "Test");
	EXPECT_EQ(reported.m_name, "Berlin");
	EXPECT_EQ(reported.m_climateSource, CS_USER_DATABASE);
	EXPECT_EQ(reported.m_fileInfo.absoluteFilePath(), m_userDir + "/Germany/Test/Berlin.c6b");
	EXPECT_TRUE(reported.hasData());
	// the written container holds the example's data
	ZELM::ClimateDataLoader written;
	written.readClimateData(KOR::Path((m_userDir + "/Germany/Test/Berlin.c6b").toStdString()), false);
	EXPECT_EQ(written.m_data[0], example.m_data[0]);
}

// The ending .c6b is added even to a name that already ends in .C6B. An empty name gives no target
// at all, and with it no valid station.
TEST_F(AddClimateData, nameRulesOfTheTarget) {
	chooseFile(ZelmGUITest::exampleClimateFile());
	typeInto(edit("lineEditFileName"), "Berlin.C6B");
	EXPECT_EQ(QString::fromStdString(m_filePage->userClimateFile().str()), m_userDir + "/Berlin.C6B.c6b");
	typeInto(edit("lineEditFileName"), "");
	EXPECT_FALSE(m_filePage->userClimateFile().isValid());
	EXPECT_FALSE(m_filePage->hasValidStation());
	// Leaving the file tab and coming back makes the dialog work out the state of the Add button
	// again from the page.
	m_tabs->setCurrentIndex(0);
	m_tabs->setCurrentIndex(1);
	EXPECT_FALSE(m_add->isEnabled());
	typeInto(edit("lineEditFileName"), "x");
	m_tabs->setCurrentIndex(0);
	m_tabs->setCurrentIndex(1);
	EXPECT_TRUE(m_add->isEnabled());
}

TEST_F(AddClimateData, unreadableFileIsReportedAndForgotten) {
	QDir().mkpath(m_root.path() + "/source");
	QString bad = m_root.path() + "/source/bad.epw";
	QFile f(bad);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("no weather file");
	// Closing writes the buffered text to disk; before that the page might find an empty file.
	f.close();
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::expectNextMessageBox([&]() { chooseFile(bad); }, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Error while loading climate file");
	// After the error the page is back in its starting state: no path, the name group disabled,
	// nothing to add.
	EXPECT_EQ(m_filePage->findChild<Wendle::BrowseFilenameWidget *>("editClimatePath")->filename(), "");
	EXPECT_FALSE(m_filePage->findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());
	EXPECT_FALSE(m_add->isEnabled());
}

// The source file disappears after it was loaded, which no widget is told about. hasValidStation()
// must therefore look at the file again on each call and not rely on the earlier success. The Add
// button follows at the next tab change.
TEST_F(AddClimateData, removedSourceFileMakesTheStationInvalid) {
	QDir().mkpath(m_root.path() + "/source");
	QString copy = m_root.path() + "/source/copy.epw";
	ASSERT_TRUE(QFile::copy(ZelmGUITest::exampleClimateFile(), copy));
	chooseFile(copy);
	EXPECT_TRUE(m_filePage->hasValidStation());
	QFile::remove(copy);
	EXPECT_FALSE(m_filePage->hasValidStation()); // no exception leaves the check
	m_tabs->setCurrentIndex(0);
	m_tabs->setCurrentIndex(1);
	EXPECT_FALSE(m_add->isEnabled());
}

// One target that leads out of the user database. Google Test finds PrintTo() through the type and
// uses it in failure messages. The name also becomes part of the test name, so it may hold only
// letters, digits and underscores.
struct UnsafeTargetCase {
	friend void PrintTo(const UnsafeTargetCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	const char *	fileName;
	const char *	category1;
};

class AddClimateDataUnsafeTarget : public AddClimateData, public ::testing::WithParamInterface<UnsafeTargetCase> {};

// The source file is a good one, so the target alone can cause the refusal. Since click() has no
// effect on a disabled button, the expected box also shows that Add stays enabled for such a
// target and that the check happens when writing.
TEST_P(AddClimateDataUnsafeTarget, refusedWithWriteError) {
	chooseFile(ZelmGUITest::exampleClimateFile());
	typeInto(edit("lineEditFileName"), GetParam().fileName);
	typeInto(category(1), GetParam().category1);
	QString shown = answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Cannot write climate data to user database");
	EXPECT_TRUE(filesBelow(m_userDir).isEmpty());
	EXPECT_EQ(m_spy->count(), 0);
}

// Worked from root/inner/user: "../../x" ends at root/x. In "a/../../../x" the level a cancels one
// step up and the other two lead to root/x again. The category ".." ends at root/inner, and
// "a/../../.." at root. All four stay below root, where TearDown() would find a stray file.
INSTANTIATE_TEST_SUITE_P(Table, AddClimateDataUnsafeTarget, ::testing::Values(
	UnsafeTargetCase{"ParentPartsInName", "../../x", ""},
	UnsafeTargetCase{"ParentPartsBehindLevel", "a/../../../x", ""},
	UnsafeTargetCase{"ParentCategory", "x", ".."},
	UnsafeTargetCase{"ParentPartsInCategory", "x", "a/../../.."}),
	[](const ::testing::TestParamInfo<UnsafeTargetCase> & info) { return std::string(info.param.name); });

// A slash in the name is a directory level, not an error: "Region/Town" is stored as
// Region/Town.c6b and reported with the category Region and the name Town.
TEST_F(AddClimateData, levelsInTheNameStayAllowed) {
	chooseFile(ZelmGUITest::exampleClimateFile());
	typeInto(edit("lineEditFileName"), "Region/Town");
	answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(filesBelow(m_userDir), QStringList() << "Region/Town.c6b");
	ASSERT_EQ(m_spy->count(), 1);
	StationInformation reported = m_spy->at(0).at(0).value<StationInformation>();
	EXPECT_EQ(reported.m_categories, QStringList() << "Region");
	EXPECT_EQ(reported.m_name, "Town");
}

TEST_F(AddClimateData, existingFileIsReplacedOnlyAfterAsking) {
	// The city "Old" marks the existing container, so reading the city back tells whether the file
	// was replaced.
	ZelmGUITest::writeContainer(m_userDir + "/Berlin.c6b", "Old");
	chooseFile(ZelmGUITest::exampleClimateFile());
	typeInto(edit("lineEditFileName"), "Berlin");
	VallornGuiTest::MessageBoxSeen question = VallornGuiTest::expectNextMessageBox([&]() { m_add->click(); }, QMessageBox::No);
	ASSERT_TRUE(question.appeared);
	EXPECT_TRUE(question.text.contains("Replace it?"));
	StationInformation kept("en");
	kept.readInfo(QFileInfo(m_userDir + "/Berlin.c6b"), CS_USER_DATABASE, false, false);
	EXPECT_EQ(kept.m_city, "Old");
	EXPECT_EQ(m_spy->count(), 0);

	// yes: replaced, then the success box
	QStringList boxes = answerBoxes([&]() { m_add->click(); }, {QMessageBox::Yes, QMessageBox::Ok});
	ASSERT_EQ(boxes.size(), 2);
	EXPECT_EQ(boxes[1], "Climate data written to user database");
	EXPECT_EQ(m_spy->count(), 1);
	StationInformation replaced("en");
	replaced.readInfo(QFileInfo(m_userDir + "/Berlin.c6b"), CS_USER_DATABASE, false, false);
	EXPECT_NE(replaced.m_city, "Old");
}

// *** remote tab ***

TEST_F(AddClimateData, remoteTabStoresTheDownload) {
	m_server.answer("/climate/Europe/A.c6b", ZelmGUITest::containerBytes(m_root.path()));
	openRemote();
	EXPECT_TRUE(m_dialog->findChild<QGroupBox *>("groupBoxData")->isVisible());
	EXPECT_FALSE(m_add->isEnabled());
	clickStation("A");
	EXPECT_EQ(m_dialog->findChild<QLabel *>("labelMeanTemperature")->text(), "9.50 \u00b0C");
	EXPECT_EQ(m_dialog->findChild<QLabel *>("labelRainSum")->text(), "800.00 l/(m\u00b2\u00b7a)");
	EXPECT_EQ(m_dialog->findChild<QLineEdit *>("lineEditSelectedFile")->text(), "A");
	ASSERT_TRUE(m_add->isEnabled());
	VallornGuiTest::screenshot(m_dialog.get(), "AddClimateDataDialog_Remote");
	QString shown = answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Climate added to user database.");
	// city and country come from the downloaded container
	const QString city = QString::fromStdString(ZelmGUITest::exampleLoader().m_city);
	const QString country = QString::fromStdString(ZelmGUITest::exampleLoader().m_country);
	EXPECT_EQ(filesBelow(m_userDir), QStringList() << "Europe/" + country + "/Bayern/" + city + "/A.c6b");
	EXPECT_EQ(m_server.m_requested.last().path(), "/climate/Europe/A.c6b");
	ASSERT_EQ(m_spy->count(), 1);
	StationInformation reported = m_spy->at(0).at(0).value<StationInformation>();
	EXPECT_EQ(reported.m_categories, QStringList() << "Europe" << country << "Bayern" << city);
	EXPECT_TRUE(m_add->isEnabled());

	// a second download of the same station is refused
	shown = answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Climate file already exist. Climate not added.");
	EXPECT_EQ(m_spy->count(), 1);
}

TEST_F(AddClimateData, groupSelectionShowsNone) {
	openRemote();
	m_tree->expandAll();
	QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, m_tree->visualRect(m_tree->model()->index(0, 0)).center());
	EXPECT_EQ(m_dialog->findChild<QLineEdit *>("lineEditSelectedFile")->text(), "None");
	EXPECT_FALSE(m_add->isEnabled());
}

// The selection moves to B while the reply for A is still on its way. Name and target must come
// from the station that was requested; taken from the current selection, the data of A would end
// up in B.c6b.
TEST_F(AddClimateData, lateReplyIsStoredUnderTheRequestedStation) {
	m_server.answer("/climate/Europe/A.c6b", ZelmGUITest::containerBytes(m_root.path()));
	openRemote();
	clickStation("A");
	QString shown = answerNextMessageBox([&]() {
		m_add->click();
		clickStation("B"); // before A's reply arrives
	}, QMessageBox::Ok);
	EXPECT_EQ(shown, "Climate added to user database.");
	QStringList files = filesBelow(m_userDir);
	ASSERT_EQ(files.size(), 1);
	EXPECT_TRUE(files.first().endsWith("/A.c6b")) << files.first().toStdString();
	EXPECT_EQ(m_spy->at(0).at(0).value<StationInformation>().m_name, "A");
}

// One station that must not be stored. stationName and province go into the catalogue entry,
// containerCity into the downloaded container, so both sources of path parts are covered. The
// province is BY in all rows; the name or the city makes the difference.
struct HostileCase {
	friend void PrintTo(const HostileCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	const char *	stationName;
	const char *	province;
	const char *	containerCity;
};

class AddClimateDataHostile : public AddClimateData, public ::testing::WithParamInterface<HostileCase> {};

// The filename entry is harmless and the server answers it, so the download itself succeeds. The
// refusal then comes from the station name or from the city in the container.
TEST_P(AddClimateDataHostile, refusedAndNothingStored) {
	const HostileCase & c = GetParam();
	QJsonObject entry;
	entry.insert("name", c.stationName);
	entry.insert("country", "DEU");
	entry.insert("province", c.province);
	entry.insert("city", "Munich");
	entry.insert("filename", "Europe/H.c6b");
	QJsonArray array;
	array.append(entry);
	// the container's city becomes a category
	QString src = m_root.path() + "/source/h.c6b";
	ZelmGUITest::writeContainer(src, c.containerCity);
	QFile f(src);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	m_server.answer("/climate/Europe/H.c6b", f.readAll());
	f.close();
	// QJsonDocument escapes the backslash and the tab of the names; a catalogue put together by
	// hand could turn into invalid JSON.
	openRemote(QString::fromUtf8(QJsonDocument(array).toJson()));
	clickStation(c.stationName);
	QString shown = answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Cannot read climate data.");
	EXPECT_TRUE(filesBelow(m_userDir).isEmpty());
	EXPECT_EQ(m_spy->count(), 0);
	// After the failure the button is free again, so the user can try another station.
	EXPECT_TRUE(m_add->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, AddClimateDataHostile, ::testing::Values(
	HostileCase{"ParentPartsInName", "../../x", "BY", "Town"},
	HostileCase{"AbsoluteName", "/abs", "BY", "Town"},
	HostileCase{"BackslashInName", "a\\b", "BY", "Town"},
	HostileCase{"DotName", "..", "BY", "Town"},
	HostileCase{"ParentCity", "x", "BY", "../../.."},
	HostileCase{"ControlCharacterInName", "x\ty", "BY", "Town"}),
	[](const ::testing::TestParamInfo<HostileCase> & info) { return std::string(info.param.name); });

// The transfer succeeds and reading the content fails, so the message is the one for unreadable
// data and not "Remote access error".
TEST_F(AddClimateData, garbageBytesAreRefused) {
	m_server.answer("/climate/Europe/A.c6b", "definitely not a climate container");
	openRemote();
	clickStation("A");
	QString shown = answerNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Cannot read climate data.");
	EXPECT_TRUE(filesBelow(m_userDir).isEmpty());
}

TEST_F(AddClimateData, downloadAboveTheSizeLimitIsAborted) {
	m_server.answer("/climate/Europe/A.c6b", ZelmGUITest::containerBytes(m_root.path()));
	// The limit is set before the click that starts the download. The test depends on the example
	// container being larger than 1024 bytes.
	m_dialog->remoteAccess()->setMaximumSize(1024);
	openRemote();
	clickStation("A");
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::expectNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Remote access error");
	EXPECT_TRUE(seen.text.contains("1024"));
	EXPECT_TRUE(filesBelow(m_userDir).isEmpty());
	EXPECT_TRUE(m_add->isEnabled());
}

// The server takes the request but sends no reply. The small timeout keeps the test short, and Add
// must be usable again afterwards.
TEST_F(AddClimateData, silentServerEndsInATimeout) {
	ZelmGUITest::CannedAnswer silent;
	silent.m_silent = true;
	m_server.m_answers["/climate/Europe/A.c6b"] = silent;
	m_dialog->remoteAccess()->setTimeout(200);
	openRemote();
	clickStation("A");
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::expectNextMessageBox([&]() { m_add->click(); }, QMessageBox::Ok);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Remote access error");
	EXPECT_TRUE(seen.text.contains("did not answer"));
	EXPECT_TRUE(m_add->isEnabled());
}

TEST(UserDatabasePath, plainPartsAndInsideChecks) {
	// The separators count in both directions, "/" and "\\", independent of the platform. Control
	// characters are refused as well.
	for (const char * bad : {"", ".", "..", "a/b", "a\\b", "/abs", "x\ny", "\x01"})
		EXPECT_FALSE(isPlainPathPart(bad)) << bad;
	// Dots have a special meaning only when "." or ".." is the whole part, so "a..b" and "..." are
	// plain names.
	for (const char * good : {"a", "Baden-Wurttemberg", "a..b", "...", "C:"})
		EXPECT_TRUE(isPlainPathPart(good)) << good;
	QTemporaryDir dir;
	// None of these files exists; the check must work for a target that is still to be written.
	EXPECT_TRUE(liesInside(dir.path() + "/a/b.c6b", dir.path()));
	EXPECT_TRUE(liesInside(dir.path() + "/a/../b.c6b", dir.path()));
	EXPECT_FALSE(liesInside(dir.path() + "/../b.c6b", dir.path()));
	EXPECT_FALSE(liesInside(dir.path(), dir.path()));
	// The neighbour directory has the same beginning, with an x appended. A comparison of the bare
	// strings would take it for a subdirectory.
	EXPECT_FALSE(liesInside(dir.path() + "x/b.c6b", dir.path()));
	// a link inside the database that points outside is outside
	QDir().mkpath(dir.path() + "/db");
	QDir().mkpath(dir.path() + "/elsewhere");
	// The first argument is the target, the second the link. As text, db/link/x.c6b lies below db;
	// only resolving the link reveals elsewhere/x.c6b.
	ASSERT_TRUE(QFile::link(dir.path() + "/elsewhere", dir.path() + "/db/link"));
	EXPECT_FALSE(liesInside(dir.path() + "/db/link/x.c6b", dir.path() + "/db"));
}

} // namespace
