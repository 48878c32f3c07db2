/*	Tests of the documentation: every file that a page shows as a complete example (a fenced
	block with "file=<name>" after the language) is taken from the page as it stands and read
	by the package's own readers, or run: the minimal project with its material and climate
	file runs with the console solver without a warning, the result and geometry examples read
	back, the binary climate container's dump and its Python writer give the same container,
	and the scripts that read results run on the results of the minimal project.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <MORVA_GeoFile.h>
#include <MORVA_Morva.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornTestSupport.h>

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const DOCS = VALLORN_DOCS_DIR;

/*! The example files of a page: file name -> contents. Fails the test on an unclosed block. */
std::map<std::string, std::string> exampleFiles(const std::string & page) {
	std::ifstream in(fs::path(DOCS) / page);
	EXPECT_TRUE(in.good()) << page;
	std::map<std::string, std::string> files;
	std::string line;
	std::string name;
	std::string text;
	bool inBlock = false;
	while (std::getline(in, line)) {
		if (line.compare(0, 3, "```") == 0) {
			if (inBlock) {
				if (!name.empty())
					files[name] = text;
				inBlock = false;
				continue;
			}
			inBlock = true;
			text.clear();
			const std::size_t pos = line.find(" file=");
			name = (pos == std::string::npos) ? std::string() : line.substr(pos + 6);
			continue;
		}
		if (inBlock)
			text += line + "\n";
	}
	EXPECT_FALSE(inBlock) << page << ": a code block is not closed";
	return files;
}

/*! Writes the example files of the pages into the directory. */
void writeExamples(const fs::path & dir, const std::vector<std::string> & pages) {
	for (const std::string & page : pages)
		for (const auto & f : exampleFiles(page))
			std::ofstream(dir / f.first, std::ios::binary) << f.second;
}

/*! Quotes a word for the shell. */
std::string shellQuote(const std::string & s) {
	std::string q = "'";
	for (char c : s)
		q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
	return q + "'";
}

/*! Runs a shell command in the directory; returns the exit code and keeps the output. */
int runIn(const fs::path & dir, const std::string & command, std::string & output) {
	const fs::path outFile = dir / "command_output.txt";
	const std::string cmd = "cd " + shellQuote(dir.string()) + " && " + command + " < /dev/null > " +
							shellQuote(outFile.string()) + " 2>&1";
	const int status = std::system(cmd.c_str());
	output = VallornTest::TempDir::readFile(outFile);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/*! True when the shell finds the program. */
bool haveProgram(const std::string & program) {
	return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

/*! A Python interpreter that imports the modules ("" for none), empty when there is none. */
std::string pythonWith(const std::string & modules) {
	for (const char * python : { "/usr/bin/python3", "python3" }) {
		if (!haveProgram(python))
			continue;
		const std::string check = std::string(python) + (modules.empty() ? std::string(" -c pass") : " -c 'import " + modules + "'");
		if (std::system((check + " > /dev/null 2>&1").c_str()) == 0)
			return python;
	}
	return std::string();
}

/*! The bytes of an "xxd" dump: the hex groups between the offset and the text column. */
std::string bytesOfDump(const std::string & dump) {
	std::string bytes;
	std::istringstream lines(dump);
	std::string line;
	while (std::getline(lines, line)) {
		const std::size_t colon = line.find(':');
		if (colon == std::string::npos)
			continue;
		// the hex part ends at the two blanks before the text column
		const std::string hex = line.substr(colon + 1, line.find("  ", colon + 1) - colon - 1);
		std::string digits;
		for (char c : hex)
			if (c != ' ')
				digits += c;
		for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
			bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
	}
	return bytes;
}


/*! The minimal project of the project-file page with its material and climate file, run once
	for all tests that need its results.
*/
class MinimalProject : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		m_dir = new VallornTest::TempDir("vallorn_docs");
		writeExamples(m_dir->m_path, { "project-file.md", "material-file.md", "climate-files.md" });
		m_exitCode = runIn(m_dir->m_path, shellQuote(SOLVER) + " -x MyWall.v6p", m_output);
	}
	static void TearDownTestSuite() {
		delete m_dir;
		m_dir = nullptr;
	}
	void SetUp() override {
		ASSERT_EQ(m_exitCode, 0) << m_output;
	}

	static VallornTest::TempDir *	m_dir;
	static int						m_exitCode;
	static std::string				m_output;
};

VallornTest::TempDir * MinimalProject::m_dir = nullptr;
int MinimalProject::m_exitCode = -1;
std::string MinimalProject::m_output;

} // namespace


TEST_F(MinimalProject, RunsWithoutWarningAndWritesItsOutputs) {
	const fs::path root = m_dir->m_path / "MyWall";
	const std::string log = VallornTest::TempDir::readFile(root / "log/screenlog.txt");
	const std::size_t warning = log.find("[Warning ]");
	EXPECT_EQ(warning, std::string::npos) << log.substr(warning == std::string::npos ? 0 : warning, 400);
	for (const char * f : { "results/Moisture mass.v6o", "results/Temperature profile.v6o", "var/restart.bin" })
		EXPECT_TRUE(fs::is_regular_file(root / f)) << f;

	// ten days of hourly outputs, one column per element of the profile
	MORVA::Morva profile;
	profile.read((root / "results/Temperature profile.v6o").string());
	EXPECT_EQ(profile.m_timepoints.size(), 241u);
	EXPECT_EQ(profile.m_indices.size(), 9u);
}


