/*	Tests of the material set-up (reading, gravity and completeness checks) and of the
	material assignment (materials, anisotropy types, user direction matrices).
*/
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <MM_MaterialIdentification.h>
#include <MM_Utils.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ElementData;
using VALLORN_MODEL::ModelImpl;

namespace {

/*! Init section text with simulation flags (name, value pairs). */
std::string initFlags(const std::vector<std::pair<std::string, std::string> > & flags) {
	std::string text = "<SimulationParameter>";
	// Names and values go into the markup as they are, without escaping, so callers must pass
	// plain text such as "true" or "false".
	for (const auto & f : flags)
		text += "<KOR:Flag name=\"" + f.first + "\">" + f.second + "</KOR:Flag>";
	return text + "</SimulationParameter>";
}

/*! The element at grid position (i, j, k); fails the test when there is none. */
const ElementData & elementAt(ModelImpl & m, int i, int j, int k = 0) {
	// Elements are found by comparing their grid indices, because a cell without material has no
	// element: the position in the list is therefore not the linear grid index.
	for (const ElementData & e : m.elements)
		if (e.i == i && e.j == j && e.k == k)
			return e;
	// ADD_FAILURE() records the failure but does not leave the function, so a reference still has
	// to be returned afterwards.
	ADD_FAILURE() << "no element at " << i << "," << j << "," << k;
	// Static, so that the returned reference stays valid after the call.
	static ElementData none;
	return none;
}

/*! Indices of the direction matrix entries that are not 0. */
std::vector<int> nonZeroEntries(const ElementData & e) {
	// Indices are collected in ascending order, so tests compare them with sorted lists. Entry
	// 3a+b stands for material direction a along grid direction b, which makes the mapping UVW
	// come out as 0, 4, 8.
	std::vector<int> entries;
	for (int i = 0; i < 9; ++i)
		if (e.directionMatrix[i] != 0.0)
			entries.push_back(i);
	return entries;
}

// The name and number are those of the material itself, not the reference name "Bad" that the
// project uses for it.
const std::string ERROR_HEADER = "Error during initialization of material 'Fixture incomplete' [#31]:\n";
// When several parametrizations are missing, the texts follow each other without a separator, so
// the expected message is a plain concatenation of these constants.
const std::string MISSING_THERMAL = "Missing or incomplete parametrization for thermal transport. "
									"Cannot simulate with energy balance equation.";
const std::string MISSING_VAPOR = "Missing or incomplete parametrization for water vapor diffusion.";

} // namespace


TEST(SetupMaterialsTest, ReadsEveryReferenceInOrder) {
	TestModel m("Wall1D.v6p");
	// The handler has to exist before setupMaterials() runs, since the messages of that call are
	// examined below.
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	// An ASSERT rather than an EXPECT, because the next lines index both materials.
	ASSERT_EQ(m->materials.size(), 2u);
	EXPECT_EQ(m->materials[0].nameEnglish(), "Fixture brick");
	EXPECT_EQ(m->materials[0].m_id, 17);
	EXPECT_EQ(m->materials[1].nameEnglish(), "Fixture insulation");
	// resolved paths at level 2
	bool pathShown = false;
	// One matching entry among all captured ones is enough. Text with its closing line break,
	// level and source id must all agree in the same entry.
	for (const auto & e : capture.entries)
		pathShown |= (e.text == dataDir() + "/materials/Brick_17.m6\n" && e.level == 2 && e.id == "[ModelImpl::setupMaterials]");
	EXPECT_TRUE(pathShown);
	// the strict-check switch follows the Init flag (on by default)
	EXPECT_TRUE(MM::strictMaterialChecks());
}


