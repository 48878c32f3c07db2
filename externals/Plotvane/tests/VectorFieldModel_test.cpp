/*	The vector-field model: magnitudes and value range, appearance roles, their signals and XML. */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <Plv_AbstractVectorFieldSeriesModel.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::AbstractVectorFieldSeriesModel;
using PLV::ColorMap;
using PLV::Range;
using PlotvaneTest::SignalRecorder;
using M = PLV::AbstractVectorFieldSeriesModel;

namespace {

// NaN compares unequal to everything, itself included, so the tests look for it with std::isnan()
// and not with EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! A vector field of one series over given components. */
class VectorFieldTestModel : public AbstractVectorFieldSeriesModel {
public:
	VectorFieldTestModel(std::vector<double> u = {}, std::vector<double> v = {}) :
		AbstractVectorFieldSeriesModel(nullptr), m_u(std::move(u)), m_v(std::move(v)) {}
	int seriesCount() const override { return m_series; }
	// Only the raw data comes from here; the other roles go to the base class, whose results are
	// what the tests check. The pointers lead straight into m_u and m_v, so they hold only as long
	// as those vectors are not resized, and an empty vector gives a null pointer.
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case VectorFieldPointCount:	return static_cast<unsigned int>(m_u.size());
			case VectorFieldUValues:	return QVariant::fromValue<const double *>(m_u.empty() ? nullptr : m_u.data());
			case VectorFieldVValues:	return QVariant::fromValue<const double *>(m_v.empty() ? nullptr : m_v.data());
			default:					return AbstractVectorFieldSeriesModel::seriesData(seriesIndex, role);
		}
	}
	// Empty on purpose of the tests: the ranges they check are obtained through seriesData()
	// without any work done here.
	void calculateValueRange() override {}
	std::vector<double> m_u, m_v;
	int m_series = 1;
};

} // namespace

