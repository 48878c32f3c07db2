/*	Chart style files: writing the look of a line or colour-grid chart, applying it to another
	chart with the setting groups chosen in the format-selection dialog (driven as a user
	does), the unit rules of the axes, cancelling, and the error box of bad files.
*/
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QPen>
#include <QPushButton>
#include <QTest>

#include <tinyxml.h>

#include <KOR_Unit.h>

#include <Plv_BarSeriesContentModel.h>
#include <Plv_Chart.h>
#include <Plv_ChartFormatSelectionDialog.h>
#include <Plv_LineSeriesContentModel.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "ChartTestSupport.h"
#include "FileDialogTestSupport.h"
#define PLOTVANE_TEST_GUI_PRINTTO
#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::Chart;
using PLV::ChartFormatSelectionDialog;
using PLV::LineSeriesContentModel;
using PlotvaneTest::vec;
using Dlg = PLV::ChartFormatSelectionDialog;

using PlotvaneTest::fileBytes;
using PlotvaneTest::writeFileBytes;
namespace {

// These sit at namespace scope so that the check functions in the GroupCase table, which capture
// nothing, can use them.
const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

QString qs(const std::string & s) { return QString::fromStdString(s); }



/*! The source of the style: two series (left temperature, right humidity) over hours, with
	settings that differ from the defaults in every group.
*/
void fillSource(LineSeriesContentModel & m) {
	m.addDataSet(vec({0, 1, 2}, "h"), vec({20, 21, 22}, "C"), "Temperature");
	m.addDataSet(vec({0, 1, 2}, "h"), vec({50, 60, 70}, "%"), "Humidity");
	// Moves Humidity to the right axis, so that the right axis settings below belong to an axis in
	// use, with % as its unit.
	m.setSeriesData(false, 1, PLV::AbstractLineSeriesModel::SeriesLeftAxis);
	m.setData(QFont("DejaVu Sans", 17), AbstractChartModel::TitleFont);
	// This role is addressed by its bare number here and in the "general" case, which expects true
	// after the transfer; change both together.
	m.setData(true, 18);
	m.setData(2, AbstractChartModel::LegendPosition);
	m.setData(9, AbstractChartModel::LegendSpacing);
	// Axis titles are set here to prove that they do not travel: CopiesOnlyItsRoles expects the
	// target's own titles after each group.
	m.setAxisData(QString("Style x title"), X, AbstractChartModel::AxisTitleText);
	m.setAxisData(6, X, AbstractChartModel::AxisGridPenWidth);
	m.setAxisData(true, X, AbstractChartModel::AxisDateTimeEnabled);
	m.setAxisData(QString("Style y title"), Y, AbstractChartModel::AxisTitleText);
	// The fixed limits -10 to 40 lie well outside the target's left-hand values of 1 to 6, so
	// finding them there after a transfer points to the style and not to autoscaling.
	m.setAxisData(false, Y, AbstractChartModel::AxisAutoscale);
	m.setAxisData(40.0, Y, AbstractChartModel::AxisMaximum);
	m.setAxisData(-10.0, Y, AbstractChartModel::AxisMinimum);
	m.setAxisData(false, Y2, AbstractChartModel::AxisAutoscale);
	m.setAxisData(90.0, Y2, AbstractChartModel::AxisMaximum);
	m.setAxisData(10.0, Y2, AbstractChartModel::AxisMinimum);
	// Switched on so that the "right_y_axis" case can show that a line chart does not take it
	// over. The limits above are positive, as a logarithmic scale needs.
	m.setAxisData(true, Y2, AbstractChartModel::AxisLogarithmic);
	// The two series get different pens, red with width 3 and dark green with width 2, so a
	// transfer that mixed up the series order would be noticed.
	m.setSeriesData(QPen(QBrush(Qt::red), 3), 0, PLV::AbstractLineSeriesModel::SeriesPen);
	m.setSeriesData(2, 0, PLV::AbstractLineSeriesModel::SeriesMarkerStyle);
	m.setSeriesData(QPen(QBrush(Qt::darkGreen), 2), 1, PLV::AbstractLineSeriesModel::SeriesPen);
}

/*! The target: three series, x in the unit given, the right one in the unit given. */
void fillTarget(LineSeriesContentModel & m, const char * xUnit = "h", const char * rightUnit = "%") {
	// With the default arguments the units equal those of the source, so limits can be carried
	// over; other units make the axes incompatible. The style knows two series, which leaves the
	// third one, C, without a counterpart.
	m.addDataSet(vec({0, 1, 2}, xUnit), vec({1, 2, 3}, "C"), "A");
	m.addDataSet(vec({0, 1, 2}, xUnit), vec({40, 45, 50}, rightUnit), "B");
	m.setSeriesData(false, 1, PLV::AbstractLineSeriesModel::SeriesLeftAxis);
	m.addDataSet(vec({0, 1, 2}, xUnit), vec({4, 5, 6}, "C"), "C");
}

/*! Answers the format dialog with exactly the groups given (all others unchecked). */
std::function<void(QDialog *)> chooseGroups(std::vector<const char *> boxes) {
	// The names are captured by value because the function runs later, while the dialog is open. A
	// failing ASSERT leaves just this function, not the test that asked for it.
	return [boxes](QDialog * d) {
		auto * all = d->findChild<QCheckBox *>("checkBoxAll");
		ASSERT_NE(all, nullptr);
		// Gives the click below a known start. The dialog remembers its last choice, so "All
		// settings" may be unchecked, and a click alone would then tick every group instead of
		// clearing them.
		all->setChecked(true);
		all->click();	// unchecks every group
		for (const char * name : boxes) {
			auto * box = d->findChild<QCheckBox *>(name);
			ASSERT_NE(box, nullptr) << name;
			// A click toggles, so each name may be listed once: a second mention would uncheck the
			// group again. Qt ignores the click on a disabled box, so a group not offered for the
			// style stays unselected.
			box->click();
		}
	};
}

// Fixture that writes a fresh style file from the source chart before each test. Tests build their
// own target chart and hand it to apply(), so the source itself is not changed after it was saved.
class ChartStyleTest : public ::testing::Test {
protected:
	void SetUp() override {
		fillSource(source);
		sourceChart.setModel(&source);
		styleFile = qs(dir.path("look.k2style"));
		// A fatal failure in SetUp makes googletest skip the test body, so no test goes on to
		// apply a style that was not written.
		ASSERT_TRUE(sourceChart.saveChartStyle(styleFile));
	}
	/*! Applies the style file to the chart; the dialog is answered by fill. */
	void apply(Chart & chart, const std::function<void(QDialog *)> & fill, bool accept = true) {
		// The dialog blocks inside applyChartStyle, so the call is passed as a function and fill
		// does its work while the dialog is open. With a null fill the dialog is answered with the
		// choice it already holds; accept = false cancels it.
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { chart.applyChartStyle(styleFile); }, fill, accept));
	}

	VallornTest::TempDir	dir;
	// The chart is given a pointer to this model. Members are destroyed in reverse order, so
	// declaring the model first keeps it alive until the chart is gone.
	LineSeriesContentModel	source;
	Chart					sourceChart;
	QString					styleFile;
};

} // namespace


