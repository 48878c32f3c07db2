/*	The material editor dialog: opening, storing, resetting, built-in and user database files. */
#include "VlrMaterialEditDialog.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_SafeFile.h>

#include "VlrMaterialEditWidget.h"
#include "VlrOpenHelp.h"
#include "VlrPathFromQString.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

// Runs the modal editing of one material file around an embedded edit widget. setMaterial() loads
// the widget, picks the title and notice from the directory the file lies in, and blocks in
// exec(). Button clicks arrive in onButtonBoxClicked(), where Apply and Ok both go through
// storeMaterial() to writeMaterialFileSafely(), and Reset goes to rereadMaterial(). Two members
// link these steps: m_filePath is the target of writes and re-reads, so it is set before exec(),
// and m_stored records a successful write and decides the result when the dialog is left without
// Ok.
bool isFileInDirectory(const QString & filePath, const QString & directory) {
	if (directory.trimmed().isEmpty() || filePath.trimmed().isEmpty())
		return false;
	// Relative paths are resolved against the working directory, and "." and ".." are taken out as
	// text: "/db/user/../materials/a.m6" compares as "/db/materials/a.m6".
	const QString file = QDir::cleanPath(QFileInfo(filePath).absoluteFilePath());
	QString dir = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
	// cleanPath() drops a trailing slash except on the root, so "/" must not get a second one: no
	// cleaned path would start with "//".
	if (!dir.endsWith('/'))
		dir += '/';
	return file.startsWith(dir);
}


// The material is not const because its m_filename is set to the target, as the last step, once
// the replacement has gone through without an exception.
void writeMaterialFileSafely(MM::Material & material, const QString & filePath) {
	const char * const FUNC_ID = "[writeMaterialFileSafely]";
	KOR::Path target = pathFromQString(filePath).withoutExtension();
	target.addExtension("m6");
	// the writer composes the file; it goes to a scratch file first, then replaces the target
	QTemporaryDir scratch;
	// The QTemporaryDir constructor reports failure through isValid(). The directory is removed on
	// leaving the function, also by an exception; the stream declared later is closed before that.
	if (!scratch.isValid())
		throw KOR::Exception("Cannot create a temporary directory.", FUNC_ID);
	const KOR::Path scratchFile = pathFromQString(scratch.filePath("material.m6"));
	material.write(scratchFile, false, false);
	std::ifstream in(scratchFile.str(), std::ios_base::binary);
	std::ostringstream text;
	text << in.rdbuf();
	// A scratch file that could not be opened leaves the stream failed without end of file. This
	// stops the function before the target is touched.
	if (!in && !in.eof())
		throw KOR::Exception("Cannot read the composed material file.", FUNC_ID);
	const std::string content = text.str();
	KOR::replaceFileSafely(target, [&content](std::ostream & out) { out << content; });
	material.m_filename = target;
}


VlrMaterialEditDialog::VlrMaterialEditDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Material editor"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	// the editor scrolls where the screen is smaller than its least size, so that the buttons
	// below always stay on the screen
	QScrollArea * scroll = new QScrollArea(this);
	scroll->setObjectName("scrollAreaMaterialEdit");
	scroll->setWidgetResizable(true);
	scroll->setFrameShape(QFrame::NoFrame);
	m_editWidget = new VlrMaterialEditWidget(scroll);
	m_editWidget->setObjectName("widgetMaterialEdit");
	scroll->setWidget(m_editWidget);
	layout->addWidget(scroll, 1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help |
									   QDialogButtonBox::Apply | QDialogButtonBox::Reset, Qt::Horizontal, this);
	m_buttonBox->setObjectName("buttonBox");
	layout->addWidget(m_buttonBox);
	// Ok stores first and closes only when the file was written (see onButtonBoxClicked)
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_buttonBox, &QDialogButtonBox::clicked, this, &VlrMaterialEditDialog::onButtonBoxClicked);

	// the editor's own size where the screen has room for it, else as much as the screen gives
	const QMargins m = layout->contentsMargins();
	const QSize editor = m_editWidget->sizeHint();
	const QSize wanted(editor.width() + m.left() + m.right(),
					   editor.height() + layout->spacing() + m_buttonBox->sizeHint().height() + m.top() + m.bottom());
	// expandedTo() takes the larger value per direction: a wanted size of 1000 x 600 becomes 1000
	// x 671 before it is fitted to the screen.
	VlrScreenFit::resizeWithinScreen(this, wanted.expandedTo(QSize(927, 671)));
}


VlrMaterialEditDialog::~VlrMaterialEditDialog() = default;


// The settings go in as a pointer because they may be missing: an exception from instance() leaves
// it null, and the language is set all the same.
void VlrMaterialEditDialog::setLanguage(const std::string & languageId) {
	VlrSettings * settings = nullptr;
	try {
		settings = &VlrSettings::instance();
	}
	catch (KOR::Exception &) {
		// without the program's settings the notices are plain information boxes
	}
	m_editWidget->setLanguage(languageId, settings);
}


// The reference leads to the widget's own material, so its content changes with the next
// setMaterial() or storeMaterial(). Copy it to keep a state.
const MM::Material & VlrMaterialEditDialog::material() const {
	return m_editWidget->m_material;
}


// Cancel and Help stay enabled, so a locked dialog can still be closed. Unlocking also enables
// Apply and Ok, so setMaterial() must call this before it disables them for a built-in file.
void VlrMaterialEditDialog::setReadOnly(bool readOnly) {
	m_editWidget->setReadOnly(readOnly);
	for (QDialogButtonBox::StandardButton b : { QDialogButtonBox::Apply, QDialogButtonBox::Ok, QDialogButtonBox::Reset })
		m_buttonBox->button(b)->setEnabled(!readOnly);
}


