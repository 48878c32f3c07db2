/*	The save action's files: the container and the one-quantity files read back with the
	package's readers, the three save types, the checks that refuse bad input with no file
	written, and the all-or-nothing replacement of existing files.
*/
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <QFile>

#include "VallornTestSupport.h"

#include "ClimoraTestFiles.h"
#include "RmzClimateDescription.h"
#include "RmzClimateFileWriter.h"

using ClimoraTest::Col;
using ClimoraTest::lines;
using ClimoraTest::spec;
using ZELM::ClimateDataLoader;
namespace Writer = RmzClimateFileWriter;

namespace {

// In the container read back below, -9999 marks both a 'nan' cell (humidity, third row) and the
// points of the rain, which no container column supplies.
const double MISSING = -9999;

// hour (4), temperature (6), relative humidity (5), rain normal to a wall (5), sky temperature (6),
// direct normal radiation (5)
const std::vector<Col> COLUMNS = { { 0, 0, 4, "h" }, { 1, 4, 6, "K" }, { 2, 10, 5, "%" }, { 5, 15, 5, "l/m2h" },
								   { 16, 20, 6, "C" }, { 11, 26, 5, "W/m2" } };
// Two header lines, then three fixed-width rows cut at characters 4, 10, 15, 20 and 26, as in
// COLUMNS. The two gaps are deliberate: the second row has five blanks where the rain belongs, the
// third has 'nan' as its humidity. A shift by one character moves the text out of its columns.
const std::string TEXT = lines({ "Vallornheim test data", "  h     T   RH   rn  Tsky   Dn",
								 "   1 283.2   80  0.5 -10.0    0",
								 "   2 284.2   81       -9.5  100",
								 "   3 285.2  nan  1.5  -9.0  200" });

// Valid meta data that the error cases alter field by field. The elevation has a fraction and the
// comment has a line feed, so that the container test can show what becomes of each.
RmzLocation location() {
	RmzLocation l;
	l.city = "Vallornheim";
	l.country = "Germany";
	l.wmoCode = "999001";
	l.source = "made up";
	l.comment = "two\nlines";
	l.latitude = 50.5;
	l.longitude = 9;
	l.timeZone = 1;
	l.elevation = 200.4;
	return l;
}

/*! The names of the files of a directory, sorted. */
std::vector<std::string> filesIn(const std::filesystem::path & dir) {
	std::vector<std::string> names;
	for (const auto & e : std::filesystem::directory_iterator(dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

// What readCCDFile hands back through its reference parameters, gathered so that a test can check
// it in one object.
struct CCD {
	int							code;
	std::vector<double>			tp, values;
	std::string					comment, quantity, errorLine;
	KOR::Unit					unit;
};

// Success is told by the return code, where 0 means read; errorLine is printed as the explanation
// when it is not. Check code before using tp and values.
CCD readCCD(const std::string & file) {
	CCD r;
	r.code = ClimateDataLoader::readCCDFile(KOR::Path(file), r.tp, r.values, r.comment, r.quantity, r.unit, r.errorLine);
	return r;
}

QString q(const std::string & s) { return QString::fromStdString(s); }

/*! The plan of a described file with the targets of the chosen name. */
Writer::SavePlan makePlan(const RmzFormatSpecification & s, const std::string & input, const RmzLocation & l,
					  Writer::SaveMode mode, const std::string & chosen) {
	// The order is fixed: prepare makes the plan from the description and the save mode, and
	// chooseTargets then changes that plan to carry the file names. The chosen name may be given
	// with or without the ending: "out" and "out.c6b" both lead to "out.c6b" and
	// "out_RainFluxNormal.ccd".
	Writer::SavePlan p = Writer::prepare(s, q(input), l, mode);
	Writer::chooseTargets(p, mode, q(chosen));
	return p;
}

} // namespace

// One save in the mixed mode, followed through to the files: the container is read with
// readClimateData, the two quantities it does not take with readCCD.
TEST(RmzClimateFileWriter, ContainerAndOneQuantityFilesReadBack) {
	VallornTest::TempDir dir;
	const std::string input = dir.writeFile("climate.txt", TEXT);
	const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(),
												  Writer::AllPossibleInC6bRestToCCD, dir.path("out"));
	const QStringList written = Writer::write(plan, q(input));
	// The returned names are compared in order: the container first, then the one-quantity files
	// in the order of their columns.
	EXPECT_EQ(written, QStringList({ q(dir.path("out.c6b")), q(dir.path("out_RainFluxNormal.ccd")),
									 q(dir.path("out_SkyTemperature.ccd")) }));

	ClimateDataLoader c;
	c.readClimateData(KOR::Path(dir.path("out.c6b")), false);
	EXPECT_EQ(c.m_city, "Vallornheim");
	EXPECT_EQ(c.m_country, "Germany");
	EXPECT_EQ(c.m_wmoCode, "999001");
	EXPECT_EQ(c.m_source, "made up");
	EXPECT_EQ(c.m_comment, "two\nlines");
	EXPECT_EQ(c.m_latitudeInDegree, 50.5);
	EXPECT_EQ(c.m_longitudeInDegree, 9);
	EXPECT_EQ(c.m_timeZone, 1);
	EXPECT_EQ(c.m_elevation, 200);		// whole metres
	// Neither the text nor the location gives a year; 2007 is what the container then holds.
	EXPECT_EQ(c.m_startYear, 2007);
	// The hour column reads 1, 2, 3, and the points come back one hour earlier than 3600, 7200 and
	// 10800 s.
	EXPECT_EQ(c.m_dataTimePoints, (std::vector<double>{ 0, 3600, 7200 }));
	ASSERT_EQ(c.m_data[0].size(), 3u);
	// The file has 285.2 K, and 285.2 - 273.15 = 12.05 C. The subtraction is not exact in binary,
	// hence the tolerance.
	EXPECT_NEAR(c.m_data[ClimateDataLoader::CQ_TEMPERATURE][2], 12.05, 1e-9);
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], (std::vector<double>{ 80, 81, MISSING }));
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION], (std::vector<double>{ 0, 100, 200 }));
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_RAIN], std::vector<double>(3, MISSING));	// rain on a wall is no horizontal rain

	// the rain on the wall goes to its own file, in the default unit, without the missing point
	const CCD rain = readCCD(dir.path("out_RainFluxNormal.ccd"));
	ASSERT_EQ(rain.code, 0) << rain.errorLine;
	EXPECT_EQ(rain.quantity, "RainFluxNormal");
	EXPECT_EQ(rain.unit, KOR::Unit(std::string("l/m2s")));	// the default unit of the quantity
	// The second row has no rain, so its point at 3600 s is left out of the file instead of being
	// written as -9999.
	EXPECT_EQ(rain.tp, (std::vector<double>{ 0, 7200 }));
	// Stops the test here on a wrong count, because the next checks index the vector.
	ASSERT_EQ(rain.values.size(), 2u);
	// six significant digits, as the layout writes them
	EXPECT_NEAR(rain.values[0], 0.5 / 3600, 1e-6 * 0.5 / 3600);
	// 1.5 l/m2h is 1.5 / 3600 = 4.16667e-4 l/m2s in six digits. The rounding is off by about 8e-7
	// of the value, just inside the relative tolerance of 1e-6; one digit fewer in the file would
	// fail.
	EXPECT_NEAR(rain.values[1], 1.5 / 3600, 1e-6 * 1.5 / 3600);
	// City, country and source go into the comment of a one-quantity file; the WMO code and the
	// location's own comment do not appear there.
	EXPECT_EQ(rain.comment, "City: Vallornheim\nCountry: Germany\nSource: made up\n");
	const CCD sky = readCCD(dir.path("out_SkyTemperature.ccd"));
	EXPECT_EQ(sky.unit.name(), "C");
	EXPECT_EQ(sky.values, (std::vector<double>{ -10, -9.5, -9 }));
	EXPECT_EQ(VallornTest::TempDir::readFile(input), TEXT);
	// The complete listing also shows that no temporary file is left behind.
	EXPECT_EQ(filesIn(dir.m_path), (std::vector<std::string>{ "climate.txt", "out.c6b", "out_RainFluxNormal.ccd",
																"out_SkyTemperature.ccd" }));
}

