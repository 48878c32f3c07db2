/*	The location page of the new-project wizard over climate databases in a temporary
	directory: the station offered first, the reference written for the project, the
	station remembered for the next wizard, no climate data, a seeded choice, and a climate
	file added to the user database through the tree's add button.
*/
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QWizard>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Init.h>
#include <Wendle_BrowseFilenameWidget.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrClimateTreeSelector.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrProjectTestSupport.h"
#include "VlrTestFixture.h"

using namespace VlrProjectTest;

namespace {

// Stations the tests write under this name follow the page's own default. It serves as file name
// and tree name, while the city stored in the file is the separate text "Potsdam".
const QString POTSDAM = VlrNewProjectWPLocation::DEFAULT_CLIMATE;

// Tests write their stations first, then call openWizard(), act on the page, and read the result
// through finished(). The helpers that reach for the page or its tree need openWizard() to have
// run, since m_page is null until then.
class LocationPageTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		// The base set-up comes first because the lines below already use m_settings. The two
		// directories are only entered in the settings here; writeStation() creates folders as it
		// needs them, so a test that writes nothing starts with empty databases.
		VlrProgramFixture::SetUp();
		m_std = QString::fromStdString(m_tmp.path("climateDB"));
		m_user = QString::fromStdString(m_tmp.path("userClimateDB"));
		m_settings->m_directories[VlrSettings::DT_ClimateDB] = m_std;
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_user;
	}
	/*! The example climate as container file of a database. */
	void writeStation(const QString & path, const std::string & city) {
		// Each station carries the weather data of the same example file and differs only in city
		// and path. That is why the tests can expect 200 m elevation and 9.00° longitude for a
		// station called Potsdam.
		ZELM::ClimateDataLoader loader;
		loader.readClimateData(KOR::Path((examplesDir() / "ExteriorWall" / "climate" / "Vallornheim.epw").string()), false);
		loader.m_city = city;
		// Creates the category folder too: for ".../climateDB/DE/Berlin.c6b" this makes
		// "climateDB/DE", which the tree later shows as the category "DE".
		QDir().mkpath(QFileInfo(path).absolutePath());
		loader.writeClimateDataKOR(KOR::Path(path.toStdString()));
	}
	/*! A wizard with the location page and a page after it. */
	void openWizard() {
		// A second call replaces the wizard and destroys the previous one together with its pages,
		// so pointers taken from the old page or tree must not be used afterwards.
		m_wizard.reset(new QWizard);
		m_page = new VlrNewProjectWPLocation;
		m_wizard->addPage(m_page);
		// With a page after it the location page is not the last one, so the wizard offers Next
		// there, and nextEnabled() can tell whether the page counts as complete.
		m_wizard->addPage(new QWizardPage);
		m_wizard->resize(900, 650);
		m_wizard->show();
		// The helpers below click at widget coordinates and the tests ask isVisible(), both of
		// which need a window that is really shown and laid out.
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_wizard.get()));
	}
	bool nextEnabled() { return m_wizard->button(QWizard::NextButton)->isEnabled(); }
	// Gives the name the tree shows, which is the file's base name and not the city: a file "Miami
	// (Florida).c6b" yields "Miami (Florida)" although its city reads "Miami, Florida".
	QString selectedName() { return m_page->widgetTreeSelectorDatabase->currentClimate().m_name; }
	QString description() { return m_page->textBrowserDescription->toPlainText(); }
	QTreeWidget * tree() { return m_page->widgetTreeSelectorDatabase->treeWidget(); }
	/*! The station's item, its name in column 1; null when the tree lacks it. */
	QTreeWidgetItem * station(const QString & name) {
		// Stations sit below category items, hence the recursive match. Categories have their text
		// in column 0, so a category of the same name is not found by a search in column 1.
		const QList<QTreeWidgetItem *> found = tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
		return found.isEmpty() ? nullptr : found.first();
	}
	/*! The stations of the tree as "category/.../name", in tree order. */
	QStringList stations() {
		QStringList list;
		for (QTreeWidgetItemIterator it(tree()); *it != nullptr; ++it) {
			// An empty column 1 marks a category. It gets no entry of its own and appears only as
			// the prefix of its stations.
			if ((*it)->text(1).isEmpty())
				continue;
			// Built from the leaf upwards, each parent's column 0 put in front: "Kharsand" becomes
			// "Made up/Kharsand". The iterator also visits hidden items, so a station missing from
			// the list is gone from the tree and not merely hidden.
			QString path = (*it)->text(1);
			for (QTreeWidgetItem * p = (*it)->parent(); p != nullptr; p = p->parent())
				path = p->text(0) + "/" + path;
			list << path;
		}
		return list;
	}
	void clickStation(const QString & name) {
		QTreeWidgetItem * item = station(name);
		ASSERT_NE(item, nullptr) << name.toStdString();
		// Scrolling expands collapsed parents and brings the row into view. Without it
		// visualItemRect() could give an empty or outside rectangle and the click would miss the
		// station.
		tree()->scrollToItem(item);
		const QRect r = tree()->visualItemRect(item);
		// on the name in column 1
		const QPoint p(tree()->columnViewportPosition(1) + 20, r.center().y());
		QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
		// Shows that the click reached the row, so a later mismatch in the description is not
		// caused by a missed click.
		ASSERT_TRUE(item->isSelected()) << name.toStdString();
	}
	/*! Replaces the field's text as a user does, leaving the field with Tab. */
	static void typeInto(QLineEdit * e, const QString & text) {
		ASSERT_NE(e, nullptr);
		e->setFocus();
		e->selectAll();
		// Deleting the selection first empties the field even when the new text is empty;
		// keyClicks() alone would then leave the old text standing.
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, text);
		QTest::keyClick(e, Qt::Key_Tab);
	}
	// A radio button reacts only on its indicator and label. The default click position is the
	// widget's centre, which can lie right of a short label, so the click goes to the indicator at
	// the left edge.
	void clickRadio(QRadioButton * r) { QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2)); }
	VALLORN::Init finished() {
		VALLORN::Init init;
		// Starts from a path that is already set. Only so can a test tell a page that clears the
		// reference from one that leaves it alone.
		init.climateDataFilePath = KOR::Path("/old/climate.c6b");
		m_page->updateInit(init);
		return init;
	}

	// Members are destroyed in reverse order, so the wizard goes before the temporary directory
	// its page works on.
	VallornTest::TempDir		m_tmp{ "vlr_location" };
	QString						m_std, m_user;
	std::unique_ptr<QWizard>	m_wizard;
	// Owned by the wizard it was added to and not deleted here.
	VlrNewProjectWPLocation *	m_page = nullptr;
};

} // namespace


