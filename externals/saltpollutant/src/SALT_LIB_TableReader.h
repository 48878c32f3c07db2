/*	Reader of the salt database tables whose text is a sequence of "ENTITY" entries. */
#ifndef SALT_LIB_TableReaderH
#define SALT_LIB_TableReaderH

#include <string>
#include <vector>

#include "SALT_LIB_Constants.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

/*! Fills a table from the entries of a table text, the form shared by the entry tables.
	\param onMissingKeyword Called with errmsg when the first line holds no "ENTITY".
	\param onFailedEntry Called with errmsg and the entry after the record's reader failed.
	The table is emptied once the text splits into entries; the failing record is kept.
*/
template <typename T, typename MissingKeyword, typename FailedEntry>
bool readEntryTable(const std::string & tableText, std::vector<T> & table, std::string & errmsg,
					MissingKeyword onMissingKeyword, FailedEntry onFailedEntry)
{
	std::vector<std::string> entries;
	if (!splitEntries(tableText, entries, ENTITY_KEYWORD)) {
		onMissingKeyword(errmsg);
		return false;
	}
	table.clear();
	for (const std::string & entry : entries) {
		T record;
		record.clear();
		const bool ok = record.read(entry, errmsg);
		table.push_back(record);
		if (!ok) {
			onFailedEntry(errmsg, entry);
			return false;
		}
	}
	return true;
}


/*! Fills a table from the entries of a table text (record types with clear() and
	read(entry, errmsg)).
	\param tableText The table's data lines, each ended by a line feed.
	\param table Emptied when the text splits into entries, then filled in entry order.
	\param tableId Name of the table in messages.
	\param errmsg Set to the missing-keyword message when the first line holds no "ENTITY";
		a failing entry appends the reader's message and the entry.
	\return false at the first failure.
*/
template <typename T>
bool read_table(const std::string & tableText, std::vector<T> & table, const std::string & tableId, std::string & errmsg) {
	return readEntryTable(tableText, table, errmsg,
		[&tableId](std::string & err) {
			err = "[SALT_LIB::read_table]  Error in salt data base table: '" + tableId + "', missing keyword '"
					+ ENTITY_KEYWORD + "'.\n";
		},
		[&tableId](std::string & err, const std::string & entry) {
			err += "[SALT_LIB::read_table]  Error reading entry from in data base table: '" + tableId
					+ "'. Entry was:\n" + entry + "\n";
		});
}

} // namespace SALT_LIB

#endif // SALT_LIB_TableReaderH
