/*	The line chart model that owns its values: per series the x values as added, the x
	values converted into the x axis unit (milliseconds since 1970-01-01 UTC on a date-time
	axis) and the y values in the unit of the series' y axis. Adding a series fixes or checks
	the axis units; changing an axis unit converts the values and the fixed axis ranges.
	An axis unit the values cannot be converted into is refused before anything changes.
*/
#ifndef Plv_LineSeriesContentModelH
#define Plv_LineSeriesContentModelH

#include <memory>
#include <vector>

#include <KOR_UnitVector.h>

#include "Plv_AbstractLineSeriesModel.h"

namespace PLV {

/*! Line chart model with its own values. */
class PLV_EXPORT LineSeriesContentModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	explicit LineSeriesContentModel(QObject * parent = nullptr);
	~LineSeriesContentModel() override;

	/*! Number of series holding data. */
	int seriesCount() const override { return static_cast<int>(m_xValues.size()); }
	/*! Role SeriesValueCount gives the number of points; the others as in the base. */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Role SeriesValueCount is refused. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	/*! Stores the value; a unit, date-time flag or zero change converts all values and the
		fixed ranges. Throws the unit relation error, before anything changes, for a unit the
		values of the axis cannot be converted into.
	*/
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;
	void setSeriesData(int seriesIndex, const LineInformation & info) override {
		AbstractLineSeriesModel::setSeriesData(seriesIndex, info);
	}
	using AbstractCartesianChartModel::setAxisData;
	const double * xValues(unsigned int seriesIndex) const override;
	const double * yValues(unsigned int seriesIndex) const override;

	/*! Appends a series; its axis side follows from the units (see the class comment). */
	void addDataSet(const KOR::UnitVector & xValues, const KOR::UnitVector & yValues, const QString & title);
	/*! Replaces the values of a series; values with a unit are converted into the series'
		units, values without one taken as they are. Throws "X value unit not compatible" or
		"Y value unit not compatible" before anything changes.
	*/
	void setValues(unsigned int seriesIndex, const KOR::UnitVector & xValues, const KOR::UnitVector & yValues);
	/*! Overwrites the y values in place with as many numbers as the series has. */
	void setYValues(unsigned int seriesIndex, const double * yValues);
	/*! Appends one point (x must be above the last x value). */
	void appendData(unsigned int seriesIndex, double x, const KOR::Unit & xUnit, double y, const KOR::Unit & yUnit);
	/*! Removes one series. */
	void removeDataSet(unsigned int seriesIndex);
	/*! Removes all series (nothing happens without series). */
	void removeAllDataSets();
	/*! Removes all series and returns every property to its default, as a model reset. */
	void clear();

private:
	/*! Unit the converted x values are held in: "ms" on a date-time axis, else the x axis unit. */
	KOR::Unit xTargetUnit() const;
	/*! Milliseconds of the date-time zero on a date-time axis, else 0. */
	double xOffset() const;
	/*! Recomputes the converted x values of a series. */
	void convertXValues(unsigned int seriesIndex);
	KOR::Unit axisUnit(AxisPosition position) const;

	std::vector<std::unique_ptr<KOR::UnitVector>>	m_xValues;
	std::vector<std::unique_ptr<KOR::UnitVector>>	m_xValuesConverted;
	std::vector<std::unique_ptr<KOR::UnitVector>>	m_yValues;
};

} // namespace PLV

#endif // Plv_LineSeriesContentModelH
