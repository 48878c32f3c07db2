/*	Identification of a material data set. */
#include "MM_MaterialIdentification.h"

#include <cctype>
#include <cstdint>
#include <locale>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

// In all these texts %1 and %2 are filled by successive arg() calls, so argument order matters:
// MSG_INVALID_PARAMETER_VALUE takes the value first and the keyword second.
const char * const MSG_EXPECTED_KEYWORD			= "Expected keyword, got '%1'!";
const char * const MSG_INVALID_KEYWORD			= "Invalid keyword found in identification section '%1'.";
const char * const MSG_INVALID_PARAMETER_VALUE	= "Invalid parameter value '%1' for keyword '%2'!";
const char * const MSG_ERROR_READING_SECTION	= "Error reading material identification section!";
const char * const MSG_ERROR_READING_PREV6		= "Error reading basic parameters from string:\n-----\n%1\n-----\n";
const char * const MSG_SAMPLINGMETHOD			= "An unsigned int must be selected for sampling method! Please check Vallorn 6 material file specification!";
const char * const MSG_CLASSIFICATION_OBSOLETE	= "CLASSIFICATION is obsolete!";
const char * const MSG_MASTERFORMAT1_OBSOLETE	= "MASTERFORMAT1 is obsolete!";
const char * const MSG_MASTERFORMAT2_OBSOLETE	= "MASTERFORMAT2N is obsolete!";
const char * const MSG_MASTERFORMAT3_OBSOLETE	= "MASTERFORMAT3 is obsolete!";
const char * const MSG_ONLY_HYGROSCOPIC			= "Flag ONLY_HYGROSCOPIC is no longer supported! Skipping it now.";

// Category names as KeywordList looks them up. The numbers it returns are cast to Ident, ORed into
// the flag word or used as an array index, so the keyword categories and the enums in the header
// have to stay in step.
const char * const CAT_IDENT			= "MaterialIdentification::Ident";
const char * const CAT_FLAGS			= "MaterialIdentification::Flags";
const char * const CAT_FLAGS_PREV6		= "MaterialIdentification::FlagsPreV6";
const char * const CAT_SAMPLING_METHODS	= "MaterialIdentification::SamplingMethods";

/*! Default colours (packed 0x00BBGGRR) of materials whose file gives none. */
const unsigned int DEFAULT_COLORS[5] = { 0x604040, 0x209040, 0xa02050, 0xf0f010, 0x1010ff };
// Also the modulus in derivedColor(): adding or removing a default colour gives most materials
// without a colour of their own a different one.
const unsigned int DEFAULT_COLOR_COUNT = sizeof(DEFAULT_COLORS) / sizeof(DEFAULT_COLORS[0]);

/*! 32-bit FNV-1a hash: fixed on every platform and in every run, unlike std::hash. */
std::uint32_t fnv1a(const std::string & text) {
	// The unsigned 32-bit type is part of the algorithm: the multiplication overflows regularly
	// and wraps modulo 2^32, which is well defined for unsigned values.
	const std::uint32_t FNV_OFFSET_BASIS = 2166136261u;
	const std::uint32_t FNV_PRIME = 16777619u;
	std::uint32_t h = FNV_OFFSET_BASIS;
	for (char c : text) {
		// The cast keeps the result independent of whether char is signed. Without it a UTF-8 byte
		// such as 0xC3 could be extended to 0xFFFFFFC3 and change the upper 24 bits as well.
		h ^= static_cast<unsigned char>(c);
		h *= FNV_PRIME;
	}
	return h;
}

/*! Bits of the pre-V6 flag indexes (ONLY_HYGROSCOPIC has none). */
const int PREV6_FLAG_BITS[7] = {
	MaterialIdentification::AIR, MaterialIdentification::AIR_TIGHT, MaterialIdentification::VAPOR_TIGHT,
	MaterialIdentification::WATER_TIGHT, MaterialIdentification::WOOD, MaterialIdentification::WOOD_BASED, 0
};

/*! Splits at blanks and tabs, dropping empty tokens. */
std::vector<std::string> whiteSpaceTokens(const std::string & text) {
	std::vector<std::string> tokens;
	// Line-end characters count as separators too, so a carriage return left at the end of a line
	// does not become part of the last flag keyword.
	KOR::splitAnyOf(text, tokens, " \t\r\n", 0);
	return tokens;
}

