/*	Output data file object: header and data of ".v6o" and ".v6b" files, reading
	(also of the former generation), writing, appending and truncation.
*/
#include "MORVA_Morva.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StopWatch.h"
#include "KOR_StringUtils.h"
#include "KOR_Time.h"
#include "KOR_UnitList.h"
#include "KOR_Version.h"

#include "MORVA_BinaryIO.h"
#include "MORVA_NumberText.h"

namespace MORVA {

namespace {

using BinaryIO::checkStream;
using BinaryIO::magic;
using BinaryIO::offsetText;
using BinaryIO::position;
using BinaryIO::writeRaw;

// Placeholders %1, %2 and so on are filled by chained arg() calls, the first call serving %1. A
// text changed here must keep as many placeholders as its callers have arg() calls. Low-level
// texts are wrapped by the catch blocks above them, so one failure usually carries several of
// these messages.
const char * const MSG_INVALID_FILENAME		= "Missing or invalid filename.";
const char * const MSG_NO_FILENAME			= "No filename or invalid file path given.";
const char * const MSG_FILE_MISSING			= "File '%1' doesn't exist.";
const char * const MSG_CANNOT_OPEN			= "Cannot open file '%1'";
const char * const MSG_FORMAT_UNKNOWN		= "File format not recognized!";
const char * const MSG_BINARY_HEADER		= "Error on reading binary header from file.";
const char * const MSG_ASCII_HEADER			= "Error on reading ASCII header from file.";
const char * const MSG_READ_MORVA			= "Error reading Morva file '%1'";
const char * const MSG_BINARY_DATA			= "Error on reading binary data from file.";
const char * const MSG_ASCII_CONTENT		= "Error on reading ASCII content from file.";
const char * const MSG_BINARY_CONTENT		= "Error on reading binary content from file.";
const char * const MSG_MATERIAL_MISSING		= "Error in geometry data, element #%1 references material with ID #%2, which does not exist in materials table.\n";
const char * const MSG_FILE_READER			= "Error reading file with FileReader.";
const char * const MSG_ASCII_DATA			= "Error reading ASCII data.";
const char * const MSG_EXTRACT_LINE			= "Error extracting data from line '%1'.";
const char * const MSG_CUT_BACK_READ		= "Cannot read the data rows of '%1' to cut them back.";
const char * const MSG_CUT_BACK_TIME		= "Row %1 of the data of '%2' has no readable time: '%3'.";
const char * const MSG_CUT_BACK_VERSION		= "Former-generation file '%1' cannot be continued.";
const char * const MSG_PARSE_TIME			= "Error parsing time point from line '%1', using substr '%2'.";
const char * const MSG_READ_BINARY_DATA		= "Error on read binary data.";
const char * const MSG_INCOMPLETE_RECORD	= "Incomplete data record at byte offset %1 of file '%2' ignored (file size %3 bytes, record size %4 bytes).";
const char * const MSG_INVALID_TIME_INDEX	= "Invalid time index %1, the file holds %2 time points.";
const char * const MSG_OPEN_FOR_READING		= "Cannot open output file for reading.";
const char * const MSG_READ_VALUES			= "Error reading data for this time index.";
const char * const MSG_NOT_ENOUGH_VALUES	= "Not enough values for time index %1 in output file, only got %2 values, but needed %3.";
const char * const MSG_NO_DATA				= "No data in output file.";
const char * const MSG_NO_VALUES			= "No values per time point in output file.";
const char * const MSG_RETRIEVE_VALUES		= "Error retrieving values for time index %1.";
const char * const MSG_NOT_MONOTONIC		= "Time value %1 follows %2, not monotonically increasing time points found.";
const char * const MSG_EMPTY_GEOMETRY		= "Empty/uninitialized geometry data.";
const char * const MSG_NO_SIDES				= "Missing/empty sides vector in Geometry file.";
const char * const MSG_NO_ELEMENTS			= "Missing/empty elements vector in Geometry file.";
const char * const MSG_INVALID_SIDE			= "Invalid side index #%1, sides vector has only %2 entries.";
const char * const MSG_INVALID_ELEMENT		= "Invalid element index #%1, elements vector has only %2 entries.";
const char * const MSG_NO_FORMAT			= "Cannot determine data format.";
const char * const MSG_SIZES_DIFFER			= "Time points and value vector have different sizes: %1 <-> %2 elements.";
const char * const MSG_WRONG_VALUE_COUNT	= "Vector of values for time index %1 does not hold the right amount of values: has %2, should be %3.";
const char * const MSG_NO_WRITE_FILENAME	= "Invalid filename or no filename set.";
const char * const MSG_WRONG_EXTENSION		= "Invalid filename (extension) of output file '%1', should have been '%2'!\n";
const char * const MSG_OPEN_OUTPUT			= "Couldn't open output file '%1'.";
const char * const MSG_WRITE_FILE			= "Error writing file '%1'.";
const char * const MSG_INVALID_TYPE			= "Invalid/undefined type.";
const char * const MSG_NOT_OPEN				= "File not opened for writing.";
const char * const MSG_INVALID_TIME_UNIT	= "Invalid time unit in Morva container.";
const char * const MSG_VALUE_COUNT			= "Number of values %1 does not match the number of values per time point %2.";
const char * const MSG_WRITE_TIME_INDEX		= "Error writing data at time index %1.";
const char * const MSG_HEADER_TOO_LARGE		= "Header section of %1 bytes exceeds the 32-bit data offset of the binary format.";
const char * const MSG_REALIGNED			= "Incomplete data record at the end of file '%1' removed (%2 bytes) before appending.";
const char * const MSG_REALIGN_FAILED		= "Cannot remove the incomplete last data record of file '%1': %2";
const char * const MSG_READ_GEOMETRY_FILE	= "Error reading geometry file.";
const char * const MSG_HEADER_INCOMPLETE	= "Missing %1 line, header of output file incomplete.";
const char * const MSG_MISSING_VALUE		= "Missing value for %1 keyword.";
const char * const MSG_INVALID_VALUE		= "Invalid value for %1 keyword.";
const char * const MSG_MISSING_INDICES		= "Missing value for ELEMENTS|SIDES|INDICES keyword.";
const char * const MSG_INVALID_INDICES		= "Invalid value for ELEMENTS|SIDES|INDICES keyword.";
const char * const MSG_MISSING_EQUAL		= "Missing = character in last line of geometry header.";
const char * const MSG_GEOMETRY_SECTION		= "Error reading geometry section.";
const char * const MSG_LAYOUT				= "Error in Morva or embedded geometry data.";
const char * const MSG_PROPERTY				= "Error reading %1 property in header: %2";
const char * const MSG_INDICES_VECTOR		= "Error reading element/sides numbers vector: %1";
const char * const MSG_VALUE_COUNT_HEADER	= "Number of values in data section %1  defined at header start does not match number of values computed from INDICES and SPACE_TYPE = %2.";
const char * const MSG_DATA_OFFSET			= "Data section offset defined at header start does not match file offset after reading header section.";
const char * const MSG_READ_BINARY_HEADER	= "Error reading binary header.";
const char * const MSG_SIZE_MISMATCH		= "[Morva::readBinaryHeader]  Size mismatch in geometry section!";
const char * const MSG_GEOMETRY_DATA		= "Error reading geometry data:\n";
const char * const MSG_HDR_END_CORRUPT		= "Binary header data corrupt!";
const char * const MSG_HDR_END_FAILED		= "Binary header data corrupt! Failed to read HDR_END tag.";
const char * const MSG_READ_PRE_V6			= "Error reading binary header (pre V6 version).";

// The first word tells binary from ASCII files, the second is the same for both.
// KOR::Version::read() and write() take them in pairs, so a file whose first words match neither
// pair is tried as former generation.
const std::uint32_t MAGIC_BINARY	= magic("V6OB");
const std::uint32_t MAGIC_ASCII		= magic("V6OA");
const std::uint32_t MAGIC_SECOND	= magic("RLZ!");

/*! Version written. */
const unsigned int MAJOR_VERSION = 7;
// Written together with MAJOR_VERSION. Readers here look only at the major number: 6 and above
// selects the current header layout.
const unsigned int MINOR_VERSION = 0;

/*! Texts of the former generation's first bytes. */
const char * const PRE_V6_SIGNATURE = "Vallorn 5 Output file";
// Looked for in the same text block as the signature. Its absence means an ASCII file, so there is
// no separate mark for ASCII.
const char * const PRE_V6_BINARY = "- binary";
/*! Size of the former generation's text block. */
const unsigned int PRE_V6_TEXT_BLOCK = 40;

/*! Limits of the binary header fields. */
const std::uint32_t MAX_PATH_LENGTH			= 10000;
// Given to the string readers as the largest length to accept, so that a corrupt length field
// cannot ask for an arbitrary amount of memory. QUANTITY and QUANTITY_KW share it.
const std::uint32_t MAX_QUANTITY_LENGTH		= 500000;
// Used only by readBinaryHeaderPreV6(), whose quantity field has a smaller limit than the current
// format.
const std::uint32_t MAX_QUANTITY_PRE_V6		= 1000;
// Bounds both unit fields and also the HDR_END tag of the former generation.
const std::uint32_t MAX_UNIT_LENGTH			= 100;
// Applies to the binary INDICES list of both generations; the ASCII list is read without this
// limit.
const std::uint32_t MAX_INDICES				= 1000000;

/*! Characters removed at both ends of an ASCII header line. */
const char * const HEADER_TRIM = " \t#\r\n";

/*! Keyword column width of ASCII header lines (values start in column 17). */
const int KEYWORD_WIDTH = 14;
/*! Minimum widths of the time and the value fields of ASCII data lines. */
const int TIME_FIELD_WIDTH = 12;
// A minimum, not a limit: a longer number widens its field, and the tab behind each field keeps
// neighbouring numbers apart.
const int VALUE_FIELD_WIDTH = 15;
/*! Largest precision of data lines formatted without the stream's insertion. */
const std::streamsize MAX_FAST_PRECISION = 40;
/*! Characters of one number in fixed notation at that precision: 309 digits before the point. */
const std::size_t FAST_NUMBER_BUFFER = 400;

/*! The unit "s" in which time points are held in memory. */
const KOR::Unit & secondsUnit() {
	// Built on the first call and then shared, because each time conversion needs it and building
	// a unit from its name each time would be wasted work.
	static const KOR::Unit seconds("s");
	return seconds;
}

/*! Reads a raw value; a short stream fails with the truncation message. */
template <typename T>
void readRaw(std::istream & in, T & v, const char * item, const char * funcId) {
	// The offset is taken before reading, since a stream that has failed no longer tells its
	// position and the message needs the place where the item began.
	std::streamoff start = position(in);
	in.read(reinterpret_cast<char *>(&v), sizeof(T));
	checkStream(in, item, start, funcId);
}

/*! Reads a header text field; failures become "Error reading <KEY> property in header: ...". */
void readProperty(std::istream & in, std::string & s, std::uint32_t maxLength, const char * keyword,
				  bool terminated, const char * funcId)
{
	std::streamoff start = position(in);
	try {
		// The former generation ends its strings with a termination character, the current one
		// does not. A wrong choice here would shift all fields that follow.
		if (terminated)
			KOR::read_string_binary_with_termination_character(in, s, maxLength);
		else
			KOR::read_string_binary(in, s, maxLength);
		// Checked inside the try block so that a stream ending within the text gets the same
		// keyword message as a length the reader refuses.
		checkStream(in, keyword, start, funcId);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_PROPERTY).arg(keyword).arg(ex.what()), funcId);
	}
}

