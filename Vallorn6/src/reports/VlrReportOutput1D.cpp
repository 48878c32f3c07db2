/*
 * Registers the frames of the 1D assessment report: project, solver and construction first, then
 * the three assessments.
 */
#include "VlrReportOutput1D.h"

#include "VlrReportFrameAssessmentFrostRisk.h"
#include "VlrReportFrameAssessmentMoistureAccumulation.h"
#include "VlrReportFrameAssessmentMouldRisk.h"
#include "VlrReportFrameConstruction1D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

void VlrReportOutput1D::setFrames() {
	// The base class calls this at the end of each setReportData() that has a project, after
	// readResults(), so the frames of an earlier pass have to go first.
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	registerFrame(new VlrReportFrameConstruction1D(this, textDocument()), RF_Construction);
	registerFrame(new VlrReportFrameAssessmentMoistureAccumulation(this, textDocument()), RF_MoistureAccumulation);
	registerFrame(new VlrReportFrameAssessmentFrostRisk(this, textDocument()), RF_FrostRisk);
	registerFrame(new VlrReportFrameAssessmentMouldRisk(this, textDocument()), RF_MouldRisk);
}
