/*	Names of generated climate conditions. */
#include "VALLORN_GeneratedClimateCondName.h"

#include "VALLORN_ClimateCond.h"
#include "VALLORN_Interface.h"
#include "VALLORN_KeywordList.h"

namespace VALLORN {

// Builds the ID from the interface name, the side, the quantity keyword and the standard. The
// interface type in the key decides which one of the indoor, outdoor and ground types is read; the
// other two have no influence. An empty result means that the combination has no generated
// climate, so callers must test for it before using the name.
std::string generatedClimateCondName(int conditionType, const InterfaceModelKey & key,
									 const std::string & interfaceName)
{
	// an unknown quantity has no name (the keyword list would throw)
	if (conditionType < 0 || conditionType >= ClimateCond::NUM_C)
		return std::string();
	const std::string K = KeywordList::Keyword("ClimateCond::condition_t", conditionType);
	const std::string & P = interfaceName;

	switch (key.m_interfaceType) {
		case Interface::IT_EngineeringIndoor :
			switch (key.m_indoorType) {
				// Both heat flow directions share one name, so the ID does not tell them apart.
				case Interface::CTI_IndoorDIN4108_2001Downwards :
				case Interface::CTI_IndoorDIN4108_2001Horizontal :	return P + ":Indoor" + K + "DIN4108_2001";
				case Interface::CTI_IndoorDIN4108_2014 :			return P + ":Indoor" + K + "DIN4108_2014";
				case Interface::CTI_IndoorWTA :						return P + ":Indoor" + K + "WTA";
				case Interface::CTI_IndoorWTA2025 :					return P + ":Indoor" + K + "WTA2025";
				case Interface::CTI_IndoorASHRAE160Simplified :		return P + ":Indoor" + K + "ASHRAE160Simplified";
				case Interface::CTI_IndoorASHRAE160Intermediate :	return P + ":Indoor" + K + "ASHRAE160Intermediate";
				case Interface::CTI_IndoorUserData :				return P + ":Indoor" + K + "User";
				default :											return std::string();
			}

		case Interface::IT_EngineeringOutdoor :
			switch (key.m_outdoorType) {
				case Interface::CTO_OutdoorDIN4108 :				return P + ":Outdoor" + K + "DIN4108";
				// The interface name does not enter here, so all interfaces with this type get the
				// same reference for a quantity.
				case Interface::CTO_OutdoorUserData :				return ClimateCond::locationClimateReference(conditionType);
				default :											return std::string();
			}

		case Interface::IT_GroundContact :
			switch (key.m_groundType) {
				case Interface::CTG_GroundDIN4108_B2_G1M :			return P + ":Ground" + K + "DIN4108";
				case Interface::CTG_GroundDIN4108_3_L1M :
					// Only the temperature comes from the project location; other quantities
					// continue to a name of their own.
					if (conditionType == ClimateCond::C_Temperature)
						return ClimateCond::locationClimateReference(ClimateCond::C_Temperature);
					// The separator is an underscore here, not a colon: "Wall" gives
					// "Wall_Ground...". It is part of the ID, so changing it yields a different
					// condition name.
					return P + "_Ground" + K + "DIN4108_3_L1M";
				case Interface::CTG_GroundDIN4108_3_Critical :		return P + "_Ground" + K + "DIN4108_3_Critical";
				case Interface::CTG_GroundWTA_6_2_2025 :			return P + ":Ground" + K + "WTA2025";
				default :											return std::string();
			}

		default :
			return std::string();
	}
}


std::string generatedClimateCondName(int conditionType, const InterfaceModelKey & key, const Interface & iface) {
	// The name is read at the time of the call, so IDs built before an interface is renamed differ
	// from later ones.
	return generatedClimateCondName(conditionType, key, iface.m_name);
}

} // namespace VALLORN
