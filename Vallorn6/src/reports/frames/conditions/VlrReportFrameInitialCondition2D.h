/*	Frame 7 of the 2D input report: the assigned initial conditions in a numbered table with
	their sketch colours, then for each of them a sketch with only its areas, hatched in its
	colour, and its description.
*/
#ifndef VlrReportFrameInitialCondition2DH
#define VlrReportFrameInitialCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameInitialConditionHelper.h"

/*! The initial conditions of a 2D construction. */
class VlrReportFrameInitialCondition2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInitialCondition2D)
public:
	/*! Takes the assigned condition names of the report's project: one sketch per name. */
	VlrReportFrameInitialCondition2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameInitialCondition2D() override;

	/*! Drops the items and helpers of the last update and describes the conditions afresh. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! The sorted distinct names of the assigned initial conditions. */
	const QStringList & referenceNames() const { return m_referenceNames; }
	/*! The helpers of the last update, one per described condition. */
	const std::vector<std::unique_ptr<VlrReportFrameInitialConditionHelper>> & helpers() const { return m_helpers; }
	const Wendle::Table & overviewTable() const { return m_overviewTable; }

private:
	QStringList															m_referenceNames;
	Wendle::TextFrame													m_titleFrame;
	Wendle::TextFrame													m_noConditionsFrame;
	Wendle::Table														m_overviewTable;
	std::vector<std::unique_ptr<VlrReportFrameInitialConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameInitialCondition2DH
