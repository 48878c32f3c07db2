/*	Check for a newer program version. */
#include "Wendle_AutoUpdater.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

namespace Wendle {

// Downloads a change log, takes the first version number in it as the newest and compares that
// with the running version. checkForUpdateInfo() stores its parameters in members and returns at
// once; the network manager's finished signal later brings the reply to onDownloadFinished(),
// which reads them, so an event loop must run. There is one set of these members, so a check has
// to end before the next one starts.
AutoUpdater::AutoUpdater(QObject * parent) :
	QObject(parent),
	m_networkManager(new QNetworkAccessManager(this))
{
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdater::onDownloadFinished);
}


AutoUpdater::~AutoUpdater() = default;


void AutoUpdater::checkForUpdateInfo(const QString & url, const QString & currentVersion, bool interactive,
									 const QString & newestRejectedVersion)
{
	if (url.isEmpty())
		return;
	m_currentVersion = currentVersion;
	m_interactive = interactive;
	m_newestRejectedVersion = newestRejectedVersion;
	QNetworkRequest request{QUrl(url)};
	// Qt 5 follows no redirects by default. This policy follows them, except from https down to
	// http, which ends as a download error.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	m_networkManager->get(request);
}


void AutoUpdater::onDownloadFinished(QNetworkReply * reply) {
	// The reply is the receiver's to delete. Deferred deletion keeps it readable to the end of
	// this slot and covers the early returns.
	reply->deleteLater();
	if (reply->error() != QNetworkReply::NoError) {
		KOR::message(KOR::FormatText("Cannot read update information: %1").arg(reply->errorString().toStdString()),
					 KOR::MSG_WARNING, "[AutoUpdater::onDownloadFinished]", 1);
		if (m_interactive)
			QMessageBox::warning(m_parentWidget, tr("Update check"),
								 tr("Cannot read the update information:\n%1").arg(reply->errorString()));
		emit updateInfoRetrieved(E_DownloadFailed, QString());
		return;
	}
	// Kept even when no version is found in it; a failed download leaves the previous text in
	// place.
	m_changeLogText = QString::fromUtf8(reply->readAll());
	const QString newest = newestVersionIn(m_changeLogText);
	if (newest.isEmpty()) {
		emit updateInfoRetrieved(E_NoVersion, QString());
		return;
	}
	const bool newer = isNewerVersion(newest, m_currentVersion);
	if (m_interactive) {
		if (newer)
			QMessageBox::information(m_parentWidget, tr("Update check"),
				tr("Version %1 is available (this is %2). Please download and install it from the program's web site.")
					.arg(newest, m_currentVersion));
		else
			QMessageBox::information(m_parentWidget, tr("Update check"), tr("This program is up to date."));
	}
	else if (newer && newest != m_newestRejectedVersion && m_parentWidget != nullptr) {
		// The rejected version is compared as text, so rejecting "6.2" does not silence "6.2.0".
		// Without a parent window nothing is shown, but the signal below is still sent.
		QMessageBox::information(m_parentWidget, tr("Update check"),
			tr("Version %1 is available (this is %2).").arg(newest, m_currentVersion));
	}
	emit updateInfoRetrieved(E_NoError, newest);
}


/*! The numeric parts of a version text, empty when it is none. */
static QList<int> versionParts(const QString & v) {
	QList<int> parts;
	const QStringList tokens = v.trimmed().split(QLatin1Char('.'));
	for (const QString & t : tokens) {
		bool ok = false;
		int n = t.toInt(&ok);
		// One bad part voids the whole text: "6.1b" gives an empty list, and so does an empty
		// text, whose single token is no number.
		if (!ok || n < 0)
			return QList<int>();
		parts.append(n);
	}
	return parts;
}


bool AutoUpdater::isNewerVersion(const QString & a, const QString & b) {
	QList<int> pa = versionParts(a);
	QList<int> pb = versionParts(b);
	if (pa.isEmpty())
		return false;
	// Equal lengths let the loop below index both lists: "6.2" against "6.1.8" becomes 6.2.0
	// against 6.1.8, and 2 > 1 decides. An unreadable b turns into zeros.
	while (pb.size() < pa.size())
		pb.append(0);
	while (pa.size() < pb.size())
		pa.append(0);
	for (int i = 0; i < pa.size(); ++i) {
		if (pa[i] != pb[i])
			return pa[i] > pb[i];
	}
	return false;
}


QString AutoUpdater::newestVersionIn(const QString & text) {
	static const QRegularExpression rx(QStringLiteral("\\b(\\d+\\.\\d+(?:\\.\\d+)?)\\b"));
	QRegularExpressionMatch m = rx.match(text);
	return m.hasMatch() ? m.captured(1) : QString();
}


bool AutoUpdater::installUpdateWhenAvailable(const QString & updateFilePath, const QString & /*text*/) {
	if (!updateFilePath.isEmpty() && QFileInfo::exists(updateFilePath))
		KOR::message(KOR::FormatText("A downloaded update lies in '%1'. It is not started: please install updates by hand.\n")
						.arg(updateFilePath.toStdString()), KOR::MSG_PROGRESS, "[AutoUpdater::installUpdateWhenAvailable]", 1);
	return false;
}

} // namespace Wendle