TEST(VectorFieldModel, MagnitudesAndRange) {
	// The vectors are (3, 4) and (0, 0.5), with the lengths 5 and 0.5. The minimum is nevertheless
	// expected to be 0, so the automatic range starts at zero and not at the shortest arrow.
	VectorFieldTestModel model({3, 0}, {4, 0.5});
	EXPECT_EQ(model.seriesData(0, M::VectorFieldMagnitudeMinimum).toDouble(), 0.0);
	EXPECT_EQ(model.seriesData(0, M::VectorFieldMagnitudeMaximum).toDouble(), 5.0);
	EXPECT_EQ(model.seriesData(0, M::VectorFieldValueRange).value<Range>(), Range(0, 5));
	VectorFieldTestModel empty;
	// Without points the range falls back to 0 to 1 instead of collapsing to nothing.
	EXPECT_EQ(empty.seriesData(0, M::VectorFieldValueRange).value<Range>(), Range(0, 1));
	VectorFieldTestModel nan({NaN}, {1});
	EXPECT_TRUE(std::isnan(nan.seriesData(0, M::VectorFieldMagnitudeMaximum).toDouble()));
	// With automatic scaling off, the fixed minimum 2 replaces the 0, while the maximum, which was
	// not set, still comes from the data as 5.
	model.setSeriesData(false, 0, M::VectorFieldAutoScale);
	model.setSeriesData(2.0, 0, M::VectorFieldMinimumZ);
	EXPECT_EQ(model.seriesData(0, M::VectorFieldValueRange).value<Range>(), Range(2, 5));
	EXPECT_FALSE(model.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(model.chartType(), PLV::ChartSeriesInfos::VectorFieldSeries);
}

TEST(VectorFieldModel, SettersSignalsAndRefusals) {
	VallornTest::CapturingMessageHandler handler;
	VectorFieldTestModel model({1}, {1});
	SignalRecorder rec(&model);
	// The fraction is cut off, not rounded: 12.7 is kept as 12.
	EXPECT_TRUE(model.setSeriesData(12.7, 0, M::VectorFieldRasterSize));
	EXPECT_EQ(model.seriesData(0, M::VectorFieldRasterSize).toInt(), 12);
	EXPECT_TRUE(model.setSeriesData(4.0, 1, M::VectorFieldMaximumZ));
	EXPECT_TRUE(model.setSeriesData(false, 0, M::VectorFieldColoredArrowsEnabled));
	// A value of the wrong type is refused by the return value alone. It adds no signal to the
	// text compared below and no message to the handler.
	EXPECT_FALSE(model.setSeriesData(QVariant(42), 0, M::VectorFieldColorMap));	// not a colour map: refused
	EXPECT_FALSE(model.setSeriesData(QVariant(), 0, M::VectorFieldUniformArrowColor));
	// Three accepted calls give four signals, because a new maximum changes the value range, role
	// 11, and also the colour axis, number 2.
	EXPECT_EQ(rec.text(), "seriesViewChanged(0,0,14) seriesViewChanged(0,0,11) axisChanged(2,0) seriesViewChanged(0,0,15)");
	rec.clear();
	EXPECT_TRUE(model.setAxisData(KOR::Unit("m").id(), AbstractChartModel::XAxis, AbstractChartModel::AxisUnit));
	EXPECT_EQ(rec.text(), "axisChanged(0,15) seriesViewChanged(0,0,14)");
	EXPECT_TRUE(handler.entries.empty());
	// Unlike a wrong value type, a wrong series index or a role that cannot be written also leaves
	// a message. The value range is such a role, since it is calculated.
	EXPECT_FALSE(model.setSeriesData(1, 2, M::VectorFieldRasterSize));
	EXPECT_FALSE(model.setSeriesData(1, 0, M::VectorFieldValueRange));
	ASSERT_EQ(handler.entries.size(), 2u);
	EXPECT_EQ(handler.entries[0].text, "Invalid series index #2.");
	EXPECT_EQ(handler.entries[1].text, "Invalid data role #11.");
	EXPECT_EQ(handler.entries[1].id, "[AbstractVectorPlotSeriesModel::setSeriesData]");
	// without series nothing is announced
	model.m_series = 0;
	rec.clear();
	EXPECT_TRUE(model.setSeriesData(true, 0, M::VectorFieldThinArrow));
	EXPECT_EQ(rec.text(), "");
}

TEST(VectorFieldXML, DefaultWritesRasterSizeAndTheColorMap) {
	VectorFieldTestModel model;
	const std::string text = PlotvaneTest::xmlText(model);
	const std::string head = "<Chart><VectorPlotProperties><RasterSize>15</RasterSize><Type>LinearMap</Type>";
	// Only the start is compared, so the colour stops that follow are not pinned by this test.
	EXPECT_EQ(text.substr(0, head.size()), head);
	EXPECT_NE(text.find("</ColorStops><AlphaColor>#000000</AlphaColor></VectorPlotProperties><AxisProperties>"), std::string::npos);
	EXPECT_NE(text.find("<Legend visible=\"false\" />"), std::string::npos);
}

class VectorFieldRoundTrip : public ::testing::TestWithParam<bool> {};

// The check is twofold: writing, reading and writing again must give the same text, and the roles
// must then match one by one. The parameter is passed to setWriteAll() on both models.
TEST_P(VectorFieldRoundTrip, EveryRoleReadsBack) {
	VectorFieldTestModel written;
	written.setWriteAll(GetParam());
	ColorMap map;
	map.setAlphaMap(QColor("#204060"));
	written.setSeriesData(QVariant::fromValue(map), 0, M::VectorFieldColorMap);
	// Roles are given by number from here on, so the test depends on the order of the enumeration;
	// a role inserted in the middle shifts them all.
	written.setSeriesData(false, 0, 6);
	// The many digits matter, here and in the 1/7 below: written with six digits, 0.123457 would
	// no longer compare equal.
	written.setSeriesData(0.123456789, 0, 7);
	written.setSeriesData(false, 0, 12);
	written.setSeriesData(false, 0, 13);
	written.setSeriesData(20, 0, 14);
	written.setSeriesData(false, 0, 15);
	written.setSeriesData(QColor("#aa5500"), 0, 16);
	written.setSeriesData(1, 0, 17);
	written.setSeriesData(false, 0, 18);
	written.setSeriesData(40.5, 0, 19);
	written.setSeriesData(2.25, 0, 20);
	written.setSeriesData(1.0 / 7.0, 0, 21);
	const std::string text = PlotvaneTest::xmlText(written);
	VectorFieldTestModel read;
	read.setWriteAll(GetParam());
	PlotvaneTest::readText(read, text);
	EXPECT_EQ(PlotvaneTest::xmlText(read), text);
	for (int role = 6; role < M::NUM_VFSDR; ++role) {
		// Roles 9 to 11 are not set above and are left out of the comparison; 11 is the calculated
		// value range.
		if (role >= 9 && role <= 11)
			continue;
		// This role was not set and is still NaN after reading, which an equality check could
		// never confirm.
		if (role == 8) {
			EXPECT_TRUE(std::isnan(read.seriesData(0, role).toDouble()));
			continue;
		}
		EXPECT_EQ(read.seriesData(0, role), written.seriesData(0, role)) << "role " << role;
	}
	EXPECT_EQ(read.seriesData(0, 5).value<ColorMap>().m_type, ColorMap::AlphaMap);
}

INSTANTIATE_TEST_SUITE_P(WriteAll, VectorFieldRoundTrip, ::testing::Bool(),
						 [](const ::testing::TestParamInfo<bool> & i) { return i.param ? "All" : "ChangedOnly"; });

TEST(VectorFieldXML, ReadingErrors) {
	VectorFieldTestModel model;
	PlotvaneTest::readText(model, "<C><VectorPlotProperties><ColorBar>false</ColorBar><MinimumZ>NaN</MinimumZ></VectorPlotProperties></C>");
	EXPECT_FALSE(model.seriesData(0, M::VectorFieldColorBarVisible).toBool());
	try {
		PlotvaneTest::readText(model, "<C><VectorPlotProperties><RasterSize>big</RasterSize></VectorPlotProperties></C>");
		// FAIL() is reached only if no exception was thrown, and it ends the test.
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading chart settings.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[AbstractVectorPlotSeriesModel::readXML]");
	}
}
