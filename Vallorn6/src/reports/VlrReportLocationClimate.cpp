#include "VlrReportLocationClimate.h"

#include <cassert>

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
	if (data2 == nullptr || data2->m_1 == nullptr)
		return;
	m_project = data2->m_1;
	setFrames();
}


void VlrReportLocationClimate::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	// 12 climate description, 13 climate charts, 14 additional climate data: their frame
	// classes come with the report frame library
}