// One save type with the files it must produce, the input file not counted, and the number of
// notes the plan must carry.
struct ModeCase {
	const char *				name;
	Writer::SaveMode			mode;
	std::vector<std::string>	files;
	int							notes;
};

class RmzClimateFileWriterModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(RmzClimateFileWriterModes, WriteTheFilesOfTheirSaveType) {
	VallornTest::TempDir dir;
	const std::string input = dir.writeFile("climate.txt", TEXT);
	// The name ends in ".c6b" for each mode, so the one-quantity mode also has to cut the ending
	// off before it appends "_Temperature.ccd" and the like.
	const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(), GetParam().mode, dir.path("out.c6b"));
	EXPECT_EQ(plan.notes.size(), GetParam().notes);
	Writer::write(plan, q(input));
	std::vector<std::string> expected = GetParam().files;
	expected.push_back("climate.txt");
	// filesIn returns sorted names, while the table lists them in column order, so the expectation
	// has to be sorted too.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(filesIn(dir.m_path), expected);
	for (const std::string & f : GetParam().files)
		if (f.find(".ccd") != std::string::npos) {
			EXPECT_EQ(readCCD(dir.path(f)).code, 0) << f;
		}
}

// The same six columns in each mode. OnlyC6b drops the rain on the wall and the sky temperature
// without a note, whereas AllToCCD notes the one column it cannot name a file for.
INSTANTIATE_TEST_SUITE_P(Table, RmzClimateFileWriterModes, ::testing::Values(
	ModeCase{ "AllPossibleInC6bRestToCCD", Writer::AllPossibleInC6bRestToCCD,
			  { "out.c6b", "out_RainFluxNormal.ccd", "out_SkyTemperature.ccd" }, 0 },
	ModeCase{ "OnlyC6b", Writer::OnlyC6b, { "out.c6b" }, 0 },
	// the direct normal radiation has no keyword: reported, not written
	ModeCase{ "AllToCCD", Writer::AllToCCD, { "out_Temperature.ccd", "out_RelativeHumidity.ccd",
			  "out_RainFluxNormal.ccd", "out_SkyTemperature.ccd" }, 1 }
), [](const ::testing::TestParamInfo<ModeCase> & info) { return std::string(info.param.name); });

