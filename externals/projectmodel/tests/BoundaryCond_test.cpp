/*	Tests of boundary conditions: reading, coefficient ranges, pipe collector checks and climate linking. */
#include <limits>

#include <gtest/gtest.h>

#include "VALLORN_BoundaryCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStdException;
using VallornTest::stackTexts;

namespace {

/*! A valid pipe collector (heat conduction) boundary condition. */
BoundaryCond pipeCollector() {
	// Meets every check of checkParameters, so a test can spoil one value and be sure which error
	// follows. The wall fits: 20 mm is more than 2 * 2 mm. No fluid settings flag, glycol value or
	// feeding pipe is set; tests that need one add it.
	BoundaryCond bc;
	bc.m_name = "Pipe";
	bc.m_type = BoundaryCond::C_HeatConduction;
	bc.m_kind = BoundaryCond::K_PipeCollectorModel;
	bc.m_para[BoundaryCond::P_PipeCollectorDiameter] = KOR::Parameter("PipeCollectorDiameter", 20, "mm");
	bc.m_para[BoundaryCond::P_PipeCollectorThickness] = KOR::Parameter("PipeCollectorThickness", 2, "mm");
	bc.m_para[BoundaryCond::P_PipeCollectorThermalConductivity] = KOR::Parameter("PipeCollectorThermalConductivity", 0.4, "W/mK");
	bc.m_para[BoundaryCond::P_PipeCollectorFluidHeatCapacity] = KOR::Parameter("PipeCollectorFluidHeatCapacity", 4180, "J/kgK");
	bc.m_para[BoundaryCond::P_PipeCollectorLength] = KOR::Parameter("PipeCollectorLength", 50, "m");
	bc.m_para[BoundaryCond::P_PipeCollectorModelFraction] = KOR::Parameter("PipeCollectorModelFraction", 100, "%");
	return bc;
}

/*! A named climate condition of a type. */
ClimateCond climate(const char * name, ClimateCond::condition_t type) {
	// The kind is constant but no value is given, so the result serves for linking by name and
	// type and not for calculation.
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = ClimateCond::K_Constant;
	return cc;
}

} // namespace


TEST(BoundaryCond, Defaults) {
	BoundaryCond bc;
	// These are the numbers of a condition whose type and kind have not been read yet.
	EXPECT_EQ(bc.m_type, 9);
	EXPECT_EQ(bc.m_kind, 11);
	// Parameters have no name until they are read or set.
	for (int i = 0; i < BoundaryCond::NUM_P; ++i)
		EXPECT_TRUE(bc.m_para[i].m_name.empty());
	for (int i = 0; i < BoundaryCond::NUM_IP; ++i)
		EXPECT_TRUE(bc.m_intPara[i].m_name.empty());
	// The reference texts and the pointers share the same index, the climate quantity. The
	// pointers stay null until assignClimateCond has run.
	for (int i = 0; i < ClimateCond::NUM_C; ++i) {
		EXPECT_TRUE(bc.m_ccReferences[i].empty());
		EXPECT_EQ(bc.m_climateConds[i], nullptr);
	}
	EXPECT_TRUE(bc.m_generatedClimateConds.empty());
	EXPECT_EQ(bc.schedule, nullptr);
	EXPECT_EQ(bc.m_contactCond, nullptr);
}

