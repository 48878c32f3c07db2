#ifndef SolverChildH
#define SolverChildH

/*	The console solver as a child process of a test: started in a folder with its console output
	in a file, waited for with a time limit. Used by the tests that stop, kill and continue runs.
*/

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SolverChild {

/*! Starts the program with its arguments in the folder dir, standard input from /dev/null,
	standard and error output into the file out; returns its process id. The argument vector is
	made before the fork, so that the child only calls what is safe between fork and exec.
	A fileSizeLimit above 0 is the largest file in bytes the child may write (as ulimit -f).
*/
inline pid_t start(const std::string & program, const std::vector<std::string> & args,
				   const std::string & dir, const std::string & out, rlim_t fileSizeLimit = 0)
{
	std::vector<const char *> argv = { program.c_str() };
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	argv.push_back(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		if (::chdir(dir.c_str()) != 0)
			::_exit(126);
		const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int nullIn = ::open("/dev/null", O_RDONLY);
		if (fd < 0 || nullIn < 0)
			::_exit(126);
		::dup2(nullIn, STDIN_FILENO);
		::dup2(fd, STDOUT_FILENO);
		::dup2(fd, STDERR_FILENO);
		if (fileSizeLimit > 0) {
			const struct rlimit limit = { fileSizeLimit, fileSizeLimit };
			if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
				::_exit(126);
		}
		::execv(program.c_str(), const_cast<char * const *>(argv.data()));
		::_exit(127);
	}
	return pid;
}

/*! Waits up to ms milliseconds for the process; true with its status when it ended. */
inline bool waitFor(pid_t pid, int ms, int & status) {
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
	for (;;) {
		if (::waitpid(pid, &status, WNOHANG) == pid)
			return true;
		if (std::chrono::steady_clock::now() >= deadline)
			return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
}

/*! The exit code of a status, or 128 + the signal that ended the process. */
inline int exitCode(int status) {
	return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace SolverChild

#endif // SolverChildH
