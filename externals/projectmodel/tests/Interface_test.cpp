/*	Tests of interfaces: reading, checks, parameter records, boundary-condition links,
	pipe parameters and the detailed form of standard interfaces.
*/
#include <cmath>

#include <gtest/gtest.h>

#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_InterfaceModelBase.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

namespace {

// The document exists only inside this function, while the interface is returned by value and
// lives on. A KOR exception from readXML leaves the helper, so tests that expect a read error
// build their own XmlDoc and call readXML through catchKORException.
Interface readInterface(const std::string & xml) {
	XmlDoc doc(xml);
	Interface iface;
	iface.readXML(doc.root());
	return iface;
}

// The three texts go into the element as they are, without escaping, so they must not contain
// characters with a meaning in XML. The result is a std::string, which lets the callers join it to
// plain literals with the plus operator.
std::string para(const char * name, const char * unit, const char * value) {
	return std::string("<KOR:Parameter name=\"") + name + "\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>";
}

// The value is passed as text and not as bool, so that a test can choose the spelling to be read,
// such as "true", "1" or "false".
std::string flag(const char * name, const char * value) {
	return std::string("<KOR:Flag name=\"") + name + "\">" + value + "</KOR:Flag>";
}

} // namespace


// Many defaults are compared with plain numbers instead of enumerators. This fixes the numeric
// values as well, so a new enumerator placed ahead of a default one makes this test fail.
TEST(Interface, defaults) {
	Interface i;
	EXPECT_TRUE(i.m_name.empty());
	EXPECT_EQ(i.m_type, 5);
	EXPECT_EQ(i.m_para[Interface::P_Orientation].m_name, "Orientation");
	EXPECT_EQ(i.m_para[Interface::P_Orientation].m_value, 0);
	EXPECT_EQ(i.m_para[Interface::P_Inclination].m_name, "Inclination");
	// The angle is read back through a unit conversion, hence the tolerance. The zero orientation
	// above can be compared exactly through m_value.
	EXPECT_NEAR(i.m_para[Interface::P_Inclination].get_value("Deg"), 90, 1e-9);
	// An empty name marks a parameter as not given, which is different from a given value of zero.
	EXPECT_TRUE(i.m_para[Interface::P_Area].m_name.empty());
	EXPECT_EQ(i.m_climateTypeIndoor, 8);
	EXPECT_EQ(i.m_indoorWTAType, 5);
	EXPECT_EQ(i.m_ashrae160Occupancy, 2);
	EXPECT_EQ(i.m_ashrae160Ventilation, 3);
	EXPECT_EQ(i.m_climateTypeOutdoor, 3);
	EXPECT_EQ(i.m_climateTypeGround, 4);
	EXPECT_EQ(i.m_fmuInterfaceType, Interface::FMU_FMUThermal);
	EXPECT_EQ(i.m_otherSideType, 5);
	// A default-constructed interface has no model. After a successful readXML the tests expect
	// one, also for the detailed and external types.
	EXPECT_EQ(i.interfaceModel(), nullptr);
}

// A detailed interface keeps the references of the file in their order and takes its other side
// type from the file.
TEST(Interface, readDetailed) {
	Interface i = readInterface("<Interface name=\"Left\" type=\"Detailed\">"
								"<BCReference>Outside</BCReference><BCReference>Rain</BCReference>"
								+ para("Orientation", "Deg", "180") + flag("UseHeatCond", "true") +
								"</Interface>");
	EXPECT_EQ(i.m_name, "Left");
	EXPECT_EQ(i.m_type, Interface::IT_Detailed);
	EXPECT_EQ(i.m_bcReferences, (std::vector<std::string>{ "Outside", "Rain" }));
	// The element OtherSideType is missing in this XML, and a detailed interface then ends up with
	// the type OS_SideOther.
	EXPECT_EQ(i.m_otherSideType, Interface::OS_SideOther);
	EXPECT_NEAR(i.m_para[Interface::P_Orientation].get_value("Deg"), 180, 1e-9);
	EXPECT_TRUE(i.m_flag[Interface::F_UseHeatCond].isEnabled());
	ASSERT_NE(i.interfaceModel(), nullptr);
	// The model exists but generates nothing, so the two references checked above come from the
	// file alone.
	EXPECT_TRUE(i.interfaceModel()->generatedBoundaryConds().empty());

	// an explicit other side type is kept for a detailed interface
	Interface w = readInterface("<Interface name=\"W\" type=\"Detailed\"><OtherSideType>SideWater</OtherSideType></Interface>");
	EXPECT_EQ(w.m_otherSideType, Interface::OS_SideWater);
}

// For a standard interface the model has the last word: the reference and the other side type
// given in the file are both replaced, while the climate type is kept because it selects the
// model.
TEST(Interface, readStandardIndoorReplacesReferences) {
	Interface i = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\">"
								"<BCReference>Ignored</BCReference>"
								"<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
								"<OtherSideType>SideWater</OtherSideType>"
								"</Interface>");
	// A generated name is the interface name, a colon and the name of the condition, so "Wall"
	// gives "Wall:IndoorHeatConduction". The reference "Ignored" must not remain beside the
	// generated ones.
	EXPECT_EQ(i.m_bcReferences, (std::vector<std::string>{ "Wall:IndoorHeatConduction", "Wall:IndoorVaporDiffusion" }));
	EXPECT_EQ(i.m_otherSideType, Interface::OS_SideIndoor);	// the model decides for standard interfaces
	EXPECT_EQ(i.m_climateTypeIndoor, Interface::CTI_IndoorDIN4108_2014);
}

