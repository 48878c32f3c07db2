/*	Grid convergence of the shipped examples: each example is run on its own grid and on the
	grid with every element halved (split by the grid code's own operations, so that every
	assignment follows), and the outputs its README discusses must agree within 1 % of their
	range over the run, at every output time. A layer of an AIR material is one well-mixed
	zone, not a column of cells: it keeps its single element. Directions with a single step
	(the depth of a plane section, the height of a one-dimensional wall) are no grid to refine.
	An output of a surface element (one cell at an end of the grid, or a point in it) is an
	output of the surface element of the halved grid as well.
*/
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include <KOR_Exception.h>
#include <MM_Material.h>
#include <MM_MaterialIdentification.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_Project.h"

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;

int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }


/*! An example and the outputs its README discusses. */
struct ConvergenceCase {
	const char *				name;
	std::vector<std::string>	outputs;
};

std::ostream & operator<<(std::ostream & o, const ConvergenceCase & c) { return o << c.name; }

const ConvergenceCase CASES[] = {
	{"Wall1D", {"Moisture mass total", "Moisture mass density brick", "Moisture mass density mineral wool",
				"Heat flux inside", "Heat flux outside", "Vapour flux inside", "Vapour flux outside",
				"Surface temperature inside", "Surface relative humidity inside"}},
	{"Section2D", {"Moisture mass total", "Surface temperature inside", "Surface relative humidity inside",
				   "Minimum surface temperature inside", "Heat flow inside", "Heat flow outside",
				   "Vapour flow inside", "Vapour flow outside"}},
	{"Exfiltration1D", {"Air flux inside", "Air flux outside", "Convected vapour flux inside",
						"Diffusing vapour flux inside", "Moisture mass density cold side", "Moisture mass total"}},
	{"HeatedScreed2D", {"Heat flow to the room", "Heat flow to the basement", "Floor surface temperature",
						"Stored heat", "Pipe 1 - PipeCollectorQdot", "Pipe 2 - PipeCollectorQdot",
						"Pipe 3 - PipeCollectorQdot", "Pipe 3 - PipeCollectorTr"}},
	{"RainPenetration1D", {"Moisture mass render", "Moisture mass brick", "Moisture mass total",
						   "Relative humidity behind the render", "Rain absorbed at the surface",
						   "Rain deposited behind the render in total"}},
	{"SaltDrying1D", {"Moisture mass total", "Dissolved salt total", "Halite total", "Vapour flux at the surface"}},
	{"VOCEmission1D", {"Room air concentration", "Toluene adsorbed in the board", "Toluene in the room air",
					   "Toluene exchanged by ventilation"}},
	{"ExteriorWall", {"Moisture mass total", "Moisture mass brick", "Moisture mass mineral wool",
					  "Relative humidity brick behind insulation", "Surface relative humidity inside",
					  "Surface temperature inside", "Rain absorbed at the surface", "Heat flux inside"}},
};


/*! Names of the project's materials whose files carry the flag AIR. */
std::set<std::string> airMaterials(const VALLORN::Project & p, const fs::path & projectDir) {
	std::map<std::string, KOR::Path> placeholders = p.placeholders;
	placeholders["Project Directory"] = KOR::Path(projectDir.string());
	std::set<std::string> air;
	for (const VALLORN::MaterialReference & m : p.materials.m_materialReferences) {
		MM::Material mat;
		mat.read(m.m_filePath.withReplacedPlaceholders(placeholders));
		if (mat.m_identification.m_flags & MM::MaterialIdentification::AIR)
			air.insert(m.m_name);
	}
	return air;
}


