/*	The moisture function charts of the database browser: sampled grids and stored tables,
	axis ranges, empty charts for materials without the transport, choices per widget.
*/
#include <cmath>

#include <QComboBox>
#include <QTemporaryDir>

#include <Plv_LineSeriesContentModel.h>

#include "VlrMaterialViewChartWidget.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"

namespace {

using namespace VlrTestMaterials;
using PLV::AbstractChartModel;

class MaterialViewChartTest : public VlrProgramFixture {
protected:
	MM::Material material(const QByteArray & text) {
		EXPECT_TRUE(writeFile(m_tmp.path(), "m_1.m6", text));
		MM::Material m;
		m.read(KOR::Path(m_tmp.filePath("m_1.m6").toStdString()));
		try {
			m.prepareCalculation(true);
		}
		catch (std::exception &) {
			m.prepareCalculation(false);	// heat data only
		}
		return m;
	}
	static double axis(PLV::LineSeriesContentModel * m, AbstractChartModel::AxisPosition a, int role) {
		return m->axisData(a, role).toDouble();
	}
	QTemporaryDir m_tmp;
};


TEST_F(MaterialViewChartTest, sampledGridsAndStoredTables) {
	const MM::Material brick = material(VlrTestMaterials::brick());
	KOR::UnitVector x, y;
	// storage given over the suction pressure: the humidity grid is sampled (201 points)
	ASSERT_TRUE(VlrMaterialViewChartWidget::functionPoints(brick, 0, x, y));
	ASSERT_EQ(x.m_values.size(), 201u);
	EXPECT_DOUBLE_EQ(x.m_values[0], 0);
	EXPECT_NEAR(x.m_values[99], 79.2, 1e-9);		// percent
	EXPECT_NEAR(x.m_values[100], 80, 1e-9);
	EXPECT_NEAR(x.m_values[200], 100, 1e-9);
	EXPECT_NEAR(y.m_values[200], 0.25, 1e-3);		// saturated at 100 %
	// and plotted from its table over log pC
	ASSERT_TRUE(VlrMaterialViewChartWidget::functionPoints(brick, 1, x, y));
	EXPECT_EQ(x.m_values.size(), 17u);
	EXPECT_DOUBLE_EQ(y.m_values.front(), 0.25);
	// liquid conductivity from the stored lgKl table, y = 10^lgKl
	ASSERT_TRUE(VlrMaterialViewChartWidget::functionPoints(brick, 4, x, y));
	EXPECT_EQ(x.m_values.size(), 18u);
	EXPECT_NEAR(std::log10(y.m_values.back()), -6.93, 1e-12);
	// vapour permeability sampled over moisture content (401 points to THETA_EFF)
	ASSERT_TRUE(VlrMaterialViewChartWidget::functionPoints(brick, 2, x, y));
	ASSERT_EQ(x.m_values.size(), 401u);
	EXPECT_NEAR(x.m_values.back(), 0.25, 1e-12);
	// over relative humidity, by the Kelvin relation at 293.15 K
	ASSERT_TRUE(VlrMaterialViewChartWidget::functionPoints(brick, 3, x, y));
	const double theta = 0.25 * 100 / 400;
	const double pl = brick.m_moistureStorage.pl_Thetal(theta, 293.15, -100);
	EXPECT_NEAR(x.m_values[100], 100 * std::exp(pl / 135403053.5), 1e-9);
	EXPECT_FALSE(VlrMaterialViewChartWidget::functionPoints(brick, 6, x, y));
}


TEST_F(MaterialViewChartTest, materialsWithoutTheTransportGiveEmptyCharts) {
	const MM::Material screed = material(thermalOnly());
	KOR::UnitVector x, y;
	for (int f = 0; f < 6; ++f)
		EXPECT_FALSE(VlrMaterialViewChartWidget::functionPoints(screed, f, x, y)) << f;
	VlrMaterialViewChartWidget w;
	w.setMaterial(screed);
	for (int c = 0; c < 4; ++c)
		EXPECT_EQ(w.m_chartModels[c]->seriesCount(), 0) << c;
}


TEST_F(MaterialViewChartTest, axisRangesAndPerWidgetChoices) {
	VlrMaterialViewChartWidget a;
	EXPECT_EQ(a.m_comboBox[3]->currentIndex(), 4);
	for (int c = 0; c < 4; ++c)
		EXPECT_EQ(a.m_chartModels[c]->seriesCount(), 0) << "empty before a material";
	a.setMaterial(material(VlrTestMaterials::brick()));
	PLV::LineSeriesContentModel * retention = a.m_chartModels[1];
	EXPECT_DOUBLE_EQ(axis(retention, AbstractChartModel::XAxis, AbstractChartModel::AxisMaximum), 12);
	EXPECT_DOUBLE_EQ(axis(retention, AbstractChartModel::YAxis, AbstractChartModel::AxisMaximum), 0.25);
	PLV::LineSeriesContentModel * kl = a.m_chartModels[3];
	const double top = axis(kl, AbstractChartModel::YAxis, AbstractChartModel::AxisMaximum);
	EXPECT_NEAR(top, 1.05 * std::pow(10, -6.93), 1e-15);
	// the smallest values lie far below: the axis starts at a ten-thousandth of the largest
	EXPECT_NEAR(axis(kl, AbstractChartModel::YAxis, AbstractChartModel::AxisMinimum), 1e-4 * std::pow(10, -6.93), 1e-18);
	EXPECT_TRUE(kl->axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisLogarithmic).toBool());
	// a second widget's choice leaves the first alone
	a.m_comboBox[0]->setCurrentIndex(5);
	VlrMaterialViewChartWidget b;
	EXPECT_EQ(a.m_chartSelection[0], 5);
	b.m_comboBox[0]->setCurrentIndex(3);
	EXPECT_EQ(a.m_chartSelection[0], 5);
	EXPECT_EQ(b.m_chartSelection[0], 3);
}

} // namespace
