/*	A species of the salt database. */
#include "SALT_LIB_Species.h"

#include <istream>
#include <sstream>
#include <stdexcept>

#include <KOR_StringUtils.h>

#include "SALT_LIB_SaltLibrary.h"

namespace SALT_LIB {

namespace {

// Callers such as initCalculation catch this and copy the text into their errmsg.
[[noreturn]] void throwMissingLink(const char * funcId, const std::string & id) {
	throw std::runtime_error(std::string(funcId) + "  Missing cross reference or data for species '" + id + "'!");
}

} // namespace


// Parses into local variables first, so a rejected line leaves the ID, type and description
// unchanged.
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
	// Whatever follows the type keyword is the description; it may be empty.
	std::string rest;
	std::getline(in, rest);
	m_description = KOR::trimmedCopy(rest);
	return true;
}


// The fail state set for an unknown word is what makes the test in Species::read reject the line.
// The type is preset, so it is UNDEFINED on each failing path.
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


// Returns a changeable record from a const species, because SaltLibrary::initCalculation writes
// the hydrate partners through it.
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

bool resolveDissociation(const SaltLibrary & lib, const std::string & dissociation, double * waterCount,
						 bool ionsOnly, const char * funcId, const std::string & recordName,
						 std::vector<DissociationEntry> & entries, std::string & errmsg)
{
	// Old entries are dropped first, so the function can be repeated for the same record. After a
	// failure the entries resolved so far remain.
	entries.clear();
	std::istringstream in(dissociation);
	int coefficient;
	std::string id;
	// With a water count, "2 A 1 B 10 H2O" gives the entries A with 2 and B with 1, and sets the
	// count to 10.
	while (in >> coefficient >> id) {
		// Water goes to the count and not into the entries, so it does not help to reach the
		// minimum of two below. Without such a pair, the caller's value is not touched.
		if (waterCount != nullptr && id == "H2O") {
			*waterCount = coefficient;
			continue;
		}
		const Species * s = lib.findSpecies(id);
		if (s == nullptr) {
			errmsg += std::string(funcId) + "  Ion species '" + id + "' in dissoziation string is unknown in database!\n";
			return false;
		}
		if (ionsOnly && s->m_type != Species::ION) {
			errmsg += std::string(funcId) + "  Species '" + id + "' in dissoziation string is not defined as ion!\n";
			return false;
		}
		DissociationEntry e;
		e.m_species = s;
		// m_index is the row number given by readSpeciesTable, so pointer and index name the same
		// row.
		e.m_speciesIndex = static_cast<int>(s->m_index);
		e.m_coefficient = coefficient;
		entries.push_back(e);
	}
	// Also catches an empty string or one whose first pair is unreadable, since the loop then ends
	// without an error of its own.
	if (entries.size() < 2) {
		errmsg += std::string(funcId) + "  Invalid dissoziation information for solution species '" + recordName + "'!\n";
		return false;
	}
	return true;
}

} // namespace SALT_LIB
