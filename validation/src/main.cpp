/*	VallornValidate: runs the validation cases with the console solver (or reads the results a
	user already has), compares the result profiles with the references and prints per compared
	quantity the largest deviation against its tolerance and the verdict. Exit code 0 only when
	every case passes, 1 when one fails, 2 for wrong options or unreadable case files.
*/
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_FormatText.h>
#include <KOR_ProcessSetup.h>

#include "VALIDATION_Case.h"
#include "VALIDATION_Comparison.h"
#include "VALIDATION_Report.h"
#include "VALIDATION_SolverRun.h"

namespace fs = std::filesystem;

namespace {

const char * const USAGE =
	"Usage: VallornValidate [options] [case folder ...]\n"
	"\n"
	"Runs every validation case at or below the given folders (default: the validation folder of\n"
	"the source tree) with the console solver and compares the results with the references.\n"
	"\n"
	"Options:\n"
	"  --solver=PATH    console solver to run (default: the one built with this program)\n"
	"  --work=DIR       run copies of the cases in DIR instead of the case folders themselves\n"
	"  --no-run         do not run the solver; compare the results already there\n"
	"  --details        print every compared point after the summary\n"
	"  --export=DIR     write the profiles and reference points as TSV files (for the plots)\n"
	"  --help           this text\n";

const char * const MSG_UNKNOWN_OPTION	= "Unknown option '%1' (see --help).";
const char * const MSG_NO_CASES			= "No validation case (folder with '%1') found below '%2'.";
const char * const MSG_RUNNING			= "Running %1 (%2) ...";
const char * const MSG_SOLVER_FAILED	= "the solver stopped with exit code %1 (console output in '%2')";
const char * const MSG_CASE_PASSED		= "%1: PASS, at most %2 % of a tolerance used";
const char * const MSG_CASE_FAILED		= "%1: FAIL";
const char * const MSG_TOTAL			= "%1 passed, %2 failed";
const char * const MSG_ERROR			= "Error: %1";

struct Options {
	std::string					solver = VALLORN_SOLVER_EXE;
	std::string					work;
	std::string					exportDir;
	bool						run = true;
	bool						details = false;
	std::vector<std::string>	folders;
};

bool startsWith(const std::string & s, const char * prefix, std::string & rest) {
	const std::string p(prefix);
	if (s.compare(0, p.size(), p) != 0)
		return false;
	rest = s.substr(p.size());
	return true;
}

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	Options o;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		std::string v;
		if (a == "--help") {
			std::cout << USAGE;
			return 0;
		}
		else if (startsWith(a, "--solver=", v))	o.solver = v;
		else if (startsWith(a, "--work=", v))		o.work = v;
		else if (startsWith(a, "--export=", v))	o.exportDir = v;
		else if (a == "--no-run")					o.run = false;
		else if (a == "--details")					o.details = true;
		else if (a.size() > 1 && a[0] == '-') {
			std::cerr << KOR::FormatText(MSG_UNKNOWN_OPTION).arg(a).str() << "\n";
			return 2;
		}
		else
			o.folders.push_back(a);
	}
	if (o.folders.empty())
		o.folders.push_back(VALLORN_VALIDATION_DIR);
	// the solver starts in the case's folder: a relative path must not change its meaning
	if (o.solver.find('/') != std::string::npos)
		o.solver = fs::absolute(o.solver).string();

	std::vector<VALIDATION::Case> cases;
	try {
		for (const std::string & f : o.folders) {
			const std::vector<std::string> dirs = VALIDATION::findCases(f);
			if (dirs.empty())
				throw std::runtime_error(KOR::FormatText(MSG_NO_CASES).arg(VALIDATION::CASE_FILE_NAME).arg(f).str());
			for (const std::string & d : dirs)
				cases.push_back(VALIDATION::readCase(d));
		}
	}
	catch (std::exception & ex) {
		std::cerr << KOR::FormatText(MSG_ERROR).arg(ex.what()).str() << "\n";
		return 2;
	}

	std::string table = VALIDATION::summaryHeader();
	std::string details;
	std::vector<std::string> verdicts;
	unsigned int passed = 0, failed = 0;
	for (const VALIDATION::Case & c : cases) {
		// where the solver runs and leaves its output folder
		fs::path runDir = c.dir;
		if (!o.work.empty())
			runDir = fs::path(o.work) / c.id();
		std::string runError;
		if (o.run) {
			std::cout << KOR::FormatText(MSG_RUNNING).arg(c.name).arg(c.project).str() << std::endl;
			try {
				if (!o.work.empty()) {
					fs::remove_all(runDir);
					fs::create_directories(runDir);
					fs::copy(c.dir, runDir, fs::copy_options::recursive);
					fs::remove_all(runDir / c.id());	// results of an earlier run in the case folder
				}
				const fs::path log = runDir / (c.id() + ".log");
				const int rc = VALIDATION::runSolver(o.solver, runDir.string(), c.project, log.string());
				if (rc != 0)
					runError = KOR::FormatText(MSG_SOLVER_FAILED).arg(rc).arg(log.string()).str();
			}
			catch (std::exception & ex) {
				runError = ex.what();
			}
		}
		const std::string resultsDir = (runDir / c.id() / "results").string();
		bool casePassed = true;
		double worstShare = 0;
		for (const VALIDATION::Reference & ref : c.references) {
			VALIDATION::Comparison cmp;
			if (runError.empty())
				cmp = VALIDATION::compare(ref, resultsDir);
			else
				cmp.error = runError;
			casePassed = casePassed && cmp.passed;
			worstShare = std::max(worstShare, cmp.worstShare);
			table += VALIDATION::summaryRow(c.name, ref, cmp);
			if (o.details && cmp.error.empty())
				details += "\n" + VALIDATION::detailTable(c.name, ref, cmp);
			if (!o.exportDir.empty() && cmp.error.empty()) {
				try {
					const std::string stem = c.id() + "_" + fs::path(ref.file).stem().string();
					VALIDATION::exportProfiles(o.exportDir, stem, c.name, ref, cmp);
				}
				catch (std::exception & ex) {
					std::cerr << KOR::FormatText(MSG_ERROR).arg(ex.what()).str() << "\n";
					casePassed = false;
				}
			}
		}
		verdicts.push_back(casePassed
			? KOR::FormatText(MSG_CASE_PASSED).arg(c.name).arg(100*worstShare, 0, 'f', 1).str()
			: KOR::FormatText(MSG_CASE_FAILED).arg(c.name).str());
		if (casePassed)
			++passed;
		else
			++failed;
	}
	std::cout << "\n" << table << details << "\n";
	for (const std::string & v : verdicts)
		std::cout << v << "\n";
	std::cout << KOR::FormatText(MSG_TOTAL).arg(passed).arg(failed).str() << std::endl;
	return failed == 0 ? 0 : 1;
}
