/*	The project location and climate file widget on temporary standard and user climate
	databases and a project of the handler: what each user action reports through the six
	signals (and that unchanged values report nothing), the database and file references,
	the description and location fields, no climate data, and the two buttons. With
	VALLORN_SCREENSHOT_DIR set, the widget with the tree and the charts of a real year is
	saved as "vallorn6-climate-location-widget.png".
*/
#include <algorithm>
#include <cmath>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <Plv_Chart.h>
#include <qwt_text.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrClimateLocationWidget_2.h"
#include "VlrClimateTreeSelector.h"
#include "VlrTestFixture.h"

using ZELM::ClimateDataLoader;
using VALLORN::Init;

namespace {

const std::string EPW = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw";

/*! A year of hourly values at a place. */
ClimateDataLoader climate(const std::string & city, double latitude, double longitude, double timeZone) {
	ClimateDataLoader l;
	l.m_city = "en:" + city;
	l.m_country = "en:Testland";
	l.m_source = "test";
	l.m_latitudeInDegree = latitude;
	l.m_longitudeInDegree = longitude;
	l.m_elevation = 80;
	l.m_timeZone = timeZone;
	for (auto & v : l.m_data)
		v.assign(8760, 1.0);
	l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE].assign(8760, 101325);
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE].assign(8760, 12);
	return l;
}

/*! What an EPW file says of its location and year, read from its lines. */
struct EpwYear {
	QString	city, country, source, latitude, longitude, timeZone, elevation;
	QStringList	comments;
	double	meanTemperature = 0;	///< mean of the hourly dry-bulb temperatures, C
	double	rainSum = 0;			///< sum of the hourly liquid precipitation depths, mm = l/m2
};

EpwYear readEpw(const std::string & file) {
	EpwYear y;
	std::ifstream in(file);
	std::string line;
	int hours = 0;
	while (std::getline(in, line)) {
		const QStringList f = QString::fromStdString(line).split(',');
		if (f.front() == "LOCATION" && f.size() >= 10) {
			y.city = f[1];
			y.country = f[3];
			y.source = f[4];
			y.latitude = f[6];
			y.longitude = f[7];
			y.timeZone = QString::number(f[8].toDouble());
			y.elevation = QString::number(f[9].toDouble());
		}
		else if (f.front().startsWith("COMMENTS ") && f.size() >= 2)
			y.comments << QStringList(f.mid(1)).join(',');
		else if (f.size() > 33 && f.front().toInt() > 0) {
			y.meanTemperature += f[6].toDouble();
			y.rainSum += f[33].toDouble();
			++hours;
		}
	}
	EXPECT_EQ(hours, 8760) << file;
	y.meanTemperature /= std::max(hours, 1);
	return y;
}

} // namespace

