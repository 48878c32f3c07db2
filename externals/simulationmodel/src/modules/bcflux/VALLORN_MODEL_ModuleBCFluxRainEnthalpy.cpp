#include "VALLORN_MODEL_ModuleBCFluxRainEnthalpy.h"

#include <cmath>
#include <vector>

#include <KOR_Math.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
/*! Specific heat capacity of liquid water, J/kgK. */
const double C_W = 4180;
/*! Heat transfer coefficient between the run-off film and the surface, W/m2K. */
const double ALPHA_FILM = 200;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;


/*! Temperature of the falling rain in K from air temperature T (K) and relative humidity phi (0..1). */
inline double rainTemperature(double T, double phi) {
	if (T < 273.15)
		return KOR::f_pow(phi, 0.08130081300813008) * (T - 124.55) + 124.55;
	return KOR::f_pow(phi, 0.12468827930174564) * (T - 163.35) + 163.35;
}
} // namespace


void ModuleBCFluxRainEnthalpy::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxRainEnthalpy::prepareCalculations]";
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_WindDrivenRain)) {
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_RelativeHumidity);
	}
}


void ModuleBCFluxRainEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyRain", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxRainRunoffCooling", BEID_HEAT));
}


void ModuleBCFluxRainEnthalpy::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	rainFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxRain");
	normalRainSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxRainNormal");
	rainEnthalpySlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyRain");
	runoffCoolingSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxRainRunoffCooling");
}


void ModuleBCFluxRainEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow values = m.sideFluxes[side];
	values[rainEnthalpySlot] = 0;
	values[runoffCoolingSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_WindDrivenRain);
	if (bc == nullptr || s.extrapolationElement < 0)
		return;
	// the rain fluxes as positive into the construction
	const double a = directionSignedFlux(s, values[rainFluxSlot]);
	const double g = directionSignedFlux(s, values[normalRainSlot]);
	const double runoff = g - a;
	const double Tr = rainTemperature(currentClimateValue(*bc, CC::C_Temperature), currentClimateValue(*bc, CC::C_RelativeHumidity));
	const double Ts = m.elementStates[s.extrapolationElement][temperatureSlot];

	// without run-off the film factor vanishes and the water would leave at Ts: no exchange
	double cooling = 0;
	if (runoff > 0) {
		const double e = std::exp(-ALPHA_FILM / runoff / C_W);
		const double To = e * (Tr - Ts) + Ts;
		cooling = (Tr - To) * runoff * C_W;
	}
	values[runoffCoolingSlot] = directionSignedFlux(s, cooling);
	values[rainEnthalpySlot] = directionSignedFlux(s, a * C_W * Tr);
}

} // namespace VALLORN_MODEL
