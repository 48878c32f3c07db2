/*	Frame 3 of the input and results reports: what the solver calculates (balance
	equations, ice model), from when and for how long, and the dimension of the construction.
*/
#ifndef VlrReportFrameSolverInfoH
#define VlrReportFrameSolverInfoH

#include <string>

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

/*! The solver and project settings frame. */
class VlrReportFrameSolverInfo : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameSolverInfo)
public:
	VlrReportFrameSolverInfo(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

	/*! The calculation method of a balance equation module identifier ("BEHeatMoisture"). */
	static QString calculationMethodText(const std::string & balanceModule);
	/*! "%1 %2" of a duration in s in the unit that fits it, 2 decimals. */
	static QString durationText(double seconds);

private:
	Wendle::TextFrame	m_titleFrame;
	Wendle::Table		m_settingsTable;
};

#endif // VlrReportFrameSolverInfoH
