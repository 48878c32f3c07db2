#include "VlrReportInput1D.h"

#include "VlrReportFrameConstruction1D.h"
#include "VlrReportFrameInterfacesAndClimate.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

void VlrReportInput1D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput1D::setFrames() {
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	registerFrame(new VlrReportFrameConstruction1D(this, textDocument()), RF_Construction);
	registerFrame(new VlrReportFrameInterfacesAndClimate(this, textDocument()), RF_Interfaces);
	// 5 interfaces and climate, 6 contact, 7 initial and 8 field conditions, 15 outputs:
	// their frame classes come with the report frame library
}