TEST_F(LocationPageTest, firstUseOffersTheDefaultClimateAndWritesItsDatabaseReference) {
	// Berlin sorts before the default station, so the selection checked below cannot come from
	// simply taking the first entry.
	writeStation(m_std + "/DE/Berlin.c6b", "Berlin");
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	openWizard();
	EXPECT_EQ(selectedName(), POTSDAM);
	EXPECT_TRUE(description().contains("Climate data from standard database.")) << description().toStdString();
	EXPECT_TRUE(description().contains("Potsdam"));
	// degrees as users write them
	EXPECT_TRUE(description().contains(QString::fromUtf8("Longitude: 9.00\u00b0"))) << description().toStdString();
	EXPECT_TRUE(description().contains("Elevation: 200 m"));
	EXPECT_TRUE(nextEnabled());
	EXPECT_FALSE(m_wizard->field("locationSetType").toBool());
	const VALLORN::Init init = finished();
	// The placeholder replaces the database directory and the rest of the path stays: m_std +
	// "/DE/x.c6b" turns into "${Climate Database}/DE/x.c6b". The settings checked below keep the
	// absolute path instead.
	EXPECT_EQ(init.climateDataFilePath.str(), "${Climate Database}/DE/" + POTSDAM.toStdString() + ".c6b");
	EXPECT_EQ(init.para[VALLORN::Init::P_Albedo].m_name, "Albedo");
	EXPECT_DOUBLE_EQ(init.para[VALLORN::Init::P_Albedo].m_value, 0.2);
	EXPECT_EQ(m_settings->m_propertyMap.value(VlrSettings::PT_NPWizardLastUsedClimateLocation).toString(),
			  QFileInfo(m_std + "/DE/" + POTSDAM + ".c6b").absoluteFilePath());
}


