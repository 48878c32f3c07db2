/*	The material database table and its filter stage on materials written into temporary
	databases: cell texts, fonts, colours and sort values, filters, distance order and tints.
*/
#include <limits>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrMaterialDBProxyModel.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"

namespace {

using namespace VlrTestMaterials;

/*! Four built-in and two user materials, read and checked as the reader does. */
class MaterialDBModelTest : public VlrProgramFixture {
protected:
	// The directories must be set before add() is used, and the materials must be in the settings
	// before the models are made. The source rows used throughout the tests follow the order of
	// the add() calls: rows 0 to 3 are the built-in IDs 1 to 4, rows 4 and 5 the user IDs 10001
	// and 10002.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_db = m_tmp.filePath("db");
		m_user = m_tmp.filePath("user");
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_db;
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = m_user;
		add(false, "RedBrick_1.m6", brick("en:Red brick|de:Roter Ziegel", "  PRODUCER = en:Acme\n  CATEGORY = BRICK\n", 1800));
		add(false, "Screed_2.m6", thermalOnly());
		// The valid category comes second, after INVALID. No material with ID 42 exists here; the
		// table needs just the number for its text.
		add(false, "OldBrick_3.m6", brick("en:Old brick", "  CATEGORY = INVALID, BRICK\n  USE_INSTEAD = 42\n", 1700));
		// Differs from the one above in having INVALID in second place and BRICK in third, which
		// the category filter treats differently.
		add(false, "Gone_4.m6", brick("en:Gone", "  CATEGORY = MISC, INVALID, BRICK\n  USE_INSTEAD = -1\n", 1750));
		// "Brick" occurs in the producer but not in the name, so a match shows that the name
		// filter looks at producers too.
		add(true, "MyPlaster_10001.m6", brick("en:My plaster", "  PRODUCER = en:Brickworks Ltd\n  CATEGORY = PLASTER\n", 1600));
		// The name has no language prefix and thus serves for every language.
		add(true, "Other_10002.m6", brick("Other", "  CATEGORY = PLASTER\n", 1500));
		m_handler2.reset(new VlrProjectHandler);
		m_model.reset(new VlrMaterialDBTableModel);
		m_model->setLanguage("en");
		m_proxy.reset(new VlrMaterialDBProxyModel);
		m_proxy->setSourceModel(m_model.get());
	}
	void TearDown() override {
		// Taken down in the reverse order of creation: the proxy refers to the source model
		// without owning it.
		m_proxy.reset();
		m_model.reset();
		m_handler2.reset();
		VlrProgramFixture::TearDown();
	}
	void add(bool user, const QString & name, const QByteArray & text) {
		const QString dir = user ? m_user : m_db;
		ASSERT_TRUE(writeFile(dir, name, text));
		MM::Material m;
		// Goes through a real file, so that ID, file path and usability flags arise as they do for
		// the program's own entries.
		m.read(KOR::Path(QDir(dir).absoluteFilePath(name).toStdString()));
		VlrMaterialDBEntry e = VlrMaterialDBEntry::fromMaterial(m);
		// Leaves add() and not SetUp(). A material rejected here would shift the row numbers of
		// those after it.
		ASSERT_TRUE(e.m_thermalUsable) << name.toStdString();
		e.prepare();
		(user ? m_settings->m_userMaterialDB : m_settings->m_materialDB).push_back(e);
	}
	// Rows are those of the source model, independent of filters and sorting in the proxy.
	QVariant cell(int row, int col, int role = Qt::DisplayRole) const {
		return m_model->data(m_model->index(row, col), role);
	}
	/*! IDs of the rows the proxy shows, in view order. */
	QList<int> visibleIds() const {
		QList<int> ids;
		// Column 0 holds the ID. Reading through the proxy makes the result reflect both the
		// filter and the current sort order.
		for (int r = 0; r < m_proxy->rowCount(); ++r)
			ids.append(m_proxy->data(m_proxy->index(r, 0)).toInt());
		return ids;
	}

	QTemporaryDir								m_tmp;
	QString										m_db;
	QString										m_user;
	std::unique_ptr<VlrProjectHandler>			m_handler2;
	std::unique_ptr<VlrMaterialDBTableModel>	m_model;
	std::unique_ptr<VlrMaterialDBProxyModel>	m_proxy;
};


