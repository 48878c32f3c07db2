/*	The report frames of the contact conditions and of the sources (field conditions): the
	description helpers read back cell by cell, the 1D sketch marks, the 2D overviews, and
	the frames printed to PDF.
*/
#include <cstring>
#include <string>
#include <vector>

#include <QImage>
#include <QLocale>
#include <QTextDocument>

#include <Plv_LineSeriesContentModel.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportFrameContactCondition1D.h"
#include "VlrReportFrameContactCondition2D.h"
#include "VlrReportFrameContactConditionHelper.h"
#include "VlrReportFrameFieldCondition1D.h"
#include "VlrReportFrameFieldCondition2D.h"
#include "VlrReportFrameFieldConditionHelper.h"
#include "VlrReportFrameFixture.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

typedef VALLORN::ContactCond CC;
typedef VALLORN::FieldCond FC;

namespace {

// The arguments are column first, then row. The const_cast is needed because cell() is called on a
// const table here, and the text is only read. It comes back as stored, markup and escapes
// included, so expected strings contain sequences such as "<B>" or "&lt;".
std::string cell(const Wendle::Table & table, int column, int row) {
	return const_cast<Wendle::Table &>(table).cell(column, row).m_text.toStdString();
}

// Same access as cell(), column before row, but for the alignment flags of the cell.
Qt::Alignment alignment(const Wendle::Table & table, int column, int row) {
	return const_cast<Wendle::Table &>(table).cell(column, row).m_alignment;
}

/*! The value of the row whose label is given; "<missing>" when there is none. */
std::string valueOf(const Wendle::Table & table, const std::string & label, int column = 1) {
	// Column 0 holds the labels and the first match wins, so a repeated label further down is not
	// seen. The marker returned at the end keeps an absent row apart from a row whose value is
	// empty: comparing with "" fails for the former and passes for the latter.
	for (int r = 0; r < table.rows(); ++r)
		if (cell(table, 0, r) == label)
			return cell(table, column, r);
	return "<missing>";
}

} // namespace


// Base of the fixtures below. It pins the number format, offers a 1D wall whose geometry is small
// enough to check by hand, and holds the image that the update() calls measure against. The
// project is handed out by reference, so tests edit it in place before they build a report on it.
class ConditionFrames : public ReportFrameFixture {
protected:
	/*! The example loaded as the fixture loads it, numbers in the English notation. */
	VALLORN::Project & loadExample(const char * example, const std::vector<int> & frames) {
		VALLORN::Project & p = ReportFrameFixture::loadExample(example, frames);
		// The default locale is process-wide, and the expected strings such as "9.9e+19" or "20.3
		// °C" need a decimal point whatever the machine is set to. It is set after the fixture has
		// loaded the project, so it is in force when the descriptions are written.
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		return p;
	}
	/*! The wall with three elements of 0.1, 0.2 and 0.3 m, one material each, interfaces at both ends. */
	VALLORN::Project & threeElementWall() {
		VALLORN::Project & p = loadExample("Wall1D", {RF_ContactConditions, RF_FieldConditions});
		// The element boundaries are the running sums 0, 0.1, 0.3 and 0.6 m. The marker positions
		// and source ranges expected further down are taken from these four numbers, so changing a
		// width means changing them too.
		const std::vector<double> w{0.1, 0.2, 0.3};
		p.discretization.m_xSteps = KOR::UnitVector(w.begin(), w.end(), KOR::Unit("m"));
		// The new list replaces the assignments of the example altogether, since their element
		// indices belong to the grid that was just exchanged. Tests append their own contact and
		// field assignments behind these five.
		std::vector<VALLORN::Assignment> kept;
		const char * materials[3] = {"LimePlaster", "ClayBrick", "MineralWool"};
		for (unsigned int i = 0; i < 3; ++i)
			kept.push_back(assignment(VALLORN::Assignment::AT_Material, VALLORN::Assignment::AL_Element, materials[i], i, i));
		kept.push_back(assignment(VALLORN::Assignment::AT_Interface, VALLORN::Assignment::AL_Left, "Outside", 0, 0));
		kept.push_back(assignment(VALLORN::Assignment::AT_Interface, VALLORN::Assignment::AL_Right, "Inside", 2, 2));
		p.assignments.m_assignments = kept;
		return p;
	}
	// Only the first index of the range varies, the other two stay 0. In 1D that is a span of
	// elements with both ends included, in 2D a stretch along the lowest row. The name is stored
	// unchecked, which lets tests assign conditions that are not defined.
	static VALLORN::Assignment assignment(VALLORN::Assignment::type_t type, VALLORN::Assignment::location_t location,
										  const std::string & name, unsigned int first, unsigned int last) {
		VALLORN::Assignment a;
		a.m_type = type;
		a.m_location = location;
		a.m_reference = name;
		a.m_range = VALLORN::Range(first, 0, 0, last, 0, 0);
		return a;
	}
	// Paint device for update() outside a print run. Its width of 800 is the same number the tests
	// pass as the width argument.
	QImage		m_device{800, 600, QImage::Format_ARGB32};
};


// *** contact-condition description ***

struct ContactCase {
	const char *	name;
	CC::condition_t	type;
	// NUM_K stands in the cases whose type is tested without a particular kind.
	CC::kind_t		kind;
	// Counts all rows of the parameter table, the title row and the name row included.
	int				rows;
	int				columns;
	const char *	title;
	const char *	typeText;	///< value of the "Type" row, empty for none
	int				items;		///< heading, table, chart
};

// GoogleTest finds this overload through the type's namespace and uses it when it reports a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const ContactCase & c, std::ostream * os) { *os << c.name; }

