/*	Tests of KOR::Path: normalisation, joining, parts, placeholders and file-system operations. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"

#include <VallornTestSupport.h>

namespace fs = std::filesystem;
using KOR::Path;
using VallornTest::expectKORException;

namespace {

/*! A fresh temporary directory, removed with its content (its path has no symbolic links,
	as the current directory is reported without them); the current directory is restored
	at the end.
*/
class TempDirTest : public ::testing::Test {
protected:
	void SetUp() override { m_savedCwd = fs::current_path(); }
	void TearDown() override {
		std::error_code ec;
		fs::current_path(m_savedCwd, ec);
	}
	/*! Path of an entry inside the temporary directory. */
	Path in(const std::string & rel) const { return Path(m_dir.path(rel)); }
	/*! Writes a small file. */
	void writeFile(const Path & p, const std::string & content) const {
		std::ofstream out(p.str(), std::ios_base::binary);
		out << content;
	}

	VallornTest::TempDir	m_dir{"kor_path_test"};
	fs::path				m_savedCwd;
};

} // namespace


// *** Normalisation ***

TEST(PathNormalisation, Table) {
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ " C:\\Data\\Project\\ ",	"C:/Data/Project" },
		{ "c:/x",					"C:/x" },
		{ "\t/tmp/x/\r",			"/tmp/x" },
		{ "./a/b",					"a/b" },
		{ "./",						"." },
		{ "/",						"/" },
		{ "C:\\",					"C:" },
		{ "a//",					"a/" },			// only one trailing separator goes
		{ "/a/b/../c",				"/a/c" },
		{ "/a//b/../c",				"/a/c" },
		{ "/a/b/..",				"/a/b/.." },	// a trailing ".." alone is kept
		{ "a/../b",					"a/../b" },		// relative paths keep their ".."
		{ "/x/${A}/../y",			"/x/${A}/../y" },// placeholder: untouched
		{ "/x/$(A)/../y",			"/x/$(A)/../y" },
		{ "/a/../b/..",				"/" },
		{ "/a/./../b",				"/b" },			// "." must not absorb the ".."
		{ "",						"" },
		{ "   ",					"" },
		// a ".." at the root or behind the drive is dropped, the root or drive stays
		{ "/../a",					"/a" },
		{ "/../../a/b",				"/a/b" },
		{ "C:/a/../../b",			"C:/b" },
		{ "c:\\..\\..\\x",			"C:/x" },
		{ "C:/a/../..",				"C:" },
		{ "/a/../../..",			"/" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("input '") + c.in + "'");
		EXPECT_EQ(Path(c.in).str(), c.out);
		Path assigned;
		assigned = std::string(c.in);
		EXPECT_EQ(assigned.str(), c.out);
	}
	EXPECT_EQ(Path(static_cast<const char *>(nullptr)).str(), "");
}

TEST(PathNormalisation, NormalisedTextIsStable) {
	const char * texts[] = { "C:/Data/x.m6", "/a/c", "a/../b", "/x/${A}/../y", "C:/b", "/", "." };
	for (const char * t : texts) {
		SCOPED_TRACE(t);
		Path p(t);
		EXPECT_EQ(Path(p.str()).str(), p.str());
	}
}

TEST(PathNormalisation, AbsoluteAndWideForms) {
	EXPECT_TRUE(Path("/a").isAbsolute());
	EXPECT_TRUE(Path("C:/a").isAbsolute());
	EXPECT_FALSE(Path("a/b").isAbsolute());
	EXPECT_FALSE(Path().isValid());
	EXPECT_TRUE(Path(".").isValid());
	EXPECT_EQ(Path("C:/Wärme/x").wstr(), L"C:/W\u00e4rme/x");
	EXPECT_EQ(Path("C:/Wärme/x").windowsWideString(), L"C:\\W\u00e4rme\\x");
}


// *** Joining ***

TEST(PathJoin, AddPath) {
	struct Case { const char * base; const char * part; const char * out; };
	const Case cases[] = {
		{ "",		"a",		"/a" },		// joining onto the empty path gives a root path
		{ ".",		"b",		"b" },
		{ "x/y",	".",		"x/y" },
		{ "x/y",	"/",		"x/y" },
		{ "x/y",	"",			"x/y" },
		{ "dir",	"/log",		"dir/log" },
		{ "dir",	"a/b.txt",	"dir/a/b.txt" },
		{ "C:",		"data",		"C:/data" },
		{ "/",		"a",		"/a" },		// no doubled separator behind the root
		{ "/",		"/a",		"/a" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.base) + " + " + c.part);
		Path p(c.base);
		p.addPath(Path(c.part));
		EXPECT_EQ(p.str(), c.out);
	}
}

