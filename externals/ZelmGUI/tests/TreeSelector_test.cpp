/*	The climate tree selector: selection, references, filters, the server catalogue, the
	add and table buttons, and the expansion around an added station.
*/
#include <QCheckBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_AddClimateDataDialog.h"
#include "ZelmGUI_ClimateTableViewDialog.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"
#include "ZelmGUI_ClimateTreeModelRemote.h"
#include "ZelmGUI_ClimateTreeSelector.h"
#include "ZelmGUI_ZoomingTableView.h"

using namespace ZELMGUI;

namespace {

// Drives the climate tree selector through clicks and calls, over two small databases of converted
// example files and a fake network. SetUp writes the files and shows the widget but leaves setupUI
// to the tests, because the settings and canned answers must be complete before that call loads
// the databases and requests the catalogue. Results are then read from three places: the recorded
// climateSelected signals, the selector's current climate and the database model.
class TreeSelector : public ::testing::Test {
protected:
	void SetUp() override {
		m_settings.m_climateDatabaseDir = m_dir.path() + "/std";
		m_settings.m_userClimateDatabaseDir = m_dir.path() + "/user";
		// The standard database holds a/b/x and c/z, the user database a/y. Folder a occurs in
		// both, and b gives a second level for the expansion test.
		ZelmGUITest::writeContainer(m_settings.m_climateDatabaseDir + "/a/b/x.c6b");
		ZelmGUITest::writeContainer(m_settings.m_climateDatabaseDir + "/c/z.c6b");
		ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/y.c6b", std::string(), false);	// no rain
		m_selector.resize(600, 400);
		// The view must be shown at a real size, because a later test clicks at the position of a
		// row.
		m_selector.show();
		// Needed before the spy is created, so that it can record the signal's argument, and for
		// the slot called by name further down.
		qRegisterMetaType<ZELMGUI::StationInformation>("ZELMGUI::StationInformation");
		// Created before setupUI, so signals sent during setup are recorded too; a test that
		// counts signals must compare with an earlier count.
		m_spy.reset(new QSignalSpy(&m_selector, &ClimateTreeSelector::climateSelected));
	}
	// Gives null if no button has this object name, so renaming one in the form breaks the tests
	// that use it.
	QToolButton * button(const char * name) { return m_selector.findChild<QToolButton *>(name); }
	QModelIndex byName(const QString & name) { return m_selector.databaseModel()->itemByName(name); }
	// Needs at least one recorded signal, since last() must not be called on an empty list.
	QString lastSelected() { return m_spy->last().at(0).value<StationInformation>().m_name; }

	QTemporaryDir					m_dir;
	Settings						m_settings;
	// Stands before the selector so that the fake factory is installed before a client can be
	// built and removed only after the selector is gone.
	ZelmGUITest::FakeServer			m_server;
	ClimateTreeSelector				m_selector;
	std::unique_ptr<QSignalSpy>		m_spy;
};

TEST_F(TreeSelector, noServerSendsNothingAndStillAddsFiles) {
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() { m_selector.setupUI(m_settings); },
																			   QMessageBox::Ok);
	EXPECT_FALSE(seen.appeared);
	EXPECT_TRUE(m_server.m_requested.isEmpty());
	EXPECT_TRUE(button("toolButtonAddClimateFile")->isEnabled());
	EXPECT_TRUE(m_selector.treeView()->isExpanded(byName("a")));
	// Starts at -1, so an empty catalogue (0) cannot be confused with a handler that never ran.
	int remoteRows = -1;
	bool handled = VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button("toolButtonAddClimateFile"), Qt::LeftButton); },
		[&](QDialog * d) {
			remoteRows = qobject_cast<AddClimateDataDialog *>(d)->remoteModel()->rowCount();
		}, false);
	EXPECT_TRUE(handled);
	EXPECT_EQ(remoteRows, 0);
}

