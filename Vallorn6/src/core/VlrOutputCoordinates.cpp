/*	Outputs of one element as outputs at a coordinate. */
#include "VlrOutputCoordinates.h"

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <VALLORN_Project.h>

#include "VlrSettings.h"

namespace {

/*! Sum of the first index widths plus half of the next [m]. */
double cellCentre(const KOR::UnitVector & steps, unsigned int index) {
	double x = 0;
	for (unsigned int i = 0; i < index; ++i)
		x += steps.m_values[i];
	return x + 0.5 * steps.m_values[index];
}

/*! True when the output file of the assignment writes a state or a source, the quantities
	that an output at a coordinate can write (a flux needs the element's sides). An unknown
	definition or quantity stays as it is.
*/
bool writableAtCoordinate(const VALLORN::Project & p, const VALLORN::Assignment & a) {
	for (const VALLORN::OutputFile & f : p.outputs.files) {
		if (f.m_name != a.m_reference)
			continue;
		try {
			const KOR::Quantity & q = VlrSettings::instance().m_quantityManager.firstQuantityWithName(f.m_quantity);
			return q.m_type == KOR::Quantity::QT_STATE || q.m_type == KOR::Quantity::QT_SOURCE;
		}
		catch (KOR::Exception &) {
			return false;
		}
	}
	return false;
}

} // namespace


std::vector<VALLORN::Assignment> singleElementOutputsAtCoordinates(const VALLORN::Project & p, unsigned int & converted) {
	const KOR::UnitVector & xs = p.discretization.m_xSteps;
	const KOR::UnitVector & ys = p.discretization.m_ySteps;
	const KOR::UnitVector & zs = p.discretization.m_zSteps;
	std::vector<VALLORN::Assignment> assignments;
	converted = 0;
	for (const VALLORN::Assignment & a : p.assignments.m_assignments) {
		assignments.push_back(a);
		const VALLORN::Range & r = a.m_range;
		if (a.m_type != VALLORN::Assignment::AT_Output || a.m_location != VALLORN::Assignment::AL_Element
			|| r.m_left != r.m_right || r.m_bottom != r.m_top || r.m_back != r.m_front)
			continue;
		if (r.m_left >= xs.size() || r.m_bottom >= ys.size() || r.m_back >= zs.size() || !writableAtCoordinate(p, a))
			continue;
		VALLORN::Assignment & c = assignments.back();
		c.m_location = VALLORN::Assignment::AL_Coordinate;
		c.m_x = cellCentre(xs, r.m_left);
		c.m_y = cellCentre(ys, r.m_bottom);
		c.m_z = cellCentre(zs, r.m_back);
		++converted;
	}
	return assignments;
}
