/*	The rules of the project check that read nothing but the project: solver parameters,
	grid and assignments, interfaces and pipes, output names and grids, schedules, climate
	references and field conditions, each on small projects built in code.
*/
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <VALLORN_EditorChecks.h>

#include "VlrProjectCheckTestSupport.h"

namespace {

typedef VALLORN::Assignment A;
typedef VALLORN::SolverSettings SS;
typedef VALLORN::Interface I;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::FieldCond FC;

// NaN compares false with every number, so a range check written only as "value < 0" lets it
// through. The tests below feed NaN and infinity as separate cases to hold the checks to finite
// values as well as to their limits.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

} // namespace


// *** Findings and builders ***

TEST(ProjectCheckFinding, severityTextAndWorstSeverity) {
	// The texts hang on the numeric severities, 3 and 2. Any other number, also one outside the
	// range such as 4 or -1, falls back to "Warning" instead of an empty text.
	EXPECT_EQ(severityText(3), "Error");
	EXPECT_EQ(severityText(2), "Potential error");
	for (int s : { 0, 1, 4, -1 })
		EXPECT_EQ(severityText(s), "Warning") << s;
	VlrProjectCheckFindings f;
	// 0 stands for "no findings" and lies below the severities, so a caller can tell an empty list
	// from one that holds warnings only.
	EXPECT_EQ(worstSeverity(f), 0);
	addFinding(f, PCC_Outputs, "a", -1, PCS_Warning, "X.Y", "m", "c", "r");
	addFinding(f, PCC_Outputs, "b", -1, PCS_PotentialError, "X.Y", "m", "c", "r");
	// The worse finding was added last. The result is the maximum over the list, 2 for the
	// potential error, and not the severity of the first entry.
	EXPECT_EQ(worstSeverity(f), 2);
	// consequence first, then recommendation
	ASSERT_EQ(f[0].messages[0].details.size(), 2u);
	EXPECT_EQ(f[0].messages[0].details[0].kind, PCD_PossibleConsequence);
	EXPECT_EQ(f[0].messages[0].details[1].kind, PCD_Recommendation);
}


// A finding keeps the severity it was created with unless a message of severity Error joins it. A
// potential error added to a warning therefore leaves the warning as it is, although the message
// itself is still stored.
TEST(ProjectCheckFinding, addFindingMessageRaisesOnlyToError) {
	VlrProjectCheckFinding f;
	f.severity = PCS_Warning;
	addFindingMessage(f, PCS_PotentialError, "A.B", "x", "d", PCD_Condition);
	EXPECT_EQ(f.severity, PCS_Warning);
	addFindingMessage(f, PCS_Error, "A.C", "y", "d", PCD_Condition);
	EXPECT_EQ(f.severity, PCS_Error);
	ASSERT_EQ(f.messages.size(), 2u);
	// The single text "d" gives exactly one detail, of the kind passed with it, unlike addFinding
	// above, which makes two details from its two texts.
	EXPECT_EQ(f.messages[1].details.size(), 1u);
}


// Only the boundary condition category has a code of its own here. The others tried, even the
// unrelated output category, end in the field condition code, so a new kind of object that refers
// to schedules needs its own branch to get its own code.
TEST(ProjectCheckFinding, scheduleMissingCodeFollowsTheCategory) {
	VlrProjectCheckFindings f;
	addScheduleMissing(f, PCC_BoundaryConditions, "bc", "S", "Boundary condition");
	addScheduleMissing(f, PCC_FieldConditions, "fc", "S", "Field condition");
	addScheduleMissing(f, PCC_Outputs, "o", "S", "Other");
	EXPECT_EQ(codes(f), QStringList({ "BoundaryCondition.ScheduleMissing", "FieldCondition.ScheduleMissing",
									  "FieldCondition.ScheduleMissing" }));
	EXPECT_EQ(f[0].messages[0].text, "Boundary condition 'bc' references the missing schedule 'S'.");
}


// *** Solver parameters ***

struct SolverCase {
	// Also becomes the suffix of the generated test name, so it must be unique within the suite
	// and made of letters, digits and underscores. That is why 2.5 is spelled "2p5" below.
	const char *					name;
	// Applied to the solver settings of a fresh project, so each case states only how it departs
	// from the defaults.
	std::function<void(SS &)>		change;
	// The codes in the order in which the check reports them; the comparison is of whole lists, so
	// a missing, additional or reordered finding fails the case.
	QStringList						expected;
};

class SolverParameters : public ::testing::TestWithParam<SolverCase> {};

// Runs one case: change the default settings, check them, and compare the codes. The loop then
// holds for each finding that solver problems are errors under one common object name, whichever
// parameter is wrong.
TEST_P(SolverParameters, givesTheExpectedFindings) {
	VALLORN::Project p;
	GetParam().change(p.init.solverSettings);
	const VlrProjectCheckFindings f = checkSolverParameters(p);
	EXPECT_EQ(codes(f), GetParam().expected);
	for (const VlrProjectCheckFinding & x : f) {
		EXPECT_EQ(x.objectName, "Solver parameters");
		EXPECT_EQ(x.category, PCC_Solver);
		EXPECT_EQ(x.severity, PCS_Error);
	}
}