// The testers watch the signals of the models, so filtering and sorting are done after they are
// attached. In Fatal mode an inconsistency ends the program at once.
TEST_F(MaterialDBModelTest, modelsPassTheItemModelTester) {
	m_model->refresh(36, 20);
	QAbstractItemModelTester modelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
	QAbstractItemModelTester proxyTester(m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
	m_proxy->setNameFilter("brick");
	m_proxy->sort(0);
	// Filtering works on the proxy; the source model keeps its four built-in and two user rows.
	EXPECT_EQ(m_model->rowCount(), 6);
	EXPECT_EQ(m_model->columnCount(), 13);
}


TEST_F(MaterialDBModelTest, cellTextsAndSortValues) {
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_ID).toString(), "1");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Name).toString(), "Red brick");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Category).toString(), "Building brick");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Producer).toString(), "Acme");
	// In spite of its name this column shows the density, as its header "Rho" further down says.
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_ProductID).toString(), QLocale().toString(1800.0, 'f', 1));
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Cet).toString(), "850.0");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_WSat).toString(), "250.0");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Aw).toString(), "0.300");
	// LAMBDA without LAMBDA_DESIGN
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_LambdaDesign).toString(), "0.600/---");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_W80).toString(), QLocale().toString(6.0, 'f', 1));	// from the storage function
	// no THETA_80: empty cell, the stored value still sorts
	EXPECT_EQ(cell(1, VlrMaterialDBTableModel::Col_W80).toString(), "");
	// The cell is blank but the value under Qt::UserRole is still a number, so the column can be
	// sorted without special cases.
	EXPECT_EQ(cell(1, VlrMaterialDBTableModel::Col_W80, Qt::UserRole).toDouble(), 0.0);
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_ProductID, Qt::UserRole).toDouble(), 1800.0);
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Name, Qt::TextAlignmentRole), QVariant());
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_ID, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
	// second and third category for the filter
	EXPECT_EQ(cell(2, VlrMaterialDBTableModel::Col_Category, Qt::UserRole).toInt(), 0);
	// Qt::UserRole and the two roles after it deliver the first, second and third category. Row 2
	// has INVALID, BRICK and gives 0 and then 3; row 3 has BRICK in third place and gives 3 under
	// the last of these roles.
	EXPECT_EQ(cell(2, VlrMaterialDBTableModel::Col_Category, Qt::UserRole + 1).toInt(), 3);
	EXPECT_EQ(cell(3, VlrMaterialDBTableModel::Col_Category, Qt::UserRole + 2).toInt(), 3);
	// the file where it is on this computer; the placeholder form, by database, for projects and the tool tip
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_FilePath).toString(), QDir(m_db).absoluteFilePath("RedBrick_1.m6"));
	EXPECT_EQ(cell(4, VlrMaterialDBTableModel::Col_FilePath).toString(), QDir(m_user).absoluteFilePath("MyPlaster_10001.m6"));
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_FilePath, Qt::UserRole).toString(), "${Material Database}/RedBrick_1.m6");
	EXPECT_EQ(cell(4, VlrMaterialDBTableModel::Col_FilePath, Qt::UserRole).toString(),
			  "${User Material Database}/MyPlaster_10001.m6");
	// The tool tip shows the placeholder form because the cell itself shows the absolute path,
	// which differs between computers.
	EXPECT_EQ(cell(4, VlrMaterialDBTableModel::Col_FilePath, Qt::ToolTipRole).toString(),
			  "Referenced in projects as ${User Material Database}/MyPlaster_10001.m6");
	// headers in display units
	const auto header = [this](int c) { return m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); };
	EXPECT_EQ(header(VlrMaterialDBTableModel::Col_Mew), QString::fromUtf8("\u00b5 [\u2013]"));
	EXPECT_EQ(header(VlrMaterialDBTableModel::Col_ProductID), QString::fromUtf8("Rho [kg/m\u00b3]"));
	EXPECT_EQ(header(VlrMaterialDBTableModel::Col_Cet), QString::fromUtf8("cp [J/(kg\u00b7K)]"));
	EXPECT_EQ(header(VlrMaterialDBTableModel::Col_LambdaDesign), QString::fromUtf8("Lambda [W/(m\u00b7K)]"));
	EXPECT_EQ(header(VlrMaterialDBTableModel::Col_Aw), QString::fromUtf8("Aw [kg/(m\u00b2\u00b7s\u00bd)]"));
	// These names are the keys under which the browser stores the column widths, for example
	// "MaterialDBWidget/Col_Name".
	EXPECT_EQ(VlrMaterialDBTableModel::columnKeyName(5), "Col_ProductID");
	// The columns are numbered 0 to 12, so 13 is the first index out of range and gives an empty
	// name.
	EXPECT_EQ(VlrMaterialDBTableModel::columnKeyName(13), "");
}


