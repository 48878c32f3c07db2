/*	The initial-condition and output frames of the input reports: the value of every kind of
	initial condition, the defaults, the marked cells of the layer sketch, the 2D overview with
	its sketches, the output grid table, the output tables of the whole construction and of
	each assigned area; values that cannot be converted print as stored and go to the log.
	Frames are read back from their items and printed to PDF.
*/
#include <cstring>
#include <filesystem>
#include <numeric>

#include <QImage>
#include <QLocale>

#include <KOR_MessageHandler.h>
#include <VALLORN_Project.h>

#include "VlrLocaleGuard.h"
#include "VlrReportFrameFixture.h"
#include "VlrReportFrameInitialCondition1D.h"
#include "VlrReportFrameInitialCondition2D.h"
#include "VlrReportFrameInitialConditionHelper.h"
#include "VlrReportFrameOutputAssignment2DHelper.h"
#include "VlrReportFrameOutputs1D.h"
#include "VlrReportFrameOutputs2D.h"
#include "VlrReportKinds.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportOutputGridTable.h"
#include "VlrReportSettings.h"

#include <V2D_GraphicsScene2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>
#include <Wendle_ConstructionView.h>

using namespace VlrProjectTest;
using namespace VlrReportTest;
using VALLORN::Assignment;
using VALLORN::InitialCond;

namespace {

// The degree sign is given as its two UTF-8 bytes, and "C" is a literal of its own because a C
// directly after \xb0 would be read as a further hex digit.
const char * const DEG_C = "\xc2\xb0" "C";

/*! Position of the text in the squeezed text; npos when missing. */
std::size_t positionOf(const std::string & text, const std::string & what) {
	// Squeezing both sides lets callers leave out blanks, as in "Initialcondition:A", and hides
	// where the PDF text breaks its lines. The result counts in the squeezed text, so compare it
	// only with positions found in the same text.
	return squeezed(text).find(squeezed(what));
}

// A missing text gives npos, the largest value, so an EXPECT_LT on two positions fails whenever
// the text on its left is missing.
std::size_t at(const std::string & text, const std::string & what) { return positionOf(text, what); }

/*! The plain texts of a frame's text and table items, one line per item ("" for sketches). */
std::vector<std::string> itemTexts(const Wendle::ReportFrameBase & frame) {
	std::vector<std::string> texts;
	for (const auto & item : frame.items()) {
		QList<Wendle::SemanticBlock> blocks;
		// A sketch is not a document item, so its blocks stay empty and an empty string is pushed
		// for it. That keeps the index in the result equal to the index in items(), which the
		// tests rely on when they count items.
		if (dynamic_cast<Wendle::ReportFrameItemDocumentBase *>(item.get()) != nullptr)
			item->appendSemanticBlocks(blocks);
		// The first block alone is taken, which stands for the whole title, heading or table.
		texts.push_back(blocks.isEmpty() ? std::string() : blocks.front().description.toStdString());
	}
	return texts;
}

/*! Collects the error messages written while it is installed. */
class CollectingHandler : public KOR::MessageHandler {
public:
	// The handler in use is remembered before this one replaces it in the global store; the other
	// way round the object would remember itself. The remembered handler is not owned.
	CollectingHandler() : m_before(KOR::MessageHandlerStore::instance().messageHandler()) {
		KOR::MessageHandlerStore::instance().setMessageHandler(this);
	}
	// Puts the earlier handler back at the end of the scope, also when an ASSERT leaves the test
	// early; otherwise the store would keep a pointer to a destroyed object.
	~CollectingHandler() override { KOR::MessageHandlerStore::instance().setMessageHandler(m_before); }
	// Messages of other types are dropped, and nothing is passed on to the earlier handler, so
	// expected errors do not reach it while a test runs.
	void msg(const std::string & msg, KOR::msg_type_t t, const char *, int) override {
		if (t == KOR::MSG_ERROR)
			m_errors += msg + "\n";
	}
	std::string			m_errors;
	KOR::MessageHandler *	m_before;
};

// Builds a condition whose parameter is named "Value"; the conversion error in the log quotes this
// name, and a test below looks for it.
InitialCond condition(const char * name, InitialCond::condition_t kind, double value, const char * unit) {
	InitialCond c;
	c.m_name = name;
	c.m_type = kind;
	c.m_value.set("Value", value, KOR::Unit(unit));
	return c;
}

// Assigns the cells first to last, both included, of the lowest row: first = 1 and last = 1 mark
// the second cell alone. The indices are not checked against the construction, so tests can pass
// ranges that run beyond it.
Assignment elementAssignment(Assignment::type_t type, const std::string & reference, unsigned int first, unsigned int last) {
	Assignment a;
	a.m_type = type;
	a.m_location = Assignment::AL_Element;
	a.m_reference = reference;
	a.m_range = VALLORN::Range(first, 0, 0, last, 0, 0);
	return a;
}

} // namespace


// *** values of the initial conditions ***

struct InitialValueCase {
	// Becomes part of the test's name, so it has to be unique in the table and made of letters and
	// digits.
	const char *				label;
	InitialCond::condition_t	kind;
	double						value;
	const char *				unit;
	const char *				caption;
	// A std::string because some expected texts are joined with DEG_C at run time.
	std::string					text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InitialValueCase. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const InitialValueCase & c, std::ostream * os) { *os << c.label; }

class InitialConditionValue : public ::testing::TestWithParam<InitialValueCase> {};

