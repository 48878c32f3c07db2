/*	Tests of climate conditions: reading, data storage, preparation, evaluation at a time
	(constant, oscillating and tabulated data, cyclic years, clipping) and data file export.
*/
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "KOR_Path.h"
#include "KOR_Unit.h"

#include "VALLORN_ClimateCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::ClimateCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

// 365 days of 86400 s, without leap days. Cyclic conditions fold time by this length, and
// non-cyclic ones shift by it for each year of distance from the start year.
const double YEAR = 31536000;
// Spelled out because M_PI is not part of standard C++.
const double PI = 3.141592653589793;

/*! A parameter given in a unit (the value is held in the unit's base unit). */
KOR::Parameter para(const char * name, double value, const char * unit) {
	// The unit decides the number the tests see later: 25 in C is held as 298.15, while an
	// amplitude or shift of 5 in K stays 5. Temperature differences therefore have to be given in
	// K, not C.
	return KOR::Parameter(name, value, unit);
}

/*! A tabulated temperature condition with data in C at the given hours. */
ClimateCond tabulatedTemperature(const std::vector<double> & hours, const std::vector<double> & celsius,
								 bool cyclic, bool extend, bool interpolate, int startYear = 2020)
{
	// The order matters. The flags come before setData(), which consults Cyclic when it checks and
	// rearranges the points, and prepareCalculation() comes last because it throws while no data
	// is loaded.
	ClimateCond cc;
	cc.m_name = "T";
	cc.m_type = ClimateCond::C_Temperature;
	cc.m_kind = ClimateCond::K_TabulatedData;
	// A new condition already has Cyclic and UseInterpolation switched on, so both are set
	// explicitly, even to false.
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", cyclic);
	cc.m_flag[ClimateCond::F_ExtendData].set("ExtendData", extend);
	cc.m_flag[ClimateCond::F_UseInterpolation].set("UseInterpolation", interpolate);
	std::vector<double> t;
	// setData() takes its time points in seconds.
	for (double h : hours)
		t.push_back(h * 3600);
	cc.setData(startYear, t, celsius, "Temperature", KOR::Unit("C"));
	cc.prepareCalculation();
	return cc;
}

} // namespace


TEST(ClimateCond, DefaultConstructor) {
	ClimateCond cc;
	// Type and kind are compared with plain numbers, so a change in the numbering of the
	// enumerations becomes visible here.
	EXPECT_EQ(cc.m_type, 31);
	EXPECT_EQ(cc.m_kind, 6);
	EXPECT_TRUE(cc.m_name.empty());
	for (int i = 0; i < ClimateCond::NUM_P; ++i)
		EXPECT_TRUE(cc.m_para[i].m_name.empty());
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_UseInterpolation));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_Cyclic));
	// An empty name marks a flag that was never set. ExtendData stays in that state, whereas the
	// two flags above report on by default.
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_ExtendData].m_name.empty());
	// -1 stands for no start year. Non-cyclic tabulated data is refused by prepareCalculation() in
	// this state, see PrepareErrors.
	EXPECT_EQ(cc.m_startYear, -1);
	EXPECT_EQ(cc.m_currentValue, 0);
	EXPECT_TRUE(cc.m_data.empty());
}

TEST(ClimateCond, LocationClimateReferences) {
	// The condition types, by number, for which a location climate reference exists. A new type
	// with a reference has to be added here as well.
	const int withReference[] = { 0, 1, 3, 5, 6, 7, 9, 10, 14 };
	// The range starts below the first enumerator, so a type of -1 must give an empty reference
	// instead of failing.
	for (int type = -1; type <= 31; ++type) {
		SCOPED_TRACE(type);
		const bool has = std::find(std::begin(withReference), std::end(withReference), type) != std::end(withReference);
		const std::string ref = ClimateCond::locationClimateReference(type);
		// Checks both directions: a listed type must yield some reference, and an unlisted one
		// must yield none.
		EXPECT_EQ(ref.empty(), !has);
	}
	EXPECT_EQ(ClimateCond::locationClimateReference(ClimateCond::C_LWRadiationSkyEmission),
			  "[current location]::LWRadiationSkyEmission");
	EXPECT_EQ(ClimateCond::locationClimateReference(ClimateCond::C_Temperature), "[current location]::Temperature");
}

// The constructor taking a type picks its defaults by asking whether a location climate reference
// exists. With one, the condition takes the reference as its name and becomes K_ZELM, which needs
// no further data. Without one, name and kind stay unset, and prepareCalculation() would complain
// about the missing kind.
TEST(ClimateCond, ConditionTypeConstructor) {
	ClimateCond t(ClimateCond::C_Temperature);
	EXPECT_EQ(t.m_type, ClimateCond::C_Temperature);
	EXPECT_EQ(t.m_name, "[current location]::Temperature");
	EXPECT_EQ(t.m_kind, ClimateCond::K_ZELM);
	// No flag is named by this constructor, so none of them counts as explicitly given.
	for (int i = 0; i < ClimateCond::NUM_F; ++i)
		EXPECT_TRUE(t.m_flag[i].m_name.empty());

	ClimateCond v(ClimateCond::C_VaporPressure);
	EXPECT_TRUE(v.m_name.empty());
	EXPECT_EQ(v.m_kind, ClimateCond::NUM_K);
}

