/*	Salt model set-up: choice of the single-salt or the ion-mixture model,
	calculation species, molar masses, hydrate relations and the initialisation
	of the Fenra activity model and the Osmid library.
*/
#include "SALT_LIB_SaltLibrary.h"

#include <sstream>
#include <stdexcept>

#include <KOR_MessageHandler.h>

namespace SALT_LIB {

namespace {

const char * const FUNC_ID_INIT_CALCULATION = "[SaltLibrary::initCalculation]";

/*! Sends a progress message of the set-up (verbosity 1). */
void progress(const std::string & text) {
	KOR::message(text, KOR::MSG_PROGRESS, FUNC_ID_INIT_CALCULATION, 1);
}

/*! The text, or "None" when it is empty. */
std::string orNone(const std::string & text) {
	return text.empty() ? std::string("None") : text;
}

/*! Checks that a solid can form from the ions of the ion text.
	\param missingIonMsgTail End of the message for an ion that is not in the ion text.
*/
bool checkSolid(const Species * solid, const std::string & ionText, const char * missingIonMsgTail,
				std::string & errmsg)
{
	// The getter throws when the species has no linked record. The exception is turned into a
	// message here, so callers need to handle just the return value.
	const SaltBaseData * base;
	try {
		base = solid->saltBaseData();
	}
	catch (std::exception & ex) {
		errmsg = std::string(ex.what()) + "\nMissing salt base data for solid species '" + solid->m_ID + "' in salt database!";
		return false;
	}
	// A salt needs at least two partners to form from. The entries are the resolved ones, so
	// references must have been updated before this check.
	if (base->m_dissociationEntries.size() < 2) {
		errmsg = "Missing dissociation information for solid species '" + solid->m_ID + "' in salt database!";
		return false;
	}
	for (const DissociationEntry & e : base->m_dissociationEntries)
		if (ionText.find(e.m_species->m_ID) == std::string::npos) {
			// The tail supplied by the caller begins with the quote that closes the species ID.
			errmsg = "Solid species '" + solid->m_ID + missingIonMsgTail;
			return false;
		}
	return true;
}

} // namespace


// Needs a library whose references are already linked. speciesIDs is input and output: it comes
// back sorted by type, without species of type OTHER. The order of steps matters: the model choice
// fixes m_calcSpecies and the ion text, from which molar masses, the index map and both activity
// libraries are then set up. A failure returns at once and leaves the members set so far.
bool SaltLibrary::initCalculation(std::string & speciesIDs, std::vector<const Species *> & speciesList,
								  std::string & errmsg)
{
	KOR::IndentationGuard indent;
	progress("Initializing salt library\n");

	std::vector<const Species *> ions, solids, solutions;
	std::string ionText, solidText, solutionText;
	{
		std::istringstream in(speciesIDs);
		std::string name;
		while (in >> name) {
			const Species * s;
			try {
				s = querySpecies(name);
			}
			catch (std::exception & ex) {
				errmsg = std::string(ex.what()) + "\nSalt species '" + name + "' not defined in data base species table!";
				return false;
			}
			// Names and pointers are collected in parallel, so each text lists its species in the
			// same order as its vector. OTHER is accepted but goes into neither.
			switch (s->m_type) {
				case Species::ION		: ions.push_back(s);		ionText += name + " ";		break;
				case Species::SALT		: solids.push_back(s);		solidText += name + " ";	break;
				case Species::SOLUTION	: solutions.push_back(s);	solutionText += name + " ";	break;
				case Species::OTHER		: break;
				default :
					errmsg = "Error in salt database: Salt species '" + name + "' does not have a valid type!";
					return false;
			}
		}
	}
	// Ions, then the solution, then solids: the same order in which m_calcSpecies is filled below.
	// With ions A and B and solid S, the input "S A B" becomes "A B S ", matching the entries of
	// speciesList.
	speciesIDs = ionText + solutionText + solidText;

	progress("Specified solid species: " + orNone(solidText) + "\n");
	progress("Specified solution species: " + orNone(solutionText) + "\n");
	progress("Specified ions: " + orNone(ionText) + "\n");

	// After these three checks just two cases remain: exactly one solution and no ions, or no
	// solution and at least two ions. The branches below rely on this.
	if (!solutions.empty() && !ions.empty()) {
		errmsg = "You cannot specify a 'salt solution' species and ion species at the same time!";
		return false;
	}
	if (solutions.size() > 1) {
		errmsg = "Single salt model: Only one dissolved salt allowed in 'single salt' model!";
		return false;
	}
	if (solutions.empty() && ions.size() < 2) {
		errmsg = "Need at least 2 ion species for mixture model calculations!";
		return false;
	}

	// Cleared after the input checks, so a rejected species string leaves the previous calculation
	// species in place.
	m_calcSpecies.clear();
	if (solutions.size() == 1) {
		m_singleSaltModel = true;
		progress("Using Single-Salt-Model\n");
		// From here on ionText holds the ions the dissolved salt splits into. They go to the
		// activity libraries, but not into speciesIDs, which is already final.
		ionText.clear();
		m_stoichCoeffs.clear();
		const Species * dissolved = solutions[0];
		const SaltSolution * sol;
		try {
			sol = dissolved->solutionData();
		}
		catch (std::exception & ex) {
			errmsg = std::string(ex.what()) + "\nRequired solution data for species '" + dissolved->m_ID + "' not available!";
			return false;
		}
		std::istringstream in(sol->m_dissociationString);
		unsigned int coefficient;
		std::string ionName;
		// Reads pairs until one cannot be read. "1 A 2 B" gives the coefficients 1 and 2 and the
		// ion text "A B ". The coefficients keep the order of the ions.
		while (in >> coefficient >> ionName) {
			m_stoichCoeffs.push_back(coefficient);
			ionText += ionName + " ";
		}
		if (ionText.empty()) {
			errmsg = "Required dissociation data for species '" + dissolved->m_ID + "' not available!";
			return false;
		}
		// The lookup makes sure each ion is a known species. The list serves for the ion count;
		// the ions do not become calculation species in this model.
		ions.clear();
		std::istringstream ionIn(ionText);
		while (ionIn >> ionName) {
			try {
				ions.push_back(querySpecies(ionName));
			}
			catch (std::exception & ex) {
				errmsg = std::string(ex.what()) + "\nSalt species '" + ionName + "' not defined in data base species table!";
				return false;
			}
		}
		for (const Species * solid : solids)
			if (!checkSolid(solid, ionText, "' cannot crystallize from the given solution!", errmsg))
				return false;
		// The dissolved salt takes index 0 and the solids follow from 1. With two solids there are
		// 3 calculation species, the solids at 1 and 2. m_ionCount still counts the ions of the
		// salt, so it must not be used as an offset to the solids here.
		m_ionCount = static_cast<std::int32_t>(ions.size());
		m_solidCount = static_cast<std::uint32_t>(solids.size());
		m_calcSpeciesCount = m_solidCount + 1;
		m_firstSolidIndex = 1;
		m_calcSpecies.push_back(dissolved);
	}
	else {
		m_singleSaltModel = false;
		progress("Mixture model, solution contains ions: " + ionText + "\n");
		for (const Species * solid : solids)
			if (!checkSolid(solid, ionText,
							"' cannot crystallize if only the ions given in the init string are considered in the solution!",
							errmsg))
				return false;
		// Ions come first, so the first solid index equals the ion count. Three ions and two
		// solids give 5 calculation species with the solids at 3 and 4.
		m_ionCount = static_cast<std::int32_t>(ions.size());
		m_solidCount = static_cast<std::uint32_t>(solids.size());
		m_calcSpeciesCount = static_cast<std::uint32_t>(ions.size() + solids.size());
		m_firstSolidIndex = m_ionCount;
		m_calcSpecies = ions;
	}
	// Both branches have set m_firstSolidIndex on the assumption that the solids are appended
	// right here, behind what m_calcSpecies already holds.
	m_calcSpecies.insert(m_calcSpecies.end(), solids.begin(), solids.end());
	speciesList = m_calcSpecies;

	// molar masses in kg/mol
	m_molarMasses.clear();
	// Filled in the order of m_calcSpecies, so both share one index. Ions take their mass from the
	// Pitzer ion record, salts and solutions from the salt base data. Either getter throws if the
	// link is missing, which ends the set-up with that message.
	try {
		for (const Species * s : m_calcSpecies) {
			if (s->m_type == Species::ION)
				m_molarMasses.push_back(s->pitzerIon()->m_molarMass * GRAM_TO_KG);
			else if (s->m_type == Species::SALT || s->m_type == Species::SOLUTION)
				m_molarMasses.push_back(s->saltBaseData()->m_molarMass * GRAM_TO_KG);
			else {
				errmsg = "Molar mass needed for species '" + s->m_ID + "'!";
				return false;
			}
		}
	}
	catch (std::exception & ex) {
		errmsg = ex.what();
		return false;
	}

	// database row -> calculation index
	m_dbIndexMap.assign(m_species.size(), -1);
	// Rows that take no part in the calculation keep -1. If the first calculation species stands
	// in row 4 of the database, m_dbIndexMap[4] becomes 0. The search goes by ID and stops at the
	// first matching row.
	for (std::size_t i=0; i<m_calcSpecies.size(); ++i) {
		bool found = false;
		for (std::size_t row=0; row<m_species.size(); ++row)
			if (m_species[row].m_ID == m_calcSpecies[i]->m_ID) {
				m_dbIndexMap[row] = static_cast<int>(i);
				found = true;
				break;
			}
		if (!found) {
			errmsg = "While trying to assign mapping indices, the calculation species '" + m_calcSpecies[i]->m_ID
					+ "' could not be found in the species vector of the database.";
			return false;
		}
	}

	// Osmid library: every ion whose molar mass and first coefficient are given, every pair
	progress("Initializing Osmid library using init string: " + ionText + "\n");
	// The records of the whole database are passed on, not just those of the calculation; the init
	// string names the ions of this calculation.
	std::vector<Osmid::Ion> osmidIons;
	for (const PitzerIon & p : m_pitzerIons) {
		// Records lacking one of these values are left out instead of being passed on with a
		// placeholder. initFenra does not apply this filter.
		if (!isGiven(p.m_molarMass) || !isGiven(p.m_coefficients[0]))
			continue;
		Osmid::Ion ion;
		ion.kind = p.m_kind;
		ion.name = p.m_name;
		ion.charge = p.m_charge;
		// Passed on unscaled, in the unit of the database, whereas m_molarMasses holds values
		// multiplied by GRAM_TO_KG.
		ion.molarMass = p.m_molarMass;
		for (unsigned int k=0; k<PitzerIon::NUM_COEFFICIENTS; ++k)
			ion.coefficients[k] = p.m_coefficients[k];
		osmidIons.push_back(ion);
	}
	std::vector<Osmid::IonPair> osmidPairs;
	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		Osmid::IonPair pair;
		pair.name1 = p.m_name1;
		pair.name2 = p.m_name2;
		// The Osmid coefficients are a block inside the coefficient array of the pair, so k is
		// counted from the start of that block. initFenra reads elements 0 to 32 of the same
		// array.
		for (unsigned int k=0; k<PitzerIonPair::NUM_OSMID_COEFFICIENTS; ++k)
			pair.coefficients[k] = p.m_coefficients[PitzerIonPair::FIRST_OSMID_COEFFICIENT + k];
		osmidPairs.push_back(pair);
	}
	// Osmid gets the ions alone; the FENRA string below also contains the solids.
	if (!m_osmid->init(ionText, errmsg, osmidIons, osmidPairs)) {
		errmsg += "\nError initializing Osmid library!";
		return false;
	}