class VlrClimateLocationWidget_2Test : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_projectHandler.reset(new VlrProjectHandler);
		m_std = QString::fromStdString(m_dir.path("std"));
		m_user = QString::fromStdString(m_dir.path("user"));
		m_settings->m_directories[VlrSettings::DT_ClimateDB] = m_std;
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_user;
		m_settings->m_urlOpener = [this](const QUrl & url) { m_opened << url.toString(); return true; };
		m_first = add(m_std, "Asia/Alpha.c6b", climate("Alpha", 30.5, 100.25, 7));
		add(m_std, "a/b.c6b", climate("Bee", 48.1, 11.6, 14));	// an impossible zone
		add(m_user, "a/b.c6b", climate("UserBee", -33.9, -70.7, -4));
		m_project = QString::fromStdString(m_dir.path("project/house.v6p"));
		QDir().mkpath(QFileInfo(m_project).absolutePath());
		m_station = add(QFileInfo(m_project).absolutePath(), "climate/station.c6b", climate("Station", 10, 20, 1));
	}
	void TearDown() override {
		m_widget.reset();
		m_projectHandler.reset();
		VlrProgramFixture::TearDown();
	}
	QString add(const QString & root, const QString & rel, const ClimateDataLoader & l) {
		const QString file = root + "/" + rel;
		QDir().mkpath(QFileInfo(file).absolutePath());
		l.writeClimateDataKOR(KOR::Path(file.toStdString()));
		return file;
	}
	/*! A project with the file (empty: never saved); the location parameters only where given. */
	VALLORN::Project & openProject(const QString & projectFile) {
		VlrProjectHandlerTestAccess::createProject(*m_projectHandler, projectFile);
		return m_projectHandler->project();
	}
	VlrClimateLocationWidget_2 & widget() {
		if (!m_widget) {
			m_widget.reset(new VlrClimateLocationWidget_2);
			m_widget->resize(1200, 800);
		}
		return *m_widget;
	}
	template <typename T>
	T * child(const char * name) {
		T * c = widget().findChild<T *>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	/*! Picks the tree's item of the file as the user does; the tree emits its selection. */
	void pick(const QString & file) {
		auto tree = child<VlrClimateTreeSelector>("widgetTreeSelectorDatabase");
		ASSERT_TRUE(tree->selectClimate(file));
		QTreeWidget * view = tree->findChild<QTreeWidget *>();
		ASSERT_NE(view, nullptr);
		ASSERT_EQ(view->selectedItems().size(), 1);
		QTreeWidgetItem * item = view->selectedItems().front();
		view->clearSelection();
		item->setSelected(true);
	}
	/*! Types the text into a line edit and presses Return. */
	static void enter(QLineEdit * edit, const QString & text) {
		edit->selectAll();
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}
	void setCustomLocation(bool on) {
		auto box = child<QCheckBox>("checkBoxCustomLocation");
		if (box->isChecked() != on)
			QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
		// the fields change mode at the next refresh
		widget().on_tabWidget_currentChanged(child<QTabWidget>("tabWidget")->currentIndex());
	}

	VallornTest::TempDir					m_dir{ "vallorn_climatelocation" };
	std::unique_ptr<VlrProjectHandler>		m_projectHandler;
	std::unique_ptr<VlrClimateLocationWidget_2>	m_widget;
	QString		m_std, m_user, m_first, m_project, m_station;
	QStringList	m_opened;
};


TEST_F(VlrClimateLocationWidget_2Test, FormTimeZonesAndAlbedoPresets) {
	VlrClimateLocationWidget_2 & w = widget();
	EXPECT_EQ(w.objectName(), QString("VlrClimateLocationWidget_2"));
	auto tz = child<QComboBox>("comboBoxTimeZone");
	ASSERT_EQ(tz->count(), 25);
	EXPECT_EQ(tz->itemText(0), QString("UTC -12"));
	EXPECT_EQ(tz->itemText(11), QString("UTC -1"));
	EXPECT_EQ(tz->itemText(12), QString("UTC +0"));
	EXPECT_EQ(tz->itemText(13), QString("UTC +1"));
	EXPECT_EQ(tz->itemText(24), QString("UTC +12"));
	for (int i = 0; i < 25; ++i)
		EXPECT_EQ(tz->itemData(i).toInt(), i - 12);
	auto albedo = child<Wendle::ValueInputComboBox>("comboBoxAlbedo");
	ASSERT_EQ(albedo->count(), 9);
	EXPECT_EQ(albedo->itemText(2), QString("Light sand - 0.37"));
	EXPECT_DOUBLE_EQ(albedo->itemData(8).toDouble(), 0.82);
	EXPECT_TRUE(albedo->isEditable());
	EXPECT_EQ(albedo->completer(), nullptr);
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
	EXPECT_TRUE(child<QRadioButton>("radioButtonSelectClimate")->isChecked());
	EXPECT_TRUE(child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	EXPECT_FALSE(child<QCheckBox>("checkBoxCustomLocation")->isChecked());
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), QString("TextLabel"));
	// the tree's user database button is hidden here
	auto tree = child<VlrClimateTreeSelector>("widgetTreeSelectorDatabase");
	for (QToolButton * b : tree->findChildren<QToolButton *>("toolButtonUserClimora"))
		EXPECT_TRUE(b->isHidden());
	// no forum address: no forum button
	EXPECT_FALSE(child<QPushButton>("pushButtonClimateInformation")->isEnabled());
}


