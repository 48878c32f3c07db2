/*	The chart model of colour-grid charts: one series of values over a rectilinear grid,
	drawn as a coloured image and/or contour lines with a colour bar. This class holds the
	appearance (interpolation and display modes, contour settings; the colour map, automatic
	or fixed value range and colour bar through AbstractColorScaleSeriesModel), addressed by
	series data roles and written as "ColorGridProperties"; a derived model supplies the grid
	and values through the roles 0 to 6.
*/
#ifndef Plv_AbstractColorGridSeriesModelH
#define Plv_AbstractColorGridSeriesModelH

#include <QPen>

#include "Plv_AbstractColorScaleSeriesModel.h"

namespace PLV {

/*! Colour-grid chart model (abstract: the data come from the derived model). */
class PLV_EXPORT AbstractColorGridSeriesModel : public AbstractColorScaleSeriesModel {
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

protected:
	AppearanceResult setAppearanceData(const QVariant & value, int role) override;
	void readAppearanceElement(const std::string & name, const TiXmlElement * element) override;
	void writeAppearanceElements(TiXmlElement * properties) const override;

	int				m_interpolationMode = 1;
	int				m_displayMode = 1;
	double			m_contourInterval;
	QPen			m_contourPen;
	unsigned int	m_contourLabelPlacement = 16;
	bool			m_contourIntervalColor = false;
};

} // namespace PLV

#endif // Plv_AbstractColorGridSeriesModelH
