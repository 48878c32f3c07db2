/*	The chart-wide part of every chart model: roles, signals, the bracket stack, the reset
	and the XML of "ChartProperties".
*/
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include <QFont>
#include <QPen>

#include <KOR_Exception.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PlotvaneTest::CartesianTestModel;
using PlotvaneTest::SignalRecorder;

namespace {

// value and expected are callables, so a font, pen or colour is built when the test body runs;
// gtest may build the table itself before there is an application object, which QFont needs.
struct ChartRoleCase {
	const char *					name;
	int								role;
	std::function<QVariant()>		value;
	bool							result;
	// Compared with the recorder's whole text, so a signal too many fails a row just as a missing
	// one does.
	const char *					signalText;
	std::function<QVariant()>		expected;	// data(role) afterwards (invalid: not checked)
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChartRoleCase; without it a failing row is printed as raw bytes instead of its name.
void PrintTo(const ChartRoleCase & c, std::ostream * os) { *os << c.name; }

class ChartRoles : public ::testing::TestWithParam<ChartRoleCase> {};

} // namespace

// Each row starts from a fresh model, so the value being replaced is the default. That is why a
// refused row expects the default back, and why a row that writes the default counts as unchanged.
TEST_P(ChartRoles, SetDataStoresAndSignalsOnce) {
	const ChartRoleCase & c = GetParam();
	CartesianTestModel model;
	SignalRecorder rec(&model);
	// The result tells whether the value was accepted, not whether it changed: writing "Title"
	// over "Title" still returns true.
	EXPECT_EQ(model.setData(c.value(), c.role), c.result);
	EXPECT_EQ(rec.text(), c.signalText);
	const QVariant expected = c.expected();
	if (expected.isValid()) {
		EXPECT_EQ(model.data(c.role), expected);
	}
}

// Values are converted before they are stored: the text "12" for role 13 reads back as the number
// 12, while "left" for role 4 is refused and leaves 2. Role 16 takes a QChar and returns its code
// as int. Roles 30 and -1 lie outside the table, yet setData accepts and signals them, so their
// rows expect an invalid QVariant and skip the read check.
INSTANTIATE_TEST_SUITE_P(Table, ChartRoles, ::testing::Values(
	ChartRoleCase{"TitleNew", 0, []{ return QVariant("Moisture"); }, true, "chartChanged(0)", []{ return QVariant("Moisture"); }},
	ChartRoleCase{"TitleUnchanged", 0, []{ return QVariant("Title"); }, true, "", []{ return QVariant("Title"); }},
	ChartRoleCase{"DisplayTitleRefused", 2, []{ return QVariant("x"); }, false, "", []{ return QVariant("Title"); }},
	ChartRoleCase{"TitleFont", 1, []{ return QVariant(QFont("Serif", 21)); }, true, "chartChanged(1)", []{ return QVariant(QFont("Serif", 21)); }},
	ChartRoleCase{"TitleFontNoFont", 1, []{ return QVariant(); }, false, "", []{ return QVariant(QFont()); }},
	ChartRoleCase{"LegendInside", 4, []{ return QVariant(4); }, true, "chartChanged(4)", []{ return QVariant(4); }},
	ChartRoleCase{"LegendPositionUnchanged", 4, []{ return QVariant(2); }, true, "", []{ return QVariant(2); }},
	ChartRoleCase{"LegendPositionNoNumber", 4, []{ return QVariant("left"); }, false, "", []{ return QVariant(2); }},
	ChartRoleCase{"LegendSpacingText", 13, []{ return QVariant("12"); }, true, "chartChanged(13)", []{ return QVariant(12); }},
	ChartRoleCase{"Transparency", 10, []{ return QVariant(0.25); }, true, "chartChanged(10)", []{ return QVariant(0.25); }},
	ChartRoleCase{"TransparencyNoNumber", 10, []{ return QVariant("half"); }, false, "", []{ return QVariant(1.0); }},
	ChartRoleCase{"BackgroundColor", 9, []{ return QVariant(QColor("#123456")); }, true, "chartChanged(9)", []{ return QVariant(QColor("#123456")); }},
	ChartRoleCase{"BackgroundNoColor", 9, []{ return QVariant(); }, false, "", []{ return QVariant(QColor(Qt::white)); }},
	ChartRoleCase{"Offset", 11, []{ return QVariant(QSize(3, 4)); }, true, "chartChanged(11)", []{ return QVariant(QSize(3, 4)); }},
	ChartRoleCase{"TrackerFormatE", 16, []{ return QVariant(QChar('e')); }, true, "chartChanged(16)", []{ return QVariant(int('e')); }},
	ChartRoleCase{"TrackerFormatH", 16, []{ return QVariant(QChar('h')); }, false, "", []{ return QVariant(int('f')); }},
	ChartRoleCase{"ConstructionPen", 21, []{ return QVariant(QPen(Qt::red, 3)); }, true, "chartChanged(21)", []{ return QVariant(QPen(Qt::red, 3)); }},
	ChartRoleCase{"ConstructionNoPen", 21, []{ return QVariant(); }, false, "", []{ return QVariant(QPen(Qt::black, 1, Qt::SolidLine)); }},
	ChartRoleCase{"LegendHidden", 3, []{ return QVariant(false); }, true, "chartChanged(3)", []{ return QVariant(false); }},
	ChartRoleCase{"ReservedFlagUnchanged", 22, []{ return QVariant(true); }, true, "", []{ return QVariant(true); }},
	ChartRoleCase{"CurrentTime", 24, []{ return QVariant(3600.0); }, true, "chartChanged(24)", []{ return QVariant(3600.0); }},
	ChartRoleCase{"RoleAboveTable", 30, []{ return QVariant(1); }, true, "chartChanged(30)", []{ return QVariant(); }},
	ChartRoleCase{"NegativeRole", -1, []{ return QVariant(1); }, true, "chartChanged(-1)", []{ return QVariant(); }}
), [](const ::testing::TestParamInfo<ChartRoleCase> & i) { return std::string(i.param.name); });


// Role 2 mirrors the title of role 0 and is refused for writing in the table above. Reading a role
// outside the table gives an invalid QVariant instead of failing.
TEST(ChartModel, FreshValuesAndRolesOutsideTheTable) {
	CartesianTestModel model;
	EXPECT_EQ(model.data(2), model.data(0));
	EXPECT_EQ(model.data(16).toInt(), int('f'));
	EXPECT_EQ(model.data(17).toInt(), 2);
	EXPECT_EQ(model.data(11).toSize(), QSize(10, 10));
	EXPECT_FALSE(model.data(25).isValid());
	EXPECT_FALSE(model.data(-1).isValid());
}

// NaN is unequal to itself, so a comparison with the stored value cannot recognise the second
// write as unchanged and the signal comes twice.
TEST(ChartModel, NaNCurrentTimeIsAlwaysAChange) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	EXPECT_TRUE(model.setData(nan, 24));
	EXPECT_TRUE(model.setData(nan, 24));
	EXPECT_EQ(rec.text(), "chartChanged(24) chartChanged(24)");
}

