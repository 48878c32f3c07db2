/*
 * Asks for one size and the way to apply it, and hands both back through reference arguments only
 * on acceptance. Each tool button stores its mode and then calls the same accept() as the button
 * box, so one click both chooses and confirms. accept() closes the dialog only with a valid size.
 */
#include "VlrDimensionInputDialog.h"
#include "ui_VlrDimensionInputDialog.h"

#include <limits>

#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrSettings.h"

VlrDimensionInputDialog::VlrDimensionInputDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrDimensionInputDialog)
{
	m_ui->setupUi(this);
	KOR::Unit unit("cm");
	m_ui->lineEditDim->setup(unit, 0, std::numeric_limits<double>::max(), tr("Size must be larger than 0."), false,
							 false);
	m_ui->lineEditDim->setFromParameter(KOR::Parameter("Dim", 10, "cm"));
	try {
		VlrSettings::instance().registerUnitEdit(m_ui->lineEditDim);
	}
	catch (KOR::Exception &) {
		// without program settings the edit stays in cm
	}
	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &VlrDimensionInputDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrDimensionInputDialog::reject);
}


VlrDimensionInputDialog::~VlrDimensionInputDialog() {
	delete m_ui;
}


bool VlrDimensionInputDialog::inputDimension(int kind, KOR::Parameter & dim, int & mode) {
	// Indexed by kind, so the order must keep columns at 0 and 1 and rows at 2 and 3, as the label
	// text relies on kind < 2. Kind 2 with i = 0 loads add-row-TOP_1.svg. A kind outside 0 to 3
	// leaves the label and icons as they were.
	static const char * const PICTURES[4] = {"add-column-LEFT", "add-column-RIGHT", "add-row-TOP", "add-row-BOTTOM"};
	if (kind >= 0 && kind <= 3) {
		m_ui->label->setText(kind < 2 ? tr("Width of new column:") : tr("Height of new row:"));
		QToolButton * buttons[3] = {m_ui->toolButtonAdd, m_ui->toolButtonInsert, m_ui->toolButtonSplit};
		for (int i = 0; i < 3; ++i)
			buttons[i]->setIcon(QIcon(QString(":/gfx/construction/%1_%2.svg").arg(PICTURES[kind]).arg(i + 1)));
	}
	resize(100, 100);
	m_ui->lineEditDim->edit()->selectAll();
	m_ui->lineEditDim->edit()->setFocus();
	if (exec() != QDialog::Accepted)
		return false;
	dim = m_ui->lineEditDim->toParameter("dim");
	// Accepting through the button box does not set m_mode, so the mode of an earlier tool button
	// click carries over, even from a previous call.
	mode = m_mode;
	return true;
}


void VlrDimensionInputDialog::accept() {
	if (m_ui->lineEditDim->isValid()) {
		QDialog::accept();
		return;
	}
	QMessageBox::critical(this, tr("Invalid input"), tr("Please enter a valid size!"));
	m_ui->lineEditDim->edit()->selectAll();
	m_ui->lineEditDim->edit()->setFocus();
}


void VlrDimensionInputDialog::on_toolButtonAdd_clicked() {
	m_mode = M_Add;
	accept();
}


void VlrDimensionInputDialog::on_toolButtonInsert_clicked() {
	m_mode = M_Insert;
	accept();
}


void VlrDimensionInputDialog::on_toolButtonSplit_clicked() {
	m_mode = M_Split;
	accept();
}
