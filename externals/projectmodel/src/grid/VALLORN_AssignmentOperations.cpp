/*	Operations of the editing program on lists of assignments. */
#include "VALLORN_AssignmentOperations.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

namespace VALLORN {

namespace {

// Rewrites lists of assignments so that overlapping and adjoining ranges are replaced by
// rectangles or boxes of uniform content. Ranges are painted into a cell grid in list order, so a
// later one covers an earlier one; equal neighbouring columns and rows are then collapsed and the
// rest is split into rectangles. mergeAssignments paints material references, while the other
// operations paint indices into a list of prototypes, which preserves the remaining fields. The
// flat operations write z as 0, and the box operations work layer by layer and join matching
// layers. Ranges have to pass checkRange before painting, because their indices size and address
// the grids directly.
const char * const MSG_UNSET_RANGE = "Assignment '%1' of '%2' has an unset range.";

/*! Refuses ranges with an unset index (they would span the whole index range). */
void checkRange(const Assignment & a, bool withZ, const char * funcId) {
	const Range & r = a.m_range;
	bool unset = r.m_left == Range::UNSET || r.m_right == Range::UNSET || r.m_bottom == Range::UNSET ||
				 r.m_top == Range::UNSET;
	// The flat operations ignore z and write 0 for it, so they accept an unset z range.
	if (withZ)
		unset = unset || r.m_back == Range::UNSET || r.m_front == Range::UNSET;
	if (unset)
		throw KOR::Exception(KOR::FormatText(MSG_UNSET_RANGE).arg(a.m_name).arg(a.m_reference), funcId);
}

/*! Copies the assignments of other kinds into others and collects the (checked) material ones. */
void splitMaterials(const std::vector<Assignment> & list, bool withZ, const char * funcId,
					std::vector<Assignment> & others, std::vector<const Assignment *> & materials)
{
	for (const Assignment & a : list) {
		if (a.m_type == Assignment::AT_Material) {
			checkRange(a, withZ, funcId);
			// Points into the caller's list, which must stay unchanged for as long as the pointers
			// are used.
			materials.push_back(&a);
		}
		else
			others.push_back(a);
	}
}

/*! Compresses equal neighbouring columns and rows of a grid [x][y] and splits the kept cells. */
LayerRectangles compressAndSplit(const std::vector<std::vector<std::string> > & grid) {
	LayerRectangles res;
	const std::size_t X1 = grid.size();
	// The first column's length stands for all columns, so the grid must be rectangular.
	const std::size_t Y1 = X1 == 0 ? 0 : grid[0].size();
	std::vector<std::size_t> keptColumns;
	// A column is kept only when it differs somewhere from its left neighbour. Columns A, A, B
	// give the starts 0 and 2.
	for (std::size_t x = 0; x < X1; ++x)
		if (x == 0 || grid[x] != grid[x-1]) {
			keptColumns.push_back(x);
			res.columnStarts.push_back(static_cast<unsigned int>(x));
		}
	std::vector<std::vector<std::string> > rows;
	std::vector<std::string> previous;
	for (std::size_t y = 0; y < Y1; ++y) {
		std::vector<std::string> row;
		for (std::size_t x : keptColumns)
			row.push_back(grid[x][y]);
		// Comparing the kept columns is enough, since a dropped column equals the one before it in
		// every row.
		if (y == 0 || row != previous) {
			res.rowStarts.push_back(static_cast<unsigned int>(y));
			rows.push_back(row);
			previous = row;
		}
	}
	res.rectangles = equalTextRectangles(rows);
	// The closing entries lie one past the last index, so that rectangleRange can look up the
	// start after the last column or row as well.
	res.columnStarts.push_back(static_cast<unsigned int>(X1));
	res.rowStarts.push_back(static_cast<unsigned int>(Y1));
	return res;
}

/*! The grid range of a rectangle over kept columns and rows. */
void rectangleRange(const LayerRectangles & layer, const TextRectangle & r, unsigned int & x1, unsigned int & y1,
					unsigned int & x2, unsigned int & y2)
{
	x1 = layer.columnStarts[static_cast<std::size_t>(r.firstColumn)];
	// The last cell lies just before the start of the next kept column. With starts 0, 2, 5 a
	// rectangle over kept column 1 covers x 2 to 4.
	x2 = layer.columnStarts[static_cast<std::size_t>(r.lastColumn) + 1] - 1;
	y1 = layer.rowStarts[static_cast<std::size_t>(r.firstRow)];
	y2 = layer.rowStarts[static_cast<std::size_t>(r.lastRow) + 1] - 1;
}

/*! A text grid [x][y] sized by the largest last x and y of the material assignments. */
std::vector<std::vector<std::string> > emptyGrid(const std::vector<const Assignment *> & materials) {
	unsigned int X = 0, Y = 0;
	for (const Assignment * a : materials) {
		X = std::max(X, a->m_range.m_right);
		Y = std::max(Y, a->m_range.m_top);
	}
	// Range ends are inclusive, hence the extra cell: a largest m_right of 4 needs 5 columns.
	// Without materials the grid is a single empty cell.
	return std::vector<std::vector<std::string> >(X + 1, std::vector<std::string>(Y + 1));
}

/*! Writes the text into the x-y cells of the range. */
void fill(std::vector<std::vector<std::string> > & grid, const Range & r, const std::string & text) {
	for (unsigned int x = r.m_left; x <= r.m_right; ++x)
		for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
			grid[x][y] = text;
}

bool equalRotationMatrices(const std::map<int, RotationMatrix> & a, const std::map<int, RotationMatrix> & b) {
	if (a.size() != b.size())
		return false;
	// Both maps are sorted by id, so walking them in step compares matching entries, and the size
	// test above keeps ib from running past its end.
	for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
		if (ia->first != ib->first || ia->second.m_cols != ib->second.m_cols || ia->second.m_rows != ib->second.m_rows ||
			ia->second.m_columns != ib->second.m_columns)
			return false;
	}
	return true;
}

/*! Stacks equal rectangles of consecutive z layers into boxes of the selected assignments. */
std::vector<Assignment> stackBoxes(const std::vector<const Assignment *> & selected) {
	std::vector<Assignment> prototypes;
	unsigned int X = 0, Y = 0, Z = 0;
	for (const Assignment * a : selected) {
		X = std::max(X, a->m_range.m_right);
		Y = std::max(Y, a->m_range.m_top);
		Z = std::max(Z, a->m_range.m_front);
	}
	// Indexed z first, so that grid[z] can be passed on as one x-y layer. -1 marks a cell that no
	// assignment covers.
	std::vector<std::vector<std::vector<int> > > grid(Z + 1,
		std::vector<std::vector<int> >(X + 1, std::vector<int>(Y + 1, -1)));
	for (const Assignment * a : selected) {
		const int p = static_cast<int>(assignmentPrototypeIndex(*a, prototypes));
		const Range & r = a->m_range;
		for (unsigned int z = r.m_back; z <= r.m_front; ++z)
			for (unsigned int x = r.m_left; x <= r.m_right; ++x)
				for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
					grid[z][x][y] = p;
	}

	// Prototype and x-y corners. A box grows only if the next layer has the same prototype on
	// exactly the same rectangle.
	typedef std::tuple<unsigned int, unsigned int, unsigned int, unsigned int, unsigned int> Key;
	std::vector<Assignment> result;
	auto emit = [&](const Key & key, const Range & range) {
		Assignment box = prototypes[std::get<0>(key)];
		box.m_range = range;
		result.push_back(box);
	};
	// Holds just the boxes that reach the previous layer. A rectangle present in layers 0, 1 and 3
	// is emitted as 0 to 1 while layer 2 is handled, and starts a new box at layer 3.
	std::map<Key, Range> open;
	for (unsigned int z = 0; z <= Z; ++z) {
		std::map<Key, Range> next;
		for (const RectangleRecord & rec : indexGridRectangleList(indexGridRectangles(grid[z], X, Y))) {
			const Key key(rec.prototype, rec.firstX, rec.firstY, rec.lastX, rec.lastY);
			auto it = open.find(key);
			if (it != open.end() && it->second.m_front + 1 == z) {
				Range r = it->second;
				r.m_front = z;
				next[key] = r;
			}
			else
				next[key] = Range(rec.firstX, rec.firstY, z, rec.lastX, rec.lastY, z);
		}
		for (const auto & box : open)
			if (next.find(box.first) == next.end())
				emit(box.first, box.second);
		open.swap(next);
	}
	// Boxes that reach the last layer have no following layer to close them.
	for (const auto & box : open)
		emit(box.first, box.second);
	return result;
}

} // namespace


