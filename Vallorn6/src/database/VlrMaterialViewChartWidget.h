/*	Four small charts of the moisture functions of one material, shown by the material
	database browser: sorption isotherm, moisture retention, vapour permeability and liquid
	conductivity, each chosen above its chart.
*/
#ifndef VlrMaterialViewChartWidgetH
#define VlrMaterialViewChartWidgetH

#include <QWidget>

#include <KOR_UnitVector.h>

#include <MM_Material.h>

class QComboBox;
namespace PLV { class Chart; class LineSeriesContentModel; }

/*! The charts of one material; each widget keeps its own choice of functions. */
class VlrMaterialViewChartWidget : public QWidget {
	Q_OBJECT
public:
	/*! Kelvin factor at 293.15 K: rho_w R_v T in Pa. */
	static constexpr double KELVIN_FACTOR = 135403053.5;

	explicit VlrMaterialViewChartWidget(QWidget * parent = nullptr);

	/*! Copies the material, prepares the copy (errors ignored) and redraws all charts. */
	void setMaterial(const MM::Material & material);
	/*! The points of function f (0 to 5) of the material; false when the chart stays empty. */
	static bool functionPoints(const MM::Material & material, int f, KOR::UnitVector & x, KOR::UnitVector & y);

	QComboBox *						m_comboBox[4];
	PLV::Chart *					m_chart[4];
	PLV::LineSeriesContentModel *	m_chartModels[4];
	/*! The function each chart shows. */
	int								m_chartSelection[4] = { 0, 1, 2, 4 };

private:
	void updateChart(int chart);

	MM::Material					m_material;
};

#endif // VlrMaterialViewChartWidgetH
