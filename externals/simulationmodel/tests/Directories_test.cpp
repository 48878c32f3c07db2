/*	Tests of the run directory layout and of the facade's directory set-up. */
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_SolverArgsParser.h>

#include <VALLORN_MODEL_Directories.h>
#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>

namespace fs = std::filesystem;

namespace {

/*! Parses a command line given as words. */
void parseWords(KOR::SolverArgsParser & args, std::vector<std::string> words) {
	// The pointers refer to the strings in words, which is a by-value parameter, so they stay
	// valid until parse() returns. Anything that shortens the life of words or changes its strings
	// before that call would leave argv dangling.
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args.parse(static_cast<int>(argv.size()), argv.data());
}

/*! True when the root holds the three run subdirectories. */
void expectLayout(const fs::path & root) {
	// These are non-fatal checks, so one missing folder does not hide the others, and the streamed
	// root tells which run directory failed.
	EXPECT_TRUE(fs::is_directory(root / "log")) << root;
	EXPECT_TRUE(fs::is_directory(root / "var")) << root;
	EXPECT_TRUE(fs::is_directory(root / "results")) << root;
}

/*! Changes the working directory for the lifetime of the object. */
class WorkingDirectory {
public:
	// The member initialiser runs before the constructor body, so m_saved holds the directory that
	// was current before the change.
	explicit WorkingDirectory(const fs::path & dir) : m_saved(fs::current_path()) { fs::current_path(dir); }
	~WorkingDirectory() { fs::current_path(m_saved); }
private:
	fs::path m_saved;
};

} // namespace


TEST(DirectoriesTest, RelativeRootLiesBelowBaseDirectory) {
	VallornTest::TempDir tmp;
	VALLORN_MODEL::Directories dirs;
	// Neither a nor b exists yet, so this also covers the creation of missing parent directories.
	dirs.create(KOR::Path(tmp.path("a/b")), "c");
	EXPECT_EQ(dirs.m_baseDir.str(), tmp.path("a/b"));
	EXPECT_EQ(dirs.m_rootDir.str(), tmp.path("a/b/c"));
	EXPECT_EQ(dirs.m_logDir.str(), tmp.path("a/b/c/log"));
	EXPECT_EQ(dirs.m_varDir.str(), tmp.path("a/b/c/var"));
	EXPECT_EQ(dirs.m_resultsDir.str(), tmp.path("a/b/c/results"));
	expectLayout(tmp.m_path / "a/b/c");
}


TEST(DirectoriesTest, AbsoluteRootIsUsedUnchanged) {
	VallornTest::TempDir tmp;
	VALLORN_MODEL::Directories dirs;
	dirs.create(KOR::Path(tmp.path("base")), tmp.path("elsewhere/run"));
	EXPECT_EQ(dirs.m_rootDir.str(), tmp.path("elsewhere/run"));
	expectLayout(tmp.m_path / "elsewhere/run");
	// An absolute root makes the base directory irrelevant on disk: it is not created as a side
	// effect.
	EXPECT_FALSE(fs::exists(tmp.m_path / "base"));
}


TEST(DirectoriesTest, BaseDirectoryDotGivesRelativeRoot) {
	VallornTest::TempDir tmp;
	// Declared after tmp and therefore destroyed first, so the process has left the temporary
	// directory before tmp goes out of scope.
	WorkingDirectory cwd(tmp.m_path);
	VALLORN_MODEL::Directories dirs;
	dirs.create(KOR::Path("./"), "proj");
	// The leading "./" must not show up in the result: "./" joined with "proj" gives "proj", which
	// resolves against the working directory set above.
	EXPECT_EQ(dirs.m_rootDir.str(), "proj");
	expectLayout(tmp.m_path / "proj");
}


