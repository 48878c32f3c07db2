/*	Base of the 2D report frames of one kind of assigned condition (contact conditions,
	field conditions): a title, an overview table of the assigned names with their colours,
	then per name a sketch in which only that condition shows and its description. The
	frames give the texts (in their own translation context), the sketch styles and the
	descriptions.
*/
#ifndef VlrReportFrameAssignedConditions2DH
#define VlrReportFrameAssignedConditions2DH

#include <QString>
#include <QStringList>

#include <V2D_ConstructionViewSetup2D.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameBase.h"

class VlrReportBase;

/*! The assigned conditions of one kind in a 2D project; sketch k of the frame shows the k-th name. */
class VlrReportFrameAssignedConditions2D : public VlrReportFrameBase {
public:
	/*! Takes the sorted distinct names of the report's assignments of the type.
		\param sketchFrame The frame type the sketch options are stored under.
		\param tableContext Translation context of the overview table's header.
	*/
	VlrReportFrameAssignedConditions2D(Wendle::Report * report, QTextDocument * textDocument, int assignmentType,
									   int sketchFrame, const char * tableContext);

	/*! Title, overview table, and per name the sketch and (when the condition exists) its description. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Deletes the descriptions of the last update. */
	virtual void clearHelpers() = 0;

	/*! The assigned names, sorted. */
	const QStringList & referenceNames() const { return m_referenceNames; }
	const Wendle::Table & overviewTable() const { return m_overviewTable; }

protected:
	/*! The heading of the frame. */
	virtual QString titleText() const = 0;
	/*! The text shown when no condition of the kind is assigned. */
	virtual QString noConditionsText() const = 0;
	/*! The sketch colours of the conditions of the kind, by name. */
	virtual V2D::ColorMap & conditionColors(VlrReportBase & report) const = 0;
	/*! Lets only the condition called name show in the sketch.
		\param stored True when the user stored options for the sketch: they stay.
	*/
	virtual void styleSketch(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colors,
							 const QString & name, bool stored) const = 0;
	/*! Adds the description of the condition called name (row number in the overview
		table), if it exists, and keeps its helper.
	*/
	virtual void describeCondition(VlrReportBase & report, const QString & name, const QString & number,
								   QPaintDevice * paintDevice, double width) = 0;

private:
	const int			m_sketchFrame;
	const char * const	m_tableContext;
	QStringList			m_referenceNames;
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_noConditionsFrame;
	Wendle::Table		m_overviewTable;
};

#endif // VlrReportFrameAssignedConditions2DH