/*! Reads the INDICES list; failures become "Error reading element/sides numbers vector: ...". */
void readIndices(std::istream & in, std::vector<unsigned int> & indices, const char * funcId) {
	std::streamoff start = position(in);
	try {
		// The size limit stops a damaged count from being used as an allocation size. Both binary
		// header readers share this function, so a change affects both generations.
		KOR::read_vector_binary(in, indices, MAX_INDICES);
		checkStream(in, "INDICES", start, funcId);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_INDICES_VECTOR).arg(ex.what()), funcId);
	}
}

/*! The name an output file should have by the binary flag. */
KOR::Path adjustedName(const KOR::Path & fname, bool binary) {
	if (!fname.isValid())
		throw KOR::Exception(MSG_INVALID_FILENAME, "[Morva::adjustFileName]");
	const std::string ext = fname.extension();
	// Only the three known output extensions are replaced. With binary set, "run.v6o" becomes
	// "run.v6b", while a name with another ending keeps it and gets the new extension added.
	// writeHeader() compares its file name with this result and refuses a differing one.
	KOR::Path p = (ext == "v6o" || ext == "v6b" || ext == "out") ? fname.withoutExtension() : fname;
	p.addExtension(binary ? ".v6b" : ".v6o");
	return p;
}

/*! ASCII header keyword column: the keyword left-aligned in 14 columns and "= ". */
std::string keyword(const char * kw) {
	std::string s(kw);
	// The max() keeps a keyword longer than the column from being cut. "TYPE" is padded from 4 to
	// 14 characters, and with "= " the value starts behind 16 characters. readASCIIHeader() relies
	// on the single blank behind the equals sign.
	s.resize(std::max<std::size_t>(s.size(), KEYWORD_WIDTH), ' ');
	return s + "= ";
}

/*! The unsigned integers of a text up to the first token that is no number. */
void readIndexList(const std::string & text, std::vector<unsigned int> & indices) {
	indices.clear();
	std::istringstream strm(text);
	std::string token;
	// Reading stops silently at the first token that does not convert: "3 7 x 9" gives 3 and 7. An
	// empty text gives an empty list, and no exception reaches the caller.
	while (strm >> token) {
		try {
			indices.push_back(KOR::string2val<unsigned int>(token));
		}
		catch (KOR::Exception &) {
			break;
		}
	}
}

/*! Duration text of a time point in the file's time unit (seconds when the unit is unusable). */
std::string timeText(double seconds, const std::string & unit) {
	// Used while composing messages, where an unusable unit in the file must not turn a mere
	// notice into an error.
	try {
		return KOR::Time::durationInUnitText(seconds, unit);
	}
	catch (KOR::Exception &) {
		return KOR::Time::durationInUnitText(seconds, "s");
	}
}

} // namespace


// *** Life cycle ***

Morva::Morva() {
	// Construction and reset share one method, so a new object and a cleared one have the same
	// state. A new member needs its start value in clear() only.
	clear();
}


Morva::~Morva() {
	// Closing writes rows that appendData() has kept back, so they are not lost when the object
	// goes away with its file still open.
	closeFile();
}


void Morva::clear() {
	// Closing comes first because kept rows still belong to the file that is open now; they must
	// be written before the members describing that file are reset.
	closeFile();
	// With size 0 the test in appendData() holds for every row, so each one is written at once.
	// Blocks have to be requested anew through setRowBlockSize() after a clear().
	m_rowBlockSize = 0;
	m_filename = KOR::Path();
	m_isBinary = true;
	// Zero contains no notation flag and the precision below is negative, and applyNumberFormat()
	// takes both as "leave the stream's default".
	m_numberFormat = 0;
	m_asciiPrecision = -1;
	m_indices.clear();
	m_type = T_UNDEFINED;
	m_projectFile.clear();
	m_quantity.clear();
	m_quantityKeyword.clear();
	m_spaceType = ST_UNDEFINED;
	m_timeType = TT_UNDEFINED;
	m_valueUnit.clear();
	m_timeUnit.clear();
	m_geoFilename = KOR::Path();
	m_geoFileHash = 0;
	m_startYear = -10000;
	m_timepoints.clear();
	// Lowest and highest index for each of three directions, stored in pairs. They stay at -1
	// until determineDataFormat() has found ranges.
	std::fill(m_indexRanges, m_indexRanges + 6, -1);
	m_majorFileVersion = 0;
	m_minorFileVersion = 0;
	m_createdTime = 0;
	m_createdText.clear();
	m_valuesPerTimePoint = 0;
	m_values.clear();
	m_firstValues.clear();
	m_valueLines.clear();
	m_fileSize = 0;
	m_dataFormat = DF_UNDEFINED;
	m_timeUnitIndex = KOR::Unit();
	m_writeTimeUnit = KOR::Unit();
	m_writeTimeUnitName.clear();
	m_geometry.reset();
	m_dataOffset = 0;
}


void Morva::adjustFileName() {
	// Has to run before writeHeader() if the name may not fit m_isBinary, because writeHeader()
	// only checks the name and does not correct it.
	m_filename = adjustedName(m_filename, m_isBinary);
}


// Means and integrals over space collapse to one value, whereas SINGLE and the REFERENCE type have
// one value per index. With five indices, SINGLE gives 5 and MEAN gives 1, but REFERENCE with MEAN
// still gives 5. The record size of binary files follows from this number, so it must be computed
// again whenever type, space type or indices change.
unsigned int Morva::computeValuesPerTimePoint() const {
	if (m_spaceType != ST_SINGLE && m_type != T_REFERENCE)
		return 1;
	return static_cast<unsigned int>(m_indices.size());
}


// Throws for an unknown type, unlike the two methods below, which return "UNKNOWN". An ASCII
// header therefore cannot be written without a valid type.
std::string Morva::type2string(int type) {
	switch (type) {
		case T_FIELD		: return "FIELD";
		case T_FLUX			: return "FLUX";
		case T_REFERENCE	: return "REFERENCE";
		default				: throw KOR::Exception(MSG_INVALID_TYPE, "[Morva::type2string]");
	}
}


// "UNKNOWN" contains none of the words readASCIIHeader() searches for, so an undefined space type
// is still undefined after writing and reading back.
std::string Morva::spaceType2string(int spaceType) {
	switch (spaceType) {
		case ST_SINGLE		: return "SINGLE";
		case ST_MEAN		: return "MEAN";
		case ST_INTEGRAL	: return "INTEGRAL";
		default				: return "UNKNOWN";
	}
}


// The same round trip holds here: the fallback text matches neither NONE, MEAN nor INTEGRAL and is
// read as undefined.
std::string Morva::timeType2string(int timeType) {
	switch (timeType) {
		case TT_NONE		: return "NONE";
		case TT_MEAN		: return "MEAN";
		case TT_INTEGRAL	: return "INTEGRAL";
		default				: return "UNKNOWN";
	}
}


// *** Reading ***

