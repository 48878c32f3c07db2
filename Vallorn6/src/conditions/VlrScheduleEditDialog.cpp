/*
 * Edits a list of time intervals in one table and shows the resulting start, duration and end of
 * each in a second, read-only one. The public edit calls set the mode and a pointer to the
 * caller's object, then fill the widgets and block in exec(). Meanwhile the cells hold the edits,
 * and each change has them parsed and checked again to refresh the computed table. Accepting
 * repeats the check with messages, and only then is the caller's object rebuilt from the cells.
 * Signals are blocked while code fills the input table, as its change handler would react to
 * half-built columns.
 */
#include "VlrScheduleEditDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <VALLORN_Interval.h>
#include <VALLORN_OutputGrid.h>
#include <VALLORN_Project.h>
#include <VALLORN_Schedule.h>

#include "VlrParameterFromString.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"

using VALLORN::Interval;

namespace {

// Subscripted with the Interval::P_ constants, so the names have to stand in the order of those
// constants.
const char * const KEYWORDS[Interval::NUM_P] = { "Start", "End", "Duration", "StepSize" };

// rows of both tables
enum { ROW_START, ROW_DURATION, ROW_END, ROW_STEPSIZE };

/*! A value given in seconds, shown in unit u as the parameters show themselves ("10 d"). */
QString shownIn(double seconds, const KOR::Unit & u) {
	// The value stays in seconds and the unit only affects the display: 864000 with the unit d
	// reads "10 d".
	KOR::Parameter p;
	p.m_name = "t";
	p.m_value = seconds;
	p.m_ioUnit = u;
	return QString::fromStdString(p.toString(true));
}

QString shown(const KOR::Parameter & p) {
	return QString::fromStdString(p.toString(true));
}

// A parameter counts as given when it has a name. Parsing therefore always passes a keyword, and a
// cell left empty is told from an entered 0 by the missing name.
bool given(const KOR::Parameter & p) {
	return !p.m_name.empty();
}

// Fills columns added beyond the stored intervals. The step size matters for output grids only; a
// schedule has no row to show it.
Interval defaultInterval() {
	Interval iv;
	iv.setStartAndDuration(0, 1, KOR::Unit("d"));
	iv.m_para[Interval::P_StepSize] = KOR::Parameter(KEYWORDS[Interval::P_StepSize], 1, "h");
	return iv;
}

} // namespace


namespace {

/*! Keeps every row of the table in view; only the columns scroll. */
void fitHeightToRows(QTableWidget * table) {
	// Room for the horizontal scroll bar is always included, so that the last row is not covered
	// once many intervals make the bar appear.
	int h = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth()
			+ table->horizontalScrollBar()->sizeHint().height();
	for (int r = 0; r < table->rowCount(); ++r)
		h += table->verticalHeader()->sectionSize(r);
	table->setMinimumHeight(h);
}

} // namespace


VlrScheduleEditDialog::VlrScheduleEditDialog(QWidget * parent) :
	QDialog(parent)
{
	setupForm();
	adjustTableRowHeight(m_tableWidget, true);
	adjustTableRowHeight(m_tableWidgetCalculated, true);
	// Finds the on_<object name>_<signal> slots through the object names of the child widgets, so
	// it has to follow setupForm(), and renaming a widget there disconnects its slot.
	QMetaObject::connectSlotsByName(this);
}


