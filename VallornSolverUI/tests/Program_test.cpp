/*	The built program VallornSolverUI run as a user runs it, headless: the examples give the
	console solver's results, also under a German locale, failures end with exit code 1 and
	the user's Abort with 3.
	The start-up dialogs (help, version, option and set-up errors) are driven in process.
*/
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <gui/VallornGuiTestSupport.h>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <KOR_Path.h>

#include <VALLORN_MODEL_OutputFolderLock.h>
#include <VALLORN_ThreadCount.h>

#include "ExampleReferences.h"
#include "SolverUIProgram.h"
#include "SolverUITestSupport.h"

using namespace SolverUITest;
namespace fs = std::filesystem;

namespace {

struct ProcessResult {
	int		exitCode = -1;
	QString	output;
};

/*! Runs a program headless with the arguments; the environment gets the extra variables. */
ProcessResult runProgram(const char * program, const QStringList & arguments,
						 const QStringList & environment = QStringList(), int timeoutMs = 280000)
{
	QProcess p;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("QT_QPA_PLATFORM", "offscreen");
	for (const QString & e : environment)
		env.insert(e.section('=', 0, 0), e.section('=', 1));
	p.setProcessEnvironment(env);
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(program, arguments);
	ProcessResult r;
	if (!p.waitForFinished(timeoutMs)) {
		p.kill();
		p.waitForFinished();
		r.output = "time-out";
		return r;
	}
	r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
	r.output = QString::fromUtf8(p.readAll());
	return r;
}

/*! The names of the files in a directory. */
std::set<std::string> fileNames(const fs::path & dir) {
	std::set<std::string> names;
	if (fs::is_directory(dir))
		for (const fs::directory_entry & e : fs::directory_iterator(dir))
			names.insert(e.path().filename().string());
	return names;
}

/*! Both runs leave the same log and result files, and every data line of every result file is equal. */
void expectSameResults(const ExampleCopy & gui, const ExampleCopy & console) {
	EXPECT_EQ(fileNames(gui.outputDir() / "log"), fileNames(console.outputDir() / "log"));
	const std::set<std::string> results = fileNames(console.results());
	ASSERT_FALSE(results.empty());
	EXPECT_EQ(fileNames(gui.results()), results);
	for (const std::string & name : results) {
		if (fs::path(name).extension() != ".v6o")
			continue;
		SCOPED_TRACE(name);
		const std::vector<std::vector<double> > a = VallornTest::resultFileRows(gui.results() / name);
		const std::vector<std::vector<double> > b = VallornTest::resultFileRows(console.results() / name);
		ASSERT_FALSE(b.empty());
		EXPECT_EQ(a, b);
	}
}

class ProgramExamples : public ::testing::TestWithParam<std::string> {};

} // namespace


TEST_P(ProgramExamples, HeadlessRunGivesTheConsoleSolversResults) {
	ExampleCopy gui(GetParam());
	ExampleCopy console(GetParam());
	const ProcessResult g = runProgram(VALLORN_SOLVERUI_EXE, { "-x", "--num-threads=1", QString::fromStdString(gui.project()) });
	ASSERT_EQ(g.exitCode, 0) << g.output.right(3000).toStdString();
	const ProcessResult c = runProgram(VALLORN_SOLVER_EXE, { "-x", "--num-threads=1", QString::fromStdString(console.project()) });
	ASSERT_EQ(c.exitCode, 0) << c.output.right(3000).toStdString();
	EXPECT_TRUE(g.output.contains("Solver thread has finished."));
	expectSameResults(gui, console);
}

INSTANTIATE_TEST_SUITE_P(Examples, ProgramExamples, ::testing::Values("Wall1D", "ExteriorWall"),
						 [](const ::testing::TestParamInfo<std::string> & i) { return i.param; });


/*! Sets the duration of the simulation interval of a project file in days. */
void setDurationDays(const std::string & project, const std::string & days) {
	std::ifstream in(project, std::ios::binary);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	const std::string key = "<KOR:Parameter name=\"Duration\" unit=\"";
	const std::size_t pos = text.find(key);
	ASSERT_NE(pos, std::string::npos);
	text.replace(pos, text.find("</KOR:Parameter>", pos) - pos, key + "d\">" + days);
	std::ofstream(project, std::ios::binary) << text;
}