// The kind of the condition decides the caption and the unit printed, whatever unit the value was
// entered in. Six significant digits without trailing zeros give "20" and "20.25", and just hold
// -41042.8.
TEST_P(InitialConditionValue, inTheUnitOfItsKindWithSixDigits) {
	const InitialValueCase & c = GetParam();
	QString caption, value;
	VlrReportFrameInitialConditionHelper::captionAndValue(condition("c", c.kind, c.value, c.unit), caption, value);
	EXPECT_EQ(caption.toStdString(), c.caption);
	EXPECT_EQ(value.toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, InitialConditionValue, ::testing::Values(
	InitialValueCase{"Temperature", InitialCond::C_Temperature, 20, "C", "Initial temperature", std::string("20 ") + DEG_C},
	InitialValueCase{"TemperatureDecimals", InitialCond::C_Temperature, 20.25, "C", "Initial temperature", std::string("20.25 ") + DEG_C},
	InitialValueCase{"TemperatureInKelvin", InitialCond::C_Temperature, 293.4, "K", "Initial temperature", std::string("20.25 ") + DEG_C},
	InitialValueCase{"MoistureContent", InitialCond::C_MoistureContent, 0.15, "m3/m3", "Initial moisture content", "15 Vol%"},
	InitialValueCase{"MoistureContentHalf", InitialCond::C_MoistureContent, 0.125, "m3/m3", "Initial moisture content", "12.5 Vol%"},
	InitialValueCase{"MoistureMass", InitialCond::C_MoistureMass, 42.5, "kg/m3", "Initial moisture mass density", "42.5 kg/m3"},
	InitialValueCase{"MoistureMassByMass", InitialCond::C_MoistureMassByMass, 0.035, "kg/kg", "Initial moisture mass", "3.5 M%"},
	InitialValueCase{"RelativeHumidity", InitialCond::C_RelativeHumidity, 80, "%", "Initial relative humidity", "80 %"},
	InitialValueCase{"RelativeHumidityFraction", InitialCond::C_RelativeHumidity, 0.655, "---", "Initial relative humidity", "65.5 %"},
	InitialValueCase{"CapillaryPressure", InitialCond::C_CapillaryPressure, -41042.8, "Pa", "Initial capillary pressure", "-41042.8 Pa"},
	InitialValueCase{"VOCMass", InitialCond::C_VOCMass, 12, "mg/m3", "Initial VOC mass density", "12 mg/m3"},
	InitialValueCase{"SolutionMass", InitialCond::C_SolutionMass, 3.25, "kg/m3", "Initial solution mass density", "3.25 kg/m3"},
	InitialValueCase{"SolutionContent", InitialCond::C_SolutionContent, 0.02, "m3/m3", "Initial solution content", "2 Vol%"},
	InitialValueCase{"SaltMass", InitialCond::C_SaltMass, 1.5, "kg/m3", "Initial salt mass density", "1.5 kg/m3"},
	InitialValueCase{"NoKind", InitialCond::NUM_C, 1, "C", "", ""}
), [](const ::testing::TestParamInfo<InitialValueCase> & info) { return std::string(info.param.label); });

// A plain TEST can share the suite name with the TEST_P above, because the instantiated cases run
// under the name Kinds/InitialConditionValue.
TEST(InitialConditionValue, aUnitThatDoesNotConvertPrintsAsStoredAndIsLogged) {
	// Has to be installed before the call, since it sees errors only while it exists.
	CollectingHandler log;
	QString caption, value;
	// a temperature entered in kg/m3: the value is held in kg/m3, its own base unit
	VlrReportFrameInitialConditionHelper::captionAndValue(condition("T", InitialCond::C_Temperature, 5, "kg/m3"), caption,
														  value);
	EXPECT_EQ(caption, QString("Initial temperature"));
	// The number and the entered unit stay readable, with a mark instead of a converted value; the
	// caption still follows from the kind.
	EXPECT_EQ(value, QString("5 kg/m3 (not convertible)"));
	EXPECT_NE(log.m_errors.find("Error converting unit in parameter 'Value'."), std::string::npos) << log.m_errors;
}

// The decimal point turns into a comma while the thousands stay ungrouped: -41042,8 and not
// -41.042,8.
TEST(InitialConditionValue, theLocalesDecimalSeparator) {
	const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
	QString caption, value;
	VlrReportFrameInitialConditionHelper::captionAndValue(condition("p", InitialCond::C_CapillaryPressure, -41042.8, "Pa"),
														  caption, value);
	EXPECT_EQ(value, QString("-41042,8 Pa")) << "no group separator";
}


// *** output grid durations ***

TEST(OutputGridDuration, fromDurationOrEndOpenIntervalsShowADash) {
	VALLORN::Interval iv;
	EXPECT_EQ(VlrReportOutputGridTable::durationText(iv), QString("-")) << "neither duration nor end";
	// A duration is enough by itself; the interval has no start and no end here.
	iv.m_para[VALLORN::Interval::P_Duration].set("Duration", 2, KOR::Unit("d"));
	EXPECT_EQ(VlrReportOutputGridTable::durationText(iv), QString("2 d"));
	VALLORN::Interval byEnd;
	byEnd.m_para[VALLORN::Interval::P_Start].set("Start", 1, KOR::Unit("h"));
	byEnd.m_para[VALLORN::Interval::P_End].set("End", 3, KOR::Unit("h"));
	// Without a duration the length is the end less the start: 3 h - 1 h = 2 h.
	EXPECT_EQ(VlrReportOutputGridTable::durationText(byEnd), QString("2 h")) << "an end gives the length too";
	// An end of 1e16 s counts as open, so the text is a dash and not a huge length, although start
	// and end are both set.
	byEnd.m_para[VALLORN::Interval::P_End].set("End", 1e16, KOR::Unit("s"));
	EXPECT_EQ(VlrReportOutputGridTable::durationText(byEnd), QString("-")) << "runs to the end of the simulation";
}


// *** frames on the examples ***

class ReportFramesInitialOutputs : public ReportFrameFixture {
protected:
	// Hides the fixture's print() so that the PDF can be kept as well. The returned text is the
	// fixture's own; the tests take an empty one to mean that pdftotext is missing and skip the
	// rest.
	std::string print(Wendle::Report & report, const char * name) {
		const std::string t = ReportFrameFixture::print(report, name);
		// the PDF itself beside its page images, to look at in detail
		const char * dir = std::getenv("VALLORN_SCREENSHOT_DIR");
		// An unset and an empty variable both mean that no copy is wanted.
		if (dir != nullptr && *dir != '\0') {
			// With an error code the copy does not throw, and the code is not looked at: a folder
			// that cannot be written to must not fail the test. Files of an earlier run are
			// overwritten.
			std::error_code ec;
			std::filesystem::copy_file(m_tmp.path(name), std::filesystem::path(dir) / name,
									   std::filesystem::copy_options::overwrite_existing, ec);
		}
		return t;
	}
	/*! The x steps of the project in m. */
	static std::vector<double> stepsInM(const VALLORN::Project & p) {
		// Converts a copy, so the project keeps its steps in the unit they were stored in.
		KOR::UnitVector v = p.discretization.m_xSteps;
		v.convert(KOR::Unit("m"));
		return v.m_values;
	}
	// Returns the project's own list, so what the tests push or erase through it changes the
	// loaded project.
	static std::vector<Assignment> & assignments(VALLORN::Project & p) { return p.assignments.m_assignments; }
	/*! Removes the project's assignments of the type. */
	static void removeAssignments(VALLORN::Project & p, Assignment::type_t type) {
		std::vector<Assignment> & list = assignments(p);
		// The remaining assignments keep their order, which matters because frames list their
		// content in the order of the assignments.
		list.erase(std::remove_if(list.begin(), list.end(), [type](const Assignment & a) { return a.m_type == type; }),
				   list.end());
	}

	// Handed to update() together with the width 1000, its own width, so that frames can be built
	// and their items read back without printing.
	QImage		m_device{1000, 1400, QImage::Format_ARGB32};
};

TEST_F(ReportFramesInitialOutputs, bothFramesAreRegisteredInTheInputReports) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_InitialConditions, RF_Outputs});
	ReportOn<VlrReportInput1D> report(settings(), p);
	const std::vector<int> ids = report.frameIds();
	// A missing id gives end(), which is not less than any position, so this also fails when the
	// initial conditions are not registered. The next check covers the outputs.
	EXPECT_LT(std::find(ids.begin(), ids.end(), RF_InitialConditions), std::find(ids.begin(), ids.end(), RF_Outputs));
	EXPECT_NE(std::find(ids.begin(), ids.end(), RF_Outputs), ids.end());
}

