#include "VlrReportOutput2D.h"

#include "VlrReportFrameAssessmentFrostRisk2D.h"

void VlrReportOutput2D::setFrames() {
	cleanFrameList();
	// 2, 3, 4 and 9 with the 2D frame classes of the report frame library
	registerFrame(new VlrReportFrameAssessmentFrostRisk2D(this, textDocument()), RF_FrostRisk);
}
