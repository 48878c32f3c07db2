/*	The edit commands on a loaded example, driven through the main window's undo stack: for
	every family push, undo and redo compare the whole project written as text and the
	sequence of (modification type, data) signals; renames reach the references and come
	back; usage questions answered Yes and No; index and name errors with their texts.
*/
#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrUndoAddInterface.h"
#include "VlrUndoAddInitialCond.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoAddMaterial.h"
#include "VlrUndoAddOutput.h"
#include "VlrUndoAssessmentSettings.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoCellDimension.h"
#include "VlrUndoInit.h"
#include "VlrUndoLocationParameter.h"
#include "VlrUndoModifyBoundaryCond.h"
#include "VlrUndoModifyClimateCond.h"
#include "VlrUndoModifyGrid.h"
#include "VlrUndoModifyInterface.h"
#include "VlrUndoModifyMaterial.h"
#include "VlrUndoModifyOutput.h"
#include "VlrUndoModifyOutputGrid.h"
#include "VlrUndoModifySchedule.h"
#include "VlrUndoOutputs.h"
#include "VlrUndoProject.h"
#include "VlrUndoProjectDescription.h"
#include "VlrUndoReferences.h"
#include "VlrUndoProjectInformation.h"
#include "VlrUndoRemoveBoundaryCond.h"
#include "VlrUndoRemoveClimateCond.h"
#include "VlrUndoRemoveDefinition.h"
#include "VlrUndoRemoveInterface.h"
#include "VlrUndoRemoveMaterial.h"
#include "VlrUndoRemoveOutputGrid.h"
#include "VlrUndoRemoveSchedule.h"
#include "VlrUndoSolverSettings.h"

using namespace VlrProjectTest;

namespace {


/*! One edit of the table: what it does, the signal of its redo and of its undo, and a check
	of the edited project (after push and after redo).
*/
struct EditCase {
	// Becomes the last part of the test name: letters, digits and underscores, unique within one
	// table. "material" may stand in both Add and Remove because the instantiation prefix tells
	// them apart.
	const char *								name;
	// Works on the loaded project and must leave exactly one new step on the undo stack.
	std::function<void(VALLORN::Project & p)>	edit;
	// Expected twice, for the push and for the later redo, since pushing a command runs its redo.
	Signal										redoSignal;
	Signal										undoSignal;
	// May be null when the comparison of the project texts says enough.
	std::function<void(const VALLORN::Project & p)>	check;
	// NoButton means that no question is expected and the edit runs without the message box
	// helper.
	QMessageBox::StandardButton					answer = QMessageBox::NoButton;	///< to the usage question
};

std::string editName(const ::testing::TestParamInfo<EditCase> & info) { return info.param.name; }

class EditTest : public UndoFixture, public ::testing::WithParamInterface<EditCase> {};

const int MT_ALL = VlrProjectHandler::MT_ALL;

// Finds the first item of that name. A miss records a failure without stopping the test and
// returns 0, so the caller carries on with the first item and the test is red in the end.
template <typename T>
std::size_t indexOf(const std::vector<T> & list, const std::string & name) {
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_name == name)
			return i;
	ADD_FAILURE() << "no item " << name;
	return 0;
}

/*! Number of climate references of boundary and field conditions equal to the name. */
int climateRefs(const VALLORN::Project & p, const std::string & name) {
	// Counts references, not conditions: a boundary condition that names the climate in two of its
	// slots adds 2.
	int n = 0;
	for (const VALLORN::BoundaryCond & bc : p.conditions.boundaryConditions)
		for (const std::string & r : bc.m_ccReferences)
			n += r == name ? 1 : 0;
	return n;
}

// Number of entries with this name in the boundary condition lists of the interfaces; an interface
// that lists it twice adds 2.
int interfaceRefs(const VALLORN::Project & p, const std::string & name) {
	int n = 0;
	for (const VALLORN::Interface & i : p.conditions.interfaces)
		for (const std::string & r : i.m_bcReferences)
			n += r == name ? 1 : 0;
	return n;
}