TEST_F(ReportFramesInitialOutputs, initialConditionsOfTheWall) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_InitialConditions});
	const std::vector<double> steps = stepsInM(p);
	// The test addresses cells 0 to 2 and the last two. With fewer than two steps the unsigned n -
	// 2 below would wrap around.
	ASSERT_GE(steps.size(), 4u);
	const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
	// B before A, B twice; a name without definition; a range beyond the construction
	p.conditions.initialConditions.push_back(condition("B <wet> & cold", InitialCond::C_MoistureContent, 0.15, "m3/m3"));
	// Added after B although it sorts before it, so that the headings can show that the frame does
	// not sort by name.
	p.conditions.initialConditions.push_back(condition("A", InitialCond::C_Temperature, 20.25, "C"));
	// Clears the example's own assignments, so the frame describes nothing but the five added
	// below.
	removeAssignments(p, Assignment::AT_InitialCondition);
	const unsigned int n = unsigned(steps.size());
	assignments(p).push_back(elementAssignment(Assignment::AT_InitialCondition, "B <wet> & cold", 1, 1));
	// No condition has this name, so of the five assignments four are described.
	assignments(p).push_back(elementAssignment(Assignment::AT_InitialCondition, "Missing", 0, 2));
	assignments(p).push_back(elementAssignment(Assignment::AT_InitialCondition, "A", 0, 2));
	// Starts in the last cell but one and runs past the end; the next assignment lies wholly
	// beyond the construction.
	assignments(p).push_back(elementAssignment(Assignment::AT_InitialCondition, "B <wet> & cold", n - 2, n + 5));
	assignments(p).push_back(elementAssignment(Assignment::AT_InitialCondition, "A", n + 3, n + 5));
	ReportOn<VlrReportInput1D> report(settings(), p);

	// A second frame on the same report, beside those the report builds itself, so that its items
	// and helpers can be read directly.
	VlrReportFrameInitialCondition1D frame(&report, report.textDocument());
	frame.update(&m_device, 1000);
	// title, default heading and table, then heading, sketch and table per described assignment
	ASSERT_EQ(frame.helpers().size(), 4u) << "the assignment of a name without definition adds nothing";
	// Three items for the default part and three for each of the four assignments, 15 in all.
	ASSERT_EQ(frame.items().size(), 3u + 4 * 3);
	const std::vector<std::string> texts = itemTexts(frame);
	EXPECT_EQ(texts[0], "Initial conditions");
	EXPECT_EQ(texts[1], "Default setting for whole construction");
	// The defaults print with one fixed decimal, 20.0 and 80.0, unlike the assigned values below,
	// which drop trailing zeros.
	EXPECT_TRUE(contains(texts[2], std::string("Temperature 20.0 ") + DEG_C)) << texts[2];
	EXPECT_TRUE(contains(texts[2], "Relative humidity 80.0 %")) << texts[2];
	// in the order of the assignments, each with its own range
	const char * headings[4] = {"Initial condition: B <wet> & cold", "Initial condition: A",
								"Initial condition: B <wet> & cold", "Initial condition: A"};
	// The groups start at item 3: headings are at 3, 6, 9 and 12, the sketch follows at 4 + 3k and
	// the table at 5 + 3k.
	for (int k = 0; k < 4; ++k)
		EXPECT_EQ(texts[std::size_t(3 + 3 * k)], headings[k]) << k;
	EXPECT_TRUE(contains(texts[5], "Initial moisture content 15 Vol%")) << texts[5];
	EXPECT_TRUE(contains(texts[8], std::string("Initial temperature 20.25 ") + DEG_C)) << texts[8];
	EXPECT_NE(dynamic_cast<Wendle::ReportFrameItemConstructionView *>(frame.items()[4].get()), nullptr);
	// The heading is HTML, so the name has to be escaped or "<wet>" would be taken for a tag and
	// vanish. The plain text compared above shows the name as entered.
	EXPECT_EQ(frame.helpers()[0]->headingFrame().text(), QString("<h3>Initial condition: B &lt;wet&gt; &amp; cold</h3>"));
	// The cast is there to reach cell(); the table is only read. Cells are addressed by column
	// first, then row, so (0, 1) is the value below its caption.
	Wendle::Table & values = const_cast<Wendle::Table &>(frame.helpers()[1]->valueTable());
	EXPECT_EQ(values.columns(), 1);
	EXPECT_EQ(values.rows(), 2);
	EXPECT_EQ(values.cell(0, 0).m_text, QString("<B>Initial temperature</B>"));
	EXPECT_EQ(values.cell(0, 1).m_alignment, Qt::Alignment(Qt::AlignCenter));

	// the marked ranges: sums of the step widths; cells beyond the construction add nothing
	const struct { double start, end; } ranges[4] = {
		{steps[0], steps[0] + steps[1]}, {0, steps[0] + steps[1] + steps[2]}, {total - steps[n - 1] - steps[n - 2], total},
		{total, total}};
	// Traced for the last two: cells n - 2 to n + 5 are cut at the end and mark the last two
	// steps, and cells n + 3 to n + 5 collapse to a range of no width at the far end.
	for (int k = 0; k < 4; ++k) {
		const Wendle::ConstructionViewSetup1D & s = frame.helpers()[std::size_t(k)]->viewHelper().setup();
		EXPECT_NEAR(s.m_rangeStart, ranges[k].start, 1e-12) << k;
		EXPECT_NEAR(s.m_rangeEnd, ranges[k].end, 1e-12) << k;
		EXPECT_EQ(s.m_options, 2);
		EXPECT_EQ(s.m_rangePen.color(), QColor(Qt::black));
		// A fully transparent fill: the range is outlined in black and the layers under it stay
		// visible.
		EXPECT_EQ(s.m_rangeBrush.color().alpha(), 0);
	}

	// printed, and printed again: the same text
	const std::string text = print(report, "initial1d.pdf");
	// The checks on the items above have already run by now; only those on the printed text depend
	// on pdftotext.
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Initial condition: B <wet> & cold")) << text;
	EXPECT_TRUE(contains(text, std::string("Temperature 20.0 ") + DEG_C));
	// The blanks are left out because positions are looked up in squeezed text. B comes first as
	// its assignment does.
	EXPECT_LT(positionOf(text, "Initialcondition:B"), positionOf(text, "Initialcondition:A"));
	// Printing must not change the report: a second run that added items or kept old ones would
	// give another text.
	EXPECT_EQ(squeezed(print(report, "initial1d_again.pdf")), squeezed(text));
}

