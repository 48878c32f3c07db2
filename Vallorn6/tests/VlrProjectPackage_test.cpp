/*	Project packages: what the archive holds and how its references are rewritten, the
	duplicate errors, replacing an existing package, and extraction of hostile archives,
	which must write nothing outside the target and overwrite nothing unasked.
*/
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <quazip.h>
#include <quazipfile.h>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrProjectPackage.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;

namespace {

/*! Entry names and contents of a zip file. */
std::map<QString, QByteArray> zipEntries(const QString & file) {
	// An archive that cannot be opened gives an empty map. A caller that compares names then sees
	// a mismatch, and one that uses at() gets an exception.
	std::map<QString, QByteArray> r;
	QuaZip zip(file);
	if (!zip.open(QuaZip::mdUnzip))
		return r;
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
		// QuaZipFile reads the entry the archive currently stands on. It is made anew in each
		// round, so its destructor closes the entry before goToNextFile moves on.
		QuaZipFile f(&zip);
		// An entry that cannot be opened is left out of the map instead of being stored as empty
		// data.
		if (f.open(QIODevice::ReadOnly))
			r[zip.getCurrentFileName()] = f.readAll();
	}
	return r;
}

/*! One entry of an archive written by the tests; mode 0 gives a plain file. */
struct TestEntry {
	QString		name;
	QByteArray	data;
	// Unix mode in octal: the leading digits give the file type, the last three the permissions.
	// 0100644 is a regular file, 0120777 (used below) a symbolic link.
	quint32		unixMode = 0100644;
};

// The function returns void because the ASSERT macros return from the function they stand in. A
// failed assertion therefore ends this helper, not the test that called it.
void writeZip(const QString & file, const std::vector<TestEntry> & entries) {
	QuaZip zip(file);
	ASSERT_TRUE(zip.open(QuaZip::mdCreate));
	for (const TestEntry & e : entries) {
		QuaZipFile f(&zip);
		// The name goes into the archive as given, without cleaning. The tests below depend on
		// that to store names such as "../outside/x".
		QuaZipNewInfo info(e.name);
		// Zip keeps the Unix mode in the upper 16 bits of the external attributes: 0120777 is
		// 0xA1FF, which gives 0xA1FF0000 after the shift.
		info.externalAttr = e.unixMode << 16;
		ASSERT_TRUE(f.open(QIODevice::WriteOnly, info));
		f.write(e.data);
		f.close();
	}
	// Closing writes the zip's central directory, without which the file could not be read back.
	zip.close();
}

/*! Every entry below a directory (relative names, links not followed), sorted. */
QStringList listTree(const QString & dir) {
	QStringList r;
	// Without the FollowSymlinks flag a link is listed as one entry and its target is not entered.
	// Hidden and System bring in dot files and, on Unix, broken links, so that leftovers of those
	// kinds show up too.
	QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext())
		r.append(QDir(dir).relativeFilePath(it.next()));
	// QDirIterator promises no order, so the names are sorted before lists are compared.
	r.sort();
	return r;
}

// Works on a temporary copy of an example, so tests can delete or add source files freely. Sources
// lie in "src" and the package in "out", which lets a listing of "out" show exactly what an export
// left behind.
class PackageTest : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		m_file = copyExample(m_tmp.m_path / "src", "ExteriorWall");
		load(m_file);
		m_package = QString::fromStdString(m_tmp.path("out/wall.v6pp"));
		// The output folder is made here because some tests put an old package or a leftover
		// folder into it before the first export.
		QDir().mkpath(QFileInfo(m_package).absolutePath());
	}
	bool exportPackage(bool subFolder = false) {
		return VlrProjectPackage::exportProjectPackage(nullptr, m_package, subFolder);
	}
	/*! The packed project of the archive, read from a file. */
	VALLORN::Project packedProject(const std::map<QString, QByteArray> & entries, const QString & name) {
		// readXML takes a file name, so the packed XML is written out first. The file lies outside
		// "out" and does not disturb listings of that folder. A name the archive lacks makes at()
		// throw, which fails the test.
		const QString f = QString::fromStdString(m_tmp.path("packed_read.v6p"));
		writeFile(f, entries.at(name).toStdString());
		VALLORN::Project p;
		p.readXML(f.toStdString(), false);
		return p;
	}
	QString m_file;
	QString m_package;
};

} // namespace


