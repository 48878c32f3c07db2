/*
 * Turns the driving pressure and vapour excess of leaking indoor air into a moisture source and a
 * matching enthalpy source. prepareCalculations rejects conditions that lack a needed climate
 * reference, because the value readers used by moistureSource would take a missing one as 0.
 * updateSources relies on the slots cached by resolveQuantityIndices, finds the coldest
 * temperature of the condition and hands it to moistureSource.
 */
#include "VALLORN_MODEL_ModuleSourceWTAConvectionModel.h"

#include <algorithm>

#include <KOR_Physics.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

const double GRAVITY = 9.807;		///< m/s2
const double RHO_AIR_STACK = 1.3;	///< air density of the stack pressure, kg/m3
const double R_VAPOR = 461.89;		///< J/kgK
const double CP_WATER = 4180;		///< J/kgK
} // namespace


void ModuleSourceWTAConvectionModel::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceWTAConvectionModel::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_ConvectiveSource, [FUNC_ID](const FC & fc) {
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_Temperature);
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_RelativeHumidity);
		// Additional references follow the NUM_C regular ones in the same array, hence the offset.
		if (fc.m_climateConds[CC::NUM_C + FC::AC_AmbientTemperature] == nullptr)
			throwMissingAdditionalClimateCondReference(FUNC_ID, FC::AC_AmbientTemperature, fc);
	});
}


void ModuleSourceWTAConvectionModel::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoadWTAConvection", BEID_MOISTURE));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureEnthalpyWTAConvection", BEID_HEAT));
}


void ModuleSourceWTAConvectionModel::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	moistureLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoadWTAConvection");
	enthalpySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureEnthalpyWTAConvection");
}


double ModuleSourceWTAConvectionModel::moistureSource(const FC & fc, double Tc) {
	const double Ti = currentClimateValue(fc, CC::C_Temperature);
	const double phi = currentClimateValue(fc, CC::C_RelativeHumidity);
	const double To = currentAdditionalClimateValue(fc, FC::AC_AmbientTemperature);
	// Keeps the divisions by Ti, Tc and the thickness valid; without a warmer interior even a
	// mechanical overpressure yields no source.
	if (To >= Ti || Ti <= 0 || Tc <= 0 || fc.rangeThickness <= 0)
		return 0;
	// With a height of 10 m, Ti = 293.15 K and To = 273.15 K the stack part is about 4.35 Pa.
	const double dp = GRAVITY * fc.m_para[FC::P_ConvectiveSourceHeight].m_value * 0.5 * RHO_AIR_STACK * (Ti - To) / Ti
					  + fc.m_para[FC::P_ConvectiveSourcePressure].m_value;
	if (dp <= 0)
		return 0;
	// Ideal gas law, each vapour density at its own temperature.
	const double drho = KOR::saturationVaporPressure(Ti) * phi / (Ti * R_VAPOR)
						- KOR::saturationVaporPressure(Tc) / (Tc * R_VAPOR);
	if (drho <= 0)
		return 0;
	return dp * fc.m_para[FC::P_ConvectiveSourcekCL].m_value * drho / fc.rangeThickness;
}


void ModuleSourceWTAConvectionModel::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	// Cleared first, so the early return leaves no values of an earlier evaluation.
	src[moistureLoadSlot] = 0;
	src[enthalpySlot] = 0;
	const FC * fc = activeFieldCond((*m.m_elementTable)[element], FC::C_ConvectiveSource);
	if (fc == nullptr)
		return;
	// Starting from the element's own temperature keeps Tc defined even if elementIndexes is
	// empty.
	double Tc = m.elementStates[element][temperatureSlot];
	for (unsigned int n : fc->elementIndexes)
		Tc = std::min(Tc, m.elementStates[n][temperatureSlot]);
	const double g = moistureSource(*fc, Tc);
	src[moistureLoadSlot] = g;
	src[enthalpySlot] = g * CP_WATER * m.elementStates[element][temperatureSlot];
}

} // namespace VALLORN_MODEL
