/*	Tests of the project as a whole: reading a complete project file, clean-up, the detailed
	form of its standard interfaces, the whole-project check and the links of a run; the
	root-level reader; and malformed project files.
*/
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "VALLORN_Project.h"

#include "ProjectTestFixtures.h"
#include "VallornTestData.h"
#include "VallornTestSupport.h"

using namespace VALLORN;
using VallornTest::idNames;
using VallornTest::CapturingMessageHandler;
using VallornTest::TempDir;
using VallornTest::catchKORException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

namespace {

/*! Path of a fixture in the test data directory. */
std::string fixture(const char * name) {
	// The fixtures sit in the "project" folder below the test data directory. The path is returned
	// as a string because readXML takes one and projectFile is later compared with the same text.
	return (std::filesystem::path(VallornTest::testDataDir()) / "project" / name).string();
}

const char * const WRAPPER_START = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VallornProject fileVersion=\"6.1\">\n";
const char * const WRAPPER_END = "</VallornProject>\n";

} // namespace


// The stages below share one project and build on each other: reading, clean-up, generated
// outputs, detailed interfaces, check, links. Each count expected later depends on what the stages
// before it removed or added, so a stage cannot be moved or dropped alone.
TEST(Project, endToEndFixture) {
	CapturingMessageHandler rec;
	Project p;
	// With false as second argument the whole file is read; true stops at the header data, as the
	// next test shows.
	p.readXML(fixture("wall_17.v6p"), false);

	// --- header and sections as read
	EXPECT_EQ(p.fileVersion, "6.1.2");
	EXPECT_EQ(p.versionMajor, 6);
	EXPECT_EQ(p.versionMinor, 1);
	// The id is the number behind the underscore of the file name: "wall_17.v6p" gives 17. A name
	// without such a number gives 0.
	EXPECT_EQ(p.fileNameId, 17u);
	EXPECT_EQ(p.projectFile, fixture("wall_17.v6p"));
	EXPECT_EQ(p.projectInfo[Project::PI_created], "Mon Jan 6 10:00:00 2025");
	EXPECT_EQ(p.projectInfo[Project::PI_ProjectName], "Plastered brick wall");
	EXPECT_EQ(p.projectInfo[Project::PI_VariantDescription], "thicker brick");
	ASSERT_EQ(p.placeholders.size(), 2u);
	EXPECT_EQ(p.placeholders["Climate Database"].str(), "/opt/vallorn/climates");
	EXPECT_EQ(p.init.balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(p.init.intPara[Init::IP_StartYear].m_value, 2021);
	EXPECT_EQ(p.init.lambdaSelection, Init::LS_LambdaDesign);
	EXPECT_EQ(p.init.interval.endTime(), 31536000);
	EXPECT_EQ(p.materials.m_materialReferences.size(), 3u);
	EXPECT_EQ(p.discretization.m_xSteps.size(), 4u);
	EXPECT_NEAR(p.discretization.m_xSteps.m_values[1], 0.02, 1e-15);
	EXPECT_EQ(idNames(p.conditions.interfaces), (std::vector<std::string>{ "Inside", "Outside", "Spare" }));
	EXPECT_EQ(p.conditions.interfaces[0].m_bcReferences,
			  (std::vector<std::string>{ "Inside:IndoorHeatConduction", "Inside:IndoorVaporDiffusion" }));
	EXPECT_EQ(p.conditions.schedules.size(), 1u);
	EXPECT_EQ(p.conditions.climateConditions.size(), 2u);
	EXPECT_EQ(p.conditions.boundaryConditions.size(), 1u);
	EXPECT_EQ(p.conditions.initialConditions.size(), 3u);
	EXPECT_EQ(p.conditions.fieldConditions.size(), 1u);
	EXPECT_EQ(p.conditions.contactConditions.size(), 2u);
	EXPECT_TRUE(p.conditions.solutionDefinitions.empty());
	EXPECT_EQ(p.outputs.timeUnit.name(), "d");
	EXPECT_EQ(p.outputs.intPara[Outputs::IP_AsciiPrecision].m_value, 8);
	EXPECT_EQ(p.outputs.grids.size(), 2u);
	EXPECT_EQ(p.outputs.files.size(), 2u);
	EXPECT_EQ(p.assignments.m_assignments.size(), 10u);
	EXPECT_EQ(p.assessment.m_assessmentTypes.size(), 2u);
	// The path must be set at this point, otherwise finding it empty after the clean-up would
	// prove nothing.
	EXPECT_FALSE(p.init.climateDataFilePath.str().empty());
	// The streamed text is evaluated only when the expectation fails, so index 0 is not touched
	// while the list is empty.
	EXPECT_TRUE(rec.ofType(KOR::MSG_WARNING).empty()) << rec.ofType(KOR::MSG_WARNING)[0].text;
	EXPECT_NO_THROW(p.checkParameters());

	// --- clean-up
	rec.entries.clear();
	// The recorder was emptied just before, so the progress texts checked by index below start
	// with the first message of the clean-up.
	p.clean();
	EXPECT_EQ(idNames(p.materials.m_materialReferences), (std::vector<std::string>{ "Plaster", "Brick" }));	// order of first use
	EXPECT_EQ(idNames(p.conditions.interfaces), (std::vector<std::string>{ "Inside", "Outside" }));
	EXPECT_EQ(idNames(p.conditions.initialConditions), (std::vector<std::string>{ "Initial T", "Initial RH" }));
	EXPECT_EQ(idNames(p.conditions.fieldConditions), (std::vector<std::string>{ "Heater" }));
	// named only by a boundary condition that is removed afterwards, the joint stays
	EXPECT_EQ(idNames(p.conditions.contactConditions), (std::vector<std::string>{ "Joint" }));
	// the standard interfaces name boundary conditions that are generated later: warnings only
	EXPECT_TRUE(p.conditions.boundaryConditions.empty());
	// The boundary condition that went away took the reference to the second climate condition
	// with it; what is left is one of the two that were read.
	EXPECT_EQ(idNames(p.conditions.climateConditions), (std::vector<std::string>{ "Heating" }));
	EXPECT_TRUE(p.init.climateDataFilePath.str().empty());	// nothing needs the location climate
	EXPECT_EQ(idNames(p.outputs.files), (std::vector<std::string>{ "Temperature profile" }));
	EXPECT_EQ(idNames(p.outputs.grids), (std::vector<std::string>{ "hourly" }));
	const std::vector<std::string> progress = rec.texts(KOR::MSG_PROGRESS);
	ASSERT_FALSE(progress.empty());
	EXPECT_EQ(progress[0], "Removed unused definitions from project\n");
	EXPECT_EQ(progress[1], "2 materials (of 3) used:\n");
	EXPECT_EQ(progress[2], "  * Plaster\n");
	// Only the first three messages are checked by position. The section summaries are looked up
	// anywhere in the list, so their order and the item lines between them may change without
	// failing the test.
	auto contains = [&](const std::string & text) {
		return std::find(progress.begin(), progress.end(), text) != progress.end();
	};
	EXPECT_TRUE(contains("2 interface definitions (of 3) used:\n"));
	EXPECT_TRUE(contains("0 boundary conditions (of 1) used:\n"));
	EXPECT_TRUE(contains("1 climate conditions (of 2) used:\n"));
	EXPECT_TRUE(contains("1 output file definition (of 2) used:\n"));
	EXPECT_TRUE(contains("1 output grids (of 2) used:\n"));
	// the references that the engineering interfaces generate are no missing conditions
	EXPECT_TRUE(rec.ofType(KOR::MSG_WARNING).empty()) << rec.ofType(KOR::MSG_WARNING)[0].text;
	EXPECT_TRUE(rec.ofType(KOR::MSG_ERROR).empty());

	// --- assessments add their internal outputs
	ASSERT_NO_THROW(p.assessment.checkParameters(p.init.balanceEquationModule, p.outputs.grids));
	// The clean-up left one grid and one file. The assessments add two grids and four files, which
	// gives the 3 and 5 expected next.
	p.assessment.generateOutputs(p.outputs, 3);
	EXPECT_EQ(p.outputs.grids.size(), 3u);
	EXPECT_EQ(p.outputs.files.size(), 5u);

	// --- standard interfaces become detailed ones with generated conditions
	std::vector<Interface> detailed;
	// The detailed interfaces are collected in a vector of their own because the loop runs over
	// the project's list. The generated boundary and climate conditions go straight into the
	// project's lists, behind what is already there.
	for (const Interface & iface : p.conditions.interfaces) {
		detailed.push_back(Interface());
		Interface::generateDetailedInterface(iface, detailed.back(), p.conditions.boundaryConditions,
											 p.conditions.climateConditions);
	}
	// The list is replaced only after the loop. Until then the standard interfaces are still the
	// source of the generation.
	p.conditions.interfaces = detailed;
	// The conditions appear in the order of the interfaces, heat conduction before vapor
	// diffusion, and carry the interface name as prefix. This keeps names unique when several
	// interfaces generate the same kind.
	EXPECT_EQ(idNames(p.conditions.boundaryConditions), (std::vector<std::string>{ "Inside:IndoorHeatConduction",
		"Inside:IndoorVaporDiffusion", "Outside:OutdoorHeatConduction", "Outside:OutdoorVaporDiffusion" }));
	// "Heating" survived the clean-up and stays at index 0, so the indoor temperature has index 1.
	// The calculation further down relies on that position.
	EXPECT_EQ(idNames(p.conditions.climateConditions), (std::vector<std::string>{ "Heating",
		"Inside:IndoorTemperatureDIN4108_2014", "Inside:IndoorRelativeHumidityDIN4108_2014",
		"Outside:OutdoorTemperatureDIN4108", "Outside:OutdoorRelativeHumidityDIN4108" }));
	for (const Interface & iface : p.conditions.interfaces)
		EXPECT_EQ(iface.m_type, Interface::IT_Detailed);
	// The value is converted to degrees for the comparison, hence a tolerance instead of an exact
	// match.
	EXPECT_NEAR(p.conditions.interfaces[1].m_para[Interface::P_Orientation].get_value("Deg"), 180, 1e-9);

	// --- the whole project passes its check (the thermal expansion reference of 20 C included)
	EXPECT_NO_THROW(p.checkParameters());

	// --- the links of a run
	for (ClimateCond & cc : p.conditions.climateConditions)
		cc.prepareCalculation();
	// Links are made from the bottom up: climate conditions are prepared first, boundary
	// conditions then look them up by name, and interfaces finally look up boundary conditions.
	// The links are pointers to elements of these vectors, so the vectors must not grow or be
	// reordered afterwards.
	for (BoundaryCond & bc : p.conditions.boundaryConditions)
		ASSERT_NO_THROW(bc.assignClimateCond(p.conditions.climateConditions)) << bc.m_name;
	for (Interface & iface : p.conditions.interfaces)
		ASSERT_NO_THROW(iface.assignBoundaryCond(p.conditions.boundaryConditions)) << iface.m_name;
	// The interface keeps its boundary conditions in one list per kind. Using at(0) makes a
	// missing link throw instead of reading past the end.
	const BoundaryCond * inside = p.conditions.interfaces[0].m_boundaryConditions[BoundaryCond::C_HeatConduction].at(0);
	EXPECT_EQ(inside->m_para[BoundaryCond::P_ExchangeCoefficient].m_value, 8.0);
	ASSERT_NE(inside->m_climateConds[ClimateCond::C_Temperature], nullptr);
	// The value is calculated on the project's own element and read back through the link of the
	// boundary condition. Finding 293.15 K (20 C) there proves that the link points to the element
	// and not to a copy.
	p.conditions.climateConditions[1].calcCurrentValue(2021, 3600);
	EXPECT_NEAR(inside->m_climateConds[ClimateCond::C_Temperature]->m_currentValue, 293.15, 1e-9);
	// Every grid is checked and gets its intervals set up before a file is linked to it, since the
	// output time asked for at the end comes from the grid behind the link.
	for (OutputGrid & g : p.outputs.grids) {
		g.checkParameters();
		g.setupIntervals();
	}
	for (OutputFile & f : p.outputs.files)
		ASSERT_NO_THROW(f.assignGrid(p.outputs.grids)) << f.m_name;
	// The remaining file uses the hourly grid, so the first output after time 0 is due at 3600 s.
	EXPECT_EQ(p.outputs.files[0].m_grid->nextOutputTime(0), 3600);
}


TEST(Project, headerOnlyAndSectionsInAnyOrder) {
	TempDir dir;
	// The unknown element stands in a section that a header-only read skips, and that section
	// comes before ProjectInfo. The read must pass over it without a message and still find the
	// header behind it.
	const std::string broken = dir.writeFile("broken_3.v6p", std::string(WRAPPER_START) +
		"<Conditions><Weather/></Conditions>\n"
		"<ProjectInfo><ProjectName>Header</ProjectName><Notes>x</Notes></ProjectInfo>\n" + WRAPPER_END);
	CapturingMessageHandler rec;
	Project p;
	p.readXML(broken, true);
	EXPECT_EQ(p.projectInfo[Project::PI_ProjectName], "Header");
	EXPECT_EQ(p.versionMinor, 1);
	EXPECT_EQ(p.fileNameId, 3u);
	// The single warning belongs to ProjectInfo. A second one would mean that the Conditions
	// section had been looked at.
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].text, "Unknown element 'Notes' in ProjectInfo section.");
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].id, "[Project::readProjectInfoXML]");

	// only the first Init is read; later elements of a name win within ProjectInfo
	const std::string two = dir.writeFile("two.v6p", std::string(WRAPPER_START) +
		"<Init><SimulationParameter><BalanceEquationModule>First</BalanceEquationModule></SimulationParameter></Init>\n"
		"<Init><SimulationParameter><BalanceEquationModule>Second</BalanceEquationModule></SimulationParameter></Init>\n"
		"<ProjectInfo><Comment>one</Comment><Comment>two</Comment></ProjectInfo>\n"
		"<DirectoryPlaceholders><Placeholder name=\"A\">/x</Placeholder><Placeholder>/y</Placeholder>"
		"<Placeholder name=\"A\">/z</Placeholder><Folder/></DirectoryPlaceholders>\n" + WRAPPER_END);
	// The warning of the first read is dropped, because the full list is compared below.
	rec.entries.clear();
	Project q;
	q.readXML(two, false);
	EXPECT_EQ(q.init.balanceEquationModule, "First");
	EXPECT_EQ(q.projectInfo[Project::PI_Comment], "two");
	EXPECT_EQ(q.fileNameId, 0u);	// the temporary directory's name holds a '_' and a number
	// Three Placeholder elements leave one entry: the second has no name and is skipped, and the
	// third has the name of the first and replaces its path "/x" by "/z".
	ASSERT_EQ(q.placeholders.size(), 1u);
	EXPECT_EQ(q.placeholders["A"].str(), "/z");
	// Both problems are reported in document order and neither ends the reading.
	EXPECT_EQ(rec.texts(KOR::MSG_WARNING), (std::vector<std::string>{
		"Missing 'name' attribute in Placeholder element.", "Unknown element 'Folder' in DirectoryPlaceholders section." }));

	// a document without elements reads without error
	const std::string empty = dir.writeFile("empty.v6p", "<?xml version=\"1.0\" ?>\n<!-- nothing -->\n");
	Project e;
	EXPECT_NO_THROW(e.readXML(empty, false));
	EXPECT_TRUE(e.fileVersion.empty());
	// Without a root element no version is parsed, so the numbers and the sections keep the
	// defaults of a new project.
	EXPECT_EQ(e.versionMajor, 0);
	EXPECT_EQ(e.init.balanceEquationModule, "BEHeat");
}


