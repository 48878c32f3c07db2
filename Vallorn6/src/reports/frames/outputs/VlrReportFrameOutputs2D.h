/*	Frame 15 of the 2D input report: the output grids, the outputs of the whole construction,
	and every group of outputs assigned to a part of it with its rectangle (x, y, width and
	height) and a sketch in which only that group's output areas are shown, hatched in their
	colours. One sketch per group: the numbers in the frame follow the groups.
*/
#ifndef VlrReportFrameOutputs2DH
#define VlrReportFrameOutputs2DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportTable.h>

#include "VlrReportFrameBase.h"
#include "VlrReportFrameOutputAssignment2DHelper.h"
#include "VlrReportFrameOutputsHelper.h"

class VlrReportBase;
class VlrReportSettings;

/*! The outputs of a 2D construction. */
class VlrReportFrameOutputs2D : public VlrReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameOutputs2D)
public:
	VlrReportFrameOutputs2D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameOutputs2D() override;

	/*! Drops the items and per-group objects of the last update and describes the outputs afresh. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Groups the report's output assignments (the whole construction and all other places);
		one sketch number per area group.
	*/
	void updateAssignmentGroups();

	const std::vector<OutputAssignmentGroup> & wholeGroups() const { return m_outputs.wholeGroups(); }
	const std::vector<OutputAssignmentGroup> & areaGroups() const { return m_outputs.areaGroups(); }
	const Wendle::Table & gridTable() const { return m_outputs.gridTable(); }
	/*! Per area group of the last update: position table and output table helper. */
	const std::vector<std::unique_ptr<Wendle::Table>> & groupTables() const { return m_outputs.groupTables(); }
	const std::vector<std::unique_ptr<VlrReportFrameOutputAssignment2DHelper>> & groupOutputHelpers() const {
		return m_outputs.groupOutputHelpers();
	}
	const VlrReportFrameOutputAssignment2DHelper * wholeOutputHelper() const { return m_outputs.wholeOutputHelper(); }

private:
	/*! Adds the rectangle of area group k and the sketch with only its output areas. */
	void addGroupPlace(std::size_t k, const OutputAssignmentGroup & group, VlrReportBase & report,
					   VlrReportSettings & settings, QPaintDevice * paintDevice, double width);

	VlrReportFrameOutputsHelper	m_outputs;
};

#endif // VlrReportFrameOutputs2DH
