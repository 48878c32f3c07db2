/*	The material plausibility report: wording of one finding, grouping and order of the lines,
	the section summaries, and the dialog as a user sees it (also on a checked material file).
*/
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <MM_Material.h>
#include <MM_MaterialCheck.h>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialEditCheckMessage.h"
#include "VlrMaterialErrorOrWarningDialog.h"

namespace {

/*! A finding; error/warning flags 'E' error, 'P' potential error, 'W' warning, 'V' valid. */
MM::MaterialCheckResult finding(char severity, int subject, int problem, int related = MM::MCS_None,
								int condition = MM::MCC_None) {
	// A potential error sets both the error and the warning flag, a valid finding neither: 'P'
	// gives (true, true), 'V' gives (false, false). Any other letter would pass as valid.
	MM::MaterialCheckResult r(severity == 'E' || severity == 'P', severity == 'W' || severity == 'P', problem);
	r.m_subject = subject;
	r.m_relatedSubject = related;
	r.m_condition = condition;
	// A recognisable text that no expected string contains: if the report used it instead of its
	// own wording, the comparisons would fail.
	r.m_text = "English message that the report does not show";
	return r;
}

// --- the message of one finding ---

struct MessageCase {
	// Also the name of the test, so it has to be unique in the table and made of letters, digits
	// or underscores only.
	const char *			name;
	VlrMaterialCheckSection	section;
	MM::MaterialCheckResult	finding;
	const char *			message;
};
// GoogleTest finds this by the type of the argument and prints the name of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const MessageCase & c, std::ostream * os) { *os << c.name; }


class CheckMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CheckMessageTest, prefixSubjectAndDetail) {
	const MessageCase & c = GetParam();
	// The expected texts hold characters beyond ASCII, such as the degree sign, and are therefore
	// read as UTF-8.
	EXPECT_EQ(materialCheckMessage(c.section, c.finding), QString::fromUtf8(c.message));
}

