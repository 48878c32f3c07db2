/*	Stand-in until the real VlrConditionListWidget is built (see OWNERS.md). */
#ifndef VlrConditionListWidgetH
#define VlrConditionListWidgetH

#include "VlrPlaceholderWidget.h"
class VlrConstructionGraphicsView;
class VlrConditionListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	/*! definitionKind: 2 initial, 3 field, 4 contact conditions. */
	VlrConditionListWidget(int definitionKind, VlrConstructionGraphicsView * view, QWidget * parent) :
		VlrPlaceholderWidget(parent), m_definitionKind(definitionKind) { (void)view; }
	void showAssignmentWindow(bool visible) { (void)visible; }
	int m_definitionKind;
};

#endif // VlrConditionListWidgetH
