/*	Range checks of keyword-indexed condition parameters. */
#include "VALLORN_KeywordParameterChecks.h"

#include "KOR_Parameter.h"

#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

/*! The bound of a check: the limit in unit under the keyword of index p. */
KOR::Parameter bound(const char * category, int p, double limit, const char * unit) {
	return KOR::Parameter(KeywordList::Keyword(category, p), limit, unit);
}

} // namespace


void KeywordParameterChecks::atLeast(int p, double limit, const char * unit) const {
	m_paras[p].checkIfValueIsUpperBound(bound(m_category, p, limit, unit), true);
}


void KeywordParameterChecks::atMost(int p, double limit, const char * unit) const {
	m_paras[p].checkIfValueIsLowerBound(bound(m_category, p, limit, unit), true);
}


void KeywordParameterChecks::above(int p, double limit, const char * unit) const {
	m_paras[p].checkIfValueIsUpperBound(bound(m_category, p, limit, unit), false);
}


void KeywordParameterChecks::between0And1(int p, const char * unit) const {
	atLeast(p, 0, unit);
	atMost(p, 1, unit);
}

} // namespace VALLORN
