/*	Standard-climate questions of the interface editor: which interface kinds keep
	temperature and relative humidity constant, and which climate conditions the
	model of a kind generates (removed together with their interface).
*/
#ifndef VALLORN_InterfaceEditorH
#define VALLORN_InterfaceEditorH

#include <map>
#include <string>

#include "VALLORN_InterfaceModelKey.h"

namespace VALLORN {

class Interface;

/*! True for the standard climates with constant temperature and relative humidity: the
	DIN 4108 indoor climates and indoor user data, the DIN 4108 outdoor climate, and the
	DIN 4108 B2 G1M and DIN 4108-3 L1M ground climates.
*/
bool hasConstantTemperatureRH(const InterfaceModelKey & key);

/*! The names of the temperature and relative humidity conditions (ClimateCond::condition_t 0
	and 1) the model of the key generates for the interface: for every indoor and ground
	climate and the DIN 4108 outdoor climate; empty for every other key.
*/
std::map<int, std::string> generatedClimateCondNames(const InterfaceModelKey & key, const Interface & iface);

} // namespace VALLORN

#endif // VALLORN_InterfaceEditorH