// Joins the project helpers of the base fixture with the case parameter, so that each ContactCase
// runs as a test of its own.
class ContactConditionTables : public ConditionFrames, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactConditionTables, titleAndRowsFollowTypeAndKind) {
	const ContactCase & c = GetParam();
	VALLORN::Project & p = loadExample("Wall1D", {RF_ContactConditions});
	ReportOn<VlrReportInput1D> report(settings(), p);
	// The condition is handed straight to the helper and never entered into the project, so the
	// table depends on this object and not on the contents of the example.
	CC cond;
	// The angle brackets here and the ampersand in the foil name check the escaping: unescaped
	// they would be read as markup in the heading and in the cells.
	cond.m_name = "Seal <A>";
	cond.m_type = c.type;
	cond.m_kind = c.kind;
	cond.m_foilName = "PE & foil";
	// The same parameters are set for all cases, whether the type uses them or not. The row count
	// therefore shows what the helper selects by type and kind, not what happens to be set. The
	// heat exchange slope is left out on purpose, because its row is expected to show "0".
	cond.m_para[CC::P_HeatExchangeCoefficient].set("HeatExchangeCoefficient", 8, "W/m2K");
	cond.m_para[CC::P_VaporExchangeSlope].set("VaporExchangeSlope", 2.5, "s/m");
	cond.m_para[CC::P_VaporExchangeExponent].set("VaporExchangeExponent", 0.75, "---");
	cond.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 12.5, "m");
	// Humidity is stored as a fraction and plotted in percent: the second point, 0.8, is expected
	// at x = 80. The two functions have different values, so a mix-up of the curves shows: 0.5 is
	// the second point of the plus curve, 20 the first point of the minus curve.
	const std::vector<double> rh{0.2, 0.8};
	const std::vector<double> sd{10, 0.5};
	cond.m_functions[CC::FUN_SDPlus].setValues(rh, sd);
	cond.m_functions[CC::FUN_SDMinus].setValues(rh, std::vector<double>{20, 1});

	VlrReportFrameContactConditionHelper helper(&report, report.textDocument());
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	// This call writes the heading, fills the table and appends the items to the frame. The "3" is
	// the number that precedes the name in the heading.
	helper.update(cond, "3", &frame, &m_device, 800, true);
	EXPECT_EQ(helper.headingFrame().text(), QString("<h3>3 - Seal &lt;A&gt;</h3>"));
	// An assertion rather than an expectation, as the adaptive case below takes the last item of
	// the frame and must not do so on a wrong or empty list.
	ASSERT_EQ(int(frame.items().size()), c.items);
	const Wendle::Table & t = helper.parameterTable();
	ASSERT_EQ(t.rows(), c.rows);
	EXPECT_EQ(t.columns(), c.columns);
	EXPECT_EQ(cell(t, 0, 0), std::string("<B>") + c.title + "</B>");
	EXPECT_EQ(alignment(t, 0, 0), Qt::Alignment(Qt::AlignCenter));
	EXPECT_EQ(cell(t, 0, 1), "Name");
	EXPECT_EQ(cell(t, 1, 1), "Seal &lt;A&gt;");
	EXPECT_EQ(alignment(t, 1, 1), Qt::Alignment(Qt::AlignCenter));
	// An empty text marks types whose table is not checked for a "Type" row, so the lookup is
	// skipped for them.
	if (*c.typeText != '\0') {
		EXPECT_EQ(valueOf(t, "Type"), c.typeText);
	}
	switch (c.type) {
		case CC::C_AirMaterialBoundary:
			EXPECT_EQ(valueOf(t, "Heat exchange coefficient"), "8");
			EXPECT_EQ(valueOf(t, "Heat exchange coefficient", 2), "W/m2K");
			// Numbers are set to the right, whereas the title and the name are centred.
			EXPECT_EQ(alignment(t, 1, 3), Qt::Alignment(Qt::AlignRight));
			// The fixed row numbers 7 and 8 exist only in the nine-row tables of the
			// flow-dependent kinds. The constant kind stops after five rows, so reading them there
			// would go past its end.
			if (c.kind != CC::K_Exchange) {
				// the last two rows: the vapour slope and exponent
				EXPECT_EQ(cell(t, 0, 7), "Vapour exchange slope");
				EXPECT_EQ(cell(t, 1, 7), "2.5");
				EXPECT_EQ(cell(t, 0, 8), "Vapour exchange exponent");
				EXPECT_EQ(cell(t, 1, 8), "0.75");
				// an unset parameter prints its stored value all the same
				EXPECT_EQ(valueOf(t, "Heat exchange slope"), "0");
			}
			break;
		case CC::C_Foil:
			EXPECT_EQ(valueOf(t, "Material name"), "PE &amp; foil");
			EXPECT_EQ(valueOf(t, "sd-Value"), "12.5");
			EXPECT_EQ(valueOf(t, "sd-Value", 2), "m");
			break;
		case CC::C_FoilAdaptive: {
			EXPECT_EQ(valueOf(t, "Material name"), "PE &amp; foil");
			// The chart is the last of the three items. The cast gives null for an item of another
			// class, and the assertion then ends the test before the model is used.
			const auto * chart = dynamic_cast<const PLV::ReportFrameItemTimeLineDataChart *>(frame.items().back().get());
			ASSERT_NE(chart, nullptr);
			// A direction-dependent foil draws one curve per direction, the plus function first
			// and the minus function second. Otherwise a single curve is drawn, the plus function.
			const int lines = c.kind == CC::K_DirectionDependent ? 2 : 1;
			ASSERT_EQ(chart->model()->seriesCount(), lines);
			// relative humidity in percent on the x axis
			EXPECT_DOUBLE_EQ(chart->model()->xValues(0)[1], 80);
			EXPECT_DOUBLE_EQ(chart->model()->yValues(0)[1], 0.5);
			if (lines == 2) {
				EXPECT_DOUBLE_EQ(chart->model()->yValues(1)[0], 20);
			}
			break;
		}
		default:
			break;
	}
}

