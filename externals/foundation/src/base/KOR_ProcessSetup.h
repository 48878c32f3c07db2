/*	Process-wide settings that every program of the package makes first in its main().

	A file-size limit (ulimit -f) ends a process by default with SIGXFSZ when a write
	would cross it: no message, no chance to keep the input file intact or to say which
	file it was. With the signal ignored the write fails with EFBIG instead, and the
	program reports the file that could not be written as on a full disk.

	A program whose standard output is a pipe ends by default with SIGPIPE at its next
	write once the reader has gone (a closed terminal, "| head", a main program that
	crashed). The solvers ignore it: the write fails with EPIPE, the message handler
	takes that as "no console" and the run goes on with its log file.
*/
#ifndef KOR_ProcessSetupH
#define KOR_ProcessSetupH

namespace KOR {

/*! Ignores SIGXFSZ, so that a write beyond the file-size limit fails with EFBIG and
	is reported like any other failed write. Call it at the top of main(), before any
	thread is started. Does nothing on systems without the signal.
*/
void ignoreFileSizeLimitSignal();

/*! Ignores SIGPIPE, so that a write into a pipe without reader fails with EPIPE and
	the program goes on. Call it at the top of main(), before any thread is started.
*/
void ignoreBrokenPipeSignal();

} // namespace KOR

#endif // KOR_ProcessSetupH
