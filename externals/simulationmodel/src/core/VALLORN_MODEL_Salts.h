/*	The salt sub-model of the simulation model.

	It holds one prepared salt library per OpenMP thread, each with the same
	calculation species (the dissolved salt first, then the solids it can form),
	and a small workspace per thread for the activity model and the
	crystallisation rates, so that the per-element salt calculations allocate
	nothing and share nothing between threads.

	Threads: init() runs on one thread before the run. The instance count is the
	largest team the model's evaluation can open (omp_get_max_threads() at
	set-up); threadData() checks the calling thread's number against it and
	throws instead of reading past the end when a later team is larger.
*/
#ifndef VALLORN_MODEL_SaltsH
#define VALLORN_MODEL_SaltsH

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <KOR_Path.h>

namespace SALT_LIB {
	class SaltLibrary;
	class Species;
}

namespace VALLORN {
	class ModelSettingsSalt;
}

namespace VALLORN_MODEL {

/*! Salt libraries and workspaces of the threads (see file comment). Not copyable. */
class Salts {
public:
	/*! Per-thread workspace of the salt calculations, sized by init(). */
	struct Workspace {
		std::vector<double>	ionMolalities;		///< Per ion of the dissolved salt, mol/kg.
		std::vector<double>	lnActivities;		///< Per ion.
		std::vector<double>	saturationRatios;	///< Per solid.
		std::vector<double>	lnK;				///< Per solid.
		std::vector<double>	massDensities;		///< Per calculation species, kg/m3.
		std::vector<double>	rates;				///< Per calculation species, kg/m3s.
	};

	Salts();
	~Salts();
	Salts(const Salts &) = delete;
	Salts & operator=(const Salts &) = delete;

	/*! Creates and prepares one salt library per possible thread from the settings, the path's
		placeholders resolved with placeholders; fills the species list and the counts. Every
		instance is checked alike. Throws KOR::Exception ("[Salts::init]") stacked under
		"Salt module initialization failed.".
	*/
	void init(const VALLORN::ModelSettingsSalt & settings, const std::map<std::string, KOR::Path> & placeholders);

	/*! True after a successful init(). */
	bool initialized() const { return !m_libraries.empty() && !m_speciesList.empty(); }

	/*! The salt library of the calling thread. Throws KOR::Exception ("[Salts::threadData]") when
		the thread number has no instance. Allocates nothing on success.
	*/
	SALT_LIB::SaltLibrary & threadData() const;
	/*! The workspace of the calling thread (checked like threadData()). */
	Workspace & threadWorkspace() const;

	/*! Density of the salt solution of molality m (mol/kg), kg/m3: 1000 (1 + m M), M the molar
		mass of the dissolved salt. The temperature does not enter.
	*/
	double solutionDensity(double m, double T) const;

	/*! Molar mass of the dissolved salt, kg/mol. */
	double molarMass() const { return m_molarMass; }

	/*! The calculation species, dissolved salt first (records of the libraries, not owned). */
	std::vector<const SALT_LIB::Species *>	m_speciesList;
	/*! Number of calculation species. */
	unsigned int							m_speciesCount = 0;
	/*! Number of solid species. */
	unsigned int							m_solidCount = 0;
	/*! Number of ion species (0 in the single-salt model). */
	unsigned int							m_ionCount = 0;

private:
	/*! Index of the calling thread's instance; throws when there is none. */
	std::size_t threadIndex() const;

	std::vector<std::unique_ptr<SALT_LIB::SaltLibrary> >	m_libraries;
	std::vector<std::unique_ptr<Workspace> >				m_workspaces;
	double													m_molarMass = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_SaltsH
