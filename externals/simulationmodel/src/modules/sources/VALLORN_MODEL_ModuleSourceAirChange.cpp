/*
 * Turns the ventilation of an element with ambient air into volumetric sources of heat, vapour,
 * vapour enthalpy and VOC. Set-up checks the climate references and looks up the slots of the
 * enabled balances. From then on the slots themselves act as switches: updateSources() computes a
 * quantity only if its slot was resolved, so resolveQuantityIndices() has to run first. Each
 * evaluation clears the element's sources, derives one exchange rate n and scales every
 * ambient-minus-element difference with it.
 */
#include "VALLORN_MODEL_ModuleSourceAirChange.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Physics.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

const double RHO_AIR = 1.205;		///< kg/m3
const double CP_AIR = 1006;			///< J/kgK
const double R_VAPOR = 461.89;		///< J/kgK

/*! Enthalpy of water vapour at T [K], J/kg. */
inline double vaporEnthalpy(double T) { return 2050 * T + 3080000; }

bool heatBalance() { return (moduleModel()->m_balanceEquationBits & BEID_HEAT) != 0; }
bool moistureBalance() { return (moduleModel()->m_balanceEquationBits & BEID_MOISTURE) != 0; }
bool pollutantBalance() { return (moduleModel()->m_balanceEquationBits & BEID_VOC_GAS) != 0; }
} // namespace


// The checks mirror what updateSources() reads later without testing. Temperature is needed for
// moisture alone too, because the ambient vapour density depends on it.
void ModuleSourceAirChange::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceAirChange::prepareCalculations]";
	const bool heat = heatBalance(), moisture = moistureBalance();
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_AirChange, [=](const FC & fc) {
		if (heat || moisture)
			requireFieldCondClimateReference(FUNC_ID, fc, CC::C_Temperature);
		if (moisture)
			requireFieldCondClimateReference(FUNC_ID, fc, CC::C_RelativeHumidity);
		requireFieldCondClimateReference(FUNC_ID, fc, fc.isFlagOn(FC::F_UseFlowRate) ? CC::C_FluidFlowRate : CC::C_FluidChangeRate);
	});
}


void ModuleSourceAirChange::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	if (heatBalance()) {
		descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoadAirChange", BEID_HEAT));
		descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureEnthalpyAirChange", BEID_HEAT));
	}
	if (moistureBalance())
		descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoadAirChange", BEID_MOISTURE));
	if (pollutantBalance())
		descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "VOCLoadAirChange", BEID_VOC_GAS));
}


void ModuleSourceAirChange::resolveQuantityIndices() {
	if (moistureBalance()) {
		// Needed without the heat balance as well: updateSources() indexes the element states with
		// this slot whenever heat or moisture is active.
		temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
		vaporPressureSlot = quantityIndex(KOR::Quantity::QT_STATE, "VaporPressure");
		moistureLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoadAirChange");
	}
	if (heatBalance()) {
		temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
		moistureEnthalpySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureEnthalpyAirChange");
		thermalLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoadAirChange");
	}
	if (pollutantBalance()) {
		vocLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "VOCLoadAirChange");
		vocDensitySlot = quantityIndex(KOR::Quantity::QT_STATE, "IntrinsicVOCDensity");
	}
}


void ModuleSourceAirChange::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	const bool heat = thermalLoadSlot != UNRESOLVED;
	const bool moisture = moistureLoadSlot != UNRESOLVED;
	const bool pollutant = vocLoadSlot != UNRESOLVED;
	// Clearing comes before the early return, so an element whose air change is no longer in force
	// keeps no source from an earlier evaluation.
	if (moisture)
		src[moistureLoadSlot] = 0;
	if (heat) {
		src[thermalLoadSlot] = 0;
		src[moistureEnthalpySlot] = 0;
	}
	if (pollutant)
		src[vocLoadSlot] = 0;
	const FC * fc = activeFieldCond((*m.m_elementTable)[element], FC::C_AirChange);
	if (fc == nullptr || (!heat && !moisture && !pollutant))
		return;
	double n;
	// A flow rate of 0.05 m3/s over a volume of 50 m3 gives n = 0.001 1/s. A volume of zero yields
	// no exchange instead of a division by zero.
	if (fc->isFlagOn(FC::F_UseFlowRate))
		n = fc->volume > 0 ? currentClimateValue(*fc, CC::C_FluidFlowRate) / fc->volume : 0.0;
	else
		n = currentClimateValue(*fc, CC::C_FluidChangeRate);
	if (pollutant) {
		// This reference is not checked at set-up, hence the null test here.
		const double cA = fc->m_climateConds[CC::C_VOCDensity] != nullptr ? currentClimateValue(*fc, CC::C_VOCDensity) : 0.0;
		src[vocLoadSlot] = (cA - m.elementStates[element][vocDensitySlot]) * n;
	}
	// With the VOC balance alone the set-up did not demand a Temperature reference, so it must not
	// be read below.
	if (!heat && !moisture)
		return;
	const double Ta = currentClimateValue(*fc, CC::C_Temperature);
	const double TE = m.elementStates[element][temperatureSlot];
	// Positive values heat the element. For Ta = 273.15, TE = 293.15 and n = 0.001 the result is
	// -20 * 1.205 * 1006 * 0.001, about -24.2 W/m3.
	if (heat)
		src[thermalLoadSlot] = (Ta - TE) * RHO_AIR * CP_AIR * n;
	if (moisture) {
		const double Tstar = heat ? TE : m.m_settings.isothermalTRef;
		// Ideal gas law: vapour pressure divided by temperature and gas constant gives the density
		// in kg/m3.
		const double rhoA = KOR::saturationVaporPressure(Ta) * currentClimateValue(*fc, CC::C_RelativeHumidity)
							/ (Ta * R_VAPOR);
		const double rhoE = m.elementStates[element][vaporPressureSlot] / (Tstar * R_VAPOR);
		src[moistureLoadSlot] = (rhoA - rhoE) * n;
		// the vapour that enters carries the enthalpy of the ambient air, the vapour that leaves
		// that of the element's air
		if (heat)
			src[moistureEnthalpySlot] = (vaporEnthalpy(Ta) * rhoA - vaporEnthalpy(Tstar) * rhoE) * n;
	}
}

} // namespace VALLORN_MODEL
