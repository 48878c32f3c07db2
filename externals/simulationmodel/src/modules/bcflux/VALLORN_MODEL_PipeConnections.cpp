/*
 * Checks the pipe connections between interfaces and reorders the list so that a feeding pipe
 * stands before the pipe it feeds. Each pipe names its upstream neighbour; the code reverses these
 * links into a map, follows them upstream to reject bad connections, and then builds the chains
 * downstream from their starts. The list is changed only after the checks have passed and only if
 * some chain is out of order, so an exception leaves it as it was.
 */
#include "VALLORN_MODEL_PipeConnections.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"

namespace VALLORN_MODEL {

namespace {
const char * const MSG_SELF_CONNECTION	= "Interface '%1' has pipe connection to itself.";
const char * const MSG_INVALID			= "Interface pipe connection '%1' is not a valid connection.";
const char * const MSG_TWICE			= "Interface pipe connection '%1' is connected twice.";
const char * const MSG_LOOP				= "Interface pipe connection loop detected. The pipe of interface '%1' is fed "
										  "by its own chain.";
const char * const MSG_CHAIN			= "Interface pipe connection '%1' : %2 .\n";
const char * const MSG_SORTING			= "Pipes not sorted correctly. Will be sorted now.\n";

typedef ModuleBCFluxHeatConduction::ModelData PipeData;

// The result is null both for an interface without model data and for one whose data is of another
// type, so callers use it as the test for a pipe.
const PipeData * pipeData(const VALLORN::Interface & iface) {
	return dynamic_cast<const PipeData *>(iface.m_modelData.get());
}

/*! The first interface of the name, or nullptr. */
const VALLORN::Interface * findInterface(const std::vector<VALLORN::Interface> & ifaces, const std::string & name) {
	for (const VALLORN::Interface & i : ifaces)
		if (i.m_name == name)
			return &i;
	return nullptr;
}
} // namespace


// The list is sorted in place, so positions, pointers or references into it taken before the call
// may denote a different interface afterwards.
void orderPipeInterfaces(std::vector<VALLORN::Interface> & interfaces, const char * funcId) {
	// feeding pipe name -> fed pipe name
	std::map<std::string, std::string> fedBy;
	std::vector<std::string> pipeNames;
	for (const VALLORN::Interface & iface : interfaces) {
		const PipeData * pd = pipeData(iface);
		if (pd == nullptr)
			continue;
		pipeNames.push_back(iface.m_name);
		const std::string & c = pd->connectedInterfaceName;
		// An empty name means that no other pipe feeds this one: it either starts a chain or
		// stands alone.
		if (c.empty())
			continue;
		if (c == iface.m_name)
			throw KOR::Exception(KOR::FormatText(MSG_SELF_CONNECTION).arg(iface.m_name), funcId);
		// A pipe can feed one other pipe at most; a second entry under the same key would
		// overwrite the first and lose a connection.
		if (fedBy.count(c) != 0)
			throw KOR::Exception(KOR::FormatText(MSG_TWICE).arg(c), funcId);
		// If B names A as its connection, the entry is A -> B, which lets the chain be followed in
		// flow direction later.
		fedBy[c] = iface.m_name;
	}
	if (fedBy.empty())
		return;

	// every connection leads upstream through pipe interfaces to a chain start, without returning
	for (const VALLORN::Interface & iface : interfaces) {
		const PipeData * pd = pipeData(iface);
		if (pd == nullptr || pd->connectedInterfaceName.empty())
			continue;
		// The set is new for each starting interface, since chains may share upstream pipes. If A
		// names B and B names A, the walk from A passes B, meets A again and throws.
		std::set<std::string> passed;
		passed.insert(iface.m_name);
		std::string name = pd->connectedInterfaceName;
		for (;;) {
			const VALLORN::Interface * up = findInterface(interfaces, name);
			// The name must exist and belong to a pipe. This is tested at each step upstream, not
			// just for the first connection.
			if (up == nullptr || pipeData(*up) == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_INVALID).arg(name), funcId);
			if (!passed.insert(up->m_name).second)
				throw KOR::Exception(KOR::FormatText(MSG_LOOP).arg(iface.m_name), funcId);
			const std::string & next = pipeData(*up)->connectedInterfaceName;
			if (next.empty())
				break;
			name = next;
		}
	}

	// the chains, each from its start along the flow, chain starts in list order
	std::vector<std::vector<std::string> > chains;
	for (const std::string & start : pipeNames) {
		const PipeData * pd = pipeData(*findInterface(interfaces, start));
		// A start has no feeder but feeds another pipe, so pipes standing alone form no chain.
		// Pipes in a closed loop would have no start and be missing here, which is why loops are
		// rejected first.
		if (!pd->connectedInterfaceName.empty() || fedBy.count(start) == 0)
			continue;
		std::vector<std::string> chain(1, start);
		for (auto it = fedBy.find(start); it != fedBy.end(); it = fedBy.find(it->second))
			chain.push_back(it->second);
		chains.push_back(chain);
	}
	KOR::message("\n", KOR::MSG_PROGRESS, funcId, 1);
	for (std::size_t j = 0; j < chains.size(); ++j) {
		std::string names;
		for (const std::string & n : chains[j])
			names += n + " - ";
		KOR::message(KOR::FormatText(MSG_CHAIN).arg(static_cast<int>(j + 1)).arg(names), KOR::MSG_PROGRESS, funcId, 1);
	}

	// rank of every interface name: its position in the concatenated chains
	std::map<std::string, std::size_t> rank;
	// The map's size before each insertion is the next free rank: chains A-B and C-D receive 0, 1,
	// 2 and 3.
	for (const std::vector<std::string> & chain : chains)
		for (const std::string & n : chain)
			rank.insert(std::make_pair(n, rank.size()));
	bool sorted = true;
	// Each chain needs to appear in the right order but not side by side. The list A, C, B
	// satisfies the chain A-B; in B, A the search for B starts at A's position, finds nothing and
	// triggers the sorting.
	for (const std::vector<std::string> & chain : chains) {
		std::size_t pos = 0;
		for (const std::string & n : chain) {
			auto it = std::find(pipeNames.begin() + static_cast<std::ptrdiff_t>(pos), pipeNames.end(), n);
			if (it == pipeNames.end()) {
				sorted = false;
				break;
			}
			pos = static_cast<std::size_t>(it - pipeNames.begin());
		}
	}
	if (sorted)
		return;
	KOR::message(MSG_SORTING, KOR::MSG_PROGRESS, funcId, 1);
	// This value lies above the assigned ranks, so interfaces outside the chains move behind them.
	// The stable sort keeps their relative order: W, B, A, D with A feeding B becomes A, B, W, D.
	const std::size_t unranked = rank.size();
	auto rankOf = [&rank, unranked](const VALLORN::Interface & i) {
		auto it = rank.find(i.m_name);
		return it == rank.end() ? unranked : it->second;
	};
	// moving keeps each interface's model data with it
	std::stable_sort(interfaces.begin(), interfaces.end(),
					 [&rankOf](const VALLORN::Interface & a, const VALLORN::Interface & b) { return rankOf(a) < rankOf(b); });
}

} // namespace VALLORN_MODEL
