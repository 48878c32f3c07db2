/*	Writing a material data set as material file, and the small reading helpers
	of the editing programs (material text in memory, base-parameter lines).
*/
#include "MM_Material.h"

#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_SafeFile.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_NO_FILENAME			= "No filename given.";
const char * const MSG_CANNOT_WRITE			= "Couldn't write material file '%1'.";
const char * const MSG_RENAMING				= "Renaming material file name '%1' to '%2'.\n";
const char * const MSG_NO_BINARY			= "Binary material files are not supported, material file '%1' not written.";

const char * const CAT_SECTIONS			= "Material::Sections";
const char * const CAT_PARA_STORAGE		= "Material::ParaStorage";
const char * const CAT_PARA_TRANSPORT	= "Material::ParaTransport";
const char * const CAT_PARA_MECHANICAL	= "Material::ParaMechanical";
const char * const CAT_IDENT			= "MaterialIdentification::Ident";
const char * const CAT_FLAGS			= "MaterialIdentification::Flags";
const char * const CAT_SAMPLING_METHODS	= "MaterialIdentification::SamplingMethods";
const char * const CAT_CATEGORY_ID		= "MaterialCategory::CategoryID";

/*! Header of a text material file: magic words and the version 6.2 as " 006.002". */
const char * const FILE_HEADER = "V6MARLZ! 006.002\n";

/*! Format of the date set when a material without date is written: day, month and
	four-digit year, the form the editing programs read.
*/
const char * const DATE_FORMAT = "%d.%m.%Y";

/*! Significant digits of the function values. */
const std::streamsize FUNCTION_PRECISION = 15;

/*! Flag bits in the order they are written. */
const int FLAG_BITS[] = { 1, 2, 4, 8, 16, 32, 64, 128, 256 };

/*! Writes a section header: line feed, indentation, "[keyword]", line feed. */
void writeSectionHeader(std::ostream & out, unsigned int indent, int section) {
	out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword(CAT_SECTIONS, section) << "]\n";
}

/*! Writes one base-parameter section (skipped without given parameter unless writeEmpty). */
void writeParameterSection(std::ostream & out, unsigned int indent, int section, const char * category,
						   const KOR::Parameter * paras, int count, bool writeEmpty)
{
	bool anyGiven = false;
	for (int i = 0; i < count; ++i)
		anyGiven = anyGiven || !paras[i].m_name.empty();
	if (!anyGiven && !writeEmpty)
		return;
	writeSectionHeader(out, indent, section);
	const std::string ind(indent + 2, ' ');
	for (int i = 0; i < count; ++i) {
		const KOR::Parameter & p = paras[i];
		if (!p.m_name.empty()) {
			// the value in its shortest exact form, so that a stored material reads back unchanged
			writeKeywordLine(out, ind, KEYWORD_COLUMN_WIDTH, p.m_name)
				<< KOR::val2stringExact(p.valueInIOUnit()) << ' ' << p.m_ioUnit.name() << '\n';
		}
		else if (writeEmpty)
			writeKeywordLine(out, ind, KEYWORD_COLUMN_WIDTH, KeywordList::Keyword(category, i)) << '\n';
	}
	out << '\n';
}

} // namespace


// *** MaterialCategory ***

std::ostream & MaterialCategory::write(std::ostream & out, const MaterialCategory & category) {
	if (category.m_first == 0)
		return out << category.m_text;
	out << KeywordList::Keyword(CAT_CATEGORY_ID, category.m_first);
	if (category.m_second != 0) {
		out << ' ' << KeywordList::Keyword(CAT_CATEGORY_ID, category.m_second);
		if (category.m_third != 0)
			out << ' ' << KeywordList::Keyword(CAT_CATEGORY_ID, category.m_third);
	}
	return out;
}


// *** MaterialIdentification ***

