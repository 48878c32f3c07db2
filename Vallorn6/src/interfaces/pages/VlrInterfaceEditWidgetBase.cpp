#include "VlrInterfaceEditWidgetBase.h"

#include <QLayout>

VlrInterfaceEditWidgetBase::VlrInterfaceEditWidgetBase(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrInterfaceEditWidgetBase");
	resize(1207, 790);
	setWindowTitle(tr("Form"));
}


VlrInterfaceEditWidgetBase::~VlrInterfaceEditWidgetBase() = default;


int VlrInterfaceEditWidgetBase::heightForWidth(int w) const {
	// a page of a stack that shows another one (the page or a page holding it is hidden)
	if (!isVisibleTo(window()))
		return -1;
	const QLayout * l = layout();
	if (l == nullptr || !l->hasHeightForWidth())
		return -1;
	const QMargins m = contentsMargins();
	return l->minimumHeightForWidth(w - m.left() - m.right()) + m.top() + m.bottom();
}
