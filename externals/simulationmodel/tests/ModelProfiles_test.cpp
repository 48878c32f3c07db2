/*	Tests of the profile set-up record that monitoring programs read: geometry code, one
	profile per run of cells with material, element-centre coordinates, element indices and
	the weights that give the moisture mass of a 1 m x 1 m section.
*/
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

/*! One profile as expected: coordinates and the widths of its elements along the construction. */
struct ExpectedProfile {
	std::vector<double>	coordinates;
	std::vector<double>	widths;
};

struct ProfileCase {
	const char *				name;
	std::string					xSteps;
	std::string					ySteps;
	std::vector<std::string>	materialRanges;
	int							geometryType;
	std::vector<ExpectedProfile> profiles;
};

std::ostream & operator<<(std::ostream & os, const ProfileCase & c) { return os << c.name; }

const ProfileCase PROFILE_CASES[] = {
	// cross-section 0.5 m high: the weight is the width, not the volume
	{ "AlongX", "0.01 0.02 0.04", "0.5", { "0 0 2 0" }, ModelImpl::ProfileSetup::GT_1D_X,
	  { { { 0.005, 0.02, 0.05 }, { 0.01, 0.02, 0.04 } } } },
	// a void column splits the construction into two profiles
	{ "AlongXWithVoidColumn", "0.01 0.02 0.04 0.03", "1", { "0 0 1 0", "3 0 3 0" }, ModelImpl::ProfileSetup::GT_1D_X,
	  { { { 0.005, 0.02 }, { 0.01, 0.02 } }, { { 0.085 }, { 0.03 } } } },
	{ "AlongY", "0.3", "0.02 0.02 0.06", { "0 0 0 2" }, ModelImpl::ProfileSetup::GT_1D_Y,
	  { { { 0.01, 0.03, 0.07 }, { 0.02, 0.02, 0.06 } } } },
	{ "TwoDimensional", "0.1 0.1", "0.1 0.1", { "0 0 1 1" }, ModelImpl::ProfileSetup::GT_2D, {} }
};

class ModelProfiles : public ::testing::TestWithParam<ProfileCase> {};

} // namespace


TEST_P(ModelProfiles, GeometryRunsCoordinatesAndWeights) {
	const ProfileCase & c = GetParam();
	VallornTest::TempDir dir;
	std::string assignments;
	for (const std::string & range : c.materialRanges)
		assignments += assignment("Material", "Element", "Brick", range);
	const std::string file = writeProject(dir, "p.v6p", c.xSteps, c.ySteps, "1", materialRef("Brick", "Brick_17.m6"),
										  "", assignments);
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m.setupAll();
	m->setupProfiles();

	const ModelImpl::ProfileSetup & p = m->profileSetup;
	EXPECT_EQ(p.geometryType, c.geometryType);
	EXPECT_EQ(p.elementStates, &m->elementStates);
	// no quantity set-up ran: nothing is resolved
	EXPECT_EQ(p.temperatureIndex, -1);
	EXPECT_EQ(p.moistureMassDensityIndex, -1);
	ASSERT_EQ(p.profiles.size(), c.profiles.size());
	for (std::size_t k = 0; k < c.profiles.size(); ++k) {
		SCOPED_TRACE("profile " + std::to_string(k));
		const ModelImpl::ProfileSetup::ProfileDefinition & def = p.profiles[k];
		const ExpectedProfile & expected = c.profiles[k];
		ASSERT_EQ(def.coordinates.size(), expected.coordinates.size());
		ASSERT_EQ(def.elementIndices.size(), expected.coordinates.size());
		ASSERT_EQ(def.weights.size(), m->elements.size());
		double weightSum = 0;
		for (double w : def.weights)
			weightSum += w;
		double widthSum = 0;
		for (std::size_t i = 0; i < expected.coordinates.size(); ++i) {
			EXPECT_NEAR(def.coordinates[i], expected.coordinates[i], 1e-12);
			const unsigned int e = def.elementIndices[i];
			ASSERT_LT(e, m->elements.size());
			// the element index names the element at that coordinate
			const double centre = c.geometryType == ModelImpl::ProfileSetup::GT_1D_Y ? m->elements[e].y : m->elements[e].x;
			EXPECT_NEAR(centre, expected.coordinates[i], 1e-12);
			EXPECT_NEAR(def.weights[e], expected.widths[i], 1e-12);
			widthSum += expected.widths[i];
		}
		// elements of other profiles weigh nothing in this one
		EXPECT_NEAR(weightSum, widthSum, 1e-12);
	}
}

INSTANTIATE_TEST_SUITE_P(Constructions, ModelProfiles, ::testing::ValuesIn(PROFILE_CASES),
						 [](const ::testing::TestParamInfo<ProfileCase> & i) { return std::string(i.param.name); });
