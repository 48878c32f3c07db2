/*	The database station tree and the data marker delegate. */
#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "VallornTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_ClimateItemDelegate.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"

using namespace ZELMGUI;

namespace {

/*! Standard database with a/b/x.c6b, user database with a/y.c6b (a station without rain). */
class DatabaseTree : public ::testing::Test {
protected:
	// Runs before each test, so each has its own pair of databases on disk and may add files to
	// them. Both trees hold a directory a, which is what lets the tests see whether the model
	// merges them.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_settings.m_climateDatabaseDir = m_dir.path() + "/std";
		m_settings.m_userClimateDatabaseDir = m_dir.path() + "/user";
		ZelmGUITest::writeContainer(m_settings.m_climateDatabaseDir + "/a/b/x.c6b");
		ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/y.c6b", std::string(), false);
	}
	QModelIndex find(const ClimateTreeModelDatabase & m, const QString & name) { return m.itemByName(name); }

	QTemporaryDir	m_dir;
	Settings		m_settings;
};

TEST_F(DatabaseTree, sharedDirectoriesGiveOneGroup) {
	ClimateTreeModelDatabase model(nullptr);
	// Attached before updateData, so that it also watches the model being filled. In Fatal mode
	// the first inconsistency between rows, parents and signals ends the test program.
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	model.updateData(m_settings);

	ASSERT_EQ(model.rowCount(), 1);
	QModelIndex a = model.index(0, 0);
	EXPECT_EQ(a.data().toString(), "a");
	EXPECT_EQ(model.columnCount(), 2);
	// The two rows come from different databases: the group b from the standard one and the
	// station y from the user one, which the blue text of y tells apart below.
	ASSERT_EQ(model.rowCount(a), 2);
	// a holds the group b and the station y: two columns, so that y's name is shown
	EXPECT_EQ(model.columnCount(a), 2);
	QModelIndex b = model.index(0, 0, a);
	EXPECT_EQ(b.data().toString(), "b");
	EXPECT_EQ(model.columnCount(b), 2);
	EXPECT_EQ(model.columnCount(model.index(0, 0, b)), 1); // a station has no children
	QModelIndex x = model.index(0, 1, b);
	EXPECT_EQ(x.data().toString(), "x");
	EXPECT_FALSE(model.index(0, 0, b).data().isValid()); // the name stands in column 1
	EXPECT_EQ(x.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
	QModelIndex y = model.index(1, 1, a);
	EXPECT_EQ(y.data().toString(), "y");
	EXPECT_EQ(y.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(y.data(Qt::UserRole).toString(), QFileInfo(m_settings.m_userClimateDatabaseDir + "/a/y.c6b").absoluteFilePath());

	// The data markers belong to column 0 and the name to column 1, so the same station is asked
	// through two indexes: (1, 0) has the bits, while y at (1, 1) has no decoration.
	QBitArray bits = model.index(1, 0, a).data(Qt::DecorationRole).toBitArray();
	ASSERT_EQ(bits.size(), 5);
	EXPECT_TRUE(bits.testBit(0));
	EXPECT_TRUE(bits.testBit(1));
	EXPECT_TRUE(bits.testBit(2));
	EXPECT_FALSE(bits.testBit(4)); // no rain: no driving rain
	EXPECT_FALSE(y.data(Qt::DecorationRole).isValid());
	EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "World");

	const StationInformation * sy = model.stationFromIndex(y);
	ASSERT_TRUE(sy);
	EXPECT_EQ(sy->m_categories, QStringList() << "a");
	EXPECT_EQ(model.stationFromIndex(a), nullptr);
	EXPECT_EQ(model.namePath(y), QStringList() << "a" << "y");
}

TEST_F(DatabaseTree, missingDirectoriesGiveTheRootOnly) {
	ClimateTreeModelDatabase model(nullptr);
	// Fresh settings rather than m_settings, so that the fixture's directories, which do exist,
	// are not read.
	Settings s;
	s.m_climateDatabaseDir = m_dir.path() + "/none";
	model.updateData(s);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "World");
}

