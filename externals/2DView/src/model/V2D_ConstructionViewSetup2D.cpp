/*
 * Copies grid steps, material colours and assignments out of a project, so that a sketch can be
 * built from the copy alone. The constructor taking a project and setProject() both end in
 * setProjectData(), which sorts the assignments into one list per type and may then join the
 * material list into fewer rectangles. A repeated call replaces the steps but adds to the
 * assignments already held.
 */
#include "V2D_ConstructionViewSetup2D.h"

#include <cassert>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <VALLORN_AssignmentOperations.h>
#include <VALLORN_Project.h>

#include "V2D_Messages.h"

namespace V2D {

/*! Alpha values below this are taken as opaque: they are no intended transparency. */
const int MIN_MATERIAL_ALPHA = 16;

QColor colorFromComponents(int red, int green, int blue, int alpha) {
	return QColor(red, green, blue, alpha < MIN_MATERIAL_ALPHA ? 255 : alpha);
}


ConstructionViewSetup2D::ConstructionViewSetup2D(const VALLORN::Project * project, bool mergeMaterialAssignments) {
	setProjectData(project, mergeMaterialAssignments);
}


void ConstructionViewSetup2D::setProject(const VALLORN::Project * project) {
	setProjectData(project, true);
}


void ConstructionViewSetup2D::setProjectData(const VALLORN::Project * project, bool mergeMaterialAssignments) {
	assert(project != nullptr && "project != nullptr");
	const char * const FUNC_ID = "[V2D::ConstructionViewSetup2D::setProjectData]";
	const VALLORN::Disc & disc = project->discretization;
	m_xSteps.assign(disc.m_xSteps.m_values.begin(), disc.m_xSteps.m_values.end());
	m_ySteps.assign(disc.m_ySteps.m_values.begin(), disc.m_ySteps.m_values.end());
	m_zSteps.assign(disc.m_zSteps.m_values.begin(), disc.m_zSteps.m_values.end());
	for (const VALLORN::MaterialReference & m : project->materials.m_materialReferences) {
		const KOR::Color & c = m.m_color;
		m_materialColors[QString::fromStdString(m.m_name)] = colorFromComponents(c.m_red, c.m_green, c.m_blue, c.m_alpha);
	}
	for (const VALLORN::Assignment & a : project->assignments.m_assignments) {
		// The type is used as an array index below, so a value outside 0..NUM_AT-1 must be skipped
		// before that.
		if (a.m_type < 0 || a.m_type >= VALLORN::Assignment::NUM_AT)
			continue;
		m_assignments[a.m_type].push_back(a);
	}
	if (mergeMaterialAssignments) {
		std::vector<VALLORN::Assignment> & materials = m_assignments[VALLORN::Assignment::AT_Material];
		std::vector<VALLORN::Assignment> placeable;
		for (const VALLORN::Assignment & a : materials) {
			const VALLORN::Range & r = a.m_range;
			// Each step is one cell, so the last usable index is size() - 1: with 5 x steps,
			// m_right 4 passes and 5 is left out. Left and bottom are covered too, as they may not
			// exceed right and top.
			if (r.m_left > r.m_right || r.m_bottom > r.m_top || r.m_right >= m_xSteps.size() || r.m_top >= m_ySteps.size()) {
				KOR::message(KOR::FormatText(MSG_RANGE_OUTSIDE_GRID).arg(a.m_reference).arg(r.toString()),
							 KOR::MSG_WARNING, FUNC_ID, -1);
				continue;
			}
			placeable.push_back(a);
		}
		// The reference points into m_assignments, so this replaces the stored material list.
		materials = VALLORN::mergeAssignments(placeable);
	}
}

} // namespace V2D
