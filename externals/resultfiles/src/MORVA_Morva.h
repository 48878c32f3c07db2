/*	Output data file of a simulation (".v6o" ASCII, ".v6b" binary).

	An output data file holds the results of one output definition: one quantity
	in one unit at a set of elements or sides (or one spatial mean or integral over
	them) at a sequence of times. MORVA::Morva is such a file in memory: header
	fields, time points and the values of each time point, and while the file is
	written an open output stream. Files are read lazily: the time points at once,
	the values of a time point when they are first asked for. Files of the former
	generation (major version 5, with embedded geometry) are still read.

	Byte offsets are computed in 64 bits, so binary files larger than 4 GiB are read
	correctly; the on-disk format itself is unchanged.
*/
#ifndef MORVA_MorvaH
#define MORVA_MorvaH

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "KOR_FileReader.h"
#include "KOR_Path.h"
#include "KOR_Unit.h"

#include "MORVA_GeoFile.h"

namespace MORVA {

/*! One output data file: header, time points and values. Owns its output stream and,
	for former-generation files, its embedded geometry. Not copyable, but movable.
*/
class Morva {
public:
	/*! Kinds of output (TYPE). */
	enum type_t {
		T_FIELD		= 0,	///< Values at elements.
		T_FLUX		= 1,	///< Values at sides.
		T_REFERENCE	= 2,	///< Reference output.
		T_UNDEFINED	= 3
	};
	/*! Spatial treatment (SPACE_TYPE). */
	enum spaceType_t {
		ST_SINGLE		= 0,	///< One value per index.
		ST_MEAN			= 1,
		ST_INTEGRAL		= 2,
		ST_UNDEFINED	= 3
	};
	/*! Temporal treatment (TIME_TYPE). */
	enum timeType_t {
		TT_NONE			= 0,
		TT_MEAN			= 1,
		TT_INTEGRAL		= 2,
		TT_UNDEFINED	= 3
	};
	/*! Shape of the data (determineDataFormat()). */
	enum dataFormat_t {
		DF_TIME_SERIES	= 0,	///< One value or a reference output.
		DF_PROFILE		= 1,	///< Profile along one direction.
		DF_2D_FIELD		= 2,
		DF_3D_FIELD		= 3,
		DF_UNDEFINED	= 4
	};

	/*! An empty object (see clear()). */
	Morva();
	/*! Closes an open output stream. */
	~Morva();
	Morva(const Morva &) = delete;
	Morva & operator=(const Morva &) = delete;
	/*! Moves the object with its open stream and embedded geometry (for containers of outputs). */
	Morva(Morva &&) = default;
	/*! Moves the object; an open stream of this object is closed first. */
	Morva & operator=(Morva &&) = default;

	/*! Empties all texts, indices, time points, values and caches, closes the output
		stream, deletes the embedded geometry and sets the defaults (binary, precision -1,
		types 3, start year -10000, data format 4).
	*/
	void clear();

	/*! Sets the extension by the binary flag: "v6o", "v6b" or "out" are removed, then
		".v6b" or ".v6o" is appended.
		Throws "Missing or invalid filename." ("[Morva::adjustFileName]").
	*/
	void adjustFileName();

	/*! Reads a file (form taken from its first bytes, never from the extension).
		\param fname The file.
		\param headerOnly Read only the header; the data section is not touched.
		\param notifier Optional progress receiver.
		Throws KOR::Exception "Error reading Morva file '%1'" ("[Morva::read]").
	*/
	void read(KOR::Path fname, bool headerOnly = false, KOR::ProgressNotifier * notifier = nullptr);

	/*! Clears the object, opens the stream on the file and reads the header.
		For ASCII files the stream is closed again.
		Throws KOR::Exception ("[Morva::openAndReadHeader]").
	*/
	void openAndReadHeader(KOR::Path fname, std::ifstream & in, KOR::ProgressNotifier * notifier);

	/*! Reads the ASCII data lines from the data offset on (values kept as text until
		needed). Throws "Error reading ASCII data." ("[Morva::readASCIIData]").
	*/
	void readASCIIData(const KOR::Path & fname, KOR::ProgressNotifier * notifier);