// *** the format selection dialog ***

TEST(ChartFormatSelection, GroupsFollowAllAndTheKindOfStyle) {
	ChartFormatSelectionDialog dlg;
	EXPECT_EQ(dlg.windowTitle(), QString("Select settings to apply to current chart"));
	// The flag tells the dialog which kind of style it offers: true selects the line formats and
	// leaves out the colour map, false does the reverse. The other five groups are selected in
	// both cases.
	dlg.setLineFormatOptionEnabled(true);
	QSet<Dlg::SettingsToTransfer> allButColors = {Dlg::GeneralSettings, Dlg::LegendSettings, Dlg::XAxisSettings,
		Dlg::LeftYAxisSettings, Dlg::RightYAxisSettings, Dlg::LineFormatSettings};
	EXPECT_EQ(dlg.selectedOptions(), allButColors);
	dlg.setLineFormatOptionEnabled(false);
	QSet<Dlg::SettingsToTransfer> allButLines = allButColors;
	allButLines.remove(Dlg::LineFormatSettings);
	allButLines.insert(Dlg::ColorMapSettings);
	EXPECT_EQ(dlg.selectedOptions(), allButLines);
	// The group that does not fit the style is disabled as well as unselected, so a user cannot
	// tick it.
	EXPECT_FALSE(dlg.findChild<QCheckBox *>("checkBoxLineFormats")->isEnabled());

	auto * all = dlg.findChild<QCheckBox *>("checkBoxAll");
	auto * legend = dlg.findChild<QCheckBox *>("checkBoxLegendOptions");
	// Everything on offer is ticked at this point, so the click takes the legend out and "All
	// settings" must lose its tick too.
	legend->click();
	EXPECT_FALSE(all->isChecked());
	allButLines.remove(Dlg::LegendSettings);
	EXPECT_EQ(dlg.selectedOptions(), allButLines);
	legend->click();	// checking a group does not check "All settings"
	EXPECT_FALSE(all->isChecked());
	// "All settings" is unchecked here, so the first click ticks it and selects every group that
	// fits the style; the second click below clears them all. The line formats stay out even after
	// ticking all.
	all->click();
	allButLines.insert(Dlg::LegendSettings);
	EXPECT_EQ(dlg.selectedOptions(), allButLines);
	all->click();
	EXPECT_TRUE(dlg.selectedOptions().isEmpty());
}


