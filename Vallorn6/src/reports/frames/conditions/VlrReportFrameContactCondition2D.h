/*	Frame 6 of the 2D reports: an overview of the assigned contact conditions with their
	colours, then per condition a sketch in which only it is coloured and its description.
*/
#ifndef VlrReportFrameContactCondition2DH
#define VlrReportFrameContactCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "VlrReportFrameAssignedConditions2D.h"
#include "VlrReportFrameContactConditionHelper.h"

/*! The contact conditions of a 2D project; sketch k of the frame shows the k-th name. */
class VlrReportFrameContactCondition2D : public VlrReportFrameAssignedConditions2D {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameContactCondition2D)
public:
	VlrReportFrameContactCondition2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameContactCondition2D() override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers() override;

	const std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>> & helpers() const { return m_helpers; }

protected:
	QString titleText() const override;
	QString noConditionsText() const override;
	V2D::ColorMap & conditionColors(VlrReportBase & report) const override;
	void styleSketch(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colors, const QString & name,
					 bool stored) const override;
	void describeCondition(VlrReportBase & report, const QString & name, const QString & number,
						   QPaintDevice * paintDevice, double width) override;

private:
	std::vector<std::unique_ptr<VlrReportFrameContactConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameContactCondition2DH
