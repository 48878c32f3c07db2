/*
 * Reads the ice check results and turns them into places at risk of frost. The reader joins two
 * files, the values and the geometry they refer to by element number, and yields either a row of
 * slots for a 1D run or a grid for a 2D one. Slots are then grouped into runs and grid cells into
 * connected areas. Throughout, NaN marks a place without a value, and only values above zero count
 * as at risk.
 */
#include "VlrReportFrostAssessment.h"

#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <KOR_Exception.h>
#include <MORVA_GeoFile.h>
#include <MORVA_Morva.h>

const char * const VLR_ICE_CHECK_FILE = "Internal_IceCheckIntegral.v6o";

// The search starts at 0, so an empty list, or one of only NaN or negative values, gives 0 and not
// NaN.
double frostCriterionHours(const std::vector<double> & slotValues) {
	double hours = 0;
	for (double v : slotValues)
		if (v > hours)	// false for NaN
			hours = v;
	return hours;
}


// Neighbouring slots above zero form one run, with both ends included. The values 0, 5, 7, NaN, 3
// give the runs 1 to 2 and 4 to 4, because NaN ends a run just as zero does.
std::vector<VlrFrostRun> frostRuns(const std::vector<double> & slotValues) {
	std::vector<VlrFrostRun> runs;
	bool open = false;
	for (std::size_t i = 0; i < slotValues.size(); ++i) {
		const double v = slotValues[i];
		if (!std::isnan(v) && v > 0) {
			if (!open) {
				runs.push_back(VlrFrostRun{std::int32_t(i), std::int32_t(i)});
				open = true;
			}
			runs.back().last = std::int32_t(i);
		}
		else
			open = false;
	}
	return runs;
}


// Position is the sum of the widths before the run, thickness the sum within it. Widths 0.1, 0.2,
// 0.3, 0.4 and the run 1 to 2 give position 0.1 and thickness 0.5.
void frostRunExtent(const std::vector<double> & stepWidths, const VlrFrostRun & run, double & position, double & thickness) {
	position = thickness = 0;
	for (std::size_t i = 0; i < stepWidths.size(); ++i) {
		if (std::int32_t(i) < run.first)
			position += stepWidths[i];
		else if (std::int32_t(i) <= run.last)
			thickness += stepWidths[i];
	}
}


QString frostAreaCountText(std::size_t count) {
	const char * const CONTEXT = "VlrReportFrameAssessmentFrostRisk";
	if (count == 1)
		return QCoreApplication::translate(CONTEXT, "One area");
	if (count == 2)
		return QCoreApplication::translate(CONTEXT, "Two areas");
	return QCoreApplication::translate(CONTEXT, "%1 areas").arg(count);
}


void VlrFrostGrid::resize(int c, int r) {
	columns = c;
	rows = r;
	// Widened before multiplying, so the product is not formed in int. The defaults mark a cell
	// that no element has filled: NaN, not present, no material.
	const std::size_t n = std::size_t(c) * std::size_t(r);
	values.assign(n, std::numeric_limits<double>::quiet_NaN());
	present.assign(n, 0);
	materialIndex.assign(n, -1);
}


