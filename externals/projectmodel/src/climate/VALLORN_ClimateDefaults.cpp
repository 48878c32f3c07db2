/*	Values of the DIN 4108-3 standard climates. */
#include "VALLORN_ClimateDefaults.h"

#include "VALLORN_Interface.h"

namespace VALLORN {

IndoorClimateDefaults::IndoorClimateDefaults(int indoorClimateType) {
	// The key is set before the type is examined, so a type without standard values still gets its
	// key. The slots of the two other sides take their "none" values.
	m_key = InterfaceModelKey(Interface::IT_EngineeringIndoor, indoorClimateType, Interface::NUM_CTO, Interface::NUM_CTG);
	switch (indoorClimateType) {
		case Interface::CTI_IndoorDIN4108_2001Downwards :
		case Interface::CTI_IndoorDIN4108_2001Horizontal :
		case Interface::CTI_IndoorDIN4108_2014 :
		// User data begins with the same values as the DIN types: 293.15 K is 20 C, and the two
		// coefficient parts add up to 8 W/m2K.
		case Interface::CTI_IndoorUserData :
			m_valid = true;
			m_temperature = 293.15;
			m_relativeHumidity = 0.5;
			m_heatTransferCoefficient1 = 3.0;
			m_heatTransferCoefficient2 = 5.0;
			m_vaporTransferCoefficient = 5e-6;
			break;
		// Other types keep the zeros and m_valid = false of the member initialisers.
		default : ;
	}
}


OutdoorClimateDefaults::OutdoorClimateDefaults(int outdoorClimateType) {
	m_key = InterfaceModelKey(Interface::IT_EngineeringOutdoor, Interface::NUM_CTI, outdoorClimateType, Interface::NUM_CTG);
	if (outdoorClimateType == Interface::CTO_OutdoorDIN4108) {
		m_valid = true;
		// 263.15 K is -10 C; the coefficient parts add up to 25 W/m2K.
		m_temperature = 263.15;
		m_relativeHumidity = 0.8;
		m_heatTransferCoefficient1 = 20.0;
		m_heatTransferCoefficient2 = 5.0;
		m_vaporTransferCoefficient = 5e-6;
	}
}


GroundClimateDefaults::GroundClimateDefaults(int groundClimateType) {
	m_key = InterfaceModelKey(Interface::IT_GroundContact, Interface::NUM_CTI, Interface::NUM_CTO, groundClimateType);
	switch (groundClimateType) {
		case Interface::CTG_GroundDIN4108_B2_G1M :
			m_valid = true;
			m_temperature = 283.15;
			m_relativeHumidity = 0.9997;
			// The second part is not set for ground contact and stays 0, so
			// heatTransferCoefficient() returns this value alone.
			m_heatTransferCoefficient1 = 1000.0;
			m_vaporTransferCoefficient = 0.01;
			break;
		case Interface::CTG_GroundDIN4108_3_L1M :
			m_valid = true;
			m_temperature = 283.15;
			m_relativeHumidity = 0.9997;
			m_heatTransferCoefficient1 = 109.0;
			m_vaporTransferCoefficient = 0.01;
			break;
		// One kelvin colder than the two cases above.
		case Interface::CTG_GroundDIN4108_3_Critical :
			// the critical case holds values but is not marked valid
			m_temperature = 282.15;
			m_relativeHumidity = 0.9997;
			m_heatTransferCoefficient1 = 109.0;
			m_vaporTransferCoefficient = 0.01;
			break;
		default : ;
	}
}

} // namespace VALLORN
