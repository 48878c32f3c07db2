/*	The VTT mould index against an hourly model of the test's own, written from the
	published model (coefficients per class, critical humidity, growth and decline), and
	against reference values computed with it.
*/
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include "MouldMessages.h"
#include "MouldVTTModel.h"
#include "VallornTestSupport.h"

namespace {

// ---- the test's own VTT model ------------------------------------------------------------

/*! Published coefficients of one combination of classes. */
struct VTTClasses {
	// rhMin is the lowest relative humidity in percent that allows growth. A, B and C form the
	// parabola that gives the highest index reachable at a given humidity.
	double rhMin, A, B, C;		// material sensitivity class
	double k1Below, k1Above;	// surface class: index below 1, index 1 or more
	double declineFactor;		// decline class
};

// Codes outside the listed cases take the default branches, which stand for material 1, surface 1
// and decline 4. The codes 0, 0, 0 and 7, 7, 7 therefore give the same coefficients as 1, 1, 4.
// Each branch sets all fields of its group, so none keeps its initial zero by accident.
VTTClasses classesOf(int materialCode, int surfaceCode, int declineCode) {
	VTTClasses c{};
	switch (materialCode) {
		case 2:  c.rhMin = 80; c.A = 0.3; c.B = 6; c.C = 1;   break;
		case 3:  c.rhMin = 85; c.A = 0;   c.B = 5; c.C = 1.5; break;
		case 4:  c.rhMin = 85; c.A = 0;   c.B = 3; c.C = 1;   break;
		default: c.rhMin = 80; c.A = 1;   c.B = 7; c.C = 2;   break;	// very sensitive
	}
	switch (surfaceCode) {
		case 2:  c.k1Below = 0.578; c.k1Above = 0.386; break;
		case 3:  c.k1Below = 0.072; c.k1Above = 0.097; break;
		case 4:  c.k1Below = 0.033; c.k1Above = 0.014; break;
		default: c.k1Below = 1;     c.k1Above = 2;     break;
	}
	switch (declineCode) {
		case 1:  c.declineFactor = 1;    break;
		case 2:  c.declineFactor = 0.5;  break;
		case 3:  c.declineFactor = 0.25; break;
		default: c.declineFactor = 0.1;  break;	// almost no decline
	}
	return c;
}

// Critical relative humidity in percent. At 10 °C the polynomial gives 82.03, which wins over an
// rhMin of 80 but loses to one of 85.
double referenceRHcrit(double T, double rhMin) {
	// 99.999 instead of 100 lets saturated air at or beyond these limits count as not dry, while
	// 99 % still counts as dry.
	if (T <= 0 || T >= 50)
		return 99.999;
	const double polynomial = ((-0.00267 * T + 0.16) * T - 3.13) * T + 100;
	// At exactly 20 °C the polynomial would still give 80.04. The strict comparison hands that
	// temperature to the constant branch, so the result is rhMin itself.
	return T < 20 ? std::max(rhMin, polynomial) : rhMin;
}

/*! Explicit Euler with one-hour steps: M at hour h from the conditions at hour h. */
class ReferenceVTT {
public:
	explicit ReferenceVTT(const VTTClasses & c) : m_c(c) {}

