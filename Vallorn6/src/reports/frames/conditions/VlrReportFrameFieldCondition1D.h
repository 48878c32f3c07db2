/*	Frame 8 of the 1D reports: one description per source assignment, each with the layer
	sketch and the assigned cells marked.
*/
#ifndef VlrReportFrameFieldCondition1DH
#define VlrReportFrameFieldCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "VlrReportFrameAssignedConditions1D.h"
#include "VlrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a 1D project. */
class VlrReportFrameFieldCondition1D : public VlrReportFrameAssignedConditions1D {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameFieldCondition1D)
public:
	VlrReportFrameFieldCondition1D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameFieldCondition1D() override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers() override;

	const std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>> & helpers() const { return m_helpers; }

protected:
	QString titleText() const override;
	QString noConditionsText() const override;
	void describeConditions(VlrReportBase & report, const std::vector<VALLORN::Assignment> & assignments,
							QPaintDevice * paintDevice, double width) override;

private:
	std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameFieldCondition1DH
