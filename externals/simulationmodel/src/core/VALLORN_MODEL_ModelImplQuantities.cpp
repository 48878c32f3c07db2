/*	Simulation model: quantity registry, slot lists and value storage.

	Every module declares the quantities it computes. setupQuantities() collects
	the declarations into the registry and builds one slot list per quantity type.
	The flux, boundary-flux and source lists start with one summation slot per
	balance equation, followed by one contiguous group per balance equation and
	finally the quantities that are summed into nothing:

		[ Total_0 .. Total_n-1 | group of equation 0 | ... | group n-1 | unsummed ]

	sumSideFluxes() and sumElementSources() rely on this layout. setupDataStorage()
	sizes the value arrays by the slot counts.
*/
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_PipeConnections.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

namespace VALLORN_MODEL {

// Messages of setupQuantities()
static const char * const MSG_INITIALIZING_QUANTITIES	= "Initializing quantities\n";
static const char * const MSG_ALREADY_PROVIDED			= "Quantity %1 already provided by previously initialized module.\n";
static const char * const MSG_FLUX_NOT_SELECTED			= "Quantity %1 requires a balance equation that was not selected "
														  "for computation. Corresponding flux module '%2' will only be used for outputs.";
static const char * const MSG_SOURCE_NOT_SELECTED		= "Quantity %1 requires a balance equation that was not selected "
														  "for computation. Corresponding source module '%2' will only be used for outputs.";
static const char * const MSG_QUANTITY_NOT_DEFINED		= "Quantity '%1::%2' is not defined.";
static const char * const MSG_FLUX_NOT_SUMMED			= "Flux in slot %1 is not summed up into any balance equation.\n";
static const char * const MSG_BCFLUX_NOT_SUMMED			= "BCFlux in slot %1 is not summed up into any balance equation.\n";
static const char * const MSG_SOURCE_NOT_SUMMED			= "Source in slot %1 is not summed up into any balance equation.\n";
static const char * const MSG_STATES					= "%1 States\n";
static const char * const MSG_INTERNAL_FLUXES			= "%1 Internal Fluxes\n";
static const char * const MSG_BOUNDARY_FLUXES			= "%1 Boundary Condition Fluxes\n";
static const char * const MSG_SOURCES					= "%1 Sources\n";
static const char * const MSG_SLOT_LINE					= "  [%1] %2 '%3'\n";
static const char * const MSG_RESOLVE_BE				= "Error resolving quantities used by balance equation module.";
static const char * const MSG_RESOLVE_FLUX				= "Error resolving quantities used by a flux module.";
static const char * const MSG_RESOLVE_SOURCE			= "Error resolving quantities used by a source module.";

// Messages of resolveQuantityIndex()
static const char * const MSG_UNKNOWN_TYPE				= "Unknown quantity %1 of type '%2' found. Not implemented yet!";
static const char * const MSG_NOT_CALCULATED			= "Quantity with ID name '%1' is not defined or not being calculated "
														  "with the currently selected set of calculation modules.";

// Messages of setupDataStorage()
static const char * const MSG_INITIALIZING_STORAGE		= "Initializing data storage vectors (memory allocation)\n";

// Messages of setupAuxiliaryModelData()
static const char * const MSG_CREATING_AUX_DATA			= "Creating auxiliary model data\n";
static const char * const MSG_MULTIPLE_AUX_DATA			= "Interface '%1' has multiple BC assigned that require auxiliary "
														  "model data structures.";

// Texts of the summation quantities.
static const char * const SUM_FLUX_PREFIX				= "TotalFlux";
static const char * const SUM_SOURCE_PREFIX				= "TotalSource";
static const char * const SUM_FLUX_DESCRIPTION			= "Summation flux for balance equation ";
static const char * const SUM_SOURCE_DESCRIPTION		= "Summation source for balance equation ";


/*! Name suffix of the summation quantities of a balance equation; source selects the source
	variant of the adsorbed pollutant balance.
*/
static std::string summationSuffix(unsigned int id, bool source) {
	const unsigned int kind = id >> 24;
	const unsigned int sub = id & 0x00FFFFFFu;
	switch (kind) {
		case 0x80 : return "Heat";
		case 0x40 : return "Moisture";
		case 0x20 :
			if (sub == 0)
				return "Pollutant";
			return source ? "PollutantEmission" : "PollutantSolid";
		case 0x10 : return "Air";
		case 0x08 :
			if (sub == 0)
				return "Salt";
			return "Salt" + std::to_string(sub);
		default :
			return std::to_string(static_cast<int>(id));
	}
}


KOR::Quantity summationFluxDescription(unsigned int balanceEquationId, int type) {
	const std::string s = summationSuffix(balanceEquationId, false);
	const bool heat = (balanceEquationId >> 24) == 0x80;
	return KOR::Quantity(static_cast<KOR::Quantity::type_t>(type), SUM_FLUX_PREFIX + s, SUM_FLUX_DESCRIPTION + s,
						 heat ? "W/m2" : "kg/m2s");
}


KOR::Quantity summationSourceDescription(unsigned int balanceEquationId, int type) {
	const std::string s = summationSuffix(balanceEquationId, true);
	const bool heat = (balanceEquationId >> 24) == 0x80;
	return KOR::Quantity(static_cast<KOR::Quantity::type_t>(type), SUM_SOURCE_PREFIX + s, SUM_SOURCE_DESCRIPTION + s,
						 heat ? "W/m3" : "kg/m3s");
}


/*! True when the id names no balance equation (0, or the marker the modules give state quantities). */
static bool summedIntoNothing(unsigned int id) {
	return id == 0 || id == BEID_NONE;
}


/*! Groups one slot list by balance equation, puts the summation slots in front and counts the
	slots of each equation. summationType is the quantity type of the summation slots.
*/
static void groupAndSum(std::vector<QuantityDescription> & list, int summationType, bool source,
						const std::vector<unsigned int> & ids, const std::map<unsigned int, unsigned int> & index,
						KOR::QuantityManager & quantityManager, std::vector<unsigned int> & perEquation,
						unsigned int & count, const char * notSummedText, const char * funcId)
{
	const unsigned int n = static_cast<unsigned int>(ids.size());
	auto position = [&index, n](const QuantityDescription & d) {
		auto it = index.find(d.balanceEquationId);
		return it == index.end() ? n : it->second;
	};
	std::stable_sort(list.begin(), list.end(),
		[&position](const QuantityDescription & a, const QuantityDescription & b) {
			return position(a) < position(b);
		});

	std::vector<QuantityDescription> sums;
	for (unsigned int b = 0; b < n; ++b) {
		const KOR::Quantity q = source ? summationSourceDescription(ids[b], summationType)
									   : summationFluxDescription(ids[b], summationType);
		quantityManager.addQuantity(q);
		sums.push_back(QuantityDescription(summationType, q.m_name, ids[b]));
	}
	list.insert(list.begin(), sums.begin(), sums.end());
	count = static_cast<unsigned int>(list.size());

	perEquation.assign(n, 0);
	for (unsigned int k = n; k < count; ++k) {
		auto it = index.find(list[k].balanceEquationId);
		if (it != index.end())
			++perEquation[it->second];
		else
			KOR::message(KOR::FormatText(notSummedText).arg(k), KOR::MSG_PROGRESS, funcId, 2);
	}
}


/*! Lists one slot list with the descriptions of the quantity manager. */
static void listSlots(const std::vector<QuantityDescription> & list, const char * header,
					  const KOR::QuantityManager & quantityManager, const char * funcId)
{
	KOR::message(KOR::FormatText(header).arg(list.size()), KOR::MSG_PROGRESS, funcId, 1);
	for (std::size_t k = 0; k < list.size(); ++k) {
		const KOR::Quantity & q = quantityManager.quantity(static_cast<KOR::Quantity::type_t>(list[k].type),
														   list[k].name);
		KOR::message(KOR::FormatText(MSG_SLOT_LINE).arg(k).arg(list[k].name).arg(q.m_description),
					 KOR::MSG_PROGRESS, funcId, 2);
	}
}


/*! Adds the records of one flux or source module to the registry, with the duplicate and the
	"balance equation not selected" warnings.
*/
static void registerModuleQuantities(const AbstractModule & module, QuantityDescriptionSet & registry,
									 const std::map<unsigned int, unsigned int> & index,
									 const char * notSelectedText, const char * funcId)
{
	QuantityDescriptionSet own;
	module.quantityDescriptions(own);
	for (const QuantityDescription & d : own) {
		if (registry.find(d) != registry.end()) {
			KOR::message(KOR::FormatText(MSG_ALREADY_PROVIDED).arg(d.name), KOR::MSG_WARNING, funcId, 1);
			continue;
		}
		if (!summedIntoNothing(d.balanceEquationId) && index.find(d.balanceEquationId) == index.end())
			KOR::message(KOR::FormatText(notSelectedText).arg(d.name).arg(module.description()),
						 KOR::MSG_WARNING, funcId, 1);
		registry.insert(d);
	}
}


void ModelImpl::setupQuantities() {
	const char * const FUNC_ID = "[ModelImpl::setupQuantities]";

	makeCurrent();
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_INITIALIZING_QUANTITIES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	// registration
	quantityRegistry.clear();
	if (balanceEquationModule)
		balanceEquationModule->quantityDescriptions(quantityRegistry);
	for (const auto & m : fluxModules)
		registerModuleQuantities(*m, quantityRegistry, balanceEquationIndex, MSG_FLUX_NOT_SELECTED, FUNC_ID);
	for (const auto & m : sourceModules)
		registerModuleQuantities(*m, quantityRegistry, balanceEquationIndex, MSG_SOURCE_NOT_SELECTED, FUNC_ID);

	// slot lists in registry order
	stateQuantities.clear();
	fluxQuantities.clear();
	boundaryFluxQuantities.clear();
	sourceQuantities.clear();
	for (const QuantityDescription & d : quantityRegistry) {
		if (d.type < 0 || d.type >= KOR::Quantity::NUM_QT ||
			quantityManager.index(static_cast<KOR::Quantity::type_t>(d.type), d.name) == KOR::QuantityManager::NOT_FOUND)
		{
			const std::string typeText = (d.type >= 0 && d.type < KOR::Quantity::NUM_QT)
				? std::string(KOR::Quantity::type2string(d.type)) : std::to_string(d.type);
			throw KOR::Exception(KOR::FormatText(MSG_QUANTITY_NOT_DEFINED).arg(typeText).arg(d.name), FUNC_ID);
		}
		switch (d.type) {
			case KOR::Quantity::QT_STATE :	stateQuantities.push_back(d); break;
			case KOR::Quantity::QT_FLUX :	fluxQuantities.push_back(d); break;
			case KOR::Quantity::QT_BCFLUX :	boundaryFluxQuantities.push_back(d); break;
			case KOR::Quantity::QT_SOURCE :	sourceQuantities.push_back(d); break;
			default : break; // other types take no slot
		}
	}
	stateCount = static_cast<unsigned int>(stateQuantities.size());

	// grouping by balance equation and summation slots
	groupAndSum(fluxQuantities, KOR::Quantity::QT_FLUX, false, balanceEquationIds, balanceEquationIndex,
				quantityManager, fluxesPerBalanceEquation, fluxCount, MSG_FLUX_NOT_SUMMED, FUNC_ID);
	groupAndSum(boundaryFluxQuantities, KOR::Quantity::QT_BCFLUX, false, balanceEquationIds, balanceEquationIndex,
				quantityManager, boundaryFluxesPerBalanceEquation, boundaryFluxCount, MSG_BCFLUX_NOT_SUMMED, FUNC_ID);
	groupAndSum(sourceQuantities, KOR::Quantity::QT_SOURCE, true, balanceEquationIds, balanceEquationIndex,
				quantityManager, sourcesPerBalanceEquation, sourceCount, MSG_SOURCE_NOT_SUMMED, FUNC_ID);

	// listing
	listSlots(stateQuantities, MSG_STATES, quantityManager, FUNC_ID);
	listSlots(fluxQuantities, MSG_INTERNAL_FLUXES, quantityManager, FUNC_ID);
	listSlots(boundaryFluxQuantities, MSG_BOUNDARY_FLUXES, quantityManager, FUNC_ID);
	listSlots(sourceQuantities, MSG_SOURCES, quantityManager, FUNC_ID);

	// resolution of the slots the modules use
	if (balanceEquationModule) {
		try {
			balanceEquationModule->resolveQuantityIndices();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_RESOLVE_BE, FUNC_ID);
		}
	}
	for (const auto & m : fluxModules) {
		try {
			m->resolveQuantityIndices();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_RESOLVE_FLUX, FUNC_ID);
		}
	}
	for (const auto & m : sourceModules) {
		try {
			m->resolveQuantityIndices();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_RESOLVE_SOURCE, FUNC_ID);
		}
	}
}