// Number of assignments of this type that refer to the name. The type is compared as well, because
// a material and an interface may share a name.
int assignmentRefs(const VALLORN::Project & p, VALLORN::Assignment::type_t type, const std::string & name) {
	int n = 0;
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		n += a.m_type == type && a.m_reference == name ? 1 : 0;
	return n;
}

} // namespace


// Takes the project text before and after the edit and expects undo to lead back to the first and
// redo to the second. Comparing the whole text also finds side effects outside the edited item,
// such as a reference that undo forgets to restore.
TEST_P(EditTest, pushUndoRedoRestoreTheWholeProjectAndSignalBothWays) {
	const EditCase & c = GetParam();
	const std::string before = projectText();
	const int steps = undoCount();
	// Drops what was signalled before the edit, so that the exact comparison at the end sees the
	// three signals of push, undo and redo alone.
	m_signals.clear();
	if (c.answer != QMessageBox::NoButton)
		VallornGuiTest::answerNextMessageBox([&]() { c.edit(project()); }, c.answer);
	else
		c.edit(project());
	// Has to stop the test here: without exactly one new step, the undo below would take back
	// something else than this edit.
	ASSERT_EQ(undoCount(), steps + 1);
	const std::string after = projectText();
	// An edit without effect would pass the undo and redo comparisons trivially, so a case must
	// really change the text.
	EXPECT_NE(after, before);
	if (c.check)
		c.check(project());
	undo();
	EXPECT_EQ(projectText(), before);
	redo();
	EXPECT_EQ(projectText(), after);
	if (c.check)
		c.check(project());
	// Order and number count, too. For the case "interface" of the table Add the list must be { 4,
	// 1 }, { 6, 1 }, { 4, 1 }.
	EXPECT_EQ(m_signals, (std::vector<Signal>{ c.redoSignal, c.undoSignal, c.redoSignal }));
	EXPECT_TRUE(handler().isModified());
}

// New items are copies of the first item of their list under an unused name, so they are complete
// without further set-up. Definitions added with 4 are undone with 6, those added with 7 are
// undone with 9, and the material signals 1 in both directions. The second number tells the lists
// apart, for example 0 for climate and 1 for boundary conditions.
INSTANTIATE_TEST_SUITE_P(Add, EditTest, ::testing::Values(
	EditCase{ "interface", [](VALLORN::Project & p) {
		// A copy by value: renaming through a reference would change the project before the push,
		// and undo could not bring back the old text.
		VALLORN::Interface i = p.conditions.interfaces[0];
		i.m_name = "Third";
		(new VlrUndoAddInterface("Add interface", i))->push();
	}, { 4, 1 }, { 6, 1 }, [](const VALLORN::Project & p) { EXPECT_EQ(p.conditions.interfaces.back().m_name, "Third"); } },
	EditCase{ "initialCondition", [](VALLORN::Project & p) {
		VALLORN::InitialCond ic = p.conditions.initialConditions[0];
		ic.m_name = "Warm start";
		(new VlrUndoAddInitialCond("Add", ic))->push();
	}, { 4, 2 }, { 6, 2 }, nullptr },
	EditCase{ "output", [](VALLORN::Project & p) {
		VALLORN::OutputFile o = p.outputs.files[0];
		o.m_name = "Copy";
		(new VlrUndoAddOutput("Add", o))->push();
	}, { 4, 5 }, { 6, 5 }, nullptr },
	EditCase{ "climateCondition", [](VALLORN::Project & p) {
		VALLORN::ClimateCond cc = p.conditions.climateConditions[0];
		cc.m_name = "Another";
		(new VlrUndoAddListItem("Add", cc))->push();
	}, { 7, 0 }, { 9, 0 }, nullptr },
	EditCase{ "boundaryCondition", [](VALLORN::Project & p) {
		// The copy brings its climate references along, but no interface may refer to the new
		// name; the check expects 0.
		VALLORN::BoundaryCond bc = p.conditions.boundaryConditions[0];
		bc.m_name = "Another";
		(new VlrUndoAddListItem("Add", bc))->push();
	}, { 7, 1 }, { 9, 1 }, [](const VALLORN::Project & p) { EXPECT_EQ(interfaceRefs(p, "Another"), 0); } },
	EditCase{ "outputGrid", [](VALLORN::Project & p) {
		VALLORN::OutputGrid g = p.outputs.grids[0];
		g.m_name = "Another";
		(new VlrUndoAddListItem("Add", g))->push();
	}, { 7, 3 }, { 9, 3 }, nullptr },
	EditCase{ "material", [](VALLORN::Project & p) {
		VALLORN::MaterialReference m = p.materials.m_materialReferences[0];
		m.m_name = "Another";
		VlrUndoAddMaterial::createAndPush(m);
	}, { 1, 0 }, { 1, 0 }, nullptr }
), editName);

