/*	Checks of the row times of a result file before a continuation appends to it.

	A continuation keeps the rows of a file up to the restart time and appends the rest.
	Rows that go backwards or repeat, or a row missing in the middle, would stay in the
	file for good and pass for results. The grid a file was written with may differ from
	the current one (outputs may change between a run and its continuation), so a
	missing row is read off the file's own rows: within an interval of a grid the rows
	are equally spaced, and a step that is a whole multiple of the equal steps around it
	is a row that went missing. The times are compared with the rounding of an ASCII
	file (six significant digits) in mind.
*/
#ifndef VALLORN_MODEL_RowTimesH
#define VALLORN_MODEL_RowTimesH

#include <cstddef>
#include <vector>

namespace VALLORN_MODEL {

/*! What is wrong with the row times of a file. */
struct RowTimesFault {
	enum Kind {
		/*! The rows go forward without a gap that can be told. */
		RTF_None,
		/*! Row `row` is not later than the row before it. */
		RTF_OutOfOrder,
		/*! Rows are missing before row `row`: its step is `step`, the steps around it `regular`. */
		RTF_Gap
	};
	Kind			kind = RTF_None;
	/*! Index (0-based) of the row at fault. */
	std::size_t		row = 0;
	/*! Step from the row before to row `row`, s (RTF_Gap). */
	double			step = 0;
	/*! The equal steps around it, s (RTF_Gap). */
	double			regular = 0;
};

/*! Scans row times (s, in file order) for rows out of order and for a missing row. The
	last row is left out of the gap check: it may be the first one of a changed grid
	(the caller compares it with the schedule). Allocates nothing.
*/
RowTimesFault findRowTimesFault(const std::vector<double> & times);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_RowTimesH
