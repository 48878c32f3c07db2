/*	Tests of the Outputs section. */
#include <gtest/gtest.h>

#include "VALLORN_KeywordList.h"
#include "VALLORN_Outputs.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStdException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

namespace {
// Gives the name that belongs to a parameter number, so that the range cases can build a parameter
// from its number alone.
std::string KeywordList_keyword(int para) { return VALLORN::KeywordList::Keyword("Outputs::para_t", para); }
}

TEST(Outputs, defaultsPassCheck) {
	Outputs o;
	EXPECT_EQ(o.para[Outputs::P_MaximumHygricRH].m_name, "MaximumHygricRH");
	// The value is held as a fraction while its display unit is %, so 95 % is stored as 0.95. A
	// small margin allows for rounding in the conversion.
	EXPECT_NEAR(o.para[Outputs::P_MaximumHygricRH].m_value, 0.95, 1e-15);
	EXPECT_EQ(o.para[Outputs::P_MaximumHygricRH].m_ioUnit.name(), "%");
	// An empty name marks a parameter as not set. The check accepts that, and so the defaults pass
	// without any reference values.
	EXPECT_TRUE(o.para[Outputs::P_ThermalExpansionTRef].m_name.empty());
	EXPECT_EQ(o.intPara[Outputs::IP_AsciiPrecision].m_name, "AsciiPrecision");
	EXPECT_EQ(o.intPara[Outputs::IP_AsciiPrecision].m_value, -1);
	EXPECT_EQ(o.timeUnit.name(), "h");
	EXPECT_TRUE(o.binaryFormat.m_name.empty());
	EXPECT_NO_THROW(o.checkParameters());
}

TEST(Outputs, readSection) {
	// The document mixes valid entries with an unknown element and a comment, neither of which
	// stops the reading.
	XmlDoc doc(
		"<Outputs>\n"
		"  <KOR:Unit name=\"TimeUnit\">min</KOR:Unit>\n"
		"  <KOR:Flag name=\"BinaryFormat\">true</KOR:Flag>\n"
		"  <KOR:Parameter name=\"ThermalExpansionTRef\" unit=\"C\">20</KOR:Parameter>\n"
		"  <KOR:Parameter name=\"HygricExpansionRHRef\" unit=\"\">0.5</KOR:Parameter>\n"
		"  <AsciiPrecision>7 digits</AsciiPrecision>\n"
		"  <Foo/>\n"
		"  <!-- ignored -->\n"
		"  <OutputGrids>\n"
		"    <OutputGrid name=\"hourly\"><Interval><KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>"
		"<KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter></Interval></OutputGrid>\n"
		"  </OutputGrids>\n"
		"  <OutputFiles>\n"
		"    <OutputFile name=\"T\"><Quantity unit=\"C\">Temperature</Quantity><TimeType>None</TimeType>"
		"<SpaceType>Single</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>\n"
		"  </OutputFiles>\n"
		"</Outputs>");
	Outputs o;
	o.readXML(doc.root());
	EXPECT_EQ(o.timeUnit.name(), "min");
	EXPECT_TRUE(o.binaryFormat.isEnabled());
	// Temperatures are stored in K: 20 C + 273.15 = 293.15 K.
	EXPECT_NEAR(o.para[Outputs::P_ThermalExpansionTRef].m_value, 293.15, 1e-12);
	EXPECT_EQ(o.para[Outputs::P_HygricExpansionRHRef].m_value, 0.5);
	EXPECT_EQ(o.para[Outputs::P_HygricExpansionRHRef].m_ioUnit.id(), 0u);	// set without unit
	// The leading number of "7 digits" is taken and the rest is ignored. Text without a number,
	// such as "high", is refused in the error test below.
	EXPECT_EQ(o.intPara[Outputs::IP_AsciiPrecision].m_value, 7);
	ASSERT_EQ(o.grids.size(), 1u);
	ASSERT_EQ(o.files.size(), 1u);
	// The file keeps just the name of its grid at this stage; reading the section isn't shown to
	// link the two.
	EXPECT_EQ(o.files[0].m_gridName, "hourly");
	// a parameter read without unit has no unit to compare with the bounds
	KOR::Exception ex = catchKORException([&] { o.checkParameters(); });
	EXPECT_EQ(ex.messageStack()[0].m_where, "[Parameter::checkIfValueIsUpperBound]");
	// with its unit, and a realistic reference temperature of thermal expansion, the check passes
	o.para[Outputs::P_HygricExpansionRHRef] = KOR::Parameter("HygricExpansionRHRef", 50, "%");
	// Stating the value as 50 % gives it a unit in which the bounds can be compared. It is the
	// same humidity as the 0.5 that failed above.
	EXPECT_NO_THROW(o.checkParameters());
}

TEST(Outputs, timeUnits) {
	for (const char * u : { "min", "d", "s", "a" }) {
		SCOPED_TRACE(u);
		// Each unit is read into a fresh object, so no pass can succeed on a unit left over from
		// the one before.
		XmlDoc doc(std::string("<Outputs><KOR:Unit name=\"TimeUnit\">") + u + "</KOR:Unit></Outputs>");
		Outputs o;
		o.readXML(doc.root());
		EXPECT_EQ(o.timeUnit.name(), u);
	}
	// The unit "m" exists but doesn't measure time, so it gets a different message from a unit
	// that isn't known at all, such as "fortnight" below.
	XmlDoc doc("<Outputs><KOR:Unit name=\"TimeUnit\">m</KOR:Unit></Outputs>");
	Outputs o;
	KOR::Exception ex = catchKORException([&] { o.readXML(doc.root()); });
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(stackTexts(ex)[0], "Unit 'm' in 'Outputs' section is not a time unit.");
	EXPECT_EQ(stackTexts(ex)[1], "Error reading Outputs element.");
	EXPECT_EQ(ex.messageStack()[1].m_where, "[Outputs::readXML]");
	// The failed reading leaves the default in place: the unit is tested before it is stored.
	EXPECT_EQ(o.timeUnit.name(), "h");
}

