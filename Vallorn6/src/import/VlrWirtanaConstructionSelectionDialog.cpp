/*
 * Lists the room constructions of a project in a table and lets the user pick one. setProject()
 * fills the table and stores each construction's position in the first cell of its row;
 * selectedConstruction() reads it back from there. The Ok button and the double click both depend
 * on that result, so the dialog is not accepted through them without a selected row.
 */
#include "VlrWirtanaConstructionSelectionDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "VlrWirtanaConstructionImport.h"

VlrWirtanaConstructionSelectionDialog::VlrWirtanaConstructionSelectionDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Select Wirtana construction"));
	resize(780, 360);
	QVBoxLayout * layout = new QVBoxLayout(this);
	m_label = new QLabel(tr("Wirtana projects can contain multiple constructions. Please select the construction that should "
							"be imported into Vallorn."), this);
	m_label->setWordWrap(true);
	layout->addWidget(m_label);
	m_table = new QTableWidget(this);
	m_table->setObjectName("tableWidgetConstructions");
	m_table->setColumnCount(6);
	m_table->setHorizontalHeaderLabels(QStringList() << tr("Construction") << tr("Usage") << tr("Area") << tr("Orientation")
									   << tr("Inclination") << tr("Window"));
	// selectedConstruction() looks at one selected cell only; this works because whole rows are
	// selected, and one at a time.
	m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_table->verticalHeader()->setVisible(false);
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int c = 1; c < 6; ++c)
		m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	layout->addWidget(m_table);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	layout->addWidget(m_buttonBox);
	connect(m_table, &QTableWidget::cellDoubleClicked, this, &VlrWirtanaConstructionSelectionDialog::onCellDoubleClicked);
	connect(m_table, &QTableWidget::itemSelectionChanged, this, &VlrWirtanaConstructionSelectionDialog::onSelectionChanged);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// The table is still empty; onSelectionChanged() enables the button once a row is selected.
	m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}


void VlrWirtanaConstructionSelectionDialog::setProject(const VlrWirtanaProject & project) {
	// With its own copy the dialog does not depend on how long the caller's project lives.
	m_project = project;
	m_table->setRowCount(int(m_project.m_roomConstructions.size()));
	for (int row = 0; row < m_table->rowCount(); ++row) {
		const VlrWirtanaRoomConstruction & rc = m_project.m_roomConstructions[std::size_t(row)];
		QTableWidgetItem * first = new QTableWidgetItem(constructionTypeLabel(m_project, rc));
		// The position in m_roomConstructions, which importWirtanaConstruction() expects as its
		// index.
		first->setData(Qt::UserRole, row);
		m_table->setItem(row, 0, first);
		// A side other than 0, 1 or 2 leaves the cell empty.
		const QString usage = rc.m_side == 0 ? tr("Outside") : rc.m_side == 1 ? tr("Inside")
							  : rc.m_side == 2 ? tr("Fixed temperature") : QString();
		m_table->setItem(row, 1, new QTableWidgetItem(usage));
		// The whole surface including the window: 10.5 opaque and 1.5 window give 12.00 m².
		m_table->setItem(row, 2, new QTableWidgetItem(tr("%1 m²").arg(rc.m_opaqueArea + rc.m_windowArea, 0, 'f', 2)));
		m_table->setItem(row, 3, new QTableWidgetItem(tr("%1°").arg(rc.m_orientation, 0, 'f', 1)));
		m_table->setItem(row, 4, new QTableWidgetItem(tr("%1°").arg(rc.m_inclination, 0, 'f', 1)));
		m_table->setItem(row, 5, new QTableWidgetItem(rc.m_windowId != 0 ? tr("yes") : tr("no")));
	}
	if (m_table->rowCount() > 0)
		m_table->selectRow(0);
	// Called directly because the selection signal does not come when the selection stays the
	// same, for example with an empty project; the button must match the table then as well.
	onSelectionChanged();
}


int VlrWirtanaConstructionSelectionDialog::selectedConstruction() const {
	// One item per cell of the selected row; the first is enough to find the row.
	const QList<QTableWidgetItem *> items = m_table->selectedItems();
	if (items.isEmpty())
		return -1;
	// the first column's item of the selected row carries the position
	const QTableWidgetItem * first = m_table->item(items.first()->row(), 0);
	return first ? first->data(Qt::UserRole).toInt() : -1;
}


// Selects the clicked row first, so that the accepted choice is the row under the mouse.
void VlrWirtanaConstructionSelectionDialog::onCellDoubleClicked(int row, int /*column*/) {
	if (row >= 0)
		m_table->selectRow(row);
	if (selectedConstruction() >= 0)
		accept();
}


void VlrWirtanaConstructionSelectionDialog::onSelectionChanged() {
	m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(selectedConstruction() >= 0);
}
