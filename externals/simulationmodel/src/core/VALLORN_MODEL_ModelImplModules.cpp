/*	Simulation model: balance-equation module and selection of the flux and
	source modules.

	setupEquations() creates the balance-equation module named by the project and
	derives the balance-equation members from it. setupModules() collects the
	identifiers of the standard internal flux modules, of the boundary-flux
	modules each boundary condition needs and of the source modules each field
	condition needs, applies the project's module overrides, creates and checks
	the modules and puts them into their evaluation order.

	The modules reach the model through ModuleModelInterface::current();
	makeCurrent() points that view at this model's tables and settings.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_KeywordList.h>

#include <KORMK_StructuredGridPattern.h>

#include "VALLORN_MODEL_ModuleRegistry.h"

namespace VALLORN_MODEL {

// Messages of setupEquations()
static const char * const MSG_INSTANTIATING_BE		= "Instantiating Balance Equation Module:\n";
static const char * const MSG_BE_MODULE				= "'%1' [%2]\n";
static const char * const MSG_BE_INIT_ERROR			= "Error initializing BE module.";
static const char * const MSG_BE_COUNT				= "%1 balance equation(s)\n";

// Messages of setupModules()
static const char * const MSG_MODULE_SETUP			= "Module Setup\n";
static const char * const MSG_STANDARD_FLUX			= "Selecting standard flux modules:\n";
static const char * const MSG_NO_BOUNDARY			= "No boundary conditions parameterized.\n";
static const char * const MSG_STANDARD_BCFLUX		= "Selecting standard boundary flux modules:\n";
static const char * const MSG_USER_FLUX				= "Selecting user-defined flux modules:\n";
static const char * const MSG_IDENTIFIER_LINE		= "  %1\n";
static const char * const MSG_REPLACES				= "  %1 [replaces %2]\n";
static const char * const MSG_MODULE_NOT_USED		= "Module '%1' is not used in this simulation model.\n";
static const char * const MSG_INSTANTIATING_FLUX	= "Instantiating flux modules\n";
static const char * const MSG_MODULE_INIT_ERROR		= "Error initializing module.";
static const char * const MSG_MODULE_LINE			= "  %2 %1 \n";
static const char * const MSG_STANDARD_SOURCE		= "Selecting standard source modules:\n";
static const char * const MSG_USER_SOURCE			= "Selecting user-defined source modules:\n";
static const char * const MSG_INSTANTIATING_SOURCE	= "Instantiating source modules\n";


// Width of the bracketed identifier column of the module listing.
static const int MODULE_IDENTIFIER_WIDTH			= 30;


void ModelImpl::makeCurrent() {
	currentModel = this;
	ModuleModelInterface::setCurrent(this);

	m_elementTable = &elements;
	m_sideTable = &sides;
	m_materialTable = &materials;
	m_solarRadiationModel = &solarRadiationModel;
	m_fieldConditionTable = &project.conditions.fieldConditions;
	m_interfaceTable = &project.conditions.interfaces;
	m_outputDefinitionTable = &project.outputs.files;
	m_balanceEquationBits = balanceEquationFlags;
	m_contactConditionFlags = contactConditionFlags;
	m_salts = salts.initialized() ? &salts : nullptr;

	// project settings the modules read, in base units
	const VALLORN::Init & init = project.init;
	ModuleSettings & s = m_settings;
	s.useKirchhoffPotential		= init.flags[VALLORN::Init::F_UseKirchhoffPotential].isEnabled();
	s.useBuoyancyLiquid			= init.flags[VALLORN::Init::F_UseBouyancyLiquid].isEnabled();
	s.useBuoyancyGas			= init.flags[VALLORN::Init::F_UseBouyancyGas].isEnabled();
	s.preventOverfilling		= init.flags[VALLORN::Init::F_PreventOverfilling].isEnabled();
	s.useIce					= init.flags[VALLORN::Init::F_UseIce].isEnabled();
	s.useUpperTemperatureLimit	= init.flags[VALLORN::Init::F_UseUpperTemperatureLimit].isEnabled();
	s.lambdaSelection			= init.lambdaSelection;

	const ModuleSettings defaults;
	const KOR::Parameter & tRef = init.para[VALLORN::Init::P_IsothermalTRef];
	s.isothermalTRefGiven = !tRef.m_name.empty();
	s.isothermalTRef = s.isothermalTRefGiven ? tRef.m_value : defaults.isothermalTRef;

	const KOR::Parameter * const outPara = project.outputs.para;
	const KOR::Parameter & expT = outPara[VALLORN::Outputs::P_ThermalExpansionTRef];
	s.thermalExpansionTRefGiven = !expT.m_name.empty();
	s.thermalExpansionTRef = s.thermalExpansionTRefGiven ? expT.m_value : defaults.thermalExpansionTRef;
	const KOR::Parameter & maxRH = outPara[VALLORN::Outputs::P_MaximumHygricRH];
	s.maximumHygricRHGiven = !maxRH.m_name.empty();
	s.maximumHygricRH = s.maximumHygricRHGiven ? maxRH.m_value : defaults.maximumHygricRH;
	const KOR::Parameter & rhRef = outPara[VALLORN::Outputs::P_HygricExpansionRHRef];
	s.hygricExpansionRHRefGiven = !rhRef.m_name.empty();
	s.hygricExpansionRHRef = s.hygricExpansionRHRefGiven ? rhRef.m_value : defaults.hygricExpansionRHRef;

	const KOR::Parameter * const solverPara = init.solverSettings.m_para;
	s.absTolAir = solverPara[VALLORN::SolverSettings::P_AbsTolAir].m_value;
	s.relTol = solverPara[VALLORN::SolverSettings::P_RelTol].m_value;

	const VALLORN::Disc & disc = project.discretization;
	s.geometryType = static_cast<int>(disc.geometryType());
	s.firstStepZ = disc.m_zSteps.m_values.empty() ? defaults.firstStepZ : disc.m_zSteps.m_values.front();
}


void ModelImpl::setupEquations() {
	const char * const FUNC_ID = "[ModelImpl::setupEquations]";

	makeCurrent();
	balanceEquationModule.reset(ModuleRegistry::createModuleBE(project.init.balanceEquationModule));

	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_INSTANTIATING_BE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	KOR::message(KOR::FormatText(MSG_BE_MODULE).arg(balanceEquationModule->description())
				 .arg(balanceEquationModule->identifier()), KOR::MSG_PROGRESS, FUNC_ID, 1);
	try {
		balanceEquationModule->checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_BE_INIT_ERROR, FUNC_ID);
	}

	KOR::IndentationGuard indent2;
	const int n = balanceEquationModule->numberOfBalanceEquations();
	balanceEquationCount = n > 0 ? static_cast<unsigned int>(n) : 0;
	KOR::message(KOR::FormatText(MSG_BE_COUNT).arg(balanceEquationCount), KOR::MSG_PROGRESS, FUNC_ID, 2);

	balanceEquationIds.assign(balanceEquationCount, 0);
	if (balanceEquationCount > 0)
		balanceEquationModule->balanceEquationIds(balanceEquationIds.data());

	balanceEquationFlags = 0;
	for (unsigned int id : balanceEquationIds)
		balanceEquationFlags |= id;
	if (ModuleRegistry::includesAirBalance(project.init.balanceEquationModule))
		balanceEquationFlags |= BE_AIR;

	balanceEquationIndex.clear();
	for (unsigned int i = 0; i < balanceEquationCount; ++i)
		balanceEquationIndex[balanceEquationIds[i]] = i;

	m_balanceEquationBits = balanceEquationFlags;
}


/*! Applies the overrides (module identifier -> identifier it replaces) to the identifier set. */
static void applyModuleOverrides(const std::map<std::string, std::string> & overrides, std::set<std::string> & ids,
								 const char * funcId)
{
	for (const auto & entry : overrides) {
		KOR::message(KOR::FormatText(MSG_REPLACES).arg(entry.first).arg(entry.second), KOR::MSG_PROGRESS, funcId, 1);
		ids.insert(entry.first);
		if (entry.second.empty())
			continue;
		auto it = ids.find(entry.second);
		if (it != ids.end())
			ids.erase(it);
		else
			KOR::message(KOR::FormatText(MSG_MODULE_NOT_USED).arg(entry.second), KOR::MSG_WARNING, funcId, 1);
	}
}