// The cases come in pairs around the limits. Zero is valid for the initial step but not for the
// maximum step or the relative tolerance. An unset initial step is an error, whereas an unset
// Krylov dimension means automatic and only an explicit 0 is refused. The maximum order and the
// preconditioner are judged together with the chosen integrator and linear solver: order 7 passes
// with implicit Euler and fails with CVODE.
INSTANTIATE_TEST_SUITE_P(Cases, SolverParameters, ::testing::Values(
	SolverCase{ "defaults", [](SS &) {}, {} },
	SolverCase{ "initialStepZeroIsValid", [](SS & s) { s.m_para[SS::P_InitialTimeStep].m_value = 0; }, {} },
	SolverCase{ "maxStepAndRelTolZero", [](SS & s) { s.m_para[SS::P_MaxTimeStep].m_value = 0; s.m_para[SS::P_RelTol].m_value = 0; },
				{ "SolverParameter.MaximumTimeStepInvalid", "SolverParameter.RelativeToleranceInvalid" } },
	SolverCase{ "initialStepUnset", [](SS & s) { s.m_para[SS::P_InitialTimeStep].clear(); },
				{ "SolverParameter.InitialTimeStepInvalid" } },
	SolverCase{ "unsetKrylovDimensionIsAuto", [](SS & s) { s.m_para[SS::P_MaxKrylovDim].clear(); }, {} },
	SolverCase{ "krylovDimensionZero", [](SS & s) { s.m_para[SS::P_MaxKrylovDim].m_value = 0; },
				{ "SolverParameter.MaxKrylovDimensionInvalid" } },
	SolverCase{ "unsetCoefficientsAreAuto", [](SS & s) {
					// Cleared coefficients are accepted as automatic. The next case gives the same
					// two coefficients non-finite values and expects errors, so the check has to
					// tell "not set" from "set to something unusable".
					s.m_para[SS::P_NonlinSolverConvCoeff].clear(); s.m_para[SS::P_IterativeSolverConvCoeff].clear(); }, {} },
	SolverCase{ "nonFiniteCoefficients", [](SS & s) {
					setPara(s.m_para[SS::P_NonlinSolverConvCoeff], "SolverSettings::para_t", SS::P_NonlinSolverConvCoeff, NaN, "---");
					s.m_para[SS::P_IterativeSolverConvCoeff].m_value = INF; },
				{ "SolverParameter.NonLinearConvergenceCoefficientInvalid", "SolverParameter.IterativeConvergenceCoefficientInvalid" } },
	SolverCase{ "maxOrder7WithImplicitEuler", [](SS & s) { s.m_para[SS::P_MaxOrder].m_value = 7; s.m_integrator = SS::I_ImplicitEuler; }, {} },
	SolverCase{ "maxOrder7WithCVODE", [](SS & s) { s.m_para[SS::P_MaxOrder].m_value = 7; s.m_integrator = SS::I_CVODE; },
				{ "SolverParameter.MaximumOrderInvalid" } },
	SolverCase{ "maxOrder2p5WithAuto", [](SS & s) { s.m_para[SS::P_MaxOrder].m_value = 2.5; }, {} },
	SolverCase{ "twoNegativeTolerances", [](SS & s) {
					// Two bad tolerances give two findings with the same code. They are not
					// merged, since each message names its own keyword, as the test after this
					// suite shows.
					s.m_para[SS::P_AbsTolAir].m_value = -1; s.m_para[SS::P_AbsTolEnergy].m_value = -1; },
				{ "SolverParameter.AbsoluteToleranceInvalid", "SolverParameter.AbsoluteToleranceInvalid" } },
	SolverCase{ "unknownSelections", [](SS & s) {
					// the first values past the choices (values beyond the range of an enumeration are undefined)
					s.m_integrator = SS::NUM_I; s.m_lesSolver = SS::NUM_LES; s.m_preconditioner = SS::NUM_PC; },
				{ "SolverParameter.IntegratorInvalid", "SolverParameter.LinearSolverInvalid", "SolverParameter.PreconditionerInvalid" } },
	SolverCase{ "kluWithBTridiag", [](SS & s) { s.m_lesSolver = SS::LES_KLU; s.m_preconditioner = SS::PC_BTridiag; }, {} },
	SolverCase{ "gmresWithBTridiag", [](SS & s) { s.m_lesSolver = SS::LES_GMRES; s.m_preconditioner = SS::PC_BTridiag; },
				{ "SolverParameter.PreconditionerUnsupported" } }
), [](const ::testing::TestParamInfo<SolverCase> & i) { return std::string(i.param.name); });


// The salt tolerance is spoilt first and the moisture tolerance second, yet moisture is reported
// first: the order comes from the keywords and not from the order of editing. A negative value and
// a NaN share one message text.
TEST(ProjectCheckSolver, absoluteToleranceMessagesNameTheirKeywordInKeywordOrder) {
	VALLORN::Project p;
	p.init.solverSettings.m_para[SS::P_AbsTolSalt].m_value = -1;
	p.init.solverSettings.m_para[SS::P_AbsTolMoisture].m_value = NaN;
	const VlrProjectCheckFindings f = checkSolverParameters(p);
	ASSERT_EQ(f.size(), 2u);
	EXPECT_EQ(f[0].messages[0].text, "Absolute tolerance 'AbsTolMoisture' must not be negative or non-finite.");
	EXPECT_EQ(f[1].messages[0].text, "Absolute tolerance 'AbsTolSalt' must not be negative or non-finite.");
}


