/*	Layout of the restart file: the file header with the identities of the inputs
	that define the stored state, and the checksums.

	A restart file begins with a header (little-endian):

	| bytes | content |
	|---|---|
	| 8 | magic "VRESTART" |
	| 4 | format version (uint32), FORMAT_VERSION |
	| 4 | number k of inputs (uint32) |
	| per input | name length L (uint32), L bytes of name (UTF-8), 8 bytes identity (uint64) |
	| 8 | checksum of all header bytes before it (uint64) |

	Blocks follow, each: time (double), word count m (uint32), m words (doubles),
	checksum of these 12 + 8 m bytes (uint64). All blocks have the size of the first.

	The inputs are what a model says defines its state (its project, material and
	climate data); a continuation under other inputs would go on from a state that
	these inputs never produced. The checksum is the 64-bit FNV-1a hash: it finds
	the damage of a torn write or a flipped byte, it is no protection against
	deliberate change.
*/
#ifndef TIVANO_RestartFileH
#define TIVANO_RestartFileH

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace TIVANO {

/*! One input that defines a model's state: a name the user recognises ("material
	'Brick'") and an identity of its content (a hash).
*/
struct RestartInput {
	/*! Name shown in messages, unique within one model's list. */
	std::string		name;
	/*! Identity of the content; another value means another input. */
	std::uint64_t	identity = 0;
};

namespace RestartFile {

/*! Magic at the start of a restart file. */
extern const char MAGIC[8];
/*! Version of the layout written by this program. */
const std::uint32_t FORMAT_VERSION = 2;
/*! Bytes of a block header: time (8) and word count (4). */
const std::uint64_t BLOCK_HEADER_SIZE = 12;
/*! Bytes of the checksum after each block and after the file header. */
const std::uint64_t CHECKSUM_SIZE = 8;
/*! Most inputs and longest name a header may hold (a damaged count must not make the
	reader allocate without bound).
*/
const std::uint32_t MAX_INPUTS = 100000;
const std::uint32_t MAX_NAME_LENGTH = 4096;

/*! Continues the 64-bit FNV-1a hash h over n bytes. */
std::uint64_t hash(const void * data, std::size_t n, std::uint64_t h = 0xcbf29ce484222325ull);
/*! The 64-bit FNV-1a hash of a file's bytes; ok set to false when it cannot be read. */
std::uint64_t fileHash(const std::string & path, bool & ok);

/*! Size in bytes of a block of m words, checksum included. */
inline std::uint64_t blockSize(std::uint32_t m) {
	return BLOCK_HEADER_SIZE + 8*static_cast<std::uint64_t>(m) + CHECKSUM_SIZE;
}

/*! Appends the file header for these inputs to out. */
void appendHeader(std::vector<char> & out, const std::vector<RestartInput> & inputs);

/*! Reads the file header from the start of in.
	\param fileSize Size of the file in bytes (bounds every length read).
	\param inputs Receives the stored inputs.
	\param headerSize Receives the size of the header in bytes (the offset of the first block).
	\return Empty on success, otherwise the reason (a file of an older layout, not a
		restart file, a damaged header).
*/
std::string readHeader(std::istream & in, std::uint64_t fileSize, std::vector<RestartInput> & inputs,
					   std::uint64_t & headerSize);

/*! What differs between the inputs stored in a file and the current ones, as one
	sentence part ("the material 'Brick' has changed; the climate file is no longer
	used"); empty when both lists name the same inputs with the same identities.
*/
std::string inputChanges(const std::vector<RestartInput> & stored, const std::vector<RestartInput> & current);

/*! Checksum of a block as written: over its time, count and m words. */
std::uint64_t blockChecksum(double t, std::uint32_t m, const double * words);

} // namespace RestartFile
} // namespace TIVANO

#endif // TIVANO_RestartFileH
