/*	Base class of the material function sections: model blocks and the common section syntax. */
#include "MM_MaterialFunctionBase.h"

#include <cstdint>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

// The %1 marks in these texts are filled through KOR::FormatText::arg(). The unknown function text
// has none: it ends in an open quote that the caller closes after appending the name.
const char * const MSG_ERROR_READING_FUNCTION	= "Error reading data for function '%1'.";
const char * const MSG_UNKNOWN_FUNCTION_START	= "Unknown function type '";
const char * const MSG_INVALID_KEYWORD			= "Invalid or deprecated keyword '%1' in this section!";
const char * const MSG_MISSING_TYPE				= "Missing TYPE keyword in model data block:\n%1";
const char * const MSG_DUPLICATE_BLOCK			= "Duplicate model parametrization block with type '%1' found. Overwriting first parameter block.\n";
const char * const MSG_ERROR_READING_MODEL		= "Error reading model parameter #%1.";
const char * const MSG_MULTIPLE_MODEL_IDS		= "Multiple definitions of model identifier '%1'!";
const char * const MSG_BINARY_STREAM_ERROR		= "Error reading binary section data (stream truncated or corrupt).";

const char * const MODEL_TAG		= "[MODEL]";
const char * const MODEL_TITLE		= "MODEL";
const char * const KW_FUNCTION		= "FUNCTION";
const char * const KW_MODEL			= "MODEL";

/*! Largest length of a model identifier in the binary form. */
const unsigned int MAX_MODEL_ID_LENGTH = 10000;

// Carriage returns count as blank, so the empty lines of a file with CR LF line ends are skipped
// too. An empty string is blank as well.
bool isBlank(const std::string & s) {
	return s.find_first_not_of(" \t\r") == std::string::npos;
}

/*! Joins values with tab characters, numbers through KOR::val2string. */
std::string tabJoined(const std::vector<double> & values) {
	std::string s;
	for (std::size_t i=0; i<values.size(); ++i) {
		if (i > 0)
			s += '\t';
		s += KOR::val2string(values[i]);
	}
	return s;
}

} // namespace


MaterialFunctionBase::~MaterialFunctionBase() {
}


// Drops the model blocks alone. The function splines are not held here; they reach the methods
// below as pointers from the caller.
void MaterialFunctionBase::clear() {
	m_modelData.clear();
}


// Files the block under its own type. A second block of the same type replaces the first
// completely, with a message; parameters of the two are not merged.
void MaterialFunctionBase::storeModelBlock(const ModelDataContainer & block) {
	const char * const FUNC_ID = "[MaterialFunctionBase::extractModelData]";
	auto it = m_modelData.find(block.m_type);
	if (it != m_modelData.end()) {
		KOR::message(KOR::FormatText(MSG_DUPLICATE_BLOCK).arg(block.m_type), KOR::MSG_PROGRESS, FUNC_ID, 2);
		it->second = block;
	}
	else
		m_modelData[block.m_type] = block;
}


std::vector<std::string> MaterialFunctionBase::extractModelData(const std::vector<std::string> & lines) {
	const char * const FUNC_ID = "[MaterialFunctionBase::extractModelData]";
	std::size_t first = 0;
	while (first < lines.size() && lines[first].find(MODEL_TAG) == std::string::npos)
		++first;
	std::vector<std::string> before(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));

	unsigned int blockNumber = 0;
	std::size_t start = first;
	while (start < lines.size()) {
		// The search for the next tag starts one line further on, so that a block does not end at
		// its own tag and the outer loop advances each time.
		std::size_t end = start + 1;
		while (end < lines.size() && lines[end].find(MODEL_TAG) == std::string::npos)
			++end;
		++blockNumber;
		std::vector<std::string> blockLines(lines.begin() + static_cast<std::ptrdiff_t>(start),
											lines.begin() + static_cast<std::ptrdiff_t>(end));
		try {
			ModelDataContainer block;
			block.read(blockLines);
			// The type is the key in m_modelData, so a block without one cannot be filed.
			if (block.m_type.empty()) {
				std::string joined;
				for (const std::string & l : blockLines)
					joined += l;
				throw KOR::Exception(KOR::FormatText(MSG_MISSING_TYPE).arg(joined), FUNC_ID);
			}
			storeModelBlock(block);
		}
		catch (KOR::Exception & ex) {
			// The original exception is passed along as the cause; the block number added here
			// counts from 1.
			throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_MODEL).arg(blockNumber), FUNC_ID);
		}
		start = end;
	}
	return before;
}