	/*! Reads the time points of the binary data records (values are read by data()).
		An incomplete last record (a file still being written) is ignored with a warning.
		Throws "Error on read binary data." ("[Morva::readBinaryData]").
	*/
	void readBinaryData(std::istream & in, KOR::ProgressNotifier * notifier);

	/*! Values of one time point, loaded on first use.
		\param timeIndex Index below the number of time points.
		\return Pointer to valuesPerTimePoint values (owned by the object, valid until the
			values are changed or cleared); nullptr when there are no values per time point.
		Throws KOR::Exception ("[Morva::data]").
	*/
	const double * data(unsigned int timeIndex);

	/*! The first value of every time point (cached).
		Throws "No data in output file." ("[Morva::dataVector]") without time points.
	*/
	const std::vector<double> & dataVector();

	/*! Determines (and stores) the data format and the index ranges from a geometry.
		Problems are reported as error messages (nothing is thrown) and give 4.
	*/
	int determineDataFormat(const GeoFile & geometry);

	/*! Checks that every time point holds a value list of the right length.
		Throws KOR::Exception ("[Morva::checkDataConsistency]").
	*/
	void checkDataConsistency() const;

	/*! Creates the file (truncating it) and writes the header; the stream stays open for
		appendData(). The file name must carry the extension of the binary flag.
		Throws KOR::Exception ("[Morva::writeHeader]").
	*/
	void writeHeader();

	/*! Appends one time point to the file open for writing. Without a row block size the
		row is written and the file flushed at once; with one (setRowBlockSize()) the row is
		kept in memory until the kept rows reach the block size, and then all of them are
		written in one go and the file flushed.
		\param t Time in s (converted into TIME_UNIT).
		\param values valuesPerTimePoint values in VALUE_UNIT.
		Throws KOR::Exception ("[Morva::appendData]") when the file is not open or writing
		fails (the kept rows are then given up).
	*/
	void appendData(double t, const std::vector<double> & values);
	/*! Same with a pointer to valuesPerTimePoint values. */
	void appendData(double t, const double * values);

	/*! Writes the whole file: header and every time point (all values must be loaded,
		see data()), then closes it.
		Throws KOR::Exception ("[Morva::write]").
	*/
	void write(KOR::ProgressNotifier * notifier = nullptr);

	/*! Writes the rows kept in memory, then closes and deletes the output stream, if open.
		A write error is not reported here: call flushRows() first where it matters.
	*/
	void closeFile();

	/*! Sets the size in bytes up to which appendData() keeps rows in memory before writing
		them in one go (whole rows only: a block ends at a row's end); 0 writes and flushes
		every row. The memory is reserved here, so that appending allocates nothing. Kept
		by reopenForWriting(); rows already kept are written first.
		Throws as flushRows().
	*/
	void setRowBlockSize(std::size_t bytes);
	/*! The row block size of setRowBlockSize(), bytes. */
	std::size_t rowBlockSize() const { return m_rowBlockSize; }
	/*! Writes the rows kept in memory and flushes the file; nothing happens when none are
		kept or no file is open. Throws KOR::Exception ("[Morva::flushRows]") naming the file
		when writing fails (the rows are then given up).
	*/
	void flushRows();

	/*! Reads the header of an existing file and opens it for appending (time points and
		values are not read). The ASCII number format and precision of this object are kept.
		Throws KOR::Exception ("[Morva::reopenForWriting]").
	*/
	void reopenForWriting(KOR::Path fname);

	/*! Removes the time points (with values and value lines) at and after t.
		The file is not touched.
		\return true when time points were removed.
	*/
	bool truncateData(double t);

