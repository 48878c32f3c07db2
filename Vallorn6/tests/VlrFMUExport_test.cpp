/*	The co-simulation unit export: the dialog's proposals and checks, the unit written from a
	copy of the Wall1D co-simulation project and run in our own importer against the console
	solver, the databases packed with the project, and failures that must leave an old target
	byte-identical and nothing temporary behind.
*/
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>

#include <QDirIterator>
#include <QFileDevice>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <quazip.h>
#include <quazipfileinfo.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include <VALLORN_Project.h>

#include <Wendle_BrowseFilenameWidget.h>

#include <VALLORN_FMI_UnitLibraries.h>

#include "FMUImporter.h"
#include "VlrFMIExportDialog.h"
#include "VlrFMUExport.h"
#include "VlrSimulationTestSupport.h"

namespace {

const double HOUR = 3600;

// Fixture for the export cases. Each case starts with a private TMPDIR, an install directory
// holding the libraries, an empty output folder and the copied project open in the main window. A
// test then calls prepare(), which fills ex.unit(), and after that ex.write(), or goes through the
// dialog.
class FMUExportTest : public SimulationViewFixture {
protected:
	void SetUp() override {
		// The base fixture comes first because the lines below already use its m_tmp, m_installDir
		// and m_window.
		SimulationViewFixture::SetUp();
		// a temporary directory of the case's own, so that what an export leaves there is seen
		m_oldTmp = qgetenv("TMPDIR");
		m_sysTmp = m_tmp.filePath("systmp");
		QDir().mkpath(m_sysTmp);
		qputenv("TMPDIR", m_sysTmp.toLocal8Bit());
		// If Qt did not take up the new TMPDIR, leftovers() would look into a directory no export
		// uses and would always be empty, so the tests for leftovers would prove nothing.
		ASSERT_EQ(QDir::tempPath(), m_sysTmp);
		// the co-simulation library and the libraries it needs, as installed beside the program
		const QDir built(VALLORN_FMI_LIBRARY_DIR);
		QStringList files = { VlrFMUExport::LINUX_LIBRARY };
		// The needed libraries are asked of the built library itself, so a dependency added later
		// is copied too without a change here.
		for (const std::string & name : VALLORN_FMI::bundledLibraryFiles(built.filePath(VlrFMUExport::LINUX_LIBRARY).toStdString()))
			files << QString::fromStdString(name);
		// QFile::copy() does not overwrite, so this also fails when the install directory already
		// holds a file of that name.
		for (const QString & f : files)
			ASSERT_TRUE(QFile::copy(built.filePath(f), m_installDir + "/" + f)) << f.toStdString();
		// The space in the name is deliberate: the dialog has to turn it into "My_Wall", and the
		// packed project has to be called Project.v6p whatever the source file was called.
		m_projectFile = copyProject("My Wall");
		m_window->m_projectHandler.loadProject(nullptr, m_projectFile, true);
		ASSERT_EQ(m_window->m_projectHandler.projectFile(), m_projectFile);
		m_out = m_tmp.filePath("out");
		QDir().mkpath(m_out);
	}
	void TearDown() override {
		// The environment belongs to the whole process. Without this step a later test would
		// inherit the path of a directory that belongs to this case alone.
		qputenv("TMPDIR", m_oldTmp);
		SimulationViewFixture::TearDown();
	}
	VALLORN::Project & project() { return m_window->m_projectHandler.project(); }

