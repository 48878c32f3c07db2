/*	Automatic grid generation: splitting widths into steps and replacing grid lines. */
#include "VALLORN_Disc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_Assignment.h"
#include "VALLORN_MaterialReference.h"
#include "VALLORN_DiscGrids.h"

namespace VALLORN {

namespace {

// Splits cell widths into finer steps and swaps them into the step vectors of a grid, keeping the
// ranges and points of the assignments in line. Two geometric and two tanh-based series builders
// sit behind one width splitter, which picks by mode and then caps the largest step. The automatic
// run first derives a mode per grid line from neighbouring materials and interface sides, computes
// the splits from the grid at entry, and then applies them direction by direction. A step limit of
// 0 means no limit; otherwise it is handed down as a budget, and its error has an ID of its own so
// that callers can restate it.
const char * const MSG_MIN_STEP_TOO_LARGE	= "Minimum step size is too large, must be smaller than minimum element width / 3.";
const char * const MSG_INVALID_DIR			= "Invalid argument for dir.";
const char * const MSG_INVALID_TARGET_STEP	= "Invalid target step %1, must be larger than 0.";
const char * const MSG_INVALID_MIN_STEP		= "Invalid minimum step %1, must be larger than 0.";
const char * const MSG_INVALID_MAX_STEP		= "Invalid maximum step %1, must be larger than 0.";
const char * const MSG_INVALID_RATIO		= "Invalid ratio %1 of the geometric series, must be at least 1.";
const char * const MSG_INVALID_STEEPNESS	= "Invalid steepness %1 of the stretch function, must be larger than 0.";
const char * const MSG_CELLS_OUTSIDE		= "Cells %1 to %2 lie outside the %3 steps.";
const char * const MSG_RANGE_OUTSIDE		= "Range %1 lies outside the grid of %2 x %3 x %4 cells.";
const char * const MSG_TOO_MANY_STEPS		= "The grid would have more than %1 steps in one direction.";
const char * const STEP_LIMIT_ID			= "[Disc::checkStepLimit]";
const char * const MSG_GRID_MISMATCH		= "The assignment grid of %1 x %2 x %3 cells does not belong to the grid of %4 x %5 x %6 cells.";

const char * const MSG_UPDATING_BID_GRID	= "Updating boundary ID grid\n";
const char * const MSG_DISC_COLUMNS			= "Discretization columns\n";
const char * const MSG_DISC_ROWS			= "Discretization rows\n";
const char * const MSG_DISC_PLANES			= "Discretization stack planes\n";
const char * const MSG_DISC_COLUMN			= "  Discretizing column %1 (dx=%2) with discMode %3 into ";
const char * const MSG_DISC_ROW				= "  Discretizing row %1 (dx=%2) with discMode %3 into ";
const char * const MSG_DISC_PLANE			= "  Discretizing stack plane %1 (dx=%2) with discMode %3 into ";
const char * const MSG_ELEMENTS				= "%1 elements\n";

/*! Factor below which a half (or third) counts as smaller than the last step of the series. */
const double SERIES_TOLERANCE = 1.00001;

// Adds the half-open index range [first, end), so sum(v, 2, 5) covers elements 2, 3 and 4.
double sum(const std::vector<double> & v, std::size_t first, std::size_t end) {
	return std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(first), v.begin() + static_cast<std::ptrdiff_t>(end), 0.0);
}

/*! Sets the last step so that the steps add up to a exactly. */
void closeSum(std::vector<double> & steps, double a) {
	// The last step absorbs the rounding error of the others. The vector must not be empty,
	// because back() and size() - 1 need an element.
	steps.back() = a - sum(steps, 0, steps.size() - 1);
}

/*! A count above every limit. */
const double UNLIMITED_COUNT = std::numeric_limits<double>::infinity();

/*! Throws the step-limit error when a limit is set and count (possibly not integral) exceeds it. */
void checkStepLimit(double count, std::size_t maxSteps) {
	// The negated comparison makes a NaN count fail as well. Counts arrive as double and are
	// tested before being cast, since a huge or infinite value would not fit an integer.
	if (maxSteps != 0 && !(count <= static_cast<double>(maxSteps)))
		throw KOR::Exception(KOR::FormatText(MSG_TOO_MANY_STEPS).arg(maxSteps), STEP_LIMIT_ID);
}

/*! Checks the first step and the ratio of a geometric series. */
void checkSeries(double a, double s, double c) {
	const char * const FUNC_ID = "[Disc::doubleSidedDisc]";
	// The negated tests also reject NaN. A positive s keeps the series loops advancing, and c >= 1
	// keeps the steps from shrinking towards zero, where the remainder might never be used up.
	if (!(s > 0))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_MIN_STEP).arg(s), FUNC_ID);
	if (!(c >= 1) || !std::isfinite(c))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_RATIO).arg(c), FUNC_ID);
	if (3 * s > a)
		throw KOR::Exception(MSG_MIN_STEP_TOO_LARGE, FUNC_ID);
}

