/*
 * Edits one material reference of a project: its ID name, its colour and the path of its material
 * file. editReference fills the widgets, runs the dialog modally and writes the result back on OK.
 * The file box holds a real path, while the reference label holds the text that gets stored, often
 * beginning with a directory placeholder; updateFileNameReference derives the second from the
 * first and the checked radio button. The buttons copy, view or edit the material file at once, so
 * those changes on disk do not wait for OK and are not undone by Cancel.
 */
#include "VlrMaterialReferenceEditDialog.h"

#include <fstream>
#include <sstream>

#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QPushButton>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_SafeFile.h>

#include <MM_Material.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ColorButton.h>
#include <Wendle_ElidedPathLabel.h>
#include <Wendle_ProcessLauncher.h>

#include <VALLORN_Project.h>

#include "VlrMaterialEditDialog.h"
#include "VlrMaterialSelectSavePathDialog.h"
#include "VlrPathFromQString.h"
#include "VlrQuantityTableView.h"
#include "VlrUserMaterialDB.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

// Builds the whole layout in code. The widgets are children of the dialog, so Qt deletes them with
// it and the member pointers own nothing. Grid columns 0 and 1 hold the fields, column 2 the file
// buttons and column 3 the parameter table.
VlrMaterialReferenceEditDialog::VlrMaterialReferenceEditDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrMaterialReferenceEditDialog");
	setWindowTitle(tr("Material reference"));
	resize(1168, 313);
	QVBoxLayout * lay = new QVBoxLayout(this);
	QGridLayout * grid = new QGridLayout;
	grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
	lineEditName = new QLineEdit(this);
	lineEditName->setObjectName("lineEditName");
	grid->addWidget(lineEditName, 0, 1);
	grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
	colorButton = new Wendle::ColorButton(this);
	colorButton->setObjectName("colorButton");
	colorButton->setFixedSize(32, 32);
	colorButton->setToolTip(tr("Select color for using in construction view."));
	grid->addWidget(colorButton, 1, 1, Qt::AlignLeft);
	grid->addWidget(new QLabel(tr("Material data file:"), this), 2, 0);
	matFilePath = new Wendle::BrowseFilenameWidget(this);
	matFilePath->setObjectName("matFilePath");
	matFilePath->setup(QString(), true, true, tr("Material files (*.m6);;All files (*.*)"),
					   VlrSettings::instance().m_dontUseNativeDialogs);
	grid->addWidget(matFilePath, 2, 1);
	grid->addWidget(new QLabel(tr("Reference:"), this), 3, 0);
	// a long reference is shortened in the middle (the tool tip holds it whole)
	labelFileNameReference = new Wendle::ElidedPathLabel(this);
	labelFileNameReference->setObjectName("labelFileNameReference");
	grid->addWidget(labelFileNameReference, 3, 1);
	// Each entry holds the address of a member pointer, so the loop below can create the button
	// and store it in its member in one go. The four buttons exclude one another because they
	// share the same parent.
	const struct { QRadioButton ** b; const char * name; QString text; } radios[] = {
		{ &radioButtonRelativeFilePathProjectDir, "radioButtonRelativeFilePathProjectDir", tr("Reference with file path relative to project file") },
		{ &radioButtonRelativeFilePathMaterialDir, "radioButtonRelativeFilePathMaterialDir", tr("Reference with file path relative to material database directory") },
		{ &radioButtonRelativeFilePathUserMaterials, "radioButtonRelativeFilePathUserMaterials", tr("Reference with file path relative to user material database") },
		{ &radioButtonAbsoluteFilePath, "radioButtonAbsoluteFilePath", tr("Reference with absolute file path") }
	};
	int row = 4;
	for (const auto & r : radios) {
		*r.b = new QRadioButton(r.text, this);
		(*r.b)->setObjectName(r.name);
		grid->addWidget(*r.b, row++, 1);
		// A change of mode fires toggled twice, for the button that loses the check and for the
		// one that gains it. The slot then runs twice, and the second run leaves the final text.
		connect(*r.b, &QRadioButton::toggled, this, &VlrMaterialReferenceEditDialog::updateFileNameReference);
	}
	// Must come after the loop: checking the button already calls updateFileNameReference, which
	// reads the file box, the label and the radio buttons.
	radioButtonRelativeFilePathProjectDir->setChecked(true);
	pushButtonImportDataFile = new QPushButton(tr("Import into project directory"), this);
	pushButtonImportDataFile->setObjectName("pushButtonImportDataFile");
	pushButtonImportDataFile->setToolTip(tr("Copies the selected material file to the local materials directory relative to the "
											"project file and references the file with relative file path."));
	grid->addWidget(pushButtonImportDataFile, 2, 2);
	connect(pushButtonImportDataFile, &QPushButton::clicked, this, &VlrMaterialReferenceEditDialog::importIntoProjectDirectory);
	// the duplicate is the same copy into the project's "materials" directory, under a name the user picks
	pushButtonCopyMaterialFile = new QPushButton(tr("Duplicate material file..."), this);
	pushButtonCopyMaterialFile->setObjectName("pushButtonCopyMaterialFile");
	connect(pushButtonCopyMaterialFile, &QPushButton::clicked, this, &VlrMaterialReferenceEditDialog::importIntoProjectDirectory);
	pushButtonEditTexteditor = new QPushButton(tr("Open in text editor..."), this);
	pushButtonEditTexteditor->setObjectName("pushButtonEditTexteditor");
	pushButtonEditTexteditor->setToolTip(tr("Open a text editor with the selected material file"));
	connect(pushButtonEditTexteditor, &QPushButton::clicked, this, &VlrMaterialReferenceEditDialog::openInTextEditor);
	pushButtonView = new QPushButton(tr("View"), this);
	pushButtonView->setObjectName("pushButtonView");
	pushButtonMaterialEditor = new QPushButton(tr("Edit..."), this);
	pushButtonMaterialEditor->setObjectName("pushButtonMaterialEditor");
	pushButtonMaterialEditor->setToolTip(tr("Show the properties of the selected material."));
	grid->addWidget(pushButtonCopyMaterialFile, 3, 2);
	grid->addWidget(pushButtonEditTexteditor, 4, 2);
	grid->addWidget(pushButtonView, 5, 2);
	grid->addWidget(pushButtonMaterialEditor, 6, 2);
	connect(pushButtonView, &QPushButton::clicked, this, &VlrMaterialReferenceEditDialog::viewMaterial);
	connect(pushButtonMaterialEditor, &QPushButton::clicked, this, &VlrMaterialReferenceEditDialog::editMaterial);
	tableWidgetBasePara = new QTableWidget(this);
	tableWidgetBasePara->setObjectName("tableWidgetBasePara");
	// narrower than its columns where the screen is (it scrolls): the dialog fits a laptop screen
	tableWidgetBasePara->setMinimumWidth(300);
	tableWidgetBasePara->setEditTriggers(QAbstractItemView::NoEditTriggers);
	tableWidgetBasePara->setSelectionMode(QAbstractItemView::NoSelection);
	tableWidgetBasePara->setCornerButtonEnabled(false);
	tableWidgetBasePara->horizontalHeader()->setHighlightSections(false);
	tableWidgetBasePara->verticalHeader()->hide();
	grid->addWidget(tableWidgetBasePara, 0, 3, 9, 1);
	lay->addLayout(grid);
	lay->addStretch(1);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	box->setObjectName("buttonBox");
	lay->addWidget(box);
	// Goes to the dialog's own accept, which checks the input and closes only if it passes.
	connect(box, &QDialogButtonBox::accepted, this, &VlrMaterialReferenceEditDialog::accept);
	connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(matFilePath, &Wendle::BrowseFilenameWidget::editingFinished, this, &VlrMaterialReferenceEditDialog::updateFileNameReference);
}