// Each case holds one faulty XML text and the message stack it must cause. The stack runs from the
// innermost cause to the outermost context, so "Unit 'acre' not found." comes before the message
// that names the element being read.
TEST(Interface, readErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	// An indoor interface that names no climate type is an error as well: its attributes are fine,
	// but no model can be created for it.
	const Case cases[] = {
		{ "<Interface type=\"Detailed\"/>", { "Expected 'name' attribute in element 'Interface'." } },
		{ "<Interface name=\"A\"/>", { "Expected 'type' attribute in element 'Interface'." } },
		{ "<Interface name=\"A\" type=\"Sideways\"/>", { "" } },
		{ "<Interface name=\"A\" type=\"EngineeringIndoor\"/>", { "Cannot create model for interface 'A'." } },
		{ "<Interface name=\"A\" type=\"Detailed\"><Colour/></Interface>",
		  { "Unknown XML tag with name 'Colour' in 'Interface' element.", "Error reading element 'Colour' in 'Interface' element." } },
		{ "<Interface name=\"A\" type=\"Detailed\"><KOR:Parameter name=\"Azimuth\" unit=\"Deg\">1</KOR:Parameter></Interface>",
		  { "", "Error reading element 'KOR:Parameter' in 'Interface' element." } },
		{ "<Interface name=\"A\" type=\"Detailed\"><KOR:Parameter name=\"Area\" unit=\"acre\">1</KOR:Parameter></Interface>",
		  { "Unit 'acre' not found.", "Error reading element 'KOR:Parameter' in 'Interface' element." } },
		{ "<Interface name=\"A\" type=\"Detailed\"><KOR:Flag name=\"UseHeatCond\">perhaps</KOR:Flag></Interface>",
		  { "", "Error reading element 'KOR:Flag' in 'Interface' element." } },
		{ "<Interface name=\"A\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>Cosy</ClimateTypeIndoor></Interface>",
		  { "", "Error reading element 'ClimateTypeIndoor' in 'Interface' element." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		// A new interface is used for each case, so that nothing left behind by a failed read
		// reaches the next one.
		Interface i;
		KOR::Exception ex = catchKORException([&] { i.readXML(doc.root()); });
		// The assertion ends the whole test at the first wrong stack; the trace set above then
		// shows the XML text that caused it.
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
	}
	// missing flag name: the element reader's standard exception becomes one message
	XmlDoc doc("<Interface name=\"A\" type=\"Detailed\"><KOR:Flag>true</KOR:Flag></Interface>");
	Interface i;
	KOR::Exception ex = catchKORException([&] { i.readXML(doc.root()); });
	// A single entry is expected here, with the cause and the context joined in one text.
	ASSERT_EQ(ex.messageStack().size(), 1u);
	// Only the part from the line break onwards is searched for, because the text ahead of it
	// comes from a standard exception and is not fixed by this test.
	EXPECT_NE(std::string(ex.what()).find("\nError reading element 'KOR:Flag in 'Interface' element."), std::string::npos);
}

// An external interface keeps the references of the file, just as a detailed one does, and also
// gets a model.
TEST(Interface, externalInterfaceIsReadable) {
	Interface e = readInterface("<Interface name=\"FMU\" type=\"External\"><BCReference>Coupled</BCReference>"
								"<FMUInterfaceType>FMUHygrothermal</FMUInterfaceType>" + para("Area", "m2", "2") + "</Interface>");
	EXPECT_EQ(e.m_bcReferences, (std::vector<std::string>{ "Coupled" }));
	EXPECT_EQ(e.m_fmuInterfaceType, Interface::FMU_FMUHygrothermal);
	EXPECT_EQ(e.m_otherSideType, Interface::OS_SideOther);
	EXPECT_NE(e.interfaceModel(), nullptr);
	// The check passes because Area is given as 2 m2; an external interface without a positive
	// area is rejected, as the next test shows.
	EXPECT_NO_THROW(e.checkParameters());
}

// The limits belong to the valid range: orientation runs from 0 to 360 degrees and inclination
// from 0 to 180 degrees. The area must be positive for an external interface only, so 0 m2 fails
// with IT_External and passes with IT_Detailed.
TEST(Interface, checkParameters) {
	struct Case { int p; double value; const char * unit; int type; bool ok; };
	const Case cases[] = {
		{ Interface::P_Orientation, 360, "Deg", Interface::IT_Detailed, true },
		{ Interface::P_Orientation, 0, "Deg", Interface::IT_Detailed, true },
		{ Interface::P_Orientation, 361, "Deg", Interface::IT_Detailed, false },
		{ Interface::P_Orientation, -1, "Deg", Interface::IT_Detailed, false },
		{ Interface::P_Inclination, 180, "Deg", Interface::IT_Detailed, true },
		{ Interface::P_Inclination, -1, "Deg", Interface::IT_Detailed, false },
		{ Interface::P_Inclination, 181, "Deg", Interface::IT_Detailed, false },
		{ Interface::P_Area, 0, "m2", Interface::IT_External, false },
		{ Interface::P_Area, 0.5, "m2", Interface::IT_External, true },
		{ Interface::P_Area, 0, "m2", Interface::IT_Detailed, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.p) + " " + std::to_string(c.value));
		Interface i;
		i.m_name = "I";
		i.m_type = static_cast<Interface::type_t>(c.type);
		// This array is indexed with the parameter enumerator, so its order must follow the
		// enumeration: P_Orientation, P_Inclination and P_Area have to be 0, 1 and 2. A reordered
		// enumeration would give the parameters wrong names or read past the end.
		const char * names[] = { "Orientation", "Inclination", "Area" };
		i.m_para[c.p] = KOR::Parameter(names[c.p], c.value, c.unit);
		if (c.ok) {
			EXPECT_NO_THROW(i.checkParameters());
			continue;
		}
		KOR::Exception ex = catchKORException([&] { i.checkParameters(); });
		// Entry 0 holds the cause and entry 1 the context with the interface name. The size is
		// asserted first because entry 1 is accessed below.
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(stackTexts(ex)[1], "Error in Interface definition 'I'.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[Interface::checkParameters]");
	}
	// Here Area is not given at all, which is reported with its own cause, unlike the given area
	// of zero in the table.
	Interface i;
	i.m_name = "I";
	i.m_type = Interface::IT_External;
	KOR::Exception ex = catchKORException([&] { i.checkParameters(); });
	EXPECT_EQ(stackTexts(ex)[0], "Area is required");
}

// Each block reads an interface, asks it for its parameter record and finds the concrete record
// type with a dynamic_cast. The raw pointer only looks into the record owned by the unique_ptr,
// and it is asserted before use because a record of another type gives null.
TEST(Interface, parameterRecords) {
	{
		Interface i = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>"
									"<IndoorWTAType>IndoorWTAHighLoad</IndoorWTAType>" + para("WTALowTemperature", "C", "18") + "</Interface>");
		std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
		const InterfaceDataIndoorWTA2014 * wta = dynamic_cast<const InterfaceDataIndoorWTA2014 *>(r.get());
		ASSERT_NE(wta, nullptr);
		// The values of the high load type are 40 and 70 percent and 20 C, although the XML also
		// gives a low temperature of 18 C.
		EXPECT_EQ(wta->m_lowRelativeHumidity, 40);
		EXPECT_EQ(wta->m_highRelativeHumidity, 70);
		EXPECT_EQ(wta->m_lowTemperature, 20);	// user values only for the user load type
		EXPECT_EQ(i.m_indoorWTAType, Interface::WTA_IndoorWTAHighLoad);
	}
	{
		Interface i = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>"
									"<IndoorWTAType>IndoorWTAUserData</IndoorWTAType>" + para("WTALowTemperature", "C", "18") +
									para("WTAHighRelativeHumidity", "%", "72") + "</Interface>");
		std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
		const InterfaceDataIndoorWTA2014 * wta = dynamic_cast<const InterfaceDataIndoorWTA2014 *>(r.get());
		ASSERT_NE(wta, nullptr);
		// This record keeps degrees Celsius and percent, so 18 C stays 18 and 72 % stays 72. The
		// record for the user climate further below holds kelvin and a fraction instead.
		EXPECT_NEAR(wta->m_lowTemperature, 18, 1e-9);
		EXPECT_NEAR(wta->m_highRelativeHumidity, 72, 1e-9);
	}
	{
		Interface i = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\">"
									"<ClimateTypeIndoor>IndoorASHRAE160Intermediate</ClimateTypeIndoor>" +
									para("ASHRAE160Bedrooms", "---", "2.9") + para("ASHRAE160AirChangeRate", "1/h", "0.35") + "</Interface>");
		std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
		const InterfaceDataIndoorASHRAE160Intermediate * a = dynamic_cast<const InterfaceDataIndoorASHRAE160Intermediate *>(r.get());
		ASSERT_NE(a, nullptr);
		// The number of bedrooms is cut to a whole number and not rounded: 2.9 becomes 2, where
		// rounding would give 3.
		EXPECT_EQ(a->m_bedrooms, 2u);
		// Ventilation and occupancy are not in the XML. The record then holds 0 for both and not
		// the values 3 and 2 that a default-constructed interface carries.
		EXPECT_EQ(a->m_ventilation, 0);
		EXPECT_EQ(a->m_occupancy, 0);
		// Without a flag, cooling is off for this type. The two types in the loop below have it
		// on.
		EXPECT_FALSE(a->m_cooling);
		EXPECT_NEAR(a->m_airChangeRate, 0.35, 1e-12);
		// the model writes the record's values back as parameters and flags
		EXPECT_EQ(i.m_ashrae160Ventilation, Interface::AV_ASHRAE160VentDefaultStandard);
		// The XML contains no such flag. Its name is set by the write-back, so from now on the
		// flag counts as given, with the state false.
		EXPECT_EQ(i.m_flag[Interface::F_UseIndoorCooling].m_name, "UseIndoorCooling");
		EXPECT_FALSE(i.m_flag[Interface::F_UseIndoorCooling].m_state);
		EXPECT_NEAR(i.m_para[Interface::P_ASHRAE160AirChangeRate].get_value("1/h"), 0.35, 1e-12);
		// The cut value is written back, so the parameter is now 2 and no longer the 2.9 of the
		// file. A record created again from this interface would hold the same number of bedrooms.
		EXPECT_EQ(i.m_para[Interface::P_ASHRAE160Bedrooms].m_value, 2);
	}
	// Both types have cooling on unless a flag says otherwise, so one loop body serves them and
	// uses whichever cast succeeds.
	for (const char * type : { "IndoorWTA2025", "IndoorASHRAE160Simplified" }) {
		SCOPED_TRACE(type);
		Interface i = readInterface(std::string("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>") + type +
									"</ClimateTypeIndoor></Interface>");
		std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
		const InterfaceDataIndoorWTA2025 * w = dynamic_cast<const InterfaceDataIndoorWTA2025 *>(r.get());
		const InterfaceDataIndoorASHRAE160Simplified * s = dynamic_cast<const InterfaceDataIndoorASHRAE160Simplified *>(r.get());
		// At least one cast must succeed, since the next line uses s whenever w is null.
		ASSERT_TRUE(w != nullptr || s != nullptr);
		EXPECT_TRUE(w != nullptr ? w->m_cooling : s->m_cooling);
		Interface off = i;
		// A named flag with the state false replaces the default. It is set on a copy after
		// reading, and the new record shows it, so createInterfaceData evaluates the members at
		// each call and not only while reading.
		off.m_flag[Interface::F_UseIndoorCooling] = KOR::Flag("UseIndoorCooling", false);
		std::unique_ptr<InterfaceDataBase> r2 = off.createInterfaceData();
		const InterfaceDataIndoorWTA2025 * w2 = dynamic_cast<const InterfaceDataIndoorWTA2025 *>(r2.get());
		const InterfaceDataIndoorASHRAE160Simplified * s2 = dynamic_cast<const InterfaceDataIndoorASHRAE160Simplified *>(r2.get());
		ASSERT_TRUE(w2 != nullptr || s2 != nullptr);
		EXPECT_FALSE(w2 != nullptr ? w2->m_cooling : s2->m_cooling);
	}
	{
		Interface i = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorUserData</ClimateTypeIndoor>" +
									para("CustomIndoorTemperature", "C", "22") + para("CustomIndoorRelativeHumidity", "%", "45") + "</Interface>");
		std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
		const InterfaceDataIndoorUser * u = dynamic_cast<const InterfaceDataIndoorUser *>(r.get());
		ASSERT_NE(u, nullptr);
		// The record holds base units: 22 C + 273.15 = 295.15 K, and 45 % = 0.45.
		EXPECT_NEAR(u->m_temperature, 295.15, 1e-9);
		EXPECT_NEAR(u->m_relativeHumidity, 0.45, 1e-12);
	}
	// types without record
	Interface din = readInterface("<Interface name=\"W\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor></Interface>");
	// A climate type without a record gives a null pointer and no exception, so callers have to
	// test the result before they use it.
	EXPECT_EQ(din.createInterfaceData(), nullptr);
	Interface det = readInterface("<Interface name=\"D\" type=\"Detailed\"/>");
	EXPECT_EQ(det.createInterfaceData(), nullptr);
}