// *** Grid and assignments ***

TEST(ProjectCheckGrid, assignmentRanges) {
	// Three columns and one row, so the valid x indices are 0 to 2 and the only valid y index is
	// 0.
	VALLORN::Project p = gridProject({ 0.1, 0.1, 0.1 }, { 1 });
	auto & list = p.assignments.m_assignments;
	list.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 2, 0, 2, 0));		// x1 = x2 = nx - 1: valid
	list.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 3, 0));		// x2 = nx
	A unset = assignment(A::AT_Output, "T", A::AL_Element, 0, 0, 1, 0);
	// One unset bound is enough to make the whole range invalid, even though the other indices lie
	// inside the grid.
	unset.m_range.m_front = VALLORN::Range::UNSET;
	unset.m_name = "named";
	list.push_back(unset);
	list.push_back(assignment(A::AT_Interface, "I", A::AL_Left, 2, 0, 1, 0));			// reversed
	list.push_back(assignment(A::AT_Interface, "I", A::AL_Coordinate, 9, 9, 9, 9));		// coordinates: never
	const VlrProjectCheckFindings f = checkAssignmentRanges(p);
	ASSERT_EQ(f.size(), 3u);
	// assignmentIndex is the zero-based position in the project's assignment list, not a count of
	// the findings. The valid entry 0 is skipped, so the first finding points to 1.
	EXPECT_EQ(f[0].assignmentIndex, 1);
	EXPECT_EQ(f[0].messages[0].text, "Assignment 'Brick' has an invalid range '[0, 0, 0] - [3, 0, 0]'.");
	// The assignment's own name takes precedence over the name of the output it refers to, "T".
	// The other entries have no name set here, and their messages show the reference instead.
	EXPECT_EQ(f[1].objectName, "named");
	EXPECT_EQ(f[2].assignmentIndex, 3);
	// The location is appended to the range for a side such as Left, while the element assignment
	// above shows the bare range.
	EXPECT_EQ(f[2].messages[0].text, "Assignment 'I' has an invalid range '[2, 0, 0] - [1, 0, 0] : Left'.");
	for (const auto & x : f) {
		EXPECT_EQ(x.severity, PCS_Warning);
		EXPECT_EQ(x.category, PCC_Assignments);
	}
}


struct DiscCase {
	const char *								name;
	// Receives the grid of three columns and one row with no assignments in it, so a case that
	// wants cells to count must assign a material itself.
	std::function<void(VALLORN::Project &)>		make;
	QStringList									expected;
};

class Discretization : public ::testing::TestWithParam<DiscCase> {};

// Since the base project has no assignments, a case that only spoils the geometry would also be
// without elements. That the negative width gives just one code shows that the check stops at
// invalid geometry and does not go on to count cells.
TEST_P(Discretization, givesTheExpectedFindings) {
	VALLORN::Project p = gridProject({ 0.1, 0.1, 0.1 }, { 1 });
	GetParam().make(p);
	const VlrProjectCheckFindings f = checkDiscretization(p);
	EXPECT_EQ(codes(f), GetParam().expected);
	for (const auto & x : f)
		EXPECT_EQ(x.objectName, "Discretization");
}

INSTANTIATE_TEST_SUITE_P(Cases, Discretization, ::testing::Values(
	DiscCase{ "threeMaterialCells", [](VALLORN::Project & p) {
		// The plain valid case: all three columns hold a known material, so there is more than one
		// element and nothing to report.
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 2, 0)); }, {} },
	DiscCase{ "negativeWidth", [](VALLORN::Project & p) { p.discretization.m_xSteps.m_values[1] = -0.1; },
			  { "Discretization.InvalidGeometry" } },
	DiscCase{ "onlyVoid", [](VALLORN::Project & p) {
		// A void assignment marks cells as empty, so a grid that is fully covered by it still
		// counts zero elements.
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "VOID", A::AL_Element, 0, 0, 2, 0)); },
			  { "Discretization.NoElements" } },
	DiscCase{ "unknownMaterialMarksNoCell", [](VALLORN::Project & p) {
		// A name that matches no material reference of the project is treated like no assignment
		// at all. The result is the same as for the void case and no separate code is given here.
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Nothing", A::AL_Element, 0, 0, 2, 0)); },
			  { "Discretization.NoElements" } },
	DiscCase{ "oneCellAndAnInterfaceOnIt", [](VALLORN::Project & p) {
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 2, 0));
		// Later material assignments override earlier ones: brick on columns 0 to 2, then void on
		// 1 and 2, leaves only column 0 as an element.
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "VOID", A::AL_Element, 1, 0, 2, 0));
		// the side of column 0 looking right has no element beyond it on the left side of the grid
		p.assignments.m_assignments.push_back(assignment(A::AT_Interface, "Outside", A::AL_Right, 0, 0, 0, 0)); },
			  { "Discretization.SingleElement", "Discretization.InvalidSideGeometry" } },
	DiscCase{ "lastIndexClipped", [](VALLORN::Project & p) {
		// An end index beyond the grid is cut to the last column here, so 1 to 99 covers columns 1
		// and 2. Two elements remain, which is enough. Reporting the range itself is left to
		// checkAssignmentRanges.
		p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 1, 0, 99, 0)); }, {} }
), [](const ::testing::TestParamInfo<DiscCase> & i) { return std::string(i.param.name); });


