/*	Grid and assignment rules: ranges that do not fit the grid, step widths and the number of
	material elements, interface and contact sides without an opposite element, and
	interfaces or contact conditions on the wrong kind of element side.
*/
#include "VlrProjectCheck.h"

#include <cmath>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>

namespace {

typedef VALLORN::Assignment A;
// Marks a range index that was never given a value; checkAssignmentRanges compares all six indices
// of a range against it.
const unsigned int UNSET = VALLORN::Range::UNSET;

// Cell counts per axis, taken from the number of step widths. The index runs fastest in x, then y,
// then z: with nx = 4 and ny = 3, cell (1, 2, 1) has index 1 + 4 * (2 + 3 * 1) = 21. index() does
// not check bounds, so callers clip or reject a range before they use it.
struct GridSize {
	unsigned int nx, ny, nz;
	explicit GridSize(const VALLORN::Disc & d) :
		nx(static_cast<unsigned int>(d.m_xSteps.m_values.size())),
		ny(static_cast<unsigned int>(d.m_ySteps.m_values.size())),
		nz(static_cast<unsigned int>(d.m_zSteps.m_values.size()))
	{}
	// Code that computes nx - 1, ny - 1 or nz - 1 relies on this having been tested first: the
	// counts are unsigned, and 0 - 1 would wrap to the largest value.
	bool empty() const { return nx == 0 || ny == 0 || nz == 0; }
	std::size_t index(unsigned int x, unsigned int y, unsigned int z) const {
		return x + std::size_t(nx) * (y + std::size_t(ny) * z);
	}
	// The first factor is widened so that the whole product is formed in std::size_t and not in
	// unsigned int.
	std::size_t cells() const { return std::size_t(nx) * ny * nz; }
};

// Both ends of a range are inclusive, so equal ends mean a range one cell wide and are not
// reversed. In z, back is the lower index and front the upper one.
bool reversed(const VALLORN::Range & r) {
	return r.m_right < r.m_left || r.m_top < r.m_bottom || r.m_front < r.m_back;
}

bool isSide(A::location_t l) { return l != A::AL_Element && l != A::AL_Coordinate; }

/*! The material cells of the grid: 1 for a material, 0 for none or "VOID". */
typedef std::vector<unsigned char> MaterialGrid;

/*! The grid as the discretisation rule fills it: known material names and "VOID" only, no
	coordinate assignments, first indices inside the grid, last indices clipped.
*/
MaterialGrid discretizationGrid(const VALLORN::Project & project, const GridSize & g) {
	// Cells that no assignment covers stay 0 and so count the same as cells set to "VOID".
	MaterialGrid grid(g.cells(), 0);
	const auto & refs = project.materials.m_materialReferences;
	// The list order matters: a later assignment overwrites an earlier one, so a "VOID" after a
	// material cuts a hole into it, and a material after a "VOID" fills it again.
	for (const A & a : project.assignments.m_assignments) {
		if (a.m_type != A::AT_Material || a.m_location == A::AL_Coordinate)
			continue;
		const bool isVoid = a.m_reference == "VOID";
		// A lookup result equal to the list size means that no material reference has this name;
		// "VOID" is exempt because it need not be in the list.
		if (!isVoid && VALLORN::firstIndexWithName(refs, a.m_reference) == refs.size())
			continue;
		const VALLORN::Range & r = a.m_range;
		// With the first index inside the grid and the range not reversed, the clipped last index
		// cannot fall below the first. For nx = 5, a range 3 to 9 fills 3 to 4, while a range 5 to
		// 9 is skipped.
		if (reversed(r) || r.m_left >= g.nx || r.m_bottom >= g.ny || r.m_back >= g.nz)
			continue;
		const unsigned int x2 = std::min(r.m_right, g.nx - 1), y2 = std::min(r.m_top, g.ny - 1),
						   z2 = std::min(r.m_front, g.nz - 1);
		for (unsigned int z = r.m_back; z <= z2; ++z)
			for (unsigned int y = r.m_bottom; y <= y2; ++y)
				for (unsigned int x = r.m_left; x <= x2; ++x)
					grid[g.index(x, y, z)] = isVoid ? 0 : 1;
	}
	return grid;
}

/*! The grid as the area rule fills it: every material assignment whose range lies wholly
	inside the grid.
*/
MaterialGrid areaGrid(const VALLORN::Project & project, const GridSize & g) {
	MaterialGrid grid(g.cells(), 0);
	for (const A & a : project.assignments.m_assignments) {
		// Neither the location nor the material name is tested here, unlike in
		// discretizationGrid(): a name missing from the material references still marks its cells
		// as material.
		if (a.m_type != A::AT_Material)
			continue;
		const VALLORN::Range & r = a.m_range;
		// Testing the upper ends is enough, since reversed() has already ruled out a lower end
		// above its upper end. A range that reaches beyond the grid is dropped whole and not
		// clipped.
		if (reversed(r) || r.m_right >= g.nx || r.m_top >= g.ny || r.m_front >= g.nz)
			continue;
		for (unsigned int z = r.m_back; z <= r.m_front; ++z)
			for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
				for (unsigned int x = r.m_left; x <= r.m_right; ++x)
					grid[g.index(x, y, z)] = a.m_reference == "VOID" ? 0 : 1;
	}
	return grid;
}

/*! True when the side of cell (x, y, z) at the location has no cell beyond it. */
bool noOppositeElement(const GridSize & g, A::location_t l, unsigned int x, unsigned int y, unsigned int z) {
	// The cell beyond lies inwards, away from the side: for the left side it is x + 1, so the last
	// column has none. With nx = 1 both the left and the right side of the cell give true.
	// Locations other than the six sides give false.
	switch (l) {
		case A::AL_Left:	return x + 1 == g.nx;
		case A::AL_Right:	return x == 0;
		case A::AL_Bottom:	return y + 1 == g.ny;
		case A::AL_Top:		return y == 0;
		case A::AL_Back:	return z + 1 == g.nz;
		case A::AL_Front:	return z == 0;
		default:			return false;
	}
}

/*! True when a width of the step vector is not finite. */
bool hasNonFinite(const std::vector<double> & steps) {
	for (double w : steps)
		if (!std::isfinite(w))
			return true;
	return false;
}

} // namespace


