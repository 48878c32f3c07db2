/*	The bar chart models: layout roles, per-bar looks, their XML (palettes included), and the
	content model's values and units.
*/
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_BarSeriesContentModel.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::AbstractBarSeriesModel;
using PLV::BarSeriesContentModel;
using PlotvaneTest::SignalRecorder;

namespace {

// Builds a value vector from plain numbers and the name of their unit.
KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	return KOR::UnitVector(values.begin(), values.end(), KOR::Unit(unit));
}

// The starting state of several tests: three groups of one bar each, with the values 1, 2 and 3 in
// the given unit.
void fill(BarSeriesContentModel & m, const char * unit = "kWh") {
	m.setValues(QStringList() << "Jan" << "Feb" << "Mar", { vec({1}, unit), vec({2}, unit), vec({3}, unit) }, "Heating");
}

const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

} // namespace

// Follows setValues through its four outcomes: inserting the first series, changing it, refusing a
// unit that does not fit, and resetting the model when the data are empty.
TEST(BarSeriesContent, ValuesLabelsAndUnits) {
	BarSeriesContentModel model;
	SignalRecorder rec(&model);
	fill(model);
	// The recorder writes signals as name(arguments) in the order of arrival. The axis takes over
	// the unit (role 15 of axis 1) between the two insertion signals.
	EXPECT_EQ(rec.text(), "seriesAboutToBeInserted(0,0) axisChanged(1,15) seriesInserted(0,0) seriesViewChanged(0,0,1)");
	EXPECT_EQ(model.seriesCount(), 1);
	// Role 0 counts the groups, three here, while yValuesCount counts the bars within a group.
	EXPECT_EQ(model.seriesData(0, 0).toUInt(), 3u);
	EXPECT_EQ(model.yValuesCount(), 1u);
	EXPECT_EQ(model.xValues()[2], 2);
	EXPECT_EQ(model.yValues(2)[0], 3);
	EXPECT_EQ(model.xLabels(), QStringList() << "Jan" << "Feb" << "Mar");
	EXPECT_EQ(KOR::Unit(model.axisData(Y, AbstractChartModel::AxisUnit).toUInt()).name(), "kWh");
	EXPECT_EQ(model.frameStyle(0), QwtColumnSymbol::Plain);
	EXPECT_EQ(model.frameLineWidth(0), 1);
	EXPECT_EQ(model.chartType(), PLV::ChartSeriesInfos::BarSeries);

	// again with as many bars per group: a change, and the colours set meanwhile stay
	model.setValueColor(0, Qt::red);
	rec.clear();
	model.setValues(QStringList() << "A" << "B", { vec({5000}, "Wh"), vec({7000}, "Wh") }, "Heating");
	EXPECT_EQ(rec.text(), "seriesAboutToBeChanged(0,0) seriesChanged(0,0) seriesViewChanged(0,0,1)");
	EXPECT_EQ(model.valueColor(0), QColor(Qt::red));
	EXPECT_DOUBLE_EQ(model.yValues(1)[0], 7);	// Wh stored in the axis unit kWh

	// Metres cannot be converted to the axis unit kWh. The two groups set before must still be
	// there after the exception, so the check has to come before anything is stored.
	EXPECT_THROW(model.setValues(QStringList() << "A", { vec({1}, "m") }, "x"), KOR::Exception);
	EXPECT_EQ(model.seriesData(0, 0).toUInt(), 2u);

	// A title other than the default, so that the reset below has something to undo.
	model.setData("Energy", AbstractChartModel::TitleText);
	rec.clear();
	// Empty data reset the whole model instead of removing the series: title and axis unit return
	// to their defaults as well.
	model.setValues(QStringList(), {}, "none");
	EXPECT_EQ(rec.text(), "modelAboutToBeReset() modelReset()");
	EXPECT_EQ(model.seriesCount(), 0);
	EXPECT_EQ(model.data(AbstractChartModel::TitleText).toString(), QString("Title"));
	EXPECT_EQ(model.axisData(Y, AbstractChartModel::AxisUnit).toUInt(), 0u);
}

