/*	The common part of the output frames of the 1D and the 2D input report: the title, the
	output grids, the outputs of the whole construction, and for every group of outputs
	assigned to a part of the construction its heading, its place and its output table. How
	the place of a group is shown (a table of its position, a sketch) the frame decides; the
	table of the position the helper lays out.

	The texts are translated in the context of the frame. The frame keeps the helper as long
	as its items: they show the helper's text frames and tables.
*/
#ifndef VlrReportFrameOutputsHelperH
#define VlrReportFrameOutputsHelperH

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QVector>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameOutputAssignment2DHelper.h"

class QPaintDevice;
class QTextDocument;
class VlrReportBase;
class VlrReportSettings;

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

/*! Writes the outputs of a construction into a frame; the places of the groups are the frame's. */
class VlrReportFrameOutputsHelper {
public:
	/*! Adds the items that show the place of the area group number k (from 0): called between
		the group's heading and its output table.
	*/
	typedef std::function<void(std::size_t k, const OutputAssignmentGroup & group, VlrReportBase & report,
							   VlrReportSettings & settings)> GroupPlace;

	VlrReportFrameOutputsHelper(Wendle::Report * report, QTextDocument * textDocument);

	/*! Groups the report's output assignments: the whole construction and all other places. */
	void updateAssignmentGroups();

	/*! True when the report has settings and a project: the frame can be described. */
	bool canUpdate() const;

	/*! Adds the frame's items for the groups of the last updateAssignmentGroups(); the texts
		translated in context. Needs canUpdate(); does not lay the frame out. The frame has
		dropped its items and called clearGroupObjects() before.
	*/
	void update(Wendle::ReportFrameBase & frame, QPaintDevice * paintDevice, double width, const char * context,
				const GroupPlace & place);

	/*! Adds the table of a group's place: one row per label with its value (6 digits), the
		table taking widthPercent of the frame's width.
	*/
	void addPlaceTable(Wendle::ReportFrameBase & frame, const VlrReportSettings & settings,
					   const QVector<QString> & labels, const std::vector<double> & values, int widthPercent,
					   QPaintDevice * paintDevice, double width);

	/*! Deletes the per-group objects (after the items that show them). */
	void clearGroupObjects();

	const std::vector<OutputAssignmentGroup> & wholeGroups() const { return m_wholeGroups; }
	const std::vector<OutputAssignmentGroup> & areaGroups() const { return m_areaGroups; }
	const Wendle::Table & gridTable() const { return m_gridTable; }
	/*! The place tables of the area groups of the last update. */
	const std::vector<std::unique_ptr<Wendle::Table>> & groupTables() const { return m_groupTables; }
	/*! The output table helpers of the area groups of the last update. */
	const std::vector<std::unique_ptr<VlrReportFrameOutputAssignment2DHelper>> & groupOutputHelpers() const {
		return m_groupOutputHelpers;
	}
	const VlrReportFrameOutputAssignment2DHelper * wholeOutputHelper() const { return m_wholeOutputHelper.get(); }

private:
	Wendle::Report *													m_report;
	QTextDocument *														m_textDocument;
	Wendle::TextFrame													m_titleFrame;
	Wendle::TextFrame													m_gridsHeadingFrame;
	Wendle::TextFrame													m_wholeHeadingFrame;
	Wendle::TextFrame													m_areasHeadingFrame;
	Wendle::TextFrame													m_noGridsFrame;
	Wendle::TextFrame													m_noWholeOutputsFrame;
	Wendle::TextFrame													m_noAreaOutputsFrame;
	Wendle::Table														m_gridTable;
	std::vector<OutputAssignmentGroup>									m_wholeGroups;
	std::vector<OutputAssignmentGroup>									m_areaGroups;
	std::vector<std::unique_ptr<Wendle::TextFrame>>						m_groupHeadingFrames;
	std::vector<std::unique_ptr<Wendle::Table>>							m_groupTables;
	std::vector<std::unique_ptr<VlrReportFrameOutputAssignment2DHelper>>	m_groupOutputHelpers;
	std::unique_ptr<VlrReportFrameOutputAssignment2DHelper>				m_wholeOutputHelper;
};

#endif // VlrReportFrameOutputsHelperH
