/*	Tests of the test reference year reader on synthetic ".dat" files written by the
	tests, and of the inverse Lambert conformal conic projection against the forward
	projection.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "KOR_Exception.h"

#include "ZELM_ClimateDataLoader.h"
#include "ZELM_SolarRadiationModel.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;

namespace {

// Checks the reader of the test reference year by writing ".dat" files into a temporary directory
// and reading them back. header() and row() make the text and dat() joins them. FullYear
// recomputes its expected values from the same hour index k, so a formula changed in row() must be
// changed there too. The inverse projection is checked by sending points through forwardLCC() and
// back; FullYear then relies on it for the location, and on SolarRadiationModel for the direct
// radiation.
const char * const FID = "[ClimateDataLoader::readClimateDataBBSRDat]";
const double PI = 3.141592653589793;
const double DEG = PI / 180;

/*! Forward Lambert conformal conic projection (EPSG 3034) of latitude and longitude in degrees. */
void forwardLCC(double latDeg, double lonDeg, double & easting, double & northing) {
	// The flattening f gives the eccentricity e = sqrt(2f - f^2), which both helpers below need
	// for the ellipsoid.
	const double a = 6378137, f = 0.003352810681182319;
	const double e = std::sqrt(2 * f - f * f);
	auto m = [&](double p) { return std::cos(p) / std::sqrt(1 - e * e * std::sin(p) * std::sin(p)); };
	auto t = [&](double p) {
		return std::tan(PI / 4 - p / 2) / std::pow((1 - e * std::sin(p)) / (1 + e * std::sin(p)), e / 2);
	};
	// The scale is true on the two standard parallels p1 and p2, so m(p1) / m(p2) = (t(p1) /
	// t(p2))^n, and its logarithm yields n. p0 is the latitude of the origin.
	const double p1 = 35 * DEG, p2 = 65 * DEG, p0 = 52 * DEG;
	const double n = (std::log(m(p1)) - std::log(m(p2))) / (std::log(t(p1)) - std::log(t(p2)));
	const double F = m(p1) / (n * std::pow(t(p1), n));
	const double rho0 = a * F * std::pow(t(p0), n);
	const double rho = a * F * std::pow(t(latDeg * DEG), n);
	// theta and rho are polar coordinates about the apex of the cone. At 52 N, 10 E theta is 0 and
	// rho equals rho0, which leaves exactly 4000000 / 2800000, the first point of the Projection
	// test.
	const double theta = n * (lonDeg - 10) * DEG;
	easting = 4000000 + rho * std::sin(theta);
	northing = 2800000 + rho0 - rho * std::cos(theta);
}

/*! One synthetic data row of hour k (17 numbers). */
std::string row(unsigned int k, unsigned int columns = 17) {
	std::ostringstream s;
	// Integer arithmetic in k, not a real calendar: a month is a block of 744 hours and the days
	// restart after 28. k = 4000 gives month 1 + 5 = 6, day 1 + 26 = 27 and hour 1 + 16 = 17.
	const double values[17] = { 4201500, 2893500, 1.0 + k / 744, 1.0 + k / 24 % 28, 1.0 + k % 24,
								-3.0 + k % 20 * 0.5, 1000.0 + k % 30, 10.0 * (k % 36), 0.1 * (k % 50), 8, 4.5,
								60.0 + k % 40, k % 24 >= 8 && k % 24 <= 16 ? 150.0 : 0.0, 40, 320, -380, 0 };
	// The stream keeps six significant digits, so 4201500 is written as 4.2015e+06 and the reader
	// has to accept exponents. A smaller column count cuts the row at its end.
	for (unsigned int c = 0; c < columns; ++c)
		s << (c ? " " : "") << values[c];
	return s.str();
}

std::string header(const std::string & easting = "4000000", const std::string & northing = "2800000") {
	return "Koordinatensystem : Lambert konform konisch\n"
		   "Rechtswert        : " + easting + " Meter\n"
		   "Hochwert          : " + northing + " Meter\n"
		   "Hoehenlage        : 112 Meter ueber NN\n"
		   "Erstellung des Datensatzes im Mai 2017\n"
		   "\n"
		   "RW       HW MM DD HH     t    p  WR   WG N    x  RF    B    D   A    E IL\n"
		   "***\n";
}

