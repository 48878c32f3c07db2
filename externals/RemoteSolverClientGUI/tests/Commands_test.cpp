/*	The client's messages byte for byte, and the readers of the list replies on well-formed
	and hostile replies.
*/
#include <gtest/gtest.h>

#include <limits>

#include <QDataStream>

#include <RSC_RemoteSolverClientCommands.h>

#include "RSCTestMessages.h"

namespace {

using namespace RSC;
using namespace RSC::RemoteSolverClientCommands;

QByteArray hex(const char * text) { return QByteArray::fromHex(text); }

using RSCTest::field;
using RSCTest::header;

// Marks "use the true count". It is the smallest qint64 and not -1, so that negative counts such
// as -5 can still be put into a reply.
const qint64 TRUE_COUNT = std::numeric_limits<qint64>::min();

/*! A list reply of the type with the texts, its count and size fields as given (defaults: the true ones). */
QByteArray listReply(int type, const QList<QByteArray> & texts, qint64 count = TRUE_COUNT, qint64 size = -1) {
	// The stream writes the count as 8 big-endian bytes, the default byte order of QDataStream.
	// The texts are appended to a copy, so the stream only ever touches the count.
	QByteArray payload;
	QDataStream out(&payload, QIODevice::WriteOnly);
	out << (count == TRUE_COUNT ? static_cast<qint64>(texts.size()) : count);
	QByteArray body = payload;
	for (const QByteArray & t : texts)
		body.append(field(t));
	// The size field counts the 16 header bytes too. One text "a" gives 16 + 8 + 9 = 33. A
	// negative size selects this true value, so this helper cannot forge a negative size field.
	return header(size < 0 ? 16 + body.size() : size, type) + body;
}

TEST(Messages, GoldenBytesOfEveryClientMessage) {
	QByteArray m;
	createCommandMessage(MT_Logout, m);
	// The header alone is a whole message: size 16 and type 2, each as 8 big-endian bytes.
	EXPECT_EQ(m, hex("0000000000000010" "0000000000000002"));
	for (int type : { MT_JobListRequest, MT_SolverListRequest }) {
		createCommandMessage(type, m);
		EXPECT_EQ(m, header(16, type));
	}
	createLoginMessage("anna", "900150983cd24fb0d6963f7d28e17f72", m);
	// The size 0x35 is 53: 16 header bytes, 4 for the name, 1 for the line break and 32 for the
	// hash. Unlike the other texts, the login text has no length field in front of it.
	EXPECT_EQ(m, hex("000000000000003500000000000000" "01") + QByteArray("anna\n900150983cd24fb0d6963f7d28e17f72"));
	// texts count their UTF-8 bytes, not their characters
	createStringCommandMessage(QString::fromUtf8("jobs/Wänd"), MT_DownloadJob, m);
	EXPECT_EQ(m, header(16 + 8 + 10, MT_DownloadJob) + field("jobs/W\xc3\xa4nd"));
	createStringCommandMessage("jobs/1", MT_KillJob, m);
	EXPECT_EQ(m, header(30, MT_KillJob) + field("jobs/1"));
	createStringCommandMessage("jobs/1", MT_RemoveJob, m);
	EXPECT_EQ(m, header(30, MT_RemoveJob) + field("jobs/1"));
	JobSubmission job;
	job.packageFileName = ".Wall.v6pp";
	job.solverId = "VallornSolver 6.1";
	job.projectFileName = "Wall.v6p";
	job.solverArguments = "--num-threads=2";
	job.slowQueue = 1;
	job.createMessage(m);
	// the sender writes the final size
	EXPECT_EQ(m, header(0, MT_SubmitJob) + field(".Wall.v6pp\nVallornSolver 6.1\nWall.v6p\n--num-threads=2\n1"));
}

TEST(Messages, SendersRefuseAnUnconnectedSocket) {
	// A null socket has to be reported as not connected, not dereferenced. The reason is left in
	// the shared lastErrorMessage.
	EXPECT_FALSE(sendCommand(nullptr, MT_Logout));
	EXPECT_EQ(lastErrorMessage, "Socket not connected.");
}

TEST(Replies, SolverAndJobListsAreRead) {
	QStringList solvers;
	ASSERT_TRUE(readSolverList(listReply(MT_SolverList, { "VallornSolver 6.1", QByteArray("Lösung") }), solvers));
	EXPECT_EQ(solvers, QStringList({ "VallornSolver 6.1", QString::fromUtf8("Lösung") }));
	QList<JobInfo> jobs;
	// The first and third job have six lines: user, solver, path, state, progress, owner flag. The
	// second has four, without user and flag, and counts as the user's own; its trailing line
	// break makes the fourth line an empty progress text. The flag is compared exactly: "YES" does
	// not count as "yes".
	ASSERT_TRUE(readJobList(listReply(MT_JobList, { "anna\nVS\njobs/1\nRunning\na\\|b\nyes", "VS\njobs/2\nQueued\n", "bob\nVS\njobs/3\nProcessed\nc\nYES" }), jobs));
	ASSERT_EQ(jobs.size(), 3);
	EXPECT_TRUE(jobs[0].belongsToUser);
	EXPECT_EQ(jobs[0].progressMessages, "a\\|b");
	EXPECT_EQ(jobs[1].path, "jobs/2");
	EXPECT_TRUE(jobs[1].belongsToUser);
	EXPECT_EQ(jobs[1].userId, "");
	EXPECT_FALSE(jobs[2].belongsToUser);
	// An empty list is a valid reply and must replace the three jobs read before.
	ASSERT_TRUE(readJobList(listReply(MT_JobList, {}), jobs));
	EXPECT_TRUE(jobs.isEmpty());
}

/*! A hostile or malformed list reply. */
struct BadReply {
	const char *	name;
	QByteArray		message;
};

class BadReplies : public ::testing::TestWithParam<BadReply> {};

TEST_P(BadReplies, areRefusedWithoutReadingPastTheMessage) {
	// Filled beforehand to show that a refused reply leaves the caller's solver list as it was.
	QStringList solvers = { "kept" };
	EXPECT_FALSE(readSolverList(GetParam().message, solvers));
	EXPECT_EQ(solvers, QStringList({ "kept" }));
	QList<JobInfo> jobs;
	EXPECT_FALSE(readJobList(GetParam().message, jobs));
}

// The first message really is 23 bytes long, one short of header and count. The fourth announces
// one text of 255 bytes and ends there. The last is 33 bytes long but claims 4000, so a reader
// that trusts the size field would run past the buffer.
INSTANTIATE_TEST_SUITE_P(Replies, BadReplies, ::testing::Values(
	BadReply{ "sizeBelow24", header(23, MT_SolverList) + QByteArray(7, '\0') },
	BadReply{ "countBeyondPayload", listReply(MT_SolverList, { "a" }, 1000000000) },
	BadReply{ "negativeCount", listReply(MT_SolverList, { "a" }, -5) },
	BadReply{ "textBeyondPayload", header(16 + 8 + 8, MT_SolverList) + hex("0000000000000001" "00000000000000ff") },
	BadReply{ "sizeFieldBeyondBytes", listReply(MT_SolverList, { "a" }, TRUE_COUNT, 4000) }),
	[](const ::testing::TestParamInfo<BadReply> & i) { return std::string(i.param.name); });

// Five lines fit neither the four-line nor the six-line form. The job list is filled as the reply
// is read, so a failure leaves the jobs before the bad one in it, whereas the solver list stays
// untouched when refused.
TEST(Replies, FivePartJobKeepsTheJobsBeforeIt) {
	QList<JobInfo> jobs;
	EXPECT_FALSE(readJobList(listReply(MT_JobList, { "VS\njobs/1\nQueued\nx", "a\nb\nc\nd\ne" }), jobs));
	ASSERT_EQ(jobs.size(), 1);
	EXPECT_EQ(jobs[0].path, "jobs/1");
}

} // namespace
