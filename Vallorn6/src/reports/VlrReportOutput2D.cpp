/*
 * Registers the frames of the 2D assessment report, using 2D variants for construction, moisture
 * accumulation and frost, and no mould frame. The base class calls setFrames() whenever it has
 * taken over a project, hence the clearing at the start.
 */
#include "VlrReportOutput2D.h"

#include "VlrReportFrameAssessmentFrostRisk2D.h"
#include "VlrReportFrameAssessmentMoistureAccumulation2D.h"
#include "VlrReportFrameConstruction2D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

void VlrReportOutput2D::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	VlrReportFrameConstruction2D * construction = new VlrReportFrameConstruction2D(this, textDocument());
	// This frame is told its id before it is registered under the same one.
	construction->setFrameType(RF_Construction);
	registerFrame(construction, RF_Construction);
	// the moisture accumulation check of a 2D construction under the id of the 1D one
	registerFrame(new VlrReportFrameAssessmentMoistureAccumulation2D(this, textDocument()), RF_MoistureAccumulation);
	registerFrame(new VlrReportFrameAssessmentFrostRisk2D(this, textDocument()), RF_FrostRisk);
}