	/*! The co-simulation project Wall1D under the name, materials from the examples, 48 h long. */
	QString copyProject(const QString & name) {
		QFile in(VALLORN_SOURCE_DIR "/VallornSolverFMI/tests/data/Wall1D/Wall1D.v6p");
		EXPECT_TRUE(in.open(QIODevice::ReadOnly));
		QString text = QString::fromUtf8(in.readAll());
		// The original path is relative to the project file and would lead nowhere from the
		// temporary directory, so it becomes an absolute one into the source tree.
		text.replace("${Project Directory}/../../../../data/examples/materials", VALLORN_SOURCE_DIR "/data/examples/materials");
		// QString::replace() leaves the text alone when nothing matches. If the wording in the
		// data file changes, the duration silently stays at one year and no longer fits the 48
		// hourly steps of the importer test.
		text.replace("<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
					 "<KOR:Parameter name=\"Duration\" unit=\"h\">48</KOR:Parameter>");
		const QString file = m_tmp.filePath("project/" + name + ".v6p");
		QDir().mkpath(QFileInfo(file).absolutePath());
		// The file is flushed and closed when this object is destroyed at the return, so the
		// caller gets the path of a complete file.
		QFile out(file);
		EXPECT_TRUE(out.open(QIODevice::WriteOnly));
		out.write(text.toUtf8());
		return file;
	}
	static void writeBytes(const QString & path, const QByteArray & content) {
		QFile f(path);
		EXPECT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(content);
	}
	// A file that cannot be opened gives an empty array, so a comparison with non-empty expected
	// content fails for a missing file as well.
	static QByteArray readFile(const QString & path) {
		QFile f(path);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
	// Hidden entries are included, so a dot file such as ".fmu" is seen too, while "." and ".."
	// are left out. An empty list therefore means an empty directory when the pattern is "*".
	static QStringList entries(const QString & dir, const QString & pattern) {
		return QDir(dir).entryList({ pattern }, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
	}
	/*! What is left in the case's temporary directory. */
	QStringList leftovers() const {
		return entries(m_sysTmp, "*");
	}
	/*! Prepares an export of the open project (cleaned copy). */
	bool prepare(VlrFMUExport & ex, QString & error) {
		// clean() works on a copy, so the project open in the window keeps everything and can be
		// exported again or compared with the packed one.
		VALLORN::Project cleaned = project();
		cleaned.clean();
		return ex.prepare(m_window.get(), cleaned, error);
	}

	QString		m_projectFile;
	// Target folder of the exports. Nothing else is written here except what a test puts there
	// itself, so its full listing shows stray files beside the unit.
	QString		m_out;
	// The TMPDIR of this case, a folder inside m_tmp that starts out empty.
	QString		m_sysTmp;
	// TMPDIR as it was before SetUp(), kept as raw bytes so that it goes back without a change of
	// encoding.
	QByteArray	m_oldTmp;
};


TEST_F(FMUExportTest, dialogProposesIdentifiersListsLibraryNumberingAndChecksEntries) {
	VlrFMUExport ex;
	QString error;
	// The export is prepared before the dialog opens because the dialog's two tables are filled
	// from the project and variables of ex.unit().
	ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
	VlrFMIExportDialog dlg(m_window.get());
	// Starts at a value that differs from the expected 1, so a dialog that never returned a result
	// is noticed at the end.
	int result = -1;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { result = dlg.edit(m_projectFile, ex.unit().project, ex.unit().variables); },
		[&](QDialog * d) {
			QLineEdit * name = d->findChild<QLineEdit *>("lineEditModelName");
			Wendle::BrowseFilenameWidget * file = d->findChild<Wendle::BrowseFilenameWidget *>("lineEditFilePath");
			EXPECT_EQ(name->text(), "My_Wall");
			EXPECT_EQ(file->filename(), QFileInfo(m_projectFile).absolutePath() + "/My_Wall.fmu");
			QTableWidget * inputs = d->findChild<QTableWidget *>("tableWidgetInputVars");
			ASSERT_EQ(inputs->rowCount(), 2);
			EXPECT_EQ(inputs->item(0, 0)->text(), "ClimateCond.Outdoor_temperature");
			EXPECT_EQ(inputs->item(0, 1)->text(), "Temperature") << "the quantity's description, no keyword";
			EXPECT_EQ(inputs->item(1, 2)->text(), "%");
			QTableWidget * outputs = d->findChild<QTableWidget *>("tableWidgetOutputVars");
			// The unit's variables hold inputs and outputs together. Taking off the two inputs
			// counted above leaves the rows of the output table.
			EXPECT_EQ(outputs->rowCount(), static_cast<int>(ex.unit().variables.size()) - 2);
			// Enabled is the only flag, so the cell can be neither selected nor edited.
			EXPECT_EQ(inputs->item(0, 0)->flags(), Qt::ItemIsEnabled);
			QPushButton * generate = d->findChild<QPushButton *>("pushButtonGenerateFMU");

			// refused names keep the dialog open
			for (const char * bad : { "   ", "../x", "a&b", "${MODELVARIABLES}", "1abc" }) {
				// The names stand for different kinds of refusal: only blanks, a path, a character
				// special to XML, a placeholder text, and a leading digit.
				name->setText(bad);
				const QString text = VallornGuiTest::answerNextMessageBox([&]() { generate->click(); }, QMessageBox::Ok);
				EXPECT_FALSE(text.isEmpty()) << bad;
				EXPECT_TRUE(d->isVisible()) << bad;
			}
			// Outer blanks are dropped and inner ones become underscores, so " My Model " ends as
			// "My_Model". The file name is treated alike: "my unit.fmu" becomes "my_unit.fmu".
			name->setText(" My Model ");
			file->setFilename(m_out + "/my unit.fmu");
			// The old file carries the name after the change, not the one typed. The question can
			// only appear if the dialog looks for an existing file under the final path.
			writeBytes(m_out + "/my_unit.fmu", "old");
			const QString question = VallornGuiTest::answerNextMessageBox([&]() { generate->click(); }, QMessageBox::No);
			EXPECT_EQ(question, QString("The FMU '%1' exists already. Overwrite?").arg(m_out + "/my_unit.fmu"));
			EXPECT_TRUE(d->isVisible());
			VallornGuiTest::answerNextMessageBox([&]() { generate->click(); }, QMessageBox::Yes);
		}, true));
	EXPECT_EQ(result, 1);
	EXPECT_EQ(dlg.modelName, "My_Model");
	EXPECT_EQ(dlg.fmuFilePath, m_out + "/my_unit.fmu");
}

TEST_F(FMUExportTest, exportedUnitRunsInTheImporterAndAgreesWithTheConsoleSolver) {
	const QString target = m_out + "/Wall.fmu";
	QString info;
	// The handler is called for each modal window in turn: first the export dialog, which is
	// filled in and confirmed, then the message box, whose title and text are kept for the check
	// below.
	VallornGuiTest::runModals([&]() { m_window->action("actionFileExportFMU")->trigger(); }, [&](QWidget * w) {
		if (VlrFMIExportDialog * d = qobject_cast<VlrFMIExportDialog *>(w)) {
			d->findChild<QLineEdit *>("lineEditModelName")->setText("Wall");
			d->findChild<Wendle::BrowseFilenameWidget *>("lineEditFilePath")->setFilename(target);
			d->findChild<QPushButton *>("pushButtonGenerateFMU")->click();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			info = box->windowTitle() + ": " + box->text();
			box->accept();
		}
	});
	ASSERT_EQ(info, QString("FMU Export complete: FMU '%1' created.").arg(target));
	EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
	EXPECT_EQ(entries(m_out, "*"), QStringList({ "Wall.fmu" }));

	// loaded as an importing tool loads it: binaries/linux64/<model identifier>.so
	FMUImport::Unit unit(target.toStdString(), m_tmp.filePath("unpacked").toStdString());
	EXPECT_EQ(unit.md.modelName, "Wall");
	EXPECT_EQ(unit.md.modelIdentifier, "Wall");
	EXPECT_TRUE(QFileInfo::exists(m_tmp.filePath("unpacked/binaries/linux64/Wall.so")));
	EXPECT_TRUE(QFileInfo::exists(m_tmp.filePath("unpacked/resources/Project.v6p")));
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("unpacked/resources/My Wall.v6p")));
	const std::vector<fmi2ValueReference> inputs = unit.md.references("input");
	const std::vector<fmi2ValueReference> outputs = unit.md.references("output");
	// Value references are part of what an importer relies on: the inputs take 101 and 102, and
	// the outputs follow without a gap in their listed order, the first being 103.
	ASSERT_EQ(inputs, (std::vector<fmi2ValueReference>{ 101, 102 }));
	ASSERT_FALSE(outputs.empty());
	for (std::size_t i = 0; i < outputs.size(); ++i)
		EXPECT_EQ(outputs[i], 103 + i);

	// every input set, every output read by its value reference
	FMUImport::Log log;
	fmi2CallbackFunctions callbacks = FMUImport::callbacks(log);
	fmi2Component c = unit.fmi.instantiate("wall", fmi2CoSimulation, unit.md.guid.c_str(), unit.resourceLocation().c_str(),
										   &callbacks, fmi2False, fmi2False);
	ASSERT_NE(c, nullptr) << log.text();
	const std::string root = m_tmp.filePath("fmu results").toStdString();
	// This string variable receives a folder in the case's temporary directory, again with a space
	// in its path. It is set before initialization begins.
	const fmi2ValueReference rootRef = 42;
	const fmi2String rootText = root.c_str();
	ASSERT_EQ(unit.fmi.setString(c, &rootRef, 1, &rootText), fmi2OK) << log.text();
	ASSERT_EQ(unit.fmi.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK) << log.text();
	ASSERT_EQ(unit.fmi.enterInitializationMode(c), fmi2OK) << log.text();
	ASSERT_EQ(unit.fmi.exitInitializationMode(c), fmi2OK) << log.text();
	// the project's own constant values: 0 C and 80 %
	const double values[] = { 0, 80 };
	// The values go by position to the references 101 and 102. They are set once and stay in force
	// for all steps, which matches the constant conditions the console solver uses.
	ASSERT_EQ(unit.fmi.setReal(c, inputs.data(), inputs.size(), values), fmi2OK) << log.text();
	// Each step starts where the last one ended: the final one starts at 47 * 3600 = 169200 s and
	// ends at 172800 s, the 48 h set in copyProject().
	for (unsigned int i = 0; i < 48; ++i)
		ASSERT_EQ(unit.fmi.doStep(c, i * HOUR, HOUR, fmi2True), fmi2OK) << log.text();
	// Filled with NaN so that an output getReal() does not write cannot pass: a comparison with
	// NaN is false, and EXPECT_NEAR fails.
	std::vector<double> fmu(outputs.size(), std::nan(""));
	ASSERT_EQ(unit.fmi.getReal(c, outputs.data(), outputs.size(), fmu.data()), fmi2OK) << log.text();
	unit.fmi.freeInstance(c);

	// the console solver on the unit's own project
	const QString console = m_tmp.filePath("console");
	// The solver works on a copy, so its results stay apart from the unpacked unit.
	ASSERT_TRUE(KOR::Path(m_tmp.filePath("unpacked/resources").toStdString()).copy(KOR::Path(console.toStdString())));
	// The paths are quoted because they may hold spaces. Input from /dev/null keeps the solver
	// from waiting for a key, and its output goes to solver.out, which is shown if the run fails.
	const std::string cmd = "cd '" + console.toStdString() + "' && '" VALLORN_SOLVER_EXE
							"' -x --num-threads=1 Project.v6p < /dev/null > solver.out 2>&1";
	// std::system() returns a wait status, not the exit code, so it has to be taken apart with the
	// macros of sys/wait.h.
	const int status = std::system(cmd.c_str());
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(console + "/solver.out").toStdString();
	for (std::size_t i = 0; i < outputs.size(); ++i) {
		const FMUImport::ModelVariable * v = nullptr;
		for (const FMUImport::ModelVariable & m : unit.md.variables)
			if (m.valueReference == outputs[i])
				v = &m;
		ASSERT_NE(v, nullptr);
		// the output's file carries the definition's name
		QString fileName = QString::fromStdString(v->name);
		// The variable "Heat_flux_outside", for example, belongs to the file "Heat flux
		// outside.v6o".
		fileName.replace('_', ' ');
		const auto rows = VallornTest::resultFileRows((console + "/Project/results/" + fileName + ".v6o").toStdString());
		ASSERT_FALSE(rows.empty()) << fileName.toStdString();
		// The last column of the last row is the value at the end of the run, the same moment at
		// which getReal() was called.
		const double expected = rows.back().back();
		// The tolerance is 0.2 % of the value plus 0.001. An expected 20 may differ by 0.041, and
		// the fixed part keeps the check usable for fluxes near zero.
		EXPECT_NEAR(fmu[i], expected, 2e-3 * std::fabs(expected) + 1e-3) << v->name;
	}
}

