/*	Tests of field conditions: reading, checks per type, climate linking and the
	per-element lookups of the run-time data.
*/
#include <gtest/gtest.h>

#include "VALLORN_FieldCond.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::ClimateCond;
using VALLORN::FieldCond;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

// The name "FC" is part of the messages expected in the tests below.
FieldCond fieldCond(FieldCond::condition_t type) {
	FieldCond fc;
	fc.m_name = "FC";
	fc.m_type = type;
	return fc;
}

// Slot and parameter name are given separately and have to match, because the messages quote the
// name. The unit is free, so a test can also store one that the check must refuse, such as LimitT
// in m.
void setPara(FieldCond & fc, FieldCond::para_t p, const char * name, double value, const char * unit) {
	fc.m_para[p] = KOR::Parameter(name, value, unit);
}

// Sets only the name and the type, which are what a reference is matched against when a field
// condition is linked.
ClimateCond climate(const char * name, ClimateCond::condition_t type) {
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	return cc;
}

} // namespace


TEST(FieldCond, Defaults) {
	FieldCond fc;
	// The default 11 is no condition type: it has no keyword, so checking a condition whose type
	// was never set fails, as a test below shows.
	EXPECT_EQ(fc.m_type, 11);
	for (int i = 0; i < FieldCond::NUM_CLIMATE_LINKS; ++i)
		EXPECT_EQ(fc.m_climateConds[i], nullptr);
	EXPECT_EQ(fc.volume, 0);
	// -1 stands for no sensor output, since 0 would be a usable index.
	EXPECT_EQ(fc.sensorOutputIndex, -1);
	EXPECT_EQ(fc.sensorValue, -1);
	EXPECT_EQ(fc.rangeThickness, 0);
	EXPECT_EQ(fc.schedule, nullptr);
	EXPECT_TRUE(fc.elementIndexes.empty());
}

TEST(FieldCond, ReadXML) {
	// The section uses one element of each kind that the reader knows, with values in units other
	// than the stored ones where a conversion is to be seen.
	XmlDoc doc("<FieldCondition name=\"Leak\" type=\"ConvectiveSource\">\n"
			   "  <KOR:Parameter name=\"ConvectiveSourceQ50Value\" unit=\"m3/m2h\">5</KOR:Parameter>\n"
			   "  <KOR:Parameter name=\"ConvectiveSourceHeight\" unit=\"cm\">250</KOR:Parameter>\n"
			   "  <KOR:Parameter name=\"ConvectiveSourcePressure\" unit=\"Pa\">0</KOR:Parameter>\n"
			   "  <KOR:Flag name=\"UseSource\">1</KOR:Flag>\n"
			   "  <CCReference type=\"Temperature\">Indoor T</CCReference>\n"
			   "  <CCReference type=\"AmbientTemperature\">5 C</CCReference>\n"
			   "  <Schedule>Always</Schedule>\n"
			   "  <SensorOutputReference>T sensor</SensorOutputReference>\n"
			   "  <OtherInterfaceReference>Other</OtherInterfaceReference>\n"
			   "  <FlowDirection>3 </FlowDirection>\n"
			   "  <HeatingCooling>2</HeatingCooling>\n"
			   "</FieldCondition>");
	FieldCond fc;
	fc.readXML(doc.root());
	EXPECT_EQ(fc.m_name, "Leak");
	EXPECT_EQ(fc.m_type, FieldCond::C_ConvectiveSource);
	// 5 m3/m2h at 50 Pa -> 0.1 m3/m2hPa
	const KOR::Parameter & kcl = fc.m_para[FieldCond::P_ConvectiveSourcekCL];
	// The reader does not keep the Q50 value under its own name. It divides the flow by the 50 Pa
	// it belongs to and stores the result in another parameter, with that parameter's name and
	// unit.
	EXPECT_EQ(kcl.m_name, "ConvectiveSourcekCL");
	EXPECT_EQ(kcl.m_ioUnit.name(), "m3/m2hPa");
	EXPECT_NEAR(kcl.get_value("m3/m2hPa"), 0.1, 1e-14);
	// The Q50 keyword exists only in the file; no slot may carry it after reading.
	for (int i = 0; i < FieldCond::NUM_P; ++i)
		EXPECT_NE(fc.m_para[i].m_name, "ConvectiveSourceQ50Value");
	// 250 cm are stored as 2.5 m.
	EXPECT_DOUBLE_EQ(fc.m_para[FieldCond::P_ConvectiveSourceHeight].m_value, 2.5);
	EXPECT_TRUE(fc.isFlagOn(FieldCond::F_UseSource));
	// Both references come from CCReference elements. Their type keyword decides the list:
	// Temperature is a climate type, AmbientTemperature one of the additional climates of the
	// field condition. The reference text is stored as it stands, even when it is a constant such
	// as "5 C"; it is interpreted when the climate is linked.
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::C_Temperature], "Indoor T");
	EXPECT_EQ(fc.m_additionalCCReferences[FieldCond::AC_AmbientTemperature], "5 C");
	EXPECT_EQ(fc.m_scheduleName, "Always");
	EXPECT_EQ(fc.m_sensorOutputReference, "T sensor");
	EXPECT_EQ(fc.m_otherInterfaceReference, "Other");
	// The blank after the number in the element does no harm.
	EXPECT_EQ(fc.m_intPara[FieldCond::IP_FlowDirection].m_value, 3);
	EXPECT_EQ(fc.m_intPara[FieldCond::IP_FlowDirection].m_name, "FlowDirection");
	EXPECT_EQ(fc.m_intPara[FieldCond::IP_HeatingCooling].m_value, 2);
	// A convective source needs the coefficient, the height and the pressure. The coefficient
	// comes from the Q50 value alone, and a pressure of 0 Pa counts as given.
	fc.checkParameters();

	// a Q50 value in another unit is converted first: 1 m3/m2s = 3600 m3/m2h -> 72 m3/m2hPa
	XmlDoc doc2("<FieldCondition name=\"a\" type=\"MediaFlow\">"
				"<KOR:Parameter name=\"ConvectiveSourceQ50Value\" unit=\"m3/m2s\">1</KOR:Parameter></FieldCondition>");
	FieldCond fc2;
	fc2.readXML(doc2.root());
	EXPECT_EQ(fc2.m_type, FieldCond::C_GroundWaterFlow);	// alternative keyword
	// The conversion does not depend on the condition type; it is done for this ground water flow
	// just as for a convective source.
	EXPECT_NEAR(fc2.m_para[FieldCond::P_ConvectiveSourcekCL].get_value("m3/m2hPa"), 72, 1e-10);
}

