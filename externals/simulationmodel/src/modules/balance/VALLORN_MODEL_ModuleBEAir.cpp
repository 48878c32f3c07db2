/*
 * Fills the air part of the element and side tables from a pressure field that AirSolver computes
 * at the current model time. Slot numbers resolved once per quantity are the shared key:
 * updateAirFlow() writes through them and hands the permeability and temperature slots to the
 * solver, so resolveQuantityIndices() has to run first. The anisotropic class changes only which
 * permeability slot each direction reads; the solve and the writing stay the same.
 */
#include "VALLORN_MODEL_ModuleBEAir.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <KOR_Physics.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
/*! Largest difference of the numbers of neighbouring elements (half bandwidth of the numbering). */
unsigned int halfBandwidth(const std::vector<ElementData> & elements) {
	int b = 0;
	// The widest number gap between two neighbours sets the band: if element 4 touches element 9,
	// b becomes at least 5. Null neighbours and those with a negative number are skipped, as they
	// have no matrix row.
	for (const ElementData & e : elements)
		for (const ElementData * nb : e.neighbors)
			if (nb != nullptr && nb->n >= 0)
				b = std::max(b, std::abs(nb->n - e.n));
	return static_cast<unsigned int>(b);
}
} // namespace


ModuleBEAir::ModuleBEAir() = default;
ModuleBEAir::~ModuleBEAir() = default;


void ModuleBEAir::quantityDescriptions(QuantityDescriptionSet & d) const {
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "GasPressure", BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "GasPressureOffset", BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "AirPermeability", BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxAirConvection", BEID_AIR));
	d.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxAirConvection", BEID_AIR));
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "AirVelocityMagnitude", BEID_NONE));
}


void ModuleBEAir::resolveQuantityIndices() {
	const int S = KOR::Quantity::QT_STATE;
	m_slotGasPressure = quantityIndex(S, "GasPressure");
	m_slotGasPressureOffset = quantityIndex(S, "GasPressureOffset");
	m_slotAirPermeability = quantityIndex(S, "AirPermeability");
	m_slotBCFluxAirConvection = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
	m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	m_slotAirVelocityMagnitude = quantityIndex(S, "AirVelocityMagnitude");
}


void ModuleBEAir::setInitialConditions(unsigned int element, double * /*y*/) {
	moduleModel()->elementStates[element][m_slotGasPressure] = AirSolver::REFERENCE_PRESSURE;
}


void ModuleBEAir::permeabilitySlots(unsigned int slots[3]) const {
	slots[0] = slots[1] = slots[2] = m_slotAirPermeability;
}


void ModuleBEAir::updateAirFlow() {
	ModuleModelInterface & m = *moduleModel();
	// The slots are passed on only here, so a later change to them would not reach the solver. It
	// keeps references to the tables, which therefore must not be resized afterwards.
	if (!m_airSolver) {
		const unsigned int temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
		unsigned int kSlots[3];
		permeabilitySlots(kSlots);
		m_airSolver.reset(new AirSolver(m.elementStates, *m.m_elementTable, *m.m_sideTable, temperatureSlot, kSlots,
										halfBandwidth(*m.m_elementTable), m.m_settings.absTolAir,
										m.m_settings.relTol, m.m_settings.useBuoyancyGas));
		m_airSolver->init();
	}
	// A throwing solver leaves the function here, before any table entry is written.
	m_airSolver->updateAirFlowField(moduleModelTime());

	const std::vector<double> & p = m_airSolver->pressures();
	const std::vector<double> & flux = m_airSolver->sideFluxes();
	const std::vector<ElementData> & elements = *m.m_elementTable;
	for (unsigned int i = 0; i < elements.size(); ++i) {
		const ElementData & e = elements[i];
		ValueRow st = m.elementStates[i];
		st[m_slotGasPressure] = p[i];
		st[m_slotGasPressureOffset] = p[i] - AirSolver::REFERENCE_PRESSURE;
		// Each direction adds the absolute fluxes of its two sides, so opposed fluxes do not
		// cancel; a direction lacking a side adds nothing. The factor 2 below turns the sums into
		// means: fluxes of 3 on both x sides and 4 on both y sides give sqrt(36 + 64)/2 = 5, over
		// RHO_AIR.
		double v2 = 0;
		for (int d = 0; d < 3; ++d) {
			const SideData * lower = e.sides[2*d];
			const SideData * upper = e.sides[2*d + 1];
			if (lower != nullptr && upper != nullptr) {
				const double v = std::fabs(flux[lower->n]) + std::fabs(flux[upper->n]);
				v2 += v*v;
			}
		}
		st[m_slotAirVelocityMagnitude] = std::sqrt(v2)/(2*KOR::RHO_AIR);
	}
	const std::vector<SideData> & sides = *m.m_sideTable;
	// Sides with an assigned interface get the boundary flux slot, the others the inner one; the
	// second slot of a side is left as it was.
	for (unsigned int j = 0; j < sides.size(); ++j)
		m.sideFluxes[j][sides[j].assignedInterface != nullptr ? m_slotBCFluxAirConvection : m_slotFluxAirConvection] = flux[j];
}


void ModuleBEAirAnisotropic::resolveQuantityIndices() {
	ModuleBEAir::resolveQuantityIndices();
	m_slotAirPermeabilityY = quantityIndex(KOR::Quantity::QT_STATE, "AirPermeability_Y");
	m_slotAirPermeabilityZ = quantityIndex(KOR::Quantity::QT_STATE, "AirPermeability_Z");
}


void ModuleBEAirAnisotropic::permeabilitySlots(unsigned int slots[3]) const {
	slots[0] = m_slotAirPermeability;
	slots[1] = m_slotAirPermeabilityY;
	slots[2] = m_slotAirPermeabilityZ;
}

} // namespace VALLORN_MODEL