// Does for one string what the overload above does for lines: model blocks go to m_modelData and
// the text before the first tag is returned.
std::string MaterialFunctionBase::extractModelData(const std::string & data) {
	const char * const FUNC_ID = "[MaterialFunctionBase::extractModelData]";
	std::string::size_type pos = data.find(MODEL_TAG);
	// Text without a model block is returned unchanged, including a final line feed.
	if (pos == std::string::npos)
		return data;

	std::vector<std::string> blocks;
	KOR::explode_section(data.substr(pos), MODEL_TITLE, blocks);
	for (std::size_t i=0; i<blocks.size(); ++i) {
		try {
			ModelDataContainer block;
			block.read(blocks[i]);
			if (block.m_type.empty())
				throw KOR::Exception(KOR::FormatText(MSG_MISSING_TYPE).arg(std::string(MODEL_TAG) + "\n" + blocks[i]), FUNC_ID);
			storeModelBlock(block);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_MODEL).arg(static_cast<unsigned int>(i+1)), FUNC_ID);
		}
	}

	// text before the first block: trailing blanks and tabs removed, then its last
	// character (normally the line feed that ends the last line before the block)
	std::string before = data.substr(0, pos);
	// Removes the indentation of the tag line. For "a\n  [MODEL]" the text "a\n  " first becomes
	// "a\n" and then "a".
	std::string::size_type last = before.find_last_not_of(" \t");
	// With nothing but blanks and tabs before the tag, or no text at all, the function returns
	// here, so pop_back() below has a character to remove.
	if (last == std::string::npos)
		return std::string();
	before.erase(last + 1);
	before.pop_back();
	return before;
}


// Takes exactly one line from the stream. At the end of the stream the line is empty and is
// handled like any other line without usable data.
void MaterialFunctionBase::readModelsASCII(std::istream & in, const std::string & modelID) {
	std::string line;
	std::getline(in, line);
	readModelsASCII(line, modelID);
}


// Reads the older form, in which a model is an identifier and one line of numbers. The block is
// filed under the given identifier, not under the type in the generated text, so an SP_MODEL entry
// keeps that key although its type reads SERIAL_PARALLEL.
void MaterialFunctionBase::readModelsASCII(const std::string & line, const std::string & modelID) {
	const char * const FUNC_ID = "[MaterialFunctionBase::readModelsASCII]";
	if (m_modelData.find(modelID) != m_modelData.end())
		KOR::message(KOR::FormatText(MSG_MULTIPLE_MODEL_IDS).arg(modelID), KOR::MSG_WARNING, FUNC_ID, 2);
	ModelDataContainer block;
	// An empty text means an unknown identifier or unusable numbers. The identifier is then still
	// entered, with an empty block, and replaces an earlier entry of the same name.
	std::string text = legacyModelText(line, modelID);
	if (!text.empty())
		block.read(text);
	m_modelData[modelID] = block;
}