TEST(BarSeriesContent, AxesAndUnitChanges) {
	BarSeriesContentModel model;
	// A bar chart has no right axis: reading it gives an invalid value and writing is refused.
	EXPECT_FALSE(model.axisData(Y2, AbstractChartModel::AxisEnabled).isValid());
	EXPECT_TRUE(model.axisData(X, AbstractChartModel::AxisEnabled).toBool());
	EXPECT_FALSE(model.setAxisData(true, Y2, AbstractChartModel::AxisEnabled));

	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setAxisData("Months", X, AbstractChartModel::AxisTitleText));	// no values yet
	EXPECT_EQ(rec.text(), "axisChanged(0,2)");

	fill(model);
	// A fixed range, so that the change of unit has a maximum to convert.
	model.setAxisData(false, Y, AbstractChartModel::AxisAutoscale);
	model.setAxisData(10.0, Y, AbstractChartModel::AxisMaximum);
	rec.clear();
	// Values and range move together from kWh to Wh: 2 becomes 2000 and the maximum 10 becomes
	// 10000. The range ends (roles 4 and 3) are signalled before the unit.
	EXPECT_TRUE(model.setAxisData(KOR::Unit("Wh").id(), Y, AbstractChartModel::AxisUnit));
	EXPECT_DOUBLE_EQ(model.yValues(1)[0], 2000);
	EXPECT_DOUBLE_EQ(model.axisData(Y, AbstractChartModel::AxisMaximum).toDouble(), 10000);
	EXPECT_EQ(rec.text(), "axisChanged(1,4) axisChanged(1,3) axisChanged(1,15)");

	// an incompatible unit is refused and not stored
	rec.clear();
	EXPECT_FALSE(model.setAxisData(KOR::Unit("kg").id(), Y, AbstractChartModel::AxisUnit));
	EXPECT_EQ(rec.text(), "");
	EXPECT_EQ(KOR::Unit(model.axisData(Y, AbstractChartModel::AxisUnit).toUInt()).name(), "Wh");
}

// Sends accepted, unchanged and refused values through one recorder and compares the signals at
// the end, so a call that should stay silent shows up as an extra entry.
TEST(BarSeriesRoles, TableAndPerBarLooks) {
	BarSeriesContentModel model;
	fill(model);
	SignalRecorder rec(&model);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	EXPECT_FALSE(model.setSeriesData(1, 1, AbstractBarSeriesModel::BarSpacing));		// series index 1
	EXPECT_FALSE(model.setSeriesData("wide", 0, AbstractBarSeriesModel::BarLayoutHint));
	EXPECT_TRUE(model.setSeriesData(0.5, 0, AbstractBarSeriesModel::BarLayoutHint));	// unchanged
	// NaN differs from itself, so setting it a second time still counts as a change and signals
	// again; the two entries for role 4 below come from here.
	EXPECT_TRUE(model.setSeriesData(nan, 0, AbstractBarSeriesModel::BarLayoutHint));
	EXPECT_TRUE(model.setSeriesData(nan, 0, AbstractBarSeriesModel::BarLayoutHint));
	EXPECT_FALSE(model.setSeriesData("x", 0, AbstractBarSeriesModel::BarMargin));
	EXPECT_TRUE(model.setSeriesData(1, 0, AbstractBarSeriesModel::BarChartStyle));
	// Display title, bar symbols and value count cannot be set through setSeriesData.
	EXPECT_FALSE(model.setSeriesData("t", 0, AbstractBarSeriesModel::SeriesDisplayTitleText));
	EXPECT_FALSE(model.setSeriesData(1, 0, AbstractBarSeriesModel::BarSymbols));
	EXPECT_FALSE(model.setSeriesData(1, 0, AbstractBarSeriesModel::SeriesValueCount));
	model.setValueColor(0, Qt::red);
	// Unlike the layout roles, a per-bar colour signals even when it stays the same, hence role 10
	// twice.
	model.setValueColor(0, Qt::red);
	EXPECT_EQ(rec.text(), "seriesViewChanged(0,0,4) seriesViewChanged(0,0,4) seriesViewChanged(0,0,8) "
						  "seriesViewChanged(0,0,10) seriesViewChanged(0,0,10)");
	EXPECT_FALSE(model.seriesData(0, AbstractBarSeriesModel::BarSymbols).isValid());
	EXPECT_FALSE(model.seriesData(1, AbstractBarSeriesModel::BarSpacing).isValid());
}