std::string dat(unsigned int rows, const std::string & head = header()) {
	std::string s = head;
	// Data rows end in CR LF but header lines in LF alone, so one file exercises both line
	// endings.
	for (unsigned int k = 0; k < rows; ++k)
		s += row(k) + "\r\n";
	return s;
}

} // namespace


TEST(TestReferenceYear, Projection) {
	double lat = 0, lon = 0;
	ZELM::lambertConformalConicToLatLon(4000000, 2800000, lat, lon);
	EXPECT_NEAR(lat, 52, 1e-5);	// the latitude iteration stops at 1e-5 rad between steps
	EXPECT_NEAR(lon, 10, 1e-9);
	// inverse of the forward projection for points across Germany
	for (auto p : { std::make_pair(47.4, 7.6), std::make_pair(54.8, 9.4), std::make_pair(51.05, 13.74),
					std::make_pair(48.14, 11.58), std::make_pair(53.55, 14.2) })
	{
		double e, n;
		forwardLCC(p.first, p.second, e, n);
		ZELM::lambertConformalConicToLatLon(e, n, lat, lon);
		EXPECT_NEAR(lat, p.first, 1e-5) << e << " " << n;
		// The polar angle gives the longitude without iteration, hence the tighter bound.
		EXPECT_NEAR(lon, p.second, 1e-9);
	}
}


TEST(TestReferenceYear, ValueFromParaString) {
	const char * const VF = "[ZELM::ClimateDataLoader::valueFromParaString]";
	// The unit may touch the number, as in -12.5m. Without a colon the short message is expected;
	// with a colon but no number behind it, the message quotes the line.
	EXPECT_DOUBLE_EQ(ClimateDataLoader::valueFromParaString("Rechtswert : 4201500 Meter"), 4201500);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::valueFromParaString("Hoehe:\t-12.5m"), -12.5);
	VallornTest::expectKORException([]() { ClimateDataLoader::valueFromParaString(""); }, "Invalid header.\n", VF);
	VallornTest::expectKORException([]() { ClimateDataLoader::valueFromParaString("Rechtswert 4201500"); }, "Invalid header.\n", VF);
	VallornTest::expectKORException([]() { ClimateDataLoader::valueFromParaString("Rechtswert : Meter"); },
		"Invalid header line 'Rechtswert : Meter', expected format <keyword> : <value> <unit>.\n", VF);
	VallornTest::expectKORException([]() { ClimateDataLoader::valueFromParaString("Rechtswert :   "); },
		"Invalid header line 'Rechtswert :   ', expected format <keyword> : <value> <unit>.\n", VF);
}


