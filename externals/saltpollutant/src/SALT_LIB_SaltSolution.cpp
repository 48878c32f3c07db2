/*	Data of a dissolved salt: reader, links and spline preparation. */
#include "SALT_LIB_SaltSolution.h"

#include <sstream>

#include <KOR_StringUtils.h>

#include "SALT_LIB_SaltLibrary.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

bool SaltSolution::read(const std::string & entry, std::string & errmsg) {
	const std::vector<std::string> lines = splitLines(entry);
	const std::string line1 = lines.empty() ? std::string() : lines[0];
	const std::size_t pos = line1.find(ENTITY_KEYWORD);
	if (pos == std::string::npos) {
		errmsg += std::string("[SaltSolution::read]  Expected keyword '") + ENTITY_KEYWORD + "' in line '" + line1 + "'.\n";
		return false;
	}
	m_name = KOR::trimmedCopy(line1.substr(pos + std::string(ENTITY_KEYWORD).size()));
	if (lines.size() < 2) {
		errmsg += "[SaltSolution::read]  Missing dissociation information in entry '" + m_name + "'.\n";
		return false;
	}
	m_dissociationString = KOR::trimmedCopy(lines[1]);
	if (lines.size() < 3) {
		errmsg += "[SaltSolution::read]  Missing solid species IDs in entry '" + m_name + "'.\n";
		return false;
	}
	m_solidSpeciesIDs = KOR::trimmedCopy(lines[2]);
	const std::string line4 = lines.size() > 3 ? lines[3] : std::string();
	std::istringstream in4(line4);
	double Tref, Ea;
	if (!(in4 >> Tref >> Ea)) {
		errmsg += "[SaltSolution::read]  Error reading Tref and Ea from line '" + line4 + "'.\n";
		return false;
	}
	m_Tref = Tref;
	m_Ea = Ea;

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
		const std::string xLine = i + 1 < lines.size() ? lines[i+1] : std::string();
		const std::string yLine = i + 2 < lines.size() ? lines[i+2] : std::string();
		i += 2;
		KOR::LinearSpline spline;
		std::string splineErr;
		if (!spline.readValues(xLine, yLine, splineErr)) {
			errmsg += splineErr + "\n" + "[SaltSolution::read]  Expected linear spline function data!\n";
			return false;
		}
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


void SaltSolution::clear() {
	*this = SaltSolution();
}


bool SaltSolution::updateReferences(const SaltLibrary & lib, std::string & errmsg) {
	m_dissociationEntries.clear();
	std::istringstream in(m_dissociationString);
	int coefficient;
	std::string id;
	while (in >> coefficient >> id) {
		const Species * s = lib.findSpecies(id);
		if (s == nullptr) {
			errmsg += "[SaltSolution::updateReferences]  Ion species '" + id + "' in dissoziation string is unknown in database!\n";
			return false;
		}
		if (s->m_type != Species::ION) {
			errmsg += "[SaltSolution::updateReferences]  Species '" + id + "' in dissoziation string is not defined as ion!\n";
			return false;
		}
		DissociationEntry e;
		e.m_species = s;
		e.m_speciesIndex = static_cast<int>(s->m_index);
		e.m_coefficient = coefficient;
		m_dissociationEntries.push_back(e);
	}
	if (m_dissociationEntries.size() < 2) {
		errmsg += "[SaltSolution::updateReferences]  Invalid dissoziation information for solution species '" + m_name + "'!\n";
		return false;
	}
	return true;
}


bool SaltSolution::initSplines(std::string & errmsg) {
	KOR::LinearSpline * const splines[] = { &m_density, &m_cT, &m_csat, &m_aw, &m_gammaw, &m_relEta, &m_Ds };
	for (KOR::LinearSpline * s : splines)
		if (!s->empty() && !s->computeSlopes(errmsg))
			return false;
	return true;
}

} // namespace SALT_LIB