// the file name is taken by value: callers may pass the object's own m_filename, which
// reading clears
void Morva::read(KOR::Path fname, bool headerOnly, KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[Morva::read]";
	try {
		std::ifstream in;
		// The header has to come first, as it supplies the data offset, the time unit and the
		// number of values that the data readers depend on. For a binary file the stream comes
		// back open, for an ASCII file closed.
		openAndReadHeader(fname, in, notifier);
		if (headerOnly)
			return;
		// Two things depend on the generation below: the text of a binary data error and the
		// treatment of element materials.
		const bool currentGeneration = m_majorFileVersion >= 6;
		if (m_isBinary) {
			try {
				readBinaryData(in, notifier);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, currentGeneration ? MSG_BINARY_DATA : MSG_BINARY_CONTENT, FUNC_ID);
			}
		}
		else {
			try {
				// Opens the file anew by its name, since the header step has closed the stream for
				// ASCII files.
				readASCIIData(fname, notifier);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_ASCII_CONTENT, FUNC_ID);
			}
		}
		if (!currentGeneration && m_geometry) {
			// former-generation elements hold material identifiers: turn them into table positions
			GeoFile & geo = *m_geometry;
			// With material IDs 10 and 20 in the table, an element holding 20 gets position 1.
			// This must run exactly once per read, because a second pass would take positions for
			// identifiers. A headerOnly read returns earlier and leaves the identifiers in place.
			for (std::size_t e = 0; e < geo.m_elements.size(); ++e) {
				const std::uint32_t id = geo.m_elements[e].matnr;
				std::size_t pos = 0;
				// The first material with the identifier wins if the table holds it twice.
				while (pos < geo.m_materials.size() && geo.m_materials[pos].ID != id)
					++pos;
				if (pos == geo.m_materials.size()) {
					KOR::message(KOR::FormatText(MSG_MATERIAL_MISSING).arg(e).arg(id), KOR::MSG_WARNING, FUNC_ID, 1);
					// An unknown identifier is reported as a warning and mapped to the first
					// position, so that reading can continue.
					pos = 0;
				}
				geo.m_elements[e].matnr = static_cast<std::uint32_t>(pos);
			}
		}
		if (notifier != nullptr)
			notifier->notify(1.0);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_READ_MORVA).arg(fname), FUNC_ID);
	}
}


void Morva::openAndReadHeader(KOR::Path fname, std::ifstream & in, KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[Morva::openAndReadHeader]";
	// These three checks come before clear(), so an invalid, missing or unreadable file leaves the
	// current content of the object untouched.
	if (!fname.isValid())
		throw KOR::Exception(MSG_NO_FILENAME, FUNC_ID);
	if (!fname.exists())
		throw KOR::Exception(KOR::FormatText(MSG_FILE_MISSING).arg(fname), FUNC_ID);
	if (!KOR::openInputFile(in, fname, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(fname), FUNC_ID);

	try {
		// Also closes an output stream this object may still have on the same file. Its kept rows
		// reach the disk before the size is measured below.
		clear();
		m_filename = fname;
		in.seekg(0, std::ios_base::end);
		const std::streamoff size = static_cast<std::streamoff>(in.tellg());
		// A failed tellg() gives -1, which counts as size 0 instead of turning into a huge
		// unsigned number.
		m_fileSize = size > 0 ? static_cast<std::uint64_t>(size) : 0;
		in.seekg(0);
		m_dataOffset = 0;

		// Either an exception or a failed stream after Version::read() clears this flag. That is
		// not yet an error, only the sign to try the former generation.
		bool versionHeader = true;
		try {
			KOR::Version::read(in, MAGIC_BINARY, MAGIC_SECOND, MAGIC_ASCII, MAGIC_SECOND,
							   m_isBinary, m_majorFileVersion, m_minorFileVersion);
			if (!in)
				versionHeader = false;
		}
		catch (KOR::Exception &) {
			versionHeader = false;
		}

		if (!versionHeader) {
			// former generation: a text block instead of the 16-byte header
			in.clear();
			// The clear() before it is needed because a seek on a stream in failed state has no
			// effect, and a very short file leaves it in that state.
			in.seekg(0);
			char block[PRE_V6_TEXT_BLOCK];
			std::memset(block, 0, sizeof(block));
			in.read(block, PRE_V6_TEXT_BLOCK);
			const std::size_t got = static_cast<std::size_t>(in.gcount());
			// At most 39 of the 40 bytes are searched, fewer when the file is shorter. gcount()
			// gives the number really read.
			const std::string text(block, std::min<std::size_t>(got, PRE_V6_TEXT_BLOCK - 1));
			if (text.find(PRE_V6_SIGNATURE) == std::string::npos)
				throw KOR::Exception(MSG_FORMAT_UNKNOWN, FUNC_ID);
			// The text block has no version number that is read here, so 5.0 is set. All later
			// generation tests compare the major number with 6.
			m_majorFileVersion = 5;
			m_minorFileVersion = 0;
			m_isBinary = text.find(PRE_V6_BINARY) != std::string::npos;
		}

		if (m_isBinary) {
			try {
				if (versionHeader) {
					readBinaryHeader(in);
				}
				else {
					in.clear();
					// The binary fields start right behind the 40-byte text block, wherever the
					// reads before have left the stream.
					in.seekg(PRE_V6_TEXT_BLOCK);
					readBinaryHeaderPreV6(in);
				}
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_BINARY_HEADER, FUNC_ID);
			}
		}
		else {
			// The ASCII header is read through KOR::FileReader by file name, so this stream is no
			// longer needed.
			in.close();
			try {
				readASCIIHeader(notifier);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_ASCII_HEADER, FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_READ_MORVA).arg(fname), FUNC_ID);
	}
	m_filename = fname;
}


void Morva::readASCIIHeader(KOR::ProgressNotifier * notifier) {
	// Reads the lines up to the marker line, splits each at its equals sign and stores the values
	// by keyword. Unknown keywords are passed over. Fields missing from the header keep the values
	// set by clear(), so this method must run on a cleared object with m_filename already set.
	const char * const FUNC_ID = "[Morva::readASCIIHeader]";
	const bool currentGeneration = m_majorFileVersion >= 6;
	// The marker line is the last one of the header: INDICES in current files, ELEMENTS or SIDES
	// in former ones.
	const std::vector<std::string> markers = currentGeneration ? std::vector<std::string>{ "INDICES" }
															   : std::vector<std::string>{ "ELEMENTS", "SIDES" };
	std::vector<std::string> lines;
	std::int64_t stop = -1;
	try {
		stop = KOR::FileReader::readAllLines(m_filename, lines, markers, 0, notifier);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READ_GEOMETRY_FILE, FUNC_ID);
	}
	if (stop == -1)
		throw KOR::Exception(MSG_READ_GEOMETRY_FILE, FUNC_ID);
	// the header ends with its marker line; without it the data section cannot be found
	bool endsWithMarker = false;
	if (!lines.empty()) {
		// For a blank line find_first_not_of() returns npos; the min() turns that into the line
		// length, so substr() gives an empty text instead of throwing.
		const std::string last = lines.back().substr(std::min(lines.back().size(), lines.back().find_first_not_of(" \t")));
		for (const std::string & m : markers)
			if (last.compare(0, m.size(), m) == 0)
				endsWithMarker = true;
	}
	if (!endsWithMarker)
		throw KOR::Exception(KOR::FormatText(MSG_HEADER_INCOMPLETE).arg(currentGeneration ? "INDICES" : "ELEMENTS or SIDES"), FUNC_ID);
	// The position at which the reader stopped is the start of the data rows. readASCIIData() and
	// dataSizeUpTo() begin there.
	m_dataOffset = static_cast<std::uint64_t>(stop);

	std::size_t tableStart = std::string::npos;
	for (std::size_t li = 0; li < lines.size(); ++li) {
		// The trim set includes '#', so header lines marked as comments are read like plain ones.
		// Trimming also removes the blank behind an equals sign that has no value.
		std::string line = KOR::trimmedCopy(lines[li], HEADER_TRIM);
		if (line.empty())
			continue;
		const std::size_t eq = line.find('=');
		if (eq == std::string::npos) {
			// From here on the lines belong to the geometry tables and may contain equals signs of
			// their own, so keyword parsing must end. The index list is taken from the last line
			// further below.
			if (line.size() > 4 && line.compare(0, 5, "TABLE") == 0) {
				tableStart = li;
				break;
			}
			continue;
		}
		if (eq + 1 >= line.size())
			continue;	// nothing follows the '='
		// Skips the equals sign and the blank behind it. In "TIME_UNIT     = h" the sign is at
		// index 14 and the value starts at index 16.
		const std::string value = eq + 2 <= line.size() ? line.substr(eq + 2) : std::string();
		// Compares only the beginning of the line, so the order of the tests matters:
		// GEO_FILE_HASH must be tested before GEO_FILE and QUANTITY_KW before QUANTITY. Otherwise
		// the shorter keyword would catch the longer one's line.
		auto startsWith = [&line](const char * key) { return line.compare(0, std::strlen(key), key) == 0; };

		if (startsWith("TYPE")) {
			// Searches for the word anywhere in the value, so surrounding text does no harm; a
			// value with none of the words gives an undefined type.
			if (value.find("FIELD") != std::string::npos)			m_type = T_FIELD;
			else if (value.find("FLUX") != std::string::npos)		m_type = T_FLUX;
			else if (value.find("REFERENCE") != std::string::npos)	m_type = T_REFERENCE;
			else													m_type = T_UNDEFINED;
		}
		else if (startsWith("PROJECT_FILE"))
			m_projectFile = value;
		else if (startsWith("GEO_FILE_HASH") || startsWith("START_YEAR")) {
			// Both keywords hold one integer and share the checks; the flag selects the target
			// member and the name used in messages. Blanks are removed first because the whole
			// text has to convert.
			const bool hash = startsWith("GEO_FILE_HASH");
			const char * key = hash ? "GEO_FILE_HASH" : "START_YEAR";
			const std::string v = KOR::trimmedCopy(value);
			if (v.empty())
				throw KOR::Exception(KOR::FormatText(MSG_MISSING_VALUE).arg(key), FUNC_ID);
			try {
				if (hash)
					m_geoFileHash = KOR::string2val<unsigned int>(v);
				else
					m_startYear = KOR::string2val<int>(v);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_VALUE).arg(key), FUNC_ID);
			}
		}
		else if (startsWith("GEO_FILE"))
			m_geoFilename = value;
		else if (startsWith("CREATED"))
			m_createdText = value;
		else if (startsWith("QUANTITY_KW"))
			m_quantityKeyword = value;
		else if (startsWith("QUANTITY"))
			m_quantity = value;
		else if (startsWith("SPACE_TYPE")) {
			if (value.find("SINGLE") != std::string::npos)			m_spaceType = ST_SINGLE;
			else if (value.find("MEAN") != std::string::npos)		m_spaceType = ST_MEAN;
			else if (value.find("INTEGRAL") != std::string::npos)	m_spaceType = ST_INTEGRAL;
			else													m_spaceType = ST_UNDEFINED;
		}
		else if (startsWith("TIME_TYPE")) {
			if (value.find("NONE") != std::string::npos)			m_timeType = TT_NONE;
			else if (value.find("MEAN") != std::string::npos)		m_timeType = TT_MEAN;
			else if (value.find("INTEGRAL") != std::string::npos)	m_timeType = TT_INTEGRAL;
			else													m_timeType = TT_UNDEFINED;
		}
		else if (startsWith("VALUE_UNIT"))
			m_valueUnit = value;
		else if (startsWith("TIME_UNIT"))
			m_timeUnit = value;
		else if (startsWith("START_YEAR"))
			; // handled above
		else if (startsWith("ELEMENTS") || startsWith("SIDES") || startsWith("INDICES")) {
			const std::string v = KOR::trimmedCopy(value);
			if (v.empty())
				throw KOR::Exception(MSG_MISSING_INDICES, FUNC_ID);
			try {
				readIndexList(v, m_indices);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_INVALID_INDICES, FUNC_ID);
			}
			// The marker keyword closes the header, and the lines were read only up to it.
			break; // the header ends here
		}
	}

	if (!currentGeneration) {
		// The vector is not empty here, because the marker check above has already required a last
		// line. If the loop stopped at TABLE it never reached this line, so the list is read here
		// for former files in either case.
		const std::string & last = lines.back();
		const std::size_t eq = last.find('=');
		if (eq == std::string::npos)
			throw KOR::Exception(MSG_MISSING_EQUAL, FUNC_ID);
		readIndexList(eq + 2 <= last.size() ? last.substr(eq + 2) : std::string(), m_indices);
		if (tableStart != std::string::npos) {
			try {
				std::unique_ptr<GeoFile> geo(new GeoFile);
				// The version must be set by hand, since determineDataFormat() takes a geometry
				// with major version 0 as uninitialized.
				geo->m_majorFileVersion = 5;
				// Runs from the TABLE line up to, but not including, the marker line, which
				// belongs to the index list and not to the geometry.
				std::vector<std::string> geoLines(lines.begin() + static_cast<std::ptrdiff_t>(tableStart), lines.end() - 1);
				geo->parseGeometryData(geoLines);
				geo->m_constructionLines.generate(*geo);
				// Taken over only after parsing and line generation have succeeded, so a failure
				// leaves m_geometry empty rather than half filled.
				m_geometry = std::move(geo);
			}
			catch (KOR::Exception & ex) {
				// Completes the progress display before the error leaves the method.
				if (notifier != nullptr)
					notifier->notify(1.0);
				throw KOR::Exception(ex, MSG_GEOMETRY_SECTION, FUNC_ID);
			}
		}
	}

	try {
		// Must be last, because the layout is derived from type, space type, indices and, in
		// former files, the geometry.
		updateDataLayout();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_LAYOUT, FUNC_ID);
	}
}


