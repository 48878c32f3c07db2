/*	Selection of the interface climate model by key. */
#include "VALLORN_InterfaceModelKey.h"

#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceEditor.h"
#include "VALLORN_InterfaceModelBase.h"

namespace VALLORN {

// Reduces an interface to four numbers and answers from them which model it needs and what that
// model's climate depends on. The constructor copies the type fields as they stand, so a key does
// not follow later changes of the interface. createModel() and requiresLocationClimate() branch on
// the interface type first and then read only the climate type of that side, so values left in the
// other fields have no effect there.
InterfaceModelKey::InterfaceModelKey(const Interface & iface) :
	m_interfaceType(iface.m_type),
	m_indoorType(iface.m_climateTypeIndoor),
	m_outdoorType(iface.m_climateTypeOutdoor),
	m_groundType(iface.m_climateTypeGround)
{
}


// The template arguments must be compile-time constants, so each valid pair of run-time numbers
// needs its own case. An engineering outdoor key with outdoor type 2 gives the <1, 2> model; with
// the none value 3 it leaves both switches and gets the default model at the end.
std::unique_ptr<InterfaceModelBase> InterfaceModelKey::createModel() const {
	switch (m_interfaceType) {
		case Interface::IT_EngineeringIndoor :
			switch (m_indoorType) {
				case 0 : return std::make_unique<InterfaceModelBaseTemplate<0, 0> >();
				case 1 : return std::make_unique<InterfaceModelBaseTemplate<0, 1> >();
				case 2 : return std::make_unique<InterfaceModelBaseTemplate<0, 2> >();
				case 3 : return std::make_unique<InterfaceModelBaseTemplate<0, 3> >();
				case 4 : return std::make_unique<InterfaceModelBaseTemplate<0, 4> >();
				case 5 : return std::make_unique<InterfaceModelBaseTemplate<0, 5> >();
				case 6 : return std::make_unique<InterfaceModelBaseTemplate<0, 6> >();
				case 7 : return std::make_unique<InterfaceModelBaseTemplate<0, 7> >();
				default : break;
			}
			break;
		case Interface::IT_EngineeringOutdoor :
			switch (m_outdoorType) {
				case 0 : return std::make_unique<InterfaceModelBaseTemplate<1, 0> >();
				case 1 : return std::make_unique<InterfaceModelBaseTemplate<1, 1> >();
				case 2 : return std::make_unique<InterfaceModelBaseTemplate<1, 2> >();
				default : break;
			}
			break;
		// Returns without reading a climate type, since a detailed interface has just one model.
		case Interface::IT_Detailed :
			return std::make_unique<InterfaceModelBaseTemplate<2, -1> >();
		case Interface::IT_GroundContact :
			switch (m_groundType) {
				case 0 : return std::make_unique<InterfaceModelBaseTemplate<3, 0> >();
				case 1 : return std::make_unique<InterfaceModelBaseTemplate<3, 1> >();
				case 2 : return std::make_unique<InterfaceModelBaseTemplate<3, 2> >();
				case 3 : return std::make_unique<InterfaceModelBaseTemplate<3, 3> >();
				default : break;
			}
			break;
		default : break;
	}
	return std::make_unique<InterfaceModelBaseDefault>();
}


// The climate type alone does not decide: a ground contact key that still carries a WTA indoor
// type is judged by its ground type only.
bool InterfaceModelKey::requiresLocationClimate() const {
	switch (m_interfaceType) {
		case Interface::IT_EngineeringOutdoor :
			return m_outdoorType == Interface::CTO_OutdoorUserData || m_outdoorType == Interface::CTO_OutdoorASHRAE160;
		case Interface::IT_EngineeringIndoor :
			return m_indoorType == Interface::CTI_IndoorWTA || m_indoorType == Interface::CTI_IndoorWTA2025 ||
				   m_indoorType == Interface::CTI_IndoorASHRAE160Simplified ||
				   m_indoorType == Interface::CTI_IndoorASHRAE160Intermediate;
		case Interface::IT_GroundContact :
			return m_groundType == Interface::CTG_GroundDIN4108_3_L1M || m_groundType == Interface::CTG_GroundWTA_6_2_2025;
		default :
			return false;
	}
}


bool InterfaceModelKey::isConstantClimate() const {
	return hasConstantTemperatureRH(*this);
}

} // namespace VALLORN
