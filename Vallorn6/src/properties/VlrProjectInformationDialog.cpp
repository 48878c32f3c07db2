/*
 * Wraps the project information editor in a dialog with Ok and Cancel. The editor does the reading
 * and writing of the project; the buttons only close the dialog.
 */
#include "VlrProjectInformationDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "VlrProjectInformationEditWidget.h"

VlrProjectInformationDialog::VlrProjectInformationDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrProjectInformationDialog");
	resize(787, 570);
	setWindowTitle(tr("Project information"));
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	widget = new VlrProjectInformationEditWidget(this);
	widget->setObjectName("widget");
	lay->addWidget(widget);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	lay->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// Fills the fields and connects their signals. It reads the project through the handler at
	// once, so the handler must exist before this dialog is built.
	widget->updateUi();
}
