/*	Tests of the editor checks: file names, and the material check decided by the
	model options of a project.
*/
#include <cctype>
#include <gtest/gtest.h>

#include <string>

#include <KOR_Unit.h>

#include <MM_Material.h>

#include "VALLORN_EditorChecks.h"
#include "VALLORN_Init.h"

#include <VallornTestSupport.h>

using namespace VALLORN;

namespace {

struct NameCase { std::string name; std::string reason; };

// The fixture has no state; it only ties the table of names to the test, so that each row runs and
// fails on its own.
class FileNames : public ::testing::TestWithParam<NameCase> {};

} // namespace


// The name is printed on failure because the test's own name keeps only letters and digits.
TEST_P(FileNames, Reason) {
	EXPECT_EQ(isValidFileName(GetParam().name), GetParam().reason) << GetParam().name;
}

// Some rows fix the order and the extent of the checks. "a:b " breaks two rules and must report
// the trailing space, so the end of the name is checked before its characters. Device names are
// compared without regard to case and only up to the first period, so "nul.tar.gz" is refused as
// NUL. The whole part must match, which is why "console" and "COM10" pass. Bytes above 127, as in
// the UTF-8 umlauts, are allowed.
INSTANTIATE_TEST_SUITE_P(Table, FileNames, ::testing::Values(
	NameCase{ "brick.m6", "" },
	NameCase{ "Ziegel \xC3\xA4\xC3\xB6.m6", "" },
	NameCase{ "COM0", "" }, NameCase{ "COM10", "" }, NameCase{ "console", "" }, NameCase{ "LPT", "" },
	NameCase{ "", "the name is empty" },
	NameCase{ ".", "the name must not be '.' or '..'" }, NameCase{ "..", "the name must not be '.' or '..'" },
	NameCase{ "name.", "the name must not end with a space or a period" },
	NameCase{ "a:b ", "the name must not end with a space or a period" },
	NameCase{ "a\tb", "control character with code 9" },
	NameCase{ "a/b", "path separator '/'" }, NameCase{ "a\\b", "path separator '\\'" },
	NameCase{ "a:b", "character ':'" }, NameCase{ "a\"b", "character '\"'" }, NameCase{ "a|b", "character '|'" },
	NameCase{ "what?", "character '?'" },
	NameCase{ "con.txt", "reserved Windows device name 'CON'" }, NameCase{ "Lpt3", "reserved Windows device name 'LPT3'" },
	NameCase{ "aux", "reserved Windows device name 'AUX'" }, NameCase{ "nul.tar.gz", "reserved Windows device name 'NUL'" }
), [](const ::testing::TestParamInfo<NameCase> & info) {
	// the case number and the letters and digits of the name ("n3_COM10", "n6_" for the empty name)
	std::string name = "n" + std::to_string(info.index) + "_";
	// GoogleTest accepts only letters, digits and underscores in test names and requires them to
	// be unique. "a/b" and "a:b" both shrink to "ab", so the case number keeps them apart. The
	// cast is needed because isalnum is undefined for negative values, which the bytes of an
	// umlaut have where char is signed.
	for (char c : info.param.name)
		if (std::isalnum(static_cast<unsigned char>(c)))
			name += c;
	return name;
});


