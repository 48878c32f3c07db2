/*	Writing the Conditions section: the list frame, interfaces, schedules and every condition
	definition, and that both project file forms give the same section.
*/
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "VALLORN_Conditions.h"

#include "XMLTestHelpers.h"

using VallornTest::WrittenXml;
using VallornTest::separatorText;

namespace {

// Writes one definition into a fresh document and returns the text, so each expectation covers the
// whole output and nothing from an earlier write can leak in. Types written with a second
// argument, such as Conditions and BoundaryCond, use WrittenXml directly.
template <typename T>
std::string written(const T & definition) {
	WrittenXml x;
	definition.writeXML(x.root());
	return x.text();
}

} // namespace


TEST(ConditionsWriter, sectionAndLists) {
	VALLORN::Conditions c;
	// Conditions without any entries must leave the document untouched: no comment, no frame and
	// no separator, even with the second argument set to true.
	WrittenXml none;
	c.writeXML(none.root(), true);
	EXPECT_EQ(none.text(), "");

	VALLORN::Interface iface;
	iface.m_name = "Left";
	iface.m_type = VALLORN::Interface::IT_Detailed;
	c.interfaces.push_back(iface);
	WrittenXml one;
	c.writeXML(one.root(), false);
	// One filled list brings in the whole frame: the section comment, the Conditions element and
	// the separator after it. The lists still empty leave no element behind.
	EXPECT_EQ(one.text(), "<!--Conditions data, specifies how construction interacts with environment-->"
						  "<Conditions><!----><Interfaces><Interface name=\"Left\" type=\"Detailed\" /></Interfaces>"
						  "</Conditions>" + separatorText());

	// lists in their file order; solution definitions have no file form
	c.solutionDefinitions.resize(1);
	// The solution definition was added before the schedule and the initial condition, yet its
	// element comes last in the expected text. The order of the lists is set by the writer, not by
	// the order of filling.
	VALLORN::Schedule s;
	s.m_name = "Off";
	s.m_enabled = false;
	c.schedules.push_back(s);
	VALLORN::InitialCond ic;
	ic.m_name = "T";
	ic.m_type = VALLORN::InitialCond::C_Temperature;
	ic.m_value.set("Temperature", 20, "C");
	c.initialConditions.push_back(ic);
	WrittenXml compact, complete;
	c.writeXML(compact.root(), false);
	c.writeXML(complete.root(), true);
	// Both values of the second argument must give the same text. Comparing the two results first
	// lets the single literal below stand for both forms.
	EXPECT_EQ(compact.text(), complete.text());
	// Each list is preceded by an empty comment, and each initial condition by another one, while
	// interfaces and schedules have none before the entry. The one solution definition writes no
	// child, but it makes its list non-empty, so an empty SolutionDefinitions element appears.
	EXPECT_EQ(compact.text(), "<!--Conditions data, specifies how construction interacts with environment-->"
							  "<Conditions><!----><Interfaces><Interface name=\"Left\" type=\"Detailed\" /></Interfaces>"
							  "<!----><Schedules><Schedule name=\"Off\" enabled=\"false\" /></Schedules>"
							  // the value is always named "Value"
							  "<!----><InitialConditions><!----><InitialCondition name=\"T\" type=\"Temperature\">"
							  "<KOR:Parameter name=\"Value\" unit=\"C\">20</KOR:Parameter></InitialCondition></InitialConditions>"
							  "<!----><SolutionDefinitions /></Conditions>" + separatorText());
}


TEST(ConditionsWriter, interfaceOrientationAndChoices) {
	VALLORN::Interface iface;
	iface.m_name = "Wall";
	iface.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
	// the default orientation (0 Deg) and inclination (90 Deg) are left out
	EXPECT_EQ(written(iface), "<Interface name=\"Wall\" type=\"EngineeringOutdoor\" />");

	// 1.570796327 is pi/2 rounded to nine decimals. Although the angle equals the default to
	// within rounding, it is written, and it keeps the unit it was given in instead of being
	// converted to Deg.
	iface.m_para[VALLORN::Interface::P_Inclination].set("Inclination", 1.570796327, "Rad");	// 90 Deg, another unit
	// Set after the inclination but written before it: the parameters sit in an array indexed by
	// the enumeration, so the order of assignment has no influence on the file.
	iface.m_para[VALLORN::Interface::P_Orientation].set("Orientation", 180, "Deg");
	iface.m_flag[VALLORN::Interface::F_UseHeatCond].set("UseHeatCond", true);
	iface.m_bcReferences = { "heat", "vapour" };
	iface.m_climateTypeOutdoor = VALLORN::Interface::CTO_OutdoorDIN4108;
	iface.m_fmuInterfaceType = VALLORN::Interface::FMU_FMUHygrothermal;
	iface.m_otherSideType = VALLORN::Interface::OS_SideOutdoor;
	EXPECT_EQ(written(iface), "<Interface name=\"Wall\" type=\"EngineeringOutdoor\">"
							  "<KOR:Parameter name=\"Orientation\" unit=\"Deg\">180</KOR:Parameter>"
							  "<KOR:Parameter name=\"Inclination\" unit=\"Rad\">1.570796327</KOR:Parameter>"
							  "<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>"
							  "<BCReference>heat</BCReference><BCReference>vapour</BCReference>"
							  "<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>"
							  "<FMUInterfaceType>FMUHygrothermal</FMUInterfaceType>"
							  "<OtherSideType>SideOutdoor</OtherSideType></Interface>");
	// the thermal coupling is not written
	iface.m_fmuInterfaceType = VALLORN::Interface::FMU_FMUThermal;
	// Only the coupling type changed since the full comparison above, so it is enough to search
	// for the tag; npos means that it occurs nowhere in the output.
	EXPECT_EQ(written(iface).find("FMUInterfaceType"), std::string::npos);
}


