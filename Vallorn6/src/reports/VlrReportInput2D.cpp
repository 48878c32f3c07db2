/*
 * Fills the 2D input report: the base class analyses the data, then the frames are made and
 * registered. Frames with sketches also hand over their sketch numbers, which are collected per
 * frame id for the sketch page.
 */
#include "VlrReportInput2D.h"

#include "VlrReportFrameConstruction2D.h"
#include "VlrReportFrameContactCondition2D.h"
#include "VlrReportFrameFieldCondition2D.h"
#include "VlrReportFrameInitialCondition2D.h"
#include "VlrReportFrameInterfaces2D.h"
#include "VlrReportFrameOutputs2D.h"
#include "VlrReportFrameProjectInfo.h"
#include "VlrReportFrameSolverInfo.h"

void VlrReportInput2D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput2D::setFrames() {
	// Emptied along with the frame list, so that no numbers of frames from an earlier call remain.
	m_sketchNumbers.clear();
	cleanFrameList();
	registerFrame(new VlrReportFrameProjectInfo(this, textDocument()), RF_ProjectInformation);
	registerFrame(new VlrReportFrameSolverInfo(this, textDocument()), RF_SolverSettings);
	VlrReportFrameConstruction2D * construction = new VlrReportFrameConstruction2D(this, textDocument());
	construction->setFrameType(RF_Construction);
	// The numbers are read right after construction, so a frame has to fill them in its
	// constructor and not only in update().
	registerSketchFrame(construction, RF_Construction, construction->m_numbersInFrame);
	VlrReportFrameInterfaces2D * interfaces = new VlrReportFrameInterfaces2D(this, textDocument());
	interfaces->setFrameType(RF_Interfaces);
	registerSketchFrame(interfaces, RF_Interfaces, interfaces->m_numbersInFrame);
	VlrReportFrameContactCondition2D * contact = new VlrReportFrameContactCondition2D(this, textDocument());
	contact->setFrameType(RF_ContactConditions);
	registerSketchFrame(contact, RF_ContactConditions, contact->m_numbersInFrame);
	VlrReportFrameInitialCondition2D * initial = new VlrReportFrameInitialCondition2D(this, textDocument());
	initial->setFrameType(RF_InitialConditions);
	registerSketchFrame(initial, RF_InitialConditions, initial->m_numbersInFrame);
	VlrReportFrameFieldCondition2D * field = new VlrReportFrameFieldCondition2D(this, textDocument());
	field->setFrameType(RF_FieldConditions);
	registerSketchFrame(field, RF_FieldConditions, field->m_numbersInFrame);
	VlrReportFrameOutputs2D * outputs = new VlrReportFrameOutputs2D(this, textDocument());
	outputs->setFrameType(RF_Outputs);
	registerSketchFrame(outputs, RF_Outputs, outputs->m_numbersInFrame);
}


// Three output areas give the entry 1, 2, 3 under RF_Outputs. An empty list erases the entry, so
// an id found in the map has at least one sketch.
void VlrReportInput2D::registerSketchFrame(Wendle::ReportFrameBase * frame, int id, const std::vector<int> & sketchNumbers) {
	registerFrame(frame, id);
	if (sketchNumbers.empty())
		m_sketchNumbers.erase(id);
	else
		m_sketchNumbers[id] = sketchNumbers;
}
