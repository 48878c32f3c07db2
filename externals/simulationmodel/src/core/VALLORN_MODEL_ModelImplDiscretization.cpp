/*	Simulation model: element and side tables, grid numbering, geometry summary.

	The project's rectilinear grid (x, y and z step vectors) becomes an element
	matrix with one record per cell. Materials, initial and field conditions are
	assigned on the matrix; every cell with a material is an element. The
	elements are numbered with a Cuthill-McKee scheme per connected domain so
	that the element-based half bandwidth is small, then copied into the element
	table. The faces of each orientation are created in a side matrix, receive
	interfaces, contact conditions and outputs, and the faces between two
	elements or between an element and an interface are kept in the side table.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include <KORMK_Grid.h>

#include <VALLORN_Assessment.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_Interface.h>

namespace VALLORN_MODEL {

// Messages of setupDiscretization()
static const char * const MSG_DISCRETIZATION			= "Discretization and Grid Generation\n";
static const char * const MSG_INVALID_DISC				= "Invalid or missing discretization of dx, dy or dz vector!";
static const char * const MSG_INVALID_DISC_RSYM			= "Invalid or missing discretization (dx and dy vectors)!";
static const char * const MSG_GRID_NUMBERING			= "Grid numbering:\n";
static const char * const MSG_TOTAL_ELEMENTS			= "Total elements count : %1\n";
static const char * const MSG_USED_ELEMENTS				= "Used elements count  : %1\n";
static const char * const MSG_NO_INTERFACES				= "No interfaces assigned, construction is tight/adiabatic at all boundaries.";
static const char * const MSG_REMOVING_SIDES			= "Removing unused sides\n";
static const char * const MSG_DIVISION_BY_ZERO			= "Invalid element dimensions would cause division by 0!";
static const char * const MSG_INVALID_LAYER_INDEX		= "Invalid layer index '%1' in '1DLayer' assignment.";
static const char * const MSG_TOTAL_SIDES				= "Total side count   : %1\n";
static const char * const MSG_REDUCED_SIDES				= "Reduced side count : %1\n";
static const char * const MSG_ELEMENT_SIDE_LINKS		= "Creating Element -> Side links\n";
static const char * const MSG_WEIGHT_FACTORS			= "Computing weight-factors for boundary value extrapolation\n";
static const char * const MSG_EXTRAPOLATION_FAILED		= "Extrapolation of temperature boundary value failed: refine discretization grid!";
static const char * const MSG_WEIGHT_FACTORS_FAILED		= "Calculation of weight factors failed (single element material layer at boundary): "
														  "refine discretization grid!";
static const char * const MSG_ISOLATED_SIDE				= "Discretization error: isolated side";
static const char * const MSG_CANNOT_OPEN_FILE			= "Couldn't open file '%1'. for writing";
static const char * const MSG_MATERIAL_VOLUMES			= "Volumes/areas for used material references:\n\n";
static const char * const MSG_FIELD_CONDITION_VOLUMES	= "Volumes/areas for assigned field conditions:\n\n";
static const char * const MSG_GRID_COMPLETE				= "Grid complete.\n";
static const char * const MSG_ELEMENTS					= "Elements                        : %1\n";
static const char * const MSG_SIDES					= "Sides (total/internal/boundary) : %1/%2/%3\n";
static const char * const MSG_HALF_BANDWIDTH			= "Half-Bandwidth (element-based)  : %1\n";
static const char * const MSG_SYSTEM_SIZE				= "%1 unknowns (= system size)\n";

// Messages of checkGridSize()
static const char * const MSG_GRID_TOO_MANY_ELEMENTS	= "The grid of %1 x %2 x %3 = %4 elements has more elements than the solver can number (at most %5).";
static const char * const MSG_GRID_EXCEEDS_MEMORY		= "The grid of %1 x %2 x %3 = %4 elements needs at least %5 GB of memory for its element tables, more than the %6 GB of this computer.";
// Bytes in a GB of the memory messages.
static const double BYTES_PER_GB						= 1024.0 * 1024.0 * 1024.0;

// Messages of initElementMatrix3D()
static const char * const MSG_INVALID_X					= "Invalid discretization data in x-direction!";
static const char * const MSG_INVALID_Y					= "Invalid discretization data in y-direction!";
static const char * const MSG_INVALID_Z					= "Invalid discretization data in z-direction!";
static const char * const MSG_INVALID_ELEMENT_DIMENSIONS = "Invalid dimensions for element %1,%2 !";
static const char * const MSG_GRID_WIDTH				= "Grid width  (x-dim, radius) = %1 m\n";
static const char * const MSG_GRID_HEIGHT				= "Grid height (y-dim, height) = %1 m\n";
static const char * const MSG_ROTATION_SYMMETRIC		= "Rotation symmetric geometry\n";
static const char * const MSG_GRID_DEPTH				= "Grid depth  (z-dimension)   = %1 m\n";

// Messages of gridNumberingCuthillMcKee()
static const char * const MSG_NO_ELEMENTS				= "Calculation grid doesn't contain any elements.";
static const char * const MSG_ONE_ELEMENT				= "Just one element specified. Discretization missing?";
static const char * const MSG_HALF_BANDWIDTH_CMK		= "CMK (optimized) - max. half bandwidth: %1\n";

// pi as the grid geometry uses it for rings
static const double PI_RINGS							= 3.14159265359;

// Geometry summary file in the log directory and its layout.
static const char * const GEOMETRY_INFO_FILE			= "GeometryInfo.txt";
static const std::size_t GEOMETRY_NAME_WIDTH			= 50;
static const char * const HEADER_MATERIAL				= "Material";
static const char * const HEADER_FIELD_CONDITION		= "Field Condition";
static const char * const UNIT_VOLUME					= " Volume [m3]";
static const char * const UNIT_AREA						= " Area [m2]";


/*! Sum of the first count entries of a step vector. */
static double sumOfSteps(const std::vector<double> & steps, std::size_t count) {
	// A count larger than the vector is cut to the vector's length, and an empty vector gives 0.
	double s = 0;
	for (std::size_t i = 0; i < count && i < steps.size(); ++i)
		s += steps[i];
	return s;
}


