/*	The VOC database in memory and the lookup tables of one calculation. */
#include "POM_PollutantModule.h"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>

#include "POM_TableReader.h"
#include "SALT_LIB_TextUtils.h"

namespace POM {

namespace {

// Loads the VOC database into memory and resolves the VOCs and materials of a calculation to
// records that are then read by index. readDatabase() first splits the file into table texts and
// parses them afterwards; init() must follow it, because it stores pointers into the two deques
// and completes the mu factors there. logKVOC() uses those pointers directly, while partC() and
// muFactor() go through combination(), which checks the indices and the record. A new
// readDatabase() or clear() drops the pointers, so init() has to run again before the next lookup.
const char * const TABLE_KEYWORD = "TABLE";
const char * const TABLE_VOC_DATA = "VOC_DATA";
const char * const TABLE_VOC_MATERIAL_DATA = "VOC_MATERIAL_DATA";

const char * const MSG_CANNOT_OPEN = "Couldn't open database '%1'.";
const char * const MSG_CANNOT_READ = "Error reading database '%1'.";
const char * const MSG_EXPECTED_TABLE = "Expected table keyword 'TABLE', got line '%1'.";
const char * const MSG_MISSING_TABLE_ID = "Missing table id after keyword 'TABLE' in line '%1'.";
const char * const MSG_ERROR_VOC_DATA = "Error reading table VOC_DATA: %1";
const char * const MSG_ERROR_VOC_MATERIAL_DATA = "Error reading table VOC_MATERIAL_DATA: %1";
const char * const INIT_PREFIX = "[PollutantModule::init]  ";

/*! The first record of the list for the VOC and the material (compared without case). */
template <typename Records>
auto findRecord(Records & records, const std::string & voc, const std::string & material) -> decltype(&records.front()) {
	// The material is lower-cased once before the search, while the VOC name has to match exactly.
	// Because Records is a template parameter, init() gets a writable record and findVocMatData()
	// a const one.
	const std::string lower = KOR::toLowerCopy(material);
	for (auto & d : records)
		if (d.vocName == voc && KOR::toLowerCopy(d.materialID) == lower)
			return &d;
	return nullptr;
}

} // namespace


void PollutantModule::readDatabase(const KOR::Path & path) {
	const char * const FUNC_ID = "[PollutantModule::readDatabase]";
	std::ifstream in;
	if (!KOR::openInputFile(in, path))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(path), FUNC_ID);
	// Clearing waits until the file is open, so a wrong path leaves the loaded database untouched.
	// A later failure leaves the module empty or partly filled.
	clear();

	// Table id and collected text, in file order. Parsing starts only after the whole file has
	// been read without a stream error.
	std::vector<std::pair<std::string, std::string> > tables;
	std::string line;
	while (std::getline(in, line)) {
		if (line.empty() || line[0] == '#' || SALT_LIB::isHashAndBlankLine(line))
			continue;
		const std::size_t pos = line.find(TABLE_KEYWORD);
		if (line.size() >= 5 && pos != std::string::npos) {
			// the keyword must be followed by a separator and the id
			if (pos + 5 == line.size())
				throw KOR::Exception(KOR::FormatText(MSG_MISSING_TABLE_ID).arg(line), FUNC_ID);
			tables.emplace_back(SALT_LIB::textAfterKeyword(line, pos, 5), std::string());
			continue;
		}
		if (tables.empty())
			throw KOR::Exception(KOR::FormatText(MSG_EXPECTED_TABLE).arg(line), FUNC_ID);
		// getline() removed the line feed; it is put back because the table reader splits the text
		// into lines again.
		tables.back().second += line + "\n";
	}
	// a directory or an unreadable file opens but cannot be read: no silent empty database
	if (in.bad())
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_READ).arg(path), FUNC_ID);

	std::string errmsg;
	for (const auto & t : tables) {
		// Each read_table() call empties its list first, so of two tables with the same id the
		// later one replaces the records of the earlier.
		if (t.first == TABLE_VOC_DATA) {
			if (!read_table(t.second, vocData, TABLE_VOC_DATA, errmsg))
				throw KOR::Exception(KOR::FormatText(MSG_ERROR_VOC_DATA).arg(errmsg), FUNC_ID);
		}
		else if (t.first == TABLE_VOC_MATERIAL_DATA) {
			if (!read_table(t.second, vocMatData, TABLE_VOC_MATERIAL_DATA, errmsg))
				throw KOR::Exception(KOR::FormatText(MSG_ERROR_VOC_MATERIAL_DATA).arg(errmsg), FUNC_ID);
		}
		else {
			// The lines of an unknown table were collected under its own id, so skipping it does
			// not disturb the tables around it.
			std::cerr << "Unknown table id '" << t.first << "'! Ignoring table..." << std::endl;
		}
	}
	for (const VocMatData & d : vocMatData)
		materialIDs.insert(KOR::toLowerCopy(d.materialID));
}


