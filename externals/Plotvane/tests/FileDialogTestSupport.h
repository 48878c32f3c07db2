/*	Files in the tests of the charting library's widgets: answering their file dialogs as a
	user does, reading and writing whole files.
*/
#ifndef FileDialogTestSupportH
#define FileDialogTestSupportH

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace PlotvaneTest {

/*! The bytes of a file, empty when it cannot be read. */
inline QByteArray fileBytes(const QString & file) {
	QFile f(file);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! Writes the bytes as the whole file. */
inline void writeFileBytes(const QString & file, const QByteArray & bytes) {
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(bytes);
}

/*! Clicks the button and answers the file dialog it opens with the filter and the name
	(an empty name cancels). The dialog is answered once its own event loop runs (the second
	time it is seen), so the answer cannot come before exec(). \return its start directory,
	empty when no file dialog appeared.
*/
inline QString answerFileDialog(QAbstractButton * button, const QString & name, const QString & filter) {
	QString start;
	int sightings = 0;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QFileDialog * fd = nullptr;
		for (QWidget * w : QApplication::topLevelWidgets())
			if (w->isVisible() && qobject_cast<QFileDialog *>(w) != nullptr)
				fd = qobject_cast<QFileDialog *>(w);
		if (fd == nullptr || ++sightings < 2)
			return;
		timer.stop();
		start = fd->directory().absolutePath();
		if (name.isEmpty()) {
			fd->reject();
			return;
		}
		// as a user: choose the filter, go to the directory, type the name, press OK
		fd->selectNameFilter(filter);
		const QFileInfo info(name);
		fd->setDirectory(info.absolutePath());
		if (QLineEdit * edit = fd->findChild<QLineEdit *>("fileNameEdit"))
			edit->setText(info.fileName());
		QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
	});
	timer.start();
	QTest::mouseClick(button, Qt::LeftButton);
	timer.stop();
	EXPECT_FALSE(start.isEmpty()) << "no file dialog appeared";
	return start;
}

} // namespace PlotvaneTest

#endif // FileDialogTestSupportH