// Both directions hold a non-finite width, but one finding is expected, not one per direction.
TEST(ProjectCheckGrid, nonFiniteWidthsReportTheFirstDirectionOnly) {
	VALLORN::Project p = gridProject({ 0.1, 0.1 }, { 1, 1 });
	p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 1, 1));
	p.discretization.m_xSteps.m_values[0] = INF;
	p.discretization.m_ySteps.m_values[1] = NaN;
	// the parameter check of the grid itself refuses non-finite widths first, or lets them pass
	const VlrProjectCheckFindings f = checkDiscretization(p);
	ASSERT_EQ(f.size(), 1u);
	EXPECT_EQ(f[0].messages[0].code, "Discretization.InvalidGeometry");
}


// With a single column no cell lies behind the left side in the x direction, so there is nothing
// to extrapolate from. The two rows keep the element count at two, which rules out the single
// element finding, and the two sides covered by the assignment still give one finding.
TEST(ProjectCheckGrid, oneColumnGridWithInterfaceHasNoOppositeElement) {
	VALLORN::Project p = gridProject({ 0.1 }, { 0.1, 0.1 });
	p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 0, 1));
	p.assignments.m_assignments.push_back(assignment(A::AT_Interface, "Left side", A::AL_Left, 0, 0, 0, 1));
	const VlrProjectCheckFindings f = checkDiscretization(p);
	EXPECT_EQ(codes(f), QStringList({ "Discretization.InvalidSideGeometry" }));
	EXPECT_EQ(f[0].messages[0].text,
			  "Interface or contact condition 'Left side' is assigned at a side without an opposite element for extrapolation.");
}


// Cells 0 to 2 are brick and cell 3 is void. An interface needs material on one side only, a
// contact condition on both. So the left side of cell 1 fails for an interface, while the right
// side of cell 0, the same side, passes for a contact condition.
TEST(ProjectCheckGrid, assignmentAreas) {
	VALLORN::Project p = gridProject({ 0.1, 0.1, 0.1, 0.1 }, { 1 });
	auto & list = p.assignments.m_assignments;
	list.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 2, 0));
	list.push_back(assignment(A::AT_Material, "VOID", A::AL_Element, 3, 0, 3, 0));
	list.push_back(assignment(A::AT_Interface, "Outside", A::AL_Left, 0, 0, 0, 0));		// valid: outer surface
	list.push_back(assignment(A::AT_Interface, "Between", A::AL_Left, 1, 0, 1, 0));		// interior side
	list.push_back(assignment(A::AT_Interface, "InVoid", A::AL_Right, 3, 0, 3, 0));		// void on both sides
	list.push_back(assignment(A::AT_ContactCondition, "Contact", A::AL_Right, 2, 0, 2, 0));	// next to the void cell
	list.push_back(assignment(A::AT_ContactCondition, "Inner", A::AL_Right, 0, 0, 0, 0));	// valid
	const VlrProjectCheckFindings f = checkAssignmentAreas(p);
	EXPECT_EQ(codes(f, true), QStringList({ "Interface.AssignmentInvalidArea@Between", "Interface.AssignmentInvalidArea@InVoid",
											"ContactCondition.AssignmentInvalidArea@Contact" }));
	EXPECT_EQ(f[0].assignmentIndex, 3);
	// The number in brackets counts the offending sides within the assignment; the range here
	// covers a single cell and hence one side.
	EXPECT_EQ(f[0].messages[0].text, "Interface 'Between' is assigned to an invalid area (1 interior or void side(s)).");
	EXPECT_EQ(f[2].messages[0].text, "Contact condition 'Contact' is assigned to an area adjacent to a void side (1 side(s)).");
	EXPECT_EQ(f[2].category, PCC_ContactConditions);
	EXPECT_EQ(f[2].severity, PCS_Warning);
}


TEST(ProjectCheckGrid, interfaceOnTheRotationAxis) {
	VALLORN::Project p = gridProject({ 0.1, 0.1 }, { 0.1 });
	// The single z step of 0 makes this a rotational grid whose left edge is the axis. In the test
	// above, the same assignment at the left side of column 0 is a valid outer surface.
	p.discretization.m_zSteps.m_values = { 0 };
	p.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 1, 0));
	p.assignments.m_assignments.push_back(assignment(A::AT_Interface, "Axis", A::AL_Left, 0, 0, 0, 0));
	const VlrProjectCheckFindings f = checkAssignmentAreas(p);
	// the outside neighbour does not exist: no void side besides
	EXPECT_EQ(codes(f), QStringList({ "Interface.AssignmentOnRotationAxis" }));
	EXPECT_EQ(f[0].severity, PCS_Error);
	EXPECT_EQ(f[0].assignmentIndex, 1);
}


