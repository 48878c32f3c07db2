/*	The curve of one line series. It draws from raw x and y arrays owned by the chart model
	without copying them, can be locked while the model changes those arrays (nothing is
	drawn and the arrays are never read then), and can skip points with a NaN coordinate,
	which then break the line. Also the small items of line charts: the data reduction of
	exported curves, the plot layout and the marker line.
*/
#ifndef Plv_PlotCurveH
#define Plv_PlotCurveH

#include <QList>
#include <QPolygonF>
#include <QString>

#include <qwt_curve_fitter.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>

#include <QwtAddons_TrackerInterface.h>

#include "Plv_Export.h"
#include "Plv_Marker.h"
#include "Plv_SeriesDataEmpty.h"

namespace PLV {

/*! Curve on raw arrays with a lock and an optional NaN check, listed by the plot tracker
	with its value interpolated at the cursor's x.
*/
class PLV_EXPORT PlotCurve : public QwtPlotCurve, public QwtAddons::PlotItemTrackerInterface {
public:
	PlotCurve();
	explicit PlotCurve(const QString & title);
	explicit PlotCurve(const QwtText & title);
	~PlotCurve() override;

	/*! Locks the curve (locks nest). */
	void lockData() { ++m_lockCount; }
	/*! Releases one lock (nothing at 0). */
	void unlockData() { if (m_lockCount > 0) --m_lockCount; }
	/*! The lock counter. */
	int lockCount() const { return m_lockCount; }
	/*! Samples with a NaN coordinate are left out and break the line. */
	void setNaNCheck(bool check) { m_nanCheck = check; }

	/*! The placeholder while locked, else the curve's data. */
	QwtSeriesData<QPointF> * data();
	const QwtSeriesData<QPointF> * data() const;
	/*! 0 while locked. */
	size_t dataSize() const override;
	/*! An invalid rectangle while locked. */
	QRectF dataRect() const override;
	/*! 0 while locked, else the coordinate of the sample. */
	double x(int index) const;
	double y(int index) const;

	/*! Hands the arrays to the curve (not copied); nothing happens while locked. */
	void setRawSamples(const double * xData, const double * yData, int size);
	/*! As above; while locked the error text becomes "curve is locked" and false is returned. */
	bool setRawSamples(const double * xData, const double * yData, int size, QString & errorText);

	/*! The range of the samples ignoring NaN coordinates; invalid while locked or without samples. */
	QRectF boundingRect() const override;
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;

	/*! The curve's value interpolated at the position's x, in the pen colour; nothing while
		locked or where the curve has no segment.
	*/
	QwtAddons::TrackerInfo trackerInfoAt(const QPointF & plotPos) const override;
	/*! "<value>: <title>", the value in the locale's format, fixed with 2 decimals, right
		aligned in 6 characters.
	*/
	QString trackerValueText(const QwtAddons::TrackerInfo & info) const override;
	/*! The curve title. */
	QString trackerData() const override;
	/*! The value text alone: it already names the curve. */
	QString trackerRowText(const QwtAddons::TrackerInfo & info) const override;

protected:
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;
	void drawSymbols(QPainter * painter, const QwtSymbol & symbol, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					 const QRectF & canvasRect, int from, int to) const override;

private:
	// data reaches a curve only through setRawSamples()
	void setData(const QList<double> &, const QList<double> &);
	void setData(const QPolygonF &);
	void setData(const double *, const double *, int);
	void setData(QwtSeriesData<QPointF> *);

	int				m_lockCount = 0;
	bool			m_nanCheck = false;
	SeriesDataEmpty	* m_emptyData;
};

/*! Weeds a curve for vector export until at most 500 points remain (tolerance up to 0.1). */
class PLV_EXPORT DataReductionCurveFitter : public QwtWeedingCurveFitter {
public:
	DataReductionCurveFitter() : QwtWeedingCurveFitter(1.0) {}
	QPolygonF fitCurve(const QPolygonF & points) const override;
};

/*! The plot layout of the charts: frames are always ignored. */
class PLV_EXPORT PlotLayout : public QwtPlotLayout {
public:
	PlotLayout() = default;
	void activate(const QwtPlot * plot, const QRectF & rect, Options options = Options()) override;
};

/*! A marker line built from a marker record. */
class PLV_EXPORT PlotMarker : public QwtPlotMarker {
public:
	PlotMarker() = default;
	/*! Applies every field of the record. */
	void setProperties(const Marker & marker);
};

} // namespace PLV

#endif // Plv_PlotCurveH
