/*
 * Puts two items into a report frame, the sketch and after it the caption. update() first has the
 * report fill m_setup for the frame's type and the sketch's number, and then builds both items
 * from it, so the caption names the distance unit of the very set-up that is drawn.
 */
#include "VlrReportFrameConstructionView2DHelper.h"

#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>

#include "VlrReportBase.h"
#include "VlrReportFrameBase.h"
#include "VlrReportSettings.h"

VlrReportFrameConstructionView2DHelper::VlrReportFrameConstructionView2DHelper(VlrReportBase * report,
																			   QTextDocument * textDocument,
																			   int numberInFrame) :
	m_report(report),
	m_document(textDocument),
	m_numberInFrame(numberInFrame),
	m_captionFrame(textDocument)
{
}


QString VlrReportFrameConstructionView2DHelper::distanceUnit(const QString & labelUnit) {
	const QString unit = labelUnit.trimmed();
	return unit.isEmpty() ? QString("m") : unit;
}


void VlrReportFrameConstructionView2DHelper::update(VlrReportFrameBase * frame, QPaintDevice * paintDevice, double width,
													bool splittable)
{
	assert(m_report != nullptr && frame != nullptr);
	const VlrReportSettings * derivedSettings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	const int projectType = m_report->m_projectHelper.m_projectType;
	assert(projectType == VlrReportProjectHelper::PT_2D && "projectType == VlrReportProjectHelper::PT_2D");
	// Where assert() is compiled out, a construction that is not 2D ends here, with m_setup and
	// the frame left as they were.
	if (projectType != VlrReportProjectHelper::PT_2D)
		return;
	// project, colour maps, scale, the options stored for (frame type, number) and the assignments
	m_setup = m_report->constructionViewSetup2D(derivedSettings, frame->frameType(), m_numberInFrame);
	const double a = m_report->spacing(m_report->m_spacing2);
	frame->addItem(new V2D::ReportFrameItemConstruction2DView(m_setup, paintDevice, width, a, 0, false));
	m_captionFrame.setText(tr("Construction sketch. Distances in %1.").arg(distanceUnit(m_setup.m_viewSettings.m_labelUnit)));
	// The item is given the address of m_captionFrame, so this helper must stay alive for as long
	// as the item may use it.
	frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_captionFrame, paintDevice, width, a, 0, splittable));
}
