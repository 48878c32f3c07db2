/*
 * Draws four small charts of a material's moisture functions, each with a combo box that selects
 * one of six functions. setMaterial() stores a copy of the material and redraws all four; a new
 * selection redraws only its own chart. For each redraw, updateChart() gets the points from
 * functionPoints(), which takes them from stored tables or samples the material model, and then
 * sets axes, titles and pen. A function that the material does not provide leaves the chart empty.
 */
#include "VlrMaterialViewChartWidget.h"
#include "VlrDisplayUnitText.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QFont>
#include <QPen>
#include <QVBoxLayout>

#include <KOR_Math.h>
#include <KOR_Physics.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

using PLV::AbstractChartModel;

namespace {

// Temperature in kelvin, 20 degrees Celsius, used for the conversions between moisture content,
// pressure and humidity. KELVIN_FACTOR has to belong to the same temperature.
const double T_REF = 293.15;

// The position in this list is the function number used by functionPoints(), by the switch and the
// pen colours in updateChart() and by the stored selection, so a change of order has to be made in
// all of them. The macro only marks the texts; tr() translates them when the combo boxes are
// filled.
const char * const FUNCTIONS[6] = {
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Sorption isotherm: ThetaL(rh)"),
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Moisture retention function: ThetaL(pC)"),
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Vapour permeability: Kv(ThetaL)"),
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Vapour permeability: Kv(rh)"),
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Liquid conductivity: Kl(ThetaL)"),
	QT_TRANSLATE_NOOP("VlrMaterialViewChartWidget", "Liquid conductivity: Kl(rh)")
};

/*! Relative humidity in percent of a moisture content, by the Kelvin relation at 293.15 K. */
double relativeHumidityPercent(const MM::Material & m, double theta) {
	const double pl = m.m_moistureStorage.pl_Thetal(theta, T_REF, -100);
	// A pressure of 0 gives 100 %; a pressure of minus KELVIN_FACTOR gives 100/e, about 36.8 %.
	return 100 * std::exp(pl / VlrMaterialViewChartWidget::KELVIN_FACTOR);
}

} // namespace


VlrMaterialViewChartWidget::VlrMaterialViewChartWidget(QWidget * parent) : QWidget(parent) {
	setObjectName("VlrMaterialViewChartWidget");
	resize(470, 700);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	for (int i = 0; i < 4; ++i) {
		m_comboBox[i] = new QComboBox(this);
		m_comboBox[i]->setObjectName(QString("comboBoxChartSelection%1").arg(i + 1));
		for (const char * f : FUNCTIONS)
			m_comboBox[i]->addItem(tr(f));
		m_comboBox[i]->setCurrentIndex(m_chartSelection[i]);
		m_chartModels[i] = new PLV::LineSeriesContentModel(this);
		m_chart[i] = new PLV::Chart(this);
		m_chart[i]->setObjectName(QString("widgetChart%1").arg(i + 1));
		m_chart[i]->setMaximumHeight(200);
		m_chart[i]->setModel(m_chartModels[i]);
		lay->addWidget(m_comboBox[i]);
		lay->addWidget(m_chart[i]);
		// Connected only after the start index is set and the model exists, so that filling the
		// combo box does not trigger a redraw.
		connect(m_comboBox[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, i](int index) {
			m_chartSelection[i] = index;
			updateChart(i);
		});
	}
}


void VlrMaterialViewChartWidget::setMaterial(const MM::Material & material) {
	// The preparation below works on this copy and leaves the caller's material unchanged.
	m_material = material;
	try {
		m_material.prepareCalculation(true);
	}
	catch (std::exception &) {
		// drawn from the unprepared copy
	}
	for (int i = 0; i < 4; ++i)
		updateChart(i);
}


