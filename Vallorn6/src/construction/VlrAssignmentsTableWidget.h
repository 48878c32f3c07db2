/*	The table of the assignments of one definition kind, embedded by the definition lists: range
	(or coordinates), location for the kinds that have one, and the referenced name, in the order
	of the project's assignment list. Moving, removing and typing a range push one undo command
	each; a typed range that does not fit the grid is marked and changes nothing.
*/
#ifndef VlrAssignmentsTableWidgetH
#define VlrAssignmentsTableWidgetH

#include <vector>

#include <QWidget>

#include <VALLORN_Assignment.h>

namespace Ui {
	class VlrAssignmentsTableWidget;
}

class VlrAssignmentsTableWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrAssignmentsTableWidget(QWidget * parent = nullptr);
	~VlrAssignmentsTableWidget() override;

	/*! The kind shown (Assignment::type_t); interfaces, contact conditions and outputs get a location column. */
	void setAssignmentType(int kind);
	/*! Refills the table from the open project. */
	void updateTable();
	/*! Selects the first row referring to exactly that name. */
	bool selectAssignmentOfDefinition(const QString & name);
	/*! Selects the row of the project's assignment index. */
	bool selectAssignment(int index);

	/*! See VlrAssignmentRangeText. */
	static VALLORN::Assignment stringToRange(const QString & text, int location);

signals:
	/*! The assignments to highlight in the construction view (empty: none). */
	void highlightRequested(const std::vector<VALLORN::Assignment> & assignments);

public slots:
	void onAssignmentTableCurrentCellChanged(int, int, int, int);

private slots:
	void on_actionMoveUp_triggered();
	void on_actionMoveDown_triggered();
	void on_actionRemove_triggered();
	void on_tableWidgetAssignments_cellChanged(int row, int column);

private:
	bool hasLocationColumn() const;
	void swapAssignments(int a, int b);
	void markInvalid(int row, const QString & toolTip);

	Ui::VlrAssignmentsTableWidget *	m_ui;
	std::vector<unsigned int>		m_rows;
	int								m_kind = VALLORN::Assignment::AT_Material;
};

#endif // VlrAssignmentsTableWidgetH
