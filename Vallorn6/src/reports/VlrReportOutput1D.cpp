#include "VlrReportOutput1D.h"

#include "VlrReportFrameAssessmentFrostRisk.h"
#include "VlrReportFrameAssessmentMoistureAccumulation.h"

void VlrReportOutput1D::setFrames() {
	cleanFrameList();
	// 2, 3, 4 and 11 (mould risk) come with the report frame library
	registerFrame(new VlrReportFrameAssessmentMoistureAccumulation(this, textDocument()), RF_MoistureAccumulation);
	registerFrame(new VlrReportFrameAssessmentFrostRisk(this, textDocument()), RF_FrostRisk);
}
