/*	A stacked widget that takes the size of its current page. */
#include "Wendle_StackedWidgetResizable.h"

namespace Wendle {

StackedWidgetResizable::StackedWidgetResizable(QWidget * parent) :
	QStackedWidget(parent)
{
	connect(this, &QStackedWidget::currentChanged, this, &StackedWidgetResizable::onCurrentChanged);
}


// currentWidget() is null while there are no pages; the base class's hint serves then.
QSize StackedWidgetResizable::sizeHint() const {
	if (QWidget * w = currentWidget())
		return w->sizeHint();
	return QStackedWidget::sizeHint();
}


QSize StackedWidgetResizable::minimumSizeHint() const {
	if (QWidget * w = currentWidget())
		return w->minimumSizeHint();
	return QStackedWidget::minimumSizeHint();
}


// Ignored keeps the hidden pages' hints out of the layout's size; a page's own policy is
// overwritten. updateGeometry() tells a parent layout of the new hints, adjustSize() resizes the
// widget itself.
void StackedWidgetResizable::onCurrentChanged(int index) {
	for (int i = 0; i < count(); ++i) {
		QSizePolicy::Policy p = (i == index) ? QSizePolicy::Preferred : QSizePolicy::Ignored;
		widget(i)->setSizePolicy(p, p);
	}
	updateGeometry();
	adjustSize();
}

} // namespace Wendle
