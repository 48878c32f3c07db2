/*	Row times of a result file: order and missing rows. */
#include "VALLORN_MODEL_RowTimes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VALLORN_MODEL {

// Relative difference up to which two steps between rows count as equal, beyond the
// rounding of the times.
static const double ROW_STEP_TOLERANCE		= 1e-3;
// Rounding of a time in a result file relative to the time: ASCII files carry six
// significant digits, so a time is off by at most half of 1e-5 of its magnitude.
static const double ROW_TIME_RESOLUTION		= 1e-5;
// Steps shorter than this many roundings are written too coarsely to tell a missing row
// from the rounding.
static const double MIN_RESOLVED_STEP		= 4.0;


RowTimesFault findRowTimesFault(const std::vector<double> & times) {
	RowTimesFault fault;
	for (std::size_t i = 1; i < times.size(); ++i) {
		if (times[i] > times[i - 1])
			continue;
		// steps finer than the file writes its times show as equal times (minutes in days
		// late in a year): a repeat counts where the steps around it are resolved, a step
		// back where it goes beyond the rounding
		const double resolution = ROW_TIME_RESOLUTION * std::max(std::fabs(times[i - 1]), std::fabs(times[i]));
		double regular = std::numeric_limits<double>::infinity();
		if (i >= 2)
			regular = times[i - 1] - times[i - 2];
		else if (i + 1 < times.size())
			regular = times[i + 1] - times[i];
		if (times[i] < times[i - 1] - resolution || !std::isfinite(times[i]) || regular > MIN_RESOLVED_STEP * resolution) {
			fault.kind = RowTimesFault::RTF_OutOfOrder;
			fault.row = i;
			return fault;
		}
	}
	// the second row has no step before it: there the two steps after it tell
	for (std::size_t i = 1; i + 1 < times.size(); ++i) {
		const double step = times[i] - times[i - 1];
		const double after = times[i + 1] - times[i];
		double regular = 0;
		if (i >= 2)
			regular = times[i - 1] - times[i - 2];
		else if (i + 2 < times.size())
			regular = times[i + 2] - times[i + 1];
		else
			continue;
		// each time is rounded by up to half a resolution, each step by up to one
		const double resolution = ROW_TIME_RESOLUTION * std::max(std::fabs(times[i - 1]), std::fabs(times[i + 1]));
		if (!(regular > MIN_RESOLVED_STEP * resolution))
			continue;
		if (std::fabs(regular - after) > 2 * resolution + ROW_STEP_TOLERANCE * regular)
			continue;
		const double multiple = std::round(step / regular);
		if (multiple >= 2 && std::fabs(step - multiple * regular) <= (multiple + 1) * resolution + ROW_STEP_TOLERANCE * step) {
			fault.kind = RowTimesFault::RTF_Gap;
			fault.row = i;
			fault.step = step;
			fault.regular = regular;
			return fault;
		}
	}
	return fault;
}

} // namespace VALLORN_MODEL
