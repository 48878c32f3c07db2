/*	The line chart models: series appearance roles and XML, and the content model's values,
	units and conversions with their signal sequences.
*/
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <QBrush>
#include <QDateTime>
#include <QPen>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_LineSeriesContentModel.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::AbstractLineSeriesModel;
using PLV::LineSeriesContentModel;
using PlotvaneTest::SignalRecorder;

namespace {

// Drives the line chart content model through its public calls and compares values, units and the
// exact text of the signals it sends. The small helpers build vectors with units and translate
// between unit names and the ids that the axis roles store. A recorder is attached to a model,
// usually after its setup, so its text holds just the signals of the calls under test, in order.
// The tests go from data sets and unit conversion through removal and appearance roles to XML
// written by one model and read by another.
KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	return KOR::UnitVector(values.begin(), values.end(), KOR::Unit(unit));
}

// The axis unit role takes the numeric id, not the name, so tests that set a unit go through here.
unsigned int unitId(const char * name) { return KOR::Unit(name).id(); }

// Reads the id stored for the axis and turns it back into a name, so a failed comparison shows "h"
// or "C" rather than a number.
std::string unitOf(const LineSeriesContentModel & m, AbstractChartModel::AxisPosition p) {
	return KOR::Unit(m.axisData(p, AbstractChartModel::AxisUnit).toUInt()).name();
}

const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

} // namespace

// With write-all off, the text is limited to what differs from the defaults, so most elements of a
// new model are empty.
TEST(LineSeriesXML, FreshModelText) {
	LineSeriesContentModel model;
	EXPECT_EQ(PlotvaneTest::xmlText(model),
			  "<Chart><SeriesProperties /><AxisProperties><Axis index=\"0\" /><Axis index=\"1\" /><Axis index=\"2\" enabled=\"false\" />"
			  "</AxisProperties><ChartProperties><Legend /></ChartProperties></Chart>");
	EXPECT_EQ(model.chartType(), PLV::ChartSeriesInfos::LineSeries);
}

// The first series gives the x and left axes their units. Later series must convert to the x unit
// and to one of the two y units: % does not convert to C, so the second series goes to the right
// axis and enables it, and kg/m3 then fits neither side.
TEST(LineSeriesContent, AxisUnitsFollowTheSeries) {
	LineSeriesContentModel model;
	SignalRecorder rec(&model);
	model.addDataSet(vec({0, 1, 2}, "h"), vec({20, 21, 22}, "C"), "Temperature");
	// The axis units (role 15) are announced before the insertion begins, so a listener already
	// sees h and C when the series arrives.
	EXPECT_EQ(rec.text(), "axisChanged(0,15) axisChanged(1,15) seriesAboutToBeInserted(0,0) seriesInserted(0,0)");
	EXPECT_EQ(unitOf(model, X), "h");
	EXPECT_EQ(unitOf(model, Y), "C");
	EXPECT_TRUE(model.seriesData(0, AbstractLineSeriesModel::SeriesLeftAxis).toBool());
	EXPECT_EQ(model.seriesData(0, AbstractLineSeriesModel::SeriesColor).value<QColor>().name(), QString("#000000"));
	EXPECT_EQ(model.seriesData(0, AbstractLineSeriesModel::SeriesTitle).toString(), QString("Temperature"));
	EXPECT_DOUBLE_EQ(model.seriesData(0, AbstractLineSeriesModel::SeriesPen).value<QPen>().widthF(), 2.0);

	model.addDataSet(vec({0, 1, 2}, "h"), vec({50, 60, 70}, "%"), "Humidity");
	EXPECT_FALSE(model.seriesData(1, AbstractLineSeriesModel::SeriesLeftAxis).toBool());
	EXPECT_TRUE(model.axisData(Y2, AbstractChartModel::AxisEnabled).toBool());
	EXPECT_EQ(unitOf(model, Y2), "%");
	EXPECT_EQ(model.seriesData(1, AbstractLineSeriesModel::SeriesColor).value<QColor>().name(), QString("#e41a1c"));

	// Drops the signals of the two insertions, so the empty text below proves that the refused
	// series announced nothing.
	rec.clear();
	try {
		model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "kg/m3"), "Water");
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Incompatible y unit: y-value unit = kg/m3 cannot be converted to either of the left y axis "
								"(unit = C) or right y axis (unit = %)");
	}
	EXPECT_EQ(rec.text(), "");
	EXPECT_EQ(model.seriesCount(), 2);
	EXPECT_THROW(model.addDataSet(vec({0}, "m"), vec({1}, "C"), "t"), KOR::Exception);	// x in m against h
	// An x vector without values or unit is refused too, and the series count stays at 2.
	EXPECT_THROW(model.addDataSet(KOR::UnitVector(), vec({1}, "C"), "t"), KOR::Exception);
	EXPECT_EQ(model.seriesCount(), 2);
}

