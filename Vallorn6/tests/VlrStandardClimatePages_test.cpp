/*	The standard climate pages against the standards: the test writes its own weather files (a
	year with annual and daily waves, and a "plateau" year of whole days at constant
	temperatures), computes every climate itself from the series the climate data loader reads
	(24-h trapezoid running mean, daily block mean, saturation pressure polynomials and the
	formulas of ASHRAE 160, WTA 6-2 2014 and 2025 and the WTA ground wave) and compares the
	pages' charts, driven as a user does, with its own numbers. Further: the characteristic
	curves against the engine, the fill-store round trips, the preview failures, the conversion
	of these climates into detailed interfaces, the room every ground and indoor page gets in
	the dialog at its default size and the screenshots of the new pages.
*/
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QStackedWidget>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <KOR_Parameter.h>

#include <Plv_Chart.h>

#include <ZELM_ClimateDataLoader.h>

#include <VALLORN_InterfaceData.h>
#include <VALLORN_KeywordList.h>

#include "VlrInterfaceEditWidgetGround.h"
#include "VlrInterfaceEditWidgetGroundDIN4108Critical.h"
#include "VlrInterfaceEditWidgetGroundWTA2025.h"
#include "VlrInterfaceEditWidgetIndoor.h"
#include "VlrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "VlrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "VlrInterfaceEditWidgetIndoorWTA2025.h"
#include "VlrInterfaceTestSupport.h"

using VALLORN::Interface;
using namespace VallornGuiTest;
using namespace VlrInterfaceTest;