TEST(SetupMaterialsTest, MissingParametrisationsReportedTogether) {
	// The project file is written once and shared by all cases, as they differ only in the balance
	// equations handed to the model.
	VallornTest::TempDir dir;
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("Bad", "Incomplete_31.m6"), "",
										  assignment("Material", "Element", "Bad", "0 0 1 0"));
	struct Case {
		unsigned int	balanceEquations;
		std::string		errors;
	};
	// the material is air and water tight and has neither heat conduction nor vapour diffusion data
	const Case cases[] = {
		{ HEAT_MOISTURE, MISSING_THERMAL + MISSING_VAPOR },
		{ ModelImpl::BE_HEAT, MISSING_THERMAL },
		{ ModelImpl::BE_MOISTURE, MISSING_VAPOR },
		{ HEAT_MOISTURE | ModelImpl::BE_AIR, MISSING_THERMAL + MISSING_VAPOR }
	};
	// Each case needs its own model, because the balance equations are given at construction.
	// Adding the air balance to heat and moisture yields the same two messages, so it contributes
	// none of its own for this material.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.balanceEquations);
		TestModel m(file, c.balanceEquations);
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m->setupMaterials(); }, ERROR_HEADER + c.errors, "[ModelImpl::setupMaterials]");
	}
}


// Two switches interact here. The grid and the gravity flag decide whether liquid transport is
// possible; the strict flag decides whether an impossible one throws, or gives a warning and makes
// the material water tight. With gravity off and a single row both reasons apply, but only the
// disabled gravity is reported.
TEST(SetupMaterialsTest, GravityForLiquidTransport) {
	VallornTest::TempDir dir;
	const std::string gravityText = "Material 'Fixture gravity brick' requires gravity for liquid water transport, but ";
	const std::string noY = "transport in y-direction is not possible.";
	const std::string noGravity = "liquid gravity is disabled.";
	// Starts with a blank because it is appended to either reason; it appears only in the warning,
	// not in the exception text.
	const std::string disabled = " Liquid water transport is disabled for this material.";
	struct Case {
		std::string		ySteps;
		std::string		zSteps;
		std::string		gravity;
		std::string		strict;
		unsigned int	balanceEquations;
		std::string		thrown;		///< empty: no exception
		std::string		warning;	///< empty: no warning
	};
	const Case cases[] = {
		{ "0.1", "1", "true", "true", HEAT_MOISTURE, gravityText + noY, "" },
		{ "0.1", "1", "true", "false", HEAT_MOISTURE, "", gravityText + noY + disabled },
		{ "0.1", "1", "false", "false", HEAT_MOISTURE, "", gravityText + noGravity + disabled },
		{ "0.1", "1", "false", "true", HEAT_MOISTURE, gravityText + noGravity, "" },
		{ "0.1 0.1", "1", "true", "true", HEAT_MOISTURE, "", "" },	// several rows: transport along y possible
		{ "0.1", "0", "true", "true", HEAT_MOISTURE, "", "" },		// rotation-symmetric with one row
		{ "0.1", "1", "false", "true", ModelImpl::BE_HEAT, "", "" }	// no moisture balance: no check
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.ySteps + " / " + c.zSteps + " gravity " + c.gravity + " strict " + c.strict);
		// Every pass overwrites the same project file, so it must be written before the model of
		// that pass is constructed from it.
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", c.ySteps, c.zSteps,
											  materialRef("Wet", "GravityBrick_41.m6"), "",
											  assignment("Material", "Element", "Wet", "0 0 1 0"),
											  initFlags({ { "UseBouyancyLiquid", c.gravity }, { "UseStrictMaterialChecks", c.strict } }));
		TestModel m(file, c.balanceEquations);
		VallornTest::CapturingMessageHandler capture;
		if (!c.thrown.empty()) {
			VallornTest::expectKORException([&]() { m->setupMaterials(); }, c.thrown, "[ModelImpl::setupMaterials]");
			// After an exception the state of the material is not examined; the checks below apply
			// only to a set-up that completed.
			continue;
		}
		m->setupMaterials();
		// Filtered by type and source, since the handler also collects other messages, for
		// instance the resolved material paths.
		std::vector<std::string> warnings;
		for (const auto & e : capture.entries)
			if (e.type == KOR::MSG_WARNING && e.id == "[ModelImpl::setupMaterials]")
				warnings.push_back(e.text);
		// The flags are a bit mask in which other bits may be set as well, so the single bit is
		// tested instead of comparing the whole value.
		const bool waterTight = (m->materials[0].m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT) != 0;
		if (c.warning.empty()) {
			EXPECT_TRUE(warnings.empty());
			EXPECT_FALSE(waterTight);
		}
		else {
			// Guards the access to the first warning and also makes sure that the material is
			// reported just once.
			ASSERT_EQ(warnings.size(), 1u);
			EXPECT_EQ(warnings[0], c.warning);
			// liquid transport is switched off for the material
			EXPECT_TRUE(waterTight);
		}
	}
}