TEST(ConditionsWriter, climateConditionLeavesOutDefaults) {
	VALLORN::ClimateCond cc;
	cc.m_name = "Outdoor";
	cc.m_type = VALLORN::ClimateCond::C_Temperature;
	cc.m_kind = VALLORN::ClimateCond::K_TabulatedData;
	// Name, type and kind are attributes and stand here by themselves. With no file name,
	// parameter or flag given there are no children, and the element closes itself.
	EXPECT_EQ(written(cc), "<!----><ClimateCondition name=\"Outdoor\" type=\"Temperature\" kind=\"TabulatedData\" />");
	// The path placeholder has to reach the file as it is. Expanding it while writing would tie
	// the project to one machine.
	cc.m_filename = KOR::Path("${Climate}/t.ccd");
	// What counts for a flag is whether it was given, not whether it is on: this one is false and
	// is still written.
	cc.m_flag[VALLORN::ClimateCond::F_Cyclic].set("Cyclic", false);
	cc.m_para[VALLORN::ClimateCond::P_ShiftValue].set("ShiftValue", 0.5, "K");
	EXPECT_EQ(written(cc), "<!----><ClimateCondition name=\"Outdoor\" type=\"Temperature\" kind=\"TabulatedData\">"
						   "<Filename>${Climate}/t.ccd</Filename>"
						   "<KOR:Parameter name=\"ShiftValue\" unit=\"K\">0.5</KOR:Parameter>"
						   "<KOR:Flag name=\"Cyclic\">false</KOR:Flag></ClimateCondition>");
}


TEST(ConditionsWriter, boundaryConditionWritesEveryGivenValue) {
	VALLORN::BoundaryCond bc;
	bc.m_name = "Pipe";
	bc.m_type = VALLORN::BoundaryCond::C_HeatConduction;
	bc.m_kind = VALLORN::BoundaryCond::K_PipeCollectorModel;
	bc.m_scheduleName = "Winter";
	bc.m_outputs[VALLORN::BoundaryCond::O_PipeCollectorT0].set("PipeCollectorT0", true);
	bc.m_intPara[VALLORN::BoundaryCond::IP_HeatingCooling].set("HeatingCooling", 1);
	// The index supplies the type attribute of the CCReference element and the string its text.
	// The text is passed through unchanged, here a constant with a unit instead of the name of a
	// condition.
	bc.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "20 C";
	bc.m_contactConditionName = "Joint";
	WrittenXml x;
	bc.writeXML(x.root(), false);
	EXPECT_EQ(x.text(), "<!----><BoundaryCondition name=\"Pipe\" type=\"HeatConduction\" kind=\"PipeCollectorModel\">"
						"<Schedule>Winter</Schedule><Output name=\"PipeCollectorT0\">true</Output>"
						"<HeatingCooling>1</HeatingCooling><CCReference type=\"Temperature\">20 C</CCReference>"
						"<ContactConditionName>Joint</ContactConditionName></BoundaryCondition>");
	// Reading back covers the output flag and the integer parameter, whose elements have their own
	// forms instead of KOR:Flag and KOR:Parameter. FirstChildElement is needed because the first
	// child of the root is the empty comment, which it skips.
	VALLORN::BoundaryCond back;
	back.readXML(x.root()->FirstChildElement());
	EXPECT_TRUE(back.m_outputs[VALLORN::BoundaryCond::O_PipeCollectorT0].isEnabled());
	EXPECT_EQ(back.m_intPara[VALLORN::BoundaryCond::IP_HeatingCooling].m_value, 1);
}


TEST(ConditionsWriter, fieldConditionReferences) {
	VALLORN::FieldCond fc;
	fc.m_name = "Heater";
	fc.m_type = VALLORN::FieldCond::C_EnergySource;
	// Regular and additional references live in two arrays with separate enumerations, but share
	// the element name CCReference. Only the type attribute tells them apart in the file, and the
	// regular ones come first.
	fc.m_ccReferences[VALLORN::ClimateCond::C_EnergySource] = "Heating";
	fc.m_additionalCCReferences[VALLORN::FieldCond::AC_AmbientTemperature] = "Room";
	fc.m_sensorOutputReference = "Probe";
	EXPECT_EQ(written(fc), "<!----><FieldCondition name=\"Heater\" type=\"EnergySource\">"
						   "<CCReference type=\"EnergySource\">Heating</CCReference>"
						   "<CCReference type=\"AmbientTemperature\">Room</CCReference>"
						   "<SensorOutputReference>Probe</SensorOutputReference></FieldCondition>");
}


TEST(ConditionsWriter, contactConditionSplines) {
	VALLORN::ContactCond cc;
	cc.m_name = "Foil";
	cc.m_type = VALLORN::ContactCond::C_Foil;
	// 1.23456789012 has twelve significant digits and must come out unrounded; the default stream
	// precision of six would give 1.23457. Each value in the lists is followed by a blank, the
	// last one included.
	cc.m_functions[VALLORN::ContactCond::FUN_SDPlus].setValues({ 0, 0.5, 1 }, { 2, 1.23456789012, 0.1 });
	cc.m_foilName = "PE";
	// no kind (undefined) and the empty second function are left out
	EXPECT_EQ(written(cc), "<!----><ContactCondition name=\"Foil\" type=\"Foil\">"
						   "<KOR:LinearSpline name=\"sd+(rh)\" interpolation=\"linear\">"
						   "<X unit=\"---\">0 0.5 1 </X><Y unit=\"m\">2 1.23456789012 0.1 </Y></KOR:LinearSpline>"
						   "<FoilName>PE</FoilName></ContactCondition>");
}