TEST(DirectoriesTest, FailureNamesTheCauseAndLeavesPathsEmpty) {
	struct Case { const char * name; const char * root; std::string message; };
	VallornTest::TempDir tmp;
	// files where the root directory or its parent should be, and a folder that may not be written
	tmp.writeFile("blocked", "x");
	fs::create_directories(tmp.m_path / "readonly");
	// Read and execute still allow listing and entering the folder; only creating something inside
	// it fails, which is what the third case needs.
	fs::permissions(tmp.m_path / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
	const Case cases[] = {
		{ "file as the root", "blocked",
		  "Cannot create directory '" + tmp.path("blocked") + "': '" + tmp.path("blocked") + "' exists and is not a folder." },
		{ "file as a parent of the root", "blocked/run",
		  "Cannot create directory '" + tmp.path("blocked/run") + "': '" + tmp.path("blocked") + "' exists and is not a folder." },
		{ "folder without write permission", "readonly/run",
		  "Cannot create directory '" + tmp.path("readonly/run") + "'. Perhaps missing privileges?" },
	};
	const bool privileged = ::geteuid() == 0;	// root writes into any folder
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Compares the first 8 characters, the length of "readonly", so "readonly/run" is skipped
		// for root while "blocked" and "blocked/run" still run.
		if (privileged && std::string(c.root).compare(0, 8, "readonly") == 0)
			continue;
		// A fresh object for each case, so that the checks for empty paths cannot be influenced by
		// an earlier case.
		VALLORN_MODEL::Directories dirs;
		VallornTest::CapturingMessageHandler capture;	// keeps the file system error message off the console
		VallornTest::expectKORException([&]() { dirs.create(KOR::Path(tmp.m_path.string()), c.root); },
										c.message, "[Directories::create]");
		EXPECT_FALSE(dirs.m_rootDir.isValid());
		EXPECT_FALSE(dirs.m_logDir.isValid());
		EXPECT_FALSE(dirs.m_varDir.isValid());
		EXPECT_FALSE(dirs.m_resultsDir.isValid());
		// The base directory is the one path that is kept after a failure; the root and the three
		// paths derived from it stay invalid.
		EXPECT_EQ(dirs.m_baseDir.str(), tmp.m_path.string());
	}
	EXPECT_EQ(VallornTest::TempDir::readFile(tmp.m_path / "blocked"), "x") << "the file in the way stays as it is";
	// Gives the write permission back before tmp is destroyed, since entries of a folder cannot be
	// removed without it.
	fs::permissions(tmp.m_path / "readonly", fs::perms::owner_all);
}


TEST(ModelSetupDirectoriesTest, RootFromProjectFileOrOption) {
	VallornTest::TempDir tmp;
	const std::string projectFile = tmp.writeFile("c.v6p", "<VallornProject/>");
	struct Case {
		std::vector<std::string>	extraArgs;
		std::string					expectedRoot;
	};
	// Without an option the root is the project file name without its extension, next to the file:
	// c.v6p gives c. A relative option is resolved against the project directory, not the working
	// directory, and an absolute one is taken as it is.
	const Case cases[] = {
		{ {}, tmp.path("c") },
		{ { "--output-dir=runs/first" }, tmp.path("runs/first") },
		{ { "-o=second" }, tmp.path("second") },
		{ { "--output-dir=" + tmp.path("abs") }, tmp.path("abs") }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.expectedRoot);
		KOR::SolverArgsParser args;
		// The first word takes the place of argv[0], the program name, so the options and the
		// project file start at index 1.
		std::vector<std::string> words{ "VallornSolver" };
		words.insert(words.end(), c.extraArgs.begin(), c.extraArgs.end());
		words.push_back(projectFile);
		parseWords(args, words);
		VALLORN_MODEL::Model model;
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		EXPECT_EQ(model.directories().m_rootDir.str(), c.expectedRoot);
		EXPECT_EQ(model.impl()->projectDirectory.str(), tmp.m_path.string());
		EXPECT_EQ(model.impl()->projectFileName.str(), "c.v6p");
		expectLayout(fs::path(c.expectedRoot));
	}
}


