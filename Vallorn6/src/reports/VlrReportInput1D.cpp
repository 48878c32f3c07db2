#include "VlrReportInput1D.h"

void VlrReportInput1D::setReportData(const Wendle::ReportData * data) {
	VlrReportBase::setReportData(data);
	setFrames();
}


void VlrReportInput1D::setFrames() {
	cleanFrameList();
	// 2 project information, 3 solver settings, 4 construction, 5 interfaces and climate,
	// 6 contact, 7 initial and 8 field conditions, 15 outputs: their frame classes come
	// with the report frame library
}
