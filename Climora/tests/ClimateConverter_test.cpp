/*	Checks and derivations of the save action: units, derived humidity, radiation and
	counter radiation against the formulas computed here, missing values, time points.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "KOR_Physics.h"

#include "ZELM_SolarRadiationModel.h"

#include "ClimoraTestFiles.h"
#include "RmzClimateConverter.h"
#include "RmzClimateDescription.h"

using ZELM::ClimateDataLoader;
using ClimoraTest::spec;

namespace {

// Expected values are compared with this marker by EXPECT_EQ, so a conversion has to pass it
// through untouched: -9999 taken for a temperature in K would come out as -10272.15 C.
const double MISSING = -9999;

/*! Parsed series: time points in s and series by kind with their unit names. */
RmzParsedData parsed(const std::vector<double> & time, const std::vector<std::tuple<int, std::string, std::vector<double> > > & series) {
	// Only the series are filled in; startYear keeps its default of 2007, and the line numbers and
	// notes stay empty.
	RmzParsedData d;
	d.series[0] = KOR::UnitVector(time.begin(), time.end(), KOR::Unit(std::string("s")));
	// Kind 0 is the time axis, so an entry of kind 0 in the list would replace the time points.
	// Every series needs as many values as there are time points, which nothing here checks.
	for (const auto & s : series)
		d.series[std::get<0>(s)] = KOR::UnitVector(std::get<2>(s).begin(), std::get<2>(s).end(), KOR::Unit(std::get<1>(s)));
	return d;
}

// A location that passes checkLocation(), as LocationCheck asserts first. Its cases each spoil one
// field of it, so the message can only stem from that field.
RmzLocation location() {
	RmzLocation l;
	l.city = "Vallornheim";
	l.latitude = 51;
	l.longitude = 13;
	l.timeZone = 1;
	return l;
}

/*! Relative humidity in % from dew point and temperature in C (Magnus-type fit). */
double rhFromDewPoint(double Td, double T) {
	// The temperature, not the dew point, picks the branch, and 0 C belongs to the upper one. For
	// Td = 12 and T = 20 this gives (121.8 / 129.8)^8.02, about 60 %.
	return T >= 0 ? std::pow((Td + 109.8) / (T + 109.8), 8.02) * 100 : std::pow((Td + 148.6) / (T + 148.6), 12.3) * 100;
}

/*! Counter radiation in W/m2 from temperature in C, relative humidity in % and cloud cover in tenths. */
double counterRadiation(double T, double rh, double N) {
	const double TK = T + 273.15, phi = rh / 100;
	// The fit of rhFromDewPoint() solved for the dew point, in K: 273.15 - 163.35 = 109.8 and
	// 273.15 - 124.55 = 148.6 are the offsets used there.
	const double Td = TK < 273.15 ? std::pow(phi, 1 / 12.3) * (TK - 124.55) + 124.55 : std::pow(phi, 1 / 8.02) * (TK - 163.35) + 163.35;
	// Emissivity of the clear sky times cloud factor times black-body radiation. The cloud factor
	// is 1 for N = 0 and 1.154 for N = 10, so N has to be in tenths, not in % or eighths.
	return (0.787 + 0.764 * std::log(Td / 273)) * (1 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N) * 5.67e-8 * std::pow(TK, 4);
}

const std::vector<double> THREE_HOURS = { 3600, 7200, 10800 };

} // namespace

