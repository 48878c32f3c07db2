/*	The location climate report of a project. */
#ifndef VlrReportLocationClimateH
#define VlrReportLocationClimateH

#include "VlrReportBase.h"

/*! Location climate report: frames 2, 12, 13, 14; the project is not analysed. */
class VlrReportLocationClimate : public Wendle::Report {
	Q_OBJECT
public:
	VlrReportLocationClimate(VlrReportSettings & settings, int value = VLR_REPORT_FONT_SIZE);
	void setReportData(const Wendle::ReportData * data) override;
	void setFrames() override;

	const VALLORN::Project *	m_project = nullptr;
};

#endif // VlrReportLocationClimateH