// The flags of the interface decide which conditions an outdoor record enables, and the enabled
// conditions decide which references the model generates.
TEST(Interface, outdoorRecordsEnableConditions) {
	Interface i = readInterface("<Interface name=\"R\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>" +
								flag("UseHeatCond", "false") + flag("UseVapDiff", "true") + para("OutdoorSdValue", "m", "0.2") + "</Interface>");
	std::unique_ptr<InterfaceDataBase> r = i.createInterfaceData();
	const InterfaceDataOutdoorUser * o = dynamic_cast<const InterfaceDataOutdoorUser *>(r.get());
	ASSERT_NE(o, nullptr);
	EXPECT_FALSE(o->isEnabled(BoundaryCond::C_HeatConduction));	// given but false
	EXPECT_TRUE(o->isEnabled(BoundaryCond::C_VaporDiffusion));
	EXPECT_EQ(o->m_sdValue, 0.2);
	// The XML gives no rain temperature limit, so the record keeps its own default of -2.
	EXPECT_EQ(o->m_minRainTemperature, -2.0);
	// Only vapor diffusion is switched on, so one reference is generated. Heat conduction is given
	// as false, and the conditions without a flag add nothing either.
	EXPECT_EQ(i.m_bcReferences, (std::vector<std::string>{ "R:OutdoorVaporDiffusion" }));

	Interface a = readInterface("<Interface name=\"R\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorASHRAE160</ClimateTypeOutdoor>" +
								para("ASHRAE160RainExposureFactor", "---", "1.2") + "</Interface>");
	std::unique_ptr<InterfaceDataBase> ra = a.createInterfaceData();
	const InterfaceDataOutdoorASHRAE160 * ash = dynamic_cast<const InterfaceDataOutdoorASHRAE160 *>(ra.get());
	ASSERT_NE(ash, nullptr);
	EXPECT_NEAR(ash->m_rainExposureFactor, 1.2, 1e-12);
	// The deposition factor is not in the XML and stays at the default 0.5, while the given
	// exposure factor of 1.2 is taken over.
	EXPECT_EQ(ash->m_rainDepositionFactor, 0.5);
}

