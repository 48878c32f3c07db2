/*	Station description files and the conversion of a station: the errors that name the file
	and line, the composed comment, and weather and rain files that do not hold one year of
	hourly values. The shipped stations themselves are converted by the test
	climate_database_is_current and checked by the climate library's database test.
*/
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "VallornTestSupport.h"

#include "RmzStationConversion.h"

namespace {

// Handed to expectKORException beside the message, so that a case also states whether reading the
// description or converting the station raised the error.
const char * const FID_READ = "[RmzStationConversion::readDescription]";
const char * const FID_CONVERT = "[RmzStationConversion::convert]";

const std::string VALID =
	"# a station\n"
	"SOURCE_FILE=weather.txt\n"
	"FORMAT_FILE=format.txt\n"
	"CITY=Testville\n"
	"COUNTRY=made up\n"
	"LATITUDE=50.5\n"
	"LONGITUDE=-9.25\n"
	"ELEVATION=120\n"
	"TIMEZONE=-5\n"
	"CLIMATE=temperate\n"
	"LICENCE=free\n"
	"NOTE=first note\n"
	"NOTE=second note\n";

/*! A TMY-like layout: date, clock time, temperature, relative humidity. */
const std::string FORMAT = "1 1 44\n4\n0 0 1 Format 16\n0 1 1 Format 16\n1 2 1 C 192\n2 3 1 % 185\n";

} // namespace


// The description names its files without a directory. The paths that come back must lie in the
// directory of the description itself, so a station can be read from any working directory.
TEST(RmzStationConversion, DescriptionIsReadWithPathsBesideIt) {
	VallornTest::TempDir dir;
	// The two scales stand in one SCALE line, separated by a blank, and must come out as two
	// entries in d.scales.
	const std::string file = dir.writeFile("s.station", VALID + "SCALE=Temperature*0.1 WindVelocity*0.1\nRAIN_FILE=rain.ccd\n");
	const RmzStationDescription d = RmzStationConversion::readDescription(QString::fromStdString(file));
	EXPECT_EQ(d.sourceFile.toStdString(), dir.path("weather.txt"));
	EXPECT_EQ(d.formatFile.toStdString(), dir.path("format.txt"));
	EXPECT_EQ(d.rainFile.toStdString(), dir.path("rain.ccd"));
	EXPECT_EQ(d.location.city, "Testville");
	EXPECT_DOUBLE_EQ(d.location.longitude, -9.25);
	EXPECT_DOUBLE_EQ(d.location.timeZone, -5);
	ASSERT_EQ(d.scales.size(), 2u);
	EXPECT_DOUBLE_EQ(d.scales[0].second, 0.1);
	// The flag decides about the sentence "No rain data.", not the description: d names a rain
	// file here and the sentence still appears with false. The notes follow in the order of the
	// file, each on its own line.
	EXPECT_EQ(RmzStationConversion::containerComment(d, false),
			  "Climate type: temperate.\nLicence: free.\nNo rain data.\nfirst note\nsecond note");
	EXPECT_EQ(RmzStationConversion::containerComment(d, true), "Climate type: temperate.\nLicence: free.\nfirst note\nsecond note");
}


