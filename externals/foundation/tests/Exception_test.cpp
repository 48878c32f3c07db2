/*	Tests of the exception with message stack: construction, the rethrow pattern that
	adds context, what(), the joined stack text, and writing the stack as error messages
	(innermost first, master thread only).
*/
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <omp.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include <VallornTestSupport.h>

#include "FoundationTestHelpers.h"

namespace {

/*! Installs a recording handler for the lifetime of the fixture. */
class ExceptionMessages : public ::testing::Test {
protected:
	// The store is given the address of a fixture member. GoogleTest creates a new fixture object
	// for each test, so no records carry over from one test to the next.
	void SetUp() override { KOR::MessageHandlerStore::instance().setMessageHandler(&m_rec); }
	// The default handler must be back before m_rec is destroyed, otherwise the store would keep a
	// pointer to a dead object.
	void TearDown() override { KOR::MessageHandlerStore::instance().setDefaultMessageHandler(); }

	KORTest::RecordingHandler m_rec;
};

/*! Low-level failure, wrapped twice on its way up, as the package's code does it. */
void readNumber() {
	throw KOR::Exception(KOR::FormatText("Could not convert '%1' into value.").arg("x1"), "[string2val]");
}

void readParameter() {
	try {
		readNumber();
	}
	catch (KOR::Exception & ex) {
		// Passing the caught exception first carries its entries over; the new text and function
		// name are added behind them.
		throw KOR::Exception(ex, "Error reading parameter 'LAMBDA'.", "[Material::readParameter]");
	}
}

void readMaterial() {
	try {
		readParameter();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText("Error reading material file '%1'.").arg("brick.m6"), "[Material::read]");
	}
}

} // namespace


TEST(Exception, SingleEntryConstructors) {
	KOR::Exception a("plain text", "[A::a]");
	ASSERT_EQ(a.messageStack().size(), 1u);
	EXPECT_EQ(a.messageStack()[0].m_what, "plain text");
	EXPECT_EQ(a.messageStack()[0].m_where, "[A::a]");
	EXPECT_STREQ(a.what(), "plain text");

	// The arguments fill the placeholders in order: 7 for %1, 0 for %2 and 5 for %3.
	KOR::Exception b(KOR::FormatText("Value %1 out of range [%2, %3].").arg(7).arg(0).arg(5), "[B::b]");
	ASSERT_EQ(b.messageStack().size(), 1u);
	EXPECT_EQ(b.messageStack()[0].m_what, "Value 7 out of range [0, 5].");
	EXPECT_EQ(b.messageStack()[0].m_where, "[B::b]");
	EXPECT_STREQ(b.what(), "Value 7 out of range [0, 5].");
}


TEST(Exception, RethrowPatternStacksInnermostFirst) {
	try {
		readMaterial();
		// Without this line the test would pass if nothing were thrown. FAIL() returns from the
		// test and does not throw, so the handler below can't swallow it.
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
		ASSERT_EQ(stack.size(), 3u);
		EXPECT_EQ(stack[0].m_what, "Could not convert 'x1' into value.");
		EXPECT_EQ(stack[0].m_where, "[string2val]");
		EXPECT_EQ(stack[1].m_what, "Error reading parameter 'LAMBDA'.");
		EXPECT_EQ(stack[1].m_where, "[Material::readParameter]");
		EXPECT_EQ(stack[2].m_what, "Error reading material file 'brick.m6'.");
		EXPECT_EQ(stack[2].m_where, "[Material::read]");
		// what() gives the outermost message, the one added last, while index 0 holds the original
		// cause.
		EXPECT_STREQ(ex.what(), "Error reading material file 'brick.m6'.");
	}
}


// Wrapping works on a copy of the stack: the outer exception has two entries, the inner one keeps
// its single entry and its text.
TEST(Exception, PreviousExceptionIsNotChanged) {
	KOR::Exception inner("inner", "[I::i]");
	KOR::Exception outer(inner, "outer", "[O::o]");
	EXPECT_EQ(inner.messageStack().size(), 1u);
	EXPECT_STREQ(inner.what(), "inner");
	EXPECT_EQ(outer.messageStack().size(), 2u);
}