// *** Interfaces and pipes ***

namespace {

// Builds an interface of the outdoor type with both angles set, in degrees. Tests that need a
// missing or non-finite angle change the parameter afterwards.
I outdoorInterface(const std::string & name, double orientationDeg, double inclinationDeg) {
	I itf;
	itf.m_name = name;
	itf.m_type = I::IT_EngineeringOutdoor;
	setPara(itf.m_para[I::P_Orientation], "Interface::para_t", I::P_Orientation, orientationDeg, "Deg");
	setPara(itf.m_para[I::P_Inclination], "Interface::para_t", I::P_Inclination, inclinationDeg, "Deg");
	return itf;
}

} // namespace


// The upper limits 360 and 180 are themselves valid, while 361 and NaN are not. A cleared angle
// gets a "Missing" code instead of "Invalid", and both angles are checked independently, so one
// interface can give two findings.
TEST(ProjectCheckInterfaces, orientationAndInclination) {
	VALLORN::Project p;
	auto & list = p.conditions.interfaces;
	list.push_back(outdoorInterface("bounds", 360, 180));
	list.push_back(outdoorInterface("out", 361, 0));
	list.back().m_para[I::P_Inclination].m_value = NaN;
	I missing = outdoorInterface("missing", 0, 0);
	missing.m_para[I::P_Orientation].clear();
	missing.m_para[I::P_Inclination].clear();
	list.push_back(missing);
	I indoor = outdoorInterface("indoor", -5, 500);
	// Angles matter only for outdoor interfaces: -5 and 500 would both be out of range, yet
	// nothing is expected for this one.
	indoor.m_type = I::IT_EngineeringIndoor;
	list.push_back(indoor);
	EXPECT_EQ(codes(checkInterfaceOrientation(p), true),
			  QStringList({ "Interface.OrientationInvalid@out", "Interface.InclinationInvalid@out",
							"Interface.OrientationMissing@missing", "Interface.InclinationMissing@missing" }));
}


namespace {

/*! Interfaces with one pipe-collector condition each, connected as the map says
	(empty target: no connection).
*/
VALLORN::Project pipeProject(const std::vector<std::pair<std::string, std::string>> & connections) {
	VALLORN::Project p;
	for (const auto & c : connections) {
		BC bc;
		bc.m_name = "pipe " + c.first;
		bc.m_type = BC::C_HeatConduction;
		bc.m_kind = BC::K_PipeCollectorModel;
		bc.m_otherInterfaceReference = c.second;
		p.conditions.boundaryConditions.push_back(bc);
		I itf;
		itf.m_name = c.first;
		itf.m_type = I::IT_Detailed;
		itf.m_bcReferences.push_back(bc.m_name);
		p.conditions.interfaces.push_back(itf);
	}
	return p;
}

} // namespace


struct PipeCase {
	const char *									name;
	std::vector<std::pair<std::string, std::string>>	connections;
	QStringList										expected;
};

class PipeConnections : public ::testing::TestWithParam<PipeCase> {};

TEST_P(PipeConnections, givesTheExpectedFindings) {
	EXPECT_EQ(codes(checkPipeConnections(pipeProject(GetParam().connections)), true), GetParam().expected);
}

// A target named n times gives n - 1 findings, all on the target: three pipes onto T give two. A
// self reference counts as one use, so S with S and X pointing at it is used twice. X, whose chain
// never ends, gets the loop finding, whereas S is reported as a self reference and not as a loop
// again. In a ring of two, both members are reported. A missing target is reported at the source.
INSTANTIATE_TEST_SUITE_P(Cases, PipeConnections, ::testing::Values(
	PipeCase{ "chain", { { "A", "B" }, { "B", "" } }, {} },
	PipeCase{ "selfAndChainIntoIt", { { "S", "S" }, { "X", "S" } },
			  { "PipeConnection.SelfReference@S", "PipeConnection.TargetUsedMultipleTimes@S", "PipeConnection.LoopDetected@X" } },
	PipeCase{ "twoConnectedToEachOther", { { "A", "B" }, { "B", "A" } },
			  { "PipeConnection.LoopDetected@A", "PipeConnection.LoopDetected@B" } },
	PipeCase{ "threeOntoOne", { { "A", "T" }, { "B", "T" }, { "C", "T" }, { "T", "" } },
			  { "PipeConnection.TargetUsedMultipleTimes@T", "PipeConnection.TargetUsedMultipleTimes@T" } },
	PipeCase{ "targetMissing", { { "A", "Nowhere" } }, { "PipeConnection.TargetMissing@A" } }
), [](const ::testing::TestParamInfo<PipeCase> & i) { return std::string(i.param.name); });