TEST(RmzStationConversion, BadDescriptionsNameTheFileAndLine) {
	struct Case { const char * name; std::string text; std::string message; };
	// The messages hold just the part after the file name, because the directory is made anew for
	// each case; the loop puts the path in front.
	const Case cases[] = {
		{ "no equals sign", VALID + "CITY Testville\n", "line 14: expected KEY=value, found 'CITY Testville'." },
		{ "unknown key", VALID + "REGION=North\n", "line 14: the key 'REGION' is unknown." },
		{ "latitude text", VALID + "LATITUDE=north\n", "line 14: the latitude 'north' is not a number." },
		{ "bad scale", VALID + "SCALE=Temperature/10\n", "line 14: 'Temperature/10' is no scale of a climate quantity "
														"(expected <keyword>*<factor>, e.g. Temperature*0.1)." },
		{ "unknown scale keyword", VALID + "SCALE=Warmth*0.1\n", "line 14: 'Warmth*0.1' is no scale of a climate quantity "
																 "(expected <keyword>*<factor>, e.g. Temperature*0.1)." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir dir;
		const std::string file = dir.writeFile("s.station", c.text);
		VallornTest::expectKORException([&] { RmzStationConversion::readDescription(QString::fromStdString(file)); },
										"Station description file '" + file + "', " + c.message, FID_READ);
	}
	VallornTest::TempDir dir;
	std::string withoutLicence = VALID;
	// 13 is the length of "LICENCE=free\n" with its newline, so the whole line goes and no blank
	// line stays behind. A changed licence text in VALID needs a changed length here.
	withoutLicence.erase(withoutLicence.find("LICENCE=free\n"), 13);
	// A missing key belongs to no line, so this message names the file and the key without a line
	// number.
	const std::string file = dir.writeFile("s.station", withoutLicence);
	VallornTest::expectKORException([&] { RmzStationConversion::readDescription(QString::fromStdString(file)); },
									"Station description file '" + file + "' lacks the key LICENCE.", FID_READ);
	VallornTest::expectKORException([&] { RmzStationConversion::readDescription(QString::fromStdString(dir.path("none.station"))); },
									"Cannot read the station description file '" + dir.path("none.station") + "'.", FID_READ);
}


// The steps build on each other in one directory: too short a weather file, a full year without
// rain, a rain file one value short, and the same rain file completed. The later steps overwrite
// the files of the earlier ones, so their order matters.
TEST(RmzStationConversion, WeatherAndRainFilesMustHoldOneHourlyYear) {
	VallornTest::TempDir dir;
	dir.writeFile("format.txt", FORMAT);
	// two days only
	std::string twoDays = "station line\n";
	// Two days of 24 records give 48 values instead of 8760. The hours run from 01 to 24, each
	// naming the end of its hour, as in the full year below.
	for (int d = 1; d <= 2; ++d)
		for (int h = 1; h <= 24; ++h)
			twoDays += "01/0" + std::to_string(d) + "/1999," + (h < 10 ? "0" : "") + std::to_string(h) + ":00,5.0,80\n";
	dir.writeFile("weather.txt", twoDays);
	const std::string file = dir.writeFile("s.station", VALID);
	const RmzStationDescription d = RmzStationConversion::readDescription(QString::fromStdString(file));
	VallornTest::expectKORException([&] { RmzStationConversion::convert(d); },
									"The weather file '" + dir.path("weather.txt") + "' does not hold the 8760 hourly values of one year.",
									FID_CONVERT);

	// a whole year, and a rain file that misses its last hour
	std::string year = "station line\n";
	// The days of a year without 29 February: 365 * 24 = 8760 hours. With a leap day the
	// conversion would be given 8784 records.
	const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	std::string rain = "RainFluxHorizontal   kg/m2h\n\n";
	// k counts the hours of the year from 0 across all months, while h starts again at 1 each day.
	// The temperature follows k and so repeats every 7 hours, which makes a shift by one hour
	// visible: k = 8 gives 10 + 8 % 7 = 11.
	int k = 0;
	for (int m = 1; m <= 12; ++m)
		for (int day = 1; day <= days[m - 1]; ++day)
			for (int h = 1; h <= 24; ++h, ++k) {
				char line[64];
				std::snprintf(line, sizeof(line), "%02d/%02d/2001,%02d:00,%.1f,70\n", m, day, h, 10.0 + (k % 7));
				year += line;
				// Rain values stand at the middle of their hour, as day, time and value with the
				// day counted from 0: k = 25 gives "1 01:30:00 0.5". The hour k = 8759 is left
				// out, so the file holds 8759 values.
				if (k < 8759) {
					std::snprintf(line, sizeof(line), "%d %02d:30:00 0.5\n", k / 24, k % 24);
					rain += line;
				}
			}
	dir.writeFile("weather.txt", year);
	const RmzStationDescription hourly = RmzStationConversion::readDescription(QString::fromStdString(file));
	const ZELM::ClimateDataLoader c = RmzStationConversion::convert(hourly);
	// The hourly year carries no time points; the index of a value is its hour, as the check of
	// index 8 shows.
	EXPECT_TRUE(c.m_dataTimePoints.empty());
	ASSERT_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
	EXPECT_DOUBLE_EQ(c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE][8], 11);	// the ninth hour, 09:00 of 1 January
	// City, time zone and comment come from the description; the weather file written above holds
	// nothing but dates, times, temperatures and humidities after its first line.
	EXPECT_EQ(c.m_city, "Testville");
	EXPECT_DOUBLE_EQ(c.m_timeZone, -5);
	EXPECT_EQ(c.m_comment, "Climate type: temperate.\nLicence: free.\nNo rain data.\nfirst note\nsecond note");

	dir.writeFile("rain.ccd", rain);
	// The description is written again under the same name, so the path in file stays valid and
	// now leads to a station with rain.
	dir.writeFile("s.station", VALID + "RAIN_FILE=rain.ccd\n");
	const RmzStationDescription withRain = RmzStationConversion::readDescription(QString::fromStdString(file));
	VallornTest::expectKORException([&] { RmzStationConversion::convert(withRain); },
									"The rain file '" + dir.path("rain.ccd") + "' must hold one value at the middle of every hour of the "
									"year (8760 values at 1800 s, 5400 s, ...); it holds 8759 values.", FID_CONVERT);
	// This is the value missing so far: hour 8759 is day 364, 23:30. The conversion below uses the
	// same withRain as before, so convert must read the rain file afresh on each call.
	rain += "364 23:30:00 0.5\n";
	dir.writeFile("rain.ccd", rain);
	const ZELM::ClimateDataLoader wet = RmzStationConversion::convert(withRain);
	double sum = 0;
	for (double r : wet.m_data[ZELM::ClimateDataLoader::CQ_RAIN])
		sum += r;
	// The total is 4380. An hour lost or counted twice would move it by 0.5, far more than the
	// tolerance, which leaves room for rounding in the sum.
	EXPECT_NEAR(sum, 0.5 * 8760, 1e-9);
	EXPECT_EQ(wet.m_comment.find("No rain data."), std::string::npos);
}


