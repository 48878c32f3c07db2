/*	The assessment options page of the 1D assessment report: the moisture accumulation
	check (whole construction or selected layers, the stability percentage, charts of all
	layers) and the mould check models. The widgets change the report settings and the
	layer records of the results state in place and ask for a new layout.
*/
#ifndef VlrReportAssessmentPageH
#define VlrReportAssessmentPageH

#include "VlrReportOutput1DAssessmentPageWidget.h"
#include "VlrReportPreviewMoistAccumulationSettingsWidget.h"
#include "VlrReportPreviewMouldCheckSettingsWidget.h"

#endif // VlrReportAssessmentPageH