// The range starts at cell (0, 0, 0) instead of unset, so a new assignment already passes
// checkRange.
Assignment::Assignment(type_t type) :
	m_type(type),
	m_range(0, 0, 0, 0, 0, 0)
{
}


unsigned int assignmentPrototypeIndex(const Assignment & a, std::vector<Assignment> & prototypes) {
	for (std::size_t i = 0; i < prototypes.size(); ++i) {
		const Assignment & p = prototypes[i];
		// All fields but the range are compared, so assignments that differ only in their cells
		// share one index. The stored prototype keeps the range of the first of them, which users
		// of the prototype must replace.
		if (p.m_type == a.m_type && p.m_location == a.m_location && p.m_reference == a.m_reference &&
			p.m_name == a.m_name && p.m_anisotropyInitType == a.m_anisotropyInitType &&
			equalRotationMatrices(p.m_rotationMatrices, a.m_rotationMatrices) &&
			p.m_x == a.m_x && p.m_y == a.m_y && p.m_z == a.m_z)
			return static_cast<unsigned int>(i);
	}
	prototypes.push_back(a);
	return static_cast<unsigned int>(prototypes.size() - 1);
}


std::vector<Assignment> mergeAssignments(const std::vector<Assignment> & list) {
	std::vector<Assignment> result = list;
	std::vector<const Assignment *> materials;
	for (const Assignment & a : list)
		if (a.m_type == Assignment::AT_Material) {
			checkRange(a, false, "[mergeAssignments]");
			materials.push_back(&a);
		}
	std::vector<std::vector<std::string> > grid = emptyGrid(materials);
	for (const Assignment * a : materials) {
		fill(grid, a->m_range, a->m_reference);
		// Erasing from the copy leaves the pointers into list valid. The search always finds a
		// match: operator== ignores names, but each equal entry in list has its own counterpart in
		// result, and one is removed per pass.
		result.erase(std::find(result.begin(), result.end(), *a));
	}

	const LayerRectangles layer = compressAndSplit(grid);
	// The map and set fix the output order by reference and then by corners, independent of the
	// order in which the rectangles were found.
	std::map<std::string, std::set<std::tuple<unsigned int, unsigned int, unsigned int, unsigned int> > > byText;
	for (const TextRectangle & r : layer.rectangles) {
		unsigned int x1, y1, x2, y2;
		rectangleRange(layer, r, x1, y1, x2, y2);
		byText[r.text].insert(std::make_tuple(x1, y1, x2, y2));
	}
	for (const auto & t : byText) {
		// Uncovered cells and cells painted with VOID yield nothing. A material on x 0 to 9 with
		// VOID assigned later to 4 to 5 therefore ends up with a gap.
		if (t.first.empty() || t.first == "VOID")
			continue;
		for (const auto & range : t.second) {
			// Only the reference is carried over; name, mapping and rotation matrices are back at
			// their defaults, unlike in simplifyAssignments.
			Assignment a(Assignment::AT_Material);
			a.m_location = Assignment::AL_Element;
			a.m_range = Range(std::get<0>(range), std::get<1>(range), 0, std::get<2>(range), std::get<3>(range), 0);
			a.m_reference = t.first;
			result.push_back(a);
		}
	}
	return result;
}


