/*
 * Sets the modes of a unit's tree from the top down, stopping with an exception at the first entry
 * whose mode cannot be set.
 */
#include "VALLORN_FMI_UnitModes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace fs = std::filesystem;

namespace VALLORN_FMI {

namespace {

const char * const FUNC_ID			= "[VALLORN_FMI::setUnitModes]";
const char * const MSG_MODE_FAILED	= "Cannot set the mode of '%1': %2";

} // namespace


void setUnitModes(const std::string & unitDirectory) {
	const fs::perms executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
								 fs::perms::others_read | fs::perms::others_exec;
	const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
							   fs::perms::others_read;
	const fs::path unitDir(unitDirectory);
	const fs::path binaries = unitDir / "binaries";
	std::error_code ec;
	auto set = [&](const fs::path & p, fs::perms mode) {
		fs::permissions(p, mode, fs::perm_options::replace, ec);
		if (ec)
			throw KOR::Exception(KOR::FormatText(MSG_MODE_FAILED).arg(p.string()).arg(ec.message()), FUNC_ID);
	};
	set(unitDir, executable);
	// Each folder gets its mode before the iterator descends into it on the next increment, so a
	// folder its owner could not list before can still be entered.
	for (fs::recursive_directory_iterator it(unitDir), end; it != end; ++it) {
		const fs::path & p = it->path();
		// Setting permissions follows links, so without this test the mode of the link's target
		// would change, possibly outside the unit.
		if (it->is_symlink())
			continue;
		// Paths are compared by component: "binaries/linux64/x.so" matches, "binaries2/x" does
		// not.
		const bool underBinaries = std::mismatch(binaries.begin(), binaries.end(), p.begin(), p.end()).first == binaries.end();
		set(p, it->is_directory() || underBinaries ? executable : readable);
	}
}

} // namespace VALLORN_FMI
