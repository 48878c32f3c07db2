/*	The climate database tree on temporary standard and user databases. */
#include <iterator>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrClimateTreeSelector.h"
#include "VlrInterfaceItemDelegate.h"
#include "VlrTestFixture.h"

using ZELM::ClimateDataLoader;

namespace {

/*! Hourly data of one year; quantities without data where asked. */
ClimateDataLoader climate(bool solar, bool longWave, bool rain) {
	// A series of plain 1.0 counts as present for every quantity. The flags then take single
	// quantities away, so climate(true, false, false) gives a year with solar radiation but no
	// long-wave radiation and no rain.
	ClimateDataLoader l;
	l.m_city = "en:Town";
	for (auto & v : l.m_data)
		v.assign(8760, 1.0);
	l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE].assign(8760, 101325);
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE].assign(8760, 12);
	// A quantity without data is a full year of zeros, not an empty vector: the series keeps its
	// 8760 hours (365 x 24), and the selector is expected to judge by the values. For the sun,
	// zeroing the direct radiation alone is enough to make the climate count as having none.
	if (!solar)
		l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION].assign(8760, 0);
	if (!longWave)
		l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION].assign(8760, 0);
	if (!rain)
		l.m_data[ClimateDataLoader::CQ_RAIN].assign(8760, 0);
	return l;
}

// Fixture with five files in the standard database and two in the user's. Each test constructs its
// own selector after the directories are set, because the databases are read during construction;
// a directory changed later would need an update().
class ClimateTreeTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		// The base set-up has to come first, since the lines below write to the settings it works
		// with.
		VlrProgramFixture::SetUp();
		m_std = QString::fromStdString(m_dir.path("std"));
		m_user = QString::fromStdString(m_dir.path("user"));
		m_settings->m_directories[VlrSettings::DT_ClimateDB] = m_std;
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_user;
		add(m_std, "Europe/Germany/Berlin.c6b", climate(true, true, true));
		add(m_std, "Europe/France/Paris.c6b", climate(true, false, false));
		add(m_std, "Asia/Dark.c6b", climate(false, true, true));	// no solar radiation
		add(m_std, "Top.c6b", climate(true, true, true));
		add(m_std, "Europe/UPPER.C6B", climate(true, true, true));
		// The same relative path as in the standard database: both files must land in one
		// category, and a lookup by bare name becomes ambiguous.
		add(m_user, "Europe/Germany/Berlin.c6b", climate(true, true, true));
		// The name has a second dot. The tree shows the part before the first one, so this file is
		// listed as "a".
		add(m_user, "Mine/a.b.c6b", climate(true, true, false));
	}
	// Writes the climate below the root, creating the folders on the way. A second call with the
	// same relative path replaces the file, which updateReadsOnlyChangedFiles relies on.
	QString add(const QString & root, const QString & rel, const ClimateDataLoader & l) {
		const QString file = root + "/" + rel;
		QDir().mkpath(QFileInfo(file).absolutePath());
		l.writeClimateDataKOR(KOR::Path(file.toStdString()));
		return file;
	}
	/*! "a/b/[name]" for every climate item, in tree order. */
	static QStringList paths(QTreeWidget * tree) {
		QStringList out;
		// A std::function, because the lambda must be able to call itself by name. The prefix is
		// passed by value, so each branch extends its own copy: "" becomes "Europe/", then
		// "Europe/France/", and Paris is put out as "Europe/France/[Paris]".
		std::function<void(QTreeWidgetItem *, QString)> walk = [&](QTreeWidgetItem * item, QString prefix) {
			// The flag in this role tells climate items from categories. Categories carry their
			// text in column 0, climates theirs in column 1.
			if (item->data(0, Qt::UserRole + 2).toBool())
				out << prefix + "[" + item->text(1) + "]";
			for (int i = 0; i < item->childCount(); ++i)
				walk(item->child(i), prefix + item->text(0) + "/");
		};
		for (int i = 0; i < tree->topLevelItemCount(); ++i)
			walk(tree->topLevelItem(i), QString());
		return out;
	}
	VallornTest::TempDir	m_dir{ "vallorn_climatetree" };
	QString					m_std, m_user;
};

