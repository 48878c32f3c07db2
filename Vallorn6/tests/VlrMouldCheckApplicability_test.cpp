/*	When the mould check applies, in the order of precedence of its messages, and where the
	inner surface lies on the sketch.
*/
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "VlrMouldCheckApplicability.h"

namespace {

// Pins which message a project gets when the mould check cannot be run on it, and which end of the
// steps counts as the inner surface. Each row of the table pairs a VlrMouldCheckProject, built by
// wall() and changed by with(), with the expected text, and one parameterised test compares the
// two. The texts are compared in full, so a change of wording in VlrMouldCheckApplicability has to
// be made here as well.
const std::string THERMAL = "This is a pure thermal simulation. No moisture related assessments are possible.";
const std::string DISABLED = "Mould risk check is disabled in assessment settings.";
const std::string NOT_1D = "Construction is not one-dimensional. A mould risk assessment is currently not possible.";
const std::string INTERFACES = "Construction has a non valid interface definition (e.g. both sides outside). A mould risk assessment is currently not possible.";

struct ApplicabilityCase {
	// Becomes the last part of the test name, so it must be unique in the table and hold only
	// letters, digits and underscores, as GoogleTest demands.
	std::string				name;
	VlrMouldCheckProject	project;
	std::string				text;	// empty: the check applies
};

/*! The case name in place of the bytes of the case (CTest names and failure output). */
void PrintTo(const ApplicabilityCase & c, std::ostream * os) { *os << c.name; }

// The defaults meet every condition of the check, so a row shows just what it changes.
VlrMouldCheckProject wall(int first = MCS_Outside, int last = MCS_Inside) {
	VlrMouldCheckProject p;
	p.balanceModule = "BEHeatMoisture";
	p.hasMoldGrowthAssessment = true;
	p.projectType = VlrReportProjectHelper::PT_1DX;
	p.firstSideKind = first;
	p.lastSideKind = last;
	return p;
}

// Changes its own copy of p and leaves the side kinds as wall() set them, so one row can fail
// several conditions at once.
VlrMouldCheckProject with(VlrMouldCheckProject p, const std::string & module, bool assessment,
						  int type)
{
	p.balanceModule = module;
	p.hasMoldGrowthAssessment = assessment;
	p.projectType = type;
	return p;
}

class MouldCheckApplicabilityTest : public ::testing::TestWithParam<ApplicabilityCase> {};

TEST_P(MouldCheckApplicabilityTest, Text) {
	const ApplicabilityCase & c = GetParam();
	EXPECT_EQ(VlrMouldCheckApplicability::notApplicableText(c.project).toStdString(), c.text);
}

using PH = VlrReportProjectHelper;

// Rows that fail several conditions fix the precedence: ThermalOnlyBeforeEverythingElse also has
// no assessment, a 2D grid and two outside ends, yet gets THERMAL. The module has to be matched as
// a whole name in any case: beHEAT is refused, while BEHeatMoisture, which merely begins with
// BEHeat, passes. Of the two ends, one must be inside and the other outside or ground, in either
// order.
INSTANTIATE_TEST_SUITE_P(Projects, MouldCheckApplicabilityTest, ::testing::Values(
	ApplicabilityCase{ "ExteriorWall", wall(), "" },
	ApplicabilityCase{ "InsideLeft", wall(MCS_Inside, MCS_Outside), "" },
	ApplicabilityCase{ "InsideAndGround", wall(MCS_Inside, MCS_Ground), "" },
	ApplicabilityCase{ "GroundAndInside", wall(MCS_Ground, MCS_Inside), "" },
	ApplicabilityCase{ "VerticalWall", with(wall(), "BEHeatMoisture", true, PH::PT_1DY), "" },
	ApplicabilityCase{ "ModuleWithoutHeat", with(wall(), "BEMoisture", true, PH::PT_1DX), "" },
	ApplicabilityCase{ "ThermalOnly", with(wall(), "BEHeat", true, PH::PT_1DX), THERMAL },
	ApplicabilityCase{ "ThermalOnlyAnyCase", with(wall(), "beHEAT", true, PH::PT_1DX), THERMAL },
	ApplicabilityCase{ "ThermalOnlyBeforeEverythingElse", with(wall(MCS_Outside, MCS_Outside), "BEHeat", false, PH::PT_2D), THERMAL },
	ApplicabilityCase{ "NoMoldGrowthAssessment", with(wall(), "BEHeatMoisture", false, PH::PT_1DX), DISABLED },
	ApplicabilityCase{ "NoAssessmentBeforeGeometry", with(wall(), "BEHeatMoisture", false, PH::PT_2D), DISABLED },
	ApplicabilityCase{ "TwoDimensional", with(wall(), "BEHeatMoisture", true, PH::PT_2D), NOT_1D },
	ApplicabilityCase{ "InvalidGrid", with(wall(), "BEHeatMoisture", true, PH::PT_Invalid), NOT_1D },
	ApplicabilityCase{ "InsideAtBothEnds", wall(MCS_Inside, MCS_Inside), INTERFACES },
	ApplicabilityCase{ "OutsideAtBothEnds", wall(MCS_Outside, MCS_Outside), INTERFACES },
	ApplicabilityCase{ "InsideAndOther", wall(MCS_Inside, MCS_Other), INTERFACES },
	ApplicabilityCase{ "NoInterfaces", wall(MCS_Other, MCS_Other), INTERFACES }
), [](const ::testing::TestParamInfo<ApplicabilityCase> & info) { return info.param.name; });

// For MCS_Inside the position is the sum of the steps, 0.01 + 0.2 + 0.05 = 0.26; for the other two
// kinds it is the start, 0. The sum needs EXPECT_DOUBLE_EQ because adding these decimals may
// round.
TEST(MouldCheckApplicabilityTest, InnerSurfaceOnTheSketch) {
	const std::vector<double> steps = { 0.01, 0.2, 0.05 };
	EXPECT_DOUBLE_EQ(VlrMouldCheckApplicability::innerSurfacePosition(steps, MCS_Inside), 0.26);
	EXPECT_EQ(VlrMouldCheckApplicability::innerSurfacePosition(steps, MCS_Outside), 0);
	EXPECT_EQ(VlrMouldCheckApplicability::innerSurfacePosition(steps, MCS_Ground), 0);
}

} // namespace
