/*
 * Calculates the conductive heat flux of boundary sides, including the heat given off by embedded
 * pipes. Set-up checks each condition and records the settings of pipe conditions in m_pipes,
 * while createModelData() supplies the pipe state that hangs on the interface. In each evaluation
 * prepareEvaluation() must run before updateFlux(): it brings the pipe states up to date from the
 * element temperatures, and updateFlux() then only reads them to share the heat among the sides.
 * Other kinds need no such state and go through heatFluxIntoConstruction().
 */
#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_PipeHeatTransfer.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const PIPE_CONNECTION_NOT_VALID = "Pipe connection not valid";

/*! Mass flow rate below which a pipe carries no flow, kg/s. */
const double NO_FLOW_MASS_FLOW_RATE = 1e-10;
const double PI = 3.141592653589793;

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
				preparePipe(*bc, FUNC_ID);
				break;
			default :
				throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		}
	}
}


// Chooses the calculation mode and demands just the inputs that mode reads. A given power takes
// precedence over the fluid flag, so a condition with both gets mode 0 and no heat carrier. If the
// condition is met again through another side, its entry is overwritten.
void ModuleBCFluxHeatConduction::preparePipe(const BC & bc, const char * funcId) {
	const bool power = bc.m_climateConds[CC::C_Power] != nullptr;
	const bool useFluid = !power && bc.isFlagOn(BC::F_FluidSettingsHeatPipe);
	const bool chainStart = bc.m_otherInterfaceReference.empty();
	// Without fluid properties, updatePipe() takes the heat capacity from the first pipe of the
	// chain, so a fed pipe is not asked for its own.
	if (chainStart && !useFluid)
		requireBoundaryCondParameter(funcId, bc, BC::P_PipeCollectorFluidHeatCapacity);
	requireBoundaryCondParameter(funcId, bc, BC::P_PipeCollectorDiameter);
	requireBoundaryCondParameter(funcId, bc, BC::P_PipeCollectorThermalConductivity);
	requireBoundaryCondParameter(funcId, bc, BC::P_PipeCollectorLength);
	requireBoundaryCondParameter(funcId, bc, BC::P_PipeCollectorThickness);
	PipeSettings settings;
	settings.mode = power ? 0 : (useFluid ? 2 : 1);
	if (useFluid) {
		const KOR::IntegerParameter & kind = bc.m_intPara[BC::IP_HP_GlycolKind];
		// An unnamed kind or kind 0 means pure water. Other kinds count from 1 here but from 0 in
		// the carrier, so kind 2 is passed on as 1.
		if (!kind.m_name.empty() && kind.m_value != 0)
			settings.heatCarrier = std::make_shared<KOR::HeatCarrierFluid>(
				bc.m_para[BC::P_PipeCollectorGlycolContent].m_value, kind.m_value - 1);
		else
			settings.heatCarrier = std::make_shared<KOR::HeatCarrierFluid>(0.0, 0);
	}
	if (chainStart) {
		// With a given power the inlet temperature is a result, not an input. A fed pipe gets its
		// inlet from the pipe before it.
		if (!power)
			requireBoundaryCondClimateReference(funcId, bc, CC::C_Temperature);
		requireBoundaryCondClimateReference(funcId, bc, CC::C_MassFlowRate);
	}
	if (!useFluid)
		requireBoundaryCondClimateReference(funcId, bc, CC::C_HeatTransferCoefficient);
	// the pipe geometry must leave a wall: the logarithm of the radius ratio is taken every evaluation
	const double D = bc.m_para[BC::P_PipeCollectorDiameter].m_value;
	// The result is dropped; the call is made for the error it raises. D = 0.02 with a wall of
	// 0.002 gives the ratio 0.01 / 0.008 = 1.25, while a wall of 0.012 gives -5, which has no
	// logarithm.
	KOR::f_log(0.5 * D / (0.5 * D - bc.m_para[BC::P_PipeCollectorThickness].m_value));
	// The key is the address of the condition, so conditions must not move in memory between
	// set-up and the end of the run.
	m_pipes[&bc] = settings;
}