// The same material is read twice and only the flag differs: with the Kirchhoff potential the
// missing Kl(ThetaL) spline is accepted, without it the set-up must throw.
TEST(SetupMaterialsTest, LiquidConductivitySplineNeededWithoutKirchhoffPotential) {
	VallornTest::TempDir dir;
	for (const char * kirchhoff : { "true", "false" }) {
		SCOPED_TRACE(kirchhoff);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("Dl", "DlBrick_43.m6"), "",
											  assignment("Material", "Element", "Dl", "0 0 1 0"),
											  initFlags({ { "UseKirchhoffPotential", kirchhoff } }));
		TestModel m(file);
		VallornTest::CapturingMessageHandler capture;
		// Converted to a string because comparing the character pointer with a literal would
		// compare addresses, not text.
		if (std::string(kirchhoff) == "true")
			EXPECT_NO_THROW(m->setupMaterials());
		else
			VallornTest::expectKORException([&]() { m->setupMaterials(); },
				"Error during initialization of material 'Fixture diffusivity brick' [#43]:\nMissing Kl(ThetaL) spline data. "
				"If not available or when Dl(Thetal) shall be used, the Kirchhoff-potential calculation must be enabled.",
				"[ModelImpl::setupMaterials]");
	}
}


TEST(SetupMaterialsTest, UnreadableMaterialFiles) {
	VallornTest::TempDir dir;
	VallornTest::CapturingMessageHandler capture;
	{
		// The inner blocks end the life of the first model before the second project is written
		// under the same file name.
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1",
			"<MaterialReference name=\"X\">${Unknown Folder}/Brick_17.m6</MaterialReference>", "",
			assignment("Material", "Element", "X", "0 0 1 0"));
		TestModel m(file);
		// Declared outside the try block so that the caught exception can be inspected after it.
		// If nothing is thrown it keeps its empty texts, and the search below fails too.
		KOR::Exception ex("", "");
		try {
			m->setupMaterials();
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & e) {
			ex = e;
		}
		// The whole message stack is searched for a part of the text, so the placeholder error may
		// sit at any depth and have other text around it.
		EXPECT_NE(ex.msgStack().find("Unknown or undefined path placeholder '${Unknown Folder}'"), std::string::npos) << ex.msgStack();
	}
	{
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("X", "Missing_99.m6"), "",
											  assignment("Material", "Element", "X", "0 0 1 0"));
		TestModel m(file);
		// Only the exception type is checked here, not its text.
		EXPECT_THROW(m->setupMaterials(), KOR::Exception);
	}
}


// Assignments apply in file order, and a later one replaces the directions completely instead of
// adding to them. Cell (1, 1) gets UVW first and VUU afterwards: the result must be 1, 2, 3,
// whereas a merge would give 0, 1, 2, 3, 4, 8.
TEST(AssignMaterialsTest, LaterAssignmentReplacesMaterialAndDirections) {
	VallornTest::TempDir dir;
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1", "0.1 0.1", "1",
		materialRef("Brick", "Brick_17.m6") + materialRef("Insulation", "Insulation_23.m6"), "",
		assignment("Material", "Element", "Brick", "0 0 2 1", "<Mapping>UVW</Mapping>") +
		assignment("Material", "Element", "Insulation", "1 0 1 1", "<Mapping>VUU</Mapping>") +
		assignment("Material", "Element", "Brick", "2 1 2 1"));
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	m->setupDiscretization();
	// Elements refer to their material by address, so these pointers are taken only once
	// setupMaterials() has filled the list.
	const MM::Material * brick = &m->materials[0];
	const MM::Material * insulation = &m->materials[1];

	EXPECT_EQ(elementAt(*m, 0, 0).mat, brick);
	EXPECT_EQ(nonZeroEntries(elementAt(*m, 0, 0)), (std::vector<int>{ 0, 4, 8 }));			// UVW
	EXPECT_EQ(elementAt(*m, 1, 1).mat, insulation);
	EXPECT_EQ(nonZeroEntries(elementAt(*m, 1, 1)), (std::vector<int>{ 1, 2, 3 }));			// VUU only
	EXPECT_EQ(elementAt(*m, 2, 1).mat, brick);
	// The last assignment has no mapping. The cell then gets UUU and does not inherit the UVW of
	// the first assignment.
	EXPECT_EQ(nonZeroEntries(elementAt(*m, 2, 1)), (std::vector<int>{ 0, 1, 2 }));			// UUU only
	// The neighbour in the same column lies outside the last range and keeps its UVW.
	EXPECT_EQ(nonZeroEntries(elementAt(*m, 2, 0)), (std::vector<int>{ 0, 4, 8 }));
	for (const ElementData & e : m->elements)
		for (double d : e.directionMatrix)
			EXPECT_TRUE(d == 0.0 || d == 1.0);
}