// The row counts can be added up from the labels checked above. The foil has title, name, material
// name and sd-value, which makes 4; the resistance type has title, name and four resistances,
// which makes 6. The adaptive foils have title, name and material name in two columns, since their
// values go into the chart and no unit column is needed. GoogleTest accepts only letters, digits
// and underscores in the case names.
INSTANTIATE_TEST_SUITE_P(TypesAndKinds, ContactConditionTables, ::testing::Values(
	ContactCase{"ExchangeConstant", CC::C_AirMaterialBoundary, CC::K_Exchange, 5, 3, "Air-Material-Interface",
				"Constant exchange coefficient", 2},
	ContactCase{"ExchangeVelocity", CC::C_AirMaterialBoundary, CC::K_ExchangeVelocityDependent, 9, 3,
				"Air-Material-Interface", "Flow depending exchange coefficient", 2},
	ContactCase{"ExchangeDirection", CC::C_AirMaterialBoundary, CC::K_DirectionDependent, 9, 3,
				"Air-Material-Interface", "Flow depending exchange coefficient", 2},
	ContactCase{"Foil", CC::C_Foil, CC::NUM_K, 4, 3, "Vapour retarder with constant sd-value", "", 2},
	ContactCase{"AdaptiveBothWays", CC::C_FoilAdaptive, CC::K_DirectionDependent, 3, 2,
				"Moisture and direction dependent vapour retarder", "", 3},
	ContactCase{"AdaptiveOneWay", CC::C_FoilAdaptive, CC::K_DirectionIndependent, 3, 2,
				"Moisture dependent vapour retarder", "", 3},
	ContactCase{"Resistance", CC::C_AdditionalResistance, CC::NUM_K, 6, 3, "Constant contact resistance", "", 2}
), [](const ::testing::TestParamInfo<ContactCase> & i) { return std::string(i.param.name); });

// Three outcomes are told apart. The heat resistance is never set and reads "Not set"; 1e20 reads
// as infinite; 9.9e19, just below that limit, is still printed as a number. The unit column is
// filled only in the last case, so a text value never carries a unit.
TEST_F(ConditionFrames, contactResistancesUnsetInfiniteOrNumber) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_ContactConditions});
	ReportOn<VlrReportInput1D> report(settings(), p);
	CC cond;
	cond.m_name = "Gap";
	cond.m_type = CC::C_AdditionalResistance;
	cond.m_para[CC::P_WaterConductionResistance].set("WaterConductionResistance", 1e20, "m2K/W");
	cond.m_para[CC::P_AirConvectionResistance].set("AirConvectionResistance", 9.9e19, "m2K/W");
	cond.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 0.25, "m");
	VlrReportFrameContactConditionHelper helper(&report, report.textDocument());
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	helper.update(cond, "1", &frame, &m_device, 800, true);
	const Wendle::Table & t = helper.parameterTable();
	EXPECT_EQ(valueOf(t, "Heat resistance"), "Not set");
	EXPECT_EQ(valueOf(t, "Heat resistance", 2), "");
	EXPECT_EQ(valueOf(t, "Water resistance"), "infinite - no flux");
	EXPECT_EQ(valueOf(t, "Water resistance", 2), "");
	EXPECT_EQ(valueOf(t, "Air resistance"), "9.9e+19");
	EXPECT_EQ(valueOf(t, "Air resistance", 2), "m2K/W");
	EXPECT_EQ(valueOf(t, "Vapour resistance"), "0.25");
	EXPECT_EQ(valueOf(t, "Vapour resistance", 2), "m");
}

TEST_F(ConditionFrames, pollutantTransferHasItsHeadingOnly) {
	VALLORN::Project & p = loadExample("Wall1D", {RF_ContactConditions});
	ReportOn<VlrReportInput1D> report(settings(), p);
	// The end marker NUM_C, which is no real type, is expected to behave like the pollutant type:
	// a heading, but neither table nor chart.
	for (CC::condition_t type : {CC::C_VOCMassTransfer, CC::NUM_C}) {
		CC cond;
		cond.m_name = "VOC";
		cond.m_type = type;
		VlrReportFrameContactConditionHelper helper(&report, report.textDocument());
		Wendle::ReportFrameBase frame(&report, report.textDocument());
		helper.update(cond, "2", &frame, &m_device, 800, true);
		ASSERT_EQ(frame.items().size(), 1u);
		EXPECT_NE(dynamic_cast<const Wendle::ReportFrameItemTextFrame *>(frame.items().front().get()), nullptr);
		EXPECT_EQ(helper.headingFrame().text(), QString("<h3>2 - VOC</h3>"));
	}
}


// *** contact-condition frames ***