TEST(Project, malformedFiles) {
	TempDir dir;
	struct Case {
		const char * name;
		std::string text;
		// Texts that are left empty stand for messages from lower layers, whose wording this test
		// does not fix. They still hold a place, so the depth of the stack is part of the
		// expectation.
		std::vector<std::string> stack;	// innermost first; empty texts are not compared
		const char * outerId;
	};
	const Case cases[] = {
		{ "root.v6p", "<?xml version=\"1.0\" ?>\n<vallornproject/>\n",
		  { "Expected VallornProject as root node in XML file." }, "[Project::readXML]" },
		{ "version.v6p", "<VallornProject fileVersion=\"six\"/>\n",
		  { "", "Error reading version string from project file." }, "[Project::readXMLRoot]" },
		{ "keyword.v6p", std::string(WRAPPER_START) + "<Conditions>\n<Interfaces>\n"
			"<Interface name=\"I\" type=\"Indoors\"/>\n</Interfaces>\n</Conditions>\n" + WRAPPER_END,
		  { "", "Error reading entry 1! Please check line: 5.", "Error reading elements in section 'Interfaces'." },
		  "[Conditions::readXML]" },
		{ "attribute.v6p", std::string(WRAPPER_START) + "<Assignments>\n"
			"<Assignment type=\"Material\" location=\"Element\"><Reference>A</Reference><Range>0 0 0 0</Range></Assignment>\n"
			"<Assignment location=\"Element\">\n<Reference>B</Reference></Assignment>\n</Assignments>\n" + WRAPPER_END,
		  { "Expected 'type' attribute in Assignment.", "Error reading entry 2! Please check line: 5." }, "[read_range_XML]" },
		{ "unit.v6p", std::string(WRAPPER_START) + "<Conditions>\n<Interfaces>\n"
			"<Interface name=\"Floor\" type=\"GroundContact\">\n<ClimateTypeGround>GroundWTA_6_2_2025</ClimateTypeGround>\n"
			"<KOR:Parameter name=\"GroundDepth\" unit=\"h\">2</KOR:Parameter>\n</Interface>\n</Interfaces>\n</Conditions>\n" + WRAPPER_END,
		  { "", "Error converting unit in parameter 'GroundDepth'.", "Cannot create model for interface 'Floor'.",
			"Error reading entry 1! Please check line: 5.", "Error reading elements in section 'Interfaces'." },
		  "[Conditions::readXML]" },
		{ "unknownunit.v6p", std::string(WRAPPER_START) + "<Outputs>\n<OutputGrids>\n<OutputGrid name=\"g\">\n<Interval>\n"
			"<KOR:Parameter name=\"StepSize\" unit=\"fortnight\">1</KOR:Parameter>\n</Interval>\n</OutputGrid>\n</OutputGrids>\n</Outputs>\n"
			+ WRAPPER_END,
		  { "", "Error reading OutputGrid data.", "Error reading entry 1! Please check line: 5.", "Error reading output grids.",
			"Error reading Outputs element." }, "[Outputs::readXML]" },
		{ "steps.v6p", std::string(WRAPPER_START) + "<Discretization><XSteps unit=\"s\">1 2</XSteps></Discretization>\n" + WRAPPER_END,
		  { "", "Invalid format of xml element 'XSteps' in section 'Discretization'" }, "[Disc::readXML]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const std::string path = dir.writeFile(c.name, c.text);
		// Each case gets a new project, so nothing read before a failure can reach the next case.
		Project p;
		KOR::Exception ex = catchKORException([&] { p.readXML(path, false); });
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
		// The stack runs from the innermost message to the outermost, so back() is the function
		// that added the last context.
		EXPECT_EQ(ex.messageStack().back().m_where, c.outerId);
	}

	// not well-formed: the parser's line and description
	const std::string broken = dir.writeFile("broken.v6p", "<?xml version=\"1.0\" ?>\n<VallornProject>\n<Init>\n</VallornProject>\n");
	Project p;
	KOR::Exception ex = catchKORException([&] { p.readXML(broken, false); });
	const std::string what = ex.what();
	// A search with rfind from position 0 can match only at the start, which makes this a prefix
	// test. The line number and the parser's own description are left open.
	EXPECT_EQ(what.rfind("Error in line ", 0), 0u) << what;
	EXPECT_NE(what.find(" of project file:\n"), std::string::npos) << what;
	EXPECT_EQ(ex.messageStack().back().m_where, "[Project::readXML]");
	EXPECT_TRUE(p.projectFile.empty());	// the project is unchanged

	// a missing file
	ex = catchKORException([&] { p.readXML((dir.m_path / "missing.v6p").string(), false); });
	// A file that cannot be opened is reported in the same form as one that cannot be parsed.
	EXPECT_EQ(std::string(ex.what()).rfind("Error in line ", 0), 0u);

	// a missing attribute of an element reader arrives with its line
	const std::string attr = dir.writeFile("param.v6p", std::string(WRAPPER_START) +
		"<Init>\n<SimulationParameter>\n<KOR:Parameter unit=\"C\">20</KOR:Parameter>\n</SimulationParameter>\n</Init>\n" + WRAPPER_END);
	ex = catchKORException([&] { p.readXML(attr, false); });
	{
		std::vector<std::string> texts = stackTexts(ex);
		ASSERT_EQ(texts.size(), 2u) << ex.msgStack();
		EXPECT_EQ(texts[0].rfind("Error in XML file, line 5: ", 0), 0u) << texts[0];
		EXPECT_EQ(texts[1], "Invalid format of xml element 'SimulationParameter' in section 'Init'");
	}
}


TEST(Project, deepNestingIsRefusedBeforeParsing) {
	TempDir dir;
	// 100 000 nested elements would overflow the parser's stack; the check names the line
	// of the first element too deep
	std::string deep = "<?xml version=\"1.0\" ?>\n<VallornProject>\n<!-- <a><b><c> in a comment -->\n";
	for (int i = 0; i < 100000; ++i)
		deep += "<a x=\"<b>\">";
	deep += "\n</VallornProject>\n";
	const std::string path = dir.writeFile("deep.v6p", deep);
	Project p;
	KOR::Exception ex = catchKORException([&] { p.readXML(path, false); });
	// The file is not well-formed either. Getting the nesting message instead of a parse error
	// shows that the depth check comes first.
	EXPECT_EQ(std::string(ex.what()), "Error in line 4 of project file '" + path +
			  "': elements are nested deeper than 256 levels.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Project::readXML]");

	// wide files of many levels below the limit, empty elements and end tags pass the check
	std::string wide = "<?xml version=\"1.0\" ?>\n<VallornProject>\n";
	// The CDATA text holds two start tags without end tags. If they counted, 5000 rounds would add
	// 10000 levels; the empty elements would add another 5000 if they were not closed at once.
	for (int i = 0; i < 5000; ++i)
		wide += "<ProjectInfo><Comment><![CDATA[<x><y>]]></Comment></ProjectInfo><Unknown/>\n";
	std::string nested;
	// With VallornProject and Extra around them, the 250 elements reach level 252, just below the
	// limit of 256.
	for (int i = 0; i < 250; ++i)
		nested += "<a>";
	for (int i = 0; i < 250; ++i)
		nested += "</a>";
	wide += "<Extra>" + nested + "</Extra>\n</VallornProject>\n";
	const std::string widePath = dir.writeFile("wide.v6p", wide);
	Project q;
	EXPECT_NO_THROW(q.readXML(widePath, true));
}


TEST(Project, checkStopsAtFirstSection) {
	Project p;
	// This invalidates the innermost object, so the error has to climb through the interval, Init
	// and the project. That gives the three messages expected below.
	p.init.interval.m_para[Interval::P_Duration].clear();	// neither End nor Duration
	p.outputs.grids.resize(1);								// also invalid, but checked later
	KOR::Exception ex = catchKORException([&] { p.checkParameters(); });
	std::vector<std::string> t = stackTexts(ex);
	ASSERT_EQ(t.size(), 3u);
	EXPECT_EQ(ex.messageStack()[0].m_where, "[Interval::checkParameters]");
	EXPECT_EQ(t[1], "Init has invalid parameters.");
	EXPECT_EQ(t[2], "Project has invalid/missing parameters.");
	EXPECT_EQ(ex.messageStack()[2].m_where, "[Project::checkParameters]");

	// the discretisation of a default project has no x steps
	Project q;
	// The defaults of Init pass the check, so the discretisation is the first section to fail.
	// Index 1 is the text of the section, above the cause at index 0.
	ex = catchKORException([&] { q.checkParameters(); });
	EXPECT_EQ(stackTexts(ex)[1], "Disc has invalid parameters.");
}