// A ground record takes depth, heat transfer, liquid transport and moisture from the interface.
// Moisture can be given as a capillary pressure or as a relative humidity, and the first part
// checks which of them counts when both are present.
TEST(Interface, groundRecords) {
	// a given capillary pressure sets the humidity at the ground's 10 C: exp(-1e5 / (461890 * 283.15)) = 0.99923567
	Interface w = readInterface("<Interface name=\"F\" type=\"GroundContact\"><ClimateTypeGround>GroundWTA_6_2_2025</ClimateTypeGround>" +
								para("GroundCapillaryPressure", "Pa", "-100000") + para("GroundRelativeHumidity", "%", "50") +
								para("GroundDepth", "cm", "250") + "</Interface>");
	std::unique_ptr<InterfaceDataBase> r = w.createInterfaceData();
	const InterfaceDataGround * g = dynamic_cast<const InterfaceDataGround *>(r.get());
	ASSERT_NE(g, nullptr);
	EXPECT_EQ(g->m_capillaryPressure, -100000);
	// The capillary pressure wins over the 50 % that is also given; a value of 0.5 here would mean
	// that this precedence was lost.
	EXPECT_NEAR(g->m_wtaRelativeHumidity, 0.99923567, 1e-8);
	// The depth is converted from 250 cm to 2.5 m.
	EXPECT_NEAR(g->m_depth, 2.5, 1e-12);

	Interface c = readInterface("<Interface name=\"F\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_3_Critical</ClimateTypeGround>" +
								para("OutdoorHeatTransferCoefficient", "W/m2K", "50") + flag("UseGroundLiquidTransport", "1") + "</Interface>");
	// The assignment destroys the first record, so g points to freed memory until the next line
	// sets it again.
	r = c.createInterfaceData();
	g = dynamic_cast<const InterfaceDataGround *>(r.get());
	ASSERT_NE(g, nullptr);
	EXPECT_EQ(g->m_heatTransferCoefficient, 50);
	// The flag text "1" is read as true.
	EXPECT_TRUE(g->m_liquidTransport);
	EXPECT_NEAR(g->m_relativeHumidity, 0.9997, 1e-12);	// through pC and back
}