TEST(PathJoin, Operators) {
	Path dir("C:/project");
	EXPECT_EQ((dir / "materials\\brick.m6 ").str(), "C:/project/materials/brick.m6");
	EXPECT_EQ((dir / std::string("./x")).str(), "C:/project/x");
	EXPECT_EQ((dir / Path("results")).str(), "C:/project/results");
	EXPECT_EQ((dir / "/").str(), "C:/project");
	EXPECT_EQ((dir / "./").str(), "C:/project");
	Path p("a");
	p /= "b";
	p /= Path("c");
	EXPECT_EQ(p.str(), "a/b/c");
	EXPECT_EQ(KOR::joinPath("${Project Directory}", Path("m/x.m6")).str(), "${Project Directory}/m/x.m6");
	EXPECT_EQ(dir.str(), "C:/project"); // operator/ leaves the left path alone
}

TEST(PathJoin, PlusAndExtension) {
	EXPECT_EQ((Path("var/restart.bin") + " .bak\t").str(), "var/restart.bin.bak");
	EXPECT_EQ((Path("a") + "/../b").str(), "a/../b");
	EXPECT_EQ((Path("/a/b") + "/../c").str(), "/a/c"); // the whole text is normalised

	struct Case { const char * ext; const char * out; };
	const Case cases[] = {
		{ "txt",	"log/summary.txt" },
		{ ".txt",	"log/summary.txt" },
		{ " csv ",	"log/summary.csv" },
		{ "",		"log/summary" },
		{ ".",		"log/summary" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("extension '") + c.ext + "'");
		Path p("log/summary");
		p.addExtension(c.ext);
		EXPECT_EQ(p.str(), c.out);
	}
}


// *** Parts of a path ***

TEST(PathParts, Filename) {
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "a/b.txt",	"b.txt" },
		{ "C:",			"" },
		{ "/",			"" },
		{ ".",			"" },
		{ "x",			"x" },
		{ "ab",			"ab" },
		{ "/a",			"a" },
		{ "C:/a/b",		"b" },
		{ "file.m6",	"file.m6" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.in);
		EXPECT_EQ(Path(c.in).filename().str(), c.out);
	}
	expectKORException([] { Path().filename(); }, "Invalid path: ''", "[Path::filename]");
}

TEST(PathParts, ParentPath) {
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "a",				"." },
		{ "/a",				"" },
		{ "C:/a",			"C:" },
		{ "C:/a/b.txt",		"C:/a" },
		{ "dir/sub/x",		"dir/sub" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.in);
		EXPECT_EQ(Path(c.in).parentPath().str(), c.out);
	}
	expectKORException([] { Path().parentPath(); }, "Invalid path: ''", "[Path::parentPath]");
	expectKORException([] { Path("C:").parentPath(); }, "No parent possible.", "[Path::parentPath]");
}

TEST(PathParts, ExtensionAndDrive) {
	EXPECT_EQ(Path("a.tar.gz").extension(), "gz");
	EXPECT_EQ(Path(".profile").extension(), "profile");
	EXPECT_EQ(Path("dir.d/file").extension(), "");
	EXPECT_EQ(Path().extension(), "");
	EXPECT_EQ(Path("a.tar.gz").withoutExtension().str(), "a.tar");
	EXPECT_EQ(Path("dir.d/file").withoutExtension().str(), "dir.d/file");
	EXPECT_EQ(Path("C:/p/x.v6p").withoutExtension().str(), "C:/p/x");
	EXPECT_EQ(Path("c:/x").drive(), "C:");
	EXPECT_EQ(Path("/x").drive(), "");
	EXPECT_EQ(Path("x").drive(), "");
}

TEST(PathParts, IdFromFilename) {
	struct Case { const char * in; unsigned int id; };
	const Case cases[] = {
		{ "mat_17.m6",			17 },
		{ "mat.m6",				0 },
		{ "dir_5/file.m6",		5 },	// the last '_' of the whole text counts
		{ "brick_10042",		10042 },
		{ "brick_12abc.m6",		12 },	// trailing characters are ignored
		{ "brick_x.m6",			0 },
		{ "brick_-3.m6",		0 },	// no negative ids
		{ "brick_.m6",			0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.in);
		EXPECT_EQ(Path(c.in).idFromFilename(), c.id);
	}
}