TEST_F(ConditionFrames, contactMarkersAtTheBoundariesNumberedByFirstAppearance) {
	// Numbers are given in the order in which names first appear among the contact assignments,
	// not in the order of the defined conditions, which is why Gap is defined first but assigned
	// after Foil. Foil gets 1, Undefined 2 and Gap 3, and a name that comes back keeps its number.
	VALLORN::Project & p = threeElementWall();
	CC foil;
	foil.m_name = "Foil";
	foil.m_type = CC::C_Foil;
	foil.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 100, "m");
	CC gap;
	gap.m_name = "Gap";
	gap.m_type = CC::C_AdditionalResistance;
	p.conditions.contactConditions = {gap, foil};
	using A = VALLORN::Assignment;
	// The right side of element 1 is the boundary at 0.1 + 0.2 = 0.3 m. The left side of element
	// 2, used for the second Foil, is the same place, so two markers with the label "1" are
	// expected there.
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "Foil", 1, 1));
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Left, "Undefined", 0, 0));
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Left, "Gap", 1, 1));
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Left, "Foil", 2, 2));
	// beyond the elements: the far end, nothing read past it
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "Gap", 7, 7));
	ReportOn<VlrReportInput1D> report(settings(), p);
	VlrReportFrameContactCondition1D frame(&report, report.textDocument());
	frame.update(&m_device, 800);
	// One marker per contact assignment, in the order of the list. Neither a shared position nor
	// an undefined name removes one.
	const auto & lines = frame.viewHelper().setup().m_markers;
	ASSERT_EQ(lines.size(), 5);
	const double pos[5] = {0.3, 0, 0.1, 0.3, 0.6};
	const char * labels[5] = {"1", "2", "3", "1", "3"};
	for (int i = 0; i < 5; ++i) {
		EXPECT_NEAR(lines[i].m_pos, pos[i], 1e-12) << i;
		EXPECT_EQ(lines[i].m_label.toStdString(), labels[i]) << i;
		EXPECT_EQ(lines[i].m_pen.style(), Qt::DashLine);
	}
	// one description per defined name; the undefined name keeps its number
	ASSERT_EQ(frame.helpers().size(), 2u);
	EXPECT_EQ(frame.helpers()[0]->headingFrame().text(), QString("<h3>1 - Foil</h3>"));
	EXPECT_EQ(frame.helpers()[1]->headingFrame().text(), QString("<h3>3 - Gap</h3>"));

	// An empty string means that the text could not be read back from the PDF. Only the checks on
	// the printed text are skipped then, as those on the frame have already run.
	const std::string text = print(report, "contact1d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Contact conditions")) << text;
	EXPECT_TRUE(contains(text, "1 - Foil"));
	EXPECT_TRUE(contains(text, "Vapour retarder with constant sd-value"));
	EXPECT_TRUE(contains(text, "3 - Gap"));
	EXPECT_TRUE(contains(text, "Heat resistance Not set"));
	// laid out twice: the same text (items dropped, descriptions rebuilt)
	EXPECT_EQ(print(report, "contact1d_again.pdf"), text);
}

// The wording differs between the reports: the 1D frames say "used", the 2D frames "assigned". The
// first report lives in its own block so that it is destroyed before the second example is loaded.
// A skip in that block leaves the whole test, so the 2D half does not ask again whether the text
// tool is there.
TEST_F(ConditionFrames, withoutAssignmentsTheFramesSaySo) {
	{
		VALLORN::Project & p = loadExample("Wall1D", {RF_ContactConditions, RF_FieldConditions});
		ReportOn<VlrReportInput1D> report(settings(), p);
		const std::string text = print(report, "none1d.pdf");
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		EXPECT_TRUE(contains(text, "Contact conditions No contact conditions used.")) << text;
		EXPECT_TRUE(contains(text, "Field conditions (sources) No field conditions (sources) used.")) << text;
	}
	VALLORN::Project & p = loadExample("Section2D", {RF_ContactConditions, RF_FieldConditions});
	// The section is cleared of its contact and field assignments first, while the wall above is
	// used as loaded. The conditions themselves stay defined, so the message must depend on
	// assignments and not on definitions.
	p.assignments.m_assignments.erase(
		std::remove_if(p.assignments.m_assignments.begin(), p.assignments.m_assignments.end(),
					   [](const VALLORN::Assignment & a) {
						   return a.m_type == VALLORN::Assignment::AT_ContactCondition ||
								  a.m_type == VALLORN::Assignment::AT_FieldCondition;
					   }),
		p.assignments.m_assignments.end());
	ReportOn<VlrReportInput2D> report(settings(), p);
	const std::string text = print(report, "none2d.pdf");
	EXPECT_TRUE(contains(text, "Contact conditions No contact conditions assigned.")) << text;
	EXPECT_TRUE(contains(text, "Field conditions (sources) No field conditions assigned.")) << text;
	// "Nr." heads the first column of the overview table, so its absence shows that no empty table
	// is printed beside the message.
	EXPECT_FALSE(contains(text, "Nr."));
}


// *** field-condition description ***

struct FieldCase {
	const char *		name;
	FC::condition_t		type;
	// Counts all rows, name and type included. A 0 stands for a type that gets a heading and no
	// table; its type text is not compared.
	int					rows;
	const char *		typeText;
};

void PrintTo(const FieldCase & c, std::ostream * os) { *os << c.name; }

// Counterpart of ContactConditionTables for sources, run on the 2D report, where the description
// carries no sketch.
class FieldConditionTables : public ConditionFrames, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldConditionTables, rowsFollowTheType) {
	const FieldCase & c = GetParam();
	VALLORN::Project & p = loadExample("Section2D", {RF_FieldConditions});
	ReportOn<VlrReportInput2D> report(settings(), p);
	FC cond;
	cond.m_name = "Source <1>";
	cond.m_type = c.type;
	cond.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 1);
	cond.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "T & in";
	VlrReportFrameFieldConditionHelper helper(&report, report.textDocument());
	Wendle::ReportFrameBase frame(&report, report.textDocument());
	// The number is the last argument here, whereas the contact helper takes it second. An empty
	// assignment is enough because the 2D description draws no range. The heading is one level
	// lower than that of a contact condition, h4 instead of h3.
	helper.update(cond, VALLORN::Assignment(), &frame, &m_device, 800, true, "4");
	EXPECT_EQ(helper.headingFrame().text(), QString("<h4>4 - Field condition (source): Source &lt;1&gt;</h4>"));
	const Wendle::Table & t = helper.parameterTable();
	// Without a table there is nothing further to read, so the heading is checked to be the only
	// item and the test ends.
	if (c.rows == 0) {
		EXPECT_EQ(frame.items().size(), 1u);
		return;
	}
	// 2D: heading and table, no sketch
	EXPECT_EQ(frame.items().size(), 2u);
	ASSERT_EQ(t.rows(), c.rows);
	EXPECT_EQ(t.columns(), 2);
	EXPECT_EQ(cell(t, 0, 0), "Name");
	EXPECT_EQ(cell(t, 1, 0), "Source &lt;1&gt;");
	EXPECT_EQ(cell(t, 0, 1), "Type");
	EXPECT_EQ(cell(t, 1, 1), c.typeText);
	for (int r = 0; r < t.rows(); ++r)
		EXPECT_EQ(alignment(t, 1, r), Qt::Alignment(Qt::AlignLeft)) << r;
	// the inflow temperature's climate condition, escaped
	if (c.type == FC::C_GroundWaterFlow || c.type == FC::C_HeatExchanger || c.type == FC::C_AirChange) {
		// The row of the climate name differs from type to type, so the whole value column is
		// searched instead of a fixed row.
		bool found = false;
		for (int r = 0; r < t.rows(); ++r)
			found = found || cell(t, 1, r) == "T &amp; in";
		EXPECT_TRUE(found) << c.name;
	}
}

