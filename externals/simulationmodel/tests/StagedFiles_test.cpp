/*	Files written aside until a continuation is accepted: nothing reaches the target folders
	before install(), install() replaces the files there, discard() leaves them as they were, and
	no staging folder stays behind.
*/
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <VallornTestSupport.h>

#include "VALLORN_MODEL_StagedFiles.h"

using VALLORN_MODEL::StagedFiles;
using VallornTest::TempDir;
namespace fs = std::filesystem;

// Each case starts with "old" in var/series.ccd and no log/summary.txt, then writes both files
// through folderFor(). Replacing an existing file and adding a new one are thus both checked after
// the same ending.
TEST(StagedFiles, FilesReachTheirFoldersOnlyWhenInstalled) {
	struct Case { const char * name; bool active; bool install; const char * expected; };
	const Case cases[] = {
		{ "staging off: written in place", false, false, "new" },
		{ "installed", true, true, "new" },
		{ "discarded", true, false, "old" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		fs::create_directory(dir.m_path / "var");
		fs::create_directory(dir.m_path / "log");
		dir.writeFile("var/series.ccd", "old");
		const KOR::Path var(dir.path("var")), log(dir.path("log"));
		// Stays empty when staging is off, which skips the check for a removed staging folder at
		// the end.
		std::string root;
		{
			// The inner scope destroys staged before the final checks, so they see what is left
			// after its lifetime.
			StagedFiles staged;
			staged.setActive(c.active);
			const KOR::Path folder = staged.folderFor(var);
			EXPECT_EQ(folder == var, !c.active);
			EXPECT_EQ(staged.folderFor(var).str(), folder.str()) << "one staging folder per folder";
			// The temporary stream closes at the end of the statement, so the text is on disk
			// before the file is read or moved.
			std::ofstream((folder / "series.ccd").str(), std::ios::binary) << "new";
			std::ofstream((staged.folderFor(log) / "summary.txt").str(), std::ios::binary) << "summary";
			if (c.active) {
				EXPECT_EQ(TempDir::readFile(dir.m_path / "var" / "series.ccd"), "old") << "nothing before install()";
				EXPECT_FALSE(fs::exists(dir.m_path / "log" / "summary.txt"));
				root = fs::path(folder.str()).parent_path().string();
				EXPECT_TRUE(fs::is_directory(root));
			}
			// With staging off neither call is made: the file is already in its target folder.
			if (c.install)
				staged.install();
			else if (c.active)
				staged.discard();
			EXPECT_FALSE(staged.isActive());
		}
		EXPECT_EQ(TempDir::readFile(dir.m_path / "var" / "series.ccd"), c.expected);
		// log/summary.txt did not exist before, so after discard() it must still be missing.
		EXPECT_EQ(fs::exists(dir.m_path / "log" / "summary.txt"), std::string(c.expected) == "new");
		if (!root.empty()) {
			EXPECT_FALSE(fs::exists(root)) << "the staging folder is removed";
		}
	}
}


TEST(StagedFiles, FileThatCannotBeMovedIsNamed) {
	TempDir dir;
	StagedFiles staged;
	staged.setActive(true);
	// the target folder is gone when the continuation is accepted
	const KOR::Path gone(dir.path("gone"));
	// Staging for a missing target folder has to work; the error is expected only from install().
	std::ofstream((staged.folderFor(gone) / "series.ccd").str(), std::ios::binary) << "new";
	try {
		staged.install();
		// ADD_FAILURE() does not throw, so the handler below cannot swallow it.
		ADD_FAILURE() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Cannot move the file 'series.ccd' into '" + gone.str() + "'"),
				  std::string::npos) << ex.what();
	}
}
