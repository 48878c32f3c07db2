/*	Shared pieces of the project handling tests: copies of the shipped examples in a
	temporary directory, a handler with settings and message handler, and a watcher that
	answers a sequence of modal boxes and dialogs as the user does.
*/
#ifndef VlrProjectTestSupportH
#define VlrProjectTestSupportH

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include <VALLORN_Project.h>

#include "VlrMainWindow.h"
#include "VlrTestFixture.h"
#include "VlrUndoStack.h"
#include "VlrWorkerQueue.h"

namespace VlrProjectTest {

namespace fs = std::filesystem;

/*! The shipped examples. */
inline fs::path examplesDir() { return fs::path(VALLORN_SOURCE_DIR) / "data" / "examples"; }

/*! Copies one example with the shared materials folder beside it into root; the project file. */
inline QString copyExample(const fs::path & root, const std::string & example) {
	fs::create_directories(root);
	VallornTest::copyExampleTree(examplesDir() / example, root / example);
	if (!fs::exists(root / "materials"))
		VallornTest::copyExampleTree(examplesDir() / "materials", root / "materials");
	return QString::fromStdString((root / example / (example + ".v6p")).string());
}

/*! Copies the example Section2D like copyExample(), with the coarse grid of 26 x 18 elements it
	once shipped with (data/grid/Section2DCoarse.v6p) instead of its fine grid: the grid editor's
	tests work out their cell indices on it.
*/
inline QString copyCoarseSection2D(const fs::path & root) {
	const QString file = copyExample(root, "Section2D");
	fs::copy_file(fs::path(VALLORN_SOURCE_DIR) / "Vallorn6" / "tests" / "data" / "grid" / "Section2DCoarse.v6p",
				  file.toStdString(), fs::copy_options::overwrite_existing);
	return file;
}

inline std::string readFile(const QString & f) { return VallornTest::TempDir::readFile(f.toStdString()); }

inline void writeFile(const QString & f, const std::string & text) {
	std::ofstream(f.toStdString(), std::ios::binary) << text;
}

/*! Replaces the first occurrence of a text in a file; fails the test when it is missing. */
inline void replaceInFile(const QString & f, const std::string & what, const std::string & with) {
	std::string text = readFile(f);
	const std::size_t pos = text.find(what);
	ASSERT_NE(pos, std::string::npos) << what;
	text.replace(pos, what.size(), with);
	writeFile(f, text);
}

/*! One modal window the script expects, with what to do with it. */
using ModalStep = std::function<void(QWidget *)>;

/*! What the watcher saw: title and (for message boxes) text of each modal window. */
struct ModalSeen {
	QStringList titles;
	QStringList texts;
};

/*! Runs opener; each modal window that appears is handed to the next step (in order). More
	windows than steps are rejected and reported as a failure; steps left over fail too.
*/
inline ModalSeen runWithModals(const std::function<void()> & opener, const std::vector<ModalStep> & steps,
							   int timeoutMs = 30000)
{
	ModalSeen seen;
	std::size_t next = 0;
	QPointer<QWidget> current;
	QList<QPointer<QWidget> > earlier;
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr)
			for (QWidget * t : QApplication::topLevelWidgets())
				if (t->isVisible() && t->isModal() && qobject_cast<QDialog *>(t) != nullptr)
					w = t;
		// a window that has been closed since it was seen may come again as a new one (a
		// dialog shown twice)
		earlier.erase(std::remove_if(earlier.begin(), earlier.end(),
									 [](const QPointer<QWidget> & e) { return e.isNull() || !e->isVisible(); }),
					  earlier.end());
		if (w == nullptr || w == current)
			return;
		// an earlier window still open that is active again (the dialog below a box that has
		// just closed, or one whose request opened the last window, until its caller closes
		// it) is no new window: on a slow machine the watcher may look just between the two
		const bool again = std::any_of(earlier.begin(), earlier.end(), [w](const QPointer<QWidget> & e) { return e == w; });
		current = w;
		if (again)
			return;
		earlier.append(w);
		seen.titles.append(w->windowTitle());
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		seen.texts.append(box != nullptr ? box->text() : QString());
		if (next < steps.size()) {
			const ModalStep step = steps[next++];
			// handled after this timer slot, so that a nested event loop of the step does not block it
			QTimer::singleShot(0, w, [step, w]() { step(w); });
		}
		else {
			ADD_FAILURE() << "unexpected modal window '" << w->windowTitle().toStdString() << "'";
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->reject();
		}
	});
	timer.start();
	opener();
	// windows that follow opener (queued, or after a child process) are waited for until they
	// appear; the time is only the limit for ones that never come
	QElapsedTimer clock;
	clock.start();
	while (next < steps.size() && clock.elapsed() < timeoutMs)
		QTest::qWait(20);
	timer.stop();
	EXPECT_EQ(next, steps.size()) << "modal windows expected but not seen";
	return seen;
}