TEST_F(ClimateTreeTest, bothDatabasesShareCategoriesAndTheFiltersHideFiles) {
	VlrClimateTreeSelector t;
	QTreeWidget * tree = t.findChild<QTreeWidget *>("treeWidget");
	// files in name order, categories in the order of first use; "Solar radiation" on: Dark is
	// hidden; the upper-case suffix is never listed
	EXPECT_EQ(paths(tree), QStringList({ "Europe/France/[Paris]", "Europe/Germany/[Berlin]", "Europe/Germany/[Berlin]",
										 "[Top]", "Mine/[a]" }));
	// The three are Europe, Top and Mine. Asia held nothing but the hidden Dark, so its category
	// is gone as well.
	EXPECT_EQ(tree->topLevelItemCount(), 3);	// Europe shared by both databases
	QTreeWidgetItem * germany = tree->topLevelItem(0)->child(1);
	// Stops here on a wrong count, since child(0) and child(1) are dereferenced next.
	ASSERT_EQ(germany->childCount(), 2);
	EXPECT_EQ(germany->child(0)->foreground(1).color(), QColor(Qt::black));
	EXPECT_EQ(germany->child(1)->foreground(1).color(), QColor(Qt::blue));
	EXPECT_FALSE(tree->topLevelItem(0)->flags() & Qt::ItemIsSelectable);

	// The box starts ticked, so this click switches the filter off and Dark joins the other five.
	t.findChild<QCheckBox *>("checkBoxShortwaveRadiation")->click();
	EXPECT_EQ(paths(tree).size(), 6);
	// Now only climates with rain stay: Paris and "a" drop out of the six, which leaves four.
	t.findChild<QCheckBox *>("checkBoxRain")->click();
	EXPECT_EQ(paths(tree), QStringList({ "Asia/[Dark]", "Europe/Germany/[Berlin]", "Europe/Germany/[Berlin]", "[Top]" }));
}

TEST_F(ClimateTreeTest, startLevelHidesOuterCategoriesAndFollowsTheDeepestFile) {
	VlrClimateTreeSelector t;
	QSpinBox * level = t.findChild<QSpinBox *>("spinBox");
	// The deepest files, such as Europe/Germany/Berlin, lie below two categories, and that depth
	// is the upper limit.
	EXPECT_EQ(level->maximum(), 2);
	// Level 2 leaves out the first category: Europe/France/Paris moves to France/Paris. Mine/a has
	// just one category and so ends up at the top, while Top, which has none, stays where it was.
	level->setValue(2);
	EXPECT_EQ(paths(t.findChild<QTreeWidget *>("treeWidget")),
			  QStringList({ "France/[Paris]", "Germany/[Berlin]", "Germany/[Berlin]", "[Top]", "[a]" }));
}

TEST_F(ClimateTreeTest, emptyDatabasesKeepAUsableStartLevel) {
	// Neither directory is ever created, so the selector has to cope with roots that do not exist.
	// The spin box must still keep the range 1 to 1.
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString::fromStdString(m_dir.path("none"));
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = QString::fromStdString(m_dir.path("none2"));
	VlrClimateTreeSelector t;
	EXPECT_EQ(t.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), 0);
	EXPECT_EQ(t.findChild<QSpinBox *>("spinBox")->maximum(), 1);
	EXPECT_EQ(t.findChild<QSpinBox *>("spinBox")->value(), 1);
}

TEST_F(ClimateTreeTest, selectByPathFindsTheRightFileByNameTheFirst) {
	VlrClimateTreeSelector t;
	QSignalSpy spy(&t, &VlrClimateTreeSelector::climateSelected);
	const QString userBerlin = m_user + "/Europe/Germany/Berlin.c6b";
	EXPECT_TRUE(t.selectClimate(userBerlin));
	// The database number is 0 for the standard one, 1 for the user's and 2 when no climate is
	// selected.
	EXPECT_EQ(t.currentClimate().m_database, 1);
	EXPECT_EQ(t.currentClimate().m_fileInfo.absoluteFilePath(), userBerlin);
	// The bare name fits both Berlin files; the standard one wins because it comes first in the
	// tree.
	EXPECT_TRUE(t.selectClimateFile("Berlin"));
	EXPECT_EQ(t.currentClimate().m_database, 0);
	// The file name exists but not in this folder. The whole path must match, and a failed search
	// also drops the selection made before.
	EXPECT_FALSE(t.selectClimate(m_std + "/Nowhere/Berlin.c6b"));
	EXPECT_EQ(t.currentClimate().m_database, 2);	// nothing selected: an empty descriptor
	EXPECT_FALSE(t.selectClimateFile("Nowhere"));
	// the first climate item in tree order, whatever is selected
	EXPECT_TRUE(t.selectFirstClimate());
	EXPECT_EQ(t.currentClimate().m_fileInfo.absoluteFilePath(), m_std + "/Europe/France/Paris.c6b");
	// Selecting through these methods emits no signal, so a caller who needs to react has to read
	// currentClimate() itself.
	EXPECT_EQ(spy.count(), 0);
	EXPECT_EQ(t.treeWidget(), t.findChild<QTreeWidget *>("treeWidget"));
}