/*! Coordinates of the grid lines of a step vector: entry i is the sum of the first i steps
	(added in the same order as sumOfSteps(), so the values are the same), n + 1 entries.
*/
static std::vector<double> gridLines(const std::vector<double> & steps) {
	std::vector<double> lines(steps.size() + 1, 0.0);
	double s = 0;
	for (std::size_t i = 0; i < steps.size(); ++i) {
		s += steps[i];
		lines[i + 1] = s;
	}
	return lines;
}


/*! Sum of all entries of a step vector. */
static double sumOfSteps(const std::vector<double> & steps) {
	return sumOfSteps(steps, steps.size());
}


// Fills one record per grid cell with its indices, step widths, centre and volume. Materials and
// conditions are not touched here; setupDiscretization() assigns them on the finished matrix.
// Unusable steps end in an exception, after which the matrix may be only partly filled.
void ModelImpl::initElementMatrix3D(KOR::matrix_3d<ElementData> & elementMatrix, const VALLORN::Disc & disc) {
	const char * const FUNC_ID = "[ModelImpl::initElementMatrix3D]";
	const std::vector<double> & xSteps = disc.m_xSteps.m_values;
	const std::vector<double> & ySteps = disc.m_ySteps.m_values;
	const std::vector<double> & zSteps = disc.m_zSteps.m_values;
	const bool rotationSymmetric = (disc.geometryType() == VALLORN::Disc::G_RSym);

	const double width = sumOfSteps(xSteps);
	const double height = sumOfSteps(ySteps);
	const double depth = sumOfSteps(zSteps);
	// The negated comparison also refuses a sum that is not a number, which a plain test for width
	// <= 0 would let through.
	if (!(width > 0))
		throw KOR::Exception(MSG_INVALID_X, FUNC_ID);
	if (!(height > 0))
		throw KOR::Exception(MSG_INVALID_Y, FUNC_ID);
	// Unlike width and height, a depth of zero passes.
	if (!(depth >= 0))
		throw KOR::Exception(MSG_INVALID_Z, FUNC_ID);

	const unsigned int nx = static_cast<unsigned int>(xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(ySteps.size());
	const unsigned int nz = static_cast<unsigned int>(zSteps.size());
	elementMatrix.resize(nx, ny, nz);

	// x1, y1 and z1 are the lower edges of the current cell, carried along as running sums. They
	// restart at 0 with each new row or layer, so they must be advanced only after the cell has
	// used them.
	double z1 = 0;
	for (unsigned int k = 0; k < nz; ++k) {
		double y1 = 0;
		for (unsigned int j = 0; j < ny; ++j) {
			double x1 = 0;
			for (unsigned int i = 0; i < nx; ++i) {
				ElementData & e = elementMatrix.at(i, j, k);
				e.i = static_cast<int>(i);
				e.j = static_cast<int>(j);
				e.k = static_cast<int>(k);
				e.dx = xSteps[i];
				e.dy = ySteps[j];
				e.dz = zSteps[k];
				if (e.dx <= 0 || e.dy <= 0)	// a zero z step is allowed (rotation symmetry)
					throw KOR::Exception(KOR::FormatText(MSG_INVALID_ELEMENT_DIMENSIONS).arg(i).arg(j), FUNC_ID);
				// The centre is the lower edge plus half the step: x steps of 0.1 and 0.3 put the
				// centres at 0.05 and 0.25.
				e.x = x1 + e.dx / 2;
				e.y = y1 + e.dy / 2;
				e.z = z1 + e.dz / 2;
				if (rotationSymmetric) {
					// The record of a ring gets no z width, whatever the z step vector holds. Its
					// centre e.z was computed just before with the original step and keeps that
					// value.
					e.dz = 0.0;
					const double r1 = x1;
					const double r2 = x1 + e.dx;
					// Volume of the full ring between the inner and outer radius. A cell from
					// radius 1 to 2 with height 0.5 has (4 - 1) * pi * 0.5, about 4.71 m3. The x
					// axis therefore is the radius and starts at the symmetry axis.
					e.V = (r2 * r2 - r1 * r1) * PI_RINGS * e.dy;
				}
				else
					e.V = e.dx * e.dy * e.dz;
				x1 += xSteps[i];
			}
			y1 += ySteps[j];
		}
		z1 += zSteps[k];
	}

	KOR::message(KOR::FormatText(MSG_GRID_WIDTH).arg(width), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_GRID_HEIGHT).arg(height), KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (rotationSymmetric)
		KOR::message(MSG_ROTATION_SYMMETRIC, KOR::MSG_PROGRESS, FUNC_ID, 1);
	else
		KOR::message(KOR::FormatText(MSG_GRID_DEPTH).arg(depth), KOR::MSG_PROGRESS, FUNC_ID, 1);
}


/*! True when the cell (i, j, k) lies inside the matrix and carries a material. */
static bool isUsedCell(const KOR::matrix_3d<ElementData> & m, int i, int j, int k) {
	// The indices are signed so that callers can pass a position plus a neighbour offset without
	// checking it first: -1 at the lower edge or nx at the upper edge simply counts as not used.
	if (i < 0 || j < 0 || k < 0 ||
		static_cast<unsigned int>(i) >= m.nx() || static_cast<unsigned int>(j) >= m.ny() ||
		static_cast<unsigned int>(k) >= m.nz())
	{
		return false;
	}
	return m.at(static_cast<unsigned int>(i), static_cast<unsigned int>(j), static_cast<unsigned int>(k)).mat != nullptr;
}


// Offsets of the six neighbour positions x-, x+, y-, y+, z-, z+.
static const int NEIGHBOR_OFFSETS[6][3] = {
	{ -1, 0, 0 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 }
};


// Works in three passes: count the used cells and give them provisional numbers, build the
// neighbour lists from these numbers, then let the grid reorder its nodes and write the new
// numbers back to the matrix. Returns the largest half bandwidth and sets usedCount. Cells without
// a material keep the number they had, so check mat before using n.
int ModelImpl::gridNumberingCuthillMcKee(KOR::matrix_3d<ElementData> & elementMatrix, unsigned int & usedCount) {
	const char * const FUNC_ID = "[ModelImpl::gridNumberingCuthillMcKee]";
	const unsigned int nx = elementMatrix.nx();
	const unsigned int ny = elementMatrix.ny();
	const unsigned int nz = elementMatrix.nz();

	// provisional numbers in the walk order x outermost, z innermost
	KOR::Grid grid;
	usedCount = 0;
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int k = 0; k < nz; ++k) {
				ElementData & e = elementMatrix.at(i, j, k);
				if (e.mat == nullptr)
					continue;
				// The provisional number must equal the position of the cell in grid.m_nodes,
				// because the adjacency lists are indexed by it. Counter and push_back therefore
				// have to stay together.
				e.n = static_cast<int>(usedCount++);
				grid.m_nodes.push_back(KOR::Grid::NodePosition{ e.i, e.j, e.k });
			}

	// This also protects setupDiscretization(), whose index extents would be meaningless without a
	// single used cell.
	if (usedCount == 0)
		throw KOR::Exception(MSG_NO_ELEMENTS, FUNC_ID);
	if (usedCount == 1)
		throw KOR::Exception(MSG_ONE_ELEMENT, FUNC_ID);

	// A second walk is needed because a neighbour with a higher index has no number yet while the
	// first walk is at the current cell.
	grid.m_adjacency.resize(usedCount);
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int k = 0; k < nz; ++k) {
				const ElementData & e = elementMatrix.at(i, j, k);
				if (e.mat == nullptr)
					continue;
				std::vector<unsigned int> & adjacency = grid.m_adjacency[static_cast<unsigned int>(e.n)];
				for (const int * d : NEIGHBOR_OFFSETS) {
					const int ni = e.i + d[0];
					const int nj = e.j + d[1];
					const int nk = e.k + d[2];
					// Void cells and positions outside the grid get no entry. Three used cells in
					// a row along x give the lists {1}, {0, 2} and {1}.
					if (isUsedCell(elementMatrix, ni, nj, nk))
						adjacency.push_back(static_cast<unsigned int>(
							elementMatrix.at(static_cast<unsigned int>(ni), static_cast<unsigned int>(nj),
											 static_cast<unsigned int>(nk)).n));
				}
			}

	// After this call the order of m_nodes is the new numbering: if m_nodes[0] holds the position
	// (2, 0, 0), that cell becomes element 0. The provisional numbers in the matrix are outdated
	// until the loop below has replaced them.
	grid.generate();
	for (unsigned int p = 0; p < grid.m_nodes.size(); ++p) {
		const KOR::Grid::NodePosition & pos = grid.m_nodes[p];
		elementMatrix.at(static_cast<unsigned int>(pos.i), static_cast<unsigned int>(pos.j),
						 static_cast<unsigned int>(pos.k)).n = static_cast<int>(p);
	}

	const int bandwidth = static_cast<int>(grid.maxHalfBandwidth());
	KOR::message(KOR::FormatText(MSG_HALF_BANDWIDTH_CMK).arg(bandwidth), KOR::MSG_PROGRESS, FUNC_ID, 1);
	return bandwidth;
}