TEST_F(FMUExportTest, databasesArePackedAndReReferenced) {
	const QString salt = m_tmp.filePath("db/salts.sdb");
	QDir().mkpath(m_tmp.filePath("db"));
	writeBytes(salt, "TABLE SPECIES\nNa+ ION\n");
	project().init.modelSettingsSalt.m_saltDatabase = KOR::Path(salt.toStdString());
	ASSERT_TRUE(m_window->saveProject());
	VlrFMUExport ex;
	QString error;
	ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
	ASSERT_TRUE(ex.write("Wall", m_out + "/Wall.fmu", m_installDir, QString(), error)) << error.toStdString();
	FMUImport::unzip((m_out + "/Wall.fmu").toStdString(), m_tmp.filePath("unpacked").toStdString());
	EXPECT_EQ(readFile(m_tmp.filePath("unpacked/resources/DB_salt/salts.sdb")), QByteArray("TABLE SPECIES\nNa+ ION\n"));
	VALLORN::Project packed;
	packed.readXML(m_tmp.filePath("unpacked/resources/Project.v6p").toStdString(), false);
	EXPECT_EQ(packed.init.modelSettingsSalt.m_saltDatabase.str(), "${Project Directory}/DB_salt/salts.sdb");
	// rfind() with start position 0 can only match at the beginning, so the result 0 means the
	// path starts with this prefix.
	EXPECT_EQ(packed.materials.m_materialReferences.at(0).m_filePath.str().rfind("${Project Directory}/materials/", 0), 0u);
}

