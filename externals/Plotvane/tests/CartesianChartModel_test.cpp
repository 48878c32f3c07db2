/*	Axes and markers of the cartesian chart model: roles, signals and their XML. */
#include <functional>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFont>
#include <QPen>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::AbstractCartesianChartModel;
using PLV::Marker;
using PlotvaneTest::CartesianTestModel;
using PlotvaneTest::SignalRecorder;

namespace {

// One call of setAxisData with all it should cause. Value and expected are functions, so fonts,
// pens and units are created when the test runs and not while the table is built, before main.
struct AxisRoleCase {
	const char *				name;
	AbstractChartModel::AxisPosition position;
	int							role;
	std::function<QVariant()>	value;
	bool						result;
	const char *				signalText;
	std::function<QVariant()>	expected;	// axisData(position, role) afterwards (invalid: not checked)
};

// Found by GoogleTest through its name; a failing case is then printed by its name instead of as
// raw bytes.
void PrintTo(const AxisRoleCase & c, std::ostream * os) { *os << c.name; }

class AxisRoles : public ::testing::TestWithParam<AxisRoleCase> {};

// Makes n different date formats, "yyyy 0", "yyyy 1" and so on. The model takes lists of eight, so
// n = 7 serves as the refused case.
QStringList formats(int n) {
	QStringList l;
	for (int i = 0; i < n; ++i)
		l << QString("yyyy %1").arg(i);
	return l;
}

const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

} // namespace

// Makes the call on a fresh model and compares the result, the complete signal text and the value
// read back. An empty signal text means that nothing at all may be signalled.
TEST_P(AxisRoles, SetAxisDataStoresAndSignalsOnce) {
	const AxisRoleCase & c = GetParam();
	CartesianTestModel model;
	SignalRecorder rec(&model);
	EXPECT_EQ(model.setAxisData(c.value(), c.position, c.role), c.result);
	EXPECT_EQ(rec.text(), c.signalText);
	// Left out when invalid, for roles or positions whose value the row does not state.
	const QVariant expected = c.expected();
	if (expected.isValid()) {
		EXPECT_EQ(model.axisData(c.position, c.role), expected);
	}
}

