/*	The root of every chart model.
	A chart model holds everything a chart shows, addressed by integer roles that pass as
	QVariant, and announces each change by a signal; the chart widget binds to one model,
	reads every property through data(), axisData(), seriesData() and markerData() and
	follows the signals. This class holds the chart-wide properties (title, legend,
	construction lines, tracker, current-time marker), the bracket protocol of series
	changes (a stack of begin/end records, matched last in, first out) and the XML of the
	chart-wide part ("ChartProperties").

	Setters return false for a refused role or a value that cannot be converted (nothing
	changes), true without a signal for an unchanged value, and otherwise store the value
	and emit exactly one signal naming the role.

	Reading XML is bracketed by modelAboutToBeChanged and modelChanged; modelChanged also
	comes when reading fails (the exception is thrown on afterwards), so listeners never
	stay in the announced state.
*/
#ifndef Plv_AbstractChartModelH
#define Plv_AbstractChartModelH

#include <vector>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QSize>
#include <QString>
#include <QVariant>

#include "Plv_ChartSeriesInfos.h"
#include "Plv_Export.h"

class TiXmlElement;

namespace MORVA {
	class ConstructionLines2D;
}

namespace PLV {

/*! Base of all chart models (abstract). */
class PLV_EXPORT AbstractChartModel : public QObject {
	Q_OBJECT
	Q_DISABLE_COPY(AbstractChartModel)
public:
	/*! The chart data roles (the numbers are the interface). */
	enum ChartDataRole {
		TitleText,						///< QString
		TitleFont,						///< QFont
		DisplayTitleText,				///< QString, read-only
		LegendVisible,					///< bool
		LegendPosition,					///< int: 0 left, 1 right, 2 bottom, 3 top, 4 inside
		LegendAlignment,				///< int: alignment of an inside legend (0..7)
		LegendHasFrame,					///< bool
		LegendIconStyle,				///< int
		LegendIconWidth,				///< int
		LegendBackgroundColor,			///< QColor
		LegendBackgroundTransparency,	///< double 0..1 (1 opaque)
		LegendOffset,					///< QSize
		LegendMaxColumns,				///< int, 0 no limit
		LegendSpacing,					///< int
		LegendFont,						///< QFont
		CurveTrackerVisible,			///< bool
		CurveTrackerNumberFormat,		///< char 'e', 'f' or 'g' (data() gives the character code)
		CurveTrackerNumberPrecision,	///< int
		AxisY2TitleInverted,			///< bool
		AxisScalesInside,				///< bool
		ConstructionLinesVisible,		///< bool
		ConstructionLinesPen,			///< QPen
		ReservedFlag,					///< bool, stored only
		ShowCurrentTimePosition,		///< bool
		CurrentTimePosition,			///< double, seconds
		NUM_CDR
	};

	/*! The axes of a cartesian chart. */
	enum AxisPosition {
		XAxis,		///< bottom x axis
		YAxis,		///< left y axis
		Y2Axis		///< right y axis
	};

	/*! The axis data roles (the numbers are the interface). */
	enum AxisDataRole {
		AxisEnabled,				///< bool
		AxisDisplayTitleText,		///< QString, read-only: title with "$unit" replaced by the unit name
		AxisTitleText,				///< QString
		AxisMaximum,				///< double
		AxisMinimum,				///< double
		AxisLogarithmic,			///< bool
		AxisProportional,			///< bool
		AxisAutoscale,				///< bool
		AxisTitleFont,				///< QFont
		AxisLabelFont,				///< QFont
		AxisLabelHAlignment,		///< int
		AxisLabelVAlignment,		///< int
		AxisLabelRotation,			///< double
		AxisMaxMinorScale,			///< int
		AxisMaxMajorScale,			///< int
		AxisUnit,					///< unsigned int (unit id)
		AxisGridVisible,			///< bool
		AxisGridPen,				///< QPen (chart-wide)
		AxisGridPenWidth,			///< int: twice the pen width
		AxisGridPenColor,			///< QColor
		AxisMinorGridVisible,		///< bool
		AxisMinorGridPen,			///< QPen (chart-wide)
		AxisMinorGridPenWidth,		///< int: twice the pen width
		AxisMinorGridPenColor,		///< QColor
		AxisTitleSpacing,			///< int
		AxisLabelSpacing,			///< int
		AxisDateTimeEnabled,		///< bool
		AxisDateTimeZero,			///< QDateTime (UTC)
		AxisDateTimeFormats,		///< QStringList of eight formats
		AxisSyncXAxis,				///< bool
		NUM_ADR
	};

	/*! The chart-wide properties. */
	struct PLV_EXPORT ChartInformation {
		ChartInformation();

