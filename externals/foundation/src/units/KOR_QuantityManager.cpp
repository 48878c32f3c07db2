/*	The quantity list: adding, lookups and reading the quantity list text. */
#include "KOR_QuantityManager.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"
#include "KOR_StringUtils.h"

namespace KOR {

static const char * const MSG_DUPLICATE_QUANTITY	= "Quantity with ID name '%1' already exists in list.";
static const char * const MSG_UNKNOWN_PAIR			= "Unknown quantity '%1::%2'.";
static const char * const MSG_UNKNOWN_NAME			= "Unknown or undefined quantity '%1' (check/regenerate quantity list).";
static const char * const MSG_BAD_LINE				= "Cannot read quantity definition from line '%1'.";
static const char * const MSG_REPLACING				= "Replacing quantity '%1::%2' with new definition.\n";
static const char * const MSG_CANNOT_OPEN			= "Cannot open quantity file '%1'.";
static const char * const MSG_READ_FILE_ERROR		= "Error reading quantity file '%1'.";

/*! UTF-8 byte-order mark. */
static const char * const UTF8_BOM = "\xEF\xBB\xBF";


void QuantityManager::addQuantity(const Quantity & q) {
	// Type and name together form the key, so the same name may exist once per type, for example
	// as STATE and as FLUX.
	Key key(q.m_type, q.m_name);
	if (m_index.find(key) != m_index.end())
		throw Exception(FormatText(MSG_DUPLICATE_QUANTITY).arg(q.m_name), "[QuantityManager::addQuantity]");
	// The size before push_back is the position the new element will get: 0 for the first
	// quantity, 1 for the second. index() relies on these positions matching m_quantities.
	m_index[key] = static_cast<unsigned int>(m_quantities.size());
	m_quantities.push_back(q);
}


unsigned int QuantityManager::index(Quantity::type_t type, const std::string & name) const {
	std::map<Key, unsigned int>::const_iterator it = m_index.find(Key(type, name));
	return it == m_index.end() ? NOT_FOUND : it->second;
}


const Quantity & QuantityManager::quantity(Quantity::type_t type, const std::string & name) const {
	const unsigned int i = index(type, name);
	if (i == NOT_FOUND) {
		const int t = static_cast<int>(type);
		// type2string() throws for values outside 0 to 5. The range test shows "?" instead, so
		// that a search with NUM_QT still reports the unknown pair and its name.
		const std::string typeText = (t >= 0 && t < Quantity::NUM_QT) ? Quantity::type2string(t) : "?";
		throw Exception(FormatText(MSG_UNKNOWN_PAIR).arg(typeText).arg(name), "[QuantityManager::quantity]");
	}
	// The result refers to the stored element and must not be used after clear().
	return m_quantities[i];
}


std::set<Quantity> QuantityManager::quantitiesWithName(const std::string & name) const {
	// As all matches share one name, the set's order comes down to the type, STATE first, whatever
	// the order in the list.
	std::set<Quantity> result;
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			result.insert(q);
	return result;
}


const Quantity & QuantityManager::firstQuantityWithName(const std::string & name) const {
	// The index needs a type as well, so the list is scanned; with several types under one name,
	// the one added first wins.
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			return q;
	throw Exception(FormatText(MSG_UNKNOWN_NAME).arg(name), "[Quantity::firstQuantityWithName]");
}


void QuantityManager::read(const std::string & text) {
	std::istringstream strm(text);
	std::string line;
	// Definitions are added to those already present. When a line fails, the quantities from the
	// lines before it stay in the list.
	while (std::getline(strm, line)) {
		trimInPlace(line, " \t\r");
		if (line.empty() || line[0] == '#')
			continue;
		// A fresh object per line keeps an omitted colour or description at its default instead of
		// inheriting that of the previous line.
		Quantity q;
		try {
			QuantityData::read(q, line);
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatText(MSG_BAD_LINE).arg(line), "[QuantityManager::read]");
		}
		const unsigned int i = index(q);
		if (i == NOT_FOUND) {
			addQuantity(q);
		}
		else {
			message(FormatText(MSG_REPLACING).arg(Quantity::type2string(q.m_type)).arg(q.m_name),
					MSG_PROGRESS, "QuantityManager::read", 1);
			// Overwriting in place keeps the position, and type and name are unchanged, so m_index
			// remains correct without an update.
			m_quantities[i] = q;
		}
	}
}


void QuantityManager::readFromFile(const Path & fname) {
	const char * const FUNC_ID = "[QuantityManager::readFromFile]";
	std::ifstream in;
	// Binary mode leaves line ends as they are; read() trims the carriage returns.
	if (!openInputFile(in, fname, std::ios_base::binary))
		throw Exception(FormatText(MSG_CANNOT_OPEN).arg(fname), FUNC_ID);
	std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// files saved by editors may start with a UTF-8 byte-order mark; it is not part of the first line
	if (content.compare(0, 3, UTF8_BOM) == 0)
		content.erase(0, 3);
	try {
		read(content);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText(MSG_READ_FILE_ERROR).arg(fname), FUNC_ID);
	}
}


void QuantityManager::clear() {
	// List and index are emptied together, since leftover index entries would point at removed
	// elements and make addQuantity() report duplicates.
	m_quantities.clear();
	m_index.clear();
}

} // namespace KOR
