/*	Tests of the definition set-up and the assignment passes: default initial
	conditions, dropped assignments, interfaces and contact conditions on faces,
	field condition element sets and their geometric data, schedules and the
	location data checks of the connection set-up.
*/
#include <algorithm>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_Schedule.h>

#include <ZELM_ClimateDataLoader.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ElementData;
using VALLORN_MODEL::ModelImpl;
using VALLORN_MODEL::SideData;

namespace {

/*! The element at grid position (i, j, k); fails the test when there is none. */
const ElementData & elementAt(ModelImpl & m, int i, int j, int k = 0) {
	// Linear search over the filled element list, so the model must have been through
	// setupDiscretization(). The returned reference points into m.elements, which lets the cavity
	// test compare addresses and not just values.
	for (const ElementData & e : m.elements)
		if (e.i == i && e.j == j && e.k == k)
			return e;
	ADD_FAILURE() << "no element at " << i << "," << j << "," << k;
	// ADD_FAILURE() records the failure but does not leave the function, so a reference to
	// something that outlives the call is still needed. The static dummy serves that purpose and
	// lets the calling test run on.
	static ElementData none;
	return none;
}

/*! The side of an orientation at side matrix position (i, j, k); nullptr when it was removed. */
const SideData * sideAt(ModelImpl & m, int orientation, int i, int j, int k = 0) {
	// Positions count faces, not elements: with orientation 0, position i = 1 is the face between
	// columns 0 and 1, i.e. the right side of element 0 and the left side of element 1.
	for (const SideData & s : m.sides)
		if (s.orientation == orientation && s.i == i && s.j == j && s.k == k)
			return &s;
	return nullptr;
}

/*! The field condition of that name; fails the test when there is none. */
VALLORN::FieldCond & fieldCond(ModelImpl & m, const std::string & name) {
	for (VALLORN::FieldCond & fc : m.project.conditions.fieldConditions)
		if (fc.m_name == name)
			return fc;
	// Same pattern as in elementAt(): the failure is recorded, then a static dummy keeps the
	// returned reference valid.
	ADD_FAILURE() << "no field condition " << name;
	static VALLORN::FieldCond none;
	return none;
}

/*! Texts of the recorded warnings. */
std::vector<std::string> warnings(const VallornTest::CapturingMessageHandler & capture) {
	std::vector<std::string> w;
	// The order of recording is kept. Callers depend on it when they check the first warning or
	// the one that follows a header line.
	for (const auto & e : capture.entries)
		if (e.type == KOR::MSG_WARNING)
			w.push_back(e.text);
	return w;
}

/*! XML of a field condition with optional parameter, flag and integer parameter children. */
std::string fieldCondition(const std::string & name, const std::string & type, const std::string & children = std::string()) {
	// The children text is inserted as it is, so it has to be well-formed XML already. Without
	// children the element is written with an empty body.
	return "<FieldCondition name=\"" + name + "\" type=\"" + type + "\">" + children + "</FieldCondition>";
}

// The first argument is the reference name that the Material assignments use. It differs from the
// name stored in the material file, which is "Fixture brick" for this one.
const std::string BRICK = materialRef("Brick", "Brick_17.m6");
const std::string AIR = materialRef("Air", "Air_5.m6");

} // namespace


// The project file sets a default temperature but no default humidity, so the expected 80 % has to
// come from the model itself. Both defaults must precede the project's own condition "Warm" in
// each element's list.
TEST(SetupDefinitionsTest, DefaultInitialConditionsComeFirst) {
	VallornTest::TempDir dir;
	const std::string conditions =
		"<Interfaces>" + detailedInterface("Outside") + detailedInterface("Inside") + "</Interfaces>"
		"<InitialConditions><InitialCondition name=\"Warm\" type=\"Temperature\">"
		"<KOR:Parameter name=\"Value\" unit=\"C\">25</KOR:Parameter></InitialCondition></InitialConditions>";
	// "Warm" covers columns 1 to 2 of the three columns. Column 0 is left out on purpose, to show
	// an element that has nothing but the defaults.
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1", "0.1", "1", BRICK, conditions,
		assignment("Material", "Element", "Brick", "0 0 2 0") +
		assignment("InitialCondition", "Element", "Warm", "1 0 2 0") +
		assignment("Interface", "Left", "Outside", "0 0 0 0") +
		assignment("Interface", "Right", "Inside", "2 0 2 0"),
		"<SimulationParameter><DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">15</DefaultInitialCondition>"
		"</SimulationParameter>");
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m.setupAll();

	// The texts are compared whole, including the trailing line break that belongs to the message.
	const std::vector<std::string> texts = capture.texts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "Default initial temperature = 15 degC\n"), texts.end());
	EXPECT_NE(std::find(texts.begin(), texts.end(), "Default initial relative humidity = 80 %\n"), texts.end());

	// relative humidity default, temperature default, then the project's own conditions
	for (const ElementData & e : m->elements) {
		SCOPED_TRACE(e.i);
		// Column 0 lies outside the range of "Warm" and has the two defaults; columns 1 and 2 have
		// three entries. The ASSERT leaves the test on a mismatch, so the indexed accesses below
		// cannot run past the end.
		ASSERT_EQ(e.initialConditions.size(), e.i == 0 ? 2u : 3u);
		EXPECT_EQ(e.initialConditions[0]->m_name, "Default initial relative humidity");
		EXPECT_EQ(e.initialConditions[0]->m_type, VALLORN::InitialCond::C_RelativeHumidity);
		EXPECT_DOUBLE_EQ(e.initialConditions[0]->m_value.m_value, 0.8);
		EXPECT_EQ(e.initialConditions[1]->m_name, "Default initial temperature");
		// The value is held in Kelvin: 15 + 273.15 = 288.15.
		EXPECT_DOUBLE_EQ(e.initialConditions[1]->m_value.m_value, 288.15);
		if (e.i > 0) {
			EXPECT_EQ(e.initialConditions[2]->m_name, "Warm");
		}
	}
	// The defaults are not a special case in the element set-up: they are entered as ordinary
	// assignments at the head of the project's list, which is what puts them first in each
	// element.
	const std::vector<VALLORN::Assignment> & assignments = m->project.assignments.m_assignments;
	ASSERT_GE(assignments.size(), 2u);
	EXPECT_EQ(assignments[0].m_reference, "Default initial relative humidity");
	EXPECT_EQ(assignments[1].m_reference, "Default initial temperature");
	// The range gives the lower i, j, k and then the upper i, j, k, so this one spans the whole
	// grid of 3 x 1 x 1 elements.
	EXPECT_EQ(assignments[0].m_range, VALLORN::Range(0, 0, 0, 2, 0, 0));
}


