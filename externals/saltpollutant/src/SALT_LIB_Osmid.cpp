/*	Osmid: ion selection of the equilibrium calculation. */
#include "SALT_LIB_Osmid.h"

#include <sstream>

namespace SALT_LIB {

namespace {

std::int32_t findIon(const std::vector<Osmid::Ion> & ions, const std::string & name) {
	// The first match wins, so an ion that stands twice in the list is found at its first position
	// only.
	for (std::size_t i=0; i<ions.size(); ++i)
		if (ions[i].name == name)
			return static_cast<std::int32_t>(i);
	return -1;
}

} // namespace


bool Osmid::init(const std::string & initString, std::string & errmsg,
				 const std::vector<Ion> & ions, const std::vector<IonPair> & pairs)
{
	// Both lists are copied because selectIons() narrows the members in place; a later
	// selectIons() call can therefore only choose among the ions that are still left.
	m_ions = ions;
	m_ionPairs = pairs;
	return selectIons(initString, errmsg);
}


bool Osmid::selectIons(const std::string & initString, std::string & errmsg) {
	m_cationCount = 0;
	m_anionCount = 0;
	std::vector<Ion> selected;
	std::istringstream in(initString);
	std::string word;
	while (in >> word) {
		const std::int32_t idx = findIon(m_ions, word);
		if (idx == -1) {
			errmsg = "Couldn't find ion definition for '" + word + "'!";
			return false;
		}
		selected.push_back(m_ions[static_cast<std::size_t>(idx)]);
		if (selected.back().kind == PitzerIon::CATION)
			++m_cationCount;
		else
			++m_anionCount;
	}
	// The swap has to precede the pair loop, since the pair indices count positions in the
	// selected list. With ions Na, K, Cl and the init string "Cl Na", a pair Na/Cl gets index1 = 1
	// and index2 = 0, and a pair K/Cl is dropped because K is no longer found.
	m_ions.swap(selected);
	std::vector<IonPair> kept;
	for (IonPair p : m_ionPairs) {
		p.index1 = findIon(m_ions, p.name1);
		p.index2 = findIon(m_ions, p.name2);
		if (p.index1 != -1 && p.index2 != -1)
			kept.push_back(p);
	}
	m_ionPairs.swap(kept);
	return true;
}

} // namespace SALT_LIB