TEST_F(ClimateTreeTest, selectFirstClimateSkipsCategoriesAndFailsOnAnEmptyTree) {
	{
		// a category before any file of its own: the first file below it
		m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString::fromStdString(m_dir.path("none"));
		// Without the standard database the tree starts with Europe, Germany and the user's
		// Berlin, so two categories have to be passed before the first climate.
		VlrClimateTreeSelector t;
		EXPECT_TRUE(t.selectFirstClimate());
		EXPECT_EQ(t.currentClimate().m_fileInfo.absoluteFilePath(), m_user + "/Europe/Germany/Berlin.c6b");
	}
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = QString::fromStdString(m_dir.path("none2"));
	VlrClimateTreeSelector t;
	EXPECT_FALSE(t.selectFirstClimate());
	EXPECT_EQ(t.currentClimate().m_database, 2);
}

TEST_F(ClimateTreeTest, selectionHandsOutTheDataWhileTheListKeepsOnlyTheStatus) {
	VlrClimateTreeSelector t;
	const QString paris = m_std + "/Europe/France/Paris.c6b";
	// The listed entry answers questions about its quantities from the stored status alone; its
	// hourly vectors stay empty. The values are there once the climate is selected, as checked
	// below.
	EXPECT_TRUE(t.climateInfo(paris).m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].empty());
	EXPECT_TRUE(t.climateInfo(paris).hasSolarRadiation());
	QSignalSpy spy(&t, &VlrClimateTreeSelector::climateSelected);
	QTreeWidget * tree = t.findChild<QTreeWidget *>("treeWidget");
	QTreeWidgetItem * item = tree->findItems("Paris", Qt::MatchExactly | Qt::MatchRecursive, 1).first();
	// Making the item current in the tree, as a user's click does, emits climateSelected, unlike
	// selectClimate().
	tree->setCurrentItem(item);
	ASSERT_EQ(spy.count(), 1);
	VlrClimateFileInfo info = spy.at(0).at(0).value<VlrClimateFileInfo>();
	EXPECT_EQ(info.m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
	EXPECT_EQ(info.m_categories, QStringList({ "Europe", "France" }));
	EXPECT_EQ(t.currentClimate().m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);

	// a filter that hides the selection: one empty descriptor; one that keeps it: nothing
	spy.clear();
	// Paris has no long-wave radiation, so ticking this filter removes the selected item.
	// Listeners must hear of it once, with database number 2.
	t.findChild<QCheckBox *>("checkBoxLongwave" "Radiation")->click();
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.at(0).at(0).value<VlrClimateFileInfo>().m_database, 2);
	t.findChild<QCheckBox *>("checkBoxLongwaveRadiation")->click();
	// Paris is selected again after the filter is off, and the spy is cleared so that it counts
	// only what the start level causes. Changing the level rearranges the tree but must keep the
	// selection without a signal.
	t.selectClimate(paris);
	spy.clear();
	t.findChild<QSpinBox *>("spinBox")->setValue(2);
	EXPECT_EQ(spy.count(), 0);
	EXPECT_EQ(t.currentClimate().m_fileInfo.absoluteFilePath(), paris);
}

TEST_F(ClimateTreeTest, updateReadsOnlyChangedFiles) {
	VlrClimateTreeSelector t;
	const QString top = m_std + "/Top.c6b";
	EXPECT_TRUE(t.climateInfo(top).hasDrivingRain());
	// the same size and time: the listed status stays although the content changed
	const QDateTime time = QFileInfo(top).lastModified();
	// The time was noted before this overwrite. The new file has as many values as the old one and
	// differs in its rain being zero.
	ClimateDataLoader noRain = climate(true, true, false);
	add(m_std, "Top.c6b", noRain);
	QFile f(top);
	// ReadWrite opens the file without truncating it, where WriteOnly alone would empty it;
	// setFileTime() needs an open file.
	ASSERT_TRUE(f.open(QIODevice::ReadWrite));
	ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
	f.close();
	t.update();
	EXPECT_TRUE(t.climateInfo(top).hasDrivingRain());
	// a new time: read again
	ASSERT_TRUE(f.open(QIODevice::ReadWrite));
	// Only the time differs now, and that alone must make update() read the file again and find
	// the rain missing.
	ASSERT_TRUE(f.setFileTime(time.addSecs(10), QFileDevice::FileModificationTime));
	f.close();
	t.update();
	EXPECT_FALSE(t.climateInfo(top).hasDrivingRain());
}

