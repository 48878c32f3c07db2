/*	Tests of the similarity of a material to entered basic values. */
#include <gtest/gtest.h>

#include <limits>

#include <KOR_Unit.h>

#include <MM_Material.h>
#include <MM_MaterialSimilarity.h>

namespace {

using MM::Material;

// Gives the material the expected values are worked out from. LAMBDA is 0, so it can't serve as
// divisor of a relative deviation, and of the moisture contents only THETA_POR is set, so a
// selected one that is missing must drop out of the mean.
Material brick() {
	Material m;
	m.m_paraStorage[Material::MP_RHO].set("RHO", 2000, KOR::Unit("kg/m3"));
	m.m_paraTransport[Material::MP_LAMBDA].set("LAMBDA", 0, KOR::Unit("W/mK"));
	m.m_paraTransport[Material::MP_MEW].set("MEW", 10, KOR::Unit("-"));
	m.m_paraTransport[Material::MP_AW].set("AW", 0.2, KOR::Unit("kg/m2s05"));
	m.m_paraStorage[Material::MP_THETA_POR].set("THETA_POR", 0.4, KOR::Unit("m3/m3"));
	return m;
}

// Marks a reference value as not entered; 0 can't do this, because an entered 0 counts as a full
// deviation of 1.
const double NONE = -1;
const double MAX = std::numeric_limits<double>::max();

// reference[i] is selected by bit 2 << i, so reference[0] answers to 2 and reference[3] to 16,
// while bit 1 selects nothing.
struct Case {
	const char *	name;
	double			reference[MM::NUM_SP];
	unsigned int	selection;
	double			expected;
};

class MaterialSimilarity : public ::testing::TestWithParam<Case> {};

} // namespace


TEST_P(MaterialSimilarity, MeanRelativeDeviation) {
	const Case & c = GetParam();
	EXPECT_DOUBLE_EQ(MM::materialSimilarity(brick(), c.reference, c.selection), c.expected);
}

// Each deviation is |reference - value| / value, averaged over those that take part: RHO gives
// |1800 - 2000| / 2000 = 0.1, MEW gives |15 - 10| / 10 = 0.5, both together 0.3.
INSTANTIATE_TEST_SUITE_P(Table, MaterialSimilarity, ::testing::Values(
	Case{ "NothingSelected", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 0, MAX },
	Case{ "OnlyUnusedBit", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 1, MAX },
	Case{ "Density", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 2, 0.1 },
	Case{ "DensityAndMew", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 2 | 8, (0.1 + 0.5)/2 },
	// relative to the material's value, not symmetric
	Case{ "WaterUptake", { NONE, NONE, NONE, 0.1, NONE, NONE, NONE }, 16, 0.5 },
	Case{ "ZeroConductivityTakesNoPart", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 2 | 4, 0.1 },
	Case{ "NotEnteredTakesNoPart", { NONE, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 2 | 8, 0.5 },
	Case{ "ZeroReferenceAddsOne", { 0, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 2, 1 },
	Case{ "MissingMoistureContentTakesNoPart", { 1800, 1, 15, 0.1, 0.1, 0.3, 0.3 }, 32 | 64, 0.25 },
	Case{ "AllSelected", { 2000, 1, 10, 0.2, 0.1, 0.4, 0.3 }, 254, 0 }
), [](const ::testing::TestParamInfo<Case> & info) { return std::string(info.param.name); });


TEST(MaterialSimilarityWaterUptake, NotPositiveInItsUnitTakesNoPart) {
	Material m = brick();
	m.m_paraTransport[Material::MP_AW].set("AW", 0, KOR::Unit("kg/m2s05"));
	const double ref[MM::NUM_SP] = { NONE, NONE, NONE, 0.1, NONE, NONE, NONE };
	EXPECT_EQ(MM::materialSimilarity(m, ref, 16), MAX);
	m.m_paraTransport[Material::MP_AW].clear();
	EXPECT_EQ(MM::materialSimilarity(m, ref, 16), MAX);
}
