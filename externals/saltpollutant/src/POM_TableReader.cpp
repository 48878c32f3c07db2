/*	Reader of the tables of the VOC database. */
#include "POM_TableReader.h"

#include "SALT_LIB_TextUtils.h"

namespace POM {

namespace {

// Turns the text of one database table into records: the text is cut into entries at the ENTITY
// lines, and a fresh record parses each entry. Both read_table() overloads share one template,
// which stops at the first entry that fails.
const char * const ENTITY_KEYWORD = "ENTITY";

template <typename T>
bool readRecords(const std::string & tableText, std::deque<T> & records, const char * tableId, std::string & errmsg) {
	std::vector<std::string> entries;
	if (!splitAtKeyword(tableText, entries, ENTITY_KEYWORD)) {
		errmsg = std::string("[POM::read_table]  Error in data base table: '") + tableId + "', missing keyword '"
				+ ENTITY_KEYWORD + "'.\n";
		return false;
	}
	// Reached only after a successful split, so a text with content before its first ENTITY line
	// leaves the old records in place.
	records.clear();
	for (const std::string & entry : entries) {
		T record;
		record.clear();
		if (!record.read(entry, errmsg)) {
			// Appended, because the record has already written its own reason into errmsg.
			errmsg += std::string("\n[POM::read_table]  Error reading entry from in data base table: '") + tableId
					+ "'. Entry was:\n" + entry + "\n";
			return false;
		}
		records.push_back(record);
	}
	return true;
}

} // namespace


bool splitAtKeyword(const std::string & text, std::vector<std::string> & entries, const std::string & keyword) {
	return SALT_LIB::splitEntries(text, entries, keyword, true);
}


bool read_table(const std::string & tableText, std::deque<VocData> & records, const char * tableId,
				std::string & errmsg)
{
	return readRecords(tableText, records, tableId, errmsg);
}


bool read_table(const std::string & tableText, std::deque<VocMatData> & records, const char * tableId,
				std::string & errmsg)
{
	return readRecords(tableText, records, tableId, errmsg);
}

} // namespace POM