TEST_F(ReportFramesInitialOutputs, initialConditionThatDoesNotConvertLeavesTheFrameWhole) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_InitialConditions});
	CollectingHandler log;
	// A mass density has no conversion to a temperature, so the values of these assigned
	// conditions cannot be shown in their usual unit.
	for (InitialCond & c : p.conditions.initialConditions)
		if (c.m_type == InitialCond::C_Temperature)
			c.m_value.set("Value", 7, KOR::Unit("kg/m3"));
	// The defaults go into a table of their own, so the same failure is provoked there too.
	p.init.defaultInitialConditions[VALLORN::Init::DIC_DefaultRelativeHumidity].set("DefaultRelativeHumidity", 3, KOR::Unit("Pa"));
	ReportOn<VlrReportInput1D> report(settings(), p);
	const std::string text = print(report, "unconvertible.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Initial temperature 7 kg/m3 (not convertible)")) << text;
	// The default table marks the value in the same way as the tables of the assigned conditions.
	EXPECT_TRUE(contains(text, "Relative humidity 3 Pa (not convertible)")) << text;
	// the condition after it is still described
	EXPECT_TRUE(contains(text, "Initial relative humidity 80 %")) << text;
	EXPECT_NE(log.m_errors.find("Error converting unit"), std::string::npos);
}