	// Carries the index over one hour and returns the new value. The result depends on the hours
	// before it through m_M and m_dryHours, so the calls must follow the series in order, one per
	// hour.
	double advance(double T, double RH) {
		const double RHcrit = referenceRHcrit(T, m_c.rhMin);
		// Growth and dryness are not complements. At 50 °C and 100 % neither holds, so the index
		// stays and the dry count restarts.
		const bool growing = T > 0 && T < 50 && RH >= RHcrit;
		const bool dry = T < 0 || RH < RHcrit;
		// Updated before it is used, so the first dry hour already counts as 1. A single hour that
		// is not dry starts the count again.
		m_dryHours = dry ? m_dryHours + 1 : 0;
		double dM = 0;
		if (growing) {
			// Runs from 0 at the critical humidity to 1 at saturation. For 95 % and a critical 80
			// % it is -15 / -20 = 0.75, and the very sensitive class then gets Mmax = 1 + 7 * 0.75
			// - 2 * 0.5625 = 5.125.
			const double x = (RHcrit - RH) / (RHcrit - 100);
			const double Mmax = std::max(0.0, m_c.A + m_c.B * x - m_c.C * x * x);
			// The growth rate switches once the index reaches 1. For surface class 1 it doubles
			// from 1 to 2.
			const double k1 = m_M < 1 ? m_c.k1Below : m_c.k1Above;
			// Slows growth as the index nears Mmax. The lower bound of 0 keeps an index above the
			// current Mmax, possible after the humidity has fallen, from shrinking in a growing
			// hour.
			const double k2 = std::max(0.0, 1 - std::exp(2.3 * (m_M - Mmax)));
			// Both logarithms need positive arguments. The growing condition ensures this, so an
			// hour with 0 % humidity never gets here. At 20 °C and 95 % the rate is about 0.07208
			// per day.
			const double perDay = 1 / (7 * std::exp(-0.68 * std::log(T) - 13.9 * std::log(RH) + 66.02));
			dM = k1 * k2 * perDay / 24;
		}
		else if (dry && T < 50) {
			// the first 6 dry hours decline, then a pause until a whole day has passed
			if (m_dryHours <= 6)
				dM = -0.032 / 24 * m_c.declineFactor;
			else if (m_dryHours > 24)
				dM = -0.016 / 24 * m_c.declineFactor;
		}
		// Decline stops at 0, so a series that is dry from the start stays at 0 while its dry
		// hours still count.
		m_M = std::max(0.0, m_M + dM);
		return m_M;
	}

private:
	VTTClasses		m_c;
	double			m_M = 0;
	// Length of the current dry spell, including the hour being computed.
	unsigned int	m_dryHours = 0;
};

// ---- hourly series ---------------------------------------------------------------------

struct Hourly {
	// Parallel series: entry i of both belongs to the same time point. add and addDays extend them
	// together.
	std::vector<double> T, RH;

