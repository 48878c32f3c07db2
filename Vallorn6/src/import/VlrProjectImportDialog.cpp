/*
 * Runs one conversion from choosing the target file to the closing of the log window. Each run
 * gets a fresh VlrV5Converter, which reads the old file, is given placeholders and target, checks
 * the version and converts; the climate dialog then supplies the last input before writing. The
 * converter's log is the shared state shown after each stage.
 */
#include "VlrProjectImportDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

#include "VlrProjectImportClimateSelectionDialog.h"
#include "VlrSettings.h"
#include "VlrV5Converter.h"


VlrProjectImportDialog::VlrProjectImportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setObjectName("VlrProjectImportDialog");
	setWindowTitle(tr("Import Vallorn 5 project..."));
	resize(1024, 768);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	m_textEdit = new QTextEdit(this);
	m_textEdit->setObjectName("textEdit");
	m_textEdit->setReadOnly(true);
	m_textEdit->setFont(QFont("Consolas", 9));
	grid->addWidget(m_textEdit, 0, 0, 1, 3);
	grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
	m_pushButtonOpen = new QPushButton(tr("Open converted project"), this);
	m_pushButtonOpen->setObjectName("pushButtonOpen");
	grid->addWidget(m_pushButtonOpen, 1, 1);
	m_pushButtonClose = new QPushButton(tr("Close"), this);
	m_pushButtonClose->setObjectName("pushButtonClose");
	grid->addWidget(m_pushButtonClose, 1, 2);
	// accept() makes the exec() in convert() return Accepted, which becomes the return value 1;
	// Close leads to 0.
	connect(m_pushButtonOpen, &QPushButton::clicked, this, &QDialog::accept);
	connect(m_pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
}


// Defined here because the unique_ptr member needs the complete VlrV5Converter, which the header
// only declares.
VlrProjectImportDialog::~VlrProjectImportDialog() = default;


void VlrProjectImportDialog::showLog() {
	m_textEdit->setHtml(m_converter->logHtml());
	show();
}


int VlrProjectImportDialog::convert(QString & path) {
	m_pushButtonOpen->setEnabled(false);
	m_textEdit->setPlainText(tr("Converting VALLORN 5 project:\n%1").arg(path));
	show();
	// Lets the window paint its text before the blocking work starts.
	QApplication::processEvents();

	m_converter.reset(new VlrV5Converter);
	if (!m_converter->readFile(path)) {
		showLog();
		QMessageBox::critical(this, tr("Converter error"), tr("Cannot open/read project file '%1'.").arg(path));
		return 0;
	}

	const VlrSettings & s = VlrSettings::instance();
	const QFileInfo v5(path);
	// Only the last suffix is dropped: "House.a.xyz" proposes "House.a.v6p" in the same directory.
	const QString proposal = v5.absolutePath() + "/" + v5.completeBaseName() + ".v6p";
	const QString chosen = QFileDialog::getSaveFileName(this, tr("Select target project file path"), proposal,
		tr("Vallorn Project files (*.v6p)"), nullptr,
		s.m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (chosen.isEmpty()) {
		close();
		return 0;
	}
	// Kept because path is overwritten next, while setTarget() still needs the old project's
	// directory.
	const QString v5File = path;
	path = chosen;
	const QString target = chosen.trimmed();

	// the program's directories become the new project's placeholders
	for (int i = 0; i < VlrSettings::NUM_DT; ++i) {
		// Must run before setTarget(), which copies the placeholders into the new project; unset
		// or empty directories are left out.
		const auto it = s.m_directories.find(VlrSettings::DirectoryType(i));
		if (it != s.m_directories.end() && !it->second.isEmpty())
			m_converter->m_placeholders[VlrSettings::PLACEHOLDER_NAMES[i]] = KOR::Path(it->second.toStdString());
	}
	m_converter->setTarget(v5File, target);

	if (m_converter->checkVersion() == VlrV5Converter::VR_TooOld) {
		showLog();
		QMessageBox::critical(this, tr("Converter error"), m_converter->versionError());
		return 0;
	}
	bool written = false;
	if (m_converter->convertChecked()) {
		showLog();
		VlrProjectImportClimateSelectionDialog climate(this);
		climate.selectClimateConditions(m_converter->m_project.conditions.climateConditions);
		written = m_converter->finishAndWrite(climate.m_selection, climate.m_chosenFile, target, s.m_writeCompleteProject);
	}
	// only a completely written project can be opened
	m_pushButtonOpen->setEnabled(written);
	// Shown again to include the messages that finishAndWrite() added.
	showLog();
	return exec() == QDialog::Accepted ? 1 : 0;
}