TEST(ModelSetupDirectoriesTest, ProjectFileInWorkingDirectory) {
	VallornTest::TempDir tmp;
	tmp.writeFile("wall.v6p", "<VallornProject/>");
	WorkingDirectory cwd(tmp.m_path);
	KOR::SolverArgsParser args;
	parseWords(args, { "VallornSolver", "wall.v6p" });
	VALLORN_MODEL::Model model;
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	// A bare file name has no directory part, so the project directory becomes "." and the root
	// stays the relative path "wall".
	EXPECT_EQ(model.impl()->projectDirectory.str(), ".");
	EXPECT_EQ(model.directories().m_rootDir.str(), "wall");
	expectLayout(tmp.m_path / "wall");
}


TEST(ModelSetupDirectoriesTest, Errors) {
	VallornTest::TempDir tmp;
	const std::string projectFile = tmp.writeFile("c.v6p", "<VallornProject/>");
	{
		KOR::SolverArgsParser args;
		parseWords(args, { "VallornSolver", tmp.path("missing.v6p") });
		VALLORN_MODEL::Model model;
		KOR::Exception ex = VallornTest::expectKORException(
			[&]() { model.setupDirectories(args, args.m_executablePath, args.m_projectFile); },
			"Initialization of Vallorn Model for project '" + tmp.path("missing.v6p") + "' failed.",
			"[Model::setupDirectories]");
		// The stack holds the cause at index 0 and the general initialization message after it.
		// The fatal assertion stops the test before a shorter stack is indexed.
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(ex.messageStack()[0].m_what, "Project file '" + tmp.path("missing.v6p") +
				  "' does not exist (or access denied).");
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Model::setupDirectories]");
	}
	{
		KOR::SolverArgsParser args;
		parseWords(args, { "VallornSolver", projectFile });
		// Sets the value directly in the parser. Blanks, tabs and carriage returns alone must
		// count as an empty path.
		args.setOption("output-dir", " \t\r ");
		VALLORN_MODEL::Model model;
		KOR::Exception ex = VallornTest::expectKORException(
			[&]() { model.setupDirectories(args, args.m_executablePath, args.m_projectFile); },
			"Initialization of Vallorn Model for project '" + projectFile + "' failed.", "[Model::setupDirectories]");
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(ex.messageStack()[0].m_what, "Empty output path specified with -o option.");
		// The error must come before anything is created, and there is no silent fallback to the
		// default root c.
		EXPECT_FALSE(fs::exists(tmp.m_path / "c"));
	}
}


TEST(ModelTest, FacadeOwnsCurrentModel) {
	VALLORN_MODEL::Model first;
	EXPECT_EQ(VALLORN_MODEL::currentModel, first.impl());
	EXPECT_EQ(first.modelInterface(), static_cast<TIVANO::ModelInterface *>(first.impl()));
	// The first model is still alive here, so the global pointer follows the model constructed
	// last.
	VALLORN_MODEL::Model second;
	EXPECT_EQ(VALLORN_MODEL::currentModel, second.impl());
	EXPECT_EQ(second.impl()->direction(), 3);
	EXPECT_EQ(second.impl()->innerSurfaceIndex, -1);
	EXPECT_EQ(second.impl()->outerSurfaceIndex, -1);
}


TEST(ModelTest, VersionListing) {
	VallornTest::CapturingMessageHandler capture;
	VALLORN_MODEL::ModelImpl::printVersionStrings();
	const std::vector<std::string> texts = capture.texts();
	// Fatal, because the fixed indices up to 11 below would otherwise read past the end of a
	// shorter list.
	ASSERT_EQ(texts.size(), 12u);
	EXPECT_EQ(texts[1], "\n");
	// Labels are padded to a common column: this one has 45 characters and 4 blanks, the KOR label
	// 19 characters and 30 blanks.
	EXPECT_EQ(texts[2], "Vallorn model and file format library version    6.1.8\n");
	EXPECT_EQ(texts[4], "KOR library version                              5.0.0\n");
	EXPECT_EQ(texts[10], "Pollutant library version                        1.3.0\n");
	EXPECT_EQ(texts[11], "\n");
	for (std::size_t i = 1; i < texts.size(); ++i) {
		EXPECT_EQ(capture.entries[i].id, "[ModelImpl::printVersionStrings]");
		EXPECT_EQ(capture.entries[i].level, 1);
	}
}