// Shows the reference and returns true if the user confirmed it. The reference is left untouched
// on Cancel. The index is its position in the project's list and exempts it from the duplicate
// name check in accept; an index that matches no entry, such as -1 for a new reference, has the
// name compared with the whole list.
bool VlrMaterialReferenceEditDialog::editReference(VALLORN::MaterialReference & reference, int index) {
	m_materialIndex = index;
	lineEditName->setText(QString::fromStdString(reference.m_name));
	colorButton->setColor(QColor::fromRgba(reference.m_color.argb()));
	const QString stored = QString::fromStdString(reference.m_filePath.str());
	QString file = stored;
	// The file box needs a real path, so placeholders are expanded and ".." parts collapsed. If
	// that throws, the box shows the stored text.
	try {
		KOR::Path p = VlrProjectHandler::instance().replacePathPlaceholders(reference.m_filePath);
		p.collapseParentRefs();
		file = QString::fromStdString(p.str());
	}
	catch (KOR::Exception &) {
		// the stored text as it is
	}
	matFilePath->setFilename(file);
	// The label gets the stored text itself, not one computed anew. As OK saves the label, a
	// reference whose file and mode are not touched keeps its path, even if its placeholder could
	// not be expanded.
	labelFileNameReference->setText(stored);
	labelFileNameReference->setToolTip(labelFileNameReference->text());
	// Without one of the three placeholders the path counts as absolute. With "${Material
	// Database}/brick.m6" the second radio button is chosen.
	QRadioButton * mode = radioButtonAbsoluteFilePath;
	if (stored.contains("${Project Directory}"))
		mode = radioButtonRelativeFilePathProjectDir;
	else if (stored.contains("${Material Database}"))
		mode = radioButtonRelativeFilePathMaterialDir;
	else if (stored.contains("${User Material Database}"))
		mode = radioButtonRelativeFilePathUserMaterials;
	// Checking a button would call updateFileNameReference and overwrite the stored text in the
	// label. All four are blocked, because the button that loses its check emits toggled as well.
	// The exclusion itself does not depend on signals and still works.
	for (QRadioButton * b : { radioButtonRelativeFilePathProjectDir, radioButtonRelativeFilePathMaterialDir,
							  radioButtonRelativeFilePathUserMaterials, radioButtonAbsoluteFilePath })
		b->blockSignals(true);
	mode->setChecked(true);
	for (QRadioButton * b : { radioButtonRelativeFilePathProjectDir, radioButtonRelativeFilePathMaterialDir,
							  radioButtonRelativeFilePathUserMaterials, radioButtonAbsoluteFilePath })
		b->blockSignals(false);
	updateBaseParameterTable(reference.m_filePath);
	if (exec() != QDialog::Accepted)
		return false;
	reference.m_name = lineEditName->text().toStdString();
	reference.m_color = KOR::Color(colorButton->color().rgba());
	// The path comes from the label and not from the file box, so the placeholder form is what the
	// project keeps.
	reference.m_filePath = pathFromQString(labelFileNameReference->text());
	return true;
}