// Translates the numbers, whose meaning depends on their position, into the keyword text that
// ModelDataContainer::read() takes. Returns an empty string when the identifier is not handled or
// numbers are missing; it does not throw for these cases itself.
std::string MaterialFunctionBase::legacyModelText(const std::string & line, const std::string & modelID) {
	std::istringstream strm(line);
	// The classic locale fixes the point as decimal separator, whatever the global locale of the
	// program is.
	strm.imbue(std::locale::classic());
	if (modelID == "GAUSS") {
		double modality;
		if (!(strm >> modality))
			return std::string();
		std::vector<double> W, R, S;
		double w, r, s;
		// Collects complete triples and stops at the first incomplete one. The line "2 0.6 1e-6
		// 0.4 0.4 1e-5 0.2" gives two triples, which matches its leading 2; with a leading 3 the
		// line would be refused below.
		while (strm >> w >> r >> s) {
			W.push_back(w);
			R.push_back(r);
			S.push_back(s);
		}
		if (static_cast<double>(W.size()) != modality)
			return std::string();
		std::string text = "TYPE = GAUSS\n";
		text += "GAUSS_MODALITY           = " + KOR::val2string(modality) + "\n";
		text += "GAUSS_Si                 = " + tabJoined(S) + "\n";
		text += "GAUSS_Wi                 = " + tabJoined(W) + "\n";
		text += "GAUSS_Ri                 = " + tabJoined(R) + "\n";
		return text;
	}
	// A part of the name is enough here, so identifiers with text around SP_MODEL are accepted
	// too, unlike GAUSS, which must match exactly.
	if (modelID.find("SP_MODEL") != std::string::npos) {
		double kScale, sp, pCmax;
		int unsat, useAdsorption, k;
		// The sixth number, k, announces how many pairs of moisture content and conductivity
		// follow. Fewer pairs than announced make the whole line unusable; numbers after them are
		// ignored.
		if (!(strm >> kScale >> sp >> unsat >> useAdsorption >> pCmax >> k) || k < 0)
			return std::string();
		std::vector<double> thetaLAdd, kl;
		for (int i=0; i<k; ++i) {
			double a, b;
			if (!(strm >> a >> b))
				return std::string();
			thetaLAdd.push_back(a);
			kl.push_back(b);
		}
		std::string text = "TYPE = SERIAL_PARALLEL\n";
		text += "SP_KScale           = " + KOR::val2string(kScale) + "\n";
		text += "SP_SP               = " + KOR::val2string(sp) + "\n";
		text += std::string("SP_UNSAT         = ") + (unsat != 0 ? "true" : "false") + "\n";
		text += std::string("SP_UseAdsorption    = ") + (useAdsorption != 0 ? "true" : "false") + "\n";
		text += "SP_pCmax            = " + KOR::val2string(pCmax) + "\n";
		// Without additional points both keywords are left out rather than written with empty
		// values.
		if (k != 0) {
			text += "SP_ThetaLAdditional    = " + tabJoined(thetaLAdd) + "\n";
			text += "SP_Kl                  = " + tabJoined(kl) + "\n";
		}
		return text;
	}
	return std::string();
}


void MaterialFunctionBase::writeModelsASCII(std::ostream & out, unsigned int indent) const {
	for (const auto & m : m_modelData)
		m.second.write(out, indent);
}


// Adds the blocks of the stream to those already present; an equal identifier is overwritten
// without a message. Call clear() first where the old blocks must not survive.
void MaterialFunctionBase::readModelsBinary(std::istream & in) {
	const char * const FUNC_ID = "[MaterialFunctionBase::readModelsBinary]";
	std::uint64_t count = 0;
	// The count is copied as raw bytes of a 64-bit integer, so its width is fixed but its byte
	// order is that of the machine that wrote it.
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw KOR::Exception(MSG_BINARY_STREAM_ERROR, FUNC_ID);
	for (std::uint64_t i=0; i<count; ++i) {
		std::string id;
		KOR::read_string_binary(in, id, MAX_MODEL_ID_LENGTH);
		// a damaged count must not make us loop on a failed stream
		if (!in)
			throw KOR::Exception(MSG_BINARY_STREAM_ERROR, FUNC_ID);
		ModelDataContainer block;
		block.readBinary(in);
		m_modelData[id] = block;
	}
}


void MaterialFunctionBase::writeModelsBinary(std::ostream & out) const {
	std::uint64_t count = m_modelData.size();
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	for (const auto & m : m_modelData) {
		KOR::write_binary_string(out, m.first);
		m.second.writeBinary(out);
	}
}