namespace {

void para(KOR::Parameter & p, const char * name, double value, const char * unit) {
	p.set(name, value, KOR::Unit(unit));
}

/*! A brick whose check gives a potential error of every condition: a rising storage function
	(strict check, not about liquid transport), a falling diffusivity used without conductivity
	(strict check, relevant), an unfrozen-water function ending above 0 C (ice) and the
	diffusivity without conductivity (Kirchhoff potential).
*/
MM::Material brick() {
	MM::Material m;
	para(m.m_paraStorage[MM::Material::MP_RHO], "RHO", 1800, "kg/m3");
	para(m.m_paraStorage[MM::Material::MP_CE], "CE", 850, "J/kgK");
	para(m.m_paraStorage[MM::Material::MP_THETA_POR], "THETA_POR", 0.35, "m3/m3");
	para(m.m_paraStorage[MM::Material::MP_THETA_EFF], "THETA_EFF", 0.3, "m3/m3");
	para(m.m_paraTransport[MM::Material::MP_LAMBDA], "LAMBDA", 0.6, "W/mK");
	para(m.m_paraTransport[MM::Material::MP_MEW], "MEW", 10, "-");
	para(m.m_paraTransport[MM::Material::MP_KG], "KG", 1e-9, "s");
	// The first list holds the arguments, the second the values. The storage rises from 0.2 to
	// 0.25 between 3 and 5 and falls elsewhere, which breaks the strict monotonic check.
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({0, 3, 5, 9}, {0.3, 0.2, 0.25, 0});
	// The last point lies at 275.15 K, which is 2 C and so above freezing.
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_mwu_T].setValues({253.15, 275.15}, {10, 300});
	// The value drops from -6 to -7 between 0.2 and 0.3. No conductivity function is set, so this
	// diffusivity is what liquid transport has to use.
	m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal].setValues({0, 0.2, 0.3}, {-10, -6, -7});
	return m;
}

/*! Severity of the single finding with the subject and condition (-1 when there is none). */
int severityOf(const std::vector<MM::MaterialCheckResult> & list, int subject, int condition) {
	// -1 lies outside the severities 0 to 3, so it serves both as the result for no finding and as
	// the sign that no match has been seen yet.
	int s = -1;
	for (const MM::MaterialCheckResult & r : list)
		if (r.m_subject == subject && r.m_condition == condition) {
			// An ASSERT cannot be used in a function that returns a value. After a second match
			// the test is marked as failed, and the severity of the later one is returned.
			EXPECT_EQ(s, -1) << "more than one finding";
			s = MM::checkSeverity(r);
		}
	return s;
}

// The three flags are the model options put in. The four numbers are the severities expected after
// the adjustment: 1 a warning, 2 a potential error, 3 an error.
struct OptionCase {
	const char *	name;
	bool			ice, strict, kirchhoff;
	int				storage, diffusivity, mwu, kirchhoffFinding;
};

class MaterialForModel : public ::testing::TestWithParam<OptionCase> {};

} // namespace


TEST_P(MaterialForModel, PotentialErrorsDecidedByTheOptions) {
	VallornTest::CapturingMessageHandler quiet;
	const OptionCase & c = GetParam();
	Init init;
	init.flags[Init::F_UseIce].set("UseIce", c.ice);
	init.flags[Init::F_UseStrictMaterialChecks].set("UseStrictMaterialChecks", c.strict);
	init.flags[Init::F_UseKirchhoffPotential].set("UseKirchhoffPotential", c.kirchhoff);
	const MM::Material m = brick();
	// before the adjustment all four are potential errors
	const std::vector<MM::MaterialCheckResult> raw = MM::checkMaterial(m, false);
	// The test stops here if the brick does not start from potential errors, since the adjusted
	// severities would then prove nothing.
	ASSERT_EQ(severityOf(raw, MM::MCS_ThetaLpC, MM::MCC_StrictMonotonicCheck), 2);
	ASSERT_EQ(severityOf(raw, MM::MCS_DlThetaL, MM::MCC_StrictMonotonicCheck), 2);

	const std::vector<MM::MaterialCheckResult> list = checkMaterialForModel(m, init, false);
	// The adjustment changes findings but neither adds nor removes one. The loop below relies on
	// this when it compares both lists by index.
	ASSERT_EQ(list.size(), raw.size());
	EXPECT_EQ(severityOf(list, MM::MCS_ThetaLpC, MM::MCC_StrictMonotonicCheck), c.storage);
	EXPECT_EQ(severityOf(list, MM::MCS_DlThetaL, MM::MCC_StrictMonotonicCheck), c.diffusivity);
	EXPECT_EQ(severityOf(list, MM::MCS_MwuT, MM::MCC_IceForming), c.mwu);
	EXPECT_EQ(severityOf(list, MM::MCS_DlThetaL, MM::MCC_KirchhoffOff), c.kirchhoffFinding);
	// findings that are no potential errors stay as they are
	for (std::size_t i = 0; i < raw.size(); ++i)
		if (MM::checkSeverity(raw[i]) != 2) {
			EXPECT_EQ(MM::checkSeverity(list[i]), MM::checkSeverity(raw[i])) << i;
		}
}

