/*	Benchmark of one right-hand side of a shipped example project.

	The project (default ExteriorWall; "--example=NAME" for another one of
	data/examples) is set up in-process as the console solver sets it up, on one
	thread. Then its right-hand side is evaluated repeatedly at the initial time
	with two states that alternate: the initial states, and the same states with a
	per-element moisture change of a few per cent (as Newton iterations and the
	difference quotients of a Jacobian change them). Every element's states are
	therefore updated in every evaluation. The benchmark prints the time of one
	right-hand side and its cost per element, the median and the smallest of
	several repetitions; on a shared machine the smallest is the figure to compare
	builds by, the median shows how much the load disturbed the run.

	The process pins itself to one processor (the one it was started on, or the
	one of "--cpu=N"), so that a migration between processors or a cold cache
	on another core does not enter the figures. With "--threads=N" (N > 1) the
	evaluation runs on a team of N threads and the process is not pinned: the
	figure then shows how the right-hand side divides among the threads.
	"--project=FILE" takes a project file in place of an example (read where it
	lies, e.g. bench/Section100x100/Section100x100.v6p; its run folders go to the
	temporary work directory).

	Only the model's public interface is used, so the same source builds against
	an older tree for a comparison.

	Usage: rhs_bench [--example=NAME | --project=FILE] [--evaluations=N] [--repetitions=R]
					 [--cpu=N] [--threads=N]
*/
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <omp.h>
#include <sched.h>
#include <unistd.h>

#include <VallornExampleCopy.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>

#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>

namespace fs = std::filesystem;

namespace {

// The shipped example projects (set by the build).
const char * const EXAMPLES_DIR = VALLORN_BENCH_EXAMPLES_DIR;
// Relative change of the second state's unknowns, growing along the elements up to this value.
const double STATE_CHANGE = 0.03;
// Element evaluations of one repetition when "--evaluations" is not given: about 0.2 s of work,
// the same for a small and a large example.
const unsigned int ELEMENT_EVALUATIONS = 2000000;

/*! Pins the process to processor cpu, or with cpu < 0 to the processor it runs on now.
	Returns the processor, or -1 when the affinity cannot be set (the figures are then unpinned).
*/
int pinToProcessor(int cpu) {
	cpu_set_t allowed;
	CPU_ZERO(&allowed);
	if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
		return -1;
	if (cpu < 0)
		cpu = sched_getcpu();
	if (cpu < 0 || cpu >= CPU_SETSIZE)
		return -1;
	cpu_set_t one;
	CPU_ZERO(&one);
	CPU_SET(cpu, &one);
	return sched_setaffinity(0, sizeof(one), &one) == 0 ? cpu : -1;
}

} // namespace