TEST_F(VlrClimateLocationWidget_2Test, DatabaseFilesAreReportedWithTheirPlaceholder) {
	openProject(m_project);
	QSignalSpy spy(&widget(), &VlrClimateLocationWidget_2::climateDataPathChanged);
	pick(m_user + "/a/b.c6b");
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.takeFirst().at(0).toString(), QString("${User Climate Database}/a/b.c6b"));
	const QString description = child<QTextBrowser>("textBrowserDescription")->toPlainText();
	EXPECT_TRUE(description.contains("Climate data from user database.")) << description.toStdString();
	EXPECT_TRUE(description.contains("UserBee"));
	EXPECT_TRUE(description.contains(QString::fromUtf8("-33.90\u00b0")));
	// the file's location, read-only; its time zone
	auto lat = child<Wendle::ValidatingLineEdit>("lineEditLatitude");
	EXPECT_TRUE(lat->isReadOnly());
	EXPECT_EQ(lat->text(), QString("-33.9"));
	EXPECT_EQ(child<QLineEdit>("lineEditLongitude")->text(), QString("-70.7"));
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 8);
	EXPECT_FALSE(child<QComboBox>("comboBoxTimeZone")->isEnabled());

	pick(m_std + "/a/b.c6b");
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.takeFirst().at(0).toString(), QString("${Climate Database}/a/b.c6b"));
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Climate data from standard database."));
	// a time zone of 14 shows UTC +0
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 12);

	// the project's own reference is not reported again
	m_projectHandler->project().init.climateDataFilePath = KOR::Path("${User Climate Database}/a/b.c6b");
	pick(m_user + "/a/b.c6b");
	EXPECT_EQ(spy.count(), 0);
}


struct FileCase {
	const char *	name;
	bool			savedProject;
	bool			absolute;
	const char *	file;		// below the temp folder; "station" for the file beside the project
	const char *	expected;	// "${Project Directory}/..." or "abs" for the absolute file name
	friend void PrintTo(const FileCase & c, std::ostream * os) { *os << c.name; }
};

class VlrClimateLocationWidget_2FileTab : public VlrClimateLocationWidget_2Test,
										  public ::testing::WithParamInterface<FileCase> {};

TEST_P(VlrClimateLocationWidget_2FileTab, ReferenceOfTheNamedFile) {
	const FileCase & c = GetParam();
	openProject(c.savedProject ? m_project : QString());
	const QString file = QString(c.file) == "station" ? m_station : QString::fromStdString(m_dir.path(c.file));
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	if (c.absolute)
		child<QRadioButton>("radioButtonAbsoluteFilePath")->setChecked(true);
	QSignalSpy spy(&widget(), &VlrClimateLocationWidget_2::climateDataPathChanged);
	auto browse = child<Wendle::BrowseFilenameWidget>("lineEditClimateDataFilePath");
	browse->setFilename(file);
	widget().on_lineEditClimateDataFilePath_editingFinished();
	const QString expected = QString(c.expected) == "abs" ? file : QString(c.expected);
	EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), expected);
	ASSERT_GE(spy.count(), 1);
	EXPECT_EQ(spy.last().at(0).toString(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VlrClimateLocationWidget_2FileTab, ::testing::Values(
	FileCase{"beside_the_project", true, false, "station", "${Project Directory}/climate/station.c6b"},
	FileCase{"above_the_project", true, false, "std/a/b.c6b", "${Project Directory}/../std/a/b.c6b"},
	FileCase{"absolute_chosen", true, true, "station", "abs"},
	FileCase{"never_saved_project", false, false, "station", "abs"},
	// not a climate file: still reported
	FileCase{"unreadable_file", true, false, "project/notes.txt", "${Project Directory}/notes.txt"}),
	[](const ::testing::TestParamInfo<FileCase> & i) { return std::string(i.param.name); });


TEST_F(VlrClimateLocationWidget_2Test, FileTabShowsTheFileOrNothingValid) {
	openProject(m_project);
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	auto browse = child<Wendle::BrowseFilenameWidget>("lineEditClimateDataFilePath");
	browse->setFilename(m_station);
	widget().on_lineEditClimateDataFilePath_editingFinished();
	QString description = child<QTextBrowser>("textBrowserDescription")->toPlainText();
	EXPECT_TRUE(description.contains("User climate data file.")) << description.toStdString();
	EXPECT_TRUE(description.contains("Station"));
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), QString("10"));
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 13);
	// the radio buttons rebuild the reference
	QSignalSpy spy(&widget(), &VlrClimateLocationWidget_2::climateDataPathChanged);
	child<QRadioButton>("radioButtonAbsoluteFilePath")->setChecked(true);
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.takeFirst().at(0).toString(), m_station);

	// a file that is no climate file: nothing valid, no location
	m_dir.writeFile("project/notes.txt", "no climate");
	browse->setFilename(QString::fromStdString(m_dir.path("project/notes.txt")));
	widget().on_lineEditClimateDataFilePath_editingFinished();
	description = child<QTextBrowser>("textBrowserDescription")->toPlainText();
	EXPECT_TRUE(description.contains("No valid climate selected.")) << description.toStdString();
	EXPECT_EQ(child<QLineEdit>("lineEditLatitude")->text(), QString("---"));
	EXPECT_EQ(child<QLineEdit>("lineEditLongitude")->text(), QString("---"));
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 12);

	// an empty name is filled from the project's reference, placeholders resolved
	m_projectHandler->project().init.climateDataFilePath = KOR::Path("${Project Directory}/climate/station.c6b");
	browse->setFilename(QString());
	spy.clear();
	widget().on_lineEditClimateDataFilePath_editingFinished();
	EXPECT_EQ(QFileInfo(browse->filename()).canonicalFilePath(), QFileInfo(m_station).canonicalFilePath());
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Station"));
	// switching tabs shows each tab's climate and reports nothing
	pick(m_first);
	spy.clear();
	child<QTabWidget>("tabWidget")->setCurrentIndex(0);
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Alpha"));
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Station"));
	EXPECT_EQ(spy.count(), 0);
}


