/*	Projects of the 3D geometry, writer and preview tests.

	The construction: a grid in mm of 3 x 3 x 2 elements (x 100, 200, 300; y 50, 50, 100;
	z 10, 20), "Brick" everywhere, "Plaster" over the first column (assigned later, so it
	wins), a "VOID" block at the top right; the interface "Joint" on the left, right and
	front sides; the initial condition "Start", the field condition "Source", the contact
	condition "Rain" on the top; outputs "Moisture" (element), "Flux" (side) and "Probe"
	(coordinate).
*/
#ifndef Vlr3DTestProjectH
#define Vlr3DTestProjectH

#include <string>
#include <vector>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <VALLORN_Project.h>

namespace Vlr3DTest {

inline KOR::UnitVector steps(std::vector<double> mm) {
	return KOR::UnitVector(mm.begin(), mm.end(), KOR::Unit("mm"));
}

inline VALLORN::Assignment assignment(VALLORN::Assignment::type_t type, VALLORN::Assignment::location_t loc,
									  const std::string & ref, unsigned int x1, unsigned int y1, unsigned int z1,
									  unsigned int x2, unsigned int y2, unsigned int z2)
{
	VALLORN::Assignment a(type);
	a.m_location = loc;
	a.m_reference = ref;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	return a;
}

inline VALLORN::MaterialReference material(const std::string & name, unsigned int argb) {
	VALLORN::MaterialReference m;
	m.m_name = name;
	m.m_color = KOR::Color(argb);
	return m;
}

/*! A project of the given steps (mm) and materials, without assignments. */
inline VALLORN::Project emptyProject(std::vector<double> x = { 100, 200, 300 }, std::vector<double> y = { 50, 50, 100 },
									 std::vector<double> z = { 10, 20 })
{
	VALLORN::Project p;
	p.discretization.m_xSteps = steps(x);
	p.discretization.m_ySteps = steps(y);
	p.discretization.m_zSteps = steps(z);
	return p;
}

inline VALLORN::Project fixtureProject() {
	using A = VALLORN::Assignment;
	VALLORN::Project p = emptyProject();
	p.materials.m_materialReferences = { material("Brick", 0xffc80000), material("Plaster", 0xff0064c8) };
	p.assignments.m_assignments = {
		assignment(A::AT_Material, A::AL_Element, "Brick", 0, 0, 0, 2, 2, 1),
		assignment(A::AT_Material, A::AL_Element, "Plaster", 0, 0, 0, 0, 2, 1),
		assignment(A::AT_Material, A::AL_Element, "VOID", 2, 2, 0, 2, 2, 1),
		assignment(A::AT_Interface, A::AL_Left, "Joint", 0, 0, 0, 0, 2, 1),
		assignment(A::AT_Interface, A::AL_Right, "Joint", 2, 0, 0, 2, 2, 1),
		assignment(A::AT_Interface, A::AL_Front, "Joint", 0, 0, 1, 2, 2, 1),
		assignment(A::AT_InitialCondition, A::AL_Element, "Start", 1, 1, 0, 1, 1, 1),
		assignment(A::AT_InitialCondition, A::AL_Left, "Start", 0, 0, 0, 0, 0, 0),
		assignment(A::AT_FieldCondition, A::AL_Element, "Source", 0, 0, 0, 0, 0, 0),
		assignment(A::AT_ContactCondition, A::AL_Top, "Rain", 0, 2, 0, 2, 2, 1),
		assignment(A::AT_Output, A::AL_Element, "Moisture", 0, 0, 0, 1, 0, 0),
		assignment(A::AT_Output, A::AL_Bottom, "Flux", 0, 0, 0, 2, 0, 1),
	};
	A probe(A::AT_Output);
	probe.m_location = A::AL_Coordinate;
	probe.m_reference = "Probe";
	probe.m_x = 0.1;
	probe.m_y = 0.25;
	probe.m_z = 0;
	p.assignments.m_assignments.push_back(probe);
	return p;
}

} // namespace Vlr3DTest

#endif // Vlr3DTestProjectH