// Breadth-first flood fill over edge neighbours. Two cells that touch only at a corner become two
// areas.
std::vector<VlrFrostArea> frostAreas(const VlrFrostGrid & grid) {
	std::vector<VlrFrostArea> areas;
	std::vector<char> visited(grid.values.size(), 0);
	auto atRisk = [&](int i, int j) {
		const std::size_t c = grid.cell(i, j);
		return grid.present[c] && !visited[c] && !std::isnan(grid.values[c]) && grid.values[c] > 0;
	};
	auto width = [](const std::vector<double> & b, int i) {
		return std::size_t(i) + 1 < b.size() ? std::max(b[std::size_t(i) + 1] - b[std::size_t(i)], 0.0) : 0.0;
	};
	for (int i0 = 0; i0 < grid.columns; ++i0)
		for (int j0 = 0; j0 < grid.rows; ++j0) {
			if (!atRisk(i0, j0))
				continue;
			VlrFrostArea a;
			a.firstColumn = a.lastColumn = i0;
			a.firstRow = a.lastRow = j0;
			std::deque<std::pair<int, int>> queue{{i0, j0}};
			// Cells are marked when queued, not when taken out; otherwise two neighbours could
			// queue the same cell and its area would count twice.
			visited[grid.cell(i0, j0)] = 1;
			while (!queue.empty()) {
				const std::pair<int, int> c = queue.front();
				queue.pop_front();
				const int i = c.first, j = c.second;
				a.cells.push_back(c);
				a.firstColumn = std::min(a.firstColumn, i);
				a.lastColumn = std::max(a.lastColumn, i);
				a.firstRow = std::min(a.firstRow, j);
				a.lastRow = std::max(a.lastRow, j);
				a.area += width(grid.x, i) * width(grid.y, j);
				const int m = grid.materialIndex[grid.cell(i, j)];
				if (m >= 0 && std::size_t(m) < grid.materialNames.size() && !grid.materialNames[std::size_t(m)].empty())
					a.materials.insert(grid.materialNames[std::size_t(m)]);
				const std::pair<int, int> next[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
				for (const auto & n : next) {
					// Must come before the risk test, which indexes the arrays without checking
					// bounds.
					if (n.first < 0 || n.first >= grid.columns || n.second < 0 || n.second >= grid.rows)
						continue;
					if (atRisk(n.first, n.second)) {
						visited[grid.cell(n.first, n.second)] = 1;
						queue.push_back(n);
					}
				}
			}
			areas.push_back(a);
		}
	return areas;
}


// Kind 0 reads along x, 1 along y and 2 the whole grid. Each failure returns at once with the
// error text set, so the values are to be used only when that text is empty.
VlrFrostData readFrostData(const std::string & resultsDirectory, int kind, const char * context) {
	VlrFrostData d;
	auto tr = [context](const char * text) { return QCoreApplication::translate(context, text); };
	const QString file = QDir(QString::fromStdString(resultsDirectory)).absoluteFilePath(VLR_ICE_CHECK_FILE);
	if (!QFileInfo(file).isFile()) {
		d.error = tr("Freezing output data do not exist.");
		return d;
	}
	MORVA::Morva result;
	try {
		result.read(KOR::Path(file.toStdString()));
	}
	catch (KOR::Exception &) {
		d.error = tr("Freezing output data not valid (no time points).");
		return d;
	}
	if (result.m_timepoints.empty()) {
		d.error = tr("Freezing output data not valid (no time points).");
		return d;
	}
	// The geometry file is named in the result file, and a relative name is resolved against the
	// folder of that file.
	const QString geoFile = QFileInfo(file).dir().absoluteFilePath(QString::fromStdString(result.m_geoFilename.str()));
	if (!QFileInfo(geoFile).isFile()) {
		d.error = tr("Freezing output data not valid (no geo file).");
		return d;
	}
	MORVA::GeoFile geo;
	try {
		geo.read(KOR::Path(geoFile.toStdString()));
	}
	catch (std::exception &) {
		d.error = tr("Freezing output data not valid (wrong geometry).");
		return d;
	}
	const std::size_t nx = geo.m_xWidths.size(), ny = geo.m_yWidths.size();
	if (kind == 0 && nx < 2) {
		d.error = tr("Freezing output data not valid (wrong geometry for 1D x calculation).");
		return d;
	}
	if (kind == 1 && ny < 2) {
		d.error = tr("Freezing output data not valid (wrong geometry for 1D y calculation).");
		return d;
	}
	// Cells need one grid line more than their number: 10 columns need 11 lines.
	if (kind == 2 && (nx < 2 || ny < 2 || geo.m_xGridLines.size() < nx + 1 || geo.m_yGridLines.size() < ny + 1)) {
		d.error = tr("Freezing output data not valid (wrong geometry for 2D calculation).");
		return d;
	}
	const double * last = nullptr;
	try {
		// Only the final time point is used. The index cannot wrap, since an empty list has
		// returned above.
		last = result.data(unsigned(result.m_timepoints.size() - 1));
	}
	catch (KOR::Exception &) {
		last = nullptr;
	}
	if (last == nullptr) {
		d.error = tr("Freezing output data not valid (missing values at final time point).");
		return d;
	}
	// geometry elements by their number
	std::map<std::uint32_t, const MORVA::GeoFile::Element *> elements;
	// The map points into the geometry's own list, which must stay unchanged while the map is
	// used. For a repeated number the later element wins.
	for (const MORVA::GeoFile::Element & e : geo.m_elements)
		elements[e.n] = &e;
	if (kind == 2) {
		d.grid.resize(int(nx), int(ny));
		d.grid.x = geo.m_xGridLines;
		d.grid.y = geo.m_yGridLines;
		for (const MORVA::GeoFile::Material & m : geo.m_materials)
			d.grid.materialNames.push_back(m.name);
	}
	else
		d.slotValues.assign(kind == 0 ? nx : ny, std::numeric_limits<double>::quiet_NaN());
	// Bounded by the shorter of the two, so that no value is read past the end: 100 indices with
	// 96 values give 96 rounds.
	const std::size_t count = std::min<std::size_t>(result.m_indices.size(), result.m_valuesPerTimePoint);
	for (std::size_t k = 0; k < count; ++k) {
		auto it = elements.find(result.m_indices[k]);
		if (it == elements.end())
			continue;
		const MORVA::GeoFile::Element & e = *it->second;
		if (kind == 2) {
			if (e.i >= nx || e.j >= ny)
				continue;
			const std::size_t c = d.grid.cell(int(e.i), int(e.j));
			d.grid.values[c] = last[k];
			d.grid.present[c] = 1;
			// Serves later as an index into the material names, which were added in the order of
			// the geometry file.
			d.grid.materialIndex[c] = int(e.matnr);
		}
		else {
			// If several elements share a slot, the last one read sets its value.
			const std::size_t slot = kind == 0 ? e.i : e.j;
			if (slot < d.slotValues.size())
				d.slotValues[slot] = last[k];
		}
	}
	return d;
}