// Matches anywhere in the text, not only the whole text; this is why the order of the tests in
// readLinePreV6() decides which one gets a keyword.
bool contains(const std::string & s, const char * part) {
	return s.find(part) != std::string::npos;
}

} // namespace


// The position is data: GENERIC is stored as 1 and MISC as 22. Inserting or reordering names would
// change the numbers given to old files, and the length 22 is repeated in the header and in the
// search loop of readLinePreV6().
const char * const MaterialIdentification::PRE_V6_DATA_SET_NAMES[22] = {
	"GENERIC", "MANUFACTURER", "RESEARCH", "HISTORIC", "MASONRY", "NATURAL_STONE", "INSULATION",
	"TIMBER", "PLASTER", "CONCRETE", "SOIL", "COATING", "FOILS", "BOARDS", "INTERNAL", "EXTERNAL",
	"TEST", "ARCHIVE", "CUSTOMER", "PROJECT", "USER", "MISC"
};


MaterialIdentification::MaterialIdentification() {
	clear();
	// Needed in addition to clear(), which leaves the colour alone.
	m_color = KOR::Color::fromBGR(DEFAULT_COLORS[0]);
}


KOR::Color MaterialIdentification::derivedColor(const KOR::MultiLanguageString & name, int id) {
	const std::string encoded = name.encodedString();
	// A nameless material with ID 7 is hashed as "ID 7". Since the encoded name is hashed as a
	// whole, changing the text of one language can change the colour too.
	const std::string key = encoded.empty() ? "ID " + std::to_string(id) : encoded;
	return KOR::Color::fromBGR(DEFAULT_COLORS[fnv1a(key) % DEFAULT_COLOR_COUNT]);
}


// A newly added member has to be reset here as well, or an object used again keeps the value of
// the previous material. Note the differing neutral values: 0 for codes and flags, -1 for the
// acquisition ID and frost check, HT_None for the hatching.
void MaterialIdentification::clear() {
	m_colorRead = false;
	m_name.clear();
	m_producer.clear();
	m_productID.clear();
	m_investigator.clear();
	m_laboratory.clear();
	m_date.clear();
	m_samplingDate.clear();
	m_productionDate.clear();
	m_sampleID.clear();
	m_samplingMethod = 0;
	m_country.clear();
	m_flags = 0;
	m_useInstead = 0;
	m_copyright.clear();
	m_category.clear();
	m_comments.clear();
	m_dataSets.clear();
	m_uDirection.clear();
	m_vDirection.clear();
	m_wDirection.clear();
	m_signatureSource.clear();
	m_qualityFlags = 0;
	m_dataSheetSource.clear();
	m_hatching = HT_None;
	m_aquisitionID = -1;
	m_frostDamageCheck = -1;
	m_displayName.clear();
	m_shortProductDescription.clear();
	m_samplingContext.clear();
	m_testedVariant.clear();
	m_samplePreparation.clear();
	m_sampleCondition.clear();
	m_performedTests.clear();
	m_testReportID.clear();
	m_useNotes.clear();
	m_updates.clear();
	m_image = KOR::Path();
	m_simulationInputNotes.clear();
	m_manufacturerNotes.clear();
}


// Does not call clear(): members without a line keep their former value and flags accumulate, so
// an object used again needs clear() first. If a line throws, the lines before it stay applied.
void MaterialIdentification::read(const std::vector<std::string> & lines) {
	const char * const FUNC_ID = "[MaterialIdentification::read]";
	m_colorRead = false;
	try {
		for (const std::string & line : lines)
			readLine(line);
	}
	catch (KOR::Exception & ex) {
		// Wraps the caught exception instead of replacing it, so the message naming the bad value
		// stays available below the section message.
		throw KOR::Exception(ex, MSG_ERROR_READING_SECTION, FUNC_ID);
	}
}


