/*	Frame 8 of the 2D reports: an overview of the assigned sources with their colours,
	then per source a sketch in which only its areas are drawn and its description.
*/
#ifndef VlrReportFrameFieldCondition2DH
#define VlrReportFrameFieldCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a 2D project; sketch k of the frame shows the k-th name. */
class VlrReportFrameFieldCondition2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameFieldCondition2D)
public:
	VlrReportFrameFieldCondition2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameFieldCondition2D() override;
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers();

	/*! The assigned names, sorted. */
	const QStringList & referenceNames() const { return m_referenceNames; }
	const Wendle::Table & overviewTable() const { return m_overviewTable; }
	const std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>> & helpers() const { return m_helpers; }

private:
	QStringList			m_referenceNames;
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_noConditionsFrame;
	Wendle::Table		m_overviewTable;
	std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameFieldCondition2DH