// These counts hold for a condition with hardly anything set. Long-wave radiation shows only name
// and type, because no direction is switched on, and the energy source shows its simple form with
// 4 rows. The tests of FieldConditionValues cover how the tables grow once flags and references
// are given.
INSTANTIATE_TEST_SUITE_P(Types, FieldConditionTables, ::testing::Values(
	FieldCase{"Energy", FC::C_EnergySource, 4, "Simple heat source"},
	FieldCase{"Water", FC::C_WaterSource, 6, "Simple liquid water source"},
	FieldCase{"LongWave", FC::C_LongWaveRadiation, 2, "Longwave radiation exchange in a cavity"},
	FieldCase{"AirChange", FC::C_AirChange, 8, "Air change in cavity"},
	FieldCase{"Convective", FC::C_ConvectiveSource, 12, "Moisture source due to air leakage (WTA 6.2)"},
	FieldCase{"GroundWater", FC::C_GroundWaterFlow, 7, "Energetic effect of a water flow"},
	FieldCase{"VOC", FC::C_VOCSource, 0, ""},
	FieldCase{"Rain", FC::C_RainSource, 5, "Wind driven rain penetration (ISO 15026 E.4)"},
	FieldCase{"HeatExchanger", FC::C_HeatExchanger, 5, "Heat exchanger"},
	FieldCase{"WaterConvection", FC::C_WaterConvection, 4, "Water convection"},
	FieldCase{"VolumeAbsorption", FC::C_VolumeAbsorption, 9, "Volume absorption"},
	FieldCase{"NoType", FC::NUM_C, 0, ""}
), [](const ::testing::TestParamInfo<FieldCase> & i) { return std::string(i.param.name); });

// Keeps report, frame and helper as members, because describe() returns a reference into the
// helper that has to outlive the call. A test can so change one condition step by step and read
// the table after each step.
class FieldConditionValues : public ConditionFrames {
protected:
	void SetUp() override {
		ConditionFrames::SetUp();
		VALLORN::Project & p = loadExample("Section2D", {RF_FieldConditions});
		m_report.reset(new VlrReportInput2D(settings()));
		m_data.reset(new VlrReportData(&p));
		// The report receives a plain pointer while m_data keeps the ownership, so the data has to
		// stay alive as long as the report uses it. TearDown() therefore drops the report first.
		m_report->setReportData(m_data.get());
	}
	void TearDown() override {
		m_report.reset();
		ConditionFrames::TearDown();
	}
	/*! The table of the condition, described once more. */
	const Wendle::Table & describe(const FC & cond) {
		// Replacing the helper destroys the table returned by the previous call. A reference from
		// an earlier describe() must be read completely before the next one, as the tests below
		// do. The new frame starts empty, so its item count belongs to the latest description
		// alone.
		m_helper.reset(new VlrReportFrameFieldConditionHelper(m_report.get(), m_report->textDocument()));
		m_frame.reset(new Wendle::ReportFrameBase(m_report.get(), m_report->textDocument()));
		m_helper->update(cond, VALLORN::Assignment(), m_frame.get(), &m_device, 800, true, QString());
		return m_helper->parameterTable();
	}
	std::unique_ptr<VlrReportInput2D>					m_report;
	std::unique_ptr<VlrReportData>						m_data;
	std::unique_ptr<Wendle::ReportFrameBase>			m_frame;
	std::unique_ptr<VlrReportFrameFieldConditionHelper>	m_helper;
};

// Both climate references are set from the start, so the table shows which one is chosen: the
// power density for the simple source, the power once UseSource is on. The controlled form adds
// output name, temperature limit and tolerance to the four simple rows, which makes 7.
TEST_F(FieldConditionValues, energySourceSimpleOrControlled) {
	FC e;
	e.m_name = "Heating";
	e.m_type = FC::C_EnergySource;
	e.m_ccReferences[VALLORN::ClimateCond::C_EnergySource] = "Density";
	e.m_ccReferences[VALLORN::ClimateCond::C_Power] = "Power";
	const Wendle::Table & simple = describe(e);
	ASSERT_EQ(simple.rows(), 4);
	EXPECT_EQ(valueOf(simple, "Climate type"), "Power density");
	EXPECT_EQ(valueOf(simple, "Climate name"), "Density");
	EXPECT_EQ(m_helper->headingFrame().text(), QString("<h4>Field condition (source): Heating</h4>"));

	e.m_sensorOutputReference = "Sensor <x>";
	e.m_flag[FC::F_UseSource].set("UseSource", true);
	// The limit is printed with one decimal, so 20.25 is expected as 20.3.
	e.m_para[FC::P_LimitT].set("LimitT", 20.25, "C");
	e.m_para[FC::P_LimitDeltaT].set("LimitDeltaT", 0.5, "K");
	const Wendle::Table & controlled = describe(e);
	ASSERT_EQ(controlled.rows(), 7);
	EXPECT_EQ(valueOf(controlled, "Type"), "Controlled heat source");
	EXPECT_EQ(valueOf(controlled, "Climate type"), "Power");
	EXPECT_EQ(valueOf(controlled, "Climate name"), "Power");
	EXPECT_EQ(valueOf(controlled, "Output name for control"), "Sensor &lt;x&gt;");
	EXPECT_EQ(valueOf(controlled, "Temperature limit"), "20.3 °C");
	EXPECT_EQ(valueOf(controlled, "Control tolerance"), "0.5 K");
}

