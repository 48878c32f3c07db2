/*	The station record: catalogue entries, reading climate files, writing containers. */
#include <cmath>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "VallornTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_StationInformation.h"
#include "ZelmGUI_StationTreeItem.h"

using namespace ZELMGUI;

namespace {

// Checks how a station record is filled from JSON, completed from the country table, read from
// climate files and written again, and how tree items keep their children. The table cases run one
// JSON text through both parse and fromJSON, which must agree on whether the entry is accepted.
// The file tests work in temporary directories and compare a record with a loader or with a second
// record instead of fixed figures. The last tests build small trees by hand, holding items in
// shared pointers to see which objects survive a removal.
struct ParseCase {
	// GoogleTest finds this by the argument's type and prints the name in failure messages instead
	// of the raw bytes of the struct.
	friend void PrintTo(const ParseCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	const char *	json;
	// Expected result of parse. It also selects the source expected from fromJSON: CS_REMOTE if
	// true, CS_NONE if false.
	bool			accepted;
	/*! Checked on the record after parse (may be empty). */
	std::function<void(const StationInformation &)>	check;
};

// Holds no state of its own; it only ties the parameter type to the TEST_P body and to the table
// below.
class CatalogueEntry : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueEntry, parse) {
	const ParseCase & c = GetParam();
	StationInformation s("en");
	// object() gives an empty object when the text is no JSON object, so parse gets a valid
	// argument in any case.
	QJsonObject entry = QJsonDocument::fromJson(c.json).object();
	EXPECT_EQ(s.parse(entry), c.accepted);
	// Holds for rejected entries too, so only the return value tells whether parse succeeded.
	EXPECT_EQ(s.m_climateSource, CS_REMOTE);
	// Rejected cases carry nullptr here, and calling an empty std::function would throw.
	if (c.check)
		c.check(s);
	// fromJSON gives the empty record for a rejected entry
	StationInformation f = StationInformation::fromJSON(c.json, "de");
	// The language passed in survives a rejection, although the rest of the record is the empty
	// one.
	EXPECT_EQ(f.langId(), "de");
	EXPECT_EQ(f.m_climateSource, c.accepted ? CS_REMOTE : CS_NONE);
}

// The lambda at the end turns each name into part of the test's name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CatalogueEntry, ::testing::Values(
	ParseCase{"EmptyObject", "{}", true, [](const StationInformation & s) {
		// No key is mandatory: a missing one leaves the default, here empty text and zero.
		EXPECT_EQ(s.m_name, ""); EXPECT_EQ(s.m_latitude, 0); EXPECT_EQ(s.m_timeZone, 0); }},
	ParseCase{"AllKinds", R"({"name":"Stn","city":"Town","country":"DEU","province":"BY","source":"src",
		"wmo_code":"10865","coord_latitude":48.1,"coord_longitude":11.5,"elevation":520,"time_zone":1,
		"average_temperature":9.5,"annual_precipitation":900.5,"contains_rain":true,"contains_relhum":true,
		"contains_shortwave_radiation":true,"filename":"Europe/Stn.c6b","continent":3,"country_long":"X"})",
		true, [](const StationInformation & s) {
		EXPECT_EQ(s.m_name, "Stn"); EXPECT_EQ(s.m_city, "Town"); EXPECT_EQ(s.m_country, "DEU");
		EXPECT_EQ(s.m_province, "BY"); EXPECT_EQ(s.m_wmoCode, "10865"); EXPECT_DOUBLE_EQ(s.m_latitude, 48.1);
		EXPECT_DOUBLE_EQ(s.m_longitude, 11.5); EXPECT_DOUBLE_EQ(s.m_elevation, 520); EXPECT_EQ(s.m_timeZone, 1);
		EXPECT_DOUBLE_EQ(s.m_averageTemperature, 9.5); EXPECT_DOUBLE_EQ(s.m_annualPrecipitation, 900.5);
		EXPECT_TRUE(s.m_containsRain); EXPECT_TRUE(s.m_containsRelHum); EXPECT_TRUE(s.m_containsShortwaveRadiation);
		// The JSON has an average_temperature but no contains_temperature; the flag stays false
		// because it is not deduced from the average.
		EXPECT_FALSE(s.m_containsTemperature); EXPECT_EQ(s.m_filename, "Europe/Stn.c6b");
		// continent and long names are derived, never read
		EXPECT_EQ(s.m_continent, CT_SOMEWHERE); EXPECT_EQ(s.m_countryLong, ""); }},
	ParseCase{"LatitudeAsText", R"({"coord_latitude":"48.1"})", false, nullptr},
	ParseCase{"ElevationNull", R"({"elevation":null})", false, nullptr},
	ParseCase{"FractionalTimeZone", R"({"time_zone":1.5})", false, nullptr},
	ParseCase{"WholeTimeZone", R"({"time_zone":2})", true, [](const StationInformation & s) {
		// JSON does not separate integers from other numbers, so the value itself decides: 2
		// passes, while 1.5 above rejects the whole entry.
		EXPECT_EQ(s.m_timeZone, 2); }},
	ParseCase{"CommentsArray", R"({"comments":["a","b"]})", true, [](const StationInformation & s) {
		// An array is joined with line breaks into one text, and toJSON writes that text, not an
		// array again.
		EXPECT_EQ(s.m_comments, "a\nb");
		EXPECT_EQ(s.toJSON().value("comments").toString(), "a\nb"); }},
	ParseCase{"NonStringName", R"({"name":5,"contains_rain":"yes"})", true, [](const StationInformation & s) {
		// A wrong type in a text or boolean field is ignored, unlike the coordinate, elevation and
		// time zone cases above, which reject the entry.
		EXPECT_EQ(s.m_name, ""); EXPECT_FALSE(s.m_containsRain); }}),
	[](const ::testing::TestParamInfo<ParseCase> & info) { return std::string(info.param.name); });