/*! Analytic stretch function from the lower-index side, steepness e. */
void singleSidedStretch(double a, double sMin, double e, std::vector<double> & steps, std::size_t maxSteps) {
	const double T = std::tanh(e);
	// Inverse of the relative position at which the curve reaches sMin, with the inverse tanh
	// replaced by its plain argument. As T / e < 1 and sMin < a, the divisor lies between 0 and 1.
	// sMin steers just this count; the widths follow from the curve.
	const double n = std::floor(1.0 / ((sMin / a - 1) * T / e + 1) + 0.5);
	checkStepLimit(n, maxSteps);
	int N = static_cast<int>(n);
	if (N < 3)
		N = 3;
	steps.clear();
	double pLast = 0;
	for (int i = 1; i < N; ++i) {
		// Position of grid line i: i = 0 would give 0 and i = N would give a. The slope is
		// smallest at the lower end, so the steps grow with the index.
		const double p = a * (1 + std::tanh(e * (static_cast<double>(i) / N - 1)) / T);
		steps.push_back(p - pLast);
		pLast = p;
	}
	steps.push_back(a - pLast);
}

/*! Analytic stretch function fine at both sides, steepness e. */
void doubleSidedStretch(double a, double sMin, double e, std::vector<double> & steps, std::size_t maxSteps) {
	const double T = std::tanh(e);
	// Same estimate for a curve symmetric about a / 2. For sMin < a / 2 the divisor stays below
	// 0.5, so n is at least 2 and needs no lower bound as in the one-sided case.
	const double n = std::floor(1.0 / ((2 * sMin / a - 1) * T / (2 * e) + 0.5) + 0.5);
	checkStepLimit(n, maxSteps);
	const int N = static_cast<int>(n);
	steps.clear();
	double pLast = 0;
	for (int i = 1; i < N; ++i) {
		// The tanh argument runs from -e to e, so the slope is lowest at both ends and the widest
		// steps lie in the middle.
		const double p = a * 0.5 * (1 + std::tanh(2 * e * (static_cast<double>(i) / N - 0.5)) / T);
		steps.push_back(p - pLast);
		pLast = p;
	}
	steps.push_back(a - pLast);
}

/*! Step vector of a direction bit. */
KOR::UnitVector & stepsOf(int dir, KOR::UnitVector & x, KOR::UnitVector & y, KOR::UnitVector & z) {
	// A value other than 1 or 2 falls through to z, so dir has to be valid before it gets here.
	return dir == 1 ? x : (dir == 2 ? y : z);
}

/*! First and last index of a range in a direction bit. */
unsigned int & firstOf(int dir, Range & r) { return dir == 1 ? r.m_left : (dir == 2 ? r.m_bottom : r.m_back); }
unsigned int & lastOf(int dir, Range & r) { return dir == 1 ? r.m_right : (dir == 2 ? r.m_top : r.m_front); }

} // namespace


bool Disc::exceedsStepLimit(const KOR::Exception & ex) {
	// Searches the whole message stack, so the limit error is still recognised when further
	// messages have been added to it.
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		if (m.m_where == STEP_LIMIT_ID)
			return true;
	return false;
}


