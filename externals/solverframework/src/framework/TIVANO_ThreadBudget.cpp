/*	Team size within the free processors of the machine. */
#include "TIVANO_ThreadBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <dirent.h>
#include <unistd.h>

#include <omp.h>

namespace TIVANO {

namespace {

/*! File with the machine's count of runnable tasks. */
const char * const LOADAVG_FILE = "/proc/loadavg";
/*! Folder of the threads of this process. */
const char * const OWN_TASKS_DIR = "/proc/self/task";
/*! Environment variable whose value "false" keeps the given thread count. */
const char * const DYNAMIC_VARIABLE = "OMP_DYNAMIC";

/*! Whole content of a small file, empty when it cannot be read. */
std::string readSmallFile(const std::string & path) {
	std::ifstream in(path, std::ios_base::binary);
	if (!in)
		return std::string();
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/*! True when the variable holds "false" (any case), the OpenMP spelling of "do not adjust". */
bool adjustmentForbidden() {
	const char * v = std::getenv(DYNAMIC_VARIABLE);
	if (v == nullptr)
		return false;
	std::string s(v);
	s.erase(0, s.find_first_not_of(" \t"));
	s.erase(s.find_last_not_of(" \t") + 1);
	std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return s == "false";
}

} // namespace


int ThreadBudget::teamSize(int maxThreads, int processors, double otherRunnable) {
	const int others = static_cast<int>(std::floor(std::max(0.0, otherRunnable) + 0.5));
	return std::max(1, std::min(maxThreads, processors - others));
}


int ThreadBudget::runnableTasks(const std::string & loadavgText) {
	std::istringstream in(loadavgText);
	double a = 0, b = 0, c = 0;
	std::string counts;
	if (!(in >> a >> b >> c >> counts))
		return -1;
	const std::size_t slash = counts.find('/');
	if (slash == 0 || slash == std::string::npos)
		return -1;
	for (std::size_t i = 0; i < slash; ++i)
		if (counts[i] < '0' || counts[i] > '9')
			return -1;
	return std::atoi(counts.substr(0, slash).c_str());
}


bool ThreadBudget::isRunnable(const std::string & statText) {
	// "PID (command) S ...": the command may hold ") ", the state follows the last ')'
	const std::size_t close = statText.rfind(')');
	if (close == std::string::npos || close + 2 >= statText.size())
		return false;
	return statText[close + 1] == ' ' && statText[close + 2] == 'R';
}


int ThreadBudget::ownRunnableThreads() {
	DIR * dir = ::opendir(OWN_TASKS_DIR);
	if (dir == nullptr)
		return -1;
	int runnable = 0;
	std::string path;
	while (const dirent * e = ::readdir(dir)) {
		if (e->d_name[0] < '0' || e->d_name[0] > '9')
			continue;
		path.assign(OWN_TASKS_DIR).append("/").append(e->d_name).append("/stat");
		if (isRunnable(readSmallFile(path)))
			++runnable;
	}
	::closedir(dir);
	return runnable;
}


bool ThreadBudget::sample(double now) {
	const int all = runnableTasks(readSmallFile(LOADAVG_FILE));
	const int own = ownRunnableThreads();
	if (all < 0 || own < 0)
		return false;
	// the calling thread runs, whatever the file says by the time it is read
	const double others = std::max(0, all - std::max(own, 1));
	if (m_otherRunnable < 0)
		m_otherRunnable = others;
	else {
		const double weight = 1 - std::exp(-(now - m_lastSample)/SMOOTHING_TIME);
		m_otherRunnable += weight*(others - m_otherRunnable);
	}
	m_lastSample = now;
	return true;
}


void ThreadBudget::start() {
	m_maxThreads = std::max(1, omp_get_max_threads());
	// the runnable count is the machine's: compare it with the machine's processors (a
	// container or an affinity mask may give the process fewer)
	const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
	m_processors = std::max({ 1, omp_get_num_procs(), online > 0 ? static_cast<int>(online) : 1 });
	m_team = m_maxThreads;
	m_smallestTeam = m_maxThreads;
	m_otherRunnable = -1;
	m_active = m_maxThreads > 1 && !adjustmentForbidden();
	if (!m_active)
		return;
	const double now = omp_get_wtime();
	if (!sample(now)) {
		m_active = false;
		return;
	}
	m_team = teamSize(m_maxThreads, m_processors, m_otherRunnable);
	m_smallestTeam = m_team;
	m_lastChange = now;
	omp_set_num_threads(m_team);
}


void ThreadBudget::update() {
	if (!m_active)
		return;
	const double now = omp_get_wtime();
	if (now - m_lastSample < SAMPLE_INTERVAL)
		return;
	if (!sample(now)) {
		finish();
		return;
	}
	if (now - m_lastChange < CHANGE_INTERVAL)
		return;
	const int team = teamSize(m_maxThreads, m_processors, m_otherRunnable);
	if (team == m_team)
		return;
	m_team = team;
	m_smallestTeam = std::min(m_smallestTeam, team);
	m_lastChange = now;
	omp_set_num_threads(team);
}


void ThreadBudget::finish() {
	if (m_active)
		omp_set_num_threads(m_maxThreads);
	m_active = false;
	m_team = m_maxThreads;
}

} // namespace TIVANO
