/*	Colour maps, the colour-grid model's appearance roles and value range, its XML, and the
	colour-grid data handed to the plot item.
*/
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <qwt_color_map.h>

#include <KOR_Exception.h>

#include <Plv_AbstractColorGridSeriesModel.h>
#include <Plv_ColorGrid3DData.h>
#include <Plv_ColorMap.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractColorGridSeriesModel;
using PLV::ColorMap;
using PLV::Range;
using PlotvaneTest::SignalRecorder;

namespace {

// Stands for a missing grid value below. It compares unequal even to itself, so a result that
// might be NaN cannot be checked with EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! A colour grid of one series over given values (the grid itself is not used here). */
class ColorGridTestModel : public AbstractColorGridSeriesModel {
public:
	// The values are taken by value and moved into the model, which then owns them. The caller
	// must pass nx * ny values, as nothing here checks the counts against the vector's size.
	explicit ColorGridTestModel(std::vector<double> values = {}, unsigned int nx = 0, unsigned int ny = 0) :
		AbstractColorGridSeriesModel(nullptr), m_values(std::move(values)), m_nx(nx), m_ny(ny) {}
	int seriesCount() const override { return 1; }
	// Just the two counts and the values are answered here. The other roles go to the base class,
	// so the tests see its own defaults and stored properties.
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case ColorGridXValueCount:	return m_nx;
			case ColorGridYValueCount:	return m_ny;
			// Hands out a pointer into m_values, which is good only while the model lives and the
			// vector is not resized. An empty grid gives a null pointer, not data() of an empty
			// vector.
			case ColorGridValues:		return QVariant::fromValue<const double *>(m_values.empty() ? nullptr : m_values.data());
			default:					return AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
		}
	}
	// Does nothing because the tests get the z range through seriesData().
	void calculateValueRange() override {}
	std::vector<double>	m_values;
	unsigned int		m_nx, m_ny;
};

Range rangeOf(const AbstractColorGridSeriesModel & m) {
	return m.seriesData(0, AbstractColorGridSeriesModel::ColorGridValueRange).value<Range>();
}

// Writes the map below a bare element "M". Indent and line breaks are emptied so that the result
// is one line that can be compared as a string.
std::string xmlOf(const ColorMap & map) {
	TiXmlElement e("M");
	map.writeXML(&e);
	TiXmlPrinter p;
	p.SetIndent("");
	p.SetLineBreak("");
	e.Accept(&p);
	return p.Str();
}

// Reads into a default-constructed map, which already has eleven colour stops, so a test can also
// see whether reading removed them. The text needs a root element, since RootElement() is null
// without one. Exceptions from readXML() reach the caller.
ColorMap readMap(const std::string & text) {
	TiXmlDocument doc;
	doc.Parse(text.c_str());
	ColorMap m;
	m.readXML(doc.RootElement());
	return m;
}

} // namespace

// *** colour map ***

TEST(ColorMap, DefaultIsTenHSVStepsFromRedToBlue) {
	const ColorMap m;
	// Ten steps need eleven stops, as both ends count.
	ASSERT_EQ(m.m_linearColorStops.size(), 11);
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_EQ(m.m_linearColorStops[0].m_color, QColor(Qt::red));
	EXPECT_EQ(m.m_linearColorStops[10].m_color, QColor(Qt::blue));
	// hue straight from 0 (red) to 2/3 (blue): at 0.5 one third, green
	EXPECT_DOUBLE_EQ(m.m_linearColorStops[5].m_pos, 0.5);
	// QColor stores the hue as an integer in hundredths of a degree, so 1/3 is met only to about
	// 3e-5 and needs a tolerance.
	EXPECT_NEAR(m.m_linearColorStops[5].m_color.hueF(), 1.0 / 3, 1e-4);
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
}