TEST(BoundaryCond, ReadXML) {
	XmlDoc doc("<BoundaryCondition name=\"Outside\" type=\"HeatConduction\" kind=\"Exchange\">\n"
			   "  <KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">17</KOR:Parameter>\n"
			   "  <KOR:Flag name=\"FluidSettingsHeatPipe\">true</KOR:Flag>\n"
			   "  <Output name=\"PipeCollectorQdot\">yes</Output>\n"
			   "  <CCReference type=\"Temperature\">[current location]::Temperature</CCReference>\n"
			   "  <CCReference type=\"RelativeHumidity\">80 %</CCReference>\n"
			   "  <Schedule>Winter</Schedule>\n"
			   "  <OtherInterfaceReference>Pipe 1</OtherInterfaceReference>\n"
			   "  <ContactConditionName>Foil</ContactConditionName>\n"
			   "  <HP_GlycolKind> 2 </HP_GlycolKind>\n"
			   "  <HeatingCooling>1abc</HeatingCooling>\n"
			   "  <Schedule/>\n"
			   "</BoundaryCondition>");
	BoundaryCond bc;
	bc.readXML(doc.root());
	EXPECT_EQ(bc.m_name, "Outside");
	EXPECT_EQ(bc.m_type, BoundaryCond::C_HeatConduction);
	EXPECT_EQ(bc.m_kind, BoundaryCond::K_Exchange);
	EXPECT_EQ(bc.m_para[BoundaryCond::P_ExchangeCoefficient].m_value, 17);
	EXPECT_TRUE(bc.isFlagOn(BoundaryCond::F_FluidSettingsHeatPipe));
	// "yes" switches an output on, just as "true" does for the flag above.
	EXPECT_TRUE(bc.m_outputs[BoundaryCond::O_PipeCollectorQdot].isEnabled());
	EXPECT_EQ(bc.m_outputs[BoundaryCond::O_PipeCollectorQdot].m_name, "PipeCollectorQdot");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], "[current location]::Temperature");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_RelativeHumidity], "80 %");
	EXPECT_EQ(bc.m_scheduleName, "");	// the later, empty element overwrites
	EXPECT_EQ(bc.m_otherInterfaceReference, "Pipe 1");
	EXPECT_EQ(bc.m_contactConditionName, "Foil");
	EXPECT_EQ(bc.m_intPara[BoundaryCond::IP_HP_GlycolKind].m_name, "HP_GlycolKind");
	// Blanks around the number are accepted.
	EXPECT_EQ(bc.m_intPara[BoundaryCond::IP_HP_GlycolKind].m_value, 2);
	// Reading stops at the first character that is no digit, so "1abc" gives 1. A text that starts
	// with a letter, such as "x2" in ReadXMLErrors, is refused.
	EXPECT_EQ(bc.m_intPara[BoundaryCond::IP_HeatingCooling].m_value, 1);
}

