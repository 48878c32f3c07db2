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
	/*! Would select the assignment in the assignment window; true when it did. */
	bool editAssignment(const QString & definitionName, int assignmentIndex) { (void)definitionName; (void)assignmentIndex; return false; }
	/*! Would open the editor of the definition. */
	void editDefinition(const QString & definitionName) { (void)definitionName; }
};

#endif // VlrOutputListWidgetH
