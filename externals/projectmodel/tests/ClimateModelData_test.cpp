/*	Tests of the climate data models of the standard interfaces. */
#include <filesystem>

#include <gtest/gtest.h>

#include "ZELM_ClimateDataLoader.h"

#include "VALLORN_ClimateModelData.h"
#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"

#include "ProjectTestFixtures.h"
#include "VallornTestSupport.h"

using namespace VALLORN;
using VallornTest::TempDir;
using VallornTest::constantYear;

namespace {

// KEY_USER_INDOOR and KEY_DIN_INDOOR differ in the second number alone. That difference makes one
// and the same model class produce two sets of condition names in constantClimates.
const InterfaceModelKey KEY_USER_INDOOR(0, 7, 3, 4);
const InterfaceModelKey KEY_DIN_INDOOR(0, 2, 3, 4);
const InterfaceModelKey KEY_WTA_INDOOR(0, 3, 3, 4);
const InterfaceModelKey KEY_CRITICAL_GROUND(3, 8, 3, 2);

/*! The defined conditions as a project list. */
std::vector<ClimateCond> asList(const ClimateModelDataBase & m) {
	// The list holds copies, so generating data into it leaves the model's own conditions as
	// setupClimateConds() made them, and a test can call asList() again for a fresh start. Later
	// tests read [0] as temperature and [1] as relative humidity, so they depend on the iteration
	// order of m_definedConditions.
	std::vector<ClimateCond> list;
	for (const auto & e : m.m_definedConditions)
		list.push_back(e.second);
	return list;
}

} // namespace

TEST(ClimateModelData, constantClimates) {
	ClimateModelDataConstantTemperatureRH user(KEY_USER_INDOOR, "W", 20, 50);
	ASSERT_TRUE(user.setupClimateConds());
	// Checked before the lookups below, because operator[] of a map adds a default entry for a
	// missing key instead of failing.
	ASSERT_EQ(user.m_definedConditions.size(), 2u);
	const ClimateCond & T = user.m_definedConditions[ClimateCond::C_Temperature];
	EXPECT_EQ(T.m_name, "W:IndoorTemperatureUser_20.0");
	EXPECT_EQ(T.m_kind, ClimateCond::K_Constant);
	// Values are given in C and % but stored in base units: 20 C becomes 20 + 273.15 = 293.15 K
	// and 50 % becomes 0.5. The unit for display stays C.
	EXPECT_NEAR(T.m_para[ClimateCond::P_ConstantValue].m_value, 293.15, 1e-12);
	EXPECT_EQ(T.m_para[ClimateCond::P_ConstantValue].m_ioUnit.name(), "C");
	const ClimateCond & RH = user.m_definedConditions[ClimateCond::C_RelativeHumidity];
	EXPECT_EQ(RH.m_name, "W:IndoorRelativeHumidityUser_50.0");
	EXPECT_NEAR(RH.m_para[ClimateCond::P_ConstantValue].m_value, 0.5, 1e-15);

	// Same class and same values as above, but with the DIN key the names carry the standard and
	// leave out the value.
	ClimateModelDataConstantTemperatureRH din(KEY_DIN_INDOOR, "W", 20, 50);
	din.setupClimateConds();
	EXPECT_EQ(din.m_definedConditions[ClimateCond::C_Temperature].m_name, "W:IndoorTemperatureDIN4108_2014");
	EXPECT_EQ(din.m_definedConditions[ClimateCond::C_RelativeHumidity].m_name, "W:IndoorRelativeHumidityDIN4108_2014");
	// Constant conditions have nothing to compute, so both calls succeed even with an empty
	// project list and no climate data.
	std::vector<ClimateCond> none;
	EXPECT_TRUE(din.needsNoGeneration(none, nullptr, ClimateDataExport()));
	EXPECT_TRUE(din.generateClimateData(none, nullptr, ClimateDataExport()));
}