void MaterialIdentification::readLine(const std::string & line) {
	const char * const FUNC_ID = "[MaterialIdentification::readLine]";
	std::string keyword, value;
	splitKeywordLine(line, keyword, value, FUNC_ID);

	// Tested before the lookup so that an unknown keyword costs only its own line and a warning;
	// the rest of the section is still read.
	if (!KeywordList::KeywordExists(CAT_IDENT, keyword)) {
		KOR::message(KOR::FormatText(MSG_INVALID_KEYWORD).arg(keyword), KOR::MSG_WARNING, FUNC_ID, 2);
		return;
	}
	// The cast holds only while the keyword category numbers its entries in the order of Ident.
	Ident idx = static_cast<Ident>(KeywordList::Enumeration(CAT_IDENT, keyword));
	switch (idx) {
		case MI_NAME :						m_name.setEncodedString(value); break;
		case MI_PRODUCER :					m_producer.setEncodedString(value); break;
		case MI_PRODUCT_ID :				m_productID.setEncodedString(value); break;
		case MI_INVESTIGATOR :				m_investigator = value; break;
		case MI_LABORATORY :				m_laboratory.setEncodedString(value); break;
		case MI_DATE :						m_date = value; break;
		case MI_SAMPLING_DATE :				m_samplingDate = value; break;
		case MI_PRODUCTION_DATE :			m_productionDate = value; break;
		case MI_SAMPLE_ID :					m_sampleID = value; break;
		case MI_SAMPLING_METHOD :			m_samplingMethod = KeywordList::Enumeration(CAT_SAMPLING_METHODS, value); break;
		case MI_COUNTRY :					m_country = value; break;
		case MI_COLOUR :
			try {
				// Parsing goes into a copy, so a failed read leaves m_color and m_colorRead as
				// they were. The colour parser gets the whole line, not just the value.
				KOR::Color c = m_color;
				c.read(line);
				m_color = c;
				m_colorRead = true;
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_PARAMETER_VALUE).arg(value).arg(keyword), FUNC_ID);
			}
			break;
		case MI_FLAGS :						setFlags(value); break;
		case MI_USE_INSTEAD :				m_useInstead = KOR::string2val<int>(value); break;
		case MI_COPYRIGHT :					m_copyright = value; break;
		case MI_CATEGORY :					m_category.set(value); break;
		case MI_COMMENTS :					m_comments.setEncodedString(value); break;
		case MI_U_DIRECTION :				m_uDirection = value; break;
		case MI_V_DIRECTION :				m_vDirection = value; break;
		case MI_W_DIRECTION :				m_wDirection = value; break;
		case MI_DBTYPE : {
			// A repeated DBTYPE line replaces the earlier list. V6 files give numbers here,
			// whereas pre-V6 files give names.
			m_dataSets.clear();
			std::vector<std::string> tokens;
			KOR::splitText(value, tokens, ',', true);
			for (const std::string & t : tokens)
				m_dataSets.push_back(static_cast<int>(KOR::string2val<unsigned int>(t)));
		} break;
		case MI_SIGNATURE_SOURCE :			m_signatureSource = value; break;
		case MI_QUALITY_FLAGS : {
			std::istringstream strm(value);
			// The classic locale keeps the global locale's digit grouping out of the parsing. The
			// value is hexadecimal, so "1F" gives 31; text that does not start with a hex number
			// throws.
			strm.imbue(std::locale::classic());
			unsigned int q = 0;
			if (!(strm >> std::hex >> q))
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_PARAMETER_VALUE).arg(value).arg(keyword), FUNC_ID);
			m_qualityFlags = q;
		} break;
		case MI_DATA_SHEET_SOURCE :			m_dataSheetSource = value; break;
		case MI_HATCHING : {
			int h = KOR::string2val<int>(value);
			// Limits the index to 0..13: -1 and 14 both become 13 (HT_None), so a number outside
			// the enum is dropped without a message.
			m_hatching = (h < 0 || h > HT_Sealant) ? HT_None : h;
		} break;
		case MI_AQUISITION_ID :				m_aquisitionID = KOR::string2val<int>(value); break;
		case MI_FROST_DAMAGE_CHECK :		m_frostDamageCheck = KOR::string2val<int>(value); break;
		case MI_DISPLAY_NAME :				m_displayName.setEncodedString(value); break;
		case MI_SHORT_PRODUCT_DESCRIPTION :	m_shortProductDescription.setEncodedString(value); break;
		case MI_SAMPLING_CONTEXT :			m_samplingContext.setEncodedString(value); break;
		case MI_TESTED_VARIANT :			m_testedVariant.setEncodedString(value); break;
		case MI_SAMPLE_PREPARATION :		m_samplePreparation.setEncodedString(value); break;
		case MI_SAMPLE_CONDITION :			m_sampleCondition.setEncodedString(value); break;
		case MI_PERFORMED_TESTS :			m_performedTests.setEncodedString(value); break;
		case MI_TEST_REPORT_ID :			m_testReportID.setEncodedString(value); break;
		case MI_USE_NOTES :					m_useNotes.setEncodedString(value); break;
		case MI_UPDATES :					m_updates.setEncodedString(value); break;
		case MI_IMAGE :						m_image = KOR::Path(value); break;
		case MI_SIMULATION_INPUT_NOTES :	m_simulationInputNotes.setEncodedString(value); break;
		case MI_MANUFACTURER_NOTES :		m_manufacturerNotes.setEncodedString(value); break;
		// NUM_MI is only the number of keywords, listed so that the switch covers every
		// enumerator.
		case NUM_MI : break;
	}
}