// The Insulation assignment has a reference but no range element. It must be reported and removed,
// while the rest of the project is set up as usual.
TEST(SetupDefinitionsTest, AssignmentWithoutRangeIsDropped) {
	VallornTest::TempDir dir;
	const std::string conditions = "<Interfaces>" + detailedInterface("Outside") + detailedInterface("Inside") + "</Interfaces>";
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1", "0.1", "1",
		BRICK + materialRef("Insulation", "Insulation_23.m6"), conditions,
		assignment("Material", "Element", "Brick", "0 0 2 0") +
		"<Assignment type=\"Material\" location=\"Element\"><Reference>Insulation</Reference></Assignment>" +
		assignment("Interface", "Left", "Outside", "0 0 0 0") +
		assignment("Interface", "Right", "Inside", "2 0 2 0"));
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	m.setupAll();

	// A default constructed assignment has the same unset range as the one read from the file.
	// Taking its description keeps the expected text in step with the formatting of
	// locationDescription().
	VALLORN::Assignment unset;
	unset.m_location = VALLORN::Assignment::AL_Element;
	const std::string expected = "Assignment 'Insulation' has illegal range '" + unset.locationDescription() +
								 "' set or range was specified in illegal format. Assignment is skipped.";
	const std::vector<std::string> w = warnings(capture);
	ASSERT_FALSE(w.empty());
	// The complaint has to be the very first warning, ahead of anything the later set-up steps may
	// report.
	EXPECT_EQ(w[0], expected);
	for (const auto & e : capture.entries) {
		if (e.text == expected) {
			EXPECT_EQ(e.level, -1);
		}
	}
	// Skipping is not enough: the entry must also be gone from the project's list, so that later
	// passes over the assignments do not meet it again.
	for (const VALLORN::Assignment & a : m->project.assignments.m_assignments)
		EXPECT_NE(a.m_reference, "Insulation");
	// Had the missing range been taken for some default range, the Insulation assignment, which
	// comes after Brick, would have replaced the brick in at least one element.
	for (const ElementData & e : m->elements)
		EXPECT_EQ(e.mat->nameEnglish(), "Fixture brick");
}