void Morva::readBinaryHeader(std::istream & in) {
	// Reads the fields in the exact order and sizes in which writeHeader() writes them, starting
	// behind the version block. Nothing in the file names the fields, so any change has to be made
	// in both methods alike.
	const char * const FUNC_ID = "[Morva::readBinaryHeader]";
	try {
		std::uint32_t dataOffset = 0, valueCount = 0;
		std::int32_t i32 = 0;
		readRaw(in, dataOffset, "the data section offset", FUNC_ID);
		readRaw(in, valueCount, "the number of values per time point", FUNC_ID);
		readRaw(in, i32, "TYPE", FUNC_ID);
		// Enumerations pass through a 32-bit variable because the file stores them in that width,
		// whatever integer type the member has.
		m_type = i32;
		readProperty(in, m_projectFile, MAX_PATH_LENGTH, "PROJECT_FILE", false, FUNC_ID);
		std::string geoFile;
		readProperty(in, geoFile, MAX_PATH_LENGTH, "GEO_FILE", false, FUNC_ID);
		m_geoFilename = geoFile;
		// Read directly into the member, so the member's own size decides how many bytes are
		// taken. The same holds for m_createdTime and m_startYear; changing one of these types
		// would shift the fields behind it.
		readRaw(in, m_geoFileHash, "GEO_FILE_HASH", FUNC_ID);
		readRaw(in, m_createdTime, "CREATED", FUNC_ID);
		readProperty(in, m_quantity, MAX_QUANTITY_LENGTH, "QUANTITY", false, FUNC_ID);
		readProperty(in, m_quantityKeyword, MAX_QUANTITY_LENGTH, "QUANTITY_KW", false, FUNC_ID);
		readRaw(in, i32, "SPACE_TYPE", FUNC_ID);
		m_spaceType = i32;
		readRaw(in, i32, "TIME_TYPE", FUNC_ID);
		m_timeType = i32;
		readProperty(in, m_valueUnit, MAX_UNIT_LENGTH, "VALUE_UNIT", false, FUNC_ID);
		readProperty(in, m_timeUnit, MAX_UNIT_LENGTH, "TIME_UNIT", false, FUNC_ID);
		readRaw(in, m_startYear, "START_YEAR", FUNC_ID);
		readIndices(in, m_indices, FUNC_ID);

		// The count is stored although it follows from the other fields, which makes a check
		// possible: a stored 3 with SINGLE and four indices is refused. Without agreement the
		// record size, and with it every data offset, would be wrong.
		const unsigned int computed = computeValuesPerTimePoint();
		if (computed != valueCount)
			throw KOR::Exception(KOR::FormatText(MSG_VALUE_COUNT_HEADER).arg(valueCount).arg(computed), FUNC_ID);
		// A second check on the whole header: if any field had another length than expected, the
		// stream would not stand exactly at the stored offset.
		const std::streamoff pos = static_cast<std::streamoff>(in.tellg());
		if (pos < 0 || static_cast<std::uint64_t>(pos) != dataOffset)
			throw KOR::Exception(MSG_DATA_OFFSET, FUNC_ID);
		m_dataOffset = dataOffset;
		updateDataLayout();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READ_BINARY_HEADER, FUNC_ID);
	}
}


void Morva::readBinaryHeaderPreV6(std::istream & in) {
	// Differs from the current layout in several ways: strings have a termination character, the
	// creation time has 32 bits, the geometry is embedded, and neither a data offset nor a value
	// count is stored. The checks therefore rest on the geometry size and the closing tag.
	const char * const FUNC_ID = "[Morva::readBinaryHeaderPreV6]";
	try {
		std::int32_t i32 = 0;
		readRaw(in, i32, "TYPE", FUNC_ID);
		m_type = i32;
		readProperty(in, m_projectFile, MAX_PATH_LENGTH, "PROJECT_FILE", true, FUNC_ID);
		readRaw(in, i32, "CREATED", FUNC_ID);
		m_createdTime = i32;
		readProperty(in, m_quantity, MAX_QUANTITY_PRE_V6, "QUANTITY", true, FUNC_ID);
		readRaw(in, i32, "SPACE_TYPE", FUNC_ID);
		m_spaceType = i32;
		readRaw(in, i32, "TIME_TYPE", FUNC_ID);
		m_timeType = i32;
		readProperty(in, m_valueUnit, MAX_UNIT_LENGTH, "VALUE_UNIT", true, FUNC_ID);
		readProperty(in, m_timeUnit, MAX_UNIT_LENGTH, "TIME_UNIT", true, FUNC_ID);
		std::uint32_t geometrySize = 0;
		readRaw(in, geometrySize, "the size of the geometry section", FUNC_ID);

		// Remembered so that the length of the geometry section can be verified after parsing.
		const std::streamoff q = static_cast<std::streamoff>(in.tellg());
		try {
			std::unique_ptr<GeoFile> geo(new GeoFile);
			geo->m_majorFileVersion = 5;
			geo->readBinaryGeometryData(in);
			geo->m_constructionLines.generate(*geo);
			// Ownership moves to the object only when the geometry is complete. The material
			// numbers in it are still identifiers; read() converts them after the data has been
			// read.
			m_geometry = std::move(geo);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_GEOMETRY_DATA, FUNC_ID);
		}
		// If the geometry reader took more or fewer bytes than the file announces, the index list
		// would be read from a wrong place.
		if (static_cast<std::streamoff>(in.tellg()) != q + static_cast<std::streamoff>(geometrySize))
			throw KOR::Exception(MSG_SIZE_MISMATCH, FUNC_ID);

		readIndices(in, m_indices, FUNC_ID);
		std::string tag;
		try {
			KOR::read_string_binary_with_termination_character(in, tag, MAX_UNIT_LENGTH);
			checkStream(in, "HDR_END", -1, FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_HDR_END_FAILED, FUNC_ID);
		}
		// The tag is the only proof that the index list before it was read with the right length.
		if (tag != "HDR_END")
			throw KOR::Exception(MSG_HDR_END_CORRUPT, FUNC_ID);
		// This format stores no data offset; the data simply starts behind the tag.
		m_dataOffset = static_cast<std::uint64_t>(static_cast<std::streamoff>(in.tellg()));
		try {
			updateDataLayout();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_LAYOUT, FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READ_PRE_V6, FUNC_ID);
	}
}


