/*
 * Runs a single HTTPS GET against the configured server and answers with either finished() or
 * failed(). setBaseURL() has to store an address before get() can send; get() then drops a running
 * request, builds the URL and starts the timer. Body parts gather in m_body, while m_reply marks
 * which request is current. Completion, time-out and excess size each clear m_reply before they
 * signal, so a receiver may call get() again from its slot.
 */
#include "ZelmGUI_ClimateRemoteAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace ZELMGUI {

namespace {
// Built at first use, so a factory can be set whatever the order of static initialisation.
ClimateRemoteAccess::NetworkManagerFactory & factory() {
	static ClimateRemoteAccess::NetworkManagerFactory f;
	return f;
}
}


ClimateRemoteAccess::ClimateRemoteAccess(QObject * parent) :
	QObject(parent),
	m_timer(new QTimer(this))
{
	m_networkManager = factory() ? factory()(this) : new QNetworkAccessManager(this);
	m_timer->setSingleShot(true);
	connect(m_timer, &QTimer::timeout, this, &ClimateRemoteAccess::onTimeout);
}


ClimateRemoteAccess::~ClimateRemoteAccess() {
	if (m_reply) {
		// abort() emits finished() at once; without the disconnect it would call into an object
		// under destruction.
		m_reply->disconnect(this);
		m_reply->abort();
	}
}


void ClimateRemoteAccess::setNetworkManagerFactory(NetworkManagerFactory f) {
	factory() = std::move(f);
}


void ClimateRemoteAccess::setBaseURL(const QString & address) {
	QUrl url(address, QUrl::TolerantMode);
	// Text without a scheme parses as a mere path, so its host is empty and it counts as no
	// server.
	if (!url.isValid() || url.host().isEmpty()) {
		m_baseURL.clear();
		return;
	}
	url.setScheme("https");
	m_baseURL = url.toString(QUrl::FullyEncoded);
}


void ClimateRemoteAccess::get(const QString & path) {
	if (m_baseURL.isEmpty()) {
		emit failed(tr("No climate data server is configured."));
		return;
	}
	if (m_reply)
		dropReply();

	QUrl url(m_baseURL, QUrl::StrictMode);
	QString basePath = url.path(QUrl::FullyDecoded);
	if (basePath.endsWith('/'))
		basePath.chop(1);
	QString rest = path.startsWith('/') ? path : "/" + path;
	// A base path "/api/" and the path "stations" give "/api/stations". In decoded mode a percent
	// sign is literal too: "a%20b" travels as "a%2520b".
	url.setPath(basePath + rest, QUrl::DecodedMode);
	url.setQuery(QString());
	url.setFragment(QString());

	m_body.clear();
	QNetworkRequest request(url);
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
	m_reply = m_networkManager->get(request);
	connect(m_reply, &QNetworkReply::finished, this, &ClimateRemoteAccess::onReplyFinished);
	connect(m_reply, &QIODevice::readyRead, this, &ClimateRemoteAccess::onReadyRead);
	m_timer->start(m_timeoutMs);
}


void ClimateRemoteAccess::onReadyRead() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr || reply != m_reply)
		return;
	m_body += reply->readAll();
	if (m_body.size() > m_maximumSize)
		fail(tr("The answer of the climate data server exceeds the limit of %1 bytes.").arg(m_maximumSize));
}


void ClimateRemoteAccess::onTimeout() {
	// The timer starts once in get() and arriving data do not restart it, so it bounds the whole
	// request; 60000 ms reads as "60 s".
	if (m_reply)
		fail(tr("The climate data server did not answer within %1 s.").arg(m_timeoutMs / 1000.0));
}


void ClimateRemoteAccess::onReplyFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr || reply != m_reply)
		return;
	m_timer->stop();
	m_reply = nullptr;
	reply->disconnect(this);
	const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
	const bool error = reply->error() != QNetworkReply::NoError || (status.isValid() && status.toInt() >= 400);
	if (error) {
		QString text = reply->errorString();
		reply->deleteLater();
		m_body.clear();
		emit failed(text.isEmpty() ? tr("Climate data request failed.") : text);
		return;
	}
	// Takes the bytes no readyRead has fetched, which is why the size is checked once more.
	m_body += reply->readAll();
	reply->deleteLater();
	if (m_body.size() > m_maximumSize) {
		m_body.clear();
		emit failed(tr("The answer of the climate data server exceeds the limit of %1 bytes.").arg(m_maximumSize));
		return;
	}
	QByteArray body;
	body.swap(m_body);
	emit finished(body);
}


void ClimateRemoteAccess::dropReply() {
	m_timer->stop();
	QNetworkReply * reply = m_reply;
	// Cleared before abort(), so nothing reached from there still sees a running request.
	m_reply = nullptr;
	if (!reply)
		return;
	reply->disconnect(this);
	reply->abort();
	reply->deleteLater();
	m_body.clear();
}


void ClimateRemoteAccess::fail(const QString & message) {
	dropReply();
	emit failed(message);
}

} // namespace ZELMGUI