TEST(ClimateModelData, criticalGround) {
	struct Case { double rh, expected; };
	// The humidity is limited to 0 to 100 %: 120 becomes 100, -5 becomes 0, and 99.97 lies within
	// the range and must pass without rounding.
	for (Case c : { Case{ 120, 100 }, Case{ -5, 0 }, Case{ 99.97, 99.97 } }) {
		SCOPED_TRACE(c.rh);
		ClimateModelDataDIN4108CriticalGround g(KEY_CRITICAL_GROUND, "F", c.rh);
		ASSERT_TRUE(g.setupClimateConds());
		const ClimateCond & RH = g.m_definedConditions[ClimateCond::C_RelativeHumidity];
		EXPECT_EQ(RH.m_name, "F_GroundRelativeHumidityDIN4108_3_Critical");
		EXPECT_NEAR(RH.m_para[ClimateCond::P_ConstantValue].get_value("%"), c.expected, 1e-9);
	}
	ClimateModelDataDIN4108CriticalGround g(KEY_CRITICAL_GROUND, "F", 99.97);
	g.setupClimateConds();
	const ClimateCond & T = g.m_definedConditions[ClimateCond::C_Temperature];
	EXPECT_EQ(T.m_name, "F_GroundTemperatureDIN4108_3_Critical");
	EXPECT_EQ(T.m_kind, ClimateCond::K_Sinus);
	// A mean of 9 C, stored as 282.15 K, swings by 8 K over a period of 365 * 86400 = 31536000 s.
	// The amplitude is a temperature difference, so no 273.15 is added to it.
	EXPECT_NEAR(T.m_para[ClimateCond::P_MeanValue].m_value, 282.15, 1e-12);
	EXPECT_NEAR(T.m_para[ClimateCond::P_Amplitude1].m_value, 8, 1e-12);
	EXPECT_EQ(T.m_para[ClimateCond::P_OscPeriod1].m_value, 31536000);
	// -(31536000 / 4 + 32 * 86400) s
	EXPECT_EQ(T.m_para[ClimateCond::P_PhaseShift1].m_value, -10648800);
}

TEST(ClimateModelData, requiredConditions) {
	ClimateModelDataNothing nothing(InterfaceModelKey(2, 8, 3, 4), "D");
	std::vector<ClimateCond> empty;
	// The second argument selects the comparison: true also compares the names, false compares the
	// condition types alone. A model that requires nothing accepts an empty list either way.
	EXPECT_TRUE(nothing.hasRequiredClimateConds(empty, true));
	EXPECT_TRUE(nothing.hasRequiredClimateConds(empty, false));

	ClimateModelDataLocationData loc(InterfaceModelKey(1, 8, 1, 4), "R");
	std::vector<ClimateCond> list;
	for (int t : loc.requiredClimateConds())
		list.push_back(ClimateCond(static_cast<ClimateCond::condition_t>(t)));
	EXPECT_EQ(list.size(), 8u);
	EXPECT_TRUE(loc.hasRequiredClimateConds(list, true));	// location references are the generated names
	// With one of the eight types gone, even the looser check by type has to fail.
	list.erase(list.begin() + 3);
	EXPECT_FALSE(loc.hasRequiredClimateConds(list, false));

	// by name a condition of the right type but another name does not count
	ClimateModelDataWTA2014Indoor wta(KEY_WTA_INDOOR, "W", nullptr);
	wta.setupClimateConds();
	std::vector<ClimateCond> conds = asList(wta);
	EXPECT_TRUE(wta.hasRequiredClimateConds(conds, true));
	conds[0].m_name = "other";
	EXPECT_FALSE(wta.hasRequiredClimateConds(conds, true));
	EXPECT_TRUE(wta.hasRequiredClimateConds(conds, false));
}

TEST(ClimateModelData, generateWithoutExport) {
	ClimateModelDataWTA2014Indoor wta(KEY_WTA_INDOOR, "W", nullptr);
	ASSERT_TRUE(wta.setupClimateConds());
	// Setup leaves the condition as K_ZELM, a placeholder without data; generateClimateData()
	// below turns the project's copy into K_TabulatedData.
	EXPECT_EQ(wta.m_definedConditions[ClimateCond::C_Temperature].m_kind, ClimateCond::K_ZELM);
	EXPECT_EQ(wta.m_definedConditions[ClimateCond::C_Temperature].m_name, "W:IndoorTemperatureWTA");
	std::vector<ClimateCond> conds = asList(wta);
	ZELM::ClimateDataLoader clim = constantYear(15, 80);
	EXPECT_FALSE(wta.needsNoGeneration(conds, &clim, ClimateDataExport()));
	ASSERT_TRUE(wta.generateClimateData(conds, &clim, ClimateDataExport()));
	for (const ClimateCond & c : conds) {
		EXPECT_EQ(c.m_kind, ClimateCond::K_TabulatedData);
		// The default export settings write no file, so the hourly values live in m_data and the
		// file name stays empty.
		EXPECT_TRUE(c.m_filename.str().empty());
		EXPECT_EQ(c.m_data.size(), 8760u);
	}
	// defaults 20/25 C, 35/65 %: a running mean of 15 C gives 22.5 C and (1/6) 35 + (5/6) 65 = 60 %
	EXPECT_NEAR(conds[0].m_data.y()[10], 295.65, 1e-9);
	// The humidity weight is (15 + 10) / 30 = 5/6. The outdoor temperature is constant, so the
	// running mean is 15 C at every point and index 10 is as good as any other.
	EXPECT_NEAR(conds[1].m_data.y()[10], 0.60, 1e-12);

	// the formula is not run when the project lacks a condition of the generated name
	std::vector<ClimateCond> other = asList(wta);
	// Only the humidity is renamed, yet the temperature must stay K_ZELM too: a failed match
	// leaves the whole list unchanged rather than half generated.
	other[1].m_name = "renamed";
	EXPECT_FALSE(wta.generateClimateData(other, &clim, ClimateDataExport()));
	EXPECT_EQ(other[0].m_kind, ClimateCond::K_ZELM);
	// no climate data: the formula fails
	std::vector<ClimateCond> conds2 = asList(wta);
	EXPECT_FALSE(wta.generateClimateData(conds2, nullptr, ClimateDataExport()));
}

