/*
 * Shows bar names in place of numbers on a Qwt axis: the rounded tick value is the index into the
 * label list.
 */
#include "Plv_BarLabelScaleDraw.h"

#include <cmath>

#include <qwt_text.h>

namespace PLV {

BarLabelScaleDraw::BarLabelScaleDraw(Qt::Orientation orientation) {
	setTickLength(QwtScaleDiv::MinorTick, 0);
	setTickLength(QwtScaleDiv::MediumTick, 0);
	setTickLength(QwtScaleDiv::MajorTick, 2);
	enableComponent(QwtScaleDraw::Backbone, false);
	setLabelRotation(orientation == Qt::Vertical ? -90.0 : -20.0);
	setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}


QwtText BarLabelScaleDraw::label(double value) const {
	const double r = std::round(value);	// halves away from zero
	// Compared as double, so NaN and huge values fail before the cast to int.
	if (r >= 0 && r < m_labels.size())
		return QwtText(m_labels[static_cast<int>(r)]);
	return QwtText();
}

} // namespace PLV
