/*
 * Fills a three-column table with a header row and one numbered, coloured row per condition name.
 */
#include "VlrReportConditionOverviewTable.h"

#include <QCoreApplication>

#include "VlrReportFrameConventions.h"

void fillConditionOverviewTable(Wendle::Table & table, const VlrReportSettings & settings, const QStringList & names,
								std::map<QString, QColor> & colors, const char * context)
{
	VlrReportFrameConventions::prepareTable(table, settings, 3, names.size() + 1, 1, QVector<double>{8, 6, 86});
	VlrReportFrameConventions::setHeaderCell(table, 0, 0, QCoreApplication::translate(context, "<b>Nr.</b>"));
	VlrReportFrameConventions::setHeaderCell(table, 2, 0, QCoreApplication::translate(context, "<b>Name</b>"));
	for (int i = 1; i <= names.size(); ++i) {
		table.setCellText(0, i, QString::number(i), Qt::AlignCenter);
		// Row 0 is the header, so row i shows names[i - 1]: two names give three rows, numbered 1
		// and 2. The colour column has no header text.
		table.cell(1, i).setBackgroundColor(colors[names[i - 1]]);
		table.setCellText(2, i, VlrReportFrameConventions::userText(names[i - 1]), Qt::AlignLeft);
	}
}
