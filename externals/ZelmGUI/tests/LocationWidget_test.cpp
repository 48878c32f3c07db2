/*	The climate location widget: project updates, the four signals, the location pane,
	the albedo rule and the web page buttons.
*/
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "Wendle_BrowseFilenameWidget.h"
#include "Wendle_ValueInputComboBox.h"
#include "ZelmGUI_ClimateLocationWidget.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"
#include "ZelmGUI_ClimateTreeSelector.h"

using namespace ZELMGUI;

/*! Takes the addresses the widget asks the desktop to open. */
class UrlCatcher : public QObject {
	Q_OBJECT
public:
	// In the order of the calls; the tests look at the last one.
	QList<QUrl> urls;
public slots:
	// Called by its name through QDesktopServices::setUrlHandler, so it has to stay a slot with a
	// single QUrl parameter.
	void open(const QUrl & url) { urls << url; }
};

namespace {

// Replaces the text as a user would. Selecting all first makes the first key overwrite the old
// text, and Return finishes the entry, which is what makes the widget take the new value.
void typeInto(QLineEdit * edit, const QString & text) {
	edit->setFocus();
	edit->selectAll();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

class LocationWidget : public ::testing::Test {
protected:
	// The order matters. The climate files are written before setupUI gets the settings, so that
	// the tree holds x and y when a test starts. The spies come last, so that signals sent while
	// the widget is set up and shown are not counted.
	void SetUp() override {
		// The signal spies and the calls by name with Q_ARG need the type to be known to the
		// meta-object system under this full name.
		qRegisterMetaType<ZELMGUI::StationInformation>("ZELMGUI::StationInformation");
		const QString root = m_dir.path();
		m_settings.m_climateDatabaseDir = root + "/std";
		m_settings.m_userClimateDatabaseDir = root + "/user";
		ZelmGUITest::writeContainer(m_settings.m_climateDatabaseDir + "/a/b/x.c6b");
		ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/y.c6b");
		// QFile::copy does not create directories, so the target directory has to be there first.
		QDir().mkpath(root + "/project/climate");
		m_projectFile = root + "/project/p.v6p";
		m_climateFile = root + "/project/climate/f.epw";
		QFile::copy(ZelmGUITest::exampleClimateFile(), m_climateFile);
		m_widget.resize(1200, 700);
		m_widget.setupUI(m_settings);
		m_widget.show();
		m_path.reset(new QSignalSpy(&m_widget, &ClimateLocationWidget::climateDataPathChanged));
		m_albedo.reset(new QSignalSpy(&m_widget, &ClimateLocationWidget::albedoChanged));
		m_report.reset(new QSignalSpy(&m_widget, &ClimateLocationWidget::showClimateReport));
		m_copy.reset(new QSignalSpy(&m_widget, &ClimateLocationWidget::copyClimateToLocation));
	}
	template <typename T>
	T * child(const char * name) { return m_widget.findChild<T *>(name); }
	// The entry sits inside the browse widget, so keys and focus must go to this inner line edit
	// and not to the widget found by name.
	QLineEdit * fileEntry() { return child<Wendle::BrowseFilenameWidget>("lineEditClimateDataFilePath")->lineEdit(); }
	/*! Clicks on the radio button's indicator (a click right of its text does nothing). */
	void clickRadio(const char * name) {
		QRadioButton * r = child<QRadioButton>(name);
		QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2));
	}
	// Zero after updateFromProject means that loading a project is not taken for a change made by
	// the user, which would mark the project as modified by just opening it.
	int signalCount() { return m_path->count() + m_albedo->count() + m_report->count() + m_copy->count(); }
	// Needs at least one reported path, as last() must not be called on an empty list. Tests
	// therefore check the count first or trigger a report right before.
	QString lastPath() { return m_path->last().at(0).toString(); }
	/*! Clicks the station's name in the tree. */
	void clickStation(const QString & name) {
		QTreeView * view = m_widget.treeSelector()->treeView();
		// itemByName gives the index of column 0, but the name stands in column 1, hence the
		// sibling. The rectangle is in viewport coordinates and is empty for a row in a collapsed
		// group, so the station has to be visible in the tree.
		QModelIndex i = m_widget.treeSelector()->databaseModel()->itemByName(name);
		QRect r = view->visualRect(i.sibling(i.row(), 1));
		QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
	}
	KOR::Path path(const QString & p) { return KOR::Path(p.toStdString()); }