TEST(Interface, groundParameterUnitErrorIsRaised) {
	// a depth given in a time unit cannot be read in m: the error is reported, not replaced by
	// the default depth
	Interface i;
	// The members are set directly and not read from XML, so the error has to come from
	// createInterfaceData itself.
	i.m_name = "F";
	i.m_type = Interface::IT_GroundContact;
	i.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
	// Seconds are a known unit, so the parameter can be constructed. Only the later conversion to
	// metres fails.
	i.m_para[Interface::P_GroundDepth] = KOR::Parameter("GroundDepth", 2, "s");
	KOR::Exception ex = catchKORException([&] { i.createInterfaceData(); });
	EXPECT_EQ(stackTexts(ex).back(), "Error converting unit in parameter 'GroundDepth'.");

	// The same kind of error is now raised while reading. W/m2K is a known unit, so the element
	// itself is accepted, and the wrong dimension shows up only when the model is created.
	XmlDoc doc("<Interface name=\"F\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_3_Critical</ClimateTypeGround>"
			   "<KOR:Parameter name=\"OutdoorVaporTransferCoefficient\" unit=\"W/m2K\">1</KOR:Parameter></Interface>");
	Interface j;
	ex = catchKORException([&] { j.readXML(doc.root()); });
	std::vector<std::string> t = stackTexts(ex);
	// The assertion protects the index below: with fewer than two entries t.size() - 2 would wrap
	// around to a huge number.
	ASSERT_GE(t.size(), 2u);
	// The conversion error is the last but one entry, and the message about the model is added
	// after it as the outermost context.
	EXPECT_EQ(t[t.size() - 2], "Error converting unit in parameter 'OutdoorVaporTransferCoefficient'.");
	EXPECT_EQ(t.back(), "Cannot create model for interface 'F'.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Interface::readXML]");

	// the indoor records report the same way
	Interface k;
	k.m_name = "W";
	k.m_type = Interface::IT_EngineeringIndoor;
	k.m_climateTypeIndoor = Interface::CTI_IndoorUserData;
	// A length is no temperature, so the value cannot be converted. It must not be replaced
	// silently by a default temperature.
	k.m_para[Interface::P_CustomIndoorTemperature] = KOR::Parameter("CustomIndoorTemperature", 2, "m");
	ex = catchKORException([&] { k.createInterfaceData(); });
	EXPECT_EQ(stackTexts(ex).back(), "Error converting unit in parameter 'CustomIndoorTemperature'.");
}

// Each reference is looked up by name in the list, and a pointer to the found condition is stored
// under the type of that condition.
TEST(Interface, assignBoundaryCond) {
	std::vector<BoundaryCond> bcs(3);
	bcs[0].m_name = "HC";
	bcs[0].m_type = BoundaryCond::C_HeatConduction;
	bcs[1].m_name = "VD";
	bcs[1].m_type = BoundaryCond::C_VaporDiffusion;
	bcs[2].m_name = "HC";	// a later one of the same name is not used
	bcs[2].m_type = BoundaryCond::C_HeatConduction;
	Interface i;
	i.m_name = "I";
	// A name that is referenced twice is linked twice, so the list for heat conduction gets two
	// entries.
	i.m_bcReferences = { "HC", "VD", "HC" };
	// The interface stores addresses of the elements of bcs and no copies. The vector must
	// therefore outlive the links and must not be reallocated while they are in use.
	i.assignBoundaryCond(bcs);
	ASSERT_EQ(i.m_boundaryConditions[BoundaryCond::C_HeatConduction].size(), 2u);
	EXPECT_EQ(i.m_boundaryConditions[BoundaryCond::C_HeatConduction][0], &bcs[0]);
	// Both references lead to the first condition named "HC"; bcs[2] has the same name and type
	// but is not reached.
	EXPECT_EQ(i.m_boundaryConditions[BoundaryCond::C_HeatConduction][1], &bcs[0]);
	EXPECT_EQ(i.m_boundaryConditions[BoundaryCond::C_VaporDiffusion][0], &bcs[1]);

	// Names are compared with regard to case, so "hc" does not find "HC".
	i.m_bcReferences = { "hc" };
	KOR::Exception ex = catchKORException([&] { i.assignBoundaryCond(bcs); });
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(stackTexts(ex)[0], "Boundary condition 'hc' referenced from interface 'I' not defined.");
	EXPECT_EQ(stackTexts(ex)[1], "Error assigning boundary conditions to interface.");
	EXPECT_EQ(ex.messageStack()[1].m_where, "[Interface::assignBoundaryCond]");
	// The links of the earlier successful call are gone after the failed one, so no outdated
	// pointers remain in this list.
	EXPECT_TRUE(i.m_boundaryConditions[BoundaryCond::C_HeatConduction].empty());
}

