/*	Helpers of the graphical solver's tests: copies of the example projects in a temporary
	directory, a parsed command line, and a window that runs one of them.
*/
#ifndef SolverUITestSupportH
#define SolverUITestSupportH

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QPlainTextEdit>
#include <QTest>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include <VALLORN_ArgParser.h>

#include "SolverMainWindow.h"
#include "SolverThread.h"

namespace SolverUITest {

/*! A copy of an example project (with the shared example materials) in a temporary directory. */
struct ExampleCopy {
	explicit ExampleCopy(const std::string & name) : m_dir("solverui"), m_name(name) {
		const std::filesystem::path examples(VALLORN_EXAMPLES_DIR);
		VallornTest::copyExampleTree(examples / name, m_dir.m_path / name);
		VallornTest::copyExampleTree(examples / "materials", m_dir.m_path / "materials");
	}
	std::string project() const { return (m_dir.m_path / m_name / (m_name + ".v6p")).string(); }
	std::filesystem::path outputDir() const { return m_dir.m_path / m_name / m_name; }
	std::filesystem::path results() const { return outputDir() / "results"; }

	VallornTest::TempDir	m_dir;
	std::string				m_name;
};

/*! Parses a command line given as words (program name first). */
inline std::unique_ptr<VALLORN::ArgParser> parsedArgs(const std::vector<std::string> & words) {
	std::unique_ptr<VALLORN::ArgParser> args(new VALLORN::ArgParser);
	args->m_appname = "VallornSolverUI";
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args->parse(static_cast<int>(argv.size()), argv.data());
	return args;
}

/*! A shown window running the example with the options (the project file last). */
struct WindowRun {
	WindowRun(const ExampleCopy & example, const std::vector<std::string> & options) {
		std::vector<std::string> words = { "VallornSolverUI" };
		words.insert(words.end(), options.begin(), options.end());
		words.push_back(example.project());
		m_args = parsedArgs(words);
		m_window.reset(new SolverMainWindow);
		m_window->show();
		m_window->setupAndRunSolver(*m_args);
	}
	/*! The console view's text. */
	QString console() const { return m_window->m_textBrowserConsoleLog->toPlainText(); }
	/*! Waits until the console shows that the thread has finished. */
	bool waitFinished(int timeoutMs = 120000) {
		return QTest::qWaitFor([this]() { return console().contains("Solver thread has finished."); }, timeoutMs);
	}
	/*! Waits until the window has taken this many progress points. */
	bool waitUpdates(std::size_t count, int timeoutMs = 60000) {
		return QTest::qWaitFor([this, count]() { return m_window->m_rawTimes.size() >= count; }, timeoutMs);
	}

	std::unique_ptr<VALLORN::ArgParser>		m_args;
	std::unique_ptr<SolverMainWindow>		m_window;
};

} // namespace SolverUITest

#endif // SolverUITestSupportH
