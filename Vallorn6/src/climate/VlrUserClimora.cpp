/*
 * Builds a dialog with two tabs above an Ok and Cancel box.
 */
#include "VlrUserClimora.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QTabWidget>

VlrUserClimora::VlrUserClimora(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrUserClimora");
	setWindowTitle(tr("User climate database"));
	resize(1217, 467);
	QGridLayout * grid = new QGridLayout(this);
	QTabWidget * tabs = new QTabWidget(this);
	tabs->setObjectName("tabWidget");
	// The pages are created without a parent; the tab widget takes ownership of them.
	tabs->addTab(new QWidget, tr("Show and remove"));
	tabs->addTab(new QWidget, tr("Add climate"));
	grid->addWidget(tabs, 1, 1);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	box->setObjectName("buttonBox");
	// The box only emits signals, so without these connections neither button would close the
	// dialog.
	connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
	grid->addWidget(box, 2, 0, 1, 2);
}