/*! Splits every element of the project into halves, in each direction with more than one step,
	except the lines whose material cells are all AIR.
*/
void halveGrid(VALLORN::Project & p, const std::set<std::string> & air) {
	KOR::UnitVector * steps[3] = {&p.discretization.m_xSteps, &p.discretization.m_ySteps, &p.discretization.m_zSteps};
	std::vector<VALLORN::Assignment> & assignments = p.assignments.m_assignments;
	for (int d = 0; d < 3; ++d) {
		if (steps[d]->size() < 2)
			continue;
		const unsigned int n = static_cast<unsigned int>(steps[d]->size());
		// the lines of the direction covered by a material other than AIR
		std::vector<bool> refine(n, false);
		for (const VALLORN::Assignment & a : assignments) {
			if (a.m_type != VALLORN::Assignment::AT_Material || air.count(a.m_reference) != 0)
				continue;
			const unsigned int first = d == 0 ? a.m_range.m_left : (d == 1 ? a.m_range.m_bottom : a.m_range.m_back);
			const unsigned int last = d == 0 ? a.m_range.m_right : (d == 1 ? a.m_range.m_top : a.m_range.m_front);
			for (unsigned int i = first; i <= last && i < n; ++i)
				refine[i] = true;
		}
		// outputs of the surface element (a single cell at either end of the direction, or a point
		// in it) stay outputs of the surface element
		std::vector<int> atEnd(assignments.size(), 0);	// 1 lower end, 2 upper end
		for (std::size_t k = 0; k < assignments.size(); ++k) {
			const VALLORN::Assignment & a = assignments[k];
			if (a.m_type != VALLORN::Assignment::AT_Output)
				continue;
			if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
				const double c = d == 0 ? a.m_x : (d == 1 ? a.m_y : a.m_z);
				const double total = std::accumulate(steps[d]->m_values.begin(), steps[d]->m_values.end(), 0.0);
				if (c < steps[d]->m_values.front())
					atEnd[k] = 1;
				else if (c > total - steps[d]->m_values.back())
					atEnd[k] = 2;
				continue;
			}
			const unsigned int first = d == 0 ? a.m_range.m_left : (d == 1 ? a.m_range.m_bottom : a.m_range.m_back);
			const unsigned int last = d == 0 ? a.m_range.m_right : (d == 1 ? a.m_range.m_top : a.m_range.m_front);
			if (first == last && first == 0)
				atEnd[k] = 1;
			else if (first == last && last == n - 1)
				atEnd[k] = 2;
		}
		for (unsigned int i = n; i-- > 0; ) {
			if (!refine[i])
				continue;
			std::vector<double> halves;
			const double w = steps[d]->m_values[i];
			VALLORN::Disc::equidistantDisc(w, w / 2, halves);
			VALLORN::Disc::modifySteps(1 << d, halves, i, i, static_cast<unsigned int>(steps[0]->size()),
									   static_cast<unsigned int>(steps[1]->size()),
									   static_cast<unsigned int>(steps[2]->size()), steps[d]->m_values, assignments);
		}
		const std::vector<double> & w = steps[d]->m_values;
		const double total = std::accumulate(w.begin(), w.end(), 0.0);
		for (std::size_t k = 0; k < assignments.size(); ++k) {
			if (atEnd[k] == 0)
				continue;
			VALLORN::Assignment & a = assignments[k];
			if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
				double & c = d == 0 ? a.m_x : (d == 1 ? a.m_y : a.m_z);
				c = atEnd[k] == 1 ? w.front() / 2 : total - w.back() / 2;
				continue;
			}
			unsigned int & first = d == 0 ? a.m_range.m_left : (d == 1 ? a.m_range.m_bottom : a.m_range.m_back);
			unsigned int & last = d == 0 ? a.m_range.m_right : (d == 1 ? a.m_range.m_top : a.m_range.m_front);
			if (atEnd[k] == 1)
				last = first;
			else
				first = last;
		}
	}
}


