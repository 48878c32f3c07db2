/*
 * Extends a table view with font zoom, keyboard jumps, and copy and paste of tab-separated text.
 * Copying works with any model, whereas pasting and the unit menu of the time column need a
 * ClimateDataTableModel. A paste is parsed and checked completely before the model receives it in
 * one call, so a faulty cell leaves the table unchanged. The number of columns tells cyclic from
 * non-cyclic data, and copying relies on this to decide about time stamps.
 */
#include "ZelmGUI_ZoomingTableView.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWheelEvent>

#include "KOR_Math.h"
#include "KOR_Time.h"
#include "KOR_UnitList.h"

#include "ZelmGUI_ClimateDataTableModel.h"

namespace ZELMGUI {

ZoomingTableView::ZoomingTableView(QWidget * parent) :
	QTableView(parent)
{
	QFont f = font();
	f.setPointSize(9);
	setFont(f);
	// compact rows that follow the font
	verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
	connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ZoomingTableView::onSectionClicked);
}


// More than nine columns mark a table of non-cyclic data. copyToClipBoard() applies the same limit
// when it decides on time stamps, so both places must change together.
bool ZoomingTableView::hasNonCyclicData() const {
	return model() != nullptr && model()->columnCount(QModelIndex()) > 9;
}


void ZoomingTableView::wheelEvent(QWheelEvent * event) {
	if (!(event->modifiers() & Qt::ControlModifier)) {
		QTableView::wheelEvent(event);
		return;
	}
	QFont f = font();
	int size = f.pointSize();
	// One wheel event changes the size by one point, however far the wheel turned, within 4 to 100
	// points. At a limit the size stays equal and the layout work is skipped.
	int newSize = event->angleDelta().y() < 0 ? std::max(4, size - 1) : std::min(100, size + 1);
	if (newSize != size) {
		f.setPointSize(newSize);
		setFont(f);
		onFontChanged();
	}
	// Accepting the event keeps it from being passed on to a parent widget, which could scroll
	// while the user zooms.
	event->accept();
}


void ZoomingTableView::onFontChanged() {
	QFont bold = font();
	bold.setBold(true);
	// Widths are measured in bold, so the column titles also fit when they are drawn bold.
	QFontMetrics fm(bold);
	verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
	if (model() == nullptr)
		return;
	for (int i = 0; i < model()->columnCount(); ++i) {
		// Column 0 is sized for a full date and time with two spare characters, since its cells
		// can be wider than its title. The other columns follow their titles.
		QString text = i == 0 ? QString("15.01.2007 15:00:00xx") : model()->headerData(i, Qt::Horizontal).toString();
		horizontalHeader()->resizeSection(i, fm.horizontalAdvance(text) + 4);
	}
}


void ZoomingTableView::keyPressEvent(QKeyEvent * event) {
	if (event->matches(QKeySequence::Copy)) {
		copyToClipBoard(0);
		return;
	}
	if (event->matches(QKeySequence::Paste)) {
		copyFromClipBoard();
		return;
	}
	if ((event->modifiers() & Qt::ControlModifier) && model() != nullptr) {
		QModelIndex current = currentIndex();
		// Without a current cell the index gives -1, so the jump starts from row 0 and column 0.
		int row = std::max(current.row(), 0);
		int col = std::max(current.column(), 0);
		int target[2] = {-1, -1};
		switch (event->key()) {
			case Qt::Key_Left: target[0] = row; target[1] = 0; break;
			case Qt::Key_Up: target[0] = 0; target[1] = col; break;
			case Qt::Key_Right: target[0] = row; target[1] = model()->columnCount() - 1; break;
			case Qt::Key_Down: target[0] = model()->rowCount() - 1; target[1] = col; break;
			default: break;
		}
		// The value -1 means that no arrow key was pressed. An empty table also ends here, as
		// rowCount() - 1 is then -1, and the key goes to the base class.
		if (target[0] >= 0 && target[1] >= 0) {
			QModelIndex to = model()->index(target[0], target[1]);
			if (event->modifiers() & Qt::ShiftModifier) {
				int top = std::min(row, target[0]), bottom = std::max(row, target[0]);
				int left = std::min(col, target[1]), right = std::max(col, target[1]);
				// The new block spans the old selection, the current cell and the target. With
				// rows 5 to 7 selected and 8760 rows, Ctrl+Shift+Down selects rows 5 to 8759.
				for (const QItemSelectionRange & r : selectionModel()->selection()) {
					top = std::min(top, r.top());
					bottom = std::max(bottom, r.bottom());
					left = std::min(left, r.left());
					right = std::max(right, r.right());
				}
				// The current cell moves without touching the selection, which the next call then
				// replaces by the whole block.
				selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
				selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
										 QItemSelectionModel::ClearAndSelect);
			}
			else
				selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect);
			scrollTo(to);
			return;
		}
	}
	QTableView::keyPressEvent(event);
}