// A finished run continued to a later end: the first means after the old end are those of an
// uninterrupted run (the last step of the first run went past its end).
TEST(Program, FinishedRunContinuedToALaterEndGivesTheUninterruptedMeans) {
	ExampleCopy gui("Wall1D");
	ExampleCopy console("Wall1D");
	setDurationDays(gui.project(), "1");
	setDurationDays(console.project(), "2");
	const ProcessResult first = runProgram(VALLORN_SOLVERUI_EXE, { "-x", "--num-threads=1", QString::fromStdString(gui.project()) });
	ASSERT_EQ(first.exitCode, 0) << first.output.right(3000).toStdString();
	setDurationDays(gui.project(), "2");
	const ProcessResult continued = runProgram(VALLORN_SOLVERUI_EXE,
		{ "-x", "--num-threads=1", "--restart", QString::fromStdString(gui.project()) });
	ASSERT_EQ(continued.exitCode, 0) << continued.output.right(3000).toStdString();
	const ProcessResult c = runProgram(VALLORN_SOLVER_EXE, { "-x", "--num-threads=1", QString::fromStdString(console.project()) });
	ASSERT_EQ(c.exitCode, 0) << c.output.right(3000).toStdString();
	struct Mean { const char * file; const char * keyword; const char * unit; };
	const Mean means[] = {
		{ "Heat flux inside.v6o", "FluxHeatConduction", "W/m2" },
		{ "Heat flux outside.v6o", "FluxHeatConduction", "W/m2" },
		{ "Vapour flux inside.v6o", "FluxVaporDiffusion", "g/m2h" },
		{ "Vapour flux outside.v6o", "FluxVaporDiffusion", "g/m2h" },
	};
	for (const Mean & m : means) {
		SCOPED_TRACE(m.file);
		const std::vector<std::vector<double> > a = VallornTest::resultFileRows(gui.results() / m.file);
		const std::vector<std::vector<double> > b = VallornTest::resultFileRows(console.results() / m.file);
		ASSERT_EQ(a.size(), 49u);
		ASSERT_EQ(b.size(), 49u);
		double largest = 0;
		for (const std::vector<double> & r : b)
			largest = std::max(largest, std::fabs(r.at(1)));
		const VallornTest::ReferenceTolerance tol = VallornTest::referenceTolerance(m.keyword, m.unit);
		// the row of the old end (24 h) and the two after it
		for (std::size_t i = 24; i <= 26; ++i) {
			ASSERT_EQ(a[i].size(), 2u);
			EXPECT_EQ(a[i][0], b[i][0]);
			EXPECT_NEAR(a[i][1], b[i][1], tol.abs + tol.rel * std::fabs(b[i][1]) + tol.range * largest) << "row at " << a[i][0] << " h";
		}
	}
}


// Qt takes its locale from LANG (the C library may lack it): numbers are written the same.
TEST(Program, GermanLocaleGivesTheSameResults) {
	ExampleCopy gui("Wall1D");
	ExampleCopy console("Wall1D");
	const ProcessResult g = runProgram(VALLORN_SOLVERUI_EXE, { "-x", "--num-threads=1", QString::fromStdString(gui.project()) },
									   { "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8" });
	ASSERT_EQ(g.exitCode, 0) << g.output.right(3000).toStdString();
	const ProcessResult c = runProgram(VALLORN_SOLVER_EXE, { "-x", "--num-threads=1", QString::fromStdString(console.project()) });
	ASSERT_EQ(c.exitCode, 0);
	expectSameResults(gui, console);
}


namespace {

struct FailureCase {
	const char *	name;
	QStringList		options;
	bool			removeClimate;	///< the climate folder of the copy is removed (the run fails in the thread)
	bool			missingProject;	///< a project file that does not exist
	const char *	expectedText;
};

std::ostream & operator<<(std::ostream & os, const FailureCase & c) { return os << c.name; }

const FailureCase FAILURE_CASES[] = {
	{ "SetupFailure", { "-x" }, false, true, "Error creating solver directories." },
	{ "RunFailure", { "-x", "--num-threads=1" }, true, false, "Critical error, simulation aborted." },
	{ "ThreadCountNoNumber", { "-x", "--num-threads=abc" }, false, false, "Use 'VallornSolverUI --help' for help." }
};

class ProgramFailures : public ::testing::TestWithParam<FailureCase> {};

} // namespace