// The record on top of the stack supplies the range and the end method called supplies the signal.
// The first endInsertSeries() therefore pops the change record and reports (2,2) as inserted; the
// second one pops (0,1).
TEST(ChartModel, NestedBracketsCloseLastInFirstOut) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	model.beginInsertSeries(0, 1);
	model.beginChangeSeries(2, 2);
	model.endInsertSeries();	// closes the most recent record, whatever pushed it
	model.endInsertSeries();
	EXPECT_EQ(rec.text(), "seriesAboutToBeInserted(0,1) seriesAboutToBeChanged(2,2) seriesInserted(2,2) seriesInserted(0,1)");
	EXPECT_EQ(model.pendingChanges(), 0);
}

// Three misuses: an end without an open record, a first index below 0, and a first index after the
// last (3 > 2). The final check shows that a refused begin leaves no record behind.
TEST(ChartModel, BracketPreconditions) {
	CartesianTestModel model;
	EXPECT_THROW(model.endRemoveSeries(), std::logic_error);
	EXPECT_THROW(model.beginRemoveSeries(-1, 0), std::logic_error);
	EXPECT_THROW(model.beginChangeSeries(3, 2), std::logic_error);
	EXPECT_EQ(model.pendingChanges(), 0);
}

TEST(ChartModel, ClearCachedDataRestoresDefaultsAndRepairsTheStack) {
	VallornTest::CapturingMessageHandler handler;
	CartesianTestModel model;
	model.setData("Other", 0);
	model.setData(4, 4);
	// This bracket stays open so that clearCachedData() finds one record too many, drops it and
	// reports it.
	model.beginRemoveSeries(0, 0);
	// Attached after the changes above, so only what clearCachedData() itself emits could be
	// recorded.
	SignalRecorder rec(&model);
	model.clearCachedData();
	EXPECT_EQ(rec.text(), "");
	EXPECT_EQ(model.data(0).toString(), QString("Title"));
	EXPECT_EQ(model.data(4).toInt(), 2);
	EXPECT_EQ(model.pendingChanges(), 0);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Unbalanced changes record.");
	// The stack is balanced by now, so a second reset adds no message.
	model.clearCachedData();
	EXPECT_EQ(handler.entries.size(), 1u);
}