// Subject, problem, related subject and condition together pick the sentence: for subject 17
// problem 16 is worded with related subject 16 but gives "Unhandled problem 16:17." with 17. The
// section counts as well: a subject it has no wording for gives " Unknown parameter." with a
// leading blank and no severity, even for a valid finding.
INSTANTIATE_TEST_SUITE_P(Cases, CheckMessageTest, ::testing::Values(
	MessageCase{ "waterTightValid", VMCS_MoistureTransport, finding('V', 34, 24),
				 "Valid flag WATER_TIGHT. Exists and is valid. No liquid water transport will be calculated." },
	MessageCase{ "airTightValid", VMCS_AirTransport, finding('V', 35, 24), "Valid flag AIR_TIGHT. Exists and is valid." },
	MessageCase{ "uTInvalid", VMCS_ThermalStorage, finding('E', 3, 9), "Error in function U(T). Function not valid." },
	MessageCase{ "thetaPorUnhandled", VMCS_MoistureStorage, finding('W', 17, 16, 17),
				 "Warning in base parameter Theta_Por. Unhandled problem 16:17." },
	MessageCase{ "thetaPorSmallerThanThetaEff", VMCS_MoistureStorage, finding('E', 17, 16, 16),
				 "Error in base parameter Theta_Por. Theta_Por is smaller than Theta_Eff." },
	MessageCase{ "thetaPorMissingWithVapour", VMCS_MoistureStorage, finding('W', 17, 17, 14),
				 "Warning in base parameter Theta_Por. Base parameter not given and vapor transport function exist." },
	MessageCase{ "thetaPorMissing", VMCS_MoistureStorage, finding('W', 17, 17),
				 "Warning in base parameter Theta_Por. Base parameter not given." },
	MessageCase{ "gaussWarning", VMCS_MoistureStorage, finding('W', 28, 14),
				 "Warning in model GAUSS. This model is used in order to create a moisture storage function." },
	MessageCase{ "mwuFreezingPoint", VMCS_MoistureStorage, finding('E', 9, 3, 26),
				 "Error in function mwu(T). Last temperature value is wrong. It should be 273.15K." },
	MessageCase{ "mwuOtherRelated", VMCS_MoistureStorage, finding('E', 9, 3, 16),
				 "Error in function mwu(T). Unhandled problem 3:16." },
	MessageCase{ "mwuFromStorageNotMonotonic", VMCS_MoistureStorage, finding('W', 9, 6, 4),
				 "Warning in function mwu(T). Function calculated from moisture storage function is not monotonic. Create an own mwu(T) function." },
	MessageCase{ "mwuNotMonotonic", VMCS_MoistureStorage, finding('W', 9, 6),
				 "Warning in function mwu(T). Function is not monotonic." },
	MessageCase{ "dlKirchhoff", VMCS_MoistureTransport, finding('P', 11, 23, 10, 3),
				 "Potential error in function Dl(Thetal). Kl(Thetal) is missing although Dl(Thetal) is given. The Kirchhoff-potential calculation must be enabled." },
	MessageCase{ "dlOnlyKlUsed", VMCS_MoistureTransport, finding('W', 11, 23, 10, 4),
				 "Warning in function Dl(Thetal). Functions Kl(Thetal) and Dl(Thetal) are given. Only Kl(Thetal) will be used." },
	MessageCase{ "lambdaTAt23", VMCS_ThermalTransport, finding('W', 2, 4, 18),
				 "Warning in function Lambda(T). Lambda value at 23°C should be base parameter Lambda_Dry." },
	MessageCase{ "kgAirTight", VMCS_AirTransport, finding('E', 25, 18, 35),
				 "Error in base parameter Kg_dry (air permeability of dry material). Material is air tigth but base parameter is given." },
	MessageCase{ "kgTooSmall", VMCS_AirTransport, finding('E', 25, 18),
				 "Error in base parameter Kg_dry (air permeability of dry material). Material is not air tigth but base parameter is smaller than 1.0e-20." },
	MessageCase{ "validFunction", VMCS_MoistureTransport, finding('V', 10, 24), "Valid function Kl(Thetal). Exists and is valid." },
	MessageCase{ "vaporTransportUnworded", VMCS_MoistureTransport, finding('E', 14, 9), " Unknown parameter." },
	MessageCase{ "storageFunctionUnworded", VMCS_MoistureStorage, finding('V', 4, 24), " Unknown parameter." },
	MessageCase{ "otherSectionsSubject", VMCS_ThermalStorage, finding('E', 15, 9), " Unknown parameter." }
), [](const ::testing::TestParamInfo<MessageCase> & info) { return std::string(info.param.name); });

// --- the report ---

/*! The fragments of one section: from its "<p>" to its "</p>" (section 0 to 4). */
QStringList sectionFragments(const QStringList & all, int section) {
	// Counts the opening tags until the wanted section is reached, then returns everything up to
	// the next closing tag, both included. In the report of an empty list section 1 runs from
	// index 5 to 8, four fragments. The section constants must therefore follow the order of the
	// headings.
	int start = -1;
	for (int i = 0, n = -1; i < all.size(); ++i) {
		if (all[i] == "<p>" && ++n == section)
			start = i;
		// The test of start skips the closing tags of earlier sections.
		if (start >= 0 && all[i] == "</p>")
			return all.mid(start, i - start + 1);
	}
	// A section that is not found gives an empty list, so callers assert the size before they
	// index into it.
	return QStringList();
}

TEST(MaterialCheckReport, emptyListGivesHeadingsAndDefaultSummaries) {
	// What each section says when nothing is known: the thermal sections and vapour transport fall
	// back to a linear model, moisture storage and liquid transport report an error, and air
	// transport has no summary at all.
	const QStringList f = materialCheckReportFragments({});
	EXPECT_EQ(f, QStringList({ "<html><body>",
		"<p>", "<h2>Thermal storage</h2>", "Linear approach by using cet and rho is used.", "</p>",
		"<p>", "<h2>Thermal transport</h2>", "Linear approach by using lambda dry and thermal conductivity of water.", "</p>",
		"<p>", "<h2>Moisture storage</h2>", "Error in moisture section.", "</p>",
		"<p>", "<h2>Moisture transport</h2>", "Error in liquid transport section.<br>",
		QString::fromUtf8("Vapour transport by using linear model with µ_dry."), "</p>",
		"<p>", "<h2>Air transport</h2>", "</p>",
		"</body></html>" }));
	// The HTML is nothing more than the fragments joined by single blanks, so the other tests can
	// compare fragments.
	EXPECT_EQ(materialCheckReportHtml({}), f.join(" "));
}

