/*	Journey J6: a user opens the one-dimensional example Wall1D through the File menu, chooses
	the graphical solver on the simulation view ("Close solver window on exit" ticked) and starts
	it. The solver's window runs the year to its end and closes by itself with exit code 0.

	Its results, against the steady state the constant climate (outside 0 C, inside 20 C) leads
	to after a year: the heat flux through both surfaces is the same (positive into the wall at
	each side, so the two have opposite signs), the inner surface temperature follows from the
	inside flux and the inside coefficient, T_si = 20 C - q / (8 W/m2K), and the flux is about
	20 K / R with R from the layers' dry conductivities (their moisture adds a little).
*/
#include <cmath>

#include <QByteArray>

#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"

using namespace VlrJourney;

class JourneyGraphicalSolver : public JourneyFixture {};

TEST_F(JourneyGraphicalSolver, J6_graphicalSolverRunsToTheEndAndCloses) {
	const QString project = copyExample("Wall1D");
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	screenshot("J6_01_open");
	ASSERT_NE(showSimulationStartPage(), nullptr);

	// the solver's window needs a platform of its own: it runs offscreen as the test does
	SolverEnd end;
	{
		EnvironmentValue platform("QT_QPA_PLATFORM", "offscreen");
		end = runSolverFromStartPage(true, true);
	}
	screenshot("J6_02_graphical_solver_chosen");
	ASSERT_TRUE(end.ended) << "the graphical solver's window did not close";
	ASSERT_EQ(end.exitCode, 0) << screenLog(project).toStdString();
	screenshotOfLogDialog("J6_03_run_log");
	EXPECT_TRUE(screenLog(project).contains("Solver thread has finished.")) << screenLog(project).toStdString();

	const double year = 365 * 24 * 3600.0;
	const ResultSeries inside = readResult(project, "Heat flux inside.v6o");
	const ResultSeries outside = readResult(project, "Heat flux outside.v6o");
	const ResultSeries surface = readResult(project, "Surface temperature inside.v6o");
	ASSERT_FALSE(inside.times.empty());
	ASSERT_FALSE(outside.times.empty());
	ASSERT_FALSE(surface.times.empty());
	EXPECT_DOUBLE_EQ(inside.times.back(), year) << "the run reached the end of the year";
	EXPECT_EQ(inside.valueUnit, "W/m2");
	const double qi = inside.values.back().front();
	const double qe = outside.values.back().front();
	EXPECT_GT(qi, 0) << "heat flows from the warm inside into the wall";
	EXPECT_LT(qe, 0) << "and leaves it at the outside";
	EXPECT_NEAR(-qe / qi, 1.0, 0.01) << "steady state: what enters leaves";
	EXPECT_NEAR(surface.values.back().front(), 20 - qi / 8, 0.01);
	// lime plaster 20 mm, brick 240 mm, mineral wool 100 mm, lime plaster 15 mm; 25 and 8 W/m2K
	const double r = 1 / 25.0 + 0.020 / 0.7 + 0.240 / 0.6 + 0.100 / 0.04 + 0.015 / 0.7 + 1 / 8.0;
	EXPECT_NEAR(qi / (20 / r), 1.0, 0.03);
	std::cout << "J6: heat flux inside " << qi << " W/m2, outside " << qe << " W/m2, dry estimate " << 20 / r
			  << " W/m2, inner surface " << surface.values.back().front() << " C" << std::endl;
}