bool PollutantModule::init(const std::vector<std::string> & vocs, const std::vector<std::string> & materials,
						   bool requireComplete, std::string & errmsg)
{
	if (vocs.empty()) {
		errmsg = std::string(INIT_PREFIX) + "Invalid input (vector is empty)!";
		return false;
	}
	vocNames = vocs;
	materialNames = materials;
	vocDataRefs.clear();
	for (const std::string & voc : vocs) {
		const VocData * found = nullptr;
		for (const VocData & d : vocData)
			if (d.name == voc) {
				// The first record with the name wins. The address stays valid because the deque
				// does not change until the next read or clear.
				found = &d;
				break;
			}
		if (found == nullptr) {
			errmsg = std::string(INIT_PREFIX) + "VOCData '" + voc + "' not in database!";
			return false;
		}
		vocDataRefs.push_back(found);
	}
	// Resetting the table and both counts before the early return makes partC(), muFactor() and
	// logKVOC() reject every material index when no materials are given; RVOC() still works then.
	vocMatTable.clear();
	nMaterials = 0;
	nVOCs = 0;
	if (materials.empty()) {
		if (requireComplete) {
			errmsg = std::string(INIT_PREFIX) + "No materials specified!";
			return false;
		}
		return true;
	}
	// Database materials match without case, but "Air" must be spelled exactly so to pass without
	// a record in the file.
	for (const std::string & m : materials)
		if (materialIDs.find(KOR::toLowerCopy(m)) == materialIDs.end() && m != VocMatData::AIR_ID) {
			errmsg = std::string(INIT_PREFIX) + "Material '" + m + "' unknown/not referenced in database!";
			return false;
		}
	// Both counts must be set before the loop, since checkParameters() reaches the table through
	// combination(), which tests indices against them.
	nVOCs = static_cast<std::uint32_t>(vocs.size());
	nMaterials = static_cast<std::uint32_t>(materials.size());
	vocMatTable.assign(nMaterials, std::vector<const VocMatData *>(nVOCs, nullptr));

	for (std::uint32_t v=0; v<nVOCs; ++v) {
		for (std::uint32_t m=0; m<nMaterials; ++m) {
			VocMatData * rec = findRecord(vocMatData, vocs[v], materials[m]);
			if (!requireComplete) {
				// Records go in as found: a missing one stays nullptr, which the lookups report by
				// throwing, and no mu factor is computed.
				vocMatTable[m][v] = rec;
				continue;
			}
			if (rec == nullptr) {
				if (materials[m] != VocMatData::AIR_ID) {
					errmsg = std::string(INIT_PREFIX) + "Data missing in DB for combination of VOC '" + vocs[v]
							+ "' and material '" + materials[m] + "'!";
					return false;
				}
				VocMatData air;
				air.clear();
				air.vocName = vocs[v];
				air.materialID = VocMatData::AIR_ID;
				air.muFactor = 1.0;
				air.partCoeff = 1.0;
				air.isAir = true;
				// appending to the deque keeps every reference stored so far valid
				vocMatData.push_back(air);
				rec = &vocMatData.back();
			}
			// The file reader leaves the mu factor at 0, so it is computed before the check, which
			// demands more than 0. With Dair = 8e-6 at the reference temperature, partCoeff = 1000
			// and DM = 1e-10 it becomes 8e-6 / 1e-7 = 80.
			rec->computeMuFactor(*vocDataRefs[v]);
			// Storing comes before checking, because checkParameters() reads the values back
			// through this table entry.
			vocMatTable[m][v] = rec;
			checkParameters(v, m);
		}
	}
	return true;
}


