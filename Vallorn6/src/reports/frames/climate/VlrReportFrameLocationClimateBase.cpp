/*
 * Runs the common sequence of the location climate frames: title, file lookup, reading, then the
 * derived frame's items or a message in their place. Derived classes supply title() and
 * addClimateItems(), and update() calls both. Each way out of update() ends with the update of
 * Wendle::ReportFrameBase, after the items have been added.
 */
#include "VlrReportFrameLocationClimateBase.h"

#include <cassert>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrReportClimateStatistics.h"
#include "VlrReportLocationClimateFile.h"
#include "VlrReportSettings.h"

namespace {

/*! Translated in the context of the frame that shows it. */
const char * const TEXT_NO_LOCATION = QT_TRANSLATE_NOOP("VlrReportFrameClimateDescription", "No location set.");

} // namespace

// The context pointer is stored, not copied, so it must outlive the frame; a string literal does.
VlrReportFrameLocationClimateBase::VlrReportFrameLocationClimateBase(Wendle::Report * report, QTextDocument * textDocument,
																	 const char * context) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_messageFrame(textDocument),
	m_context(context)
{
}


void VlrReportFrameLocationClimateBase::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	const VALLORN::Project * prj = reportProject(m_report);
	// Reached without settings only where assert is compiled out; a report without a project comes
	// here in every build, and no title is added.
	if (derivedSettings == nullptr || prj == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(title()));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	const KOR::Path file = locationClimateFile(*prj);
	if (!file.isValid()) {
		m_messageFrame.setText(QString("<h2>%1</h2>").arg(QCoreApplication::translate(m_context, TEXT_NO_LOCATION)));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_messageFrame, paintDevice, width, s, 0, true));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	try {
		// The loader lives only inside this block, so addClimateItems must not leave items that
		// refer to it.
		ZELM::ClimateDataLoader climate;
		climate.readClimateData(file, false);
		addClimateItems(climate, *derivedSettings, paintDevice, width, s);
	}
	catch (KOR::Exception & ex) {
		// Covers reading as well as evaluation. Items that addClimateItems added before throwing
		// stay in front of this message; exceptions of types not derived from KOR::Exception pass
		// through to the caller.
		m_messageFrame.setText(VlrReportClimateStatistics::locationReadErrorHtml(m_context, QString::fromStdString(ex.what())));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_messageFrame, paintDevice, width, s, 0, true));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