// The gaps sit in different rows for different quantities, so a gap in one series must not blank
// the same row of another.
TEST(RmzClimateConverter, UnitsAreConvertedAndMissingValuesStayMissing) {
	const RmzParsedData d = parsed(THREE_HOURS, {
		{ 1, "K", { 293.15, MISSING, 273.15 } }, { 2, "---", { 0.5, 0.8, MISSING } },
		{ 4, "hPa", { 1013.25, MISSING, 990 } }, { 6, "mm/h", { 1.5, MISSING, 0 } },
		{ 8, "m/s", { 2, 3, MISSING } }, { 7, "Deg", { 90, MISSING, 180 } } });
	const ClimateDataLoader c = RmzClimateConverter::containerData(d, location());
	const std::vector<double> T = c.m_data[ClimateDataLoader::CQ_TEMPERATURE];
	EXPECT_NEAR(T[0], 20, 1e-12);
	EXPECT_EQ(T[1], MISSING);
	EXPECT_NEAR(T[2], 0, 1e-12);
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], (std::vector<double>{ 50, 80, MISSING }));
	EXPECT_NEAR(c.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][0], 101325, 1e-9);
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][1], MISSING);
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_RAIN], (std::vector<double>{ 1.5, MISSING, 0 }));
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_WIND_VELOCITY], (std::vector<double>{ 2, 3, MISSING }));
	EXPECT_EQ(c.m_data[ClimateDataLoader::CQ_WIND_DIRECTION], (std::vector<double>{ 90, MISSING, 180 }));
	// quantities without source are missing throughout
	for (int q : { ClimateDataLoader::CQ_DIRECT_RADIATION, ClimateDataLoader::CQ_DIFFUSE_RADIATION,
				   ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION })
		EXPECT_EQ(c.m_data[q], std::vector<double>(3, MISSING)) << q;
	// Three hours are no full year, so the time points have to be stored with the data.
	EXPECT_EQ(c.m_dataTimePoints, THREE_HOURS);
	EXPECT_EQ(c.m_city, "Vallornheim");
}

// The rows cover both branches of the fit and a missing dew point. The dew point comes in K and
// the temperature in C, so both must be brought to one unit first: 285.15 K is 12 C, 263.15 K is
// -10 C.
TEST(RmzClimateConverter, HumidityFromDewPointAboveAndBelowZero) {
	const RmzParsedData d = parsed(THREE_HOURS, { { 1, "C", { 20, -5, 10 } }, { 34, "K", { 285.15, 263.15, MISSING } } });
	const std::vector<double> rh = RmzClimateConverter::containerData(d, location()).m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
	EXPECT_NEAR(rh[0], rhFromDewPoint(12, 20), 1e-9);
	EXPECT_NEAR(rh[1], rhFromDewPoint(-10, -5), 1e-9);
	// A check that does not rest on the helper's formula, which would not reveal an error it
	// shared with the converter.
	EXPECT_NEAR(rh[0], 59.9, 0.5);	// a dew point of 12 C at 20 C is about 60 %
	EXPECT_EQ(rh[2], MISSING);
}

// 11.69 hPa are 1169 Pa, divided by the saturation pressure at the air temperature. Without a
// temperature there is no saturation pressure, so row 1 is missing although its vapour pressure is
// known.
TEST(RmzClimateConverter, HumidityFromVapourPressure) {
	const RmzParsedData d = parsed(THREE_HOURS, { { 1, "C", { 20, MISSING, 0 } }, { 3, "hPa", { 11.69, 6, 3.05 } } });
	const std::vector<double> rh = RmzClimateConverter::containerData(d, location()).m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
	EXPECT_NEAR(rh[0], 1169 / KOR::saturationVaporPressure(293.15) * 100, 1e-9);
	EXPECT_NEAR(rh[0], 50, 0.5);	// saturation pressure at 20 C is about 2339 Pa
	EXPECT_EQ(rh[1], MISSING);
	EXPECT_NEAR(rh[2], 305 / KOR::saturationVaporPressure(273.15) * 100, 1e-9);
}

TEST(RmzClimateConverter, CounterRadiationFromCloudCoverInPercentAndEighths) {
	for (const char * unit : { "%", "1/8" }) {
		SCOPED_TRACE(unit);
		// Half cover, 5 tenths, is written as 50 in % and as 4 in eighths; both must give the same
		// radiation.
		const double scale = std::string(unit) == "%" ? 10 : 0.8;	// tenths to the unit
		const RmzParsedData d = parsed({ 3600, 7200, 10800, 14400 }, {
			{ 1, "C", { 10, -8, 10, MISSING } }, { 2, "%", { 70, 90, MISSING, 50 } },
			{ 15, unit, { 5 * scale, 10 * scale, 3 * scale, 0 } } });
		const std::vector<double> lw = RmzClimateConverter::containerData(d, location()).m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION];
		EXPECT_NEAR(lw[0], counterRadiation(10, 70, 5), 1e-9);
		EXPECT_NEAR(lw[1], counterRadiation(-8, 90, 10), 1e-9);
		// Bounds independent of the formula above; the value is about 309 W/m2.
		EXPECT_GT(lw[0], 250);
		EXPECT_LT(lw[0], 400);
		EXPECT_EQ(lw[2], MISSING);	// no humidity
		EXPECT_EQ(lw[3], MISSING);	// no temperature
	}
}

