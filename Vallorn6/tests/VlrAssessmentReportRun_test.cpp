/*	The assessment report of the shipped exterior wall after a run of the console solver.

	- The report's figures (yearly moisture change, longest frost time, highest inner-surface
	  humidity and its hours above 80 %) equal a small computation of their own from the
	  result files the run wrote.
	- The assessment settings, opened from the report preview as a user does (tick, OK),
	  switch the checks on and off; the preview's option panels and frames follow them.
*/
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>
#include <VallornGuiTestSupport.h>

#include "VlrAssessmentSettingsDialog.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportAssessmentPage.h"
#include "VlrReportKinds.h"
#include "VlrReportOutput1D.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include "VlrSolverRunSupport.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

/*! Time (first column) and values of the data rows of an ASCII result file: the rows after
	the first empty line that follows the header.
*/
std::vector<std::vector<double>> dataRows(const fs::path & file) {
	std::ifstream in(file);
	std::vector<std::vector<double>> rows;
	std::string line;
	bool data = false;
	while (std::getline(in, line)) {
		if (!data) {
			data = line.find_first_not_of(" \t\r") == std::string::npos;
			continue;
		}
		std::istringstream s(line);
		std::vector<double> row;
		double v;
		while (s >> v)
			row.push_back(v);
		if (!row.empty())
			rows.push_back(row);
	}
	return rows;
}

/*! The number after a label in the printed text; NaN when missing. */
double numberAfter(const std::string & text, const QString & pattern) {
	const QRegularExpressionMatch m = QRegularExpression(pattern).match(QString::fromStdString(text));
	if (!m.hasMatch())
		return std::nan("");
	return m.captured(1).replace(',', '.').toDouble();
}

/*! The printed text with every run of white space made one blank (pdftotext breaks lines). */
std::string oneLine(const std::string & text) {
	return QString::fromStdString(text).simplified().toStdString();
}

/*! The reference figures of a run, from its result files. */
struct RunFigures {
	double moistureChangePercent = std::nan("");	// year 1 against year 0
	double frostHours = std::nan("");				// largest element value at the last time
	double rhMaximum = std::nan("");				// inner surface, last 365 days
	int rhHoursAbove80 = -1;
	int rhValues = -1;
};

RunFigures referenceFigures(const fs::path & results) {
	RunFigures f;
	const std::vector<std::vector<double>> mass = dataRows(results / "Internal_MoistMassIntegral.v6o");
	if (mass.size() >= 2)
		f.moistureChangePercent = 100 * (mass[1][1] - mass[0][1]) / mass[0][1];
	const std::vector<std::vector<double>> ice = dataRows(results / "Internal_IceCheckIntegral.v6o");
	if (!ice.empty()) {
		f.frostHours = 0;
		for (std::size_t i = 1; i < ice.back().size(); ++i)
			f.frostHours = std::max(f.frostHours, ice.back()[i]);
	}
	const std::vector<std::vector<double>> rh = dataRows(results / "Internal_MouldCheckRH.v6o");
	if (!rh.empty()) {
		// hours in the file; the last year is (end - 8760 h, end], and the first row is the
		// initial state, no result of the run
		const double start = std::max(rh.front()[0], rh.back()[0] - 8760);
		f.rhMaximum = -1;
		f.rhHoursAbove80 = 0;
		f.rhValues = 0;
		for (const std::vector<double> & r : rh) {
			if (r[0] <= start + 1e-9)
				continue;
			++f.rhValues;
			f.rhMaximum = std::max(f.rhMaximum, r[1]);
			if (r[1] > 80)
				++f.rhHoursAbove80;
		}
	}
	return f;
}

} // namespace


class AssessmentReportRun : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		m_file = copyExample(m_tmp.m_path, "ExteriorWall");
		m_handler = m_projectHandler.get();
	}
	/*! Saves the project and runs the console solver on it. */
	void run() {
		ASSERT_TRUE(m_handler->saveProject(nullptr, m_file, false));
		ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(m_file));
	}
	std::string print(Wendle::Report & report, const char * name) {
		return printToPdf(report, QString::fromStdString(m_tmp.path(name)));
	}
	fs::path results() const { return VlrSolverRun::resultDirOf(m_file); }

	QString m_file;
	/*! The handler of the project (the fixture's own or the main window's). */
	VlrProjectHandler * m_handler = nullptr;
};


