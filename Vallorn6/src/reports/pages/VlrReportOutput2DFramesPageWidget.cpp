/*
 * Defines a frames page by passing the base class five labelled frame ids, with no object names
 * and no separate id list.
 */
#include "VlrReportOutput2DFramesPageWidget.h"

#include "VlrReportBase.h"

VlrReportOutput2DFramesPageWidget::VlrReportOutput2DFramesPageWidget(QWidget * parent) :
	VlrReportFramesPageWidget(parent, {
		{tr("Project information"), RF_ProjectInformation, nullptr},
		{tr("Solver data"), RF_SolverSettings, nullptr},
		{tr("Construction sketch"), RF_Construction, nullptr},
		{tr("Moisture accumulation"), RF_MoistureAccumulation, nullptr},
		{tr("Frost assessment"), RF_FrostRisk, nullptr}})
{
}
