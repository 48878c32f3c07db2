#include "VlrReportOutputBase.h"

void VlrReportOutputBase::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	if (m_project == nullptr)
		return;
	// a second call (the preview passes the data again) reads afresh
	m_outputHelper = VlrReportOutputHelper();
	m_outputHelper.setProject(m_project);
	m_outputHelper.readResults(layerCount());
	setFrames();
}