// The axis units come from the first series, so the second is converted on entry: 1 d becomes 24
// h, 3 d becomes 72 h, and 273.15 K becomes 0 C.
TEST(LineSeriesContent, ValuesAreDrawnInTheAxisUnits) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({0, 0}, "C"), "a");
	model.addDataSet(vec({1, 2, 3}, "d"), vec({273.15, 274.15, 275.15}, "K"), "b");
	EXPECT_EQ(model.seriesData(1, AbstractLineSeriesModel::SeriesValueCount).toInt(), 3);
	const double * x = model.xValues(1);
	EXPECT_DOUBLE_EQ(x[0], 24);
	EXPECT_DOUBLE_EQ(x[2], 72);
	// Kelvin to Celsius subtracts an offset, which can leave a rounding error, so these values are
	// compared with a tolerance.
	EXPECT_NEAR(model.yValues(1)[0], 0.0, 1e-12);
	EXPECT_NEAR(model.yValues(1)[2], 2.0, 1e-12);
	// The value count follows from the data and cannot be set through a role.
	EXPECT_FALSE(model.setSeriesData(5, 1, AbstractLineSeriesModel::SeriesValueCount));
	// indices outside the series list are refused
	EXPECT_FALSE(model.setSeriesData(3, 2, AbstractLineSeriesModel::SeriesLineWidth));
	EXPECT_FALSE(model.setSeriesData(3, -1, AbstractLineSeriesModel::SeriesLineWidth));
	EXPECT_FALSE(model.seriesData(2, AbstractLineSeriesModel::SeriesLineWidth).isValid());
	EXPECT_FALSE(model.seriesData(2, AbstractLineSeriesModel::SeriesValueCount).isValid());
}

// Once date-time is enabled, x values are the zero time in milliseconds plus the offset converted
// from the axis unit: 1 h gives zero + 3600000, and 30 min gives zero + 1800000.
TEST(LineSeriesContent, DateTimeAxisInMillisecondsSinceTheEpoch) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({0, 0}, "C"), "a");
	const QDateTime zero(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
	SignalRecorder rec(&model);
	// The zero time is set while date-time is still off; it is stored and announced (role 27) all
	// the same, and enabling follows as role 26.
	EXPECT_TRUE(model.setAxisData(zero, X, AbstractChartModel::AxisDateTimeZero));
	EXPECT_TRUE(model.setAxisData(true, X, AbstractChartModel::AxisDateTimeEnabled));
	EXPECT_EQ(rec.text(), "axisChanged(0,27) axisChanged(0,26)");
	const double zeroMs = 978307200000.0;	// 2001-01-01 00:00 UTC
	EXPECT_DOUBLE_EQ(model.xValues(0)[0], zeroMs);
	EXPECT_DOUBLE_EQ(model.xValues(0)[1], zeroMs + 3600000.0);
	// a series added now is converted as well
	model.addDataSet(vec({30}, "min"), vec({1}, "C"), "b");
	EXPECT_DOUBLE_EQ(model.xValues(1)[0], zeroMs + 1800000.0);
}

