/*	Test program of the launcher tests: records how it was started.

	launcher_probe <record file> <hold file or -> <exit code> [arguments...]

	Writes its working directory, its nice value and every argument after the third
	(each as "<length>:<bytes>" on a line) into <record file> (complete when it appears:
	written beside it and renamed), then runs while <hold file> exists (at most 30 s)
	and ends with <exit code>.

	Besides: "<record file>.session" gets its process id, session id and process group
	("<pid> <sid> <pgrp>"); LAUNCHER_PROBE_OUTPUT is written to the standard output before
	the record appears. LAUNCHER_PROBE_ON_TERM=<code> makes SIGTERM end the probe with that
	code after it has created "<record file>.term"; "stay" creates the file and goes on.
*/
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::string termFile;
int termExitCode = -1;

void onTerm(int) {
	const int fd = ::open(termFile.c_str(), O_WRONLY | O_CREAT, 0644);
	if (fd >= 0)
		::close(fd);
	if (termExitCode >= 0)
		::_exit(termExitCode);
}

} // namespace

int main(int argc, char * argv[]) {
	if (argc < 4)
		return 2;
	const std::string record = argv[1];
	if (const char * onTermValue = std::getenv("LAUNCHER_PROBE_ON_TERM")) {
		termFile = record + ".term";
		termExitCode = std::string(onTermValue) == "stay" ? -1 : std::atoi(onTermValue);
		std::signal(SIGTERM, onTerm);
	}
	{
		std::ofstream session(record + ".session");
		session << getpid() << " " << getsid(0) << " " << getpgrp() << "\n";
	}
	if (const char * text = std::getenv("LAUNCHER_PROBE_OUTPUT")) {
		std::fputs(text, stdout);
		std::fflush(stdout);
	}
	const std::string hold = argv[2];
	char cwd[4096];
	if (getcwd(cwd, sizeof(cwd)) == nullptr)
		cwd[0] = '\0';
	errno = 0;
	int niceValue = getpriority(PRIO_PROCESS, 0);
	{
		std::ofstream out(record + ".part", std::ios_base::binary);
		out << "cwd " << cwd << "\n" << "nice " << niceValue << "\n";
		for (int i = 4; i < argc; ++i) {
			std::string a = argv[i];
			out << a.size() << ":" << a << "\n";
		}
	}
	std::rename((record + ".part").c_str(), record.c_str());
	for (int i = 0; i < 3000 && hold != "-" && access(hold.c_str(), F_OK) == 0; ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	return std::atoi(argv[3]);
}