	/*! Size in bytes that the file whose header was read last (read() or openAndReadHeader())
		keeps when its data are cut back to the rows with a time at or before t [s]: the rows
		after the first row beyond t, and an incomplete last row (a write that was cut short),
		are not part of it. The file is not changed. Current-generation files only.
		Throws KOR::Exception ("[Morva::dataSizeUpTo]") when the file cannot be read or a
		complete ASCII row has no readable time.
		\param lastRowTime When not nullptr, receives the time [s] of the last row kept
			(minus infinity when no row is kept).
		\param rowTimes When not nullptr, receives the times [s] of all rows kept, in the
			order of the file (only the time column is read).
	*/
	std::uint64_t dataSizeUpTo(double t, double * lastRowTime = nullptr, std::vector<double> * rowTimes = nullptr) const;

	/*! Takes one ASCII data line: the time (converted into s) and the unparsed rest.
		Empty and blank lines are ignored.
		Throws "Error parsing time point from line '%1', using substr '%2'." ("[Morva::addValueLine]").
	*/
	void addValueLine(const std::string & line);

	/*! Number of values per time point by the rule of the format: 1 when SPACE_TYPE is
		not SINGLE and TYPE is not REFERENCE, otherwise the number of indices.
	*/
	unsigned int computeValuesPerTimePoint() const;

	/*! Text of a TYPE value. Throws "Invalid/undefined type." ("[Morva::type2string]"). */
	static std::string type2string(int type);
	/*! Text of a SPACE_TYPE value ("UNKNOWN" for others). */
	static std::string spaceType2string(int spaceType);
	/*! Text of a TIME_TYPE value ("UNKNOWN" for others). */
	static std::string timeType2string(int timeType);

	// *** Header fields ***

	/*! Path of the file. */
	KOR::Path						m_filename;
	/*! Binary (".v6b") or ASCII (".v6o") form. */
	bool							m_isBinary;
	/*! Stream format flags of ASCII data lines; applied when std::ios_base::fixed or
		std::ios_base::scientific is set.
	*/
	int								m_numberFormat;
	/*! Significant digits of ASCII data lines; applied when not negative. */
	int								m_asciiPrecision;
	/*! Side numbers (FLUX) or element numbers of the geometry tables (INDICES). */
	std::vector<unsigned int>		m_indices;
	/*! TYPE, see type_t. */
	int								m_type;
	/*! PROJECT_FILE. */
	std::string						m_projectFile;
	/*! QUANTITY: display text of the quantity. */
	std::string						m_quantity;
	/*! QUANTITY_KW: keyword of the quantity. */
	std::string						m_quantityKeyword;
	/*! SPACE_TYPE, see spaceType_t. */
	int								m_spaceType;
	/*! TIME_TYPE, see timeType_t. */
	int								m_timeType;
	/*! VALUE_UNIT: unit name of the values. */
	std::string						m_valueUnit;
	/*! TIME_UNIT: unit name of the stored times. */
	std::string						m_timeUnit;
	/*! GEO_FILE: file name of the geometry file. */
	KOR::Path						m_geoFilename;
	/*! GEO_FILE_HASH: hash of the geometry tables. */
	std::uint32_t					m_geoFileHash;
	/*! START_YEAR: calendar year in which time 0 lies. */
	int								m_startYear;

	// *** Data ***