namespace {

/*! The example's weather file with field f (counted from 1) of line n of the file set to a value. */
std::string patchedExampleEPW(const VallornTest::TempDir & dir, int line, int field, const std::string & value) {
	// The example is read and the changed text goes to the temporary directory, so the example
	// itself stays as it is for the other tests.
	std::string text = VallornTest::TempDir::readFile(VALLORN_EXAMPLES_DIR "/ExteriorWall/climate/Vallornheim.epw");
	// After line - 1 newlines start stands on the first character of the wanted line. The line
	// must exist: a failed find returns npos, and npos + 1 is 0, the front of the text.
	std::size_t start = 0;
	for (int n = 1; n < line; ++n)
		start = text.find('\n', start) + 1;
	// Fields are found by counting commas from the start of the line. The count does not stop at a
	// line end, so field must not exceed the number of fields in that line.
	std::size_t f = start;
	for (int k = 1; k < field; ++k)
		f = text.find(',', f) + 1;
	// The old value ends at the next comma or line end, so the last field of a line can be
	// replaced too without joining two lines. An empty value leaves an empty field and keeps the
	// number of fields.
	text.replace(f, text.find_first_of(",\r\n", f) - f, value);
	return dir.writeFile("w.epw", text);
}

// SOURCE_FILE must be the name patchedExampleEPW writes, w.epw. There is no FORMAT_FILE, unlike in
// VALID. The closing newline lets a test append a RAIN_FILE line.
const std::string EPW_STATION = "SOURCE_FILE=w.epw\nCITY=Testheim\nCOUNTRY=made up\nLATITUDE=50.5\nLONGITUDE=9.0\n"
								"ELEVATION=200\nTIMEZONE=1\nSOURCE=test\nCLIMATE=temperate\nLICENCE=test\n";

} // namespace


