/*	The VOC database in memory and the lookup tables of one calculation.

	readDatabase() reads a VOC database file (".vdb"); init() builds, for the
	VOCs and database materials of a project, the table of VOC-material records
	(generating records for "Air" where the file has none); the balance and flux
	modules then read the data by VOC index and material index.

	Stable addresses: vocDataRefs and vocMatTable point into vocData and
	vocMatData, which are deques: init() appends air records while it fills the
	table, and appending to a deque leaves every stored reference valid. The
	references stay valid until the next readDatabase() or clear().

	Errors: readDatabase() and checkParameters() throw KOR::Exception; init()
	returns false with its reason; RVOC() and logKVOC() throw KOR::Exception for a
	bad index. partC() and muFactor() throw std::runtime_error (text beginning
	with the function id); callers that evaluate inside an OpenMP region must
	catch inside the region.

	Threads: after init() the module is only read; the evaluations keep no state
	and allocate nothing (except on their failure paths).
*/
#ifndef POM_PollutantModuleH
#define POM_PollutantModuleH

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include "POM_VocData.h"

namespace POM {

/*! VOC database and the VOC-material table of one calculation. */
class PollutantModule {
public:
	/*! Clears the module and reads the file. Throws KOR::Exception ("[PollutantModule::readDatabase]")
		when the file cannot be opened ("Couldn't open database '<path>'.") or read (a directory),
		for content before the first table, a header that ends after "TABLE", and a table that
		cannot be read. Tables with other ids are reported on the standard error stream and skipped.
	*/
	void readDatabase(const KOR::Path & path);
	/*! Builds vocDataRefs and vocMatTable for the VOCs and materials.
		\param requireComplete Every combination needs a record (air records are generated), and
			the partition coefficients and mu factors are checked (checkParameters, which throws).
		\param errmsg Set to the reason on failure.
	*/
	bool init(const std::vector<std::string> & vocs, const std::vector<std::string> & materials,
			  bool requireComplete, std::string & errmsg);
	/*! Empties every table and list. */
	void clear();

	/*! Specific gas constant of VOC v in J/(kg K). Throws KOR::Exception "Index out of bounds."
		("[PollutantModule::RVOC]").
	*/
	double RVOC(std::uint32_t v) const;
	/*! VOC permeability Dair(T) / (mu R_VOC T) of material m for VOC v at T in K, in s.
		Throws KOR::Exception "VOC index out of bounds." / "Material index out of bounds."
		("[PollutantModule::logKVOC]").
	*/
	double logKVOC(std::uint32_t v, std::uint32_t m, double T) const;
	/*! Partition coefficient of the combination. Throws std::runtime_error for a bad index or a
		combination without record.
	*/
	double partC(std::uint32_t v, std::uint32_t m) const;
	/*! Mu factor of the combination. Throws std::runtime_error as partC(). */
	double muFactor(std::uint32_t v, std::uint32_t m) const;
	/*! Checks partC >= 1 and muFactor > 0; throws KOR::Exception
		"Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = <VOC>, <material>"
		("[PollutantModule::checkParameters]") after logging the reason as an error.
	*/
	void checkParameters(std::uint32_t v, std::uint32_t m) const;
	/*! The first record for the VOC and material (material compared without case), or nullptr. */
	const VocMatData * findVocMatData(const std::string & voc, const std::string & material) const;

	/*! Records of VOC_DATA in file order. */
	std::deque<VocData>							vocData;
	/*! Records of VOC_MATERIAL_DATA in file order, then the generated air records. */
	std::deque<VocMatData>						vocMatData;
	/*! Lower-cased material IDs of all VOC-material records. */
	std::set<std::string>						materialIDs;
	/*! VOCs given to init(); position = VOC index. */
	std::vector<std::string>					vocNames;
	/*! Materials given to init(); position = material index. */
	std::vector<std::string>					materialNames;
	/*! The record of each VOC index (not owned). */
	std::vector<const VocData *>				vocDataRefs;
	/*! Row = material index, column = VOC index; nullptr where there is no record (not owned). */
	std::vector<std::vector<const VocMatData *> >	vocMatTable;
	/*! Number of rows of vocMatTable. */
	std::uint32_t								nMaterials = 0;
	/*! Number of columns of vocMatTable. */
	std::uint32_t								nVOCs = 0;

private:
	/*! The record of a combination (checked indices) for partC and muFactor. */
	const VocMatData & combination(std::uint32_t v, std::uint32_t m, const char * funcId) const;
};

} // namespace POM

#endif // POM_PollutantModuleH