TEST(BoundaryCond, ReadXMLErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	// A missing attribute gives one entry. An error in a child element adds an outer one that
	// names BoundaryCondition but not the child, so the inner text has to say which element or
	// keyword was wrong.
	const Case cases[] = {
		{ "<BoundaryCondition type=\"HeatConduction\" kind=\"Exchange\"/>",
		  {"Expected 'name' attribute in BoundaryCondition."} },
		{ "<BoundaryCondition name=\"a\" kind=\"Exchange\"/>", {"Expected 'type' attribute in BoundaryCondition."} },
		{ "<BoundaryCondition name=\"a\" type=\"HeatConduction\"/>", {"Expected 'kind' attribute in BoundaryCondition."} },
		{ "<BoundaryCondition name=\"a\" type=\"HeatConduction\" kind=\"Exchange\"><HP_GlycolKind>x2</HP_GlycolKind>"
		  "</BoundaryCondition>",
		  {"Invalid parameter value for 'HP_GlycolKind' property.", "Error reading BoundaryCondition element."} },
		{ "<BoundaryCondition name=\"a\" type=\"HeatConduction\" kind=\"Exchange\"><Climate/></BoundaryCondition>",
		  {"Unknown XML tag with name 'Climate' in BoundaryCondition element.", "Error reading BoundaryCondition element."} },
		{ "<BoundaryCondition name=\"a\" type=\"HeatConduction\" kind=\"Exchange\">"
		  "<CCReference type=\"Temp\">1 C</CCReference></BoundaryCondition>",
		  {"Cannot determine enumeration value for enumeration type 'ClimateCond::condition_t' and keyword 'Temp'.",
		   "Error reading BoundaryCondition element."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		BoundaryCond bc;
		KOR::Exception ex = catchKORException([&] { bc.readXML(doc.root()); });
		// The complete stack is compared, so an additional wrapping level would fail here as well.
		EXPECT_EQ(stackTexts(ex), c.stack);
		EXPECT_EQ(ex.messageStack().back().m_where, "[BoundaryCond::readXML]");
	}
	// the element readers' own errors arrive as standard exceptions
	XmlDoc doc("<BoundaryCondition name=\"a\" type=\"HeatConduction\" kind=\"Exchange\">\n"
			   "<Output>true</Output></BoundaryCondition>");
	BoundaryCond bc;
	EXPECT_EQ(expectStdException([&] { bc.readXML(doc.root()); }),
			  "Error in XML file, line 2: Missing 'name' attribute in element.");
}

TEST(BoundaryCond, OnlyPipeCollectorsAreChecked) {
	// No parameter is set, so there is no coefficient whose range could be checked and nothing
	// that has to be present.
	BoundaryCond bc;
	bc.m_name = "x";
	bc.m_type = BoundaryCond::C_HeatConduction;
	bc.m_kind = BoundaryCond::K_Exchange;
	EXPECT_NO_THROW(bc.checkParameters()) << "heat conduction exchange";
	// The pipe collector kind alone does not make its parameters required; the type must be heat
	// conduction as well. Otherwise this empty condition would fail on a missing parameter.
	bc.m_type = BoundaryCond::C_VaporDiffusion;
	bc.m_kind = BoundaryCond::K_PipeCollectorModel;
	EXPECT_NO_THROW(bc.checkParameters()) << "vapor diffusion pipe collector kind";
	EXPECT_NO_THROW(pipeCollector().checkParameters()) << "pipe collector";
}

TEST(BoundaryCond, PipeCollectorChecks) {
	// Each entry takes the valid collector and spoils one aspect of it. The inner text is the
	// cause, which the common message about the boundary condition then wraps.
	struct Case { const char * label; BoundaryCond bc; std::string inner; };
	std::vector<Case> cases;
	{
		BoundaryCond bc = pipeCollector();
		// The limit itself is excluded: a diameter of exactly 0 is an error.
		bc.m_para[BoundaryCond::P_PipeCollectorDiameter] = KOR::Parameter("PipeCollectorDiameter", 0, "m");
		cases.push_back({"zero diameter", bc, "Parameter 'PipeCollectorDiameter' out of range (must be > 0 m)."});
	}
	{
		BoundaryCond bc = pipeCollector();
		// After clear() the parameter counts as not given, which is reported differently from a
		// value out of range.
		bc.m_para[BoundaryCond::P_PipeCollectorLength].clear();
		cases.push_back({"missing length", bc, "PipeCollectorLength is required"});
	}
	{
		BoundaryCond bc = pipeCollector();
		// The wall takes exactly 2 * 0.01 m = 0.02 m, the whole diameter, so no room is left for
		// the fluid. Equality must fail too.
		bc.m_para[BoundaryCond::P_PipeCollectorDiameter] = KOR::Parameter("PipeCollectorDiameter", 0.02, "m");
		bc.m_para[BoundaryCond::P_PipeCollectorThickness] = KOR::Parameter("PipeCollectorThickness", 0.01, "m");
		cases.push_back({"thick wall", bc, "Pipe diameter must be larger than twice the thickness!"});
	}
	{
		BoundaryCond bc = pipeCollector();
		// This pipe is not fed by another one and has no fluid settings, so the heat capacity must
		// come from the parameter. The two exceptions are tested after the loop.
		bc.m_para[BoundaryCond::P_PipeCollectorFluidHeatCapacity].clear();
		cases.push_back({"missing heat capacity", bc, "PipeCollectorFluidHeatCapacity is required"});
	}
	{
		BoundaryCond bc = pipeCollector();
		// A fraction of 0 % is excluded like a zero diameter; the valid collector uses 100 %.
		bc.m_para[BoundaryCond::P_PipeCollectorModelFraction] = KOR::Parameter("PipeCollectorModelFraction", 0, "%");
		cases.push_back({"zero fraction", bc, "Parameter 'PipeCollectorModelFraction' out of range (must be > 0 %)."});
	}
	{
		BoundaryCond bc = pipeCollector();
		// The flag alone is accepted further down. Glycol kind 1 is what makes the content
		// necessary, so both have to be set to reach this error.
		bc.m_flag[BoundaryCond::F_FluidSettingsHeatPipe].set("FluidSettingsHeatPipe", true);
		bc.m_intPara[BoundaryCond::IP_HP_GlycolKind].set("HP_GlycolKind", 1);
		cases.push_back({"glycol content needed", bc, "PipeCollectorGlycolContent is required"});
	}
	{
		BoundaryCond bc = pipeCollector();
		// The number is fine, but W/m2K is a coefficient per area and cannot be converted to W/mK.
		// The unit is therefore checked along with the value.
		bc.m_para[BoundaryCond::P_PipeCollectorThermalConductivity] =
			KOR::Parameter("PipeCollectorThermalConductivity", 0.4, "W/m2K");
		cases.push_back({"wrong unit", bc, "Invalid or unrecognized unit in parameter 'PipeCollectorThermalConductivity' "
										   "(must be convertible into W/mK)"});
	}
	for (const Case & c : cases) {
		SCOPED_TRACE(c.label);
		KOR::Exception ex = catchKORException([&] { c.bc.checkParameters(); });
		// The outer text uses the description 'Heat conduction' and not the keyword HeatConduction
		// of the XML file.
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{c.inner,
					"Error in boundary condition 'Pipe' with type 'Heat conduction'."}));
		EXPECT_EQ(ex.messageStack().back().m_where, "[BoundaryCond::checkParameters]");
	}

	// 0.02 m with 0.0099 m walls passes
	BoundaryCond thin = pipeCollector();
	// The walls take 2 * 0.0099 m = 0.0198 m, which leaves 0.0002 m and is just enough. Together
	// with the "thick wall" case this pins the limit from both sides.
	thin.m_para[BoundaryCond::P_PipeCollectorDiameter] = KOR::Parameter("PipeCollectorDiameter", 0.02, "m");
	thin.m_para[BoundaryCond::P_PipeCollectorThickness] = KOR::Parameter("PipeCollectorThickness", 0.0099, "m");
	thin.checkParameters();

	// the heat capacity is not needed for a fed pipe or with fluid settings of the heat pipe
	BoundaryCond fed = pipeCollector();
	fed.m_para[BoundaryCond::P_PipeCollectorFluidHeatCapacity].clear();
	// A name in this field means that another pipe feeds this one, so the missing heat capacity is
	// no longer an error.
	fed.m_otherInterfaceReference = "Feeder";
	fed.checkParameters();
	BoundaryCond fluid = pipeCollector();
	fluid.m_para[BoundaryCond::P_PipeCollectorFluidHeatCapacity].clear();
	// The flag replaces the heat capacity. It does not ask for a glycol content here, because the
	// kind has not been set.
	fluid.m_flag[BoundaryCond::F_FluidSettingsHeatPipe].set("FluidSettingsHeatPipe", true);
	fluid.checkParameters();	// glycol kind 0 (water) needs no glycol content
}

