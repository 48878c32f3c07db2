/*
 * Computes the vapour flux of a side from the vapour pressure difference, positive from left to
 * right. Sides without contact condition use a short formula, repeated in updateFlux() and
 * updatePlainFluxes(); the others pass blocked() and then computeFlux(), which gets resistances
 * and exchange coefficients from contactResistance(). Outside air boundaries the result may
 * finally be damped by overfilling clipping. The anisotropic variant only swaps the permeability
 * slot by side direction and shares the rest. The slots must be resolved before any flux is
 * evaluated.
 */
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <omp.h>

#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>

#include <MM_Material.h>
#include <VALLORN_ContactCond.h>

#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"

namespace VALLORN_MODEL {

namespace {
// The text contains a third placeholder for the element number, so it has to be used with
// withIndex = true.
const char * const CLIPPING_VAPOR = "Applying clipping to vapor diffusion flux due to overfilling of target element #%3. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";

const double LARGEST_RESISTANCE = std::numeric_limits<double>::max();
/*! 293.15 K * 461.89 J/kgK / 2.662e-5 m2/s: sd value in m -> vapour resistance. */
const double SD_TO_RESISTANCE = 293.15 * 461.89 / 2.662e-5;

// A missing material has no flags, so it never counts as vapour-tight here.
inline bool hasFlag(const MM::Material * m, int flag) {
	return m != nullptr && (m->m_identification.m_flags & flag) != 0;
}
// A parameter counts as set when it has a name; its value alone cannot tell an explicit 0 from an
// absent entry.
inline bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }
inline double valueOr0(const KOR::Parameter & p) { return given(p) ? p.m_value : 0.0; }
} // namespace


/*! The warning of overfillingClipping(), out of its line: the clipping itself is evaluated for
	every side and evaluation, the warning seldom.
*/
__attribute__((noinline))
static void warnOverfillingClipping(double thetaL, double thetaEff, int target, const char * msg,
									const char * funcId, bool withIndex)
{
	// Only thread 0 reports, which keeps a parallel loop from writing messages concurrently.
	// Clipping on sides handled by other threads is still applied but goes unreported.
	if (omp_get_thread_num() != 0)
		return;
	const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
	// The level is tested before the text is built, so a quiet run does not pay for the
	// formatting.
	if (mh != nullptr && mh->consoleVerbosityLevel() >= 4) {
		KOR::FormatText t(msg);
		t.arg(thetaL).arg(thetaEff);
		if (withIndex)
			t.arg(target);
		KOR::message(t, KOR::MSG_WARNING, funcId, 4);
	}
}


// Damps a moisture flux g by how much room is left in the element it flows into. The factor comes
// from the distance between effective saturation and present liquid content, with 1e-4 m3/m3 as
// the width of the step; a factor below 1 also triggers the warning. The source element plays no
// part, so a full element can still give moisture away.
double overfillingClipping(double g, const SideData & side, unsigned int liquidContentSlot,
						   const char * msg, const char * funcId, bool withIndex)
{
	const int target = (g > 0) ? side.elementRightNumber : side.elementLeftNumber;
	const MM::Material * mat = (g > 0) ? side.materialRight : side.materialLeft;
	// Without a target element or its material there is no saturation to compare with, and the
	// flux passes unchanged.
	if (target < 0 || mat == nullptr)
		return g;
	const double thetaEff = mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	const double thetaL = moduleModel()->elementStates[static_cast<unsigned int>(target)][liquidContentSlot];
	const double f = KOR::smoothStep(thetaEff - thetaL, 1e-4);
	if (f < 1)
		warnOverfillingClipping(thetaL, thetaEff, target, msg, funcId, withIndex);
	return f*g;
}


void ModuleFluxVaporDiffusion::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxVaporDiffusion", BEID_MOISTURE));
}


