/*
 * Fills the 1D input report: new data is first analysed by the base class, then the eight frames
 * are made in printing order.
 */
#include "VlrReportInput1D.h"

#include "VlrReportFrameConstruction1D.h"
#include "VlrReportFrameContactCondition1D.h"
#include "VlrReportFrameFieldCondition1D.h"
#include "VlrReportFrameInitialCondition1D.h"
#include "VlrReportFrameInterfacesAndClimate.h"
#include "VlrReportFrameOutputs1D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

// The base class call must come first, because frames may read the project in their constructors,
// as VlrReportFrameOutputs1D does for its groups.
void VlrReportInput1D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput1D::setFrames() {
	// Drops the frames of an earlier call, so that passing the data again does not list them
	// twice.
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	registerFrame(new VlrReportFrameConstruction1D(this, textDocument()), RF_Construction);
	registerFrame(new VlrReportFrameInterfacesAndClimate(this, textDocument()), RF_Interfaces);
	registerFrame(new VlrReportFrameContactCondition1D(this, textDocument()), RF_ContactConditions);
	registerFrame(new VlrReportFrameInitialCondition1D(this, textDocument()), RF_InitialConditions);
	registerFrame(new VlrReportFrameFieldCondition1D(this, textDocument()), RF_FieldConditions);
	registerFrame(new VlrReportFrameOutputs1D(this, textDocument()), RF_Outputs);
}