// Modifications signal the same pair for redo and undo. The renames must also reach the places
// that refer to the item by name, which the checks count.
INSTANTIATE_TEST_SUITE_P(Modify, EditTest, ::testing::Values(
	EditCase{ "renameBoundaryCondition", [](VALLORN::Project & p) {
		VALLORN::BoundaryCond bc = p.conditions.boundaryConditions[0];
		// With exactly one reference before, the 1 counted under the new name shows that it moved
		// along. A failing ASSERT leaves just this lambda; nothing is pushed then, and the test
		// stops at its step count.
		ASSERT_EQ(interfaceRefs(p, bc.m_name), 1);
		bc.m_name = "Renamed";
		VlrUndoModifyBoundaryCond::createAndPush(0, bc);
	}, { 8, 1 }, { 8, 1 }, [](const VALLORN::Project & p) { EXPECT_EQ(interfaceRefs(p, "Renamed"), 1); } },
	EditCase{ "renameClimateCondition", [](VALLORN::Project & p) {
		VALLORN::ClimateCond cc = p.conditions.climateConditions[indexOf(p.conditions.climateConditions, "Outdoor temperature")];
		ASSERT_GE(climateRefs(p, cc.m_name), 1);
		cc.m_name = "Renamed";
		// The second look-up still finds the old name, because cc is a copy and the project is
		// unchanged until the push.
		VlrUndoModifyClimateCond::createAndPush(int(indexOf(p.conditions.climateConditions, "Outdoor temperature")), cc);
	}, { 8, 0 }, { 8, 0 }, [](const VALLORN::Project & p) {
		EXPECT_GE(climateRefs(p, "Renamed"), 1);
		// Several slots may use the climate, so the new name needs at least one hit, while the old
		// one must be gone completely.
		EXPECT_EQ(climateRefs(p, "Outdoor temperature"), 0);
	} },
	EditCase{ "renameMaterial", [](VALLORN::Project & p) {
		VALLORN::MaterialReference m = p.materials.m_materialReferences[0];
		ASSERT_GE(assignmentRefs(p, VALLORN::Assignment::AT_Material, m.m_name), 1);
		m.m_name = "Renamed";
		VlrUndoModifyMaterial::createAndPush(0, m);
	}, { 2, 0 }, { 2, 0 }, [](const VALLORN::Project & p) {
		EXPECT_GE(assignmentRefs(p, VALLORN::Assignment::AT_Material, "Renamed"), 1);
	} },
	EditCase{ "renameInterface", [](VALLORN::Project & p) {
		VALLORN::Interface i = p.conditions.interfaces[0];
		i.m_name = "Renamed";
		VlrUndoModifyInterface::createAndPush(0, i);
	}, { 5, 1 }, { 5, 1 }, [](const VALLORN::Project & p) {
		EXPECT_GE(assignmentRefs(p, VALLORN::Assignment::AT_Interface, "Renamed"), 1);
	} },
	EditCase{ "renameOutputGrid", [](VALLORN::Project & p) {
		VALLORN::OutputGrid g = p.outputs.grids[0];
		// Kept for the loop below, which runs after the first push only; the state after redo is
		// covered by the text comparison.
		const std::string old = g.m_name;
		g.m_name = "Renamed";
		VlrUndoModifyOutputGrid::createAndPush(0, g);
		for (const VALLORN::OutputFile & f : p.outputs.files)
			EXPECT_NE(f.m_gridName, old);
	}, { 8, 3 }, { 8, 3 }, nullptr },
	EditCase{ "outputKeepingItsName", [](VALLORN::Project & p) {
		VALLORN::OutputFile o = p.outputs.files[0];
		// The name stays, so it must not be refused as already used by the item itself. The
		// quantity of the second file has to differ from that of the first, or the edit would
		// leave the text unchanged.
		o.m_quantity = p.outputs.files[1].m_quantity;
		VlrUndoModifyOutput::createAndPush(0, o);
	}, { 5, 5 }, { 5, 5 }, nullptr }
), editName);

