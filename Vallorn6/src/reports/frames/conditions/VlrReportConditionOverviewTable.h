/*	The overview table of the 2D condition frames: number, colour of the condition in the
	sketches and name, one row per assigned name.
*/
#ifndef VlrReportConditionOverviewTableH
#define VlrReportConditionOverviewTableH

#include <map>

#include <QColor>
#include <QStringList>

#include <Wendle_ReportTable.h>

class VlrReportSettings;

/*! Fills the table with the header row (translated in the context) and one row per name.
	A name without colour is entered into the map with an invalid colour.
*/
void fillConditionOverviewTable(Wendle::Table & table, const VlrReportSettings & settings, const QStringList & names,
								std::map<QString, QColor> & colors, const char * context);

#endif // VlrReportConditionOverviewTableH
