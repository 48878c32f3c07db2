/*
 * Mixes heat between vertically adjacent water elements through an effective conductivity derived
 * from the density difference over a height. updateSources evaluates convectionState for the
 * element and again for each eligible neighbour, sums the exchanged heat and relates it to the
 * element volume. convectionState gets its densities through waterProperties, either at the two
 * points of a water column record or from the direct neighbours. The slots must be resolved before
 * either is called.
 */
#include "VALLORN_MODEL_ModuleSourceWaterConvection.h"

#include <algorithm>
#include <cmath>

#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;

const double DEFAULT_DAMPING = 0.02;
const double DEFAULT_HEIGHT = 0.05;		///< m
const double MAX_VELOCITY = 0.001;		///< m/s
const double GRAVITY = 9.807;			///< m/s2
} // namespace


void ModuleSourceWaterConvection::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoadWaterConvection", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "WaterConvectionRealVelocity", 0));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "WaterConvectionUsedVelocity", 0));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "WaterConvectionDensityDifference", 0));
}


void ModuleSourceWaterConvection::resolveQuantityIndices() {
	loadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoadWaterConvection");
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	realVelocitySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "WaterConvectionRealVelocity");
	usedVelocitySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "WaterConvectionUsedVelocity");
	densityDifferenceSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "WaterConvectionDensityDifference");
}


void ModuleSourceWaterConvection::waterProperties(const ElementData & e, double & rho, double & c) const {
	// The state holds kelvin, while the fluid functions are given degrees Celsius.
	const double theta = moduleModel()->elementStates[static_cast<std::size_t>(e.n)][temperatureSlot] - 273.15;
	rho = m_water.density(theta);
	c = m_water.heatCapacity(theta);
}


ModuleSourceWaterConvection::State ModuleSourceWaterConvection::convectionState(const ElementData & e, const FC * fc) const {
	State st;
	if (fc == nullptr)
		return st;
	const double a = fieldCondParameterGiven(*fc, FC::P_Damping) ? fc->m_para[FC::P_Damping].m_value : DEFAULT_DAMPING;
	// A given height of 0 is not replaced by the default; it selects the local form below.
	const double H = fieldCondParameterGiven(*fc, FC::P_PhysicalHeight) ? fc->m_para[FC::P_PhysicalHeight].m_value
																		  : DEFAULT_HEIGHT;
	if (H < 0 || a < 0)
		return st;
	const std::vector<ElementData> & elements = *moduleModel()->m_elementTable;
	double rhoU, cU, rhoD, cD, dy;
	if (H == 0) {
		// local form: the vertical neighbours of the same field condition, or the element itself
		const ElementData * up = e.neighbors[3];
		const ElementData * down = e.neighbors[2];
		// At the edge of the condition the element stands in for the absent neighbour, so the
		// difference becomes one-sided; a lone element ends with dy = 0 and no convection.
		const ElementData & eu = (up != nullptr && activeFieldCond(*up, FC::C_WaterConvection) == fc) ? *up : e;
		const ElementData & ed = (down != nullptr && activeFieldCond(*down, FC::C_WaterConvection) == fc) ? *down : e;
		waterProperties(eu, rhoU, cU);
		waterProperties(ed, rhoD, cD);
		dy = eu.y - ed.y;
	}
	else {
		const FC::WaterColumn & wc = fc->elementData(static_cast<unsigned int>(e.i), static_cast<unsigned int>(e.j),
													 static_cast<unsigned int>(e.k));
		const FC::WaterColumnPoint * points[2] = { &wc.upperPoint, &wc.lowerPoint };
		double rho[2], c[2], height[2];
		for (int p = 0; p < 2; ++p) {
			const FC::WaterColumnPoint & pt = *points[p];
			// One point without an element leaves the whole state zero, even if the other was
			// already evaluated.
			if (pt.elementBelow < 0 || pt.elementAbove < 0)
				return st;
			const ElementData & e0 = elements[static_cast<std::size_t>(pt.elementBelow)];
			const ElementData & e1 = elements[static_cast<std::size_t>(pt.elementAbove)];
			double rho0, c0;
			waterProperties(e0, rho0, c0);
			// Takes the element's own y instead of the nominal offset H/2, so that dy belongs to
			// the place the density comes from.
			if (pt.elementBelow == pt.elementAbove) {
				rho[p] = rho0;
				c[p] = c0;
				height[p] = e0.y;
				continue;
			}
			double rho1, c1;
			waterProperties(e1, rho1, c1);
			const double w0 = pt.distanceBelow, w1 = pt.distanceAbove;
			if (w0 + w1 > 0) {
				// Each element is weighted with the distance to the other one: with w0 = 0.01 and
				// w1 = 0.03 the element below counts 0.75.
				rho[p] = (w1 * rho0 + w0 * rho1) / (w0 + w1);
				c[p] = (w1 * c0 + w0 * c1) / (w0 + w1);
			}
			else {
				rho[p] = rho0;
				c[p] = c0;
			}
			height[p] = e.y + (p == 0 ? H / 2 : -H / 2);
		}
		rhoU = rho[0];
		cU = c[0];
		rhoD = rho[1];
		cD = c[1];
		dy = height[0] - height[1];
	}
	st.densityDifference = rhoU - rhoD;
	// Stable or uniform layering ends here: its density difference is still reported, but
	// velocities and conductivity stay 0.
	if (st.densityDifference <= 0 || dy <= 0)
		return st;
	const double rhom = 0.5 * (rhoU + rhoD);
	const double cm = 0.5 * (cU + cD);
	// With a = 0.02, dy = 0.05 m and rhom = 1000, a difference of 0.1 kg/m3 gives 0.00014 m/s; 10
	// kg/m3 gives 0.0014 m/s, which the next line cuts to 0.001.
	st.velocity = a * std::sqrt(GRAVITY * dy * st.densityDifference / rhom);
	st.usedVelocity = std::min(MAX_VELOCITY, st.velocity);
	st.conductivity = cm * rhom * st.usedVelocity * (H > 0 ? H : e.dy);
	return st;
}


void ModuleSourceWaterConvection::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_WaterConvection);
	const State st = convectionState(e, fc);
	src[loadSlot] = 0;
	src[realVelocitySlot] = st.velocity;
	src[usedVelocitySlot] = st.usedVelocity;
	src[densityDifferenceSlot] = st.densityDifference;
	if (fc == nullptr || e.V <= 0)
		return;
	const double T = m.elementStates[element][temperatureSlot];
	double Q = 0;
	for (int pos = 2; pos <= 3; ++pos) {
		const ElementData * nb = e.neighbors[pos];
		const SideData * side = e.sides[pos];
		// Comparing the condition itself, not just its type, stops exchange between two adjoining
		// water convection conditions.
		if (nb == nullptr || side == nullptr || activeFieldCond(*nb, FC::C_WaterConvection) != fc)
			continue;
		const double d = std::fabs(nb->y - e.y);
		// The negated test skips a NaN distance as well as zero.
		if (!(d > 0))
			continue;
		// the neighbour's state is computed here, so the result does not depend on the threads' order
		const State sn = convectionState(*nb, fc);
		Q += (m.elementStates[static_cast<std::size_t>(nb->n)][temperatureSlot] - T)
			 * (0.5 * (sn.conductivity + st.conductivity) * side->area) / d;
	}
	// Q is in W; the source is a density in W/m3.
	src[loadSlot] = Q / e.V;
}

} // namespace VALLORN_MODEL
