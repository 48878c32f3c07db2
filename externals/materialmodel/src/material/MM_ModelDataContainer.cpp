/*	Parameter block of one material model. */
#include "MM_ModelDataContainer.h"

#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_ERROR_READING_FUNCTION	= "Error reading data for function '%1'.";
const char * const MSG_DUPLICATE_FUNCTION		= "Duplicate definition of function '%1' within model data block. Overwriting previous definition.\n";
const char * const MSG_DUPLICATE_PARAMETER		= "Duplicate definition of parameter '%1' within model data block. Overwriting previous definition.\n";
const char * const MSG_ERROR_READING_MODEL_DATA	= "Error reading model data!";

const char * const MODEL_TAG		= "[MODEL]";
const char * const KW_TYPE			= "TYPE";
const char * const KW_FUNCTION		= "FUNCTION";

/*! True for a text of only blanks, tabs and carriage returns. */
bool isBlank(const std::string & s) {
	// An empty string also counts as blank, because find_first_not_of finds nothing in it.
	return s.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace


void ModelDataContainer::read(const std::string & blockText) {
	// The flag is true for the text form, so a function at the end of the text whose x or y line
	// is missing reads that line as empty text.
	readLines(splitLines(blockText), true);
}


void ModelDataContainer::read(const std::vector<std::string> & lines) {
	readLines(lines, false);
}


void ModelDataContainer::readLines(const std::vector<std::string> & lines, bool textForm) {
	const char * const FUNC_ID = "[ModelDataContainer::read]";
	try {
		for (std::size_t i=0; i<lines.size(); ++i) {
			const std::string & line = lines[i];
			if (isBlank(line))
				continue;
			// Only the list form may still carry its tag line. In the text form such a line goes
			// on to splitKeywordLine() like any other.
			if (!textForm && line.find(MODEL_TAG) != std::string::npos)
				continue;
			std::string keyword, value;
			splitKeywordLine(line, keyword, value, FUNC_ID);

			if (keyword == KW_TYPE) {
				// A repeated TYPE line replaces the earlier type without a message, unlike
				// repeated functions and parameters.
				m_type = value;
			}
			else if (keyword == KW_FUNCTION) {
				std::string xLine, yLine;
				if (!functionValueLines(lines, i, textForm, xLine, yLine))
					throw KOR::Exception(KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
				// Moves to the y line; the loop's own increment then goes to the next keyword
				// line. Without this step the number lines would be parsed as keyword lines.
				i += 2;
				if (m_functions.find(value) != m_functions.end())
					KOR::message(KOR::FormatText(MSG_DUPLICATE_FUNCTION).arg(value), KOR::MSG_PROGRESS, FUNC_ID, 2);
				try {
					// The values are read into a local spline and stored only on success, so a
					// failing duplicate leaves the earlier function of that name in place,
					// although the overwrite message has already been sent.
					KOR::LinearSpline spline;
					readFunctionValues(spline, xLine, yLine, FUNC_ID);
					m_functions[value] = spline;
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
				}
			}
			else {
				if (m_parameters.find(keyword) != m_parameters.end())
					KOR::message(KOR::FormatText(MSG_DUPLICATE_PARAMETER).arg(keyword), KOR::MSG_PROGRESS, FUNC_ID, 2);
				m_parameters[keyword] = value;
			}
		}
	}
	catch (KOR::Exception & ex) {
		// Lines handled before the failing one stay in the container, since nothing is rolled
		// back. A bad function adds its name to the error stack first, then this general message
		// goes on top.
		throw KOR::Exception(ex, MSG_ERROR_READING_MODEL_DATA, FUNC_ID);
	}
}


void ModelDataContainer::write(std::ostream & out, unsigned int indent) const {
	if (m_type.empty() || (m_parameters.empty() && m_functions.empty()))
		return;
	const std::string ind(indent, ' ');
	const std::string ind2(indent + 2, ' ');
	out << ind << MODEL_TAG << '\n';
	writeKeywordLine(out, ind2, KEYWORD_COLUMN_WIDTH, KW_TYPE) << m_type << '\n';
	// The map iterates in key order, so the output is sorted by name and does not keep the order
	// in which the lines were read.
	for (const auto & p : m_parameters) {
		if (p.first.empty())
			continue;
		writeKeywordLine(out, ind2, KEYWORD_COLUMN_WIDTH, p.first) << p.second << '\n';
	}
	for (const auto & f : m_functions) {
		if (f.first.empty())
			continue;
		writeFunction(out, ind2, KEYWORD_COLUMN_WIDTH, f.second, f.first);
	}
}


// The stream is left untouched here and in writeBinary(). The two must change together, or
// whatever follows the block in the stream would be read from the wrong position.
void ModelDataContainer::readBinary(std::istream & /*in*/) {
}


void ModelDataContainer::writeBinary(std::ostream & /*out*/) const {
}


void ModelDataContainer::clear() {
	m_type.clear();
	m_parameters.clear();
	m_functions.clear();
}


std::string ModelDataContainer::parameter(const std::string & name) const {
	// Uses find() because operator[] would insert an entry and is not available on a const map. A
	// parameter stored with an empty value gives the same result as a missing one.
	auto it = m_parameters.find(name);
	if (it == m_parameters.end())
		return std::string();
	return it->second;
}

} // namespace MM