TEST(MaterialCheckReport, linesSortedBySubjectInInputOrderWithinASubject) {
	// Subjects come in as 11, 10, 11 and go out as 10, 11, 11. The two of subject 11 keep their
	// order, problem 9 before problem 6, so the sort has to be stable.
	const QStringList f = sectionFragments(materialCheckReportFragments(
		{ finding('E', 11, 9), finding('E', 10, 1), finding('E', 11, 6) }), VMCS_MoistureTransport);
	ASSERT_GE(f.size(), 8);
	// Skips the opening tag and the heading. Each line has its own break, and one more break
	// closes the group of errors.
	EXPECT_EQ(f.mid(2, 7), QStringList({
		"<font color=\"red\">Error in function Kl(Thetal). First Thetal value is wrong. It should be 0.</font color>", "<br>",
		"<font color=\"red\">Error in function Dl(Thetal). Function not valid.</font color>", "<br>",
		"<font color=\"red\">Error in function Dl(Thetal). Function is not monotonic.</font color>", "<br>",
		"<br>" }));
}

// One error and one valid finding for each section. The last field tells whether a second break
// follows the valid line, which differs between the sections.
struct BreakCase {
	const char *	name;
	int				section;
	int				subjectA;		// error finding
	int				subjectB;		// valid finding
	bool			closingBreakAfterValid;
};
void PrintTo(const BreakCase & c, std::ostream * os) { *os << c.name; }


class ReportBreaksTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ReportBreaksTest, errorThenValidLinesWithTheirClosingBreaks) {
	const BreakCase & c = GetParam();
	// The valid finding is passed first, yet the error has to come out first.
	const QStringList f = sectionFragments(materialCheckReportFragments(
		{ finding('V', c.subjectB, 24), finding('E', c.subjectA, 9) }), c.section);
	ASSERT_GE(f.size(), 7);
	EXPECT_TRUE(f[2].startsWith("<font color=\"red\">Error in "));
	// The first break ends the error line, the second closes the group of errors.
	EXPECT_EQ(f[3], "<br>");
	EXPECT_EQ(f[4], "<br>");
	EXPECT_TRUE(f[5].startsWith("<font color=\"black\">Valid "));
	EXPECT_EQ(f[6], "<br>");
	// The size is tested first because f[7] need not exist. Where no closing break is expected,
	// the section goes straight on to its summary or its closing tag.
	EXPECT_EQ(f.size() > 7 && f[7] == "<br>", c.closingBreakAfterValid);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportBreaksTest, ::testing::Values(
	BreakCase{ "thermalStorage", VMCS_ThermalStorage, 3, 23, true },
	BreakCase{ "thermalTransport", VMCS_ThermalTransport, 0, 2, true },
	BreakCase{ "moistureStorage", VMCS_MoistureStorage, 5, 8, true },
	BreakCase{ "moistureTransport", VMCS_MoistureTransport, 10, 13, false },
	BreakCase{ "airTransport", VMCS_AirTransport, 15, 25, false }
), [](const ::testing::TestParamInfo<BreakCase> & info) { return std::string(info.param.name); });

