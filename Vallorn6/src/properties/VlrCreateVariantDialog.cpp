/*
 * Builds the variant dialog in code and turns the entered name into an absolute project file path.
 * edit() derives the directory and a proposed name from the base project, then runs the dialog. Ok
 * leads to accept(), which checks the name against that same directory and keeps the dialog open
 * until it fits. The dialog creates no file; the caller gets the path and the description.
 */
#include "VlrCreateVariantDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

VlrCreateVariantDialog::VlrCreateVariantDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrCreateVariantDialog");
	resize(640, 297);
	setWindowTitle(tr("Create new project variant"));
	QGridLayout * grid = new QGridLayout(this);
	label_3 = new QLabel(tr("<html><head/><body><p>The description for the new project variant will be shown in the variant "
							"manager and the project information page.</p><p>You may select an alternative filename, as long "
							"as there isn't a file with this name, yet.</p></body></html>"), this);
	label_3->setObjectName("label_3");
	label_3->setWordWrap(true);
	grid->addWidget(label_3, 0, 0, 1, 2);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0, 1, 2);
	grid->addWidget(new QLabel(tr("Description:"), this), 2, 0);
	lineEditDescription = new QLineEdit(this);
	lineEditDescription->setObjectName("lineEditDescription");
	grid->addWidget(lineEditDescription, 2, 1);
	grid->addWidget(new QLabel(tr("Filename (without extension):"), this), 3, 0);
	lineEditFilename = new QLineEdit(this);
	lineEditFilename->setObjectName("lineEditFilename");
	grid->addWidget(lineEditFilename, 3, 1);
	grid->addItem(new QSpacerItem(20, 62, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	grid->addWidget(buttonBox, 5, 0, 1, 2);
	setTabOrder(lineEditDescription, lineEditFilename);
	// Ok has to pass the checks in accept(), while Cancel closes the dialog without checking
	// anything.
	connect(buttonBox, &QDialogButtonBox::accepted, this, &VlrCreateVariantDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


QString VlrCreateVariantDialog::proposedName(const QDir & directory, const QString & baseName) {
	QString proposal;
	// With house-1.v6p and house-2.v6p in the directory, the loop stops at n = 3 and returns
	// "house-3". If all 99 are taken it ends with "house-99", which accept() refuses until the
	// user changes it.
	for (int n = 1; n <= 99; ++n) {
		proposal = QString("%1-%2").arg(baseName).arg(n);
		if (!QFileInfo::exists(directory.absoluteFilePath(proposal + ".v6p")))
			break;
	}
	return proposal;
}


bool VlrCreateVariantDialog::edit(const QString & baseProjectFile, QString & newProjectFile, QString & description) {
	const QFileInfo base(baseProjectFile);
	// Only the last suffix is dropped: "house.b.v6p" gives "house.b".
	m_baseName = base.completeBaseName();
	// Must be set before exec(), because accept() looks for existing files in this directory.
	m_directory = base.absoluteDir();
	lineEditFilename->setText(proposedName(m_directory, m_baseName));
	lineEditDescription->setText(tr("A new variant based on project file '%1'.").arg(m_baseName));
	// On Cancel both output arguments keep the values the caller passed in.
	if (exec() != QDialog::Accepted)
		return false;
	// Trimmed and extended just as in accept(), so the returned path is the one that was checked
	// there.
	newProjectFile = m_directory.absoluteFilePath(lineEditFilename->text().trimmed() + ".v6p");
	description = lineEditDescription->text();
	return true;
}


void VlrCreateVariantDialog::accept() {
	const QString name = lineEditFilename->text().trimmed();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Valid filename required"), tr("The new variant needs a unique file name."));
		// Returning without QDialog::accept() leaves the dialog open with the entries kept.
		return;
	}
	// a variant lies beside its base project, never elsewhere
	if (name.contains('/') || name.contains('\\') || name.contains("..")) {
		// Two dots anywhere in the name are enough to refuse it, so "a..b" fails too.
		QMessageBox::critical(this, tr("Valid filename required"),
							  tr("The file name must not contain path separators or '..'."));
		return;
	}
	// Needed although the proposal was free: the user may have typed another name, or the file may
	// have appeared while the dialog was open.
	if (QFileInfo::exists(m_directory.absoluteFilePath(name + ".v6p"))) {
		QMessageBox::critical(this, tr("Valid filename required"),
							  tr("A file with this variant name exists already, please select another one!"));
		return;
	}
	QDialog::accept();
}
