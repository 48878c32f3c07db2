/*
 * Computes the liquid water entering or leaving an element whose surface touches water or has an
 * imposed flux. Both modules share computeFlux, which selects the driving term by condition kind,
 * limits inflow and stores the signed result. They differ in the virtual kirchhoffPotentials,
 * through which the anisotropic module supplies values for the side's direction. Each module's
 * resolveQuantityIndices must run before its updateFlux, because the potentials are read through
 * the stored slots.
 */
#include "VALLORN_MODEL_ModuleBCFluxWaterContact.h"

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_DirectionalProperties.h"

namespace VALLORN_MODEL {

namespace {
const char * const CLIPPING_LIQUID = "Applying clipping to liquid water flux due to overfilling of boundary element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";

/*! Density of water times gravity, kg/m2s2 per m of head. */
const double RHO_W_G = 1000 * 9.81;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

} // namespace


void ModuleBCFluxWaterContact::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxWaterContact::prepareCalculations]";
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_WaterContact)) {
		requireLiquidContactReferences(FUNC_ID, *bc);
	}
}


void ModuleBCFluxWaterContact::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxLiquidConvection", BEID_MOISTURE));
}


void ModuleBCFluxWaterContact::resolveQuantityIndices() {
	pressurePotentialSlot = quantityIndex(KOR::Quantity::QT_STATE, "TotalLiquidPressurePotential");
	kirchhoffSlot = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux");
	permeabilitySlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability");
	liquidContentSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	// Without a heat balance no temperature slot is looked up. The marker tells computeFlux to use
	// the isothermal reference temperature instead.
	if (moduleModel()->m_balanceEquationBits & BEID_HEAT)
		temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	else
		temperatureSlot = NO_SLOT;
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxLiquidConvection");
}


// The caller must have made sure that the side has a material and an adjoining element, as both
// are used here without a test. computeFlux does so before it calls this.
void ModuleBCFluxWaterContact::kirchhoffPotentials(const SideData & side, double thetaS, double & surface,
												   double & element) const
{
	const MM::Material & mat = *sideMaterial(side);
	surface = mat.m_moistureTransport[0].kirchhoffPotential(thetaS);
	element = moduleModel()->elementStates[side.extrapolationElement][kirchhoffSlot];
}


void ModuleBCFluxWaterContact::computeFlux(unsigned int side, const char * funcId) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & stored = m.sideFluxes[side][fluxSlot];
	// The early returns below, including the one for a negative hydrostatic pressure, leave this
	// zero as the result.
	stored = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_WaterContact);
	const MM::Material * mat = sideMaterial(s);
	if (bc == nullptr || mat == nullptr || s.extrapolationElement < 0
		|| materialHasFlag(mat, MM::MaterialIdentification::WATER_TIGHT))
		return;
	const ElementData & elem = (*m.m_elementTable)[s.extrapolationElement];

	double g = 0;
	switch (bc->m_kind) {
		case BC::K_SurfaceValue :
		case BC::K_HydrostaticProfile : {
			double pl = RHO_W_G * currentClimateValue(*bc, CC::C_PressureHead);
			if (bc->m_kind == BC::K_HydrostaticProfile) {
				// A head of 1 m and dy = 0.3 m give 9810 - 2943 = 6867 Pa. With a head of 0.2 m
				// the result is -981 Pa, and the function ends without a flux in either direction.
				pl -= RHO_W_G * elem.dy;
				if (pl < 0)
					return;
			}
			const double T = (temperatureSlot != NO_SLOT)
				? m.elementStates[s.extrapolationElement][temperatureSlot] : m.m_settings.isothermalTRef;
			const double thetaS = mat->m_moistureStorage.Thetal_pl(pl, T);
			double Ks, Ke;
			// The call is virtual, so the anisotropic module's direction-dependent pair arrives
			// here without a change to the formula.
			kirchhoffPotentials(s, thetaS, Ks, Ke);
			// The potentials already contain the conductivity, so no mean value is needed. For
			// example, Ks = 5e-6, Ke = 1e-6 and a distance of 0.01 m give 4e-6/0.01*2 = 8e-4
			// kg/m2s.
			g = (Ks - Ke) / s.distance * 2;
			break;
		}
		// The imposed value bypasses the pressure calculation but still goes through the inflow
		// limit below, so the stored flux can be smaller than the prescribed one.
		case BC::K_ImposedFlux :
			g = currentClimateValue(*bc, CC::C_WaterFlux);
			break;
		default :
			break;
	}
	// The limit applies to inflow; water leaving the element is stored as computed. funcId makes a
	// warning name the module that was running.
	if (g > 0)
		g = boundaryOverfillingLimit(g, s, liquidContentSlot, CLIPPING_LIQUID, funcId);
	stored = directionSignedFlux(s, g);
}


void ModuleBCFluxWaterContact::updateFlux(unsigned int side) {
	computeFlux(side, "[ModuleBCFluxWaterContact::updateFlux]");
}


void ModuleBCFluxWaterContactAnisotropic::resolveQuantityIndices() {
	// The base call is needed first because computeFlux also uses the shared slots for liquid
	// content, temperature and flux, and kirchhoffSlot serves orientation 0.
	ModuleBCFluxWaterContact::resolveQuantityIndices();
	kirchhoffSlotY = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux_Y");
	kirchhoffSlotZ = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux_Z");
	permeabilitySlotY = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability_Y");
	permeabilitySlotZ = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability_Z");
}


void ModuleBCFluxWaterContactAnisotropic::kirchhoffPotentials(const SideData & side, double thetaS,
															  double & surface, double & element) const
{
	const ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[side.extrapolationElement];
	// Surface and element potential must belong to the same direction, otherwise their difference
	// would mix two conductivities. Orientation 1 selects the Y slot, 2 the Z slot, and other
	// values keep the base slot.
	surface = directionalKirchhoffPotential(*sideMaterial(side), elem, side.orientation, thetaS);
	unsigned int slot = kirchhoffSlot;
	if (side.orientation == 1)
		slot = kirchhoffSlotY;
	else if (side.orientation == 2)
		slot = kirchhoffSlotZ;
	element = m.elementStates[side.extrapolationElement][slot];
}


void ModuleBCFluxWaterContactAnisotropic::updateFlux(unsigned int side) {
	computeFlux(side, "[ModuleBCFluxWaterContactAnisotropic::updateFlux]");
}

} // namespace VALLORN_MODEL