// A container leaves its time points out when they are the 8760 hourly steps starting at 3600 s.
// The same year starting at 0 s must store them, or the reader could not tell the two apart.
TEST(RmzClimateFileWriter, HourlyYearFrom3600KeepsNoTimePointsOthersKeepThem) {
	VallornTest::TempDir dir;
	std::string hourly, fromZero;
	// 8760 = 365 * 24 rows. One text runs from 3600 to 31536000 s, the other from 0 to 31532400 s;
	// the values are identical, so the start is the sole difference.
	for (int h = 1; h <= 8760; ++h) {
		hourly += std::to_string(h * 3600) + " 10 50\n";
		fromZero += std::to_string((h - 1) * 3600) + " 10 50\n";
	}
	// In the divider format the second number of a column is the index of the field, not a
	// character position, and the divider here is a blank.
	const RmzFormatSpecification s = spec({ { 0, 0, 1, "s" }, { 1, 1, 1, "C" }, { 2, 2, 1, "%" } }, 0,
										  RmzFormatSpecification::DividerFormat, ' ');
	for (bool fromHour1 : { true, false }) {
		const std::string & text = fromHour1 ? hourly : fromZero;
		// The second pass overwrites the input of the first, and its save replaces the container
		// already there.
		const std::string input = dir.writeFile("climate.txt", text);
		Writer::write(makePlan(s, input, location(), Writer::OnlyC6b, dir.path("out.c6b")), q(input));
		ClimateDataLoader c;
		c.readClimateData(KOR::Path(dir.path("out.c6b")), false);
		EXPECT_EQ(c.m_data[0].size(), 8760u);
		EXPECT_EQ(c.m_dataTimePoints.size(), fromHour1 ? 0u : 8760u);
	}
}

// A text, its columns and optionally a change to the valid location, with the exact message
// expected. An empty change leaves the location as it is.
struct SaveErrorCase {
	const char *		name;
	std::string			text;
	std::vector<Col>	columns;
	std::function<void(RmzLocation &)> change;
	std::string			message;
};