// The pointer tables must be emptied together with the deques they point into.
void PollutantModule::clear() {
	vocData.clear();
	vocMatData.clear();
	materialIDs.clear();
	vocNames.clear();
	materialNames.clear();
	vocDataRefs.clear();
	vocMatTable.clear();
	nMaterials = 0;
	nVOCs = 0;
}


double PollutantModule::RVOC(std::uint32_t v) const {
	if (v >= vocDataRefs.size())
		throw KOR::Exception("Index out of bounds.", "[PollutantModule::RVOC]");
	return vocDataRefs[v]->gasConstant();
}


double PollutantModule::logKVOC(std::uint32_t v, std::uint32_t m, double T) const {
	const char * const FUNC_ID = "[PollutantModule::logKVOC]";
	if (v >= vocDataRefs.size())
		throw KOR::Exception("VOC index out of bounds.", FUNC_ID);
	if (m >= nMaterials)
		throw KOR::Exception("Material index out of bounds.", FUNC_ID);
	const VocMatData * rec = vocMatTable[m][v];
	if (rec == nullptr)
		throw KOR::Exception(KOR::FormatText("No data for the combination of VOC '%1' and material '%2'.")
							 .arg(vocNames[v]).arg(materialNames[m]), FUNC_ID);
	const VocData & voc = *vocDataRefs[v];
	// For a material other than air, Dair cancels at the reference temperature, leaving partCoeff
	// * DM / (R T); at other temperatures the result follows Dair(T) / T.
	return voc.Dair(T) / (rec->muFactor * voc.gasConstant() * T);
}


const VocMatData & PollutantModule::combination(std::uint32_t v, std::uint32_t m, const char * funcId) const {
	if (v >= nVOCs)
		throw std::runtime_error(std::string(funcId) + "  VOC index out of bounds");
	if (m >= nMaterials)
		throw std::runtime_error(std::string(funcId) + "  Material index out of bounds");
	const VocMatData * rec = vocMatTable[m][v];
	if (rec == nullptr)
		throw std::runtime_error(std::string(funcId) + "  No data for the combination of VOC '" + vocNames[v]
								 + "' and material '" + materialNames[m] + "'");
	return *rec;
}


double PollutantModule::partC(std::uint32_t v, std::uint32_t m) const {
	return combination(v, m, "[PollutantModule::partC]").partCoeff;
}


double PollutantModule::muFactor(std::uint32_t v, std::uint32_t m) const {
	return combination(v, m, "[PollutantModule::muFactor]").muFactor;
}


void PollutantModule::checkParameters(std::uint32_t v, std::uint32_t m) const {
	const char * const FUNC_ID = "[PollutantModule::checkParameters]";
	try {
		KOR::Parameter partCoeff("partCoeff", partC(v, m), "---");
		KOR::Parameter mu("muFactor", muFactor(v, m), "---");
		// The flag decides whether the bound itself passes: a partition coefficient of exactly 1,
		// as in generated air records, is accepted, a mu factor of 0 is not.
		partCoeff.checkIfValueIsUpperBound(KOR::Parameter("partCoeff", 1, "---"), true);
		mu.checkIfValueIsUpperBound(KOR::Parameter("muFactor", 0, "---"), false);
	}
	catch (std::exception & ex) {
		// The detailed reason goes to the log, since the exception thrown next names only the VOC
		// and the material.
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 0);
		throw KOR::Exception("Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = " + vocNames[v] + ", "
							 + materialNames[m], FUNC_ID);
	}
}


const VocMatData * PollutantModule::findVocMatData(const std::string & voc, const std::string & material) const {
	return findRecord(vocMatData, voc, material);
}

} // namespace POM