// The signal arguments are axis position and role. A result of true with an empty signal text
// means accepted without anything to announce: either the value was the same already, or it is a
// range end while the axis autoscales, which is stored silently. A refused value must leave the
// default in place, as with 8 major steps after "four". The time zero is taken in UTC and refused
// in local time, a font is accepted as its text, and the display title (role 1) cannot be set.
// Names must be unique, as they become the test names.
INSTANTIATE_TEST_SUITE_P(Table, AxisRoles, ::testing::Values(
	AxisRoleCase{"EnableRightAxis", Y2, 0, []{ return QVariant(true); }, true, "axisChanged(2,0)", []{ return QVariant(true); }},
	AxisRoleCase{"EnabledUnchanged", Y, 0, []{ return QVariant(true); }, true, "", []{ return QVariant(true); }},
	AxisRoleCase{"DisplayTitleRefused", X, 1, []{ return QVariant("t"); }, false, "", []{ return QVariant(""); }},
	AxisRoleCase{"Title", X, 2, []{ return QVariant("Time [$unit]"); }, true, "axisChanged(0,2)", []{ return QVariant("Time [$unit]"); }},
	AxisRoleCase{"MaximumWhileAutoscaling", Y, 3, []{ return QVariant(5.5); }, true, "", []{ return QVariant(5.5); }},
	AxisRoleCase{"MaximumNoNumber", Y, 3, []{ return QVariant("big"); }, false, "", []{ return QVariant(0.0); }},
	AxisRoleCase{"AutoscaleOff", X, 7, []{ return QVariant(false); }, true, "axisChanged(0,7)", []{ return QVariant(false); }},
	AxisRoleCase{"LabelRotation", X, 12, []{ return QVariant(-45.0); }, true, "axisChanged(0,12)", []{ return QVariant(-45.0); }},
	AxisRoleCase{"MajorSteps", Y, 14, []{ return QVariant(4); }, true, "axisChanged(1,14)", []{ return QVariant(4); }},
	AxisRoleCase{"MajorStepsNoNumber", Y, 14, []{ return QVariant("four"); }, false, "", []{ return QVariant(8); }},
	AxisRoleCase{"UnitOutsideTheList", Y, 15, []{ return QVariant(1000000u); }, false, "", []{ return QVariant(0u); }},
	AxisRoleCase{"LabelFontAsText", Y, 9, []{ return QVariant(QFont("Serif", 13).toString()); }, true, "axisChanged(1,9)",
				 []{ return QVariant(QFont("Serif", 13)); }},
	AxisRoleCase{"TitleFontNoFont", X, 8, []{ return QVariant(); }, false, "", []{ return QVariant(QFont()); }},
	AxisRoleCase{"GridPenWidthHalved", Y2, 18, []{ return QVariant(4); }, true, "axisChanged(2,18)", []{ return QVariant(4); }},
	AxisRoleCase{"GridPenWidthUnchanged", X, 18, []{ return QVariant(2); }, true, "", []{ return QVariant(2); }},
	AxisRoleCase{"MinorGridColor", Y, 23, []{ return QVariant(QColor("#00ff00")); }, true, "axisChanged(1,23)", []{ return QVariant(QColor("#00ff00")); }},
	AxisRoleCase{"GridPenNoPen", X, 17, []{ return QVariant(); }, false, "", []{ return QVariant(); }},
	AxisRoleCase{"DateTimeZeroUTC", X, 27, []{ return QVariant(QDateTime(QDate(2020, 5, 1), QTime(6, 0), Qt::UTC)); }, true,
				 "axisChanged(0,27)", []{ return QVariant(QDateTime(QDate(2020, 5, 1), QTime(6, 0), Qt::UTC)); }},
	AxisRoleCase{"DateTimeZeroLocalRefused", X, 27, []{ return QVariant(QDateTime(QDate(2020, 5, 1), QTime(6, 0), Qt::LocalTime)); },
				 false, "", []{ return QVariant(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)); }},
	AxisRoleCase{"SevenFormatsRefused", X, 28, []{ return QVariant(formats(7)); }, false, "", []{ return QVariant(); }},
	AxisRoleCase{"EightFormats", X, 28, []{ return QVariant(formats(8)); }, true, "axisChanged(0,28)", []{ return QVariant(formats(8)); }},
	AxisRoleCase{"RoleAboveTable", X, 30, []{ return QVariant(1); }, false, "", []{ return QVariant(); }},
	AxisRoleCase{"PositionOutside", static_cast<AbstractChartModel::AxisPosition>(3), 0, []{ return QVariant(true); }, false, "", []{ return QVariant(); }}
), [](const ::testing::TestParamInfo<AxisRoleCase> & i) { return std::string(i.param.name); });


// Pins the defaults that the other tests and the files rely on, since properties with default
// values are not written.
TEST(CartesianAxes, FreshAxes) {
	CartesianTestModel model;
	EXPECT_TRUE(model.axisData(X, 0).toBool());
	EXPECT_FALSE(model.axisData(Y2, 0).toBool());
	EXPECT_EQ(model.axisData(X, 10).toInt(), 2);
	EXPECT_EQ(model.axisData(X, 11).toInt(), 1);
	EXPECT_EQ(model.axisData(Y2, 10).toInt(), 1);
	// Role 17 is the major grid pen, role 21 the minor one; they differ in their line style.
	EXPECT_EQ(model.axisData(X, 17).value<QPen>().style(), Qt::DashLine);
	EXPECT_EQ(model.axisData(X, 21).value<QPen>().style(), Qt::DotLine);
	EXPECT_EQ(model.axisData(X, 28).toStringList().size(), 8);
	// A role above the table or a position outside the three axes gives an invalid value and no
	// exception.
	EXPECT_FALSE(model.axisData(X, 30).isValid());
	EXPECT_FALSE(model.axisData(static_cast<AbstractChartModel::AxisPosition>(-1), 0).isValid());
}