TEST_F(ClimateTreeTest, stripShowsTheQuantityGroupsInTheirColours) {
	VlrClimateFileInfo info;
	info.m_dataStatus = {{ 0, 0, 0, 0, 1, 1, 0, 0, 1 }};	// no driving rain
	// At height 12 each group takes 6 pixels, so the samples at x = 3, 9, 15, 21 and 27 hit the
	// middle of the five groups. The last 6 of the 36 pixels stay transparent.
	QImage strip = VlrClimateTreeSelector::quantityStrip(info, 12).toImage();
	ASSERT_EQ(strip.size(), QSize(36, 12));
	EXPECT_EQ(strip.pixelColor(3, 6), QColor("#e00000"));
	EXPECT_EQ(strip.pixelColor(9, 6), QColor("#5e8deb"));
	EXPECT_EQ(strip.pixelColor(15, 6), QColor("#ffee00"));
	EXPECT_EQ(strip.pixelColor(21, 6), QColor("#8c0098"));
	EXPECT_EQ(strip.pixelColor(27, 6).alpha(), 0);
	EXPECT_EQ(strip.pixelColor(33, 6).alpha(), 0);
	// The pixmap's width is limited by the cell: 36 is cut to 20 in the narrow cell and stays 36
	// in the wide one. The height is the cell's 16, not the pixmap's 12.
	EXPECT_EQ(VlrInterfaceItemDelegate::pixmapRect(QRect(10, 20, 20, 16), QSize(36, 12)), QRect(10, 20, 20, 16));
	EXPECT_EQ(VlrInterfaceItemDelegate::pixmapRect(QRect(10, 20, 80, 16), QSize(36, 12)), QRect(10, 20, 36, 16));
}

TEST_F(ClimateTreeTest, categoriesOnlyBelowTheRoot) {
	QStringList c;
	EXPECT_TRUE(VlrClimateTreeSelector::categoriesFromDirectory(QDir("/a/b"), QDir("/a/b/c/d"), c));
	EXPECT_EQ(c, QStringList({ "c", "d" }));
	// The root itself is valid and has no categories. The list still holds "c" and "d" from the
	// call before, so this also checks that it is replaced and not appended to.
	EXPECT_TRUE(VlrClimateTreeSelector::categoriesFromDirectory(QDir("/a/b"), QDir("/a/b"), c));
	EXPECT_TRUE(c.isEmpty());
	// A sibling folder and the parent lie outside the root and are refused.
	EXPECT_FALSE(VlrClimateTreeSelector::categoriesFromDirectory(QDir("/a/b"), QDir("/a/x/c"), c));
	EXPECT_FALSE(VlrClimateTreeSelector::categoriesFromDirectory(QDir("/a/b"), QDir("/a"), c));
}

