/*	The page of the 1D input-data report. */
#ifndef VlrReportInput1DInputPageWidgetH
#define VlrReportInput1DInputPageWidgetH

#include "VlrReportInputPageWidget.h"

/*! The page of the 1D input-data report. */
class VlrReportInput1DInputPageWidget : public VlrReportInputPageWidget {
	Q_OBJECT
public:
	using VlrReportInputPageWidget::VlrReportInputPageWidget;
};

#endif // VlrReportInput1DInputPageWidgetH