namespace {

const double PI = 3.14159265358979323846;
// Divides a vapour pressure by temperature to give a density: vaporDensity and wta2025 use it in
// opposite directions, so both must take the same value, in J/(kg K), with pressures in Pa and
// temperatures in K.
const double RV = 461.89;
// 365 days of 24 hours. The month tables below have no leap day either, so the file, the curves
// and the expected series share one calendar.
const int HOURS = 8760;

// -- weather files written by the test ---------------------------------------------------

/*! An EPW file of one year, temperature T(h) in C and relative humidity RH(h) in % per hour. */
void writeEpw(const QString & path, const std::function<double(int)> & T, const std::function<double(int)> & RH) {
	// Days of the year before each month, with 365 as a closing entry, so that looking at m + 1
	// stays inside the table for December.
	static const int MONTH_START[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	QString text = "LOCATION,Testheim,-,Test,Synthetic,999002,50.50,9.00,1.0,200.0\n"
				   "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
				   "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,Written by the standard climate test\n"
				   "COMMENTS 2,-\nDATA PERIODS,1,1,Data,Sunday,1/1,12/31\n";
	// Hour 760 shows the calendar arithmetic: day 760 / 24 = 31, which is MONTH_START[1], so m
	// becomes 1 and the row is dated month 2, day 1, hour 17. Hours run from 1 to 24 in the file,
	// not from 0.
	for (int h = 0; h < HOURS; ++h) {
		const int day = h / 24;
		int m = 0;
		// Ends by itself because day is at most 364 and the closing entry is 365.
		while (day >= MONTH_START[m + 1])
			++m;
		// Temperature is rounded to four decimals and humidity to three. The expected climates are
		// therefore computed from the file as read back by readOutdoor and not from the functions
		// T and RH, whose unrounded values would miss the 1e-9 tolerance of expectSeries.
		text += QString("2023,%1,%2,%3,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,%4,5.8,%5,98147,0,0,326,0,0,0,0,0,0,"
						"9999,233,3.5,10,9,15.0,300,0,999999999,14,0.081,0,88,0.20,0.0,1.0\n")
					.arg(m + 1).arg(day - MONTH_START[m] + 1).arg(h % 24 + 1)
					.arg(T(h), 0, 'f', 4).arg(RH(h), 0, 'f', 3);
	}
	VlrProjectTest::writeFile(path, text.toStdString());
}

/*! Annual and daily waves: the 24-h running mean and the daily block mean differ. */
double waveT(int h) { return 9 + 11 * std::sin(2 * PI * (h - 2900) / 8760.0) + 4 * std::sin(2 * PI * (h - 9) / 24.0); }
// Stays between 72 - 22 = 50 % and 72 + 22 = 94 %, so the weather itself needs no limiting at 0 or
// 100 %. The annual part runs against the annual temperature wave, and the daily part peaks six
// hours after the daily temperature.
double waveRH(int h) { return 72 - 12 * std::sin(2 * PI * (h - 2900) / 8760.0) + 10 * std::sin(2 * PI * (h - 15) / 24.0); }

/*! The plateau temperatures; each holds for three whole days, the list repeats over the year. */
const std::vector<double> PLATEAUS = { -15, -10, -5, 10, 15, 18.3, 20, 21.1, 25, 30 };
// Integer divisions give the day and then the block of three days: hour 100 is day 4, block 1, so
// -10 C. The ten plateaus fill 30 days before the list starts again.
double plateauT(int h) { return PLATEAUS[std::size_t(h / 24 / 3) % PLATEAUS.size()]; }
// Constant, so that on a plateau the vapour density is constant too and its daily mean equals the
// value of the hour looked at. The curve test needs this when it recovers the moisture load.
double plateauRH(int) { return 60; }
/*! An hour in the middle of the second day of the first plateau at temperature x: the running
	and the daily mean both equal x there.
*/
int plateauHour(double x) {
	// Compares doubles exactly, so x has to be one of the listed plateaus to the last digit. A
	// value not in the list gives index 10, hour 756, which lies on the -15 C plateau of the
	// second round, and the comparison at that hour is then made with the wrong temperature.
	const std::size_t k = std::size_t(std::find(PLATEAUS.begin(), PLATEAUS.end(), x) - PLATEAUS.begin());
	// A plateau lasts 72 hours. For 18.3 C, index 5, the plateau covers hours 360 to 431 and the
	// result is 396: the 24 hours behind it begin at 372 and its calendar day covers 384 to 407,
	// both inside the plateau.
	return int(k) * 72 + 24 + 12;
}

// -- the standards, computed here --------------------------------------------------------

/*! The series of a weather file as the climate data loader reads them. */
struct Outdoor {
	std::vector<double>	t;		///< s
	std::vector<double>	T;		///< C
	std::vector<double>	phi;	///< %
};

// Reads the weather with the same loader class the engine's library provides, so differences found
// later come from the climate formulas and not from parsing or rounding of the file.
Outdoor readOutdoor(const QString & file) {
	ZELM::ClimateDataLoader l;
	l.readClimateData(KOR::Path(file.toStdString()), false);
	Outdoor o;
	o.T = l.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	o.phi = l.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
	o.t = l.m_dataTimePoints;
	// A loader result without time points is taken as hourly, starting at 0 s; the averaging
	// functions need a time for each value.
	if (o.t.empty())
		for (std::size_t i = 0; i < o.T.size(); ++i)
			o.t.push_back(i * 3600.0);
	return o;
}

/*! Saturation vapour pressure in Pa of T in K (the foundation's polynomials over ice and water). */
double psatK(double T) {
	T = std::max(T, 124.6);
	// Outside 130 K to 373 K fixed pressures stand in for the polynomials. The check order matters
	// because psat is given Celsius and is reached only inside that range.
	if (T < 130)
		return 1.35e-15;
	if (T > 373)
		return 109347;
	return psat(T - 273.15);
}

/*! Backward 24-h mean with trapezoidal integration; the mean since the start during the first day. */
std::vector<double> runningMean24(const std::vector<double> & t, const std::vector<double> & v) {
	// Window length in seconds, the unit of t.
	const double W = 24 * 3600.0;
	std::vector<double> out(v.size());
	// The first point has no interval behind it, so its mean is the value itself; the formula of
	// the loop would divide 0 by 0. The series must not be empty.
	out[0] = v[0];
	for (std::size_t i = 1; i < v.size(); ++i) {
		// Start of the window, held at the first time point. At hour 3 of the series the mean
		// covers 3 hours and the division at the end uses these 3 hours, not 24.
		const double a = std::max(t[i] - W, t[0]);
		double integral = 0;
		std::size_t j = i;
		// Walks back from point i and adds one trapezoid per interval that lies wholly in the
		// window. With hourly data at hour 30 the window starts at hour 6, and 24 intervals are
		// added before j stops at 6.
		while (j > 0 && t[j - 1] >= a) {
			integral += (v[j] + v[j - 1]) / 2 * (t[j] - t[j - 1]);
			--j;
		}
		// Reached when the window starts between two points: the value there is interpolated and
		// the remaining piece of the interval added. With hourly points the start falls on a
		// point, t[j] equals a, and nothing is left to add.
		if (j > 0 && t[j] > a) {
			const double va = v[j - 1] + (v[j] - v[j - 1]) * (a - t[j - 1]) / (t[j] - t[j - 1]);
			integral += (v[j] + va) / 2 * (t[j] - a);
		}
		// Divides by the time really covered, which is above zero as long as the times increase
		// strictly.
		out[i] = integral / (t[i] - a);
	}
	return out;
}

/*! Plain means over the days counted from the first time point. */
std::vector<double> dailyMean(const std::vector<double> & t, const std::vector<double> & v) {
	std::vector<double> out(v.size());
	std::size_t first = 0;
	// Handles one day per pass. The point at first belongs to its own day, so last moves on by at
	// least one; this guarantees progress and a divisor above zero.
	while (first < v.size()) {
		// Days are counted from the first time point and not from midnight. A series starting at
		// 12 h would have its day boundaries at noon.
		const long day = long(std::floor((t[first] - t[0]) / 86400));
		std::size_t last = first;
		double sum = 0;
		while (last < v.size() && long(std::floor((t[last] - t[0]) / 86400)) == day)
			sum += v[last++];
		// The whole day gets the same value, so a morning hour already contains the afternoon's
		// values and the result steps at the day boundary. This is what tells it apart from the
		// running mean. A last day cut short is averaged over the points it has.
		for (std::size_t i = first; i < last; ++i)
			out[i] = sum / double(last - first);
		first = last;
	}
	return out;
}

/*! An indoor or ground climate: temperature in C, relative humidity in %. */
struct Climate {
	std::vector<double>	T;
	std::vector<double>	RH;
};

// Temperature follows the running mean and humidity the daily block mean; exchanging the two would
// change the result wherever the weather has a trend.
Climate ashraeSimplified(const Outdoor & o, bool cooling) {
	const std::vector<double> T24 = runningMean24(o.t, o.T);
	const std::vector<double> Td = dailyMean(o.t, o.T);
	Climate c;
	for (std::size_t i = 0; i < o.T.size(); ++i) {
		// The three branches meet without a jump: 18.3 + 2.8 = 21.1 and 21.1 + 2.8 = 23.9. A
		// running mean of 20 C gives 22.8 C indoors. Without cooling the middle line simply
		// continues, so 30 C gives 32.8 C.
		c.T.push_back(T24[i] <= 18.3 ? 21.1 : (cooling && T24[i] > 21.1 ? 23.9 : T24[i] + 2.8));
		// Between -10 C and 20 C the humidity rises by one percent per kelvin, from 40 % to 70 %;
		// a daily mean of 5 C gives 55 %.
		c.RH.push_back(100 * (Td[i] <= -10 ? 0.4 : (Td[i] >= 20 ? 0.7 : (Td[i] + 50) / 100)));
	}
	return c;
}

// Inputs of the intermediate method with the values a new page shows, so a test case sets just
// what it changes. load counts only with userLoad, bedrooms and tub only without it, airChange
// only with ventilation 2, and setPoint only with dehumidify.
struct Intermediate {
	bool	userLoad = false;
	double	load = 288;			///< g/h
	int		bedrooms = 1;
	bool	tub = false;
	int		ventilation = 0;	///< 0 standard, 1 airtight, 2 user
	double	airChange = 0.2;	///< 1/h
	double	volume = 250;
	bool	airConditioning = false;
	bool	dehumidify = false;
	double	setPoint = 50;		///< %
};

Climate ashraeIntermediate(const Outdoor & o, const Intermediate & p) {
	const std::vector<double> T24 = runningMean24(o.t, o.T);
	std::vector<double> pv(o.T.size());
	// Vapour pressure is formed hour by hour and averaged afterwards. Saturation pressure is not
	// linear in temperature, so a pressure taken from averaged temperature and humidity would be a
	// different number.
	for (std::size_t i = 0; i < pv.size(); ++i)
		pv[i] = psatK(o.T[i] + 273.15) * o.phi[i] / 100;
	const std::vector<double> pv24 = runningMean24(o.t, pv);
	// From g/h to kg/s: 1000 g per kg times 3600 s per h. The default of 288 g/h gives 8e-5 kg/s,
	// the same as one bedroom.
	double G = p.load / 3.6e6;
	if (!p.userLoad) {
		const int n = p.bedrooms;
		// Zero bedrooms count as one. From four on each further bedroom adds 1e-5 kg/s, so five
		// give 1.4e-4 kg/s.
		G = n <= 1 ? 8e-5 : n == 2 ? 1e-4 : n == 3 ? 1.2e-4 : 1.3e-4 + (n - 4) * 1e-5;
		if (p.tub)
			G += 1.5e-5;
	}
	// Air change per second. The fixed values correspond to 0.2016 and 0.1008 per hour, so the
	// standard case is close to, but not equal to, a user value of 0.2 per hour.
	const double A = p.ventilation == 0 ? 5.6e-5 : p.ventilation == 1 ? 2.8e-5 : p.airChange / 3600;
	// Excess of the indoor over the outdoor vapour pressure in Pa. One bedroom in 250 m3 with
	// standard ventilation gives 8e-5 * 136000 / (5.6e-5 * 250), about 777 Pa. The air change and
	// the volume must be above zero here, or the excess is infinite.
	const double dp = G * 136000 / (A * p.volume);
	const double k = 6.138769644571293e-6;
	Climate c;
	for (std::size_t i = 0; i < o.T.size(); ++i) {
		// In kelvin: 294.25 is 21.1 C and 297.05 is 23.9 C. These are the branches of
		// ashraeSimplified, with air conditioning in the place of cooling.
		const double Ti = T24[i] <= 18.3 ? 294.25 : (p.airConditioning && T24[i] > 21.1 ? 297.05 : T24[i] + 2.8 + 273.15);
		// With air conditioning the moisture load and the ventilation drop out, and the pressure
		// depends on the outdoor mean alone: k cancels in the first term, leaving 0.4 * pv24 +
		// about 651.6 Pa. An outdoor mean of 1000 Pa gives about 1052 Pa.
		const double pvi = p.airConditioning ? (0.4 * k * pv24[i] + 0.004) / k : pv24[i] + dp;
		double rh = pvi / psatK(Ti);
		// The set point only lowers the humidity: drier hours keep their value. The later limit of
		// 100 % still applies to the cases without dehumidification.
		if (p.dehumidify)
			rh = std::min(rh, p.setPoint / 100);
		c.T.push_back(Ti - 273.15);
		c.RH.push_back(100 * std::min(rh, 1.0));
	}
	return c;
}

// TL and TH are the indoor temperatures for cold and warm weather, RL and RH the humidities. Both
// quantities follow the running mean here, unlike the simplified ASHRAE climate.
Climate wta2014(const Outdoor & o, double TL, double TH, double RL, double RH) {
	const std::vector<double> T24 = runningMean24(o.t, o.T);
	Climate c;
	for (double e : T24) {
		// The temperature ramp runs from 10 C to 20 C outdoors; with 20 and 25 C as its ends an
		// outdoor mean of 15 C gives 22.5 C.
		c.T.push_back(e <= 10 ? TL : (e >= 20 ? TH : TL + (TH - TL) * (e - 10) / 10));
		// The humidity ramp is wider, from -10 C to 20 C. At 5 C the weight is 0.5, so the class
		// with 30 % and 60 % gives 45 %.
		const double w = (e + 10) / 30;
		c.RH.push_back(e <= -10 ? RL : (e >= 20 ? RH : (1 - w) * RL + w * RH));
	}
	return c;
}

/*! The moisture excess of the WTA 6-2 (2025) classes at low and high outdoor temperature, g/m3. */
const double WTA2025_LOADS[4][2] = { { 3.25, 0 }, { 4.25, 0.25 }, { 5.25, 0.5 }, { 6.25, 0.75 } };

/*! Outdoor vapour density in kg/m3. */
double vaporDensity(double T, double phi) { return phi / 100 * psatK(T + 273.15) / (RV * (T + 273.15)); }

// cls selects the row of WTA2025_LOADS and must be 0 to 3; cap tells whether the indoor
// temperature stops at 25 C in hot weather.
Climate wta2025(const Outdoor & o, int cls, bool cap) {
	// Indoor temperature limits, then the outdoor range in which temperature moves between them
	// (10 to 20 C), then the range in which the moisture load falls (-5 to 20 C).
	const double Tmin = 21, Tmax = 25, Ul = 10, Uu = 20, Ml = -5, Mu = 20;
	const double Xl = WTA2025_LOADS[cls][0], Xh = WTA2025_LOADS[cls][1];
	const std::vector<double> T24 = runningMean24(o.t, o.T);
	std::vector<double> rho(o.T.size());
	for (std::size_t i = 0; i < rho.size(); ++i)
		rho[i] = vaporDensity(o.T[i], o.phi[i]);
	// The outdoor moisture enters as the daily block mean of the density, while temperature and
	// moisture load follow the running mean. The density is formed hourly first, for the same
	// reason as the vapour pressure of the intermediate method.
	const std::vector<double> rhod = dailyMean(o.t, rho);
	Climate c;
	for (std::size_t i = 0; i < T24.size(); ++i) {
		const double d = T24[i];
		// This line may overshoot above 20 C; the next condition replaces the value there in both
		// cases.
		double Ti = d <= Ul ? Tmin : Tmin + (Tmax - Tmin) * (d - Ul) / (Uu - Ul);
		// Without the cap the ramp goes on at its slope of 0.4 K per kelvin: an outdoor mean of 25
		// C gives 27 C, with the cap 25 C.
		if (d >= Uu)
			Ti = cap ? Tmax : Tmax + (Tmax - Tmin) / (Uu - Ul) * (d - Uu);
		// Falls from the cold to the warm value of the class. Halfway, at 7.5 C, class 1 has (4.25
		// + 0.25) / 2 = 2.25 g/m3.
		const double X = d <= Ml ? Xl : (d >= Mu ? Xh : Xl + (Xh - Xl) * (d - Ml) / (Mu - Ml));
		const double TiK = Ti + 273.15;
		c.T.push_back(Ti);
		// Indoor vapour density is the load, turned from g/m3 into kg/m3, plus the outdoor
		// density; times RV and the indoor temperature it is a pressure, which is related to
		// saturation. No limit at 100 % is applied, unlike in ashraeIntermediate.
		c.RH.push_back(100 * (X / 1000 + rhod[i]) * RV * TiK / psatK(TiK));
	}
	return c;
}

/*! The WTA 6-2 (2025) ground temperature in C at depth z (m), diffusivity a (m2/h), phase s (h). */
std::vector<double> wtaGround(const Outdoor & o, double z, double a, double s) {
	static const int MONTH_START[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	double sum = 0;
	double monthSum[12] = {}, monthCount[12] = {};
	for (std::size_t i = 0; i < o.T.size(); ++i) {
		sum += o.T[i];
		// Folds times beyond one year of 31536000 s back into the calendar, so several years add
		// to the same twelve months. fmod keeps the sign, so times before zero are moved up by a
		// year.
		double x = std::fmod(o.t[i], 31536000.0);
		if (x < 0)
			x += 31536000;
		const double d = x / 86400;
		// The loop finds a month for every d from 0 to below 365; December is the value left when
		// rounding puts d exactly at 365.
		int m = 11;
		for (int k = 0; k < 12; ++k)
			if (MONTH_START[k] <= d && d < MONTH_START[k + 1]) {
				m = k;
				break;
			}
		monthSum[m] += o.T[i];
		monthCount[m] += 1;
	}
	double lo = 1e30, hi = -1e30;
	// Months without data are left out, which avoids 0 / 0 and lets a series shorter than a year
	// be evaluated from the months it has.
	for (int m = 0; m < 12; ++m)
		if (monthCount[m] > 0) {
			lo = std::min(lo, monthSum[m] / monthCount[m]);
			hi = std::max(hi, monthSum[m] / monthCount[m]);
		}
	// Mean of all values, not of the twelve monthly means, which would weigh February as much as
	// January. The amplitude, in contrast, is half the distance between the warmest and the
	// coldest month.
	const double Tm = sum / double(o.T.size());
	const double amp = (hi - lo) / 2;
	// Damping per metre. With 0.0048 m2/h it is about 0.273, so at 1 m the wave keeps about 76 %
	// of its amplitude and at 3 m about 44 %. The same product z * k delays the wave.
	const double k = std::sqrt(PI / (a * 8760));
	std::vector<double> g;
	// Times go from seconds to hours, the unit of s. At the surface the maximum is at hour s, for
	// example 4704; at 1 m the delay of 0.273 rad is about 381 hours, so the maximum is near hour
	// 5085.
	for (double t : o.t)
		g.push_back(std::exp(-z * k) * amp * std::cos(2 * PI * (t / 3600 - s) / 8760 - z * k) + Tm);
	return g;
}

// A different number of points is fatal for this function only: it returns before indexing, and
// the calling test runs on with the failure recorded.
void expectSeries(const std::vector<double> & actual, const std::vector<double> & expected, const char * what) {
	ASSERT_EQ(actual.size(), expected.size()) << what;
	std::size_t worst = 0;
	double worstDiff = 0;
	for (std::size_t i = 0; i < actual.size(); ++i) {
		// Relative for values above 1 in size and absolute below, so temperatures near 0 C do not
		// divide by almost nothing. A pressure of 1000 Pa may differ by 1e-6 Pa.
		const double diff = std::fabs(actual[i] - expected[i]) / std::max(1.0, std::fabs(expected[i]));
		if (diff > worstDiff) {
			worstDiff = diff;
			worst = i;
		}
	}
	// Reports just the worst point, so a wrong formula gives one message and not 8760. The message
	// is formed only on failure, so two empty series are not indexed.
	EXPECT_LE(worstDiff, 1e-9) << what << " at " << worst << ": " << actual[worst] << " != " << expected[worst];
}

/*! The settings of two interfaces agree: types, choices, flags and the values of the parameters
	(the reader gives parameters their keyword's unit; the file keeps ten digits).
*/
void expectSameSettings(const Interface & a, const Interface & b) {
	// The argument b is the reference: its type decides below which parameters are compared, and
	// its values set the tolerance.
	EXPECT_EQ(a.m_type, b.m_type);
	EXPECT_EQ(a.m_otherSideType, b.m_otherSideType);
	EXPECT_EQ(a.m_climateTypeIndoor, b.m_climateTypeIndoor);
	EXPECT_EQ(a.m_climateTypeGround, b.m_climateTypeGround);
	EXPECT_EQ(a.m_indoorWTAType, b.m_indoorWTAType);
	EXPECT_EQ(a.m_ashrae160Occupancy, b.m_ashrae160Occupancy);
	EXPECT_EQ(a.m_ashrae160Ventilation, b.m_ashrae160Ventilation);
	// Names are compared along with states, because an entry with an empty name counts as not
	// stored. A flag written as false and a flag not written are therefore different settings.
	for (int f = 0; f < Interface::NUM_F; ++f) {
		EXPECT_EQ(a.m_flag[f].m_name, b.m_flag[f].m_name) << f;
		EXPECT_EQ(a.m_flag[f].m_state, b.m_flag[f].m_state) << f;
	}
	// the editor shows orientation and inclination only for outdoor and detailed surfaces; elsewhere
	// it stores none and the reader gives them their defaults
	const bool surface = b.m_type == Interface::IT_EngineeringOutdoor || b.m_type == Interface::IT_Detailed;
	for (int p = 0; p < Interface::NUM_P; ++p) {
		if (!surface && (p == Interface::P_Orientation || p == Interface::P_Inclination))
			continue;
		EXPECT_EQ(a.m_para[p].m_name, b.m_para[p].m_name) << p;
		// The tolerance is relative to b, so a stored zero has to come back as exactly zero. The
		// values are compared without conversion, which works because both sides carry the unit of
		// the keyword.
		EXPECT_NEAR(a.m_para[p].m_value, b.m_para[p].m_value, 1e-9 * std::fabs(b.m_para[p].m_value)) << a.m_para[p].m_name;
	}
}

// -- driving the pages --------------------------------------------------------------------

void typeInto(Wendle::ValidatingLineEdit * e, const QString & text) {
	// Guards against a misspelt object name, for which edit returns null; the failure leaves this
	// function and the test goes on without the input.
	ASSERT_NE(e, nullptr);
	e->setFocus();
	// Selects the old content so that the first key replaces it; without it the new digits would
	// be added to the old ones. Return then finishes the edit as a user would.
	e->selectAll();
	QTest::keyClicks(e, text);
	QTest::keyClick(e, Qt::Key_Return);
}

void clickBox(QWidget * page, const char * name) {
	QCheckBox * b = page->findChild<QCheckBox *>(name);
	ASSERT_NE(b, nullptr) << name;
	// Clicks near the left edge, where the box itself is drawn. A check box stretched by its
	// layout can be much wider than its text, and a click at the centre would then hit nothing.
	// The click toggles, so the result depends on the state before.
	QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

// Finds the entry by its item data, the enum value, so the order of the entries in the list does
// not matter.
void choose(QWidget * page, const char * name, int data) {
	QComboBox * c = page->findChild<QComboBox *>(name);
	ASSERT_NE(c, nullptr) << name;
	// findData gives -1 for an unknown value, which leaves the combo box without a selection.
	c->setCurrentIndex(c->findData(data));
}

// Returns null when the page has no field of that name. typeInto checks for this; callers that
// read a value directly rely on the name being right.
Wendle::ValidatingLineEdit * edit(QWidget * page, const char * name) {
	return page->findChild<Wendle::ValidatingLineEdit *>(name);
}

/*! Waits until the delayed editing signals of the page's text inputs have fired. */
void waitForDelayedUpdate(QWidget * page) {
	// Collected once before waiting, so the page must keep its fields while the wait runs.
	const QList<Wendle::ValidatingLineEdit *> edits = page->findChildren<Wendle::ValidatingLineEdit *>();
	EXPECT_TRUE(VallornGuiTest::waitFor([&edits]() {
		return std::none_of(edits.begin(), edits.end(),
							[](const Wendle::ValidatingLineEdit * e) { return e->isDelayedUpdatePending(); });
	})) << "a delayed update still pending";
	// Lets the work posted by those signals finish before the caller reads charts or messages.
	QApplication::processEvents();
}

/*! The chart models of an indoor sub-page: indoor temperature, humidity and (where the page
	shows it) the vapour pressures.
*/
struct IndoorCharts {
	// Pointers into the page, valid as long as the page lives; a null pointer marks a chart the
	// page does not have. curveT and curveRH are the characteristic curves over the outdoor
	// temperature, the others run over time.
	PLV::LineSeriesContentModel *	T = nullptr;
	PLV::LineSeriesContentModel *	RH = nullptr;
	PLV::LineSeriesContentModel *	vapor = nullptr;
	PLV::LineSeriesContentModel *	curveT = nullptr;
	PLV::LineSeriesContentModel *	curveRH = nullptr;
	// A copy taken when indoorCharts was called. After an input the charts have to be fetched
	// again to see the current message.
	QString							message;
	QWidget *						page = nullptr;
};

// Finds the page of a climate type by class and object name, whether it is shown or not. A type
// outside the four cases leaves all members null.
IndoorCharts indoorCharts(VlrInterfaceEditWidgetIndoor & indoor, int type) {
	IndoorCharts c;
	switch (type) {
		case Interface::CTI_IndoorASHRAE160Simplified : {
			// Three of the pages number their charts alike: 0 and 1 are the curves, 2 and 3
			// temperature and humidity over time, 4 the vapour pressures.
			auto * p = indoor.findChild<VlrInterfaceEditWidgetIndoorASHRAE160Simplified *>("widgetInterfaceASHRAE160Simplified");
			c = { p->chartModel(2), p->chartModel(3), p->chartModel(4), p->chartModel(0), p->chartModel(1), p->previewMessage(), p };
		} break;
		case Interface::CTI_IndoorASHRAE160Intermediate : {
			// This page has just the two time charts, so its numbers 0 and 1 mean what 2 and 3
			// mean on the other pages.
			auto * p = indoor.findChild<VlrInterfaceEditWidgetIndoorASHRAE160Intermediate *>("widgetInterfaceASHRAE160Intermediate");
			c = { p->chartModel(0), p->chartModel(1), nullptr, nullptr, nullptr, p->previewMessage(), p };
		} break;
		case Interface::CTI_IndoorWTA : {
			auto * p = indoor.findChild<VlrInterfaceEditWidgetIndoorWTA2014 *>("widgetInterfaceWTA2014");
			c = { p->chartModel(2), p->chartModel(3), p->chartModel(4), p->chartModel(0), p->chartModel(1), p->previewMessage(), p };
		} break;
		case Interface::CTI_IndoorWTA2025 : {
			auto * p = indoor.findChild<VlrInterfaceEditWidgetIndoorWTA2025 *>("widgetInterfaceWTA2025");
			c = { p->chartModel(2), p->chartModel(3), p->chartModel(4), p->chartModel(0), p->chartModel(1), p->previewMessage(), p };
		} break;
	}
	return c;
}

/*! The project with a weather file of the test. */
class StandardClimateFixture : public InterfaceFixture {
protected:
	void SetUp() override {
		// The base class comes first, since the project and its handler are used in the next
		// lines.
		InterfaceFixture::SetUp();
		m_projectDir = QFileInfo(handler().projectFile()).absolutePath();
		m_wave = m_projectDir + "/waves.epw";
		m_plateau = m_projectDir + "/plateaus.epw";
		writeEpw(m_wave, waveT, waveRH);
		writeEpw(m_plateau, plateauT, plateauRH);
		useWeather(m_wave);
		// Collects errors while the pages work, for logged to search. Messages of other types are
		// passed over, so a warning with the same words does not count.
		QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [this](int type, const QString & text) {
			if (type == KOR::MSG_ERROR)
				m_errors.append(text);
		});
	}
	// Sets the path in the project and refreshes no page, so the tests call it before they fill
	// one.
	void useWeather(const QString & file) { project().init.climateDataFilePath = KOR::Path(file.toStdString()); }
	// Looks for a part of a message in everything collected since SetUp or the last clear of
	// m_errors. A test that checks two steps has to clear the list in between, or the first step's
	// message would satisfy the second check.
	bool logged(const QString & text) const {
		for (const QString & e : m_errors)
			if (e.contains(text))
				return true;
		return false;
	}

	QString		m_projectDir;
	QString		m_wave;
	QString		m_plateau;
	QStringList	m_errors;
};

} // namespace


// -- indoor climates against the standards ---------------------------------------------------

namespace {

// One climate in three steps: stored changes the interface before the page is filled, drive
// operates the page, expected computes the climate from the weather. A null stored or drive skips
// that step. The name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores.
struct IndoorCase {
	const char *									name;
	int												type;
	std::function<void(Interface &)>				stored;
	std::function<void(QWidget *)>					drive;
	std::function<Climate(const Outdoor &)>			expected;
};

// Starts from the defaults of a new page and applies f, so a case states just its differences.
Intermediate with(const std::function<void(Intermediate &)> & f) {
	Intermediate p;
	f(p);
	return p;
}

const char * const SIMPLIFIED_PAGE = "widgetInterfaceASHRAE160Simplified";

// Builds the list without touching a widget; the lambdas run later, inside the test, when the page
// exists.
std::vector<IndoorCase> indoorCases() {
	std::vector<IndoorCase> cases;
	const int S = Interface::CTI_IndoorASHRAE160Simplified;
	const int I = Interface::CTI_IndoorASHRAE160Intermediate;
	// Neither stored nor driven: this case holds that a new interface has cooling switched on. The
	// next case depends on it, as its single click is meant to switch cooling off.
	cases.push_back({ "SimplifiedNewInterfaceCooling", S, nullptr, nullptr,
					  [](const Outdoor & o) { return ashraeSimplified(o, true); } });
	cases.push_back({ "SimplifiedCoolingSwitchedOff", S, nullptr, [](QWidget * p) { clickBox(p, "checkBoxUseCooling"); },
					  [](const Outdoor & o) { return ashraeSimplified(o, false); } });
	cases.push_back({ "IntermediateTwoBedrooms", I, nullptr,
					  [](QWidget * p) { p->findChild<QSpinBox *>("spinBoxBedrooms")->setValue(2); },
					  [](const Outdoor & o) { return ashraeIntermediate(o, with([](Intermediate & i) { i.bedrooms = 2; })); } });
	// The page must treat a stored 0 as one bedroom, so the expected climate is the one of the
	// plain defaults.
	cases.push_back({ "IntermediateNoBedroomStoredCountsAsOne", I,
					  [](Interface & f) { f.m_para[Interface::P_ASHRAE160Bedrooms].set("ASHRAE160Bedrooms", 0, "---"); }, nullptr,
					  [](const Outdoor & o) { return ashraeIntermediate(o, Intermediate()); } });
	cases.push_back({ "IntermediateFiveBedroomsJettedTubAirtight", I, nullptr,
					  [](QWidget * p) {
						  // The load is 1.4e-4 + 1.5e-5 = 1.55e-4 kg/s and the airtight air change
						  // 2.8e-5 per second, an excess of about 3011 Pa. That is above
						  // saturation at the indoor temperatures of this weather, so this case
						  // exercises the limit of 100 %.
						  p->findChild<QSpinBox *>("spinBoxBedrooms")->setValue(5);
						  clickBox(p, "checkBoxJettedTub");
						  choose(p, "comboBoxVentilationMode", Interface::AV_ASHRAE160VentDefaultAirtight);
					  },
					  [](const Outdoor & o) {
						  return ashraeIntermediate(o, with([](Intermediate & i) { i.bedrooms = 5; i.tub = true; i.ventilation = 1; }));
					  } });
	cases.push_back({ "IntermediateUserLoadUserVentilation", I, nullptr,
					  [](QWidget * p) {
						  // The choice has to come before the typing: the field for the load is
						  // disabled until a user load is chosen, and a disabled field takes no
						  // keys. The same holds for the ventilation mode and the air change.
						  choose(p, "comboBoxOccupancyType", Interface::AO_ASHRAE160UserDefinedMoisture);
						  typeInto(edit(p, "lineEditMoistureLoadUserDefined"), "500");
						  choose(p, "comboBoxVentilationMode", Interface::AV_ASHRAE160VentUserDefined);
						  typeInto(edit(p, "lineEditAirChangeUser"), "0.5");
						  typeInto(edit(p, "lineEditBuildingVolume"), "400");
						  // The charts follow some inputs after a delay; without the wait the test
						  // could read the climate of the previous values.
						  waitForDelayedUpdate(p);
					  },
					  [](const Outdoor & o) {
						  return ashraeIntermediate(o, with([](Intermediate & i) {
							  // Numbers easy to check by hand: 500 g/h and 0.5 per hour both
							  // become 1.3889e-4 per second, so they cancel and the excess is
							  // 136000 / 400 = 340 Pa.
							  i.userLoad = true; i.load = 500; i.ventilation = 2; i.airChange = 0.5; i.volume = 400; }));
					  } });
	cases.push_back({ "IntermediateAirConditioning", I, nullptr, [](QWidget * p) { clickBox(p, "checkBoxAirConditioning"); },
					  [](const Outdoor & o) { return ashraeIntermediate(o, with([](Intermediate & i) { i.airConditioning = true; })); } });
	cases.push_back({ "IntermediateDehumidificationAt50", I, nullptr,
					  [](QWidget * p) {
						  // Five bedrooms in an airtight building give an excess of 2720 Pa, far
						  // above half of saturation indoors, so the set point is at work. The
						  // test checks separately that the maximum is exactly 50 %.
						  p->findChild<QSpinBox *>("spinBoxBedrooms")->setValue(5);
						  choose(p, "comboBoxVentilationMode", Interface::AV_ASHRAE160VentDefaultAirtight);
						  clickBox(p, "checkBoxDehumidification");
					  },
					  [](const Outdoor & o) {
						  return ashraeIntermediate(o, with([](Intermediate & i) {
							  i.bedrooms = 5; i.ventilation = 1; i.dehumidify = true; i.setPoint = 50; }));
					  } });
	// WTA 6-2 (2014): the four classes with the standard's values, and user values
	const double WTA2014_RH[4][2] = { { 25, 55 }, { 30, 60 }, { 35, 65 }, { 40, 70 } };
	static const char * const WTA2014_NAMES[4] = { "Wta2014Class0", "Wta2014Class1", "Wta2014Class2", "Wta2014Class3" };
	// The index in the combo box is the class number. The limits are captured by value because the
	// lambdas outlive the loop; the temperatures 20 and 25 C are the same for the four classes.
	for (int cls = 0; cls < 4; ++cls) {
		const double rl = WTA2014_RH[cls][0], rh = WTA2014_RH[cls][1];
		cases.push_back({ WTA2014_NAMES[cls], Interface::CTI_IndoorWTA, nullptr,
						  [cls](QWidget * p) { p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(cls); },
						  [rl, rh](const Outdoor & o) { return wta2014(o, 20, 25, rl, rh); } });
	}
	cases.push_back({ "Wta2014UserValues", Interface::CTI_IndoorWTA, nullptr,
					  [](QWidget * p) {
						  // User data is selected first because the coefficient and value fields
						  // belong to that choice; the four typed numbers reappear in the same
						  // order in the expected climate.
						  p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(Interface::WTA_IndoorWTAUserData);
						  typeInto(edit(p, "lineEditWTATemperLow"), "18");
						  typeInto(edit(p, "lineEditWTATemperHigh"), "24");
						  typeInto(edit(p, "lineEditWTARHLow"), "32");
						  typeInto(edit(p, "lineEditWTARHHigh"), "58");
					  },
					  [](const Outdoor & o) { return wta2014(o, 18, 24, 32, 58); } });
	// WTA 6-2 (2025): the four load classes, summer cap on and off
	static const char * const WTA2025_NAMES[4][2] = { { "Wta2025Class0Cap", "Wta2025Class0NoCap" },
													  { "Wta2025Class1Cap", "Wta2025Class1NoCap" },
													  { "Wta2025Class2Cap", "Wta2025Class2NoCap" },
													  { "Wta2025Class3Cap", "Wta2025Class3NoCap" } };
	// As with the ASHRAE cooling, the cap is on for a new interface, so the page is clicked only
	// for the cases without it.
	for (int cls = 0; cls < 4; ++cls)
		for (bool cap : { true, false })
			cases.push_back({ WTA2025_NAMES[cls][cap ? 0 : 1], Interface::CTI_IndoorWTA2025, nullptr,
							  [cls, cap](QWidget * p) {
								  p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(cls);
								  if (!cap)
									  clickBox(p, "checkBoxIndoorCooling");
							  },
							  [cls, cap](const Outdoor & o) { return wta2025(o, cls, cap); } });
	return cases;
}

// Found by googletest through the argument's namespace; failure messages then show the case name
// and not the bytes of the struct.
void PrintTo(const IndoorCase & c, std::ostream * os) { *os << c.name; }

class IndoorStandard : public StandardClimateFixture, public ::testing::WithParamInterface<IndoorCase> {};

} // namespace


// Three stages with one expected climate: the charts after the inputs, the settings written and
// read back, and a second page filled from what was read.
TEST_P(IndoorStandard, PreviewEqualsTheStandardAndTheStoredInterfaceReadsBack) {
	const IndoorCase & c = GetParam();
	Interface iface;
	iface.m_name = "Room";
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(c.type);
	if (c.stored)
		c.stored(iface);
	VlrInterfaceEditWidgetIndoor page(nullptr);
	// Shown before it is filled, because the check of visibility and the simulated mouse and key
	// input need a visible page.
	page.show();
	page.populateUi(iface);
	IndoorCharts charts = indoorCharts(page, c.type);
	ASSERT_TRUE(charts.page->isVisible());
	if (c.drive)
		c.drive(charts.page);
	// Fetched a second time since the message in the first set dates from before the inputs. An
	// empty message is required first, as without a preview the series comparisons would say
	// little.
	charts = indoorCharts(page, c.type);
	ASSERT_EQ(charts.message, QString());
	// From the same file the project points to, so the page and the formulas start from identical
	// numbers.
	const Outdoor o = readOutdoor(m_wave);
	const Climate e = c.expected(o);
	expectSeries(seriesY(charts.T, 0), e.T, "indoor temperature");
	expectSeries(seriesY(charts.RH, 0), e.RH, "indoor relative humidity");
	std::vector<double> days;
	for (double t : o.t)
		days.push_back(t / 86400);
	expectSeries(seriesDays(charts.T, 0), days, "time");
	EXPECT_TRUE(showsMonthsOfAYear(charts.T)) << "the months of the year on the time axis";
	// The page without this chart is passed over. The indoor pressure is rebuilt from the expected
	// temperature and humidity, the outdoor one from the weather of the hour and not from a mean.
	if (charts.vapor) {
		std::vector<double> in, out;
		for (std::size_t i = 0; i < o.T.size(); ++i) {
			in.push_back(psatK(e.T[i] + 273.15) * e.RH[i] / 100);
			out.push_back(psatK(o.T[i] + 273.15) * o.phi[i] / 100);
		}
		expectSeries(seriesY(charts.vapor, 0), in, "indoor vapour pressure");
		expectSeries(seriesY(charts.vapor, 1), out, "outdoor vapour pressure");
	}
	// The comparison above allows small deviations; this one makes sure the set point itself is
	// reached and not exceeded.
	if (std::string(c.name) == "IntermediateDehumidificationAt50") {
		const std::vector<double> rh = seriesY(charts.RH, 0);
		EXPECT_DOUBLE_EQ(*std::max_element(rh.begin(), rh.end()), 50);
	}

	// the stored interface reads back as written and opens as it was stored
	Interface stored = iface;
	// Written into a copy, so iface keeps the input state.
	page.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeIndoor, c.type);
	// Goes through the written form of the interface, which catches a setting that the page stores
	// but the writer or reader loses.
	const Interface back = readBack(stored);
	expectSameSettings(back, stored);
	VlrInterfaceEditWidgetIndoor reopened(nullptr);
	reopened.populateUi(back);
	Interface again = back;
	reopened.storeInput(again);
	// Filling a page and storing it again must not change a setting. Compared with stored and not
	// with back, so a loss in reading or in the second page shows here.
	expectSameSettings(again, stored);
	// This second page was never shown; its preview has to be computed from filling alone.
	expectSeries(seriesY(indoorCharts(reopened, c.type).RH, 0), e.RH, "reopened indoor relative humidity");
}

INSTANTIATE_TEST_SUITE_P(Cases, IndoorStandard, ::testing::ValuesIn(indoorCases()),
						 [](const ::testing::TestParamInfo<IndoorCase> & i) { return std::string(i.param.name); });


// -- characteristic curves against the engine ------------------------------------------------

namespace {

// A page state for the curve test. drive may be null for the state of a new interface.
struct CurveCase {
	const char *					name;
	int								type;
	std::function<void(QWidget *)>	drive;
	bool							moistureLoad;	///< the humidity curve is the WTA 2025 moisture load
};

void PrintTo(const CurveCase & c, std::ostream * os) { *os << c.name; }

class CharacteristicCurves : public StandardClimateFixture, public ::testing::WithParamInterface<CurveCase> {};

} // namespace


// The curve is drawn from formulas of the page, the time charts come from the engine. Weather that
// stays at a breakpoint long enough makes both means equal to it, so the two can be compared there
// without interpolation.
TEST_P(CharacteristicCurves, EveryBreakpointIsTheEnginesIndoorValueOnAConstantClimate) {
	const CurveCase & c = GetParam();
	// Set before the page is filled, since SetUp has chosen the weather with the waves.
	useWeather(m_plateau);
	const Outdoor o = readOutdoor(m_plateau);
	Interface iface;
	iface.m_name = "Room";
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(c.type);
	VlrInterfaceEditWidgetIndoor page(nullptr);
	page.show();
	page.populateUi(iface);
	if (c.drive)
		c.drive(indoorCharts(page, c.type).page);
	const IndoorCharts charts = indoorCharts(page, c.type);
	ASSERT_EQ(charts.message, QString());
	const std::vector<double> T = seriesY(charts.T, 0);
	const std::vector<double> RH = seriesY(charts.RH, 0);
	const std::vector<double> tx = seriesX(charts.curveT, 0), ty = seriesY(charts.curveT, 0);
	// Four points: two ends and two bends. Their positions must be in PLATEAUS, which is why that
	// list holds values such as 18.3 and 21.1.
	ASSERT_EQ(tx.size(), 4u);
	for (std::size_t k = 0; k < tx.size(); ++k) {
		SCOPED_TRACE(tx[k]);
		// The x value of the curve selects the hour, the y value is compared with the engine's
		// temperature at that hour.
		EXPECT_NEAR(T[std::size_t(plateauHour(tx[k]))], ty[k], 1e-9 * std::max(1.0, std::fabs(ty[k])));
	}
	const std::vector<double> hx = seriesX(charts.curveRH, 0), hy = seriesY(charts.curveRH, 0);
	ASSERT_EQ(hx.size(), 4u);
	for (std::size_t k = 0; k < hx.size(); ++k) {
		SCOPED_TRACE(hx[k]);
		const std::size_t h = std::size_t(plateauHour(hx[k]));
		double value = RH[h];
		if (c.moistureLoad) {
			// back from the indoor humidity to the moisture load over the outdoor vapour density
			const double TiK = T[h] + 273.15;
			// Reverses the last step of wta2025: humidity to vapour density, less the outdoor
			// density, in g/m3. The outdoor value of the single hour may be used because
			// temperature and humidity are constant on the plateau, so it equals the daily mean.
			value = (RH[h] / 100 * psatK(TiK) / (RV * TiK) - vaporDensity(o.T[h], o.phi[h])) * 1000;
		}
		EXPECT_NEAR(value, hy[k], 1e-9 * std::max(1.0, std::fabs(hy[k])));
	}
}

INSTANTIATE_TEST_SUITE_P(Pages, CharacteristicCurves, ::testing::Values(
	CurveCase{ "Ashrae160Cooling", Interface::CTI_IndoorASHRAE160Simplified, nullptr, false },
	CurveCase{ "Ashrae160NoCooling", Interface::CTI_IndoorASHRAE160Simplified,
			   [](QWidget * p) { clickBox(p, "checkBoxUseCooling"); }, false },
	CurveCase{ "Wta2014Class0", Interface::CTI_IndoorWTA,
			   [](QWidget * p) { p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(0); }, false },
	CurveCase{ "Wta2014Class3", Interface::CTI_IndoorWTA,
			   [](QWidget * p) { p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(3); }, false },
	CurveCase{ "Wta2014User", Interface::CTI_IndoorWTA,
			   [](QWidget * p) {
				   // Index 4 follows the four classes 0 to 3 and makes the value fields editable.
				   // Just the warm ends are typed; the cold ends keep the values of the page, so
				   // the curve has to mix both.
				   p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(4);
				   typeInto(edit(p, "lineEditWTATemperHigh"), "23");
				   typeInto(edit(p, "lineEditWTARHHigh"), "75");
			   }, false },
	CurveCase{ "Wta2025Class1Cap", Interface::CTI_IndoorWTA2025,
			   [](QWidget * p) { p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(1); }, true },
	CurveCase{ "Wta2025Class3NoCap", Interface::CTI_IndoorWTA2025,
			   [](QWidget * p) {
				   p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(3);
				   clickBox(p, "checkBoxIndoorCooling");
			   }, true }),
	[](const ::testing::TestParamInfo<CurveCase> & i) { return std::string(i.param.name); });


// -- ASHRAE 160 pages: inputs, checks and defaults -------------------------------------------

TEST_F(StandardClimateFixture, AshraeSimplifiedCurvesFollowTheOptionAndChecksNameTheField) {
	Interface iface;
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Simplified;
	// Stored as off, against the state of a new interface, to see that the page takes over the
	// flag and not its default.
	iface.m_flag[Interface::F_UseIndoorCooling].set("UseIndoorCooling", false);
	VlrInterfaceEditWidgetIndoor indoor(nullptr);
	indoor.show();
	indoor.populateUi(iface);
	auto * page = indoor.findChild<VlrInterfaceEditWidgetIndoorASHRAE160Simplified *>(SIMPLIFIED_PAGE);
	EXPECT_FALSE(page->findChild<QCheckBox *>("checkBoxUseCooling")->isChecked());
	// The last value is the outdoor 30 C plus 2.8 K. With cooling on it becomes 23.9, and the axis
	// follows from 36 down to 26.
	EXPECT_EQ(seriesY(page->chartModel(0), 0), std::vector<double>({ 21.1, 21.1, 23.9, 32.8 }));
	EXPECT_EQ(page->chartModel(0)->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 36);
	// an invalid coefficient: the curves still follow the option, the time charts go
	typeInto(edit(page, "lineEditHeatConductionCoefficient"), "20000");
	// Toggled while the coefficient is out of range. The curves depend on the option only and must
	// change, while the climate over the year cannot be computed and its chart is hidden.
	clickBox(page, "checkBoxUseCooling");
	EXPECT_EQ(seriesY(page->chartModel(0), 0), std::vector<double>({ 21.1, 21.1, 23.9, 23.9 }));
	EXPECT_EQ(page->chartModel(0)->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 26);
	EXPECT_EQ(page->previewMessage(), "Invalid/missing input data. Cannot compute indoor climate.");
	EXPECT_FALSE(page->findChild<PLV::Chart *>("widgetChartIndoorTemperature")->isVisible());
	// checkInput opens a message box that blocks until it is answered, so it has to run inside the
	// watcher, which presses OK and hands back the text.
	MessageBoxSeen s = watchNextMessageBox([page]() { EXPECT_FALSE(page->checkInput()); }, QMessageBox::Ok, nullptr, 500);
	EXPECT_EQ(s.text, "A valid heat transfer coefficient is required.");
	// The first field is repaired before the second is spoilt, so the message can only be about
	// the vapour coefficient.
	typeInto(edit(page, "lineEditHeatConductionCoefficient"), "7");
	typeInto(edit(page, "lineEditVaporDiffusionCoefficient"), "-1");
	s = watchNextMessageBox([page]() { EXPECT_FALSE(page->checkInput()); }, QMessageBox::Ok, nullptr, 500);
	EXPECT_EQ(s.text, "A valid vapour diffusion coefficient is required.");
	typeInto(edit(page, "lineEditVaporDiffusionCoefficient"), "3e-8");
	EXPECT_TRUE(page->checkInput());
	EXPECT_EQ(page->previewMessage(), QString());
	// one point per hour in the vapour pressure chart, humidity inside the fixed axis
	EXPECT_EQ(seriesY(page->chartModel(4), 0).size(), 8760u);
	EXPECT_EQ(seriesY(page->chartModel(4), 1).size(), 8760u);
	EXPECT_EQ(page->chartModel(4)->seriesCount(), 2u);
	// An empty interface: the type and the side checked below must have been written by the page.
	Interface stored;
	indoor.storeInput(stored);
	EXPECT_EQ(stored.m_type, Interface::IT_EngineeringIndoor);
	EXPECT_EQ(stored.m_otherSideType, Interface::OS_SideIndoor);
	// True because the click above switched the stored false to on.
	EXPECT_TRUE(stored.m_flag[Interface::F_UseIndoorCooling].m_state);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].get_value("W/m2K"), 7);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_CustomIndoorVaporTransferCoefficient].get_value("s/m"), 3e-8);
}


