/*	Comparison of two projects in memory, field by field, for the tests of the project file
	writer: a project read from a written file must equal the project that was written.

	Parameters are equal when name and unit are equal and the values, in that unit, agree to
	10 significant digits (the digits the file holds); flags when they are equally on or off
	(a flag that was not given and one written as "false" both are off). Every difference is a
	test failure that names the definition and the field.
*/
#ifndef ProjectCompareH
#define ProjectCompareH

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "VALLORN_Project.h"

namespace VallornTest {

/*! True when both values agree to 10 significant digits (NaN equals NaN). */
inline bool sameTo10Digits(double a, double b) {
	// A comparison with NaN is always false, so without this branch two NaN values would count as
	// different. One NaN against a number still does.
	if (std::isnan(a) || std::isnan(b))
		return std::isnan(a) && std::isnan(b);
	// The bound is relative to the larger value. Rounding to 10 digits moves a value by at most
	// 5e-10 of its size. For 20 the bound is 1e-8: 20.000000005 is equal, 20.00000002 is not. Two
	// zeros need the "<=", as both sides are 0 then, and a zero against any other number is a
	// difference.
	return std::fabs(a - b) <= 5e-10 * std::max(std::fabs(a), std::fabs(b));
}

// The expectSame overloads for basic types take a text that names the place, because the same kind
// of value occurs in many definitions.
inline void expectSame(const KOR::Parameter & a, const KOR::Parameter & b, const std::string & where) {
	EXPECT_EQ(a.m_name, b.m_name) << where;
	// Without a name on both sides the parameter was not given, and its unit and value mean
	// nothing. If only one name is empty, the check above has already failed and the rest is
	// compared as well, to show more of the difference.
	if (a.m_name.empty() && b.m_name.empty())
		return;
	EXPECT_EQ(a.m_ioUnit.name(), b.m_ioUnit.name()) << where << " " << a.m_name;
	// EXPECT_TRUE would report only "false", so both values are added to the message.
	EXPECT_TRUE(sameTo10Digits(a.valueInIOUnit(), b.valueInIOUnit()))
		<< where << " " << a.m_name << ": " << a.valueInIOUnit() << " != " << b.valueInIOUnit();
}

// Integers are compared exactly. There is no early return for parameters without name, so the
// values of two that were not given must agree too.
inline void expectSame(const KOR::IntegerParameter & a, const KOR::IntegerParameter & b, const std::string & where) {
	EXPECT_EQ(a.m_name, b.m_name) << where;
	EXPECT_EQ(a.m_value, b.m_value) << where << " " << a.m_name;
}

// The names are printed but not compared. A flag without name on one side and a named one that is
// off on the other are therefore equal.
inline void expectSame(const KOR::Flag & a, const KOR::Flag & b, const std::string & where) {
	EXPECT_EQ(a.isEnabled(), b.isEnabled()) << where << " flag '" << a.m_name << "'/'" << b.m_name << "'";
}

// Both value lists are compared with ==, without the tolerance that parameters have.
inline void expectSame(const KOR::LinearSpline & a, const KOR::LinearSpline & b, const std::string & where) {
	EXPECT_EQ(a.x(), b.x()) << where;
	EXPECT_EQ(a.y(), b.y()) << where;
}

// Compares two arrays of n elements and adds the index to the place, as in "interface Wall[2]".
// Both arrays must hold at least n elements, so callers pass the NUM_ constant of the type that
// owns them. An overload for a KOR type has to be declared above this template: one added further
// down would not be found when the template is instantiated.
template <typename T>
void expectSameArrays(const T * a, const T * b, int n, const std::string & where) {
	for (int i = 0; i < n; ++i)
		expectSame(a[i], b[i], where + "[" + std::to_string(i) + "]");
}

// Shared by the calculation time, schedules and output grids, hence the text from the caller,
// which is extended by " interval".
inline void expectSame(const VALLORN::Interval & a, const VALLORN::Interval & b, const std::string & where) {
	expectSameArrays(a.m_para, b.m_para, VALLORN::Interval::NUM_P, where + " interval");
}

// A project has one Init only, so fixed texts are enough to name the place and no name has to be
// passed in.
inline void expectSame(const VALLORN::Init & a, const VALLORN::Init & b) {
	EXPECT_EQ(a.balanceEquationModule, b.balanceEquationModule);
	EXPECT_EQ(a.fluxModules, b.fluxModules);
	EXPECT_EQ(a.sourceModules, b.sourceModules);
	expectSame(a.interval, b.interval, "Init");
	expectSameArrays(a.para, b.para, VALLORN::Init::NUM_P, "Init para");
	expectSameArrays(a.intPara, b.intPara, VALLORN::Init::NUM_IP, "Init intPara");
	expectSameArrays(a.flags, b.flags, VALLORN::Init::NUM_F, "Init flags");
	expectSameArrays(a.defaultInitialConditions, b.defaultInitialConditions, VALLORN::Init::NUM_DIC, "Init default IC");
	EXPECT_EQ(a.climateDataFilePath.str(), b.climateDataFilePath.str());
	EXPECT_EQ(a.lambdaSelection, b.lambdaSelection);
	// From here on s belongs to the written project and t to the one read back.
	const VALLORN::SolverSettings & s = a.solverSettings;
	const VALLORN::SolverSettings & t = b.solverSettings;
	EXPECT_EQ(s.m_integrator, t.m_integrator);
	EXPECT_EQ(s.m_lesSolver, t.m_lesSolver);
	EXPECT_EQ(s.m_preconditioner, t.m_preconditioner);
	expectSameArrays(s.m_para, t.m_para, VALLORN::SolverSettings::NUM_P, "SolverSettings para");
	expectSameArrays(s.m_flag, t.m_flag, VALLORN::SolverSettings::NUM_F, "SolverSettings flags");
	EXPECT_EQ(a.modelSettingsSalt.m_saltDatabase.str(), b.modelSettingsSalt.m_saltDatabase.str());
	EXPECT_EQ(a.modelSettingsSalt.m_saltSpeciesIDs, b.modelSettingsSalt.m_saltSpeciesIDs);
	EXPECT_EQ(a.modelSettingsVOC.m_vocDatabase.str(), b.modelSettingsVOC.m_vocDatabase.str());
	EXPECT_EQ(a.modelSettingsVOC.m_vocID, b.modelSettingsVOC.m_vocID);
	EXPECT_EQ(a.modelSettingsVOC.m_materialMapping, b.modelSettingsVOC.m_materialMapping);
}

// All type members are compared, whatever m_type is. A type that does not apply to the kind of
// interface must therefore come back with the same value too, in general its default.
inline void expectSame(const VALLORN::Interface & a, const VALLORN::Interface & b) {
	const std::string w = "interface " + a.m_name;
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << w;
	expectSameArrays(a.m_para, b.m_para, VALLORN::Interface::NUM_P, w);
	expectSameArrays(a.m_flag, b.m_flag, VALLORN::Interface::NUM_F, w);
	EXPECT_EQ(a.m_bcReferences, b.m_bcReferences) << w;
	EXPECT_EQ(a.m_climateTypeIndoor, b.m_climateTypeIndoor) << w;
	EXPECT_EQ(a.m_indoorWTAType, b.m_indoorWTAType) << w;
	EXPECT_EQ(a.m_ashrae160Occupancy, b.m_ashrae160Occupancy) << w;
	EXPECT_EQ(a.m_ashrae160Ventilation, b.m_ashrae160Ventilation) << w;
	EXPECT_EQ(a.m_climateTypeOutdoor, b.m_climateTypeOutdoor) << w;
	EXPECT_EQ(a.m_climateTypeGround, b.m_climateTypeGround) << w;
	EXPECT_EQ(a.m_fmuInterfaceType, b.m_fmuInterfaceType) << w;
	EXPECT_EQ(a.m_otherSideType, b.m_otherSideType) << w;
}

// Intervals are compared by position, so a changed order is a difference even when the same
// intervals are present.
inline void expectSame(const VALLORN::Schedule & a, const VALLORN::Schedule & b) {
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_enabled, b.m_enabled) << a.m_name;
	// Fatal, because the loop uses the size of a to index b. It leaves only this function, and the
	// caller goes on with the next definition.
	ASSERT_EQ(a.m_intervals.size(), b.m_intervals.size()) << a.m_name;
	for (std::size_t i = 0; i < a.m_intervals.size(); ++i)
		expectSame(a.m_intervals[i], b.m_intervals[i], "schedule " + a.m_name);
}