TEST(StationInformation, fromJSONOfBrokenTextIsEmpty) {
	StationInformation s = StationInformation::fromJSON("{\"name\":", "en");
	EXPECT_EQ(s.m_climateSource, CS_NONE);
	// an array document gives an empty object, which is accepted
	EXPECT_EQ(StationInformation::fromJSON("[1,2]", "en").m_climateSource, CS_REMOTE);
}

TEST(StationInformation, toJSONWritesEveryKeyAndReadsBack) {
	StationInformation empty("en");
	QJsonObject o = empty.toJSON();
	// Even an empty record writes its full set of keys, so a key added to toJSON changes this
	// count.
	EXPECT_EQ(o.size(), 23);
	EXPECT_EQ(o.value("continent").toInt(-1), 7);
	// The fallback -1 separates a key that is missing or not a number from a written 0.
	EXPECT_EQ(o.value("time_zone").toInt(-1), 0);

	StationInformation s("en");
	// Negative latitude and time zone show that the sign survives the round trip.
	s.m_name = "N"; s.m_city = "C"; s.m_country = "DEU"; s.m_latitude = -12.25; s.m_timeZone = -3;
	s.m_containsDrivingRain = true; s.m_comments = "x"; s.m_filename = "a/b.c6b";
	StationInformation r("en");
	ASSERT_TRUE(r.parse(s.toJSON()));
	EXPECT_EQ(r.m_name, "N"); EXPECT_EQ(r.m_city, "C"); EXPECT_EQ(r.m_country, "DEU");
	EXPECT_DOUBLE_EQ(r.m_latitude, -12.25); EXPECT_EQ(r.m_timeZone, -3);
	EXPECT_TRUE(r.m_containsDrivingRain); EXPECT_EQ(r.m_comments, "x"); EXPECT_EQ(r.m_filename, "a/b.c6b");
}

TEST(StationInformation, completeFromCountryTable) {
	Countries countries;
	StationInformation s("en");
	s.m_country = "DEU"; s.m_province = "BY";
	s.complete(countries);
	EXPECT_EQ(s.m_countryLong, "Germany");
	EXPECT_EQ(s.m_provinceLong, "Bayern");
	EXPECT_EQ(s.m_continent, CT_EUROPE);

	// The same record is completed again, so the long name "Germany" from the first call must be
	// cleared, not left beside an unknown code.
	s.m_country = "XYZ";
	s.complete(countries);
	EXPECT_EQ(s.m_countryLong, "");
	EXPECT_EQ(s.m_continent, CT_SOMEWHERE);

	// Without a country code there is nothing to look up, and complete leaves a long name set
	// earlier alone.
	StationInformation e("en");
	e.m_countryLong = "kept";
	e.complete(countries);
	EXPECT_EQ(e.m_countryLong, "kept");
}