unsigned int ModelImpl::resolveQuantityIndex(const KOR::Quantity & q) const {
	const char * const FUNC_ID = "[ModelImpl::resolveQuantityIndex]";
	const std::vector<QuantityDescription> * list = nullptr;
	switch (q.m_type) {
		case KOR::Quantity::QT_STATE :	list = &stateQuantities; break;
		case KOR::Quantity::QT_FLUX :	list = &fluxQuantities; break;
		case KOR::Quantity::QT_BCFLUX :	list = &boundaryFluxQuantities; break;
		case KOR::Quantity::QT_SOURCE :	list = &sourceQuantities; break;
		default :
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TYPE).arg(q.m_name).arg(static_cast<int>(q.m_type)), FUNC_ID);
	}
	for (std::size_t k = 0; k < list->size(); ++k) {
		const QuantityDescription & d = (*list)[k];
		if (d.type == static_cast<int>(q.m_type) && d.name == q.m_name)
			return static_cast<unsigned int>(k);
	}
	throw KOR::Exception(KOR::FormatText(MSG_NOT_CALCULATED).arg(q.m_name), FUNC_ID);
}


void ModelImpl::setupDataStorage() {
	const char * const FUNC_ID = "[ModelImpl::setupDataStorage]";

	makeCurrent();
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_INITIALIZING_STORAGE, KOR::MSG_PROGRESS, FUNC_ID, 1);

	m_y0.assign(systemSize, 0.0);
	m_y.assign(systemSize, 0.0);
	m_yLast.assign(systemSize, 0.0);
	m_ydot.assign(systemSize, 0.0);

	const unsigned int n = balanceEquationCount;
	elementStates.assign(m_elementCount, std::vector<double>(stateCount, 0.0));
	elementSources.assign(m_elementCount, std::vector<double>(sourceCount, 0.0));
	elementSourceSums.assign(m_elementCount, std::vector<double>(n, 0.0));

	// the flux loop of the evaluation walks the sides in the order of their owner elements (the
	// side table runs column by column, the element table row by row): a thread that evaluates
	// a range of elements then computes the fluxes of their sides, stored one after the other
	// in a part of the flux table that no other thread writes, from the states it has just
	// computed itself; the derivatives of its elements read them there again. Only the sides
	// at the edges of the range lie between two threads.
	std::vector<unsigned int> owners(sides.size());
	for (unsigned int s = 0; s < sides.size(); ++s)
		owners[s] = sideOwnerElement(sides[s]);
	sideEvaluationOrder.resize(sides.size());
	for (unsigned int s = 0; s < sides.size(); ++s)
		sideEvaluationOrder[s] = s;
	std::stable_sort(sideEvaluationOrder.begin(), sideEvaluationOrder.end(),
					 [&](unsigned int a, unsigned int b) { return owners[a] < owners[b]; });

	// one value row per side: boundary sides hold the boundary-flux slots, internal sides the
	// flux slots; every module addresses them as sideFluxes[side][slot]. They lie in the order
	// of the flux loop, so that it finds them one after the other in memory.
	std::vector<std::size_t> fluxRowLengths(sides.size());
	for (unsigned int s = 0; s < sides.size(); ++s)
		fluxRowLengths[s] = sides[s].assignedInterface != nullptr ? boundaryFluxCount : fluxCount;
	sideFluxes.assign(fluxRowLengths, sideEvaluationOrder);
	// the flux loop's side records hold row positions of these tables
	plainFluxSides.clear();
	generalFluxSides.clear();
	generalFluxOwners.clear();

	balanceSideBegin.assign(1, 0);
	balanceSides.clear();
	balanceVolumes.resize(m_elementCount);
	for (unsigned int e = 0; e < m_elementCount; ++e) {
		balanceVolumes[e] = elements[e].V;
		for (int d = 0; d < 6; ++d) {
			const SideData * side = elements[e].sides[d];
			if (side != nullptr)
				balanceSides.push_back(BalanceSide{ static_cast<unsigned int>(side->n),
													d % 2 == 0 ? side->area : -side->area });
		}
		balanceSideBegin.push_back(static_cast<unsigned int>(balanceSides.size()));
	}

	outputValueBuffer.assign(std::max<std::size_t>(m_elementCount, sideCount), 0.0);
}