TEST(Exception, CaughtAsStandardException) {
	try {
		// The inner exception is a temporary that is gone when the handler runs, so the outer one
		// can't depend on it.
		throw KOR::Exception(KOR::Exception("first", "[F::f]"), "second", "[S::s]");
	}
	catch (std::exception & ex) {
		EXPECT_STREQ(ex.what(), "second");
	}
}


TEST(Exception, CopyKeepsTheStack) {
	KOR::Exception two(KOR::Exception("one", "[A::a]"), "two", "[B::b]");
	KOR::Exception copy(two);
	ASSERT_EQ(copy.messageStack().size(), 2u);
	EXPECT_EQ(copy.messageStack()[0].m_what, "one");
	EXPECT_EQ(copy.messageStack()[1].m_where, "[B::b]");
	EXPECT_STREQ(copy.what(), "two");
	KOR::Exception assigned("x", "[X::x]");
	// Assignment replaces the old entry instead of appending to it, so the result has two entries
	// and not three.
	assigned = two;
	EXPECT_EQ(assigned.messageStack().size(), 2u);
	EXPECT_STREQ(assigned.what(), "two");
}


TEST(Exception, MsgStackJoinsMessagesWithBlankAndLineFeed) {
	KOR::Exception one("only", "[A::a]");
	EXPECT_EQ(one.msgStack(), "only");
	KOR::Exception two(one, "outer", "[B::b]");
	// A blank and a line feed stand between two entries, with nothing behind the last one.
	EXPECT_EQ(two.msgStack(), "only \nouter");
	KOR::Exception three(two, KOR::FormatText("top %1").arg(3), "[C::c]");
	EXPECT_EQ(three.msgStack(), "only \nouter \ntop 3");
}


TEST_F(ExceptionMessages, WriteMessageStackSendsErrorsInnermostFirst) {
	try {
		readMaterial();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}
	// The size is asserted first because the loop indexes three records.
	ASSERT_EQ(m_rec.m_records.size(), 3u);
	const char * const ids[] = { "[string2val]", "[Material::readParameter]", "[Material::read]" };
	const char * const texts[] = { "Could not convert 'x1' into value.", "Error reading parameter 'LAMBDA'.",
								   "Error reading material file 'brick.m6'." };
	for (std::size_t i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(m_rec.m_records[i].text, texts[i]);
		EXPECT_EQ(m_rec.m_records[i].type, KOR::MSG_ERROR);
		EXPECT_EQ(m_rec.m_records[i].funcId, ids[i]);
		// Each entry is sent with the same level, whatever its depth in the stack.
		EXPECT_EQ(m_rec.m_records[i].level, 1);
	}
}


TEST_F(ExceptionMessages, WriteMessageStackOnlyOnTheMasterThread) {
	KOR::Exception ex(KOR::Exception("inner", "[I::i]"), "outer", "[O::o]");
	// Turns off dynamic adjustment, which would allow the runtime to use fewer threads than
	// requested.
	omp_set_dynamic(0);
	int teamSize = 0;
#pragma omp parallel num_threads(4)
	{
#pragma omp single
		// One thread stores the team size in the shared variable, and the others wait at the end
		// of the single block. After that every thread calls the write function.
		teamSize = omp_get_num_threads();
		ex.writeMessageStackToError();
	}
	// With a single thread the test would prove nothing, as there would be no other thread to keep
	// silent.
	if (teamSize < 2)
		GTEST_SKIP() << "no parallel team available";
	// If all four threads wrote the two entries, there would be eight records.
	ASSERT_EQ(m_rec.m_records.size(), 2u);
	EXPECT_EQ(m_rec.m_records[0].text, "inner");
	EXPECT_EQ(m_rec.m_records[1].text, "outer");
	EXPECT_EQ(m_rec.m_records[0].thread, 0);
	EXPECT_EQ(m_rec.m_records[1].thread, 0);
}


TEST(ExceptionConsole, WriteMessageStackThroughTheDefaultHandler) {
	// The handler store is shared by the whole process, so the test sets the handler it depends on
	// instead of relying on earlier tests.
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	KOR::Exception ex(KOR::Exception("inner cause", "[I::i]"), "outer context", "[O::o]");
	// The capture has to begin before the stack is written, or the output would be missed.
	VallornTest::StdoutCapture cap;
	ex.writeMessageStackToError();
	// The default handler prints only the texts, one per line and innermost first; the function
	// names do not appear.
	EXPECT_EQ(cap.finish(), "inner cause\nouter context\n");
}
