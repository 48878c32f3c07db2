/*
 * Runs a modal choice for one grid cell and changes the caller's assignment only when the
 * coordinate choice is accepted. select() fills both edits with the cell's centre and blocks in
 * exec(); accept() keeps the dialog open until both coordinates are valid, so select() reads
 * checked values. With the element choice the assignment stays untouched, though select() still
 * returns true.
 */
#include "VlrCoordinateAssignmentSelectionDialog.h"
#include "ui_VlrCoordinateAssignmentSelectionDialog.h"

#include <limits>

#include <QMessageBox>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>

namespace {

// Adds the steps before cell i and half of its own: steps 1, 2, 4 with i = 2 give 1 + 2 + 2 = 5.
// An index past the end gives the full length, here 7, and an empty vector gives 0.
double centre(const std::vector<double> & steps, unsigned int i) {
	double s = 0;
	for (unsigned int k = 0; k < i && k < steps.size(); ++k)
		s += steps[k];
	return i < steps.size() ? s + steps[i] / 2 : s;
}

} // namespace


VlrCoordinateAssignmentSelectionDialog::VlrCoordinateAssignmentSelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrCoordinateAssignmentSelectionDialog)
{
	m_ui->setupUi(this);
	for (Wendle::ValidatingLineEdit * e : {m_ui->lineEditX, m_ui->lineEditY})
		e->setup(0, std::numeric_limits<double>::max(), tr("Grid coordinate must not be negative."), true, true);
	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &VlrCoordinateAssignmentSelectionDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrCoordinateAssignmentSelectionDialog::reject);
	on_radioButtonElement_toggled(m_ui->radioButtonElement->isChecked());
}


VlrCoordinateAssignmentSelectionDialog::~VlrCoordinateAssignmentSelectionDialog() {
	delete m_ui;
}


bool VlrCoordinateAssignmentSelectionDialog::select(unsigned int i, unsigned int j, const VALLORN::Disc & disc,
													VALLORN::Assignment & assignment) {
	on_radioButtonElement_toggled(m_ui->radioButtonElement->isChecked());
	// Six significant digits are offered, so a centre at 12.345678 appears as 12.3457.
	m_ui->lineEditX->setText(QString("%L1").arg(centre(disc.m_xSteps.m_values, i), 0, 'g', 6));
	m_ui->lineEditY->setText(QString("%L1").arg(centre(disc.m_ySteps.m_values, j), 0, 'g', 6));
	if (exec() != QDialog::Accepted)
		return false;
	if (m_ui->radioButtonCoordinate->isChecked()) {
		assignment.m_location = VALLORN::Assignment::AL_Coordinate;
		assignment.m_x = m_ui->lineEditX->value();
		assignment.m_y = m_ui->lineEditY->value();
		assignment.m_z = 0;
	}
	return true;
}


void VlrCoordinateAssignmentSelectionDialog::accept() {
	// The element choice skips the check because select() then reads neither edit.
	if (m_ui->radioButtonCoordinate->isChecked())
		for (Wendle::ValidatingLineEdit * e : {m_ui->lineEditX, m_ui->lineEditY})
			if (!e->isValid()) {
				QMessageBox::critical(this, tr("Input error"), tr("Grid coordinate is invalid."));
				e->setFocus();
				e->selectAll();
				return;
			}
	QDialog::accept();
}


void VlrCoordinateAssignmentSelectionDialog::on_radioButtonElement_toggled(bool checked) {
	m_ui->lineEditX->setEnabled(!checked);
	m_ui->lineEditY->setEnabled(!checked);
}