	// Members are destroyed in reverse order: first the spies, then the widget they listen to, and
	// the directory last, when nothing reads its files any more.
	QTemporaryDir					m_dir;
	Settings						m_settings;
	QString							m_projectFile;
	QString							m_climateFile;
	ClimateLocationWidget			m_widget;
	std::unique_ptr<QSignalSpy>		m_path, m_albedo, m_report, m_copy;
};

TEST_F(LocationWidget, projectWithoutClimate) {
	m_widget.updateFromProject(path(m_projectFile), KOR::Path(), CS_NONE);
	EXPECT_TRUE(child<QRadioButton>("radioButtonNoClimateData")->isChecked());
	EXPECT_FALSE(child<QTabWidget>("tabWidget")->isVisible());
	EXPECT_FALSE(child<QPushButton>("pushButtonReport")->isEnabled());
	EXPECT_EQ(fileEntry()->text(), "");
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), "");
	EXPECT_EQ(signalCount(), 0);
	// copy while no climate: nothing
	QTest::mouseClick(child<QPushButton>("pushButtonCopyToLocation"), Qt::LeftButton);
	EXPECT_EQ(m_copy->count(), 0);
}

TEST_F(LocationWidget, projectDatabaseReferenceSelectsTheStation) {
	const QString file = QFileInfo(m_settings.m_userClimateDatabaseDir + "/a/y.c6b").absoluteFilePath();
	// The second argument is the reference as the project stores it, with its placeholder, the
	// third the file it stands for. As that file is in the tree, the database tab is shown with
	// the station selected.
	m_widget.updateFromProject(path(m_projectFile), path("${User Climate Database}/a/y.c6b"), path(file), CS_USER_DATABASE);
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
	EXPECT_EQ(m_widget.treeSelector()->selectedClimate().m_name, "y");
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Climate data from user database."));
	EXPECT_EQ(signalCount(), 0);
}

struct FileReferenceCase {
	friend void PrintTo(const FileReferenceCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	ClimateSource	source;
	// Object name of the radio button expected to be checked after the update.
	const char *	checkedButton;
};

// Derives from WithParamInterface and not from TestWithParam, because the fixture already is a
// ::testing::Test and must not get a second such base.
class LocationWidgetFileReference : public LocationWidget, public ::testing::WithParamInterface<FileReferenceCase> {};

TEST_P(LocationWidgetFileReference, referenceNotInTheTreeShowsTheFileTab) {
	// The reference names a station that is not in the tree, while the file behind it exists in
	// the project directory. The widget then has to fall back to the file tab, even for
	// CS_DATABASE, which has no radio button of its own and is shown as relative.
	m_widget.updateFromProject(path(m_projectFile), path("${Climate Database}/missing.c6b"), path(m_climateFile),
							   GetParam().source);
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 1);
	EXPECT_EQ(fileEntry()->text(), m_climateFile);
	EXPECT_TRUE(child<QRadioButton>(GetParam().checkedButton)->isChecked());
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("User climate data file."));
	EXPECT_EQ(signalCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LocationWidgetFileReference, ::testing::Values(
	FileReferenceCase{"DatabaseSource", CS_DATABASE, "radioButtonRelativeFilePathProjectDir"},
	FileReferenceCase{"Relative", CS_FILE_RELATIVE, "radioButtonRelativeFilePathProjectDir"},
	FileReferenceCase{"Absolute", CS_FILE_ABSOLUTE, "radioButtonAbsoluteFilePath"}),
	[](const ::testing::TestParamInfo<FileReferenceCase> & info) { return std::string(info.param.name); });

