/*	Frame 12 of the location climate report: the station of the project's location climate
	file (city, country, WMO code, source), its yearly mean air temperature and rain load, and
	the file's comment. Station texts and comment come from the file and print as they stand
	there, line breaks kept.
*/
#ifndef VlrReportFrameClimateDescriptionH
#define VlrReportFrameClimateDescriptionH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

/*! The climate description frame. */
class VlrReportFrameClimateDescription : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateDescription)
public:
	VlrReportFrameClimateDescription(Wendle::Report * report, QTextDocument * textDocument);
	/*! Reads the location climate file anew and fills title, description table and comment;
		a file that cannot be read or evaluated gives the error heading instead of the table.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	/*! For tests: the table cells (the table has no const access). */
	Wendle::Table & descriptionTable() { return m_descriptionTable; }
	const Wendle::TextFrame & commentFrame() const { return m_commentFrame; }

private:
	Wendle::TextFrame	m_titleFrame;
	Wendle::Table		m_descriptionTable;
	/*! The file's comment, or "No location set." or the read error. */
	Wendle::TextFrame	m_commentFrame;
};

#endif // VlrReportFrameClimateDescriptionH
