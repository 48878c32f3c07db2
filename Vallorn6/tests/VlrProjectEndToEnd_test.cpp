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
#include "VlrSolverRunSupport.h"

using namespace VlrProjectTest;
using namespace VlrSolverRun;

namespace {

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
	runWithModals([&]() { ASSERT_TRUE(VlrProjectPackage::extractPackageFile(nullptr, extracted, false)); },
				  { chooseFile(target) });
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
