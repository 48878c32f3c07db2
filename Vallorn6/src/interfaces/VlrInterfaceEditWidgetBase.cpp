#include "VlrInterfaceEditWidgetBase.h"

VlrInterfaceEditWidgetBase::VlrInterfaceEditWidgetBase(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrInterfaceEditWidgetBase");
	resize(1207, 790);
	setWindowTitle(tr("Form"));
}


VlrInterfaceEditWidgetBase::~VlrInterfaceEditWidgetBase() = default;


int VlrInterfaceEditWidgetBase::heightForWidth(int w) const {
	// a page of a stack that shows another one (the page or a container of it is hidden)
	if (!isVisibleTo(window()))
		return -1;
	return QWidget::heightForWidth(w);
}