void ModuleFluxVaporDiffusion::resolveQuantityIndices() {
	m_slotVaporPressure = quantityIndex(KOR::Quantity::QT_STATE, "VaporPressure");
	m_slotRelativeHumidity = quantityIndex(KOR::Quantity::QT_STATE, "RelativeHumidity");
	m_slotVaporPermeability = quantityIndex(KOR::Quantity::QT_STATE, "VaporPermeability");
	m_slotLiquidContent = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	m_slotFluxVaporDiffusion = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVaporDiffusion");
	// These three slots serve only the air velocity estimate. Without a velocity-dependent contact
	// they are not resolved, so no other path may read them.
	if (moduleModel()->m_contactConditionFlags & ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT) {
		m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
		m_slotGasPressure = quantityIndex(KOR::Quantity::QT_STATE, "GasPressure");
		m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	}
}


void ModuleFluxVaporDiffusion::prepareCalculations(unsigned int side) {
	const VALLORN::ContactCond * cc = (*moduleModel()->m_sideTable)[side].assignedContactCond;
	if (cc != nullptr && ModuleFluxHeatConduction::isVelocityDependentExchange(*cc)) {
		const double n = cc->m_para[VALLORN::ContactCond::P_VaporExchangeExponent].m_value;
		// An exponent of 1 is skipped because exchangeCoefficient() handles it without f_pow().
		// Testing the others here lets a bad exponent surface before the flux evaluation.
		if (n != 1)
			KOR::f_pow(1.0, n);	// throws for an exponent the evaluation could not use
	}
}


// Gives beta0 for a constant exchange and beta0 + slope*v^n for a velocity-dependent one. With
// beta0 = 2e-8, slope = 1e-8, n = 1 and v = 3 m/s the result is 5e-8 s/m.
double ModuleFluxVaporDiffusion::exchangeCoefficient(const SideData & side, const VALLORN::ContactCond & cc) const {
	const double beta0 = cc.m_para[VALLORN::ContactCond::P_VaporExchangeCoefficient].m_value;
	if (cc.m_kind != VALLORN::ContactCond::K_ExchangeVelocityDependent)
		return beta0;
	const double v = ModuleFluxHeatConduction::airVelocityEstimate(side, m_slotTemperature, m_slotGasPressure,
																   m_slotFluxAirConvection);
	const double n = cc.m_para[VALLORN::ContactCond::P_VaporExchangeExponent].m_value;
	const double slope = cc.m_para[VALLORN::ContactCond::P_VaporExchangeSlope].m_value;
	if (n == 1)
		return beta0 + slope*v;
	return beta0 + slope*KOR::f_pow(v, n);
}