// Role 2 keeps the text as typed, role 1 derives the shown title from it with the unit's name. The
// search is case-sensitive, so "$Unit" stays.
TEST(CartesianAxes, DisplayTitleReplacesEveryUnitPlaceholder) {
	CartesianTestModel model;
	model.setAxisData(KOR::Unit("kg/m3").id(), Y, 15);
	model.setAxisData("$unit: water in $unit ($Unit)", Y, 2);
	EXPECT_EQ(model.axisData(Y, 1).toString(), QString("kg/m3: water in kg/m3 ($Unit)"));
	EXPECT_EQ(model.axisData(Y, 2).toString(), QString("$unit: water in $unit ($Unit)"));
}

TEST(CartesianAxes, RangeSignalsOnlyWithAFixedRange) {
	CartesianTestModel model;
	// Turns autoscaling off. With autoscaling on, the same calls would store the values without a
	// signal, as the row MaximumWhileAutoscaling shows.
	model.setAxisData(false, Y, 7);
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setAxisData(20.0, Y, 3));
	EXPECT_TRUE(model.setAxisData(-5.0, Y, 4));
	EXPECT_EQ(rec.text(), "axisChanged(1,3) axisChanged(1,4)");
}

// There is one grid pen for the whole chart: set through the right axis it is read back through
// the bottom one, and the signal names the axis used in the call.
TEST(CartesianAxes, GridPensAreChartWide) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setAxisData(QPen(Qt::blue), Y2, 17));
	EXPECT_EQ(rec.text(), "axisChanged(2,17)");
	EXPECT_EQ(model.axisData(X, 17).value<QPen>(), QPen(Qt::blue));
	EXPECT_TRUE(model.setAxisData(4, Y, 18));
	for (auto p : { X, Y, Y2 })
		EXPECT_EQ(model.axisData(p, 18).toInt(), 4);
	// Role 18 counts half pixels: the 4 set above makes a pen 2 wide.
	EXPECT_DOUBLE_EQ(model.axisData(X, 17).value<QPen>().widthF(), 2.0);
	// the record of the left axis still carries its own (unused) pen
	EXPECT_EQ(model.axisInformation(Y).m_gridPen.style(), Qt::DashLine);
}

TEST(CartesianAxes, WholeRecords) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	// A copy, so the edits below reach the model with setAxisData and not before.
	AbstractCartesianChartModel::AxisInformation info = model.axisInformation(Y);
	info.m_titleText = "Left";
	info.m_logarithmic = true;
	EXPECT_TRUE(model.setAxisData(Y, info));
	EXPECT_FALSE(model.setAxisData(static_cast<AbstractChartModel::AxisPosition>(3), info));
	// A whole record gives a single signal with role 2, even though the logarithmic flag has
	// changed as well. Receivers must not take that role as the full extent of the change.
	EXPECT_EQ(rec.text(), "axisChanged(1,2)");
	EXPECT_TRUE(model.axisData(Y, 5).toBool());
	// An index without an axis returns a default record instead of failing.
	EXPECT_EQ(model.axisInformation(7).m_labelVAlignment, 2);	// a default record
}

// *** markers ***

namespace {

// The counterpart of AxisRoleCase for markers; the index is not part of the row because the test
// works on marker 1 throughout.
struct MarkerRoleCase {
	const char *				name;
	int							role;
	std::function<QVariant()>	value;
	bool						result;
	const char *				signalText;
	std::function<QVariant()>	expected;
};

void PrintTo(const MarkerRoleCase & c, std::ostream * os) { *os << c.name; }

class MarkerRoles : public ::testing::TestWithParam<MarkerRoleCase> {};

} // namespace

