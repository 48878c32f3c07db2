/*	Start of the console solver in a child process (no shell between, so no path is ever
	read as a command).
*/
#include "VALIDATION_SolverRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace VALIDATION {

int runSolver(const std::string & solver, const std::string & dir, const std::string & project,
			  const std::string & logFile)
{
	std::vector<std::string> args = { solver, "-x", "--num-threads=1", project };
	std::vector<char *> argv;
	for (std::string & a : args)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	const pid_t pid = fork();
	if (pid < 0)
		return -1;
	if (pid == 0) {
		// child: only async-signal-safe calls until exec
		const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int nul = open("/dev/null", O_RDONLY);
		if (log < 0 || nul < 0 || chdir(dir.c_str()) != 0)
			_exit(127);
		dup2(nul, STDIN_FILENO);
		dup2(log, STDOUT_FILENO);
		dup2(log, STDERR_FILENO);
		execv(argv[0], argv.data());
		_exit(127);
	}
	int status = 0;
	if (waitpid(pid, &status, 0) != pid)
		return -1;
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace VALIDATION