	progress("Initializing FENRA library using init string: " + ionText + solidText + "\n");
	if (!initFenra(ionText + solidText, errmsg)) {
		errmsg += "\nError initializing FENRA library!";
		return false;
	}

	// hydrate relations: partners with the same anhydrate and more water
	for (std::uint32_t i=0; i<m_solidCount; ++i) {
		// i counts solids, while m_calcSpecies also holds the ions or the dissolved salt in front,
		// hence the offset.
		const Species * si = m_calcSpecies[static_cast<std::size_t>(m_firstSolidIndex) + i];
		SaltBaseData * bi = si->saltBaseData();
		// The record belongs to the database and outlives this call. Without clearing, partners
		// from an earlier set-up would remain, with indices that no longer fit.
		bi->m_hydratePartners.clear();
		// Required for each solid, even if it is the only one, because the comparison below works
		// by this name.
		if (bi->m_anhydrateName.empty()) {
			errmsg = "Definition for solid species '" + si->m_ID + "' misses chemical name of anhydrate.";
			return false;
		}
		for (std::uint32_t j=0; j<m_solidCount; ++j) {
			if (j == i)
				continue;
			const SaltBaseData * bj = m_calcSpecies[static_cast<std::size_t>(m_firstSolidIndex) + j]->saltBaseData();
			// The strict comparison stores a relation once, at the solid with less water, and
			// excludes equal water counts. The stored value is a calculation index. With
			// m_firstSolidIndex 2 and two solids of the same anhydrate with 0 and 2 waters, the
			// first gets partner 3 and the second gets none.
			if (bj->m_anhydrateName == bi->m_anhydrateName && bj->m_hydrateWaterCount > bi->m_hydrateWaterCount)
				bi->m_hydratePartners.push_back(m_firstSolidIndex + static_cast<std::int32_t>(j));
		}
	}
	return true;
}


