/*	Salt database file: line classes, tables and the table readers. */
#include "SALT_LIB_SaltLibrary.h"

#include <fstream>
#include <utility>

#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include "SALT_LIB_TableReader.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

namespace {

// Keyword of a table header line.
const char * const TABLE_KEYWORD = "TABLE";

/*! Messages of the four Pitzer entry tables: text without entry, failing entry. */
struct PitzerTableMessages {
	// Ends with an open quote; readPitzerEntries adds the keyword and the closing quote.
	const char * missingKeyword;
	// Complete message with its own line break, appended unchanged.
	const char * entryFailed;
};

const PitzerTableMessages ION_MESSAGES = {
	"[SaltLibrary::readPitzerTable]  Error in Pitzer ion data table, missing keyword '",
	"[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n" };
const PitzerTableMessages ION_PAIR_MESSAGES = {
	"[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair data table, missing keyword '",
	"[SaltLibrary::readPitzerTable]  Pitzer ion pair data table table.\n" };
const PitzerTableMessages SAME_KIND_MESSAGES = {
	"[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair (same kind) data table, missing keyword '",
	"[SaltLibrary::readPitzerTable]  Pitzer ion pair (same kind) data table table.\n" };
const PitzerTableMessages TRIPLE_MESSAGES = {
	"[SaltLibrary::readPitzerTable]  Error in Pitzer ion triples data table, missing keyword '",
	"[SaltLibrary::readPitzerTable]  Pitzer ion triples data table table.\n" };

/*! Reads one of the four Pitzer entry tables. */
template <typename T>
bool readPitzerEntries(const std::string & tableText, std::vector<T> & table, const PitzerTableMessages & msgs,
					   std::string & errmsg)
{
	// The first callback reports a text without entries, the second a failing entry. Both append,
	// so a reason already in errmsg stays in front. The second ignores its string argument.
	return readEntryTable(tableText, table, errmsg,
		[&msgs](std::string & err) { err += std::string(msgs.missingKeyword) + ENTITY_KEYWORD + "'.\n"; },
		[&msgs](std::string & err, const std::string &) { err += msgs.entryFailed; });
}

} // namespace


// Works in two passes: first the whole file is split into table ids and texts, then the texts are
// parsed in file order. A file that fails in the first pass leaves the library as it was. A
// failure in the second pass keeps the tables read up to that point.
bool SaltLibrary::readDatabase(const std::string & path, std::string & errmsg) {
	std::ifstream in;
	if (!KOR::openInputFile(in, KOR::Path(path))) {
		errmsg = "[SaltLibrary::readDatabase]  Couldn't open salt database '" + path + "'!";
		return false;
	}
	// The table readers append to errmsg, so text from an earlier call must not remain in it.
	errmsg.clear();

	// table ids and texts in file order
	std::vector<std::pair<std::string, std::string> > tables;
	std::string line;
	while (std::getline(in, line)) {
		// The test for an empty line has to come first, because line[0] is looked at next.
		if (line.empty() || line[0] == '#' || isHashAndBlankLine(line))
			continue;
		// The keyword is searched in the whole line, so it need not stand at its start. The id is
		// taken from the text behind it; 5 is the length of "TABLE".
		const std::size_t pos = line.find(TABLE_KEYWORD);
		if (line.size() >= 5 && pos != std::string::npos) {
			// Each header opens a new pair, even for an id that occurred before. A second
			// "SPECIES" table is therefore parsed after the first and replaces its rows.
			tables.emplace_back(textAfterKeyword(line, pos, 5), std::string());
			continue;
		}
		// Rows belong to the header above them, so a row before the first header has no table to
		// go to.
		if (tables.empty()) {
			errmsg = "[SaltLibrary::readDatabase]  Expected table keyword 'TABLE', got line '" + line + "'!\n";
			return false;
		}
		// getline removed the line end; it is put back so that splitLines can separate the rows
		// again.
		tables.back().second += line + "\n";
	}
	// a directory or an unreadable file opens but cannot be read: no silent empty database
	if (in.bad()) {
		errmsg = "[SaltLibrary::readDatabase]  Error reading salt database '" + path + "'!";
		return false;
	}

	// the records refer to each other by pointers: refilled tables invalidate every link
	if (!tables.empty())
		resetLinks();

	// The first table that fails ends the loop, and later tables are not parsed. An unknown id
	// counts as a failure and is not skipped.
	for (const auto & t : tables) {
		const std::string & id = t.first;
		const std::string & text = t.second;
		bool ok;
		if (id == "SPECIES")
			ok = readSpeciesTable(text, errmsg);
		else if (id == "PITZER_ION_DATA" || id == "PITZER_IONPAIR_DATA" || id == "PITZER_IONPAIRSAMEKIND_DATA"
				 || id == "PITZER_IONTRIPLE_DATA" || id == "PITZER_SALT_DATA")
			ok = readPitzerTable(id, text, errmsg);
		else if (id == "SALT_BASE_DATA")
			ok = read_table(text, m_saltBaseData, id, errmsg);
		else if (id == "SALT_SOLUTION_DATA")
			ok = read_table(text, m_saltSolutions, id, errmsg);
		else {
			errmsg = "[SaltLibrary::readDatabase]  Invalid or misspelled table id '" + id + "'!\n";
			return false;
		}
		if (!ok)
			return false;
	}
	return true;
}