TEST(MaterialCheckReport, potentialErrorsCarryTheirCondition) {
	// The last argument is the condition: 1 has a text, 9 has none. The third finding is a plain
	// error with condition 9, to show that conditions are added to potential errors only.
	const QStringList f = materialCheckReportFragments({
		finding('P', 10, 6, MM::MCS_None, 1), finding('P', 3, 9, MM::MCS_None, 9), finding('E', 0, 9, MM::MCS_None, 9) });
	EXPECT_TRUE(f.contains("<font color=\"orange\">Potential error in function Kl(Thetal). Function is not monotonic. "
						   "Error when strict monotonic function check is switched on.</font color>"));
	// a condition without text leaves one blank; an error gets no condition at all
	EXPECT_TRUE(f.contains("<font color=\"orange\">Potential error in function U(T). Function not valid. </font color>"));
	// Unlike the potential error above, the line ends right after the full stop, without the blank
	// left by a condition that has no text.
	EXPECT_TRUE(f.contains("<font color=\"red\">Error in function Lambda(Thetal). Function not valid.</font color>"));
	// potential errors of thermal storage get no closing break: line, break, then the summary
	const QStringList storage = sectionFragments(f, VMCS_ThermalStorage);
	// Opening tag, heading, line, break, summary and closing tag make six. A closing break for the
	// group would make it seven.
	ASSERT_EQ(storage.size(), 6);
	EXPECT_EQ(storage[3], "<br>");
	EXPECT_EQ(storage[4], "Linear approach by using cet and rho is used.");
}

TEST(MaterialCheckReport, unwordedAndUnknownSubjects) {
	// Subject 14 is sorted into a section but has no wording there, so it appears as an unknown
	// parameter, still in the red of an error. Subject 26 is dropped without a line.
	const QStringList f = materialCheckReportFragments({ finding('E', 14, 9), finding('E', 26, 9) });
	EXPECT_TRUE(f.contains("<font color=\"red\"> Unknown parameter.</font color>"));
	EXPECT_EQ(f.filter("Unknown parameter").size(), 1) << "subject 26 belongs to no section";
}

// The findings are the whole input of a case: the summary depends on which subjects are valid or
// faulty, not on a material.
struct SummaryCase {
	const char *							name;
	int										section;
	std::vector<MM::MaterialCheckResult>	findings;
	const char *							summary;		// the last fragment before "</p>"
};
void PrintTo(const SummaryCase & c, std::ostream * os) { *os << c.name; }


class ReportSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ReportSummaryTest, summarySentence) {
	const SummaryCase & c = GetParam();
	const QStringList f = sectionFragments(materialCheckReportFragments(c.findings), c.section);
	ASSERT_GE(f.size(), 2);
	// The last fragment before the closing tag. For moisture transport this is the sentence on
	// vapour, since the one on liquid transport stands before it.
	EXPECT_EQ(f[f.size() - 2], QString::fromUtf8(c.summary));
}

// Several cases fix which finding wins: a valid subject 3 outweighs the error of subject 24, which
// alone gives the error sentence. In moisture storage subject 5 wins over 8, and 32 over both.
// Sentences of more than one part are a single fragment with the breaks inside.
INSTANTIATE_TEST_SUITE_P(Cases, ReportSummaryTest, ::testing::Values(
	SummaryCase{ "uTAfterRhoProblem", VMCS_ThermalStorage, { finding('E', 24, 17), finding('V', 3, 24) },
				 "Given u(T) function is used." },
	SummaryCase{ "rhoProblemAlone", VMCS_ThermalStorage, { finding('E', 24, 17) }, "Error in thermal storage section." },
	SummaryCase{ "lambdaTWithBadDry", VMCS_ThermalTransport, { finding('V', 2, 24), finding('E', 18, 18) },
				 "Thermal conductivity depends on temperature." },
	SummaryCase{ "lambdaBothWithIce", VMCS_ThermalTransport, { finding('V', 0, 24), finding('V', 2, 24), finding('V', 1, 24) },
				 "Thermal conductivity depends on moisture content and temperature. Separate function for dependence on ice content." },
	SummaryCase{ "lambdaDryMissing", VMCS_ThermalTransport, { finding('E', 18, 17) }, "Error in thermal transport section." },
	SummaryCase{ "retentionWinsOverIsotherm", VMCS_MoistureStorage, { finding('V', 8, 24), finding('V', 5, 24) },
				 "Moisture retention function will be used.<br>Reverse function will be calculated internally." },
	SummaryCase{ "retentionWithReverseAndFreezing", VMCS_MoistureStorage,
				 { finding('V', 5, 24), finding('V', 6, 24), finding('V', 9, 24) },
				 "Moisture retention function will be used.<br> Reverse function is given.<br>Separate function for freezing point." },
	SummaryCase{ "airWinsOverAll", VMCS_MoistureStorage, { finding('V', 8, 24), finding('V', 5, 24), finding('V', 32, 24) },
				 "Material is air. Moisture storage will be calculated internally." },
	SummaryCase{ "gauss", VMCS_MoistureStorage, { finding('V', 28, 24) },
				 "Moisture retention will be calculated by using given GAUSS model parameter." },
	SummaryCase{ "vaporKv", VMCS_MoistureTransport, { finding('V', 13, 24) }, "Vapour transport by using Kv(Thetal) function." },
	SummaryCase{ "vaporMewMissing", VMCS_MoistureTransport, { finding('E', 22, 17, 13) }, "Error in vapour transport section." },
	SummaryCase{ "vaporNothingOfIt", VMCS_MoistureTransport, { finding('V', 10, 24) },
				 "Vapour transport by using linear model with µ_dry." }
), [](const ::testing::TestParamInfo<SummaryCase> & info) { return std::string(info.param.name); });

