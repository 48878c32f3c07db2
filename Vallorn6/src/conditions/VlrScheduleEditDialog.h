/*	The one editor of interval lists: the active intervals of a schedule, or the output
	intervals with their step sizes of an output grid. The dialog edits the caller's copy and
	never writes to the project.
*/
#ifndef VlrScheduleEditDialogH
#define VlrScheduleEditDialogH

#include <vector>

#include <QDialog>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace KOR {
	class Parameter;
}

namespace VALLORN {
	class Interval;
	class OutputGrid;
	class Schedule;
}

/*! Modal editor of a schedule or an output grid. */
class VlrScheduleEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrScheduleEditDialog(QWidget * parent);

	/*! Edits the schedule (index in the project's schedules, -1 for a new one). A schedule
		without intervals first receives the interval 0 d + 1 d. True when accepted: name and
		intervals are then the dialog's; the enabled flag is kept.
	*/
	bool editSchedule(VALLORN::Schedule & schedule, int index);
	/*! Edits the output grid (index in the project's grids, -1 for a new one). A grid without
		intervals first receives 0 d + 0 d with step 1 h. True when accepted.
	*/
	bool editOutputGrid(VALLORN::OutputGrid & grid, int index);

	/*! Reads the interval table into intervals; with showMessages the first fault is shown
		at its cell. False at the first fault (the intervals before it stay in the vector).
	*/
	bool collectIntervals(std::vector<VALLORN::Interval> & intervals, bool showMessages);

	/*! Reads "<value> <unit>" for a time cell: exactly one blank or tab between value and
		unit, and a unit that converts to seconds. False on any failure (para unchanged).
	*/
	static bool timeFromString(const QString & text, const char * keyword, KOR::Parameter & para);

public slots:
	void accept() override;
	void on_spinBoxIntervalCount_valueChanged(int count);
	void on_tableWidget_cellChanged(int row, int column);

private:
	void setupForm();
	bool runEditor(const std::string & name);
	const std::vector<VALLORN::Interval> & editedIntervals() const;
	void updateInput();
	void setIntervalColumn(int column, const VALLORN::Interval & interval);
	void showInputError(int row, int column, const QString & message);
	void updateComputedIntervals();

	bool						m_gridMode = false;
	VALLORN::Schedule *			m_schedule = nullptr;
	VALLORN::OutputGrid *		m_grid = nullptr;
	int							m_index = -1;

	QLineEdit *					m_lineEditName = nullptr;
	QSpinBox *					m_spinBoxIntervalCount = nullptr;
	QGroupBox *					m_groupBox = nullptr;
	QTableWidget *				m_tableWidget = nullptr;
	QTableWidget *				m_tableWidgetCalculated = nullptr;
	QDialogButtonBox *			m_buttonBox = nullptr;
};

#endif // VlrScheduleEditDialogH
