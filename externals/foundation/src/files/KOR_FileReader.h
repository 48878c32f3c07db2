/*	Line-wise reading of text files of any size.

	KOR::FileReader reads a file in chunks and hands each line (without its line-end
	bytes) to a line processor derived from KOR::AbstractFileReaderDataProcessor.
	It skips a byte-order mark or a given number of leading bytes, can stop after a
	number of lines or at the first line that begins with a marker text, reports
	progress, and returns the file offset at which it stopped, so that a caller can
	read a header first and the data later. Lines are passed on as bytes; the text is
	never converted.

	Line ends: a CR or LF ends a line; a CR or LF directly behind it belongs to the
	same line end (CR LF, LF CR, CR CR and LF LF are one line end each). Text behind
	the last line end is passed on as the last line.
*/
#ifndef KOR_FileReaderH
#define KOR_FileReaderH

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "KOR_Path.h"

namespace KOR {

/*! Receiver of progress reports of long operations. Implementations belong to the
	callers (progress bars, console counters).
*/
class ProgressNotifier {
public:
	virtual ~ProgressNotifier();
	/*! Progress as fraction of the total (0 to 1). */
	virtual void notify(double fraction) = 0;
	/*! Activity without a known total; the default does nothing. */
	virtual void notify();
};


/*! Interface of the line processors of KOR::FileReader. */
class AbstractFileReaderDataProcessor {
public:
	virtual ~AbstractFileReaderDataProcessor();
	/*! Takes one line (without its line-end bytes). May throw KOR::Exception. */
	virtual void processLine(const std::string & line) = 0;
	/*! Number of lines (records) held so far, or -1 when the processor keeps no count
		(then line limits do not apply).
	*/
	virtual int lineCount() const = 0;
};


/*! Line processor that appends every line to a vector of strings owned by the caller. */
class FileReaderDataProcessorLinesVector : public AbstractFileReaderDataProcessor {
public:
	/*! \param lines Target vector (not owned; must outlive the processor). */
	explicit FileReaderDataProcessorLinesVector(std::vector<std::string> * lines) : m_lines(lines) {}
	/*! Appends a copy of the line. Throws "Error in FileReaderDataProcessorLinesVector::processLine.\n %1"
		("[FileReaderDataProcessorLinesVector::processLine]") when the append fails.
	*/
	void processLine(const std::string & line) override;
	/*! Size of the vector. */
	int lineCount() const override;

private:
	std::vector<std::string> *	m_lines; ///< Not owned.
};


/*! Reads text files line by line; see the file comment for the line-end rules.

	A reader object opens its own stream on first use (valid(), firstBytes(),
	readFirst()) and keeps it until it is destroyed; each of these operations starts
	at the file's start. The static operations use streams of their own.
*/
class FileReader {
public:
	/*! Result of readFirst(): stopped after the maximum number of lines. */
	static constexpr int READ_LIMIT_REACHED = 0;
	/*! Result of readFirst(): the end of the file was reached. */
	static constexpr int READ_END_OF_FILE = 2;

	/*! A reader with an unopened stream.
		\param filename File to read.
		\param bufferSize Bytes per chunk and size of the stream buffer (0: 4096).
	*/
	FileReader(const Path & filename, unsigned int bufferSize = 4096);

	FileReader(const FileReader &) = delete;
	FileReader & operator=(const FileReader &) = delete;

	/*! True when the path names an existing file and the stream opens. */
	bool valid();

	/*! The first n bytes of the file; the stream is back at the file's start.
		Throws "Invalid file path or error opening file for reading." or "Error reading
		requested number of bytes from file." ("[FileReader::firstBytes]").
	*/
	std::vector<unsigned char> firstBytes(unsigned int n);

	/*! Reads the first lines of the file into m_firstLines (replacing them).
		\param maxLines Maximum number of lines (0: no limit).
		\param skipBytes Leading bytes to skip (at least the byte-order mark is skipped).
		\param notifier Progress receiver or nullptr (reports without fraction).
		\return READ_LIMIT_REACHED or READ_END_OF_FILE. position() then holds the offset
			where reading stopped (-1 when nothing followed the skipped bytes).
		Throws KOR::Exception ("[FileReader::readFirst]") when the file cannot be opened
		or read, or the processor fails.
	*/
	int readFirst(unsigned int maxLines, unsigned int skipBytes, ProgressNotifier * notifier);