// A climate file is compared by its name. The data in it are not looked at.
inline void expectSame(const VALLORN::ClimateCond & a, const VALLORN::ClimateCond & b) {
	const std::string w = "climate condition " + a.m_name;
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << w;
	EXPECT_EQ(a.m_kind, b.m_kind) << w;
	EXPECT_EQ(a.m_filename.str(), b.m_filename.str()) << w;
	EXPECT_EQ(a.m_species, b.m_species) << w;
	expectSameArrays(a.m_para, b.m_para, VALLORN::ClimateCond::NUM_P, w);
	expectSameArrays(a.m_flag, b.m_flag, VALLORN::ClimateCond::NUM_F, w);
}

inline void expectSame(const VALLORN::BoundaryCond & a, const VALLORN::BoundaryCond & b) {
	const std::string w = "boundary condition " + a.m_name;
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << w;
	EXPECT_EQ(a.m_kind, b.m_kind) << w;
	expectSameArrays(a.m_para, b.m_para, VALLORN::BoundaryCond::NUM_P, w);
	expectSameArrays(a.m_intPara, b.m_intPara, VALLORN::BoundaryCond::NUM_IP, w);
	expectSameArrays(a.m_flag, b.m_flag, VALLORN::BoundaryCond::NUM_F, w);
	expectSameArrays(a.m_outputs, b.m_outputs, VALLORN::BoundaryCond::NUM_O, w + " outputs");
	EXPECT_EQ(a.m_scheduleName, b.m_scheduleName) << w;
	// The references form an array with one slot for each climate quantity, so the count comes
	// from ClimateCond and not from BoundaryCond. The number in the message is the index of that
	// quantity.
	for (int i = 0; i < VALLORN::ClimateCond::NUM_C; ++i)
		EXPECT_EQ(a.m_ccReferences[i], b.m_ccReferences[i]) << w << " reference " << i;
	EXPECT_EQ(a.m_otherInterfaceReference, b.m_otherInterfaceReference) << w;
	EXPECT_EQ(a.m_contactConditionName, b.m_contactConditionName) << w;
}

