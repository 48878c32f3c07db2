/*	Tests of the quantity registry, the slot lists and the value storage of the
	model: slot layout with the summation slots in front, the summation quantity
	names and units, the slot lookup with its errors, the storage sizes of a
	one-dimensional wall and the run-time summation of fluxes and sources.
*/
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_MODEL_AbstractModule.h>

#include "ModelModuleTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;
using VALLORN_MODEL::QuantityDescription;

namespace {

/*! Names of the slots first .. last-1 as a set (the order inside one group is not fixed). */
std::set<std::string> nameSet(const std::vector<QuantityDescription> & list, std::size_t first, std::size_t last) {
	std::set<std::string> names;
	for (std::size_t k = first; k < last && k < list.size(); ++k)
		names.insert(list[k].name);
	return names;
}

const char * const NOT_CALCULATED = "Quantity with ID name '%1' is not defined or not being calculated "
									"with the currently selected set of calculation modules.";

std::string notCalculated(const std::string & name) {
	return KOR::FormatText(NOT_CALCULATED).arg(name).str();
}

} // namespace


TEST(QuantityRegistry, HeatMoistureWallSlotsAndStorage) {
	ModuleSetupModel model("BEHeatMoisture");
	VallornTest::CapturingMessageHandler log;
	model.setupUpToStorage();
	const ModelImpl & m = *model;

	// flux slots: summation slots, then the heat group, then the moisture group
	ASSERT_EQ(m.fluxCount, 7u);
	ASSERT_EQ(m.fluxQuantities.size(), 7u);
	EXPECT_EQ(m.fluxQuantities[0].name, "TotalFluxHeat");
	EXPECT_EQ(m.fluxQuantities[1].name, "TotalFluxMoisture");
	EXPECT_EQ(m.fluxQuantities[0].balanceEquationId, 0x80000000u);
	EXPECT_EQ(m.fluxQuantities[1].balanceEquationId, 0x40000000u);
	EXPECT_EQ(nameSet(m.fluxQuantities, 2, 5), (std::set<std::string>{ "FluxEnthalpyLiquidConvection",
		"FluxEnthalpyVaporDiffusion", "FluxHeatConduction" }));
	EXPECT_EQ(nameSet(m.fluxQuantities, 5, 7), (std::set<std::string>{ "FluxLiquidConvection", "FluxVaporDiffusion" }));
	EXPECT_EQ(m.fluxesPerBalanceEquation, (std::vector<unsigned int>{ 3, 2 }));
	for (const QuantityDescription & d : m.fluxQuantities)
		EXPECT_EQ(d.type, KOR::Quantity::QT_FLUX);

	// without boundary conditions only the summation slots exist for boundary fluxes and sources
	EXPECT_EQ(slotNames(m.boundaryFluxQuantities), (std::vector<std::string>{ "TotalFluxHeat", "TotalFluxMoisture" }));
	EXPECT_EQ(m.boundaryFluxQuantities[0].type, KOR::Quantity::QT_BCFLUX);
	EXPECT_EQ(m.boundaryFluxesPerBalanceEquation, (std::vector<unsigned int>{ 0, 0 }));
	EXPECT_EQ(slotNames(m.sourceQuantities), (std::vector<std::string>{ "TotalSourceHeat", "TotalSourceMoisture" }));
	EXPECT_EQ(m.sourcesPerBalanceEquation, (std::vector<unsigned int>{ 0, 0 }));
	EXPECT_EQ(m.boundaryFluxCount, 2u);
	EXPECT_EQ(m.sourceCount, 2u);

	// states in registry order (by name), no summation slots
	ASSERT_EQ(m.stateCount, m.stateQuantities.size());
	ASSERT_GT(m.stateCount, 2u);
	for (std::size_t k = 1; k < m.stateQuantities.size(); ++k)
		EXPECT_LT(m.stateQuantities[k - 1].name, m.stateQuantities[k].name);
	EXPECT_EQ(nameSet(m.stateQuantities, 0, m.stateCount).count("Temperature"), 1u);
	EXPECT_EQ(nameSet(m.stateQuantities, 0, m.stateCount).count("RelativeHumidity"), 1u);

	// summation quantities are defined in the model's quantity manager
	const KOR::Quantity & heatFlux = m.quantityManager.quantity(KOR::Quantity::QT_BCFLUX, "TotalFluxHeat");
	EXPECT_EQ(heatFlux.m_unit.name(), "W/m2");
	EXPECT_EQ(heatFlux.m_description, "Summation flux for balance equation Heat");
	EXPECT_EQ(m.quantityManager.quantity(KOR::Quantity::QT_FLUX, "TotalFluxMoisture").m_unit.name(), "kg/m2s");
	EXPECT_EQ(m.quantityManager.quantity(KOR::Quantity::QT_SOURCE, "TotalSourceHeat").m_unit.name(), "W/m3");
	EXPECT_EQ(m.quantityManager.quantity(KOR::Quantity::QT_SOURCE, "TotalSourceMoisture").m_description,
			  "Summation source for balance equation Moisture");

	// listing
	EXPECT_EQ(log.countText("Initializing quantities\n"), 1u);
	EXPECT_EQ(log.countText(std::to_string(m.stateCount) + " States\n"), 1u);
	EXPECT_EQ(log.countText("7 Internal Fluxes\n"), 1u);
	EXPECT_EQ(log.countText("2 Boundary Condition Fluxes\n"), 1u);
	EXPECT_EQ(log.countText("2 Sources\n"), 1u);
	EXPECT_EQ(log.countText("  [0] TotalFluxHeat 'Summation flux for balance equation Heat'\n"), 2u);
	for (const auto & e : log.ofType(KOR::MSG_WARNING))	// the test materials have warnings of their own
		EXPECT_NE(e.id, "[ModelImpl::setupQuantities]") << e.text;

	// storage of the wall: 3 elements, 2 internal and 2 boundary sides
	ASSERT_EQ(m.m_elementCount, 3u);
	ASSERT_EQ(m.sides.size(), 4u);
	EXPECT_EQ(m.systemSize, 6u);
	EXPECT_EQ(m.m_y0.size(), 6u);
	EXPECT_EQ(m.m_y.size(), 6u);
	EXPECT_EQ(m.m_yLast.size(), 6u);
	ASSERT_EQ(m.elementStates.size(), 3u);
	ASSERT_EQ(m.elementSources.size(), 3u);
	ASSERT_EQ(m.elementSourceSums.size(), 3u);
	for (unsigned int e = 0; e < 3; ++e) {
		EXPECT_EQ(m.elementStates[e].size(), m.stateCount);
		EXPECT_EQ(m.elementSources[e].size(), 2u);
		EXPECT_EQ(m.elementSourceSums[e], (std::vector<double>{ 0, 0 }));
	}
	ASSERT_EQ(m.sideFluxes.size(), 4u);
	unsigned int boundarySides = 0;
	for (std::size_t s = 0; s < m.sides.size(); ++s) {
		const bool boundary = m.sides[s].assignedInterface != nullptr;
		boundarySides += boundary ? 1 : 0;
		EXPECT_EQ(m.sideFluxes[s].size(), boundary ? 2u : 7u) << "side " << s;
	}
	EXPECT_EQ(boundarySides, 2u);
	// the side rows follow one another in the order of the flux loop, without gaps or overlaps
	for (std::size_t k = 0; k + 1 < m.sideEvaluationOrder.size(); ++k) {
		const unsigned int s = m.sideEvaluationOrder[k];
		EXPECT_EQ(m.sideFluxes[s].data() + m.sideFluxes[s].size(), m.sideFluxes[m.sideEvaluationOrder[k + 1]].data())
			<< "side " << s;
	}
	// the element rows as well: the states of one element end where those of the next begin
	for (unsigned int e = 0; e + 1 < 3; ++e)
		EXPECT_EQ(m.elementStates[e].data() + m.stateCount, m.elementStates[e + 1].data());
	// each element's balance sides: its kept sides in direction order, areas negative on the upper ones
	ASSERT_EQ(m.balanceSideBegin.size(), 4u);
	for (unsigned int e = 0; e < 3; ++e) {
		std::vector<std::pair<unsigned int, double> > expected;
		for (int d = 0; d < 6; ++d) {
			const VALLORN_MODEL::SideData * sd = m.elements[e].sides[d];
			if (sd != nullptr)
				expected.emplace_back(static_cast<unsigned int>(sd->n), d % 2 == 0 ? sd->area : -sd->area);
		}
		std::vector<std::pair<unsigned int, double> > listed;
		for (unsigned int k = m.balanceSideBegin[e]; k < m.balanceSideBegin[e + 1]; ++k)
			listed.emplace_back(m.balanceSides[k].side, m.balanceSides[k].signedArea);
		EXPECT_EQ(listed, expected) << "element " << e;
		EXPECT_EQ(listed.size(), 2u) << "element " << e;	// a 1D wall: one side left, one right
	}
	// and the volumes the derivative loop divides by
	ASSERT_EQ(m.balanceVolumes.size(), 3u);
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_EQ(m.balanceVolumes[e], m.elements[e].V) << "element " << e;
	EXPECT_EQ(m.outputValueBuffer.size(), 4u);
	EXPECT_EQ(log.countText("Initializing data storage vectors (memory allocation)\n"), 1u);
}


