/*	What an interface needs from the location climate data.

	An interface takes quantities from the location's climate data in two ways: the climate
	model of an adaptive indoor or ground climate computes its temperature and humidity from
	the location's outdoor climate, and boundary conditions refer to the location's quantities
	("[current location]::..." references) or compute the solar radiation on the surface. The
	solver's set-up refuses a project without location climate data whose interfaces need any
	of them, and the editor's project check reports the same interfaces, both through
	locationClimateNeeds().
*/
#ifndef VALLORN_LocationClimateNeedsH
#define VALLORN_LocationClimateNeedsH

#include <set>
#include <string>
#include <vector>

namespace VALLORN {

class BoundaryCond;
class ClimateCond;
class Interface;

/*! The location climate quantities (ClimateCond::condition_t, ascending) that an interface
	needs.
	\param iface A detailed interface, as the solver's set-up or
		Interface::generateDetailedInterface() makes it; its interface model, when it has one,
		adds the quantities its climate model computes from.
	\param bcs The boundary conditions its references name (the first of each name counts;
		names without a boundary condition are passed over).
	\param ccs The climate conditions: a reference to a location quantity that a climate
		condition of that name satisfies is not counted.
	A ground climate after DIN 4108-3 (GroundDIN4108_3_L1M) needs the outdoor air temperature.
	A short-wave radiation boundary condition that is not an imposed flux needs the direct and
	the diffuse solar radiation.
*/
std::set<int> locationClimateNeeds(const Interface & iface, const std::vector<BoundaryCond> & bcs,
								   const std::vector<ClimateCond> & ccs);

/*! The quantities in plain English, joined by ", " and a final " and " ("outdoor air
	temperature and outdoor relative humidity").
*/
std::string locationClimateNeedsText(const std::set<int> & quantities);

} // namespace VALLORN

#endif // VALLORN_LocationClimateNeedsH
