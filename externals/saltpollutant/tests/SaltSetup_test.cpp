/*	Tests of the salt model set-up and the crystallisation kinetics: the
	single-salt and mixture set-ups of the test database, their failure texts,
	the activity model reached through the set-up against the published NaCl
	values, and the rates (their limits and smoothing, and the conservation of
	the total salt and water mass).
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <omp.h>

#include <KOR_MessageHandler.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

using SALT_LIB::SaltLibrary;
using SALT_LIB::Species;

namespace {

std::string testDatabase() {
	return VallornTest::testDataDir() + "/salts.sdb";
}

/*! A library read and linked from the test database (or from a changed copy of it). */
class SaltSetup : public ::testing::Test {
protected:
	/*! Reads the test database; a non-empty search text is first replaced in it. */
	void load(const std::string & search = std::string(), const std::string & replacement = std::string()) {
		std::string path = testDatabase();
		if (!search.empty()) {
			std::string text = VallornTest::TempDir::readFile(path);
			const std::size_t pos = text.find(search);
			ASSERT_NE(pos, std::string::npos);
			text.replace(pos, search.size(), replacement);
			path = m_dir.writeFile("changed.sdb", text);
		}
		std::string err;
		ASSERT_TRUE(m_lib.readDatabase(path, err)) << err;
		ASSERT_TRUE(m_lib.initSpecies(err)) << err;
	}
	bool setup(const std::string & ids) {
		m_ids = ids;
		m_err.clear();
		return m_lib.initCalculation(m_ids, m_list, m_err);
	}

	VallornTest::TempDir			m_dir;
	VallornTest::CapturingMessageHandler m_messages;
	SaltLibrary						m_lib;
	std::string						m_ids;
	std::vector<const Species *>	m_list;
	std::string						m_err;
};


TEST_F(SaltSetup, SingleSaltModelOfSodiumChloride) {
	load();
	ASSERT_TRUE(setup("Halite Water NaCl(aq)")) << m_err;
	EXPECT_EQ(m_ids, "NaCl(aq) Halite ");
	EXPECT_TRUE(m_lib.m_singleSaltModel);
	EXPECT_EQ(m_lib.m_ionCount, 2);
	EXPECT_EQ(m_lib.m_solidCount, 1u);
	EXPECT_EQ(m_lib.m_calcSpeciesCount, 2u);
	EXPECT_EQ(m_lib.m_firstSolidIndex, 1);
	ASSERT_EQ(m_list.size(), 2u);
	EXPECT_EQ(m_list[0]->m_ID, "NaCl(aq)");
	EXPECT_EQ(m_list[1]->m_ID, "Halite");
	EXPECT_EQ(m_list, m_lib.m_calcSpecies);
	ASSERT_EQ(m_lib.m_molarMasses.size(), 2u);
	EXPECT_NEAR(m_lib.m_molarMasses[0], 0.05844277, 1e-15);
	EXPECT_NEAR(m_lib.m_molarMasses[1], 0.05844277, 1e-15);
	EXPECT_EQ(m_lib.m_stoichCoeffs, (std::vector<double>{ 1, 1 }));
	EXPECT_EQ(m_lib.m_dbIndexMap, (std::vector<int>{ -1, -1, -1, 0, -1, 1, -1, -1, -1 }));
	EXPECT_EQ(m_messages.countText("Using Single-Salt-Model\n"), 1u);
	EXPECT_EQ(m_messages.countText("Specified solid species: Halite \n"), 1u);
	EXPECT_EQ(m_messages.countText("Specified ions: None\n"), 1u);
	EXPECT_EQ(m_messages.countText("Initializing FENRA library using init string: Na+ Cl- Halite \n"), 1u);
	EXPECT_EQ(m_lib.m_osmid->m_ions.size(), 2u);
	EXPECT_EQ(m_lib.m_osmid->m_cationCount, 1);
	EXPECT_EQ(m_lib.m_osmid->m_ionPairs.size(), 1u);

	// the activity model as the salt balance uses it: ion molalities from the salt molality
	const SALT_LIB::Fenra & f = *m_lib.m_fenra;
	ASSERT_EQ(f.ions().size(), 2u);
	ASSERT_EQ(f.salts().size(), 1u);
	const double b = 1;
	const double m[2] = { m_lib.m_stoichCoeffs[0] * b, m_lib.m_stoichCoeffs[1] * b };
	double lnaw, lna[2], S[1], lnK[1];
	m_lib.m_fenra->calculate(298.15, m, lnaw, lna, S, lnK);
	EXPECT_NEAR(std::exp(0.5 * (lna[0] + lna[1])), 0.6556, 0.002 * 0.6556);
	EXPECT_NEAR(std::exp(lnaw), 0.9668, 0.002 * 0.9668);
	EXPECT_NEAR(S[0], std::exp(lna[0] + lna[1] - 3.6357), 1e-12);
}