// Looks up the foil's sd value at a humidity between those of the two neighbours and converts it
// to a resistance. The weight w moves that humidity from the lower (0) to the higher (1) value:
// 0.4 and 0.8 with w = 0.75 give 0.4*0.25 + 0.8*0.75 = 0.7. Without a given weight w is 1 and the
// higher humidity counts.
double ModuleFluxVaporDiffusion::foilAdaptiveResistance(const SideData & side, const VALLORN::ContactCond & cc,
														double phiL, double phiR) const
{
	typedef VALLORN::ContactCond CC;
	double w = given(cc.m_para[CC::P_WEIGHT_FACTOR_POS]) ? cc.m_para[CC::P_WEIGHT_FACTOR_POS].m_value : 1.0;
	const double phiMin = std::min(phiL, phiR);
	const double phiMax = std::max(phiL, phiR);
	double sd = 0;
	if (cc.m_kind == CC::K_DirectionIndependent) {
		sd = cc.m_functions[CC::FUN_SDPlus].value(phiMin*(1 - w) + phiMax*w);
	}
	else {
		// Which curve applies depends on the direction of the humidity gradient. The comparison is
		// reversed for orientation 1, and the flag F_SDPositiveDirection tells which direction
		// counts as positive. For orientation 0 with 0.8 left and 0.4 right, forward is true, so
		// the flag on selects FUN_SDPlus and the flag off FUN_SDMinus.
		const bool forward = (side.orientation == 1) ? (phiL <= phiR) : (phiL > phiR);
		const bool positive = (forward == cc.isFlagOn(CC::F_SDPositiveDirection));
		// In percent points, so the scaling coefficients refer to that unit: humidities of 0.4 and
		// 0.8 give 40.
		const double delta = std::fabs(phiL - phiR)*100;
		double g = 1;
		if (positive) {
			// The scaling polynomial is tied to the weight: if no weight is given, g stays 1 and
			// the coefficients A, B and C are ignored even when set. Single missing coefficients
			// count as 0.
			if (given(cc.m_para[CC::P_WEIGHT_FACTOR_POS]))
				g = 1 + valueOr0(cc.m_para[CC::P_SCALING_A_POS]) + valueOr0(cc.m_para[CC::P_SCALING_B_POS])*delta
					+ valueOr0(cc.m_para[CC::P_SCALING_C_POS])*delta*delta;
			sd = cc.m_functions[CC::FUN_SDPlus].value(phiMin*(1 - w) + phiMax*w) * g;
		}
		else {
			// Replaces the positive weight read at the top, so each direction has its own weight
			// with the same default of 1.
			w = given(cc.m_para[CC::P_WEIGHT_FACTOR_NEG]) ? cc.m_para[CC::P_WEIGHT_FACTOR_NEG].m_value : 1.0;
			if (given(cc.m_para[CC::P_WEIGHT_FACTOR_NEG]))
				g = 1 + valueOr0(cc.m_para[CC::P_SCALING_A_NEG]) + valueOr0(cc.m_para[CC::P_SCALING_B_NEG])*delta
					+ valueOr0(cc.m_para[CC::P_SCALING_C_NEG])*delta*delta;
			sd = cc.m_functions[CC::FUN_SDMinus].value(phiMin*(1 - w) + phiMax*w) * g;
		}
	}
	// The factor is about 5.09e9, so an sd value of 2 m becomes a resistance of roughly 1.02e10
	// m/s.
	return sd * SD_TO_RESISTANCE;
}


// Returns the vapour resistance of the contact and, for an air-material boundary only, its
// exchange coefficient in beta. For other types beta is 0, which means "not applicable" and not
// "tight". Types without a vapour effect give resistance 0.
double ModuleFluxVaporDiffusion::contactResistance(const SideData & side, double & beta) const {
	typedef VALLORN::ContactCond CC;
	beta = 0;
	const CC * cc = side.assignedContactCond;
	if (cc == nullptr)
		return 0;
	switch (cc->m_type) {
		case CC::C_Foil :
		case CC::C_AdditionalResistance :
			return cc->m_resistances[CC::R_VaporDiffusion];
		case CC::C_FoilAdaptive : {
			const ModuleModelInterface & m = *moduleModel();
			return foilAdaptiveResistance(side, *cc, m.elementStates[side.elementLeftNumber][m_slotRelativeHumidity],
										  m.elementStates[side.elementRightNumber][m_slotRelativeHumidity]);
		}
		case CC::C_AirMaterialBoundary :
			beta = exchangeCoefficient(side, *cc);
			// Stands in for an infinite resistance and avoids dividing by 0. In the series formula
			// of computeFlux() it reduces a positive permeability to practically nothing.
			if (beta == 0)
				return LARGEST_RESISTANCE;
			return 1.0/beta;
		default :
			return 0;
	}
}


// Decides whether the flux is 0 before any of it is computed. Vapour-tight material on either side
// is enough, whatever the contact condition says.
bool ModuleFluxVaporDiffusion::blocked(const SideData & side) const {
	if (hasFlag(side.materialLeft, MM::MaterialIdentification::VAPOR_TIGHT) ||
		hasFlag(side.materialRight, MM::MaterialIdentification::VAPOR_TIGHT))
		return true;
	const VALLORN::ContactCond * cc = side.assignedContactCond;
	if (cc == nullptr)
		return false;
	// A velocity-dependent exchange blocks only when its whole coefficient vanishes,
	// not already when its base coefficient is 0.
	if (ModuleFluxHeatConduction::isVelocityDependentExchange(*cc))
		return exchangeCoefficient(side, *cc) == 0;
	return cc->blocksFlux(VALLORN::ContactCond::FK_Vapor);
}


