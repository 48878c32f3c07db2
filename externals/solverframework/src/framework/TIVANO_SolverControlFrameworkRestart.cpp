/*	Restart file of the run loop: writing blocks, reading the last block or the
	block before a time, rewriting the file when a run continues, listing the
	stored times.

	Layout (TIVANO_RestartFile.h, little-endian): a header with the identities of
	the model's inputs and its checksum, then blocks of time t (8 bytes), word count
	m = n + s/8 (uint32), the n states, the model's s/8 words of own state and the
	block's checksum. All blocks of a file have the size of the first one; offsets
	are computed with 64-bit arithmetic so that files beyond 2 GiB can be read.
	A file of another layout, a damaged header or block, or inputs other than the
	model's are refused (the last only unless ignoreInputChanges is set).

	A block that replaces the file (modes 0 and 1), and the copy made when a run
	continues, are written to "restart.bin.tmp" beside it and take the file's place
	by renaming: at every moment the file on disk holds a complete check point. An
	appended block (mode 2) that cannot be written completely is taken off again.

	The file is written at most once per restartMinWriteInterval of wall-clock time (the
	first block of a run at once): a replace or append costs the file system far more than
	a step of a small model, so blocks that come sooner wait in memory for the next write,
	and the run loop writes what waits before it ends or stops.
*/
#include "TIVANO_SolverControlFramework.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_ModelInterface.h"
#include "TIVANO_RestartFile.h"

namespace TIVANO {

static const char * const MSG_CANNOT_OPEN_FOR_WRITING	=
		"Cannot open restart file '%1' for writing, trying again shortly.";
/*! Kept as text object: it is sent for every block, and a literal would be copied each time. */
static const std::string MSG_WROTE_RESTART_FILE			= "Wrote restart file.\n";
static const char * const MSG_CANNOT_OPEN_FOR_READING	= "Cannot open restart file '%1' for reading.";
static const char * const MSG_FIRST_BLOCK				= "Failed to read first block in restart file.";
static const char * const MSG_SIZE_MISMATCH				=
		"Size mismatch between restart file (n = %1) and size returned by model (n = %2)";
static const char * const MSG_ERROR_SEEKING				= "Error seeking.";
static const char * const MSG_LAST_BLOCK				= "Error reading last block in restart file.";
static const char * const MSG_BLOCK_AFTER				= "Error reading block after time t = %1 in restart file.";
static const char * const MSG_ERROR_READING_RESTART		= "Error reading restart data.";
static const char * const MSG_WRITING_FAILED			=
		"Cannot write restart file '%1' completely, the previous check point is kept.";
static const char * const MSG_COPY_FAILED				= "Couldn't copy temporary file '%1' to '%2'.";
static const char * const MSG_TIME_NOT_FINITE		= "The restart block holds a time that is not a finite number.";
static const char * const MSG_VALUE_NOT_FINITE		=
		"The restart block at time t = %1 holds a value that is not a finite number (word %2 of %3).";
static const char * const REASON_CANNOT_OPEN		= "the file does not exist or cannot be opened";
static const char * const REASON_NO_BLOCK			= "the file holds no complete block (%1 bytes)";
static const char * const REASON_DIFFERENT_SIZES	= "its blocks differ in size (%1 and %2 values): the file is damaged";
static const char * const REASON_READ_FAILED		= "its last block cannot be read";
static const char * const MSG_TIME_POINTS				= "Time points stored in restart file:\n";
static const char * const MSG_FILE_REFUSED				= "Restart file '%1' cannot be used: %2.";
static const char * const MSG_BLOCK_DAMAGED				=
		"The restart block at time t = %1 is damaged: its checksum does not match its content.";
static const char * const MSG_INPUTS_CHANGED			=
		"Restart file '%1' was written for other inputs: %2. Start the run anew, or continue anyway with "
		"--restart-ignore-changes when the change was made on purpose.";
static const char * const MSG_INPUTS_CHANGED_IGNORED	=
		"Restart file '%1' was written for other inputs: %2. Continuing anyway, as requested.";
static const char * const REASON_BLOCK_DAMAGED			= "its last block (time t = %1) is damaged: its checksum does not match";
static const char * const REASON_FIRST_DAMAGED			= "its first block (time t = %1) is damaged: its checksum does not match";

using RestartFile::BLOCK_HEADER_SIZE;
using RestartFile::CHECKSUM_SIZE;
/*! Blocks with a time above T minus this count as after T. */
static const double BLOCK_TIME_TOLERANCE = 1e-10;
/*! Extension of the restart file's backup. */
static const char * const BACKUP_EXTENSION = ".bak";
/*! Extension added for the temporary copy of a continued run. */
static const char * const TEMPORARY_EXTENSION = "tmp";

namespace {

/*! Size in bytes of a block of m words, checksum included. */
std::uint64_t blockSize(std::uint32_t m) {
	return RestartFile::blockSize(m);
}

/*! Size of the open file in bytes; the read position is left at the start. */
std::uint64_t streamSize(std::istream & in) {
	in.seekg(0, std::ios_base::end);
	const std::streamoff end = in.tellg();
	in.clear();
	in.seekg(0);
	return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}

/*! Reads a block's checksum and compares it with its content. */
bool readBlockChecksum(std::istream & in, double t, const std::vector<double> & values) {
	std::uint64_t stored = 0;
	in.read(reinterpret_cast<char*>(&stored), sizeof(stored));
	return in && stored == RestartFile::blockChecksum(t, static_cast<std::uint32_t>(values.size()), values.data());
}

/*! Error message without function id, always shown. */
void reportError(const std::string & msg) {
	KOR::message(msg, KOR::MSG_ERROR, nullptr, -1);
}

/*! Reads the time and the word count of a block. */
bool readBlockHeader(std::istream & in, double & t, std::uint32_t & m) {
	in.read(reinterpret_cast<char*>(&t), sizeof(double));
	in.read(reinterpret_cast<char*>(&m), sizeof(std::uint32_t));
	return static_cast<bool>(in);
}

/*! Reads m words into values (sized m by the caller). */
bool readBlockWords(std::istream & in, std::vector<double> & values) {
	in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size()*sizeof(double)));
	return static_cast<bool>(in);
}