/*! Evaluation order: by priority ascending, equal priorities by identifier (byte-wise). */
template <typename T>
static void sortByEvaluationOrder(std::vector<std::unique_ptr<T> > & modules) {
	std::stable_sort(modules.begin(), modules.end(),
		[](const std::unique_ptr<T> & a, const std::unique_ptr<T> & b) {
			if (a->evaluationPriority() != b->evaluationPriority())
				return a->evaluationPriority() < b->evaluationPriority();
			return std::strcmp(a->identifier(), b->identifier()) < 0;
		});
}


/*! Lists the modules, one line each: "[identifier]" padded to 30 characters, then the description. */
template <typename T>
static void listModules(const std::vector<std::unique_ptr<T> > & modules, const char * funcId) {
	for (const auto & m : modules) {
		const std::string bracketed = std::string("[") + m->identifier() + "]";
		KOR::message(KOR::FormatText(MSG_MODULE_LINE).arg(m->description())
					 .arg(bracketed, MODULE_IDENTIFIER_WIDTH, true), KOR::MSG_PROGRESS, funcId, 1);
	}
}


void ModelImpl::setupModules() {
	const char * const FUNC_ID = "[ModelImpl::setupModules]";

	makeCurrent();
	const std::string & beId = project.init.balanceEquationModule;
	const bool anisotropic = ModuleRegistry::isAnisotropicModule(beId);
	const unsigned int flags = balanceEquationFlags;

	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_MODULE_SETUP, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	// standard internal flux modules
	std::set<std::string> fluxIds;
	ModuleRegistry::standardFluxModuleIdentifiers(flags, anisotropic, fluxIds);
	KOR::message(MSG_STANDARD_FLUX, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const std::string & id : fluxIds)
		KOR::message(KOR::FormatText(MSG_IDENTIFIER_LINE).arg(id), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// boundary flux modules of the boundary conditions
	std::set<std::string> bcFluxIds;
	for (const VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions)
		ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, flags, anisotropic, bcFluxIds);
	if (bcFluxIds.empty())
		KOR::message(MSG_NO_BOUNDARY, KOR::MSG_PROGRESS, FUNC_ID, 1);
	else {
		KOR::message(MSG_STANDARD_BCFLUX, KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (const std::string & id : bcFluxIds) {
			KOR::message(KOR::FormatText(MSG_IDENTIFIER_LINE).arg(id), KOR::MSG_PROGRESS, FUNC_ID, 1);
			fluxIds.insert(id);
		}
	}

	// user-defined flux modules
	if (!project.init.fluxModules.empty()) {
		KOR::message(MSG_USER_FLUX, KOR::MSG_PROGRESS, FUNC_ID, 1);
		applyModuleOverrides(project.init.fluxModules, fluxIds, FUNC_ID);
	}

	KOR::message(MSG_INSTANTIATING_FLUX, KOR::MSG_PROGRESS, FUNC_ID, 1);
	fluxModules.clear();
	for (const std::string & id : fluxIds) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		try {
			m->checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_MODULE_INIT_ERROR, FUNC_ID);
		}
		fluxModules.push_back(std::move(m));
	}
	sortByEvaluationOrder(fluxModules);
	listModules(fluxModules, FUNC_ID);

	// source modules, only with field conditions or a salt balance (whose crystallisation
	// stands in the source list)
	sourceModules.clear();
	if (project.conditions.fieldConditions.empty() && (flags & BE_SALT) == 0)
		return;

	std::set<std::string> sourceIds;
	KOR::message(MSG_STANDARD_SOURCE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const VALLORN::FieldCond & fc : project.conditions.fieldConditions) {
		const char * keyword = (fc.m_type >= 0 && fc.m_type < VALLORN::FieldCond::NUM_C)
			? VALLORN::KeywordList::Keyword("FieldCond::condition_t", fc.m_type) : "";
		KOR::message(KOR::FormatText(MSG_IDENTIFIER_LINE).arg(keyword), KOR::MSG_PROGRESS, FUNC_ID, 1);
		ModuleRegistry::retrieveSourceModuleIdentifier(fc, flags, sourceIds);
	}
	if (flags & BE_SALT)
		sourceIds.insert("SourceSaltCrystallization");
	if (!project.init.sourceModules.empty()) {
		KOR::message(MSG_USER_SOURCE, KOR::MSG_PROGRESS, FUNC_ID, 1);
		applyModuleOverrides(project.init.sourceModules, sourceIds, FUNC_ID);
	}

	KOR::message(MSG_INSTANTIATING_SOURCE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const std::string & id : sourceIds) {
		std::unique_ptr<AbstractModuleSource> m(ModuleRegistry::createModuleSource(id));
		try {
			m->checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_MODULE_INIT_ERROR, FUNC_ID);
		}
		sourceModules.push_back(std::move(m));
	}
	sortByEvaluationOrder(sourceModules);
	listModules(sourceModules, FUNC_ID);
}