std::vector<Assignment> simplifyAssignments(const std::vector<Assignment> & list) {
	std::vector<Assignment> result;
	std::vector<const Assignment *> materials;
	// Assignments of other kinds move to the front in their old order, and the rebuilt materials
	// follow.
	splitMaterials(list, false, "[simplifyAssignments]", result, materials);
	if (materials.empty())
		return list;

	std::vector<Assignment> prototypes;
	std::vector<std::vector<std::string> > grid = emptyGrid(materials);
	for (const Assignment * a : materials)
		fill(grid, a->m_range, KOR::val2string(assignmentPrototypeIndex(*a, prototypes)));

	const LayerRectangles layer = compressAndSplit(grid);
	for (const TextRectangle & r : layer.rectangles) {
		// The texts are prototype indices here, so just the uncovered cells are skipped. An
		// assignment that refers to VOID has an index like any other and keeps its rectangles.
		if (r.text.empty())
			continue;
		unsigned int x1, y1, x2, y2;
		rectangleRange(layer, r, x1, y1, x2, y2);
		Assignment a = prototypes[KOR::string2val<unsigned int>(r.text)];
		a.m_range = Range(x1, y1, 0, x2, y2, 0);
		result.push_back(a);
	}
	return result;
}


LayerRectangles indexGridRectangles(const std::vector<std::vector<int> > & grid, unsigned int X, unsigned int Y) {
	std::vector<std::vector<std::string> > texts(X + 1, std::vector<std::string>(Y + 1));
	// X and Y are the last indices, not sizes, so the grid needs at least X + 1 columns of Y + 1
	// cells.
	for (unsigned int x = 0; x <= X; ++x)
		for (unsigned int y = 0; y <= Y; ++y)
			if (grid[x][y] != -1)
				texts[x][y] = KOR::val2string(grid[x][y]);
	return compressAndSplit(texts);
}