TEST(StationInformation, readInfoOfExampleFile) {
	QFileInfo file(ZelmGUITest::exampleClimateFile());
	StationInformation header("en");
	header.m_name = "old";
	// With both flags off only the file reference is taken over: the name stays, no series is
	// loaded and the content flags stay false.
	header.readInfo(file, CS_FILE_ABSOLUTE, false, false);
	EXPECT_EQ(header.m_name, "old");
	EXPECT_FALSE(header.hasData());
	EXPECT_FALSE(header.m_containsTemperature);
	EXPECT_EQ(header.m_filename, "Vallornheim.epw");

	StationInformation s("en");
	s.m_name = "old";
	s.readInfo(file, CS_DATABASE, true, true);
	EXPECT_EQ(s.m_name, "");
	EXPECT_EQ(s.m_climateSource, CS_DATABASE);
	EXPECT_TRUE(s.hasData());
	EXPECT_TRUE(s.m_containsTemperature);
	EXPECT_TRUE(s.m_containsRelHum);
	EXPECT_TRUE(s.m_containsShortwaveRadiation);
	// the file's liquid precipitation is its rain; with wind direction and speed it gives driving rain
	EXPECT_TRUE(s.m_containsRain);
	EXPECT_TRUE(s.m_containsDrivingRain);
	EXPECT_EQ(s.m_nonCyclic, 0);
	// A loader reading the same file directly supplies the reference values, so the test does not
	// depend on the place in the file.
	ZELM::ClimateDataLoader direct = ZelmGUITest::exampleLoader();
	EXPECT_EQ(s.m_city.toStdString(), direct.m_city);
	EXPECT_DOUBLE_EQ(s.m_latitude, direct.m_latitudeInDegree);
	EXPECT_DOUBLE_EQ(s.m_longitude, direct.m_longitudeInDegree);
	// One value per hour of a year without a leap day: 365 * 24 = 8760.
	EXPECT_EQ(s.loader().m_data[0].size(), 8760u);
}

TEST(StationInformation, readInfoTwiceReadsTheFileOnce) {
	QTemporaryDir dir;
	QString path = dir.path() + "/x.c6b";
	ZelmGUITest::writeContainer(path);
	StationInformation s("en");
	s.readInfo(QFileInfo(path), CS_USER_DATABASE, true, false);
	// Must hold before the file is overwritten: only a record that already has its data can skip
	// the second read.
	ASSERT_TRUE(s.hasData());
	// the file is damaged now: a second read with data would fail
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	f.write("garbage");
	f.close();
	EXPECT_NO_THROW(s.readInfo(QFileInfo(path), CS_USER_DATABASE, true, false));
	EXPECT_TRUE(s.hasData());
	// a header read always reads
	EXPECT_THROW(s.readInfo(QFileInfo(path), CS_USER_DATABASE, false, false), KOR::Exception);
}

TEST(StationInformation, readErrorClearsTheFile) {
	QTemporaryDir dir;
	QString path = dir.path() + "/broken.c6b";
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("not a container");
	f.close();
	StationInformation s("en");
	s.m_name = "n";
	// The exception is returned so that its message stack can be examined as well; at least two
	// entries mean that the underlying error is kept with the general message.
	KOR::Exception ex = VallornTest::expectKORException([&]() { s.readInfo(QFileInfo(path), CS_USER_DATABASE, true, false); },
		"Could not read climate file", "[StationInformation::readInfo]");
	EXPECT_GE(ex.messageStack().size(), 2u);
	EXPECT_EQ(s.m_name, "");
	EXPECT_EQ(s.m_filename, "");
	EXPECT_TRUE(s.m_fileInfo.filePath().isEmpty());
	// The source is the one passed to the failed call; only the name and the file reference are
	// emptied.
	EXPECT_EQ(s.m_climateSource, CS_USER_DATABASE);
}

TEST(StationInformation, writeKORFileReadsBackTheSameData) {
	QTemporaryDir dir;
	StationInformation s("en");
	s.readInfo(QFileInfo(ZelmGUITest::exampleClimateFile()), CS_FILE_ABSOLUTE, true, false);
	KOR::Path target((dir.path() + "/copy.c6b").toStdString());
	ASSERT_TRUE(s.writeKORFile(target));
	StationInformation r("en");
	r.readInfo(QFileInfo(dir.path() + "/copy.c6b"), CS_USER_DATABASE, true, false);
	// Series are compared exactly, without a tolerance, so the container must keep each value
	// unrounded. The index printed on failure tells which quantity differs.
	for (int q = 0; q < ZELM::ClimateDataLoader::NUM_CQ; ++q)
		EXPECT_EQ(r.loader().m_data[size_t(q)], s.loader().m_data[size_t(q)]) << q;
	EXPECT_EQ(r.loader().m_city, s.loader().m_city);
	EXPECT_DOUBLE_EQ(r.m_latitude, s.m_latitude);
	EXPECT_EQ(r.m_containsTemperature, s.m_containsTemperature);
}