TEST_F(VlrClimateLocationWidget_2Test, LocationEditsReportOnlyChanges) {
	VALLORN::Project & p = openProject(m_project);
	p.init.para[Init::P_Latitude].set("Latitude", 52.38, KOR::Unit("Deg"));
	QSignalSpy lat(&widget(), &VlrClimateLocationWidget_2::latitudeChanged);
	QSignalSpy lon(&widget(), &VlrClimateLocationWidget_2::longitudeChanged);
	QSignalSpy albedo(&widget(), &VlrClimateLocationWidget_2::albedoChanged);
	auto latEdit = child<QLineEdit>("lineEditLatitude");
	auto lonEdit = child<QLineEdit>("lineEditLongitude");

	// read-only while the climate file gives the location
	pick(m_first);
	enter(latEdit, "40");
	EXPECT_EQ(lat.count(), 0);

	setCustomLocation(true);
	EXPECT_FALSE(latEdit->isReadOnly());
	EXPECT_EQ(latEdit->text(), QString("52.38"));	// the project's
	EXPECT_EQ(lonEdit->text(), QString("13.07"));	// the default
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentIndex(), 13);

	struct Entry {
		QLineEdit *	edit;
		const char *text;
		QSignalSpy *spy;
		double		reported;	// NaN: nothing
	};
	const Entry entries[] = {
		{latEdit, "52.38", &lat, NAN},				// the project's value
		{latEdit, "52.3800000000001", &lat, NAN},	// within 1e-10
		{latEdit, "45.5", &lat, 45.5},
		{latEdit, "95", &lat, NAN},					// refused by the edit
		{lonEdit, "13.07", &lon, NAN},				// the default
		{lonEdit, "-5", &lon, 355},
		{lonEdit, "179.5", &lon, 179.5},
		{lonEdit, "200", &lon, NAN},
	};
	for (const Entry & e : entries) {
		SCOPED_TRACE(e.text);
		e.spy->clear();
		enter(e.edit, e.text);
		if (std::isnan(e.reported)) {
			EXPECT_EQ(e.spy->count(), 0);
		}
		else {
			ASSERT_EQ(e.spy->count(), 1);
			EXPECT_DOUBLE_EQ(e.spy->first().at(0).toDouble(), e.reported);
		}
	}

	auto albedoBox = child<Wendle::ValueInputComboBox>("comboBoxAlbedo");
	EXPECT_EQ(albedoBox->currentText(), QString("0.2"));
	enter(albedoBox->lineEdit(), "0.2");
	EXPECT_EQ(albedo.count(), 0);
	enter(albedoBox->lineEdit(), "0.35");
	// the combo box finishes a Return entry twice (activated and editing finished)
	ASSERT_GE(albedo.count(), 1);
	for (const QList<QVariant> & args : albedo)
		EXPECT_DOUBLE_EQ(args.at(0).toDouble(), 0.35);
}


