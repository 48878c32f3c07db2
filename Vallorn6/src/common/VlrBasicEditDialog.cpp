#include "VlrBasicEditDialog.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <Wendle_ValidatingLineEdit.h>

VlrBasicEditDialog::VlrBasicEditDialog(QWidget * parent) :
	QDialog(parent)
{
}


bool VlrBasicEditDialog::validateLineEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit) {
	if (edit->isValid())
		return true;
	return reportInvalid(parent, edit, edit->toolTip());
}


bool VlrBasicEditDialog::validateNumberLineEdit(QWidget * parent, Wendle::ValidatingLineEdit * edit) {
	if (edit->isValid())
		return true;
	return reportInvalid(parent, edit, QCoreApplication::translate("VlrBasicEditDialog", "A number is expected here."));
}


bool VlrBasicEditDialog::reportInvalid(QWidget * parent, Wendle::ValidatingLineEdit * edit, const QString & message) {
	QMessageBox::critical(parent, QString(), message, QMessageBox::Ok);
	edit->selectAll();
	edit->setFocus();
	return false;
}
