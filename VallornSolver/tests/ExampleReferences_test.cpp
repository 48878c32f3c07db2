/*	The comparison with stored example references: it accepts the run it was written from,
	and finds a value outside its quantity's tolerance, a changed output time, a lost row and a
	lost or new result file.
*/
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <VallornTestSupport.h>

#include "ExampleReferences.h"

namespace fs = std::filesystem;

namespace {

fs::path g_results;
fs::path g_reference;

/*! The gtest failures of comparing g_results with g_reference, one text (empty: none). */
std::string comparisonFailures() {
	::testing::TestPartResultArray failures;
	{
		::testing::ScopedFakeTestPartResultReporter reporter(
			::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
		VallornTest::expectMatchesExampleReference(g_results, g_reference);
	}
	std::string text;
	for (int i = 0; i < failures.size(); ++i)
		text += std::string(failures.GetTestPartResult(i).message()) + "\n";
	return text;
}

/*! An ASCII result file of one column: times offset + 0 ... rows-1 (h), value(h). */
template <typename F>
void writeResultFile(const fs::path & file, const char * keyword, const char * unit, int rows, F value,
					 double offset = 0)
{
	std::ofstream out(file);
	out << "V6OASCII 6.1\n";
	out << "QUANTITY      = test\n";
	out << "QUANTITY_KW   = " << keyword << "\n";
	out << "VALUE_UNIT    = " << unit << "\n\n";
	for (int h = 0; h < rows; ++h)
		out << h + offset << '\t' << value(h) << '\n';
}

class ExampleReferenceCompare : public ::testing::Test {
protected:
	void SetUp() override {
		g_results = m_dir.m_path / "results";
		g_reference = m_dir.m_path / "Example.ref";
		fs::create_directories(g_results);
		writeTemperatures(0);
		writeResultFile(g_results / "Flux.v6o", "FluxHeatConduction", "W/m2", 1000, [](int h) { return 10.0*(h % 24 - 12); });
		VallornTest::writeExampleReference(g_results, g_reference);
	}
	/*! The temperature file, the value of hour 699 moved by d. */
	void writeTemperatures(double d) {
		writeResultFile(g_results / "Temperature.v6o", "Temperature", "C", 1000,
						[d](int h) { return 20.0 + 0.01*h + (h == 699 ? d : 0); });
	}
	VallornTest::TempDir m_dir;
};

} // namespace


TEST_F(ExampleReferenceCompare, AcceptsTheSameRunAndMovesWithinTolerance) {
	EXPECT_EQ(comparisonFailures(), "");
	// 20 mK is within the 50 mK of temperatures
	writeTemperatures(0.02);
	EXPECT_EQ(comparisonFailures(), "");
}


TEST_F(ExampleReferenceCompare, FindsAValueOutsideTheTolerance) {
	// hour 699 is one of the stored rows (every 3rd of 1000)
	writeTemperatures(0.1);
	EXPECT_NE(comparisonFailures().find("Temperature.v6o: value at time 699"), std::string::npos);
}


TEST_F(ExampleReferenceCompare, FindsAValueBetweenTheStoredRowsThroughTheColumnFigures) {
	// hour 700 is not stored, but the maximum over all rows moves
	writeResultFile(g_results / "Temperature.v6o", "Temperature", "C", 1000,
					[](int h) { return 20.0 + 0.01*h + (h == 700 ? 30 : 0); });
	const std::string failures = comparisonFailures();
	EXPECT_NE(failures.find("Temperature.v6o: maximum over all rows"), std::string::npos) << failures;
	EXPECT_EQ(failures.find("value at time"), std::string::npos) << failures;
}


TEST_F(ExampleReferenceCompare, FindsChangedTimesRowsAndFiles) {
	writeResultFile(g_results / "Temperature.v6o", "Temperature", "C", 1000,
					[](int h) { return 20.0 + 0.01*h; }, 0.5);
	EXPECT_NE(comparisonFailures().find("Temperature.v6o, row 0"), std::string::npos);

	writeResultFile(g_results / "Temperature.v6o", "Temperature", "C", 999, [](int h) { return 20.0 + 0.01*h; });
	EXPECT_NE(comparisonFailures().find("Temperature.v6o"), std::string::npos);

	fs::remove(g_results / "Temperature.v6o");
	EXPECT_NE(comparisonFailures().find("missing result file: Temperature.v6o"), std::string::npos);

	writeTemperatures(0);
	writeResultFile(g_results / "New.v6o", "Temperature", "C", 10, [](int h) { return 1.0*h; });
	EXPECT_NE(comparisonFailures().find("result file without reference: New.v6o"), std::string::npos);
}


TEST(ExampleReferenceTolerance, ByQuantityAndUnit) {
	EXPECT_DOUBLE_EQ(VallornTest::referenceTolerance("Temperature", "C").abs, 0.05);
	EXPECT_DOUBLE_EQ(VallornTest::referenceTolerance("RelativeHumidity", "%").abs, 0.1);
	EXPECT_DOUBLE_EQ(VallornTest::referenceTolerance("RelativeHumidity", "---").abs, 0.001);
	// fluxes: relative to the value and to the largest value of the file
	EXPECT_GT(VallornTest::referenceTolerance("FluxRain", "kg/m2h").range, 0);
}
