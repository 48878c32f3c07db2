/*	The dock list of the project's schedules: add, duplicate, edit and remove through the
	interval list editor and undo commands; schedules that no boundary or field condition
	follows in grey italics.
*/
#ifndef VlrScheduleListWidgetH
#define VlrScheduleListWidgetH

#include "VlrIntervalListWidget.h"

/*! The list in the dock "Schedules". Constructing it installs the interval list editor as
	the schedule editor of the condition editors.
*/
class VlrScheduleListWidget : public VlrIntervalListWidget {
	Q_OBJECT
public:
	explicit VlrScheduleListWidget(QWidget * parent);

private:
	bool followsDefinitions(int modificationType, int definitionKind) const override;
	bool followsListItems(int listKind) const override;
	void refresh() override;
	bool addItem(bool duplicate) override;
	void editItem(int row) override;
	void removeItem(int row) override;
};

#endif // VlrScheduleListWidgetH
