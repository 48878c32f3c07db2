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
	/*! Would select the assignment in the assignment window; true when it did. */
	bool editAssignment(const QString & definitionName, int assignmentIndex) { (void)definitionName; (void)assignmentIndex; return false; }
	/*! Would open the editor of the definition. */
	void editDefinition(const QString & definitionName) { (void)definitionName; }
	int m_definitionKind;
};

#endif // VlrConditionListWidgetH
