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
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <gtest/gtest.h>

#include <unistd.h>

namespace VallornGuiTest {

/*! Polling interval of the watchers, in milliseconds. */
static const int POLL_MS = 20;
/*! How long after opener has returned a box or dialog that may come is still waited for, when
	none is required; at least QUEUED_GRACE_PASSES passes of the event loop are made, so that
	a queued call runs however slow the machine is.
*/
static const int QUEUED_GRACE_MS = 250;
static const int QUEUED_GRACE_PASSES = 5;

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


/*! Runs opener while a timer watches for a modal widget of type T and hands the first one to
	handle. One that appears while opener runs is the one opener opened, however long that
	took. After opener has returned, one is waited for: until it appears or timeoutMs have
	passed when required, else for a short grace. A second one is rejected (lateOne).
	\return true when one appeared.
*/
template <typename T>
static bool watchModal(const std::function<void()> & opener, const std::function<void(T *)> & handle, int timeoutMs,
					   bool required, bool & lateOne)
{
	bool seen = false;
	lateOne = false;
	QTimer timer;
	timer.setInterval(POLL_MS);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		T * w = activeModal<T>();
		if (w == nullptr)
			return;
		if (seen) {
			// a second one: closed unanswered, the test fails
			lateOne = true;
			w->reject();
			return;
		}
		seen = true;
		handle(w);
	});
	timer.start();
	opener();
	// a box opened by a queued call or a signal after opener (a child process that ends, for
	// example) still counts: waited for by its appearance, the time is only the limit
	QElapsedTimer clock;
	clock.start();
	const int limitMs = required ? timeoutMs : std::min(timeoutMs, QUEUED_GRACE_MS);
	for (int pass = 0; !seen && (clock.elapsed() < limitMs || (!required && pass < QUEUED_GRACE_PASSES)); ++pass)
		QTest::qWait(POLL_MS);
	timer.stop();
	return seen;
}


/*! watchNextMessageBox(), with the box required or not. */
static MessageBoxSeen watchBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
							   const std::function<void(QMessageBox *)> & prepare, int timeoutMs, bool required)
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
	}, timeoutMs, required, late);
	if (late)
		ADD_FAILURE() << "a second message box appeared unexpected and was closed";
	return result;
}


MessageBoxSeen watchNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
								   const std::function<void(QMessageBox *)> & prepare, int timeoutMs)
{
	return watchBox(opener, button, prepare, timeoutMs, false);
}


MessageBoxSeen expectNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
									const std::function<void(QMessageBox *)> & prepare, int timeoutMs)
{
	MessageBoxSeen seen = watchBox(opener, button, prepare, timeoutMs, true);
	if (!seen.appeared)
		ADD_FAILURE() << "no message box appeared within " << timeoutMs << " ms";
	return seen;
}


QString answerNextMessageBox(const std::function<void()> & opener, QMessageBox::StandardButton button,
							 const std::function<void(QMessageBox *)> & prepare, int timeoutMs)
{
	return expectNextMessageBox(opener, button, prepare, timeoutMs).text;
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
	}, timeoutMs, true, late);
	if (!seen)
		ADD_FAILURE() << "no dialog appeared within " << timeoutMs << " ms";
	if (late)
		ADD_FAILURE() << "a second dialog appeared unexpected and was closed";
	return seen;
}


bool waitFor(const std::function<bool()> & condition, int timeoutMs) {
	QElapsedTimer clock;
	clock.start();
	while (!condition() && clock.elapsed() < timeoutMs)
		QTest::qWait(10);
	return condition();
}


bool activate(QWidget * widget, int timeoutMs) {
	QWidget * win = widget->window();
	if (!win->isVisible())
		win->show();
	if (!QTest::qWaitForWindowExposed(win, timeoutMs))
		return false;
	win->raise();
	win->activateWindow();
	const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
	// scripts/with-xvfb.sh names the window manager it runs on the virtual display
	if (offscreen || !qEnvironmentVariableIsEmpty("VALLORN_WINDOW_MANAGER"))
		(void)QTest::qWaitForWindowActive(win, timeoutMs);
	if (QApplication::activeWindow() != win)
		QApplication::setActiveWindow(win);
	return QApplication::activeWindow() == win;
}


void runModals(const std::function<void()> & opener, const std::function<void(QWidget *)> & handle) {
	QSet<QWidget *> seen;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible() || seen.contains(w))
			return;
		seen.insert(w);
		handle(w);
	});
	timer.start();
	opener();
	timer.stop();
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
	// active, so that the frame and the focused control look as the user sees them
	if (!activate(win))
		return QString();
	// the X server shows the contents and the window manager the frame a little later: a
	// pause for the picture only, nothing is asserted on it
	QTest::qWait(300);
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
