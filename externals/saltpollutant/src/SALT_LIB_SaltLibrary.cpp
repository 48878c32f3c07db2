/*	The salt database in memory: construction, lookups, linking and the
	preparation of the records.
*/
#include "SALT_LIB_SaltLibrary.h"

#include <sstream>
#include <stdexcept>

namespace SALT_LIB {

SaltLibrary::SaltLibrary() :
	m_fenra(new Fenra),
	m_osmid(new Osmid)
{
}


SaltLibrary::~SaltLibrary() = default;


const Species * SaltLibrary::findSpecies(const std::string & id) const {
	for (const Species & s : m_species)
		if (s.m_ID == id)
			return &s;
	return nullptr;
}


const Species * SaltLibrary::querySpecies(const std::string & id) const {
	const Species * s = findSpecies(id);
	if (s == nullptr)
		throw std::runtime_error("[SaltLibrary::querySpecies]  Species ID '" + id + "' unknown in database!");
	return s;
}


bool SaltLibrary::updateReferences(std::string & errmsg) {
	errmsg.clear();
	// All links are dropped first because the searches below only set a pointer on a match; an old
	// pointer would otherwise survive when its record is no longer found.
	for (Species & s : m_species)
		s.clearLinks();
	// Set before the linking starts, so that a run that fails half way still counts as linked and
	// resetLinks() drops the pointers set up to then.
	m_linked = true;
	for (Species & s : m_species) {
		switch (s.m_type) {
			case Species::ION :
				for (const PitzerIon & ion : m_pitzerIons)
					if (ion.m_name == s.m_ID) {
						s.m_pitzerIon = &ion;
						break;
					}
				break;

			case Species::SALT :
				for (SaltBaseData & b : m_saltBaseData)
					if (b.m_name == s.m_ID) {
						s.m_saltBaseData = &b;
						break;
					}
				// A salt without base data is accepted and keeps a null pointer; only a record
				// that exists but can't be resolved ends the linking.
				if (s.m_saltBaseData != nullptr && !s.m_saltBaseData->updateReferences(*this, errmsg))
					return false;
				for (const PitzerSalt & p : m_pitzerSalts)
					if (p.m_name == s.m_ID) {
						s.m_pitzerSalt = &p;
						break;
					}
				break;

			case Species::SOLUTION : {
				SaltSolution * sol = nullptr;
				for (SaltSolution & ss : m_saltSolutions)
					if (ss.m_name == s.m_ID) {
						sol = &ss;
						break;
					}
				s.m_solutionData = sol;
				// This leaves the switch, not the species loop: a solution without a record stays
				// unlinked and the next species follows.
				if (sol == nullptr)
					break;
				if (!sol->updateReferences(*this, errmsg))
					return false;
				// The solution species also gets the base data of a solid, namely the first one in
				// its list. For the list "A B" that is the record named A; B is not considered
				// here.
				std::istringstream in(sol->m_solidSpeciesIDs);
				std::string firstSolid;
				if (in >> firstSolid)
					for (SaltBaseData & b : m_saltBaseData)
						if (b.m_name == firstSolid) {
							s.m_saltBaseData = &b;
							break;
						}
			} break;

			case Species::OTHER :
				break;

			// Reached for a type value outside the four cases, which stops the linking at this
			// species.
			default :
				errmsg += "Species '" + s.m_ID + "' does not have a valid type!\n";
				return false;
		}
	}
	return true;
}


bool SaltLibrary::initSpecies(std::string & errmsg) {
	if (!updateReferences(errmsg))
		return false;
	for (Species & s : m_species) {
		// The type is tested as well as the pointer, because a solution may carry base data too,
		// those of its first solid; for a solution only the solution data are prepared.
		if (s.m_type == Species::SALT && s.m_saltBaseData != nullptr) {
			if (!s.m_saltBaseData->initSplines(errmsg)) {
				// Appended after the reason the spline gave, so the text runs from the cause to
				// the species concerned.
				errmsg += "\nCould not initialize base data of species '" + s.m_ID + "'!";
				return false;
			}
		}
		else if (s.m_type == Species::SOLUTION && s.m_solutionData != nullptr) {
			if (!s.m_solutionData->initSplines(errmsg)) {
				errmsg += "\nCould not initialize solution data of species '" + s.m_ID + "'!";
				return false;
			}
		}
	}
	return true;
}


void SaltLibrary::resetLinks() {
	// With neither links nor a calculation set-up there is nothing to drop, and the existing Fenra
	// and Osmid objects are kept.
	if (!m_linked && m_calcSpecies.empty())
		return;
	for (Species & s : m_species)
		s.clearLinks();
	m_linked = false;
	// The calculation species point into the species table, so this list must be emptied before
	// that table is refilled. The counts and index map describe the same list and go with it.
	m_calcSpecies.clear();
	m_molarMasses.clear();
	m_stoichCoeffs.clear();
	m_dbIndexMap.clear();
	m_ionCount = 0;
	m_solidCount = 0;
	m_firstSolidIndex = 0;
	m_calcSpeciesCount = 0;
	m_singleSaltModel = false;
	// New objects replace the old ones instead of null, so both pointers stay usable while the
	// ions selected for the former set-up are gone.
	m_fenra.reset(new Fenra);
	m_osmid.reset(new Osmid);
}

} // namespace SALT_LIB