// Reads the splines in index order, then the model blocks. The stream does not record how many
// splines there are or whether models follow, so count and withModels must equal the values used
// in writeFunctionsBinary(), and functions must have room for count entries.
void MaterialFunctionBase::readFunctionsBinary(std::istream & in, KOR::LinearSpline * functions,
											   unsigned int count, bool withModels)
{
	const char * const FUNC_ID = "[MaterialFunctionBase::readFunctionsBinary]";
	for (unsigned int i=0; i<count; ++i) {
		// Reading goes into a local spline, so a truncated stream leaves the entry of this index
		// as it was. Entries with a lower index have been replaced by then.
		KOR::LinearSpline s;
		s.readBinary(in);
		if (!in)
			throw KOR::Exception(MSG_BINARY_STREAM_ERROR, FUNC_ID);
		// the binary form carries only the points; set them again so that the
		// slopes are computed and inconsistent data is refused
		if (hasPoints(s)) {
			std::vector<double> x = xValues(s);
			std::vector<double> y = yValues(s);
			functions[i].setValues(x, y);
		}
		else
			functions[i].clear();
	}
	if (withModels)
		readModelsBinary(in);
}


// The order written here, splines by index and then models, is the file format that
// readFunctionsBinary() depends on.
void MaterialFunctionBase::writeFunctionsBinary(std::ostream & out, const KOR::LinearSpline * functions,
												unsigned int count, bool withModels) const
{
	for (unsigned int i=0; i<count; ++i)
		functions[i].writeBinary(out);
	if (withModels)
		writeModelsBinary(out);
}


// Walks through the lines that remain after the model blocks are taken out. A function takes three
// lines (keyword, x values, y values) and a legacy model two. Unknown functions and keywords cause
// a warning and reading goes on, while damaged data of a known function throws.
void MaterialFunctionBase::readKeywordLines(const std::vector<std::string> & lines, const SectionReadOptions & options,
											bool textForm)
{
	const char * const FUNC_ID = options.funcId;
	for (std::size_t i=0; i<lines.size(); ++i) {
		const std::string & line = lines[i];
		if (isBlank(line))
			continue;
		std::string keyword, value;
		splitKeywordLine(line, keyword, value, FUNC_ID);

		if (keyword == KW_FUNCTION) {
			std::string xLine, yLine;
			if (!functionValueLines(lines, i, textForm, xLine, yLine))
				throw KOR::Exception(KOR::FormatText(options.tooFewLinesMessage != nullptr ?
					options.tooFewLinesMessage : MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
			// The value lines are skipped before the name is checked, so that those of an unknown
			// function are not taken for keywords. For a keyword at index 4 the values are at 5
			// and 6, and the loop continues at 7.
			i += 2;
			if (!KeywordList::KeywordExists(options.functionCategory, value)) {
				KOR::message(std::string(MSG_UNKNOWN_FUNCTION_START) + value + "'.", KOR::MSG_WARNING, FUNC_ID, 3);
				continue;
			}
			int idx = KeywordList::Enumeration(options.functionCategory, value);
			// A name may be known to the keyword list and still lie outside the caller's array;
			// this check keeps the index below within functionCount.
			if (idx < 0 || static_cast<unsigned int>(idx) >= options.functionCount) {
				KOR::message(std::string(MSG_UNKNOWN_FUNCTION_START) + value + "'.", KOR::MSG_WARNING, FUNC_ID, 3);
				continue;
			}
			try {
				readFunctionValues(options.functions[idx], xLine, yLine, FUNC_ID);
			}
			catch (KOR::Exception & ex) {
				// The text form may bring its own message, which receives the function name and
				// the text of the cause as its two arguments.
				if (textForm && options.textFormFunctionMessage != nullptr)
					throw KOR::Exception(ex, KOR::FormatText(options.textFormFunctionMessage).arg(value).arg(ex.what()), FUNC_ID);
				throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
			}
		}
		else if (options.legacyModelLines && keyword == KW_MODEL) {
			std::string modelLine;
			// When the model keyword is the last line, the text form goes on with an empty data
			// line, which leads to an empty block, whereas the line form treats this as an error.
			if (i + 1 < lines.size())
				modelLine = lines[i+1];
			else if (!textForm)
				throw KOR::Exception(KOR::FormatText(MSG_ERROR_READING_FUNCTION).arg(value), FUNC_ID);
			++i;
			readModelsASCII(modelLine, value);
		}
		else {
			KOR::message(KOR::FormatText(MSG_INVALID_KEYWORD).arg(keyword), KOR::MSG_WARNING, FUNC_ID, 3);
		}
	}
}


void MaterialFunctionBase::readSectionLines(const std::vector<std::string> & lines, const SectionReadOptions & options) {
	try {
		// Model blocks have to be taken out first, because their parameter lines would otherwise
		// be reported as invalid keywords.
		std::vector<std::string> keywordLines = extractModelData(lines);
		readKeywordLines(keywordLines, options, false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, options.contextMessage, options.funcId);
	}
}


void MaterialFunctionBase::readSectionText(const std::string & data, const SectionReadOptions & options) {
	try {
		std::string keywordText = extractModelData(data);
		readKeywordLines(splitLines(keywordText), options, true);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, options.contextMessage, options.funcId);
	}
}


void MaterialFunctionBase::writeDirectionalSection(std::ostream & out, unsigned int indent, const char * sectionKeyword,
												   int direction, const KOR::LinearSpline * functions,
												   unsigned int functionCount, const char * functionCategory,
												   bool writeEmpty, const char * funcId,
												   const char * directionMessage) const
{
	// Exceptions derived from std::exception end here as an error message. The caller gets no sign
	// of the failure, and the section may be missing or partly written.
	try {
		std::string title;
		if (!directionalSectionTitle(sectionKeyword, direction, title))
			throw KOR::Exception(directionMessage, funcId);
		// A precision of 0 leaves the number format of the stream as the caller set it.
		writeSection(out, indent, title, functions, functionCount, functionCategory, writeEmpty, true, 0);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, funcId, 1);
	}
}