TEST_F(ReportFramesInitialOutputs, initialConditionsOfTheSection) {
	VALLORN::Project & p = loadExample("Section2D", {RF_InitialConditions});
	// Short names make the order by name plain: the relative humidity becomes A and the
	// temperature B. The references in the assignments are renamed to match in the next loop,
	// since one left with the old name would have no definition.
	for (InitialCond & c : p.conditions.initialConditions)
		c.m_name = c.m_type == InitialCond::C_Temperature ? "B" : "A";
	for (Assignment & a : assignments(p))
		if (a.m_type == Assignment::AT_InitialCondition)
			a.m_reference = a.m_reference == "Initial temperature" ? "B" : "A";
	// a stored sketch for the second condition keeps its visibilities
	ConstructionViewSettings stored;
	stored.m_objectVisibilities = V2D::allVisible();
	// Stored under the frame's type and the sketch number, 2 being the sketch of B. It is stored
	// before the report is built.
	settings().setSketchSetting(RF_InitialConditions, 2, stored);
	ReportOn<VlrReportInput2D> report(settings(), p);
	// The report knows its sketch numbers before anything is laid out or printed: one for each of
	// the two conditions.
	EXPECT_EQ(report.m_sketchNumbers.at(RF_InitialConditions), (std::vector<int>{1, 2}));

	VlrReportFrameInitialCondition2D frame(&report, report.textDocument());
	// The names are there before update(), sorted, and their position gives the number in the
	// headings.
	EXPECT_EQ(frame.referenceNames(), (QStringList{"A", "B"}));
	// The stored sketch settings are kept by frame type, so a frame built by hand is given its
	// type before update().
	frame.setFrameType(RF_InitialConditions);
	frame.update(&m_device, 1000);
	// title, overview, then per condition sketch, heading and value table (no layer sketch)
	ASSERT_EQ(frame.items().size(), 2u + 2 * 3);
	// The items run: 0 title, 1 overview, then 2 sketch, 3 heading and 4 table for A, and 5, 6 and
	// 7 for B.
	const std::vector<std::string> texts = itemTexts(frame);
	EXPECT_EQ(texts[3], "1 - Initial condition: A");
	EXPECT_EQ(texts[6], "2 - Initial condition: B");
	Wendle::Table & overview = const_cast<Wendle::Table &>(frame.overviewTable());
	// The header and one row for each condition, with the number in column 0, the colour in column
	// 1 and the name in column 2.
	ASSERT_EQ(overview.rows(), 3);
	EXPECT_EQ(overview.cell(2, 1).m_text, QString("A"));
	EXPECT_EQ(overview.cell(0, 2).m_text, QString("2"));
	// The overview takes its colour from the report's map by condition name and does not pick one
	// of its own.
	EXPECT_EQ(overview.cell(1, 1).backgroundColor(), report.m_projectHelper.m_initialConditionColors.at("A"));
	// Uses EXPECT and a default result because ASSERT, which returns without a value, cannot be
	// used in a lambda that returns something. The null check keeps a wrong item from crashing the
	// test.
	auto visibilities = [&frame](std::size_t item) {
		const auto * v = dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(frame.items()[item].get());
		EXPECT_NE(v, nullptr);
		return v == nullptr ? ObjectVisibilities() : v->scene()->objectVisibilities();
	};
	// Sketch 1 has no stored setting and gets the default of this frame: the first entry grey, the
	// fourth visible and the others hidden. Sketch 2 shows what was stored.
	EXPECT_EQ(visibilities(2), (ObjectVisibilities{{V2D::Grey, V2D::Hidden, V2D::Hidden, V2D::Visible, V2D::Hidden, V2D::Hidden}}));
	EXPECT_EQ(visibilities(5), V2D::allVisible());
	// Drops the stored sketch, so the report printed below uses the defaults for both sketches.
	settings().clearSketchSettings();

	const std::string text = print(report, "initial2d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Nr. Name")) << text;
	EXPECT_LT(positionOf(text, "1-Initialcondition:A"), positionOf(text, "2-Initialcondition:B")) << text;
	EXPECT_TRUE(contains(text, std::string("Initial temperature 20 ") + DEG_C));
	EXPECT_EQ(squeezed(print(report, "initial2d_again.pdf")), squeezed(text));

	// no assignments: the message alone
	removeAssignments(p, Assignment::AT_InitialCondition);
	// The data is set again after the assignments were removed, so that the report takes up the
	// changed project before it prints.
	report.setReportData(&report.m_data);
	const std::string none = print(report, "initial2d_none.pdf");
	EXPECT_TRUE(contains(none, "No initial conditions assigned.")) << none;
	EXPECT_FALSE(contains(none, "Initial condition:"));
}


// *** outputs ***

TEST_F(ReportFramesInitialOutputs, outputsOfAGroupInProjectOrder) {
	VALLORN::Project & p = loadExample("Wall1D", {});
	p.outputs.files.clear();
	// The order a, c, b is neither sorted nor the order asked for below, so the result shows which
	// order is kept.
	for (const char * name : {"a", "c", "b"}) {
		VALLORN::OutputFile f;
		f.m_name = name;
		p.outputs.files.push_back(f);
	}
	// From b, a, a, B and none come a and b: the project's order wins over that of the request,
	// and the repeated a counts once.
	const std::vector<const VALLORN::OutputFile *> files = outputFilesOfGroup(p, QStringList{"b", "a", "a", "B", "none"});
	ASSERT_EQ(files.size(), 2u) << "case-sensitive, names without definition add nothing";
	EXPECT_EQ(files[0]->m_name, "a");
	EXPECT_EQ(files[1]->m_name, "b");
}

TEST_F(ReportFramesInitialOutputs, outputTableRowsAndAnUnknownType) {
	VALLORN::Project & p = loadExample("Wall1D", {});
	ReportOn<VlrReportInput1D> report(settings(), p);
	VALLORN::OutputFile t, noUnit, broken;
	t.m_name = "T <inside>";
	t.m_quantity = "Temperature";
	t.m_unit = "C";
	t.m_spaceType = VALLORN::OutputFile::OST_Mean;
	t.m_timeType = VALLORN::OutputFile::OTT_None;
	t.m_gridName = "Hourly";
	// Copied once t is filled in, so the variants differ from it only in the fields set after the
	// copy.
	noUnit = t;
	noUnit.m_unit.clear();
	noUnit.m_spaceType = VALLORN::OutputFile::OST_Integral;
	noUnit.m_timeType = VALLORN::OutputFile::OTT_Max;
	broken = t;
	// 7 is cast in as a value that is no known space type, as a project could hold one the report
	// has no text for.
	broken.m_spaceType = VALLORN::OutputFile::space_type_t(7);
	CollectingHandler log;
	// An empty base frame serves as the container to which the helper adds its table.
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	VlrReportFrameOutputAssignment2DHelper helper(&report, report.textDocument());
	helper.update({&t, &noUnit, &broken}, &frame, &m_device, 1000, true);
	ASSERT_EQ(frame.items().size(), 1u);
	Wendle::Table & table = const_cast<Wendle::Table &>(helper.outputTable());
	// The header and a row for each of the three outputs; the output with the unknown space type
	// is not dropped.
	ASSERT_EQ(table.rows(), 4);
	ASSERT_EQ(table.columns(), 6);
	const char * header[6] = {"<b>Name</b>", "<b>Quantity</b>", "<b>Unit</b>", "<b>Space type</b>", "<b>Time type</b>", "<b>Grid</b>"};
	// The name is escaped for HTML, and the stored unit C is shown with its degree sign.
	const char * row1[6] = {"T &lt;inside&gt;", "Temperature", "\u00b0C", "Mean", "None", "Hourly"};
	for (int c = 0; c < 6; ++c) {
		EXPECT_EQ(table.cell(c, 0).m_text.toStdString(), header[c]);
		EXPECT_EQ(table.cell(c, 1).m_text.toStdString(), row1[c]);
	}
	EXPECT_EQ(table.cell(0, 1).m_alignment, Qt::Alignment(Qt::AlignLeft));
	EXPECT_EQ(table.cell(3, 1).m_alignment, Qt::Alignment(Qt::AlignCenter));
	// Column 2 is the unit; an empty one prints as a dash so that the cell is not blank.
	EXPECT_EQ(table.cell(2, 2).m_text, QString("-"));
	EXPECT_EQ(table.cell(3, 2).m_text, QString("Integral"));
	EXPECT_EQ(table.cell(4, 2).m_text, QString("Max"));
	// an unknown space type: its index, the rest of the row as it is, the message in the log
	EXPECT_EQ(table.cell(3, 3).m_text, QString("7 (not convertible)"));
	EXPECT_EQ(table.cell(4, 3).m_text, QString("None"));
	EXPECT_EQ(table.cell(5, 3).m_text, QString("Hourly"));
	// The error is not lost: the mark in the cell and the message in the log go together.
	EXPECT_FALSE(log.m_errors.empty());

	// no outputs: the header row alone, still an item
	frame.clearItems();
	// The same helper is used again on purpose: the three rows of the first update must be gone.
	helper.update({}, &frame, &m_device, 1000, true);
	EXPECT_EQ(helper.outputTable().rows(), 1);
	EXPECT_EQ(frame.items().size(), 1u);
}

