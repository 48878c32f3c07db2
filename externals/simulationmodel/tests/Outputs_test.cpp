/*	Tests of the outputs: element and side selection of the output assignments, output
	files and their headers, the geometry file, messages and warnings, space reduction,
	the next output time, layer lists and restarts (existing results are cut back only
	when the run can continue, and never damaged otherwise).
*/
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TIVANO_RestartFile.h>

#include <VallornTestSupport.h>

#include <MORVA_Morva.h>

#include <VALLORN_OutputFile.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ElementData;
using VALLORN_MODEL::ModelImpl;
using VALLORN_MODEL::QuantityDescription;
using VALLORN_MODEL::SideData;

namespace {

const std::string BRICK = materialRef("Brick", "Brick_17.m6");

/*! XML of an output definition on the hourly grid. */
std::string outputFile(const std::string & name, const std::string & quantity, const std::string & spaceType,
					   const std::string & timeType = "None", const std::string & unit = std::string())
{
	return "<OutputFile name=\"" + name + "\"><Quantity" + (unit.empty() ? std::string() : " unit=\"" + unit + "\"") +
		   ">" + quantity + "</Quantity><TimeType>" + timeType + "</TimeType><SpaceType>" + spaceType +
		   "</SpaceType><OutputGrid>Hourly</OutputGrid></OutputFile>";
}

/*! XML of an output assignment at a coordinate. */
std::string coordinateAssignment(const std::string & reference, const std::string & point) {
	return "<Assignment type=\"Output\" location=\"Coordinate\"><Reference>" + reference +
		   "</Reference><Range>0 0 0 0</Range><KOR:Point3D>" + point + "</KOR:Point3D></Assignment>";
}

/*! A one-dimensional wall of three brick columns (0.1, 0.2, 0.3 m) between the detailed
	interfaces "Outside" (left) and "Inside" (right), with the given output definitions and
	output assignments, written into dir as "wall.v6p".
*/
std::string writeWall(const VallornTest::TempDir & dir, const std::string & outputFiles,
					  const std::string & outputAssignments, const std::string & init = std::string(),
					  const std::string & xSteps = "0.1 0.2 0.3")
{
	std::string text =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<VallornProject fileVersion=\"6.1.0\">\n";
	if (!init.empty())
		text += "<Init><SimulationParameter>" + init + "</SimulationParameter></Init>\n";
	text +=
		"\t<Materials>\n\t\t" + BRICK + "\n\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">" + xSteps + "</XSteps>\n"
		"\t\t<YSteps unit=\"m\">1</YSteps>\n"
		"\t\t<ZSteps unit=\"m\">1</ZSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions><Interfaces>" + detailedInterface("Outside") + detailedInterface("Inside") + "</Interfaces></Conditions>\n"
		"\t<Outputs><OutputGrids><OutputGrid name=\"Hourly\"><Interval>"
		"<KOR:Parameter name=\"Start\" unit=\"h\">0</KOR:Parameter>"
		"<KOR:Parameter name=\"Duration\" unit=\"d\">10</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval></OutputGrid></OutputGrids>"
		"<OutputFiles>" + outputFiles + "</OutputFiles></Outputs>\n"
		"\t<Assignments>" +
		assignment("Material", "Element", "Brick", "0 0 2 0") +
		assignment("Interface", "Left", "Outside", "0 0 0 0") +
		assignment("Interface", "Right", "Inside", "2 0 2 0") + outputAssignments +
		"</Assignments>\n"
		"</VallornProject>\n";
	return dir.writeFile("wall.v6p", text);
}

/*! A model on a written wall project, discretised, with the quantity definitions loaded and
	the project file known to the model (as the facade sets it).
*/
struct WallModel {
	WallModel(const VallornTest::TempDir & dir, const std::string & projectFile) : t(projectFile) {
		ModelImpl & m = *t;
		m.projectDirectory = KOR::Path(dir.m_path.string());
		m.projectFileName = KOR::Path("wall.v6p");
		m.loadBuiltInQuantities();
		const std::vector<KOR::Quantity> definitions = m.quantityManager.quantities();
		for (const KOR::Quantity & q : definitions)
			if (q.m_type == KOR::Quantity::QT_FLUX) {
				KOR::Quantity b = q;
				b.m_type = KOR::Quantity::QT_BCFLUX;
				m.quantityManager.addQuantity(b);
			}
	}
	/*! Definitions, materials, discretisation; then the slot lists the modules would generate. */
	void setup() {
		try {
			t.setupAll();
		}
		catch (KOR::Exception & ex) {
			std::cerr << ex.msgStack() << std::endl;
			throw;
		}
		ModelImpl & m = *t;
		m.stateQuantities = { QuantityDescription(KOR::Quantity::QT_STATE, "Temperature", VALLORN_MODEL::BEID_NONE) };
		m.fluxQuantities = { QuantityDescription(KOR::Quantity::QT_FLUX, "FluxHeatConduction", VALLORN_MODEL::BEID_HEAT) };
		m.boundaryFluxQuantities = { QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction", VALLORN_MODEL::BEID_HEAT) };
		m.elementStates.assign(m.elements.size(), std::vector<double>(1, 0));
		m.sideFluxes.assign(m.sides.size(), std::vector<double>(1, 0));
		m.outputValueBuffer.assign(std::max(m.elements.size(), m.sides.size()), 0);
	}
	ModelImpl & operator*() { return *t; }
	TestModel t;
};

/*! Number of the element in grid column i. */
unsigned int elementInColumn(ModelImpl & m, int i) {
	for (const ElementData & e : m.elements)
		if (e.i == i)
			return static_cast<unsigned int>(e.n);
	ADD_FAILURE() << "no element in column " << i;
	return 0;
}

/*! Number of the vertical side at side column i (-1 when there is none). */
int verticalSide(ModelImpl & m, int i) {
	for (const SideData & s : m.sides)
		if (s.orientation == 0 && s.i == i)
			return s.n;
	return -1;
}

/*! The output definition of that name. */
const VALLORN::OutputFile & definition(ModelImpl & m, const std::string & name) {
	for (const VALLORN::OutputFile & f : m.project.outputs.files)
		if (f.m_name == name)
			return f;
	ADD_FAILURE() << "no output definition " << name;
	static VALLORN::OutputFile none;
	return none;
}

/*! Whole content of a file. */
std::string fileBytes(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/*! True when a message with exactly this text and type was recorded. */
bool hasMessage(const VallornTest::CapturingMessageHandler & capture, const std::string & text, int type) {
	for (const auto & e : capture.entries)
		if (e.text == text && e.type == type)
			return true;
	return false;
}

/*! Bytes of a file, empty when it cannot be read. */
std::string readText(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/*! One block of the solver framework's restart file: time, word count, words, checksum. */
std::string restartBlock(double t, const std::vector<double> & words) {
	const std::uint32_t m = static_cast<std::uint32_t>(words.size());
	std::string b(reinterpret_cast<const char *>(&t), sizeof(double));
	b.append(reinterpret_cast<const char *>(&m), sizeof(std::uint32_t));
	b.append(reinterpret_cast<const char *>(words.data()), words.size() * sizeof(double));
	const std::uint64_t checksum = TIVANO::RestartFile::hash(b.data(), b.size());
	b.append(reinterpret_cast<const char *>(&checksum), sizeof(checksum));
	return b;
}

/*! Writes the solver framework's restart file for the model's inputs with one block for time t
	(model time), states of the value 1 for the model's unknowns and extraWords more words.
*/
/*! The restart file header for the model's inputs. */
std::string restartHeader(ModelImpl & m) {
	m.collectRestartInputs();
	std::vector<char> header;
	TIVANO::RestartFile::appendHeader(header, m.restartInputs());
	return std::string(header.begin(), header.end());
}

void writeRestartFile(ModelImpl & m, double t, unsigned int extraWords = 0) {
	std::ofstream((m.directories.m_varDir / "restart.bin").str(), std::ios::binary)
		<< restartHeader(m) << restartBlock(t, std::vector<double>(m.unknownCount() + extraWords, 1.0));
}

} // namespace


TEST(AssignOutputFilesTest, ElementSideAndCoordinateSelections) {
	VallornTest::TempDir dir;
	const std::string outputs =
		outputFile("T", "Temperature", "Single") +				// elements of columns 1 and 2
		outputFile("Q", "FluxHeatConduction", "Mean") +			// all vertical sides of columns 0 and 1
		outputFile("QL", "FluxHeatConduction", "Single") +		// left side of every cell of the range
		outputFile("QR", "FluxHeatConduction", "Single") +		// right side of every cell of the range
		outputFile("P", "Temperature", "Single");				// coordinate on the border of columns 0 and 1
	const std::string assignments =
		assignment("Output", "Element", "T", "1 0 2 0") +
		assignment("Output", "Element", "Q", "0 0 1 0") +
		assignment("Output", "Left", "QL", "0 0 2 0") +
		assignment("Output", "Right", "QR", "0 0 2 0") +
		coordinateAssignment("P", "0.1 0.5 0.5");
	WallModel w(dir, writeWall(dir, outputs, assignments));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;

	EXPECT_EQ(definition(m, "T").m_objectIndices,
			  (std::set<unsigned int>{ elementInColumn(m, 1), elementInColumn(m, 2) }));
	const std::set<unsigned int> q = { static_cast<unsigned int>(verticalSide(m, 0)),
									   static_cast<unsigned int>(verticalSide(m, 1)),
									   static_cast<unsigned int>(verticalSide(m, 2)) };
	EXPECT_EQ(definition(m, "Q").m_objectIndices, q);
	auto sidesAt = [&](std::vector<int> columns) {
		std::set<unsigned int> s;
		for (int c : columns)
			s.insert(static_cast<unsigned int>(verticalSide(m, c)));
		return s;
	};
	EXPECT_EQ(definition(m, "QL").m_objectIndices, sidesAt({ 0, 1, 2 }));
	EXPECT_EQ(definition(m, "QR").m_objectIndices, sidesAt({ 1, 2, 3 }));
	EXPECT_EQ(definition(m, "P").m_objectIndices, std::set<unsigned int>{ elementInColumn(m, 0) });
	for (const char * text : { "Assigning output file definitions for vertical sides.\n",
							   "Assigning output file definitions for horizontal sides.\n" })
		EXPECT_TRUE(hasMessage(capture, text, KOR::MSG_PROGRESS)) << text;
}


TEST(AssignOutputFilesTest, Errors) {
	struct Case {
		std::string	outputs;
		std::string	assignments;
		std::string	message;
	};
	const Case cases[] = {
		{ outputFile("P", "Temperature", "Single"), coordinateAssignment("P", "0.61 0.5 0.5"),
		  "Output file assignment 'P' to coordinate [0.61,0.5,0.5] is outside of the defined geometry." },
		{ outputFile("T", "Temperature", "Single"), assignment("Output", "Left", "T", "0 0 0 0"),
		  "Invalid assignment location 'Left' for output of quantity 'Temperature'." },
		{ outputFile("Q", "FluxHeatConduction", "Single"), coordinateAssignment("Q", "0.2 0.5 0.5"),
		  "Invalid assignment location 'Coordinate' for output of quantity 'FluxHeatConduction'." },
		{ outputFile("X", "NoSuchQuantity", "Single"), assignment("Output", "Element", "X", "0 0 0 0"),
		  "Unkown or undefined quantity in output file 'X'" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		VallornTest::TempDir dir;
		WallModel w(dir, writeWall(dir, c.outputs, c.assignments));
		VallornTest::CapturingMessageHandler capture;
		KOR::Exception ex = VallornTest::catchKORException([&]() { w.setup(); });
		EXPECT_TRUE(VallornTest::stackHas(ex, c.message)) << VallornTest::stackText(ex);
	}
}


TEST(SetupOutputsTest, FilesHeadersAndMessages) {
	VallornTest::TempDir dir;
	const std::string outputs =
		outputFile("T", "Temperature", "Single") +
		outputFile("Q", "FluxHeatConduction", "Mean", "Mean", "W/m2") +
		outputFile("QL", "FluxHeatConduction", "Integral") +
		outputFile("W", "MoistureMassDensity", "Mean");		// not generated
	const std::string assignments =
		assignment("Output", "Element", "T", "0 0 2 0") +
		assignment("Output", "Element", "Q", "0 0 2 0") +
		assignment("Output", "Left", "QL", "0 0 0 0") +
		assignment("Output", "Element", "W", "0 0 2 0");
	WallModel w(dir, writeWall(dir, outputs, assignments));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	ASSERT_NO_THROW(m.setupOutputs(false));

	const std::string results = m.directories.m_resultsDir.str();
	ASSERT_EQ(m.outputData.size(), 4u);
	EXPECT_EQ(m.outputDefinitionCount, 4u);
	EXPECT_EQ(m.outputData[3].file, nullptr);
	EXPECT_FALSE(KOR::Path(results + "/W.v6o").exists());
	EXPECT_TRUE(hasMessage(capture, "Quantity with ID name 'MoistureMassDensity' is not being generated with current set "
							"of selected modules. Output is ignored.", KOR::MSG_WARNING));
	EXPECT_TRUE(hasMessage(capture, "Output definition 'Q' is assigned to at least one internal side, therefore field flux "
							"sign convention is used.\n", KOR::MSG_PROGRESS));
	EXPECT_TRUE(hasMessage(capture, "Output definition 'QL' is only assigned to boundary sides, therefore boundary flux "
							"sign convention is used.\n", KOR::MSG_PROGRESS));
	EXPECT_TRUE(hasMessage(capture, "Enabling computation of integral/min/max outputs because of output file '" + results +
							"/Q.v6o'. Note: this requires some additional computation after each step.\n", KOR::MSG_PROGRESS));
	EXPECT_TRUE(m.timeReductionActive);
	EXPECT_FALSE(m.outputData[1].boundarySignConvention);
	EXPECT_TRUE(m.outputData[2].boundarySignConvention);
	EXPECT_EQ(m.outputData[1].quantityIndex, 0);
	EXPECT_EQ(m.outputData[1].boundaryQuantityIndex, 0);

	// the files as written
	MORVA::Morva t;
	t.read(KOR::Path(results + "/T.v6o"));
	EXPECT_EQ(t.m_type, MORVA::Morva::T_FIELD);
	EXPECT_EQ(t.m_spaceType, MORVA::Morva::ST_SINGLE);
	EXPECT_EQ(t.m_timeType, MORVA::Morva::TT_NONE);
	EXPECT_EQ(t.m_quantityKeyword, "Temperature");
	EXPECT_EQ(t.m_valueUnit, "C");
	EXPECT_EQ(t.m_timeUnit, "h");
	EXPECT_EQ(t.m_projectFile, "wall.v6p");
	EXPECT_EQ(t.m_indices, (std::vector<unsigned int>{ 0, 1, 2 }));
	EXPECT_TRUE(t.m_timepoints.empty());

	MORVA::Morva q;
	q.read(KOR::Path(results + "/Q.v6o"));
	EXPECT_EQ(q.m_type, MORVA::Morva::T_FLUX);
	EXPECT_EQ(q.m_spaceType, MORVA::Morva::ST_MEAN);
	EXPECT_EQ(q.m_timeType, MORVA::Morva::TT_MEAN);
	EXPECT_EQ(q.m_valueUnit, "W/m2");
	EXPECT_EQ(q.m_indices.size(), 4u);	// the four vertical sides

	MORVA::Morva ql;
	ql.read(KOR::Path(results + "/QL.v6o"));
	EXPECT_EQ(ql.m_spaceType, MORVA::Morva::ST_INTEGRAL);
	// flux density integrated over the area: a power
	EXPECT_EQ(KOR::Unit(ql.m_valueUnit).baseUnitIndex(), KOR::Unit("W").baseUnitIndex()) << ql.m_valueUnit;

	// one geometry file, named after the project and the construction, referred to by the outputs
	const std::string geo = t.m_geoFilename.str();
	EXPECT_EQ(geo.compare(0, 5, "wall_"), 0) << geo;
	EXPECT_EQ(geo.substr(geo.size() - 4), ".g6a");
	EXPECT_TRUE(KOR::Path(results + "/" + geo).isFile());
	EXPECT_EQ(q.m_geoFilename.str(), geo);
	EXPECT_EQ(q.m_geoFileHash, t.m_geoFileHash);
}


TEST(SetupOutputsTest, GeometryFileNameFollowsTheConstruction) {
	auto geoName = [](const std::string & xSteps, const std::string & outputs) {
		VallornTest::TempDir dir;
		WallModel w(dir, writeWall(dir, outputs, assignment("Output", "Element", "T", "0 0 0 0"), std::string(), xSteps));
		VallornTest::CapturingMessageHandler capture;
		w.setup();
		(*w).setupOutputs(false);
		return (*w).outputData[0].file->m_geoFilename.str();
	};
	const std::string base = geoName("0.1 0.2 0.3", outputFile("T", "Temperature", "Single"));
	// other outputs, same construction: same name; other steps: another name
	EXPECT_EQ(geoName("0.1 0.2 0.3", outputFile("T", "Temperature", "Mean")), base);
	EXPECT_NE(geoName("0.1 0.2 0.4", outputFile("T", "Temperature", "Single")), base);
}


TEST(SetupOutputsTest, UnitErrors) {
	struct Case {
		std::string	unit;
		std::string	message;
	};
	const Case cases[] = {
		{ "furlong", "Invalid unit furlong requested for output file T." },
		{ "kg/m3", "Unit kg/m3 requested for output file T cannot be converted to base unit C defined for output quantity Temperature." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.unit);
		VallornTest::TempDir dir;
		WallModel w(dir, writeWall(dir, outputFile("T", "Temperature", "Single", "None", c.unit),
								   assignment("Output", "Element", "T", "0 0 2 0")));
		VallornTest::CapturingMessageHandler capture;
		ASSERT_NO_THROW(w.setup());
		KOR::Exception ex = VallornTest::expectKORException([&]() { (*w).setupOutputs(false); },
															"Error initializing output file 'T'", "[ModelImpl::createMorvaFiles]");
		EXPECT_TRUE(VallornTest::stackHas(ex, c.message)) << VallornTest::stackText(ex);
	}
}


TEST(OutputEvaluationTest, SpaceReductionAndSignConvention) {
	VallornTest::TempDir dir;
	const std::string outputs =
		outputFile("Tmean", "Temperature", "Mean") + outputFile("Tmax", "Temperature", "Max") +
		outputFile("Qends", "FluxHeatConduction", "Single") + outputFile("Qall", "FluxHeatConduction", "Single");
	const std::string assignments =
		assignment("Output", "Element", "Tmean", "0 0 1 0") + assignment("Output", "Element", "Tmax", "0 0 2 0") +
		assignment("Output", "Left", "Qends", "0 0 0 0") + assignment("Output", "Right", "Qends", "2 0 2 0") +
		assignment("Output", "Element", "Qall", "0 0 2 0");
	WallModel w(dir, writeWall(dir, outputs, assignments));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	ASSERT_NO_THROW(m.setupOutputs(false));

	// element volumes 0.1, 0.2 and 0.3 m3; values -10, -20, -30
	for (int i = 0; i < 3; ++i)
		m.elementStates[elementInColumn(m, i)][0] = -10.0 * (i + 1);
	m.evaluateElementOutput(m.outputData[0], 0);
	EXPECT_NEAR(m.outputValueBuffer[0], (0.1 * -10 + 0.2 * -20) / 0.3, 1e-12);
	m.evaluateElementOutput(m.outputData[1], 1);
	EXPECT_DOUBLE_EQ(m.outputValueBuffer[0], -10);	// the largest of negative values, not 0

	// every side carries the flux 5 in its slot (positive in the direction of the grid)
	for (std::size_t s = 0; s < m.sideFluxes.size(); ++s)
		m.sideFluxes[s][0] = 5;
	const unsigned int left = static_cast<unsigned int>(verticalSide(m, 0));
	const unsigned int right = static_cast<unsigned int>(verticalSide(m, 3));
	m.evaluateFluxOutput(m.outputData[2], 2);
	const std::vector<unsigned int> & ends = m.outputData[2].file->m_indices;
	ASSERT_EQ(ends.size(), 2u);
	for (std::size_t k = 0; k < 2; ++k) {
		if (ends[k] == left) {
			EXPECT_DOUBLE_EQ(m.outputValueBuffer[k], 5);	// into the construction: unchanged
		}
		if (ends[k] == right) {
			EXPECT_DOUBLE_EQ(m.outputValueBuffer[k], -5);	// upper boundary: reversed
		}
	}
	// with internal sides in the selection no value is reversed
	m.evaluateFluxOutput(m.outputData[3], 3);
	for (std::size_t k = 0; k < m.outputData[3].file->m_indices.size(); ++k)
		EXPECT_DOUBLE_EQ(m.outputValueBuffer[k], 5);

	// the next output time of the hourly grid, relative to the start of the interval
	EXPECT_DOUBLE_EQ(m.nextOutputTime(1800), 3600);
	m.project.outputs.grids.clear();
	EXPECT_DOUBLE_EQ(m.nextOutputTime(0), std::numeric_limits<double>::max());
}


TEST(OutputEvaluationTest, IntegralMinAndAreaWeightedFluxReduction) {
	VallornTest::TempDir dir;
	// name, quantity and space type of each definition, all over the three columns
	const char * const definitions[][3] = {
		{ "Tint", "Temperature", "Mean" }, { "Tmin", "Temperature", "Min" },
		{ "Qmean", "FluxHeatConduction", "Mean" }, { "Qint", "FluxHeatConduction", "Integral" },
		{ "Qmin", "FluxHeatConduction", "Min" }
	};
	std::string outputs, assignments;
	for (const auto & d : definitions) {
		outputs += outputFile(d[0], d[1], d[2]);
		assignments += assignment("Output", "Element", d[0], "0 0 2 0");
	}
	VallornTest::CapturingMessageHandler capture;
	WallModel w(dir, writeWall(dir, outputs, assignments));
	ASSERT_NO_THROW(w.setup());
	ASSERT_NO_THROW((*w).setupOutputs(false));
	ModelImpl & m = *w;

	// a temperature has no volume integral unit: the reduction is switched after the set-up
	m.project.outputs.files[0].m_spaceType = VALLORN::OutputFile::OST_Integral;

	// element volumes 0.1, 0.2 and 0.3 m3; values 10, -20, 30
	const double T[3] = { 10, -20, 30 };
	for (int i = 0; i < 3; ++i)
		m.elementStates[elementInColumn(m, i)][0] = T[i];
	m.evaluateElementOutput(m.outputData[0], 0);
	EXPECT_NEAR(m.outputValueBuffer[0], 0.1 * 10 - 0.2 * 20 + 0.3 * 30, 1e-12);
	m.evaluateElementOutput(m.outputData[1], 1);
	EXPECT_DOUBLE_EQ(m.outputValueBuffer[0], -20);

	// side s carries the flux 1 + s on the area 0.5 + s m2; with internal sides in the
	// selection the values are taken as they are
	for (std::size_t s = 0; s < m.sides.size(); ++s) {
		m.sideFluxes[s][0] = 1.0 + s;
		m.sides[s].area = 0.5 + s;
	}
	const std::vector<unsigned int> & selected = m.outputData[2].file->m_indices;
	ASSERT_GE(selected.size(), 2u);
	double sum = 0, area = 0, smallest = std::numeric_limits<double>::max();
	for (unsigned int s : selected) {
		sum += (0.5 + s) * (1.0 + s);
		area += 0.5 + s;
		smallest = std::min(smallest, 1.0 + s);
	}
	m.evaluateFluxOutput(m.outputData[2], 2);
	EXPECT_NEAR(m.outputValueBuffer[0], sum / area, 1e-12);
	m.evaluateFluxOutput(m.outputData[3], 3);
	EXPECT_NEAR(m.outputValueBuffer[0], sum, 1e-12);
	m.evaluateFluxOutput(m.outputData[4], 4);
	EXPECT_DOUBLE_EQ(m.outputValueBuffer[0], smallest);
}


/*	A moisture-mass integral asked for per square metre of a wall: the volume integral divided
	by the wall's cross-section, so that it is the mass of one square metre of wall whatever
	cross-section was modelled; other length units are refused on a one-dimensional wall.
*/
TEST(OutputEvaluationTest, IntegralPerSquareMetreOfAWall) {
	struct Case {
		const char *	unit;
		const char *	ySteps;
		const char *	zSteps;
		double			value;	// in base units, before the file's unit is applied; < 0: refused
	};
	// 10, 20 and 30 kg/m3 in the columns 0.1, 0.2 and 0.3 m thick: 14 kg per m2 of wall
	const Case cases[] = {
		{ "kg/m2", "0.5", "4", 14 },	// 2 m2 modelled
		{ "kg/m2", "1", "1", 14 },
		{ "mg/m2", "0.25", "1", 14 },	// the file gives 1.4e7 mg/m2
		{ "kg", "0.5", "4", 28 },		// the whole modelled body, as before
		{ "kg/m", "1", "1", -1 }		// per metre of depth belongs to a section
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.unit) + " on " + c.ySteps + " m x " + c.zSteps + " m");
		VallornTest::TempDir dir;
		std::string file = writeWall(dir, outputFile("W", "MoistureMassDensity", "Integral", "None", c.unit),
									 assignment("Output", "Element", "W", "0 0 2 0"));
		std::string text;
		{
			std::ifstream in(file);
			text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		}
		const auto replace = [&](const std::string & from, const std::string & to) {
			const std::size_t at = text.find(from);
			ASSERT_NE(at, std::string::npos) << from;
			text.replace(at, from.size(), to);
		};
		replace("<YSteps unit=\"m\">1</YSteps>", std::string("<YSteps unit=\"m\">") + c.ySteps + "</YSteps>");
		replace("<ZSteps unit=\"m\">1</ZSteps>", std::string("<ZSteps unit=\"m\">") + c.zSteps + "</ZSteps>");
		std::ofstream(file) << text;

		VallornTest::CapturingMessageHandler capture;
		WallModel w(dir, file);
		ASSERT_NO_THROW(w.setup());
		ModelImpl & m = *w;
		m.stateQuantities.push_back(QuantityDescription(KOR::Quantity::QT_STATE, "MoistureMassDensity", VALLORN_MODEL::BEID_NONE));
		m.elementStates.assign(m.elements.size(), std::vector<double>(2, 0));
		if (c.value < 0) {
			KOR::Exception ex = VallornTest::expectKORException([&]() { m.setupOutputs(false); },
																"Error initializing output file 'W'", "[ModelImpl::createMorvaFiles]");
			EXPECT_TRUE(VallornTest::stackHas(ex, "Unit kg/m requested for output file W cannot be converted to base unit kg "
												  "defined for output quantity MoistureMassDensity."))
				<< VallornTest::stackText(ex);
			continue;
		}
		try {
			m.setupOutputs(false);
		}
		catch (KOR::Exception & ex) {
			FAIL() << VallornTest::stackText(ex);
		}
		EXPECT_EQ(m.outputData[0].file->m_valueUnit, c.unit);
		const double w3[3] = { 10, 20, 30 };
		for (int i = 0; i < 3; ++i)
			m.elementStates[elementInColumn(m, i)][1] = w3[i];
		m.evaluateElementOutput(m.outputData[0], 0);
		EXPECT_NEAR(m.outputValueBuffer[0], c.value, 1e-12);
	}
}


TEST(SetupOutputsTest, DefinitionWithoutSelectionFails) {
	VallornTest::TempDir dir;
	WallModel w(dir, writeWall(dir, outputFile("Q", "FluxHeatConduction", "Single"),
							   assignment("Output", "Bottom", "Q", "0 0 2 0")));	// horizontal sides were removed
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	VallornTest::expectKORException([&]() { (*w).setupOutputs(false); },
		"Output file definition 'Q' is not assigned to valid and used sides/elements. Possibly the output was assigned "
		"to a side that has no interface assigned (hence this side would be adiabat/tight). Consequently, the side was "
		"removed and flux outputs may not be defined, there.", "[ModelImpl::setupOutputs]");
}


TEST(CollectLayerListTest, LayersOfAOneDimensionalWall) {
	ModelImpl m;
	m.project.discretization.m_xSteps.m_values = { 0.1, 0.1, 0.1, 0.1, 0.1 };
	m.project.discretization.m_ySteps.m_values = { 1 };
	m.project.discretization.m_zSteps.m_values = { 1 };
	auto material = [](const std::string & name, unsigned int x1, unsigned int x2) {
		VALLORN::Assignment a;
		a.m_type = VALLORN::Assignment::AT_Material;
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_reference = name;
		a.m_range.set(x1, 0, 0, x2, 0, 0);
		return a;
	};
	// the later assignment wins on column 2; column 4 has no material
	m.project.assignments.m_assignments = { material("Brick", 0, 2), material("Insulation", 2, 3) };
	const std::vector<VALLORN_MODEL::LayerInfo> layers = m.collectLayerList();
	ASSERT_EQ(layers.size(), 3u);
	EXPECT_EQ(layers[0].name, "Brick");
	EXPECT_EQ(layers[0].firstIndex, 0u);
	EXPECT_EQ(layers[0].lastIndex, 1u);
	EXPECT_EQ(layers[1].name, "Insulation");
	EXPECT_EQ(layers[1].firstIndex, 2u);
	EXPECT_EQ(layers[1].lastIndex, 3u);
	EXPECT_EQ(layers[2].name, "");
	EXPECT_EQ(layers[2].firstIndex, 4u);

	// two-dimensional grids have no layers
	m.project.discretization.m_ySteps.m_values = { 1, 1 };
	EXPECT_TRUE(m.collectLayerList().empty());
}


/*! A first run writes output files with four time points; restarts follow on the same
	run directory. START of the interval is 1 h.
*/
class RestartTest : public ::testing::Test {
protected:
	const std::string INIT = "<Interval><KOR:Parameter name=\"Start\" unit=\"h\">1</KOR:Parameter>"
							 "<KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter></Interval>";