/*! The values of a row of a result file (time first) compared with a row of the other grid:
	all of them when both rows have as many, else (an output over elements along a halved
	direction) the smallest and the largest.
*/
std::vector<double> comparedValues(const std::vector<double> & row, std::size_t otherSize) {
	if (row.size() == otherSize)
		return std::vector<double>(row.begin() + 1, row.end());
	return {*std::min_element(row.begin() + 1, row.end()), *std::max_element(row.begin() + 1, row.end())};
}


class ExampleGrid : public ::testing::TestWithParam<ConvergenceCase> {};

} // namespace


TEST_P(ExampleGrid, DiscussedOutputsChangeLessThanOnePercentWhenEveryElementIsHalved) {
	const ConvergenceCase & c = GetParam();
	VallornTest::TempDir work;
	VallornTest::copyExampleTree(EXAMPLES, work.m_path);
	const fs::path dir = work.m_path / c.name;
	const std::string halvedName = std::string(c.name) + "Halved";
	std::size_t elements = 0, halvedElements = 0;
	{
		VallornTest::CapturingMessageHandler quiet;
		VALLORN::Project p;
		p.readXML((dir / (std::string(c.name) + ".v6p")).string(), false);
		elements = p.discretization.m_xSteps.size() * p.discretization.m_ySteps.size();
		halveGrid(p, airMaterials(p, dir));
		halvedElements = p.discretization.m_xSteps.size() * p.discretization.m_ySteps.size();
		p.writeXML((dir / (halvedName + ".v6p")).string(), false);
	}
	ASSERT_GT(halvedElements, elements);

	// both runs at the same time, one thread each
	const std::string runs = "cd '" + dir.string() + "' && ('" + SOLVER + "' -x --num-threads=1 '" + c.name +
							 ".v6p' > shipped.out 2>&1 & '" + SOLVER + "' -x --num-threads=1 '" + halvedName +
							 ".v6p' > halved.out 2>&1; a=$?; wait $!; s=$?; test $a -eq 0 -a $s -eq 0) < /dev/null";
	ASSERT_EQ(exitCode(std::system(runs.c_str())), 0)
		<< VallornTest::TempDir::readFile(dir / "shipped.out") << VallornTest::TempDir::readFile(dir / "halved.out");

	for (const std::string & output : c.outputs) {
		SCOPED_TRACE(output);
		const std::vector<std::vector<double> > shipped =
			VallornTest::resultFileRows(dir / c.name / "results" / (output + ".v6o"));
		const std::vector<std::vector<double> > halved =
			VallornTest::resultFileRows(dir / halvedName / "results" / (output + ".v6o"));
		ASSERT_GT(shipped.size(), 1u);
		ASSERT_EQ(shipped.size(), halved.size());
		double lo = halved[0].at(1), hi = lo;
		for (const std::vector<double> & row : halved)
			for (std::size_t k = 1; k < row.size(); ++k) {
				lo = std::min(lo, row[k]);
				hi = std::max(hi, row[k]);
			}
		const double range = hi - lo;
		double worst = 0, worstTime = 0;
		for (std::size_t i = 0; i < shipped.size(); ++i) {
			ASSERT_EQ(shipped[i][0], halved[i][0]);
			const std::vector<double> a = comparedValues(shipped[i], halved[i].size());
			const std::vector<double> b = comparedValues(halved[i], shipped[i].size());
			for (std::size_t k = 0; k < a.size(); ++k) {
				const double dev = std::fabs(a[k] - b[k]);
				if (dev > worst) {
					worst = dev;
					worstTime = shipped[i][0];
				}
			}
		}
		std::cout << c.name << " | " << output << " | range " << range << " | largest change " << worst
				  << " (" << (range > 0 ? 100 * worst / range : 0.0) << " %) at " << worstTime << std::endl;
		EXPECT_LE(worst, 0.01 * range) << "largest change " << worst << " at time " << worstTime << ", range " << range;
	}
}

INSTANTIATE_TEST_SUITE_P(ShippedExamples, ExampleGrid, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<ConvergenceCase> & info) { return std::string(info.param.name); });
