/*	The dock list of the project's output grids: add, duplicate, edit and remove through the
	interval list editor and undo commands; grids that no output definition uses in grey italics.
*/
#ifndef VlrOutputGridListWidgetH
#define VlrOutputGridListWidgetH

#include "VlrDockListWidget.h"

class VlrScheduleEditDialog;

namespace VALLORN {
	class OutputGrid;
}

/*! The list in the output grid dock. */
class VlrOutputGridListWidget : public VlrDockListWidget {
	Q_OBJECT
public:
	explicit VlrOutputGridListWidget(QWidget * parent);

public slots:
	void onModified(int modificationType, void * data);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_actionHelp_triggered();

private:
	void refresh();
	void editor();
	void addNew(VALLORN::OutputGrid & grid);

	VlrScheduleEditDialog *	m_editDialog = nullptr;
};

#endif // VlrOutputGridListWidgetH