TEST_F(LocationWidget, stationsGivePlaceholderReferences) {
	clickStation("y");
	ASSERT_EQ(m_path->count(), 1);
	EXPECT_EQ(lastPath(), "${User Climate Database}/a/y.c6b");
	clickStation("x");
	EXPECT_EQ(lastPath(), "${Climate Database}/a/b/x.c6b");
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Climate data from standard database."));
	QTest::mouseClick(child<QPushButton>("pushButtonCopyToLocation"), Qt::LeftButton);
	ASSERT_EQ(m_copy->count(), 1);
	// The signal carries the whole record of the station clicked last, here x and not y.
	EXPECT_EQ(m_copy->at(0).at(0).value<StationInformation>().m_name, "x");
	QTest::mouseClick(child<QPushButton>("pushButtonReport"), Qt::LeftButton);
	EXPECT_EQ(m_report->count(), 1);
}

TEST_F(LocationWidget, stationOutsideItsDatabaseIsReportedAbsolute) {
	StationInformation s("en");
	// The record claims CS_DATABASE, but its file lies in the project directory. A placeholder
	// reference would not lead back to it, so the absolute path is expected.
	s.readInfo(QFileInfo(m_climateFile), CS_DATABASE, true, false);
	// The slot is called by its name, which the compiler does not check. invokeMethod returns
	// false if the name or the parameter type does not match, and the ASSERT turns that into a
	// clear failure.
	ASSERT_TRUE(QMetaObject::invokeMethod(&m_widget, "onClimateSelected", Q_ARG(ZELMGUI::StationInformation, s)));
	ASSERT_EQ(m_path->count(), 1);
	EXPECT_EQ(lastPath(), QFileInfo(m_climateFile).absoluteFilePath());
	// a record without file name reports nothing
	StationInformation none("en");
	ASSERT_TRUE(QMetaObject::invokeMethod(&m_widget, "onClimateSelected", Q_ARG(ZELMGUI::StationInformation, none)));
	EXPECT_EQ(m_path->count(), 1);
}

TEST_F(LocationWidget, fileReferencesRelativeAndAbsolute) {
	// The directory of this project file is what the placeholder stands for: below root/project
	// the file climate/f.epw becomes "${Project Directory}/climate/f.epw".
	m_widget.setProjectPath(path(m_projectFile));
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	QApplication::processEvents(); // the page is laid out
	typeInto(fileEntry(), m_climateFile);
	// Only a lower limit, as Return in the entry may lead to more than one report. What counts is
	// the last path. The relative form is the initial choice, since no radio button has been
	// clicked yet.
	ASSERT_GE(m_path->count(), 1);
	EXPECT_EQ(lastPath(), "${Project Directory}/climate/f.epw");
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), "${Project Directory}/climate/f.epw");
	clickRadio("radioButtonAbsoluteFilePath");
	EXPECT_TRUE(child<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	EXPECT_FALSE(child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	EXPECT_EQ(lastPath(), m_climateFile);
	clickRadio("radioButtonRelativeFilePathProjectDir");
	EXPECT_EQ(lastPath(), "${Project Directory}/climate/f.epw");
	// without project path the entered path stands
	m_widget.setProjectPath(KOR::Path());
	// The relative button is still checked from before, and clicking it again would change
	// nothing. Going over the absolute button makes the second click a real change.
	clickRadio("radioButtonAbsoluteFilePath");
	clickRadio("radioButtonRelativeFilePathProjectDir");
	EXPECT_EQ(lastPath(), m_climateFile);
}

TEST_F(LocationWidget, emptyFileEntryReportsNothing) {
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	QApplication::processEvents();
	clickRadio("radioButtonAbsoluteFilePath");
	clickRadio("radioButtonRelativeFilePathProjectDir");
	// Switching between the two forms has nothing to convert while the entry is empty, and an
	// empty path must not be reported, as it would mean "no climate".
	EXPECT_EQ(m_path->count(), 0);
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), "");
}