TEST(PathParts, SplitColumnIndex) {
	Path file;
	unsigned int column = 99;
	EXPECT_TRUE(Path("climate.csv?4").splitColumnIndex(file, column));
	EXPECT_EQ(file.str(), "climate.csv");
	EXPECT_EQ(column, 4u);

	EXPECT_TRUE(Path("C:/d/x.data.tsv?12").splitColumnIndex(file, column));
	EXPECT_EQ(file.str(), "C:/d/x.data.tsv");
	EXPECT_EQ(column, 12u);

	const char * refused[] = { "climate.csv?x", "climate.csv", "climate.csv?", "climate?3/x.csv" };
	for (const char * r : refused) {
		SCOPED_TRACE(r);
		column = 7;
		EXPECT_FALSE(Path(r).splitColumnIndex(file, column));
		EXPECT_EQ(file.str(), Path(r).str());
		EXPECT_EQ(column, 7u); // the caller's value stays
	}
}

TEST(PathParts, PlaceholderStyle) {
	EXPECT_TRUE(Path("${A}/x").hasPlaceholder());
	EXPECT_TRUE(Path("$(A)/x").hasPlaceholder());
	EXPECT_FALSE(Path("a/(b)/x").hasPlaceholder());
	EXPECT_EQ(Path("${A}/x").placeholderBrackets(), std::make_pair('{', '}'));
	EXPECT_EQ(Path("$(A)/${B}").placeholderBrackets(), std::make_pair('(', ')')); // "$(" wins
	EXPECT_EQ(Path("a/b").placeholderBrackets(), std::make_pair('\0', '\0'));
	EXPECT_EQ(Path("${Project Directory}/m").placeholderName(), "Project Directory");
	EXPECT_EQ(Path("$(Data)/m").placeholderName(), "Data");
	EXPECT_EQ(Path("a/b").placeholderName(), "");
}


// *** Placeholder resolution ***

TEST(PathPlaceholders, Replacement) {
	const std::map<std::string, Path> map = { { "Data", Path("C:/db") }, { "Rel", Path("db/sub") } };
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "${Data}/m/x.m6",		"C:/db/m/x.m6" },
		{ "${Data}",			"C:/db" },
		{ "x/${Rel}/y",			"x/db/sub/y" },
		{ "${Rel}/y",			"db/sub/y" },
		{ "/${Rel}/y",			"/db/sub/y" },		// the leading slash is kept
		{ "a/b",				"a/b" },			// no placeholder: unchanged
		{ "$(Data)/m",			"C:/db/m" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.in);
		EXPECT_EQ(Path(c.in).withReplacedPlaceholders(map).str(), c.out);
	}
}

TEST(PathPlaceholders, Nested) {
	const std::map<std::string, Path> map = { { "A", Path("${B}/y") }, { "B", Path("C:/z") } };
	EXPECT_EQ(Path("${A}/x").withReplacedPlaceholders(map).str(), "C:/z/y/x");
	const std::map<std::string, Path> deep = {
		{ "A", Path("${B}/a") }, { "B", Path("${C}/b") }, { "C", Path("${D}/c") }, { "D", Path("/root") } };
	EXPECT_EQ(Path("${A}/x").withReplacedPlaceholders(deep).str(), "/root/c/b/a/x");
}

TEST(PathPlaceholders, Errors) {
	const char * const ID = "[Path::withReplacedPlaceholders]";
	const std::map<std::string, Path> map = { { "Data", Path("C:/db") } };
	expectKORException([&] { Path("sub/${Data}").withReplacedPlaceholders(map); },
					   "Cannot add absolute path 'C:/db' (from replacing placeholder '${Data}') to path part 'sub'.", ID);
	expectKORException([&] { Path("${Other}/x").withReplacedPlaceholders(map); },
					   "Unknown or undefined path placeholder '${Other}'. Known placeholders are:\n${Data} = C:/db", ID);
	// a placeholder must be a whole component
	expectKORException([&] { Path("x${Data}").withReplacedPlaceholders(map); },
					   "Unknown or undefined path placeholder '${Data}'. Known placeholders are:\n${Data} = C:/db", ID);
	const std::map<std::string, Path> two = { { "A", Path("/a") }, { "B", Path("/b") } };
	expectKORException([&] { Path("$(C)/x").withReplacedPlaceholders(two); },
					   "Unknown or undefined path placeholder '$(C)'. Known placeholders are:\n$(A) = /a\n$(B) = /b", ID);
	const std::map<std::string, Path> empty = { { "Data", Path("") } };
	expectKORException([&] { Path("${Data}/x").withReplacedPlaceholders(empty); },
					   "Path for placeholder 'Data' is empty.", ID);
}

