/*	Program settings: the corrections applied when stored values are read, the round trip
	through the store, the web addresses by language and the help page check against a
	loopback HTTP server.
*/
#include <gtest/gtest.h>

#include <filesystem>

#include <QElapsedTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QTest>

#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrMaterialDBTestEntry.h"
#include "VlrSettings.h"
#include "VlrLocalHttpServer.h"

namespace {

// Checks how VlrSettings corrects, stores and uses its values. The fixture clears one QSettings
// store around each test; tests write raw keys to it or fill a settings object directly, then
// compare members, stored keys or opened addresses. The usual order is construct, setDefaults(),
// read(), so that a key absent from the store keeps its default. A second VlrSettings is refused
// while one exists, so an object has to be gone before the next is built. Case tables drive the
// corrections, the tool paths and the help page check.
const char * const ORG = "KOR";
// SetUp() and TearDown() wipe everything under this name, so it must differ from any name whose
// settings are to be kept.
const char * const APP = "Vallorn 6.1 settings test";

/*! A fresh store, the settings object read from it after the given keys were written. */
class SettingsTest : public ::testing::Test {
protected:
	void SetUp() override {
		// Cleared here too, since a run that broke off would have skipped TearDown() and left its
		// keys behind.
		QSettings(ORG, APP).clear();
	}
	void TearDown() override {
		QSettings(ORG, APP).clear();
	}
	/*! Writes the values, then constructs, sets defaults and reads. */
	std::unique_ptr<VlrSettings> readWith(const QMap<QString, QVariant> & stored) {
		{
			// The block ends this writer before the settings object is built, so the values are in
			// the store when read() looks for them.
			QSettings s(ORG, APP);
			for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
				s.setValue(it.key(), it.value());
		}
		// The caller must keep the returned pointer for as long as it uses the settings, and drop
		// it before another object is built.
		std::unique_ptr<VlrSettings> settings(new VlrSettings(ORG, APP));
		// Defaults go first; called after read(), this would overwrite the stored values.
		settings->setDefaults();
		settings->read();
		return settings;
	}
};

/*! One stored value and the value a member holds after reading. */
struct CorrectionCase {
	const char * name;
	const char * key;
	double stored;
	double expected;
	// A pointer to member lets a table row name the field to check; it fits members of type double
	// only.
	double VlrSettings::* member;
};

// GoogleTest finds this by argument type and prints the case name in place of raw bytes.
void PrintTo(const CorrectionCase & c, std::ostream * os) { *os << c.name; }

class SettingsCorrectionTest : public SettingsTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(SettingsCorrectionTest, storedValueReadsAsExpected) {
	const CorrectionCase & c = GetParam();
	auto settings = readWith({ { c.key, c.stored } });
	// unique_ptr has no ->* operator, hence the dereference before .* is applied.
	EXPECT_DOUBLE_EQ((*settings).*(c.member), c.expected);
}

// Three kinds of correction are covered. A zoom factor outside 0.99 to 0.9999 is replaced by
// 0.996, not by the nearer bound, and both bounds are kept. Opacities are clamped to 0.1 to 1, so
// 0.05 becomes 0.1 and 7 becomes 1. Area sizes of 0.05 and 0 become 5 while 0.1 stays, and a snap
// distance of 0 is valid where -1 gives 0.2.
const CorrectionCase CORRECTION_CASES[] = {
	{ "wheelZoomTooSmall", "Preview3DWheelZoomFactor", 0.9, 0.996, &VlrSettings::m_preview3DWheelZoomFactor },
	{ "wheelZoomOne", "Preview3DWheelZoomFactor", 1.0, 0.996, &VlrSettings::m_preview3DWheelZoomFactor },
	{ "wheelZoomLowerBoundKept", "Preview3DWheelZoomFactor", 0.99, 0.99, &VlrSettings::m_preview3DWheelZoomFactor },
	{ "wheelZoomUpperBoundKept", "Preview3DWheelZoomFactor", 0.9999, 0.9999, &VlrSettings::m_preview3DWheelZoomFactor },
	{ "opacityRaisedToMinimum", "Preview3DMaterialOpacity", 0.05, 0.1, &VlrSettings::m_preview3DMaterialOpacity },
	{ "opacityCutToOne", "Preview3DInterfaceOpacity", 1.5, 1.0, &VlrSettings::m_preview3DInterfaceOpacity },
	{ "opacityInsideKept", "Preview3DContactConditionOpacity", 0.3, 0.3, &VlrSettings::m_preview3DContactConditionOpacity },
	{ "icOpacityClamped", "Preview3DInitialConditionOpacity", 7, 1.0, &VlrSettings::m_preview3DInitialConditionOpacity },
	{ "fcOpacityClamped", "Preview3DFieldConditionOpacity", 0, 0.1, &VlrSettings::m_preview3DFieldConditionOpacity },
	{ "areaWidthTooSmall", "Input2DConstructionAreaWidth", 0.05, 5, &VlrSettings::m_input2DAreaWidth },
	{ "areaHeightTooSmall", "Input2DConstructionAreaHeight", 0.0, 5, &VlrSettings::m_input2DAreaHeight },
	{ "areaWidthKept", "Input2DConstructionAreaWidth", 0.1, 0.1, &VlrSettings::m_input2DAreaWidth },
	{ "snapZeroKept", "Input2DConstructionSnapDistance", 0, 0, &VlrSettings::m_input2DSnapDistance },
	{ "snapNegative", "Input2DConstructionSnapDistance", -1, 0.2, &VlrSettings::m_input2DSnapDistance },
	{ "mergeToleranceNegative", "Input2DConstructionAutoGridMergeTolerance", -0.5, 0.0001, &VlrSettings::m_input2DAutoGridMergeTolerance },
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Read, SettingsCorrectionTest, ::testing::ValuesIn(CORRECTION_CASES),
						 [](const ::testing::TestParamInfo<CorrectionCase> & info) { return std::string(info.param.name); });


/*! Where the settings name a program, and which one an installed Vallorn6 then uses. */
struct ToolPathCase {
	const char *	name;
	/*! The stored climate editor: "build" (the build tree's), "installed", "gone" (a file that no
		longer exists), "other" (a program outside both trees). */
	const char *	stored;
	/*! The user chose it on the preferences page. */
	bool			chosen;
	/*! The program used: "build", "installed", "gone" or "other". */
	const char *	used;
};

// A path into the build tree yields to the installed editor unless the user chose it. A file that
// no longer exists yields even when chosen, as a choice cannot bring the program back.
const ToolPathCase TOOL_PATH_CASES[] = {
	{ "filledInFromTheBuildTree", "build", false, "installed" },
	{ "chosenFromTheBuildTree", "build", true, "build" },
	{ "gone", "gone", false, "installed" },
	{ "chosenButGone", "gone", true, "installed" },
	{ "ownTree", "installed", false, "installed" },
	{ "chosenElsewhere", "other", true, "other" },
};

class ToolPathTest : public SettingsTest, public ::testing::WithParamInterface<ToolPathCase> {};

TEST_P(ToolPathTest, installedProgramUsesItsOwnTreesUnlessTheUserChoseAnother) {
	const ToolPathCase & c = GetParam();
	VallornTest::TempDir dir("vallorn_toolpaths");
	// an installed tree and a build tree, each with its climate editor
	const auto program = [&](const std::string & rel) {
		const std::string path = dir.path(rel);
		// The parent folders have to exist before the file is written into them.
		std::filesystem::create_directories(std::filesystem::path(path).parent_path());
		dir.writeFile(rel, "#!/bin/sh\n");
		// The stub gets execute permission, as a real program would have.
		std::filesystem::permissions(path, std::filesystem::perms(0755));
		return QString::fromStdString(path);
	};
	// The keys are the words used in the case table for stored and used. The path for "gone" is
	// composed but no file is created there.
	const QMap<QString, QString> paths = {
		{ "installed", program(std::string("prefix/bin/") + VlrSettings::CLIMATE_EDITOR) },
		{ "build", program(std::string("build/") + VlrSettings::CLIMATE_EDITOR + "/" + VlrSettings::CLIMATE_EDITOR) },
		{ "other", program("opt/climate/editor") },
		{ "gone", QString::fromStdString(dir.path("removed/Climora")) },
	};
	{
		// Closed at the end of the block, before the settings object reads the same store.
		QSettings s(ORG, APP);
		s.setValue("ZelmEditorExecutable", paths[c.stored]);
		// Without a choice the key is left out altogether, so read() has to treat a missing key as
		// not chosen.
		if (c.chosen)
			s.setValue("ZelmEditorExecutableChosen", true);
	}
	VlrSettings settings(ORG, APP);
	settings.setDefaults();
	// Set between the two calls: after setDefaults(), so that the defaults cannot replace it, and
	// before read(), which needs it to find the installed editor.
	settings.m_directories[VlrSettings::DT_InstallDir] = QString::fromStdString(dir.path("prefix/bin"));
	settings.read();
	EXPECT_EQ(settings.m_zelmEditorExecutable, paths[c.used]);
	// The flag survives even when the chosen file is gone and the installed editor is used
	// instead.
	EXPECT_EQ(settings.m_zelmEditorChosen, c.chosen);
	// the choice is kept for the next start
	settings.write(QByteArray(), QByteArray());
	// Asks the store through a separate QSettings object, so the check does not depend on the
	// member that was just written.
	EXPECT_EQ(QSettings(ORG, APP).value("ZelmEditorExecutableChosen").toBool(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Read, ToolPathTest, ::testing::ValuesIn(TOOL_PATH_CASES),
						 [](const ::testing::TestParamInfo<ToolPathCase> & i) { return std::string(i.param.name); });


TEST_F(SettingsTest, defaultsWithEmptyStore) {
	auto s = readWith({});
	EXPECT_EQ(s->m_style, "Fusion");
	EXPECT_EQ(s->m_7zExecutable, "7z");
	EXPECT_EQ(s->m_thumbNailSize, 150);
	EXPECT_EQ(s->m_fontPointSize, 0u);
	EXPECT_EQ(s->m_basicLengthUnit.name(), "mm");
	// Joined into one string, so the order of the dock widgets is checked along with their names.
	EXPECT_EQ(s->m_visibleDockWidgets.join(","), "Materials,Interface,Output,OutputGrids,CC,BC,IC,FC,KC,Schedule,Log");
	// A single property is preset; others, such as the thread count, are absent from the map until
	// something sets them.
	EXPECT_EQ(s->m_propertyMap.keys(), QList<int>{ VlrSettings::PT_ClearResultDirBeforeStart });
	EXPECT_TRUE(s->m_propertyMap[VlrSettings::PT_ClearResultDirBeforeStart].toBool());
	EXPECT_EQ(s->m_quantityUsageCounts.size(), 3);
	EXPECT_EQ(s->m_quantityUsageCounts.value("Temperature"), 1);
	EXPECT_EQ(s->m_quantityUsageCounts.value("RelativeHumidity"), 1);
	EXPECT_EQ(s->m_quantityUsageCounts.value("TotalFluxHeat"), 1);
	EXPECT_EQ(s->m_preview3DBackgroundColor, QColor(26, 38, 77));
	// These two colours are globals outside the settings object, and setting up the settings must
	// bring them to their defaults as well.
	EXPECT_EQ(selectedElementsColor, QColor(0, 0, 96, 128));
	EXPECT_EQ(highlightedElementsColor, QColor(64, 64, 64, 196));
	// no address is built in: nothing goes to the network until the user sets one
	for (int i = 0; i < VlrSettings::NUM_UT; ++i)
		EXPECT_TRUE(s->m_urls[VlrSettings::URLType(i)].m_en.isEmpty()) << i;
}


TEST_F(SettingsTest, basicLengthUnitOutOfRangeKeepsMillimetresAndTheRestIsRead) {
	// An id past the end of the unit list, which no unit can have.
	const unsigned int beyond = unsigned(KOR::UnitList::instance().size()) + 5;
	// The other two keys show that one bad value does not end the reading.
	auto s = readWith({ { "BasicLengthUnit", beyond }, { "Preview3DMaterialOpacity", 0.7 }, { "URLForum_EN", "http://forum.example/" } });
	EXPECT_EQ(s->m_basicLengthUnit.name(), "mm");
	EXPECT_DOUBLE_EQ(s->m_preview3DMaterialOpacity, 0.7);
	EXPECT_EQ(s->m_urls[VlrSettings::UT_Forum].m_en, "http://forum.example/");
}


TEST_F(SettingsTest, basicLengthUnitOfTheStoreIsTaken) {
	// The store holds the unit's numeric id, not its name.
	auto s = readWith({ { "BasicLengthUnit", KOR::Unit("cm").id() } });
	EXPECT_EQ(s->m_basicLengthUnit.name(), "cm");
}


TEST_F(SettingsTest, frequentlyUsedQuantitiesDecayAndWriteInNameOrder) {
	// Reading lowers the count of Temperature from 5 to 4 and leaves RelativeHumidity at 2. An
	// entry without a colon has no count and is dropped.
	auto s = readWith({ { "FrequentlyUsedQuantities", QStringList{ "Temperature:5", "RelativeHumidity:2", "NoColon" } } });
	EXPECT_EQ(s->m_quantityUsageCounts.size(), 2);
	EXPECT_EQ(s->m_quantityUsageCounts.value("Temperature"), 4);
	EXPECT_EQ(s->m_quantityUsageCounts.value("RelativeHumidity"), 2);
	// This list runs by falling count, 4 before 2, whereas the stored list below runs by name.
	EXPECT_EQ(s->m_frequentlyUsedQuantities, (QStringList{ "Temperature", "RelativeHumidity" }));
	s->write(QByteArray(), QByteArray());
	EXPECT_EQ(QSettings(ORG, APP).value("FrequentlyUsedQuantities").toStringList(),
			  (QStringList{ "RelativeHumidity:2", "Temperature:4" }));
}


TEST_F(SettingsTest, frequentlyUsedQuantitiesAtMostTenAndNoZeroCounts) {
	std::unique_ptr<VlrSettings> s(new VlrSettings(ORG, APP));
	s->setDefaults();
	// setDefaults() has already put three quantities into the map, which would otherwise take
	// places in the ranking.
	s->m_quantityUsageCounts.clear();
	for (int i = 0; i < 12; ++i)
		s->m_quantityUsageCounts[QString("Q%1").arg(i, 2, 10, QChar('0'))] = i;
	// The ranking is not kept up to date by changes to the map; it has to be rebuilt by this call.
	s->updateFrequentlyUsedQuantities();
	// Q00 to Q11 carry the counts 0 to 11. Q00 falls out for its zero, and of the eleven left the
	// limit of ten cuts Q01, so the list runs from Q11 down to Q02.
	ASSERT_EQ(s->m_frequentlyUsedQuantities.size(), 10);
	EXPECT_EQ(s->m_frequentlyUsedQuantities.front(), "Q11");
	EXPECT_EQ(s->m_frequentlyUsedQuantities.back(), "Q02");
	s->m_quantityUsageCounts.clear();
	s->m_quantityUsageCounts["A"] = 0;
	s->m_quantityUsageCounts["B"] = 3;
	s->updateFrequentlyUsedQuantities();
	EXPECT_EQ(s->m_frequentlyUsedQuantities, QStringList{ "B" });
}


TEST_F(SettingsTest, roundTripThroughTheStore) {
	{
		// Lives in a block of its own because the second object below can be built only after this
		// one is destroyed.
		VlrSettings s(ORG, APP);
		s.setDefaults();
		s.m_style = "Windows";
		s.m_fontPointSize = 11;
		s.m_kelvaneExecutable = "/opt/kelvane/KelvaneApp";
		s.m_writeCompleteProject = true;
		s.setBasicLengthUnit(KOR::Unit("m"));
		s.m_input2DSnapDistance = 0.05;
		// Lies inside the accepted range of 0.99 to 0.9999; a value outside it would come back
		// corrected and spoil the comparison.
		s.m_preview3DWheelZoomFactor = 0.995;
		s.m_preview3DGridColor = QColor(1, 2, 3);
		s.setColorSelectedElements(QColor(10, 20, 30, 40));
		s.m_propertyMap[VlrSettings::PT_NumParallelThreads] = 6;
		s.m_propertyMap[VlrSettings::PT_LastImportDirectory] = "/data/imports";
		s.m_visibleDockWidgets = QStringList{ "Materials", "Log" };
		s.m_urls[VlrSettings::UT_Forum].m_en = "https://forum.example/en";
		s.write(QByteArray("geo"), QByteArray("state"));
	}
	VlrSettings s(ORG, APP);
	s.setDefaults();
	s.read();
	QByteArray geometry, state;
	// Window geometry and state are not delivered by read(); they are fetched with this separate
	// call.
	s.readMainWindowSettings(geometry, state);
	EXPECT_EQ(s.m_style, "Windows");
	EXPECT_EQ(s.m_fontPointSize, 11u);
	EXPECT_EQ(s.m_kelvaneExecutable, "/opt/kelvane/KelvaneApp");
	EXPECT_TRUE(s.m_writeCompleteProject);
	EXPECT_EQ(s.m_basicLengthUnit.name(), "m");
	EXPECT_DOUBLE_EQ(s.m_input2DSnapDistance, 0.05);
	EXPECT_DOUBLE_EQ(s.m_preview3DWheelZoomFactor, 0.995);
	EXPECT_EQ(s.m_preview3DGridColor, QColor(1, 2, 3));
	EXPECT_EQ(s.m_colorSelectedElements, QColor(10, 20, 30, 40));
	// The global must follow the stored colour too, not just the member.
	EXPECT_EQ(selectedElementsColor, QColor(10, 20, 30, 40));
	EXPECT_EQ(s.m_propertyMap.value(VlrSettings::PT_NumParallelThreads).toInt(), 6);
	EXPECT_EQ(s.m_propertyMap.value(VlrSettings::PT_LastImportDirectory).toString(), "/data/imports");
	EXPECT_EQ(s.m_visibleDockWidgets, (QStringList{ "Materials", "Log" }));
	EXPECT_EQ(geometry, QByteArray("geo"));
	EXPECT_EQ(state, QByteArray("state"));
	EXPECT_EQ(s.m_urls[VlrSettings::UT_Forum].m_en, "https://forum.example/en");
	// the German address was empty and is therefore not written; German users get the English one
	EXPECT_FALSE(QSettings(ORG, APP).contains("URLForum_DE"));
	// Changed after reading: url() looks at the language when it is called.
	s.m_langId = "de";
	EXPECT_EQ(s.url(VlrSettings::UT_Forum), "https://forum.example/en");
}


TEST_F(SettingsTest, emptyGermanAddressGivesEnglishForGerman) {
	auto s = readWith({});
	// The first string is the English address, the second the German one.
	s->m_urls[VlrSettings::UT_NewsFile] = { "https://news.example/en.txt", "" };
	s->m_langId = "de";
	EXPECT_EQ(s->url(VlrSettings::UT_NewsFile), "https://news.example/en.txt");
	s->m_urls[VlrSettings::UT_NewsFile].m_de = "https://news.example/de.txt";
	EXPECT_EQ(s->url(VlrSettings::UT_NewsFile), "https://news.example/de.txt");
	s->m_langId = "en";
	EXPECT_EQ(s->url(VlrSettings::UT_NewsFile), "https://news.example/en.txt");
	// neither address nor local help file: empty
	EXPECT_TRUE(s->url(VlrSettings::UT_HelpOutputs).isEmpty());
}


TEST_F(SettingsTest, outdatedHelpAddressesAreReplaced) {
	// Entries that read() takes for outdated end up empty, not rewritten to a newer address.
	auto s = readWith({
		{ "URLHelper_Climate_EN", "https://help.example/PlaceHolder/climate.html" },
		{ "URLHelper_Outputs_EN", "https://help.example/current/outputs.html" },
		{ "URLHelper_Outputs_DE", "https://docs.vallorn.invalid/6.0/de/outputs.html" },
		{ "URLTutorialSite_EN", "https://docs.vallorn.invalid/" },
		{ "URLTutorialSite_DE", "https://docs.vallorn.invalid/index.php?page=3" },
		{ "URLForum_EN", "https://placeholder.example/forum" } });
	EXPECT_TRUE(s->m_urls[VlrSettings::UT_HelpClimate].m_en.isEmpty());
	EXPECT_EQ(s->m_urls[VlrSettings::UT_HelpOutputs].m_en, "https://help.example/current/outputs.html");
	// The two languages of one topic are judged separately: the English address above stays while
	// the German one is dropped.
	EXPECT_TRUE(s->m_urls[VlrSettings::UT_HelpOutputs].m_de.isEmpty());
	EXPECT_TRUE(s->m_urls[VlrSettings::UT_TutorialSite].m_en.isEmpty());
	EXPECT_TRUE(s->m_urls[VlrSettings::UT_TutorialSite].m_de.isEmpty());
	// update, news and forum are taken as stored
	EXPECT_EQ(s->m_urls[VlrSettings::UT_Forum].m_en, "https://placeholder.example/forum");
}


TEST_F(SettingsTest, namesOfKeysAndTypes) {
	EXPECT_EQ(VlrSettings::urlKeyName(VlrSettings::UT_HelpProjectChecks), "URLHelper_ProjectChecks");
	// A number without a key name gives an empty string, and so does a negative one, so callers
	// can test for emptiness.
	EXPECT_TRUE(VlrSettings::urlKeyName(10).isEmpty());
	EXPECT_TRUE(VlrSettings::urlKeyName(-1).isEmpty());
	EXPECT_EQ(VlrSettings::quantityTypeString(2), "Boundary flux");
	// A number without a text of its own gives this fixed fallback.
	EXPECT_EQ(VlrSettings::quantityTypeString(7), "untranslated quantity type");
	// The array is indexed by the directory enum, so its order must match the enum's.
	EXPECT_STREQ(VlrSettings::PLACEHOLDER_NAMES[VlrSettings::DT_InstallDir], "Install Directory");
}


TEST_F(SettingsTest, newUserMaterialId) {
	auto s = readWith({});
	// Builds entries that differ just in id and file name; the ids are what counts here.
	auto entries = [](std::initializer_list<int> ids) {
		std::vector<VlrMaterialDBEntry> list;
		for (int id : ids)
			list.push_back(dbTestEntry(id, QString("m_%1.m6").arg(id), true));
		return list;
	};
	s->m_materialDB = entries({ 1, 200, 2500 });
	// The highest id present is 2500, yet the result is 10001: user ids start above 10000.
	EXPECT_EQ(s->newUserMaterialId(), 10001u);
	s->m_materialDB.push_back(entries({ 12000 }).front());
	// Once an id passes that limit, the next one is the highest plus one, 12000 + 1.
	EXPECT_EQ(s->newUserMaterialId(), 12001u);
	s->m_userMaterialDB = entries({ 10004, 13000 });
	// Both lists count. The maximum is now 13000 from the user list, and the free numbers after
	// 10004 are not filled.
	EXPECT_EQ(s->newUserMaterialId(), 13001u);
}


TEST_F(SettingsTest, secondInstanceIsRefused) {
	auto s = readWith({});
	// s must still be alive here, as its existence is what makes the constructor throw.
	EXPECT_ANY_THROW(VlrSettings(ORG, APP));
	// The failed construction must leave the registered instance as it was.
	EXPECT_EQ(&VlrSettings::instance(), s.get());
}


struct HelpCase {
	const char * name;
	int status;			///< 0: the server never answers
	bool opensOnline;
};

void PrintTo(const HelpCase & c, std::ostream * os) { *os << c.name; }

class OpenHelpPageTest : public SettingsTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(OpenHelpPageTest, onlineWhenReachableElseLocal) {
	const HelpCase & c = GetParam();
	auto s = readWith({});
	VlrLocalHttpServer server(c.status);
	QList<QUrl> opened;
	// Replaces the real opener, so the test records addresses instead of starting a browser; true
	// reports success.
	s->m_urlOpener = [&opened](const QUrl & u) { opened.append(u); return true; };
	s->m_urls[VlrSettings::UT_HelpOutputs].m_en = server.url("/help.html");

	// the local file of the topic, in a resources folder of its own
	const QString localFile = VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpOutputs, "en");

	// Starts the check in the background and returns; nothing is opened until the answer or the
	// time-out arrives.
	s->openHelpPage(VlrSettings::UT_HelpOutputs, "sect2");
	s->openHelpPage(VlrSettings::UT_HelpOutputs, "sect2"); // while pending: nothing
	QElapsedTimer t;
	t.start();
	// qWait() runs the event loop, without which the reply could not be handled. An unreachable
	// address is entered in the map too, so the loop ends in that case as well; 6 s is merely an
	// upper limit above the 3 s time-out.
	while (!s->m_helpUrlReachable.contains(server.url("/help.html")) && t.elapsed() < 6000)
		QTest::qWait(20);
	ASSERT_TRUE(s->m_helpUrlReachable.contains(server.url("/help.html")));
	// Two calls but one request: the second found the check still pending.
	EXPECT_EQ(server.requests(), 1);
	if (c.opensOnline) {
		ASSERT_EQ(opened.size(), 1);
		// The section name is appended as the fragment of the address, here "#sect2".
		EXPECT_EQ(opened.front().toString(), server.url("/help.html") + "#sect2");
	}
	else if (localFile.isEmpty()) {
		EXPECT_TRUE(opened.isEmpty()); // no local help here: nothing opens
	}
	else {
		ASSERT_EQ(opened.size(), 1);
		// The fragment is removed before comparing, because localFile was obtained without a
		// section.
		EXPECT_EQ(opened.front().toString(QUrl::RemoveFragment), localFile);
	}
	if (c.status == 0) {
		// The clock starts after the request was sent, so the bound stays below the full 3000 ms.
		EXPECT_GE(t.elapsed(), 2500); // the transfer time-out of 3 s
	}

	// the result is kept: a later call opens without asking again
	opened.clear();
	s->openHelpPage(VlrSettings::UT_HelpOutputs, QString());
	EXPECT_EQ(server.requests(), 1);
	// The conditional binds more loosely than ||, so one page is expected if the address is online
	// or a local file exists, and none otherwise.
	EXPECT_EQ(opened.size(), c.opensOnline || !localFile.isEmpty() ? 1 : 0);
}

// A server that answers with 404 counts as unreachable just like one that stays silent; the
// difference lies in the waiting time.
const HelpCase HELP_CASES[] = {
	{ "ok200", 200, true },
	{ "notFound404", 404, false },
	{ "silentServer", 0, false },
};

INSTANTIATE_TEST_SUITE_P(Help, OpenHelpPageTest, ::testing::ValuesIn(HELP_CASES),
						 [](const ::testing::TestParamInfo<HelpCase> & info) { return std::string(info.param.name); });

} // namespace
