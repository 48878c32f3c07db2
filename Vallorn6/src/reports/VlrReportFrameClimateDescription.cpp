/*
 * Builds the frame in one pass of update(): the title first, then either a message or the station
 * table followed by the file's comment. The items refer to text frames and a table that are
 * members here, so the contents are copied out of the climate loader, which lives just for the try
 * block. One text frame serves three outcomes: no location, a failed read, and the comment of a
 * file that was read. The base class update() runs last, once the items have been added.
 */
#include "VlrReportFrameClimateDescription.h"

#include <cassert>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportHtmlText.h"
#include "VlrReportLocationClimateFile.h"
#include "VlrReportSettings.h"

namespace {

// Marked for translation here and looked up by tr() where it is used. The context has to equal the
// class name in Q_DECLARE_TR_FUNCTIONS, otherwise the lookup misses and the English text is shown.
const char * const TEXT_NO_LOCATION = QT_TRANSLATE_NOOP("VlrReportFrameClimateDescription", "No location set.");

} // namespace

VlrReportFrameClimateDescription::VlrReportFrameClimateDescription(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_descriptionTable(true, QSize()),
	m_commentFrame(textDocument)
{
}


void VlrReportFrameClimateDescription::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	const VALLORN::Project * prj = reportProject(m_report);
	// The assert above acts in debug builds alone; in a release build null settings end up here,
	// before the title is added.
	if (derivedSettings == nullptr || prj == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Location (outdoor) climate description")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	const KOR::Path file = locationClimateFile(*prj);
	if (!file.isValid()) {
		m_commentFrame.setText(QString("<h2>%1</h2>").arg(tr(TEXT_NO_LOCATION)));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_commentFrame, paintDevice, width, s, 0, true));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	try {
		ZELM::ClimateDataLoader climate;
		climate.readClimateData(file, false);
		// the series lengths are checked there: a broken file throws instead of being read past its end
		const VlrReportClimateStatistics::TemperatureAndRain stats = VlrReportClimateStatistics::temperatureAndRain(climate);

		// Reached after reading and statistics have succeeded, so an exception from either leaves
		// the title and the error heading without a table. The 6 here, the array bound and the
		// loop limit belong together: a further row needs all three changed.
		VlrReportFrameConventions::prepareTable(m_descriptionTable, *derivedSettings, 2, 6, 0, QVector<double>{30, 70});
		// Station texts are escaped because a "<" from the file would otherwise be taken as
		// markup. Where the statistics have no mean temperature or rain load, the cell text comes
		// from valueText() and the statistics member is not read.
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
			m_descriptionTable.setCellText(0, r, rows[r][0], Qt::AlignLeft);
			m_descriptionTable.setCellText(1, r, rows[r][1], Qt::AlignLeft);
		}
		addItem(new Wendle::ReportFrameItemTable(&m_descriptionTable, paintDevice, width, s, 0, true));

		// the comment is plain text of the file (user-written or downloaded), never markup
		m_commentFrame.setText(htmlEscapedText(QString::fromStdString(climate.m_comment)));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_commentFrame, paintDevice, width, s, 0, true));
	}
	catch (KOR::Exception & ex) {
		// Takes over the text frame that would have held the comment. Other exception types than
		// KOR::Exception are not caught and leave update() before the base class call.
		m_commentFrame.setText(VlrReportClimateStatistics::locationReadErrorHtml("VlrReportFrameClimateDescription",
																				 QString::fromStdString(ex.what())));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_commentFrame, paintDevice, width, s, 0, true));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