TEST(PathPlaceholders, CyclesAreRefused) {
	const char * const ID = "[Path::withReplacedPlaceholders]";
	struct Case {
		std::map<std::string, Path>	map;
		const char *				path;
		const char *				message;
	};
	const Case cases[] = {
		{ { { "A", Path("${A}/x") } }, "${A}/f",
		  "Path placeholder '${A}' refers to itself (${A} -> ${A})." },
		{ { { "A", Path("${A}") } }, "${A}",
		  "Path placeholder '${A}' refers to itself (${A} -> ${A})." },
		{ { { "A", Path("${B}/a") }, { "B", Path("${A}/b") } }, "x/${A}",
		  "Path placeholder '${A}' refers to itself (${A} -> ${B} -> ${A})." },
		{ { { "A", Path("${B}") }, { "B", Path("${C}") }, { "C", Path("${B}/c") } }, "${A}/f",
		  "Path placeholder '${B}' refers to itself (${B} -> ${C} -> ${B})." },
		{ { { "A", Path("C:/x/${A}") } }, "${A}",
		  "Path placeholder '${A}' refers to itself (${A} -> ${A})." },
		{ { { "P", Path("$(P)/q") } }, "$(P)",
		  "Path placeholder '$(P)' refers to itself ($(P) -> $(P))." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.path);
		expectKORException([&] { Path(c.path).withReplacedPlaceholders(c.map); }, c.message, ID);
	}
	// a cyclic entry that the path does not use does no harm
	const std::map<std::string, Path> unused = { { "A", Path("${A}/x") }, { "B", Path("/b") } };
	EXPECT_EQ(Path("${B}/f").withReplacedPlaceholders(unused).str(), "/b/f");
	// the same placeholder twice in one chain without a cycle is fine
	const std::map<std::string, Path> diamond = { { "A", Path("${R}/a/${B}") }, { "B", Path("b/${S}") },
												  { "R", Path("/r") }, { "S", Path("s") } };
	EXPECT_EQ(Path("${A}").withReplacedPlaceholders(diamond).str(), "/r/a/b/s");
}

TEST(PathPlaceholders, FormatTextArgument) {
	EXPECT_EQ(KOR::FormatText("File '%1' missing.").arg(Path("C:\\x\\y.m6")).str(), "File 'C:/x/y.m6' missing.");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(Path("ab"), 4, true).str(), "[ab  ]");
}


// *** Editor-side operations on texts ***

TEST(PathEditorOperations, SubBranch) {
	EXPECT_EQ(Path("C:/a/b/c").subBranch(1, 2).str(), "a/b");
	EXPECT_EQ(Path("/a/b").subBranch(1, 2).str(), "a/b");
	EXPECT_EQ(Path("/a/b").subBranch(0, 2).str(), "/a");
	EXPECT_EQ(Path("C:/a/b/c").subBranch(2, 0).str(), "b/c");
	EXPECT_EQ(Path("x/y").subBranch(0, 0).str(), "x/y");
	const char * const ID = "[Path::subBranch]";
	expectKORException([] { Path().subBranch(1, 1); }, "Invalid path: ''", ID);
	expectKORException([] { Path("a/b").subBranch(0, 3); }, "Insufficient branches for given count.", ID);
	expectKORException([] { Path("a/b").subBranch(2, 0); }, "Illegal index for branch start.", ID);
	expectKORException([] { Path("a/b").subBranch(1, 2); }, "Start index or count too large.", ID);
}

TEST(PathEditorOperations, PlaceholderPrefix) {
	std::string name;
	Path rest;
	EXPECT_TRUE(Path("${Project Directory}/materials/brick.m6").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "Project Directory");
	EXPECT_EQ(rest.str(), "materials/brick.m6");
	EXPECT_TRUE(Path("${Project Directory}").extractPlaceholder(name, rest));
	EXPECT_EQ(rest.str(), "");
	EXPECT_FALSE(Path("a{b/c").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "");
	EXPECT_EQ(rest.str(), "a{b/c");
	EXPECT_FALSE(Path("$(Data)/x").extractPlaceholder(name, rest)); // braces only

	Path p("C:/db/climate/x.ccd");
	EXPECT_TRUE(p.insertPlaceholder("Climate Database", Path("C:/db")));
	EXPECT_EQ(p.str(), "${Climate Database}/climate/x.ccd");
	Path q("C:/db2/x.ccd");
	EXPECT_FALSE(q.insertPlaceholder("Climate Database", Path("C:/db")));
	EXPECT_EQ(q.str(), "C:/db2/x.ccd");
	Path r("C:/other/x");
	EXPECT_FALSE(r.insertPlaceholder("Climate Database", Path("C:/db")));
	// round trip with the resolution
	EXPECT_EQ(p.withReplacedPlaceholders({ { "Climate Database", Path("C:/db") } }).str(), "C:/db/climate/x.ccd");
}

