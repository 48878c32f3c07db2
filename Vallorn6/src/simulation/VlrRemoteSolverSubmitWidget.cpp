/*
 * Presents the remote solver service on one page and drives a job from submission to download.
 * Once connected, the submit button is enabled; a received solver list fills the combo box and
 * rates its entries against the program version. Submitting saves the project, packs it into a
 * temporary package beside the project file and sends it. The package name is kept in
 * m_packageFile until the service reports the job as accepted, and the package is then deleted. A
 * finished download is handed to the result download dialog.
 */
#include "VlrRemoteSolverSubmitWidget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>
#include <QVBoxLayout>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientCommands.h>
#include <RSC_StatusWidget.h>
#include <RSC_SubmitProgressDialog.h>

#include <Wendle_Directories.h>

#include "VlrProjectHandler.h"
#include "VlrProjectPackage.h"
#include "VlrRemoteSolverResultDownloadDialog.h"
#include "VlrRemoteSolverStatusWidget.h"
#include "VlrSettings.h"

namespace {

const char * const PRODUCT = "Vallorn";
// Qt::UserRole itself holds the solver ID, given as user data to addItem(), so the suitability
// flag needs a role of its own.
const int SUITABLE_ROLE = Qt::UserRole + 1;

} // namespace


const char * const VlrRemoteSolverSubmitWidget::PROGRAM_VERSION = "6.1";


VlrRemoteSolverSubmitWidget::VlrRemoteSolverSubmitWidget(QWidget * parent) :
	RSC::RemoteSolverClientBase(parent)
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	m_loginWidget = new RSC::LoginWidget(this);
	m_loginWidget->setObjectName("loginWidget");
	layout->addWidget(m_loginWidget);
	QGridLayout * grid = new QGridLayout;
	grid->addWidget(new QLabel(tr("Solver selected for computation:"), this), 0, 0);
	m_comboBoxSolver = new QComboBox(this);
	m_comboBoxSolver->setObjectName("comboBoxSolver");
	grid->addWidget(m_comboBoxSolver, 0, 1);
	grid->addWidget(new QLabel(tr("Job queue:"), this), 1, 0);
	QHBoxLayout * queue = new QHBoxLayout;
	m_radioButtonFast = new QRadioButton(tr("Fast (max. 30 min sim time)"), this);
	m_radioButtonFast->setObjectName("radioButtonFast");
	m_radioButtonFast->setChecked(true);
	m_radioButtonSlow = new QRadioButton(tr("Slow"), this);
	m_radioButtonSlow->setObjectName("radioButtonSlow");
	queue->addWidget(m_radioButtonFast);
	queue->addWidget(m_radioButtonSlow);
	queue->addStretch(1);
	grid->addLayout(queue, 1, 1);
	m_pushButtonSubmit = new QPushButton(tr("Submit Job"), this);
	m_pushButtonSubmit->setObjectName("pushButtonSubmit");
	grid->addWidget(m_pushButtonSubmit, 2, 0);
	grid->setColumnStretch(1, 1);
	layout->addLayout(grid);
	m_statusWidget = new VlrRemoteSolverStatusWidget(this);
	m_statusWidget->setObjectName("statusWidget");
	m_statusWidget->setMinimumHeight(100);
	layout->addWidget(m_statusWidget, 1);

	m_loginWidget->setClientBase(this);
	m_statusWidget->setClientBase(this);
	const VlrSettings & s = VlrSettings::instance();
	m_loginWidget->readSettings(s.m_organization, s.m_applicationName);
	m_statusWidget->readSettings(s.m_organization, s.m_applicationName);
	connect(this, &RSC::RemoteSolverClientBase::connectionStateChanged, this, &VlrRemoteSolverSubmitWidget::onConnectionStateChanged);
	connect(this, &RSC::RemoteSolverClientBase::msgReceived, this, &VlrRemoteSolverSubmitWidget::onMsgReceived);
	connect(m_statusWidget, &RSC::StatusWidget::downloadComplete, this, &VlrRemoteSolverSubmitWidget::onDownloadComplete);
	connect(m_pushButtonSubmit, &QPushButton::clicked, this, &VlrRemoteSolverSubmitWidget::on_pushButtonSubmit_clicked);
	// Puts the page into its disconnected state through the same path as a later change; it must
	// follow the connections, or the submit button would stay enabled.
	emit connectionStateChanged(false);
}