// Water contents are stored as fractions and shown in volume percent: 0.05 becomes "5.0 Vol%". A
// limit that was never set is described by a default text, not as a number.
TEST_F(FieldConditionValues, waterSourceDefaultsAndVolumePercent) {
	FC w;
	w.m_name = "Leak";
	w.m_type = FC::C_WaterSource;
	const Wendle::Table & defaults = describe(w);
	EXPECT_EQ(valueOf(defaults, "Minimum moisture content"), "Default minimum (0 Vol%)");
	EXPECT_EQ(valueOf(defaults, "Maximum moisture content"), "Default maximum (wsat of material)");
	w.m_para[FC::P_MinWaterContent].set("MinWaterContent", 0.05, "m3/m3");
	w.m_para[FC::P_MaxWaterContent].set("MaxWaterContent", 0.35, "m3/m3");
	const Wendle::Table & given = describe(w);
	EXPECT_EQ(valueOf(given, "Minimum moisture content"), "5.0 Vol%");
	EXPECT_EQ(valueOf(given, "Maximum moisture content"), "35.0 Vol%");
}

// The value of a flag counts, not its presence: X is set to false and adds nothing. Each direction
// that is on adds a back and a front row to name and type, so Z alone gives 2 + 2 = 4 rows and all
// three directions give 2 + 3 * 2 = 8.
TEST_F(FieldConditionValues, longWaveRadiationRowsOfTheDirectionsOn) {
	FC l;
	l.m_name = "Cavity";
	l.m_type = FC::C_LongWaveRadiation;
	l.m_flag[FC::F_LongWaveRadiationZ].set("LongWaveRadiationZ", true);
	l.m_flag[FC::F_LongWaveRadiationX].set("LongWaveRadiationX", false);
	l.m_para[FC::P_BackEmissionCoefficient].set("BackEmissionCoefficient", 0.9, "---");
	l.m_para[FC::P_FrontEmissionCoefficient].set("FrontEmissionCoefficient", 0.4, "---");
	const Wendle::Table & t = describe(l);
	ASSERT_EQ(t.rows(), 4);
	EXPECT_EQ(cell(t, 0, 2), "Emission coefficient back side");
	EXPECT_EQ(cell(t, 1, 2), "0.9");	// dimensionless: no unit
	EXPECT_EQ(cell(t, 0, 3), "Emission coefficient front side");
	EXPECT_EQ(cell(t, 1, 3), "0.4");
	l.m_flag[FC::F_LongWaveRadiationX].set("LongWaveRadiationX", true);
	l.m_flag[FC::F_LongWaveRadiationY].set("LongWaveRadiationY", true);
	EXPECT_EQ(describe(l).rows(), 8);
}

// The same stored number means different things by type: 3 is "Bottom to top" for two types, the
// y-direction for air leakage, and nothing for rain, where 1 is the y-direction. A number without
// a meaning, such as 9, leaves the value empty, but the row itself must stay, otherwise valueOf()
// would return its marker.
TEST_F(FieldConditionValues, flowDirectionThreeReadsPerType) {
	const std::pair<FC::condition_t, const char *> cases[] = {
		{FC::C_GroundWaterFlow, "Bottom to top"}, {FC::C_VolumeAbsorption, "Bottom to top"},
		{FC::C_ConvectiveSource, "y-direction"}, {FC::C_RainSource, ""}};
	const char * labels[] = {"Flow direction", "Flow direction", "Air flow direction", "Rain flow direction"};
	for (int i = 0; i < 4; ++i) {
		FC f;
		f.m_name = "Flow";
		f.m_type = cases[i].first;
		f.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 3);
		EXPECT_EQ(valueOf(describe(f), labels[i]), cases[i].second) << i;
		f.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 9);
		EXPECT_EQ(valueOf(describe(f), labels[i]), "") << i;
	}
	FC r;
	r.m_name = "Rain";
	r.m_type = FC::C_RainSource;
	r.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 1);
	r.m_para[FC::P_RainFraction].set("RainFraction", 0.01, "---");
	r.m_otherInterfaceReference = "Facade & co";
	const Wendle::Table & t = describe(r);
	EXPECT_EQ(valueOf(t, "Rain flow direction"), "y-direction");
	EXPECT_EQ(valueOf(t, "Fraction of normal rain flow"), "1.0 %");
	EXPECT_EQ(valueOf(t, "Connected interface"), "Facade &amp; co");
}

TEST_F(FieldConditionValues, aUnitThatDoesNotConvertShowsTheStoredValue) {
	FC w;
	w.m_name = "Pond";
	w.m_type = FC::C_WaterConvection;
	w.m_para[FC::P_Damping].set("Damping", 2.5, "m");
	w.m_para[FC::P_PhysicalHeight].set("PhysicalHeight", 125, "mm");
	const Wendle::Table & t = describe(w);
	// the report goes on: the other rows are there
	EXPECT_EQ(valueOf(t, "Damping factor"), "2.5 m (not convertible)");
	EXPECT_EQ(valueOf(t, "Physical height"), "0.125 m");
	EXPECT_EQ(m_frame->items().size(), 2u);

	FC v;
	v.m_name = "Glass";
	v.m_type = FC::C_VolumeAbsorption;
	// Only the first extinction is set. The second one and the band weight are expected to show
	// their defaults, 1.000 and 0.000, with three decimals like the value given.
	v.m_para[FC::P_Extinction].set("Extinction", 12, "1/m");
	const Wendle::Table & a = describe(v);
	EXPECT_EQ(valueOf(a, "Extinction"), "12.000 1/m");
	EXPECT_EQ(valueOf(a, "Extinction 2"), "1.000 1/m");
	EXPECT_EQ(valueOf(a, "Band 2 weight"), "0.000");
}

