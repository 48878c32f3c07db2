/*	The geometry page of the new-project wizard: the grid and material assignments of each
	geometry type, the refinement of layered constructions, the layer table edited as a user
	does, and a lowered layer count.
*/
#include <numeric>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QWizard>
#include <QTest>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Disc.h>

#include "VlrInput2DConstructionDialog.h"
#include "VlrNewProjectWPGeometry.h"

namespace {

using Layer = VlrNewProjectWPGeometry::Layer;

// One name gives both the reference's name and its path, so "A" points to ${Material
// Database}/A.v6m. The order counts: the tests expect a layer that was given no material of its
// own to carry the first entry.
std::vector<VALLORN::MaterialReference> materials(std::initializer_list<const char *> names) {
	std::vector<VALLORN::MaterialReference> list;
	for (const char * n : names) {
		VALLORN::MaterialReference m;
		m.m_name = n;
		m.m_filePath = KOR::Path(std::string("${Material Database}/") + n + ".v6m");
		list.push_back(m);
	}
	return list;
}

/*! Cell of an element assignment (x, y). */
struct Cell {
	std::string	material;
	unsigned	x;
	unsigned	y;
	// Lets EXPECT_EQ compare whole vectors of cells, so a missing, extra or reordered assignment
	// fails as well as a wrong one.
	bool operator==(const Cell & o) const { return material == o.material && x == o.x && y == o.y; }
};

// GoogleTest finds this printer through the argument's namespace, so it has to stay beside Cell.
// Without it a failed comparison would show the cells as raw bytes.
void PrintTo(const Cell & c, std::ostream * os) { *os << c.material << "@(" << c.x << "," << c.y << ")"; }

// Reduces assignments to material and cell, in the order of the list. It suits grids before the
// refinement, where a layer is one element wide: a wider range is reported as a failure and still
// yields its left bottom cell. The checks are EXPECT because the ASSERT macros can't be used in a
// function that returns a value.
std::vector<Cell> cells(const std::vector<VALLORN::Assignment> & list) {
	std::vector<Cell> result;
	for (const VALLORN::Assignment & a : list) {
		EXPECT_EQ(a.m_type, VALLORN::Assignment::AT_Material);
		EXPECT_EQ(a.m_location, VALLORN::Assignment::AL_Element);
		EXPECT_EQ(a.m_range.m_left, a.m_range.m_right);
		EXPECT_EQ(a.m_range.m_bottom, a.m_range.m_top);
		result.push_back(Cell{ a.m_reference, a.m_range.m_left, a.m_range.m_bottom });
	}
	return result;
}

class GeometryPageTest : public ::testing::Test {
protected:
	// The page joins a wizard before it is shown, so that its fields, focus and layout work as in
	// the program. The window must be active because the helpers send keys and ask for the focus
	// widget. A failed ASSERT here keeps the test body from running.
	void SetUp() override {
		m_page = new VlrNewProjectWPGeometry;
		// The wizard takes ownership of the page, therefore m_page is a plain pointer and is not
		// deleted by the fixture.
		m_wizard.addPage(m_page);
		m_wizard.resize(900, 700);
		m_wizard.show();
		ASSERT_TRUE(VallornGuiTest::activate(&m_wizard));
		m_materials = materials({ "A", "B", "C" });
		m_page->setMaterials(m_materials);
	}
	// Moves the selection with the arrow keys from the current index to the wanted one; the type
	// numbers serve as combo box indices. The start is read once, so only one of the loops runs:
	// from 1 to 3 the first presses Down twice and the second does nothing, and for the current
	// type neither does.
	void chooseType(int type) {
		m_page->comboBoxGeometryType->setFocus();
		const int now = m_page->comboBoxGeometryType->currentIndex();
		for (int i = now; i < type; ++i)
			QTest::keyClick(m_page->comboBoxGeometryType, Qt::Key_Down);
		for (int i = now; i > type; --i)
			QTest::keyClick(m_page->comboBoxGeometryType, Qt::Key_Up);
		ASSERT_EQ(m_page->comboBoxGeometryType->currentIndex(), type);
	}
	// Typed digits replace the selected old text, and Tab leaves the box so that the value is
	// committed. A value the box does not accept fails at the final check. That ASSERT ends only
	// this helper, the calling test goes on.
	void setCount(QSpinBox * box, int value) {
		box->setFocus();
		box->selectAll();
		QTest::keyClicks(box, QString::number(value));
		QTest::keyClick(box, Qt::Key_Tab);
		ASSERT_EQ(box->value(), value);
	}
	/*! Opens the cell's editor by a double click. */
	QWidget * editCell(int row, int column) {
		// Returns the widget that has the focus after the double click. This is the cell's editor
		// if one was opened, otherwise some other widget or null, so callers cast the result and
		// check it before use.
		QTableWidget * t = m_page->tableWidgetLayers;
		// visualRect() answers in viewport coordinates, which is why the mouse events go to the
		// viewport and not to the table itself.
		const QRect r = t->visualRect(t->model()->index(row, column));
		QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		return QApplication::focusWidget();
	}
	// Edits column 0, the thickness. The cast fails when no spin box got the focus, and the
	// message then names the class of the widget that did, or says that there was no editor.
	void typeThickness(int row, const QString & value) {
		QWidget * editor = editCell(row, 0);
		QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor);
		ASSERT_NE(spin, nullptr) << (editor ? editor->metaObject()->className() : "no editor");
		spin->selectAll();
		QTest::keyClicks(spin, value);
		QTest::keyClick(spin, Qt::Key_Return);
		QApplication::processEvents(); // the table commits the editor queued
	}
	// Edits column 1, the material. The name has to be in the list: findText() gives -1 for an
	// unknown one, which would clear the selection. The index is set directly, Return then closes
	// the editor as a user would.
	void chooseMaterial(int row, const QString & name) {
		QWidget * editor = editCell(row, 1);
		QComboBox * combo = qobject_cast<QComboBox *>(editor);
		ASSERT_NE(combo, nullptr) << (editor ? editor->metaObject()->className() : "no editor");
		combo->setCurrentIndex(combo->findText(name));
		QTest::keyClick(combo, Qt::Key_Return);
		QApplication::processEvents();
	}
	/*! The three layers of the example wall, entered in the table. */
	void enterThreeLayerWall() {
		// A floor counts its layers in rows, a wall in columns, and the count box of the other
		// direction is disabled. The geometry type therefore has to be chosen before this helper
		// is called.
		setCount(m_page->comboBoxGeometryType->currentIndex() == VlrNewProjectWPGeometry::GT_1DHorizontal
				 ? m_page->spinBoxRowCount : m_page->spinBoxColumnCount, 3);
		typeThickness(0, "0.02");
		typeThickness(1, "0.2");
		typeThickness(2, "0.015");
		// Only the second and third layers get a material here. The first keeps the one it was
		// created with, "A", the first of the list.
		chooseMaterial(1, "B");
		chooseMaterial(2, "C");
	}
	// Starts from an empty grid and list each time, so that nothing of an earlier build can
	// satisfy a later check. The page's own state, its layer table and type, carries over between
	// builds.
	void build() {
		m_disc = VALLORN::Disc();
		m_assignments.clear();
		m_page->createGeometry(m_disc, m_assignments, m_materials);
	}