// Like read(), it does not clear the object first, but it is more tolerant: bad colours, unknown
// flags and unknown keywords do not end the reading. Exceptions from other conversions still do.
void MaterialIdentification::readPreV6(const std::vector<std::string> & lines) {
	const char * const FUNC_ID = "[Material::readASCIIPreV6Parameters]";
	m_colorRead = false;
	try {
		for (const std::string & line : lines)
			readLinePreV6(line);
	}
	catch (KOR::Exception & ex) {
		std::string all;
		for (const std::string & line : lines)
			all += line;
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_PREV6).arg(all), FUNC_ID);
	}
	// Must follow the loop, because the category line may stand anywhere in the section. It is not
	// reached when a line throws, so the hatching then keeps its former value.
	m_hatching = m_category.defaultHatching();
}


void MaterialIdentification::readLinePreV6(const std::string & line) {
	const char * const FUNC_ID = "[MaterialIdentification::readLine]";
	std::string keyword, value;
	if (!KOR::splitKeyValue(line, keyword, value))
		throw KOR::Exception(KOR::FormatText(MSG_EXPECTED_KEYWORD).arg(line), FUNC_ID);
	// Trimming comes before the empty test so that a value of blanks counts as empty.
	KOR::trimInPlace(value);
	// Lines without a value leave their member unchanged. FLAGS is the exception: an empty flag
	// list has to reach setFlagsPreV6(), which then sets the flags to 0.
	if (value.empty() && !contains(keyword, "FLAGS"))
		return;

	// the first matching test decides; the order matters ("SAMPLINGDATE" before "DATE")
	if (contains(keyword, "UNIQUE_ID")) {
	}
	else if (contains(keyword, "NAME"))
		m_name.setEncodedString(value);
	else if (contains(keyword, "COLOR") || contains(keyword, "COLOUR")) {
		// Unlike in readLine(), an unreadable colour gives only a warning; m_colorRead is not set
		// by it and the former colour stays.
		try {
			KOR::Color c = m_color;
			c.read(line);
			m_color = c;
			m_colorRead = true;
		}
		catch (KOR::Exception &) {
			KOR::message(KOR::FormatText(MSG_INVALID_PARAMETER_VALUE).arg(value).arg("COLOR"), KOR::MSG_WARNING, FUNC_ID, 2);
		}
	}
	else if (contains(keyword, "PRODUCER"))
		m_producer.setEncodedString(value);
	else if (contains(keyword, "PRODUCT_ID"))
		m_productID.setEncodedString(value);
	else if (contains(keyword, "FLAGS"))
		setFlagsPreV6(value);
	else if (contains(keyword, "SAMPLINGDATE"))
		m_samplingDate = value;
	else if (contains(keyword, "SAMPLINGMETHOD"))
		KOR::message(MSG_SAMPLINGMETHOD, KOR::MSG_WARNING, FUNC_ID, 2);
	else if (contains(keyword, "SOURCE"))
		m_laboratory.setEncodedString(value);
	else if (contains(keyword, "INVESTIGATOR"))
		m_investigator = value;
	else if (contains(keyword, "MM_ID")) {
	}
	else if (contains(keyword, "CLASSIFICATION")) {
		// Only the first number is carried over, as the first part of the category: "12 3" gives
		// MaterialCategory(12, 0, 0). If the value does not start with a number, the category
		// stays as it is.
		KOR::message(MSG_CLASSIFICATION_OBSOLETE, KOR::MSG_WARNING, FUNC_ID, 2);
		std::istringstream strm(value);
		strm.imbue(std::locale::classic());
		int first;
		if (strm >> first)
			m_category = MaterialCategory(first, 0, 0);
	}
	else if (contains(keyword, "CATEGORY"))
		m_category.set(value);
	else if (contains(keyword, "MASTERFORMAT1"))
		KOR::message(MSG_MASTERFORMAT1_OBSOLETE, KOR::MSG_WARNING, FUNC_ID, 2);
	else if (contains(keyword, "MASTERFORMAT2"))
		KOR::message(MSG_MASTERFORMAT2_OBSOLETE, KOR::MSG_WARNING, FUNC_ID, 2);
	else if (contains(keyword, "MASTERFORMAT3"))
		KOR::message(MSG_MASTERFORMAT3_OBSOLETE, KOR::MSG_WARNING, FUNC_ID, 2);
	else if (contains(keyword, "COMMENTS"))
		m_comments.setEncodedString(value);
	else if (contains(keyword, "DBTYPE")) {
		// Names are compared whole and case-sensitively, and unknown ones are dropped without a
		// message. INSULATION, at index 6, is stored as 7.
		m_dataSets.clear();
		std::vector<std::string> tokens;
		KOR::splitText(value, tokens, ',', false);
		for (const std::string & t : tokens)
			for (int i=0; i<22; ++i)
				if (t == PRE_V6_DATA_SET_NAMES[i]) {
					m_dataSets.push_back(i + 1);
					break;
				}
	}
	else if (contains(keyword, "DATE"))
		m_date = KOR::Time::dateRFC2822("");
	else if (contains(keyword, "COUNTRY"))
		m_country = value;
	else if (contains(keyword, "DEPRICATED_STATE"))
		m_useInstead = KOR::string2val<int>(value);
	// any other keyword is ignored
}


