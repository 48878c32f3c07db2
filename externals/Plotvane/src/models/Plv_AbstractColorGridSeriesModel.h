/*	The chart model of colour-grid charts: one series of values over a rectilinear grid,
	drawn as a coloured image and/or contour lines with a colour bar. This class holds the
	appearance (colour map, automatic or fixed value range, interpolation and display modes,
	contour settings), addressed by series data roles and written as "ColorGridProperties";
	a derived model supplies the grid and values through the roles 0 to 6.
*/
#ifndef Plv_AbstractColorGridSeriesModelH
#define Plv_AbstractColorGridSeriesModelH

#include <QPair>
#include <QPen>

#include "Plv_AbstractCartesianChartModel.h"
#include "Plv_ColorMap.h"

namespace PLV {

/*! A value range (minimum, maximum). */
typedef QPair<double, double> Range;

/*! Colour-grid chart model (abstract: the data come from the derived model). */
class PLV_EXPORT AbstractColorGridSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! The series data roles. */
	enum ColorGridSeriesDataRole {
		ColorGridXGrid,					///< const double *, derived model
		ColorGridXGridSize,				///< unsigned int, derived model
		ColorGridYGrid,					///< const double *, derived model
		ColorGridYGridSize,				///< unsigned int, derived model
		ColorGridXValueCount,			///< unsigned int (values per row), derived model
		ColorGridYValueCount,			///< unsigned int (rows), derived model
		ColorGridValues,				///< const double *, derived model
		ColorGridColorMap,				///< PLV::ColorMap
		ColorGridAutoScale,				///< bool, signalled as ColorGridValueRange
		ColorGridMinimumZ,				///< double, signalled as ColorGridValueRange
		ColorGridMaximumZ,				///< double, signalled as ColorGridValueRange
		ColorGridDataMinimum,			///< double (floor of the smallest value), or int 0
		ColorGridDataMaximum,			///< double (ceil of the largest value), or int 0
		ColorGridValueRange,			///< Range, read-only
		ColorGridInterpolationMode,		///< int
		ColorGridDisplayMode,			///< int: 1 image, 2 contours, 3 both
		ColorGridColorBarVisible,		///< bool
		ColorGridContourIntervalColor,	///< bool
		ColorGridContourInterval,		///< double (NaN automatic), or int 1
		ColorGridContourPen,			///< QPen
		ColorGridContourLabelPlacement,	///< unsigned int
		NUM_CGSDR
	};

	explicit AbstractColorGridSeriesModel(QObject * parent);
	~AbstractColorGridSeriesModel() override;

	ChartSeriesInfos::SeriesType chartType() const override { return ChartSeriesInfos::ColorGridSeries; }
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Binary series data: nothing here. */
	virtual void readSeriesBinary() {}
	virtual void writeSeriesBinary() const {}
	/*! Fixes the value range from the data (derived model). */
	virtual void calculateValueRange() = 0;

protected:
	void readProperties(const TiXmlElement * element) override;

	ColorMap		m_colorMap;
	bool			m_autoScale = true;
	double			m_minimumZ;
	double			m_maximumZ;
	int				m_interpolationMode = 1;
	int				m_displayMode = 1;
	bool			m_colorBarVisible = true;
	double			m_contourInterval;
	QPen			m_contourPen;
	unsigned int	m_contourLabelPlacement = 16;
	bool			m_contourIntervalColor = false;
};

} // namespace PLV

Q_DECLARE_METATYPE(const double *)

#endif // Plv_AbstractColorGridSeriesModelH
