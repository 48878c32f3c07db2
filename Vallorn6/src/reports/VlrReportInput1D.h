/*	The input-data report of a project with a one-dimensional construction. */
#ifndef VlrReportInput1DH
#define VlrReportInput1DH

#include "VlrReportBase.h"

/*! Input data report of a 1D construction: frames 2, 3, 4, 5, 6, 7, 8, 15. */
class VlrReportInput1D : public VlrReportBase {
	Q_OBJECT
public:
	using VlrReportBase::VlrReportBase;
	/*! Analyses the project, then makes the frames. */
	void setReportData(const Wendle::ReportData * data) override;
	void setFrames() override;
};

#endif // VlrReportInput1DH