// The item count is followed step by step: heading and table make 2, the setting adds a heading
// for the climate conditions, 3, and a reference adds one entry, 4. The air change has a climate
// reference as well, but stays at 2 items with the setting still on.
TEST_F(FieldConditionValues, usedClimateConditionsOnlyWhenAskedFor) {
	FC e;
	e.m_name = "Heating";
	e.m_type = FC::C_EnergySource;
	describe(e);
	EXPECT_EQ(m_frame->items().size(), 2u);
	settings().m_sourceClimateCharts = true;
	describe(e);
	// the heading, with nothing under it
	EXPECT_EQ(m_frame->items().size(), 3u);
	EXPECT_EQ(m_helper->climateConditionCount(), 0);
	e.m_ccReferences[VALLORN::ClimateCond::C_EnergySource] = "Unknown <cc>";
	describe(e);
	EXPECT_EQ(m_frame->items().size(), 4u);
	EXPECT_EQ(m_helper->climateConditionCount(), 1);
	FC a;
	a.m_name = "Air";
	a.m_type = FC::C_AirChange;
	a.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "T";
	describe(a);
	EXPECT_EQ(m_frame->items().size(), 2u);
	settings().m_sourceClimateCharts = false;
}


// *** field-condition frames ***

TEST_F(ConditionFrames, sourceRangesMarkedOnTheLayers) {
	// Unlike the contact frame, this one makes one description per assignment, so Leak appears
	// twice. "Nothing" is not defined and is left out without a gap. Elements 1 to 1 span 0.1 to
	// 0.3 m, 0 to 2 the whole wall, and 2 to 9 end at 0.6 m.
	VALLORN::Project & p = threeElementWall();
	FC w;
	w.m_name = "Leak";
	w.m_type = FC::C_WaterSource;
	w.m_para[FC::P_MinWaterContent].set("MinWaterContent", 0.05, "m3/m3");
	FC h;
	h.m_name = "Heater";
	h.m_type = FC::C_EnergySource;
	p.conditions.fieldConditions = {w, h};
	using A = VALLORN::Assignment;
	p.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Leak", 1, 1));
	p.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Nothing", 0, 0));
	p.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Heater", 0, 2));
	// beyond the elements: clamped to the last one
	p.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Leak", 2, 9));
	ReportOn<VlrReportInput1D> report(settings(), p);
	VlrReportFrameFieldCondition1D frame(&report, report.textDocument());
	frame.update(&m_device, 800);
	ASSERT_EQ(frame.helpers().size(), 3u);
	const double ranges[3][2] = {{0.1, 0.3}, {0, 0.6}, {0.3, 0.6}};
	for (int i = 0; i < 3; ++i) {
		const Wendle::ConstructionViewSetup1D & s = frame.helpers()[std::size_t(i)]->viewHelper().setup();
		EXPECT_NEAR(s.m_rangeStart, ranges[i][0], 1e-12) << i;
		EXPECT_NEAR(s.m_rangeEnd, ranges[i][1], 1e-12) << i;
		// The " - " would follow a number, and the 1D descriptions of sources carry none.
		EXPECT_EQ(frame.helpers()[std::size_t(i)]->headingFrame().text().contains(" - "), false);
	}
	const std::string text = print(report, "field1d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Field conditions (sources)")) << text;
	EXPECT_TRUE(contains(text, "Field condition (source): Leak"));
	EXPECT_TRUE(contains(text, "Minimum moisture content 5.0 Vol%"));
	EXPECT_TRUE(contains(text, "Field condition (source): Heater"));
	EXPECT_TRUE(contains(text, "Type Simple heat source"));
	EXPECT_EQ(print(report, "field1d_again.pdf"), text);
}