// The storage finding drops to a warning in every row, as it does not concern liquid transport.
// The diffusivity finding becomes an error with strict checks and the unfrozen-water finding with
// ice; without the option they stay potential errors. The Kirchhoff finding works the other way
// round: it is an error when the potential is switched off, as in AllOff, and stays at 2 when it
// is on.
INSTANTIATE_TEST_SUITE_P(Options, MaterialForModel, ::testing::Values(
	OptionCase{ "AllOff", false, false, false, 1, 2, 2, 3 },
	OptionCase{ "AllOn", true, true, true, 1, 3, 3, 2 },
	OptionCase{ "StrictOnly", false, true, true, 1, 3, 2, 2 },
	OptionCase{ "IceOnly", true, false, true, 1, 2, 3, 2 }
), [](const ::testing::TestParamInfo<OptionCase> & info) { return std::string(info.param.name); });


TEST(MaterialForModel, SecondFormUsesTheDefaultOptionsAndTheStrictChoice) {
	VallornTest::CapturingMessageHandler quiet;
	const MM::Material m = brick();
	// default Init: no ice, Kirchhoff potential on
	for (bool strict : { false, true }) {
		// The first flag is the choice of strict checks, the second restricts the check to thermal
		// data.
		const std::vector<MM::MaterialCheckResult> list = checkMaterialForModel(m, strict, false);
		EXPECT_EQ(severityOf(list, MM::MCS_DlThetaL, MM::MCC_StrictMonotonicCheck), strict ? 3 : 2);
		EXPECT_EQ(severityOf(list, MM::MCS_MwuT, MM::MCC_IceForming), 2);
		EXPECT_EQ(severityOf(list, MM::MCS_DlThetaL, MM::MCC_KirchhoffOff), 2);
	}
	// the thermal-only flag is passed on
	EXPECT_EQ(checkMaterialForModel(m, true, true).size(), 3u);
}


TEST(MaterialForModel, SeveritiesAndRelevantLiquidFindings) {
	// The first two constructor arguments decide the severity together: both set is a potential
	// error, only the first an error, only the second a warning, neither is valid.
	MM::MaterialCheckResult potential(true, true, MM::MCP_NotMonotonic);
	MM::MaterialCheckResult warning(false, true, MM::MCP_Missing);
	MM::MaterialCheckResult error(true, false, MM::MCP_Missing);
	MM::MaterialCheckResult valid(false, false, MM::MCP_Valid);
	EXPECT_EQ(MM::checkSeverity(valid), 0);
	EXPECT_EQ(MM::checkSeverity(warning), 1);
	EXPECT_EQ(MM::checkSeverity(potential), 2);
	EXPECT_EQ(MM::checkSeverity(error), 3);
	EXPECT_EQ(MM::maxCheckSeverity({ potential, warning }), 2);
	EXPECT_EQ(MM::maxCheckSeverity({ valid, error, warning }), 3);
	// An empty list counts like a valid result.
	EXPECT_EQ(MM::maxCheckSeverity({}), 0);

	MM::Material m = brick();
	// Both findings are copies of the same potential error, so only the subject can make a
	// difference below.
	MM::MaterialCheckResult kl = potential, dl = potential;
	kl.m_subject = MM::MCS_KlThetaL;
	dl.m_subject = MM::MCS_DlThetaL;
	// The brick has a diffusivity but no conductivity, so only a finding on the diffusivity
	// affects its liquid transport.
	EXPECT_FALSE(MM::isRelevantLiquidTransportFinding(kl, m));
	EXPECT_TRUE(MM::isRelevantLiquidTransportFinding(dl, m));
	// With a conductivity function present the roles swap: the diffusivity is still in the
	// material, but findings on it no longer matter.
	m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].setValues({0, 0.3}, {-12, -8});
	EXPECT_TRUE(MM::isRelevantLiquidTransportFinding(kl, m));
	EXPECT_FALSE(MM::isRelevantLiquidTransportFinding(dl, m));
}
