/*	The shipped example projects, run with the built console solver as a user runs
	them: each must complete with exit code 0 and leave its log, statistics,
	geometry and result files. The examples are copied into a temporary folder
	first (with the shared materials folder beside them), so the source tree is
	never written to. Where an example has an independent answer, the result is
	compared with it; every shipped example's result files are also compared with
	the stored references of references/ (ExampleReferences.h), within the
	tolerance of each quantity.
*/
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornProgressGuard.h>
#include <VallornTestSupport.h>

#include "ExampleReferences.h"

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;
const char * const REFERENCES = VALLORN_REFERENCES_DIR;

/*! The lines of a result file without its creation time. */
std::vector<std::string> linesWithoutCreationTime(const fs::path & file) {
	std::istringstream in(VallornTest::TempDir::readFile(file));
	std::vector<std::string> lines;
	for (std::string line; std::getline(in, line); )
		if (line.rfind("CREATED", 0) != 0)
			lines.push_back(line);
	return lines;
}


/*! Copies the examples into a temporary folder and runs one of them. */
class ExampleRun : public ::testing::Test {
protected:
	void SetUp() override {
		VallornTest::copyExampleTree(EXAMPLES, m_work.m_path);
	}

	/*! Runs the solver on <name>/<name>.v6p with the given thread count (one by default); returns
		the exit code and keeps the console output in m_output.
	*/
	int run(const std::string & name, int threads = 1) {
		const fs::path dir = m_work.m_path / name;
		const fs::path outFile = m_work.m_path / (name + ".out");
		// a team of the given size also on a busy machine (OMP_DYNAMIC=false keeps it)
		const std::string cmd = "cd '" + dir.string() + "' && " + (threads > 1 ? "OMP_DYNAMIC=false " : "") +
								"'" + SOLVER + "' -x --num-threads=" +
								std::to_string(threads) + " '" + name + ".v6p' < /dev/null > '" + outFile.string() +
								"' 2>&1";
		// no wall-time limit: a run on a busy machine may take long, one that stops writing is ended
		const int status = VallornTest::runGuarded(cmd, dir);
		m_output = VallornTest::TempDir::readFile(outFile);
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	/*! Runs the example with one thread and with three and expects the same result files (but for
		their creation times).
	*/
	void expectSameResultsWithThreeThreads(const std::string & example) {
		ASSERT_EQ(run(example, 1), 0) << m_output;
		const fs::path first = m_work.m_path / "results_1thread";
		fs::rename(root(example) / "results", first);
		ASSERT_EQ(run(example, 3), 0) << m_output;
		EXPECT_NE(m_output.find("using 3 thread(s)"), std::string::npos) << m_output;
		unsigned int compared = 0;
		for (const fs::directory_entry & e : fs::directory_iterator(first)) {
			if (e.path().extension() != ".v6o")
				continue;
			const fs::path other = root(example) / "results" / e.path().filename();
			ASSERT_TRUE(fs::is_regular_file(other)) << other;
			EXPECT_EQ(linesWithoutCreationTime(e.path()), linesWithoutCreationTime(other)) << e.path().filename();
			++compared;
		}
		EXPECT_GT(compared, 0u);
	}

	/*! Replaces a text of an example's project file (which must contain it). */
	void editProject(const std::string & name, const std::string & from, const std::string & to) {
		const fs::path file = m_work.m_path / name / (name + ".v6p");
		std::string text = VallornTest::TempDir::readFile(file);
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
		std::ofstream(file) << text;
	}

	/*! Compares the result files of a run of the unchanged example with the stored reference
		(or writes the reference, see writingExampleReferences()).
	*/
	void expectMatchesReference(const std::string & name) const {
		const fs::path ref = fs::path(REFERENCES) / (name + ".ref");
		if (VallornTest::writingExampleReferences())
			VallornTest::writeExampleReference(root(name) / "results", ref);
		else
			VallornTest::expectMatchesExampleReference(root(name) / "results", ref);
	}

	/*! The output root of an example run. */
	fs::path root(const std::string & name) const { return m_work.m_path / name / name; }

	/*! Checks the files that every completed run leaves. */
	void expectRunFiles(const std::string & name) const {
		const fs::path r = root(name);
		for (const char * f : { "log/screenlog.txt", "log/summary.txt", "log/progress.tsv", "log/GeometryInfo.txt",
								"log/integrator_cvode_stats.tsv", "var/restart.bin" })
			EXPECT_TRUE(fs::is_regular_file(r / f)) << f;
		unsigned int geometryFiles = 0, resultFiles = 0;
		for (const fs::directory_entry & e : fs::directory_iterator(r / "results")) {
			if (e.path().extension() == ".g6a")
				++geometryFiles;
			if (e.path().extension() == ".v6o")
				++resultFiles;
		}
		EXPECT_EQ(geometryFiles, 1u);
		EXPECT_GT(resultFiles, 0u);
		const std::string summary = VallornTest::TempDir::readFile(r / "log/summary.txt");
		EXPECT_NE(summary.find("IntegratorSteps="), std::string::npos) << summary;
	}

	/*! The shipped examples run without a single warning: a warning a user cannot mend in the
		example teaches to overlook warnings. Checked on the log file, which marks every warning.
	*/
	void expectNoWarnings(const std::string & name) const {
		const std::string log = VallornTest::TempDir::readFile(root(name) / "log/screenlog.txt");
		std::size_t pos = log.find("[Warning ]");
		EXPECT_EQ(pos, std::string::npos) << log.substr(pos == std::string::npos ? 0 : pos, 300);
	}

	VallornTest::TempDir	m_work;
	std::string				m_output;
};

/*! Time and values of every data line of an ASCII result file. */
std::vector<std::vector<double> > allValues(const fs::path & file) {
	return VallornTest::resultFileRows(file);
}

/*! Time and values of the last data line of an ASCII result file. */
std::vector<double> lastValues(const fs::path & file, double & time) {
	const std::vector<std::vector<double> > rows = allValues(file);
	if (rows.empty()) {
		time = -1;
		return std::vector<double>();
	}
	time = rows.back().front();
	return std::vector<double>(rows.back().begin() + 1, rows.back().end());
}

} // namespace


