/*	Chunked line reading with byte-order-mark detection, markers and line limits. */
#include "KOR_FileReader.h"

#include <algorithm>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

namespace KOR {

// Reads files in chunks, cuts them into lines at CR, LF or CR LF and hands each line to a
// processor. readFirst() works on the object's own stream and stores a limited number of lines in
// m_firstLines; the static readAll() opens a stream of its own and readAllLines() builds on it.
// Both ways first step over a byte order mark and end in lineLoop(), which stops at a marker, at
// the line limit or at the end of the stream and returns a byte offset. Callers continue from that
// offset, since the stream itself has already been read further.
static const char * const MSG_PROCESSOR_APPEND_FAILED	= "Error in FileReaderDataProcessorLinesVector::processLine.\n %1";
static const char * const MSG_NO_PROCESSOR				= "Data processor not valid";
static const char * const MSG_INVALID_STREAM_STATE		= "Invalid input stream state";
static const char * const MSG_ERROR_READING_FILE		= "Error reading file.";
static const char * const MSG_CANNOT_OPEN_FOR_READING	= "Cannot open input file '%1' for reading";
static const char * const MSG_INVALID_FILE_PATH			= "Invalid file path or error opening file for reading.";
static const char * const MSG_CANNOT_READ_BYTES			= "Error reading requested number of bytes from file.";
static const char * const MSG_CANNOT_OPEN_INPUT			= "Cannot open input file: %1";
static const char * const MSG_HEADER_READ_FAILED		= "Error reading file header from file: %1.";
static const char * const MSG_SKIP_READ_FAILED			= "Error reading %1 first bytes of file: %2";
static const char * const MSG_NOTHING_AFTER_SKIP		= "No further content after reading %1 first bytes of file: %2";
static const char * const MSG_WRONG_POSITION			= "Wrong position in stream after reading lines from file.";
static const char * const MSG_ERROR_READING_FILE_NAMED	= "Error reading file: %1";

/*! Chunk size and stream buffer size of readAll(), and the fallback for a zero size. */
static const unsigned int DEFAULT_CHUNK_SIZE = 4096;
/*! Room reserved once per loop for the line text, so that long lines do not reallocate. */
static const std::size_t LINE_RESERVE = 20000000;
/*! Room reserved for the lines of readFirst(). */
static const std::size_t FIRST_LINES_RESERVE = 10000;

static const char CR = 13;
static const char LF = 10;


// *** Interfaces ***

ProgressNotifier::~ProgressNotifier() = default;

// Does nothing; lineLoop() calls this form when the total size is unknown, as it is for
// readFirst().
void ProgressNotifier::notify() {
}

AbstractFileReaderDataProcessor::~AbstractFileReaderDataProcessor() = default;

void FileReaderDataProcessorLinesVector::processLine(const std::string & line) {
	try {
		m_lines->push_back(line);
	}
	catch (std::exception & ex) {
		throw Exception(FormatText(MSG_PROCESSOR_APPEND_FAILED).arg(ex.what()),
						"[FileReaderDataProcessorLinesVector::processLine]");
	}
}

int FileReaderDataProcessorLinesVector::lineCount() const {
	return static_cast<int>(m_lines->size());
}


// *** FileReader ***

FileReader::FileReader(const Path & filename, unsigned int bufferSize) :
	m_filename(filename),
	m_bufferSize(bufferSize == 0 ? DEFAULT_CHUNK_SIZE : bufferSize),
	m_buffer(m_bufferSize, 0)
{
}

bool FileReader::openStream() {
	if (m_stream.is_open()) {
		// An earlier read may have left the end-of-file and fail bits set, and seekg() would fail
		// with them, so they are cleared before going back to byte 0.
		m_stream.clear();
		m_stream.seekg(0);
		return m_stream.good();
	}
	// the buffer must be installed before the file is opened
	m_stream.rdbuf()->pubsetbuf(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
	m_stream.open(m_filename.str(), std::ios_base::in | std::ios_base::binary);
	return m_stream.is_open() && m_stream.good();
}

bool FileReader::valid() {
	// Leaves the stream open and at byte 0, so a read position reached before this call is lost.
	return m_filename.isFile() && openStream();
}

std::vector<unsigned char> FileReader::firstBytes(unsigned int n) {
	const char * const FUNC_ID = "[FileReader::firstBytes]";
	if (!m_filename.isFile() || !openStream())
		throw Exception(MSG_INVALID_FILE_PATH, FUNC_ID);
	std::vector<unsigned char> bytes(n, 0);
	bool failed = false;
	if (n != 0) {
		m_stream.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(n));
		failed = m_stream.fail();
	}
	// Done before the throw as well, so that the stream is usable again after a short read.
	// readFirst() relies on standing at byte 0 after this method.
	m_stream.clear();
	m_stream.seekg(0);
	if (failed)
		throw Exception(MSG_CANNOT_READ_BYTES, FUNC_ID);
	return bytes;
}

unsigned int FileReader::byteOrderMarkLength(const unsigned char b[4]) {
	if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)					return 3; // UTF-8
	if (b[0] == 0xFE && b[1] == 0xFF)									return 2; // UTF-16 BE
	// Has to precede the UTF-16 LE test, whose two bytes FF FE also begin this mark; in the other
	// order the two zero bytes would be taken for text.
	if (b[0] == 0xFF && b[1] == 0xFE && b[2] == 0x00 && b[3] == 0x00)	return 4; // UTF-32 LE
	if (b[0] == 0xFF && b[1] == 0xFE)									return 2; // UTF-16 LE
	if (b[0] == 0x00 && b[1] == 0x00 && b[2] == 0xFE && b[3] == 0xFF)	return 4; // UTF-32 BE
	if (b[0] == 0x2B && b[1] == 0x2F && b[2] == 0x76 &&
		(b[3] == 0x38 || b[3] == 0x39 || b[3] == 0x2B || b[3] == 0x2F))	return 4; // UTF-7
	if (b[0] == 0xF7 && b[1] == 0x64 && b[2] == 0x4C)					return 3; // UTF-1
	if (b[0] == 0xDD && b[1] == 0x73 && b[2] == 0x66 && b[3] == 0x73)	return 4; // UTF-EBCDIC
	if (b[0] == 0x0E && b[1] == 0xFE && b[2] == 0xFF)					return 3; // SCSU
	// The longer form is tested first, since the three-byte test below would match it too and
	// leave the FF in the text.
	if (b[0] == 0xFB && b[1] == 0xEE && b[2] == 0x28 && b[3] == 0xFF)	return 4; // BOCU-1
	if (b[0] == 0xFB && b[1] == 0xEE && b[2] == 0x28)					return 3; // BOCU-1
	if (b[0] == 0x84 && b[1] == 0x31 && b[2] == 0x95 && b[3] == 0x33)	return 4; // GB 18030
	return 0;
}

