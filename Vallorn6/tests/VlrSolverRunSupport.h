/*	Running the console solver on project files from a test, expecting a run to end without
	error, and reading what it wrote. The test target defines VALLORN_SOLVER_EXE.
*/
#ifndef VlrSolverRunSupportH
#define VlrSolverRunSupportH

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace VlrSolverRun {

/*! The text in single quotes for the shell. */
inline std::string quoted(const std::string & s) {
	std::string q = "'";
	for (char c : s)
		q += c == '\'' ? std::string("'\\''") : std::string(1, c);
	return q + "'";
}

/*! Shell command that runs the solver on a project file and leaves "<file>.rc" and ".out". */
inline std::string solverRun(const QString & projectFile) {
	const QFileInfo f(projectFile);
	const std::string dir = f.absolutePath().toStdString();
	const std::string name = f.fileName().toStdString();
	return "(cd " + quoted(dir) + " && timeout 300 " + quoted(VALLORN_SOLVER_EXE) +
		   " -x --num-threads=1 " + quoted(name) + " < /dev/null > " + quoted(name + ".out") +
		   " 2>&1; echo $? > " + quoted(name + ".rc") + ")";
}

/*! Runs the solver on the (saved) project file and expects it to end without error; else a
	fatal failure that shows the solver's output (call it through ASSERT_NO_FATAL_FAILURE).
*/
inline void expectSolverRunEnds(const QString & projectFile) {
	ASSERT_EQ(std::system(solverRun(projectFile).c_str()), 0);
	const auto text = [](const QString & file) {
		std::ifstream in(file.toStdString(), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	};
	ASSERT_EQ(text(projectFile + ".rc"), "0\n") << text(projectFile + ".out");
}

/*! The result directory of a project file. */
inline std::filesystem::path resultDirOf(const QString & projectFile) {
	const QFileInfo f(projectFile);
	return std::filesystem::path(f.absolutePath().toStdString()) / f.completeBaseName().toStdString() / "results";
}

/*! Data rows of every result file of a run, by file name (headers name the project file). */
inline std::map<std::string, std::vector<std::string>> resultRows(const std::filesystem::path & resultDir) {
	std::map<std::string, std::vector<std::string>> r;
	if (!std::filesystem::is_directory(resultDir))
		return r;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(resultDir)) {
		if (e.path().extension() != ".v6o")
			continue;
		std::ifstream in(e.path());
		std::string line;
		std::vector<std::string> & rows = r[e.path().filename().string()];
		while (std::getline(in, line))
			if (!line.empty() && line.find('=') == std::string::npos)
				rows.push_back(line);
	}
	return r;
}

} // namespace VlrSolverRun

#endif // VlrSolverRunSupportH