// Two columns give exactly one internal x face, which can be addressed as Right of column 0 or as
// Left of column 1. The cases show that a face takes one contact condition, whichever side it is
// named from, and that an outer face takes none.
TEST(AssignInterfacesTest, ContactConditionsOnInternalFacesOnly) {
	VallornTest::TempDir dir;
	const std::string conditions =
		"<ContactConditions><ContactCondition name=\"Joint\" type=\"AdditionalResistance\"/>"
		"<ContactCondition name=\"Film\" type=\"AdditionalResistance\"/></ContactConditions>";
	struct Case {
		std::string		assignments;
		std::string		thrown;			///< empty: no exception
		bool			misplaced;
	};
	// Case 2 names the shared face from both sides with different conditions, case 3 names it
	// twice from the same side with the same condition. Both count as duplicates, and the message
	// describes the second assignment. Case 4 uses the left side of column 0, which has no
	// neighbour.
	const Case cases[] = {
		{ assignment("ContactCondition", "Right", "Joint", "0 0 0 0"), "", false },
		{ assignment("ContactCondition", "Right", "Joint", "0 0 0 0") + assignment("ContactCondition", "Left", "Film", "1 0 1 0"),
		  "Duplicate assignment of contact condition, assigned to [1, 0, 0] - [1, 0, 0]  Left\n", false },
		{ assignment("ContactCondition", "Right", "Joint", "0 0 0 0") + assignment("ContactCondition", "Right", "Joint", "0 0 0 0"),
		  "Duplicate assignment of contact condition, assigned to [0, 0, 0] - [0, 0, 0]  Right\n", false },
		{ assignment("ContactCondition", "Left", "Joint", "0 0 0 0"), "", true }	// a boundary face
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.assignments);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1", "1", BRICK, conditions,
											  assignment("Material", "Element", "Brick", "0 0 1 0") + c.assignments);
		TestModel m(file, ModelImpl::BE_HEAT, 1);
		VallornTest::CapturingMessageHandler capture;
		// Materials come first because the discretization works on elements that already know
		// their material. The faces, and with them the contact conditions, are handled in
		// setupDiscretization(), which is therefore the call expected to throw.
		m->setupMaterials();
		if (!c.thrown.empty()) {
			VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.thrown,
											"[ModelImpl::assignInterfacesOrContactConditions]");
			// After the exception the discretization is incomplete, so the sides are not
			// inspected.
			continue;
		}
		m->setupDiscretization();
		// The internal face is looked up in the misplaced case too, to show that the condition was
		// not moved there from the boundary.
		const SideData * joint = sideAt(*m, 0, 1, 0);
		ASSERT_NE(joint, nullptr);
		if (c.misplaced) {
			EXPECT_EQ(joint->assignedContactCond, nullptr);
			const std::vector<std::string> w = warnings(capture);
			const std::string header = "The following contact conditions are assigned at the boundary of the construction to "
				"a void area. This is invalid and the respective contact condition assignments are ignored in the calculation.";
			// A misplaced assignment is reported as a header followed by one line with the name.
			// The checks against the end of the list guard the access to that following line.
			auto it = std::find(w.begin(), w.end(), header);
			ASSERT_NE(it, w.end());
			ASSERT_NE(it + 1, w.end());
			EXPECT_EQ(*(it + 1), "  'Joint'");
			// The header must not be repeated, so it is counted over all warnings and not just
			// found once.
			EXPECT_EQ(std::count(w.begin(), w.end(), header), 1);
		}
		else {
			ASSERT_NE(joint->assignedContactCond, nullptr);
			EXPECT_EQ(joint->assignedContactCond->m_name, "Joint");
		}
	}
}


// The assignment pass runs once for each face direction and has to ignore locations that belong to
// another one. A single Bottom assignment makes this visible: it may show up in the pass over the
// y faces and nowhere else.
TEST(AssignInterfacesTest, LocationsOfOtherDirectionsArePassedOver) {
	VallornTest::TempDir dir;
	const std::string conditions = "<Interfaces>" + detailedInterface("Surface") + "</Interfaces>";
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1 0.1", "1", BRICK, conditions,
		assignment("Material", "Element", "Brick", "0 0 1 1") +
		assignment("Interface", "Bottom", "Surface", "0 0 1 0"));
	TestModel m(file, ModelImpl::BE_HEAT, 1);
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	m->setupDiscretization();
	// Filtering by message id leaves just the output of the assignment function, so the whole
	// sequence can be compared and an extra or missing pass is noticed.
	std::vector<std::string> assigned;
	for (const auto & e : capture.entries)
		if (e.id == "[ModelImpl::assignInterfacesOrContactConditions]")
			assigned.push_back(e.text);
	// y faces, then x faces, then z faces; only the bottom assignment belongs to a direction
	const std::vector<std::string> expected = {
		"Assigning interfaces\n", "'Surface' assigned to [0, 0, 0] - [1, 0, 0]  Bottom\n",
		"Assigning interfaces\n", "Assigning interfaces\n"
	};
	EXPECT_EQ(assigned, expected);
	EXPECT_TRUE(warnings(capture).empty());
	// The bottom row has two columns, hence two faces with an interface. The other outer faces
	// have no interface and are not counted.
	EXPECT_EQ(m->boundarySideCount, 2u);
}


TEST(AssignInterfacesTest, Errors) {
	VallornTest::TempDir dir;
	const std::string conditions = "<Interfaces>" + detailedInterface("Axis") + "</Interfaces>";
	// The depth of 0 in z direction makes the geometry rotation symmetric, with the left side as
	// its axis. The same Left assignment would be accepted for a planar geometry.
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1 0.1", "0", BRICK, conditions,
		assignment("Material", "Element", "Brick", "0 0 1 1") + assignment("Interface", "Left", "Axis", "0 0 0 1"));
	TestModel m(file, ModelImpl::BE_HEAT, 1);
	VallornTest::CapturingMessageHandler capture;
	m->setupMaterials();
	VallornTest::expectKORException([&]() { m->setupDiscretization(); },
		"You must not assign interfaces to the rotation axis (left side) of a rotation symmetric geometry.",
		"[ModelImpl::assignInterfacesOrContactConditions]");

	// only interfaces and contact conditions are assigned to faces
	KOR::matrix_3d<SideData> sideMatrix(3, 2, 1);
	// This calls the function directly, as the set-up passes do not ask for materials on faces.
	// The text ends with the numeric value of the rejected type, so it depends on AT_Material
	// being 0.
	VallornTest::expectKORException([&]() {
			m->assignInterfacesOrContactConditions(VALLORN::Assignment::AT_Material, 0, sideMatrix);
		}, "Programming error! This function is only useful when type is VALLORN::Assignment::ST_INTERFACE or "
		   "VALLORN::Assignment::ST_CONTACTCOND ! But you selected type: 0. ",
		"[ModelImpl::assignInterfacesOrContactConditions]");
}


