/*	Messages of the remote solver service: the client's commands and the readers of the
	server's list replies.

	Every message is a 16-byte header (total size including the header, message type; both
	64-bit big-endian) and a payload. A text field is a 64-bit byte count and the UTF-8 bytes;
	a text list is a 64-bit entry count and that many text fields. Readers check every count
	against the bytes the message has left, so that a hostile reply cannot make them read past
	its end or allocate what it announces.
*/
#ifndef RSC_RemoteSolverClientCommandsH
#define RSC_RemoteSolverClientCommandsH

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QTcpSocket;

namespace RSC {

/*! Message types. */
enum MessageType {
	MT_Login				= 1,
	MT_Logout				= 2,
	MT_SubmitJob			= 3,
	MT_JobListRequest		= 4,
	MT_DownloadJob			= 5,
	MT_KillJob				= 6,
	MT_RemoveJob			= 7,
	MT_SolverListRequest	= 8,
	MT_LoginSuccessful		= 100,
	MT_LoggedOut			= 101,
	MT_JobList				= 102,
	MT_JobAccepted			= 103,
	MT_JobResults			= 104,
	MT_JobKilled			= 105,
	MT_JobListChanged		= 106,
	MT_SolverList			= 107,
	MT_CommandFailed		= 204,
	MT_CommandFailed2		= 205
};

/*! Size of the message header in bytes. */
const qint64 HEADER_SIZE = 16;
/*! Largest server message held in memory (every reply but the job results). */
const qint64 MAX_MESSAGE_SIZE = 64ll * 1024 * 1024;
/*! Largest job result archive accepted (streamed into a file). */
const qint64 MAX_DOWNLOAD_SIZE = 20ll * 1024 * 1024 * 1024;

namespace RemoteSolverClientCommands {

/*! One job of the server's job list. */
struct JobInfo {
	/*! True when the job belongs to the logged-in user. */
	bool		belongsToUser = false;
	QString		userId;
	QString		solverId;
	/*! The job's path on the server. */
	QString		path;
	QString		status;
	/*! Progress messages separated by "\|"; the last is the current one. */
	QString		progressMessages;
};

/*! The text part of a job submission. */
struct JobSubmission {
	QString		solverId;
	QString		projectFileName;
	QString		packageFileName;
	QString		solverArguments;
	/*! 0 fast queue, 1 slow queue. */
	int			slowQueue = 0;

	/*! Header with size 0 and type 3, then the text field of the five lines (package file
		name, solver identifier, project file name, arguments, queue flag). The sender writes
		the final size. */
	void createMessage(QByteArray & message) const;
};

/*! Told of the progress of a job sending. */
class ProgressNotification {
public:
	virtual ~ProgressNotification() = default;
	/*! Bytes of the package sent so far of the total. */
	virtual void notify(qint64 bytesSent, qint64 totalBytes) = 0;
};

/*! Size of the chunks in which a package is sent. */
const qint64 SEND_CHUNK_SIZE = 64000;

/*! The text of the last failed send (translated). */
extern QString lastErrorMessage;

/*! A header of size 16 and the type. */
void createCommandMessage(int type, QByteArray & message);
/*! A 16-byte header. */
void createMessageHeader(qint64 size, int type, QByteArray & message);
/*! Message 1: user name, line feed, password digest (UTF-8, to the end of the message). */
void createLoginMessage(const QString & user, const QString & passwordDigest, QByteArray & message);
/*! Header and one text field. */
void createStringCommandMessage(const QString & text, int type, QByteArray & message);

/*! Writes a command without payload; false with lastErrorMessage on failure. */
bool sendCommand(QTcpSocket * socket, int type);
/*! Writes the login message; false with lastErrorMessage on failure. */
bool sendLogin(QTcpSocket * socket, const QString & user, const QString & passwordDigest);
/*! Writes a command with one text; false with lastErrorMessage on failure. */
bool sendStringCommand(QTcpSocket * socket, int type, const QString & text);

/*! Writes message 3: the submission's text and the package file's content in chunks of
	SEND_CHUNK_SIZE bytes, with progress after every chunk; a set abort flag ends the sending
	after the chunk under way and disconnects. False with lastErrorMessage on failure.
*/
bool sendJob(QTcpSocket * socket, const QString & packageFile, int slowQueue, const QString & projectFileName,
			 const QString & solverArguments, const QString & solverId, bool * aborted, ProgressNotification * notification);

/*! Reads the solver identifiers of reply 107; false (list unchanged) for a malformed reply. */
bool readSolverList(const QByteArray & message, QStringList & solvers);
/*! Reads the jobs of reply 102; false for a malformed reply (the jobs read before stay). */
bool readJobList(const QByteArray & message, QList<JobInfo> & jobs);

/*! The texts of this layer, translated in the context "RemoteSolverClientCommands". */
QString tr(const char * text);

} // namespace RemoteSolverClientCommands
} // namespace RSC

#endif // RSC_RemoteSolverClientCommandsH