inline void expectSame(const VALLORN::InitialCond & a, const VALLORN::InitialCond & b) {
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << a.m_name;
	EXPECT_EQ(a.m_reference, b.m_reference) << a.m_name;
	// When neither side has a value, both names are empty and the Parameter overload returns at
	// once.
	expectSame(a.m_value, b.m_value, "initial condition " + a.m_name);
}

inline void expectSame(const VALLORN::FieldCond & a, const VALLORN::FieldCond & b) {
	const std::string w = "field condition " + a.m_name;
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << w;
	expectSameArrays(a.m_para, b.m_para, VALLORN::FieldCond::NUM_P, w);
	expectSameArrays(a.m_intPara, b.m_intPara, VALLORN::FieldCond::NUM_IP, w);
	expectSameArrays(a.m_flag, b.m_flag, VALLORN::FieldCond::NUM_F, w);
	EXPECT_EQ(a.m_scheduleName, b.m_scheduleName) << w;
	for (int i = 0; i < VALLORN::ClimateCond::NUM_C; ++i)
		EXPECT_EQ(a.m_ccReferences[i], b.m_ccReferences[i]) << w << " reference " << i;
	// These have their own count and are a separate array from the references above, which are
	// indexed by climate quantity.
	for (int i = 0; i < VALLORN::FieldCond::NUM_AC; ++i)
		EXPECT_EQ(a.m_additionalCCReferences[i], b.m_additionalCCReferences[i]) << w;
	EXPECT_EQ(a.m_sensorOutputReference, b.m_sensorOutputReference) << w;
	EXPECT_EQ(a.m_otherInterfaceReference, b.m_otherInterfaceReference) << w;
}