// The mode is a set of bits: 1 adds a title line, 2 adds a time stamp before each row, and 0
// copies the bare cells.
void ZoomingTableView::copyToClipBoard(CopyMode mode) {
	if (model() == nullptr || selectionModel() == nullptr)
		return;
	QModelIndexList selected = selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// The first and last selected index are taken as opposite corners in either order, and all
	// cells between them are copied.
	const int top = std::min(selected.first().row(), selected.last().row());
	const int bottom = std::max(selected.first().row(), selected.last().row());
	const int left = std::min(selected.first().column(), selected.last().column());
	const int right = std::max(selected.first().column(), selected.last().column());
	const bool timeStamps = (mode & 2) && model()->columnCount() <= 9;
	QString text;
	if (mode & 1) {
		// The extra title appears under the same conditions as the stamps below, so that the title
		// line has as many columns as the rows.
		if (mode == 3 && !hasNonCyclicData())
			text += "Date/Time\t";
		QStringList headers;
		for (int c = left; c <= right; ++c)
		{
			// copied blocks carry the titles as climate data files write them
			const QVariant fileTitle = model()->headerData(c, Qt::Horizontal, ClimateDataTableModel::FileHeaderRole);
			headers << (fileTitle.isValid() ? fileTitle : model()->headerData(c, Qt::Horizontal)).toString();
		}
		text += headers.join('\t') + '\n';
	}
	// Each row counts as one hour: row 0 is stamped 01:00 on 1 January and row 23 is stamped 00:00
	// on 2 January. UTC keeps daylight saving changes from shifting the hours.
	const QDateTime origin(QDate(7000, 1, 1), QTime(1, 0), Qt::UTC);
	for (int r = top; r <= bottom; ++r) {
		if (timeStamps)
			text += origin.addSecs(qint64(r) * 3600).toString("dd.MM.yyyy hh:mm") + '\t';
		QStringList cells;
		for (int c = left; c <= right; ++c)
			cells << model()->index(r, c).data(Qt::DisplayRole).toString();
		text += cells.join('\t') + '\n';
	}
	QApplication::clipboard()->setText(text);
}


void ZoomingTableView::pasteError(const QString & message) {
	QMessageBox::critical(this, QString(), message, QMessageBox::Ok);
}


namespace {

// The application's default locale is tried first, so a decimal comma is read where the user's
// numbers have one. Text that fails there gets a second try with a decimal point and surrounding
// blanks removed.
bool readCell(const QString & text, double & v) {
	bool ok = false;
	v = QLocale().toDouble(text, &ok);
	if (!ok)
		v = QLocale::c().toDouble(text.trimmed(), &ok);
	return ok;
}

} // namespace