TEST(QuantityRegistry, SlotLookup) {
	ModuleSetupModel model("BEHeat");
	model.setupModules();

	// before the lists exist every lookup fails
	VallornTest::expectKORException([&]() {
		model->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature")); },
		notCalculated("Temperature"), "[ModelImpl::resolveQuantityIndex]");

	model->setupQuantities();
	const ModelImpl & m = *model;
	EXPECT_EQ(slotNames(m.fluxQuantities), (std::vector<std::string>{ "TotalFluxHeat", "FluxHeatConduction" }));

	// the slot is the position in the list of the type; modules reach it through the current model
	unsigned int t = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
	ASSERT_LT(t, m.stateQuantities.size());
	EXPECT_EQ(m.stateQuantities[t].name, "Temperature");
	EXPECT_EQ(VALLORN_MODEL::AbstractModule::quantityIndex(KOR::Quantity::QT_FLUX, "FluxHeatConduction"), 1u);
	EXPECT_EQ(VALLORN_MODEL::AbstractModule::quantityIndex(KOR::Quantity::QT_BCFLUX, "TotalFluxHeat"), 0u);
	EXPECT_EQ(VALLORN_MODEL::AbstractModule::quantityIndex(KOR::Quantity::QT_SOURCE, "TotalSourceHeat"), 0u);

	// a state is no flux, names are case-sensitive, unknown types are refused
	VallornTest::expectKORException([&]() {
		m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_FLUX, "Temperature")); },
		notCalculated("Temperature"), "[ModelImpl::resolveQuantityIndex]");
	VallornTest::expectKORException([&]() {
		m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "temperature")); },
		notCalculated("temperature"), "[ModelImpl::resolveQuantityIndex]");
	VallornTest::expectKORException([&]() {
		m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_INTERFACE, "Temperature")); },
		"Unknown quantity Temperature of type '4' found. Not implemented yet!", "[ModelImpl::resolveQuantityIndex]");
}