TEST(BoundaryCond, CoefficientRangesOfEveryKind) {
	// One row describes a condition with a single parameter. Type and kind choose the limits: the
	// same ExchangeCoefficient may reach 1e6 W/m2K for heat but 1 s/m for vapour.
	struct Case {
		const char *				label;
		BoundaryCond::condition_t	type;
		BoundaryCond::kind_t		kind;
		BoundaryCond::para_t		para;
		KOR::Parameter				value;
		std::string					error;	///< empty: accepted
	};
	const std::string prefix = "Parameter '";
	// A NaN compares false with every limit and could slip through a plain range test, so the rows
	// using it expect a message of their own.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// Limits are inclusive: 1e6 W/m2K passes and 1.1e6 fails, 1 s/m passes and 2 fails. The
	// comparison is made in the unit of the limit while the message shows the value as entered: 70
	// % is 0.7 and passes, 120 % is 1.2 and fails against 1, yet the text says "120 %". Air
	// exchange has a lower limit and no upper one, so 1e9 is accepted. The rain temperature may be
	// negative, unlike the coefficients, and is held between -100 and 100 C.
	const Case cases[] = {
		{ "heat exchange", BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 25, "W/m2K"), "" },
		{ "heat exchange at the limit", BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 1e6, "W/m2K"), "" },
		{ "heat exchange absurd", BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 1.1e6, "W/m2K"),
		  "Parameter 'ExchangeCoefficient' of boundary condition 'Surface' is 1.1e+06 W/m2K: it must be >= 0 W/m2K and <= 1e+06 W/m2K." },
		{ "heat exchange negative", BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", -8, "W/m2K"),
		  "Parameter 'ExchangeCoefficient' of boundary condition 'Surface' is -8 W/m2K: it must be >= 0 W/m2K and <= 1e+06 W/m2K." },
		{ "vapour exchange at the limit", BoundaryCond::C_VaporDiffusion, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 1, "s/m"), "" },
		{ "vapour exchange absurd", BoundaryCond::C_VaporDiffusion, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 2, "s/m"),
		  "Parameter 'ExchangeCoefficient' of boundary condition 'Surface' is 2 s/m: it must be >= 0 s/m and <= 1 s/m." },
		// factors are taken in any dimensionless unit
		{ "absorption in percent", BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel,
		  BoundaryCond::P_SurfaceAbsorptionCoefficient, KOR::Parameter("SurfaceAbsorptionCoefficient", 70, "%"), "" },
		{ "absorption with unit -", BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel,
		  BoundaryCond::P_SurfaceAbsorptionCoefficient, KOR::Parameter("SurfaceAbsorptionCoefficient", 0.7, "-"), "" },
		{ "absorption above 100 %", BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel,
		  BoundaryCond::P_SurfaceAbsorptionCoefficient, KOR::Parameter("SurfaceAbsorptionCoefficient", 120, "%"),
		  "Parameter 'SurfaceAbsorptionCoefficient' of boundary condition 'Surface' is 120 %: it must be >= 0 and <= 1." },
		// other types and kinds: any non-negative exchange coefficient
		{ "air exchange large", BoundaryCond::C_AirConvection, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", 1e9, "---"), "" },
		{ "air exchange negative", BoundaryCond::C_AirConvection, BoundaryCond::K_Exchange, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", -1, "---"),
		  "Parameter 'ExchangeCoefficient' of boundary condition 'Surface' is -1 ---: it must be >= 0." },
		{ "exchange NaN", BoundaryCond::C_HeatConduction, BoundaryCond::K_ExchangeVelocity, BoundaryCond::P_ExchangeCoefficient,
		  KOR::Parameter("ExchangeCoefficient", nan, "W/m2K"),
		  "Parameter 'ExchangeCoefficient' of boundary condition 'Surface' is not a finite number." },
		{ "slope NaN", BoundaryCond::C_HeatConduction, BoundaryCond::K_ExchangeVelocity, BoundaryCond::P_ExchangeSlope,
		  KOR::Parameter("ExchangeSlope", nan, "---"),
		  "Parameter 'ExchangeSlope' of boundary condition 'Surface' is not a finite number." },
		{ "absorption above one", BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel,
		  BoundaryCond::P_SurfaceAbsorptionCoefficient, KOR::Parameter("SurfaceAbsorptionCoefficient", 1.01, "---"),
		  "Parameter 'SurfaceAbsorptionCoefficient' of boundary condition 'Surface' is 1.01 ---: it must be >= 0 and <= 1." },
		{ "emission negative", BoundaryCond::C_LongWaveRadiation, BoundaryCond::K_LongWaveComponents,
		  BoundaryCond::P_SurfaceEmissionCoefficient, KOR::Parameter("SurfaceEmissionCoefficient", -0.1, "---"),
		  "Parameter 'SurfaceEmissionCoefficient' of boundary condition 'Surface' is -0.1 ---: it must be >= 0 and <= 1." },
		{ "rain exposure absurd", BoundaryCond::C_WindDrivenRain, BoundaryCond::K_StandardRainModel,
		  BoundaryCond::P_ExposureCoefficient, KOR::Parameter("ExposureCoefficient", 11, "---"),
		  "Parameter 'ExposureCoefficient' of boundary condition 'Surface' is 11 ---: it must be >= 0 and <= 10." },
		{ "rain deposition negative", BoundaryCond::C_WindDrivenRain, BoundaryCond::K_ASHRAE160RainModel,
		  BoundaryCond::P_RainDepositionFactor, KOR::Parameter("RainDepositionFactor", -0.5, "---"),
		  "Parameter 'RainDepositionFactor' of boundary condition 'Surface' is -0.5 ---: it must be >= 0 and <= 10." },
		{ "rain temperature", BoundaryCond::C_WindDrivenRain, BoundaryCond::K_StandardRainModel,
		  BoundaryCond::P_MinRainTemperature, KOR::Parameter("MinRainTemperature", -2, "C"), "" },
		{ "rain temperature absurd", BoundaryCond::C_WindDrivenRain, BoundaryCond::K_StandardRainModel,
		  BoundaryCond::P_MinRainTemperature, KOR::Parameter("MinRainTemperature", 150, "C"),
		  "Parameter 'MinRainTemperature' of boundary condition 'Surface' is 150 C: it must be >= -100 C and <= 100 C." },
		{ "sd value negative", BoundaryCond::C_VaporDiffusion, BoundaryCond::K_Exchange,
		  BoundaryCond::P_SDValue, KOR::Parameter("SDValue", -0.1, "m"),
		  "Parameter 'SDValue' of boundary condition 'Surface' is -0.1 m: it must be >= 0 m." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.label);
		BoundaryCond bc;
		bc.m_name = "Surface";
		bc.m_type = c.type;
		bc.m_kind = c.kind;
		// The other parameters stay without a name, so an error can come just from this one.
		bc.m_para[c.para] = c.value;
		if (c.error.empty()) {
			EXPECT_NO_THROW(bc.checkParameters());
			// Accepted rows end here; what follows needs an exception.
			continue;
		}
		KOR::Exception ex = catchKORException([&] { bc.checkParameters(); });
		// There is a single entry, without the "Error in boundary condition" text that wraps the
		// pipe collector errors. The message already names the condition, so wrapping it again
		// would change what users see.
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{ c.error });
		EXPECT_EQ(ex.messageStack().back().m_where, "[BoundaryCond::checkParameters]");
	}
}

