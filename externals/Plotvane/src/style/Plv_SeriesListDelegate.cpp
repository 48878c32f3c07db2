/*
 * Paints a series as a line sample with marker and title. paint lets the base class draw the row
 * and then hands over to the static paintLineSymbolText, which needs no delegate object and takes
 * pen, title and marker from the chart model by role. The series index is the row number, so list
 * rows and chart series must have the same order.
 */
#include "Plv_SeriesListDelegate.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>

#include <qwt_symbol.h>

#include "Plv_AbstractLineSeriesModel.h"
#include "Plv_SeriesListModel.h"

namespace PLV {

SeriesListDelegate::SeriesListDelegate(SeriesListModel * model, QObject * parent) : QItemDelegate(parent), m_model(model) {
	Q_ASSERT(model != nullptr);
}


void SeriesListDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QItemDelegate::paint(painter, option, index);
	if (m_model->model() != nullptr)
		paintLineSymbolText(painter, option.rect, m_model->model(), index.row());
}


// Leaves a pixel free above and below, but never goes under 4: marker 20 in a row of 16 gives 14,
// in a row of 5 it gives 4.
int SeriesListDelegate::symbolSize(int markerSize, int rowHeight) {
	return std::max(4, std::min(markerSize, rowHeight - 2));
}


void SeriesListDelegate::paintLineSymbolText(QPainter * painter, const QRect & rect, AbstractChartModel * model, int series) {
	using L = AbstractLineSeriesModel;
	painter->setPen(model->seriesData(series, L::SeriesPen).value<QPen>());
	const int mid = rect.top() + rect.height() / 2;
	// The line takes a fifth of the width: for left 0 and width 200 it ends at 40, and the title
	// starts at 44 with 155 pixels.
	const int lineEnd = std::max(rect.left() + rect.width() / 5, 5);
	if (lineEnd >= rect.right()) {
		painter->drawLine(rect.left() + 2, mid, rect.right() - 1, mid);
		return;
	}
	const QRect textRect(lineEnd + 4, rect.top(), rect.right() - lineEnd - 4, rect.height());
	QString title = model->seriesData(series, L::SeriesDisplayTitleText).toString();
	if (painter->fontMetrics().boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter, title).width() > textRect.width())
		title = painter->fontMetrics().elidedText(title, Qt::ElideMiddle, textRect.width());
	painter->drawLine(rect.left() + 2, mid, lineEnd, mid);
	painter->setPen(QPalette().color(QPalette::Text));
	painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title);

	const int style = model->seriesData(series, L::SeriesMarkerStyle).toInt();
	// Style -1 is QwtSymbol::NoSymbol.
	if (style == -1)
		return;
	const int size = symbolSize(model->seriesData(series, L::SeriesMarkerSize).toInt(), rect.height());
	const QColor color = model->seriesData(series, L::SeriesMarkerColor).value<QColor>();
	QwtSymbol symbol(static_cast<QwtSymbol::Style>(style));
	symbol.setSize(size, size);
	symbol.setPen(QPen(QBrush(color), 0, Qt::SolidLine));
	symbol.setBrush(model->seriesData(series, L::SeriesMarkerFilled).toBool() ? QBrush(color, Qt::SolidPattern) : QBrush());
	const int side = static_cast<int>(symbol.boundingRect().width());
	// Centred on the line, which runs from left + 2 to lineEnd: with left 0, lineEnd 40 and size 8
	// the left edge is 21 - 4 - 2 = 15.
	const QRect symbolRect((rect.left() + lineEnd + 2) / 2 - size / 2 - 2, mid - size / 2 - 2, side, side);
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	symbol.drawSymbol(painter, QRectF(symbolRect));
	painter->restore();
}

} // namespace PLV
