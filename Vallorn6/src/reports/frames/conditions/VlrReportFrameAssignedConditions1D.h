/*	Base of the 1D report frames of one kind of assigned condition (contact conditions,
	field conditions): a title, then either the text that none of the kind is used or the
	frame's own description of the assignments. The frames give the texts (in their own
	translation context) and the descriptions.
*/
#ifndef VlrReportFrameAssignedConditions1DH
#define VlrReportFrameAssignedConditions1DH

#include <vector>

#include <QString>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

class VlrReportBase;

namespace VALLORN {
	class Assignment;
}

/*! The assigned conditions of one kind in a 1D project. */
class VlrReportFrameAssignedConditions1D : public Wendle::ReportFrameBase {
public:
	VlrReportFrameAssignedConditions1D(Wendle::Report * report, QTextDocument * textDocument, int assignmentType);

	/*! Title, then the "none used" text or the description of the assignments of the type. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Deletes the descriptions of the last update. */
	virtual void clearHelpers() = 0;

protected:
	/*! The heading of the frame. */
	virtual QString titleText() const = 0;
	/*! The text shown when no condition of the kind is used. */
	virtual QString noConditionsText() const = 0;
	/*! Adds the description of the assignments of the type (never empty) and keeps its helpers. */
	virtual void describeConditions(VlrReportBase & report, const std::vector<VALLORN::Assignment> & assignments,
									QPaintDevice * paintDevice, double width) = 0;

private:
	const int			m_assignmentType;
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_noConditionsFrame;
};

#endif // VlrReportFrameAssignedConditions1DH