int ModuleBCFluxHeatConduction::pipeMode(const BC & bc) const {
	auto it = m_pipes.find(&bc);
	return it == m_pipes.end() ? 1 : it->second.mode;
}


// The first pipe condition fixes the link to the feeding pipe, even if another condition is in
// force later. The object is allocated here and handed over to the interface.
VALLORN::Interface::ModelData * ModuleBCFluxHeatConduction::createModelData(VALLORN::Interface & iface) {
	for (const BC * bc : iface.m_boundaryConditions[BC::C_HeatConduction]) {
		if (bc == nullptr || bc->m_kind != BC::K_PipeCollectorModel)
			continue;
		ModelData * md = new ModelData;
		md->boundaryCond = bc;
		md->connectedInterfaceName = bc->m_otherInterfaceReference;
		return md;
	}
	return nullptr;
}


double ModuleBCFluxHeatConduction::ModelData::boundaryConditionOutput(int outputType) const {
	switch (outputType) {
		case BC::O_PipeCollectorTr :	return returnTemperature;
		case BC::O_PipeCollectorQdot :	return heatFlow;
		case BC::O_PipeCollectorT0 :	return inletTemperature;
		case BC::O_PipeCollectorHP :	return innerHeatTransferCoefficient;
		default :						return 0;
	}
}


/*! The pipe model data of the first interface of the name, or nullptr. */
static ModuleBCFluxHeatConduction::ModelData * pipeDataOf(std::vector<VALLORN::Interface> & ifaces, const std::string & name) {
	// The first interface of the name decides: if it holds no pipe data the cast yields nullptr,
	// and the search does not go on to a later one of the same name.
	for (VALLORN::Interface & i : ifaces)
		if (i.m_name == name)
			return dynamic_cast<ModuleBCFluxHeatConduction::ModelData *>(i.m_modelData.get());
	return nullptr;
}


// Goes through the interfaces in list order. A fed pipe reads the return temperature of its
// feeder, so the feeder has to come earlier in the list; otherwise the value would stem from the
// previous evaluation.
void ModuleBCFluxHeatConduction::prepareEvaluation() {
	const char * const FUNC_ID = "[ModuleBCFluxHeatConduction::prepareCalculations]";
	std::vector<VALLORN::Interface> * ifaces = moduleModel()->m_interfaceTable;
	if (ifaces == nullptr || m_pipes.empty())
		return;
	for (VALLORN::Interface & iface : *ifaces) {
		ModelData * md = dynamic_cast<ModelData *>(iface.m_modelData.get());
		if (md == nullptr)
			continue;
		const ModelData * up = nullptr;
		const ModelData * root = nullptr;
		// Follows the links back to the start of the chain. If A feeds B and B feeds C, then C
		// gets up = B and root = A, while B gets A for both.
		if (!md->connectedInterfaceName.empty()) {
			up = pipeDataOf(*ifaces, md->connectedInterfaceName);
			if (up == nullptr)
				throw KOR::Exception(PIPE_CONNECTION_NOT_VALID, FUNC_ID);
			root = up;
			// the set-up refused loops; the step limit only guards against a list changed since
			for (std::size_t steps = 0; !root->connectedInterfaceName.empty(); ++steps) {
				root = pipeDataOf(*ifaces, root->connectedInterfaceName);
				if (root == nullptr || steps > ifaces->size())
					throw KOR::Exception(PIPE_CONNECTION_NOT_VALID, FUNC_ID);
			}
		}
		updatePipe(iface, *md, up, root);
	}
}


