#include "VlrReportInput2D.h"

#include "VlrReportFrameConstruction2D.h"
#include "VlrReportFrameInterfaces2D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

void VlrReportInput2D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput2D::setFrames() {
	m_sketchNumbers.clear();
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	VlrReportFrameConstruction2D * construction = new VlrReportFrameConstruction2D(this, textDocument());
	construction->setFrameType(RF_Construction);
	registerSketchFrame(construction, RF_Construction, construction->m_numbersInFrame);
	VlrReportFrameInterfaces2D * interfaces = new VlrReportFrameInterfaces2D(this, textDocument());
	interfaces->setFrameType(RF_Interfaces);
	registerSketchFrame(interfaces, RF_Interfaces, interfaces->m_numbersInFrame);
	// 5, 6, 7, 8, 15 with the 2D frame classes of the report frame library
}


void VlrReportInput2D::registerSketchFrame(Wendle::ReportFrameBase * frame, int id, const std::vector<int> & sketchNumbers) {
	registerFrame(frame, id);
	if (sketchNumbers.empty())
		m_sketchNumbers.erase(id);
	else
		m_sketchNumbers[id] = sketchNumbers;
}