/*	A converted container must hold only what the solver accepts: an implausible value of the
	weather file is refused with its row, column and value, and nothing is written.
*/
TEST(RmzStationConversion, ImplausibleValuesAreRefusedAndNothingIsWritten) {
	struct Case {
		const char *	name;
		int				line, field;
		const char *	value;
		std::string		message;
	};
	const Case cases[] = {
		{ "relative humidity 150 %", 14, 9, "150",
		  "row 6 (hour 5 of the year, day 0, 05:00 to 06:00), column 'relative humidity' (line 14, field 9 of '@') holds "
		  "150 %, outside the plausible range 0 to 100 % that the solver accepts. Mend the value and write the container again." },
		{ "diffuse radiation -5000 W/m2", 21, 16, "-5000",
		  "row 13 (hour 12 of the year, day 0, 12:00 to 13:00), column 'diffuse radiation (horizontal)' (line 21, field 16 "
		  "of '@') holds -5000 W/m2, outside the plausible range 0 to 1500 W/m2" },
		{ "temperature 1e30 C", 4000, 7, "1e30",
		  "row 3992 (hour 3991 of the year, day 166, 07:00 to 08:00), column 'air temperature' (line 4000, field 7 of '@') "
		  "holds 1e+30 C, outside the plausible range -100 to 100 C" },
		{ "wind velocity at the year's end", 8768, 22, "121",
		  "row 8760 (hour 8759 of the year, day 364, 23:00 to 24:00), column 'wind velocity' (line 8768, field 22 of '@') "
		  "holds 121 m/s" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir dir;
		const std::string epw = patchedExampleEPW(dir, c.line, c.field, c.value);
		const std::string station = dir.writeFile("t.station", EPW_STATION);
		const QString target = QString::fromStdString(dir.path("t.c6b"));
		KOR::Exception ex = VallornTest::catchKORException([&] {
			RmzStationConversion::convertAndWrite(QString::fromStdString(station), target); });
		std::string expected = c.message;
		// One replacement is enough, as each message in the table holds a single '@'.
		expected.replace(expected.find('@'), 1, epw);
		EXPECT_NE(VallornTest::stackText(ex).find("The container '" + target.toStdString() + "' is not written: " + expected),
				  std::string::npos) << VallornTest::stackText(ex);
		EXPECT_FALSE(QFileInfo::exists(target));
		// The two files are w.epw and t.station. Hidden files are listed as well, so a temporary
		// file whose name starts with a dot would be counted too.
		EXPECT_EQ(QDir(QString::fromStdString(dir.m_path.string())).entryList(QDir::Files | QDir::Hidden).size(), 2)
			<< "no temporary left";
	}
}


TEST(RmzStationConversion, YearlyMeansLeaveMissingValuesOut) {
	// a year of 10 C with one hour missing: the mean stays 10 C, not (8759 * 10 - 9999) / 8760
	ZELM::ClimateDataLoader c;
	// Every quantity gets its full 8760 values first, so that the hours set to missing below are
	// the sole gaps and no series is empty.
	for (auto & s : c.m_data)
		s.assign(ZELM::ClimateDataLoader::HOURS_PER_YEAR, 0);
	c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE].assign(ZELM::ClimateDataLoader::HOURS_PER_YEAR, 10);
	c.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY].assign(ZELM::ClimateDataLoader::HOURS_PER_YEAR, 70);
	// The gaps lie at different hours for each quantity, so a figure must look at its own data.
	// For the radiation, a missing value added to the sum would pull the result away from 0.
	c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE][100] = ZELM::ClimateDataLoader::MISSING_VALUE;
	c.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY][5] = ZELM::ClimateDataLoader::MISSING_VALUE;
	c.m_data[ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION][7] = ZELM::ClimateDataLoader::MISSING_VALUE;
	const RmzStationConversion::YearlyFigures f = RmzStationConversion::yearlyFigures(c);
	EXPECT_DOUBLE_EQ(f.temperature, 10);
	EXPECT_DOUBLE_EQ(f.relativeHumidity, 70);
	EXPECT_DOUBLE_EQ(f.globalRadiation, 0);
}