TEST(QuantityRegistry, DuplicateDeclarationKeepsFirstRecord) {
	// the plain and the anisotropic vapour diffusion module both declare FLUX FluxVaporDiffusion;
	// the plain one comes first in the evaluation order
	ModuleSetupModel model("BEMoistureAnisotropic");
	model->project.init.fluxModules["FluxVaporDiffusion"] = "";
	VallornTest::CapturingMessageHandler log;
	model.setupModules();
	model->setupQuantities();
	EXPECT_EQ(log.texts(KOR::MSG_WARNING), std::vector<std::string>{
		"Quantity FluxVaporDiffusion already provided by previously initialized module.\n" });
	EXPECT_EQ(slotNames(model->fluxQuantities), (std::vector<std::string>{ "TotalFluxMoisture",
		"FluxLiquidConvection", "FluxVaporDiffusion" }) );
	// both modules use the one slot
	EXPECT_EQ(model->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_FLUX, "FluxVaporDiffusion")), 2u);
	EXPECT_EQ(model->fluxesPerBalanceEquation, std::vector<unsigned int>{ 2 });
}


TEST(QuantityRegistry, FluxOfUnselectedBalanceIsOnlyForOutputs) {
	// a vapour diffusion module in a heat-only model: its flux is registered, summed into nothing,
	// and the module fails to find the moisture states it needs
	ModuleSetupModel model("BEHeat");
	model->project.init.fluxModules["FluxVaporDiffusion"] = "";
	VallornTest::CapturingMessageHandler log;
	model.setupModules();
	KOR::Exception ex = VallornTest::expectKORException([&]() { model->setupQuantities(); },
		"Error resolving quantities used by a flux module.", "[ModelImpl::setupQuantities]");
	EXPECT_EQ(log.texts(KOR::MSG_WARNING), std::vector<std::string>{
		"Quantity FluxVaporDiffusion requires a balance equation that was not selected for computation. "
		"Corresponding flux module 'Vapor Diffusion Flux (KOR)' will only be used for outputs." });
	EXPECT_EQ(slotNames(model->fluxQuantities), (std::vector<std::string>{ "TotalFluxHeat",
		"FluxHeatConduction", "FluxVaporDiffusion" }));
	EXPECT_EQ(model->fluxesPerBalanceEquation, std::vector<unsigned int>{ 1 });
	EXPECT_EQ(log.countText("Flux in slot 2 is not summed up into any balance equation.\n"), 1u);
}


