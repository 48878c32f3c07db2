/*	The grid edits on the 2D example through the main window's undo stack: each pushes one
	command with its text and its undo gives the project back as it was written before; refusals
	push nothing.
*/
#include <QMessageBox>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrConstructionGridEdits.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrUndoStack.h"

using namespace VlrProjectTest;

namespace {

using VALLORN::Range;
using VlrGridOperations::InsertMode;

// One edit of the parameterised test: GridEditsTest calls run once on the freshly loaded project
// and compares the outcome with the other fields. The name becomes the suffix of the generated
// test name, so it must be unique and hold only letters, digits or underscores.
struct Edit {
	const char *				name;
	// Deferred as a callable because the list of cases is built when the tests are registered,
	// before SetUp has loaded a project. Returns whether the edit was carried out.
	std::function<bool()>		run;
	const char *				text;
	/*! Expected x and y step counts afterwards (the coarse Section2D has 26 x 18). */
	std::size_t					nx;
	std::size_t					ny;
};

// Found by gtest through argument-dependent lookup; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const Edit & e, std::ostream * os) {
	*os << e.name;
}

class GridEditsTest : public UndoFixture, public ::testing::WithParamInterface<Edit> {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		// Needs the base SetUp first. The project is a copy below the temporary directory, so
		// edits don't touch the example itself.
		handler().loadProject(nullptr, copyCoarseSection2D(m_tmp.m_path), true);
		ASSERT_TRUE(handler().isValid());
		// The expected counts of the cases are relative to this grid, so a changed example stops
		// here and not with a misleading failure in each case.
		ASSERT_EQ(project().discretization.m_xSteps.size(), 26u);
		ASSERT_EQ(project().discretization.m_ySteps.size(), 18u);
	}
	QUndoStack * stack() { return &VlrUndoStack::instance(); }
};

// Both corners are inclusive and lie in layer 0: sel(0, 0, 3, 17) covers four columns and all 18
// rows.
Range sel(unsigned int left, unsigned int bottom, unsigned int right, unsigned int top) {
	return Range(left, bottom, 0, right, top, 0);
}

TEST_P(GridEditsTest, pushesOneCommandAndUndoRestoresTheWrittenProject) {
	const Edit & e = GetParam();
	const std::string before = projectText();
	const int count = undoCount();
	ASSERT_TRUE(e.run());
	EXPECT_EQ(undoCount(), count + 1);
	EXPECT_EQ(stack()->undoText(), QString(e.text));
	EXPECT_EQ(project().discretization.m_xSteps.size(), e.nx);
	EXPECT_EQ(project().discretization.m_ySteps.size(), e.ny);
	// Taken before the undo, as the redo has to reproduce this text exactly.
	const std::string after = projectText();
	undo();
	EXPECT_EQ(projectText(), before);
	redo();
	EXPECT_EQ(projectText(), after);
}

// The counts follow from the inclusive selections: removing columns 0 to 3 leaves 26 - 4 = 22,
// removing rows 16 and 17 leaves 18 - 2 = 16. Void, mirror and rotation keep 26 x 18, so for them
// the command text and the undo and redo comparison carry the check.
INSTANTIATE_TEST_SUITE_P(
	Edits, GridEditsTest,
	::testing::Values(
		Edit{"insertColumnLeft", []() {
			return VlrConstructionGridEdits::insert(nullptr, 1, 2, true, VlrGridOperations::IM_Add, 0.025,
													KOR::Unit("mm"), sel(2, 0, 2, 0)); },
			 "Column inserted at index 2", 27, 18},
		Edit{"splitRow", []() {
			// Row 17 is the last of the 18, so this also covers a split at the edge of the grid.
			return VlrConstructionGridEdits::insert(nullptr, 2, 17, false, VlrGridOperations::IM_Split, 0.05,
													KOR::Unit("mm"), sel(0, 17, 0, 17)); },
			 "Row inserted at index 17", 26, 19},
		Edit{"removeColumns", []() { return VlrConstructionGridEdits::remove(1, sel(0, 0, 3, 17)); },
			 "Columns removed", 22, 18},
		Edit{"removeRows", []() { return VlrConstructionGridEdits::remove(2, sel(0, 16, 25, 17)); },
			 "Rows removed", 26, 16},
		Edit{"removeCalculationGrid", []() { return VlrConstructionGridEdits::removeCalculationGrid(Range()); },
			 "Calculation grid removed", 5, 2},
		Edit{"void", []() { return VlrConstructionGridEdits::assignVoid(sel(0, 0, 1, 1)); },
			 "Void region created", 26, 18},
		Edit{"mirrorLeftRight", []() { return VlrConstructionGridEdits::mirror(1); },
			 "Mirrored construction left/right", 26, 18},
		Edit{"mirrorTopBottom", []() { return VlrConstructionGridEdits::mirror(2); },
			 "Mirrored construction top/bottom", 26, 18},
		Edit{"rotation", []() { return VlrConstructionGridEdits::setRotationSymmetric(true); },
			 "Switch between rotation symmetric and regular geometry", 26, 18}),
	[](const ::testing::TestParamInfo<Edit> & info) { return std::string(info.param.name); });

