/*	The heat transfer coefficient with which the simulation couples an interface to its
	climate. The simulation model turns every standard interface (engineering indoor and
	outdoor, ground contact) into a detailed interface with generated boundary conditions
	(Interface::generateDetailedInterface) and then applies the heat conduction exchange
	condition of the detailed form. Programs that describe the construction (U-value,
	surface resistances) take the coefficient from here, so that they describe the wall the
	solver computes, the defaults of the standard climates included.
*/
#ifndef VALLORN_InterfaceHeatTransferH
#define VALLORN_InterfaceHeatTransferH

#include <vector>

namespace VALLORN {

class BoundaryCond;
class Interface;

/*! The exchange coefficient in W/m2K of the heat conduction condition (kind Exchange or
	ExchangeVelocity) of the interface's detailed form: for a detailed interface the first
	referenced condition of type HeatConduction in boundaryConditions (the project's list);
	for a standard interface the one its model generates. 0 when that form has no such
	condition (also for a standard interface whose key has no model, and for External
	interfaces). Throws the errors of the parameter record and of the unit conversion.
*/
double effectiveHeatTransferCoefficient(const Interface & iface, const std::vector<BoundaryCond> & boundaryConditions);

} // namespace VALLORN

#endif // VALLORN_InterfaceHeatTransferH