	// Appends a constant stretch and returns the object itself, so that stretches can be chained.
	Hourly & add(unsigned int hours, double temperature, double rh) {
		T.insert(T.end(), hours, temperature);
		RH.insert(RH.end(), hours, rh);
		return *this;
	}
	/*! Daily cycles around a mean: warm and humid afternoons, cool and drier nights. */
	Hourly & addDays(unsigned int days, double meanT, double meanRH, double ampT, double ampRH) {
		for (unsigned int h = 0; h < 24 * days; ++h) {
			// The peak falls on hour 6 of each cycle and the low on hour 18.
			const double s = std::sin(2 * 3.141592653589793 * h / 24);
			T.push_back(meanT + ampT * s);
			// Humidity is capped at saturation. The cycles in the table below peak at 98 and 99 %,
			// under the cap.
			RH.push_back(std::min(100.0, meanRH + ampRH * s));
		}
		return *this;
	}
	// Time points start at 0 with a constant step. The unit and step can be chosen apart from the
	// values, so the same series can be offered in seconds or with a wrong step.
	KOR::UnitVector time(const char * unit = "h", double step = 1) const {
		std::vector<double> t(T.size());
		for (std::size_t i = 0; i < t.size(); ++i)
			t[i] = step * i;
		return KOR::UnitVector(t.begin(), t.end(), KOR::Unit(unit));
	}
	KOR::UnitVector temperature() const { return KOR::UnitVector(T.begin(), T.end(), KOR::Unit("C")); }
	KOR::UnitVector humidity() const { return KOR::UnitVector(RH.begin(), RH.end(), KOR::Unit("%")); }
};

// The index at time point 0 is the start value 0, and the conditions stored there are not used. A
// series of n points thus makes n - 1 model steps, and one of a single point makes none.
std::vector<double> reference(const Hourly & s, int material, int surface, int decline) {
	ReferenceVTT model(classesOf(material, surface, decline));
	std::vector<double> M(s.T.size(), 0.0);
	for (std::size_t i = 1; i < M.size(); ++i)
		M[i] = model.advance(s.T[i], s.RH[i]);
	return M;
}

// Runs the function under test on an hourly time axis in hours and also checks the unit of the
// result on each call.
std::vector<double> indexOf(const Hourly & s, int material, int surface, int decline) {
	const KOR::UnitVector M = vttMouldIndex(s.time(), s.temperature(), s.humidity(), material, surface, decline);
	EXPECT_EQ(M.m_unit.name(), "-");
	return M.m_values;
}

// ---- table of series x classes --------------------------------------------------------------

struct VTTCase {
	// Used as the test's name, so it must be unique and hold only letters, digits and underscores.
	std::string				name;
	std::function<Hourly()>	series;
	int						material, surface, decline;
};

class VTTModelTest : public ::testing::TestWithParam<VTTCase> {};

// Stops at the first hour that differs, since each index builds on the one before and later
// differences would only repeat it. M[0] is read without a check for emptiness, so each series in
// the table needs at least one point.
TEST_P(VTTModelTest, EveryHourAsTheReferenceModel) {
	const VTTCase & c = GetParam();
	const Hourly s = c.series();
	const std::vector<double> M = indexOf(s, c.material, c.surface, c.decline);
	const std::vector<double> expected = reference(s, c.material, c.surface, c.decline);
	ASSERT_EQ(M.size(), expected.size());
	EXPECT_EQ(M[0], 0);
	for (std::size_t i = 0; i < M.size(); ++i)
		ASSERT_NEAR(M[i], expected[i], 1e-9) << "hour " << i;
}

// 721 points are the hours 0 to 720, which makes 720 model steps or 30 days.
Hourly warm95() { return Hourly().add(721, 20, 95); }
Hourly wetThenDry() { return Hourly().add(721, 20, 95).add(200, 20, 50); }

// The series are picked for the branches of the model. In Cool the 80 % stretch lies below the
// critical 83.8 % at 8 °C, and its 30 hours cover the first decline, the pause and the second
// decline before growth resumes. Frost has dry hours both below 0 °C and at exactly 0 °C. Hot
// first has hours that are neither growing nor dry, then dry ones too hot for decline.
INSTANTIATE_TEST_SUITE_P(SeriesAndClasses, VTTModelTest, ::testing::Values(
	VTTCase{ "Warm95_1_1_4", warm95, 1, 1, 4 },
	VTTCase{ "Warm85_2_2_4", [] { return Hourly().add(169, 20, 85); }, 2, 2, 4 },
	VTTCase{ "WetThenDry_1_1_1", wetThenDry, 1, 1, 1 },
	VTTCase{ "WetThenDry_3_3_2", [] { return Hourly().add(600, 25, 98).add(100, 25, 60); }, 3, 3, 2 },
	VTTCase{ "WetThenDry_4_4_3", [] { return Hourly().add(900, 30, 99).add(80, 30, 70); }, 4, 4, 3 },
	VTTCase{ "Cool_2_3_4", [] { return Hourly().add(400, 8, 97).add(30, 8, 80).add(100, 8, 97); }, 2, 3, 4 },
	VTTCase{ "DailyCycles_1_2_2", [] { return Hourly().addDays(60, 15, 88, 6, 10); }, 1, 2, 2 },
	VTTCase{ "DailyCycles_3_1_3", [] { return Hourly().addDays(60, 18, 90, 4, 9); }, 3, 1, 3 },
	VTTCase{ "Frost_1_1_1", [] { return Hourly().add(300, 20, 95).add(60, -5, 99).add(60, 0, 99); }, 1, 1, 1 },
	VTTCase{ "Freezing99_1_1_4", [] { return Hourly().add(200, 0, 99); }, 1, 1, 4 },
	VTTCase{ "Hot_1_2_1", [] { return Hourly().add(300, 20, 95).add(50, 50, 100).add(50, 60, 40); }, 1, 2, 1 },
	VTTCase{ "DryHourAmidGrowth_1_1_1", [] { return Hourly().add(100, 20, 95).add(1, 20, 0).add(100, 20, 95); }, 1, 1, 1 },
	VTTCase{ "ZeroHumidity_1_1_4", [] { return Hourly().add(48, 20, 0); }, 1, 1, 4 },
	VTTCase{ "CodesZero", wetThenDry, 0, 0, 0 },
	VTTCase{ "CodesSeven", wetThenDry, 7, 7, 7 },
	VTTCase{ "OneTimePoint", [] { return Hourly().add(1, 20, 95); }, 1, 1, 4 }
), [](const ::testing::TestParamInfo<VTTCase> & info) { return info.param.name; });


// ---- reference values ----------------------------------------------------------------

TEST(VTTModelReferenceTest, GrowthAt20CAnd95Percent) {
	const std::vector<double> M = indexOf(warm95(), 1, 1, 4);
	EXPECT_NEAR(M[1], 0.0030035, 5e-8);
	// Close to 24 times the first hour, since the index is still far below its maximum of 5.125.
	EXPECT_NEAR(M[24], 0.072083, 5e-7);
	// Past index 1 the growth is twice as fast, so this value also covers the switch of the
	// surface coefficient.
	EXPECT_NEAR(M[720], 3.31806, 5e-6);
}

TEST(VTTModelReferenceTest, GrowthAt20CAnd85Percent) {
	const std::vector<double> M = indexOf(Hourly().add(169, 20, 85), 2, 2, 4);
	// Seven days at x = 0.25, where the maximum is 0.3 + 6 * 0.25 - 0.0625 = 1.7375 and the
	// surface factor is 0.578.
	EXPECT_NEAR(M[168], 0.060922, 5e-7);
}

TEST(VTTModelReferenceTest, DeclineForSixHoursThenPauseUntilADayHasPassed) {
	const std::vector<double> M = indexOf(wetThenDry(), 1, 1, 1);
	// the last wet hour is 720
	EXPECT_NEAR(M[726], 3.310057, 5e-7);
	// 0.032 / 24 is 1 / 750 per hour, so six hours take 0.008 off.
	for (unsigned int h = 1; h <= 6; ++h)
		EXPECT_NEAR(M[720 + h - 1] - M[720 + h], 1.0 / 750, 1e-12) << "dry hour " << h;
	// Exact equality, because the pause must add nothing at all.
	for (unsigned int h = 7; h <= 24; ++h)
		EXPECT_EQ(M[720 + h], M[726]) << "dry hour " << h;
	// After a full day the rate is halved: 0.016 / 24 is 1 / 1500 per hour, 0.004 over these six
	// hours.
	for (unsigned int h = 25; h <= 30; ++h)
		EXPECT_NEAR(M[720 + h - 1] - M[720 + h], 1.0 / 1500, 1e-12) << "dry hour " << h;
	EXPECT_NEAR(M[750], 3.306057, 5e-7);
}

TEST(VTTModelReferenceTest, DeclineFactorScalesTheDecline) {
	const std::vector<double> fast = indexOf(wetThenDry(), 1, 1, 1);
	const std::vector<double> slow = indexOf(wetThenDry(), 1, 1, 4);
	// The decline class does not touch growth, so both runs reach hour 720 with the same index and
	// then lose 0.008 and 0.0008.
	EXPECT_NEAR(slow[720] - slow[726], 0.1 * (fast[720] - fast[726]), 1e-12);
}

TEST(VTTModelReferenceTest, UnknownCodesCountAsTheDefaults) {
	const Hourly s = wetThenDry();
	EXPECT_EQ(indexOf(s, 0, 0, 0), indexOf(s, 1, 1, 4));
	EXPECT_EQ(indexOf(s, 7, 7, 7), indexOf(s, 1, 1, 4));
	EXPECT_EQ(indexOf(s, 1, 1, 5), indexOf(s, 1, 1, 4));
}

TEST(VTTModelReferenceTest, NoGrowthWithoutHumidityOrWarmth) {
	// add returns a reference to a temporary, but the list holds copies, which live as long as the
	// loop.
	for (const Hourly & s : { Hourly().add(48, 20, 0), Hourly().add(48, 0, 99), Hourly().add(48, 55, 100),
							  Hourly().add(48, -10, 100) })
	{
		std::vector<double> M;
		ASSERT_NO_THROW(M = indexOf(s, 1, 1, 1));
		for (double m : M)
			EXPECT_EQ(m, 0);
	}
}

TEST(VTTModelReferenceTest, HotHoursLeaveTheIndexUnchanged) {
	// Hour 300 is the last growing one. The 20 hours at 50 °C and 100 % are not dry, and those at
	// 70 °C and 30 % are dry but too hot for decline.
	const std::vector<double> M = indexOf(Hourly().add(301, 20, 95).add(20, 50, 100).add(20, 70, 30), 1, 1, 1);
	for (unsigned int i = 301; i < M.size(); ++i)
		EXPECT_EQ(M[i], M[300]) << "hour " << i;
}

TEST(VTTModelReferenceTest, OneTimePointAndEmptySeries) {
	EXPECT_EQ(indexOf(Hourly().add(1, 20, 95), 1, 1, 4), std::vector<double>{ 0 });
	EXPECT_TRUE(indexOf(Hourly(), 1, 1, 4).empty());
}


// ---- time steps and series ------------------------------------------------------------------

TEST(VTTModelStepTest, TimeInSecondsOrHoursWithinOneSecond) {
	const Hourly s = wetThenDry();
	const std::vector<double> inHours = indexOf(s, 1, 1, 1);
	EXPECT_EQ(vttMouldIndex(s.time("s", 3600), s.temperature(), s.humidity(), 1, 1, 1).m_values, inHours);
	// Each step is 0.9 s too long, which adds up to about 14 minutes over the series. The
	// tolerance thus applies to single steps, and the result must not depend on the true step
	// length.
	EXPECT_EQ(vttMouldIndex(s.time("s", 3600.9), s.temperature(), s.humidity(), 1, 1, 1).m_values, inHours);
	EXPECT_EQ(vttMouldIndex(s.time("s", 3599.1), s.temperature(), s.humidity(), 1, 1, 1).m_values, inHours);
}

TEST(VTTModelStepTest, OtherStepsAreRefused) {
	const Hourly s = Hourly().add(10, 20, 95);
	VallornTest::expectKORException([&] { vttMouldIndex(s.time("s", 1800), s.temperature(), s.humidity(), 1, 1, 4); },
		KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY).arg(0.0).arg(0.5).arg(1800.0).str(), "[vttMouldIndex]");
	// Two seconds off, just beyond the tolerance. The message gives the start and end of the step
	// in hours and its length in seconds.
	VallornTest::expectKORException([&] { vttMouldIndex(s.time("s", 3602), s.temperature(), s.humidity(), 1, 1, 4); },
		KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY).arg(0.0).arg(3602.0 / 3600).arg(3602.0).str(), "[vttMouldIndex]");
	VallornTest::expectKORException([&] { vttMouldIndex(s.time("d", 1), s.temperature(), s.humidity(), 1, 1, 4); },
		KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY).arg(0.0).arg(24.0).arg(86400.0).str(), "[vttMouldIndex]");

	// one gap in an otherwise hourly series
	KOR::UnitVector t = s.time();
	// Moves all points from the sixth on by one hour, so only the step from hour 4 to hour 6 is
	// wrong and the message must name that one.
	for (std::size_t i = 5; i < t.size(); ++i)
		t.m_values[i] += 1;
	const KOR::Exception ex = VallornTest::catchKORException([&] { vttMouldIndex(t, s.temperature(), s.humidity(), 1, 1, 4); });
	EXPECT_EQ(std::string(ex.what()), KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY).arg(4.0).arg(6.0).arg(7200.0).str());
}