// Rounds a / dx to the nearest count, so the steps can come out above or below dx: a = 1 with dx =
// 0.3 gives 3 steps of 0.333, and dx = 0.4 gives 2.5, rounded up to 3 steps.
void Disc::equidistantDisc(double a, double dx, std::vector<double> & steps, std::size_t maxSteps) {
	if (!(dx > 0))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_TARGET_STEP).arg(dx), "[Disc::equidistantDisc]");
	steps.clear();
	// Past this point a / dx exceeds 1, so n cannot be 0 in the division below.
	if (a <= dx) {
		steps.push_back(a);
		return;
	}
	checkStepLimit(std::floor(a / dx + 0.5), maxSteps);
	const std::size_t n = static_cast<std::size_t>(std::floor(a / dx + 0.5));
	steps.assign(n, a / static_cast<double>(n));
	closeSum(steps, a);
}


// discMode is a bit set: 1 asks for fine steps at the lower-index side, 2 at the upper side, 3 at
// both, and 0 leaves the width whole. With geometric set, e is the ratio of the series, otherwise
// the steepness of the tanh curve, which is why its valid range depends on the flag.
void Disc::discretizeWidth(double a, int discMode, double sMin, double sMax, double e, bool geometric,
						   std::vector<double> & steps, std::size_t maxSteps)
{
	const char * const FUNC_ID = "[Disc::discretizeWidth]";
	if (!(sMin > 0))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_MIN_STEP).arg(sMin), FUNC_ID);
	if (!(sMax > 0))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_MAX_STEP).arg(sMax), FUNC_ID);
	if (geometric && (!(e >= 1) || !std::isfinite(e)))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_RATIO).arg(e), FUNC_ID);
	if (!geometric && (!(e > 0) || !std::isfinite(e)))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_STEEPNESS).arg(e), FUNC_ID);

	steps.clear();
	if (a <= sMin || discMode == 0) {
		steps.push_back(a);
		return;
	}
	// Too narrow for a graded series, which needs 3 * sMin <= a: a = 2 with sMin = 1 becomes three
	// steps of 0.667. This path and the unsplit one return before sMax is applied.
	if (sMin > a / 3) {
		checkStepLimit(3, maxSteps);
		steps.assign(3, a / 3);
		steps[2] = a - 2 * (a / 3);
		return;
	}
	if (discMode == 3) {
		if (geometric)
			doubleSidedDisc(a, sMin, e, steps, maxSteps);
		else
			doubleSidedStretch(a, sMin, e, steps, maxSteps);
	}
	else {
		if (geometric)
			singleSidedDisc(a, sMin, e, steps, maxSteps);
		else
			singleSidedStretch(a, sMin, e, steps, maxSteps);
		// The one-sided builders grade from the lower index, so the upper-side variant is the same
		// series turned round.
		if (discMode == 2)
			std::reverse(steps.begin(), steps.end());
	}
	// The builders know nothing of sMax; steps that grew beyond it are evened out afterwards.
	limitMaximumStep(steps, sMax, maxSteps);
}


