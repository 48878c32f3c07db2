/*	The charting library shares the process-wide objects of the program that loads it: a
	message sent inside the library reaches the handler the program installed, and a unit id
	means the same unit on both sides.
*/
#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <VallornTestSupport.h>

#include "PlotvaneTestSupport.h"

TEST(PlotvaneProcessWide, AMessageOfTheLibraryReachesTheProgramsHandler) {
	VallornTest::CapturingMessageHandler handler;
	PlotvaneTest::CartesianTestModel model;
	model.beginInsertSeries(0, 0);	// left open: the reset warns
	model.clearCachedData();
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Unbalanced changes record.");
	EXPECT_EQ(handler.entries[0].id, "[AbstractChartModel::clearCachedData]");
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_WARNING);
}

TEST(PlotvaneProcessWide, OneUnitList) {
	PlotvaneTest::CartesianTestModel model;
	ASSERT_TRUE(model.setAxisData(KOR::Unit("kg/m3").id(), PLV::AbstractChartModel::YAxis,
								  PLV::AbstractChartModel::AxisUnit));
	model.setAxisData("Density [$unit]", PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
	EXPECT_EQ(model.axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisDisplayTitleText).toString(),
			  QString("Density [kg/m3]"));
}
