/*	The type of a chart series and of a chart model. */
#ifndef Plv_ChartSeriesInfosH
#define Plv_ChartSeriesInfosH

#include "Plv_Export.h"

namespace PLV {

/*! Scope of the series type enumeration (no data members). */
struct PLV_EXPORT ChartSeriesInfos {
	/*! The type of a series or chart model. The values 2 and 3 are given by no model. */
	enum SeriesType {
		UnknownSeries	= 0,	///< no particular type (the chart series base)
		LineSeries		= 1,	///< line series
		ColorGridSeries	= 4,	///< colour grid
		BarSeries		= 5,	///< bar series
		VectorFieldSeries = 6	///< vector field
	};
};

} // namespace PLV

#endif // Plv_ChartSeriesInfosH