bool VlrMaterialEditDialog::setMaterial(const QString & filePath, const MM::Material & material) {
	m_filePath = filePath;
	m_stored = false;
	setReadOnly(false);
	m_editWidget->setMaterial(material);

	// Without settings both directories stay empty, isFileInDirectory() answers false, and the
	// file is handled as an ordinary editable one.
	QString builtIn, user;
	try {
		VlrSettings & s = VlrSettings::instance();
		builtIn = s.m_directories[VlrSettings::DT_MaterialDB];
		user = s.m_directories[VlrSettings::DT_UserMaterialDB];
	}
	catch (KOR::Exception &) {
	}
	const QString fileName = QFileInfo(filePath).fileName();
	// The built-in directory is tested first, so it wins if the user directory lies inside it. The
	// widget is not locked and Reset stays enabled, so trial changes can be undone.
	if (isFileInDirectory(filePath, builtIn)) {
		m_buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
		m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
		setWindowTitle(tr("Material editor - %1 [read-only/built-in material]").arg(fileName));
		m_editWidget->notice("readonly_material_file", tr("Read-only material"),
			tr("The selected material file is write-protected, since it is part of the built-in material database. "
			   "While you can inspect and even change properties of the material in the dialog, you may not save the changes. "
			   "If you intend to create a modified version of the material, duplicate the material first!"));
	}
	else {
		if (isFileInDirectory(filePath, user))
			m_editWidget->notice("editing_user_material_file", tr("Editing material from user-database"),
				tr("You are editing a material that is located in the user material database. "
				   "The changes will affect all projects that use/reference this material file."));
		setWindowTitle(tr("Material editor - %1 ").arg(fileName));
	}

	if (exec() == QDialog::Accepted)
		return true;		// Ok has stored the file
	if (!m_stored)
		return false;
	// After Apply, a further edit and Cancel, the widget holds more than the file does. Reading
	// the file again drops the unsaved edit, so that material() matches what was written.
	rereadMaterial();
	return true;
}


// With no file there is nothing to write or re-read, so the path is cleared and the three buttons
// that use it are disabled.
void VlrMaterialEditDialog::viewMaterial(const MM::Material & material) {
	m_filePath.clear();
	m_stored = false;
	setReadOnly(true);
	m_editWidget->setMaterial(material);
	exec();
}


bool VlrMaterialEditDialog::storeMaterial() {
	// a function table the material did not take would be lost: the user mends it first
	const QString invalid = m_editWidget->invalidFunctionMessage();
	if (!invalid.isEmpty()) {
		QMessageBox::critical(this, tr("Error saving file"), invalid, QMessageBox::Ok);
		return false;
	}
	m_editWidget->storeInputs();
	// The inputs are now in the widget's material, whether or not the write succeeds. The copy
	// takes the m_filename set by the write, so the widget's material keeps its own.
	MM::Material copy = m_editWidget->m_material;
	try {
		writeMaterialFileSafely(copy, m_filePath);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Error saving file"), tr("Could not save material file '%1'.").arg(m_filePath),
							  QMessageBox::Ok);
		return false;
	}
	// A later failed write does not set this back: after one good Apply, setMaterial() returns
	// true even if a second Apply fails and the user cancels.
	m_stored = true;
	return true;
}


// The file is read into a local material first. If that throws, the widget has not been touched
// and keeps the user's edits.
void VlrMaterialEditDialog::rereadMaterial() {
	try {
		MM::Material m;
		m.read(pathFromQString(m_filePath));
		m_editWidget->setMaterial(m);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}
}


void VlrMaterialEditDialog::onButtonBoxClicked(QAbstractButton * button) {
	switch (m_buttonBox->standardButton(button)) {
		case QDialogButtonBox::Apply:
			storeMaterial();
			break;
		case QDialogButtonBox::Ok:
			if (storeMaterial())
				accept();
			break;
		case QDialogButtonBox::Reset:
			// Closing the question with Escape counts as No, the box's one negative button, so the
			// edits are kept.
			if (QMessageBox::question(this, QString(),
					tr("Read material file and restore dialog to original values (this will overwrite all changes made in the dialog)?"),
					QMessageBox::Yes | QMessageBox::No) != QMessageBox::No)
				rereadMaterial();
			break;
		case QDialogButtonBox::Help:
			// Exceptions are caught here because they must not leave a slot and pass through Qt's
			// event loop.
			try {
				VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpMaterialEdit, QString());
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
			break;
		default:
			break;
	}
}


// Builds the dialog with an empty text area; the text is put in through the public m_textEdit.
VlrMaterialEditCheckMessage::VlrMaterialEditCheckMessage(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Material check"));
	resize(400, 300);
	QVBoxLayout * layout = new QVBoxLayout(this);
	m_labelCaption = new QLabel(this);
	m_labelCaption->setObjectName("labelCaption");
	QFont f = m_labelCaption->font();
	f.setPointSize(12);
	f.setBold(true);
	m_labelCaption->setFont(f);
	m_labelCaption->setText(tr("Material check"));
	m_textEdit = new QTextEdit(this);
	m_textEdit->setObjectName("textEdit");
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	box->setObjectName("buttonBox");
	layout->addWidget(m_labelCaption);
	layout->addWidget(m_textEdit);
	layout->addWidget(box);
	connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