TEST_F(StandardClimateFixture, AshraeIntermediateEnablingChecksAndStoredValues) {
	Interface iface;
	iface.m_type = Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Intermediate;
	VlrInterfaceEditWidgetIndoor indoor(nullptr);
	indoor.show();
	indoor.populateUi(iface);
	auto * page = indoor.findChild<VlrInterfaceEditWidgetIndoorASHRAE160Intermediate *>("widgetInterfaceASHRAE160Intermediate");
	// a new interface shows the data model's defaults
	EXPECT_EQ(edit(page, "lineEditMoistureLoadUserDefined")->value(), 288);
	EXPECT_EQ(edit(page, "lineEditMaxHumiditySetPoint")->value(), 50);
	EXPECT_EQ(edit(page, "lineEditBuildingVolume")->value(), 250);
	EXPECT_EQ(edit(page, "lineEditAirChangeUser")->value(), 0.2);
	EXPECT_FALSE(page->findChild<QCheckBox *>("checkBoxAirConditioning")->isChecked());
	EXPECT_FALSE(edit(page, "lineEditMoistureLoadUserDefined")->isEnabled());
	EXPECT_FALSE(edit(page, "lineEditAirChangeUser")->isEnabled());
	EXPECT_FALSE(edit(page, "lineEditMaxHumiditySetPoint")->isEnabled());
	// air conditioning disables the group; an invalid volume still counts
	clickBox(page, "checkBoxAirConditioning");
	EXPECT_FALSE(page->findChild<QGroupBox *>("groupBoxNoHVAC")->isEnabled());
	// The text is set directly and the view updated by hand, so the message does not depend on the
	// delayed editing signals.
	edit(page, "lineEditBuildingVolume")->setText("0");
	page->updateASHRAE160View();
	EXPECT_EQ(page->previewMessage(), "Invalid/missing input data. Cannot compute indoor climate.");
	MessageBoxSeen s = watchNextMessageBox([page]() { EXPECT_FALSE(page->checkInput()); }, QMessageBox::Ok, nullptr, 500);
	EXPECT_EQ(s.text, "A valid building volume is required.");
	// storing with an invalid input writes nothing
	Interface untouched = iface;
	// The target is a copy of the original. Comparing the whole XML shows a partial write too, for
	// instance of the fields stored before the invalid one was met.
	page->storeInput(untouched);
	EXPECT_EQ(xmlOf(untouched), xmlOf(iface));
	// The second click takes air conditioning back, so ventilation counts again.
	clickBox(page, "checkBoxAirConditioning");
	// user ventilation: the air change counts and is reported before the volume
	choose(page, "comboBoxVentilationMode", Interface::AV_ASHRAE160VentUserDefined);
	EXPECT_TRUE(edit(page, "lineEditAirChangeUser")->isEnabled());
	// The volume is still 0, so two fields are invalid at once and the message shows which is
	// checked first. With standard ventilation the air change no longer counts, and the volume is
	// reported instead.
	edit(page, "lineEditAirChangeUser")->setText("x");
	s = watchNextMessageBox([page]() { EXPECT_FALSE(page->checkInput()); }, QMessageBox::Ok, nullptr, 500);
	EXPECT_EQ(s.text, "A valid air change rate is required.");
	choose(page, "comboBoxVentilationMode", Interface::AV_ASHRAE160VentDefaultStandard);
	s = watchNextMessageBox([page]() { EXPECT_FALSE(page->checkInput()); }, QMessageBox::Ok, nullptr, 500);
	EXPECT_EQ(s.text, "A valid building volume is required.");
	typeInto(edit(page, "lineEditBuildingVolume"), "300");
	EXPECT_TRUE(page->checkInput());

	// stored values open as they were: bedrooms 0 -> 1, 25 -> 20, 2.7 -> 2; user choices enable their fields
	struct Beds { double stored; int shown; };
	// The same page is filled three times, so each value must replace the one before. The fraction
	// of 2.7 is cut off and not rounded, and 25 is held at the upper end of the spin box.
	for (const Beds & b : { Beds{ 0, 1 }, Beds{ 25, 20 }, Beds{ 2.7, 2 } }) {
		Interface f = iface;
		f.m_para[Interface::P_ASHRAE160Bedrooms].set("ASHRAE160Bedrooms", b.stored, "---");
		indoor.populateUi(f);
		EXPECT_EQ(page->findChild<QSpinBox *>("spinBoxBedrooms")->value(), b.shown) << b.stored;
	}
	Interface user = iface;
	user.m_ashrae160Occupancy = Interface::AO_ASHRAE160UserDefinedMoisture;
	user.m_ashrae160Ventilation = Interface::AV_ASHRAE160VentUserDefined;
	user.m_para[Interface::P_ASHRAE160AirChangeRate].set("ASHRAE160AirChangeRate", 0.6, "1/h");
	indoor.populateUi(user);
	EXPECT_TRUE(edit(page, "lineEditMoistureLoadUserDefined")->isEnabled());
	// With a user load the number of bedrooms has no influence, so its field is closed.
	EXPECT_FALSE(page->findChild<QSpinBox *>("spinBoxBedrooms")->isEnabled());
	EXPECT_TRUE(edit(page, "lineEditAirChangeUser")->isEnabled());
	EXPECT_EQ(edit(page, "lineEditAirChangeUser")->value(), 0.6);
	// a user air change of 0: the model cannot complete the climate
	typeInto(edit(page, "lineEditAirChangeUser"), "0");
	// The message belongs to the delayed recalculation; read at once, it could still be the one
	// for 0.6.
	waitForDelayedUpdate(page);
	// Zero is accepted as an input, but the moisture excess divides by the air change, so the
	// failure comes from the model and has its own text.
	EXPECT_EQ(page->previewMessage(), "Completing climate data has failed!");
	// every value is written, in the page's units
	Interface stored;
	// Storing depends on the input checks and not on the preview, so it works although the climate
	// could not be computed.
	indoor.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeIndoor, Interface::CTI_IndoorASHRAE160Intermediate);
	EXPECT_EQ(stored.m_ashrae160Occupancy, Interface::AO_ASHRAE160UserDefinedMoisture);
	// The field shows 288 g/h and the data holds 8e-5 kg/s; in the same way the 50 % of the set
	// point is stored as 0.5.
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_ASHRAE160MoistureGenerationRate].get_value("kg/s"), 8e-5);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_ASHRAE160HumiditySetpoint].get_value("---"), 0.5);
	EXPECT_EQ(stored.m_flag[Interface::F_ASHRAE160Dehumidify].m_name, "ASHRAE160Dehumidify");
	// An empty name means that the parameter was not written. The air change is the quantity the
	// page stores for user ventilation.
	EXPECT_TRUE(stored.m_para[Interface::P_ASHRAE160VentilationRate].m_name.empty());
}