TEST(ColorMap, LinearMapEdgeCases) {
	ColorMap m;
	// One step is the smallest number accepted and leaves just the two end colours.
	m.setLinearMap(Qt::white, Qt::black, 1);
	ASSERT_EQ(m.m_linearColorStops.size(), 2);
	EXPECT_EQ(m.m_linearColorStops[1].m_color, QColor(Qt::black));
	// an achromatic end takes the hue of the other one
	m.setLinearMap(Qt::gray, Qt::blue, 4);
	// Stop 0 is left out because it is the gray end itself, which has no hue to compare.
	for (const ColorMap::ColorStop & s : m.m_linearColorStops.mid(1))
		EXPECT_NEAR(s.m_color.hueF(), 2.0 / 3, 1e-4);
	m.setLinearMap(Qt::blue, Qt::gray, 4);
	// Four steps give five stops; the first four are checked and the gray one at the end is left
	// out.
	for (const ColorMap::ColorStop & s : m.m_linearColorStops.mid(0, 4))
		EXPECT_NEAR(s.m_color.hueF(), 2.0 / 3, 1e-4);
	// Switching to an alpha map first gives the type check after the exception its meaning: the
	// failed call has already made the map linear and emptied the stops, and does not restore the
	// former state.
	m.setAlphaMap(Qt::green);
	try {
		m.setLinearMap(Qt::red, Qt::blue, 0);
		// Reached only if nothing was thrown. FAIL() records the failure and returns, so it does
		// not end up in the catch block.
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid number of steps, must be > 1.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[\"ColorMap::setLinearMap\"]");
	}
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_TRUE(m.m_linearColorStops.isEmpty());
}

TEST(ColorMap, RGBResamplingAtTheStops) {
	ColorMap m;
	m.m_originalColorStops = { ColorMap::ColorStop(0, Qt::blue), ColorMap::ColorStop(1, Qt::red) };
	// Resamples the original stops into m_linearColorStops at equal distances. Four steps from
	// blue to red give, at position 0.25, red 0.25 and blue 0.75.
	m.interpolateColorMap(4);
	ASSERT_EQ(m.m_linearColorStops.size(), 5);
	for (int i = 0; i < 5; ++i) {
		EXPECT_DOUBLE_EQ(m.m_linearColorStops[i].m_pos, i * 0.25);
		EXPECT_NEAR(m.m_linearColorStops[i].m_color.redF(), i * 0.25, 1e-4);
		EXPECT_NEAR(m.m_linearColorStops[i].m_color.blueF(), 1 - i * 0.25, 1e-4);
	}
	m.m_originalColorStops = { ColorMap::ColorStop(0, Qt::blue), ColorMap::ColorStop(0.5, QColor(0, 255, 0)), ColorMap::ColorStop(1, Qt::red) };
	m.interpolateColorMap(4);
	// Position 0.25 lies halfway between blue at 0 and green at 0.5, so both components are one
	// half.
	EXPECT_NEAR(m.m_linearColorStops[1].m_color.blueF(), 0.5, 1e-4);
	EXPECT_NEAR(m.m_linearColorStops[1].m_color.greenF(), 0.5, 1e-4);
	// With a single step only the ends are sampled, and the green stop in the middle drops out.
	m.interpolateColorMap(1);
	ASSERT_EQ(m.m_linearColorStops.size(), 2);
	EXPECT_EQ(m.m_linearColorStops[1].m_color, QColor(Qt::red));
	m.m_originalColorStops.clear();
	EXPECT_THROW(m.interpolateColorMap(3), KOR::Exception);
	// The two stops of the previous call are still there: without original stops the function
	// throws before it touches the result.
	EXPECT_EQ(m.m_linearColorStops.size(), 2);
}