// The model is shared between copies, while the model data has exactly one owner: copying leaves
// the target without data, and moving hands the data over.
TEST(Interface, copiesShareModelButNotModelData) {
	struct Data : public Interface::ModelData {
		explicit Data(int * counter) : m_counter(counter) {}
		// Each destruction is counted in a variable of the test, which has to outlive the data
		// objects; it is therefore declared ahead of the inner block.
		~Data() override { ++*m_counter; }
		int * m_counter;
	};
	int destroyed = 0;
	{
		Interface a = readInterface("<Interface name=\"D\" type=\"Detailed\"/>");
		// From here on the interface owns the data object and has to delete it.
		a.m_modelData.reset(new Data(&destroyed));
		Interface b(a);
		EXPECT_EQ(b.m_modelData, nullptr);
		EXPECT_EQ(b.interfaceModel(), a.interfaceModel());
		// The object is default-constructed first so that the next line calls the copy assignment;
		// an initialisation with a would call the copy constructor again.
		Interface c;
		c = a;
		EXPECT_EQ(c.m_modelData, nullptr);
		// The data now belongs to d. The interface a has been moved from and is not used again.
		Interface d(std::move(a));
		EXPECT_NE(d.m_modelData, nullptr);
	}
	// All interfaces have been destroyed at the end of the block. A count of 0 would mean a leak
	// and 2 a double deletion of the single data object.
	EXPECT_EQ(destroyed, 1);
	Interface::ModelData base;
	// The base class returns NaN as output. NaN is unequal to itself, so it has to be tested with
	// isnan and not by comparison.
	EXPECT_TRUE(std::isnan(base.boundaryConditionOutput(0)));
}

// The detailed form takes over name, parameters and references of the source, and the conditions
// that the source's model generates are put into the two lists passed by the caller.
TEST(Interface, generateDetailedInterface) {
	Interface src = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\">"
								  "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>" + para("Orientation", "Deg", "90") + "</Interface>");
	Interface dst;
	// The list starts with one condition to show that the generated ones are appended: 1 + 2 = 3
	// below, with the new ones at index 1 and 2.
	std::vector<BoundaryCond> bcs(1);
	std::vector<ClimateCond> ccs;
	Interface::generateDetailedInterface(src, dst, bcs, ccs);
	EXPECT_EQ(dst.m_type, Interface::IT_Detailed);
	EXPECT_EQ(dst.m_name, "Wall");
	EXPECT_NEAR(dst.m_para[Interface::P_Orientation].get_value("Deg"), 90, 1e-9);
	EXPECT_EQ(dst.m_bcReferences, (std::vector<std::string>{ "Wall:IndoorHeatConduction", "Wall:IndoorVaporDiffusion" }));
	// The climate type is kept for information although the interface type is now detailed.
	EXPECT_EQ(dst.m_climateTypeIndoor, Interface::CTI_IndoorDIN4108_2014);
	EXPECT_EQ(dst.m_otherSideType, Interface::OS_SideIndoor);
	ASSERT_EQ(bcs.size(), 3u);
	EXPECT_EQ(bcs[1].m_name, "Wall:IndoorHeatConduction");
	EXPECT_EQ(bcs[2].m_name, "Wall:IndoorVaporDiffusion");
	ASSERT_EQ(ccs.size(), 2u);
	EXPECT_EQ(ccs[0].m_name, "Wall:IndoorTemperatureDIN4108_2014");
	EXPECT_EQ(ccs[1].m_name, "Wall:IndoorRelativeHumidityDIN4108_2014");
	// The detailed interface has a model of its own, in contrast to a plain copy, which shares the
	// model of its source.
	EXPECT_NE(dst.interfaceModel(), src.interfaceModel());
	// the source is unchanged
	EXPECT_EQ(src.m_type, Interface::IT_EngineeringIndoor);
	EXPECT_EQ(src.m_bcReferences.size(), 2u);
	// the detailed form links to the generated conditions
	EXPECT_NO_THROW(dst.assignBoundaryCond(bcs));
	EXPECT_EQ(dst.m_boundaryConditions[BoundaryCond::C_HeatConduction].size(), 1u);

	// a source whose generation fails gives a detailed interface without references
	Interface bad;
	// No climate type is set, so no conditions can be generated. The failure is not thrown: a
	// caller can recognise it only by the missing references and the unchanged lists.
	bad.m_name = "X";
	bad.m_type = Interface::IT_EngineeringIndoor;
	Interface dst2;
	std::vector<BoundaryCond> bcs2;
	std::vector<ClimateCond> ccs2;
	Interface::generateDetailedInterface(bad, dst2, bcs2, ccs2);
	EXPECT_EQ(dst2.m_type, Interface::IT_Detailed);
	EXPECT_TRUE(dst2.m_bcReferences.empty());
	EXPECT_TRUE(bcs2.empty());
	EXPECT_TRUE(ccs2.empty());
}