TEST(RmzClimateConverter, RadiationComponentsFromGlobalAndDirectHorizontal) {
	// noon of 21 June at 51 N, 15 E, time zone 1: the sun stands about 62 degrees high
	const double noon = (171 * 24 + 12) * 3600.;
	// Noon of the day before, noon, and the midnight that follows. The first row has both
	// radiations, the second lacks the direct one, and the third has the sun below the horizon.
	const std::vector<double> time = { noon - 86400, noon, noon + 12 * 3600 };
	const RmzParsedData horizontal = parsed(time, { { 1, "C", { 20, 20, 20 } }, { 2, "%", { 50, 50, 50 } },
													{ 10, "W/m2", { 700, 600, 0 } }, { 12, "W/m2", { 500, MISSING, 0 } } });
	RmzLocation loc = location();
	// 15 E is the meridian of time zone 1, so clock noon falls close to the sun's highest
	// position.
	loc.longitude = 15;
	const ClimateDataLoader c = RmzClimateConverter::containerData(horizontal, loc);
	const std::vector<double> & normal = c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION];
	const std::vector<double> & diffuse = c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION];
	// Global less direct horizontal: 700 - 500.
	EXPECT_NEAR(diffuse[0], 200, 1e-12);
	EXPECT_EQ(diffuse[1], MISSING);
	EXPECT_EQ(normal[1], MISSING);
	EXPECT_EQ(normal[2], 0);		// midnight
	// the direct normal radiation projected back onto the horizontal gives the direct horizontal
	const double sinElevation = std::sin((90 - 51 + 23.44) * 3.14159265358979 / 180);
	// The sine of 62.44 degrees is about 0.887, so the normal radiation is near 564 W/m2. The
	// tolerance of 5 leaves room for the simplified elevation, which ignores the exact day and
	// time.
	EXPECT_NEAR(normal[0] * sinElevation, 500, 5);

	// and from global plus direct normal, the diffuse radiation comes back
	const RmzParsedData withNormal = parsed(time, { { 1, "C", { 20, 20, 20 } }, { 2, "%", { 50, 50, 50 } },
													{ 10, "W/m2", { 700, 600, 0 } }, { 11, "W/m2", { normal[0], MISSING, 0 } } });
	const ClimateDataLoader back = RmzClimateConverter::containerData(withNormal, loc);
	EXPECT_NEAR(back.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][0], 200, 1e-6);
	EXPECT_EQ(back.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][1], MISSING);
	// Direct normal radiation given as input is passed on unchanged, hence the exact comparison.
	EXPECT_EQ(back.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][0], normal[0]);

	// the global radiation alone gives no components
	const RmzParsedData globalOnly = parsed(time, { { 1, "C", { 20, 20, 20 } }, { 2, "%", { 50, 50, 50 } },
													{ 10, "W/m2", { 700, 600, 0 } } });
	const ClimateDataLoader none = RmzClimateConverter::containerData(globalOnly, loc);
	EXPECT_EQ(none.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION], std::vector<double>(3, MISSING));
	EXPECT_EQ(none.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION], std::vector<double>(3, MISSING));
}

struct TimePointCase {
	const char *	name;
	double			first;
	double			step;
	std::size_t		count;
	bool			hourlyYear;
};

class RmzClimateConverterTimePoints : public ::testing::TestWithParam<TimePointCase> {};

TEST_P(RmzClimateConverterTimePoints, OnlyTheHoursOfOneYearAreStoredWithoutTimePoints) {
	const TimePointCase & c = GetParam();
	std::vector<double> time(c.count), T(c.count, 10), rh(c.count, 50);
	for (std::size_t i = 0; i < c.count; ++i)
		time[i] = c.first + c.step * i;
	const ClimateDataLoader d = RmzClimateConverter::containerData(parsed(time, { { 1, "C", T }, { 2, "%", rh } }), location());
	// The predicate and the container must agree on whether the time points can be dropped.
	EXPECT_EQ(RmzClimateConverter::isHourlyYear(time), c.hourlyYear);
	EXPECT_EQ(d.m_dataTimePoints.empty(), c.hourlyYear);
	if (!c.hourlyYear) {
		EXPECT_EQ(d.m_dataTimePoints, time);
	}
	// Dropping the time points must not drop values.
	EXPECT_EQ(d.m_data[0].size(), c.count);
}