TEST(ClimateCond, ReadXML) {
	// Covers each kind of child element once. UseInterpolation is left out on purpose, so that the
	// default can be seen to survive the reading.
	XmlDoc doc("<ClimateCondition name=\"Indoor T\" type=\"Temperature\" kind=\"TabulatedData\">\n"
			   "  <KOR:Parameter name=\"ShiftValue\" unit=\"K\">2</KOR:Parameter>\n"
			   "  <KOR:Parameter name=\"MaxClippingValue\" unit=\"C\">30</KOR:Parameter>\n"
			   "  <KOR:Flag name=\"Cyclic\">false</KOR:Flag>\n"
			   "  <KOR:Flag name=\"ExtendData\">1</KOR:Flag>\n"
			   "  <Filename>${Project Directory}/climate/indoor.ccd</Filename>\n"
			   "  <Species>NaCl</Species>\n"
			   "</ClimateCondition>");
	ClimateCond cc;
	cc.readXML(doc.root());
	EXPECT_EQ(cc.m_name, "Indoor T");
	EXPECT_EQ(cc.m_type, ClimateCond::C_Temperature);
	EXPECT_EQ(cc.m_kind, ClimateCond::K_TabulatedData);
	// The shift is a difference given in K and stays 2, while the clipping limit is an absolute
	// temperature: 30 C becomes 30 + 273.15 = 303.15 K.
	EXPECT_EQ(cc.m_para[ClimateCond::P_ShiftValue].m_value, 2);
	EXPECT_DOUBLE_EQ(cc.m_para[ClimateCond::P_MaxClippingValue].m_value, 303.15);
	EXPECT_EQ(cc.m_para[ClimateCond::P_MaxClippingValue].m_name, "MaxClippingValue");
	// The unit from the file is remembered beside the converted value.
	EXPECT_EQ(cc.m_para[ClimateCond::P_MaxClippingValue].m_ioUnit.name(), "C");
	EXPECT_FALSE(cc.isFlagOn(ClimateCond::F_Cyclic));
	EXPECT_EQ(cc.m_flag[ClimateCond::F_Cyclic].m_name, "Cyclic");
	// Flag texts may be words or digits: "1" counts as true just as "false" above counts as false.
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_UseInterpolation));	// default kept
	// The placeholder is kept as written; reading does not resolve it to a real directory.
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/indoor.ccd");
	EXPECT_EQ(cc.m_species, "NaCl");
}

TEST(ClimateCond, ReadXMLWithoutFlagsIsCyclicAndInterpolating) {
	// The same parameter appears twice. Reading does not reject this: 80 % is stored first and
	// then overwritten by 60 %, held as 0.6.
	XmlDoc doc("<ClimateCondition name=\"c\" type=\"RelativeHumidity\" kind=\"Constant\">"
			   "<KOR:Parameter name=\"ConstantValue\" unit=\"%\">80</KOR:Parameter>"
			   "<KOR:Parameter name=\"ConstantValue\" unit=\"%\">60</KOR:Parameter></ClimateCondition>");
	ClimateCond cc;
	cc.readXML(doc.root());
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_Cyclic));
	EXPECT_TRUE(cc.isFlagOn(ClimateCond::F_UseInterpolation));
	EXPECT_DOUBLE_EQ(cc.m_para[ClimateCond::P_ConstantValue].m_value, 0.6);	// later element wins
}

// Errors in the attributes of the element itself carry one message only. The added line "Error
// reading element ..." is reserved for child elements, see the next test.
TEST(ClimateCond, ReadXMLAttributeErrorsAreNotWrapped) {
	struct Case { const char * xml; const char * msg; };
	const Case cases[] = {
		{ "<ClimateCondition type=\"Temperature\" kind=\"Constant\"/>", "Expected 'name' attribute in ClimateCondition." },
		{ "<ClimateCondition name=\"a\" kind=\"Constant\"/>", "Expected 'type' attribute in ClimateCondition." },
		{ "<ClimateCondition name=\"a\" type=\"Temperature\"/>", "Expected 'kind' attribute in ClimateCondition." },
		{ "<ClimateCondition name=\"a\" type=\"temperature\" kind=\"Constant\"/>",
		  "Cannot determine enumeration value for enumeration type 'ClimateCond::condition_t' and keyword 'temperature'." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		ClimateCond cc;
		// A fresh document and condition for each case, so that nothing read before a failure can
		// influence the next one.
		KOR::Exception ex = catchKORException([&] { cc.readXML(doc.root()); });
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{c.msg});
	}
}

