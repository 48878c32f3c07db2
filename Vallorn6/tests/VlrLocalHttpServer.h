/*	A one-page HTTP server on the loopback interface for tests that download: it answers
	every request with the same status and body, or not at all, and counts the requests.
*/
#ifndef VlrLocalHttpServerH
#define VlrLocalHttpServerH

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

/*! Serves one fixed answer on 127.0.0.1 at a free port. */
class VlrLocalHttpServer : public QTcpServer {
public:
	/*! status 0: requests are read and never answered. */
	explicit VlrLocalHttpServer(int status, const QByteArray & body = QByteArray()) :
		m_status(status), m_body(body)
	{
		listen(QHostAddress::LocalHost, 0);
		connect(this, &QTcpServer::newConnection, this, [this]() {
			while (QTcpSocket * socket = nextPendingConnection()) {
				socket->setParent(this);
				connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
					m_request += socket->readAll();
					if (!m_request.contains("\r\n\r\n"))
						return;
					++m_requests;
					m_request.clear();
					if (m_status == 0)
						return;
					const QByteArray reason = m_status == 200 ? "OK" : "Error";
					socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " " + reason + "\r\n"
								  "Content-Type: text/plain; charset=utf-8\r\nContent-Length: "
								  + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
					socket->disconnectFromHost();
				});
			}
		});
	}
	/*! The address of the page. */
	QString url(const QString & path = "/news.txt") const {
		return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
	}
	/*! Requests received so far. */
	int requests() const { return m_requests; }

private:
	int			m_status;
	QByteArray	m_body;
	QByteArray	m_request;
	int			m_requests = 0;
};

#endif // VlrLocalHttpServerH