TEST_F(StandardClimateFixture, StoredValuesThatDoNotConvertAreLoggedAndShownAsDefaults) {
	Interface iface;
	iface.m_type = Interface::IT_GroundContact;
	iface.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	// A depth in kelvin has no conversion to metres. The phase shift beside it is readable, and
	// the test expects it to survive: one bad value may not reset the others.
	iface.m_para[Interface::P_GroundDepth].set("GroundDepth", 3, "K");
	iface.m_para[Interface::P_GroundPhaseShiftSurface].set("GroundPhaseShiftSurface", 5000, "h");
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.populateUi(iface);
	QWidget * page = ground.findChild<QWidget *>("widgetGroundWTA2025");
	EXPECT_EQ(edit(page, "lineEditDepth")->value(), 1.0);
	EXPECT_EQ(edit(page, "lineEditTMax")->value(), 5000);
	// Visibility is asked relative to the page, because the ground widget is not shown in this
	// test and isVisible would be false in either case.
	EXPECT_TRUE(page->findChild<QLabel *>("labelInvalidData")->isVisibleTo(page));
	EXPECT_TRUE(logged("Invalid data in Interface definition."));
	// the critical page the same way
	m_errors.clear();
	iface.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_Critical;
	// The metre is no unit of a heat transfer coefficient, so the page falls back to 109 although
	// the number 50 is there.
	iface.m_para[Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 50, "m");
	ground.populateUi(iface);
	page = ground.findChild<QWidget *>("widgetGroundDIN4108Critical");
	EXPECT_EQ(edit(page, "lineEditAlpha")->value(), 109);
	EXPECT_TRUE(page->findChild<QLabel *>("labelInvalidData")->isVisibleTo(page));
	EXPECT_TRUE(logged("Invalid data in Interface definition."));
	// a readable interface hides the note again
	iface.m_para[Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 50, "W/m2K");
	// The same page object is filled again, so a note left over from the previous interface would
	// be found.
	ground.populateUi(iface);
	EXPECT_FALSE(page->findChild<QLabel *>("labelInvalidData")->isVisibleTo(page));
	EXPECT_EQ(edit(page, "lineEditAlpha")->value(), 50);
}


