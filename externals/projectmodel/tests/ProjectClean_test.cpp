/*	Tests of the clean-up of a project: which definitions stay, in which order, which
	references are reported, and how failures are collected.
*/
#include <functional>

#include <gtest/gtest.h>

#include "VALLORN_Project.h"

#include "ProjectTestFixtures.h"
#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::idNames;
using VallornTest::CapturingMessageHandler;
using VallornTest::catchKORException;

namespace {

// Builds an assignment that covers the single element at index 0 in all directions. The location
// defaults to AL_Element, so only tests of a side (AL_Left, AL_Right) have to pass one.
Assignment assign(Assignment::type_t type, const std::string & reference,
				  Assignment::location_t location = Assignment::AL_Element)
{
	Assignment a;
	a.m_type = type;
	a.m_location = location;
	a.m_reference = reference;
	// The range is printed in the messages about material assignments, as '[0, 0, 0] - [0, 0, 0]'.
	// The expected texts below depend on these zeros.
	a.m_range.set(0, 0, 0, 0, 0, 0);
	return a;
}

// Works for each definition type that has a default constructor and an m_name member. All other
// members keep their defaults, so a test built on it depends on names and references alone.
template <typename T>
T named(const std::string & name) {
	T t;
	t.m_name = name;
	return t;
}


/*! A valid initial condition of the name. */
InitialCond initialCondition(const std::string & name) {
	InitialCond ic;
	ic.m_name = name;
	ic.m_type = InitialCond::C_Temperature;
	// The value is what makes the condition pass the check at the end of its clean-up step.
	// Without it the step fails, as "Bad" shows in initialConditionsAreChecked.
	ic.m_value = KOR::Parameter("Value", 20, "C");
	return ic;
}

} // namespace


// The kept materials follow the assignments, not the definition list: C is assigned before A, so {
// A, B, C } becomes { C, A }. The second use of C adds nothing, B has no assignment and is
// dropped, and "VOID" is accepted although no material has that name.
TEST(ProjectClean, materialsByFirstUse) {
	CapturingMessageHandler rec;
	Project p;
	p.materials.m_materialReferences = { named<MaterialReference>("A"), named<MaterialReference>("B"), named<MaterialReference>("C") };
	p.assignments.m_assignments = { assign(Assignment::AT_Material, "C"), assign(Assignment::AT_Material, "VOID"),
									assign(Assignment::AT_Material, "A"), assign(Assignment::AT_Material, "C") };
	p.clean();
	EXPECT_EQ(idNames(p.materials.m_materialReferences), (std::vector<std::string>{ "C", "A" }));
	// Entry 0 is not checked. The summary line is entry 1, followed by one line for each material
	// that stays, in the new order.
	std::vector<std::string> progress = rec.texts(KOR::MSG_PROGRESS);
	EXPECT_EQ(progress[1], "2 materials (of 3) used:\n");
	EXPECT_EQ(progress[2], "  * C\n");
	EXPECT_EQ(progress[3], "  * A\n");
	EXPECT_EQ(rec.ofType(KOR::MSG_PROGRESS)[2].id, "[Project::clean]");

	// With "VOID" as the only assignment the list becomes empty, and this is no failure.
	Project v;
	v.materials.m_materialReferences = { named<MaterialReference>("A") };
	v.assignments.m_assignments = { assign(Assignment::AT_Material, "VOID") };
	// Drops the messages of the first clean-up, so that index 1 is again the summary line, now
	// that of v.
	rec.entries.clear();
	v.clean();
	EXPECT_TRUE(v.materials.m_materialReferences.empty());
	EXPECT_EQ(rec.texts(KOR::MSG_PROGRESS)[1], "0 materials (of 1) used:\n");
}