TEST_F(SaltSetup, HydratesOfOneAnhydrateArePartners) {
	load();
	ASSERT_TRUE(setup("Na2SO4(aq) Mirabilite Thenardite")) << m_err;
	EXPECT_EQ(m_list[1]->m_ID, "Mirabilite");
	EXPECT_EQ(m_list[2]->m_ID, "Thenardite");
	// the solid with less water lists the one with more
	EXPECT_TRUE(m_list[1]->saltBaseData()->m_hydratePartners.empty());
	EXPECT_EQ(m_list[2]->saltBaseData()->m_hydratePartners, (std::vector<std::int32_t>{ 1 }));
	EXPECT_EQ(m_lib.m_stoichCoeffs, (std::vector<double>{ 2, 1 }));
	const SALT_LIB::Fenra & f = *m_lib.m_fenra;
	ASSERT_EQ(f.salts().size(), 2u);
	EXPECT_EQ(f.salts()[0].name, "Mirabilite");
	EXPECT_EQ(f.salts()[0].waterCount, 10u);
	EXPECT_TRUE(f.sameKindPairs().empty());
}


TEST_F(SaltSetup, MixtureModel) {
	load();
	ASSERT_TRUE(setup("Halite Na+ SO4-2 Cl- Thenardite")) << m_err;
	EXPECT_EQ(m_ids, "Na+ SO4-2 Cl- Halite Thenardite ");
	EXPECT_FALSE(m_lib.m_singleSaltModel);
	EXPECT_EQ(m_lib.m_ionCount, 3);
	EXPECT_EQ(m_lib.m_firstSolidIndex, 3);
	EXPECT_EQ(m_lib.m_calcSpeciesCount, 5u);
	EXPECT_EQ(m_lib.m_dbIndexMap, (std::vector<int>{ 0, 2, 1, -1, -1, 3, 4, -1, -1 }));
	EXPECT_NEAR(m_lib.m_molarMasses[1], 0.0960626, 1e-15);
	EXPECT_EQ(m_messages.countText("Mixture model, solution contains ions: Na+ SO4-2 Cl- \n"), 1u);
	const SALT_LIB::Fenra & f = *m_lib.m_fenra;
	EXPECT_EQ(f.ions().size(), 3u);
	EXPECT_EQ(f.ionPairs().size(), 2u);
	EXPECT_EQ(f.sameKindPairs().size(), 1u);
	EXPECT_EQ(f.ionTriples().size(), 1u);
	EXPECT_EQ(f.salts().size(), 2u);
}


struct SetupErrorCase {
	const char *	name;
	const char *	ids;
	const char *	search;			// replaced in the test database (empty: unchanged)
	const char *	replacement;
	const char *	message;
};

std::ostream & operator<<(std::ostream & out, const SetupErrorCase & c) { return out << c.name; }

class SaltSetupErrors : public SaltSetup, public ::testing::WithParamInterface<SetupErrorCase> {};

TEST_P(SaltSetupErrors, Message) {
	const SetupErrorCase & c = GetParam();
	load(c.search, c.replacement);
	EXPECT_FALSE(setup(c.ids));
	EXPECT_EQ(m_err, c.message);
}