/*! The tree as photographed: the climates of both databases under their categories, all open,
	the user's in blue, each with the strip of the quantity groups it holds; the filters as they
	start; nothing cut.
*/
TEST_F(ClimateTreeTest, screenshot) {
	VlrClimateTreeSelector t;
	t.resize(600, 309);
	t.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
	VallornGuiTest::screenshot(&t, "VlrClimateTreeSelector");

	QTreeWidget * tree = t.findChild<QTreeWidget *>("treeWidget");
	ASSERT_NE(tree, nullptr);
	EXPECT_TRUE(tree->isVisible());
	// "Solar radiation" on: Dark, which has none, is not listed
	EXPECT_EQ(paths(tree), QStringList({ "Europe/France/[Paris]", "Europe/Germany/[Berlin]", "Europe/Germany/[Berlin]",
										 "[Top]", "Mine/[a]" }));
	QStringList top;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		top << tree->topLevelItem(i)->text(0) + tree->topLevelItem(i)->text(1);
	EXPECT_EQ(top, QStringList({ "Europe", "Top", "Mine" }));
	// per climate: the database's colour and the groups of the strip, temperature, humidity,
	// solar, long-wave, rain, as the files were written
	struct Row { const char * name; QColor colour; const char * groups; };
	// The rows stand in tree order and follow the flags given in SetUp(): Paris was written
	// without long-wave radiation and rain, hence "TRS--".
	const Row rows[] = {
		{ "Paris", Qt::black, "TRS--" },
		{ "Berlin", Qt::black, "TRSLW" },
		{ "Berlin", Qt::blue, "TRSLW" },
		{ "Top", Qt::black, "TRSLW" },
		{ "a", Qt::blue, "TRSL-" },
	};
	std::size_t r = 0;
	for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
		QTreeWidgetItem * item = *it;
		// Categories are only checked for being open and do not advance r, which counts climates.
		if (!item->data(0, Qt::UserRole + 2).toBool()) {
			EXPECT_TRUE(item->isExpanded()) << item->text(0).toStdString();
			continue;
		}
		// Guards rows[r] against a tree with more climates than expected; the comparison after the
		// loop finds one with fewer.
		ASSERT_LT(r, std::size(rows));
		SCOPED_TRACE(rows[r].name);
		EXPECT_EQ(item->text(1), rows[r].name);
		EXPECT_EQ(item->foreground(1).color(), rows[r].colour);
		const QImage strip = item->data(0, Qt::DecorationRole).value<QPixmap>().toImage();
		ASSERT_EQ(strip.width(), 36);
		QString groups;
		// Samples the middle of each group: for g = 4 that is x = 27, the rain. A transparent
		// pixel is noted as "-", a coloured one as the group's letter.
		for (int g = 0; g < 5; ++g)
			groups += strip.pixelColor(g * 6 + 3, strip.height() / 2).alpha() == 0 ? QChar('-') : QString("TRSLW")[g];
		EXPECT_EQ(groups, rows[r].groups);
		++r;
	}
	EXPECT_EQ(r, std::size(rows));
	EXPECT_EQ(t.findChild<QSpinBox *>("spinBox")->value(), 1);
	EXPECT_TRUE(t.findChild<QCheckBox *>("checkBoxShortwaveRadiation")->isChecked());
	EXPECT_FALSE(t.findChild<QCheckBox *>("checkBoxLongwaveRadiation")->isChecked());
	EXPECT_FALSE(t.findChild<QCheckBox *>("checkBoxRain")->isChecked());
	for (const char * name : { "toolButtonAddClimateFile", "toolButtonUserClimora" }) {
		EXPECT_TRUE(t.findChild<QToolButton *>(name)->isVisible()) << name;
		EXPECT_TRUE(t.findChild<QToolButton *>(name)->isEnabled()) << name;
	}
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&t);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace

namespace {

TEST_F(ClimateTreeTest, addButtonOpensTheAddDialogAndTheManagerButtonCanBeHidden) {
	VlrClimateTreeSelector t;
	t.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
	QToolButton * manager = t.findChild<QToolButton *>("toolButtonUserClimora");
	EXPECT_TRUE(manager->isVisible());
	t.setUserClimoraButtonVisible(false);
	EXPECT_FALSE(manager->isVisible());
	for (const char * name : { "toolButtonExpandAll", "toolButtonCollapsAll", "toolButtonAddClimateFile" })
		EXPECT_FALSE(t.findChild<QToolButton *>(name)->text().isEmpty() && t.findChild<QToolButton *>(name)->icon().isNull()) << name;
	QString title;
	// The dialog's name is taken while it is open, inside the callback. Despite the variable's
	// name it is the object name, which does not depend on the language.
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() {
		QTest::mouseClick(t.findChild<QToolButton *>("toolButtonAddClimateFile"), Qt::LeftButton); },
		[&](QDialog * d) { title = d->objectName(); }, false));
	EXPECT_EQ(title, QString("VlrAddUserClimateDialog"));
}

} // namespace


TEST_F(ClimateTreeTest, theShippedDatabaseListsItsStationsWithoutAWarning) {
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = QString::fromStdString(m_dir.path("none"));
	// Installed before the selector is made, so that messages from reading the database during
	// construction are caught.
	VallornTest::CapturingMessageHandler messages;
	VlrClimateTreeSelector t;
	EXPECT_EQ(messages.texts(KOR::MSG_WARNING), std::vector<std::string>());
	EXPECT_EQ(messages.texts(KOR::MSG_ERROR), std::vector<std::string>());
	QTreeWidget * tree = t.findChild<QTreeWidget *>("treeWidget");
	// every station has solar radiation: the default filter hides none
	EXPECT_EQ(paths(tree), QStringList({ "Made up/[Kharsand]", "Made up/[Vallornheim]", "United States/[Greensboro (North Carolina)]",
										 "United States/[Miami (Florida)]", "United States/[Sand Point (Alaska)]" }));
	// driving rain: the made-up sites only
	t.findChild<QCheckBox *>("checkBoxRain")->click();
	EXPECT_EQ(paths(tree), QStringList({ "Made up/[Kharsand]", "Made up/[Vallornheim]" }));
	// Both filters apply together; the two made-up sites also have long-wave radiation, so they
	// remain.
	t.findChild<QCheckBox *>("checkBoxLongwaveRadiation")->click();
	EXPECT_EQ(paths(tree).size(), 2);
}