// A suite of its own for plain TEST_F cases. They have no parameter, so neither they nor the
// inherited SetUp may call GetParam().
class GridEditsRefusalTest : public GridEditsTest {};

TEST_F(GridEditsRefusalTest, refusedInsertsAndMergesTellWhyAndPushNothing) {
	const std::string before = projectText();
	const int count = undoCount();
	// split a 4.167 mm column with 5 mm: the size is told in the unit entered
	QString text = VallornGuiTest::answerNextMessageBox([]() {
		EXPECT_FALSE(VlrConstructionGridEdits::insert(nullptr, 1, 0, true, VlrGridOperations::IM_Split, 0.005,
													  KOR::Unit("mm"), sel(0, 0, 0, 0)));
	}, QMessageBox::Ok);
	EXPECT_EQ(text, QString("The entered size must be smaller than size 4.167 mm of the selected column/row besides "
							"the insert position."));
	text = VallornGuiTest::answerNextMessageBox([]() {
		EXPECT_FALSE(VlrConstructionGridEdits::insert(nullptr, 1, 0, true, VlrGridOperations::IM_Insert, 0.01,
													  KOR::Unit("m"), sel(0, 0, 1, 0)));
	}, QMessageBox::Ok);
	EXPECT_EQ(text, QString("The entered size must be larger than the size 0.01 m of currently selected colums/rows."));
	Range merged;
	// Selects all 26 columns, which cannot become one; merged is only passed along here and not
	// checked.
	text = VallornGuiTest::answerNextMessageBox([&merged]() {
		EXPECT_FALSE(VlrConstructionGridEdits::merge(nullptr, 1, sel(0, 0, 25, 17), merged));
	}, QMessageBox::Ok);
	EXPECT_EQ(text, QString("The selected columns cannot be merged into a single column."));
	EXPECT_EQ(undoCount(), count);
	EXPECT_EQ(projectText(), before);
}

TEST_F(GridEditsRefusalTest, mergingEqualNeighboursSelectsTheMergedColumn) {
	// split a column, then merge the two parts again: one step, the grid as before
	ASSERT_TRUE(VlrConstructionGridEdits::insert(nullptr, 1, 5, false, VlrGridOperations::IM_Split, 0.005,
												 KOR::Unit("mm"), sel(5, 0, 5, 0)));
	// A copy, since the merge changes the step vector and the two part widths are needed
	// afterwards for the sum.
	const std::vector<double> split = project().discretization.m_xSteps.m_values;
	Range merged;
	// The split left the parts at indices 5 and 6; merged reports the single column 5 that
	// replaces them.
	ASSERT_TRUE(VlrConstructionGridEdits::merge(nullptr, 1, sel(5, 0, 6, 17), merged));
	EXPECT_EQ(stack()->undoText(), QString("Columns merged"));
	EXPECT_EQ(merged.m_left, 5u);
	EXPECT_EQ(merged.m_right, 5u);
	ASSERT_EQ(project().discretization.m_xSteps.size(), 26u);
	EXPECT_NEAR(project().discretization.m_xSteps.m_values[5], split[5] + split[6], 1e-12);
}

} // namespace
