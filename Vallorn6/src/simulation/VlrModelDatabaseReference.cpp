/*
 * Keeps a chosen database file and the text by which a project refers to it in step. Choosing or
 * importing a file, or switching the radio button, ends in updateReferenceLabel(), which rebuilds
 * the reference from the selector and the checked button. open() goes the other way: it fills
 * selector, label and button from a stored reference without recomputing it. The label's text is
 * itself the state that reference() returns, so whatever changes the label changes what gets
 * stored.
 */
#include "VlrModelDatabaseReference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <KOR_Exception.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

// Written into new references by updateReferenceLabel() and searched for by open() to pick the
// radio button, so both directions depend on the same spelling.
const char * const PROJECT_DIR_PLACEHOLDER = "${Project Directory}";
const char * const INSTALL_DIR_PLACEHOLDER = "${Install Directory}";
const char * const ERROR_COLOR = "#800000";

/*! "<placeholder>/" and the file's path relative to the directory; the file name itself when
	no relative path can be built. */
QString relativeReference(const QString & filename, const QString & baseDirectory, const char * placeholder) {
	// Without a base directory, as for a project not saved yet, the reference stays the plain file
	// name and carries no placeholder.
	if (baseDirectory.isEmpty())
		return filename;
	// With the file "/p/db/a.txt" and the base "/p" the relative path is "db/a.txt", and the
	// result "${Project Directory}/db/a.txt".
	try {
		const KOR::Path rel = pathFromQString(filename).relativePath(pathFromQString(baseDirectory));
		return QString(placeholder) + "/" + QString::fromStdString(rel.str());
	}
	catch (...) {
		return filename;
	}
}

} // namespace


// The signals are connected last, so the initial setChecked() and the setup of the selector run no
// slot while the widgets are still being built.
VlrModelDatabaseReference::VlrModelDatabaseReference(const Kind & kind, QLabel * infoLabel, QWidget * parent) :
	QGroupBox(parent),
	m_kind(kind),
	m_labelInfo(infoLabel)
{
	setObjectName("groupBox");
	setTitle(text("Database"));
	QGridLayout * grid = new QGridLayout(this);

	QLabel * fileLabel = new QLabel(text(kind.label), this);
	fileLabel->setObjectName("label_9");
	grid->addWidget(fileLabel, 0, 0);
	m_databaseFilePath = new Wendle::BrowseFilenameWidget(this);
	m_databaseFilePath->setObjectName("databaseFilePath");
	m_databaseFilePath->setFocusPolicy(Qt::StrongFocus);
	m_databaseFilePath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	grid->addWidget(m_databaseFilePath, 0, 1);
	m_pushButtonImportDataFile = new QPushButton(text("Import..."), this);
	m_pushButtonImportDataFile->setObjectName("pushButtonImportDataFile");
	m_pushButtonImportDataFile->setToolTip(
		text("Copies the selected database file to the project directory and references the file with relative file path."));
	grid->addWidget(m_pushButtonImportDataFile, 0, 2);

	QLabel * referenceLabel = new QLabel(text("Reference:"), this);
	referenceLabel->setObjectName("label_7");
	grid->addWidget(referenceLabel, 1, 0);
	m_labelFileNameReference = new QLabel(this);
	m_labelFileNameReference->setObjectName("labelFileNameReference");
	m_labelFileNameReference->setTextInteractionFlags(Qt::TextSelectableByMouse);
	grid->addWidget(m_labelFileNameReference, 1, 1);
	m_pushButtonEditTexteditor = new QPushButton(text("Edit..."), this);
	m_pushButtonEditTexteditor->setObjectName("pushButtonEditTexteditor");
	grid->addWidget(m_pushButtonEditTexteditor, 1, 2);

	m_radioButtonRelativeFilePathProjectDir = new QRadioButton(text("Reference with file path relative to project file"), this);
	m_radioButtonRelativeFilePathProjectDir->setObjectName("radioButtonRelativeFilePathProjectDir");
	m_radioButtonRelativeFilePathProjectDir->setChecked(true);
	grid->addWidget(m_radioButtonRelativeFilePathProjectDir, 2, 0, 1, 3);
	m_radioButtonRelativeFilePathInstallDir = new QRadioButton(text("Reference with file path relative to installation directory"), this);
	m_radioButtonRelativeFilePathInstallDir->setObjectName("radioButtonRelativeFilePathInstallDir");
	grid->addWidget(m_radioButtonRelativeFilePathInstallDir, 3, 0, 1, 3);
	m_radioButtonAbsoluteFilePath = new QRadioButton(text("Reference with absolute file path"), this);
	m_radioButtonAbsoluteFilePath->setObjectName("radioButtonAbsoluteFilePath");
	grid->addWidget(m_radioButtonAbsoluteFilePath, 4, 0, 1, 3);
	grid->setColumnStretch(1, 1);

	// Each call puts its second widget directly after its first, so the pairs form a chain and
	// have to stay in this order.
	setTabOrder(m_databaseFilePath, m_pushButtonImportDataFile);
	setTabOrder(m_pushButtonImportDataFile, m_pushButtonEditTexteditor);
	setTabOrder(m_pushButtonEditTexteditor, m_radioButtonRelativeFilePathProjectDir);
	setTabOrder(m_radioButtonRelativeFilePathProjectDir, m_radioButtonRelativeFilePathInstallDir);
	setTabOrder(m_radioButtonRelativeFilePathInstallDir, m_radioButtonAbsoluteFilePath);

	m_databaseFilePath->setup(QString(), true, true, text(kind.filter), VlrSettings::instance().m_dontUseNativeDialogs);

	// One slot serves all three buttons: it ignores the signal's argument and has
	// updateReferenceLabel() ask the buttons which one is checked.
	for (QRadioButton * r : { m_radioButtonRelativeFilePathProjectDir, m_radioButtonRelativeFilePathInstallDir,
							  m_radioButtonAbsoluteFilePath })
		connect(r, &QRadioButton::toggled, this, &VlrModelDatabaseReference::on_radioButtonRelativeFilePathProjectDir_toggled);
	connect(m_databaseFilePath, &Wendle::BrowseFilenameWidget::editingFinished,
			this, &VlrModelDatabaseReference::on_databaseFilePath_editingFinished);
	connect(m_pushButtonEditTexteditor, &QPushButton::clicked, this, &VlrModelDatabaseReference::on_pushButtonEditTexteditor_clicked);
	connect(m_pushButtonImportDataFile, &QPushButton::clicked, this, &VlrModelDatabaseReference::on_pushButtonImportDataFile_clicked);
}


