/*	The printed reports of every shipped example, run for a few days by the console solver with
	the moisture accumulation, frost and (1D) mould assessments: the input-data, assessment
	and location climate reports with all their frames.

	They print what a building physicist entered in the units entered: no absolute temperature
	in kelvin where the example holds degrees Celsius, no relative humidity as a fraction, no
	"---" for a dimensionless quantity, no "Not implemented yet"; and at table fonts from 9 to
	14 pt no word of a table cell or text broken inside itself.
*/
#include <cstdlib>
#include <memory>
#include <set>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>

#include "VlrExampleTestSupport.h"
#include "VlrReportKinds.h"
#include "VlrReportNumberCells.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"
#include "VlrSolverRunSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

/*! True for a letter or digit: a line break between two of them breaks a word. */
bool isWordChar(QChar c) {
	return c.isLetterOrNumber();
}

/*! The words of the document broken inside themselves ("FluxHeatConducti|on"), with the line
	on which they were broken.
*/
QStringList brokenWords(const QTextDocument & doc) {
	QStringList broken;
	for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
		const QTextLayout * layout = b.layout();
		const QString text = b.text();
		for (int i = 0; i + 1 < layout->lineCount(); ++i) {
			const QTextLine line = layout->lineAt(i);
			const int end = line.textStart() + line.textLength();
			if (end <= 0 || end >= text.size())
				continue;
			if (isWordChar(text[end - 1]) && isWordChar(text[end])) {
				int from = end - 1, to = end;
				while (from > 0 && isWordChar(text[from - 1]))
					--from;
				while (to + 1 < text.size() && isWordChar(text[to + 1]))
					++to;
				broken << text.mid(from, end - from) + "|" + text.mid(end, to + 1 - end);
			}
		}
	}
	return broken;
}

/*! Lays the report out on the A4 text area (170 x 257 mm) at the preview's resolution and at
	1200 dpi with fonts from 9 to 14 pt; every word broken inside itself ("size: word").
*/
QStringList brokenWordsOfReport(Wendle::Report & report) {
	using VlrReportNumbers::itemText;
	QStringList all;
	VlrReportNumbers::forEachLaidOutDocument(report, [&all](int dpi, double points, const Wendle::ReportFrameItemBase & item,
															int, const QTextDocument & doc) {
		// a column widened for a long word keeps the table inside its share of the page
		if (doc.size().width() > item.width() + 1)
			all << QString("%1 dpi, %2 pt: wider than the page (in \"%3\")").arg(dpi).arg(points)
					   .arg(itemText(item).left(40).simplified());
		for (const QString & w : brokenWords(doc))
			all << QString("%1 dpi, %2 pt: %3 (in \"%4\")").arg(dpi).arg(points).arg(w)
					   .arg(itemText(item).left(40).simplified());
	});
	all.removeDuplicates();
	return all;
}

/*! The pieces of the text that match the expression, each with some text around it. */
std::string matches(const std::string & text, const QString & pattern) {
	const QString t = QString::fromStdString(text);
	QStringList found;
	QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(t);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		found << t.mid(std::max(0, m.capturedStart() - 50), m.capturedLength() + 70).simplified();
	}
	return found.join("\n").toStdString();
}

/*! What no printed report of an example may show: each expression with what it means. */
struct Unwanted {
	const char *	pattern;
	const char *	what;
};

const Unwanted UNWANTED[] = {
	// an absolute temperature in kelvin: conditions are entered in degrees Celsius
	{ "(?<![\\d.,])(1[7-9]\\d|[23]\\d\\d)([.,]\\d+)?\\s*K(?![\\w/\\x{00b7}])", "a temperature in kelvin" },
	// the file unit of a dimensionless quantity, a relative humidity as a fraction among them
	{ "---", "the file text \"---\" as a unit" },
	{ "Not implemented yet", "a placeholder text" },
	// "20 C": the file unit name for degrees Celsius
	{ "\\d\\s*C(?![\\w\\x{00b7}/])", "\"C\" for degrees Celsius" },
	// unit names of the files written with plain digits for powers ("W/m2K", "kg/m3")
	{ "(?<![\\w/])(W/m2K|W/mK|m2K/W|kg/m3|m3/m3|kg/m2s05|kg/m2s|kg/m2h|g/m2h|l/m2a|kg/m2|W/m2|J/m3K|m2/s|Deg)(?![\\w/])",
	  "a unit name of the files instead of its display text" },
};