TEST(ClimateCond, ReadXMLChildErrorsNameTheTag) {
	{
		XmlDoc doc("<ClimateCondition name=\"a\" type=\"Temperature\" kind=\"Constant\"><Value>1</Value></ClimateCondition>");
		ClimateCond cc;
		KOR::Exception ex = catchKORException([&] { cc.readXML(doc.root()); });
		// The stack runs from the innermost cause to the outermost context, so back() is the
		// message added last.
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{
			"Unknown XML tag with name 'Value' in ClimateCondition element.",
			"Error reading element 'Value' in ClimateCondition element."}));
		EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::readXML]");
	}
	{	// a bad flag state (foundation error) is stacked
		XmlDoc doc("<ClimateCondition name=\"a\" type=\"Temperature\" kind=\"Constant\">"
				   "<KOR:Flag name=\"Cyclic\">maybe</KOR:Flag></ClimateCondition>");
		ClimateCond cc;
		KOR::Exception ex = catchKORException([&] { cc.readXML(doc.root()); });
		ASSERT_EQ(ex.messageStack().size(), 2u);
		// Entry 0 comes from the flag class and shows that the original cause is still available
		// below the message of readXML().
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Flag::set]");
		// what() returns the outermost message only; the cause has to be taken from the stack.
		EXPECT_STREQ(ex.what(), "Error reading element 'KOR:Flag' in ClimateCondition element.");
	}
	{	// a standard exception of an element reader becomes part of one new message
		XmlDoc doc("<ClimateCondition name=\"a\" type=\"Temperature\" kind=\"Constant\">\n"
				   "<KOR:Flag>true</KOR:Flag></ClimateCondition>");
		ClimateCond cc;
		KOR::Exception ex = catchKORException([&] { cc.readXML(doc.root()); });
		// One stack entry holding two lines of text, unlike the two separate entries for a
		// foundation error above.
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{
			"Error in XML file, line 2: Missing 'name' attribute in element.\n"
			"Error reading element 'KOR:Flag in ClimateCondition element."});
	}
}

TEST(ClimateCond, ConstantWithClipping) {
	ClimateCond cc;
	cc.m_name = "c";
	cc.m_kind = ClimateCond::K_Constant;
	cc.m_para[ClimateCond::P_ConstantValue] = para("ConstantValue", 25, "C");
	cc.m_para[ClimateCond::P_MaxClippingValue] = para("MaxClippingValue", 20, "C");
	cc.prepareCalculation();
	// prepareCalculation() copies the raw constant, 25 C = 298.15 K. The limit of 20 C = 293.15 K
	// takes effect only in calcCurrentValue(), so a value read between the two calls is still
	// unclipped.
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 298.15);	// not clipped by the preparation
	// The last time lies beyond one year (4e7 s > 31536000 s); a constant must not depend on time
	// at all.
	for (double t : { 0.0, 1e5, 4e7 }) {
		cc.calcCurrentValue(2020, t);
		EXPECT_DOUBLE_EQ(cc.m_currentValue, 293.15);
	}
}

// An external condition gets its value from the caller, who writes m_currentValue directly.
// ConstantValue only supplies the start value during preparation, and calcCurrentValue() does
// nothing but clip what it finds.
TEST(ClimateCond, ExternalKeepsValueAndClipsFromBelow) {
	ClimateCond cc;
	cc.m_kind = ClimateCond::K_External;
	cc.m_para[ClimateCond::P_ConstantValue] = para("ConstantValue", 0.5, "---");
	cc.m_para[ClimateCond::P_MinClippingValue] = para("MinClippingValue", 0.2, "---");
	cc.prepareCalculation();
	EXPECT_EQ(cc.m_currentValue, 0.5);
	cc.m_currentValue = 0.1;	// set from outside
	cc.calcCurrentValue(2020, 10);
	// The clipped result replaces the value written by the caller: 0.1 is lifted to the limit of
	// 0.2.
	EXPECT_EQ(cc.m_currentValue, 0.2);
	cc.m_currentValue = 0.3;
	cc.calcCurrentValue(2020, 10);
	// 0.3 lies above the limit and remains. It also shows that evaluation does not fall back to
	// the prepared 0.5.
	EXPECT_EQ(cc.m_currentValue, 0.3);
}