// Rebuilds the label from the file box and the checked mode. With the project file in /data/p, the
// file /data/p/materials/brick.m6 in project mode becomes "${Project
// Directory}/materials/brick.m6". An empty file box clears the label and its tool tip.
void VlrMaterialReferenceEditDialog::updateFileNameReference() {
	const QString file = matFilePath->filename();
	if (file.trimmed().isEmpty()) {
		labelFileNameReference->clear();
		labelFileNameReference->setToolTip(QString());
		return;
	}
	VlrProjectHandler & h = VlrProjectHandler::instance();
	// A project that was not saved yet has no directory to refer to. The full path is used then,
	// whichever radio button is checked, and the button stays as it is.
	if (h.projectFile().isEmpty() || radioButtonAbsoluteFilePath->isChecked()) {
		labelFileNameReference->setText(file);
		labelFileNameReference->setToolTip(labelFileNameReference->text());
		return;
	}
	const VlrSettings & s = VlrSettings::instance();
	// Looks a directory up without adding an entry to the settings; a type that has none gives an
	// empty string.
	const auto dir = [&s](VlrSettings::DirectoryType t) {
		const auto it = s.m_directories.find(t);
		return it == s.m_directories.end() ? QString() : it->second;
	};
	QString base, placeholder;
	if (radioButtonRelativeFilePathProjectDir->isChecked()) {
		base = QFileInfo(h.projectFile()).absolutePath();
		placeholder = "${Project Directory}";
	}
	else if (radioButtonRelativeFilePathMaterialDir->isChecked()) {
		base = dir(VlrSettings::DT_MaterialDB);
		placeholder = "${Material Database}";
	}
	else {
		base = dir(VlrSettings::DT_UserMaterialDB);
		placeholder = "${User Material Database}";
	}
	// If no relative path can be formed, the full path is stored instead of a placeholder.
	try {
		const KOR::Path rel = pathFromQString(file).relativePath(pathFromQString(base));
		labelFileNameReference->setText(placeholder + "/" + QString::fromStdString(rel.str()));
		labelFileNameReference->setToolTip(labelFileNameReference->text());
	}
	catch (KOR::Exception &) {
		labelFileNameReference->setText(file);
		labelFileNameReference->setToolTip(labelFileNameReference->text());
	}
}


