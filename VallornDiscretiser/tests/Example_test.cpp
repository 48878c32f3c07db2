/*	The example Wall1D discretised automatically by the program (its shipped grid is first
	joined back into one column per layer, then refined again) and run for one year in the
	console solver beside the shipped project: both runs must end in the same steady state
	(moisture mass of the wall, heat and vapour flux at the inner surface, inner surface
	temperature), within what a different grid of the same fineness changes.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include "VALLORN_Project.h"

namespace fs = std::filesystem;

namespace {

const char * const DISCRETISER = VALLORN_DISCRETISER_EXE;
const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;

int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

/*! The value of the last data row of a result file with one value per row. */
double lastValue(const fs::path & file) {
	std::ifstream in(file);
	std::string line, last;
	bool data = false;
	while (std::getline(in, line)) {
		if (line.find('=') != std::string::npos || line.rfind("V6O", 0) == 0)
			continue;
		if (line.empty()) {
			data = true;
			continue;
		}
		if (data)
			last = line;
	}
	std::stringstream strm(last);
	double t = -1, v = 0;
	strm >> t >> v;
	EXPECT_EQ(t, 8760) << file << ": the run must reach the end of the year";
	return v;
}

double widthSum(const fs::path & project) {
	VallornTest::CapturingMessageHandler quiet;
	VALLORN::Project p;
	p.readXML(project.string(), false);
	return std::accumulate(p.discretization.m_xSteps.m_values.begin(), p.discretization.m_xSteps.m_values.end(), 0.0);
}

} // namespace


TEST(DiscretisedExample, Wall1DRunsToTheSameSteadyState) {
	VallornTest::TempDir work;
	VallornTest::copyExampleTree(EXAMPLES, work.m_path);
	const fs::path dir = work.m_path / "Wall1D";
	const fs::path log = work.m_path / "disc.out";
	const std::string disc = "cd '" + dir.string() + "' && '" + DISCRETISER +
							 "' -q -o=Auto.v6p Wall1D.v6p < /dev/null > '" + log.string() + "' 2>&1";
	ASSERT_EQ(exitCode(std::system(disc.c_str())), 0) << VallornTest::TempDir::readFile(log);
	const std::string listing = VallornTest::TempDir::readFile(log);
	// one column per layer after the merge (plaster, brick, wool, plaster): the surface outputs
	// are coordinate outputs and keep no element of their own
	EXPECT_NE(listing.find("Discretization range after removal of existing grid: [0, 0, 0] - [3, 0, 0]"),
			  std::string::npos) << listing;
	EXPECT_NEAR(widthSum(dir / "Auto.v6p"), widthSum(dir / "Wall1D.v6p"), 1e-12);

	// both runs at the same time, one thread each
	const std::string runs = "cd '" + dir.string() + "' && ('" + SOLVER + "' -x --num-threads=1 Wall1D.v6p > shipped.out 2>&1 & '" +
							 SOLVER + "' -x --num-threads=1 Auto.v6p > auto.out 2>&1; a=$?; wait $!; s=$?; "
							 "test $a -eq 0 -a $s -eq 0) < /dev/null";
	ASSERT_EQ(exitCode(std::system(runs.c_str())), 0)
		<< VallornTest::TempDir::readFile(dir / "shipped.out") << VallornTest::TempDir::readFile(dir / "auto.out");

	struct Compared {
		const char *	file;
		double			tolerance;	// absolute, in the file's unit
	};
	const Compared compared[] = {
		{"Moisture mass total.v6o", 0.02},			// kg/m2, about 4.2
		{"Heat flux inside.v6o", 0.02},				// W/m2, about 6.4
		{"Vapour flux inside.v6o", 0.02},			// g/m2h, about 1.2
		{"Surface temperature inside.v6o", 0.01}	// C, about 19.2
	};
	for (const Compared & c : compared) {
		const double shipped = lastValue(dir / "Wall1D" / "results" / c.file);
		const double automatic = lastValue(dir / "Auto" / "results" / c.file);
		EXPECT_NEAR(automatic, shipped, c.tolerance) << c.file;
	}
}