void writeBlock(std::ostream & out, double t, const std::vector<double> & values) {
	std::uint32_t m = static_cast<std::uint32_t>(values.size());
	const std::uint64_t checksum = RestartFile::blockChecksum(t, m, values.data());
	out.write(reinterpret_cast<const char*>(&t), sizeof(double));
	out.write(reinterpret_cast<const char*>(&m), sizeof(std::uint32_t));
	out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size()*sizeof(double)));
	out.write(reinterpret_cast<const char*>(&checksum), sizeof(checksum));
}

/*! True when the time and every word of a block are finite numbers; reports the first
	that is not.
*/
bool blockIsFinite(double t, const std::vector<double> & values) {
	if (!std::isfinite(t)) {
		reportError(MSG_TIME_NOT_FINITE);
		return false;
	}
	for (std::size_t i = 0; i < values.size(); ++i)
		if (!std::isfinite(values[i])) {
			reportError(KOR::FormatText(MSG_VALUE_NOT_FINITE).arg(t).arg(static_cast<unsigned int>(i + 1))
						.arg(static_cast<unsigned int>(values.size())).str());
			return false;
		}
	return true;
}

/*! Copies count bytes from the start of in into out. */
void copyBytes(std::istream & in, std::ostream & out, std::uint64_t count) {
	in.clear();
	in.seekg(0);
	char buffer[65536];
	while (count > 0 && in) {
		std::streamsize chunk = static_cast<std::streamsize>(std::min<std::uint64_t>(count, sizeof(buffer)));
		in.read(buffer, chunk);
		out.write(buffer, in.gcount());
		count -= static_cast<std::uint64_t>(in.gcount());
	}
}

/*! File-system path of a path. */
std::filesystem::path fsPath(const KOR::Path & p) {
	return std::filesystem::u8path(p.str());
}