// Takes the permeabilities from the caller, so that the isotropic and anisotropic modules share
// one formula. airBoundary reports which branch was used, and the callers skip the overfilling
// clipping when it is true.
double ModuleFluxVaporDiffusion::computeFlux(const SideData & side, double deltaL, double deltaR,
											 bool harmonicAirBoundary, bool & airBoundary) const
{
	const ModuleModelInterface & m = *moduleModel();
	airBoundary = false;
	const double dp = m.elementStates[side.elementLeftNumber][m_slotVaporPressure]
					- m.elementStates[side.elementRightNumber][m_slotVaporPressure];
	const double d = side.distance;
	if (ModuleFluxHeatConduction::isAirBoundarySide(side)) {
		airBoundary = true;
		double beta;
		// Called for beta alone; the returned resistance is its reciprocal and not needed here.
		contactResistance(side, beta);
		if (harmonicAirBoundary && side.assignedContactCond->isFlagOn(VALLORN::ContactCond::F_AirBoundaryHarmonicVapor)) {
			// All of these except beta and d are divisors of the element paths, and beta divides
			// too; a value of 0 means that one part of the series lets nothing through.
			if (beta <= 0 || d <= 0 || deltaL <= 0 || deltaR <= 0)
				return 0;
			return dp / (d*side.widthFractionRight/deltaR + d*side.widthFractionLeft/deltaL + 1.0/beta);
		}
		// Without the harmonic option the surface exchange alone limits the flux, and the
		// permeabilities have no influence.
		return beta*dp;
	}
	double deltaM = side.widthFractionRight*deltaR + side.widthFractionLeft*deltaL;
	if (side.assignedContactCond != nullptr) {
		double beta;
		const double Z = contactResistance(side, beta);
		// Adds Z in series with the path d/deltaM, written so that deltaM = 0 needs no division by
		// it. With d = 0.01 m, deltaM = 2e-11 s and Z = 5e8 m/s the divisor is 2, and the
		// effective permeability falls to 1e-11 s.
		deltaM = deltaM / (Z*deltaM/d + 1);
	}
	return dp*deltaM/d;
}


void ModuleFluxVaporDiffusion::updateFlux(unsigned int side) {
	const char * const FUNC_ID = "[ModuleFluxVaporDiffusion::updateFlux]";
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & g = m.sideFluxes[side][m_slotFluxVaporDiffusion];
	// g refers directly to the result slot, so each early return below leaves a flux of 0 there.
	g = 0;
	if (s.assignedContactCond == nullptr) {
		// most sides: no contact condition, so neither resistance nor air boundary (the formula
		// of computeFlux() without them)
		if (hasFlag(s.materialLeft, MM::MaterialIdentification::VAPOR_TIGHT) ||
			hasFlag(s.materialRight, MM::MaterialIdentification::VAPOR_TIGHT))
			return;
		const ConstValueRow sL = m.elementStates[s.elementLeftNumber];
		const ConstValueRow sR = m.elementStates[s.elementRightNumber];
		const double dp = sL[m_slotVaporPressure] - sR[m_slotVaporPressure];
		const double deltaM = s.widthFractionRight*sR[m_slotVaporPermeability] + s.widthFractionLeft*sL[m_slotVaporPermeability];
		double flux = dp*deltaM/s.distance;
		if (m.m_settings.preventOverfilling)
			flux = overfillingClipping(flux, s, m_slotLiquidContent, CLIPPING_VAPOR, FUNC_ID, true);
		g = flux;
		return;
	}
	if (blocked(s))
		return;
	bool airBoundary;
	double flux = computeFlux(s, m.elementStates[s.elementLeftNumber][m_slotVaporPermeability],
							  m.elementStates[s.elementRightNumber][m_slotVaporPermeability], true, airBoundary);
	// The clipping is left out at an air boundary, where the flux is set by the surface exchange.
	if (!airBoundary && m.m_settings.preventOverfilling)
		flux = overfillingClipping(flux, s, m_slotLiquidContent, CLIPPING_VAPOR, FUNC_ID, true);
	g = flux;
}


