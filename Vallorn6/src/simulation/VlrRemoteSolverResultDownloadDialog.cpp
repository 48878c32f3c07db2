/*
 * Asks where a downloaded result archive shall go and carries that out. processDownloadedFile() is
 * the entry: it shows the dialog modally and then takes one of two paths. For the current project
 * it unpacks beside the project file, hands the unpacked directory to VlrRemoteResultInstall and
 * deletes what is left of it. For a custom directory it moves the archive there first, then
 * unpacks it unless the archive is to be kept as it is. Both paths share extract(), which blocks
 * until the worker has finished, and report failures through fail().
 */
#include "VlrRemoteSolverResultDownloadDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QVBoxLayout>

#include <RSC_ArchiveExtractor.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrProjectHandler.h"
#include "VlrRemoteResultInstall.h"
#include "VlrSettings.h"

VlrRemoteSolverResultDownloadDialog::VlrRemoteSolverResultDownloadDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("Extracting downloaded results"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	QGroupBox * group = new QGroupBox(tr("Select target location"), this);
	QVBoxLayout * g = new QVBoxLayout(group);
	m_radioButtonCurrentDirectory = new QRadioButton(tr("Extract into directory of current project (will only extract results directory)"), group);
	m_radioButtonCurrentDirectory->setObjectName("radioButtonCurrentDirectory");
	m_radioButtonCurrentDirectory->setChecked(true);
	g->addWidget(m_radioButtonCurrentDirectory);
	m_radioButtonSelectDir = new QRadioButton(tr("Store in custom directory"), group);
	m_radioButtonSelectDir->setObjectName("radioButtonSelectDir");
	g->addWidget(m_radioButtonSelectDir);
	m_lineEditExtractDir = new Wendle::BrowseFilenameWidget(group);
	m_lineEditExtractDir->setObjectName("lineEditExtractDir");
	m_lineEditExtractDir->setup(QString(), false, true, QString(), VlrSettings::instance().m_dontUseNativeDialogs);
	g->addWidget(m_lineEditExtractDir);
	m_checkBoxKeepArchive = new QCheckBox(tr("Keep archive (do not extract archive content)"), group);
	m_checkBoxKeepArchive->setObjectName("checkBoxKeepArchive");
	g->addWidget(m_checkBoxKeepArchive);
	layout->addWidget(group);
	layout->addStretch(1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	layout->addWidget(m_buttonBox);
	// as tall as the choices need: no empty area below them
	resize(std::max(sizeHint().width(), 560), sizeHint().height());
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_radioButtonSelectDir, &QRadioButton::toggled, this, &VlrRemoteSolverResultDownloadDialog::on_radioButtonSelectDir_toggled);
	// The initial state has to be set by hand: the custom directory button starts unchecked, so no
	// toggled() signal arrives to disable the path and the check box that belong to it.
	on_radioButtonSelectDir_toggled(false);
}


void VlrRemoteSolverResultDownloadDialog::on_radioButtonSelectDir_toggled(bool checked) {
	m_lineEditExtractDir->setEnabled(checked);
	m_checkBoxKeepArchive->setEnabled(checked);
}


void VlrRemoteSolverResultDownloadDialog::fail(const QString & text) {
	QMessageBox::critical(this, tr("Download error"), text);
}


// Waits for the worker in a local event loop, so the caller gets a plain return value while the
// progress dialog keeps being painted. On return, extracted and error hold what the worker's
// finished() signal delivered.
bool VlrRemoteSolverResultDownloadDialog::extract(const QString & archive, const QString & parentDirectory, QString & extracted,
												  QString & error)
{
	// The empty button text leaves the dialog without a cancel button; the range of 1000 gives
	// steps of a tenth of a percent.
	QProgressDialog progress(tr("Extracting downloaded archive..."), QString(), 0, 1000, this);
	progress.setWindowModality(Qt::WindowModal);
	progress.setMinimumDuration(500);
	RSC::ExtractionWorker worker;
	QEventLoop loop;
	bool ok = false;
	connect(&worker, &RSC::ExtractionWorker::progress, &progress, [&](qint64 done, qint64 total) {
		// Scaled to the dialog's range: 300 of 1200 gives 250. A total of zero shows 0 instead of
		// dividing by it, and the cap keeps the value in range when done exceeds total.
		progress.setValue(total > 0 ? static_cast<int>(qMin<qint64>(1000, done * 1000 / total)) : 0);
	});
	connect(&worker, &RSC::ExtractionWorker::finished, &loop, [&](bool success, const QString & dir, const QString & reason) {
		ok = success;
		extracted = dir;
		error = reason;
		loop.quit();
	});
	worker.start(archive, parentDirectory);
	loop.exec();
	return ok;
}


void VlrRemoteSolverResultDownloadDialog::processDownloadedFile(const QString & archive) {
	const QString projectFile = VlrProjectHandler::instance().projectFile();
	const QFileInfo project(projectFile);
	m_lineEditExtractDir->setFilename(project.absoluteDir().filePath(QFileInfo(archive).fileName()));
	if (exec() != QDialog::Accepted)
		return;

	if (m_radioButtonCurrentDirectory->isChecked()) {
		if (projectFile.isEmpty()) {
			fail(tr("Downloaded results are not for the current project (project file mismatch)."));
			return;
		}
		// unpacked beside the project, so that the results are renamed, not copied, into place
		QString extracted, error;
		if (!extract(archive, project.absolutePath(), extracted, error)) {
			fail(error);
			return;
		}
		const bool installed = VlrRemoteResultInstall::install(extracted, projectFile, error);
		// Done for success and failure alike and before any message box, so the unpacked directory
		// does not stay beside the project while a box is open.
		QDir(extracted).removeRecursively();
		if (!installed) {
			fail(error);
			return;
		}
		QMessageBox::information(this, tr("Download successful"), tr("Extracted results of project '%1' into project result directory '%2'.")
			.arg(project.fileName(), project.absolutePath() + "/" + project.completeBaseName()));
		return;
	}

	// Only the directory part of the entered path counts, as the archive keeps its own name:
	// "/data/out/a.zip" leads to "/data/out".
	const QString targetDir = QFileInfo(m_lineEditExtractDir->filename()).absolutePath();
	if (!QDir().mkpath(targetDir)) {
		fail(tr("Cannot create target directory '%1'.").arg(targetDir));
		return;
	}
	const QString moved = targetDir + "/" + QFileInfo(archive).fileName();
	// never over a file that is there
	if (QFileInfo::exists(moved) || (!QFile::rename(archive, moved) && !(QFile::copy(archive, moved) && QFile::remove(archive)))) {
		fail(tr("Couldn't move downloaded archive '%1' into target directory.").arg(archive));
		return;
	}
	if (m_checkBoxKeepArchive->isChecked())
		return;
	QString extracted, error;
	if (!extract(moved, targetDir, extracted, error)) {
		fail(error);
		return;
	}
	// the content under the archive's name when that is free
	const QString named = targetDir + "/" + QFileInfo(moved).completeBaseName();
	// When a file or directory has that name already, the content stays in the directory extract()
	// reported.
	if (!QFileInfo::exists(named))
		QDir().rename(extracted, named);
}
