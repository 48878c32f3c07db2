/*	Frame 8 of the 2D reports: an overview of the assigned sources with their colours,
	then per source a sketch in which only its areas are drawn and its description.
*/
#ifndef VlrReportFrameFieldCondition2DH
#define VlrReportFrameFieldCondition2DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include "VlrReportFrameAssignedConditions2D.h"
#include "VlrReportFrameFieldConditionHelper.h"

/*! The field conditions (sources) of a 2D project; sketch k of the frame shows the k-th name. */
class VlrReportFrameFieldCondition2D : public VlrReportFrameAssignedConditions2D {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameFieldCondition2D)
public:
	VlrReportFrameFieldCondition2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameFieldCondition2D() override;

	/*! Deletes the descriptions of the last update. */
	void clearHelpers() override;

	const std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>> & helpers() const { return m_helpers; }

protected:
	QString titleText() const override;
	QString noConditionsText() const override;
	V2D::ColorMap & conditionColors(VlrReportBase & report) const override;
	void styleSketch(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colors, const QString & name,
					 bool stored) const override;
	void describeCondition(VlrReportBase & report, const QString & name, const QString & number,
						   QPaintDevice * paintDevice, double width) override;

private:
	std::vector<std::unique_ptr<VlrReportFrameFieldConditionHelper>>	m_helpers;
};

#endif // VlrReportFrameFieldCondition2DH