// Three conditions cover the different situations: Heater with two overlapping ranges, Ground on
// two materials, and Spare with no assignment at all.
TEST(FieldConditionsTest, ElementSetsVolumesAndSummary) {
	VallornTest::TempDir dir;
	const std::string conditions = "<FieldConditions>" + fieldCondition("Heater", "EnergySource") +
								   fieldCondition("Ground", "GroundWaterFlow") + fieldCondition("Spare", "EnergySource") +
								   "</FieldConditions>";
	const std::string file = writeProject(dir, "p.v6p", "0.1 0.2 0.3", "0.5", "2",
		BRICK + materialRef("Insulation", "Insulation_23.m6"), conditions,
		assignment("Material", "Element", "Brick", "0 0 1 0") +
		assignment("Material", "Element", "Insulation", "2 0 2 0") +
		// overlapping ranges of one condition: every element counts once
		assignment("FieldCondition", "Element", "Heater", "0 0 1 0") +
		assignment("FieldCondition", "Element", "Heater", "1 0 2 0") +
		assignment("FieldCondition", "Element", "Ground", "1 0 2 0"));
	TestModel m(file);
	VallornTest::CapturingMessageHandler capture;
	// without the clean-up of the definition set-up the unassigned condition stays in the list
	m->setupMaterials();
	m->setupDiscretization();

	const VALLORN::FieldCond & heater = fieldCond(*m, "Heater");
	std::vector<unsigned int> expected;
	// Heater covers all three columns through ranges 0..1 and 1..2. The expected indexes are in
	// element order with column 1 listed once, not in the order in which the ranges name them.
	for (const ElementData & e : m->elements)
		expected.push_back(static_cast<unsigned int>(e.n));
	EXPECT_EQ(heater.elementIndexes, expected);
	// 0.6 m x 0.5 m x 2 m = 0.6 m3. If column 1 were counted for both ranges, its 0.2 m3 would be
	// added again and the result would be 0.8.
	EXPECT_DOUBLE_EQ(heater.volume, (0.1 + 0.2 + 0.3) * 0.5 * 2);
	// ground water flow: smallest effective saturation of the materials (brick 0.3, insulation 0.2)
	EXPECT_DOUBLE_EQ(fieldCond(*m, "Ground").minThetaEff, 0.2);
	EXPECT_TRUE(fieldCond(*m, "Spare").elementIndexes.empty());
	EXPECT_EQ(fieldCond(*m, "Spare").volume, 0.0);

	bool volumeMessage = false;
	// The results are combined with |= so that later messages do not reset a match found earlier.
	for (const auto & e : capture.entries)
		volumeMessage |= (e.text == "Volume for field condition 'Heater' computed as 0.6 m3.\n" && e.level == 2);
	EXPECT_TRUE(volumeMessage);

	// summary: areas (planar geometry), assigned field conditions only
	const std::string info = VallornTest::TempDir::readFile(m->directories.m_logDir.str() + "/GeometryInfo.txt");
	// Areas leave out the depth of 2 m: Heater has 0.6 x 0.5 = 0.3 and Ground has (0.2 + 0.3) x
	// 0.5 = 0.25. The column spacing is part of the comparison.
	const std::string fcTable =
		"\n"
		"Field Condition                                    Area [m2]\n"
		"------------------------------------------------------------\n"
		"Heater                                             0.3\n"
		"Ground                                             0.25\n";
	EXPECT_NE(info.find(fcTable), std::string::npos) << info;
	EXPECT_EQ(info.find("Spare"), std::string::npos);
}