const SetupErrorCase SETUP_ERRORS[] = {
	{ "SolutionAndIons", "NaCl(aq) Na+ Cl-", "", "",
	  "You cannot specify a 'salt solution' species and ion species at the same time!" },
	{ "TwoSolutions", "NaCl(aq) Na2SO4(aq)", "", "",
	  "Single salt model: Only one dissolved salt allowed in 'single salt' model!" },
	{ "OneIon", "Na+ Halite", "", "", "Need at least 2 ion species for mixture model calculations!" },
	{ "OnlyOther", "Water", "", "", "Need at least 2 ion species for mixture model calculations!" },
	{ "UnknownSpecies", "NaCl(aq) KCl", "", "",
	  "[SaltLibrary::querySpecies]  Species ID 'KCl' unknown in database!\n"
	  "Salt species 'KCl' not defined in data base species table!" },
	{ "SolidOfOtherSolution", "NaCl(aq) Thenardite", "", "",
	  "Solid species 'Thenardite' cannot crystallize from the given solution!" },
	{ "SolidWithoutItsIons", "Na+ Cl- Thenardite", "", "",
	  "Solid species 'Thenardite' cannot crystallize if only the ions given in the init string are considered in the solution!" },
	{ "SolidWithoutPitzerData", "NaCl(aq) Halite", "ENTITY Halite      3.6357 0 0 0 0 0", "",
	  "No parameterisation data for 'Halite' available!\nError initializing FENRA library!" },
	{ "SolutionWithoutEntry", "NaCl(aq)", "ENTITY NaCl(aq)", "ENTITY NaCl(solution)",
	  "[Species::solutionData]  Missing cross reference or data for species 'NaCl(aq)'!\n"
	  "Required solution data for species 'NaCl(aq)' not available!" },
	{ "IonWithoutEquilibriumData", "NaCl(aq) Halite", "-1 35.453\n0.1", "-1 35.453\n-1e-100",
	  "Couldn't find ion definition for 'Cl-'!\nError initializing Osmid library!" },
	{ "IonWithoutPitzerData", "Na+ Cl-", "ENTITY Cl- ANION", "ENTITY Br- ANION",
	  "[Species::pitzerIon]  Missing cross reference or data for species 'Cl-'!" },
};

INSTANTIATE_TEST_SUITE_P(Species, SaltSetupErrors, ::testing::ValuesIn(SETUP_ERRORS),
	[](const ::testing::TestParamInfo<SetupErrorCase> & info) { return std::string(info.param.name); });


TEST_F(SaltSetup, SolidWithoutAnhydrateNameIsRefused) {
	load("Anhydrate NaCl", "");
	EXPECT_FALSE(setup("NaCl(aq) Halite"));
	EXPECT_EQ(m_err, "Definition for solid species 'Halite' misses chemical name of anhydrate.");
}


TEST(Osmid, SelectsIonsInInitStringOrderAndKeepsTheirPairs) {
	SALT_LIB::Osmid osmid;
	std::vector<SALT_LIB::Osmid::Ion> ions(3);
	ions[0].name = "Na+";	ions[0].kind = SALT_LIB::PitzerIon::CATION;
	ions[1].name = "Cl-";	ions[1].kind = SALT_LIB::PitzerIon::ANION;
	ions[2].name = "K+";	ions[2].kind = SALT_LIB::PitzerIon::CATION;
	std::vector<SALT_LIB::Osmid::IonPair> pairs(2);
	pairs[0].name1 = "Na+";	pairs[0].name2 = "Cl-";
	pairs[1].name1 = "K+";	pairs[1].name2 = "Cl-";
	std::string err;
	ASSERT_TRUE(osmid.init("Cl- Na+", err, ions, pairs)) << err;
	ASSERT_EQ(osmid.m_ions.size(), 2u);
	EXPECT_EQ(osmid.m_ions[0].name, "Cl-");
	EXPECT_EQ(osmid.m_cationCount, 1);
	EXPECT_EQ(osmid.m_anionCount, 1);
	ASSERT_EQ(osmid.m_ionPairs.size(), 1u);
	EXPECT_EQ(osmid.m_ionPairs[0].index1, 1);
	EXPECT_EQ(osmid.m_ionPairs[0].index2, 0);
	// an unknown name leaves the full lists
	EXPECT_FALSE(osmid.init("Na+ Br-", err, ions, pairs));
	EXPECT_EQ(err, "Couldn't find ion definition for 'Br-'!");
	EXPECT_EQ(osmid.m_ions.size(), 3u);
	EXPECT_EQ(osmid.m_ionPairs.size(), 2u);
	// an empty init string selects nothing
	EXPECT_TRUE(osmid.init("", err, ions, pairs));
	EXPECT_TRUE(osmid.m_ions.empty());
	EXPECT_TRUE(osmid.m_ionPairs.empty());
}


