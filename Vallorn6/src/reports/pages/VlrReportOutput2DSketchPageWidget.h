/*	Sketch page of the 2D assessment report: options, scale and label scale of the
	construction sketch, and the options of the frost assessment sketch (which never
	shows outputs). Both are edited in the sketch dialog and kept in the report settings
	under (4, 1) and (10, 1).
*/
#ifndef VlrReportOutput2DSketchPageWidgetH
#define VlrReportOutput2DSketchPageWidgetH

#include "VlrReportSketchPageWidgetBase.h"

class QGroupBox;
class QPushButton;
class VlrReportOutput2D;

namespace VALLORN {
	class Project;
}

class VlrReportOutput2DSketchPageWidget : public VlrReportSketchPageWidgetBase {
	Q_OBJECT
public:
	/*! \param parent The preview. \param report The report (not owned). \param project Its project. */
	VlrReportOutput2DSketchPageWidget(QWidget * parent, VlrReportOutput2D * report, const VALLORN::Project * project);

	QWidget *			m_constructionOptions;
	QPushButton *		m_constructionSketchOptions;
	QGroupBox *			m_frostGroup;
	QPushButton *		m_frostSketchOptions;

protected:
	void showEvent(QShowEvent * event) override;

private slots:
	void onSettingsChanged();
	void onConstructionSketchOptionsClicked();
	void onFrostSketchOptionsClicked();

private:
	VlrReportOutput2D *		m_report;
	const VALLORN::Project *	m_project;
};

#endif // VlrReportOutput2DSketchPageWidgetH
