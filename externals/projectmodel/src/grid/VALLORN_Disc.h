/*	The Discretization section of a project: the construction grid.

	The grid is rectilinear: x steps (columns), y steps (rows) and z steps (slices),
	each a width in m. A single z step of width exactly 0 marks a rotation-symmetric
	construction, a single z step of another width a plane (2D) one, and several z steps
	a three-dimensional one. The rotation parameter ThetaZ is only stored here.

	The static operations build the index grids of the assignments (VALLORN_DiscGrids.h), join
	equal neighbouring grid lines and generate finer grids; they work on step vectors and
	assignment lists passed in (copies of a project's, in the editor and the discretiser) and
	address directions as a mask: 1 x, 2 y, 4 z.
*/
#ifndef VALLORN_DiscH
#define VALLORN_DiscH

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "KOR_Parameter.h"
#include "KOR_UnitVector.h"

#include "VALLORN_Range.h"

namespace KOR {
	class Exception;
}

class TiXmlElement;

namespace VALLORN {

class Assignment;
class MaterialReference;

/*! The construction grid's step widths (see file comment). Plain value type. */
class Disc {
public:
	/*! Geometry types, keyword category "Disc::geometry_t". */
	enum geometry_t {
		G_2D,		///< Plane construction (one z step of non-zero width).
		G_RSym,		///< Rotation-symmetric construction (one z step of width 0).
		G_3D,		///< Three-dimensional construction (other z step counts).
		NUM_G
	};

	/*! Parameters of the section, keyword category "Disc::para_t". */
	enum para_t {
		P_ThetaZ,			///< Rotation about the z axis, Deg.
		P_MaxElementWidth,	///< Largest element width of the grid generation, m.
		NUM_P
	};

	/*! x steps: unit "m", no values; y and z steps: unit "m", one value 1;
		ThetaZ: name "ThetaZ", value 0, unit "Deg"; MaxElementWidth: value 0 (none), unit "m".
	*/
	Disc();

	/*! Reads the "Discretization" element: children "XSteps", "YSteps", "ZSteps" (values as text,
		optional "unit" attribute; held in m) and "KOR:Parameter" named "ThetaZ" or
		"MaxElementWidth" (keyword category "Disc::para_t"; a width must be larger than 0). Other parameter
		names and other elements only give warnings.
		Throws KOR::Exception ("[Disc::readXML]"): child errors wrapped in "Invalid format of xml
		element '%1' in section 'Discretization'", and the x-steps message when no x steps were read.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment "Discretization data (grid and sketches)", the "Discretization"
		element and the separator comment, unless the grid equals the default one: "XSteps" when
		there are x steps, "YSteps" and "ZSteps" unless they are the single width 1, each with
		the attribute "unit" and the widths written exactly, and "ThetaZ" when not 0.
	*/
	void writeXML(TiXmlElement * root) const;

	/*! Checks that every step vector holds values and that the widths are positive (a single z
		width of exactly 0 passes). Throws KOR::Exception ("[Disc::checkParameters]") on top of
		"Disc has invalid parameters.".
	*/
	void checkParameters() const;

	/*! The range (0, 0, 0, nx - 1, ny - 1, nz - 1) covering the whole grid.
		Throws KOR::Exception ("[Disc::fullRange]") when a step vector is empty.
	*/
	Range fullRange() const;

	/*! G_RSym for exactly one z step of width 0, G_2D for exactly one z step of another width,
		G_3D otherwise (also without z steps).
	*/
	geometry_t geometryType() const;

	// *** Index grids of the construction (VALLORN_DiscGrids.h) ***

	struct CellAssignments;
	struct AssignmentGrid;
	struct BoundaryIDGrid;

	/*! Rebuilds the boundary-id grid [nz][ny][nx]: per cell the mask of the sides (bit location - 1:
		1 Left, 2 Right, 4 Bottom, 8 Top, 16 Back, 32 Front) of the interface assignments that
		cover it. Cells outside the grid are skipped silently.
		Throws KOR::Exception "The grid is too large (can't allocate continuous memory)! "
		("[Discretization::updateBoundaryIDGrid]") when memory runs out.
	*/
	static void updateBoundaryIDGrid(unsigned int nx, unsigned int ny, unsigned int nz,
									 const std::vector<Assignment> & assignments, BoundaryIDGrid & grid);