// Takes steps s, s * c, ... from both ends at once but stores just the lower half, then fills the
// remainder r and mirrors. With a = 10, s = 1, c = 2 it stores 1 and 2, leaves r = 4, adds the
// half 2 and ends with 1, 2, 2, 2, 2, 1.
void Disc::doubleSidedDisc(double a, double s, double c, std::vector<double> & steps, std::size_t maxSteps) {
	checkSeries(a, s, c);
	steps.clear();
	double r = a;
	std::size_t mirrored = 0; // number of leading steps that are mirrored
	bool thirds = false;
	while (r > 2 * s) {
		// Another pair would leave a middle narrower than s, so the rest is divided evenly: a =
		// 10, s = 1, c = 1.5 stores 1 and 1.5, and r = 5 becomes three steps of 1.667.
		if (r - 2 * s < s) {
			thirds = true;
			break;
		}
		steps.push_back(s);
		// Each stored step counts twice because it will be mirrored. Testing inside the loop stops
		// a very small s before the vector grows large.
		checkStepLimit(2.0 * static_cast<double>(steps.size()), maxSteps);
		r -= 2 * s;
		s *= c;
	}
	if (thirds) {
		const double t = r / 3;
		// The tolerance keeps rounding noise from rejecting a third that equals the last step. If
		// the thirds really are smaller, two halves are used, which exceed s and hence the last
		// step: a = 4.5, s = 1, c = 1 gives 1, 1.25, 1.25, 1.
		if (steps.empty() || t * SERIES_TOLERANCE >= steps.back()) {
			steps.push_back(t);
			mirrored = steps.size();	// up to and including the first third
			steps.push_back(t);			// the middle one
		}
		else {
			steps.push_back(r / 2);
			mirrored = steps.size();	// two halves in the middle
		}
	}
	else {
		const double h = r / 2;
		if (steps.empty() || h * SERIES_TOLERANCE >= steps.back()) {
			steps.push_back(h);
			mirrored = steps.size();
		}
		else {
			// Taken before the push so that the middle element is not mirrored: a = 9, s = 1, c =
			// 2 gives 1, 2, 3, 2, 1. The loop takes a pair only if at least s remains, so r is no
			// narrower than its neighbours.
			mirrored = steps.size();
			steps.push_back(r);			// one middle element
		}
	}
	for (std::size_t i = mirrored; i > 0; --i)
		steps.push_back(steps[i - 1]);
	closeSum(steps, a);
}


// Takes growing steps from the lower end until the rest r is no larger than the next one, then
// spreads r over the tail. With a = 10, s = 1, c = 2 the loop stores 1, 2, 4 and leaves r = 3.
void Disc::singleSidedDisc(double a, double s, double c, std::vector<double> & steps, std::size_t maxSteps) {
	checkSeries(a, s, c);
	steps.clear();
	double r = a;
	while (r != 0 && r > s) {
		steps.push_back(s);
		checkStepLimit(static_cast<double>(steps.size()), maxSteps);
		r -= s;
		s *= c;
	}
	double q = r / 2;
	std::size_t k = 0;
	// Draws stored steps into the even tail while they are wider than q, so that the widths do not
	// drop towards the end. For r = 3, q is 1.5; the 4 joins, making r = 7 and q = 2.333; the 2
	// stays, and the result is 1, 2 and three times 2.333.
	while (k < steps.size() && steps[steps.size() - 1 - k] > q) {
		r += steps[steps.size() - 1 - k];
		++k;
		q = r / static_cast<double>(k + 2);
	}
	for (std::size_t i = 0; i < k; ++i)
		steps[steps.size() - 1 - i] = q;
	steps.push_back(q);
	steps.push_back(q);
	closeSum(steps, a);
}


// Replaces the block from the first to the last step above sMax by equal steps, including smaller
// ones that lie between them. The total width is kept.
void Disc::limitMaximumStep(std::vector<double> & steps, double sMax, std::size_t maxSteps) {
	if (!(sMax > 0))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_MAX_STEP).arg(sMax), "[Disc::limitMaximumStep]");
	// f == steps.size() means that no step was too large, which also covers an empty vector.
	std::size_t f = steps.size(), l = 0;
	for (std::size_t i = 0; i < steps.size(); ++i) {
		if (steps[i] > sMax) {
			if (f == steps.size())
				f = i;
			l = i;
		}
	}
	if (f == steps.size())
		return;
	double S = sum(steps, f, l + 1);
	double n = std::ceil(S / sMax);
	double q = S / n;
	bool recalc = false;
	// The equal step may be narrower than the neighbour outside the block, so up to one neighbour
	// per side is drawn in and the division repeated. 1, 2.5, 4, 2.5, 1 with sMax = 3 first gives
	// q = 2, then S = 9 and q = 3, ending in 1, 3, 3, 3, 1.
	if (f > 0 && steps[f - 1] > q) {
		--f;
		recalc = true;
	}
	if (l + 1 < steps.size() && steps[l + 1] > q) {
		++l;
		recalc = true;
	}
	if (recalc) {
		S = sum(steps, f, l + 1);
		n = std::ceil(S / sMax);
		q = S / n;
	}
	// Kept steps plus new ones, tested before n is cast and the vector allocated.
	checkStepLimit(static_cast<double>(steps.size() - (l + 1 - f)) + n, maxSteps);
	const std::size_t count = static_cast<std::size_t>(n);
	std::vector<double> middle(count, q);
	middle.back() = S - static_cast<double>(count - 1) * q;
	steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(f), steps.begin() + static_cast<std::ptrdiff_t>(l + 1));
	steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(f), middle.begin(), middle.end());
}


