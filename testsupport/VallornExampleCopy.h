/*	copyExampleTree(): copies a shipped example folder (or the whole examples folder) for a
	test, without the results a run of an example left in the source tree.

	A run writes its results into a folder named like the project, beside the project file
	(data/examples/ExteriorWall/ExteriorWall/ for ExteriorWall.v6p). The README's set-up command
	runs ExteriorWall in place, so a test that copied the example folder as it stands would
	start from that run's results and log (and a fresh start would find an output folder to
	delete). The installed tree leaves the same folders out.
*/
#ifndef VallornExampleCopyH
#define VallornExampleCopyH

#include <filesystem>
#include <string>
#include <system_error>

namespace VallornTest {

/*! True for a folder that a run of a project beside it wrote: `<dir>/<name>/` next to
	`<dir>/<name>.v6p`.
*/
inline bool isResultsFolderOfAProject(const std::filesystem::path & folder) {
	const std::filesystem::path parent = folder.parent_path();
	std::error_code ec;
	return std::filesystem::is_regular_file(parent / (folder.filename().string() + ".v6p"), ec);
}

/*! Copies the folder `source` into `target` (made when missing) with everything below it,
	except results folders of projects (see isResultsFolderOfAProject()). Existing files in
	`target` are overwritten. Throws std::filesystem::filesystem_error when a copy fails.
*/
inline void copyExampleTree(const std::filesystem::path & source, const std::filesystem::path & target) {
	namespace fs = std::filesystem;
	fs::create_directories(target);
	for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
		const fs::path relative = fs::relative(it->path(), source);
		if (it->is_directory()) {
			if (isResultsFolderOfAProject(it->path())) {
				it.disable_recursion_pending();
				continue;
			}
			fs::create_directories(target / relative);
		}
		else {
			fs::copy_file(it->path(), target / relative, fs::copy_options::overwrite_existing);
		}
	}
}

} // namespace VallornTest

#endif // VallornExampleCopyH
