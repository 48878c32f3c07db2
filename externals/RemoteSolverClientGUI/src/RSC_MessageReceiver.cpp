/*
 * Turns arriving bytes into queued messages. receive() appends them to a pending buffer and
 * alternates between reading a header and taking payload; m_inMessage and m_received carry the
 * position over to the next call.
 */
#include "RSC_MessageReceiver.h"

#include <QDataStream>
#include <QIODevice>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using RemoteSolverClientCommands::tr;

void MessageReceiver::reset() {
	m_pending.clear();
	m_complete.clear();
	m_current = Message();
	m_inMessage = false;
	m_received = 0;
}


bool MessageReceiver::receive(const QByteArray & bytes, QString & error) {
	m_pending.append(bytes);
	int pos = 0;
	while (pos < m_pending.size()) {
		if (!m_inMessage) {
			// a header split over two arrivals waits for its rest
			if (m_pending.size() - pos < HEADER_SIZE)
				break;
			// Size comes first, then type, both as 64-bit big-endian integers; the fixed stream
			// version keeps the reading independent of the Qt version.
			QDataStream in(m_pending.mid(pos, static_cast<int>(HEADER_SIZE)));
			in.setVersion(QDataStream::Qt_4_0);
			qint64 size = 0, type = 0;
			in >> size >> type;
			const bool download = type == MT_JobResults;
			// The download limit covers the payload alone, so the header is added; the other limit
			// already includes it.
			const qint64 limit = download ? MAX_DOWNLOAD_SIZE + HEADER_SIZE : MAX_MESSAGE_SIZE;
			if (size < HEADER_SIZE || size > limit) {
				error = tr("Invalid message size %1 (allowed are %2 to %3 bytes).").arg(size).arg(HEADER_SIZE).arg(limit);
				reset();
				return false;
			}
			if (download && m_downloadDevice == nullptr) {
				error = tr("Unexpected job results.");
				reset();
				return false;
			}
			m_current = Message();
			m_current.size = size;
			m_current.type = static_cast<int>(type);
			m_current.data = m_pending.mid(pos, static_cast<int>(HEADER_SIZE));
			if (!download)
				m_current.data.reserve(static_cast<int>(size));
			m_inMessage = true;
			m_received = HEADER_SIZE;
			pos += static_cast<int>(HEADER_SIZE);
		}
		// only the bytes this message has left; the rest begins the next one
		const qint64 take = qMin<qint64>(m_current.size - m_received, m_pending.size() - pos);
		if (take > 0) {
			if (m_current.type == MT_JobResults) {
				if (m_downloadDevice->write(m_pending.constData() + pos, take) != take) {
					error = tr("Cannot write the downloaded data: %1").arg(m_downloadDevice->errorString());
					reset();
					return false;
				}
			}
			else {
				m_current.data.append(m_pending.constData() + pos, static_cast<int>(take));
			}
			pos += static_cast<int>(take);
			m_received += take;
		}
		// Outside the payload branch, so that a message consisting of a header alone is completed
		// too.
		if (m_received == m_current.size) {
			m_complete.append(m_current);
			m_inMessage = false;
		}
	}
	// What stays behind is at most an incomplete header, as payload bytes are consumed in full.
	m_pending.remove(0, pos);
	return true;
}

} // namespace RSC