TEST_F(LocationWidget, unreadableFileShowsNoValidClimate) {
	QString bad = m_dir.path() + "/project/bad.epw";
	QFile f(bad);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	// One letter is no valid EPW file, so reading fails although the file exists and can be
	// opened.
	f.write("x");
	f.close();
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	typeInto(fileEntry(), bad);
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("No valid climate selected."));
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "---");
	// The time zone box has no entry for "unknown", so it shows UTC +0, while the latitude can
	// show dashes.
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentText(), "UTC +0");
	EXPECT_EQ(lastPath(), bad); // the reference is still reported
}

TEST_F(LocationWidget, noClimateAndBackToTheFirstStandardStation) {
	clickRadio("radioButtonNoClimateData");
	ASSERT_EQ(m_path->count(), 1);
	// Choosing no climate is a change as well and is reported as an empty path.
	EXPECT_EQ(lastPath(), "");
	EXPECT_FALSE(child<QPushButton>("pushButtonCopyToLocation")->isEnabled());
	clickRadio("radioButtonSelectClimate");
	// No station was selected before, so the widget picks one itself: x from the standard
	// database, not y from the user database.
	EXPECT_EQ(lastPath(), "${Climate Database}/a/b/x.c6b");
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
}

struct TimeZoneCase {
	friend void PrintTo(const TimeZoneCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	int				zone;
	// Entry expected in the box: zone + 12 for the zones -12 to 12, so -12 gives 0, 1 gives 13 and
	// 12 gives 24. Zones outside this range, such as 13 and -13, fall back to 12, the entry UTC
	// +0.
	int				index;
};

class LocationWidgetTimeZone : public LocationWidget, public ::testing::WithParamInterface<TimeZoneCase> {};

TEST_P(LocationWidgetTimeZone, entryOfTheZone) {
	// The record has no file name, so the pane is filled from the fields set here alone and no
	// file has to be read.
	StationInformation s("en");
	s.m_climateSource = CS_USER_DATABASE;
	s.m_timeZone = GetParam().zone;
	s.m_latitude = 52.5;
	ASSERT_TRUE(QMetaObject::invokeMethod(&m_widget, "onClimateSelected", Q_ARG(ZELMGUI::StationInformation, s)));
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), GetParam().index);
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), "52.5");
	// The box only displays the zone of the climate data and cannot be changed by the user.
	EXPECT_FALSE(child<QComboBox>("comboBoxTimeZone")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, LocationWidgetTimeZone, ::testing::Values(
	TimeZoneCase{"Plus13", 13, 12}, TimeZoneCase{"Minus13", -13, 12}, TimeZoneCase{"Minus12", -12, 0},
	TimeZoneCase{"Plus12", 12, 24}, TimeZoneCase{"Plus1", 1, 13}),
	[](const ::testing::TestParamInfo<TimeZoneCase> & info) { return std::string(info.param.name); });

TEST_F(LocationWidget, timeZoneEntriesAndAlbedoPresets) {
	QComboBox * zones = child<QComboBox>("comboBoxTimeZone");
	ASSERT_EQ(zones->count(), 25);
	EXPECT_EQ(zones->itemText(0), "UTC -12");
	EXPECT_EQ(zones->itemText(12), "UTC +0");
	EXPECT_EQ(zones->itemText(24), "UTC +12");
	// The number is kept as item data, so code can read the zone without taking the text apart.
	// The albedo presets below do the same with their values.
	EXPECT_EQ(zones->itemData(0).toInt(), -12);
	QComboBox * albedo = child<QComboBox>("comboBoxAlbedo");
	ASSERT_EQ(albedo->count(), 9);
	EXPECT_EQ(albedo->itemText(8), "Dry new fallen snow - 0.82");
	EXPECT_DOUBLE_EQ(albedo->itemData(8).toDouble(), 0.82);
}