	/*! Time points in s. */
	std::vector<double>				m_timepoints;
	/*! Smallest and largest column, row and layer index of the selected rows
		(i min, i max, j min, j max, k min, k max), set by determineDataFormat().
	*/
	int								m_indexRanges[6];
	/*! File version read. */
	unsigned int					m_majorFileVersion;
	unsigned int					m_minorFileVersion;
	/*! CREATED of binary files: seconds since 1970-01-01 00:00 UTC. */
	std::int64_t					m_createdTime;
	/*! CREATED of ASCII files: the ctime text. */
	std::string						m_createdText;
	/*! Number of values of each time point. */
	unsigned int					m_valuesPerTimePoint;
	/*! One value list per time point; empty until loaded. */
	std::vector<std::vector<double> >	m_values;
	/*! Cache of dataVector(). */
	std::vector<double>				m_firstValues;
	/*! ASCII files read: the unparsed rest of each data line. */
	std::vector<std::string>		m_valueLines;
	/*! Size of the file in bytes when it was opened for reading. */
	std::uint64_t					m_fileSize;
	/*! Data format, see dataFormat_t. */
	int								m_dataFormat;
	/*! Geometry embedded in a former-generation file (owned), else nullptr. */
	std::unique_ptr<GeoFile>		m_geometry;
	/*! Byte offset of the data section. */
	std::uint64_t					m_dataOffset;

private:
	/*! Reads the ASCII header (all generations) by file name. */
	void readASCIIHeader(KOR::ProgressNotifier * notifier);
	/*! Reads the binary header of versions 6 and higher (stream behind the 16 bytes). */
	void readBinaryHeader(std::istream & in);
	/*! Reads the binary header of the former generation (stream at byte 40). */
	void readBinaryHeaderPreV6(std::istream & in);
	/*! Sets values per time point and data format after a header was read. */
	void updateDataLayout();
	/*! Loads the values of time index i of a binary file from an open stream. */
	void loadBinaryValues(std::istream & in, unsigned int timeIndex);
	/*! Applies the ASCII number format and precision to the output stream. */
	void applyNumberFormat();
	/*! Appends one ASCII data line to line, with the characters the stream's insertion
		would give, formatted without it; false (line as it was) where the stream's settings
		ask for its own formatting.
	*/
	bool appendAsciiLine(const std::ostream & out, std::string & line, double t, const double * values);
	/*! The time unit, resolved for conversions. */
	KOR::Unit timeUnitForConversion(const char * funcId) const;

	/*! An output stream (owned) with the rows appended but not yet handed to it. Whatever
		ends the stream (reset(), moving another one onto it, destruction) hands the rows
		over first, so that no kept row is lost.
	*/
	class RowStream {
	public:
		RowStream() = default;
		RowStream(RowStream && other) noexcept : rows(std::move(other.rows)), m_stream(std::move(other.m_stream)) {
			other.rows.clear();
		}
		RowStream & operator=(RowStream && other);
		~RowStream() { reset(); }
		explicit operator bool() const { return m_stream != nullptr; }
		std::ofstream & operator*() const { return *m_stream; }
		std::ofstream * operator->() const { return m_stream.get(); }
		/*! Hands the kept rows to the stream and closes it; then takes stream (owned, may be null). */
		void reset(std::ofstream * stream = nullptr);
		/*! Hands the kept rows to the stream in one write and flushes it; the rows are
			cleared either way. \return false when the stream fails.
		*/
		bool writeRows();
		/*! Bytes of the rows not yet handed to the stream. */
		std::string						rows;
	private:
		std::unique_ptr<std::ofstream>	m_stream;
	};

	/*! Output stream while writing, with the kept rows. */
	RowStream						m_outputStream;
	/*! Row block size of setRowBlockSize(), bytes; 0 writes every row at once. */
	std::size_t						m_rowBlockSize = 0;
	/*! TIME_UNIT resolved once for reading. */
	KOR::Unit						m_timeUnitIndex;
	/*! TIME_UNIT resolved for writing, and the name it was resolved from. */
	KOR::Unit						m_writeTimeUnit;
	std::string						m_writeTimeUnitName;

	friend class FileReaderDataProcessorAddData;
};


/*! Line processor of the foundation file reader that hands every ASCII data line
	to Morva::addValueLine().
*/
class FileReaderDataProcessorAddData : public KOR::AbstractFileReaderDataProcessor {
public:
	/*! \param morva The object to fill (not owned; must outlive the processor). */
	explicit FileReaderDataProcessorAddData(Morva * morva) : m_morva(morva) {}
	/*! Takes one line. Throws "Error extracting data from line '%1'."
		("[FileReaderDataProcessorAddData::processLine]").
	*/
	void processLine(const std::string & line) override;
	/*! Number of time points of the object so far. */
	int lineCount() const override;
	/*! Same as lineCount(). */
	int size() const { return lineCount(); }
private:
	Morva *	m_morva; ///< Not owned.
};

} // namespace MORVA

#endif // MORVA_MorvaH