void ModelImpl::setupAuxiliaryModelData() {
	// the messages of this step carry the function id of the quantity set-up
	const char * const FUNC_ID = "[ModelImpl::setupQuantities]";

	makeCurrent();
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_CREATING_AUX_DATA, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	// per-interface data of the boundary flux modules; an interface holds at most one object
	for (const auto & m : fluxModules) {
		if (!m->isBoundaryFlux())
			continue;
		AbstractModuleBCFlux & bcModule = static_cast<AbstractModuleBCFlux &>(*m);
		for (VALLORN::Interface & iface : project.conditions.interfaces) {
			std::unique_ptr<VALLORN::Interface::ModelData> data(bcModule.createModelData(iface));
			if (!data)
				continue;
			if (iface.m_modelData)
				throw KOR::Exception(KOR::FormatText(MSG_MULTIPLE_AUX_DATA).arg(iface.m_name), FUNC_ID);
			iface.m_modelData = std::move(data);
		}
	}

	// foils of the vapour diffusion conditions: the first contact condition of the given name,
	// when it is a foil; otherwise the condition stays without foil
	for (VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions) {
		if (bc.m_type != VALLORN::BoundaryCond::C_VaporDiffusion || bc.m_contactConditionName.empty())
			continue;
		for (const VALLORN::ContactCond & cc : project.conditions.contactConditions) {
			if (cc.m_name != bc.m_contactConditionName)
				continue;
			if (cc.m_type == VALLORN::ContactCond::C_Foil || cc.m_type == VALLORN::ContactCond::C_FoilAdaptive)
				bc.m_contactCond = &cc;
			break;
		}
	}
	// pipe chains: checked, and the interfaces put into flow order before the sides link to them
	orderPipeInterfaces(project.conditions.interfaces, FUNC_ID);
}