TEST_F(DatabaseTree, viewFlagsDisableStations) {
	ClimateTreeModelDatabase model(nullptr);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	model.updateData(m_settings);
	QModelIndex a = model.index(0, 0);
	// This index is taken once and used again after each setViewFlags. The flags therefore have to
	// change without a reset of the model, which would make the index invalid.
	QModelIndex y = model.index(1, 1, a);
	EXPECT_FALSE(model.flags(a) & Qt::ItemIsSelectable);
	EXPECT_TRUE(model.flags(a) & Qt::ItemIsEnabled);
	EXPECT_TRUE(model.flags(y) & Qt::ItemIsSelectable);
	model.setViewFlags(true, false, true); // driving rain required: y has no rain
	EXPECT_FALSE(model.flags(y) & Qt::ItemIsSelectable);
	EXPECT_FALSE(model.flags(y) & Qt::ItemIsEnabled);
	model.setViewFlags(false, false, false);
	EXPECT_TRUE(model.flags(y) & Qt::ItemIsEnabled);
	EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST_F(DatabaseTree, findByFilenameAndName) {
	ClimateTreeModelDatabase model(nullptr);
	model.updateData(m_settings);
	QString path = QFileInfo(m_settings.m_climateDatabaseDir + "/a/b/x.c6b").absoluteFilePath();
	QModelIndex hit = model.itemByFilename(KOR::Path(path.toStdString()));
	ASSERT_TRUE(hit.isValid());
	EXPECT_EQ(model.stationFromIndex(hit)->m_name, "x");
	// The search by file name respects case: the same path in capitals finds nothing. The search
	// by name does so too, as "X" below shows.
	EXPECT_FALSE(model.itemByFilename(KOR::Path(path.toUpper().toStdString())).isValid());
	EXPECT_TRUE(model.itemByName("b").isValid());
	// The index found is the one of column 0, although the name is displayed in column 1. Whoever
	// needs the displayed cell has to take the sibling in column 1.
	EXPECT_EQ(model.itemByName("x").column(), 0);
	EXPECT_FALSE(model.itemByName("X").isValid());
}

TEST_F(DatabaseTree, unreadableFileIsReportedAndLeftOut) {
	QFile f(m_settings.m_userClimateDatabaseDir + "/broken.c6b");
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("no container");
	f.close();
	VallornTest::CapturingMessageHandler messages;
	ClimateTreeModelDatabase model(nullptr);
	model.updateData(m_settings);
	// The stations x and y remain, and the broken file leaves no row at the top level, although it
	// lies directly in the user directory. The handler has to exist before updateData to catch the
	// message.
	EXPECT_EQ(model.stations().size(), 2u);
	EXPECT_EQ(model.rowCount(), 1);
	EXPECT_EQ(messages.countText("Could not read climate file"), 1u);
}

TEST_F(DatabaseTree, addItemAppendsBelowExistingGroups) {
	ClimateTreeModelDatabase model(nullptr);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	model.updateData(m_settings);
	// A copy of y's record, which then gets another file, name and categories, so that it is added
	// as a new station and y itself stays as it is.
	StationInformation s = *model.stationFromIndex(model.itemByName("y"));
	ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/new/z.c6b");
	s.readInfo(QFileInfo(m_settings.m_userClimateDatabaseDir + "/a/new/z.c6b"), CS_USER_DATABASE, true, false);
	s.m_name = "z";
	s.m_categories = QStringList() << "a" << "new";
	model.addItem(s, true);
	QModelIndex a = model.index(0, 0);
	ASSERT_EQ(model.rowCount(a), 3);
	// The new group comes last, after b and y. Sorted by name it would stand between them, so this
	// row number shows that addItem appends.
	QModelIndex group = model.index(2, 0, a);
	EXPECT_EQ(group.data().toString(), "new");
	EXPECT_EQ(model.index(0, 1, group).data().toString(), "z");
	// a category equal to a station name descends into the station
	StationInformation t = s;
	ZelmGUITest::writeContainer(m_settings.m_userClimateDatabaseDir + "/a/y/w.c6b");
	t.readInfo(QFileInfo(m_settings.m_userClimateDatabaseDir + "/a/y/w.c6b"), CS_USER_DATABASE, true, false);
	t.m_name = "w";
	t.m_categories = QStringList() << "a" << "y";
	model.addItem(t, true);
	QModelIndex y = model.itemByName("y");
	// A station normally has no children; here y gets w as its one child because the category path
	// "a", "y" leads to it.
	EXPECT_EQ(model.rowCount(y), 1);

	// the same file again replaces its record and keeps its one leaf
	const std::size_t count = model.stations().size();
	// Only the comment differs from the record added before. The file is the same, so neither the
	// number of stations nor the number of rows below y may grow.
	t.m_comments = "replaced";
	model.addItem(t, true);
	EXPECT_EQ(model.stations().size(), count);
	EXPECT_EQ(model.rowCount(y), 1);
	EXPECT_EQ(model.stationFromIndex(model.index(0, 1, y))->m_comments, "replaced");
}

TEST(ItemDelegate, barsInTheSettingsColours) {
	Settings s;
	ClimateItemDelegate delegate(s, nullptr);
	QBitArray bits(5);
	bits.setBit(1);
	bits.setBit(3);
	// The bars are 6 pixels apart, and the middle of bar i is probed at x = 2 + 6 * i: bit 1 gives
	// 8 and bit 3 gives 20. The white points 2, 14 and 26 are the unset bits 0, 2 and 4, and 33
	// lies to the right of the last bar.
	QImage img = delegate.createTypePixmap(bits, QRect(0, 0, 100, 12)).toImage();
	ASSERT_EQ(img.size(), QSize(36, 10));
	EXPECT_EQ(QColor(img.pixel(8, 5)), s.m_colors[1]);
	EXPECT_EQ(QColor(img.pixel(20, 5)), s.m_colors[3]);
	for (int x : {2, 14, 26, 33})
		EXPECT_EQ(QColor(img.pixel(x, 5)), QColor(255, 255, 255)) << x;
	// A cell height of 12 gave an image height of 10. With a height of 2 nothing is left to draw
	// on, and the pixmap is null.
	EXPECT_TRUE(delegate.createTypePixmap(bits, QRect(0, 0, 100, 2)).isNull());
}

} // namespace
