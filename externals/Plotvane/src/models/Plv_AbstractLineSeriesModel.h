/*	The chart model of line charts: the appearance of each line series (title, pen, axis
	side, curve and symbol styles, legend entry, brush), addressed by series data roles and
	written as "SeriesProperties". The values belong to the derived content model, which
	answers xValues() and yValues().
*/
#ifndef Plv_AbstractLineSeriesModelH
#define Plv_AbstractLineSeriesModelH

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>

#include "Plv_AbstractCartesianChartModel.h"

namespace PLV {

/*! Line chart model (abstract: the values come from the derived model). */
class PLV_EXPORT AbstractLineSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! The series data roles (0 to 2 mean the same in the bar models). */
	enum LineSeriesDataRole {
		SeriesValueCount,		///< int, answered by the content model only
		SeriesTitle,			///< QString, always stored and signalled
		SeriesDisplayTitleText,	///< QString, read-only
		SeriesPen,				///< QPen
		SeriesLineWidth,		///< int
		SeriesColor,			///< QColor (pen colour)
		SeriesLeftAxis,			///< bool, moves the series between the y axes
		SeriesLineStyle,		///< int, QwtPlotCurve::CurveStyle (-1 none)
		SeriesMarkerStyle,		///< int, QwtSymbol::Style (-1 no symbol)
		SeriesInverted,			///< bool
		SeriesFitted,			///< bool, stored only
		SeriesInLegend,			///< bool
		SeriesMarkerSize,		///< unsigned int
		SeriesMarkerFilled,		///< bool
		SeriesMarkerColor,		///< QColor
		SeriesBrush,			///< QBrush
		NUM_LSDR
	};

	/*! Appearance of one series. */
	struct PLV_EXPORT LineInformation {
		LineInformation();

		QString			m_title;
		QPen			m_pen;
		bool			m_leftAxis = true;
		int				m_lineStyle = 0;
		int				m_markerStyle = -1;
		bool			m_inverted = false;
		bool			m_fitted = false;
		bool			m_inLegend = true;
		unsigned int	m_markerSize = 4;
		bool			m_markerFilled = true;
		QColor			m_markerColor;
		QBrush			m_brush;
	};

	explicit AbstractLineSeriesModel(QObject * parent);
	~AbstractLineSeriesModel() override;

	ChartSeriesInfos::SeriesType chartType() const override { return ChartSeriesInfos::LineSeries; }
	/*! Number of appearance records. */
	int seriesCount() const override { return m_lineInformation.size(); }
	/*! The role's value; invalid for an index outside the series list or a role outside the table. */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Sets a role; an index outside the series list is refused with false. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Replaces a whole record and emits seriesChanged(index, index). */
	virtual void setSeriesData(int seriesIndex, const LineInformation & info);
	/*! Exchanges two records; emits nothing (the caller notifies). */
	virtual void swapSeriesData(int first, int second);
	/*! The x values of a series, in the x axis unit. */
	virtual const double * xValues(unsigned int seriesIndex) const = 0;
	/*! The y values of a series, in the unit of its y axis. */
	virtual const double * yValues(unsigned int seriesIndex) const = 0;
	/*! Number of construction line sets; none. */
	virtual unsigned int constructionLinesCount() const { return 0; }

	/*! The default series colour of an index (14 colours, repeated). */
	static QColor colorFromIndex(unsigned int index);

protected:
	/*! Pushes the record and inserts default appearance records at first..last. */
	void beginInsertSeries(int first, int last) override;
	/*! Pushes the record and removes the appearance records first..last. */
	void beginRemoveSeries(int first, int last) override;
	/*! Empties the appearance list, then resets the axes and chart properties. */
	void clearCachedData() override;
	void readProperties(const TiXmlElement * element) override;

	/*! The appearance records. */
	const QList<LineInformation> & lineInformation() const { return m_lineInformation; }

	QList<LineInformation>	m_lineInformation;

private:
	bool validIndex(int seriesIndex) const { return seriesIndex >= 0 && seriesIndex < m_lineInformation.size(); }
	void checkIndex(int seriesIndex) const;
};

} // namespace PLV

#endif // Plv_AbstractLineSeriesModelH