// *** writing ***

TEST_F(ChartStyleTest, LineChartStyleFile) {
	TiXmlDocument doc;
	ASSERT_TRUE(doc.LoadFile(styleFile.toUtf8().constData()));
	// ToDeclaration gives null for any other kind of node, so this also checks that the
	// declaration is the very first thing in the file.
	const TiXmlDeclaration * decl = doc.FirstChild()->ToDeclaration();
	ASSERT_NE(decl, nullptr);
	EXPECT_STREQ(decl->Version(), "1.0");
	EXPECT_STREQ(decl->Encoding(), "UTF-8");
	const TiXmlElement * root = doc.RootElement();
	ASSERT_NE(root, nullptr);
	EXPECT_STREQ(root->Value(), "KelvaneStyle");
	std::vector<std::string> attributes;
	for (const TiXmlAttribute * a = root->FirstAttribute(); a != nullptr; a = a->Next())
		attributes.push_back(a->Name());
	// TinyXML walks the attributes in document order, so comparing the lists fixes their order as
	// well as their names, and an extra attribute fails too.
	EXPECT_EQ(attributes, (std::vector<std::string>{"xmlns", "xmlns:xsi", "xmlns:KOR", "xsi:schemaLocation", "fileVersion"}));
	// A schema location is a pair of namespace and schema file separated by a space. The expected
	// value is built from xmlns so that the two cannot drift apart.
	EXPECT_EQ(std::string(root->Attribute("xsi:schemaLocation")), std::string(root->Attribute("xmlns")) + " Kelvane.xsd");
	EXPECT_STREQ(root->Attribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
	const TiXmlElement * model = root->FirstChildElement("ChartModel");
	ASSERT_NE(model, nullptr);
	EXPECT_STREQ(model->Attribute("chartType"), "2D");
	// Looks for each part by name among the children of the model, so their order is left open.
	for (const char * part : {"SeriesProperties", "AxisProperties", "ChartProperties"})
		EXPECT_NE(model->FirstChildElement(part), nullptr) << part;
}

TEST(ChartStyleSave, ColorGridIs3DAndOtherKindsWriteNothing) {
	VallornTest::TempDir dir;
	PlotvaneTest::GridModel grid({0, 1, 2}, {0, 1}, 2, 1, {1, 2});
	Chart gridChart;
	gridChart.setModel(&grid);
	const QString gridFile = qs(dir.path("grid.k2style"));
	ASSERT_TRUE(gridChart.saveChartStyle(gridFile));
	// The raw text is searched instead of being parsed, so the test depends on the exact spelling,
	// with double quotes around the attribute value.
	EXPECT_TRUE(fileBytes(gridFile).contains("chartType=\"3D\""));
	EXPECT_TRUE(fileBytes(gridFile).contains("<ColorGridProperties"));

	// bar and vector-field charts have no style: no file, and the caller hears it
	PLV::BarSeriesContentModel bars;
	bars.setValues({"a", "b"}, {vec({1, 2}, "C"), vec({3, 4}, "C")}, "Bars");
	Chart barChart;
	barChart.setModel(&bars);
	PlotvaneTest::FieldModel field({0, 1, 2}, {0, 0, 1}, {1, 0, 3}, {0, 2, 4});
	Chart fieldChart;
	fieldChart.setModel(&field);
	// A chart without a model has nothing to describe and must be refused in the same way as the
	// unsupported kinds.
	Chart unbound;
	const QString existing = qs(dir.path("kept.k2style"));
	// The old content shows that a refused save does not truncate or replace an existing file. The
	// second path in the loop covers the other half: no new file is left behind.
	writeFileBytes(existing, "an older style");
	for (Chart * chart : {&barChart, &fieldChart, &unbound}) {
		EXPECT_FALSE(chart->saveChartStyle(existing));
		EXPECT_EQ(fileBytes(existing), QByteArray("an older style"));
		EXPECT_FALSE(chart->saveChartStyle(qs(dir.path("new.k2style"))));
		EXPECT_FALSE(QFile::exists(qs(dir.path("new.k2style"))));
	}
}


// *** applying, one group at a time ***

struct GroupCase {
	// Becomes the suffix of the test name, so it must be unique in the table and consist of
	// letters, digits and underscores.
	const char *	name;
	const char *	box;
	/*! Checks the target after the group alone was applied (copied and kept roles). */
	std::function<void(const LineSeriesContentModel & target, const LineSeriesContentModel & untouched)> check;
};

// ChartStyleTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ChartStyleGroup : public ChartStyleTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ChartStyleGroup, CopiesOnlyItsRoles) {
	const GroupCase & c = GetParam();
	LineSeriesContentModel target;
	fillTarget(target);
	// A twin of the target that never sees the style. Comparing with it shows what was left alone
	// without writing the model's defaults into the test.
	LineSeriesContentModel untouched;
	fillTarget(untouched);
	Chart chart;
	chart.setModel(&target);
	apply(chart, chooseGroups({c.box}));
	c.check(target, untouched);
	// what every group leaves alone: titles of the axes, series titles
	EXPECT_EQ(target.axisData(X, AbstractChartModel::AxisTitleText), untouched.axisData(X, AbstractChartModel::AxisTitleText));
	EXPECT_EQ(target.axisData(Y, AbstractChartModel::AxisTitleText), untouched.axisData(Y, AbstractChartModel::AxisTitleText));
	EXPECT_EQ(target.seriesData(0, PLV::AbstractLineSeriesModel::SeriesTitle), QVariant(QString("A")));
}