// The first and last column of the range are the two radiating surfaces, and what lies between
// them is the cavity. A valid assignment links the two end elements to each other; the other cases
// each break one precondition.
TEST(FieldConditionsTest, LongWaveRadiationCavity) {
	VallornTest::TempDir dir;
	struct Case {
		std::string		materials;	///< material assignments of columns 0..4
		std::string		range;
		std::string		flag;
		std::string		thrown;		///< empty: the end columns are linked
	};
	// Later assignments replace earlier ones, so the brick is laid over all five columns and the
	// air then cuts out column 2.
	const std::string solidAirSolid = assignment("Material", "Element", "Brick", "0 0 4 0") +
									  assignment("Material", "Element", "Air", "2 0 2 0");
	// Range 1..3 has brick ends and air between them. Range 1..2 has two columns where three are
	// required. With VOID in column 2 the range is interrupted by a void area. Range 0..4 with air
	// in columns 1 and 3 has air, brick, air inside, so the internal materials differ. The last
	// case fails because of its direction alone.
	const Case cases[] = {
		{ solidAirSolid, "1 0 3 0", "LongWaveRadiationX", "" },
		{ solidAirSolid, "1 0 2 0", "LongWaveRadiationX",
		  "Invalid field condition assignment of type LW_RADIATION: Range must have at least 3 elements in X-direction." },
		{ assignment("Material", "Element", "Brick", "0 0 4 0") + assignment("Material", "Element", "VOID", "2 0 2 0"),
		  "1 0 3 0", "LongWaveRadiationX", "Invalid field condition assignment of type LW_RADIATION: Range should not be at a boundary." },
		{ assignment("Material", "Element", "Brick", "0 0 4 0") + assignment("Material", "Element", "Air", "1 0 1 0") +
		  assignment("Material", "Element", "Air", "3 0 3 0"),
		  "0 0 4 0", "LongWaveRadiationX", "Invalid field condition assignment of type LW_RADIATION, different internal materials used." },
		{ solidAirSolid, "1 0 3 0", "LongWaveRadiationZ",
		  "Condition assignment of type LW_RADIATION for Z-direction currently not supported." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.range + " " + c.thrown);
		const std::string conditions = "<FieldConditions>" +
			fieldCondition("Cavity", "LongWaveRadiation", "<KOR:Flag name=\"" + c.flag + "\">true</KOR:Flag>") + "</FieldConditions>";
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1 0.1 0.1", "0.1", "1", BRICK + AIR, conditions,
			c.materials + assignment("FieldCondition", "Element", "Cavity", c.range));
		TestModel m(file, ModelImpl::BE_HEAT, 1);
		VallornTest::CapturingMessageHandler capture;
		m->setupMaterials();
		if (!c.thrown.empty()) {
			VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.thrown,
											"[ModelImpl::collectFieldConditionElementIndexes]");
			continue;
		}
		m->setupDiscretization();
		const ElementData & a = elementAt(*m, 1, 0);
		const ElementData & b = elementAt(*m, 3, 0);
		// The partners are stored as pointers to elements and must point at each other. Slot 0
		// belongs to the x direction, so slot 1 stays empty, as does slot 0 of the air element in
		// between.
		EXPECT_EQ(a.radiationExchangePartner[0], &b);
		EXPECT_EQ(b.radiationExchangePartner[0], &a);
		EXPECT_EQ(a.radiationExchangePartner[1], nullptr);
		EXPECT_EQ(elementAt(*m, 2, 0).radiationExchangePartner[0], nullptr);
	}
}


// With flow direction 0 the thickness of a source is the x extent of its range. One condition
// holds a single thickness, so several ranges are accepted as long as their extents agree.
TEST(FieldConditionsTest, SourceThicknessInFlowDirection) {
	VallornTest::TempDir dir;
	const std::string conv = "<FieldConditions>" + fieldCondition("Leak", "ConvectiveSource", "<FlowDirection>0</FlowDirection>") +
							 "</FieldConditions>";
	struct Case {
		std::string		ranges;
		double			thickness;	///< 0: the second range is rejected
	};
	// Case 1 is column 1 alone: 0.02. In case 2, columns 0..1 and 2..3 both add up to 0.01 + 0.02
	// = 0.03, and the different number of rows does not matter. In case 3, columns 1..3 give 0.02
	// + 0.01 + 0.02 = 0.05 against 0.03, which is rejected.
	const Case cases[] = {
		{ assignment("FieldCondition", "Element", "Leak", "1 0 1 0"), 0.02 },		// one element: its width
		{ assignment("FieldCondition", "Element", "Leak", "0 0 1 0") +
		  assignment("FieldCondition", "Element", "Leak", "2 0 3 1"), 0.03 },	// equal widths elsewhere
		{ assignment("FieldCondition", "Element", "Leak", "0 0 1 0") +
		  assignment("FieldCondition", "Element", "Leak", "1 1 3 1"), 0 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.ranges);
		const std::string file = writeProject(dir, "p.v6p", "0.01 0.02 0.01 0.02", "0.1 0.1", "1", BRICK, conv,
			assignment("Material", "Element", "Brick", "0 0 3 1") + c.ranges);
		TestModel m(file, ModelImpl::BE_HEAT, 1);
		VallornTest::CapturingMessageHandler capture;
		m->setupMaterials();
		if (c.thickness == 0) {
			VallornTest::expectKORException([&]() { m->setupDiscretization(); },
				"Cannot assign the same field condition to multiple ranges with different x-thickness!",
				"[ModelImpl::collectFieldConditionElementIndexes]");
			continue;
		}
		m->setupDiscretization();
		EXPECT_DOUBLE_EQ(fieldCond(*m, "Leak").rangeThickness, c.thickness);
	}
}