TEST(AssignMaterialsTest, AnisotropyTypesMapMaterialDirections) {
	// keyword -> material direction of x, y, z; entry 3a+b is 1 for material direction a along grid direction b
	const char * const keywords[] = { "UUU", "VVV", "WWW", "UVV", "UUV", "UVU", "VUU", "VUV", "VVU",
									  "UVW", "UWV", "VUW", "VWU", "WUV", "WVU" };
	VallornTest::TempDir dir;
	for (const char * kw : keywords) {
		SCOPED_TRACE(kw);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("Brick", "Brick_17.m6"), "",
			assignment("Material", "Element", "Brick", "0 0 1 0", std::string("<Mapping>") + kw + "</Mapping>"));
		TestModel m(file);
		VallornTest::CapturingMessageHandler capture;
		m->setupMaterials();
		m->setupDiscretization();
		const ElementData & e = m->elements[0];
		// grid component b of the material vector (1, 10, 100) is the value of the named direction
		const double u[3] = { 1, 10, 100 };
		// For VUW and b = 0 the letter V gives index 1, so entry 3 must be 1 and the component 10.
		// Powers of ten reveal a surplus entry: U and V set together would give 11. All numbers
		// are small integers, so the exact comparison holds.
		for (int b = 0; b < 3; ++b) {
			const double component = e.directionMatrix[b] * u[0] + e.directionMatrix[3 + b] * u[1] + e.directionMatrix[6 + b] * u[2];
			EXPECT_EQ(component, u[kw[b] - 'U']);
		}
	}
}


TEST(AssignMaterialsTest, UserDirectionMatrices) {
	VallornTest::TempDir dir;
	const double c = std::cos(0.5);
	const double s = std::sin(0.5);
	// cell ids are linear grid indices: i + nx * (j + ny * k); rows are the grid directions x, y, z
	std::ostringstream rot;
	// 17 significant digits bring a double through text unchanged. The default of 6 would shift
	// cos(0.5) by about 4e-7, far more than the tolerance of 1e-12 below.
	rot.precision(17);
	// The text lists one grid direction per row, while the stored matrix counts the material
	// direction first, so the two are transposed: -s from the first row and second column ends up
	// in entry 3.
	rot << "[" << c << ", " << -s << ", 0; " << s << ", " << c << ", 0; 0, 0, 1]";
	const std::string rotated = rot.str();
	const std::string matrices =
		"<Mapping>UserMatrix</Mapping><DirectionRotationMatrix>"
		"<RotationMatrixInstance elementID=\"0\">[0, 1, 0; 1, 0, 0; 0, 0, 1]</RotationMatrixInstance>"
		"<RotationMatrixInstance elementID=\"1\">" + rotated + "</RotationMatrixInstance>"
		"</DirectionRotationMatrix>";
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("Wood", "Brick_17.m6"), "",
										  assignment("Material", "Element", "Wood", "0 0 1 0", matrices));
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	m->setupDiscretization();

	// a permutation matrix: x takes V, y takes U, z takes W (the same as the keyword VUW)
	EXPECT_EQ(nonZeroEntries(elementAt(*m, 0, 0)), (std::vector<int>{ 1, 3, 8 }));
	// a rotation: the grid components are the matrix times the material vector
	const ElementData & e = elementAt(*m, 1, 0);
	// The permutation of cell 0 is symmetric and would look the same transposed; the rotation
	// would not. Here x must be 2c - 3s, about 0.32, while the transposed matrix would give 2c +
	// 3s, about 3.19.
	const double u[3] = { 2, 3, 5 };
	const double expected[3] = { c * 2 - s * 3, s * 2 + c * 3, 5 };
	for (int b = 0; b < 3; ++b) {
		const double component = e.directionMatrix[b] * u[0] + e.directionMatrix[3 + b] * u[1] + e.directionMatrix[6 + b] * u[2];
		EXPECT_NEAR(component, expected[b], 1e-12);
	}
}