/*! The modal window as the kind of window a step expects (what names it in the failure); a
	window of another kind is a test failure and is rejected, and the result is null.
*/
template <typename Window>
Window * expectedWindow(QWidget * w, const char * what) {
	Window * expected = qobject_cast<Window *>(w);
	if (expected == nullptr) {
		ADD_FAILURE() << "expected " << what << ", got '" << w->windowTitle().toStdString() << "'";
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	}
	return expected;
}

/*! A step that clicks a button of a message box. */
inline ModalStep clickBox(QMessageBox::StandardButton button) {
	return [button](QWidget * w) {
		QMessageBox * box = expectedWindow<QMessageBox>(w, "a message box");
		if (box == nullptr)
			return;
		QAbstractButton * b = box->button(button);
		if (b == nullptr) {
			ADD_FAILURE() << "box '" << box->text().toStdString() << "' lacks the button";
			box->reject();
			return;
		}
		b->click();
	};
}

/*! A step that rejects a dialog (closes it). */
inline ModalStep rejectDialog() {
	return [](QWidget * w) {
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	};
}

/*! A step that enters the file into a file dialog's name field and accepts the dialog; with a
	title given, the dialog's title is expected to be it.
*/
inline ModalStep chooseFile(const QString & file, const QString & title = QString()) {
	return [file, title](QWidget * w) {
		QFileDialog * dlg = expectedWindow<QFileDialog>(w, "a file dialog");
		if (dlg == nullptr)
			return;
		if (!title.isEmpty()) {
			EXPECT_EQ(dlg->windowTitle(), title);
		}
		dlg->findChild<QLineEdit *>("fileNameEdit")->setText(file);
		static_cast<QDialog *>(dlg)->accept();
	};
}

/*! Settings, message handler and the one project handler of a test. */
class HandlerFixture : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_projectHandler.reset(new VlrProjectHandler);
	}
	void TearDown() override {
		m_projectHandler.reset();
		VlrProgramFixture::TearDown();
	}
	VlrProjectHandler & handler() { return *m_projectHandler; }
	/*! Loads a file that loads without error. */
	void load(const QString & file) {
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid()) << file.toStdString();
	}

	VallornTest::TempDir				m_tmp{ "vlr_project" };
	std::unique_ptr<VlrProjectHandler>	m_projectHandler;
};

/*! Signal of the handler: modification type and data (for MT_CELL_DIMENSION x * 1000 + y). */
using Signal = std::pair<int, int>;

/*! The main window, whose handler is the program's one, with the work it queues at its start
	done.
*/
class MainWindowFixture : public HandlerFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		openWindow();
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	/*! Makes the main window (after the settings it reads are set) and waits for the work it
		queues at its start.
	*/
	void openWindow() {
		m_window.reset(new VlrMainWindow);
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	}
	VlrProjectHandler & handler() { return m_window->m_projectHandler; }

	std::unique_ptr<VlrMainWindow>	m_window;
};

/*! The main window with a loaded example; records the handler's modified() signals. */
class UndoFixture : public MainWindowFixture {
protected:
	void SetUp() override {
		MainWindowFixture::SetUp();
		if (HasFatalFailure())
			return;
		const QString file = copyExample(m_tmp.m_path, "Exfiltration1D");
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid());
		QObject::connect(&handler(), &VlrProjectHandler::modified, [this](int type, void * data) {
			if (type == VlrProjectHandler::MT_CELL_DIMENSION) {
				const quint32 * idx = static_cast<const quint32 *>(data);
				m_signals.push_back(Signal(type, int(idx[0] * 1000 + idx[1])));
			}
			else
				m_signals.push_back(Signal(type, int(reinterpret_cast<quintptr>(data))));
		});
	}
	VALLORN::Project & project() { return handler().project(); }
	/*! The whole project as the writer puts it into a file (complete form). */
	std::string projectText() {
		const std::string f = m_tmp.path("text.v6p");
		project().writeXML(f, true);
		return VallornTest::TempDir::readFile(f);
	}
	int undoCount() { return VlrUndoStack::instance().count(); }
	void undo() { m_window->action("actionUndo")->trigger(); }
	void redo() { m_window->action("actionRedo")->trigger(); }

	std::vector<Signal>				m_signals;
};



} // namespace VlrProjectTest

#endif // VlrProjectTestSupportH