TEST(FieldCond, ReadXMLErrors) {
	// Here outer lists the last entries of the message stack, the outermost at the end.
	struct Case { const char * xml; std::vector<std::string> outer; };
	// A missing name or type attribute is reported by a message of its own. Errors in the child
	// elements get "Error reading FieldCondition element." on top. An unknown climate keyword is
	// reported for the additional climates, because these are tried last.
	const Case cases[] = {
		{ "<FieldCondition type=\"EnergySource\"/>", {"Expected 'name' attribute in FieldCondition."} },
		{ "<FieldCondition name=\"a\"/>", {"Expected 'type' attribute in FieldCondition."} },
		{ "<FieldCondition name=\"a\" type=\"EnergySource\"><CCReference type=\"Ambient\">x</CCReference></FieldCondition>",
		  {"Cannot determine enumeration value for enumeration type 'FieldCond::additionalClimate_t' and keyword 'Ambient'.",
		   "Error reading FieldCondition element."} },
		{ "<FieldCondition name=\"a\" type=\"EnergySource\"><FlowDirection>left</FlowDirection></FieldCondition>",
		  {"Invalid parameter value for 'FlowDirection' property.", "Error reading FieldCondition element."} },
		{ "<FieldCondition name=\"a\" type=\"EnergySource\"><Source/></FieldCondition>",
		  {"Unknown XML tag with name 'Source' in FieldCondition element.", "Error reading FieldCondition element."} },
		{ "<FieldCondition name=\"a\" type=\"EnergySource\">"
		  "<KOR:Parameter name=\"ConvectiveSourceQ50Value\" unit=\"Pa\">5</KOR:Parameter></FieldCondition>",
		  {"Can't relate unit [Pa] to [m3/m2h]!", "Error reading FieldCondition element."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		FieldCond fc;
		KOR::Exception ex = catchKORException([&] { fc.readXML(doc.root()); });
		std::vector<std::string> texts = stackTexts(ex);
		// Without this the iterator below could be moved to before the start of the vector.
		ASSERT_GE(texts.size(), c.outer.size());
		// Only the end of the stack is compared; messages further inside may come from the number
		// and unit parsers and are left open.
		EXPECT_EQ(std::vector<std::string>(texts.end() - c.outer.size(), texts.end()), c.outer);
		EXPECT_EQ(ex.messageStack().back().m_where, "[FieldCond::readXML]");
	}
}

TEST(FieldCond, CheckLongWaveRadiation) {
	FieldCond fc = fieldCond(FieldCond::C_LongWaveRadiation);
	// The coefficients are not set yet, which must not matter while no direction is switched on.
	fc.checkParameters();	// all directions off: nothing needed

	// One direction is enough to make both emission coefficients required.
	fc.m_flag[FieldCond::F_LongWaveRadiationY].set("LongWaveRadiationY", true);
	// 0 and 1 are the two ends of the allowed range.
	setPara(fc, FieldCond::P_TopEmissionCoefficient, "TopEmissionCoefficient", 0, "---");
	setPara(fc, FieldCond::P_BottomEmissionCoefficient, "BottomEmissionCoefficient", 1, "---");
	fc.checkParameters();	// both limits included

	// The top coefficient stays valid, so the message has to name the bottom one. The outer
	// message shows the descriptive text of the type and not its keyword.
	setPara(fc, FieldCond::P_BottomEmissionCoefficient, "BottomEmissionCoefficient", 1.01, "---");
	KOR::Exception ex = catchKORException([&] { fc.checkParameters(); });
	EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{
		"Parameter 'BottomEmissionCoefficient' out of range (must be <= 1 ---).",
		"Error in field condition 'FC' with type 'Long wave radiation exchange in cavity'."}));
	EXPECT_EQ(ex.messageStack().back().m_where, "[FieldCond::checkParameters]");
}