// Maps the index range F..L to the grid in which cells a..b were replaced by c..d; g is the change
// in cell count. The arithmetic is signed because g is negative when cells vanish, and d is c - 1
// when nothing replaces them.
void Disc::adjustIndexRange(unsigned int & F, unsigned int & L, long long a, long long b, long long c, long long d) {
	const long long g = (d - c) - (b - a);
	const long long f = F, l = L;
	if (l < a)
		return;
	if (f > b) {
		F = static_cast<unsigned int>(f + g);
		L = static_cast<unsigned int>(l + g);
	}
	else if (a <= f && l <= b) {
		// A range inside the block spreads over the whole replacement, so a cell split into three
		// hands its assignment to all three.
		F = static_cast<unsigned int>(c);
		L = static_cast<unsigned int>(d);
	}
	else if (a < f && f <= b && b < l) {
		// With 2..4 replaced by 2..2, g is -2 and a range 3..6 becomes 2..4. A range that instead
		// ends inside the block, such as 0..3, is cut back to 0..1 by the last branch.
		F = static_cast<unsigned int>(a);
		L = static_cast<unsigned int>(l + g);
	}
	else if (f == a && l > b)
		L = static_cast<unsigned int>(l + g);
	else if (f < a && l >= b)
		L = static_cast<unsigned int>(l + g);
	else // f < a <= l < b
		L = static_cast<unsigned int>(a - 1);
}


// A side assignment lies on one face, so its range holds a single line across that face. After a
// split has widened column 2 to 2..4, a left side returns to column 2 and a right side moves to
// column 4; other locations keep their extent.
void Disc::collapseOntoSide(Assignment & a) {
	Range & r = a.m_range;
	switch (a.m_location) {
		case Assignment::AL_Left	: r.m_right = r.m_left; break;
		case Assignment::AL_Right	: r.m_left = r.m_right; break;
		case Assignment::AL_Bottom	: r.m_top = r.m_bottom; break;
		case Assignment::AL_Top		: r.m_bottom = r.m_top; break;
		case Assignment::AL_Back	: r.m_front = r.m_back; break;
		case Assignment::AL_Front	: r.m_back = r.m_front; break;
		default : ;
	}
}


// Replaces cells first..last of one direction and carries the assignments along. nx, ny and nz are
// the cell counts before the change. newSteps must not be the same vector as steps, since cells
// are erased before it is read.
void Disc::modifySteps(int dir, const std::vector<double> & newSteps, unsigned int first, unsigned int last,
					   unsigned int nx, unsigned int ny, unsigned int nz, std::vector<double> & steps,
					   std::vector<Assignment> & assignments)
{
	const char * const FUNC_ID = "[Disc::modifySteps]";
	if (dir != 1 && dir != 2 && dir != 4)
		throw KOR::Exception(MSG_INVALID_DIR, FUNC_ID);
	if (first > last || last >= steps.size())
		throw KOR::Exception(KOR::FormatText(MSG_CELLS_OUTSIDE).arg(first).arg(last).arg(steps.size()), FUNC_ID);

	// Upper edge of the replaced cells in old coordinates; it and wOld must be taken before the
	// erase.
	const double E = sum(steps, 0, last + 1);
	const double wOld = sum(steps, first, last + 1);
	steps.erase(steps.begin() + first, steps.begin() + last + 1);
	steps.insert(steps.begin() + first, newSteps.begin(), newSteps.end());
	const double delta = sum(newSteps, 0, newSteps.size()) - wOld;

	const long long n = static_cast<long long>(newSteps.size());
	Range oldRange(0, 0, 0, nx - 1, ny - 1, nz - 1);
	if (dir == 1) { oldRange.m_left = first; oldRange.m_right = last; }
	else if (dir == 2) { oldRange.m_bottom = first; oldRange.m_top = last; }
	else { oldRange.m_back = first; oldRange.m_front = last; }

	// An empty replacement deletes the cells. Assignments lying entirely in them are dropped
	// first, because their range would otherwise end before it starts.
	if (newSteps.empty()) {
		assignments.erase(std::remove_if(assignments.begin(), assignments.end(),
			[&oldRange](const Assignment & a) {
				return a.m_location != Assignment::AL_Coordinate && oldRange.contains(a.m_range);
			}), assignments.end());
	}

	for (Assignment & a : assignments) {
		if (a.m_location == Assignment::AL_Coordinate) {
			// Points at or above the upper edge move with the change in total width; those inside
			// or below the replaced cells stay. For a pure split delta is zero apart from
			// rounding.
			double & coord = (dir == 1) ? a.m_x : (dir == 2 ? a.m_y : a.m_z);
			if (coord >= E)
				coord += delta;
			continue; // a point has no cell indices
		}
		unsigned int & F = firstOf(dir, a.m_range);
		unsigned int & L = lastOf(dir, a.m_range);
		adjustIndexRange(F, L, first, last, first, static_cast<long long>(first) + n - 1);
		collapseOntoSide(a);
	}
}


