/*	Draws a series entry of a line chart: a short line in the series pen, the marker symbol
	on it and the title beside it.
*/
#ifndef Plv_SeriesListDelegateH
#define Plv_SeriesListDelegateH

#include <QItemDelegate>

#include "Plv_Export.h"

namespace PLV {

class AbstractChartModel;
class SeriesListModel;

class PLV_EXPORT SeriesListDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! The list model must not be null. */
	SeriesListDelegate(SeriesListModel * model, QObject * parent = nullptr);
	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! Draws the entry of the series into the rectangle: only the line when the rectangle is
		too narrow for a title.
	*/
	static void paintLineSymbolText(QPainter * painter, const QRect & rect, AbstractChartModel * model, int series);
	/*! The square size of the marker drawn for a marker size in a row of the given height. */
	static int symbolSize(int markerSize, int rowHeight);

private:
	SeriesListModel *	m_model;
};

} // namespace PLV

#endif // Plv_SeriesListDelegateH