bool VlrMaterialViewChartWidget::functionPoints(const MM::Material & m, int f, KOR::UnitVector & x, KOR::UnitVector & y) {
	// Cleared before the first return, so that a false result never leaves points of an earlier
	// call behind.
	x.clear();
	y.clear();
	if (f < 0 || f > 5)
		return false;
	const int caps = m.capabilities();
	const bool vapour = (caps & MM::Material::CAP_VAPOR) != 0, liquid = (caps & MM::Material::CAP_LIQUID) != 0;
	// Storage functions (0 and 1) need vapour or liquid transport, functions 2 and 3 need vapour,
	// 4 and 5 need liquid.
	if ((f <= 1 && !vapour && !liquid) || ((f == 2 || f == 3) && !vapour) || ((f == 4 || f == 5) && !liquid))
		return false;
	const MM::MoistureStorage & ms = m.m_moistureStorage;
	const MM::MoistureTransport & mt = m.m_moistureTransport[0];
	// Conductivity is offered only with a filled table, even where the values are later computed
	// by the model.
	if ((f == 4 || f == 5) && mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].empty())
		return false;
	const double thetaEff = m.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	try {
		std::vector<double> & xs = x.m_values;
		std::vector<double> & ys = y.m_values;
		if (f == 0) {
			const KOR::LinearSpline & table = ms.m_functions[MM::MoistureStorage::F_Thetal_RH];
			if (ms.m_type == MM::MoistureStorage::ST_RH_SPLINE) {
				xs = table.m_x;
				ys = table.m_y;
			}
			else {
				// The steps are 0.008 up to 0.792 and 0.002 from 0.8 to 1.0, which is finer at
				// high humidity. The first loop stops at 99 so that 0.8 does not occur twice.
				for (int k = 0; k < 100; ++k)
					xs.push_back(0.008 * k);
				for (int k = 0; k <= 100; ++k)
					xs.push_back(0.8 + 0.002 * k);
				for (double phi : xs)
					ys.push_back(ms.Thetal_pl(KOR::capillaryPressureFromRelHumidity(phi, T_REF), T_REF));
			}
			x.m_unit = KOR::Unit("---");
			// The values are fractions up to here; 0.8 becomes 80 to fit the axis from 0 to 100.
			x.convert(KOR::Unit("%"));
			y.m_unit = KOR::Unit("m3/m3");
		}
		else if (f == 1) {
			if (ms.m_type == MM::MoistureStorage::ST_PC_SPLINE) {
				xs = ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].m_x;
				ys = ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].m_y;
			}
			else {
				// 401 points from 0 to 12 in steps of 0.03 on the logarithmic scale. The model
				// expects a liquid pressure, hence the negative sign: 3 stands for -1000 Pa.
				for (int k = 0; k <= 400; ++k)
					xs.push_back(12.0 * k / 400);
				for (double lg : xs)
					ys.push_back(ms.Thetal_pl(-KOR::f_pow10(lg), T_REF));
			}
			x.m_unit = KOR::Unit("logPa");
			y.m_unit = KOR::Unit("m3/m3");
		}
		else {
			const bool kv = f == 2 || f == 3;
			const bool stored = kv ? mt.m_vaporModel == MM::MoistureTransport::VM_KV_FUNCTION
								   : mt.m_liquidModel == MM::MoistureTransport::LM_KL_FUNCTION;
			if (stored) {
				const KOR::LinearSpline & table = mt.m_functions[kv ? MM::MoistureTransport::F_lgKv_Thetal : MM::MoistureTransport::F_lgKl_Thetal];
				// The table holds moisture contents with decimal logarithms, so a stored -10 is
				// drawn as 1e-10.
				xs = table.m_x;
				for (double lg : table.m_y)
					ys.push_back(KOR::f_pow10(lg));
			}
			else {
				for (int k = 0; k <= 400; ++k)
					xs.push_back(thetaEff * k / 400);
				for (double theta : xs)
					ys.push_back(kv ? mt.Kv(theta, 0) : mt.Kl(theta));
			}
			// Converted last, since the y values above are computed from the moisture contents
			// that this overwrites.
			if (f == 3 || f == 5)
				for (double & theta : xs)
					theta = relativeHumidityPercent(m, theta);
			x.m_unit = KOR::Unit(f == 3 || f == 5 ? "%" : "m3/m3");
			y.m_unit = KOR::Unit("s");
		}
	}
	catch (std::exception &) {
		// An exception may come halfway, with more x than y values; such a partial curve must not
		// be drawn.
		x.clear();
		y.clear();
		return false;
	}
	return !x.m_values.empty();
}