// *** Crystallisation rates ***

/*! Arguments of one rate evaluation of the single-salt NaCl model. */
struct RateCase {
	const char *	name;
	double			rhoDissolved;	// kg/m3
	double			rhoSolid;		// kg/m3
	double			S;
	double			expectedSolidRate;	// kg/(m3 s)
};

std::ostream & operator<<(std::ostream & out, const RateCase & c) { return out << c.name; }

class HaliteRates : public SaltSetup, public ::testing::WithParamInterface<RateCase> {};

// Halite: K_p 1e-7 kg/(m3 s), g_p 1; K_sol 2e-7 kg/(m3 s), g_sol 1.5; the solution fills half of
// the pore space (c = 0.5). s(5e-5 kg/m3) = 0.5.
TEST_P(HaliteRates, SolidRateAndMassBalance) {
	const RateCase & c = GetParam();
	load();
	ASSERT_TRUE(setup("NaCl(aq) Halite")) << m_err;
	const double rho[2] = { c.rhoDissolved, c.rhoSolid };
	const double S[1] = { c.S };
	const double lnK[1] = { 3.6357 };
	double rates[2] = { 9, 9 };
	double water = 9;
	m_lib.crystallizationRates(2, 293.15, rho, 20, S, lnK, 0.9, 0.1, 0.1, 0.4, rates, water);
	EXPECT_NEAR(rates[1], c.expectedSolidRate, 1e-12 * std::fabs(c.expectedSolidRate) + 1e-30);
	// what the solid gains, the solution loses
	EXPECT_NEAR(rates[0], -rates[1], 1e-20);
	EXPECT_EQ(water, 0);
}

const RateCase RATE_CASES[] = {
	{ "Saturated",					10,		1,		1.0,	0 },
	{ "Precipitation",				10,		0,		2.0,	0.5 * 1e-7 },
	{ "PrecipitationExponentGrows",	10,		0,		11.0,	0.5 * 1e-7 * 100 },
	{ "LittleSaltLeftHalvesRate",	5e-5,	0,		2.0,	0.5 * 0.5 * 1e-7 },
	{ "TooLittleSaltRefused",		5e-7,	0,		2.0,	0 },
	{ "Dissolution",				10,		1,		0.5,	-0.5 * 2e-7 * std::pow(0.5, 1.5) },
	{ "LittleSolidDissolvesAtHalfRate", 10,	5e-5,	0.5,	-0.5 * 0.5 * 2e-7 * std::pow(0.5, 1.5) },
	{ "NoSolidNothingDissolves",	10,		0,		0.5,	0 },
};

INSTANTIATE_TEST_SUITE_P(States, HaliteRates, ::testing::ValuesIn(RATE_CASES),
	[](const ::testing::TestParamInfo<RateCase> & info) { return std::string(info.param.name); });