	QWizard									m_wizard;
	VlrNewProjectWPGeometry *				m_page = nullptr;
	std::vector<VALLORN::MaterialReference>	m_materials;
	VALLORN::Disc							m_disc;
	std::vector<VALLORN::Assignment>		m_assignments;
};

} // namespace


// The table's first layer lands in column 0, the outside. The other two directions get a single
// step of 1, and the steps are compared exactly because the typed thicknesses must arrive
// unchanged.
TEST_F(GeometryPageTest, wallLayersBecomeColumnsFromOutsideToInside) {
	enterThreeLayerWall();
	EXPECT_EQ(m_page->tableWidgetLayers->item(1, 0)->text(), "0.200");
	EXPECT_EQ(m_page->tableWidgetLayers->item(2, 1)->text(), "C");
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.02, 0.2, 0.015 }));
	EXPECT_EQ(m_disc.m_ySteps.m_values, (std::vector<double>{ 1 }));
	EXPECT_EQ(m_disc.m_zSteps.m_values, (std::vector<double>{ 1 }));
	EXPECT_EQ(cells(m_assignments), (std::vector<Cell>{ { "A", 0, 0 }, { "B", 1, 0 }, { "C", 2, 0 } }));
	// A wall has one row by definition, so only the column count can be edited.
	EXPECT_FALSE(m_page->spinBoxRowCount->isEnabled());
	EXPECT_TRUE(m_page->spinBoxColumnCount->isEnabled());
}