TEST(PathEditorOperations, RelativePath) {
	struct Case { const char * path; const char * base; const char * out; };
	const Case cases[] = {
		{ "C:/p/materials/brick.m6",	"C:/p",		"materials/brick.m6" },
		{ "C:/data/x.m6",				"C:/p/q",	"../../data/x.m6" },
		{ "C:/Data/x",					"C:/data",	"../Data/x" },		// exact comparison
		{ "/p/q",						"/p/q",		"/p/q" },			// equal: unchanged, not "."
		{ "/p/q",						"/p/q/r",	".." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.path) + " relative to " + c.base);
		EXPECT_EQ(Path(c.path).relativePath(Path(c.base)).str(), c.out);
	}
	// no relative path: an error the caller sees, never the path passed off as relative
	struct Bad { const char * path; const char * base; const char * reason; };
	const Bad bad[] = {
		{ "D:/x",	"C:/p",	"Different drives." },
		{ "",		"C:/p",	"Empty/invalid path." },
		{ "C:/p/x",	"",		"Other path argument is an empty/invalid path." },
	};
	for (const Bad & b : bad) {
		SCOPED_TRACE(std::string(b.path) + " relative to " + b.base);
		VallornTest::CapturingMessageHandler handler;
		VallornTest::expectKORException([&]() { Path(b.path).relativePath(Path(b.base)); },
			std::string("Cannot create relative paths: ") + b.reason, "[Path::relativePath]");
		EXPECT_TRUE(handler.entries.empty()); // the caller decides what to tell
	}

	std::string err;
	EXPECT_FALSE(Path().canCreateRelativePath(Path("/a"), err));
	EXPECT_EQ(err, "Empty/invalid path.");
	EXPECT_FALSE(Path("/a").canCreateRelativePath(Path(), err));
	EXPECT_EQ(err, "Other path argument is an empty/invalid path.");
	EXPECT_TRUE(Path("/a/b").canCreateRelativePath(Path("/c"), err));
}

TEST(PathEditorOperations, IsPrefixOf) {
	EXPECT_TRUE(Path("C:/a").isPrefixOf(Path("C:/a/b")));
	EXPECT_TRUE(Path("C:/a/b").isPrefixOf(Path("C:/a")));
	EXPECT_TRUE(Path("/a").isPrefixOf(Path("/a")));
	EXPECT_FALSE(Path("/a").isPrefixOf(Path("a")));		// the root is a component
	EXPECT_FALSE(Path("C:/ab").isPrefixOf(Path("C:/a/b")));
	EXPECT_FALSE(Path().isPrefixOf(Path("/a")));
}

TEST(PathEditorOperations, CollapseParentRefs) {
	Path p("x");
	p = "/a/b/../c";
	p.collapseParentRefs();
	EXPECT_EQ(p.str(), "/a/c");
	Path trailing("/a/b/..");
	trailing.removeRelativeParts();
	EXPECT_EQ(trailing.str(), "/a/b/..");
}


// *** File system ***

using PathFileSystem = TempDirTest;

TEST_F(PathFileSystem, EntryQueriesAndSize) {
	Path file = in("data.txt");
	writeFile(file, "12345");
	Path dir = in("sub");
	ASSERT_TRUE(dir.makePath());

	EXPECT_EQ(file.entryType(), Path::ET_FILE);
	EXPECT_EQ(dir.entryType(), Path::ET_DIRECTORY);
	EXPECT_EQ(in("missing").entryType(), Path::ET_NO_ENTRY);
	EXPECT_TRUE(file.isFile());
	EXPECT_FALSE(file.isDirectory());
	EXPECT_TRUE(dir.isDirectory());
	EXPECT_FALSE(dir.isFile());
	EXPECT_TRUE(file.exists());
	EXPECT_FALSE(in("missing").exists());
	EXPECT_FALSE(Path("C:").isDrive()); // no drives on this platform
	EXPECT_EQ(file.fileSize(), 5);
	EXPECT_EQ(dir.fileSize(), -1);
	EXPECT_EQ(in("missing").fileSize(), -1);
}

TEST_F(PathFileSystem, MakePath) {
	Path deep = in("new/deep/dir");
	EXPECT_TRUE(deep.makePath());
	EXPECT_TRUE(in("new").isDirectory());
	EXPECT_TRUE(in("new/deep").isDirectory());
	EXPECT_TRUE(deep.isDirectory());
	EXPECT_TRUE(deep.makePath()); // exists already

	Path file = in("file.txt");
	writeFile(file, "x");
	EXPECT_FALSE(file.makePath());
	EXPECT_FALSE((file / "below").makePath()); // parent is a file: false without message
	EXPECT_FALSE(Path().makePath());

	// relative paths resolve against the current directory
	fs::current_path(m_dir.m_path);
	EXPECT_TRUE(Path("rel/a").makePath());
	EXPECT_TRUE(in("rel/a").isDirectory());
}