TEST(VTTModelStepTest, ShortSeriesAreRefused) {
	const Hourly s = Hourly().add(10, 20, 95);
	KOR::UnitVector T = s.temperature();
	T.m_values.pop_back();
	VallornTest::expectKORException([&] { vttMouldIndex(s.time(), T, s.humidity(), 1, 1, 4); },
		KOR::FormatText(MouldMessages::SERIES_SIZE_MISMATCH).arg(10).arg(9).arg(10).str(), "[vttMouldIndex]");
}

TEST(VTTModelStepTest, UnitsAreConverted) {
	const Hourly s = wetThenDry();
	KOR::UnitVector T = s.temperature();
	T.convert(KOR::Unit("K"));
	KOR::UnitVector RH = s.humidity();
	RH.convert(KOR::Unit("---"));
	const std::vector<double> M = vttMouldIndex(s.time(), T, RH, 1, 1, 1).m_values;
	const std::vector<double> expected = indexOf(s, 1, 1, 1);
	// Compared with a tolerance, since converting the units may round. The values 95 and 50 % lie
	// far enough from the critical 80 % that rounding cannot change a branch.
	ASSERT_EQ(M.size(), expected.size());
	for (std::size_t i = 0; i < M.size(); ++i)
		ASSERT_NEAR(M[i], expected[i], 1e-9) << "hour " << i;
}


