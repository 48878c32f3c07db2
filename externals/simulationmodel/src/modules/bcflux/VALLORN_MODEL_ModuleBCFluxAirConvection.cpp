#include "VALLORN_MODEL_ModuleBCFluxAirConvection.h"

#include <KOR_Physics.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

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

/*! Both enthalpy modules need the Temperature reference of every condition they may read. */
void requireTemperatures(unsigned int side, const char * funcId) {
	for (const BC * bc : conditionsToCheck(side))
		requireBoundaryCondClimateReference(funcId, *bc, CC::C_Temperature);
}

/*! Stores the enthalpy (cp T + h0) g of the mass flux g in massFluxSlot that crosses the side with
	the air (T upwind by the air flux); 0 without condition in force or at an air-tight element.
*/
void storeCarriedEnthalpy(unsigned int side, unsigned int fluxSlot, unsigned int massFluxSlot, unsigned int airFluxSlot,
						  unsigned int temperatureSlot, double cp, double h0)
{
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[fluxSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_AirConvection);
	if (bc == nullptr || airTightBoundary(s))
		return;
	v[fluxSlot] = (cp*upwindTemperature(s, *bc, v[airFluxSlot], temperatureSlot) + h0)*v[massFluxSlot];
}
} // namespace


// *** ModuleBCFluxAirConvectionEnthalpy ***

void ModuleBCFluxAirConvectionEnthalpy::prepareCalculations(unsigned int side) {
	requireTemperatures(side, "[ModuleBCFluxAirConvectionEnthalpy::prepareCalculations]");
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
	storeCarriedEnthalpy(side, fluxSlot, airFluxSlot, airFluxSlot, temperatureSlot, KOR::C_AIR, 0);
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
	ValueRow v = m.sideFluxes[side];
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
		ConstValueRow st = m.elementStates[boundaryElement(s)->n];
		pv = st[vaporPressureSlot];
		pg = st[gasPressureSlot];
	}
	v[fluxSlot] = pv/KOR::R_VAPOR*KOR::R_AIR/pg*x;
}


// *** ModuleBCFluxAirConvectionMoistureEnthalpy ***

void ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations(unsigned int side) {
	requireTemperatures(side, "[ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations]");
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
	storeCarriedEnthalpy(side, fluxSlot, vaporFluxSlot, airFluxSlot, temperatureSlot, KOR::C_VAPOR, KOR::H_EVAP);
}

} // namespace VALLORN_MODEL