TEST_F(PathFileSystem, MakePathReportsSystemError) {
	VallornTest::CapturingMessageHandler handler;
	Path tooLong = in(std::string(300, 'x'));
	EXPECT_FALSE(tooLong.makePath());
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(handler.entries[0].id, "[KOR_Path::makePath]");
	EXPECT_EQ(handler.entries[0].text, "File name too long\nError in mkdir().");
}

TEST_F(PathFileSystem, CurrentAndAbsolute) {
	Path work = in("work/dir");
	ASSERT_TRUE(work.makePath());
	fs::current_path(work.str());
	EXPECT_EQ(Path::current().str(), Path(fs::current_path().string()).str());
	EXPECT_EQ(Path("../x").absolutePath().str(), in("work/x").str());
	EXPECT_EQ(Path("./y/z").absolutePath().str(), in("work/dir/y/z").str());
	EXPECT_EQ(Path(".").absolutePath().str(), work.str());
	EXPECT_EQ(Path("/a/b/../c").absolutePath().str(), "/a/c");
	EXPECT_EQ(Path("${A}/x").absolutePath().str(), "${A}/x");
	EXPECT_EQ(Path().absolutePath().str(), "");
	// climbing above the root stays at the root
	std::string up;
	for (int i = 0; i < 40; ++i)
		up += "../";
	EXPECT_EQ(Path(up + "etc").absolutePath().str(), "/etc");

	EXPECT_TRUE(Path::setCurrent(in("work")));
	EXPECT_EQ(fs::current_path(), fs::path(in("work").str()));
	VallornTest::CapturingMessageHandler handler;
	EXPECT_FALSE(Path::setCurrent(in("missing")));
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Path not found");
	EXPECT_EQ(handler.entries[0].id, "[setCurrent()]");
}

TEST_F(PathFileSystem, CurrentDirectoryGone) {
	Path gone = in("gone");
	ASSERT_TRUE(gone.makePath());
	fs::current_path(gone.str());
	fs::remove(gone.str());
	VallornTest::CapturingMessageHandler handler;
	EXPECT_EQ(Path::current().str(), "");
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Couldn't deduce user directory. ");
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(handler.entries[0].id, "[current()]");
	// without a current directory a relative path has no absolute form
	EXPECT_EQ(Path("x").absolutePath().str(), "");
}

TEST_F(PathFileSystem, Move) {
	Path a = in("a");
	ASSERT_TRUE((a / "b").makePath());
	writeFile(a / "f.txt", "f");

	// into itself, below itself, onto its own parent: refused without effect
	EXPECT_FALSE(a.move(a / "b"));
	EXPECT_FALSE((a / "b").move(a));
	EXPECT_FALSE(a.move(a));
	EXPECT_TRUE((a / "f.txt").isFile());

	// file to a new name in a new directory
	EXPECT_TRUE((a / "f.txt").move(in("x/g.txt")));
	EXPECT_FALSE((a / "f.txt").exists());
	EXPECT_TRUE(in("x/g.txt").isFile());

	// into an existing directory: keeps its name
	EXPECT_TRUE(in("x/g.txt").move(a / "b"));
	EXPECT_TRUE(in("a/b/g.txt").isFile());

	// a directory to a new place
	EXPECT_TRUE(a.move(in("moved")));
	EXPECT_FALSE(a.exists());
	EXPECT_TRUE(in("moved/b/g.txt").isFile());

	VallornTest::CapturingMessageHandler handler;
	EXPECT_FALSE(in("missing").move(in("elsewhere")));
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].id, "[Path::move]");
	EXPECT_EQ(handler.entries[0].text, "Error while move directory 'No such file or directory' !");
}

TEST_F(PathFileSystem, CopyAndRemove) {
	Path src = in("src");
	ASSERT_TRUE((src / "sub").makePath());
	writeFile(src / "a.txt", "alpha");
	writeFile(src / "sub/b.txt", "beta");

	// file onto a new file, onto an existing file (overwritten), into a directory
	EXPECT_TRUE((src / "a.txt").copy(in("c.txt")));
	writeFile(in("d.txt"), "old content");
	EXPECT_TRUE((src / "a.txt").copy(in("d.txt")));
	EXPECT_EQ(in("d.txt").fileSize(), 5);
	ASSERT_TRUE(in("into").makePath());
	EXPECT_TRUE((src / "a.txt").copy(in("into")));
	EXPECT_TRUE(in("into/a.txt").isFile());

	// directory content into a new directory
	EXPECT_TRUE(src.copy(in("copy")));
	EXPECT_TRUE(in("copy/a.txt").isFile());
	EXPECT_TRUE(in("copy/sub/b.txt").isFile());
	// into itself: refused without message
	VallornTest::CapturingMessageHandler handler;
	EXPECT_FALSE(src.copy(src / "sub/deeper"));
	EXPECT_FALSE(in("missing").copy(in("x")));
	EXPECT_FALSE(src.copy(in("c.txt"))); // a directory onto a file
	EXPECT_TRUE(handler.entries.empty());

	EXPECT_TRUE(in("copy").remove());
	EXPECT_FALSE(in("copy").exists());
	EXPECT_FALSE(in("copy").remove(true));
	EXPECT_TRUE(handler.entries.empty());
	EXPECT_FALSE(in("copy").remove());
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Cannot remove '" + in("copy").str() + "'.\n'File doesn't exist' !");
	EXPECT_EQ(handler.entries[0].id, "[Path::remove]");
}

