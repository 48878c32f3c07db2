/*
 * Turns the texts and curves collected by a model helper into report items. The report settings
 * are checked before the caller's table is touched, then the table is filled and handed to the
 * frame. The charts follow with the same spacing, and their order on the page is the order of the
 * calls here.
 */
#include "VlrReportAdaptiveIndoorClimateDescription.h"

#include <cassert>

#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>

#include "VlrReportSettings.h"

void addAdaptiveIndoorClimateDescription(Wendle::Report * report, Wendle::Table & table,
										 const VlrAdaptiveIndoorClimateDescription & description,
										 const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame,
										 QPaintDevice * paintDevice, double width, bool itemFlag)
{
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(report->reportSettings());
	assert(settings != nullptr && "derivedSettings != nullptr");
	if (settings == nullptr)
		return;
	const double a = report->spacing(report->m_textProperties.H2.spacing);
	const std::vector<std::pair<QString, QString>> & rows = description.tableRows;
	table.set(settings->m_tablePrepare.get(2, description.tableRowCount, 1, 100));
	table.setFixedColumnSizes(QVector<double>{65, 35});
	// Cell arguments are column before row; each of the first two rows becomes one cell over both
	// columns, which is why their second text is not written below.
	table.mergeCells(0, 0, 2, 1);
	table.mergeCells(0, 1, 2, 1);
	for (std::size_t i = 0; i < rows.size(); ++i) {
		const int row = int(i);
		if (row < 2)
			table.setCellText(0, row, rows[i].first, Qt::AlignCenter);
		else {
			table.setCellText(0, row, rows[i].first);
			table.setCellText(1, row, rows[i].second);
		}
	}
	// The item gets the address of the caller's table, so later changes to that table also reach
	// this item.
	frame->addItem(new Wendle::ReportFrameItemTable(&table, paintDevice, width, 2 * a, 0, itemFlag));
	addCharacteristicCharts(frame, paintDevice, width, a, a, description.temperatureAxisTitle, Qt::red,
							description.temperatureCurve, description.moistureAxisTitle, Qt::blue,
							description.moistureCurve, itemFlag);
	addGeneratedIndoorClimateCharts(frame, iface, paintDevice, width, a, itemFlag);
}
