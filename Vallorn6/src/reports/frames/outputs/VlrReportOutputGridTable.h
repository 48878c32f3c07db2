/*	The table of the output grids of the output frames: per grid one row for each of its
	intervals (its name in the first), with the start, duration and step size of the interval.
	The intervals are shown chained as the solver runs them; a grid whose intervals cannot be
	chained is shown as stored, and a grid without intervals takes one row with its name and
	"-" cells.
*/
#ifndef VlrReportOutputGridTableH
#define VlrReportOutputGridTableH

#include <vector>

#include <QString>

#include <Wendle_ReportTable.h>

namespace VALLORN {
	class Interval;
	class OutputGrid;
}

class VlrReportSettings;

/*! Fills the output grid table. */
class VlrReportOutputGridTable {
public:
	/*! Lays the table out from the settings and fills it; texts translated in the context. */
	static void fill(Wendle::Table & table, const VlrReportSettings & settings, const std::vector<VALLORN::OutputGrid> & grids,
					 const char * context);
	/*! The duration column of an interval: its length as a time span, "-" when it has neither
		duration nor end or runs open (longer than 1e15 s).
	*/
	static QString durationText(const VALLORN::Interval & interval);
};

#endif // VlrReportOutputGridTableH