// *** XML ***

namespace {

// The axis part of a fresh model's XML, which precedes the chart properties. It is compared as
// exact text, so a change to the axis defaults or to the attribute order has to be repeated here.
const std::string FRESH_AXES = "<AxisProperties><Axis index=\"0\" /><Axis index=\"1\" /><Axis index=\"2\" enabled=\"false\" /></AxisProperties>";

// a model with every persisted chart property changed
void changeAllChartProperties(AbstractChartModel & m) {
	// The UTF-8 bytes of a non-ASCII letter and the characters XML reserves, so the title survives
	// only if encoding and escaping match in writer and reader.
	m.setData(QString::fromUtf8("Feuchte \xc3\xa4 <&>"), 0);
	QFont f("Serif", 17); f.setBold(true);
	m.setData(f, 1);
	m.setData(false, 3);
	m.setData(4, 4);
	m.setData(6, 5);
	m.setData(false, 6);
	m.setData(1, 7);
	m.setData(33, 8);
	m.setData(QColor("#102030"), 9);
	// 0.1 has no exact binary form, so reading it back depends on how many digits are written.
	m.setData(0.1, 10);
	m.setData(QSize(-3, 25), 11);
	m.setData(3, 12);
	m.setData(11, 13);
	m.setData(QFont("Monospace", 7), 14);
	m.setData(true, 18);
	m.setData(true, 19);
	m.setData(false, 20);
	m.setData(QPen(QBrush(QColor("#ff0000")), 3, Qt::DashDotLine), 21);
	m.setData(true, 23);
}

// Keep this in step with changeAllChartProperties(): a role listed here but not changed there
// would only compare one default with another.
const int PERSISTED_CHART_ROLES[] = { 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 23 };

} // namespace

// With the write-all flag off, unchanged items are left out, but the Legend element is written
// even when it has no content. The reader needs it, as the construction line test below shows.
TEST(ChartModelXML, FreshModelWritesAnEmptyLegendOnly) {
	CartesianTestModel model;
	EXPECT_EQ(PlotvaneTest::xmlText(model), "<Chart>" + FRESH_AXES + "<ChartProperties><Legend /></ChartProperties></Chart>");
}

TEST(ChartModelXML, WriteAllWritesEveryItem) {
	CartesianTestModel model;
	model.setWriteAll(true);
	const std::string text = PlotvaneTest::xmlText(model);
	// Many of the search texts end with the '<' of the closing tag, which pins the whole value:
	// "<Alignment>3<" does not match an alignment of 30.
	for (const char * item : { "<TitleText>Title</TitleText>", "<TitleFont>", "<AxisY2TitleInverted>false<",
							   "<AxisScalesInside>false<", "<Legend visible=\"true\" hasFrame=\"true\">",
							   "<Position>Bottom</Position>", "<Alignment>3<", "<OffsetX>10<", "<OffsetY>10<",
							   "<BackgroundTransparency>1<", "<BackgroundColor>#ffffff<", "<IconStyle>0<",
							   "<IconWidth>20<", "<MaxColumns>0<", "<Spacing>8<", "<Font>",
							   "<ConstructionLinesVisible>true<", "<ConstructionLinesPenWidth>1<",
							   "<ConstructionLinesPenStyle>1<", "<ConstructionLinesPenColor>#000000<",
							   "<ShowCurrentTimePosition>false<" })
		EXPECT_NE(text.find(item), std::string::npos) << item;
	// not persisted: tracker, reserved flag, current time
	EXPECT_EQ(text.find("Tracker"), std::string::npos);
}