// The cell shows at least three decimals and a fourth where it is needed: 0.24 reads "0.240",
// while 0.0125 must not be rounded to "0.013" or "0.012", neither in the text nor in the grid.
TEST_F(GeometryPageTest, thicknessTakesTenthsOfAMillimetre) {
	setCount(m_page->spinBoxColumnCount, 2);
	typeThickness(0, "0.0125");		// a gypsum board
	typeThickness(1, "0.24");
	EXPECT_EQ(m_page->tableWidgetLayers->item(0, 0)->text(), "0.0125");
	EXPECT_EQ(m_page->tableWidgetLayers->item(1, 0)->text(), "0.240");
	m_page->checkBoxDiscretisation->setChecked(false);
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.0125, 0.24 }));
}


TEST_F(GeometryPageTest, floorLayersBecomeRowsWithTheFirstOnTop) {
	chooseType(VlrNewProjectWPGeometry::GT_1DHorizontal);
	EXPECT_TRUE(m_page->spinBoxRowCount->isEnabled());
	EXPECT_FALSE(m_page->spinBoxColumnCount->isEnabled());
	enterThreeLayerWall();
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 1 }));
	// Rows count from the bottom while the table lists layers from the top, so the order is
	// reversed: of three layers, layer 0 (0.02 m, "A") goes to row 2 and layer 2 (0.015 m, "C") to
	// row 0.
	EXPECT_EQ(m_disc.m_ySteps.m_values, (std::vector<double>{ 0.015, 0.2, 0.02 }));
	EXPECT_EQ(cells(m_assignments), (std::vector<Cell>{ { "A", 0, 2 }, { "B", 0, 1 }, { "C", 0, 0 } }));
}


// One geometry type with the steps expected in the three directions for two columns and three
// rows. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct GridCase {
	const char *		name;
	int					type;
	std::vector<double>	x, y, z;
};

// WithParamInterface is not itself derived from ::testing::Test, so it can be added to the
// existing fixture without a second Test base.
class GridTypeTest : public GeometryPageTest, public ::testing::WithParamInterface<GridCase> {};

// Sets only the count boxes the type enables. Where the row box stays disabled, as for the 2D
// rotation symmetric grid, the three rows are never entered and the y direction keeps its single
// step.
TEST_P(GridTypeTest, gridOfTheTypeWithoutTheTwoDimensionalInput) {
	chooseType(GetParam().type);
	if (m_page->spinBoxColumnCount->isEnabled())
		setCount(m_page->spinBoxColumnCount, 2);
	if (m_page->spinBoxRowCount->isEnabled())
		setCount(m_page->spinBoxRowCount, 3);
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, GetParam().x);
	EXPECT_EQ(m_disc.m_ySteps.m_values, GetParam().y);
	EXPECT_EQ(m_disc.m_zSteps.m_values, GetParam().z);
	// A type with layers shows the layer table, page 1 of the stack, and gives one material
	// assignment for each of the two columns. Without layers page 0 is shown and nothing is
	// assigned, the material then comes from elsewhere.
	const bool layers = m_page->layerCount() > 0;
	EXPECT_EQ(m_assignments.size(), layers ? 2u : 0u);
	EXPECT_EQ(m_page->stackedWidget->currentIndex(), layers ? 1 : 0);
}