		QString		m_titleText;
		QFont		m_titleFont;
		bool		m_legendVisible = true;
		int			m_legendPosition = 2;
		int			m_legendAlignment = 3;
		int			m_legendIconStyle = 0;
		int			m_legendIconWidth = 20;
		int			m_legendMaxColumns = 0;
		bool		m_legendHasFrame = true;
		double		m_legendBackgroundTransparency = 1.0;
		QColor		m_legendBackgroundColor = Qt::white;
		QSize		m_legendOffset = QSize(10, 10);
		QFont		m_legendFont;
		int			m_legendSpacing = 8;
		bool		m_axisY2TitleInverted = false;
		bool		m_axisScalesInside = false;
		bool		m_constructionLinesVisible = true;
		QPen		m_constructionLinesPen = QPen(Qt::black, 1, Qt::SolidLine);
		bool		m_reservedFlag = true;
		bool		m_showCurrentTimePosition = false;
		double		m_currentTimePosition = 0;
		bool		m_curveTrackerVisible = false;
		char		m_curveTrackerNumberFormat = 'f';
		int			m_curveTrackerNumberPrecision = 2;
	};

	/*! Constructed with its owner. */
	explicit AbstractChartModel(QObject * parent);
	~AbstractChartModel() override;

	/*! Type of the chart. */
	virtual ChartSeriesInfos::SeriesType chartType() const = 0;
	/*! Value of a chart role; invalid for a number outside 0..24. */
	virtual QVariant data(int role) const;
	/*! Sets a chart role (see the class comment); a number outside 0..24 answers true and
		emits chartChanged with that number (derived models may use it).
	*/
	virtual bool setData(const QVariant & value, int role);
	virtual int seriesCount() const = 0;
	virtual QVariant seriesData(int seriesIndex, int role) const = 0;
	virtual bool setSeriesData(const QVariant & value, int seriesIndex, int role) = 0;
	virtual QVariant axisData(AxisPosition position, int role) const = 0;
	virtual bool setAxisData(const QVariant & value, AxisPosition position, int role) = 0;
	virtual int markerCount() const = 0;
	virtual QVariant markerData(int markerIndex, int role) const = 0;
	virtual bool setMarkerData(const QVariant & value, int markerIndex, int role) = 0;
	/*! Reads the model's properties from the given element (the model's element), bracketed
		by modelAboutToBeChanged and modelChanged. Throws KOR::Exception on a value that
		cannot be converted; modelChanged is emitted before the exception leaves.
	*/
	virtual void readXML(const TiXmlElement * element);
	/*! Appends the model's properties to the given element ("ChartProperties" here). */
	virtual void writeXML(TiXmlElement * element) const;
	/*! Emits modelAboutToBeReset. */
	virtual void beginResetModel();
	/*! Emits modelReset. */
	virtual void endResetModel();
	/*! The construction lines to draw; none here. */
	virtual const MORVA::ConstructionLines2D * constructionLines() const { return nullptr; }

	/*! When true, writeXML() writes every property, not only those that differ from their defaults. */
	bool writeAll() const { return m_writeAll; }
	/*! Sets the write-all flag. */
	void setWriteAll(bool writeAll) { m_writeAll = writeAll; }

signals:
	void chartChanged(int chartDataRole);
	void axisChanged(int axisPosition, int role);
	void modelAboutToBeReset();
	void modelReset();
	void modelAboutToBeChanged();
	void modelChanged();
	void seriesViewChanged(int start, int end, int role);
	void seriesAboutToBeInserted(int start, int end);
	void seriesInserted(int start, int end);
	void seriesAboutToBeRemoved(int start, int end);
	void seriesRemoved(int start, int end);
	void seriesAboutToBeChanged(int start, int end);
	void seriesChanged(int start, int end);
	void markerDataChanged(int start, int end, int role);
	void markerInserted(int start, int end);
	void markerAboutToBeRemoved(int start, int end);
	void markerChanged(int start, int end);

protected:
	virtual void beginInsertSeries(int first, int last);
	virtual void endInsertSeries();
	virtual void beginRemoveSeries(int first, int last);
	virtual void endRemoveSeries();
	virtual void beginChangeSeries(int first, int last);
	virtual void endChangeSeries();
	/*! Emits modelAboutToBeChanged. */
	virtual void beginChangeModel();
	/*! Emits modelChanged. */
	virtual void endChangeModel();
	/*! Restores the default chart properties; warns about and empties a change stack left
		unbalanced. Emits nothing.
	*/
	virtual void clearCachedData();

	/*! Reads the properties of this class and of derived classes from the model's element,
		without signals (readXML() brackets it). Derived classes read their own part and
		call the base's.
	*/
	virtual void readProperties(const TiXmlElement * element);

	/*! Number of open begin records (for tests and derived models). */
	int pendingChanges() const { return static_cast<int>(m_changes.size()); }

	/*! Write every property (see writeAll()). */
	bool						m_writeAll = false;
	/*! The chart-wide properties. */
	ChartInformation			m_chartInformation;

private:
	/*! One open begin record: first and last series index. */
	struct ChangeRecord {
		int first;
		int last;
	};
	void pushChange(int first, int last);
	ChangeRecord popChange();

	std::vector<ChangeRecord>	m_changes;
};

} // namespace PLV

#endif // Plv_AbstractChartModelH