// A new axis unit converts the stored values and also the fixed range, so the visible section
// stays the same: -10 to 30 C becomes 263.15 to 303.15 K.
TEST(LineSeriesContent, UnitChangeConvertsValuesAndFixedRanges) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({0, 20}, "C"), "a");
	model.setAxisData(false, Y, AbstractChartModel::AxisAutoscale);
	model.setAxisData(-10.0, Y, AbstractChartModel::AxisMinimum);
	model.setAxisData(30.0, Y, AbstractChartModel::AxisMaximum);
	// Kept to show below that the conversion happens in place; a curve drawing from this raw array
	// would otherwise point to old memory.
	const double * y = model.yValues(0);
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setAxisData(unitId("K"), Y, AbstractChartModel::AxisUnit));
	// Both range ends are announced before the unit itself, so the unit signal comes when the
	// range already fits it.
	EXPECT_EQ(rec.text(), "axisChanged(1,4) axisChanged(1,3) axisChanged(1,15)");
	EXPECT_NEAR(model.yValues(0)[1], 293.15, 1e-9);
	EXPECT_EQ(model.yValues(0), y);
	EXPECT_NEAR(model.axisData(Y, AbstractChartModel::AxisMinimum).toDouble(), 263.15, 1e-9);
	EXPECT_NEAR(model.axisData(Y, AbstractChartModel::AxisMaximum).toDouble(), 303.15, 1e-9);

	// the x range follows the x axis unit
	model.setAxisData(false, X, AbstractChartModel::AxisAutoscale);
	model.setAxisData(48.0, X, AbstractChartModel::AxisMaximum);
	EXPECT_TRUE(model.setAxisData(unitId("d"), X, AbstractChartModel::AxisUnit));
	// 48 h become 2 d, and the x value of 1 h becomes 1/24 d.
	EXPECT_DOUBLE_EQ(model.axisData(X, AbstractChartModel::AxisMaximum).toDouble(), 2.0);
	EXPECT_DOUBLE_EQ(model.xValues(0)[1], 1.0 / 24);
}

// Compatibility is checked before anything is converted or announced, so after the exception the
// units, the values and the signal text are as before.
TEST(LineSeriesContent, AnIncompatibleAxisUnitChangesNothing) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({0, 20}, "C"), "a");
	SignalRecorder rec(&model);
	EXPECT_THROW(model.setAxisData(unitId("kg/m3"), Y, AbstractChartModel::AxisUnit), KOR::Exception);
	EXPECT_THROW(model.setAxisData(unitId("m"), X, AbstractChartModel::AxisUnit), KOR::Exception);
	EXPECT_EQ(rec.text(), "");
	EXPECT_EQ(unitOf(model, Y), "C");
	EXPECT_EQ(unitOf(model, X), "h");
	EXPECT_DOUBLE_EQ(model.yValues(0)[1], 20);
}

// Setting the same title again succeeds but sends no second signal, unlike a series title, which
// signals even when unchanged. The display title cannot be set and returns false.
TEST(LineSeriesContent, AxisChangesWithoutSeriesAreAnnounced) {
	LineSeriesContentModel model;
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setAxisData("Time", X, AbstractChartModel::AxisTitleText));
	EXPECT_TRUE(model.setAxisData("Time", X, AbstractChartModel::AxisTitleText));
	EXPECT_FALSE(model.setAxisData("t", X, AbstractChartModel::AxisDisplayTitleText));
	EXPECT_EQ(rec.text(), "axisChanged(0,2)");
}

