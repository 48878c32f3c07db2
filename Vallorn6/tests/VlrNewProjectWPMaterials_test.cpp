/*	The materials page of the new-project wizard over material database lists the test
	sets: materials taken from the database dialog, the status of imported materials, a
	replacement for an imported material, the colour, and what the page hands on.
*/
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QWizard>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialDBTestEntry.h"
#include "VlrMainWindow.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrProjectTestSupport.h"
#include "VlrTestFixture.h"
#include "VlrMaterialDBWidget.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

// The status cell's background is compared with these two colours exactly, so the page and the
// tests must change them together.
const QColor RED(255, 230, 230);
const QColor GREEN(230, 255, 230);

// Sets only the name and the path; a placeholder such as ${Material Database} goes in as plain
// text.
VALLORN::MaterialReference reference(const std::string & name, const std::string & path) {
	VALLORN::MaterialReference m;
	m.m_name = name;
	m.m_filePath = KOR::Path(path);
	return m;
}

// An id of 0 stands for an import without a source id. The source name is kept apart from the name
// in the reference: the database dialog is searched with the source name, while the name map is
// keyed by the reference's name.
VlrNewProjectWizardSeed::MaterialEntry entry(int id, const VALLORN::MaterialReference & m, const char * sourceName = "Imported") {
	VlrNewProjectWizardSeed::MaterialEntry e;
	e.m_sourceId = id;
	e.m_sourceName = sourceName;
	e.m_materialReference = m;
	return e;
}

// Points to the same file as database entry 1 set up in the fixture, written with the placeholder.
// UNKNOWN lies outside both database directories, so its path leads to no entry.
const VALLORN::MaterialReference BRICK = reference("Brick_1", "${Material Database}/Brick_1.v6m");
const VALLORN::MaterialReference UNKNOWN = reference("Old plaster", "/elsewhere/plaster.v6m");

// Shows the page in a real wizard over three known entries: 1 (Brick_1) and 3 (Mine_3, user
// database) are hygrothermal, 2 (Foil_2) is not. Tests fill the table by setSeed(), by
// materialAdded() or through the dialog, then read the cells, the Next button and what
// storeMaterials() or materialNameMap() returns. The expected texts, such as "Foil_2 [2]", depend
// on these ids and file names.
class MaterialsPageTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_window.reset(new VlrMainWindow);
		// The lists are replaced by hand below, so work queued with the window has to be finished
		// first. If this assertion fails, SetUp ends here, the test body is not run and m_page
		// stays null.
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		// the databases as the reader left them
		const QString db = QString::fromStdString(m_tmp.path("materials"));
		const QString user = QString::fromStdString(m_tmp.path("userMaterials"));
		// These directories are what the placeholders stand for: db + "/Foil_2.v6m" is expected
		// back from the page as "${Material Database}/Foil_2.v6m".
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = db;
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = user;
		m_settings->m_materialDB = { dbTestEntry(1, db + "/Brick_1.v6m", true), dbTestEntry(2, db + "/Foil_2.v6m", false) };
		m_settings->m_userMaterialDB = { dbTestEntry(3, user + "/Mine_3.v6m", true) };
		m_page = new VlrNewProjectWPMaterials;
		// The wizard takes ownership of the page, so m_page must not be deleted here.
		m_wizard.addPage(m_page);
		// An empty page has to follow, because QWizard enables Next only if there is a page to go
		// to. With it, nextEnabled() shows whether the materials page is complete.
		m_wizard.addPage(new QWizardPage);
		m_wizard.resize(800, 520);
		m_wizard.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_wizard));
	}
	void TearDown() override {
		// The window goes before the base fixture is torn down, the reverse of the order in SetUp.
		// The wizard is a member and lives until the fixture itself is destroyed.
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	bool nextEnabled() { return m_wizard.button(QWizard::NextButton)->isEnabled(); }
	// Column 0 holds the colour, 1 the name with the path as tooltip, 2 the status. The row must
	// exist, since item() returns null for a missing cell.
	QString status(int row) { return m_page->tableWidgetMaterials->item(row, 2)->text(); }
	// A cell without a background of its own gives black, the colour of a default QBrush; the
	// tests recognise additional rows by this.
	QColor statusColour(int row) { return m_page->tableWidgetMaterials->item(row, 2)->background().color(); }
	QString name(int row) { return m_page->tableWidgetMaterials->item(row, 1)->text(); }
	/*! Opens the database dialog by the button and takes the named materials, in order. */
	QString takeFromDatabase(const QStringList & names) {
		QString filter;
		const bool handled = VallornGuiTest::handleNextDialog(
			[&]() { QTest::mouseClick(m_page->pushButtonOpenMaterialDB, Qt::LeftButton); },
			[&](QDialog * d) {
				VlrMaterialDBWidget * db = qobject_cast<VlrMaterialDBWidget *>(d);
				ASSERT_NE(db, nullptr);
				// Read before anything is imported, so the returned text is the one the dialog
				// opened with.
				filter = db->lineEditName->text();
				for (const QString & n : names)
					ASSERT_TRUE(importFromBrowser(db, n)) << n.toStdString();
			}, false);
		// Not an assertion, because ASSERT_ macros cannot be used in a function that returns a
		// value.
		EXPECT_TRUE(handled);
		return filter;
	}

	VallornTest::TempDir			m_tmp{ "vlr_materials" };
	std::unique_ptr<VlrMainWindow>	m_window;
	QWizard							m_wizard;
	VlrNewProjectWPMaterials *		m_page = nullptr;
};

