/*	Vapour contact resistance section of a material. */
#include "MM_VaporContactResistanceModel.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_UNKNOWN_FUNCTION			= "Unknown function type '%1'.";
const char * const MSG_ERROR_READING_FUNCTION	= "Error reading data for function '%1'.";
const char * const MSG_INVALID_KEYWORD			= "Invalid or deprecated keyword '%1' in this section!";
const char * const MSG_TEXT_CONTEXT				= "Error reading vapor transport resistance section!";
const char * const MSG_LINES_CONTEXT			= "Error reading material vapor transport resistance section!";
const char * const MSG_BINARY_STREAM_ERROR		= "Error reading binary section data (stream truncated or corrupt).";

const char * const FUNCTION_CATEGORY	= "VaporContactResistanceModel::Functions";
const char * const PARAM_CATEGORY		= "VaporContactResistanceModel::Param";
const char * const SECTION_KEYWORD		= "VAPOR_CONTACT_RESISTANCE";
const char * const KW_FUNCTION			= "FUNCTION";

// Positional initialiser in the order of the Param enumeration, so a new or moved parameter must
// be moved here too. write() compares with the literals 1 and 0 instead of this table, so a
// changed default has to be changed in both places.
const double PARAMETER_DEFAULTS[VaporContactResistanceModel::NUM_P] = { 1, 1, 0, 0, 0, 0, 0, 0 };

// An empty string also counts as blank, because the search then finds nothing. The carriage return
// is in the set so that an empty line from a file with CR LF line ends is still skipped.
bool isBlank(const std::string & s) {
	return s.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace


// The parameters are plain doubles without initialiser, so clear() must run here to give them a
// value. Called from a constructor, the virtual call resolves to the version of this class.
VaporContactResistanceModel::VaporContactResistanceModel() {
	clear();
}


void VaporContactResistanceModel::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	for (int i=0; i<NUM_P; ++i)
		m_parameters[i] = PARAMETER_DEFAULTS[i];
}


// Nothing is cleared first: a parameter whose keyword does not occur in the lines keeps the value
// it had before. Call clear() beforehand when the section must hold the file content alone.
void VaporContactResistanceModel::read(const std::vector<std::string> & lines) {
	try {
		readLines(lines, false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_LINES_CONTEXT, "[VaporContactResistanceModel::read]");
	}
}


// Splitting the text happens inside the try block, so a KOR::Exception from it gets the same
// context as one from the parsing.
void VaporContactResistanceModel::read(const std::string & data) {
	try {
		readLines(splitLines(data), true);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_TEXT_CONTEXT, "[VaporContactResistanceModel::read]");
	}
}


