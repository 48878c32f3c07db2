#include "VlrLogFileDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <Wendle_Directories.h>

#include "VlrLogWidget.h"
#include "VlrOpenHelp.h"
#include "VlrProjectHandler.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

VlrLogFileDialog::VlrLogFileDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setObjectName("VlrLogFileDialog");
	QVBoxLayout * lay = new QVBoxLayout(this);
	labelOpenFileError = new QLabel(this);
	labelOpenFileError->setObjectName("labelOpenFileError");
	labelOpenFileError->setWordWrap(true);
	lay->addWidget(labelOpenFileError);
	logWidget = new VlrLogWidget(this);
	logWidget->setObjectName("logWidget");
	lay->addWidget(logWidget, 1);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	lay->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// wide for long log lines where the screen has room; on a laptop screen the window and
	// its buttons stay on it and the lines scroll
	resize(VlrScreenFit::boundedSize(this, QSize(1400, 600)));

	m_pushButtonOpenFileInTextEditor = buttonBox->addButton(tr("Open file in text editor..."), QDialogButtonBox::ActionRole);
	m_pushButtonReloadProject = buttonBox->addButton(tr("Reload project"), QDialogButtonBox::ActionRole);
	m_pushButtonHelp = buttonBox->addButton(tr("Help for this error..."), QDialogButtonBox::ActionRole);
	m_pushButtonHelp->setVisible(false);
	connect(m_pushButtonOpenFileInTextEditor, &QPushButton::clicked, this, &VlrLogFileDialog::onOpenFileClicked);
	connect(m_pushButtonReloadProject, &QPushButton::clicked, this, &VlrLogFileDialog::onReloadprojectClicked);
	connect(m_pushButtonHelp, &QPushButton::clicked, this, &VlrLogFileDialog::onHelpClicked);
}


void VlrLogFileDialog::setLogFile(const QString & logFilePath, const QString & projectFilePath, bool loadFailed) {
	m_logFilePath = logFilePath;
	m_projectFilePath = projectFilePath;
	logWidget->loadLogFile(logFilePath);
	setWindowTitle(QFileInfo(logFilePath).fileName());
	m_pushButtonOpenFileInTextEditor->setVisible(loadFailed);
	m_pushButtonReloadProject->setVisible(loadFailed);
	labelOpenFileError->setVisible(loadFailed);
	if (loadFailed)
		labelOpenFileError->setText(tr("Error opening file '%1'.").arg(projectFilePath));
}


void VlrLogFileDialog::onOpenFileClicked(bool) {
	VlrSettings::instance().openFileInTextEditor(this, m_projectFilePath);
}


void VlrLogFileDialog::onReloadprojectClicked(bool) {
	const char * const FUNC_ID = "[VlrLogFileDialog::onReloadprojectClicked]";
	VlrProjectHandler::instance().m_reloadRequested = true;
	KOR::message("\n------------------------------------------------------\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message("Reload project '" + KOR::Path(m_projectFilePath.toStdString()).str() + "'\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message("------------------------------------------------------\n\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	close();
}


void VlrLogFileDialog::onHelpClicked(bool) {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpProjectChecks, m_helpAnchor);
}


void VlrLogFileDialog::showLoadErrorLog(QWidget * parent, const QString & projectFilePath) {
	VlrLogFileDialog dlg(parent);
	dlg.setLogFile(Wendle::Directories::globalLogFile(), projectFilePath, true);
	dlg.exec();
}
