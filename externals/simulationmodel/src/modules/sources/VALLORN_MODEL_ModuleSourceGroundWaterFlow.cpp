/*
 * Heats or cools an element by the water that an imposed ground water flow carries in from its
 * upstream side. prepareCalculations() refuses incomplete field conditions at set-up, and
 * resolveQuantityIndices() must have stored the two slots before updateSources() uses them. Each
 * evaluation then takes the velocity and direction from the field condition in force and forms the
 * load from the temperature difference to the upstream side.
 */
#include "VALLORN_MODEL_ModuleSourceGroundWaterFlow.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleSourceVolumeAbsorption.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_FLOW_DIRECTION = "Missing parameter '%1' from FC GroundWaterFlow.";
const char * const WRONG_DIRECTION = "GroundWaterFlow field condition direction wrong.";

typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

const double RHO_WATER = 1000;	///< kg/m3
const double CP_WATER = 4180;	///< J/kgK
} // namespace


void ModuleSourceGroundWaterFlow::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceGroundWaterFlow::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_GroundWaterFlow, [FUNC_ID](const FC & fc) {
		const KOR::IntegerParameter & flow = fc.m_intPara[FC::IP_FlowDirection];
		// An empty name marks a parameter that was not given, so it is tested before the value is
		// looked at.
		if (flow.m_name.empty())
			throw KOR::Exception(KOR::FormatText(MISSING_FLOW_DIRECTION).arg("FlowDirection"), FUNC_ID);
		// a direction outside 0 to 5 stops the set-up rather than the first evaluation
		if (flow.m_value < 0 || flow.m_value > 5)
			throw KOR::Exception(WRONG_DIRECTION, FUNC_ID);
		// Rotation-symmetric geometry accepts only 2 and 3, the directions along y.
		checkFlowDirectionForGeometry(FUNC_ID, flow.m_value);
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_Velocity);
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_Temperature);
	});
}


void ModuleSourceGroundWaterFlow::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoadGroundWaterFlow", BEID_HEAT));
}


void ModuleSourceGroundWaterFlow::resolveQuantityIndices() {
	loadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoadGroundWaterFlow");
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
}


void ModuleSourceGroundWaterFlow::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	double & load = m.elementSources[element][loadSlot];
	// Zeroed first, because the early returns below would otherwise leave the load of the previous
	// evaluation in place.
	load = 0;
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_GroundWaterFlow);
	if (fc == nullptr)
		return;
	const double v = currentClimateValue(*fc, CC::C_Velocity);
	if (v <= 0)
		return;
	const int dir = fc->m_intPara[FC::IP_FlowDirection].m_value;
	if (dir < 0 || dir > 5)
		return;	// refused by prepareCalculations()
	// the water comes from the neighbour on the side it flows from: 0 from x+, 1 from x-, ...
	const int upstream = (dir % 2 == 0) ? dir + 1 : dir - 1;
	const double widths[3] = { e.dx, e.dy, e.dz };
	// Integer halving maps direction pairs to axes: 0 and 1 to dx, 2 and 3 to dy, 4 and 5 to dz.
	const double w = widths[dir / 2];
	if (w <= 0)
		return;
	const ElementData * up = e.neighbors[upstream];
	const double Tin = up != nullptr ? m.elementStates[static_cast<std::size_t>(up->n)][temperatureSlot]
									 : currentClimateValue(*fc, CC::C_Temperature);
	// With a pore fraction of 0.3, v = 1e-5 m/s, water 2 K warmer than the element and w = 0.1 m,
	// the load is 1000 * 0.3 * 4180 * 1e-5 * 2 / 0.1 = 250.8 W/m3; colder water makes it negative.
	load = RHO_WATER * fc->minThetaEff * CP_WATER * v * (Tin - m.elementStates[element][temperatureSlot]) / w;
}

} // namespace VALLORN_MODEL