// Checks the name, then its uniqueness, then the file. A failed check returns before
// QDialog::accept, so the dialog stays open with the input kept.
void VlrMaterialReferenceEditDialog::accept() {
	const QString name = lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (h.isValid()) {
		const auto & refs = h.project().materials.m_materialReferences;
		// The entry being edited is skipped, otherwise an unchanged name would clash with itself.
		// The comparison is exact, so "Brick" and "brick" are two different names.
		for (std::size_t i = 0; i < refs.size(); ++i)
			if (int(i) != m_materialIndex && refs[i].m_name == name.toStdString()) {
				QMessageBox::critical(this, tr("Input error"),
					tr("A material reference with ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
				return;
			}
	}
	// Tests the real path in the file box, as the label may hold a placeholder the file system
	// does not know. An empty box fails here too, and so does a directory.
	const QFileInfo file(matFilePath->filename());
	if (!file.exists() || file.isDir()) {
		QMessageBox::critical(this, tr("Input error"),
			tr("Material file '%1' does not exist. Please select a valid material file!").arg(matFilePath->filename().trimmed()));
		return;
	}
	QDialog::accept();
}


namespace {

// Gives true for Yes alone; dismissing the box counts as No.
bool askYesNo(QWidget * parent, const QString & title, const QString & text) {
	QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
	box.setDefaultButton(static_cast<QPushButton *>(nullptr));
	return box.exec() == QMessageBox::Yes;
}

} // namespace


// Copies the file named in the file box to the target, offers a conversion to m6 and selects the
// result in the dialog. True means that the copy was made, even if the conversion was declined or
// failed. The mode is the radio button to check afterwards; a value outside 0 to 3 leaves the
// choice alone. On false, the file box and the label are unchanged.
bool VlrMaterialReferenceEditDialog::copyMaterialFile(int mode, const QString & target, bool overwriteConfirmed) {
	const QString source = QFileInfo(matFilePath->filename()).absoluteFilePath();
	const QString writeError = tr("Write error");
	if (QFileInfo::exists(target)) {
		// Comes before the overwrite question, so that the user is not asked to replace a file
		// with itself.
		if (QFileInfo(target).absoluteFilePath() == source) {
			QMessageBox::critical(this, writeError, tr("Source and target file are the same."));
			return false;
		}
		// A caller that has already asked passes overwriteConfirmed, which avoids a second
		// question.
		if (!overwriteConfirmed && !askYesNo(this, writeError, tr("File '%1' exists already, overwrite?").arg(target)))
			return false;
	}
	const QString dir = QFileInfo(target).absolutePath();
	// Creates missing parent directories as well, and succeeds if the directory is already there.
	if (!QDir().mkpath(dir)) {
		QMessageBox::critical(this, writeError, tr("Cannot create directory '%1'.").arg(dir));
		return false;
	}
	// the complete copy replaces the target at once: a failure leaves the old file
	try {
		// Binary mode keeps the bytes as they are, line ends included. The source is read
		// completely into memory before the target is touched, so a file that cannot be opened
		// never reaches the writing step.
		std::ifstream in(pathFromQString(source).str(), std::ios_base::binary);
		if (!in)
			throw KOR::Exception("Cannot read the source file.", "[VlrMaterialReferenceEditDialog::copyMaterialFile]");
		std::ostringstream bytes;
		bytes << in.rdbuf();
		const std::string content = bytes.str();
		KOR::replaceFileSafely(pathFromQString(target), [&content](std::ostream & out) { out << content; });
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, writeError, tr("Cannot copy file '%1' to '%2'.").arg(source, target));
		return false;
	}
	// Set before the conversion, so that the dialog refers to the plain copy if the user declines
	// or the conversion fails.
	matFilePath->setFilename(target);
	if (QFileInfo(target).suffix() != "m6" &&
		askYesNo(this, tr("Convert material"), tr("Convert material file to m6-format?")))
	{
		// Only the last suffix is exchanged: "wood.v2.mat" becomes "wood.v2.m6" in the same
		// directory. The copy with the old suffix stays beside it.
		const QString converted = QFileInfo(target).absolutePath() + "/" + QFileInfo(target).completeBaseName() + ".m6";
		// a file of the converted name is replaced only when the user agrees
		if (!QFileInfo::exists(converted) || askYesNo(this, writeError, tr("File '%1' exists already, overwrite?").arg(converted))) {
			try {
				// Reading and preparing come before writing, so an exception from either leaves an
				// existing file of the converted name as it was. The file box moves to the new
				// file only after the write succeeded.
				MM::Material m;
				m.read(pathFromQString(target));
				m.prepareCalculation(true);
				writeMaterialFileSafely(m, converted);
				matFilePath->setFilename(converted);
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
				QMessageBox::critical(this, tr("Convert material"), tr("Error reading material in .mat format (see logfile for details)."));
			}
		}
	}
	// The mode is an index into this array, so its order must agree with the RM_ constants that
	// the callers pass.
	QRadioButton * const buttons[] = { radioButtonRelativeFilePathProjectDir, radioButtonRelativeFilePathMaterialDir,
									   radioButtonRelativeFilePathUserMaterials, radioButtonAbsoluteFilePath };
	if (mode >= 0 && mode < 4)
		buttons[mode]->setChecked(true);
	// Needed in addition to the radio button's signal: a button that is already checked emits
	// nothing, and the label would still name the old file.
	updateFileNameReference();
	return true;
}


// Copies the selected file into the "materials" directory next to the project file and switches to
// a project-relative reference. This needs a saved project, as the project file's location gives
// the directory. The directory need not exist yet, since copyMaterialFile creates it.
void VlrMaterialReferenceEditDialog::importIntoProjectDirectory() {
	const QString projectFile = VlrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(this, tr("Missing project file"), tr("Please save the project first!"));
		return;
	}
	const QFileInfo source(QFileInfo(matFilePath->filename()).absoluteFilePath());
	if (!source.exists()) {
		QMessageBox::critical(this, QString(), tr("Referenced file '%1' does not exist.").arg(source.absoluteFilePath()));
		return;
	}
	const QString dir = QFileInfo(projectFile).absoluteDir().filePath("materials");
	QString candidate = dir + "/" + source.fileName();
	// Looks for a free name to propose: if "brick.m6" is taken, "brick [2].m6" is tried, then
	// "brick [3].m6" and so on.
	for (int n = 2; QFileInfo::exists(candidate); ++n)
		candidate = dir + "/" + source.completeBaseName() + QString(" [%1].").arg(n) + source.suffix();
	bool ok = false;
	QString name = QInputDialog::getText(this, QString(), tr("Material file name (within project's material directory):"),
										 QLineEdit::Normal, QFileInfo(candidate).fileName(), &ok);
	if (!ok || name.isEmpty())
		return;
	// The copy has the same content as the source, so it must keep the suffix. For an m6 source,
	// "oak" becomes "oak.m6" and "oak.mat" becomes "oak.mat.m6".
	if (QFileInfo(name).suffix() != source.suffix())
		name += "." + source.suffix();
	const QString target = QDir(dir).absoluteFilePath(name);
	bool confirmed = false;
	// The proposed name was free, but the user may have typed one that is taken.
	if (QFileInfo::exists(target)) {
		if (!askYesNo(this, QString(), tr("Material file '%1' exists already, overwrite?").arg(target)))
			return;
		confirmed = true;
	}
	copyMaterialFile(RM_ProjectDirectory, target, confirmed);
}


