/*	The salt database in memory and the salt calculations of one thread.

	Life cycle: construct, readDatabase(), initSpecies() (links the records and
	prepares their splines), initCalculation() (chooses the single-salt or the
	ion-mixture model for a list of species and sets up the Fenra activity model
	and the Osmid library); then per evaluation m_fenra->calculate() followed by
	crystallizationRates().

	Stable addresses: the species hold pointers into the record tables and the
	calculation species point into the species table. These tables are never
	refilled after linking: readDatabase() on a linked library first drops every
	link and the calculation set-up, so nothing points into a refilled table.
	A SaltLibrary is neither copied nor moved.

	Errors: the database readers and the set-up report false and append their
	reason to an error text. These calls throw std::runtime_error, whose text
	begins with the function id: querySpecies(), the Species accessors,
	crystallizationRates() and Fenra::calculate(). A non-number in a spline line
	of the database throws KOR::Exception out of readDatabase(). Callers that
	evaluate inside an OpenMP region must catch inside the region.

	Threads: no locks; every OpenMP thread has its own SaltLibrary. The run-time
	calls allocate nothing.
*/
#ifndef SALT_LIB_SaltLibraryH
#define SALT_LIB_SaltLibraryH

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SALT_LIB_Fenra.h"
#include "SALT_LIB_Osmid.h"
#include "SALT_LIB_PitzerRecords.h"
#include "SALT_LIB_SaltBaseData.h"
#include "SALT_LIB_SaltSolution.h"
#include "SALT_LIB_Species.h"

namespace SALT_LIB {

/*! Salt database, calculation set-up and crystallisation kinetics. */
class SaltLibrary {
public:
	/*! Empty tables and set-up; empty Fenra and Osmid objects. */
	SaltLibrary();
	~SaltLibrary();
	SaltLibrary(const SaltLibrary &) = delete;
	SaltLibrary & operator=(const SaltLibrary &) = delete;

	/*! Reads a salt database file (".sdb") into the tables.
		\param path UTF-8 path.
		\param errmsg Receives the reasons on failure, innermost reader first.
		\return false when the file cannot be opened or a table cannot be read.
		Throws KOR::Exception for a non-number in a spline line.
	*/
	bool readDatabase(const std::string & path, std::string & errmsg);
	/*! Replaces the species table from its text (one species per line). */
	bool readSpeciesTable(const std::string & tableText, std::string & errmsg);
	/*! Replaces one of the five Pitzer tables from its text. */
	bool readPitzerTable(const std::string & tableId, const std::string & tableText, std::string & errmsg);

	/*! The first species with exactly this ID, nullptr when there is none. */
	const Species * findSpecies(const std::string & id) const;
	/*! The first species with exactly this ID. Throws std::runtime_error
		"[SaltLibrary::querySpecies]  Species ID '<id>' unknown in database!".
	*/
	const Species * querySpecies(const std::string & id) const;

	/*! Links every species to its records (errmsg emptied first). */
	bool updateReferences(std::string & errmsg);
	/*! updateReferences() and the spline preparation of the linked records. */
	bool initSpecies(std::string & errmsg);
	/*! Sets up the calculation for a list of species IDs.
		\param speciesIDs In: names separated by blanks; out: rewritten as ions, solution, solids.
		\param speciesList Receives the calculation species (not owned).
		\param errmsg Receives the reason on failure.
	*/
	bool initCalculation(std::string & speciesIDs, std::vector<const Species *> & speciesList, std::string & errmsg);

	/*! Precipitation, dissolution and hydrate-transition rates of the solids in one element.
		\param n Entries of the rate vector (the calculation species count).
		\param T Temperature (not used).
		\param massDensities Mass density per calculation species in kg/m3.
		\param moistureMassDensity In kg/m3.
		\param saturationRatios Per solid in solid order (from Fenra::calculate).
		\param lnK Per solid in solid order (from Fenra::calculate).
		\param relHum Water activity of the pore solution including the pore-size effect.
		\param liquidVolumeFraction, freeVolumeFraction Pore volume fractions of the solution and
			of the free pore space, neither solution nor crystal. Their sum is the pore space that
			crystals leave; a negative free fraction tells by how much crystals overfill the pores.
			Where the sum is not positive the pores count as full of solution when there is
			moisture, else as holding none.
		\param openPorosity Open porosity of the material in m3/m3. Crystals grow only into the
			pore space that crystals leave (solution or free): their growth, precipitation and
			hydration alike, fades out in a smooth cubic from where that space is 1 % of the open
			porosity to where it is 0.5 %, and stops there, short of the pore volume. Where it is
			held back, the dissolution just below saturation fades in by the same factor, so that
			the rate keeps one slope through saturation.
		\param rates Out: mass rate per calculation species in kg/(m3 s).
		\param waterRate Out: rate of the liquid water in kg/(m3 s).
		Throws std::runtime_error for missing kinetics, equal hydrate water counts or a bad
		dissociation index; the outputs are then partly written.
	*/
	void crystallizationRates(unsigned int n, double T, const double * massDensities, double moistureMassDensity,
							  const double * saturationRatios, const double * lnK, double relHum,
							  double liquidVolumeFraction, double freeVolumeFraction, double openPorosity,
							  double * rates, double & waterRate) const;

	// *** Database tables (never refilled while linked) ***

	std::vector<Species>				m_species;
	std::vector<SaltBaseData>			m_saltBaseData;
	std::vector<PitzerIon>				m_pitzerIons;
	std::vector<PitzerIonPair>			m_pitzerIonPairs;
	std::vector<PitzerIonPairSameKind>	m_pitzerIonPairsSameKind;
	std::vector<PitzerIonTriple>		m_pitzerIonTriples;
	std::vector<PitzerSalt>				m_pitzerSalts;
	std::vector<SaltSolution>			m_saltSolutions;

	// *** Library objects ***

	/*! The activity model (owned). */
	std::unique_ptr<Fenra>				m_fenra;
	/*! The equilibrium library (owned). */
	std::unique_ptr<Osmid>				m_osmid;

	// *** Calculation set-up ***

	/*! True after a single-salt set-up, false after a mixture set-up. */
	bool								m_singleSaltModel = false;
	/*! Number of ions of the solution. */
	std::int32_t						m_ionCount = 0;
	/*! Number of solid species. */
	std::uint32_t						m_solidCount = 0;
	/*! Position of the first solid in the calculation species. */
	std::int32_t						m_firstSolidIndex = 0;
	/*! Length of the calculation species list. */
	std::uint32_t						m_calcSpeciesCount = 0;
	/*! Molar mass per calculation species in kg/mol. */
	std::vector<double>					m_molarMasses;
	/*! Single-salt model: coefficients of the dissolved salt's ions in dissociation order. */
	std::vector<double>					m_stoichCoeffs;
	/*! Single-salt model: the dissolved salt, then the solids; mixture: the ions, then the solids. */
	std::vector<const Species *>		m_calcSpecies;
	/*! Per species table row: its calculation index, or -1. */
	std::vector<int>					m_dbIndexMap;

private:
	/*! Builds the Fenra lists from the tables and initialises the model. */
	bool initFenra(const std::string & initString, std::string & errmsg);
	/*! Drops every link and the calculation set-up (before tables are refilled). */
	void resetLinks();
	/*! True once updateReferences() has run on the current tables. */
	bool								m_linked = false;
};

} // namespace SALT_LIB

#endif // SALT_LIB_SaltLibraryH