TEST_F(ReportFramesInitialOutputs, outputsOfTheWall) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_Outputs});
	const std::vector<double> steps = stepsInM(p);
	// a grid of three intervals and one without intervals
	VALLORN::OutputGrid three;
	three.m_name = "Three & more";
	// Steps of 600, 3600 and 86400 s, expected below as 10 min, 1 h and 24 h, each for one day.
	for (double step : {600.0, 3600.0, 86400.0}) {
		VALLORN::Interval iv;
		iv.m_para[VALLORN::Interval::P_Duration].set("Duration", 1, KOR::Unit("d"));
		iv.m_para[VALLORN::Interval::P_StepSize].set("StepSize", step, KOR::Unit("s"));
		three.m_intervals.push_back(iv);
	}
	// Leaves the last interval open, so that its duration is expected as a dash.
	three.m_intervals.back().m_para[VALLORN::Interval::P_Duration].clear();
	p.outputs.grids.push_back(three);
	VALLORN::OutputGrid empty;
	empty.m_name = "Empty";
	p.outputs.grids.push_back(empty);
	// an element of cell 1 and an output name without definition at the same place
	assignments(p).push_back(elementAssignment(Assignment::AT_Output, "Heat flux inside", 1, 1));
	// Lies in the same cell as the output above, so both names fall into one group although this
	// one has no definition.
	assignments(p).push_back(elementAssignment(Assignment::AT_Output, "Undefined output", 1, 1));
	ReportOn<VlrReportInput1D> report(settings(), p);

	VlrReportFrameOutputs1D frame(&report, report.textDocument());
	frame.update(&m_device, 1000);
	// the grid table: hourly, daily, three rows of the chained grid, the empty grid's row
	Wendle::Table & grids = const_cast<Wendle::Table &>(frame.gridTable());
	ASSERT_EQ(grids.rows(), 1 + 1 + 1 + 3 + 1);
	// No start is set in the added grid; each one follows from the durations before it: 0, then 1
	// d shown as 24 h, then 2 d. The name stands in the grid's first row alone, and a grid without
	// intervals still gets a row of dashes.
	const std::vector<std::vector<std::string>> expected = {
		{"hourly", "0 min", "-", "1 h"},
		{"daily", "0 min", "-", "24 h"},
		{"Three &amp; more", "0 min", "24 h", "10 min"},
		{"", "24 h", "24 h", "1 h"},
		{"", "2 d", "-", "24 h"},
		{"Empty", "-", "-", "-"}};
	for (int r = 0; r < 6; ++r)
		for (int c = 0; c < 4; ++c)
			EXPECT_EQ(grids.cell(c, r + 1).m_text.toStdString(), expected[std::size_t(r)][std::size_t(c)]) << r << " " << c;

	// the whole construction: the first whole group, its outputs in project order
	ASSERT_EQ(frame.wholeGroups().size(), 1u);
	Wendle::Table & whole = const_cast<Wendle::Table &>(frame.wholeOutputHelper()->outputTable());
	// The header and four outputs.
	ASSERT_EQ(whole.rows(), 5);
	EXPECT_EQ(whole.cell(0, 1).m_text, QString("Temperature profile"));
	EXPECT_EQ(whole.cell(0, 4).m_text, QString("Moisture mass total"));

	// the area groups sorted by their names; each with its table, sketch and outputs
	const std::vector<OutputAssignmentGroup> & groups = frame.areaGroups();
	ASSERT_EQ(groups.size(), 6u);
	// Groups compare name by name: the first names are equal, so "Undefined output" puts this
	// group before the one with "Vapour flux inside".
	EXPECT_EQ(groups[0].names, (QStringList{"Heat flux inside", "Undefined output"}));
	EXPECT_EQ(groups[1].names, (QStringList{"Heat flux inside", "Vapour flux inside"}));
	ASSERT_EQ(frame.groupTables().size(), 6u);
	ASSERT_EQ(frame.groupViewHelpers().size(), 6u);
	// Captions stand in column 0 and values in column 1. For cell 1 the start is the width of cell
	// 0, and the thickness is its own width.
	Wendle::Table & place = const_cast<Wendle::Table &>(*frame.groupTables()[0]);
	EXPECT_EQ(place.cell(0, 0).m_text, QString("<b>Start [m]</b>"));
	EXPECT_EQ(place.cell(1, 0).m_text, QString::number(steps[0], 'g', 6));
	EXPECT_EQ(place.cell(0, 1).m_text, QString("<b>Thickness [m]</b>"));
	EXPECT_EQ(place.cell(1, 1).m_text, QString::number(steps[1], 'g', 6));
	EXPECT_EQ(frame.groupOutputHelpers()[0]->outputTable().rows(), 2) << "the name without definition adds no row";
	// cell 1: a red marked range; the right side: a red marker line at the far end
	const Wendle::ConstructionViewSetup1D & range = frame.groupViewHelpers()[0]->setup();
	EXPECT_NEAR(range.m_rangeStart, steps[0], 1e-12);
	EXPECT_NEAR(range.m_rangeEnd, steps[0] + steps[1], 1e-12);
	EXPECT_EQ(range.m_rangePen.color(), QColor(Qt::red));
	EXPECT_TRUE(range.m_markers.isEmpty());
	// A surface has no thickness to mark, so its position is given by a marker at the sum of all
	// steps and the range stays empty.
	const Wendle::ConstructionViewSetup1D & right = frame.groupViewHelpers()[1]->setup();
	ASSERT_EQ(right.m_markers.size(), 1);
	EXPECT_NEAR(right.m_markers[0].m_pos, std::accumulate(steps.begin(), steps.end(), 0.0), 1e-12);
	// The pen width is set in points and multiplied by the report's scale, so the line keeps its
	// printed thickness.
	EXPECT_DOUBLE_EQ(right.m_markers[0].m_pen.widthF(), 0.8 * report.m_scale) << "0.8 pt";
	EXPECT_EQ(right.m_rangeStart, right.m_rangeEnd) << "no range";

	const std::string text = print(report, "outputs1d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	for (const char * t : {"Outputs", "Output grids", "Name Start time Duration Step size", "Outputs for whole construction",
						   "Outputs for assigned areas", "Assignment No. 1", "Assignment No. 6", "Three & more",
						   "Name Quantity Unit", "conduction", "W/m\u00b2"})
		EXPECT_TRUE(contains(text, t)) << t << "\n" << text;
	// Six area groups give the numbers 1 to 6; the whole construction is not counted among them.
	EXPECT_FALSE(contains(text, "Assignment No. 7"));
	EXPECT_EQ(squeezed(print(report, "outputs1d_again.pdf")), squeezed(text));
}

