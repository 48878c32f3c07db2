/*	ID names of the climate conditions that standard interfaces generate.

	A standard interface's climate model names each generated climate condition after
	the interface, the side, the quantity and the standard, for instance
	"Wall:IndoorTemperatureDIN4108_2014". Climates taken from the project location use
	the location references ("[current location]::Temperature") instead. The name also
	identifies the generated condition in the project's list and its exported data file.
*/
#ifndef VALLORN_GeneratedClimateCondNameH
#define VALLORN_GeneratedClimateCondNameH

#include <string>

#include "VALLORN_InterfaceModelKey.h"

namespace VALLORN {

class Interface;

/*! The ID name of the climate condition of type conditionType (ClimateCond::condition_t)
	that the interface model of the key generates for the interface named interfaceName.
	Empty for keys without a generated climate (detailed, external, none types, ASHRAE 160
	outdoor) and for location quantities without location reference.
*/
std::string generatedClimateCondName(int conditionType, const InterfaceModelKey & key,
									 const std::string & interfaceName);

/*! Same as above with the name of the interface. */
std::string generatedClimateCondName(int conditionType, const InterfaceModelKey & key, const Interface & iface);

} // namespace VALLORN

#endif // VALLORN_GeneratedClimateCondNameH