TEST_F(LocationWidget, albedoEqualityRuleAndEntry) {
	// No signal here shows that the widget starts with 0.2.
	m_widget.setAlbedo(0.2);
	EXPECT_EQ(m_albedo->count(), 0);
	// Differs from 0.2 by a relative 1e-13, which is rounding noise and counts as equal. The next
	// value is off by a relative 5e-7 and has to be reported.
	m_widget.setAlbedo(0.2 * (1 + 1e-13));
	EXPECT_EQ(m_albedo->count(), 0);
	m_widget.setAlbedo(0.2000001);
	ASSERT_EQ(m_albedo->count(), 1);
	EXPECT_DOUBLE_EQ(m_albedo->at(0).at(0).toDouble(), 0.2000001);
	m_widget.setAlbedo(0);
	// Zero must equal zero: a rule that only compares relative differences has no scale to divide
	// by here. The first call is the second report, this one adds none.
	m_widget.setAlbedo(0);
	EXPECT_EQ(m_albedo->count(), 2);

	// a typed value is reported; the stored albedo comes back at the next refresh
	typeInto(child<Wendle::ValueInputComboBox>("comboBoxAlbedo")->lineEdit(), "0.5");
	// Reports 0 and 1 came from setAlbedo, so those from index 2 on stem from typing. Their number
	// is left open, but each must carry the typed value.
	ASSERT_GE(m_albedo->count(), 3);
	for (int i = 2; i < m_albedo->count(); ++i)
		EXPECT_DOUBLE_EQ(m_albedo->at(i).at(0).toDouble(), 0.5);
	clickStation("x");
	// The typed 0.5 was only reported and not stored. The owner of the value has to hand it back
	// through setAlbedo; without that the refresh shows the 0 set last.
	EXPECT_EQ(child<QComboBox>("comboBoxAlbedo")->currentText(), "0");
}

TEST_F(LocationWidget, webPagesAreSettings) {
	// The fixture's settings hold no web pages, and a button without an address is disabled.
	EXPECT_FALSE(child<QPushButton>("pushButtonHelp")->isEnabled());
	EXPECT_FALSE(child<QPushButton>("pushButtonClimateInformation")->isEnabled());
	UrlCatcher catcher;
	// From here on the desktop opens no browser for https addresses; they go to the catcher
	// instead.
	QDesktopServices::setUrlHandler("https", &catcher, "open");
	struct Case {
		const char *	langId;
		const char *	expected;
	};
	// Only the exact id "de" leads to the German page. "DE" is compared with its case and gets the
	// English one, like other languages.
	for (Case c : {Case{"de", "https://help.invalid/de"}, Case{"DE", "https://help.invalid/en"}, Case{"en", "https://help.invalid/en"}}) {
		Settings s = m_settings;
		s.m_langId = c.langId;
		s.m_helpURLGerman = "https://help.invalid/de";
		s.m_helpURLEnglish = "https://help.invalid/en";
		s.m_forumURL = "https://forum.invalid/climate";
		m_widget.setSettings(s);
		ASSERT_TRUE(child<QPushButton>("pushButtonHelp")->isEnabled());
		QTest::mouseClick(child<QPushButton>("pushButtonHelp"), Qt::LeftButton);
		// Stops the test if the click opened nothing, as last() must not be called on an empty
		// list.
		ASSERT_FALSE(catcher.urls.isEmpty());
		EXPECT_EQ(catcher.urls.last().toString(), c.expected) << c.langId;
	}
	QTest::mouseClick(child<QPushButton>("pushButtonClimateInformation"), Qt::LeftButton);
	EXPECT_EQ(catcher.urls.last().toString(), "https://forum.invalid/climate");
	// The catcher lives only in this test, so the handler has to be removed before it goes out of
	// scope.
	QDesktopServices::unsetUrlHandler("https");
}

TEST_F(LocationWidget, screenshotWithAStationOfTheExample) {
	clickStation("x");
	// Runs the event loop for up to 10 s until the description shows the example's city, so that
	// the picture has the details of the station. As this is an EXPECT, the screenshot is taken
	// even after a timeout.
	EXPECT_TRUE(QTest::qWaitFor([this]() {
		return child<QTextBrowser>("textBrowserDescription")->toPlainText().contains(
			QString::fromStdString(ZelmGUITest::exampleLoader().m_city));
	}, 10000));
	VallornGuiTest::screenshot(&m_widget, "ClimateLocationWidget");
}

} // namespace

#include "LocationWidget_test.moc"


