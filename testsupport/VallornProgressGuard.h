/*	runGuarded(): runs a shell command as std::system() does, but ends it only when it stops
	making progress, never after a fixed wall time.

	A solver run of a test takes a fraction of a second on an idle machine and a hundred
	times that on a machine whose processors are all busy. A fixed limit (`timeout 60`) then
	ends runs that are fine and merely slow; no limit at all lets a run that hangs block the
	suite. The guard watches the folder the run writes into (its results, logs and progress
	tables grow at every output time) and ends the command's whole process group when
	nothing there has changed for the given time.
*/
#ifndef VallornProgressGuardH
#define VallornProgressGuardH

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VallornTest {

/*! Seconds without a change in the watched folder after which a guarded command is ended. */
constexpr int NO_PROGRESS_SECONDS = 120;

/*! A fingerprint of a folder's contents: the number of entries, their sizes and the newest
	modification time. Entries that vanish while it is read are passed over.
*/
inline std::pair<std::uintmax_t, std::filesystem::file_time_type> folderState(const std::filesystem::path & folder) {
	namespace fs = std::filesystem;
	std::uintmax_t sum = 0;
	fs::file_time_type newest{};
	std::error_code ec;
	for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
		 !ec && it != end; it.increment(ec))
	{
		std::error_code e;
		++sum;
		if (it->is_regular_file(e)) {
			const std::uintmax_t size = it->file_size(e);
			if (!e)
				sum += size;
		}
		const fs::file_time_type t = it->last_write_time(e);
		if (!e && t > newest)
			newest = t;
	}
	return { sum, newest };
}

/*! Runs `/bin/sh -c command` in a process group of its own and waits for it. When nothing
	below `watched` changes for `idleSeconds`, the whole group is killed and the result is
	as for a command that exited with 124 (the code of `timeout`).
	\return the wait status as std::system() gives it (test it with WIFEXITED/WEXITSTATUS),
	-1 when the command could not be started.
*/
inline int runGuarded(const std::string & command, const std::filesystem::path & watched,
					  int idleSeconds = NO_PROGRESS_SECONDS)
{
	const pid_t pid = ::fork();
	if (pid < 0)
		return -1;
	if (pid == 0) {
		::setpgid(0, 0);
		::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
		::_exit(127);
	}
	::setpgid(pid, pid);
	using Clock = std::chrono::steady_clock;
	auto state = folderState(watched);
	Clock::time_point lastChange = Clock::now(), lastLook = lastChange;
	for (;;) {
		int status = 0;
		const pid_t done = ::waitpid(pid, &status, WNOHANG);
		if (done == pid)
			return status;
		if (done < 0)
			return -1;
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		const Clock::time_point now = Clock::now();
		if (now - lastLook < std::chrono::seconds(1))
			continue;
		lastLook = now;
		const auto current = folderState(watched);
		if (current != state) {
			state = current;
			lastChange = now;
		}
		else if (now - lastChange > std::chrono::seconds(idleSeconds)) {
			::kill(-pid, SIGKILL);
			::waitpid(pid, &status, 0);
			return 124 << 8;
		}
	}
}

} // namespace VallornTest

#endif // VallornProgressGuardH
