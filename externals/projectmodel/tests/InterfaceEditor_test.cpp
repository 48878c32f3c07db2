/*	Tests of the interface editor's model set-up and standard-climate questions. */
#include <gtest/gtest.h>

#include "VALLORN_ClimateCond.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceEditor.h"
#include "VALLORN_InterfaceModelBase.h"

#include "XMLTestHelpers.h"

using namespace VALLORN;

namespace {

// The XML document lives only until the return; the interface is handed back by value. Reading
// also sets up the model: tests below call interfaceModel() on the result without calling
// setInterfaceModel() first.
Interface readInterface(const std::string & xml) {
	VallornTest::XmlDoc doc(xml);
	Interface iface;
	iface.readXML(doc.root());
	return iface;
}

// One row per key. The name becomes the suffix of the test name, so it must be unique and made of
// letters and digits. generatedNames is the expected size of the name map.
struct KeyCase {
	const char *	name;
	int				type, indoor, outdoor, ground;
	bool			constant;
	std::size_t		generatedNames;
};

class StandardClimates : public ::testing::TestWithParam<KeyCase> {};

} // namespace


TEST_P(StandardClimates, ConstantClimateAndGeneratedNames) {
	const KeyCase & c = GetParam();
	const InterfaceModelKey key(c.type, c.indoor, c.outdoor, c.ground);
	EXPECT_EQ(hasConstantTemperatureRH(key), c.constant);
	Interface iface;
	// Only the name is set on the interface. It is the same for each row, so differing results
	// come from the key alone.
	iface.m_name = "Wall";
	const std::map<int, std::string> names = generatedClimateCondNames(key, iface);
	EXPECT_EQ(names.size(), c.generatedNames);
	// A condition without a name must be left out of the map, not stored with an empty string.
	for (const auto & n : names)
		EXPECT_FALSE(n.second.empty()) << n.first;
}

// The two expectations are independent: the WTA indoor climate has two names although it is not
// constant, and outdoor user data has neither. Slots that do not apply hold 8, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Keys, StandardClimates, ::testing::Values(
	KeyCase{ "IndoorDIN2014", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorDIN4108_2014, 3, 4, true, 2 },
	KeyCase{ "IndoorDIN2001", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorDIN4108_2001Horizontal, 3, 4, true, 2 },
	KeyCase{ "IndoorUserData", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorUserData, 3, 4, true, 2 },
	KeyCase{ "IndoorWTA", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA, 3, 4, false, 2 },
	KeyCase{ "IndoorASHRAE", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Simplified, 3, 4, false, 2 },
	KeyCase{ "IndoorUndefined", Interface::IT_EngineeringIndoor, Interface::NUM_CTI, 3, 4, false, 0 },
	KeyCase{ "OutdoorDIN", Interface::IT_EngineeringOutdoor, 8, Interface::CTO_OutdoorDIN4108, 4, true, 2 },
	KeyCase{ "OutdoorUserData", Interface::IT_EngineeringOutdoor, 8, Interface::CTO_OutdoorUserData, 4, false, 0 },
	KeyCase{ "OutdoorASHRAE", Interface::IT_EngineeringOutdoor, 8, Interface::CTO_OutdoorASHRAE160, 4, false, 0 },
	KeyCase{ "GroundB2", Interface::IT_GroundContact, 8, 3, Interface::CTG_GroundDIN4108_B2_G1M, true, 2 },
	KeyCase{ "GroundL1M", Interface::IT_GroundContact, 8, 3, Interface::CTG_GroundDIN4108_3_L1M, true, 2 },
	KeyCase{ "GroundCritical", Interface::IT_GroundContact, 8, 3, Interface::CTG_GroundDIN4108_3_Critical, false, 2 },
	KeyCase{ "Detailed", Interface::IT_Detailed, 8, 3, 4, false, 0 },
	KeyCase{ "External", Interface::IT_External, 8, 3, 4, false, 0 }
), [](const ::testing::TestParamInfo<KeyCase> & info) { return std::string(info.param.name); });


TEST(InterfaceEditor, GeneratedNamesAreThoseOfTheModel) {
	const Interface w = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\">"
									  "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor></Interface>");
	// The key is derived from the interface here. The names worked out from it must equal those
	// the model generated while reading, or a name shown by the editor would not match the
	// condition.
	const std::map<int, std::string> names = generatedClimateCondNames(InterfaceModelKey(w), w);
	const auto & generated = w.interfaceModel()->generatedClimateConds();
	EXPECT_EQ(names.at(ClimateCond::C_Temperature), generated.at(ClimateCond::C_Temperature).m_name);
	EXPECT_EQ(names.at(ClimateCond::C_RelativeHumidity), generated.at(ClimateCond::C_RelativeHumidity).m_name);
	EXPECT_EQ(names.at(ClimateCond::C_Temperature), "Wall:IndoorTemperatureDIN4108_2014");
}


TEST(InterfaceEditor, SetInterfaceModelReplacesTheModelAndItsReferences) {
	Interface w = readInterface("<Interface name=\"Wall\" type=\"EngineeringIndoor\">"
								"<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor></Interface>");
	const std::vector<std::string> references = w.m_bcReferences;
	// With an empty list at the start, the EXPECT_NE below could pass without showing any
	// replacement.
	ASSERT_FALSE(references.empty());
	// an outdoor climate after the type change
	w.m_type = Interface::IT_EngineeringOutdoor;
	// The type and both climate fields are changed before setInterfaceModel(), so that the new
	// model is chosen from a consistent set.
	w.m_climateTypeIndoor = Interface::NUM_CTI;
	w.m_climateTypeOutdoor = Interface::CTO_OutdoorDIN4108;
	w.setInterfaceModel();
	EXPECT_EQ(w.interfaceModel()->generatedClimateConds().at(ClimateCond::C_Temperature).m_name,
			  "Wall:OutdoorTemperatureDIN4108");
	const std::vector<std::string> outdoor = w.m_bcReferences;
	EXPECT_NE(outdoor, references);
	// a second set-up gives the same references, not twice as many
	w.setInterfaceModel();
	EXPECT_EQ(w.m_bcReferences, outdoor);

	// an External interface keeps the references it has
	Interface e = readInterface("<Interface name=\"FMU\" type=\"External\"><BCReference>Mine</BCReference></Interface>");
	e.setInterfaceModel();
	// A model object exists for an External interface too, but its set-up must not clear the list,
	// which holds the reference read from the XML.
	EXPECT_NE(e.interfaceModel(), nullptr);
	EXPECT_EQ(e.m_bcReferences, std::vector<std::string>{ "Mine" });
}
