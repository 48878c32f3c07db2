/*	The assessment report of a project the console solver ran: three weeks of the
	exterior wall with the moisture accumulation and frost assessments.
*/
#include <algorithm>
#include <cstdlib>

#include <QPrinter>

#include <VALLORN_Project.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include "VlrSolverRunSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

class ReportEndToEnd : public HandlerFixture {
protected:
	std::string print(Wendle::Report & report, const char * name) {
		return printToPdf(report, QString::fromStdString(m_tmp.path(name)));
	}
};

TEST_F(ReportEndToEnd, assessmentReportOfASolvedWall) {
	const QString file = copyExample(m_tmp.m_path, "ExteriorWall");
	load(file);
	VALLORN::Project & p = handler().project();
	p.init.interval.setStartAndDuration(0, 21, KOR::Unit("d"));
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
									  VALLORN::Assessment::AT_MoistureAccumulationSingle,
									  VALLORN::Assessment::AT_IceCriteriaDIN4108};
	// the outside marked as the outdoor side, so that its resistance and side are known
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside")
			i.m_otherSideType = VALLORN::Interface::OS_SideOutdoor;
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(file));

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {2, 3, 4, 9, 10, 11};
	ReportOn<VlrReportOutput1D> report(s, p);
	EXPECT_TRUE(report.m_outputHelper.m_resultsAvailable);
	EXPECT_TRUE(report.m_outputHelper.m_simulationFinished) << report.m_outputHelper.m_restartTime;
	EXPECT_EQ(report.m_projectHelper.m_rightInterfaceSide + report.m_projectHelper.m_leftInterfaceSide,
			  VlrReportProjectHelper::S_Indoor + VlrReportProjectHelper::S_Outdoor);
	const std::string text = print(report, "assessment.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// headings in frame order; three weeks are no yearly series to judge
	const std::size_t moisture = text.find("Moisture accumulation check");
	const std::size_t frost = text.find("Check for frost risk");
	ASSERT_NE(moisture, std::string::npos) << text;
	ASSERT_NE(frost, std::string::npos);
	EXPECT_LT(moisture, frost);
	EXPECT_NE(text.find("Steady state not reached."), std::string::npos) << text;
	EXPECT_NE(text.find("Extend simulation time up to 10 years."), std::string::npos);
	EXPECT_EQ(text.find("Error in freezing assessment."), std::string::npos) << text;
	// the same again
	EXPECT_EQ(print(report, "again.pdf"), text);
	// an unchecked frame is absent
	s.setFrameId(10, false);
	EXPECT_EQ(print(report, "without.pdf").find("Check for frost risk"), std::string::npos);
}


namespace {

/*! Number of pages of a pdftotext text (pages end in a form feed). */
int pageCount(const std::string & text) {
	return int(std::count(text.begin(), text.end(), '\f'));
}

} // namespace

TEST_F(ReportEndToEnd, everyKindOfASolvedSectionPrintsTheSameTwice) {
	const QString file = copyExample(m_tmp.m_path, "Section2D");
	load(file);
	VALLORN::Project & p = handler().project();
	p.init.interval.setStartAndDuration(0, 14, KOR::Unit("d"));
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
									  VALLORN::Assessment::AT_IceCriteriaDIN4108};
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(file));

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
	VlrReportData data(&p);
	// the assessment report of the section: the frost frame reads the solver's ice check
	VlrReportOutput2D assessment(s);
	assessment.setReportData(&data);
	EXPECT_TRUE(assessment.m_outputHelper.m_resultsAvailable);
	EXPECT_TRUE(assessment.m_outputHelper.m_simulationFinished) << assessment.m_outputHelper.m_restartTime;
	EXPECT_TRUE(assessment.m_outputHelper.m_notes.isEmpty()) << assessment.m_outputHelper.m_notes.join(" ").toStdString();
	// the whole-construction series only: a 2D report reads no layer files
	for (const VlrReportOutputData & d : assessment.m_outputHelper.m_outputData)
		EXPECT_EQ(d.m_kind, 0) << d.m_fileName;
	const std::vector<int> ids = assessment.frameIds();
	EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
	EXPECT_EQ(std::count(ids.begin(), ids.end(), int(RF_MouldRisk)), 0);
	const std::string text = print(assessment, "section.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(text.find("Check for frost risk"), std::string::npos) << text;
	EXPECT_EQ(text.find("Assessment for freezing is not activated."), std::string::npos) << text;
	EXPECT_EQ(text.find("Error in freezing assessment."), std::string::npos) << text;
	const std::string again = print(assessment, "section2.pdf");
	EXPECT_EQ(again, text);
	EXPECT_EQ(pageCount(again), pageCount(text));
	s.setFrameId(RF_FrostRisk, false);
	EXPECT_EQ(print(assessment, "section3.pdf").find("Check for frost risk"), std::string::npos);
	s.setFrameId(RF_FrostRisk, true);

	// the input-data and location climate reports print their page header (their frames
	// come with the report frame library) and print alike twice
	VlrReportInput2D input(s);
	input.setReportData(&data);
	VlrReportLocationClimate location(s);
	location.setReportData(&data);
	for (Wendle::Report * r : std::initializer_list<Wendle::Report *>{&input, &location}) {
		const std::vector<int> frames = r->frameIds();
		EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
		const std::string first = print(*r, "kind1.pdf");
		const std::string second = print(*r, "kind2.pdf");
		EXPECT_EQ(first, second);
		EXPECT_GE(pageCount(first), 1);
	}
}
