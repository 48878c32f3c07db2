/*	The frames page of the 2D input-data report. */
#ifndef VlrReportInput2DFramesPageWidgetH
#define VlrReportInput2DFramesPageWidgetH

#include "VlrReportInputPageWidget.h"

/*! The frames page of the 2D input-data report. */
class VlrReportInput2DFramesPageWidget : public VlrReportInputPageWidget {
	Q_OBJECT
public:
	using VlrReportInputPageWidget::VlrReportInputPageWidget;
};

#endif // VlrReportInput2DFramesPageWidgetH
