/*	A species of the salt database. */
#include "SALT_LIB_Species.h"

#include <istream>
#include <sstream>
#include <stdexcept>

#include <KOR_StringUtils.h>

namespace SALT_LIB {

namespace {

[[noreturn]] void throwMissingLink(const char * funcId, const std::string & id) {
	throw std::runtime_error(std::string(funcId) + "  Missing cross reference or data for species '" + id + "'!");
}

} // namespace


bool Species::read(const std::string & line, std::string & errmsg) {
	std::istringstream in(line);
	std::string id;
	type_t type = UNDEFINED;
	if (!(in >> id) || !readType(in, type)) {
		errmsg += "[Species::read]  Undefined or invalid species entry: \n  " + line + "\n";
		return false;
	}
	m_ID = id;
	m_type = type;
	std::string rest;
	std::getline(in, rest);
	m_description = KOR::trimmedCopy(rest);
	return true;
}


std::istream & Species::readType(std::istream & in, type_t & type) {
	std::string word;
	type = UNDEFINED;
	if (!(in >> word))
		return in;
	if (word == "ION")				type = ION;
	else if (word == "SALT")		type = SALT;
	else if (word == "SOLUTION")	type = SOLUTION;
	else if (word == "OTHER")		type = OTHER;
	else
		in.setstate(std::ios_base::failbit);
	return in;
}


const PitzerIon * Species::pitzerIon() const {
	if (m_pitzerIon == nullptr)
		throwMissingLink("[Species::pitzerIon]", m_ID);
	return m_pitzerIon;
}


SaltBaseData * Species::saltBaseData() const {
	if (m_saltBaseData == nullptr)
		throwMissingLink("[Species::saltBaseData]", m_ID);
	return m_saltBaseData;
}


const SaltSolution * Species::solutionData() const {
	if (m_solutionData == nullptr)
		throwMissingLink("[Species::solutionData]", m_ID);
	return m_solutionData;
}


void Species::clearLinks() {
	m_solutionData = nullptr;
	m_saltBaseData = nullptr;
	m_pitzerSalt = nullptr;
	m_pitzerIon = nullptr;
}

} // namespace SALT_LIB
