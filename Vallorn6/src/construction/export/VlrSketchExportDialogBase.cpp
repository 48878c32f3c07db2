/*
 * Runs the export for the derived dialogs: a button slot picks the destination, exportSketch()
 * settles dimension, file name and overwriting, and VlrSketchExport::write() draws with the
 * derived class's extent and painter. The dialog closes when something was written and stays open
 * after an error or a refusal. Shared widgets are found by object name in the derived form.
 */
#include "VlrSketchExportDialogBase.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"

VlrSketchExportDialogBase::VlrSketchExportDialogBase(QWidget * parent) :
	QDialog(parent)
{
}


QLineEdit * VlrSketchExportDialogBase::dimensionEdit() const {
	// The form of a derived dialog must use this object name; findChild() gives null otherwise,
	// and exportSketch() uses the result unchecked.
	return findChild<QLineEdit *>("lineEditResolution");
}


QPushButton * VlrSketchExportDialogBase::copyButton() const {
	return findChild<QPushButton *>("pushButtonCopyToClipboard");
}


VlrSketchExport::Format VlrSketchExportDialogBase::format() const {
	auto checked = [this](const char * name) {
		const QRadioButton * b = findChild<QRadioButton *>(name);
		// A form without one of these buttons is allowed: the missing one counts as not checked.
		return b != nullptr && b->isChecked();
	};
	if (checked("radioButtonEMF"))
		return VlrSketchExport::F_EMF;
	if (checked("radioButtonPDF"))
		return VlrSketchExport::F_PDF;
	if (checked("radioButtonSVG"))
		return VlrSketchExport::F_SVG;
	return VlrSketchExport::F_PNG;
}


bool VlrSketchExportDialogBase::exportSketch(const QString & baseName) {
	unsigned int d = dimension();
	if (dimensionFromEdit(format())) {
		bool ok = false;
		d = dimensionEdit()->text().trimmed().toUInt(&ok);
		if (!ok || d == 0) {
			QMessageBox::critical(this, tr("Invalid input"), tr("Dimension must be a valid pixel size > 0."));
			return false;
		}
	}
	QString fileName;
	// An empty base name stays empty and thereby selects the clipboard in write().
	if (!baseName.isEmpty()) {
		fileName = baseName + VlrSketchExport::extension(format());
		// Asked here because the file dialog sees another name: with SVG chosen, a picked "a.png"
		// is written as "a.svg", and that file is the one to ask about.
		if (QFileInfo::exists(fileName) &&
			QMessageBox::question(this, tr("Confirm overwrite"),
								  tr("The file '%1' exists already. Overwrite?").arg(QFileInfo(fileName).fileName()),
								  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
			return false;
	}
	const QString title = QFileInfo(VlrProjectHandler::instance().projectFile()).fileName();
	QString error;
	if (!VlrSketchExport::write(format(), fileName, extent(), d, title, painter(), error)) {
		QMessageBox::critical(this, tr("Export error"), error);
		return false;
	}
	return true;
}


void VlrSketchExportDialogBase::on_pushButtonCopyToClipboard_clicked() {
	if (format() == VlrSketchExport::F_PDF) {
		QMessageBox::critical(this, tr("Export error"), tr("Cannot copy PDF to clipboard."));
		return;
	}
	if (exportSketch(QString()))
		accept();
}


void VlrSketchExportDialogBase::on_pushButtonWriteToFile_clicked() {
	QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
	// Without usable settings the native file dialog is kept.
	try {
		if (VlrSettings::instance().m_dontUseNativeDialogs)
			options |= QFileDialog::DontUseNativeDialog;
	}
	catch (...) {
	}
	const QString dir = QFileInfo(VlrProjectHandler::instance().projectFile()).absolutePath();
	const QString name = QFileDialog::getSaveFileName(this, tr("Select output file"), dir,
													  tr("Images (*.pdf *.svg *.emf *.png);;All files (*.*)"), nullptr,
													  options);
	if (name.isEmpty())
		return;
	if (exportSketch(VlrSketchExport::withoutExtension(name)))
		accept();
}