TEST_F(FMUExportTest, sameProjectExportedTwiceKeepsItsGuidAChangedOneGetsAnother) {
	// the guid of the unit written for the open project as it is now, read as an importer reads it
	int n = 0;
	// The counter gives every call its own target and unpack folder, so the second export neither
	// replaces the first nor mixes its files with it.
	const auto exportedGuid = [&]() {
		VlrFMUExport ex;
		QString error;
		EXPECT_TRUE(prepare(ex, error)) << error.toStdString();
		const QString target = m_out + QString("/Wall%1.fmu").arg(++n);
		EXPECT_TRUE(ex.write("Wall", target, m_installDir, QString(), error)) << error.toStdString();
		const QString dir = m_tmp.filePath(QString("unpacked%1").arg(n));
		FMUImport::unzip(target.toStdString(), dir.toStdString());
		const std::string guid = FMUImport::readModelDescription((dir + "/modelDescription.xml").toStdString()).guid;
		// the library reads the unit's guid from its resources
		EXPECT_EQ(readFile(dir + "/resources/guid.txt"), QByteArray::fromStdString(guid + "\n"));
		// the unit's project carries the project's dates, not the time of the export
		VALLORN::Project packed;
		packed.readXML((dir + "/resources/Project.v6p").toStdString(), false);
		for (const VALLORN::Project::projectInfo_t info : { VALLORN::Project::PI_created, VALLORN::Project::PI_lastEdited })
			EXPECT_EQ(packed.projectInfo[info], project().projectInfo[info]) << info;
		return guid;
	};
	const std::string first = exportedGuid();
	EXPECT_EQ(first.size(), 38u);
	// Nothing in the project has changed between the two calls, so any dependence on the time, the
	// target path or chance would show here.
	EXPECT_EQ(exportedGuid(), first);
	// the simulation shortened: another unit
	project().init.interval.m_para[VALLORN::Interval::P_Duration].set("Duration", 24, "h");
	EXPECT_NE(exportedGuid(), first);
}

