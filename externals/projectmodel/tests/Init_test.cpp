/*	Tests of the Init section. */
#include <functional>

#include <gtest/gtest.h>

#include "VALLORN_Init.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

namespace {

// Wraps the given children in the two outer elements. Errors raised inside therefore carry the
// SimulationParameter message as the outermost text of their stack.
std::string initWith(const std::string & simulationParameter) {
	return "<Init><SimulationParameter>" + simulationParameter + "</SimulationParameter></Init>";
}

} // namespace

TEST(Init, defaults) {
	// The expected values are written out here as numbers, so a changed default shows up even
	// where writer and reader would still agree with each other.
	Init i;
	EXPECT_EQ(i.balanceEquationModule, "BEHeat");
	EXPECT_EQ(i.intPara[Init::IP_StartYear].m_name, "StartYear");
	EXPECT_EQ(i.intPara[Init::IP_StartYear].m_value, 2007);
	// An empty name marks a parameter as not given. The same test is used below for flags, for the
	// longitude and for the end of the interval.
	EXPECT_TRUE(i.intPara[Init::IP_TimeZone].m_name.empty());
	for (int f : { Init::F_UseKirchhoffPotential, Init::F_PreventOverfilling, Init::F_UseStrictMaterialChecks, Init::F_UseUpperTemperatureLimit })
		EXPECT_TRUE(i.flags[f].isEnabled()) << f;
	// These two flags are given and off: they have a name and the state false. UseIce and
	// UseCustomLocation below have no name and so count as not given.
	for (int f : { Init::F_UseBouyancyLiquid, Init::F_UseBouyancyGas }) {
		EXPECT_FALSE(i.flags[f].m_name.empty()) << f;
		EXPECT_FALSE(i.flags[f].m_state) << f;
	}
	EXPECT_TRUE(i.flags[Init::F_UseIce].m_name.empty());
	EXPECT_TRUE(i.flags[Init::F_UseCustomLocation].m_name.empty());
	// Held in K while the display unit stays C: 20 C + 273.15 = 293.15. The small tolerance allows
	// for rounding in the conversion.
	EXPECT_NEAR(i.para[Init::P_IsothermalTRef].m_value, 293.15, 1e-12);
	EXPECT_EQ(i.para[Init::P_IsothermalTRef].m_ioUnit.name(), "C");
	EXPECT_NEAR(i.para[Init::P_Albedo].m_value, 0.2, 1e-15);
	EXPECT_TRUE(i.para[Init::P_Longitude].m_name.empty());
	EXPECT_NEAR(i.defaultInitialConditions[Init::DIC_DefaultTemperature].m_value, 293.15, 1e-12);
	EXPECT_NEAR(i.defaultInitialConditions[Init::DIC_DefaultRelativeHumidity].get_value("%"), 80, 1e-12);
	EXPECT_EQ(i.interval.m_para[Interval::P_Start].m_value, 0);
	// With a start of 0 and a duration of 5 d the end is 5 * 86400 = 432000 s.
	EXPECT_EQ(i.interval.endTime(), 5 * 86400);
	EXPECT_EQ(i.interval.m_para[Interval::P_Duration].m_ioUnit.name(), "d");
	// The default uses Duration alone. A caller who sets End has to clear Duration, because both
	// together are refused by checkParameters (see checkInterval).
	EXPECT_TRUE(i.interval.m_para[Interval::P_End].m_name.empty());
	EXPECT_EQ(i.lambdaSelection, 2);
	EXPECT_TRUE(i.climateDataFilePath.str().empty());
	EXPECT_NO_THROW(i.checkParameters());
}

