/*	The heat transfer coefficient of an interface as the simulation applies it. */
#include "VALLORN_InterfaceHeatTransfer.h"

#include <string>

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceModelBase.h"
#include "VALLORN_InterfaceModelKey.h"

namespace VALLORN {

namespace {

/*! The coefficient of the first referenced heat conduction condition of a detailed interface. */
double referencedCoefficient(const Interface & iface, const std::vector<BoundaryCond> & boundaryConditions) {
	for (const std::string & ref : iface.m_bcReferences)
		for (const BoundaryCond & bc : boundaryConditions) {
			if (bc.m_name != ref)
				continue;
			if (bc.m_type != BoundaryCond::C_HeatConduction)
				break;
			if (bc.m_kind != BoundaryCond::K_Exchange && bc.m_kind != BoundaryCond::K_ExchangeVelocity)
				return 0;
			const KOR::Parameter & h = bc.m_para[BoundaryCond::P_ExchangeCoefficient];
			return h.m_name.empty() ? 0 : h.get_value("W/m2K");
		}
	return 0;
}

} // namespace


double effectiveHeatTransferCoefficient(const Interface & iface, const std::vector<BoundaryCond> & boundaryConditions) {
	switch (iface.m_type) {
		case Interface::IT_Detailed :
			return referencedCoefficient(iface, boundaryConditions);
		case Interface::IT_EngineeringIndoor :
		case Interface::IT_EngineeringOutdoor :
		case Interface::IT_GroundContact : {
			// the simulation model's own transformation, on copies
			if (InterfaceModelKey(iface).createModel() == nullptr)
				return 0;
			Interface detailed;
			std::vector<BoundaryCond> generated;
			std::vector<ClimateCond> climate;
			Interface::generateDetailedInterface(iface, detailed, generated, climate);
			return referencedCoefficient(detailed, generated);
		}
		default :
			return 0;
	}
}

} // namespace VALLORN