TEST_F(FMUExportTest, unitGetsTheModeOfTheUmaskAReplacedOneKeepsItsMode) {
	const auto exportUnder = [&](const QString & target, mode_t mask) {
		VlrFMUExport ex;
		QString error;
		EXPECT_TRUE(prepare(ex, error)) << error.toStdString();
		// The umask applies to the whole process, so it is changed for write() alone and put back
		// before anything is checked. prepare() still runs under the normal one.
		const mode_t saved = ::umask(mask);
		const bool written = ex.write("Wall", target, m_installDir, QString(), error);
		::umask(saved);
		EXPECT_TRUE(written) << error.toStdString();
		return std::filesystem::status(target.toStdString()).permissions();
	};
	for (const mode_t mask : { mode_t(022), mode_t(077) }) {
		SCOPED_TRACE(mask);
		const QString target = m_out + QString("/Wall%1.fmu").arg(mask);
		// The mask 022 gives 0666 & ~022 = 0644, and 077 gives 0600. The file name shows the mask
		// in decimal, so the targets are Wall18.fmu and Wall63.fmu.
		EXPECT_EQ(exportUnder(target, mask), std::filesystem::perms(0666 & ~mask));
		// 0640 differs from both 0644 and 0600, so the second export can only end with it by
		// taking over the mode of the file it replaces.
		std::filesystem::permissions(target.toStdString(), std::filesystem::perms(0640));
		EXPECT_EQ(exportUnder(target, mask), std::filesystem::perms(0640));
	}
}

