/*	The assessment options page of the 1D assessment report: the moisture accumulation
	check (whole construction or selected layers, the stability percentage, charts of all
	layers) and the mould check models. The widgets change the report settings and the
	layer records of the results state in place and ask for a new layout.
*/
#ifndef VlrReportOutput1DAssessmentPageWidgetH
#define VlrReportOutput1DAssessmentPageWidgetH

#include <Wendle_ReportPreview.h>

class VlrReportOutput1D;
class VlrReportPreviewMoistAccumulationSettingsWidget;
class VlrReportPreviewMouldCheckSettingsWidget;

/*! The page. */
class VlrReportOutput1DAssessmentPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	VlrReportOutput1DAssessmentPageWidget(QWidget * parent, VlrReportOutput1D * report);

	VlrReportPreviewMoistAccumulationSettingsWidget *	m_moisture;
	VlrReportPreviewMouldCheckSettingsWidget *			m_mould;

private slots:
	void onSettingsChanged();
	void onInnerSettingsChanged();

private:
	VlrReportOutput1D *	m_report;	///< not owned
};

#endif // VlrReportOutput1DAssessmentPageWidgetH
