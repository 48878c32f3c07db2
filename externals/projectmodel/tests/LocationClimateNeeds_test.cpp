/*	What an interface needs from the location climate data: the standard climates in their
	detailed form, the references of detailed interfaces and the plain-words text.
*/
#include <gtest/gtest.h>

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"
#include "VALLORN_Interface.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_LocationClimateNeeds.h"

using namespace VALLORN;

namespace {

typedef ClimateCond CC;

// One standard climate with the location data it should need. The needs are
// ClimateCond::condition_t values held as int, and an empty set means that the climate requires
// nothing from the location.
struct StandardCase {
	const char *		name;
	Interface::type_t	type;
	int					climateType;	///< indoor, outdoor or ground climate type by the interface type
	std::set<int>		needs;
};

// GoogleTest prints the parameter of a failed case through this operator. It has to stay in the
// namespace of StandardCase to be found by argument-dependent lookup; without it the report would
// show raw bytes.
std::ostream & operator<<(std::ostream & os, const StandardCase & c) { return os << c.name; }

class StandardClimates : public ::testing::TestWithParam<StandardCase> {};

} // namespace


// Takes the path from a standard interface to its needs: set the type and climate type, call
// setInterfaceModel, expand into a detailed interface with boundary conditions, then ask what
// those refer to.
TEST_P(StandardClimates, needWhatTheirClimateIsComputedFrom) {
	const StandardCase & c = GetParam();
	Interface itf;
	itf.m_name = "Side";
	itf.m_type = c.type;
	// The interface type decides which of three enumerations the plain int is cast back to. A type
	// other than the two tested here ends up in the ground branch.
	if (c.type == Interface::IT_EngineeringIndoor) {
		itf.m_climateTypeIndoor = static_cast<Interface::climateTypeIndoor_t>(c.climateType);
		itf.m_indoorWTAType = Interface::WTA_IndoorWTANormalLoad;
	}
	else if (c.type == Interface::IT_EngineeringOutdoor) {
		itf.m_climateTypeOutdoor = static_cast<Interface::climateTypeOutdoor_t>(c.climateType);
		// Heat is the one flag switched on, which is why the outdoor case with location data
		// expects the temperature and nothing else. The flag's name comes from the keyword list,
		// so it matches the enumerator used as the key.
		itf.m_flag[Interface::F_UseHeatCond] = KOR::Flag(KeywordList::Keyword("Interface::flag_t", Interface::F_UseHeatCond), true);
	}
	else
		itf.m_climateTypeGround = static_cast<Interface::climateTypeGround_t>(c.climateType);
	itf.setInterfaceModel();
	Interface detailed;
	std::vector<BoundaryCond> bcs;
	std::vector<CC> ccs;
	Interface::generateDetailedInterface(itf, detailed, bcs, ccs);
	// The last argument is empty on purpose of the check: with no project climate conditions to
	// serve a reference, each need stays visible. The generated ccs are not passed on.
	EXPECT_EQ(locationClimateNeeds(detailed, bcs, {}), c.needs);
}

