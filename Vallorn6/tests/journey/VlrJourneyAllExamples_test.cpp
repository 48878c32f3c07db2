/*	Every shipped example with both solvers, from the build tree as the README builds it: the
	user opens the example through the File menu, the project check finds no error and the
	materials dock shows no material with a warning, the solver is chosen on the simulation view
	and started with a PATH that holds none of the build's folders (the program finds its
	solvers by itself), and the run ends with exit code 0 and result files of at least two time
	points each.

	To keep the table short, the copied project's simulation time is cut to two days before it
	is opened (every output grid of the examples has a step of one day or less; the assessment's
	yearly files then hold their first time point only).
*/
#include <algorithm>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <Wendle_ProcessLauncher.h>

#include "VlrExampleTestSupport.h"
#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"
#include "VlrMaterialListWidget.h"
#include "VlrProjectCheckFinding.h"
#include "VlrSimulationStartWidget.h"

using namespace VlrJourney;

namespace {

struct ExampleRun {
	const char *	example;
	bool			graphical;
};

void PrintTo(const ExampleRun & r, std::ostream * os) {
	*os << r.example << (r.graphical ? " with the graphical solver" : " with the console solver");
}

/*! The assessment's files on its yearly grid: in a run of two days only their first time point. */
const char * const YEARLY_FILES[] = { "Internal_MoistMassIntegral.v6o", "Internal_IceCheckIntegral.v6o" };

std::vector<ExampleRun> allRuns() {
	std::vector<ExampleRun> runs;
	for (const char * e : VlrProjectTest::SHIPPED_EXAMPLES)
		for (bool graphical : { false, true })
			runs.push_back({ e, graphical });
	return runs;
}

QString readText(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace


class JourneyAllExamples : public JourneyFixture, public ::testing::WithParamInterface<ExampleRun> {
protected:
	/*! The example with the shared folders and the other examples it refers to ("../Name/..."). */
	QString copyWithNeighbours(const QString & name) {
		const QString project = copyExample(name);
		const QRegularExpression neighbour("\\$\\{Project Directory\\}/\\.\\./([A-Za-z0-9_]+)/");
		QRegularExpressionMatchIterator it = neighbour.globalMatch(readText(project));
		while (it.hasNext()) {
			const QString other = it.next().captured(1);
			if (!QFileInfo(m_tmp.filePath(other)).exists() &&
				QFileInfo(QString(VALLORN_SOURCE_DIR) + "/data/examples/" + other + "/" + other + ".v6p").exists())
				copyExample(other);
		}
		return project;
	}
};


TEST_P(JourneyAllExamples, opensCleanAndRunsWithoutPathChange) {
	const ExampleRun & run = GetParam();
	const QString project = copyWithNeighbours(run.example);
	setProjectDuration(project, "2");
	if (HasFatalFailure())
		return;
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	ASSERT_EQ(m_window->m_projectHandler.projectFile(), project);

	// the project check: no error; no finding about a material, and the dock shows none
	ASSERT_TRUE(QTest::qWaitFor([this]() { return !m_window->isProjectCheckPending(); }, 30000));
	QStringList errors;
	QStringList materialFindings;
	for (const VlrProjectCheckFinding & f : m_window->projectCheckResults())
		for (const VlrProjectCheckMessage & m : f.messages) {
			const QString line = QString("%1 %2: %3 (%4)").arg(severityText(m.severity), f.objectName, m.text, m.code);
			if (m.severity >= PCS_Error)
				errors << line;
			if (f.category == PCC_Materials)
				materialFindings << line;
		}
	EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
	EXPECT_TRUE(materialFindings.isEmpty()) << materialFindings.join("\n").toStdString();
	VlrMaterialListWidget * materials = m_window->findChild<VlrMaterialListWidget *>();
	ASSERT_NE(materials, nullptr);
	ASSERT_GT(materials->tableWidget->rowCount(), 0);
	for (int r = 0; r < materials->tableWidget->rowCount(); ++r) {
		const QTableWidgetItem * item = materials->tableWidget->item(r, 1);
		ASSERT_NE(item, nullptr);
		EXPECT_TRUE(item->icon().isNull()) << item->text().toStdString() << ": " << item->toolTip().toStdString();
	}
	if (!run.graphical)
		screenshot(QString("examples_%1_opened").arg(run.example));

	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	// no folder of the build on PATH: the program finds the solver next to itself in the build tree
	EnvironmentValue path("PATH", "/usr/local/bin:/usr/bin:/bin");
	EnvironmentValue platform("QT_QPA_PLATFORM", "offscreen");		// the graphical solver's window
	const char * solver = run.graphical ? VlrSimulationStartWidget::GRAPHICAL_SOLVER : VlrSimulationStartWidget::CONSOLE_SOLVER;
	QString lookedIn;
	const QString found = Wendle::ProcessLauncher::findExecutable(solver, m_settings->m_installDir, lookedIn);
	ASSERT_TRUE(QFileInfo(found).isExecutable()) << solver << " not found; looked in: " << lookedIn.toStdString();

	const SolverEnd end = runSolverFromStartPage(run.graphical, true);
	EXPECT_EQ(page->solverExecutable(), found);
	ASSERT_TRUE(end.started);
	ASSERT_TRUE(end.ended) << solver << " did not end";
	ASSERT_EQ(end.exitCode, 0) << screenLog(project).toStdString();

	// every result file has at least two time points (those of a yearly grid: the first)
	const QFileInfo info(project);
	const QDir results(info.absolutePath() + "/" + info.completeBaseName() + "/results");
	const QStringList files = results.entryList(QStringList{ "*.v6o" }, QDir::Files, QDir::Name);
	ASSERT_FALSE(files.isEmpty()) << "no result files in " << results.path().toStdString();
	for (const QString & file : files) {
		const ResultSeries series = readResult(project, file);
		if (std::find(std::begin(YEARLY_FILES), std::end(YEARLY_FILES), file) != std::end(YEARLY_FILES))
			EXPECT_EQ(series.times.size(), 1u) << file.toStdString();
		else
			EXPECT_GE(series.times.size(), 2u) << file.toStdString();
	}
}


INSTANTIATE_TEST_SUITE_P(Examples, JourneyAllExamples, ::testing::ValuesIn(allRuns()),
	[](const ::testing::TestParamInfo<ExampleRun> & info) {
		return std::string(info.param.example) + (info.param.graphical ? "_graphicalSolver" : "_consoleSolver");
	});