TEST_F(MinimalProject, RestartScriptListsTheLastBlock) {
	const std::string python = pythonWith("");
	if (python.empty())
		GTEST_SKIP() << "no Python interpreter";
	writeExamples(m_dir->m_path, { "restart-file.md" });
	std::string output;
	ASSERT_EQ(runIn(m_dir->m_path, python + " read_restart.py", output), 0) << output;
	// the run ends after 10 days: the last block holds 864000 s
	EXPECT_NE(output.find("t = 864000 s, "), std::string::npos) << output;
}


TEST_F(MinimalProject, ResultReadingScriptsRun) {
	writeExamples(m_dir->m_path, { "first-project.md" });
	const std::string python = pythonWith("numpy, pandas");
	if (!python.empty()) {
		std::string output;
		ASSERT_EQ(runIn(m_dir->m_path, python + " read_results.py 'MyWall/results/Temperature profile.v6o'", output), 0)
			<< output;
		EXPECT_NE(output.find("Temperature in C, 241 output times"), std::string::npos) << output;
		EXPECT_NE(output.find("last output time: 240 h"), std::string::npos) << output;
		ASSERT_EQ(runIn(m_dir->m_path, python + " read_results.py 'MyWall/results/Moisture mass.v6o'", output), 0)
			<< output;
		EXPECT_NE(output.find("Moisture mass density in kg, 241 output times"), std::string::npos) << output;
	}
	if (haveProgram("gnuplot")) {
		std::string output;
		ASSERT_EQ(runIn(m_dir->m_path, "gnuplot plot_results.gp", output), 0) << output;
		EXPECT_NE(output.find("moisture mass"), std::string::npos) << output;
	}
	if (python.empty() || !haveProgram("gnuplot"))
		GTEST_SKIP() << "Python with numpy and pandas, or gnuplot, is not installed";
}


TEST(DocsExamples, ResultAndGeometryFilesReadBack) {
	VallornTest::TempDir dir;
	writeExamples(dir.m_path, { "output-files.md", "geometry-file.md" });

	MORVA::Morva mass;
	mass.read((dir.m_path / "MoistureMass.v6o").string());
	EXPECT_EQ(mass.m_quantityKeyword, "MoistureMassDensity");
	EXPECT_EQ(mass.m_valueUnit, "kg");
	EXPECT_EQ(mass.m_spaceType, MORVA::Morva::ST_INTEGRAL);
	EXPECT_EQ(mass.m_timepoints.size(), 3u);

	MORVA::Morva profile;
	profile.read((dir.m_path / "TemperatureProfile.v6o").string());
	EXPECT_EQ(profile.m_quantityKeyword, "Temperature");
	EXPECT_EQ(profile.m_spaceType, MORVA::Morva::ST_SINGLE);
	EXPECT_EQ(profile.m_indices.size(), 9u);
	EXPECT_EQ(profile.m_timepoints.size(), 4u);

	MORVA::GeoFile geometry;
	geometry.read((dir.m_path / "MyWall.g6a").string());
	ASSERT_EQ(geometry.m_materials.size(), 1u);
	EXPECT_EQ(geometry.m_materials[0].ID, 201u);
	EXPECT_EQ(geometry.m_materials[0].name.substr(0, 8), "My brick");
	EXPECT_EQ(geometry.m_elements.size(), 9u);
	EXPECT_EQ(geometry.m_sides.size(), 10u);
	EXPECT_EQ(geometry.m_xWidths.size(), 9u);
}


TEST(DocsExamples, ClimateContainerDumpAndWriterAgree) {
	std::map<std::string, std::string> files = exampleFiles("climate-files.md");
	ASSERT_EQ(files.count("Docville.c6b.hex"), 1u);
	const std::string bytes = bytesOfDump(files["Docville.c6b.hex"]);

	ZELM::ClimateDataLoader climate;
	std::istringstream in(bytes);
	climate.readClimateDataKOR(in, false);
	EXPECT_EQ(climate.m_city, "Docville");
	EXPECT_EQ(climate.m_latitudeInDegree, 51);
	EXPECT_EQ(climate.m_dataTimePoints, (std::vector<double>{ 0, 43200 }));
	EXPECT_EQ(climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE], (std::vector<double>{ -2, 6 }));
	EXPECT_EQ(climate.m_data[ZELM::ClimateDataLoader::CQ_AIR_PRESSURE], (std::vector<double>{ 101325, 101325 }));

	const std::string python = pythonWith("");
	if (python.empty())
		GTEST_SKIP() << "no Python interpreter to run the writer";
	VallornTest::TempDir dir;
	writeExamples(dir.m_path, { "climate-files.md" });
	std::string output;
	ASSERT_EQ(runIn(dir.m_path, python + " write_c6b.py", output), 0) << output;
	EXPECT_TRUE(VallornTest::TempDir::readFile(dir.m_path / "Docville.c6b") == bytes);
}


TEST(DocsExamples, EveryPageIsLinkedFromTheReadme) {
	const std::string readme = VallornTest::TempDir::readFile(fs::path(DOCS) / ".." / "README.md");
	for (const char * page : { "project-file.md", "material-file.md", "climate-files.md", "output-files.md",
							   "geometry-file.md", "restart-file.md", "first-project.md", "keywords.md", "validation.md" })
		EXPECT_NE(readme.find(std::string("docs/") + page), std::string::npos) << page;
}