TEST_F(ExampleRun, Wall1DReachesTheSteadyStateOfItsLayers) {
	ASSERT_EQ(run("Wall1D"), 0) << m_output;
	expectRunFiles("Wall1D");
	expectNoWarnings("Wall1D");
	EXPECT_NE(m_output.find("Solver statistics"), std::string::npos) << m_output;

	// after a year under constant climates the heat flow is close to the steady one of the dry
	// layers: plaster 20 mm (0.7 W/mK), brick 240 mm (0.6), mineral wool 100 mm (0.04),
	// plaster 15 mm (0.7), surface coefficients 25 and 8 W/m2K, 0 C outside and 20 C inside
	const double R = 1.0/25 + 0.020/0.7 + 0.240/0.6 + 0.100/0.04 + 0.015/0.7 + 1.0/8;
	const double q = 20.0 / R;
	double t = 0;
	const std::vector<double> inside = lastValues(root("Wall1D") / "results/Surface temperature inside.v6o", t);
	ASSERT_EQ(inside.size(), 1u);
	EXPECT_NEAR(t, 8760, 1e-6);
	// the innermost element lies just behind the surface; the moist brick conducts a little more
	EXPECT_NEAR(inside[0], 20.0 - q / 8, 0.05);
	expectMatchesReference("Wall1D");

	// moisture balance: what the wall (1 m2 of it) holds more at every hour is what the hourly
	// mean vapour fluxes over both surfaces (positive into the wall) have brought in; within
	// 2e-5 of the water that passed the surfaces (rows of six figures; first-order running
	// totals were 1e-4 off after the first days, the trapezoid of each step is 1e-6)
	const fs::path results = root("Wall1D") / "results";
	const std::vector<std::vector<double> > stored = allValues(results / "Moisture mass total.v6o");
	const std::vector<std::vector<double> > inflow = allValues(results / "Vapour flux inside.v6o");
	const std::vector<std::vector<double> > outflow = allValues(results / "Vapour flux outside.v6o");
	ASSERT_EQ(stored.size(), 8761u);
	ASSERT_EQ(inflow.size(), stored.size());
	ASSERT_EQ(outflow.size(), stored.size());
	double gained = 0, throughput = 0;
	std::vector<double> imbalance(stored.size(), 0);
	for (std::size_t i = 1; i < stored.size(); ++i) {
		gained += (inflow[i].at(1) + outflow[i].at(1)) * 1e-3;				// g/m2h over one hour -> kg
		throughput += (std::fabs(inflow[i].at(1)) + std::fabs(outflow[i].at(1))) * 1e-3;
		imbalance[i] = stored[i].at(1) - stored[0].at(1) - gained;
	}
	ASSERT_GT(throughput, 1.0);
	for (std::size_t i = 1; i < stored.size(); ++i)
		ASSERT_NEAR(imbalance[i], 0, 2e-5 * throughput) << "hour " << stored[i][0];
}