TEST(AssignMaterialsTest, UserMatrixErrors) {
	VallornTest::TempDir dir;
	struct Case {
		std::string		extra;
		std::string		message;
	};
	// The cases are no matrices at all, a matrix for only one of the two cells, and a matrix of
	// the wrong size. In the last one cell 1 has a valid matrix, so the error can only stem from
	// cell 0.
	const Case cases[] = {
		{ "<Mapping>UserMatrix</Mapping>",
		  "No user matrices specified for assignment Wood in Range 0 0 1 0 but type 'UserMatrix' was set in project file!. " },
		{ "<Mapping>UserMatrix</Mapping><DirectionRotationMatrix>"
		  "<RotationMatrixInstance elementID=\"0\">[1, 0, 0; 0, 1, 0; 0, 0, 1]</RotationMatrixInstance></DirectionRotationMatrix>",
		  "No user direction matrix for grid cell 1 [1,0,0] in material assignment Wood with type 'UserMatrix'." },
		{ "<Mapping>UserMatrix</Mapping><DirectionRotationMatrix>"
		  "<RotationMatrixInstance elementID=\"0\">[1, 0; 0, 1]</RotationMatrixInstance>"
		  "<RotationMatrixInstance elementID=\"1\">[1, 0, 0; 0, 1, 0; 0, 0, 1]</RotationMatrixInstance></DirectionRotationMatrix>",
		  "User direction matrix for grid cell 0 in material assignment Wood must be a 3x3 matrix." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", materialRef("Wood", "Brick_17.m6"), "",
											  assignment("Material", "Element", "Wood", "0 0 1 0", c.extra));
		TestModel m(file);
		VallornTest::CapturingMessageHandler capture;
		// Reading the material has to succeed: the matrices are checked only when the
		// discretization assigns materials to cells, so this call stays outside the expected
		// exception.
		m->setupMaterials();
		VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.message, "[ModelImpl::assignMaterials]");
	}
}


TEST(AssignMaterialsTest, SummaryGroupsRangesByMaterial) {
	VallornTest::TempDir dir;
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1 0.1", "0.1", "1", materialRef("Brick", "Brick_17.m6"), "",
		assignment("Material", "Element", "Brick", "0 0 3 0") +
		assignment("Material", "Element", "VOID", "1 0 1 0") +
		assignment("Material", "Element", "VOID", "3 0 3 0"));
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	m->setupDiscretization();
	// Of four cells, 1 and 3 are made void again, which leaves elements for cells 0 and 2. VOID
	// works as a material name without a reference in the project.
	EXPECT_EQ(m->elements.size(), 2u);

	std::vector<std::string> summary;
	for (const auto & e : capture.entries)
		if (e.id == "[ModelImpl::assignMaterials]")
			summary.push_back(e.text);
	// The summary shows the ranges as assigned, not the cells that remain: the brick keeps its
	// full range from 0 to 3 although two of its cells are void. Both VOID ranges share one
	// heading.
	const std::vector<std::string> expected = {
		"Assigning materials\n",
		"'Fixture brick' [Brick_17.m6]\n",
		"  [0, 0, 0] - [3, 0, 0]\n",
		"VOID\n",
		"  [1, 0, 0] - [1, 0, 0]\n",
		"  [3, 0, 0] - [3, 0, 0]\n"
	};
	// Comparing the complete list checks the order as well, and any further message from this
	// source would fail the test.
	EXPECT_EQ(summary, expected);
}
