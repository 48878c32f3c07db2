/*
 * Builds a modal window around one table view and its model, both made in the constructor and kept
 * for the dialog's lifetime. show() hands the caller's loader to the model, fits the columns and
 * blocks in exec() until the window closes, so the loader must live at least that long.
 */
#include "ZelmGUI_ClimateTableViewDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QToolButton>

#include "ZELM_ClimateDataLoader.h"

#include "ZelmGUI_ClimateDataTableModel.h"
#include "ZelmGUI_ZoomingTableView.h"

namespace ZELMGUI {

ClimateTableViewDialog::ClimateTableViewDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("ZELMGUI__ClimateTableViewDialog");
	resize(1094, 767);
	setWindowTitle(tr("Table of climate data"));
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");

	QWidget * top = new QWidget(this);
	top->setObjectName("widget");
	top->setMinimumSize(0, 50);
	QHBoxLayout * row = new QHBoxLayout(top);
	row->setObjectName("horizontalLayout");
	m_copyButton = new QToolButton(top);
	m_copyButton->setObjectName("toolButtonCopyToClipboard");
	m_copyButton->setMinimumSize(30, 30);
	m_copyButton->setIcon(QIcon(":/gfx/editcopy.png"));
	m_copyButton->setIconSize(QSize(24, 24));
	m_copyButton->setText("...");
	m_copyButton->setToolTip(tr("Copy values to clipboard"));
	row->addWidget(m_copyButton);
	row->addItem(new QSpacerItem(1017, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	grid->addWidget(top, 0, 0, 1, 2);

	m_tableView = new ZoomingTableView(this);
	m_tableView->setObjectName("tableViewClimateData");
	m_tableView->setAlternatingRowColors(true);
	m_tableView->setSelectionMode(QAbstractItemView::ContiguousSelection);
	m_tableView->verticalHeader()->setVisible(false);
	grid->addWidget(m_tableView, 1, 0, 1, 2);

	grid->addItem(new QSpacerItem(532, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
	m_buttonBox->setObjectName("buttonBox");
	grid->addWidget(m_buttonBox, 2, 1);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

	m_model = new ClimateDataTableModel(this);
	m_tableView->setModel(m_model);
	// Connects on_toolButtonCopyToClipboard_clicked() through the button's object name, so the two
	// names must change together. It finds only children that exist already and therefore comes
	// last.
	QMetaObject::connectSlotsByName(this);
}


ClimateTableViewDialog::~ClimateTableViewDialog() {
	// The view is a child widget and outlives this body; it is detached first so that it never
	// refers to the deleted model.
	m_tableView->setModel(nullptr);
	delete m_model;
}


void ClimateTableViewDialog::show(ZELM::ClimateDataLoader * loader) {
	m_model->setClimateDataLoader(loader);
	// The widths come from the cell contents, so the loader has to be set before. A null loader
	// leaves the city in the title empty.
	m_tableView->resizeColumnsToContents();
	setWindowTitle(tr("Climate table view %1").arg(loader ? QString::fromStdString(loader->m_city) : QString()));
	exec();
}


void ClimateTableViewDialog::on_toolButtonCopyToClipboard_clicked() {
	// Selects the whole table for the copy; a smaller selection made by the user is lost.
	m_tableView->selectAll();
	m_tableView->copyToClipBoard(1);
}

} // namespace ZELMGUI