TEST_F(ExampleRun, Section2DCompletes) {
	ASSERT_EQ(run("Section2D"), 0) << m_output;
	expectRunFiles("Section2D");
	expectNoWarnings("Section2D");
	expectMatchesReference("Section2D");
}


TEST_F(ExampleRun, Section2DResultsDoNotDependOnTheThreadCount) {
	// the 4687 elements make a team of threads: the flux and derivative loops are shared out
	expectSameResultsWithThreeThreads("Section2D");
}


TEST_F(ExampleRun, HeatedScreedResultsDoNotDependOnTheThreadCount) {
	// the Jacobian's pipe couplings are generated in the calling thread between evaluations of
	// the whole team
	expectSameResultsWithThreeThreads("HeatedScreed2D");
}


TEST_F(ExampleRun, HeatedScreedPassesTheWaterThroughItsPipeChain) {
	ASSERT_EQ(run("HeatedScreed2D"), 0) << m_output;
	expectRunFiles("HeatedScreed2D");
	expectMatchesReference("HeatedScreed2D");
	expectNoWarnings("HeatedScreed2D");
	// the Jacobian colours the grid stencil alone: the couplings of the pipe chain, which would
	// give each of its 126 elements a colour of its own, come from one evaluation per pipe
	const std::size_t colors = m_output.find(" colors\n");
	ASSERT_NE(colors, std::string::npos) << m_output;
	const std::size_t start = m_output.rfind(' ', colors - 1) + 1;
	EXPECT_LE(std::stoi(m_output.substr(start, colors - start)), 14) << m_output.substr(start, colors - start);
	EXPECT_NE(m_output.find("Couplings of 3 pipe(s) generated apart from the colours of the stencil."), std::string::npos);
	const fs::path results = root("HeatedScreed2D") / "results";
	auto last = [&](const std::string & file) {
		double t = 0;
		const std::vector<double> v = lastValues(results / (file + ".v6o"), t);
		EXPECT_NEAR(t, 14 * 24, 1e-6) << file;
		return v.empty() ? 0.0 : v[0];
	};
	// each pipe takes the water the pipe before it returns, and every run cools it further
	double supply = 35, released = 0;
	for (const char * pipe : { "Pipe 1", "Pipe 2", "Pipe 3" }) {
		SCOPED_TRACE(pipe);
		const double in = last(std::string(pipe) + " - PipeCollectorT0");
		const double out = last(std::string(pipe) + " - PipeCollectorTr");
		const double Q = last(std::string(pipe) + " - PipeCollectorQdot");
		EXPECT_NEAR(in, supply, 1e-3);
		EXPECT_LT(out, in);
		EXPECT_GT(Q, 0);
		released += Q;
		supply = out;
	}
	// the water's heat capacity at these temperatures lies between 4178 and 4182 J/kgK: what the
	// chain releases is what the water brings in minus what it takes back
	EXPECT_NEAR(released / (0.015 * (35 - supply)), 4180, 3);
	// after two weeks the floor is close to its steady state: the 1 m of each 30 m run inside the
	// section delivers what leaves through the floor and into the basement (flows counted into
	// the construction)
	const double room = last("Heat flow to the room"), basement = last("Heat flow to the basement");
	EXPECT_LT(room, 0);
	EXPECT_LT(basement, 0);
	EXPECT_NEAR(released / 30, -(room + basement), 0.02 * released / 30);
	// most of the heat goes up: the insulation keeps the basement's share small
	EXPECT_LT(room, 2 * basement);
	EXPECT_GT(last("Floor surface temperature"), 20);
}