/*! Replaces the file to by the file from in one rename (atomic on one file system). */
bool replaceFile(const KOR::Path & from, const KOR::Path & to) {
	std::error_code ec;
	std::filesystem::rename(fsPath(from), fsPath(to), ec);
	return !ec;
}

/*! Makes the current file the backup without a moment in which either is missing or
	partly written: a hard link (or, where links are not possible, a copy) beside the
	backup replaces it by renaming.
*/
void keepAsBackup(const KOR::Path & file, const KOR::Path & backup) {
	KOR::Path staged = backup;
	staged.addExtension(TEMPORARY_EXTENSION);
	std::error_code ec;
	std::filesystem::remove(fsPath(staged), ec);
	ec.clear();
	std::filesystem::create_hard_link(fsPath(file), fsPath(staged), ec);
	if (ec) {
		ec.clear();
		std::filesystem::copy_file(fsPath(file), fsPath(staged), std::filesystem::copy_options::overwrite_existing, ec);
	}
	if (!ec)
		replaceFile(staged, backup);
}

/*! Time of a block as listed: fixed with 3 decimals in 6 characters and a unit. */
std::string restartTimeText(double t) {
	double value;
	const char * unit;
	if (t < 60)				{ value = t;			unit = " s"; }
	else if (t < 3600)		{ value = t/60;			unit = " min"; }
	else if (t < 86400)		{ value = t/3600;		unit = " h"; }
	else if (t < 3.1536e7)	{ value = t/86400;		unit = " d"; }
	else					{ value = t/3.1536e7;	unit = " a"; }
	std::ostringstream strm;
	strm << std::fixed << std::setprecision(3) << std::setw(6) << std::right << value << unit;
	return strm.str();
}

} // namespace


void SolverControlFramework::appendRestartInfo(double t, const double * y) {
	if (!restartFilename.isValid())
		return;

	// the block as it goes into the file; mode 2 keeps every block, the others only the
	// newest one
	const unsigned int n = m_model->unknownCount();
	const std::size_t modelWords = m_model->serializationSize()/8;
	const std::uint32_t m = static_cast<std::uint32_t>(n + modelWords);
	if (restartFileMode != 2) {
		m_pendingRestartBytes.clear();
		m_pendingRestartBlockOffsets.clear();
	}
	const std::size_t offset = m_pendingRestartBytes.size();
	// the capacity stays between blocks: resize() allocates only for a bigger block or,
	// in mode 2, for more blocks than ever kept before
	m_pendingRestartBytes.resize(offset + static_cast<std::size_t>(blockSize(m)));
	char * block = m_pendingRestartBytes.data() + offset;
	std::memcpy(block, &t, sizeof(double));
	std::memcpy(block + sizeof(double), &m, sizeof(std::uint32_t));
	std::memcpy(block + BLOCK_HEADER_SIZE, y, n*sizeof(double));
	if (modelWords > 0) {
		// the buffer is sized at the start of the run; resize() allocates only when the
		// model changed its size since
		m_modelDataBuffer.resize(modelWords);
		std::fill(m_modelDataBuffer.begin(), m_modelDataBuffer.end(), 0.0);
		void * dataPtr = m_modelDataBuffer.data();
		m_model->serialize(&dataPtr);
		std::memcpy(block + BLOCK_HEADER_SIZE + n*sizeof(double), m_modelDataBuffer.data(), modelWords*sizeof(double));
	}
	// the checksum is computed when the block goes to disk (writePendingRestartBlocks()):
	// at one block per output hour most replaced blocks never reach the file, and the byte
	// chain of the hash over a large model's block costs more than the step's vector work
	m_pendingRestartBlockOffsets.push_back(offset);

	if (m_restartFileWritten && m_restartWriteTimer.elapsed() < restartMinWriteInterval*1000)
		return;
	writePendingRestartBlocks();
}