void VlrScheduleEditDialog::setupForm() {
	setObjectName("VlrScheduleEditDialog");
	resize(680, 700);
	QVBoxLayout * layout = new QVBoxLayout(this);
	QHBoxLayout * top = new QHBoxLayout;
	QLabel * nameLabel = new QLabel(tr("Name:"), this);
	m_lineEditName = new QLineEdit(this);
	m_lineEditName->setObjectName("lineEditName");
	nameLabel->setBuddy(m_lineEditName);
	QLabel * countLabel = new QLabel(tr("Number of intervals:"), this);
	m_spinBoxIntervalCount = new QSpinBox(this);
	m_spinBoxIntervalCount->setObjectName("spinBoxIntervalCount");
	// With a minimum of 1 there is always an interval to check, which is why the edit calls give
	// an empty list a first interval.
	m_spinBoxIntervalCount->setRange(1, 999999);
	countLabel->setBuddy(m_spinBoxIntervalCount);
	top->addWidget(nameLabel);
	top->addWidget(m_lineEditName, 1);
	top->addSpacing(12);
	top->addWidget(countLabel);
	top->addWidget(m_spinBoxIntervalCount);
	layout->addLayout(top);

	m_groupBox = new QGroupBox(this);
	m_groupBox->setObjectName("groupBox");
	QVBoxLayout * g = new QVBoxLayout(m_groupBox);
	QLabel * help = new QLabel(tr("<b>Definition of intervals</b><br>Enter time offsets or intervals as "
								  "value-and-unit strings, for example '10 d' or '2.5 h'.<br>"
								  "<i>Note: A duration of 0 in the last interval will let this interval run forever.</i>"),
							   m_groupBox);
	help->setObjectName("label_3");
	help->setWordWrap(true);
	g->addWidget(help);
	m_tableWidget = new QTableWidget(m_groupBox);
	m_tableWidget->setObjectName("tableWidget");
	m_tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
	g->addWidget(m_tableWidget, 1);
	QLabel * computed = new QLabel(tr("Computed intervals (computed time offsets are converted to the unit of the "
									  "start time offset)"), m_groupBox);
	computed->setObjectName("label_2");
	computed->setWordWrap(true);
	g->addWidget(computed);
	m_tableWidgetCalculated = new QTableWidget(m_groupBox);
	m_tableWidgetCalculated->setObjectName("tableWidgetCalculated");
	m_tableWidgetCalculated->setSelectionMode(QAbstractItemView::NoSelection);
	g->addWidget(m_tableWidgetCalculated, 1);
	// the interval columns as wide as their titles and values
	for (QTableWidget * t : { m_tableWidget, m_tableWidgetCalculated })
		t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
	layout->addWidget(m_groupBox, 1);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrScheduleEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VlrScheduleEditDialog::reject);
	layout->addWidget(m_buttonBox);

	setTabOrder(m_lineEditName, m_spinBoxIntervalCount);
	setTabOrder(m_spinBoxIntervalCount, m_tableWidget);
	setTabOrder(m_tableWidget, m_tableWidgetCalculated);
}


bool VlrScheduleEditDialog::timeFromString(const QString & text, const char * keyword, KOR::Parameter & para) {
	// Parsed into a local parameter so that para keeps its old value when the text or its unit is
	// rejected.
	KOR::Parameter p;
	if (!parameterFromString(text, keyword, p))
		return false;
	// a time needs a unit that converts to seconds ("3 kg" is no start time)
	if (p.m_ioUnit.baseUnitIndex() != KOR::Unit("s").baseUnitIndex())
		return false;
	para = p;
	return true;
}


bool VlrScheduleEditDialog::editSchedule(VALLORN::Schedule & schedule, int index) {
	// The mode and the pointer have to be set before runEditor(), since the row labels, the stored
	// intervals and the name check in accept() all depend on them.
	m_gridMode = false;
	m_schedule = &schedule;
	m_grid = nullptr;
	m_index = index;
	setWindowTitle(tr("Edit schedule"));
	m_groupBox->setTitle(tr("Time intervals in which definition becomes active"));
	if (schedule.m_intervals.empty()) {
		Interval iv;
		iv.setStartAndDuration(0, 1, KOR::Unit("d"));
		schedule.m_intervals.push_back(iv);
	}
	if (!runEditor(schedule.m_name))
		return false;
	// The schedule is rebuilt from a default one, so anything to be kept besides name and
	// intervals has to be saved first, as the enabled flag is here.
	const bool enabled = schedule.m_enabled;
	schedule = VALLORN::Schedule();
	schedule.m_enabled = enabled;
	schedule.m_name = m_lineEditName->text().toStdString();
	// accept() has already passed the same cells through this check, so no fault is expected and
	// no message is wanted.
	const bool ok = collectIntervals(schedule.m_intervals, false);
	Q_ASSERT(ok);
	(void)ok;
	return true;
}


bool VlrScheduleEditDialog::editOutputGrid(VALLORN::OutputGrid & grid, int index) {
	m_gridMode = true;
	m_schedule = nullptr;
	m_grid = &grid;
	m_index = index;
	setWindowTitle(tr("Edit output grid"));
	m_groupBox->setTitle(tr("Output time intervals and their associated output step sizes"));
	if (grid.m_intervals.empty()) {
		Interval iv;
		// A duration of 0 in the last interval means that it never ends, so a new grid starts with
		// one open-ended interval.
		iv.setStartAndDuration(0, 0, KOR::Unit("d"));
		iv.m_para[Interval::P_StepSize] = KOR::Parameter(KEYWORDS[Interval::P_StepSize], 1, "h");
		grid.m_intervals.push_back(iv);
	}
	if (!runEditor(grid.m_name))
		return false;
	grid = VALLORN::OutputGrid();
	grid.m_name = m_lineEditName->text().toStdString();
	const bool ok = collectIntervals(grid.m_intervals, false);
	Q_ASSERT(ok);
	(void)ok;
	return true;
}