TEST(ClimateCond, SinusAgainstHandComputedValues) {
	ClimateCond cc;
	cc.m_name = "sin";
	cc.m_kind = ClimateCond::K_Sinus;
	cc.m_para[ClimateCond::P_MeanValue] = para("MeanValue", 10, "C");
	cc.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 5, "K");
	cc.m_para[ClimateCond::P_OscPeriod1] = para("OscPeriod1", 1, "d");
	cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 0, "h");
	cc.prepareCalculation();
	// The angular frequency is derived from the period once, during preparation. A later change of
	// OscPeriod1 therefore needs a new prepareCalculation().
	EXPECT_DOUBLE_EQ(cc.m_omega1, 2 * PI / 86400);
	struct Case { double t; double expected; };
	// With mean 283.15 K, amplitude 5 K and a period of 24 h, the value at 6 h is 283.15 + 5 *
	// sin(pi/2) = 288.15 K.
	const Case cases[] = {
		{ 0, 283.15 },					// sin 0
		{ 6 * 3600, 288.15 },			// quarter period: crest
		{ 12 * 3600, 283.15 },
		{ 18 * 3600, 278.15 },			// trough
		{ 3 * 3600, 283.15 + 5 * std::sqrt(0.5) },	// sin(pi/4)
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		cc.calcCurrentValue(2020, c.t);
		EXPECT_NEAR(cc.m_currentValue, c.expected, 1e-9);
	}
	// a phase shift of 6 h moves the crest to t = 0
	cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 6, "h");
	// No new preparation is needed after changing the phase shift, as it is read at each
	// evaluation. It is added to the time: at t = 0 the sine sees 6 h of 24 h, a quarter period.
	cc.calcCurrentValue(2020, 0);
	EXPECT_NEAR(cc.m_currentValue, 288.15, 1e-9);
	// clipping applies to oscillations too
	cc.m_para[ClimateCond::P_MaxClippingValue] = para("MaxClippingValue", 12, "C");
	cc.calcCurrentValue(2020, 0);
	// 12 C = 285.15 K cuts off the crest of 288.15 K. The new limit works without a new
	// preparation too.
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 285.15);
}

// Both oscillations are added to one common mean value, each with its own amplitude, period and
// phase shift.
TEST(ClimateCond, DoubleSinus) {
	ClimateCond cc;
	cc.m_kind = ClimateCond::K_DoubleSinus;
	cc.m_para[ClimateCond::P_MeanValue] = para("MeanValue", 20, "---");
	cc.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 3, "---");
	cc.m_para[ClimateCond::P_OscPeriod1] = para("OscPeriod1", 365, "d");
	cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 30, "d");
	cc.m_para[ClimateCond::P_Amplitude2] = para("Amplitude2", 2, "---");
	cc.m_para[ClimateCond::P_OscPeriod2] = para("OscPeriod2", 1, "d");
	cc.m_para[ClimateCond::P_PhaseShift2] = para("PhaseShift2", 2, "h");
	cc.prepareCalculation();
	// All times stay below one year, so the cyclic folding, which is on by default, does not
	// change them and the formula below can use t directly.
	for (double t : { 0.0, 12345.0, 8e6, 3e7 }) {
		SCOPED_TRACE(t);
		const double expected = 20 + 3 * std::sin(2 * PI * (t + 30 * 86400) / (365 * 86400.0))
								   + 2 * std::sin(2 * PI * (t + 7200) / 86400);
		cc.calcCurrentValue(2020, t);
		EXPECT_NEAR(cc.m_currentValue, expected, 1e-9);
	}
}

TEST(ClimateCond, CyclicTimeFoldsIntoOneYear) {
	// cyclic sinus with a period that does not divide the year: folding must be visible
	ClimateCond cc;
	cc.m_kind = ClimateCond::K_Sinus;
	cc.m_para[ClimateCond::P_MeanValue] = para("MeanValue", 0, "---");
	cc.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 1, "---");
	// 365 days are 52 periods of 7 days plus one day. An unfolded time is thus off by a seventh of
	// a period per year, and YEAR gives sin(2 pi / 7), about 0.78, where time 0 gives 0.
	cc.m_para[ClimateCond::P_OscPeriod1] = para("OscPeriod1", 7, "d");
	cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 0, "s");
	cc.prepareCalculation();
	const double omega = 2 * PI / (7 * 86400);
	struct Case { double t; double folded; };
	// The folded time lies in (0, YEAR] for times after the start: a full year maps to YEAR and
	// not to 0, and 3 * YEAR + 4000 maps to 4000.
	const Case cases[] = {
		{ 1000, 1000 },
		{ YEAR, YEAR },				// exactly one year stays
		{ YEAR + 0.5, 0.5 },
		{ 2 * YEAR, YEAR },			// a multiple of the year stays at one year
		{ 3 * YEAR + 4000, 4000 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		cc.calcCurrentValue(2020, c.t);
		EXPECT_NEAR(cc.m_currentValue, std::sin(c.folded * omega), 1e-9);
	}
}

TEST(ClimateCond, NonCyclicTimeCountsFromTheStartYear) {
	ClimateCond cc;
	cc.m_kind = ClimateCond::K_Sinus;
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	// Set directly because an oscillation has no setData() call that would store the start year.
	cc.m_startYear = 2020;
	cc.m_para[ClimateCond::P_MeanValue] = para("MeanValue", 0, "---");
	cc.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 1, "---");
	cc.m_para[ClimateCond::P_OscPeriod1] = para("OscPeriod1", 7, "d");
	cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 0, "s");
	cc.prepareCalculation();
	const double omega = 2 * PI / (7 * 86400);
	struct Case { unsigned int year; double t; double shifted; };
	// The evaluated time is (year - start year) * YEAR + t. For 2019 the difference must come out
	// as -1; taken in unsigned arithmetic, it would wrap to a huge positive number of years.
	const Case cases[] = {
		{ 2020, 5000, 5000 },
		{ 2021, 5000, YEAR + 5000 },
		{ 2019, 5000, -YEAR + 5000 },		// a year before the start year moves back, no wrap-around
		{ 1900, 0, -120 * YEAR },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.year);
		cc.calcCurrentValue(c.year, c.t);
		// The tolerance is wider than in the cyclic test: 120 years correspond to a phase of about
		// 39000 rad, where rounding in the argument weighs more.
		EXPECT_NEAR(cc.m_currentValue, std::sin(c.shifted * omega), 1e-7);
	}
}

