/*
 * Draws the proposal held by the dialog, reading m_range and m_disc afresh at each paint, so the
 * dialog only has to call update() after a computation. Column and row positions are running sums
 * of the steps, scaled by the total of the shown span.
 */
#include "VlrDiscPreviewWidget.h"

#include <QPainter>

#include "VlrDiscDialog.h"

namespace {

/*! The steps first ... last (clipped to the vector); empty when the span is empty. */
std::vector<double> span(const std::vector<double> & steps, unsigned int first, unsigned int last) {
	std::vector<double> s;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i)
		s.push_back(steps[i]);
	return s;
}

} // namespace


VlrDiscPreviewWidget::VlrDiscPreviewWidget(QWidget * parent) :
	QWidget(parent)
{
}


VlrDiscPreviewWidget::~VlrDiscPreviewWidget() = default;


void VlrDiscPreviewWidget::paintEvent(QPaintEvent *) {
	QPainter p(this);
	p.fillRect(rect(), Qt::white);
	p.setPen(QColor(0, 0, 0, 64));
	// Together with the shift below this turns y upwards: logical y lands on device row height -
	// y.
	p.scale(1, -1);
	p.translate(0, -height());
	if (m_discDialog == nullptr)
		return;
	const VALLORN::Range & r = m_discDialog->m_range;
	const std::vector<double> x = span(m_discDialog->m_disc.m_xSteps.m_values, r.m_left, r.m_right);
	const std::vector<double> y = span(m_discDialog->m_disc.m_ySteps.m_values, r.m_bottom, r.m_top);
	double sx = 0, sy = 0;
	for (double v : x)
		sx += v;
	for (double v : y)
		sy += v;
	const double W = width(), H = height();
	if (sx > 0) {
		double a = 0;
		for (double v : x) {
			// Steps of 1 and 3 on a width of 400 give lines at 0 and 100.
			const double px = W / sx * a;
			p.drawLine(QPointF(px, 0), QPointF(px, H));
			a += v;
		}
		p.drawLine(QPointF(W - 1, 0), QPointF(W - 1, H));
	}
	if (sy > 0) {
		double b = 0;
		for (double v : y) {
			// The added 1 keeps the lowest line inside the widget, since y = 0 maps to the row
			// just below it.
			const double py = H / sy * b + 1;
			p.drawLine(QPointF(0, py), QPointF(W, py));
			b += v;
		}
		p.drawLine(QPointF(0, H), QPointF(W, H));
	}
}
