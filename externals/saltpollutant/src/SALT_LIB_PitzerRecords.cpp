/*	Pitzer ion-interaction records of the salt database and their readers. */
#include "SALT_LIB_PitzerRecords.h"

#include <algorithm>
#include <sstream>

#include "SALT_LIB_Constants.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

namespace {

/*! Reads n numbers; false when one is missing or no number (the targets keep their
	values up to the failing one).
*/
bool readNumbers(std::istream & in, double * target, unsigned int n) {
	for (unsigned int i=0; i<n; ++i) {
		// Reading goes through a local because a failed extraction may write 0 into its variable;
		// this way the target keeps its earlier value.
		double v;
		if (!(in >> v))
			return false;
		target[i] = v;
	}
	return true;
}

/*! Line i of an entry, the empty text when the entry has fewer lines. */
std::string lineOf(const std::vector<std::string> & lines, std::size_t i) {
	return i < lines.size() ? lines[i] : std::string();
}

/*! The common reader of the pair, same-kind pair and triple entries: "ENTITY", the names,
	then n numbers, all one word sequence.
*/
bool readWordSequence(const std::string & entry, std::string * const names[], unsigned int nNames,
					  double * coefficients, unsigned int n, const std::string & funcId, std::string & errmsg)
{
	std::istringstream in(entry);
	std::string keyword;
	// Once ok is false the name loop stops, so a wrong keyword leaves the names untouched, while a
	// missing second name leaves the first one already stored.
	bool ok = static_cast<bool>(in >> keyword) && keyword == ENTITY_KEYWORD;
	for (unsigned int i=0; ok && i<nNames; ++i)
		ok = static_cast<bool>(in >> *names[i]);
	if (!ok) {
		errmsg += funcId + "  Missing keyword '" + ENTITY_KEYWORD + "' or species id name in entry '" + entry + "'.\n";
		return false;
	}
	// The numbers continue in the same stream as the names, so line breaks count as blanks and the
	// data may be spread over several lines. Words after the n-th number are not looked at.
	if (!readNumbers(in, coefficients, n)) {
		errmsg += funcId + "  Invalid or missing data in entry '" + entry + "'.\n";
		return false;
	}
	return true;
}

} // namespace


bool PitzerIon::read(const std::string & entry, std::string & errmsg) {
	// Unlike the pair and triple records, an ion is bound to its lines: each line gets its own
	// stream, so a value that slipped to the next line counts as missing.
	const std::vector<std::string> lines = splitLines(entry);
	const std::string line1 = lineOf(lines, 0);
	std::istringstream in1(line1);
	std::string keyword, kindWord;
	in1 >> keyword;
	// An empty entry also ends here, because the keyword then stays empty and differs from the
	// expected one.
	if (keyword != ENTITY_KEYWORD) {
		errmsg += std::string("[PitzerIon::read]  Expected keyword '") + ENTITY_KEYWORD + "' in line '" + line1 + "'.\n";
		return false;
	}
	bool ok = static_cast<bool>(in1 >> m_name) && static_cast<bool>(in1 >> kindWord);
	// The kind must match exactly, upper case included. The name is already stored at this point,
	// so a refused entry leaves the record partly filled.
	if (ok && kindWord == "CATION")		m_kind = CATION;
	else if (ok && kindWord == "ANION")	m_kind = ANION;
	else {
		errmsg += "[PitzerIon::read]  Missing or invalid data in line '" + line1 + "'.\n";
		return false;
	}
	const std::string line2 = lineOf(lines, 1);
	std::istringstream in2(line2);
	// Both values are read into locals, so charge and molar mass are taken over together or not at
	// all. The charge has to be written as a whole number, with or without sign, since integer
	// reading stops at a decimal point.
	std::int32_t charge;
	double molarMass;
	if (!(in2 >> charge >> molarMass)) {
		errmsg += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line2 + "'.\n";
		return false;
	}
	m_charge = charge;
	m_molarMass = molarMass;
	const std::string line3 = lineOf(lines, 2);
	std::istringstream in3(line3);
	// All six coefficients must stand on the third line; with only four there, the first four are
	// stored and the entry is refused.
	if (!readNumbers(in3, m_coefficients, NUM_COEFFICIENTS)) {
		errmsg += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line3 + "'.\n";
		return false;
	}
	return true;
}


// The numbers become UNSET_VALUE here, whereas a newly constructed record holds zeros. Only after
// this call can a number that was never read be told from a real 0.
void PitzerIon::clear() {
	m_name.clear();
	m_kind = UNDEFINED;
	m_charge = 0;
	m_molarMass = UNSET_VALUE;
	std::fill(m_coefficients, m_coefficients + NUM_COEFFICIENTS, UNSET_VALUE);
}


bool PitzerIonPair::read(const std::string & entry, std::string & errmsg) {
	// The shared reader writes through these pointers straight into the record, so their order
	// must be the order of the names in the entry.
	std::string * const names[] = { &m_name1, &m_name2 };
	return readWordSequence(entry, names, 2, m_coefficients, NUM_COEFFICIENTS, "[PitzerIonPair::read]", errmsg);
}


void PitzerIonPair::clear() {
	m_name1.clear();
	m_name2.clear();
	std::fill(m_coefficients, m_coefficients + NUM_COEFFICIENTS, UNSET_VALUE);
}


bool PitzerIonPairSameKind::read(const std::string & entry, std::string & errmsg) {
	std::string * const names[] = { &m_name1, &m_name2 };
	// The count must not exceed the length of m_coefficients, as the reader writes through a bare
	// pointer and cannot check it. m_kind keeps its value.
	return readWordSequence(entry, names, 2, m_coefficients, 6, "[PitzerIonPairSameKind::read]", errmsg);
}


void PitzerIonPairSameKind::clear() {
	m_kind = PitzerIon::UNDEFINED;
	m_name1.clear();
	m_name2.clear();
	std::fill(m_coefficients, m_coefficients + 6, UNSET_VALUE);
}


bool PitzerIonTriple::read(const std::string & entry, std::string & errmsg) {
	std::string * const names[] = { &m_name1, &m_name2, &m_name3 };
	// Same path as for the pairs, with a third name expected before the six numbers.
	return readWordSequence(entry, names, 3, m_coefficients, 6, "[PitzerIonTriple::read]", errmsg);
}


void PitzerIonTriple::clear() {
	m_kind = PitzerIon::UNDEFINED;
	m_name1.clear();
	m_name2.clear();
	m_name3.clear();
	std::fill(m_coefficients, m_coefficients + 6, UNSET_VALUE);
}


bool PitzerSalt::read(const std::string & line, std::string & errmsg) {
	std::istringstream in(line);
	std::string first;
	// The conditions run from left to right, and the order is the column order. When the name
	// itself is missing, the message below shows whatever m_name held before the call.
	if (!(in >> first) || !(in >> m_name) || !readNumbers(in, m_coefficients, 6)) {
		errmsg += "[PitzerSalt::read]  Invalid or missing data in entry '" + m_name + "', got '" + line + "'.\n";
		return false;
	}
	return true;
}


void PitzerSalt::clear() {
	m_name.clear();
	// All eight places are reset although read() fills six, so the last two stay at UNSET_VALUE
	// after reading.
	std::fill(m_coefficients, m_coefficients + 8, UNSET_VALUE);
}

} // namespace SALT_LIB
