/*	Interface model set-up of the editor and standard-climate questions. */
#include "VALLORN_InterfaceEditor.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include "VALLORN_ClimateCond.h"
#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_InterfaceModelBase.h"

namespace VALLORN {

// createModel() chooses the model from the interface's key. The member takes the new model before
// the null test, so the previous model is gone even when the call throws.
void Interface::setInterfaceModel() {
	const char * const FUNC_ID = "[Interface::setInterfaceModel]";
	const InterfaceModelKey key(*this);
	std::unique_ptr<InterfaceModelBase> model = key.createModel();
	m_interfaceModel = std::move(model);
	if (m_interfaceModel == nullptr)
		throw KOR::Exception(KOR::FormatText("Cannot create model for interface '%1'.").arg(m_name), FUNC_ID);
	// an External interface exchanges its quantities with an external model: the set-up
	// would only empty the references it was given
	if (m_type == IT_External)
		return;
	// The record is destroyed when this function returns; the model gets only a raw pointer to it
	// for the set-up.
	const std::unique_ptr<InterfaceDataBase> record = createInterfaceData();
	setupInterfaceModel(*m_interfaceModel, *this, record.get());
}


bool hasConstantTemperatureRH(const InterfaceModelKey & key) {
	switch (key.m_interfaceType) {
		case Interface::IT_EngineeringIndoor :
			return key.m_indoorType == Interface::CTI_IndoorDIN4108_2001Downwards ||
				   key.m_indoorType == Interface::CTI_IndoorDIN4108_2001Horizontal ||
				   key.m_indoorType == Interface::CTI_IndoorDIN4108_2014 ||
				   key.m_indoorType == Interface::CTI_IndoorUserData;
		case Interface::IT_EngineeringOutdoor :
			return key.m_outdoorType == Interface::CTO_OutdoorDIN4108;
		case Interface::IT_GroundContact :
			return key.m_groundType == Interface::CTG_GroundDIN4108_B2_G1M ||
				   key.m_groundType == Interface::CTG_GroundDIN4108_3_L1M;
		default :
			return false;
	}
}


std::map<int, std::string> generatedClimateCondNames(const InterfaceModelKey & key, const Interface & iface) {
	bool generates = false;
	switch (key.m_interfaceType) {
		case Interface::IT_EngineeringIndoor :
			// Both bounds matter: neither a negative type nor the count value NUM_CTI itself names
			// a climate.
			generates = key.m_indoorType >= 0 && key.m_indoorType < Interface::NUM_CTI;
			break;
		case Interface::IT_EngineeringOutdoor :
			// The other outdoor climates refer to the weather of the location through
			// locationClimateReference(), so they have no temperature or humidity condition of
			// their own to list.
			generates = key.m_outdoorType == Interface::CTO_OutdoorDIN4108;
			break;
		case Interface::IT_GroundContact :
			generates = key.m_groundType >= 0 && key.m_groundType < Interface::NUM_CTG;
			break;
		default : ;
	}
	// The map stays empty for a key that generates nothing. The names come from
	// generatedClimateCondName(), which the L1M ground branch of
	// InterfaceModelBase::generateConditionsFor() calls as well, so both must keep to this one
	// function.
	std::map<int, std::string> names;
	if (generates)
		for (int type : { static_cast<int>(ClimateCond::C_Temperature), static_cast<int>(ClimateCond::C_RelativeHumidity) })
			names[type] = generatedClimateCondName(type, key, iface);
	return names;
}

} // namespace VALLORN