// Material, output and interface go without a question here, the first two assignment users
// included, whereas a used climate condition, boundary condition or output grid asks and is
// answered Yes. In both groups the references must vanish with the item. The checks spell out the
// names, since the removed item can no longer be asked for it; they have to match the item that
// the index picks in the example.
INSTANTIATE_TEST_SUITE_P(Remove, EditTest, ::testing::Values(
	EditCase{ "material", [](VALLORN::Project &) { VlrUndoRemoveMaterial::createUndoAction(0); }, { 3, 0 }, { 3, 0 },
			  [](const VALLORN::Project & p) { EXPECT_EQ(assignmentRefs(p, VALLORN::Assignment::AT_Material, "MineralWool"), 0); } },
	EditCase{ "outputDefinition", [](VALLORN::Project &) { VlrUndoRemoveDefinition::createRemoveDefinitionAction(5, 0); },
			  { 6, 5 }, { 4, 5 }, nullptr },
	EditCase{ "interface", [](VALLORN::Project &) { VlrUndoRemoveInterface::createRemoveDefinitionAction(0); }, { 6, 1 }, { 4, 1 },
			  [](const VALLORN::Project & p) { EXPECT_EQ(assignmentRefs(p, VALLORN::Assignment::AT_Interface, "Outside"), 0); } },
	EditCase{ "usedClimateConditionAnsweredYes", [](VALLORN::Project & p) {
		VlrUndoRemoveClimateCond::createUndoAction(int(indexOf(p.conditions.climateConditions, "Outdoor temperature")));
	}, { 9, 0 }, { 9, 0 }, [](const VALLORN::Project & p) { EXPECT_EQ(climateRefs(p, "Outdoor temperature"), 0); },
	QMessageBox::Yes },
	EditCase{ "usedBoundaryConditionAnsweredYes", [](VALLORN::Project &) { VlrUndoRemoveBoundaryCond::createUndoAction(0); },
			  { 9, 1 }, { 9, 1 }, [](const VALLORN::Project & p) { EXPECT_EQ(interfaceRefs(p, "Outside heat conduction"), 0); },
			  QMessageBox::Yes },
	EditCase{ "usedOutputGridAnsweredYes", [](VALLORN::Project &) { VlrUndoRemoveOutputGrid::createUndoAction(0); },
			  { 9, 3 }, { 9, 3 }, [](const VALLORN::Project & p) {
				  for (const VALLORN::OutputFile & f : p.outputs.files)
					  EXPECT_NE(f.m_gridName, "hourly");
			  }, QMessageBox::Yes }
), editName);