// Gives at most one warning per assignment, however many of its indices are wrong, and passes on
// the list index i so that the finding can be tied to its assignment. In an axis without cells
// every index is out of range, so on an empty grid each assignment other than a coordinate one is
// reported.
VlrProjectCheckFindings checkAssignmentRanges(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const GridSize g(project.discretization);
	const auto & list = project.assignments.m_assignments;
	for (std::size_t i = 0; i < list.size(); ++i) {
		const A & a = list[i];
		if (a.m_location == A::AL_Coordinate)
			continue;
		const VALLORN::Range & r = a.m_range;
		const unsigned int idx[] = { r.m_left, r.m_bottom, r.m_back, r.m_right, r.m_top, r.m_front };
		bool invalid = false;
		// The unset test stands apart from the bounds tests below, so it does not depend on the
		// size of the grid.
		for (unsigned int v : idx)
			invalid = invalid || v == UNSET;
		invalid = invalid || r.m_left >= g.nx || r.m_right >= g.nx || r.m_bottom >= g.ny || r.m_top >= g.ny
				  || r.m_back >= g.nz || r.m_front >= g.nz || reversed(r);
		if (!invalid)
			continue;
		// An assignment without a name of its own is shown under the name of what it refers to.
		const QString name = QString::fromStdString(a.m_name.empty() ? a.m_reference : a.m_name);
		addFinding(findings, PCC_Assignments, name, int(i), PCS_Warning, "Assignment.RangeInvalid",
				   checkText("Assignment '%1' has an invalid range '%2'.").arg(name, QString::fromStdString(a.locationDescription())),
				   checkText("The assignment is ignored by the solver."),
				   checkText("Select a range inside the discretization grid and run the project check again."));
	}
	return findings;
}