TEST_F(PathFileSystem, CopyKeepsLinksIndependent) {
	// src/ holds a file, a link to a file outside, a link to a directory outside and a
	// dangling link
	ASSERT_TRUE(in("outside/dir").makePath());
	writeFile(in("outside/file.txt"), "outside file");
	writeFile(in("outside/dir/inner.txt"), "inner");
	ASSERT_TRUE(in("src").makePath());
	writeFile(in("src/own.txt"), "own");
	fs::create_symlink(in("outside/file.txt").str(), in("src/filelink.txt").str());
	fs::create_symlink("../outside/dir", in("src/dirlink").str());
	fs::create_symlink("nowhere", in("src/dangling").str());

	ASSERT_TRUE(in("src").copy(in("copy")));
	// a file link becomes a file of its own
	EXPECT_FALSE(fs::is_symlink(in("copy/filelink.txt").str()));
	EXPECT_EQ(VallornTest::TempDir::readFile(in("copy/filelink.txt").str()), "outside file");
	// directory links and dangling links stay links with their target text, not entered
	ASSERT_TRUE(fs::is_symlink(in("copy/dirlink").str()));
	EXPECT_EQ(fs::read_symlink(in("copy/dirlink").str()).string(), "../outside/dir");
	ASSERT_TRUE(fs::is_symlink(in("copy/dangling").str()));
	EXPECT_EQ(fs::read_symlink(in("copy/dangling").str()).string(), "nowhere");

	// removing the copy removes the links, not what they point to
	EXPECT_TRUE(in("copy").remove());
	EXPECT_FALSE(fs::exists(fs::symlink_status(in("copy").str())));
	EXPECT_EQ(VallornTest::TempDir::readFile(in("outside/dir/inner.txt").str()), "inner");
	EXPECT_EQ(VallornTest::TempDir::readFile(in("outside/file.txt").str()), "outside file");

	// a link itself is removed, also a dangling one; the target stays
	EXPECT_TRUE(in("src/dirlink").remove());
	EXPECT_FALSE(fs::exists(fs::symlink_status(in("src/dirlink").str())));
	EXPECT_TRUE(in("outside/dir/inner.txt").isFile());
	EXPECT_TRUE(in("src/dangling").remove());
	EXPECT_FALSE(fs::exists(fs::symlink_status(in("src/dangling").str())));
}

TEST_F(PathFileSystem, CopyOntoItselfKeepsTheFile) {
	writeFile(in("db.sdb"), "salt data");
	fs::create_symlink("db.sdb", in("alias.sdb").str());
	// the same file under its own name, through a link, and into its own directory
	EXPECT_TRUE(in("db.sdb").copy(in("alias.sdb")));
	EXPECT_TRUE(in("alias.sdb").copy(in("db.sdb")));
	EXPECT_EQ(VallornTest::TempDir::readFile(in("db.sdb").str()), "salt data");
	EXPECT_TRUE(fs::is_symlink(in("alias.sdb").str()));
}