TEST(QuantityRegistry, UndefinedQuantityFails) {
	ModuleSetupModel model("BEHeat");
	model->quantityManager.clear();
	model.setupModules();
	try {
		model->setupQuantities();
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		// the first record of the registry (by name) is the one reported
		ASSERT_FALSE(model->quantityRegistry.empty());
		const QuantityDescription & first = *model->quantityRegistry.begin();
		EXPECT_EQ(std::string(ex.what()), "Quantity '" + std::string(KOR::Quantity::type2string(first.type)) + "::" +
				  first.name + "' is not defined.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[ModelImpl::setupQuantities]");
	}
}


TEST(QuantityRegistry, SummationQuantityNames) {
	struct Case { unsigned int id; std::string flux; std::string source; std::string fluxUnit; std::string sourceUnit; };
	const Case cases[] = {
		{ 0x80000000u, "TotalFluxHeat",				"TotalSourceHeat",				"W/m2",		"W/m3" },
		{ 0x40000000u, "TotalFluxMoisture",			"TotalSourceMoisture",			"kg/m2s",	"kg/m3s" },
		{ 0x20000000u, "TotalFluxPollutant",		"TotalSourcePollutant",			"kg/m2s",	"kg/m3s" },
		{ 0x20000001u, "TotalFluxPollutantSolid",	"TotalSourcePollutantEmission",	"kg/m2s",	"kg/m3s" },
		{ 0x10000000u, "TotalFluxAir",				"TotalSourceAir",				"kg/m2s",	"kg/m3s" },
		{ 0x08000000u, "TotalFluxSalt",				"TotalSourceSalt",				"kg/m2s",	"kg/m3s" },
		{ 0x08000001u, "TotalFluxSalt1",			"TotalSourceSalt1",				"kg/m2s",	"kg/m3s" },
		{ 0x08000002u, "TotalFluxSalt2",			"TotalSourceSalt2",				"kg/m2s",	"kg/m3s" },
		{ 0x01000005u, "TotalFlux16777221",			"TotalSource16777221",			"kg/m2s",	"kg/m3s" },
		{ 0xC0000000u, "TotalFlux-1073741824",		"TotalSource-1073741824",		"kg/m2s",	"kg/m3s" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.flux);
		const KOR::Quantity f = VALLORN_MODEL::summationFluxDescription(c.id, KOR::Quantity::QT_BCFLUX);
		EXPECT_EQ(f.m_type, KOR::Quantity::QT_BCFLUX);
		EXPECT_EQ(f.m_name, c.flux);
		EXPECT_EQ(f.m_unit.name(), c.fluxUnit);
		EXPECT_EQ(f.m_description, "Summation flux for balance equation " + c.flux.substr(9));
		const KOR::Quantity s = VALLORN_MODEL::summationSourceDescription(c.id, KOR::Quantity::QT_SOURCE);
		EXPECT_EQ(s.m_type, KOR::Quantity::QT_SOURCE);
		EXPECT_EQ(s.m_name, c.source);
		EXPECT_EQ(s.m_unit.name(), c.sourceUnit);
		EXPECT_EQ(s.m_description, "Summation source for balance equation " + c.source.substr(11));
	}
}