// Derived from the index extents of the used cells, not from the size of the grid, so it is
// meaningful only after setupDiscretization(). Extents x, y, z of 5, 1, 1 and 1, 5, 1 both give 0,
// extents 4, 3, 1 give 1, and more than one layer in z gives 2 whatever the other two are.
int ModelImpl::gridDimension() const {
	if (usedExtentZ > 1)
		return 2;
	if (usedExtentZ == 1) {
		if (usedExtentX == 1)
			return 0;
		return (usedExtentY != 1) ? 1 : 0;
	}
	return (usedExtentY != 1) ? 1 : 0;
}


// The memory of the computer in bytes, 0 when the system does not tell.
static double physicalMemoryBytes() {
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGE_SIZE)
	// sysconf() returns -1 for a value it cannot determine, hence the test for positive values.
	// The product is formed in double because it may not fit into a long on every platform.
	const long pages = ::sysconf(_SC_PHYS_PAGES);
	const long pageSize = ::sysconf(_SC_PAGE_SIZE);
	if (pages > 0 && pageSize > 0)
		return static_cast<double>(pages) * static_cast<double>(pageSize);
#endif
	return 0;
}


// Needs only the three step counts, so that it can run before the element matrix is allocated.
void ModelImpl::checkGridSize(std::size_t nx, std::size_t ny, std::size_t nz) {
	const char * const FUNC_ID = "[ModelImpl::checkGridSize]";
	// in double: the product of three counts may overflow every integer type
	const double cells = static_cast<double>(nx) * static_cast<double>(ny) * static_cast<double>(nz);
	// Element numbers are stored as int, which sets the upper limit for the cell count.
	const double maxCells = static_cast<double>(std::numeric_limits<int>::max());
	if (cells > maxCells)
		throw KOR::Exception(KOR::FormatText(MSG_GRID_TOO_MANY_ELEMENTS).arg(static_cast<unsigned int>(nx))
							 .arg(static_cast<unsigned int>(ny)).arg(static_cast<unsigned int>(nz)).arg(cells)
							 .arg(maxCells), FUNC_ID);
	// the element matrix and the table of used elements hold one ElementData per cell each;
	// a grid that cannot fit is refused before the system starts to swap or kills the process
	const double bytes = 2.0 * cells * static_cast<double>(sizeof(ElementData));
	const double memory = physicalMemoryBytes();
	// An unknown memory size of 0 switches this test off instead of refusing the grid.
	if (memory > 0 && bytes > memory)
		throw KOR::Exception(KOR::FormatText(MSG_GRID_EXCEEDS_MEMORY).arg(static_cast<unsigned int>(nx))
							 .arg(static_cast<unsigned int>(ny)).arg(static_cast<unsigned int>(nz)).arg(cells)
							 .arg(bytes / BYTES_PER_GB, 0, 'f', 1).arg(memory / BYTES_PER_GB, 0, 'f', 1), FUNC_ID);
}