// Opens the file from the file box, not the one in the label. A path that is empty, missing or a
// directory is refused with a message.
void VlrMaterialReferenceEditDialog::openInTextEditor() {
	const QFileInfo file(matFilePath->filename().trimmed());
	if (file.filePath().isEmpty() || !file.isFile()) {
		QMessageBox::critical(this, tr("Invalid filename"), tr("Cannot edit file, file does not exist, yet."));
		return;
	}
	const QString path = file.absoluteFilePath();
	const QString editor = VlrSettings::instance().m_textEditorExecutable;
	if (editor.isEmpty()) {
		// no editor chosen: the desktop's program for the file
		VlrSettings::instance().openFileInTextEditor(this, path);
		return;
	}
	// the editor and the file as two arguments of their own: no shell sees the path; an
	// interactive program keeps its normal priority
	if (!Wendle::ProcessLauncher::startDetached(editor, QStringList{ path }, QString(), 0).isValid())
		QMessageBox::critical(this, tr("Text editor"),
			tr("Cannot start the text editor '%1' on '%2'. Please choose a text editor in the preferences.").arg(editor, path));
}


// Fills the table from the material file; the path may still contain placeholders. It can be
// called again at any time, because the table is cleared and built anew. A file that cannot be
// read gives no message here, as the dialog must still open for a broken reference.
void VlrMaterialReferenceEditDialog::updateBaseParameterTable(const KOR::Path & path) {
	QTableWidget * t = tableWidgetBasePara;
	t->clear();
	t->setColumnCount(3);
	// The row count, the entries of the rows array and the loop over them must stay at the same
	// number.
	t->setRowCount(8);
	QStringList headers{ tr("Base parameter"), tr("Value"), tr("Unit") };
	for (int c = 0; c < 3; ++c) {
		QTableWidgetItem * h = new QTableWidgetItem(headers[c]);
		QFont f = h->font();
		f.setBold(true);
		h->setFont(f);
		t->setHorizontalHeaderItem(c, h);
	}
	adjustTableRowHeight(t, false);
	MM::Material m;
	try {
		m.read(VlrProjectHandler::instance().replacePathPlaceholders(path));
	}
	catch (KOR::Exception &) {
		// what was read is shown, "-" for the rest
	}
	const QString cube = QString("kg/m%1").arg(QChar(0x00b3));
	// The parameters are held by reference, so the material must outlive this array. The factor
	// turns the stored value into the unit shown: a Wsat of 0.25 times 1000 appears as 250.0.
	const struct { const char * name; const KOR::Parameter & p; double factor; QString unit; char format; int precision; } rows[] = {
		{ "\u03c1", m.m_paraStorage[MM::Material::MP_RHO], 1, cube, 'f', 1 },
		{ "cp", m.m_paraStorage[MM::Material::MP_CE], 1, "J/kgK", 'f', 0 },
		{ "\u03bb", m.m_paraTransport[MM::Material::MP_LAMBDA], 1, "W/mK", 'f', 3 },
		{ "\u03bc", m.m_paraTransport[MM::Material::MP_MEW], 1, "-", 'f', 2 },
		{ "Wsat", m.m_paraStorage[MM::Material::MP_THETA_EFF], 1000, cube, 'f', 1 },
		{ "W80", m.m_paraStorage[MM::Material::MP_THETA_80], 1000, cube, 'f', 1 },
		{ "Aw", m.m_paraTransport[MM::Material::MP_AW], 1, QString("kg/m%1s%2").arg(QChar(0x00b2)).arg(QChar(0x00bd)), 'f', 2 },
		{ "Kleff", m.m_paraTransport[MM::Material::MP_KLEFF], 1, "s", 'g', 2 }
	};
	for (int r = 0; r < 8; ++r) {
		// An empty parameter name marks a value the file did not supply, which keeps it apart from
		// a real zero. "%L1" writes the number with the separators of the default locale.
		const QString value = rows[r].p.m_name.empty() ? QString("-")
							: QString("%L1").arg(rows[r].p.m_value * rows[r].factor, 0, rows[r].format, rows[r].precision);
		QTableWidgetItem * items[3] = { new QTableWidgetItem(QString::fromUtf8(rows[r].name)), new QTableWidgetItem(value),
										new QTableWidgetItem(rows[r].unit) };
		items[0]->setTextAlignment(Qt::AlignCenter);
		items[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		for (int c = 0; c < 3; ++c) {
			// Enabled alone means that a cell can be neither selected nor edited.
			items[c]->setFlags(Qt::ItemIsEnabled);
			t->setItem(r, c, items[c]);
		}
	}
	// every column as wide as its title and values, the unit's takes the rest
	t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
	t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}


// Reads the file that the label refers to, which is the one OK would store. absPath receives the
// expanded path, also when reading fails. Every failure has been reported to the user by the time
// false is returned, so callers just stop.
bool VlrMaterialReferenceEditDialog::readReferencedMaterial(QString & absPath, MM::Material & material) {
	try {
		absPath = QString::fromStdString(VlrProjectHandler::instance().replacePathPlaceholders(
			pathFromQString(labelFileNameReference->text())).str());
	}
	catch (KOR::Exception &) {
		// The unexpanded text normally names no file, so the check below reports it to the user.
		absPath = labelFileNameReference->text();
	}
	if (!QFileInfo::exists(absPath)) {
		QMessageBox::critical(this, tr("Error reading material file"), tr("Cannot open material file '%1'.").arg(absPath));
		return false;
	}
	try {
		material.read(pathFromQString(absPath));
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Error reading material file"),
							  tr("There were errors reading the material file, see application log file."));
		return false;
	}
	return true;
}