TEST_F(TreeSelector, catalogueEnablesTheAddButton) {
	// Must be set before setupUI sends the request; the fake server answers a path it does not
	// know with status 404.
	m_server.answer("/complete_climate.json", R"([{"name":"S","country":"DEU","province":"BY","city":"M"}])");
	m_settings.m_serverURL = "https://climate.invalid";
	m_selector.setupUI(m_settings);
	// Replies arrive from the event loop, never inside the request, so the button is still
	// disabled here; waitFor lets the reply come in.
	EXPECT_FALSE(button("toolButtonAddClimateFile")->isEnabled());
	EXPECT_TRUE(VallornGuiTest::waitFor([this]() { return button("toolButtonAddClimateFile")->isEnabled(); }));
	ASSERT_EQ(m_server.m_requested.size(), 1);
	EXPECT_EQ(m_server.m_requested[0].toString(), "https://climate.invalid/complete_climate.json");
	int remoteRows = -1;
	VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button("toolButtonAddClimateFile"), Qt::LeftButton); },
		[&](QDialog * d) { remoteRows = qobject_cast<AddClimateDataDialog *>(d)->remoteModel()->rowCount(); }, false);
	EXPECT_EQ(remoteRows, 1);
}

TEST_F(TreeSelector, failedCatalogueShowsOneBoxAndKeepsAdding) {
	// No answer is set for the catalogue path, so the request fails with 404.
	m_settings.m_serverURL = "https://climate.invalid";
	// the box follows the failed request, however long the name look-up takes
	QString title;
	VallornGuiTest::answerNextMessageBox([&]() { m_selector.setupUI(m_settings); }, QMessageBox::Ok,
										 [&title](QMessageBox * box) { title = box->windowTitle(); });
	EXPECT_EQ(title, "Remote access error");
	EXPECT_TRUE(m_selector.remoteCatalogue().isEmpty());
	// A failed request must end the waiting state just as a successful one does, or local files
	// could no longer be added.
	EXPECT_TRUE(button("toolButtonAddClimateFile")->isEnabled());
}

TEST_F(TreeSelector, selectionReportsStationsAndEmptyRecords) {
	m_selector.setupUI(m_settings);
	QTreeView * view = m_selector.treeView();
	QModelIndex y = byName("y");
	// Clicks the second column: a click there must select the station as well, not only one on its
	// name.
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(y.sibling(y.row(), 1)).center());
	ASSERT_GE(m_spy->count(), 1);
	EXPECT_EQ(lastSelected(), "y");
	EXPECT_EQ(m_selector.selectedClimate().m_climateSource, CS_USER_DATABASE);
	// a grouping item cannot be selected by the user; selected by the program it reports nothing
	view->selectionModel()->select(byName("b"), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	EXPECT_EQ(lastSelected(), "");
	EXPECT_EQ(m_spy->last().at(0).value<StationInformation>().m_climateSource, CS_NONE);
	EXPECT_TRUE(m_selector.selectByName("x"));
	EXPECT_EQ(lastSelected(), "x");
	EXPECT_FALSE(m_selector.selectByName("nothing"));
}

TEST_F(TreeSelector, selectClimateFileResolvesPlaceholders) {
	m_selector.setupUI(m_settings);
	// Taken after setup, so only signals caused by the calls below are counted.
	const int before = m_spy->count();
	EXPECT_TRUE(m_selector.selectClimateFile(KOR::Path("${User Climate Database}/a/y.c6b"), CS_USER_DATABASE, false));
	// With false as last argument the selection changes silently; the next call passes true and
	// gives exactly one signal.
	EXPECT_EQ(m_spy->count(), before);
	EXPECT_EQ(m_selector.selectedClimate().m_name, "y");
	EXPECT_TRUE(m_selector.selectClimateFile(KOR::Path("${Climate Database}/a/b/x.c6b"), CS_DATABASE, true));
	EXPECT_EQ(m_spy->count(), before + 1);
	// the standard placeholder with the user source is not resolved
	EXPECT_FALSE(m_selector.selectClimateFile(KOR::Path("${Climate Database}/a/y.c6b"), CS_USER_DATABASE, false));
	// A failed look-up leaves the earlier selection in place: x stays current.
	EXPECT_EQ(m_selector.selectedClimate().m_name, "x");
	// The third way to refer to a station: a full path without placeholder, which also finds a
	// file belonging to the standard database.
	QString absolute = QFileInfo(m_settings.m_climateDatabaseDir + "/c/z.c6b").absoluteFilePath();
	EXPECT_TRUE(m_selector.selectClimateFile(KOR::Path(absolute.toStdString()), CS_FILE_ABSOLUTE, false));
	EXPECT_TRUE(m_selector.hasClimateFile(KOR::Path(absolute.toStdString())));
}

