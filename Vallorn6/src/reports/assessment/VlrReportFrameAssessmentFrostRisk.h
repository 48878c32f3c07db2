/*	Frame 10 of the 1D assessment report: where can frost do damage? Lists the runs of
	slots with frost risk along the construction and draws each into a sketch of the layers.
*/
#ifndef VlrReportFrameAssessmentFrostRiskH
#define VlrReportFrameAssessmentFrostRiskH

#include "VlrReportFrameFrostBase.h"

/*! The frost frame of the 1D assessment report. */
class VlrReportFrameAssessmentFrostRisk : public VlrReportFrameFrostBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentFrostRisk)
public:
	using VlrReportFrameFrostBase::VlrReportFrameFrostBase;
	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // VlrReportFrameAssessmentFrostRiskH
