/*
 * Adds or withdraws liquid water at a prescribed rate and books the enthalpy that goes with it.
 * updateSources() determines the permitted range of liquid content, then the raw source density,
 * and passes both through contentLimited() before writing the moisture and the heat source. Both
 * are formed from the same limited rate, so the two balances stay consistent.
 */
#include "VALLORN_MODEL_ModuleSourceMoisture.h"

#include <algorithm>

#include <KOR_Math.h>

#include <MM_Material.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

/*! Width of the smooth limit at the water content limits, m3/m3. */
const double LIMIT_WIDTH = 1e-6;
/*! Heat capacity of liquid water, J/kgK. */
const double CP_WATER = 4180;
} // namespace


void ModuleSourceMoisture::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceMoisture::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_WaterSource, [FUNC_ID](const FC & fc) {
		// The flag decides which reference updateSources() will read, so only that one is
		// required; the two choices must stay in step.
		requireFieldCondClimateReference(FUNC_ID, fc, fc.isFlagOn(FC::F_UseSource) ? CC::C_MassFlowRate : CC::C_WaterSource);
	});
}


void ModuleSourceMoisture::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoad", BEID_MOISTURE));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoadEnthalpy", BEID_HEAT));
}


void ModuleSourceMoisture::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	liquidContentSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	moistureLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoad");
	enthalpySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoadEnthalpy");
}


double ModuleSourceMoisture::contentLimited(double g, double thetaL, double W, double U, double thetaEff) {
	// Only a sink is limited at the lower end; a source may still refill a dry element. The fade
	// starts LIMIT_WIDTH above W.
	if (g < 0 && thetaL < W + LIMIT_WIDTH)
		return g * KOR::smoothStep(thetaL - W, LIMIT_WIDTH);
	// Only a source is limited at the upper end. With U = 0.3 and thetaL = 0.2999995 the remaining
	// distance is 5e-7, half the fading width.
	if (g > 0 && thetaL > U - LIMIT_WIDTH) {
		// At or above THETA_EFF the source is cut to exactly zero, whatever U is.
		if (thetaL >= thetaEff)
			return 0;
		return g * KOR::smoothStep(U - thetaL, LIMIT_WIDTH);
	}
	return g;
}


void ModuleSourceMoisture::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	src[moistureLoadSlot] = 0;
	src[enthalpySlot] = 0;
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_WaterSource);
	if (fc == nullptr)
		return;
	const double thetaEff = e.mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	double U = thetaEff;
	// A given maximum can only lower the limit, never raise it above what the material's pores
	// hold.
	if (fieldCondParameterGiven(*fc, FC::P_MaxWaterContent))
		U = std::min(thetaEff, fc->m_para[FC::P_MaxWaterContent].m_value);
	double W = 0;
	if (fieldCondParameterGiven(*fc, FC::P_MinWaterContent))
		W = std::max(0.0, fc->m_para[FC::P_MinWaterContent].m_value);
	double g;
	// The mass flow rate applies to the whole field condition: 0.002 kg/s over 0.5 m3 gives 0.004
	// kg/m3s in each element. Without a volume there is nothing to spread it over, and the source
	// is 0.
	if (fc->isFlagOn(FC::F_UseSource))
		g = fc->volume > 0 ? currentClimateValue(*fc, CC::C_MassFlowRate) / fc->volume : 0.0;
	else
		g = currentClimateValue(*fc, CC::C_WaterSource);
	ConstValueRow states = m.elementStates[element];
	g = contentLimited(g, states[liquidContentSlot], W, U, thetaEff);
	src[moistureLoadSlot] = g;
	// A sink has a negative g and so takes its enthalpy out of the element.
	src[enthalpySlot] = g * states[temperatureSlot] * CP_WATER;
}

} // namespace VALLORN_MODEL