// These commands take new values for a whole section or a group of settings. Most cases change a
// copy and hand it over, so the project itself stays as it was until the push.
INSTANTIATE_TEST_SUITE_P(Section, EditTest, ::testing::Values(
	EditCase{ "assignments", [](VALLORN::Project & p) {
		std::vector<VALLORN::Assignment> a = p.assignments.m_assignments;
		a.pop_back();
		(new VlrUndoAssignments("Assign", a))->push();
	}, { 0, 0 }, { 0, 0 }, nullptr },
	EditCase{ "grid", [](VALLORN::Project & p) {
		VALLORN::Discretization d = p.discretization;
		// Only the copy of the grid is doubled in its first column; the assignments are passed on
		// unchanged.
		d.m_xSteps.m_values[0] *= 2;
		(new VlrUndoModifyGrid("Grid", d, p.assignments.m_assignments))->push();
	}, { 11, 0 }, { 11, 0 }, nullptr },
	EditCase{ "cellDimension", [](VALLORN::Project & p) {
		(new VlrUndoCellDimension("Cell", p.discretization.m_xSteps.m_values[2] * 3, p.discretization.m_ySteps.m_values[0] * 2,
								  { 2u, 0u }, p.assignments.m_assignments))->push();
	}, { 10, 2000 }, { 10, 2000 }, nullptr },
	EditCase{ "solverSettings", [](VALLORN::Project & p) {
		VALLORN::SolverSettings s = p.init.solverSettings;
		s.m_para[VALLORN::SolverSettings::P_MaxTimeStep].set("MaxTimeStep", 7, "min");
		(new VlrUndoSolverSettings("Solver", s))->push();
	}, { 12, 0 }, { 12, 0 }, nullptr },
	EditCase{ "outputs", [](VALLORN::Project & p) {
		(new VlrUndoOutputs("Outputs", p.outputs.binaryFormat, p.outputs.timeUnit, p.outputs.para[VALLORN::Outputs::P_MaximumHygricRH],
							7))->push();
	}, { 14, 0 }, { 14, 0 }, [](const VALLORN::Project & p) {
		EXPECT_EQ(p.outputs.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value, 7);
	} },
	EditCase{ "init", [](VALLORN::Project & p) {
		VALLORN::Init i = p.init;
		i.climateDataFilePath = KOR::Path("/elsewhere/x.epw");
		VlrUndoInit::createAndPush("Init", i);
	}, { 13, 0 }, { 13, 0 }, nullptr },
	EditCase{ "wholeProject", [](VALLORN::Project & p) {
		VALLORN::Project q = p;
		// Works on a full copy of the project, and the signal is MT_ALL because any section may
		// differ after such an exchange.
		q.conditions.interfaces.pop_back();
		(new VlrUndoProject("Removed unused definitions", q))->push();
	}, { MT_ALL, 0 }, { MT_ALL, 0 }, nullptr },
	EditCase{ "description", [](VALLORN::Project &) { (new VlrUndoProjectDescription("  Wand mit Dämmung  \n"))->push(); },
			  { 13, 0 }, { 13, 0 }, [](const VALLORN::Project & p) {
				  // The blanks and the line break around the text are gone, those between the
				  // words stay. The umlaut is written as its two UTF-8 bytes, the encoding of the
				  // stored string.
				  EXPECT_EQ(p.projectInfo[VALLORN::Project::PI_Comment], "Wand mit D\xc3\xa4mmung");
			  } },
	EditCase{ "information", [](VALLORN::Project & p) {
		VALLORN::Project q = p;
		// The three values try the trimming at both ends. Leading blanks and tabs go but a leading
		// line break stays, trailing blanks and the carriage return go, and the double blank
		// inside "New  name" is kept. A value of nothing but blanks and tabs ends up empty.
		q.projectInfo[VALLORN::Project::PI_ProjectName] = " \tNew  name\r";
		q.projectInfo[VALLORN::Project::PI_Location] = "\nBerlin ";
		q.projectInfo[VALLORN::Project::PI_UserName] = " \t ";
		(new VlrUndoProjectInformation(q))->push();
	}, { 13, 0 }, { 13, 0 }, [](const VALLORN::Project & p) {
		EXPECT_EQ(p.projectInfo[VALLORN::Project::PI_ProjectName], "New  name");
		EXPECT_EQ(p.projectInfo[VALLORN::Project::PI_Location], "\nBerlin");
		EXPECT_EQ(p.projectInfo[VALLORN::Project::PI_UserName], "");
	} },
	EditCase{ "assessments", [](VALLORN::Project & p) {
		VALLORN::Project q = p;
		// The type must not be set in the example already, or the insert would change nothing and
		// the test would fail on equal texts.
		q.assessment.m_assessmentTypes.insert(VALLORN::Assessment::AssessmentType(2));
		(new VlrUndoAssessmentSettings(q))->push();
	}, { 13, 0 }, { 13, 0 }, nullptr },
	EditCase{ "albedoOnly", [](VALLORN::Project & p) {
		// Location, climate file and time zone are passed with their present values, so the albedo
		// alone differs; this command signals 15, not the 13 of the case "init".
		const VALLORN::Init & i = p.init;
		KOR::Parameter albedo;
		albedo.set("Albedo", 0.35, "---");
		(new VlrUndoLocationParameter(i.climateDataFilePath, i.flags[VALLORN::Init::F_UseCustomLocation], i.para[VALLORN::Init::P_Latitude],
									  i.para[VALLORN::Init::P_Longitude], i.intPara[VALLORN::Init::IP_TimeZone], albedo))->push();
	}, { 15, 0 }, { 15, 0 }, [](const VALLORN::Project & p) {
		EXPECT_DOUBLE_EQ(p.init.para[VALLORN::Init::P_Albedo].m_value, 0.35);
	} }
), editName);


