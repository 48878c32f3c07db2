/*	The main window with an open project and an installation directory holding a stub in
	place of both solver programs, for the tests of the simulation view.
*/
#ifndef VlrSimulationTestSupportH
#define VlrSimulationTestSupportH

#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <VALLORN_Project.h>

#include "VlrMainWindow.h"
#include "VlrSimulationStartWidget.h"
#include "VlrSimulationView.h"
#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"
#include "VlrUndoStack.h"
#include "VlrWorkerQueue.h"

/*! What the stub solver recorded of its start. */
struct StubStart {
	bool		started = false;
	QString		cwd;
	int			nice = 0;
	qint64		pid = 0;
	QStringList	args;
};

class SimulationViewFixture : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_installDir = m_tmp.filePath("install dir");
		QDir().mkpath(m_installDir);
		for (const char * name : { VlrSimulationStartWidget::CONSOLE_SOLVER, VlrSimulationStartWidget::GRAPHICAL_SOLVER }) {
			const QString exe = m_installDir + "/" + name;
			ASSERT_TRUE(QFile::copy(VALLORN_STUB_SOLVER, exe));
			QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		}
		m_record = m_tmp.filePath("record.txt");
		qputenv("VALLORN_STUB_RECORD", m_record.toLocal8Bit());
		m_settings->m_installDir = m_installDir;
		m_settings->m_dontUseNativeDialogs = true;
		m_window.reset(new VlrMainWindow);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	}
	void TearDown() override {
		m_window.reset();
		qunsetenv("VALLORN_STUB_RECORD");
		VlrProgramFixture::TearDown();
	}

	/*! A new project under the file name (empty: unsaved), saved when named: a wall of a
		brick in two cells, which passes the project check that precedes every start; edit
		(when given) changes it before it is saved.
	*/
	void openProject(const QString & projectFile, const std::function<void(VALLORN::Project &)> & edit = nullptr) {
		VlrProjectHandler & h = m_window->m_projectHandler;
		VlrProjectHandlerTestAccess::createProject(h, QString());
		VALLORN::Project & p = h.project();
		for (KOR::UnitVector * steps : { &p.discretization.m_xSteps, &p.discretization.m_ySteps, &p.discretization.m_zSteps })
			steps->read("0.1 m", true);
		p.discretization.m_xSteps.read("0.05 0.05 m", true);
		ASSERT_TRUE(VlrTestMaterials::writeFile(m_tmp.path(), "Brick.m6", VlrTestMaterials::brick()));
		VALLORN::MaterialReference brick;
		brick.m_name = "Brick";
		brick.m_filePath = KOR::Path(m_tmp.filePath("Brick.m6").toStdString());
		p.materials.m_materialReferences = { brick };
		VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_reference = "Brick";
		a.m_range.set(0, 0, 0, 1, 0, 0);
		p.assignments.m_assignments = { a };
		if (edit)
			edit(p);
		if (!projectFile.isEmpty()) {
			QDir().mkpath(QFileInfo(projectFile).absolutePath());
			ASSERT_TRUE(h.saveProject(nullptr, projectFile, false));
			ASSERT_FALSE(h.isModified());
		}
		emit h.modified(0xff0001, nullptr);
		emit h.updateActions();
		QApplication::processEvents();
	}

	/*! A saved project with the simulation view shown. */
	void openSimulationView() {
		openProject(m_tmp.filePath("Wall.v6p"));
		m_window->action("actionViewShowSimulationView")->trigger();
		QApplication::processEvents();
	}

	/*! A widget of the simulation view by its name (other views use the same names). */
	template <typename T> T * child(const char * name) const {
		QWidget * view = m_window->findChild<VlrSimulationView *>();
		EXPECT_NE(view, nullptr);
		T * w = view != nullptr ? view->findChild<T *>(name) : nullptr;
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	VlrSimulationStartWidget * startWidget() const { return child<VlrSimulationStartWidget>("widget_4"); }
	QUndoStack * undoStack() const { return &VlrUndoStack::instance(); }

	/*! Waits for the stub's record (a start that did not happen gives started false). */
	StubStart waitForStart(int timeoutMs = 30000) {
		StubStart s;
		if (!waitUntil([this]() { return QFile::exists(m_record); }, timeoutMs))
			return s;
		QFile f(m_record);
		if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
			return s;
		s.started = true;
		QTextStream in(&f);
		in.setCodec("UTF-8");
		while (!in.atEnd()) {
			const QString line = in.readLine();
			if (line.startsWith("cwd="))
				s.cwd = line.mid(4);
			else if (line.startsWith("nice="))
				s.nice = line.mid(5).toInt();
			else if (line.startsWith("pid="))
				s.pid = line.mid(4).toLongLong();
			else if (line.startsWith("arg="))
				s.args << line.mid(4);
		}
		f.close();
		QFile::remove(m_record);
		return s;
	}

	QTemporaryDir					m_tmp;
	QString							m_installDir;
	QString							m_record;
	std::unique_ptr<VlrMainWindow>	m_window;
};

#endif // VlrSimulationTestSupportH