TEST(Init, readSimulationParameters) {
	// Not passed to anything, so it has to exist before readXML runs in order to collect its
	// messages. It serves both readings in this test.
	CapturingMessageHandler rec;
	// The input holds some edge cases on purpose: the module MyFlux is listed twice, StartYear
	// ends in a letter and TimeZone begins with a blank.
	XmlDoc doc(initWith(
		"<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<FluxModules><Module overrides=\"FluxA\">MyFlux</Module><Module overrides=\"FluxB\">MyFlux</Module></FluxModules>"
		"<SourceModules><Module overrides=\"Src\">MySource</Module></SourceModules>"
		"<Interval><KOR:Parameter name=\"Duration\" unit=\"a\">2</KOR:Parameter></Interval>"
		"<ClimateDataFilePath>${Project Directory}/climate/Holzkirchen.c6b</ClimateDataFilePath>"
		"<KOR:Parameter name=\"Longitude\" unit=\"Deg\">11.7</KOR:Parameter>"
		"<KOR:Flag name=\"UseIce\">yes</KOR:Flag>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">60</DefaultInitialCondition>"
		"<LambdaSelection>LambdaDry</LambdaSelection>"
		"<StartYear>2010x</StartYear>"
		"<TimeZone> 1</TimeZone>") + "");
	// Foo stands directly under Init here. The same element inside SimulationParameter is an
	// error, as readErrors shows.
	XmlDoc full("<Init><SimulationParameter><BalanceEquationModule>BEHeatMoisture</BalanceEquationModule></SimulationParameter>"
				"<Foo/><SolverParameter/></Init>");
	Init i;
	i.readXML(doc.root());
	EXPECT_EQ(i.balanceEquationModule, "BEHeatMoisture");
	// The module name is the key, so the second entry for MyFlux replaces the first: FluxA is gone
	// and FluxB remains.
	EXPECT_EQ(i.fluxModules, (std::map<std::string, std::string>{ { "MyFlux", "FluxB" } }));
	EXPECT_EQ(i.sourceModules, (std::map<std::string, std::string>{ { "MySource", "Src" } }));
	// A year counts 365 days: 365 * 86400 = 31536000 s, twice that for 2 a.
	EXPECT_EQ(i.interval.endTime(), 2 * 31536000.0);
	EXPECT_EQ(i.climateDataFilePath.str(), "${Project Directory}/climate/Holzkirchen.c6b");
	EXPECT_EQ(i.para[Init::P_Longitude].m_name, "Longitude");
	EXPECT_NEAR(i.para[Init::P_Longitude].get_value("Deg"), 11.7, 1e-9);
	EXPECT_TRUE(i.flags[Init::F_UseIce].isEnabled());
	EXPECT_EQ(i.flags[Init::F_UseIce].m_name, "UseIce");
	// Relative humidity is held as a fraction, so 60 % becomes 0.6.
	EXPECT_NEAR(i.defaultInitialConditions[Init::DIC_DefaultRelativeHumidity].m_value, 0.6, 1e-12);
	EXPECT_EQ(i.lambdaSelection, Init::LS_LambdaDry);
	// The number is read up to the first character that does not fit: "2010x" gives 2010 without a
	// warning. Text that does not begin with a number, like "x2010", is an error instead.
	EXPECT_EQ(i.intPara[Init::IP_StartYear].m_value, 2010);
	EXPECT_EQ(i.intPara[Init::IP_TimeZone].m_name, "TimeZone");
	EXPECT_EQ(i.intPara[Init::IP_TimeZone].m_value, 1);
	// Besides showing that the first reading is silent, this is the base for the count of exactly
	// one warning after the second reading, since rec is not emptied in between.
	EXPECT_TRUE(rec.ofType(KOR::MSG_WARNING).empty());

	// an unknown child of Init only warns
	Init j;
	j.readXML(full.root());
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].text, "Unknown element 'Foo' in 'Init' section.");
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].level, -1);
	EXPECT_EQ(j.balanceEquationModule, "BEHeatMoisture");

	// an empty Init leaves every default
	XmlDoc empty("<Init/>");
	Init k;
	// Reading changes only what the XML names; the values set by the constructor remain.
	k.readXML(empty.root());
	EXPECT_EQ(k.balanceEquationModule, "BEHeat");
	EXPECT_EQ(k.intPara[Init::IP_StartYear].m_value, 2007);
}