int FileReader::readFirst(unsigned int maxLines, unsigned int skipBytes, ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[FileReader::readFirst]";
	if (!m_filename.isFile() || !openStream())
		throw Exception(FormatText(MSG_CANNOT_OPEN_INPUT).arg(m_filename), FUNC_ID);

	try {
		std::vector<unsigned char> first = firstBytes(4);
		// A caller's skip that ends inside the mark is widened to the whole mark: skipBytes 1 on a
		// UTF-8 marked file becomes 3, while 100 stays 100.
		skipBytes = std::max(skipBytes, byteOrderMarkLength(first.data()));
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText(MSG_HEADER_READ_FAILED).arg(m_filename), FUNC_ID);
	}

	if (skipBytes != 0) {
		std::vector<char> skipped(skipBytes);
		// The bytes are read, not sought over, because seeking behind the end of a file does not
		// fail, whereas a short read does.
		m_stream.read(skipped.data(), static_cast<std::streamsize>(skipBytes));
		// bad() has to be asked first: fail() is also true for a bad stream and would report a
		// device error as a plain end of file.
		if (m_stream.bad()) {
			m_pos = -1;
			throw Exception(FormatText(MSG_SKIP_READ_FAILED).arg(skipBytes).arg(m_filename), FUNC_ID);
		}
		if (m_stream.fail()) {
			message(FormatText(MSG_NOTHING_AFTER_SKIP).arg(skipBytes).arg(m_filename), MSG_WARNING, FUNC_ID, 1);
			m_pos = -1;
			return READ_END_OF_FILE;
		}
	}

	StopReason reason = SR_END_OF_STREAM;
	try {
		m_firstLines.clear();
		m_firstLines.reserve(FIRST_LINES_RESERVE);
		FileReaderDataProcessorLinesVector processor(&m_firstLines);
		// The processor starts with no lines, so maxLines is the total kept here, and 0 means no
		// limit. With no markers given, the loop can end only at the limit or at the end of the
		// stream.
		m_pos = lineLoop(m_stream, &processor, m_bufferSize, std::vector<std::string>(), maxLines, notifier, 0, reason);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText(MSG_ERROR_READING_FILE_NAMED).arg(m_filename), FUNC_ID);
	}
	// A file of three lines, each with a line end, read with maxLines 3 reports the limit, not the
	// end of file, because the loop stops at the third line end without looking for more text.
	if (reason == SR_END_OF_STREAM)
		return READ_END_OF_FILE;
	if (m_pos == -1)
		throw Exception(MSG_WRONG_POSITION, FUNC_ID);
	return READ_LIMIT_REACHED;
}