TEST_F(StandardClimateFixture, WtaClassCoefficientsAreTheEnginesAndOnlyUserValuesAreEditable) {
	for (int type : { int(Interface::CTI_IndoorWTA), int(Interface::CTI_IndoorWTA2025) }) {
		Interface iface;
		iface.m_type = Interface::IT_EngineeringIndoor;
		iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(type);
		// coefficients stored by an older file: the engine ignores them for a class
		iface.m_para[Interface::P_CustomIndoorHeatTransferCoefficient].set("CustomIndoorHeatTransferCoefficient", 3, "W/m2K");
		iface.m_para[Interface::P_CustomIndoorVaporTransferCoefficient].set("CustomIndoorVaporTransferCoefficient", 1e-7, "s/m");
		VlrInterfaceEditWidgetIndoor indoor(nullptr);
		indoor.populateUi(iface);
		QWidget * page = indoorCharts(indoor, type).page;
		QComboBox * classes = page->findChild<QComboBox *>("comboBoxWTAModelType");
		// The classes are taken from the combo box itself, so the number of classes may differ
		// between the two pages.
		for (int cls = 0; cls < classes->count(); ++cls) {
			SCOPED_TRACE(testing::Message() << type << "/" << cls);
			classes->setCurrentIndex(cls);
			// The engine's record is made from a copy with the class under test and is the
			// reference for both fields. Comparing with it and not with fixed numbers keeps the
			// page tied to what is simulated.
			Interface scratch = iface;
			scratch.m_indoorWTAType = Interface::indoorWTAType_t(cls);
			const std::unique_ptr<VALLORN::InterfaceDataBase> record = scratch.createInterfaceData();
			double heat = 0, vapor = 0;
			// The two climate types give unrelated record classes, so the cast finds out which one
			// is present; a null record fits neither and fails the test.
			if (const auto * r = dynamic_cast<const VALLORN::InterfaceDataIndoorWTA2014 *>(record.get())) {
				heat = r->m_heatTransferCoefficient;
				vapor = r->m_vaporTransferCoefficient;
			}
			else if (const auto * r25 = dynamic_cast<const VALLORN::InterfaceDataIndoorWTA2025 *>(record.get())) {
				heat = r25->m_heatTransferCoefficient;
				vapor = r25->m_vaporTransferCoefficient;
			}
			else
				FAIL() << "no record";
			Wendle::ValidatingLineEdit * h = edit(page, "lineEditIndoorHeatConductionCoefficientWTA");
			Wendle::ValidatingLineEdit * v = edit(page, "lineEditIndoorVaporDiffusionCoefficientWTA");
			EXPECT_EQ(h->value(), heat);
			EXPECT_EQ(v->value(), vapor);
			// Only the 2014 page has a user choice. In it the stored 3 W/m2K counts, while the
			// classes use 8 and leave the stored value aside.
			const bool user = type == Interface::CTI_IndoorWTA && cls == Interface::WTA_IndoorWTAUserData;
			EXPECT_EQ(h->isReadOnly(), !user);
			EXPECT_EQ(v->isReadOnly(), !user);
			if (user) {
				// the engine reads them: the user's values, within their ranges
				EXPECT_EQ(heat, 3);
				EXPECT_EQ(h->minimum(), 0);
				EXPECT_EQ(h->maximum(), 10000);
				EXPECT_EQ(v->maximum(), 100);
			}
			else
				EXPECT_EQ(heat, 8);
		}
	}
}


// -- ground climates ------------------------------------------------------------------------

TEST_F(StandardClimateFixture, DinCriticalGroundShowsTheEnginesWaveAndItsMaximum) {
	Interface iface;
	iface.m_name = "Floor";
	iface.m_type = Interface::IT_GroundContact;
	iface.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_Critical;
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.show();
	ground.populateUi(iface);
	auto * page = ground.findChild<VlrInterfaceEditWidgetGroundDIN4108Critical *>("widgetGroundDIN4108Critical");
	ASSERT_TRUE(page->isVisible());
	// DIN 4108-3 D.2.4: 9 C +- 8 K over 365 days, minimum on day 32
	const double fields[6] = { 1, 17, 9, 8, 32, 365 };
	const char * const names[6] = { "lineEditTMin", "lineEditTMax", "lineEditTMean", "lineEditAmplitude", "lineEditDayMin",
									"lineEditPeriod" };
	// The fields follow from each other: 9 - 8 = 1 and 9 + 8 = 17. They are fixed by the standard,
	// so the page shows them read-only.
	for (int i = 0; i < 6; ++i) {
		EXPECT_NEAR(edit(page, names[i])->value(), fields[i], 1e-9) << names[i];
		EXPECT_TRUE(edit(page, names[i])->isReadOnly()) << names[i];
	}
	std::vector<double> days, values;
	// 366 points, both ends of the year included.
	for (int d = 0; d <= 365; ++d) {
		days.push_back(d);
		// The shift of a quarter period turns the sine so that day 32 gives sin(-pi/2) = -1, that
		// is 1 C. The maximum lies half a period later, at 214.5.
		values.push_back(9 + 8 * std::sin(2 * PI * (d - 32.0 - 365.0 / 4) / 365));
	}
	expectSeries(seriesDays(page->chartModel(), 0), days, "days");
	EXPECT_TRUE(showsMonthsOfAYear(page->chartModel()));
	EXPECT_EQ(page->chartModel()->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText).toString(),
			  "Month");
	expectSeries(seriesY(page->chartModel(), 0), values, "ground temperature");
	// Days 214 and 215 are equally far from the true maximum at 214.5 and the label names the
	// first. The value there, 16.9997, is shown as 17.00.
	EXPECT_EQ(page->findChild<QLabel *>("labelGroundMaximumInfo")->text(), "Maximum ground temperature: 17.00 °C at day 214");
	// a new interface: the ground type 2 defaults; the capillary pressure follows the humidity
	EXPECT_EQ(edit(page, "lineEditAlpha")->value(), 109);
	EXPECT_EQ(edit(page, "lineEditBeta")->value(), 0.01);
	EXPECT_EQ(edit(page, "lineEditGroundRH")->text(), "99.97");
	// Belongs to 99.97 % at 282.15 K, the mean of 9 C. The WTA page works at 283.15 K and shows
	// -39241 for the same humidity.
	EXPECT_EQ(edit(page, "lineEditGroundCapillaryPressure")->text(), "-39103");
	EXPECT_TRUE(edit(page, "lineEditGroundCapillaryPressure")->isReadOnly());
	typeInto(edit(page, "lineEditGroundRH"), "95");
	EXPECT_NEAR(edit(page, "lineEditGroundCapillaryPressure")->value(), VALLORN::pC_RH(0.95, 282.15), 1e-6);
	// Liquid transport reverses the roles: before it the pressure is derived from the humidity,
	// after it the pressure can be typed and the humidity follows.
	clickBox(page, "checkBoxGroundLiquidTransport");
	EXPECT_FALSE(edit(page, "lineEditGroundCapillaryPressure")->isReadOnly());
	typeInto(edit(page, "lineEditGroundCapillaryPressure"), "-100000");
	EXPECT_NEAR(edit(page, "lineEditGroundRH")->value(), 100 * VALLORN::RH_pC(-100000, 282.15), 1e-9);
	// the Kelvin law gives 99.9233 %: shown with the digits a user reads, kept exact behind them
	EXPECT_EQ(edit(page, "lineEditGroundRH")->text(), "99.92");
	typeInto(edit(page, "lineEditAlpha"), "50");
	// a stored humidity goes, the capillary pressure is written
	iface.m_para[Interface::P_GroundRelativeHumidity].set("GroundRelativeHumidity", 90, "%");
	Interface stored = iface;
	// The copy still carries the humidity of 90 % set above. The page has to remove it, because
	// two stored values for the same state could contradict each other.
	ground.storeInput(stored);
	EXPECT_TRUE(stored.m_para[Interface::P_GroundRelativeHumidity].m_name.empty());
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_GroundCapillaryPressure].get_value("Pa"), -100000);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_OutdoorHeatTransferCoefficient].get_value("W/m2K"), 50);
	EXPECT_TRUE(stored.m_flag[Interface::F_UseGroundLiquidTransport].m_state);
	EXPECT_EQ(stored.m_type, Interface::IT_GroundContact);
	EXPECT_EQ(stored.m_otherSideType, Interface::OS_SideGround);
	const Interface back = readBack(stored);
	expectSameSettings(back, stored);
	VlrInterfaceEditWidgetGround reopened(nullptr);
	reopened.populateUi(back);
	// A second round of filling and storing after the file, which would reveal a capillary
	// pressure changed by the conversion to humidity and back.
	Interface again = back;
	reopened.storeInput(again);
	expectSameSettings(again, stored);
	// the engine reads what the page shows
	const std::unique_ptr<VALLORN::InterfaceDataBase> record = back.createInterfaceData();
	// Checks the last link: the simulation gets a humidity as a fraction, derived from the stored
	// capillary pressure at 9 C.
	const auto * g = dynamic_cast<const VALLORN::InterfaceDataGround *>(record.get());
	ASSERT_NE(g, nullptr);
	EXPECT_DOUBLE_EQ(g->m_heatTransferCoefficient, 50);
	EXPECT_NEAR(g->m_relativeHumidity, VALLORN::RH_pC(-100000, 282.15), 1e-12);
}


namespace {

// The parameter is the depth in metres.
class WtaGroundDepth : public StandardClimateFixture, public ::testing::WithParamInterface<double> {};

} // namespace