// The placeholders are resolved before any widget is touched, so an exception leaves the group
// showing what it showed before.
void VlrModelDatabaseReference::open(const KOR::Path & storedReference) {
	KOR::Path resolved = VlrProjectHandler::instance().replacePathPlaceholders(storedReference);
	// Only the resolved copy is tidied; the label below gets the stored text unchanged, so opening
	// and storing again without an edit does not alter the project's reference.
	resolved.collapseParentRefs();
	m_databaseFilePath->setFilename(QString::fromStdString(resolved.str()));
	const QString ref = QString::fromStdString(storedReference.str());
	m_labelFileNameReference->setText(ref);
	// A reference with neither placeholder counts as absolute. The project placeholder is tested
	// first and wins if a text holds both.
	QRadioButton * checked = m_radioButtonAbsoluteFilePath;
	if (ref.contains(PROJECT_DIR_PLACEHOLDER))
		checked = m_radioButtonRelativeFilePathProjectDir;
	else if (ref.contains(INSTALL_DIR_PLACEHOLDER))
		checked = m_radioButtonRelativeFilePathInstallDir;
	// Checking one button unchecks another, and either change would emit toggled() and replace the
	// stored text with a recomputed one. Therefore all three are silenced, not just the one being
	// checked.
	for (QRadioButton * r : { m_radioButtonRelativeFilePathProjectDir, m_radioButtonRelativeFilePathInstallDir,
							  m_radioButtonAbsoluteFilePath })
		r->blockSignals(true);
	checked->setChecked(true);
	for (QRadioButton * r : { m_radioButtonRelativeFilePathProjectDir, m_radioButtonRelativeFilePathInstallDir,
							  m_radioButtonAbsoluteFilePath })
		r->blockSignals(false);
}


KOR::Path VlrModelDatabaseReference::reference() const {
	return pathFromQString(m_labelFileNameReference->text());
}


QString VlrModelDatabaseReference::filename() const {
	return m_databaseFilePath->filename();
}


// A directory is refused as well as a missing file. On success the information line is left alone,
// so an earlier message stays until something else replaces it.
bool VlrModelDatabaseReference::checkFile() {
	const KOR::Path path = pathFromQString(filename());
	if (!filename().isEmpty() && path.exists() && !path.isDirectory())
		return true;
	showErrorInfo(m_labelInfo, text("Invalid file path, or the database file is not accessible."));
	return false;
}


void VlrModelDatabaseReference::showErrorInfo(QLabel * label, const QString & text) {
	label->setText(text);
	// QLabel draws its text in the WindowText colour. The palette is set on the label itself and
	// stays there until showInfo() resets it.
	QPalette pal;
	pal.setColor(QPalette::WindowText, QColor(ERROR_COLOR));
	label->setPalette(pal);
}


void VlrModelDatabaseReference::showInfo(QLabel * label, const QString & text) {
	// Without this reset, a normal text shown after an error would keep the error colour.
	label->setPalette(QPalette());
	label->setText(text);
}


void VlrModelDatabaseReference::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateReferenceLabel();
}