TEST_F(LocationPageTest, aDefaultClimateTheDatabasesLackSelectsTheFirstStation) {
	writeStation(m_std + "/FR/Lyon.c6b", "Lyon");
	openWizard();
	EXPECT_EQ(selectedName(), "Lyon");
	EXPECT_TRUE(description().contains("Lyon"));
	EXPECT_TRUE(nextEnabled());
}


TEST_F(LocationPageTest, userStationIsReferencedThroughItsPlaceholderAndOfferedNextTime) {
	// The default station is present as well, so Garden being selected in the second wizard proves
	// the remembered choice wins over the default.
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	writeStation(m_user + "/mine/Garden.c6b", "Garden");
	openWizard();
	clickStation("Garden");
	EXPECT_EQ(selectedName(), "Garden");
	EXPECT_TRUE(description().contains("Climate data from user database.")) << description().toStdString();
	EXPECT_EQ(finished().climateDataFilePath.str(), "${User Climate Database}/mine/Garden.c6b");
	// the next wizard starts with it
	openWizard();
	EXPECT_EQ(selectedName(), "Garden");
	// Restarting initialises the page again inside the same wizard, a different path from the
	// newly built page above.
	m_wizard->restart();
	EXPECT_EQ(selectedName(), "Garden") << "entering the page again keeps the remembered station";
}


TEST_F(LocationPageTest, noClimateDataHidesTheTreeAndClearsTheReference) {
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	openWizard();
	clickRadio(m_page->radioButtonNoClimateData);
	EXPECT_FALSE(m_page->widgetTreeSelectorDatabase->isVisible());
	EXPECT_FALSE(m_page->textBrowserDescription->isVisible());
	EXPECT_TRUE(m_wizard->field("locationSetType").toBool());
	EXPECT_TRUE(nextEnabled());
	const VALLORN::Init init = finished();
	EXPECT_FALSE(init.climateDataFilePath.isValid());
	EXPECT_DOUBLE_EQ(init.para[VALLORN::Init::P_Albedo].m_value, 0.2) << "the albedo is set all the same";
	// A station was selected in the tree when the page opened, yet it is not remembered once the
	// user decides against climate data.
	EXPECT_FALSE(m_settings->m_propertyMap.contains(VlrSettings::PT_NPWizardLastUsedClimateLocation));
	clickRadio(m_page->radioButtonSelectClimate);
	EXPECT_TRUE(m_page->widgetTreeSelectorDatabase->isVisible());
}


TEST_F(LocationPageTest, emptyDatabasesBlockNextUntilNoClimateIsChosen) {
	openWizard();
	EXPECT_TRUE(description().contains("No valid climate data selected."));
	EXPECT_FALSE(nextEnabled());
	clickRadio(m_page->radioButtonNoClimateData);
	EXPECT_TRUE(nextEnabled());
}


TEST_F(LocationPageTest, seededChoicesHoldOnEveryEntry) {
	writeStation(m_std + "/DE/Berlin.c6b", "Berlin");
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	openWizard();
	// The seed shows its effect when the page is entered, hence the restart after each setSeed().
	m_page->setSeed(false, "Berlin");
	m_wizard->restart();
	EXPECT_EQ(selectedName(), "Berlin");
	EXPECT_TRUE(description().contains("Berlin"));
	m_page->setSeed(true, QString());
	m_wizard->restart();
	EXPECT_TRUE(m_page->radioButtonNoClimateData->isChecked());
	EXPECT_FALSE(m_page->widgetTreeSelectorDatabase->isVisible());
	// The user's own click lasts only until the page is entered again; the seed is still in force
	// and sets "no climate data" once more.
	clickRadio(m_page->radioButtonSelectClimate);
	m_wizard->restart();
	EXPECT_TRUE(m_page->radioButtonNoClimateData->isChecked());
}