// Two markers are inserted and the second is changed, so a model that ignored the index would be
// noticed. The recorder is created after the insertions to keep their signals out of the text.
TEST_P(MarkerRoles, SetMarkerDataStoresAndSignalsOnce) {
	const MarkerRoleCase & c = GetParam();
	CartesianTestModel model;
	model.insertMarker(0, Marker());
	model.insertMarker(1, Marker());
	SignalRecorder rec(&model);
	EXPECT_EQ(model.setMarkerData(c.value(), 1, c.role), c.result);
	EXPECT_EQ(rec.text(), c.signalText);
	const QVariant expected = c.expected();
	if (expected.isValid()) {
		EXPECT_EQ(model.markerData(1, c.role), expected);
	}
}

// The signal arguments are first marker, last marker and role. Type and z order stay silent when
// unchanged, whereas a label signals even when it is the same. Roles 0, 3 and 10 are for reading
// only. Type 4 is refused and the default type 2 remains, just as "wide" leaves the pen width at
// 1.
INSTANTIATE_TEST_SUITE_P(Table, MarkerRoles, ::testing::Values(
	MarkerRoleCase{"RecordReadOnly", 0, []{ return QVariant::fromValue(Marker()); }, false, "", []{ return QVariant(); }},
	MarkerRoleCase{"TypeHorizontal", 1, []{ return QVariant(1); }, true, "markerDataChanged(1,1,1)", []{ return QVariant(1); }},
	MarkerRoleCase{"TypeUnchanged", 1, []{ return QVariant(2); }, true, "", []{ return QVariant(2); }},
	MarkerRoleCase{"TypeFourRefused", 1, []{ return QVariant(4); }, false, "", []{ return QVariant(2); }},
	MarkerRoleCase{"XPos", 2, []{ return QVariant(86400.5); }, true, "markerDataChanged(1,1,2)", []{ return QVariant(86400.5); }},
	MarkerRoleCase{"XPosValueReadOnly", 3, []{ return QVariant(1.0); }, false, "", []{ return QVariant(0.0); }},
	MarkerRoleCase{"SameLabelStillSignals", 7, []{ return QVariant(""); }, true, "markerDataChanged(1,1,7)", []{ return QVariant(""); }},
	MarkerRoleCase{"AlignmentValueReadOnly", 10, []{ return QVariant(1); }, false, "", []{ return QVariant(65); }},
	MarkerRoleCase{"PenWidth", 14, []{ return QVariant(3); }, true, "markerDataChanged(1,1,14)", []{ return QVariant(3); }},
	MarkerRoleCase{"PenWidthNoNumber", 14, []{ return QVariant("wide"); }, false, "", []{ return QVariant(1); }},
	MarkerRoleCase{"PenColor", 15, []{ return QVariant(QColor(Qt::red)); }, true, "markerDataChanged(1,1,15)", []{ return QVariant(QColor(Qt::red)); }},
	MarkerRoleCase{"ZOrderUnchanged", 16, []{ return QVariant(90); }, true, "", []{ return QVariant(90); }},
	MarkerRoleCase{"RoleAboveTable", 17, []{ return QVariant(1); }, false, "", []{ return QVariant(); }}
), [](const ::testing::TestParamInfo<MarkerRoleCase> & i) { return std::string(i.param.name); });


// Runs through inserting, swapping, replacing and removing, and clears the recorder between the
// steps so that each text covers its own calls.
TEST(CartesianMarkers, ListOperationsAndTheirSignals) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	Marker a; a.m_label = "a";
	Marker b; b.m_label = "b";
	model.insertMarker(0, a);
	// An index equal to the count appends.
	model.insertMarker(model.markerCount(), b);
	EXPECT_EQ(rec.text(), "markerInserted(0,0) markerInserted(1,1)");
	rec.clear();
	// Swapping a marker with itself is not treated as a special case: it signals index 1 twice,
	// which gives the first two entries below. The other two come from the real swap.
	model.swapMarkerData(1, 1);
	model.swapMarkerData(0, 1);
	EXPECT_EQ(rec.text(), "markerChanged(1,1) markerChanged(1,1) markerChanged(0,0) markerChanged(1,1)");
	EXPECT_EQ(model.markerData(0, 7).toString(), QString("b"));
	// Role 3 reads the same number as role 2, the x position.
	EXPECT_EQ(model.markerData(0, 3), model.markerData(0, 2));
	rec.clear();
	model.setMarkerData(1, b);
	// Removal is announced beforehand and by no other signal in the text, so a receiver still
	// finds the marker in the list at that moment. The remaining marker moves to index 0.
	model.removeMarker(0);
	EXPECT_EQ(rec.text(), "markerChanged(1,1) markerAboutToBeRemoved(0,0)");
	EXPECT_EQ(model.markerCount(), 1);
	EXPECT_EQ(model.markerData(0, 0).value<Marker>().m_label, QString("b"));
}

