/*	A chart of its own, bound to a model the caller keeps, drawn into any painter at a given
	width with the chart's own aspect ratio: for print frames that lay out by width and ask
	for the resulting height.
*/
#ifndef Plv_ChartFrameH
#define Plv_ChartFrameH

#include <QObject>

#include "Plv_Export.h"

class QPainter;
class QPaintDevice;
class QPointF;

namespace PLV {

class AbstractChartModel;
class Chart;

class PLV_EXPORT ChartFrame : public QObject {
	Q_OBJECT
public:
	/*! Creates the chart (owned, without parent). */
	explicit ChartFrame(QObject * parent = nullptr);
	/*! Deletes the chart. */
	~ChartFrame() override;

	/*! Binds the chart to the model, which stays the caller's and must outlive the binding. */
	void setChartModel(AbstractChartModel * model);
	/*! Height for the width (the device's width for a width of 0 or less) at the aspect
		ratio of the chart's widget geometry; 0 without a device.
	*/
	double frameHeight(QPaintDevice * paintDevice, double width) const;
	/*! Draws the chart, without its background, at topLeft with the width (as in
		frameHeight(), on the painter's device) and the height that belongs to it. Does
		nothing on a painter without a device.
	*/
	void drawFrame(QPainter * painter, const QPointF & topLeft, double width);

	/*! The owned chart, e.g. to set its geometry, which gives the aspect ratio. */
	Chart * chart() const { return m_chart; }

private:
	Chart *	m_chart;
};

} // namespace PLV

#endif // Plv_ChartFrameH
