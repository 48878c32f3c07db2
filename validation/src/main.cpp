/*	VallornValidate: runs the validation cases with the console solver (or reads the results a
	user already has), compares the result profiles with the references and prints per compared
	quantity the largest deviation against its tolerance and the verdict. Exit code 0 only when
	every case passes (or after help and version), 1 when one fails, 2 for a refused command line
	(an unknown option, a value without '=') or unreadable case files.
*/
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_ArgParser.h>
#include <KOR_ProgramDescription.h>
#include <KOR_FormatText.h>
#include <KOR_ProcessSetup.h>

#include <VALLORN_ProjectVersion.h>

#include "VALIDATION_Case.h"
#include "VALIDATION_Comparison.h"
#include "VALIDATION_Report.h"
#include "VALIDATION_SolverRun.h"

namespace fs = std::filesystem;

namespace {

// Reads the options and all case files first, then takes the cases one by one: run the solver if
// wanted, compare each reference with the results folder, and collect table rows, details and
// verdicts for printing at the end. An unreadable case file ends the program before any solver
// starts. A failed run or export only fails its own case, and the loop goes on. Solver and
// comparison are linked through the run folder, so both must derive their paths from it.
const char * const DESCRIPTION =
	"Runs every validation case at or below the given folders (default: the validation folder of\n"
	"the source tree) with the console solver and compares the results with the references.\n\n";

const char * const OPT_SOLVER	= "solver";
const char * const OPT_WORK		= "work";
const char * const OPT_NO_RUN	= "no-run";
const char * const OPT_DETAILS	= "details";
const char * const OPT_EXPORT	= "export";

// The exit codes as the help page lists them.
const char * const EXIT_STATUS_TEXT =
	"0  every case passed, or an informational option was answered\n"
	"1  a case failed\n"
	"2  the command line was refused (an unknown option, a value without '='), or a case file\n"
	"   could not be read\n";

/*! The program's options on the parser. */
void addOptions(KOR::ArgParser & args) {
	// The empty default is not used as a path: main takes the value only when hasOption reports
	// the option, and otherwise keeps the one preset in Options.
	args.addOption(0, OPT_SOLVER, "Console solver to run (default: the one built with this program).", "PATH", "");
	args.addOption(0, OPT_WORK, "Run copies of the cases in DIR instead of the case folders themselves.", "DIR", "");
	args.addOption(0, OPT_NO_RUN, "Do not run the solver; compare the results already there.", "true|false", "false");
	args.addOption(0, OPT_DETAILS, "Print every compared point after the summary.", "true|false", "false");
	args.addOption(0, OPT_EXPORT, "Write the profiles and reference points as TSV files (for the plots).", "DIR", "");
	KOR::ProgramDescription d;
	d.name = "VallornValidate";
	d.version = VALLORN_PROJECT_VERSION;
	d.syntaxArguments = "[options] [case folder ...]";
	d.exitStatus = EXIT_STATUS_TEXT;
	KOR::describeProgram(args, d);
}

const char * const MSG_NO_CASES			= "No validation case (folder with '%1') found below '%2'.";
const char * const MSG_RUNNING			= "Running %1 (%2) ...";
const char * const MSG_SOLVER_FAILED	= "the solver stopped with exit code %1 (console output in '%2')";
const char * const MSG_CASE_PASSED		= "%1: PASS, at most %2 % of a tolerance used";
const char * const MSG_CASE_FAILED		= "%1: FAIL";
const char * const MSG_TOTAL			= "%1 passed, %2 failed";
const char * const MSG_ERROR			= "Error: %1";

// Settings after parsing. An empty work means that the solver runs in the case folders themselves,
// an empty exportDir that no profiles are written.
struct Options {
	std::string					solver = VALLORN_SOLVER_EXE;
	std::string					work;
	std::string					exportDir;
	bool						run = true;
	bool						details = false;
	std::vector<std::string>	folders;
};

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	KOR::ArgParser args;
	addOptions(args);
	args.parse(argc, argv);
	// Printed before the parser answers, so that the description stands above the help page; a
	// refused command line gets no description.
	if (args.usageErrors().empty() && args.flagEnabled("help"))
		std::cout << DESCRIPTION;
	// A negative result means that there is nothing to answer and the program goes on; any other
	// value is already the exit code.
	const int answered = args.answerInformationalOptions(std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	Options o;
	if (args.hasOption(OPT_SOLVER))
		o.solver = args.option(OPT_SOLVER);
	o.work = args.option(OPT_WORK);
	o.exportDir = args.option(OPT_EXPORT);
	o.run = !args.flagEnabled(OPT_NO_RUN);
	o.details = args.flagEnabled(OPT_DETAILS);
	// The first entry is skipped, the rest are the case folders.
	o.folders.assign(args.m_args.begin() + 1, args.m_args.end());
	if (o.folders.empty())
		o.folders.push_back(VALLORN_VALIDATION_DIR);
	// the solver starts in the case's folder: a relative path must not change its meaning
	if (o.solver.find('/') != std::string::npos)
		o.solver = fs::absolute(o.solver).string();

	// Cases are gathered in the order of the folders given, without removing duplicates: a folder
	// named twice is run twice.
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
			// The flush makes the line visible before the solver blocks the program.
			std::cout << KOR::FormatText(MSG_RUNNING).arg(c.name).arg(c.project).str() << std::endl;
			try {
				if (!o.work.empty()) {
					// The old copy has to go first: fs::copy with these options reports an error
					// for a file that already exists, and files since dropped from the case would
					// remain.
					fs::remove_all(runDir);
					fs::create_directories(runDir);
					fs::copy(c.dir, runDir, fs::copy_options::recursive);
					fs::remove_all(runDir / c.id());	// results of an earlier run in the case folder
				}
				// May be a relative path, because runSolver opens the log before it changes into
				// the run folder.
				const fs::path log = runDir / (c.id() + ".log");
				// Besides the solver's own codes, -1 stands for a failed start or an abnormal end,
				// and 127 is what the child returns when it cannot open its files, enter the
				// folder or execute the solver.
				const int rc = VALIDATION::runSolver(o.solver, runDir.string(), c.project, log.string());
				if (rc != 0)
					runError = KOR::FormatText(MSG_SOLVER_FAILED).arg(rc).arg(log.string()).str();
			}
			catch (std::exception & ex) {
				runError = ex.what();
			}
		}
		// The same place with and without a run, so no-run together with a work folder reads the
		// results an earlier run left in the copy.
		const std::string resultsDir = (runDir / c.id() / "results").string();
		bool casePassed = true;
		double worstShare = 0;
		for (const VALIDATION::Reference & ref : c.references) {
			VALIDATION::Comparison cmp;
			// After a failed run the results folder is not read, as it could hold older output.
			// Each reference then gets an error row with the same reason, and the case fails
			// because a new Comparison is expected to start as not passed.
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
					// The reference's file name without its extension keeps several references of
					// one case apart, for example "w.ref" adds "_w" to the case id.
					const std::string stem = c.id() + "_" + fs::path(ref.file).stem().string();
					VALIDATION::exportProfiles(o.exportDir, stem, c.name, ref, cmp);
				}
				catch (std::exception & ex) {
					std::cerr << KOR::FormatText(MSG_ERROR).arg(ex.what()).str() << "\n";
					// The table row was added before the export and keeps its verdict; only the
					// verdict of the case and the exit code change.
					casePassed = false;
				}
			}
		}
		// The share shown is the largest over all references of the case: 0.25 and 0.98 give 98.0
		// %.
		verdicts.push_back(casePassed
			? KOR::FormatText(MSG_CASE_PASSED).arg(c.name).arg(100*worstShare, 0, 'f', 1).str()
			: KOR::FormatText(MSG_CASE_FAILED).arg(c.name).str());
		if (casePassed)
			++passed;
		else
			++failed;
	}
	// Held back until all cases are done, so that the progress lines do not break up the Markdown
	// table.
	std::cout << "\n" << table << details << "\n";
	for (const std::string & v : verdicts)
		std::cout << v << "\n";
	std::cout << KOR::FormatText(MSG_TOTAL).arg(passed).arg(failed).str() << std::endl;
	return failed == 0 ? 0 : 1;
}