TEST_F(LocationWidget, fileTabAfterAnotherProjectsFileBringsThatFileNotBack) {
	// a project with its own climate file, then one with a database station
	m_widget.updateFromProject(path(m_projectFile), path(m_climateFile), path(m_climateFile), CS_FILE_ABSOLUTE);
	// The entry has to hold the first project's file, or finding it empty later would prove
	// nothing.
	ASSERT_EQ(fileEntry()->text(), m_climateFile);
	const QString station = QFileInfo(m_settings.m_climateDatabaseDir + "/a/b/x.c6b").absoluteFilePath();
	m_widget.updateFromProject(path(m_projectFile), path("${Climate Database}/a/b/x.c6b"), path(station), CS_DATABASE);
	QTabWidget * tabs = child<QTabWidget>("tabWidget");
	ASSERT_EQ(tabs->currentIndex(), 0);

	// the user looks at the file tab, puts the cursor into its entry, leaves it, goes back
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
	ASSERT_EQ(tabs->currentIndex(), 1);
	// Return and then the loss of focus both finish editing without a change of the text. Neither
	// may be taken for a new file, nor may switching the tabs.
	fileEntry()->setFocus();
	QTest::keyClick(fileEntry(), Qt::Key_Return);
	m_widget.treeSelector()->treeView()->setFocus();
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
	// Counts from the start of the test, so both calls of updateFromProject have to be silent as
	// well.
	EXPECT_EQ(m_path->count(), 0) << "looking is no change of the climate";
	EXPECT_EQ(fileEntry()->text(), "") << "the earlier project's file is not offered as this project's";
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), "");
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("No valid climate selected."));

	// a file named there is the one change, reported once
	typeInto(fileEntry(), m_climateFile);
	ASSERT_EQ(m_path->count(), 1);
	// CS_FILE_ABSOLUTE of the first project checked the absolute button, and neither the second
	// project nor the tabs changed that. With the relative form the path would start with the
	// project placeholder.
	EXPECT_EQ(lastPath(), m_climateFile) << "as the absolute reference still chosen";
}


TEST_F(LocationWidget, aFileOfDaysIsDescribedByItsSpan) {
	// the example's first five days as a container of their own
	ZELM::ClimateDataLoader loader = ZelmGUITest::exampleLoader();
	// 120 hourly values, with time points from 3600 s to 432000 s, each at the end of its hour.
	const std::size_t hours = 5 * 24;
	loader.m_dataTimePoints.clear();
	for (std::size_t i = 0; i < hours; ++i)
		loader.m_dataTimePoints.push_back(3600.0 * double(i + 1));
	// The series must be as long as the list of time points, so they are cut to the same 120
	// values.
	for (auto & series : loader.m_data)
		series.resize(hours);
	const QString file = m_dir.path() + "/project/climate/five.c6b";
	loader.writeClimateDataKOR(KOR::Path(file.toStdString()));
	m_widget.updateFromProject(path(m_projectFile), path(file), path(file), CS_FILE_ABSOLUTE);
	const QString shown = child<QTextBrowser>("textBrowserDescription")->toPlainText();
	EXPECT_TRUE(shown.contains("5 days of data")) << shown.toStdString();
	EXPECT_FALSE(shown.contains("Cyclic annual")) << shown.toStdString();
	// The captions change with the span too: five days must not be labelled as an annual mean.
	EXPECT_EQ(child<QLabel>("label")->text(), "Mean temperature over 5 days:");
	EXPECT_EQ(child<QLabel>("label_2")->text(), "Rain load over 5 days:");
	// the mean of the five days' temperatures (trapezoid over their hours)
	const std::vector<double> & T = loader.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	double sum = 0;
	for (std::size_t i = 1; i < hours; ++i)
		sum += (T[i - 1] + T[i]) / 2;
	// 120 points enclose 119 intervals of one hour, so the sum is divided by hours - 1. Dividing
	// by 120 would give a mean that is too small in amount.
	EXPECT_EQ(child<QLabel>("labelMeanTemperature")->text(), QString("%1 \u00b0C").arg(sum / double(hours - 1), 0, 'f', 2));
	EXPECT_EQ(signalCount(), 0);
}