TEST_P(ProgramFailures, ExitCodeOneWithTheMessage) {
	const FailureCase & c = GetParam();
	ExampleCopy example("ExteriorWall");
	if (c.removeClimate)
		fs::remove_all(example.m_dir.m_path / "ExteriorWall" / "climate");
	const std::string project = c.missingProject ? example.m_dir.path("missing.v6p") : example.project();
	QStringList arguments = c.options;
	arguments << QString::fromStdString(project);
	const ProcessResult r = runProgram(VALLORN_SOLVERUI_EXE, arguments, QStringList(), 120000);
	EXPECT_EQ(r.exitCode, 1) << r.output.right(3000).toStdString();
	EXPECT_TRUE(r.output.contains(c.expectedText)) << r.output.right(3000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Failures, ProgramFailures, ::testing::ValuesIn(FAILURE_CASES),
						 [](const ::testing::TestParamInfo<FailureCase> & i) { return std::string(i.param.name); });


namespace {

/*! Runs the program in this process on the words; the dialog it opens is read and accepted. */
int runWithDialog(const std::vector<std::string> & words, QString & dialogText, bool & dialogShown,
				  const QString & screenshotName) {
	std::vector<std::string> storage(words);
	std::vector<char *> argv;
	for (std::string & w : storage)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);
	int exitCode = -1;
	dialogShown = VallornGuiTest::handleNextDialog([&]() {
		exitCode = runSolverUI(*qobject_cast<QApplication *>(qApp), static_cast<int>(storage.size()), argv.data());
	}, [&](QDialog * dlg) {
		QPlainTextEdit * edit = dlg->findChild<QPlainTextEdit *>("plainTextEdit");
		if (edit != nullptr) {
			dialogText = edit->toPlainText();
			EXPECT_TRUE(edit->isReadOnly());
			EXPECT_TRUE(edit->font().fixedPitch() || edit->font().family().contains("Mono") ||
						edit->font().family() == "Courier New");
		}
		EXPECT_EQ(dlg->windowTitle(), "Vallorn 6 Solver");
		VallornGuiTest::screenshot(dlg, "VallornSolverUI_InfoDialog_" + screenshotName);
	}, true);
	return exitCode;
}

struct DialogCase {
	const char *				name;
	std::vector<std::string>	options;
	int							exitCode;
	const char *				text;
};

std::ostream & operator<<(std::ostream & os, const DialogCase & c) { return os << c.name; }

const DialogCase DIALOG_CASES[] = {
	// help, man page and version come on the console, without a window (see the programs' table)
	{ "MissingProjectFile", {}, 1, "Use 'VallornSolverUI --help' for help." },
	{ "ThreadCountNoNumber", { "--num-threads=abc", "p.v6p" }, 1, "Use 'VallornSolverUI --help' for help." },
	{ "ProjectFileMissing", { "/nonexistent/folder/p.v6p" }, 1, "Critical error." }
};

class ProgramDialogs : public ::testing::TestWithParam<DialogCase> {};

} // namespace