// Splits one cell per selected direction, the first of range, and extends range over the result.
// With equidistant set, sMin serves as the target step, and discMode, sMax and stretch have no
// effect.
void Disc::discretizeDirection(KOR::UnitVector & xSteps, KOR::UnitVector & ySteps, KOR::UnitVector & zSteps,
							   std::vector<Assignment> & assignments, int dirMask, Range & range,
							   bool equidistant, int discMode, double sMin, double sMax, double stretch,
							   bool geometric, std::size_t maxSteps)
{
	const char * const FUNC_ID = "[Disc::discretizeDirection]";
	// A geometric ratio is used as given; for the tanh curve the value is mapped linearly to a
	// steepness, 1 becoming 2.1.
	const double e = geometric ? stretch : 0.5 * stretch + 1.6;
	for (int dir = 1; dir <= 4; dir *= 2) {
		if ((dirMask & dir) == 0)
			continue;
		std::vector<double> & steps = stepsOf(dir, xSteps, ySteps, zSteps).m_values;
		const unsigned int first = firstOf(dir, range);
		if (first >= steps.size())
			throw KOR::Exception(KOR::FormatText(MSG_CELLS_OUTSIDE).arg(first).arg(first).arg(steps.size()), FUNC_ID);
		const double w = steps[first];
		if (sMin >= w)
			return;
		std::vector<double> newSteps;
		// the other steps of the direction stay: the rest of the limit is the width's
		std::size_t budget = 0;
		if (maxSteps != 0) {
			// Keeps budget at 1 or more; otherwise the unsigned subtraction could wrap or yield 0,
			// which lifts the limit. With maxSteps = 100 and 40 steps present, the cell may take
			// 61.
			checkStepLimit(static_cast<double>(steps.size()), maxSteps);
			budget = maxSteps - (steps.size() - 1);
		}
		try {
			if (equidistant)
				equidistantDisc(w, sMin, newSteps, budget);
			else
				discretizeWidth(w, discMode, sMin, sMax, e, geometric, newSteps, budget);
		}
		catch (KOR::Exception & ex) {
			// The infinite count is certain to throw, replacing the error that quotes the cell's
			// budget; other errors pass on unchanged.
			if (exceedsStepLimit(ex))
				checkStepLimit(UNLIMITED_COUNT, maxSteps);	// told with the caller's limit
			throw;
		}
		modifySteps(dir, newSteps, first, first,
					static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
					static_cast<unsigned int>(zSteps.size()), steps, assignments);
		lastOf(dir, range) = first + static_cast<unsigned int>(newSteps.size()) - 1;
	}
}