// Copies the Pitzer tables of the database into the FENRA structures and passes them on together
// with the init string, which names the ions and solids of the calculation. It reads the tables
// directly and does not use the links between records.
bool SaltLibrary::initFenra(const std::string & initString, std::string & errmsg) {
	std::vector<Fenra::Ion> ions;
	for (const PitzerIon & p : m_pitzerIons) {
		Fenra::Ion ion;
		ion.kind = p.m_kind;
		ion.name = p.m_name;
		ion.z = p.m_charge;
		ions.push_back(ion);
	}
	std::vector<Fenra::IonPair> pairs;
	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		Fenra::IonPair pair;
		pair.name1 = p.m_name1;
		pair.name2 = p.m_name2;
		// The order of these pointers must match the layout of m_coefficients: six values per
		// function, so beta0 takes 0 to 5, beta1 6 to 11, beta2 12 to 17, beta3 18 to 23 and C 24
		// to 29. For f = 2 and k = 3, element 15 goes to beta2.a[3].
		Fenra::TemperatureFunction * const functions[] = { &pair.beta0, &pair.beta1, &pair.beta2, &pair.beta3, &pair.C };
		for (unsigned int f=0; f<5; ++f)
			for (unsigned int k=0; k<6; ++k)
				functions[f]->a[k] = p.m_coefficients[6*f + k];
		// The five functions use up 5 * 6 = 30 values, so the three alphas follow at 30 to 32.
		pair.alpha1 = p.m_coefficients[30];
		pair.alpha2 = p.m_coefficients[31];
		pair.alpha3 = p.m_coefficients[32];
		pairs.push_back(pair);
	}
	std::vector<Fenra::IonPairSameKind> sameKind;
	for (const PitzerIonPairSameKind & p : m_pitzerIonPairsSameKind) {
		Fenra::IonPairSameKind pair;
		pair.kind = p.m_kind;
		pair.name1 = p.m_name1;
		pair.name2 = p.m_name2;
		for (unsigned int k=0; k<6; ++k)
			pair.theta.a[k] = p.m_coefficients[k];
		sameKind.push_back(pair);
	}
	std::vector<Fenra::IonTriple> triples;
	for (const PitzerIonTriple & p : m_pitzerIonTriples) {
		Fenra::IonTriple t;
		t.kind = p.m_kind;
		t.name1 = p.m_name1;
		t.name2 = p.m_name2;
		t.name3 = p.m_name3;
		for (unsigned int k=0; k<6; ++k)
			t.psi.a[k] = p.m_coefficients[k];
		triples.push_back(t);
	}
	std::vector<Fenra::Salt> salts;
	for (const PitzerSalt & p : m_pitzerSalts) {
		// The Pitzer salt record is combined with the base data of the same name, which supplies
		// the dissociation string. A salt without base data is left out without an error. The
		// first record with the name is used.
		const SaltBaseData * base = nullptr;
		for (const SaltBaseData & b : m_saltBaseData)
			if (b.m_name == p.m_name) {
				base = &b;
				break;
			}
		if (base == nullptr)
			continue;
		Fenra::Salt salt;
		salt.name = p.m_name;
		for (unsigned int k=0; k<6; ++k)
			salt.lnK.a[k] = p.m_coefficients[k];
		// Parses the text again instead of using the resolved entries, because names are needed
		// here. "1 A 1 B 2 H2O" gives the ions A and B with coefficients 1 and 1, and a water
		// count of 2.
		std::istringstream in(base->m_dissociationString);
		int coefficient;
		std::string name;
		while (in >> coefficient >> name) {
			// Water is kept apart from the ions; ionNames and coefficients must stay equally long,
			// as they belong together by index.
			if (name == "H2O")
				salt.waterCount = static_cast<std::uint32_t>(coefficient);
			else {
				salt.ionNames.push_back(name);
				salt.coefficients.push_back(static_cast<std::uint32_t>(coefficient));
			}
		}
		salts.push_back(salt);
	}
	return m_fenra->init(initString, errmsg, ions, pairs, sameKind, triples, salts, false);
}

} // namespace SALT_LIB
