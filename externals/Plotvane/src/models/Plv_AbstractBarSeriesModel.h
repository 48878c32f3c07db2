/*	The chart model of bar charts: one multi-bar series (groups of equally many bars) with
	its layout (policy, hint, spacing, margin, baseline, style, orientation) and one look per
	bar position in a group (frame style, frame line width, palette), written as
	"BarSeriesProperties". The values belong to the derived content model.
*/
#ifndef Plv_AbstractBarSeriesModelH
#define Plv_AbstractBarSeriesModelH

#include <vector>

#include <QPalette>
#include <QStringList>

#include <qwt_column_symbol.h>

#include "Plv_AbstractCartesianChartModel.h"

namespace PLV {

/*! Bar chart model (abstract: the values come from the derived model). */
class PLV_EXPORT AbstractBarSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! The series data roles (series index 0 only). */
	enum BarSeriesDataRole {
		SeriesValueCount,		///< content model: number of bar groups
		SeriesTitle,			///< QString, always stored and signalled
		SeriesDisplayTitleText,	///< QString, read-only
		BarLayoutPolicy,		///< int
		BarLayoutHint,			///< double
		BarSpacing,				///< int
		BarMargin,				///< int
		BarBaseline,			///< double
		BarChartStyle,			///< int: 0 grouped, 1 stacked
		BarOrientation,			///< int: Qt::Orientation
		BarSymbols,				///< signal role of a changed per-bar look; not readable
		NUM_BSDR
	};

	/*! Look of one bar position in a group. */
	struct PLV_EXPORT BarSymbolInformation {
		int			m_frameStyle = 1;
		int			m_lineWidth = 1;
		QPalette	m_palette;
	};

	/*! Appearance of the bar series. */
	struct PLV_EXPORT BarChartInformation {
		QString								m_title;
		int									m_layoutPolicy = 0;
		double								m_layoutHint = 0.5;
		int									m_spacing = 10;
		int									m_margin = 5;
		double								m_baseline = 0.0;
		int									m_barChartStyle = 0;
		int									m_orientation = 2;
		std::vector<BarSymbolInformation>	m_barSymbolInformations;
	};

	explicit AbstractBarSeriesModel(QObject * parent);
	~AbstractBarSeriesModel() override;

	ChartSeriesInfos::SeriesType chartType() const override { return ChartSeriesInfos::BarSeries; }
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Number of bars per group. */
	virtual unsigned int yValuesCount() const = 0;
	/*! Replaces the whole appearance and emits seriesChanged(0, 0). */
	virtual void setSeriesData(const BarChartInformation & info);
	/*! The x positions of the groups. */
	virtual const double * xValues() const = 0;
	/*! The values of one group. */
	virtual const double * yValues(unsigned int groupIndex) const = 0;
	/*! The group labels. */
	virtual QStringList xLabels() const = 0;

	/*! Fill colour of a bar position (the palette's window colour). */
	QColor valueColor(unsigned int index) const;
	/*! Sets the fill colour; emits seriesViewChanged(0, 0, BarSymbols). */
	void setValueColor(unsigned int index, const QColor & color);
	QPalette valuePalette(unsigned int index) const;
	/*! Emits seriesViewChanged(0, 0, BarSymbols). */
	void setValuePalette(unsigned int index, const QPalette & palette);
	QwtColumnSymbol::FrameStyle frameStyle(unsigned int index) const;
	/*! Emits seriesViewChanged(0, 0, BarSymbols). */
	void setValueFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style);
	int frameLineWidth(unsigned int index) const;
	/*! Emits seriesViewChanged(0, 0, BarSymbols). */
	void setValueFrameLineWidth(unsigned int index, int width);

protected:
	void clearCachedData() override;
	void readProperties(const TiXmlElement * element) override;

	BarChartInformation		m_barChartInformation;

private:
	BarSymbolInformation & symbol(unsigned int index);
	const BarSymbolInformation & symbol(unsigned int index) const;
};

} // namespace PLV

#endif // Plv_AbstractBarSeriesModelH