namespace {

// An edit that must be refused with a KOR::Exception before anything is pushed or changed.
struct RefusedCase {
	const char *			name;
	std::function<void(VALLORN::Project & p)>	edit;
	// Compared in full with the last entry of the exception's message stack.
	const char *			message;
};

std::string refusedName(const ::testing::TestParamInfo<RefusedCase> & info) { return info.param.name; }

class RefusedTest : public UndoFixture, public ::testing::WithParamInterface<RefusedCase> {};

} // namespace


// Runs the edit and expects the exception, then the same step count and the same project text as
// before, so that a command that fails halfway is noticed as well.
TEST_P(RefusedTest, throwsItsTextAndPushesNothing) {
	const std::string before = projectText();
	const int steps = undoCount();
	try {
		GetParam().edit(project());
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		// Must stop the test on an empty stack, since back() below needs an entry.
		ASSERT_FALSE(ex.messageStack().empty());
		EXPECT_EQ(ex.messageStack().back().m_what, GetParam().message);
	}
	EXPECT_EQ(undoCount(), steps);
	EXPECT_EQ(projectText(), before);
}

// The numbers in the texts depend on the loaded example, which has two interfaces and no schedule,
// so interface index 2 and schedule index 0 are the first ones out of range. Index -1 tries the
// lower bound. Another example needs other numbers.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedTest, ::testing::Values(
	RefusedCase{ "outputIndexAtSize", [](VALLORN::Project & p) {
		// The size is the first index past the end: with 13 output files 0 to 12 are valid and 13
		// is refused.
		VlrUndoRemoveDefinition::createRemoveDefinitionAction(5, int(p.outputs.files.size()));
	}, "Output file index 13 out of range." },
	RefusedCase{ "materialIndex", [](VALLORN::Project &) { VlrUndoRemoveMaterial::createUndoAction(7); },
				 "Material index 7 out of range." },
	RefusedCase{ "climateIndex", [](VALLORN::Project &) { VlrUndoRemoveClimateCond::createUndoAction(-1); },
				 "Condition index -1 out of range." },
	RefusedCase{ "scheduleIndex", [](VALLORN::Project &) { VlrUndoRemoveSchedule::createUndoAction(0); },
				 "Definition index 0 out of range." },
	RefusedCase{ "interfaceIndex", [](VALLORN::Project &) { VlrUndoRemoveInterface::createRemoveDefinitionAction(2); },
				 "Interface index 2 out of range." },
	RefusedCase{ "renameOntoAnotherBoundaryCondition", [](VALLORN::Project & p) {
		VALLORN::BoundaryCond bc = p.conditions.boundaryConditions[0];
		// Takes the name of the neighbour. References go by name, so two definitions of one name
		// could not be told apart; the command has to refuse this before it pushes.
		bc.m_name = p.conditions.boundaryConditions[1].m_name;
		VlrUndoModifyBoundaryCond::createAndPush(0, bc);
	}, "Name 'Outside vapour diffusion' is already used." },
	RefusedCase{ "renameOntoAnotherInterface", [](VALLORN::Project & p) {
		VALLORN::Interface i = p.conditions.interfaces[0];
		i.m_name = p.conditions.interfaces[1].m_name;
		VlrUndoModifyInterface::createAndPush(0, i);
	}, "Name 'Inside' is already used." },
	RefusedCase{ "modifyScheduleIndex", [](VALLORN::Project &) { VlrUndoModifySchedule::createAndPush(0, VALLORN::Schedule()); },
				 "Index 0 out of range." }
), refusedName);