struct StatusCase {
	// Becomes part of the test's name, so it must be unique and made of letters, digits or
	// underscores.
	const char *				name;
	int							sourceId;
	VALLORN::MaterialReference	material;
	const char *				status;
	// Stands for both the green background and an enabled Next button.
	bool						valid;
};

class SeededStatusTest : public MaterialsPageTest, public ::testing::WithParamInterface<StatusCase> {};

} // namespace


TEST_F(MaterialsPageTest, materialsFromTheDatabaseAreAppended) {
	EXPECT_FALSE(nextEnabled()) << "no material yet";
	EXPECT_EQ(takeFromDatabase({ "Foil_2", "Mine_3" }), "") << "no filter for a new material";
	ASSERT_EQ(m_page->tableWidgetMaterials->rowCount(), 2);
	EXPECT_EQ(name(0), "Foil_2 [2]");
	EXPECT_EQ(status(0), "Invalid selection") << "not hygrothermal";
	EXPECT_EQ(status(1), "Additional material");
	EXPECT_EQ(statusColour(1), QColor(Qt::black)) << "additional rows have no status colour";
	EXPECT_TRUE(nextEnabled()) << "additional rows are not checked";
	// Starts with one material to show that storeMaterials() replaces the list: two entries are
	// expected afterwards, not three.
	std::vector<VALLORN::MaterialReference> project{ UNKNOWN };
	m_page->storeMaterials(project);
	ASSERT_EQ(project.size(), 2u);
	EXPECT_EQ(project[0].m_filePath.str(), "${Material Database}/Foil_2.v6m");
	EXPECT_EQ(project[1].m_filePath.str(), "${User Material Database}/Mine_3.v6m");
	EXPECT_EQ(m_page->tableWidgetMaterials->item(1, 1)->toolTip(), "${User Material Database}/Mine_3.v6m");
}


TEST_P(SeededStatusTest, statusOfAnImportedMaterial) {
	const StatusCase & c = GetParam();
	m_page->setSeed({ entry(c.sourceId, c.material) });
	EXPECT_EQ(status(0), c.status);
	EXPECT_EQ(statusColour(0), c.valid ? GREEN : RED);
	EXPECT_EQ(nextEnabled(), c.valid);
}

// A row is valid only if its reference leads to a hygrothermal database material, whatever the id.
// Otherwise the id chooses the text: 0 is no id, 99 is not in the database, 2 is found but
// thermal, and 1 is found and suitable but still has to be selected.
INSTANTIATE_TEST_SUITE_P(Cases, SeededStatusTest, ::testing::Values(
	StatusCase{ "noIdButDatabaseMaterial", 0, BRICK, "Replacement selected", true },
	StatusCase{ "noIdNoMaterial", 0, UNKNOWN, "No source material id", false },
	StatusCase{ "unknownId", 99, UNKNOWN, "Id not found in material database", false },
	StatusCase{ "idOfAThermalMaterial", 2, UNKNOWN, "Id found, but material is not hygrothermal", false },
	StatusCase{ "matchedById", 1, BRICK, "Matched by id", true },
	StatusCase{ "idFoundMaterialMissing", 1, UNKNOWN, "Select hygrothermal material", false },
	StatusCase{ "thermalDatabaseMaterial", 1, reference("Foil_2", "${Material Database}/Foil_2.v6m"), "Select hygrothermal material", false }
), [](const ::testing::TestParamInfo<StatusCase> & info) { return std::string(info.param.name); });


TEST_F(MaterialsPageTest, replacingAnImportedMaterialRenamesItForTheLayers) {
	// Only row 0 holds Next back: its id is found, but its reference leads to no database
	// material. Row 1 is valid through its path.
	m_page->setSeed({ entry(1, UNKNOWN, "Kalkputz"), entry(0, BRICK) });
	EXPECT_FALSE(nextEnabled());
	// The selected row is the one the dialog is opened for; without a selection the materials
	// would be appended.
	m_page->tableWidgetMaterials->selectRow(0);
	const QString filter = takeFromDatabase({ "Mine_3", "Brick_1" });
	// The search uses the source name, not the reference's name "Old plaster".
	EXPECT_TRUE(filter.contains("Kalkputz")) << filter.toStdString();
	// the first material taken replaces the row, the next one is appended
	ASSERT_EQ(m_page->tableWidgetMaterials->rowCount(), 3);
	EXPECT_EQ(name(0), "Mine_3 [3]");
	EXPECT_EQ(status(0), "Replacement selected");
	EXPECT_EQ(statusColour(0), GREEN);
	EXPECT_EQ(status(2), "Additional material");
	EXPECT_TRUE(nextEnabled());
	// Maps each imported name to the name its row has now. The untouched brick maps to itself, and
	// the appended row 2 has no entry because it replaces nothing.
	EXPECT_EQ(m_page->materialNameMap(), (std::map<std::string, std::string>{ { "Old plaster", "Mine_3 [3]" }, { "Brick_1", "Brick_1" } }));
	// two imported materials of one name: the later row counts
	m_page->setSeed({ entry(0, UNKNOWN), entry(0, UNKNOWN) });
	m_page->materialAdded(BRICK);
	// Both rows share the one key; at() throws, and so fails the test, if it is missing.
	EXPECT_EQ(m_page->materialNameMap().at("Old plaster"), "Old plaster");
}


