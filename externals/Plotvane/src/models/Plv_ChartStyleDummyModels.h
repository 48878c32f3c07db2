/*	Chart models without data that only hold the properties of a chart style file while it
	is applied: one for line charts, one for colour grids.
*/
#ifndef Plv_ChartStyleDummyModelsH
#define Plv_ChartStyleDummyModelsH

#include "Plv_AbstractColorGridSeriesModel.h"
#include "Plv_AbstractLineSeriesModel.h"

namespace PLV {

/*! Line chart properties without values or construction lines. */
class PLV_EXPORT LineSeriesDummyModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	explicit LineSeriesDummyModel(QObject * parent = nullptr) : AbstractLineSeriesModel(parent) {}
	const double * xValues(unsigned int) const override { return nullptr; }
	const double * yValues(unsigned int) const override { return nullptr; }
};

/*! Colour grid properties (with the colour map) without values. */
class PLV_EXPORT ColorGridSeriesDummyModel : public AbstractColorGridSeriesModel {
	Q_OBJECT
public:
	explicit ColorGridSeriesDummyModel(QObject * parent = nullptr) : AbstractColorGridSeriesModel(parent) {}
	/*! One set of colour-grid series properties. */
	int seriesCount() const override { return 1; }
	void calculateValueRange() override {}
	void readSeriesBinary() override {}
	void writeSeriesBinary() const override {}
};

} // namespace PLV

#endif // Plv_ChartStyleDummyModelsH
