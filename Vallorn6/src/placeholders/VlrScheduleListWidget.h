/*	Stand-in until the real VlrScheduleListWidget is built (see OWNERS.md). */
#ifndef VlrScheduleListWidgetH
#define VlrScheduleListWidgetH

#include "VlrPlaceholderWidget.h"

class VlrScheduleListWidget : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrScheduleListWidget(QWidget * parent) : VlrPlaceholderWidget(parent) {}
};

#endif // VlrScheduleListWidgetH
