/*
 * Computes the liquid water flux of a side from pressure and height differences, positive from
 * left to right. computeFlux() first sorts out blocked sides, then treats either the exchange
 * between a material and air or the transport between two materials, by pressure or by Kirchhoff
 * potential, and clips the result last if the settings ask for it. updatePlainFluxes() repeats the
 * isotropic part for batches of sides without contact condition. The anisotropic class picks the
 * slots of the side's direction and goes through computeFlux() too. The slots must be resolved
 * before a flux is evaluated.
 */
#include "VALLORN_MODEL_ModuleFluxLiquidConvection.h"

#include <KOR_Math.h>

#include <MM_Material.h>
#include <VALLORN_ContactCond.h>

#include "VALLORN_MODEL_DirectionalProperties.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"

namespace VALLORN_MODEL {

namespace {
const char * const CLIPPING_LIQUID = "Applying clipping to liquid conduction flux due to overfilling of target element #%3. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";
const char * const CLIPPING_LIQUID_ANISOTROPIC = "Applying clipping to liquid conduction flux due to overfilling of target element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3";

/*! Values at or below this mark a coefficient or pressure that does not exist (-1e100). */
const double NOT_EXISTING_LIMIT = -1e99;

// A null material counts as having no flag.
inline bool hasFlag(const MM::Material * m, int flag) {
	return m != nullptr && (m->m_identification.m_flags & flag) != 0;
}
} // namespace


void ModuleFluxLiquidConvection::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxLiquidConvection", BEID_MOISTURE));
}


void ModuleFluxLiquidConvection::resolveQuantityIndices() {
	// Without a heat balance the temperature slot is neither requested nor read; the material
	// boundary term then uses the reference temperature isothermalTRef.
	m_withTemperature = (moduleModel()->m_balanceEquationBits & BEID_HEAT) != 0;
	if (m_withTemperature)
		m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotKirchhoffPotential = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux");
	m_slotLiquidPermeability = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability");
	m_slotLiquidPressure = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPressure");
	m_slotLiquidContent = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	m_slotFluxLiquidConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxLiquidConvection");
}


