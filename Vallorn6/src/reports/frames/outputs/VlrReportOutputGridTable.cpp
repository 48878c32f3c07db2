/*
 * Builds the output grid table in two passes over the grids: the first counts the rows so that the
 * table can be laid out, the second writes them in the same order. A grid with intervals is copied
 * and its copy chained before its rows are written. For each interval durationText() decides
 * between a time span and a dash.
 */
#include "VlrReportOutputGridTable.h"

#include <algorithm>

#include <QCoreApplication>

#include <VALLORN_OutputGrid.h>

#include "VlrReportFrameConventions.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportSettings.h"

namespace {

/*! Intervals longer than this run to the end of the simulation. */
const double OPEN_DURATION = 1e15;

} // namespace


QString VlrReportOutputGridTable::durationText(const VALLORN::Interval & interval) {
	const KOR::Parameter & duration = interval.m_para[VALLORN::Interval::P_Duration];
	const KOR::Parameter & end = interval.m_para[VALLORN::Interval::P_End];
	// an interval given by its end has a length as well
	if (duration.m_name.empty() && end.m_name.empty())
		return QString("-");
	// A given duration takes precedence; interval.duration() is asked only when the end alone is
	// given.
	const double d = duration.m_name.empty() ? interval.duration() : duration.m_value;
	// The negated comparison also turns NaN into a dash, which a plain d > OPEN_DURATION would let
	// through.
	if (!(d <= OPEN_DURATION))
		return QString("-");
	return formatTimeSpan(d);
}


void VlrReportOutputGridTable::fill(Wendle::Table & table, const VlrReportSettings & settings,
									const std::vector<VALLORN::OutputGrid> & grids, const char * context)
{
	// One header row plus at least one row per grid: grids with 3, 0 and 1 intervals need 1 + 3 +
	// 1 + 1 = 6 rows.
	int rows = 1;
	for (const VALLORN::OutputGrid & g : grids)
		rows += std::max<int>(1, int(g.m_intervals.size()));
	VlrReportFrameConventions::prepareTable(table, settings, 4, rows, 1, QVector<double>{40, 20, 20, 20});
	VlrReportFrameConventions::setHeaderCell(table, 0, 0, QCoreApplication::translate(context, "<b>Name</b>"));
	VlrReportFrameConventions::setHeaderCell(table, 1, 0, QCoreApplication::translate(context, "<b>Start time</b>"));
	VlrReportFrameConventions::setHeaderCell(table, 2, 0, QCoreApplication::translate(context, "<b>Duration</b>"));
	VlrReportFrameConventions::setHeaderCell(table, 3, 0, QCoreApplication::translate(context, "<b>Step size</b>"));
	int r = 1;
	for (const VALLORN::OutputGrid & stored : grids) {
		const QString name = VlrReportFrameConventions::userText(stored.m_name);
		// a grid without intervals keeps the row reserved for it
		if (stored.m_intervals.empty()) {
			table.setCellText(0, r, name, Qt::AlignLeft);
			for (int c = 1; c < 4; ++c)
				table.setCellText(c, r, "-", Qt::AlignCenter);
			++r;
			continue;
		}
		VALLORN::OutputGrid grid = stored;
		// A throw may leave the copy partly changed, so it is reset from the stored grid and the
		// table is still filled.
		try {
			grid.setupIntervals();
		}
		catch (...) {
			grid = stored;
		}
		// The row index runs on across the grids. The rows were counted from the stored intervals,
		// so chaining has to keep their number.
		for (std::size_t i = 0; i < grid.m_intervals.size(); ++i, ++r) {
			const VALLORN::Interval & iv = grid.m_intervals[i];
			if (i == 0)
				table.setCellText(0, r, name, Qt::AlignLeft);
			table.setCellText(1, r, formatTimeSpan(iv.m_para[VALLORN::Interval::P_Start].m_value), Qt::AlignCenter);
			table.setCellText(2, r, durationText(iv), Qt::AlignCenter);
			table.setCellText(3, r, formatTimeSpan(iv.m_para[VALLORN::Interval::P_StepSize].m_value), Qt::AlignCenter);
		}
	}
}