void MaterialIdentification::write(std::ostream & out, unsigned int indent, bool writeEmpty) {
	out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword(CAT_SECTIONS, 0) << "]\n";
	const std::string ind(indent + 2, ' ');

	auto line = [&](Ident kw) -> std::ostream & {
		return writeKeywordLine(out, ind, KEYWORD_COLUMN_WIDTH, KeywordList::Keyword(CAT_IDENT, kw));
	};
	auto text = [&](Ident kw, const std::string & t) {
		if (writeEmpty || !t.empty())
			line(kw) << t << '\n';
	};
	auto mlText = [&](Ident kw, const KOR::MultiLanguageString & t) {
		text(kw, t.allText());
	};

	mlText(MI_NAME, m_name);
	if (writeEmpty || m_aquisitionID != 0)
		line(MI_AQUISITION_ID) << m_aquisitionID << '\n';
	mlText(MI_PRODUCER, m_producer);
	mlText(MI_PRODUCT_ID, m_productID);
	text(MI_INVESTIGATOR, m_investigator);
	mlText(MI_LABORATORY, m_laboratory);
	if (m_date.empty())
		m_date = KOR::Time::dateRFC2822(DATE_FORMAT);
	line(MI_DATE) << m_date << '\n';
	text(MI_SAMPLING_DATE, m_samplingDate);
	text(MI_PRODUCTION_DATE, m_productionDate);
	text(MI_SAMPLE_ID, m_sampleID);
	// the reader takes the sampling method as keyword
	if (m_samplingMethod != 0)
		line(MI_SAMPLING_METHOD) << KeywordList::Keyword(CAT_SAMPLING_METHODS, m_samplingMethod) << '\n';
	text(MI_COUNTRY, m_country);
	m_color.write(out, indent + 2);
	if (m_flags != 0) {
		line(MI_FLAGS);
		for (int bit : FLAG_BITS)
			if (m_flags & bit)
				out << KeywordList::Keyword(CAT_FLAGS, bit) << ' ';
		out << '\n';
	}
	if (writeEmpty || m_useInstead != 0)
		line(MI_USE_INSTEAD) << m_useInstead << '\n';
	text(MI_COPYRIGHT, m_copyright);
	if (writeEmpty || m_category.m_first != 0 || m_category.m_second != 0 || m_category.m_third != 0) {
		line(MI_CATEGORY);
		MaterialCategory::write(out, m_category) << '\n';
	}
	mlText(MI_COMMENTS, m_comments);
	if (writeEmpty || !m_dataSets.empty()) {
		line(MI_DBTYPE);
		for (std::size_t i = 0; i < m_dataSets.size(); ++i)
			out << (i > 0 ? "," : "") << m_dataSets[i];
		out << '\n';
	}
	text(MI_U_DIRECTION, m_uDirection);
	text(MI_V_DIRECTION, m_vDirection);
	text(MI_W_DIRECTION, m_wDirection);
	text(MI_SIGNATURE_SOURCE, m_signatureSource);
	if (m_qualityFlags != 0) {
		std::ostringstream hex;
		hex << std::hex << m_qualityFlags;
		writeKeywordLine(out, ind, KEYWORD_COLUMN_WIDTH, "QUALITY_FLAGS") << hex.str() << '\n';
	}
	text(MI_DATA_SHEET_SOURCE, m_dataSheetSource);
	if (writeEmpty || m_frostDamageCheck >= 0)
		line(MI_FROST_DAMAGE_CHECK) << m_frostDamageCheck << '\n';
	mlText(MI_DISPLAY_NAME, m_displayName);
	mlText(MI_SHORT_PRODUCT_DESCRIPTION, m_shortProductDescription);
	mlText(MI_SAMPLING_CONTEXT, m_samplingContext);
	mlText(MI_TESTED_VARIANT, m_testedVariant);
	mlText(MI_SAMPLE_PREPARATION, m_samplePreparation);
	mlText(MI_SAMPLE_CONDITION, m_sampleCondition);
	mlText(MI_PERFORMED_TESTS, m_performedTests);
	mlText(MI_TEST_REPORT_ID, m_testReportID);
	mlText(MI_USE_NOTES, m_useNotes);
	mlText(MI_UPDATES, m_updates);
	text(MI_IMAGE, m_image.str());
	mlText(MI_SIMULATION_INPUT_NOTES, m_simulationInputNotes);
	mlText(MI_MANUFACTURER_NOTES, m_manufacturerNotes);
	line(MI_HATCHING) << m_hatching << '\n';
	out << '\n';
}