TEST_F(ReportFramesInitialOutputs, outputsOfAnEmptyProject) {
	// the same texts in the 1D and the 2D frame
	const std::vector<std::string> expected = {
		"Outputs", "Output grids", "No output grids defined.", "Outputs for whole construction",
		"No outputs assigned to the whole construction.", "Outputs for assigned areas",
		"No additional area-based output assignments."};
	// The return type has to be spelt out: without it the lambda would return a copy, and the
	// report would not work on the handler's project.
	const auto withoutOutputs = [this](const char * example) -> VALLORN::Project & {
		VALLORN::Project & p = loadExample(example, {RF_Outputs});
		p.outputs.grids.clear();
		p.outputs.files.clear();
		removeAssignments(p, Assignment::AT_Output);
		return p;
	};
	{
		// The block ends the life of report and frame before the next example is loaded, because
		// both refer to the project that the load replaces.
		ReportOn<VlrReportInput1D> report(settings(), withoutOutputs("Wall1D"));
		VlrReportFrameOutputs1D frame(&report, report.textDocument());
		frame.update(&m_device, 1000);
		// Comparing the whole list also shows that nothing else is there: a sketch would add an
		// empty string, and an empty table its header.
		EXPECT_EQ(itemTexts(frame), expected);
	}
	// the project of the handler is loaded anew: the 1D report is gone
	ReportOn<VlrReportInput2D> report(settings(), withoutOutputs("Section2D"));
	VlrReportFrameOutputs2D frame(&report, report.textDocument());
	frame.setFrameType(RF_Outputs);
	frame.update(&m_device, 1000);
	EXPECT_EQ(itemTexts(frame), expected);
	EXPECT_TRUE(frame.m_numbersInFrame.empty()) << "no group, no sketch";
}

TEST_F(ReportFramesInitialOutputs, outputsOfAStandingWall) {
	// the wall of the example with its cells in y: heights instead of thicknesses
	VALLORN::Project & p = loadExample("Wall1D", {RF_Outputs});
	// Has to be read before the swap below, as stepsInM() takes the x steps.
	const std::vector<double> steps = stepsInM(p);
	assignments(p).push_back(elementAssignment(Assignment::AT_Output, "Heat flux inside", 1, 1));
	// Steps and ranges are turned together. The loop covers the added assignment too; a range left
	// in x would address cells that are no longer there.
	std::swap(p.discretization.m_xSteps, p.discretization.m_ySteps);
	for (Assignment & a : assignments(p)) {
		std::swap(a.m_range.m_left, a.m_range.m_bottom);
		std::swap(a.m_range.m_right, a.m_range.m_top);
	}
	ReportOn<VlrReportInput1D> report(settings(), p);
	VlrReportFrameOutputs1D frame(&report, report.textDocument());
	frame.update(&m_device, 1000);
	ASSERT_FALSE(frame.groupTables().empty());
	ASSERT_EQ(frame.groupViewHelpers().size(), frame.groupTables().size()) << "every group in the layer sketch";
	// the first group by name: the new output in the second cell from the bottom
	ASSERT_EQ(frame.areaGroups()[0].names, QStringList{"Heat flux inside"});
	Wendle::Table & place = const_cast<Wendle::Table &>(*frame.groupTables()[0]);
	EXPECT_EQ(place.cell(0, 0).m_text, QString("<b>Start [m]</b>"));
	EXPECT_EQ(place.cell(1, 0).m_text, QString::number(steps[0], 'g', 6));
	// Only the caption of the extent changes with the direction; start and size are found as in
	// the lying wall.
	EXPECT_EQ(place.cell(0, 1).m_text, QString("<b>Height [m]</b>"));
	EXPECT_EQ(place.cell(1, 1).m_text, QString::number(steps[1], 'g', 6));
	// a marked range in the standing sketch, no marker line
	const Wendle::ConstructionViewSetup1D & range = frame.groupViewHelpers()[0]->setup();
	EXPECT_NEAR(range.m_rangeStart, steps[0], 1e-12);
	EXPECT_NEAR(range.m_rangeEnd, steps[0] + steps[1], 1e-12);
	EXPECT_TRUE(range.m_markers.isEmpty());

	const std::string text = print(report, "outputs1d_standing.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Height")) << text;
	// The word must be absent from the whole print, so no group may have kept the caption of the
	// lying wall.
	EXPECT_FALSE(contains(text, "Thickness"));
}