// Collects mode bits over the cells of line i: 1 when a cell with material has a material
// neighbour or an interface on its lower side, 2 likewise for the upper side. Cells without
// material are skipped, so an empty line yields 0 and stays unsplit.
int Disc::discModeOfLine(const AssignmentGrid & grid, const BoundaryIDGrid & bid, int dir, unsigned int i,
						 const std::set<std::string> & singleCellMaterials)
{
	const int d = dir == 1 ? 0 : (dir == 2 ? 1 : 2);
	const unsigned int n[3] = {grid.m_nx, grid.m_ny, grid.m_nz};
	const unsigned int lowerSide = d == 0 ? BoundaryIDGrid::S_Left : (d == 1 ? BoundaryIDGrid::S_Bottom : BoundaryIDGrid::S_Back);
	const unsigned int upperSide = d == 0 ? BoundaryIDGrid::S_Right : (d == 1 ? BoundaryIDGrid::S_Top : BoundaryIDGrid::S_Front);
	// the two other directions span the whole grid
	const int o1 = (d == 0) ? 1 : 0;
	const int o2 = (d == 2) ? 1 : 2;
	int mode = 0;
	bool onlySingleCellMaterials = true;
	for (unsigned int j1 = 0; j1 < n[o1]; ++j1) {
		for (unsigned int j2 = 0; j2 < n[o2]; ++j2) {
			unsigned int c[3];
			c[d] = i;
			c[o1] = j1;
			c[o2] = j2;
			const MaterialReference * m = grid.cell(c[0], c[1], c[2]).m_material;
			if (m == nullptr)
				continue;
			// Has to come before the shortcut for mode 3: a single material outside the set
			// decides whether the mode counts at all.
			if (singleCellMaterials.count(m->m_name) == 0)
				onlySingleCellMaterials = false;
			if (mode == 3)
				continue;
			const unsigned int mask = bid.mask(c[0], c[1], c[2]);
			if (i == 0) {
				if (mask & lowerSide)
					mode |= 1;
			}
			else {
				unsigned int p[3] = {c[0], c[1], c[2]};
				--p[d];
				if (grid.cell(p[0], p[1], p[2]).m_material != nullptr || (mask & lowerSide))
					mode |= 1;
			}
			if (i + 1 == n[d]) {
				if (mask & upperSide)
					mode |= 2;
			}
			else {
				unsigned int p[3] = {c[0], c[1], c[2]};
				++p[d];
				if (grid.cell(p[0], p[1], p[2]).m_material != nullptr || (mask & upperSide))
					mode |= 2;
			}
		}
		// Neither result can change any more, as bits are only added and the flag only falls.
		if (mode == 3 && !onlySingleCellMaterials)
			break;
	}
	return onlySingleCellMaterials ? 0 : mode;
}


