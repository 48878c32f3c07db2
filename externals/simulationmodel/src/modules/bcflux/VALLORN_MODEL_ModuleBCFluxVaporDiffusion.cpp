/*
 * Computes the vapour exchanged between the ambient air and the element at a boundary side.
 * prepareCalculations checks what each kind of condition needs, and resolveQuantityIndices must
 * fill the slots before updateFlux uses them. updateFlux forms the ambient vapour pressure, builds
 * an exchange coefficient, lowers it by a coating or foil resistance and multiplies it by the
 * pressure difference. An inward result then passes through the overfilling limit before it is
 * stored with the coordinate sign.
 */
#include "VALLORN_MODEL_ModuleBCFluxVaporDiffusion.h"

#include <KOR_Math.h>
#include <KOR_Physics.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ContactCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"

namespace VALLORN_MODEL {

namespace {
const char * const CLIPPING_VAPOR = "Applying clipping to vapor diffusion flux due to overfilling of boundary element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";

/*! Vapour diffusion coefficient of air over (gas constant of vapour * 293.15 K), s. */
const double DELTA_AIR = 2.662e-5 / (461.89 * 293.15);

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

} // namespace


void ModuleBCFluxVaporDiffusion::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxVaporDiffusion::prepareCalculations]";
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_VaporDiffusion)) {
		requireVaporClimateReferences(FUNC_ID, *bc);
		switch (bc->m_kind) {
			case BC::K_Exchange :
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
				break;
			case BC::K_ExchangeVelocity :
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeSlope);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeExponent);
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_WindVelocity);
				// an exponent the power function refuses stops the set-up, not an evaluation
				KOR::f_pow(1.0, bc->m_para[BC::P_ExchangeExponent].m_value);
				break;
			// Kinds other than the two above stop the set-up; updateFlux would leave beta at zero
			// for them and silently give no flux.
			default :
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		}
	}
}


void ModuleBCFluxVaporDiffusion::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxVaporDiffusion", BEID_MOISTURE));
}


// The slots start at 0, which looks like a usable index, so an update before this call would
// address the wrong quantity without any sign of it.
void ModuleBCFluxVaporDiffusion::resolveQuantityIndices() {
	vaporPressureSlot = quantityIndex(KOR::Quantity::QT_STATE, "VaporPressure");
	liquidContentSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxVaporDiffusion");
	relativeHumiditySlot = quantityIndex(KOR::Quantity::QT_STATE, "RelativeHumidity");
}


void ModuleBCFluxVaporDiffusion::updateFlux(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxVaporDiffusion::updateFlux]";
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & stored = m.sideFluxes[side][fluxSlot];
	stored = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_VaporDiffusion);
	if (bc == nullptr || s.extrapolationElement < 0
		|| materialHasFlag(sideMaterial(s), MM::MaterialIdentification::VAPOR_TIGHT))
		return;
	ConstValueRow states = m.elementStates[s.extrapolationElement];
	const double pv = states[vaporPressureSlot];
	const double phi = states[relativeHumiditySlot];

	// Besides entering pa in the second branch, phiA is needed only by the adaptive foil further
	// down.
	double pa, phiA;
	if (bc->isFlagOn(BC::F_UseVaporPressure)) {
		pa = currentClimateValue(*bc, CC::C_VaporPressure);
		phiA = 0;
	}
	else {
		phiA = currentClimateValue(*bc, CC::C_RelativeHumidity);
		pa = KOR::saturationVaporPressure(currentClimateValue(*bc, CC::C_Temperature)) * phiA;
	}

	// For the velocity kind, a wind of 4 m/s, exponent 0.5, slope 1e-8 and base coefficient 2e-8
	// give 2*1e-8 + 2e-8 = 4e-8 s/m.
	double beta = 0;
	if (bc->m_kind == BC::K_Exchange)
		beta = bc->m_para[BC::P_ExchangeCoefficient].m_value;
	else if (bc->m_kind == BC::K_ExchangeVelocity)
		beta = KOR::f_pow(currentClimateValue(*bc, CC::C_WindVelocity), bc->m_para[BC::P_ExchangeExponent].m_value)
			* bc->m_para[BC::P_ExchangeSlope].m_value + bc->m_para[BC::P_ExchangeCoefficient].m_value;
	// The series formulas below divide by beta, so zero has to leave here; the stored flux is
	// already zero.
	if (beta == 0)
		return;

	const KOR::Parameter & sd = bc->m_para[BC::P_SDValue];
	// A named, nonzero sd value takes precedence, and a linked foil is then ignored. With sd = 0.1
	// m the coating resistance is about 5.09e8 m/s; together with 1/beta = 5e7 for beta = 2e-8
	// this leaves about 1.79e-9 s/m.
	if (!sd.m_name.empty() && sd.m_value != 0) {
		beta = 1.0 / (sd.m_value / DELTA_AIR + 1.0 / beta);
	}
	else if (bc->m_contactCond != nullptr) {
		typedef VALLORN::ContactCond ContactCond;
		const ContactCond & foil = *bc->m_contactCond;
		double r = 0;
		if (foil.m_type == ContactCond::C_Foil)
			r = foil.m_resistances[ContactCond::R_VaporDiffusion];
		else if (foil.m_type == ContactCond::C_FoilAdaptive) {
			// the element's humidity on its side of the surface, the ambient one on the other
			const bool elementBelow = (s.elementLeft != nullptr);
			// The two humidities are passed by position relative to the side, so they swap places
			// depending on whether the element lies on the left. The temporary module object
			// serves just for this calculation and has had no set-up call.
			r = ModuleFluxVaporDiffusion().foilAdaptiveResistance(s, foil, elementBelow ? phi : phiA,
																  elementBelow ? phiA : phi);
		}
		// Other contact types leave r at zero and beta unchanged. As an example, beta = 2e-8 with
		// r = 5e7 adds up to 1e8 and halves beta to 1e-8.
		if (r > 0)
			beta = 1.0 / (1.0 / beta + r);
	}

	double g = (pa - pv) * beta;
	// Drying fluxes bypass the limit, since they take moisture out of the element.
	if (g > 0)
		g = boundaryOverfillingLimit(g, s, liquidContentSlot, CLIPPING_VAPOR, FUNC_ID);
	stored = directionSignedFlux(s, g);
}

} // namespace VALLORN_MODEL