bool VlrScheduleEditDialog::runEditor(const std::string & name) {
	m_lineEditName->setText(QString::fromStdString(name));
	// The slot of the spin box would adjust the columns left from the previous run; updateInput()
	// builds them anew instead.
	m_spinBoxIntervalCount->blockSignals(true);
	m_spinBoxIntervalCount->setValue(int(editedIntervals().size()));
	m_spinBoxIntervalCount->blockSignals(false);
	updateInput();
	m_lineEditName->setFocus();
	return exec() == QDialog::Accepted;
}


const std::vector<Interval> & VlrScheduleEditDialog::editedIntervals() const {
	// These are the caller's intervals as they were when the dialog opened; edits in the cells do
	// not reach them before acceptance.
	return m_gridMode ? m_grid->m_intervals : m_schedule->m_intervals;
}


void VlrScheduleEditDialog::updateInput() {
	QStringList labels;
	labels << tr("Start time") << tr("Duration") << tr("End time");
	if (m_gridMode)
		labels << tr("Step size");
	// Setting an item emits cellChanged, whose slot clears the end time when a duration arrives
	// (and the reverse) and recomputes everything. Blocked, the stored values are loaded as they
	// are and computed once.
	m_tableWidget->blockSignals(true);
	m_tableWidget->clear();
	m_tableWidget->setRowCount(labels.size());
	m_tableWidget->setColumnCount(m_spinBoxIntervalCount->value());
	m_tableWidget->setVerticalHeaderLabels(labels);
	fitHeightToRows(m_tableWidget);
	const std::vector<Interval> & intervals = editedIntervals();
	for (unsigned int i = 0; i < intervals.size() && int(i) < m_tableWidget->columnCount(); ++i)
		setIntervalColumn(int(i), intervals[i]);
	updateComputedIntervals();
	m_tableWidget->blockSignals(false);
}


void VlrScheduleEditDialog::setIntervalColumn(int column, const Interval & interval) {
	m_tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem(tr("Interval #%1").arg(column + 1)));
	// Makes a new item at each call, because the table takes ownership of the item it is given. A
	// parameter that is not given becomes an empty, editable cell.
	auto cell = [&interval](int para) {
		QTableWidgetItem * item = new QTableWidgetItem(given(interval.m_para[para]) ? shown(interval.m_para[para]) : QString());
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		return item;
	};
	if (!m_gridMode || column == 0)
		m_tableWidget->setItem(ROW_START, column, cell(Interval::P_Start));
	else {
		// a later output interval starts where the one before it ends
		QTableWidgetItem * item = new QTableWidgetItem;
		// Without flags the cell can be neither selected nor edited; collectIntervals() does not
		// read it either.
		item->setFlags(Qt::NoItemFlags);
		item->setBackground(palette().color(QPalette::Shadow));
		m_tableWidget->setItem(ROW_START, column, item);
	}
	m_tableWidget->setItem(ROW_DURATION, column, cell(Interval::P_Duration));
	m_tableWidget->setItem(ROW_END, column, cell(Interval::P_End));
	if (m_gridMode)
		m_tableWidget->setItem(ROW_STEPSIZE, column, cell(Interval::P_StepSize));
}


void VlrScheduleEditDialog::on_spinBoxIntervalCount_valueChanged(int count) {
	m_tableWidget->blockSignals(true);
	// Columns that stay keep their edits, while added ones come from the stored intervals or the
	// default. With 3 stored intervals, going down to 1 and up to 4 brings back #2 and #3 as
	// stored, without edits made before, and #4 as the default.
	if (m_tableWidget->columnCount() < count) {
		const int first = m_tableWidget->columnCount();
		m_tableWidget->setColumnCount(count);
		const std::vector<Interval> & stored = editedIntervals();
		for (int c = first; c < count; ++c)
			setIntervalColumn(c, c < int(stored.size()) ? stored[c] : defaultInterval());
	}
	else
		m_tableWidget->setColumnCount(count);
	m_tableWidget->blockSignals(false);
	updateComputedIntervals();
}


