/*	The frames page of the 2D assessment report. */
#ifndef VlrReportOutput2DFramesPageWidgetH
#define VlrReportOutput2DFramesPageWidgetH

#include "VlrReportFramesPageWidget.h"

/*! Frames of the 2D assessment report: 2, 3, 4, 9, 10. */
class VlrReportOutput2DFramesPageWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportOutput2DFramesPageWidget(QWidget * parent);
};

#endif // VlrReportOutput2DFramesPageWidgetH