TEST(ColorMap, XMLRoundTripIsExact) {
	ColorMap m;
	// 1/3 has no finite decimal form and the colour has an alpha of 40, so this stop shows both
	// what the XML must keep and what it drops.
	m.m_linearColorStops = { ColorMap::ColorStop(0, Qt::blue), ColorMap::ColorStop(1.0 / 3.0, QColor(10, 20, 30, 40)),
							 ColorMap::ColorStop(1, Qt::red) };
	m.m_originalColorStops = { ColorMap::ColorStop(0, Qt::white), ColorMap::ColorStop(1, Qt::black) };
	m.m_alphaColor = QColor(1, 2, 3, 4);
	const std::string text = xmlOf(m);
	const ColorMap r = readMap(text);
	ASSERT_EQ(r.m_linearColorStops.size(), 3);
	EXPECT_EQ(r.m_linearColorStops[1].m_pos, 1.0 / 3.0);	// not rounded to six digits
	EXPECT_EQ(r.m_linearColorStops[1].m_color, QColor(10, 20, 30));	// alpha is not written
	EXPECT_EQ(r.m_alphaColor, QColor(1, 2, 3));
	EXPECT_EQ(r.m_originalColorStops.size(), 2);
	// Writing the map that was read must give the same text, which also covers the parts not
	// compared one by one.
	EXPECT_EQ(xmlOf(r), text);

	// only original stops fill both lists; neither list empties both
	const ColorMap o = readMap("<M><OriginalColorStops><ColorStop index=\"0\" position=\"0\" color=\"#000000\"/>"
							   "<ColorStop index=\"1\" position=\"1\" color=\"#ffffff\"/></OriginalColorStops></M>");
	EXPECT_EQ(o.m_linearColorStops.size(), 2);
	EXPECT_EQ(o.m_originalColorStops.size(), 2);
	// The map starts with the eleven default stops, so an empty list means that reading has
	// cleared them.
	EXPECT_TRUE(readMap("<M><Type>AlphaMap</Type></M>").m_linearColorStops.isEmpty());
	EXPECT_EQ(readMap("<M><Type>AlphaMap</Type></M>").m_type, ColorMap::AlphaMap);
	try {
		readMap("<M><ColorStops><ColorStop index=\"0\" position=\"0\"/></ColorStops></M>");
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading ColorMap.");
		// what() gives the outer message, while the front of the stack holds the cause, here the
		// missing attribute.
		EXPECT_EQ(ex.messageStack().front().m_what, "Expected 'color' attribute in Series.");
	}
}

TEST(ColorMap, CreatorChecksTheStops) {
	VallornTest::CapturingMessageHandler handler;
	ColorMap m;
	// The creator returns a new object that the caller must delete, hence the unique_ptr.
	std::unique_ptr<QwtColorMap> q(PLV::ColorMapCreator::createColorMap(m, true));
	auto * linear = dynamic_cast<QwtLinearColorMap *>(q.get());
	ASSERT_NE(linear, nullptr);
	EXPECT_EQ(linear->mode(), QwtLinearColorMap::FixedColors);
	EXPECT_EQ(linear->colorStops().size(), 11);
	EXPECT_EQ(QColor(linear->rgb(QwtInterval(0, 1), 0)), QColor(Qt::red));
	// This deletes the first map and leaves linear dangling, so the new map is cast again instead
	// of reusing that pointer.
	q.reset(PLV::ColorMapCreator::createColorMap(m, false));
	EXPECT_EQ(dynamic_cast<QwtLinearColorMap *>(q.get())->mode(), QwtLinearColorMap::ScaledColors);
	EXPECT_TRUE(handler.entries.empty());

	// The last position must be exactly 1; even 0.999 is reported as an error. The creator still
	// returns a map, so callers get something to draw with.
	m.m_linearColorStops.back().m_pos = 0.999;
	q.reset(PLV::ColorMapCreator::createColorMap(m, false));
	ASSERT_NE(q, nullptr);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Invalid color map, first position must be 0 (got 0), last position must be 1 (got 0.999).");
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_ERROR);
	m.m_linearColorStops = { ColorMap::ColorStop(0, Qt::red) };
	q.reset(PLV::ColorMapCreator::createColorMap(m, false));
	// Messages pile up in the handler, so the newest one is at the back.
	EXPECT_EQ(handler.entries.back().text, "Not enough color stops in color map.");
	m.setAlphaMap(Qt::darkGreen);
	q.reset(PLV::ColorMapCreator::createColorMap(m, false));
	EXPECT_NE(dynamic_cast<QwtAlphaColorMap *>(q.get()), nullptr);
}