TEST_F(ExampleRun, RainPenetrationDepositsItsShareOfTheRainBehindTheRender) {
	ASSERT_EQ(run("RainPenetration1D"), 0) << m_output;
	expectRunFiles("RainPenetration1D");
	expectMatchesReference("RainPenetration1D");
	expectNoWarnings("RainPenetration1D");
	const fs::path results = root("RainPenetration1D") / "results";
	// hour by hour the deposited water is at most 1 % of the rain on the facade (1 m2), less
	// only in snow hours
	const std::vector<std::vector<double> > load = allValues(results / "Rain load normal to the surface.v6o");
	const std::vector<std::vector<double> > deposited = allValues(results / "Rain deposited behind the render.v6o");
	ASSERT_EQ(load.size(), deposited.size());
	ASSERT_GT(load.size(), 2000u);
	for (std::size_t i = 0; i < load.size(); ++i)
		ASSERT_LE(deposited[i].at(1), 0.01 * load[i].at(1) * (1 + 1e-9) + 1e-12) << "hour " << load[i][0];
	double t = 0;
	const double total = lastValues(results / "Rain deposited behind the render in total.v6o", t).at(0);
	const double rain = lastValues(results / "Rain load normal in total.v6o", t).at(0);
	EXPECT_NEAR(t, 90 * 24, 1e-6);
	EXPECT_GT(rain, 5);	// kg/m2 (mm) of driving rain in three months on the rainy side
	EXPECT_LE(total, 0.01 * rain * (1 + 1e-6));
	EXPECT_GT(total, 0.009 * rain);
	// the water behind the render raises the humidity there above the initial 80 %
	EXPECT_GT(lastValues(results / "Relative humidity behind the render.v6o", t).at(0), 80);
}


TEST_F(ExampleRun, ExteriorWallYearUnderSunAndRain) {
	ASSERT_EQ(run("ExteriorWall"), 0) << m_output;
	expectRunFiles("ExteriorWall");
	expectNoWarnings("ExteriorWall");
	const fs::path results = root("ExteriorWall") / "results";

	// hourly means: the absorbed rain never exceeds the rain that reaches the surface
	const std::vector<std::vector<double> > load = allValues(results / "Rain load normal to the surface.v6o");
	const std::vector<std::vector<double> > absorbed = allValues(results / "Rain absorbed at the surface.v6o");
	ASSERT_EQ(load.size(), absorbed.size());
	ASSERT_GT(load.size(), 8700u);
	double loadSum = 0, absorbedSum = 0;
	for (std::size_t i = 0; i < load.size(); ++i) {
		ASSERT_EQ(load[i].size(), 2u);
		EXPECT_LE(absorbed[i][1], load[i][1] + 1e-9) << "hour " << load[i][0];
		EXPECT_GE(absorbed[i][1], 0) << "hour " << load[i][0];
		loadSum += load[i][1];
		absorbedSum += absorbed[i][1];
	}
	// a west-south-west facade of a rainy mid-European site gets rain, mm = kg/m2 per year
	EXPECT_GT(loadSum, 20);
	EXPECT_GT(absorbedSum, 0.5 * loadSum);

	// the sun shines on the facade by day only, and its absorbed radiation is never negative
	const std::vector<std::vector<double> > sun = allValues(results / "Short-wave radiation absorbed outside.v6o");
	double sunSum = 0;
	for (const std::vector<double> & row : sun) {
		EXPECT_GE(row[1], 0) << "hour " << row[0];
		sunSum += row[1];
	}
	// kWh/m2 per year: well above nothing, well below the horizontal global radiation of the site
	EXPECT_GT(sunSum / 1000, 200);
	EXPECT_LT(sunSum / 1000, 1100);
	expectMatchesReference("ExteriorWall");
}


