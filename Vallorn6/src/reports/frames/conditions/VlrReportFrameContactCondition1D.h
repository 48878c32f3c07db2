/*	Frame 6 of the 1D reports: the layer sketch with a numbered dashed line at every
	contact, then the description of every contact condition used.
*/
#ifndef VlrReportFrameContactCondition1DH
#define VlrReportFrameContactCondition1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "VlrReportFrameAssignedConditions1D.h"
#include "VlrReportFrameConstructionView1DHelper.h"
#include "VlrReportFrameContactConditionHelper.h"

/*! The contact conditions of a 1D project. */
class VlrReportFrameContactCondition1D : public VlrReportFrameAssignedConditions1D {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameContactCondition1D)
public:
	VlrReportFrameContactCondition1D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameContactCondition1D() override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers() override;

	/*! The descriptions of the last update, in number order. */
	const std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>> & helpers() const { return m_helpers; }
	/*! The sketch helper with the marker lines of the last update. */
	const VlrReportFrameConstructionView1DHelper & viewHelper() const { return m_viewHelper; }

protected:
	QString titleText() const override;
	QString noConditionsText() const override;
	void describeConditions(VlrReportBase & report, const std::vector<VALLORN::Assignment> & assignments,
							QPaintDevice * paintDevice, double width) override;

private:
	VlrReportFrameConstructionView1DHelper	m_viewHelper;
	std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameContactCondition1DH