// *** colour-grid model ***

TEST(ColorGridModel, ValueRangeAndContourInterval) {
	ColorGridTestModel empty;
	// Without values the range falls back to 0 to 1, and the contour interval is a tenth of that,
	// 0.1.
	EXPECT_EQ(rangeOf(empty), Range(0, 1));
	EXPECT_DOUBLE_EQ(empty.seriesData(0, AbstractColorGridSeriesModel::ColorGridContourInterval).toDouble(), 0.1);
	EXPECT_EQ(empty.seriesData(0, AbstractColorGridSeriesModel::ColorGridDataMinimum).type(), QVariant::Int);

	// NaN is skipped, and the limits are rounded outwards to whole numbers: 0.2 becomes 0 and 7.6
	// becomes 8. A tenth of that range gives the contour interval 0.8.
	ColorGridTestModel model({0.2, NaN, 7.6}, 3, 1);
	EXPECT_EQ(model.seriesData(0, AbstractColorGridSeriesModel::ColorGridDataMinimum).toDouble(), 0.0);
	EXPECT_EQ(model.seriesData(0, AbstractColorGridSeriesModel::ColorGridDataMaximum).toDouble(), 8.0);
	EXPECT_EQ(rangeOf(model), Range(0, 8));
	EXPECT_NEAR(model.seriesData(0, AbstractColorGridSeriesModel::ColorGridContourInterval).toDouble(), 0.8, 1e-12);

	ColorGridTestModel fixed({1, 3}, 2, 1);
	fixed.setSeriesData(false, 0, AbstractColorGridSeriesModel::ColorGridAutoScale);
	fixed.setSeriesData(5.0, 0, AbstractColorGridSeriesModel::ColorGridMinimumZ);
	// No maximum was set, and the largest value, 3, lies below the minimum of 5. The range then
	// ends one above the minimum, so it is never inverted here.
	EXPECT_EQ(rangeOf(fixed), Range(5, 6));

	ColorMap alpha;
	alpha.setAlphaMap(Qt::black);
	fixed.setSeriesData(QVariant::fromValue(alpha), 0, AbstractColorGridSeriesModel::ColorGridColorMap);
	fixed.setSeriesData(0.0, 0, AbstractColorGridSeriesModel::ColorGridMinimumZ);
	fixed.setSeriesData(50.0, 0, AbstractColorGridSeriesModel::ColorGridMaximumZ);
	// With an alpha map the interval is again a tenth of the range: 50 / 10 = 5.
	EXPECT_DOUBLE_EQ(fixed.seriesData(0, AbstractColorGridSeriesModel::ColorGridContourInterval).toDouble(), 5);
	EXPECT_FALSE(fixed.seriesData(1, AbstractColorGridSeriesModel::ColorGridMinimumZ).isValid());
	EXPECT_EQ(fixed.chartType(), PLV::ChartSeriesInfos::ColorGridSeries);
}