TEST(FieldCond, CheckErrorsByType) {
	// The label identifies the case in the output; inner is the complete first message of the
	// stack.
	struct Case { const char * label; FieldCond fc; const char * inner; };
	std::vector<Case> cases;
	{
		FieldCond fc = fieldCond(FieldCond::C_EnergySource);
		// The limits of an energy source are checked only when a sensor is referenced. Without
		// this line the wrong unit of LimitT would pass.
		fc.m_sensorOutputReference = "sensor";
		setPara(fc, FieldCond::P_LimitT, "LimitT", 20, "m");
		cases.push_back({"LimitT unit", fc, "Invalid unit for parameter 'LimitT'."});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_EnergySource);
		fc.m_sensorOutputReference = "sensor";
		// LimitT is valid here so that the check gets as far as LimitDeltaT, which must be larger
		// than 0 and not just 0.
		setPara(fc, FieldCond::P_LimitT, "LimitT", 20, "C");
		setPara(fc, FieldCond::P_LimitDeltaT, "LimitDeltaT", 0, "K");
		cases.push_back({"LimitDeltaT zero", fc, "Parameter 'LimitDeltaT' out of range (must be > 0 K)."});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_ConvectiveSource);
		// Coefficient and height are valid, so that the pressure is the only thing missing.
		setPara(fc, FieldCond::P_ConvectiveSourcekCL, "ConvectiveSourcekCL", 0.1, "m3/m2hPa");
		setPara(fc, FieldCond::P_ConvectiveSourceHeight, "ConvectiveSourceHeight", 2, "m");
		cases.push_back({"missing pressure", fc, "ConvectiveSourcePressure is required"});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_RainSource);
		setPara(fc, FieldCond::P_RainFraction, "RainFraction", -0.1, "---");
		cases.push_back({"negative rain fraction", fc, "Parameter 'RainFraction' out of range (must be >= 0 ---)."});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_HeatExchanger);
		setPara(fc, FieldCond::P_HeatTransferCoefficient, "HeatTransferCoefficient", -1, "W/K");
		cases.push_back({"heat exchanger", fc, "Parameter 'HeatTransferCoefficient' out of range (must be >= 0 W/K)."});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_WaterConvection);
		// Damping is valid, so the error can only come from the height.
		setPara(fc, FieldCond::P_Damping, "Damping", 0.5, "---");
		setPara(fc, FieldCond::P_PhysicalHeight, "PhysicalHeight", -1, "m");
		cases.push_back({"water convection", fc, "Parameter 'PhysicalHeight' out of range (must be >= 0 m)."});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_VolumeAbsorption);
		setPara(fc, FieldCond::P_Reflection, "Reflection", 0.1, "---");
		setPara(fc, FieldCond::P_Extinction, "Extinction", 10, "1/m");
		// A weight above 0 switches on the second band, which then needs an extinction of its own.
		setPara(fc, FieldCond::P_Extinction2Weight, "Extinction2Weight", 0.5, "---");
		cases.push_back({"second band without extinction", fc, "Extinction2 is required"});
	}
	{
		FieldCond fc = fieldCond(FieldCond::C_VolumeAbsorption);
		setPara(fc, FieldCond::P_Reflection, "Reflection", 0.1, "---");
		setPara(fc, FieldCond::P_Extinction, "Extinction", 10, "1/m");
		// Extinction2 is missing here too, but the range of the weight is checked first, so the
		// message is about the weight.
		setPara(fc, FieldCond::P_Extinction2Weight, "Extinction2Weight", 1.5, "---");
		cases.push_back({"weight above 1", fc, "Parameter 'Extinction2Weight' out of range (must be <= 1 ---)."});
	}
	for (const Case & c : cases) {
		// The trace names the failing case, since all of them share the assertions below.
		SCOPED_TRACE(c.label);
		KOR::Exception ex = catchKORException([&] { c.fc.checkParameters(); });
		std::vector<std::string> texts = stackTexts(ex);
		ASSERT_EQ(texts.size(), 2u);
		EXPECT_EQ(texts[0], c.inner);
		// The first 30 characters end just after the name and its blank. The rest contains the
		// type, which differs from case to case.
		EXPECT_EQ(texts[1].substr(0, 30), "Error in field condition 'FC' ");
	}
}