TEST_F(ConditionFrames, twoDimensionalOverviewsSketchesAndDescriptions) {
	VALLORN::Project & p = loadExample("Section2D", {RF_ContactConditions, RF_FieldConditions});
	using A = VALLORN::Assignment;
	CC foil;
	foil.m_name = "foil";
	foil.m_type = CC::C_Foil;
	p.conditions.contactConditions.push_back(foil);
	FC heater;
	heater.m_name = "Heater";
	heater.m_type = FC::C_EnergySource;
	p.conditions.fieldConditions.push_back(heater);
	// Both contact conditions lie on the right sides of neighbouring elements in the lowest row,
	// the source covers the same two elements. The names differ in the case of their first letter
	// for the sake of the sorting check.
	A c1 = assignment(A::AT_ContactCondition, A::AL_Right, "foil", 0, 0);
	A c2 = assignment(A::AT_ContactCondition, A::AL_Right, "Board", 1, 1);
	A f1 = assignment(A::AT_FieldCondition, A::AL_Element, "Heater", 0, 1);
	p.assignments.m_assignments.insert(p.assignments.m_assignments.end(), {c1, c2, f1});
	ReportOn<VlrReportInput2D> report(settings(), p);

	VlrReportFrameContactCondition2D contact(&report, report.textDocument());
	contact.setFrameType(RF_ContactConditions);
	// sorted case-sensitively: upper case first
	ASSERT_GE(contact.referenceNames().size(), 2);
	const int board = contact.referenceNames().indexOf("Board");
	const int foilRow = contact.referenceNames().indexOf("foil");
	EXPECT_LT(board, foilRow);
	// Each name has a sketch of its own. Names and count are read before update(), so they must
	// not depend on the layout.
	EXPECT_EQ(contact.sketchCount(), contact.referenceNames().size());
	contact.update(&m_device, 800);
	const Wendle::Table & o = contact.overviewTable();
	// One row per name under the header row, so the name at list index i stands in row i + 1 and
	// carries the number i + 1. The heading of its description has to show the same number, which
	// ties overview and description together.
	EXPECT_EQ(o.rows(), contact.referenceNames().size() + 1);
	EXPECT_EQ(cell(o, 0, 0), "<b>Nr.</b>");
	EXPECT_EQ(cell(o, 2, foilRow + 1), "foil");
	EXPECT_EQ(cell(o, 0, foilRow + 1), std::to_string(foilRow + 1));
	bool described = false;
	for (const auto & h : contact.helpers())
		described = described || h->headingFrame().text() == QString("<h3>%1 - foil</h3>").arg(foilRow + 1);
	EXPECT_TRUE(described);

	VlrReportFrameFieldCondition2D field(&report, report.textDocument());
	field.setFrameType(RF_FieldConditions);
	field.update(&m_device, 800);
	// indexOf() gives -1 for a name that is not listed. The assertion stops here, before a wrong
	// number is built from it.
	const int heaterRow = field.referenceNames().indexOf("Heater");
	ASSERT_GE(heaterRow, 0);
	bool heaterDescribed = false;
	for (const auto & h : field.helpers())
		heaterDescribed = heaterDescribed || h->headingFrame().text() ==
			QString("<h4>%1 - Field condition (source): Heater</h4>").arg(heaterRow + 1);
	EXPECT_TRUE(heaterDescribed);

	const std::string text = print(report, "conditions2d.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_TRUE(contains(text, "Contact conditions")) << text;
	EXPECT_TRUE(contains(text, "Nr. Name"));
	EXPECT_TRUE(contains(text, "Vapour retarder with constant sd-value"));
	EXPECT_TRUE(contains(text, "Field condition (source): Heater"));
	EXPECT_EQ(print(report, "conditions2d_again.pdf"), text);
}


TEST_F(ConditionFrames, aStoredSketchSettingKeepsItsVisibilities) {
	VALLORN::Project & p = loadExample("Section2D", {RF_ContactConditions});
	using A = VALLORN::Assignment;
	CC foil;
	foil.m_name = "foil";
	foil.m_type = CC::C_Foil;
	p.conditions.contactConditions.push_back(foil);
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "foil", 0, 0));
	p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "Board", 1, 1));
	ReportOn<VlrReportInput2D> report(settings(), p);
	VlrReportFrameContactCondition2D contact(&report, report.textDocument());
	contact.setFrameType(RF_ContactConditions);
	// At least two sketches are needed, because the first one is compared with the preset and the
	// last one with the stored options.
	ASSERT_GE(contact.sketchCount(), 2);
	// the user's options of the last sketch, stored under (6, m)
	const int m = contact.sketchCount();
	ConstructionViewSettings stored;
	stored.m_objectVisibilities = V2D::allVisible();
	// Sketches are counted from 1, so the number m addresses the last of them. The setting must be
	// stored before update(), which builds the sketches.
	settings().setSketchSetting(RF_ContactConditions, m, stored);
	contact.update(&m_device, 800);
	// The visibilities are collected in the order of the items, so front and back of the list are
	// the first and the last sketch. Headings and tables fail the cast and are passed over.
	std::vector<ObjectVisibilities> sketches;
	for (const auto & item : contact.items())
		if (const auto * v = dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(item.get()))
			sketches.push_back(v->scene()->objectVisibilities());
	// Cleared before the checks, because a failed assertion would leave the test at once and the
	// stored setting with it.
	settings().clearSketchSettings();
	ASSERT_EQ(int(sketches.size()), m);
	EXPECT_EQ(sketches.back(), V2D::allVisible()) << "the stored options";
	EXPECT_NE(sketches.front(), V2D::allVisible()) << "the preset of a sketch without stored options";
}


// *** the input reports whole ***

TEST_F(ConditionFrames, inputReportsPrintWholeWithTheConditionFrames) {
	{
		// The report is printed with a longer list of frames, to see that the condition frames
		// keep their place between the others.
		VALLORN::Project & p = loadExample("Wall1D", {2, 3, 4, 5, 6, 7, 8, 15});
		CC foil;
		foil.m_name = "Vapour barrier";
		foil.m_type = CC::C_Foil;
		foil.m_foilName = "PE foil";
		foil.m_para[CC::P_VaporDiffusionSD].set("VaporDiffusionSD", 100, "m");
		p.conditions.contactConditions.push_back(foil);
		FC leak;
		leak.m_name = "Leakage";
		leak.m_type = FC::C_WaterSource;
		p.conditions.fieldConditions.push_back(leak);
		using A = VALLORN::Assignment;
		p.assignments.m_assignments.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "Vapour barrier", 69, 69));
		p.assignments.m_assignments.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Leakage", 10, 20));
		ReportOn<VlrReportInput1D> report(settings(), p);
		const std::string text = print(report, "wall1d_input.pdf");
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		// The white space is taken out before searching, so a line break or a gap in the extracted
		// text cannot hide a title. That is why the titles are written without spaces here.
		const std::string s = squeezed(text);
		const std::size_t construction = s.find("Constructionsketch");
		const std::size_t contact = s.find("Contactconditions");
		const std::size_t field = s.find("Fieldconditions(sources)");
		ASSERT_NE(contact, std::string::npos) << text;
		ASSERT_NE(field, std::string::npos) << text;
		// The construction title needs no check of its own: if it were not found, its position
		// would be the largest value of the type and this comparison would fail.
		EXPECT_LT(construction, contact);
		EXPECT_LT(contact, field);
		EXPECT_TRUE(contains(text, "1 - Vapour barrier")) << text;
		EXPECT_TRUE(contains(text, "Material name PE foil"));
		EXPECT_TRUE(contains(text, "Field condition (source): Leakage"));
	}
	// The section is printed with its own conditions and nothing added, so only the titles of the
	// two frames are looked for.
	VALLORN::Project & p = loadExample("Section2D", {2, 3, 4, 5, 6, 7, 8, 15});
	ReportOn<VlrReportInput2D> report(settings(), p);
	const std::string text = print(report, "section2d_input.pdf");
	EXPECT_TRUE(contains(text, "Contact conditions")) << text;
	EXPECT_TRUE(contains(text, "Field conditions (sources)")) << text;
}