TEST(ClimateCond, TabulatedInterpolationAndSteps) {
	const ClimateCond cc0 = tabulatedTemperature({0, 1, 2}, {10, 20, 16}, false, false, true);
	// Evaluation works on a copy, which must bring its data along and be usable without a new
	// preparation.
	ClimateCond cc = cc0;
	EXPECT_EQ(cc.m_data.m_y, (std::vector<double>{283.15, 293.15, 289.15}));	// base unit K
	cc.calcCurrentValue(2020, 1800);
	// Half way between 10 C and 20 C lies 15 C = 288.15 K; at 5400 s, half way between 20 C and 16
	// C, it is 18 C = 291.15 K.
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 288.15);
	cc.calcCurrentValue(2020, 5400);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 291.15);
	// The last time point itself still belongs to the valid range.
	cc.calcCurrentValue(2020, 7200);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 289.15);

	ClimateCond steps = tabulatedTemperature({0, 1, 2}, {10, 20, 16}, false, false, false);
	steps.calcCurrentValue(2020, 1800);
	EXPECT_DOUBLE_EQ(steps.m_currentValue, 283.15);	// value of the interval start
	steps.calcCurrentValue(2020, 3600);
	// A step takes effect exactly at its time point. The value then holds until the next one: 20 C
	// = 293.15 K is still valid at 7199 s.
	EXPECT_DOUBLE_EQ(steps.m_currentValue, 293.15);
	steps.calcCurrentValue(2020, 7199);
	EXPECT_DOUBLE_EQ(steps.m_currentValue, 293.15);
}

TEST(ClimateCond, TabulatedOutOfRange) {
	// The data starts at 1 h instead of 0, so that both ends of the range can be missed within the
	// start year.
	ClimateCond cc = tabulatedTemperature({1, 2}, {10, 20}, false, false, true, 2020);
	KOR::Exception ex = catchKORException([&] { cc.calcCurrentValue(2020, 7200.5); });
	EXPECT_STREQ(ex.what(), "Time point 7200.500000 s out of range 3600.000000..7200.000000 s "
							"of climatic data for climate condition 'T'.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::calcCurrentValue]");
	ex = catchKORException([&] { cc.calcCurrentValue(2020, 3599); });
	EXPECT_STREQ(ex.what(), "Time point 3599.000000 s out of range 3600.000000..7200.000000 s "
							"of climatic data for climate condition 'T'.");
	// a year before the data's start year lies before the data (no wrap to a later time)
	ex = catchKORException([&] { cc.calcCurrentValue(2019, 5000); });
	// The message shows the shifted time: 5000 - 31536000 = -31531000 s. Folded or wrapped, 5000 s
	// would have been inside the range and passed unnoticed.
	EXPECT_STREQ(ex.what(), "Time point -31531000.000000 s out of range 3600.000000..7200.000000 s "
							"of climatic data for climate condition 'T'.");

	// with ExtendData the spline's (constant) extrapolation answers
	ClimateCond ext = tabulatedTemperature({1, 2}, {10, 20}, false, true, true, 2020);
	ext.calcCurrentValue(2020, 1e6);
	EXPECT_DOUBLE_EQ(ext.m_currentValue, 293.15);
	ext.calcCurrentValue(2019, 5000);
	// Extension works in both directions: after the data the last value holds (20 C), before it
	// the first one (10 C).
	EXPECT_DOUBLE_EQ(ext.m_currentValue, 283.15);
}

TEST(ClimateCond, TabulatedCyclicYear) {
	// hourly data over the year would be large; three points spread over the year suffice
	ClimateCond cc;
	cc.m_name = "cyc";
	cc.m_type = ClimateCond::C_RelativeHumidity;
	cc.m_kind = ClimateCond::K_TabulatedData;
	// Cyclic and UseInterpolation are on by default. The start year 2000 is stored but has no
	// effect on the cyclic evaluation below.
	cc.setData(2000, {0, YEAR / 2, YEAR - 3600}, {40, 80, 40}, "RelativeHumidity", KOR::Unit("%"));
	cc.prepareCalculation();
	cc.calcCurrentValue(1990, YEAR / 4);		// the year does not matter for cyclic data
	// A quarter year is half way between the points at 0 and YEAR / 2: (40 % + 80 %) / 2 = 60 %,
	// held as 0.6.
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 0.6);
	cc.calcCurrentValue(2000, YEAR + YEAR / 4);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 0.6);
	cc.calcCurrentValue(2000, YEAR);			// stays at one year: beyond the last point, constant
	// No range error here although ExtendData is not set: cyclic data is held constant after its
	// last point, which lies one hour before the end of the year.
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 0.4);
	cc.calcCurrentValue(2000, YEAR + 0.5);		// folds to 0.5 s
	// Half a second adds about 1.3e-8 to 0.4. The tolerance of 1e-15 is tight enough to tell this
	// from the plain 0.4 at exactly one year.
	EXPECT_NEAR(cc.m_currentValue, 0.4 + 0.4 * 0.5 / (YEAR / 2), 1e-15);
}