void SolverControlFramework::completePendingChecksums() {
	// the blocks are independent: several kept blocks (mode 2) are hashed on the team, each
	// one byte by byte as the file layout defines it
	const int count = static_cast<int>(m_pendingRestartBlockOffsets.size());
	char * const bytes = m_pendingRestartBytes.data();
	const std::size_t * const offsets = m_pendingRestartBlockOffsets.data();
#pragma omp parallel for schedule(dynamic, 1) if(count > 1)
	for (int b = 0; b < count; ++b) {
		char * block = bytes + offsets[b];
		std::uint32_t m = 0;
		std::memcpy(&m, block + sizeof(double), sizeof(m));
		const std::size_t hashed = static_cast<std::size_t>(BLOCK_HEADER_SIZE + 8*std::uint64_t(m));
		const std::uint64_t checksum = RestartFile::hash(block, hashed);
		std::memcpy(block + hashed, &checksum, sizeof(checksum));
	}
	m_pendingRestartBlockOffsets.clear();
}


void SolverControlFramework::clearPendingRestartBlocks() {
	m_pendingRestartBytes.clear();
	m_pendingRestartBlockOffsets.clear();
}


void SolverControlFramework::writeBlocksAfterFailure() {
	// the failure is what the run reports; rows that cannot be written now (a full disk)
	// leave the restart file at its last block, whose rows are all in the files
	try {
		writePendingRestartBlocks();
	}
	catch (KOR::Exception &) {
	}
}