// Replacing values sends one about-to-change and changed pair per successful call. The two refused
// calls at the end add nothing to the text.
TEST(LineSeriesContent, ValueChangesAndTheirSignals) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1, 2}, "h"), vec({1, 2, 3}, "C"), "a");
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "b");
	SignalRecorder rec(&model);

	// This pointer is read again after the change: setYValues must write into the existing array,
	// so the old pointer sees 9 at index 2.
	const double * y = model.yValues(0);
	const double fresh[] = { 7, 8, 9 };
	model.setYValues(0, fresh);
	EXPECT_EQ(model.yValues(0), y);	// in place
	EXPECT_EQ(y[2], 9);

	// The new vectors are longer than the old ones (three values instead of two) and in other
	// units: 2 d are stored as 48 h and 274.15 K as 1 C.
	model.setValues(1, vec({0, 1, 2}, "d"), vec({274.15, 275.15, 276.15}, "K"));
	EXPECT_DOUBLE_EQ(model.xValues(1)[2], 48);
	EXPECT_NEAR(model.yValues(1)[0], 1, 1e-12);
	// The unit "-" is a real unit that does not convert to h or C, so it is refused, while a
	// vector without a unit is accepted in the next test.
	EXPECT_THROW(model.setValues(1, vec({0, 5}, "-"), vec({3, 4}, "-")), KOR::Exception);
	EXPECT_THROW(model.setValues(1, vec({0}, "m"), vec({1}, "C")), KOR::Exception);
	EXPECT_EQ(rec.text(), "seriesAboutToBeChanged(0,0) seriesChanged(0,0) seriesAboutToBeChanged(1,1) seriesChanged(1,1)");
}

// Each wrong unit has its own message, and the check runs before the first signal, so the series
// still has its two values afterwards.
TEST(LineSeriesContent, SetValuesRefusesIncompatibleUnitsFirst) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	SignalRecorder rec(&model);
	try {
		model.setValues(0, vec({0}, "h"), vec({1}, "%"));
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Y value unit not compatible");
	}
	try {
		model.setValues(0, vec({0}, "m"), vec({1}, "C"));
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "X value unit not compatible");
	}
	EXPECT_EQ(rec.text(), "");
	// Role 0 is the number of values.
	EXPECT_EQ(model.seriesData(0, 0).toInt(), 2);
	// values without unit are taken as they are
	KOR::UnitVector bare;
	bare.m_values = { 5, 6, 7 };
	model.setValues(0, bare, bare);
	EXPECT_DOUBLE_EQ(model.xValues(0)[2], 7);
}

// The new point is converted before its x value is compared with the last one: 120 min become 2 h,
// which follows 1 h, and 274.15 K become 1 C.
TEST(LineSeriesContent, AppendDataChecksBeforeAnnouncing) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	SignalRecorder rec(&model);
	model.appendData(0, 120, KOR::Unit("min"), 274.15, KOR::Unit("K"));
	EXPECT_EQ(rec.text(), "seriesAboutToBeChanged(0,0) seriesChanged(0,0)");
	EXPECT_DOUBLE_EQ(model.xValues(0)[2], 2);
	EXPECT_NEAR(model.yValues(0)[2], 1, 1e-12);
	rec.clear();
	try {
		// The last x value is now 2 h, and an equal value is refused as well: x must strictly
		// increase.
		model.appendData(0, 2, KOR::Unit("h"), 1, KOR::Unit("C"));
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "X value is not monotonically increasing (last x value = 2, new value = 2)");
	}
	EXPECT_THROW(model.appendData(0, 3, KOR::Unit("m"), 1, KOR::Unit("C")), KOR::Exception);
	// There is just one series, so index 1 is out of range; like the unit error above, this throws
	// without a signal.
	EXPECT_THROW(model.appendData(1, 3, KOR::Unit("h"), 1, KOR::Unit("C")), KOR::Exception);
	EXPECT_EQ(rec.text(), "");
	EXPECT_EQ(model.seriesData(0, 0).toInt(), 3);
}

// Removing series 1 of three moves "s2" down to index 1, so index 2 is no longer valid. Clearing
// the model goes further than removing all series: it also resets the title and the axis units,
// and is announced as a reset.
TEST(LineSeriesContent, RemovalAndReset) {
	LineSeriesContentModel model;
	for (int i = 0; i < 3; ++i)
		model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), QString("s%1").arg(i));
	model.setData("Chart", AbstractChartModel::TitleText);
	SignalRecorder rec(&model);
	model.removeDataSet(1);
	EXPECT_EQ(model.seriesData(1, AbstractLineSeriesModel::SeriesTitle).toString(), QString("s2"));
	try {
		model.removeDataSet(2);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Series index 2 out of range [seriesCount=2]");
	}
	model.removeAllDataSets();
	// Nothing is left to remove, so the second call sends no signals; the text below holds one
	// removal of the range 0 to 1.
	model.removeAllDataSets();
	EXPECT_EQ(rec.text(), "seriesAboutToBeRemoved(1,1) seriesRemoved(1,1) seriesAboutToBeRemoved(0,1) seriesRemoved(0,1)");
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "again");
	rec.clear();
	model.clear();
	EXPECT_EQ(rec.text(), "modelAboutToBeReset() modelReset()");
	EXPECT_EQ(model.seriesCount(), 0);
	EXPECT_EQ(model.data(AbstractChartModel::TitleText).toString(), QString("Title"));
	EXPECT_EQ(model.axisData(X, AbstractChartModel::AxisUnit).toUInt(), 0u);
}

