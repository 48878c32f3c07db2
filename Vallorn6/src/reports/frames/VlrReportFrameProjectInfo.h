/*	Frame 2 of every report: who made the project and what it is (project name, variant,
	user, company) and its description.
*/
#ifndef VlrReportFrameProjectInfoH
#define VlrReportFrameProjectInfoH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

/*! The project information frame. */
class VlrReportFrameProjectInfo : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameProjectInfo)
public:
	VlrReportFrameProjectInfo(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

private:
	Wendle::Table		m_infoTable;
	Wendle::TextFrame	m_descriptionTitle;
	Wendle::TextFrame	m_descriptionText;
};

#endif // VlrReportFrameProjectInfoH
