/*	The dock list of the project's schedules: add, duplicate, edit and remove through the
	interval list editor and undo commands; schedules that no boundary or field condition
	follows in grey italics.
*/
#ifndef VlrScheduleListWidgetH
#define VlrScheduleListWidgetH

#include "VlrDockListWidget.h"

class VlrScheduleEditDialog;

namespace VALLORN {
	class Schedule;
}

/*! The list in the dock "Schedules". Constructing it installs the interval list editor as
	the schedule editor of the condition editors.
*/
class VlrScheduleListWidget : public VlrDockListWidget {
	Q_OBJECT
public:
	explicit VlrScheduleListWidget(QWidget * parent);

public slots:
	void onModified(int modificationType, void * data);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);

private:
	void refresh();
	void editor();
	void addNew(VALLORN::Schedule & schedule);

	VlrScheduleEditDialog *	m_editDialog = nullptr;
};

#endif // VlrScheduleListWidgetH
