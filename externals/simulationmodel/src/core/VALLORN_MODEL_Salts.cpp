/*
 * Sets up the salt calculation with one library and one workspace per thread and hands each thread
 * its own pair. init() prepares the first library, takes the species list, counts and molar mass
 * from it, then builds the others and requires the same species in the same order. The workspaces
 * are sized last, once the libraries are known to agree. threadData() and threadWorkspace() both
 * go through threadIndex(), so library i and workspace i serve thread i.
 */
#include "VALLORN_MODEL_Salts.h"

#include <algorithm>
#include <exception>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VALLORN_ModelSettingsSalt.h>

namespace VALLORN_MODEL {

namespace {
const char * const FUNC_ID = "[Salts::init]";
const char * const MSG_SETTING_UP_SALT		= "Setting up salt module\n";
const char * const MSG_MISSING_SALT_DATABASE = "Missing salt database filename.";
const char * const MSG_MISSING_SALT_SPECIES	= "Missing salt species ID string.";
const char * const MSG_READING_DATABASE		= "Reading salt database '%1'.\n";
const char * const MSG_DATABASE_ERROR		= "%1\nError reading salt database file '%2'.";
const char * const MSG_DATABASE_READ		= "Salt database read with %1 species\n";
const char * const MSG_SPECIES_ERROR		= "%1\nError preparing salt data base for calculation.";
const char * const MSG_CALCULATION_ERROR	= "%1\nError initializing salt library for calculation.";
const char * const MSG_ONLY_SINGLE_SALT		= "Currently only the single-salt model is implemented.";
const char * const MSG_INIT_FAILED			= "Salt module initialization failed.";
const char * const MSG_REMAINING_INSTANCES	= "Initializing remaining salt library instances for parallel solver\n";
const char * const MSG_INSTANCE_DIFFERS		= "Salt library instance %1 was set up with other calculation species than instance 0.";
const char * const MSG_NO_INSTANCE			= "No salt library instance for thread %1 (the model was set up for %2 threads).";

/*! Reads and prepares one library; progress messages only for the first instance. Throws
	KOR::Exception with the library's reason.
*/
void prepareLibrary(SALT_LIB::SaltLibrary & lib, const std::string & path, const std::string & speciesIDs,
					std::vector<const SALT_LIB::Species *> & species, bool first)
{
	std::string err;
	if (!lib.readDatabase(path, err))
		throw KOR::Exception(KOR::FormatText(MSG_DATABASE_ERROR).arg(err).arg(path), FUNC_ID);
	if (first)
		KOR::message(KOR::FormatText(MSG_DATABASE_READ).arg(lib.m_species.size()), KOR::MSG_PROGRESS, "", 1);
	err.clear();
	if (!lib.initSpecies(err))
		throw KOR::Exception(KOR::FormatText(MSG_SPECIES_ERROR).arg(err), FUNC_ID);
	err.clear();
	std::string ids = speciesIDs;
	if (!lib.initCalculation(ids, species, err))
		throw KOR::Exception(KOR::FormatText(MSG_CALCULATION_ERROR).arg(err), FUNC_ID);
	if (!lib.m_singleSaltModel)
		throw KOR::Exception(MSG_ONLY_SINGLE_SALT, FUNC_ID);
}
} // namespace


Salts::Salts() = default;
Salts::~Salts() = default;


void Salts::init(const VALLORN::ModelSettingsSalt & settings, const std::map<std::string, KOR::Path> & placeholders) {
	// one instance for every thread an evaluation team can have
	const int threads = std::max(1, omp_get_max_threads());
	// Earlier results go first, so a repeated init() starts from nothing. No evaluation may run
	// meanwhile, as this frees the libraries it would use.
	m_libraries.clear();
	m_workspaces.clear();
	m_speciesList.clear();
	m_speciesCount = m_solidCount = m_ionCount = 0;

	KOR::message(MSG_SETTING_UP_SALT, KOR::MSG_PROGRESS, FUNC_ID, 1);
	std::string path;
	try {
		// The inner handlers turn other standard exceptions into a KOR::Exception, because the
		// outer handler catches only that type; otherwise its cleanup and stacked message would be
		// skipped.
		try {
			if (!settings.m_saltDatabase.isValid())
				throw KOR::Exception(MSG_MISSING_SALT_DATABASE, FUNC_ID);
			if (settings.m_saltSpeciesIDs.empty())
				throw KOR::Exception(MSG_MISSING_SALT_SPECIES, FUNC_ID);
			KOR::IndentationGuard indent;
			KOR::message(KOR::FormatText(MSG_READING_DATABASE).arg(settings.m_saltDatabase.str()),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
			// The progress message shows the path as set; reading and its error messages use the
			// resolved one, for the further instances too.
			path = settings.m_saltDatabase.withReplacedPlaceholders(placeholders).str();
			m_libraries.emplace_back(new SALT_LIB::SaltLibrary);
			prepareLibrary(*m_libraries.front(), path, settings.m_saltSpeciesIDs, m_speciesList, true);
			const SALT_LIB::SaltLibrary & lib = *m_libraries.front();
			m_speciesCount = static_cast<unsigned int>(m_speciesList.size());
			m_solidCount = lib.m_solidCount;
			m_ionCount = 0;
			// The dissolved salt comes first, so entry 0 is its molar mass; with no entry, the 0
			// makes solutionDensity() return 1000 for every finite molality.
			m_molarMass = lib.m_molarMasses.empty() ? 0.0 : lib.m_molarMasses[0];
		}
		catch (KOR::Exception &) {
			throw;
		}
		catch (std::exception & ex) {
			throw KOR::Exception(ex.what(), FUNC_ID);
		}

		KOR::IndentationGuard indent;
		KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(MSG_REMAINING_INSTANCES, KOR::MSG_PROGRESS, FUNC_ID, 1);
		// every further instance is checked like the first and must give the same species
		for (int i = 1; i < threads; ++i) {
			m_libraries.emplace_back(new SALT_LIB::SaltLibrary);
			std::vector<const SALT_LIB::Species *> species;
			try {
				prepareLibrary(*m_libraries.back(), path, settings.m_saltSpeciesIDs, species, false);
			}
			catch (KOR::Exception &) {
				throw;
			}
			catch (std::exception & ex) {
				throw KOR::Exception(ex.what(), FUNC_ID);
			}
			// The sizes are compared first, so k stays valid in both lists. Order counts too: with
			// A, B in instance 0, a list B, A is refused.
			bool same = species.size() == m_speciesList.size();
			for (std::size_t k = 0; same && k < species.size(); ++k)
				same = species[k]->m_ID == m_speciesList[k]->m_ID;
			if (!same)
				throw KOR::Exception(KOR::FormatText(MSG_INSTANCE_DIFFERS).arg(i), FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		// The species pointers refer to library records, so list and libraries are dropped
		// together, and initialized() returns false afterwards.
		m_libraries.clear();
		m_speciesList.clear();
		throw KOR::Exception(ex, MSG_INIT_FAILED, FUNC_ID);
	}

	const SALT_LIB::SaltLibrary & lib = *m_libraries.front();
	// A null m_fenra counts as zero ions and leaves both ion vectors empty.
	const std::size_t ions = lib.m_fenra ? lib.m_fenra->ions().size() : 0;
	for (std::size_t i = 0; i < m_libraries.size(); ++i) {
		std::unique_ptr<Workspace> w(new Workspace);
		w->ionMolalities.assign(ions, 0.0);
		w->lnActivities.assign(ions, 0.0);
		w->saturationRatios.assign(m_solidCount, 0.0);
		w->lnK.assign(m_solidCount, 0.0);
		w->massDensities.assign(m_speciesCount, 0.0);
		w->rates.assign(m_speciesCount, 0.0);
		// One workspace per library in the same order, so the bounds check in threadIndex()
		// against the libraries covers the workspaces too.
		m_workspaces.push_back(std::move(w));
	}
}


std::size_t Salts::threadIndex() const {
	// Outside a parallel region the number is 0, so serial callers get instance 0. With 8
	// instances, threads 0 to 7 pass and thread 8 throws.
	const int t = omp_get_thread_num();
	if (t < 0 || static_cast<std::size_t>(t) >= m_libraries.size())
		throw KOR::Exception(KOR::FormatText(MSG_NO_INSTANCE).arg(t).arg(m_libraries.size()), "[Salts::threadData]");
	return static_cast<std::size_t>(t);
}


SALT_LIB::SaltLibrary & Salts::threadData() const {
	return *m_libraries[threadIndex()];
}


Salts::Workspace & Salts::threadWorkspace() const {
	return *m_workspaces[threadIndex()];
}


double Salts::solutionDensity(double m, double /*T*/) const {
	// With m = 2 mol/kg and a molar mass of 0.05 kg/mol this gives 1000 * (1 + 0.1) = 1100 kg/m3.
	return 1000*(1 + m*m_molarMass);
}

} // namespace VALLORN_MODEL