void VlrRemoteSolverSubmitWidget::onConnectionStateChanged(bool connected) {
	m_pushButtonSubmit->setEnabled(connected);
	if (connected)
		m_pushButtonSubmit->setFocus();
}


void VlrRemoteSolverSubmitWidget::onMsgReceived(int msgType) {
	const char * const FUNC_ID = "[VlrRemoteSolverSubmitWidget::onMsgReceived]";
	if (msgType == RSC::MT_SolverList) {
		// Emptied before the reply is read, so after an unreadable list no old solver can be
		// submitted: the current index is then -1, which on_pushButtonSubmit_clicked() refuses.
		m_comboBoxSolver->clear();
		if (!RSC::RemoteSolverClientCommands::readSolverList(m_message.data, m_solverList)) {
			KOR::message(KOR::FormatText("Invalid server reply (mismatching versions of server and client?)."), KOR::MSG_ERROR, FUNC_ID, -1);
			return;
		}
		fillSolverList();
		m_statusWidget->on_pushButtonStatus_clicked();
	}
	else if (msgType == RSC::MT_JobAccepted) {
		// The package stays on disk until this reply. The name is cleared even when removal fails,
		// so a later confirmation does not try the same file again.
		if (!m_packageFile.isEmpty() && QFileInfo::exists(m_packageFile) && !QFile::remove(m_packageFile))
			KOR::message(KOR::FormatText("Cannot remove temporary file '%1'.").arg(m_packageFile.trimmed().toStdString()),
						 KOR::MSG_ERROR, FUNC_ID, -1);
		m_packageFile.clear();
	}
}


// Appends to the combo box, so the caller clears it first. An ID is rated against PROGRAM_VERSION;
// the rating sets both the look of the entry and SUITABLE_ROLE, which decides whether a job may be
// sent with it.
void VlrRemoteSolverSubmitWidget::fillSolverList() {
	m_loginWidget->onAddStatusMessage(tr("%1 solver(s) registered").arg(m_solverList.size()));
	unsigned int major = 0, minor = 0;
	KOR::decode_version_number(PROGRAM_VERSION, major, minor);
	unsigned int bestMajor = 0, bestMinor = 0;
	int best = -1;
	for (const QString & id : m_solverList) {
		m_comboBoxSolver->addItem(QString(id).replace('_', ' '), id);
		const int index = m_comboBoxSolver->count() - 1;
		const QStringList parts = id.split('_');
		QFont font = m_comboBoxSolver->font();
		// "Vallorn_6.1" splits into product and version and passes; "Other_6.1" or "Vallorn_6.1_x"
		// is shown greyed and marked unsuitable.
		if (parts.size() != 2 || parts[0] != PRODUCT) {
			font.setItalic(true);
			m_comboBoxSolver->setItemData(index, font, Qt::FontRole);
			m_comboBoxSolver->setItemData(index, QColor(Qt::gray), Qt::ForegroundRole);
			m_comboBoxSolver->setItemData(index, false, SUITABLE_ROLE);
			continue;
		}
		unsigned int smajor = 0, sminor = 0;
		// An unreadable version sets no SUITABLE_ROLE; the missing value reads as false later, so
		// such an entry is refused on submission although it is not greyed.
		if (!KOR::decode_version_number(parts[1].toStdString(), smajor, sminor))
			continue;
		if (best < 0 || smajor > bestMajor || (smajor == bestMajor && sminor > bestMinor)) {
			best = index;
			bestMajor = smajor;
			bestMinor = sminor;
		}
		// With program version 6.1, a solver 5.9 or 7.0 is unsuitable, 6.0 is suitable but tinted
		// as older, and 6.1 or 6.2 is suitable and bold.
		if (smajor != major) {
			font.setItalic(true);
			m_comboBoxSolver->setItemData(index, font, Qt::FontRole);
			m_comboBoxSolver->setItemData(index, QColor(Qt::gray), Qt::ForegroundRole);
			m_comboBoxSolver->setItemData(index, false, SUITABLE_ROLE);
		}
		else if (sminor < minor) {
			m_comboBoxSolver->setItemData(index, font, Qt::FontRole);
			m_comboBoxSolver->setItemData(index, QColor(128, 60, 60), Qt::ForegroundRole);
			m_comboBoxSolver->setItemData(index, true, SUITABLE_ROLE);
		}
		else {
			font.setBold(true);
			m_comboBoxSolver->setItemData(index, font, Qt::FontRole);
			m_comboBoxSolver->setItemData(index, QColor(Qt::black), Qt::ForegroundRole);
			m_comboBoxSolver->setItemData(index, true, SUITABLE_ROLE);
		}
	}
	if (m_comboBoxSolver->count() > 0)
		m_comboBoxSolver->setCurrentIndex(best >= 0 ? best : 0);
}