	std::string outputs(const std::string & qUnit) const {
		return outputFile("T", "Temperature", "Single") + outputFile("Q", "FluxHeatConduction", "Mean", "None", qUnit);
	}
	std::string assignments() const {
		return assignment("Output", "Element", "T", "0 0 2 0") + assignment("Output", "Element", "Q", "0 0 2 0");
	}

	void SetUp() override {
		project = writeWall(dir, outputs("W/m2"), assignments(), INIT);
		WallModel w(dir, project);
		VallornTest::CapturingMessageHandler capture;
		w.setup();
		ModelImpl & m = *w;
		redirect(m);
		m.setupOutputs(false);
		for (double t : { 3600.0, 7200.0, 10800.0, 14400.0 })
			for (VALLORN_MODEL::OutputData & od : m.outputData)
				od.file->appendData(t, std::vector<double>(od.file->m_spaceType == MORVA::Morva::ST_SINGLE ?
														   od.file->m_indices.size() : 1, t / 3600));
		results = m.directories.m_resultsDir.str();
		varDir = m.directories.m_varDir.str();
	}

	/*! Points the model's run directories to the one of the first run. */
	void redirect(ModelImpl & m) {
		m.directories.create(KOR::Path(dir.m_path.string()), "run");
	}

	std::unique_ptr<WallModel> restartModel(const std::string & qUnit) {
		project = writeWall(dir, outputs(qUnit), assignments(), INIT);
		std::unique_ptr<WallModel> w(new WallModel(dir, project));
		w->setup();
		redirect(**w);
		return w;
	}

