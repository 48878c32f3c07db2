/*	Stand-in until the real VlrInterfaceListWidget is built (see OWNERS.md). */
#ifndef VlrInterfaceListWidgetH
#define VlrInterfaceListWidgetH

#include "VlrPlaceholderWidget.h"
class VlrConstructionGraphicsView;
class VlrInterfaceListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	VlrInterfaceListWidget(VlrConstructionGraphicsView * view, QWidget * parent) : VlrPlaceholderWidget(parent) { (void)view; }
	void setDetailsPanelVisible(bool visible) { (void)visible; }
};

#endif // VlrInterfaceListWidgetH
