/*	Stands in for a solver program in the start tests: writes its arguments (one a line),
	its working directory, its nice value and its process id into the file named by VALLORN_STUB_RECORD
	(written beside and renamed, so a reader never sees half a record), and ends, after
	VALLORN_STUB_WAIT_MS milliseconds when that is given (a program that goes on running).
	It writes VALLORN_STUB_OUTPUT to its standard output and ends with the exit code
	VALLORN_STUB_EXIT_CODE when these are given (a solver's text and a failed run), and
	appends VALLORN_STUB_SCREENLOG to the screen log of the project (the last argument) when
	that is given.
*/
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char * argv[]) {
	const char * record = std::getenv("VALLORN_STUB_RECORD");
	if (record == nullptr)
		return 2;
	const std::string tmp = std::string(record) + ".part";
	FILE * f = std::fopen(tmp.c_str(), "w");
	if (f == nullptr)
		return 3;
	char cwd[4096] = "";
	if (getcwd(cwd, sizeof(cwd)) == nullptr)
		cwd[0] = 0;
	std::fprintf(f, "cwd=%s\n", cwd);
	std::fprintf(f, "nice=%d\n", getpriority(PRIO_PROCESS, 0));
	std::fprintf(f, "pid=%ld\n", static_cast<long>(getpid()));
	for (int i = 1; i < argc; ++i)
		std::fprintf(f, "arg=%s\n", argv[i]);
	std::fclose(f);
	if (std::rename(tmp.c_str(), record) != 0)
		return 4;
	if (const char * text = std::getenv("VALLORN_STUB_OUTPUT")) {
		std::fputs(text, stdout);
		std::fflush(stdout);
	}
	if (const char * log = std::getenv("VALLORN_STUB_SCREENLOG")) {
		std::string dir = argv[argc - 1];
		dir = dir.substr(0, dir.rfind('.'));
		mkdir(dir.c_str(), 0755);
		mkdir((dir + "/log").c_str(), 0755);
		if (FILE * l = std::fopen((dir + "/log/screenlog.txt").c_str(), "a")) {
			std::fputs(log, l);
			std::fclose(l);
		}
	}
	if (const char * wait = std::getenv("VALLORN_STUB_WAIT_MS"))
		usleep(static_cast<useconds_t>(std::atoi(wait)) * 1000);
	if (const char * code = std::getenv("VALLORN_STUB_EXIT_CODE"))
		return std::atoi(code);
	return 0;
}