void VlrModelDatabaseReference::on_databaseFilePath_editingFinished() {
	updateReferenceLabel();
	// The old message concerned the previous file. Only the text is cleared here; the colour is
	// set anew by the next showInfo() or showErrorInfo().
	m_labelInfo->setText(QString());
}


void VlrModelDatabaseReference::on_pushButtonEditTexteditor_clicked() {
	const QString file = filename();
	if (!file.isEmpty() && QFileInfo::exists(file)) {
		VlrSettings::instance().openFileInTextEditor(this, file);
		return;
	}
	QMessageBox::critical(this, text("Invalid filename"), text("Cannot edit file, file does not exist, yet."), QMessageBox::Ok);
}


// Copies a file into the project's subdirectory and selects the copy. Each early return, whether
// by cancelling or by an error, comes before the selector is changed, so the previous file and
// reference remain.
void VlrModelDatabaseReference::on_pushButtonImportDataFile_clicked() {
	// The target directory is derived from the project file's location, so an unsaved project has
	// nowhere to import to.
	const QString projectFile = VlrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(this, QString(), text("Please save the project first!"), QMessageBox::Ok);
		return;
	}
	QFileDialog::Options options;
	if (VlrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString source = QFileDialog::getOpenFileName(this, text("Select filename"), QString(), text(m_kind.filter),
														nullptr, options);
	if (source.isEmpty())
		return;

	// For the project "/p/house.v6p" and the subdirectory "DB" this is "/p/DB". mkdir() creates
	// just this last level, not missing parents.
	const QString targetDir = QFileInfo(projectFile).absoluteDir().filePath(m_kind.importSubdirectory);
	if (!QDir(targetDir).exists() && !QDir().mkdir(targetDir)) {
		QMessageBox::critical(this, QString(), text("Cannot create directory '%1'.").arg(targetDir), QMessageBox::Ok);
		return;
	}
	const QString target = targetDir + "/" + QFileInfo(source).fileName();
	// Canonical paths resolve links and "..", so the same file is recognised under different
	// spellings. They are empty for a file that does not exist, hence the test for empty: two
	// missing files must not count as the same one.
	const QString sourceCanonical = QFileInfo(source).canonicalFilePath();
	const bool sameFile = !sourceCanonical.isEmpty() && sourceCanonical == QFileInfo(target).canonicalFilePath();
	// the file chosen is the import target itself: it is already in place, nothing to copy
	if (!sameFile) {
		if (QFileInfo::exists(target)) {
			const QMessageBox::StandardButton answer = QMessageBox::question(this, QString(),
				text("File '%1' exists already in directory '%2', overwrite?").arg(QFileInfo(source).fileName(), targetDir),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
			// Closing the question without an answer counts as No; only an explicit Yes goes on to
			// overwrite.
			if (answer != QMessageBox::Yes)
				return;
		}
		// the old file is replaced only by a complete copy: a failed copy keeps it
		if (!pathFromQString(source).copy(pathFromQString(target))) {
			QMessageBox::critical(this, QString(),
				text("Cannot copy file '%1' to target directory '%2'.").arg(source, targetDir), QMessageBox::Ok);
			return;
		}
	}
	// Has to precede updateReferenceLabel(), which reads the file name back from the selector.
	m_databaseFilePath->setFilename(target);
	// An imported file lies below the project directory, so the project-relative form is chosen.
	// The label is updated by the explicit call below, because no toggled() signal would come if
	// this button was checked already.
	m_radioButtonRelativeFilePathProjectDir->blockSignals(true);
	m_radioButtonRelativeFilePathProjectDir->setChecked(true);
	m_radioButtonRelativeFilePathProjectDir->blockSignals(false);
	updateReferenceLabel();
	m_labelInfo->setText(QString());
}


QString VlrModelDatabaseReference::text(const char * source) const {
	// The context is known only at run time, from the dialog using this group, so tr() with this
	// class's own context would not find the dialog's translations.
	return QCoreApplication::translate(m_kind.context, source);
}


void VlrModelDatabaseReference::updateReferenceLabel() {
	const QString file = filename();
	// Starts as the plain file name, which is the final result when the absolute form is checked.
	QString ref = file;
	if (m_radioButtonRelativeFilePathProjectDir->isChecked()) {
		const QString projectFile = VlrProjectHandler::instance().projectFile();
		ref = relativeReference(file, projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absolutePath(),
								PROJECT_DIR_PLACEHOLDER);
	}
	else if (m_radioButtonRelativeFilePathInstallDir->isChecked()) {
		// With the installation directory "/opt/v", the file "/opt/v/DB/s.txt" becomes "${Install
		// Directory}/DB/s.txt".
		ref = relativeReference(file, VlrSettings::instance().m_installDir, INSTALL_DIR_PLACEHOLDER);
	}
	m_labelFileNameReference->setText(ref);
}