TEST_P(WtaGroundDepth, PreviewEqualsTheDampedWaveOfTheLocationClimate) {
	const double depth = GetParam();
	Interface iface;
	iface.m_name = "Floor";
	iface.m_type = Interface::IT_GroundContact;
	iface.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.show();
	ground.populateUi(iface);
	auto * page = ground.findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
	ASSERT_TRUE(page->isVisible());
	// a new interface: the soil constants of the data model
	EXPECT_EQ(edit(page, "lineEditDepth")->value(), 1.0);
	EXPECT_EQ(edit(page, "lineEditDiffusivity")->value(), 0.0048);
	EXPECT_EQ(edit(page, "lineEditTMax")->value(), 4704);
	EXPECT_EQ(edit(page, "lineEditGroundRH")->text(), "99.97");
	// Typed for 1 m as well, although the field already holds it, so the three depths take the
	// same path.
	typeInto(edit(page, "lineEditDepth"), QString::number(depth));
	ASSERT_EQ(page->previewMessage(), QString());
	const Outdoor o = readOutdoor(m_wave);
	// Diffusivity and phase are the field values checked above. At depth 0 the ground has the full
	// monthly amplitude without delay, at 1 and 3 m it is damped and later.
	const std::vector<double> expected = wtaGround(o, depth, 0.0048, 4704);
	// Series 0 is the weather as read and series 1 the ground; previewOf relies on this order when
	// it picks the ground temperature.
	expectSeries(seriesY(page->chartModel(), 0), o.T, "ambient air");
	expectSeries(seriesY(page->chartModel(), 1), expected, "ground");
	std::vector<double> days;
	for (double t : o.t)
		days.push_back(t / 86400);
	expectSeries(seriesDays(page->chartModel(), 1), days, "ground time");
	// max_element returns the first maximum, so equal values later in the year do not change the
	// day in the label.
	const std::size_t iMax = std::size_t(std::max_element(expected.begin(), expected.end()) - expected.begin());
	EXPECT_EQ(page->findChild<QLabel *>("labelGroundMaximumInfo")->text(),
			  QString("Maximum ground temperature: %1 °C at day %2").arg(expected[iMax], 0, 'f', 2).arg(days[iMax], 0, 'f', 2));
	EXPECT_EQ(page->chartModel()->seriesCount(), 2u);
	// toggling liquid transport changes the controls only
	clickBox(page, "checkBoxGroundLiquidTransport");
	EXPECT_FALSE(edit(page, "lineEditGroundCapillaryPressure")->isReadOnly());
	Interface stored = iface;
	ground.storeInput(stored);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_GroundDepth].get_value("m"), depth);
	EXPECT_TRUE(stored.m_para[Interface::P_GroundRelativeHumidity].m_name.empty());
	// Half a pascal of tolerance, since the number here is the rounded one that the field displays
	// while the exact value is stored.
	EXPECT_NEAR(stored.m_para[Interface::P_GroundCapillaryPressure].get_value("Pa"), -39241, 0.5);
	const Interface back = readBack(stored);
	expectSameSettings(back, stored);
	VlrInterfaceEditWidgetGround reopened(nullptr);
	reopened.populateUi(back);
	Interface again = back;
	reopened.storeInput(again);
	expectSameSettings(again, stored);
}

// The name uses the whole metres of the depth, so 1.0 and 1.5 would collide. A further depth needs
// a different whole number or another name.
INSTANTIATE_TEST_SUITE_P(Depths, WtaGroundDepth, ::testing::Values(0.0, 1.0, 3.0),
						 [](const ::testing::TestParamInfo<double> & i) { return "Depth" + std::to_string(int(i.param)) + "m"; });


TEST_F(StandardClimateFixture, WtaGroundKeepsHumidityAndCapillaryPressureConsistent) {
	Interface iface;
	iface.m_type = Interface::IT_GroundContact;
	iface.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.show();
	ground.populateUi(iface);
	auto * page = ground.findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
	ASSERT_NE(page, nullptr);
	EXPECT_EQ(edit(page, "lineEditGroundCapillaryPressure")->text(), "-39241");
	EXPECT_TRUE(edit(page, "lineEditGroundCapillaryPressure")->isReadOnly());
	EXPECT_FALSE(page->findChild<QLabel *>("labelGroundCapillaryPressure")->isEnabled());
	typeInto(edit(page, "lineEditGroundRH"), "95");
	// Converted at 283.15 K, the 10 C reference of this page, and not at the 9 C of the DIN page.
	EXPECT_NEAR(edit(page, "lineEditGroundCapillaryPressure")->value(), VALLORN::pC_RH(0.95, 283.15), 1e-6);
	clickBox(page, "checkBoxGroundLiquidTransport");
	EXPECT_FALSE(edit(page, "lineEditGroundCapillaryPressure")->isReadOnly());
	EXPECT_TRUE(page->findChild<QLabel *>("labelGroundCapillaryPressure")->isEnabled());
	typeInto(edit(page, "lineEditGroundCapillaryPressure"), "-100000");
	// the Kelvin law at 10 °C gives 99.9236 %: shown to the digits a user reads, exact behind them
	EXPECT_EQ(edit(page, "lineEditGroundRH")->text(), "99.92");
	// The field keeps the unrounded humidity behind its text. Were the shown 99.92 taken as the
	// value, the capillary pressure computed from it would differ clearly from the -100000 that
	// was typed.
	EXPECT_NEAR(edit(page, "lineEditGroundRH")->value(), 100 * VALLORN::RH_pC(-100000, 283.15), 1e-9);
	Interface stored = iface;
	ground.storeInput(stored);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_GroundCapillaryPressure].get_value("Pa"), -100000);
	EXPECT_TRUE(stored.m_flag[Interface::F_UseGroundLiquidTransport].m_state);
	// a stored switch comes back with its controls
	VlrInterfaceEditWidgetGround reopened(nullptr);
	// Filled directly from the stored interface without a file in between, so this concerns the
	// page alone.
	reopened.populateUi(stored);
	auto * again = reopened.findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
	EXPECT_TRUE(again->findChild<QCheckBox *>("checkBoxGroundLiquidTransport")->isChecked());
	EXPECT_FALSE(edit(again, "lineEditGroundCapillaryPressure")->isReadOnly());
	EXPECT_EQ(edit(again, "lineEditGroundCapillaryPressure")->text(), "-100000");
}


TEST_F(StandardClimateFixture, GroundPageSwitchesRefillTheSubPagesFromTheInterface) {
	Interface iface;
	iface.m_type = Interface::IT_GroundContact;
	iface.m_para[Interface::P_OutdoorHeatTransferCoefficient].set("OutdoorHeatTransferCoefficient", 40, "W/m2K");
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.populateUi(iface);
	QComboBox * presets = ground.findChild<QComboBox *>("comboBoxGroundPresets");
	// An interface without a ground climate choice opens with this preset, whose page has constant
	// values.
	EXPECT_EQ(presets->currentData().toInt(), int(Interface::CTG_GroundDIN4108_B2_G1M));
	EXPECT_EQ(ground.findChild<QStackedWidget *>("stackedWidgetGround")->currentWidget()->objectName(), "widgetGroundConst");
	choose(&ground, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_3_Critical);
	QWidget * critical = ground.findChild<QWidget *>("widgetGroundDIN4108Critical");
	EXPECT_EQ(edit(critical, "lineEditAlpha")->value(), 40);
	// Changes the field but not the interface, since storeInput is not called. The detour over the
	// other preset therefore loses the 60 and brings back the 40 that was passed in.
	typeInto(edit(critical, "lineEditAlpha"), "60");
	choose(&ground, "comboBoxGroundPresets", Interface::CTG_GroundWTA_6_2_2025);
	choose(&ground, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_3_Critical);
	// refilled from the interface as it was passed in
	EXPECT_EQ(edit(critical, "lineEditAlpha")->value(), 40);
	EXPECT_EQ(ground.findChild<QLabel *>("labelGroundDescription")->text(),
			  "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4.");
}


// -- every page through the dialog: fill, store, write, read, open again -----------------------

namespace {

// One page of the dialog. With a null presetCombo the preset is not used, and with a null fill the
// page is stored with the values it opens with.
struct RoundTripCase {
	const char *					name;
	int								type;
	const char *					presetCombo;
	int								preset;
	std::function<void(QDialog *)>	fill;
};

void PrintTo(const RoundTripCase & c, std::ostream * os) { *os << c.name; }

class PageRoundTrip : public StandardClimateFixture, public ::testing::WithParamInterface<RoundTripCase> {};

} // namespace


TEST_P(PageRoundTrip, StoredInterfaceReadsBackAndOpensAsStored) {
	const RoundTripCase & c = GetParam();
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface;
	iface.m_name = "Surface";
	// The callback works in the open dialog, which is then accepted. The type has to be selected
	// before the preset, since the preset list belongs to the page of that type.
	ASSERT_TRUE(runEditor(dlg, iface, -1, [&c](QDialog * d) {
		selectData(combo(d, "comboBoxType"), c.type);
		if (c.presetCombo)
			selectData(combo(d, c.presetCombo), c.preset);
		if (c.fill)
			c.fill(d);
	}, true));
	EXPECT_EQ(iface.m_type, c.type);
	const Interface back = readBack(iface);
	expectSameSettings(back, iface);
	// Compared on its own because expectSameSettings does not cover this member; the case with the
	// external interface changes it.
	EXPECT_EQ(back.m_fmuInterfaceType, iface.m_fmuInterfaceType);
	// opened and accepted unchanged, the read interface stays as it is
	Interface again = back;
	// The same dialog object is used again, without any input, so values left over from the first
	// opening would be stored and found.
	ASSERT_TRUE(runEditor(dlg, again, -1, nullptr, true));
	expectSameSettings(again, back);
	EXPECT_EQ(again.m_fmuInterfaceType, back.m_fmuInterfaceType);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageRoundTrip, ::testing::Values(
	RoundTripCase{ "IndoorDin2014", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets", Interface::CTI_IndoorDIN4108_2014, nullptr },
	RoundTripCase{ "IndoorUser", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets", Interface::CTI_IndoorUserData,
				   [](QDialog * d) { typeInto(edit(d->findChild<QWidget *>("widgetConstConditions"), "lineEditTemperature"), "23"); } },
	RoundTripCase{ "IndoorWta2014User", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets", Interface::CTI_IndoorWTA,
				   [](QDialog * d) {
					   QWidget * p = d->findChild<QWidget *>("widgetInterfaceWTA2014");
					   p->findChild<QComboBox *>("comboBoxWTAModelType")->setCurrentIndex(Interface::WTA_IndoorWTAUserData);
					   typeInto(edit(p, "lineEditWTARHHigh"), "62");
				   } },
	RoundTripCase{ "IndoorWta2025", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets", Interface::CTI_IndoorWTA2025,
				   [](QDialog * d) { clickBox(d->findChild<QWidget *>("widgetInterfaceWTA2025"), "checkBoxIndoorCooling"); } },
	RoundTripCase{ "IndoorAshraeSimplified", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets",
				   Interface::CTI_IndoorASHRAE160Simplified,
				   [](QDialog * d) { typeInto(edit(d->findChild<QWidget *>(SIMPLIFIED_PAGE), "lineEditHeatConductionCoefficient"), "6"); } },
	RoundTripCase{ "IndoorAshraeIntermediate", Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets",
				   Interface::CTI_IndoorASHRAE160Intermediate,
				   [](QDialog * d) {
					   QWidget * p = d->findChild<QWidget *>("widgetInterfaceASHRAE160Intermediate");
					   p->findChild<QSpinBox *>("spinBoxBedrooms")->setValue(3);
					   clickBox(p, "checkBoxDehumidification");
				   } },
	RoundTripCase{ "OutdoorDin", Interface::IT_EngineeringOutdoor, "comboBoxOutdoorPresets", Interface::CTO_OutdoorDIN4108, nullptr },
	RoundTripCase{ "OutdoorLocation", Interface::IT_EngineeringOutdoor, "comboBoxOutdoorPresets", Interface::CTO_OutdoorUserData,
				   [](QDialog * d) { clickBox(d->findChild<QWidget *>("widgetOutdoorUserData"), "checkBoxOutdoorShortWaveRadiation"); } },
	RoundTripCase{ "OutdoorAshrae160", Interface::IT_EngineeringOutdoor, "comboBoxOutdoorPresets", Interface::CTO_OutdoorASHRAE160, nullptr },
	RoundTripCase{ "GroundB2", Interface::IT_GroundContact, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_B2_G1M, nullptr },
	RoundTripCase{ "GroundL1M", Interface::IT_GroundContact, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_3_L1M, nullptr },
	RoundTripCase{ "GroundCritical", Interface::IT_GroundContact, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_3_Critical,
				   [](QDialog * d) { typeInto(edit(d->findChild<QWidget *>("widgetGroundDIN4108Critical"), "lineEditBeta"), "0.02"); } },
	RoundTripCase{ "GroundWta2025", Interface::IT_GroundContact, "comboBoxGroundPresets", Interface::CTG_GroundWTA_6_2_2025,
				   [](QDialog * d) { typeInto(edit(d->findChild<QWidget *>("widgetGroundWTA2025"), "lineEditDepth"), "2"); } },
	RoundTripCase{ "ExternalHygrothermal", Interface::IT_External, nullptr, 0,
				   [](QDialog * d) { d->findChild<QRadioButton *>("radioButtonFMIHygrothermal")->setChecked(true); } }),
	[](const ::testing::TestParamInfo<RoundTripCase> & i) { return std::string(i.param.name); });


// -- preview failures ------------------------------------------------------------------------

TEST_F(StandardClimateFixture, PreviewFailuresShowTheirReasonAndAreLogged) {
	// Exists but cannot be parsed, unlike missing.epw, which is not written at all. The pages tell
	// the two apart: just the unreadable file is logged as an error.
	VlrProjectTest::writeFile(m_projectDir + "/broken.epw", "LOCATION,nowhere\nnot a weather file\n");
	struct Case { const char * name; QString file; const char * indoor; const char * ground; bool logs; };
	const Case cases[] = {
		{ "no file", m_projectDir + "/missing.epw",
		  "Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!",
		  "Ground climate preview requires a valid location weather file.", false },
		{ "unreadable", m_projectDir + "/broken.epw", "Error reading climate data file.",
		  "Could not read location climate data for preview.", true } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		useWeather(c.file);
		// Emptied per case and again before the ground page, so a logged error is known to come
		// from the pages filled since.
		m_errors.clear();
		for (int type : { int(Interface::CTI_IndoorASHRAE160Simplified), int(Interface::CTI_IndoorASHRAE160Intermediate),
						  int(Interface::CTI_IndoorWTA), int(Interface::CTI_IndoorWTA2025) }) {
			Interface iface;
			iface.m_type = Interface::IT_EngineeringIndoor;
			iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(type);
			VlrInterfaceEditWidgetIndoor indoor(nullptr);
			indoor.populateUi(iface);
			// The preview is computed on filling, so the reason is available without showing the
			// page.
			EXPECT_EQ(indoorCharts(indoor, type).message, c.indoor) << type;
			// never blocks storing
			EXPECT_TRUE(indoor.checkInput());
		}
		// Checked once after the four indoor types, so it shows that at least one of them logged,
		// or that none did.
		EXPECT_EQ(logged("Error reading climate data file."), c.logs);
		m_errors.clear();
		Interface g;
		g.m_type = Interface::IT_GroundContact;
		g.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
		VlrInterfaceEditWidgetGround ground(nullptr);
		ground.populateUi(g);
		auto * page = ground.findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
		EXPECT_EQ(page->previewMessage(), c.ground);
		EXPECT_EQ(logged("Error reading climate data file."), c.logs);
		EXPECT_TRUE(ground.checkInput());
	}
	// a weather file without temperatures, and an invalid depth that stops before reading
	useWeather(m_wave);
	Interface g;
	g.m_type = Interface::IT_GroundContact;
	g.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	// 101 m is beyond what the page accepts. The weather file is readable here, so the message
	// must be about the input.
	g.m_para[Interface::P_GroundDepth].set("GroundDepth", 101, "m");
	VlrInterfaceEditWidgetGround ground(nullptr);
	ground.populateUi(g);
	auto * page = ground.findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
	EXPECT_EQ(page->previewMessage(), "Invalid/missing input data. Cannot compute ground temperature.");
}


// -- conversion of these climates into detailed interfaces -----------------------------------

namespace {

// A climate that the conversion writes to files; climate is read as an indoor or ground type
// depending on type.
struct ConversionCase {
	const char *	name;
	int				type;		///< interface type
	int				climate;	///< indoor or ground climate type
};

void PrintTo(const ConversionCase & c, std::ostream * os) { *os << c.name; }

class StandardConversion : public StandardClimateFixture, public ::testing::WithParamInterface<ConversionCase> {};

/*! The preview's temperature (C) and humidity (%) series of the sub-page the dialog shows. */
Climate previewOf(QDialog * d, const ConversionCase & c) {
	Climate p;
	// The ground page has no humidity chart, so RH stays empty and the test takes this as a sign
	// to leave the humidity file uncompared.
	if (c.type == Interface::IT_GroundContact) {
		auto * page = d->findChild<VlrInterfaceEditWidgetGroundWTA2025 *>("widgetGroundWTA2025");
		p.T = seriesY(page->chartModel(), 1);
		return p;
	}
	VlrInterfaceEditWidgetIndoor * indoor = d->findChild<VlrInterfaceEditWidgetIndoor *>();
	const IndoorCharts charts = indoorCharts(*indoor, c.climate);
	p.T = seriesY(charts.T, 0);
	p.RH = seriesY(charts.RH, 0);
	return p;
}

/*! The values of a climate data file in the given unit. */
std::vector<double> ccdValues(const std::string & file, const char * unit) {
	std::vector<double> t, v;
	std::string comment, quantity, errorLine;
	KOR::Unit u("-");
	// The reader returns 0 on success and fills in the unit of the file, which the next step needs
	// to convert the values.
	EXPECT_EQ(ZELM::ClimateDataLoader::readCCDFile(KOR::Path(file), t, v, comment, quantity, u, errorLine), 0) << file;
	for (double & x : v)
		x = KOR::Parameter("v", x, u.name()).get_value(unit);
	return v;
}

} // namespace


TEST_P(StandardConversion, WrittenFilesEqualThePreviewToPrintPrecision) {
	const ConversionCase & c = GetParam();
	Interface iface = interfaces()[1];
	iface.m_type = Interface::type_t(c.type);
	if (c.type == Interface::IT_GroundContact)
		iface.m_climateTypeGround = Interface::climateTypeGround_t(c.climate);
	else
		iface.m_climateTypeIndoor = Interface::climateTypeIndoor_t(c.climate);
	// New conditions are appended, so everything from this index on was created by the conversion.
	const std::size_t ccBefore = project().conditions.climateConditions.size();
	VlrInterfaceEditDialog dlg(m_window.get());
	Climate preview;
	QStringList texts;
	ASSERT_TRUE(runEditor(dlg, iface, 1, [&](QDialog * d) {
		// The preview is read before converting, because the dialog then turns to the detailed
		// interface.
		preview = previewOf(d, c);
		texts = convert(d);
	}, true));
	ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
	EXPECT_EQ(iface.m_type, Interface::IT_Detailed);
	const std::vector<VALLORN::ClimateCond> & ccs = project().conditions.climateConditions;
	// One condition for temperature and one for humidity; their type decides which preview series
	// each is compared with.
	ASSERT_EQ(ccs.size(), ccBefore + 2);
	for (std::size_t i = ccBefore; i < ccs.size(); ++i) {
		const VALLORN::ClimateCond & cc = ccs[i];
		ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(cc.m_filename.str()))) << cc.m_filename.str();
		const bool temperature = cc.m_type == VALLORN::ClimateCond::C_Temperature;
		const std::vector<double> & expected = temperature ? preview.T : preview.RH;
		if (expected.empty())
			continue;
		const std::vector<double> written = ccdValues(cc.m_filename.str(), temperature ? "C" : "%");
		ASSERT_EQ(written.size(), expected.size());
		double worst = 0;
		for (std::size_t k = 0; k < written.size(); ++k) {
			// six significant digits of the file's own unit
			const double inFileUnit = temperature ? expected[k] + 273.15 : expected[k];
			// Rounding to six digits changes a value by at most 5e-6 of its size. The file holds
			// temperatures in kelvin, so an indoor 21 C is judged against 294.15; measured in
			// Celsius the allowed error would be too small. The floor keeps a zero from becoming a
			// divisor.
			worst = std::max(worst, std::fabs(written[k] - expected[k]) / std::max(std::fabs(inFileUnit), 1e-3));
		}
		EXPECT_LE(worst, 5e-6) << cc.m_name;
	}
}