void ModuleFluxVaporDiffusion::updatePlainFluxes(const PlainSide * sides, unsigned int count) {
	// Names updateFlux() on purpose of equal messages: a clipping warning reads the same whichever
	// of the two methods handled the side.
	const char * const FUNC_ID = "[ModuleFluxVaporDiffusion::updateFlux]";
	ModuleModelInterface & m = *moduleModel();
	const double * const states = m.elementStates.values();
	double * const fluxes = m.sideFluxes.values();
	const bool clip = m.m_settings.preventOverfilling;
	for (unsigned int i = 0; i < count; ++i) {
		// the formula of updateFlux() for a side without contact condition
		const PlainSide & s = sides[i];
		double flux = 0;
		// One test replaces the two material checks of updateFlux(), so materialFlags has to carry
		// the tightness of both neighbours for the results to agree.
		if ((s.materialFlags & MM::MaterialIdentification::VAPOR_TIGHT) == 0) {
			const double * const sL = states + s.leftStates;
			const double * const sR = states + s.rightStates;
			const double dp = sL[m_slotVaporPressure] - sR[m_slotVaporPressure];
			const double deltaM = s.widthFractionRight*sR[m_slotVaporPermeability]
								+ s.widthFractionLeft*sL[m_slotVaporPermeability];
			flux = dp*deltaM/s.distance;
			if (clip)
				flux = overfillingClippingPlain(flux, s, states, m_slotLiquidContent, CLIPPING_VAPOR, FUNC_ID, true);
		}
		// Written for tight sides too, which replaces the value of the previous evaluation by 0.
		fluxes[s.fluxes + m_slotFluxVaporDiffusion] = flux;
	}
}


// Resolves the shared slots itself instead of calling the base method. A slot newly read by
// blocked(), contactResistance() or computeFlux() therefore has to be added in both places.
void ModuleFluxVaporDiffusionAnisotropic::resolveQuantityIndices() {
	m_slotVaporPressure = quantityIndex(KOR::Quantity::QT_STATE, "VaporPressure");
	m_slotFluxVaporDiffusion = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVaporDiffusion");
	m_slotRelativeHumidity = quantityIndex(KOR::Quantity::QT_STATE, "RelativeHumidity");
	m_slotLiquidContent = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	m_slotVaporPermeability = quantityIndex(KOR::Quantity::QT_STATE, "VaporPermeability");
	m_slotVaporPermeabilityY = quantityIndex(KOR::Quantity::QT_STATE, "VaporPermeability_Y");
	m_slotVaporPermeabilityZ = quantityIndex(KOR::Quantity::QT_STATE, "VaporPermeability_Z");
	if (moduleModel()->m_contactConditionFlags & ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT) {
		m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
		m_slotGasPressure = quantityIndex(KOR::Quantity::QT_STATE, "GasPressure");
		m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	}
}


void ModuleFluxVaporDiffusionAnisotropic::updateFlux(unsigned int side) {
	const char * const FUNC_ID = "[ModuleFluxVaporDiffusionAnisotropic::updateFlux]";
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & g = m.sideFluxes[side][m_slotFluxVaporDiffusion];
	g = 0;
	if (blocked(s))
		return;
	// Orientation 1 takes the Y and 2 the Z permeability; any other value keeps the base slot.
	// Both neighbours are read with the same slot, since the flux crosses them in one direction.
	unsigned int slot = m_slotVaporPermeability;
	if (s.orientation == 1)
		slot = m_slotVaporPermeabilityY;
	else if (s.orientation == 2)
		slot = m_slotVaporPermeabilityZ;
	bool airBoundary;
	// The false switches off the harmonic air boundary, so here such a side gets beta*dp even if
	// its contact condition carries the harmonic flag.
	double flux = computeFlux(s, m.elementStates[s.elementLeftNumber][slot],
							  m.elementStates[s.elementRightNumber][slot], false, airBoundary);
	if (!airBoundary && m.m_settings.preventOverfilling)
		flux = overfillingClipping(flux, s, m_slotLiquidContent, CLIPPING_VAPOR, FUNC_ID, true);
	g = flux;
}

} // namespace VALLORN_MODEL