/*	A year of the wall as shipped: the three assessments print their figures, and each equals
	the computation from the result files.
*/
TEST_F(AssessmentReportRun, figuresOfTheShippedExteriorWallEqualTheResultFiles) {
	load(m_file);
	ASSERT_NO_FATAL_FAILURE(run());
	const RunFigures ref = referenceFigures(results());
	ASSERT_TRUE(std::isfinite(ref.moistureChangePercent));
	ASSERT_TRUE(std::isfinite(ref.frostHours));
	ASSERT_GT(ref.rhValues, 8700);
	// the shipped wall starts at 80 % and dries: the headline is the year's own maximum
	EXPECT_LT(ref.rhMaximum, 80);

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation, RF_FrostRisk, RF_MouldRisk};
	s.m_moistAccumulationFromTotal = true;
	ReportOn<VlrReportOutput1D> report(s, handler().project());
	const std::string text = print(report, "assessment.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	const std::string t = oneLine(text);
	// the rate with two decimals, the frost time in whole hours, the humidity with one decimal
	const double rate = numberAfter(t, "Year 1: (-?[0-9]+[.,][0-9]+) %");
	EXPECT_NEAR(rate, ref.moistureChangePercent, 0.005 + 1e-9) << t;
	const double frost = numberAfter(t, "frost criterion held at one place: ([0-9]+) h");
	EXPECT_NEAR(frost, ref.frostHours, 0.5) << t;
	const double rh = numberAfter(t, "inner surface in the last year: ([0-9]+[.,][0-9]) %");
	EXPECT_NEAR(rh, ref.rhMaximum, 0.05 + 1e-9) << t;
	const double above = numberAfter(t, "([0-9]+) of [0-9]+ hourly values lie above 80 %");
	EXPECT_EQ(above, ref.rhHoursAbove80) << t;
	const double values = numberAfter(t, "of ([0-9]+) hourly values lie above 80 %");
	EXPECT_EQ(values, ref.rhValues) << t;
	// a year is no ten: the verdicts ask for more
	EXPECT_NE(t.find("Extend simulation time up to 10 years."), std::string::npos) << t;
	EXPECT_EQ(t.find("No output data available."), std::string::npos) << t;
	EXPECT_EQ(t.find("disabled"), std::string::npos) << t;
	EXPECT_EQ(t.find("Data not valid"), std::string::npos) << t;
	// the verdict of the 80 % test agrees with its figures
	EXPECT_NE(t.find(ref.rhHoursAbove80 > 0 ? "Mould growth is possible." : "Mould growth is very unlikely."),
			  std::string::npos) << t;

	// the preview's pages of the whole report, to look at
	if (std::getenv("VALLORN_SCREENSHOT_DIR") != nullptr) {
		s.m_frames = {RF_ProjectInformation, RF_SolverSettings, RF_Construction, RF_Interfaces, RF_MoistureAccumulation,
					  RF_FrostRisk, RF_MouldRisk};
		s.m_mouldCheckIsopleths = true;
		s.m_mouldCheckVTT = true;
		// with the default font and on a desktop with a large one (other page breaks)
		const QFont appFont = QApplication::font();
		for (double points : {appFont.pointSizeF(), 14.0}) {
			QFont font = appFont;
			font.setPointSizeF(points);
			QApplication::setFont(font);
			ReportOn<VlrReportOutput1D> whole(s, handler().project());
			Wendle::ReportPreview preview(&whole, &whole.m_data);
			preview.set("ExteriorWall", m_file, "02.01.2027", "Assessment report");
			preview.resize(1100, 900);
			preview.show();
			QApplication::processEvents();
			for (int i = 0; i < preview.pages().size(); ++i)
				preview.pages()[i].save(QString("%1/assessment_exteriorwall_%2pt-%3.png")
										.arg(std::getenv("VALLORN_SCREENSHOT_DIR")).arg(points).arg(i + 1));
		}
		QApplication::setFont(appFont);
		// without the project information the materials table meets the end of the first page
		s.m_frames = {RF_SolverSettings, RF_Construction, RF_MoistureAccumulation};
		ReportOn<VlrReportOutput1D> shorter(s, handler().project());
		Wendle::ReportPreview preview(&shorter, &shorter.m_data);
		preview.set("ExteriorWall", m_file, "02.01.2027", "Assessment report");
		preview.resize(1100, 900);
		preview.show();
		QApplication::processEvents();
		for (int i = 0; i < preview.pages().size() && i < 2; ++i)
			preview.pages()[i].save(QString("%1/assessment_exteriorwall_page_break-%2.png")
									.arg(std::getenv("VALLORN_SCREENSHOT_DIR")).arg(i + 1));
	}
}


/*	A user with an unassessed wall opens the assessment report, finds the panels disabled with
	their reasons, ticks the checks in the assessment settings (opened from the preview), runs
	again and sees the figures.
*/
class AssessmentSettingsPreview : public AssessmentReportRun {
protected:
	// the main window's handler is the program's one: the dialog changes its project
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_file = copyExample(m_tmp.m_path, "ExteriorWall");
		m_window.reset(new VlrMainWindow);
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		m_handler = &m_window->m_projectHandler;
		m_handler->loadProject(nullptr, m_file, true);
		ASSERT_TRUE(m_handler->isValid());
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	/*! Clicks the page's button and, in the dialog, the boxes to change and OK. The click
		returns when the dialog has closed; the dialog is handled from its own event loop.
		Only the dialog counts: the preview itself is a modal window as well.
	*/
	void tickInDialog(VlrReportOutput1DAssessmentPageWidget * page, const std::vector<const char *> & boxes) {
		bool handled = false;
		QTimer timer;
		timer.setInterval(10);
		QObject::connect(&timer, &QTimer::timeout, [&]() {
			VlrAssessmentSettingsDialog * dlg = qobject_cast<VlrAssessmentSettingsDialog *>(QApplication::activeModalWidget());
			if (dlg == nullptr || handled)
				return;
			handled = true;
			EXPECT_EQ(dlg->windowTitle(), "Settings for standard assessments");
			for (const char * name : boxes) {
				QCheckBox * b = dlg->findChild<QCheckBox *>(name);
				if (b == nullptr || !b->isEnabled()) {
					ADD_FAILURE() << name << " missing or disabled";
					continue;
				}
				QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, b->height() / 2));
			}
			VallornGuiTest::screenshot(dlg, "assessment_settings_from_the_preview");
			dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		});
		timer.start();
		QTest::mouseClick(page->m_assessmentSettings, Qt::LeftButton);
		timer.stop();
		EXPECT_TRUE(handled) << "the assessment settings did not open";
	}

	std::unique_ptr<VlrMainWindow>	m_window;
};