// Steps nobody edited are 0.1 wide, so two columns give { 0.1, 0.1 } and three rows { 0.1, 0.1,
// 0.1 }. The two rotation symmetric types differ from the cartesian ones in their z step, 0 in
// place of 1.
INSTANTIATE_TEST_SUITE_P(Cases, GridTypeTest, ::testing::Values(
	GridCase{ "cartesian2D", VlrNewProjectWPGeometry::GT_2D, { 0.1, 0.1 }, { 0.1, 0.1, 0.1 }, { 1 } },
	GridCase{ "cartesian3D", VlrNewProjectWPGeometry::GT_3D, { 0.1, 0.1 }, { 0.1, 0.1, 0.1 }, { 1 } },
	GridCase{ "rotationSymmetric2D", VlrNewProjectWPGeometry::GT_2DRotationSymmetric, { 0.1, 0.1 }, { 1 }, { 0 } },
	GridCase{ "rotationSymmetric3D", VlrNewProjectWPGeometry::GT_3DRotationSymmetric, { 0.1, 0.1 }, { 0.1, 0.1, 0.1 }, { 0 } }
), [](const ::testing::TestParamInfo<GridCase> & info) { return std::string(info.param.name); });


TEST_F(GeometryPageTest, refinementKeepsEveryLayerAndItsMaterial) {
	enterThreeLayerWall();
	ASSERT_TRUE(m_page->checkBoxDiscretisation->isChecked());
	build();
	// Changes the grid and the assignment ranges in place, therefore build() has to come first and
	// supply one column per layer.
	m_page->autoDiscretize(m_disc, m_assignments, m_materials);
	// A reference to the vector inside m_disc. build() assigns to that same member, so x shows the
	// current grid after the later builds further down too.
	const std::vector<double> & x = m_disc.m_xSteps.m_values;
	ASSERT_GT(x.size(), 3u);
	// Column widths stay between 1 mm and 20 mm. The small margin only absorbs floating point
	// error.
	for (double w : x) {
		EXPECT_GE(w, 0.001 - 1e-12);
		EXPECT_LE(w, 0.02 + 1e-12);
	}
	// Splitting must not change the total: 0.02 + 0.2 + 0.015 = 0.235 m.
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.235, 1e-12);
	EXPECT_EQ(m_disc.m_ySteps.m_values, (std::vector<double>{ 1 }));
	// the assignments cover the columns of their layer, one after the other
	ASSERT_EQ(m_assignments.size(), 3u);
	const double layer[3] = { 0.02, 0.2, 0.015 };
	// The first column not yet covered. Each range must start exactly there, which rules out gaps
	// and overlaps: if layer 0 covered columns 0 to 4, layer 1 would have to begin at 5. After the
	// last layer it must equal the number of columns.
	unsigned next = 0;
	for (unsigned i = 0; i < 3; ++i) {
		const VALLORN::Range & r = m_assignments[i].m_range;
		EXPECT_EQ(r.m_left, next);
		double sum = 0;
		for (unsigned c = r.m_left; c <= r.m_right; ++c)
			sum += x[c];
		EXPECT_NEAR(sum, layer[i], 1e-12) << i;
		next = r.m_right + 1;
	}
	EXPECT_EQ(next, x.size());

	// not asked to: no refinement
	m_page->checkBoxDiscretisation->setChecked(false);
	build();
	// A copy, since x refers to the vector that autoDiscretize() may change.
	const std::vector<double> before = m_disc.m_xSteps.m_values;
	m_page->autoDiscretize(m_disc, m_assignments, m_materials);
	EXPECT_EQ(m_disc.m_xSteps.m_values, before);

	// a single layer, with no neighbour or interface to be fine towards, is refined towards
	// both surfaces and keeps its material over every column
	setCount(m_page->spinBoxColumnCount, 1);
	m_page->checkBoxDiscretisation->setChecked(true);
	build();
	m_page->autoDiscretize(m_disc, m_assignments, m_materials);
	ASSERT_GT(x.size(), 1u);
	// Lowering the count to one leaves the first layer, 0.02 m thick. Its two outermost columns
	// have the smallest width, 1 mm.
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.02, 1e-12);
	EXPECT_NEAR(x.front(), 0.001, 1e-12);
	EXPECT_NEAR(x.back(), 0.001, 1e-12);
	ASSERT_EQ(m_assignments.size(), 1u);
	EXPECT_EQ(m_assignments[0].m_range.m_left, 0u);
	EXPECT_EQ(m_assignments[0].m_range.m_right, unsigned(x.size() - 1));
}


