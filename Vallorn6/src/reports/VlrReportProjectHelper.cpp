/*
 * Classifies the project's grid by its step counts and, for a 1D grid, derives the layers and side
 * interfaces from the assignments. setProject() resets the earlier result first, so the object can
 * be reused; for 2D or invalid grids the lists and names stay empty.
 */
#include "VlrReportProjectHelper.h"

#include <cassert>

#include <VALLORN_Project.h>

void VlrReportProjectHelper::setProject(const VALLORN::Project * project) {
	assert(project != nullptr && "project != nullptr");
	m_project = project;
	m_layers.clear();
	m_firstInterface.clear();
	m_lastInterface.clear();
	const VALLORN::Disc & d = project->discretization;
	const std::size_t nx = d.m_xSteps.size(), ny = d.m_ySteps.size(), nz = d.m_zSteps.size();
	// Zero or one z step is accepted; a grid of 1 by 1 falls through to invalid.
	if (nx == 0 || ny == 0 || nz >= 2)
		m_type = PT_Invalid;
	else if (nx >= 2 && ny == 1)
		m_type = PT_1DX;
	else if (nx == 1 && ny >= 2)
		m_type = PT_1DY;
	else if (nx >= 2 && ny >= 2)
		m_type = PT_2D;
	else
		m_type = PT_Invalid;
	if (m_type != PT_1DX && m_type != PT_1DY)
		return;

	const bool inX = m_type == PT_1DX;
	const std::vector<double> & steps = inX ? d.m_xSteps.m_values : d.m_ySteps.m_values;
	const std::vector<VALLORN::Assignment> & list = project->assignments.m_assignments;
	// material per element: later assignments win; "VOID" empties
	std::vector<std::string> names(steps.size());
	for (const VALLORN::Assignment & a : list) {
		if (a.m_type != VALLORN::Assignment::AT_Material || a.m_location != VALLORN::Assignment::AL_Element)
			continue;
		// Both range ends are inclusive element indices; the loop also stops at the grid's end.
		const unsigned int lo = inX ? a.m_range.m_left : a.m_range.m_bottom;
		const unsigned int hi = inX ? a.m_range.m_right : a.m_range.m_top;
		for (unsigned int i = lo; i <= hi && i < names.size(); ++i)
			names[i] = a.m_reference == "VOID" ? std::string() : a.m_reference;
	}
	// Only the ends are trimmed; an empty stretch between materials stays as a layer without a
	// name.
	std::size_t first = 0, last = names.size();
	while (first < last && names[first].empty())
		++first;
	while (last > first && names[last - 1].empty())
		--last;
	// Names "", A, A, B, "" with widths 0.01, 0.02, 0.03, 0.1, 0.01 give the layers A 0.05 and B
	// 0.1.
	for (std::size_t i = first; i < last; ++i) {
		if (!m_layers.empty() && m_layers.back().name == names[i])
			m_layers.back().width += steps[i];
		else
			m_layers.push_back(Layer{names[i], steps[i]});
	}
	const unsigned int end = static_cast<unsigned int>(steps.size() - 1);
	for (const VALLORN::Assignment & a : list) {
		if (a.m_type != VALLORN::Assignment::AT_Interface)
			continue;
		const unsigned int lo = inX ? a.m_range.m_left : a.m_range.m_bottom;
		const unsigned int hi = inX ? a.m_range.m_right : a.m_range.m_top;
		const VALLORN::Assignment::location_t firstSide = inX ? VALLORN::Assignment::AL_Left : VALLORN::Assignment::AL_Bottom;
		const VALLORN::Assignment::location_t lastSide = inX ? VALLORN::Assignment::AL_Right : VALLORN::Assignment::AL_Top;
		// Only interfaces touching the outer edge count, and the first one found wins, whereas for
		// materials the last one does.
		if (a.m_location == firstSide && lo == 0 && m_firstInterface.empty())
			m_firstInterface = a.m_reference;
		else if (a.m_location == lastSide && hi == end && m_lastInterface.empty())
			m_lastInterface = a.m_reference;
	}
}
