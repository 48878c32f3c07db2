#include "VlrReportInput2D.h"

void VlrReportInput2D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput2D::setFrames() {
	m_sketchNumbers.clear();
	cleanFrameList();
	// 2, 3, 4, 5, 6, 7, 8, 15 with the 2D frame classes of the report frame library
}


void VlrReportInput2D::registerSketchFrame(Wendle::ReportFrameBase * frame, int id, const std::vector<int> & sketchNumbers) {
	registerFrame(frame, id);
	if (sketchNumbers.empty())
		m_sketchNumbers.erase(id);
	else
		m_sketchNumbers[id] = sketchNumbers;
}