int main(int argc, char * argv[]) {
	std::string example = "ExteriorWall";
	unsigned int evaluations = 0;	// 0: ELEMENT_EVALUATIONS/elements
	unsigned int repetitions = 15;
	int cpu = -1;
	int threads = 1;
	std::string projectFile;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.rfind("--example=", 0) == 0)
			example = a.substr(10);
		else if (a.rfind("--evaluations=", 0) == 0)
			evaluations = static_cast<unsigned int>(std::max(1, std::atoi(a.c_str() + 14)));
		else if (a.rfind("--repetitions=", 0) == 0)
			repetitions = static_cast<unsigned int>(std::max(1, std::atoi(a.c_str() + 14)));
		else if (a.rfind("--cpu=", 0) == 0)
			cpu = std::atoi(a.c_str() + 6);
		else if (a.rfind("--threads=", 0) == 0)
			threads = std::max(1, std::atoi(a.c_str() + 10));
		else if (a.rfind("--project=", 0) == 0)
			projectFile = fs::absolute(a.substr(10)).string();
		else {
			std::cerr << "Usage: rhs_bench [--example=NAME | --project=FILE] [--evaluations=N] [--repetitions=R]"
						 " [--cpu=N] [--threads=N]\n";
			return 1;
		}
	}
	const int pinned = threads == 1 ? pinToProcessor(cpu) : -1;
	const fs::path workDir = fs::temp_directory_path() / ("rhs_bench_" + std::to_string(::getpid()));
	int exitCode = 0;
	try {
		fs::create_directories(workDir);
		std::string project = projectFile;
		if (project.empty()) {
			VallornTest::copyExampleTree(EXAMPLES_DIR, workDir / "examples");
			project = (workDir / "examples" / example / (example + ".v6p")).string();
		}
		else
			example = fs::path(project).stem().string();
		if (!fs::exists(project))
			throw std::runtime_error("No example project '" + project + "'.");
		const std::string executable = fs::absolute(argv[0]).string();
		const std::string threadOption = "--num-threads=" + std::to_string(threads);
		// a project in place writes its run folders into the work directory, not beside itself
		const std::string outputOption = "--output-dir=" + (workDir / "run").string();
		std::vector<const char *> args{ executable.c_str(), threadOption.c_str(), project.c_str() };
		if (!projectFile.empty())
			args.insert(args.end() - 1, outputOption.c_str());
		KOR::SolverArgsParser parser;
		parser.parse(static_cast<int>(args.size()), args.data());
		if (parser.handleErrors(std::cerr))
			throw std::runtime_error("Invalid solver options.");

		VALLORN_MODEL::Model model;
		model.setupDirectories(parser, parser.m_executablePath, parser.m_projectFile);
		KOR::MessageHandlerStore::instance().messageHandler()->setConsoleVerbosityLevel(0);
		omp_set_num_threads(threads);
		model.init(parser);
		VALLORN_MODEL::ModelImpl & m = *model.impl();

		const unsigned int n = m.unknownCount();
		const unsigned int perElement = m.equationsPerElement();
		const unsigned int elements = m.elementCount();
		std::vector<double> y[2] = { std::vector<double>(m.initialStates(), m.initialStates() + n),
									 std::vector<double>(m.initialStates(), m.initialStates() + n) };
		for (unsigned int e = 0; e < elements; ++e)
			for (unsigned int k = 0; k < perElement; ++k)
				y[1][e*perElement + k] *= 1 + STATE_CHANGE*(e + 1)/elements/(k + 1);
		std::vector<double> ydot(n);
		if (evaluations == 0)
			evaluations = std::max(20u, ELEMENT_EVALUATIONS/std::max(1u, elements));
		m.setTime(m.startTime());
		auto evaluate = [&](unsigned int count) {
			for (unsigned int i = 0; i < count; ++i) {
				m.setY(y[i % 2].data());
				if (m.ydot(ydot.data()) != 0)
					throw std::runtime_error("The right-hand side refused a benchmark state.");
			}
		};
		evaluate(evaluations/10 + 2);	// warm-up
		std::vector<double> seconds;
		for (unsigned int r = 0; r < repetitions; ++r) {
			const auto t0 = std::chrono::steady_clock::now();
			evaluate(evaluations);
			seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()/evaluations);
		}
		std::sort(seconds.begin(), seconds.end());
		const double median = seconds[seconds.size()/2];
		const double best = seconds.front();
		std::printf("rhs_bench: example %s, %u elements, %u unknowns, %d thread%s, %u x %u evaluations\n",
					example.c_str(), elements, n, threads, threads == 1 ? "" : "s", repetitions, evaluations);
		if (threads > 1)
			std::printf("  not pinned (a team of %d threads)\n", threads);
		else if (pinned >= 0)
			std::printf("  pinned to processor %d\n", pinned);
		else
			std::printf("  not pinned (the processor affinity could not be set)\n");
		std::printf("  right-hand side    median %8.3f us   smallest %8.3f us\n", 1e6*median, 1e6*best);
		std::printf("  per element        median %8.1f ns   smallest %8.1f ns\n", 1e9*median/elements, 1e9*best/elements);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		exitCode = 1;
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << std::endl;
		exitCode = 1;
	}
	std::error_code ec;
	fs::remove_all(workDir, ec);
	return exitCode;
}
