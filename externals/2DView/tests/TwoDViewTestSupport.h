/*	Fixtures of the sketch library's tests: a small project built in code, with two stacked
	materials (the upper one narrower and flush left), an interface on the left side, an
	interface on the top of the upper material, a contact on the right side, and condition,
	output and coordinate assignments.

	Grid: four columns of 100 mm, rows of 50, 50 and 100 mm (total 400 x 200 mm).
	"Brick" covers columns 0..3, rows 0..1; "Plaster" columns 0..1, row 2.
*/
#ifndef TwoDViewTestSupportH
#define TwoDViewTestSupportH

#include <string>

#include <VALLORN_Project.h>

#include "V2D_ConstructionViewSetup2D.h"

namespace TwoDViewTest {

inline VALLORN::Assignment assignment(VALLORN::Assignment::type_t type, VALLORN::Assignment::location_t loc,
									  const std::string & ref, unsigned int x1, unsigned int y1, unsigned int x2,
									  unsigned int y2)
{
	VALLORN::Assignment a;
	a.m_type = type;
	a.m_location = loc;
	a.m_reference = ref;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}


inline VALLORN::Assignment pointAssignment(VALLORN::Assignment::type_t type, const std::string & ref, double x, double y) {
	VALLORN::Assignment a;
	a.m_type = type;
	a.m_location = VALLORN::Assignment::AL_Coordinate;
	a.m_reference = ref;
	a.m_x = x;
	a.m_y = y;
	return a;
}


inline void addMaterial(VALLORN::Project & p, const std::string & name, int r, int g, int b, int alpha) {
	VALLORN::MaterialReference m;
	m.m_name = name;
	m.m_color.m_red = r;
	m.m_color.m_green = g;
	m.m_color.m_blue = b;
	m.m_color.m_alpha = alpha;
	p.materials.m_materialReferences.push_back(m);
}


/*! The small project of the file comment. */
inline VALLORN::Project smallProject() {
	typedef VALLORN::Assignment A;
	VALLORN::Project p;
	p.discretization.m_xSteps.m_values = {0.1, 0.1, 0.1, 0.1};
	p.discretization.m_ySteps.m_values = {0.05, 0.05, 0.1};
	p.discretization.m_zSteps.m_values = {1};
	addMaterial(p, "Brick", 200, 80, 40, 255);
	addMaterial(p, "Plaster", 230, 230, 200, 255);
	std::vector<A> & list = p.assignments.m_assignments;
	list.push_back(assignment(A::AT_Material, A::AL_Element, "Brick", 0, 0, 3, 1));
	list.push_back(assignment(A::AT_Material, A::AL_Element, "Plaster", 0, 2, 1, 2));
	list.push_back(assignment(A::AT_Interface, A::AL_Left, "Outside", 0, 0, 0, 2));
	list.push_back(assignment(A::AT_Interface, A::AL_Top, "Inside", 0, 2, 1, 2));
	list.push_back(assignment(A::AT_ContactCondition, A::AL_Right, "Seal", 3, 0, 3, 1));
	list.push_back(assignment(A::AT_FieldCondition, A::AL_Element, "Heating", 0, 0, 1, 1));
	list.push_back(assignment(A::AT_InitialCondition, A::AL_Element, "Start", 0, 0, 3, 2));
	list.push_back(assignment(A::AT_Output, A::AL_Element, "Temperature", 1, 1, 2, 1));
	list.push_back(pointAssignment(A::AT_Output, "Probe", 0.15, 0.06));
	return p;
}


/*! Set-up of the small project with colours of every kind. */
inline V2D::ConstructionViewSetup2D smallSetup(bool merge = false) {
	VALLORN::Project p = smallProject();
	V2D::ConstructionViewSetup2D s(&p, merge);
	s.setInterfaceColors({{"Outside", QColor(0, 0, 255)}, {"Inside", QColor(0, 160, 0)}});
	s.setContactConditionColors({{"Seal", QColor(255, 0, 255)}});
	s.setFieldConditionColors({{"Heating", QColor(255, 0, 0)}});
	s.setInitialConditionColors({{"Start", QColor(0, 200, 200)}});
	s.setOutputColors({{"Temperature", QColor(0, 0, 128)}});
	return s;
}

} // namespace TwoDViewTest

#endif // TwoDViewTestSupportH