// Lowering the count hides layers from the table and the grid but does not forget them, so a user
// who overshoots loses no input. The test goes from 3 layers to 2, back to 3, then to 5.
TEST_F(GeometryPageTest, loweredLayerCountUsesTheFirstLayersAndKeepsTheOthers) {
	enterThreeLayerWall();
	setCount(m_page->spinBoxColumnCount, 2);
	EXPECT_EQ(m_page->tableWidgetLayers->rowCount(), 2);
	build();
	// The third layer is still remembered but must not leak into the grid or the assignments.
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.02, 0.2 }));
	EXPECT_EQ(cells(m_assignments), (std::vector<Cell>{ { "A", 0, 0 }, { "B", 1, 0 } })) << "the first two layers keep their materials";
	m_page->autoDiscretize(m_disc, m_assignments, m_materials);
	EXPECT_GT(m_disc.m_xSteps.size(), 2u) << "and are refined";
	// raised again: the third layer is back as it was
	setCount(m_page->spinBoxColumnCount, 3);
	EXPECT_EQ(m_page->tableWidgetLayers->item(2, 0)->text(), "0.015");
	EXPECT_EQ(m_page->tableWidgetLayers->item(2, 1)->text(), "C");
	// raised beyond: new layers of 0.1 m with the first material
	setCount(m_page->spinBoxColumnCount, 5);
	EXPECT_EQ(m_page->tableWidgetLayers->item(4, 0)->text(), "0.100");
	EXPECT_EQ(m_page->tableWidgetLayers->item(4, 1)->text(), "A");
}


TEST_F(GeometryPageTest, materialsComeFromTheMaterialsPageAndRenamesReachTheLayers) {
	setCount(m_page->spinBoxColumnCount, 2);
	chooseMaterial(1, "C");
	// The longer list stands for a material added on the other page after layers already exist;
	// the cell editors have to offer "D" as well.
	m_materials = materials({ "A", "B", "C", "D" });
	m_page->setMaterials(m_materials);
	chooseMaterial(0, "D");
	EXPECT_EQ(m_page->layers()[0].m_materialName, "D");
	// The map goes from old to new name. The material list is left as it is, so "C renamed" is now
	// a name the list lacks, which the next step makes use of.
	m_page->renameLayerMaterials({ { "C", "C renamed" } });
	EXPECT_EQ(m_page->tableWidgetLayers->item(1, 1)->text(), "C renamed");
	// a layer whose material is not in the list opens on the first material
	QComboBox * combo = qobject_cast<QComboBox *>(editCell(1, 1));
	ASSERT_NE(combo, nullptr);
	EXPECT_EQ(combo->currentText(), "A");
	// Escape leaves the editor without taking over its selection.
	QTest::keyClick(combo, Qt::Key_Escape);
	// a layer without material gets its step, no assignment
	m_page->setSeed(VlrNewProjectWPGeometry::GT_1DVertical, { Layer{ 0.05, "" }, Layer{ 0.1, "B" } });
	// The column index counts layers and not assignments: "B" stays at column 1 although the layer
	// before it has no entry.
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.05, 0.1 }));
	EXPECT_EQ(cells(m_assignments), (std::vector<Cell>{ { "B", 1, 0 } }));
}