// slotK and slotPhi must belong to the same direction. The anisotropic flag selects the matching
// potential function at material boundaries and the texts for clipping.
void ModuleFluxLiquidConvection::computeFlux(const SideData & side, unsigned int slotK, unsigned int slotPhi,
											 bool anisotropic)
{
	typedef VALLORN::ContactCond CC;
	typedef MM::MaterialIdentification MI;
	ModuleModelInterface & m = *moduleModel();
	double & result = m.sideFluxes[side.n][m_slotFluxLiquidConvection];
	// The early returns below rely on this 0 as their result.
	result = 0;
	const CC * cc = side.assignedContactCond;
	if (cc != nullptr && cc->blocksFlux(CC::FK_LiquidWater))
		return;

	// the side's copies of the element numbers and materials: the element records are read only
	// with gravity, anisotropy and at air layers
	const MM::Material * matL = side.materialLeft;
	const MM::Material * matR = side.materialRight;
	ConstValueRow sL = m.elementStates[side.elementLeftNumber];
	ConstValueRow sR = m.elementStates[side.elementRightNumber];
	const bool gravity = m.m_settings.useBuoyancyLiquid;
	// Height as pressure in Pa: y = 2 m gives 19614 and y = 1 m gives 9807. A higher left element
	// makes GL - GR positive and so drives water to the right.
	const double GL = gravity ? 1000.0*9.807*side.elementLeft->y : 0.0;
	const double GR = gravity ? 1000.0*9.807*side.elementRight->y : 0.0;
	const double d = side.distance;
	const double Rw = (cc != nullptr) ? cc->m_resistances[CC::R_WaterConduction] : 0.0;

	double g = 0;
	const bool airL = hasFlag(matL, MI::AIR);
	const bool airR = hasFlag(matR, MI::AIR);
	// Exactly one of the elements must be air and the other must not be water tight. Other sides
	// with this contact fall through to the general branch and its own checks.
	if (cc != nullptr && cc->m_type == CC::C_AirMaterialBoundary && cc->isFlagOn(CC::F_AirBoundaryLiquid)
		&& airL != airR && !hasFlag(airL ? matR : matL, MI::WATER_TIGHT))
	{
		// liquid exchange between a material and an air layer
		const bool matLeft = !airL;
		const ConstValueRow sMat = matLeft ? sL : sR;
		const ConstValueRow sAir = matLeft ? sR : sL;
		const MM::Material * eMat = matLeft ? matL : matR;
		double K = sMat[slotK];
		// Puts the contact resistance in series with d/K. For d = 0.1, K = 0.2 and Rw = 0.5, K
		// becomes 0.2/(1 + 1) = 0.1, and K/d = 1 equals 1/(0.5 + 0.5).
		if (Rw > 0)
			K = K / (Rw*K/d + 1);
		const double Ga = matLeft ? GR : GL;
		// The liquid pressure of the air counts as 0, so its state is not read for it, while its
		// height still enters through Ga. Without gravity, a material pressure of 500 Pa drives
		// water towards the air: g is positive with the material on the left and negative with it
		// on the right.
		if (matLeft)
			g = (sMat[m_slotLiquidPressure] + GL - Ga)*K/d;
		else
			g = (Ga - GR - sMat[m_slotLiquidPressure])*K/d;
		// The direction decides which content scales the flux: water leaving the air depends on
		// the liquid content of the air element, water entering it on the material's content above
		// MP_THETA_EFF. A content of 0.31 against 0.30 passes 0.01 to the step function.
		const bool outOfAir = (!matLeft && g > 0) || (matLeft && g < 0);
		const bool intoAir = (!matLeft && g < 0) || (matLeft && g > 0);
		if (outOfAir)
			g *= KOR::smoothStep(sAir[m_slotLiquidContent], 1e-4);
		else if (intoAir)
			g *= KOR::smoothStep(sMat[m_slotLiquidContent]
								 - eMat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value, 1e-4);
	}
	else {
		if (hasFlag(matL, MI::WATER_TIGHT) || hasFlag(matR, MI::WATER_TIGHT))
			return;
		// coefficients or pressures marked as not existing (air layers, materials without
		// liquid transport) mean no transport
		if (sL[slotK] <= NOT_EXISTING_LIMIT || sR[slotK] <= NOT_EXISTING_LIMIT ||
			sL[m_slotLiquidPressure] <= NOT_EXISTING_LIMIT || sR[m_slotLiquidPressure] <= NOT_EXISTING_LIMIT)
			return;
		const double wl = side.widthFractionLeft;
		const double wr = side.widthFractionRight;
		// Mean weighted by width, taken only after the tests for missing values, since a mark of
		// -1e100 would swamp it. With wl = 0.25, wr = 0.75, KL = 4 and KR = 8 it is 6 + 1 = 7.
		double Km = wr*sR[slotK] + wl*sL[slotK];
		// A water resistance forces the pressure form even when Kirchhoff potentials are on: it
		// acts through Km, and the potential difference below is not multiplied by Km.
		if (!m.m_settings.useKirchhoffPotential || Rw > 0) {
			if (Rw > 0)
				Km = Km / (Km*Rw/d + 1);
			g = (sL[m_slotLiquidPressure] - sR[m_slotLiquidPressure])*Km/d + (GL - GR)*Km/d;
		}
		else {
			double c = 0;
			// Each material has its own potential function, so at one common pressure ps the two
			// potentials differ. c is this jump; subtracting it leaves the drop within each
			// material. With potentials 5 left and 6 right, and 3 and 7 at ps, c = -4 and the
			// difference is 5 - 6 + 4 = 3, the sum of (5 - 3) and (7 - 6). Within one material
			// there is no jump and c stays 0.
			if (matL != matR) {
				const double ps = wr*sR[m_slotLiquidPressure] + wl*sL[m_slotLiquidPressure];
				const double TI = m.m_settings.isothermalTRef;
				const double Ts = m_withTemperature ? wr*sR[m_slotTemperature] + wl*sL[m_slotTemperature] : TI;
				const double thL = matL->m_moistureStorage.Thetal_pl(ps, Ts);
				const double thR = matR->m_moistureStorage.Thetal_pl(ps, Ts);
				if (anisotropic)
					c = directionalKirchhoffPotential(*matL, *side.elementLeft, side.orientation, thL)
						- directionalKirchhoffPotential(*matR, *side.elementRight, side.orientation, thR);
				else
					c = matL->m_moistureTransport[0].kirchhoffPotential(thL)
						- matR->m_moistureTransport[0].kirchhoffPotential(thR);
			}
			g = Km*(GL - GR)/d + (sL[slotPhi] - sR[slotPhi] - c)/d;
		}
	}
	// Clipping comes after both branches because it needs the complete flux, including gravity and
	// contact resistance.
	if (m.m_settings.preventOverfilling) {
		if (anisotropic)
			g = overfillingClipping(g, side, m_slotLiquidContent, CLIPPING_LIQUID_ANISOTROPIC,
									"[ModuleFluxLiquidConvectionAnisotropic::updateFlux]", false);
		else
			g = overfillingClipping(g, side, m_slotLiquidContent, CLIPPING_LIQUID,
									"[ModuleFluxLiquidConvection::updateFlux]", true);
	}
	result = g;
}


void ModuleFluxLiquidConvection::updateFlux(unsigned int side) {
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	computeFlux(s, m_slotLiquidPermeability, m_slotKirchhoffPotential, false);
}