inline void expectSame(const VALLORN::ContactCond & a, const VALLORN::ContactCond & b) {
	const std::string w = "contact condition " + a.m_name;
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_type, b.m_type) << w;
	EXPECT_EQ(a.m_kind, b.m_kind) << w;
	expectSameArrays(a.m_para, b.m_para, VALLORN::ContactCond::NUM_P, w);
	expectSameArrays(a.m_flag, b.m_flag, VALLORN::ContactCond::NUM_F, w);
	expectSameArrays(a.m_functions, b.m_functions, VALLORN::ContactCond::NUM_FUN, w);
	EXPECT_EQ(a.m_foilName, b.m_foilName) << w;
}

// As for schedules, the number of intervals is checked first and then each pair by position.
inline void expectSame(const VALLORN::OutputGrid & a, const VALLORN::OutputGrid & b) {
	EXPECT_EQ(a.m_name, b.m_name);
	ASSERT_EQ(a.m_intervals.size(), b.m_intervals.size()) << a.m_name;
	for (std::size_t i = 0; i < a.m_intervals.size(); ++i)
		expectSame(a.m_intervals[i], b.m_intervals[i], "output grid " + a.m_name);
}

// The grid is compared by its name here. The grids themselves are compared as a list of their own
// in expectSameProject.
inline void expectSame(const VALLORN::OutputFile & a, const VALLORN::OutputFile & b) {
	EXPECT_EQ(a.m_name, b.m_name);
	EXPECT_EQ(a.m_quantity, b.m_quantity) << a.m_name;
	EXPECT_EQ(a.m_unit, b.m_unit) << a.m_name;
	EXPECT_EQ(a.m_gridName, b.m_gridName) << a.m_name;
	EXPECT_EQ(a.m_spaceType, b.m_spaceType) << a.m_name;
	EXPECT_EQ(a.m_timeType, b.m_timeType) << a.m_name;
}

inline void expectSame(const VALLORN::Assignment & a, const VALLORN::Assignment & b) {
	const std::string w = "assignment " + a.m_reference;
	EXPECT_EQ(a.m_type, b.m_type) << w;
	EXPECT_EQ(a.m_location, b.m_location) << w;
	EXPECT_EQ(a.m_reference, b.m_reference);
	EXPECT_EQ(a.m_name, b.m_name) << w;
	EXPECT_EQ(a.m_anisotropyInitType, b.m_anisotropyInitType) << w;
	// Equal sizes together with the loop below show that both maps have the same keys, so looking
	// from a to b is enough. With keys { 1, 2 } and { 1, 3 } the sizes agree, but key 2 is missing
	// in b.
	ASSERT_EQ(a.m_rotationMatrices.size(), b.m_rotationMatrices.size()) << w;
	for (const auto & m : a.m_rotationMatrices) {
		// Has to come before at(), which throws for a missing key and would end the test without
		// naming the element.
		ASSERT_EQ(b.m_rotationMatrices.count(m.first), 1u) << w << " element " << m.first;
		EXPECT_EQ(m.second.m_columns, b.m_rotationMatrices.at(m.first).m_columns) << w << " element " << m.first;
	}
	if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
		// a point assignment is placed by its coordinates alone
		EXPECT_EQ(a.m_x, b.m_x) << w;
		EXPECT_EQ(a.m_y, b.m_y) << w;
		EXPECT_EQ(a.m_z, b.m_z) << w;
	}
	else {
		// The coordinates are ignored for all other locations, just as the range is ignored for a
		// point assignment.
		EXPECT_EQ(a.m_range, b.m_range) << w << ": " << a.m_range.toString() << " != " << b.m_range.toString();
	}
}

// Pairs the entries by position, so the writer and the reader must keep the list order. A
// different length ends only this list, and the caller still compares the others. The overload for
// an entry type has to be declared above this template, or it would not be found on instantiation.
template <typename T>
void expectSameLists(const std::vector<T> & a, const std::vector<T> & b, const char * what) {
	ASSERT_EQ(a.size(), b.size()) << what;
	for (std::size_t i = 0; i < a.size(); ++i)
		expectSame(a[i], b[i]);
}