TEST_F(VlrClimateLocationWidget_2Test, TimeZoneAndCustomLocationCheckBox) {
	VALLORN::Project & p = openProject(m_project);
	setCustomLocation(false);
	QSignalSpy tz(&widget(), &VlrClimateLocationWidget_2::timeZoneChanged);
	QSignalSpy custom(&widget(), &VlrClimateLocationWidget_2::customLocationCheckboxChanged);
	auto box = child<QComboBox>("comboBoxTimeZone");
	// without a time zone in the project every choice counts, UTC +1 as well
	box->setCurrentIndex(13);
	ASSERT_EQ(tz.count(), 1);
	EXPECT_EQ(tz.takeFirst().at(0).toInt(), 1);
	p.init.intPara[Init::IP_TimeZone].set("TimeZone", 1);
	box->setCurrentIndex(12);
	box->setCurrentIndex(13);	// back to the project's
	ASSERT_EQ(tz.count(), 1);
	EXPECT_EQ(tz.takeFirst().at(0).toInt(), 0);

	// checking takes the edits (the file's location) and the time zone
	pick(m_first);
	auto check = child<QCheckBox>("checkBoxCustomLocation");
	QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
	ASSERT_EQ(custom.count(), 1);
	QList<QVariant> args = custom.takeFirst();
	EXPECT_TRUE(args.at(0).toBool());
	EXPECT_DOUBLE_EQ(args.at(1).toDouble(), 30.5);
	EXPECT_DOUBLE_EQ(args.at(2).toDouble(), 100.25);
	EXPECT_EQ(args.at(3).toInt(), 7);
	QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
	ASSERT_EQ(custom.count(), 1);
	args = custom.takeFirst();
	EXPECT_FALSE(args.at(0).toBool());
	EXPECT_DOUBLE_EQ(args.at(1).toDouble(), 0);
	EXPECT_DOUBLE_EQ(args.at(2).toDouble(), 0);
	EXPECT_EQ(args.at(3).toInt(), 0);
	// without a climate the edits show "---": the defaults are taken
	p.init.climateDataFilePath = KOR::Path();
	widget().onClimateSelected(VlrClimateFileInfo());
	QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
	ASSERT_EQ(custom.count(), 1);
	args = custom.takeFirst();
	EXPECT_DOUBLE_EQ(args.at(1).toDouble(), 52.38);
	EXPECT_DOUBLE_EQ(args.at(2).toDouble(), 13.07);
}


TEST_F(VlrClimateLocationWidget_2Test, NoClimateDataAndBack) {
	VALLORN::Project & p = openProject(m_project);
	QSignalSpy spy(&widget(), &VlrClimateLocationWidget_2::climateDataPathChanged);
	widget().show();
	// a project without climate reference: nothing to clear
	child<QRadioButton>("radioButtonNoClimateData")->setChecked(true);
	EXPECT_EQ(spy.count(), 0);
	EXPECT_FALSE(child<QTabWidget>("tabWidget")->isVisible());
	EXPECT_FALSE(child<QGroupBox>("groupBoxLocation")->isVisible());
	EXPECT_FALSE(child<QGroupBox>("groupBoxPreview")->isVisible());
	EXPECT_FALSE(child<QGroupBox>("groupBoxDescription")->isVisible());
	// back: the first file of the standard database is chosen and reported
	child<QRadioButton>("radioButtonSelectClimate")->setChecked(true);
	EXPECT_TRUE(child<QTabWidget>("tabWidget")->isVisible());
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.takeFirst().at(0).toString(), QString("${Climate Database}/Asia/Alpha.c6b"));
	EXPECT_TRUE(child<QTextBrowser>("textBrowserDescription")->toPlainText().contains("Alpha"));
	// with a reference, no climate data reports the empty one once
	p.init.climateDataFilePath = KOR::Path("${Climate Database}/Asia/Alpha.c6b");
	child<QRadioButton>("radioButtonNoClimateData")->setChecked(true);
	ASSERT_EQ(spy.count(), 1);
	EXPECT_TRUE(spy.takeFirst().at(0).toString().isEmpty());
}