TEST(FieldCond, ConditionalChecksPass) {
	// LimitDeltaT 0 K only matters with a sensor
	FieldCond energy = fieldCond(FieldCond::C_EnergySource);
	setPara(energy, FieldCond::P_LimitDeltaT, "LimitDeltaT", 0, "K");
	// Even the unit m, which is refused for LimitT when a sensor is given, goes unnoticed without
	// one.
	setPara(energy, FieldCond::P_LimitT, "LimitT", 5, "m");
	EXPECT_NO_THROW(energy.checkParameters()) << "energy source, LimitDeltaT 0 K without sensor";

	// untested types
	for (FieldCond::condition_t t : { FieldCond::C_WaterSource, FieldCond::C_AirChange,
									  FieldCond::C_GroundWaterFlow, FieldCond::C_VOCSource })
		EXPECT_NO_THROW(fieldCond(t).checkParameters()) << "type " << t;

	// volume absorption without a second band; with Extinction2Weight 0 no Extinction2 needed
	FieldCond va = fieldCond(FieldCond::C_VolumeAbsorption);
	// Reflection and extinction may both be 0; the lower limits are included.
	setPara(va, FieldCond::P_Reflection, "Reflection", 0, "---");
	setPara(va, FieldCond::P_Extinction, "Extinction", 0, "1/m");
	EXPECT_NO_THROW(va.checkParameters()) << "volume absorption, one band";
	setPara(va, FieldCond::P_Extinction2Weight, "Extinction2Weight", 0, "---");
	EXPECT_NO_THROW(va.checkParameters()) << "volume absorption, Extinction2Weight 0";
	// 1 is the largest weight allowed, and with a weight above 0 the second extinction has to be
	// set.
	setPara(va, FieldCond::P_Extinction2Weight, "Extinction2Weight", 1, "---");
	setPara(va, FieldCond::P_Extinction2, "Extinction2", 3, "1/m");
	EXPECT_NO_THROW(va.checkParameters()) << "volume absorption, second band";
}

TEST(FieldCond, CheckWithoutTypeFailsWithKeywordListError) {
	FieldCond fc;
	fc.m_name = "none";
	// The type still has the default 11. The exception comes from looking up the keyword for that
	// number, not from the check of a parameter.
	KOR::Exception ex = catchKORException([&] { fc.checkParameters(); });
	const std::string what = ex.what();
	EXPECT_NE(what.find("enumeration type 'FieldCond::condition_t' and index '11'"), std::string::npos) << what;
}