void SolverControlFramework::writePendingRestartBlocks() {
	const char * const FUNC_ID = "[SolverControlFramework::appendRestartInfo]";
	// a restart from the blocks finds every result row up to their times in the files
	m_model->flushOutputs();
	if (!restartFilename.isValid() || m_pendingRestartBytes.empty())
		return;
	completePendingChecksums();
	m_restartFileWritten = true;
	m_restartWriteTimer.start();

	// periodic backup of the file; when all blocks are kept (mode 2) the file is
	// copied, so that it keeps its blocks and the backup holds all of them as well;
	// otherwise the block it holds becomes the backup once the new block is complete
	const bool append = restartFileMode == 2;
	const bool backupDue = m_backupTimer.elapsed() > m_backupIntervalMs && restartFilename.exists();
	if (backupDue && append) {
		restartFilename.copy(restartFilename + BACKUP_EXTENSION);
		m_backupTimer.start();
	}

	// a replaced block is written beside the file and takes its place by renaming, so
	// that the file on disk always holds a complete block (the last or the one before)
	KOR::Path target = restartFilename;
	if (!append)
		target.addExtension(TEMPORARY_EXTENSION);
	std::uint64_t sizeBefore = 0;
	if (append && restartFilename.isFile()) {
		std::error_code ec;
		sizeBefore = std::filesystem::file_size(fsPath(restartFilename), ec);
		if (ec)
			sizeBefore = 0;
	}

	// blocks that cannot be written are given up like a single block: the next ones are
	// tried normally
	std::ofstream out;
	std::ios_base::openmode mode = std::ios_base::binary | (append ? std::ios_base::app : std::ios_base::trunc);
	if (!KOR::openOutputFile(out, target, mode)) {
		clearPendingRestartBlocks();
		KOR::message(KOR::FormatText(MSG_CANNOT_OPEN_FOR_WRITING).arg(restartFilename), KOR::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	// a replaced file, and an appended one that is new or empty, begins with the header
	if (m_restartHeader.empty())
		RestartFile::appendHeader(m_restartHeader, m_model->restartInputs());
	if (!append || sizeBefore == 0)
		out.write(m_restartHeader.data(), static_cast<std::streamsize>(m_restartHeader.size()));
	out.write(m_pendingRestartBytes.data(), static_cast<std::streamsize>(m_pendingRestartBytes.size()));
	clearPendingRestartBlocks();
	out.close();
	std::error_code ec;
	if (!out) {
		// a full disk: the blocks before stay readable; an appended part of a block is
		// taken off again, so that the next block starts at a block boundary
		if (append)
			std::filesystem::resize_file(fsPath(restartFilename), sizeBefore, ec);
		else
			std::filesystem::remove(fsPath(target), ec);
		KOR::message(KOR::FormatText(MSG_WRITING_FAILED).arg(restartFilename), KOR::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	if (!append) {
		if (backupDue) {
			keepAsBackup(restartFilename, restartFilename + BACKUP_EXTENSION);
			m_backupTimer.start();
		}
		if (!replaceFile(target, restartFilename)) {
			KOR::message(KOR::FormatText(MSG_WRITING_FAILED).arg(restartFilename), KOR::MSG_WARNING, FUNC_ID, 1);
			return;
		}
	}
	KOR::message(MSG_WROTE_RESTART_FILE, KOR::MSG_PROGRESS, FUNC_ID, 2);
}


bool SolverControlFramework::readRestartHeader(std::istream & in, std::uint64_t fileSize, std::uint64_t & headerSize) {
	const char * const FUNC_ID = "[SolverControlFramework::readRestartFile]";
	std::vector<RestartInput> stored;
	const std::string reason = RestartFile::readHeader(in, fileSize, stored, headerSize);
	if (!reason.empty()) {
		reportError(KOR::FormatText(MSG_FILE_REFUSED).arg(restartFilename).arg(reason).str());
		return false;
	}
	const std::string changes = RestartFile::inputChanges(stored, m_model->restartInputs());
	if (!changes.empty()) {
		if (!ignoreInputChanges) {
			reportError(KOR::FormatText(MSG_INPUTS_CHANGED).arg(restartFilename).arg(changes).str());
			return false;
		}
		// a detail: the programs' model set-up has said so already
		KOR::message(KOR::FormatText(MSG_INPUTS_CHANGED_IGNORED).arg(restartFilename).arg(changes),
					 KOR::MSG_WARNING, FUNC_ID, 2);
	}
	in.clear();
	in.seekg(static_cast<std::streamoff>(headerSize));
	return true;
}


bool SolverControlFramework::readRestartFile(int mode, double T, double & time, std::vector<double> & values,
											 std::ostream * copyStream)
{
	std::ifstream in;
	if (!KOR::openInputFile(in, restartFilename, std::ios_base::binary)) {
		reportError(KOR::FormatText(MSG_CANNOT_OPEN_FOR_READING).arg(restartFilename).str());
		return false;
	}
	const std::uint64_t fileSize = streamSize(in);
	std::uint64_t headerSize = 0;
	if (!readRestartHeader(in, fileSize, headerSize))
		return false;

	double firstTime;
	std::uint32_t m;
	if (!readBlockHeader(in, firstTime, m)) {
		reportError(MSG_FIRST_BLOCK);
		return false;
	}
	// the count must fit the model before anything is read into buffers of that size
	const unsigned int n = m_model->unknownCount();
	const std::uint64_t expected = n + static_cast<std::uint64_t>(m_model->serializationSize()/8);
	if (m != expected) {
		reportError(KOR::FormatText(MSG_SIZE_MISMATCH).arg(m).arg(n).str());
		return false;
	}
	const std::uint64_t bsize = blockSize(m);
	if (fileSize < headerSize + bsize) {
		reportError(MSG_FIRST_BLOCK);
		return false;
	}
	std::vector<double> work(m);
	if (!readBlockWords(in, work)) {
		reportError(MSG_FIRST_BLOCK);
		return false;
	}
	if (!readBlockChecksum(in, firstTime, work)) {
		reportError(KOR::FormatText(MSG_BLOCK_DAMAGED).arg(firstTime).str());
		return false;
	}
	values.resize(m);

	if (mode == -1) {
		// the last complete block; an incomplete block at the end (a write that was cut
		// short) is not part of the file's content
		const std::uint64_t blockCount = (fileSize - headerSize)/bsize;
		in.seekg(static_cast<std::streamoff>(headerSize + (blockCount - 1)*bsize), std::ios_base::beg);
		if (!in)
			reportError(MSG_ERROR_SEEKING);
		double lastTime;
		std::uint32_t lastCount;
		if (!readBlockHeader(in, lastTime, lastCount)) {
			reportError(MSG_LAST_BLOCK);
			return false;
		}
		if (lastCount != m) {
			reportError(KOR::FormatText(MSG_SIZE_MISMATCH).arg(lastCount).arg(n).str());
			return false;
		}
		if (!readBlockWords(in, values)) {
			reportError(MSG_LAST_BLOCK);
			return false;
		}
		if (!readBlockChecksum(in, lastTime, values)) {
			reportError(KOR::FormatText(MSG_BLOCK_DAMAGED).arg(lastTime).str());
			return false;
		}
		if (!blockIsFinite(lastTime, values))
			return false;
		time = lastTime;
		if (copyStream != nullptr)
			copyBytes(in, *copyStream, headerSize + blockCount*bsize);
		return true;
	}

	// mode -2: the last block before T; work holds the words of the kept block
	if (copyStream != nullptr)
		copyBytes(in, *copyStream, headerSize);
	in.clear();
	in.seekg(static_cast<std::streamoff>(headerSize), std::ios_base::beg);
	double keptTime = firstTime;
	std::vector<double> next(m);
	for (std::uint64_t k=0; ; ++k) {
		double blockTime = 0;
		std::uint32_t count = 0;
		in.read(reinterpret_cast<char*>(&blockTime), sizeof(double));
		// the block after T is found, or the file ends (also within a block that was
		// cut short): the kept block is the latest complete one before T
		bool takeKept = !in || blockTime > T - BLOCK_TIME_TOLERANCE;
		if (!takeKept) {
			in.read(reinterpret_cast<char*>(&count), sizeof(std::uint32_t));
			takeKept = !in;
		}
		if (!takeKept && count != m) {
			reportError(KOR::FormatText(MSG_SIZE_MISMATCH).arg(count).arg(n).str());
			reportError(KOR::FormatText(MSG_BLOCK_AFTER).arg(keptTime).str());
			return false;
		}
		if (!takeKept)
			takeKept = !readBlockWords(in, next) || headerSize + (k + 1)*bsize > fileSize;
		if (!takeKept && !readBlockChecksum(in, blockTime, next)) {
			reportError(KOR::FormatText(MSG_BLOCK_DAMAGED).arg(blockTime).str());
			return false;
		}
		if (takeKept) {
			if (!blockIsFinite(keptTime, work))
				return false;
			values.swap(work);
			time = keptTime;
			return true;
		}
		work.swap(next);
		keptTime = blockTime;
		if (copyStream != nullptr)
			writeBlock(*copyStream, blockTime, work);
		in.seekg(static_cast<std::streamoff>(headerSize + (k + 1)*bsize), std::ios_base::beg);
	}
}


std::string SolverControlFramework::readLastBlock(const KOR::Path & file, double & time, std::vector<double> & words,
												  std::vector<RestartInput> * inputs)
{
	std::ifstream in;
	if (!file.isFile() || !KOR::openInputFile(in, file, std::ios_base::binary))
		return REASON_CANNOT_OPEN;
	const std::uint64_t fileSize = streamSize(in);
	std::vector<RestartInput> stored;
	std::uint64_t headerSize = 0;
	const std::string reason = RestartFile::readHeader(in, fileSize, stored, headerSize);
	if (!reason.empty())
		return reason;
	if (inputs != nullptr)
		inputs->swap(stored);
	in.clear();
	in.seekg(static_cast<std::streamoff>(headerSize));
	const std::uint64_t dataSize = fileSize - headerSize;
	double firstTime = 0;
	std::uint32_t m = 0;
	if (dataSize < BLOCK_HEADER_SIZE || !readBlockHeader(in, firstTime, m) || dataSize < blockSize(m))
		return KOR::FormatText(REASON_NO_BLOCK).arg(std::to_string(dataSize)).str();
	const std::uint64_t bsize = blockSize(m);
	const std::uint64_t blockCount = dataSize/bsize;
	// the first block as well: the run that continues reads it, and refuses a damaged one
	words.resize(m);
	if (!readBlockWords(in, words))
		return REASON_READ_FAILED;
	if (!readBlockChecksum(in, firstTime, words))
		return KOR::FormatText(REASON_FIRST_DAMAGED).arg(firstTime).str();
	in.seekg(static_cast<std::streamoff>(headerSize + (blockCount - 1)*bsize));
	std::uint32_t lastCount = 0;
	if (!readBlockHeader(in, time, lastCount))
		return REASON_READ_FAILED;
	if (lastCount != m)
		return KOR::FormatText(REASON_DIFFERENT_SIZES).arg(m).arg(lastCount).str();
	words.resize(m);
	if (!readBlockWords(in, words))
		return REASON_READ_FAILED;
	if (!readBlockChecksum(in, time, words))
		return KOR::FormatText(REASON_BLOCK_DAMAGED).arg(time).str();
	return std::string();
}


void SolverControlFramework::readLastBlockAndRewrite(double & time, std::vector<double> & values) {
	const char * const FUNC_ID = "[SolverControlFramework::restart]";
	KOR::Path tmpPath = restartFilename;
	tmpPath.addExtension(TEMPORARY_EXTENSION);

	std::ofstream tmpOut;
	KOR::openOutputFile(tmpOut, tmpPath, std::ios_base::binary | std::ios_base::trunc);
	bool ok = readRestartFile(-1, 0, time, values, &tmpOut);
	tmpOut.close();
	const bool tmpWritten = static_cast<bool>(tmpOut);
	if (!ok) {
		std::error_code ec;
		std::filesystem::remove(fsPath(tmpPath), ec);
		throw KOR::Exception(MSG_ERROR_READING_RESTART, FUNC_ID);
	}

	// the restart file is only replaced by a complete temporary copy, and by renaming:
	// it never exists in a partly written state
	if (!tmpWritten || !tmpPath.isFile() || !replaceFile(tmpPath, restartFilename))
		throw KOR::Exception(KOR::FormatText(MSG_COPY_FAILED).arg(tmpPath).arg(restartFilename), FUNC_ID);
}


void SolverControlFramework::printRestartFileInfo(const KOR::Path & restartFile) {
	const char * const FUNC_ID = "[SolverControlFramework::printRestartFileInfo]";
	std::ifstream in;
	if (!KOR::openInputFile(in, restartFile, std::ios_base::binary)) {
		KOR::message(KOR::FormatText(MSG_CANNOT_OPEN_FOR_READING).arg(restartFile), KOR::MSG_ERROR, FUNC_ID, -1);
		return;
	}
	const std::uint64_t fileSize = streamSize(in);
	std::vector<RestartInput> stored;
	std::uint64_t headerSize = 0;
	const std::string reason = RestartFile::readHeader(in, fileSize, stored, headerSize);
	if (!reason.empty()) {
		KOR::message(KOR::FormatText(MSG_FILE_REFUSED).arg(restartFile).arg(reason), KOR::MSG_ERROR, FUNC_ID, -1);
		return;
	}
	in.clear();
	in.seekg(static_cast<std::streamoff>(headerSize));
	double t;
	std::uint32_t m;
	if (!readBlockHeader(in, t, m)) {
		KOR::message(MSG_FIRST_BLOCK, KOR::MSG_ERROR, FUNC_ID, -1);
		return;
	}
	KOR::message(MSG_TIME_POINTS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	const std::uint64_t bsize = blockSize(m);
	for (std::uint64_t k=0; ; ++k) {
		in.seekg(static_cast<std::streamoff>(headerSize + k*bsize), std::ios_base::beg);
		if (!in)
			break;
		in.read(reinterpret_cast<char*>(&t), sizeof(double));
		if (!in)
			break;
		std::ostringstream line;
		line << std::setw(10) << std::right << restartTimeText(t) << "\n";
		KOR::message(line.str(), KOR::MSG_PROGRESS, nullptr, -1);
	}
}

} // namespace TIVANO