TEST_F(FMUExportTest, entriesCarryTheModesOfAnArchiveForOthersUnderAPrivateUmask) {
	VlrFMUExport ex;
	QString error;
	ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
	const QString target = m_out + "/Private.fmu";
	const mode_t saved = ::umask(077);
	const bool written = ex.write("Wall", target, m_installDir, QString(), error);
	::umask(saved);
	ASSERT_TRUE(written) << error.toStdString();

	// Qt also has separate flags for the current user. Masking with these nine bits leaves just
	// the owner, group and other rights for the comparison.
	const QFileDevice::Permissions ALL = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
		QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
		QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
	const QFileDevice::Permissions READABLE = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
		QFileDevice::ReadOther;
	// As octal modes, READABLE is 0644 and this one is 0755. Folders need the execute bits to be
	// entered, and the libraries get them as well.
	const QFileDevice::Permissions EXECUTABLE = READABLE | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
	QuaZip zip(target);
	ASSERT_TRUE(zip.open(QuaZip::mdUnzip)) << target.toStdString();
	int entries = 0, libraries = 0;
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
		QuaZipFileInfo64 info;
		ASSERT_TRUE(zip.getCurrentFileInfo(&info));
		const bool folder = info.name.endsWith('/');
		const bool library = info.name.startsWith("binaries/") && !folder;
		libraries += library ? 1 : 0;
		++entries;
		EXPECT_EQ(info.getPermissions() & ALL, folder || library ? EXECUTABLE : READABLE) << info.name.toStdString();
	}
	// Guards the loop above, which would check nothing and pass if the archive had no entries.
	EXPECT_GT(entries, 3);
	EXPECT_GT(libraries, 1) << "the unit's library and the libraries it needs";
}

/*! An export that must fail: what is changed, and the start of the message. */
struct FailureCase {
	// Becomes the last part of the test's name, so it has to be unique in the table and made of
	// letters and digits only.
	const char *	name;
	// Handed to write() directly, so the refusal is that of the export itself, without the
	// dialog's checks before it.
	const char *	modelName;
	bool			removeLibrary;
	// Locks the whole output folder, not just the file, so that no new unit can be put in the old
	// one's place.
	bool			lockTarget;
	const char *	message;
};

const FailureCase FAILURE_CASES[] = {
	{ "ampersand", "a&b", false, false, "The model name 'a&b' cannot be used" },
	{ "pathInName", "../x", false, false, "The model name '../x' cannot be used" },
	{ "placeholderInName", "${MODELVARIABLES}", false, false, "The model name '${MODELVARIABLES}' cannot be used" },
	{ "emptyName", "", false, false, "A model name is needed." },
	{ "missingLibrary", "Wall", true, false, "Error copying VALLORN FMI library" },
	{ "unwritableTarget", "Wall", false, true, "Error compressing the FMU archive" },
};

