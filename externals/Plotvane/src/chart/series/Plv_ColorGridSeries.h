/*	The chart-side series of a colour-grid chart: values over a rectilinear grid drawn as a
	colour image and/or contour lines, contour levels every interval from the lowest value.
	The series keeps its own copy of the grid and the values, so that it never reads the
	model's arrays after the model changed or was deleted.
*/
#ifndef Plv_ColorGridSeriesH
#define Plv_ColorGridSeriesH

#include <vector>

#include <QList>
#include <QPen>

#include <qwt_interval.h>

#include "Plv_ChartSeries.h"

namespace PLV {

class PlotSpectrogram;

/*! Colour-grid series on a spectrogram item. */
class PLV_EXPORT ColorGridSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! Most contour levels; an interval that needs more sets none. */
	static const int MAX_CONTOUR_LEVELS = 1000;

	/*! Item with an empty title, attached to nothing. */
	ColorGridSeries();
	ChartSeriesInfos::SeriesType type() const override { return ChartSeriesInfos::ColorGridSeries; }

	/*! Levels from min, every interval, below max (max itself is none). Empty for an interval
		not above 0, a NaN bound, min above max or more than MAX_CONTOUR_LEVELS levels.
	*/
	static QList<double> contourLevels(double min, double max, double interval);

	bool isInterpolated() const;
	double contourInterval() const { return m_contourInterval; }
	bool contourIntervalColor() const { return m_contourIntervalColor; }
	QPen contourPen() const { return m_contourPen; }
	const PlotSpectrogram * spectrogram() const;

private:
	ColorGridSeries(Chart * chart, const QString & title);
	PlotSpectrogram * item();

	/*! Checks the sizes (throws KOR::Exception), copies grid and values and hands them to
		the item with interpolation off, image on, levels recomputed.
	*/
	void setData(unsigned int xGridSize, const double * xGrid, unsigned int yGridSize, const double * yGrid,
				 unsigned int nx, unsigned int ny, const double * values);
	/*! 1 image, 2 contours, 3 or more both; 0 or less nothing. */
	void setDisplayMode(int mode);
	/*! NaN: nothing; else stores it and sets the levels. */
	void setContourInterval(double interval);
	void setZValueRange(const QwtInterval & range);
	void setContourPen(const QPen & pen);
	/*! True: contour lines in the colour map's colours; false: in the contour pen. */
	void setContourIntervalColor(bool fromColorMap);
	void setInterpolation(bool interpolation);
	void setLabelPlacement(unsigned int flags);
	void setLabelPlacement(bool on, unsigned int flag);
	void setLabelStep(int step);
	void setNPerLevel(int n);
	/*! Levels from the stored interval over the data's z interval. */
	void updateContourLevels();

	double				m_contourInterval;
	bool				m_contourIntervalColor = true;
	QPen				m_contourPen;
	std::vector<double>	m_xGrid;
	std::vector<double>	m_yGrid;
	std::vector<double>	m_values;

	friend class Chart;
};

} // namespace PLV

#endif // Plv_ColorGridSeriesH