TEST_F(ReportFramesInitialOutputs, outputsOfTheSection) {
	VALLORN::Project & p = loadExample("Section2D", {RF_Outputs});
	// two places: a cell and a point
	Assignment cell;
	cell.m_type = Assignment::AT_Output;
	cell.m_location = Assignment::AL_Element;
	cell.m_reference = "Temperature field";
	// Left and bottom are 1, right and top are 1: the single cell in the second column and second
	// row.
	cell.m_range = VALLORN::Range(1, 1, 0, 1, 1, 0);
	// The copy keeps the cell's range, but with a coordinate as location x and y decide; the table
	// below has to show the point and not the cell.
	Assignment point = cell;
	point.m_location = Assignment::AL_Coordinate;
	point.m_reference = "Relative humidity field";
	point.m_x = 0.25;
	point.m_y = 0.125;
	assignments(p).push_back(point);
	assignments(p).push_back(cell);
	ReportOn<VlrReportInput2D> report(settings(), p);
	VlrReportFrameOutputs2D frame(&report, report.textDocument());
	frame.setFrameType(RF_Outputs);
	// the example's three groups at the sides and the inner surface, and the two new ones
	EXPECT_EQ(frame.m_numbersInFrame, (std::vector<int>{1, 2, 3, 4, 5}));
	EXPECT_EQ(report.m_sketchNumbers.at(RF_Outputs), (std::vector<int>{1, 2, 3, 4, 5}));
	frame.update(&m_device, 1000);
	// The example's own three groups and the two places added above.
	ASSERT_EQ(frame.areaGroups().size(), 5u);
	ASSERT_EQ(frame.groupTables().size(), 5u);
	// sorted by names: the point's group before the cell's
	EXPECT_EQ(frame.areaGroups()[0].names, (QStringList{"Heat flow inside", "Vapour flow inside"}));
	EXPECT_EQ(frame.areaGroups()[3].names, QStringList{"Relative humidity field"});
	EXPECT_EQ(frame.areaGroups()[4].names, QStringList{"Temperature field"});
	// The values for x, y, width and height stand in rows 0 to 3. A point has no extent, so its
	// width and height are 0.
	Wendle::Table & first = const_cast<Wendle::Table &>(*frame.groupTables()[3]);
	EXPECT_EQ(first.cell(0, 0).m_text, QString("<b>x [m]</b>"));
	EXPECT_EQ(first.cell(1, 0).m_text, QString("0.25"));
	EXPECT_EQ(first.cell(1, 1).m_text, QString("0.125"));
	EXPECT_EQ(first.cell(1, 2).m_text, QString("0"));
	EXPECT_EQ(first.cell(1, 3).m_text, QString("0"));
	// The expected numbers come from the project's grid through the same rectangle function, so
	// they hold for whatever step widths the example has.
	const QRectF r = assignmentRectangle(cell, p.discretization);
	Wendle::Table & second = const_cast<Wendle::Table &>(*frame.groupTables()[4]);
	EXPECT_EQ(second.cell(0, 3).m_text, QString("<b>Height [m]</b>"));
	EXPECT_EQ(second.cell(1, 0).m_text, QString::number(r.x(), 'g', 6));
	EXPECT_EQ(second.cell(1, 2).m_text, QString::number(r.width(), 'g', 6));
	// each sketch shows the outputs alone
	std::size_t sketches = 0;
	for (const auto & item : frame.items()) {
		const auto * v = dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(item.get());
		if (v == nullptr)
			continue;
		++sketches;
		// The sixth entry is visible here, where the sketches of the initial conditions show the
		// fourth.
		EXPECT_EQ(v->scene()->objectVisibilities(),
				  (ObjectVisibilities{{V2D::Grey, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Visible}}));
	}
	// The loop above would pass without finding any sketch, so the count makes sure that all five
	// groups have theirs.
	EXPECT_EQ(sketches, 5u);

	const std::string text = print(report, "outputs2d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Assignment No. 5")) << text;
	EXPECT_TRUE(contains(text, "Temperature field"));
	EXPECT_EQ(squeezed(print(report, "outputs2d_again.pdf")), squeezed(text));
}


// *** the input reports of the examples, printed whole ***

TEST_F(ReportFramesInitialOutputs, inputReportsOfTheExamplesPrintWhole) {
	// All these frames are switched on together, so the tests below see how they follow one
	// another in one document.
	const std::vector<int> all = {RF_ProjectInformation, RF_SolverSettings, RF_Construction, RF_Interfaces,
								  RF_ContactConditions, RF_InitialConditions, RF_FieldConditions, RF_Outputs};
	{
		VALLORN::Project & p = loadExample("Wall1D", all);
		ReportOn<VlrReportInput1D> report(settings(), p);
		const std::string text = print(report, "Wall1D_input.pdf");
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		// construction, then initial conditions, then outputs
		EXPECT_LT(at(text, "Construction sketch"), at(text, "Default setting for whole construction")) << text;
		EXPECT_LT(at(text, "Initial condition: Initial relative humidity"), at(text, "Output grids"));
		// The example has five area groups as stored; outputsOfTheWall counts six because it adds
		// one.
		EXPECT_TRUE(contains(text, "Assignment No. 5"));
	}
	{
		VALLORN::Project & p = loadExample("Section2D", all);
		ReportOn<VlrReportInput2D> report(settings(), p);
		const std::string text = print(report, "Section2D_input.pdf");
		// No check for an empty text is needed: without pdftotext the test has already ended in
		// the block above.
		EXPECT_LT(at(text, "Construction sketch"), at(text, "1 - Initial condition: Initial relative humidity")) << text;
		EXPECT_LT(at(text, "2 - Initial condition: Initial temperature"), at(text, "Output grids"));
		// The three groups of the example, without the cell and the point that outputsOfTheSection
		// adds.
		EXPECT_TRUE(contains(text, "Assignment No. 3"));
	}
}
