/*	Frame 8 of the 1D reports: one description per source assignment, each with the layer
	sketch and the assigned cells marked.
*/
#ifndef VlrReportFrameFieldCondition1DH
#define VlrReportFrameFieldCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a 1D project. */
class VlrReportFrameFieldCondition1D : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameFieldCondition1D)
public:
	VlrReportFrameFieldCondition1D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameFieldCondition1D() override;
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers();

	const std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>> & helpers() const { return m_helpers; }

private:
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_noConditionsFrame;
	std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameFieldCondition1DH