TEST_F(GeometryPageTest, seededFloorSetsTypeAndCounts) {
	m_page->setSeed(VlrNewProjectWPGeometry::GT_1DHorizontal, { Layer{ 0.01, "A" }, Layer{ 0.02, "B" } });
	// Read through the wizard's field, the way other pages learn the type, so this also covers the
	// field's registration.
	EXPECT_EQ(m_wizard.field("geometryType").toInt(), VlrNewProjectWPGeometry::GT_1DHorizontal);
	EXPECT_EQ(m_page->spinBoxRowCount->value(), 2);
	EXPECT_EQ(m_page->spinBoxColumnCount->value(), 1);
	build();
	// The seed lists the upper layer first, thus its 0.01 m end up in the last row.
	EXPECT_EQ(m_disc.m_ySteps.m_values, (std::vector<double>{ 0.02, 0.01 }));
	// an unknown type leaves the type as it is
	m_page->setSeed(17, { Layer{ 0.01, "A" } });
	EXPECT_EQ(m_page->comboBoxGeometryType->currentIndex(), VlrNewProjectWPGeometry::GT_1DHorizontal);
}


TEST_F(GeometryPageTest, twoDimensionalInputGivesGridAndMaterialsAndIsContinued) {
	chooseType(VlrNewProjectWPGeometry::GT_2D);
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "B";
	// The first three numbers are the lower corner of the range, the last three the upper one:
	// columns 0 to 1 in row 0, the whole 2 x 1 grid.
	a.m_range = VALLORN::Range(0, 0, 0, 1, 0, 0);
	// Clicks the button and works on the dialog that opens: fill runs while it is up, then it is
	// closed with OK or, for accept false, with Cancel.
	const auto open = [&](const std::function<void(VlrInput2DConstructionDialog *)> & fill, bool accept) {
		return VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(m_page->pushButton2DConstruction, Qt::LeftButton); },
			[&](QDialog * d) {
				VlrInput2DConstructionDialog * dlg = qobject_cast<VlrInput2DConstructionDialog *>(d);
				ASSERT_NE(dlg, nullptr);
				fill(dlg);
			}, accept);
	};
	ASSERT_TRUE(open([&](VlrInput2DConstructionDialog * dlg) { dlg->setData({ 0.2, 0.3 }, { 0.5 }, { a }); }, true));
	// The count boxes follow the drawing: two x steps and one y step give 2 columns and 1 row.
	EXPECT_EQ(m_page->spinBoxColumnCount->value(), 2);
	EXPECT_EQ(m_page->spinBoxRowCount->value(), 1);
	EXPECT_TRUE(m_page->label2DConstructionPreview->isVisible()) << "the drawing is shown";
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.2, 0.3 }));
	EXPECT_EQ(m_disc.m_ySteps.m_values, (std::vector<double>{ 0.5 }));
	EXPECT_EQ(m_disc.m_zSteps.m_values, (std::vector<double>{ 1 }));
	ASSERT_EQ(m_assignments.size(), 1u);
	EXPECT_EQ(m_assignments[0].m_reference, "B");
	// opened again, it starts from the last result; Cancel keeps it
	ASSERT_TRUE(open([&](VlrInput2DConstructionDialog * dlg) {
		EXPECT_EQ(dlg->xSteps(), (std::vector<double>{ 0.2, 0.3 }));
	}, false));
	build();
	EXPECT_EQ(m_disc.m_xSteps.m_values, (std::vector<double>{ 0.2, 0.3 }));
}


