/*	Frame 6 of the 2D reports: an overview of the assigned contact conditions with their
	colours, then per condition a sketch in which only it is coloured and its description.
*/
#ifndef VlrReportFrameContactCondition2DH
#define VlrReportFrameContactCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameContactConditionHelper.h"

/*! The contact conditions of a 2D project; sketch k of the frame shows the k-th name. */
class VlrReportFrameContactCondition2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameContactCondition2D)
public:
	VlrReportFrameContactCondition2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameContactCondition2D() override;
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers();

	/*! The assigned names, sorted. */
	const QStringList & referenceNames() const { return m_referenceNames; }
	const Wendle::Table & overviewTable() const { return m_overviewTable; }
	const std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>> & helpers() const { return m_helpers; }

private:
	QStringList			m_referenceNames;
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_noConditionsFrame;
	Wendle::Table		m_overviewTable;
	std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameContactCondition2DH