// *** appearance roles ***

namespace {

// One row of the role table. The value and the expected result are functions, so variants with
// pens, brushes and colours are built when the test body runs, not when the table is set up. An
// invalid expected variant means that the stored value is not compared.
struct SeriesRoleCase {
	const char *				name;
	int							role;
	std::function<QVariant()>	value;
	bool						result;
	const char *				signalText;
	std::function<QVariant()>	expected;
};

// GoogleTest prints the row name in failure messages instead of the raw bytes of the struct.
void PrintTo(const SeriesRoleCase & c, std::ostream * os) { *os << c.name; }

class SeriesRoles : public ::testing::TestWithParam<SeriesRoleCase> {};

} // namespace

// Applies one row to a fresh model with a single series, so rows cannot influence each other.
TEST_P(SeriesRoles, SetSeriesDataStoresAndSignalsOnce) {
	const SeriesRoleCase & c = GetParam();
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	SignalRecorder rec(&model);
	EXPECT_EQ(model.setSeriesData(c.value(), 0, c.role), c.result);
	EXPECT_EQ(rec.text(), c.signalText);
	const QVariant expected = c.expected();
	if (expected.isValid()) {
		EXPECT_EQ(model.seriesData(0, c.role), expected);
	}
}

// The last number in the signal text is the role. Acceptance and signalling are separate: an
// unchanged colour returns true without a signal, while the same title returns true and still
// signals. A refused value leaves the old one, as the line width stays 2 after "thick".
INSTANTIATE_TEST_SUITE_P(Table, SeriesRoles, ::testing::Values(
	SeriesRoleCase{"SameTitleStillSignals", 1, []{ return QVariant("a"); }, true, "seriesViewChanged(0,0,1)", []{ return QVariant("a"); }},
	SeriesRoleCase{"DisplayTitleRefused", 2, []{ return QVariant("b"); }, false, "", []{ return QVariant("a"); }},
	SeriesRoleCase{"Pen", 3, []{ return QVariant(QPen(Qt::red, 5)); }, true, "seriesViewChanged(0,0,3)", []{ return QVariant(QPen(Qt::red, 5)); }},
	SeriesRoleCase{"LineWidth", 4, []{ return QVariant(3); }, true, "seriesViewChanged(0,0,4)", []{ return QVariant(3); }},
	SeriesRoleCase{"LineWidthNoNumber", 4, []{ return QVariant("thick"); }, false, "", []{ return QVariant(2); }},
	SeriesRoleCase{"ColorUnchanged", 5, []{ return QVariant(QColor("#000000")); }, true, "", []{ return QVariant(QColor("#000000")); }},
	SeriesRoleCase{"LineStyleSticks", 7, []{ return QVariant(1); }, true, "seriesViewChanged(0,0,7)", []{ return QVariant(1); }},
	SeriesRoleCase{"MarkerSize", 12, []{ return QVariant(9u); }, true, "seriesViewChanged(0,0,12)", []{ return QVariant(9u); }},
	SeriesRoleCase{"BrushNone", 15, []{ return QVariant(); }, false, "", []{ return QVariant(); }},
	SeriesRoleCase{"Brush", 15, []{ return QVariant(QBrush(Qt::green)); }, true, "seriesViewChanged(0,0,15)", []{ return QVariant(QBrush(Qt::green)); }},
	SeriesRoleCase{"RoleAboveTable", 16, []{ return QVariant(1); }, false, "", []{ return QVariant(); }}
), [](const ::testing::TestParamInfo<SeriesRoleCase> & i) { return std::string(i.param.name); });