void VlrRemoteSolverSubmitWidget::on_pushButtonSubmit_clicked() {
	const int current = m_comboBoxSolver->currentIndex();
	if (current < 0 || !m_comboBoxSolver->itemData(current, SUITABLE_ROLE).toBool()) {
		QMessageBox::critical(this, tr("Submission error"), tr("Server does not provide a suitable VALLORN solver or suitable version."));
		return;
	}
	const QString solver = m_comboBoxSolver->itemData(current).toString();
	// Asked for before the project file is looked up, so that a name given on saving is the one
	// used below; a refusal ends the submission without a message from here.
	if (!VlrProjectHandler::instance().requestSave())
		return;
	const QFileInfo project(VlrProjectHandler::instance().projectFile());
	QString package;
	// The empty start value forces the first pass; the loop then ends at the first free name: for
	// "house.x" with "house.1.v6pp" present it gives "house.2.v6pp". Existing files are therefore
	// not chosen.
	for (int n = 1; package.isEmpty() || QFileInfo::exists(package); ++n)
		package = project.absolutePath() + "/" + project.baseName() + QString(".%1.v6pp").arg(n);
	// a folder that takes no new file would otherwise end in the package writer's general failure
	if (!Wendle::Directories::checkForWriteAccess(package)) {
		QMessageBox::critical(this, tr("Submission error"), tr("Cannot write to temporary file '%1'").arg(package));
		return;
	}
	if (!VlrProjectPackage::exportProjectPackage(window(), package, true)) {
		QMessageBox::critical(this, tr("Submission error"), tr("Error exporting project package, see logfile for details."));
		return;
	}
	RSC::SubmitProgressDialog progress;
	progress.show();
	if (RSC::RemoteSolverClientCommands::sendJob(m_tcpSocket, package, m_radioButtonSlow->isChecked() ? 1 : 0, project.fileName(),
												 "--verbosity-level=0", solver, &progress.m_aborted, progress.m_notificationHelper.get()))
	{
		// Stored only after the send succeeded: onMsgReceived() deletes this file when the job is
		// accepted, so it must be set before that reply is handled.
		m_packageFile = package;
		expectReply(false);
		return;
	}
	// a failed send leaves no package behind and says why
	QFile::remove(package);
	QMessageBox::critical(this, tr("Submission error"), RSC::RemoteSolverClientCommands::lastErrorMessage);
}


void VlrRemoteSolverSubmitWidget::onDownloadComplete(const QString & archive) {
	VlrRemoteSolverResultDownloadDialog dlg(this);
	dlg.processDownloadedFile(archive);
}