// Takes only sides without contact condition. Its formula must stay equal to the one in
// computeFlux(), or a side's flux would change with the path. It uses the isotropic slots for
// every direction.
void ModuleFluxLiquidConvection::updatePlainFluxes(const PlainSide * sides, unsigned int count) {
	typedef MM::MaterialIdentification MI;
	const char * const FUNC_ID = "[ModuleFluxLiquidConvection::updateFlux]";
	ModuleModelInterface & m = *moduleModel();
	const double * const states = m.elementStates.values();
	double * const fluxes = m.sideFluxes.values();
	const bool gravity = m.m_settings.useBuoyancyLiquid;
	const bool kirchhoff = m.m_settings.useKirchhoffPotential;
	const bool clip = m.m_settings.preventOverfilling;
	const unsigned int slotK = m_slotLiquidPermeability;
	const unsigned int slotP = m_slotLiquidPressure;
	const unsigned int slotPhi = m_slotKirchhoffPotential;
	for (unsigned int i = 0; i < count; ++i) {
		// the formula of computeFlux() for a side without contact condition (no water
		// resistance, no air boundary exchange)
		const PlainSide & s = sides[i];
		double * const v = fluxes + s.fluxes;
		v[m_slotFluxLiquidConvection] = 0;
		// One test on the side's flag word stands in for the two material tests of computeFlux();
		// the flux is already 0 when the side is skipped.
		if ((s.materialFlags & MI::WATER_TIGHT) != 0)
			continue;
		const double * const sL = states + s.leftStates;
		const double * const sR = states + s.rightStates;
		if (sL[slotK] <= NOT_EXISTING_LIMIT || sR[slotK] <= NOT_EXISTING_LIMIT ||
			sL[slotP] <= NOT_EXISTING_LIMIT || sR[slotP] <= NOT_EXISTING_LIMIT)
			continue;
		double GL = 0, GR = 0;
		// The plain record is not used for heights, so the full side is looked up, and only with
		// gravity.
		if (gravity) {
			const SideData & side = (*m.m_sideTable)[s.side];
			GL = 1000.0*9.807*side.elementLeft->y;
			GR = 1000.0*9.807*side.elementRight->y;
		}
		const double d = s.distance;
		const double wl = s.widthFractionLeft;
		const double wr = s.widthFractionRight;
		const double Km = wr*sR[slotK] + wl*sL[slotK];
		double g;
		// There is no water resistance here, so the setting alone decides between the two forms.
		if (!kirchhoff)
			g = (sL[slotP] - sR[slotP])*Km/d + (GL - GR)*Km/d;
		else {
			double c = 0;
			// Same jump correction as in computeFlux(): both contents are taken at the common
			// pressure ps and temperature Ts.
			if (s.materialLeft != s.materialRight) {
				const double ps = wr*sR[slotP] + wl*sL[slotP];
				const double TI = m.m_settings.isothermalTRef;
				const double Ts = m_withTemperature ? wr*sR[m_slotTemperature] + wl*sL[m_slotTemperature] : TI;
				const double thL = s.materialLeft->m_moistureStorage.Thetal_pl(ps, Ts);
				const double thR = s.materialRight->m_moistureStorage.Thetal_pl(ps, Ts);
				c = s.materialLeft->m_moistureTransport[0].kirchhoffPotential(thL)
					- s.materialRight->m_moistureTransport[0].kirchhoffPotential(thR);
			}
			g = Km*(GL - GR)/d + (sL[slotPhi] - sR[slotPhi] - c)/d;
		}
		if (clip)
			g = overfillingClippingPlain(g, s, states, m_slotLiquidContent, CLIPPING_LIQUID, FUNC_ID, true);
		v[m_slotFluxLiquidConvection] = g;
	}
}


// Does not call the base method, so it also has to set the temperature flag and the slots that the
// inherited computeFlux() reads directly.
void ModuleFluxLiquidConvectionAnisotropic::resolveQuantityIndices() {
	m_withTemperature = (moduleModel()->m_balanceEquationBits & BEID_HEAT) != 0;
	if (m_withTemperature)
		m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotLiquidContent = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	m_slotLiquidPressure = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPressure");
	m_slotFluxLiquidConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxLiquidConvection");
	m_slotKirchhoffPotential = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux");
	m_slotKirchhoffPotentialY = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux_Y");
	m_slotKirchhoffPotentialZ = quantityIndex(KOR::Quantity::QT_STATE, "KirchhoffPotentialLiquidFlux_Z");
	m_slotLiquidPermeability = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability");
	m_slotLiquidPermeabilityY = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability_Y");
	m_slotLiquidPermeabilityZ = quantityIndex(KOR::Quantity::QT_STATE, "LiquidPermeability_Z");
}


void ModuleFluxLiquidConvectionAnisotropic::updateFlux(unsigned int side) {
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	unsigned int slotK = m_slotLiquidPermeability;
	unsigned int slotPhi = m_slotKirchhoffPotential;
	// Permeability and potential have to switch together; mixing directions would make the gravity
	// part and the potential part of the flux describe different axes. Orientation 0 keeps the
	// slots without suffix.
	if (s.orientation == 1) {
		slotK = m_slotLiquidPermeabilityY;
		slotPhi = m_slotKirchhoffPotentialY;
	}
	else if (s.orientation == 2) {
		slotK = m_slotLiquidPermeabilityZ;
		slotPhi = m_slotKirchhoffPotentialZ;
	}
	computeFlux(s, slotK, slotPhi, true);
}

} // namespace VALLORN_MODEL