/*! Grid records (i, j, k, element number) of the element table, in table order. */
static std::vector<KORMK::StructuredGridPattern::ElementRecord> gridRecords(const std::vector<ElementData> & elements) {
	std::vector<KORMK::StructuredGridPattern::ElementRecord> records;
	records.reserve(elements.size());
	for (const ElementData & e : elements)
		records.push_back({ static_cast<unsigned int>(e.i), static_cast<unsigned int>(e.j),
							static_cast<unsigned int>(e.k), static_cast<unsigned int>(e.n) });
	return records;
}


void ModelImpl::setupADIOrderings() {
	KORMK::StructuredGridPattern pattern;
	pattern.setup(gridRecords(elements), 2);
	pattern.directionOrderings(adiOrderX, adiOrderY);
}


const unsigned int * ModelImpl::elementOrderX() {
	if (adiOrderX.empty())
		setupADIOrderings();
	return adiOrderX.data();
}


const unsigned int * ModelImpl::elementOrderY() {
	if (adiOrderY.empty())
		setupADIOrderings();
	return adiOrderY.data();
}


/*! Adds the element numbers of a water column record (those that are not -1) to a coupling set. */
static void addWaterColumnElements(const VALLORN::FieldCond::WaterColumn & wc, std::set<unsigned int> & coupled) {
	const int numbers[] = { wc.lowerPoint.elementBelow, wc.lowerPoint.elementAbove,
							wc.upperPoint.elementBelow, wc.upperPoint.elementAbove };
	for (int n : numbers) {
		if (n != -1)
			coupled.insert(static_cast<unsigned int>(n));
	}
}


