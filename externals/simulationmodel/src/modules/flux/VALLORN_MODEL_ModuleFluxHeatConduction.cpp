/*
 * Writes the conductive heat flux of a side from the temperatures and conductivities in the
 * element state rows. updateFlux() finishes a side without contact condition itself and hands the
 * others to computeFlux(), which tells blocked sides, air boundaries and conduction in series
 * apart. updatePlainFluxes() runs the short formula over a batch of sides. The anisotropic class
 * changes the conductivity slot and shares the rest. resolveQuantityIndices() has to come before
 * the flux calls, since they address the rows through the stored slots.
 */
#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"

#include <cmath>
#include <limits>

#include <KOR_Math.h>

#include <MM_Material.h>
#include <VALLORN_ContactCond.h>

namespace VALLORN_MODEL {

namespace {
const double LARGEST_RESISTANCE = std::numeric_limits<double>::max();

inline bool isAir(const MM::Material * m) {
	return m != nullptr && (m->m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
}

/*! FluxAirConvection of a face of the air element; absent and boundary sides count as 0. */
inline double airFlux(const SideData * s, unsigned int slot) {
	if (s == nullptr || s->assignedInterface != nullptr)
		return 0.0;
	return moduleModel()->sideFluxes[s->n][slot];
}
} // namespace


void ModuleFluxHeatConduction::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxHeatConduction", BEID_HEAT));
}


void ModuleFluxHeatConduction::resolveQuantityIndices() {
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotThermalConductivity = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity");
	m_slotFluxHeatConduction = quantityIndex(KOR::Quantity::QT_FLUX, "FluxHeatConduction");
	// Without this flag the two slots stay 0 and point to no gas pressure or air flux. Only
	// airVelocityEstimate() is given them, and exchangeCoefficient() calls it for the
	// velocity-dependent kind alone.
	if (moduleModel()->m_contactConditionFlags & ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT) {
		m_slotGasPressure = quantityIndex(KOR::Quantity::QT_STATE, "GasPressure");
		m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	}
}


void ModuleFluxHeatConduction::prepareCalculations(unsigned int side) {
	const VALLORN::ContactCond * cc = (*moduleModel()->m_sideTable)[side].assignedContactCond;
	if (cc != nullptr && isVelocityDependentExchange(*cc)) {
		const double n = cc->m_para[VALLORN::ContactCond::P_HeatExchangeExponent].m_value;
		// An exponent of 1 needs no check because exchangeCoefficient() skips the power function
		// for it too.
		if (n != 1)
			KOR::f_pow(1.0, n);	// throws for an exponent the evaluation could not use
	}
}


bool ModuleFluxHeatConduction::isAirBoundarySide(const SideData & side) {
	const VALLORN::ContactCond * cc = side.assignedContactCond;
	if (cc == nullptr || cc->m_type != VALLORN::ContactCond::C_AirMaterialBoundary)
		return false;
	if (side.elementLeft == nullptr || side.elementRight == nullptr)
		return false;
	const MM::Material * ml = side.materialLeft;
	const MM::Material * mr = side.materialRight;
	// With equal materials the side is no air boundary: computeFlux() then keeps the conduction
	// resistance and adds the contact resistance to it.
	if (ml == mr)
		return false;
	return isAir(ml) || isAir(mr);
}


bool ModuleFluxHeatConduction::isVelocityDependentExchange(const VALLORN::ContactCond & cc) {
	return cc.m_type == VALLORN::ContactCond::C_AirMaterialBoundary
		&& cc.m_kind == VALLORN::ContactCond::K_ExchangeVelocityDependent;
}


double ModuleFluxHeatConduction::airVelocityEstimate(const SideData & side, unsigned int temperatureSlot,
													  unsigned int gasPressureSlot, unsigned int fluxAirConvectionSlot)
{
	// If both elements are air, the left one supplies the fluxes, pressure and temperature.
	const ElementData * airElem = isAir(side.elementLeft->mat) ? side.elementLeft : side.elementRight;
	// faces of the two directions other than the side's own
	int d1 = 1, d2 = 2;
	// Faces 2*d and 2*d + 1 of an element belong to direction d. A side of orientation 1 therefore
	// uses faces 0, 1, 4 and 5, and one of orientation 0 uses 2 to 5.
	if (side.orientation == 1) { d1 = 0; d2 = 2; }
	else if (side.orientation == 2) { d1 = 0; d2 = 1; }
	// The mean is taken before the absolute value, so opposed fluxes cancel: 0.02 and 0.04 give
	// 0.03, but -0.04 and 0.04 give 0. A face that counts as 0 still enters the mean, so 0.04
	// beside it gives 0.02.
	const double a = std::fabs(0.5*(airFlux(airElem->sides[2*d1], fluxAirConvectionSlot) +
									 airFlux(airElem->sides[2*d1 + 1], fluxAirConvectionSlot)));
	const double b = std::fabs(0.5*(airFlux(airElem->sides[2*d2], fluxAirConvectionSlot) +
									 airFlux(airElem->sides[2*d2 + 1], fluxAirConvectionSlot)));
	const double s = std::sqrt(a*a + b*b);
	ConstValueRow st = moduleModel()->elementStates[airElem->n];
	// Ideal gas law, hence absolute pressure and kelvin: 101325 Pa at 293.15 K gives about 1.204
	// kg/m3.
	const double rhoAir = st[gasPressureSlot] / (287.1 * st[temperatureSlot]);
	return s / (rhoAir * side.area);
}


// Evaluates alpha0 + slope*v^n for the velocity-dependent kind and the constant alpha0 otherwise.
// For example, alpha0 = 5, slope = 4, n = 0.5 and v = 0.25 give 5 + 4*0.5 = 7 W/m2K.
double ModuleFluxHeatConduction::exchangeCoefficient(const SideData & side, const VALLORN::ContactCond & cc) const {
	const double alpha0 = cc.m_para[VALLORN::ContactCond::P_HeatExchangeCoefficient].m_value;
	if (cc.m_kind != VALLORN::ContactCond::K_ExchangeVelocityDependent)
		return alpha0;
	double v = airVelocityEstimate(side, m_slotTemperature, m_slotGasPressure, m_slotFluxAirConvection);
	const double n = cc.m_para[VALLORN::ContactCond::P_HeatExchangeExponent].m_value;
	if (n != 1)
		v = KOR::f_pow(v, n);
	return alpha0 + cc.m_para[VALLORN::ContactCond::P_HeatExchangeSlope].m_value * v;
}


double ModuleFluxHeatConduction::contactResistance(const SideData & side) const {
	const VALLORN::ContactCond * cc = side.assignedContactCond;
	if (cc == nullptr)
		return 0;
	switch (cc->m_type) {
		case VALLORN::ContactCond::C_AirMaterialBoundary : {
			const double alpha = exchangeCoefficient(side, *cc);
			// A zero coefficient would make the division infinite; the largest finite double keeps
			// the resistance usable as a divisor and the flux practically 0.
			if (alpha == 0)
				return LARGEST_RESISTANCE;
			return 1.0/alpha;
		}
		case VALLORN::ContactCond::C_AdditionalResistance :
			return cc->m_resistances[VALLORN::ContactCond::R_HeatConduction];
		default :
			return 0;
	}
}


void ModuleFluxHeatConduction::computeFlux(const SideData & side, double lambdaL, double lambdaR) {
	ModuleModelInterface & m = *moduleModel();
	double & q = m.sideFluxes[side.n][m_slotFluxHeatConduction];
	// Set before the checks, so that a blocked side ends with 0 and not with its previous flux.
	q = 0;
	const VALLORN::ContactCond * cc = side.assignedContactCond;
	if (cc != nullptr) {
		// A velocity-dependent exchange blocks only when its whole coefficient vanishes,
		// not already when its base coefficient is 0.
		if (isVelocityDependentExchange(*cc)) {
			if (exchangeCoefficient(side, *cc) == 0)
				return;
		}
		else if (cc->blocksFlux(VALLORN::ContactCond::FK_Heat))
			return;
	}
	const double dT = m.elementStates[side.elementLeftNumber][m_slotTemperature]
					- m.elementStates[side.elementRightNumber][m_slotTemperature];
	// This test has to precede the series formula, which would add the conduction of both half
	// elements. Here the conductivities play no part: alpha = 8 and dT = 2 K give 2/0.125 = 16
	// W/m2.
	if (isAirBoundarySide(side)) {
		q = dT / contactResistance(side);
		return;
	}
	// For d = 0.1, equal fractions of 0.5, lambdaL = 0.5 and lambdaR = 1, R is 0.1*(0.5 + 1) =
	// 0.15, and dT = 3 K gives 20 W/m2. An additional contact resistance of 0.05 lowers this to
	// 15.
	double R = side.distance * (side.widthFractionRight/lambdaR + side.widthFractionLeft/lambdaL);
	if (cc != nullptr)
		R += contactResistance(side);
	q = dT / R;
}


// The series formula stands here, in computeFlux() and in updatePlainFluxes(); a change to one has
// to be made in the others, or the flux would depend on the path taken.
void ModuleFluxHeatConduction::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	const ConstValueRow sL = m.elementStates[s.elementLeftNumber];
	const ConstValueRow sR = m.elementStates[s.elementRightNumber];
	if (s.assignedContactCond == nullptr) {
		// most sides: no contact condition, so no resistance and no air boundary (the formula of
		// computeFlux() without them)
		const double dT = sL[m_slotTemperature] - sR[m_slotTemperature];
		const double R = s.distance * (s.widthFractionRight/sR[m_slotThermalConductivity]
									   + s.widthFractionLeft/sL[m_slotThermalConductivity]);
		m.sideFluxes[side][m_slotFluxHeatConduction] = dT / R;
		return;
	}
	computeFlux(s, sL[m_slotThermalConductivity], sR[m_slotThermalConductivity]);
}


