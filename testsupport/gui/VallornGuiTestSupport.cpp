/*	Helpers of the GUI tests. */
#include "VallornGuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <unistd.h>

namespace VallornGuiTest {

/*! Polling interval of the watchers, in milliseconds. */
static const int POLL_MS = 20;
/*! How long after opener has returned a queued box or dialog is still waited for. */
static const int QUEUED_GRACE_MS = 250;

/*! The modal dialog of that type now on screen, nullptr when none. */
template <typename T>
static T * activeModal() {
	QWidget * w = QApplication::activeModalWidget();
	if (w == nullptr) {
		// the offscreen platform may not activate windows: look through the top levels
		for (QWidget * t : QApplication::topLevelWidgets())
			if (t->isVisible() && t->isModal() && qobject_cast<T *>(t) != nullptr)
				return qobject_cast<T *>(t);
		return nullptr;
	}
	return qobject_cast<T *>(w);
}


/*! Runs opener while a timer watches for a modal widget of type T and hands it to handle.
	A widget that appears after the time-out is rejected, so that opener returns.
	\return true when one appeared within the time.
*/
template <typename T>
static bool watchModal(const std::function<void()> & opener, const std::function<void(T *)> & handle, int timeoutMs,
					   bool & lateOne)
{
	bool seen = false;
	lateOne = false;
	QElapsedTimer clock;
	clock.start();
	QTimer timer;
	timer.setInterval(POLL_MS);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		T * w = activeModal<T>();
		if (w == nullptr)
			return;
		if (seen || clock.elapsed() > timeoutMs) {
			// a second or late one: closed unanswered, the test fails
			lateOne = true;
			w->reject();
			return;
		}
		seen = true;
		handle(w);
	});
	timer.start();
	opener();
	// a box opened by a queued call (a slot run just after opener) still counts
	QElapsedTimer grace;
	grace.start();
	while (!seen && grace.elapsed() < QUEUED_GRACE_MS && clock.elapsed() <= timeoutMs)
		QTest::qWait(POLL_MS);
	timer.stop();
	return seen;
}


MessageBoxSeen watchNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
								   const std::function<void(QMessageBox *)> & prepare, int timeoutMs)
{
	MessageBoxSeen result;
	bool late = false;
	result.appeared = watchModal<QMessageBox>(opener, [&](QMessageBox * box) {
		result.title = box->windowTitle();
		result.text = box->text();
		if (prepare)
			prepare(box);
		QAbstractButton * b = box->button(button);
		if (b == nullptr) {
			ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has not the button asked for";
			box->reject();
			return;
		}
		b->click();
	}, timeoutMs, late);
	if (late)
		ADD_FAILURE() << "a message box appeared unexpected or too late and was closed";
	return result;
}


QString answerNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
							 const std::function<void(QMessageBox *)> & prepare, int timeoutMs)
{
	MessageBoxSeen seen = watchNextMessageBox(opener, button, prepare, timeoutMs);
	if (!seen.appeared)
		ADD_FAILURE() << "no message box appeared within " << timeoutMs << " ms";
	return seen.text;
}


bool handleNextDialog(const std::function<void()> & opener, const std::function<void(QDialog *)> & fill, bool accept,
					  int timeoutMs)
{
	bool late = false;
	bool seen = watchModal<QDialog>(opener, [&](QDialog * dlg) {
		if (fill)
			fill(dlg);
		if (accept)
			dlg->accept();
		else
			dlg->reject();
	}, timeoutMs, late);
	if (!seen)
		ADD_FAILURE() << "no dialog appeared within " << timeoutMs << " ms";
	if (late)
		ADD_FAILURE() << "a dialog appeared unexpected or too late and was closed";
	return seen;
}


bool renderToPng(QWidget * widget, const QString & filename) {
	if (!widget->isVisible()) {
		widget->show();
		if (!QTest::qWaitForWindowExposed(widget->window()))
			QTest::qWait(50);
	}
	QApplication::processEvents();
	QPixmap pm = widget->grab();
	return !pm.isNull() && pm.save(filename, "PNG");
}


QString screenshot(QWidget * widget, const QString & name) {
	const QByteArray dir = qgetenv("VALLORN_SCREENSHOT_DIR");
	if (dir.isEmpty())
		return QString();
	QDir().mkpath(QString::fromLocal8Bit(dir));
	const QString file = QDir(QString::fromLocal8Bit(dir)).absoluteFilePath(name + QStringLiteral(".png"));
	QWidget * win = widget->window();
	if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
		return renderToPng(win, file) ? file : QString();
	}
	win->show();
	win->raise();
	win->activateWindow();
	if (!QTest::qWaitForWindowExposed(win))
		return QString();
	QTest::qWait(300); // the window manager-less Xvfb draws the window contents a little later
	QScreen * screen = win->screen();
	const QRect frame = win->frameGeometry();
	QPixmap pm = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
	return (!pm.isNull() && pm.save(file, "PNG")) ? file : QString();
}

LockedDir::LockedDir(const QString & path) : m_path(path) {
	if (geteuid() != 0)
		m_locked = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
	else
		m_locked = QProcess::execute("chattr", {"+i", m_path}) == 0;
}


LockedDir::~LockedDir() {
	if (geteuid() != 0)
		QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	else if (m_locked)
		QProcess::execute("chattr", {"-i", m_path});
}


} // namespace VallornGuiTest
