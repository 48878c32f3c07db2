/*	Stand-in until the real VlrMaterialListWidget is built (see OWNERS.md). */
#ifndef VlrMaterialListWidgetH
#define VlrMaterialListWidgetH

#include "VlrPlaceholderWidget.h"
class VlrConstructionGraphicsView;
class VlrMaterialListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	VlrMaterialListWidget(VlrConstructionGraphicsView * view, QWidget * parent) : VlrPlaceholderWidget(parent) { (void)view; }
	void setDetailsPanelVisible(bool visible) { (void)visible; }
signals:
	void materialCheckRequested();
};

#endif // VlrMaterialListWidgetH