/*	What cannot be read in the weather file or the rain file is named where it stands: the
	file, the line and, in the weather file, the field; nothing is written.
*/
TEST(RmzStationConversion, UnreadableAndImplausibleValuesAreNamedInTheirFile) {
	struct Case {
		const char *	name;
		std::function<void(const VallornTest::TempDir &)> make;	// writes w.epw and, with a rain file, r.ccd
		bool			rainFile;
		std::vector<std::string> expected;	// parts of the message; '@' the weather file, '#' the rain file
	};
	const std::string rainSource = VALLORN_EXAMPLES_DIR "/ExteriorWall/climate/Vallornheim_Rain.ccd";
	// Replaces the value in one line of the example's rain file and writes the result as r.ccd,
	// the name the station gets in the loop. The path is captured by copy, and the cases in turn
	// copy this lambda into their std::function.
	auto rainWith = [rainSource](const VallornTest::TempDir & dir, int line, const std::string & value) {
		std::string text = VallornTest::TempDir::readFile(rainSource);
		std::size_t start = 0;
		for (int n = 1; n < line; ++n)
			start = text.find('\n', start) + 1;
		// The value is the last column, so it begins after the last blank at or before the line's
		// newline and reaches up to that newline. Day and time in front of it stay untouched.
		const std::size_t last = text.find_last_of(' ', text.find('\n', start));
		text.replace(last + 1, text.find('\n', start) - last - 1, value);
		dir.writeFile("r.ccd", text);
	};
	const Case cases[] = {
		{ "a word in the temperature", [](const VallornTest::TempDir & d) { patchedExampleEPW(d, 29, 7, "abc"); }, false,
		  { "Could not convert 'abc' into value.",
			"Line 29 of '@', field 7 (dry bulb temperature): found 'abc', which is not a number.",
			"Error reading file '@' for hour 20.", "Cannot convert the weather file '@'." } },
		{ "an empty pressure field", [](const VallornTest::TempDir & d) { patchedExampleEPW(d, 30, 10, ""); }, false,
		  { "Line 30 of '@', field 10 (atmospheric station pressure) is empty; a number belongs there.",
			"Error reading file '@' for hour 21." } },
		{ "rain 1e30 in line 20 of the rain file", [rainWith](const VallornTest::TempDir & d) {
			  patchedExampleEPW(d, 1, 1, "LOCATION");
			  rainWith(d, 20, "1e30"); }, true,
		  { "row 14 (hour 13 of the year, day 0, 13:00 to 14:00), column 'rain' (line 20 of '#') holds 1e+30 mm/h, "
			"outside the plausible range 0 to 100 mm/h" } },
		{ "rain -5 in the last line of the rain file", [rainWith](const VallornTest::TempDir & d) {
			  patchedExampleEPW(d, 1, 1, "LOCATION");
			  rainWith(d, 8766, "-5"); }, true,
		  { "row 8760 (hour 8759 of the year, day 364, 23:00 to 24:00), column 'rain' (line 8766 of '#') holds -5 mm/h" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir dir;
		c.make(dir);
		const std::string station = dir.writeFile("t.station", EPW_STATION + (c.rainFile ? "RAIN_FILE=r.ccd\n" : ""));
		const QString target = QString::fromStdString(dir.path("t.c6b"));
		KOR::Exception ex = VallornTest::catchKORException([&] {
			RmzStationConversion::convertAndWrite(QString::fromStdString(station), target); });
		const std::string text = VallornTest::stackText(ex);
		// Each part is taken by value because its placeholders are replaced in place. The parts
		// are looked up one by one, so the test does not fix their order or the text between them.
		for (std::string part : c.expected) {
			for (std::size_t at; (at = part.find('@')) != std::string::npos; )
				part.replace(at, 1, dir.path("w.epw"));
			for (std::size_t at; (at = part.find('#')) != std::string::npos; )
				part.replace(at, 1, dir.path("r.ccd"));
			EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
		}
		EXPECT_EQ(text.find("w.epw')"), std::string::npos) << "the weather file is not blamed for the rain: " << text;
		EXPECT_FALSE(QFileInfo::exists(target));
		// w.epw and t.station, and r.ccd in the cases with rain.
		EXPECT_EQ(QDir(QString::fromStdString(dir.m_path.string())).entryList(QDir::Files | QDir::Hidden).size(),
				  c.rainFile ? 3 : 2) << "no temporary left";
	}
}


/*	The summary of a container says how many values of each quantity are missing, and a
	figure that is not one of the whole year says of how many hours it is.
*/
TEST(RmzStationConversion, SummaryCountsMissingValuesAndSaysWhatAMeanIsOf) {
	typedef ZELM::ClimateDataLoader L;
	struct Case {
		const char *	name;
		std::function<void(L &)> change;
		std::string		expected;
	};
	// The whole text is compared, so spacing, line breaks and the number of decimals count. Each
	// case changes a copy of the same base year, which is filled in the loop below.
	const Case cases[] = {
		{ "complete", [](L &) {},
		  "t.c6b: Testville\n"
		  "  mean temperature 9.4 C, mean relative humidity 70.0 %, global radiation 876 kWh/m2,\n"
		  "  mean counter radiation 300 W/m2, mean wind velocity 3.0 m/s, rain 876 mm\n"
		  "  missing values (of 8760 h): temperature 0, relative humidity 0, direct radiation 0, diffuse radiation 0, "
		  "wind direction 0, wind velocity 0, counter radiation 0, air pressure 0, rain 0\n" },
		{ "temperature of the first 4392 h missing", [](L & c) {
			  // 4392 h are the first 183 days; 4368 h remain, all at 15 C. The mean must therefore
			  // rise from 9.4 to 15.0 and name the hours it rests on.
			  for (int k = 0; k < 4392; ++k)
				  c.m_data[L::CQ_TEMPERATURE][k] = L::MISSING_VALUE; },
		  "t.c6b: Testville\n"
		  "  mean temperature 15.0 C (of 4368 h, 4392 h missing), mean relative humidity 70.0 %, global radiation 876 kWh/m2,\n"
		  "  mean counter radiation 300 W/m2, mean wind velocity 3.0 m/s, rain 876 mm\n"
		  "  missing values (of 8760 h): temperature 4392, relative humidity 0, direct radiation 0, diffuse radiation 0, "
		  "wind direction 0, wind velocity 0, counter radiation 0, air pressure 0, rain 0\n" },
		{ "no humidity, no rain, some radiation and wind missing", [](L & c) {
			  // A quantity without a single value is reported as having no data, rather than with
			  // a mean or a sum over nothing.
			  c.m_data[L::CQ_RELATIVE_HUMIDITY].assign(L::HOURS_PER_YEAR, L::MISSING_VALUE);
			  c.m_data[L::CQ_RAIN].assign(L::HOURS_PER_YEAR, L::MISSING_VALUE);
			  // An hour counts for the global radiation when both direct and diffuse values are
			  // there. The 10 h without direct radiation lie within the 760 h without diffuse, so
			  // 760 h drop out and not 770: 8000 h * 100 W/m2 = 800 kWh/m2.
			  for (int k = 0; k < 760; ++k)
				  c.m_data[L::CQ_DIFFUSE_RADIATION][k] = L::MISSING_VALUE;
			  for (int k = 0; k < 10; ++k) {
				  c.m_data[L::CQ_DIRECT_RADIATION][k] = L::MISSING_VALUE;	// 10 hours within the 760
				  c.m_data[L::CQ_WIND_VELOCITY][8000 + k] = L::MISSING_VALUE;
			  } },
		  "t.c6b: Testville\n"
		  "  mean temperature 9.4 C, no relative humidity data, global radiation 800 kWh/m2 (of 8000 h, direct or diffuse "
		  "radiation missing in 760 h),\n"
		  "  mean counter radiation 300 W/m2, mean wind velocity 3.0 m/s (of 8750 h, 10 h missing), no rain data\n"
		  "  missing values (of 8760 h): temperature 0, relative humidity 8760, direct radiation 10, diffuse radiation 760, "
		  "wind direction 0, wind velocity 10, counter radiation 0, air pressure 0, rain 8760\n" },
		{ "rain partly missing", [](L & c) {
			  // A sum is not scaled up to the whole year: 8660 h * 0.1 mm/h = 866 mm, with the
			  // missing hours stated beside it.
			  for (int k = 100; k < 200; ++k)
				  c.m_data[L::CQ_RAIN][k] = L::MISSING_VALUE; },
		  "t.c6b: Testville\n"
		  "  mean temperature 9.4 C, mean relative humidity 70.0 %, global radiation 876 kWh/m2,\n"
		  "  mean counter radiation 300 W/m2, mean wind velocity 3.0 m/s, rain 866 mm (of 8660 h, 100 h missing)\n"
		  "  missing values (of 8760 h): temperature 0, relative humidity 0, direct radiation 0, diffuse radiation 0, "
		  "wind direction 0, wind velocity 0, counter radiation 0, air pressure 0, rain 100\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// independent figures: 3.8 C in the first 4392 h, 15 C after (mean of the year 9.4 C),
		// 100 W/m2 diffuse and no direct radiation (876 kWh/m2), 0.1 mm/h of rain (876 mm)
		L d;
		d.m_city = "Testville";
		d.m_latitudeInDegree = 50.5;
		d.m_longitudeInDegree = 9;
		d.m_timeZone = 1;
		// The values stand in the order of the quantities in the enumeration, the order in which
		// the summary lists the missing values. The 0 for the temperature is a filler that the
		// second loop overwrites. A quantity added to the enumeration without a value here would
		// be filled with 0.
		const double values[L::NUM_CQ] = { 0, 70, 0, 100, 180, 3, 300, 101325, 0.1 };
		for (unsigned int q = 0; q < L::NUM_CQ; ++q)
			d.m_data[q].assign(L::HOURS_PER_YEAR, values[q]);
		// The first part is worked out from the wanted mean: (82344 - 65520) / 4392 is about 3.83
		// C, so the year averages 9.4 C while the rest alone averages 15 C.
		for (unsigned int k = 0; k < L::HOURS_PER_YEAR; ++k)
			d.m_data[L::CQ_TEMPERATURE][k] = k < 4392 ? (9.4 * 8760 - 15 * 4368) / 4392 : 15;
		// The change comes after the base year is complete; done earlier, its missing values would
		// be overwritten.
		c.change(d);
		EXPECT_EQ(RmzStationConversion::summaryText("t.c6b", d), c.expected);
	}
}


/*	Values the solver takes but no weather station records (an air pressure of 0 Pa, air of
	80 C) are written, with a note that names the first of them where it stands.
*/
TEST(RmzStationConversion, ValuesBeyondTheWeatherRecordsAreWrittenWithANote) {
	struct Case {
		const char *	name;
		int				field;
		const char *	value;
		std::string		first;	// empty: no note; the weather file by '@'
	};
	// The values lie on both sides of the limits in the note, -90 to 60 C and 30000 to 110000 Pa.
	// -95 C is beyond the records but within the plausible range of -100 to 100 C, so it is
	// written with a note; 55 C and 35000 Pa are within the records and give none.
	const Case cases[] = {
		{ "air pressure 0 Pa", 10, "0", "column 'air pressure' (line 30, field 10 of '@'): 0 Pa." },
		{ "air pressure 2000 Pa", 10, "2000", "column 'air pressure' (line 30, field 10 of '@'): 2000 Pa." },
		{ "air pressure 120000 Pa", 10, "120000", "column 'air pressure' (line 30, field 10 of '@'): 120000 Pa." },
		{ "air temperature 80 C", 7, "80", "column 'air temperature' (line 30, field 7 of '@'): 80 C." },
		{ "air temperature -95 C", 7, "-95", "column 'air temperature' (line 30, field 7 of '@'): -95 C." },
		{ "air pressure 35000 Pa (a high station)", 10, "35000", "" },
		{ "air temperature 55 C", 7, "55", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir dir;
		const std::string epw = patchedExampleEPW(dir, 30, c.field, c.value);
		const std::string station = dir.writeFile("t.station", EPW_STATION);
		const QString target = QString::fromStdString(dir.path("t.c6b"));
		// The handler must exist before the conversion runs, so that the warning is caught and can
		// be counted.
		VallornTest::CapturingMessageHandler log;
		RmzStationConversion::convertAndWrite(QString::fromStdString(station), target);
		EXPECT_TRUE(QFileInfo::exists(target));
		if (c.first.empty()) {
			// No warning at all is allowed here, so the rest of the example's weather must itself
			// lie within the recorded limits. The "1 value(s)" in the note below relies on the
			// same.
			EXPECT_EQ(log.count(KOR::MSG_WARNING), 0u);
			continue;
		}
		std::string first = c.first;
		first.replace(first.find('@'), 1, epw);
		EXPECT_EQ(log.count(KOR::MSG_WARNING, "The container '" + target.toStdString() + "' holds 1 value(s) beyond what "
							"weather stations record (air temperature -90 to 60 C, air pressure 30000 to 110000 Pa), the "
							"first in row 22 (hour 21 of the year, day 0, 21:00 to 22:00), " + first + " It is written, as "
							"the solver takes values within the plausible range; look whether the weather data are right."), 1u);
	}
}
