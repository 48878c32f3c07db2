/*	The assessment options page of the 1D assessment report: the moisture accumulation
	check (whole construction or selected layers, the stability percentage, charts of all
	layers) and the mould check models. The widgets change the report settings and the
	layer records of the results state in place and ask for a new layout. A panel whose
	check is not active or has no data is disabled and says why; the assessment settings
	of the project are a button away, and the report follows them at once.
*/
#ifndef VlrReportOutput1DAssessmentPageWidgetH
#define VlrReportOutput1DAssessmentPageWidgetH

#include <Wendle_ReportPreview.h>

class QLabel;
class QPushButton;
class VlrReportOutput1D;
class VlrReportOutputHelper;
class VlrReportPreviewMoistAccumulationSettingsWidget;
class VlrReportPreviewMouldCheckSettingsWidget;

/*! The page. */
class VlrReportOutput1DAssessmentPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	VlrReportOutput1DAssessmentPageWidget(QWidget * parent, VlrReportOutput1D * report);

	VlrReportPreviewMoistAccumulationSettingsWidget *	m_moisture;
	VlrReportPreviewMouldCheckSettingsWidget *			m_mould;
	/*! Why a panel is disabled (hidden while it is enabled). */
	QLabel *	m_moistureNote;
	QLabel *	m_mouldNote;
	/*! Opens the project's assessment settings. */
	QPushButton *	m_assessmentSettings;

	/*! The reason why the moisture accumulation options do not apply; empty when they do. */
	static QString moistureNotApplicableText(const VlrReportOutputHelper & out);
	/*! The reason why the mould check options do not apply; empty when they do. */
	static QString mouldNotApplicableText(const VlrReportOutputHelper & out, bool moldGrowthAssessment);

private slots:
	void onSettingsChanged();
	void onInnerSettingsChanged();
	/*! The assessment settings dialog; afterwards the results are read again and the report laid out. */
	void onAssessmentSettings();

private:
	VlrReportOutput1D *	m_report;	///< not owned
};

#endif // VlrReportOutput1DAssessmentPageWidgetH
