/*	Frame 15 of the 1D input report: the output grids, the outputs of the whole construction,
	and every group of outputs assigned to a part of it with its start and thickness (or
	height) and its place in the layer sketch: a red marker line at a side of the
	construction, a red marked range inside it.
*/
#ifndef VlrReportFrameOutputs1DH
#define VlrReportFrameOutputs1DH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>

#include "VlrReportFrameConstructionView1DHelper.h"
#include "VlrReportFrameOutputAssignment2DHelper.h"
#include "VlrReportFrameOutputsHelper.h"

class VlrReportBase;
class VlrReportSettings;

/*! The outputs of a 1D construction. */
class VlrReportFrameOutputs1D : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameOutputs1D)
public:
	VlrReportFrameOutputs1D(Wendle::Report * report, QTextDocument * textDocument);
	~VlrReportFrameOutputs1D() override;

	/*! Drops the items and per-group objects of the last update and describes the outputs afresh. */
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Groups the report's output assignments: the whole construction and all other places. */
	void updateAssignmentGroups() { m_outputs.updateAssignmentGroups(); }

	const std::vector<OutputAssignmentGroup> & wholeGroups() const { return m_outputs.wholeGroups(); }
	const std::vector<OutputAssignmentGroup> & areaGroups() const { return m_outputs.areaGroups(); }
	const Wendle::Table & gridTable() const { return m_outputs.gridTable(); }
	/*! Per area group of the last update: position table, sketch helper, output table helper. */
	const std::vector<std::unique_ptr<Wendle::Table>> & groupTables() const { return m_outputs.groupTables(); }
	const std::vector<std::unique_ptr<VlrReportFrameConstructionView1DHelper>> & groupViewHelpers() const {
		return m_groupViewHelpers;
	}
	const std::vector<std::unique_ptr<VlrReportFrameOutputAssignment2DHelper>> & groupOutputHelpers() const {
		return m_outputs.groupOutputHelpers();
	}
	const VlrReportFrameOutputAssignment2DHelper * wholeOutputHelper() const { return m_outputs.wholeOutputHelper(); }

private:
	/*! Adds the start and thickness (or height) of an area group and its place in the layer sketch. */
	void addGroupPlace(const OutputAssignmentGroup & group, VlrReportBase & report, VlrReportSettings & settings,
					   QPaintDevice * paintDevice, double width);

	VlrReportFrameOutputsHelper											m_outputs;
	std::vector<std::unique_ptr<VlrReportFrameConstructionView1DHelper>>	m_groupViewHelpers;
};

#endif // VlrReportFrameOutputs1DH
