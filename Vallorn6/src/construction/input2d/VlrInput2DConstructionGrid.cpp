/*
 * Converts between freely placed material rectangles and a structured grid with material
 * assignments. In one direction computeAutoGrid collects the rectangle edges, merges close ones
 * into grid lines and derives steps, and rectangleAssignments then looks the edges up among those
 * lines to get element ranges. It needs the grid computed from the same rectangles with the same
 * tolerance, since a merged line may have moved away from the edges it stands for. In the other
 * direction rectanglesFromGrid sums the steps up to coordinates again. The functions keep no
 * state; the colour table belongs to the caller.
 */
#include "VlrInput2DConstructionGrid.h"

#include <algorithm>
#include <cmath>

#include <KOR_StringUtils.h>

namespace VlrInput2DConstructionGrid {

const char * const VOID_NAME = "VOID";

namespace {

/*! Steps, edges and differences below this are no extent at all. */
const double MIN_EXTENT = 1e-12;

// The tolerance is absolute, and NaN equals nothing, not even itself.
bool nearlyEqual(double a, double b) {
	return std::fabs(a - b) <= MIN_EXTENT;
}

std::vector<double> stepsOfLines(const std::vector<double> & lines) {
	std::vector<double> steps;
	for (std::size_t i = 1; i < lines.size(); ++i) {
		double d = lines[i] - lines[i - 1];
		if (d > MIN_EXTENT)
			steps.push_back(d);
	}
	return steps;
}

// Yields one entry more than there are steps: 2, 3 become 0, 2, 5, and element i lies between
// entries i and i + 1.
std::vector<double> cumulated(const std::vector<double> & steps) {
	std::vector<double> coords(1, 0.0);
	for (double s : steps)
		coords.push_back(coords.back() + s);
	return coords;
}

} // namespace


bool MaterialRect::operator==(const MaterialRect & other) const {
	return name == other.name && nearlyEqual(x, other.x) && nearlyEqual(y, other.y) &&
		   nearlyEqual(width, other.width) && nearlyEqual(height, other.height);
}


// NaN, infinite and negative tolerances fall back to 1e-4; zero is raised to MIN_EXTENT.
double sanitizedTolerance(double tolerance) {
	if (!std::isfinite(tolerance) || tolerance < 0)
		return 1e-4;
	return std::max(tolerance, MIN_EXTENT);
}


bool contributesLines(const MaterialRect & rect) {
	return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
		   std::isfinite(rect.height) && rect.width > MIN_EXTENT && rect.height > MIN_EXTENT;
}


// Sorts the lines and replaces each group by its mean. The values must be finite: the anchor's
// distance to itself is then 0, so every pass consumes at least one line and count is never 0.
void mergeCloseLines(std::vector<double> & lines, double tolerance) {
	tolerance = sanitizedTolerance(tolerance);
	if (lines.empty())
		return;
	std::sort(lines.begin(), lines.end());
	std::vector<double> merged;
	std::size_t i = 0;
	while (i < lines.size()) {
		const double anchor = lines[i];
		double sum = 0;
		std::size_t count = 0;
		while (i < lines.size() && lines[i] - anchor <= tolerance) {
			sum += lines[i];
			++count;
			++i;
		}
		merged.push_back(sum / count);
	}
	lines.swap(merged);
}


std::string joinLineValues(const std::vector<double> & lines) {
	std::string text;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		if (i > 0)
			text += ", ";
		text += KOR::val2string(lines[i]);
	}
	return text;
}


// Returns the nearest line within the tolerance, the lower index on a tie, or -1.
int findLineIndex(const std::vector<double> & lines, double value, double tolerance) {
	tolerance = sanitizedTolerance(tolerance);
	int best = -1;
	double bestDistance = 0;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		double d = std::fabs(lines[i] - value);
		if (!(d <= tolerance)) // also false for NaN
			continue;
		if (best < 0 || d < bestDistance) {
			best = static_cast<int>(i);
			bestDistance = d;
		}
	}
	return best;
}


AutoGrid computeAutoGrid(const std::vector<MaterialRect> & rects, double tolerance) {
	AutoGrid grid;
	for (const MaterialRect & r : rects) {
		if (!contributesLines(r))
			continue;
		grid.xLines.push_back(r.x);
		grid.xLines.push_back(r.x + r.width);
		grid.yLines.push_back(r.y);
		grid.yLines.push_back(r.y + r.height);
	}
	if (grid.xLines.empty() || grid.yLines.empty())
		return grid;
	mergeCloseLines(grid.xLines, tolerance);
	mergeCloseLines(grid.yLines, tolerance);
	grid.xSteps = stepsOfLines(grid.xLines);
	grid.ySteps = stepsOfLines(grid.yLines);
	return grid;
}