TEST_F(AssessmentSettingsPreview, tickingTheChecksSwitchesPanelsAndFrames) {
	VALLORN::Project & p = m_handler->project();
	p.assessment.m_assessmentTypes.clear();
	p.init.interval.setStartAndDuration(0, 21, KOR::Unit("d"));
	ASSERT_NO_FATAL_FAILURE(run());

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation, RF_FrostRisk, RF_MouldRisk};
	s.m_moistAccumulationFromTotal = true;
	ReportOn<VlrReportOutput1D> report(s, p);
	Wendle::ReportPreview preview(&report, &report.m_data);
	preview.set("ExteriorWall", m_file, "01.01.2027", "Assessment report");
	VlrReportOutput1DAssessmentPageWidget * page = new VlrReportOutput1DAssessmentPageWidget(&preview, &report);
	preview.addPage("Assessment settings", page);
	preview.show();

	// nothing asked for: both panels disabled, each saying why; the frames say the same
	EXPECT_FALSE(page->m_moisture->isEnabled());
	EXPECT_FALSE(page->m_mould->isEnabled());
	EXPECT_TRUE(page->m_moistureNote->text().contains("not activated")) << page->m_moistureNote->text().toStdString();
	EXPECT_TRUE(page->m_mouldNote->text().contains("not activated")) << page->m_mouldNote->text().toStdString();
	VallornGuiTest::screenshot(&preview, "assessment_preview_nothing_asked_for");
	std::string t = oneLine(print(report, "none.pdf"));
	if (t.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(t.find("Mould risk check is disabled in assessment settings."), std::string::npos) << t;
	EXPECT_NE(t.find("Assessment for freezing is not activated."), std::string::npos) << t;

	// ticked, not yet run: the checks are on, their data are missing
	tickInDialog(page, {"checkBoxMoisteningCheckTotal", "checkBoxFrostCheck", "checkBoxMouldGrowth"});
	EXPECT_EQ(p.assessment.m_assessmentTypes,
			  (std::set<VALLORN::Assessment::AssessmentType>{VALLORN::Assessment::AT_MoistureAccumulation,
															 VALLORN::Assessment::AT_IceCriteriaDIN4108,
															 VALLORN::Assessment::AT_MoldGrowth}));
	EXPECT_FALSE(page->m_moisture->isEnabled());
	EXPECT_TRUE(page->m_moistureNote->text().contains("Start the simulation")) << page->m_moistureNote->text().toStdString();
	EXPECT_TRUE(page->m_mould->isEnabled());
	EXPECT_TRUE(page->m_mouldNote->isHidden());
	t = oneLine(print(report, "ticked.pdf"));
	EXPECT_EQ(t.find("Mould risk check is disabled"), std::string::npos) << t;
	EXPECT_NE(t.find("Output data doesn't exist."), std::string::npos) << t;
	EXPECT_NE(t.find("Freezing output data do not exist."), std::string::npos) << t;

	// run again, then the settings once more (OK without a change): everything has figures
	ASSERT_NO_FATAL_FAILURE(run());
	tickInDialog(page, {});
	EXPECT_TRUE(page->m_moisture->isEnabled());
	EXPECT_TRUE(page->m_moistureNote->isHidden());
	EXPECT_TRUE(page->m_mould->isEnabled());
	VallornGuiTest::screenshot(&preview, "assessment_preview_after_the_run");
	t = oneLine(print(report, "run.pdf"));
	EXPECT_NE(t.find("Longest time in which the frost criterion held at one place:"), std::string::npos) << t;
	EXPECT_NE(t.find("Highest relative humidity at the inner surface in the last year:"), std::string::npos) << t;
	// three weeks have no second yearly value: no rate, and the verdict says so
	EXPECT_NE(t.find("Steady state not reached."), std::string::npos) << t;
	EXPECT_EQ(t.find("No output data available."), std::string::npos) << t;

	// unticking the mould check disables its panel and its frame again
	tickInDialog(page, {"checkBoxMouldGrowth"});
	EXPECT_FALSE(page->m_mould->isEnabled());
	t = oneLine(print(report, "unticked.pdf"));
	EXPECT_NE(t.find("Mould risk check is disabled in assessment settings."), std::string::npos) << t;
}