TEST(FieldCond, AssignClimateCond) {
	std::vector<ClimateCond> list;
	list.push_back(climate("Indoor T", ClimateCond::C_Temperature));
	list.push_back(climate("Indoor RH", ClimateCond::C_RelativeHumidity));

	FieldCond fc = fieldCond(FieldCond::C_ConvectiveSource);
	// The three references cover the three ways of linking: the name of a listed climate, a
	// constant for an ordinary climate type, and a constant for an additional climate.
	fc.m_ccReferences[ClimateCond::C_Temperature] = "Indoor T";
	fc.m_ccReferences[ClimateCond::C_EnergySource] = "100 W/m3";
	fc.m_additionalCCReferences[FieldCond::AC_AmbientTemperature] = "5 C";

	VallornTest::CapturingMessageHandler rec;
	fc.assignClimateCond(list);
	// The vector has one entry for each link and not only for the constants, so a generated
	// condition has the same index as its link. Index 31 is the ambient temperature, which follows
	// the climate types.
	ASSERT_EQ(fc.m_generatedClimateConds.size(), 32u);
	// The link points into the list itself. The list must therefore outlive the field condition
	// and must not be reallocated after linking.
	EXPECT_EQ(fc.m_climateConds[ClimateCond::C_Temperature], &list[0]);
	const ClimateCond * ambient = fc.m_climateConds[31];
	ASSERT_EQ(ambient, &fc.m_generatedClimateConds[31]);
	EXPECT_EQ(ambient->m_type, ClimateCond::C_Temperature);
	EXPECT_EQ(ambient->m_kind, ClimateCond::K_Constant);
	// The constant is stored in the base unit: 5 C is 278.15 K.
	EXPECT_DOUBLE_EQ(ambient->m_currentValue, 278.15);
	EXPECT_DOUBLE_EQ(fc.m_climateConds[ClimateCond::C_EnergySource]->m_currentValue, 100);

	const auto progress = rec.ofType(KOR::MSG_PROGRESS);
	// Only the two constants are generated, the reference by name adds no message. They are
	// handled in the order of the links, and the ambient temperature is reported under its climate
	// type Temperature.
	ASSERT_EQ(progress.size(), 2u);
	EXPECT_EQ(progress[0].text, "Auto-generating CC 'EnergySource' for constant value: 100 W/m3, referenced from  FC 'FC'\n");
	EXPECT_EQ(progress[1].text, "Auto-generating CC 'Temperature' for constant value: 5 C, referenced from  FC 'FC'\n");

	// the additional climate links by name as well, and a copy links its own generated entries
	fc.m_additionalCCReferences[FieldCond::AC_AmbientTemperature] = "Indoor T";
	// Linking a second time replaces the old links: index 31 no longer points to the generated
	// constant but to the list entry.
	fc.assignClimateCond(list);
	EXPECT_EQ(fc.m_climateConds[31], &list[0]);
	FieldCond copy(fc);
	// A plain copy of the pointer would still lead into the vector of fc and dangle once fc is
	// destroyed, so copying has to redirect it to the copy's own vector.
	EXPECT_EQ(copy.m_climateConds[ClimateCond::C_EnergySource], &copy.m_generatedClimateConds[ClimateCond::C_EnergySource]);
	// Links to listed climates are taken over unchanged, because the list belongs to neither
	// object.
	EXPECT_EQ(copy.m_climateConds[31], &list[0]);
}

TEST(FieldCond, AssignClimateCondErrors) {
	std::vector<ClimateCond> list;
	list.push_back(climate("Indoor RH", ClimateCond::C_RelativeHumidity));
	// slot is an index into the links; ref is the reference text stored for it.
	struct Case { int slot; const char * ref; const char * inner; };
	// A climate that exists with the wrong type gives a different message from a name that is not
	// found at all. For slot 31 the expected type is Temperature, as for an ordinary temperature
	// link.
	const Case cases[] = {
		{ ClimateCond::C_Temperature, "Indoor RH",
		  "Invalid climate condition assignment with name 'Indoor RH', should be of type 'Temperature'" },
		{ ClimateCond::C_WaterSource, "Tap", "Could not find climate condition with type 'WaterSource' and name 'Tap'!" },
		{ 31, "Indoor RH",
		  "Invalid additional climate condition assignment with name 'Indoor RH', should be of type 'Temperature'" },
		{ 31, "Garage", "Could not find climate condition with type 'Temperature' and name 'Garage'!" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.ref);
		FieldCond fc = fieldCond(FieldCond::C_EnergySource);
		// Slots from NUM_C on belong to the additional climates, which are stored in an array of
		// their own starting at 0.
		if (c.slot < ClimateCond::NUM_C)
			fc.m_ccReferences[c.slot] = c.ref;
		else
			fc.m_additionalCCReferences[c.slot - ClimateCond::NUM_C] = c.ref;
		KOR::Exception ex = catchKORException([&] { fc.assignClimateCond(list); });
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{c.inner, "Error linking climate conditions to field condtions!"}));
		EXPECT_EQ(ex.messageStack().back().m_where, "[FieldCond::assignClimateCond]");
	}
}

