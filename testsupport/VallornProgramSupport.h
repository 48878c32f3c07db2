/*	Helpers for the tests that run a built program as a user runs it:
	- shellQuote(): one word for the shell;
	- runOnTerminal(): the program on a pseudo terminal, typing one key when it asks for one.
	Test programs that use runOnTerminal() link the library "util" (forkpty).
*/
#ifndef VallornProgramSupportH
#define VallornProgramSupportH

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace VallornTest {

/*! The prompt of KOR::waitForKeyPress(). */
const char * const PRESS_KEY_PROMPT = "Press any key to continue . . . ";

/*! Quotes a word for the shell. */
inline std::string shellQuote(const std::string & s) {
	std::string q = "'";
	for (char c : s) {
		if (c == '\'')
			q += "'\\''";
		else
			q += c;
	}
	return q + "'";
}

/*! Output and exit code of a run on a pseudo terminal, and whether it asked for a key. */
struct TerminalRun {
	int			exitCode = -1;
	std::string	output;
	bool		prompted = false;
};

/*! Runs the program with a pseudo terminal as standard input, output and error, in the working
	directory. When the program asks for a key (PRESS_KEY_PROMPT), one key is typed. A guard kills a
	program that neither ends nor prompts within a minute.
*/
inline TerminalRun runOnTerminal(const char * program, const std::vector<std::string> & args,
								 const std::filesystem::path & workDir)
{
	TerminalRun r;
	int master = -1;
	const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
	if (pid < 0) {
		ADD_FAILURE() << "forkpty failed";
		return r;
	}
	if (pid == 0) {
		if (::chdir(workDir.c_str()) != 0)
			::_exit(127);
		std::vector<char *> argv;
		argv.push_back(const_cast<char *>(program));
		for (const std::string & a : args)
			argv.push_back(const_cast<char *>(a.c_str()));
		argv.push_back(nullptr);
		::execv(program, argv.data());
		::_exit(127);
	}
	const int GUARD_MS = 60000;
	for (;;) {
		pollfd pfd{ master, POLLIN, 0 };
		const int ready = ::poll(&pfd, 1, GUARD_MS);
		if (ready <= 0) {
			ADD_FAILURE() << "program neither ended nor prompted; output so far:\n" << r.output;
			::kill(pid, SIGKILL);
			break;
		}
		char buf[4096];
		const ssize_t n = ::read(master, buf, sizeof(buf));
		if (n <= 0)
			break;	// the program closed the terminal
		r.output.append(buf, static_cast<std::size_t>(n));
		if (!r.prompted && r.output.find(PRESS_KEY_PROMPT) != std::string::npos) {
			r.prompted = true;
			const char key = 'k';
			if (::write(master, &key, 1) != 1)
				ADD_FAILURE() << "cannot type a key";
		}
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	::close(master);
	r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return r;
}

} // namespace VallornTest

#endif // VallornProgramSupportH
