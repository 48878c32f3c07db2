/*	Comparison of result profiles with reference profiles. */
#include "VALIDATION_Comparison.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_UnitList.h>

#include <MORVA_GeoFile.h>
#include <MORVA_Morva.h>

namespace fs = std::filesystem;

namespace VALIDATION {

namespace {

// These texts end up in Comparison::error, except MSG_CONVERTED, which becomes the note of a
// comparison that goes on.
const char * const MSG_NO_RESULT_FILE		= "result file '%1' not found";
const char * const MSG_UNREADABLE			= "cannot read '%1': %2";
const char * const MSG_WRONG_QUANTITY		= "'%1' holds the quantity '%2', the reference needs '%3'";
const char * const MSG_WRONG_UNIT			= "'%1' holds values in '%2', which cannot be compared with the reference in '%3'";
const char * const MSG_CONVERTED			= "values converted from '%1' to '%2'";
const char * const MSG_NO_GEOMETRY			= "geometry file '%1' named by '%2' not found";
const char * const MSG_UNKNOWN_ELEMENT		= "element %1 of '%2' is not in the geometry file '%3'";
const char * const MSG_NOT_A_PROFILE		= "'%1' holds no profile (it has %2 values per output time)";
const char * const MSG_MISSING_TIME			= "'%1' has no output at %2 %3 (it has %4 output times, the last at %5 %3)";
const char * const MSG_OUTSIDE				= "reference position %1 %2 lies outside the profile of '%3' (%4 to %5 m)";

/*! Error text from a foundation exception: its messages, innermost first, on one line. */
std::string exceptionText(const KOR::Exception & ex) {
	std::string s = ex.msgStack();
	std::replace(s.begin(), s.end(), '\n', ' ');
	return s;
}

/*! Linear interpolation in the profile (x ascending); outside the centres the nearest value. */
double interpolate(const std::vector<double> & x, const std::vector<double> & v, double at) {
	// These two exits also guard the search below: past them x.front() < at < x.back(), so hi is
	// at least 1 and below x.size(). Both vectors must be non-empty.
	if (at <= x.front())
		return v.front();
	if (at >= x.back())
		return v.back();
	// upper_bound finds the first centre strictly greater than at, so x[lo] <= at < x[hi] and the
	// divisor is never zero. With x = {0.01, 0.03}, v = {100, 120} and at = 0.015, hi is 1, f is
	// 0.25 and the result is 105.
	const std::size_t hi = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), at) - x.begin());
	const std::size_t lo = hi - 1;
	const double f = (at - x[lo]) / (x[hi] - x[lo]);
	return v[lo] + f * (v[hi] - v[lo]);
}

} // namespace