TEST(Init, readErrors) {
	// The texts run from the innermost cause to the outermost context, in the order of the
	// exception's message stack.
	struct Case { std::string xml; std::vector<std::string> stack; };
	const std::string fmt = "Invalid format of xml element '";
	// An error in a child picks up one message with the name of that child and then one for
	// SimulationParameter. Both speak of section 'Init'.
	const Case cases[] = {
		{ initWith("<StartYear>x2010</StartYear>"),
		  { "Invalid parameter value for 'StartYear' property.", fmt + "StartYear' in section 'Init'", fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<LambdaSelection>LambdaWet</LambdaSelection>"),
		  { "", "Invalid parameter value for LambdaSelection property.", fmt + "LambdaSelection' in section 'Init'",
			fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<KOR:Parameter name=\"Azimuth\" unit=\"Deg\">1</KOR:Parameter>"),
		  { "", fmt + "KOR:Parameter' in section 'Init'", fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<KOR:Parameter name=\"Height\" unit=\"ft\">1</KOR:Parameter>"),
		  { "Unit 'ft' not found.", fmt + "KOR:Parameter' in section 'Init'", fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<Foo/>"),
		  { "Unknown element 'Foo' in 'Init' section.", fmt + "Foo' in section 'Init'", fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<FluxModules><Flux/></FluxModules>"),
		  { "Expected child element 'Module'in element 'FluxModules'.", fmt + "FluxModules' in section 'Init'",
			fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<SourceModules><Flux/></SourceModules>"),
		  { "Expected child element 'Module'in element 'SourceModules'.", fmt + "SourceModules' in section 'Init'",
			fmt + "SimulationParameter' in section 'Init'" } },
		{ initWith("<KOR:Flag name=\"UseIce\">sometimes</KOR:Flag>"),
		  { "", fmt + "KOR:Flag' in section 'Init'", fmt + "SimulationParameter' in section 'Init'" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		Init i;
		KOR::Exception ex = catchKORException([&] { i.readXML(doc.root()); });
		// Has to come before the two lookups below: every case expects at least two entries, and
		// with fewer the index size() - 2 would run out of range.
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
		// The last entry belongs to the outermost method. The one before it comes from the method
		// that reads the children of SimulationParameter.
		EXPECT_EQ(ex.messageStack().back().m_where, "[Init::readXML]");
		EXPECT_EQ(ex.messageStack()[ex.messageStack().size() - 2].m_where, "[Init::readGeneralParametersXML]");
	}
	// a Module without "overrides": the attribute error, a line feed and the element message
	XmlDoc doc(initWith("<FluxModules><Module>X</Module></FluxModules>"));
	Init i;
	KOR::Exception ex = catchKORException([&] { i.readXML(doc.root()); });
	std::vector<std::string> texts = stackTexts(ex);
	// Two entries, not three: the FluxModules message is joined to the attribute error within one
	// text and does not form an entry of its own.
	ASSERT_EQ(texts.size(), 2u);
	// rfind with position 0 matches only at the beginning, so the text must start with this
	// message. What follows the attribute name is left open.
	EXPECT_EQ(texts[0].rfind("Error in XML file, line 1: Missing 'overrides' attribute", 0), 0u) << texts[0];
	EXPECT_NE(texts[0].find("\nInvalid format of xml element 'FluxModules' in section 'Init'"), std::string::npos);
	EXPECT_EQ(texts[1], fmt + "SimulationParameter' in section 'Init'");
}

TEST(Init, checkInterval) {
	Init i;
	// A fresh Init already has a duration of 5 d, so adding an end is enough to give both.
	i.interval.m_para[Interval::P_End] = KOR::Parameter("End", 3, "d");	// End and Duration
	KOR::Exception ex = catchKORException([&] { i.checkParameters(); });
	ASSERT_EQ(ex.messageStack().size(), 2u);
	// The conflict is found by the interval itself, and Init adds its own message on top. The
	// range errors in the next test come from Init directly.
	EXPECT_EQ(ex.messageStack()[0].m_where, "[Interval::checkParameters]");
	EXPECT_EQ(stackTexts(ex)[1], "Init has invalid parameters.");
	EXPECT_EQ(ex.messageStack()[1].m_where, "[Init::checkParameters]");
}

TEST(Init, SimulationIntervalAndSolverSettingRanges) {
	// One change to a default Init and the error it must cause.
	struct Case {
		const char *	label;
		std::function<void(Init &)> change;
		std::string		error;	///< empty: accepted
	};
	using VALLORN::SolverSettings;
	// Most cases sit on or just beyond a limit. The longest duration of 1000 a is accepted and
	// 1001 a is not; a relative tolerance of exactly 1 is refused, while an exponent of exactly 0
	// is accepted. The messages show the value in the unit it was given in, such as 0 d, even
	// where the limits are in another unit.
	const Case cases[] = {
		{ "defaults", [](Init &) {}, "" },
		{ "zero duration", [](Init & i) { i.interval.m_para[Interval::P_Duration] = KOR::Parameter("Duration", 0, "d"); },
		  "Parameter 'Duration' of the simulation interval of section 'Init' is 0 d: it must be > 0 a and <= 1000 a." },
		{ "absurd duration", [](Init & i) { i.interval.m_para[Interval::P_Duration] = KOR::Parameter("Duration", 1001, "a"); },
		  "Parameter 'Duration' of the simulation interval of section 'Init' is 1001 a: it must be > 0 a and <= 1000 a." },
		{ "longest duration", [](Init & i) { i.interval.m_para[Interval::P_Duration] = KOR::Parameter("Duration", 1000, "a"); }, "" },
		{ "zero maximum step", [](Init & i) {
			// 0 min is reported in min although the limit is stated in s.
			i.solverSettings.m_para[SolverSettings::P_MaxTimeStep] = KOR::Parameter("MaxTimeStep", 0, "min"); },
		  "Parameter 'MaxTimeStep' of the solver settings of section 'Init' is 0 min: it must be > 0 s." },
		{ "negative minimum step", [](Init & i) {
			i.solverSettings.m_para[SolverSettings::P_MinTimeStep] = KOR::Parameter("MinTimeStep", -1, "s"); },
		  "Parameter 'MinTimeStep' of the solver settings of section 'Init' is -1 s: it must be > 0 s." },
		{ "relative tolerance 1", [](Init & i) {
			i.solverSettings.m_para[SolverSettings::P_RelTol] = KOR::Parameter("RelTol", 1, "---"); },
		  "Parameter 'RelTol' of the solver settings of section 'Init' is 1 ---: it must be > 0 and < 1." },
		{ "zero absolute tolerance", [](Init & i) {
			i.solverSettings.m_para[SolverSettings::P_AbsTolMoisture] = KOR::Parameter("AbsTolMoisture", 0, "kg"); },
		  "Parameter 'AbsTolMoisture' of the solver settings of section 'Init' is 0 kg: it must be > 0." },
		{ "order 6", [](Init & i) {
			// The first whole number above the accepted range of 1 to 5.
			i.solverSettings.m_para[SolverSettings::P_MaxOrder] = KOR::Parameter("MaxOrder", 6, "---"); },
		  "Parameter 'MaxOrder' of the solver settings of section 'Init' is 6 ---: it must be >= 1 and <= 5." },
		{ "no Newton iteration", [](Init & i) {
			i.solverSettings.m_para[SolverSettings::P_MaxNonlinIter] = KOR::Parameter("MaxNonlinIter", 0, "---"); },
		  "Parameter 'MaxNonlinIter' of the solver settings of section 'Init' is 0 ---: it must be >= 1." },
		{ "volume exponent above 1", [](Init & i) {
			i.solverSettings.m_para[SolverSettings::P_ErrorWeightVolumeExponent] =
				KOR::Parameter("ErrorWeightVolumeExponent", 1.5, "---"); },
		  "Parameter 'ErrorWeightVolumeExponent' of the solver settings of section 'Init' is 1.5 ---: it must be >= 0 and <= 1." },
		{ "volume exponent 0", [](Init & i) {
			// The lower limit belongs to the range, unlike that of the tolerances and time steps,
			// which must be greater than 0.
			i.solverSettings.m_para[SolverSettings::P_ErrorWeightVolumeExponent] =
				KOR::Parameter("ErrorWeightVolumeExponent", 0, "---"); }, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.label);
		// A new Init for each case, so a change cannot leak into the next one and the error found
		// belongs to this change only.
		Init i;
		c.change(i);
		if (c.error.empty()) {
			EXPECT_NO_THROW(i.checkParameters());
			continue;
		}
		KOR::Exception ex = catchKORException([&] { i.checkParameters(); });
		// Compares the complete stack: exactly one cause and the closing message of Init, so a
		// second complaint about another parameter would fail as well.
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{ c.error, "Init has invalid parameters." }));
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Init::checkParameters]");
	}
}