TEST_F(VlrClimateLocationWidget_2Test, HelpAndForumButtons) {
	const QString help = "https://help.example.org/climate";
	m_settings->m_urls[VlrSettings::UT_HelpClimate] = VlrSettings::URLPair{help, QString()};
	m_settings->m_helpUrlReachable[help] = true;
	QTest::mouseClick(child<QPushButton>("pushButtonHelp"), Qt::LeftButton);
	ASSERT_EQ(m_opened.size(), 1);	// the climate help page, through the settings
	EXPECT_EQ(m_opened.front(), help);

	m_widget.reset();
	m_settings->m_climateForumUrl = "https://forum.example.org/climate";
	auto forum = child<QPushButton>("pushButtonClimateInformation");
	EXPECT_TRUE(forum->isEnabled());
	QStringList asked;
	widget().m_urlOpener = [&](const QUrl & url) { asked << url.toString(); return true; };
	QTest::mouseClick(forum, Qt::LeftButton);
	EXPECT_EQ(asked, QStringList{"https://forum.example.org/climate"});
	// no browser: a warning names the address
	widget().m_urlOpener = [](const QUrl &) { return false; };
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::expectNextMessageBox(
		[&] { QTest::mouseClick(forum, Qt::LeftButton); }, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, QString("Website error!"));
	EXPECT_EQ(seen.text, QString("Cannot open website 'https://forum.example.org/climate'"));
}


TEST_F(VlrClimateLocationWidget_2Test, ScreenshotWithTreeAndCharts) {
	ClimateDataLoader year;
	year.readClimateData(KOR::Path(EPW), false);
	const QString file = add(m_std, "Europe/Germany/Vallornheim.c6b", year);
	openProject(m_project);
	widget().show();
	pick(file);
	VallornGuiTest::screenshot(&widget(), "vallorn6-climate-location-widget");

	EXPECT_TRUE(child<QRadioButton>("radioButtonSelectClimate")->isChecked());
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
	// the tree: the categories of both databases, the picked year selected in its own
	QTreeWidget * tree = child<VlrClimateTreeSelector>("widgetTreeSelectorDatabase")->findChild<QTreeWidget *>();
	ASSERT_NE(tree, nullptr);
	QStringList top;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		top << tree->topLevelItem(i)->text(0);
	EXPECT_EQ(top, QStringList({ "Asia", "Europe", "a" }));
	ASSERT_EQ(tree->selectedItems().size(), 1);
	const QTreeWidgetItem * picked = tree->selectedItems().front();
	EXPECT_EQ(picked->text(1), QString("Vallornheim"));
	ASSERT_NE(picked->parent(), nullptr);
	EXPECT_EQ(picked->parent()->text(0), QString("Germany"));
	// the description names what the file's location line says
	const EpwYear epw = readEpw(EPW);
	const QString description = child<QTextBrowser>("textBrowserDescription")->toPlainText();
	for (const QString & line : { QString("Climate data from standard database."), QString("One year, cyclic use."),
								  "City/Country: " + epw.city + "/" + epw.country + ", Source: " + epw.source,
								  QString::fromUtf8("Longitude: %1\u00b0 , Latitude: %2\u00b0 , Elevation: %3 m")
									  .arg(epw.longitude).arg(epw.latitude).arg(epw.elevation),
								  // the file's two comment lines, each on a line of its own
								  epw.comments.join('\n') })
		EXPECT_TRUE(description.contains(line)) << line.toStdString() << "\n" << description.toStdString();
	// the file's location, read-only
	EXPECT_FALSE(child<QCheckBox>("checkBoxCustomLocation")->isChecked());
	auto lat = child<QLineEdit>("lineEditLatitude");
	auto lon = child<QLineEdit>("lineEditLongitude");
	EXPECT_TRUE(lat->isReadOnly() && lon->isReadOnly());
	EXPECT_DOUBLE_EQ(lat->text().toDouble(), epw.latitude.toDouble());
	EXPECT_DOUBLE_EQ(lon->text().toDouble(), epw.longitude.toDouble());
	EXPECT_EQ(child<QComboBox>("comboBoxTimeZone")->currentText(), "UTC +" + epw.timeZone);
	EXPECT_FALSE(child<QComboBox>("comboBoxTimeZone")->isEnabled());
	EXPECT_EQ(child<Wendle::ValueInputComboBox>("comboBoxAlbedo")->currentText(), QString("0.2"));
	// the year's mean temperature and rain load, against the file's hourly values
	const QString mean = child<QLabel>("labelMeanTemperature")->text();
	ASSERT_TRUE(mean.endsWith(QString::fromUtf8(" \u00b0C"))) << mean.toStdString();
	EXPECT_NEAR(mean.section(' ', 0, 0).toDouble(), epw.meanTemperature, 0.05) << mean.toStdString();
	const QString rain = child<QLabel>("labelRainLoad")->text();
	ASSERT_TRUE(rain.endsWith(QString::fromUtf8(" l/(m\u00b2\u00b7a)"))) << rain.toStdString();
	EXPECT_NEAR(rain.section(' ', 0, 0).toDouble(), epw.rainSum, 0.005 * epw.rainSum) << rain.toStdString();
	// five charts of the quantities in display units; the short-wave one with direct and diffuse radiation
	struct Chart { const char * name; const char * title; unsigned int series; };
	const Chart charts[] = {
		{ "widgetChartTemperature", "Temperature in [\u00b0C]", 1 },
		{ "widgetChartShortwaveRadiation", "Shortwave solar radiation in [W/m\u00b2]", 2 },
		{ "widgetChartRelativeHumidity", "Relative humidity in [%]", 1 },
		{ "widgetChartLongwaveRadiation", "Sky radiation in [W/m\u00b2]", 1 },
		{ "widgetChartRain", "Rain in [l/(m\u00b2\u00b7h)]", 1 } };
	for (const Chart & c : charts) {
		PLV::Chart * chart = child<PLV::Chart>(c.name);
		ASSERT_NE(chart, nullptr) << c.name;
		EXPECT_TRUE(chart->isVisible()) << c.name;
		EXPECT_EQ(chart->title().text(), QString::fromUtf8(c.title)) << c.name;
		EXPECT_EQ(chart->seriesCount(), c.series) << c.name;
	}
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&widget());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