// Interface A refers to two collector conditions, the first without a target and the second
// leading to B. The one finding is for having several, and its message lists the conditions in the
// order of the references.
TEST(ProjectCheckInterfaces, onlyTheFirstCollectorGivesTheConnection) {
	VALLORN::Project p = pipeProject({ { "A", "" }, { "B", "" } });
	// Taken as a copy, so the original stays unconnected and adding to the list below cannot
	// affect the object being edited.
	BC second = p.conditions.boundaryConditions[0];
	second.m_name = "second pipe";
	second.m_otherInterfaceReference = "B";
	p.conditions.boundaryConditions.push_back(second);
	p.conditions.interfaces[0].m_bcReferences.push_back(second.m_name);
	const VlrProjectCheckFindings f = checkPipeConnections(p);
	EXPECT_EQ(codes(f, true), QStringList({ "PipeConnection.MultiplePipeCollectorConditions@A" }));
	EXPECT_EQ(f[0].messages[0].text, "Interface 'A' has more than one PipeCollector boundary condition (pipe A, second pipe).");
}


// *** Outputs and schedules ***

TEST(ProjectCheckOutputs, namesGridsAndSchedules) {
	VALLORN::Project p;
	VALLORN::OutputGrid grid;
	grid.m_name = "hourly";
	p.outputs.grids.push_back(grid);
	auto output = [&p](const std::string & name, const std::string & gridName) {
		VALLORN::OutputFile o;
		o.m_name = name;
		o.m_gridName = gridName;
		p.outputs.files.push_back(o);
	};
	output("T", "hourly");
	output("T", "hourly");
	output(".", "hourly");
	output("ok", "");
	const VlrProjectCheckFindings names = checkOutputNames(p);
	// Both files named "T" are reported, not just the second, as neither is more at fault than the
	// other. The duplicates come in list order, and the name "." is refused although it occurs
	// once.
	EXPECT_EQ(codes(names, true), QStringList({ "Output.NameDuplicate@T", "Output.NameDuplicate@T", "Output.NameInvalid@." }));
	// The reason is fetched from the library's own name check, so a changed wording there does not
	// break this test.
	EXPECT_EQ(names[2].messages[0].text, QString("Output file name '.' is invalid: %1.")
										   .arg(QString::fromStdString(VALLORN::isValidFileName("."))));
	const VlrProjectCheckFindings grids = checkOutputGrids(p);
	// An empty grid name counts as a missing reference; an output cannot do without a grid.
	// Schedules below differ, as an empty schedule name there is no error.
	EXPECT_EQ(codes(grids, true), QStringList({ "Output.GridMissing@ok" }));
	EXPECT_EQ(grids[0].messages[0].text, "Output file 'ok' references the missing output grid ''.");

	VALLORN::Schedule s;
	s.m_name = "Heating";
	p.conditions.schedules.push_back(s);
	BC bc;
	bc.m_name = "case";
	// Schedule names are compared with letter case, so "heating" does not find "Heating".
	bc.m_scheduleName = "heating";			// differs in letter case only
	p.conditions.boundaryConditions.push_back(bc);
	bc.m_name = "none";
	// No schedule name means that the condition uses none, and nothing is reported for it.
	bc.m_scheduleName.clear();
	p.conditions.boundaryConditions.push_back(bc);
	FC fc;
	fc.m_name = "source";
	fc.m_scheduleName = "Heating";
	p.conditions.fieldConditions.push_back(fc);
	fc.m_name = "lost";
	fc.m_scheduleName = "Gone";
	p.conditions.fieldConditions.push_back(fc);
	EXPECT_EQ(codes(checkSchedules(p), true),
			  QStringList({ "BoundaryCondition.ScheduleMissing@case", "FieldCondition.ScheduleMissing@lost" }));
}


// *** Climate references ***

TEST(ProjectCheckClimate, climateReferences) {
	typedef VALLORN::ClimateCond CC;
	VALLORN::Project p;
	CC rh;
	rh.m_name = "indoor RH";
	rh.m_type = CC::C_RelativeHumidity;
	p.conditions.climateConditions.push_back(rh);
	BC bc;
	bc.m_name = "convection";
	// The references are kept per climate quantity. This one points to the climate at the
	// location, which the project can supply only if it has a climate data file; until then it is
	// reported like any other missing climate condition.
	bc.m_ccReferences[CC::C_Temperature] = CC::locationClimateReference(CC::C_Temperature);	// no container: looked up
	bc.m_ccReferences[CC::C_RelativeHumidity] = "indoor RH";
	// The name exists, but the condition holds relative humidity. It is found and then refused for
	// its type, which gives a mismatch and not a missing condition.
	bc.m_ccReferences[CC::C_WindVelocity] = "indoor RH";					// wrong quantity
	bc.m_ccReferences[CC::C_HeatFlux] = "20 W/m2";							// a constant
	p.conditions.boundaryConditions.push_back(bc);
	I itf;
	itf.m_name = "wall";
	itf.m_type = I::IT_Detailed;
	itf.m_bcReferences = { "convection", "missing" };
	p.conditions.interfaces.push_back(itf);
	VlrProjectCheckFindings f = checkClimateReferences(p);
	EXPECT_EQ(codes(f, true), QStringList({ "BoundaryCondition.ClimateConditionMissing@convection",
											"BoundaryCondition.ClimateConditionTypeMismatch@convection",
											"Interface.BoundaryConditionMissing@wall" }));
	EXPECT_EQ(f[1].messages[0].text, "Climate condition 'indoor RH' referenced for 'WindVelocity' has the wrong type.");
	EXPECT_TRUE(f[0].messages[0].details.empty());
	// with a container the location reference is accepted
	p.init.climateDataFilePath = KOR::Path("${Dir}/climate.c6b");
	f = checkClimateReferences(p);
	// Only the finding for the location reference disappears; the wrong type and the missing
	// boundary condition stay. Setting the path is enough, as this test creates no such file.
	EXPECT_EQ(codes(f).size(), 2);
}