TEST(ColorGridModel, SettersSignalsAndRefusals) {
	VallornTest::CapturingMessageHandler handler;
	ColorGridTestModel model;
	SignalRecorder rec(&model);
	EXPECT_TRUE(model.setSeriesData(3.0, 0, AbstractColorGridSeriesModel::ColorGridMinimumZ));
	EXPECT_TRUE(model.setSeriesData(3.0, 1, AbstractColorGridSeriesModel::ColorGridMinimumZ));	// same value, series 1
	EXPECT_TRUE(model.setSeriesData(false, 0, AbstractColorGridSeriesModel::ColorGridColorBarVisible));
	EXPECT_TRUE(model.setSeriesData(3, 0, AbstractColorGridSeriesModel::ColorGridDisplayMode));
	// Invalid variants are refused without a message, as the empty handler below shows, and
	// without a signal.
	EXPECT_FALSE(model.setSeriesData(QVariant(), 0, AbstractColorGridSeriesModel::ColorGridColorMap));
	EXPECT_FALSE(model.setSeriesData(QVariant(), 0, AbstractColorGridSeriesModel::ColorGridContourPen));
	// A new minimum is announced as role 13, the value range, and not under its own role, because
	// the range is what changes for a view.
	EXPECT_EQ(rec.text(), "seriesViewChanged(0,0,13) seriesViewChanged(0,0,13) axisChanged(2,0) seriesViewChanged(0,0,16) "
						  "seriesViewChanged(0,0,15)");
	EXPECT_TRUE(handler.entries.empty());
	EXPECT_FALSE(model.setSeriesData(1, 2, AbstractColorGridSeriesModel::ColorGridDisplayMode));
	// The value range is derived from other roles and has no setter. Like a bad series index, and
	// unlike an invalid variant, the attempt posts a message.
	EXPECT_FALSE(model.setSeriesData(Range(0, 1).first, 0, AbstractColorGridSeriesModel::ColorGridValueRange));
	ASSERT_EQ(handler.entries.size(), 2u);
	EXPECT_EQ(handler.entries[0].text, "Invalid series index #2.");
	EXPECT_EQ(handler.entries[1].text, "Invalid data role #13 for setSeriesData().");
	EXPECT_EQ(handler.entries[1].id, "[AbstractColorGridSeriesModel::setSeriesData]");
}

TEST(ColorGridXML, DefaultWritesOnlyTheColorMap) {
	ColorGridTestModel model;
	const std::string text = PlotvaneTest::xmlText(model);
	const std::string head = "<Chart><ColorGridProperties><Type>LinearMap</Type><ColorStops><ColorStop index=\"0\" position=\"0\" color=\"#ff0000\" />";
	EXPECT_EQ(text.substr(0, head.size()), head);
	// AxisProperties must follow directly after the colour map's last element, which proves that
	// no other colour-grid property was written.
	const std::string tail = "<ColorStop index=\"10\" position=\"1\" color=\"#0000ff\" /></ColorStops><AlphaColor>#000000</AlphaColor></ColorGridProperties><AxisProperties>";
	EXPECT_NE(text.find(tail), std::string::npos) << text;
	// Positions must be exact but also short: 0.1 may not appear with all the digits of its binary
	// value.
	EXPECT_NE(text.find("position=\"0.1\""), std::string::npos);

	model.setWriteAll(true);
	const std::string all = PlotvaneTest::xmlText(model);
	// Properties at their defaults are now written too, with NaN for limits and interval that are
	// not set. The "<" after each value makes it match as a whole, so a width of 10 would not pass
	// for 1.
	for (const char * item : { "<ColorBarVisible>true<", "<AutoScale>true<", "<MinimumZ>NaN<", "<MaximumZ>NaN<",
							   "<InterpolationMode>1<", "<DisplayMode>1<", "<ContourInterval>NaN<", "<ContourPenWidth>1<",
							   "<ContourPenStyle>1<", "<ContourPenColor>#000000<", "<ContourIntervalColor>false<",
							   "<ContourLabelPlacement>16<" })
		EXPECT_NE(all.find(item), std::string::npos) << item;
}

