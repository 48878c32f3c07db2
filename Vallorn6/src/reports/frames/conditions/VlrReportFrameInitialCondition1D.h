/*	Frame 7 of the 1D input report: the project-wide default initial temperature and relative
	humidity, then every initial-condition assignment of the construction, each with its
	marked range in the layer sketch and its value.
*/
#ifndef VlrReportFrameInitialCondition1DH
#define VlrReportFrameInitialCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameInitialConditionHelper.h"

/*! The initial conditions of a 1D construction. */
class VlrReportFrameInitialCondition1D : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInitialCondition1D)
public:
	VlrReportFrameInitialCondition1D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameInitialCondition1D() override;

	/*! Drops the items and helpers of the last update and describes the conditions afresh. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! The helpers of the last update, one per described assignment. */
	const std::vector<std::unique_ptr<VlrReportFrameInitialConditionHelper>> & helpers() const { return m_helpers; }
	const Wendle::Table & defaultTable() const { return m_defaultTable; }

private:
	/*! Deletes the helpers (after the items that show their tables). */
	void clearHelpers();

	Wendle::TextFrame													m_titleFrame;
	Wendle::TextFrame													m_defaultHeadingFrame;
	Wendle::Table														m_defaultTable;
	std::vector<std::unique_ptr<VlrReportFrameInitialConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameInitialCondition1DH