// The right axis is enabled while a series uses it. Moving "b" there enables the axis and gives it
// a unit before the series change is announced; moving it back disables the axis, and no unit
// change is announced.
TEST(LineSeriesRoles, MovingSeriesBetweenTheAxes) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "b");
	EXPECT_FALSE(model.axisData(Y2, AbstractChartModel::AxisEnabled).toBool());
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setSeriesData(false, 1, AbstractLineSeriesModel::SeriesLeftAxis));
	EXPECT_TRUE(model.axisData(Y2, AbstractChartModel::AxisEnabled).toBool());
	EXPECT_EQ(unitOf(model, Y2), "C");	// the right axis had no unit: it takes the left one
	EXPECT_TRUE(model.setSeriesData(true, 1, AbstractLineSeriesModel::SeriesLeftAxis));
	EXPECT_FALSE(model.axisData(Y2, AbstractChartModel::AxisEnabled).toBool());
	EXPECT_EQ(rec.text(), "axisChanged(2,0) axisChanged(2,15) seriesViewChanged(1,1,6) axisChanged(2,0) seriesViewChanged(1,1,6)");
}

// Storing a whole record sends a single seriesChanged without an about-to-change signal, and
// swapping two records sends none, so a caller that swaps gets no notice from the model.
TEST(LineSeriesRoles, WholeRecordsAndSwaps) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "b");
	SignalRecorder rec(&model);
	AbstractLineSeriesModel::LineInformation info;
	info.m_title = "c";
	model.setSeriesData(0, info);
	model.swapSeriesData(0, 1);
	EXPECT_EQ(rec.text(), "seriesChanged(0,0)");
	// Role 1 is the title; "c" was stored at index 0 and arrives at index 1 through the swap.
	EXPECT_EQ(model.seriesData(1, 1).toString(), QString("c"));
	// Indexes 14 and 15 give the same colours that series 0 and 1 got by default in the first
	// content test, so colours repeat for high series numbers.
	EXPECT_EQ(AbstractLineSeriesModel::colorFromIndex(14).name(), QString("#000000"));
	EXPECT_EQ(AbstractLineSeriesModel::colorFromIndex(15).name(), QString("#e41a1c"));
}

// *** XML ***

class LineSeriesRoundTrip : public ::testing::TestWithParam<bool> {};

// Writes a model whose first series has changed appearance roles, reads the text into an empty
// model and compares both. The parameter switches write-all, so the short form must restore the
// defaults it leaves out, and the full form must read back as well.
TEST_P(LineSeriesRoundTrip, AppearanceReadsBack) {
	LineSeriesContentModel written;
	written.setWriteAll(GetParam());
	// The title holds a non-ASCII letter given as UTF-8 bytes, to test the encoding of the text;
	// the second series has an empty title.
	written.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), QString::fromUtf8("T \xc3\xa4"));
	written.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "%"), "");
	written.setSeriesData(QPen(QBrush(QColor("#123456")), 5, Qt::DashLine), 0, 3);
	written.setSeriesData(2, 0, 7);
	written.setSeriesData(4, 0, 8);
	written.setSeriesData(true, 0, 9);
	written.setSeriesData(true, 0, 10);
	written.setSeriesData(false, 0, 11);
	written.setSeriesData(11u, 0, 12);
	written.setSeriesData(false, 0, 13);
	written.setSeriesData(QColor("#abcdef"), 0, 14);
	written.setSeriesData(QBrush(QColor("#fedcba"), Qt::Dense4Pattern), 0, 15);
	written.setData("Climate", AbstractChartModel::TitleText);
	const std::string text = PlotvaneTest::xmlText(written);

	LineSeriesContentModel read;
	read.setWriteAll(GetParam());
	SignalRecorder rec(&read);
	PlotvaneTest::readText(read, text);
	// Reading is announced as one change of the whole model, not series by series.
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(PlotvaneTest::xmlText(read), text);
	// Role 0 is left out because the XML holds appearance without values. For the same reason the
	// base class version of seriesData is asked on the reading side, where no data sets exist.
	for (int s = 0; s < 2; ++s)
		for (int role = 1; role < AbstractLineSeriesModel::NUM_LSDR; ++role) {
			if (role == 3 || role == 15)
				continue;	// compared by their parts below
			EXPECT_EQ(read.AbstractLineSeriesModel::seriesData(s, role), written.seriesData(s, role)) << s << " role " << role;
		}
	const QPen pen = read.AbstractLineSeriesModel::seriesData(0, 3).value<QPen>();
	EXPECT_EQ(pen.width(), 5);
	EXPECT_EQ(pen.style(), Qt::DashLine);
	const QBrush brush = read.AbstractLineSeriesModel::seriesData(0, 15).value<QBrush>();
	EXPECT_EQ(brush.style(), Qt::Dense4Pattern);
	EXPECT_EQ(brush.color().name(), QString("#fedcba"));
	// % does not convert to C, so the second series had put its unit on the right axis; the axis
	// units travel with the XML too.
	EXPECT_EQ(unitOf(read, Y2), "%");
	EXPECT_EQ(read.data(AbstractChartModel::TitleText).toString(), QString("Climate"));
}