class FailureCases : public FMUExportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureCases, leaveOldTargetByteIdenticalAndNothingTemporary) {
	const FailureCase & c = GetParam();
	const QString target = m_out + "/Wall.fmu";
	writeBytes(target, "old unit");
	if (c.removeLibrary) {
		ASSERT_TRUE(QFile::remove(m_installDir + "/" + VlrFMUExport::LINUX_LIBRARY));
	}
	std::unique_ptr<VallornGuiTest::LockedDir> lock;
	if (c.lockTarget) {
		lock.reset(new VallornGuiTest::LockedDir(m_out));
		// Where the lock has no effect the failure cannot be brought about, so the case is skipped
		// instead of reported as wrong.
		if (!lock->locked()) {
			GTEST_SKIP() << "cannot lock " << m_out.toStdString();
		}
	}
	QString error;
	{
		// The inner block destroys the export before the leftovers are counted, so whatever its
		// destructor removes is gone by then.
		VlrFMUExport ex;
		ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
		EXPECT_FALSE(ex.write(c.modelName, target, m_installDir, QString(), error));
		EXPECT_TRUE(error.startsWith(c.message)) << error.toStdString();
	}
	// Unlocked before the folder is looked at and before the fixture clears up. In the cases
	// without a lock the pointer is null and this does nothing.
	lock.reset();
	EXPECT_EQ(readFile(target), QByteArray("old unit"));
	EXPECT_EQ(entries(m_out, "*"), QStringList({ "Wall.fmu" }));
	EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(FMUExport, FailureCases, ::testing::ValuesIn(FAILURE_CASES),
						 [](const ::testing::TestParamInfo<FailureCase> & i) { return std::string(i.param.name); });

TEST_F(FMUExportTest, targetNamedOnlyByItsExtensionIsWrittenAndTheTemporaryDirectoryStays) {
	VlrFMUExport ex;
	QString error;
	ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
	// The name before the extension is empty here. A temporary path formed from it would be the
	// temporary directory itself, which is why that directory must still exist afterwards.
	ASSERT_TRUE(ex.write("Wall", m_out + "/.fmu", m_installDir, QString(), error)) << error.toStdString();
	EXPECT_EQ(entries(m_out, "*"), QStringList({ ".fmu" }));
	EXPECT_TRUE(QDir::temp().exists());
	FMUImport::Unit unit((m_out + "/.fmu").toStdString(), m_tmp.filePath("unpacked").toStdString());
	EXPECT_EQ(unit.md.modelIdentifier, "Wall");
}

TEST_F(FMUExportTest, climateFileOutsideTheUnitRefusesTheExportNamingIt) {
	// a climate condition whose kind does not use its file still refers to one
	project().conditions.climateConditions[2].m_filename = KOR::Path("/elsewhere/indoor.ccd");
	ASSERT_TRUE(m_window->saveProject());
	VlrFMUExport ex;
	QString error;
	// The refusal comes already from prepare(), before any target is named, and the message has to
	// give both the file and the condition that refers to it.
	EXPECT_FALSE(prepare(ex, error));
	EXPECT_TRUE(error.contains("/elsewhere/indoor.ccd")) << error.toStdString();
	EXPECT_TRUE(error.contains("Indoor temperature")) << error.toStdString();
}

/*! A row of a variable table as the user reads it. */
struct VariableRow {
	const char *	name;
	const char *	quantity;
	const char *	unit;
};

/*! The texts of the table's header sections and rows. */
QStringList headerTexts(const QTableWidget * t) {
	QStringList texts;
	for (int c = 0; c < t->columnCount(); ++c)
		texts << t->horizontalHeaderItem(c)->text();
	return texts;
}

// Compares by position, so the order of the rows counts. A different row count leaves this helper
// at once, before an index could run past the expected rows, but the calling test goes on.
void expectRows(const QTableWidget * t, const std::vector<VariableRow> & expected) {
	ASSERT_EQ(t->rowCount(), static_cast<int>(expected.size())) << t->objectName().toStdString();
	for (int r = 0; r < t->rowCount(); ++r) {
		SCOPED_TRACE(expected[std::size_t(r)].name);
		EXPECT_EQ(t->item(r, 0)->text(), QString::fromUtf8(expected[std::size_t(r)].name));
		EXPECT_EQ(t->item(r, 1)->text(), QString::fromUtf8(expected[std::size_t(r)].quantity));
		EXPECT_EQ(t->item(r, 2)->text(), QString::fromUtf8(expected[std::size_t(r)].unit));
	}
}

TEST_F(FMUExportTest, screenshotShowsTheProjectsInputsAndScalarOutputsInDisplayUnits) {
	VlrFMUExport ex;
	QString error;
	ASSERT_TRUE(prepare(ex, error)) << error.toStdString();
	VlrFMIExportDialog dlg(m_window.get());
	// The checks sit in the handler. If no dialog appeared none of them would run, and only this
	// flag makes the test fail.
	bool shown = false;
	VallornGuiTest::handleNextDialog([&]() { dlg.edit(m_projectFile, ex.unit().project, ex.unit().variables); },
		[&](QDialog * d) {
			shown = true;
			VallornGuiTest::screenshot(d, "fmu-export");
			EXPECT_EQ(d->windowTitle(), "FMU Export");
			EXPECT_EQ(d->findChild<QLineEdit *>("lineEditModelName")->text(), "My_Wall");
			EXPECT_EQ(d->findChild<Wendle::BrowseFilenameWidget *>("lineEditFilePath")->filename(),
					  QFileInfo(m_projectFile).absolutePath() + "/My_Wall.fmu");
			// the two climate conditions of kind External, as the project file names them
			const QTableWidget * inputs = d->findChild<QTableWidget *>("tableWidgetInputVars");
			EXPECT_EQ(headerTexts(inputs), QStringList({ "Variable name", "Condition type", "Unit" }));
			expectRows(inputs, {
				{ "ClimateCond.Outdoor_temperature", "Temperature", "\u00b0C" },
				{ "ClimateCond.Outdoor_relative_humidity", "Relative humidity", "%" } });
			// the project's output definitions of one value each (no profiles), in file order,
			// with the quantity's name and the unit the definition asks for
			const QTableWidget * outputs = d->findChild<QTableWidget *>("tableWidgetOutputVars");
			EXPECT_EQ(headerTexts(outputs), QStringList({ "Variable name", "Output quantity", "Unit" }));
			expectRows(outputs, {
				{ "Moisture_mass_total", "Moisture mass density", "kg" },
				{ "Moisture_mass_density_brick", "Moisture mass density", "kg/m\u00b3" },
				{ "Moisture_mass_density_mineral_wool", "Moisture mass density", "kg/m\u00b3" },
				{ "Heat_flux_outside", "Heat conduction flux", "W/m\u00b2" },
				{ "Heat_flux_inside", "Heat conduction flux", "W/m\u00b2" },
				{ "Vapour_flux_outside", "Water vapour diffusion flux", "g/(m\u00b2\u00b7h)" },
				{ "Vapour_flux_inside", "Water vapour diffusion flux", "g/(m\u00b2\u00b7h)" },
				{ "Surface_temperature_inside", "Temperature", "\u00b0C" },
				{ "Surface_relative_humidity_inside", "Relative humidity", "%" } });
			// the outputs are not squeezed below the two inputs
			EXPECT_GT(outputs->height(), inputs->height());
			for (const char * name : { "pushButtonGenerateFMU", "lineEditModelName" }) {
				QWidget * w = d->findChild<QWidget *>(name);
				EXPECT_TRUE(w->isVisible() && w->isEnabled()) << name;
			}
			const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(d);
			EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
		}, false);
	EXPECT_TRUE(shown);
}

} // namespace