TEST(BoundaryCond, AssignClimateCondByNameAndConstant) {
	std::vector<ClimateCond> list;
	list.push_back(ClimateCond(ClimateCond::C_Temperature));		// [current location]::Temperature
	list.push_back(climate("Indoor RH", ClimateCond::C_RelativeHumidity));
	list.push_back(climate("Indoor RH", ClimateCond::C_Temperature));		// later duplicate is not seen
	list.push_back(climate("101325 Pa", ClimateCond::C_GasPressure));		// a name that looks like a constant

	BoundaryCond bc;
	bc.m_name = "Wall";
	// Two of these texts look like a value and a unit, but "101325 Pa" is also a name in the list.
	// "25 C" is not, so it is the one from which a condition has to be made.
	bc.m_ccReferences[ClimateCond::C_Temperature] = "[current location]::Temperature";
	bc.m_ccReferences[ClimateCond::C_RelativeHumidity] = "Indoor RH";
	bc.m_ccReferences[ClimateCond::C_GasPressure] = "101325 Pa";
	bc.m_ccReferences[ClimateCond::C_SkyTemperature] = "25 C";

	// The recorder is set up before the linking call, since the message checked below is sent
	// during it.
	VallornTest::CapturingMessageHandler rec;
	bc.assignClimateCond(list);
	// One constant is needed, yet 31 entries are there: the list has a place for each quantity,
	// found by the same index as the references. A place stays put once the list has its size,
	// which the pointers into it depend on.
	ASSERT_EQ(bc.m_generatedClimateConds.size(), 31u);
	// Named conditions are not copied. The pointers lead into the caller's list, so that list must
	// outlive the boundary condition and must not grow or be reordered after linking.
	EXPECT_EQ(bc.m_climateConds[ClimateCond::C_Temperature], &list[0]);
	EXPECT_EQ(bc.m_climateConds[ClimateCond::C_RelativeHumidity], &list[1]);
	// The name is tried before the text is read as a constant. With the opposite order a generated
	// condition would hide the one from the list.
	EXPECT_EQ(bc.m_climateConds[ClimateCond::C_GasPressure], &list[3]);
	// A quantity without a reference is left null and is no error, so code using the pointers has
	// to test them.
	EXPECT_EQ(bc.m_climateConds[ClimateCond::C_VaporPressure], nullptr);

	const ClimateCond * sky = bc.m_climateConds[ClimateCond::C_SkyTemperature];
	// The pointer leads into the condition's own list, at the place of its quantity.
	ASSERT_EQ(sky, &bc.m_generatedClimateConds[ClimateCond::C_SkyTemperature]);
	EXPECT_EQ(sky->m_type, ClimateCond::C_SkyTemperature);
	EXPECT_EQ(sky->m_kind, ClimateCond::K_Constant);
	EXPECT_TRUE(sky->m_name.empty());
	EXPECT_EQ(sky->m_para[ClimateCond::P_ConstantValue].m_name, "Constant");
	// The text "25 C" arrives as 25 + 273.15 = 298.15 K. The current value is ready straight after
	// linking, with no further call.
	EXPECT_DOUBLE_EQ(sky->m_currentValue, 298.15);	// prepared, base unit

	const auto progress = rec.ofType(KOR::MSG_PROGRESS);
	// The three references found by name cause no message; just the generated condition is
	// announced.
	ASSERT_EQ(progress.size(), 1u);
	EXPECT_EQ(progress[0].text, "Auto-generating CC 'SkyTemperature' for constant value: 25 C, referenced from  BC 'Wall'\n");
	EXPECT_EQ(progress[0].level, 1);
	EXPECT_EQ(progress[0].id, "[BoundaryCond::assignClimateCond]");

	// linking again keeps the 31 generated entries and overwrites the constant
	bc.m_ccReferences[ClimateCond::C_SkyTemperature] = "-10 C";
	bc.assignClimateCond(list);
	// Had the second call appended, there would be more entries, and the index would no longer
	// match the quantity.
	ASSERT_EQ(bc.m_generatedClimateConds.size(), 31u);
	// -10 + 273.15 = 263.15 K shows that the old 298.15 K is gone.
	EXPECT_DOUBLE_EQ(bc.m_climateConds[ClimateCond::C_SkyTemperature]->m_currentValue, 263.15);
}