void VlrScheduleEditDialog::on_tableWidget_cellChanged(int row, int column) {
	QTableWidgetItem * item = m_tableWidget->item(row, column);
	KOR::Parameter p;
	// Only a valid time clears its counterpart; a mistyped or emptied cell leaves the other value
	// alone.
	if (item != nullptr && (row == ROW_DURATION || row == ROW_END)
		&& timeFromString(item->text().trimmed(), KEYWORDS[row == ROW_DURATION ? Interval::P_Duration : Interval::P_End], p))
	{
		// duration and end time exclude each other
		QTableWidgetItem * other = m_tableWidget->item(row == ROW_DURATION ? ROW_END : ROW_DURATION, column);
		if (other != nullptr) {
			// Clearing the other cell would otherwise call this slot again; the computed table is
			// refreshed once, at the end.
			m_tableWidget->blockSignals(true);
			other->setText(QString());
			m_tableWidget->blockSignals(false);
		}
	}
	updateComputedIntervals();
}


bool VlrScheduleEditDialog::collectIntervals(std::vector<Interval> & intervals, bool showMessages) {
	// Runs silently for the computed table and after acceptance, and with messages from accept().
	// Columns are checked from left to right and the first fault ends the pass.
	intervals.clear();
	const int count = m_spinBoxIntervalCount->value();
	auto fail = [&](int row, int column, const QString & message) {
		if (showMessages)
			showInputError(row, column, message);
		return false;
	};
	auto text = [this](int row, int column) {
		QTableWidgetItem * item = m_tableWidget->item(row, column);
		return item == nullptr ? QString() : item->text();
	};
	for (int i = 0; i < count; ++i) {
		Interval iv;
		// The start cell of a later output interval is not read, so its start has to count as not
		// given; the computed table then takes the end of the interval before.
		iv.m_para[Interval::P_Start].clear();
		if (!m_gridMode || i == 0) {
			if (!timeFromString(text(ROW_START, i), KEYWORDS[Interval::P_Start], iv.m_para[Interval::P_Start]))
				return fail(ROW_START, i, tr("Invalid start time."));
		}
		// An empty cell is no fault yet; whether duration or end time may be missing is decided
		// below, when both are known.
		const QString duration = text(ROW_DURATION, i).trimmed();
		if (!duration.isEmpty() && !timeFromString(duration, KEYWORDS[Interval::P_Duration], iv.m_para[Interval::P_Duration]))
			return fail(ROW_DURATION, i, tr("Invalid duration."));
		const QString end = text(ROW_END, i).trimmed();
		if (!end.isEmpty() && !timeFromString(end, KEYWORDS[Interval::P_End], iv.m_para[Interval::P_End]))
			return fail(ROW_END, i, tr("Invalid end time."));
		if (m_gridMode) {
			const QString step = text(ROW_STEPSIZE, i).trimmed();
			if (step.isEmpty())
				return fail(ROW_STEPSIZE, i, tr("Missing step size."));
			KOR::Parameter & s = iv.m_para[Interval::P_StepSize];
			// Written as a negated comparison, the test rejects zero, negative values and also
			// NaN.
			if (!timeFromString(step, KEYWORDS[Interval::P_StepSize], s) || !(s.m_value > 0))
				return fail(ROW_STEPSIZE, i, tr("Invalid step size."));
		}
		const KOR::Parameter & d = iv.m_para[Interval::P_Duration];
		const bool hasDuration = given(d);
		const bool hasEnd = given(iv.m_para[Interval::P_End]);
		// The change slot clears one of the two only when a cell is edited, so an interval loaded
		// with both still gets here.
		if (hasDuration && hasEnd)
			return fail(ROW_DURATION, i, tr("Redundant definition of end time and duration is not allowed."));
		if (!hasDuration && !hasEnd)
			return fail(ROW_DURATION, i, tr("Either duration or end time is required."));
		if (hasDuration && d.m_value < 0)
			return fail(ROW_DURATION, i, tr("Negative duration is not allowed."));
		// Zero stands for "runs forever", after which nothing can follow: of 3 intervals only the
		// one with i = 2 may have it.
		if (hasDuration && d.m_value == 0 && i + 1 != count)
			return fail(ROW_DURATION, i, tr("A duration of zero is only allowed in the last interval."));
		intervals.push_back(iv);
	}
	return true;
}


void VlrScheduleEditDialog::showInputError(int row, int column, const QString & message) {
	m_tableWidget->setCurrentCell(row, column);
	m_tableWidget->setFocus();
	QMessageBox::critical(this, tr("Invalid input"), message, QMessageBox::Ok);
}