TEST_F(UndoFixture, usageQuestionListsEveryUserOnceAndNoChangesNothing) {
	// one more boundary condition and a field condition use the outdoor temperature
	VALLORN::Project & p = project();
	VALLORN::BoundaryCond bc = p.conditions.boundaryConditions[0];
	bc.m_name = "Second user";
	// Empties the copied slots first, then the same climate goes into two of them: the condition
	// has two references but may be listed once.
	for (std::string & r : bc.m_ccReferences)
		r.clear();
	bc.m_ccReferences[0] = "Outdoor temperature";
	bc.m_ccReferences[1] = "Outdoor temperature";
	// Changes the project past the undo stack, so the text and the step count to compare with are
	// taken further down, after this set-up.
	p.conditions.boundaryConditions.push_back(bc);
	// A set, because it drops the second mention of a condition and hands out the names in sorted
	// order for the comparison below.
	std::set<std::string> expected;
	for (const VALLORN::BoundaryCond & b : p.conditions.boundaryConditions)
		for (const std::string & r : b.m_ccReferences)
			if (r == "Outdoor temperature")
				expected.insert(b.m_name);
	ASSERT_GE(expected.size(), 2u);
	const std::string before = projectText();
	const int steps = undoCount();
	const int index = int(indexOf(p.conditions.climateConditions, "Outdoor temperature"));
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { VlrUndoRemoveClimateCond::createUndoAction(index); },
															  QMessageBox::No);
	const QString prefix = "The definition is still being used by the following conditions: ";
	ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
	// Cuts the box text down to the names: mid() drops the opening sentence, section() keeps what
	// stands before the closing question. The split at ", " relies on names without that sequence.
	const QString list = text.mid(prefix.size()).section(". Should it be deleted anyway?", 0, 0);
	QStringList names = list.split(", ");
	// The order in the box is left open; sorting makes the lists comparable, and a name listed
	// twice still makes them differ.
	names.sort();
	QStringList wanted;
	for (const std::string & n : expected)
		wanted.append(QString::fromStdString(n));
	EXPECT_EQ(names, wanted);
	EXPECT_EQ(undoCount(), steps);
	EXPECT_EQ(projectText(), before);
}


// Two equal descriptions must not be merged into one step. After both undos the project is back at
// its saved content, and isModified() is still expected to be true.
TEST_F(UndoFixture, identicalEditsAreSeparateStepsAndUndoingToTheSavedStateStaysModified) {
	ASSERT_TRUE(handler().saveProject(nullptr, handler().projectFile(), false));
	const int steps = undoCount();
	(new VlrUndoProjectDescription("same"))->push();
	(new VlrUndoProjectDescription("same"))->push();
	EXPECT_EQ(undoCount(), steps + 2);
	undo();
	undo();
	EXPECT_TRUE(handler().isModified());
}


TEST_F(UndoFixture, renamingAScheduleReachesBoundaryAndFieldConditionsOnly) {
	VALLORN::Project & p = project();
	VALLORN::Schedule s;
	s.m_name = "Winter";
	(new VlrUndoAddListItem("Add schedule", s))->push();
	// Schedule and grid name are set directly to the same word. The rename must follow the first,
	// and leave the second alone because a grid name does not refer to a schedule.
	p.conditions.boundaryConditions[0].m_scheduleName = "Winter";
	p.outputs.files[0].m_gridName = "Winter";
	VALLORN::Schedule renamed = p.conditions.schedules[0];
	renamed.m_name = "Summer";
	VlrUndoModifySchedule::createAndPush(0, renamed);
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_scheduleName, "Summer");
	EXPECT_EQ(p.outputs.files[0].m_gridName, "Winter");
	undo();
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_scheduleName, "Winter");
	// a schedule nobody uses goes without a question
	p.conditions.boundaryConditions[0].m_scheduleName.clear();
	// With the last reference cleared the removal has to run through at once; Yes is merely the
	// answer for a box that should not appear.
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
		[&]() { VlrUndoRemoveSchedule::createUndoAction(0); }, QMessageBox::Yes, nullptr, 300);
	EXPECT_FALSE(seen.appeared);
	EXPECT_TRUE(p.conditions.schedules.empty());
}


