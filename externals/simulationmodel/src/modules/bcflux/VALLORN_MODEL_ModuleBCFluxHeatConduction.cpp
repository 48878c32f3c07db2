#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const PIPE_NOT_AVAILABLE = "Boundary condition '%1': the pipe collector model is not available in this version of the solver.";

/*! Heat exchange coefficient used to impose a surface temperature, W/m2K. */
const double SURFACE_VALUE_COEFFICIENT = 100000;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

} // namespace


void ModuleBCFluxHeatConduction::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxHeatConduction::prepareCalculations]";
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_HeatConduction)) {
		switch (bc->m_kind) {
			case BC::K_SurfaceValue :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
				break;
			case BC::K_ImposedFlux :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_HeatFlux);
				break;
			case BC::K_Exchange :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
				break;
			case BC::K_ExchangeVelocity :
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_Temperature);
				requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_WindVelocity);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeSlope);
				requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeExponent);
				// an exponent the power function refuses stops the set-up, not an evaluation
				KOR::f_pow(1.0, bc->m_para[BC::P_ExchangeExponent].m_value);
				break;
			case BC::K_PipeCollectorModel :
				throw KOR::Exception(KOR::FormatText(PIPE_NOT_AVAILABLE).arg(bc->m_name), FUNC_ID);
			default :
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		}
	}
}


void ModuleBCFluxHeatConduction::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionGain", 0));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionLoss", 0));
}


void ModuleBCFluxHeatConduction::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	fluxSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction");
	gainSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionGain");
	lossSlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionLoss");
}


double ModuleBCFluxHeatConduction::heatFluxIntoConstruction(const VALLORN::BoundaryCond & bc, double T) {
	double h;
	switch (bc.m_kind) {
		case BC::K_ImposedFlux :
			return currentClimateValue(bc, CC::C_HeatFlux);
		case BC::K_SurfaceValue :
			h = SURFACE_VALUE_COEFFICIENT;
			break;
		case BC::K_Exchange :
			h = bc.m_para[BC::P_ExchangeCoefficient].m_value;
			break;
		case BC::K_ExchangeVelocity :
			h = KOR::f_pow(currentClimateValue(bc, CC::C_WindVelocity), bc.m_para[BC::P_ExchangeExponent].m_value)
				* bc.m_para[BC::P_ExchangeSlope].m_value + bc.m_para[BC::P_ExchangeCoefficient].m_value;
			break;
		default :	// refused by prepareCalculations()
			return 0;
	}
	double q = (currentClimateValue(bc, CC::C_Temperature) - T) * h;
	const KOR::IntegerParameter & hc = bc.m_intPara[BC::IP_HeatingCooling];
	if (!hc.m_name.empty()) {
		if (hc.m_value == 1)
			q = std::max(0.0, q);
		else if (hc.m_value == 2)
			q = std::min(0.0, q);
	}
	return q;
}


void ModuleBCFluxHeatConduction::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	std::vector<double> & values = m.sideFluxes[side];
	values[fluxSlot] = 0;
	values[gainSlot] = 0;
	values[lossSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_HeatConduction);
	if (bc == nullptr || s.extrapolationElement < 0)
		return;
	const double q = heatFluxIntoConstruction(*bc, m.elementStates[s.extrapolationElement][temperatureSlot]);
	values[fluxSlot] = directionSignedFlux(s, q);
	// gain and loss refer to the construction, whichever side of the boundary it lies on
	if (q > 0)
		values[gainSlot] = q;
	else
		values[lossSlot] = -q;
}

} // namespace VALLORN_MODEL