namespace {

/*! A pipe interface with the heat conduction pipe collector of fraction F and the given faces. */
struct PipeFixture {
	// The interface and the faces store addresses of members of this fixture, so a fixture has to
	// be used in place and must not be copied or moved. The constructor links the collector
	// directly, without a call of assignBoundaryCond.
	explicit PipeFixture(double F) {
		pipe.m_name = "Pipe";
		pipe.m_type = BoundaryCond::C_HeatConduction;
		pipe.m_kind = BoundaryCond::K_PipeCollectorModel;
		// F is the share of the full circle that is present in the model: 1 for a full pipe, 0.5
		// for a half and 0.25 for a quarter pipe.
		pipe.m_para[BoundaryCond::P_PipeCollectorModelFraction] = KOR::Parameter("PipeCollectorModelFraction", F, "---");
		iface.m_name = "Collector";
		iface.m_boundaryConditions[BoundaryCond::C_HeatConduction].push_back(&pipe);
		// The cell size gives the length of a face around its centre: with 0.5 m, a face centred
		// at y = 1.25 reaches from 1 to 1.5.
		cell.width = 0.5;
		cell.height = 0.5;
		quarterCell.width = 0.25;
		quarterCell.height = 0.25;
	}
	/*! A face: direction, material on the lower side (first neighbour) or not, centre, cell. */
	void face(int direction, bool first, double x, double y, const Interface::GridElement & c = Interface::GridElement()) {
		// The default argument has no positive width and stands for the standard cell. A cell that
		// is passed must outlive the call because its address is stored; the temporary default
		// object is never stored.
		const Interface::GridElement * g = (c.width > 0) ? &c : &cell;
		Interface::BoundaryElement e;
		e.direction = direction;
		// Exactly one neighbour is set, and the side with the null pointer is the hole. With
		// direction 0, material on the lower side makes a left wall and otherwise a right wall;
		// with direction 1 it is bottom and top.
		e.firstNeighbour = first ? g : nullptr;
		e.secondNeighbour = first ? nullptr : g;
		e.x = x;
		e.y = y;
		// All faces have the same area, so the sum over the interface is 0.1 times the number of
		// different faces.
		e.area = 0.1;
		// The index is taken before the element is appended, so it is the position that the
		// element is about to get.
		iface.m_elementIndices.push_back(static_cast<unsigned int>(elements.size()));
		elements.push_back(e);
	}
	BoundaryCond							pipe;
	Interface								iface;
	Interface::GridElement					cell;
	Interface::GridElement					quarterCell;
	std::vector<Interface::BoundaryElement>	elements;
};

// After updatePipeParameters the sum has to match the fraction F of the collector. It runs over
// all faces of the fixture, whether the interface refers to them or not.
double fractionSum(const PipeFixture & f) {
	double s = 0;
	for (const Interface::BoundaryElement & e : f.elements)
		s += e.pipeAngleFraction;
	return s;
}

} // namespace

TEST(InterfacePipe, fullPipeSquare) {
	// square hole 1 m x 1 m between x = 1..2 and y = 1..2, two faces of 0.5 m per side;
	// seen from the centre every face spans 45 degrees, 1/8 of the circle
	PipeFixture f(1.0);
	f.face(0, true, 1, 1.25);	f.face(0, true, 1, 1.75);	// left wall
	f.face(0, false, 2, 1.75);	f.face(0, false, 2, 1.25);	// right wall
	f.face(1, true, 1.25, 1);	f.face(1, true, 1.75, 1);	// bottom wall
	f.face(1, false, 1.75, 2);	f.face(1, false, 1.25, 2);	// top wall
	f.iface.m_elementIndices.push_back(3);	// a repeated index is removed
	f.iface.updatePipeParameters(f.elements);
	// Nine indices went in, eight from the faces and the repeated 3, and eight are left.
	EXPECT_EQ(f.iface.m_elementIndices.size(), 8u);
	// 8 faces x 0.1 = 0.8. If the repeated index were counted, the area would be 0.9.
	EXPECT_NEAR(f.iface.m_elementArea, 0.8, 1e-12);
	for (const Interface::BoundaryElement & e : f.elements)
		EXPECT_NEAR(e.pipeAngleFraction, 0.125, 1e-12);
	EXPECT_NEAR(fractionSum(f), 1.0, 1e-12);
}

// The position of the pipe centre depends on the walls that are missing: it lies on the cut and
// not in the middle of the faces. The tests therefore check the single angles and not just their
// sum.
TEST(InterfacePipe, halfAndQuarterPipes) {
	{
		// half pipe cut by a vertical line on the left (no left wall): 0.5 m wide, 1 m high, the centre
		// on the cut at (1, 1.5). Bottom wall faces 1..1.25 and 1.25..1.5 seen from 0.5 m above
		// the cut: atan(0.5) = 26.565 deg = 0.0737918 of the circle, and 45 - 26.565 deg = 0.0512082
		PipeFixture f(0.5);
		f.face(0, false, 1.5, 1.25);	f.face(0, false, 1.5, 1.75);	// right wall
		// The narrow cells split the 0.5 m wide wall into two faces, the first from x = 1 to 1.25
		// and the second from 1.25 to 1.5. Their angles differ because the centre is above x = 1.
		f.face(1, true, 1.125, 1, f.quarterCell);	f.face(1, true, 1.375, 1, f.quarterCell);	// bottom wall
		f.face(1, false, 1.125, 2, f.quarterCell);	f.face(1, false, 1.375, 2, f.quarterCell);	// top wall
		f.iface.updatePipeParameters(f.elements);
		EXPECT_NEAR(f.elements[0].pipeAngleFraction, 0.125, 1e-12);
		EXPECT_NEAR(f.elements[2].pipeAngleFraction, 0.0737918, 1e-7);	// next to the cut
		EXPECT_NEAR(f.elements[3].pipeAngleFraction, 0.0512082, 1e-7);	// next to the wall
		EXPECT_NEAR(f.elements[4].pipeAngleFraction, 0.0737918, 1e-7);
		// Two right wall faces with 0.125 each and the pairs at the bottom and the top with
		// 0.0737918 + 0.0512082 = 0.125 each add up to 0.5.
		EXPECT_NEAR(fractionSum(f), 0.5, 1e-12);
	}
	{
		// the same half pipe cut on the right (no right wall): the mirror image
		PipeFixture f(0.5);
		// With the left wall at x = 1 and the cut at x = 1.5, the centre is at (1.5, 1.5). The
		// faces at the bottom and top are the same as before, but now the second one is next to
		// the cut, so the two angles change places.
		f.face(0, true, 1, 1.25);	f.face(0, true, 1, 1.75);	// left wall
		f.face(1, true, 1.125, 1, f.quarterCell);	f.face(1, true, 1.375, 1, f.quarterCell);
		f.face(1, false, 1.125, 2, f.quarterCell);	f.face(1, false, 1.375, 2, f.quarterCell);
		f.iface.updatePipeParameters(f.elements);
		EXPECT_NEAR(f.elements[2].pipeAngleFraction, 0.0512082, 1e-7);	// next to the wall
		EXPECT_NEAR(f.elements[3].pipeAngleFraction, 0.0737918, 1e-7);	// next to the cut
		EXPECT_NEAR(fractionSum(f), 0.5, 1e-12);
	}
	{
		// quarter pipe with left and bottom wall, 0.5 m each: 45 degrees per wall
		PipeFixture f(0.25);
		// Both cuts meet in the centre (1.5, 1.5). Each wall is a single face of 0.5 m at a
		// distance of 0.5 m, so it spans atan(1) = 45 degrees, and two of them make 0.25.
		f.face(0, true, 1, 1.25);
		f.face(1, true, 1.25, 1);
		f.iface.updatePipeParameters(f.elements);
		EXPECT_NEAR(f.elements[0].pipeAngleFraction, 0.125, 1e-12);
		EXPECT_NEAR(f.elements[1].pipeAngleFraction, 0.125, 1e-12);
	}
	{
		// the fraction may deviate by 0.01
		PipeFixture f(0.26);
		// Right and top wall form the opposite quarter and cover 0.25 of the circle, which is
		// refused for a requested fraction of 0.26.
		f.face(0, false, 2, 1.25);
		f.face(1, false, 1.75, 2);
		EXPECT_THROW(f.iface.updatePipeParameters(f.elements), KOR::Exception);	// sum 0.25 differs by 0.01 > 0.001
	}
}

