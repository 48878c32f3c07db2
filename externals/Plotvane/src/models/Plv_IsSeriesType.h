/*	A predicate that finds chart series of one type, e.g. in std::find_if over the chart's
	series list.
*/
#ifndef Plv_IsSeriesTypeH
#define Plv_IsSeriesTypeH

#include "Plv_ChartSeries.h"
#include "Plv_ChartSeriesInfos.h"

namespace PLV {

/*! True for series whose type() is the held type. */
class IsSeriesType {
public:
	explicit IsSeriesType(ChartSeriesInfos::SeriesType type) : m_type(type) {}
	bool operator()(const ChartSeries * series) const { return series != nullptr && series->type() == m_type; }

private:
	ChartSeriesInfos::SeriesType m_type;
};

} // namespace PLV

#endif // Plv_IsSeriesTypeH