TEST(ClimateCond, SetDataCyclicLastPointMovesToFront) {
	ClimateCond cc;
	cc.m_type = ClimateCond::C_Temperature;
	// The end of a cyclic year is also its beginning, so the point at YEAR is moved to time 0 with
	// its value 3 and the time points stay strictly increasing.
	cc.setData(2020, {3600, 7200, YEAR}, {1, 2, 3}, "Temperature", KOR::Unit("K"));
	EXPECT_EQ(cc.m_data.m_x, (std::vector<double>{0, 3600, 7200}));
	EXPECT_EQ(cc.m_data.m_y, (std::vector<double>{3, 1, 2}));
	EXPECT_EQ(cc.m_startYear, 2020);

	// without Cyclic the point stays where it is
	ClimateCond lin;
	lin.m_type = ClimateCond::C_Temperature;
	// The flag has to be off before setData() is called. Otherwise the last point at YEAR + 10
	// would be refused as lying beyond the cyclic year.
	lin.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	lin.setData(2020, {3600, 7200, YEAR + 10}, {1, 2, 3}, "Temperature", KOR::Unit("K"));
	EXPECT_EQ(lin.m_data.m_x, (std::vector<double>{3600, 7200, YEAR + 10}));
}

TEST(ClimateCond, SetDataErrors) {
	struct Case { std::vector<double> t; bool cyclic; std::vector<std::string> stack; };
	// Two points are the minimum in both modes. Cyclic data must end at YEAR at the latest, and
	// must not hold both 0 and YEAR, because moving the last point to the front would then give
	// time 0 twice.
	const Case cases[] = {
		{ {5}, false, {"Missing data in climate data file."} },
		{ {5}, true, {"Missing data in climate data file."} },
		{ {0, YEAR + 1}, true,
		  {"Last time point (=3.1536e+07 s) in climate data file is larger than 365 days (= 1 year), "
		   "which is the maximum allowed time point for cyclic climate data usage."} },
		{ {0, YEAR}, true, {"Climate data file contains time point 0 and 365 d at the same time "
							"which is not allowed in cyclic climate data usage."} },
		{ {0, 20, 10}, false, {"X values are not strictly monotonic increasing (at position/index 2).",
							   "Error generating spline for linear interpolation: "
							   "X values are not strictly monotonic increasing (at position/index 2).",
							   "Error creating linear spline for climate data interpolation."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t.size());
		ClimateCond cc;
		cc.m_type = ClimateCond::C_Temperature;
		cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", c.cyclic);
		// As many values as time points, so that a difference in length cannot be the reason for
		// the failure.
		std::vector<double> values(c.t.size(), 1.0);
		KOR::Exception ex = catchKORException([&] {
			cc.setData(2020, c.t, values, "Temperature", KOR::Unit("K")); });
		std::vector<std::string> texts = stackTexts(ex);
		// the spline's own inner messages are the foundation's business; compare the outer ones
		ASSERT_GE(texts.size(), 1u);
		EXPECT_EQ(texts.back(), c.stack.back());
		EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::setData]");
		// A failed call leaves the condition partly changed, so the start year must not be taken
		// as a sign that data was loaded.
		EXPECT_EQ(cc.m_startYear, 2020);	// stored before the failure
	}
}

TEST(ClimateCond, SetDataWarnsOnQuantityMismatch) {
	// The handler has to exist before setData() is called in order to catch its message.
	VallornTest::CapturingMessageHandler rec;
	ClimateCond cc;
	cc.m_name = "Outdoor temperature";
	cc.m_filename = KOR::Path("climate/indoor.ccd");
	cc.m_type = ClimateCond::C_Temperature;
	// The quantity named by the data is compared with the keyword of the condition type. The unit
	// follows the data, so 50 % is converted to 0.5 even though a temperature is expected.
	cc.setData(2020, {0, 3600}, {50, 60}, "RelativeHumidity", KOR::Unit("%"));
	const auto warnings = rec.ofType(KOR::MSG_WARNING);
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0].text, "Climate data file 'climate/indoor.ccd' holds the quantity 'RelativeHumidity', "
								"but climate condition 'Outdoor temperature' requests 'Temperature'.");
	EXPECT_EQ(warnings[0].id, "[ClimateCond::setData]");
	EXPECT_EQ(warnings[0].level, 1);
	// A mismatch is only a warning: the call succeeds and the values are used as they are.
	EXPECT_EQ(cc.m_data.m_y, (std::vector<double>{0.5, 0.6}));	// stored anyway
}