// The first case ends at 8760 * 3600 = 31536000 s. The others each miss one condition: 8761
// points, a start at 0, too few hours, or a half-hour step that ends at the same second.
INSTANTIATE_TEST_SUITE_P(Table, RmzClimateConverterTimePoints, ::testing::Values(
	TimePointCase{ "HourlyYearFrom3600", 3600, 3600, 8760, true },
	TimePointCase{ "HourlyYearFromZero", 0, 3600, 8761, false },
	TimePointCase{ "HoursFromZero", 0, 3600, 8760, false },
	TimePointCase{ "HundredHoursFromJuly", 181 * 86400., 3600, 100, false },
	TimePointCase{ "HalfHourly", 1800, 1800, 17520, false }
), [](const ::testing::TestParamInfo<TimePointCase> & info) { return std::string(info.param.name); });

// Relative humidity, dew point or vapour pressure will each do beside the temperature; on success
// the message stays empty.
TEST(RmzClimateConverter, ContainerPossibleNeedsTemperatureAndAHumiditySource) {
	struct Case { std::vector<ClimoraTest::Col> cols; bool possible; const char * message; };
	const Case cases[] = {
		{ {}, false, "No climate formats defined" },
		{ { { 2, 0, 3, "%" } }, false, "No temperature data." },
		{ { { 1, 0, 3, "C" } }, false, "No data for relative humidity." },
		{ { { 1, 0, 3, "C" }, { 2, 3, 3, "%" } }, true, "" },
		{ { { 1, 0, 3, "C" }, { 34, 3, 3, "C" } }, true, "" },
		{ { { 1, 0, 3, "C" }, { 3, 3, 3, "Pa" } }, true, "" }
	};
	for (const Case & c : cases) {
		QString message;
		EXPECT_EQ(RmzClimateConverter::checkContainerPossible(spec(c.cols), message), c.possible);
		EXPECT_EQ(message, c.message);
	}
}

TEST(RmzClimateConverter, LocationCheck) {
	EXPECT_EQ(RmzClimateConverter::checkLocation(location()), QString());
	struct Case { std::function<void(RmzLocation &)> change; const char * message; };
	const Case cases[] = {
		{ [](RmzLocation & l) { l.city = " "; }, "Please enter the city." },
		{ [](RmzLocation & l) { l.city = "A=B"; }, "The city must not contain '=': 'A=B'." },
		{ [](RmzLocation & l) { l.source = "x=1"; }, "The source must not contain '=': 'x=1'." },
		{ [](RmzLocation & l) { l.latitude = 90.5; }, "The latitude 90.5 lies outside -90\u00b0 to 90\u00b0." },
		{ [](RmzLocation & l) { l.longitude = -181; }, "The longitude -181 lies outside -180\u00b0 to 180\u00b0." },
		{ [](RmzLocation & l) { l.timeZone = 15; }, "The time zone 15 lies outside -12 h to 14 h." },
		{ [](RmzLocation & l) { l.elevation = 9001; }, "The elevation 9001 lies outside -500 m to 9000 m." },
		{ [](RmzLocation & l) { l.comment = QString(1993, 'c'); }, "The comment is 1993 bytes long, but at most 1992 bytes can be stored." }
	};
	for (const Case & c : cases) {
		// A fresh copy per case, so that changes do not add up.
		RmzLocation l = location();
		c.change(l);
		EXPECT_EQ(RmzClimateConverter::checkLocation(l), c.message);
	}
	RmzLocation l = location();
	// The longest comment accepted, one byte below the refused case; each 'c' takes one byte.
	l.comment = QString(1992, 'c');
	l.comment[5] = '=';		// the comment may hold '='
	EXPECT_EQ(RmzClimateConverter::checkLocation(l), QString());
}