// *** XML ***

namespace {

// The axes of an unchanged model: the index is written in any case, the enabled attribute just for
// the right axis, because being disabled differs from the default of the element.
const std::string FRESH_AXES = "<AxisProperties><Axis index=\"0\" /><Axis index=\"1\" /><Axis index=\"2\" enabled=\"false\" /></AxisProperties>";

// Fills a model for the round trip with values off the defaults, spread over the three axes so
// that a mix-up of axes would show as well.
void changeAllAxisProperties(CartesianTestModel & m) {
	m.setAxisData(true, Y2, 0);
	m.setAxisData(true, X, 5);
	m.setAxisData(true, Y, 6);
	m.setAxisData(false, Y, 7);
	// No finite decimal form, so the written text must carry enough digits.
	m.setAxisData(1.0 / 3.0, Y, 3);
	m.setAxisData(-273.15, Y, 4);
	m.setAxisData(QFont("Serif", 13), X, 8);
	m.setAxisData(QFont("Monospace", 9), Y2, 9);
	m.setAxisData("x [$unit]", X, 2);
	m.setAxisData(3, X, 10);
	m.setAxisData(0, Y2, 11);
	m.setAxisData(12.5, Y, 12);
	m.setAxisData(3, X, 13);
	m.setAxisData(12, Y, 14);
	m.setAxisData(KOR::Unit("h").id(), X, 15);
	m.setAxisData(KOR::Unit("C").id(), Y, 15);
	m.setAxisData(false, Y, 16);
	// Set on the bottom axis alone, as the grid pens belong to the whole chart.
	m.setAxisData(QPen(QBrush(QColor("#112233")), 3, Qt::DotLine), X, 17);
	m.setAxisData(false, Y2, 20);
	m.setAxisData(QPen(QBrush(QColor("#445566")), 2, Qt::DashLine), X, 21);
	m.setAxisData(20, X, 24);
	m.setAxisData(7, Y, 25);
	m.setAxisData(true, X, 26);
	// Has 8 milliseconds, which a format in whole seconds would lose.
	m.setAxisData(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 8), Qt::UTC), X, 27);
	m.setAxisData(formats(8), X, 28);
	m.setAxisData(true, X, 29);
	Marker mk;
	mk.m_markerType = 1;
	// Needs about 17 significant digits; printed with six it would come back as 31536000.
	mk.m_xPos = 31535999.123456789;	// late in a year, in seconds
	mk.m_yPos = 0.1;
	mk.m_xAxisID = 3;
	mk.m_yAxisID = 1;
	// The literal is split because a hexadecimal escape takes in all hex digits that follow:
	// written together, the "e" would become part of the escape.
	mk.m_label = QString::fromUtf8("Stra\xc3\x9f" "e");
	mk.m_labelFont = QFont("Serif", 15);
	mk.m_labelAlignment = 130;
	mk.m_labelOrientation = 1;
	mk.m_spacing = 3;
	mk.m_pen = QPen(QBrush(QColor("#ff00ff")), 4, Qt::DashLine);
	mk.m_zOrder = 5;
	m.insertMarker(0, mk);
	// A marker without any change is written as an empty element and must come back as a default
	// one.
	m.insertMarker(1, Marker());
}

} // namespace