// Crystals grow only into the pore space that crystals leave, solution and free pore space alike
// (liquid + free, a share of the open porosity 0.4 here): away from saturation (S = 2) growth falls
// from the full rate where they leave 1 % of the open pores (0.004) in a cubic with zero slopes to
// 0 where they leave 0.5 % (0.002), and stays 0 below, also where a step has carried them beyond
// the pores (liquid + free < 0). Dissolution far from saturation does not depend on it. Both scale
// with the share c of that space which holds solution, liquid / (liquid + free); pores without
// that space count as full of solution where there is water (c = 1).
TEST_F(SaltSetup, CrystalsGrowOnlyIntoThePoreSpaceCrystalsLeave) {
	load();
	ASSERT_TRUE(setup("NaCl(aq) Halite")) << m_err;
	const double lnK[1] = { 3.6357 };
	const double precipitation = 1e-7;						// S = 2 with c = 1
	const double dissolution = -2e-7 * std::pow(0.5, 1.5);	// S = 0.5 with c = 1
	struct Case { const char * name; double liquid, free, saturation, solid, room; };
	const Case cases[] = {
		{ "open pores",					0.05,	0.1,	2.0, 0, 1 },
		{ "pores full of solution",		0.05,	0,		2.0, 0, 1 },
		{ "1 % left",					0.003,	0.001,	2.0, 0, 1 },
		{ "0.75 % left",				0.002,	0.001,	2.0, 0, 0.5 },
		{ "0.625 % left",				0.0015,	0.001,	2.0, 0, 3*0.0625 - 2*0.015625 },
		{ "0.5 % left",					0.002,	0,		2.0, 0, 0 },
		{ "0.25 % left",				0.0005,	0.0005,	2.0, 0, 0 },
		{ "pores full of crystals",		0,		0,		2.0, 0, 0 },
		{ "overfilled",					0,		-0.01,	2.0, 0, 0 },
		{ "dissolution, 0.75 % left",	0.002,	0.001,	0.5, 1, 1 },
		{ "dissolution, full",			0,		0,		0.5, 1, 1 },
		{ "dissolution, overfilled",	0,		-0.01,	0.5, 1, 1 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const double rho[2] = { 10, c.solid };
		const double S[1] = { c.saturation };
		double rates[2] = { 9, 9 };
		double water = 9;
		m_lib.crystallizationRates(2, 293.15, rho, 20, S, lnK, 0.9, c.liquid, c.free, 0.4, rates, water);
		const double share = c.liquid + c.free > 0 ? c.liquid / (c.liquid + c.free) : 1.0;
		const double expected = (c.saturation > 1 ? precipitation : dissolution) * share * c.room;
		EXPECT_NEAR(rates[1], expected, 1e-12 * std::fabs(expected) + 1e-30);
		EXPECT_NEAR(rates[0], -rates[1], 1e-20);
	}
	// a material without open pores grows no crystals
	const double rho[2] = { 10, 0 };
	const double S[1] = { 2 };
	double rates[2], water;
	m_lib.crystallizationRates(2, 293.15, rho, 20, S, lnK, 0.9, 0.05, 0.1, 0, rates, water);
	EXPECT_EQ(rates[1], 0);
}


// On crystals that are there, growth just above saturation mirrors their dissolution just below
// it, and turns into the precipitation rate by S = 1.1: the rate has no kink at S = 1 nor at
// S = 1.1, whether the pores leave room for crystals or not. Where crystals close the pores and
// their growth fades out, their dissolution just below saturation fades in over S = 0.9 ... 1 by
// the same factor, so that the slopes still meet at S = 1 (with closed pores, growth alone would
// stop above saturation, while dissolution goes on below it). While the crystals are fewer than
// the smoothing width (1e-4 kg/m3) the solution still nucleates new ones at the precipitation
// rate, so there the slopes differ by design: not checked.
TEST_F(SaltSetup, CrystalRateHasNoKinkAroundSaturation) {
	load();
	ASSERT_TRUE(setup("NaCl(aq) Halite")) << m_err;
	const double lnK[1] = { 3.6357 };
	struct Case { const char * name; double liquid, free, solid, room; };
	auto solidRate = [&](double saturation, const Case & c) {
		const double rho[2] = { 10, c.solid };
		const double S[1] = { saturation };
		double rates[2], water;
		m_lib.crystallizationRates(2, 293.15, rho, 20, S, lnK, 0.9, c.liquid, c.free, 0.4, rates, water);
		EXPECT_NEAR(rates[0], -rates[1], 1e-20);
		return rates[1];
	};
	const Case cases[] = {
		{ "room for crystals",			0.05,	0.1,	1,	1 },
		{ "pores full of solution",		0.05,	0,		1,	1 },
		{ "half the room",				0.002,	0.001,	1,	0.5 },
		{ "pores closed by crystals",	0.001,	0.0005,	1,	0 },
	};
	const double h = 1e-6;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(solidRate(1, c), 0);
		for (double at : { 0.9, 1.0, 1.1 }) {
			SCOPED_TRACE(testing::Message() << "S = " << at);
			const double below = (solidRate(at, c) - solidRate(at - h, c))/h;
			const double above = (solidRate(at + h, c) - solidRate(at, c))/h;
			// against the slope of the precipitation rate with free room, 1e-7*c
			EXPECT_NEAR(above, below, 1e-3*1e-7*0.05/0.15);
		}
		// from S = 1.1 on the precipitation rate alone (K_p 1e-7, g_p 1, room as above)
		EXPECT_NEAR(solidRate(1.5, c), 0.5*1e-7*c.room*c.liquid/(c.liquid + c.free), 1e-20);
		// far below saturation the dissolution rate alone (K_sol 2e-7, g_sol 1.5), whatever the room
		EXPECT_NEAR(solidRate(0.5, c), -2e-7*std::pow(0.5, 1.5)*c.liquid/(c.liquid + c.free), 1e-20);
	}
	// without crystals the solution precipitates at the precipitation rate right above saturation
	EXPECT_NEAR(solidRate(1.01, Case{ "no crystals", 0.05, 0.1, 0, 1 }), 0.01*1e-7*0.05/0.15, 1e-22);
}