// Works through a chain of checks, each of which fills error and returns early. Since passed is
// set just before the final return, an early return leaves it false.
Comparison compare(const Reference & ref, const std::string & resultsDir) {
	Comparison c;
	const fs::path resultPath = fs::path(resultsDir) / ref.resultFile;
	if (!fs::is_regular_file(resultPath)) {
		c.error = KOR::FormatText(MSG_NO_RESULT_FILE).arg(resultPath.string()).str();
		return c;
	}
	MORVA::Morva result;
	MORVA::GeoFile geometry;
	fs::path geoPath;
	try {
		result.read(KOR::Path(resultPath.string()));
	}
	catch (KOR::Exception & ex) {
		c.error = KOR::FormatText(MSG_UNREADABLE).arg(ref.resultFile).arg(exceptionText(ex)).str();
		return c;
	}
	if (result.m_quantityKeyword != ref.quantity) {
		c.error = KOR::FormatText(MSG_WRONG_QUANTITY).arg(ref.resultFile).arg(result.m_quantityKeyword)
				  .arg(ref.quantity).str();
		return c;
	}

	// the values in the reference's unit
	const KOR::UnitList & units = KOR::UnitList::instance();
	const KOR::UnitData * fromUnit = units.find(result.m_valueUnit);
	const KOR::UnitData * toUnit = units.find(ref.valueUnit);
	// The unit texts are compared, not the looked-up units, so a unit unknown to the list still
	// works when both sides spell it the same.
	const bool convert = (result.m_valueUnit != ref.valueUnit);
	if (convert) {
		bool ok = (fromUnit != nullptr && toUnit != nullptr);
		if (ok) {
			// A trial conversion finds units that exist but do not fit together. The value loop
			// further down can then convert without a handler of its own.
			try {
				double probe = 1;
				units.convert(fromUnit, toUnit, probe);
			}
			catch (std::exception &) {
				ok = false;
			}
		}
		if (!ok) {
			c.error = KOR::FormatText(MSG_WRONG_UNIT).arg(ref.resultFile).arg(result.m_valueUnit)
					  .arg(ref.valueUnit).str();
			return c;
		}
		c.note = KOR::FormatText(MSG_CONVERTED).arg(result.m_valueUnit).arg(ref.valueUnit).str();
	}

	// cell centres of the profile from the geometry file
	geoPath = fs::path(resultsDir) / fs::path(result.m_geoFilename.str()).filename();
	if (!fs::is_regular_file(geoPath)) {
		c.error = KOR::FormatText(MSG_NO_GEOMETRY).arg(geoPath.filename().string()).arg(ref.resultFile).str();
		return c;
	}
	try {
		geometry.read(KOR::Path(geoPath.string()));
	}
	catch (KOR::Exception & ex) {
		c.error = KOR::FormatText(MSG_UNREADABLE).arg(geoPath.filename().string()).arg(exceptionText(ex)).str();
		return c;
	}
	// One value per element index is what lets position k in a row stand for element m_indices[k]
	// below. A single element is refused as a profile too.
	if (result.m_indices.size() < 2 || result.m_valuesPerTimePoint != result.m_indices.size()) {
		c.error = KOR::FormatText(MSG_NOT_A_PROFILE).arg(ref.resultFile).arg(result.m_valuesPerTimePoint).str();
		return c;
	}
	// The map points into geometry.m_elements, so that vector must not change while the map is in
	// use. If an element number occurs twice, the later element wins.
	std::map<unsigned int, const MORVA::GeoFile::Element *> elements;
	for (const MORVA::GeoFile::Element & e : geometry.m_elements)
		elements[e.n] = &e;
	// column keeps the cell's place in a result row, which would otherwise be lost when the cells
	// are sorted by x.
	struct Cell { double x, left, right; unsigned int column; };
	std::vector<Cell> cells;
	for (unsigned int k = 0; k < result.m_indices.size(); ++k) {
		const auto it = elements.find(result.m_indices[k]);
		if (it == elements.end()) {
			c.error = KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(result.m_indices[k]).arg(ref.resultFile)
					  .arg(geoPath.filename().string()).str();
			return c;
		}
		const MORVA::GeoFile::Element & e = *it->second;
		// The cell's faces are grid lines i and i + 1. Where the grid has no such line, both faces
		// fall back to the centre.
		double left = e.x, right = e.x;
		if (e.i + 1 < geometry.m_xGridLines.size()) {
			left = geometry.m_xGridLines[e.i];
			right = geometry.m_xGridLines[e.i + 1];
		}
		cells.push_back(Cell{ e.x, left, right, k });
	}
	// interpolate needs ascending centres, and the result file may list its elements in another
	// order.
	std::sort(cells.begin(), cells.end(), [](const Cell & a, const Cell & b) { return a.x < b.x; });
	// The permitted range reaches to the outer faces, not just to the outer centres. With a first
	// cell from 0 to 0.01 m centred at 0.005, a reference at 0 is accepted and gets the value at
	// 0.005.
	const double xMin = std::min(cells.front().left, cells.front().x);
	const double xMax = std::max(cells.back().right, cells.back().x);
	for (unsigned int p = 0; p < ref.positionsMeters.size(); ++p) {
		const double x = ref.positionsMeters[p];
		// The small slack absorbs rounding from converting the positions into metres.
		if (x < xMin - 1e-12 || x > xMax + 1e-12) {
			c.error = KOR::FormatText(MSG_OUTSIDE).arg(ref.positions[p]).arg(ref.positionUnit).arg(ref.resultFile)
					  .arg(xMin).arg(xMax).str();
			return c;
		}
	}
	for (const Cell & cell : cells)
		c.profileX.push_back(cell.x);

	// the profiles at the reference times
	for (unsigned int ti = 0; ti < ref.timesSeconds.size(); ++ti) {
		const double t = ref.timesSeconds[ti];
		int found = -1;
		// Times match within 1 ms plus a billionth of the time, which allows for rounding. For 7 d
		// = 604800 s the window is about 0.0016 s. If several outputs match, the last one is
		// taken.
		for (unsigned int k = 0; k < result.m_timepoints.size(); ++k)
			if (std::fabs(result.m_timepoints[k] - t) <= 1e-9 * std::fabs(t) + 1e-3)
				found = static_cast<int>(k);
		if (found < 0) {
			// The message gives both times in the reference's unit, so the last output is
			// converted back from seconds: 2592000 s with 86400 s per day reads 30.
			const double last = result.m_timepoints.empty() ? 0.0
				: result.m_timepoints.back() / ref.secondsPerTimeUnit;
			c.error = KOR::FormatText(MSG_MISSING_TIME).arg(ref.resultFile).arg(ref.times[ti]).arg(ref.timeUnit)
					  .arg((unsigned int)result.m_timepoints.size()).arg(last).str();
			// Profiles of earlier reference times are dropped, so that an error does not come with
			// a partial set of them.
			c.simulated.clear();
			c.profileValues.clear();
			return c;
		}
		const double * row = nullptr;
		try {
			row = result.data(static_cast<unsigned int>(found));
		}
		catch (KOR::Exception & ex) {
			c.error = KOR::FormatText(MSG_UNREADABLE).arg(ref.resultFile).arg(exceptionText(ex)).str();
			c.simulated.clear();
			c.profileValues.clear();
			return c;
		}
		std::vector<double> v;
		// Going through the sorted cells puts v in the same order as profileX, which interpolate
		// relies on.
		for (const Cell & cell : cells) {
			double value = row[cell.column];
			if (convert)
				units.convert(fromUnit, toUnit, value);
			v.push_back(value);
		}
		std::vector<double> sim;
		for (unsigned int p = 0; p < ref.positionsMeters.size(); ++p) {
			const double s = interpolate(c.profileX, v, ref.positionsMeters[p]);
			sim.push_back(s);
			const double deviation = s - ref.values[ti][p];
			const double allowed = ref.tolerance.allowed(ref.values[ti][p]);
			// A reference of 20 with 2.5 % allows 0.5, so a simulated 20.3 has a share of 0.6. A
			// relative tolerance at reference value 0 allows nothing: an exact match counts as 0,
			// and other deviations as infinite, which fails.
			const double share = (allowed > 0) ? std::fabs(deviation) / allowed
											   : (deviation == 0 ? 0.0 : HUGE_VAL);
			// The first point is taken even with share 0, so that worstAllowed and the indices
			// describe a real point. On equal shares the earlier point stays.
			if (share > c.worstShare || (ti == 0 && p == 0)) {
				c.worstShare = share;
				c.worstTime = ti;
				c.worstPosition = p;
				c.worstDeviation = deviation;
				c.worstAllowed = allowed;
			}
		}
		c.simulated.push_back(sim);
		c.profileValues.push_back(v);
	}
	// A deviation exactly on the limit has share 1 and passes.
	c.passed = (c.worstShare <= 1);
	return c;
}

} // namespace VALIDATION