// Calls the extraction step directly, without clean(). The second argument selects what an unknown
// name does: false throws, true passes over the assignment.
TEST(ProjectClean, materialErrors) {
	Project p;
	p.materials.m_materialReferences = { named<MaterialReference>("A"), named<MaterialReference>("A") };
	p.assignments.m_assignments = { assign(Assignment::AT_Material, "B") };
	std::vector<MaterialReference> used;
	KOR::Exception ex = catchKORException([&] { p.extractUsedMaterials(used, false); });
	EXPECT_STREQ(ex.what(), "Invalid material assignment '[0, 0, 0] - [0, 0, 0]' with name 'B'. Check the ID names of your assignments!");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Project::extractUsedMaterials]");
	// The same unknown name 'B' as above. It is skipped and adds nothing, so the result list stays
	// empty.
	EXPECT_NO_THROW(p.extractUsedMaterials(used, true));
	EXPECT_TRUE(used.empty());
	// Two definitions are named 'A', so the name is found but not unique. The text also shows how
	// a location is printed: AL_Left appends ' : Left' to the range, while AL_Element above
	// appends nothing.
	p.assignments.m_assignments = { assign(Assignment::AT_Material, "A", Assignment::AL_Left) };
	ex = catchKORException([&] { p.extractUsedMaterials(used, false); });
	EXPECT_STREQ(ex.what(), "Ambiguous material assignment '[0, 0, 0] - [0, 0, 0] : Left'. Check whether there are multiple materials with the name 'A'!");
}

// Two steps fail in one run: the interface assignment names nothing that exists, and 'F1' matches
// two field conditions. clean() has to go on after the first failure and throw once at the end.
TEST(ProjectClean, failedStepsAreCollected) {
	CapturingMessageHandler rec;
	// Remembered because a clean-up that ends with an exception must restore the indentation.
	// Otherwise all later messages of the program would be shifted.
	const int indentation = KOR::MessageHandlerStore::instance().messageHandler()->indentation();
	Project p;
	p.conditions.interfaces = { named<Interface>("I1") };
	p.conditions.fieldConditions = { named<FieldCond>("F1"), named<FieldCond>("F1") };
	p.assignments.m_assignments = { assign(Assignment::AT_Interface, "Missing", Assignment::AL_Left),
									assign(Assignment::AT_FieldCondition, "F1") };
	KOR::Exception ex = catchKORException([&] { p.clean(); });
	// only the text of the last failure (step 4) is in the exception; both were reported
	EXPECT_EQ(std::string(ex.what()), std::string("Error during cleaning Vallorn project structure.\n") +
			  "Wrong field condition assignment! Ambiguous assignment 'F1' with type 'Field condition (Source/Sink)'. "
			  "Check whether there are multiple definitions (materials, conditions, etc.) of the same identification name!\n");
	// The innermost place on the stack is clean() itself, not the step that failed. The steps can
	// be told apart only by the texts.
	EXPECT_EQ(ex.messageStack().back().m_where, "[Project::clean]");
	// In the message log the headline of a step ("Invalid interface assignment!") and its cause
	// are separate entries. The exception text joins the two with a space, so each part is
	// searched for on its own here.
	const std::vector<std::string> errors = rec.texts(KOR::MSG_ERROR);
	EXPECT_NE(std::find(errors.begin(), errors.end(), "Invalid interface assignment!"), errors.end());
	EXPECT_NE(std::find(errors.begin(), errors.end(), "Wrong field condition assignment!"), errors.end());
	EXPECT_NE(std::find(errors.begin(), errors.end(),
		"Invalid assignment 'Missing' with type 'Construction Interface/Surface'. Check the ID names of your assignments!"), errors.end());
	EXPECT_EQ(p.conditions.interfaces.size(), 1u);		// failed steps keep their lists
	EXPECT_EQ(p.conditions.fieldConditions.size(), 2u);
	EXPECT_EQ(KOR::MessageHandlerStore::instance().messageHandler()->indentation(), indentation);

	// a single failure in step 2
	Project q;
	// The same interface failure as before, but with no later one to replace it. Its text now
	// reaches the exception, which shows that the exception holds the last failure and not a fixed
	// step.
	q.conditions.interfaces = { named<Interface>("I1") };
	q.assignments.m_assignments = { assign(Assignment::AT_Interface, "Missing", Assignment::AL_Left) };
	ex = catchKORException([&] { q.clean(); });
	EXPECT_EQ(std::string(ex.what()), std::string("Error during cleaning Vallorn project structure.\n") +
			  "Invalid interface assignment! Invalid assignment 'Missing' with type 'Construction Interface/Surface'. "
			  "Check the ID names of your assignments!\n");
	EXPECT_EQ(KOR::MessageHandlerStore::instance().messageHandler()->indentation(), indentation);
}

