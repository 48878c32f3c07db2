/*	Option pages of the report previews: frame check boxes, which the preview keeps in
	step with the settings' frame selection, and on the input-data pages the chart
	options of the interface and source frames.
*/
#ifndef VlrReportPagesH
#define VlrReportPagesH

#include "VlrReportFramesPageWidget.h"
#include "VlrReportOutput1DFramesPageWidget.h"
#include "VlrReportOutput2DFramesPageWidget.h"
#include "VlrReportLocationInputWidget.h"
#include "VlrReportInputPageWidget.h"
#include "VlrReportInput1DInputPageWidget.h"
#include "VlrReportInput2DFramesPageWidget.h"

#endif // VlrReportPagesH