TEST_F(MaterialDBModelTest, namesFollowTheLanguageWithFallbacks) {
	m_model->setLanguage("de");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Name).toString(), "Roter Ziegel");
	// Row 0 has an English and a German name, but no Italian one.
	m_model->setLanguage("it");
	EXPECT_EQ(cell(0, VlrMaterialDBTableModel::Col_Name).toString(), "Red brick");	// English
	EXPECT_EQ(cell(5, VlrMaterialDBTableModel::Col_Name).toString(), "Other");		// language-independent
}


TEST_F(MaterialDBModelTest, deprecatedAndRemovedMaterialsAreGreyTheRemovedStruckOutUnlessUsed) {
	// The addition is made by the model; the file contains "Old brick" alone.
	EXPECT_EQ(cell(2, VlrMaterialDBTableModel::Col_Name).toString(), "Old brick - replaced by material with ID 42");
	EXPECT_EQ(cell(2, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
	// A replaced material is grey without a font of its own. The strike-out is kept for the
	// removed ones.
	EXPECT_FALSE(cell(2, 0, Qt::FontRole).isValid());
	EXPECT_EQ(cell(3, VlrMaterialDBTableModel::Col_Name).toString(), "Gone - removed");
	EXPECT_EQ(cell(3, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
	EXPECT_TRUE(cell(3, 0, Qt::FontRole).value<QFont>().strikeOut());
	EXPECT_FALSE(cell(0, 0, Qt::ForegroundRole).isValid());
	// referenced by the project: bold instead of struck out
	VlrProjectHandler & handler = *m_handler2;
	VlrProjectHandlerTestAccess::createProject(handler);
	VALLORN::MaterialReference ref;
	ref.m_name = "Gone";
	ref.m_filePath = KOR::Path("${Material Database}/Gone_4.m6");
	handler.project().materials.m_materialReferences.push_back(ref);
	// The same reference object is used again with its name still "Gone". That row 5 turns bold
	// nevertheless shows that the file path is compared and not the name.
	ref.m_filePath = KOR::Path("${User Material Database}/Other_10002.m6");
	handler.project().materials.m_materialReferences.push_back(ref);
	ref.m_filePath = KOR::Path("/elsewhere/RedBrick_1.m6");		// no placeholder: not recognised
	handler.project().materials.m_materialReferences.push_back(ref);
	// The references were added to the project behind the model's back, so the used rows have to
	// be determined again.
	m_model->refresh(36, 20);
	const QFont f = cell(3, 0, Qt::FontRole).value<QFont>();
	EXPECT_TRUE(f.bold());
	EXPECT_FALSE(f.strikeOut());
	EXPECT_TRUE(cell(5, 0, Qt::FontRole).value<QFont>().bold());
	// The file name agrees with row 0, but the directory is given as a plain path, so the row
	// stays unmarked.
	EXPECT_FALSE(cell(0, 0, Qt::FontRole).isValid());
	// Marks one source row directly, without going through the project's references again.
	m_model->markUsedMaterial(0);
	EXPECT_TRUE(cell(0, 0, Qt::FontRole).value<QFont>().bold());
}


TEST_F(MaterialDBModelTest, capabilityPixmapsShowOneBarPerCapability) {
	// There are no pixmaps until their size is given; the decoration is then invalid rather than
	// an empty picture.
	EXPECT_FALSE(cell(0, VlrMaterialDBTableModel::Col_Parametrization, Qt::DecorationRole).isValid());
	m_model->updateCapabilityPixmaps(36, 10);
	const QImage brickBars = cell(0, 1, Qt::DecorationRole).value<QPixmap>().toImage();
	const QImage screedBars = cell(1, 1, Qt::DecorationRole).value<QPixmap>().toImage();
	ASSERT_EQ(brickBars.size(), QSize(36, 10));
	// heat red, liquid dark blue, vapour light blue; no air transport (KG given, yet no air section)
	EXPECT_EQ(brickBars.pixelColor(2, 5), QColor("#e00000"));
	EXPECT_EQ(brickBars.pixelColor(8, 5), QColor("#0000d5"));
	EXPECT_EQ(brickBars.pixelColor(14, 5), QColor("#5e8deb"));
	// A capability the material lacks leaves its place transparent, so the remaining bars keep
	// their positions.
	EXPECT_EQ(brickBars.pixelColor(30, 5).alpha(), 0);
	EXPECT_EQ(screedBars.pixelColor(2, 5), QColor("#e00000"));
	EXPECT_EQ(screedBars.pixelColor(8, 5).alpha(), 0);
}


// The expected values agree with 100 + 400 * distance / limit. Distance 0.5 with limit 1 gives
// 300. With limit 0 the divisor is raised to 0.5, which gives 500 and avoids a division by zero.
// Huge distances and NaN end at the upper bound of 10000.
TEST(MaterialDBShadingTest, factorIsClampedForDistancesThatCannotBeCompared) {
	EXPECT_EQ(VlrMaterialDBTableModel::shadingFactor(0, 1), 100);
	EXPECT_EQ(VlrMaterialDBTableModel::shadingFactor(0.5, 1), 300);
	EXPECT_EQ(VlrMaterialDBTableModel::shadingFactor(0.5, 0), 500);	// max(0.5, distance)
	EXPECT_EQ(VlrMaterialDBTableModel::shadingFactor(std::numeric_limits<double>::max(), 1), 10000);
	EXPECT_EQ(VlrMaterialDBTableModel::shadingFactor(std::numeric_limits<double>::quiet_NaN(), 1), 10000);
}


struct FilterCase {
	const char *	name;
	int				category;		// combo index
	const char *	nameFilter;
	bool			showDeprecated;
	int				simulationType;
	// The reference is the density; the filter takes the other properties as not given.
	double			rho;			// similarity reference, -1 none
	// The value 1e25 in the table below is large enough to let all materials pass.
	double			maxDistance;
	QList<int>		ids;
};

void PrintTo(const FilterCase & c, std::ostream * os) { *os << c.name; }

class MaterialDBFilterTest : public MaterialDBModelTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(MaterialDBFilterTest, visibleMaterials) {
	const FilterCase & c = GetParam();
	m_proxy->setCategoryFilter(c.category);
	m_proxy->setNameFilter(c.nameFilter);
	m_proxy->setShowDeprecated(c.showDeprecated);
	m_proxy->setSimulationType(c.simulationType);
	// A negative entry excludes that property from the comparison, so with rho = -1 too there is
	// no reference at all.
	const double ref[MM::NUM_SP] = { c.rho, -1, -1, -1, -1, -1, -1 };
	m_proxy->setSimilarityReference(ref, c.maxDistance);
	// No sort column is set here, so the IDs come in source order.
	EXPECT_EQ(visibleIds(), c.ids);
}

// Category 4 is the combo box index of the stored category 3, since index 0 means no restriction.
// Material 3 matches by its second category; material 4 does not, because its second one is
// INVALID. With reference density 1700 the distances are 0 for ID 3, 50/1750 = 0.029 for ID 4,
// 100/1800 = 0.056 for ID 1, 100/1600 = 0.0625 for ID 10001 and 200/1500 = 0.133 for ID 10002. A
// limit of 0.1 thus drops the last, and 0.05 keeps the first two.
INSTANTIATE_TEST_SUITE_P(Filters, MaterialDBFilterTest, ::testing::Values(
	FilterCase{ "hygrothermalHidesThermalOnly", 0, "", true, 1, -1, 1e25, { 1, 3, 4, 10001, 10002 } },
	FilterCase{ "thermalShowsAll", 0, "", true, 0, -1, 1e25, { 1, 2, 3, 4, 10001, 10002 } },
	FilterCase{ "secondCategoryCountsThirdOnlyAfterASecond", 4, "", true, 1, -1, 1e25, { 1, 3 } },
	FilterCase{ "wordInNameOrProducerAnyCase", 0, "BRICK", true, 1, -1, 1e25, { 1, 3, 10001 } },
	FilterCase{ "eitherOfTwoWordsWithWildcards", 0, "gone  scr*d", true, 0, -1, 1e25, { 2, 4 } },
	FilterCase{ "questionMarkIsOneCharacter", 0, "r?d", true, 1, -1, 1e25, { 1 } },
	FilterCase{ "suffixIsPartOfTheName", 0, "ID 42", true, 1, -1, 1e25, { 3 } },
	FilterCase{ "deprecatedHidden", 0, "", false, 1, -1, 1e25, { 1, 10001, 10002 } },
	FilterCase{ "distanceZeroKeepsEqualValues", 0, "", true, 1, 1800, 0, { 1 } },
	FilterCase{ "distanceBelowTenPercent", 0, "", true, 1, 1700, 0.1, { 1, 3, 4, 10001 } },
	FilterCase{ "distanceBelowFivePercent", 0, "", true, 1, 1700, 0.05, { 3, 4 } }),
	[](const ::testing::TestParamInfo<FilterCase> & i) { return std::string(i.param.name); });


TEST_F(MaterialDBModelTest, similarMaterialsSortByDistance) {
	const double ref[MM::NUM_SP] = { 1700, -1, -1, -1, -1, -1, -1 };
	m_proxy->setSimilarityReference(ref, 1);
	// While a reference is set, the clicked column does not matter: descending order puts the
	// nearest material first, ascending order the farthest. The difference is divided by the
	// density of the material compared, not by the reference.
	m_proxy->sort(VlrMaterialDBTableModel::Col_Name, Qt::DescendingOrder);
	// 1700 (0), 1750 (0.029), 1800 (0.056), 1600 (0.0625), 1500 (0.133)
	EXPECT_EQ(visibleIds(), (QList<int>{ 3, 4, 1, 10001, 10002 }));
	// Another column and the opposite direction give exactly the reverse sequence.
	m_proxy->sort(VlrMaterialDBTableModel::Col_ID, Qt::AscendingOrder);
	EXPECT_EQ(visibleIds(), (QList<int>{ 10002, 10001, 1, 4, 3 }));
	// the table shades by distance: equal values plain pale green, farther lighter
	m_model->setSimilarityReference(ref, 1);
	// The proxy filters and sorts while the table model colours, so the reference has to be set in
	// both of them.
	EXPECT_EQ(cell(2, 0, Qt::BackgroundRole).value<QColor>(), QColor("palegreen"));
	// The distance 100/1800 = 0.0556 with limit 1 gives 100 + 400 * 0.0556 = 122.2, cut to 122.
	EXPECT_EQ(cell(0, 0, Qt::BackgroundRole).value<QColor>(), QColor("palegreen").lighter(122));
}


TEST_F(MaterialDBModelTest, userRowsAreTintedByViewRow) {
	// With thermal simulation all six materials are visible, which puts the user materials into
	// view rows 4 and 5.
	m_proxy->setSimulationType(0);
	// view rows 4 and 5
	EXPECT_EQ(m_proxy->data(m_proxy->index(4, 0), Qt::BackgroundRole).value<QColor>(), QColor("#fff4b8"));
	// Even view rows get the paler tone and odd ones the stronger tone, so the alternation
	// survives filtering and sorting.
	EXPECT_EQ(m_proxy->data(m_proxy->index(5, 0), Qt::BackgroundRole).value<QColor>(), QColor("#ffe49d"));
	// Built-in rows have no tint of their own and leave the background to the view.
	EXPECT_FALSE(m_proxy->data(m_proxy->index(0, 0), Qt::BackgroundRole).isValid());
	// without the screed the user rows move up one row and swap their tones
	m_proxy->setSimulationType(1);
	EXPECT_EQ(m_proxy->data(m_proxy->index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor("#ffe49d"));
	EXPECT_EQ(m_proxy->data(m_proxy->index(4, 0), Qt::BackgroundRole).value<QColor>(), QColor("#fff4b8"));
}

} // namespace