class RmzClimateFileWriterErrors : public ::testing::TestWithParam<SaveErrorCase> {};

TEST_P(RmzClimateFileWriterErrors, GiveTheirMessageAndWriteNothing) {
	VallornTest::TempDir dir;
	const SaveErrorCase & c = GetParam();
	const std::string input = dir.writeFile("climate.txt", c.text);
	RmzLocation l = location();
	// Calling an empty std::function would throw std::bad_function_call, so the cases with nullptr
	// have to skip it.
	if (c.change)
		c.change(l);
	VallornTest::catchKORException([&] {
		try {
			// Planning and writing both stand inside the try block, so the test does not depend on
			// which of the two steps refuses the input.
			Writer::write(makePlan(spec(c.columns, 1), input, l, Writer::AllPossibleInC6bRestToCCD, dir.path("out.c6b")), q(input));
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), c.message);
			// The message is compared here, then the exception goes on to catchKORException, which
			// wraps the whole call.
			throw;
		}
	});
	// The input must be the one file in the directory: no target and no temporary, even when the
	// bad cell comes after good rows.
	EXPECT_EQ(filesIn(dir.m_path), std::vector<std::string>{ "climate.txt" });
	EXPECT_EQ(VallornTest::TempDir::readFile(input), c.text);
}

// Hour in characters 0 to 3, temperature in 4 to 9, humidity in 10 to 13, matching the rows of the
// table below.
const std::vector<Col> T_RH = { { 0, 0, 4, "h" }, { 1, 4, 6, "C" }, { 2, 10, 4, "%" } };

INSTANTIATE_TEST_SUITE_P(Table, RmzClimateFileWriterErrors, ::testing::Values(
	SaveErrorCase{ "TextCell", lines({ "head", "   1  12.5  80", "   2  warm  81" }), T_RH, nullptr,
				   "Line 2, column 2 (Temperature): 'warm' is not a number." },
	SaveErrorCase{ "DecimalComma", lines({ "head", "   1   2,5  80", "   2  13.0  81" }), T_RH, nullptr,
				   "Line 1, column 2 (Temperature): '2,5' is not a number." },
	SaveErrorCase{ "TimeGoingBack", lines({ "head", "   2  12.5  80", "   1  13.0  81" }), T_RH, nullptr,
				   "Line 2: the time point 3600 s is not after the time point 7200 s of line 1." },
	SaveErrorCase{ "TimeRepeated", lines({ "head", "   2  12.5  80", "   2  13.0  81" }), T_RH, nullptr,
				   "Line 2: the time point 7200 s is not after the time point 7200 s of line 1." },
	SaveErrorCase{ "OneDataRow", lines({ "head", "   1  12.5  80" }), T_RH, nullptr, "Not enough data" },
	SaveErrorCase{ "OnlyHeader", lines({ "head" }), T_RH, nullptr, "Data file doesn't contain any valid climate data" },
	SaveErrorCase{ "NoTemperature", lines({ "head", "   1  12.5  80", "   2  13.0  81" }),
				   { { 0, 0, 4, "h" }, { 2, 10, 4, "%" } }, nullptr, "Not enough data for a c6b format file" },
	SaveErrorCase{ "NoColumns", lines({ "head", "   1  12.5  80", "   2  13.0  81" }), {}, nullptr,
				   "No climate data for conversion selected!" },
	SaveErrorCase{ "CityWithEquals", lines({ "head", "   1  12.5  80", "   2  13.0  81" }), T_RH,
				   [](RmzLocation & l) { l.city = "A=B"; }, "The city must not contain '=': 'A=B'." },
	SaveErrorCase{ "LongComment", lines({ "head", "   1  12.5  80", "   2  13.0  81" }), T_RH,
				   [](RmzLocation & l) { l.comment = QString(2001, 'x'); },
				   "The comment is 2001 bytes long, but at most 1992 bytes can be stored." }
), [](const ::testing::TestParamInfo<SaveErrorCase> & info) { return std::string(info.param.name); });

