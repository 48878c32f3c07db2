/*	Data of a dissolved salt: reader, links and spline preparation. */
#include "SALT_LIB_SaltSolution.h"

#include <sstream>

#include <KOR_StringUtils.h>

#include "SALT_LIB_SaltBaseData.h"
#include "SALT_LIB_SaltLibrary.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

// The first four lines are found by position: the head lines, the solid IDs, then Tref and Ea.
// After that come function sections in free order.
bool SaltSolution::read(const std::string & entry, std::string & errmsg) {
	const std::vector<std::string> lines = splitLines(entry);
	if (!readEntryHead(lines, "[SaltSolution::read]", m_name, m_dissociationString, errmsg))
		return false;
	if (lines.size() < 3) {
		errmsg += "[SaltSolution::read]  Missing solid species IDs in entry '" + m_name + "'.\n";
		return false;
	}
	m_solidSpeciesIDs = KOR::trimmedCopy(lines[2]);
	// A missing fourth line is treated as an empty one, so it ends in the same message as
	// unreadable numbers.
	const std::string line4 = lines.size() > 3 ? lines[3] : std::string();
	std::istringstream in4(line4);
	double Tref, Ea;
	if (!(in4 >> Tref >> Ea)) {
		errmsg += "[SaltSolution::read]  Error reading Tref and Ea from line '" + line4 + "'.\n";
		return false;
	}
	m_Tref = Tref;
	m_Ea = Ea;

	// The loop relies on readSplineSection moving i over the x and y lines, since the next
	// non-blank line must again begin with "Function".
	for (std::size_t i=4; i<lines.size(); ++i) {
		const std::string & line = lines[i];
		if (isBlankLine(line))
			continue;
		std::istringstream in(line);
		std::string keyword, id;
		in >> keyword >> id;
		if (keyword != "Function") {
			errmsg += "[SaltSolution::read]  Expected keyword 'Function' in line '" + line + "'.\n";
			return false;
		}
		KOR::LinearSpline spline;
		if (!readSplineSection(lines, i, "[SaltSolution::read]", spline, errmsg))
			return false;
		if (id == "density")				m_density = spline;
		else if (id == "cT")				m_cT = spline;
		else if (id == "csat")				m_csat = spline;
		else if (id == "aw")				m_aw = spline;
		else if (id == "gammaw")			m_gammaw = spline;
		else if (id == "relEta")			m_relEta = spline;
		else if (id == "Ds")				m_Ds = spline;
		else if (id == "TransitionCurve")	m_transitionCurves.push_back(spline);
		else {
			errmsg += "[SaltSolution::read]  Expected linear spline function id, got '" + id + "'!\n";
			return false;
		}
	}
	return true;
}


// Assigning a fresh object also empties the curves and resolved entries, and covers members added
// later.
void SaltSolution::clear() {
	*this = SaltSolution();
}


// With nullptr for the water count, an "H2O" pair gets no special treatment: it must be an ION
// species like the others.
bool SaltSolution::updateReferences(const SaltLibrary & lib, std::string & errmsg) {
	return resolveDissociation(lib, m_dissociationString, nullptr, true, "[SaltSolution::updateReferences]",
							   m_name, m_dissociationEntries, errmsg);
}


// Functions the entry did not give are skipped without an error. The transition curves are not
// prepared here.
bool SaltSolution::initSplines(std::string & errmsg) {
	KOR::LinearSpline * const splines[] = { &m_density, &m_cT, &m_csat, &m_aw, &m_gammaw, &m_relEta, &m_Ds };
	for (KOR::LinearSpline * s : splines)
		if (!s->empty() && !s->computeSlopes(errmsg))
			return false;
	return true;
}

} // namespace SALT_LIB