TEST(ClimateCond, SetDataWithoutAFileQuantityIsQuiet) {
	// location climate series and plain columns carry no quantity name: nothing to contradict
	VallornTest::CapturingMessageHandler rec;
	ClimateCond cc;
	cc.m_type = ClimateCond::C_Temperature;
	// An empty quantity name skips the comparison with the condition type.
	cc.setData(2020, {0, 3600}, {10, 12}, "", KOR::Unit("C"));
	EXPECT_TRUE(rec.ofType(KOR::MSG_WARNING).empty());
	EXPECT_EQ(cc.m_data.m_y.size(), 2u);
}

// For tabulated data, shift and clipping are worked into the stored values during preparation, so
// that interpolation runs between points that are already corrected.
TEST(ClimateCond, PrepareTabulatedAppliesShiftAndClipping) {
	ClimateCond cc;
	cc.m_name = "shifted";
	cc.m_type = ClimateCond::C_Temperature;
	cc.m_kind = ClimateCond::K_TabulatedData;
	cc.m_para[ClimateCond::P_ShiftValue] = para("ShiftValue", 2, "K");
	cc.m_para[ClimateCond::P_MaxClippingValue] = para("MaxClippingValue", 25, "C");
	cc.m_para[ClimateCond::P_MinClippingValue] = para("MinClippingValue", 5, "C");
	cc.setData(2020, {0, 3600, 7200, 10800}, {0, 10, 24, 30}, "Temperature", KOR::Unit("C"));
	cc.prepareCalculation();
	// The shift comes first, then the clipping: 0 + 2 = 2 C is raised to 5 C, 10 + 2 = 12 C stays,
	// 24 + 2 = 26 C and 32 C are cut to 25 C. In the reverse order, 24 C would pass the limit and
	// end at 26 C.
	const std::vector<double> expected{278.15, 285.15, 298.15, 298.15};
	ASSERT_EQ(cc.m_data.m_y.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(cc.m_data.m_y[i], expected[i], 1e-10);
	cc.calcCurrentValue(2020, 1800);
	// Interpolated between the corrected points 5 C and 12 C. Clipping only the final result would
	// give 7 C instead of 8.5 C.
	EXPECT_NEAR(cc.m_currentValue, (278.15 + 285.15) / 2, 1e-10);
}

TEST(ClimateCond, PrepareErrors) {
	// Builds an oscillation that is complete and valid apart from the two arguments, so that each
	// case fails for the intended reason only.
	auto sinus = [](double period, double amplitude) {
		ClimateCond cc;
		cc.m_name = "osc";
		cc.m_kind = ClimateCond::K_Sinus;
		cc.m_para[ClimateCond::P_MeanValue] = para("MeanValue", 1, "---");
		cc.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", amplitude, "---");
		cc.m_para[ClimateCond::P_OscPeriod1] = para("OscPeriod1", period, "s");
		cc.m_para[ClimateCond::P_PhaseShift1] = para("PhaseShift1", 0, "s");
		return cc;
	};
	struct Case { ClimateCond cc; const char * msg; };
	std::vector<Case> cases;
	{
		ClimateCond c;
		c.m_name = "k";
		c.m_kind = ClimateCond::K_Constant;
		// The case holds a copy of the condition, so c can be changed further for the following
		// cases.
		cases.push_back({c, "Missing parameter in climate condition 'k'!"});
		c.m_kind = ClimateCond::K_External;
		cases.push_back({c, "Missing parameter in climate condition 'k'!"});
		c.m_kind = ClimateCond::NUM_K;
		cases.push_back({c, "Missing kind type in climate condition 'k'!"});
		c.m_kind = ClimateCond::K_TabulatedData;
		// The kind is set but setData() was never called.
		cases.push_back({c, "Climate data not loaded. Call setData() before prepareCalculation()!"});
	}
	{
		ClimateCond c = sinus(10, 1);
		c.m_para[ClimateCond::P_PhaseShift1].clear();
		cases.push_back({c, "Missing parameter in climate condition 'osc'!"});
	}
	cases.push_back({sinus(0, 1), "Parameter 'OscPeriod1' in climate condition 'osc' must not be negative or zero!"});
	// Period and amplitude are both invalid; the period is reported, so it is checked first.
	cases.push_back({sinus(-5, -1), "Parameter 'OscPeriod1' in climate condition 'osc' must not be negative or zero!"});
	cases.push_back({sinus(10, 0), "Parameter 'Amplitude1' in climate condition 'osc' must not be negative or zero!"});
	{
		ClimateCond c = sinus(10, 1);
		c.m_kind = ClimateCond::K_DoubleSinus;
		// The first oscillation is complete, but K_DoubleSinus also requires the second set of
		// parameters.
		cases.push_back({c, "Missing parameter in climate condition 'osc'!"});
		c.m_para[ClimateCond::P_Amplitude2] = para("Amplitude2", 0, "---");
		// Three parameters are zero from here on and are repaired one at a time. This fixes the
		// order of the checks: OscPeriod2, then Amplitude1, then Amplitude2.
		c.m_para[ClimateCond::P_OscPeriod2] = para("OscPeriod2", 0, "s");
		c.m_para[ClimateCond::P_PhaseShift2] = para("PhaseShift2", 0, "s");
		c.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 0, "---");
		cases.push_back({c, "Parameter 'OscPeriod2' in climate condition 'osc' must not be negative or zero!"});
		c.m_para[ClimateCond::P_OscPeriod2] = para("OscPeriod2", 10, "s");
		cases.push_back({c, "Parameter 'Amplitude1' in climate condition 'osc' must not be negative or zero!"});
		c.m_para[ClimateCond::P_Amplitude1] = para("Amplitude1", 1, "---");
		cases.push_back({c, "Parameter 'Amplitude2' in climate condition 'osc' must not be negative or zero!"});
	}
	{
		ClimateCond c;
		c.m_name = "noyear";
		c.m_type = ClimateCond::C_Temperature;
		c.m_kind = ClimateCond::K_TabulatedData;
		c.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
		// setData() accepts a start year of -1; only the preparation of a non-cyclic condition
		// objects to it.
		c.setData(-1, {0, 1}, {1, 2}, "Temperature", KOR::Unit("K"));
		cases.push_back({c, "Missing start year for continuous (non-cyclic) calculation mode. "
							"Call setData() with valid start year before prepareCalculation()!"});
	}
	for (Case & c : cases) {
		SCOPED_TRACE(c.msg);
		KOR::Exception ex = catchKORException([&] { c.cc.prepareCalculation(); });
		// Exactly one message is expected, with no wrapping by an outer level.
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{c.msg});
		EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::prepareCalculation]");
	}
	// ZELM needs nothing
	ClimateCond zelm(ClimateCond::C_Temperature);
	// Passes when nothing is thrown, although neither parameters nor data were given.
	zelm.prepareCalculation();
}

