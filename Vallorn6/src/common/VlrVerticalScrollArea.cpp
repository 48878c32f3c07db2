/*
 * Derives the area's size hints from those of its page plus the room for the vertical scroll bar,
 * and has them asked for again when the page's layout changes.
 */
#include "VlrVerticalScrollArea.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>

VlrVerticalScrollArea::VlrVerticalScrollArea(QWidget * parent) : QScrollArea(parent) {
	setFrameShape(QFrame::NoFrame);
	setWidgetResizable(true);
}


QSize VlrVerticalScrollArea::minimumSizeHint() const {
	QSize s = QScrollArea::minimumSizeHint();
	if (widget() != nullptr) {
		const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
		// The bar's room is reserved even while no bar shows: a page of 300 with a bar of 17 and
		// no frame gives 317. The height stays QScrollArea's own.
		s.setWidth(std::max(s.width(), widget()->minimumSizeHint().width() + 2 * frameWidth() + bar));
	}
	return s;
}


QSize VlrVerticalScrollArea::sizeHint() const {
	if (widget() == nullptr)
		return QScrollArea::sizeHint();
	const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
	const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
	return QSize(page.width() + 2 * frameWidth() + bar, page.height() + 2 * frameWidth());
}


bool VlrVerticalScrollArea::eventFilter(QObject * o, QEvent * e) {
	// QScrollArea::setWidget installs the area as event filter of the page, so the page's events
	// arrive here without further setup.
	if (o == widget() && e->type() == QEvent::LayoutRequest)
		updateGeometry();
	return QScrollArea::eventFilter(o, e);
}
