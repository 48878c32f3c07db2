/*	Tests of initial conditions: reading and the plausibility checks per type. */
#include <gtest/gtest.h>

#include "VALLORN_InitialCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::InitialCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

// Builds a condition without going through readXML, so the checks can be given values of every
// type. The fixed name IC is the one that appears in the expected messages, and the value is given
// in the stated unit.
InitialCond initialCond(InitialCond::condition_t type, double value, const char * unit) {
	InitialCond ic;
	ic.m_name = "IC";
	ic.m_type = type;
	ic.m_value = KOR::Parameter("Value", value, unit);
	return ic;
}

} // namespace

TEST(InitialCond, ReadXML) {
	XmlDoc doc("<InitialCondition name=\"Start T\" type=\"Temperature\">"
			   "<KOR:Parameter name=\"Value\" unit=\"C\">20</KOR:Parameter>"
			   "<Reference>Na+</Reference></InitialCondition>");
	// Has to exist before readXML, otherwise the closing check for warnings would prove nothing.
	VallornTest::CapturingMessageHandler rec;
	InitialCond ic;
	ic.readXML(doc.root());
	EXPECT_EQ(ic.m_name, "Start T");
	EXPECT_EQ(ic.m_type, InitialCond::C_Temperature);
	EXPECT_EQ(ic.m_value.m_name, "Value");
	// 20 C is held as 20 + 273.15 = 293.15 K, while the unit for display stays C.
	EXPECT_DOUBLE_EQ(ic.m_value.m_value, 293.15);
	EXPECT_EQ(ic.m_value.m_ioUnit.name(), "C");
	// The reference is kept as plain text, including the plus sign.
	EXPECT_EQ(ic.m_reference, "Na+");
	EXPECT_TRUE(rec.ofType(KOR::MSG_WARNING).empty());
}

TEST(InitialCond, ParameterOfAnotherNameIsTakenAfterAWarning) {
	XmlDoc doc("<InitialCondition name=\"a\" type=\"RelativeHumidity\">"
			   "<KOR:Parameter name=\"Temperature\" unit=\"%\">80</KOR:Parameter></InitialCondition>");
	VallornTest::CapturingMessageHandler rec;
	InitialCond ic;
	ic.readXML(doc.root());
	// The value is taken over under the name Value, not under the name in the file, so later code
	// finds the same name whatever the file said. 80 % is held as 0.8.
	EXPECT_EQ(ic.m_value.m_name, "Value");
	EXPECT_DOUBLE_EQ(ic.m_value.m_value, 0.8);
	const auto warnings = rec.ofType(KOR::MSG_WARNING);
	// Stops the test here if the count is wrong, because the next line reads the first entry.
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0].text, "Expected KOR:Parameter xml-tag with name 'Value', but name was 'Temperature'.");
}