INSTANTIATE_TEST_SUITE_P(Climates, StandardConversion, ::testing::Values(
	ConversionCase{ "Ashrae160Simplified", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Simplified },
	ConversionCase{ "Ashrae160Intermediate", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Intermediate },
	ConversionCase{ "Wta2014Indoor", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA },
	ConversionCase{ "Wta2025Indoor", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA2025 },
	ConversionCase{ "Wta2025Ground", Interface::IT_GroundContact, Interface::CTG_GroundWTA_6_2_2025 }),
	[](const ::testing::TestParamInfo<ConversionCase> & i) { return std::string(i.param.name); });


TEST_F(StandardClimateFixture, CriticalGroundConvertsWithoutFilesIntoTheWaveThePageShows) {
	Interface iface;
	iface.m_name = "Floor";
	iface.m_type = Interface::IT_GroundContact;
	iface.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_Critical;
	const QString climateDir = m_projectDir + "/climate";
	// A missing folder gives an empty list and counts as no files.
	const int filesBefore = QDir(climateDir).entryList(QStringList() << "*.ccd", QDir::Files).size();
	VlrInterfaceEditDialog dlg(m_window.get());
	QStringList texts;
	double mean = 0, amplitude = 0;
	ASSERT_TRUE(runEditor(dlg, iface, -1, [&](QDialog * d) {
		QWidget * page = d->findChild<QWidget *>("widgetGroundDIN4108Critical");
		// Read from the page before the conversion, so the condition is compared with what the
		// user saw.
		mean = edit(page, "lineEditTMean")->value();
		amplitude = edit(page, "lineEditAmplitude")->value();
		texts = convert(d);
	}, true));
	EXPECT_EQ(texts, QStringList() << "Detailed interface including required boundary and climate conditions has been created.");
	// The wave is described by parameters in the project, so no climate file may appear.
	EXPECT_EQ(QDir(climateDir).entryList(QStringList() << "*.ccd", QDir::Files).size(), filesBefore);
	const auto & ccs = project().conditions.climateConditions;
	auto wave = std::find_if(ccs.begin(), ccs.end(), [](const VALLORN::ClimateCond & cc) {
		return cc.m_type == VALLORN::ClimateCond::C_Temperature && cc.m_kind == VALLORN::ClimateCond::K_Sinus;
	});
	ASSERT_NE(wave, ccs.end());
	// The mean is a temperature and is read in C; the amplitude is a difference and is read in K,
	// where the 273.15 would do harm.
	EXPECT_DOUBLE_EQ(wave->m_para[VALLORN::ClimateCond::P_MeanValue].get_value("C"), mean);
	EXPECT_DOUBLE_EQ(wave->m_para[VALLORN::ClimateCond::P_Amplitude1].get_value("K"), amplitude);
}