/*! Writes the sum of each balance equation's group of slots into its summation slot b. */
static void sumGroups(double * values, unsigned int n, const std::vector<unsigned int> & perEquation, double * sums) {
	const unsigned int * counts = perEquation.data();
	const double * v = values + n;
	for (unsigned int b = 0; b < n; ++b) {
		double s = 0;
		for (const double * end = v + counts[b]; v != end; ++v)
			s += *v;
		sums[b] = s;
	}
}


void ModelImpl::sumSideFluxes(unsigned int side) {
	ValueRow f = sideFluxes[side];
	const bool boundary = sides[side].assignedInterface != nullptr;
	sumGroups(f.data(), balanceEquationCount, boundary ? boundaryFluxesPerBalanceEquation : fluxesPerBalanceEquation,
			  f.data());
}


/*! The sum 0 + v[0] + ... + v[count - 1], added in this order (as sumGroups() adds). */
static inline double groupSum(const double * v, unsigned int count) {
	// the few fluxes of a group: written out, the loop's set-up would cost more than the sum
	switch (count) {
		case 0 : return 0.0;
		case 1 : return 0.0 + v[0];
		case 2 : return 0.0 + v[0] + v[1];
		case 3 : return 0.0 + v[0] + v[1] + v[2];
		case 4 : return 0.0 + v[0] + v[1] + v[2] + v[3];
		default : {
			double s = 0.0 + v[0] + v[1] + v[2] + v[3];
			for (unsigned int k = 4; k < count; ++k)
				s += v[k];
			return s;
		}
	}
}