	/*! Rebuilds the assignment grid [nz][ny][nx] from the assignments (by list position) and the
		material references (see CellAssignments). Coordinate assignments are skipped.
		Throws KOR::Exception ("[Discretization::updateDiscAssignmentGrid]") "Invalid range '%1' in
		assignment '%2'." for an inverted range, "An index in the range '%1' in assignment '%2' is
		out of grid range." for a range beyond the grid, and the memory message of
		updateBoundaryIDGrid(); the grid must then be rebuilt before use.
	*/
	static void updateDiscAssignmentGrid(unsigned int nx, unsigned int ny, unsigned int nz,
										 const std::vector<Assignment> & assignments,
										 const std::vector<MaterialReference> & materials, AssignmentGrid & grid);

	/*! Joins neighbouring grid lines inside the range that hold the same assignments in every
		cell of the whole grid (no side assignment between them) into one line of their summed width,
		per direction of dirMask (1 x, 2 y, 4 z) whose range holds more than one line. The assignment
		ranges follow the new lines, the range's last indices shrink by the lines removed.
		\param grid Assignment grid built from the step vectors at entry (only read).
	*/
	static void mergeEqualNeighbours(const AssignmentGrid & grid, KOR::UnitVector & xSteps,
									 KOR::UnitVector & ySteps, KOR::UnitVector & zSteps,
									 std::vector<Assignment> & assignments, int dirMask, Range & range);

	// *** Grid generation (VALLORN_DiscGeneration.cpp) ***
	// Disc modes of one width: 0 one element, 1 fine at the lower-index side, 2 fine at the
	// higher-index side, 3 fine at both sides. Widths and steps in m.

	/*! Equal steps of about dx: [a] when a <= dx, otherwise floor(a/dx + 0.5) equal steps whose
		sum is exactly a. Throws KOR::Exception ("[Disc::equidistantDisc]") unless dx > 0.
	*/
	static void equidistantDisc(double a, double dx, std::vector<double> & steps, std::size_t maxSteps = 0);

	/*! Steps of one width a: [a] for a <= sMin or disc mode 0, three thirds when sMin > a/3,
		otherwise the geometric series (ratio e) or the analytic stretch function (steepness e)
		from the fine side(s), then no step above sMax.
		Throws KOR::Exception ("[Disc::discretizeWidth]") unless sMin > 0, sMax > 0 and e >= 1
		(geometric) or e > 0 (analytic).
	*/
	static void discretizeWidth(double a, int discMode, double sMin, double sMax, double e, bool geometric,
								std::vector<double> & steps, std::size_t maxSteps = 0);

	/*! Geometric series of ratio c from both sides with first step s; sum exactly a.
		Throws KOR::Exception "Minimum step size is too large, must be smaller than minimum element
		width / 3." ("[Disc::doubleSidedDisc]") when 3s > a, and unless s > 0 and c >= 1.
	*/
	static void doubleSidedDisc(double a, double s, double c, std::vector<double> & steps, std::size_t maxSteps = 0);

	/*! Geometric series of ratio c from the lower-index side with first step s; the remainder is
		shared with the largest steps at the far end; sum exactly a. Throws as doubleSidedDisc().
	*/
	static void singleSidedDisc(double a, double s, double c, std::vector<double> & steps, std::size_t maxSteps = 0);

	/*! Replaces the run of steps from the first to the last one above sMax (widened by a larger
		neighbour on either side) by equal steps not above sMax with the same sum.
		Throws KOR::Exception ("[Disc::limitMaximumStep]") unless sMax > 0.
	*/
	static void limitMaximumStep(std::vector<double> & steps, double sMax, std::size_t maxSteps = 0);

	/*! Replaces the cells first ... last of direction dir (1 x, 2 y, 4 z) by newSteps (none:
		the cells are removed, and with them every assignment lying on them alone) and updates every
		assignment: index ranges by adjustIndexRange(), side locations collapsed onto their side,
		Coordinate points at or beyond the upper face of cell last moved by the change of width.
		\param nx, ny, nz The current numbers of x, y and z steps.
		Throws KOR::Exception "Invalid argument for dir." ("[Disc::modifySteps]") for another dir,
		and for cells outside the step vector.
	*/
	static void modifySteps(int dir, const std::vector<double> & newSteps, unsigned int first, unsigned int last,
							unsigned int nx, unsigned int ny, unsigned int nz, std::vector<double> & steps,
							std::vector<Assignment> & assignments);