TEST(RmzClimateFileWriter, FailureOfOneFileKeepsTheExistingFilesAndLeavesNoTemporary) {
	VallornTest::TempDir dir;
	const std::string input = dir.writeFile("climate.txt", TEXT);
	dir.writeFile("out.c6b", "old container");
	dir.writeFile("out_RainFluxNormal.ccd", "old rain");
	// the sky temperature's name is taken by a directory: that file cannot take its name
	std::filesystem::create_directories(dir.m_path / "out_SkyTemperature.ccd" / "inside");
	const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(),
												  Writer::AllPossibleInC6bRestToCCD, dir.path("out.c6b"));
	// The container and the rain file come before the blocked one in the list of targets; both
	// must still have their old content after the failure.
	VallornTest::catchKORException([&] { Writer::write(plan, q(input)); });
	EXPECT_EQ(VallornTest::TempDir::readFile(dir.path("out.c6b")), "old container");
	EXPECT_EQ(VallornTest::TempDir::readFile(dir.path("out_RainFluxNormal.ccd")), "old rain");
	EXPECT_EQ(filesIn(dir.m_path), (std::vector<std::string>{ "climate.txt", "out.c6b", "out_RainFluxNormal.ccd",
																"out_SkyTemperature.ccd" }));

	// a written file replaces the old one and keeps its access rights
	std::filesystem::remove_all(dir.m_path / "out_SkyTemperature.ccd");
	// 0640 differs from the 0644 that a new file gets under a umask of 022, so the check below can
	// tell kept rights from default ones.
	std::filesystem::permissions(dir.path("out.c6b"), std::filesystem::perms(0640));
	// The plan of the failed save is used again unchanged, now that the directory is out of the
	// way.
	Writer::write(plan, q(input));
	EXPECT_EQ(std::filesystem::status(dir.path("out.c6b")).permissions(), std::filesystem::perms(0640));
	EXPECT_EQ(readCCD(dir.path("out_RainFluxNormal.ccd")).code, 0);
}

TEST(RmzClimateFileWriter, NewFilesGetTheModeOfTheUmask) {
	// The umask belongs to the whole process, so it is saved here and put back at the end for the
	// tests that follow.
	const mode_t saved = ::umask(022);
	for (const mode_t mask : { mode_t(022), mode_t(077), mode_t(002) }) {
		SCOPED_TRACE(mask);
		VallornTest::TempDir dir;
		const std::string input = dir.writeFile("climate.txt", TEXT);
		const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(),
											   Writer::AllPossibleInC6bRestToCCD, dir.path("out.c6b"));
		::umask(mask);
		// Just this call runs under the tested mask; the directory and the input are made under
		// 022, so that a strict mask does not affect the setup.
		Writer::write(plan, q(input));
		::umask(022);
		const std::vector<std::string> files = filesIn(dir.m_path);
		// Without this, a save that wrote nothing would pass, since the loop would find the input
		// alone and skip it.
		ASSERT_GT(files.size(), 1u);
		for (const std::string & f : files) {
			if (f == "climate.txt")
				continue;
			// For example 0666 & ~077 = 0600, 0666 & ~022 = 0644 and 0666 & ~002 = 0664.
			EXPECT_EQ(std::filesystem::status(dir.m_path / f).permissions(), std::filesystem::perms(0666 & ~mask)) << f;
		}
	}
	::umask(saved);
}

TEST(RmzClimateFileWriter, TheInputFileIsNeverATarget) {
	VallornTest::TempDir dir;
	// The input bears the very name that the base "out" gives the temperature file in the
	// one-quantity mode.
	const std::string input = dir.writeFile("out_Temperature.ccd", TEXT);
	const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(), Writer::AllToCCD, dir.path("out"));
	VallornTest::expectKORException([&] { Writer::write(plan, q(input)); },
									"The climate text file '" + input + "' would be overwritten; choose another name.",
									"[RmzClimateFileWriter::write]");
	EXPECT_EQ(VallornTest::TempDir::readFile(input), TEXT);
	// The other quantities had free names, yet they are not written either: the clash stops the
	// whole save.
	EXPECT_EQ(filesIn(dir.m_path), std::vector<std::string>{ "out_Temperature.ccd" });
}