/*! Checks that b (read from a written file) holds everything that a (the written project) holds. */
inline void expectSameProject(const VALLORN::Project & a, const VALLORN::Project & b) {
	for (int i = 0; i < VALLORN::Project::NUM_PI; ++i)
		EXPECT_EQ(a.projectInfo[i], b.projectInfo[i]) << "project info " << i;
	// the placeholders that the files use travel with the project; the others stay behind
	for (const std::string & name : a.collectUsedPlaceholders()) {
		// The two directories are implicit and not written to the file. A name that a uses without
		// defining it gives only a warning on writing, so there is no path to compare, and at()
		// would throw for it.
		if (name == "Project Directory" || name == "Install Directory" || a.placeholders.count(name) == 0)
			continue;
		// Only the names used by a are looked up, so additional placeholders in b are no
		// difference. A missing one ends the whole comparison, since this check stands in the
		// outer function.
		ASSERT_EQ(b.placeholders.count(name), 1u) << name;
		EXPECT_EQ(a.placeholders.at(name).str(), b.placeholders.at(name).str()) << name;
	}
	expectSame(a.init, b.init);

	// a material reference without file is not written
	std::vector<VALLORN::MaterialReference> m;
	// Filtering keeps the order, so that m[i] and n[i] belong together: from A, NoFile, B the list
	// m becomes A, B, which is what the file holds.
	for (const VALLORN::MaterialReference & r : a.materials.m_materialReferences)
		if (r.m_filePath.isValid())
			m.push_back(r);
	const std::vector<VALLORN::MaterialReference> & n = b.materials.m_materialReferences;
	// A different number of materials stops here, and the sections below are not compared any
	// more.
	ASSERT_EQ(m.size(), n.size());
	for (std::size_t i = 0; i < m.size(); ++i) {
		EXPECT_EQ(m[i].m_name, n[i].m_name);
		EXPECT_EQ(m[i].m_filePath.str(), n[i].m_filePath.str()) << m[i].m_name;
		// The compact form leaves out colour and hatch when they were not set. The comparison then
		// shows that the reader restores the same defaults.
		EXPECT_EQ(m[i].m_color.argb(), n[i].m_color.argb()) << m[i].m_name;
		EXPECT_EQ(m[i].m_hatchCode, n[i].m_hatchCode) << m[i].m_name;
	}

	const VALLORN::Disc & d = a.discretization;
	const VALLORN::Disc & e = b.discretization;
	// The steps are compared with == and must come back exactly, not just to 10 digits.
	EXPECT_EQ(d.m_xSteps.m_values, e.m_xSteps.m_values);
	EXPECT_EQ(d.m_ySteps.m_values, e.m_ySteps.m_values);
	EXPECT_EQ(d.m_zSteps.m_values, e.m_zSteps.m_values);
	expectSame(d.m_thetaZ, e.m_thetaZ, "ThetaZ");

	const VALLORN::Conditions & c = a.conditions;
	const VALLORN::Conditions & k = b.conditions;
	// Each list is checked in a function of its own, so differences in one list do not hide those
	// in the next.
	expectSameLists(c.interfaces, k.interfaces, "interfaces");
	expectSameLists(c.schedules, k.schedules, "schedules");
	expectSameLists(c.climateConditions, k.climateConditions, "climate conditions");
	expectSameLists(c.boundaryConditions, k.boundaryConditions, "boundary conditions");
	expectSameLists(c.initialConditions, k.initialConditions, "initial conditions");
	expectSameLists(c.fieldConditions, k.fieldConditions, "field conditions");
	expectSameLists(c.contactConditions, k.contactConditions, "contact conditions");

	expectSameLists(a.outputs.grids, b.outputs.grids, "output grids");
	expectSameLists(a.outputs.files, b.outputs.files, "output files");
	expectSameArrays(a.outputs.para, b.outputs.para, VALLORN::Outputs::NUM_P, "Outputs para");
	expectSameArrays(a.outputs.intPara, b.outputs.intPara, VALLORN::Outputs::NUM_IP, "Outputs intPara");
	EXPECT_EQ(a.outputs.timeUnit.name(), b.outputs.timeUnit.name());
	expectSame(a.outputs.binaryFormat, b.outputs.binaryFormat, "Outputs");

	// Assignments have no unique name, so their position in the list is what pairs them.
	expectSameLists(a.assignments.m_assignments, b.assignments.m_assignments, "assignments");
	EXPECT_EQ(a.assessment.m_assessmentTypes, b.assessment.m_assessmentTypes);
}

} // namespace VallornTest

#endif // ProjectCompareH