TEST(FieldCond, ElementLookups) {
	FieldCond fc = fieldCond(FieldCond::C_VolumeAbsorption);
	FieldCond::ElementIndex a;
	// The two elements have i and j exchanged, so a lookup that mixes up the indexes would return
	// the wrong entry.
	a.i = 1; a.j = 2; a.k = 0;
	FieldCond::ElementIndex b;
	b.i = 2; b.j = 1; b.k = 0;
	fc.elementDepths[a] = {{0.01, 0.0, 0.01}};
	fc.elementDepths[b] = {{0.02, 0.01, 0.03}};
	EXPECT_EQ(fc.elementVector(1, 2, 0), (std::array<double, 3>{{0.01, 0.0, 0.01}}));
	EXPECT_EQ(fc.elementVector(2, 1, 0), (std::array<double, 3>{{0.02, 0.01, 0.03}}));
	// An element without an entry gives zeros and no exception. Here k differs from a stored
	// element, in the next line the pair of i and j.
	EXPECT_EQ(fc.elementVector(1, 2, 1), (std::array<double, 3>{{0, 0, 0}}));
	EXPECT_EQ(fc.elementVector(2, 2, 0), (std::array<double, 3>{{0, 0, 0}}));
	// Access with operator[] would have inserted an entry for each of the two missing elements.
	EXPECT_EQ(fc.elementDepths.size(), 2u);	// lookups add nothing

	FieldCond::WaterColumn col;
	// The values differ between the points and between below and above, so that an exchange would
	// be noticed.
	col.lowerPoint.elementBelow = 3;
	col.lowerPoint.elementAbove = 4;
	col.lowerPoint.distanceBelow = 0.1;
	col.lowerPoint.distanceAbove = 0.2;
	col.lowerPoint.offset = -0.5;
	col.upperPoint.elementBelow = 7;
	col.upperPoint.elementAbove = 7;
	col.upperPoint.offset = 0.5;
	fc.waterColumns[a] = col;
	const FieldCond::WaterColumn & found = fc.elementData(1, 2, 0);
	EXPECT_EQ(found.lowerPoint.elementBelow, 3);
	EXPECT_EQ(found.lowerPoint.elementAbove, 4);
	EXPECT_EQ(found.lowerPoint.distanceAbove, 0.2);
	EXPECT_EQ(found.upperPoint.offset, 0.5);

	// For an element without a water column a default one is returned. Its element indexes are -1,
	// since 0 is a real element, and callers can test for that.
	const FieldCond::WaterColumn & none = fc.elementData(0, 0, 0);
	for (const FieldCond::WaterColumnPoint * p : { &none.lowerPoint, &none.upperPoint }) {
		EXPECT_EQ(p->elementBelow, -1);
		EXPECT_EQ(p->elementAbove, -1);
		EXPECT_EQ(p->distanceBelow, 0);
		EXPECT_EQ(p->distanceAbove, 0);
		EXPECT_EQ(p->offset, 0);
	}
	EXPECT_EQ(fc.waterColumns.size(), 1u);
}

TEST(FieldCond, ElementIndexOrdersByIThenJThenK) {
	// Builds an index in one expression, so that the comparisons below can be read as pairs.
	auto idx = [](unsigned int i, unsigned int j, unsigned int k) {
		FieldCond::ElementIndex e;
		e.i = i; e.j = j; e.k = k;
		return e;
	};
	// The 9s in the later indexes show that they count only when the earlier ones are equal.
	EXPECT_TRUE(idx(0, 9, 9) < idx(1, 0, 0));
	EXPECT_TRUE(idx(1, 0, 9) < idx(1, 1, 0));
	EXPECT_TRUE(idx(1, 1, 0) < idx(1, 1, 1));
	// An index must not be less than itself. Ordered containers treat two keys as the same when
	// neither is less than the other, so lookups depend on this.
	EXPECT_FALSE(idx(1, 1, 1) < idx(1, 1, 1));
}