TEST_F(ExampleRun, WallFacingTheRainTakesUpMoreWater) {
	// two months of winter, once facing south-west (the rainy wind side of the site), once north-east
	const std::string duration = "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>";
	const std::string shorter = "<KOR:Parameter name=\"Duration\" unit=\"d\">60</KOR:Parameter>";
	const std::string orientation = "<KOR:Parameter name=\"Orientation\" unit=\"Deg\">225</KOR:Parameter>";
	editProject("ExteriorWall", duration, shorter);
	ASSERT_EQ(run("ExteriorWall"), 0) << m_output;
	double t = 0;
	const double windward = lastValues(root("ExteriorWall") / "results/Moisture mass brick.v6o", t).at(0);
	const std::vector<std::vector<double> > windwardRain = allValues(root("ExteriorWall") / "results/Rain absorbed at the surface.v6o");

	fs::remove_all(root("ExteriorWall"));
	editProject("ExteriorWall", orientation, "<KOR:Parameter name=\"Orientation\" unit=\"Deg\">45</KOR:Parameter>");
	ASSERT_EQ(run("ExteriorWall"), 0) << m_output;
	const double lee = lastValues(root("ExteriorWall") / "results/Moisture mass brick.v6o", t).at(0);
	const std::vector<std::vector<double> > leeRain = allValues(root("ExteriorWall") / "results/Rain absorbed at the surface.v6o");

	double windwardSum = 0, leeSum = 0;
	for (const std::vector<double> & row : windwardRain)
		windwardSum += row.at(1);
	for (const std::vector<double> & row : leeRain)
		leeSum += row.at(1);
	EXPECT_GT(windwardSum, 2 * leeSum);
	EXPECT_GT(windward, lee);
}


/*	Exfiltration through an insulated wall: the air flux is the Darcy flux through the series of
	the lining's leaks, the insulation and the wind barrier, the same at both surfaces every hour,
	and the convected vapour exceeds the diffusing vapour. In winter the cold side of the
	insulation collects far more water than in the same wall without the indoor overpressure.
*/
TEST_F(ExampleRun, Exfiltration1DWetsTheColdSideInWinter) {
	ASSERT_EQ(run("Exfiltration1D"), 0) << m_output;
	expectRunFiles("Exfiltration1D");
	expectNoWarnings("Exfiltration1D");
	expectMatchesReference("Exfiltration1D");
	const fs::path results = root("Exfiltration1D") / "results";

	// 6 Pa over 1/c_in + 1/c_out + (L - half surface cells)/KG, in kg/m2h
	const double m = 6.0/(1/1e-5 + 1/1e-3 + (0.12 - 0.00075)/8e-5)*3600;
	const std::vector<std::vector<double> > in = allValues(results / "Air flux inside.v6o");
	const std::vector<std::vector<double> > out = allValues(results / "Air flux outside.v6o");
	ASSERT_EQ(in.size(), out.size());
	ASSERT_GT(in.size(), 8700u);
	// the air field is first solved when the time moves on from the start: no flux at hour 0
	EXPECT_EQ(in.front()[0], 0);
	EXPECT_EQ(in.front()[1], 0);
	for (std::size_t i = 1; i < in.size(); ++i) {
		// boundary sign convention (positive into the wall): the air enters inside and leaves outside
		EXPECT_NEAR(in[i][1], m, 0.005*m) << "hour " << in[i][0];
		EXPECT_NEAR(out[i][1], -in[i][1], 1e-6*m) << "hour " << in[i][0];
	}
	const std::vector<std::vector<double> > convected = allValues(results / "Convected vapour flux inside.v6o");
	const std::vector<std::vector<double> > diffusing = allValues(results / "Diffusing vapour flux inside.v6o");
	double convectedSum = 0, diffusingSum = 0;
	for (std::size_t i = 0; i < convected.size(); ++i) {
		convectedSum += convected[i][1];
		diffusingSum += diffusing.at(i)[1];
	}
	EXPECT_GT(convectedSum, 3*diffusingSum);

	auto winterPeak = [&]() {
		double peak = 0;
		for (const std::vector<double> & row : allValues(root("Exfiltration1D") / "results/Moisture mass density cold side.v6o"))
			if (row[0] < 90*24)
				peak = std::max(peak, row[1]);
		return peak;
	};
	const double leaky = winterPeak();
	fs::remove_all(root("Exfiltration1D"));
	editProject("Exfiltration1D", "<KOR:Parameter name=\"ConstantValue\" unit=\"Pa\">101331</KOR:Parameter>",
				"<KOR:Parameter name=\"ConstantValue\" unit=\"Pa\">101325</KOR:Parameter>");
	ASSERT_EQ(run("Exfiltration1D"), 0) << m_output;
	const double tight = winterPeak();
	EXPECT_GT(leaky, 5*tight) << "with exfiltration " << leaky << " kg/m3, without " << tight << " kg/m3";
}


