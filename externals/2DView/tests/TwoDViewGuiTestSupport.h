/*	File dialogs in the sketch widget's tests: answerFileDialog() fills the next file dialog
	that appears with a name (and a filter) and accepts it, or rejects it for an empty
	name. It does not wait itself, so a message box that follows the dialog can be watched
	with the harness's message-box helpers around the same call.
*/
#ifndef TwoDViewGuiTestSupportH
#define TwoDViewGuiTestSupportH

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace TwoDViewTest {

/*! Time the helper waits for the dialog, ms. */
const int FILE_DIALOG_TIMEOUT_MS = 5000;

/*! Answers the next modal QFileDialog: selects the filter (when given) and the file and
	accepts; an empty name rejects. \param handled Set to true when a dialog was answered.
*/
inline void answerFileDialog(const QString & fileName, const QString & filter = QString(), bool * handled = nullptr) {
	QTimer * timer = new QTimer(qApp);
	std::shared_ptr<QElapsedTimer> clock(new QElapsedTimer);
	std::shared_ptr<int> sightings(new int(0));
	clock->start();
	timer->setInterval(20);
	QObject::connect(timer, &QTimer::timeout, [=]() {
		QFileDialog * dlg = nullptr;
		for (QWidget * w : QApplication::topLevelWidgets())
			if (w->isVisible() && qobject_cast<QFileDialog *>(w) != nullptr)
				dlg = qobject_cast<QFileDialog *>(w);
		if (dlg == nullptr) {
			if (clock->elapsed() > FILE_DIALOG_TIMEOUT_MS)
				timer->deleteLater();
			return;
		}
		// answer on the second sighting: the first may come while the dialog is being shown,
		// before its exec() loop runs, and an accept then would leave exec() waiting
		if (++*sightings < 2)
			return;
		timer->stop();
		timer->deleteLater();
		if (handled != nullptr)
			*handled = true;
		if (fileName.isEmpty()) {
			dlg->reject();
			return;
		}
		if (!filter.isEmpty())
			dlg->selectNameFilter(filter);
		// as a user: go to the directory, type the name, press OK (queued: inside exec())
		const QFileInfo info(fileName);
		dlg->setDirectory(info.absolutePath());
		if (QLineEdit * edit = dlg->findChild<QLineEdit *>("fileNameEdit"))
			edit->setText(info.fileName());
		QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
	});
	timer->start();
}

} // namespace TwoDViewTest

#endif // TwoDViewGuiTestSupportH
