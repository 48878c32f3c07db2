/*	The stand-by data of a locked curve: one sample at (0, 0), an empty bounding rectangle. */
#ifndef Plv_SeriesDataEmptyH
#define Plv_SeriesDataEmptyH

#include <qwt_series_data.h>

#include "Plv_Export.h"

namespace PLV {

/*! Placeholder series data. */
class PLV_EXPORT SeriesDataEmpty : public QwtSeriesData<QPointF> {
public:
	SeriesDataEmpty() = default;
	size_t size() const override { return 1; }
	QPointF sample(size_t) const override { return QPointF(0, 0); }
	QRectF boundingRect() const override { return QRectF(0, 0, 0, 0); }
};

} // namespace PLV

#endif // Plv_SeriesDataEmptyH