std::int64_t FileReader::readAll(const Path & filename, AbstractFileReaderDataProcessor * processor,
								 const std::vector<std::string> & markers, std::int64_t startOffset,
								 ProgressNotifier * notifier)
{
	std::int64_t total = filename.fileSize();
	// the stream buffer is declared first, so that it outlives the stream
	std::vector<char> streamBuffer(DEFAULT_CHUNK_SIZE);
	std::ifstream in;
	in.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
	if (!openInputFile(in, filename, std::ios_base::binary))
		throw Exception(FormatText(MSG_CANNOT_OPEN_FOR_READING).arg(filename), "[FileReader::readAll]");

	unsigned char first[4] = {0, 0, 0, 0};
	in.read(reinterpret_cast<char *>(first), 4);
	// A file shorter than four bytes sets the fail bit, which would make the following seeks fail.
	in.clear();
	in.seekg(0);
	// Offsets count from the start of the file, mark included, so an offset returned by an earlier
	// call can be passed in unchanged.
	std::int64_t start = std::max<std::int64_t>(startOffset, byteOrderMarkLength(first));
	if (start != 0)
		in.seekg(static_cast<std::streamoff>(start));
	return readFunct(in, processor, DEFAULT_CHUNK_SIZE, markers, 0, notifier, total);
}

std::int64_t FileReader::readAllLines(const Path & filename, std::vector<std::string> & lines,
									  const std::vector<std::string> & markers, std::int64_t startOffset,
									  ProgressNotifier * notifier)
{
	// Lines are appended; whatever the caller's vector already holds stays in front.
	FileReaderDataProcessorLinesVector processor(&lines);
	return readAll(filename, &processor, markers, startOffset, notifier);
}

std::int64_t FileReader::readFunct(std::istream & in, AbstractFileReaderDataProcessor * processor,
								   unsigned int chunkSize, const std::vector<std::string> & markers,
								   unsigned int maxLines, ProgressNotifier * notifier, std::int64_t totalSize)
{
	// The stop reason is dropped here, so callers of this form get only the offset.
	StopReason reason = SR_END_OF_STREAM;
	return lineLoop(in, processor, chunkSize, markers, maxLines, notifier, totalSize, reason);
}

/*! True when the line begins, after blanks and tabs, with the first occurrence of one
	of the markers; a line of only blanks and tabs never matches.
*/
static bool matchesMarker(const std::string & line, const std::vector<std::string> & markers) {
	if (markers.empty())
		return false;
	std::size_t firstChar = line.find_first_not_of(" \t");
	if (firstChar == std::string::npos)
		return false;
	for (const std::string & marker : markers) {
		if (line.size() < marker.size())
			continue;
		// With marker "END" the line "  END of data" matches, as both positions are 2; "x END"
		// does not, as the marker is found at 2 but the text starts at 0.
		if (line.find(marker) == firstChar)
			return true;
	}
	return false;
}