// A case checks values known from fillSource for the roles its group must copy. Where it also uses
// u, it picks a role of another group that the source had changed, so a transfer that spreads
// beyond its group fails.
INSTANTIATE_TEST_SUITE_P(Groups, ChartStyleGroup, ::testing::Values(
	GroupCase{"general", "checkBoxGeneralOptions", [](const LineSeriesContentModel & t, const LineSeriesContentModel & u) {
		EXPECT_EQ(t.data(AbstractChartModel::TitleFont).value<QFont>().pointSize(), 17);
		EXPECT_TRUE(t.data(18).toBool());
		EXPECT_EQ(t.data(AbstractChartModel::LegendPosition), u.data(AbstractChartModel::LegendPosition));
		EXPECT_EQ(t.axisData(Y, AbstractChartModel::AxisMaximum), u.axisData(Y, AbstractChartModel::AxisMaximum));
	}},
	GroupCase{"legend", "checkBoxLegendOptions", [](const LineSeriesContentModel & t, const LineSeriesContentModel & u) {
		EXPECT_EQ(t.data(AbstractChartModel::LegendPosition).toInt(), 2);
		EXPECT_EQ(t.data(AbstractChartModel::LegendSpacing).toInt(), 9);
		EXPECT_EQ(t.data(AbstractChartModel::TitleFont), u.data(AbstractChartModel::TitleFont));
	}},
	GroupCase{"x_axis", "checkBoxAxisX", [](const LineSeriesContentModel & t, const LineSeriesContentModel & u) {
		EXPECT_EQ(t.axisData(X, AbstractChartModel::AxisGridPenWidth).toInt(), 6);
		EXPECT_TRUE(t.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());	// "h" is a time unit
		EXPECT_EQ(t.axisData(Y, AbstractChartModel::AxisMaximum), u.axisData(Y, AbstractChartModel::AxisMaximum));
	}},
	GroupCase{"left_y_axis", "checkBoxAxisYLeft", [](const LineSeriesContentModel & t, const LineSeriesContentModel & u) {
		EXPECT_DOUBLE_EQ(t.axisData(Y, AbstractChartModel::AxisMaximum).toDouble(), 40);
		EXPECT_DOUBLE_EQ(t.axisData(Y, AbstractChartModel::AxisMinimum).toDouble(), -10);
		EXPECT_FALSE(t.axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
		EXPECT_EQ(t.axisData(X, AbstractChartModel::AxisDateTimeEnabled), u.axisData(X, AbstractChartModel::AxisDateTimeEnabled));
	}},
	GroupCase{"right_y_axis", "checkBoxAxisYRight", [](const LineSeriesContentModel & t, const LineSeriesContentModel &) {
		// Both right axes are in %, so the limits 10 and 90 keep their meaning and are copied.
		// AxesKeepTheirUnitsWhenTheBaseUnitsDiffer covers the opposite case.
		EXPECT_DOUBLE_EQ(t.axisData(Y2, AbstractChartModel::AxisMaximum).toDouble(), 90);
		EXPECT_DOUBLE_EQ(t.axisData(Y2, AbstractChartModel::AxisMinimum).toDouble(), 10);
		// logarithmic belongs to colour grids only
		EXPECT_FALSE(t.axisData(Y2, AbstractChartModel::AxisLogarithmic).toBool());
	}},
	GroupCase{"line_formats", "checkBoxLineFormats", [](const LineSeriesContentModel & t, const LineSeriesContentModel & u) {
		using L = PLV::AbstractLineSeriesModel;
		// Series are paired by position, not by title: A takes the look of Temperature and B that
		// of Humidity.
		EXPECT_EQ(t.seriesData(0, L::SeriesPen).value<QPen>().color(), QColor(Qt::red));
		EXPECT_EQ(t.seriesData(0, L::SeriesPen).value<QPen>().width(), 3);
		EXPECT_EQ(t.seriesData(0, L::SeriesMarkerStyle).toInt(), 2);
		EXPECT_EQ(t.seriesData(1, L::SeriesPen).value<QPen>().color(), QColor(Qt::darkGreen));
		// the third series has no counterpart in the style
		EXPECT_EQ(t.seriesData(2, L::SeriesPen), u.seriesData(2, L::SeriesPen));
		EXPECT_EQ(t.data(AbstractChartModel::LegendPosition), u.data(AbstractChartModel::LegendPosition));
	}}),
	[](const ::testing::TestParamInfo<GroupCase> & i) { return std::string(i.param.name); });

TEST_F(ChartStyleTest, AxesKeepTheirUnitsWhenTheBaseUnitsDiffer) {
	// a length axis takes the style of a time axis except titles, unit and the date-time
	// display (which the model refuses for lengths)
	LineSeriesContentModel target;
	// Metres against hours and W/m2 against % make both the x axis and the right axis incompatible
	// with the style.
	fillTarget(target, "m", "W/m2");
	Chart chart;
	chart.setModel(&target);
	// Unit and limit are read before the style is applied, because the transfer writes into this
	// same model.
	const unsigned int xUnit = target.axisData(X, AbstractChartModel::AxisUnit).toUInt();
	const unsigned int rightUnit = target.axisData(Y2, AbstractChartModel::AxisUnit).toUInt();
	const QVariant rightMax = target.axisData(Y2, AbstractChartModel::AxisMaximum);
	apply(chart, chooseGroups({"checkBoxAxisX", "checkBoxAxisYRight"}));
	EXPECT_EQ(target.axisData(X, AbstractChartModel::AxisUnit).toUInt(), xUnit);
	// Makes sure that the unit that was kept really is the metre, so the comparison above cannot
	// pass on two equally wrong values.
	EXPECT_EQ(KOR::Unit(xUnit).name(), "m");
	EXPECT_EQ(target.axisData(X, AbstractChartModel::AxisGridPenWidth).toInt(), 6);
	EXPECT_FALSE(target.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());
	EXPECT_EQ(target.axisData(Y2, AbstractChartModel::AxisUnit).toUInt(), rightUnit);
	// The limit 90 was meant in % and says nothing about W/m2, so the target keeps its own maximum
	// although autoscaling is switched off by the style.
	EXPECT_EQ(target.axisData(Y2, AbstractChartModel::AxisMaximum), rightMax);
	EXPECT_FALSE(target.axisData(Y2, AbstractChartModel::AxisAutoscale).toBool());	// the rest is copied
}

TEST_F(ChartStyleTest, CancelChangesNothingAndDoesNotReplot) {
	LineSeriesContentModel target;
	fillTarget(target);
	Chart chart;
	chart.setModel(&target);
	const QVariant font = target.data(AbstractChartModel::TitleFont);
	// This cancelled round also leaves the legend as the remembered choice, which the later calls
	// without a fill function rely on.
	apply(chart, chooseGroups({"checkBoxLegendOptions"}), false);	// creates the dialog
	// Attached after the first round so that it counts from a chart at rest: it must still read 0
	// after the second cancel and 1 after the accepted transfer.
	auto * counter = new PlotvaneTest::ReplotCounter;
	counter->attach(&chart);
	apply(chart, nullptr, false);
	EXPECT_EQ(counter->count, 0);
	EXPECT_EQ(target.data(AbstractChartModel::TitleFont), font);
	// A newly made model supplies the default legend position, which fillTarget does not change.
	EXPECT_EQ(target.data(AbstractChartModel::LegendPosition).toInt(), LineSeriesContentModel().data(AbstractChartModel::LegendPosition).toInt());
	// the same dialog comes again with the choice of last time
	ASSERT_NE(chart.formatDialog(), nullptr);
	// (a line style checks its line formats again)
	EXPECT_EQ(chart.formatDialog()->selectedOptions(), (QSet<Dlg::SettingsToTransfer>{Dlg::LegendSettings, Dlg::LineFormatSettings}));
	// Accepts the remembered choice, so legend and line formats are both transferred; the single
	// replot expected below covers the two groups together.
	apply(chart, nullptr);
	EXPECT_EQ(counter->count, 1);	// one replot for the whole transfer
	EXPECT_EQ(target.data(AbstractChartModel::LegendPosition).toInt(), 2);
	// The title font belongs to the general settings, which were not chosen, so it stays as it was
	// even after accepting.
	EXPECT_EQ(target.data(AbstractChartModel::TitleFont), font);
}


// *** bad files ***

struct BadFileCase {
	const char *	name;
	const char *	content;	///< null: no file at all
	const char *	logged;		///< expected in the error log; empty: silently ignored
};

class ChartStyleBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(ChartStyleBadFile, ErrorBoxOrIgnored) {
	const BadFileCase & c = GetParam();
	VallornTest::TempDir dir;
	const QString file = qs(dir.path("bad.k2style"));
	// Without content the path is left unused, and the chart has to cope with a file that does not
	// exist.
	if (c.content != nullptr)
		writeFileBytes(file, c.content);
	LineSeriesContentModel target;
	fillTarget(target);
	Chart chart;
	chart.setModel(&target);
	const QVariant legend = target.data(AbstractChartModel::LegendPosition);
	VallornTest::CapturingMessageHandler messages;
	// The call is passed as a function because a message box would block it until answered. The
	// result also tells when no box came up, which is what the ignored file needs.
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::watchNextMessageBox([&]() { chart.applyChartStyle(file); },
																					 QMessageBox::Ok, nullptr, 500);
	if (std::string(c.logged).empty()) {
		EXPECT_FALSE(box.appeared);
	}
	else {
		EXPECT_TRUE(box.appeared);
		EXPECT_EQ(box.text, QString("Error applying chart style from file"));
		EXPECT_TRUE(box.title.isEmpty());
		// The expected text may be just a part of a logged message, so each error is searched for
		// it. All of them are gathered as well, to show on failure what was logged instead.
		bool found = false;
		std::string all;
		for (const std::string & t : messages.texts(KOR::MSG_ERROR)) {
			found = found || t.find(c.logged) != std::string::npos;
			all += t + "|";
		}
		EXPECT_TRUE(found) << c.logged << " in " << all;
	}
	EXPECT_EQ(target.data(AbstractChartModel::LegendPosition), legend);
	// The dialog is created when a style is first offered for selection, so null proves that the
	// file was turned down before the user was asked anything.
	EXPECT_EQ(chart.formatDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, ChartStyleBadFile, ::testing::Values(
	BadFileCase{"not_xml", "<?xml version=\"1.0\"?>\n<KelvaneStyle>\n<ChartModel chartType=\"2D\" &/>\n</KelvaneStyle>\n",
				"Error in line 3 of project file"},
	BadFileCase{"missing_file", nullptr, "of project file"},
	BadFileCase{"other_root", "<ProjectStyle><ChartModel chartType=\"2D\"/></ProjectStyle>",
				"Expected KelvaneStyle as root node in XML file."},
	BadFileCase{"no_chart_type", "<KelvaneStyle><ChartModel/></KelvaneStyle>", "Expected 'chartType' attribute in ChartModel tag."},
	BadFileCase{"no_chart_model", "<KelvaneStyle fileVersion=\"1.0\"/>", ""}),
	[](const ::testing::TestParamInfo<BadFileCase> & i) { return std::string(i.param.name); });

// The dialog as the picture shows it for a line chart's style: "All settings" above the groups
// in their order, every group ticked and enabled but the colour map's, OK and Cancel, and no text cut.
TEST(ChartFormatSelection, Screenshot) {
	ChartFormatSelectionDialog dlg;
	dlg.setLineFormatOptionEnabled(true);
	dlg.show();
	// The checks of visibility and position below need a window that is really shown and laid out.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

	EXPECT_EQ(dlg.windowTitle(), QString("Select settings to apply to current chart"));
	struct Box { const char * name; const char * text; bool enabled; };
	const Box boxes[] = {
		{"checkBoxAll", "All settings", true},
		{"checkBoxGeneralOptions", "General chart settings", true},
		{"checkBoxLegendOptions", "Legend settings", true},
		{"checkBoxAxisX", "x-Axis", true},
		{"checkBoxAxisYLeft", "Left y-Axis", true},
		{"checkBoxAxisYRight", "Right y-Axis", true},
		{"checkBoxLineFormats", "Line styles and formatting", true},
		{"checkBoxColorMap", "Color map and color legend settings", false},
	};
	// Starts below zero so that a first box at y = 0 still passes. Positions are relative to the
	// parent widget, so the comparisons hold while the boxes and the button row share one parent.
	int above = -1;
	for (const Box & b : boxes) {
		SCOPED_TRACE(b.name);
		auto * box = dlg.findChild<QCheckBox *>(b.name);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->text(), QString(b.text));
		EXPECT_TRUE(box->isVisible());
		EXPECT_EQ(box->isEnabled(), b.enabled);
		// One flag serves both checks: for a line style an enabled box is ticked and the disabled
		// colour map box is not.
		EXPECT_EQ(box->isChecked(), b.enabled);
		EXPECT_GT(box->y(), above);	// one below the other, in the order of the table
		above = box->y();
	}
	auto * buttons = dlg.findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(buttons, nullptr);
	for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
		ASSERT_NE(buttons->button(which), nullptr);
		EXPECT_TRUE(buttons->button(which)->isVisible());
		EXPECT_TRUE(buttons->button(which)->isEnabled());
		// After the loop, above holds the position of the last box, so the button row must lie
		// below the whole list.
		EXPECT_GT(buttons->y(), above);
	}
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&dlg);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	// Failed EXPECT checks do not end the test, so the picture is still taken when a label or
	// position is wrong.
	VallornGuiTest::screenshot(&dlg, "plotvane-style-groups");
}