void Disc::autoDisc(const AssignmentGrid & grid, KOR::UnitVector & xSteps, KOR::UnitVector & ySteps,
					KOR::UnitVector & zSteps, std::vector<Assignment> & assignments, int dirMask, Range & range,
					double sMin, double sMax, double stretch, bool geometric, std::size_t maxSteps,
					const std::set<std::string> & singleCellMaterials)
{
	const char * const FUNC_ID = "[Disc::autoDisc]";
	const unsigned int nx = static_cast<unsigned int>(xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(ySteps.size());
	const unsigned int nz = static_cast<unsigned int>(zSteps.size());
	if (grid.m_nx != nx || grid.m_ny != ny || grid.m_nz != nz)
		throw KOR::Exception(KOR::FormatText(MSG_GRID_MISMATCH).arg(grid.m_nx).arg(grid.m_ny).arg(grid.m_nz)
							 .arg(nx).arg(ny).arg(nz), FUNC_ID);
	// An inverted range is let through: it marks a direction with nothing to split, which is
	// skipped below.
	if ((range.m_left <= range.m_right && range.m_right >= nx) ||
		(range.m_bottom <= range.m_top && range.m_top >= ny) ||
		(range.m_back <= range.m_front && range.m_front >= nz))
	{
		throw KOR::Exception(KOR::FormatText(MSG_RANGE_OUTSIDE).arg(range.toString()).arg(nx).arg(ny).arg(nz), FUNC_ID);
	}

	KOR::message(MSG_UPDATING_BID_GRID, KOR::MSG_PROGRESS, FUNC_ID, 3);
	BoundaryIDGrid bid;
	updateBoundaryIDGrid(nx, ny, nz, assignments, bid);
	const double e = geometric ? stretch : 0.5 * stretch + 1.6;

	struct DirInfo {
		int				dir;
		unsigned int	lowerSide, upperSide;
		const char *	title;
		const char *	line;
	};
	const DirInfo dirs[3] = {
		{1, BoundaryIDGrid::S_Left, BoundaryIDGrid::S_Right, MSG_DISC_COLUMNS, MSG_DISC_COLUMN},
		{2, BoundaryIDGrid::S_Bottom, BoundaryIDGrid::S_Top, MSG_DISC_ROWS, MSG_DISC_ROW},
		{4, BoundaryIDGrid::S_Back, BoundaryIDGrid::S_Front, MSG_DISC_PLANES, MSG_DISC_PLANE}
	};

	// disc modes and splits, all from the grid at entry
	std::vector<std::vector<double> > splits[3];
	// This pass changes nothing, so an error while splitting leaves steps, assignments and range
	// as they were. Applying each split at once would also shift the indices by which grid and bid
	// are read.
	for (int d = 0; d < 3; ++d) {
		const DirInfo & di = dirs[d];
		if ((dirMask & di.dir) == 0)
			continue;
		const unsigned int first = firstOf(di.dir, range);
		const unsigned int last = lastOf(di.dir, range);
		if (first > last)
			continue;
		const unsigned int n[3] = {nx, ny, nz};
		const unsigned int count = n[d];
		const std::vector<double> & steps = stepsOf(di.dir, xSteps, ySteps, zSteps).m_values;
		KOR::message(di.title, KOR::MSG_PROGRESS, FUNC_ID, 3);
		// steps of the direction so far: those outside the range, then each split
		std::size_t used = count - (last - first + 1);
		for (unsigned int i = first; i <= last; ++i) {
			const int mode = discModeOfLine(grid, bid, di.dir, i, singleCellMaterials);
			std::vector<double> split;
			std::size_t budget = 0;
			if (maxSteps != 0) {
				// the lines still to come take at least one step each
				const std::size_t later = last - i;
				// With 10 cells, range 2..4 and maxSteps = 20, used starts at 7 and later at 2, so
				// the first line may take 11 steps. The check also keeps budget from reaching 0,
				// which would mean no limit.
				checkStepLimit(static_cast<double>(used + later + 1), maxSteps);
				budget = maxSteps - used - later;
			}
			try {
				discretizeWidth(steps[i], mode, sMin, sMax, e, geometric, split, budget);
			}
			catch (KOR::Exception & ex) {
				if (exceedsStepLimit(ex))
					checkStepLimit(UNLIMITED_COUNT, maxSteps);	// told with the caller's limit
				throw;
			}
			used += split.size();
			KOR::message(KOR::FormatText(di.line).arg(i - first).arg(steps[i]).arg(mode), KOR::MSG_PROGRESS, FUNC_ID, 3);
			KOR::message(KOR::FormatText(MSG_ELEMENTS).arg(split.size()), KOR::MSG_CONTINUED, FUNC_ID, 3);
			splits[d].push_back(split);
		}
	}

	// applying them: x, then y, then z
	for (int d = 0; d < 3; ++d) {
		if (splits[d].empty())
			continue;
		const int dir = dirs[d].dir;
		std::vector<double> & steps = stepsOf(dir, xSteps, ySteps, zSteps).m_values;
		const unsigned int first = firstOf(dir, range);
		unsigned int inserted = 0;
		for (const std::vector<double> & split : splits[d]) {
			// Earlier splits have pushed the remaining cells up: with first = 2 and a first split
			// of 3 steps, the second old cell is found at 5.
			const unsigned int cell = first + inserted;
			modifySteps(dir, split, cell, cell,
						static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
						static_cast<unsigned int>(zSteps.size()), steps, assignments);
			inserted += static_cast<unsigned int>(split.size());
		}
		lastOf(dir, range) = first + inserted - 1;
	}
}

} // namespace VALLORN