// Works in stages, each needing the one before: parameter check, empty grid, finite widths, number
// of material elements, then the sides of interfaces and contact conditions. A failure in the
// geometry stages returns at once, because the later ones would work on unusable dimensions.
VlrProjectCheckFindings checkDiscretization(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const VALLORN::Disc & disc = project.discretization;
	try {
		// Reports bad parameters by throwing; the exception is turned into one finding and its own
		// text is not used.
		disc.checkParameters();
	}
	catch (KOR::Exception &) {
		addDiscretizationError(findings, "Discretization.InvalidGeometry",
			checkText("The discretization contains invalid element dimensions."),
			checkText("The solver cannot construct the element and side geometry."),
			checkText("Check the x, y and z discretization vectors. All cell widths must be positive; a single zero z-step is allowed only for rotational symmetry."));
		return findings;
	}
	const GridSize g(disc);
	// Must come before the clipping further down, which subtracts 1 from the cell counts.
	if (g.empty())
		return findings;
	// The table refers to the step vectors of the project without copying them. Its texts are only
	// marked for translation here; checkText() translates them when a finding is made.
	struct { const std::vector<double> & steps; const char * message; const char * recommendation; } DIRECTIONS[] = {
		{ disc.m_xSteps.m_values, QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The x discretization contains a non-finite element width."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Replace non-finite x-step values with valid positive numbers.") },
		{ disc.m_ySteps.m_values, QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The y discretization contains a non-finite element width."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Replace non-finite y-step values with valid positive numbers.") },
		{ disc.m_zSteps.m_values, QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "The z discretization contains a non-finite element width."),
		  QT_TRANSLATE_NOOP("VlrMaterialCheckTexts", "Replace non-finite z-step values with valid numbers.") },
	};
	for (const auto & d : DIRECTIONS) {
		// The first axis with a non-finite width ends the check, so a project with bad x and z
		// steps gets the x finding only.
		if (hasNonFinite(d.steps)) {
			addDiscretizationError(findings, "Discretization.InvalidGeometry", checkText(d.message),
								   checkText("The solver cannot calculate element dimensions or side weights."),
								   checkText(d.recommendation));
			return findings;
		}
	}

	const MaterialGrid grid = discretizationGrid(project, g);
	std::size_t materialCells = 0;
	// Each cell is 0 or 1, so the sum is the number of material cells.
	for (unsigned char c : grid)
		materialCells += c;
	if (materialCells == 0)
		addDiscretizationError(findings, "Discretization.NoElements",
			checkText("The discretization contains no element with an assigned material."),
			checkText("The solver cannot create a usable element matrix."),
			checkText("Assign at least one valid material to an element range and remove or correct VOID assignments."));
	else if (materialCells == 1)
		addDiscretizationError(findings, "Discretization.SingleElement",
			checkText("The discretization contains only one element with an assigned material."),
			checkText("The solver cannot calculate the required side extrapolation for a single material element."),
			checkText("Refine the discretization or assign a larger material region."));

	for (const A & a : project.assignments.m_assignments) {
		if ((a.m_type != A::AT_Interface && a.m_type != A::AT_ContactCondition) || a.m_location == A::AL_Coordinate
			|| reversed(a.m_range))
			continue;
		const VALLORN::Range & r = a.m_range;
		// Both ends are clipped here, not just the last one as in discretizationGrid(). For nx = 5
		// a range 7 to 9 becomes 4 to 4, the last column, so the indices always stay inside the
		// grid.
		const unsigned int x1 = std::min(r.m_left, g.nx - 1), x2 = std::min(r.m_right, g.nx - 1);
		const unsigned int y1 = std::min(r.m_bottom, g.ny - 1), y2 = std::min(r.m_top, g.ny - 1);
		const unsigned int z1 = std::min(r.m_back, g.nz - 1), z2 = std::min(r.m_front, g.nz - 1);
		bool found = false;
		// found is part of all three loop conditions, so the search stops at the first hit and
		// each assignment gives at most one error. A cell counts only if it holds material and has
		// no cell opposite the assigned side.
		for (unsigned int z = z1; z <= z2 && !found; ++z)
			for (unsigned int y = y1; y <= y2 && !found; ++y)
				for (unsigned int x = x1; x <= x2 && !found; ++x)
					found = grid[g.index(x, y, z)] && noOppositeElement(g, a.m_location, x, y, z);
		if (found)
			addDiscretizationError(findings, "Discretization.InvalidSideGeometry",
				checkText("Interface or contact condition '%1' is assigned at a side without an opposite element for extrapolation.")
					.arg(QString::fromStdString(a.m_reference)),
				checkText("The solver cannot calculate the side weight factor and aborts during discretization."),
				checkText("Refine the grid in the affected direction or move the assignment to a side with an opposite element."));
	}
	return findings;
}