TEST_F(MaterialsPageTest, doubleClickOnTheColourChangesThatRowOnly) {
	takeFromDatabase({ "Brick_1", "Mine_3" });
	QTableWidget * t = m_page->tableWidgetMaterials;
	const QColor before = t->item(0, 0)->background().color();
	// The rectangle is in viewport coordinates, so the mouse events below go to the viewport and
	// not to the table.
	const QRect cell = t->visualItemRect(t->item(1, 0));
	const bool handled = VallornGuiTest::handleNextDialog(
		[&]() {
			// The view accepts a double click only on the cell that was pressed before, hence the
			// single click first.
			QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
			QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		},
		[&](QDialog * d) {
			QColorDialog * c = qobject_cast<QColorDialog *>(d);
			ASSERT_NE(c, nullptr);
			EXPECT_EQ(c->windowTitle(), "Select material color");
			c->setCurrentColor(QColor(10, 120, 200));
		}, true);
	ASSERT_TRUE(handled);
	EXPECT_EQ(t->item(1, 0)->background().color(), QColor(10, 120, 200));
	EXPECT_EQ(t->item(0, 0)->background().color(), before);
	std::vector<VALLORN::MaterialReference> project;
	m_page->storeMaterials(project);
	// Opaque alpha ff, then 10 = 0a, 120 = 78 and 200 = c8. Index 1 is Mine_3, the second material
	// taken.
	EXPECT_EQ(project[1].m_color.argb(), 0xff0a78c8u);
}


/*! The page and the database dialog as photographed: the three materials with the status
	each has and its colour, Next held back by the imported material without a hygrothermal
	match, nothing cut on the page; the dialog opened for that material searches for its
	source name among the hygrothermal materials.
*/
TEST_F(MaterialsPageTest, screenshotsOfThePageAndTheDatabaseDialog) {
	m_page->setSeed({ entry(1, BRICK), entry(1, UNKNOWN, "Kalkputz") });
	m_page->materialAdded(reference("Mine_3", "${User Material Database}/Mine_3.v6m"));
	m_wizard.setWizardStyle(QWizard::ModernStyle);
	// Changing the style lays the visible wizard out again; the pending layout requests are
	// handled now so that the screenshot and the check for cut texts see the final geometry.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_Materials");
	EXPECT_EQ(m_page->title(), "Material setup");
	EXPECT_TRUE(m_page->pushButtonOpenMaterialDB->isVisible());
	EXPECT_TRUE(m_page->pushButtonOpenMaterialDB->isEnabled());
	struct Row { const char * name; const char * status; QColor colour; };
	const Row rows[] = {
		{ "Brick_1", "Matched by id", GREEN },
		{ "Old plaster", "Select hygrothermal material", RED },
		{ "Mine_3", "Additional material", QColor(Qt::black) },
	};
	ASSERT_EQ(m_page->tableWidgetMaterials->rowCount(), 3);
	for (int r = 0; r < 3; ++r) {
		EXPECT_EQ(name(r), rows[r].name);
		EXPECT_EQ(status(r), rows[r].status) << rows[r].name;
		EXPECT_EQ(statusColour(r), rows[r].colour) << rows[r].name;
	}
	EXPECT_FALSE(nextEnabled()) << "the imported plaster has no hygrothermal material yet";
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_page);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	// Selects the plaster, so that the dialog opens with a search for its source name.
	m_page->tableWidgetMaterials->selectRow(1);
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(m_page->pushButtonOpenMaterialDB, Qt::LeftButton); },
		[&](QDialog * d) {
			VallornGuiTest::screenshot(d, "Vallorn6_MaterialDatabasePlaceholder");
			VlrMaterialDBWidget * db = qobject_cast<VlrMaterialDBWidget *>(d);
			ASSERT_NE(db, nullptr);
			EXPECT_EQ(d->windowTitle(), "Material database");
			EXPECT_EQ(db->lineEditName->text(), "Kalkputz");
			EXPECT_TRUE(db->radioButtonHygrothermalSimulation->isChecked());
			// no database material is called so: nothing listed, nothing to import
			EXPECT_EQ(db->tableViewMaterialDB->model()->rowCount(), 0);
			EXPECT_FALSE(db->pushButtonImport->isEnabled());
		}, false));
}