void VlrScheduleEditDialog::updateComputedIntervals() {
	QStringList labels;
	labels << tr("Start time") << tr("Duration") << tr("End time");
	if (m_gridMode)
		labels << tr("Step size");
	// clear() drops the header items too, so the labels are set again each time.
	m_tableWidgetCalculated->clear();
	m_tableWidgetCalculated->setRowCount(labels.size());
	m_tableWidgetCalculated->setVerticalHeaderLabels(labels);
	fitHeightToRows(m_tableWidgetCalculated);
	const int count = m_spinBoxIntervalCount->value();
	m_tableWidgetCalculated->setColumnCount(count);
	for (int c = 0; c < count; ++c)
		m_tableWidgetCalculated->setHorizontalHeaderItem(c, new QTableWidgetItem(tr("Interval #%1").arg(c + 1)));

	std::vector<Interval> intervals;
	// The result is ignored on purpose: the intervals before the first fault are still shown. With
	// a fault in column #3 of 5, columns #1 and #2 are filled and the others keep only their
	// titles.
	collectIntervals(intervals, false);
	// Entered values appear in the normal font, derived ones in grey italics.
	auto put = [this](int row, int column, const QString & text, bool computed) {
		QTableWidgetItem * item = new QTableWidgetItem(text);
		item->setFlags(Qt::ItemIsEnabled);
		if (computed) {
			QFont f = item->font();
			f.setItalic(true);
			item->setFont(f);
			item->setForeground(QColor(128, 128, 128));
		}
		m_tableWidgetCalculated->setItem(row, column, item);
	};
	// the end of the interval before, the start of an output interval without its own
	KOR::Parameter lastEnd(KEYWORDS[Interval::P_Start], 0, "d");
	for (unsigned int i = 0; i < intervals.size(); ++i) {
		const Interval & iv = intervals[i];
		const int c = int(i);
		KOR::Parameter start = iv.m_para[Interval::P_Start];
		if (given(start)) {
			put(ROW_START, c, shown(start), false);
		}
		else {
			start = lastEnd;
			put(ROW_START, c, shown(start), true);
		}
		// Copying the start also takes over its unit for the computed end. A start of 2 d with a
		// duration of 12 h gives 172800 + 43200 = 216000 s, which is 2.5 d, and a following output
		// interval starts there.
		lastEnd = start;
		const KOR::Parameter & duration = iv.m_para[Interval::P_Duration];
		const KOR::Parameter & end = iv.m_para[Interval::P_End];
		if (given(duration)) {
			put(ROW_DURATION, c, duration.m_value == 0 ? tr("infinite") : shown(duration), false);
			lastEnd.m_value = start.m_value + duration.m_value;
		}
		else
			put(ROW_DURATION, c, shownIn(end.m_value - start.m_value, end.m_ioUnit), true);
		// An entered end is passed on with its own unit. Without one the duration is given, as
		// collectIntervals() demands one of the two, and a last duration of 0 has no end to show.
		if (given(end)) {
			put(ROW_END, c, shown(end), false);
			lastEnd = end;
		}
		else if (duration.m_value == 0 && i + 1 == intervals.size())
			put(ROW_END, c, "---", true);
		else
			put(ROW_END, c, shownIn(start.m_value + duration.m_value, start.m_ioUnit), true);
		if (m_gridMode)
			put(ROW_STEPSIZE, c, shown(iv.m_para[Interval::P_StepSize]), false);
	}
}


void VlrScheduleEditDialog::accept() {
	const QString name = m_lineEditName->text();
	// Each failed check returns without closing, so the user keeps the input and can correct it.
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::string n = name.toStdString();
	bool taken = false;
	if (m_gridMode) {
		// The item's own index is skipped, so that it may keep its name; a new item has -1, which
		// equals no index, and is compared with all grids.
		for (unsigned int i = 0; i < p.outputs.grids.size(); ++i)
			taken = taken || (int(i) != m_index && p.outputs.grids[i].m_name == n);
	}
	else {
		for (unsigned int i = 0; i < p.conditions.schedules.size(); ++i)
			taken = taken || (int(i) != m_index && p.conditions.schedules[i].m_name == n);
	}
	if (taken) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
		return;
	}
	// Serves only the check; the edit call collects the intervals again once the dialog has
	// closed.
	std::vector<Interval> scratch;
	if (!collectIntervals(scratch, true))
		return;
	QDialog::accept();
}
