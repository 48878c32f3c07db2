/*	The exterior wall solved by the console solver with the mould-growth, moisture
	accumulation and frost assessments: its input-data and results reports printed whole
	with the report frames, and the preview on the mould frame.
*/
#include <algorithm>
#include <cstring>
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>

#include <VallornGuiTestSupport.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportFrameFixture.h"
#include "VlrReportKinds.h"
#include "VlrReportNumberCells.h"
#include "VlrReportPages.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include "VlrSolverRunSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

/*! Position of the text in the squeezed text; npos when absent. */
std::size_t at(const std::string & text, const std::string & what) {
	return squeezed(text).find(squeezed(what));
}

/*! Number of the page (from 0) on which the text first appears. */
int pageOf(const std::string & text, const std::string & what) {
	const std::size_t p = text.find(what);
	return p == std::string::npos ? -1 : int(std::count(text.begin(), text.begin() + std::ptrdiff_t(p), '\f'));
}

} // namespace

class ReportFramesEndToEnd : public HandlerFixture {};

TEST_F(ReportFramesEndToEnd, exteriorWallReportsPrintWithTheirFrames) {
	const QString file = copyExample(m_tmp.m_path, "ExteriorWall");
	load(file);
	VALLORN::Project & p = handler().project();
	p.init.interval.setStartAndDuration(0, 21, KOR::Unit("d"));
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
									  VALLORN::Assessment::AT_MoldGrowth,
									  VALLORN::Assessment::AT_IceCriteriaDIN4108};
	// the solver writes the surface climate between a standard indoor and a standard outdoor interface
	useStandardClimates(p);
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(file));

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {2, 3, 4, 9, 10, 11};
	s.m_mouldCheckConstruction = true;
	s.m_mouldCheckIsopleths = true;
	s.m_mouldCheckVTT = true;
	VlrReportData data(&p);

	VlrReportInput1D input(s);
	input.setReportData(&data);
	const std::string in = printToPdf(input, QString::fromStdString(m_tmp.path("exterior_wall_input.pdf")));
	if (in.empty())
		GTEST_SKIP() << "pdftotext missing";
	for (const char * t : {"Project data", "Solver and project settings", "heat and moisture calculation.",
						   "Construction sketch", "Interfaces (boundary conditions)", "left outside Outside DIN 4108 constant climate",
						   "Location settings", "Materials", "Thermal properties of the construction", "U-value"})
		EXPECT_NE(at(in, t), std::string::npos) << t << "\n" << in;
	// the label column takes the label on one line
	EXPECT_NE(in.find("Calculation method"), std::string::npos) << in;
	// both surface resistances known: the U-value is given
	const VlrReportProjectHelper & h = input.m_projectHelper;
	ASSERT_TRUE(h.m_thermalResistanceValid);
	EXPECT_NEAR(h.m_leftSurfaceResistance, 0.04, 1e-12);
	EXPECT_NEAR(h.m_rightSurfaceResistance, 0.125, 1e-12);
	const double u = 1 / (0.04 + h.m_thermalResistance + 0.125);
	EXPECT_NE(at(in, "U-value " + QString::number(u, 'f', 3).toStdString() + " W/(m\u00b2\u00b7K)"), std::string::npos) << in;
	EXPECT_LT(at(in, "Project data"), at(in, "Solver and project settings"));
	EXPECT_LT(at(in, "Solver and project settings"), at(in, "Construction sketch"));

	VlrReportOutput1D results(s);
	results.setReportData(&data);
	ASSERT_TRUE(results.m_outputHelper.m_resultsAvailable);
	// the assessment frames' numbers on one line with their units, at every resolution and font
	VlrReportNumbers::expectNumbersOnOneLine(results);
	const std::string out = printToPdf(results, QString::fromStdString(m_tmp.path("exterior_wall_results.pdf")));
	const char * const headings[] = {"Project data", "Solver and project settings", "Construction sketch",
									 "Moisture accumulation check", "Check for frost risk",
									 "Check for mould risk at inner surface"};
	std::size_t last = 0;
	for (const char * h : headings) {
		const std::size_t a = at(out, h);
		ASSERT_NE(a, std::string::npos) << h << "\n" << out;
		EXPECT_GE(a, last) << h;
		last = a;
	}
	for (const char * t : {"Construction sketch with marked area (boundary) for mould check.",
						   "Check for 80% relative humidity according to DIN 4108-2",
						   "Check using Isopleth method according to WTA 6.3", "Check using VTT model according to WTA 6.3",
						   "The VTT mould risk assessment shows the following result:"})
		EXPECT_NE(at(out, t), std::string::npos) << t << "\n" << out;
	EXPECT_EQ(at(out, "Data not valid."), std::string::npos) << out;
	EXPECT_EQ(printToPdf(results, QString::fromStdString(m_tmp.path("again.pdf"))), out);

	// the preview, scrolled to the page with the mould frame
	Wendle::ReportPreview preview(&results, &data);
	preview.set("ExteriorWall", file, "01.01.2027", "Assessment report");
	preview.addPage("Output data", new VlrReportOutput1DFramesPageWidget(&preview));
	preview.resize(1100, 900);
	preview.show();
	QApplication::processEvents();
	const int page = pageOf(out, "Check for mould risk");
	ASSERT_GE(page, 0);
	ASSERT_GT(preview.pages().size(), page);
	QScrollArea * scroll = preview.findChild<QScrollArea *>();
	ASSERT_NE(scroll, nullptr);
	QList<QLabel *> labels;
	for (QLabel * l : scroll->widget()->findChildren<QLabel *>())
		if (!l->pixmap(Qt::ReturnByValue).isNull())
			labels << l;
	ASSERT_GT(labels.size(), page);
	// the frame starts in the lower half of its page
	scroll->verticalScrollBar()->setValue(labels[page]->y() + labels[page]->height() / 2);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&preview, "report_preview_mould_frame");
}