// ---- critical relative humidity -----------------------------------------------------------

struct RHcritCase {
	std::string	name;
	double		T;
	int			material;
	double		expected;
};

class VTTCriticalHumidityTest : public ::testing::TestWithParam<RHcritCase> {};

TEST_P(VTTCriticalHumidityTest, Value) {
	const RHcritCase & c = GetParam();
	EXPECT_NEAR(vttCriticalRelativeHumidity(c.T, c.material), c.expected, 1e-9);
}

// At 10 °C the polynomial decides for the classes with a minimum of 80, and the minimum decides
// for those with 85. The expected values are written out, independent of referenceRHcrit.
INSTANTIATE_TEST_SUITE_P(Table, VTTCriticalHumidityTest, ::testing::Values(
	RHcritCase{ "At10C_Class1", 10, 1, 82.03 },
	RHcritCase{ "At10C_Class2", 10, 2, 82.03 },
	RHcritCase{ "At10C_Class3", 10, 3, 85 },
	RHcritCase{ "At10C_Class4", 10, 4, 85 },
	RHcritCase{ "At25C_Class1", 25, 1, 80 },
	RHcritCase{ "At25C_Class2", 25, 2, 80 },
	RHcritCase{ "At25C_Class3", 25, 3, 85 },
	RHcritCase{ "At25C_Class4", 25, 4, 85 },
	RHcritCase{ "At0C", 0, 1, 99.999 },
	RHcritCase{ "At50C", 50, 3, 99.999 },
	RHcritCase{ "BelowZero", -3, 2, 99.999 },
	RHcritCase{ "At5C_Polynomial", 5, 1, -0.00267 * 125 + 0.16 * 25 - 3.13 * 5 + 100 },
	RHcritCase{ "At20C_Class1", 20, 1, 80 },
	RHcritCase{ "Code0CountsAsClass1", 10, 0, 82.03 },
	RHcritCase{ "Code7CountsAsClass1", 30, 7, 80 }
), [](const ::testing::TestParamInfo<RHcritCase> & info) { return info.param.name; });

} // namespace