void Morva::updateDataLayout() {
	// Derives the value count and the format from header fields already set. Everything with one
	// value per time point, and every REFERENCE file, is a time series. A file with several
	// indices gets its format from the embedded geometry. Without one it stays undefined until
	// determineDataFormat() is called with a geometry.
	m_valuesPerTimePoint = computeValuesPerTimePoint();
	if (m_spaceType != ST_SINGLE && m_type != T_REFERENCE)
		m_dataFormat = DF_TIME_SERIES;
	else if (m_indices.size() == 1 || m_type == T_REFERENCE)
		m_dataFormat = DF_TIME_SERIES;
	else if (m_geometry)
		determineDataFormat(*m_geometry);
	else
		m_dataFormat = DF_UNDEFINED;
}


KOR::Unit Morva::timeUnitForConversion(const char * funcId) const {
	// Wraps the failure of an unknown unit name, so that the message says the container's time
	// unit is at fault and names the calling method.
	try {
		return KOR::Unit(m_timeUnit);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_TIME_UNIT, funcId);
	}
}


void Morva::readASCIIData(const KOR::Path & fname, KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[Morva::readASCIIData]";
	try {
		// Set before any line is read, because addValueLine() converts each time with it.
		m_timeUnitIndex = timeUnitForConversion(FUNC_ID);
		m_timepoints.clear();
		m_values.clear();
		m_valueLines.clear();
		m_firstValues.clear();
		// The processor passes each line to addValueLine(), which fills the containers emptied
		// above. They have to start empty together since they share one index.
		FileReaderDataProcessorAddData processor(this);
		if (KOR::FileReader::readAll(fname, &processor, std::vector<std::string>(),
									 static_cast<std::int64_t>(m_dataOffset), notifier) == -1)
			throw KOR::Exception(MSG_FILE_READER, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ASCII_DATA, FUNC_ID);
	}
}


void Morva::addValueLine(const std::string & line) {
	const char * const FUNC_ID = "[Morva::addValueLine]";
	// Parses only the time and keeps the rest of the line as text, which data() converts when the
	// values are first asked for. With the time unit "h", the line "2 10 20" adds the time 7200 s,
	// the text " 10 20" and an empty value vector. Blank lines add nothing.
	const std::size_t first = line.find_first_not_of(" \t");
	if (first == std::string::npos)
		return;
	const std::size_t end = line.find_first_of(" \t", first);
	const std::string timeText = line.substr(first, end == std::string::npos ? std::string::npos : end - first);
	double t = 0;
	try {
		t = KOR::string2val<double>(timeText);
	}
	catch (KOR::Exception &) {
		throw KOR::Exception(KOR::FormatText(MSG_PARSE_TIME).arg(line).arg(timeText), FUNC_ID);
	}
	KOR::UnitList::instance().convert(m_timeUnitIndex, secondsUnit(), t);
	m_timepoints.push_back(t);
	m_valueLines.push_back(end == std::string::npos ? std::string() : line.substr(end));
	// The empty vector marks values not yet loaded and keeps m_values in step with m_timepoints
	// and m_valueLines.
	m_values.emplace_back();
}


std::uint64_t Morva::dataSizeUpTo(double t, double * lastRowTime, std::vector<double> * rowTimes) const {
	// Finds how many bytes of the file hold the header and the rows with times up to and including
	// t. The file is only read; cutting it is left to the caller. The scan ends at the first later
	// row, so it relies on increasing times. The optional outputs receive the last kept time and
	// all kept times in seconds.
	const char * const FUNC_ID = "[Morva::dataSizeUpTo]";
	if (m_majorFileVersion < 6)
		throw KOR::Exception(KOR::FormatText(MSG_CUT_BACK_VERSION).arg(m_filename), FUNC_ID);
	const KOR::Unit timeUnit = timeUnitForConversion(FUNC_ID);
	std::ifstream in;
	if (!KOR::openInputFile(in, m_filename, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatText(MSG_CUT_BACK_READ).arg(m_filename), FUNC_ID);
	in.seekg(0, std::ios_base::end);
	const std::streamoff end = in.tellg();
	const std::uint64_t fileSize = end > 0 ? static_cast<std::uint64_t>(end) : 0;
	// Minus infinity stands for "no row kept" and compares below any real time.
	if (lastRowTime != nullptr)
		*lastRowTime = -std::numeric_limits<double>::infinity();
	if (rowTimes != nullptr)
		rowTimes->clear();
	// Without data rows there is nothing to scan, and the file's own size is the result.
	if (fileSize <= m_dataOffset)
		return fileSize;

	if (m_isBinary) {
		const std::uint64_t recordSize = 8ull * (1ull + computeValuesPerTimePoint());
		// The integer division leaves out an incomplete last record, so the returned size ends on
		// a record boundary.
		const std::uint64_t records = (fileSize - m_dataOffset) / recordSize;
		for (std::uint64_t k = 0; k < records; ++k) {
			// Only the 8-byte time of each record is read. With data offset 200 and two values a
			// record has 24 bytes; for times 0, 10, 20 and t = 10 the scan stops at record 2 and
			// returns 200 + 48 = 248.
			const std::uint64_t pos = m_dataOffset + k * recordSize;
			in.seekg(static_cast<std::streamoff>(pos));
			double rowTime = 0;
			in.read(reinterpret_cast<char *>(&rowTime), sizeof(double));
			if (!in)
				throw KOR::Exception(KOR::FormatText(MSG_CUT_BACK_READ).arg(m_filename), FUNC_ID);
			KOR::UnitList::instance().convert(timeUnit, secondsUnit(), rowTime);
			// Written as a negation so that a time that is not a number also ends the scan instead
			// of being kept.
			if (!(rowTime <= t))
				return pos;
			if (lastRowTime != nullptr)
				*lastRowTime = rowTime;
			if (rowTimes != nullptr)
				rowTimes->push_back(rowTime);
		}
		return m_dataOffset + records * recordSize;
	}

	in.seekg(static_cast<std::streamoff>(m_dataOffset));
	std::uint64_t pos = m_dataOffset;
	std::string line;
	for (unsigned int row = 1; std::getline(in, line); ++row) {
		// a last line without its line end is a row that was cut short
		if (in.eof())
			return pos;
		// The added 1 is the line feed that getline() removes. A carriage return stays in the line
		// and is counted by its size, which is exact because the file is opened in binary mode.
		const std::uint64_t next = pos + line.size() + 1;
		const std::size_t first = line.find_first_not_of(" \t\r");
		if (first != std::string::npos) {
			const std::size_t stop = line.find_first_of(" \t\r", first);
			// A row may consist of the time alone; then there is no separator and the rest of the
			// line is taken.
			const std::string timeText = line.substr(first, stop == std::string::npos ? std::string::npos : stop - first);
			double rowTime = 0;
			try {
				rowTime = KOR::string2val<double>(timeText);
			}
			catch (KOR::Exception &) {
				throw KOR::Exception(KOR::FormatText(MSG_CUT_BACK_TIME).arg(row).arg(m_filename).arg(line), FUNC_ID);
			}
			KOR::UnitList::instance().convert(timeUnit, secondsUnit(), rowTime);
			if (!(rowTime <= t))
				return pos;
			if (lastRowTime != nullptr)
				*lastRowTime = rowTime;
			if (rowTimes != nullptr)
				rowTimes->push_back(rowTime);
		}
		// Blank lines move the position forward too, so they are part of the size when a kept row
		// or the end of the file follows.
		pos = next;
	}
	return pos;
}


void FileReaderDataProcessorAddData::processLine(const std::string & line) {
	// Adds the complete line to the message, as the errors from below may name only the part that
	// failed.
	try {
		m_morva->addValueLine(line);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_EXTRACT_LINE).arg(line), "[FileReaderDataProcessorAddData::processLine]");
	}
}


int FileReaderDataProcessorAddData::lineCount() const {
	// Counts stored time points, so blank lines are not included.
	return static_cast<int>(m_morva->m_timepoints.size());
}


void Morva::readBinaryData(std::istream & in, KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[Morva::readBinaryData]";
	try {
		// Collects only the time of each record and jumps over the values, which
		// loadBinaryValues() fetches on demand. Large files can thus be opened without holding all
		// their values in memory.
		in.clear();
		in.seekg(static_cast<std::streamoff>(m_dataOffset));
		m_timepoints.clear();
		m_values.clear();
		m_valueLines.clear();
		m_firstValues.clear();
		m_timeUnitIndex = timeUnitForConversion(FUNC_ID);

		// 64-bit offsets throughout: files beyond 4 GiB are common for field outputs
		const std::uint64_t recordSize = 8ull * (1ull + m_valuesPerTimePoint);
		std::uint64_t pos = m_dataOffset;
		std::vector<double> times;
		while (in.good()) {
			if (notifier != nullptr && m_fileSize > 0)
				notifier->notify(static_cast<double>(pos) / static_cast<double>(m_fileSize));
			// Reaching the end exactly is the regular way out of the loop: all records were
			// complete.
			if (pos >= m_fileSize)
				break;
			if (pos + recordSize > m_fileSize) {
				// a file still being written, or cut off: the complete records stay usable
				KOR::message(KOR::FormatText(MSG_INCOMPLETE_RECORD).arg(std::to_string(pos)).arg(m_filename)
							 .arg(std::to_string(m_fileSize)).arg(std::to_string(recordSize)), KOR::MSG_WARNING, FUNC_ID, 1);
				break;
			}
			double t = 0;
			in.read(reinterpret_cast<char *>(&t), sizeof(t));
			if (!in)
				break;
			times.push_back(t);
			pos += recordSize;
			// Seeks to the next record's time, passing over the values of this one.
			in.seekg(static_cast<std::streamoff>(pos));
		}
		const KOR::UnitList & units = KOR::UnitList::instance();
		// Converted after the loop and swapped in afterwards, so an exception during conversion
		// leaves m_timepoints empty instead of holding mixed units.
		for (double & t : times)
			units.convert(m_timeUnitIndex, secondsUnit(), t);
		m_timepoints.swap(times);
		// One empty vector per time point; empty means "not loaded yet" to data().
		m_values.resize(m_timepoints.size());
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READ_BINARY_DATA, FUNC_ID);
	}
}