/*! Sodium sulfate with thenardite and mirabilite: a_eq = exp((lnK_M - lnK_T) / 10). */
class SulfateRates : public SaltSetup {
protected:
	void SetUp() override {
		load();
		ASSERT_TRUE(setup("Na2SO4(aq) Thenardite Mirabilite")) << m_err;
	}
	/*! Rates at the given saturation ratios (thenardite, mirabilite) and relative humidity. */
	void rates(double ST, double SM, double rh, double moisture = 20) {
		const double rho[3] = { 10, 1, 1 };
		const double S[2] = { ST, SM };
		m_water = 9;
		m_lib.crystallizationRates(3, 293.15, rho, moisture, S, LN_K, rh, 0.1, 0.3, 0.4, m_rates, m_water);
	}
	/*! Change of the total mass of salt and water: zero for consistent molar masses. */
	double massChange() const { return m_rates[0] + m_rates[1] + m_rates[2] + m_water; }

	const double	LN_K[2] = { -0.4120, -2.7016 };
	const double	A_EQ = std::exp((-2.7016 + 0.4120) / 10);
	double			m_rates[3];
	double			m_water;
};


TEST_F(SulfateRates, NoTransitionAtEquilibriumHumidity) {
	rates(1, 1, A_EQ);
	EXPECT_NEAR(m_rates[1], 0, 1e-20);
	EXPECT_NEAR(m_rates[2], 0, 1e-20);
	EXPECT_NEAR(m_water, 0, 1e-20);
}


