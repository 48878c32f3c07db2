/*	The server catalogue tree, from catalogue texts (hostile entries included). */
#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUI_ClimateTreeModelRemote.h"

using namespace ZELMGUI;

namespace {

// Feeds catalogue texts to ClimateTreeModelRemote and checks the resulting tree, whose levels are
// continent, country, province, city and station. Each test gets a fresh fixture, calls update and
// then walks down from the root with child and text, while a model tester watches the model's
// signals and indexes. Only the station leaves carry a StationInformation, which stationFromIndex
// returns.
struct RemoteTree : public ::testing::Test {
	QTreeView				view;
	// Declared after the view, whose address it is given, and before the tester that is attached
	// to it; the members are destroyed in the reverse order.
	ClimateTreeModelRemote	model{Settings(), &view, nullptr};
	// In Fatal mode an inconsistency in the model ends the test program at once, so each update
	// below is checked beyond the expectations written out.
	QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

	QModelIndex child(const QModelIndex & parent, int row, int col = 0) { return model.index(row, col, parent); }
	QString text(const QModelIndex & i) { return i.data().toString(); }
};

TEST_F(RemoteTree, emptyCatalogueGivesNoRows) {
	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
	model.update(QString(), nullptr);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(reset.count(), 1);
	// Valid JSON, but an object at the top where an array is needed, gives no rows.
	model.update(QString("{\"not\":\"an array\"}"), nullptr);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "World");
}

TEST_F(RemoteTree, levelsSortedByName) {
	model.update(QString(R"([
		{"name":"S2","country":"FRA","province":"","city":"Paris","contains_temperature":true},
		{"name":"S1","country":"DEU","province":"BY","city":"Munich"},
		{"name":"S0","country":"DEU","province":"BE","city":"Berlin"},
		{"name":"Lone","country":"JPN"},
		{"name":"bad","coord_latitude":"north"}
	])"), nullptr);
	ASSERT_EQ(model.rowCount(), 2); // Europe, Asia; the rejected entry is left out
	QModelIndex europe = model.index(0, 0);
	EXPECT_EQ(text(europe), "Europe");
	EXPECT_EQ(text(model.index(1, 0)), "Asia");
	ASSERT_EQ(model.rowCount(europe), 2);
	// Sorting goes by the displayed name, not by the code: DEU comes before FRA, yet France stands
	// before Germany. Likewise BE comes before BY, but Bayern before Berlin.
	EXPECT_EQ(text(child(europe, 0)), "France");
	QModelIndex germany = child(europe, 1);
	EXPECT_EQ(text(germany), "Germany");
	EXPECT_EQ(text(child(germany, 0)), "Bayern");
	EXPECT_EQ(text(child(germany, 1)), "Berlin");
	// no province, no city: grouping items with empty names
	QModelIndex asia = model.index(1, 0);
	QModelIndex japan = child(asia, 0);
	QModelIndex noProvince = child(japan, 0);
	EXPECT_EQ(text(noProvince), "");
	QModelIndex noCity = child(noProvince, 0);
	EXPECT_EQ(text(noCity), "");
	// Below a city there are two columns: the station name is in column 1, and column 0 carries
	// the decoration read at the end of this test.
	EXPECT_EQ(model.columnCount(noCity), 2);
	QModelIndex lone = child(noCity, 0, 1);
	EXPECT_EQ(text(lone), "Lone");
	ASSERT_TRUE(model.stationFromIndex(lone));
	EXPECT_EQ(model.stationFromIndex(lone)->m_continent, CT_ASIA);
	EXPECT_FALSE(model.flags(japan) & Qt::ItemIsSelectable);
	EXPECT_TRUE(model.flags(lone) & Qt::ItemIsSelectable);
	EXPECT_EQ(model.stationFromIndex(japan), nullptr);
	// The steps down are France, its unnamed province and Paris.
	QModelIndex paris = child(child(child(europe, 0), 0), 0);
	// Bit 0 stands for temperature data, set here by contains_temperature in the entry S2.
	EXPECT_TRUE(child(paris, 0, 0).data(Qt::DecorationRole).toBitArray().testBit(0));
}

TEST_F(RemoteTree, duplicateEntriesGiveOneLeafOfTheLater) {
	model.update(QString(R"([
		{"name":"S","country":"DEU","province":"BY","city":"M","elevation":1},
		{"name":"S","country":"DEU","province":"BY","city":"M","elevation":2}
	])"), nullptr);
	// Goes down through Europe, Germany and Bayern to the city M.
	QModelIndex city = child(child(child(model.index(0, 0), 0), 0), 0);
	ASSERT_EQ(model.rowCount(city), 1);
	EXPECT_DOUBLE_EQ(model.stationFromIndex(child(city, 0, 1))->m_elevation, 2);
}

TEST_F(RemoteTree, hostileEntriesAreShownAsText) {
	model.update(QString(R"([
		{"name":"../../x","country":"../..","city":"/abs","filename":"../../../etc/passwd"},
		{"name":"a\\b","country":"XYZ","province":"<b>p</b>","city":"c\n"},
		{"name":5, "country":[1], "city":{}},
		"not an object", 17, null
	])"), nullptr);
	// None of the country values is a known code, so all entries gather under one continent.
	ASSERT_EQ(model.rowCount(), 1);
	QModelIndex somewhere = model.index(0, 0);
	EXPECT_EQ(text(somewhere), "Somewhere");
	// three stations (the non-objects are empty entries, accepted, with empty names)
	int leaves = 0;
	// A std::function rather than auto, because the lambda has to call itself by name.
	std::function<void(const QModelIndex &)> walk = [&](const QModelIndex & p) {
		for (int r = 0; r < model.rowCount(p); ++r) {
			QModelIndex i = model.index(r, 0, p);
			if (model.stationFromIndex(i))
				++leaves;
			walk(i);
		}
	};
	walk(QModelIndex());
	// Only a lower bound; entries with equal names and places share one leaf, as the test of
	// duplicates shows.
	EXPECT_GE(leaves, 3);
}

TEST_F(RemoteTree, catalogueFile) {
	QTemporaryDir dir;
	QFile f(dir.path() + "/c.json");
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(R"([{"name":"S","country":"BRA"}])");
	// Closing writes out the buffered text before the model opens the file.
	f.close();
	// The overload for a path reads the catalogue from the file, whereas a QString is taken as the
	// catalogue text itself.
	model.update(KOR::Path((dir.path() + "/c.json").toStdString()), nullptr);
	ASSERT_EQ(model.rowCount(), 1);
	EXPECT_EQ(text(model.index(0, 0)), "South America");
	model.update(KOR::Path((dir.path() + "/missing.json").toStdString()), nullptr);
	EXPECT_EQ(model.rowCount(), 1); // unchanged
	// A value outside the enumeration gives an empty name.
	EXPECT_EQ(ClimateTreeModelRemote::continentNames(Continents(42)), "");
}

} // namespace