// Bits are only added, never removed: "AIR WOOD" sets 0x001 | 0x010 = 0x011 on top of what is
// already there.
void MaterialIdentification::setFlags(const std::string & flagText) {
	const char * const FUNC_ID = "[MaterialIdentification::setFlags]  ";
	for (const std::string & token : whiteSpaceTokens(flagText)) {
		try {
			// The number from this category is used as the bit itself, not as a position, in
			// contrast to the pre-V6 category.
			m_flags |= KeywordList::Enumeration(CAT_FLAGS, token);
		}
		catch (KOR::Exception & ex) {
			// Reported and then rethrown, which ends the reading of the section; bits of the
			// tokens before the bad one remain set.
			KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_PARAMETER_VALUE).arg(token).arg("FLAGS"), FUNC_ID);
		}
	}
}


void MaterialIdentification::setFlagsPreV6(const std::string & flagText) {
	const char * const FUNC_ID = "[MaterialIdentification::setFlagsPreV6] ";
	// Resetting first makes the last FLAGS line win, and lets an empty text clear all flags.
	m_flags = 0;
	for (const std::string & token : whiteSpaceTokens(flagText)) {
		try {
			// Here the number is a position in PREV6_FLAG_BITS, so category, FlagsPreV6 and table
			// need the same order: WATERTIGHT has index 3 and sets WATER_TIGHT (0x008).
			int idx = KeywordList::Enumeration(CAT_FLAGS_PREV6, token);
			if (idx == PREV6_ONLY_HYGROSCOPIC)
				KOR::message(MSG_ONLY_HYGROSCOPIC, KOR::MSG_WARNING, FUNC_ID, -1);
			else
				m_flags |= PREV6_FLAG_BITS[idx];
		}
		catch (KOR::Exception & ex) {
			// No rethrow, and the try block lies inside the loop, so the tokens after an unknown
			// one are still evaluated.
			KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
		}
	}
}

} // namespace MM