	VallornTest::TempDir	dir;
	std::string				project;
	std::string				results;
	std::string				varDir;
};


TEST_F(RestartTest, MissingRestartFileLeavesResultsUntouched) {
	const std::string before = fileBytes(results + "/T.v6o");
	const std::string beforeQ = fileBytes(results + "/Q.v6o");
	ASSERT_FALSE(before.empty());
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	VallornTest::CapturingMessageHandler capture;
	VallornTest::expectKORException([&]() { (**w).setupOutputs(true); },
		"Cannot read the stored time point from restart file '" + varDir + "/restart.bin'. The run cannot be continued; "
		"existing output files are left unchanged.", "[ModelImpl::createMorvaFiles]");
	EXPECT_EQ(fileBytes(results + "/T.v6o"), before);
	EXPECT_EQ(fileBytes(results + "/Q.v6o"), beforeQ);
}


TEST_F(RestartTest, MismatchLeavesEveryResultUntouched) {
	const std::string before = fileBytes(results + "/T.v6o");
	std::unique_ptr<WallModel> w = restartModel("kW/m2");
	writeRestartFile(**w, 3600);
	VallornTest::CapturingMessageHandler capture;
	KOR::Exception ex = VallornTest::expectKORException([&]() { (**w).setupOutputs(true); },
		"Error initializing output file 'Q'", "[ModelImpl::createMorvaFiles]");
	EXPECT_TRUE(VallornTest::stackHas(ex, "Mismatching contents of existing Morva file and data to be appended: "
									  "VALUE_UNIT is different.")) << VallornTest::stackText(ex);
	// T comes first and would be cut back at 7200 s: it must not be
	EXPECT_EQ(fileBytes(results + "/T.v6o"), before);
}


TEST_F(RestartTest, RestartCutsBackAndAppends) {
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	// stored time 1 h after START (1 h): output time 2 h; its row was written before the block,
	// so 1 h and 2 h are kept, 3 and 4 h are removed and the continued run writes 3 h next
	writeRestartFile(**w, 3600);
	const std::string before = fileBytes(results + "/T.v6o");
	VallornTest::CapturingMessageHandler capture;
	try {
		(**w).setupOutputs(true);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	ModelImpl & m = **w;
	EXPECT_FALSE(m.continuationFinished());
	EXPECT_EQ(m.nextOutputTime(3600), 7200);
	m.outputData[0].file->appendData(10800, std::vector<double>(3, 42));
	m.outputData[0].file->closeFile();

	MORVA::Morva t;
	t.read(KOR::Path(results + "/T.v6o"));
	ASSERT_EQ(t.m_timepoints.size(), 3u);
	EXPECT_DOUBLE_EQ(t.m_timepoints[0], 3600);
	EXPECT_DOUBLE_EQ(t.m_timepoints[1], 7200);
	EXPECT_DOUBLE_EQ(t.m_timepoints[2], 10800);
	EXPECT_DOUBLE_EQ(t.data(2)[0], 42);
	EXPECT_DOUBLE_EQ(t.data(0)[2], 1);
	EXPECT_DOUBLE_EQ(t.data(1)[2], 2);
	// the kept rows are the old bytes, unchanged
	const std::string after = fileBytes(results + "/T.v6o");
	const std::size_t rowStart = after.rfind('\n', after.size() - 2) + 1;
	EXPECT_EQ(after.substr(0, rowStart), before.substr(0, rowStart));
}


TEST_F(RestartTest, TornLastRowIsDroppedAndRowsAfterTheBlockAreCut) {
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	// a disk that ran full in the middle of the 4 h row; the block lies at 3 h (model time 2 h)
	const std::string full = fileBytes(results + "/T.v6o");
	const std::size_t lastRow = full.rfind('\n', full.size() - 2) + 1;
	std::ofstream(results + "/T.v6o", std::ios::binary) << full.substr(0, lastRow + 4);
	writeRestartFile(**w, 7200);
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW((**w).setupOutputs(true));
	ModelImpl & m = **w;
	m.outputData[0].file->appendData(14400, std::vector<double>(3, 4));
	m.outputData[0].file->closeFile();
	MORVA::Morva t;
	t.read(KOR::Path(results + "/T.v6o"));
	ASSERT_EQ(t.m_timepoints.size(), 4u);
	EXPECT_EQ(t.m_timepoints, std::vector<double>({ 3600, 7200, 10800, 14400 }));
	for (unsigned int k = 0; k < 4; ++k)
		EXPECT_DOUBLE_EQ(t.data(k)[1], k + 1) << k;
}


TEST_F(RestartTest, LastOfSeveralBlocksGivesTheRestartTime) {
	// a file that keeps all blocks: the last one counts, not the first
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	ModelImpl & m = **w;
	const std::vector<double> states(m.unknownCount(), 1.0);
	std::ofstream((m.directories.m_varDir / "restart.bin").str(), std::ios::binary)
		<< restartHeader(m) << restartBlock(0, states) << restartBlock(3600, states) << restartBlock(7200, states)
		<< restartBlock(7300, states).substr(0, 20);
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupOutputs(true));
	EXPECT_EQ(m.m_continuationTime, 7200);
	for (VALLORN_MODEL::OutputData & od : m.outputData)
		od.file->closeFile();
	MORVA::Morva t;
	t.read(KOR::Path(results + "/T.v6o"));
	EXPECT_EQ(t.m_timepoints, std::vector<double>({ 3600, 7200, 10800 }));
}


TEST_F(RestartTest, FinishedRunChangesNothing) {
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	writeRestartFile(**w, 86400);
	const std::string before = fileBytes(results + "/T.v6o");
	const std::string beforeQ = fileBytes(results + "/Q.v6o");
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW((**w).setupOutputs(true));
	EXPECT_TRUE((**w).continuationFinished());
	EXPECT_EQ(fileBytes(results + "/T.v6o"), before);
	EXPECT_EQ(fileBytes(results + "/Q.v6o"), beforeQ);
}


/*! A damaged or foreign restart file and the reason that its refusal names. */
struct DamagedRestartCase {
	const char *	name;
	/*! Content of the restart file from the model's state count n. */
	std::string		(*content)(unsigned int n);
	const char *	reason;
	/*! False for a file of the earlier layout, which has no header. */
	bool			withHeader = true;
};

std::string emptyFile(unsigned int) { return std::string(); }
std::string truncatedBlock(unsigned int n) { return restartBlock(3600, std::vector<double>(n, 1.0)).substr(0, 12 + 8); }
std::string foreignProject(unsigned int n) { return restartBlock(3600, std::vector<double>(n + 7, 1.0)); }
std::string fewerStates(unsigned int n) { return restartBlock(3600, std::vector<double>(n - 1, 1.0)); }
std::string nanTime(unsigned int n) { return restartBlock(std::nan(""), std::vector<double>(n, 1.0)); }
std::string timeBeforeStart(unsigned int n) { return restartBlock(-1e6, std::vector<double>(n, 1.0)); }
std::string timeAfterEnd(unsigned int n) { return restartBlock(1e9, std::vector<double>(n, 1.0)); }
std::string infiniteState(unsigned int n) {
	std::vector<double> y(n, 1.0);
	y[n / 2] = -std::numeric_limits<double>::infinity();
	return restartBlock(3600, y);
}
std::string hugeState(unsigned int n) {
	std::vector<double> y(n, 1.0);
	y[0] = 1e300;
	return restartBlock(3600, y);
}
std::string earlierLayout(unsigned int n) {
	const std::string b = restartBlock(3600, std::vector<double>(n, 1.0));
	return b.substr(0, b.size() - 8);
}
std::string flippedBit(unsigned int n) {
	std::string b = restartBlock(3600, std::vector<double>(n, 1.0));
	b[20] ^= 0x04;
	return b;
}
std::string blocksOfTwoSizes(unsigned int n) {
	return restartBlock(0, std::vector<double>(n, 1.0)) + restartBlock(3600, std::vector<double>(n + 1, 1.0));
}

class DamagedRestartTest : public RestartTest, public ::testing::WithParamInterface<DamagedRestartCase> {};

TEST_P(DamagedRestartTest, RefusedWithReasonAndEveryFileUnchanged) {
	const DamagedRestartCase & c = GetParam();
	std::unique_ptr<WallModel> w = restartModel("W/m2");
	ModelImpl & m = **w;
	const std::string restartFile = varDir + "/restart.bin";
	const std::string content = (c.withHeader ? restartHeader(m) : std::string()) + c.content(m.unknownCount());
	std::ofstream(restartFile, std::ios::binary) << content;
	std::map<std::string, std::string> before;
	for (const auto & e : std::filesystem::directory_iterator(results))
		before[e.path().string()] = fileBytes(e.path().string());
	VallornTest::CapturingMessageHandler capture;
	KOR::Exception ex = VallornTest::catchKORException([&]() { m.setupOutputs(true); });
	const std::string text = ex.what();
	EXPECT_EQ(text.find("Restart file '" + restartFile + "' cannot be used: "), 0u) << text;
	EXPECT_NE(text.find(c.reason), std::string::npos) << text;
	EXPECT_NE(text.find("existing output files are left unchanged."), std::string::npos) << text;
	std::map<std::string, std::string> after;
	for (const auto & e : std::filesystem::directory_iterator(results))
		after[e.path().string()] = fileBytes(e.path().string());
	EXPECT_EQ(after, before);
	EXPECT_EQ(fileBytes(restartFile), content);
}

INSTANTIATE_TEST_SUITE_P(Restart, DamagedRestartTest, ::testing::Values(
	DamagedRestartCase{ "Empty", emptyFile, "the file holds no complete block (0 bytes)" },
	DamagedRestartCase{ "TruncatedBlock", truncatedBlock, "the file holds no complete block (20 bytes)" },
	DamagedRestartCase{ "ForeignProject", foreignProject, "the file belongs to another project" },
	DamagedRestartCase{ "FewerStatesThanTheModel", fewerStates, "fewer than the" },
	DamagedRestartCase{ "NaNTime", nanTime, "which is not a finite number" },
	DamagedRestartCase{ "TimeBeforeStart", timeBeforeStart, "outside the simulation interval from 0 s to 86400 s" },
	DamagedRestartCase{ "TimeAfterEnd", timeAfterEnd, "outside the simulation interval from 0 s to 86400 s" },
	DamagedRestartCase{ "InfiniteState", infiniteState, "-inf, not a finite number" },
	DamagedRestartCase{ "HugeState", hugeState, "beyond any state of the model" },
	DamagedRestartCase{ "BlocksOfTwoSizes", blocksOfTwoSizes, "its blocks differ in size" },
	DamagedRestartCase{ "EarlierLayout", earlierLayout, "written by an earlier version of the solver", false },
	DamagedRestartCase{ "FlippedBit", flippedBit, "block (time t = 3600) is damaged: its checksum does not match" }),
	[](const ::testing::TestParamInfo<DamagedRestartCase> & info) { return std::string(info.param.name); });


TEST(OutputEvaluationTest, TimeReductionOverSteps) {
	VallornTest::TempDir dir;
	const std::string outputs = outputFile("Qint", "FluxHeatConduction", "Mean", "Integral") +
								outputFile("Tmin", "Temperature", "Single", "Min") +
								outputFile("Tmean", "Temperature", "Single", "Mean");
	const std::string assignments = assignment("Output", "Element", "Qint", "0 0 2 0") +
									assignment("Output", "Element", "Tmin", "0 0 2 0") +
									assignment("Output", "Element", "Tmean", "0 0 2 0");
	WallModel w(dir, writeWall(dir, outputs, assignments));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	try {
		m.setupOutputs(false);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	VALLORN_MODEL::OutputData & integral = m.outputData[0];
	VALLORN_MODEL::OutputData & minimum = m.outputData[1];
	ASSERT_EQ(integral.integrals.size(), 1u);
	ASSERT_EQ(minimum.lastValues.size(), 3u);
	EXPECT_EQ(minimum.lastValues[0], std::numeric_limits<double>::max());
	EXPECT_EQ(m.lastStepTime, -1);

	// the same values in the elements of columns 0 to 2 and in the sides left of them (all four
	// vertical sides have the area 1 m2; the right boundary side keeps the value of column 2)
	auto setColumns = [&](double v0, double v1, double v2) {
		const double v[3] = { v0, v1, v2 };
		for (int c = 0; c < 3; ++c) {
			m.elementStates[elementInColumn(m, c)][0] = v[c];
			m.sideFluxes[static_cast<unsigned int>(verticalSide(m, c))][0] = v[c];
		}
		m.sideFluxes[static_cast<unsigned int>(verticalSide(m, 3))][0] = v2;
	};
	// the first time point integrates over no time and keeps its values
	m.lastStepTime = 0;
	setColumns(2, 2, 2);
	m.integrateTimeReducedOutputs(0);
	m.integrateTimeReducedOutputs(10);
	setColumns(5, 5, 5);
	m.integrateTimeReducedOutputs(30);
	setColumns(5, -1, 5);	// area-weighted mean of the sides (5 - 1 + 5 + 5) / 4 = 3.5
	m.integrateTimeReducedOutputs(40);
	EXPECT_DOUBLE_EQ(m.lastStepTime, 40);
	// trapezoid of the values at the start and the end of each step
	EXPECT_NEAR(integral.integrals[0], 10 * 2 + 20 * (2 + 5) / 2.0 + 10 * (5 + 3.5) / 2, 1e-9);
	EXPECT_NEAR(integral.lastValues[0], 3.5, 1e-12);
	// running minimum per element
	const std::vector<unsigned int> & idx = minimum.file->m_indices;
	for (std::size_t k = 0; k < idx.size(); ++k)
		EXPECT_DOUBLE_EQ(minimum.lastValues[k], idx[k] == elementInColumn(m, 1) ? -1 : 2);
	// running integral per element (of the time mean), each of its own values
	const VALLORN_MODEL::OutputData & perElement = m.outputData[2];
	ASSERT_EQ(perElement.file->m_indices, idx);
	ASSERT_EQ(perElement.integrals.size(), idx.size());
	for (std::size_t k = 0; k < idx.size(); ++k) {
		const double end = idx[k] == elementInColumn(m, 1) ? -1 : 5;
		EXPECT_NEAR(perElement.integrals[k], 10 * 2 + 20 * (2 + 5) / 2.0 + 10 * (5 + end) / 2, 1e-9) << k;
		EXPECT_DOUBLE_EQ(perElement.lastValues[k], end) << k;
	}

	// an output time inside the last step, with the model evaluated at the interpolated state of
	// that time (4.25 at 35 s): the trapezoid from there to the step's end is taken away, which
	// for a value linear over the step is the trapezoid of the first part
	setColumns(4.25, 4.25, 4.25);
	m.m_t = 35;
	ASSERT_TRUE(m.updateOutputDataForWriting(integral, 0, false));
	EXPECT_NEAR(m.outputValueBuffer[0], 10 * 2 + 20 * (2 + 5) / 2.0 + 5 * (5 + 4.25) / 2, 1e-9);
	// the integrals themselves stay those of the step's end
	EXPECT_NEAR(integral.integrals[0], 132.5, 1e-9);

	// an output time beyond the last step (the value there 3.5)
	setColumns(5, -1, 5);
	m.m_t = 50;
	ASSERT_TRUE(m.updateOutputDataForWriting(integral, 0, true));
	EXPECT_NEAR(m.outputValueBuffer[0], 132.5 + 10 * 3.5, 1e-9);
}


TEST(OutputEvaluationTest, RunningIntegralAndMeanAreSecondOrderInTheStep) {
	// a prescribed flux q(t) over a fixed sequence of uneven steps, integrated as the model does
	// after each step, against its exact integral; halving every step must cut the error about
	// fourfold (a rule with the value of one end of the step only would halve it)
	VallornTest::TempDir dir;
	const std::string outputs = outputFile("Qint", "FluxHeatConduction", "Mean", "Integral") +
								outputFile("Qmean", "FluxHeatConduction", "Mean", "Mean");
	const std::string assignments = assignment("Output", "Element", "Qint", "0 0 2 0") +
									assignment("Output", "Element", "Qmean", "0 0 2 0");
	WallModel w(dir, writeWall(dir, outputs, assignments));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	ASSERT_NO_THROW(m.setupOutputs(false));

	const double P = 86400;
	const double pi = std::acos(-1.0);
	auto q = [&](double t) { return 0.5 + std::sin(2 * pi * t / P) + 0.3 * std::cos(6 * pi * t / P); };
	auto Q = [&](double t) {		// exact integral from 0
		return 0.5 * t + P / (2 * pi) * (1 - std::cos(2 * pi * t / P)) + 0.3 * P / (6 * pi) * std::sin(6 * pi * t / P);
	};
	auto setFlux = [&](double v) {
		for (std::size_t s = 0; s < m.sides.size(); ++s)
			m.sideFluxes[s][0] = v;
	};
	// step ends: 24 uneven steps over 0.8 days, each split into 2^level equal parts
	std::vector<double> coarse(1, 0);
	for (int k = 1; k <= 24; ++k)
		coarse.push_back(coarse.back() + 1 + 0.6 * std::sin(1.7 * k));
	for (double & t : coarse)
		t *= 0.8 * P / coarse.back();

	// errors of the integral at the end and of the mean over an output interval that begins and
	// ends inside steps (the model evaluated at those times, as at an output time)
	const double tOut1 = 0.31 * P, tOut2 = 0.57 * P;
	auto errors = [&](int level, double & integralError, double & meanError) {
		VALLORN_MODEL::OutputData & integral = m.outputData[0];
		VALLORN_MODEL::OutputData & mean = m.outputData[1];
		integral.integrals.assign(1, 0);
		integral.lastValues.assign(1, 0);
		mean.integrals.assign(1, 0);
		mean.lastValues.assign(1, 0);
		mean.lastOutputIntegrals.assign(1, 0);
		mean.lastOutputTime = 0;
		m.lastStepTime = 0;
		setFlux(q(0));
		m.integrateTimeReducedOutputs(0);
		const int parts = 1 << level;
		double nextOutput = tOut1, meanValue = 0;
		for (std::size_t k = 1; k < coarse.size(); ++k)
			for (int j = 1; j <= parts; ++j) {
				const double t = coarse[k - 1] + (coarse[k] - coarse[k - 1]) * j / parts;
				setFlux(q(t));
				m.integrateTimeReducedOutputs(t);
				while (nextOutput <= t) {
					// the interpolated state of the output time gives its value
					setFlux(q(nextOutput));
					m.m_t = nextOutput;
					ASSERT_TRUE(m.updateOutputDataForWriting(mean, 1, true));
					meanValue = m.outputValueBuffer[0];
					nextOutput = nextOutput == tOut1 ? tOut2 : 2 * P;
				}
			}
		integralError = std::fabs(integral.integrals[0] - Q(coarse.back()));
		meanError = std::fabs(meanValue - (Q(tOut2) - Q(tOut1)) / (tOut2 - tOut1));
	};
	double integral[3], meanValue[3];
	for (int level = 0; level < 3; ++level) {
		errors(level, integral[level], meanValue[level]);
		SCOPED_TRACE(level);
		EXPECT_GT(integral[level], 0);
		EXPECT_GT(meanValue[level], 0);
	}
	for (int level = 1; level < 3; ++level) {
		SCOPED_TRACE(level);
		EXPECT_NEAR(integral[level - 1] / integral[level], 4, 0.4);
		EXPECT_NEAR(meanValue[level - 1] / meanValue[level], 4, 0.6);
	}
	// and small already on the coarse steps (about 35 per day): 1 % of the integral
	EXPECT_LT(integral[0], 1e-2 * Q(coarse.back()));
}


TEST(OutputEvaluationTest, FailureOutputsBesideTheResults) {
	VallornTest::TempDir dir;
	WallModel w(dir, writeWall(dir, outputFile("T", "Temperature", "Single") + outputFile("Tmean", "Temperature", "Mean"),
							   assignment("Output", "Element", "T", "0 0 2 0") + assignment("Output", "Element", "Tmean", "0 0 1 0")));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	ASSERT_NO_THROW(m.setupOutputs(false));
	// states are held in K, the files are written in C
	for (int c = 0; c < 3; ++c)
		m.elementStates[elementInColumn(m, c)][0] = 273.15 + 10 * (c + 1);
	m.m_t = 5400;	// between two hourly output times: failure outputs are written anyway
	ASSERT_NO_THROW(m.writeFailureOutputs());
	m.outputData.clear();	// closes the files

	const std::string results = m.directories.m_resultsDir.str();
	EXPECT_TRUE(KOR::Path(results + "/T.v6o").isFile());
	MORVA::Morva t;
	t.read(KOR::Path(results + "/T.failure.v6o"));
	ASSERT_EQ(t.m_timepoints.size(), 1u);
	EXPECT_DOUBLE_EQ(t.m_timepoints[0], 5400);
	const double * v = t.data(0);
	for (std::size_t k = 0; k < t.m_indices.size(); ++k) {
		const int column = m.elements[t.m_indices[k]].i;
		EXPECT_NEAR(v[k], 10.0 * (column + 1), 1e-6);
	}
	MORVA::Morva mean;
	mean.read(KOR::Path(results + "/Tmean.failure.v6o"));
	ASSERT_EQ(mean.m_timepoints.size(), 1u);
	EXPECT_NEAR(mean.data(0)[0], (0.1 * 10 + 0.2 * 20) / 0.3, 1e-4);	// volume-weighted (six digits in the file)
}


namespace {

/*! Pipe-model data that reports 10 times the output kind plus 1. */
class PipeData : public VALLORN::Interface::ModelData {
public:
	double boundaryConditionOutput(int outputType) const override { return 10.0 * outputType + 1; }
};

} // namespace


TEST(SetupOutputsTest, PipeModelOutputsOfInterfaces) {
	VallornTest::TempDir dir;
	WallModel w(dir, writeWall(dir, outputFile("T", "Temperature", "Single"), assignment("Output", "Element", "T", "0 0 2 0")));
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(w.setup());
	ModelImpl & m = *w;
	// the outside interface carries a pipe collector with two of its four outputs switched on
	VALLORN::BoundaryCond pipe;
	pipe.m_name = "Pipe";
	pipe.m_type = VALLORN::BoundaryCond::C_HeatConduction;
	pipe.m_kind = VALLORN::BoundaryCond::K_PipeCollectorModel;
	pipe.m_outputs[VALLORN::BoundaryCond::O_PipeCollectorTr].set("PipeCollectorTr", true);
	pipe.m_outputs[VALLORN::BoundaryCond::O_PipeCollectorQdot].set("PipeCollectorQdot", true);
	pipe.m_outputs[VALLORN::BoundaryCond::O_PipeCollectorT0].set("PipeCollectorT0", false);
	VALLORN::Interface & outside = m.project.conditions.interfaces[0];
	ASSERT_EQ(outside.m_name, "Outside");
	outside.m_boundaryConditions[VALLORN::BoundaryCond::C_HeatConduction].assign(1, &pipe);
	outside.m_modelData.reset(new PipeData);

	ASSERT_NO_THROW(m.setupOutputs(false));
	ASSERT_EQ(m.interfaceOutputs.size(), 2u);
	const std::string results = m.directories.m_resultsDir.str();
	EXPECT_EQ(m.interfaceOutputs[0].file->m_filename.str(), results + "/Outside - PipeCollectorTr.v6o");
	EXPECT_EQ(m.interfaceOutputs[1].file->m_filename.str(), results + "/Outside - PipeCollectorQdot.v6o");
	EXPECT_EQ(m.interfaceOutputs[1].outputType, VALLORN::BoundaryCond::O_PipeCollectorQdot);

	m.m_t = 3600;
	ASSERT_NO_THROW(m.writeOutputData(true));
	m.interfaceOutputs.clear();		// closes the files
	MORVA::Morva q;
	q.read(KOR::Path(results + "/Outside - PipeCollectorQdot.v6o"));
	EXPECT_EQ(q.m_type, MORVA::Morva::T_FIELD);
	EXPECT_EQ(q.m_quantity, "Total energy loss/gain from entire pipe");
	EXPECT_EQ(q.m_valueUnit, "W");
	EXPECT_EQ(q.m_indices, std::vector<unsigned int>{ 0 });
	ASSERT_EQ(q.m_timepoints.size(), 1u);
	EXPECT_DOUBLE_EQ(q.data(0)[0], 11);
}


TEST_F(RestartTest, UnreadableOrMissingFileIsRefusedWithoutAChange) {
	// a continued file would hold only the continued part: the results before it are lost
	struct Case { const char * name; bool remove; };
	for (const Case & c : { Case{ "damaged", false }, Case{ "deleted", true } }) {
		SCOPED_TRACE(c.name);
		if (c.remove)
			std::filesystem::remove(results + "/Q.v6o");
		else
			std::ofstream(results + "/Q.v6o", std::ios::trunc) << "not an output file\n";
		const std::string tBefore = readText(results + "/T.v6o");
		std::unique_ptr<WallModel> w = restartModel("W/m2");
		writeRestartFile(**w, 3600);
		try {
			(**w).setupOutputs(true);
			ADD_FAILURE() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find("Result file '" + results + "/Q.v6o' does not exist or its header cannot be "
											 "read, so the results before the restart time (1.000 h) are lost."), std::string::npos)
				<< ex.msgStack();
		}
		(**w).outputData.clear();
		EXPECT_EQ(readText(results + "/T.v6o"), tBefore) << "not cut back";
		EXPECT_EQ(std::filesystem::exists(results + "/Q.v6o"), !c.remove) << "not created anew";
	}
}


TEST(OutputEvaluationTest, ModelIsItsOwnOutputScheduler) {
	ModelImpl m;
	EXPECT_EQ(m.outputScheduler(), &m);
}
