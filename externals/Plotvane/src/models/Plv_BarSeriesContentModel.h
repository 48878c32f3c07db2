/*	The bar chart model that owns its values: one vector per bar group (all in the left y
	axis unit), the groups at x = 0, 1, ..., n-1 with one label each. Bar charts use the x
	axis and the left y axis only.
*/
#ifndef Plv_BarSeriesContentModelH
#define Plv_BarSeriesContentModelH

#include <vector>

#include <KOR_UnitVector.h>

#include "Plv_AbstractBarSeriesModel.h"

namespace PLV {

/*! Bar chart model with its own values. */
class PLV_EXPORT BarSeriesContentModel : public AbstractBarSeriesModel {
	Q_OBJECT
public:
	explicit BarSeriesContentModel(QObject * parent = nullptr);
	~BarSeriesContentModel() override;

	/*! 1 with values, else 0. */
	int seriesCount() const override { return m_yValues.empty() ? 0 : 1; }
	/*! Role SeriesValueCount gives the number of groups. */
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	using AbstractBarSeriesModel::setSeriesData;
	/*! The right y axis has no enabled state (invalid QVariant). */
	QVariant axisData(AxisPosition position, int role) const override;
	/*! Refuses the right y axis, and (returning false before anything changes) a unit the
		values cannot be converted into; converts values and fixed ranges on a unit change.
	*/
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;
	using AbstractCartesianChartModel::setAxisData;
	unsigned int yValuesCount() const override;
	const double * xValues() const override;
	const double * yValues(unsigned int groupIndex) const override;
	QStringList xLabels() const override { return m_xLabels; }

	/*! One vector per label (the bars of a group); no labels clears the model. Throws
		"Incompatible x units: y-value unit = %1, y-axis unit = %2" before anything changes.
	*/
	void setValues(const QStringList & labels, const std::vector<KOR::UnitVector> & values, const QString & title);
	/*! Removes all values and returns every property to its default, as a model reset. */
	void clear();

private:
	void convertXValues();

	KOR::UnitVector					m_xValues;
	KOR::UnitVector					m_xValuesConverted;
	std::vector<KOR::UnitVector>	m_yValues;
	QStringList						m_xLabels;
};

} // namespace PLV

#endif // Plv_BarSeriesContentModelH