	/*! Offset at which the last readFirst() stopped; 0 initially, -1 after an empty or
		failed read.
	*/
	std::int64_t position() const { return m_pos; }

	/*! The file this reader reads. */
	const Path & filename() const { return m_filename; }

	/*! Reads a whole file, behind its byte-order mark and at least from startOffset.
		\param filename File to read.
		\param processor Receives every line (not owned).
		\param markers Reading stops behind the first line that begins (after blanks and
			tabs) with one of these texts.
		\param startOffset Offset of the first byte to read.
		\param notifier Progress receiver or nullptr.
		\return The file offset where reading stopped: the end of the file, or the first
			line-end byte of the marker line.
		Throws "Cannot open input file '%1' for reading" ("[FileReader::readAll]") and the
		errors of readFunct().
	*/
	static std::int64_t readAll(const Path & filename, AbstractFileReaderDataProcessor * processor,
								const std::vector<std::string> & markers = std::vector<std::string>(),
								std::int64_t startOffset = 0, ProgressNotifier * notifier = nullptr);

	/*! readAll() with a processor that appends every line to lines. */
	static std::int64_t readAllLines(const Path & filename, std::vector<std::string> & lines,
									 const std::vector<std::string> & markers = std::vector<std::string>(),
									 std::int64_t startOffset = 0, ProgressNotifier * notifier = nullptr);

	/*! The line loop: reads the stream from its current position in chunks.
		\param in Input stream (binary).
		\param processor Receives every line (not owned, must not be nullptr).
		\param chunkSize Bytes per read (0: 4096).
		\param markers See readAll().
		\param maxLines Stop when the processor's lineCount() has grown by this many
			(0 or a processor without count: no limit).
		\param notifier Progress receiver or nullptr.
		\param totalSize Total bytes for progress fractions (below 1: no fraction).
		\return The stream offset where reading stopped: behind the last byte read at
			the end of the stream, the first line-end byte of a marker line, or behind the
			complete line end of the line that reached the limit.
		Throws "Data processor not valid", "Invalid input stream state", and wraps
		processor errors with "Error reading file." ("[FileReader::readFunct]").
	*/
	static std::int64_t readFunct(std::istream & in, AbstractFileReaderDataProcessor * processor,
								  unsigned int chunkSize, const std::vector<std::string> & markers,
								  unsigned int maxLines, ProgressNotifier * notifier, std::int64_t totalSize);

	/*! Length of the byte-order mark at the start of the given bytes (0 to 4; missing
		bytes count as zero).
	*/
	static unsigned int byteOrderMarkLength(const unsigned char first[4]);

	/*! The lines collected by readFirst(). */
	std::vector<std::string>	m_firstLines;

private:
	/*! Why the line loop stopped. */
	enum StopReason {
		SR_END_OF_STREAM,
		SR_MARKER,
		SR_LINE_LIMIT
	};

	/*! The line loop; see readFunct(). */
	static std::int64_t lineLoop(std::istream & in, AbstractFileReaderDataProcessor * processor,
								 unsigned int chunkSize, const std::vector<std::string> & markers,
								 unsigned int maxLines, ProgressNotifier * notifier, std::int64_t totalSize,
								 StopReason & reason);

	/*! Opens the stream (or rewinds it when open); false when it does not open. */
	bool openStream();

	/*! The file to read. */
	Path						m_filename;
	/*! Bytes per chunk, also the size of the stream buffer. */
	unsigned int				m_bufferSize;
	/*! The stream's buffer. */
	std::vector<char>			m_buffer;
	/*! The file stream, opened lazily. */
	std::ifstream				m_stream;
	/*! Where readFirst() stopped. */
	std::int64_t				m_pos = 0;
};

} // namespace KOR

#endif // KOR_FileReaderH
