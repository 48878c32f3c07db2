/*
 * Limits the rain that hits a boundary side to what the surface material can absorb.
 * prepareCalculations() checks the climate references, parameters and material function that the
 * later evaluation relies on. updateFlux() gets the rain load, derives the uptake limit in one of
 * two forms, fades it near saturation and stores both the absorbed part and the full load.
 * reducedSurface() is used by both methods, so the check and the evaluation agree on which form
 * applies.
 */
#include "VALLORN_MODEL_ModuleBCFluxRain.h"

#include <algorithm>
#include <vector>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const INVALID_KIND = " Invalid kind type of the boundary condition '%1'!";
const char * const NO_KL_FUNCTION = "Kl(Thetal) function not available!";
const char * const CLIPPING_RAIN = "Applying clipping to rain flux due to overfilling of boundary element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";

/*! Density of liquid water, kg/m3. */
const double RHO_W = 1000;
/*! Moisture content range below THETA_EFF over which the uptake fades out, m3/m3. */
const double OVERFILLING_RAMP = 0.0001 * 2.0;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;


/*! Divisor f of the liquid conductivity at the surface: max(1, SurfaceLiquidFraction) when given,
	else 1. Returns true when the surface is reduced (given and f differs from 1 by more than 1e-10).
*/
inline bool reducedSurface(const BC & bc, double & f) {
	// f is set on every path, so callers may divide by it even when the result is false. Example:
	// a fraction of 2.5 gives f = 2.5 and true; 0.5 is raised to 1 and gives false.
	f = 1;
	const KOR::Parameter & p = bc.m_para[BC::P_SurfaceLiquidFraction];
	if (p.m_name.empty())
		return false;
	f = std::max(1.0, p.m_value);
	return f < 1 - 1e-10 || f > 1 + 1e-10;
}
} // namespace


void ModuleBCFluxRain::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxRain::prepareCalculations]";
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	if (s.assignedInterface == nullptr)
		return;
	const VALLORN::Interface & iface = *s.assignedInterface;
	const bool useKirchhoff = moduleModel()->m_settings.useKirchhoffPotential;
	// the conductivity form is used without Kirchhoff potential and on a reduced surface
	bool conductivityForm = false;
	// Every rain condition of the interface is checked, not just the one active at the start,
	// because updateFlux() asks for the active condition anew on each call.
	for (const BC * bc : iface.m_boundaryConditions[BC::C_WindDrivenRain]) {
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
		// Both rain models compute the load from horizontal rain and wind, so they share the
		// surface angle and wind checks; an imposed flux already is the normal load and needs
		// neither.
		switch (bc->m_kind) {
			case BC::K_ImposedFlux :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_RainFluxNormal);
				break;
			case BC::K_StandardRainModel :
			case BC::K_ASHRAE160RainModel :
				if (iface.m_para[VALLORN::Interface::P_Inclination].m_name.empty())
					throwMissingInterfaceParameter(FUNC_ID, iface, VALLORN::Interface::P_Inclination);
				if (iface.m_para[VALLORN::Interface::P_Orientation].m_name.empty())
					throwMissingInterfaceParameter(FUNC_ID, iface, VALLORN::Interface::P_Orientation);
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_RainFluxHorizontal);
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_WindDirection);
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_WindVelocity);
				// the factors of the rain model: without them the rain load would silently be 0
				if (bc->m_kind == BC::K_ASHRAE160RainModel) {
					requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_RainExposureFactor);
					requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_RainDepositionFactor);
				}
				else if (iface.m_para[VALLORN::Interface::P_Inclination].m_value > STANDARD_RAIN_MODEL_HORIZONTAL_INCLINATION)
					requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExposureCoefficient);
				break;
			default :
				throw KOR::Exception(KOR::FormatText(INVALID_KIND).arg(bc->m_name), FUNC_ID);
		}
		double f;
		// Only the yes/no result matters here, f itself is not used. One condition that needs the
		// conductivity form is enough to require Kl for the side.
		if (!useKirchhoff || reducedSurface(*bc, f))
			conductivityForm = true;
	}
	// a water-tight surface takes up nothing and never evaluates Kl
	const MM::Material * mat = sideMaterial(s);
	if (conductivityForm && mat != nullptr && !materialHasFlag(mat, MM::MaterialIdentification::WATER_TIGHT)
		&& !mat->m_moistureTransport[0].hasKlFunction())
	{
		throw KOR::Exception(NO_KL_FUNCTION, FUNC_ID);
	}
}