// The parameter is the write-all flag, so the round trip runs with and without default values in
// the XML.
class ColorGridRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(ColorGridRoundTrip, EveryRoleReadsBack) {
	ColorGridTestModel written;
	written.setWriteAll(GetParam());
	ColorMap map;
	map.setLinearMap(Qt::white, Qt::darkBlue, 7);
	// Roles are given as plain numbers from here on. Each value differs from its default;
	// otherwise the changed-only run would not write it and the test would prove nothing for that
	// role.
	written.setSeriesData(QVariant::fromValue(map), 0, 7);
	written.setSeriesData(false, 0, 8);
	written.setSeriesData(-0.1, 0, 9);
	written.setSeriesData(1.0 / 3.0, 0, 10);
	written.setSeriesData(0, 0, 14);
	written.setSeriesData(3, 0, 15);
	written.setSeriesData(false, 0, 16);
	written.setSeriesData(true, 0, 17);
	written.setSeriesData(0.05, 0, 18);
	written.setSeriesData(QPen(QBrush(QColor("#336699")), 2, Qt::DashLine), 0, 19);
	written.setSeriesData(5u, 0, 20);
	const std::string text = PlotvaneTest::xmlText(written);
	ColorGridTestModel read;
	// Needs the same flag as the writer, since this model's own XML is compared with the text it
	// has read.
	read.setWriteAll(GetParam());
	PlotvaneTest::readText(read, text);
	EXPECT_EQ(PlotvaneTest::xmlText(read), text);
	for (int role : { 8, 9, 10, 14, 15, 16, 17, 18, 19, 20 })
		EXPECT_EQ(read.seriesData(0, role), written.seriesData(0, role)) << "role " << role;
	// The colour map is checked by its stops: seven steps give eight, whereas a map left at its
	// default would have eleven.
	EXPECT_EQ(read.seriesData(0, 7).value<ColorMap>().m_linearColorStops.size(), 8);
}

INSTANTIATE_TEST_SUITE_P(WriteAll, ColorGridRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

TEST(ColorGridXML, ColorBarFlagUnderBothNames) {
	ColorGridTestModel model;
	PlotvaneTest::readText(model, "<C><ColorGridProperties><ColorBar>0</ColorBar></ColorGridProperties></C>");
	EXPECT_FALSE(model.seriesData(0, 16).toBool());
	// The model still has the bar hidden from the first text, so true can only come from this
	// element.
	PlotvaneTest::readText(model, "<C><ColorGridProperties><ColorBarVisible>true</ColorBarVisible></ColorGridProperties></C>");
	EXPECT_TRUE(model.seriesData(0, 16).toBool());
	// a hidden colour bar survives writing and reading
	model.setSeriesData(false, 0, 16);
	// A new model shows the bar, so false must come from the XML.
	ColorGridTestModel read;
	PlotvaneTest::readText(read, PlotvaneTest::xmlText(model));
	EXPECT_FALSE(read.seriesData(0, 16).toBool());
	try {
		PlotvaneTest::readText(model, "<C><ColorGridProperties><ColorBar>no</ColorBar></ColorGridProperties></C>");
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading chart settings.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[AbstractColorGridSeriesModel::readXML]");
		EXPECT_EQ(ex.messageStack().front().m_what, "Could not convert 'no' into bool.");
	}
}

TEST(ColorGrid3DData, OnlyTheZIntervalIsKept) {
	const double x[] = { 0, 1, 3 };
	const double y[] = { 0, 2 };
	const double v[] = { 1, 2 };
	// Three x and two y coordinates enclose 2 by 1 cells, hence the two values.
	PLV::ColorGrid3DData data(3, x, 2, y, 2, 1, v);
	data.setInterval(Qt::ZAxis, QwtInterval(-1, 4));
	data.setInterval(Qt::XAxis, QwtInterval(0, 3));
	EXPECT_EQ(data.interval(Qt::ZAxis), QwtInterval(-1, 4));
	// Asked again through the base class, because Qwt works with the data as QwtRasterData.
	EXPECT_EQ(static_cast<const QwtRasterData &>(data).interval(Qt::ZAxis), QwtInterval(-1, 4));
	EXPECT_FALSE(data.interval(Qt::XAxis).isValid());
	// The point lies inside the first cell, whose value is 1, yet the result is 0: value() does
	// not look into the grid.
	EXPECT_EQ(data.value(0.5, 1), 0.0);
	EXPECT_THROW(PLV::ColorGrid3DData(0, x, 2, y, 0, 1, v), std::invalid_argument);
}