TEST(StationInformation, rainOnlyFileHasNoDataToWrite) {
	QTemporaryDir dir;
	ZELM::ClimateDataLoader loader;
	// Every series gets its full length even though its values are missing; rain alone is then
	// overwritten.
	for (auto & series : loader.m_data)
		series.assign(8760, ZELM::ClimateDataLoader::MISSING_VALUE);
	// Rain repeats every ten hours from 0.0 to 0.9; hour 13, for example, gets 3 * 0.1 = 0.3.
	for (std::size_t i = 0; i < 8760; ++i)
		loader.m_data[ZELM::ClimateDataLoader::CQ_RAIN][i] = (i % 10) * 0.1;
	QString path = dir.path() + "/rain.c6b";
	loader.writeClimateDataKOR(KOR::Path(path.toStdString()));
	StationInformation s("en");
	s.readInfo(QFileInfo(path), CS_USER_DATABASE, true, false);
	EXPECT_TRUE(s.m_containsRain);
	// Rain is reported by its own flag but does not count as data, so writeKORFile returns false
	// and creates no file.
	EXPECT_FALSE(s.hasData());
	EXPECT_FALSE(s.writeKORFile(KOR::Path((dir.path() + "/out.c6b").toStdString())));
	EXPECT_FALSE(QFileInfo::exists(dir.path() + "/out.c6b"));
}

TEST(StationTreeItems, childrenPositionsAndOwnership) {
	// The parent is passed as a weak pointer, so children do not keep their parent alive; the root
	// gets an empty one.
	auto root = std::make_shared<ClimateTreeModelDatabaseItem>("World", true, std::weak_ptr<ClimateTreeModelDatabaseItem>());
	EXPECT_EQ(root->stationIndex(), -1);
	EXPECT_FALSE(root->child(0));
	auto a = root->addChild(std::make_shared<ClimateTreeModelDatabaseItem>("Europe", true, root));
	auto b = root->addChild(std::make_shared<ClimateTreeModelDatabaseItem>("Asia", true, root));
	EXPECT_EQ(root->child(1), b);
	EXPECT_FALSE(root->child(2));
	EXPECT_EQ(root->childPos(b.get()), 1);
	// Names root as its parent but was never added to it. childPos goes by the list of children,
	// hence -1.
	ClimateTreeModelDatabaseItem stranger("x", false, root);
	EXPECT_EQ(root->childPos(&stranger), -1);
	EXPECT_EQ(root->childByName("Europe"), a);
	EXPECT_FALSE(root->childByName("europe"));
	EXPECT_EQ(a->parent(), root);

	auto leaf = a->addChild(std::make_shared<ClimateTreeModelDatabaseItem>("stn", false, a));
	std::weak_ptr<ClimateTreeModelDatabaseItem> weakB = b;
	// Clears the whole subtree, not just the first level: a loses its leaf too, although the test
	// still holds a.
	root->clearChilds();
	EXPECT_EQ(root->childCount(), 0);
	EXPECT_EQ(a->childCount(), 0);
	EXPECT_FALSE(weakB.expired()); // still held by the test
	b.reset();
	EXPECT_TRUE(weakB.expired());
	EXPECT_TRUE(leaf); // held here
}

TEST(StationTreeItems, remoteItemRows) {
	auto root = std::make_shared<ClimateTreeModelRemoteItem>("World", true, std::weak_ptr<ClimateTreeModelRemoteItem>());
	// An item without a parent reports row 0, while one whose living parent does not list it, like
	// orphan below, reports -1.
	EXPECT_EQ(root->row(), 0);
	EXPECT_FALSE(root->child(-1));
	auto a = root->addChild(std::make_shared<ClimateTreeModelRemoteItem>("a", true, root));
	auto b = root->addChild(std::make_shared<ClimateTreeModelRemoteItem>("b", true, root));
	EXPECT_EQ(b->row(), 1);
	ClimateTreeModelRemoteItem orphan("o", true, root);
	EXPECT_EQ(orphan.row(), -1);
	EXPECT_FALSE(root->child(root->childCount()));
	// Destroys the root, since a and b refer to it only weakly; a must then answer as a parentless
	// item.
	root.reset();
	EXPECT_EQ(a->row(), 0); // parent gone
}

} // namespace