// *** Field conditions ***

namespace {

// Common ground for the field condition tests: ten columns, two of 3 mm and eight of 10 mm, all
// brick. The brick assignment takes index 0 in the list, so the assignments a test adds start at
// 1, which explains the expected indices below.
struct FieldFixture : public ::testing::Test {
	void SetUp() override {
		m_context.m_dir = m_dir.m_path.string();
		writeMaterial(m_dir, "Brick", 1);
		writeMaterial(m_dir, "Air", 2, [](MM::Material & m) { m.m_identification.m_flags = MM::MaterialIdentification::AIR; });
		m_project = gridProject({ 0.003, 0.003, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01 }, { 0.1 });
		VALLORN::MaterialReference air;
		air.m_name = "Air";
		air.m_filePath = KOR::Path("${Dir}/Air_2.m6");
		m_project.materials.m_materialReferences.push_back(air);
		VALLORN::MaterialReference broken;
		broken.m_name = "Broken";
		// No file is written for this reference, so it stands for a material that the project
		// names but that cannot be read.
		broken.m_filePath = KOR::Path("${Dir}/Broken_3.m6");
		m_project.materials.m_materialReferences.push_back(broken);
		m_project.assignments.m_assignments.push_back(assignment(A::AT_Material, "Brick", A::AL_Element, 0, 0, 9, 0));
	}
	// The returned reference points into the project's list. Finish using it before another field
	// condition is added, since growing the list may move its elements.
	FC & fieldCondition(const std::string & name, FC::condition_t type) {
		FC fc;
		fc.m_name = name;
		fc.m_type = type;
		m_project.conditions.fieldConditions.push_back(fc);
		return m_project.conditions.fieldConditions.back();
	}
	void assign(const std::string & name, unsigned int x1, unsigned int x2) {
		m_project.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, name, A::AL_Element, x1, 0, x2, 0));
	}
	void material(const std::string & name, unsigned int x1, unsigned int x2) {
		m_project.assignments.m_assignments.push_back(assignment(A::AT_Material, name, A::AL_Element, x1, 0, x2, 0));
	}
	// Each call starts with a new reads object, so a test can write materials and check again
	// without results from the earlier call being carried over.
	VlrProjectCheckFindings check() {
		VlrProjectCheckReads reads(m_context);
		return checkFieldConditions(m_project, reads);
	}
	TempDir				m_dir;
	FakeCheckContext	m_context;
	VALLORN::Project	m_project;
};

} // namespace


// The range covers cell 3 with brick and cell 4 with void, so one assignment gives both findings.
// Missing material is only a warning, a material that is not air an error. The index is 2 because
// the brick and void assignments come first.
TEST_F(FieldFixture, airChangeOnVoidWarnsAndOnBrickIsAnError) {
	fieldCondition("ventilation", FC::C_AirChange);
	material("VOID", 4, 4);
	assign("ventilation", 3, 4);
	const VlrProjectCheckFindings f = check();
	EXPECT_EQ(codes(f), QStringList({ "FieldCondition.AirChangeMaterialMissing", "FieldCondition.AirChangeMaterialNotAir" }));
	EXPECT_EQ(f[0].severity, PCS_Warning);
	EXPECT_EQ(f[1].severity, PCS_Error);
	EXPECT_EQ(f[0].assignmentIndex, 2);
	EXPECT_EQ(f[0].messages[0].text, "Air-change field condition 'ventilation' affects elements without a material.");
}


TEST_F(FieldFixture, groundWaterFlowOnAnUnreadableMaterialAndWithoutThetaEff) {
	fieldCondition("flow", FC::C_GroundWaterFlow);
	material("Broken", 5, 5);
	assign("flow", 4, 5);
	// The unreadable material in cell 5 is treated as missing, and the brick in cell 4 passes.
	EXPECT_EQ(codes(check()), QStringList({ "FieldCondition.GroundWaterFlowMaterialMissing" }));

	writeMaterial(m_dir, "Tight", 4, [](MM::Material & m) {
		m.m_paraStorage[MM::Material::MP_THETA_EFF].clear();
		m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	});
	writeMaterial(m_dir, "Dry", 5, [](MM::Material & m) { m.m_paraStorage[MM::Material::MP_THETA_EFF].clear(); });
	for (const char * name : { "Tight", "Dry" }) {
		VALLORN::MaterialReference r;
		r.m_name = name;
		r.m_filePath = KOR::Path(std::string("${Dir}/") + name + (std::string(name) == "Tight" ? "_4.m6" : "_5.m6"));
		m_project.materials.m_materialReferences.push_back(r);
	}
	// This assignment comes after the one for the flow, yet it replaces the broken material in
	// cell 5. The cells take their final material from the whole list before the field condition
	// is judged.
	material("Tight", 5, 5);
	EXPECT_TRUE(check().empty());			// water-tight without ThetaEff is fine
	// Cell 4 now lacks ThetaEff as well, but without the water-tight flag that excused cell 5, and
	// so the finding appears.
	material("Dry", 4, 4);
	EXPECT_EQ(codes(check()), QStringList({ "FieldCondition.GroundWaterFlowThetaEffInvalid" }));
}