// The layout number selects the faces in the switch below, and F is the fraction they are checked
// against. The complete text is compared, so each case also fixes which of the checks responds.
TEST(InterfacePipe, errors) {
	struct Case { double F; int layout; const char * msg; };
	const char * const fit = "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment doesn't fit to heat pipe fraction";
	const Case cases[] = {
		{ 0.5, 0, fit },		// four sides need 1
		{ 1.0, 1, "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment on left and right not equal." },
		{ 0.25, 2, fit },		// left and right only: no bottom or top
		{ 0.25, 3, "Boundary condition 'Pipe' referenced from interface 'Collector'. Too less assigned sides." },
		{ 1.0, 4, "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment on top and bottom not equal." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.layout);
		PipeFixture f(c.F);
		switch (c.layout) {
			case 0 :
				// One face on each of the four sides closes the hole, which is a full pipe and
				// contradicts the fraction 0.5.
				f.face(0, true, 1, 1.25); f.face(0, false, 1.5, 1.25); f.face(1, true, 1.25, 1); f.face(1, false, 1.25, 1.5);
				break;
			case 1 :
				// The left side has one face and the right side two, so opposite walls do not
				// match although all four sides are present.
				f.face(0, true, 1, 1.25); f.face(0, false, 1.5, 1.25); f.face(0, false, 1.5, 1.75);
				f.face(1, true, 1.25, 1); f.face(1, false, 1.25, 1.5);
				break;
			case 2 :
				// Two opposite walls without bottom or top are neither a half nor a quarter pipe;
				// a quarter needs two walls that meet in a corner.
				f.face(0, true, 1, 1.25); f.face(0, false, 1.5, 1.25);
				break;
			case 3 :
				// A single wall is not enough for any of the supported shapes.
				f.face(0, true, 1, 1.25);
				break;
			case 4 :
				// Left and right match here, so the difference between one bottom face and two top
				// faces is what gets reported.
				f.face(0, true, 1, 1.25); f.face(0, false, 1.5, 1.25);
				f.face(1, true, 1.25, 1); f.face(1, false, 1.25, 1.5); f.face(1, false, 1.75, 1.5);
				break;
		}
		KOR::Exception ex = catchKORException([&] { f.iface.updatePipeParameters(f.elements); });
		EXPECT_STREQ(ex.what(), c.msg);
		EXPECT_EQ(ex.messageStack().back().m_where, "[Interface::updatePipeParameters]");
	}
	// an element index outside the list is reported, not read
	PipeFixture f(1.0);
	f.face(0, true, 1, 1.25);
	// The list holds one face, so 0 is the only valid index. The message has to name both the
	// wrong index and the size of the list.
	f.iface.m_elementIndices.push_back(7);
	KOR::Exception ex = catchKORException([&] { f.iface.updatePipeParameters(f.elements); });
	EXPECT_STREQ(ex.what(), "Element index 7 of interface 'Collector' is outside the list of 1 boundary elements.");
}

// With another kind of condition there is no pipe to handle, and the call must change neither the
// indices, nor the area, nor the faces.
TEST(InterfacePipe, noPipeLeavesInterfaceUnchanged) {
	PipeFixture f(1.0);
	f.pipe.m_kind = BoundaryCond::K_Exchange;
	f.face(0, true, 1, 1.25);
	// This replaces the index stored by face() with a repeated one. The pipe calculation would
	// reduce it to a single entry, so a size of 2 shows that it did not run.
	f.iface.m_elementIndices = { 0, 0 };
	// A share of a circle cannot be 7, so the value is recognised afterwards as untouched.
	f.elements[0].pipeAngleFraction = 7;
	f.iface.updatePipeParameters(f.elements);
	EXPECT_EQ(f.iface.m_elementIndices.size(), 2u);
	EXPECT_EQ(f.iface.m_elementArea, 0);
	EXPECT_EQ(f.elements[0].pipeAngleFraction, 7);
}
