/*	The objects main() makes before the window: settings with an empty store of their own
	and the program's message handler installed.
*/
#ifndef VlrTestFixtureH
#define VlrTestFixtureH

#include <memory>

#include <functional>
#include <ostream>

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>

#include "VlrMessageHandler.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

/*! Opens and closes the handler's project in tests (the project handling brings loading). */
class VlrProjectHandlerTestAccess {
public:
	static void createProject(VlrProjectHandler & h, const QString & projectFile = QString()) {
		h.createProject();
		h.m_projectFile = projectFile;
		emit h.updateActions();
	}
	static void destroyProject(VlrProjectHandler & h) {
		h.destroyProject();
		emit h.updateActions();
	}
	static void setLastReadTime(VlrProjectHandler & h, const QDateTime & t) { h.m_lastReadTime = t; }
	static void setProjectFile(VlrProjectHandler & h, const QString & f) { h.m_projectFile = f; }
	/*! Called by the handler's writer after the project text went into the new file. */
	static void setWriteFault(VlrProjectHandler & h, const std::function<void(std::ostream &)> & f) { h.m_writeFault = f; }
};

/*! Runs the event loop until the condition holds or the time is up; the condition's last value. */
inline bool waitUntil(const std::function<bool()> & condition, int timeoutMs) {
	QElapsedTimer t;
	t.start();
	while (!condition() && t.elapsed() < timeoutMs)
		QTest::qWait(10);
	return condition();
}

class VlrProgramFixture : public ::testing::Test {
protected:
	static constexpr const char * ORG = "KOR";
	static constexpr const char * APP = "Vallorn 6.1 window test";

	void SetUp() override {
		Q_INIT_RESOURCE(Vallorn6);
		Q_INIT_RESOURCE(quantities);
		QSettings(ORG, APP).clear();
		m_settings.reset(new VlrSettings(ORG, APP));
		m_settings->setDefaults();
		m_settings->read();
		m_handler.reset(new VlrMessageHandler);
		KOR::MessageHandlerStore::instance().setMessageHandler(m_handler.get());
	}
	void TearDown() override {
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
		m_handler.reset();
		m_settings.reset();
		QSettings(ORG, APP).clear();
	}

	std::unique_ptr<VlrSettings>		m_settings;
	std::unique_ptr<VlrMessageHandler>	m_handler;
};

#endif // VlrTestFixtureH
