/*
 * Defines a frames page by handing the base class four labelled boxes with object names, and a
 * separate id list that puts RF_ClimateCharts before RF_ClimateDescription, unlike the box order.
 */
#include "VlrReportLocationInputWidget.h"

#include "VlrReportBase.h"

VlrReportLocationInputWidget::VlrReportLocationInputWidget(QWidget * parent) :
	VlrReportFramesPageWidget(parent, {
		{tr("Project Information"), RF_ProjectInformation, "checkBoxProjectInformation"},
		{tr("Climate and location description"), RF_ClimateDescription, "checkBoxClimateDescription"},
		{tr("Climate data charts"), RF_ClimateCharts, "checkBoxClimateCharts"},
		{tr("Additional information"), RF_ClimateAdditional, "checkBoxClimateAdditional"}},
		{RF_ProjectInformation, RF_ClimateCharts, RF_ClimateDescription, RF_ClimateAdditional})
{
	setObjectName("VlrReportLocationInputWidget");
}
