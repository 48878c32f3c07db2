/*	Description of one climate condition in a report frame: a two-column table with its
	name, kind and defining values, and for a data-file condition a time-line chart of its
	data. readClimateData() loads the data of such a condition from its file.
*/
#ifndef VlrReportFrameClimateConditionHelperH
#define VlrReportFrameClimateConditionHelperH

#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportTable.h>

class QPaintDevice;
class QTextDocument;

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

namespace VALLORN {
	class ClimateCond;
}

/*! Writes one climate condition into a frame. The table item shows the helper's own table:
	one helper per condition, kept as long as the frame's items.
*/
class VlrReportFrameClimateConditionHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateConditionHelper)
public:
	VlrReportFrameClimateConditionHelper(Wendle::Report * report, QTextDocument * textDocument);

	/*! Adds the table of cc (and for a data-file condition whose data can be read its chart)
		to the frame. Conditions of other kinds than constant, sinus, double sinus and data
		file add nothing. The project's condition is never changed.
	*/
	void update(const VALLORN::ClimateCond & cc, Wendle::ReportFrameBase & frame, QPaintDevice * paintDevice,
				double width, bool flag);

	/*! Caption of a condition type (empty outside the list). */
	static QString caption(int type);
	/*! Symbol of a condition type (empty outside the list). */
	static QString symbol(int type);

	/*! The table (to read back). */
	Wendle::Table & table() { return m_table; }

private:
	Wendle::Report *	m_report;
	QTextDocument *		m_textDocument;
	Wendle::Table		m_table;
};

/*! Loads the data of a data-file condition without data and prepares the condition for
	value calculation. True when it is ready; never lets a KOR::Exception pass.
*/
bool readClimateData(VALLORN::ClimateCond & cc);

/*! Steps instead of lines between the data points: between two neighbours the pair
	(t[i+1] - 1e-5 s, v[i]), so that a value holds until just before the next time point.
*/
void climateDataStepForm(std::vector<double> & timePoints, std::vector<double> & values);

#endif // VlrReportFrameClimateConditionHelperH