// Walks the lines by index rather than by iterator, because a FUNCTION line takes the two lines
// after it as its x and y values. Unknown keywords and unknown function names only warn, so the
// remaining lines are still read.
void VaporContactResistanceModel::readLines(const std::vector<std::string> & lines, bool textForm) {
	const char * const FUNC_ID = "[VaporContactResistanceModel::read]";
	for (std::size_t i=0; i<lines.size(); ++i) {
		const std::string & line = lines[i];
		if (isBlank(line))
			continue;
		std::string keyword, value;
		splitKeywordLine(line, keyword, value, FUNC_ID);

		// Enumeration() throws for a keyword without entry, so its existence is checked first. The
		// value found is used directly as index into m_parameters, which requires the keyword
		// category and the Param enumeration to agree.
		if (KeywordList::KeywordExists(PARAM_CATEGORY, keyword)) {
			int idx = KeywordList::Enumeration(PARAM_CATEGORY, keyword);
			m_parameters[idx] = KOR::string2val<double>(value);
		}
		else if (keyword == KW_FUNCTION) {
			std::string xLine, yLine;
			if (!functionValueLines(lines, i, textForm, xLine, yLine))
				throw KOR::Exception(KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
			// Steps over the value lines before the name is checked, so that those of an unknown
			// function are not taken for keyword lines. With FUNCTION at index 4, i becomes 6 and
			// the loop goes on at 7. An index beyond the last line simply ends the loop.
			i += 2;
			if (!KeywordList::KeywordExists(FUNCTION_CATEGORY, value)) {
				KOR::message(KOR::FormatText(MSG_UNKNOWN_FUNCTION).arg(value), KOR::MSG_WARNING, FUNC_ID, 3);
				continue;
			}
			int idx = KeywordList::Enumeration(FUNCTION_CATEGORY, value);
			try {
				// The inner try adds the function name to the error; read() then puts the section
				// context on top.
				readFunctionValues(m_functions[idx], xLine, yLine, FUNC_ID);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
			}
		}
		else {
			KOR::message(KOR::FormatText(MSG_INVALID_KEYWORD).arg(keyword), KOR::MSG_WARNING, FUNC_ID, 3);
		}
	}
}


void VaporContactResistanceModel::write(std::ostream & out, unsigned int indent, int /*direction*/, bool writeEmpty) const {
	const char * const FUNC_ID = "[VaporContactResistanceModel::write]";
	try {
		const std::string ind(indent, ' ');
		const std::string ind2(indent + 2, ' ');
		out << '\n' << ind << '[' << SECTION_KEYWORD << "]\n";

		// Takes the keyword from the same category that readLines() searches, so a written
		// parameter line is recognised when read back. The number is formatted with the current
		// precision of the stream; the binary form keeps the full double.
		auto writePara = [&](int p) {
			writeKeywordLine(out, ind2, KEYWORD_COLUMN_WIDTH, KeywordList::Keyword(PARAM_CATEGORY, p))
				<< m_parameters[p] << '\n';
		};

		writeFunction(out, ind2, KEYWORD_COLUMN_WIDTH, m_functions[F_sd_pos], KeywordList::Keyword(FUNCTION_CATEGORY, F_sd_pos));
		if (m_parameters[P_WEIGHT_FACTOR_POS] != 1 || writeEmpty)
			writePara(P_WEIGHT_FACTOR_POS);
		// The three coefficients are written as a group as soon as one of them is set: with A = 0,
		// B = 0.5 and C = 0 all three lines appear, including the zeros.
		if (m_parameters[P_SCALING_A_POS] != 0 || m_parameters[P_SCALING_B_POS] != 0 || m_parameters[P_SCALING_C_POS] != 0) {
			writePara(P_SCALING_A_POS);
			writePara(P_SCALING_B_POS);
			writePara(P_SCALING_C_POS);
		}
		writeFunction(out, ind2, KEYWORD_COLUMN_WIDTH, m_functions[F_sd_neg], KeywordList::Keyword(FUNCTION_CATEGORY, F_sd_neg));
		if (m_parameters[P_WEIGHT_FACTOR_NEG] != 1 || writeEmpty)
			writePara(P_WEIGHT_FACTOR_NEG);
		if (m_parameters[P_SCALING_A_NEG] != 0 || m_parameters[P_SCALING_B_NEG] != 0 || m_parameters[P_SCALING_C_NEG] != 0 || writeEmpty) {
			writePara(P_SCALING_A_NEG);
			writePara(P_SCALING_B_NEG);
			writePara(P_SCALING_C_NEG);
		}
		out << '\n';
	}
	catch (std::exception & ex) {
		// Reported instead of passed on; whatever was written before the error stays in the
		// stream.
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
}


void VaporContactResistanceModel::readBinary(std::istream & in) {
	// Count, flag and order must match writeBinary(), since the raw parameter block carries no tag
	// or length of its own.
	readFunctionsBinary(in, m_functions, NUM_F, false);
	// Read into a local buffer first, so that a truncated stream throws before m_parameters is
	// changed. The functions have already been read by then.
	double p[NUM_P];
	in.read(reinterpret_cast<char *>(p), sizeof(p));
	if (!in)
		throw KOR::Exception(MSG_BINARY_STREAM_ERROR, "[VaporContactResistanceModel::readBinary]");
	for (int i=0; i<NUM_P; ++i)
		m_parameters[i] = p[i];
}


void VaporContactResistanceModel::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, false);
	// Raw memory image of the doubles: byte order and number format are those of the platform, and
	// a change of NUM_P changes the stream layout.
	out.write(reinterpret_cast<const char *>(m_parameters), sizeof(m_parameters));
}

} // namespace MM
