/*	The generic reader of the project file's definition lists.

	Every list of the project file (interfaces, climate conditions, output grids,
	assignments ...) is a run of sibling elements, one per entry. read_range_XML() reads
	them from the first one on, each into a default-constructed entry, and appends the
	entries to a list. A failing entry is reported with its number and its line.
*/
#ifndef VALLORN_ReadRangeXMLH
#define VALLORN_ReadRangeXMLH

#include <exception>
#include <vector>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace VALLORN {

/*! Reads every element from first on (first may be nullptr) as one T and appends it to list.
	Element names are not looked at; text and comment nodes between entries are passed over.
	The list is not emptied first: entries already in it stay in front and count in the entry
	numbers. T needs a default constructor and readXML(const TiXmlElement *).
	Throws KOR::Exception ("[read_range_XML]"): a KOR::Exception of the entry on top of "Error
	reading entry %1! Please check line: %2.", any other standard exception as "Error reading
	entry %1: %2 Please check line: %3." (%1 the entry number counted from 1, the line of the
	entry's element counted from 1). Entries read before the failure stay in the list.
*/
template <typename T>
void read_range_XML(const TiXmlElement * first, std::vector<T> & list) {
	const char * const FUNC_ID = "[read_range_XML]";
	for (const TiXmlElement * e = first; e != nullptr; e = e->NextSiblingElement()) {
		T entry;
		try {
			entry.readXML(e);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText("Error reading entry %1! Please check line: %2.")
								 .arg(static_cast<unsigned int>(list.size() + 1)).arg(e->Row()), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatText("Error reading entry %1: %2 Please check line: %3.")
								 .arg(static_cast<unsigned int>(list.size() + 1)).arg(ex.what()).arg(e->Row()), FUNC_ID);
		}
		list.push_back(std::move(entry));
	}
}

} // namespace VALLORN

#endif // VALLORN_ReadRangeXMLH