TEST_F(PathFileSystem, CopyOverExistingFileIsAtomic) {
	writeFile(in("new.txt"), "new content");
	writeFile(in("old.txt"), "old");
	fs::permissions(in("new.txt").str(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
	fs::permissions(in("old.txt").str(), fs::perms::owner_read | fs::perms::owner_write);
	ASSERT_TRUE(in("new.txt").copy(in("old.txt")));
	EXPECT_EQ(VallornTest::TempDir::readFile(in("old.txt").str()), "new content");
	// the replaced file keeps its access bits, a new copy gets the source's
	EXPECT_EQ(fs::status(in("old.txt").str()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
	ASSERT_TRUE(in("new.txt").copy(in("fresh.txt")));
	EXPECT_EQ(fs::status(in("fresh.txt").str()).permissions(),
			  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
	fs::remove(in("fresh.txt").str());
	// no temporary file stays beside it
	int n = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(m_dir.m_path)) {
		(void)e;
		++n;
	}
	EXPECT_EQ(n, 2);
}

/*! Removal guard: paths whose removal is refused. Checked through the reason only (a
	guard that failed here must not wipe the machine); the real refusals below use a
	home directory inside the temporary directory.
*/
struct GuardCase {
	const char *	name;
	std::string		path;		///< absolute, or relative to the current directory
	bool			refused;
};

class PathRemoveGuard : public TempDirTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PathRemoveGuard, Reason) {
	const GuardCase & c = GetParam();
	// ".." stops at the root, so enough of them from the temporary directory reach "/"
	fs::current_path(m_dir.m_path);
	std::string reason = Path(c.path).removalRefusedReason();
	EXPECT_EQ(!reason.empty(), c.refused) << c.path << ": " << reason;
}

static std::string homeDir() {
	const char * h = std::getenv("HOME");
	return h != nullptr ? h : "/root";
}

INSTANTIATE_TEST_SUITE_P(Paths, PathRemoveGuard, ::testing::Values(
	GuardCase{"Root", "/", true},
	GuardCase{"RootDoubled", "//", true},
	GuardCase{"Home", "/home", true},
	GuardCase{"Tmp", "/tmp", true},
	GuardCase{"RootByDots", "/tmp/../", true},
	GuardCase{"RelativeUpToRoot", "../../../../../../../../../..", true},
	GuardCase{"RelativeToTmp", "../../../../../../../../../../tmp", true},
	GuardCase{"UserHome", homeDir(), true},
	GuardCase{"UserHomeSlash", homeDir() + "/", true},
	GuardCase{"UserHomeParent", homeDir() + "/..", true},
	GuardCase{"BelowTmp", "/tmp/vallorn_no_such_entry", false},
	GuardCase{"Empty", "", true},
	GuardCase{"RelativeEntry", "some_file", false}),
	[](const ::testing::TestParamInfo<GuardCase> & info) { return std::string(info.param.name); });

TEST_F(PathFileSystem, RemoveRefusesHomeAndAbove) {
	// a home directory inside the temporary directory: refusals touch nothing
	const char * savedHome = std::getenv("HOME");
	std::string saved = savedHome != nullptr ? savedHome : "";
	ASSERT_TRUE(in("users/me/work").makePath());
	writeFile(in("users/me/work/keep.txt"), "keep");
	setenv("HOME", in("users/me").str().c_str(), 1);
	// a link to the home directory is removed itself, the home stays
	fs::create_symlink(in("users/me").str(), in("homelink").str());

	VallornTest::CapturingMessageHandler handler;
	EXPECT_FALSE(in("users/me").remove(true));
	EXPECT_FALSE(in("users").remove(true));
	EXPECT_FALSE(Path(in("users/me/work").str() + "/../..").remove(true));
	// through a link to the home's parent: the canonical form is refused too
	fs::create_symlink(in("users").str(), in("userslink").str());
	EXPECT_FALSE(Path(in("userslink").str() + "/me").remove(true));
	EXPECT_EQ(handler.entries.size(), 4u); // reported although quiet
	if (!handler.entries.empty()) {
		EXPECT_EQ(handler.entries[0].id, "[Path::remove]");
	}
	EXPECT_EQ(VallornTest::TempDir::readFile(in("users/me/work/keep.txt").str()), "keep");

	EXPECT_TRUE(in("homelink").remove());
	EXPECT_TRUE(in("users/me/work/keep.txt").isFile());
	EXPECT_TRUE(in("users/me/work").remove());
	if (savedHome != nullptr)
		setenv("HOME", saved.c_str(), 1);
	else
		unsetenv("HOME");
}

TEST_F(PathFileSystem, RemoveStepsOutOfTheTree) {
	Path tree = in("tree/inner");
	ASSERT_TRUE(tree.makePath());
	ASSERT_TRUE(in("other").makePath());

	// the current directory lies in the tree: the tree's parent becomes current
	fs::current_path(tree.str());
	EXPECT_TRUE(in("tree").remove());
	EXPECT_FALSE(in("tree").exists());
	EXPECT_EQ(Path(fs::current_path().string()).str(), Path(m_dir.m_path.string()).str());

	// a current directory outside the removed tree stays where it is
	ASSERT_TRUE(in("t2/x").makePath());
	fs::current_path(in("other").str());
	EXPECT_TRUE(in("t2/x").remove());
	EXPECT_EQ(Path(fs::current_path().string()).str(), in("other").str());
}

TEST_F(PathFileSystem, Utf8Names) {
	Path dir = in("Wärme Ölraum");
	EXPECT_TRUE(dir.makePath());
	writeFile(dir / "€.txt", "abc");
	EXPECT_TRUE((dir / "€.txt").isFile());
	EXPECT_EQ((dir / "€.txt").fileSize(), 3);
	EXPECT_EQ((dir / "€.txt").filename().str(), "€.txt");
}