void VlrMaterialViewChartWidget::updateChart(int chart) {
	PLV::LineSeriesContentModel * model = m_chartModels[chart];
	// Emptied first, so that the old curve disappears even when the new function has no points.
	model->clear();
	// small fonts: four charts share the narrow pane
	QFont titleFont = model->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont).value<QFont>();
	titleFont.setPointSize(8);
	const QFont labelFont = titleFont;
	titleFont.setBold(true);
	for (AbstractChartModel::AxisPosition a : { AbstractChartModel::XAxis, AbstractChartModel::YAxis }) {
		model->setAxisData(titleFont, a, AbstractChartModel::AxisTitleFont);
		model->setAxisData(labelFont, a, AbstractChartModel::AxisLabelFont);
	}
	model->setData(false, AbstractChartModel::LegendVisible);
	model->setData(QString(), AbstractChartModel::TitleText);
	const int f = m_chartSelection[chart];
	KOR::UnitVector x, y;
	if (!functionPoints(m_material, f, x, y))
		return;
	static const char * const PENS[6] = { "#5050ff", "#0000a0", "#8080c0", "#8080c0", "#2020b0", "#2020b0" };
	const double thetaEff = m_material.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	const auto [yMinIt, yMaxIt] = std::minmax_element(y.m_values.begin(), y.m_values.end());
	double xMin = 0, xMax = 100, yMin = 0, yMax = 0;
	QString xTitle = tr("Relative humidity [%]"), yTitle = tr("Moisture content [m3/m3]");
	switch (f) {
		// The moisture content rises with humidity, so the last point is the highest; over
		// capillary pressure (case 1) it falls, so the first one is.
		case 0: yMax = y.m_values.back(); break;
		case 1: xMax = 12; yMax = y.m_values.front(); xTitle = tr("Capillary pressure [log(Pa)]"); break;
		default:
			if (f == 2 || f == 4) {
				xMax = thetaEff;
				xTitle = tr("Moisture content [m3/m3]");
			}
			yMax = 1.05 * *yMaxIt;
			// The axis is logarithmic and needs a lower limit above zero. Vapour values are cut at
			// 1e-16, liquid values four decades below their maximum: with a maximum of 1e-8 and a
			// minimum of 1e-20 the axis starts at 1e-12.
			yMin = f <= 3 ? std::max(1e-16, 0.95 * *yMinIt) : std::max(1e-4 * *yMaxIt, 0.95 * *yMinIt);
			yTitle = f <= 3 ? tr("Vapour permeability [s]") : tr("Liquid conductivity [s]");
	}
	try {
		// The data set has to be added before its pen is set, as the pen refers to series 0.
		model->addDataSet(x, y, QString());
		QPen pen(QColor(PENS[f]));
		pen.setWidthF(2.0);
		model->setSeriesData(pen, 0, PLV::AbstractLineSeriesModel::SeriesPen);
		model->setAxisData(xMin, AbstractChartModel::XAxis, AbstractChartModel::AxisMinimum);
		model->setAxisData(xMax, AbstractChartModel::XAxis, AbstractChartModel::AxisMaximum);
		model->setAxisData(false, AbstractChartModel::XAxis, AbstractChartModel::AxisAutoscale);
		model->setAxisData(VlrDisplayUnitText::withDisplayUnits(xTitle), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
		model->setAxisData(yMin, AbstractChartModel::YAxis, AbstractChartModel::AxisMinimum);
		model->setAxisData(yMax, AbstractChartModel::YAxis, AbstractChartModel::AxisMaximum);
		model->setAxisData(false, AbstractChartModel::YAxis, AbstractChartModel::AxisAutoscale);
		if (f >= 2) {
			model->setAxisData(true, AbstractChartModel::YAxis, AbstractChartModel::AxisLogarithmic);
			model->setAxisData(9, AbstractChartModel::YAxis, AbstractChartModel::AxisMaxMinorScale);
		}
		model->setAxisData(VlrDisplayUnitText::withDisplayUnits(yTitle), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	}
	catch (std::exception &) {
		// Removes a chart that was only partly set up when the exception came.
		model->clear();
	}
}