bool SaltLibrary::readSpeciesTable(const std::string & tableText, std::string & errmsg) {
	// Links must go before the rows they point to are destroyed. Doing it here as well keeps this
	// method independent of the reset in readDatabase.
	resetLinks();
	m_species.clear();
	for (const std::string & line : splitLines(tableText)) {
		Species s;
		if (!s.read(line, errmsg)) {
			errmsg += "[SaltLibrary::readSpeciesTable]  Error in species table.\n";
			return false;
		}
		// The size before push_back is the position the row will get: 0 for the first, 1 for the
		// second. resolveDissociation relies on m_index being this position.
		s.m_index = static_cast<std::uint32_t>(m_species.size());
		// push_back can move the rows in memory, so pointers into m_species may be made only after
		// the table is complete.
		m_species.push_back(s);
	}
	return true;
}


// The salt table has one record per line and is parsed here; the four other tables consist of
// multi-line entries and go through readPitzerEntries. The links are dropped first, since every
// branch for a known id refills a vector they may point into.
bool SaltLibrary::readPitzerTable(const std::string & tableId, const std::string & tableText, std::string & errmsg) {
	resetLinks();
	if (tableId == "PITZER_SALT_DATA") {
		m_pitzerSalts.clear();
		for (const std::string & line : splitLines(tableText)) {
			PitzerSalt s;
			s.clear();
			const bool ok = s.read(line, errmsg);
			// The record is stored before the result is checked, so after a failure the failing
			// salt is the last element of the table.
			m_pitzerSalts.push_back(s);
			if (!ok) {
				errmsg += "[SaltLibrary::readPitzerTable]  Error in Pitzer salt data table.\n";
				return false;
			}
		}
		return true;
	}
	if (tableId == "PITZER_ION_DATA")
		return readPitzerEntries(tableText, m_pitzerIons, ION_MESSAGES, errmsg);
	if (tableId == "PITZER_IONPAIR_DATA")
		return readPitzerEntries(tableText, m_pitzerIonPairs, ION_PAIR_MESSAGES, errmsg);
	if (tableId == "PITZER_IONPAIRSAMEKIND_DATA")
		return readPitzerEntries(tableText, m_pitzerIonPairsSameKind, SAME_KIND_MESSAGES, errmsg);
	if (tableId == "PITZER_IONTRIPLE_DATA")
		return readPitzerEntries(tableText, m_pitzerIonTriples, TRIPLE_MESSAGES, errmsg);
	// Reached only with an id that none of the branches above knows; no table has been changed
	// then, but the links are already cleared.
	errmsg += "[SaltLibrary::readPitzerTable]  Invalid or misspelled table id '" + tableId + "'!\n";
	return false;
}

} // namespace SALT_LIB
