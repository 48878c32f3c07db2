/*	Restart file header, checksums and the comparison of stored and current inputs. */
#include "TIVANO_RestartFile.h"

#include <cstring>
#include <fstream>
#include <istream>
#include <map>

#include <KOR_FormatText.h>

namespace TIVANO {
namespace RestartFile {

// Writes and checks the header that ties a restart file to the inputs of its run. appendHeader()
// lays down mark, version, input count, the inputs and a checksum; readHeader() walks the same
// order, hashing as it reads, and returns a reason text, or an empty string on success.
// inputChanges() then compares the stored inputs with the current ones. Numbers are stored as raw
// memory bytes, so writer and reader must agree on field order, widths and byte order.
const char MAGIC[8] = { 'V', 'R', 'E', 'S', 'T', 'A', 'R', 'T' };

static const char * const REASON_OLD_FORMAT		=
	"it was written by an earlier version of the solver, in a layout without header and checksums, "
	"and cannot be continued: start the run anew";
static const char * const REASON_NOT_RESTART	= "it is not a restart file (it does not begin with the restart file mark)";
static const char * const REASON_VERSION		=
	"it was written in layout version %1, this solver reads version %2: start the run anew";
static const char * const REASON_HEADER_DAMAGED	= "its header is damaged (%1)";
static const char * const DAMAGE_TRUNCATED		= "it ends within the header";
static const char * const DAMAGE_COUNT			= "it names %1 inputs";
static const char * const DAMAGE_NAME			= "an input name of %1 bytes";
static const char * const DAMAGE_CHECKSUM		= "checksum mismatch";
static const char * const CHANGE_CHANGED		= "%1 has changed";
static const char * const CHANGE_NEW			= "%1 was not used by the run that wrote the file";
static const char * const CHANGE_GONE			= "%1 is no longer used";
static const char * const CHANGE_SEPARATOR		= "; ";

/*! Smallest header: magic, version, count, checksum. */
static const std::uint64_t MIN_HEADER_SIZE = 8 + 4 + 4 + CHECKSUM_SIZE;
/*! Bytes hashed per read of a file. */
static const std::size_t FILE_CHUNK = 65536;

namespace {

void appendBytes(std::vector<char> & out, const void * p, std::size_t n) {
	const char * c = static_cast<const char *>(p);
	out.insert(out.end(), c, c + n);
}

/*! Reads n bytes into p and continues the header hash over them. */
bool readHashed(std::istream & in, void * p, std::size_t n, std::uint64_t & h) {
	in.read(static_cast<char *>(p), static_cast<std::streamsize>(n));
	// A short read counts as failure and leaves h unchanged.
	if (!in)
		return false;
	h = hash(p, n, h);
	return true;
}

} // namespace


// FNV-1a steps: xor a byte, then multiply modulo 2^64. Passing the result back as h continues the
// hash, so hashing pieces in sequence equals hashing them joined. With n = 0 it returns h and
// never touches data, which is why hash(nullptr, 0) yields the start value.
std::uint64_t hash(const void * data, std::size_t n, std::uint64_t h) {
	const unsigned char * p = static_cast<const unsigned char *>(data);
	for (std::size_t i = 0; i < n; ++i) {
		h ^= p[i];
		h *= 0x100000001b3ull;
	}
	return h;
}


std::uint64_t fileHash(const std::string & path, bool & ok) {
	std::ifstream in(path, std::ios::binary);
	ok = static_cast<bool>(in);
	std::uint64_t h = hash(nullptr, 0);
	std::vector<char> buffer(FILE_CHUNK);
	while (in) {
		in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
		// The last read is usually short, so gcount() decides how much is hashed: 70000 bytes give
		// 65536, then 4464.
		h = hash(buffer.data(), static_cast<std::size_t>(in.gcount()), h);
	}
	// Only reaching the end of the file counts as success; a failed open or a read error stops the
	// loop without eof.
	if (!in.eof())
		ok = false;
	return h;
}


void appendHeader(std::vector<char> & out, const std::vector<RestartInput> & inputs) {
	// out may already hold other data; the checksum covers only the bytes from here on. One input
	// named "abc" gives 16 + (4 + 3 + 8) + 8 = 39 bytes.
	const std::size_t start = out.size();
	appendBytes(out, MAGIC, sizeof(MAGIC));
	appendBytes(out, &FORMAT_VERSION, 4);
	const std::uint32_t k = static_cast<std::uint32_t>(inputs.size());
	appendBytes(out, &k, 4);
	for (const RestartInput & input : inputs) {
		const std::uint32_t length = static_cast<std::uint32_t>(input.name.size());
		appendBytes(out, &length, 4);
		appendBytes(out, input.name.data(), input.name.size());
		appendBytes(out, &input.identity, 8);
	}
	const std::uint64_t checksum = hash(out.data() + start, out.size() - start);
	appendBytes(out, &checksum, 8);
}


// On failure inputs stays empty and headerSize 0, because both are filled only after the checksum
// matches.
std::string readHeader(std::istream & in, std::uint64_t fileSize, std::vector<RestartInput> & inputs,
					   std::uint64_t & headerSize)
{
	inputs.clear();
	headerSize = 0;
	auto damaged = [](const std::string & what) {
		return KOR::FormatText(REASON_HEADER_DAMAGED).arg(what).str();
	};
	// An error state left by an earlier read would make the seek fail.
	in.clear();
	in.seekg(0);
	char magic[sizeof(MAGIC)];
	std::uint64_t h = hash(nullptr, 0);
	if (fileSize < sizeof(MAGIC) || !readHashed(in, magic, sizeof(magic), h))
		return REASON_NOT_RESTART;
	if (std::memcmp(magic, MAGIC, sizeof(MAGIC)) != 0) {
		// the earlier layout began with the time of the first block, a small non-negative double
		double t = 0;
		std::memcpy(&t, magic, sizeof(t));
		// NaN fails the first comparison and so counts as a foreign file.
		if (t >= 0 && t < 1e12)
			return REASON_OLD_FORMAT;
		return REASON_NOT_RESTART;
	}
	if (fileSize < MIN_HEADER_SIZE)
		return damaged(DAMAGE_TRUNCATED);
	std::uint32_t version = 0, k = 0;
	if (!readHashed(in, &version, 4, h))
		return damaged(DAMAGE_TRUNCATED);
	// Tested before anything further is parsed, since the fields after it are only known for this
	// version.
	if (version != FORMAT_VERSION)
		return KOR::FormatText(REASON_VERSION).arg(version).arg(FORMAT_VERSION).str();
	if (!readHashed(in, &k, 4, h))
		return damaged(DAMAGE_TRUNCATED);
	// Bytes consumed so far: mark 8, version 4, count 4.
	std::uint64_t offset = 16;
	// every input takes at least 12 bytes: a count beyond the file is damage, not a reason to allocate
	if (k > MAX_INPUTS || offset + 12*static_cast<std::uint64_t>(k) + CHECKSUM_SIZE > fileSize)
		return damaged(KOR::FormatText(DAMAGE_COUNT).arg(k).str());
	std::vector<RestartInput> read(k);
	for (RestartInput & input : read) {
		std::uint32_t length = 0;
		if (!readHashed(in, &length, 4, h))
			return damaged(DAMAGE_TRUNCATED);
		// Checked before resize(), so a damaged length cannot cause a huge allocation. The sum is
		// 64-bit and cannot wrap; at offset 16 a 3-byte name needs 16 + 4 + 3 + 8 + 8 = 39 bytes.
		if (length > MAX_NAME_LENGTH || offset + 4 + length + 8 + CHECKSUM_SIZE > fileSize)
			return damaged(KOR::FormatText(DAMAGE_NAME).arg(length).str());
		input.name.resize(length);
		if ((length > 0 && !readHashed(in, &input.name[0], length, h)) || !readHashed(in, &input.identity, 8, h))
			return damaged(DAMAGE_TRUNCATED);
		offset += 4 + length + 8;
	}
	std::uint64_t stored = 0;
	// Read without readHashed(), because h must cover only the bytes before the checksum.
	in.read(reinterpret_cast<char *>(&stored), 8);
	if (!in)
		return damaged(DAMAGE_TRUNCATED);
	if (stored != h)
		return damaged(DAMAGE_CHECKSUM);
	inputs.swap(read);
	headerSize = offset + CHECKSUM_SIZE;
	return std::string();
}


// Returns an empty string when both lists agree, whatever their order. New and changed inputs come
// first in the order of current, then those no longer used. If a stored name occurs twice, its
// last identity counts.
std::string inputChanges(const std::vector<RestartInput> & stored, const std::vector<RestartInput> & current) {
	std::map<std::string, std::uint64_t> before;
	for (const RestartInput & input : stored)
		before[input.name] = input.identity;
	std::string changes;
	auto add = [&changes](const char * text, const std::string & name) {
		if (!changes.empty())
			changes += CHANGE_SEPARATOR;
		changes += KOR::FormatText(text).arg(name).str();
	};
	std::map<std::string, bool> seen;
	for (const RestartInput & input : current) {
		seen[input.name] = true;
		const auto it = before.find(input.name);
		if (it == before.end())
			add(CHANGE_NEW, input.name);
		else if (it->second != input.identity)
			add(CHANGE_CHANGED, input.name);
	}
	for (const RestartInput & input : stored)
		if (seen.find(input.name) == seen.end())
			add(CHANGE_GONE, input.name);
	return changes;
}


// Time and word count are hashed ahead of the data, so a change in either alters the checksum too.
// The cast widens m before multiplying; in 32 bits 8*m would wrap to 0 at m = 2^29.
std::uint64_t blockChecksum(double t, std::uint32_t m, const double * words) {
	std::uint64_t h = hash(&t, sizeof(t));
	h = hash(&m, sizeof(m), h);
	return hash(words, 8*static_cast<std::size_t>(m), h);
}

} // namespace RestartFile
} // namespace TIVANO