// *** Data access ***

void Morva::loadBinaryValues(std::istream & in, unsigned int timeIndex) {
	const char * const FUNC_ID = "[Morva::data]";
	// Each record is one time followed by the values, and the final + 1 steps over the time. With
	// data offset 200, three values and time index 2 the values start at 200 + 8 * (4 * 2 + 1) =
	// 272. The cast makes the product 64 bits wide, as 32 bits would overflow for large files.
	const std::uint64_t offset = m_dataOffset +
		8ull * ((static_cast<std::uint64_t>(m_valuesPerTimePoint) + 1) * timeIndex + 1);
	std::vector<double> & values = m_values[timeIndex];
	values.resize(m_valuesPerTimePoint);
	// The caller may reuse one stream for many records, so flags left by an earlier read are
	// removed before seeking.
	in.clear();
	in.seekg(static_cast<std::streamoff>(offset));
	in.read(reinterpret_cast<char *>(values.data()), static_cast<std::streamsize>(8ull * m_valuesPerTimePoint));
	if (!in) {
		// Emptied again, because data() would otherwise take the resized but unread vector for
		// loaded values.
		values.clear();
		throw KOR::Exception(MSG_READ_VALUES, FUNC_ID);
	}
}


const double * Morva::data(unsigned int timeIndex) {
	const char * const FUNC_ID = "[Morva::data]";
	// Values are loaded on the first request and kept. The returned pointer refers to the stored
	// vector and becomes invalid when that vector is dropped, for example by clear() or
	// truncateData().
	if (timeIndex >= m_timepoints.size() || timeIndex >= m_values.size())
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_TIME_INDEX).arg(timeIndex).arg(m_timepoints.size()), FUNC_ID);
	// With no values per time point an empty vector could not be told from one that is not loaded,
	// so this case is settled first.
	if (m_valuesPerTimePoint == 0)
		return nullptr;
	std::vector<double> & values = m_values[timeIndex];
	if (!values.empty())
		return values.data();

	if (m_isBinary) {
		std::ifstream in;
		if (!KOR::openInputFile(in, m_filename, std::ios_base::binary))
			throw KOR::Exception(MSG_OPEN_FOR_READING, FUNC_ID);
		loadBinaryValues(in, timeIndex);
	}
	else {
		if (timeIndex < m_valueLines.size())
			KOR::string2valueVector(m_valueLines[timeIndex], values);
		// Too many numbers are refused just as too few are. The vector is cleared before throwing
		// so that a later call tries the text again instead of returning a partial row.
		if (values.size() != m_valuesPerTimePoint) {
			const std::size_t got = values.size();
			values.clear();
			throw KOR::Exception(KOR::FormatText(MSG_NOT_ENOUGH_VALUES).arg(timeIndex).arg(got).arg(m_valuesPerTimePoint), FUNC_ID);
		}
		// Swapping with a temporary releases the memory, which an assignment of an empty text need
		// not do. From here on the numbers exist only in m_values.
		std::string().swap(m_valueLines[timeIndex]); // the text is no longer needed
	}
	return values.data();
}


const std::vector<double> & Morva::dataVector() {
	const char * const FUNC_ID = "[Morva::dataVector]";
	if (m_timepoints.empty())
		throw KOR::Exception(MSG_NO_DATA, FUNC_ID);
	// The series is built once; truncateData() and the data readers clear it so that it cannot
	// outlive the rows it came from.
	if (!m_firstValues.empty())
		return m_firstValues;
	if (m_valuesPerTimePoint == 0)
		throw KOR::Exception(MSG_NO_VALUES, FUNC_ID);

	// Collected in a local vector and swapped in at the end, so that an error halfway leaves no
	// partial series behind to be returned by the next call.
	std::vector<double> first;
	first.reserve(m_timepoints.size());
	std::ifstream in; // one stream for all binary records, opened on first need
	for (unsigned int i = 0; i < m_timepoints.size(); ++i) {
		try {
			// Loads the record through the shared stream first, so data() below finds the values
			// present and does not open the file once per time point.
			if (m_isBinary && i < m_values.size() && m_values[i].empty()) {
				if (!in.is_open() && !KOR::openInputFile(in, m_filename, std::ios_base::binary))
					throw KOR::Exception(MSG_OPEN_FOR_READING, "[Morva::data]");
				loadBinaryValues(in, i);
			}
			first.push_back(data(i)[0]);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_RETRIEVE_VALUES).arg(i), FUNC_ID);
		}
		// Only a debug message: times out of order are returned as they are. The first argument is
		// the current time, the second the larger one before it.
		if (i > 0 && m_timepoints[i - 1] > m_timepoints[i])
			KOR::message(KOR::FormatText(MSG_NOT_MONOTONIC).arg(timeText(m_timepoints[i], m_timeUnit))
						 .arg(timeText(m_timepoints[i - 1], m_timeUnit)), KOR::MSG_DEBUG, FUNC_ID, 1);
	}
	m_firstValues.swap(first);
	return m_firstValues;
}


int Morva::determineDataFormat(const GeoFile & geometry) {
	const char * const FUNC_ID = "[Morva::determineDataFormat]";
	// Problems with the geometry are reported and leave the format undefined; they do not throw,
	// so callers have to look at the returned value.
	auto fail = [&](const std::string & msg) {
		KOR::message(msg, KOR::MSG_ERROR, FUNC_ID, 1);
		m_dataFormat = DF_UNDEFINED;
		return m_dataFormat;
	};
	// A single value per time point needs no geometry, so this is decided before the geometry is
	// examined.
	if (computeValuesPerTimePoint() == 1 || m_type == T_REFERENCE) {
		m_dataFormat = DF_TIME_SERIES;
		return m_dataFormat;
	}
	if (geometry.m_majorFileVersion == 0)
		return fail(MSG_EMPTY_GEOMETRY);

	// The start values are chosen so that the first index replaces both: the lower bound begins at
	// the number of grid widths and the upper one at -1.
	long long lo[3] = { static_cast<long long>(geometry.m_xWidths.size()), static_cast<long long>(geometry.m_yWidths.size()),
						static_cast<long long>(geometry.m_zWidths.size()) };
	long long hi[3] = { -1, -1, -1 };
	const bool flux = (m_type == T_FLUX);
	// FLUX indices refer to sides, all other types here to elements.
	const std::size_t rows = flux ? geometry.m_sides.size() : geometry.m_elements.size();
	if (rows == 0)
		return fail(flux ? MSG_NO_SIDES : MSG_NO_ELEMENTS);
	for (unsigned int index : m_indices) {
		// Checked before the table is accessed, since the indices come from the output file and
		// the geometry may not belong to it.
		if (index >= rows)
			return fail(KOR::FormatText(flux ? MSG_INVALID_SIDE : MSG_INVALID_ELEMENT).arg(index).arg(rows).str());
		long long ijk[3];
		if (flux) {
			const GeoFile::Side & s = geometry.m_sides[index];
			ijk[0] = s.i; ijk[1] = s.j; ijk[2] = s.k;
		}
		else {
			const GeoFile::Element & e = geometry.m_elements[index];
			ijk[0] = e.i; ijk[1] = e.j; ijk[2] = e.k;
		}
		for (int d = 0; d < 3; ++d) {
			lo[d] = std::min(lo[d], ijk[d]);
			hi[d] = std::max(hi[d], ijk[d]);
		}
	}
	// The format is the number of directions in which the positions differ. Elements (2,0,5),
	// (2,1,5) and (2,2,5) have the ranges 2-2, 0-2 and 5-5, hence one direction.
	int directions = 0;
	for (int d = 0; d < 3; ++d) {
		m_indexRanges[2 * d] = static_cast<int>(lo[d]);
		m_indexRanges[2 * d + 1] = static_cast<int>(hi[d]);
		if (lo[d] != hi[d])
			++directions;
	}
	// Several indices that all share one position span no direction, so no format fits.
	if (directions == 0)
		return fail(MSG_NO_FORMAT);
	// The count is stored directly, so the format constants for one, two and three directions must
	// keep the values 1, 2 and 3.
	m_dataFormat = directions;
	return m_dataFormat;
}


void Morva::checkDataConsistency() const {
	const char * const FUNC_ID = "[Morva::checkDataConsistency]";
	// Called by write() before the file is touched. Values that were never loaded have size 0 and
	// fail the check below, so after read() each time point must have been requested through
	// data() before the object can be written.
	if (m_values.size() != m_timepoints.size())
		throw KOR::Exception(KOR::FormatText(MSG_SIZES_DIFFER).arg(m_timepoints.size()).arg(m_values.size()), FUNC_ID);
	for (std::size_t i = 0; i < m_values.size(); ++i) {
		if (m_values[i].size() != m_valuesPerTimePoint)
			throw KOR::Exception(KOR::FormatText(MSG_WRONG_VALUE_COUNT).arg(i).arg(m_values[i].size()).arg(m_valuesPerTimePoint), FUNC_ID);
	}
}


// *** Writing ***

void Morva::applyNumberFormat() {
	if (!m_outputStream)
		return;
	// A negative precision leaves the stream's own setting. appendAsciiLine() later reads
	// precision and notation back from the stream, so both ways of formatting follow what is set
	// here.
	if (m_asciiPrecision >= 0)
		m_outputStream->precision(m_asciiPrecision);
	// The mask lets only the notation through; other flags in m_numberFormat do not reach the
	// stream. Without a notation flag the stream keeps its general format.
	const std::ios_base::fmtflags notation = static_cast<std::ios_base::fmtflags>(m_numberFormat) &
											 (std::ios_base::fixed | std::ios_base::scientific);
	if (notation != std::ios_base::fmtflags())
		m_outputStream->setf(notation, std::ios_base::floatfield);
}