TEST_F(ExampleRun, SaltDryingAccumulatesAndCrystallisesSaltUnderTheSurface) {
	ASSERT_EQ(run("SaltDrying1D"), 0) << m_output;
	expectRunFiles("SaltDrying1D");
	expectMatchesReference("SaltDrying1D");
	expectNoWarnings("SaltDrying1D");
	const fs::path results = root("SaltDrying1D") / "results";
	// no salt leaves the brick: dissolved and crystallised salt together stay the same day by day
	// (kg per m2 of wall, within the six digits of the files)
	const std::vector<std::vector<double> > dissolved = allValues(results / "Dissolved salt total.v6o");
	const std::vector<std::vector<double> > halite = allValues(results / "Halite total.v6o");
	ASSERT_EQ(dissolved.size(), halite.size());
	ASSERT_GT(dissolved.size(), 50u);
	const double salt0 = dissolved.front().at(1) + halite.front().at(1);
	EXPECT_EQ(halite.front().at(1), 0);
	for (std::size_t i = 0; i < dissolved.size(); ++i)
		EXPECT_NEAR(dissolved[i].at(1) + halite[i].at(1), salt0, 1e-5*salt0) << "hour " << dissolved[i][0];
	// the brick dries out and most of the salt crystallises
	EXPECT_GT(halite.back().at(1), 0.75*salt0);

	// after ten days halite has formed under the drying surface only, and only where the solution
	// has reached saturation (6.1 mol/kg); the deep brick's solution is still far from it
	const std::vector<std::vector<double> > profile = allValues(results / "SaltModel - Mass Density of Halite.v6o");
	const std::vector<std::vector<double> > molality = allValues(results / "SaltModel - Molality of Solution.v6o");
	ASSERT_EQ(profile.size(), molality.size());
	const std::vector<double> * h10 = nullptr, * b10 = nullptr;
	for (std::size_t i = 0; i < profile.size(); ++i)
		if (std::fabs(profile[i][0] - 240) < 1e-6) {
			h10 = &profile[i];
			b10 = &molality[i];
		}
	ASSERT_NE(h10, nullptr);
	const std::size_t n = h10->size() - 1;
	EXPECT_GT(h10->at(1), 100);
	EXPECT_EQ(h10->back(), 0);
	for (std::size_t k = 1; k <= n; ++k) {
		if (h10->at(k) > 0) {
			EXPECT_GT(b10->at(k), 0.99*6.1) << "element " << k - 1;
		}
	}
	EXPECT_LT(b10->back(), 3);
	// at the end the salt lies where the water left: most under the surface
	EXPECT_GT(profile.back().at(1), 20*profile.back().back());
}