// Without markers the marker element is missing altogether. Once there is one, it stands between
// the axes and the chart properties.
TEST(CartesianXML, FreshModelHasThreeAxesAndNoMarkers) {
	CartesianTestModel model;
	EXPECT_EQ(PlotvaneTest::xmlText(model), "<Chart>" + FRESH_AXES + "<ChartProperties><Legend /></ChartProperties></Chart>");
	model.insertMarker(0, Marker());
	EXPECT_NE(PlotvaneTest::xmlText(model).find("</AxisProperties><MarkerProperties><Marker /></MarkerProperties><ChartProperties>"),
			  std::string::npos);
}

class CartesianRoundTrip : public ::testing::TestWithParam<bool> {};

// Compares in two ways: the text written again must be identical, and the roles must agree one by
// one. The second names the axis and role that differ, and it notices a property that is missing
// from the file, which equal texts would hide.
TEST_P(CartesianRoundTrip, AxesAndMarkersReadBack) {
	CartesianTestModel written;
	written.setWriteAll(GetParam());
	changeAllAxisProperties(written);
	const std::string text = PlotvaneTest::xmlText(written);
	CartesianTestModel read;
	read.setWriteAll(GetParam());
	SignalRecorder rec(&read);
	PlotvaneTest::readText(read, text);
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(PlotvaneTest::xmlText(read), text);
	for (auto p : { X, Y, Y2 })
		for (int role = 0; role < AbstractChartModel::NUM_ADR; ++role) {
			// Roles 8 and 9 hold fonts and go through the helper sameFont instead of the
			// comparison of variants.
			if (role == 8 || role == 9)
				EXPECT_TRUE(PlotvaneTest::sameFont(read.axisData(p, role).value<QFont>(), written.axisData(p, role).value<QFont>()));
			else
				EXPECT_EQ(read.axisData(p, role), written.axisData(p, role)) << "axis " << p << " role " << role;
		}
	ASSERT_EQ(read.markerCount(), 2);
	// Role 0 is the complete Marker record; its parts are covered by the roles from 1 on.
	for (int i = 0; i < 2; ++i)
		for (int role = 1; role < AbstractCartesianChartModel::NUM_MDR; ++role) {
			if (role == 8)
				EXPECT_TRUE(PlotvaneTest::sameFont(read.markerData(i, role).value<QFont>(), written.markerData(i, role).value<QFont>()));
			else
				EXPECT_EQ(read.markerData(i, role), written.markerData(i, role)) << "marker " << i << " role " << role;
		}
}

