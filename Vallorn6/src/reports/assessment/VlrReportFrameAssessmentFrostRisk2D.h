/*	Frame 10 of the 2D assessment report: lists the connected areas of cells with frost
	risk and marks them in the construction sketch.
*/
#ifndef VlrReportFrameAssessmentFrostRisk2DH
#define VlrReportFrameAssessmentFrostRisk2DH

#include "VlrReportFrameFrostBase.h"

/*! The frost frame of the 2D assessment report. */
class VlrReportFrameAssessmentFrostRisk2D : public VlrReportFrameFrostBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentFrostRisk2D)
public:
	using VlrReportFrameFrostBase::VlrReportFrameFrostBase;
	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // VlrReportFrameAssessmentFrostRisk2DH