TEST_F(UndoFixture, aStandardInterfaceTakesTheReferencesToItsGeneratedClimateAlong) {
	VALLORN::Project & p = project();
	// A reference into the project: the two lines below turn the example's second interface into a
	// standard one directly, without an undo step.
	VALLORN::Interface & inside = p.conditions.interfaces[1];
	inside.m_type = VALLORN::Interface::IT_EngineeringIndoor;
	inside.m_climateTypeIndoor = VALLORN::Interface::CTI_IndoorDIN4108_2014;
	const std::map<int, std::string> before = VlrUndoReferences::generatedNames(inside);
	// Ensures that at(0) finds an entry; the next line rules out an empty name, with which a
	// followed reference could not be told from an empty slot.
	ASSERT_EQ(before.count(0), 1u);
	ASSERT_FALSE(before.at(0).empty());
	p.conditions.boundaryConditions[0].m_ccReferences[0] = before.at(0);
	// The neighbouring slot does not hold the generated name and serves as control: it must
	// survive the rename unchanged.
	const std::string untouched = p.conditions.boundaryConditions[0].m_ccReferences[1];

	// a used standard interface asks before it goes; No keeps it
	const int steps = undoCount();
	const QString question = VallornGuiTest::answerNextMessageBox(
		[&]() { VlrUndoRemoveInterface::createRemoveDefinitionAction(1); }, QMessageBox::No);
	EXPECT_TRUE(question.contains(QString::fromStdString(p.conditions.boundaryConditions[0].m_name))) << question.toStdString();
	EXPECT_EQ(undoCount(), steps);
	EXPECT_EQ(p.conditions.interfaces.size(), 2u);

	VALLORN::Interface renamed = p.conditions.interfaces[1];
	renamed.m_name = "Living room";
	const std::map<int, std::string> after = VlrUndoReferences::generatedNames(renamed);
	// The generated name has to depend on the interface's name; if both were equal, the comparison
	// after the push would prove nothing.
	ASSERT_NE(after.at(0), before.at(0));
	VlrUndoModifyInterface::createAndPush(1, renamed);
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_ccReferences[0], after.at(0));
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_ccReferences[1], untouched);
	undo();
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_ccReferences[0], before.at(0));

	// to a detailed definition: no generated names any more, nothing renamed
	VALLORN::Interface detailed = p.conditions.interfaces[1];
	// A detailed interface generates no climate, so there is no new name to move the reference to;
	// it keeps the old one instead of being cleared or renamed.
	detailed.m_type = VALLORN::Interface::IT_Detailed;
	detailed.m_climateTypeIndoor = VALLORN::Interface::NUM_CTI;
	VlrUndoModifyInterface::createAndPush(1, detailed);
	EXPECT_EQ(p.conditions.boundaryConditions[0].m_ccReferences[0], before.at(0));
}


// Pins down what happens when a name occurs twice on both sides: both conditions of that name go,
// but the interface loses one of its two references. Undo must restore both counts.
TEST_F(UndoFixture, removingABoundaryConditionTakesOnlyTheFirstReferenceAndAllOfItsName) {
	VALLORN::Project & p = project();
	const std::string name = p.conditions.boundaryConditions[0].m_name;
	p.conditions.interfaces[0].m_bcReferences.push_back(name);
	VALLORN::BoundaryCond twin = p.conditions.boundaryConditions[0];
	p.conditions.boundaryConditions.push_back(twin);
	// Includes the twin. If the example has n boundary conditions, count is n + 1 and n - 1 remain
	// after the removal, although a single index was given.
	const std::size_t count = p.conditions.boundaryConditions.size();
	VallornGuiTest::answerNextMessageBox([&]() { VlrUndoRemoveBoundaryCond::createUndoAction(int(count) - 1); }, QMessageBox::Yes);
	EXPECT_EQ(p.conditions.boundaryConditions.size(), count - 2);
	EXPECT_EQ(interfaceRefs(p, name), 1) << "the second reference of the interface stays";
	// The entry added above is still at the end, so the reference that went was the earlier one.
	EXPECT_EQ(p.conditions.interfaces[0].m_bcReferences.back(), name);
	undo();
	EXPECT_EQ(p.conditions.boundaryConditions.size(), count);
	EXPECT_EQ(interfaceRefs(p, name), 2);
}
