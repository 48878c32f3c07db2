/*	Exceptions during the start: from the window's construction (logged, a critical box,
	the caller ends with 1) and from a slot (logged by the application object, the program
	goes on). This program's main creates the program's own application object.
*/
#include <stdexcept>

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <KOR_Exception.h>

#include "VlrDebugApplication.h"
#include "VlrMessageHandler.h"
#include "VlrStartup.h"

namespace {

/*! Collects the messages the handler hands to the log view. */
class StartupTest : public ::testing::Test {
protected:
	void SetUp() override {
		KOR::MessageHandlerStore::instance().setMessageHandler(&m_handler);
		// The type goes in front of the text: a message "out of handles" of type 3 is stored as "3
		// out of handles", the form the tests look up.
		QObject::connect(&m_handler, &VlrMessageHandler::msgReceived, [this](int type, QString msg) {
			m_lines.append(QString("%1 %2").arg(type).arg(msg));
		});
	}
	// The store holds the address given in SetUp, while m_handler dies with the fixture, so the
	// default handler has to come back first.
	void TearDown() override {
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	}
	VlrMessageHandler	m_handler;
	QStringList			m_lines;
};

TEST_F(StartupTest, windowConstructionThrowingKorExceptionIsReportedNotSilent) {
	// Starts as true, so that false afterwards must come from vlrConstructGuarded. The call runs
	// inside the helper because the box has to be answered while the call still waits for it.
	bool ok = true;
	const QString boxText = VallornGuiTest::answerNextMessageBox([&ok]() {
		ok = vlrConstructGuarded([]() {
			KOR::Exception inner("Cannot read 'x.qss'.", "[Inner]");
			throw KOR::Exception(inner, "Window set-up failed.", "[Outer]");
		});
	}, QMessageBox::Ok);
	EXPECT_FALSE(ok);
	EXPECT_TRUE(boxText.contains("Window set-up failed.")) << boxText.toStdString();
	// filter() matches parts of lines, so a size of 1 means the inner text was logged, and not
	// twice; contains() below needs the whole line, type included.
	EXPECT_TRUE(m_lines.filter("Cannot read 'x.qss'.").size() == 1) << m_lines.join("\n").toStdString();
	EXPECT_TRUE(m_lines.filter("Window set-up failed.").size() == 1);
	EXPECT_TRUE(m_lines.contains("3 The main window could not be created."));
}

TEST_F(StartupTest, windowConstructionThrowingStdExceptionIsReported) {
	bool ok = true;
	const QString boxText = VallornGuiTest::answerNextMessageBox([&ok]() {
		ok = vlrConstructGuarded([]() { throw std::runtime_error("out of handles"); });
	}, QMessageBox::Ok);
	EXPECT_FALSE(ok);
	EXPECT_TRUE(boxText.contains("out of handles"));
	EXPECT_TRUE(m_lines.contains("3 out of handles"));
	EXPECT_TRUE(vlrConstructGuarded([]() {}));
}

TEST_F(StartupTest, slotsThrowingAreLoggedAndTheProgramGoesOn) {
	QObject sender;
	QTimer timerStd, timerKor;
	// Both exceptions leave their slot inside exec(). The 50 ms timer below can set goesOn and
	// quit only if the loop has outlived them.
	QObject::connect(&timerStd, &QTimer::timeout, []() { throw std::runtime_error("slot failed"); });
	QObject::connect(&timerKor, &QTimer::timeout, []() { throw KOR::Exception("bad value <7>", "[Slot]"); });
	timerStd.setSingleShot(true);
	timerKor.setSingleShot(true);
	timerStd.start(0);
	timerKor.start(0);
	bool goesOn = false;
	QTimer::singleShot(50, [&goesOn]() { goesOn = true; QApplication::quit(); });
	QApplication::exec();
	EXPECT_TRUE(goesOn);
	EXPECT_TRUE(m_lines.contains("3 slot failed")) << m_lines.join("\n").toStdString();
	EXPECT_TRUE(m_lines.contains("3 KOR::Exception caught.")) << m_lines.join("\n").toStdString();
	EXPECT_EQ(m_lines.filter("bad value <7>").size(), 1);
}

} // namespace


int main(int argc, char ** argv) {
	// Qt picks its platform plugin when the application object is built, so the variable must be
	// set before that; a value given from outside is kept.
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	::testing::InitGoogleTest(&argc, argv);
	VlrDebugApplication app(argc, argv);
	return RUN_ALL_TESTS();
}
