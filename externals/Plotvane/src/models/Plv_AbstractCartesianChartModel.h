/*	A chart model with x, left y and right y axes and a list of markers: the base of the
	line, bar, colour-grid and vector-field models. Each axis is one AxisInformation
	record (index = AxisPosition), read and written through the axis roles; the grid pens
	are chart-wide and live in the x-axis record. The XML of the model's element holds
	"AxisProperties" (always three "Axis" elements), "MarkerProperties" (when there are
	markers) and the chart-wide "ChartProperties".
*/
#ifndef Plv_AbstractCartesianChartModelH
#define Plv_AbstractCartesianChartModelH

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <KOR_Unit.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Marker.h"

namespace PLV {

/*! Chart model with three axes and markers (abstract). */
class PLV_EXPORT AbstractCartesianChartModel : public AbstractChartModel {
	Q_OBJECT
public:
	/*! The marker data roles. */
	enum MarkerDataRole {
		MarkerRecord,			///< PLV::Marker, read-only
		MarkerType,				///< int 0..3
		MarkerXPos,				///< double
		MarkerXPosValue,		///< double, read-only (the x position)
		MarkerYPos,				///< double
		MarkerXAxisID,			///< int
		MarkerYAxisID,			///< int
		MarkerLabel,			///< QString
		MarkerLabelFont,		///< QFont
		MarkerLabelAlignment,	///< int
		MarkerLabelAlignmentValue,	///< int, read-only (the label alignment)
		MarkerLabelOrientation,	///< int
		MarkerSpacing,			///< int
		MarkerPen,				///< QPen
		MarkerPenWidth,			///< int
		MarkerPenColor,			///< QColor
		MarkerZOrder,			///< int
		NUM_MDR
	};

	/*! Everything about one axis. */
	struct PLV_EXPORT AxisInformation {
		AxisInformation();

		bool		m_enabled = true;
		double		m_maximum = 0;
		double		m_minimum = 0;
		bool		m_logarithmic = false;
		bool		m_proportional = false;
		bool		m_autoscale = true;
		QFont		m_titleFont;
		QString		m_titleText;
		QFont		m_labelFont;
		int			m_labelHAlignment = 0;
		int			m_labelVAlignment = 2;
		double		m_labelRotation = 0;
		int			m_maxMinorScale = 5;
		int			m_maxMajorScale = 8;
		KOR::Unit	m_unit;
		bool		m_gridVisible = true;
		QPen		m_gridPen;
		bool		m_minorGridVisible = true;
		QPen		m_minorGridPen;
		int			m_titleSpacing = 35;
		int			m_labelSpacing = 5;
		bool		m_dateTimeEnabled = false;
		QDateTime	m_dateTimeZero;
		int			m_dateTimeSpec = Qt::UTC;
		QStringList	m_dateTimeFormats;
		bool		m_syncXAxis = false;
	};

	/*! Three default axes (right axis disabled), no markers. */
	explicit AbstractCartesianChartModel(QObject * parent);
	~AbstractCartesianChartModel() override;

	QVariant axisData(AxisPosition position, int role) const override;
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;
	int markerCount() const override { return m_markerProperties.size(); }
	QVariant markerData(int markerIndex, int role) const override;
	bool setMarkerData(const QVariant & value, int markerIndex, int role) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Copy of the record of an axis; a default record for a position outside 0..2. */
	virtual AxisInformation axisInformation(int position) const;
	/*! Replaces a whole axis record and emits axisChanged(position, AxisTitleText).
		\return false for a position outside 0..2.
	*/
	virtual bool setAxisData(AxisPosition position, const AxisInformation & info);
	/*! Inserts a marker before the index (0..markerCount) and emits markerInserted(index, index). */
	virtual void insertMarker(int markerIndex, const Marker & marker);
	/*! Emits markerAboutToBeRemoved(index, index) and removes the marker. */
	virtual void removeMarker(int markerIndex);
	/*! Replaces a marker record and emits markerChanged(index, index). */
	virtual void setMarkerData(int markerIndex, const Marker & marker);
	/*! Exchanges two markers and emits markerChanged for both indices. */
	virtual void swapMarkerData(int first, int second);

	/*! The axis defaults a model starts with: alignments per axis, right axis disabled. */
	static AxisInformation defaultAxis(int position);

protected:
	void clearCachedData() override;
	void readProperties(const TiXmlElement * element) override;
	/*! Converts the fixed range of an axis (autoscale off) from one unit into another and
		stores it through the virtual setAxisData(), minimum first. Nothing happens with
		autoscale on, an undefined or unchanged unit, or units that do not convert.
	*/
	void convertFixedRange(AxisPosition position, const KOR::Unit & from, const KOR::Unit & to);
	/*! Stores an axis value through this class's setAxisData() with the model's signals
		blocked. \param changed Set to true when the stored value differs from the old one.
		eturn the result of setAxisData().
	*/
	bool storeAxisDataSilently(const QVariant & value, AxisPosition position, int role, bool & changed);

	/*! The three axes, index = AxisPosition. */
	AxisInformation		m_axisInformation[3];
	/*! The markers. */
	QList<Marker>		m_markerProperties;

private:
	void readAxes(const TiXmlElement * element);
	void readMarkers(const TiXmlElement * element);
	void writeAxes(TiXmlElement * element) const;
	void writeMarkers(TiXmlElement * element) const;
};

} // namespace PLV

#endif // Plv_AbstractCartesianChartModelH
