/*	Reader of the tables of the VOC database: entries of a table text at the
	lines that hold "ENTITY".
*/
#ifndef POM_TableReaderH
#define POM_TableReaderH

#include <deque>
#include <string>
#include <vector>

#include "POM_VocData.h"

namespace POM {

/*! Splits a table text into entries: a line that holds the keyword begins a new entry, every
	other line is appended to the last one (each with a line feed); non-empty lines that begin
	with '#' are skipped.
	\param entries Emptied first.
	\return false when a line comes before the first entry; true otherwise (also with no entries).
*/
bool splitAtKeyword(const std::string & text, std::vector<std::string> & entries, const std::string & keyword);

/*! Fills the list with the VOC records of a table text (emptied when the text splits).
	\param errmsg Set to the missing-keyword message, or extended by the message of a failing
		entry and the entry (records before it stay in the list).
*/
bool read_table(const std::string & tableText, std::deque<VocData> & records, const char * tableId,
				std::string & errmsg);
/*! Same for the VOC-material records. */
bool read_table(const std::string & tableText, std::deque<VocMatData> & records, const char * tableId,
				std::string & errmsg);

} // namespace POM

#endif // POM_TableReaderH