std::vector<RectangleRecord> indexGridRectangleList(const LayerRectangles & layer) {
	std::vector<RectangleRecord> records;
	for (const TextRectangle & r : layer.rectangles) {
		if (r.text.empty() || r.text == "VOID")
			continue;
		RectangleRecord rec;
		rec.prototype = KOR::string2val<unsigned int>(r.text);
		rectangleRange(layer, r, rec.firstX, rec.firstY, rec.lastX, rec.lastY);
		records.push_back(rec);
	}
	return records;
}


std::vector<Assignment> mergeAssignmentBoxes(const std::vector<Assignment> & list, Assignment::type_t type,
											 const std::string & reference, Assignment::location_t location)
{
	std::vector<const Assignment *> selected;
	std::vector<Assignment> selection;
	for (const Assignment & a : list)
		if (a.m_type == type && a.m_reference == reference && a.m_location == location) {
			selected.push_back(&a);
			selection.push_back(a);
		}
	// Side locations are returned unmerged. Two neighbouring ranges with location Left mean two
	// planes of faces, whereas a joined box would have only one left side.
	if (selected.empty() || location != Assignment::AL_Element)
		return selection;
	// Here z is tested too, because stackBoxes sizes its grid by m_front as well.
	for (const Assignment * a : selected)
		checkRange(*a, true, "[mergeAssignmentBoxes]");
	return stackBoxes(selected);
}


std::vector<Assignment> simplifyAssignmentBoxes(const std::vector<Assignment> & list) {
	std::vector<Assignment> result;
	std::vector<const Assignment *> materials;
	splitMaterials(list, true, "[simplifyAssignmentBoxes]", result, materials);
	if (materials.empty())
		return list;
	for (const Assignment & box : stackBoxes(materials))
		result.push_back(box);
	return result;
}

} // namespace VALLORN