/*! Element numbers of the cells whose temperature a pipe interface reads: the extrapolation
	elements of its sides.
*/
static std::set<unsigned int> pipeElements(const VALLORN::Interface & iface, const std::vector<SideData> & sides) {
	std::set<unsigned int> result;
	for (unsigned int sn : iface.m_elementIndices) {
		if (sn < sides.size() && sides[sn].extrapolationElement >= 0)
			result.insert(static_cast<unsigned int>(sides[sn].extrapolationElement));
	}
	return result;
}


/*! The name of the interface whose pipe feeds the interface's pipe (empty: none), and whether the
	interface has a pipe condition at all (in force or scheduled).
*/
static bool pipeFeed(const VALLORN::Interface & iface, std::string & feedingInterface) {
	feedingInterface.clear();
	bool pipe = false;
	for (const VALLORN::BoundaryCond * bc : iface.m_boundaryConditions[VALLORN::BoundaryCond::C_HeatConduction]) {
		if (bc == nullptr || bc->m_kind != VALLORN::BoundaryCond::K_PipeCollectorModel)
			continue;
		if (!pipe)
			feedingInterface = bc->m_otherInterfaceReference;
		pipe = true;
	}
	return pipe;
}


void ModelImpl::collectCouplingsBeyondStencil(std::vector<std::set<unsigned int> > & coupled, bool withPipes) const {
	const unsigned int elementNumberCount = static_cast<unsigned int>(coupled.size());
	auto couple = [&coupled, elementNumberCount](unsigned int e, const std::set<unsigned int> & with) {
		if (e >= elementNumberCount)
			return;
		for (unsigned int c : with)
			if (c != e && c < elementNumberCount)
				coupled[e].insert(c);
	};

	// the elements whose values the water columns of an element (and of its y neighbours) interpolate
	std::map<VALLORN::FieldCond::ElementIndex, unsigned int> byGridIndex;
	for (const ElementData & e : elements) {
		VALLORN::FieldCond::ElementIndex idx;
		idx.i = static_cast<unsigned int>(e.i);
		idx.j = static_cast<unsigned int>(e.j);
		idx.k = static_cast<unsigned int>(e.k);
		byGridIndex[idx] = static_cast<unsigned int>(e.n);
	}
	for (const VALLORN::FieldCond & fc : project.conditions.fieldConditions) {
		if (fc.m_type != VALLORN::FieldCond::C_WaterConvection)
			continue;
		for (const auto & entry : fc.waterColumns) {
			auto it = byGridIndex.find(entry.first);
			if (it == byGridIndex.end() || it->second >= elementNumberCount)
				continue;
			const unsigned int e = it->second;
			addWaterColumnElements(entry.second, coupled[e]);
			for (int pos : { 2, 3 }) {	// y- and y+ neighbours
				const ElementData * nb = elements[e].neighbors[pos];
				if (nb == nullptr)
					continue;
				VALLORN::FieldCond::ElementIndex nbIdx;
				nbIdx.i = static_cast<unsigned int>(nb->i);
				nbIdx.j = static_cast<unsigned int>(nb->j);
				nbIdx.k = static_cast<unsigned int>(nb->k);
				auto nbIt = fc.waterColumns.find(nbIdx);
				if (nbIt != fc.waterColumns.end())
					addWaterColumnElements(nbIt->second, coupled[e]);
			}
		}
	}

	const bool heat = (balanceEquationFlags & BE_HEAT) != 0;
	const bool moisture = (balanceEquationFlags & BE_MOISTURE) != 0;

	// field conditions whose source in every element depends on the temperatures of all its
	// elements: the heat exchanger (their mean) and the convective moisture source (their minimum)
	for (const VALLORN::FieldCond & fc : project.conditions.fieldConditions) {
		const bool allElements = (fc.m_type == VALLORN::FieldCond::C_HeatExchanger && heat)
							  || (fc.m_type == VALLORN::FieldCond::C_ConvectiveSource && moisture);
		if (!allElements)
			continue;
		const std::set<unsigned int> members(fc.elementIndexes.begin(), fc.elementIndexes.end());
		for (unsigned int e : members)
			couple(e, members);
	}

	if (!heat)
		return;

	// long-wave radiation across a cavity: the facing element
	for (const ElementData & e : elements) {
		for (const ElementData * partner : e.radiationExchangePartner)
			if (partner != nullptr && partner->n >= 0)
				couple(static_cast<unsigned int>(e.n), { static_cast<unsigned int>(partner->n) });
	}

	if (!withPipes)
		return;

	// pipes: a pipe's heat flow follows from the mean temperature of all elements around it and from
	// the return temperature of the pipe that feeds it, so of every pipe up the chain
	const std::vector<VALLORN::Interface> & ifaces = project.conditions.interfaces;
	std::map<std::string, std::size_t> byName;
	for (std::size_t i = 0; i < ifaces.size(); ++i)
		byName.insert(std::make_pair(ifaces[i].m_name, i));
	for (const VALLORN::Interface & iface : ifaces) {
		std::string feed;
		if (!pipeFeed(iface, feed))
			continue;
		const std::set<unsigned int> own = pipeElements(iface, sides);
		std::set<unsigned int> upstream = own;
		std::set<std::string> passed;
		passed.insert(iface.m_name);
		// the set-up refused loops and invalid names; the passed set only guards against them
		while (!feed.empty() && passed.insert(feed).second) {
			auto it = byName.find(feed);
			if (it == byName.end())
				break;
			const VALLORN::Interface & up = ifaces[it->second];
			std::string next;
			if (!pipeFeed(up, next))
				break;
			const std::set<unsigned int> upElements = pipeElements(up, sides);
			upstream.insert(upElements.begin(), upElements.end());
			feed = next;
		}
		for (unsigned int e : own)
			couple(e, upstream);
	}
}