TEST(BoundaryCond, AssignClimateCondErrors) {
	std::vector<ClimateCond> list;
	// The name reads like a temperature while the type is relative humidity, so a lookup by name
	// and one by constant would give different results.
	list.push_back(climate("20 C", ClimateCond::C_RelativeHumidity));
	struct Case { int quantity; const char * ref; const char * inner; };
	// "Outdoor" is neither a name in the list nor a number with a unit, so it is reported as not
	// found. "20 Celsius" starts with a number and is taken for a constant, so the complaint is
	// about its unit.
	const Case cases[] = {
		{ ClimateCond::C_Temperature, "Outdoor",
		  "Could not find climate condition with type 'Temperature' and name 'Outdoor'!" },
		// the name is found first, even though the text would read as a constant
		{ ClimateCond::C_Temperature, "20 C",
		  "Invalid climate condition assignment with name '20 C', should be of type 'Temperature'" },
		{ ClimateCond::C_Temperature, "20 Celsius", "Unit 'Celsius' not found." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.ref);
		BoundaryCond bc;
		bc.m_name = "bc";
		bc.m_ccReferences[c.quantity] = c.ref;
		KOR::Exception ex = catchKORException([&] { bc.assignClimateCond(list); });
		std::vector<std::string> texts = stackTexts(ex);
		ASSERT_GE(texts.size(), 2u);
		// Counted from the end, because a cause may have further entries beneath it. The last one
		// is the general linking message and the one before it the actual reason.
		EXPECT_EQ(texts[texts.size() - 2], c.inner);
		EXPECT_EQ(texts.back(), "Error linking climate conditions to boundary condtions!");
		EXPECT_EQ(ex.messageStack().back().m_where, "[BoundaryCond::assignClimateCond]");
	}
}