// Follows the chain of references from the assignment to the interface, from there to its boundary
// conditions, and from a boundary condition to its contact condition.
TEST(ProjectClean, boundaryAndContactConditions) {
	CapturingMessageHandler rec;
	Project p;
	Interface iface = named<Interface>("Wall");
	// The references are neither sorted nor unique, and "Nowhere" has no definition. The expected
	// { "Inside", "Outside" } therefore differs from the order here and from the order of the
	// definition list below.
	iface.m_bcReferences = { "Outside", "Inside", "Nowhere", "Outside" };
	p.conditions.interfaces = { iface };
	BoundaryCond inside = named<BoundaryCond>("Inside");
	BoundaryCond outside = named<BoundaryCond>("Outside");
	BoundaryCond unused = named<BoundaryCond>("Unused");
	// No interface refers to "Unused", so this boundary condition is removed. The contact
	// condition it names must survive all the same.
	unused.m_contactConditionName = "Foil";
	p.conditions.boundaryConditions = { outside, unused, inside };
	p.conditions.contactConditions = { named<ContactCond>("Joint"), named<ContactCond>("Foil"), named<ContactCond>("Spare") };
	// "Joint" is used by an assignment and "Foil" by a boundary condition. "Spare" is named by
	// neither and is the one that goes. The two that stay keep their list order.
	p.assignments.m_assignments = { assign(Assignment::AT_Interface, "Wall", Assignment::AL_Left),
									assign(Assignment::AT_ContactCondition, "Joint", Assignment::AL_Right) };
	p.clean();
	// ordered by ID name, each once; an undefined name only warns
	EXPECT_EQ(idNames(p.conditions.boundaryConditions), (std::vector<std::string>{ "Inside", "Outside" }));
	// Fatal check, because the next lines read element 0. "Outside" being listed twice must not
	// lead to a second warning.
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].text,
			  "Boundary condition with id name 'Nowhere' referenced from interface 'Wall' is not defined.");
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].id, "[Project::extractUsedBoundaryCondition]");
	// the foil is named by a boundary condition that step 6 removes: it stays
	EXPECT_EQ(idNames(p.conditions.contactConditions), (std::vector<std::string>{ "Joint", "Foil" }));
}

TEST(ProjectClean, generatedReferencesOfEngineeringInterfacesAreNotMissing) {
	// The interface is read from XML because reading is what fills its boundary condition
	// references. The project itself defines no boundary condition at all, so each of these
	// references lacks a definition.
	CapturingMessageHandler rec;
	Project p;
	VallornTest::XmlDoc doc("<Interface name=\"Inside\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>"
							"<IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType></Interface>");
	Interface inside;
	inside.readXML(doc.root());
	// Without generated references the test would pass without having tested anything.
	ASSERT_FALSE(inside.m_bcReferences.empty());
	// a reference the interface does not generate is still reported
	inside.m_bcReferences.push_back("Inside:IndoorRain");
	p.conditions.interfaces = { inside };
	p.assignments.m_assignments = { assign(Assignment::AT_Interface, "Inside", Assignment::AL_Left) };
	p.clean();
	// Just the reference added by hand is reported. The generated ones stay silent although none
	// of them is defined either.
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].text,
			  "Boundary condition with id name 'Inside:IndoorRain' referenced from interface 'Inside' is not defined.");
}