void ModelImpl::setupSparsityPattern() {
	const unsigned int n = balanceEquationCount;
	const unsigned int elementNumberCount = static_cast<unsigned int>(elements.size());
	const unsigned int rows = systemSize;

	KORMK::StructuredGridPattern pattern;
	pattern.setup(gridRecords(elements), gridDimension() == 2 ? 3 : 2);
	unsigned int width = 0;
	pattern.generateSparsityPattern(eidIndices, width, n);

	// couplings beyond the stencil
	std::vector<std::set<unsigned int> > coupled(elementNumberCount);
	collectCouplingsBeyondStencil(coupled);

	// distinct EID columns of one row (the pattern pads rows with repeated columns)
	auto eidColumns = [this, width](unsigned int r, std::set<unsigned int> & cols) {
		for (unsigned int c = 0; c < width; ++c)
			cols.insert(eidIndices[static_cast<std::size_t>(r) * width + c]);
	};

	// CSR with the couplings, and its transpose
	auto buildCSR = [&](const std::vector<std::set<unsigned int> > & with, std::vector<unsigned int> & rowStart,
						std::vector<unsigned int> & columns, std::vector<unsigned int> & transposedRowStart,
						std::vector<unsigned int> & transposedColumns)
	{
		rowStart.assign(1, 0);
		columns.clear();
		std::vector<std::vector<unsigned int> > transposed(rows);
		for (unsigned int r = 0; r < rows; ++r) {
			std::set<unsigned int> cols;
			eidColumns(r, cols);
			const unsigned int element = n > 0 ? r / n : 0;
			if (element < elementNumberCount) {
				for (unsigned int c : with[element])
					for (unsigned int q = 0; q < n; ++q)
						cols.insert(c * n + q);
			}
			for (unsigned int c : cols) {
				columns.push_back(c);
				if (c < rows)
					transposed[c].push_back(r);
			}
			rowStart.push_back(static_cast<unsigned int>(columns.size()));
		}
		transposedRowStart.assign(1, 0);
		transposedColumns.clear();
		for (unsigned int r = 0; r < rows; ++r) {
			transposedColumns.insert(transposedColumns.end(), transposed[r].begin(), transposed[r].end());
			transposedRowStart.push_back(static_cast<unsigned int>(transposedColumns.size()));
		}
	};
	buildCSR(coupled, csrRowStart, csrColumns, csrTransposedRowStart, csrTransposedColumns);

	// the pattern while the pipes hold their surrounding temperatures: the pipe couplings are then
	// generated apart from the colours of the rest (see PipeJacobianCouplings)
	std::vector<std::set<unsigned int> > withoutPipes(elementNumberCount);
	collectCouplingsBeyondStencil(withoutPipes, false);
	if (withoutPipes != coupled)
		buildCSR(withoutPipes, heldRowStart, heldColumns, heldTransposedRowStart, heldTransposedColumns);
	else {
		heldRowStart.clear();
		heldColumns.clear();
		heldTransposedRowStart.clear();
		heldTransposedColumns.clear();
	}

	// couplings act both ways in the EID pattern
	for (unsigned int a = 0; a < elementNumberCount; ++a) {
		for (unsigned int c : std::set<unsigned int>(coupled[a]))
			if (c < elementNumberCount)
				coupled[c].insert(a);
	}

	// widen the EID pattern when the couplings need more entries per row; with couplings the rows
	// are rebuilt even when they fit, so that the Jacobian holds every coupling column
	unsigned int h = width;
	bool anyCoupling = false;
	for (unsigned int e = 0; e < elementNumberCount && n > 0; ++e) {
		std::set<unsigned int> cols;
		for (unsigned int q = 0; q < n; ++q)
			eidColumns(e * n + q, cols);
		h = std::max(h, static_cast<unsigned int>(cols.size() + n * coupled[e].size()));
		anyCoupling = anyCoupling || !coupled[e].empty();
	}
	if (anyCoupling) {
		std::vector<unsigned int> widened(static_cast<std::size_t>(rows) * h);
		for (unsigned int r = 0; r < rows; ++r) {
			std::set<unsigned int> cols;
			eidColumns(r, cols);
			for (unsigned int c : coupled[r / n])
				for (unsigned int q = 0; q < n; ++q)
					cols.insert(c * n + q);
			std::size_t pos = static_cast<std::size_t>(r) * h;
			unsigned int last = 0;
			for (unsigned int c : cols) {
				widened[pos++] = c;
				last = c;
			}
			for (; pos < static_cast<std::size_t>(r + 1) * h; ++pos)
				widened[pos] = last;
		}
		eidIndices.swap(widened);
		width = h;
	}
	patternHasCouplings = anyCoupling;
	eidEntriesPerRow = rows > 0 ? static_cast<unsigned int>(eidIndices.size() / rows) : width;
}

} // namespace VALLORN_MODEL