// Runs the whole set-up in a fixed order: element matrix, assignments, numbering, element table,
// sides, links and summaries. Each stage reads what the former one left, in particular the final
// element numbers in the matrix and the addresses of the table entries, so stages cannot be
// swapped freely.
void ModelImpl::setupDiscretization() {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_DISCRETIZATION, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	const VALLORN::Disc & disc = project.discretization;
	const VALLORN::Disc::geometry_t geometry = disc.geometryType();
	const std::size_t nx = disc.m_xSteps.m_values.size();
	const std::size_t ny = disc.m_ySteps.m_values.size();
	const std::size_t nz = disc.m_zSteps.m_values.size();
	if (geometry == VALLORN::Disc::G_RSym) {
		if (nx == 0 || ny == 0)
			throw KOR::Exception(MSG_INVALID_DISC_RSYM, FUNC_ID);
	}
	else if (nx == 0 || ny == 0 || nz == 0)
		throw KOR::Exception(MSG_INVALID_DISC, FUNC_ID);
	checkGridSize(nx, ny, nz);

	// the element matrix lives for this function only
	KOR::matrix_3d<ElementData> elementMatrix;
	initElementMatrix3D(elementMatrix, disc);

	// The assignments have to precede the numbering and the copy below: numbering skips cells
	// without a material, and the element table takes over the complete matrix records, including
	// their conditions.
	assignMaterials(elementMatrix);
	assignInitialConditions(elementMatrix);
	assignFieldConditions(elementMatrix);

	KOR::message(MSG_GRID_NUMBERING, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard numberingIndent;
		unsigned int usedCount = 0;
		halfBandwidth = gridNumberingCuthillMcKee(elementMatrix, usedCount);

		// The table gets its final size here. Neighbour links and side records hold addresses of
		// its entries, so anything that resizes it later would leave them dangling.
		elements.clear();
		elements.resize(usedCount);
		KOR::message(KOR::FormatText(MSG_TOTAL_ELEMENTS).arg(static_cast<unsigned int>(nx * ny * nz)),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(KOR::FormatText(MSG_USED_ELEMENTS).arg(usedCount), KOR::MSG_PROGRESS, FUNC_ID, 1);

		// -1 marks an extent without any cell so far. Used columns 2 to 5 end with minimum 2 and
		// maximum 5 and give an extent of 4 below. Empty columns between used ones are included.
		int minIndex[3] = { -1, -1, -1 };
		int maxIndex[3] = { -1, -1, -1 };
		for (unsigned int k = 0; k < elementMatrix.nz(); ++k)
			for (unsigned int j = 0; j < elementMatrix.ny(); ++j)
				for (unsigned int i = 0; i < elementMatrix.nx(); ++i) {
					ElementData & cell = elementMatrix.at(i, j, k);
					if (cell.mat == nullptr)
						continue;
					// The record goes to the place given by its number, so that elements[n].n == n
					// holds for the complete table.
					ElementData & e = elements[static_cast<std::size_t>(cell.n)];
					e = cell;
					// Position d follows NEIGHBOR_OFFSETS: even entries are the lower and odd
					// entries the higher neighbour, so direction c has its pair at 2 * c and 2 * c
					// + 1. linkElementsAndSides() relies on this layout.
					for (unsigned int d = 0; d < 6; ++d) {
						const int ni = cell.i + NEIGHBOR_OFFSETS[d][0];
						const int nj = cell.j + NEIGHBOR_OFFSETS[d][1];
						const int nk = cell.k + NEIGHBOR_OFFSETS[d][2];
						if (isUsedCell(elementMatrix, ni, nj, nk)) {
							const ElementData & neighbor = elementMatrix.at(static_cast<unsigned int>(ni),
								static_cast<unsigned int>(nj), static_cast<unsigned int>(nk));
							// The neighbour's record may not have been copied yet. Only its
							// address is taken, and that is already final.
							e.neighbors[d] = &elements[static_cast<std::size_t>(neighbor.n)];
						}
					}
					// Writing the record back gives the matrix cell the same neighbour links,
					// which point into the element table and not into the matrix.
					cell = e;
					const int idx[3] = { cell.i, cell.j, cell.k };
					for (int c = 0; c < 3; ++c) {
						if (minIndex[c] == -1 || idx[c] < minIndex[c])
							minIndex[c] = idx[c];
						if (maxIndex[c] == -1 || idx[c] > maxIndex[c])
							maxIndex[c] = idx[c];
					}
				}
		usedExtentX = maxIndex[0] - minIndex[0] + 1;
		usedExtentY = maxIndex[1] - minIndex[1] + 1;
		usedExtentZ = maxIndex[2] - minIndex[2] + 1;
	}

	// sides: y faces, x faces, then z faces (none in rotation-symmetric geometry)
	sides.clear();
	// The order of these calls fixes the side numbers: y faces come first, then x faces, then z
	// faces. The side table grows during the calls, so addresses of its entries are taken only
	// afterwards in linkElementsAndSides().
	unsigned int totalSideCount = setupSides(elementMatrix, 1);
	totalSideCount += setupSides(elementMatrix, 0);
	if (geometry != VALLORN::Disc::G_RSym)
		totalSideCount += setupSides(elementMatrix, 2);

	// Needs the element table and the final numbers in the matrix, because the generated outputs
	// are given as grid or layer indices.
	assignAssessmentOutputs(elementMatrix);

	KOR::message(KOR::FormatText(MSG_TOTAL_SIDES).arg(totalSideCount), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_REDUCED_SIDES).arg(static_cast<unsigned int>(sides.size())),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);

	// Also sets the element and side counts that are reported below and enter the system size.
	linkElementsAndSides();

	writeGeometryInfo();

	KOR::message(MSG_GRID_COMPLETE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::IndentationGuard completeIndent;
		KOR::message(KOR::FormatText(MSG_ELEMENTS).arg(m_elementCount), KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(KOR::FormatText(MSG_SIDES).arg(sideCount).arg(internalSideCount).arg(boundarySideCount),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(KOR::FormatText(MSG_HALF_BANDWIDTH).arg(halfBandwidth), KOR::MSG_PROGRESS, FUNC_ID, 1);
		// Each element contributes one unknown per balance equation: 2 equations on 500 elements
		// give 1000 unknowns.
		systemSize = balanceEquationCount * m_elementCount;
		KOR::message(KOR::FormatText(MSG_SYSTEM_SIZE).arg(systemSize), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	collectFieldConditionElementIndexes(elementMatrix);

	completeInterfaces();
}


// Handles the faces normal to one direction (0 for x, 1 for y, 2 for z). All possible faces are
// created in a temporary matrix, conditions are assigned there, and only the faces in use are
// appended to the side table. The element table must already be filled. Returns the number of
// faces created, including the ones that are dropped.
unsigned int ModelImpl::setupSides(KOR::matrix_3d<ElementData> & elementMatrix, int orientation) {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	const VALLORN::Disc & disc = project.discretization;
	const std::vector<double> & xSteps = disc.m_xSteps.m_values;
	const std::vector<double> & ySteps = disc.m_ySteps.m_values;
	const std::vector<double> & zSteps = disc.m_zSteps.m_values;
	const bool rotationSymmetric = (disc.geometryType() == VALLORN::Disc::G_RSym);

	const unsigned int nx = elementMatrix.nx();
	const unsigned int ny = elementMatrix.ny();
	const unsigned int nz = elementMatrix.nz();
	// the side matrix is one longer than the element matrix in its own direction
	const unsigned int sx = nx + (orientation == 0 ? 1 : 0);
	// A grid of 4 x 3 x 1 cells has 5 x 3 x 1 = 15 faces normal to x and 4 x 4 x 1 = 16 faces
	// normal to y.
	const unsigned int sy = ny + (orientation == 1 ? 1 : 0);
	const unsigned int sz = nz + (orientation == 2 ? 1 : 0);
	KOR::matrix_3d<SideData> sideMatrix(sx, sy, sz);
	// grid line coordinates once: summing the steps for every side would make the set-up
	// quadratic in the number of grid lines
	const std::vector<double> xLines = gridLines(xSteps);
	const std::vector<double> yLines = gridLines(ySteps);
	const std::vector<double> zLines = gridLines(zSteps);

	for (unsigned int k = 0; k < sz; ++k)
		for (unsigned int j = 0; j < sy; ++j)
			for (unsigned int i = 0; i < sx; ++i) {
				SideData & s = sideMatrix.at(i, j, k);
				s.orientation = orientation;
				s.i = static_cast<int>(i);
				s.j = static_cast<int>(j);
				s.k = static_cast<int>(k);

				// face plane coordinate in its own direction, cell centres in the two others
				const double xCentre = (i < nx) ? xLines[i] + xSteps[i] / 2 : 0;
				// In the face's own direction the last index lies one past the last cell, where no
				// step exists. The 0 used there does not reach the record, since that coordinate
				// is taken from the grid line instead.
				const double yCentre = (j < ny) ? yLines[j] + ySteps[j] / 2 : 0;
				const double zCentre = (k < nz) ? zLines[k] + zSteps[k] / 2 : 0;
				// With x steps 0.1 and 0.3 the x faces lie at 0, 0.1 and 0.4.
				s.x = (orientation == 0) ? xLines[std::min<std::size_t>(i, xSteps.size())] : xCentre;
				s.y = (orientation == 1) ? yLines[std::min<std::size_t>(j, ySteps.size())] : yCentre;
				s.z = (orientation == 2) ? zLines[std::min<std::size_t>(k, zSteps.size())] : zCentre;

				// elements on the lower-index and the higher-index side
				const int li = static_cast<int>(i) - (orientation == 0 ? 1 : 0);
				// At index 0 of the face's own direction this gives -1, so the left element stays
				// null. At the last index the right cell lies outside the matrix and the right
				// element stays null in the same way.
				const int lj = static_cast<int>(j) - (orientation == 1 ? 1 : 0);
				const int lk = static_cast<int>(k) - (orientation == 2 ? 1 : 0);
				if (isUsedCell(elementMatrix, li, lj, lk))
					s.elementLeft = &elements[static_cast<std::size_t>(elementMatrix.at(
						static_cast<unsigned int>(li), static_cast<unsigned int>(lj), static_cast<unsigned int>(lk)).n)];
				// The pointers refer to the element table and not to the matrix, because the side
				// records outlive the matrix.
				if (isUsedCell(elementMatrix, static_cast<int>(i), static_cast<int>(j), static_cast<int>(k)))
					s.elementRight = &elements[static_cast<std::size_t>(elementMatrix.at(i, j, k).n)];

				// widths normal to the face
				auto normalWidth = [orientation](const ElementData * e) {
					return orientation == 0 ? e->dx : (orientation == 1 ? e->dy : e->dz);
				};
				if (s.elementLeft != nullptr && s.elementRight != nullptr) {
					const double wl = normalWidth(s.elementLeft);
					const double wr = normalWidth(s.elementRight);
					const double sum = wl + wr;
					// Two adjacent z steps of zero pass the check in initElementMatrix3D() and
					// would end here as a division by zero.
					if (sum == 0.0)
						throw KOR::Exception(MSG_DIVISION_BY_ZERO, FUNC_ID);
					// Share of each element in the combined width, and the distance between the
					// two centres. Widths of 0.01 on the left and 0.03 on the right give the
					// fractions 0.25 and 0.75 and a distance of 0.02.
					s.widthFractionLeft = wl / sum;
					s.widthFractionRight = wr / sum;
					s.distance = sum / 2;
				}
				else if (s.elementLeft != nullptr)
					s.distance = normalWidth(s.elementLeft);
				else if (s.elementRight != nullptr)
					s.distance = normalWidth(s.elementRight);

				// face area (full rings in rotation-symmetric geometry)
				if (orientation == 0) {
					// Indexing the other two step vectors is valid here, since the side matrix is
					// longer only in its own direction. The ring face is a cylinder: radius 0.5
					// and height 0.2 give 2 * pi * 0.5 * 0.2, about 0.63 m2, while a face on the
					// symmetry axis has area 0.
					if (rotationSymmetric)
						s.area = 2 * PI_RINGS * s.x * ySteps[j];
					else
						s.area = ySteps[j] * zSteps[k];
				}
				else if (orientation == 1) {
					if (rotationSymmetric) {
						// The y face of a ring is an annulus: from radius 1 to 2 it covers (4 - 1)
						// * pi, about 9.42 m2.
						const double r1 = xLines[i];
						const double r2 = r1 + xSteps[i];
						s.area = (r2 * r2 - r1 * r1) * PI_RINGS;
					}
					else
						s.area = xSteps[i] * zSteps[k];
				}
				else
					s.area = xSteps[i] * ySteps[j];
			}

	if (project.conditions.interfaces.empty())
		KOR::message(MSG_NO_INTERFACES, KOR::MSG_WARNING, FUNC_ID, 1);
	else
		assignInterfacesOrContactConditions(VALLORN::Assignment::AT_Interface, orientation, sideMatrix);
	if (!project.conditions.contactConditions.empty())
		assignInterfacesOrContactConditions(VALLORN::Assignment::AT_ContactCondition, orientation, sideMatrix);

	// The selection has to follow the interface assignment above, because a face at the edge of
	// the construction is kept only if it has received an interface.
	KOR::message(MSG_REMOVING_SIDES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (unsigned int k = 0; k < sz; ++k)
		for (unsigned int i = 0; i < sx; ++i)
			for (unsigned int j = 0; j < sy; ++j) {
				SideData & s = sideMatrix.at(i, j, k);
				const bool internalFace = (s.elementLeft != nullptr && s.elementRight != nullptr);
				// A face with an element on one side but no interface is dropped, which makes the
				// construction tight and adiabatic there. An interface on a face without any
				// element is dropped as well.
				const bool boundaryFace = (s.assignedInterface != nullptr &&
										   (s.elementLeft != nullptr || s.elementRight != nullptr));
				if (!internalFace && !boundaryFace)
					continue;
				// The number equals the index in the side table. It is set before the copy so that
				// the side matrix record and the table entry carry the same number; the output
				// files are assigned on the side matrix right after this loop.
				s.n = static_cast<int>(sides.size());
				sides.push_back(s);
			}

	assignOutputFiles(elementMatrix, orientation, sideMatrix);
	// Counts every position of the side matrix, so the total reported by setupDiscretization() is
	// usually larger than the size of the side table.
	return sx * sy * sz;
}


/*! Element number of the cell at a grid index along the one-dimensional direction of the
	construction (x when the grid has one row, else y), -1 for a void cell or an index outside.
*/
static int elementNumberAtLayerIndex(const KOR::matrix_3d<ElementData> & m, unsigned int index) {
	// With 10 columns and one row, index 3 means cell (3, 0, 0); with several rows it means cell
	// (0, 3, 0). A grid of a single cell counts as running along x.
	const bool alongX = (m.ny() == 1);
	if (alongX ? index >= m.nx() : index >= m.ny())
		return -1;
	const ElementData & cell = alongX ? m.at(index, 0, 0) : m.at(0, index, 0);
	return cell.mat != nullptr ? cell.n : -1;
}


// Translates the generated outputs of the assessments into element numbers. A generated output is
// matched to a project output file by name, and its object indices are extended there. Types that
// are not selected and names without a project file are passed over silently.
void ModelImpl::assignAssessmentOutputs(const KOR::matrix_3d<ElementData> & elementMatrix) {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	const VALLORN::Assessment & assessment = project.assessment;
	for (const auto & generated : assessment.m_internalOutputs) {
		if (assessment.m_assessmentTypes.find(generated.first) == assessment.m_assessmentTypes.end())
			continue;
		for (const VALLORN::OutputFile & genFile : generated.second) {
			VALLORN::OutputFile * of = nullptr;
			// The search stops at the first file of that name.
			for (VALLORN::OutputFile & f : project.outputs.files)
				if (f.m_name == genFile.m_name) {
					of = &f;
					break;
				}
			if (of == nullptr)
				continue;
			switch (generated.first) {
				// These outputs cover the whole construction, so they receive every element
				// number.
				case VALLORN::Assessment::AT_MoistureAccumulation:
				case VALLORN::Assessment::AT_IceCriteriaDIN4108:
					for (unsigned int n = 0; n < elements.size(); ++n)
						of->m_objectIndices.insert(n);
					break;

				case VALLORN::Assessment::AT_MoldGrowth: {
					// the surface index is a grid index; the output needs the element there
					if (innerSurfaceIndex < 0)
						break;
					const int n = elementNumberAtLayerIndex(elementMatrix, static_cast<unsigned int>(innerSurfaceIndex));
					if (n >= 0)
						of->m_objectIndices.insert(static_cast<unsigned int>(n));
				} break;

				case VALLORN::Assessment::AT_MoistureAccumulationSingle: {
					// The layer index is the text behind the last underscore: a name ending in
					// "_2" selects layerList[2]. A name without an underscore is left alone, but
					// text that cannot be read as a number ends the set-up with an exception.
					const std::size_t pos = of->m_name.rfind('_');
					if (pos == std::string::npos)
						break;
					const std::string indexText = of->m_name.substr(pos + 1);
					unsigned int layerIndex = 0;
					try {
						layerIndex = KOR::string2val<unsigned int>(indexText);
					}
					catch (KOR::Exception & ex) {
						throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_LAYER_INDEX).arg(indexText), FUNC_ID);
					}
					// An index beyond the layer list is ignored without a message.
					if (layerIndex >= layerList.size())
						break;
					// layer limits are grid indices; the output needs the elements of those cells
					for (unsigned int idx = layerList[layerIndex].firstIndex; idx <= layerList[layerIndex].lastIndex; ++idx) {
						const int n = elementNumberAtLayerIndex(elementMatrix, idx);
						if (n >= 0)
							of->m_objectIndices.insert(static_cast<unsigned int>(n));
					}
				} break;

				default:
					break;
			}
		}
	}
}


// Uses two passes. The first enters every side in its elements; the second needs these entries,
// because the extrapolation at a boundary looks at the opposite face of the same element. The side
// table must be complete, since the elements store addresses of its entries.
void ModelImpl::linkElementsAndSides() {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	KOR::message(MSG_ELEMENT_SIDE_LINKS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (SideData & s : sides) {
		// The sides of an element are laid out like its neighbours: 2 * o is the face towards
		// lower indices, 2 * o + 1 the one towards higher indices. A y face (o = 1) is therefore
		// entry 3 of its left element and entry 2 of its right element.
		const int o = s.orientation;
		if (s.elementLeft != nullptr)
			s.elementLeft->sides[2 * o + 1] = &s;
		if (s.elementRight != nullptr)
			s.elementRight->sides[2 * o] = &s;
		linkSideElements(s);
	}

	KOR::message(MSG_WEIGHT_FACTORS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	unsigned int boundaryCount = 0;
	for (SideData & s : sides) {
		// Only faces with an interface need an extrapolation, and they are the ones counted as
		// boundary sides.
		if (s.assignedInterface == nullptr)
			continue;
		++boundaryCount;
		const int o = s.orientation;
		if (s.elementLeft != nullptr) {
			// boundary on the element's + face: extrapolate from the element and its - neighbour
			const ElementData * e = s.elementLeft;
			const ElementData * neighbor = e->neighbors[2 * o];
			const SideData * inner = e->sides[2 * o];
			// The extrapolation takes two values along the normal of the face, so a construction
			// that is only one element thick there is refused.
			if (neighbor == nullptr || inner == nullptr)
				throw KOR::Exception(MSG_EXTRAPOLATION_FAILED, FUNC_ID);
			s.extrapolationElement = e->n;
			s.extrapolationNeighbor = neighbor->n;
			// On the inner face the boundary element is the right one, so its fraction is the
			// ratio of half its width to the distance of the two centres. With 0.01 for the
			// element and 0.03 for its neighbour, the surface is 0.005 from the centre, the
			// centres are 0.02 apart, and the weight is 0.25.
			s.extrapolationWeight = inner->widthFractionRight;
		}
		else if (s.elementRight != nullptr) {
			// boundary on the element's - face: extrapolate from the element and its + neighbour
			const ElementData * e = s.elementRight;
			const ElementData * neighbor = e->neighbors[2 * o + 1];
			const SideData * inner = e->sides[2 * o + 1];
			if (neighbor == nullptr || inner == nullptr)
				throw KOR::Exception(MSG_WEIGHT_FACTORS_FAILED, FUNC_ID);
			s.extrapolationElement = e->n;
			s.extrapolationNeighbor = neighbor->n;
			// Mirror image of the case above: on the inner face the boundary element is now the
			// left one.
			s.extrapolationWeight = inner->widthFractionLeft;
		}
		else
			throw KOR::Exception(MSG_ISOLATED_SIDE, FUNC_ID);
	}

	m_elementCount = static_cast<unsigned int>(elements.size());
	sideCount = static_cast<unsigned int>(sides.size());
	boundarySideCount = boundaryCount;
	// Every side without an interface counts as internal, which matches the selection in
	// setupSides(): 100 sides with 20 at interfaces leave 80.
	internalSideCount = sideCount - boundaryCount;
}


/*! Writes one table (header, dashes, lines) to the file and as messages. */
static void writeVolumeTable(std::ostream & out, const std::string & header,
							 const std::vector<std::pair<std::string, double> > & rows, const char * funcId)
{
	// The underline follows the header length, including the unit text.
	const std::string dashes(header.size(), '-');
	out << header << '\n' << dashes << '\n';
	KOR::message(header + "\n", KOR::MSG_PROGRESS, funcId, 1);
	KOR::message(dashes + "\n", KOR::MSG_PROGRESS, funcId, 1);
	for (const auto & row : rows) {
		std::ostringstream line;
		// The name column is as wide as the padded header text, so the values line up with the
		// unit. setw() only pads: a longer name is written in full and shifts its value to the
		// right.
		line << std::left << std::setw(static_cast<int>(GEOMETRY_NAME_WIDTH)) << row.first << ' ' << row.second;
		out << line.str() << '\n';
		KOR::message(line.str() + "\n", KOR::MSG_PROGRESS, funcId, 1);
	}
}


// Sums the element volumes per material and per field condition, then writes both tables to a file
// and to the messages. Materials and conditions that reach no element get no row, and the table of
// conditions is left out when it would be empty.
void ModelImpl::writeGeometryInfo() {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	const VALLORN::Disc & disc = project.discretization;
	const bool planar = (disc.geometryType() == VALLORN::Disc::G_2D);
	// planar constructions are summarised by area: volume divided by the depth of the layer
	const double depth = planar ? disc.m_zSteps.m_values[0] : 1.0;
	const std::string unitText = planar ? UNIT_AREA : UNIT_VOLUME;

	// volumes per material (in material table order) and per field condition (in list order)
	std::vector<double> materialVolumes(materials.size(), 0.0);
	std::vector<bool> materialUsed(materials.size(), false);
	std::map<const VALLORN::FieldCond *, double> fieldConditionVolumes;
	for (const ElementData & e : elements) {
		// The material pointer refers into the materials table, so its distance from the start of
		// the table is the material index.
		const std::size_t m = static_cast<std::size_t>(e.mat - materials.data());
		if (m < materials.size()) {
			materialVolumes[m] += e.V;
			materialUsed[m] = true;
		}
		// overlapping ranges may list a condition twice: each element counts once
		std::set<const VALLORN::FieldCond *> counted;
		for (const VALLORN::FieldCond * fc : e.fieldConditions)
			if (counted.insert(fc).second)
				fieldConditionVolumes[fc] += e.V;
	}

	std::vector<std::pair<std::string, double> > materialRows;
	const std::vector<VALLORN::MaterialReference> & refs = project.materials.m_materialReferences;
	for (std::size_t m = 0; m < materials.size(); ++m) {
		if (!materialUsed[m])
			continue;
		// The project's reference name at the same index takes precedence; the material's own
		// English name is the fallback.
		std::string name = (m < refs.size()) ? refs[m].m_name : std::string();
		if (name.empty())
			name = materials[m].nameEnglish();
		materialRows.push_back(std::make_pair(name, materialVolumes[m] / depth));
	}
	std::vector<std::pair<std::string, double> > fieldConditionRows;
	for (const VALLORN::FieldCond & fc : project.conditions.fieldConditions) {
		// Conditions are identified by address and not by name, so two conditions with the same
		// name get separate rows.
		auto it = fieldConditionVolumes.find(&fc);
		if (it != fieldConditionVolumes.end())
			fieldConditionRows.push_back(std::make_pair(fc.m_name, it->second / depth));
	}

	// (aside while a continuation is not yet accepted)
	const KOR::Path fname = m_stagedFiles.folderFor(directories.m_logDir) / GEOMETRY_INFO_FILE;
	std::ofstream out;
	if (!KOR::openOutputFile(out, fname))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN_FILE).arg(fname), FUNC_ID);

	std::string materialHeader(HEADER_MATERIAL);
	// Brings the heading to exactly the width of the name column before the unit is added.
	materialHeader.resize(GEOMETRY_NAME_WIDTH, ' ');
	materialHeader += unitText;
	std::string fieldConditionHeader(HEADER_FIELD_CONDITION);
	fieldConditionHeader.resize(GEOMETRY_NAME_WIDTH, ' ');
	fieldConditionHeader += unitText;

	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_MATERIAL_VOLUMES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	writeVolumeTable(out, materialHeader, materialRows, FUNC_ID);
	if (!fieldConditionRows.empty()) {
		out << '\n';
		KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(MSG_FIELD_CONDITION_VOLUMES, KOR::MSG_PROGRESS, FUNC_ID, 1);
		writeVolumeTable(out, fieldConditionHeader, fieldConditionRows, FUNC_ID);
	}
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
}


// Gives every interface the numbers and the total area of its faces, then runs the pipe
// calculation on temporary records and takes its weights back into the sides. It needs the final
// side table, because side numbers are used as indices throughout.
void ModelImpl::completeInterfaces() {
	std::vector<VALLORN::Interface> & interfaces = project.conditions.interfaces;
	for (const SideData & s : sides)
		if (s.assignedInterface != nullptr)
			s.assignedInterface->m_elementIndices.push_back(static_cast<unsigned int>(s.n));

	// the pipe calculation reads the faces and their elements in its own records
	std::vector<VALLORN::Interface::GridElement> gridElements(elements.size());
	for (std::size_t n = 0; n < elements.size(); ++n) {
		gridElements[n].width = elements[n].dx;
		gridElements[n].height = elements[n].dy;
	}
	// Entry n describes sides[n]; the interfaces' index lists and the copy at the end depend on
	// this. The neighbour pointers refer to the local gridElements and are valid only until this
	// function returns.
	std::vector<VALLORN::Interface::BoundaryElement> boundaryElements(sides.size());
	for (std::size_t n = 0; n < sides.size(); ++n) {
		const SideData & s = sides[n];
		VALLORN::Interface::BoundaryElement & be = boundaryElements[n];
		be.direction = s.orientation;
		be.firstNeighbour = s.elementLeft != nullptr ? &gridElements[static_cast<std::size_t>(s.elementLeft->n)] : nullptr;
		be.secondNeighbour = s.elementRight != nullptr ? &gridElements[static_cast<std::size_t>(s.elementRight->n)] : nullptr;
		be.x = s.x;
		be.y = s.y;
		be.area = s.area;
	}

	for (VALLORN::Interface & iface : interfaces) {
		std::vector<unsigned int> & sideList = iface.m_elementIndices;
		// unique() removes only adjacent duplicates and therefore needs the sorted list: 7, 3, 7
		// becomes 3, 7. Without this, the area of face 7 would be counted twice.
		std::sort(sideList.begin(), sideList.end());
		sideList.erase(std::unique(sideList.begin(), sideList.end()), sideList.end());
		double area = 0;
		for (unsigned int n : sideList)
			area += sides[n].area;
		iface.m_elementArea = area;
		iface.updatePipeParameters(boundaryElements);
	}
	// Copied only after all interfaces have been processed, since each of them works on the same
	// boundary records.
	for (std::size_t n = 0; n < sides.size(); ++n)
		sides[n].pipeWeight = boundaryElements[n].pipeAngleFraction;
}

} // namespace VALLORN_MODEL