TEST(MaterialCheckReport, liquidSummaryKlBeforeDl) {
	// The liquid sentence is not the last fragment of its section, so it is searched for, together
	// with the break that belongs to the same fragment.
	const QStringList dl = sectionFragments(materialCheckReportFragments({ finding('V', 11, 24) }), VMCS_MoistureTransport);
	EXPECT_TRUE(dl.contains("Liquid transport by using Dl(Thetal) function.<br>"));
	// Dl is passed first and would be enough alone, but Kl is named as soon as it is valid too:
	// the choice does not depend on the input order.
	const QStringList both = sectionFragments(materialCheckReportFragments({ finding('V', 11, 24), finding('V', 10, 24) }),
											  VMCS_MoistureTransport);
	EXPECT_TRUE(both.contains("Liquid transport by using Kl(Thetal) function.<br>"));
}

// --- the dialog ---

TEST(MaterialErrorOrWarningDialog, showsTheReportOfACheckedMaterialAndClosesWithOk) {
	MM::Material mat;
	mat.read(KOR::Path(VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6"));
	// Real findings of a material file, unlike the made-up ones above. The assertion makes sure
	// that the dialog has something to report.
	const std::vector<MM::MaterialCheckResult> findings = MM::checkMaterial(mat, false);
	ASSERT_FALSE(findings.empty());

	VlrMaterialErrorOrWarningDialog dlg(nullptr);
	EXPECT_EQ(dlg.windowTitle(), "Errors or Warnings in Material");
	EXPECT_EQ(dlg.size(), QSize(801, 501));
	EXPECT_TRUE(dlg.textEdit()->toPlainText().isEmpty());
	QString shown;
	// Has to be queued before showFindings(), which returns only when the dialog is closed. The
	// timer fires inside the dialog's event loop, reads the text while it is shown and then clicks
	// OK.
	QTimer::singleShot(0, [&]() {
		shown = dlg.textEdit()->toPlainText();
		VallornGuiTest::screenshot(&dlg, "VlrMaterialErrorOrWarningDialog");
		QPushButton * ok = dlg.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
		ASSERT_NE(ok, nullptr);
		QTest::mouseClick(ok, Qt::LeftButton);
	});
	dlg.showFindings(findings);
	// Shows that the dialog was ended by the OK button and not in some other way.
	EXPECT_EQ(dlg.result(), QDialog::Accepted);
	for (const char * heading : { "Thermal storage", "Thermal transport", "Moisture storage", "Moisture transport", "Air transport" })
		EXPECT_TRUE(shown.contains(heading)) << heading;
	EXPECT_FALSE(shown.contains("English message")) << "the check's own text is not shown";
	// The summary comes from the findings of this brick, so changing its moisture storage
	// functions in the example data can break this line.
	EXPECT_TRUE(shown.contains("Moisture retention function will be used.")) << shown.toStdString();
}

} // namespace