INSTANTIATE_TEST_SUITE_P(WriteAll, CartesianRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

// Reading adds to the existing markers instead of replacing them. The unknown element is skipped,
// so each pass adds two, and index 2 is the first marker of the second pass.
TEST(CartesianXML, ReadingTwiceAppendsTheMarkersAgain) {
	CartesianTestModel model;
	const std::string text = "<Chart><MarkerProperties><Marker><Label>a</Label></Marker><Other/><Marker/></MarkerProperties></Chart>";
	PlotvaneTest::readText(model, text);
	PlotvaneTest::readText(model, text);
	ASSERT_EQ(model.markerCount(), 4);
	EXPECT_EQ(model.markerData(2, 7).toString(), QString("a"));
}

// Small faults in a file are reported through the message handler and the reading goes on, in
// contrast to the errors of CartesianReadErrors, which throw.
TEST(CartesianXML, AxisElementDetails) {
	VallornTest::CapturingMessageHandler handler;
	CartesianTestModel model;
	// A value that the file does not mention, to show that reading an axis does not keep it.
	model.setAxisData(7.0, X, 3);
	PlotvaneTest::readText(model,
		"<Chart><AxisProperties>"
		"<Axis index=\"0\"><DateTimeZero>86400000</DateTimeZero></Axis>"
		"<Axis index=\"1\"><DateTimeZero>sometime</DateTimeZero><DateTimeFormats>a\nb</DateTimeFormats>"
		"<GridPenWidth>3</GridPenWidth></Axis>"
		"<Axis index=\"5\"><TitleText>lost</TitleText></Axis>"
		"</AxisProperties></Chart>");
	EXPECT_EQ(model.axisData(X, 3).toDouble(), 0.0);	// no "Maximum": 0
	// The number is milliseconds since 1970 in UTC: 86400000 / 1000 / 3600 = 24 hours, hence 2
	// January.
	EXPECT_EQ(model.axisData(X, 27).toDateTime(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
	EXPECT_FALSE(model.axisInformation(Y).m_dateTimeZero.isValid());
	EXPECT_EQ(model.axisData(Y, 28).toStringList().size(), 8);	// a list of two is not taken
	// The file holds the pen width itself, 3, not the doubled number of role 18. The element
	// stands under axis 1, yet the pen is read through the bottom axis.
	EXPECT_EQ(model.axisData(X, 17).value<QPen>().width(), 3);	// grid pens act on the x axis
	// Exactly two messages; the second names the axis index 5, whose element is passed over.
	ASSERT_EQ(handler.entries.size(), 2u);
	EXPECT_EQ(handler.entries[0].id, "[AbstractCartesianChartModel::readXML]");
	EXPECT_NE(handler.entries[1].text.find("index 5"), std::string::npos);
}

// Guards the conversion between the doubled width of role 18 and the width in the file: 6 is set,
// 3 is written, and the pen read back is 3 wide. Mixing the two scales would halve or double it.
TEST(CartesianXML, GridPenWidthSurvivesARoundTrip) {
	CartesianTestModel written;
	written.setAxisData(6, X, 18);
	CartesianTestModel read;
	PlotvaneTest::readText(read, PlotvaneTest::xmlText(written));
	EXPECT_EQ(read.axisData(X, 17).value<QPen>().width(), 3);
}

namespace {

// A faulty document with the two messages expected: outer is the context that what() returns,
// inner the original error at the front of the message stack.
struct ReadErrorCase {
	const char *	name;
	const char *	xml;
	const char *	outer;
	const char *	inner;
};

void PrintTo(const ReadErrorCase & c, std::ostream * os) { *os << c.name; }

class CartesianReadErrors : public ::testing::TestWithParam<ReadErrorCase> {};

} // namespace

// Expects an error to arrive with its context, and the pair of model signals to be complete
// although the reading was cut short.
TEST_P(CartesianReadErrors, AreReportedWithContextAndCloseTheAnnouncement) {
	const ReadErrorCase & c = GetParam();
	CartesianTestModel model;
	SignalRecorder rec(&model);
	try {
		PlotvaneTest::readText(model, c.xml);
		// Without this the test would pass when nothing is thrown, since the checks of the
		// messages are in the handler.
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), c.outer);
		// The context is added while the exception travels upwards, so the entry of readXML is the
		// last one.
		EXPECT_EQ(ex.messageStack().back().m_where, "[AbstractCartesianChartModel::readXML]");
		EXPECT_EQ(ex.messageStack().front().m_what, c.inner);
	}
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
}

// One case for each kind of conversion: a required attribute, a unit name, a boolean, for which
// "yes" is not accepted, and a number. The first three fail in an axis, the last in a marker, and
// the outer message tells the two apart.
INSTANTIATE_TEST_SUITE_P(Table, CartesianReadErrors, ::testing::Values(
	ReadErrorCase{"NoIndex", "<C><AxisProperties><Axis/></AxisProperties></C>", "Error reading axis data.",
				  "Expected 'index' attribute in Series."},
	ReadErrorCase{"UnknownUnit", "<C><AxisProperties><Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">furlong</KOR:Unit></Axis></AxisProperties></C>",
				  "Error reading axis data.", "Unit 'furlong' not found."},
	ReadErrorCase{"BadBoolean", "<C><AxisProperties><Axis index=\"1\" enabled=\"yes\"/></AxisProperties></C>",
				  "Error reading axis data.", "Could not convert 'yes' into bool."},
	ReadErrorCase{"BadMarkerPosition", "<C><MarkerProperties><Marker><XPos>far</XPos></Marker></MarkerProperties></C>",
				  "Error reading marker data.", "Could not convert 'far' into value."}
), [](const ::testing::TestParamInfo<ReadErrorCase> & i) { return std::string(i.param.name); });