TEST(BarSeriesXML, FreshAndWriteAll) {
	BarSeriesContentModel model;
	// Unchanged properties are left out, so the series element is empty. The 52 characters end
	// just after the opening of the first axis.
	EXPECT_EQ(PlotvaneTest::xmlText(model).substr(0, 52), "<Chart><BarSeriesProperties /><AxisProperties><Axis ");
	// With write-all the defaults appear too, in this fixed order.
	model.setWriteAll(true);
	EXPECT_NE(PlotvaneTest::xmlText(model).find("<BarSeriesProperties><TitleText /><LayoutPolicy>0</LayoutPolicy>"
												"<LayoutHint>0.5</LayoutHint><Spacing>10</Spacing><Margin>5</Margin>"
												"<BaseLine>0</BaseLine><BarChartStyle>0</BarChartStyle>"
												"<Orientation>2</Orientation></BarSeriesProperties>"), std::string::npos);
}

// The parameter is the write-all switch: a file with all properties and one with just the changed
// ones must both read back.
class BarSeriesRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(BarSeriesRoundTrip, LayoutAndPerBarLooksReadBack) {
	BarSeriesContentModel written;
	written.setWriteAll(GetParam());
	// Two groups of three bars, so the per-bar looks have the indices 0 to 2. The title holds a
	// non-ASCII letter to test the encoding.
	written.setValues(QStringList() << "a" << "b", { vec({1, 2, 3}, "kWh"), vec({4, 5, 6}, "kWh") }, QString::fromUtf8("W\xc3\xa4rme"));
	// Gives these roles the value role + 1, for instance 6 for role 5, so that mixed-up roles
	// would show.
	for (int role : { 3, 5, 6, 8, 9 })
		written.setSeriesData(role + 1, 0, role);
	written.setSeriesData(0.8, 0, AbstractBarSeriesModel::BarLayoutHint);
	// One third has no finite decimal form and tests the digits written.
	written.setSeriesData(1.0 / 3.0, 0, AbstractBarSeriesModel::BarBaseline);
	written.setValueColor(0, QColor("#ff0000"));
	QPalette p;
	p.setColor(QPalette::Window, QColor(0, 0, 0, 10));	// bytes with NULs
	p.setColor(QPalette::WindowText, QColor("#00ff80"));
	written.setValuePalette(1, p);
	written.setValueFrameStyle(2, QwtColumnSymbol::Raised);
	written.setValueFrameLineWidth(2, 3);
	const std::string text = PlotvaneTest::xmlText(written);

	BarSeriesContentModel read;
	read.setWriteAll(GetParam());
	fill(read);		// one per-bar entry that the file replaces
	SignalRecorder rec(&read);
	TiXmlDocument doc;
	doc.Parse(text.c_str());
	read.readXML(doc.RootElement());
	// One pair of signals for the whole file, however many properties it changes.
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	// Role 0 is left out because it counts the groups passed to setValues: two in the written
	// model, three from fill.
	for (int role = 1; role <= 9; ++role)
		EXPECT_EQ(read.seriesData(0, role), written.seriesData(0, role)) << "role " << role;
	EXPECT_EQ(read.valueColor(0), QColor("#ff0000"));
	EXPECT_EQ(read.valuePalette(1), p);
	EXPECT_EQ(read.frameStyle(2), QwtColumnSymbol::Raised);
	EXPECT_EQ(read.frameLineWidth(2), 3);
	// Bar 0 was never given a width and must come back with the default, not with that of bar 2.
	EXPECT_EQ(read.frameLineWidth(0), 1);
	// Three bars per group, so index 3 is the first one outside.
	EXPECT_THROW(read.frameLineWidth(3), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(WriteAll, BarSeriesRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

// The series element comes before the axes, so its bad number must end the reading before the axis
// title is reached.
TEST(BarSeriesXML, AReadingErrorKeepsTheAxes) {
	BarSeriesContentModel model;
	SignalRecorder rec(&model);
	try {
		PlotvaneTest::readText(model, "<C><BarSeriesProperties><Spacing>wide</Spacing></BarSeriesProperties>"
									  "<AxisProperties><Axis index=\"1\"><TitleText>never</TitleText></Axis></AxisProperties></C>");
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading chart series.");
		// The message stack starts with the original error and ends with the context added last,
		// which is also what what() returns.
		EXPECT_EQ(ex.messageStack().back().m_where, "[AbstractBarSeriesModel::readXML]");
		EXPECT_EQ(ex.messageStack().front().m_what, "Could not convert 'wide' into value.");
	}
	// The closing signal must come in spite of the exception, otherwise views would go on waiting
	// for the end of the change.
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(model.axisData(Y, AbstractChartModel::AxisTitleText).toString(), QString());
}
