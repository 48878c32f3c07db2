#include "VlrInterfaceEditWidgetBase.h"

VlrInterfaceEditWidgetBase::VlrInterfaceEditWidgetBase(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrInterfaceEditWidgetBase");
	resize(1207, 790);
	setWindowTitle(tr("Form"));
}


VlrInterfaceEditWidgetBase::~VlrInterfaceEditWidgetBase() = default;
