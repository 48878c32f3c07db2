/*	The chart model of vector-field charts: one arrow per point, coloured by a colour map
	over the magnitude or in one colour, optionally thinned on a raster. This class holds the
	appearance (raster, arrow shape and length limits; the colour map, value range and colour
	bar through AbstractColorScaleSeriesModel), addressed by series data roles and written as
	"VectorPlotProperties"; a derived model supplies the points and components through the
	roles 0 to 4.
*/
#ifndef Plv_AbstractVectorFieldSeriesModelH
#define Plv_AbstractVectorFieldSeriesModelH

#include <QColor>

#include "Plv_AbstractColorScaleSeriesModel.h"

namespace PLV {

/*! Vector-field chart model (abstract: the data come from the derived model). */
class PLV_EXPORT AbstractVectorFieldSeriesModel : public AbstractColorScaleSeriesModel {
	Q_OBJECT
public:
	/*! The series data roles. */
	enum VectorFieldSeriesDataRole {
		VectorFieldPointCount,				///< unsigned int, derived model
		VectorFieldXValues,					///< const double *, derived model
		VectorFieldYValues,					///< const double *, derived model
		VectorFieldUValues,					///< const double *, derived model
		VectorFieldVValues,					///< const double *, derived model
		VectorFieldColorMap,				///< PLV::ColorMap
		VectorFieldAutoScale,				///< bool, signalled as VectorFieldValueRange
		VectorFieldMinimumZ,				///< double, signalled as VectorFieldValueRange
		VectorFieldMaximumZ,				///< double, signalled as VectorFieldValueRange
		VectorFieldMagnitudeMinimum,		///< double (floor), or int 0
		VectorFieldMagnitudeMaximum,		///< double (ceil), or int 0
		VectorFieldValueRange,				///< Range, read-only
		VectorFieldColorBarVisible,			///< bool
		VectorFieldRasterEnabled,			///< bool
		VectorFieldRasterSize,				///< int
		VectorFieldColoredArrowsEnabled,	///< bool
		VectorFieldUniformArrowColor,		///< QColor
		VectorFieldIndicatorOrigin,			///< int
		VectorFieldThinArrow,				///< bool
		VectorFieldMaximumArrowLength,		///< double, pixels
		VectorFieldMinimumArrowLength,		///< double, pixels
		VectorFieldArrowScaleFactor,		///< double, pixels per unit of magnitude
		NUM_VFSDR
	};

	/*! The legend is hidden in vector-field charts. */
	explicit AbstractVectorFieldSeriesModel(QObject * parent);
	~AbstractVectorFieldSeriesModel() override;

	ChartSeriesInfos::SeriesType chartType() const override { return ChartSeriesInfos::VectorFieldSeries; }
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! A unit change of a model with series is also announced as seriesViewChanged(0, 0, VectorFieldRasterSize). */
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;
	using AbstractCartesianChartModel::setAxisData;

protected:
	AppearanceResult setAppearanceData(const QVariant & value, int role) override;
	void readAppearanceElement(const std::string & name, const TiXmlElement * element) override;
	void writeAppearanceElements(TiXmlElement * properties) const override;

	bool			m_rasterEnabled = true;
	int				m_rasterSize = 15;
	bool			m_coloredArrowsEnabled = true;
	QColor			m_uniformArrowColor = Qt::black;
	int				m_indicatorOrigin = 2;
	bool			m_thinArrow = true;
	double			m_maximumArrowLength = 50;
	double			m_minimumArrowLength = 0;
	double			m_arrowScaleFactor = 1;
};

} // namespace PLV

#endif // Plv_AbstractVectorFieldSeriesModelH
