/*
 * Fills a checkable table with the project's boundary conditions and turns its check marks back
 * into the reference list of an interface. Each row carries the index of its condition in the
 * project and the names of the interfaces that refer to it; the details browser and the editor
 * look the condition up by that index. Check marks live in the table until storeInput() reads
 * them. A rename rebuilds the table from the interface that populateUi() remembered, so the edit
 * slot carries the marks over by name.
 */
#include "VlrInterfaceEditWidgetDetailed.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrBoundaryConditionEditDialog.h"
#include "VlrInterfacePageUtils.h"
#include "VlrProjectHandler.h"
#include "VlrUndoModifyBoundaryCond.h"

using VALLORN::BoundaryCond;
using VALLORN::Interface;

namespace {

// Returns a reference into the live project, not a copy; a write through it would bypass the undo
// command that edits on this page go through.
VALLORN::Conditions & conditions() {
	return VlrProjectHandler::instance().project().conditions;
}

bool holds(const std::vector<std::string> & refs, const std::string & name) {
	return std::find(refs.begin(), refs.end(), name) != refs.end();
}

QString typeDescription(int type) {
	return QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description("BoundaryCond::condition_t", type));
}

} // namespace


VlrInterfaceEditWidgetDetailed::VlrInterfaceEditWidgetDetailed(QWidget * parent) :
	VlrInterfaceEditWidgetBase(parent)
{
	setupForm();
	m_table->setHorizontalHeaderLabels(QStringList() << tr("Name") << tr("Type"));
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	m_table->verticalHeader()->setVisible(false);
	m_table->verticalHeader()->setDefaultSectionSize(m_table->verticalHeader()->minimumSectionSize());
	// The slots are matched by the object names given in setupForm(), so the widgets must exist
	// and be named by now. Changing such a name disconnects its slots without a compile error.
	QMetaObject::connectSlotsByName(this);
	m_pushButtonEditBC->setEnabled(false);
}


VlrInterfaceEditWidgetDetailed::~VlrInterfaceEditWidgetDetailed() = default;


void VlrInterfaceEditWidgetDetailed::setupForm() {
	setObjectName("VlrInterfaceEditWidgetDetailed");
	setWindowTitle(tr("Form"));
	QGridLayout * grid = new QGridLayout(this);
	QLabel * label = new QLabel(tr("Boundary conditions"), this);
	label->setObjectName("label");
	grid->addWidget(label, 0, 0);
	m_table = new QTableWidget(0, 2, this);
	m_table->setObjectName("tableWidgetBoundaryConditions");
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
	grid->addWidget(m_table, 1, 0);
	m_textBrowser = new QTextBrowser(this);
	m_textBrowser->setObjectName("textBrowser");
	grid->addWidget(m_textBrowser, 1, 1);
	QHBoxLayout * buttons = new QHBoxLayout;
	m_pushButtonEditBC = new QPushButton(tr("Edit boundary condition..."), this);
	m_pushButtonEditBC->setObjectName("pushButtonEditBC");
	buttons->addWidget(m_pushButtonEditBC);
	buttons->addStretch(1);
	grid->addLayout(buttons, 2, 0, 1, 2);
	grid->setColumnStretch(0, 3);
	grid->setColumnStretch(1, 2);
}


void VlrInterfaceEditWidgetDetailed::populateUi(const Interface & iface) {
	// Keeps the address, not a copy: the interface has to stay alive while the page is in use,
	// because a later rename of a condition reads it again.
	m_interface = &iface;
	updateBoundaryConditionTable(iface);
}


void VlrInterfaceEditWidgetDetailed::storeInput(Interface & iface) {
	// References already in iface stay in front and duplicates are not filtered, so a caller that
	// wants just the checked rows passes an empty list. Each row has an item, because the table
	// update fills them all.
	for (int row = 0; row < m_table->rowCount(); ++row) {
		QTableWidgetItem * item = m_table->item(row, 0);
		if (item->checkState() != Qt::Unchecked)
			iface.m_bcReferences.push_back(item->text().trimmed().toStdString());
	}
}


void VlrInterfaceEditWidgetDetailed::updateBoundaryConditionTable(const Interface & iface) {
	const VALLORN::Conditions & c = conditions();
	// the stored interface of that name counts only as a detailed one: a standard interface's
	// references are the names its model generates, and a converted interface must not pick up
	// the conditions of an earlier conversion that happen to bear them
	const Interface * stored = nullptr;
	for (const Interface & other : c.interfaces)
		if (other.m_name == iface.m_name && other.m_type == Interface::IT_Detailed) {
			stored = &other;
			break;
		}
	// Filling a cell emits itemChanged, whose slot would select each row and show its details in
	// turn, so the signals stay off until the table is complete.
	m_table->blockSignals(true);
	m_table->clearContents();
	m_table->setRowCount(int(c.boundaryConditions.size()));
	for (unsigned int i = 0; i < c.boundaryConditions.size(); ++i) {
		const BoundaryCond & bc = c.boundaryConditions[i];
		QString usedBy;
		bool used = false;
		for (const Interface & other : c.interfaces)
			if (holds(other.m_bcReferences, bc.m_name)) {
				usedBy += QString::fromStdString(other.m_name) + "\n";
				used = true;
			}
		// Either source is enough: if the interface passed in refers to A and its stored detailed
		// namesake to B, both rows are checked.
		const bool checked = holds(iface.m_bcReferences, bc.m_name) || (stored && holds(stored->m_bcReferences, bc.m_name));
		// A reference held just by the passed interface counts as use too, although usedBy, built
		// from the project's interfaces, does not list it.
		used = used || checked;
		QTableWidgetItem * item = new QTableWidgetItem(QString::fromStdString(bc.m_name));
		item->setData(Qt::UserRole, int(i));
		item->setData(Qt::UserRole + 1, usedBy);
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
		item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
		if (!used) {
			QFont f = item->font();
			f.setItalic(true);
			item->setFont(f);
			item->setForeground(QBrush(QColor(128, 128, 128)));
		}
		m_table->setItem(int(i), 0, item);
		QTableWidgetItem * type = new QTableWidgetItem(typeDescription(bc.m_type));
		type->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		m_table->setItem(int(i), 1, type);
	}
	m_table->blockSignals(false);
	m_pushButtonEditBC->setEnabled(false);
	m_textBrowser->clear();
}


void VlrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_currentCellChanged(int currentRow, int, int, int) {
	m_pushButtonEditBC->setEnabled(currentRow != -1);
	showDetails(currentRow);
}


void VlrInterfaceEditWidgetDetailed::showDetails(int row) {
	if (row < 0 || row >= m_table->rowCount())
		return;
	QTableWidgetItem * item = m_table->item(row, 0);
	const int index = item->data(Qt::UserRole).toInt();
	const std::vector<BoundaryCond> & bcs = conditions().boundaryConditions;
	if (index < 0 || index >= int(bcs.size()))
		return;
	const BoundaryCond & bc = bcs[index];
	QString list;
	for (const QString & part : item->data(Qt::UserRole + 1).toString().split('\n', Qt::SkipEmptyParts))
		list += "<li>" + part.toHtmlEscaped() + "</li>";
	// The four texts go into one arg() call, which replaces all places in a single pass; a
	// condition name that contains %2 is therefore not taken for a placeholder.
	m_textBrowser->setHtml(
		QString("<html><body><p>Name: <b>%1</b><br>Type: <b>%2</b><br>Kind: <b>%3</b></p><p>Used by:<ul>%4</ul></p></body></html>")
			.arg(QString::fromStdString(bc.m_name).toHtmlEscaped(),
				 VlrInterfacePage::keywordText("BoundaryCond::condition_t", bc.m_type),
				 VlrInterfacePage::keywordText("BoundaryCond::kind_t", bc.m_kind), list));
}


void VlrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_itemChanged(QTableWidgetItem * item) {
	// With the signals off, selecting the row does not run the slot for the changed cell, so the
	// button and the details are updated by hand below.
	m_table->blockSignals(true);
	m_table->selectRow(item->row());
	m_table->blockSignals(false);
	m_pushButtonEditBC->setEnabled(true);
	showDetails(item->row());
}


void VlrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_cellDoubleClicked(int, int) {
	on_pushButtonEditBC_clicked();
}


void VlrInterfaceEditWidgetDetailed::on_pushButtonEditBC_clicked() {
	const int row = m_table->currentRow();
	if (row == -1)
		return;
	if (m_bcEditDialog == nullptr)
		m_bcEditDialog = new VlrBoundaryConditionEditDialog(this);
	const int index = m_table->item(row, 0)->data(Qt::UserRole).toInt();
	const std::vector<BoundaryCond> & bcs = conditions().boundaryConditions;
	if (index < 0 || index >= int(bcs.size()))
		return;
	// The dialog gets a copy; the project takes the result through the undo command, which is
	// pushed after the dialog was accepted.
	BoundaryCond bc = bcs[index];
	const std::string oldName = bc.m_name;
	std::map<QString, Qt::CheckState> states;
	for (int r = 0; r < m_table->rowCount(); ++r)
		states[m_table->item(r, 0)->text()] = m_table->item(r, 0)->checkState();
	const Qt::CheckState ownState = m_table->item(row, 0)->checkState();
	if (!m_bcEditDialog->edit(bc, index))
		return;
	VlrUndoModifyBoundaryCond::createAndPush(index, bc);
	if (bc.m_name == oldName)
		return;
	// The rebuild takes its check marks from the interfaces and loses those changed by the user
	// since; they are put back from states below.
	if (m_interface)
		updateBoundaryConditionTable(*m_interface);
	int newRow = -1;
	for (int r = 0; r < m_table->rowCount(); ++r)
		if (m_table->item(r, 0)->text().toStdString() == bc.m_name) {
			newRow = r;
			break;
		}
	// Signals are on here, so the slot for the changed cell enables the button and shows the
	// details that the rebuild has cleared.
	if (newRow != -1)
		m_table->setCurrentCell(newRow, 0);
	// Restores the marks by name. If A is checked, B is not and B is renamed to C, A finds its old
	// state, while C has no entry in states and gets ownState, read from row B before the dialog
	// opened.
	m_table->blockSignals(true);
	for (int r = 0; r < m_table->rowCount(); ++r) {
		auto it = states.find(m_table->item(r, 0)->text());
		if (it != states.end())
			m_table->item(r, 0)->setCheckState(it->second);
	}
	if (newRow != -1)
		m_table->item(newRow, 0)->setCheckState(ownState == Qt::Checked ? Qt::Checked : Qt::Unchecked);
	m_table->blockSignals(false);
}