INSTANTIATE_TEST_SUITE_P(WriteAll, LineSeriesRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

// A series with default appearance is written as an empty element, and write-all spells out the
// same defaults, such as pen width 2 and marker size 4.
TEST(LineSeriesXML, DefaultSeriesAndWriteAll) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "");
	EXPECT_NE(PlotvaneTest::xmlText(model).find("<Chart><SeriesProperties><Series /></SeriesProperties><AxisProperties>"), std::string::npos);
	model.setWriteAll(true);
	const std::string text = PlotvaneTest::xmlText(model);
	EXPECT_NE(text.find("<Series leftAxis=\"true\" inverted=\"false\" fitted=\"false\" inLegend=\"true\"><TitleText />"
						"<LineStyle>0</LineStyle><MarkerStyle>-1</MarkerStyle><PenWidth>2</PenWidth><PenStyle>1</PenStyle>"
						"<PenColor>#000000</PenColor><MarkerColor>#0000ff</MarkerColor><MarkerSize>4</MarkerSize>"
						"<MarkerFilled>true</MarkerFilled><BrushStyle>0</BrushStyle><BrushColor>#0000ff</BrushColor></Series>"),
			  std::string::npos) << text;
}

// An unreadable marker size falls back to 6, while an unreadable pen width stops the reading with
// an exception. The root element may have another name than Chart, and the unknown element after
// the series is passed over.
TEST(LineSeriesXML, ReadingDetailsAndErrors) {
	LineSeriesContentModel model;
	const std::string text = "<C><SeriesProperties><Series><MarkerSize>x</MarkerSize></Series><Other/></SeriesProperties></C>";
	PlotvaneTest::readText(model, text);
	EXPECT_EQ(model.AbstractLineSeriesModel::seriesData(0, AbstractLineSeriesModel::SeriesMarkerSize).toUInt(), 6u);
	PlotvaneTest::readText(model, text);
	// Reading the same text again adds a second series instead of replacing the first. The size 6
	// is written out because it differs from the default 4.
	EXPECT_EQ(PlotvaneTest::xmlText(model).find("<Series><MarkerSize>6</MarkerSize></Series><Series><MarkerSize>6</MarkerSize></Series>") != std::string::npos, true);

	SignalRecorder rec(&model);
	try {
		PlotvaneTest::readText(model, "<C><SeriesProperties><Series><PenWidth>x</PenWidth></Series></SeriesProperties>"
									  "<ChartProperties><TitleText>never</TitleText></ChartProperties></C>");
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading chart series.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[AbstractLineSeriesModel::readXML]");
	}
	// The closing signal is sent although reading failed, so listeners that prepared for a change
	// are released.
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(model.data(AbstractChartModel::TitleText).toString(), QString("Title"));	// the rest is not read
}