// Each element needs its width and the depths of its near and far face, measured from the
// irradiated surface. Unequal widths make a mix-up of the two directions show.
TEST(FieldConditionsTest, VolumeAbsorptionDepths) {
	VallornTest::TempDir dir;
	struct Case {
		int		flowDirection;
		double	surface;
		double	nearDist[3];
	};
	// From the low side the depths are running sums of the widths: 0, 0.01, 0.03. From the high
	// side the surface is at 0.01 + 0.02 + 0.04 = 0.07, and the near face is the higher one: 0.07
	// - 0.01 = 0.06, then 0.07 - 0.03 = 0.04, then 0.
	const Case cases[] = {
		{ 1, 0.0, { 0.0, 0.01, 0.03 } },	// irradiated from the low-x face
		{ 0, 0.07, { 0.06, 0.04, 0.0 } }	// irradiated from the high-x face
	};
	const double widths[3] = { 0.01, 0.02, 0.04 };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.flowDirection);
		const std::string conditions = "<FieldConditions>" + fieldCondition("Sun", "VolumeAbsorption",
			"<FlowDirection>" + std::to_string(c.flowDirection) + "</FlowDirection>") + "</FieldConditions>";
		const std::string file = writeProject(dir, "p.v6p", "0.01 0.02 0.04", "0.5", "1", BRICK, conditions,
			assignment("Material", "Element", "Brick", "0 0 2 0") + assignment("FieldCondition", "Element", "Sun", "0 0 2 0"));
		TestModel m(file, ModelImpl::BE_HEAT, 1);
		VallornTest::CapturingMessageHandler capture;
		m->setupMaterials();
		m->setupDiscretization();
		const VALLORN::FieldCond & fc = fieldCond(*m, "Sun");
		// One surface position is kept per line of elements along the flow direction, and this
		// grid has a single row.
		ASSERT_EQ(fc.surfacePositions.size(), 1u);
		EXPECT_DOUBLE_EQ(fc.surfacePositions.at(std::make_pair(0, 0)), c.surface);
		for (unsigned int i = 0; i < 3; ++i) {
			const std::array<double, 3> d = fc.elementVector(i, 0, 0);
			EXPECT_DOUBLE_EQ(d[0], widths[i]);
			// The vector holds width, near depth and far depth. The depths result from sums and
			// differences, so a tiny tolerance allows for rounding.
			EXPECT_NEAR(d[1], c.nearDist[i], 1e-15);
			EXPECT_NEAR(d[2], c.nearDist[i] + widths[i], 1e-15);
		}
	}
}