/*! The page as photographed: climate data chosen, the three stations under their categories
	with the remembered default current and the user's station in blue, the filters as they
	start, the description of the current station with the location of its file, nothing cut.
*/
TEST_F(LocationPageTest, screenshotOfThePage) {
	writeStation(m_std + "/DE/Berlin.c6b", "Berlin");
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	writeStation(m_user + "/mine/Garden.c6b", "Garden");
	openWizard();
	m_wizard->setWizardStyle(QWizard::ModernStyle);
	// The new style queues layout requests. They are delivered before the remaining events so that
	// the picture and the clipping check see the final geometry.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	QApplication::processEvents();
	VallornGuiTest::screenshot(m_wizard.get(), "Vallorn6_NewProjectWizard_Location");

	EXPECT_TRUE(m_page->radioButtonSelectClimate->isChecked());
	EXPECT_FALSE(m_page->radioButtonNoClimateData->isChecked());
	EXPECT_TRUE(tree()->isVisible());
	// Standard stations come before the user's, whatever the category names are.
	EXPECT_EQ(stations(), QStringList({ "DE/Berlin", "DE/" + POTSDAM, "mine/Garden" }));
	ASSERT_NE(station(POTSDAM), nullptr);
	EXPECT_TRUE(station(POTSDAM)->isSelected());
	EXPECT_EQ(station("Garden")->foreground(1).color(), QColor(Qt::blue));
	// the filters: level 1, stations with solar radiation
	VlrClimateTreeSelector * selector = m_page->widgetTreeSelectorDatabase;
	EXPECT_EQ(selector->findChild<QSpinBox *>("spinBox")->value(), 1);
	EXPECT_TRUE(selector->findChild<QCheckBox *>("checkBoxShortwaveRadiation")->isChecked());
	EXPECT_FALSE(selector->findChild<QCheckBox *>("checkBoxLongwaveRadiation")->isChecked());
	EXPECT_FALSE(selector->findChild<QCheckBox *>("checkBoxRain")->isChecked());
	EXPECT_TRUE(selector->findChild<QToolButton *>("toolButtonAddClimateFile")->isVisible());
	// the example climate's header: Made-up, Synthetic, 50.50 N, 9.00 E, 200 m
	EXPECT_TRUE(m_page->textBrowserDescription->isVisible());
	// The city is the one writeStation() put in; country, source and coordinates still come from
	// the example file's header.
	for (const QString & line : { QString("Climate data from standard database."), QString("City/Country: Potsdam/Made-up, Source: Synthetic"),
			QString::fromUtf8("Longitude: 9.00\u00b0, Latitude: 50.50\u00b0, Elevation: 200 m") })
		EXPECT_TRUE(description().contains(line)) << line.toStdString() << "\n" << description().toStdString();
	EXPECT_FALSE(m_wizard->button(QWizard::BackButton)->isEnabled());
	EXPECT_TRUE(nextEnabled());
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_page);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


TEST_F(LocationPageTest, theShippedStationsAreListedAndThoseWithoutRainSaySo) {
	// Replaces the temporary directory from SetUp() and must precede openWizard(). The user
	// database stays empty, so the list below holds shipped stations only.
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	openWizard();
	// category items with the stations as leaves, standard database in name order
	EXPECT_EQ(stations(), QStringList({ "Made up/Kharsand", "Made up/Vallornheim", "United States/Greensboro (North Carolina)",
										"United States/Miami (Florida)", "United States/Sand Point (Alaska)" }));
	const QString NO_RAIN = "This climate holds no rain data.";
	struct Case { const char * name; const char * city; bool rain; };
	for (const Case & c : { Case{ "Miami (Florida)", "Miami, Florida", false }, Case{ "Sand Point (Alaska)", "Sand Point, Alaska", false },
							Case{ "Vallornheim", "Vallornheim", true }, Case{ "Kharsand", "Kharsand", true } }) {
		SCOPED_TRACE(c.name);
		clickStation(c.name);
		EXPECT_EQ(selectedName(), c.name);
		EXPECT_TRUE(description().contains(c.city)) << description().toStdString();
		// Compares both ways: the note must appear for the two stations without rain and must be
		// absent for the two with it.
		EXPECT_EQ(description().contains(NO_RAIN), !c.rain) << description().toStdString();
		EXPECT_TRUE(nextEnabled());
	}
	// The loop ended on Kharsand. Miami is picked again so that the picture shows the rain note
	// and the reference below has a known station.
	clickStation("Miami (Florida)");
	m_wizard->setWizardStyle(QWizard::ModernStyle);
	VallornGuiTest::screenshot(m_wizard.get(), "Vallorn6_NewProjectWizard_ShippedStations");
	EXPECT_EQ(finished().climateDataFilePath.str(), "${Climate Database}/United States/Miami (Florida).c6b");
}