void Morva::writeHeader() {
	const char * const FUNC_ID = "[Morva::writeHeader]";
	// Starts a new file and leaves it open for appendData(). A file still open is finished first,
	// including its kept rows.
	closeFile();
	if (!m_filename.isValid())
		throw KOR::Exception(MSG_NO_WRITE_FILENAME, FUNC_ID);
	// Checked before opening, because opening truncates an existing file of that name.
	const KOR::Path expected = adjustedName(m_filename, m_isBinary);
	if (expected != m_filename)
		throw KOR::Exception(KOR::FormatText(MSG_WRONG_EXTENSION).arg(m_filename).arg(expected), FUNC_ID);

	// Binary mode is used for ASCII files too, so that a line end is one byte everywhere and the
	// data offset is a true byte position.
	m_outputStream.reset(KOR::createOutputFile(m_filename, std::ios_base::binary | std::ios_base::trunc));
	if (!m_outputStream->good()) {
		m_outputStream.reset();
		throw KOR::Exception(KOR::FormatText(MSG_OPEN_OUTPUT).arg(m_filename), FUNC_ID);
	}
	std::ofstream & out = *m_outputStream;
	KOR::Version::write(out, MAGIC_BINARY, MAGIC_SECOND, MAGIC_ASCII, MAGIC_SECOND, m_isBinary, MAJOR_VERSION, MINOR_VERSION);
	m_majorFileVersion = MAJOR_VERSION;
	m_minorFileVersion = MINOR_VERSION;
	// Fixed here for the rows to come; appendData() measures each row against this number.
	m_valuesPerTimePoint = computeValuesPerTimePoint();

	if (m_isBinary) {
		writeRaw(out, std::uint32_t(0));	// data section offset, filled in below
		writeRaw(out, static_cast<std::uint32_t>(m_valuesPerTimePoint));
		writeRaw(out, static_cast<std::int32_t>(m_type));
		KOR::write_binary_string(out, m_projectFile);
		KOR::write_binary_string(out, m_geoFilename.str());
		writeRaw(out, m_geoFileHash);
		// seconds of the system clock, truncated to 32 bits and sign-extended as the format has it
		m_createdTime = static_cast<std::int64_t>(static_cast<std::int32_t>(std::time(nullptr)));
		writeRaw(out, m_createdTime);
		KOR::write_binary_string(out, m_quantity);
		KOR::write_binary_string(out, m_quantityKeyword);
		writeRaw(out, static_cast<std::int32_t>(m_spaceType));
		writeRaw(out, static_cast<std::int32_t>(m_timeType));
		KOR::write_binary_string(out, m_valueUnit);
		KOR::write_binary_string(out, m_timeUnit);
		writeRaw(out, static_cast<std::int32_t>(m_startYear));
		KOR::write_vector_binary(out, m_indices);
		const std::streamoff p = static_cast<std::streamoff>(out.tellp());
		// The offset field has only 32 bits. The test for a negative position also catches a
		// stream that has already failed.
		if (p < 0 || static_cast<std::uint64_t>(p) > std::numeric_limits<std::uint32_t>::max())
			throw KOR::Exception(KOR::FormatText(MSG_HEADER_TOO_LARGE).arg(offsetText(p)), FUNC_ID);
		// Byte 16 is the place of the offset field, directly behind the version block. The offset
		// is known only once all texts and indices are written, hence the way back.
		out.seekp(16);
		writeRaw(out, static_cast<std::uint32_t>(p));
		// Returns to the end of the header; otherwise the first record would overwrite the fields
		// behind the offset.
		out.seekp(p);
		m_dataOffset = static_cast<std::uint64_t>(p);
	}
	else {
		// Done before the keyword lines are written, as it throws for an undefined type.
		const std::string typeText = type2string(m_type);
		const std::time_t now = std::time(nullptr);
		const char * created = std::ctime(&now);
		// ctime() may return null; the fallback still supplies the line end that the CREATED line
		// does not write itself.
		m_createdText = created != nullptr ? std::string(created) : std::string("\n");
		out << '\n';
		out << keyword("TYPE") << typeText << '\n';
		out << keyword("PROJECT_FILE") << m_projectFile << '\n';
		out << keyword("CREATED") << m_createdText;		// the ctime text brings its line end
		out << keyword("GEO_FILE") << m_geoFilename.str() << '\n';
		out << keyword("GEO_FILE_HASH") << m_geoFileHash << '\n';
		out << keyword("QUANTITY") << m_quantity << '\n';
		out << keyword("QUANTITY_KW") << m_quantityKeyword << '\n';
		out << keyword("SPACE_TYPE") << spaceType2string(m_spaceType) << '\n';
		out << keyword("TIME_TYPE") << timeType2string(m_timeType) << '\n';
		out << keyword("VALUE_UNIT") << m_valueUnit << '\n';
		out << keyword("TIME_UNIT") << m_timeUnit << '\n';
		out << keyword("START_YEAR") << m_startYear << '\n';
		// Has to be the last header line, because the reader ends the header at this keyword.
		out << keyword("INDICES");
		for (unsigned int i : m_indices)
			out << i << ' ';
		// The second line end leaves a blank line before the data. The offset taken below lies
		// behind it.
		out << '\n' << '\n';
		out.flush();
		const std::streamoff p = static_cast<std::streamoff>(out.tellp());
		m_dataOffset = p > 0 ? static_cast<std::uint64_t>(p) : 0;
		applyNumberFormat();
	}
	// Stream errors are not checked after each field; failure flags persist, so one check at the
	// end covers the whole header.
	if (!out.good())
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FILE).arg(m_filename), FUNC_ID);
}


bool Morva::appendAsciiLine(const std::ostream & out, std::string & line, double t, const double * values) {
	// the stream's own insertion formats like printf with the notation and precision set on
	// the stream; to_chars gives the same characters without the stream's per-number work.
	// Flags that change the characters, another locale or a precision too large for the
	// buffer leave the line to the stream.
	const std::ios_base::fmtflags flags = out.flags();
	if ((flags & (std::ios_base::showpoint | std::ios_base::showpos | std::ios_base::uppercase)) ||
		out.precision() > MAX_FAST_PRECISION || out.getloc() != std::locale::classic())
		return false;
	const std::ios_base::fmtflags floatfield = flags & std::ios_base::floatfield;
	std::chars_format notation = std::chars_format::general;
	if (floatfield == std::ios_base::fixed)
		notation = std::chars_format::fixed;
	else if (floatfield == std::ios_base::scientific)
		notation = std::chars_format::scientific;
	else if (floatfield != std::ios_base::fmtflags())
		return false;	// hexadecimal
	// A negative precision counts as 6, the same default printf uses.
	const int precision = out.precision() < 0 ? 6 : static_cast<int>(out.precision());
	const char fill = out.fill();
	const std::size_t lineStart = line.size();
	// left-aligned in the field, as std::left with std::setw() gives it
	auto field = [&](double v, int width) {
		// Large enough for the longest case: a sign, 309 digits, the point and 40 decimals make
		// 351 characters.
		char buffer[FAST_NUMBER_BUFFER];
		const std::to_chars_result r = notation == std::chars_format::general
			? generalNumberText(buffer, buffer + sizeof(buffer), v, precision)
			: std::to_chars(buffer, buffer + sizeof(buffer), v, notation, precision);
		if (r.ec != std::errc())
			return false;
		line.append(buffer, r.ptr);
		const std::ptrdiff_t length = r.ptr - buffer;
		// Pads on the right up to the width and never cuts: "0.5" in the time column gets 9 fill
		// characters, a 14-character number none.
		if (length < width)
			line.append(static_cast<std::size_t>(width - length), fill);
		return true;
	};
	if (!field(t, TIME_FIELD_WIDTH)) {
		// Removes what was added, so that the line is unchanged on failure. The text may already
		// hold earlier rows, which is why it is cut back to lineStart and not cleared.
		line.resize(lineStart);
		return false;
	}
	// Separators must stay equal to those in the stream branch of appendData(), as rows from both
	// may end up in one file.
	line += " \t";
	for (unsigned int i = 0; i < m_valuesPerTimePoint; ++i) {
		if (!field(values[i], VALUE_FIELD_WIDTH)) {
			line.resize(lineStart);
			return false;
		}
		line += '\t';
	}
	line += '\n';
	return true;
}


void Morva::appendData(double t, const std::vector<double> & values) {
	if (!m_outputStream)
		throw KOR::Exception(MSG_NOT_OPEN, "[Morva::appendData]");
	// Only this overload can check the number of values; the one taking a pointer trusts its
	// caller to supply m_valuesPerTimePoint of them.
	if (values.size() != m_valuesPerTimePoint)
		throw KOR::Exception(KOR::FormatText(MSG_VALUE_COUNT).arg(values.size()).arg(m_valuesPerTimePoint), "[Morva::appendData]");
	appendData(t, values.data());
}


