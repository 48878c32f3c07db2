/*	Base of the report documents of a project: the project shown and its analysis.

	A report is made on the program's one report settings object, receives its project
	once through setReportData() (a Wendle::ReportData1 of a const project), which
	analyses it, and registers its frames under their frame ids in setFrames(). The same
	id always means the same content in every report kind; the preview's check boxes are
	coupled to the ids.
*/
#ifndef VlrReportBaseH
#define VlrReportBaseH

#include <V2D_ConstructionViewSetup2D.h>
#include <Wendle_Report.h>

#include "VlrReportFrameId.h"
#include "VlrReportProjectHelper.h"

namespace VALLORN {
	class Project;
}

class QTextDocument;
class VlrReportSettings;

/*! The report data of every report kind: the project shown. */
typedef Wendle::ReportData1<const VALLORN::Project *> VlrReportData;

/*! Point size of the body text of the reports. */
const int VLR_REPORT_FONT_SIZE = 10;

/*! Sets the wrap mode of the document's default text option to word wrap (nothing else). */
void setReportWordWrap(QTextDocument * document);

/*! Base of the project reports. */
class VlrReportBase : public Wendle::Report {
	Q_OBJECT
public:
	/*! \param settings The program's report settings (not owned). \param value Point size of the body text. */
	VlrReportBase(VlrReportSettings & settings, int value = VLR_REPORT_FONT_SIZE);

	/*! Stores the project of the data (a VlrReportData with a project) and analyses it. */
	void setReportData(const Wendle::ReportData * data) override;

	/*! The 2D sketch set-up of the project with the options stored for the sketch. */
	V2D::ConstructionViewSetup2D constructionViewSetup2D(const VlrReportSettings * settings, int frameType,
														 int numberInFrame) const;

	/*! The report settings (the cast of the settings base). */
	VlrReportSettings * settings() const;

	/*! The project shown; null until setReportData(). */
	const VALLORN::Project *	m_project = nullptr;
	/*! The analysis of m_project. */
	VlrReportProjectHelper		m_projectHelper;
};

#endif // VlrReportBaseH