TEST_F(TreeSelector, filterBoxesEnableAndDisableStations) {
	m_selector.setupUI(m_settings);
	// The same index serves for the whole test, so the filter must change flags only and keep the
	// rows in place.
	QModelIndex y = byName("y");
	ClimateTreeModelDatabase * model = m_selector.databaseModel();
	EXPECT_TRUE(model->flags(y) & Qt::ItemIsEnabled);
	QTest::mouseClick(m_selector.findChild<QCheckBox *>("checkBoxRain"), Qt::LeftButton);
	EXPECT_FALSE(model->flags(y) & Qt::ItemIsEnabled); // y has no rain: no driving rain
	EXPECT_TRUE(model->flags(byName("x")) & Qt::ItemIsEnabled); // the example's own rain
	// The second click switches the filter off, and the station must become selectable again.
	QTest::mouseClick(m_selector.findChild<QCheckBox *>("checkBoxRain"), Qt::LeftButton);
	EXPECT_TRUE(model->flags(y) & Qt::ItemIsEnabled);
}

TEST_F(TreeSelector, addedStationKeepsTheExpansionOfEveryItem) {
	m_selector.setupUI(m_settings);
	QTreeView * view = m_selector.treeView();
	view->collapse(byName("c"));
	EXPECT_TRUE(view->isExpanded(byName("a")));
	// b lies inside a, which stays open, so the test covers a collapsed item below an expanded one
	// as well as one at the top level.
	view->collapse(byName("b"));
	StationInformation added("en");
	ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/w.c6b");
	added.readInfo(QFileInfo(m_settings.m_userClimateDatabaseDir + "/a/w.c6b"), CS_USER_DATABASE, true, false);
	added.m_name = "w";
	// The category places the new station under the existing item a, next to y.
	added.m_categories = QStringList() << "a";
	// The slot is called by its name; invokeMethod returns false if the name or argument type does
	// not match, so a renamed slot is noticed.
	ASSERT_TRUE(QMetaObject::invokeMethod(&m_selector, "onAddStationToUserDatabase", Q_ARG(ZELMGUI::StationInformation, added)));
	// Items are looked up again by name, because an index taken before the station was added need
	// not be valid afterwards.
	EXPECT_TRUE(view->isExpanded(byName("a")));
	EXPECT_FALSE(view->isExpanded(byName("b")));
	EXPECT_FALSE(view->isExpanded(byName("c")));
	EXPECT_TRUE(byName("w").isValid());

	// the same file again replaces the record: the station is listed once
	ASSERT_TRUE(QMetaObject::invokeMethod(&m_selector, "onAddStationToUserDatabase", Q_ARG(ZELMGUI::StationInformation, added)));
	int count = 0;
	// The comparison adds 1 for each match, so a second entry for the same file would give 2.
	for (const StationInformation & s : m_selector.databaseModel()->stations())
		count += s.m_name == "w";
	EXPECT_EQ(count, 1);
}

TEST_F(TreeSelector, tableButtonShowsTheSelectedStation) {
	m_selector.setupUI(m_settings);
	// nothing selected: no dialog
	VallornGuiTest::MessageBoxSeen none = VallornGuiTest::watchNextMessageBox(
		[&]() { QTest::mouseClick(button("toolButtonTableView"), Qt::LeftButton); }, QMessageBox::Ok);
	EXPECT_FALSE(none.appeared);
	m_selector.selectByName("x");
	int rows = -1;
	QString title;
	// The handler runs while the dialog is open, so title and row count are copied out for the
	// checks afterwards.
	bool handled = VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button("toolButtonTableView"), Qt::LeftButton); },
		[&](QDialog * d) {
			title = d->windowTitle();
			rows = d->findChild<QTableView *>("tableViewClimateData")->model()->rowCount();
		}, true);
	EXPECT_TRUE(handled);
	// The table has one row per hour of the year, 365 * 24.
	EXPECT_EQ(rows, 8760);
	// The title ends with the city stored in the container, not the station name x; writeContainer
	// kept the example's city because none was passed.
	EXPECT_EQ(title, "Climate table view " + QString::fromStdString(ZelmGUITest::exampleLoader().m_city));
}

} // namespace
