/*	The colour scale that the colour-grid and vector-field models share, over both models:
	where its elements stand in the written properties (at the head, before each model's own,
	the colour map last) and the value range its settings give.
*/
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <Plv_AbstractColorGridSeriesModel.h>
#include <Plv_AbstractVectorFieldSeriesModel.h>

#include "PlotvaneTestSupport.h"

using PLV::AbstractColorGridSeriesModel;
using PLV::AbstractColorScaleSeriesModel;
using PLV::AbstractVectorFieldSeriesModel;
using PLV::Range;

namespace {

/*! One model: how to make it, its colour-scale roles, a setting of its own, and the heads of
	its properties as written with all properties and after the settings.
*/
struct ColorScaleCase {
	const char *													name;
	std::function<std::unique_ptr<AbstractColorScaleSeriesModel>()>	create;
	int																colorBarVisible, autoScale, minimumZ, maximumZ, valueRange;
	std::pair<int, QVariant>										ownSetting;
	std::string														allHead;
	std::string														changedHead;
};

const ColorScaleCase CASES[] = {
	{ "colour grid",
	  []() { return std::unique_ptr<AbstractColorScaleSeriesModel>(
				 new PlotvaneTest::GridModel({0, 1, 2}, {0, 1}, 2, 1, {0.2, 4.6})); },
	  AbstractColorGridSeriesModel::ColorGridColorBarVisible, AbstractColorGridSeriesModel::ColorGridAutoScale,
	  AbstractColorGridSeriesModel::ColorGridMinimumZ, AbstractColorGridSeriesModel::ColorGridMaximumZ,
	  AbstractColorGridSeriesModel::ColorGridValueRange, { AbstractColorGridSeriesModel::ColorGridDisplayMode, 2 },
	  "<Chart><ColorGridProperties><ColorBarVisible>true</ColorBarVisible><AutoScale>true</AutoScale>"
	  "<MinimumZ>NaN</MinimumZ><MaximumZ>NaN</MaximumZ><InterpolationMode>1</InterpolationMode><DisplayMode>1</DisplayMode>"
	  "<ContourInterval>NaN</ContourInterval><ContourPenWidth>1</ContourPenWidth><ContourPenStyle>1</ContourPenStyle>"
	  "<ContourPenColor>#000000</ContourPenColor><ContourIntervalColor>false</ContourIntervalColor>"
	  "<ContourLabelPlacement>16</ContourLabelPlacement><Type>LinearMap</Type>",
	  "<Chart><ColorGridProperties><ColorBarVisible>false</ColorBarVisible><AutoScale>false</AutoScale>"
	  "<MinimumZ>-0.5</MinimumZ><MaximumZ>2.5</MaximumZ><DisplayMode>2</DisplayMode><Type>LinearMap</Type>" },
	{ "vector field",
	  []() { return std::unique_ptr<AbstractColorScaleSeriesModel>(
				 new PlotvaneTest::FieldModel({0, 1}, {0, 0}, {3, 0}, {4, 0.5})); },
	  AbstractVectorFieldSeriesModel::VectorFieldColorBarVisible, AbstractVectorFieldSeriesModel::VectorFieldAutoScale,
	  AbstractVectorFieldSeriesModel::VectorFieldMinimumZ, AbstractVectorFieldSeriesModel::VectorFieldMaximumZ,
	  AbstractVectorFieldSeriesModel::VectorFieldValueRange, { AbstractVectorFieldSeriesModel::VectorFieldThinArrow, false },
	  "<Chart><VectorPlotProperties><ColorBarVisible>true</ColorBarVisible><AutoScale>true</AutoScale>"
	  "<MinimumZ>NaN</MinimumZ><MaximumZ>NaN</MaximumZ><RasterEnabled>true</RasterEnabled><RasterSize>15</RasterSize>"
	  "<ColoredArrowsEnabled>true</ColoredArrowsEnabled><UniformArrowColor>#000000</UniformArrowColor>"
	  "<IndicatorOrigin>2</IndicatorOrigin><ThinArrow>true</ThinArrow><MaximumArrowLength>50</MaximumArrowLength>"
	  "<MinimumArrowLength>0</MinimumArrowLength><ArrowScaleFactor>1</ArrowScaleFactor><Type>LinearMap</Type>",
	  // the raster size is always written
	  "<Chart><VectorPlotProperties><ColorBarVisible>false</ColorBarVisible><AutoScale>false</AutoScale>"
	  "<MinimumZ>-0.5</MinimumZ><MaximumZ>2.5</MaximumZ><RasterSize>15</RasterSize><ThinArrow>false</ThinArrow>"
	  "<Type>LinearMap</Type>" }
};

std::string head(const AbstractColorScaleSeriesModel & model, const std::string & expected) {
	return PlotvaneTest::xmlText(model).substr(0, expected.size());
}

} // namespace

TEST(ColorScaleXML, PropertiesStandInTheirOrder) {
	// the order of the elements is part of the file: files compare and merge by text
	for (const ColorScaleCase & c : CASES) {
		SCOPED_TRACE(c.name);
		std::unique_ptr<AbstractColorScaleSeriesModel> all = c.create();
		all->setWriteAll(true);
		EXPECT_EQ(head(*all, c.allHead), c.allHead);

		std::unique_ptr<AbstractColorScaleSeriesModel> changed = c.create();
		// automatic: the data's range, whole numbers outward
		EXPECT_EQ(changed->seriesData(0, c.valueRange).value<Range>(), Range(0, 5));
		for (const std::pair<int, QVariant> & s : { std::make_pair(c.colorBarVisible, QVariant(false)),
				std::make_pair(c.autoScale, QVariant(false)), std::make_pair(c.minimumZ, QVariant(-0.5)),
				std::make_pair(c.maximumZ, QVariant(2.5)), c.ownSetting })
			EXPECT_TRUE(changed->setSeriesData(s.second, 0, s.first)) << "role " << s.first;
		EXPECT_EQ(head(*changed, c.changedHead), c.changedHead);
		EXPECT_EQ(changed->seriesData(0, c.valueRange).value<Range>(), Range(-0.5, 2.5));
	}
}