TEST(TestReferenceYear, FullYear) {
	VallornTest::TempDir dir;
	// 8760 rows, an empty line, then text that is never read
	const std::string fname = dir.writeFile("TRY2015_test.dat", dat(8760, header("4201500", "2893500")) + "\n   trailing text\n");
	ClimateDataLoader l;
	// Values set beforehand show what reading leaves alone and what it replaces: WMO code and
	// start year survive, while the time points must be cleared because the rows are hourly.
	l.m_wmoCode = "kept";
	l.m_startYear = 1990;
	l.m_dataTimePoints = { 1, 2 };
	l.readClimateData(fname, false);
	EXPECT_EQ(l.m_city, "BBSR");
	EXPECT_EQ(l.m_comment, "Import from BBSR-Data");
	EXPECT_EQ(l.m_country, "Germany");
	EXPECT_EQ(l.m_source, "DWD/BBSR TRY 2017");
	EXPECT_EQ(l.m_wmoCode, "kept");
	EXPECT_EQ(l.m_startYear, 1990);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(l.m_elevation, 112);
	double lat, lon;
	ZELM::lambertConformalConicToLatLon(4201500, 2893500, lat, lon);
	EXPECT_DOUBLE_EQ(l.m_latitudeInDegree, lat);
	EXPECT_DOUBLE_EQ(l.m_longitudeInDegree, lon);
	EXPECT_TRUE(l.m_dataTimePoints.empty());
	// Both vectors keep the full length with -9999 as the missing value, so an hour index stays
	// valid for them.
	ASSERT_EQ(l.m_skyCover, std::vector<double>(8760, -9999));
	ASSERT_EQ(l.m_data[ClimateDataLoader::CQ_RAIN], std::vector<double>(8760, -9999));

	// A separate model at the location just read repeats the conversion. It needs the time zone as
	// well, because the solar time depends on it.
	ZELM::SolarRadiationModel sun;
	sun.m_latitude = lat * ZELM::SolarRadiationModel::DEG2RAD;
	sun.m_longitude = lon * ZELM::SolarRadiationModel::DEG2RAD;
	sun.m_climateDataLoader.m_timeZone = 1;
	// The first and last hour have no direct radiation in the file; hours 9, 12 and 4000 (4000 %
	// 24 = 16) have 150.
	for (unsigned int k : { 0u, 9u, 12u, 4000u, 8759u }) {
		SCOPED_TRACE(k);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][k], -3.0 + k % 20 * 0.5);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][k], (1000.0 + k % 30) * 100);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_WIND_DIRECTION][k], 10.0 * (k % 36));
		// The text holds 0.3 where 0.1 * 3 is not exactly that double, hence a tolerance.
		EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][k], 0.1 * (k % 50), 1e-12);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][k], 60.0 + k % 40);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k], 40);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION][k], 320);
		double expected;
		// The sun is taken at the middle of the hour, 12:30 for k = 12.
		sun.convertHorizontalToNormalRadiation(k * 3600.0 + 1800, k % 24 >= 8 && k % 24 <= 16 ? 150.0 : 0.0, expected);
		EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k], expected, 1e-9);
	}
	EXPECT_GT(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][12], 150);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_TEMPERATURE], 0);
	// A quantity missing throughout sets both bits; a single gap in the year gives only 2, as the
	// WAC tests show.
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 1 | 2);

	// header only: position and texts, data untouched
	ClimateDataLoader h;
	h.m_data[0] = { 7 };
	h.readClimateData(fname, true);
	EXPECT_EQ(h.m_city, "BBSR");
	EXPECT_DOUBLE_EQ(h.m_latitudeInDegree, lat);
	EXPECT_EQ(h.m_data[0], std::vector<double>({ 7 }));
	EXPECT_TRUE(h.m_skyCover.empty());
}


TEST(TestReferenceYear, Errors) {
	VallornTest::TempDir dir;
	struct Case {
		std::string name;
		std::string content;
		std::string inner;
	};
	std::string bad16 = dat(3);
	bad16 += row(3, 16) + "\n";
	const Case cases[] = {
		{ "short",	dat(100) + "\n" + row(100) + "\n",		"Missing data, only got 100 values, expected 8760 hourly values." },
		{ "eof",	dat(8759),								"Missing data, only got 8759 values, expected 8760 hourly values." },
		{ "long",	dat(8761),								"Missing data, only got 8761 values, expected 8760 hourly values." },
		{ "cols",	bad16,									"Invalid data line: " + row(3, 16) + ", invalid number of columns (expected 17)." },
		{ "word",	dat(2) + "1 2 3 x 5\n",					"Error reading numbers of data line #11 (hour 3): '1 2 3 x 5'." },
		{ "header",	"only\ntwo lines\n",					"Missing header lines.\n" },
		{ "nonum",	header("abc"),							"Invalid header line 'Rechtswert        : abc Meter', expected format <keyword> : <value> <unit>.\n" },
		{ "nostar",	"a\nb : 1\nc : 2\nd : 3\nno stars **\n",	"Error reading last header line with ***." }
	};
	ClimateDataLoader l;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const std::string fname = dir.writeFile(c.name + ".dat", c.content);
		KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataBBSRDat(fname, false); });
		EXPECT_TRUE(VallornTest::stackHas(ex, c.inner)) << VallornTest::stackText(ex);
		// what() gives the outermost message with the file name; the cause lies deeper in the
		// stack and is searched for there.
		EXPECT_EQ(std::string(ex.what()), "Error reading file '" + fname + "'.");
		EXPECT_EQ(ex.messageStack().back().m_where, FID);
	}
	VallornTest::expectKORException([&]() { l.readClimateDataBBSRDat(dir.path("none.dat"), false); },
		"Climate data file '" + dir.path("none.dat") + "' does not exist or is not accessible.", FID);
}