// A water column of the given height is centred on each element, and its two end points are
// located between the cell centres of the vertical run. The blocks cover a full run, the default
// height, a height of zero and a negative height.
TEST(FieldConditionsTest, WaterColumns) {
	VallornTest::TempDir dir;
	// The model is created with new and handed out through the reference, so the caller has to
	// take ownership. The discretization is left to the caller because one block expects it to
	// throw.
	auto setUp = [&](const std::string & height, const std::string & range, TestModel *& out) {
		const std::string para = height.empty() ? std::string()
			: "<KOR:Parameter name=\"PhysicalHeight\" unit=\"m\">" + height + "</KOR:Parameter>";
		const std::string conditions = "<FieldConditions>" + fieldCondition("Water", "WaterConvection", para) + "</FieldConditions>";
		const std::string file = writeProject(dir, "p.v6p", "0.1", "0.1 0.1 0.1 0.1", "1", BRICK, conditions,
			assignment("Material", "Element", "Brick", "0 0 0 3") + assignment("FieldCondition", "Element", "Water", range));
		out = new TestModel(file, ModelImpl::BE_HEAT, 1);
		(*out)->setupMaterials();
	};
	// One handler serves all blocks and keeps collecting. The search for the LIQUID warning is in
	// the first block, where no other model has added messages yet.
	VallornTest::CapturingMessageHandler capture;
	{
		TestModel * m = nullptr;
		setUp("0.15", "0 0 0 3", m);
		std::unique_ptr<TestModel> owner(m);
		(*m)->setupDiscretization();
		const VALLORN::FieldCond & fc = fieldCond(**m, "Water");
		ASSERT_EQ(fc.waterColumns.size(), 4u);
		auto n = [&](int j) { return elementAt(**m, 0, j).n; };
		// row 1 (centre 0.15): lower point 0.075 between rows 0 and 1, upper point 0.225 between rows 1 and 2
		const VALLORN::FieldCond::WaterColumn & c1 = fc.elementData(0, 1, 0);
		// Cell centres are at 0.05, 0.15, 0.25 and 0.35. The lower point at 0.15 - 0.075 = 0.075
		// is 0.025 above the centre of row 0 and 0.075 below that of row 1. The offset is counted
		// from the element's own centre, negative downwards.
		EXPECT_EQ(c1.lowerPoint.elementBelow, n(0));
		EXPECT_EQ(c1.lowerPoint.elementAbove, n(1));
		EXPECT_NEAR(c1.lowerPoint.distanceBelow, 0.025, 1e-12);
		EXPECT_NEAR(c1.lowerPoint.distanceAbove, 0.075, 1e-12);
		EXPECT_NEAR(c1.lowerPoint.offset, -0.075, 1e-12);
		EXPECT_EQ(c1.upperPoint.elementBelow, n(1));
		EXPECT_EQ(c1.upperPoint.elementAbove, n(2));
		EXPECT_NEAR(c1.upperPoint.distanceBelow, 0.075, 1e-12);
		EXPECT_NEAR(c1.upperPoint.distanceAbove, 0.025, 1e-12);
		EXPECT_NEAR(c1.upperPoint.offset, 0.075, 1e-12);
		// row 0: the lower point lies below the run; both elements are the bottom cell
		const VALLORN::FieldCond::WaterColumn & c0 = fc.elementData(0, 0, 0);
		// The point would be at 0.05 - 0.075 = -0.025, where there is no cell. The bottom cell
		// then stands in on both sides, with distance 0 below and the full half height of 0.075
		// above.
		EXPECT_EQ(c0.lowerPoint.elementBelow, n(0));
		EXPECT_EQ(c0.lowerPoint.elementAbove, n(0));
		EXPECT_EQ(c0.lowerPoint.distanceBelow, 0.0);
		EXPECT_NEAR(c0.lowerPoint.distanceAbove, 0.075, 1e-12);
		// row 3: the upper point lies above the run
		const VALLORN::FieldCond::WaterColumn & c3 = fc.elementData(0, 3, 0);
		// Mirror image of row 0: the point at 0.35 + 0.075 = 0.425 is above the last centre, so
		// the top cell is used twice and the distance above is 0.
		EXPECT_EQ(c3.upperPoint.elementBelow, n(3));
		EXPECT_EQ(c3.upperPoint.elementAbove, n(3));
		EXPECT_NEAR(c3.upperPoint.distanceBelow, 0.075, 1e-12);
		EXPECT_EQ(c3.upperPoint.distanceAbove, 0.0);
		// the brick is no LIQUID material
		bool liquidWarning = false;
		for (const std::string & w : warnings(capture))
			liquidWarning |= (w == "Material assigned on elements for field condition water convection 'Water' should be a LIQUID material.");
		EXPECT_TRUE(liquidWarning);
	}
	{
		// without the parameter the column is 0.05 m high; a single-cell run brackets itself
		TestModel * m = nullptr;
		// The range holds row 2 alone. Neighbouring rows exist in the grid but do not belong to
		// the condition, so they must not be used as brackets. Half of 0.05 gives the expected
		// 0.025.
		setUp("", "0 2 0 2", m);
		std::unique_ptr<TestModel> owner(m);
		(*m)->setupDiscretization();
		const VALLORN::FieldCond & fc = fieldCond(**m, "Water");
		ASSERT_EQ(fc.waterColumns.size(), 1u);
		const VALLORN::FieldCond::WaterColumn & c = fc.elementData(0, 2, 0);
		const int n2 = elementAt(**m, 0, 2).n;
		EXPECT_EQ(c.lowerPoint.elementBelow, n2);
		EXPECT_EQ(c.lowerPoint.elementAbove, n2);
		EXPECT_EQ(c.upperPoint.elementBelow, n2);
		EXPECT_EQ(c.upperPoint.elementAbove, n2);
		EXPECT_NEAR(c.lowerPoint.distanceAbove, 0.025, 1e-12);
		EXPECT_NEAR(c.upperPoint.distanceBelow, 0.025, 1e-12);
		EXPECT_NEAR(c.upperPoint.offset, 0.025, 1e-12);
	}
	{
		TestModel * m = nullptr;
		// Zero is the lowest accepted height: no error, but no columns are created either, so
		// elementData() has nothing to look up here.
		setUp("0", "0 0 0 3", m);
		std::unique_ptr<TestModel> owner(m);
		(*m)->setupDiscretization();
		EXPECT_TRUE(fieldCond(**m, "Water").waterColumns.empty());
	}
	{
		TestModel * m = nullptr;
		setUp("-0.1", "0 0 0 3", m);
		std::unique_ptr<TestModel> owner(m);
		VallornTest::expectKORException([&]() { (*m)->setupDiscretization(); },
			"Invalid PhysicalHeight parameter for water convection field condition 'Water'. Value must be >= 0 m.",
			"[ModelImpl::collectFieldConditionElementIndexes]");
	}
}


// Column 0 has no material, columns 1 and 2 are brick and column 3 is air, so the choice of range
// decides which warning is due.
TEST(FieldConditionsTest, AirChangeMaterialWarnings) {
	VallornTest::TempDir dir;
	const std::string conditions = "<FieldConditions>" + fieldCondition("Vent", "AirChange") + "</FieldConditions>";
	struct Case {
		std::string		range;
		std::string		warning;
	};
	// Range 0..1 meets both an element without material and a brick, yet the missing material is
	// the one thing reported. Range 1..2 has two brick elements but gives a single warning, not
	// one per element.
	const Case cases[] = {
		{ "0 0 1 0", "No material assigned on elements for field condition air change'Vent'." },
		{ "1 0 2 0", "Material assigned on elements for field condition air change 'Vent' should be an AIR material." },
		{ "3 0 3 0", "" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.range);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1 0.1 0.1", "0.1", "1", BRICK + AIR, conditions,
			assignment("Material", "Element", "Brick", "1 0 2 0") + assignment("Material", "Element", "Air", "3 0 3 0") +
			assignment("FieldCondition", "Element", "Vent", c.range));
		TestModel m(file, ModelImpl::BE_HEAT, 1);
		VallornTest::CapturingMessageHandler capture;
		m->setupMaterials();
		m->setupDiscretization();
		// Other set-up steps may warn about this incomplete construction as well, so only messages
		// of the collecting function are compared. Comparing the whole list also catches repeated
		// warnings.
		std::vector<std::string> fcWarnings;
		for (const auto & e : capture.entries)
			if (e.type == KOR::MSG_WARNING && e.id == "[ModelImpl::collectFieldConditionElementIndexes]")
				fcWarnings.push_back(e.text);
		if (c.warning.empty()) {
			EXPECT_TRUE(fcWarnings.empty());
		}
		else {
			EXPECT_EQ(fcWarnings, std::vector<std::string>{ c.warning });
		}
	}
}