TEST(QuantitySummation, GroupsAreSummedIntoSummationSlots) {
	// two balance equations: source groups of 2 and 1 slots, then one unsummed slot
	ModelImpl m;
	m.balanceEquationCount = 2;
	m.sourcesPerBalanceEquation = { 2, 1 };
	m.elementSources = { { 0, 0, 1.5, 2.5, 4.25, 7 } };
	m.elementSourceSums = { { 0, 0 } };
	m.sumElementSources(0);
	EXPECT_EQ(m.elementSourceSums[0], (std::vector<double>{ 4.0, 4.25 }));
	// the summation source slots (TotalSource... outputs) carry the same sums
	EXPECT_EQ(m.elementSources[0], (std::vector<double>{ 4.0, 4.25, 1.5, 2.5, 4.25, 7 }));

	// sides: an internal side with groups 1 and 2, a boundary side with groups 0 and 1
	m.sides.resize(2);
	VALLORN::Interface iface;
	m.sides[1].assignedInterface = &iface;
	m.fluxesPerBalanceEquation = { 1, 2 };
	m.boundaryFluxesPerBalanceEquation = { 0, 1 };
	m.sideFluxes = { { 9, 9, -3, 1, 2.5 }, { 9, 9, 6, 8 } };
	m.sumSideFluxes(0);
	m.sumSideFluxes(1);
	EXPECT_EQ(m.sideFluxes[0], (std::vector<double>{ -3, 3.5, -3, 1, 2.5 }));
	EXPECT_EQ(m.sideFluxes[1], (std::vector<double>{ 0, 6, 6, 8 }));
}


TEST(AuxiliaryModelData, VaporDiffusionConditionsGetTheirFoil) {
	ModelImpl m;
	VALLORN::ContactCond exchange;
	exchange.m_name = "Exchange";
	exchange.m_type = VALLORN::ContactCond::C_AirMaterialBoundary;
	VALLORN::ContactCond foil;
	foil.m_name = "Foil";
	foil.m_type = VALLORN::ContactCond::C_FoilAdaptive;
	VALLORN::ContactCond sameName = foil;	// only the first of a name counts
	m.project.conditions.contactConditions = { exchange, foil, sameName };

	const char * const names[] = { "Foil", "Exchange", "Missing", "" };
	for (const char * n : names) {
		VALLORN::BoundaryCond bc;
		bc.m_type = VALLORN::BoundaryCond::C_VaporDiffusion;
		bc.m_contactConditionName = n;
		m.project.conditions.boundaryConditions.push_back(bc);
	}
	VALLORN::BoundaryCond heat;
	heat.m_type = VALLORN::BoundaryCond::C_HeatConduction;
	heat.m_contactConditionName = "Foil";
	m.project.conditions.boundaryConditions.push_back(heat);

	VallornTest::CapturingMessageHandler log;
	m.setupAuxiliaryModelData();
	const std::vector<VALLORN::BoundaryCond> & bcs = m.project.conditions.boundaryConditions;
	EXPECT_EQ(bcs[0].m_contactCond, &m.project.conditions.contactConditions[1]);
	EXPECT_EQ(bcs[1].m_contactCond, nullptr);	// not a foil
	EXPECT_EQ(bcs[2].m_contactCond, nullptr);	// no such contact condition
	EXPECT_EQ(bcs[3].m_contactCond, nullptr);
	EXPECT_EQ(bcs[4].m_contactCond, nullptr);	// only vapour diffusion conditions have foils
	EXPECT_EQ(log.countText("Creating auxiliary model data\n"), 1u);
}