// The project is changed in memory and not saved before the export. Finding "ClayBrickAgain" in
// the package therefore also shows that the loaded state is packed, not the file on disk.
TEST_F(PackageTest, holdsProjectMaterialsAndClimateWithReferencesIntoThePackage) {
	VALLORN::Project & p = handler().project();
	// a second reference to the same file shares the copy; a column suffix survives
	VALLORN::MaterialReference second = p.materials.m_materialReferences[0];
	second.m_name = "ClayBrickAgain";
	p.materials.m_materialReferences.push_back(second);
	VALLORN::ClimateCond * tabulated = nullptr;
	for (VALLORN::ClimateCond & cc : p.conditions.climateConditions)
		if (cc.m_kind == VALLORN::ClimateCond::K_TabulatedData)
			tabulated = &cc;
	ASSERT_NE(tabulated, nullptr);
	// The file on disk has no "?3" in its name. The export has to take the suffix off to find the
	// file and put it back on the rewritten reference.
	tabulated->m_filename = KOR::Path(tabulated->m_filename.str() + "?3");

	ASSERT_TRUE(exportPackage());
	// The export collects its files in a folder named after the package, here "wall_folder2zip",
	// and has to remove it when done.
	EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_tmp.path("out/wall_folder2zip"))));
	const std::map<QString, QByteArray> entries = zipEntries(m_package);
	QStringList names;
	for (const auto & e : entries)
		if (!e.first.endsWith('/'))
			names.append(e.first);
	// The map sorts by character code, so the capital E comes before "climate" and "materials".
	// Four material references give three files, because the first and the appended one name the
	// same path.
	EXPECT_EQ(names, (QStringList{ "ExteriorWall.v6p", "climate/Vallornheim.epw", "climate/Vallornheim_Rain.ccd",
								   "materials/ClayBrick_101.m6", "materials/LimePlaster_103.m6", "materials/MineralWool_102.m6" }));
	EXPECT_EQ(entries.at("materials/ClayBrick_101.m6").toStdString(),
			  readFile(QString::fromStdString(m_tmp.path("src/materials/ClayBrick_101.m6"))));

	const VALLORN::Project packed = packedProject(entries, "ExteriorWall.v6p");
	// No placeholder definitions may travel along: all references checked below use the project
	// directory.
	EXPECT_TRUE(packed.placeholders.empty());
	// Three references of the example plus the one appended above, which is therefore at index 3.
	ASSERT_EQ(packed.materials.m_materialReferences.size(), 4u);
	EXPECT_EQ(packed.materials.m_materialReferences[0].m_filePath.str(), "${Project Directory}/materials/ClayBrick_101.m6");
	EXPECT_EQ(packed.materials.m_materialReferences[3].m_filePath.str(), "${Project Directory}/materials/ClayBrick_101.m6");
	EXPECT_EQ(packed.materials.m_materialReferences[3].m_name, "ClayBrickAgain");
	EXPECT_EQ(packed.init.climateDataFilePath.str(), "${Project Directory}/climate/Vallornheim.epw");
	bool suffixSeen = false;
	for (const VALLORN::ClimateCond & cc : packed.conditions.climateConditions)
		suffixSeen = suffixSeen || cc.m_filename.str() == "${Project Directory}/climate/Vallornheim_Rain.ccd?3";
	EXPECT_TRUE(suffixSeen);
}


TEST_F(PackageTest, subFolderOptionPutsEverythingBelowOneFolder) {
	// The folder takes its name from the project file, "ExteriorWall", and not from the package
	// file "wall.v6pp".
	ASSERT_TRUE(exportPackage(true));
	for (const auto & e : zipEntries(m_package))
		EXPECT_TRUE(e.first.startsWith("ExteriorWall_package/")) << e.first.toStdString();
}


namespace {

// One way to bring two different files of the same name into a project. The flag selects the
// branch of the test that sets it up, and the text is the complete message expected.
struct DuplicateCase {
	const char *	name;
	bool			material;
	const char *	text;
};

std::string duplicateName(const ::testing::TestParamInfo<DuplicateCase> & info) { return info.param.name; }

class DuplicateTest : public PackageTest, public ::testing::WithParamInterface<DuplicateCase> {};

} // namespace