// Climate conditions stay when a remaining boundary or field condition refers to them. The path of
// the location climate stays only when something that remains needs it.
TEST(ProjectClean, climateConditionsAndLocationClimate) {
	Project p;
	p.init.climateDataFilePath = KOR::Path("/climates/site.c6b");
	Interface iface = named<Interface>("Wall");
	iface.m_type = Interface::IT_Detailed;
	iface.m_bcReferences = { "Kept" };
	p.conditions.interfaces = { iface };
	BoundaryCond kept = named<BoundaryCond>("Kept");
	kept.m_ccReferences[ClimateCond::C_Temperature] = "T2";
	// A reference may hold a constant in place of a name. No climate condition is called "80 %",
	// and the clean-up must still succeed.
	kept.m_ccReferences[ClimateCond::C_RelativeHumidity] = "80 %";
	BoundaryCond removed = named<BoundaryCond>("Removed");
	removed.m_ccReferences[ClimateCond::C_Temperature] = "T1";
	// Short-wave radiation would keep the location climate, as the first case below shows. No
	// interface refers to this condition, so it has to be removed before the need for the location
	// climate is decided.
	removed.m_type = BoundaryCond::C_ShortWaveRadiation;
	p.conditions.boundaryConditions = { kept, removed };
	FieldCond fc = named<FieldCond>("Source");
	fc.m_ccReferences[ClimateCond::C_EnergySource] = "Q";
	p.conditions.fieldConditions = { fc };
	// Q is used by the field condition, T2 by the kept boundary condition and T1 only by the
	// removed one. The result { Q, T2 } keeps the order of this list.
	p.conditions.climateConditions = { named<ClimateCond>("Q"), named<ClimateCond>("T1"), named<ClimateCond>("T2") };
	p.assignments.m_assignments = { assign(Assignment::AT_Interface, "Wall", Assignment::AL_Left),
									assign(Assignment::AT_FieldCondition, "Source") };
	p.clean();
	EXPECT_EQ(idNames(p.conditions.climateConditions), (std::vector<std::string>{ "Q", "T2" }));	// list order
	// the short-wave condition was removed; nothing else refers to the location
	EXPECT_TRUE(p.init.climateDataFilePath.str().empty());

	// One reason to keep the location climate. The text names the case in a failure, and setup
	// changes the otherwise neutral project so that this reason alone applies.
	struct Case { const char * what; std::function<void(Project &)> setup; };
	// The lambdas change element 0 of the interfaces and boundary conditions, so the project must
	// hold one of each before setup is called.
	const Case keep[] = {
		{ "short-wave radiation", [](Project & q) { q.conditions.boundaryConditions[0].m_type = BoundaryCond::C_ShortWaveRadiation; } },
		{ "location reference", [](Project & q) {
			q.conditions.boundaryConditions[0].m_ccReferences[ClimateCond::C_WindVelocity] = "[current location]::WindVelocity"; } },
		{ "adaptive indoor climate", [](Project & q) {
			q.conditions.interfaces[0].m_type = Interface::IT_EngineeringIndoor;
			q.conditions.interfaces[0].m_climateTypeIndoor = Interface::CTI_IndoorWTA2025; } },
		{ "user outdoor climate", [](Project & q) {
			q.conditions.interfaces[0].m_type = Interface::IT_EngineeringOutdoor;
			q.conditions.interfaces[0].m_climateTypeOutdoor = Interface::CTO_OutdoorUserData; } },
	};
	for (const Case & c : keep) {
		SCOPED_TRACE(c.what);
		// A new project for each case, so that a path that stays can come only from the reason
		// under test.
		Project q;
		q.init.climateDataFilePath = KOR::Path("/climates/site.c6b");
		Interface i = named<Interface>("Wall");
		i.m_bcReferences = { "Kept" };
		q.conditions.interfaces = { i };
		q.conditions.boundaryConditions = { named<BoundaryCond>("Kept") };
		q.assignments.m_assignments = { assign(Assignment::AT_Interface, "Wall", Assignment::AL_Left) };
		// Has to run after the lists are filled, since it indexes them, and before clean(), which
		// decides on the path.
		c.setup(q);
		q.clean();
		EXPECT_EQ(q.init.climateDataFilePath.str(), "/climates/site.c6b");
	}
}

