/*	Frame 12 of the location climate report: the station of the project's location climate
	file (city, country, WMO code, source), its yearly mean air temperature and rain load, and
	the file's comment. Station texts and comment come from the file and print as they stand
	there, line breaks kept.
*/
#ifndef VlrReportFrameClimateDescriptionH
#define VlrReportFrameClimateDescriptionH

#include <QCoreApplication>

#include <Wendle_ReportTable.h>

#include "VlrReportFrameLocationClimateBase.h"

/*! The climate description frame. */
class VlrReportFrameClimateDescription : public VlrReportFrameLocationClimateBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateDescription)
public:
	VlrReportFrameClimateDescription(Wendle::Report * report, QTextDocument * textDocument);

	/*! For tests: the table cells (the table has no const access). */
	Wendle::Table & descriptionTable() { return m_descriptionTable; }
	/*! The file's comment, or "No location set." or the read error (the message frame). */
	const Wendle::TextFrame & commentFrame() const { return m_messageFrame; }

protected:
	QString title() const override;
	/*! The description table and the comment; a file that cannot be evaluated gives the error
		heading instead of the table.
	*/
	void addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & settings,
						 QPaintDevice * paintDevice, double width, double s) override;

private:
	Wendle::Table		m_descriptionTable;
};

#endif // VlrReportFrameClimateDescriptionH