TEST_P(ProgramDialogs, DialogTextAndExitCode) {
	const DialogCase & c = GetParam();
	std::vector<std::string> words = { "VallornSolverUI" };
	words.insert(words.end(), c.options.begin(), c.options.end());
	QString text;
	bool shown = false;
	const int exitCode = runWithDialog(words, text, shown, c.name);
	EXPECT_TRUE(shown);
	EXPECT_EQ(exitCode, c.exitCode);
	EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(StartUp, ProgramDialogs, ::testing::ValuesIn(DIALOG_CASES),
						 [](const ::testing::TestParamInfo<DialogCase> & i) { return std::string(i.param.name); });


namespace {

class InfoDialogOnScreens : public ::testing::TestWithParam<VallornGuiTest::ScreenCase> {};

} // namespace


// Nothing clipped in the information dialog of each start-up case (help, man page, version,
// errors) on laptop and desktop screens with 9 and 12 pt fonts, and it opens inside the room
// each screen leaves.
TEST_P(InfoDialogOnScreens, NothingClippedAndInsideTheScreen) {
	const VallornGuiTest::ScreenCase & sc = GetParam();
	VallornGuiTest::ScreenFont font(sc);
	QStringList lines;
	for (const DialogCase & c : DIALOG_CASES) {
		std::vector<std::string> storage = { "VallornSolverUI" };
		storage.insert(storage.end(), c.options.begin(), c.options.end());
		std::vector<char *> argv;
		for (std::string & w : storage)
			argv.push_back(&w[0]);
		argv.push_back(nullptr);
		const bool shown = VallornGuiTest::handleNextDialog([&]() {
			runSolverUI(*qobject_cast<QApplication *>(qApp), static_cast<int>(storage.size()), argv.data());
		}, [&](QDialog * dlg) {
			lines << VallornGuiTest::clippedInWindow(dlg, sc, c.name, {});
			VallornGuiTest::screenshot(dlg, QString("VallornSolverUI_InfoDialog_%1_%2").arg(sc.name, c.name));
		}, true);
		EXPECT_TRUE(shown) << c.name;
	}
	EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, InfoDialogOnScreens, ::testing::ValuesIn(VallornGuiTest::SCREEN_CASES),
						 [](const ::testing::TestParamInfo<VallornGuiTest::ScreenCase> & i) { return std::string(i.param.name); });


// The OpenMP team of the graphical solver spins for a bounded time too, unless the user chose
// otherwise (the runtime lists its spin count with OMP_DISPLAY_ENV=verbose).
TEST(Program, OpenMPThreadsSpinBoundedUnlessAPolicyIsGiven) {
	VallornTest::TempDir dir("solverui");
	const QString missing = QString::fromStdString(dir.path("missing.v6p"));
	const QString bounded = QString("GOMP_SPINCOUNT = '%1'").arg(VALLORN::WAIT_SPIN_COUNT);
	ProcessResult r = runProgram(VALLORN_SOLVERUI_EXE, { "-x", missing }, { "OMP_DISPLAY_ENV=verbose" }, 60000);
	EXPECT_TRUE(r.output.contains(bounded)) << r.output.toStdString();
	r = runProgram(VALLORN_SOLVERUI_EXE, { "-x", missing }, { "OMP_DISPLAY_ENV=verbose", "OMP_WAIT_POLICY=ACTIVE" }, 60000);
	EXPECT_TRUE(r.output.contains("OMP_WAIT_POLICY = 'ACTIVE'")) << r.output.toStdString();
	EXPECT_FALSE(r.output.contains(bounded)) << r.output.toStdString();
}


TEST(Program, FolderHeldByAnotherSolverIsRefusedWithTheHolderNamed) {
	ExampleCopy example("Wall1D");
	fs::create_directories(example.outputDir());
	// another solver runs on the project (here: this process holds the folder as one does)
	VALLORN_MODEL::OutputFolderLock running;
	running.acquire(KOR::Path(example.outputDir().string()));
	const std::string holder = "is in use by another solver (process " + std::to_string(::getpid()) + ")";

	// started by the user: a dialog says so, exit code 1
	QString text;
	bool shown = false;
	const int exitCode = runWithDialog({ "VallornSolverUI", "--num-threads=1", example.project() }, text, shown, "FolderInUse");
	EXPECT_TRUE(shown);
	EXPECT_EQ(exitCode, 1);
	EXPECT_TRUE(text.contains(QString::fromStdString(holder))) << text.toStdString();
	// headless, from a script: the same
	const ProcessResult r = runProgram(VALLORN_SOLVERUI_EXE, { "-x", "--num-threads=1", QString::fromStdString(example.project()) });
	EXPECT_EQ(r.exitCode, 1) << r.output.right(3000).toStdString();
	EXPECT_TRUE(r.output.contains(QString::fromStdString(holder))) << r.output.right(3000).toStdString();
	// nothing of the running solver's was touched
	EXPECT_FALSE(fs::exists(example.outputDir() / "log" / "screenlog.txt"));
	EXPECT_TRUE(fileNames(example.results()).empty());
}


// The user's Abort ends the program with an exit code of its own (3), which a caller tells from a
// failure (1); the screen log says so in its last line, with the time the run reached.
TEST(Program, AbortEndsWithTheExitCodeOfAStop) {
	ExampleCopy example("ExteriorWall");
	std::vector<std::string> storage = { "VallornSolverUI", "--num-threads=1", example.project() };
	std::vector<char *> argv;
	for (std::string & w : storage)
		argv.push_back(&w[0]);
	argv.push_back(nullptr);
	// as the user: Abort once the run shows progress, Close once it has ended
	enum { RUNNING, ABORTED, CLOSED } step = RUNNING;
	QTimer user;
	user.setInterval(20);
	QObject::connect(&user, &QTimer::timeout, [&]() {
		for (QWidget * top : QApplication::topLevelWidgets()) {
			SolverMainWindow * w = qobject_cast<SolverMainWindow *>(top);
			if (w == nullptr || !w->isVisible())
				continue;
			if (step == RUNNING && w->m_rawTimes.size() >= 2) {
				QTest::mouseClick(w->m_pushButtonAbort, Qt::LeftButton);
				step = ABORTED;
			}
			else if (step == ABORTED && !w->m_solverThread->isRunning() && !w->m_pushButtonAbort->isEnabled()) {
				QTest::mouseClick(w->m_pushButtonClose, Qt::LeftButton);
				step = CLOSED;
			}
		}
	});
	user.start();
	const int exitCode = runSolverUI(*qobject_cast<QApplication *>(qApp), static_cast<int>(storage.size()), argv.data());
	user.stop();
	ASSERT_EQ(step, CLOSED);
	EXPECT_EQ(exitCode, SolverMainWindow::EXIT_CODE_ABORTED);
	EXPECT_EQ(exitCode, 3);
	const std::string log = VallornTest::TempDir::readFile(example.outputDir() / "log" / "screenlog.txt");
	const std::size_t last = log.rfind("Solver thread has finished. Run aborted at t=");
	ASSERT_NE(last, std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
	EXPECT_EQ(log.find('\n', last), log.size() - 1) << "not the last line";
}


// A reader of the program's standard output that goes away (the main program that started it
// ended, a closed terminal) ends its console output, not its run: it completes with exit code 0
// and its summary. The child starts with SIGPIPE at its default, as from a shell.
TEST(Program, ReaderOfTheOutputGoneTheRunCompletes) {
	ExampleCopy example("Wall1D");
	const std::string project = example.project();
	const std::string program = VALLORN_SOLVERUI_EXE;
	const std::vector<const char *> argv = { program.c_str(), "-x", "--num-threads=1", project.c_str(), nullptr };
	int out[2];
	ASSERT_EQ(::pipe(out), 0);
	const pid_t pid = ::fork();
	ASSERT_GE(pid, 0);
	if (pid == 0) {
		::signal(SIGPIPE, SIG_DFL);
		::setenv("QT_QPA_PLATFORM", "offscreen", 1);
		const int nullDev = ::open("/dev/null", O_RDWR);
		if (nullDev < 0)
			::_exit(126);
		::dup2(nullDev, STDIN_FILENO);
		::dup2(out[1], STDOUT_FILENO);
		::dup2(nullDev, STDERR_FILENO);
		::close(out[0]);
		::close(out[1]);
		::execv(program.c_str(), const_cast<char * const *>(argv.data()));
		::_exit(127);
	}
	::close(out[1]);
	// the first bytes, then the reader is gone
	char buf[64];
	EXPECT_GT(::read(out[0], buf, sizeof(buf)), 0);
	::close(out[0]);
	int status = 0;
	bool ended = false;
	ASSERT_TRUE(VallornGuiTest::waitFor([&]() { return ended || (ended = ::waitpid(pid, &status, WNOHANG) == pid); }, 240000));
	EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
	EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
	EXPECT_TRUE(fs::is_regular_file(example.outputDir() / "log" / "summary.txt"));
	const std::string log = VallornTest::TempDir::readFile(example.outputDir() / "log" / "screenlog.txt");
	EXPECT_NE(log.find("Solver thread has finished."), std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}