// The step first reduces the list to the assigned conditions and then checks those that are left.
// After the failure "Spare" is already gone, while the faulty "Bad" is still in the list.
TEST(ProjectClean, initialConditionsAreChecked) {
	Project p;
	InitialCond bad = named<InitialCond>("Bad");
	bad.m_type = InitialCond::C_Temperature;	// no value
	p.conditions.initialConditions = { initialCondition("T"), bad, initialCondition("Spare") };
	p.assignments.m_assignments = { assign(Assignment::AT_InitialCondition, "T"), assign(Assignment::AT_InitialCondition, "Bad") };
	CapturingMessageHandler rec;
	KOR::Exception ex = catchKORException([&] { p.clean(); });
	// Position 0 means that the text starts with this string. What follows comes from the check of
	// the condition itself and is left open.
	EXPECT_EQ(std::string(ex.what()).find("Error during cleaning Vallorn project structure.\nWrong initial condition assignment! "), 0u)
		<< ex.what();
	EXPECT_EQ(idNames(p.conditions.initialConditions), (std::vector<std::string>{ "T", "Bad" }));	// already reduced
}

// Grids are kept through the output files that name them, so the files have to be reduced first.
// "daily" is named only by the unassigned "Spare" and goes with it, and "annual" is named by no
// file.
TEST(ProjectClean, outputsAndGrids) {
	Project p;
	OutputFile f = named<OutputFile>("T");
	f.m_gridName = "hourly";
	OutputFile spare = named<OutputFile>("Spare");
	spare.m_gridName = "daily";
	p.outputs.files = { f, spare };
	p.outputs.grids = { named<OutputGrid>("daily"), named<OutputGrid>("hourly"), named<OutputGrid>("annual") };
	// The same output assigned twice must leave one definition, not two.
	p.assignments.m_assignments = { assign(Assignment::AT_Output, "T"), assign(Assignment::AT_Output, "T") };
	p.clean();
	EXPECT_EQ(idNames(p.outputs.files), (std::vector<std::string>{ "T" }));
	EXPECT_EQ(idNames(p.outputs.grids), (std::vector<std::string>{ "hourly" }));

	// an output definition naming a missing grid fails the last step (no line feed at the end)
	Project q;
	// The file is assigned and therefore stays, but its grid "weekly" is not defined.
	OutputFile g = named<OutputFile>("T");
	g.m_gridName = "weekly";
	q.outputs.files = { g };
	q.outputs.grids = { named<OutputGrid>("daily") };
	q.assignments.m_assignments = { assign(Assignment::AT_Output, "T") };
	CapturingMessageHandler rec;
	KOR::Exception ex = catchKORException([&] { q.clean(); });
	EXPECT_EQ(std::string(ex.what()), "Error during cleaning Vallorn project structure.\nInvalid output grid reference in output file! "
			  "Output grid with id name 'weekly' referenced from output file 'T' is not defined.");
	// The failed step leaves its list as it was: "daily" is still there although no file names it.
	EXPECT_EQ(idNames(q.outputs.grids), (std::vector<std::string>{ "daily" }));

	// without output definitions no grid stays
	Project r;
	// This project has no assignments either, and clean() must cope with that without failing.
	r.outputs.grids = { named<OutputGrid>("daily") };
	r.clean();
	EXPECT_TRUE(r.outputs.grids.empty());
}