TEST_F(LocationPageTest, theAddButtonPutsAClimateFileIntoTheUserDatabaseWhereItIsPicked) {
	writeStation(m_std + "/DE/" + POTSDAM + ".c6b", "Potsdam");
	QDir().mkpath(m_user);
	openWizard();
	VlrClimateTreeSelector * selector = m_page->widgetTreeSelectorDatabase;
	EXPECT_FALSE(selector->findChild<QToolButton *>("toolButtonUserClimora")->isVisible()) << "no manager on this page";
	QToolButton * add = selector->findChild<QToolButton *>("toolButtonAddClimateFile");
	ASSERT_TRUE(add->isVisible());
	const QString epw = QString::fromStdString((examplesDir() / "ExteriorWall" / "climate" / "Vallornheim.epw").string());
	QString dialog;
	// The click opens the dialog, and the second function fills it in while it is open. Its name
	// is copied out there, to be compared after the dialog has closed.
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(add, Qt::LeftButton); }, [&](QDialog * d) {
		dialog = d->objectName();
		// typed fields end their editing on Tab only in the active window
		EXPECT_TRUE(VallornGuiTest::activate(d));
		typeInto(d->findChild<Wendle::BrowseFilenameWidget *>("editClimatePath")->findChild<QLineEdit *>(), epw);
		// File name and category together give the target path: "Hilltop" and "Mine" end up as
		// m_user + "/Mine/Hilltop.c6b".
		typeInto(d->findChild<QLineEdit *>("lineEditFileName"), "Hilltop");
		typeInto(d->findChild<QComboBox *>("comboBoxCategory1")->lineEdit(), "Mine");
	}, true));
	EXPECT_EQ(dialog, QString("VlrAddUserClimateDialog"));
	ASSERT_TRUE(QFileInfo::exists(m_user + "/Mine/Hilltop.c6b"));

	// listed after the standard database, in blue, under its category; the selection stays
	EXPECT_EQ(stations(), QStringList({ "DE/" + POTSDAM, "Mine/Hilltop" }));
	EXPECT_EQ(selectedName(), POTSDAM);
	ASSERT_NE(station("Hilltop"), nullptr);
	EXPECT_EQ(station("Hilltop")->foreground(1).color(), QColor(Qt::blue));
	EXPECT_EQ(station(POTSDAM)->foreground(1).color(), QColor(Qt::black));

	clickStation("Hilltop");
	EXPECT_EQ(selectedName(), "Hilltop");
	EXPECT_TRUE(description().contains("Climate data from user database.")) << description().toStdString();
	// The typed name only names the file. The city inside still comes from the imported file, so
	// the description says Vallornheim for the station Hilltop.
	EXPECT_TRUE(description().contains("Vallornheim")) << "the city of the added file";
	EXPECT_TRUE(nextEnabled());
	m_wizard->setWizardStyle(QWizard::ModernStyle);
	VallornGuiTest::screenshot(m_wizard.get(), "Vallorn6_NewProjectWizard_AddedUserClimate");
	EXPECT_EQ(finished().climateDataFilePath.str(), "${User Climate Database}/Mine/Hilltop.c6b");
}


TEST_F(LocationPageTest, aFilterThatHidesTheChosenStationBlocksNextUntilAnotherIsPicked) {
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	openWizard();
	clickStation("Miami (Florida)");
	EXPECT_TRUE(nextEnabled());
	// "Driving rain": only the stations with rain, wind direction and wind speed stay
	QCheckBox * rain = m_page->widgetTreeSelectorDatabase->findChild<QCheckBox *>("checkBoxRain");
	QTest::mouseClick(rain, Qt::LeftButton, Qt::NoModifier, QPoint(8, rain->height() / 2));
	ASSERT_TRUE(rain->isChecked());
	// The filter drops the three stations of "United States", among them the selected Miami. No
	// other station takes its place, so the page has no valid choice until the user clicks one.
	EXPECT_EQ(stations(), QStringList({ "Made up/Kharsand", "Made up/Vallornheim" }));
	EXPECT_TRUE(description().contains("No valid climate data selected.")) << description().toStdString();
	EXPECT_FALSE(nextEnabled());
	clickStation("Kharsand");
	EXPECT_TRUE(nextEnabled());
	EXPECT_EQ(finished().climateDataFilePath.str(), "${Climate Database}/Made up/Kharsand.c6b");
}