TEST(Outputs, readErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	// Each level that an error passes through adds one entry, innermost first. A grid without a
	// name therefore yields four: the grid's own message, the number of the entry in its list, the
	// list, and the section. Entries count from 1, and the line is 1 because each document is
	// written on a single line.
	const Case cases[] = {
		{ "<Outputs><KOR:Unit name=\"TimeUnit\">fortnight</KOR:Unit></Outputs>",
		  { "Unit 'fortnight' not found.", "Error reading Outputs element." } },
		{ "<Outputs><KOR:Unit name=\"OutputUnit\">h</KOR:Unit></Outputs>",
		  { "Unknown unit 'OutputUnit' in 'Outputs' section.", "Error reading Outputs element." } },
		{ "<Outputs><KOR:Flag name=\"Binary\">true</KOR:Flag></Outputs>",
		  { "Unknown flag 'Binary' in 'Outputs' section.", "Error reading Outputs element." } },
		{ "<Outputs><KOR:Flag name=\"BinaryFormat\">maybe</KOR:Flag></Outputs>",
		  { "", "Error reading Outputs element." } },
		{ "<Outputs><KOR:Parameter name=\"MaxRH\" unit=\"%\">90</KOR:Parameter></Outputs>",
		  { "", "Unknown KOR Parameter tag with name 'MaxRH' in Outputs element.", "Error reading Outputs element." } },
		{ "<Outputs><AsciiPrecision>high</AsciiPrecision></Outputs>",
		  { "Invalid parameter value for 'AsciiPrecision' property.", "Error reading Outputs element." } },
		{ "<Outputs><OutputGrids><OutputGrid/></OutputGrids></Outputs>",
		  { "Missing name attribute in OutputGrid definition.", "Error reading entry 1! Please check line: 1.",
			"Error reading output grids.", "Error reading Outputs element." } },
		{ "<Outputs><OutputFiles><OutputFile/></OutputFiles></Outputs>",
		  { "Missing name attribute in OutputFile definition.", "Error reading entry 1! Please check line: 1.",
			"Error reading output files.", "Error reading Outputs element." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		Outputs o;
		KOR::Exception ex = catchKORException([&] { o.readXML(doc.root()); });
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
	}
	// missing attributes of the element readers pass as standard exceptions
	XmlDoc doc("<Outputs><KOR:Flag>true</KOR:Flag></Outputs>");
	Outputs o;
	// Such an exception leaves readXML() as it is, without the "Error reading Outputs element."
	// context, so a caller that catches only KOR::Exception would miss it.
	std::string what = expectStdException([&] { o.readXML(doc.root()); });
	EXPECT_NE(what.find("Missing 'name' attribute"), std::string::npos) << what;
}

TEST(Outputs, checkRanges) {
	struct Case { int para; double value; const char * unit; bool ok; };
	// The limits themselves are accepted, so 0 % and 100 % pass while -1 % and 101 % fail. The
	// value of 50 K shows that units are converted before comparing: it is -223.15 C and refused,
	// although the bare number 50 would lie between 0 and 100.
	const Case cases[] = {
		{ Outputs::P_MaximumHygricRH, 100, "%", true },
		{ Outputs::P_MaximumHygricRH, 0, "%", true },
		{ Outputs::P_MaximumHygricRH, 101, "%", false },
		{ Outputs::P_MaximumHygricRH, -1, "%", false },
		{ Outputs::P_HygricExpansionRHRef, 50, "%", true },
		{ Outputs::P_HygricExpansionRHRef, 100.5, "%", false },
		// thermal expansion reference bounded in C (0 to 100 C, i.e. 273.15 to 373.15 K)
		{ Outputs::P_ThermalExpansionTRef, 20, "C", true },
		{ Outputs::P_ThermalExpansionTRef, 293.15, "K", true },
		{ Outputs::P_ThermalExpansionTRef, 0, "C", true },
		{ Outputs::P_ThermalExpansionTRef, 100, "C", true },
		{ Outputs::P_ThermalExpansionTRef, -5, "C", false },
		{ Outputs::P_ThermalExpansionTRef, 50, "K", false },
		{ Outputs::P_ThermalExpansionTRef, 101, "C", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.para) + " " + std::to_string(c.value) + " " + c.unit);
		Outputs o;
		// Only one parameter is replaced. The others keep their defaults, which pass the check, so
		// a refusal can come only from the value under test.
		o.para[c.para] = KOR::Parameter(KeywordList_keyword(c.para), c.value, c.unit);
		if (c.ok) {
			EXPECT_NO_THROW(o.checkParameters());
			// An accepted case has no exception to examine, so the rest of the loop body is
			// skipped.
			continue;
		}
		KOR::Exception ex = catchKORException([&] { o.checkParameters(); });
		ASSERT_EQ(ex.messageStack().size(), 2u);
		// The innermost entry comes from the parameter's own range test, and the section adds the
		// second one.
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Parameter::test]");
		EXPECT_EQ(stackTexts(ex)[1], "Outputs have invalid parameters.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[Outputs::checkParameters]");
	}
	// the grids are checked, the definitions are not
	Outputs o;
	// The grid has a name but no intervals, which reading would accept and only the check refuses.
	o.grids.resize(1);
	o.grids[0].m_name = "empty";
	KOR::Exception ex = catchKORException([&] { o.checkParameters(); });
	EXPECT_EQ(stackTexts(ex)[0], "Output Grid 'empty' does not have any intervals.");
}