TEST_F(GeometryPageTest, sketchOfTheChosenTypeBesideTheSettings) {
	// each type's own drawing, all six different, each a valid 256 x 256 picture
	const char * const files[VlrNewProjectWPGeometry::NUM_GT] = {
		"grid_1D_hor_.svg", "grid_1D_ver.svg", "grid_2D.svg", "grid_3D.svg", "grid_2D_rot.svg", "grid_3D_rot.svg"
	};
	QSvgWidget * sketch = m_page->widgetGeometryPixmap;
	ASSERT_NE(sketch, nullptr);
	EXPECT_EQ(sketch->objectName(), "widgetGeometryPixmap");
	EXPECT_EQ(sketch->size(), QSize(256, 256));
	// Equal minimum and maximum mean a fixed size, so the layout cannot stretch the sketch.
	EXPECT_EQ(sketch->minimumSize(), sketch->maximumSize());
	EXPECT_TRUE(sketch->autoFillBackground());
	EXPECT_TRUE(sketch->isVisibleTo(&m_wizard));
	std::vector<QImage> shown;
	// The page starts with the wall, hence beginning at type 5 makes the very first choice a real
	// change. A further geometry type needs an entry in this list and one in files, whose order is
	// that of the type numbers.
	for (int type : { 5, 4, 3, 2, 1, 0 }) {
		SCOPED_TRACE(type);
		chooseType(type);
		EXPECT_EQ(VlrNewProjectWPGeometry::sketchFile(type), QString(":/gfx/construction/grid_types/") + files[type]);
		QSvgRenderer own(VlrNewProjectWPGeometry::sketchFile(type));
		ASSERT_TRUE(own.isValid());
		EXPECT_EQ(own.viewBox(), QRect(0, 0, 256, 256));
		ASSERT_TRUE(sketch->renderer()->isValid());
		EXPECT_EQ(sketch->renderer()->viewBox(), own.viewBox());
		// Grabs what the widget really paints. Each picture is compared with those before it, so
		// the six types make 15 comparisons.
		const QImage image = sketch->grab().toImage();
		for (const QImage & other : shown)
			EXPECT_NE(image, other) << "the sketch changes with the type";
		shown.push_back(image);
		VallornGuiTest::screenshot(&m_wizard, QString("Vallorn6_NewProjectWizard_GeometrySketch%1").arg(type));
	}
}


TEST_F(GeometryPageTest, screenshotsOfThePage) {
	enterThreeLayerWall();
	m_page->tableWidgetLayers->setFocus();
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_Geometry");
	chooseType(VlrNewProjectWPGeometry::GT_2D);
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_Geometry2D");
	// the picture takes the room its label has: a taller window shows the drawing large enough
	// to see its hatching
	m_wizard.resize(900, 1000);
	// The window system may apply a resize later; the preview should be drawn for the final
	// height.
	ASSERT_TRUE(VallornGuiTest::waitFor([this]() { return m_wizard.height() == 1000; }, 10000));
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "B";
	a.m_range = VALLORN::Range(0, 0, 0, 0, 1, 0);
	// Same material and location as a, but in column 2. Column 1 is left without an assignment.
	VALLORN::Assignment b = a;
	b.m_range = VALLORN::Range(2, 0, 0, 2, 1, 0);
	// two columns of material with an empty one between them: the grid holds all three
	VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(m_page->pushButton2DConstruction, Qt::LeftButton); },
		[&](QDialog * d) { qobject_cast<VlrInput2DConstructionDialog *>(d)->setData({ 0.2, 0.3, 0.2 }, { 0.5, 0.25 }, { a, b }); }, true);
	// the empty column is hatched inside the construction's outline; around it the picture is white
	const QImage preview = m_page->label2DConstructionPreview->pixmap(Qt::ReturnByValue).toImage();

	ASSERT_FALSE(preview.isNull());
	EXPECT_EQ(preview.pixelColor(1, 1), QColor(Qt::white));
	EXPECT_EQ(preview.pixelColor(preview.width() - 2, preview.height() - 2), QColor(Qt::white));
	int hatched = 0, white = 0;
	// One pixel row through the middle is scanned over a tenth of the width, from 45 % to 55 %.
	// The empty column reaches from about 29 % to 71 % of the construction, so the strip stays
	// clear of the filled columns.
	const int row = preview.height() / 2;
	// the middle of the picture lies in the empty column (0.2 to 0.5 m of 0.7 m)
	for (int x = preview.width() / 2 - preview.width() / 20; x < preview.width() / 2 + preview.width() / 20; ++x) {
		const QColor c = preview.pixelColor(x, row);
		white += c == QColor(Qt::white) ? 1 : 0;
		hatched += c != QColor(Qt::white) ? 1 : 0;
	}
	// Both colours must occur: white alone would mean no hatching, no white at all a filled area.
	EXPECT_GT(white, 0);
	EXPECT_GT(hatched, 4);	// the hatch lines, more than a stray pixel
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_Geometry2DDrawn");
}


