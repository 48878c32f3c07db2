/*	The common frame of the dock lists of named project items: a tool bar with Add, Edit,
	Duplicate and Remove (and Help where a list has one) over a one-column table of names,
	items that nothing references in grey italics.
*/
#ifndef VlrDockListWidgetH
#define VlrDockListWidgetH

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

class QAction;
class QTableWidget;
class QToolBar;

/*! Base of the schedule and output grid lists. */
class VlrDockListWidget : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form; with withHelp the tool bar ends with a Help action. */
	VlrDockListWidget(QWidget * parent, const char * objectName, bool withHelp);

	/*! Foreground of the names that nothing references. */
	static QColor unusedColor();

public slots:
	void onTableCurrentCellChanged(int, int, int, int);

protected:
	/*! Rebuilds the table from (name, used) pairs, keeps the current row (clamped to the
		last row) and enables the row actions when a row is current.
	*/
	void fillRows(const std::vector<std::pair<std::string, bool>> & rows);
	/*! fillRows() with the names (member m_name) of the items; the names not in used are
		the unused ones.
	*/
	template <class T>
	void fillRows(const std::vector<T> & items, const std::set<std::string> & used) {
		std::vector<std::pair<std::string, bool>> rows;
		for (const T & item : items)
			rows.emplace_back(item.m_name, used.count(item.m_name) != 0);
		fillRows(rows);
	}
	void setRowActionsEnabled(bool on);

	QAction *		m_actionAdd = nullptr;
	QAction *		m_actionEdit = nullptr;
	QAction *		m_actionDuplicate = nullptr;
	QAction *		m_actionRemove = nullptr;
	QAction *		m_actionHelp = nullptr;
	QToolBar *		m_toolBar = nullptr;
	QTableWidget *	m_tableWidget = nullptr;
};

#endif // VlrDockListWidgetH
