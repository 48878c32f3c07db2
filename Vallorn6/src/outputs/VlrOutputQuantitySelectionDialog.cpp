/*
 * Lets the user pick one output quantity from a sorted table. selectQuantity() has to run before
 * the dialog is shown, because the table has no model until then; it puts a new model behind a new
 * sorter and selects the row to start from. selectedQuantity() reads the choice back and raises
 * its usage count in the settings. The sorter reads the same counts, so a choice made now affects
 * the order at a later opening.
 */
#include "VlrOutputQuantitySelectionDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include "VlrOpenHelp.h"
#include "VlrQuantitySorter.h"
#include "VlrQuantityTableModel.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"

VlrOutputQuantitySelectionDialog::VlrOutputQuantitySelectionDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrOutputQuantitySelectionDialog");
	setWindowTitle(tr("Select output quantity"));
	resize(654, 432);
	setMinimumSize(1000, 700);
	QVBoxLayout * layout = new QVBoxLayout(this);
	m_tableView = new VlrQuantityTableView(this);
	m_tableView->setObjectName("tableView");
	m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableView->verticalHeader()->setVisible(false);
	m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->verticalHeader()->minimumSectionSize());
	m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
	layout->addWidget(m_tableView);
	m_checkBox = new QCheckBox(tr("Show frequently used quantities first"), this);
	m_checkBox->setObjectName("checkBoxShowFrequentlyUsedQuantities");
	m_checkBox->setChecked(true);
	layout->addWidget(m_checkBox);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
	m_buttonBox->setObjectName("buttonBox");
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(m_buttonBox);
	// Binds the slots named after object and signal, so it has to follow the creation and naming
	// of the child widgets; a changed object name disconnects its slot. The setChecked(true) above
	// runs earlier and does not reach the toggled slot.
	QMetaObject::connectSlotsByName(this);
}


void VlrOutputQuantitySelectionDialog::selectQuantity(const QString & quantity) {
	// a fresh model and sorter on every opening
	QAbstractItemModel * old = m_tableView->model();
	VlrQuantityTableModel * model = new VlrQuantityTableModel(VlrSettings::instance().m_quantityManager, m_tableView);
	m_sorter = new QuantitySorter(m_tableView);
	// Set before the model is attached, so that the first sort already follows the check box,
	// including a toggle made while there was no sorter.
	m_sorter->setFrequentlyUsedFirst(m_checkBox->isChecked());
	m_sorter->setSourceModel(model);
	m_tableView->setModel(m_sorter);
	if (old != nullptr) {
		// The source has to be fetched before its proxy is deleted. It is a child of the view, not
		// of the proxy, and would otherwise stay alive after each reopening.
		QAbstractItemModel * oldSource = qobject_cast<QSortFilterProxyModel *>(old) != nullptr
										 ? static_cast<QSortFilterProxyModel *>(old)->sourceModel() : nullptr;
		// By now the view uses the new sorter. A pointer taken from sorter() before this call is
		// invalid from here on.
		delete old;
		delete oldSource;
	}
	for (int c = VlrQuantityTableModel::C_Type; c <= VlrQuantityTableModel::C_Unit; ++c)
		m_tableView->resizeColumnToContents(c);
	const int swatch = m_tableView->verticalHeader()->minimumSectionSize();
	m_tableView->horizontalHeader()->setSectionResizeMode(VlrQuantityTableModel::C_Color, QHeaderView::Fixed);
	m_tableView->setColumnWidth(VlrQuantityTableModel::C_Color, swatch);
	// the reader looks for the description and its unit; the keyword, written to the files,
	// comes last (and is in every row's tool tip)
	QHeaderView * header = m_tableView->horizontalHeader();
	// moveSection() takes visual positions, hence the lookups. Only the display order changes: the
	// logical C_ numbers used for sorting, widths and data stay valid.
	header->moveSection(header->visualIndex(VlrQuantityTableModel::C_Description),
						header->visualIndex(VlrQuantityTableModel::C_Name));
	header->moveSection(header->visualIndex(VlrQuantityTableModel::C_Unit),
						header->visualIndex(VlrQuantityTableModel::C_Name));
	m_tableView->resizeColumnToContents(VlrQuantityTableModel::C_Description);
	m_tableView->horizontalHeader()->setStretchLastSection(true);
	m_tableView->sortByColumn(VlrQuantityTableModel::C_Type, Qt::AscendingOrder);

	int row = 0;
	try {
		const KOR::Quantity & q = KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager,
																	   quantity.toStdString());
		for (int r = 0; r < m_sorter->rowCount(); ++r) {
			// r counts shown rows while quantityType() expects a source row: shown row 0 may be
			// source row 17. The type is compared as well, so that a quantity of the same name but
			// another type is not taken.
			const int source = m_sorter->mapToSource(m_sorter->index(r, 0)).row();
			if (QuantitySorter::quantityType(source) == int(q.m_type)
				&& m_sorter->index(r, VlrQuantityTableModel::C_Name).data().toString() == quantity)
			{
				row = r;
				break;
			}
		}
	}
	catch (KOR::Exception &) {
		// A lookup that throws leads to the first shown row, as does a name found in no row, since
		// row is then still 0.
		row = 0;
	}
	m_tableView->selectRow(row);
	m_tableView->scrollTo(m_sorter->index(row, 0));
}


QString VlrOutputQuantitySelectionDialog::selectedQuantity() {
	if (m_tableView->selectionModel() == nullptr)
		return QString();
	for (const QModelIndex & i : m_tableView->selectionModel()->selectedIndexes()) {
		if (i.column() != VlrQuantityTableModel::C_Name)
			continue;
		const QString name = i.data().toString();
		VlrSettings & s = VlrSettings::instance();
		// Every call counts, so read the result once per choice: a first call takes a new name
		// from 0 to 1, a repeated one to 2.
		++s.m_quantityUsageCounts[name];
		s.updateFrequentlyUsedQuantities();
		return name;
	}
	return QString();
}


void VlrOutputQuantitySelectionDialog::on_tableView_doubleClicked(const QModelIndex & /*index*/) {
	accept();
}


void VlrOutputQuantitySelectionDialog::on_checkBoxShowFrequentlyUsedQuantities_toggled(bool on) {
	if (m_sorter != nullptr)
		m_sorter->setFrequentlyUsedFirst(on);
}


void VlrOutputQuantitySelectionDialog::on_buttonBox_helpRequested() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpOutputs);
}
