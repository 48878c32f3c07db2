/*
 * Builds the location climate report: the data passed in is narrowed to the project data, its
 * project pointer is kept, and the frames are registered anew. setReportData() calls setFrames()
 * last, so m_project is set before any frame is constructed with this report.
 */
#include "VlrReportLocationClimate.h"

#include <cassert>

#include "VlrReportFrameClimateAdditional.h"
#include "VlrReportFrameClimateCharts.h"
#include "VlrReportFrameClimateDescription.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportSettings.h"

VlrReportLocationClimate::VlrReportLocationClimate(VlrReportSettings & settings, int value) :
	Wendle::Report(settings, value)
{
	setReportWordWrap(textDocument());
}


void VlrReportLocationClimate::setReportData(const Wendle::ReportData * data) {
	assert(data != nullptr && "data != nullptr (VlrReportLocationClimate)");
	const VlrReportData * data2 = dynamic_cast<const VlrReportData *>(data);
	assert(data2 != nullptr && "data2 != nullptr (VlrReportLocationClimate)");
	assert(data2->m_1 != nullptr && "data2->m_1 != nullptr (VlrReportLocationClimate)");
	// With NDEBUG the asserts vanish; this test then keeps a foreign or empty data object from
	// being dereferenced and leaves project and frames as they were.
	if (data2 == nullptr || data2->m_1 == nullptr)
		return;
	m_project = data2->m_1;
	setFrames();
}


void VlrReportLocationClimate::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameClimateDescription(this, textDocument()), RF_ClimateDescription);
	registerFrame(new VlrReportFrameClimateCharts(this, textDocument()), RF_ClimateCharts);
	registerFrame(new VlrReportFrameClimateAdditional(this, textDocument()), RF_ClimateAdditional);
}