TEST_P(DuplicateTest, twoFilesOfOneNameStopTheExportAndLeaveTheOldPackage) {
	const DuplicateCase & c = GetParam();
	// A recognisable content that is no zip file, so a package that was touched or rewritten shows
	// at once.
	writeFile(m_package, "old package");
	VALLORN::Project & p = handler().project();
	const QString otherDir = QString::fromStdString(m_tmp.path("other"));
	QDir().mkpath(otherDir);
	if (c.material) {
		// The copy has the same content as the original but another path. That is enough for a
		// duplicate, while two references to one path share a file, as the first export test
		// shows.
		QFile::copy(QString::fromStdString(m_tmp.path("src/materials/ClayBrick_101.m6")), otherDir + "/ClayBrick_101.m6");
		VALLORN::MaterialReference second = p.materials.m_materialReferences[0];
		second.m_name = "OtherBrick";
		second.m_filePath = KOR::Path((otherDir + "/ClayBrick_101.m6").toStdString());
		p.materials.m_materialReferences.push_back(second);
	}
	else {
		// the location file's name, from another folder, in a climate condition
		QFile::copy(QString::fromStdString(m_tmp.path("src/ExteriorWall/climate/Vallornheim_Rain.ccd")), otherDir + "/Vallornheim.epw");
		// The location already refers to a file named Vallornheim.epw, so this clash is between a
		// climate condition and the location, not between two conditions.
		for (VALLORN::ClimateCond & cc : p.conditions.climateConditions)
			if (cc.m_kind == VALLORN::ClimateCond::K_TabulatedData)
				cc.m_filename = KOR::Path((otherDir + "/Vallornheim.epw").toStdString());
	}
	// The message box blocks inside the export. The helper runs the export, answers the box when
	// it appears and returns its text.
	const QString box = VallornGuiTest::answerNextMessageBox([&]() { EXPECT_FALSE(exportPackage()); }, QMessageBox::Ok);
	EXPECT_EQ(box, c.text);
	EXPECT_EQ(readFile(m_package), "old package");
	EXPECT_EQ(listTree(QFileInfo(m_package).absolutePath()), QStringList{ "wall.v6pp" });
}

INSTANTIATE_TEST_SUITE_P(Cases, DuplicateTest, ::testing::Values(
	DuplicateCase{ "material", true, "Duplicate material file 'ClayBrick_101.m6' referenced in project." },
	DuplicateCase{ "climate", false, "Duplicate climate data file 'Vallornheim.epw' referenced in project." }
), duplicateName);


TEST_F(PackageTest, exportReplacesAnExistingPackageAndAsksAboutALeftOverFolder) {
	writeFile(m_package, "old package");
	const QString leftOver = QString::fromStdString(m_tmp.path("out/wall_folder2zip"));
	QDir().mkpath(leftOver);
	// This file shows later whether the folder was left alone (after No) or cleared (after Yes).
	writeFile(leftOver + "/keep.txt", "x");
	const QString question = VallornGuiTest::answerNextMessageBox([&]() { EXPECT_FALSE(exportPackage()); }, QMessageBox::No);
	EXPECT_EQ(question, QString("Export directory '%1' exists already. Overwrite?").arg(leftOver));
	EXPECT_TRUE(QFileInfo::exists(leftOver + "/keep.txt"));
	EXPECT_EQ(readFile(m_package), "old package");

	VallornGuiTest::answerNextMessageBox([&]() { EXPECT_TRUE(exportPackage()); }, QMessageBox::Yes);
	EXPECT_FALSE(QFileInfo::exists(leftOver));
	EXPECT_EQ(zipEntries(m_package).count("ExteriorWall.v6p"), 1u);
	// After Yes both the leftover folder and the export's own working folder are gone, and just
	// the new package remains.
	EXPECT_EQ(listTree(QFileInfo(m_package).absolutePath()), QStringList{ "wall.v6pp" });
}


TEST_F(PackageTest, missingMaterialFileIsNamedAndLeavesNoFolder) {
	// The project was loaded in SetUp, so the missing file is first met by the export.
	QFile::remove(QString::fromStdString(m_tmp.path("src/materials/MineralWool_102.m6")));
	const QString box = VallornGuiTest::answerNextMessageBox([&]() { EXPECT_FALSE(exportPackage()); }, QMessageBox::Ok);
	EXPECT_TRUE(box.startsWith("Cannot open/access referenced material file '")) << box.toStdString();
	// The message gives the resolved path in quotes and the reference as the project stores it in
	// brackets.
	EXPECT_TRUE(box.contains("MineralWool_102.m6' [${Example Materials}/MineralWool_102.m6]."));
	EXPECT_TRUE(listTree(QFileInfo(m_package).absolutePath()).isEmpty());
}