// The model is filled by hand, without a project file, because linking schedules needs nothing but
// the condition lists.
TEST(SetupConnectionsTest, SchedulesAreMatchedExactly) {
	ModelImpl m;
	VALLORN::Schedule night;
	night.m_name = "Night";
	m.project.conditions.schedules.push_back(night);
	VALLORN::BoundaryCond bc;
	bc.m_name = "Heat";
	bc.m_scheduleName = "Night";
	m.project.conditions.boundaryConditions.push_back(bc);
	VALLORN::FieldCond fc;
	fc.m_name = "Source";
	m.project.conditions.fieldConditions.push_back(fc);

	m.assignSchedule();
	// The link is a pointer to the entry in the project's own list, not to the local object. A
	// condition without a schedule name is no error and keeps a null pointer.
	EXPECT_EQ(m.project.conditions.boundaryConditions[0].schedule, &m.project.conditions.schedules[0]);
	EXPECT_EQ(m.project.conditions.fieldConditions[0].schedule, nullptr);

	// The name differs from "Night" in its first letter's case alone, which shows that the
	// comparison is case sensitive.
	m.project.conditions.fieldConditions[0].m_scheduleName = "night";
	VallornTest::expectKORException([&]() { m.assignSchedule(); },
		"Invalid schedule reference 'night'. There is no schedule with this ID.", "[ModelImpl::assignSchedule]");
	VallornTest::CapturingMessageHandler capture;
	// Called through setupConnections(), the same error is wrapped: the message stack then has two
	// entries, with the original one from assignSchedule() first and the general linking error on
	// top.
	KOR::Exception ex = VallornTest::expectKORException([&]() { m.setupConnections(); }, "Error linking definitions!",
														"[ModelImpl::setupConnections]");
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_where, "[ModelImpl::assignSchedule]");
}


// A boundary condition may refer to the climate data of the location instead of a climate
// condition of its own. Such a reference is valid only if the loader has the quantity, which is
// tried here for counter radiation and wind direction.
TEST(SetupConnectionsTest, LocationDataNeededForLocationReferences) {
	struct Case {
		VALLORN::BoundaryCond::condition_t	type;
		VALLORN::BoundaryCond::kind_t		kind;
		VALLORN::ClimateCond::condition_t	reference;
		ZELM::ClimateDataLoader::component_t quantity;
		std::string							message;
	};
	const Case cases[] = {
		{ VALLORN::BoundaryCond::C_LongWaveRadiation, VALLORN::BoundaryCond::K_LongWaveComponents,
		  VALLORN::ClimateCond::C_LWRadiationSkyEmission, ZELM::ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION,
		  "Longwave radiation in interface 'Facade' set but no valid climate data for counter radiation exist." },
		{ VALLORN::BoundaryCond::C_WindDrivenRain, VALLORN::BoundaryCond::K_StandardRainModel,
		  VALLORN::ClimateCond::C_WindDirection, ZELM::ClimateDataLoader::CQ_WIND_DIRECTION,
		  "Driving rain in interface 'Facade' set but no valid climate data for wind direction exist." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		// without and with valid location data for the quantity
		for (int validData = 0; validData < 2; ++validData) {
			// A new model for each pass keeps the quantity flags and links of the previous one
			// from affecting the result.
			ModelImpl m;
			const std::string locationRef = VALLORN::ClimateCond::locationClimateReference(c.reference);
			m.project.conditions.climateConditions.push_back(VALLORN::ClimateCond(c.reference));
			VALLORN::BoundaryCond bc;
			bc.m_name = "Load";
			bc.m_type = c.type;
			bc.m_kind = c.kind;
			// The chain under test is built by name: the interface refers to "Load", and "Load"
			// refers to the location's data through the generated reference name. Both names must
			// match for the check to be reached.
			bc.m_ccReferences[c.reference] = locationRef;
			m.project.conditions.boundaryConditions.push_back(bc);
			VALLORN::Interface facade;
			facade.m_name = "Facade";
			facade.m_type = VALLORN::Interface::IT_Detailed;
			facade.m_bcReferences.push_back("Load");
			m.project.conditions.interfaces.push_back(facade);

			VallornTest::CapturingMessageHandler capture;
			if (validData == 0) {
				// the loader starts with every quantity missing
				VallornTest::expectKORException([&]() { m.setupConnections(); }, c.message, "[ModelImpl::setupConnections]");
			}
			else {
				// Setting the flag to 0 marks the quantity as present. No climate values are
				// loaded, so the check depends on the flag and not on the data.
				m.solarRadiationModel.m_climateDataLoader.m_quantityFlags[c.quantity] = 0;
				EXPECT_NO_THROW(m.setupConnections());
				// On success the reference by name has been resolved into the interface's list for
				// that condition type, with exactly one entry.
				EXPECT_EQ(m.project.conditions.interfaces[0].m_boundaryConditions[c.type].size(), 1u);
			}
		}
	}
}