TEST(RmzClimateFileWriter, ExampleEPWConvertedAndReadBackEqual) {
	VallornTest::TempDir dir;
	const QString epw = QString(VALLORN_EXAMPLES_DIR) + "/ExteriorWall/climate/Vallornheim.epw";
	ASSERT_TRUE(Writer::isKnownFormat(epw));
	ClimateDataLoader original;
	original.readClimateData(KOR::Path(epw.toStdString()), false);
	// The meta data are copied from the original, so that the read-back comparison can demand
	// equality field by field.
	RmzLocation l;
	l.city = QString::fromStdString(original.m_city);
	l.country = QString::fromStdString(original.m_country);
	l.wmoCode = QString::fromStdString(original.m_wmoCode);
	l.source = QString::fromStdString(original.m_source);
	l.comment = QString::fromStdString(original.m_comment);
	l.latitude = original.m_latitudeInDegree;
	l.longitude = original.m_longitudeInDegree;
	l.timeZone = original.m_timeZone;
	l.elevation = original.m_elevation;
	// A file of a known format cannot be saved as one-quantity files; preparing such a plan throws
	// already.
	EXPECT_THROW(Writer::prepareKnownFormat(epw, l, Writer::AllToCCD), KOR::Exception);
	Writer::SavePlan p = Writer::prepareKnownFormat(epw, l, Writer::AllPossibleInC6bRestToCCD);
	Writer::chooseTargets(p, Writer::AllPossibleInC6bRestToCCD, q(dir.path("v")));
	const QStringList written = Writer::write(p, epw);
	ASSERT_EQ(written, QStringList{ q(dir.path("v.c6b")) });

	ClimateDataLoader back;
	back.readClimateData(KOR::Path(dir.path("v.c6b")), false);
	EXPECT_EQ(back.m_city, original.m_city);
	EXPECT_EQ(back.m_latitudeInDegree, original.m_latitudeInDegree);
	EXPECT_EQ(back.m_longitudeInDegree, original.m_longitudeInDegree);
	EXPECT_EQ(back.m_timeZone, original.m_timeZone);
	EXPECT_EQ(back.m_elevation, original.m_elevation);
	EXPECT_EQ(back.m_dataTimePoints, original.m_dataTimePoints);
	// Exact equality, with no tolerance: the values must pass through the container unchanged.
	for (int i = 0; i < ClimateDataLoader::NUM_CQ; ++i)
		EXPECT_EQ(back.m_data[i], original.m_data[i]) << i;
}


TEST(RmzClimateFileWriter, ContainerWithAnImplausibleValueIsNotWrittenAndNamesItsLine) {
	// a blank line before the data: the message names the line of the file, not the row count
	VallornTest::TempDir dir;
	const std::string input = dir.writeFile("climate.txt", lines({ "Vallornheim test data", "  h     T   RH   rn  Tsky   Dn",
		"   1 283.2   80  0.5 -10.0    0", "", "   2 284.2  181       -9.5  100", "   3 285.2   82  1.5  -9.0  200" }));
	const Writer::SavePlan plan = makePlan(spec(COLUMNS, 2), input, location(), Writer::AllPossibleInC6bRestToCCD,
										   dir.path("out"));
	// Looks for the value without writing, so the fields behind the message of write can be
	// checked one by one.
	const Writer::Implausible bad = Writer::firstImplausible(plan, q(input));
	ASSERT_TRUE(bad.found);
	// Rows count from 0 here, but the message below says "row 2".
	EXPECT_EQ(bad.row, 1u);
	EXPECT_EQ(bad.quantity, static_cast<unsigned int>(ClimateDataLoader::CQ_RELATIVE_HUMIDITY));
	EXPECT_EQ(bad.value, 181);
	// This line number counts from 1: two header lines, a data row, the blank line, then the bad
	// row as the fifth. The messages about unreadable cells count from 0.
	EXPECT_EQ(bad.line, 5);
	VallornTest::expectKORException([&] { Writer::write(plan, q(input)); },
		"The container '" + dir.path("out.c6b") + "' is not written: row 2 (at 3600 s), column 'relative humidity' (line 5 "
		"of '" + input + "') holds 181 %, outside the plausible range 0 to 100 % that the solver accepts. Mend the value "
		"and write the container again.", "[RmzClimateFileWriter::write]");
	EXPECT_EQ(filesIn(dir.m_path), (std::vector<std::string>{ "climate.txt" }));
}