std::int64_t FileReader::lineLoop(std::istream & in, AbstractFileReaderDataProcessor * processor,
								  unsigned int chunkSize, const std::vector<std::string> & markers,
								  unsigned int maxLines, ProgressNotifier * notifier, std::int64_t totalSize,
								  StopReason & reason)
{
	const char * const FUNC_ID = "[FileReader::readFunct]";
	reason = SR_END_OF_STREAM;
	if (processor == nullptr)
		throw Exception(MSG_NO_PROCESSOR, FUNC_ID);
	std::streampos startPos = in.tellg();
	if (in.fail() || startPos == std::streampos(-1))
		throw Exception(MSG_INVALID_STREAM_STATE, FUNC_ID);
	const std::int64_t P = static_cast<std::int64_t>(startPos);
	// the byte before the start decides whether a first CR or LF completes its line end
	int previous = -1;
	if (P > 0) {
		// Example: when a CR is byte 10 and its LF byte 11, a start at 11 finds the CR here, and
		// the LF is then skipped instead of ending an empty line.
		in.seekg(startPos - std::streamoff(1));
		char c = 0;
		if (in.get(c))
			previous = static_cast<unsigned char>(c);
		in.seekg(startPos);
		if (in.fail())
			throw Exception(MSG_INVALID_STREAM_STATE, FUNC_ID);
	}

	// line limit relative to what the processor holds already
	const bool hasLimit = maxLines != 0 && processor->lineCount() != -1;
	// With 40 lines held and maxLines 100 the loop stops at 140. A processor whose lineCount() is
	// -1 gets no limit.
	const std::int64_t limit = hasLimit ? static_cast<std::int64_t>(maxLines) + processor->lineCount() : 0;
	if (chunkSize == 0)
		chunkSize = DEFAULT_CHUNK_SIZE;

	try {
		std::string line;
		line.reserve(LINE_RESERVE);
		std::vector<char> chunk(chunkSize);
		std::int64_t offset = P;		// offset of the byte being examined
		// Lives outside the chunk loop so that a CR closing one chunk and the LF opening the next
		// still count as one line end.
		bool afterLineEnd = false;		// the byte before ended a line
		bool firstByte = true;

		for (;;) {
			// The loop goes by gcount(), not by the stream state: the last, shorter chunk sets the
			// fail bit but still holds data, and the read after it delivers 0 bytes.
			in.read(chunk.data(), static_cast<std::streamsize>(chunkSize));
			const std::streamsize n = in.gcount();
			if (n <= 0)
				break;
			const std::int64_t chunkEnd = offset + n;
			for (std::streamsize i = 0; i < n; ++i, ++offset) {
				const char c = chunk[static_cast<std::size_t>(i)];
				const bool isLineEnd = (c == CR || c == LF);
				if (firstByte) {
					firstByte = false;
					// second half of a line end that began before the start
					if ((c == LF && previous == CR) || (c == CR && previous == LF))
						continue;
				}
				if (!isLineEnd) {
					afterLineEnd = false;
					line += c;
					continue;
				}
				if (afterLineEnd) {
					afterLineEnd = false; // belongs to the line end before
					continue;
				}
				afterLineEnd = true;
				processor->processLine(line);
				// Tested after processLine(), so the marker line itself reaches the processor.
				if (matchesMarker(line, markers)) {
					reason = SR_MARKER;
					// This is the offset of the line-end byte itself, whereas the line limit below
					// returns the offset behind the line end.
					return offset;
				}
				if (notifier != nullptr) {
					// Progress is measured at the end of the chunk, so all lines ended in one
					// chunk report the same value: 4096 of 10000 bytes gives 0.4096.
					if (totalSize >= 1)
						notifier->notify(static_cast<double>(chunkEnd) / static_cast<double>(totalSize));
					else
						notifier->notify();
				}
				if (hasLimit && processor->lineCount() >= limit) {
					reason = SR_LINE_LIMIT;
					// For "ab", CR, LF, "cd" with a limit of one line, the CR is at 2, so the
					// result is 3 and the LF raises it to 4, where "cd" starts.
					std::int64_t result = offset + 1;
					// a second line-end byte belongs to this line end
					int next = -1;
					if (i + 1 < n)
						next = static_cast<unsigned char>(chunk[static_cast<std::size_t>(i + 1)]);
					else
						next = in.peek();
					if (next == CR || next == LF)
						++result;
					return result;
				}
				line.clear();
			}
		}

		// text behind the last line end is the last line
		if (!line.empty()) {
			// Without this a final line lacking a line end would be lost; it gets the same marker
			// test and progress report as the others.
			processor->processLine(line);
			if (matchesMarker(line, markers)) {
				reason = SR_MARKER;
				return offset;
			}
			if (notifier != nullptr) {
				if (totalSize >= 1)
					notifier->notify(static_cast<double>(offset) / static_cast<double>(totalSize));
				else
					notifier->notify();
			}
		}
		reason = SR_END_OF_STREAM;
		return offset;
	}
	catch (Exception & ex) {
		// Errors raised by the processor or notifier arrive here too and keep their own text
		// inside the wrapping exception.
		throw Exception(ex, MSG_ERROR_READING_FILE, FUNC_ID);
	}
	catch (std::exception & ex) {
		throw Exception(ex.what(), FUNC_ID);
	}
}

} // namespace KOR