void MaterialFunctionBase::writeSection(std::ostream & out, unsigned int indent, const std::string & title,
										const KOR::LinearSpline * functions, unsigned int functionCount,
										const char * functionCategory, bool writeEmpty, bool writeModels,
										int precision) const
{
	bool anyPoints = false;
	for (unsigned int i=0; i<functionCount; ++i)
		anyPoints = anyPoints || hasPoints(functions[i]);
	// A section with neither points nor models is left out entirely, heading included, unless
	// empty sections are requested.
	if (!anyPoints && m_modelData.empty() && !writeEmpty)
		return;

	const std::string ind(indent, ' ');
	const std::string ind2(indent + 2, ' ');
	out << '\n' << ind << '[' << title << "]\n";

	std::streamsize oldPrecision = out.precision();
	if (precision > 0)
		out.precision(precision);
	for (unsigned int i=0; i<functionCount; ++i) {
		std::string name = KeywordList::Keyword(functionCategory, static_cast<int>(i));
		if (hasPoints(functions[i]))
			writeFunction(out, ind2, KEYWORD_COLUMN_WIDTH, functions[i], name);
		else if (writeEmpty) {
			writeKeywordLine(out, ind2, KEYWORD_COLUMN_WIDTH, KW_FUNCTION) << name << '\n';
			// Two lines with a single 0 stand in for the x and y values, so that an empty function
			// keeps the three lines that readKeywordLines() expects.
			out << ind2 << "0\n" << ind2 << "0\n";
		}
	}
	// The precision is restored before the models are written, so the special precision applies to
	// the functions alone.
	out.precision(oldPrecision);
	out << '\n';
	// Models must come last: on reading, extractModelData() assigns everything after the first
	// model tag to model blocks, and a function written behind them would be lost to the keyword
	// reader.
	if (writeModels)
		writeModelsASCII(out, indent + 2);
}

} // namespace MM
