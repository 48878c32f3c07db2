/*	The frames page of the 1D assessment report. */
#ifndef VlrReportOutput1DFramesPageWidgetH
#define VlrReportOutput1DFramesPageWidgetH

#include "VlrReportFramesPageWidget.h"

/*! Frames of the 1D assessment report: 2, 3, 4, 9, 10, 11. */
class VlrReportOutput1DFramesPageWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportOutput1DFramesPageWidget(QWidget * parent);
};

#endif // VlrReportOutput1DFramesPageWidgetH