	/*! One direction of an assignment's range F ... L after the old cells a ... b became the new
		cells c ... d (d = c - 1 when they were removed).
	*/
	static void adjustIndexRange(unsigned int & F, unsigned int & L, long long a, long long b,
								 long long c, long long d);

	/*! Collapses the range of a side assignment onto its side ("Left": last x = first x, "Right":
		first x = last x, and alike for "Bottom"/"Top" and "Back"/"Front"); others unchanged.
	*/
	static void collapseOntoSide(Assignment & a);

	/*! Splits the first cell of the range in each direction of dirMask (x, y, z in this order)
		and sets the range's last index of that direction to the last new cell; stops at the first
		direction whose first cell is not wider than sMin. equidistant: steps of about sMin (disc
		mode unused); otherwise discretizeWidth() with the stretch factor as ratio (geometric) or
		steepness 0.5 * stretch + 1.6 (analytic).
		Throws as modifySteps() and discretizeWidth(); the vectors are then changed as far as done.
	*/
	static void discretizeDirection(KOR::UnitVector & xSteps, KOR::UnitVector & ySteps, KOR::UnitVector & zSteps,
									std::vector<Assignment> & assignments, int dirMask, Range & range,
									bool equidistant, int discMode, double sMin, double sMax, double stretch,
									bool geometric, std::size_t maxSteps = 0);

	/*! Splits every column, row and stack plane of the range (directions of dirMask) with
		discretizeWidth(), fine towards neighbouring material cells and sides with interfaces (see
		discModeOfLine(); lines of singleCellMaterials alone stay one element), and widens the range
		over the new cells. The split of each line is computed from the grid at
		entry.
		\param grid Assignment grid built from the step vectors and assignments at entry (only read,
			not updated).
		Throws as modifySteps() and discretizeWidth(), and for a range outside the grid.
	*/
	static void autoDisc(const AssignmentGrid & grid, KOR::UnitVector & xSteps, KOR::UnitVector & ySteps,
						 KOR::UnitVector & zSteps, std::vector<Assignment> & assignments, int dirMask, Range & range,
						 double sMin, double sMax, double stretch, bool geometric, std::size_t maxSteps = 0,
						 const std::set<std::string> & singleCellMaterials = std::set<std::string>());

	/*! The disc mode of line i of direction dir (1 x, 2 y, 4 z) from every cell of the line that
		has a material: fine at the lower side (bit 1) when the neighbour below has a material or
		the cell carries an interface on that side (at the grid's end only the interface counts),
		alike for the upper side (bit 2). A line without material cells, or whose material cells
		all hold one of singleCellMaterials (names, e.g. well-mixed air volumes), gets 0.
		\param bid Boundary-id grid built from the same assignments as grid.
	*/
	static int discModeOfLine(const AssignmentGrid & grid, const BoundaryIDGrid & bid, int dir, unsigned int i,
							  const std::set<std::string> & singleCellMaterials = std::set<std::string>());

	/*! True when the exception (or one it wraps) says that a generation exceeded its step limit.
		The generators above take an optional limit maxSteps (0: none) on the number of steps
		of one direction, or of one width for the single-width ones; past it they stop at once
		with "The grid would have more than %1 steps in one direction." ("[Disc::checkStepLimit]"),
		so that a tiny step size costs no more than the limit.
	*/
	static bool exceedsStepLimit(const KOR::Exception & ex);

	/*! Widths of the columns, in m. */
	KOR::UnitVector		m_xSteps;
	/*! Widths of the rows, in m. */
	KOR::UnitVector		m_ySteps;
	/*! Widths of the slices, in m. */
	KOR::UnitVector		m_zSteps;
	/*! Rotation of the construction about the z axis. */
	KOR::Parameter		m_thetaZ;
	/*! Largest element width the grid generation makes, name "MaxElementWidth", unit "m";
		0 when the project sets none (the generator's default applies).
	*/
	KOR::Parameter		m_maxElementWidth;
};

/*! The section class under its longer name. */
typedef Disc Discretization;

} // namespace VALLORN

#endif // VALLORN_DiscH
