/*	Process-wide objects exist once although a shared library of the package and the
	program both link the foundation and Wendle: a message sent inside the library reaches
	the handler the program installed, and both see one language handler.
*/
#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <Wendle_LanguageHandler.h>

#include <VallornTestSupport.h>

#include "ProcessWideProbe.h"

TEST(ProcessWide, AMessageFromInsideTheLibraryReachesTheProgramsHandler) {
	VallornTest::CapturingMessageHandler handler; // installed by the program
	EXPECT_EQ(WendleProbe::currentHandler(), &handler);
	WendleProbe::sendMessage("from the library\n");
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "from the library\n");
	EXPECT_EQ(handler.entries[0].id, "[WendleProbe::sendMessage]");
}

TEST(ProcessWide, OneLanguageHandlerAndOneUnitList) {
	EXPECT_EQ(WendleProbe::languageHandler(), &Wendle::LanguageHandler::instance());
	EXPECT_DOUBLE_EQ(WendleProbe::convert(1.5, "m", "mm"), 1500);
	EXPECT_EQ(KOR::Unit("mm").name(), "mm");
}