void ModelImpl::sumPlainSideFluxes(const PlainSide * list, unsigned int count) {
	// sumGroups() with the group sizes read once for all the sides
	const unsigned int n = balanceEquationCount;
	const unsigned int * counts = fluxesPerBalanceEquation.data();
	double * values = sideFluxes.values();
	if (n == 2) {
		// heat and moisture, the common case
		const unsigned int c0 = counts[0];
		const unsigned int c1 = counts[1];
		for (unsigned int i = 0; i < count; ++i) {
			double * f = values + list[i].fluxes;
			const double s0 = groupSum(f + 2, c0);
			const double s1 = groupSum(f + 2 + c0, c1);
			f[0] = s0;
			f[1] = s1;
		}
		return;
	}
	for (unsigned int i = 0; i < count; ++i) {
		double * f = values + list[i].fluxes;
		const double * v = f + n;
		for (unsigned int b = 0; b < n; ++b) {
			f[b] = groupSum(v, counts[b]);
			v += counts[b];
		}
	}
}


void ModelImpl::sumElementSources(unsigned int element) {
	ValueRow src = elementSources[element];
	double * sums = elementSourceSums[element].data();
	sumGroups(src.data(), balanceEquationCount, sourcesPerBalanceEquation, sums);
	// the summation source slots carry the same sums, so that TotalSource outputs show them
	for (unsigned int b = 0; b < balanceEquationCount; ++b)
		src[b] = sums[b];
}

} // namespace VALLORN_MODEL