VlrProjectCheckFindings checkAssignmentAreas(const VALLORN::Project & project) {
	VlrProjectCheckFindings findings;
	const VALLORN::Disc & disc = project.discretization;
	const GridSize g(disc);
	// Without cells there is no side to judge.
	if (g.empty())
		return findings;
	const MaterialGrid grid = areaGrid(project, g);
	const bool rotationSymmetric = disc.geometryType() == VALLORN::Disc::G_RSym;
	const auto & list = project.assignments.m_assignments;
	for (std::size_t i = 0; i < list.size(); ++i) {
		const A & a = list[i];
		const bool isInterface = a.m_type == A::AT_Interface;
		if (!isInterface && a.m_type != A::AT_ContactCondition)
			continue;
		const VALLORN::Range & r = a.m_range;
		// Ranges outside the grid are checkAssignmentRanges()'s concern. Dropping them here also
		// keeps the index of each cell below within the material grid.
		if (reversed(r) || r.m_right >= g.nx || r.m_top >= g.ny || r.m_front >= g.nz || !isSide(a.m_location))
			continue;
		// the face layer and the step to the outside neighbour
		unsigned int x1 = r.m_left, x2 = r.m_right, y1 = r.m_bottom, y2 = r.m_top, z1 = r.m_back, z2 = r.m_front;
		int dx = 0, dy = 0, dz = 0;
		// Reduces the range to the one layer that carries the side. For x from 2 to 5, the left
		// side looks at x = 2 with neighbour 1, the right side at x = 5 with neighbour 6. isSide()
		// has already removed element and coordinate locations, so the default branch serves the
		// front side.
		switch (a.m_location) {
			case A::AL_Left:	x2 = x1; dx = -1; break;
			case A::AL_Right:	x1 = x2; dx = 1; break;
			case A::AL_Bottom:	y2 = y1; dy = -1; break;
			case A::AL_Top:		y1 = y2; dy = 1; break;
			case A::AL_Back:	z2 = z1; dz = -1; break;
			default:			z1 = z2; dz = 1; break;
		}
		unsigned int counted = 0;
		for (unsigned int z = z1; z <= z2; ++z)
			for (unsigned int y = y1; y <= y2; ++y)
				for (unsigned int x = x1; x <= x2; ++x) {
					const bool cell = grid[g.index(x, y, z)] != 0;
					// Signed arithmetic lets the neighbour of x = 0 become -1, which the next test
					// rejects; in unsigned it would wrap around.
					const long long nx = (long long)x + dx, ny = (long long)y + dy, nz = (long long)z + dz;
					const bool exists = nx >= 0 && ny >= 0 && nz >= 0 && nx < g.nx && ny < g.ny && nz < g.nz;
					// The test of exists must come first, as it keeps index() from being called
					// with a position outside the grid. A neighbour outside counts as no material.
					const bool neighbour = exists && grid[g.index(unsigned(nx), unsigned(ny), unsigned(nz))] != 0;
					// An interface needs material on exactly one side, a contact condition on
					// both. For a material cell at the outer edge the neighbour is false, so an
					// interface there counts 0 and a contact condition counts 1.
					if (isInterface)
						counted += (cell == neighbour) ? 1 : 0;		// interior or void side
					else
						counted += (!cell || !neighbour) ? 1 : 0;
				}
		const QString ref = QString::fromStdString(a.m_reference);
		// Independent of the count below, so one interface assignment can get both the axis error
		// and the area warning.
		if (isInterface && rotationSymmetric && a.m_location == A::AL_Left && r.m_left == 0)
			addAssignmentFinding(findings, PCC_Interfaces, ref, "Interface.AssignmentOnRotationAxis",
								 checkText("Interface '%1' is assigned to the rotation axis.").arg(ref), PCS_Error, int(i));
		if (counted > 0) {
			if (isInterface)
				addAssignmentFinding(findings, PCC_Interfaces, ref, "Interface.AssignmentInvalidArea",
					checkText("Interface '%1' is assigned to an invalid area (%2 interior or void side(s)).").arg(ref).arg(counted),
					PCS_Warning, int(i));
			else
				addAssignmentFinding(findings, PCC_ContactConditions, ref, "ContactCondition.AssignmentInvalidArea",
					checkText("Contact condition '%1' is assigned to an area adjacent to a void side (%2 side(s)).").arg(ref).arg(counted),
					PCS_Warning, int(i));
		}
	}
	return findings;
}