/*	Results that hold for the example, not for one path of the integrator: the run with a
	relative tolerance a trifle away from the example's own (which moves every step, as another
	compiler or processor does) and the run with far tighter tolerances both match the same
	stored reference.
*/
struct NearbyTolerance {
	const char *	name;
	const char *	example;
	const char *	relTol;
};

class ExampleNearbyTolerance : public ExampleRun, public ::testing::WithParamInterface<NearbyTolerance> {};

TEST_P(ExampleNearbyTolerance, MatchesTheReference) {
	const NearbyTolerance & c = GetParam();
	auto steps = [&]() {
		const std::string summary = VallornTest::TempDir::readFile(root(c.example) / "log/summary.txt");
		const std::size_t pos = summary.find("IntegratorSteps=");
		return pos == std::string::npos ? std::string() : summary.substr(pos, summary.find('\n', pos) - pos);
	};
	ASSERT_EQ(run(c.example), 0) << m_output;
	const std::string defaultSteps = steps();
	fs::remove_all(root(c.example));
	// the example's own tolerance is replaced, else one is added
	const std::string relTol = "<KOR:Parameter name=\"RelTol\" unit=\"---\">";
	const std::string text = VallornTest::TempDir::readFile(m_work.m_path / c.example / (std::string(c.example) + ".v6p"));
	const std::size_t pos = text.find(relTol);
	if (pos == std::string::npos)
		editProject(c.example, "<SolverParameter>", "<SolverParameter>\n\t\t\t" + relTol + c.relTol + "</KOR:Parameter>");
	else
		editProject(c.example, text.substr(pos, text.find('<', pos + relTol.size()) - pos), relTol + c.relTol);
	ASSERT_EQ(run(c.example), 0) << m_output;
	// the tolerance took effect: the integrator went another way
	EXPECT_NE(steps(), defaultSteps);
	VallornTest::expectMatchesExampleReference(root(c.example) / "results",
											   fs::path(REFERENCES) / (std::string(c.example) + ".ref"));
}

const NearbyTolerance NEARBY_TOLERANCES[] = {
	{ "SaltDrying1DAbove",		"SaltDrying1D",		"1.00000001e-5" },
	{ "SaltDrying1DBelow",		"SaltDrying1D",		"0.9999999e-5" },
	{ "SaltDrying1DTight",		"SaltDrying1D",		"1e-7" },
	{ "Exfiltration1DAbove",	"Exfiltration1D",	"1.00000001e-6" },
	{ "Exfiltration1DBelow",	"Exfiltration1D",	"0.9999999e-6" },
	{ "Exfiltration1DTight",	"Exfiltration1D",	"1e-8" },
};

INSTANTIATE_TEST_SUITE_P(Examples, ExampleNearbyTolerance, ::testing::ValuesIn(NEARBY_TOLERANCES),
	[](const ::testing::TestParamInfo<NearbyTolerance> & info) { return std::string(info.param.name); });


