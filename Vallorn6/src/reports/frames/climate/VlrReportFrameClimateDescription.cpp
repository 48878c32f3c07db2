/*
 * Shows the station data of the location climate file as a table of labels and values, followed by
 * the file's comment. The base class reads the file and calls addClimateItems, which evaluates the
 * statistics first and only then fills the table and the inherited message frame. Table and frame
 * are members because the report items are given pointers to them.
 */
#include "VlrReportFrameClimateDescription.h"

#include <KOR_Exception.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportHtmlText.h"
#include "VlrReportSettings.h"

VlrReportFrameClimateDescription::VlrReportFrameClimateDescription(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameLocationClimateBase(report, textDocument, "VlrReportFrameClimateDescription"),
	m_descriptionTable(true, QSize())
{
}


QString VlrReportFrameClimateDescription::title() const {
	return tr("Location (outdoor) climate description");
}


// If the statistics throw, no item has been added yet, and the base class writes the error into
// m_messageFrame, the same frame that otherwise carries the comment.
void VlrReportFrameClimateDescription::addClimateItems(const ZELM::ClimateDataLoader & climate,
													   const VlrReportSettings & settings, QPaintDevice * paintDevice,
													   double width, double s)
{
	// the series lengths are checked there: a broken file throws instead of being read past its end
	const VlrReportClimateStatistics::TemperatureAndRain stats = VlrReportClimateStatistics::temperatureAndRain(climate);

	// Two columns and six rows: the row count has to match the rows array and the loop below.
	VlrReportFrameConventions::prepareTable(m_descriptionTable, settings, 2, 6, 0, QVector<double>{30, 70});
	// Station texts are escaped because they come from the file. A mean or rain load that cannot
	// be given goes through valueText with false, so the 0 passed there is not a measured zero.
	// The %L1 placeholder formats the number for the locale.
	const QString rows[6][2] = {
		{ tr("City"), htmlEscapedText(QString::fromStdString(climate.m_city)) },
		{ tr("Country"), htmlEscapedText(QString::fromStdString(climate.m_country)) },
		{ tr("WMO Code"), htmlEscapedText(QString::fromStdString(climate.m_wmoCode)) },
		{ tr("Source"), htmlEscapedText(QString::fromStdString(climate.m_source)) },
		{ tr("Mean temperature"), stats.hasMeanTemperature()
			? VlrReportFrameConventions::number("%L1 C", stats.meanTemperature, 1)
			: VlrReportClimateStatistics::valueText(0, false, 1) },
		{ tr("Rain load"), stats.hasRainLoad()
			? VlrReportFrameConventions::number("%L1 mm/a", stats.rainLoad, 0)
			: VlrReportClimateStatistics::valueText(0, false, 0) }
	};
	for (int r = 0; r < 6; ++r) {
		// Cells are addressed by column first, then row.
		m_descriptionTable.setCellText(0, r, rows[r][0], Qt::AlignLeft);
		m_descriptionTable.setCellText(1, r, rows[r][1], Qt::AlignLeft);
	}
	addItem(new Wendle::ReportFrameItemTable(&m_descriptionTable, paintDevice, width, s, 0, true));

	// the comment is plain text of the file (user-written or downloaded), never markup
	m_messageFrame.setText(htmlEscapedText(QString::fromStdString(climate.m_comment)));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_messageFrame, paintDevice, width, s, 0, true));
}