void ModuleBCFluxRain::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxRain", BEID_MOISTURE));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxRainNormal", 0));
}


void ModuleBCFluxRain::resolveQuantityIndices() {
	liquidContentSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	liquidPressureSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPressure");
	rainFluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxRain");
	normalRainSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxRainNormal");
}


void ModuleBCFluxRain::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow values = m.sideFluxes[side];
	// These zeros are the result for every early return below: no active condition, no element or
	// material, snow, or no rain.
	values[rainFluxSlot] = 0;
	values[normalRainSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_WindDrivenRain);
	const ElementData * elem = boundaryElement(s);
	if (bc == nullptr || elem == nullptr || elem->mat == nullptr || s.extrapolationElement < 0)
		return;
	// snow: nothing is taken up and nothing runs off
	if (bc->m_para[BC::P_MinRainTemperature].m_value >= currentClimateValue(*bc, CC::C_Temperature))
		return;
	const double g = rainLoadNormal(*s.assignedInterface, *bc);
	if (g == 0)
		return;

	const MM::Material & mat = *elem->mat;
	ConstValueRow states = m.elementStates[s.extrapolationElement];
	// Both the uptake limit and the overfilling fade are measured against this effective
	// saturation.
	const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;

	// uptake limit of the surface
	double a = 0;
	if (!materialHasFlag(&mat, MM::MaterialIdentification::WATER_TIGHT)) {
		double f;
		const bool reduced = reducedSurface(*bc, f);
		if (m.m_settings.useKirchhoffPotential && !reduced) {
			const MM::MoistureTransport & mt = mat.m_moistureTransport[0];
			// The potential difference runs from the saturated surface to the element centre. An
			// element at or above theta_eff gives no positive difference, and the clamp below
			// keeps the surface from releasing water through the rain flux.
			const double dPhi = mt.kirchhoffPotential(thetaEff) - mt.kirchhoffPotential(states[liquidContentSlot]);
			a = std::max(0.0, 2 * dPhi / s.distance);
		}
		else {
			double K = mat.m_moistureTransport[0].Kl(thetaEff);
			if (reduced)
				K /= f;
			// Suction (negative pressure) drives the uptake. Example: K = 1e-9 s, pl = -1e5 Pa and
			// d = 0.01 m give 2 * 1e-9 * 1e5 / 0.01 = 0.02 kg/m2s; a positive pl is clamped to 0.
			const double a1 = std::max(0.0, 2 * K * (0 - states[liquidPressureSlot]) / s.distance);
			// Matters for thin elements, where a small d makes a1 very large. Example: theta_eff =
			// 0.3 and V / A = 1e-5 m cap the uptake at 0.3 * 1000 * 1e-5 = 0.003 kg/m2s.
			const double a2 = thetaEff * RHO_W * elem->V / (1.0 * s.area);
			a = std::min(a1, a2);
		}
	}

	if (m.m_settings.preventOverfilling) {
		const double thetaL = states[liquidContentSlot];
		// Fading smoothly instead of switching off at theta_eff avoids a jump in the flux.
		// Example: theta_eff = 0.3 and thetaL = 0.2999 leave 1e-4, the middle of the ramp.
		const double r = KOR::smoothStep(thetaEff - thetaL, OVERFILLING_RAMP);
		// Only thread 0 reports, which keeps parallel threads from writing messages at once.
		// Clipping on a side handled by another thread is still applied, but without a warning.
		if (r < 1 && omp_get_thread_num() == 0) {
			const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
			if (mh != nullptr && mh->consoleVerbosityLevel() >= 4)
				KOR::message(KOR::FormatText(CLIPPING_RAIN).arg(thetaL).arg(thetaEff), KOR::MSG_WARNING,
							 "[ModuleBCFluxRain::updateFlux]", 4);
		}
		a = r * a;
	}

	// Example: with g = 0.001 kg/m2s, a limit of 0.02 absorbs all 0.001, while a limit of 0.0005
	// absorbs half and leaves 0.0005 to run off. The rain enthalpy module gets the run-off from
	// the difference of these two values, so both need the same sign convention.
	values[rainFluxSlot] = directionSignedFlux(s, std::min(a, g));
	values[normalRainSlot] = directionSignedFlux(s, g);
}

} // namespace VALLORN_MODEL
