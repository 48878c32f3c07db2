/*
 * Calculates the net long-wave radiation a boundary surface absorbs, as absorbed minus emitted
 * heat. Set-up refuses conditions that lack an input or have an unknown kind, which lets
 * updateFlux() read the parameters without further checks. For each side updateFlux() takes the
 * condition in force and the element temperature, has radiationIntoConstruction() work out the
 * flux into the construction, and converts its sign for storage.
 */
#include "VALLORN_MODEL_ModuleBCFluxLongWaveRadiation.h"

#include <cmath>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

} // namespace


void ModuleBCFluxLongWaveRadiation::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxLongWaveRadiation::prepareCalculations]";
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	if (s.assignedInterface == nullptr)
		return;
	const VALLORN::Interface & iface = *s.assignedInterface;
	const std::vector<const BC *> & conds = iface.m_boundaryConditions[BC::C_LongWaveRadiation];
	if (conds.empty())
		return;
	// Demanded for imposed fluxes too, although their formula does not use it, because
	// updateFlux() reads the inclination before the kind is looked at.
	if (iface.m_para[VALLORN::Interface::P_Inclination].m_name.empty())
		throwMissingInterfaceParameter(FUNC_ID, iface, VALLORN::Interface::P_Inclination);
	for (const BC * bc : conds) {
		requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_SurfaceEmissionCoefficient);
		switch (bc->m_kind) {
			case BC::K_ImposedFlux :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_LWRadiationFlux);
				break;
			case BC::K_LongWaveComponents :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_LWRadiationSkyEmission);
				if (bc->isFlagOn(BC::F_IncludeGround))
					requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_LWRadiationGroundEmission);
				break;
			default :
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		}
	}
}


void ModuleBCFluxLongWaveRadiation::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxLongWaveRadiation", BEID_HEAT));
}


void ModuleBCFluxLongWaveRadiation::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxLongWaveRadiation");
}


double ModuleBCFluxLongWaveRadiation::radiationIntoConstruction(const BC & bc, double inclination, double T) {
	const double epsilon = bc.m_para[BC::P_SurfaceEmissionCoefficient].m_value;
	// Absorption and emission both scale with epsilon, so the result is zero without reading the
	// climate.
	if (epsilon == 0)
		return 0;
	const double T2 = T*T;
	// T must be in kelvin. At 293.15 K and epsilon = 0.9 this is about 377 W/m2.
	const double emission = epsilon * STEFAN_BOLTZMANN * T2*T2;
	switch (bc.m_kind) {
		case BC::K_ImposedFlux :
			return epsilon * currentClimateValue(bc, CC::C_LWRadiationFlux) - emission;
		case BC::K_LongWaveComponents : {
			// view factors of sky and ground for a surface tilted by the inclination
			const double b = 0.5 * inclination;
			const double cb = std::cos(b);
			// Emission is weighted like the incoming radiation, and the two factors add up to 1.
			// For a vertical surface both are 0.5: with epsilon = 0.9, 300 from the sky, 400 from
			// the ground and an emission of 377, q = -53.5 - 8.5 = -62 W/m2.
			double q = (epsilon * currentClimateValue(bc, CC::C_LWRadiationSkyEmission) - emission) * cb*cb;
			if (bc.isFlagOn(BC::F_IncludeGround)) {
				const double sb = std::sin(b);
				q += (epsilon * currentClimateValue(bc, CC::C_LWRadiationGroundEmission) - emission) * sb*sb;
			}
			return q;
		}
		default :	// refused by prepareCalculations()
			return 0;
	}
}


void ModuleBCFluxLongWaveRadiation::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	// A reference into the flux table, so the zero stands if the method returns early.
	double & stored = m.sideFluxes[side][fluxSlot];
	stored = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_LongWaveRadiation);
	if (bc == nullptr || s.extrapolationElement < 0)
		return;
	const double inclination = s.assignedInterface->m_para[VALLORN::Interface::P_Inclination].m_value;
	const double T = m.elementStates[s.extrapolationElement][temperatureSlot];
	stored = directionSignedFlux(s, radiationIntoConstruction(*bc, inclination, T));
}

} // namespace VALLORN_MODEL
