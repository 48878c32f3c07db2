/*
 * Puts a legend without scroll bars into a plot and keeps one label spacing for it. setSpacing()
 * updates the labels already in the layout, while createWidget() gives the stored value to those
 * the plot adds later.
 */
#include "Plv_Legend.h"

#include <QLayout>
#include <QScrollArea>

#include <qwt_legend_label.h>

namespace PLV {

Legend::Legend(QwtPlot * parent, QwtPlot::LegendPosition position) : QwtLegend(parent) {
	if (QScrollArea * area = findChild<QScrollArea *>()) {
		area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	}
	// Without a parent the legend is neither inserted nor connected.
	if (parent != nullptr) {
		parent->insertLegend(this, position);
		connect(parent, &QwtPlot::legendDataChanged, this, &Legend::sortLegend);
	}
}

QWidget * Legend::createWidget(const QwtLegendData & data) const {
	QWidget * w = QwtLegend::createWidget(data);
	if (QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(w))
		label->setSpacing(m_spacing);
	return w;
}

void Legend::setSpacing(int spacing) {
	// Stored before the early return, so labels created later get the spacing even if there is no
	// layout yet.
	m_spacing = spacing;
	if (contentsWidget() == nullptr || contentsWidget()->layout() == nullptr)
		return;
	QLayout * l = contentsWidget()->layout();
	for (int i = 0; i < l->count(); ++i)
		if (QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(l->itemAt(i)->widget()))
			label->setSpacing(spacing);
}

void Legend::setMaxColumns(unsigned int columns) {
	QwtLegend::setMaxColumns(columns);
	// The column count changes the size hint, so the surrounding layout has to ask for it again.
	updateGeometry();
}

void Legend::sortLegend() {
	// the plot hands the entries in item order, which is the order the legend keeps
}

} // namespace PLV
