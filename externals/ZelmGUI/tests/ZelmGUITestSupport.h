/*	Helpers of the climate library's tests:
	- exampleClimateFile(): the example project's EPW file;
	- writeContainer(): the example file converted to a binary climate container, with or
	  without its rain;
	- FakeNetworkManager and FakeReply: a network manager whose answers are canned (body,
	  HTTP status, network error, or no answer at all); replies finish queued, never inside
	  createRequest; the requested addresses are recorded;
	- FakeServer: installs a factory of fake managers for the clients built while it lives.
*/
#ifndef ZelmGUITestSupportH
#define ZelmGUITestSupportH

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "ZELM_ClimateDataLoader.h"
#include "ZelmGUI_ClimateRemoteAccess.h"

#ifndef ZELMGUI_EXAMPLES_DIR
#error "ZELMGUI_EXAMPLES_DIR must name data/examples"
#endif

namespace ZelmGUITest {

inline QString exampleClimateFile() {
	return QString(ZELMGUI_EXAMPLES_DIR) + "/ExteriorWall/climate/Vallornheim.epw";
}

/*! The example file read completely. */
inline ZELM::ClimateDataLoader exampleLoader() {
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(exampleClimateFile().toStdString()), false);
	return loader;
}

/*! Writes the example file as container to path (directories created); without rain, the
	container's rain is missing throughout (a station without rain data).
*/
inline void writeContainer(const QString & path, const std::string & city = std::string(), bool withRain = true) {
	ZELM::ClimateDataLoader loader = exampleLoader();
	if (!city.empty())
		loader.m_city = city;
	if (!withRain)
		loader.m_data[ZELM::ClimateDataLoader::CQ_RAIN].assign(ZELM::ClimateDataLoader::HOURS_PER_YEAR,
															  ZELM::ClimateDataLoader::MISSING_VALUE);
	QDir().mkpath(QFileInfo(path).absolutePath());
	loader.writeClimateDataKOR(KOR::Path(path.toStdString()));
}

/*! The bytes of the example file as container. */
inline QByteArray containerBytes(const QString & tempDir) {
	QString path = tempDir + "/download-source.c6b";
	writeContainer(path);
	QFile f(path);
	f.open(QIODevice::ReadOnly);
	QByteArray bytes = f.readAll();
	f.close();
	QFile::remove(path);
	return bytes;
}

/*! One canned answer. */
struct CannedAnswer {
	QByteArray						m_body;
	int								m_status = 200;
	QNetworkReply::NetworkError		m_error = QNetworkReply::NoError;
	QString							m_errorText;
	/*! True: the reply never finishes (a silent server). */
	bool							m_silent = false;
};

/*! A reply that delivers its canned answer from the event loop. */
class FakeReply : public QNetworkReply {
public:
	FakeReply(const QNetworkRequest & request, const CannedAnswer & answer, QObject * parent) :
		QNetworkReply(parent), m_answer(answer)
	{
		setRequest(request);
		setUrl(request.url());
		setOperation(QNetworkAccessManager::GetOperation);
		open(QIODevice::ReadOnly | QIODevice::Unbuffered);
		if (!answer.m_silent)
			QTimer::singleShot(0, this, [this]() { deliver(); });
	}
	void abort() override {
		m_aborted = true;
		close();
	}
	qint64 bytesAvailable() const override { return m_body.size() - m_pos + QIODevice::bytesAvailable(); }
	bool isSequential() const override { return true; }
	bool m_aborted = false;

protected:
	qint64 readData(char * data, qint64 maxSize) override {
		qint64 n = qMin(maxSize, qint64(m_body.size()) - m_pos);
		if (n <= 0)
			return m_finishedDelivery ? -1 : 0;
		memcpy(data, m_body.constData() + m_pos, size_t(n));
		m_pos += n;
		return n;
	}

private:
	void deliver() {
		if (m_aborted)
			return;
		setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_answer.m_status);
		if (m_answer.m_error != QNetworkReply::NoError)
			setError(m_answer.m_error, m_answer.m_errorText);
		else if (m_answer.m_status >= 400)
			setError(QNetworkReply::ContentNotFoundError, m_answer.m_errorText);
		m_body = m_answer.m_body;
		if (!m_body.isEmpty())
			emit readyRead();
		if (m_aborted)
			return;
		m_finishedDelivery = true;
		setFinished(true);
		emit finished();
	}
	CannedAnswer	m_answer;
	QByteArray		m_body;
	qint64			m_pos = 0;
	bool			m_finishedDelivery = false;
};

/*! The canned answers by path, and every address asked for. */
struct FakeServerState {
	QMap<QString, CannedAnswer>	m_answers;
	QList<QUrl>					m_requested;
	QList<QPointer<FakeReply>>	m_replies;
};

class FakeNetworkManager : public QNetworkAccessManager {
public:
	FakeNetworkManager(FakeServerState * state, QObject * parent) : QNetworkAccessManager(parent), m_state(state) {
		setProxy(QNetworkProxy::NoProxy);
	}
protected:
	QNetworkReply * createRequest(Operation, const QNetworkRequest & request, QIODevice *) override {
		m_state->m_requested.append(request.url());
		CannedAnswer answer;
		auto it = m_state->m_answers.find(request.url().path(QUrl::FullyDecoded));
		if (it != m_state->m_answers.end())
			answer = it.value();
		else {
			answer.m_status = 404;
			answer.m_errorText = "Not found";
		}
		FakeReply * reply = new FakeReply(request, answer, this);
		m_state->m_replies.append(reply);
		return reply;
	}
private:
	FakeServerState * m_state;
};

/*! While it lives, every new client talks to the fake server. */
class FakeServer : public FakeServerState {
public:
	FakeServer() {
		ZELMGUI::ClimateRemoteAccess::setNetworkManagerFactory([this](QObject * parent) {
			return new FakeNetworkManager(this, parent);
		});
	}
	~FakeServer() { ZELMGUI::ClimateRemoteAccess::setNetworkManagerFactory(nullptr); }
	void answer(const QString & path, const QByteArray & body) {
		CannedAnswer a;
		a.m_body = body;
		m_answers[path] = a;
	}
	FakeServer(const FakeServer &) = delete;
	FakeServer & operator=(const FakeServer &) = delete;
};

} // namespace ZelmGUITest

#endif // ZelmGUITestSupportH