std::string autoGridLogText(const AutoGrid & grid) {
	return "AutoGrid: " + KOR::val2string(static_cast<unsigned int>(grid.xLines.size())) + " x-lines [" +
		   joinLineValues(grid.xLines) + "], " + KOR::val2string(static_cast<unsigned int>(grid.yLines.size())) +
		   " y-lines [" + joinLineValues(grid.yLines) + "]";
}


// The result follows the order of the rectangles; leftOut receives the indices of those without an
// assignment.
std::vector<VALLORN::Assignment> rectangleAssignments(const std::vector<MaterialRect> & rects, const AutoGrid & grid,
													  double tolerance, std::vector<unsigned int> * leftOut) {
	std::vector<VALLORN::Assignment> result;
	if (leftOut)
		leftOut->clear();
	const bool haveGrid = grid.xLines.size() >= 2 && grid.yLines.size() >= 2;
	for (std::size_t k = 0; k < rects.size(); ++k) {
		const MaterialRect & r = rects[k];
		int i1 = -1, i2 = -1, j1 = -1, j2 = -1;
		if (haveGrid) {
			i1 = findLineIndex(grid.xLines, r.x, tolerance);
			i2 = findLineIndex(grid.xLines, r.x + r.width, tolerance);
			j1 = findLineIndex(grid.yLines, r.y, tolerance);
			j2 = findLineIndex(grid.yLines, r.y + r.height, tolerance);
		}
		// Equal indices mean that both edges were merged into one line, so the rectangle covers no
		// element.
		if (i1 < 0 || i2 < 0 || j1 < 0 || j2 < 0 || i1 >= i2 || j1 >= j2) {
			if (leftOut)
				leftOut->push_back(static_cast<unsigned int>(k));
			continue;
		}
		VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_reference = r.name.toUtf8().toStdString();
		a.m_range.set(static_cast<unsigned int>(i1), static_cast<unsigned int>(j1), 0,
					  static_cast<unsigned int>(i2 - 1), static_cast<unsigned int>(j2 - 1), 0);
		result.push_back(a);
	}
	return result;
}


std::vector<MaterialRect> rectanglesFromGrid(const std::vector<double> & xSteps, const std::vector<double> & ySteps,
											 const std::vector<VALLORN::Assignment> & assignments) {
	const std::vector<double> xs = cumulated(xSteps);
	const std::vector<double> ys = cumulated(ySteps);
	std::vector<MaterialRect> rects;
	for (const VALLORN::Assignment & a : assignments) {
		if (a.m_type != VALLORN::Assignment::AT_Material || a.m_location != VALLORN::Assignment::AL_Element)
			continue;
		const VALLORN::Range & g = a.m_range;
		if (g.m_left > g.m_right || g.m_bottom > g.m_top)
			continue;
		// compared as 64-bit numbers: an unset index + 1 must not wrap to 0
		if (static_cast<unsigned long long>(g.m_right) + 1 >= xs.size() ||
			static_cast<unsigned long long>(g.m_top) + 1 >= ys.size())
			continue;
		MaterialRect r;
		r.name = QString::fromUtf8(a.m_reference.c_str());
		r.x = xs[g.m_left];
		r.y = ys[g.m_bottom];
		r.width = xs[g.m_right + 1] - r.x;
		r.height = ys[g.m_top + 1] - r.y;
		if (r.width > 0 && r.height > 0)
			rects.push_back(r);
	}
	return rects;
}


QColor colorForMaterial(std::map<QString, QColor> & colors, const QString & name) {
	if (name == VOID_NAME)
		return Qt::white;
	auto it = colors.find(name);
	if (it != colors.end())
		return it->second;
	static const char * const PALETTE[12] = {
		"#ffd2d2", "#d2f0ff", "#d2ffdc", "#ffebbe", "#e1d7ff", "#ffd2f0",
		"#d7fff5", "#f5ebd2", "#dce6ff", "#f5dcdc", "#e1f5cd", "#ffe1cd"
	};
	// The table size before insertion picks the colour, so the thirteenth name gets the first
	// colour again. VOID is never stored and uses up no entry.
	QColor c(PALETTE[colors.size() % 12]);
	colors[name] = c;
	return c;
}

} // namespace VlrInput2DConstructionGrid