// *** Material ***

void Material::readFromString(const std::string & text, bool preV6) {
	readASCII(splitLines(text), preV6);
}


void Material::readASCIIParameterLines(const std::string & text) {
	for (const std::string & line : splitLines(text))
		readASCIIParameterFromLine(line);
}


void Material::write(const KOR::Path & fname, bool binary, bool writeEmpty) {
	const char * const FUNC_ID = "[Material::write]";
	if (fname.str().empty())
		throw KOR::Exception(MSG_NO_FILENAME, FUNC_ID);

	KOR::Path corrected = fname.withoutExtension();
	corrected.addExtension(binary ? "m6b" : "m6");
	if (binary)
		throw KOR::Exception(KOR::FormatText(MSG_NO_BINARY).arg(corrected), FUNC_ID);
	if (corrected.str() != fname.str())
		KOR::message(KOR::FormatText(MSG_RENAMING).arg(m_filename).arg(corrected), KOR::MSG_PROGRESS, FUNC_ID, 2);
	m_filename = corrected;

	// the whole text first: a value without keyword throws before the file is touched
	std::ostringstream text;
	text << FILE_HEADER;
	writeASCII(text, 0, writeEmpty);

	// the new file goes beside the old one and replaces it only when complete: a full disk,
	// a read-only folder or a crash leave the previous file as it was; single line feeds
	// on all platforms
	try {
		const std::string content = text.str();
		KOR::replaceFileSafely(corrected, [&content](std::ostream & out) { out << content; });
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_CANNOT_WRITE).arg(corrected), FUNC_ID);
	}
}


void Material::writeFile(const KOR::Path & fname) {
	write(fname, false, false);
	m_filename = fname;
}


void Material::writeASCII(std::ostream & out, unsigned int indent, bool writeEmpty) {
	m_identification.write(out, indent, writeEmpty);
	writeASCIIParameters(out, indent, writeEmpty);
	// the function sections write in the stream's number format: 15 significant digits keep
	// every value given with up to 15 digits (six would cut measured data)
	const std::streamsize oldPrecision = out.precision(FUNCTION_PRECISION);
	m_thermalStorage.write(out, indent, 3, writeEmpty);
	m_moistureStorage.write(out, indent, 3, writeEmpty);
	const int directions = (m_directions == 1 || m_directions == 2) ? m_directions + 1 : 1;
	for (int d = 0; d < directions; ++d) {
		m_moistureTransport[d].write(out, indent, d, writeEmpty);
		m_thermalTransport[d].write(out, indent, d, writeEmpty);
		m_airTransport[d].write(out, indent, d, writeEmpty);
	}
	if (m_vaporContactResistance.m_functions[VaporContactResistanceModel::F_sd_pos].x().size() > 1 || writeEmpty)
		m_vaporContactResistance.write(out, indent, 0, writeEmpty);
	out.precision(oldPrecision);
}


void Material::writeASCIIParameters(std::ostream & out, unsigned int indent, bool writeEmpty) const {
	const char * const FUNC_ID = "[Material::writeASCIIParameters]";
	try {
		writeParameterSection(out, indent, MS_STORAGE_BASE_PARAMETERS, CAT_PARA_STORAGE,
							  m_paraStorage, NUM_MP_STORAGE, writeEmpty);
		writeParameterSection(out, indent, MS_TRANSPORT_BASE_PARAMETERS, CAT_PARA_TRANSPORT,
							  m_paraTransport, NUM_MP_TRANSPORT, writeEmpty);
		writeParameterSection(out, indent, MS_MECHANICAL_BASE_PARAMETERS, CAT_PARA_MECHANICAL,
							  m_paraMechanical, NUM_MP_MECHANICAL, writeEmpty);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
	}
}

} // namespace MM