TEST_F(StandardClimateFixture, AFailingCalculationLeavesNoFileAndAddsNothing) {
	// a user air change of 0 passes the input check, but the model cannot compute the climate
	Interface iface = interfaces()[1];
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Intermediate;
	iface.m_ashrae160Ventilation = Interface::AV_ASHRAE160VentUserDefined;
	iface.m_para[Interface::P_ASHRAE160AirChangeRate].set("ASHRAE160AirChangeRate", 0, "1/h");
	const QString climateDir = m_projectDir + "/climate";
	// Hidden files and subfolders are listed too, so a temporary file left by the failed
	// calculation would be noticed.
	const QStringList before = QDir(climateDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
	const std::string projectBefore = projectText();
	const int undoBefore = undoCount();
	VlrInterfaceEditDialog dlg(m_window.get());
	QStringList texts;
	// The dialog is closed without accepting. Together with the project text and the undo count
	// this shows that the failure itself changed nothing.
	runEditor(dlg, iface, 1, [&texts](QDialog * d) { texts = convert(d); }, false);
	ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
	EXPECT_TRUE(texts[0].startsWith("Error creating climate data")) << texts[0].toStdString();
	EXPECT_TRUE(logged("Error creating climate data"));
	EXPECT_EQ(QDir(climateDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
	EXPECT_EQ(projectText(), projectBefore);
	EXPECT_EQ(undoCount(), undoBefore);
	EXPECT_EQ(iface.m_type, Interface::IT_EngineeringIndoor);
}


TEST_F(StandardClimateFixture, ANeverSavedProjectIsAskedToBeSavedFirst) {
	// An empty project file name stands for a project without a place on disk, next to which the
	// climate files would have to go.
	VlrProjectHandlerTestAccess::setProjectFile(handler(), QString());
	const std::string projectBefore = projectText();
	const int undoBefore = undoCount();
	Interface iface = interfaces()[1];
	iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Simplified;
	VlrInterfaceEditDialog dlg(m_window.get());
	QStringList texts;
	runEditor(dlg, iface, 1, [&texts](QDialog * d) { texts = convert(d); }, false);
	ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
	EXPECT_TRUE(texts[0].startsWith("The project file needs to be saved first")) << texts[0].toStdString();
	EXPECT_EQ(projectText(), projectBefore);
	EXPECT_EQ(undoCount(), undoBefore);
}


// -- every ground and indoor page at the dialog's default size ---------------------------------

namespace {

// The name is a std::string because it is put together at run time; the other texts are literals.
// stack names the stacked widget that holds the climate pages of the type.
struct LayoutCase {
	std::string		name;
	int				type;
	const char *	presetCombo;
	const char *	stack;
	int				preset;
};

void PrintTo(const LayoutCase & c, std::ostream * os) { *os << c.name; }

std::vector<LayoutCase> layoutCases() {
	std::vector<LayoutCase> cases;
	// Runs over the whole enum, so a new climate type is tested without a change here, provided
	// its keyword can serve as a test name.
	for (int g = 0; g < Interface::NUM_CTG; ++g)
		cases.push_back({ "Ground" + std::string(VALLORN::KeywordList::Keyword("Interface::climateTypeGround_t", g)),
						  Interface::IT_GroundContact, "comboBoxGroundPresets", "stackedWidgetGround", g });
	for (int i = 0; i < Interface::NUM_CTI; ++i)
		cases.push_back({ "Indoor" + std::string(VALLORN::KeywordList::Keyword("Interface::climateTypeIndoor_t", i)),
						  Interface::IT_EngineeringIndoor, "comboBoxIndoorPresets", "stackedWidgetIndoorConditions", i });
	return cases;
}

class PageLayout : public StandardClimateFixture, public ::testing::WithParamInterface<LayoutCase> {};

/*! Lets posted layout requests run until the geometry no longer changes. */
void settleLayouts() {
	// Repeated because a finished layout may cause its parent to post a new request; one round
	// would leave outer layouts with old sizes.
	for (int i = 0; i < 5; ++i) {
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
		QApplication::processEvents();
	}
}

std::string sizeText(const QSize & s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

/*! The page and every widget on it that is shown get at least the room they ask for. */
void expectRoomForEverything(QWidget * page, const char * what) {
	// Returns from this function only; the page is dereferenced right after.
	ASSERT_NE(page, nullptr) << what;
	const QSize min = page->minimumSizeHint();
	EXPECT_GE(page->width(), min.width()) << what << " " << sizeText(page->size()) << " below " << sizeText(min);
	EXPECT_GE(page->height(), min.height()) << what << " " << sizeText(page->size()) << " below " << sizeText(min);
	for (PLV::Chart * chart : page->findChildren<PLV::Chart *>()) {
		// Relative to the page, so charts on hidden parts are skipped while those on the page
		// count.
		if (!chart->isVisibleTo(page))
			continue;
		// A minimum height set on the chart takes precedence; the hint is used when none was set.
		const int least = chart->minimumHeight() > 0 ? chart->minimumHeight() : chart->minimumSizeHint().height();
		EXPECT_GE(chart->height(), least) << what << ": chart " << chart->objectName().toStdString();
	}
	for (QLabel * label : page->findChildren<QLabel *>()) {
		if (!label->isVisibleTo(page) || !label->wordWrap() || label->text().isEmpty())
			continue;
		// The height a wrapped text needs depends on the width the label really got. A label may
		// satisfy its own minimum and still lose its last line.
		EXPECT_GE(label->height(), label->heightForWidth(label->width()))
			<< what << ": label " << label->objectName().toStdString() << " \"" << label->text().toStdString()
			<< "\" is " << sizeText(label->size());
	}
}

/*! The largest empty band allowed between two consecutive rows of fields, in pixels: a few
	times the layout spacing, far below a row of its own.
*/
const int MAX_ROW_GAP = 16;

/*! The size the dialog opens with on a screen with room for it (a full HD screen). */
const QSize OPENING_SIZE(1150, 900);

/*! The rows of every grid on the page read as one block: between the widgets of one row and
	those of the next shown row there is no empty band (a stretch or spacer between fields).
	Widgets spanning rows (charts beside the fields) are not rows of their own.
*/
void expectNoEmptyBandBetweenRows(QWidget * page, const char * what) {
	for (QGridLayout * grid : page->findChildren<QGridLayout *>()) {
		QWidget * owner = grid->parentWidget();
		if (owner == nullptr || !owner->isVisibleTo(page))
			continue;
		// Ordered by row number, so neighbours in the map are consecutive shown rows even if
		// hidden rows lie between them.
		std::map<int, std::pair<int, int>> rows; // row -> top and bottom of its widgets
		for (int i = 0; i < grid->count(); ++i) {
			QWidget * w = grid->itemAt(i)->widget();
			int row = 0, col = 0, rowSpan = 0, colSpan = 0;
			grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
			// Nested layouts and spacers have no widget. Leaving out a spacer does not hide it:
			// the space it takes shows up as the gap between the rows around it.
			if (w == nullptr || rowSpan != 1 || !w->isVisibleTo(page))
				continue;
			const QRect g = w->geometry();
			auto it = rows.find(row);
			if (it == rows.end())
				rows[row] = { g.top(), g.bottom() };
			else
				it->second = { std::min(it->second.first, g.top()), std::max(it->second.second, g.bottom()) };
		}
		for (auto it = rows.begin(); it != rows.end() && std::next(it) != rows.end(); ++it) {
			const auto next = std::next(it);
			// The bottom of a QRect is its last pixel row, so touching widgets give 1. A row
			// ending at 39 and the next starting at 46 give 7, within the limit.
			EXPECT_LE(next->second.first - it->second.second, MAX_ROW_GAP)
				<< what << ": empty band between rows " << it->first << " and " << next->first << " of "
				<< (grid->objectName().isEmpty() ? owner->objectName() : grid->objectName()).toStdString();
		}
	}
}

} // namespace


TEST_P(PageLayout, ThePageShownAtTheDefaultSizeGetsItsMinimumAndFitsTheScreen) {
	const LayoutCase & c = GetParam();
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	QSize shownSize;
	runEditor(dlg, iface, -1, [&c, &shownSize](QDialog * d) {
		// Taken before any selection, as the reference for the checks that switching pages does
		// not resize the dialog.
		shownSize = d->size();
		const int openedMinimum = d->minimumSizeHint().width();
		selectData(combo(d, "comboBoxType"), c.type);
		selectData(combo(d, c.presetCombo), c.preset);
		settleLayouts();
		// the dialog keeps the size it was opened with and stays on the screen; on a screen
		// narrower than a laptop's (this test's 800 pixels) it is no wider than its page and
		// the type and preset choices, which it shows whole, need
		EXPECT_EQ(d->size(), shownSize);
		const QRect avail = d->screen()->availableGeometry();
		const int frame = d->frameGeometry().width() - d->width();
		// The screen width is the normal limit. The minimum widths, now and at opening, with the
		// window frame added, take its place where the screen is narrower than the content.
		EXPECT_LE(d->frameGeometry().width(), std::max({avail.width(), d->minimumSizeHint().width() + frame, openedMinimum + frame}));
		EXPECT_LE(d->frameGeometry().height(), avail.height());
		QStackedWidget * types = d->findChild<QStackedWidget *>("stackedWidgetInterfaceType");
		QWidget * typePage = types->currentWidget();
		expectRoomForEverything(typePage, "type page");
		// and no more than that where the dialog has less room: no empty scroll range below
		const int need = std::max(typePage->minimumSizeHint().height(), typePage->heightForWidth(typePage->width()));
		const QScrollArea * area = d->findChild<QScrollArea *>("scrollAreaInterfaceType");
		ASSERT_NE(area, nullptr);
		// The stack may fill the viewport or be as tall as the page needs. Anything above that
		// would be empty space to scroll through.
		EXPECT_LE(types->height(), std::max(area->viewport()->height(), need));
		QStackedWidget * sub = typePage->findChild<QStackedWidget *>(c.stack);
		ASSERT_NE(sub, nullptr);
		expectRoomForEverything(sub->currentWidget(), "climate page");
		expectNoEmptyBandBetweenRows(sub->currentWidget(), "climate page");
		// where the screen has room the dialog opens larger than on this test's screen: the
		// fields still read as one block when the page gets more height than it needs
		const QSize onScreen = d->size();
		// Later checks compare with the size at opening, so the dialog is set back to it after
		// this excursion.
		d->resize(OPENING_SIZE);
		settleLayouts();
		expectNoEmptyBandBetweenRows(sub->currentWidget(), "climate page at the opening size");
		d->resize(onScreen);
		settleLayouts();
		// the page switched back and forth keeps its room
		selectData(combo(d, "comboBoxType"), Interface::IT_Detailed);
		selectData(combo(d, "comboBoxType"), c.type);
		settleLayouts();
		EXPECT_EQ(d->size(), shownSize);
		expectRoomForEverything(sub->currentWidget(), "climate page after a type switch");
	}, false);
}

/*! The size the dialog opens with on a 1024x768 screen (the smallest common laptop screen):
	the default size bounded by the screen less the room kept free around the dialog.
*/
const QSize SMALL_SCREEN_SIZE = OPENING_SIZE.boundedTo(QSize(1024, 768) - QSize(40, 40));

/*! The least width of a chart that still shows its axis title ("Ambient temperature [°C]" in
	9 pt bold) and its tick labels in full.
*/
const int MIN_READABLE_CHART_WIDTH = 200;

TEST_P(PageLayout, OnA1024x768ScreenThePageFitsTheWidthAndTheChartsKeepTheirSize) {
	const LayoutCase & c = GetParam();
	VlrInterfaceEditDialog dlg(m_window.get());
	Interface iface = interfaces()[1];
	runEditor(dlg, iface, -1, [&c](QDialog * d) {
		selectData(combo(d, "comboBoxType"), c.type);
		selectData(combo(d, c.presetCombo), c.preset);
		// 984 x 728: the opening size of 1150 x 900 limited to the screen less 40 pixels each way.
		d->resize(SMALL_SCREEN_SIZE);
		settleLayouts();
		// A dialog whose minimum is larger would refuse this size, and the measurements after it
		// would describe another situation.
		ASSERT_EQ(d->size(), SMALL_SCREEN_SIZE);
		QScrollArea * area = d->findChild<QScrollArea *>("scrollAreaInterfaceType");
		ASSERT_NE(area, nullptr);
		QStackedWidget * types = d->findChild<QStackedWidget *>("stackedWidgetInterfaceType");
		QWidget * typePage = types->currentWidget();
		// no sideways scrolling: the page asks for no more width than the scroll area shows
		const int viewport = area->viewport()->width();
		// The demand of the page is checked apart from the scroll bar and the resulting width, so
		// a failure tells whether the page asks for too much.
		EXPECT_LE(typePage->minimumSizeHint().width(), viewport)
			<< "page " << sizeText(typePage->minimumSizeHint()) << " in a viewport " << sizeText(area->viewport()->size());
		EXPECT_FALSE(area->horizontalScrollBar()->isVisibleTo(d));
		EXPECT_LE(types->width(), viewport);
		// every chart shown keeps the room it asks for: axis titles and tick labels uncut
		for (PLV::Chart * chart : typePage->findChildren<PLV::Chart *>()) {
			if (!chart->isVisibleTo(typePage))
				continue;
			// A chart without a set minimum must still have at least one pixel each way; the
			// readable width is required of it as well.
			const QSize least = chart->minimumSize().expandedTo(QSize(1, 1));
			EXPECT_GE(chart->width(), least.width()) << "chart " << chart->objectName().toStdString() << " " << sizeText(chart->size());
			EXPECT_GE(chart->height(), least.height()) << "chart " << chart->objectName().toStdString() << " " << sizeText(chart->size());
			EXPECT_GE(chart->width(), MIN_READABLE_CHART_WIDTH) << "chart " << chart->objectName().toStdString() << " " << sizeText(chart->size());
		}
	}, false);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayout, ::testing::ValuesIn(layoutCases()),
						 [](const ::testing::TestParamInfo<LayoutCase> & info) { return info.param.name; });


// -- screenshots ------------------------------------------------------------------------------

namespace {

/*! The charts shown on a page, top to bottom and left to right, one line each: title, axis
	titles and the number of series drawn.
*/
QStringList shownCharts(QWidget * page) {
	QList<PLV::Chart *> charts;
	for (PLV::Chart * c : page->findChildren<PLV::Chart *>())
		if (c->isVisibleTo(page))
			charts << c;
	// findChildren follows the object tree, not the position on the page. Sorting by the top edge
	// and then the left makes the order the one a reader sees; charts side by side need the same
	// top edge for this.
	std::sort(charts.begin(), charts.end(), [page](PLV::Chart * a, PLV::Chart * b) {
		// The charts may sit in different containers, so their positions are translated into
		// coordinates of the page first.
		const QPoint pa = a->mapTo(page, QPoint()), pb = b->mapTo(page, QPoint());
		return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
	});
	// (without the word joiners that keep a unit on one line)
	auto shown = [](const QwtText & t) { return t.text().simplified().remove(QChar(0x2060)); };
	QStringList lines;
	for (PLV::Chart * c : charts)
		lines << QString("%1 | %2 | %3 | %4").arg(shown(c->title()), shown(c->axisTitle(QwtPlot::xBottom)),
												   shown(c->axisTitle(QwtPlot::yLeft))).arg(c->seriesCount());
	return lines;
}

} // namespace

/*! Each new page as photographed: the preset chosen, its sub-page with the charts the user
	reads (titles and axes in display units, every series drawn), no failure message and no
	text cut.
*/
TEST_F(StandardClimateFixture, Screenshots) {
	// One dialog serves the six pictures, so each page also has to appear correctly after the ones
	// before it.
	VlrInterfaceEditDialog dlg(m_window.get());
	// type is the item data of the type list: 0 goes with the indoor presets and 3 with the ground
	// presets. The texts in charts have the form that shownCharts produces.
	struct Shot { const char * name; int type; const char * presetCombo; int preset; const char * stack; const char * presetText;
				  QStringList charts; };
	// the indoor results over the year of the project's weather file; the vapour pressures
	// indoors and outdoors
	const char * const INDOOR_T = "Indoor air temperature | Month | Indoor temperature [\u00b0C] | 1";
	const char * const INDOOR_RH = "Indoor relative humidity | Month | Relative humidity [%] | 1";
	const char * const VAPOUR_WTA = "Comparison of indoor and outdoor vapour pressure | Month | Vapour pressure [Pa] | 2";
	const Shot shots[] = {
		{ "interface_indoor_ashrae160_simplified", 0, "comboBoxIndoorPresets", Interface::CTI_IndoorASHRAE160Simplified,
		  "stackedWidgetIndoorConditions", "ASHRAE 160 simplified adaptive indoor climate model",
		  { " | Outdoor temperature [\u00b0C] | Indoor temperature [\u00b0C] | 1", " | Outdoor temperature [\u00b0C] | Relative humidity [%] | 1",
			INDOOR_T, INDOOR_RH, "Comparison of indoor and outdoor vapour pressure | Month | Vapour pressure [Pa] | 2" } },
		{ "interface_indoor_ashrae160_intermediate", 0, "comboBoxIndoorPresets", Interface::CTI_IndoorASHRAE160Intermediate,
		  "stackedWidgetIndoorConditions", "ASHRAE 160 intermediate adaptive indoor climate model",
		  { INDOOR_T, INDOOR_RH } },
		{ "interface_indoor_wta2014", 0, "comboBoxIndoorPresets", Interface::CTI_IndoorWTA,
		  "stackedWidgetIndoorConditions", "ISO 15026 2023 / WTA 2014 adaptive indoor climate model",
		  { " | Ambient temperature [\u00b0C] | Temperature [\u00b0C] | 1", " | Ambient temperature [\u00b0C] | Relative humidity [%] | 1",
			INDOOR_T, INDOOR_RH, VAPOUR_WTA }  },
		{ "interface_indoor_wta2025", 0, "comboBoxIndoorPresets", Interface::CTI_IndoorWTA2025,
		  "stackedWidgetIndoorConditions", "WTA 6.2 2025 adaptive indoor climate model",
		  { " | Ambient temperature [\u00b0C] | Temperature [\u00b0C] | 1", " | Ambient temperature [\u00b0C] | Moisture load [g/m\u00b3] | 1",
			INDOOR_T, INDOOR_RH, VAPOUR_WTA }  },
		{ "interface_ground_wta2025", 3, "comboBoxGroundPresets", Interface::CTG_GroundWTA_6_2_2025,
		  "stackedWidgetGround", "Ground temperature calculation according to WTA 6.2 2025",
		  { "Ambient and Ground Temperature | Month | Temperature [\u00b0C] | 2" } },
		{ "interface_ground_din_critical", 3, "comboBoxGroundPresets", Interface::CTG_GroundDIN4108_3_Critical,
		  "stackedWidgetGround", "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4",
		  { "Ground temperature (DIN 4108-3 critical) | Month | Temperature [\u00b0C] | 1" } } };
	for (const Shot & s : shots) {
		SCOPED_TRACE(s.name);
		Interface iface = interfaces()[1];
		runEditor(dlg, iface, -1, [&s](QDialog * d) {
			selectData(combo(d, "comboBoxType"), s.type);
			selectData(combo(d, s.presetCombo), s.preset);
			// Before the picture and the checks, so both see the final layout.
			settleLayouts();
			// Taken before the checks, so a picture exists for a page that fails them.
			screenshot(d, s.name);
			EXPECT_EQ(combo(d, s.presetCombo)->currentText(), s.presetText);
			QStackedWidget * stack = d->findChild<QStackedWidget *>(s.stack);
			ASSERT_NE(stack, nullptr);
			EXPECT_TRUE(stack->isVisible());
			QWidget * page = stack->currentWidget();
			ASSERT_NE(page, nullptr);
			// Compares number, order and texts of the charts at once; on failure the lines found
			// are printed in full.
			EXPECT_EQ(shownCharts(page), s.charts) << shownCharts(page).join("\n").toStdString();
			// Looks at the whole dialog and not just the climate page, so a cut preset name is
			// found too.
			const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(d);
			EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
		}, false);
	}
}