TEST_F(SulfateRates, HydrationAndDehydrationConserveMass) {
	const double c = 0.1 / 0.4;
	// above a_eq thenardite takes up water and becomes mirabilite
	rates(1, 1, 1.1 * A_EQ);
	const double r = -0.001 * 0.1 * (1 - c);
	EXPECT_NEAR(m_rates[1], r * 0.14204197, 1e-15);
	EXPECT_NEAR(m_rates[2], -r * 0.32219477, 1e-15);
	EXPECT_NEAR(m_water, r * 10 * 0.01801528, 1e-15);
	EXPECT_LT(m_water, 0);
	EXPECT_NEAR(massChange(), 0, 1e-15);
	// below a_eq mirabilite releases its water
	rates(1, 1, 0.5 * A_EQ);
	EXPECT_LT(m_rates[2], 0);
	EXPECT_GT(m_rates[1], 0);
	EXPECT_GT(m_water, 0);
	EXPECT_NEAR(m_rates[2], -0.001 * 0.5 * (1 - c) * 0.32219477, 1e-15);
	EXPECT_NEAR(massChange(), 0, 1e-15);
}


// Pores full of crystals (neither solution nor free pore space) give finite rates: nothing grows
// there, neither by precipitation nor by hydration (the hydrate takes more room than its
// anhydrate); with water they count as full of solution, so that no transition runs in them; a dry
// one releases the hydrate's water at the full dehydration rate.
TEST_F(SulfateRates, PoresWithoutSolutionOrFreeVolumeGiveFiniteRates) {
	struct Case { const char * name; double moisture, rh, thenardite; };
	const Case cases[] = {
		{ "wet, humid",	20,	1.1,	0 },
		{ "dry, humid",	0,	1.1,	0 },
		{ "dry",		0,	0.5,	0.001 * 0.5 * 0.14204197 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const double rho[3] = { 10, 1, 1 };
		const double S[2] = { 3, 3 };
		m_lib.crystallizationRates(3, 293.15, rho, c.moisture, S, LN_K, c.rh * A_EQ, 0, 0, 0.4, m_rates, m_water);
		EXPECT_NEAR(m_rates[1], c.thenardite, 1e-15);
		EXPECT_NEAR(m_rates[0], 0, 1e-20);
		EXPECT_NEAR(massChange(), 0, 1e-15);
	}
}


TEST_F(SulfateRates, HydratePrecipitationBindsWater) {
	rates(1, 3, A_EQ);
	const double r = 2 * 1e-7 / 0.32219477 * 0.25;
	EXPECT_NEAR(m_rates[2], r * 0.32219477, 1e-20);
	EXPECT_NEAR(m_water, -r * 10 * 0.01801528, 1e-20);
	EXPECT_NEAR(m_rates[0], -r * 0.14204197, 1e-20);
	EXPECT_NEAR(massChange(), 0, 1e-20);
	// without moisture the hydrate cannot form; the anhydrous salt still can
	rates(3, 3, A_EQ, 1e-7);
	EXPECT_EQ(m_rates[2], 0);
	EXPECT_GT(m_rates[1], 0);
}


TEST_F(SulfateRates, MissingKineticsAndEqualWaterCountsThrow) {
	m_lib.querySpecies("Mirabilite")->saltBaseData()->m_gp = SALT_LIB::UNSET_VALUE;
	EXPECT_EQ(VallornTest::expectStdException([&]() { rates(1, 2, A_EQ); }),
			  "Solution kinetics parameters K_p and g_p missing for salt species 'Mirabilite'.");
	m_lib.querySpecies("Thenardite")->saltBaseData()->m_Ksol = SALT_LIB::UNSET_VALUE;
	EXPECT_EQ(VallornTest::expectStdException([&]() { rates(0.5, 1, A_EQ); }),
			  "Solution kinetics parameters K_sol and g_sol missing for salt species 'Thenardite'.");
	m_lib.querySpecies("Mirabilite")->saltBaseData()->m_hydrateWaterCount = 0;
	EXPECT_EQ(VallornTest::expectStdException([&]() { rates(1, 1, A_EQ); }),
			  "Invalid stoechiometry for water in species 'Thenardite' and 'Mirabilite'.");
}


TEST_F(SaltSetup, MixturePrecipitationTakesTheIonsOutOfTheSolution) {
	load();
	ASSERT_TRUE(setup("Na+ Cl- Halite")) << m_err;
	const double rho[3] = { 1, 1, 0 };
	const double S[1] = { 2 };
	const double lnK[1] = { 3.6357 };
	double rates[3], water;
	m_lib.crystallizationRates(3, 293.15, rho, 20, S, lnK, 0.9, 0.2, 0.2, 0.4, rates, water);
	EXPECT_NEAR(rates[2], 0.5e-7, 1e-20);
	EXPECT_NEAR(rates[0] / rates[1], 22.98977 / 35.453, 1e-12);
	EXPECT_NEAR(rates[0] + rates[1] + rates[2] + water, 0, 1e-20);
	// an ion that is nearly used up limits the precipitation as the dissolved salt does
	const double littleChloride[3] = { 1, 5e-5, 0 };
	m_lib.crystallizationRates(3, 293.15, littleChloride, 20, S, lnK, 0.9, 0.2, 0.2, 0.4, rates, water);
	EXPECT_NEAR(rates[2], 0.5 * 0.5e-7, 1e-20);
	const double noChloride[3] = { 1, 5e-7, 0 };
	m_lib.crystallizationRates(3, 293.15, noChloride, 20, S, lnK, 0.9, 0.2, 0.2, 0.4, rates, water);
	EXPECT_EQ(rates[2], 0);
}


TEST_F(SaltSetup, NoSolidsTouchesOnlyTheZeroedEntries) {
	load();
	ASSERT_TRUE(setup("NaCl(aq)")) << m_err;
	EXPECT_EQ(m_lib.m_solidCount, 0u);
	const double rho[1] = { 1 };
	double rates[2] = { 5, 5 }, water = 5;
	m_lib.crystallizationRates(1, 293.15, rho, 20, nullptr, nullptr, 0.9, 0.2, 0.2, 0.4, rates, water);
	EXPECT_EQ(rates[0], 0);
	EXPECT_EQ(rates[1], 5);
	EXPECT_EQ(water, 0);
}


TEST_F(SaltSetup, OneLibraryPerThreadGivesTheSerialResults) {
	load();
	ASSERT_TRUE(setup("Na2SO4(aq) Thenardite Mirabilite")) << m_err;
	const int nThreads = 4;
	std::vector<std::unique_ptr<SaltLibrary> > libs;
	for (int i=0; i<nThreads; ++i) {
		libs.emplace_back(new SaltLibrary);
		std::string err, ids = "Na2SO4(aq) Thenardite Mirabilite";
		std::vector<const Species *> list;
		ASSERT_TRUE(libs.back()->readDatabase(testDatabase(), err)) << err;
		ASSERT_TRUE(libs.back()->initSpecies(err)) << err;
		ASSERT_TRUE(libs.back()->initCalculation(ids, list, err)) << err;
	}
	// serial reference on the fixture's library
	const int n = 400;
	std::vector<double> serial(n), parallel(n);
	auto evaluate = [](SaltLibrary & lib, int i) {
		const double b = 0.01 + 4.0 * i / n;
		const double m[2] = { lib.m_stoichCoeffs[0] * b, lib.m_stoichCoeffs[1] * b };
		double lnaw, lna[2], S[2], lnK[2], rates[3], water;
		lib.m_fenra->calculate(278.15 + 0.05 * i, m, lnaw, lna, S, lnK);
		const double rho[3] = { 30 * b, 1, 1 };
		lib.crystallizationRates(3, 293.15, rho, 20, S, lnK, std::exp(lnaw), 0.1, 0.3, 0.4, rates, water);
		return lnaw + rates[1] + rates[2] + water;
	};
	for (int i=0; i<n; ++i)
		serial[i] = evaluate(m_lib, i);
	#pragma omp parallel for num_threads(nThreads) schedule(static)
	for (int i=0; i<n; ++i)
		parallel[i] = evaluate(*libs[omp_get_thread_num()], i);
	for (int i=0; i<n; ++i)
		EXPECT_EQ(parallel[i], serial[i]) << i;
}

} // namespace
