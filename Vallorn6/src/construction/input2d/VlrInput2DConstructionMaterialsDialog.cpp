/*
 * Shows material rectangles in a table and writes edited widths and heights back into m_rows,
 * where table row r stands for m_rows[r]. A user edit arrives in onItemChanged(), which checks it,
 * stores it and emits rowsChanged(). The dialog's own writes to cells raise the same Qt signal, so
 * m_updating is set around them to keep them from being taken for edits.
 */
#include "VlrInput2DConstructionMaterialsDialog.h"
#include "ui_VlrInput2DConstructionMaterialsDialog.h"

#include <cmath>

#include <QHeaderView>

namespace {

QString lengthText(double v) {
	return QString::number(v, 'f', 3);
}

QTableWidgetItem * cell(const QString & text, bool editable) {
	QTableWidgetItem * item = new QTableWidgetItem(text);
	if (!editable)
		item->setFlags(item->flags() & ~Qt::ItemIsEditable);
	return item;
}

} // namespace


VlrInput2DConstructionMaterialsDialog::VlrInput2DConstructionMaterialsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrInput2DConstructionMaterialsDialog)
{
	m_ui->setupUi(this);
	QTableWidget * t = m_ui->tableWidget;
	t->setColumnCount(5);
	t->setHorizontalHeaderLabels(QStringList() << tr("Material") << tr("Width [m]") << tr("Height [m]") << tr("X [m]")
											   << tr("Y [m]"));
	t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
					   QAbstractItemView::EditKeyPressed);
	t->setSelectionBehavior(QAbstractItemView::SelectRows);
	t->setSelectionMode(QAbstractItemView::SingleSelection);
	t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int c = 1; c < 5; ++c)
		t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	t->verticalHeader()->setVisible(false);
	t->setMinimumWidth(460);

	connect(t, &QTableWidget::itemChanged, this, &VlrInput2DConstructionMaterialsDialog::onItemChanged);
	connect(t, &QTableWidget::itemSelectionChanged, this, [this]() {
		emit selectedRowChanged(m_ui->tableWidget->currentRow());
	});
	connect(m_ui->pushButtonRemoveSelected, &QPushButton::clicked, this,
			&VlrInput2DConstructionMaterialsDialog::onRemoveSelected);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrInput2DConstructionMaterialsDialog::accept);
}


VlrInput2DConstructionMaterialsDialog::~VlrInput2DConstructionMaterialsDialog() {
	delete m_ui;
}


// Filling the table here does not emit rowsChanged(), so a receiver of that signal can call this
// without starting a loop. Selecting the row can still emit selectedRowChanged().
void VlrInput2DConstructionMaterialsDialog::setRectangles(const std::vector<RectangleRow> & rows, int row) {
	m_rows = rows;
	updateTable();
	if (row >= 0 && row < static_cast<int>(m_rows.size()))
		m_ui->tableWidget->selectRow(row);
}


void VlrInput2DConstructionMaterialsDialog::updateTable() {
	m_updating = true;
	QTableWidget * t = m_ui->tableWidget;
	t->setRowCount(static_cast<int>(m_rows.size()));
	for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
		const RectangleRow & row = m_rows[static_cast<std::size_t>(r)];
		// setItem() hands the new item to the table, which deletes the one it replaces.
		t->setItem(r, 0, cell(row.material, false));
		t->setItem(r, 1, cell(lengthText(row.width), true));
		t->setItem(r, 2, cell(lengthText(row.height), true));
		t->setItem(r, 3, cell(lengthText(row.x), false));
		t->setItem(r, 4, cell(lengthText(row.y), false));
	}
	m_updating = false;
}


void VlrInput2DConstructionMaterialsDialog::onItemChanged(QTableWidgetItem * item) {
	if (m_updating || item == nullptr || item->tableWidget() == nullptr)
		return;
	const int r = item->row();
	const int c = item->column();
	if (r < 0 || r >= static_cast<int>(m_rows.size()) || (c != 1 && c != 2))
		return;
	RectangleRow & row = m_rows[static_cast<std::size_t>(r)];
	bool ok = false;
	const double v = item->text().toDouble(&ok);
	// The finite check catches "nan", which converts successfully and is not <= 0. Rejected input
	// such as "abc", 0 or -1 is replaced by the text of the value still held in the row.
	if (!ok || !std::isfinite(v) || v <= 0) {
		m_updating = true;
		item->setText(lengthText(c == 1 ? row.width : row.height));
		m_updating = false;
		return;
	}
	(c == 1 ? row.width : row.height) = v;
	// The row keeps the full number while the cell shows three decimals: 0.12345 is stored and
	// 0.123 displayed. Without the flag this setText() would re-enter the slot and store the
	// rounded 0.123.
	m_updating = true;
	item->setText(lengthText(v));
	m_updating = false;
	emit rowsChanged();
}


void VlrInput2DConstructionMaterialsDialog::onRemoveSelected() {
	QTableWidget * t = m_ui->tableWidget;
	const int r = t->currentRow();
	if (r < 0 || r >= static_cast<int>(m_rows.size()))
		return;
	m_rows.erase(m_rows.begin() + r);
	updateTable();
	const int n = static_cast<int>(m_rows.size());
	// The row that moves up into the gap gets selected, or the new last one: of three rows,
	// removing row 1 selects row 1 again, removing row 2 selects row 1. An emptied table ends with
	// current row -1.
	if (r < n)
		t->selectRow(r);
	else if (n > 0)
		t->selectRow(n - 1);
	else
		t->setCurrentCell(-1, -1);
	emit rowsChanged();
	// Sent after rowsChanged(), so the last index a receiver gets refers to the shortened list.
	emit selectedRowChanged(t->currentRow());
}