class ExampleReports : public HandlerFixture, public ::testing::WithParamInterface<const char *> {};

} // namespace


/*	The expressions on printed lines: what they find and what they leave. */
TEST(ExampleReportTexts, unwantedUnitsAreFoundAndDisplayUnitsLeft) {
	struct Case { const char * line; bool found; };
	const Case cases[] = {
		{ "Temperature 293.15 K", true }, { "Temperature 283,15K", true }, { "Relative humidity 0.5 ---", true },
		{ "Placeholder: Not implemented yet", true }, { "Indoor 20 C / 50 %", true },
		{ "Temperature 20 \u00b0C", false }, { "Amplitude 8 K", false }, { "U-value 0.43 W/(m\u00b2\u00b7K)", false },
		{ "Heat transfer 25 W/m2K", true }, { "Density 1800 kg/m3", true }, { "Relative humidity 50 %", false }, { "Emissivity 0.9", false },
		{ "Period 365 d, 1 Cycle", false }, { "Brick 240 mm", false } };
	for (const Case & c : cases) {
		bool found = false;
		for (const Unwanted & u : UNWANTED)
			found = found || !matches(c.line, QString::fromUtf8(u.pattern)).empty();
		EXPECT_EQ(found, c.found) << c.line;
	}
}

TEST_P(ExampleReports, printDisplayUnitsAndWholeWords) {
	const std::string name = GetParam();
	const QString file = copyExampleWithSharedClimate(m_tmp.m_path, name);
	load(file);
	VALLORN::Project & p = handler().project();
	const VALLORN::Disc & d = p.discretization;
	const int type = reportProjectType(d.m_xSteps.size(), d.m_ySteps.size(), d.m_zSteps.size());
	const bool oneD = type == VlrReportProjectHelper::PT_1DX || type == VlrReportProjectHelper::PT_1DY;
	// a few days are enough to print every frame with results
	p.init.interval.setStartAndDuration(0, 3, KOR::Unit("d"));
	// the assessments where the example computes heat and moisture (the solver refuses them otherwise)
	const VALLORN::Assessment own = p.assessment;
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
									  VALLORN::Assessment::AT_IceCriteriaDIN4108};
	if (oneD)
		p.assessment.m_assessmentTypes.insert(VALLORN::Assessment::AT_MoldGrowth);
	try {
		p.assessment.checkParameters(p.init.balanceEquationModule, p.outputs.grids);
	}
	catch (KOR::Exception &) {
		p.assessment = own;
	}
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(file));

	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames.clear();
	for (int id = RF_ProjectInformation; id <= RF_Outputs; ++id)
		s.m_frames.insert(id);
	s.m_mouldCheckConstruction = true;
	s.m_mouldCheckIsopleths = true;
	s.m_mouldCheckVTT = true;
	VlrReportData data(&p);
	std::unique_ptr<Wendle::Report> input, assessment;
	if (oneD) {
		input.reset(new VlrReportInput1D(s));
		assessment.reset(new VlrReportOutput1D(s));
	}
	else {
		input.reset(new VlrReportInput2D(s));
		s.m_moistAccumulationFromTotal = true;
		s.m_singleMoistAccumulationOutput = false;
		assessment.reset(new VlrReportOutput2D(s));
	}
	VlrReportLocationClimate location(s);
	const std::pair<Wendle::Report *, const char *> reports[] = {
		{ input.get(), "input" }, { assessment.get(), "assessment" }, { &location, "location" } };
	for (const auto & r : reports) {
		r.first->setReportData(&data);
		const std::string text = printToPdf(*r.first, QString::fromStdString(m_tmp.path(name + "_" + r.second + ".pdf")));
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		for (const Unwanted & u : UNWANTED)
			EXPECT_EQ(matches(text, QString::fromUtf8(u.pattern)), "") << name << " " << r.second << ": " << u.what;
		EXPECT_EQ(brokenWordsOfReport(*r.first).join("\n").toStdString(), "") << name << " " << r.second;
	}
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleReports, ::testing::ValuesIn(SHIPPED_EXAMPLES),
	[](const ::testing::TestParamInfo<const char *> & i) { return VallornTest::testName(i.param); });
