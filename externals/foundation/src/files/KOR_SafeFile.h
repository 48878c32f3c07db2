/*	Replacing a file so that it is never left half written.

	Project files, material files and the discretiser's output are written through
	replaceFileSafely(): the new content goes into a temporary file beside the target,
	which is renamed over the target only when it is complete and on the disk. A writer
	that fails midway, a full disk or a crash leave the previous file as it was.

	The temporary file is created without a name (O_TMPFILE) and locked, and gets a name
	(".<name>.tmpXXXXXX") only when it is complete, just before the rename. A process
	killed between the two leaves that file; the next save of the file, or
	removeStaleTemporaryFiles() when it is opened, removes it. The writer holds a lock on
	its temporary file from before it has that name until it is renamed, so that the one
	another running program is writing is never taken for a leftover.
*/
#ifndef KOR_SafeFileH
#define KOR_SafeFileH

#include <functional>
#include <iosfwd>
#include <string>

#include "KOR_Path.h"

namespace KOR {

/*! Writes a file through a temporary file and replaces the target atomically.

	Steps: a symbolic link at the path is resolved first, so the file it points to is
	replaced and the link stays; a temporary file is created exclusively in the target's
	directory with the target's access bits (0666 less the umask for a new file) and
	locked before it has a name that the clean-up matches; the writer fills it; it is
	flushed and synchronised to the disk, renamed over the target,
	and the directory is synchronised. Leftovers of killed saves of the same file are
	removed first (removeStaleTemporaryFiles()).

	\param path The file to create or replace.
	\param writer Writes the complete new content into the stream (binary mode). It may
		throw; a stream in a failed state after it returns counts as a failure.
	\throws KOR::Exception ("[replaceFileSafely]") naming the file and the reason when
		the temporary cannot be made, written, synchronised or renamed; an exception of
		the writer is passed on. In every failure the target is unchanged and the
		temporary file is gone.
*/
void replaceFileSafely(const Path & path, const std::function<void(std::ostream &)> & writer);

/*! How replaceFileSafely() creates its temporary file. */
enum class TemporaryFileMethod {
	/*! Without a name (O_TMPFILE), linked under a leftover name when complete; where the
		kernel, the file system or /proc does not allow it, as Named. The way of
		replaceFileSafely(path, writer).
	*/
	Unnamed,
	/*! For file systems without unnamed files: created under a name that the clean-up never
		matches (".<name>.newXXXXXX"), locked, then linked under a leftover name, which a save
		killed while it writes leaves for the clean-up.
	*/
	Named
};

/*! replaceFileSafely() with the way of creating the temporary file given. */
void replaceFileSafely(const Path & path, const std::function<void(std::ostream &)> & writer,
					   TemporaryFileMethod method);

/*! Removes the temporary files that killed saves of path left beside it (the names
	replaceFileSafely() gives them), apart from those a running save holds locked.
	Errors are ignored: a leftover that cannot be removed does no harm.
*/
void removeStaleTemporaryFiles(const Path & path);

/*! The access bits that a file written at the path should get when it is put in place through a
	temporary file (which mkstemp and QTemporaryFile create with 0600): those of the file it
	replaces, and 0666 less the process's umask for a new file (0644 under umask 022), as a
	plain open() would give. The umask is read without changing it, so that a file created by
	another thread meanwhile never gets the wrong bits.
*/
unsigned int replacementFileMode(const std::string & path);

/*! The process's file mode creation mask (umask), read without changing it. */
unsigned int currentUmask();

} // namespace KOR

#endif // KOR_SafeFileH