// The lambda at the end makes each case's name part of the test name, so names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StandardClimates, ::testing::Values(
	StandardCase{ "IndoorDIN4108", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorDIN4108_2014, {} },
	StandardCase{ "IndoorWTA", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA, { CC::C_Temperature } },
	StandardCase{ "IndoorWTA2025", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorWTA2025,
				  { CC::C_Temperature, CC::C_RelativeHumidity } },
	StandardCase{ "IndoorASHRAE160Simplified", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Simplified,
				  { CC::C_Temperature } },
	StandardCase{ "IndoorASHRAE160Intermediate", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorASHRAE160Intermediate,
				  { CC::C_Temperature, CC::C_RelativeHumidity } },
	StandardCase{ "IndoorUser", Interface::IT_EngineeringIndoor, Interface::CTI_IndoorUserData, {} },
	StandardCase{ "OutdoorDIN4108", Interface::IT_EngineeringOutdoor, Interface::CTO_OutdoorDIN4108, {} },
	StandardCase{ "OutdoorLocationHeatOnly", Interface::IT_EngineeringOutdoor, Interface::CTO_OutdoorUserData,
				  { CC::C_Temperature } },
	StandardCase{ "GroundDIN4108B2", Interface::IT_GroundContact, Interface::CTG_GroundDIN4108_B2_G1M, {} },
	StandardCase{ "GroundDIN4108L1M", Interface::IT_GroundContact, Interface::CTG_GroundDIN4108_3_L1M, { CC::C_Temperature } },
	StandardCase{ "GroundDIN4108Critical", Interface::IT_GroundContact, Interface::CTG_GroundDIN4108_3_Critical, {} },
	StandardCase{ "GroundWTA2025", Interface::IT_GroundContact, Interface::CTG_GroundWTA_6_2_2025, { CC::C_Temperature } }),
	[](const ::testing::TestParamInfo<StandardCase> & i) { return std::string(i.param.name); });


// One interface goes through four stages, each building on the state left by the one before, so
// the order of the blocks matters.
TEST(LocationClimateNeeds, detailedInterfaceReferencesAndSolarRadiation) {
	Interface itf;
	itf.m_name = "Outside";
	itf.m_type = Interface::IT_Detailed;
	// There is no boundary condition called missing. Such a reference adds no need and raises no
	// error.
	itf.m_bcReferences = { "heat", "solar", "missing" };
	std::vector<BoundaryCond> bcs(2);
	bcs[0].m_name = "heat";
	bcs[0].m_type = BoundaryCond::C_HeatConduction;
	bcs[0].m_ccReferences[CC::C_Temperature] = CC::locationClimateReference(CC::C_Temperature);
	bcs[1].m_name = "solar";
	bcs[1].m_type = BoundaryCond::C_ShortWaveRadiation;
	bcs[1].m_kind = BoundaryCond::K_ImposedFlux;
	// Only heat contributes: it refers to the location's temperature, whereas solar is still an
	// imposed flux.
	EXPECT_EQ(locationClimateNeeds(itf, bcs, {}), std::set<int>{ CC::C_Temperature });
	// a climate condition of the project under the location's name serves the reference
	std::vector<CC> ccs(1);
	// References are matched by name. Using the same function here as for the reference of heat
	// makes both names equal.
	ccs[0].m_name = CC::locationClimateReference(CC::C_Temperature);
	EXPECT_TRUE(locationClimateNeeds(itf, bcs, ccs).empty());
	// a solar radiation model needs the location's radiation, an imposed flux does not
	bcs[1].m_kind = BoundaryCond::K_StandardRadiationModel;
	EXPECT_EQ(locationClimateNeeds(itf, bcs, ccs), (std::set<int>{ CC::C_SWRadiationDirect, CC::C_SWRadiationDiffuse }));
	// the ground after DIN 4108-3 follows the outdoor air temperature
	itf.m_bcReferences.clear();
	// With the references gone, neither boundary condition counts any more. The temperature is
	// needed although ccs still holds a condition under the location's name, so that condition
	// does not cover the need of the ground climate.
	itf.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_L1M;
	EXPECT_EQ(locationClimateNeeds(itf, bcs, ccs), std::set<int>{ CC::C_Temperature });
}


TEST(LocationClimateNeeds, textJoinsThePlainWords) {
	EXPECT_EQ(locationClimateNeedsText({}), "");
	EXPECT_EQ(locationClimateNeedsText({ CC::C_Temperature }), "outdoor air temperature");
	EXPECT_EQ(locationClimateNeedsText({ CC::C_Temperature, CC::C_RelativeHumidity }),
			  "outdoor air temperature and outdoor relative humidity");
	// Three entries are joined by a comma and then by "and", with no comma in front of "and".
	EXPECT_EQ(locationClimateNeedsText({ CC::C_Temperature, CC::C_RainFluxHorizontal, CC::C_WindDirection }),
			  "outdoor air temperature, rain and wind direction");
}
