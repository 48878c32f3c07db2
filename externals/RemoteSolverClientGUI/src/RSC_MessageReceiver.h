/*	Splits the byte stream of the server connection into messages.

	Bytes are taken as they come; a header split over two arrivals waits for its rest, a
	message ends exactly at its announced size, and what follows it begins the next message.
	An announced size below the header size or above the limit ends the stream as invalid
	before anything is allocated. The job results (type 104) are not held in memory: their
	payload goes into the download device the caller set, up to MAX_DOWNLOAD_SIZE.
*/
#ifndef RSC_MessageReceiverH
#define RSC_MessageReceiverH

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace RSC {

/*! One complete server message. */
struct Message {
	/*! Total size, header included. */
	qint64		size = 0;
	int			type = 0;
	/*! The whole message, header included; for job results only the header (the payload
		went into the download device). */
	QByteArray	data;
};

/*! Message framing of the server's byte stream. */
class MessageReceiver {
public:
	/*! Forgets a message under way, queued messages and pending bytes (the device stays). */
	void reset();
	/*! Where the payload of job results goes (not owned); nullptr refuses job results. */
	void setDownloadDevice(QIODevice * device) { m_downloadDevice = device; }

	/*! Takes the bytes. \return false with the reason when the stream is invalid; the
		receiver then holds nothing more of it. */
	bool receive(const QByteArray & bytes, QString & error);

	/*! True when a complete message is queued. */
	bool hasMessage() const { return !m_complete.isEmpty(); }
	/*! The oldest complete message. */
	Message takeMessage() { return m_complete.takeFirst(); }

	/*! True while a message has begun and is not complete. */
	bool inMessage() const { return m_inMessage; }
	/*! Size and type of the message under way (or of the last one). */
	qint64 currentSize() const { return m_current.size; }
	int currentType() const { return m_current.type; }
	/*! Bytes of the message under way received so far, header included. */
	qint64 currentReceived() const { return m_received; }

private:
	QByteArray		m_pending;
	QList<Message>	m_complete;
	Message			m_current;
	bool			m_inMessage = false;
	qint64			m_received = 0;
	QIODevice *		m_downloadDevice = nullptr;
};

} // namespace RSC

#endif // RSC_MessageReceiverH