namespace {

// The entries follow a harmless project file in the archive, see the test below.
struct HostileCase {
	const char *			name;
	std::vector<TestEntry>	entries;
	bool					linkOutsideInTarget;	///< the target holds "sub", a link to a directory outside
};

std::string hostileName(const ::testing::TestParamInfo<HostileCase> & info) { return info.param.name; }

class HostileArchiveTest : public HandlerFixture, public ::testing::WithParamInterface<HostileCase> {};

} // namespace


TEST_P(HostileArchiveTest, isRefusedBeforeAnythingIsWritten) {
	const HostileCase & c = GetParam();
	const QString target = QString::fromStdString(m_tmp.path("target"));
	const QString outside = QString::fromStdString(m_tmp.path("outside"));
	QDir().mkpath(target);
	QDir().mkpath(outside);
	if (c.linkOutsideInTarget) {
		ASSERT_TRUE(QFile::link(outside, target + "/sub"));
	}
	const QString package = QString::fromStdString(m_tmp.path("hostile.v6pp"));
	// The harmless entry comes first. Checking and extracting entry by entry would already have
	// written fine.v6p when the bad one is met, and the listings below would show it.
	std::vector<TestEntry> entries{ { "fine.v6p", "<VallornProject/>" } };
	entries.insert(entries.end(), c.entries.begin(), c.entries.end());
	writeZip(package, entries);
	// Both listings are taken after the package and the link exist, so any difference comes from
	// the extraction. The second covers the whole temporary directory and catches files written
	// beside the target.
	const QStringList targetBefore = listTree(target);
	const QStringList tmpBefore = listTree(QString::fromStdString(m_tmp.m_path.string()));

	QString projectFile;
	const QString box = VallornGuiTest::answerNextMessageBox([&]() {
		EXPECT_FALSE(VlrProjectPackage::extractProjectPackage(nullptr, package, target, projectFile, true));
	}, QMessageBox::Ok);
	EXPECT_TRUE(box.contains("holds the unsafe entry")) << box.toStdString();
	EXPECT_TRUE(box.contains("Nothing was extracted."));
	EXPECT_TRUE(projectFile.isEmpty());
	EXPECT_EQ(listTree(target), targetBefore);
	EXPECT_EQ(listTree(QString::fromStdString(m_tmp.m_path.string())), tmpBefore);
	// Links are not followed in the listing of the target, so a file written through "sub" would
	// appear here and not there.
	EXPECT_TRUE(listTree(outside).isEmpty());
	// This path lies outside the temporary directory and no listing above covers it.
	EXPECT_FALSE(QFileInfo::exists("/tmp/vallorn_hostile_x"));
}

// "materials/../../outside/x" reduces to "../outside/x", so looking at the start of a name is not
// enough. Backslash and drive names are refused on all platforms. The data of a symbolic link
// entry is the path it points to.
INSTANTIATE_TEST_SUITE_P(Cases, HostileArchiveTest, ::testing::Values(
	HostileCase{ "parentDirectory", { { "../outside/x", "evil" } }, false },
	HostileCase{ "parentInTheMiddle", { { "materials/../../outside/x", "evil" } }, false },
	HostileCase{ "absoluteName", { { "/tmp/vallorn_hostile_x", "evil" } }, false },
	HostileCase{ "backslashParent", { { "..\\outside\\x", "evil" } }, false },
	HostileCase{ "driveName", { { "C:/x", "evil" } }, false },
	HostileCase{ "symbolicLink", { { "link", "/etc", 0120777 } }, false },
	HostileCase{ "throughALinkInTheTarget", { { "sub/x", "evil" } }, true }
), hostileName);