void ModuleFluxHeatConduction::updatePlainFluxes(const PlainSide * sides, unsigned int count) {
	ModuleModelInterface & m = *moduleModel();
	const double * const states = m.elementStates.values();
	double * const fluxes = m.sideFluxes.values();
	const unsigned int slotT = m_slotTemperature;
	const unsigned int slotLambda = m_slotThermalConductivity;
	const unsigned int slotQ = m_slotFluxHeatConduction;
	for (unsigned int i = 0; i < count; ++i) {
		// the formula of updateFlux() for a side without contact condition
		const PlainSide & s = sides[i];
		// leftStates, rightStates and fluxes are offsets of whole rows in the flat value arrays,
		// not element or side numbers; the slot is added to them.
		const double * const sL = states + s.leftStates;
		const double * const sR = states + s.rightStates;
		const double dT = sL[slotT] - sR[slotT];
		const double R = s.distance * (s.widthFractionRight/sR[slotLambda] + s.widthFractionLeft/sL[slotLambda]);
		fluxes[s.fluxes + slotQ] = dT / R;
	}
}


// Replaces the base method without calling it, so the slots that the inherited computeFlux() and
// exchangeCoefficient() read must be set here as well.
void ModuleFluxHeatConductionAnisotropic::resolveQuantityIndices() {
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotThermalConductivity = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity");
	m_slotThermalConductivityY = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity_Y");
	m_slotThermalConductivityZ = quantityIndex(KOR::Quantity::QT_STATE, "ThermalConductivity_Z");
	m_slotFluxHeatConduction = quantityIndex(KOR::Quantity::QT_FLUX, "FluxHeatConduction");
	if (moduleModel()->m_contactConditionFlags & ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT) {
		m_slotGasPressure = quantityIndex(KOR::Quantity::QT_STATE, "GasPressure");
		m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	}
}


void ModuleFluxHeatConductionAnisotropic::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	// Orientation 0 keeps this slot; the same direction applies to both elements.
	unsigned int slot = m_slotThermalConductivity;
	if (s.orientation == 1)
		slot = m_slotThermalConductivityY;
	else if (s.orientation == 2)
		slot = m_slotThermalConductivityZ;
	computeFlux(s, m.elementStates[s.elementLeftNumber][slot], m.elementStates[s.elementRightNumber][slot]);
}

} // namespace VALLORN_MODEL