TEST(BoundaryCond, CopiesLinkTheirOwnGeneratedConditions) {
	std::vector<ClimateCond> list;
	list.push_back(climate("RH", ClimateCond::C_RelativeHumidity));
	// One reference is a constant and the other a name, so that both kinds of pointer are present
	// when the object is copied.
	BoundaryCond bc;
	bc.m_ccReferences[ClimateCond::C_Temperature] = "20 C";
	bc.m_ccReferences[ClimateCond::C_RelativeHumidity] = "RH";
	VallornTest::CapturingMessageHandler rec;
	bc.assignClimateCond(list);

	// A plain member-by-member copy would keep the pointer to the original's generated entry. It
	// would dangle once the original is gone, and linking the original again would change the
	// copy's climate. The copy therefore has to point into its own list.
	BoundaryCond copy(bc);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::C_Temperature], &copy.m_generatedClimateConds[ClimateCond::C_Temperature]);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::C_RelativeHumidity], &list[0]);	// caller's list: shared
	// The value is copied as well: 20 + 273.15 = 293.15 K is there without linking the copy again.
	EXPECT_DOUBLE_EQ(copy.m_climateConds[ClimateCond::C_Temperature]->m_currentValue, 293.15);

	// Assignment has to redirect the pointers just as the copy constructor does. The target starts
	// out unlinked, with null pointers and no generated entries.
	BoundaryCond assigned;
	assigned = bc;
	EXPECT_EQ(assigned.m_climateConds[ClimateCond::C_Temperature],
			  &assigned.m_generatedClimateConds[ClimateCond::C_Temperature]);

	// copies in a growing list stay valid
	std::vector<BoundaryCond> bcs;
	// Ten insertions make the vector reallocate on the way, which moves or copies the elements
	// already in it. Whichever of the two is used, the pointers must follow the object to its new
	// place.
	for (int i = 0; i < 10; ++i)
		bcs.push_back(bc);
	// Comparing with the address inside the same element finds a pointer that still leads to bc or
	// to storage given up during growth.
	for (const BoundaryCond & b : bcs)
		EXPECT_EQ(b.m_climateConds[ClimateCond::C_Temperature], &b.m_generatedClimateConds[ClimateCond::C_Temperature]);
}