TEST(ClimateModelData, exportFilesAndHeader) {
	TempDir dir;
	const InterfaceModelKey key(3, 8, 3, 3);
	// The interface name contains characters that cannot be used in a file name. The condition
	// name keeps them, while the file names and the header text use A_B_C.
	ClimateModelDataWTA2025Ground g(key, "A/B:C", nullptr);
	ASSERT_TRUE(g.setupClimateConds());
	EXPECT_EQ(g.m_definedConditions[ClimateCond::C_Temperature].m_name, "A/B:C:GroundTemperatureWTA2025");
	std::vector<ClimateCond> conds = asList(g);
	ZELM::ClimateDataLoader clim = constantYear(10, 80);
	ClimateDataExport exp;
	exp.m_directory = dir.m_path.string();
	exp.m_useWrittenFiles = true;
	ASSERT_TRUE(g.generateClimateData(conds, &clim, exp));
	const std::filesystem::path tFile = dir.m_path / "A_B_C_GroundTemperatureWTA2025.ccd";
	const std::filesystem::path rhFile = dir.m_path / "A_B_C_GroundRelativeHumidityWTA2025.ccd";
	ASSERT_TRUE(std::filesystem::exists(tFile));
	ASSERT_TRUE(std::filesystem::exists(rhFile));
	EXPECT_EQ(conds[0].m_kind, ClimateCond::K_TabulatedData);
	// Compared as paths rather than strings, so that a different spelling of the directory
	// separator does not matter.
	EXPECT_EQ(std::filesystem::path(conds[0].m_filename.str()), tFile);
	const std::string text = VallornTest::TempDir::readFile(tFile);
	EXPECT_NE(text.find("Ground climate data generated for interface 'A_B_C'"), std::string::npos) << text;
	// constant outdoor temperature: no amplitude, the ground stays at the mean of 10 C
	EXPECT_NEAR(conds[0].m_data.y()[4000], 283.15, 1e-9);
	// The ground humidity is a fixed parameter of the model and does not follow the 80 % outdoors.
	EXPECT_NEAR(conds[1].m_data.y()[0], 0.9997, 1e-12);

	// without the flag the files are written but the conditions keep their data file
	TempDir dir2;
	// The first list now refers to written files, so this run starts from fresh copies.
	std::vector<ClimateCond> conds2 = asList(g);
	exp.m_directory = dir2.m_path.string();
	exp.m_useWrittenFiles = false;
	ASSERT_TRUE(g.generateClimateData(conds2, &clim, exp));
	EXPECT_TRUE(std::filesystem::exists(dir2.m_path / "A_B_C_GroundTemperatureWTA2025.ccd"));
	EXPECT_TRUE(conds2[0].m_filename.str().empty());

	// the indoor header
	TempDir dir3;
	// An indoor model must write "Indoor" where the ground model wrote "Ground". The export
	// settings are reused with another directory, and m_useWrittenFiles is still false.
	ClimateModelDataASHRAE160SimplifiedIndoor a(InterfaceModelKey(0, 5, 3, 4), "Wall", nullptr);
	a.setupClimateConds();
	std::vector<ClimateCond> conds3 = asList(a);
	exp.m_directory = dir3.m_path.string();
	ASSERT_TRUE(a.generateClimateData(conds3, &clim, exp));
	const std::string text3 = VallornTest::TempDir::readFile(dir3.m_path / "Wall_IndoorTemperatureASHRAE160Simplified.ccd");
	EXPECT_NE(text3.find("Indoor climate data generated for interface 'Wall'"), std::string::npos) << text3;
}

TEST(ClimateModelData, helperTexts) {
	EXPECT_EQ(formatOneDecimal(20), "20.0");
	// -2.25 is exact in binary and lies halfway between two results; the expected text takes the
	// even digit, -2.2 and not -2.3.
	EXPECT_EQ(formatOneDecimal(-2.25), "-2.2");
	// interfaceNameForFiles() replaces the backslash, slash and colon but keeps the ampersand,
	// whereas fileNameSafeText() also replaces &, ? and *.
	EXPECT_EQ(interfaceNameForFiles("a\\b/c:d&e"), "a_b_c_d&e");
	EXPECT_EQ(fileNameSafeText("a\\b/c:d&e?f*g"), "a_b_c_d_e_f_g");
}
