/*	Server messages as a fake service writes them, for the tests of the client and of the
	programs that embed it.
*/
#ifndef RSCTestMessagesH
#define RSCTestMessagesH

#include <QByteArray>
#include <QDataStream>
#include <QList>

namespace RSCTest {

/*! A 16-byte header. */
inline QByteArray header(qint64 size, qint64 type) {
	QByteArray b;
	QDataStream out(&b, QIODevice::WriteOnly);
	out << size << type;
	return b;
}

/*! A text field: byte count and the UTF-8 bytes. */
inline QByteArray field(const QByteArray & utf8) {
	QByteArray b;
	QDataStream out(&b, QIODevice::WriteOnly);
	out << static_cast<qint64>(utf8.size());
	return b + utf8;
}

/*! A message of the type with the payload. */
inline QByteArray message(int type, const QByteArray & payload = QByteArray()) {
	return header(16 + payload.size(), type) + payload;
}

/*! A list reply (solver list, job list) of the texts. */
inline QByteArray listMessage(int type, const QList<QByteArray> & texts) {
	QByteArray payload;
	QDataStream out(&payload, QIODevice::WriteOnly);
	out << static_cast<qint64>(texts.size());
	for (const QByteArray & t : texts)
		payload.append(field(t));
	return message(type, payload);
}

} // namespace RSCTest

#endif // RSCTestMessagesH