// Creates the material editor on first use and keeps it for later calls; the dialog owns it as its
// Qt parent. The language is set here once, at creation.
void VlrMaterialReferenceEditDialog::createEditDialog() {
	if (m_materialEditDialog != nullptr)
		return;
	m_materialEditDialog = new VlrMaterialEditDialog(this);
	m_materialEditDialog->setLanguage(VlrSettings::instance().m_langId.toStdString());
}


void VlrMaterialReferenceEditDialog::viewMaterial() {
	QString path;
	MM::Material m;
	if (!readReferencedMaterial(path, m))
		return;
	createEditDialog();
	m_materialEditDialog->viewMaterial(m);
}


// Opens the material editor on the referenced file. For a file in the built-in database it first
// offers to work on a copy, and then the reference moves to that copy. Answering No edits the
// built-in file itself.
void VlrMaterialReferenceEditDialog::editMaterial() {
	QString path;
	MM::Material m;
	if (!readReferencedMaterial(path, m))
		return;
	const VlrSettings & s = VlrSettings::instance();
	const auto it = s.m_directories.find(VlrSettings::DT_MaterialDB);
	const QString builtIn = it == s.m_directories.end() ? QString() : QFileInfo(it->second).absoluteFilePath();
	// The test for an empty directory is essential: every path starts with an empty string, so
	// without it each material would count as built-in.
	if (!builtIn.isEmpty() && QFileInfo(path).absoluteFilePath().startsWith(builtIn) &&
		askYesNo(this, tr("Import material"), tr("The material is located in the built-in material database. "
												 "Would you like to create a copy and edit the duplicated material instead?")))
	{
		VlrMaterialSelectSavePathDialog where(this);
		if (where.selectSavePath(0, QFileInfo(path).fileName())) {
			const QString ref = where.referencePath();
			// The placeholder at the start of the chosen path decides the mode: "${User Material
			// Database}/oak.m6" selects the user database, and a path with neither placeholder is
			// kept as absolute.
			const int mode = ref.startsWith("${Project Directory}/") ? RM_ProjectDirectory
						   : ref.startsWith("${User Material Database}/") ? RM_UserMaterialDatabase : RM_AbsolutePath;
			QString target = ref;
			try {
				target = QString::fromStdString(VlrProjectHandler::instance().replacePathPlaceholders(pathFromQString(ref)).str());
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
			target = QFileInfo(target).absoluteFilePath();
			// copyMaterialFile takes its source from the file box, which may differ from the file
			// just read through the label.
			matFilePath->setFilename(path);
			if (!copyMaterialFile(mode, target) || !QFileInfo::exists(target))
				return;
			// The path is taken from the file box again because a conversion may have replaced the
			// target by an m6 file. The material is then read anew, so that the editor starts from
			// what the copy contains.
			path = matFilePath->filename();
			try {
				m.read(pathFromQString(path));
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
				return;
			}
		}
	}
	createEditDialog();
	// Only a confirmed edit updates the user material entry and the table. The signal goes out at
	// once, since the file's content matters to listeners even if this dialog is cancelled later.
	if (m_materialEditDialog->setMaterial(path, m)) {
		storeUserMaterialEntry(path, m_materialEditDialog->material());
		updateBaseParameterTable(pathFromQString(labelFileNameReference->text()));
		emit materialFileEdited();
	}
}
