/*	Sketch page of the 2D assessment report: options, scale and label scale of the
	construction sketch, and the options of the frost assessment sketch (which never
	shows outputs). Both are edited in the sketch dialog and kept in the report settings
	under (4, 1) and (10, 1).
*/
#ifndef VlrReportOutput2DSketchPageWidgetH
#define VlrReportOutput2DSketchPageWidgetH

#include <Wendle_ReportPreview.h>

class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class VlrReportOutput2D;
class VlrReportSettings;

namespace VALLORN {
	class Project;
}

class VlrReportOutput2DSketchPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! \param parent The preview. \param report The report (not owned). \param project Its project. */
	VlrReportOutput2DSketchPageWidget(QWidget * parent, VlrReportOutput2D * report, const VALLORN::Project * project);

	QWidget *			m_constructionOptions;
	QPushButton *		m_constructionSketchOptions;
	QDoubleSpinBox *	m_scale;
	QDoubleSpinBox *	m_labelScale;
	QGroupBox *			m_frostGroup;
	QPushButton *		m_frostSketchOptions;

protected:
	void showEvent(QShowEvent * event) override;

private slots:
	void onSettingsChanged();
	void onConstructionSketchOptionsClicked();
	void onFrostSketchOptionsClicked();
	void onConstructionSketchScaleChanged(double value);
	void onConstructionSketchLabelScaleChanged(double value);

private:
	VlrReportSettings * settings() const;
	/*! Puts the construction sketch's scales into the spin boxes (signals blocked). */
	void showScales();

	VlrReportOutput2D *		m_report;
	const VALLORN::Project *	m_project;
};

#endif // VlrReportOutput2DSketchPageWidgetH