TEST_F(HandlerFixture, extractionAsksBeforeOverwritingAndNoWritesNothing) {
	const QString target = QString::fromStdString(m_tmp.path("target"));
	QDir().mkpath(target + "/materials");
	writeFile(target + "/materials/a.m6", "mine");
	const QString package = QString::fromStdString(m_tmp.path("p.v6pp"));
	// One of the three entries exists in the target already, and this one has to be named in the
	// question.
	writeZip(package, { { "p.v6p", "<VallornProject/>" }, { "materials/a.m6", "theirs" }, { "materials/b.m6", "new" } });

	QString projectFile;
	const QString question = VallornGuiTest::answerNextMessageBox([&]() {
		EXPECT_FALSE(VlrProjectPackage::extractProjectPackage(nullptr, package, target, projectFile, true));
	}, QMessageBox::No);
	EXPECT_TRUE(question.contains("materials/a.m6")) << question.toStdString();
	EXPECT_EQ(readFile(target + "/materials/a.m6"), "mine");
	// No applies to the whole archive: p.v6p and b.m6 are not written either, although neither
	// would overwrite anything.
	EXPECT_EQ(listTree(target), (QStringList{ "materials", "materials/a.m6" }));

	VallornGuiTest::answerNextMessageBox([&]() {
		EXPECT_TRUE(VlrProjectPackage::extractProjectPackage(nullptr, package, target, projectFile, true));
	}, QMessageBox::Yes);
	EXPECT_EQ(readFile(target + "/materials/a.m6"), "theirs");
	EXPECT_EQ(readFile(target + "/materials/b.m6"), "new");
	EXPECT_EQ(projectFile, target + "/p.v6p");
}


TEST_F(HandlerFixture, packageWithoutProjectFileIsReported) {
	const QString package = QString::fromStdString(m_tmp.path("p.v6pp"));
	writeZip(package, { { "materials/a.m6", "x" } });
	QString fileName = package;
	const QString target = QString::fromStdString(m_tmp.path("target"));
	QDir().mkpath(target);
	// The handlers answer the dialogs in the order they appear: first the choice of the directory,
	// then the message box. The texts are kept in the same order, so index 1 is the box.
	const ModalSeen seen = runWithModals([&]() { EXPECT_FALSE(VlrProjectPackage::extractPackageFile(nullptr, fileName, false)); }, {
		chooseFile(target, "Select target directory to extract project package into"),
		clickBox(QMessageBox::Ok) });
	EXPECT_EQ(seen.texts.value(1), "Project package does not contain a VALLORN project file (v6p file).");
	EXPECT_EQ(fileName, package);
}


TEST_F(HandlerFixture, aFileThatIsNoPackagePassesUnchanged) {
	// The path need not exist. A name that is no package returns true without any dialog, and the
	// caller goes on with the name it passed.
	QString fileName = "/some/where/wall.v6p";
	EXPECT_TRUE(VlrProjectPackage::extractPackageFile(nullptr, fileName, true));
	EXPECT_EQ(fileName, "/some/where/wall.v6p");
}


TEST_F(PackageTest, templatePackageBecomesTheProjectFileTheUserNames) {
	ASSERT_TRUE(exportPackage());
	// The name is chosen without an extension; ".v6p" has to be added by the extraction.
	const QString chosen = QString::fromStdString(m_tmp.path("mine/NewWall"));
	QDir().mkpath(QFileInfo(chosen).absolutePath());
	writeFile(chosen + ".v6p", "an older project of that name");
	QString fileName = m_package;
	// With true as last argument the user names the project file, where false in the test above
	// asked for a target directory. On success fileName changes from the package to the extracted
	// project.
	runWithModals([&]() { EXPECT_TRUE(VlrProjectPackage::extractPackageFile(nullptr, fileName, true)); },
				  { chooseFile(chosen, "Specify VALLORN project file") });
	// the older project of that name is replaced: the user chose it in the file dialog
	EXPECT_EQ(fileName, chosen + ".v6p");
	VALLORN::Project extracted;
	extracted.readXML(fileName.toStdString(), false);
	EXPECT_EQ(extracted.materials.m_materialReferences[0].m_filePath.str(), "${Project Directory}/materials/ClayBrick_101.m6");
	EXPECT_TRUE(QFileInfo::exists(QFileInfo(chosen).absolutePath() + "/materials/ClayBrick_101.m6"));
	// The project is stored under the chosen name alone; its name inside the archive does not
	// remain beside it.
	EXPECT_FALSE(QFileInfo::exists(QFileInfo(chosen).absolutePath() + "/ExteriorWall.v6p"));
}