namespace {

/*! Counts the paints of a label, and those in which its picture is larger than the label. */
class PaintWatch : public QObject {
public:
	// Qt drops the filter when this object is destroyed, so a local watch in a test is enough.
	explicit PaintWatch(QLabel * label) : m_label(label) { label->installEventFilter(this); }
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched == m_label && event->type() == QEvent::Paint) {
			++m_paints;
			// The filter runs before the label handles the event, so this is the picture about to
			// be painted and the room it has at that moment. Too large in one direction is enough
			// to count as cut.
			const QSize shown = m_label->pixmap(Qt::ReturnByValue).size();
			const QSize room = m_label->contentsRect().size();
			if (shown.width() > room.width() || shown.height() > room.height())
				++m_cut;
		}
		// The event is passed on and the label paints as usual.
		return false;
	}
	QLabel *	m_label;
	int			m_paints = 0;
	int			m_cut = 0;
};

} // namespace


TEST_F(GeometryPageTest, firstPreviewPictureIsShownWholeAndFollowsTheLabel) {
	chooseType(VlrNewProjectWPGeometry::GT_2D);
	QLabel * label = m_page->label2DConstructionPreview;
	ASSERT_FALSE(label->isVisible()) << "no picture before the first drawing";
	// every time the label paints, its picture has to fit into it (a larger one is cut)
	PaintWatch watch(label);
	// a construction taller than wide: cropping cuts its top and bottom
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "B";
	a.m_range = VALLORN::Range(0, 0, 0, 0, 1, 0);
	QImage drawn;
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(m_page->pushButton2DConstruction, Qt::LeftButton); },
		[&](QDialog * d) {
			VlrInput2DConstructionDialog * dlg = qobject_cast<VlrInput2DConstructionDialog *>(d);
			ASSERT_NE(dlg, nullptr);
			// 0.2 m wide and 0.9 m high in total.
			dlg->setData({ 0.2 }, { 0.5, 0.4 }, { a });
			// Taken while the dialog is open, as the reference for the proportions of the preview.
			drawn = dlg->renderImage();
		}, true));
	ASSERT_FALSE(drawn.isNull());
	// whole inside the label's room, touching it on one side, in the drawing's proportions
	const auto fits = [&]() {
		const QSize room = label->contentsRect().size();
		const QSize shown = label->pixmap(Qt::ReturnByValue).size();
		// One pixel of slack on the touching side allows for rounding when the picture is scaled.
		return label->isVisible() && !shown.isEmpty() && shown.width() <= room.width() && shown.height() <= room.height()
			&& (shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1);
	};
	const auto proportion = [&]() {
		const QSize shown = label->pixmap(Qt::ReturnByValue).size();
		return double(shown.width()) / shown.height();
	};
	// At least one paint is required, otherwise a cut count of zero would prove nothing. The
	// picture is also known to be non-empty from here on, which proportion() needs for its
	// division.
	ASSERT_TRUE(VallornGuiTest::waitFor([&]() { return fits() && watch.m_paints > 0; }, 10000));
	EXPECT_NEAR(proportion(), double(drawn.width()) / drawn.height(), 0.02);
	EXPECT_EQ(watch.m_cut, 0) << "of " << watch.m_paints << " paints";
	VallornGuiTest::screenshot(&m_wizard, "Vallorn6_NewProjectWizard_Geometry2DFirstPicture");

	// a larger window: the picture grows with its label
	const int before = label->pixmap(Qt::ReturnByValue).height();
	m_wizard.resize(1100, 950);
	// Fitting alone could still be true for the old picture, so its height must have grown too.
	EXPECT_TRUE(VallornGuiTest::waitFor([&]() { return fits() && label->pixmap(Qt::ReturnByValue).height() > before; }, 10000));
	EXPECT_NEAR(proportion(), double(drawn.width()) / drawn.height(), 0.02);
	// The counters run on from the first part; no paint during the resize may show a cut picture
	// either.
	EXPECT_EQ(watch.m_cut, 0) << "of " << watch.m_paints << " paints";
}
