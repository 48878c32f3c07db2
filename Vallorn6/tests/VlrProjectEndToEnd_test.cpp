/*	A copy of an example saved under a new name in another directory, and the same project
	exported as a package and extracted elsewhere, run in the console solver to the results
	of the original, value for value.
*/
#include <cstdlib>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <VALLORN_Project.h>

#include "VlrProjectPackage.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;

namespace {

/*! Data rows of every result file of a run, by file name (headers name the project file). */
std::map<std::string, std::vector<std::string>> resultRows(const fs::path & resultDir) {
	std::map<std::string, std::vector<std::string>> r;
	if (!fs::is_directory(resultDir))
		return r;
	for (const fs::directory_entry & e : fs::directory_iterator(resultDir)) {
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

/*! One word for the shell. */
std::string quoted(const std::string & s) {
	std::string q = "'";
	for (char c : s)
		q += c == '\'' ? std::string("'\\''") : std::string(1, c);
	return q + "'";
}

/*! Shell command that runs the solver on a project file and leaves "<file>.rc" and ".out". */
std::string solverRun(const QString & projectFile) {
	const QFileInfo f(projectFile);
	const std::string dir = f.absolutePath().toStdString();
	const std::string name = f.fileName().toStdString();
	return "(cd " + quoted(dir) + " && timeout 300 " + quoted(VALLORN_SOLVER_EXE) +
		   " -x --num-threads=1 " + quoted(name) + " < /dev/null > " + quoted(name + ".out") +
		   " 2>&1; echo $? > " + quoted(name + ".rc") + ")";
}

fs::path resultDirOf(const QString & projectFile) {
	const QFileInfo f(projectFile);
	return fs::path(f.absolutePath().toStdString()) / f.completeBaseName().toStdString() / "results";
}

class EndToEndTest : public HandlerFixture {};

} // namespace


TEST_F(EndToEndTest, savedElsewhereAndPackagedProjectsRunToTheOriginalsResults) {
	const QString original = copyExample(m_tmp.m_path / "original", "ExteriorWall");
	// sixty days keep the three runs short; every copy starts from this file
	replaceInFile(original, "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
				  "<KOR:Parameter name=\"Duration\" unit=\"d\">60</KOR:Parameter>");
	load(original);

	// saved under a new name in another directory
	const QString moved = QString::fromStdString(m_tmp.path("elsewhere/deeper/MovedWall.v6p"));
	QDir().mkpath(QFileInfo(moved).absolutePath());
	ASSERT_TRUE(handler().saveProject(nullptr, moved, false));

	// packed from the saved file and unpacked where the user chooses
	const QString package = QString::fromStdString(m_tmp.path("transfer/MovedWall.v6pp"));
	QDir().mkpath(QFileInfo(package).absolutePath());
	ASSERT_TRUE(VlrProjectPackage::exportProjectPackage(nullptr, package, false));
	const QString target = QString::fromStdString(m_tmp.path("other computer"));
	QDir().mkpath(target);
	QString extracted = package;
	runWithModals([&]() { ASSERT_TRUE(VlrProjectPackage::extractPackageFile(nullptr, extracted, false)); }, {
		[&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			dlg->findChild<QLineEdit *>("fileNameEdit")->setText(target);
			static_cast<QDialog *>(dlg)->accept();
		} });
	ASSERT_EQ(extracted, target + "/MovedWall.v6p");

	const std::string cmd = solverRun(original) + " & " + solverRun(moved) + " & " + solverRun(extracted) + " & wait";
	ASSERT_EQ(std::system(cmd.c_str()), 0);
	for (const QString & f : { original, moved, extracted })
		ASSERT_EQ(readFile(f + ".rc"), "0\n") << f.toStdString() << "\n" << readFile(f + ".out");

	const auto expected = resultRows(resultDirOf(original));
	ASSERT_GE(expected.size(), 10u);
	for (const auto & file : expected)
		ASSERT_FALSE(file.second.empty()) << file.first;
	EXPECT_EQ(resultRows(resultDirOf(moved)), expected);
	EXPECT_EQ(resultRows(resultDirOf(extracted)), expected);
}
