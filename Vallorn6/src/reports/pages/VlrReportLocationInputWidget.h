/*	The page of the location climate report. */
#ifndef VlrReportLocationInputWidgetH
#define VlrReportLocationInputWidgetH

#include "VlrReportFramesPageWidget.h"

/*! Frames of the location climate report: 2, 12, 13, 14. */
class VlrReportLocationInputWidget : public VlrReportFramesPageWidget {
	Q_OBJECT
public:
	explicit VlrReportLocationInputWidget(QWidget * parent);
};

#endif // VlrReportLocationInputWidgetH
