/*	Stand-in until the real VlrOutputListWidget is built (see OWNERS.md). */
#ifndef VlrOutputListWidgetH
#define VlrOutputListWidgetH

#include "VlrPlaceholderWidget.h"
class VlrConstructionGraphicsView;
class VlrOutputListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	VlrOutputListWidget(VlrConstructionGraphicsView * view, QWidget * parent) : VlrPlaceholderWidget(parent) { (void)view; }
	void showAssignmentWindow(bool visible) { (void)visible; }
};

#endif // VlrOutputListWidgetH