TEST(InitialCond, ReadErrors) {
	// The expected texts run from the inner cause to the outer context and form the end of the
	// real stack.
	struct Case { const char * xml; std::vector<std::string> stack; };
	// Errors in the attributes stand alone, without a closing message. Errors in the child
	// elements are followed by one that names the condition, here 'a', which is known by then.
	const Case cases[] = {
		{ "<InitialCondition type=\"Temperature\"/>", {"Expected 'name' attribute in InitialCondition."} },
		{ "<InitialCondition name=\"a\"/>", {"Expected 'type' attribute in InitialCondition."} },
		{ "<InitialCondition name=\"a\" type=\"Moisture\"/>",
		  {"Cannot determine enumeration value for enumeration type 'InitialCond::condition_t' and keyword 'Moisture'."} },
		{ "<InitialCondition name=\"a\" type=\"Temperature\"><Value>1</Value></InitialCondition>",
		  {"Unknown XML tag with name 'Value' in InitialCondition element.", "Error reading InitialCondition element 'a'."} },
		{ "<InitialCondition name=\"a\" type=\"Temperature\">"
		  "<KOR:Parameter name=\"Value\" unit=\"Celsius\">1</KOR:Parameter></InitialCondition>",
		  {"Unit 'Celsius' not found.", "Error reading InitialCondition element 'a'."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		InitialCond ic;
		KOR::Exception ex = catchKORException([&] { ic.readXML(doc.root()); });
		std::vector<std::string> texts = stackTexts(ex);
		// the unit list may stack its own context below; compare the outer messages
		ASSERT_GE(texts.size(), c.stack.size());
		// Compares only the last entries, as many as the case lists. For the attribute cases this
		// still shows that no outer message was added after the error.
		EXPECT_EQ(std::vector<std::string>(texts.end() - c.stack.size(), texts.end()), c.stack);
	}
}

TEST(InitialCond, CheckErrors) {
	struct Case { InitialCond ic; const char * msg; };
	// Type and number are valid at first, and clear() then takes away the value, so the missing
	// value is the only thing wrong.
	InitialCond noValue = initialCond(InitialCond::C_Temperature, 20, "C");
	noValue.m_value.clear();
	// Where a limit is part of the valid range, the case lies beyond it: 100.01 % is refused, and
	// 100 % is accepted further down. A capillary pressure must be negative, so 0 Pa itself is
	// already an error. Several types share one message, since the four mass densities are checked
	// alike, as are the two volumetric contents. The last case carries a value, so it is the type
	// that is refused.
	const Case cases[] = {
		{ noValue, "Initial condition 'IC' does not have a value." },
		{ initialCond(InitialCond::C_MoistureContent, -0.01, "m3/m3"),
		  "Initial condition 'IC' has an invalid volumetric content (< 0 m3/m3)." },
		{ initialCond(InitialCond::C_SolutionContent, -0.01, "m3/m3"),
		  "Initial condition 'IC' has an invalid volumetric content (< 0 m3/m3)." },
		{ initialCond(InitialCond::C_MoistureMassByMass, -1e-9, "kg/kg"),
		  "Initial condition 'IC' has an invalid mass content (< 0 kg/kg)." },
		{ initialCond(InitialCond::C_RelativeHumidity, -1, "%"),
		  "Initial condition 'IC' has an invalid relative humidity (< 0 %)." },
		{ initialCond(InitialCond::C_RelativeHumidity, 100.01, "%"),
		  "Initial condition 'IC' has an invalid relative humidity (> 100 %)." },
		{ initialCond(InitialCond::C_CapillaryPressure, 0, "Pa"),
		  "Initial condition 'IC' has an invalid capillary pressure (>= 0 Pa)." },
		{ initialCond(InitialCond::C_MoistureMass, -1, "kg/m3"),
		  "Initial condition 'IC' has an invalid mass density (< 0 kg/m3)." },
		{ initialCond(InitialCond::C_VOCMass, -1, "kg/m3"),
		  "Initial condition 'IC' has an invalid mass density (< 0 kg/m3)." },
		{ initialCond(InitialCond::C_SolutionMass, -1, "kg/m3"),
		  "Initial condition 'IC' has an invalid mass density (< 0 kg/m3)." },
		{ initialCond(InitialCond::C_SaltMass, -1, "kg/m3"),
		  "Initial condition 'IC' has an invalid mass density (< 0 kg/m3)." },
		{ initialCond(InitialCond::NUM_C, 1, "K"), "Initial condition 'IC' does not have a valid condition type." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.msg);
		KOR::Exception ex = catchKORException([&] { c.ic.checkParameters(); });
		// The whole stack must be this one text: checkParameters adds no outer message of its own.
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{c.msg});
		EXPECT_EQ(ex.messageStack().back().m_where, "[InitialCond::checkParameters]");
	}
	// valid limits
	initialCond(InitialCond::C_RelativeHumidity, 100, "%").checkParameters();
	// These calls stand without a macro: an exception leaving them ends the test as failed. With 0
	// % and the 100 % above, both ends of the humidity range count as valid.
	initialCond(InitialCond::C_RelativeHumidity, 0, "%").checkParameters();
	// The counterpart to the refused 0 Pa: any negative pressure will do, and -1 Pa is close to
	// the limit.
	initialCond(InitialCond::C_CapillaryPressure, -1, "Pa").checkParameters();
	initialCond(InitialCond::C_MoistureContent, 0, "m3/m3").checkParameters();
}

TEST(InitialCond, ImplausibleTemperaturesOnlyWarn) {
	// A null warning means the check must stay silent.
	struct Case { double value; const char * unit; const char * warning; };
	// The limit is computed as -50 + 273.15, which in double gives 223.14999999999998. The value
	// -50 C is converted the same way, meets the limit and warns, whereas 223.15 typed in K lies a
	// rounding step above it and does not. At the upper end 373.15 K equals the limit and warns.
	const Case cases[] = {
		{ 223.15, "K", nullptr },		// above 223.14999999999998
		{ -50, "C", "Initial condition 'IC' has probably an invalid temperature (<= -50 C)." },
		{ 223.1, "K", "Initial condition 'IC' has probably an invalid temperature (<= -50 C)." },
		{ 373.15, "K", "Initial condition 'IC' has probably an invalid temperature (>= 100 C)." },
		{ 99.9, "C", nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.value);
		VallornTest::CapturingMessageHandler rec;
		// No exception is expected, so this also shows that the values which warn here are still
		// accepted; a refusal would end the test as failed.
		initialCond(InitialCond::C_Temperature, c.value, c.unit).checkParameters();
		const auto warnings = rec.ofType(KOR::MSG_WARNING);
		if (c.warning == nullptr) {
			EXPECT_TRUE(warnings.empty());
		}
		else {
			// Exactly one warning, checked before the entry is read.
			ASSERT_EQ(warnings.size(), 1u);
			EXPECT_EQ(warnings[0].text, c.warning);
			EXPECT_EQ(warnings[0].id, "[InitialCond::checkParameters]");
		}
	}
}

TEST(InitialCond, TemperaturesOutsideTheAirRangeAreRefused) {
	// beyond -100 ... 100 C the run started from an energy its states cannot show (1e6 C ran to
	// the end at the upper temperature limit); the warning of a high temperature comes first
	struct Case { double value; const char * unit; const char * error; const char * warning; };
	// Every case below lies at or beyond one of the two warning limits, so each one expects HIGH
	// or LOW, the accepted ones too.
	const char * const HIGH = "Initial condition 'IC' has probably an invalid temperature (>= 100 C).";
	const char * const LOW = "Initial condition 'IC' has probably an invalid temperature (<= -50 C).";
	// The range includes its ends: 100 C and -100 C pass with a warning, 100.01 C and -100.5 C are
	// refused. The message gives the temperature in C whatever the input unit was: 173 K - 273.15
	// = -100.15 C.
	const Case cases[] = {
		{ 1e6, "C", "Initial condition 'IC' has a temperature of 1e+06 C, outside the range of air temperatures from -100 to 100 C.", HIGH },
		{ 150, "C", "Initial condition 'IC' has a temperature of 150 C, outside the range of air temperatures from -100 to 100 C.", HIGH },
		{ 100.01, "C", "Initial condition 'IC' has a temperature of 100.01 C, outside the range of air temperatures from -100 to 100 C.", HIGH },
		{ -100.5, "C", "Initial condition 'IC' has a temperature of -100.5 C, outside the range of air temperatures from -100 to 100 C.", LOW },
		{ 173, "K", "Initial condition 'IC' has a temperature of -100.15 C, outside the range of air temperatures from -100 to 100 C.", LOW },
		{ 100, "C", nullptr, HIGH },
		{ 373.15, "K", nullptr, HIGH },
		{ -100, "C", nullptr, LOW },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.value) + " " + c.unit);
		// A new handler for each case, so the count of one below refers to this check alone.
		VallornTest::CapturingMessageHandler rec;
		const InitialCond ic = initialCond(InitialCond::C_Temperature, c.value, c.unit);
		if (c.error == nullptr) {
			EXPECT_NO_THROW(ic.checkParameters());
		}
		else {
			// The exception is caught here, so the test goes on to the warnings, which must have
			// been issued before the refusal.
			KOR::Exception ex = catchKORException([&] { ic.checkParameters(); });
			EXPECT_EQ(stackTexts(ex), std::vector<std::string>{c.error});
			EXPECT_EQ(ex.messageStack().back().m_where, "[InitialCond::checkParameters]");
		}
		const auto warnings = rec.ofType(KOR::MSG_WARNING);
		// Holds for accepted and refused values alike: the refusal does not replace the warning,
		// and a value beyond both limits on its side does not warn twice.
		ASSERT_EQ(warnings.size(), 1u);
		EXPECT_EQ(warnings[0].text, c.warning);
	}
}