// A location file without rain and a rain condition with a climate condition of its own (as
// in the ExteriorWall example): no rain load of 0, but where the driving rain comes from.
TEST_F(VlrClimateLocationWidget_2Test, locationWithoutRainNamesTheProjectsRainSource) {
	VALLORN::Project & p = openProject(m_project);
	VALLORN::ClimateCond rain;
	rain.m_name = "Vallornheim rain";
	rain.m_filename = KOR::Path("${Example Climate}/Vallornheim_Rain.ccd");
	p.conditions.climateConditions.push_back(rain);
	VALLORN::BoundaryCond bc;
	bc.m_name = "Outside wind-driven rain";
	bc.m_ccReferences[VALLORN::ClimateCond::C_RainFluxHorizontal] = rain.m_name;
	p.conditions.boundaryConditions.push_back(bc);
	ClimateDataLoader year;
	year.readClimateData(KOR::Path(EPW), false);
	// a location file without rain: zeros only
	year.m_data[ClimateDataLoader::CQ_RAIN].assign(year.m_data[ClimateDataLoader::CQ_RAIN].size(), 0);
	const QString file = add(m_std, "Europe/Germany/Vallornheim.c6b", year);
	widget().show();
	pick(file);
	EXPECT_EQ(child<QLabel>("labelRainLoad")->text(), QString("no rain data in this file"));
	QLabel * source = child<QLabel>("labelRainSource");
	EXPECT_TRUE(source->isVisible());
	EXPECT_EQ(source->text(), QString("Driving rain from climate condition 'Vallornheim rain' (file Vallornheim_Rain.ccd)"));
	// the location's ranges in degrees
	QStringList captions;
	for (const QLabel * l : widget().findChildren<QLabel *>())
		captions << l->text();
	EXPECT_TRUE(captions.contains(QString::fromUtf8("Latitude [+90\u00b0 to \u221290\u00b0]:"))) << captions.join('|').toStdString();
	VallornGuiTest::screenshot(&widget(), "vallorn6-climate-location-rain-source");
}