// The parameter is the write-all flag, so the round trip runs once with changed items only and
// once with all of them.
class ChartModelRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(ChartModelRoundTrip, EveryPersistedRoleReadsBack) {
	CartesianTestModel written;
	written.setWriteAll(GetParam());
	changeAllChartProperties(written);
	written.setData(false, 22);		// not persisted
	written.setData(99.0, 24);		// not persisted
	written.setData(true, 15);		// not persisted
	const std::string text = PlotvaneTest::xmlText(written);

	CartesianTestModel read;
	// The reader needs the writer's flag because it is written out again below and must give the
	// identical text.
	read.setWriteAll(GetParam());
	SignalRecorder rec(&read);
	PlotvaneTest::readText(read, text);
	// Reading is announced as one model change; the single roles send no chartChanged, so views
	// rebuild once.
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(PlotvaneTest::xmlText(read), text);
	for (int role : PERSISTED_CHART_ROLES) {
		if (role == 1 || role == 14)
			EXPECT_TRUE(PlotvaneTest::sameFont(read.data(role).value<QFont>(), written.data(role).value<QFont>())) << role;
		else
			EXPECT_EQ(read.data(role), written.data(role)) << "role " << role;
	}
	// The writer held false, 99 and true for these roles. The reader still has its own defaults,
	// so nothing of them travelled through the XML.
	EXPECT_EQ(read.data(22).toBool(), true);
	EXPECT_EQ(read.data(24).toDouble(), 0.0);
	EXPECT_EQ(read.data(15).toBool(), false);
}

INSTANTIATE_TEST_SUITE_P(WriteAll, ChartModelRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

TEST(ChartModelXML, UnknownLegendPositionWarnsAndGivesBottom) {
	VallornTest::CapturingMessageHandler handler;
	CartesianTestModel model;
	// Bottom (2) is also the default, so the position is moved away first; otherwise the check
	// could not tell the fallback from a value left untouched.
	model.setData(0, 4);
	PlotvaneTest::readText(model, "<Chart><ChartProperties><Legend><Position>Sideways</Position></Legend></ChartProperties></Chart>");
	EXPECT_EQ(model.data(4).toInt(), 2);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Unknown keyword for legend position in 'Position' tag: Sideways. Bottom position will be used instead.");
	EXPECT_EQ(handler.entries[0].id, "[AbstractChartModel::readXML]");
}

// Without a Legend element the pen width is ignored and stays 1. In the second text the width
// stands before the Legend and is still taken, so presence counts and not order.
TEST(ChartModelXML, ConstructionLineItemsAreReadOnlyWithALegend) {
	CartesianTestModel model;
	PlotvaneTest::readText(model, "<Chart><ChartProperties><ConstructionLinesPenWidth>4</ConstructionLinesPenWidth></ChartProperties></Chart>");
	EXPECT_EQ(model.data(21).value<QPen>().width(), 1);
	PlotvaneTest::readText(model, "<Chart><ChartProperties><ConstructionLinesPenWidth>4</ConstructionLinesPenWidth><Legend/></ChartProperties></Chart>");
	EXPECT_EQ(model.data(21).value<QPen>().width(), 4);
}

// The title is valid and the transparency is not, so reading fails halfway, after
// modelAboutToBeChanged() has been sent.
TEST(ChartModelXML, AFailureIsReportedAndTheAnnouncementClosed) {
	CartesianTestModel model;
	SignalRecorder rec(&model);
	try {
		PlotvaneTest::readText(model, "<Chart><ChartProperties><TitleText>New</TitleText>"
									  "<Legend><BackgroundTransparency>half</BackgroundTransparency></Legend></ChartProperties></Chart>");
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading chart settings.");
		// The stack runs from the cause to the outermost context: entry 0 is the failed
		// conversion, entry 1 was added by readXML. what() gives the outermost text.
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(ex.messageStack()[0].m_what, "Could not convert 'half' into value.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[AbstractChartModel::readXML]");
	}
	// listeners are never left in the announced state
	EXPECT_EQ(rec.text(), "modelAboutToBeChanged() modelChanged()");
}