// The drying brick with a 2 mol/kg solution (on the example's grid, whose surface cell is
// 0.02 mm thin): the salt fills the pores under the surface, but crystals (halite 2165 kg/m3)
// and solution never take more than the brick's open porosity of 0.32 m3/m3, and no salt is lost
// on the way.
TEST_F(ExampleRun, SaltCrystalsStayWithinThePores) {
	editProject("SaltDrying1D", "<Reference>1</Reference>", "<Reference>2</Reference>");
	ASSERT_EQ(run("SaltDrying1D"), 0) << m_output;
	const fs::path results = root("SaltDrying1D") / "results";
	const std::vector<std::vector<double> > halite = allValues(results / "SaltModel - Mass Density of Halite.v6o");
	const std::vector<std::vector<double> > water = allValues(results / "Moisture mass density profile.v6o");
	ASSERT_EQ(halite.size(), water.size());
	ASSERT_GT(halite.size(), 50u);
	const double por = 0.32;
	for (std::size_t i = 0; i < halite.size(); ++i)
		for (std::size_t k = 1; k < halite[i].size(); ++k)
			ASSERT_LE(halite[i][k]/2165 + water[i][k]/1000, por*(1 + 1e-3))
				<< "hour " << halite[i][0] << ", element " << k - 1;
	// the surface cell is full of crystals (without the limit it held 0.54 m3/m3)
	EXPECT_GT(halite.back().at(1)/2165, 0.95*por);
	const std::vector<std::vector<double> > dissolved = allValues(results / "Dissolved salt total.v6o");
	const std::vector<std::vector<double> > total = allValues(results / "Halite total.v6o");
	const double salt0 = dissolved.front().at(1) + total.front().at(1);
	for (std::size_t i = 0; i < dissolved.size(); ++i)
		EXPECT_NEAR(dissolved[i].at(1) + total[i].at(1), salt0, 1e-5*salt0) << "hour " << dissolved[i][0];
}


TEST_F(ExampleRun, VOCEmissionIntoAVentilatedRoom) {
	ASSERT_EQ(run("VOCEmission1D"), 0) << m_output;
	expectRunFiles("VOCEmission1D");
	expectMatchesReference("VOCEmission1D");
	expectNoWarnings("VOCEmission1D");
	const fs::path results = root("VOCEmission1D") / "results";
	const std::vector<std::vector<double> > adsorbed = allValues(results / "Toluene adsorbed in the board.v6o");
	const std::vector<std::vector<double> > pores = allValues(results / "Toluene in the pores of the board.v6o");
	const std::vector<std::vector<double> > room = allValues(results / "Toluene in the room air.v6o");
	const std::vector<std::vector<double> > vented = allValues(results / "Toluene exchanged by ventilation.v6o");
	const std::vector<std::vector<double> > concentration = allValues(results / "Room air concentration.v6o");
	ASSERT_EQ(adsorbed.size(), 30u*24 + 1);
	ASSERT_EQ(vented.size(), adsorbed.size());
	// 16 mm of board with 5 g/m3 at the start
	const double m0 = 0.016*0.005;
	EXPECT_NEAR(adsorbed.front().at(1), m0, 1e-12);
	for (std::size_t i = 0; i < adsorbed.size(); ++i) {
		// what the board and the room no longer hold, the air change has taken away: the running
		// total of the removal (trapezoid of each step) closes the balance to 2e-4 of the toluene
		// taken away over the month (the end value of each step alone was 4e-3 off)
		const double held = adsorbed[i].at(1) + pores[i].at(1) + room[i].at(1);
		EXPECT_NEAR(held - vented[i].at(1), m0, 2e-4*std::fabs(vented.back().at(1))) << "hour " << adsorbed[i][0];
		// the room air holds what its concentration says: 2.5 m3 per m2 of board
		EXPECT_NEAR(room[i].at(1), 2.5*concentration[i].at(1)*1e-6, 1e-5*room[i].at(1)) << "hour " << adsorbed[i][0];
		EXPECT_LE(vented[i].at(1), 0);
	}
	// the room concentration peaks within the first hours (the air change needs some time to
	// balance the emission) and then falls as the board's surface is depleted
	std::size_t top = 1;
	for (std::size_t i = 1; i < concentration.size(); ++i)
		if (concentration[i].at(1) > concentration[top].at(1))
			top = i;
	EXPECT_LE(concentration[top].at(0), 3);
	const double peak = concentration[top].at(1);
	EXPECT_GT(peak, concentration.back().at(1)*5);
	for (std::size_t i = top + 1; i < concentration.size(); ++i)
		EXPECT_LE(concentration[i].at(1), concentration[i - 1].at(1)*(1 + 1e-9)) << "hour " << concentration[i][0];
	// after a month part of the toluene is still in the board
	EXPECT_GT(adsorbed.back().at(1), 0.3*m0);
	EXPECT_LT(adsorbed.back().at(1), 0.7*m0);
}