TEST(ClimateCond, WriteCCDFile) {
	VallornTest::TempDir dir;
	ClimateCond cc;
	cc.m_type = ClimateCond::C_Temperature;
	// The last time point is 1 d + 11 h + 4 min + 5.5 s. It is written as day 1, 11:04:05, since
	// the format has whole seconds only and the fraction is dropped.
	cc.setData(2020, {0, 3600, 90000, 126245.5}, {20, 21.5, -3, 1e-7}, "Temperature", KOR::Unit("C"));

	const std::filesystem::path file = dir.m_path / "T.ccd";
	// Header lines are trimmed, empty ones are left out, and each remaining one gets a leading "#
	// ". The last argument selects the unit in which the data was supplied (C), while false
	// selects the base unit (K).
	cc.writeCCDFile(KOR::Path(file.string()), "Indoor climate data generated for interface 'A_B'\n\n  second line\t\r\n",
					true);
	EXPECT_EQ(VallornTest::TempDir::readFile(file),
			  "# Indoor climate data generated for interface 'A_B'\n"
			  "# second line\n"
			  "\n"
			  "Temperature C\n"
			  "0  0:00:00 20\n"
			  "0  1:00:00 21.5\n"
			  "1  1:00:00 -3\n"
			  "1 11:04:05 1e-07\n");

	// base unit and an empty header; the file is truncated first
	cc.writeCCDFile(KOR::Path(file.string()), "", false);
	// The first header line is written even for an empty text. The tiny 1e-7 C vanishes in the
	// base unit because the number is written with few digits, as 273.15.
	EXPECT_EQ(VallornTest::TempDir::readFile(file),
			  "# \n"
			  "\n"
			  "Temperature K\n"
			  "0  0:00:00 293.15\n"
			  "0  1:00:00 294.65\n"
			  "1  1:00:00 270.15\n"
			  "1 11:04:05 273.15\n");
}

TEST(ClimateCond, WriteCCDFileFailureIsReported) {
	VallornTest::TempDir dir;
	ClimateCond cc;
	cc.m_type = ClimateCond::C_RelativeHumidity;
	cc.setData(2020, {0, 3600}, {50, 60}, "RelativeHumidity", KOR::Unit("%"));
	// The parent directory does not exist, and writeCCDFile() must report that instead of creating
	// it.
	const std::filesystem::path file = dir.m_path / "missing_dir" / "RH.ccd";
	KOR::Exception ex = catchKORException([&] { cc.writeCCDFile(KOR::Path(file.string()), "h", true); });
	// The expected name goes through KOR::Path as well, so that the message is compared with the
	// path in the same notation.
	EXPECT_EQ(std::string(ex.what()), "Cannot open climate data file '" + KOR::Path(file.string()).str() + "' for writing.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::writeCCDFile]");
	EXPECT_FALSE(std::filesystem::exists(file));
	// a directory in place of the file cannot be written either
	ex = catchKORException([&] { cc.writeCCDFile(KOR::Path(dir.m_path.string()), "h", true); });
	EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateCond::writeCCDFile]");
	// The failed attempt must leave the directory in place.
	EXPECT_TRUE(std::filesystem::is_directory(dir.m_path));
}