void ModuleBCFluxHeatConduction::updatePipe(const VALLORN::Interface & iface, ModelData & md, const ModelData * up,
											const ModelData * root)
{
	const ModuleModelInterface & m = *moduleModel();
	md.noFlow = false;
	md.heatFlow = 0;
	double wT = 0, w = 0;
	// When the temperature is held, w stays 0 and the stored value is used again below.
	if (!md.surroundingHeld) {
		for (unsigned int sn : iface.m_elementIndices) {
			const SideData & s = (*m.m_sideTable)[sn];
			if (s.extrapolationElement < 0)
				continue;
			wT += s.pipeWeight * m.elementStates[static_cast<std::size_t>(s.extrapolationElement)][temperatureSlot];
			w += s.pipeWeight;
		}
	}
	// Weights of 0.25 at 290 K and 0.75 at 294 K give 293 K. Dividing by w keeps the mean right
	// when sides without an element were skipped.
	const double Ts = w > 0 ? wT / w : md.surroundingTemperature;
	md.surroundingTemperature = Ts;
	// Idle values, set before the early returns: a pipe that is not in operation hands its
	// surrounding temperature on to the pipe it feeds.
	md.inletTemperature = md.returnTemperature = Ts;

	const BC * bc = activeInterfaceBoundaryCond(iface, BC::C_HeatConduction);
	// a heat conduction condition of another kind in force (scheduled conditions) leaves the pipe idle
	if (bc == nullptr || bc->m_kind != BC::K_PipeCollectorModel) {
		md.noFlow = true;
		return;
	}
	const BC & flowCond = root != nullptr ? *root->boundaryCond : *bc;
	const double mdot = currentClimateValue(flowCond, CC::C_MassFlowRate);
	// Besides marking the pipe idle, this keeps C below away from zero, by which the exponent and
	// the temperature drop are divided. A negative flow rate also ends here.
	if (mdot < NO_FLOW_MASS_FLOW_RATE) {
		md.noFlow = true;
		return;
	}
	const double D = bc->m_para[BC::P_PipeCollectorDiameter].m_value;
	const double wall = bc->m_para[BC::P_PipeCollectorThickness].m_value;
	const double lambdaP = bc->m_para[BC::P_PipeCollectorThermalConductivity].m_value;
	const double L = bc->m_para[BC::P_PipeCollectorLength].m_value;
	const double ro = 0.5 * D;
	const double ri = ro - wall;
	const double di = D - 2 * wall;
	const int mode = pipeMode(*bc);

	double Tin = Ts;
	if (mode != 0) {
		Tin = up != nullptr ? up->returnTemperature : currentClimateValue(*bc, CC::C_Temperature);
		md.inletTemperature = Tin;
	}
	double alpha, c;
	if (mode != 2) {
		// The coefficient belongs to this pipe, but the heat capacity comes from the start of the
		// chain, as does the mass flow.
		alpha = currentClimateValue(*bc, CC::C_HeatTransferCoefficient);
		c = flowCond.m_para[BC::P_PipeCollectorFluidHeatCapacity].m_value;
	}
	else {
		auto it = m_pipes.find(bc);
		const KOR::HeatCarrierFluid & fluid = (it != m_pipes.end() && it->second.heatCarrier) ? *it->second.heatCarrier : *m_water;
		// The fluid properties are evaluated in degrees Celsius at the inlet temperature, so
		// 293.15 K becomes 20.
		const double theta = Tin - 273.15;
		const double rho = fluid.density(theta);
		c = fluid.heatCapacity(theta);
		// Mean velocity in the inner cross-section: 0.1 kg/s at ri = 0.008 m and 1000 kg/m3 gives
		// about 0.5 m/s.
		const double v = mdot / (PI * ri * ri * rho);
		const double Re = KOR::pipeReynoldsNumber(v, fluid.kinematicViscosity(theta), di);
		const double Nu = KOR::pipeNusseltNumber(Re, fluid.prandtlNumber(theta), L, di);
		alpha = KOR::pipeHeatTransferCoefficient(Nu, fluid.thermalConductivity(theta), di);
	}
	md.innerHeatTransferCoefficient = alpha;
	// Pipe wall and inner film act as resistances in series. With ro/ri = 1.25, lambdaP = 0.4,
	// alpha = 1000 and ri = 0.008 they are 0.558 and 0.125, so UA is about 9.2 W/mK.
	const double UA = 2 * PI / (KOR::f_log(ro / ri) / lambdaP + 1 / (alpha * ri));
	md.heatTransferPerLength = UA;
	const double C = mdot * c;
	// Share of the inlet's temperature difference to the surroundings that is left at the outlet.
	// UA = 9.2, L = 50 and C = 418 give about 0.33, so an inlet 10 K warmer returns 3.3 K warmer.
	const double E = std::exp(-UA * L / C);
	if (mode == 0) {
		const double Q = currentClimateValue(*bc, CC::C_Power);
		md.heatFlow = Q;
		// The heat balance of the other branch solved for the inlet temperature. A negative power
		// puts the inlet below the surroundings.
		md.inletTemperature = Ts + Q / (C * (1 - E));
		md.returnTemperature = md.inletTemperature - Q / C;
	}
	else {
		md.heatFlow = (1 - E) * C * (Tin - Ts);
		md.returnTemperature = Tin - md.heatFlow / C;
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
			// Returns before the heating/cooling limit, which therefore does not act on an imposed
			// flux.
			return currentClimateValue(bc, CC::C_HeatFlux);
		case BC::K_SurfaceValue :
			h = SURFACE_VALUE_COEFFICIENT;
			break;
		case BC::K_Exchange :
			h = bc.m_para[BC::P_ExchangeCoefficient].m_value;
			break;
		case BC::K_ExchangeVelocity :
			// With slope 4, exponent 1 and coefficient 5.8, a wind of 2 m/s gives h = 13.8 W/m2K.
			h = KOR::f_pow(currentClimateValue(bc, CC::C_WindVelocity), bc.m_para[BC::P_ExchangeExponent].m_value)
				* bc.m_para[BC::P_ExchangeSlope].m_value + bc.m_para[BC::P_ExchangeCoefficient].m_value;
			break;
		default :	// refused by prepareCalculations(); the pipe kind is handled by updateFlux()
			return 0;
	}
	double q = (currentClimateValue(bc, CC::C_Temperature) - T) * h;
	const KOR::IntegerParameter & hc = bc.m_intPara[BC::IP_HeatingCooling];
	// An unnamed parameter counts as not given. Values other than 1 and 2 also leave q unlimited.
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
	ValueRow values = m.sideFluxes[side];
	values[fluxSlot] = 0;
	values[gainSlot] = 0;
	values[lossSlot] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_HeatConduction);
	if (bc == nullptr || s.extrapolationElement < 0)
		return;
	const double T = m.elementStates[s.extrapolationElement][temperatureSlot];
	double q;
	if (bc->m_kind == BC::K_PipeCollectorModel) {
		const ModelData * md = dynamic_cast<const ModelData *>(s.assignedInterface->m_modelData.get());
		// An idle pipe exchanges nothing, not even between warmer and colder elements around it.
		if (md == nullptr || md->noFlow)
			q = 0;
		else {
			const double L = bc->m_para[BC::P_PipeCollectorLength].m_value;
			// The first term only moves heat between the sides: with weights of 0.5 at 290 K and
			// 294 K and a mean of 292 K, the two shares cancel and the heat flow remains. This
			// relies on the mean having been formed with the same weights and temperatures.
			q = (L * md->heatTransferPerLength * (md->surroundingTemperature - T) + md->heatFlow) * s.pipeWeight
				/ (L * s.area / m.m_settings.firstStepZ);
		}
	}
	else
		q = heatFluxIntoConstruction(*bc, T);
	// Only this value gets the coordinate sign; gain and loss below use the unsigned direction of
	// q and are both stored as non-negative amounts.
	values[fluxSlot] = directionSignedFlux(s, q);
	// gain and loss refer to the construction, whichever side of the boundary it lies on
	if (q > 0)
		values[gainSlot] = q;
	else
		values[lossSlot] = -q;
}

} // namespace VALLORN_MODEL