TEST_F(FieldFixture, sourceThicknessAndMultipleConvectiveSources) {
	FC & conv = fieldCondition("conv", FC::C_ConvectiveSource);
	conv.m_intPara[FC::IP_FlowDirection].m_name = "FlowDirection";
	// With this direction the thickness is measured along x, between the centres of the first and
	// last cell and not between their outer edges.
	conv.m_intPara[FC::IP_FlowDirection].m_value = 1;
	// Copied before the list grows, so it keeps the flow direction and conv is not used after the
	// push_back below.
	FC rain = conv;
	rain.m_name = "rain";
	rain.m_type = FC::C_RainSource;
	m_project.conditions.fieldConditions.push_back(rain);
	assign("conv", 2, 4);		// centres 0.011 and 0.031: 20 mm
	assign("conv", 5, 7);		// 20 mm again, second assignment
	assign("conv", 8, 8);		// one cell: 0 mm, third assignment
	assign("rain", 0, 1);		// two cells of 3 mm: 3 mm apart
	assign("rain", 0, 1);
	const VlrProjectCheckFindings f = check();
	// The three convective ranges of 20, 20 and 0 mm give one finding for several assignments, one
	// for unequal thickness and one for the 0 mm range. The two rain ranges are 3 mm each and both
	// too thin, but several assignments are no problem for rain.
	EXPECT_EQ(codes(f), QStringList({ "FieldCondition.ConvectiveSourceMultipleAssignments",
									  "FieldCondition.SourceRangeThicknessMismatch", "FieldCondition.SourceRangeTooThin",
									  "FieldCondition.SourceRangeTooThin", "FieldCondition.SourceRangeTooThin" }));
	EXPECT_EQ(f[2].messages[0].text, "The convective source field condition 'conv' has a range thickness of less than 5 mm.");
	EXPECT_EQ(f[3].messages[0].text, "The rain source field condition 'rain' has a range thickness of less than 5 mm.");
}


TEST_F(FieldFixture, longWaveRadiationRanges) {
	FC & lw = fieldCondition("cavity", FC::C_LongWaveRadiation);
	lw.m_flag[FC::F_LongWaveRadiationX].set("LongWaveRadiationX", "true");
	// Together with the next line this leaves brick in cells 0, 2 and 9 and air in 1 and 3 to 8.
	// The four cavity ranges then take the assignment indices 3 to 6.
	material("Air", 1, 8);
	material("Brick", 2, 2);
	assign("cavity", 4, 5);		// two cells: too short, no interior scan
	assign("cavity", 0, 4);		// at the boundary, and cell 2 inside is brick
	assign("cavity", 1, 4);		// cell 2 inside is brick
	assign("cavity", 5, 8);		// fine
	const VlrProjectCheckFindings f = check();
	// One range can give several findings: 0 to 4 touches the grid edge and has brick inside, so
	// index 4 appears twice. The range 5 to 8 ends one cell before the edge and has only air
	// inside.
	EXPECT_EQ(codes(f), QStringList({ "FieldCondition.LongWaveRadiationRangeTooShort", "FieldCondition.LongWaveRadiationAtBoundary",
									  "FieldCondition.LongWaveRadiationInternalMaterial", "FieldCondition.LongWaveRadiationInternalMaterial" }));
	EXPECT_EQ(f[0].assignmentIndex, 3);
	EXPECT_EQ(f[1].assignmentIndex, 4);
	EXPECT_EQ(f[2].assignmentIndex, 4);
	EXPECT_EQ(f[3].assignmentIndex, 5);
	EXPECT_EQ(f[3].messages[0].text, "Field condition 'cavity' contains a non-air or unassigned internal element in the X-direction.");
}


TEST_F(FieldFixture, heatExchangerNeedsAPositiveCoefficient) {
	FC & hx = fieldCondition("hx", FC::C_HeatExchanger);
	assign("hx", 1, 1);
	// The coefficient has not been set at all at this point, and that gives the "Invalid" code;
	// there is no separate one for a missing value here.
	EXPECT_EQ(codes(check()), QStringList({ "FieldCondition.HeatExchangerCoefficientInvalid" }));
	setPara(m_project.conditions.fieldConditions[0].m_para[FC::P_HeatTransferCoefficient], "FieldCond::para_t",
			FC::P_HeatTransferCoefficient, 5, "W/m2K");
	EXPECT_TRUE(check().empty());
	(void)hx;
}