void Morva::appendData(double t, const double * values) {
	const char * const FUNC_ID = "[Morva::appendData]";
	if (!m_outputStream)
		throw KOR::Exception(MSG_NOT_OPEN, FUNC_ID);
	try {
		// The unit is looked up by name only when the name has changed or no valid unit is held,
		// which saves the lookup for every row.
		if (m_writeTimeUnitName != m_timeUnit || m_writeTimeUnit.id() == 0) {
			m_writeTimeUnit = KOR::Unit(m_timeUnit);
			m_writeTimeUnitName = m_timeUnit;
		}
		// Times are passed in seconds and stored in the file's unit. t is a copy, so the caller's
		// value does not change.
		KOR::UnitList::instance().convert(secondsUnit(), m_writeTimeUnit, t);
	}
	catch (KOR::Exception & ex) {
		m_writeTimeUnitName.clear();
		throw KOR::Exception(ex, MSG_INVALID_TIME_UNIT, FUNC_ID);
	}
	std::ofstream & out = *m_outputStream;
	// Rows collect here and go to the file in blocks. They are lost to a reader of the file until
	// a block is full, flushRows() is called or the file is closed.
	std::string & rows = m_outputStream.rows;
	bool written = false;
	if (m_isBinary) {
		// the bytes writeRaw() gives: the double as it lies in memory
		rows.append(reinterpret_cast<const char *>(&t), sizeof(double));
		// Without values the pointer may be null, so it is not used then.
		if (m_valuesPerTimePoint > 0)
			rows.append(reinterpret_cast<const char *>(values), static_cast<std::size_t>(8ull * m_valuesPerTimePoint));
	}
	else if (!appendAsciiLine(out, rows, t, values)) {
		// the stream formats the row itself: the kept rows go before it
		written = m_outputStream.writeRows();
		// std::left stays in effect on the stream, whereas setw() holds for one number only and
		// has to be repeated for each value.
		out << std::left << std::setw(TIME_FIELD_WIDTH) << t << " \t";
		for (unsigned int i = 0; i < m_valuesPerTimePoint; ++i)
			out << std::setw(VALUE_FIELD_WIDTH) << values[i] << '\t';
		out << '\n';
		out.flush();
	}
	// With a block size of 1000 and rows of 24 bytes, the 42nd row brings 1008 bytes and triggers
	// writing. Size 0 writes each row immediately.
	if (!written && rows.size() >= m_rowBlockSize)
		m_outputStream.writeRows();
	if (!out.good())
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FILE).arg(m_filename), FUNC_ID);
}


void Morva::setRowBlockSize(std::size_t bytes) {
	// Rows kept under the old size are written first. This also leaves the buffer empty, so that
	// its memory can be released below.
	flushRows();
	m_rowBlockSize = bytes;
	// a block ends with the row that reaches the size: room for the largest row beyond it
	// (17 characters per value and the time, or 8 bytes each in binary files)
	std::string & rows = m_outputStream.rows;
	// Computed from the current header fields, not from m_valuesPerTimePoint, which may not be set
	// yet. Three values give 24 * 4 + 8 = 104 bytes of reserve.
	const std::size_t rowBytes = 24 * (static_cast<std::size_t>(computeValuesPerTimePoint()) + 1) + 8;
	if (bytes > 0)
		rows.reserve(bytes + rowBytes);
	else
		rows.shrink_to_fit();
}


void Morva::flushRows() {
	// Does nothing without an open file. Unlike closeFile() it reports a failed write by an
	// exception, so call it before closing when the outcome matters.
	if (!m_outputStream)
		return;
	if (!m_outputStream.writeRows())
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FILE).arg(m_filename), "[Morva::flushRows]");
}


Morva::RowStream & Morva::RowStream::operator=(RowStream && other) {
	if (this != &other) {
		// Finishes this object's own file first and then takes over the other stream. The rows
		// must move after that, because reset() clears the buffer.
		reset(other.m_stream.release());
		rows = std::move(other.rows);
		// A moved-from string has no guaranteed content; clearing it keeps the other object from
		// holding rows without a stream.
		other.rows.clear();
	}
	return *this;
}


void Morva::RowStream::reset(std::ofstream * stream) {
	// Writes the kept rows to the old stream before it is closed, then takes ownership of the new
	// one. A null pointer just closes. The result of writing is not passed on.
	if (m_stream) {
		writeRows();
		m_stream->close();
	}
	rows.clear();
	m_stream.reset(stream);
}


bool Morva::RowStream::writeRows() {
	if (!m_stream)
		return false;
	if (!rows.empty()) {
		m_stream->write(rows.data(), static_cast<std::streamsize>(rows.size()));
		// Cleared whether or not the write succeeded, so a later call cannot put the same rows
		// into the file twice.
		rows.clear();
	}
	// Flushed even when no rows were kept, so that rows formatted directly by the stream also
	// leave its buffer. The returned state includes errors of earlier writes.
	m_stream->flush();
	return m_stream->good();
}


void Morva::write(KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[Morva::write]";
	KOR::WallClockTimer timer;
	timer.setIntervalLength(1);
	// Computed anew, since the header fields may have been changed since the last read or write.
	m_valuesPerTimePoint = computeValuesPerTimePoint();
	// Comes before writeHeader(), which truncates the file: inconsistent data must not destroy an
	// existing output.
	checkDataConsistency();
	writeHeader();
	const std::size_t n = m_timepoints.size();
	for (std::size_t i = 0; i < n; ++i) {
		try {
			appendData(m_timepoints[i], m_values[i]);
		}
		catch (KOR::Exception & ex) {
			// Ends the writing session at the failed row, so that the object does not keep an open
			// stream after the exception.
			closeFile();
			throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_TIME_INDEX).arg(i), FUNC_ID);
		}
		// The timer limits how often the notifier is called, however many rows there are.
		if (notifier != nullptr && timer.intervalCompleted())
			notifier->notify(static_cast<double>(i + 1) / static_cast<double>(n));
	}
	try {
		// Rows may still be in the buffer. Writing them here, not through closeFile(), lets a full
		// disk or similar failure reach the caller.
		flushRows();
	}
	catch (KOR::Exception & ex) {
		closeFile();
		throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_FILE).arg(m_filename), FUNC_ID);
	}
	if (notifier != nullptr)
		notifier->notify(1.0);
	closeFile();
}


void Morva::closeFile() {
	// Harmless when no file is open, so it can be called repeatedly.
	m_outputStream.reset();
}


void Morva::reopenForWriting(KOR::Path fname) {
	const char * const FUNC_ID = "[Morva::reopenForWriting]";
	// writer settings, not file content: they survive the header read
	const int precision = m_asciiPrecision;
	const int numberFormat = m_numberFormat;
	const std::size_t rowBlockSize = m_rowBlockSize;
	try {
		std::ifstream in;
		// Reads the header only; time points and values already in the file are not loaded, and
		// m_timepoints stays empty.
		openAndReadHeader(fname, in, nullptr);
		// Closed before the file may be shortened and opened for writing, as some platforms refuse
		// this while another handle is open.
		in.close();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_READ_MORVA).arg(fname), FUNC_ID);
	}
	m_asciiPrecision = precision;
	m_numberFormat = numberFormat;
	m_rowBlockSize = rowBlockSize;
	// The number decides the record size below and the row length that appendData() expects.
	m_valuesPerTimePoint = computeValuesPerTimePoint();

	if (m_isBinary && m_fileSize > m_dataOffset) {
		// an incomplete last record (a run that stopped while writing) would shift every
		// appended record: cut it off first
		const std::uint64_t recordSize = 8ull * (1ull + m_valuesPerTimePoint);
		// With data offset 200, records of 24 bytes and a file size of 258, the remainder is 58 %
		// 24 = 10, and the file is cut to 248 bytes, two complete records.
		const std::uint64_t rest = (m_fileSize - m_dataOffset) % recordSize;
		if (rest != 0) {
			std::error_code ec;
			// The error code form does not throw, so the failure can be reported with the file
			// name. The path text is taken as UTF-8.
			std::filesystem::resize_file(std::filesystem::u8path(m_filename.str()), m_fileSize - rest, ec);
			if (ec)
				throw KOR::Exception(KOR::FormatText(MSG_REALIGN_FAILED).arg(m_filename).arg(ec.message()), FUNC_ID);
			KOR::message(KOR::FormatText(MSG_REALIGNED).arg(m_filename).arg(std::to_string(rest)), KOR::MSG_WARNING, FUNC_ID, 1);
			// Kept in line with the shortened file.
			m_fileSize -= rest;
		}
	}

	// Append mode places every write at the end of the file, so the existing header and rows stay
	// as they are.
	const std::ios_base::openmode mode = m_isBinary ? (std::ios_base::app | std::ios_base::binary) : std::ios_base::app;
	m_outputStream.reset(KOR::createOutputFile(m_filename, mode));
	if (!m_outputStream->good()) {
		m_outputStream.reset();
		throw KOR::Exception(KOR::FormatText(MSG_OPEN_OUTPUT).arg(m_filename), FUNC_ID);
	}
	// A newly opened stream has default formatting; the settings saved above have to be applied
	// again for the new rows to look like those wanted.
	if (!m_isBinary)
		applyNumberFormat();
}


bool Morva::truncateData(double t) {
	// Removes time points at or after t from memory only; the file is not touched. The binary
	// search needs increasing times. For 0, 10, 20 and t = 10 only 0 remains, whereas
	// dataSizeUpTo(10) would also keep the row at 10.
	if (m_timepoints.empty())
		return false;
	std::vector<double>::iterator it = std::lower_bound(m_timepoints.begin(), m_timepoints.end(), t);
	if (it == m_timepoints.end())
		return false;
	const std::size_t keep = static_cast<std::size_t>(it - m_timepoints.begin());
	m_timepoints.resize(keep);
	// Resized only to shrink: m_valueLines is empty for binary files, and a plain resize() would
	// fill it with empty texts.
	if (m_values.size() > keep)
		m_values.resize(keep);
	if (m_valueLines.size() > keep)
		m_valueLines.resize(keep);
	// The cached series still has the old length, so it must be built again from the remaining
	// rows.
	m_firstValues.clear();
	return true;
}

} // namespace MORVA