void ZoomingTableView::copyFromClipBoard() {
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	if (climateModel == nullptr || climateModel->climateDataLoader() == nullptr || selectionModel() == nullptr)
		return;
	QModelIndexList selected = selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const int r0 = selected.first().row();
	const int c0 = selected.first().column();
	// The time column accepts a paste only if the model marks it editable; otherwise the user is
	// told and nothing is read.
	if (c0 == 0 && !(climateModel->flags(climateModel->index(r0, 0)) & Qt::ItemIsEditable)) {
		pasteError(tr("Cannot paste into disabled column. Please select editable column, first!"));
		return;
	}
	QStringList lines = QApplication::clipboard()->text().split('\n');
	// Copied text ends with a line break, as copyToClipBoard() writes it, and splitting then
	// leaves an empty last line that must not count as a row.
	if (!lines.isEmpty() && lines.last().isEmpty())
		lines.removeLast();
	if (lines.isEmpty())
		return;

	std::vector<std::vector<double>> rows;
	int columns = -1;
	// The first time cell fixes whether the column holds numbers or date/time stamps. A later row
	// of the other kind stops the paste, because the two are converted differently.
	enum { UNKNOWN, NUMBERS, STAMPS } timeKind = UNKNOWN;
	const KOR::Time yearStart(climateModel->startYear(), 0);
	for (int n = 1; n <= lines.size(); ++n) {
		QStringList cells = lines[n - 1].split('\t');
		// The first line sets the column count that all later lines must match, which makes the
		// rows a full rectangle for the matrix.
		if (columns < 0)
			columns = cells.size();
		else if (cells.size() != columns) {
			pasteError(tr("Row #%1 contains %2 colums, but previous row(s) contained %3.").arg(n).arg(cells.size()).arg(columns));
			return;
		}
		std::vector<double> row(std::size_t(columns), 0);
		for (int k = 0; k < columns; ++k) {
			const QString & cell = cells[k];
			if (k == 0 && c0 == 0) {
				double v;
				if (readCell(cell, v)) {
					if (timeKind == STAMPS) {
						pasteError(tr("Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.").arg(cell).arg(n));
						return;
					}
					timeKind = NUMBERS;
					row[0] = v;
					continue;
				}
				KOR::Time t = KOR::Time::fromDateTimeFormat(cell.toStdString());
				if (!t.isValid()) {
					pasteError(tr("Time value %1 in row #%2 is neither a number nor a value date/time stamp "
								  "(expected format is 'dd.MM.yyyy hh:mm:ss').").arg(cell).arg(n));
					return;
				}
				if (timeKind == NUMBERS) {
					pasteError(tr("Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.").arg(cell).arg(n));
					return;
				}
				timeKind = STAMPS;
				// A short year is placed in the 2000s: 07 is read as year 7 and becomes 2007.
				if (t.m_year < 1000)
					t = KOR::Time(t.m_year + 2000, t.m_seconds);
				// Stamps become seconds from the beginning of the model's start year, so 01:00 on
				// 1 January of that year gives 3600.
				row[0] = yearStart.secondsUntil(t);
				continue;
			}
			double v;
			if (!readCell(cell, v)) {
				if (k == 0)
					pasteError(tr("Value %1 in column 1 of row #%2 is not a valid number.").arg(cell).arg(n));
				else
					pasteError(tr("Value %1 in column %2 of row #%3 is not a valid number.").arg(cell).arg(k + 1).arg(n));
				return;
			}
			row[std::size_t(k)] = v;
		}
		rows.push_back(row);
	}
	// Plain numbers are in the unit the time column shows and are converted once all rows are
	// accepted; 2 with unit h becomes 7200 s. Stamps are already in seconds and must not be
	// converted again.
	if (c0 == 0 && timeKind == NUMBERS)
		for (std::vector<double> & row : rows)
			KOR::UnitList::instance().convert(climateModel->displayUnit(), KOR::Unit("s"), row[0]);

	KOR::matrix<double> values(unsigned(columns), unsigned(rows.size()));
	for (std::size_t l = 0; l < rows.size(); ++l)
		for (int k = 0; k < columns; ++k)
			values(unsigned(l), unsigned(k)) = rows[l][std::size_t(k)];
	climateModel->copyFromMatrix(r0, c0, values);
}


void ZoomingTableView::onSectionClicked(int logicalIndex) {
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	// The menu belongs to the time column and makes sense only while it shows numbers, since
	// date/time stamps have no unit.
	if (logicalIndex != 0 || climateModel == nullptr || climateModel->isDateTimeFormat())
		return;
	std::vector<KOR::Unit> units;
	KOR::UnitList::convertibleUnits(units, KOR::Unit("s"), false);
	QMenu menu(this);
	for (const KOR::Unit & u : units) {
		QAction * a = menu.addAction(QString::fromStdString(u.name()));
		a->setData(u.id());
	}
	// the choice switches the time column to that unit
	QAction * chosen = menu.exec(mapToGlobal(QPoint(0, 0)));
	// Closing the menu without a choice gives a null action and keeps the present unit.
	if (chosen)
		climateModel->setTimeColumnType(false, chosen->text());
}

} // namespace ZELMGUI
