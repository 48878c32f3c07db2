#include "VALLORN_MODEL_ModuleBCFluxAirConvection.h"

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

/*! Specific heat capacity of dry air, J/(kg K). */
const double CP_AIR = 1006;
/*! Vapour enthalpy h_v = CP_VAPOR T + H_EVAPORATION, J/kg. */
const double CP_VAPOR = 2050;
const double H_EVAPORATION = 3080000;
/*! Gas constants of water vapour and of dry air, J/(kg K). */
const double R_VAPOR = 461.89;
const double R_AIR = 287.1;

/*! Whether the side's boundary element carries no air (AIR_TIGHT material). */
inline bool airTightBoundary(const SideData & s) {
	return materialHasFlag(sideMaterial(s), MM::MaterialIdentification::AIR_TIGHT);
}

/*! The AirConvection conditions whose climate a module reads at the side: none at an air-tight
	boundary element, whose air flux is 0.
*/
inline const std::vector<const BC *> & conditionsToCheck(unsigned int side) {
	static const std::vector<const BC *> NONE;
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	return airTightBoundary(s) ? NONE : sideBoundaryConds(s, BC::C_AirConvection);
}

/*! Upwind temperature: that of the condition for inflow, else that of the boundary element. */
inline double upwindTemperature(const SideData & s, const BC & bc, double x, unsigned int temperatureSlot) {
	if (entersConstruction(s, x))
		return currentClimateValue(bc, CC::C_Temperature);
	return moduleModel()->elementStates[boundaryElement(s)->n][temperatureSlot];
}
} // namespace


// *** ModuleBCFluxAirConvectionEnthalpy ***

void ModuleBCFluxAirConvectionEnthalpy::prepareCalculations(unsigned int side) {
	for (const BC * bc : conditionsToCheck(side))
		requireBoundaryCondClimateReference("[ModuleBCFluxAirConvectionEnthalpy::prepareCalculations]", *bc,
											CC::C_Temperature);
}


void ModuleBCFluxAirConvectionEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyAirConvection", BEID_HEAT));
}


void ModuleBCFluxAirConvectionEnthalpy::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyAirConvection");
	airFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
}


void ModuleBCFluxAirConvectionEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	std::vector<double> & v = m.sideFluxes[side];
	v[fluxSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_AirConvection);
	if (bc == nullptr || airTightBoundary(s))
		return;
	const double x = v[airFluxSlot];
	v[fluxSlot] = CP_AIR*upwindTemperature(s, *bc, x, temperatureSlot)*x;
}


// *** ModuleBCFluxAirConvectionMoisture ***

void ModuleBCFluxAirConvectionMoisture::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxAirConvectionMoisture::prepareCalculations]";
	for (const BC * bc : conditionsToCheck(side)) {
		requireVaporClimateReferences(FUNC_ID, *bc);
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_GasPressure);
	}
}


void ModuleBCFluxAirConvectionMoisture::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxVaporConvection", BEID_MOISTURE));
}


void ModuleBCFluxAirConvectionMoisture::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	vaporPressureSlot = quantityIndex(KOR::Quantity::QT_STATE, "VaporPressure");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxVaporConvection");
	airFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
	gasPressureSlot = quantityIndex(KOR::Quantity::QT_STATE, "GasPressure");
}


void ModuleBCFluxAirConvectionMoisture::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	std::vector<double> & v = m.sideFluxes[side];
	v[fluxSlot] = 0;
	const double x = v[airFluxSlot];
	const BC * bc = activeBoundaryCond(s, BC::C_AirConvection);
	// an air-tight boundary element carries no air, and its climate references were not required
	if (bc == nullptr || x == 0 || airTightBoundary(s))
		return;
	double pv, pg;
	if (entersConstruction(s, x)) {
		pv = ambientVaporPressure(*bc);
		pg = currentClimateValue(*bc, CC::C_GasPressure);
	}
	else {
		const std::vector<double> & st = m.elementStates[boundaryElement(s)->n];
		pv = st[vaporPressureSlot];
		pg = st[gasPressureSlot];
	}
	v[fluxSlot] = pv/R_VAPOR*R_AIR/pg*x;
}


// *** ModuleBCFluxAirConvectionMoistureEnthalpy ***

void ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations(unsigned int side) {
	for (const BC * bc : conditionsToCheck(side))
		requireBoundaryCondClimateReference("[ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations]", *bc,
											CC::C_Temperature);
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyVaporConvection", BEID_HEAT));
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyVaporConvection");
	airFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
	vaporFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxVaporConvection");
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	std::vector<double> & v = m.sideFluxes[side];
	v[fluxSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_AirConvection);
	if (bc == nullptr || airTightBoundary(s))
		return;
	const double T = upwindTemperature(s, *bc, v[airFluxSlot], temperatureSlot);
	v[fluxSlot] = (CP_VAPOR*T + H_EVAPORATION)*v[vaporFluxSlot];
}

} // namespace VALLORN_MODEL
